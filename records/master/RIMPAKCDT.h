#pragma once
#include "platform/db/Declare.h"

// Package groups IMPAKCDT: which contract packages (kind, round, package code)
// belong to which package group of a workplace.
// clang-format off
#define IMPAKCDT_COLUMNS(X)                                                                                \
    X(CUSTCD, T10) X(GRPCOD, T30) X(EXMKND, T2) X(EXMSEQ, T2) X(PKGCOD, T20) X(GRPNME, T200) X(USETYP, T1)
// clang-format on
QVS_DECLARE_TABLE(IMPAKCDT, IMPAKCDT_COLUMNS);

// The statements the record class and its exchange copy share.
class IMPAKCDTStatements : public IMPAKCDTRecord {
protected:
    int selectByKey(db::Handling h, const QString& CUSTCD, const QString& GRPCOD, const QString& EXMKND,
                    const QString& EXMSEQ, const QString& PKGCOD, const QString& place);
    int insert(db::Handling h, const Row& row, const QString& place);
};

class RIMPAKCDT : public IMPAKCDTStatements {
public:
    QVS_FIELD(PKGNME);
    QVS_FIELD(INSAMT);
    QVS_FIELD(EXMCOD);
    QVS_FIELD(EXMAMT);

    int SelectByKey(const QString& CUSTCD, const QString& GRPCOD, const QString& EXMKND, const QString& EXMSEQ,
                    const QString& PKGCOD);
    int ListWithPackageNames(const QString& CUSTCD, const QString& GRPCOD, const QString& EXMKND, const QString& EXAMYY,
                             const QString& sort);
    int ListUngroupedPackages(const QString& CUSTCD, const QString& GRPCOD, const QString& EXMKND, const QString& sort);
    int ListForExchange(const QString& CUSTCD, const QString& GRPCOD, const QString& EXMKND, const QString& place);
    // The group's distinct items of the year priced from the item master, folded
    // into result codes (EXMCOD) with the workplace's (EXMAMT) and the insurance
    // corporation's (INSAMT) sums.
    int SumGroupItemAmounts(const QString& CUSTCD, const QString& GRPCOD, const QString& ORDTYP, const QString& EXAMYY);
    int Insert(const Row& row, const QString& place = {});
    // Deletes one package of a group (full key), a whole group (workplace and group)
    // or every group of a workplace (workplace alone); other patterns are refused.
    int Delete(const QString& CUSTCD, const QString& GRPCOD, const QString& EXMKND, const QString& EXMSEQ,
               const QString& PKGCOD, const QString& place = {});
};

// Exchange copy of IMPAKCDT: the same statements on either database.
class RIMPACDOT : public IMPAKCDTStatements {
public:
    int SelectByKey(const QString& CUSTCD, const QString& GRPCOD, const QString& EXMKND, const QString& EXMSEQ,
                    const QString& PKGCOD, const QString& place);
    int Insert(const Row& row, const QString& place);
    // Every column but the key, by the row's key.
    int Update(const Row& row, const QString& place);
};
