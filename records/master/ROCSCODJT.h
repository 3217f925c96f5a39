#pragma once
#include "platform/db/Record.h"

// Finding rules OCSCODJT: per group and examination code, the finding of a result
// inside a sex-dependent range (VALUE1-VALUE2 men, VALUE3-VALUE4 everyone else).
// Rows are installation data.
class ROCSCODJT : public db::Record {
public:
    QVS_FIELD(DTLNME);
    QVS_FIELD(DTLNM2);
    QVS_FIELD(JUGCOD);

    // Without a value, every finding of the group and examination code. A rule whose
    // bound is not a number matches no value. The order of several matches is not fixed.
    int ListFindingsForValue(const QString& GRPCOD, const QString& DTLCOD, const QString& DTLTYP,
                             const QString& EXMCOD, const QString& sex, const QString& value);
};
