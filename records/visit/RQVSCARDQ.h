#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// The card terminal's requests. A request is written and committed before the
// terminal is asked, its answer kept as soon as it comes, and it is closed in the
// transaction that records the answer on the receipt: a request left open (the
// program stopped, or the record failed and the terminal's cancel did not go
// through) is what the terminal may have done that the receipts do not hold.
// REQNUM orders the requests; the receipt's key (RECNUM empty for a receipt the
// approval creates, until its record names it); CARTYP "12" approval, "22" cancel; AMOUNT, PAYDAT the payment
// date, ORDDAT the charge row's day; the card as the receipt stores it (CARDNO
// masked, CARDYM, CARDHB). STATE: "R" asked, "A" approved by the terminal (CARDAP,
// CARDAT and the reply REPLY, its card number masked, kept), "X" the terminal's
// cancel of that approval is being sent (written before it goes out; its outcome
// not known), "D" recorded on the receipt, "N" not approved, "C" cancelled at the
// terminal, "S" settled by a clerk without a record. "R", "A" and "X" are open.
// ERRTXT: why the record failed. WAITTO ("YYYYMMDD HHMMSS"): while the request is
// "R", or "X" with its cancel out, until when the desk that sent it waits for the
// terminal's answer (the terminal's time-out); emptied as soon as it stops
// waiting, answered or not.
// clang-format off
#define QVSCARDQ_COLUMNS(X)                                                                                    \
    X(REQNUM, T12) X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2)     \
    X(RECDAT, T8) X(RECNUM, T10) X(CARTYP, T10) X(AMOUNT, N) X(PAYDAT, T8) X(ORDDAT, T8) X(CARDNO, T100)      \
    X(CARDYM, T10) X(CARDHB, T10) X(STATE, T1) X(CARDAP, T20) X(CARDAT, T20) X(REPLY, L) X(ERRTXT, T500)      \
    X(WAITTO, T15)
// clang-format on
QVS_DECLARE_TABLE(QVSCARDQ, QVSCARDQ_COLUMNS);

class RQVSCARDQ : public QVSCARDQRecord {
public:
    QVS_FIELD(ENTDAT);  // ListOpen only: when and where the request was made,
    QVS_FIELD(EDITIP);  // and the examinee's name
    QVS_FIELD(PATNME);
    QVS_FIELD(URQNUM);  // ListOpenWithClaims only: the claim numbers of the request's visit
    QVS_FIELD(CRQNUM);
    // The request under the next REQNUM, STATE "R" (WAITTO as given); REQNUM is set.
    // CARDNO is stored masked.
    int Insert(Row& row);
    // With ENTDAT.
    int SelectByKey(const QString& REQNUM);
    // Holds the request's row to the transaction's end (inside one) and reads it as
    // SelectByKey does: the hold is the read; 1 when it exists.
    int HoldByKey(const QString& REQNUM);
    // The terminal approved: its approval number, date-time and reply, STATE "A".
    int MarkApproved(const QString& REQNUM, const QString& CARDAP, const QString& CARDAT, const QString& REPLY);
    // The terminal's cancel of the approval is about to be sent: STATE "X", with the
    // approval's answer (kept also when MarkApproved could not be written) and
    // until when its desk waits for the cancel's answer.
    int MarkCancelSending(const QString& REQNUM, const QString& CARDAP, const QString& CARDAT, const QString& REPLY,
                          const QString& ERRTXT, const QString& WAITTO);
    // Closes the request with its outcome ("D", "N", "C", "S"), or keeps it open
    // with why its record failed (STATE unchanged when `STATE` is empty, or set
    // back to "A" when the cancel was not made). MarkApproved, Close and
    // CloseRecorded end the wait (WAITTO emptied).
    int Close(const QString& REQNUM, const QString& STATE, const QString& ERRTXT = {});
    // Closes the request as recorded on the receipt ("D") with the receipt's number
    // and the approval number and date-time it was recorded with.
    int CloseRecorded(const QString& REQNUM, const QString& RECNUM, const QString& CARDAP, const QString& CARDAT);
    // The open requests ("R", "A", "X"), oldest first, with ENTDAT, EDITIP and PATNME.
    int ListOpen();
    // As ListOpen, of the requests whose visit is stored, with the visit's insurer
    // and workplace claim numbers URQNUM and CRQNUM.
    int ListOpenWithClaims();
    // The open requests of the visit, whatever their receipt (RECNUM empty: the
    // receipt the approval creates), oldest first.
    int ListOpenForVisit(const VisitKey& key);
};
