#pragma once
#include "platform/db/Declare.h"

// Doctor review assignments IMVIEWMT: who reviews and judges the results of one
// checkup of a workplace, with the dates of its steps.
// clang-format off
#define IMVIEWMT_COLUMNS(X)                                                                              \
    X(CUSTCD, T10) X(EXMTYP, T1) X(EXMSEQ, T1) X(DOCTOR, T10) X(STADAT, T8) X(ENDDAT, T8) X(DOCTO2, T10) \
    X(USERID, T20) X(JUGDAT, T8) X(CHKDAT, T8) X(EXEDAT, T8) X(XRADAT, T8) X(SPCDAT, T8) X(PRNDAT, T8)   \
    X(REMARK, T600)
// clang-format on
QVS_DECLARE_TABLE(IMVIEWMT, IMVIEWMT_COLUMNS);

class RIMVIEWMT : public IMVIEWMTRecord {
public:
    // Names joined by the lists.
    QVS_FIELD(CUSTNM);
    QVS_FIELD(DOCTNM);
    QVS_FIELD(USERNM);

    int ListByPeriod(const QString& fromDate, const QString& toDate, const QString& CUSTCD, const QString& DOCTOR,
                     const QString& sort, const QString& direction);
    // Mode "DOT": the person's unjudged assignments as doctor; otherwise those in their charge.
    int ListPending(const QString& CUSTCD, const QString& person, const QString& mode);
    int Insert(const Row& row, const QString& place = {});
    // Rewrites the assignment: every column but the key, by the row's key. When the
    // screen changed key columns of the selected assignment, it passes that
    // assignment's key as the ORG arguments (an empty one is the same as the row's
    // value): the row is then found by them and takes the row's key as well. A new
    // key that another assignment holds fails on the table's key.
    int Update(const Row& row, const QString& ORGCUSTCD = {}, const QString& ORGEXMTYP = {},
               const QString& ORGEXMSEQ = {}, const QString& ORGDOCTOR = {}, const QString& ORGSTADAT = {});
    int Delete(const QString& CUSTCD, const QString& EXMTYP, const QString& EXMSEQ, const QString& DOCTOR,
               const QString& STADAT, const QString& place = {});
};
