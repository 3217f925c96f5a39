#pragma once
#include "platform/db/Declare.h"

// Patient queue OSBQUE01 of the hospital information system: one row per patient
// the laboratory orders of this system refer to. The table lies in the hospital
// system's database, the one configured under the site code's name; it is
// declared here so that an embedded database of that name (tests, a site's
// staging copy) gets it. Its other columns and keys belong to the hospital system.
// clang-format off
#define OSBQUE01_COLUMNS(X) \
    X(p1_IDNO, T20) X(p1_NAME, T100) X(p1_JUMIN, T20) X(p1_JUSO, T400) X(p1_TELNO, T100)
// clang-format on
QVS_DECLARE_TABLE(OSBQUE01, OSBQUE01_COLUMNS);

class ROSBQUE01 : public OSBQUE01Record {
public:
    // The five columns of the row, always on the site's database whatever the
    // database name and the place. Nothing is tested first: a duplicate or an
    // unreachable database reaches the caller as db::DbError.
    int Insert(const Row& row, const QString& place = {});
};
