#include "records/statistics/StatisticsSql.h"
#include "platform/core/Config.h"
#include <QStringList>

namespace stats {

namespace {
const char* const kVisitKey[] = {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ"};

QString excludedName(int i) { return QStringLiteral("XCUS%1").arg(i + 1, 2, 10, QLatin1Char('0')); }
}  // namespace

QString sameVisit(const char* b, const char* a, bool withDay)
{
    QStringList lines;
    for (const char* c : kVisitKey)
        lines << QStringLiteral("   AND %1.%2 = %3.%2").arg(QLatin1String(b), QLatin1String(c), QLatin1String(a));
    if (withDay)
        lines << QStringLiteral("   AND %1.ORDDAT = %2.ORDDAT").arg(QLatin1String(b), QLatin1String(a));
    return lines.join(QLatin1Char('\n'));
}

void addVisitFilter(db::Query& q, const VisitFilter& f)
{
    q << " WHERE A.PATNUM   > ' '";
    if (!f.exmsbk.isEmpty())
        q << "   AND A.EXMSBK   = :EXMSBK";
    if (!f.exmtyp.isEmpty())
        q << "   AND A.EXMTYP   = :EXMTYP";
    if (!f.round.isEmpty())
        q << QStringLiteral("   AND A.EXMSEQ   = '%1'").arg(f.round);
    q << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2";
    q << (f.status == Status::Examined ? "   AND A.STATUS IN ('B', 'D')" : "   AND A.STATUS  <> 'C'");
    if (f.excludeWorkplaces)
        addExcludedWorkplaces(q, "A");
    if (!f.custcd.isEmpty())
        q << "   AND A.CUSTCD   = :CUSTCD";
    if (f.withYear)
        q << "   AND A.EXAMYY   = :EXAMYY";
}

void bindVisitFilter(db::Query& q, const VisitFilter& f)
{
    q.bind("ORDDAT", f.orddat).bind("ORDDT2", f.orddt2);
    if (!f.exmsbk.isEmpty())
        q.bind("EXMSBK", f.exmsbk);
    if (!f.exmtyp.isEmpty())
        q.bind("EXMTYP", f.exmtyp);
    if (!f.custcd.isEmpty())
        q.bind("CUSTCD", f.custcd);
    if (f.withYear)
        q.bind("EXAMYY", f.examyy);
    if (f.excludeWorkplaces)
        bindExcludedWorkplaces(q);
}

void addExcludedWorkplaces(db::Query& q, const char* alias)
{
    const QStringList codes = qvs::excludedStatisticsWorkplaces();
    if (codes.isEmpty())
        return;
    QStringList names;
    for (int i = 0; i < codes.size(); ++i)
        names << QLatin1Char(':') + excludedName(i);
    q << QStringLiteral("   AND %1.CUSTCD NOT IN (%2)").arg(QLatin1String(alias), names.join(QStringLiteral(", ")));
}

void bindExcludedWorkplaces(db::Query& q)
{
    const QStringList codes = qvs::excludedStatisticsWorkplaces();
    for (int i = 0; i < codes.size(); ++i)
        q.bind(excludedName(i), codes[i]);
}

QString kindLine(const QString& column, const QString& kind, const QString& flag, const char* fixedSet,
                 bool flagAddsTen)
{
    if (!kind.isEmpty())
        return QStringLiteral("   AND %1 = :EXMKND").arg(column);
    QString set = QLatin1String(fixedSet);
    if (flagAddsTen && flag == QLatin1String("10"))
        set += QLatin1String(", '10'");
    return QStringLiteral("   AND %1 IN (%2)").arg(column, set);
}

QString fold(const QString& column, const char* from, const char* to)
{
    return QStringLiteral("CASE WHEN %1 = '%2' THEN '%3' ELSE %1 END").arg(column, QLatin1String(from), QLatin1String(to));
}

QString jobType(const db::Query& q, const QString& column)
{
    return QStringLiteral("CASE WHEN %1 THEN '2' ELSE %2 END").arg(q.d().isEmpty(column), column);
}

QString bySex(const QString& sexColumn, const char* sex, const QString& count)
{
    return QStringLiteral("CASE WHEN %1 = '%2' THEN %3 ELSE 0 END").arg(sexColumn, QLatin1String(sex), count);
}

}  // namespace stats
