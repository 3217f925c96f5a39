#pragma once
#include "platform/db/Record.h"

// Fields of IMCITEMT's key, filled by both key reads.
class IMCITEMTRecord : public db::Record {
public:
    QVS_FIELD(EXAMYY);
    QVS_FIELD(CUSTCD);
    QVS_FIELD(EXMKND);
    QVS_FIELD(EXMCOD);

protected:
    int insert(db::Handling h, const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND,
               const QString& EXMCOD, const QString& place);
};

// Workplace extra items IMCITEMT: items a workplace adds to its checkups of one
// kind in one application year (two-digit year; the item master keys four digits).
class RIMCITEMT : public IMCITEMTRecord {
public:
    QVS_FIELD(EXMNME);
    QVS_FIELD(EXMAMT);
    QVS_FIELD(INSAMT);
    QVS_FIELD(ROMCOD);
    QVS_FIELD(SLIPCD);
    QVS_FIELD(RSLTYP);
    QVS_FIELD(SPCCOD);
    QVS_FIELD(TUBCOD);
    QVS_FIELD(CUSTNM);

    int SelectByKey(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMCOD);
    int ListItems(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMCOD);
    int ListSelectableItems(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND,
                            const QString& EXMCOD);
    int ListForExchange(const QString& EXAMYY, const QString& place);
    int ListByYear(const QString& EXAMYY);
    int Insert(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMCOD,
               const QString& place = {});
    // Deletes one item (full key) or every extra item of the workplace in the year
    // (year and workplace); other patterns are refused.
    int Delete(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMCOD,
               const QString& place = {});
};

// Exchange copy of IMCITEMT.
class RIMCITEOT : public IMCITEMTRecord {
public:
    int SelectByKey(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMCOD,
                    const QString& place);
    int Insert(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMCOD,
               const QString& place);
};
