#pragma once
// Money of the payment screens: the amount panels, the list balances, the
// kind names of a package, and the money events. Each event writes the
// receipt row (IMRECEMT) and its charge row (IMMAGAMT) in one transaction,
// numbered by the record classes' atomic calls; a refused event writes nothing.
#include "app/card/CardRequest.h"
#include "platform/core/Format.h"
#include "platform/core/Refused.h"
#include "records/visit/VisitKey.h"
#include "screens/reception/TIMD015F2.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

namespace pay {

// Tens cut toward zero (the insurer's cut); rounded to tens is fmt::RoundTens.
qint64 TruncTens(qint64 v);

// The amount panels of a selected receipt. The workplace's share is never shown
// (always 0); `rounded` applies the insurer cut and the tens rounding of the
// payment dialog and the unpaid list, the paid list takes the plain sums.
struct Panels {
    qint64 pkgamt = 0, cstamt = 0, insamt = 0, indamt = 0, padamt = 0, cadamt = 0;
    qint64 rptamt = 0, rcpamt = 0, misamt = 0;
    // The receipt's own package and insurer amounts, which its payment carries
    // whatever the panels show.
    qint64 receiptPKGAMT = 0, receiptINSAMT = 0;
};
Panels PanelAmounts(qint64 PKGAMT, qint64 INSAMT, qint64 PADAMT, qint64 CADAMT, qint64 paidCASAMT,
                    qint64 paidCARAMT, bool rounded = true);

// What a visit is charged, as the desk shows it: its stored package, workplace
// and insurer amounts.
struct VisitCharge {
    bool found = false;
    qint64 PKGAMT = 0, CSTAMT = 0, INSAMT = 0;
};
VisitCharge ReadVisitCharge(const VisitKey& key);
// A receipt's panels beside its visit: 묶음금액, 사업장금액 and 공단금액 show what
// the visit is charged; 개인금액, 수납할금액 and the balance stay the receipt's own
// (a receipt of added items owes none of the package). Without the visit the
// receipt's panels as they are.
Panels ChargedPanels(Panels receipt, const VisitCharge& visit);

// The unpaid balance of a receipt row, rounded half up to tens.
qint64 UnpaidBalance(qint64 PKGAMT, qint64 PADAMT, qint64 CSTAMT, qint64 INSAMT, qint64 CASAMT, qint64 CARAMT);

// A kind name without "검진" and "전환기".
QString ShortKindName(const QString& name);
// Names of characters 4-5 then 2-3 of a package code in the kinds by code, joined by "+".
QString PackageKindNames(const QString& PKGCOD, const QHash<QString, QString>& kinds);
// An address with everything up to its second "." removed.
QString AfterSecondDot(const QString& ip);

// A receipt of a visit: the visit's key and the receipt's day and number. Passes
// as its VisitKey where an operation takes the visit only.
struct ReceiptKey : VisitKey {
    QString RECDAT, RECNUM;

    const VisitKey& visit() const { return *this; }
};

// The visit's values an event carries, from the screen's list row.
struct VisitValues {
    QString STATUS, INSUNO, PKGCOD, ADDTYP, CUSTCD;
};

// A receipt as a screen showed it when the clerk chose to pay or cancel it. An
// event on a receipt that is no longer so (paid, cancelled or charged anew since,
// from another workstation or another window) is refused, and says what changed.
struct Seen {
    bool known = false;  // false: the event takes the receipt as it is stored
    bool exists = true;
    QString RCPTYP, DELDAT;
    qint64 PKGAMT = 0, PADAMT = 0, CASAMT = 0, CARAMT = 0;

    // From a list row's stored texts.
    static Seen of(const QString& RCPTYP, const QString& PKGAMT, const QString& PADAMT, const QString& CASAMT,
                   const QString& CARAMT, const QString& DELDAT = {});
    // Handed to the card dialog as one property.
    QVariantMap toMap() const;
    static Seen fromMap(const QVariantMap& m);
};

// The receipt holds an approval of the card terminal (a card payment that only
// the terminal can reverse), as opposed to card money recorded without it.
bool HoldsCardApproval(const QString& RCPTYP, const QString& CARDNO);
// Why no card money joins the receipt as stored (its own approval, or card money
// taken before): its rest is taken in cash. None when a card may pay it.
std::optional<qvs::Refused> CardPaymentRefusal(const QString& RCPTYP, const QString& CARDNO, const QString& CARAMT);

// A cash or "이지체크" payment, or a cash cancel. The visit's values come from
// the list row; a payment's amounts from the panels (CSTAMT 0).
struct CashEvent {
    ReceiptKey key;
    QString STATUS, INSUNO, PKGCOD, ADDTYP, CUSTCD;
    qint64 PKGAMT = 0, CSTAMT = 0, INSAMT = 0, CADAMT = 0, PADAMT = 0, CASAMT = 0, CARAMT = 0;
    QString date;            // payment or cancel date "YYYYMMDD"
    QString CARDCD, CARDNM;  // the card kind of "이지체크"
    Seen seen;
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
    Seen seen;
    // How long the terminal may take to answer (card::Terminal::answerWithinMs):
    // its request is on its way that long, 0 for the default terminal's.
    int waitMs = 0;
};

// What a money event did: recorded (ok), refused by a rule (nothing written), or
// neither (a declined card, an approval the receipts could not take).
struct EventResult {
    bool ok = false;
    std::optional<qvs::Refused> refused;  // the rule that refused it, in its words
    QString said;        // otherwise what the screen says: the status bar's, or what became of the card
    QString RECNUM;      // the receipt written
    QString ORDNUM;      // the (first) charge row written
    bool stale = false;  // refused: the receipt changed since the screen read it
    // What the screen tells of it: the refusal's words, or what it says.
    QString message() const { return refused ? refused->words : said; }
};

// The date has its daily closing (the closing's cash row of the day, IMMACAST
// "A"): no money lands on it until the closing is cancelled.
bool DayClosed(const QString& date);
// Why a money event landing on `dates` is refused before anything is asked: a
// date is closed. A balance owed from a closed day is taken on the day it is
// paid; money that moved on a closed day is given back only once that day's
// closing is cancelled (GiveBackClosedDay). The reception cancel's words, "수납을"
// or (cancel) "수납취소를"; none when it may go on. Each event asks again inside its transaction, in turn
// with the closing.
std::optional<qvs::Refused> ClosedDayRefusal(const QStringList& dates, bool cancel);

// A money line of a receipt: its cash and card amounts, and the closing it stands
// under (its own stamp, or its day's daily closing), empty while its day is open.
struct MoneyLine {
    qint64 cash = 0, card = 0;
    QString closedOn;
};
// What a give-back reverses: a cash cancel the cash and the card money recorded
// without the terminal, or the cash only (the receipt holds an approval); a card
// cancel the approval's card money.
enum class GiveBack { CashAndCard, CashOnly, Card };
// The latest closing of the money still standing that the give-back would reverse,
// from the receipt's money lines in the order they were written: money given back
// already (each form's lines up to where they summed to nothing) does not count,
// whatever day it moved on. Empty when all of it moved on open days.
QString ClosedStandingDay(const std::vector<MoneyLine>& lines, GiveBack what);
// The refusal of a give-back of money standing closed on `day`, the same words on
// the payment screens' greyed 취소 and in the events' refusals.
qvs::Refused ClosedMoneyRefusal(const QString& day);
// The closing of the money the receipt as stored would give back by a cancel in
// the form chosen (`byCard`: the approval's cancel): ClosedStandingDay of its lines.
QString GiveBackClosedDay(const ReceiptKey& key, bool byCard);
// The receipt's money lines as stored, in the order they were written, for
// ClosedStandingDay (inside a transaction: read after its turn on the charge rows).
std::vector<MoneyLine> MoneyLinesOf(const ReceiptKey& key);

// Every event holds its receipt from its first statement to its commit, so that
// another workstation's event on the same receipt waits and then finds it changed.
// Each charge row carries one form of money: a cash amount or a card amount.
//
// A receipt already paid in part keeps what it holds: the event's cash and card
// amounts are added to it, its card approval stays. Card money without the
// terminal ("이지체크") is refused on a receipt holding an approval.
EventResult RecordCashPayment(const CashEvent& e);
// Reverses the cash and the card money recorded without the terminal, each in a
// charge row of its own; a card approval stays until the terminal reverses it, and
// the receipt stays paid with it. A missing or closed receipt, or one with nothing
// to reverse here, is refused.
EventResult RecordCashCancel(const CashEvent& e);
// Approval: the receipt updated, its cash kept, or inserted under the next number
// with the reply as its remark. Cancel: the approval's amount reversed; the
// receipt stays paid with its cash, or is set back to unpaid when none is left.
EventResult RecordCardEvent(const CardEvent& e);
// The refusal an event chosen on `seen` gets because the stored receipt has
// changed since (paid, refunded or charged anew elsewhere): told before the
// clerk is asked anything. None when it is as seen (or no reading was given).
std::optional<EventResult> ChangedSinceSeen(const ReceiptKey& key, const Seen& seen);
// The refusals of RecordCardEvent that can be told before the terminal is asked;
// ok when the event may go on. Reads the receipt (held inside a transaction).
EventResult CheckCardEvent(const CardEvent& e);

// The receipt of one money event, its charge row read by its key: the payment
// date, the amount (its sign kept) in all three amount labels, the form, and for
// the card amount (`cardLine`; else the cash) the row's card groups, the number
// masked; no card-sale block. The reprint of a period line and the receipt of a
// card cancel. False, `v` as it was, when the row is not found.
bool ChargeReceipt(receipt::DailyValues& v, const VisitKey& visit, const QString& ORDDAT, const QString& ORDNUM,
                   bool cardLine);

// What the payment window says when it finds no receipt of a visit that is no
// longer received (its reception or reservation cancelled since the opener read
// it); empty while the visit stands received, or without a visit key.
QString NothingToPay(const VisitKey& key, const QString& PATNME);

// The refusals' texts.
extern const char* const kCancelledReceipt;
extern const char* const kMissingReceipt;
extern const char* const kCardApprovedReceipt;
extern const char* const kCardPaidReceipt;
extern const char* const kNoCardApproval;
extern const char* const kCancelByCard;
extern const char* const kOpenCardRequest;
extern const char* const kOpenCardRequestOfVisit;
extern const char* const kUnansweredRequest;
extern const char* const kVisitNotReceived;

}  // namespace pay

class QWidget;

namespace pay {

// The warning question with Yes and No of the payment screens; a test installs
// an answerer instead of the modal box (an empty one restores the box).
bool Ask(QWidget* parent, const QString& question);
void setAnswerer(std::function<bool(const QString& question)> answerer);

}  // namespace pay

// The card terminal's requests of these events.
#include "screens/reception/CardRequests.h"
