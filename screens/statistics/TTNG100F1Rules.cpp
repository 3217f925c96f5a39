// The health-risk-appraisal status list.
#include "screens/statistics/TTNG100F1Rules.h"
#include "app/common/Utilities.h"
#include "platform/core/Format.h"
#include "records/clinical/RIMRHRAMT.h"
#include "screens/statistics/TTNG030F1Rules.h"
#include <QDate>
#include <QHash>

namespace tng100 {

QString ServiceLength(const QString& ipsadt, const QString& orddat)
{
    const QDate hired = QDate::fromString(ipsadt.trimmed(), QStringLiteral("yyyyMMdd"));
    const QDate examined = QDate::fromString(orddat.trimmed(), QStringLiteral("yyyyMMdd"));
    if (!hired.isValid() || !examined.isValid())
        return {};
    const QString ym = ElapsedYearsMonths(hired, examined);
    if (ym.size() < 4)
        return {};
    return ym.left(2) + QStringLiteral("년") + ym.right(2) + QStringLiteral("월");
}

QList<QStringList> LoadAppraisals(const Filters& f)
{
    RIMRHRAMT r;
    const int n = r.ListForStatistics(f.from, f.to, f.patnum, f.sbk, f.typ, f.knd, f.seq, f.cust, QStringLiteral("1"),
                                      f.sort, f.direction);
    QList<QStringList> out;
    for (int i = 0; i < n; ++i) {
        const QString res = r.RESNUM[i];
        const auto [sex, age] = SexAgeOnVisitDay(res, r.ORDDAT[i]);
        out << QStringList{QString::number(i + 1), fmt::Dashed(r.ORDDAT[i]), r.PATNUM[i], r.PATNME[i],
                           res.size() >= 7 ? res.left(6) + QLatin1Char('-') + res.mid(6, 1) : res.left(6),
                           sex, age, r.EMPNUM[i], r.DEPTNM[i],
                           ServiceLength(r.IPSADT[i], r.ORDDAT[i]), r.VALU01[i], r.VALU02[i], r.VALU03[i],
                           r.PKGNME[i], r.CUSTNM[i]};
    }
    return out;
}

bool SortAfterClick(int col, QString& sort, QString& direction)
{
    static const QHash<int, QString> keys{{1, QStringLiteral("ORD")},  {2, QStringLiteral("PNO")},
                                          {3, QStringLiteral("PNM")},  {8, QStringLiteral("DPT")},
                                          {13, QStringLiteral("PKG")}, {14, QStringLiteral("CST")}};
    if (keys.contains(col))
        sort = keys.value(col);
    direction = direction == QLatin1String("A") ? QStringLiteral("D") : QStringLiteral("A");
    return keys.contains(col);
}

QString SheetTitle(const QString& from, const QString& to, const QString& workplace)
{
    return from + QLatin1Char('~') + to + QLatin1Char(' ') + workplace + QStringLiteral(" HRA 현황");
}

}  // namespace tng100
