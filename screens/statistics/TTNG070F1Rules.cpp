#include "screens/statistics/TTNG070F1Rules.h"

#include <QHash>
#include <functional>
#include <optional>
#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "platform/core/Format.h"
#include "platform/db/Databases.h"
#include "platform/db/Parallel.h"
#include "platform/db/PeriodParts.h"
#include "records/exam/RIMEXAMMT.h"

namespace tng070 {

TongFilter Filters::filter() const
{
    return {.ORDDAT = from, .ORDDT2 = to, .EXMSBK = sbk, .EXMTYP = typ, .EXMKND = knd, .EXMSEQ = seq, .CUSTCD = cust};
}

namespace {

// The finding-line remarks of the period's checkups, read at once: checkup, round,
// date and line code -> REMARK.
QHash<QString, QString> tng070Remarks(const TongFilter& f)
{
    QHash<QString, QString> remark;
    RIMTONGMT rows;
    for (int j = 0, m = rows.SelectLineRemarksOfCheckups(f); j < m; ++j)
        if (!rows.REMARK[j].isEmpty())
            remark.insert(
                tng::CheckupKey(rows, j) + u'|' + rows.EXMSEQ[j] + u'|' + rows.ORDDAT[j] + u'|' + rows.JUGCOD[j],
                rows.REMARK[j]);
    return remark;
}

// The findings, measures, fitness and after-care of one examinee's rounds: the
// rows `at` of the relation lines read for the whole list.
QStringList tng070Findings(const RIMTONGMT& r, int i, const RIMTONGMT& lines, const QList<int>& at,
                           const QHash<QString, QString>& fitness, const QHash<QString, QString>& remarks,
                           const tng::AfterCare& afterCare)
{
    QString findings, measures, fits, aftercare;
    const QString key = tng::CheckupKey(r, i);
    for (const int j : at) {
        const QString group = lines.GRPTYP[j];
        const QString round = group == QLatin1String("2") || group == QLatin1String("3") ? group : QStringLiteral("1");
        const bool later = round != QLatin1String("1");
        const QString code = later ? lines.JUGCD2[j] : lines.JUGCOD[j];
        auto pick = [](const QString& second, const QString& first) { return second.isEmpty() ? first : second; };
        const QString jugtyp = pick(lines.JUGTP2[j], lines.JUGTYP[j]);
        const QString jugnme = pick(lines.JUGNM2[j], lines.JUGNME[j]);
        const QString jugtxt = pick(lines.JUGTX2[j], lines.JUGTXT[j]);
        const QString wokcod = pick(lines.WOKCD2[j], lines.WOKCOD[j]);
        // Each line with the key and date of its own round.
        const QString orddat = round == QLatin1String("2")   ? r.ORDDT2[i]
                               : round == QLatin1String("3") ? r.ORDDT3[i]
                                                             : r.ORDDAT[i];
        QString text = jugnme + u'(' + jugtyp + u')';
        if (!later && jugtyp == QLatin1String("R")) {
            const QString remark = remarks.value(key + u'|' + round + u'|' + orddat + u'|' + code);
            if (!remark.isEmpty() && !orddat.isEmpty() && !code.isEmpty())
                text += u':' + remark;
        }
        tng::Collect(findings, text);
        tng::Collect(measures, jugtxt);
        if (!wokcod.isEmpty() && fitness.contains(wokcod))
            tng::Collect(fits, fitness.value(wokcod));
        for (const QString& name : afterCare.Names(key, round, orddat, code))
            tng::Collect(aftercare, name);
    }
    return {findings, measures, fits, aftercare};
}

}  // namespace

Related LoadRelated(const Filters& f)
{
    Related out;
    const TongFilter filter = f.filter();
    // The examinees, the judged items with their results, the remarks, the
    // after-care rows and the relation lines are independent reads: they run at
    // once (periodReadsAtOnce), and one after another those that serve the
    // examinees only are left out where there are none.
    const int parts = db::periodReadsAtOnce(f.from, f.to);
    RIMTONGMT r, relation, results;
    int n = -1, m = 0, lines = 0;
    const auto serves = [&] { return parts > 1 || n > 0; };
    QHash<QString, QString> remarks;
    std::optional<tng::AfterCare> afterCare;
    const std::function<void()> reads[] = {
        [&] { n = r.SelectExamineesByRelatedDisease(filter, f.rel, f.sort.key, f.sort.direction); },
        [&] {
            RIMEXAMMT items;
            const int g = items.ListJudgedItemsForStatistics(f.from, f.to, f.sbk, f.typ, f.knd, f.seq, f.cust, f.rel,
                                                             QStringLiteral("EXM"));
            for (int k = 0; k < g; ++k)
                out.items.append({items.EXMCOD[k].trimmed(), items.EXMSEQ[k].trimmed(),
                                  items.EXMNME[k] + u'{' + items.EXMSEQ[k] + QStringLiteral("차}")});
            // The item results of every listed examinee at once, newest first per
            // examinee, kind, round and item.
            QStringList codes;
            for (const Item& item : out.items)
                if (!codes.contains(item.code))
                    codes << item.code;
            if (serves())
                m = results.SelectItemResultsOfRelated(filter, f.rel, codes);
        },
        [&] {
            if (serves())
                remarks = tng070Remarks(filter);
        },
        [&] {
            if (serves())
                afterCare.emplace(filter);
        },
        // The relation lines of every listed first round at once.
        [&] {
            if (serves())
                lines = relation.SelectRelationLinesOfRelated(filter, f.rel);
        },
    };
    db::runEachInParallel(parts, reads);
    if (n <= 0)
        return out;
    const auto fitness = kit::CodeNames(QStringLiteral("WOK"));
    auto visitKey = [](const RIMTONGMT& t, int i) {
        return tng::CheckupKey(t, i) + u'|' + t.EXMSEQ[i] + u'|' + t.ORDDAT[i];
    };
    QHash<QString, QList<int>> relationRows;
    for (int j = 0; j < lines; ++j)
        relationRows[visitKey(relation, j)] << j;
    QHash<QString, QList<int>> resultRows;
    auto resultKey = [](const QString& patnum, const QString& kind, const QString& round, const QString& code) {
        return patnum + u'|' + kind + u'|' + round.trimmed() + u'|' + code.trimmed();
    };
    for (int k = 0; k < m; ++k)
        resultRows[resultKey(results.PATNUM[k], results.EXMKND[k], results.EXMSEQ[k], results.EXMCOD[k])] << k;
    for (int i = 0; i < n; ++i) {
        QStringList row = {QString::number(i + 1), fmt::Dashed(r.ORDDAT[i]), fmt::Dashed(r.ORDDT2[i]),
                           fmt::Dashed(r.ORDDT3[i]), r.PATNUM[i], r.PATNME[i], tng::ResidentNumber(r.RESNO[i]),
                           r.EMPNUM[i], r.DEPTNM[i]};
        row << tng070Findings(r, i, relation, relationRows.value(visitKey(r, i)), fitness, remarks, *afterCare);
        const QString latest = !r.ORDDT3[i].isEmpty() ? r.ORDDT3[i] : !r.ORDDT2[i].isEmpty() ? r.ORDDT2[i] : r.ORDDAT[i];
        for (const Item& item : out.items) {
            QString cell;
            // The newest judged visit of the round from the first round's date to the latest round's.
            for (int k : resultRows.value(resultKey(r.PATNUM[i], r.EXMKND[i], item.round, item.code))) {
                if (results.ORDDAT[k] < r.ORDDAT[i] || results.ORDDAT[k] > latest)
                    continue;
                cell = results.RSLTYP[k] == QLatin1String("T")
                           ? JoinLines(ReadTextIMEXAMMT({r.PATNUM[i], results.EXMDAT[k], r.EXMSBK[i], r.EXMTYP[i],
                                                         r.EXMKND[i], item.round, QString()},
                                                        QString(), item.code, QStringLiteral("TXT2")))
                           : results.RESLT1[k];
                break;
            }
            row << cell;
        }
        out.rows.append(row);
    }
    return out;
}

}  // namespace tng070
