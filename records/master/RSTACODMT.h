#pragma once
#include "platform/db/Record.h"

// Standard classification codes STACODMT, loaded from outside; read by the code search.
class RSTACODMT : public db::Record {
public:
    QVS_FIELD(GRPCOD);
    QVS_FIELD(DTLCOD);
    QVS_FIELD(DTLTYP);
    QVS_FIELD(DTLNME);
    QVS_FIELD(DTLNMK);
    QVS_FIELD(USETYP);

    // Codes of a group whose code or either name contains text, with a bound on
    // DTLTYP: selector "DN" <=, "EQ" =, anything else >=.
    int List(const QString& GRPCOD, const QString& text, const QString& DTLTYP, const QString& bound);
};
