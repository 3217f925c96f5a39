// After-care measure counts: examinees per kind, reported class and sex, and how
// many of them received each measure (the fifth character of an after-care code).
#include "records/statistics/StatisticsSql.h"
#include "records/statistics/TIMRESVMT.h"
#include <functional>

using db::Handling;
using db::Query;

namespace {

// The reported class of a stored one: "D1" as "DX", and C1 as "CX" or "D" as "D2".
QString reportedClass(const QString& column, bool c1AsCx)
{
    // QString::arg replaces every %1, so the column is given once. With c1AsCx a stored "D" passes
    // unchanged, but the class line of that caller does not let it in; without it "C1" stays "C1".
    return c1AsCx ? QStringLiteral("CASE WHEN %1 = 'D1' THEN 'DX' WHEN %1 = 'C1' THEN 'CX' ELSE %1 END").arg(column)
                  : QStringLiteral("CASE WHEN %1 = 'D1' THEN 'DX' WHEN %1 = 'D' THEN 'D2' ELSE %1 END").arg(column);
}

// Counts over X (distinct PATNUM, SEXTYP, EXMKND, JUGTYP, NOXCOD); rows ordered by
// kind, class (D2, D1, C2, C1, C) and sex, descending.
void measureCounts(Query& q)
{
    // The names are plain result slots and do not describe their contents: the list runs from
    // measure 7 down to measure 1, so MANCNT holds measure 7 and TOTCT1 measure 1. Reordering it
    // moves the counts to other columns.
    const char* const fields[] = {"MANCNT", "WOMCNT", "TOTCN2", "MANCN2", "WOMCN2", "TOTCT2", "TOTCT1"};
    // TOTCNT counts persons, the measure columns count rows of X. An examinee with measures 3 and
    // 5 in one class adds 1 to TOTCNT, 1 to WOMCN2 and 1 to TOTCN2, so the measures can add up to
    // more than TOTCNT.
    QStringList cols{"X.EXMKND", "X.JUGTYP", "X.SEXTYP", "COUNT(DISTINCT X.PATNUM) AS TOTCNT"};
    for (int m = 7; m >= 1; --m)
        cols << QStringLiteral("SUM(CASE WHEN X.NOXCOD = '%1' THEN 1 ELSE 0 END) AS %2")
                    .arg(m)
                    .arg(QLatin1String(fields[7 - m]));
    q.add(QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")));
}

// Closes the parenthesis that the caller opened with its FROM, so nothing may be added to the
// inner query after this call.
void measureTail(Query& q)
{
    q << "       ) X"
      << " GROUP BY X.EXMKND, X.JUGTYP, X.SEXTYP";
    // The reported names are turned back for sorting. By character code "DX" would come before
    // "D2" in descending order; as "D1" it follows it.
    q.orderBy("X.EXMKND, CASE WHEN X.JUGTYP = 'DX' THEN 'D1' WHEN X.JUGTYP = 'CX' THEN 'C1' ELSE X.JUGTYP END DESC, "
              "X.SEXTYP DESC");
}

// The first two operations: one row of X per marked finding line and its highest measure.
int highestMeasure(Query& q, const stats::VisitFilter& f, const QString& kindKey, const QString& classLine,
                   const QString& kindLine, bool c1AsCx, const std::function<int(Query&)>& read)
{
    // The measure is one character, so the MAX over it below orders by digit.
    const QString fifth = q.d().substr("E.NOXCOD", "5", "1");
    measureCounts(q);
    // The subquery gives each finding its highest measure, with '0', '8', '9' and blank counted as
    // '1': fifth characters '0' and '4' give '4', a lone '9' gives '1'. A finding without an
    // after-care line of type '2' gives null, so its examinee is in TOTCNT but in no measure
    // column. Two findings of one class with different highest measures leave two rows.
    q << "  FROM (SELECT DISTINCT A.PATNUM, B.SEXTYP, " + kindKey + " AS EXMKND, " + reportedClass("C.JUGTYP", c1AsCx) +
             " AS JUGTYP,"
      << "               (SELECT MAX(CASE WHEN " + fifth + " IN ('0', '8', '9', ' ') THEN '1' ELSE " + fifth + " END)"
      << "                  FROM IMJUDGNT E"
      << "                 WHERE E.NOXTYP = '2'" << andVisitJoin("E", "C", VisitJoin::Day)
      << "                   AND E.JUGCOD = C.JUGCOD) AS NOXCOD"
      << "          FROM IMRESVMT A, IMJUDGMT C, IMJUDGPT D, IMPATBAT B";
    // Opens the WHERE clause of the inner query; the conditions after it all begin with AND.
    stats::addVisitFilter(q, f);
    q << andVisitJoin("C", "A", VisitJoin::Day) << classLine << kindLine << "   AND D.JUGCOD   = C.JUGCOD"
      << "   AND D.SELTYP   = 'Y'"
      << "   AND B.RESNO    > ' '"
      << "   AND B.PATNUM   = A.PATNUM";
    measureTail(q);
    stats::bindVisitFilter(q, f);
    return read(q);
}

}  // namespace

// Types "10" and "01" share one row. Classes C1 and D1 are reported as "CX" and "DX", and a plain
// "C" or "D" is not read.
int TIMRESVMT::CountByFollowUpMeasure(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                      const QString& exmtyp, const QString& exmknd, const QString&,
                                      const QString& custcd, const QString& flag, const QString& examyy,
                                      const QString&)
{
    Query q(Handling::None);
    if (!exmknd.isEmpty())
        q.bind("EXMKND", exmknd);
    return highestMeasure(q, stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy),
                          stats::fold("C.PKGTYP", "10", "01"), "   AND C.JUGTYP IN ('C1', 'C2', 'D1', 'D2')",
                          stats::kindLine("C.PKGTYP", exmknd, flag, "'01'", true), true,
                          [this](Query& q) { return readList(q); });
}

// Here the plain classes "C" and "D" are read and C1 is not. "D" is reported together with "D2",
// and package types are not folded.
int TIMRESVMT::CountByFollowUpMeasure2(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                       const QString& exmtyp, const QString& exmknd, const QString&,
                                       const QString& custcd, const QString& examyy, const QString&)
{
    Query q(Handling::None);
    if (!exmknd.isEmpty())
        q.bind("EXMKND", exmknd);
    return highestMeasure(q, stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy),
                          QStringLiteral("C.PKGTYP"), "   AND C.JUGTYP IN ('C', 'D', 'D1', 'D2')",
                          stats::kindLine("C.PKGTYP", exmknd, {}, "'02'", false), false,
                          [this](Query& q) { return readList(q); });
}

// Counts every measure of an examinee instead of the highest of each finding. The fifth character
// is taken as it stands, so a '0' or '9' adds to TOTCNT but to no measure column, and a
// first-round finding without an after-care line is dropped by the join.
int TIMRESVMT::CountByFollowUpMeasure7(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                       const QString& exmtyp, const QString&, const QString&,
                                       const QString& custcd, const QString& examyy, const QString&)
{
    Query q(Handling::None);
    stats::VisitFilter f = stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy);
    measureCounts(q);
    // UNION: an examinee of both branches with one class and measure counts once.
    q << "  FROM (SELECT A.PATNUM, B.SEXTYP, '07' AS EXMKND, " + reportedClass("C.JUGTYP", false) +
             " AS JUGTYP, " + q.d().substr("E.NOXCOD", "5", "1") + " AS NOXCOD"
      << "          FROM IMRESVMT A, IMJUDGMT C, IMJUDGNT E, IMJUDGPT D, IMPATBAT B";
    // First branch: first-round findings, left out as soon as the checkup has a second-round
    // judgement, so that the branch below speaks for it.
    f.round = QStringLiteral("1");
    stats::addVisitFilter(q, f);
    q << andVisitJoin("C", "A", VisitJoin::Day) << "   AND C.JUGTYP IN ('C', 'D', 'D1', 'D2')"
      << "   AND C.PKGTYP   = '07'" << andVisitJoin("E", "C", VisitJoin::Day) << "   AND E.JUGCOD   = C.JUGCOD"
      << "   AND E.NOXTYP   = '2'"
      << "   AND D.JUGCOD   = C.JUGCOD"
      << "   AND D.SELTYP   = 'Y'"
      << "   AND B.RESNO    > ' '"
      << "   AND B.PATNUM   = A.PATNUM" << stats::noSecondRoundJudgement(q) << "         UNION"
      << "        SELECT A.PATNUM, B.SEXTYP, '07' AS EXMKND, " + reportedClass("C.JUGTYP", false) + " AS JUGTYP, " +
             q.d().substr("C.MANCOD", "5", "1") + " AS NOXCOD"
      << "          FROM IMRESVMT A, IMJUDG7T C, IMPATBAT B";
    // Second branch: the measure comes from the judgement's own MANCOD, and judgements with a
    // blank one are left out. No IMJUDGPT mark is asked for.
    f.round = QStringLiteral("2");
    stats::addVisitFilter(q, f);
    q << andVisitJoin("C", "A", VisitJoin::Day) << "   AND C.JUGTYP IN ('C', 'D', 'D1', 'D2')"
      << "   AND C.MANCOD   > ' '"
      << "   AND B.RESNO    > ' '"
      << "   AND B.PATNUM   = A.PATNUM";
    measureTail(q);
    // The filter text stands in both branches, but its values are bound once, after the statement
    // is complete.
    stats::bindVisitFilter(q, f);
    return readList(q);
}
