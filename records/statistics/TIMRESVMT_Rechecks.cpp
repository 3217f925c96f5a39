// Examinees judged for re-examination who did not take it: no received second
// round of the checkup, or a reason entered as the finding's remark (a remark of
// blanks counts as entered).
#include "records/statistics/StatisticsSql.h"
#include "records/statistics/TIMRESVMT.h"
#include <functional>

using db::Handling;
using db::Query;

namespace {

// Both counts differ only in the key. The inner query counts distinct examinees per key and sex,
// and the outer one adds the sexes up to one row per key, so a person with several findings under
// one key counts once but under two keys counts in both.
int recheckNotDone(Query& q, const QString& key, const QString& orddat, const QString& orddt2,
                   const QString& exmsbk, const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                   const QString& custcd, const QString& examyy, const std::function<int(Query&)>& read)
{
    stats::VisitFilter f;
    f.orddat = orddat;
    f.orddt2 = orddt2;
    f.exmsbk = exmsbk;
    f.exmtyp = exmtyp;
    f.custcd = custcd;
    f.examyy = examyy;
    // The round is the caller's choice here and is handed over as a value, apart from the
    // second-round test below, which names '2' itself.
    f.boundRound = exmseq;
    const QString n = QStringLiteral("COUNT(DISTINCT A.PATNUM)");
    // The key text is written twice, in the select list and in the inner GROUP BY; both must be
    // the same expression or the database refuses the statement.
    q << "SELECT Z.EXMKND, SUM(Z.TOTCNT) AS TOTCNT, SUM(Z.MANCNT) AS MANCNT, SUM(Z.WOMCNT) AS WOMCNT"
      << "  FROM (SELECT " + key + " AS EXMKND, " + n + " AS TOTCNT, " + stats::bySex("B.SEXTYP", "M", n) +
             " AS MANCNT, " + stats::bySex("B.SEXTYP", "F", n) + " AS WOMCNT"
      << "          FROM IMRESVMT A, IMPATBAT B, IMJUDGMT C";
    stats::addVisitFilter(q, f);
    // Only the first character of the judgement is compared, so "R1" and "R2" both qualify. The
    // second round must have the same five key parts and a status of 'B' or 'D'; one in another
    // status does not count as taken.
    q << "   AND B.PATNUM   = A.PATNUM" << andVisitJoin("C", "A", VisitJoin::Day)
      << stats::kindLine("C.PKGTYP", exmknd, {}, "'02'", false)
      << "   AND " + q.d().substr("C.JUGTYP", "1", "1") + " = 'R'"
      // A count rather than NOT EXISTS: under the OR the engine would hash the whole
      // second-round set instead of looking the checkup up by its key.
      << "   AND (" + q.d().notEmpty("C.REMARK") << "        OR (SELECT COUNT(*) FROM IMRESVMT E"
      << "             WHERE E.PATNUM = A.PATNUM AND E.EXMDAT = A.EXMDAT AND E.EXMSBK = A.EXMSBK"
      << "               AND E.EXMTYP = A.EXMTYP AND E.EXMKND = A.EXMKND AND E.EXMSEQ = '2'"
      << "               AND E.STATUS IN ('B', 'D')) = 0)"
      << "         GROUP BY " + key + ", B.SEXTYP"
      << "       ) Z"
      << " GROUP BY Z.EXMKND";
    q.orderBy("Z.EXMKND");
    stats::bindVisitFilter(q, f);
    // The kind is bound only when given, in step with the kind line above, which falls back to
    // '02'.
    if (!exmknd.isEmpty())
        q.bind("EXMKND", exmknd);
    return read(q);
}

}  // namespace

// One row per package type, without folding.
int TIMRESVMT::CountRecheckNotDoneByKindSex(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                            const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                            const QString& custcd, const QString& examyy, const QString&)
{
    Query q(Handling::None);
    return recheckNotDone(q, QStringLiteral("C.PKGTYP"), orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq, custcd,
                          examyy, [this](Query& q) { return readList(q); });
}

// One row per job type of the examinee. The key expression is built from the query before
// recheckNotDone writes its text.
int TIMRESVMT::CountRecheckNotDoneByJobTypeSex(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                               const QString& exmtyp, const QString& exmknd,
                                               const QString& exmseq, const QString& custcd,
                                               const QString& examyy, const QString&)
{
    Query q(Handling::None);
    return recheckNotDone(q, stats::jobType(q, QStringLiteral("B.JOBTYP")), orddat, orddt2, exmsbk, exmtyp,
                          exmknd, exmseq, custcd, examyy, [this](Query& q) { return readList(q); });
}
