#pragma once
#include "platform/db/Declare.h"

// Workplace notes IMMEMOCT: one note per workplace. REMARK is written by the
// screen's own statement; SelectByKey reads it on every path but Transact-SQL.
// clang-format off
#define IMMEMOCT_COLUMNS(X) X(CUSTCD, T10) X(REMARK, L)
// clang-format on
QVS_DECLARE_TABLE(IMMEMOCT, IMMEMOCT_COLUMNS);

class RIMMEMOCT : public IMMEMOCTRecord {
public:
    int SelectByKey(const QString& CUSTCD);
    int SelectExists(const QString& CUSTCD);
    // The row's key alone: the note starts without text.
    int Insert(const Row& row, const QString& place = {});
};

// REMARK of the workplace's note; "" when there is none. Place "DN".
QString ReadTextIMMEMOCT(const QString& CUSTCD, const QString& place = {});
