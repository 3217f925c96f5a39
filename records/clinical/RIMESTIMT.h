#pragma once
#include "platform/db/Declare.h"

// Estimate groups IMESTIMT: groups of a workplace's workers for one year who are to
// receive the same packages (their lines in IMESTIPT), with the checkup amount per
// person PKGAMT split into the workplace's share CSTAMT and the insurance
// corporation's share INSAMT, and the head count PATCNT.
// clang-format off
#define IMESTIMT_COLUMNS(X)                                                                                 \
    X(EXAMYY, T4) X(CUSTCD, T10) X(GRPCOD, T10) X(GRPNME, T100) X(PKGAMT, N) X(CSTAMT, N) X(INSAMT, N)     \
    X(CADAMT, N) X(PATCNT, N0) X(REMARK, T200)
// clang-format on
QVS_DECLARE_TABLE(IMESTIMT, IMESTIMT_COLUMNS);

// The writers convert the amounts and the head count to numbers before anything
// runs (db::ConversionError for an empty or non-numeric one).
class RIMESTIMT : public IMESTIMTRecord {
public:
    QVS_FIELD(CUSTNM);  // workplace name
    QVS_FIELD(EXMKND);  // ranked kind of an item: "999" for kind "02", "998" for "07"
    QVS_FIELD(EXMCOD);  // item code, or fee line of a sum
    QVS_FIELD(EXMNME);  // item name
    QVS_FIELD(EXMAMT);  // item price, or price sum

    // Place "DO".
    int SelectByKey(const QString& EXAMYY, const QString& CUSTCD, const QString& GRPCOD, const QString& place = {});
    // The distinct workplaces with a group in the year, with each name their code has.
    int ListWorkplaces(const QString& EXAMYY, const QString& CUSTCD, const QString& unused = {});
    // The groups of the year (of one workplace where given), by name and code.
    int ListGroups(const QString& EXAMYY, const QString& CUSTCD, const QString& unused = {});
    // Per-person fee sums of the group, one row per fee line that occurs ("OY001",
    // "OY211", "OY0004", "OY007", "OY0071", "EXMSUM"): EXMAMT the price sum of the
    // items the workplace pays, INSAMT the sum of those the insurance corporation pays.
    int SumItemAmounts(const QString& EXAMYY, const QString& CUSTCD, const QString& GRPCOD, const QString& unused = {});
    // The priced items of the group (master price above 0), each once, by ranked kind
    // descending, name and code.
    int ListItems(const QString& EXAMYY, const QString& CUSTCD, const QString& GRPCOD, const QString& unused = {});

    int Insert(const Row& row, const QString& place = {});
    // GRPNME, the amounts, PATCNT and REMARK of the group with the row's key.
    int Update(const Row& row, const QString& place = {});
    int UpdateAmounts(const QString& EXAMYY, const QString& CUSTCD, const QString& GRPCOD, const QString& PKGAMT,
                      const QString& CSTAMT, const QString& INSAMT, const QString& place = {});
    int UpdatePatientCount(const QString& EXAMYY, const QString& CUSTCD, const QString& GRPCOD, const QString& PATCNT,
                           const QString& place = {});
    // The group row alone; its package lines stay.
    int Delete(const QString& EXAMYY, const QString& CUSTCD, const QString& GRPCOD, const QString& place = {});
    // The group and every package line of it, in one transaction: when either delete
    // fails nothing is deleted.
    int DeleteWithPackageLines(const QString& EXAMYY, const QString& CUSTCD, const QString& GRPCOD,
                               const QString& place = {});
};
