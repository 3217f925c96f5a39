#include "screens/reception/PaymentRules.h"

#include "app/kit/Format.h"
#include "app/shell/TQVDATMOD.h"
#include "platform/core/Settings.h"
#include "platform/db/Transaction.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"


namespace pay {

const char* const kCancelledReceipt = "취소된 수납 자료는 수납할 수 없습니다.";
const char* const kMissingReceipt = "수납 자료가 없습니다.";
const char* const kClosedReceipt = "마감된 수납 자료는 취소할 수 없습니다.";
const char* const kCardApprovedReceipt = "카드승인된 수납 자료입니다. 남은 금액은 현금결제로 수납하십시오.";

qint64 Won(const QString& text) { return fmt::Whole(text); }

qint64 RoundTens(qint64 v) { return v >= 0 ? (v + 5) / 10 * 10 : -((-v + 5) / 10 * 10); }
qint64 TruncTens(qint64 v) { return v / 10 * 10; }

QString Commas(qint64 v)
{
    const QString digits = QString::number(v < 0 ? -v : v);
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return v < 0 ? u'-' + out : out;
}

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
        p.indamt = RoundTens(p.pkgamt - share);
        p.rptamt = RoundTens(p.pkgamt + p.padamt - share);
    } else {
        p.indamt = p.pkgamt - (p.cstamt + p.insamt);
        p.rptamt = p.pkgamt + p.padamt - (p.cstamt + p.insamt);
    }
    p.rcpamt = paidCASAMT + paidCARAMT;
    p.misamt = p.rptamt - p.rcpamt;
    return p;
}

qint64 UnpaidBalance(qint64 PKGAMT, qint64 PADAMT, qint64 CSTAMT, qint64 INSAMT, qint64 CASAMT, qint64 CARAMT)
{
    return RoundTens(PKGAMT + PADAMT - CSTAMT - INSAMT - CASAMT - CARAMT);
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

namespace {

QString payNum(qint64 v) { return QString::number(v); }

void payKeyInto(IMRECEMTRow& r, const ReceiptKey& k)
{
    r.PATNUM = k.PATNUM;
    r.EXMDAT = k.EXMDAT;
    r.EXMSBK = k.EXMSBK;
    r.EXMTYP = k.EXMTYP;
    r.EXMKND = k.EXMKND;
    r.EXMSEQ = k.EXMSEQ;
    r.RECDAT = k.RECDAT;
    r.RECNUM = k.RECNUM;
}

IMMAGAMTRow payChargeOf(const IMRECEMTRow& r, const QString& ORDDAT)
{
    IMMAGAMTRow m;
    m.PATNUM = r.PATNUM;
    m.EXMDAT = r.EXMDAT;
    m.EXMSBK = r.EXMSBK;
    m.EXMTYP = r.EXMTYP;
    m.EXMKND = r.EXMKND;
    m.EXMSEQ = r.EXMSEQ;
    m.ORDDAT = ORDDAT;
    m.ORDNUM = QStringLiteral("0");
    m.STATUS = r.STATUS;
    m.INSUNO = r.INSUNO;
    m.PKGCOD = r.PKGCOD;
    m.PKGAMT = m.CSTAMT = m.INSAMT = m.CADAMT = m.PADAMT = m.IADAMT = QStringLiteral("0");
    m.RECNUM = r.RECNUM;
    m.ADDTYP = r.ADDTYP;
    m.CUSTCD = r.CUSTCD;
    m.RCPTYP = QStringLiteral("Y");
    return m;
}

// The receipt of the key inside the open transaction; false when it has none.
bool payReadReceipt(const ReceiptKey& k, IMRECEMTRow& row)
{
    if (k.RECNUM.trimmed().isEmpty())
        return false;
    RIMRECEMT r;
    if (r.SelectByKey(VisitKey::of(k), k.RECDAT, k.RECNUM) < 1)
        return false;
    row = r.row();
    return true;
}

QString payIssued(const RIMMAGAMT& m) { return m.ORDNUM.at(0); }

}  // namespace

EventResult RecordCashPayment(const CashEvent& e)
{
    EventResult res;
    db::TransactionScope tx;
    IMRECEMTRow stored;
    const bool exists = payReadReceipt(e.key, stored);
    if (exists && !stored.DELDAT.trimmed().isEmpty()) {
        res.message = QString::fromUtf8(kCancelledReceipt);
        return res;
    }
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
    const bool paidInPart = exists && stored.RCPTYP == QLatin1String("Y");
    r.CASAMT = payNum(e.CASAMT + (paidInPart ? Won(stored.CASAMT) : 0));
    r.CARAMT = payNum(e.CARAMT + (paidInPart ? Won(stored.CARAMT) : 0));
    r.ADDTYP = e.ADDTYP;
    r.CARDCD = e.CARDCD;
    r.CARDNM = e.CARDNM;
    r.CUSTCD = e.CUSTCD;
    if (paidInPart) {
        // The approval of the earlier card payment stays, so that it can be cancelled.
        for (auto [to, from] : {std::pair{&r.VANTYP, &stored.VANTYP}, {&r.VANSEQ, &stored.VANSEQ},
                                {&r.CARTYP, &stored.CARTYP}, {&r.CARDNO, &stored.CARDNO}, {&r.CARDYM, &stored.CARDYM},
                                {&r.CARDHB, &stored.CARDHB}, {&r.CARDAP, &stored.CARDAP}, {&r.CARDAT, &stored.CARDAT},
                                {&r.JNPYNO, &stored.JNPYNO}, {&r.MEIPCD, &stored.MEIPCD}, {&r.MEIPNM, &stored.MEIPNM},
                                {&r.MEIPNO, &stored.MEIPNO}, {&r.GAMGNO, &stored.GAMGNO}, {&r.ANSCOD, &stored.ANSCOD},
                                {&r.ANSMSG, &stored.ANSMSG}})
            *to = *from;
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
    res.ok = true;
    res.RECNUM = r.RECNUM;
    res.ORDNUM = payIssued(charge);
    res.message = fmt::Dashed(e.key.RECDAT) + QStringLiteral(" 자료가 수납 되었습니다.");
    return res;
}

EventResult RecordCashCancel(const CashEvent& e)
{
    EventResult res;
    db::TransactionScope tx;
    IMRECEMTRow stored;
    if (!payReadReceipt(e.key, stored)) {
        res.message = QString::fromUtf8(kMissingReceipt);
        return res;
    }
    if (!stored.MAGDAT.trimmed().isEmpty()) {
        res.message = QString::fromUtf8(kClosedReceipt);
        return res;
    }
    IMRECEMTRow r = stored;
    r.RCPDAT.clear();
    r.RCPTYP = QStringLiteral("N");
    r.STATUS = e.STATUS;
    r.INSUNO = e.INSUNO;
    r.RECEID = G_UserId;
    r.PKGCOD = e.PKGCOD;
    r.ADDTYP = e.ADDTYP;
    r.CUSTCD = e.CUSTCD;
    r.CASAMT = r.CARAMT = QStringLiteral("0");
    r.CARDCD = e.CARDCD;
    r.CARDNM = e.CARDNM;
    for (QString* c : {&r.VANTYP, &r.VANSEQ, &r.CARTYP, &r.CARDNO, &r.CARDYM, &r.CARDHB, &r.CARDAP, &r.CARDAT,
                       &r.JNPYNO, &r.MEIPCD, &r.MEIPNM, &r.MEIPNO, &r.GAMGNO, &r.ANSCOD, &r.ANSMSG})
        c->clear();
    for (QString* a : {&r.PKGAMT, &r.CSTAMT, &r.INSAMT, &r.CADAMT, &r.PADAMT})
        *a = payNum(Won(*a));
    RIMRECEMT().Update(r);
    IMMAGAMTRow m = payChargeOf(r, e.date);
    m.CASAMT = payNum(-Won(stored.CASAMT));
    m.CARAMT = payNum(-Won(stored.CARAMT));
    m.RECDAT = e.date;
    m.CARDCD = e.CARDCD;
    m.CARDNM = e.CARDNM;
    m.REMARK = QStringLiteral("현금수납취소자료");
    RIMMAGAMT charge;
    charge.InsertWithNextOrderNumbers({m});
    tx.commit();
    res.ok = true;
    res.RECNUM = r.RECNUM;
    res.ORDNUM = payIssued(charge);
    res.message = fmt::Dashed(e.key.RECDAT) + QStringLiteral(" 수납 자료가 취소 되었습니다.");
    return res;
}

EventResult RecordCardEvent(const CardEvent& e)
{
    EventResult res;
    db::TransactionScope tx;
    IMRECEMTRow stored;
    const bool exists = payReadReceipt(e.key, stored);
    if (e.cancel && !exists) {
        res.message = QString::fromUtf8(kMissingReceipt);
        return res;
    }
    if (e.cancel && !stored.MAGDAT.trimmed().isEmpty()) {
        res.message = QString::fromUtf8(kClosedReceipt);
        return res;
    }
    if (!e.cancel && exists && !stored.DELDAT.trimmed().isEmpty()) {
        res.message = QString::fromUtf8(kCancelledReceipt);
        return res;
    }
    RIMRESVMT visit;
    visit.SelectByKey(VisitKey::of(e.key));

    IMRECEMTRow r;
    payKeyInto(r, e.key);
    r.RCPDAT = e.cancel ? QString() : e.date;
    r.RCPTYP = e.cancel ? QStringLiteral("N") : QStringLiteral("Y");
    r.STATUS = visit.STATUS.text();
    r.INSUNO = visit.INSUNO.text();
    r.PKGCOD = visit.PKGCOD.text();
    r.CUSTCD = visit.CUSTCD.text();
    r.RECEID = G_UserId;
    r.PKGAMT = payNum(Won(stored.PKGAMT));
    r.CSTAMT = payNum(Won(stored.CSTAMT));
    r.INSAMT = payNum(Won(stored.INSAMT));
    r.CADAMT = payNum(Won(stored.CADAMT));
    r.PADAMT = payNum(Won(stored.PADAMT));
    r.CASAMT = e.cancel ? QStringLiteral("0") : payNum(Won(stored.CASAMT));
    r.CARAMT = e.cancel ? QStringLiteral("0") : payNum(e.amount);
    r.ADDTYP = stored.ADDTYP;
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
    IMMAGAMTRow m = payChargeOf(r, e.today);
    const qint64 cash = Won(stored.CASAMT);
    m.CASAMT = payNum(e.cancel ? -cash : cash);
    m.CARAMT = payNum(e.cancel ? -e.amount : e.amount);
    m.RECDAT = e.date;
    for (auto [to, from] : {std::pair{&m.VANTYP, &r.VANTYP}, {&m.VANSEQ, &r.VANSEQ}, {&m.CARTYP, &r.CARTYP},
                            {&m.CARDNO, &r.CARDNO}, {&m.CARDNM, &r.CARDNM}, {&m.CARDYM, &r.CARDYM},
                            {&m.CARDHB, &r.CARDHB}, {&m.CARDAP, &r.CARDAP}, {&m.CARDAT, &r.CARDAT},
                            {&m.MEIPCD, &r.MEIPCD}, {&m.MEIPNM, &r.MEIPNM}, {&m.MEIPNO, &r.MEIPNO},
                            {&m.GAMGNO, &r.GAMGNO}, {&m.ANSCOD, &r.ANSCOD}, {&m.ANSMSG, &r.ANSMSG}})
        *to = *from;
    m.REMARK = e.cancel ? QStringLiteral("카드수납취소자료") : QStringLiteral("카드수납자료");
    RIMMAGAMT charge;
    charge.InsertWithNextOrderNumbers({m});
    tx.commit();
    res.ok = true;
    res.RECNUM = r.RECNUM;
    res.ORDNUM = payIssued(charge);
    res.message = fmt::Dashed(e.key.RECDAT) +
                  (e.cancel ? QStringLiteral(" 수납 자료가 취소 되었습니다.") : QStringLiteral(" 자료가 수납 되었습니다."));
    return res;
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
