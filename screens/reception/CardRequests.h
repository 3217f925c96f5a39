#pragma once
// The card terminal's requests: a card event asked of the terminal in the order
// that loses no answer, the requests still open and their settling from the
// open requests' window, and the refusals of a change while a request is open.
// Each request is written (RQVSCARDQ) and committed before the terminal is asked.
#include "screens/reception/PaymentRules.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pay {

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

}  // namespace pay
