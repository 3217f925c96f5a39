#pragma once
#include "platform/db/Declare.h"

// Standard classification codes STACODMT, loaded from outside; read by the code search.
// clang-format off
#define STACODMT_COLUMNS(X) X(GRPCOD, T10) X(DTLCOD, T20) X(DTLTYP, T10) X(DTLNME, T200) X(DTLNMK, T200) X(USETYP, T1)
// clang-format on
QVS_DECLARE_TABLE(STACODMT, STACODMT_COLUMNS);

class RSTACODMT : public STACODMTRecord {
public:
    // Codes of a group whose code or either name contains text, with a bound on
    // DTLTYP: selector "DN" <=, "EQ" =, anything else >=.
    int List(const QString& GRPCOD, const QString& text, const QString& DTLTYP, const QString& bound);
};
