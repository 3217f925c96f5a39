#pragma once
#include "platform/db/Declare.h"

// Workplace visit records IMTRANMT: one guidance visit of a resident doctor to a
// workplace on one day, before, during and after the checkup. The nine free
// texts take 200 characters of Korean text each.
// clang-format off
#define IMTRANMT_COLUMNS(X)                                                                                 \
    X(CUSTCD, T10) X(ORDDAT, T8) X(RESINO, T10) X(WOKNME, T600) X(COMTXT, T600) X(EXEDAT, T8) X(EXEDT2, T8) \
    X(REMAK2, T600) X(REMAK3, T600) X(DISTXT, T600) X(WOKTXT, T600) X(REMARK, T600) X(DISTX2, T600)         \
    X(COMTX2, T600) X(DOCTOR, T10)
// clang-format on
QVS_DECLARE_TABLE(IMTRANMT, IMTRANMT_COLUMNS);

class RIMTRANMT : public IMTRANMTRecord {
public:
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
    int Insert(const Row& row, const QString& place = {});
    // Every column but the key, by the row's key.
    int Update(const Row& row);
    int Delete(const QString& CUSTCD, const QString& ORDDAT, const QString& RESINO, const QString& place = {});
};
