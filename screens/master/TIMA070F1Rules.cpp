/*
 * Prices a workplace's package groups and writes its contract amounts, groups and yearly extra
 * amounts. ComputeGroupAmounts works on class sums alone, and ReadGroupAmounts feeds it from the
 * tables. Each write opens its own transaction scope and commits as its last database step, so an
 * exception on the way leaves the function before the commit. Within the writes a negative
 * SelectByKey means the row is not stored, and that answer chooses between insert, update and
 * passing a row over.
 */
#include "screens/master/TIMA070F1Rules.h"

#include "app/common/Utilities.h"
#include "platform/core/Format.h"
#include "platform/db/Transaction.h"
#include "records/master/RIMCCODMT.h"
#include "records/master/RIMCUSTAT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMPAKCDT.h"
#include "records/master/RIMPAKCMT.h"
#include "screens/reception/ChargeSplit.h"

#include <cmath>

namespace ima070 {

namespace {

// Package groups and their counter share one code table and differ only by group code. The counter
// is the single row under the second code, with its number kept as text in DTLNME.
const QString ima070Groups = QStringLiteral("PKG");
const QString ima070Counter = QStringLiteral("PK1");
const QString ima070CounterKey = QStringLiteral("1");

// A discount rate is no amount: its fraction counts ("12.5" percent). None is 0.
double ima070Rate(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

}  // namespace

std::optional<qint64> ParseAmount(const QString& text)
{
    const QString t = text.trimmed();
    if (t == u"-" || t == u".")
        return qint64(0);
    return fmt::Amount(t, fmt::Fraction::Refuse);
}

GroupAmounts ComputeGroupAmounts(const QList<ClassSum>& sums, double discountRate)
{
    std::vector<desk::BillingLine> lines;
    lines.reserve(size_t(sums.size()));
    for (const ClassSum& row : sums)
        lines.push_back({row.code.trimmed(), fmt::Whole(row.companyAmount), fmt::Whole(row.corporationAmount)});
    const desk::ChargeShares s = desk::SplitChargesOralAsOrdinary(lines, QStringLiteral("1"), discountRate, false);
    // The split's workplace share fills company and its insurance share fills corporation, by
    // position in GroupAmounts.
    return {s.workplace, s.insurance};
}

GroupAmounts ReadGroupAmounts(const QString& custcd, const QString& grpcod, const QString& examyy)
{
    // Stays 0 when the workplace has no stored row, so its group is priced without a discount.
    double rate = 0;
    RIMCUSTMT w;
    if (w.SelectByKey(custcd, QStringLiteral("1")) > 0)
        rate = ima070Rate(w.DISRAT.text());
    RIMPAKCDT r;
    const int n = r.SumGroupItemAmounts(custcd, grpcod, QStringLiteral("1"), examyy);
    QList<ClassSum> sums;
    for (int i = 0; i < n; ++i)
        sums.append({r.EXMCOD[i], r.EXMAMT[i], r.INSAMT[i]});
    return ComputeGroupAmounts(sums, rate);
}

StoredAmounts StoreContractAmounts(const QString& custcd, const QString& exmknd, const QList<ContractAmounts>& rows)
{
    StoredAmounts out;
    // This pass runs before the transaction opens, and the dereferences of ParseAmount below rely
    // on it. With "12.5" in the third row the function returns its problem text while rows one and
    // two are still unwritten.
    for (const ContractAmounts& row : rows)
        for (const QString& amount : {row.PKGAMT, row.INSAMT, row.CSTAMT})
            if (!ParseAmount(amount)) {
                out.problem = row.PKGCOD + u' ' + row.PKGNME + QStringLiteral(" : '") + amount.trimmed() +
                              QStringLiteral("'은(는) 숫자가 아닙니다.");
                return out;
            }
    db::TransactionScope tx;
    for (const ContractAmounts& row : rows) {
        // A row removed since the grid was loaded is passed over, not inserted again, and gets no
        // line in written.
        if (RIMPAKCMT().SelectByKey(custcd, exmknd, row.EXMSEQ, row.PKGCOD, row.STADAT) < 0)
            continue;
        // The amounts go out as plain digits: "1,200" from the grid is passed as "1200". ENDDAT
        // and USETYP are constants here, not values carried over from the stored row.
        RIMPAKCMT().Update({.CUSTCD = custcd,
                            .EXMKND = exmknd,
                            .EXMSEQ = row.EXMSEQ,
                            .PKGCOD = row.PKGCOD,
                            .STADAT = row.STADAT,
                            .ENDDAT = QStringLiteral("99999999"),
                            .PKGNME = row.PKGNME,
                            .PKGAMT = QString::number(*ParseAmount(row.PKGAMT)),
                            .CSTAMT = QString::number(*ParseAmount(row.CSTAMT)),
                            .INSAMT = QString::number(*ParseAmount(row.INSAMT)),
                            .PKGTYP = row.PKGTYP,
                            .USETYP = QStringLiteral("Y")});
        out.written << row.PKGCOD + u' ' + row.PKGNME + QStringLiteral(" 수정가 등록되었습니다.");
    }
    tx.commit();
    return out;
}

QString GroupCode(qint64 number)
{
    // Number 7 becomes "P0007".
    return u'P' + ZeroPad4(QString::number(number));
}

qint64 ProposedGroupNumber(const QString& custcd)
{
    // Only reads the counter and reserves nothing, so two workstations can be shown the same
    // number. A stored "41" proposes 42; a missing counter, or one whose text is no number,
    // proposes 1.
    RIMCCODMT c;
    if (c.SelectByKey(custcd, ima070Counter, ima070CounterKey) < 0)
        return 1;
    return c.DTLNME.text().trimmed().toLongLong() + 1;
}

SavedGroup SaveGroup(const QString& custcd, const QString& code, const QString& name, qint64 packageAmount,
                     qint64 workplaceAmount, const QString& proposedCode)
{
    // INSAMT is derived, never passed in, so the two shares add up to the package amount: 50000
    // with a workplace amount of 30000 stores 20000.
    const IMCCODMTRow row{.CUSTCD = custcd,
                          .GRPCOD = ima070Groups,
                          .DTLCOD = code,
                          .DTLNME = name,
                          .PKGAMT = QString::number(packageAmount),
                          .CSTAMT = QString::number(workplaceAmount),
                          .INSAMT = QString::number(packageAmount - workplaceAmount),
                          .USETYP = QStringLiteral("Y")};
    SavedGroup saved{code, true};
    db::TransactionScope tx;
    // The empty check keeps a save without a proposal out of this branch. The code really stored
    // is known only after InsertNextGroup, so it is read back from the record and may differ from
    // the one passed in.
    if (!proposedCode.isEmpty() && code == proposedCode) {
        RIMCCODMT r;
        r.InsertNextGroup(row);
        saved.code = r.DTLCOD.text();
    } else if (RIMCCODMT().SelectByKey(custcd, ima070Groups, code) < 0) {
        RIMCCODMT().Insert(row);
    } else {
        RIMCCODMT().Update(row);
        saved.inserted = false;
    }
    tx.commit();
    return saved;
}

void DeleteGroup(const QString& custcd, const QString& grpcod)
{
    db::TransactionScope tx;
    RIMCCODMT().Delete(custcd, ima070Groups, grpcod);
    // The last three keys are left open, so the delete is bound by workplace and group alone and
    // takes all members.
    RIMPAKCDT().Delete(custcd, grpcod, {}, {}, {});
    tx.commit();
}

bool StoreYearlyAmount(const QString& examyy, const QString& custcd, const QString& exmknd, qint64 amount)
{
    const IMCUSTATRow row{.EXAMYY = examyy, .CUSTCD = custcd, .EXMKND = exmknd, .CADAMT = QString::number(amount)};
    db::TransactionScope tx;
    // The row is looked up inside the transaction, and the same answer picks the statement and
    // becomes the return value.
    const bool inserted = RIMCUSTAT().SelectByKey(examyy, custcd, exmknd) < 0;
    if (inserted)
        RIMCUSTAT().Insert(row);
    else
        RIMCUSTAT().Update(row);
    tx.commit();
    return inserted;
}

}  // namespace ima070
