#pragma once
#include "platform/db/Declare.h"

// Examination items of a finding pattern, IMPITEMT (group "EXM").
// clang-format off
#define IMPITEMT_COLUMNS(X) X(GRPCOD, T3) X(JUGCOD, T10) X(EXMCOD, T10)
// clang-format on
QVS_DECLARE_TABLE(IMPITEMT, IMPITEMT_COLUMNS);

class RIMPITEMT : public IMPITEMTRecord {
public:
    QVS_FIELD(EXMNME);  // the item's short name: the two lists only
    QVS_FIELD(RSLTYP);  // the item's result type: the two lists only

    int SelectByKey(const QString& GRPCOD, const QString& JUGCOD, const QString& EXMCOD);
    int ListWithItemNames(const QString& GRPCOD, const QString& JUGCOD, const QString& EXMCOD, const QString& EXAMYY);
    int ListSelectableItems(const QString& GRPCOD, const QString& JUGCOD, const QString& PRNGRP, const QString& EXAMYY,
                            const QString& place = {});
    int Insert(const Row& row, const QString& place = {});
    // EXMCOD empty: every item of the pattern in the group (the bulk delete).
    int Delete(const QString& GRPCOD, const QString& JUGCOD, const QString& EXMCOD, const QString& place = {});
};
