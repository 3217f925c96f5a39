#pragma once
#include "platform/db/Declare.h"

// Workplace visit schedule IMPLANMT: one planned visit of the checkup team to a
// workplace per date. REMARK is written by the schedule screen's own statement.
// clang-format off
#define IMPLANMT_COLUMNS(X)                                                                              \
    X(CUSTCD, T10) X(ORDDAT, T8) X(STATIM, T4) X(ORDTIM, T4) X(ORDTXT, T600) X(RECTYP, T1) X(SENDAT, T8) \
    X(RLTDAT, T8) X(USERID, T20) X(DOCTOR, T600) X(REMARK, L)
// clang-format on
QVS_DECLARE_TABLE(IMPLANMT, IMPLANMT_COLUMNS);

class RIMPLANMT : public IMPLANMTRecord {
public:
    // Workplace columns, filled by ListWithWorkplace only.
    QVS_FIELD(CUSTNM);
    QVS_FIELD(ADDRS1);
    QVS_FIELD(ADDRS2);
    QVS_FIELD(TELNO1);
    QVS_FIELD(CONTA1);
    QVS_FIELD(CTTEN1);
    // Name of USERID, filled by ListWithWorkplaceAndText only.
    QVS_FIELD(USERNM);

    // The reads leave REMARK out.
    int SelectByKey(const QString& CUSTCD, const QString& ORDDAT);
    int ListWithWorkplace(const QString& CUSTCD, const QString& fromDate, const QString& toDate, const QString& sort,
                          const QString& direction);
    // As ListWithWorkplace with REMARK and the user name USERNM (empty when USERID
    // names no user), so a list reads no text or name per row.
    int ListWithWorkplaceAndText(const QString& CUSTCD, const QString& fromDate, const QString& toDate,
                                 const QString& sort, const QString& direction);
    // Every column of the row but REMARK.
    int Insert(const Row& row, const QString& place = {});
    // Every column but the key and REMARK, by the row's key.
    int Update(const Row& row);
    // Deletes the one planned visit; an empty date is refused.
    int Delete(const QString& CUSTCD, const QString& ORDDAT, const QString& place = {});
};

// REMARK of the planned visit; "" when there is none. Place "DN".
QString ReadTextIMPLANMT(const QString& CUSTCD, const QString& ORDDAT, const QString& place = {});
