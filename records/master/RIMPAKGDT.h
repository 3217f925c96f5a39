#pragma once
#include "platform/db/Declare.h"

// Package items IMPAKGDT: the examination items a package holds in a round of a year.
// clang-format off
#define IMPAKGDT_COLUMNS(X)                                                                             \
    X(EXAMYY, T4) X(EXMSEQ, T2) X(PKGCOD, T10) X(EXMCOD, T10) X(EXMNME, T200) X(EXMAMT, N) X(INSAMT, N) \
    X(RSLTYP, T1) X(REQTYP, T1) X(ORDTYP, T1) X(USETYP, T1)
// clang-format on
QVS_DECLARE_TABLE(IMPAKGDT, IMPAKGDT_COLUMNS);

// The statements the record class and its exchange copy share.
class IMPAKGDTStatements : public IMPAKGDTRecord {
protected:
    int insert(db::Handling h, const Row& row, const QString& place);
};

class RIMPAKGDT : public IMPAKGDTStatements {
public:
    QVS_FIELD(GRPNME);  // print-group name
    QVS_FIELD(ITMCNT);  // items of a package

    int SelectByKey(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& EXMCOD);
    int ListItemsWithGroup(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& EXMCOD,
                           const QString& REQTYP);
    // PKGCOD and ITMCNT per package of the year: its items of rounds 1 and 2 as
    // ListItemsWithGroup lists them, so a package list counts in one read.
    int CountItemsByPackage(const QString& EXAMYY);
    int ListSelectableItems(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& EXMCOD,
                            const QString& REQTYP, const QString& PRNGRP);
    // Sums of the item master's amounts; always 1, the sums empty when no item matches.
    int SumItemAmounts(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& ORDTYP);
    int ListItems(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& EXMCOD,
                  const QString& place);
    int Insert(const Row& row, const QString& place = {});
    // An empty round or package code reaches the item in every round or package of the year.
    int Update(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& EXMCOD,
               const QString& EXMNME, const QString& RSLTYP, const QString& REQTYP);
    int UpdateRound(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& EXMCOD,
                    const QString& EXMSE2);
    // The round and package are required; an empty item code deletes every item of
    // the package's round.
    int Delete(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& EXMCOD,
               const QString& place = {});
};

// Exchange copy of IMPAKGDT: whole rows on either database.
class RIMPAKDOT : public IMPAKGDTStatements {
public:
    int SelectByKey(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& EXMCOD,
                    const QString& place);
    int Insert(const Row& row, const QString& place);
    // Every column but the key, by the row's key.
    int Update(const Row& row, const QString& place);
};
