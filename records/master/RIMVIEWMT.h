#pragma once
#include "platform/db/Record.h"

// Doctor review assignments IMVIEWMT: who reviews and judges the results of one
// checkup of a workplace, with the dates of its steps.
class RIMVIEWMT : public db::Record {
public:
    QVS_FIELD(CUSTCD);
    QVS_FIELD(EXMTYP);
    QVS_FIELD(EXMSEQ);
    QVS_FIELD(DOCTOR);
    QVS_FIELD(STADAT);
    QVS_FIELD(ENDDAT);
    QVS_FIELD(DOCTO2);
    QVS_FIELD(USERID);
    QVS_FIELD(JUGDAT);
    QVS_FIELD(CHKDAT);
    QVS_FIELD(EXEDAT);
    QVS_FIELD(XRADAT);
    QVS_FIELD(SPCDAT);
    QVS_FIELD(PRNDAT);
    QVS_FIELD(REMARK);
    QVS_FIELD(CUSTNM);
    QVS_FIELD(DOCTNM);
    QVS_FIELD(USERNM);

    int ListByPeriod(const QString& fromDate, const QString& toDate, const QString& CUSTCD, const QString& DOCTOR,
                     const QString& sort, const QString& direction);
    // Mode "DOT": the person's unjudged assignments as doctor; otherwise those in their charge.
    int ListPending(const QString& CUSTCD, const QString& person, const QString& mode);
    int Insert(const QString& CUSTCD, const QString& EXMTYP, const QString& EXMSEQ, const QString& DOCTOR,
               const QString& STADAT, const QString& ENDDAT, const QString& DOCTO2, const QString& USERID,
               const QString& JUGDAT, const QString& CHKDAT, const QString& EXEDAT, const QString& XRADAT,
               const QString& SPCDAT, const QString& PRNDAT, const QString& REMARK, const QString& place = {});
    // Rewrites the assignment. When the screen changed key columns of the selected
    // assignment, it passes that assignment's key as the ORG arguments (an empty one
    // is the same as the new value): the row is then found by them and takes the
    // new key. A new key that another assignment holds fails on the table's key.
    int Update(const QString& CUSTCD, const QString& EXMTYP, const QString& EXMSEQ, const QString& DOCTOR,
               const QString& STADAT, const QString& ENDDAT, const QString& DOCTO2, const QString& USERID,
               const QString& JUGDAT, const QString& CHKDAT, const QString& EXEDAT, const QString& XRADAT,
               const QString& SPCDAT, const QString& PRNDAT, const QString& REMARK, const QString& ORGCUSTCD = {},
               const QString& ORGEXMTYP = {}, const QString& ORGEXMSEQ = {}, const QString& ORGDOCTOR = {},
               const QString& ORGSTADAT = {});
    int Delete(const QString& CUSTCD, const QString& EXMTYP, const QString& EXMSEQ, const QString& DOCTOR,
               const QString& STADAT, const QString& place = {});
};
