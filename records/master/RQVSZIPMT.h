#pragma once
#include "platform/db/Record.h"

// Postal codes QVSZIPMT, read only: one row per postal code and address range.
class RQVSZIPMT : public db::Record {
public:
    QVS_FIELD(ZIPCOD);
    QVS_FIELD(SIDO);
    QVS_FIELD(GUGUN);
    QVS_FIELD(DONG);
    QVS_FIELD(BUNJI);
    QVS_FIELD(TELCOD);
    QVS_FIELD(AREACLAS);
    QVS_FIELD(AREACD);

    // The rows whose DONG begins with the text, in the order the database returns them.
    int ListByDong(const QString& text);
};
