#pragma once
#include "platform/db/Declare.h"

// Postal codes QVSZIPMT, read only: one row per postal code and address range.
// clang-format off
#define QVSZIPMT_COLUMNS(X)                                                                               \
    X(ZIPCOD, T6) X(SIDO, T40) X(GUGUN, T60) X(DONG, T100) X(BUNJI, T100) X(TELCOD, T10) X(AREACLAS, T10) \
    X(AREACD, T10)
// clang-format on
QVS_DECLARE_TABLE(QVSZIPMT, QVSZIPMT_COLUMNS);

class RQVSZIPMT : public QVSZIPMTRecord {
public:
    // The rows whose DONG begins with the text, in the order the database returns them.
    int ListByDong(const QString& text);
    // The number of rows: none on a database whose postal codes were never loaded.
    int CountRows();
};
