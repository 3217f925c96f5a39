#pragma once
#include "platform/db/Declare.h"

// Departments IMDEPTMT, key DEPTCD; the user lists join it for the name.
// clang-format off
#define IMDEPTMT_COLUMNS(X)                                                                                \
    X(DEPTCD, T10) X(DEPTNM, T100) X(TELSNO, T20) X(FAXSNO, T20) X(DEPTYP, T1) X(USETYP, T1) X(WOKTYP, T1) \
    X(WOKTIM, T2) X(NOXTIM, T2)
// clang-format on
QVS_DECLARE_TABLE(IMDEPTMT, IMDEPTMT_COLUMNS);

class RIMDEPTMT : public IMDEPTMTRecord {
public:
    int SelectByKey(const QString& DEPTCD);
    int ListByType(const QString& DEPTCD, const QString& DEPTYP);
    int ListByNameOrCode(const QString& text, const QString& DEPTYP);
    int Insert(const Row& row, const QString& place = {});
    // Every column but the key, by the row's key.
    int Update(const Row& row);
    int Delete(const QString& DEPTCD, const QString& place = {});
};
