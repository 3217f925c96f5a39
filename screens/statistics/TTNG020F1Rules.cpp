// The examinees per examination item.
#include "screens/statistics/TTNG020F1Rules.h"
#include "screens/statistics/StatisticsRules.h"

namespace tng020 {

QList<ItemCount> LoadItemCounts(const TongFilter& f, const QString& exmcod)
{
    RIMTONGMT r;
    const int n = r.CountExamineesByItem(f, exmcod);
    QList<ItemCount> out;
    // The record's counters are not in column order: CONT03 to CONT05 hold rounds 1 to 3, while
    // CONT01 and CONT02 hold the examinees and the pairs that close the row.
    for (int i = 0; i < n; ++i)
        out.push_back({{QString::number(i + 1), r.EXMNME[i], tng::Commas(r.CONT03[i]), tng::Commas(r.CONT04[i]),
                        tng::Commas(r.CONT05[i]), tng::Commas(r.CONT01[i]), tng::Commas(r.CONT02[i])},
                       r.EXMCOD[i]});
    return out;
}

QString SheetTitle(const QString& from, const QString& to, const QStringList& names, const QString& workplace)
{
    // An empty name still adds its blank, so four unset filters leave five blanks before the
    // workplace.
    QString t = from + QLatin1Char('~') + to + QLatin1Char(' ');
    for (const QString& n : names)
        t += n + QLatin1Char(' ');
    return t + workplace + QStringLiteral(" 검진항목별 인원현황");
}

}  // namespace tng020
