#include "screens/reception/PaymentRules.h"

#include "app/card/CardTerminal.h"
#include "app/shell/Messages.h"
#include "app/shell/TQVDATMOD.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "platform/db/Transaction.h"
#include "platform/text/Cp949.h"
#include "records/exam/RIMMACAST.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RQVSCARDQ.h"

#include <QRegularExpression>
#include <map>
#include <mutex>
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

// The receipt's key into a row of the receipts or of the card requests.
template <class Row>
void payKeyInto(Row& r, const ReceiptKey& k)
{
    k.into(r);
    r.RECDAT = k.RECDAT;
    r.RECNUM = k.RECNUM;
}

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
EventResult payRefused(const qvs::Refused& why, bool stale = false)
{
    EventResult res;
    res.refused = why;
    res.stale = stale;
    return res;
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

QString payNowStamp()
{
    return qvs::now().toString(QStringLiteral("yyyyMMdd HHmmss"));
}

// The terminal's answer to the request is kept in this program's memory (it could
// not be written on the request): its desk no longer waits for it.
bool payAnswerKept(const QString& REQNUM);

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

std::optional<EventResult> payOpenCardRefusal(const ReceiptKey& k)
{
    return payIfRefused(payOpenCardWords(k, true));
}

}  // namespace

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
        (exists && e.cancel && !ClosedStandingDay(payMoneyLines(e.key), GiveBack::Card).isEmpty()))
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
