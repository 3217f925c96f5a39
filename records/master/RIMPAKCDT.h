#pragma once
#include "platform/db/Record.h"

// Fields of IMPAKCDT and the statements its record class and exchange copy share.
class IMPAKCDTRecord : public db::Record {
public:
    QVS_FIELD(CUSTCD);
    QVS_FIELD(GRPCOD);
    QVS_FIELD(EXMKND);
    QVS_FIELD(EXMSEQ);
    QVS_FIELD(PKGCOD);
    QVS_FIELD(GRPNME);
    QVS_FIELD(USETYP);

protected:
    int selectByKey(db::Handling h, const QString& CUSTCD, const QString& GRPCOD, const QString& EXMKND,
                    const QString& EXMSEQ, const QString& PKGCOD, const QString& place);
    int insert(db::Handling h, const QString& CUSTCD, const QString& GRPCOD, const QString& EXMKND,
               const QString& EXMSEQ, const QString& PKGCOD, const QString& GRPNME, const QString& USETYP,
               const QString& place);
};

// Package groups IMPAKCDT: which contract packages (kind, round, package code)
// belong to which package group of a workplace.
class RIMPAKCDT : public IMPAKCDTRecord {
public:
    QVS_FIELD(PKGNME);
    QVS_FIELD(INSAMT);
    QVS_FIELD(EXMCOD);
    QVS_FIELD(EXMAMT);

    int SelectByKey(const QString& CUSTCD, const QString& GRPCOD, const QString& EXMKND, const QString& EXMSEQ,
                    const QString& PKGCOD);
    int ListWithPackageNames(const QString& CUSTCD, const QString& GRPCOD, const QString& EXMKND,
                             const QString& EXAMYY, const QString& sort);
    int ListUngroupedPackages(const QString& CUSTCD, const QString& GRPCOD, const QString& EXMKND,
                              const QString& sort);
    int ListForExchange(const QString& CUSTCD, const QString& GRPCOD, const QString& EXMKND, const QString& place);
    // The group's distinct items of the year priced from the item master, folded
    // into result codes (EXMCOD) with the workplace's (EXMAMT) and the insurance
    // corporation's (INSAMT) sums.
    int SumGroupItemAmounts(const QString& CUSTCD, const QString& GRPCOD, const QString& ORDTYP,
                            const QString& EXAMYY);
    int Insert(const QString& CUSTCD, const QString& GRPCOD, const QString& EXMKND, const QString& EXMSEQ,
               const QString& PKGCOD, const QString& GRPNME, const QString& USETYP, const QString& place = {});
    // Deletes one package of a group (full key), a whole group (workplace and group)
    // or every group of a workplace (workplace alone); other patterns are refused.
    int Delete(const QString& CUSTCD, const QString& GRPCOD, const QString& EXMKND, const QString& EXMSEQ,
               const QString& PKGCOD, const QString& place = {});
};

// Exchange copy of IMPAKCDT: the same statements on either database.
class RIMPACDOT : public IMPAKCDTRecord {
public:
    int SelectByKey(const QString& CUSTCD, const QString& GRPCOD, const QString& EXMKND, const QString& EXMSEQ,
                    const QString& PKGCOD, const QString& place);
    int Insert(const QString& CUSTCD, const QString& GRPCOD, const QString& EXMKND, const QString& EXMSEQ,
               const QString& PKGCOD, const QString& GRPNME, const QString& USETYP, const QString& place);
    int Update(const QString& CUSTCD, const QString& GRPCOD, const QString& EXMKND, const QString& EXMSEQ,
               const QString& PKGCOD, const QString& GRPNME, const QString& USETYP, const QString& place);
};
