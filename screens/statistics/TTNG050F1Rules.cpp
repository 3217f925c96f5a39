/*
 * Turns the records of the statistics queries into text rows ready for the grids. The two
 * performance loaders format row by row, sum the whole numbers alongside and append a total row;
 * the workplace loader joins three separate reads into one table. The order of the cells in a row
 * is a contract with the grid column enums and with the print form, so a change here has to be
 * made there too. A read that yields no rows gives an empty list, without a total.
 */
#include "screens/statistics/TTNG050F1Rules.h"

#include <array>
#include <cmath>
#include <functional>
#include "app/kit/Codes.h"
#include "platform/core/Format.h"
#include "platform/db/Databases.h"
#include "platform/db/Parallel.h"
#include "platform/db/PeriodParts.h"
#include "screens/statistics/StatisticsRules.h"

namespace tng050 {

// Copies the codes as they are; the dates are the caller's, so one set of filters serves different
// periods.
TongFilter Filters::filter(const QString& from, const QString& to) const
{
    return {.ORDDAT = from, .ORDDT2 = to, .EXMSBK = sbk, .EXMTYP = typ, .EXMKND = knd, .EXMSEQ = seq, .CUSTCD = cust};
}

QString NoPackageLabel(const QString& kind)
{
    return kind == QLatin1String("98") ? QStringLiteral("기        타") : QStringLiteral("2차 건강진단");
}

namespace {

// A row without a package code is named by its kind, the others by the code table.
QString tng050Label(const QString& pkgcod, const QString& kind, const QHash<QString, QString>& names)
{
    return pkgcod.isEmpty() ? NoPackageLabel(kind) : tng::KindLabel(pkgcod, names, tng::KindWords::Checkup);
}

}  // namespace

QList<QStringList> LoadPerformance(const Filters& f)
{
    const QString month = f.year + f.month;
    // The same month one year earlier: "2024" and "05" give "202305".
    const QString compare = QString::number(f.year.toInt() - 1) + f.month;
    RIMTONGMT r;
    // The filter carries empty dates because the two months are passed on their own.
    const int n = r.SelectMonthlyPerformance(month, compare, f.filter({}, {}));
    if (n <= 0)
        return {};
    const auto kinds = kit::CodeNames(QStringLiteral("KND"));
    QList<QStringList> rows;
    qint64 visits = 0, compareVisits = 0, cumulative = 0;
    qint64 amount = 0, compareAmount = 0, cumulativeAmount = 0;
    for (int i = 0; i < n; ++i) {
        // c1 is the month, c2 the comparison month and c3 the cumulative count; s1 to s3 follow
        // the same order.
        const qint64 c1 = fmt::Whole(r.CONT01[i]), c2 = fmt::Whole(r.CONT02[i]), c3 = fmt::Whole(r.CONT03[i]);
        // A sum may carry a fraction on some engines: each row is rounded as it is
        // shown, so that the total is the sum of the rows.
        const qint64 s1 = fmt::Whole(r.SUMAMT[i]), s2 = fmt::Whole(r.SUMAM2[i]), s3 = fmt::Whole(r.SUMAM3[i]);
        rows.append({QString::number(i + 1), tng050Label(r.PKGCOD[i], f.knd, kinds), tng::Commas(c1),
                     fmt::Money(s1), tng::Commas(c3), fmt::Money(s3), tng::Ratio(c1, c2), tng::Commas(c2),
                     fmt::Money(s2)});
        visits += c1;
        compareVisits += c2;
        cumulative += c3;
        amount += s1;
        compareAmount += s2;
        cumulativeAmount += s3;
    }
    // The total's ratio is worked out from the summed visits; the ratios of the rows cannot be
    // added up.
    rows.append({QString::number(n + 1), QStringLiteral("계"), tng::Commas(visits), fmt::Money(amount),
                 tng::Commas(cumulative), fmt::Money(cumulativeAmount), tng::Ratio(visits, compareVisits),
                 tng::Commas(compareVisits), fmt::Money(compareAmount)});
    return rows;
}

QList<QStringList> LoadMonthlyCounts(const Filters& f)
{
    RIMTONGMT r;
    const int n = r.SelectMonthlyCounts(f.filter(f.year + QStringLiteral("0101"), f.year + f.month + QStringLiteral("31")));
    if (n <= 0)
        return {};
    const auto kinds = kit::CodeNames(QStringLiteral("KND"));
    // Pointers to the twelve count fields let the loop below address a month by index. They point
    // into `r`, which must stay alive.
    const std::array<const db::Field*, 12> months = {{&r.CONT01, &r.CONT02, &r.CONT03, &r.CONT04, &r.CONT05, &r.CONT06,
                                                      &r.CONT07, &r.CONT08, &r.CONT09, &r.CONT10, &r.CONT11,
                                                      &r.CONT12}};
    // The braces set the sums to zero; without them they would start with undefined values.
    std::array<qint64, 12> totals{};
    QList<QStringList> rows;
    for (int i = 0; i < n; ++i) {
        QStringList row = {QString::number(i + 1), tng050Label(r.PKGCOD[i], r.EXMKND[i], kinds)};
        for (int m = 0; m < 12; ++m) {
            const qint64 count = fmt::Whole(months[m]->at(i));
            totals[m] += count;
            row << tng::Commas(count);
        }
        rows.append(row);
    }
    QStringList total = {QString::number(n + 1), QStringLiteral("계")};
    for (qint64 t : totals)
        total << tng::Commas(t);
    rows.append(total);
    return rows;
}

// The ends are texts, not calendar dates: February 2024 gives "20240201" to "20240231".
std::pair<QString, QString> MonthPeriod(const Filters& f)
{
    return {f.year + f.month + QStringLiteral("01"), f.year + f.month + QStringLiteral("31")};
}

// Starts in January and ends with the chosen month, so month 05 covers five months.
std::pair<QString, QString> YearPeriod(const Filters& f)
{
    return {f.year + QStringLiteral("0101"), f.year + f.month + QStringLiteral("31")};
}

WorkplacePackages LoadWorkplacePackages(const QString& from, const QString& to, const Filters& f)
{
    const TongFilter filter = f.filter(from, to);
    WorkplacePackages out;
    // The period's packages, its workplaces and every workplace's package cells:
    // three independent reads, at once over a long period; one after another, the
    // cells are not read when there is no workplace.
    RIMTONGMT p, w;
    RIMTONGOT counts;
    const int parts = db::periodReadsAtOnce(from, to);
    int k = 0, n = 0, m = 0;
    const std::function<void()> reads[] = {
        [&] { k = p.SelectPackagesInPeriod(filter); },
        [&] { n = w.SelectWorkplaceCounts(filter); },
        [&] {
            // When the reads run together, `n` may be being written by another thread. The test of
            // `parts` comes first so that `n` is looked at only in the sequential case, where it
            // is already final.
            if (parts > 1 || n > 0)
                m = counts.CountPackagesOfWorkplaces(filter);
        },
    };
    db::runEachInParallel(parts, reads);
    // Filled before the early return, so the headings are available even without workplaces.
    for (int j = 0; j < k; ++j) {
        out.codes << p.PKGCOD[j].trimmed();
        out.names << p.PKGNME[j];
    }
    if (n <= 0)
        return out;
    QHash<QString, QString> cells;
    // The separator keeps joined keys apart: "1" with "23" and "12" with "3" would otherwise both
    // be "123". The code is trimmed here as in `codes`, or the lookup would miss.
    for (int i = 0; i < m; ++i)
        cells.insert(counts.CUSTCD[i] + u'\x1f' + counts.EXMKND[i].trimmed(), counts.PATCNT[i]);
    for (int r = 0; r < n; ++r) {
        QStringList row = {QString::number(r + 1), w.CUSTCD[r], w.CUSTNM[r], w.ADDRS1[r] + u' ' + w.ADDRS2[r],
                           w.TELNO1[r], w.PATCNT[r], w.PATCNM[r]};
        // A package that the workplace has no count for shows "0", so each row has exactly 7 +
        // codes.size() cells.
        for (const QString& code : out.codes)
            row << cells.value(w.CUSTCD[r] + u'\x1f' + code, QStringLiteral("0"));
        out.rows.append(row);
        out.workplaceNames << w.CUSTCD[r] + u' ' + w.CUSTNM[r];
    }
    return out;
}

}  // namespace tng050
