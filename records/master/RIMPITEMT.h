#pragma once
#include "platform/db/Record.h"

// Examination items of a finding pattern, IMPITEMT (group "EXM").
class RIMPITEMT : public db::Record {
public:
    QVS_FIELD(GRPCOD);
    QVS_FIELD(JUGCOD);
    QVS_FIELD(EXMCOD);
    QVS_FIELD(EXMNME);
    QVS_FIELD(RSLTYP);

    int SelectByKey(const QString& GRPCOD, const QString& JUGCOD, const QString& EXMCOD);
    int ListWithItemNames(const QString& GRPCOD, const QString& JUGCOD, const QString& EXMCOD,
                          const QString& EXAMYY);
    int ListSelectableItems(const QString& GRPCOD, const QString& JUGCOD, const QString& PRNGRP,
                            const QString& EXAMYY, const QString& place = {});
    int Insert(const QString& GRPCOD, const QString& JUGCOD, const QString& EXMCOD, const QString& place = {});
    // EXMCOD empty: every item of the pattern in the group (the bulk delete).
    int Delete(const QString& GRPCOD, const QString& JUGCOD, const QString& EXMCOD, const QString& place = {});
};
