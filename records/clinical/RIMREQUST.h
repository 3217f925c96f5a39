#pragma once
#include "platform/db/Declare.h"

// Examination requests IMREQUST from other departments, at most one per examinee
// and request date: time ORDTIM ("HHMM"), requesting department DEPTNM and caller
// CALNME. The request text REMARK is written by the request screen's own statement
// and read by ReadTextIMREQUST.
// clang-format off
#define IMREQUST_COLUMNS(X)                                                                                 \
    X(PATNUM, T10) X(ORDDAT, T8) X(ORDTIM, T4) X(EXMDAT, T8) X(EXMDOT, T20) X(CUSTCD, T10) X(DEPTNM, T100) \
    X(CALNME, T50) X(REMARK, L)
// clang-format on
QVS_DECLARE_TABLE(IMREQUST, IMREQUST_COLUMNS);

class RIMREQUST : public IMREQUSTRecord {
public:
    QVS_FIELD(ENTEID);  // the user who entered the request
    QVS_FIELD(RESNUM);
    QVS_FIELD(PATNME);
    QVS_FIELD(CUSTNM);
    QVS_FIELD(USERNM);  // the entering user's name

    // Every column but REMARK. Place "DO".
    int SelectByKey(const QString& PATNUM, const QString& ORDDAT, const QString& place = {});
    // The requests dated from ORDDAT to ORDDT2 with their examinee, narrowed by the
    // examinee, the workplace and the entering user where given; newest first, then
    // by name and number. Each request is listed once, with the name of its
    // workplace of type "1" where it has one (empty otherwise), the name of the
    // entering user where the user exists, and the request text REMARK.
    int ListRequests(const QString& ORDDAT, const QString& ORDDT2, const QString& PATNUM, const QString& CUSTCD,
                     const QString& USERID, const QString& unused = {});
    // Every column of the row but REMARK.
    int Insert(const Row& row, const QString& place = {});
    // ORDTIM, EXMDAT, EXMDOT, CUSTCD, DEPTNM and CALNME of the request with the row's key.
    int Update(const Row& row, const QString& place = {});
    // The request with its text.
    int Delete(const QString& PATNUM, const QString& ORDDAT, const QString& place = {});
};

// The request text REMARK; empty when there is none. Place "DN".
QString ReadTextIMREQUST(const QString& PATNUM, const QString& ORDDAT, const QString& place = {});
