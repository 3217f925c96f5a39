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

// A card request whose desk waits for the terminal's answer until WAITTO: asked
// ("R"), or the cancel of its approval sent ("X"), before that time.
bool CardRequestOnItsWay(const QString& STATE, const QString& WAITTO);
// "hh:mm:ss" of a WAITTO.
QString WaitClock(const QString& WAITTO);
// Why a change of a receipt (`ofReceipt`), or of a visit's receipts, is refused
// while a card request on it waits for its terminal's answer until WAITTO.
qvs::Refused CardOnItsWayRefusal(const QString& WAITTO, bool ofReceipt);
// Why a change of the visit's receipts (its reception cancel, its added items) is
// refused while a card request on any of them is open (on its way, or to be
// settled in the open requests' window): the terminal may hold money they do not
// show, and a cancelled reception would take no record of it. None when none is.
// Inside a transaction that took the payments' turn, as the card events do.
std::optional<qvs::Refused> VisitCardRequestRefusal(const VisitKey& key);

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

// A card event through the terminal, in the order that loses no answer: the
// receipt is held and checked (CheckCardEvent) and the request written to the
// card requests (RQVSCARDQ) in one transaction that commits before the terminal
// is asked; `exchange` asks the terminal and gives its reply while no lock is
// held; an approval is kept on the request at once, then recorded on the receipt
// in the transaction that closes the request. A refusal asks nothing; a declined
// reply records nothing. When the record of an approved payment fails (or is
// refused), `cancelAtTerminal` sends the terminal's cancel of that approval at
// once, its sending committed on the request first (STATE "X"; when that cannot
// be written nothing is sent and the approval stays open to be recorded); a
// cancel the terminal has made cannot be undone, so its request stays open to be
// recorded. A request whose outcome is not recorded (the program
// stopped) stays open: OpenCardRequests lists it, SettleCardRequest settles it.
// The record and the cancel's sending first take the payments' turn and hold the
// request, as SettleCardRequest does: a request recorded meanwhile from the window
// is left as it is (`recordedElsewhere`), and only an approval no receipt holds is
// sent back.
// The terminal's failures are thrown after the request is closed as not approved,
// or, when the request may have reached the VAN (no answer came), left open;
// the database's before the terminal is asked are thrown and leave nothing.
struct CardRun {
    EventResult result;          // the refusal, or the recorded event
    std::optional<card::Reply> reply;  // the terminal's reply, when it was asked
    QString REQNUM;              // the request written
    // The approval was given but not recorded: what was done about it, and the
    // database's text (details for the IT staff).
    bool unrecorded = false;
    bool cancelled = false;       // the terminal's cancel of it went through
    bool cancelListed = false;    // cancelled, but its request could not be closed
    // Cancelled, while the window recorded the approval: the cancel is listed to be
    // recorded (the receipt refused it, a closed day).
    bool cancelToRecord = false;
    bool cancelUnknown = false;   // the cancel may have reached the terminal: no answer
    // Recorded meanwhile from the open requests' window ([기록]): the receipt holds
    // the answer, nothing was written here and no cancel was sent.
    bool recordedElsewhere = false;
    QString failure;
};
using CardCancel = std::function<card::Reply(const card::Reply& approved)>;
CardRun RunCardEvent(CardEvent e, const std::function<card::Reply()>& exchange,
                     const CardCancel& cancelAtTerminal = {});

// An open card request as the clerk sees it. An approval whose answer this program
// has but could not write on the request (a full disk) is listed as the terminal's
// ("A", with its number) and [기록] records that answer.
struct OpenCardRequest {
    QString REQNUM, PATNUM, PATNME, RECDAT, RECNUM, CARTYP, STATE, CARDNO, CARDAP, CARDAT, ENTDAT, EDITIP, ERRTXT;
    QString WAITTO;  // while on its way: until when its desk waits for the terminal
    qint64 AMOUNT = 0;
    // Its desk still waits for the terminal's answer, within the terminal's time-out,
    // to the request or to the cancel of its approval: that desk records the
    // answer; [기록] and [정리] wait.
    bool onItsWay() const { return !WAITTO.isEmpty(); }
    // The terminal approved it and nothing was sent back: it holds the approval.
    bool approved() const { return STATE == QLatin1String("A"); }
    // The terminal's cancel of the approval was sent, its outcome not known.
    bool cancelSent() const { return STATE == QLatin1String("X"); }
    // The terminal's answer is kept (its approval number); else the clerk types it.
    bool answerKept() const { return approved() || cancelSent(); }
    bool cancel() const { return CARTYP == QLatin1String("22"); }
    // [정리] is a true way unless the terminal is known to have given the money
    // back (a cancel it made) while the receipt still holds the approval.
    bool settleAllowed() const { return !onItsWay() && !(cancel() && approved()); }
    bool recordAllowed() const { return !onItsWay(); }
    // "카드승인" or "카드취소", with what the terminal is known to have done.
    QString what() const;
    // What the program knows of it and what each button does, for the window's note.
    QString note() const;
};
std::vector<OpenCardRequest> OpenCardRequests();
// Why a request whose desk waits for the terminal until `WAITTO` (for the answer
// to the cancel of its approval: `cancelSent`) is neither recorded nor settled
// from the window.
qvs::Refused OnItsWayRefusal(const QString& WAITTO, bool cancelSent = false);
// Settles an open request in one transaction holding it: `record` writes the
// terminal's answer on the receipt (as RecordCardEvent) and closes it, the kept
// answer or, when none was kept, the approval number `CARDAP` the clerk read from
// the terminal's slip; otherwise it is closed as settled by the clerk with nothing
// written (the terminal holds no approval of it, or it was cancelled there). A
// request no longer open (said as recorded or as settled elsewhere), one still on
// its way (its desk waits for the terminal within its time-out), a record without
// an approval number, and [정리] of a cancel the terminal made are refused; a record on a closed day is refused
// naming the way (the closing cancelled first).
EventResult SettleCardRequest(const QString& REQNUM, bool record, const QString& CARDAP = {});
// Why an approval number typed from the terminal's slip is not one the terminal
// gives (letters or digits: 8 of an approval, 8 to 12 of a cancel), saying what is
// wrong with it; none when it may be recorded.
std::optional<qvs::Refused> ApprovalNumberRefusal(const QString& typed, bool cancel);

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
