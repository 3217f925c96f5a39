#include "screens/exchange/ClosingRules.h"
#include "app/shell/Messages.h"
#include "app/kit/Format.h"
#include "app/kit/ListStatus.h"

#include "app/link/HospitalLink.h"
#include "platform/core/Today.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "records/claims/ClosedUnits.h"
#include "records/claims/RIMREQTAT.h"
#include "records/claims/RIMREQTMT.h"
#include "records/claims/RIMREQUET.h"
#include "records/claims/RIMREQUFT.h"
#include "records/exam/RIMMACAST.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/exam/RIMMAGAOT.h"
#include "records/exam/RIMMASUMT.h"
#include "records/master/RQVSPOSTQ.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RQVSCARDQ.h"
#include "screens/reception/PaymentRules.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace closing {

namespace {

const QString kSevenBars = QStringLiteral("|||||||");


QString closingSigned(const QString& amount, bool reversed)
{
    return reversed ? QStringLiteral("-") + amount : amount;
}

// What a posting sent from the outbox remembers between two calls of the link
// (its row's SEQNUM and PREVAL), so that a send stopped anywhere resumes
// without posting anything twice.
struct PostingMemo {
    QString postno;  // empty: nothing is remembered
    QString seq, before;
};

// The parameters of one posting; they stay set from command to command, as the
// control keeps them.
struct ClosingParams {
    QStringList p = QStringList(9, QString());
    PostingMemo* memo = nullptr;
    QString run(const char* code)
    {
        const his::Result r = his::Call(QLatin1String(code), p);
        if (!r.ok)
            throw LinkError(r.ErrorText());
        return r.value.trimmed();
    }
};

QString closingDigest(const QString& value)
{
    return QString::fromLatin1(QCryptographicHash::hash(value.toUtf8(), QCryptographicHash::Sha256).toHex());
}

void closingRegister(ClosingParams& m, const QString& key, const QString& name)
{
    m.p[0] = key;
    if (m.run(kCustomerNode).isEmpty()) {
        m.p[0] = RegistrationRecord(key, name);
        m.run(kRegister);
    }
}

// Points P0..P5 at the next item of key and returns its sequence.
QString closingSequence(ClosingParams& m, const QString& key, const QString& date, const QString& account,
                        const QString& cls)
{
    m.p[0] = key;
    m.p[1] = date;
    m.p[2] = account;
    m.p[3] = cls;
    m.p[4] = QStringLiteral("H");
    m.p[5] = QString();
    // A resend keeps the sequence drawn the first time: the queue is asked about
    // that item, so one already taken is not posted again under the next number.
    if (m.memo && !m.memo->seq.isEmpty()) {
        m.p[5] = m.memo->seq;
        return m.memo->seq;
    }
    const QString seq = NextSequence(m.run(kLastItem));
    if (m.memo && !m.memo->postno.isEmpty()) {
        RQVSPOSTQ().SetSequence(m.memo->postno, seq);
        m.memo->seq = seq;
    }
    m.p[5] = seq;
    return seq;
}

void closingItem(ClosingParams& m, const QString& key, const QString& seq, const QString& amount, bool reversed)
{
    m.p[0] = key;
    if (m.run(kItemNode).isEmpty()) {
        m.p[0] = ItemRecord(key, m.p[1], m.p[2], m.p[3], seq, amount, reversed);
        m.run(kPostItem);
    }
}

// Looks the action node up and returns whether it was empty; P0 is the key again.
bool closingActionEmpty(ClosingParams& m, const QString& key, const QString& recdat, const QString& recnum)
{
    m.p[0] = key;
    m.p[6] = QStringLiteral("ACT");
    m.p[7] = recdat;
    m.p[8] = recnum;
    return m.run(kActionNode).isEmpty();
}

void closingAction(ClosingParams& m, const QString& key, const QString& seq, const QString& recdat,
                   const QString& recnum, const QString& amount, bool reversed)
{
    m.p[0] = ActionRecord(key, m.p[1], m.p[2], m.p[3], seq, recdat, recnum, amount, reversed);
    m.run(kPostAction);
}

void postPayment(const PaymentRow& row, bool close, const QString& date, PostingMemo* memo)
{
    ClosingParams m;
    m.memo = memo;
    if (close && !row.saupno.isEmpty())
        closingRegister(m, BusinessKey(row.saupno), row.custnm);
    if (row.resno.isEmpty())
        return;
    const QString key = ResidentKey(row.resno);
    const QString seq = closingSequence(m, key, date, row.key.EXMKND, QStringLiteral("M"));
    // A refund line posts its amount reversed; its cancel posts it as income again.
    const bool refund = row.amount.startsWith(u'-');
    const QString amount = refund ? row.amount.mid(1) : row.amount;
    closingItem(m, key, seq, amount, close == refund);
    m.p[0] = key;
    m.p[6] = QStringLiteral("ACT");
    m.p[7] = row.recdat;
    m.p[8] = row.recnum;
    const QString node = m.run(kActionNode);
    // Closing adds the missing action (a resend finds it there); the cancel
    // reverses the one that exists, and a resend of it finds it taken when the
    // node no longer holds what it held before the first send.
    if (close) {
        if (node.isEmpty())
            closingAction(m, key, seq, row.recdat, row.recnum, amount, refund);
        return;
    }
    if (node.isEmpty())
        return;
    if (m.memo && !m.memo->before.isEmpty()) {
        if (m.memo->before != closingDigest(node))
            return;
    } else if (m.memo && !m.memo->postno.isEmpty()) {
        m.memo->before = closingDigest(node);
        RQVSPOSTQ().SetPrevious(m.memo->postno, m.memo->before);
    }
    closingAction(m, key, seq, row.recdat, row.recnum, amount, !refund);
}

void postClaim(const ClaimRow& row, bool close, const QString& date, PostingMemo* memo)
{
    if (row.saupno.isEmpty())
        return;
    ClosingParams m;
    m.memo = memo;
    const QString key = BusinessKey(row.saupno);
    closingRegister(m, key, QString());
    const QString seq = closingSequence(m, key, date, QStringLiteral("M") + row.group, QStringLiteral("C"));
    closingItem(m, key, seq, row.amount, !close);
}

void postDeposit(const DepositRow& row, bool close, const QString& date, PostingMemo* memo)
{
    if (row.saupno.isEmpty())
        return;
    ClosingParams m;
    m.memo = memo;
    const QString key = BusinessKey(row.saupno);
    closingRegister(m, key, QString());
    const QString seq = closingSequence(m, key, date, QStringLiteral("R") + row.group, QStringLiteral("C"));
    if (!close) {
        closingItem(m, key, seq, row.amount, true);
        return;
    }
    if (closingActionEmpty(m, key, row.recdat, row.recnum))
        closingAction(m, key, seq, row.recdat, row.recnum, row.amount, false);
}

void postGroup(const QString& saupno, const QString& custnm, const QString& orddat, const QString& exmknd,
               const QString& amount, PostingMemo* memo)
{
    ClosingParams m;
    m.memo = memo;
    const QString key = BusinessKey(saupno);
    closingRegister(m, key, custnm);
    const QString seq = closingSequence(m, key, orddat, exmknd, QStringLiteral("C"));
    closingItem(m, key, seq, amount, false);
}

QString closingClaimLabel(const QString& date, const QString& taxdat, const QString& taxnum);
QString closingPaymentLabel(const PaymentRow& r, const QString& date);

// ---- The outbox ----
// A posting is the writer's kind, its direction, its date and the row's values;
// sent, it makes the same calls the writer made when it posted at once.

QString closingPack(const QStringList& values)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(values)).toJson(QJsonDocument::Compact));
}

QStringList closingUnpack(const QString& text)
{
    QStringList out;
    for (const QJsonValue& v : QJsonDocument::fromJson(text.toUtf8()).array())
        out << v.toString();
    return out;
}

void closingEnqueue(const char* kind, bool close, const QString& date, const QString& label, const QStringList& values)
{
    QVSPOSTQRow row{.KIND = QLatin1String(kind),
                    .CLOSTP = close ? QStringLiteral("Y") : QStringLiteral("N"),
                    .POSDAT = date,
                    .LABEL = label.left(100),
                    .PARAMS = closingPack(values)};
    RQVSPOSTQ().Insert(row);
}

// signed: the line's own amount with its sign (a refund line is posted reversed).
QStringList closingPaymentValues(const PaymentRow& r, bool signedAmount = false)
{
    const VisitKey& k = r.key;
    return {r.rcpdat, k.PATNUM, r.patnme, r.custnm, signedAmount ? QString::number(r.money) : r.amount, r.saupno,
            k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ, r.orddat, r.recdat, r.recnum, r.resno};
}

void closingSendOne(const QString& kind, bool close, const QString& date, const QStringList& v, PostingMemo* memo)
{
    if (kind == u"P") {
        PaymentRow r{.key = {v.value(1), v.value(6), v.value(7), v.value(8), v.value(9), v.value(10)},
                     .rcpdat = v.value(0), .patnme = v.value(2), .custnm = v.value(3), .amount = v.value(4),
                     .saupno = v.value(5), .orddat = v.value(11), .recdat = v.value(12), .recnum = v.value(13),
                     .resno = v.value(14)};
        postPayment(r, close, date, memo);
    } else if (kind == u"C") {
        postClaim(ClaimRow{v.value(0), {}, {}, {}, {}, v.value(1), v.value(2)}, close, date, memo);
    } else if (kind == u"D") {
        postDeposit(DepositRow{v.value(0), {}, v.value(1), {}, {}, v.value(2), v.value(3), v.value(4)}, close, date,
                    memo);
    } else if (kind == u"G") {
        postGroup(v.value(0), v.value(1), date, v.value(2), v.value(3), memo);
    }
}

// Sends what is unsent once a row's transaction is committed; a refusal stops the run.
bool closingFlush(RunResult& result)
{
    if (!his::Active())
        return true;
    try {
        const SendResult sent = SendPostings();
        if (sent.refusedLabel.isEmpty())
            return true;
        result.unsent << sent.refusedLabel + QStringLiteral(": ") + sent.refusedError;
    } catch (const std::exception& e) {
        const qvs::FailureText f = qvs::failureText(e, QStringLiteral("병원 회계로 전송하지 못했습니다."));
        result.unsent << f.text;
        result.details = f.details;
    }
    return false;
}

QString closingPaymentLabel(const PaymentRow& r, const QString& date)
{
    return fmt::Dashed(date) + u' ' + r.key.PATNUM + u' ' + r.patnme;
}

QString closingClaimLabel(const QString& date, const QString& taxdat, const QString& taxnum)
{
    return fmt::Dashed(date) + u' ' + taxdat + u'-' + taxnum;
}

// Runs one row's writer; a failure rolls that row back and stops the run.
template <class Fn>
bool closingStep(RunResult& result, const QString& label, Fn&& fn)
{
    try {
        if (fn())
            ++result.changed;
        return true;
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
    return false;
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
        return {true, r.key, r.orddat, r.ordnum, r.kind};
    return {false, r.key, r.recdat, r.recnum, {}};
}

// Two readings of one line differ in its amount, what it owes or its closing stamp.
bool closingSameState(const PaymentRow& a, const PaymentRow& b)
{
    return a.money == b.money && a.owed == b.owed && a.magdat == b.magdat;
}

QString closingWho(const PaymentRow& r)
{
    const QString what = r.payment() ? r.kind + u' ' + fmt::Money(r.money) : QStringLiteral("미납 ") + fmt::Money(r.owed);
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
            out << closingWho(r) +
                       (r.payment() ? QStringLiteral(": 조회한 뒤에 목록에서 없어졌습니다.")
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

// An open card request as the clerk finds it in the window of the open requests.
QString closingCardName(const RQVSCARDQ& q, int i)
{
    const QString kind =
        q.CARTYP[i].trimmed() == QLatin1String("22") ? QStringLiteral("카드취소") : QStringLiteral("카드승인");
    return q.PATNME[i].trimmed() + u'(' + q.PATNUM[i].trimmed() + QStringLiteral(") ") + kind + u' ' +
           fmt::Money(fmt::Whole(q.AMOUNT[i])) + QStringLiteral(" (요청번호 ") + q.REQNUM[i].trimmed() + u')';
}

// A claim's visits by the number they carry: "U" the insurer's, "C" the workplace's.
QString closingClaimKey(const QString& group, const QString& reqnum)
{
    if (reqnum.trimmed().isEmpty())
        return {};
    if (group == QLatin1String("1"))
        return QStringLiteral("U") + reqnum.trimmed();
    if (group == QLatin1String("2"))
        return QStringLiteral("C") + reqnum.trimmed();
    return {};
}

// The open requests on the visits of the claims (closingClaimKey).
QStringList closingOpenCardsOfClaims(const QSet<QString>& claims)
{
    if (claims.isEmpty())
        return {};
    RQVSCARDQ q;
    const int n = q.ListOpenWithClaims();
    QStringList out;
    for (int i = 0; i < n; ++i)
        if (claims.contains(closingClaimKey(QStringLiteral("1"), q.URQNUM[i])) ||
            claims.contains(closingClaimKey(QStringLiteral("2"), q.CRQNUM[i])))
            out << closingCardName(q, i);
    return out;
}

// The day's cash row (IMMACAST "A"), which marks the day closed: the cash this
// closing closed is added to the day's income.
void closingCashRow(const QString& date, qint64 cash, const QString& user)
{
    RIMMACAST row;
    if (row.SelectByKey(date, QStringLiteral("A")) > 0) {
        const double carried = double(fmt::Whole(row.CARAMT.text())),
                     income = double(fmt::Whole(row.CAHAMT.text()) + cash),
                     deposit = double(fmt::Whole(row.RECAMT.text()));
        StoreCashRow(date, carried, income, deposit, Balance(carried, income, deposit), row.REMARK.text(), user);
        return;
    }
    const double carried = CarriedForward(date);
    StoreCashRow(date, carried, double(cash), 0, Balance(carried, double(cash), 0), QString(), user);
}

// What another workstation did to a listed row that a run found done.
QString closingElsewhere(bool close)
{
    return close ? QStringLiteral("다른 곳에서 마감되었습니다.") : QStringLiteral("다른 곳에서 마감이 취소되었습니다.");
}

const QString kClosedText = QStringLiteral(" 자료가 마감처리 되었습니다.");
const QString kReopenedText = QStringLiteral(" 자료가 마감이 취소처리 되었습니다.");

}  // namespace

// ---- Records and keys ----

QString BusinessKey(const QString& saupno)
{
    const QString s = saupno.trimmed();
    return s.isEmpty() ? s : s.left(3) + u'-' + s.mid(3, 2) + u'-' + s.mid(5, 5);
}

QString ResidentKey(const QString& resno)
{
    const QString s = resno.trimmed();
    return s.isEmpty() ? s : s.left(6) + u'-' + s.mid(6, 7);
}

QString RegistrationRecord(const QString& key, const QString& name) { return key + u'|' + name + kSevenBars; }

QString ItemRecord(const QString& key, const QString& date, const QString& account, const QString& cls,
                   const QString& sequence, const QString& amount, bool reversed)
{
    return QStringList{key, date, account, cls, QStringLiteral("H"), sequence, closingSigned(amount, reversed)}.join(
               u'|') +
           kSevenBars;
}

QString ActionRecord(const QString& key, const QString& date, const QString& account, const QString& cls,
                     const QString& sequence, const QString& recdat, const QString& recnum, const QString& amount,
                     bool reversed)
{
    return QStringList{key,    date,   account, cls, QStringLiteral("H"), sequence, recdat,
                       recnum, closingSigned(amount, reversed), QStringLiteral("0")}
               .join(u'|') +
           kSevenBars;
}

QString NextSequence(const QString& last)
{
    const QString s = last.trimmed();
    return s.isEmpty() ? QStringLiteral("1") : QString::number(s.toLongLong() + 1);
}

QDate NextWorkingDay(const QDate& day) { return day.addDays(day.dayOfWeek() == Qt::Friday ? 3 : 1); }

QDate PreviousWorkingDay(const QDate& day) { return day.addDays(day.dayOfWeek() == Qt::Monday ? -3 : -1); }

double Balance(double carried, double income, double deposit) { return carried + income - deposit; }

bool IsInvoiceGroup(const QString& g)
{
    return g == QLatin1String("2") || g == QLatin1String("7") || g == QLatin1String("8");
}

// ---- Row writers ----

bool WritePayment(const PaymentRow& r, bool close, const QString& date, const QString& user, QSet<VisitDay>& days,
                  QStringList* openCards)
{
    const QString state = close ? QStringLiteral("I") : QStringLiteral("D");
    const QString magdat = close ? date : QString(), magaid = close ? user : QString();
    const VisitDay day(r.key, r.orddat);
    db::TransactionScope tx;
    if (close && openCards) {
        // In turn with the card events, which find the receipt closed once this commits.
        RIMMAGAMT::TakeTurn();
        *openCards = OpenCardRequests({r.orddat, r.orddat, QString(), QString(), {r}});
        if (!openCards->isEmpty())
            return false;
    }
    int changed = 0;
    if (RIMRESVMT().ListForClosing(r.key, r.orddat, state) > 0)
        changed += RIMRESVMT().UpdateClosing(r.key, r.orddat,
                                             magdat, magaid, state);
    if (!r.recdat.isEmpty() && !r.recnum.isEmpty() &&
        RIMRECEMT().ListForClosing(r.key, r.recdat, r.recnum,
                                   state) > 0)
        changed += RIMRECEMT().UpdateClosing(r.key, r.recdat,
                                             r.recnum, magdat, magaid, state);
    if (RIMMAGAMT().ListVisitRowsByClosing(VisitDay(r.key, r.orddat),
                                           state) > 0)
        changed += RIMMAGAMT().UpdateClosing(VisitDay(r.key, r.orddat),
                                             magdat, magaid, state);
    const bool ours = changed > 0 || days.contains(day);
    if (ours && his::Active())
        closingEnqueue("P", close, date, closingPaymentLabel(r, date), closingPaymentValues(r));
    tx.commit();
    if (changed > 0)
        days.insert(day);
    return ours;
}

bool WriteClaim(const ClaimRow& r, bool close, const QString& date, const QString& user, QStringList* openCards,
                QString* changedSince)
{
    const QString state = close ? QStringLiteral("I") : QStringLiteral("D");
    const QString magdat = close ? date : QString(), magaid = close ? user : QString();
    db::TransactionScope tx;
    const QString claim = closingClaimKey(r.group, r.reqnum);
    if (close && openCards && !claim.isEmpty()) {
        // In turn with the card events, which find the visit closed once this commits.
        RIMMAGAMT::TakeTurn();
        *openCards = closingOpenCardsOfClaims({claim});
        if (!openCards->isEmpty())
            return false;
    }
    if (close) {
        // The invoice or unit as listed: its posting carries the listed amount.
        QString change;
        const qint64 listed = fmt::Whole(r.amount);
        if (IsInvoiceGroup(r.group)) {
            RIMREQTMT held;
            if (held.HoldByKey(r.taxdat, r.taxnum) <= 0 || !held.DELDAT.text().trimmed().isEmpty())
                change = QStringLiteral("전표가 취소되었습니다.");
            else if (const qint64 now = fmt::Whole(held.TAXAMT.text()); now != listed)
                change = QStringLiteral("매출금액 %1 → %2").arg(fmt::Money(listed), fmt::Money(now));
        } else {
            // The claim's visits first, which this row stamps: the order of the
            // claim screens' saves, which hold them before the claim and its units.
            if (r.group == QLatin1String("1"))
                RIMRESVMT().HoldClaimVisits(r.reqnum, QStringLiteral("INS"));
            RIMREQUET held;
            if (held.HoldByKey(r.reqknd, r.taxdat, r.taxnum) <= 0 || !held.DELDAT.text().trimmed().isEmpty())
                change = QStringLiteral("청구단위가 취소되었습니다.");
            else if (const qint64 now = fmt::Whole(held.REQAMT.text()); now != listed)
                change = QStringLiteral("청구금액 %1 → %2").arg(fmt::Money(listed), fmt::Money(now));
        }
        if (!change.isEmpty()) {
            if (changedSince)
                *changedSince = change;
            return false;
        }
    } else if (const QStringList closed = claims::HoldClosedDeposits(IsInvoiceGroup(r.group), r.reqknd, r.taxdat,
                                                                      r.taxnum);
               !closed.isEmpty()) {
        // A deposit closed on it since the run's check: the deposits tab lists only
        // the deposits of closed claims.
        if (changedSince)
            *changedSince = closed.join(QStringLiteral(", "));
        return false;
    }
    if (r.group == QLatin1String("1") || r.group == QLatin1String("2"))
        RIMRESVMT().UpdateClosingByClaim(r.reqnum, r.group, magdat, magaid, state);
    const int changed = IsInvoiceGroup(r.group)
                            ? RIMREQTMT().UpdateClosing(r.taxdat, r.taxnum, magdat, magaid, state)
                            : RIMREQUET().UpdateClosing(r.reqknd, r.taxdat, r.taxnum, magdat, magaid, state);
    if (changed > 0 && his::Active() && !r.saupno.isEmpty())
        closingEnqueue("C", close, date, closingClaimLabel(date, r.taxdat, r.taxnum), {r.saupno, r.amount, r.group});
    tx.commit();
    return changed > 0;
}

bool WriteDeposit(const DepositRow& r, bool close, const QString& date, const QString& user, QString* changedSince)
{
    const QString state = close ? QStringLiteral("I") : QStringLiteral("D");
    const QString magdat = close ? date : QString(), magaid = close ? user : QString();
    db::TransactionScope tx;
    if (close) {
        // The receipt as listed: its posting carries the listed amount. The ledger's
        // cancel of a receipt holds it too, and refuses it once closed.
        const bool invoice = IsInvoiceGroup(r.group);
        RIMREQTAT ofInvoice;
        RIMREQUFT ofUnit;
        const bool exists = invoice ? ofInvoice.HoldByKey(r.taxdat, r.taxnum, r.recnum) > 0
                                    : ofUnit.HoldByKey(r.reqknd, r.taxdat, r.taxnum, r.recnum) > 0;
        const QString deldat = (invoice ? ofInvoice.DELDAT : ofUnit.DELDAT).text().trimmed();
        const qint64 listed = fmt::Whole(r.amount),
                     now = fmt::Whole((invoice ? ofInvoice.RECAMT : ofUnit.RECAMT).text());
        QString change;
        if (!exists || !deldat.isEmpty())
            change = QStringLiteral("입금이 취소되었습니다.");
        else if (now != listed)
            change = QStringLiteral("입금액 %1 → %2").arg(fmt::Money(listed), fmt::Money(now));
        if (!change.isEmpty()) {
            if (changedSince)
                *changedSince = change;
            return false;
        }
    }
    const int changed =
        IsInvoiceGroup(r.group)
            ? RIMREQTAT().UpdateClosing(r.taxdat, r.taxnum, r.recnum, magdat, magaid, state)
            : RIMREQUFT().UpdateClosing(r.reqknd, r.taxdat, r.taxnum, r.recnum, magdat, magaid, state);
    if (changed > 0 && his::Active() && !r.saupno.isEmpty())
        closingEnqueue("D", close, date, closingClaimLabel(date, r.taxdat, r.taxnum) + u'-' + r.recnum,
                       {r.saupno, r.group, r.recnum, r.amount, r.recdat});
    tx.commit();
    return changed > 0;
}

bool ConvertGroup(const CompanyGroup& g, const QString& user)
{
    const QString I = QStringLiteral("I");
    db::TransactionScope tx;
    const int changed = RIMRESVMT().UpdateClosingByCompany(g.exmtyp, g.exmknd, g.orddat, g.custcd, g.orddat, user, I);
    if (changed <= 0)
        return false;  // closed meanwhile: nothing of this group is ours
    if (RIMMAGAOT().ListDayRowsByClosing(g.exmtyp, g.exmknd, g.orddat, g.custcd, I) > 0)
        RIMMAGAOT().UpdateClosingByCompany(g.exmtyp, g.exmknd, g.orddat, g.custcd, g.orddat, user, I);
    IMMASUMTRow row;
    row.MAGDAT = g.orddat;
    row.EXMTYP = g.exmtyp;
    row.CUSTCD = g.custcd;
    row.PKGCOD = g.exmknd;
    row.MAGCNT = g.patcnt;
    auto num = [](const QString& s) { return s.trimmed().isEmpty() ? QStringLiteral("0") : s.trimmed(); };
    row.PKGAMT = num(g.pkgamt);
    row.CSTAMT = num(g.cstamt);
    row.INSAMT = num(g.insamt);
    row.CADAMT = num(g.cadamt);
    row.PADAMT = num(g.padamt);
    row.CASAMT = QStringLiteral("0");
    row.CARAMT = QStringLiteral("0");
    row.MAGAID = user;
    RIMMASUMT sums;
    if (sums.SelectByKey(g.orddat, g.exmtyp, g.custcd, g.exmknd) > 0)
        sums.Update(row);
    else
        sums.Insert(row);
    if (his::Active() && !g.saupno.trimmed().isEmpty()) {
        const QString amount = QString::number(fmt::Whole(row.PKGAMT) + fmt::Whole(row.CADAMT));
        closingEnqueue("G", true, g.orddat, fmt::Dashed(g.orddat) + u' ' + g.custcd + u' ' + g.custnm,
                       {g.saupno, g.custnm, g.exmknd, amount});
    }
    tx.commit();
    return true;
}

// ---- The receipts tab's lines ----

std::vector<PaymentRow> PaymentLines(const RIMMAGAMT& r, int n)
{
    std::vector<PaymentRow> out;
    for (int i = 0; i < n; ++i) {
        const qint64 cas = fmt::Whole(r.CASAMT[i]), car = fmt::Whole(r.CARAMT[i]);
        PaymentRow p;
        p.rcpdat = r.RCPDAT[i].trimmed();
        p.key.PATNUM = r.PATNUM[i].trimmed();
        p.patnme = r.PATNME[i].trimmed();
        p.custnm = r.CUSTNM[i].trimmed();
        p.saupno = r.SAUPNO[i].trimmed();
        p.key.EXMDAT = r.EXMDAT[i].trimmed();
        p.key.EXMSBK = r.EXMSBK[i].trimmed();
        p.key.EXMTYP = r.EXMTYP[i].trimmed();
        p.key.EXMKND = r.EXMKND[i].trimmed();
        p.key.EXMSEQ = r.EXMSEQ[i].trimmed();
        p.orddat = r.ORDDAT[i].trimmed();
        p.visdat = r.VISDAT[i].trimmed();
        p.recdat = r.RECDAT[i].trimmed();
        p.recnum = r.RECNUM[i].trimmed();
        p.resno = r.RESNUM[i].trimmed();
        p.ordnum = r.ORDNUM[i].trimmed();
        p.custcd = r.CUSTCD[i].trimmed();
        p.pkgcod = r.PKGCOD[i].trimmed();
        p.pkgnme = r.PKGNME[i].trimmed();
        p.magdat = r.MAGDAT[i].trimmed();
        p.closed = !p.magdat.isEmpty();
        if (cas == 0 && car == 0) {
            // What the desk and 수납관리 ask for the receipt.
            p.kind = QStringLiteral("미납");
            p.owed = pay::UnpaidBalance(fmt::Whole(r.PKGAMT[i]), fmt::Whole(r.PADAMT[i]), fmt::Whole(r.CSTAMT[i]),
                                        fmt::Whole(r.INSAMT[i]), fmt::Whole(r.PAIDAMT[i]), 0);
            out.push_back(p);
            continue;
        }
        for (const auto& [money, kind] : {std::pair{cas, "현금"}, std::pair{car, "카드"}}) {
            if (money == 0)
                continue;
            p.kind = QString::fromUtf8(kind);
            p.money = money;
            p.amount = QString::number(money < 0 ? -money : money);
            out.push_back(p);
        }
    }
    return out;
}

PaymentList ListPayments(const QString& from, const QString& to, const QString& form, const QString& filter)
{
    RIMMAGAMT r;
    const int n = r.ListReceiptsForClosing(from, to, form, filter);
    return {from, to, form, filter, PaymentLines(r, n)};
}

// ---- Open card requests ----

QStringList OpenCardRequests(const PaymentList& listed)
{
    // The receipts the closing stamps: those of its lines, by the visit and the
    // number their charge rows carry (a line's RECDAT is the day of its payment).
    using Receipt = std::pair<VisitKey, QString>;
    QSet<Receipt> receipts;
    for (const PaymentRow& r : listed.rows)
        if (!r.recnum.isEmpty())
            receipts.insert({r.key, r.recnum});
    RQVSCARDQ q;
    const int n = q.ListOpen();
    QStringList out;
    for (int i = 0; i < n; ++i) {
        const QString day = q.ORDDAT[i].trimmed().isEmpty() ? q.PAYDAT[i].trimmed() : q.ORDDAT[i].trimmed();
        const Receipt receipt{{q.PATNUM[i].trimmed(), q.EXMDAT[i].trimmed(), q.EXMSBK[i].trimmed(),
                               q.EXMTYP[i].trimmed(), q.EXMKND[i].trimmed(), q.EXMSEQ[i].trimmed()},
                              q.RECNUM[i].trimmed()};
        const bool onListedDay = day.isEmpty() || (day >= listed.from && day <= listed.to);
        if (onListedDay || (!q.RECNUM[i].trimmed().isEmpty() && receipts.contains(receipt)))
            out << closingCardName(q, i);
    }
    return out;
}

QStringList OpenCardRequestsOfClaims(const std::vector<ClaimRow>& rows)
{
    QSet<QString> claims;
    for (const ClaimRow& r : rows)
        if (!r.closed && !r.taxdat.isEmpty())
            if (const QString k = closingClaimKey(r.group, r.reqnum); !k.isEmpty())
                claims.insert(k);
    return closingOpenCardsOfClaims(claims);
}

// ---- Runs ----

QString RunResult::Message() const
{
    if (!openDays.isEmpty()) {
        QStringList named;
        for (const QString& d : openDays.mid(0, 5))
            named << fmt::Dashed(d);
        if (openDays.size() > 5)
            named << QStringLiteral("외 %1일").arg(openDays.size() - 5);
        return QStringLiteral("%1 수납 자료가 마감되지 않아 %2 수납 자료를 마감하지 않았습니다.")
                   .arg(named.join(QStringLiteral(", ")), fmt::Dashed(heldDay)) +
               QStringLiteral("\r\n\r\n수납은 그 날짜로 마감됩니다. 조회일자를 %1부터 하여 다시 조회한 뒤 마감하십시오.")
                   .arg(fmt::Dashed(openDays.front()));
    }
    if (!laterClosed.isEmpty()) {
        const QString held = fmt::Dashed(heldDay), later = fmt::Dashed(laterClosed);
        return closing ? QStringLiteral("%1 마감이 되어 있어 %2 수납 자료를 마감하지 않았습니다.\r\n\r\n"
                                        "%1 마감을 취소한 뒤 %2부터 날짜 차례로 다시 마감하십시오.")
                             .arg(later, held)
                       : QStringLiteral("%1 이후 마감된 자료가 있습니다.\r\n\r\n%1 이후 마감된 자료를 취소 후 다시 "
                                        "작업하세요!!! (%2 마감)")
                             .arg(held, later);
    }
    if (unlisted > 0)
        return QStringLiteral("%1 마감된 수납 자료 가운데 %2건이 조회되지 않아 마감을 취소하지 않았습니다.\r\n\r\n"
                              "조회일자를 %1(으)로, \"마감\" 또는 \"전체\"를 골라 다시 조회한 뒤 취소하십시오.")
            .arg(fmt::Dashed(heldDay))
            .arg(unlisted);
    if (!changes.isEmpty())
        return (closing ? QStringLiteral("조회한 뒤에 다른 곳에서 수납 자료가 바뀌어 마감하지 않았습니다.")
                        : QStringLiteral("조회한 뒤에 다른 곳에서 수납 자료가 바뀌어 마감을 취소하지 않았습니다.")) +
               QStringLiteral("\r\n\r\n") + changes.join(QStringLiteral("\r\n")) +
               QStringLiteral("\r\n\r\n바뀐 자료를 다시 조회하였습니다. 확인한 뒤 다시 하십시오.");
    if (!closedDeposits.isEmpty())
        return claims::closedDepositsOfClaimsRefusal(closedDeposits);
    if (!openCards.isEmpty())
        return QStringLiteral("카드 단말기에 요청한 뒤 결과가 기록되지 않은 카드요청이 있어 마감하지 않았습니다.\r\n\r\n") +
               openCards.join(QStringLiteral("\r\n")) +
               QStringLiteral("\r\n\r\n수납관리의 [미결카드]에서 단말기의 결과를 확인하여 정리한 뒤 마감하십시오.");
    QString m;
    if (!stoppedAt.isEmpty()) {
        // The rows handled before the one that stopped the run keep what was done.
        const QString did = closing ? QStringLiteral("마감처리") : QStringLiteral("마감 취소");
        m = stoppedAt + QStringLiteral(" 자료에서 작업이 중단되었습니다.") + QStringLiteral("\r\n\r\n") + error +
            QStringLiteral("\r\n\r\n") +
            kit::StoppedPartWay(changed, did, QStringLiteral("바뀐 자료는 없습니다."));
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
        m += QStringLiteral("병원 회계로 전송되지 않은 마감 자료가 있어 작업이 중단되었습니다. 다음 마감 때 다시 "
                            "전송합니다.\r\n\r\n") +
             unsent.join(QStringLiteral("\r\n"));
    }
    return m;
}

SendResult SendPostings()
{
    SendResult out;
    RQVSPOSTQ pending;
    const int n = pending.ListUnsent();
    for (int i = 0; i < n; ++i) {
        const QString postno = pending.POSTNO[i];
        PostingMemo memo{postno, pending.SEQNUM[i].trimmed(), pending.PREVAL[i].trimmed()};
        try {
            closingSendOne(pending.KIND[i], pending.CLOSTP[i] == u"Y", pending.POSDAT[i],
                           closingUnpack(pending.PARAMS[i]), &memo);
        } catch (const LinkError& e) {
            RQVSPOSTQ().MarkRefused(postno, e.text);
            out.refusedLabel = pending.LABEL[i];
            out.refusedError = e.text;
            return out;
        }
        RQVSPOSTQ().MarkSent(postno, qvs::now().toString(QStringLiteral("yyyyMMdd HHmmss")));
        ++out.sent;
    }
    return out;
}

QStringList ClosedOn(const PaymentList& listed)
{
    QStringList days;
    for (const PaymentRow& r : listed.rows)
        if (r.payment() && r.closed && !days.contains(r.magdat))
            days << r.magdat;
    days.sort();
    return days;
}

RunResult ClosePayments(const PaymentList& listed, bool close, const QString& date, const QString& user,
                        const Progress& progress)
{
    RunResult result;
    result.closing = close;
    if (!closingFlush(result))
        return result;
    // The lines this run stamps: a closing the open payments, a cancel those closed on its date.
    std::vector<const PaymentRow*> lines;
    for (const PaymentRow& r : listed.rows)
        if (r.payment() && !r.rcpdat.isEmpty() && !r.key.PATNUM.isEmpty() &&
            (close ? !r.closed : r.closed && r.magdat == date))
            lines.push_back(&r);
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
    bool committed = false, reopenedDay = false;
    closingStep(result, fmt::Dashed(date), [&] {
        db::TransactionScope tx;
        // In turn with every money event (they take this lock first), so that the list
        // read below stays as it is to the commit.
        RIMMAGAMT::TakeTurn();
        const PaymentList now = ListPayments(listed.from, listed.to, listed.form, listed.filter);
        result.changes = closingChanges(listed.rows, now.rows);
        if (!result.changes.isEmpty())
            return false;
        if (close) {
            result.openCards = OpenCardRequests(listed);
            if (!result.openCards.isEmpty())
                return false;
        }
        // The cash book is a chain, each day carrying the balance before it: a day is
        // closed or reopened only while no later day's closing stands on it, and no
        // day is closed while an earlier one still holds open money.
        const QString first = days.isEmpty() ? date : days.front();
        if (close && !days.isEmpty()) {
            RIMMAGAMT open;
            const int n = open.ListOpenPaymentDays(first, listed.form);
            for (int i = 0; i < n; ++i)
                result.openDays << open.ORDDAT[i].trimmed();
            if (!result.openDays.isEmpty()) {
                result.heldDay = first;
                return false;
            }
        }
        if (!close || !days.isEmpty()) {
            result.laterClosed = LaterClosing(first);
            if (!result.laterClosed.isEmpty()) {
                result.heldDay = first;
                return false;
            }
        }
        const QString state = close ? QStringLiteral("I") : QStringLiteral("D");
        bool cashRow = false;
        if (!close) {
            RIMMACAST row;
            cashRow = row.SelectByKey(date, QStringLiteral("A")) > 0;
            // The day's row goes with the last of its closed money: one that the list
            // does not show (another form, another range) keeps the day closed.
            int closedThatDay = 0;
            for (const PaymentRow& r : ListPayments(date, date, QString(), QStringLiteral("Y")).rows)
                if (r.payment() && r.magdat == date)
                    ++closedThatDay;
            if (closedThatDay != int(lines.size())) {
                result.heldDay = date;
                result.unlisted = closedThatDay - int(lines.size());
                return false;
            }
            if (cashRow)
                row.Delete(date, QStringLiteral("A"));
        }
        if (lines.empty()) {
            if (cashRow) {
                tx.commit();
                reopenedDay = true;
            }
            return false;
        }
        // Receipts and visits follow the charge rows: a closing stamps them after
        // the rows, a cancel reopens them while the rows still carry the date.
        RIMRECEMT receipts;
        RIMRESVMT visits;
        int stamped = 0;
        if (!close) {
            receipts.UpdateClosingOfPayments(listed.from, listed.to, listed.form, date, QString(), QString(), state);
            visits.UpdateClosingOfPayments(listed.from, listed.to, listed.form, date, QString(), QString(), state);
            stamped = RIMMAGAMT().UpdateClosingOfPayments(listed.from, listed.to, listed.form, date, QString(),
                                                          QString(), state);
        } else {
            // Oldest day first: a receipt paid on two days is closed with the first,
            // and each day's cash row carries the one before it.
            for (const QString& day : days) {
                stamped += RIMMAGAMT().UpdateClosingOfPayments(day, day, listed.form, QString(), day, user, state);
                receipts.UpdateClosingOfPayments(listed.from, listed.to, listed.form, day, day, user, state);
                visits.UpdateClosingOfPayments(listed.from, listed.to, listed.form, day, day, user, state);
                closingCashRow(day, cashOf.value(day), user);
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
        tx.commit();
        committed = true;
        return false;
    });
    result.changed = (committed ? int(lines.size()) : 0) + (reopenedDay ? 1 : 0);
    if (committed || reopenedDay)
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
    if (close) {
        result.openCards = OpenCardRequestsOfClaims(rows);
        if (!result.openCards.isEmpty())
            return result;
    }
    if (!close) {
        // The deposits tab lists the deposits of closed claims only: their closings go first.
        db::TransactionScope readOnly;
        for (const ClaimRow& r : rows)
            if (!r.taxdat.isEmpty() && r.closed)
                for (const QString& d : claims::HoldClosedDeposits(IsInvoiceGroup(r.group), r.reqknd, r.taxdat,
                                                                   r.taxnum))
                    result.closedDeposits << (r.label.isEmpty() ? closingClaimLabel(date, r.taxdat, r.taxnum)
                                                                : r.label) +
                                                 QStringLiteral(": ") + d;
        if (!result.closedDeposits.isEmpty())
            return result;
    }
    if (!closingFlush(result))
        return result;
    for (const ClaimRow& r : rows) {
        if (r.taxdat.isEmpty() || r.closed != !close)
            continue;
        QStringList open;
        QString changed;
        const QString label = r.label.isEmpty() ? closingClaimLabel(date, r.taxdat, r.taxnum) : r.label;
        bool ours = false;
        if (!closingStep(result, label, [&] { return ours = WriteClaim(r, close, date, user, &open, &changed); }))
            break;
        if (!open.isEmpty()) {
            // A card request of its visits was opened since the check above.
            result.openCards = open;
            break;
        }
        if (!ours) {
            // Closed, reopened or changed by another workstation since the list was read.
            result.elsewhere << label + QStringLiteral(": ") + (changed.isEmpty() ? closingElsewhere(close) : changed);
            continue;
        }
        if (!closingFlush(result))
            break;
        if (progress)
            progress(label + (close ? kClosedText : kReopenedText));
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
    for (const DepositRow& r : rows) {
        if (r.taxdat.isEmpty() || r.closed != !close)
            continue;
        const QString label =
            r.label.isEmpty() ? closingClaimLabel(date, r.taxdat, r.taxnum) + u'-' + r.recnum : r.label;
        bool ours = false;
        QString changed;
        if (!closingStep(result, label, [&] { return ours = WriteDeposit(r, close, date, user, &changed); }))
            break;
        if (!ours) {
            // Cancelled, changed, closed or reopened by another workstation since the list was read.
            result.elsewhere << label + QStringLiteral(": ") + (changed.isEmpty() ? closingElsewhere(close) : changed);
            continue;
        }
        if (!closingFlush(result))
            break;
        if (progress)
            progress(label + (close ? kClosedText : kReopenedText));
    }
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
        if (!closingStep(result, label, [&] { return ConvertGroup(g, user); }) || !closingFlush(result))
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
        result.openCards = OpenCardRequests(open);
        if (!result.openCards.isEmpty())
            return result;
    }
    if (!closingFlush(result))
        return result;
    QSet<VisitDay> days;
    for (const PaymentRow& r : rows) {
        if (r.rcpdat.isEmpty() || r.key.PATNUM.isEmpty() || r.closed)
            continue;
        const QString label = closingPaymentLabel(r, r.rcpdat);
        QStringList open;
        if (!closingStep(result, label, [&] { return WritePayment(r, true, r.rcpdat, user, days, &open); }))
            break;
        if (!open.isEmpty()) {
            result.openCards = open;
            break;
        }
        if (!closingFlush(result))
            break;
        if (progress)
            progress(label + u' ' + kClosedText);
    }
    return result;
}

// ---- Cash book ----

QString LaterClosing(const QString& date)
{
    RIMMACAST later;
    return later.SelectFirstAfter(date, QStringLiteral("A")) > 0 ? later.MAGDAT.text().trimmed() : QString();
}

void DeleteCashRow(const QString& date)
{
    db::TransactionScope tx;
    RIMMACAST cash;
    if (cash.SelectByKey(date, QStringLiteral("A")) > 0)
        cash.Delete(date, QStringLiteral("A"));
    tx.commit();
}

void StoreCashRow(const QString& date, double carried, double income, double deposit, double balance,
                  const QString& remark, const QString& user)
{
    IMMACASTRow row;
    row.MAGDAT = date;
    row.EXMTYP = QStringLiteral("A");
    row.CARAMT = QString::number(fmt::RoundWon(carried));
    row.CAHAMT = QString::number(fmt::RoundWon(income));
    row.RECAMT = QString::number(fmt::RoundWon(deposit));
    row.BALAMT = QString::number(fmt::RoundWon(balance));
    row.REMARK = remark;
    row.MAGAID = user;
    db::TransactionScope tx;
    RIMMACAST cash;
    if (cash.SelectByKey(date, row.EXMTYP) > 0)
        cash.Update(row);
    else
        cash.Insert(row);
    tx.commit();
}

double CarriedForward(const QString& date)
{
    RIMMACAST cash;
    if (cash.SelectLastBefore(date, QStringLiteral("A")) > 0)
        return double(fmt::Whole(cash.BALAMT.text()));
    return 0;
}

}  // namespace closing
