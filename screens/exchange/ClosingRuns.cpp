// The runs of the closing's tabs and their rules. Each rule is one function that
// decides for itself whether it applies to the run and words its own refusal; a
// tab's run asks its list of rules in order (the first that refuses stops it),
// then stamps. A new rule is one function here and one line in its tab's list.
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "platform/core/Format.h"
#include "screens/exchange/ClosingParts.h"

#include "app/link/HospitalLink.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "records/claims/ClosedUnits.h"
#include "records/claims/RIMREQTMT.h"
#include "records/claims/RIMREQUET.h"
#include "records/exam/CashBook.h"
#include "records/exam/RIMMACAST.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"

#include <QHash>
#include <algorithm>
#include <variant>

namespace closing {

namespace {

using Rule = RuleRefused::Rule;

// Runs one transaction of the run (a row's writer, or the receipts tab's whole
// stamping) and gives what it did; a failure rolls it back, stops the run at
// `label` and gives none.
template <class Fn>
auto closingStep(RunResult& result, const QString& label, Fn&& fn) -> std::optional<decltype(fn())>
{
    try {
        return fn();
    } catch (const LinkError& e) {
        result.error = e.text;
    } catch (const std::exception& e) {
        const qvs::FailureText f = qvs::failureText(
            e, QStringLiteral("이 자료는 처리되지 않았습니다. 다시 해 보고, 되풀이되면 자세한 내용을 전산 "
                              "담당자에게 알려 주세요."));
        result.error = f.text;
        result.details = f.details;
    }
    result.stoppedAt = label;
    return std::nullopt;
}

// A row's writer under closingStep: a row whose stamps it changed is counted.
template <class Fn>
std::optional<RowWrite> closingRow(RunResult& result, const QString& label, Fn&& write)
{
    std::optional<RowWrite> w = closingStep(result, label, std::forward<Fn>(write));
    if (w && w->ours)
        ++result.changed;
    return w;
}

// What another workstation did to a listed row that a run found done.
QString closingElsewhere(bool close)
{
    return close ? QStringLiteral("다른 곳에서 마감되었습니다.") : QStringLiteral("다른 곳에서 마감이 취소되었습니다.");
}

const QString kClosedText = QStringLiteral(" 자료가 마감처리 되었습니다.");
const QString kReopenedText = QStringLiteral(" 자료가 마감이 취소처리 되었습니다.");

// The end of a row of the claims or deposits tab's run: a row closed, reopened,
// cancelled or changed by another workstation since the list was read is named
// and passed over; one this run stamped is sent and told. False stops the run.
bool closingRowDone(RunResult& result, const QString& label, const RowWrite& w, bool close, const Progress& progress)
{
    if (!w.ours) {
        result.elsewhere << label + QStringLiteral(": ") +
                                (w.changedSince.isEmpty() ? closingElsewhere(close) : w.changedSince);
        return true;
    }
    if (!closingFlush(result))
        return false;
    if (progress)
        progress(label + (close ? kClosedText : kReopenedText));
    return true;
}

// A line's identity in the list: its visit and its money event (ORDDAT, ORDNUM,
// kind) or its open receipt (RECDAT, RECNUM).
struct ClosingLine {
    bool payment = false;
    VisitKey visit;
    QString date, number, kind;
    friend bool operator==(const ClosingLine&, const ClosingLine&) = default;
};
size_t qHash(const ClosingLine& l, size_t seed = 0)
{
    return qHashMulti(seed, l.payment, l.visit, l.date, l.number, l.kind);
}

ClosingLine closingLine(const PaymentRow& r)
{
    if (r.payment())
        return {.payment = true, .visit = r.key, .date = r.orddat, .number = r.ordnum, .kind = r.kind};
    return {.payment = false, .visit = r.key, .date = r.recdat, .number = r.recnum, .kind = {}};
}

// Two readings of one line differ in its amount, what it owes or its closing stamp.
bool closingSameState(const PaymentRow& a, const PaymentRow& b)
{
    return a.money == b.money && a.owed == b.owed && a.magdat == b.magdat;
}

QString closingWho(const PaymentRow& r)
{
    const QString what =
        r.payment() ? r.kind + u' ' + fmt::Money(r.money) : QStringLiteral("미납 ") + fmt::Money(r.owed);
    return r.patnme + u'(' + r.key.PATNUM + QStringLiteral(") ") + what;
}

// What changed between the list the clerk saw and the list now, one line each.
QStringList closingChanges(const std::vector<PaymentRow>& seen, const std::vector<PaymentRow>& now)
{
    QHash<ClosingLine, const PaymentRow*> before, after;
    for (const PaymentRow& r : seen)
        before.insert(closingLine(r), &r);
    for (const PaymentRow& r : now)
        after.insert(closingLine(r), &r);
    QStringList out;
    for (const PaymentRow& r : seen) {
        const PaymentRow* n = after.value(closingLine(r));
        if (!n) {
            out << closingWho(r) + (r.payment() ? QStringLiteral(": 조회한 뒤에 목록에서 없어졌습니다.")
                                                : QStringLiteral(": 조회한 뒤에 수납되었거나 취소되었습니다."));
        } else if (!closingSameState(*n, r)) {
            if (!r.payment())
                out << closingWho(r) + QStringLiteral(" → ") + fmt::Money(n->owed) +
                           QStringLiteral(": 조회한 뒤에 미납금액이 바뀌었습니다.");
            else if (n->magdat.isEmpty())
                out << closingWho(r) + QStringLiteral(": 조회한 뒤에 마감이 취소되었습니다.");
            else
                out << closingWho(r) + QStringLiteral(": 조회한 뒤에 다른 곳에서 마감되었습니다.");
        }
    }
    for (const PaymentRow& r : now) {
        if (before.contains(closingLine(r)))
            continue;
        if (!r.payment())
            out << closingWho(r) + QStringLiteral(": 조회한 뒤에 미납이 되었습니다.");
        else if (r.money < 0)
            out << closingWho(r) + QStringLiteral(": 조회한 뒤에 수납이 취소되었습니다.");
        else
            out << closingWho(r) + QStringLiteral(": 조회한 뒤에 수납되었습니다.");
    }
    return out;
}

// ---- The rules of the receipts tab ----
// Each is read inside the run's transaction, after its turn with the money events.

// What the receipts tab's rules read of a run: the list as the tab showed it, and
// the lines it stamps with the days they are closed on, oldest first.
struct PaymentRun {
    const PaymentList& listed;
    bool close = true;
    QString date;
    QStringList days;
    int lines = 0;
    // The first day the run closes (a closing without lines: its date).
    QString first() const { return days.isEmpty() ? date : days.front(); }
};

// The day's money as listed: what changed since (paid, refunded, cancelled,
// closed elsewhere) is named, one line each.
std::optional<RuleRefused> changedSinceListed(const PaymentRun& run)
{
    const PaymentList& listed = run.listed;
    const QStringList changes =
        closingChanges(listed.rows, ListPayments(listed.from, listed.to, listed.form, listed.filter).rows);
    if (changes.isEmpty())
        return std::nullopt;
    return RuleRefused{
        .rule = Rule::ChangedSinceListed,
        .named = changes,
        .words =
            (run.close ? QStringLiteral("조회한 뒤에 다른 곳에서 수납 자료가 바뀌어 마감하지 않았습니다.")
                       : QStringLiteral("조회한 뒤에 다른 곳에서 수납 자료가 바뀌어 마감을 취소하지 않았습니다.")) +
            QStringLiteral("\r\n\r\n") + changes.join(QStringLiteral("\r\n")) +
            QStringLiteral("\r\n\r\n바뀐 자료를 다시 조회하였습니다. 확인한 뒤 다시 하십시오."),
    };
}

// A closing leaves the days' open card requests to be settled first: once it
// stamped their day or receipt they could only be recorded after its cancel.
std::optional<RuleRefused> openCardsOfDays(const PaymentRun& run)
{
    if (!run.close)
        return std::nullopt;
    return RefuseOpenCards(OpenCardRequests(run.listed));
}

// The cash book is a chain, each day carrying the balance before it: no day is
// closed while an earlier one still holds open money (of the form).
std::optional<RuleRefused> earlierDayOpen(const PaymentRun& run)
{
    if (!run.close || run.days.isEmpty())
        return std::nullopt;
    const QString first = run.first();
    RIMMAGAMT open;
    const int n = open.ListOpenPaymentDays(first, run.listed.form);
    QStringList days;
    for (int i = 0; i < n; ++i)
        days << open.ORDDAT[i].trimmed();
    if (days.isEmpty())
        return std::nullopt;
    QStringList named;
    for (const QString& d : days.mid(0, 5))
        named << fmt::Dashed(d);
    if (days.size() > 5)
        named << QStringLiteral("외 %1일").arg(days.size() - 5);
    return RuleRefused{
        .rule = Rule::EarlierDayOpen,
        .named = days,
        .words = QStringLiteral("%1 수납 자료가 마감되지 않아 %2 수납 자료를 마감하지 않았습니다.")
                     .arg(named.join(QStringLiteral(", ")), fmt::Dashed(first)) +
                 QStringLiteral("\r\n\r\n수납은 그 날짜로 마감됩니다. 조회일자를 %1부터 하여 다시 조회한 뒤 "
                                "마감하십시오.")
                     .arg(fmt::Dashed(days.front())),
    };
}

// A day is closed or reopened only while no later day's closing stands on it:
// the closing and its cancel ask the same (a closing without lines closes no day).
std::optional<RuleRefused> laterDayClosed(const PaymentRun& run)
{
    if (run.close && run.days.isEmpty())
        return std::nullopt;
    const QString first = run.first();
    const QString laterDay = LaterClosing(first);
    if (laterDay.isEmpty())
        return std::nullopt;
    const QString held = fmt::Dashed(first), later = fmt::Dashed(laterDay);
    return RuleRefused{
        .rule = Rule::LaterDayClosed,
        .named = {laterDay},
        .words = run.close ? QStringLiteral("%1 마감이 되어 있어 %2 수납 자료를 마감하지 않았습니다.\r\n\r\n"
                                            "%1 마감을 취소한 뒤 %2부터 날짜 차례로 다시 마감하십시오.")
                                 .arg(later, held)
                           : QStringLiteral("%1 이후 마감된 자료가 있습니다.\r\n\r\n%1 이후 마감된 자료를 취소 후 "
                                            "다시 작업하세요!!! (%2 마감)")
                                 .arg(held, later),
    };
}

// The day's cash row goes with the last of its closed money: a cancel whose list
// does not show all of the day's closed payments (another form, another range)
// keeps the day closed.
std::optional<RuleRefused> cancelMissingClosed(const PaymentRun& run)
{
    if (run.close)
        return std::nullopt;
    int closedThatDay = 0;
    for (const PaymentRow& r : ListPayments(run.date, run.date, QString(), QStringLiteral("Y")).rows)
        if (r.payment() && r.magdat == run.date)
            ++closedThatDay;
    if (closedThatDay == run.lines)
        return std::nullopt;
    const int unlisted = closedThatDay - run.lines;
    return RuleRefused{
        .rule = Rule::CancelMissingClosed,
        .count = unlisted,
        .words = QStringLiteral("%1 마감된 수납 자료 가운데 %2건이 조회되지 않아 마감을 취소하지 않았습니다.\r\n\r\n"
                                "조회일자를 %1(으)로, \"마감\" 또는 \"전체\"를 골라 다시 조회한 뒤 취소하십시오.")
                     .arg(fmt::Dashed(run.date))
                     .arg(unlisted),
    };
}

// The receipts tab's rules, in the order they are asked.
constexpr std::optional<RuleRefused> (*kPaymentRules[])(const PaymentRun&) = {
    changedSinceListed, openCardsOfDays, earlierDayOpen, laterDayClosed, cancelMissingClosed,
};

// ---- The rules of the claims tab ----

// What the claims tab's rules read of a run: the rows as listed.
struct ClaimRun {
    const std::vector<ClaimRow>& rows;
    bool close = true;
    QString date;
};

// A closing leaves the open card requests on the visits of its claims to be settled first.
std::optional<RuleRefused> openCardsOfClaims(const ClaimRun& run)
{
    if (!run.close)
        return std::nullopt;
    return RefuseOpenCards(OpenCardRequestsOfClaims(run.rows));
}

// The deposits tab lists the deposits of closed claims only: a cancel waits for
// their closings to be cancelled first.
std::optional<RuleRefused> depositsClosed(const ClaimRun& run)
{
    if (run.close)
        return std::nullopt;
    QStringList closed;
    for (const ClaimRow& r : run.rows)
        if (!r.taxdat.isEmpty() && r.closed)
            for (const QString& d : claims::HoldClosedDeposits(IsInvoiceGroup(r.group), r.reqknd, r.taxdat, r.taxnum))
                closed << (r.label.isEmpty() ? closingClaimLabel(run.date, r.taxdat, r.taxnum) : r.label) +
                              QStringLiteral(": ") + d;
    if (closed.isEmpty())
        return std::nullopt;
    return RuleRefused{
        .rule = Rule::DepositsClosed,
        .named = closed,
        .words = QStringLiteral("입금일자별 마감에서 마감된 입금이 있어 청구 마감을 취소하지 않았습니다.\r\n\r\n") +
                 closed.join(QStringLiteral("\r\n")) +
                 QStringLiteral("\r\n\r\n일일마감의 \"기간별매출대장 입금일자별 마감\" 탭에서 그 입금의 마감을 "
                                "취소를 하신 후 취소하실 수 있습니다. 취소된 자료는 없습니다."),
    };
}

// The claims tab's rules, in the order they are asked.
constexpr std::optional<RuleRefused> (*kClaimRules[])(const ClaimRun&) = {openCardsOfClaims, depositsClosed};

// The first of a tab's rules that refuses the run; none when none does.
template <class Rules, class Run>
std::optional<RuleRefused> firstRefusal(const Rules& rules, const Run& run)
{
    for (const auto rule : rules)
        if (std::optional<RuleRefused> r = rule(run))
            return r;
    return std::nullopt;
}

// ---- The rule of the deposits tab ----

}  // namespace

std::optional<RuleRefused> claimNotClosed(const DepositRow& r, const QString& date)
{
    const bool invoice = IsInvoiceGroup(r.group);
    RIMREQTMT ofInvoice;
    RIMREQUET ofUnit;
    const bool closed =
        invoice ? ofInvoice.HoldByKey(r.taxdat, r.taxnum) > 0 && !ofInvoice.MAGDAT.text().trimmed().isEmpty()
                : ofUnit.HoldByKey(r.reqknd, r.taxdat, r.taxnum) > 0 && !ofUnit.MAGDAT.text().trimmed().isEmpty();
    if (closed)
        return std::nullopt;
    const QString deposit = r.label.isEmpty() ? closingClaimLabel(date, r.taxdat, r.taxnum) + u'-' + r.recnum : r.label;
    const QString claim =
        (invoice ? QStringLiteral("전표 ") : QStringLiteral("청구단위 ")) + r.taxdat + u'-' + r.taxnum;
    // A row's words are its sentence; the run's refusal joins its rows' (openClaimDeposits).
    return RuleRefused{
        .rule = r.claimClosed ? Rule::ClaimReopened : Rule::ClaimNotClosed,
        .named = {deposit + QStringLiteral(": ") + claim},
        .words = (r.claimClosed ? QStringLiteral("조회한 뒤에 다른 곳에서 %1의 청구 마감이 취소되어 그 입금을 마감하지 "
                                                 "않았습니다.")
                                : QStringLiteral("%1의 청구가 아직 마감되지 않아 그 입금을 마감하지 않았습니다."))
                     .arg(claim) +
                 QStringLiteral("\r\n\r\n") + deposit,
    };
}

namespace {

// The refusal of the deposits a closing left open, of its rows' refusals: one
// deposit its own sentence, several each named with its claim; what to do last.
std::optional<RuleRefused> openClaimDeposits(const std::vector<RuleRefused>& rows)
{
    if (rows.empty())
        return std::nullopt;
    const QString paragraph = QStringLiteral("\r\n\r\n");
    std::vector<const RuleRefused*> reopened, notClosed;
    for (const RuleRefused& d : rows)
        (d.rule == Rule::ClaimReopened ? reopened : notClosed).push_back(&d);
    auto told = [&](const std::vector<const RuleRefused*>& of, const QString& many) {
        if (of.size() == 1)
            return of.front()->words;
        QStringList lines;
        for (const RuleRefused* d : of)
            lines << d->named;
        return many + paragraph + lines.join(QStringLiteral("\r\n"));
    };
    QStringList parts;
    if (!reopened.empty())
        parts << told(reopened,
                      QStringLiteral("조회한 뒤에 다른 곳에서 청구 마감이 취소되어 다음 입금을 마감하지 않았습니다."));
    if (!notClosed.empty())
        parts << told(notClosed, QStringLiteral("청구가 아직 마감되지 않아 다음 입금을 마감하지 않았습니다."));
    parts << (notClosed.empty() ? QStringLiteral("\"사업장 및 공단청구 마감\" 탭에서 청구를 다시 마감한 뒤 "
                                                 "입금을 다시 조회하여 마감하십시오.")
                                : QStringLiteral("\"사업장 및 공단청구 마감\" 탭에서 청구를 마감한 뒤 "
                                                 "입금을 다시 조회하여 마감하십시오."));
    QStringList named;
    for (const RuleRefused& d : rows)
        named << d.named;
    return RuleRefused{
        .rule = notClosed.empty() ? Rule::ClaimReopened : Rule::ClaimNotClosed,
        .named = named,
        .words = parts.join(paragraph),
    };
}

// The lines a receipts tab's run stamps: a closing the open payments, a cancel
// those closed on its date.
std::vector<const PaymentRow*> stampedLines(const PaymentList& listed, bool close, const QString& date)
{
    std::vector<const PaymentRow*> lines;
    for (const PaymentRow& r : listed.rows)
        if (r.payment() && !r.rcpdat.isEmpty() && !r.key.PATNUM.isEmpty() &&
            (close ? !r.closed : r.closed && r.magdat == date))
            lines.push_back(&r);
    return lines;
}

// What a receipts tab's run wrote: nothing, only the day's cash row (a cancel of
// a day without lines), or the lines.
enum class Stamped { Nothing, DayReopened, Lines };

// The stamping of the checked run: exactly the listed lines (closing: each under
// its own payment day, oldest first, with the day's cash row; cancel: those closed
// on date, the day's cash row deleted), with their receipts and visits, and each
// line's posting under its day. done: the lines' labels.
Stamped stampPayments(const PaymentList& listed, const std::vector<const PaymentRow*>& lines, const QStringList& days,
                      const QHash<QString, qint64>& cashOf, bool close, const QString& date, const QString& user,
                      QStringList& done)
{
    const QString state = close ? QStringLiteral("I") : QStringLiteral("D");
    if (!close) {
        RIMMACAST row;
        const bool cashRow = row.SelectByKey(date, QStringLiteral("A")) > 0;
        if (cashRow)
            row.Delete(date, QStringLiteral("A"));
        if (lines.empty())
            return cashRow ? Stamped::DayReopened : Stamped::Nothing;
    }
    if (lines.empty())
        return Stamped::Nothing;
    // Receipts and visits follow the charge rows: a closing stamps them after
    // the rows, a cancel reopens them while the rows still carry the date.
    RIMRECEMT receipts;
    RIMRESVMT visits;
    int stamped = 0;
    if (!close) {
        receipts.UpdateClosingOfPayments(listed.from, listed.to, listed.form, date, QString(), QString(), state);
        visits.UpdateClosingOfPayments(listed.from, listed.to, listed.form, date, QString(), QString(), state);
        stamped =
            RIMMAGAMT().UpdateClosingOfPayments(listed.from, listed.to, listed.form, date, QString(), QString(), state);
    } else {
        // Oldest day first: a receipt paid on two days is closed with the first,
        // and each day's cash row carries the one before it.
        for (const QString& day : days) {
            stamped += RIMMAGAMT().UpdateClosingOfPayments(day, day, listed.form, QString(), day, user, state);
            receipts.UpdateClosingOfPayments(listed.from, listed.to, listed.form, day, day, user, state);
            visits.UpdateClosingOfPayments(listed.from, listed.to, listed.form, day, day, user, state);
            AddClosedCash(day, cashOf.value(day), user);
        }
    }
    if (stamped != int(lines.size()))
        throw db::DbError(QStringLiteral("the closing of %1 changed %2 charge rows where its list holds %3")
                              .arg(days.join(u','))
                              .arg(stamped)
                              .arg(lines.size()));
    for (const PaymentRow* r : lines) {
        const QString day = close ? r->orddat : date;
        const QString label = closingPaymentLabel(*r, day);
        if (his::Active())
            closingEnqueue("P", close, day, label, closingPaymentValues(*r, true));
        done << label;
    }
    return Stamped::Lines;
}

}  // namespace

std::optional<RuleRefused> RefuseOpenCards(const QStringList& open)
{
    if (open.isEmpty())
        return std::nullopt;
    // A request on its way is its desk's to record: the window takes it only once
    // that desk no longer waits.
    const int settleable =
        int(std::count_if(open.begin(), open.end(), [](const QString& n) { return !n.contains(kCardWaiting); }));
    QString then;
    if (settleable < open.size())
        then = QStringLiteral(
            "단말기의 응답을 기다리는 중인 요청은 응답이 오면 보낸 곳에서 수납 자료에 기록됩니다. 기록된 "
            "뒤 마감하십시오. 그 시간이 지나도 기록되지 않으면 수납관리의 [미결카드]에서 단말기의 결과를 "
            "확인하여 정리한 뒤 마감하십시오.");
    if (settleable > 0)
        then += (then.isEmpty() ? QString() : QStringLiteral("\r\n그 밖의 요청은 ")) +
                QStringLiteral("수납관리의 [미결카드]에서 단말기의 결과를 확인하여 정리한 뒤 마감하십시오.");
    return RuleRefused{
        .rule = Rule::OpenCardRequest,
        .named = open,
        .count = settleable,
        .words = QStringLiteral(
                     "카드 단말기에 요청한 뒤 결과가 기록되지 않은 카드요청이 있어 마감하지 않았습니다.\r\n\r\n") +
                 open.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n") + then,
    };
}

QStringList RefusedBy(const std::optional<RuleRefused>& refused, RuleRefused::Rule rule)
{
    return refused && refused->rule == rule ? refused->named : QStringList();
}

QString RunResult::Message() const
{
    // The deposits' rules refuse the rows they name; the run went on with the others.
    const bool ofRows = refusal && (refusal->rule == Rule::ClaimReopened || refusal->rule == Rule::ClaimNotClosed);
    if (refusal && !ofRows)
        return refusal->words;
    QString m;
    if (!stoppedAt.isEmpty()) {
        // The rows handled before the one that stopped the run keep what was done.
        const QString did = closing ? QStringLiteral("마감처리") : QStringLiteral("마감 취소");
        m = stoppedAt + QStringLiteral(" 자료에서 작업이 중단되었습니다.") + QStringLiteral("\r\n\r\n") + error +
            QStringLiteral("\r\n\r\n") + kit::StoppedPartWay(changed, did, QStringLiteral("바뀐 자료는 없습니다."));
    }
    if (ofRows) {
        if (!m.isEmpty())
            m += QStringLiteral("\r\n\r\n");
        m += refusal->words;
    }
    if (!elsewhere.isEmpty()) {
        if (!m.isEmpty())
            m += QStringLiteral("\r\n\r\n");
        m += (closing ? QStringLiteral("조회한 뒤에 다른 곳에서 바뀐 자료는 마감하지 않고 그대로 두었습니다.")
                      : QStringLiteral("조회한 뒤에 다른 곳에서 바뀐 자료는 마감을 취소하지 않고 그대로 두었습니다.")) +
             QStringLiteral("\r\n\r\n") + elsewhere.join(QStringLiteral("\r\n")) +
             QStringLiteral("\r\n\r\n바뀐 자료를 다시 조회하였습니다. 확인한 뒤 필요하면 다시 하십시오.");
    }
    if (!unsent.isEmpty()) {
        if (!m.isEmpty())
            m += QStringLiteral("\r\n\r\n");
        m += QStringLiteral(
                 "병원 회계로 전송되지 않은 마감 자료가 있어 작업이 중단되었습니다. 다음 마감 때 다시 "
                 "전송합니다.\r\n\r\n") +
             unsent.join(QStringLiteral("\r\n"));
    }
    return m;
}

RunResult ClosePayments(const PaymentList& listed, bool close, const QString& date, const QString& user,
                        const Progress& progress)
{
    RunResult result;
    result.closing = close;
    if (!closingFlush(result))
        return result;
    const std::vector<const PaymentRow*> lines = stampedLines(listed, close, date);
    // A payment line's day is its charge row's: the day its money moved, closed under that day.
    QStringList days;
    QHash<QString, qint64> cashOf;
    for (const PaymentRow* r : lines) {
        const QString day = close ? r->orddat : date;
        if (!days.contains(day))
            days << day;
        if (r->kind == u"현금")
            cashOf[day] += r->money;
    }
    days.sort();
    QStringList done;
    const PaymentRun run{.listed = listed, .close = close, .date = date, .days = days, .lines = int(lines.size())};
    // The checks, then the stamping, in one transaction: refused by a rule, or what it stamped.
    const std::optional<std::variant<RuleRefused, Stamped>> ran = closingStep(result, fmt::Dashed(date), [&] {
        db::TransactionScope tx;
        // In turn with every money event (they take this lock first), so that what the
        // checks read stays as it is to the commit.
        RIMMAGAMT::TakeTurn();
        if (std::optional<RuleRefused> refused = firstRefusal(kPaymentRules, run))
            return std::variant<RuleRefused, Stamped>(std::move(*refused));
        const Stamped wrote = stampPayments(listed, lines, days, cashOf, close, date, user, done);
        if (wrote != Stamped::Nothing)
            tx.commit();
        return std::variant<RuleRefused, Stamped>(wrote);
    });
    if (ran && std::holds_alternative<RuleRefused>(*ran))
        result.refusal = std::get<RuleRefused>(*ran);
    const Stamped stamped = ran && std::holds_alternative<Stamped>(*ran) ? std::get<Stamped>(*ran) : Stamped::Nothing;
    const bool committed = stamped == Stamped::Lines;
    result.changed = committed ? int(lines.size()) : stamped == Stamped::DayReopened ? 1 : 0;
    if (stamped != Stamped::Nothing)
        result.days = committed ? days : QStringList{date};
    if (committed) {
        if (progress)
            for (const QString& label : done)
                progress(label + u' ' + (close ? kClosedText : kReopenedText));
        closingFlush(result);
    }
    return result;
}

RunResult CloseClaims(const std::vector<ClaimRow>& rows, bool close, const QString& date, const QString& user,
                      const Progress& progress)
{
    RunResult result;
    result.closing = close;
    {
        // Read in a transaction of its own, which holds the deposits a cancel asks of.
        db::TransactionScope readOnly;
        result.refusal = firstRefusal(kClaimRules, ClaimRun{.rows = rows, .close = close, .date = date});
    }
    if (result.refusal)
        return result;
    if (!closingFlush(result))
        return result;
    for (const ClaimRow& r : rows) {
        if (r.taxdat.isEmpty() || r.closed != !close)
            continue;
        const QString label = r.label.isEmpty() ? closingClaimLabel(date, r.taxdat, r.taxnum) : r.label;
        const std::optional<RowWrite> w =
            closingRow(result, label, [&] { return WriteClaim(r, close, date, user, true); });
        if (!w)
            break;
        if (w->refused) {
            // A card request of its visits was opened since the check above.
            result.refusal = w->refused;
            break;
        }
        if (!closingRowDone(result, label, *w, close, progress))
            break;
    }
    return result;
}

RunResult CloseDeposits(const std::vector<DepositRow>& rows, bool close, const QString& date, const QString& user,
                        const Progress& progress)
{
    RunResult result;
    result.closing = close;
    if (!closingFlush(result))
        return result;
    // Deposits whose claim is not closed are left open, each on its own: the others close.
    std::vector<RuleRefused> left;
    for (const DepositRow& r : rows) {
        if (r.taxdat.isEmpty() || r.closed != !close)
            continue;
        const QString label =
            r.label.isEmpty() ? closingClaimLabel(date, r.taxdat, r.taxnum) + u'-' + r.recnum : r.label;
        const std::optional<RowWrite> w = closingRow(result, label, [&] { return WriteDeposit(r, close, date, user); });
        if (!w)
            break;
        if (w->refused) {
            left.push_back(*w->refused);
            continue;
        }
        if (!closingRowDone(result, label, *w, close, progress))
            break;
    }
    result.refusal = openClaimDeposits(left);
    return result;
}

RunResult ConvertGroups(const std::vector<CompanyGroup>& groups, const QString& user, const Progress& progress)
{
    RunResult result;
    if (!closingFlush(result))
        return result;
    for (const CompanyGroup& g : groups) {
        if (g.custcd.trimmed().isEmpty() || !g.magdat.trimmed().isEmpty())
            continue;
        const QString label = fmt::Dashed(g.orddat) + u' ' + g.custcd + u' ' + g.custnm;
        if (!closingRow(result, label, [&] { return ConvertGroup(g, user); }) || !closingFlush(result))
            break;
        if (progress)
            progress(label + u' ' + kClosedText);
    }
    return result;
}

RunResult ConvertPayments(const std::vector<PaymentRow>& rows, const QString& user, const Progress& progress)
{
    RunResult result;
    // Told before the run, and checked again in each row's transaction.
    PaymentList open;
    for (const PaymentRow& r : rows) {
        if (r.rcpdat.isEmpty() || r.key.PATNUM.isEmpty() || r.closed)
            continue;
        if (open.rows.empty() || r.orddat < open.from)
            open.from = r.orddat;
        if (open.rows.empty() || r.orddat > open.to)
            open.to = r.orddat;
        open.rows.push_back(r);
    }
    if (!open.rows.empty()) {
        result.refusal = RefuseOpenCards(OpenCardRequests(open));
        if (result.refusal)
            return result;
    }
    if (!closingFlush(result))
        return result;
    QSet<VisitDay> days;
    for (const PaymentRow& r : rows) {
        if (r.rcpdat.isEmpty() || r.key.PATNUM.isEmpty() || r.closed)
            continue;
        const QString label = closingPaymentLabel(r, r.rcpdat);
        const std::optional<RowWrite> w =
            closingRow(result, label, [&] { return WritePayment(r, true, r.rcpdat, user, days, true); });
        if (!w)
            break;
        if (w->refused) {
            result.refusal = w->refused;
            break;
        }
        if (!closingFlush(result))
            break;
        if (progress)
            progress(label + u' ' + kClosedText);
    }
    return result;
}

}  // namespace closing
