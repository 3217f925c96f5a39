/*
 * Turns statistics records into display rows for the workplace lists. Each loader runs its main
 * query, returns an empty Rows when that finds nothing, looks up code names and collects package
 * texts in a hash before assembling its rows. Package texts are matched by workplace code in the
 * checkup and measured lists, and by visit and round in the cost list. The checkup list splits its
 * package counts over parallel reads, which need the workplaces and their dates from the main
 * query first.
 */
#include "screens/statistics/TTNG010F1Rules.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>
#include "app/kit/Codes.h"
#include "platform/core/Format.h"
#include "platform/db/Databases.h"
#include "platform/db/Parallel.h"
#include "platform/db/PeriodParts.h"
#include "records/visit/RIMRESVPT.h"
#include "records/visit/VisitKey.h"
#include "screens/statistics/StatisticsRules.h"

namespace tng010 {

TongFilter Filters::filter() const
{
    // The initializers must stay in the order in which TongFilter declares its members, as C++
    // requires of designated initializers.
    return {.ORDDAT = from, .ORDDT2 = to, .EXMSBK = sbk, .EXMTYP = typ, .EXMKND = knd, .EXMSEQ = seq, .CUSTCD = cust,
            .EXAMYY = year};
}

namespace {

// The package cells of every workplace of a grouped count, in its order.
QHash<QString, QStringList> tng010Cells(const RIMTONGOT& counts, int n, const QHash<QString, QString>& kinds)
{
    QHash<QString, QStringList> cells;
    // Appending keeps the order of the count rows, so a workplace with two packages gets two
    // cells, such as label:12 and label:30. A workplace without a count row gets no entry, and the
    // callers then read an empty list.
    for (int i = 0; i < n; ++i)
        cells[counts.CUSTCD[i]] << tng::KindLabel(counts.EXMKND[i], kinds, tng::KindWords::CheckupAndTransition) +
                                       u':' + tng::Commas(counts.PATCNT[i]);
    return cells;
}

QString tng010Period(const QString& from, const QString& to) { return fmt::Dashed(from) + " ~ " + fmt::Dashed(to); }

}  // namespace

Rows LoadWorkplaceExams(const Filters& f)
{
    Rows out;
    RIMTONGMT r;
    const int n = r.SelectWorkplaceExamCounts(f.filter());
    if (n <= 0)
        return out;
    const auto kinds = kit::CodeNames(QStringLiteral("KND"));
    // Each row's packages over the row's own first to last examination date, a
    // number of workplaces a statement; over a long period the workplaces in as
    // many groups as run at once.
    const int parts = db::periodReadsAtOnce(f.from, f.to);
    // Rounds up so that no workplace is left over: 10 workplaces with 4 reads at once give (10 +
    // 3) / 4 = 3, hence chunks of 3, 3, 3 and 1. The upper bound can produce more chunks than
    // parts.
    const int per = std::clamp((n + parts - 1) / parts, 1, kKeyRowsPerStatement);
    std::vector<std::vector<tong::WorkplacePeriod>> chunks;
    for (int at = 0; at < n; at += per) {
        chunks.emplace_back();
        for (int i = at; i < std::min(n, at + per); ++i)
            chunks.back().push_back({r.CUSTCD[i], r.ORDDAT[i], r.ORDDT2[i]});
    }
    std::vector<std::unique_ptr<RIMTONGOT>> counts;
    // Sized before the reads start, so each read writes only its own element and needs no lock.
    std::vector<int> found(chunks.size(), 0);
    std::vector<std::function<void()>> reads;
    for (size_t c = 0; c < chunks.size(); ++c) {
        counts.push_back(std::make_unique<RIMTONGOT>());
        // c is copied because the loop variable moves on before the reads run; the vectors are
        // captured by reference and must outlive them.
        reads.push_back([&, c] { found[c] = counts[c]->CountExamineesOfWorkplaces(f.filter(), chunks[c]); });
    }
    db::runEachInParallel(parts, reads);
    QHash<QString, QStringList> cells;
    // insert replaces the list of a code already present, so this relies on a workplace's rows
    // lying in one chunk.
    for (size_t c = 0; c < chunks.size(); ++c)
        cells.insert(tng010Cells(*counts[c], found[c], kinds));
    for (int i = 0; i < n; ++i) {
        // The empty cell holds the place of ExCycle; without it the later cells, packages
        // included, would shift one column to the left.
        QStringList row = {QString::number(i + 1), r.CUSTNM[i], r.ADDRS1[i] + u' ' + r.ADDRS2[i], r.TELNO1[i],
                           r.CEONME[i], r.UPJONM[i], tng::Commas(r.PATCNT[i]), tng::Commas(r.PATCNM[i]),
                           tng::Commas(r.PATCNF[i]), fmt::BusinessNumber(r.SAUPNO[i]), r.OPENNO[i], QString(),
                           r.JBGSNM[i], r.CONTA1[i], tng010Period(r.ORDDAT[i], r.ORDDT2[i])};
        const QStringList packages = cells.value(r.CUSTCD[i]);
        out.packageCells = qMax(out.packageCells, int(packages.size()));
        out.rows.append(row + packages);
    }
    return out;
}

Rows LoadMeasuredWorkplaces(const Filters& f, bool perPackage)
{
    Rows out;
    TongFilter filter = f.filter();
    // The list without packages drops the four code filters but keeps the period, workplace and
    // year.
    if (!perPackage)
        filter.EXMSBK = filter.EXMTYP = filter.EXMKND = filter.EXMSEQ = QString();
    RIMTONGMT r;
    const int n = r.SelectMeasuredWorkplaces(filter);
    if (n <= 0)
        return out;
    const auto industries = kit::CodeNames(QStringLiteral("UPJ"));
    const auto offices = kit::CodeNames(QStringLiteral("JBG"));
    QHash<QString, QStringList> cells;
    if (perPackage) {
        const auto kinds = kit::CodeNames(QStringLiteral("KND"));
        RIMTONGOT counts;
        cells = tng010Cells(counts, counts.CountExamineesOfMeasuredWorkplaces(filter), kinds);
    }
    for (int i = 0; i < n; ++i) {
        const QStringList row = {QString::number(i + 1), r.CUSTNM[i], r.ADDRS1[i] + u' ' + r.ADDRS2[i],
                                 r.TELNO1[i], r.CEONME[i], industries.value(r.UPJOCD[i]),
                                 tng010Period(r.ORDDAT[i], r.ORDDT2[i]), fmt::BusinessNumber(r.SAUPNO[i]),
                                 offices.value(r.JBGSCD[i])};
        const QStringList packages = cells.value(r.CUSTCD[i]);
        out.packageCells = qMax(out.packageCells, int(packages.size()));
        out.rows.append(row + packages);
    }
    return out;
}

Rows LoadSpecialCosts(const Filters& f)
{
    Rows out;
    RIMTONGMT r;
    const int n = r.SelectSpecialExamCosts(f.from, f.to, f.cust, f.year);
    if (n <= 0)
        return out;
    const auto kinds = kit::CodeNames(QStringLiteral("KND"));
    // The package names of each round of the visits, read at once.
    QHash<VisitKey, QStringList> namesOfRound;
    RIMRESVPT lines;
    const int m = lines.ListPackagesOfClaimedRounds(f.from, f.to, f.cust, f.year);
    for (int j = 0; j < m; ++j)
        if (QStringList{"01", "09", "10", "11"}.contains(lines.PKGTYP[j]))
            namesOfRound[VisitKey::at(lines, j)] << lines.PKGNME[j];
    // Swaps the round in the visit's key for the wanted one. Packages A and B of one round read
    // A+B, and a round without lines gives an empty text.
    auto packageNames = [&](int i, const QString& round) {
        return namesOfRound.value(VisitKey::at(r, i).withRound(round)).join(u'+');
    };
    for (int i = 0; i < n; ++i) {
        // Amounts become numbers before they are added: 30000, 12000 and 5000 give a total of
        // 47,000.
        const qint64 first = fmt::Whole(r.CRQAMT[i]), second = fmt::Whole(r.CRQAM2[i]),
                     third = fmt::Whole(r.CRQAM3[i]);
        out.rows.append({QString::number(i + 1), r.EMPNUM[i], r.PATNME[i], r.DEPTNM[i],
                         tng::ResidentNumber(r.RESNO[i]), fmt::Dashed(r.ORDDAT[i]),
                         tng::KindLabel(r.PKGCOD[i], kinds, tng::KindWords::CheckupAndTransition),
                         packageNames(i, r.EXMSEQ[i]), tng::Commas(first), packageNames(i, QStringLiteral("2")),
                         tng::Commas(second), packageNames(i, QStringLiteral("3")), tng::Commas(third),
                         tng::Commas(first + second + third)});
    }
    return out;
}

}  // namespace tng010
