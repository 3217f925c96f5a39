#pragma once
#include "platform/db/Declare.h"

// Workplace yearly amounts IMCUSTAT: what a workplace bears for the extra items of
// one checkup kind in one application year (two-digit year, compared exactly).
// clang-format off
#define IMCUSTAT_COLUMNS(X) X(EXAMYY, T4) X(CUSTCD, T10) X(EXMKND, T2) X(CADAMT, N)
// clang-format on
QVS_DECLARE_TABLE(IMCUSTAT, IMCUSTAT_COLUMNS);

class RIMCUSTAT : public IMCUSTATRecord {
public:
    int SelectByKey(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND);
    // The workplace's amounts of every kind in the year, by kind.
    int ListByWorkplace(const QString& EXAMYY, const QString& CUSTCD);
    int Insert(const Row& row, const QString& place = {});
    // CADAMT of the row, by its key.
    int Update(const Row& row, const QString& unused = {});
    // Every yearly amount of the workplace, of every year; the code is required.
    int DeleteWorkplace(const QString& CUSTCD);
};
