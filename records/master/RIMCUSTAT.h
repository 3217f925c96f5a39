#pragma once
#include "platform/db/Record.h"

// Workplace yearly amounts IMCUSTAT: what a workplace bears for the extra items of
// one checkup kind in one application year (two-digit year, compared exactly).
class RIMCUSTAT : public db::Record {
public:
    QVS_FIELD(EXAMYY);
    QVS_FIELD(CUSTCD);
    QVS_FIELD(EXMKND);
    QVS_FIELD(CADAMT);

    int SelectByKey(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND);
    int Insert(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& CADAMT,
               const QString& place = {});
    int Update(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& CADAMT,
               const QString& unused = {});
};
