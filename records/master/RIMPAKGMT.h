#pragma once
#include "platform/db/Declare.h"
#include "records/master/PackageRules.h"

// Checkup packages IMPAKGMT: a priced set of examination items per year and
// round; the current row of a package has ENDDAT "99999999".
// clang-format off
#define IMPAKGMT_COLUMNS(X)                                                                                 \
    X(EXAMYY, T4) X(EXMSEQ, T2) X(PKGCOD, T10) X(PKGNME, T200) X(PKGNM2, T100) X(PKGAMT, N) X(CSTAMT, N)    \
    X(INSAMT, N) X(PKGTYP, T1) X(REQTYP, T1) X(ORDTYP, T1) X(GRPTYP, T10) X(NOXCOD, T10) X(NOXNME, T200)    \
    X(INSCOD, T20) X(STADAT, T8) X(ENDDAT, T8) X(REMARK, T500) X(EXMTRM, T50) X(EXMTM2, T50) X(INSCD2, T10)
// clang-format on
QVS_DECLARE_TABLE(IMPAKGMT, IMPAKGMT_COLUMNS);

// The statements the record class and its exchange copy share.
class IMPAKGMTStatements : public IMPAKGMTRecord {
protected:
    int insert(db::Handling h, const Row& row, const QString& place);
    // Every column but the key, by the row's key.
    int update(db::Handling h, const Row& row, const QString& place);
};

class RIMPAKGMT : public IMPAKGMTStatements {
public:
    int SelectByKey(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD);
    int ListCurrent(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& GRPTYP,
                    const QString& PKGTYP, const QString& sort);
    int ListByNameOrCode(const QString& EXAMYY, const QString& EXMSEQ, const QString& text, const QString& sort);
    int SelectCurrentWithYear(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD);
    int SelectCurrentName(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD);
    // Every column, so that the exchange carries whole rows.
    int ListForExchange(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& place);
    int ListByYear(const QString& EXAMYY);
    int Insert(const Row& row, const QString& place = {});
    int Update(const Row& row);
    int UpdateAmounts(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& PKGAMT,
                      const QString& CSTAMT, const QString& INSAMT);
    // PKGAMT, CSTAMT, INSAMT of the package in one round by the items of that round
    // (pkg::RoundAmountsTable); no row when the round holds no item of the package.
    int SelectRoundAmounts(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD);
    // One package of one round; the round and the code are required.
    int Delete(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& place = {});
};

// What the package costs in a round: its items of that round alone; 0 without any.
PackageAmounts RoundPackageAmounts(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD);

// Recomputes the amounts of a package from its items (IMPAKGDT) of order type "1"
// of round "1" and writes them to the package row of round "1"; the items of a
// later round price that round's offers, not the first round's. Run after items
// are added to or removed from the package; returns what it wrote.
PackageAmounts RecalcPackageAmounts(const QString& EXAMYY, const QString& PKGCOD);

// Exchange copy of IMPAKGMT: whole rows on either database.
class RIMPAKGOT : public IMPAKGMTStatements {
public:
    int SelectByKey(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& place);
    int Insert(const Row& row, const QString& place);
    int Update(const Row& row, const QString& place);
};
