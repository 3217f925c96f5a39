/*
 * Puts packages on a visit, takes them off, and brings the visit's amounts into line with what is
 * left. AddPackages and RemovePackages change the package lines and leave the pricing to
 * vpkgSummary, which picks its rule by the kind of checkup, the package group and the status;
 * SwitchItems reprices after single items are turned on or off, and RemoveCancerPackage also
 * rewrites the charge rows. Each of these works in one transaction that is committed last. The
 * ones given the visit state the window saw compare it first and write nothing if it has changed.
 */
#include "screens/reception/VisitPackages.h"

#include "app/common/Utilities.h"
#include "platform/core/Format.h"
#include "platform/db/Transaction.h"
#include "records/exam/RIMEXAMAT.h"
#include "records/exam/ListPriceKinds.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/master/RIMCCODMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMPAKCMT.h"
#include "records/master/RIMPAKGDT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVOT.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/reception/ChargeRow.h"
#include "screens/reception/ChargeSplit.h"
#include "screens/reception/VisitPrice.h"

#include <QSet>
#include <cmath>

namespace vpkg {

namespace {

QString vpkgNum(qint64 v) { return QString::number(v); }

}  // namespace

// Only looks, writes nothing; no value means the removal may go on. The daily closing is checked
// before the receipts, so a visit with both is first told to undo the closing.
std::optional<qvs::Refused> RemovalRefusal(const VisitDay& k, const QString& name)
{
    RIMRESVOT closed;
    if (closed.SelectClosedByKey(k, {}) > 0)
        return QStringLiteral("이미 일일마감이 완료 되었습니다.\n\n마감을 취소를 하신 후 접수취소를 하실 수 있습니다.");
    RIMRECEMT paid;
    if (paid.ListReceipts(k, k.ORDDAT, QStringLiteral("Y"), {}, {}) > 0)
        return QStringLiteral("수납내역이 있습니다.\n\n수납 취소를 하신 후 ") + name +
               QStringLiteral("를 취소를 하실 수 있습니다.");
    return std::nullopt;
}

// Prices a package as one single line. A list-priced kind carries PKGAMT as its list amount; any
// other kind carries an insurance amount, which is PKGAMT if the workplace pays. With PKGAMT 50000
// and INSAMT 30000, such a line holds 50000 when the workplace pays and 30000 when it does not.
// The amount not used stays 0.
desk::ChargeShares PackageCharge(const QString& kind, qint64 PKGAMT, qint64 INSAMT, const QString& round,
                                 double discountRate, bool workplacePays)
{
    // Priced as the charge statements price the kind.
    desk::BillingLine line{QStringLiteral("EXMSUM"), 0, 0};
    if (exam::ListPriced(kind))
        line.EXMAMT = PKGAMT;
    else
        line.INSAMT = workplacePays ? PKGAMT : INSAMT;
    return desk::SplitCharges({line}, round, discountRate, workplacePays);
}

// The three exceptions are the cases vpkgSummary prices without splitting: kind 08 adds up its
// package lines, cancer kinds follow their classes, and a package group has amounts of its own.
bool SplitPriced(const QString& EXMKND, const QString& PKAGRP)
{
    return EXMKND != QLatin1String("08") && !desk::IsCancerKind(EXMKND) && PKAGRP.trimmed().isEmpty();
}

std::optional<qvs::Refused> NoPackageRefusal(bool hasPackage)
{
    if (hasPackage)
        return std::nullopt;
    return QStringLiteral("선택된 묶음이 없습니다.\r\n\r\n묶음 목록을 더블클릭하여 묶음을 선택하신 후 접수하실 수 있습니다.");
}

// An empty text means that the visit has a package. If there is none, the message also says so
// when the workplace has no package of this kind under contract, since choosing from the list
// cannot help then.
QString NoPackageChosen(const VisitKey& key, const QString& CUSTCD, const QString& workplaceName,
                        const QString& kindName)
{
    RIMRESVPT p;
    if (p.ListPackages(key, {}) > 0)
        return {};
    QString out = QStringLiteral("선택된 묶음이 없습니다.\r\n\r\n");
    if (RIMPAKCMT().ListContractedKinds(CUSTCD, key.EXMKND) < 1)
        out += workplaceName + QStringLiteral(" 사업장에 등록된 ") + kindName +
               QStringLiteral(" 묶음이 없습니다. 사업장정보의 검진종류를 확인하세요.\r\n\r\n");
    return out + QStringLiteral("묶음 목록을 더블클릭하여 묶음을 선택하셔야 접수하실 수 있습니다.");
}

// Each type counts once, and sorting makes the code independent of the order of booking: types B,
// A and B give "PAB". Without any type the kind of checkup takes their place.
QString PackageTypesText(const VisitDay& k)
{
    RIMRESVPT t;
    const int n = t.ListPackageTypes(k);
    QStringList types;
    for (int i = 0; i < n; ++i)
        if (!t.PKGTYP[i].isEmpty() && !types.contains(t.PKGTYP[i]))
            types << t.PKGTYP[i];
    if (types.isEmpty())
        return QLatin1Char('P') + k.EXMKND;
    types.sort();
    return QLatin1Char('P') + types.join(QString());
}

// Spaces inside the names are dropped and at most the first 21 names are used: "A 1" and "B" give
// "A1+B".
QString PackageNamesText(const VisitDay& k)
{
    RIMRESVPT p;
    const int n = p.ListPackages(k, {});
    QStringList names;
    for (int i = 0; i < n && i < 21; ++i)
        names << QString(p.PKGNME[i]).remove(QLatin1Char(' '));
    return names.join(QLatin1Char('+'));
}

// The order of the steps matters: the old amounts are read first, the package and its items
// deleted next, the old charge reversed, and only then are the remaining items summed and charged
// anew.
CancerRemoval RemoveCancerPackage(const VisitDay& k, const QString& today, const QString& PKGCOD, const QString& organ)
{
    db::TransactionScope tx;
    RIMMAGAMT::TakeTurn();  // it deletes the receipts, then writes the charge rows
    RIMRESVOT v;
    const bool found = v.SelectByKey(k, {}) > 0;
    // Kept as numbers now, because the reversal below needs the amounts from before the visit is
    // rewritten. Without a stored visit they are 0.
    const qint64 oldP = found ? fmt::Whole(v.PKGAMT) : 0, oldC = found ? fmt::Whole(v.CSTAMT) : 0,
                 oldI = found ? fmt::Whole(v.INSAMT) : 0, oldCad = found ? fmt::Whole(v.CADAMT) : 0,
                 oldPad = found ? fmt::Whole(v.PADAMT) : 0;
    std::array<QString, 5> choices;
    const QString stored[5] = {v.CANTP1, v.CANTP2, v.CANTP3, v.CANTP4, v.CANTP5};
    // A class that was never stored counts as "1", the same value a removed organ is set back to.
    for (int i = 0; i < 5; ++i)
        choices[i] = found && !stored[i].isEmpty() ? stored[i] : QStringLiteral("1");
    const QString STATUS = v.STATUS, INSUNO = v.INSUNO, CUSTCD = v.CUSTCD;

    RIMRESVPT items;
    // Read while the package line still exists; the Delete below removes the line this lookup goes
    // by.
    const int n = items.ListItemsNotYetOrdered(k, PKGCOD, organ);
    // Y1012 stays ordered even when the package that brought it goes.
    for (int i = 0; i < n; ++i)
        if (items.EXMCOD[i] != QLatin1String("Y1012"))
            RIMEXAMMT().Delete(k, {}, items.EXMCOD[i], {});
    RIMRESVPT().Delete(k, PKGCOD);
    RIMEXAMAT().DeleteByCellType(k, {}, organ);
    // Text that is not a number gives 0, so no class is touched. Organ 3 resets choices[2]: the
    // local copy has to change along with the stored visit, because the recalculation below works
    // from the copy.
    const int o = organ.toInt();
    if (o >= 1 && o <= 5) {
        RIMRESVMT().UpdateCancerClass(k, k.ORDDAT, organ, QStringLiteral("1"));
        choices[o - 1] = QStringLiteral("1");
    }
    RIMRECEMT().Delete(k, k.ORDDAT, {}, {});
    // Reverses the old charge with a row of negative amounts in place of changing earlier rows. If
    // 40000 was charged before and 25000 remains, this row holds -40000 and the one further down
    // 25000, so the charge rows move by -15000 in all.
    RIMMAGAMT().InsertWithNextOrderNumbers({desk::ChargeRow(k, {.ORDDAT = today,
                                                                .STATUS = STATUS,
                                                                .INSUNO = INSUNO,
                                                                .PKGCOD = PKGCOD,
                                                                .PKGAMT = -oldP,
                                                                .CSTAMT = -oldC,
                                                                .INSAMT = -oldI,
                                                                .CADAMT = -oldCad,
                                                                .PADAMT = -oldPad,
                                                                .ADDTYP = QStringLiteral("N"),
                                                                .CUSTCD = CUSTCD,
                                                                .REMARK = QStringLiteral("접수취소자료"),
                                                                .RCPTYP = QStringLiteral("N")})});

    // Summed only after the deletions, so that just the remaining items count.
    RIMRESVPT sums;
    const int m = sums.SumInsuranceAmounts(k, {});
    std::vector<desk::CancerSumRow> rows;
    for (int i = 0; i < m; ++i)
        rows.push_back({sums.EXMCOD[i], sums.ORDTYP[i], double(fmt::Whole(sums.INSAMT[i]))});
    const desk::CancerAmounts c = desk::RecalcCancerAmounts(rows, choices, QString());
    IMRESVMTRow upd;
    k.into(upd);
    upd.CANTP1 = c.choices[0];
    upd.CANTP2 = c.choices[1];
    upd.CANTP3 = c.choices[2];
    upd.CANTP4 = c.choices[3];
    upd.CANTP5 = c.choices[4];
    upd.PKGAMT = vpkgNum(c.package);
    // The workplace share is carried over unchanged, here, in the new charge row and in the
    // result; only the package and insurance amounts are worked out again.
    upd.CSTAMT = vpkgNum(oldC);
    upd.INSAMT = vpkgNum(c.insurance);
    RIMRESVOT().UpdateCancerClassesAndAmounts(upd);
    RIMMAGAMT().InsertWithNextOrderNumbers({desk::ChargeRow(k, {.ORDDAT = today,
                                                                .STATUS = STATUS,
                                                                .INSUNO = INSUNO,
                                                                .PKGCOD = PKGCOD,
                                                                .PKGAMT = c.package,
                                                                .CSTAMT = oldC,
                                                                .INSAMT = c.insurance,
                                                                .CADAMT = oldCad,
                                                                .PADAMT = oldPad,
                                                                .ADDTYP = QStringLiteral("N"),
                                                                .CUSTCD = CUSTCD,
                                                                .REMARK = QStringLiteral("접수자료"),
                                                                .RCPTYP = QStringLiteral("N")})});
    // Both texts are read from the package lines, so they are built after the removed one is gone.
    RIMRESVMT().UpdatePackageCode(k, PackageTypesText(k), PackageNamesText(k));
    tx.commit();
    return {.package = c.package, .workplace = oldC, .insurance = c.insurance, .choices = c.choices};
}

// The Y1012 charge counts once for the visit, the other items per order type. Say Y1012 costs 5000
// under types 1 and 3, and the other items cost 20000 under type 1 and 10000 under type 3. The
// package is 35000. If type 3 has class "3", the insurance part is 4500 + 20000 + 9000 = 33500.
// Type 1 with class "1" becomes "2".
BundleCancer BundleCancerAmounts(const std::vector<desk::CancerSumRow>& rows, const std::array<QString, 5>& classes,
                                 const QString& CUSTCD)
{
    BundleCancer out;
    out.classes = classes;
    if (!rows.empty()) {
        std::array<bool, 5> hasA{};
        std::array<double, 5> a{}, b{};
        for (const desk::CancerSumRow& r : rows) {
            const int t = r.orderType.toInt();
            // Only types 1 to 5 have a class and a slot in the arrays; other rows, including those
            // whose type is not a number, are left out of both amounts.
            if (t < 1 || t > 5)
                continue;
            if (r.code == QLatin1String("Y1012")) {
                a[t - 1] = r.amount;
                hasA[t - 1] = true;
            } else {
                b[t - 1] = r.amount;
            }
        }
        double base = 0;
        // Takes Y1012 from the lowest type that has it and ignores its further occurrences.
        for (int t = 0; t < 5; ++t)
            if (hasA[t]) {
                base = a[t];
                break;
            }
        // Summed before the loop below lowers any b, so the package amount stays at the full
        // price.
        double package = base;
        for (double v : b)
            package += v;
        bool anyReduced = false;
        for (int t = 0; t < 5; ++t) {
            // Class "1" cannot stand beside a Y1012 charge for the same type. The corrected
            // classes go back to the caller, who has to store them.
            if (out.classes[t] == QLatin1String("1") && hasA[t])
                out.classes[t] = QStringLiteral("2");
            if (out.classes[t] == QLatin1String("3")) {
                b[t] *= 0.9;
                anyReduced = true;
            }
        }
        // The reduced values stay exact until the one rounding of the sum.
        double insurance = anyReduced ? base * 0.9 : base;
        for (double v : b)
            insurance += v;
        out.package = fmt::RoundWon(package);
        out.insurance = fmt::RoundWon(insurance);
    }
    // Comes after the rounding, so that the two amounts are exactly equal for this workplace.
    if (CUSTCD == QLatin1String("H2309"))
        out.package = out.insurance;
    return out;
}

namespace {

// The visit summary after a change of its lines; the classes it wrote back.
std::array<QString, 5> vpkgSummary(const BundleInput& in, bool added)
{
    const VisitDay& k = in.key;
    const QString name = PackageNamesText(k);
    const QString code = PackageTypesText(k);
    RIMRESVMT visit;
    std::array<QString, 5> classes = in.classes;
    // Without a stored visit nothing is written and the caller's classes come back unchanged.
    if (visit.SelectByKey(k) < 1)
        return classes;
    // Written first: the item sums below price by the visit's stored choice.
    if (added)
        RIMRESVMT().UpdateCustomerType(k, in.workplacePays ? QStringLiteral("Y") : QStringLiteral("N"));
    // The first matching branch sets the price, so a cancer visit within a package group is still
    // priced as cancer. An amount a branch does not set is written as 0, such as the workplace
    // share of cancer kinds.
    qint64 P = 0, C = 0, I = 0;
    if (k.EXMKND == QLatin1String("08")) {
        RIMRESVPT p;
        const int n = p.ListPackages(k, {});
        for (int i = 0; i < n; ++i) {
            P += fmt::Whole(p.PKGAMT[i]);
            C += fmt::Whole(p.CSTAMT[i]);
            I += fmt::Whole(p.INSAMT[i]);
        }
    } else if (desk::IsCancerKind(k.EXMKND)) {
        RIMRESVPT s;
        const int n = s.SumInsuranceAmounts(k, {});
        std::vector<desk::CancerSumRow> rows;
        for (int i = 0; i < n; ++i)
            rows.push_back({s.EXMCOD[i], s.ORDTYP[i], double(fmt::Whole(s.INSAMT[i]))});
        const BundleCancer c = BundleCancerAmounts(rows, in.classes, in.CUSTCD);
        classes = c.classes;
        IMRESVMTRow cls;
        k.into(cls);
        cls.CANTP1 = classes[0];
        cls.CANTP2 = classes[1];
        cls.CANTP3 = classes[2];
        cls.CANTP4 = classes[3];
        cls.CANTP5 = classes[4];
        // Stored even if no class was changed; the same classes go back to the caller, whose
        // window would otherwise show the old ones.
        RIMRESVOT().UpdateCancerClasses(cls);
        P = c.package;
        I = c.insurance;
    } else if (!in.PKAGRP.isEmpty()) {
        RIMCCODMT g;
        // The group has one price for the whole visit, whatever packages are on it. If the group
        // is not found, all three amounts remain 0.
        if (g.SelectByKey(in.CUSTCD, QStringLiteral("PKG"), in.PKAGRP) > 0) {
            P = fmt::Whole(g.PKGAMT);
            C = fmt::Whole(g.CSTAMT);
            I = fmt::Whole(g.INSAMT);
        }
    } else if (in.status == QLatin1String("A")) {
        // The visit was read before the customer type was updated and still holds the old choice.
        // When adding, the choice therefore comes from the input; when removing, the stored one
        // holds.
        const bool pays = added ? in.workplacePays : visit.CUSTYP.text() == QLatin1String("Y");
        const rcpt::Amounts a =
            rcpt::ReservedCharge(k, rcpt::WorkplaceDiscount(in.CUSTCD), pays).value_or(rcpt::Amounts{});
        P = a.P;
        C = a.C;
        I = a.I;
    } else {
        // In any other status the visit is priced from its ordered items and no longer from the
        // reservation. The package amount follows from the split shares.
        std::vector<desk::BillingLine> lines;
        RIMEXAMMT s;
        const int n = s.SumChargesByPackage(k);
        for (int i = 0; i < n; ++i)
            lines.push_back({s.EXMCOD[i], fmt::Whole(s.EXMAMT[i]), fmt::Whole(s.INSAMT[i])});
        const bool pays = added ? in.workplacePays : visit.CUSTYP.text() == QLatin1String("Y");
        const desk::ChargeShares sh = desk::SplitCharges(lines, k.EXMSEQ, rcpt::WorkplaceDiscount(in.CUSTCD), pays);
        C = sh.workplace;
        I = sh.insurance;
        P = sh.package();
    }
    IMRESVMTRow row;
    k.into(row);
    row.PKGCOD = code;
    row.PKGNME = name;
    row.PKGAMT = vpkgNum(P);
    row.CSTAMT = vpkgNum(C);
    row.INSAMT = vpkgNum(I);
    row.PKAGRP = in.PKAGRP;
    RIMRESVMT().UpdatePackage(row);
    return classes;
}

}  // namespace

// The refusal of a package write on a visit changed since the window read it.
static BundleResult vpkgStale(const QString& message, const BundleInput& in)
{
    BundleResult out;
    out.ok = false;
    out.stale = true;
    out.message = message;
    // The classes are returned as they came in, since nothing was changed.
    out.classes = in.classes;
    return out;
}

BundleResult AddPackages(const BundleInput& in, const std::vector<PackageLine>& lines)
{
    BundleResult out;
    out.classes = in.classes;
    const VisitDay& k = in.key;
    db::TransactionScope tx;
    // Compared inside the transaction and before the first write, so a refusal has nothing to
    // undo.
    if (const std::optional<QString> stale = kit::StaleVisit(k, in.seen))
        return vpkgStale(*stale, in);
    for (const PackageLine& l : lines) {
        // A package already on the visit is skipped, so sending the same list twice neither
        // doubles a line nor fails.
        if (RIMRESVPT().SelectByKey(k, l.PKGCOD) > 0)
            continue;
        RIMRESVPT().Insert(dayKeyed(k, IMRESVPTRow{.PKGCOD = l.PKGCOD,
                                                   .PKGNME = l.PKGNME,
                                                   .PKGTYP = l.PKGTYP,
                                                   .PKGAMT = l.PKGAMT.isEmpty() ? QStringLiteral("0") : l.PKGAMT,
                                                   .CSTAMT = l.CSTAMT.isEmpty() ? QStringLiteral("0") : l.CSTAMT,
                                                   .INSAMT = l.INSAMT.isEmpty() ? QStringLiteral("0") : l.INSAMT,
                                                   .EXAMYY = in.EXAMYY}));
        // Overwritten by each package, so the caller sees the last one really added; it stays
        // empty if all were skipped.
        out.lastDone = l.PKGCOD + QLatin1Char(' ') + l.PKGNME + QStringLiteral(" 자료가 등록되었습니다.");
    }
    out.classes = vpkgSummary(in, true);
    // Read after the function's own writes. With the earlier state, the window's next call would
    // be refused because of its own change.
    out.seen = kit::ReadVisitSeen(k);
    tx.commit();
    return out;
}

BundleResult RemovePackages(const BundleInput& in, const std::vector<PackageLine>& lines)
{
    BundleResult out;
    out.classes = in.classes;
    const VisitDay& k = in.key;
    // Only a cancer visit in status B has its ordered items deleted package by package below.
    const bool receivedCancer = in.status == QLatin1String("B") && desk::IsCancerKind(k.EXMKND);
    db::TransactionScope tx;
    if (const std::optional<QString> stale = kit::StaleVisit(k, in.seen))
        return vpkgStale(*stale, in);
    if (in.status == QLatin1String("B") && !lines.empty()) {
        // The closing and the receipts belong to the visit, not to a package, so one check covers
        // the whole list; the first package only lends its name to the message. This return comes
        // before any write and skips the commit.
        if (const std::optional<qvs::Refused> refused = RemovalRefusal(k, lines.front().PKGNME)) {
            out.message = refused->words;
            out.ok = false;
            return out;
        }
    }
    for (const PackageLine& l : lines) {
        if (RIMRESVPT().SelectByKey(k, l.PKGCOD) < 1)
            continue;
        RIMRESVPT().Delete(k, l.PKGCOD);
        if (receivedCancer) {
            // The items come from the package's definition for the year in the input. Y1012 is
            // kept here too, and a code the definition lists more than once is deleted once.
            RIMPAKGDT items;
            const int n = items.ListItems(in.EXAMYY, {}, l.PKGCOD, {}, {});
            QSet<QString> seen;
            for (int i = 0; i < n; ++i) {
                const QString code = items.EXMCOD[i];
                if (code == QLatin1String("Y1012") || seen.contains(code))
                    continue;
                seen.insert(code);
                RIMEXAMMT().Delete(k, {}, code, {});
            }
        }
        out.lastDone = l.PKGCOD + QLatin1Char(' ') + l.PKGNME + QStringLiteral(" 자료가 삭제되었습니다.");
        // Done for cancer visits in every status, not just the received ones.
        if (desk::IsCancerKind(k.EXMKND))
            RIMEXAMAT().DeleteByCellType(k, {}, l.ORDTYP);
    }
    // With false, the stored customer type is left alone and also decides who pays in the new
    // price.
    out.classes = vpkgSummary(in, false);
    out.seen = kit::ReadVisitSeen(k);
    tx.commit();
    return out;
}

// Turns items of a visit on or off without deleting them and prices the visit again from the
// charge sums. The changed codes are returned, so the caller can tell which of the requested ones
// took effect.
ItemSwitch SwitchItems(const VisitDay& k, const QString& CUSTCD, bool paidAtDesk, bool on, const QString& reason,
                       const QStringList& codes, const kit::VisitSeen& seen)
{
    ItemSwitch out;
    db::TransactionScope tx;
    if (const std::optional<QString> stale = kit::StaleVisit(k, seen)) {
        out.ok = false;
        out.stale = true;
        out.message = *stale;
        return out;
    }
    for (const QString& code : codes) {
        RIMEXAMMT item;
        // Turning off looks only for items whose flag is "Y", so an item already off keeps its
        // first reason and is not reported as changed. Turning on clears the reason.
        if (item.SelectByItem(k, code, on ? QString() : QStringLiteral("Y")) < 1)
            continue;
        RIMEXAMMT().UpdateUseFlagAndMessage(k, code, on ? QStringLiteral("Y") : QStringLiteral("N"),
                                            on ? QString() : reason);
        out.changed << code;
    }
    // If no item changed, the stored amounts are left untouched rather than worked out again.
    if (!out.changed.isEmpty()) {
        RIMCUSTMT cust;
        // A workplace that is not found gives no discount.
        const double rate = cust.SelectByKey(CUSTCD, QStringLiteral("1")) > 0 ? cust.DISRAT.text().toDouble() : 0;
        RIMEXAMMT s;
        const int n = s.SumChargesByPackage(k);
        std::vector<desk::BillingLine> lines;
        for (int i = 0; i < n; ++i) {
            // Oral items count as ordinary charges here.
            QString c = s.EXMCOD[i];
            if (c == QLatin1String("OY007") || c == QLatin1String("OY0071"))
                c = QStringLiteral("EXMSUM");
            lines.push_back({c, fmt::Whole(s.EXMAMT[i]), fmt::Whole(s.INSAMT[i])});
        }
        // Payment at the desk takes the workplace out of the bill: no discount is applied, and its
        // share is stored as 0 below.
        const desk::ChargeShares sh = desk::SplitCharges(lines, k.EXMSEQ, paidAtDesk ? 0 : rate, false);
        const qint64 P = sh.package();
        const qint64 C = paidAtDesk ? 0 : sh.workplace;
        RIMRESVMT().UpdateAmounts(k, vpkgNum(P), vpkgNum(C), vpkgNum(sh.insurance));
    }
    // Read even if nothing changed, so the caller always gets a current state for its next call.
    out.seen = kit::ReadVisitSeen(k);
    tx.commit();
    return out;
}

}  // namespace vpkg
