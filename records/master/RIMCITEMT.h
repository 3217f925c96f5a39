#pragma once
#include "platform/db/Declare.h"

// Workplace extra items IMCITEMT: items a workplace adds to its checkups of one
// kind in one application year (two-digit year; the item master keys four digits).
// clang-format off
#define IMCITEMT_COLUMNS(X) X(EXAMYY, T4) X(CUSTCD, T10) X(EXMKND, T2) X(EXMCOD, T20)
// clang-format on
QVS_DECLARE_TABLE(IMCITEMT, IMCITEMT_COLUMNS);

// The statements the record class and its exchange copy share.
class IMCITEMTStatements : public IMCITEMTRecord {
protected:
    int insert(db::Handling h, const Row& row, const QString& place);
};

class RIMCITEMT : public IMCITEMTStatements {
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
    int ListSelectableItems(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMCOD);
    int ListForExchange(const QString& EXAMYY, const QString& place);
    int ListByYear(const QString& EXAMYY);
    int Insert(const Row& row, const QString& place = {});
    // Deletes one item (full key) or every extra item of the workplace in the year
    // (year and workplace); other patterns are refused.
    int Delete(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMCOD,
               const QString& place = {});
    // Every extra item of the workplace, of every year; the code is required.
    int DeleteWorkplace(const QString& CUSTCD);
};

// Exchange copy of IMCITEMT.
class RIMCITEOT : public IMCITEMTStatements {
public:
    int SelectByKey(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMCOD,
                    const QString& place);
    int Insert(const Row& row, const QString& place);
};
