// The re-examination lists, the result-notice registers and the examination period
// of a report heading.
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVMT_ResultsShared.h"

using db::Handling;
using db::Query;
using namespace resultlists;

namespace {

// The second round of A's checkup: its key leaves at most one such visit; the
// maximum keeps the sub-select a single value whatever the table holds.
void secondRoundValue(Query& q, const char* value, const char* statusLine, const char* alias)
{
    // Starts with a comma, so the column list before it must end without one. value, statusLine
    // and alias go into the SQL as text and have to be literals from the code. With "ORDDAT" and
    // "ORDDT2" the column is MAX(D.ORDDAT) under the name ORDDT2, null when there is no such
    // round.
    q << QStringLiteral("       ,(SELECT MAX(D.%1)").arg(QLatin1String(value)) << "          FROM IMRESVMT D";
    secondRoundOf(q, "D");
    q << statusLine << QStringLiteral("        ) %1").arg(QLatin1String(alias));
}

// The FROM and WHERE of visits A (with examinee B and workplace C) that hold a
// finding of the class `finding` (a condition on Z.JUGTYP) on their date within
// the period; ofReexamVisit ends the condition. SQLite finds them from the
// period's findings (a distinct set of visit keys, far fewer than the period's
// visits, each of which its test per visit would read); PostgreSQL plans the
// test per visit as a hashed semi-join and stays with it.
void reexamVisits(Query& q, const QString& finding)
{
    if (q.engine() != db::Engine::SQLite) {
        q << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C"
          << " WHERE A.PATNUM   > ' '";
        return;
    }
    // The two date markers get no value here; the caller's later call of period supplies them, so
    // it must not be left out. DISTINCT makes one row of Y for a visit with both an 'R' and an
    // 'R2' finding; without it the visit would be listed twice.
    q << "  FROM (SELECT DISTINCT Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.EXMSEQ, Z.ORDDAT"
      << "          FROM IMJUDGMT Z"
      << "         WHERE Z.ORDDAT  >= :ORDDAT"
      << "           AND Z.ORDDAT  <= :ORDDT2"
      << "           AND " + finding + ") Y,"
      << "       IMRESVMT A, IMPATBAT B, IMCUSTMT C"
      << " WHERE A.PATNUM   > ' '";
}

// Belongs to reexamVisits and needs the same finding text. Without this call SQLite would pair
// each visit with all rows of Y, and the other engine would list visits that have no such finding.
void ofReexamVisit(Query& q, const QString& finding)
{
    if (q.engine() != db::Engine::SQLite) {
        existsBegin(q, "IMJUDGMT Z");
        q << "     WHERE " + visitJoin("Z", "A", VisitJoin::Day);
        q << "          AND " + finding;
        existsEnd(q);
        return;
    }
    // Y already holds just the visits with the finding, so joining by key and date is enough and
    // finding is not needed again.
    q << andVisitJoin("A", "Y", VisitJoin::Day);
}

}  // namespace

int RIMRESVMT::ListForReexamination(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                    const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                    const QString& status, const QString& custcd, const QString& pkgcod,
                                    const QString& jugtyp, const QString& secondRound, const QString& sort)
{
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.ORDTIM, A.ORDSEQ, A.STATUS,"
      << "       A.INSUNO, A.PKGCOD, A.PKGNME, A.PKGAMT, A.CSTAMT, A.INSAMT, A.CADAMT, A.PADAMT, A.HEPTYP, A.EKGTYP,"
      << "       A.PAPTYP, A.INSTP1, A.INSTP2, A.CRQDAT, A.CRQAMT, A.URQDAT, A.URQAMT, A.CUSTCD, A.INSCOD,"
      << "       A.JUGTYP, A.REQDAT, A.JUGDAT, A.MAGDAT, A.CONTYP, A.CUSTYP, A.EXAMYY,"
      << "       B.RESNO, B.PATNME, B.EMPNUM, B.DEPTNM, C.CUSTNM";
    // Two separate sub-selects, each with its own maximum. They describe the same visit because
    // the key leaves at most one second round; their status lines have to stay alike for that.
    secondRoundValue(q, "ORDDAT", "          AND D.STATUS <> 'C'", "ORDDT2");
    secondRoundValue(q, "STATUS", "          AND D.STATUS <> 'C'", "STATU2");
    // Just these two classes, where ListForReexamNotice takes whatever class starts with 'R'.
    const QString finding = QStringLiteral("Z.JUGTYP IN ('R', 'R2')");
    reexamVisits(q, finding);
    keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    period(q, orddat, orddt2);
    statusOrWorking(q, status);
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q.opt(pkgcod, "   AND A.PKGCOD   = :PKGCOD");
    q.opt(jugtyp, "   AND A.JUGTYP   = :JUGTYP");
    ofReexamVisit(q, finding);
    // "Y" and "N" test for a second round of status 'A', while ORDDT2 above shows one of any
    // status but 'C'. A visit whose second round has status 'B' therefore has a date in ORDDT2,
    // fails "Y" and passes "N". Any other value adds no condition.
    if (secondRound == QLatin1String("Y") || secondRound == QLatin1String("N")) {
        existsBegin(q, "IMRESVMT Z", secondRound == QLatin1String("N"));
        secondRoundOf(q, "Z");
        q << "          AND Z.STATUS = 'A'";
        existsEnd(q);
    }
    examineeAndWorkplace(q);
    if (sort == QLatin1String("ENM"))
        q.orderBy("B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ");
    else
        q.orderBy("A.ORDDAT DESC, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

int RIMRESVMT::ListForReexamNotice(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                   const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                   const QString& status, const QString& custcd, const QString& patnum,
                                   const QString& sort, const QString& direction)
{
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.ORDSEQ, A.STATUS,"
      << "       A.INSUNO, A.PKGCOD, A.PKGNME, A.PKGAMT, A.CSTAMT, A.INSAMT, A.CADAMT, A.PADAMT, A.INSTP1,"
      << "       A.CUSTCD, A.JUGDOT, A.JUGDAT, A.CUSTYP, A.PRNDAT,"
      // The screens read the resident number from RESNUM.
      << "       B.RESNO RESNUM, B.PATNME, B.EMPNUM, B.DEPTNM, B.ADDRS1, B.ADDRS2, B.TELNO1, B.TELNO2,"
      << "       C.CUSTNM, C.OPENNO, C.MANANO";
    // Here a second round counts once its status is 'B' or 'D': one of status 'A' leaves ORDDT2
    // null, although ListForReexamination would show its date.
    secondRoundValue(q, "ORDDAT", "          AND D.STATUS IN ('B', 'D')", "ORDDT2");
    const QString finding = q.d().substr("Z.JUGTYP", "1", "1") + " = 'R'";
    reexamVisits(q, finding);
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
    keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    period(q, orddat, orddt2);
    q << "   AND A.STATUS   IN ('B', 'D')";
    q.opt(status, "   AND A.STATUS   = :STATUS");
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    examineeAndWorkplace(q);
    ofReexamVisit(q, finding);
    sortFirstReversed(q, sort, direction, {kReportByDate, kReportByNumber, kReportByName, kReportByDepartment});
    return readList(q);
}

int RIMRESVMT::ListPrinted(const QString& orddat, const QString& orddt2, const QString& exmsbk, const QString& exmtyp,
                           const QString& exmknd, const QString& exmseq, const QString& custcd, const QString& patnum,
                           const QString& sort, const QString& direction)
{
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.INSTP1, A.PKGCOD,"
      << "       A.PKGNME, A.PRNDAT, B.RESNO RESNUM, B.PATNME, B.DEPTNM, B.ADDRS1, B.ADDRS2, C.CUSTNM";
    visitsOfPeriod(q, patnum, exmsbk, exmtyp, exmknd, exmseq, orddat, orddt2);
    q << "   AND A.STATUS   IN ('B', 'D')";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    // Null and blank print dates both fail this test. The print date is not compared with orddat
    // and orddt2, so the printing may lie outside the period.
    q << "   AND A.PRNDAT   > ' '";
    examineeAndWorkplace(q);
    sortFirstReversed(q, sort, direction,
                      {kReportByDate, kReportByNumber, kReportByName, kReportByWorkplace, kReportByDepartment});
    return readList(q);
}

// The answer is one row, also when no visit matches; both dates are then null. The dates are those
// of the visits found, so they can lie well inside the period asked for.
int RIMRESVMT::DateRangeByPackagePattern(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                         const QString& exmtyp, const QString& text, const QString& exmseq,
                                         const QString& custcd, const QString&)
{
    Query q(Handling::None);
    q << "SELECT MIN(A.ORDDAT) ORDDAT, MAX(A.ORDDAT) ORDDT2"
      << "  FROM IMRESVMT A"
      << " WHERE A.PATNUM   > ' '";
    keyParts(q, exmsbk, exmtyp, {}, exmseq);
    if (!text.isEmpty()) {
        q << "   AND A.PKGCOD   LIKE :EXMKND";
        q.bind("EXMKND", "%" + text + "%");
    }
    period(q, orddat, orddt2);
    q << "   AND A.STATUS   IN ('B', 'D')";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    return readList(q);
}
