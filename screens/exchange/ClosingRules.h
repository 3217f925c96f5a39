#pragma once
// The daily closing without a window: the accounting records handed to the
// hospital's accounting queue and their outbox (ClosingPostings.cpp), the working
// days and the row writers of the closing, its cancel and the range conversion
// (ClosingRules.cpp), and the runs of the tabs with their rules (ClosingRuns.cpp);
// the cash book is records/exam/CashBook.h. Each row
// (its stamps and, while the hospital link is on, its posting in the outbox) is
// one transaction: a database error undoes that row and stops the run. The
// postings are sent after the commit; one the link refuses stays in the outbox.
#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>
#include "records/visit/VisitKey.h"

class RIMMAGAMT;

namespace closing {

// ---- Accounting records and keys ----

// "123-45-67890" from ten digits; empty stays empty.
QString BusinessKey(const QString& saupno);
// "123456-1234567" from thirteen digits; empty stays empty.
QString ResidentKey(const QString& resno);
// key|name and seven "|".
QString RegistrationRecord(const QString& key, const QString& name);
// key|date|account|class|H|sequence|amount and seven "|"; "-" before a reversed amount.
QString ItemRecord(const QString& key, const QString& date, const QString& account, const QString& cls,
                   const QString& sequence, const QString& amount, bool reversed);
// key|date|account|class|H|sequence|receipt date|receipt number|amount|0 and seven "|".
QString ActionRecord(const QString& key, const QString& date, const QString& account, const QString& cls,
                     const QString& sequence, const QString& recdat, const QString& recnum, const QString& amount,
                     bool reversed);
// The next item sequence after the last one ($ZP): "1" when there is none.
QString NextSequence(const QString& last);

// ---- Working days ----

// The day after, or the Monday after a Friday.
QDate NextWorkingDay(const QDate& day);
// The day before, or the Friday before a Monday.
QDate PreviousWorkingDay(const QDate& day);
// The cash book's chain of days (Balance, CarriedForward, LaterClosing):
// records/exam/CashBook.h.

// ---- The commands of the accounting queue ----
inline const char* kCustomerNode = "S VALUE=$G(^OSBTUEUE(P0))";
inline const char* kRegister = "S VALUE=$$QUE11ENT^vASBTONG000(P0)";
inline const char* kLastItem = "S VALUE=$ZP(^OSBTUEUE(P0,P1,P2,P3,P4,P5))";
inline const char* kItemNode = "S VALUE=$G(^OSBTUEUE(P0,P1,P2,P3,P4,P5))";
inline const char* kPostItem = "S VALUE=$$QUE12ENT^vASBTONG000(P0)";
inline const char* kActionNode = "S VALUE=$G(^OSBTUEUE(P0,P1,P2,P3,P4,P5,P6,P7,P8))";
inline const char* kPostAction = "S VALUE=$$QUE13ENT^vASBTONG000(P0)";

// An M error of a posting: the row's transaction is rolled back.
class LinkError : public std::runtime_error {
public:
    explicit LinkError(const QString& message) : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
};

// ---- Rows of the tabs ----

// A payment or unpaid receipt of the receipts tab. A payment line is one charge
// row's cash or card amount (ordnum its number, money signed, kind "현금" or
// "카드", magdat its closing stamp); an unpaid line (ordnum "0", kind "미납")
// what its receipt owes. amount: the amount without sign (empty when unpaid);
// closed: it carries its closing stamp magdat.
struct PaymentRow {
    VisitKey key;
    QString rcpdat, patnme, custnm, amount, saupno;
    QString orddat, recdat, recnum, resno;
    bool closed = false;
    QString ordnum, kind, magdat;
    QString visdat;  // the visit's examination day (orddat: the day of the money)
    qint64 money = 0, owed = 0;
    QString custcd, pkgcod, pkgnme;
    bool payment() const { return !ordnum.isEmpty() && ordnum != QLatin1String("0"); }
};
// A tax invoice (groups "2", "7", "8") or claim unit of the claims tab; label:
// the row as the tab shows it (its number, date, name and group), for the
// status line and the run's refusals.
struct ClaimRow {
    QString saupno, reqknd, taxdat, taxnum, reqnum, amount, group;
    bool closed = false;
    QString label;
};
// A receipt against a tax invoice or claim unit (receipts-by-date tab).
// claimClosed: its invoice or unit was closed when listed (the list offers the
// deposits of open claims only for units claimed before the split date).
struct DepositRow {
    QString saupno, reqknd, group, taxdat, taxnum, recnum, amount, recdat;
    bool closed = false;
    QString label;
    bool claimClosed = true;
};
// A group of the overview tab: one workplace, visit date, form and kind.
struct CompanyGroup {
    QString custcd, custnm, saupno, orddat, exmtyp, exmknd, magdat;
    QString patcnt, pkgamt, cstamt, insamt, cadamt, padamt;
};

bool IsInvoiceGroup(const QString& group);  // "2", "7", "8"

// What the receipts tab listed: the choices of its list and its lines, in the
// list's order; a charge row carrying both a cash and a card amount (written so
// before each row carried one form) is two lines, each posted with its own amount.
// An unpaid line owes what the payment screens ask for its receipt.
struct PaymentList {
    QString from, to, form, filter;
    std::vector<PaymentRow> rows;
};
// The closing dates the listed payment lines carry, oldest first: the closings a
// cancel of the list would reopen (each line is closed with the day it was closed).
QStringList ClosedOn(const PaymentList& listed);
// The lines of a read list of RIMMAGAMT.ListReceiptsForClosing (n rows).
std::vector<PaymentRow> PaymentLines(const RIMMAGAMT& list, int n);
// Reads the tab's list (RIMMAGAMT.ListReceiptsForClosing) into its lines.
PaymentList ListPayments(const QString& from, const QString& to, const QString& form, const QString& filter);

// ---- Rules ----
// A rule that refuses a run or a row: nothing is written (a run row by row writes
// nothing from the refused row on), and `words` tell the clerk why and what to do.
// Each rule is one function of ClosingRuns.cpp that decides for itself whether it
// applies and words its own refusal; a run asks its tab's list of them in order.
// The deposits' rules (ClaimReopened, ClaimNotClosed) refuse only the rows they
// name: the run closes the others.
struct RuleRefused {
    enum class Rule {
        ChangedSinceListed,   // the day's money changed since the list was read: named what, one line each
        OpenCardRequest,      // card requests of the days or claims are open: named each
        EarlierDayOpen,       // a closing while earlier days hold open money: named those days, oldest first
        LaterDayClosed,       // a closing or a cancel while a later day's closing stands: named that day
        CancelMissingClosed,  // a cancel whose list shows fewer of the day's closed payments than it
                              // holds: count how many it does not show
        DepositsClosed,       // a claims cancel while deposits closed on them stand: named each with its claim
        ClaimReopened,        // deposits whose claim was reopened since the list: named each with its claim
        ClaimNotClosed,       // deposits of a claim not closed (some not closed when listed): named each
    };
    Rule rule;
    QStringList named;
    int count = 0;
    QString words;
};
// What a refusal names when `rule` refused; empty otherwise.
QStringList RefusedBy(const std::optional<RuleRefused>& refused, RuleRefused::Rule rule);
// The refusal of a closing while card requests are open (each named as the
// window of the open requests names it, one on its way with kCardWaiting and
// until when); none when there are none. Its count: those the window can settle
// now (not on their way).
std::optional<RuleRefused> RefuseOpenCards(const QStringList& open);
// How the name of a request on its way says that its desk waits for the terminal.
extern const QString kCardWaiting;

// ---- Row writers (one transaction each) ----
// close: stamps date and user on the open rows; otherwise clears them on the
// closed rows. A db error leaves the row as it was. Each says what it did in a
// RowWrite: its stamps changed in this run (only then is its posting recorded,
// while his::Active()), or it wrote nothing because the row was changed or
// cancelled since the list, or because a rule refused it.
struct RowWrite {
    bool ours = false;                   // its stamps changed in this run
    QString changedSince;                // what changed since the list, told with the row
    std::optional<RuleRefused> refused;  // the rule that refused the row
    explicit operator bool() const { return ours; }
};

// The visit, its receipt and its charge rows of ORDDAT. days: the visit days
// whose charge rows this run has stamped already (a second payment of the same
// day counts as changed by this run). With checkCards, a closing of a row whose day
// or receipt has an open card request is refused (OpenCardRequest); it takes its
// turn with the card events first.
RowWrite WritePayment(const PaymentRow& row, bool close, const QString& date, const QString& user, QSet<VisitDay>& days,
                      bool checkCards = false);
// The invoice or unit and, for groups "1"/"2", the visits of its claim number.
// With checkCards, a closing of a claim whose visits have an open card request
// is refused (OpenCardRequest); it takes its turn with the card events first.
// A closing holds a listed invoice or unit first (a unit of group "1" after the
// visits of its claim, which it stamps): one cancelled or re-priced since the
// list writes nothing, and `changedSince` says what changed; a cancel likewise
// names a deposit closed on it since. A row closed (or reopened) elsewhere
// changes nothing and is not ours.
RowWrite WriteClaim(const ClaimRow& row, bool close, const QString& date, const QString& user, bool checkCards = false);
// The receipt. A closing holds it first: one cancelled or changed since the list
// writes nothing, and `changedSince` says what changed. It then holds its invoice
// or unit: one not closed (never closed, or its closing cancelled since by the
// claims tab's cancel, which holds the receipts first) writes nothing, refused by
// ClaimReopened or ClaimNotClosed naming the deposit with its claim.
RowWrite WriteDeposit(const DepositRow& row, bool close, const QString& date, const QString& user);
// Closes a group on its own visit date: visits, charge rows, the IMMASUMT sums
// and the item posting.
RowWrite ConvertGroup(const CompanyGroup& group, const QString& user);

// ---- Open card requests ----
// Named as the window of the open requests shows them. A closing leaves them to be
// settled first: once it stamped their visit or day they could only be recorded
// after its cancel.

// Those the receipts tab's closing of the list waits for: whose money lands on a
// day listed, and those on a receipt with a listed line, whatever day they are
// dated (a cancel of a closed day's money sent after its closing was cancelled).
QStringList OpenCardRequests(const PaymentList& listed);
// Those on the visits the claims tab's closing of the open rows stamps (the
// visits of the insurer's and the workplace's claims listed).
QStringList OpenCardRequestsOfClaims(const std::vector<ClaimRow>& rows);

// ---- Runs ----
struct RunResult {
    int changed = 0;       // rows whose stamps changed
    QString stoppedAt;     // the row that stopped the run; empty when it ran to its end
    QString error;         // what stopped it
    QString details;       // the system's text of what stopped it, for the box's details
    QStringList unsent;    // a posting the link refused: its row and the link's message
    std::optional<RuleRefused> refusal;  // the rule that refused the run
    // Rows listed open (on a cancel: closed) that another workstation closed,
    // reopened or changed since the list was read: left as they are, each named as
    // listed with what happened to it.
    QStringList elsewhere;
    // The days whose payments this run closed or reopened, oldest first.
    QStringList days;
    bool closing = true;   // a closing (the words of a refusal), or its cancel
    // What the refusal names when the run was refused by rule; empty otherwise.
    QStringList refusedBy(RuleRefused::Rule rule) const { return RefusedBy(refusal, rule); }
    // The message for the user: the refusal's words, or what stopped the run and
    // what was left; empty when the run ended normally.
    QString Message() const;
};

// ---- Postings ----
// A row writer records its posting in the outbox (QVSPOSTQ) in its own
// transaction; every run sends what is unsent before its first row and after
// each row's commit, oldest first, and stops at a posting the link refuses
// (it stays unsent, named in RunResult::unsent, and goes first next time).
// A send stopped between two calls of the link resumes from what the row keeps
// (the item sequence it drew, the action node's value before a reversing
// action), so each item and action reaches the queue once.
struct SendResult {
    int sent = 0;
    QString refusedLabel, refusedError;  // the posting the link refused
};
SendResult SendPostings();
using Progress = std::function<void(const QString& statusText)>;

// The receipts tab's closing (close) or its cancel, in one transaction that takes
// its turn with the money events (the charge rows' lock) from its first statement
// to its commit. The checks first, each a rule of its own on what is read now
// (RunResult::refusal, nothing written): the list read again differs from what the
// tab listed (paid, refunded, cancelled, closed elsewhere: ChangedSinceListed); a
// closing while a card request of the days is open (OpenCardRequest), while a day
// before the first one it closes holds open money (EarlierDayOpen); a closing or
// its cancel while a day after that one is closed (LaterDayClosed); a cancel whose
// list does not show all of the day's closed payments (CancelMissingClosed). Then
// the stamping: exactly
// the listed lines are stamped (closing: the open payments, each under its own
// payment day, oldest day first; cancel: those closed on `date`), with their
// receipts (paid ones) and visits, each stamped line's posting recorded under
// its day, and each day's cash row (IMMACAST "A", which marks the day closed)
// written, carrying the last stored balance before it, or on cancel deleted.
// RunResult::changed counts the lines stamped or reopened, RunResult::days the
// days they were closed on. A closing's `date` names the run when it has no line.
RunResult ClosePayments(const PaymentList& listed, bool close, const QString& date, const QString& user,
                        const Progress& progress = {});
// The claims tab's closing or its cancel, row by row. A closing is refused, nothing
// written, while a card request on the visits of its claims is open
// (OpenCardRequest); a cancel while the deposits tab has closed a deposit on a
// listed claim (DepositsClosed), and a row on which one was closed since is left as
// it is.
RunResult CloseClaims(const std::vector<ClaimRow>& rows, bool close, const QString& date, const QString& user,
                      const Progress& progress = {});
// The deposits tab's closing or its cancel, row by row: a receipt cancelled or
// changed since the list is left as it is and named in RunResult::elsewhere; a
// closing leaves a deposit whose invoice or unit is not closed (reopened since,
// or a unit claimed before the split date not closed yet) as it is, closes the
// other rows and names it in the refusal (ClaimReopened, ClaimNotClosed).
RunResult CloseDeposits(const std::vector<DepositRow>& rows, bool close, const QString& date, const QString& user,
                        const Progress& progress = {});
// The overview tab's conversion: every group with a workplace and no closing date.
RunResult ConvertGroups(const std::vector<CompanyGroup>& groups, const QString& user, const Progress& progress = {});
// The receipts tab's conversion: every open payment with a payment date, closed on
// it row by row; stopped, the row not written, at one with an open card request
// (RuleRefused::Rule::OpenCardRequest). It closes each row under its own payment day,
// as that day's closing would have, and writes no cash row: it is the
// administrator's repair of the stamps of a range, and the cash book (whose rows
// carry each day's balance to the next and mark a day closed for the receipts
// tab's rules) stays as the daily closings and the cash panel wrote it. So it asks
// neither the earlier-day nor the later-day rule.
RunResult ConvertPayments(const std::vector<PaymentRow>& rows, const QString& user, const Progress& progress = {});

}  // namespace closing
