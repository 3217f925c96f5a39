#pragma once
#include "platform/db/Declare.h"

// Contract packages IMPAKCMT: the packages a workplace has contracted per checkup
// kind and round, under its own name and prices. A row is current while its
// ENDDAT is "99999999".
// clang-format off
#define IMPAKCMT_COLUMNS(X)                                                                               \
    X(CUSTCD, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(PKGCOD, T20) X(STADAT, T8) X(ENDDAT, T8) X(PKGNME, T200) \
    X(PKGAMT, N) X(CSTAMT, N) X(INSAMT, N) X(PKGTYP, T2) X(USETYP, T1)
// clang-format on
QVS_DECLARE_TABLE(IMPAKCMT, IMPAKCMT_COLUMNS);

// The statements the record class and its exchange copy share.
class IMPAKCMTStatements : public IMPAKCMTRecord {
protected:
    int selectByKey(db::Handling h, const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ,
                    const QString& PKGCOD, const QString& STADAT, const QString& place);
    int insert(db::Handling h, const Row& row, const QString& place);
    // Every column but the key, by the row's key.
    int update(db::Handling h, const Row& row, const QString& place);
};

class RIMPAKCMT : public IMPAKCMTStatements {
public:
    QVS_FIELD(KNDNME);

    // An empty STADAT reads the current row.
    int SelectByKey(const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ, const QString& PKGCOD,
                    const QString& STADAT);
    int ListCurrent(const QString& CUSTCD, const QString& EXMKND, const QString& sort);
    int ListForExchange(const QString& CUSTCD, const QString& EXMKND, const QString& place);
    int Insert(const Row& row, const QString& place = {});
    int Update(const Row& row);
    // Deletes one row (full key) or the workplace's whole contract (workplace alone);
    // any other pattern of empty key parts is refused.
    int Delete(const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ, const QString& PKGCOD,
               const QString& STADAT, const QString& place = {});

    // Packages offered for the kind in the year that the workplace has not contracted.
    int ListUncontractedPackages(const QString& CUSTCD, const QString& EXMKND, const QString& GRPTYP,
                                 const QString& EXAMYY, const QString& sort);
    int ListForSearch(const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ, const QString& text,
                      const QString& sort);
    int ListForReservation(const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ, const QString& PKGCOD,
                           const QString& furtherKind, const QString& EXAMYY, const QString& unused = {});
    // The distinct PKGCOD that ListForReservation finds rows for with these arguments.
    int ListCodesForReservation(const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ,
                                const QString& furtherKind, const QString& EXAMYY);
    int ListContractedKinds(const QString& CUSTCD, const QString& EXMKND, const QString& unused = {});
};

// Exchange copy of IMPAKCMT: the same statements on either database.
class RIMPAKCOT : public IMPAKCMTStatements {
public:
    int SelectByKey(const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ, const QString& PKGCOD,
                    const QString& STADAT, const QString& place);
    int Insert(const Row& row, const QString& place);
    int Update(const Row& row, const QString& place);
};
