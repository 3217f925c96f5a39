// The frame of the per-examinee statistics grid: the items done in a workplace's
// visits of a year, and its visits with the dates of their later rounds.
#include "records/statistics/StatisticsSql.h"
#include "records/statistics/TIMRESVMT.h"

using db::Handling;
using db::Query;

int TIMRESVMT::SelectExamItemsOfWorkplace(const QString& examyy, const QString& exmsbk, const QString& exmtyp,
                                          const QString& exmknd, const QString& exmseq, const QString& custcd,
                                          const QString&)
{
    // The distinct round and item pairs first, then their master rows: the year's
    // item rows are neither joined to the master one by one nor sorted by name.
    Query q(Handling::None);
    // B.EXAMYY is not returned, but the inner select has to carry it because the master row is
    // looked up by year and item code. If 300 visits of round '1' share an item, the inner select
    // leaves one row for it.
    q << "SELECT Z.EXMSEQ, Z.EXMCOD, C.EXMNMK AS EXMNME"
      << "  FROM (SELECT DISTINCT A.EXMSEQ, B.EXAMYY, B.EXMCOD"
      << "          FROM IMRESVMT A, IMEXAMMT B"
      << "         WHERE A.PATNUM   > ' '";
    // Each of these lines goes in with its own value, which is why the binding at the end names
    // EXAMYY alone. The fixed condition on PATNUM before them lets every following line start with
    // AND.
    q.opt(exmsbk, "   AND A.EXMSBK   = :EXMSBK")
        .opt(exmtyp, "   AND A.EXMTYP   = :EXMTYP")
        .opt(exmknd, "   AND A.EXMKND   = :EXMKND")
        .opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    q << "   AND A.EXAMYY   = :EXAMYY"
      << "   AND A.STATUS IN ('B', 'D')";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    // The join takes item rows of the visit's day and must stay inside the parentheses, since A
    // and B are not visible outside Z.
    q << andVisitJoin("B", "A", VisitJoin::Day) << ") Z, QVSITEMT C"
      << " WHERE C.EXAMYY   = Z.EXAMYY"
      << "   AND C.EXMCOD   = Z.EXMCOD"
      << " GROUP BY Z.EXMSEQ, Z.EXMCOD, C.EXMNMK, C.PRNGRP, C.PRNSEQ";
    // PRNGRP and PRNSEQ are sorted by without being returned, which works because the GROUP BY
    // lists them. The item code comes last to settle ties.
    q.orderBy("Z.EXMSEQ, C.PRNGRP, C.PRNSEQ, Z.EXMCOD");
    q.bind("EXAMYY", examyy);
    return readList(q);
}

int TIMRESVMT::SelectExamineesByAgreement(const QString& orddat, const QString& orddt2, const QString& patnum,
                                          const QString& exmsbk, const QString& exmtyp, const QString& exmknd,
                                          const QString& exmseq, const QString& custcd, const QString& agrtyp,
                                          const QString&)
{
    // Builds a subselect for the earliest date of a later round of the same checkup. It compares
    // the status with A's, so a first round in 'D' does not pick up a second round still in 'B'.
    // MIN over no rows gives null, so a visit without a later round stays in the list.
    const auto laterRound = [](const char* round, const char* alias) {
        return QStringLiteral("(SELECT MIN(C.ORDDAT) FROM IMRESVMT C WHERE C.PATNUM = A.PATNUM AND C.EXMDAT = A.EXMDAT"
                              " AND C.EXMSBK = A.EXMSBK AND C.EXMTYP = A.EXMTYP AND C.EXMKND = A.EXMKND"
                              " AND C.EXMSEQ = '%1' AND C.STATUS = A.STATUS) AS %2")
            .arg(QLatin1String(round), QLatin1String(alias));
    };
    Query q(Handling::None);
    // ORDDT2 is a result column here, while :ORDDT2 further down is the end of the period; the two
    // share a name and nothing else.
    q << "SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD, A.PKGNME,"
      << "       A.JUGDOT, B.RESNO, B.PATNME, B.EMPNUM, B.DEPTNM,"
      << "       " + laterRound("2", "ORDDT2") + ", " + laterRound("3", "ORDDT3")
      << "  FROM IMRESVMT A, IMPATBAT B"
      << " WHERE A.PATNUM   > ' '";
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM")
        .opt(exmsbk, "   AND A.EXMSBK   = :EXMSBK")
        .opt(exmtyp, "   AND A.EXMTYP   = :EXMTYP")
        .opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    // An empty round means the first round, not all rounds.
    if (exmseq.isEmpty())
        q << "   AND A.EXMSEQ   = '1'";
    else
        q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    // Both ends are included, so equal dates select a single day.
    q << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.STATUS IN ('B', 'D')";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD").opt(agrtyp, "   AND A.AGRTYP   = :AGRTYP");
    q << "   AND B.PATNUM   = A.PATNUM";
    // With SELECT DISTINCT the sort columns have to be in the select list, as these three are.
    q.orderBy("B.PATNME, A.PATNUM, A.ORDDAT");
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    return readList(q);
}
