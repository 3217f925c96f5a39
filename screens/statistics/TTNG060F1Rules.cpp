/*
 * Loads two lists as ready-made text rows, one row per examinee and one per finding line, from the
 * same filters. For the examinees, the findings and work codes of the whole period are read in one
 * query each, gathered in a hash under the checkup key and looked up there, so these queries do
 * not repeat per examinee. The cells leave here already formatted, and their order must match the
 * column enums of the window.
 */
#include "screens/statistics/TTNG060F1Rules.h"

#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "platform/core/Format.h"
#include <QHash>

namespace tng060 {

TongFilter Filters::filter() const
{
    return {.ORDDAT = from, .ORDDT2 = to, .EXMSBK = sbk, .EXMTYP = typ, .EXMKND = knd, .EXMSEQ = seq, .CUSTCD = cust};
}

QList<ExamineeRow> LoadExaminees(const Filters& f)
{
    RIMTONGMT r;
    const int n = r.SelectExamineesWithFindings(f.filter(), f.jug, f.sort.key, f.sort.direction);
    QList<ExamineeRow> rows;
    // Zero or a negative count ends here, before the reads that serve the rows.
    if (n <= 0)
        return rows;
    const auto fitness = kit::CodeNames(QStringLiteral("WOK"));
    // The findings, measures, fitness and after-care of every checkup of the period
    // at once, by checkup.
    struct Care {
        QString findings, measures, fit;
    };
    QHash<QString, Care> care;
    RIMTONGMT lines;
    for (int j = 0, m = lines.SelectFindingLinesOfCheckups(f.filter(), f.jug); j < m; ++j) {
        Care& c = care[tng::CheckupKey(lines, j)];
        // With the type switched on, type R and name X give "(R)X".
        tng::Collect(c.findings, f.withType ? u'(' + lines.JUGTYP[j] + u')' + lines.JUGNME[j] : lines.JUGNME[j]);
        tng::Collect(c.measures, lines.JUGTXT[j]);
    }
    RIMTONGMT work;
    // A later row of the same checkup overwrites an earlier one, and a code without a name is
    // shown as the code itself.
    for (int j = 0, m = work.SelectWorkCodesOfCheckups(f.filter()); j < m; ++j)
        if (!work.WOKCOD[j].isEmpty())
            care[tng::CheckupKey(work, j)].fit = fitness.value(work.WOKCOD[j], work.WOKCOD[j]);
    const tng::AfterCare afterCare(f.filter());
    for (int i = 0; i < n; ++i) {
        const QString key = tng::CheckupKey(r, i);
        // A checkup without an entry yields an empty Care, so its cells stay blank.
        const Care c = care.value(key);
        QString aftercare;
        for (const QString& name : afterCare.Names(key))
            tng::Collect(aftercare, name);
        const QString resno = r.RESNO[i];
        const auto [sex, age] = SexAgeOnVisitDay(resno, r.ORDDAT[i]);
        rows.append({{QString::number(i + 1), fmt::Dashed(r.ORDDAT[i]), r.PATNUM[i], r.PATNME[i],
                      tng::ResidentNumber(resno), sex, age,
                      r.EMPNUM[i], fmt::Dashed(r.IPSADT[i], fmt::NotYmd::Empty), r.DEPTNM[i], c.findings, c.measures,
                      c.fit, aftercare, r.CUSTNM[i], r.ADDRS1[i] + u' ' + r.ADDRS2[i]},
                     fmt::Dashed(r.JUGDAT[i], fmt::NotYmd::Empty)});
    }
    return rows;
}

QList<QStringList> LoadFindingLines(const Filters& f)
{
    RIMTONGMT r;
    // The sort of the filters is not passed on here; changing it does not affect this query.
    const int n = r.SelectFindingsOfExaminees(f.filter(), f.jug);
    QList<QStringList> rows;
    for (int i = 0; i < n; ++i) {
        const QString resno = r.RESNO[i];
        const auto [sex, age] = SexAgeOnVisitDay(resno, r.ORDDAT[i]);
        rows.append({QString::number(i + 1), fmt::Dashed(r.ORDDAT[i]), r.PATNUM[i], r.PATNME[i],
                     tng::ResidentNumber(resno), sex, age,
                     r.EMPNUM[i], r.DEPTNM[i], r.JUGNME[i], r.JUGTXT[i]});
    }
    return rows;
}

}  // namespace tng060
