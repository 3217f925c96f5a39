// The reads of the workplace billing screen: each list one statement, the code
// names read once per list.
#include "screens/claims/TREQ010F1Rules.h"

#include "app/kit/Codes.h"
#include "platform/core/Format.h"
#include "platform/db/Transaction.h"
#include "records/claims/RIMREQUMT.h"
#include "records/claims/WorkplaceClaims.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVOT.h"
#include "records/visit/RIMRESVPT.h"

namespace req010 {

namespace {

// Each loader calls this once and passes the result down, so no row triggers its own read of the
// code names.
KindNames kindNames()
{
    return kit::CodeNames(QStringLiteral("KND"));
}

// Item kinds whose list price the workplace pays.
bool workplaceItem(const QString& kndtyp)
{
    // The fixed kinds are joined by a prefix rule: "93" counts because it starts with 9, while
    // "05" is neither listed nor prefixed and does not.
    static const QStringList kinds = {"01", "06", "09", "10", "11", "97"};
    return kinds.contains(kndtyp) || kndtyp.startsWith(QLatin1Char('9'));
}

// Turns the parallel result columns into rows for chargeSplit, with the amounts as whole numbers.
// n must not exceed the number of rows read; 0 gives an empty list.
std::vector<ChargeRow> chargeRows(const RIMEXAMMT& r, int n)
{
    std::vector<ChargeRow> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back({r.EXMCOD[i], fmt::Whole(r.EXMAMT[i]), fmt::Whole(r.INSAMT[i])});
    return rows;
}

}  // namespace

std::vector<WorkplaceRow> loadWorkplaces(const BillingFilters& f)
{
    RIMREQUMT r;
    // Both statements take the same filters and fill the same columns of r, so one loop below
    // serves either choice.
    const int n = f.stateFunded
                      ? r.ListWorkplaceBillingStateFunded(f.ORDDAT, f.ORDDT2, f.EXMKND, f.EXMSEQ, f.CUSTCD, f.claimed)
                      : r.ListWorkplaceBilling(f.ORDDAT, f.ORDDT2, f.EXMKND, f.EXMSEQ, f.CUSTCD, f.claimed);
    std::vector<WorkplaceRow> rows;
    if (n <= 0)
        return rows;
    // Read after the early return, so an empty or failed list costs no second query.
    const KindNames kinds = kindNames();
    rows.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        WorkplaceRow w;
        w.kindText = packageKindText(r.PKGCOD[i], kinds);
        w.CUSTNM = r.CUSTNM[i];
        w.SAUPNO = r.SAUPNO[i];
        w.TELNO1 = r.TELNO1[i];
        w.EXMKND = r.EXMKND[i];
        w.PKGCOD = r.PKGCOD[i];
        w.CUSTCD = r.CUSTCD[i];
        // Trimmed because this number is handed on as a search value, to the examinee list and to
        // the statement; padding would travel with it.
        w.REQNUM = r.REQNUM[i].trimmed();
        w.EXAMYY = r.EXAMYY[i];
        w.POCKET = r.POCKET[i];
        w.workplaceAmount = fmt::Whole(r.CSTAMT[i]);
        w.claimedAmount = fmt::Whole(r.CRQAMT[i]);
        w.visits = int(fmt::Whole(r.PATNUM[i]));
        rows.push_back(w);
    }
    return rows;
}

// The kind, package, workplace, year, claim number and POCKET come from the selected row, while
// the dates and EXMSEQ still come from the filters. The filters must therefore be those the row
// was listed with, or the examinees will not match its counts. No rows or a failed read gives an
// empty list.
std::vector<ExamineeRow> loadExaminees(const BillingFilters& f, const WorkplaceRow& w)
{
    RIMREQUMT r;
    const int n =
        f.stateFunded
            ? r.ListWorkplaceBillingExamineesStateFunded(f.ORDDAT, f.ORDDT2, w.EXMKND, f.EXMSEQ, w.PKGCOD, w.CUSTCD,
                                                         w.EXAMYY, w.REQNUM, w.POCKET)
            : r.ListWorkplaceBillingExaminees(f.ORDDAT, f.ORDDT2, w.EXMKND, f.EXMSEQ, w.PKGCOD, w.CUSTCD, w.EXAMYY,
                                              w.REQNUM, w.POCKET);
    std::vector<ExamineeRow> rows;
    for (int i = 0; i < n; ++i) {
        ExamineeRow e;
        e.key = VisitKey::at(r, i);
        e.ORDDAT = r.ORDDAT[i];
        e.PATNME = r.PATNME[i];
        e.RESNO = r.RESNO[i];
        e.CUSTYP = r.CUSTYP[i];
        e.PKGCOD = r.PKGCOD[i];
        e.PKGNME = r.PKGNME[i];
        e.INSUNO = r.INSUNO[i];
        // Kept exactly as read, unlike the workplace row's number: billedAsListed passes it on as
        // the claim number the visit was listed with.
        e.REQNUM = r.REQNUM[i];
        e.workplaceAmount = fmt::Whole(r.CSTAMT[i]);
        // Both start equal, but they serve different ends: claimedAmount is the amount to bill,
        // and listedClaimed keeps what was read so that a later hold can tell whether the stored
        // amount has moved.
        e.claimedAmount = e.listedClaimed = fmt::Whole(r.CRQAMT[i]);
        e.CADAMT = fmt::Whole(r.CADAMT[i]);
        rows.push_back(e);
    }
    return rows;
}

// Takes the dates, kind, sequence and workplace from the filters; the stateFunded and claimed
// choices have no effect on this list.
std::vector<StatusRow> loadExamStatus(const BillingFilters& f)
{
    RIMREQUMT r;
    const int n = r.ListWorkplaceExamStatus(f.ORDDAT, f.ORDDT2, f.EXMKND, f.EXMSEQ, f.CUSTCD);
    std::vector<StatusRow> rows;
    if (n <= 0)
        return rows;
    const KindNames kinds = kindNames();
    for (int i = 0; i < n; ++i) {
        StatusRow s;
        s.kindText = packageKindText(r.PKGCOD[i], kinds);
        s.CUSTNM = r.CUSTNM[i];
        s.SAUPNO = r.SAUPNO[i];
        s.CRQDAT = r.CRQDAT[i];
        s.URQDAT = r.URQDAT[i];
        s.ORDDAT = r.ORDDAT[i];
        s.ORDDT2 = r.ORDDT2[i];
        s.visits = int(fmt::Whole(r.PATNUM[i]));
        s.workplaceAmount = fmt::Whole(r.CSTAMT[i]);
        s.claimedAmount = fmt::Whole(r.CRQAMT[i]);
        s.insurerAmount = fmt::Whole(r.INSAMT[i]);
        s.insurerClaimed = fmt::Whole(r.URQAMT[i]);
        rows.push_back(s);
    }
    return rows;
}

// The period always comes from the claim itself; onlyClaim decides just whether the claim number
// is also passed on to the list. Both date pointers may be null.
std::vector<StatementRow> statementRows(const QString& reqnum, bool onlyClaim, const QString& custcd,
                                        const KindNames& kinds, QString* firstDate, QString* lastDate)
{
    RIMRESVMT range;
    range.ClaimDateRange(reqnum, QStringLiteral("CRQ"));
    const QString from = range.ORDDAT.count() > 0 ? range.ORDDAT[0] : QString();
    const QString to = range.ORDDT2.count() > 0 ? range.ORDDT2[0] : QString();
    // Written before the early return below, so the caller's dates are set, to empty text, even
    // when there is nothing to list.
    if (firstDate)
        *firstDate = from;
    if (lastDate)
        *lastDate = to;
    std::vector<StatementRow> rows;
    // A claim without received or judged visits has no period: nothing to list.
    if (from.isEmpty())
        return rows;
    return statementRowsIn(onlyClaim ? reqnum : QString(), from, to, custcd, kinds);
}

// Reads the visits and their package names in two statements and joins them in memory, instead of
// querying the packages visit by visit. The rows keep the order of the visit list.
std::vector<StatementRow> statementRowsIn(const QString& claim, const QString& from, const QString& to,
                                          const QString& custcd, const KindNames& kinds)
{
    std::vector<StatementRow> rows;
    RIMRESVMT visits;
    const int n = visits.ListByCompanyClaim(claim, from, to, custcd);
    if (n <= 0)
        return rows;
    RIMRESVPT lines;
    // Must take the same claim, period and workplace as the visit list above, otherwise visits
    // would lose their package names.
    const int m = lines.ListPackagesOfStatement(claim, from, to, custcd);
    QHash<QString, QStringList> names;
    // The control character keeps the key parts apart: "1" and "23" would otherwise join to the
    // same text as "12" and "3", and two visits would share their packages.
    auto keyText = [](const QString& a, const QString& b, const QString& c, const QString& d, const QString& e,
                      const QString& g) { return QStringList{a, b, c, d, e, g}.join(QLatin1Char('\x1f')); };
    // A visit with several packages collects all their names under one key, in the order read.
    for (int i = 0; i < m; ++i)
        names[keyText(lines.PATNUM[i], lines.EXMDAT[i], lines.EXMSBK[i], lines.EXMTYP[i], lines.EXMKND[i],
                      lines.EXMSEQ[i])]
            << lines.PKGNME[i];
    rows.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        // A visit without package lines gets an empty list here, and still gets its statement row.
        const QStringList pkg = names.value(keyText(visits.PATNUM[i], visits.EXMDAT[i], visits.EXMSBK[i],
                                                    visits.EXMTYP[i], visits.EXMKND[i], visits.EXMSEQ[i]));
        rows.push_back(statementRow(visits.ORDDAT[i], visits.RESNO[i], visits.PATNME[i], visits.PKGCOD[i], pkg,
                                    visits.CSTAMT[i], kinds));
    }
    return rows;
}

Statement loadStatement(const WorkplaceRow& w, bool onlyClaim, bool stateFunded)
{
    Statement s;
    RIMOCODMT hos;
    const QString institution =
        hos.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H01")) > 0 ? hos.DTLNME.text() : QString();
    QString custnm = w.CUSTNM, saupno = w.SAUPNO, telno = w.TELNO1;
    // For state funding the payer's master record replaces the workplace in the header only; the
    // rows are still selected by the workplace's own code.
    if (stateFunded) {
        RIMCUSTMT payer;
        if (payer.SelectByKey(statePayerWorkplaceCode(), QStringLiteral("1")) > 0) {
            custnm = payer.CUSTNM.text();
            saupno = payer.SAUPNO.text();
            telno = payer.TELNO1.text();
        } else {
            // Without a payer record the header stays blank rather than naming the workplace as
            // the payer.
            custnm.clear();
            saupno.clear();
            telno.clear();
        }
    }
    QString first, last;
    // Has to run before the header is built, which needs both the period found here and the rows.
    s.rows = statementRows(w.REQNUM, onlyClaim, w.CUSTCD, kindNames(), &first, &last);
    s.header = statementHeader(institution, first, last, custnm, saupno, telno, s.rows);
    for (const StatementRow& r : s.rows)
        s.total += r.amountValue;
    return s;
}

// Always gives non-empty text: a workplace not found, a failed read and a blank rate all come back
// as "0".
QString discountRate(const QString& custcd)
{
    RIMCUSTMT c;
    if (c.SelectByKey(custcd, QStringLiteral("1")) <= 0)
        return QStringLiteral("0");
    const QString rate = c.DISRAT.text().trimmed();
    return rate.isEmpty() ? QStringLiteral("0") : rate;
}

// Builds at most two visits, in the order marked. A visit without items is skipped and takes no
// place: with three marked and the first one empty, the second and third are compared.
std::vector<ComparedVisit> loadComparison(const std::vector<ExamineeRow>& marked, const QString& rate)
{
    std::vector<ComparedVisit> shown;
    for (const ExamineeRow& e : marked) {
        if (shown.size() >= 2)
            break;
        const VisitDay day(e.key, e.ORDDAT);
        RIMEXAMMT items;
        const int n = items.ListVisitItemsWithPayer(day);
        if (n <= 0)
            continue;
        ComparedVisit v;
        v.examinee = e;
        for (int i = 0; i < n; ++i) {
            ComparedItem it;
            it.ORDNUM = items.ORDNUM[i];
            it.EXMNME = items.EXMNME[i];
            it.USETYP = items.USETYP[i];
            // Each item fills one of the two amount texts and leaves the other empty: the list
            // price if the item is flagged "Y" or its kind is a workplace kind, otherwise the
            // insurance amount.
            if (items.CUSTYP[i] == QLatin1String("Y") || workplaceItem(items.KNDTYP[i]))
                it.workplaceAmount = fmt::Money(fmt::Whole(items.EXMAMT[i]));
            else
                it.corporationAmount = fmt::Money(fmt::Whole(items.INSAMT[i]));
            v.items.push_back(it);
        }
        RIMEXAMMT sums;
        const int m = sums.SumChargesByPackageAndStatus(day, QStringLiteral("REQ"));
        // A negative count from a failed read is raised to 0, so the split is then worked out from
        // no rows.
        v.split = chargeSplit(chargeRows(sums, qMax(m, 0)), e.key.EXMSEQ, e.CUSTYP == QLatin1String("Y"), rate);
        // CADAMT is added for display when EXMSEQ is "1", and the split itself stays without it: a
        // share of 50000 with a CADAMT of 10000 shows 60000, but 50000 for any other sequence.
        v.shownWorkplace = v.split.workplace + (e.key.EXMSEQ == QLatin1String("1") ? e.CADAMT : 0);
        shown.push_back(v);
    }
    return shown;
}

// Pairs the amount to bill with the state the user saw. If 30000 was listed and 25000 typed,
// CRQAMT carries 25000 while shown.CRQAMT keeps 30000 for the comparison.
std::vector<claims::BilledVisit> billedAsListed(const std::vector<ExamineeRow>& rows)
{
    std::vector<claims::BilledVisit> visits;
    for (const ExamineeRow& e : rows) {
        claims::BilledVisit v{.key = e.key, .CRQAMT = QString::number(e.claimedAmount)};
        v.shown = {.listed = true,
                   .PATNME = e.PATNME,
                   .CRQNUM = e.REQNUM,
                   .CRQAMT = e.listedClaimed,
                   .workplaceAmount = e.workplaceAmount};
        visits.push_back(v);
    }
    return visits;
}

// Flips the use flag of the chosen items, sums the charges again and stores the new split, all in
// one transaction. The chosen items must carry the flags as they were shown, since any difference
// from the stored ones stops the whole run.
ChargeSplit recalculate(const ComparedVisit& shown, const std::vector<ComparedItem>& chosen, bool workplacePaysAll,
                        const QString& rate)
{
    const ExamineeRow& e = shown.examinee;
    const VisitDay day(e.key, e.ORDDAT);
    // Opened before the hold, so that the hold, the check and the writes belong together; every
    // throw below leaves before the commit.
    db::TransactionScope tx;
    // The visit's hold also keeps its items as read: every writer of them holds it first.
    claims::holdAsListed(billedAsListed({e}), QStringLiteral("재계산하지"));
    // Read again after the hold instead of using shown.items, which may be out of date by now.
    RIMEXAMMT items;
    const int n = items.ListVisitItemsWithPayer(day);
    QStringList changes, ordnums;
    for (const ComparedItem& c : chosen) {
        int i = 0;
        while (i < n && items.ORDNUM[i] != c.ORDNUM)
            ++i;
        // The list holds the items in use only: one not listed is taken out now.
        const QString now = i < n ? items.USETYP[i] : QStringLiteral("N");
        // Differences are gathered for all chosen items before anything is thrown, so one message
        // names them all and no flag has been written yet.
        if (now != c.USETYP)
            changes << e.PATNME + u'(' + e.key.PATNUM + u')' +
                           QStringLiteral(": 검사항목 %1의 사용 여부가 바뀌었습니다.").arg(c.EXMNME);
        ordnums << c.ORDNUM;
    }
    if (!changes.isEmpty())
        throw claims::visitsChangedSinceListed(changes, QStringLiteral("재계산하지"));
    // Runs over the stored items rather than the chosen ones, so an item chosen twice is still
    // flipped once. "Y" becomes "N", and any other flag becomes "Y".
    for (int i = 0; i < n; ++i)
        if (ordnums.contains(items.ORDNUM[i]))
            RIMEXAMMT().UpdateUseFlag(day, items.ORDNUM[i], {},
                                      items.USETYP[i] == QLatin1String("Y") ? QStringLiteral("N")
                                                                            : QStringLiteral("Y"));
    // Summed after the flips and inside the same transaction, so the new flags count.
    RIMEXAMMT sums;
    const int m = sums.SumChargesByPackage(day);
    // When no charge rows remain, a default split is stored in place of the old amounts.
    const ChargeSplit split =
        m > 0 ? chargeSplit(chargeRows(sums, m), day.EXMSEQ, workplacePaysAll, rate) : ChargeSplit{};
    RIMRESVOT().UpdateAmounts(day.visit(), QString::number(split.package()), QString::number(split.workplace),
                              QString::number(split.corporation));
    tx.commit();
    return split;
}

}  // namespace req010
