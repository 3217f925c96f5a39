// Disease findings per package type or job type, split by sex: judgement lines
// (every marked line counts), or for the life-transition package examinees.
#include "records/statistics/StatisticsSql.h"
#include "records/statistics/TIMRESVMT.h"
#include <functional>

using db::Handling;
using db::Query;

namespace {

// Marked "D"/"D2" lines counted per row key and sex, summed per key.
int countFindingLines(Query& q, const stats::VisitFilter& f, const QString& key, const QString& exmknd,
                      const std::function<int(Query&)>& read)
{
    // Counts joined rows, not people: a man with 'D2' lines for two marked codes adds 2 to TOTCNT
    // and 2 to MANCNT.
    const QString n = QStringLiteral("COUNT(*)");
    q << "SELECT Z.EXMKND, SUM(Z.TOTCNT) AS TOTCNT, SUM(Z.MANCNT) AS MANCNT, SUM(Z.WOMCNT) AS WOMCNT"
      << "  FROM (SELECT " + key + " AS EXMKND, " + n + " AS TOTCNT, " + stats::bySex("B.SEXTYP", "M", n) +
             " AS MANCNT, " + stats::bySex("B.SEXTYP", "F", n) + " AS WOMCNT"
      << "          FROM IMRESVMT A, IMJUDGMT C, IMJUDGPT D, IMPATBAT B";
    stats::addVisitFilter(q, f);
    // Just 'D' and 'D2' are taken, so 'D1' lines do not count. The mark is read through a plain
    // join to IMJUDGPT, so the figures rely on that table having one row per JUGCOD; a second row
    // would double the line.
    q << andVisitJoin("C", "A", VisitJoin::Day) << "   AND C.JUGTYP IN ('D', 'D2')"
      << stats::kindLine("C.PKGTYP", exmknd, {}, "'02'", false) << "   AND D.JUGCOD   = C.JUGCOD"
      << "   AND D.SELTYP   = 'Y'"
      << "   AND B.RESNO    > ' '"
      << "   AND B.PATNUM   = A.PATNUM"
      << "         GROUP BY " + key + ", B.SEXTYP"
      << "       ) Z"
      << " GROUP BY Z.EXMKND";
    // No zero rows are added in this statement, so a key without findings is missing from the
    // result.
    q.orderBy("Z.EXMKND");
    stats::bindVisitFilter(q, f);
    if (!exmknd.isEmpty())
        q.bind("EXMKND", exmknd);
    return read(q);
}

// Examinees of package type "07" with a "D"/"D2" finding in either round.
int countFindingExaminees7(Query& q, stats::VisitFilter f, bool byJob, const std::function<int(Query&)>& read)
{
    // Without the job type there is one fixed row key, '07'. Being a constant it is left out of
    // the GROUP BY below, which then groups by sex alone.
    const QString key = byJob ? stats::jobType(q, QStringLiteral("B.JOBTYP")) : QStringLiteral("'07'");
    // An examinee with findings in both rounds appears twice in Z, because UNION ALL keeps
    // repeats; the distinct count over Z brings that back to 1.
    const QString n = QStringLiteral("COUNT(DISTINCT Z.PATNUM)");
    q << "SELECT Y.EXMKND, SUM(Y.TOTCNT) AS TOTCNT, SUM(Y.MANCNT) AS MANCNT, SUM(Y.WOMCNT) AS WOMCNT"
      << "  FROM (SELECT " + key + " AS EXMKND, " + n + " AS TOTCNT, " + stats::bySex("B.SEXTYP", "M", n) +
             " AS MANCNT, " + stats::bySex("B.SEXTYP", "F", n) + " AS WOMCNT"
      << "          FROM (SELECT A.PATNUM"
      << "                  FROM IMRESVMT A, IMJUDGMT C";
    // f is a by-value copy, so changing its round for each half does not reach the caller.
    f.round = QStringLiteral("1");
    stats::addVisitFilter(q, f);
    q << andVisitJoin("C", "A", VisitJoin::Day) << "   AND C.JUGTYP IN ('D', 'D2')"
      << "   AND C.PKGTYP   = '07'"
      << "                 UNION ALL"
      << "                SELECT A.PATNUM"
      << "                  FROM IMRESVMT A, IMJUDG7T C";
    // The second round has its findings in IMJUDG7T, where no package type is asked for; the first
    // half has to pick '07' out of IMJUDGMT.
    f.round = QStringLiteral("2");
    stats::addVisitFilter(q, f);
    // The examinee table is joined once, outside the union, for sex and job type. No condition on
    // RESNO is set, unlike in countFindingLines.
    q << andVisitJoin("C", "A", VisitJoin::Day) << "   AND C.JUGTYP IN ('D', 'D2')"
      << "               ) Z, IMPATBAT B"
      << "         WHERE B.PATNUM = Z.PATNUM"
      << (byJob ? "         GROUP BY " + key + ", B.SEXTYP" : QStringLiteral("         GROUP BY B.SEXTYP"))
      << "       ) Y"
      << " GROUP BY Y.EXMKND";
    q.orderBy("Y.EXMKND");
    stats::bindVisitFilter(q, f);
    return read(q);
}

}  // namespace

int TIMRESVMT::CountFindingsByKindSex(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                      const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                      const QString& custcd, const QString& examyy, const QString&)
{
    Query q(Handling::None);
    stats::VisitFilter f = stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy);
    // The round comes from the caller instead of being fixed to the first.
    f.boundRound = exmseq;
    // The package type is used unfolded, so '01' and '10' keep separate rows, unlike in
    // CountByKindSex.
    return countFindingLines(q, f, QStringLiteral("C.PKGTYP"), exmknd, [this](Query& q) { return readList(q); });
}

int TIMRESVMT::CountFindingsByJobTypeSex(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                         const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                         const QString& custcd, const QString& examyy, const QString&)
{
    Query q(Handling::None);
    stats::VisitFilter f = stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy);
    f.boundRound = exmseq;
    // jobType gets the query before countFindingLines has written to it. The expression goes into
    // both SELECT and GROUP BY, while the kind still limits the findings' package type.
    return countFindingLines(q, f, stats::jobType(q, QStringLiteral("B.JOBTYP")), exmknd,
                             [this](Query& q) { return readList(q); });
}

int TIMRESVMT::CountFindingsByKindSex7(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                       const QString& exmtyp, const QString&, const QString&,
                                       const QString& custcd, const QString& examyy, const QString&)
{
    Query q(Handling::None);
    // Kind and round are accepted but not used, since the helper fixes package type '07' and takes
    // both rounds. The result is at most one row, keyed '07'.
    return countFindingExaminees7(q, stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy), false,
                                  [this](Query& q) { return readList(q); });
}

int TIMRESVMT::CountFindingsByJobTypeSex7(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                          const QString& exmtyp, const QString&, const QString&,
                                          const QString& custcd, const QString& examyy, const QString&)
{
    Query q(Handling::None);
    // Counts the same examinees as CountFindingsByKindSex7, spread over job types. As long as
    // IMPATBAT has one row per PATNUM, an examinee falls into one job row and the rows add up to
    // that method's figures.
    return countFindingExaminees7(q, stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy), true,
                                  [this](Query& q) { return readList(q); });
}
