#pragma once
// Money of the payment screens: the amount panels, the list balances, the
// kind names of a package, and the money events. Each event writes the
// receipt row (IMRECEMT) and its charge row (IMMAGAMT) in one transaction,
// numbered by the record classes' atomic calls; a refused event writes nothing.
#include "app/card/CardRequest.h"

#include <QHash>
#include <functional>
#include <QString>

namespace pay {

// Whole won from a stored or shown amount ("12,345", "12345.0", "" is 0): the
// kit's fmt::Whole under the name the payment rules read it by.
qint64 Won(const QString& text);
// Tens: halves away from zero / cut toward zero.
qint64 RoundTens(qint64 v);
qint64 TruncTens(qint64 v);
// "12,345", "-15,000", "0".
QString Commas(qint64 v);

// The amount panels of a selected receipt. The workplace's share is never shown
// (always 0); `rounded` applies the insurer cut and the tens rounding of the
// payment dialog and the unpaid list, the paid list takes the plain sums.
struct Panels {
    qint64 pkgamt = 0, cstamt = 0, insamt = 0, indamt = 0, padamt = 0, cadamt = 0;
    qint64 rptamt = 0, rcpamt = 0, misamt = 0;
};
Panels PanelAmounts(qint64 PKGAMT, qint64 INSAMT, qint64 PADAMT, qint64 CADAMT, qint64 paidCASAMT,
                    qint64 paidCARAMT, bool rounded = true);

// The unpaid balance of a receipt row, rounded half up to tens.
qint64 UnpaidBalance(qint64 PKGAMT, qint64 PADAMT, qint64 CSTAMT, qint64 INSAMT, qint64 CASAMT, qint64 CARAMT);

// A kind name without "검진" and "전환기".
QString ShortKindName(const QString& name);
// Names of characters 4-5 then 2-3 of a package code in the kinds by code, joined by "+".
QString PackageKindNames(const QString& PKGCOD, const QHash<QString, QString>& kinds);
// An address with everything up to its second "." removed.
QString AfterSecondDot(const QString& ip);

struct ReceiptKey {
    QString PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, RECDAT, RECNUM;
};

// The visit's values an event carries, from the screen's list row.
struct VisitValues {
    QString STATUS, INSUNO, PKGCOD, ADDTYP, CUSTCD;
};

// A cash or "이지체크" payment, or a cash cancel. The visit's values come from
// the list row; a payment's amounts from the panels (CSTAMT 0).
struct CashEvent {
    ReceiptKey key;
    QString STATUS, INSUNO, PKGCOD, ADDTYP, CUSTCD;
    qint64 PKGAMT = 0, CSTAMT = 0, INSAMT = 0, CADAMT = 0, PADAMT = 0, CASAMT = 0, CARAMT = 0;
    QString date;            // payment or cancel date "YYYYMMDD"
    QString CARDCD, CARDNM;  // the card kind of "이지체크"
};

// An approved card payment or cancel, with the VAN's reply.
struct CardEvent {
    ReceiptKey key;
    bool cancel = false;
    QString date;  // payment date "YYYYMMDD"
    QString today; // the charge row's day "YYYYMMDD"
    qint64 amount = 0;
    QString CARDNO, CARDYM, CARDHB;
    card::Reply reply;
};

struct EventResult {
    bool ok = false;
    QString message;  // why it was refused, or what the status bar says
    QString RECNUM;   // the receipt written
    QString ORDNUM;   // the charge row written
};

// A receipt already paid in part keeps what it holds: the event's cash and card
// amounts are added to it, its card approval stays.
EventResult RecordCashPayment(const CashEvent& e);
// The receipt row's own amounts are reversed; a missing receipt is refused.
EventResult RecordCashCancel(const CashEvent& e);
// Approval: the receipt updated, or inserted under the next number with the
// reply as its remark. Cancel: the receipt set back to unpaid.
EventResult RecordCardEvent(const CardEvent& e);

// The refusals' texts.
extern const char* const kCancelledReceipt;
extern const char* const kMissingReceipt;
extern const char* const kClosedReceipt;
extern const char* const kCardApprovedReceipt;

}  // namespace pay

class QWidget;

namespace pay {

// The warning question with Yes and No of the payment screens; a test installs
// an answerer instead of the modal box (an empty one restores the box).
bool Ask(QWidget* parent, const QString& question);
void setAnswerer(std::function<bool(const QString& question)> answerer);

}  // namespace pay
