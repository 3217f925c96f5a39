#pragma once
#include "platform/db/Record.h"

// Workplace visit records IMTRANMT: one guidance visit of a resident doctor to a
// workplace on one day, before, during and after the checkup.
class RIMTRANMT : public db::Record {
public:
    QVS_FIELD(CUSTCD);
    QVS_FIELD(ORDDAT);
    QVS_FIELD(RESINO);
    QVS_FIELD(WOKNME);
    QVS_FIELD(COMTXT);
    QVS_FIELD(EXEDAT);
    QVS_FIELD(EXEDT2);
    QVS_FIELD(REMAK2);
    QVS_FIELD(REMAK3);
    QVS_FIELD(DISTXT);
    QVS_FIELD(WOKTXT);
    QVS_FIELD(REMARK);
    QVS_FIELD(DISTX2);
    QVS_FIELD(COMTX2);
    QVS_FIELD(DOCTOR);
    // Workplace columns, filled by ListWithWorkplace only.
    QVS_FIELD(CUSTNM);
    QVS_FIELD(MANCNT);
    QVS_FIELD(WOMCNT);
    QVS_FIELD(ADDRS1);
    QVS_FIELD(ADDRS2);
    QVS_FIELD(TELNO1);
    QVS_FIELD(UPJONM);
    QVS_FIELD(PRODUT);

    int SelectByKey(const QString& CUSTCD, const QString& ORDDAT, const QString& RESINO);
    int ListWithWorkplace(const QString& fromDate, const QString& toDate, const QString& CUSTCD);
    int Insert(const QString& CUSTCD, const QString& ORDDAT, const QString& RESINO, const QString& WOKNME,
               const QString& COMTXT, const QString& EXEDAT, const QString& EXEDT2, const QString& REMAK2,
               const QString& REMAK3, const QString& DISTXT, const QString& WOKTXT, const QString& REMARK,
               const QString& DISTX2, const QString& COMTX2, const QString& DOCTOR, const QString& place = {});
    int Update(const QString& CUSTCD, const QString& ORDDAT, const QString& RESINO, const QString& WOKNME,
               const QString& COMTXT, const QString& EXEDAT, const QString& EXEDT2, const QString& REMAK2,
               const QString& REMAK3, const QString& DISTXT, const QString& WOKTXT, const QString& REMARK,
               const QString& DISTX2, const QString& COMTX2, const QString& DOCTOR);
    int Delete(const QString& CUSTCD, const QString& ORDDAT, const QString& RESINO, const QString& place = {});
};
