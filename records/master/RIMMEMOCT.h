#pragma once
#include "platform/db/Record.h"

// Workplace notes IMMEMOCT: one note per workplace. REMARK is written by the
// screen's own statement; SelectByKey reads it on every path but Transact-SQL.
class RIMMEMOCT : public db::Record {
public:
    QVS_FIELD(CUSTCD);
    QVS_FIELD(REMARK);

    int SelectByKey(const QString& CUSTCD);
    int SelectExists(const QString& CUSTCD);
    int Insert(const QString& CUSTCD, const QString& place = {});
};
