// The selection lists of the result reports and the dates of a visit's earlier rounds.
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVMT_ResultsShared.h"

using db::Handling;
using db::Query;
using namespace resultlists;

namespace {

// The visit columns both report selections show first.
const char* const kReportHead =
    "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.ORDSEQ, A.STATUS, A.INSUNO,"
    "       A.PKGCOD, A.PKGNME, A.PKGAMT, A.CSTAMT, A.INSAMT, A.CADAMT, A.PADAMT, A.CUSTCD, A.JUGDOT, A.JUGDAT,"
    "       A.CUSTYP, A.PKAGRP, A.EXAMYY, A.RCPTYP,";

// The filters of both selections up to the status.
void reportFilters(Query& q, const QString& orddat, const QString& orddt2, const QString& exmsbk, const QString& exmtyp,
                   const QString& exmknd, const QString& exmseq, const QString& patnum)
{
    // Leaves the WHERE open for more conditions. B and C are named in the FROM but not yet tied to
    // A: the caller has to add examineeAndWorkplace, or each visit would pair with all examinees
    // and workplaces.
    q << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C"
      << " WHERE A.PATNUM   > ' '";
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
    keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    period(q, orddat, orddt2);
}

// The received or judged rounds of an examinee before a date.
void earlierRound(Query& q, const char* round)
{
    // Continues a sub-select that PreviousRoundDates opens, and leaves :PATNUM and :ORDDAT for it
    // to bind. round goes into the text itself and has to be a literal. The checkup's key is not
    // tested, so rounds of any checkup of the examinee count.
    q << "          FROM IMRESVMT A"
      << "         WHERE A.PATNUM   = :PATNUM"
      << QStringLiteral("           AND A.EXMSEQ   = '%1'").arg(QLatin1String(round))
      << "           AND A.ORDDAT   < :ORDDAT"
      << "           AND A.STATUS   IN ('B', 'D')";
}

// The rounds of one checkup (the visit key but the round).
void checkupRounds(Query& q, const char* roundLine)
{
    // roundLine is one complete condition that starts with AND. The date is not limited, so the
    // rounds are found whenever they took place; the five markers are bound by the caller.
    q << "          FROM IMRESVMT A"
      << "         WHERE A.PATNUM   = :PATNUM"
      << "           AND A.EXMDAT   = :EXMDAT"
      << "           AND A.EXMSBK   = :EXMSBK"
      << "           AND A.EXMTYP   = :EXMTYP"
      << "           AND A.EXMKND   = :EXMKND" << roundLine << "           AND A.STATUS   IN ('B', 'D')";
}

}  // namespace

int RIMRESVMT::ListForResultReport(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                   const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                   const QString& status, const QString& custcd, const QString& patnum,
                                   const QString& agrtyp, const QString& sort, const QString& direction)
{
    Query q(Handling::None);
    q << kReportHead << "       A.AGRTYP, A.CANTP1, A.CANTP2, A.CANTP3, A.CANTP4, A.CANTP5, A.PRNDAT,"
      << "       B.RESNO, B.PATNME, B.DEPTNM, B.TELNO1, B.ZIPCOD, B.ADDRS1, B.ADDRS2, C.CUSTNM";
    reportFilters(q, orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq, patnum);
    statusOrWorking(q, status);
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q.opt(agrtyp, "   AND A.AGRTYP   = :AGRTYP");
    examineeAndWorkplace(q);
    sortFirstReversed(q, sort, direction,
                      {kReportByDate,
                       kReportByNumber,
                       kReportByName,
                       kReportByWorkplace,
                       kReportByDepartment,
                       {"DOT", "A.JUGDOT, B.PATNME, A.PATNUM, A.ORDDAT"}});
    return readList(q);
}

int RIMRESVMT::ListForReport(const QString& orddat, const QString& orddt2, const QString& exmsbk, const QString& exmtyp,
                             const QString& exmknd, const QString& exmseq, const QString& status, const QString& custcd,
                             const QString& patnum, const QString&, const QString& sort, const QString& direction)
{
    Query q(Handling::None);
    q << kReportHead << "       A.PRNDAT, B.RESNO, B.PATNME, B.DEPTNM, B.TELNO1, B.TELNO2, B.CLASS1, B.CLASS2,"
      << "       B.CLASS3, C.CUSTNM";
    reportFilters(q, orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq, patnum);
    q << "   AND A.STATUS   IN ('B', 'D')";
    // ListForResultReport leaves the status to statusOrWorking; here 'B' and 'D' are a fixed outer
    // limit, and status can just pick one of them.
    q.opt(status, "   AND A.STATUS   = :STATUS");
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    examineeAndWorkplace(q);
    // The "DPT" order goes by the three class columns, which this list also selects, in place of
    // kReportByDepartment.
    sortFirstReversed(q, sort, direction,
                      {kReportByDate,
                       kReportByNumber,
                       kReportByName,
                       kReportByWorkplace,
                       {"DPT", "B.CLASS1, B.CLASS2, B.CLASS3, B.PATNME, A.PATNUM, A.ORDDAT"}});
    return readList(q);
}

int RIMRESVMT::FirstAndLaterRoundDates(const QString& patnum, const QString& exmdat, const QString& exmsbk,
                                       const QString& exmtyp, const QString& exmknd, const QString&)
{
    Query q(Handling::None);
    // Each half of the union fills one of the two columns, and the outer MAX folds both into a
    // single row. With rounds 1, 2 and 3, ORDDAT is the date of round 1 and ORDDT2 the later date
    // of rounds 2 and 3.
    q << "SELECT MAX(Z.ORDDAT) ORDDAT, MAX(Z.ORDDT2) ORDDT2"
      << "  FROM (SELECT A.ORDDAT ORDDAT, '' ORDDT2";
    checkupRounds(q, "           AND A.EXMSEQ   = '1'");
    q << "         UNION ALL"
      << "        SELECT '' ORDDAT, A.ORDDAT ORDDT2";
    checkupRounds(q, "           AND A.EXMSEQ  <> '1'");
    q << "       ) Z";
    q.bind("PATNUM", patnum)
        .bind("EXMDAT", exmdat)
        .bind("EXMSBK", exmsbk)
        .bind("EXMTYP", exmtyp)
        .bind("EXMKND", exmknd);
    return readList(q);
}

// A is the second round and F the first round of the same checkup. The period applies to A, so F
// may lie before it. A second round without a first round of status 'B' or 'D', dated no later
// than itself, is left out.
int RIMRESVMT::ListFirstRoundsOfPeriod(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                       const QString& exmtyp, const QString& exmknd, const QString& custcd,
                                       const QString& patnum)
{
    Query q(Handling::None);
    // The names are crossed over: ORDDAT holds the first round's date and ORDDT2 that of the visit
    // found by the period.
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.ORDDAT ORDDT2, F.ORDDAT, F.PKGCOD"
      << "  FROM IMRESVMT A, IMRESVMT F"
      << " WHERE A.EXMSEQ   = '2'";
    period(q, orddat, orddt2);
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
    keyParts(q, exmsbk, exmtyp, exmknd, {});
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q << "   AND F.PATNUM   = A.PATNUM"
      << "   AND F.EXMDAT   = A.EXMDAT"
      << "   AND F.EXMSBK   = A.EXMSBK"
      << "   AND F.EXMTYP   = A.EXMTYP"
      << "   AND F.EXMKND   = A.EXMKND"
      << "   AND F.EXMSEQ   = '1'"
      << "   AND F.ORDDAT  <= A.ORDDAT"
      << "   AND F.STATUS   IN ('B', 'D')";
    q.orderBy("A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND");
    return readList(q);
}

// Just patnum, roundFlag and orddat take part. Flag "3" asks for rounds 3 and 4, any other value
// for rounds 1 and 2. The two dates are looked up apart, so they may come from different checkups.
int RIMRESVMT::PreviousRoundDates(const QString& patnum, const QString&, const QString&, const QString&, const QString&,
                                  const QString& roundFlag, const QString& orddat)
{
    const bool third = roundFlag == QLatin1String("3");
    Query q(Handling::None);
    // The inner MAX gives each half one row even when no round matches; its null is then passed
    // over by the outer MAX.
    q << "SELECT MAX(Z.ORDDAT) ORDDAT, MAX(Z.ORDDT2) ORDDT2"
      << "  FROM (SELECT MAX(A.ORDDAT) ORDDAT, '' ORDDT2";
    earlierRound(q, third ? "3" : "1");
    q << "         UNION ALL"
      << "        SELECT '' ORDDAT, MAX(A.ORDDAT) ORDDT2";
    earlierRound(q, third ? "4" : "2");
    q << "       ) Z";
    q.bind("PATNUM", patnum).bind("ORDDAT", orddat);
    return readList(q);
}

// Without EXMDAT the search covers all checkups of the examinee with the same other key parts;
// with it, just the one. The other parts are compared as given, so an empty one does not widen the
// search. No match gives one row with a null date.
int RIMRESVMT::LatestExamDate(const VisitKey& key)
{
    Query q(Handling::None);
    q << "SELECT MAX(A.ORDDAT) ORDDAT"
      << "  FROM IMRESVMT A"
      << " WHERE A.PATNUM   = :PATNUM";
    q.bind("PATNUM", key.PATNUM);
    q.opt(key.EXMDAT, "   AND A.EXMDAT   = :EXMDAT");
    q << "   AND A.EXMSBK   = :EXMSBK"
      << "   AND A.EXMTYP   = :EXMTYP"
      << "   AND A.EXMKND   = :EXMKND"
      << "   AND A.EXMSEQ   = :EXMSEQ"
      << "   AND A.STATUS   IN ('B', 'D')";
    q.bind("EXMSBK", key.EXMSBK).bind("EXMTYP", key.EXMTYP).bind("EXMKND", key.EXMKND).bind("EXMSEQ", key.EXMSEQ);
    return readList(q);
}
