#pragma once
#include "platform/db/Record.h"

// Value-range codes OCSCODMT: per group, rows with a numeric range (DTLCD2 lower,
// DTLCD3 upper bound, as text) and up to five values. Rows are installation data.
class ROCSCODMT : public db::Record {
public:
    QVS_FIELD(GRPCOD);
    QVS_FIELD(DTLCOD);
    QVS_FIELD(DTLTYP);
    QVS_FIELD(DTLCD2);
    QVS_FIELD(DTLCD3);
    QVS_FIELD(VALUE1);
    QVS_FIELD(VALUE2);
    QVS_FIELD(VALUE3);
    QVS_FIELD(VALUE4);
    QVS_FIELD(VALUE5);
    QVS_FIELD(DTLNME);
    QVS_FIELD(DTLNM2);

    int SelectByKey(const QString& GRPCOD, const QString& DTLCOD);
    // The rows whose range contains the value, both ends included; a row whose
    // bound is not a number contains nothing. Without a value, the whole group.
    int ListByValueRange(const QString& GRPCOD, const QString& DTLTYP, const QString& value, const QString& sort);
    // The rows whose bound equals the value as text: DTLCD2 for selector "CD2", else DTLCD3.
    int ListByBoundValue(const QString& GRPCOD, const QString& DTLTYP, const QString& value,
                         const QString& selector);
};
