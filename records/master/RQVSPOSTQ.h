#pragma once
#include "platform/db/Declare.h"

// The outbox of the daily closing's postings to the hospital's accounting queue.
// A row is written in the transaction of the closing it belongs to and sent after
// that commits; SNDDAT stays empty until the link has taken it, ERRTXT keeps why
// it last refused. POSTNO orders the postings as they were made; KIND names the
// writer ("P" payment, "C" claim, "D" deposit, "G" workplace group), CLOSTP is "Y"
// for a closing and "N" for its cancel, POSDAT the closing date, LABEL the row as
// the closing's messages name it and PARAMS the row's values (JSON).
// A send stopped half-way resumes from what the row remembers: SEQNUM, the item
// sequence drawn in the queue for it (kept before the item is sent, so a resend
// asks the queue about that item instead of drawing a new one), and PREVAL, the
// digest (SHA-256, hex) of the queue node's value seen before a send whose taking shows
// only as a change of that value (the cancel's reversing action).
// clang-format off
#define QVSPOSTQ_COLUMNS(X)                                                                                    \
    X(POSTNO, T12) X(KIND, T1) X(CLOSTP, T1) X(POSDAT, T8) X(LABEL, T200) X(PARAMS, L) X(SNDDAT, T15)          \
    X(ERRTXT, T500) X(SEQNUM, T10) X(PREVAL, T64)
// clang-format on
QVS_DECLARE_TABLE(QVSPOSTQ, QVSPOSTQ_COLUMNS);

class RQVSPOSTQ : public QVSPOSTQRecord {
public:
    // The row with the next POSTNO, drawn in the caller's transaction; POSTNO is set.
    int Insert(Row& row);
    // The postings not sent yet, oldest first.
    int ListUnsent();
    // Stamps the posting sent ("YYYYMMDD HHMMSS").
    int MarkSent(const QString& POSTNO, const QString& SNDDAT);
    // Keeps why the link refused the posting; it stays unsent.
    int MarkRefused(const QString& POSTNO, const QString& ERRTXT);
    // Remembers the item sequence drawn for the posting.
    int SetSequence(const QString& POSTNO, const QString& SEQNUM);
    // Remembers the digest of a node's value before a send that only changes it.
    int SetPrevious(const QString& POSTNO, const QString& PREVAL);
};
