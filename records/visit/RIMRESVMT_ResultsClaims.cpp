// The visits of the claim conversions and of the insurer-claim transmission.
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVMT_ResultsShared.h"

using db::Handling;
using db::Query;
using namespace resultlists;

namespace {

// The parts the conversion lists differ in: the columns after CUSTCD, the FROM list
// and the status line.
struct Conversion {
    // Stands between A.CUSTCD and B.RESNO, whose text brings the commas, so the list neither
    // starts nor ends with one.
    const char* columns;
    // Must name IMRESVMT as A and IMPATBAT as B, since the shared head reads columns of both. More
    // tables may follow, as C does in ListWithCompanionPackages.
    const char* from;
    // A whole condition with its leading AND, as it is appended to an open WHERE.
    const char* status;
};

// Writes the statement as far as the CUSTCD filter and leaves its WHERE open. The callers add
// their own conditions, each starting with AND, and put the order last, so nothing here may close
// the statement.
void conversionHead(Query& q, const Conversion& c, const QString& patnum, const QString& exmsbk, const QString& exmtyp,
                    const QString& exmknd, const QString& exmseq, const QString& orddat, const QString& orddt2,
                    const QString& custcd)
{
    // The test of PATNUM against a blank gives the WHERE a first condition in every case, so that
    // each later one can start with AND even when the optional filters are all left out.
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.STATUS, A.PKGCOD,"
      << QStringLiteral("       A.CUSTCD, %1, B.RESNO, B.PATNME, B.SEXTYP").arg(QLatin1String(c.columns))
      << QStringLiteral("  FROM %1").arg(QLatin1String(c.from)) << " WHERE A.PATNUM   > ' '";
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
    keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    period(q, orddat, orddt2);
    q << c.status;
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
}

// Needs both A and B in the FROM list. Behind date and name, PATNUM keeps the visits of two
// examinees of the same name on one day from being mixed.
const char* const kConversionOrder = "A.ORDDAT, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ";

}  // namespace

// Hands a method's parameters on by name in the order conversionHead takes them, so it works only
// where they are called exactly so. All of them are QStrings: the compiler would not notice two of
// them swapped.
#define QVS_CONVERSION_ARGS patnum, exmsbk, exmtyp, exmknd, exmseq, orddat, orddt2, custcd

int RIMRESVMT::ListForClaimConversion(const QString& patnum, const QString& exmsbk, const QString& exmtyp,
                                      const QString& exmknd, const QString& exmseq, const QString& orddat,
                                      const QString& orddt2, const QString& custcd, const QString& custyp,
                                      const QString& reqnum, const QString&)
{
    Query q(Handling::None);
    conversionHead(q,
                   {"A.CUSTYP, A.RCPTYP, A.PKAGRP, A.CANTP1, A.CANTP2, A.CANTP3, A.CANTP4, A.CANTP5, A.EXAMYY",
                    "IMRESVMT A, IMPATBAT B", "   AND A.STATUS  <> 'C'"},
                   QVS_CONVERSION_ARGS);
    q.opt(custyp, "   AND A.CUSTYP   = :CUSTYP");
    // Without a request number the list holds the visits that carry neither claim number. With
    // one, say '0012', it holds those whose URQNUM is '0012', and CRQNUM is not looked at.
    if (reqnum.isEmpty())
        q << "   AND " + q.d().isEmpty("A.CRQNUM") << "   AND " + q.d().isEmpty("A.URQNUM");
    else
        q.opt(reqnum, "   AND A.URQNUM   = :REQNUM");
    examinee(q, Resident::Required);
    q.orderBy(kConversionOrder);
    return readList(q);
}

int RIMRESVMT::ListCompletedWithoutInsurerClaim(const QString& patnum, const QString& exmsbk, const QString& exmtyp,
                                                const QString& exmknd, const QString& exmseq, const QString& orddat,
                                                const QString& orddt2, const QString& custcd, const QString& custyp,
                                                const QString&)
{
    Query q(Handling::None);
    conversionHead(
        q, {"A.CSTAMT, A.CUSTYP, A.RCPTYP, A.PKAGRP, A.EXAMYY", "IMRESVMT A, IMPATBAT B", "   AND A.STATUS   = 'D'"},
        QVS_CONVERSION_ARGS);
    q.opt(custyp, "   AND A.CUSTYP   = :CUSTYP");
    // Only URQNUM has to be empty: a visit that already carries a CRQNUM stays in this list,
    // unlike in ListForClaimConversion without a request number.
    q << "   AND " + q.d().isEmpty("A.URQNUM");
    examinee(q, Resident::Required);
    q.orderBy(kConversionOrder);
    return readList(q);
}

int RIMRESVMT::ListByInsurerClaim(const QString& patnum, const QString& exmsbk, const QString& exmtyp,
                                  const QString& exmknd, const QString& exmseq, const QString& orddat,
                                  const QString& orddt2, const QString& custcd, const QString& reqnum, const QString&)
{
    Query q(Handling::None);
    conversionHead(q, {"A.CUSTYP", "IMRESVMT A, IMPATBAT B", "   AND A.STATUS   IN ('B', 'D')"}, QVS_CONVERSION_ARGS);
    // Without a request number this filter falls away, and visits are listed whether or not they
    // carry a URQNUM.
    q.opt(reqnum, "   AND A.URQNUM   = :REQNUM");
    examinee(q, Resident::Required);
    q.orderBy(kConversionOrder);
    return readList(q);
}

int RIMRESVMT::ListJudgeableNotRequested(const QString& patnum, const QString& exmsbk, const QString& exmtyp,
                                         const QString& exmknd, const QString& exmseq, const QString& orddat,
                                         const QString& orddt2, const QString& custcd, const QString&)
{
    Query q(Handling::None);
    conversionHead(q, {"A.CUSTYP, A.PKAGRP", "IMRESVMT A, IMPATBAT B", "   AND A.STATUS   IN ('B', 'D')"},
                   QVS_CONVERSION_ARGS);
    // All three must hold: a visit leaves the list as soon as either REQDAT or JUGDAT is filled.
    q << "   AND A.JUGTYP   = 'Y'"
      << "   AND " + q.d().isEmpty("A.REQDAT") << "   AND " + q.d().isEmpty("A.JUGDAT");
    examinee(q, Resident::Required);
    q.orderBy(kConversionOrder);
    return readList(q);
}

int RIMRESVMT::ListWithCompanionPackages(const QString& patnum, const QString& exmsbk, const QString& exmtyp,
                                         const QString& exmknd, const QString& exmseq, const QString& orddat,
                                         const QString& orddt2, const QString& custcd, const QString&)
{
    Query q(Handling::None);
    conversionHead(q, {"A.CUSTYP, A.PKAGRP", "IMRESVMT A, IMPATBAT B, IMRESVPT C", "   AND A.STATUS  <> 'C'"},
                   QVS_CONVERSION_ARGS);
    examinee(q, Resident::Required);
    // Ties the C of the FROM list above to the visit. It is a plain join, not an EXISTS, so a
    // visit with a row of each code comes back as two rows.
    q << andVisitJoin("C", "A") << "   AND C.PKGCOD   IN ('P0055', 'P0056')";
    q.orderBy(kConversionOrder);
    return readList(q);
}

// Takes no round: the parameter after exmknd is unnamed, and the round is fixed at '1' below. The
// date of the second round comes along as ORDDT2.
int RIMRESVMT::ListForInsurerClaim(const QString& orddat, const QString& orddt2, const QString& patnum,
                                   const QString& exmsbk, const QString& exmtyp, const QString& exmknd, const QString&,
                                   const QString& custcd, const QString& examyy, const QString& natitp, const QString&)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    // Sorted outside the DISTINCT, so that every engine's sort items may stand there.
    q << "SELECT L.PATNUM, L.EXMDAT, L.EXMSBK, L.EXMTYP, L.EXMKND, L.EXMSEQ, L.ORDDAT, L.RESNUM, L.PATNME,"
      << "       L.ORDDT2, L.SIZTYP"
      << "  FROM (SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT,"
      << "               B.RESNO RESNUM, B.PATNME,"
      << "               (SELECT MAX(Z.ORDDAT)"
      << "                  FROM IMRESVMT Z";
    // Ties Z to the visit A of the surrounding row and opens the WHERE that the next line goes on
    // with.
    secondRoundOf(q, "Z");
    // The second visit counts only in the same status as the first: for a first visit in 'D', a
    // second one in 'B' is passed over. MAX over no rows is NULL, so a first visit without a match
    // stays in the list with no ORDDT2.
    q << "                   AND Z.STATUS = A.STATUS) ORDDT2,"
      // A size class that is no number is no class below 2.
      << "               (CASE WHEN " + d.safeNumber("C.SIZTYP") + " < 2 THEN '1' ELSE '' END) SIZTYP"
      << "          FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C"
      << "         WHERE A.PATNUM   > ' '";
    q.opt(patnum, "           AND A.PATNUM   = :PATNUM");
    q.opt(exmsbk, "           AND A.EXMSBK   = :EXMSBK");
    q.opt(exmtyp, "           AND A.EXMTYP   = :EXMTYP");
    if (exmknd.isEmpty())
        q << "           AND A.EXMKND   IN ('01', '11')";
    else
        q.opt(exmknd, "           AND A.EXMKND   = :EXMKND");
    q << "           AND A.EXMSEQ   = '1'";
    period(q, orddat, orddt2);
    q << "           AND A.STATUS   IN ('B', 'D')";
    q.opt(custcd, "           AND A.CUSTCD   = :CUSTCD");
    // Not optional, unlike the filters around it: an empty year is compared as it is and does not
    // open the list to every year.
    q << "           AND A.EXAMYY   = :EXAMYY";
    q.bind("EXAMYY", examyy);
    examineeAndWorkplace(q, Resident::Any);
    q.opt(natitp, "           AND C.NATITP   = :NATITP");
    // Conditions on A, B or C have to be written before this bracket. Outside it only L's columns
    // can be named, so the order below uses L.
    q << "       ) L";
    q.orderBy("L.PATNUM, L.ORDDAT");
    return readList(q);
}
