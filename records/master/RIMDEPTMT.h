#pragma once
#include "platform/db/Record.h"

// Departments IMDEPTMT, key DEPTCD; the user lists join it for the name.
class RIMDEPTMT : public db::Record {
public:
    QVS_FIELD(DEPTCD);
    QVS_FIELD(DEPTNM);
    QVS_FIELD(TELSNO);
    QVS_FIELD(FAXSNO);
    QVS_FIELD(DEPTYP);
    QVS_FIELD(USETYP);
    QVS_FIELD(WOKTYP);
    QVS_FIELD(WOKTIM);
    QVS_FIELD(NOXTIM);

    int SelectByKey(const QString& DEPTCD);
    int ListByType(const QString& DEPTCD, const QString& DEPTYP);
    int ListByNameOrCode(const QString& text, const QString& DEPTYP);
    int Insert(const QString& DEPTCD, const QString& DEPTNM, const QString& TELSNO, const QString& FAXSNO,
               const QString& DEPTYP, const QString& USETYP, const QString& WOKTYP, const QString& WOKTIM,
               const QString& NOXTIM, const QString& place = {});
    int Update(const QString& DEPTCD, const QString& DEPTNM, const QString& TELSNO, const QString& FAXSNO,
               const QString& DEPTYP, const QString& USETYP, const QString& WOKTYP, const QString& WOKTIM,
               const QString& NOXTIM);
    int Delete(const QString& DEPTCD, const QString& place = {});
};
