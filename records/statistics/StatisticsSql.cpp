#include "records/statistics/StatisticsSql.h"
#include "platform/core/Config.h"
#include <QStringList>

namespace stats {

VisitFilter PeriodFilter(const QString& orddat, const QString& orddt2, const QString& exmsbk, const QString& exmtyp,
                         const QString& custcd, const QString& examyy)
{
    VisitFilter f;
    f.orddat = orddat;
    f.orddt2 = orddt2;
    f.exmsbk = exmsbk;
    f.exmtyp = exmtyp;
    f.custcd = custcd;
    f.examyy = examyy;
    return f;
}

void addVisitFilter(db::Query& q, const VisitFilter& f)
{
    q << " WHERE A.PATNUM   > ' '";
    if (!f.exmsbk.isEmpty())
        q << "   AND A.EXMSBK   = :EXMSBK";
    if (!f.exmtyp.isEmpty())
        q << "   AND A.EXMTYP   = :EXMTYP";
    if (!f.roundLine.isEmpty())
        q << f.roundLine;
    else if (!f.round.isEmpty())
        q << QStringLiteral("   AND A.EXMSEQ   = '%1'").arg(f.round);
    if (!f.boundRound.isEmpty())
        q << "   AND A.EXMSEQ   = :EXMSEQ";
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
    if (!f.boundRound.isEmpty())
        q.bind("EXMSEQ", f.boundRound);
}

void addExcludedWorkplaces(db::Query& q, const char* alias)
{
    const QStringList codes = qvs::excludedStatisticsWorkplaces();
    if (codes.isEmpty())
        return;
    q << QStringLiteral("   AND %1.CUSTCD NOT IN (%2)").arg(QLatin1String(alias), q.bindList("XCUS", codes));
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

QString noSecondRoundJudgement(const db::Query& q)
{
    return QStringLiteral("   AND NOT EXISTS (%1 FROM IMJUDG7T E"
                          " WHERE E.PATNUM = A.PATNUM AND E.EXMDAT = A.EXMDAT AND E.EXMSBK = A.EXMSBK"
                          " AND E.EXMTYP = A.EXMTYP AND E.EXMKND = A.EXMKND AND E.EXMSEQ = '2' %2)")
        .arg(q.d().existsSelect(), q.d().existsLimitLine());
}

QString classCOrD(const db::Query& q, const QString& column)
{
    return QStringLiteral("   AND %1 IN ('C', 'D')").arg(q.d().substr(column, QStringLiteral("1"), QStringLiteral("1")));
}

QStringList gradeIndicators(const QString& typeColumn, const QString& sexColumn, const QStringList& classes,
                            bool dAsD2)
{
    QStringList out;
    for (const QString& c : classes) {
        QString types = c == QLatin1String("C0") ? QStringLiteral("'C'") : QLatin1Char('\'') + c + QLatin1Char('\'');
        if (c == QLatin1String("D2") && dAsD2)
            types += QLatin1String(", 'D'");
        const QString is = QStringLiteral("%1 IN (%2)").arg(typeColumn, types);
        out << QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END AS CNTT%2").arg(is, c)
            << QStringLiteral("CASE WHEN %1 AND %2 = 'M' THEN 1 ELSE 0 END AS CNTM%3").arg(is, sexColumn, c)
            << QStringLiteral("CASE WHEN %1 AND %2 = 'F' THEN 1 ELSE 0 END AS CNTW%3").arg(is, sexColumn, c);
    }
    return out;
}

QStringList gradeSums(const QStringList& classes)
{
    QStringList out;
    for (const QString& c : classes)
        for (const char* s : {"T", "M", "W"})
            out << QStringLiteral("SUM(Z.CNT%1%2) AS CNT%1%2").arg(QLatin1String(s), c);
    return out;
}

QString bySex(const QString& sexColumn, const char* sex, const QString& count)
{
    return QStringLiteral("CASE WHEN %1 = '%2' THEN %3 ELSE 0 END").arg(sexColumn, QLatin1String(sex), count);
}

void relationLinesOfVisits(db::Query& q, const std::function<void(db::Query&)>& visits, const QStringList& lines,
                           std::initializer_list<std::pair<const char*, const char*>> sets)
{
    const QString none = q.d().castText(QStringLiteral("NULL"));
    const QString first = q.d().substr("A.JUGTYP", "1", "1");
    // A re-examination line followed by a further round stays only with a remark.
    const QString rule = QStringLiteral("(%1 <> 'R' OR %2)").arg(first, q.d().notEmpty("A.REMARK"));
    const char* const key = "V.PATNUM, V.EXMDAT, V.EXMSBK, V.EXMTYP, V.EXMKND, V.EXMSEQ, V.ORDDAT";
    const auto branch = [&](char round) {
        const bool isFirst = round == '1';
        QStringList cols{QStringLiteral("A.RELCOD AS RELCOD"),
                         (isFirst ? QStringLiteral("CASE WHEN %1 = 'R' THEN '4' ELSE '1' END").arg(first)
                                  : QStringLiteral("'%1'").arg(QLatin1Char(round))) +
                             QStringLiteral(" AS GRPTYP")};
        for (const auto& [one, two] : sets) {
            const QString value = QStringLiteral("A.") + QLatin1String(one);
            cols << (isFirst ? value : none) + " AS " + one;
            cols << (isFirst ? none : value) + " AS " + two;
        }
        q << QStringLiteral("        SELECT %1, %2").arg(QLatin1String(key), cols.join(QStringLiteral(", ")))
          << "          FROM VR V, IMJUDGMT A, IMJUDGPT B"
          << "         WHERE A.PATNUM   = V.PATNUM"
          << "           AND A.EXMKND   = V.EXMKND"
          << QStringLiteral("           AND A.EXMSEQ   = '%1'").arg(QLatin1Char(round))
          << QStringLiteral("           AND A.ORDDAT   = V.%1")
                 .arg(QLatin1String(isFirst ? "ORDDAT" : round == '2' ? "ORDDT2" : "ORDDT3"));
        for (const QString& l : lines)
            q << l;
        if (isFirst)
            q << QStringLiteral("           AND ((%1 AND %2) OR %3)")
                     .arg(q.d().isEmpty("V.ORDDT2"), q.d().isEmpty("V.ORDDT3"), rule);
        else if (round == '2')
            q << QStringLiteral("           AND (%1 OR %2)").arg(q.d().isEmpty("V.ORDDT3"), rule);
        q << "           AND B.JUGCOD   = A.JUGCOD"
          << "           AND B.SELTYP   = 'Y'";
    };
    QStringList outer;
    for (const auto& [one, two] : sets)
        for (const char* c : {one, two}) {
            const QLatin1String name(c);
            outer << (QLatin1String(one) == QLatin1String("JUGCOD") ? QStringLiteral("Z.%1").arg(name)
                                                                     : QStringLiteral("MAX(Z.%1) AS %1").arg(name));
        }
    const QString zKey = QString::fromLatin1(key).replace(QLatin1String("V."), QLatin1String("Z."));
    // The visits are worked out once for the three branches.
    q << "  WITH " + q.d().materializedAs(QStringLiteral("VR")) + " (SELECT V.*";
    visits(q);
    q << "       )";
    q << QStringLiteral("SELECT %1, Z.GRPTYP, %2").arg(zKey, outer.join(QStringLiteral(", "))) << "  FROM (";
    branch('1');
    q << "         UNION ALL";
    branch('2');
    q << "         UNION ALL";
    branch('3');
    q << "       ) Z" << QStringLiteral(" GROUP BY %1, Z.RELCOD, Z.GRPTYP, Z.JUGCOD, Z.JUGCD2").arg(zKey);
    q.orderBy("Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.EXMSEQ, Z.ORDDAT,"
              " Z.RELCOD, Z.GRPTYP, Z.JUGCOD, Z.JUGCD2");
}

}  // namespace stats
