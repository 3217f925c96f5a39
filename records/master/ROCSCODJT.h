#pragma once
#include "platform/db/Declare.h"

// Finding rules OCSCODJT: per group and examination code, the finding of a result
// inside a sex-dependent range (VALUE1-VALUE2 men, VALUE3-VALUE4 everyone else).
// Rows are installation data.
// clang-format off
#define OCSCODJT_COLUMNS(X)                                                                                 \
    X(GRPCOD, T3) X(DTLCOD, T10) X(DTLTYP, T10) X(EXMCOD, T20) X(VALUE1, T20) X(VALUE2, T20) X(VALUE3, T20) \
    X(VALUE4, T20) X(JUGCOD, T10) X(DTLNME, T200) X(DTLNM2, T200)
// clang-format on
QVS_DECLARE_TABLE(OCSCODJT, OCSCODJT_COLUMNS);

class ROCSCODJT : public OCSCODJTRecord {
public:
    // JUGCOD, DTLNME and DTLNM2 of the matching rules. Without a value, every finding
    // of the group and examination code. A rule whose bound is not a number matches
    // no value. The order of several matches is not fixed.
    int ListFindingsForValue(const QString& GRPCOD, const QString& DTLCOD, const QString& DTLTYP, const QString& EXMCOD,
                             const QString& sex, const QString& value);
};
