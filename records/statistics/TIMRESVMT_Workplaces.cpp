// Chest X-ray film counts and readings, and the workplace status per judging doctor.
#include "platform/core/Config.h"
#include "records/statistics/StatisticsSql.h"
#include "records/statistics/TIMRESVMT.h"

using db::Handling;
using db::Query;

namespace {

// The visit lines of the X-ray queries; the kind condition only with a kind.
void xrayVisits(Query& q, const QString& orddat, const QString& orddt2, const QString& exmsbk,
                const QString& exmtyp, const QString& exmknd, const QString& exmseq, const QString& custcd,
                const QString& flag)
{
    // Writes the WHERE clause for an IMRESVMT under the alias A. The caller must have written its
    // FROM list before and may add only AND lines after it.
    q << " WHERE A.PATNUM   > ' '"
      << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2";
    // opt adds the line and its value only when the value is not empty, so these need no bind of
    // their own.
    q.opt(exmsbk, "   AND A.EXMSBK   = :EXMSBK").opt(exmtyp, "   AND A.EXMTYP   = :EXMTYP");
    // The flag matters only together with a kind: kind "01" with flag "10" reads both types, while
    // an empty kind reads every type whatever the flag says.
    if (!exmknd.isEmpty()) {
        q << (flag == QLatin1String("10") ? "   AND A.EXMKND IN (:EXMKND, '10')" : "   AND A.EXMKND   = :EXMKND");
        q.bind("EXMKND", exmknd);
    }
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    q << "   AND A.STATUS IN ('B', 'D')";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    // The period is always part of the text, so both dates are bound without a check.
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
}

}  // namespace

// The result columns are reused: TOTCNT is the lowest PATNUM, MANCNT the highest and WOMCNT the
// number of distinct examinees. They are not counts by sex.
int TIMRESVMT::CountChestXrayFilms(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                   const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                   const QString& custcd, const QString& flag, const QString&)
{
    Query q(Handling::None);
    // "10" is folded into "01" in the inner query, so both types give one row with a common date
    // span and an examinee of both counts once.
    q << "SELECT Z.EXMKND, MIN(Z.ORDDAT) AS ORDDAT, MAX(Z.ORDDAT) AS ORDDT2, MIN(Z.PATNUM) AS TOTCNT,"
      << "       MAX(Z.PATNUM) AS MANCNT, COUNT(DISTINCT Z.PATNUM) AS WOMCNT"
      << "  FROM (SELECT " + stats::fold("A.EXMKND", "10", "01") + " AS EXMKND, A.ORDDAT, A.PATNUM"
      << "          FROM IMRESVMT A, IMEXAMMT B";
    xrayVisits(q, orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq, custcd, flag);
    q << andVisitJoin("B", "A", VisitJoin::Day) << "   AND B.EXMCOD   = 'G2101'"
      << "       ) Z"
      << " GROUP BY Z.EXMKND";
    q.orderBy("Z.EXMKND");
    return readList(q);
}

// Lists one row per reading, with the class of the reading from the code table returned as JUGTYP.
int TIMRESVMT::SelectChestXrayReadings(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                       const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                       const QString& custcd, const QString& flag, const QString&)
{
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, B.EXMCOD, C.RESNO,"
      << "       C.PATNME, B.JUGNME, D.DTLTYP AS JUGTYP"
      << "  FROM IMRESVMT A, IMPATBAT C, IMEXRAYT B, IMOCODMT D";
    xrayVisits(q, orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq, custcd, flag);
    // The code table is an inner join: a reading whose JUGCOD has no entry in group 'XRA', or one
    // of a type not listed here, does not appear. Examinees without a RESNO are left out too.
    q << "   AND C.PATNUM   = A.PATNUM"
      << "   AND C.RESNO    > ' '" << andVisitJoin("B", "A", VisitJoin::Day) << "   AND B.EXMCOD   = 'G2101'"
      << "   AND D.GRPCOD   = 'XRA'"
      << "   AND D.DTLCOD   = B.JUGCOD"
      << "   AND D.DTLTYP IN ('C', 'D-A', 'D-B', 'D-C', 'E', 'F', 'G')";
    // B.JUGCOD orders several readings of one visit date, though it is not among the selected
    // columns.
    q.orderBy("C.PATNME, A.PATNUM, A.ORDDAT, B.JUGCOD");
    return readList(q);
}

int TIMRESVMT::SelectWorkplaceHeader(const QString& orddat, const QString& orddt2, const QString& exmtyp,
                                     const QString& exmknd, const QString& custcd, const QString& examyy,
                                     const QString&)
{
    // One text for both the select list and the GROUP BY. Each selected column that is not an
    // aggregate has to be grouped, so a column added here reaches both places.
    static const char* const kCustomer =
        "B.CUSTNM, B.SAUPNO, B.CEONME, B.ZIPCOD, B.ADDRS1, B.ADDRS2, B.TELNO1, B.TELNO2, B.UPJONM, B.UPTENM,"
        " B.MANANO, B.OPENNO";
    Query q(Handling::None);
    // One row per workplace and judging doctor. A workplace judged by two doctors gives two rows,
    // each with the first and last date of that doctor's visits.
    q << QStringLiteral("SELECT A.CUSTCD, A.JUGDOT, MIN(A.ORDDAT) AS ORDDAT, MAX(A.ORDDAT) AS ORDDT2, %1")
             .arg(QLatin1String(kCustomer))
      << "  FROM IMRESVMT A, IMCUSTMT B"
      << " WHERE A.PATNUM   > ' '";
    q.opt(exmtyp, "   AND A.EXMTYP   = :EXMTYP").opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q << "   AND A.EXMSEQ   > ' '"
      << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.STATUS IN ('B', 'D')";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    // The year is not optional like the workplace above: an empty one stays in the condition
    // instead of lifting it.
    q << "   AND A.EXAMYY   = :EXAMYY"
      << "   AND B.CUSTCD   = A.CUSTCD"
      << QStringLiteral(" GROUP BY A.CUSTCD, A.JUGDOT, %1").arg(QLatin1String(kCustomer));
    q.orderBy("B.CUSTNM, A.CUSTCD, A.JUGDOT");
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2).bind("EXAMYY", examyy);
    return readList(q);
}

// Splits each doctor's workplaces by whether their JBGSCD equals the configured labour office
// code. TOTCNT and MANCNT are workplaces and examinees of that office, WOMCNT and TOTCN2 those of
// the others. With 30 examinees at a workplace inside and 12 at one outside, the row reads CUSTCD
// 2, PATNUM 42, TOTCNT 1, MANCNT 30, WOMCNT 1, TOTCN2 12.
int TIMRESVMT::CountByJudgingDoctor(const QString& orddat, const QString& orddt2, const QString& exmknd,
                                    const QString& custcd, const QString& examyy, const QString&)
{
    Query q(Handling::None);
    // Distinct within one workplace only; an examinee seen at two workplaces of a doctor is
    // counted in both when the outer query adds up.
    const QString n = QStringLiteral("COUNT(DISTINCT A.PATNUM)");
    // One inner row per doctor and workplace: a workplace counts once however
    // many days it was examined on.
    q << "SELECT Z.JUGDOT, COUNT(DISTINCT Z.CUSTCD) AS CUSTCD, SUM(Z.PATNUM) AS PATNUM, SUM(Z.COUNT1) AS TOTCNT,"
      << "       SUM(Z.COUNT2) AS MANCNT, SUM(Z.COUNT3) AS WOMCNT, SUM(Z.COUNT4) AS TOTCN2"
      << "  FROM (SELECT A.JUGDOT, A.CUSTCD, " + n + " AS PATNUM,"
      << "               CASE WHEN B.JBGSCD = :JBGSCD THEN 1 ELSE 0 END AS COUNT1,"
      << "               CASE WHEN B.JBGSCD = :JBGSCD THEN " + n + " ELSE 0 END AS COUNT2,"
      << "               CASE WHEN B.JBGSCD = :JBGSCD THEN 0 ELSE 1 END AS COUNT3,"
      << "               CASE WHEN B.JBGSCD = :JBGSCD THEN 0 ELSE " + n + " END AS COUNT4"
      << "          FROM IMRESVMT A, IMCUSTMT B"
      << "         WHERE A.PATNUM   > ' '";
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    // Only first rounds count, so a second round does not add its workplace or examinee.
    q << "   AND A.EXMSEQ   = '1'"
      << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.STATUS IN ('B', 'D')";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    // B.JBGSCD is grouped because the CASE expressions use it outside an aggregate. A workplace
    // with a null code falls to the ELSE side and counts as outside the office.
    q << "   AND A.EXAMYY   = :EXAMYY"
      << "   AND B.CUSTCD   = A.CUSTCD"
      << "         GROUP BY A.JUGDOT, A.CUSTCD, B.JBGSCD"
      << "       ) Z"
      << " GROUP BY Z.JUGDOT";
    q.orderBy("Z.JUGDOT");
    // The office code stands four times in the text under one name and is bound once.
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2).bind("EXAMYY", examyy).bind("JBGSCD", qvs::labourOfficeCode());
    return readList(q);
}

// Lists the examinees of one doctor under the same round, status, period and year conditions as
// CountByJudgingDoctor. An examinee with two visit dates has two rows here, so the list can be
// longer than that count.
int TIMRESVMT::SelectExamineesByDoctor(const QString& orddat, const QString& orddt2, const QString& exmknd,
                                       const QString& custcd, const QString& examyy, const QString& jugdot,
                                       const QString&, const QString&)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT A.PATNUM, A.ORDDAT, B.PATNME, C.CUSTNM"
      << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C"
      << " WHERE A.PATNUM   > ' '";
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q << "   AND A.EXMSEQ   = '1'"
      << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.STATUS IN ('B', 'D')";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q << "   AND A.JUGDOT   = :JUGDOT"
      << "   AND A.EXAMYY   = :EXAMYY"
      << "   AND B.PATNUM   = A.PATNUM"
      << "   AND C.CUSTCD   = A.CUSTCD";
    // Under SELECT DISTINCT the sort columns must be selected as well, as these four are.
    q.orderBy("C.CUSTNM, B.PATNME, A.ORDDAT, A.PATNUM");
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2).bind("JUGDOT", jugdot).bind("EXAMYY", examyy);
    return readList(q);
}
