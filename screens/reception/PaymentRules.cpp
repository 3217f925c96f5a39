#include "screens/reception/PaymentRules.h"

#include "app/shell/TQVDATMOD.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/db/Transaction.h"
#include "records/exam/RIMMACAST.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/reception/PaymentSteps.h"

#include <tuple>


namespace pay {

const char* const kCancelledReceipt = "취소된 수납 자료는 수납할 수 없습니다.";
const char* const kMissingReceipt = "수납 자료가 없습니다.";
const char* const kCardApprovedReceipt = "카드승인된 수납 자료입니다. 남은 금액은 현금결제로 수납하십시오.";
const char* const kCardPaidReceipt = "카드로 수납된 금액이 있는 수납 자료입니다. 남은 금액은 현금결제로 수납하십시오.";
const char* const kNoCardApproval = "취소할 카드승인 자료가 없습니다.";
const char* const kCancelByCard = "카드승인된 수납 자료입니다. 카드결제를 선택하여 취소하십시오.";
const char* const kOpenCardRequest =
    "카드 단말기에 요청한 뒤 결과가 기록되지 않은 수납 자료입니다.\r\n\r\n"
    "수납관리의 [미결카드]에서 단말기의 결과를 확인하여 정리한 뒤 하십시오.";
const char* const kOpenCardRequestOfVisit =
    "카드 단말기에 요청한 뒤 결과가 기록되지 않은 카드 요청이 있는 검진입니다.\r\n\r\n"
    "수납관리의 [미결카드]에서 단말기의 결과를 확인하여 정리한 뒤 하십시오.";
const char* const kVisitNotReceived =
    "이 검진의 접수가 취소되어 수납할 수 없습니다.\r\n\r\n바뀐 자료를 다시 조회하였습니다. 확인한 뒤 다시 하십시오.";
const char* const kUnansweredRequest =
    "카드 단말기의 응답을 받지 못하여 승인되었는지 알 수 없습니다. 수납 자료에는 기록하지 않았습니다.\r\n\r\n"
    "카드 단말기의 거래내역을 확인한 뒤 수납관리의 [미결카드]에서 정리하십시오.";

qint64 TruncTens(qint64 v) { return v / 10 * 10; }

Panels PanelAmounts(qint64 PKGAMT, qint64 INSAMT, qint64 PADAMT, qint64 CADAMT, qint64 paidCASAMT,
                    qint64 paidCARAMT, bool rounded)
{
    Panels p;
    p.pkgamt = PKGAMT;
    p.insamt = INSAMT;
    p.padamt = PADAMT;
    p.cadamt = CADAMT;
    if (rounded) {
        const qint64 share = TruncTens(p.cstamt + p.insamt);
        p.indamt = fmt::RoundTens(p.pkgamt - share);
        p.rptamt = fmt::RoundTens(p.pkgamt + p.padamt - share);
    } else {
        p.indamt = p.pkgamt - (p.cstamt + p.insamt);
        p.rptamt = p.pkgamt + p.padamt - (p.cstamt + p.insamt);
    }
    p.rcpamt = paidCASAMT + paidCARAMT;
    p.misamt = p.rptamt - p.rcpamt;
    p.receiptPKGAMT = PKGAMT;
    p.receiptINSAMT = INSAMT;
    return p;
}

VisitCharge ReadVisitCharge(const VisitKey& key)
{
    VisitCharge out;
    RIMRESVMT v;
    if (v.SelectByKey(key) < 1)
        return out;
    out.found = true;
    out.PKGAMT = fmt::Whole(v.PKGAMT.text());
    out.CSTAMT = fmt::Whole(v.CSTAMT.text());
    out.INSAMT = fmt::Whole(v.INSAMT.text());
    return out;
}

Panels ChargedPanels(Panels receipt, const VisitCharge& visit)
{
    if (!visit.found)
        return receipt;
    receipt.pkgamt = visit.PKGAMT;
    receipt.cstamt = visit.CSTAMT;
    receipt.insamt = visit.INSAMT;
    return receipt;
}

qint64 UnpaidBalance(qint64 PKGAMT, qint64 PADAMT, qint64 CSTAMT, qint64 INSAMT, qint64 CASAMT, qint64 CARAMT)
{
    return fmt::RoundTens(PKGAMT + PADAMT - CSTAMT - INSAMT - CASAMT - CARAMT);
}

QString ShortKindName(const QString& name)
{
    QString s = name;
    s.remove(QStringLiteral("검진"));
    s.remove(QStringLiteral("전환기"));
    return s;
}

QString PackageKindNames(const QString& PKGCOD, const QHash<QString, QString>& kinds)
{
    QStringList parts;
    for (const QString& code : {PKGCOD.mid(3, 2), PKGCOD.mid(1, 2)}) {
        if (code.isEmpty() || !kinds.contains(code))
            continue;
        const QString n = ShortKindName(kinds.value(code));
        if (!n.isEmpty())
            parts << n;
    }
    return parts.join(u'+');
}

QString AfterSecondDot(const QString& ip)
{
    QString s = ip;
    for (int i = 0; i < 2; ++i) {
        const int dot = s.indexOf(u'.');
        if (dot < 0)
            break;
        s = s.mid(dot + 1);
    }
    return s;
}

Seen Seen::of(const QString& RCPTYP, const QString& PKGAMT, const QString& PADAMT, const QString& CASAMT,
              const QString& CARAMT, const QString& DELDAT)
{
    Seen s;
    s.known = true;
    s.RCPTYP = RCPTYP.trimmed();
    s.DELDAT = DELDAT.trimmed();
    s.PKGAMT = fmt::Whole(PKGAMT);
    s.PADAMT = fmt::Whole(PADAMT);
    s.CASAMT = fmt::Whole(CASAMT);
    s.CARAMT = fmt::Whole(CARAMT);
    return s;
}

QVariantMap Seen::toMap() const
{
    if (!known)
        return {};
    return {{QStringLiteral("exists"), exists},          {QStringLiteral("RCPTYP"), RCPTYP},
            {QStringLiteral("DELDAT"), DELDAT},          {QStringLiteral("PKGAMT"), PKGAMT},
            {QStringLiteral("PADAMT"), PADAMT},          {QStringLiteral("CASAMT"), CASAMT},
            {QStringLiteral("CARAMT"), CARAMT}};
}

Seen Seen::fromMap(const QVariantMap& m)
{
    Seen s;
    if (m.isEmpty())
        return s;
    s.known = true;
    s.exists = m.value(QStringLiteral("exists"), true).toBool();
    s.RCPTYP = m.value(QStringLiteral("RCPTYP")).toString();
    s.DELDAT = m.value(QStringLiteral("DELDAT")).toString();
    s.PKGAMT = m.value(QStringLiteral("PKGAMT")).toLongLong();
    s.PADAMT = m.value(QStringLiteral("PADAMT")).toLongLong();
    s.CASAMT = m.value(QStringLiteral("CASAMT")).toLongLong();
    s.CARAMT = m.value(QStringLiteral("CARAMT")).toLongLong();
    return s;
}

QString NothingToPay(const VisitKey& key, const QString& PATNME)
{
    if (key.PATNUM.isEmpty() || key.EXMKND.isEmpty() || key.EXMSEQ.isEmpty())
        return {};
    RIMRESVMT visit;
    const bool found = visit.SelectByKey(key) > 0;
    const QString status = found ? visit.STATUS.text().trimmed() : QString();
    if (status == QLatin1String("B") || status == QLatin1String("D"))
        return {};
    const QString word = status == QLatin1String("A") ? QStringLiteral("접수") : QStringLiteral("예약");
    return QStringLiteral("%1(%2)님의 %3 자료가 취소되었습니다.\r\n\r\n수납할 자료가 없습니다.")
        .arg(PATNME, key.PATNUM, word);
}

bool HoldsCardApproval(const QString& RCPTYP, const QString& CARDNO)
{
    return RCPTYP.trimmed() == QLatin1String("Y") && !CARDNO.trimmed().isEmpty();
}

std::optional<qvs::Refused> CardPaymentRefusal(const QString& RCPTYP, const QString& CARDNO, const QString& CARAMT)
{
    if (HoldsCardApproval(RCPTYP, CARDNO))
        return QString::fromUtf8(kCardApprovedReceipt);
    if (RCPTYP.trimmed() == QLatin1String("Y") && fmt::Whole(CARAMT) != 0)
        return QString::fromUtf8(kCardPaidReceipt);
    return std::nullopt;
}

namespace {

QString payNum(qint64 v) { return QString::number(v); }

IMMAGAMTRow payChargeOf(const IMRECEMTRow& r, const QString& ORDDAT)
{
    IMMAGAMTRow m;
    VisitKey::of(r).into(m);
    m.ORDDAT = ORDDAT;
    m.ORDNUM = QStringLiteral("0");
    m.STATUS = r.STATUS;
    m.INSUNO = r.INSUNO;
    m.PKGCOD = r.PKGCOD;
    m.PKGAMT = m.CSTAMT = m.INSAMT = m.CADAMT = m.PADAMT = m.IADAMT = QStringLiteral("0");
    m.CASAMT = m.CARAMT = QStringLiteral("0");
    m.RECNUM = r.RECNUM;
    m.ADDTYP = r.ADDTYP;
    m.CUSTCD = r.CUSTCD;
    m.RCPTYP = QStringLiteral("Y");
    return m;
}

// The card terminal's columns of a receipt, in the order they are copied.
std::vector<QString IMRECEMTRow::*> payApprovalColumns()
{
    return {&IMRECEMTRow::VANTYP, &IMRECEMTRow::VANSEQ, &IMRECEMTRow::CARTYP, &IMRECEMTRow::CARDNO,
            &IMRECEMTRow::CARDYM, &IMRECEMTRow::CARDHB, &IMRECEMTRow::CARDAP, &IMRECEMTRow::CARDAT,
            &IMRECEMTRow::JNPYNO, &IMRECEMTRow::MEIPCD, &IMRECEMTRow::MEIPNM, &IMRECEMTRow::MEIPNO,
            &IMRECEMTRow::GAMGNO, &IMRECEMTRow::ANSCOD, &IMRECEMTRow::ANSMSG};
}

std::optional<EventResult> payIfRefused(const std::optional<qvs::Refused>& why)
{
    if (!why)
        return std::nullopt;
    return payRefused(*why);
}

// The visit of the receipt, held before the receipt (the order every action on a
// visit takes), so that a reception cancel or an added item taken back at the same
// moment either waits for the event or is read by it as committed. A payment on a
// visit no longer received (cancelled since) is refused; a cancel of money is not.
std::optional<EventResult> payHoldVisit(const ReceiptKey& k, bool payment, RIMRESVMT& visit)
{
    const bool exists = visit.HoldByKey(VisitKey::of(k)) > 0;
    const QString status = exists ? visit.STATUS.text().trimmed() : QString();
    if (!payment || status == QLatin1String("B") || status == QLatin1String("D"))
        return std::nullopt;
    return payRefused(QString::fromUtf8(kVisitNotReceived), true);
}

QString payState(bool exists, const QString& RCPTYP, const QString& DELDAT)
{
    if (!exists)
        return QStringLiteral("없음");
    if (!DELDAT.trimmed().isEmpty())
        return QStringLiteral("수납취소");
    return RCPTYP.trimmed() == QLatin1String("Y") ? QStringLiteral("수납") : QStringLiteral("미수납");
}

// The refusal of an event chosen on a reading the stored receipt no longer
// matches, naming each change as the payment screens caption it; none when it
// matches (or the screen gave no reading).
std::optional<EventResult> payStale(const Seen& seen, bool exists, const IMRECEMTRow& now)
{
    if (!seen.known)
        return std::nullopt;
    QStringList changes;
    const QString was = payState(seen.exists, seen.RCPTYP, seen.DELDAT);
    const QString is = payState(exists, now.RCPTYP, now.DELDAT);
    if (was != is)
        changes << QStringLiteral("수납상태: %1 → %2").arg(was, is);
    if (exists && seen.exists) {
        const std::tuple<const char*, qint64, qint64> amounts[] = {
            {"묶음금액", seen.PKGAMT, fmt::Whole(now.PKGAMT)},
            {"개인추가", seen.PADAMT, fmt::Whole(now.PADAMT)},
            {"현금수납", seen.CASAMT, fmt::Whole(now.CASAMT)},
            {"카드수납", seen.CARAMT, fmt::Whole(now.CARAMT)}};
        for (const auto& [caption, before, after] : amounts)
            if (before != after)
                changes << QStringLiteral("%1: %2 → %3")
                               .arg(QString::fromUtf8(caption), fmt::Money(before), fmt::Money(after));
    }
    if (changes.isEmpty())
        return std::nullopt;
    return payRefused(QStringLiteral("조회한 뒤에 다른 곳에서 이 수납 자료가 바뀌었습니다.\r\n\r\n") +
                          changes.join(QStringLiteral("\r\n")) +
                          QStringLiteral("\r\n\r\n바뀐 자료를 다시 조회하였습니다. 확인한 뒤 다시 하십시오."),
                      true);
}

QString payClosedWords(bool cancel)
{
    return QStringLiteral("이미 일일마감이 완료 되었습니다.\r\n\r\n마감을 취소를 하신 후 %1 하실 수 있습니다.")
        .arg(cancel ? QStringLiteral("수납취소를") : QStringLiteral("수납을"));
}

// A money event never lands in a day already closed: refused in the reception
// cancel's words while the date its money lands on has its daily closing, until
// the closing is cancelled.
std::optional<EventResult> payClosedDay(const QStringList& dates, bool cancel)
{
    return payIfRefused(ClosedDayRefusal(dates, cancel));
}

QString payIssued(const RIMMAGAMT& m) { return m.ORDNUM.at(0); }

// The money lines of the receipt as stored (inside an event: read after its turn,
// so that a closing committed meanwhile is seen).
std::vector<MoneyLine> payMoneyLines(const ReceiptKey& k)
{
    RIMMAGAMT m;
    const int n = k.RECNUM.trimmed().isEmpty() ? 0 : m.ListMoneyOfReceipt(VisitKey::of(k), k.RECDAT, k.RECNUM);
    std::vector<MoneyLine> out;
    out.reserve(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        const QString stamp = m.MAGDAT[i].trimmed();
        out.push_back(
            {fmt::Whole(m.CASAMT[i]), fmt::Whole(m.CARAMT[i]), stamp.isEmpty() ? m.ORDDT2[i].trimmed() : stamp});
    }
    return out;
}

// The refusal of a give-back while money it would reverse stands closed.
std::optional<EventResult> payClosedMoney(const ReceiptKey& k, GiveBack what)
{
    const QString day = ClosedStandingDay(payMoneyLines(k), what);
    if (day.isEmpty())
        return std::nullopt;
    return payRefused(ClosedMoneyRefusal(day));
}

std::optional<EventResult> payOpenCardRefusal(const ReceiptKey& k)
{
    return payIfRefused(payOpenCardWords(k, true));
}

}  // namespace

// The receipt of the key inside the open transaction, held until it ends; false
// when it has none.
bool payReadReceipt(const ReceiptKey& k, IMRECEMTRow& row)
{
    if (k.RECNUM.trimmed().isEmpty())
        return false;
    RIMRECEMT r;
    if (r.HoldByKey(VisitKey::of(k), k.RECDAT, k.RECNUM) < 1)
        return false;
    row = r.row();
    return true;
}

// An event a rule refused: nothing is written and the rule's words are told;
// `stale`, the receipt or its visit changed since the screen read them.
EventResult payRefused(const qvs::Refused& why, bool stale)
{
    EventResult res;
    res.refused = why;
    res.stale = stale;
    return res;
}

EventResult payRefusal(const char* text)
{
    return payRefused(QString::fromUtf8(text));
}

// Every money event and the daily closing take turns on the charge rows from the
// event's first statement, so that a closing committed meanwhile is seen, and
// neither waits on a row the other holds while holding the turn.
void payTakeTurn()
{
    RIMMAGAMT::TakeTurn();
}

QString ClosedStandingDay(const std::vector<MoneyLine>& lines, GiveBack what)
{
    // Each form on its own: a cancel reverses all of a form's money, so what stands
    // is what that form took since its lines last summed to nothing.
    const auto standing = [&lines](qint64 MoneyLine::*form) {
        QString latest;
        qint64 sum = 0;
        for (const MoneyLine& l : lines) {
            if (l.*form == 0)
                continue;
            sum += l.*form;
            if (sum == 0)
                latest.clear();
            else if (l.closedOn > latest)
                latest = l.closedOn;
        }
        return latest;
    };
    const QString cash = what == GiveBack::Card ? QString() : standing(&MoneyLine::cash);
    const QString card = what == GiveBack::CashOnly ? QString() : standing(&MoneyLine::card);
    return std::max(cash, card);
}

qvs::Refused ClosedMoneyRefusal(const QString& day)
{
    return QStringLiteral(
               "%1에 마감된 수납 금액이 있어 취소할 수 없습니다.\r\n\r\n"
               "일일마감에서 %1 마감을 취소를 하신 후 수납취소를 하실 수 있습니다.")
        .arg(fmt::Dashed(day));
}

QString GiveBackClosedDay(const ReceiptKey& key, bool byCard)
{
    if (key.RECNUM.trimmed().isEmpty())
        return {};
    RIMRECEMT r;
    if (r.SelectByKey(VisitKey::of(key), key.RECDAT, key.RECNUM) < 1)
        return {};
    const bool approval = HoldsCardApproval(r.RCPTYP.text(), r.CARDNO.text());
    const GiveBack what = byCard ? GiveBack::Card : approval ? GiveBack::CashOnly : GiveBack::CashAndCard;
    return ClosedStandingDay(payMoneyLines(key), what);
}

std::vector<MoneyLine> MoneyLinesOf(const ReceiptKey& key)
{
    return payMoneyLines(key);
}

bool DayClosed(const QString& date)
{
    return !date.trimmed().isEmpty() && RIMMACAST().SelectByKey(date.trimmed(), QStringLiteral("A")) > 0;
}

std::optional<qvs::Refused> ClosedDayRefusal(const QStringList& dates, bool cancel)
{
    // Money is dated the day it moves: a closed day refuses what lands on it, and
    // the closing of an earlier day (the visit's) none of a balance taken later. Money
    // that moved on a closed day is held by its lines (GiveBackClosedDay).
    for (const QString& d : dates)
        if (DayClosed(d))
            return payClosedWords(cancel);
    return std::nullopt;
}

EventResult RecordCashPayment(const CashEvent& e)
{
    db::TransactionScope tx;
    payTakeTurn();
    RIMRESVMT visit;
    if (const std::optional<EventResult> gone = payHoldVisit(e.key, true, visit))
        return *gone;
    IMRECEMTRow stored;
    const bool exists = payReadReceipt(e.key, stored);
    if (const std::optional<EventResult> open = payOpenCardRefusal(e.key))
        return *open;
    if (exists && !stored.DELDAT.trimmed().isEmpty())
        return payRefusal(kCancelledReceipt);
    if (const std::optional<EventResult> stale = payStale(e.seen, exists, stored))
        return *stale;
    if (const std::optional<EventResult> closed = payClosedDay({e.date}, false))
        return *closed;
    const bool paidInPart = exists && stored.RCPTYP == QLatin1String("Y");
    // One approval per receipt, and its amount is what the terminal reverses: more
    // card money on it is refused, the rest is taken in cash.
    if (paidInPart && e.CARAMT != 0 && HoldsCardApproval(stored.RCPTYP, stored.CARDNO))
        return payRefusal(kCardApprovedReceipt);
    IMRECEMTRow r;
    payKeyInto(r, e.key);
    r.RCPDAT = e.date;
    r.RCPTYP = QStringLiteral("Y");
    r.STATUS = e.STATUS;
    r.INSUNO = e.INSUNO;
    r.RECEID = G_UserId;
    r.PKGCOD = e.PKGCOD;
    r.PKGAMT = payNum(e.PKGAMT);
    r.CSTAMT = payNum(e.CSTAMT);
    r.INSAMT = payNum(e.INSAMT);
    r.CADAMT = payNum(e.CADAMT);
    r.PADAMT = payNum(e.PADAMT);
    r.CASAMT = payNum(e.CASAMT + (paidInPart ? fmt::Whole(stored.CASAMT) : 0));
    r.CARAMT = payNum(e.CARAMT + (paidInPart ? fmt::Whole(stored.CARAMT) : 0));
    r.ADDTYP = e.ADDTYP;
    r.CARDCD = e.CARDCD;
    r.CARDNM = e.CARDNM;
    r.CUSTCD = e.CUSTCD;
    if (paidInPart) {
        // The approval of the earlier card payment stays, so that it can be cancelled.
        for (QString IMRECEMTRow::*c : payApprovalColumns())
            r.*c = stored.*c;
        if (r.CARDCD.isEmpty() && r.CARDNM.isEmpty()) {
            r.CARDCD = stored.CARDCD;
            r.CARDNM = stored.CARDNM;
        }
    }
    if (exists) {
        RIMRECEMT().Update(r);
    } else {
        RIMRECEMT ins;
        ins.InsertWithNextNumber(r);
        r.RECNUM = ins.RECNUM.text();
    }
    IMMAGAMTRow m = payChargeOf(r, e.date);
    m.CASAMT = payNum(e.CASAMT);
    m.CARAMT = payNum(e.CARAMT);
    m.RECDAT = e.date;
    m.CARDCD = e.CARDCD;
    m.CARDNM = e.CARDNM;
    m.REMARK = QStringLiteral("현금수납자료");
    RIMMAGAMT charge;
    charge.InsertWithNextOrderNumbers({m});
    tx.commit();
    EventResult res;
    res.ok = true;
    res.RECNUM = r.RECNUM;
    res.ORDNUM = payIssued(charge);
    // The day the money moved, not the receipt's (a balance owed from an earlier day).
    res.said = fmt::Dashed(e.date) + QStringLiteral(" 자료가 수납 되었습니다.");
    return res;
}

EventResult RecordCashCancel(const CashEvent& e)
{
    db::TransactionScope tx;
    payTakeTurn();
    RIMRESVMT visit;
    payHoldVisit(e.key, false, visit);
    IMRECEMTRow stored;
    const bool exists = payReadReceipt(e.key, stored);
    if (!exists)
        return payRefusal(kMissingReceipt);
    if (const std::optional<EventResult> open = payOpenCardRefusal(e.key))
        return *open;
    if (const std::optional<EventResult> stale = payStale(e.seen, exists, stored))
        return *stale;
    if (const std::optional<EventResult> closed = payClosedDay({e.date}, true))
        return *closed;
    // A card approval is reversed by the terminal only: its amount and its reply stay.
    const bool approval = HoldsCardApproval(stored.RCPTYP, stored.CARDNO);
    const qint64 cash = fmt::Whole(stored.CASAMT), card = approval ? 0 : fmt::Whole(stored.CARAMT);
    if (approval && cash == 0)
        return payRefusal(kCancelByCard);
    // The cancel gives back all the money it reverses: refused while a day that
    // money moved on stays closed (the receipt's and the visit's stamps say nothing
    // of money taken since, nor of money already given back).
    if (std::optional<EventResult> closed =
            payClosedMoney(e.key, approval ? GiveBack::CashOnly : GiveBack::CashAndCard))
        return *closed;
    IMRECEMTRow r = stored;
    r.STATUS = e.STATUS;
    r.INSUNO = e.INSUNO;
    r.RECEID = G_UserId;
    r.PKGCOD = e.PKGCOD;
    r.ADDTYP = e.ADDTYP;
    r.CUSTCD = e.CUSTCD;
    r.CASAMT = QStringLiteral("0");
    if (approval) {
        r.CARAMT = payNum(fmt::Whole(stored.CARAMT));
    } else {
        r.RCPDAT.clear();
        r.RCPTYP = QStringLiteral("N");
        r.CARAMT = QStringLiteral("0");
        r.CARDCD = e.CARDCD;
        r.CARDNM = e.CARDNM;
        for (QString IMRECEMTRow::*c : payApprovalColumns())
            (r.*c).clear();
    }
    for (QString* a : {&r.PKGAMT, &r.CSTAMT, &r.INSAMT, &r.CADAMT, &r.PADAMT})
        *a = payNum(fmt::Whole(*a));
    RIMRECEMT().Update(r);
    // One charge row per form of money reversed, so that each list shows it as it was paid.
    std::vector<IMMAGAMTRow> rows;
    auto reversal = [&](qint64 casamt, qint64 caramt) {
        IMMAGAMTRow m = payChargeOf(r, e.date);
        m.CASAMT = payNum(-casamt);
        m.CARAMT = payNum(-caramt);
        m.RECDAT = e.date;
        m.CARDCD = e.CARDCD;
        m.CARDNM = e.CARDNM;
        m.REMARK = QStringLiteral("현금수납취소자료");
        rows.push_back(m);
    };
    if (cash != 0 || card == 0)
        reversal(cash, 0);
    if (card != 0)
        reversal(0, card);
    RIMMAGAMT charge;
    charge.InsertWithNextOrderNumbers(rows);
    tx.commit();
    EventResult res;
    res.ok = true;
    res.RECNUM = r.RECNUM;
    res.ORDNUM = payIssued(charge);
    res.said = fmt::Dashed(e.date) + QStringLiteral(" 수납 자료가 취소 되었습니다.");
    return res;
}

namespace {

// The refusals of a card event on the receipt as read (held) inside the transaction.
// The card columns of a receipt or charge row from the terminal's reply.
template <class Row>
void payCardColumns(Row& r, const CardEvent& e)
{
    r.VANTYP = QStringLiteral("02");
    r.VANSEQ = e.reply.VANSEQ;
    r.CARTYP = e.cancel ? QStringLiteral("22") : QStringLiteral("12");
    r.CARDNO = e.CARDNO;
    r.CARDNM = e.reply.CARDNM;
    r.CARDYM = e.CARDYM;
    r.CARDHB = e.CARDHB;
    r.CARDAP = e.reply.CARDAP;
    r.CARDAT = e.reply.CARDAT;
    r.MEIPCD = e.reply.MEIPCD;
    r.MEIPNM = e.reply.MEIPNM;
    r.MEIPNO = e.reply.MEIPNO;
    r.GAMGNO = e.reply.GAMGNO;
    r.ANSCOD = e.reply.ANSCOD;
    r.ANSMSG = e.reply.ANSMSG;
}

std::optional<EventResult> payCardRefusal(const CardEvent& e, bool exists, const IMRECEMTRow& stored)
{
    if (e.cancel && !exists)
        return payRefusal(kMissingReceipt);
    if (!e.cancel && exists && !stored.DELDAT.trimmed().isEmpty())
        return payRefusal(kCancelledReceipt);
    if (std::optional<EventResult> stale = payStale(e.seen, exists, stored))
        return stale;
    if (std::optional<EventResult> closed = payClosedDay({e.date, e.today}, e.cancel))
        return closed;
    const bool approval = exists && HoldsCardApproval(stored.RCPTYP, stored.CARDNO);
    if (e.cancel) {
        if (!approval)
            return payRefusal(kNoCardApproval);
        // The terminal would give back money of a closed day.
        if (std::optional<EventResult> closed = payClosedMoney(e.key, GiveBack::Card))
            return closed;
        // The terminal reverses the approval whole: the amount it took, no other.
        if (e.amount != fmt::Whole(stored.CARAMT))
            return payRefused(QStringLiteral("카드승인 금액은 %1원입니다. 취소할 금액이 다릅니다.")
                                  .arg(fmt::Money(fmt::Whole(stored.CARAMT))));
        return std::nullopt;
    }
    if (!exists)
        return std::nullopt;
    return payIfRefused(CardPaymentRefusal(stored.RCPTYP, stored.CARDNO, stored.CARAMT));
}

}  // namespace

std::optional<EventResult> ChangedSinceSeen(const ReceiptKey& key, const Seen& seen)
{
    if (!seen.known)
        return std::nullopt;
    IMRECEMTRow stored;
    RIMRECEMT r;
    const bool exists = !key.RECNUM.trimmed().isEmpty() && r.SelectByKey(VisitKey::of(key), key.RECDAT, key.RECNUM) > 0;
    if (exists)
        stored = r.row();
    return payStale(seen, exists, stored);
}

EventResult CheckCardEvent(const CardEvent& e)
{
    db::TransactionScope tx;
    payTakeTurn();
    RIMRESVMT visit;
    if (const std::optional<EventResult> gone = payHoldVisit(e.key, !e.cancel, visit))
        return *gone;
    IMRECEMTRow stored;
    const bool exists = payReadReceipt(e.key, stored);
    if (const std::optional<EventResult> open = payOpenCardRefusal(e.key))
        return *open;
    if (std::optional<EventResult> refused = payCardRefusal(e, exists, stored))
        return *refused;
    EventResult ok;
    ok.ok = true;
    return ok;
}

EventResult RecordCardEvent(const CardEvent& e)
{
    db::TransactionScope tx;
    payTakeTurn();
    // Checked again as held: the visit may have been cancelled while the terminal answered.
    RIMRESVMT visit;
    if (const std::optional<EventResult> gone = payHoldVisit(e.key, !e.cancel, visit))
        return *gone;
    IMRECEMTRow stored;
    const bool exists = payReadReceipt(e.key, stored);
    if (std::optional<EventResult> refused = payCardRefusal(e, exists, stored))
        return *refused;

    const bool paidInPart = exists && stored.RCPTYP == QLatin1String("Y");
    const qint64 cash = paidInPart ? fmt::Whole(stored.CASAMT) : 0;
    // A cancel that leaves cash paid keeps the receipt paid, as a cash payment.
    const bool cashStays = e.cancel && cash != 0;
    IMRECEMTRow r;
    payKeyInto(r, e.key);
    r.RCPDAT = cashStays ? stored.RCPDAT : e.cancel ? QString() : e.date;
    r.RCPTYP = e.cancel && !cashStays ? QStringLiteral("N") : QStringLiteral("Y");
    r.STATUS = visit.STATUS.text();
    r.INSUNO = visit.INSUNO.text();
    r.PKGCOD = visit.PKGCOD.text();
    r.CUSTCD = visit.CUSTCD.text();
    r.RECEID = G_UserId;
    r.PKGAMT = payNum(fmt::Whole(stored.PKGAMT));
    r.CSTAMT = payNum(fmt::Whole(stored.CSTAMT));
    r.INSAMT = payNum(fmt::Whole(stored.INSAMT));
    r.CADAMT = payNum(fmt::Whole(stored.CADAMT));
    r.PADAMT = payNum(fmt::Whole(stored.PADAMT));
    r.CASAMT = e.cancel && !cashStays ? QStringLiteral("0") : payNum(cash);
    r.CARAMT = e.cancel ? QStringLiteral("0") : payNum(e.amount);
    r.ADDTYP = stored.ADDTYP;
    if (!cashStays)
        payCardColumns(r, e);
    if (exists) {
        RIMRECEMT().Update(r);
    } else {
        RIMRECEMT ins;
        ins.InsertWithNextNumber(r);
        r.RECNUM = ins.RECNUM.text();
        db::Query q = TQVDATMOD::Query4();
        q.update(IMRECEMT, {{"REMARK", e.reply.text.trimmed()}}, db::Audit::None);
        q.where({{"PATNUM", r.PATNUM},
                 {"EXMDAT", r.EXMDAT},
                 {"EXMSBK", r.EXMSBK},
                 {"EXMTYP", r.EXMTYP},
                 {"EXMKND", r.EXMKND},
                 {"EXMSEQ", r.EXMSEQ},
                 {"RECDAT", r.RECDAT},
                 {"RECNUM", r.RECNUM}});
        q.exec();
    }
    // The card's own money only: the cash has its own charge rows.
    IMMAGAMTRow m = payChargeOf(r, e.today);
    m.CARAMT = payNum(e.cancel ? -e.amount : e.amount);
    m.RECDAT = e.date;
    payCardColumns(m, e);
    m.REMARK = e.cancel ? QStringLiteral("카드수납취소자료") : QStringLiteral("카드수납자료");
    RIMMAGAMT charge;
    charge.InsertWithNextOrderNumbers({m});
    tx.commit();
    EventResult res;
    res.ok = true;
    res.RECNUM = r.RECNUM;
    res.ORDNUM = payIssued(charge);
    res.said = fmt::Dashed(e.today) + (e.cancel ? QStringLiteral(" 수납 자료가 취소 되었습니다.")
                                                : QStringLiteral(" 자료가 수납 되었습니다."));
    return res;
}

bool ChargeReceipt(receipt::DailyValues& v, const VisitKey& visit, const QString& ORDDAT, const QString& ORDNUM,
                   bool cardLine)
{
    RIMMAGAMT m;
    if (m.SelectByKey(VisitDay(visit, ORDDAT), ORDNUM) < 1)
        return false;
    v.payDate = fmt::Dashed(m.RECDAT.text());
    v.received = v.chargeTotal = v.toCollect = fmt::Money(fmt::Whole(cardLine ? m.CARAMT.text() : m.CASAMT.text()));
    v.payForm = cardLine ? QStringLiteral("카드") : QStringLiteral("현금");
    v.saleBlock = false;
    v.cardGroups = cardLine;
    if (cardLine) {
        v.cardnm = m.CARDNM.text();
        v.cardno = card::MaskCardNumber(m.CARDNO.text());
        v.cardym = m.CARDYM.text();
        v.gamgno = m.GAMGNO.text();
        v.cardap = m.CARDAP.text();
        v.cardhb = m.CARDHB.text();
        v.ansmsg = m.ANSMSG.text();
    }
    return true;
}

}  // namespace pay

#include <QMessageBox>

namespace pay {

namespace {
std::function<bool(const QString&)>& payAnswerer()
{
    static std::function<bool(const QString&)> a;
    return a;
}
}  // namespace

bool Ask(QWidget* parent, const QString& question)
{
    if (payAnswerer())
        return payAnswerer()(question);
    return QMessageBox::warning(parent, QStringLiteral("확인"), question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void setAnswerer(std::function<bool(const QString&)> answerer) { payAnswerer() = std::move(answerer); }

}  // namespace pay
