#pragma once
#include "platform/db/Declare.h"

// Follow-up management IMMANAMT: a visit's immediate-notification finding of one
// class has been reported. REMARK is written by the screen's own statement.
// clang-format off
#define IMMANAMT_COLUMNS(X)                                                                             \
    X(PATNUM, T10) X(EXMKND, T2) X(ORDDAT, T8) X(ORDTYP, T2) X(CALNME, T100) X(CALDAT, T8) X(REMARK, L)
// clang-format on
QVS_DECLARE_TABLE(IMMANAMT, IMMANAMT_COLUMNS);

class RIMMANAMT : public IMMANAMTRecord {
public:
    QVS_FIELD(EDITID);  // SelectByKey and ListInPeriod
    QVS_FIELD(USERNM);  // ListInPeriod: the name of EDITID, empty without such a user

    // Every column but REMARK, and EDITID.
    int SelectByKey(const QString& PATNUM, const QString& EXMKND, const QString& ORDDAT, const QString& ORDTYP);
    // Every column of the row but REMARK.
    int Insert(const Row& row, const QString& place = {});
    int Update(const QString& PATNUM, const QString& EXMKND, const QString& ORDDAT, const QString& ORDTYP,
               const QString& CALNME, const QString& CALDAT);
    // REMARK of the row of the whole key; no stamps.
    int UpdateRemark(const QString& PATNUM, const QString& EXMKND, const QString& ORDDAT, const QString& ORDTYP,
                     const QString& REMARK);
    // Every row of class ORDTYP with ORDDAT from ORDDAT to ORDDT2, REMARK, EDITID
    // and USERNM included, by PATNUM, EXMKND and ORDDAT.
    int ListInPeriod(const QString& ORDDAT, const QString& ORDDT2, const QString& ORDTYP);
    int Delete(const QString& PATNUM, const QString& EXMKND, const QString& ORDDAT, const QString& ORDTYP,
               const QString& place = {});
};

// REMARK of the row of the whole key; "" when there is none. Place "DN".
QString ReadTextIMMANAMT(const QString& PATNUM, const QString& EXMKND, const QString& ORDDAT, const QString& ORDTYP,
                         const QString& place = {});
