#pragma once
#include "platform/db/Record.h"

// Workplace visit schedule IMPLANMT: one planned visit of the checkup team to a
// workplace per date. REMARK is written by the schedule screen's own statement.
class RIMPLANMT : public db::Record {
public:
    QVS_FIELD(CUSTCD);
    QVS_FIELD(ORDDAT);
    QVS_FIELD(STATIM);
    QVS_FIELD(ORDTIM);
    QVS_FIELD(ORDTXT);
    QVS_FIELD(RECTYP);
    QVS_FIELD(SENDAT);
    QVS_FIELD(RLTDAT);
    QVS_FIELD(USERID);
    QVS_FIELD(DOCTOR);
    // Workplace columns, filled by ListWithWorkplace only.
    QVS_FIELD(CUSTNM);
    QVS_FIELD(ADDRS1);
    QVS_FIELD(ADDRS2);
    QVS_FIELD(TELNO1);
    QVS_FIELD(CONTA1);
    QVS_FIELD(CTTEN1);

    int SelectByKey(const QString& CUSTCD, const QString& ORDDAT);
    int ListWithWorkplace(const QString& CUSTCD, const QString& fromDate, const QString& toDate,
                          const QString& sort, const QString& direction);
    int Insert(const QString& CUSTCD, const QString& ORDDAT, const QString& STATIM, const QString& ORDTIM,
               const QString& ORDTXT, const QString& RECTYP, const QString& SENDAT, const QString& RLTDAT,
               const QString& USERID, const QString& DOCTOR, const QString& place = {});
    int Update(const QString& CUSTCD, const QString& ORDDAT, const QString& STATIM, const QString& ORDTIM,
               const QString& ORDTXT, const QString& RECTYP, const QString& SENDAT, const QString& RLTDAT,
               const QString& USERID, const QString& DOCTOR);
    // Deletes the one planned visit; an empty date is refused.
    int Delete(const QString& CUSTCD, const QString& ORDDAT, const QString& place = {});
};
