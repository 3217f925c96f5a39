#include "screens/reception/TIMD060F1Rules.h"
#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "app/kit/Format.h"
#include "app/shell/TQVDATMOD.h"
#include "platform/db/Transaction.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/master/RIMCCODMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RQVSITEMT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include <initializer_list>

namespace imd060 {

namespace {

bool imd060In(const QString& v, std::initializer_list<const char*> set)
{
    for (const char* s : set)
        if (v == QLatin1String(s))
            return true;
    return false;
}

// A stored whole amount; blank is 0, anything else that is no number is refused.
std::optional<qint64> imd060Amount(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return qint64(RoundHalfUp(0, v));
}

qint64 imd060Sum(const QString& text) { return imd060Amount(text).value_or(0); }

struct Imd060Old {
    qint64 PKGAMT = 0, CSTAMT = 0, INSAMT = 0, CADAMT = 0, PADAMT = 0, IADAMT = 0;
};

std::optional<Imd060Old> imd060OldAmounts(const ListedVisit& v)
{
    Imd060Old o;
    const std::pair<const QString*, qint64*> parts[] = {{&v.PKGAMT, &o.PKGAMT}, {&v.CSTAMT, &o.CSTAMT},
                                                        {&v.INSAMT, &o.INSAMT}, {&v.CADAMT, &o.CADAMT},
                                                        {&v.PADAMT, &o.PADAMT}, {&v.IADAMT, &o.IADAMT}};
    for (const auto& [text, out] : parts) {
        const std::optional<qint64> a = imd060Amount(*text);
        if (!a)
            return std::nullopt;
        *out = *a;
    }
    return o;
}

QString imd060Badly(const ListedVisit& v)
{
    return v.PATNME + QStringLiteral("(") + v.key.PATNUM + QStringLiteral(") 수진자의 금액이 숫자가 아닙니다.");
}

bool imd060Paid(const ListedVisit& v)
{
    return RIMRECEMT().ListReceipts(v.key, v.key.ORDDAT, QStringLiteral("Y"), {}, {}) >= 1;
}

IMMAGAMTRow imd060Charge(const ListedVisit& v, const QString& today, const QString& remark)
{
    const VisitDay& k = v.key;
    IMMAGAMTRow m{.PATNUM = k.PATNUM, .EXMDAT = k.EXMDAT, .EXMSBK = k.EXMSBK, .EXMTYP = k.EXMTYP,
                  .EXMKND = k.EXMKND, .EXMSEQ = k.EXMSEQ, .ORDDAT = today};
    m.STATUS = v.STATUS;
    m.INSUNO = v.INSUNO;
    m.PKGCOD = v.PKGCOD;
    m.CUSTCD = v.CUSTCD;
    m.RCPTYP = v.RCPTYP;
    m.CASAMT = m.CARAMT = m.RECNUM = QStringLiteral("0");
    m.REMARK = remark;
    return m;
}

QString imd060ItemText(const ChosenItem& item)
{
    return item.name + QStringLiteral("(") + item.EXMCOD + QStringLiteral(")");
}

// The reversal row, the amounts and the new row of a visit whose items were
// changed by `change` (run first, inside the same transaction).
template <class Change>
ChangeOutcome imd060Rewrite(const ListedVisit& v, const ChosenItem& item, const QString& today, const char* label,
                            bool basicRule, Change change)
{
    ChangeOutcome out;
    const std::optional<Imd060Old> old = imd060OldAmounts(v);
    if (!old) {
        out.result = VisitChange::BadAmount;
        out.message = imd060Badly(v);
        return out;
    }
    if (imd060Paid(v)) {
        out.result = VisitChange::Paid;
        out.message = QString::fromUtf8(kPaidRemark);
        return out;
    }
    const double rate = DiscountRate(v.CUSTCD);
    db::TransactionScope tx;
    IMMAGAMTRow reversal = imd060Charge(v, today, QString::fromUtf8(label) + imd060ItemText(item));
    reversal.PKGAMT = QString::number(-old->PKGAMT);
    reversal.CSTAMT = QString::number(-old->CSTAMT);
    reversal.INSAMT = QString::number(-old->INSAMT);
    reversal.CADAMT = QString::number(-old->CADAMT);
    reversal.PADAMT = QString::number(-old->PADAMT);
    reversal.IADAMT = QString::number(-old->IADAMT);
    out.itemTouched = change();
    out.amounts = AdjustCharges(v, rate, basicRule && item.EXMCOD == QLatin1String("Y0008"));
    const VisitDay& k = v.key;
    RIMRESVMT().UpdatePackage({.PATNUM = k.PATNUM, .EXMDAT = k.EXMDAT, .EXMSBK = k.EXMSBK, .EXMTYP = k.EXMTYP,
                               .EXMKND = k.EXMKND, .EXMSEQ = k.EXMSEQ, .PKGCOD = v.PKGCOD, .PKGNME = v.PKGNME,
                               .PKGAMT = QString::number(out.amounts.PKGAMT),
                               .CSTAMT = QString::number(out.amounts.CSTAMT),
                               .INSAMT = QString::number(out.amounts.INSAMT), .PKAGRP = v.PKAGRP});
    IMMAGAMTRow fresh = imd060Charge(v, today, QStringLiteral("검사항목추가 - ") + imd060ItemText(item));
    fresh.PKGAMT = QString::number(out.amounts.PKGAMT);
    fresh.CSTAMT = QString::number(out.amounts.CSTAMT);
    fresh.INSAMT = QString::number(out.amounts.INSAMT);
    fresh.CADAMT = QString::number(old->CADAMT);
    fresh.PADAMT = QString::number(old->PADAMT);
    fresh.IADAMT = QString::number(old->IADAMT);
    RIMMAGAMT().InsertWithNextOrderNumbers({reversal, fresh});
    tx.commit();
    return out;
}

}  // namespace

VisitAmounts AdjustedAmounts(const std::vector<ChargeGroupSum>& sums, bool basicItem, bool workplacePays,
                             bool paidAtDesk, double discountRate)
{
    VisitAmounts a;
    if (sums.empty())
        return a;
    double cst = 0, ins = 0;
    qint64 basic = 0, special = 0;
    for (const ChargeGroupSum& s : sums) {
        if (basicItem || imd060In(s.code, {"OY001", "Y1009"}))
            basic += s.INSAMT;
        else if (imd060In(s.code, {"OY211", "Y1008"}))
            special += s.EXMAMT;
        else {
            cst += double(s.EXMAMT);
            ins += double(s.INSAMT);
        }
    }
    if (basic > 0 && special > 0) {
        cst += double(special - basic);
        ins += double(basic);
    } else if (basic > 0) {
        ins += double(basic);
    } else if (special > 0) {
        cst += double(special);
    }
    if (workplacePays) {
        cst += ins;
        ins = 0;
    }
    if (!paidAtDesk && discountRate > 0)
        cst = RoundHalfUp(0, cst * (100.0 - discountRate) / 100.0);
    a.CSTAMT = qint64(RoundHalfUp(-1, cst));
    a.INSAMT = qint64(RoundHalfUp(-1, ins));
    a.PKGAMT = a.CSTAMT + a.INSAMT;
    if (paidAtDesk)
        a.CSTAMT = 0;
    return a;
}

VisitAmounts AdjustCharges(const ListedVisit& v, double discountRate, bool basicItem)
{
    const bool paidAtDesk = v.RCPTYP == QLatin1String("Y");
    VisitAmounts a;
    // A contract package group fixes the prices whatever the items are.
    if (!v.PKAGRP.trimmed().isEmpty()) {
        RIMCCODMT group;
        if (group.SelectByKey(v.CUSTCD, QStringLiteral("PKG"), v.PKAGRP) > 0)
            a = {imd060Sum(group.PKGAMT), imd060Sum(group.CSTAMT), imd060Sum(group.INSAMT)};
    } else {
        RIMEXAMMT items;
        const int n = items.SumChargesByPackage(v.key);
        std::vector<ChargeGroupSum> sums;
        for (int i = 0; i < n; ++i)
            sums.push_back({items.EXMCOD[i], imd060Sum(items.EXMAMT[i]), imd060Sum(items.INSAMT[i])});
        a = AdjustedAmounts(sums, basicItem, v.CUSTYP == QLatin1String("Y"), paidAtDesk, discountRate);
    }
    return a;
}

double DiscountRate(const QString& CUSTCD)
{
    RIMCUSTMT c;
    if (c.SelectByKey(CUSTCD, QStringLiteral("1")) <= 0)
        return 0;
    bool ok = false;
    const double rate = c.DISRAT.text().trimmed().toDouble(&ok);
    return ok ? rate : 0;
}

ChosenItem ItemOfYear(const QString& EXMCOD, const QString& name, const QString& RSLTYP, const QString& KNDTYP,
                      const QString& today)
{
    ChosenItem c{EXMCOD, name, RSLTYP, KNDTYP, {}, {}};
    RQVSITEMT master;
    if (master.SelectByKey(today.left(4), EXMCOD) > 0) {
        c.ROOMCD = master.ROOMCD;
        c.SLIPCD = master.SLIPCD;
    }
    return c;
}

std::vector<VisitRow> LoadItemVisits(const ListFilter& f, const QString& EXMCOD, ItemList which)
{
    std::vector<VisitRow> rows;
    RIMRESVMT r;
    const int n = r.ListAged40ForItem(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.CUSTCD, EXMCOD, {},
                                      which == ItemList::Without ? QStringLiteral("ADD") : QString());
    if (n <= 0)
        return rows;
    const kit::VisitNames names = kit::VisitCodeNames();
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        VisitRow row;
        ListedVisit& v = row.visit;
        v.key = {r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i], r.ORDDAT[i]};
        v.PATNME = r.PATNME[i];
        v.INSUNO = r.INSUNO[i];
        v.PKGCOD = r.PKGCOD[i];
        v.PKGNME = r.PKGNME[i];
        v.CUSTCD = r.CUSTCD[i];
        v.STATUS = r.STATUS[i];
        v.CUSTYP = r.CUSTYP[i];
        v.PKAGRP = r.PKAGRP[i];
        v.EXAMYY = r.EXAMYY[i];
        v.RCPTYP = r.RCPTYP[i];
        v.PKGAMT = r.PKGAMT[i];
        v.CSTAMT = r.CSTAMT[i];
        v.INSAMT = r.INSAMT[i];
        v.CADAMT = r.CADAMT[i];
        v.PADAMT = r.PADAMT[i];
        v.IADAMT = r.IADAMT[i];
        const QString resno = r.RESNO[i];
        row.cells = {QString(),
                     fmt::Dashed(v.key.ORDDAT),
                     v.key.PATNUM,
                     v.PATNME,
                     resno.left(6) + QLatin1Char('-') + resno.mid(6, 7),
                     SexAgeFromResidentNo(resno, 0),
                     SexAgeFromResidentNo(resno, 1),
                     v.INSUNO,
                     v.PKGNME,
                     r.CUSTNM[i],
                     names.sbk.value(v.key.EXMSBK),
                     names.typ.value(v.key.EXMTYP),
                     names.knd.value(v.key.EXMKND),
                     names.seq.value(v.key.EXMSEQ),
                     QString()};
        rows.push_back(std::move(row));
    }
    return rows;
}

ChangeOutcome AddItem(const ListedVisit& v, const ChosenItem& item, const QString& today)
{
    return imd060Rewrite(v, item, today, "검사항목추가 - ", true, [&] {
        const VisitDay& k = v.key;
        if (RIMEXAMMT().SelectByItem(k, item.EXMCOD, QStringLiteral("Y")) > 0)
            return false;
        RIMEXAMMT ins;
        ins.InsertWithNextOrderNumber({.PATNUM = k.PATNUM, .EXMDAT = k.EXMDAT, .EXMSBK = k.EXMSBK,
                                       .EXMTYP = k.EXMTYP, .EXMKND = k.EXMKND, .EXMSEQ = k.EXMSEQ,
                                       .ORDDAT = k.ORDDAT, .PKGCOD = v.PKGCOD, .EXMCOD = item.EXMCOD,
                                       .ROMCOD = item.ROOMCD, .SLIPCD = item.SLIPCD, .RSLTYP = item.RSLTYP,
                                       .ADDTYP = QStringLiteral("N"), .CUSTCD = v.CUSTCD, .KNDTYP = item.KNDTYP,
                                       .USETYP = QStringLiteral("Y"), .EXAMYY = v.EXAMYY});
        std::vector<db::Col> where = k.cols();
        where.emplace_back("ORDNUM", ins.ORDNUM.text());
        db::Query q = TQVDATMOD::Query4();
        q.update(IMEXAMMT, {{"RESLT2", QString()}, {"RESLT3", QString()}}, db::Audit::None);
        q.where(where);
        q.exec();
        return true;
    });
}

ChangeOutcome RemoveItem(const ListedVisit& v, const ChosenItem& item, const QString& today)
{
    return imd060Rewrite(v, item, today, "검사항목삭제 - ", false, [&] {
        if (RIMEXAMMT().SelectByItem(v.key, item.EXMCOD, QStringLiteral("Y")) < 1)
            return false;
        RIMEXAMMT().Delete(v.key, {}, item.EXMCOD, {});
        return true;
    });
}

}  // namespace imd060
