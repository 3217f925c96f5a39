#pragma once
// The card VAN's fixed-width texts: the 306-byte approval and cancel request and
// the fields of its reply, cut at byte positions of code page 949.
#include "platform/core/Today.h"
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace card {

// What a request is built from. Texts are as the dialog holds them.
struct RequestInput {
    bool cancel = false;           // false: approval ("D1"); true: cancel of an approval
    QString entryKind = "K";       // "K" keyed, "S" swiped
    QString readerText;            // the reader field (swiped)
    QString cardNumber;            // keyed card number
    QString expiry;                // "YYMM"
    QString installment = "00";    // months; below 2 is sent as "00"
    qint64 amount = 0;             // won
    QString terminalId;            // 7 digits
    QString patnum;                // examinee number
    QString editIp;                // the workstation's address a.b.c.d
    QString approvalDateTime;      // cancel: "YYYYMMDD HHMMSS" of the approval being cancelled
    QString approvalNumber;        // cancel: the approval number being cancelled
    QDateTime now = qvs::now();
};

// The request text (306 ASCII bytes), or an empty array with the reason in
// `error` when a value does not fit its field: nothing is cut or shifted.
QByteArray BuildRequest(const RequestInput& in, QString* error);

// The approval date "YYYYMMDD" of an approval date-time panel.
inline QString ApprovalDay(const QString& dateTime) { return dateTime.left(8); }

// The reply's fields (positions from 1, counted in code page 949 bytes).
struct Reply {
    QString ANSCOD;  // 9-12, "0000" approved
    QString MEIPCD;  // 13-15
    QString MEIPNO;  // 16-19
    QString CARDAT;  // "20" + 20-32
    QString CARDAP;  // 45-52 (approval) or 45-56 (cancel), blanks trimmed
    QString CARDNM;  // 92-105
    QString GAMGNO;  // 106-120
    QString MEIPNM;  // 121-134
    QString ANSMSG;  // 151-181
    QString VANSEQ;  // 312-323
    QString text;    // the whole reply, decoded

    bool approved() const { return ANSCOD == QLatin1String("0000"); }
};

Reply ParseReply(const QByteArray& bytes, bool cancel);

// The cancel of an approval the terminal has just given, asked with the same card
// data as the approval: its number and date-time from the reply, the time now.
RequestInput CancelOf(const RequestInput& approval, const Reply& approved);

// Characters 1-4, "-****-****-", characters 13-16: the only form a card number is
// stored, shown and printed in (an already masked text stays as it is).
QString MaskCardNumber(const QString& number);

// The third and fourth groups of a.b.c.d joined by "." ("c.d").
QString WorkstationTag(const QString& ip);

}  // namespace card
