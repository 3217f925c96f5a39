// Harmful-factor counts: per code of group "NOX", the factor group of a visit's
// package lines or of a finding's harmful-factor packages. Every code of the
// group comes back, with zeros where nothing counted.
#include "records/statistics/StatisticsSql.h"
#include "records/statistics/TIMRESVMT.h"
#include <functional>

using db::Handling;
using db::Query;

namespace {

// The order matters: the sums, the indicators, the zero columns and the picked columns are all
// built from this list, and UNION ALL matches them by position.
const QStringList kFactorClasses = {"C1", "C2", "D1", "D2"};

// Moves '16' to '12' and '17' to '15' and leaves other codes as they are. Since it is applied
// before grouping, counts of '16' and '12' come out as one sum under '12'.
QString foldFactor(const QString& column)
{
    return QStringLiteral("CASE WHEN %1 = '16' THEN '12' WHEN %1 = '17' THEN '15' ELSE %1 END").arg(column);
}

// The factor group of package P: above a blank and a code of group "NOX".
const char* const kFactorOfPackage = "   AND P.GRPTYP   > ' '\n"
                                     "   AND N.GRPCOD   = 'NOX'\n"
                                     "   AND N.DTLCOD   = P.GRPTYP";

// Adds a row of zeros per code, which changes no sum but keeps a code without counts in the
// result. It must follow a finished branch, and columns must repeat that branch's columns after
// the code in the same order.
void zeroRows(Query& q, const QString& columns)
{
    q << "         UNION ALL"
      << "        SELECT N.DTLCOD AS NOXCOD, " + columns
      << "          FROM IMOCODMT N"
      << "         WHERE N.GRPCOD   = 'NOX'"
      << "           AND N.DTLCOD   > ' '";
}

// Package lines of the filtered visits with their factor group: FROM and WHERE.
void packageLines(Query& q, const stats::VisitFilter& f, const QString& kindLine, bool resno)
{
    // Writes no SELECT list and no GROUP BY; the caller puts one before and the other after. The
    // aliases A, C, P, N and B are what those parts refer to.
    q << "          FROM IMRESVMT A, IMRESVPT C, IMPAKGMT P, IMOCODMT N, IMPATBAT B";
    stats::addVisitFilter(q, f);
    // The package master is matched by year, round and code together. Leaving out one of them
    // could match a line to several master rows and raise the COUNT(*) figures.
    q << andVisitJoin("C", "A") << kindLine << "   AND P.EXAMYY   = C.EXAMYY"
      << "   AND P.EXMSEQ   = C.EXMSEQ"
      << "   AND P.PKGCOD   = C.PKGCOD" << kFactorOfPackage;
    if (resno)
        q << "   AND B.RESNO    > ' '";
    q << "   AND B.PATNUM   = A.PATNUM";
}

// Distinct examinees per factor group and class of their findings, with zero rows.
void gradeByFactor(Query& q, const stats::VisitFilter& f, const QString& classLine, const QString& kindLine,
                   bool fold)
{
    const QString code = fold ? foldFactor("P.GRPTYP") : QStringLiteral("P.GRPTYP");
    QStringList zeros;
    // Yields twelve columns in the order CNTTC1, CNTMC1, CNTWC1, CNTTC2 and so on: total, men and
    // women for one class before the next class starts.
    for (const QString& c : kFactorClasses)
        for (const char* s : {"T", "M", "W"})
            zeros << QStringLiteral("0 AS CNT%1%2").arg(QLatin1String(s), c);
    // The same names in the same order, this time read from X. PATNUM is left out, as the zero
    // rows have no such column.
    QStringList xcols{"X.NOXCOD"};
    for (const QString& c : kFactorClasses)
        for (const char* s : {"T", "M", "W"})
            xcols << QStringLiteral("X.CNT%1%2").arg(QLatin1String(s), c);
    // DISTINCT works on examinee, factor group and class marks together. Two 'D2' findings under
    // factor '12' make two equal rows that fall into one and add 1; a 'C1' finding beside them
    // makes a different row and counts under its own class.
    q << "SELECT Z.NOXCOD, " + stats::gradeSums(kFactorClasses).join(QStringLiteral(", "))
      << "  FROM (SELECT " + xcols.join(QStringLiteral(", "))
      << "          FROM (SELECT DISTINCT A.PATNUM, " + code + " AS NOXCOD,"
      << "               " + stats::gradeIndicators("C.JUGTYP", "B.SEXTYP", kFactorClasses, false).join(QStringLiteral(", "))
      << "          FROM IMRESVMT A, IMJUDGMT C, IMJUDGNT G, IMPAKGMT P, IMOCODMT N, IMPATBAT B";
    stats::addVisitFilter(q, f);
    // The finding's package line G leads to the factor through its NOXCOD. The round of the
    // package master may be lower than the finding's, so a second-round finding also reaches
    // first-round packages; repeats within one factor group disappear in the DISTINCT.
    q << andVisitJoin("C", "A", VisitJoin::Day) << classLine << kindLine << andVisitJoin("G", "C", VisitJoin::Day)
      << "   AND G.JUGCOD   = C.JUGCOD"
      << "   AND G.NOXTYP   = '1'"
      << "   AND P.PKGCOD   = G.NOXCOD"
      << "   AND P.EXAMYY   = G.EXAMYY"
      << "   AND P.EXMSEQ  <= G.EXMSEQ" << kFactorOfPackage << "   AND B.PATNUM   = A.PATNUM"
      << "               ) X";
    zeroRows(q, zeros.join(QStringLiteral(", ")));
    q << "       ) Z"
      << " GROUP BY Z.NOXCOD";
    q.orderBy("Z.NOXCOD");
    // EXMKND is not part of the filter, so the calling methods bind it after this function
    // returns.
    stats::bindVisitFilter(q, f);
}

}  // namespace

int TIMRESVMT::CountByHarmfulFactor(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                    const QString& exmtyp, const QString& exmknd, const QString&,
                                    const QString& custcd, const QString& flag, const QString& examyy,
                                    const QString&)
{
    Query q(Handling::None);
    stats::VisitFilter f = stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy);
    f.round = QStringLiteral("1");
    const QString kind = stats::kindLine("C.PKGTYP", exmknd, flag, "'01'", true);
    // The two halves count different things: examinees when due, package lines when examined.
    // Someone with two lines under factor '12' adds 1 to TOTCNT and 2 to TOTCN2.
    const QString d = QStringLiteral("COUNT(DISTINCT A.PATNUM)"), n = QStringLiteral("COUNT(*)");
    q << "SELECT Z.NOXCOD, SUM(Z.TOTCNT) AS TOTCNT, SUM(Z.MANCNT) AS MANCNT, SUM(Z.WOMCNT) AS WOMCNT,"
      << "       SUM(Z.TOTCN2) AS TOTCN2, SUM(Z.MANCN2) AS MANCN2, SUM(Z.WOMCN2) AS WOMCN2"
      << "  FROM (SELECT P.GRPTYP AS NOXCOD, " + d + " AS TOTCNT, " + stats::bySex("B.SEXTYP", "M", d) +
             " AS MANCNT, " + stats::bySex("B.SEXTYP", "F", d) + " AS WOMCNT, 0 AS TOTCN2, 0 AS MANCN2, 0 AS WOMCN2";
    // The status has to be set before packageLines, which writes the visit condition from f at
    // that moment.
    f.status = stats::Status::Due;
    packageLines(q, f, kind, true);
    q << "         GROUP BY P.GRPTYP, B.SEXTYP"
      << "         UNION ALL"
      << "        SELECT P.GRPTYP AS NOXCOD, 0 AS TOTCNT, 0 AS MANCNT, 0 AS WOMCNT, " + n + " AS TOTCN2, " +
             stats::bySex("B.SEXTYP", "M", n) + " AS MANCN2, " + stats::bySex("B.SEXTYP", "F", n) + " AS WOMCN2";
    // The same filter is used again with the status changed, so period, workplace and round stay
    // equal in both halves.
    f.status = stats::Status::Examined;
    packageLines(q, f, kind, true);
    q << "         GROUP BY P.GRPTYP, B.SEXTYP";
    // Six zeros, because each counted half has six columns after the code.
    zeroRows(q, "0 AS TOTCNT, 0 AS MANCNT, 0 AS WOMCNT, 0 AS TOTCN2, 0 AS MANCN2, 0 AS WOMCN2");
    q << "       ) Z"
      << " GROUP BY Z.NOXCOD";
    q.orderBy("Z.NOXCOD");
    stats::bindVisitFilter(q, f);
    if (!exmknd.isEmpty())
        q.bind("EXMKND", exmknd);
    return readList(q);
}

int TIMRESVMT::CountByHarmfulFactorSex(const QString& orddat, const QString& orddt2, const QString& exmtyp,
                                       const QString& exmknd, const QString& custcd, const QString& examyy,
                                       const QString&)
{
    Query q(Handling::None);
    stats::VisitFilter f = stats::PeriodFilter(orddat, orddt2, {}, exmtyp, custcd, examyy);
    f.round = QStringLiteral("1");
    // The workplace group is passed empty above; this switch narrows the visits instead.
    f.excludeWorkplaces = true;
    const QString code = foldFactor("P.GRPTYP"), n = QStringLiteral("COUNT(*)");
    q << "SELECT Z.NOXCOD, SUM(Z.TOTCN2) AS TOTCN2, SUM(Z.MANCN2) AS MANCN2, SUM(Z.WOMCN2) AS WOMCN2"
      << "  FROM (SELECT " + code + " AS NOXCOD, " + n + " AS TOTCN2, " + stats::bySex("B.SEXTYP", "M", n) +
             " AS MANCN2, " + stats::bySex("B.SEXTYP", "F", n) + " AS WOMCN2";
    // The last argument leaves out the RESNO condition, so examinees with a blank RESNO count
    // here, unlike in CountByHarmfulFactor.
    packageLines(q, f, stats::kindLine("C.PKGTYP", exmknd, {}, "'01'", false), false);
    // Groups by the folded expression and not by P.GRPTYP, in step with the SELECT list.
    q << "         GROUP BY " + code + ", B.SEXTYP";
    zeroRows(q, "0 AS TOTCN2, 0 AS MANCN2, 0 AS WOMCN2");
    q << "       ) Z"
      << " GROUP BY Z.NOXCOD";
    q.orderBy("Z.NOXCOD");
    stats::bindVisitFilter(q, f);
    if (!exmknd.isEmpty())
        q.bind("EXMKND", exmknd);
    return readList(q);
}

int TIMRESVMT::CountByHarmfulFactorGrade(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                         const QString& exmtyp, const QString& exmknd, const QString&,
                                         const QString& custcd, const QString& flag, const QString& examyy,
                                         const QString&)
{
    Query q(Handling::None);
    // No round is set on the filter here, in contrast to CountByHarmfulFactor. The final false
    // keeps the factor codes unfolded, so '16' and '17' have their own counts.
    gradeByFactor(q, stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy),
                  "   AND C.JUGTYP IN ('C1', 'C2', 'D1', 'D2')",
                  stats::kindLine("C.PKGTYP", exmknd, flag, "'01'", true), false);
    if (!exmknd.isEmpty())
        q.bind("EXMKND", exmknd);
    return readList(q);
}

int TIMRESVMT::CountByHarmfulFactorGrade2(const QString& orddat, const QString& orddt2, const QString& exmtyp,
                                          const QString& exmknd, const QString& custcd, const QString& examyy,
                                          const QString&)
{
    Query q(Handling::None);
    stats::VisitFilter f = stats::PeriodFilter(orddat, orddt2, {}, exmtyp, custcd, examyy);
    // Takes both rounds through a condition of its own, as a single round value could not express
    // it. An examinee with the same class and factor in both rounds still counts once, thanks to
    // the DISTINCT in gradeByFactor.
    f.roundLine = QStringLiteral("   AND A.EXMSEQ IN ('1', '2')");
    f.excludeWorkplaces = true;
    // The class condition is built with q while the arguments are evaluated, so before
    // gradeByFactor writes its first line. The final true folds the factor codes.
    gradeByFactor(q, f, stats::classCOrD(q, QStringLiteral("C.JUGTYP")),
                  stats::kindLine("C.PKGTYP", exmknd, {}, "'01'", false), true);
    if (!exmknd.isEmpty())
        q.bind("EXMKND", exmknd);
    return readList(q);
}
