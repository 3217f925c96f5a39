#pragma once
#include "platform/db/Record.h"

// Fields of IMPAKCMT and the statements its record class and exchange copy share.
class IMPAKCMTRecord : public db::Record {
public:
    QVS_FIELD(CUSTCD);
    QVS_FIELD(EXMKND);
    QVS_FIELD(EXMSEQ);
    QVS_FIELD(PKGCOD);
    QVS_FIELD(STADAT);
    QVS_FIELD(ENDDAT);
    QVS_FIELD(PKGNME);
    QVS_FIELD(PKGAMT);
    QVS_FIELD(CSTAMT);
    QVS_FIELD(INSAMT);
    QVS_FIELD(PKGTYP);
    QVS_FIELD(USETYP);

protected:
    int selectByKey(db::Handling h, const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ,
                    const QString& PKGCOD, const QString& STADAT, const QString& place);
    int insert(db::Handling h, const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ,
               const QString& PKGCOD, const QString& STADAT, const QString& ENDDAT, const QString& PKGNME,
               const QString& PKGAMT, const QString& CSTAMT, const QString& INSAMT, const QString& PKGTYP,
               const QString& USETYP, const QString& place);
    int update(db::Handling h, const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ,
               const QString& PKGCOD, const QString& STADAT, const QString& ENDDAT, const QString& PKGNME,
               const QString& PKGAMT, const QString& CSTAMT, const QString& INSAMT, const QString& PKGTYP,
               const QString& USETYP, const QString& place);
};

// Contract packages IMPAKCMT: the packages a workplace has contracted per checkup
// kind and round, under its own name and prices. A row is current while its
// ENDDAT is "99999999".
class RIMPAKCMT : public IMPAKCMTRecord {
public:
    QVS_FIELD(KNDNME);

    // An empty STADAT reads the current row.
    int SelectByKey(const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ, const QString& PKGCOD,
                    const QString& STADAT);
    int ListCurrent(const QString& CUSTCD, const QString& EXMKND, const QString& sort);
    int ListForExchange(const QString& CUSTCD, const QString& EXMKND, const QString& place);
    int Insert(const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ, const QString& PKGCOD,
               const QString& STADAT, const QString& ENDDAT, const QString& PKGNME, const QString& PKGAMT,
               const QString& CSTAMT, const QString& INSAMT, const QString& PKGTYP, const QString& USETYP,
               const QString& place = {});
    int Update(const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ, const QString& PKGCOD,
               const QString& STADAT, const QString& ENDDAT, const QString& PKGNME, const QString& PKGAMT,
               const QString& CSTAMT, const QString& INSAMT, const QString& PKGTYP, const QString& USETYP);
    // Deletes one row (full key) or the workplace's whole contract (workplace alone);
    // any other pattern of empty key parts is refused.
    int Delete(const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ, const QString& PKGCOD,
               const QString& STADAT, const QString& place = {});

    // Packages offered for the kind in the year that the workplace has not contracted.
    int ListUncontractedPackages(const QString& CUSTCD, const QString& EXMKND, const QString& GRPTYP,
                                 const QString& EXAMYY, const QString& sort);
    int ListForSearch(const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ, const QString& text,
                      const QString& sort);
    int ListForReservation(const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ,
                           const QString& PKGCOD, const QString& furtherKind, const QString& EXAMYY,
                           const QString& unused = {});
    int ListContractedKinds(const QString& CUSTCD, const QString& EXMKND, const QString& unused = {});
};

// Exchange copy of IMPAKCMT: the same statements on either database.
class RIMPAKCOT : public IMPAKCMTRecord {
public:
    int SelectByKey(const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ, const QString& PKGCOD,
                    const QString& STADAT, const QString& place);
    int Insert(const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ, const QString& PKGCOD,
               const QString& STADAT, const QString& ENDDAT, const QString& PKGNME, const QString& PKGAMT,
               const QString& CSTAMT, const QString& INSAMT, const QString& PKGTYP, const QString& USETYP,
               const QString& place);
    int Update(const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ, const QString& PKGCOD,
               const QString& STADAT, const QString& ENDDAT, const QString& PKGNME, const QString& PKGAMT,
               const QString& CSTAMT, const QString& INSAMT, const QString& PKGTYP, const QString& USETYP,
               const QString& place);
};
