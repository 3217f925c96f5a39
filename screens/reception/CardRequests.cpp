#include "screens/reception/CardRequests.h"

#include "app/card/CardTerminal.h"
#include "app/shell/Messages.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "platform/db/Transaction.h"
#include "platform/text/Cp949.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RQVSCARDQ.h"
#include "screens/reception/PaymentSteps.h"

#include <QRegularExpression>
#include <map>
#include <mutex>

namespace pay {

namespace {

QString payNowStamp()
{
    return qvs::now().toString(QStringLiteral("yyyyMMdd HHmmss"));
}

// The terminal's answer to the request is kept in this program's memory (it could
// not be written on the request): its desk no longer waits for it.
bool payAnswerKept(const QString& REQNUM);

}  // namespace

// Why a change of the visit's receipts is refused while a card request on them is
// open (`ofReceipt`: only those of that receipt, or of the one an approval would
// create when it has no number): the terminal may have taken or given back money
// the receipts do not show yet. One on its way is its desk's to record: said with
// until when it waits. None when none is open.
std::optional<qvs::Refused> payOpenCardWords(const ReceiptKey& k, bool ofReceipt)
{
    RQVSCARDQ q;
    const int n = q.ListOpenForVisit(VisitKey::of(k));
    bool open = false;
    QString waitto;
    for (int i = 0; i < n; ++i) {
        const QString recnum = q.RECNUM[i].trimmed();
        if (ofReceipt &&
            (recnum != k.RECNUM.trimmed() || (!recnum.isEmpty() && q.RECDAT[i].trimmed() != k.RECDAT.trimmed())))
            continue;
        open = true;
        if (CardRequestOnItsWay(q.STATE[i], q.WAITTO[i]) && !payAnswerKept(q.REQNUM[i]))
            waitto = std::max(waitto, q.WAITTO[i].trimmed());
    }
    if (!waitto.isEmpty())
        return CardOnItsWayRefusal(waitto, ofReceipt);
    if (!open)
        return std::nullopt;
    return QString::fromUtf8(ofReceipt ? kOpenCardRequest : kOpenCardRequestOfVisit);
}

bool CardRequestOnItsWay(const QString& STATE, const QString& WAITTO)
{
    const QString state = STATE.trimmed();
    return (state == QLatin1String("R") || state == QLatin1String("X")) && WAITTO.trimmed() > payNowStamp();
}

QString WaitClock(const QString& WAITTO)
{
    const QString stamp = WAITTO.trimmed();
    return stamp.size() >= 15 ? stamp.mid(9, 2) + u':' + stamp.mid(11, 2) + u':' + stamp.mid(13, 2) : stamp;
}

qvs::Refused CardOnItsWayRefusal(const QString& WAITTO, bool ofReceipt)
{
    return QStringLiteral(
               "다른 곳에서 이 %1의 카드 요청을 카드 단말기에 보내, 그 단말기의 응답을 기다리는 중입니다"
               "(%2까지).\r\n\r\n응답이 오면 보낸 곳에서 수납 자료에 기록됩니다. 다시 조회하여 확인한 뒤 "
               "하십시오. 그때까지 기록되지 않으면 수납관리의 [미결카드]에서 단말기의 결과를 확인하여 정리한 "
               "뒤 하십시오.")
        .arg(ofReceipt ? QStringLiteral("수납 자료") : QStringLiteral("검진"), WaitClock(WAITTO));
}

std::optional<qvs::Refused> VisitCardRequestRefusal(const VisitKey& key)
{
    ReceiptKey k;
    static_cast<VisitKey&>(k) = key;
    return payOpenCardWords(k, false);
}

namespace {

// The receipt's record of the approval failed or was refused: what the clerk is told.
QString payUnrecorded(const CardEvent& e, const CardRun& run, const QString& why)
{
    const QString approval = QStringLiteral("승인번호 %1, %2원").arg(run.reply->CARDAP, fmt::Money(e.amount));
    QString text;
    if (e.cancel)
        text = QStringLiteral("카드승인 취소(%1)는 단말기에서 되었으나 수납 자료에 기록하지 못했습니다.\r\n\r\n"
                              "수납관리의 [미결카드]에서 기록하십시오.")
                   .arg(approval);
    else if (run.cancelled && run.cancelToRecord)
        text = QStringLiteral("카드승인(%1)을 수납 자료에 기록하지 못하여 단말기에서 그 승인을 취소하였으나, 그 사이 다른 "
                              "곳에서 [미결카드]의 [기록]으로 이 승인이 수납 자료에 기록되었고 그 취소는 기록하지 "
                              "못했습니다.\r\n\r\n수납관리의 [미결카드]에서 이 취소를 기록하십시오.")
                   .arg(approval);
    else if (run.cancelled)
        text = QStringLiteral("카드승인(%1)을 수납 자료에 기록하지 못하여 단말기에서 그 승인을 취소하였습니다.\r\n\r\n"
                              "수납된 금액은 없습니다. 다시 하십시오.")
                   .arg(approval) +
               (run.cancelListed ? QStringLiteral("\r\n\r\n이 요청은 [미결카드]에 남아 있습니다. 단말기에서 취소된 "
                                                  "요청이므로 [정리]하십시오.")
                                 : QString());
    else if (run.cancelUnknown)
        text = QStringLiteral("카드승인(%1)을 수납 자료에 기록하지 못하여 단말기에 그 승인의 취소를 보냈으나, 취소되었는지 "
                              "알 수 없습니다.\r\n\r\n"
                              "카드 단말기의 거래내역을 확인한 뒤 수납관리의 [미결카드]에서 정리하십시오.")
                   .arg(approval);
    else
        text = QStringLiteral("카드승인(%1)을 수납 자료에 기록하지 못했고, 단말기에서 그 승인을 취소하지도 못했습니다.\r\n\r\n"
                              "수납관리의 [미결카드]에서 정리하십시오.")
                   .arg(approval);
    return why.isEmpty() ? text : why + QStringLiteral("\r\n\r\n") + text;
}

// The terminal's approvals whose answer could not be written on their request (a
// full disk), by REQNUM with what the request is for: this program lists them with
// what the terminal answered and records that answer, as long as it runs.
struct payUnwrittenAnswer {
    QString request;  // the request's receipt, kind and amount
    card::Reply reply;
};
struct payUnwritten {
    std::mutex m;
    std::map<QString, payUnwrittenAnswer> answers;
};
payUnwritten& payUnwrittenAnswers()
{
    static payUnwritten u;
    return u;
}
QString payRequestOf(const QString& PATNUM, const QString& RECDAT, const QString& RECNUM, const QString& CARTYP,
                     qint64 AMOUNT)
{
    return QStringList{PATNUM, RECDAT, RECNUM, CARTYP, QString::number(AMOUNT)}.join(u'|');
}
void payKeepAnswer(const QString& REQNUM, const QString& request, const card::Reply& reply)
{
    payUnwritten& u = payUnwrittenAnswers();
    const std::lock_guard lock(u.m);
    u.answers[REQNUM] = {request, reply};
}
void payForgetAnswer(const QString& REQNUM)
{
    payUnwritten& u = payUnwrittenAnswers();
    const std::lock_guard lock(u.m);
    u.answers.erase(REQNUM);
}
bool payAnswerKept(const QString& REQNUM)
{
    payUnwritten& u = payUnwrittenAnswers();
    const std::lock_guard lock(u.m);
    return u.answers.count(REQNUM) > 0;
}
// The answer kept for the request of that number when it is the same request.
std::optional<card::Reply> payKeptAnswer(const QString& REQNUM, const QString& request)
{
    payUnwritten& u = payUnwrittenAnswers();
    const std::lock_guard lock(u.m);
    const auto it = u.answers.find(REQNUM);
    if (it == u.answers.end() || it->second.request != request)
        return std::nullopt;
    return it->second.reply;
}

// Where a desk's own request stands, held under the payments' turn (the order
// SettleCardRequest takes, so that neither waits on a row the other holds): still
// open to be recorded or sent back, recorded on its receipt from the window
// ([기록], "D"), or closed there without a record. `held`: the request as held.
enum class payRequestNow { Open, Recorded, Closed };
payRequestNow payHoldOwnRequest(const QString& REQNUM, QVSCARDQRow* held = nullptr)
{
    payTakeTurn();
    RQVSCARDQ q;
    const QString state = q.HoldByKey(REQNUM) > 0 ? q.STATE.text() : QString();
    if (held)
        *held = q.row();
    if (state == QLatin1String("D"))
        return payRequestNow::Recorded;
    if (state == QLatin1String("R") || state == QLatin1String("A"))
        return payRequestNow::Open;
    return payRequestNow::Closed;
}

// The desk's answer was recorded from the window meanwhile: what its clerk is told.
QString payRecordedElsewhere(const CardEvent& e, const card::Reply& reply)
{
    const QString approval = QStringLiteral("승인번호 %1, %2원").arg(reply.CARDAP, fmt::Money(e.amount));
    return (e.cancel ? QStringLiteral("카드승인 취소(%1)는 ").arg(approval)
                     : QStringLiteral("카드승인(%1)은 ").arg(approval)) +
           QStringLiteral("다른 곳에서 [미결카드]의 [기록]으로 수납 자료에 기록되었습니다.") +
           (e.cancel ? QString() : QStringLiteral(" 단말기에는 취소를 보내지 않았습니다.")) +
           QStringLiteral("\r\n\r\n바뀐 자료를 다시 조회하였습니다. 확인하십시오.");
}

// Until when a desk asking the terminal now waits for its answer, with a few
// seconds for the writes around the asking.
QString payWaitTo(int waitMs)
{
    const int ms = waitMs > 0 ? waitMs : 3 * card::Terminal::kDefaultTimeoutMs;
    return qvs::now().addMSecs(ms + 5000).toString(QStringLiteral("yyyyMMdd HHmmss"));
}

// The card request of an event, as written before the terminal is asked.
QVSCARDQRow payRequestRow(const CardEvent& e)
{
    QVSCARDQRow q;
    payKeyInto(q, e.key);
    q.CARTYP = e.cancel ? QStringLiteral("22") : QStringLiteral("12");
    q.AMOUNT = QString::number(e.amount);
    q.PAYDAT = e.date;
    q.ORDDAT = e.today;
    q.CARDNO = e.CARDNO;
    q.CARDYM = e.CARDYM;
    q.CARDHB = e.CARDHB;
    q.WAITTO = payWaitTo(e.waitMs);
    return q;
}

// The terminal took back the approval of a desk's request: the request is closed
// as cancelled. When the window recorded that approval while the cancel was on its
// way, the receipt is made to agree with the terminal: the cancel is recorded on it
// under a cancel request of its own, or, refused (a closed day), that request stays
// open as the terminal's cancel to record ([기록] in the window); `toRecord` says so.
void payCloseCancelled(const CardEvent& e, const QString& REQNUM, const card::Reply& back, const QString& why,
                       bool& toRecord)
{
    toRecord = false;
    QVSCARDQRow recorded;
    if (payHoldOwnRequest(REQNUM, &recorded) != payRequestNow::Recorded) {
        RQVSCARDQ().Close(REQNUM, QStringLiteral("C"), why);
        return;
    }
    CardEvent c = e;
    c.key.RECNUM = recorded.RECNUM;  // the receipt the window's record wrote, when the desk's had none yet
    c.cancel = true;
    c.reply = back;
    c.seen = {};
    QVSCARDQRow q = payRequestRow(c);
    RQVSCARDQ().Insert(q);
    RQVSCARDQ().MarkApproved(q.REQNUM, back.CARDAP, back.CARDAT, back.text);
    const EventResult res = RecordCardEvent(c);
    if (res.ok) {
        RQVSCARDQ().CloseRecorded(q.REQNUM, res.RECNUM, back.CARDAP, back.CARDAT);
        return;
    }
    RQVSCARDQ().Close(q.REQNUM, QString(), res.message());
    toRecord = true;
}

// A write about a request that may fail (a full disk): the request then stays as
// it was, open to be settled.
template <class F>
bool payTry(F&& f, QString* failure = nullptr)
{
    try {
        db::TransactionScope tx;
        f();
        tx.commit();
        return true;
    } catch (const std::exception& ex) {
        if (failure && failure->isEmpty()) {
            // Kept for the details of the clerk's box and on the request.
            const qvs::FailureText t = qvs::failureText(ex);
            *failure = t.details.isEmpty() ? t.text : t.details;
        }
        return false;
    }
}

}  // namespace

CardRun RunCardEvent(CardEvent e, const std::function<card::Reply()>& exchange, const CardCancel& cancelAtTerminal)
{
    CardRun run;
    {
        // Checked, and the request written, before the terminal is asked; nothing
        // is held while it answers. Another event on the receipt is refused until
        // the request is closed.
        db::TransactionScope tx;
        run.result = CheckCardEvent(e);
        if (!run.result.ok)
            return run;
        QVSCARDQRow q = payRequestRow(e);
        RQVSCARDQ().Insert(q);
        tx.commit();
        run.REQNUM = q.REQNUM;
    }
    try {
        run.reply = exchange();
    } catch (const card::TerminalError& e) {
        // No answer to a request the VAN may have taken: it stays open to be settled
        // from the terminal's own record.
        if (e.mayHaveReached())
            payTry([&] { RQVSCARDQ().Close(run.REQNUM, QString(), e.message()); });
        else
            payTry([&] { RQVSCARDQ().Close(run.REQNUM, QStringLiteral("N"), e.message()); });
        throw;
    } catch (...) {
        payTry([&] { RQVSCARDQ().Close(run.REQNUM, QStringLiteral("N")); });
        throw;
    }
    if (!run.reply->approved()) {
        run.result = {};
        payTry([&] { RQVSCARDQ().Close(run.REQNUM, QStringLiteral("N"), run.reply->ANSCOD); });
        return run;
    }
    e.reply = *run.reply;
    QString failure;
    bool refused = false;
    bool recorded = payTry(
        [&] { RQVSCARDQ().MarkApproved(run.REQNUM, e.reply.CARDAP, e.reply.CARDAT, e.reply.text); }, &failure);
    if (!recorded)
        payKeepAnswer(run.REQNUM,
                      payRequestOf(e.key.PATNUM, e.key.RECDAT, e.key.RECNUM,
                                   e.cancel ? QStringLiteral("22") : QStringLiteral("12"), e.amount),
                      e.reply);
    // The window may record the kept answer while this desk is on its way here.
    bool elsewhere = false;
    if (recorded) {
        recorded = payTry(
            [&] {
                const payRequestNow now = payHoldOwnRequest(run.REQNUM);
                if (now == payRequestNow::Recorded) {
                    elsewhere = true;
                    return;
                }
                if (now == payRequestNow::Closed) {
                    refused = true;
                    run.result = payRefusal("다른 곳에서 이 카드 요청을 수납 자료에 기록하지 않고 정리하였습니다.");
                    return;
                }
                run.result = RecordCardEvent(e);
                if (!run.result.ok) {
                    refused = true;
                    return;  // nothing written: the scope rolls back
                }
                RQVSCARDQ().Close(run.REQNUM, QStringLiteral("D"));
            },
            &failure) && !refused && !elsewhere;
    }
    if (recorded)
        return run;
    // The terminal gave what the receipts may not hold.
    const QString refusal = refused ? run.result.message() : QString();
    const QString why = failure.isEmpty() ? refusal : failure;
    // Sent back (or told as not recorded) only while no receipt holds it: a record
    // that failed may have met the window's.
    const auto recordedMeanwhile = [&] {
        if (!elsewhere)
            payTry([&] { elsewhere = payHoldOwnRequest(run.REQNUM) == payRequestNow::Recorded; });
        return elsewhere;
    };
    bool sending = false;
    if (!e.cancel && cancelAtTerminal && !elsewhere) {
        // The cancel's sending is on record before it goes out, in the transaction
        // that finds the request still unrecorded: a request whose cancel may have
        // reached the terminal is never taken for an approval. When that cannot be
        // written, nothing is sent and the approval stays listed.
        sending = payTry([&] {
            if (payHoldOwnRequest(run.REQNUM) == payRequestNow::Recorded) {
                elsewhere = true;
                return;
            }
            // The cancel is on its way as a request is: its desk waits for the answer.
            RQVSCARDQ().MarkCancelSending(run.REQNUM, e.reply.CARDAP, e.reply.CARDAT, e.reply.text, why,
                                          payWaitTo(e.waitMs));
        }) && !elsewhere;
    }
    const auto toldElsewhere = [&] {
        payForgetAnswer(run.REQNUM);
        run.unrecorded = false;
        run.recordedElsewhere = true;
        run.result = {};
        run.result.stale = true;
        run.result.said = payRecordedElsewhere(e, e.reply);
        return run;
    };
    if (elsewhere || (!sending && recordedMeanwhile()))
        return toldElsewhere();
    run.unrecorded = true;
    run.failure = failure;
    if (sending) {
        payForgetAnswer(run.REQNUM);  // on the request now
        bool unknown = false;
        card::Reply back;
        try {
            back = cancelAtTerminal(e.reply);
            run.cancelled = back.approved();
        } catch (const card::TerminalError& te) {
            unknown = te.mayHaveReached();
        } catch (const std::exception&) {
            unknown = true;
        }
        if (run.cancelled)
            run.cancelListed =
                !payTry([&] { payCloseCancelled(e, run.REQNUM, back, why, run.cancelToRecord); });
        else if (unknown) {
            run.cancelUnknown = true;  // stays "X": the terminal's record tells
            // No longer waited for: the window settles it from the terminal's record.
            payTry([&] {
                QVSCARDQRow held;
                payHoldOwnRequest(run.REQNUM, &held);
                if (held.STATE == QLatin1String("X"))
                    RQVSCARDQ().Close(run.REQNUM, QString(), why);
            });
        } else  // declined or never sent: the approval stands, recorded there meanwhile or open
            run.cancelUnknown = !payTry([&] {
                if (payHoldOwnRequest(run.REQNUM) == payRequestNow::Recorded)
                    elsewhere = true;
                else
                    RQVSCARDQ().Close(run.REQNUM, QStringLiteral("A"), why);
            });
        if (elsewhere)
            return toldElsewhere();
    }
    if (!run.cancelled && !run.cancelUnknown)
        payTry([&] { RQVSCARDQ().Close(run.REQNUM, QString(), failure.isEmpty() ? refusal : failure); });
    run.result = {};
    run.result.said = payUnrecorded(e, run, refusal);
    return run;
}

qvs::Refused OnItsWayRefusal(const QString& WAITTO, bool cancelSent)
{
    const QString lead =
        cancelSent ? QStringLiteral(
                         "다른 곳에서 수납 자료에 기록하지 못한 카드승인의 취소를 카드 단말기에 보내, 그 단말기의 "
                         "응답을 기다리는 중입니다. 응답이 오면 보낸 곳에서 정리됩니다.")
                   : QStringLiteral(
                         "다른 곳에서 카드 단말기에 보낸 요청으로, 그 단말기의 응답을 기다리는 중입니다. 응답이 오면 "
                         "보낸 곳에서 수납 자료에 기록됩니다.");
    return lead + QStringLiteral("\r\n\r\n[기록]과 [정리]는 응답을 기다리는 시간(%1까지)이 지난 뒤에 하실 수 있습니다.")
                      .arg(WaitClock(WAITTO));
}

QString OpenCardRequest::what() const
{
    const QString kind = cancel() ? QStringLiteral("카드취소") : QStringLiteral("카드승인");
    if (onItsWay() && cancelSent())
        return kind + QStringLiteral(" (기록 안 됨, 단말기에 취소 보냄, 응답 기다리는 중)");
    if (onItsWay())
        return kind + QStringLiteral(" (단말기 응답 기다리는 중)");
    if (cancelSent())
        return kind + QStringLiteral(" (기록 안 됨, 단말기에 취소 보냄, 결과 모름)");
    return approved() ? kind + QStringLiteral(" (단말기 승인, 기록 안 됨)") : kind + QStringLiteral(" (단말기 결과 모름)");
}

QString OpenCardRequest::note() const
{
    if (onItsWay())
        return OnItsWayRefusal(WAITTO, cancelSent()).words.replace(QStringLiteral("\r\n\r\n"), QStringLiteral(" "));
    if (cancel() && approved())
        return QStringLiteral("단말기에서 카드승인이 취소되었으나 수납 자료에 기록되지 않았습니다. "
                              "[기록]을 누르면 취소가 수납 자료에 기록됩니다.");
    if (cancel())
        return QStringLiteral("카드승인 취소를 요청하였으나 단말기의 응답을 받지 못했습니다. 카드 단말기의 거래내역(전표)에 "
                              "이 취소가 있으면 그 승인번호를 입력하고 [기록], 취소가 없어 승인이 그대로 있으면 [정리]를 "
                              "누르십시오.");
    if (cancelSent())
        return QStringLiteral("단말기가 승인(승인번호 %1)하였으나 수납 자료에 기록하지 못하여 단말기에 그 승인의 취소를 "
                              "보냈고, 취소되었는지 알 수 없습니다. 카드 단말기의 거래내역에서 이 승인이 취소되었으면 "
                              "[정리], 승인이 그대로 있으면 [기록]을 누르십시오.")
            .arg(CARDAP);
    if (approved())
        return QStringLiteral("단말기가 승인(승인번호 %1)하였으나 수납 자료에 기록되지 않았습니다. [기록]을 누르면 이 "
                              "승인이 수납 자료에 기록됩니다. 금액을 돌려주려면 기록한 뒤 카드결제로 취소하십시오. "
                              "카드 단말기의 거래내역에서 이 승인이 이미 취소되었으면 [정리]를 누르십시오.")
            .arg(CARDAP);
    return QStringLiteral("단말기의 응답을 받지 못하여 승인되었는지 알 수 없습니다. 카드 단말기의 거래내역(전표)에 이 "
                          "요청의 승인이 있으면 그 승인번호를 입력하고 [기록], 승인이 없으면 [정리]를 누르십시오. "
                          "금액을 돌려주려면 기록한 뒤 카드결제로 취소하십시오.");
}

std::vector<OpenCardRequest> OpenCardRequests()
{
    RQVSCARDQ q;
    const int n = q.ListOpen();
    std::vector<OpenCardRequest> out;
    for (int i = 0; i < n; ++i) {
        OpenCardRequest r;
        r.REQNUM = q.REQNUM[i];
        r.PATNUM = q.PATNUM[i];
        r.RECDAT = q.RECDAT[i];
        r.RECNUM = q.RECNUM[i];
        r.CARTYP = q.CARTYP[i];
        r.STATE = q.STATE[i];
        r.CARDNO = card::MaskCardNumber(q.CARDNO[i]);
        r.CARDAP = q.CARDAP[i];
        r.CARDAT = q.CARDAT[i];
        r.ENTDAT = q.ENTDAT[i];
        r.EDITIP = q.EDITIP[i];
        r.PATNME = q.PATNME[i];
        r.ERRTXT = q.ERRTXT[i];
        r.AMOUNT = fmt::Whole(q.AMOUNT[i]);
        if (r.STATE == QLatin1String("R"))
            if (const std::optional<card::Reply> kept =
                    payKeptAnswer(r.REQNUM, payRequestOf(r.PATNUM, r.RECDAT, r.RECNUM, r.CARTYP, r.AMOUNT))) {
                r.STATE = QStringLiteral("A");
                r.CARDAP = kept->CARDAP;
                r.CARDAT = kept->CARDAT;
            }
        if (CardRequestOnItsWay(r.STATE, q.WAITTO[i]))
            r.WAITTO = q.WAITTO[i].trimmed();
        out.push_back(r);
    }
    return out;
}

EventResult SettleCardRequest(const QString& REQNUM, bool record, const QString& CARDAP)
{
    db::TransactionScope tx;
    // The payments' turn before the request, as the desk's own record takes them.
    payTakeTurn();
    RQVSCARDQ q;
    QString state = q.HoldByKey(REQNUM) > 0 ? q.STATE.text() : QString();
    if (state != QLatin1String("R") && state != QLatin1String("A") && state != QLatin1String("X")) {
        payForgetAnswer(REQNUM);
        // Closed meanwhile elsewhere: said as it was closed, recorded or not.
        return payRefusal(state == QLatin1String("D") ? "이미 수납 자료에 기록된 카드 요청입니다. 바뀐 자료는 없습니다."
                                                      : "이미 정리된 카드 요청입니다. 바뀐 자료는 없습니다.");
    }
    // An answer this program has but could not write is the terminal's as kept.
    const std::optional<card::Reply> unwritten =
        state == QLatin1String("R") ? payKeptAnswer(REQNUM, payRequestOf(q.PATNUM.text(), q.RECDAT.text(),
                                                                         q.RECNUM.text(), q.CARTYP.text(),
                                                                         fmt::Whole(q.AMOUNT.text())))
                                    : std::nullopt;
    if (unwritten)
        state = QStringLiteral("A");
    // Its desk records the terminal's answer: neither a record nor a settle of the
    // request goes past it (a second cancel of the approval, a closing of its day).
    if (CardRequestOnItsWay(state, q.WAITTO.text()))
        return payRefused(OnItsWayRefusal(q.WAITTO.text(), state == QLatin1String("X")));
    const bool cancel = q.CARTYP.text() == QLatin1String("22");
    if (!record) {
        if (cancel && state == QLatin1String("A"))
            return payRefusal("단말기에서 취소된 카드승인입니다. [기록]을 눌러 취소를 수납 자료에 기록하십시오.");
        RQVSCARDQ().Close(REQNUM, QStringLiteral("S"), q.ERRTXT.text());
        tx.commit();
        payForgetAnswer(REQNUM);
        EventResult res;
        res.ok = true;
        res.said = QStringLiteral("카드 요청을 정리하였습니다. 수납 자료는 바뀌지 않았습니다.");
        return res;
    }
    CardEvent e;
    e.key = {{.PATNUM = q.PATNUM.text(),
              .EXMDAT = q.EXMDAT.text(),
              .EXMSBK = q.EXMSBK.text(),
              .EXMTYP = q.EXMTYP.text(),
              .EXMKND = q.EXMKND.text(),
              .EXMSEQ = q.EXMSEQ.text()},
             q.RECDAT.text(),
             q.RECNUM.text()};
    e.cancel = cancel;
    e.date = q.PAYDAT.text();
    e.today = q.ORDDAT.text();
    e.amount = fmt::Whole(q.AMOUNT.text());
    e.CARDNO = q.CARDNO.text();
    e.CARDYM = q.CARDYM.text();
    e.CARDHB = q.CARDHB.text();
    if (state == QLatin1String("R")) {
        // No answer kept: the approval as the terminal's slip gives it, on the
        // request's date and time.
        const QString typed = CARDAP.trimmed();
        if (const std::optional<qvs::Refused> refused = ApprovalNumberRefusal(typed, cancel))
            return payRefused(*refused);
        e.reply.ANSCOD = QStringLiteral("0000");
        e.reply.CARDAP = typed;
        e.reply.CARDAT = q.ENTDAT.text().left(15);
    } else if (unwritten) {
        e.reply = *unwritten;
    } else {
        e.reply = card::ParseReply(cp949::encode(q.REPLY.text()), e.cancel);
    }
    // A closed day takes the record once its closing is cancelled (the day the
    // money lands on, or the day of the approval's money a cancel gives back).
    IMRECEMTRow stored;
    const bool exists = payReadReceipt(e.key, stored);
    if (DayClosed(e.date) || DayClosed(e.today) ||
        (exists && e.cancel && !ClosedStandingDay(MoneyLinesOf(e.key), GiveBack::Card).isEmpty()))
        return payRefusal("이미 일일마감이 완료 된 수납 자료입니다.\r\n\r\n"
                          "일일마감의 \"일일수납마감\" 탭에서 마감을 취소를 하신 후 [기록]하실 수 있습니다.");
    EventResult res = RecordCardEvent(e);
    if (!res.ok)
        return res;
    // The request keeps the receipt and the number it was recorded with, the slip's one too.
    RQVSCARDQ().CloseRecorded(REQNUM, res.RECNUM, e.reply.CARDAP, e.reply.CARDAT);
    tx.commit();
    payForgetAnswer(REQNUM);
    return res;
}

std::optional<qvs::Refused> ApprovalNumberRefusal(const QString& typed, bool cancel)
{
    const QString slip = QStringLiteral("카드 단말기의 거래내역(전표)에 있는 승인번호를 입력하십시오.");
    const QString number = typed.trimmed();
    if (number.isEmpty())
        return slip;
    static const QRegularExpression letters(QStringLiteral("^[0-9A-Za-z]+$"));
    const qsizetype most = cancel ? 12 : 8;
    if (letters.match(number).hasMatch() && number.size() >= 8 && number.size() <= most)
        return std::nullopt;
    const QString rule = cancel ? QStringLiteral("카드취소의 승인번호는 영문자나 숫자 8자리에서 12자리입니다.")
                                : QStringLiteral("카드승인의 승인번호는 영문자나 숫자 8자리입니다.");
    const QString wrong = letters.match(number).hasMatch()
                              ? QStringLiteral("입력한 승인번호 %1은(는) %2자리입니다.").arg(number).arg(number.size())
                              : QStringLiteral("입력한 승인번호 %1에 영문자나 숫자가 아닌 글자가 있습니다.").arg(number);
    return wrong + u' ' + rule + QStringLiteral("\r\n\r\n") + slip;
}

}  // namespace pay
