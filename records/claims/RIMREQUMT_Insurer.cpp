// The insurer-claim summaries per doctor, their candidate lists and the examinees
// of a claim: one statement each over the visits of a period (the examination-date
// index) or of a claim number (the URQNUM and TRQNUM indexes), with the
// questionnaires and master rows joined by their keys. The summaries take the oral
// items of the whole period at once (the items' examination-date index); the lists
// look up the few items of each visit they list.
#include "records/claims/ClaimStatements.h"
#include "records/claims/RIMREQUMT.h"

using db::Handling;
using db::Query;

namespace {

// The quotes and commas belong to the text, because these lists are spliced into an SQL IN list as
// they stand and not bound. A kind added here must keep that form.
const char* const kGeneralOralKinds = "'02', '03', '07'";  // oral items deducted from a general claim
const char* const kOralKinds = "'02', '07'";                // oral items of an oral claim

// The visits of the period that every summary takes: completed, with an insurance
// number, not paid in full by the workplace, outside package groups.
void summaryVisits(Query& q, const QString& orddat, const QString& orddt2, const QString& exmsbk,
                   const QString& exmtyp, const QString& custcd)
{
    // Opens the WHERE clause, so a caller must have written its joins before and may add only AND
    // conditions after. Comparisons with null are not true in SQL, so a visit with a null INSUNO
    // or a null CUSTYP drops out as well.
    q << " WHERE A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.STATUS   = 'D'"
      << "   AND A.INSUNO   > ' '"
      << "   AND A.CUSTYP  <> 'Y'"
      << "   AND " + q.d().isEmpty("A.PKAGRP");
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    // These three filters enter the statement only when a value is given; an empty argument leaves
    // the summary open to every value of that column.
    q.opt(exmsbk, "   AND A.EXMSBK   = :EXMSBK");
    q.opt(exmtyp, "   AND A.EXMTYP   = :EXMTYP");
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
}

// The examinee (with a resident number when asked) and the workplace of visit A.
void candidateJoins(Query& q, bool residentNumber)
{
    // Both joins are inner joins, so they filter as well as add columns: a visit whose workplace
    // is not of type '1' disappears, and with residentNumber so does one whose examinee has a
    // blank or null RESNO.
    q << QStringLiteral("  JOIN IMPATBAT B ON B.PATNUM = A.PATNUM%1")
             .arg(residentNumber ? QStringLiteral(" AND B.RESNO > ' '") : QString())
      << "  JOIN IMCUSTMT C ON C.CUSTCD = A.CUSTCD AND C.CUSTYP = '1'";
}

// The visits of the period that every candidate list takes; the round and the
// first insurance class are compared even when empty.
void candidateVisits(Query& q, const QString& orddat, const QString& orddt2, const QString& exmseq,
                     const QString& instp1, const QString& custcd)
{
    // Opens the WHERE clause as summaryVisits does, but tests neither the insurance number nor the
    // package group, so a list built on it can hold visits that a summary of the same period
    // leaves out.
    q << " WHERE A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.STATUS   = 'D'"
      << "   AND A.EXMSEQ   = :EXMSEQ"
      << "   AND A.INSTP1   = :INSTP1"
      << "   AND A.CUSTYP  <> 'Y'";
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2).bind("EXMSEQ", exmseq).bind("INSTP1", instp1);
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
}

// Uses the aliases A and B, so it fits only statements that name the visit A and have called
// candidateJoins. INSUNO descending brings the rows with the higher insurance numbers first.
const char* const kCandidateOrder = "A.INSUNO DESC, B.RESNO, B.PATNME, A.PATNUM, A.EXMSEQ";

// The completed visits stamped with the claim number, for the examinee lists.
void examineeList(Query& q, const char* stamp, const char* stampAmount, const QString& reqknd,
                  const QString& reqnum, const char* extraColumns)
{
    // The two stamp arguments are column names put straight into the text, so they must be
    // literals from the code, never input. extraColumns must bring its own leading comma, since
    // the text after it supplies only the comma that follows; an empty string adds nothing.
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD, A.PKGNME,"
      << QStringLiteral("       A.INSUNO, A.HEPTYP, A.INSTP1, A.INSTP2, A.%1 AS REQNUM, A.INSAMT, A.%2 AS URQAMT,")
             .arg(QLatin1String(stamp), QLatin1String(stampAmount))
      << "       A.JUGDAT, A.JUGDOT, A.CUSTCD, A.EXAMYY, A.AGRTYP" + QLatin1String(extraColumns) + ","
      << "       B.RESNO, B.PATNME, B.TELNO1, B.TELNO2, B.EMAIL, C.CUSTNM, L.TAXNUM"
      << "  FROM IMRESVMT A";
    candidateJoins(q, true);
    // The unit of each visit's line, from the claim's lines read once.
    q << "  LEFT JOIN (SELECT PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, MAX(URQNUM) AS TAXNUM"
      << "               FROM IMREQUDT"
      << "              WHERE REQKND = :REQKND AND REQNUM = :REQNUM"
      << "              GROUP BY PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ) L"
      << "    ON " + visitJoin("L", "A");
    // The stamp on the visit decides who is listed; the claim's lines only add TAXNUM. Because L
    // is a left join, a visit without a line stays with a null TAXNUM, and because L is grouped by
    // the visit key, a visit with several lines still gives one row, with the highest URQNUM.
    q << QStringLiteral(" WHERE A.%1   = :REQNUM").arg(QLatin1String(stamp)) << "   AND A.STATUS   = 'D'"
      << "   AND A.EXMKND   > ' '";
    // REQNUM is bound once but stands in two places, the lines read in L and the stamp of the
    // visit, so both always look at the same claim. REQKND narrows only the lines.
    q.bind("REQKND", reqknd).bind("REQNUM", reqnum);
}

}  // namespace

// Gives one row per claim number, doctor and pair of insurance classes. The amount is what is left
// of each visit after its oral items and cancer packages: a visit of 50000 with oral items of 7000
// and a cancer package of 10000 adds 33000. Visits not yet stamped with a claim number group under
// their empty URQNUM.
int RIMREQUMT::SumGeneralClaimByDoctor(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                       const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                       const QString& custcd, const QString& claimed, const QString& jugdot,
                                       const QString& examyy)
{
    Query q(Handling::None);
    // The nvl around both deductions is needed because most arithmetic with null gives null: a
    // visit without oral items finds no row in O, and SUM would then skip its amount while
    // COUNT(*) still counted the visit.
    q << "SELECT '1' AS EXMKND, A.URQNUM AS REQNUM, A.JUGDOT, C.DTLNME AS DOCTOR, A.INSTP1, A.INSTP2,"
      << "       SUM(A.INSAMT - " + q.d().nvl("O.PRICES", "0") + " - " + q.d().nvl(claims::cancerPackagePrices(), "0") +
             ") AS INSAMT, SUM(A.URQAMT) AS URQAMT,"
      << "       COUNT(*) AS PATNUM, SUM(CASE WHEN A.STATUS = 'D' THEN 1 ELSE 0 END) AS PATNO2"
      << "  FROM IMRESVMT A"
      << "  JOIN IMOCODMT C ON C.GRPCOD = 'DOT' AND C.DTLCOD = A.JUGDOT"
      << "  LEFT JOIN " + claims::oralPricesOfPeriod(kGeneralOralKinds, false)
      << "    ON " + visitJoin("O", "A", VisitJoin::Day);
    summaryVisits(q, orddat, orddt2, exmsbk, exmtyp, custcd);
    // The round and the examination year are compared even when empty. The last condition repeats
    // the deductions of the SELECT, so a visit they use up entirely is not counted: 17000 against
    // 7000 + 10000 is not greater and drops out. Change both places together.
    q << "   AND A.EXMSEQ   = :EXMSEQ"
      << "   AND A.EXAMYY   = :EXAMYY"
      << "   AND A.INSAMT   > 0"
      << "   AND A.INSAMT   > " + q.d().nvl("O.PRICES", "0") + " + " + q.d().nvl(claims::cancerPackagePrices(), "0");
    q.bind("EXMSEQ", exmseq).bind("EXAMYY", examyy);
    // Without a kind the general kinds limit the visits; with one, that limit is left out and the
    // kind goes to packageRule alone.
    if (exmknd.isEmpty())
        q << claims::kGeneralKinds;
    claims::packageRule(q, exmknd, claims::kGeneralPackages);
    q.opt(jugdot, "   AND A.JUGDOT   = :JUGDOT");
    claims::claimedFilter(q, "A.URQNUM", claimed);
    // Each selected column that is not summed has to be named here, so a new plain column in the
    // SELECT needs its place in this list too.
    q << " GROUP BY A.URQNUM, A.JUGDOT, A.INSTP1, A.INSTP2, C.DTLNME";
    return readList(q);
}

// Works in two steps. The inner query counts distinct examinees per group, the outer one adds the
// groups up by dentist name: 3 examinees under one claim number and 2 under another give 5, and
// someone present in both groups counts twice. REQNUM, JUGDOT and the classes are the highest
// values among the merged groups, so they do not identify a single claim when a name covers
// several.
int RIMREQUMT::SumOralClaimByDoctor(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                    const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                    const QString& custcd, const QString& claimed, const QString& doctor)
{
    Query q(Handling::None);
    // Per claim number, classes, dentist and status the examinees; then one row per
    // dentist name.
    q << "SELECT '5' AS EXMKND, MAX(Y.TRQNUM) AS REQNUM, MAX(Y.DOCTOR) AS JUGDOT, Y.DOCTNM AS DOCTOR,"
      << "       MAX(Y.INSTP1) AS INSTP1, MAX(Y.INSTP2) AS INSTP2, SUM(Y.INSAMT) AS INSAMT,"
      << "       SUM(Y.URQAMT) AS URQAMT, SUM(Y.PATNUM) AS PATNUM, SUM(Y.PATNO2) AS PATNO2"
      << "  FROM (SELECT A.TRQNUM, A.INSTP1, A.INSTP2, P.DOCTOR, P.DOCTNM, SUM(O.PRICES) AS INSAMT,"
      << "               SUM(A.TRQAMT) AS URQAMT, COUNT(DISTINCT A.PATNUM) AS PATNUM,"
      << "               CASE WHEN A.STATUS = 'D' THEN COUNT(DISTINCT A.PATNUM) ELSE 0 END AS PATNO2"
      << "          FROM IMRESVMT A"
      << "          JOIN IMPOLTOT P ON " + visitJoin("P", "A", VisitJoin::Day)
      // Only visits with an oral item in use that has a price row.
      << "          JOIN " + claims::oralPricesOfPeriod(kOralKinds, true)
      << "            ON " + visitJoin("O", "A", VisitJoin::Day);
    // The conditions from here to the claimed filter belong to the inner query, so they must be
    // written before the closing bracket of Y; after it the aliases A and P are no longer known.
    summaryVisits(q, orddat, orddt2, exmsbk, exmtyp, custcd);
    q << "           AND A.INSAMT   > 0"
      << "           AND A.JUGDOT   > ' '";
    // The round is optional here, while the general summary always compares it; left empty, all
    // rounds are added together.
    q.opt(exmseq, "           AND A.EXMSEQ   = :EXMSEQ");
    claims::packageRule(q, exmknd, claims::kOralPackages);
    q.opt(doctor, "           AND P.DOCTOR   = :DOCTOR");
    claims::claimedFilter(q, "A.TRQNUM", claimed);
    // STATUS has to be grouped because the CASE in the inner SELECT tests it outside an aggregate.
    q << "         GROUP BY A.TRQNUM, A.INSTP1, A.INSTP2, P.DOCTOR, P.DOCTNM, A.STATUS"
      << "       ) Y"
      << " GROUP BY Y.DOCTNM";
    return readList(q);
}

// Adds the two amounts of each visit in the inner query and groups outside. HEALTP is turned from
// null to 'N' inside, so that visits with null and with 'N' fall into one group instead of two;
// ListCancerClaimCandidates reads the flag the same way and must follow any change.
int RIMREQUMT::SumCancerClaimByDoctor(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                      const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                      const QString& custcd, const QString& claimed, const QString& jugdot)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    q << "SELECT '3' AS EXMKND, Z.URQNUM AS REQNUM, Z.JUGDOT, Z.DTLNME AS DOCTOR, Z.HEALCD, Z.HEALTP,"
      << "       Z.INSTP1, Z.INSTP2, SUM(Z.INSAMT) AS INSAMT, SUM(Z.URQAMT) AS URQAMT, COUNT(*) AS PATNUM,"
      << "       SUM(CASE WHEN Z.STATUS = 'D' THEN 1 ELSE 0 END) AS PATNO2"
      << "  FROM (SELECT A.URQNUM, A.JUGDOT, C.DTLNME, A.HEALCD, " + d.nvl("A.HEALTP", "'N'") + " AS HEALTP,"
      << "               A.INSTP1, A.INSTP2, A.STATUS, A.URQAMT,"
      << "               " + d.nvl("A.INSAMT", "0") + " + " + d.nvl("A.IADAMT", "0") + " AS INSAMT"
      << "          FROM IMRESVMT A"
      << "          JOIN IMOCODMT C ON C.GRPCOD = 'DOT' AND C.DTLCOD = A.JUGDOT";
    summaryVisits(q, orddat, orddt2, exmsbk, exmtyp, custcd);
    // One positive amount is enough. With INSAMT null and IADAMT 20000 the condition holds, and
    // the nvl in the SELECT makes the sum 20000 rather than null.
    q << "           AND (A.INSAMT > 0 OR A.IADAMT > 0)"
      << "           AND A.EXMKND   IN ('04', '14')";
    // A given kind narrows the two cancer kinds above and does not replace them, so any kind other
    // than '04' or '14' gives no rows.
    q.opt(exmknd, "           AND A.EXMKND   = :EXMKND");
    q.opt(exmseq, "           AND A.EXMSEQ   = :EXMSEQ");
    q.opt(jugdot, "           AND A.JUGDOT   = :JUGDOT");
    claims::claimedFilter(q, "A.URQNUM", claimed);
    q << "       ) Z"
      << " GROUP BY Z.URQNUM, Z.JUGDOT, Z.HEALTP, Z.HEALCD, Z.INSTP1, Z.INSTP2, Z.DTLNME";
    return readList(q);
}

namespace {

// The general candidates of the period; of one pair of insurance classes when byClass.
void generalCandidates(Query& q, const QString& orddat, const QString& orddt2, const QString& exmtyp,
                       const QString& exmknd, const QString& exmseq, const QString& custcd, const QString& reqnum,
                       const QString& claimed, const QString& instp1, const QString& instp2, const QString& jugdot,
                       const QString& examyy, bool byClass)
{
    // The deductions stand in columns of their own, TOOAMT and CANAMT, and INSAMT is left whole.
    // Visits whose deductions use up the amount are listed too, since only INSAMT > 0 is asked
    // below.
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.STATUS, A.PKGCOD,"
      << "       A.PKGNME, A.INSUNO, A.INSTP1, A.INSAMT, A.URQNUM AS REQNUM, A.URQAMT, A.CUSTCD, A.EXAMYY,"
      << "       B.RESNO, B.PATNME, C.CUSTNM,"
      << "       " + claims::oralPrices(kGeneralOralKinds, false, true) + " AS TOOAMT,"
      << "       " + claims::cancerPackagePrices() + " AS CANAMT"
      << "  FROM IMRESVMT A";
    candidateJoins(q, true);
    // Exactly one branch must run, as each opens the WHERE clause that the conditions after them
    // continue. INSTP2 is compared even when empty, like INSTP1 in candidateVisits.
    if (byClass) {
        candidateVisits(q, orddat, orddt2, exmseq, instp1, custcd);
        q << "   AND A.INSTP2   = :INSTP2";
        q.bind("INSTP2", instp2);
    } else {
        // Repeats the conditions of candidateVisits without the insurance class, because that
        // function always compares INSTP1 and could not list all classes at once.
        q << " WHERE A.ORDDAT  >= :ORDDAT"
          << "   AND A.ORDDAT  <= :ORDDT2"
          << "   AND A.STATUS   = 'D'"
          << "   AND A.EXMSEQ   = :EXMSEQ"
          << "   AND A.CUSTYP  <> 'Y'";
        q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2).bind("EXMSEQ", exmseq);
        q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    }
    q << "   AND A.EXAMYY   = :EXAMYY"
      << "   AND A.INSAMT   > 0";
    q.bind("EXAMYY", examyy);
    if (exmknd.isEmpty())
        q << claims::kGeneralKinds;
    claims::packageRule(q, exmknd, claims::kGeneralPackages);
    q.opt(exmtyp, "   AND A.EXMTYP   = :EXMTYP");
    q.opt(jugdot, "   AND A.JUGDOT   = :JUGDOT");
    claims::claimedFilter(q, "A.URQNUM", claimed);
    q.opt(reqnum, "   AND A.URQNUM   = :REQNUM");
    q.orderBy(kCandidateOrder);
}

}  // namespace

int RIMREQUMT::ListGeneralClaimCandidates(const QString& orddat, const QString& orddt2, const QString& exmtyp,
                                          const QString& exmknd, const QString& exmseq, const QString& custcd,
                                          const QString& reqnum, const QString& claimed, const QString& instp1,
                                          const QString& instp2, const QString& jugdot, const QString& examyy)
{
    Query q(Handling::None);
    generalCandidates(q, orddat, orddt2, exmtyp, exmknd, exmseq, custcd, reqnum, claimed, instp1, instp2, jugdot,
                      examyy, true);
    return readList(q);
}

int RIMREQUMT::ListGeneralCardCandidates(const QString& orddat, const QString& orddt2, const QString& exmtyp,
                                         const QString& exmknd, const QString& exmseq, const QString& custcd,
                                         const QString& jugdot, const QString& examyy)
{
    Query q(Handling::None);
    // The two empty class arguments are never read, as byClass is false, and the empty claim
    // number adds no condition. The claimed state is fixed to "N" instead of being a parameter.
    generalCandidates(q, orddat, orddt2, exmtyp, exmknd, exmseq, custcd, {}, QStringLiteral("N"), {}, {}, jugdot,
                      examyy, false);
    return readList(q);
}

int RIMREQUMT::ListOralClaimCandidates(const QString& orddat, const QString& orddt2, const QString& exmtyp,
                                       const QString& exmknd, const QString& exmseq, const QString& custcd,
                                       const QString& reqnum, const QString& claimed, const QString& instp1,
                                       const QString& doctor)
{
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGNME, A.INSUNO,"
      << "       A.INSTP1, " + claims::oralPrices(kOralKinds, true) + " AS INSAMT,"
      << "       A.TRQNUM AS REQNUM, A.TRQAMT AS URQAMT, A.CUSTCD, A.EXAMYY, B.RESNO, B.PATNME, C.CUSTNM"
      << "  FROM IMRESVMT A"
      << "  JOIN IMPOLTOT P ON " + visitJoin("P", "A", VisitJoin::Day);
    candidateJoins(q, false);
    candidateVisits(q, orddat, orddt2, exmseq, instp1, custcd);
    q << "   AND P.DOCTOR   = :DOCTOR"
      << "   AND A.INSAMT   > 0"
      << "   AND EXISTS " + claims::oralItems("1", kOralKinds, true);
    q.bind("DOCTOR", doctor);
    q << claims::kGeneralKinds;  // with a kind given too
    claims::packageRule(q, exmknd, claims::kGeneralPackages);
    q.opt(exmtyp, "   AND A.EXMTYP   = :EXMTYP");
    claims::claimedFilter(q, "A.TRQNUM", claimed);
    q.opt(reqnum, "   AND A.TRQNUM   = :REQNUM");
    q.orderBy(kCandidateOrder);
    return readList(q);
}

int RIMREQUMT::ListCancerClaimCandidates(const QString& orddat, const QString& orddt2, const QString& exmknd,
                                         const QString& exmseq, const QString& custcd, const QString& reqnum,
                                         const QString& claimed, const QString& instp1, const QString& instp2,
                                         const QString& jugdot, const QString& healcd, const QString& healtp)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.STATUS, A.PKGCOD,"
      << "       A.PKGNME, A.INSUNO, A.INSTP1, " + d.nvl("A.INSAMT", "0") + " + " + d.nvl("A.IADAMT", "0") +
             " AS INSAMT,"
      << "       A.URQNUM AS REQNUM, A.URQAMT, A.CUSTCD, A.EXAMYY, A.JUGDAT, A.PRNDAT, B.RESNO, B.PATNME,"
      << "       C.CUSTNM"
      << "  FROM IMRESVMT A";
    candidateJoins(q, false);
    candidateVisits(q, orddat, orddt2, exmseq, instp1, custcd);
    // Here the kind is required, unlike in the cancer summary: it is compared even when empty, and
    // a kind outside the two listed gives no rows.
    q << "   AND A.INSTP2   = :INSTP2"
      << "   AND A.EXMKND   IN ('04', '14')"
      << "   AND A.EXMKND   = :EXMKND"
      << "   AND (A.INSAMT > 0 OR A.IADAMT > 0)";
    q.bind("INSTP2", instp2).bind("EXMKND", exmknd);
    q.opt(jugdot, "   AND A.JUGDOT   = :JUGDOT");
    claims::claimedFilter(q, "A.URQNUM", claimed);
    q.opt(reqnum, "   AND A.URQNUM   = :REQNUM");
    // An empty HEALCD asks for the visits without one, not for all of them, and healtp is then
    // ignored. HEALCD and HEALTP are bound only in the other branch, where their placeholders
    // exist.
    if (healcd.isEmpty()) {
        q << "   AND " + d.isEmpty("A.HEALCD");
    } else {
        // The flag is read as the summary groups it: empty is "N".
        q << "   AND A.HEALCD   = :HEALCD"
          << "   AND " + d.nvl("A.HEALTP", "'N'") + " = :HEALTP";
        q.bind("HEALCD", healcd).bind("HEALTP", healtp);
    }
    q.orderBy(kCandidateOrder);
    return readList(q);
}

// Totals one claim with the same deductions as SumGeneralClaimByDoctor, but takes every visit
// stamped with the number, whatever its status or remaining amount. With no GROUP BY there is
// always one row: an unknown number gives null sums and a count of 0.
int RIMREQUMT::SumGeneralClaimAmounts(const QString& reqnum)
{
    Query q(Handling::None);
    q << "SELECT SUM(Z.INSAMT) AS INSAMT, SUM(Z.URQAMT) AS URQAMT, COUNT(*) AS PATNUM"
      << "  FROM (SELECT A.URQAMT,"
      << "               A.INSAMT - " + q.d().nvl(claims::oralPrices(kGeneralOralKinds, false), "0") + " - " +
             q.d().nvl(claims::cancerPackagePrices(), "0") + " AS INSAMT"
      << "          FROM IMRESVMT A"
      << "         WHERE A.URQNUM   = :REQNUM) Z";
    q.bind("REQNUM", reqnum);
    return readList(q);
}

// reqknd plays no part in choosing the examinees; it only picks the claim lines that supply
// TAXNUM. The kind acts through packageRule.
int RIMREQUMT::ListGeneralClaimExaminees(const QString& reqknd, const QString& reqnum, const QString& exmknd)
{
    Query q(Handling::None);
    examineeList(q, "URQNUM", "URQAMT", reqknd, reqnum, "");
    claims::packageRule(q, exmknd, claims::kGeneralPackages);
    q.orderBy("A.EXMSEQ, B.RESNO, B.PATNME, A.PATNUM");
    return readList(q);
}

int RIMREQUMT::ListOralClaimExaminees(const QString& reqknd, const QString& reqnum, const QString&)
{
    Query q(Handling::None);
    examineeList(q, "TRQNUM", "TRQAMT", reqknd, reqnum, "");
    // The unnamed last parameter is ignored; the fixed package rule takes its place. EXISTS
    // instead of a join keeps a visit with several items starting with OY007 to a single row.
    q << claims::kOralPackages
      << "   AND EXISTS (SELECT 1 FROM IMEXAMMT E WHERE " + visitJoin("E", "A", VisitJoin::Day) +
             " AND E.EXMCOD LIKE 'OY007%')";
    q.orderBy("A.EXMSEQ, B.RESNO, B.PATNME, A.PATNUM");
    return readList(q);
}

int RIMREQUMT::ListCancerClaimExaminees(const QString& reqknd, const QString& reqnum, const QString&)
{
    Query q(Handling::None);
    // The extra text starts with a comma because examineeList appends it directly to its last A
    // column.
    examineeList(q, "URQNUM", "URQAMT", reqknd, reqnum,
                 ", A.CANTP1, A.CANTP2, A.CANTP3, A.CANTP4, A.CANTP5, A.PRNDAT");
    q << claims::kCancerPackages;
    q.orderBy("A.EXMSEQ, B.RESNO, B.PATNME, A.PATNUM");
    return readList(q);
}
