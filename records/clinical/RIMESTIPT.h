#pragma once
#include "platform/db/Declare.h"

// Estimate package lines IMESTIPT: the checkup packages of an estimate group
// (IMESTIMT), each under the checkup kind PKGTYP for which it was chosen. The three
// amounts are kept as text.
// clang-format off
#define IMESTIPT_COLUMNS(X)                                                                                 \
    X(EXAMYY, T4) X(CUSTCD, T10) X(GRPCOD, T10) X(PKGCOD, T10) X(PKGAMT, T20) X(CSTAMT, T20) X(INSAMT, T20) \
    X(PKGTYP, T2) X(REMARK, T200)
// clang-format on
QVS_DECLARE_TABLE(IMESTIPT, IMESTIPT_COLUMNS);

class RIMESTIPT : public IMESTIPTRecord {
public:
    QVS_FIELD(PKGNME);  // the package's name in estimates (PKGNM2 of the package master)

    // Place "DO".
    int SelectByKey(const QString& EXAMYY, const QString& CUSTCD, const QString& GRPCOD, const QString& PKGCOD,
                    const QString& place = {});
    // The lines of the group, or of every group of the workplace and year when GRPCOD
    // is empty, with the names of their package (rounds not blank), once per name;
    // kind "02" first, then "07", then the other kinds from the greatest down, each
    // by name and code.
    int ListPackages(const QString& EXAMYY, const QString& CUSTCD, const QString& GRPCOD, const QString& unused = {});
    // The distinct kinds of those lines, in order.
    int ListPackageTypes(const QString& EXAMYY, const QString& CUSTCD, const QString& GRPCOD,
                         const QString& unused = {});
    // PKGCOD and PKGNME of the current packages offered for the kind in the year that
    // the group does not hold under any kind, by name and code.
    int ListAvailablePackages(const QString& EXAMYY, const QString& CUSTCD, const QString& GRPCOD,
                              const QString& EXMKND, const QString& unused = {});

    int Insert(const Row& row, const QString& place = {});
    // PKGAMT, CSTAMT, INSAMT, PKGTYP and REMARK of the line with the row's key.
    int Update(const Row& row, const QString& place = {});
    // The line; with an empty PKGCOD every line of the group.
    int Delete(const QString& EXAMYY, const QString& CUSTCD, const QString& GRPCOD, const QString& PKGCOD,
               const QString& place = {});
};
