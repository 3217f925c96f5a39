// Workplace status per workplace: observation cases, examinees by status and
// examinees per harmful-factor column. The counts always give one row.
#include "records/statistics/StatisticsSql.h"
#include "records/statistics/TIMJUDGMT.h"

using db::Handling;
using db::Query;

namespace {

// The factor columns and their group codes.
const char* const kFactorColumns[9] = {"'01'", "'02'", "'03', '04', '05'", "'06'", "'07', '08', '09', '10', '11'",
                                       "'12'", "'13'", "'14'", "'15'"};

// A finding line of the class of A's checkup (any round) of the visit's kind.
QString checkupFinding(const Query& q, const QString& classes)
{
    // The subquery ties the finding to the visit by examinee, checkup date, half-year, form and
    // kind but not by EXMSEQ, which is what lets a finding of another round count. The classes go
    // into the text as they stand, so they must come as quoted SQL literals.
    return QStringLiteral("EXISTS (%1 FROM IMJUDGMT Z WHERE Z.PATNUM = A.PATNUM AND Z.EXMDAT = A.EXMDAT"
                          " AND Z.EXMSBK = A.EXMSBK AND Z.EXMTYP = A.EXMTYP AND Z.EXMKND = A.EXMKND"
                          " AND Z.JUGTYP IN (%2) AND Z.PKGTYP = A.EXMKND %3)")
        .arg(q.d().existsSelect(), classes, q.d().existsLimitLine());
}

// ORDDAT and ORDDT2 are the two ends of a date range here, both included, not the dates of a first
// and second round as in the queries per examinee.
void bindStatusArgs(Query& q, const QString& orddat, const QString& orddt2, const QString& exmknd,
                    const QString& custcd)
{
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2).bind("EXMKND", exmknd).bind("CUSTCD", custcd);
}

// The inner query gives one row per group code, with its examinees in the column that lists the
// code and 0 in the others; the outer one adds these up. With 4 examinees under "03" and 2 under
// "04", COUNT3 is 6, and someone with packages of both codes is counted in each.
void factorGroups(Query& q, const QString& withFinding, const QString& orddat, const QString& orddt2,
                  const QString& exmknd, const QString& custcd)
{
    // Compared with the quotes included, so it has to match the text CountByFactorGroupD1 passes.
    const bool d1 = withFinding == QLatin1String("'D1'");
    QStringList outer, inner;
    for (int i = 0; i < 9; ++i) {
        outer << QStringLiteral("SUM(Z.COUNT%1) AS COUNT%1").arg(i + 1);
        // The CASE may stand outside the COUNT because GRPTYP is the grouping column. DISTINCT is
        // needed since a visit with several packages of one group gives several joined rows.
        inner << QStringLiteral("CASE WHEN C.GRPTYP IN (%1) THEN COUNT(DISTINCT A.PATNUM) ELSE 0 END AS COUNT%2")
                     .arg(QLatin1String(kFactorColumns[i]))
                     .arg(i + 1);
    }
    if (d1) {
        // The inner rows carry a constant, so the MAX is "D1" as soon as there is one group and
        // NULL when there is none.
        outer << "MAX(Z.JUGTYP) AS JUGTYP";
        inner << "'D1' AS JUGTYP";
    }
    q << "SELECT " + outer.join(QStringLiteral(", "))
      << "  FROM (SELECT " + inner.join(QStringLiteral(",\n               "))
      << "          FROM IMRESVMT A, IMRESVPT B, IMPAKGMT C"
      << "         WHERE A.PATNUM   > ' '"
      << "           AND A.EXMKND   = :EXMKND"
      << "           AND A.EXMSEQ   = '1'"
      << "           AND A.ORDDAT  >= :ORDDAT"
      << "           AND A.ORDDAT  <= :ORDDT2"
      << "           AND A.STATUS IN ('B', 'D')"
      << "           AND A.CUSTCD   = :CUSTCD" << andVisitJoin("B", "A") << "           AND B.PKGTYP   = A.EXMKND"
      << "           AND C.EXAMYY   = B.EXAMYY"
      << "           AND C.EXMSEQ   = B.EXMSEQ"
      << "           AND C.PKGCOD   = B.PKGCOD"
      << "           AND C.GRPTYP   > ' '";
    if (!withFinding.isEmpty())
        q << "           AND " + checkupFinding(q, withFinding);
    q << "         GROUP BY C.GRPTYP"
      << "       ) Z";
    bindStatusArgs(q, orddat, orddt2, exmknd, custcd);
}

}  // namespace

int TIMJUDGMT::SelectExamineesWithC(const QString& orddat, const QString& orddt2, const QString& exmknd,
                                    const QString& custcd, const QString&)
{
    Query q(Handling::None);
    // Gives a row per visit, not per examinee: someone with two matching visits in the range
    // appears twice. No order is set.
    q << "SELECT A.PATNUM, A.CUSTCD"
      << "  FROM IMRESVMT A"
      << " WHERE A.PATNUM   > ' '"
      << "   AND A.EXMKND   = :EXMKND"
      << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.STATUS IN ('B', 'D')"
      << "   AND A.CUSTCD   = :CUSTCD"
      << "   AND " + checkupFinding(q, "'C1', 'C2'");
    bindStatusArgs(q, orddat, orddt2, exmknd, custcd);
    return readList(q);
}

int TIMJUDGMT::CountByStatus(const QString& orddat, const QString& orddt2, const QString& exmknd,
                             const QString& custcd, const QString&)
{
    Query q(Handling::None);
    // Distinct within one status only, because the branches group by STATUS; an examinee with both
    // a reserved and a received visit in a round adds 2 to its total.
    const QString n = QStringLiteral("COUNT(DISTINCT A.PATNUM)");
    const QString reserved = QStringLiteral("CASE WHEN A.STATUS = 'A' THEN %1 ELSE 0 END").arg(n);
    // Cancelled visits ("C") are already filtered out by the branches, so everything other than
    // "A" counts as received.
    const QString received = QStringLiteral("CASE WHEN A.STATUS = 'A' THEN 0 ELSE %1 END").arg(n);
    q << "SELECT SUM(Z.COUNT1) AS COUNT1, SUM(Z.COUNT2) AS COUNT2, SUM(Z.COUNT3) AS COUNT3,"
      << "       SUM(Z.COUNT4) AS COUNT4, SUM(Z.COUNT5) AS COUNT5, SUM(Z.COUNT6) AS COUNT6"
      << "  FROM (";
    const QString zero = QStringLiteral("0");
    // Each round fills its own three columns and puts 0 in the other three, so the outer SUM joins
    // both into one row. If round 1 has 5 examinees with status "A", 3 with "B" and 2 with "D",
    // COUNT1 is 10, COUNT2 is 5 and COUNT3 is 5.
    for (const char* round : {"1", "2"}) {
        const bool first = QLatin1String(round) == QLatin1String("1");
        if (!first)
            q << "         UNION ALL";
        q << QStringLiteral("        SELECT %1 AS COUNT1, %2 AS COUNT2, %3 AS COUNT3, %4 AS COUNT4, %5 AS COUNT5, %6 AS COUNT6")
                 .arg(first ? n : zero, first ? reserved : zero, first ? received : zero, first ? zero : n,
                      first ? zero : reserved, first ? zero : received)
          << "          FROM IMRESVMT A"
          << "         WHERE A.PATNUM   > ' '"
          << "           AND A.EXMKND   = :EXMKND"
          << QStringLiteral("           AND A.EXMSEQ   = '%1'").arg(QLatin1String(round))
          << "           AND A.ORDDAT  >= :ORDDAT"
          << "           AND A.ORDDAT  <= :ORDDT2"
          << "           AND A.STATUS  <> 'C'"
          << "           AND A.CUSTCD   = :CUSTCD"
          << "         GROUP BY A.STATUS";
    }
    q << "       ) Z";
    // One binding serves both rounds, as their branches use the same four names.
    bindStatusArgs(q, orddat, orddt2, exmknd, custcd);
    return readList(q);
}

int TIMJUDGMT::CountByFactorGroup(const QString& orddat, const QString& orddt2, const QString& exmknd,
                                  const QString& custcd, const QString&)
{
    Query q(Handling::None);
    // An empty finding text leaves the EXISTS condition out, so first-round visits count whatever
    // their findings.
    factorGroups(q, {}, orddat, orddt2, exmknd, custcd);
    return readList(q);
}

int TIMJUDGMT::CountByFactorGroupC1(const QString& orddat, const QString& orddt2, const QString& exmknd,
                                    const QString& custcd, const QString&)
{
    Query q(Handling::None);
    factorGroups(q, QStringLiteral("'C1'"), orddat, orddt2, exmknd, custcd);
    return readList(q);
}

int TIMJUDGMT::CountByFactorGroupD1(const QString& orddat, const QString& orddt2, const QString& exmknd,
                                    const QString& custcd, const QString&)
{
    Query q(Handling::None);
    factorGroups(q, QStringLiteral("'D1'"), orddat, orddt2, exmknd, custcd);
    return readList(q);
}
