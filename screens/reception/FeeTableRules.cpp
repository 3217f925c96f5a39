/*
 * Calculates what a group costs, lays out its lines for the printed sheet and writes its rows. The
 * calculating functions touch no database; RecomputeGroup feeds them with stored sums and writes
 * the result back. AddPackages and RemovePackages change the package lines first and then call
 * RecomputeGroup inside their own transaction scope, so the stored amounts follow the lines. A
 * scope left without commit() keeps nothing.
 */
#include "screens/reception/FeeTableRules.h"

#include "platform/core/Format.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMESTIMT.h"
#include "records/clinical/RIMESTIPT.h"
#include "records/master/Counters.h"
#include "records/master/RIMCUSTMT.h"
#include "screens/reception/ChargeSplit.h"

namespace fee {

GroupAmounts ComputeGroupAmounts(const std::vector<ItemSum>& sums, double DISRAT)
{
    std::vector<desk::BillingLine> lines;
    lines.reserve(sums.size());
    for (const ItemSum& s : sums)
        lines.push_back({s.EXMCOD, s.EXMAMT, s.INSAMT});
    const desk::ChargeShares sh = desk::SplitCharges(lines, QStringLiteral("1"), DISRAT, false);
    return {sh.package(), sh.workplace, sh.insurance};
}

// Sorts the items into three sums and a list. A takes the insurer amounts of the first code pair,
// C and E the full amounts of the other two pairs, and k counts the C and E lines. Whatever is
// listed gets a name and a price together, so both lists stay equally long. No items give no lines
// at all, not even the closing one.
SheetLines BuildSheetLines(const std::vector<Item>& items)
{
    SheetLines out;
    if (items.empty())
        return out;
    qint64 A = 0, C = 0, E = 0;
    int k = 0;
    QString consultation;
    for (const Item& it : items) {
        const QString& c = it.EXMCOD;
        if (c == "OY001" || c == "Y0008" || c == "Y1009") {
            A += it.INSAMT;
            continue;
        }
        if (c == "OY211" || c == "Y1008") {
            C += it.EXMAMT;
            consultation = it.EXMNME;
            ++k;
            continue;
        }
        // Unlike the two branches above, this one does not skip the rest: the item still goes
        // through the kind test below.
        if (c == "OY0004" || c == "Y1011") {
            E += it.EXMAMT;
            ++k;
        }
        if (it.EXMKND == "998" || it.EXMKND == "999")
            continue;
        out.names << it.EXMNME;
        out.prices << fmt::Money(it.EXMAMT);
    }
    qint64 S = 0;
    if (A > 0 && C > 0)
        S = C - A;
    else if (C > 0)
        S = C;
    // With A 5000 and C 8000, S is 3000. An E line of 2000 beside that C line makes k 2, so E is
    // left out; without a C line k is 1 and S becomes 2000.
    if (k <= 1)
        S += E;
    out.names << consultation;
    out.prices << fmt::Money(S);
    return out;
}

BlockHeights HeightsFor(int lines)
{
    // Three lines fit the base heights and each further one adds 12. Five lines give g = 24, so
    // band is 94, cells 60 and totalTop 75.
    const double g = lines > 3 ? (lines - 3) * 12.0 : 0;
    return {.band = 70 + g, .cells = 36 + g, .line200 = 36 + g + 9, .hlineTop = 45 + g, .totalTop = 51 + g};
}

// 12 becomes "G000012"; a number longer than six digits is not cut.
QString GroupCode(qint64 number) { return QStringLiteral("G") + QString::number(number).rightJustified(6, u'0'); }

QString SheetDate(const QString& d)
{
    // Cut by position, so the date must come as eight digits without separators.
    return d.left(4) + QStringLiteral(". ") + d.mid(4, 2) + QStringLiteral(". ") + d.mid(6, 2) + u'.';
}

QString AddressLine(const QString& a1, const QString& a2, const QString& tel, const QString& fax)
{
    return u'(' + a1 + u' ' + a2 + QStringLiteral(" / ☎ ") + tel + QStringLiteral(" FAX. ") + fax + u')';
}

GroupAmounts RecomputeGroup(const QString& year, const QString& cust, const QString& group)
{
    db::TransactionScope tx;
    RIMCUSTMT c;
    // A missing customer row or a rate that is not a number counts as 0 percent.
    const double disrat = c.SelectByKey(cust, QStringLiteral("1")) > 0 ? c.DISRAT.text().toDouble() : 0;
    RIMESTIMT s;
    // Read inside the scope, so package lines just written by the caller are already in the sums.
    const int n = s.SumItemAmounts(year, cust, group);
    std::vector<ItemSum> sums;
    for (int i = 0; i < n; ++i)
        sums.push_back({s.EXMCOD[i], fmt::Whole(s.EXMAMT[i]), fmt::Whole(s.INSAMT[i])});
    const GroupAmounts g = ComputeGroupAmounts(sums, disrat);
    RIMESTIMT().UpdateAmounts(year, cust, group, QString::number(g.PKGAMT), QString::number(g.CSTAMT),
                              QString::number(g.INSAMT));
    tx.commit();
    return g;
}

QString InsertGroup(const QString& year, const QString& cust, const QString& name)
{
    db::TransactionScope tx;
    const QString code = GroupCode(IssueNumber(QStringLiteral("CPG"), year));
    RIMESTIMT().Insert({.EXAMYY = year,
                        .CUSTCD = cust,
                        .GRPCOD = code,
                        .GRPNME = name,
                        .PKGAMT = "0",
                        .CSTAMT = "0",
                        .INSAMT = "0",
                        .CADAMT = "0",
                        .PATCNT = "1"});
    tx.commit();
    return code;
}

bool RenameGroup(const QString& year, const QString& cust, const QString& group, const QString& name)
{
    db::TransactionScope tx;
    RIMESTIMT r;
    if (r.SelectByKey(year, cust, group) < 1)
        return false;
    // Update takes a whole row, so the stored one is the starting point and just the name changes.
    IMESTIMTRow row = r.row();
    row.EXAMYY = year;
    row.CUSTCD = cust;
    row.GRPCOD = group;
    row.GRPNME = name;
    // Blank number fields are written back as "0" rather than as empty text.
    for (QString* n : {&row.PKGAMT, &row.CSTAMT, &row.INSAMT, &row.CADAMT, &row.PATCNT})
        if (n->trimmed().isEmpty())
            *n = QStringLiteral("0");
    RIMESTIMT().Update(row);
    tx.commit();
    return true;
}

GroupAmounts AddPackages(const QString& year, const QString& cust, const QString& group, const QString& kind,
                         const QStringList& codes)
{
    db::TransactionScope tx;
    for (const QString& code : codes) {
        const IMESTIPTRow line{.EXAMYY = year, .CUSTCD = cust, .GRPCOD = group, .PKGCOD = code,
                               .PKGAMT = "0", .CSTAMT = "0", .INSAMT = "0", .PKGTYP = kind};
        RIMESTIPT found;
        // A code given twice is inserted the first time and updated the second.
        if (found.SelectByKey(year, cust, group, code) > 0)
            RIMESTIPT().Update(line);
        else
            RIMESTIPT().Insert(line);
    }
    const GroupAmounts g = RecomputeGroup(year, cust, group);
    tx.commit();
    return g;
}

GroupAmounts RemovePackages(const QString& year, const QString& cust, const QString& group, const QStringList& codes)
{
    db::TransactionScope tx;
    for (const QString& code : codes)
        if (!code.isEmpty())  // an empty code would remove every line of the group
            RIMESTIPT().Delete(year, cust, group, code);
    const GroupAmounts g = RecomputeGroup(year, cust, group);
    tx.commit();
    return g;
}

}  // namespace fee
