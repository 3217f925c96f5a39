#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Package tags IMPAKGNT: tags attached to a code of a year, by group. Group "NTG"
// attaches target organs (code group "TAG") to a harmful-factor package, group
// "TGE" examination items to a target organ.
// clang-format off
#define IMPAKGNT_COLUMNS(X) X(GRPCOD, T3) X(EXAMYY, T4) X(PKGCOD, T10) X(TAGCOD, T10)
// clang-format on
QVS_DECLARE_TABLE(IMPAKGNT, IMPAKGNT_COLUMNS);

class RIMPAKGNT : public IMPAKGNTRecord {
public:
    QVS_FIELD(TAGNME);
    QVS_FIELD(NOXCOD);
    QVS_FIELD(NOXNME);

    int SelectByKey(const QString& GRPCOD, const QString& EXAMYY, const QString& PKGCOD, const QString& TAGCOD);
    // An empty year lists every year.
    int ListByYear(const QString& EXAMYY);
    int ListTagsWithNames(const QString& GRPCOD, const QString& EXAMYY, const QString& PKGCOD, const QString& TAGCOD,
                          const QString& sort);
    int ListSelectableTags(const QString& GRPCOD, const QString& EXAMYY, const QString& PKGCOD, const QString& sort);
    int ListItemTags(const QString& GRPCOD, const QString& EXAMYY, const QString& PKGCOD, const QString& TAGCOD,
                     const QString& sort);
    int ListSelectableItems(const QString& GRPCOD, const QString& EXAMYY, const QString& PKGCOD, const QString& PRNGRP,
                            const QString& sort);
    // The harmful factors of a visit's packages that act on a target organ.
    int ListVisitNoxByTag(const VisitKey& key, const QString& ORDDAT, const QString& TAGCOD);
    // The harmful factors already judged for a visit that act on a target organ.
    int ListJudgedNoxByTag(const VisitKey& key, const QString& ORDDAT, const QString& TAGCOD);
    int Insert(const Row& row, const QString& place = {});
    // An empty tag removes every tag of the code in the group and year.
    int Delete(const QString& GRPCOD, const QString& EXAMYY, const QString& PKGCOD, const QString& TAGCOD,
               const QString& place = {});
};
