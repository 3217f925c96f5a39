// Period dates: the first and last examination date of the visits received or
// judged in a range, per package type and round or over the whole period.
#include "records/statistics/StatisticsSql.h"
#include "records/statistics/TIMRESVMT.h"

using db::Handling;
using db::Query;

namespace {

}  // namespace

int TIMRESVMT::SelectExamKindSeqDates(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                      const QString& exmtyp, const QString& exmknd, const QString&,
                                      const QString& custcd, const QString& flag, const QString& examyy,
                                      const QString&)
{
    const stats::VisitFilter f = stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy);
    Query q(Handling::None);
    q << "SELECT Z.EXMKND, Z.EXMSEQ, MIN(Z.ORDDAT) AS ORDDAT, MAX(Z.ORDDAT) AS ORDDT2"
      << "  FROM (SELECT " + stats::fold("C.PKGTYP", "10", "01") + " AS EXMKND,"
      << "               " + stats::fold("A.EXMSEQ", "3", "2") + " AS EXMSEQ, A.ORDDAT"
      << "          FROM IMRESVMT A, IMRESVPT C";
    stats::addVisitFilter(q, f);
    q << andVisitJoin("C", "A") << stats::kindLine("C.PKGTYP", exmknd, flag, "'01', '02'", true) << "       ) Z"
      << " GROUP BY Z.EXMKND, Z.EXMSEQ";
    q.orderBy("Z.EXMKND, Z.EXMSEQ");
    stats::bindVisitFilter(q, f);
    if (!exmknd.isEmpty())
        q.bind("EXMKND", exmknd);
    return readList(q);
}

int TIMRESVMT::SelectExamDates(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                               const QString& exmtyp, const QString& exmknd, const QString&, const QString& custcd,
                               const QString& flag, const QString& examyy, const QString&)
{
    const stats::VisitFilter f = stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy);
    Query q(Handling::None);
    q << "SELECT MIN(A.ORDDAT) AS ORDDAT, MAX(A.ORDDAT) AS ORDDT2"
      << "  FROM IMRESVMT A, IMRESVPT C";
    stats::addVisitFilter(q, f);
    q << andVisitJoin("C", "A");
    // With the flag, a given kind is taken beside "10"; without a kind the flag's
    // fixed set, as the per-kind dates take it.
    if (flag == QLatin1String("10") && !exmknd.isEmpty())
        q << "   AND C.PKGTYP IN (:EXMKND, '10')";
    else
        q << stats::kindLine("C.PKGTYP", exmknd, flag, "'01', '02'", true);
    stats::bindVisitFilter(q, f);
    if (!exmknd.isEmpty())
        q.bind("EXMKND", exmknd);
    return readList(q);
}
