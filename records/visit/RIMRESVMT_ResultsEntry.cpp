// The work lists of result entry, consultation, result checks, questionnaire
// viewing, the OMR check and X-ray reading.
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVMT_ResultsShared.h"
#include "platform/db/PeriodParts.h"

using db::Handling;
using db::Query;
using namespace resultlists;

namespace {

// The visit columns of the abnormal-result list; the consultation list adds JUGDOT,
// EXAMYY, PRNDAT and CONTP2.
const char* const kEntryHead =
    "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.ORDTIM, A.ORDSEQ, A.STATUS,"
    "       A.INSUNO, A.PKGCOD, A.PKGNME, A.PKGAMT, A.CSTAMT, A.INSAMT, A.CADAMT, A.PADAMT, A.HEPTYP, A.EKGTYP,"
    "       A.PAPTYP, A.INSTP1, A.INSTP2, A.CRQDAT, A.CRQAMT, A.URQDAT, A.URQAMT, A.CUSTCD, A.INSCOD, A.JUGTYP,"
    "       A.REQDAT, A.JUGDAT,";
// Ends a column list, so it has no trailing comma and the text before it must end with one. Needs
// B and C in the FROM list.
const char* const kExamineeColumns = "       B.RESNO, B.PATNME, B.EMPNUM, B.DEPTNM, C.CUSTNM";
const char* const kFromVisitExamineeWorkplace = "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C";

}  // namespace

namespace {

// The consultation list's FROM, WHERE and ORDER BY, after its columns.
void consultationList(Query& q, const QString& orddat, const QString& orddt2, const QString& patnum,
                      const QString& exmsbk, const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                      const QString& status, const QString& custcd, const QString& jugtyp, const QString& contyp,
                      const QString& jugdot, const QString& judged, const QString& sort, const QString& direction)
{
    // Begins with the FROM, so the caller must already have written a complete SELECT list. The
    // columns may differ from caller to caller as long as they come from A, B and C.
    q << fromVisitsOfPeriod(q.d(), custcd, patnum) << " WHERE A.PATNUM   > ' '";
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
    keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    // The two kinds are left out only by default: a caller that asks for '95' gets it.
    if (exmknd.isEmpty())
        q << "   AND A.EXMKND   NOT IN ('95', '96')";
    period(q, orddat, orddt2);
    statusOrWorking(q, status);
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q.opt(jugtyp, "   AND A.JUGTYP   = :JUGTYP");
    q.opt(jugdot, "   AND A.JUGDOT   = :JUGDOT");
    judgedOrNot(q, judged);
    q.opt(contyp, "   AND A.CONTYP   = :CONTYP");
    examineeAndWorkplace(q);
    sortBy(q, sort, direction, {kByDate, kByTime, kByNumber, kByName});
}

}  // namespace

int RIMRESVMT::ListForConsultation(const QString& orddat, const QString& orddt2, const QString& patnum,
                                   const QString& exmsbk, const QString& exmtyp, const QString& exmknd,
                                   const QString& exmseq, const QString& status, const QString& custcd,
                                   const QString& jugtyp, const QString& contyp, const QString& jugdot,
                                   const QString& judged, const QString& sort, const QString& direction)
{
    Query q(Handling::None);
    q << kEntryHead << "       A.JUGDOT, A.MAGDAT, A.CONTYP, A.RSLTYP, A.EXAMYY, A.PRNDAT, A.CONTP2,"
      << kExamineeColumns;
    consultationList(q, orddat, orddt2, patnum, exmsbk, exmtyp, exmknd, exmseq, status, custcd, jugtyp, contyp, jugdot,
                     judged, sort, direction);
    return readList(q);
}

int RIMRESVMT::ListForCancerEntry(const QString& orddat, const QString& orddt2, const QString& patnum,
                                  const QString& exmsbk, const QString& exmtyp, const QString& exmknd,
                                  const QString& exmseq, const QString& status, const QString& custcd,
                                  const QString& jugtyp, const QString& contyp, const QString& jugdot,
                                  const QString& judged, const QString& sort, const QString& direction)
{
    // Reads one stretch of days into the object it is given, with a Query of its own, so that
    // readPeriodInParts can run it for several stretches at once. The filters are captured by
    // reference and only read, so the calls do not disturb one another.
    const auto list = [&](RIMRESVMT& r, const QString& from, const QString& to) {
        Query q(Handling::None);
        q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.STATUS, A.PKGCOD, A.PKGNME,"
          << "       A.JUGTYP, A.JUGDAT, A.JUGDOT, A.CONTYP, A.RSLTYP, A.EXAMYY, A.PRNDAT, B.RESNO, B.PATNME, C.CUSTNM";
        consultationList(q, from, to, patnum, exmsbk, exmtyp, exmknd, exmseq, status, custcd, jugtyp, contyp, jugdot,
                         judged, sort, direction);
        return r.readList(q);
    };
    // A year's list by date: its period read in parts at once.
    if (patnum.isEmpty() && sort == QLatin1String(kByDate.key))
        return db::readPeriodInParts(*this, orddat, orddt2, direction != QLatin1String("A"), list);
    // Taken when an examinee is given or the sort is not by date. Parts of days can be laid end to
    // end only if the date leads the order, so a sort by number or name has to stay one statement
    // here. In the branch above, any direction but "A", an empty one too, counts as descending;
    // this must agree with the order sortBy writes, or the parts would be joined the wrong way
    // round.
    return list(*this, orddat, orddt2);
}

int RIMRESVMT::ListAbnormalResults(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                   const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                   const QString& custcd, const QString&)
{
    // The visits come from their abnormal item rows of the period, read from the
    // items' result index alone in order of date and visit (each visit once without
    // a sort), instead of a look at every visit's items: a year holds some thousand
    // such rows among half a million.
    Query q(Handling::None);
    // K holds one row per visit however many abnormal items it has: a visit with three still gives
    // one. A result counts when it is exactly '-' or has a star in it, so '12*' is in, while '12'
    // and '-5' are out.
    q << kEntryHead << "       A.MAGDAT, A.CONTYP, A.RSLTYP," << kExamineeColumns
      << "  FROM (SELECT DISTINCT Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.EXMSEQ, Z.ORDDAT"
      << "          FROM " + q.d().indexedBy("IMEXAMMT Z", "IMEXAMMT_RES")
      << "         WHERE Z.ORDDAT  >= :ORDDAT"
      << "           AND Z.ORDDAT  <= :ORDDT2"
      << "           AND Z.RSLTYP = 'D'"
      << "           AND Z.RESLT1 > ' '"
      << "           AND (Z.RESLT1 = '-' OR Z.RESLT1 LIKE '%*%')) K"
      << " CROSS JOIN IMRESVMT A CROSS JOIN IMPATBAT B CROSS JOIN IMCUSTMT C";
    // Opens the WHERE, so it has to stay ahead of the conditions below, which start with AND. It
    // is also what ties A to K, as the CROSS JOINs carry no condition of their own.
    q << "     WHERE " + visitJoin("A", "K", VisitJoin::Day);
    q << "   AND A.PATNUM   > ' '";
    keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    // Does two jobs: besides limiting A, it supplies the values of :ORDDAT and :ORDDT2, which the
    // subselect uses too and no other call here binds.
    period(q, orddat, orddt2);
    q << "   AND A.STATUS   IN ('B', 'D')";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    examineeAndWorkplace(q);
    q.orderBy("A.ORDDAT DESC, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

int RIMRESVMT::ListPatientRounds(const QString& patnum, const QString& orddat, const QString& orddt2, const QString&)
{
    Query q(Handling::None);
    // PATNUM is not among the columns, as it is the same in every row; a caller takes it from its
    // own argument.
    q << "SELECT A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.STATUS"
      << "  FROM IMRESVMT A"
      << " WHERE A.PATNUM   = :PATNUM"
      << "   AND A.EXMKND   > ' '"
      << "   AND A.EXMSEQ   > ' '";
    // Bound without a test, so an empty number is compared as it is and does not open the list to
    // every examinee.
    q.bind("PATNUM", patnum);
    period(q, orddat, orddt2);
    q << "   AND A.STATUS   IN ('B', 'D')";
    q.orderBy("A.ORDDAT DESC, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

int RIMRESVMT::ListByExamYear(const QString& patnum, const QString& exmknd, const QString& exmseq,
                              const QString& examyy, const QString&)
{
    Query q(Handling::None);
    // STATUS is neither read nor tested: a visit counts for its year in whatever status it is,
    // unlike in ListPatientRounds.
    q << "SELECT A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.ORDDAT, A.EXAMYY, B.RESNO, B.PATNME"
      << "  FROM IMRESVMT A, IMPATBAT B"
      << " WHERE A.PATNUM   = :PATNUM";
    q.bind("PATNUM", patnum);
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    q << "   AND A.EXAMYY   = :EXAMYY";
    q.bind("EXAMYY", examyy);
    examinee(q, Resident::Any);
    // The caller takes the first row: the latest examination, so that the choice
    // between two visits of the year does not depend on the engine.
    q.orderBy("A.ORDDAT DESC, A.EXMKND, A.EXMDAT DESC");
    return readList(q);
}

int RIMRESVMT::ListRoundOneByExamYear(const QStringList& patnums, const QString& examyy)
{
    // An IN with nothing between its brackets is not valid in PostgreSQL, so no statement is built
    // and the object keeps the rows it held. Callers have to expect the -1.
    if (patnums.isEmpty())
        return -1;
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.EXAMYY, B.RESNO, B.PATNME"
      << "  FROM IMRESVMT A, IMPATBAT B";
    // bindList binds the numbers and gives back the text that stands between the brackets, so the
    // numbers themselves are not pasted into the statement here.
    q << " WHERE A.PATNUM   IN (" + q.bindList("PATNUM", patnums) + QLatin1Char(')')
      << "   AND A.EXMSEQ   = '1'"
      << "   AND A.EXAMYY   = :EXAMYY";
    q.bind("EXAMYY", examyy);
    examinee(q, Resident::Any);
    // Keeps each examinee's visits together, latest first, so that the first row of a PATNUM is
    // its latest round-one visit of the year.
    q.orderBy("A.PATNUM, A.ORDDAT DESC, A.EXMKND, A.EXMDAT DESC");
    return readList(q);
}

namespace {

// The received or judged visits of the X-ray lists, up to their item tests.
void xrayVisits(Query& q, const QString& orddat, const QString& orddt2, const QString& exmsbk, const QString& exmtyp,
                const QString& exmknd, const QString& exmseq, const QString& custcd, const QString& patnum)
{
    // Leaves the WHERE open, so that ListWithXrayItem can add its item tests before the order.
    // periodSource is told whether a workplace or an examinee narrows the list besides the period.
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.ORDSEQ, A.JUGDOT,"
      << "       A.JUGDAT, B.RESNO, B.PATNME, C.CUSTNM"
      << "  FROM " + reception::periodSource(q.d(), !custcd.isEmpty() || !patnum.isEmpty()) +
             ", IMPATBAT B, IMCUSTMT C"
      << " WHERE A.PATNUM   > ' '";
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
    keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    period(q, orddat, orddt2);
    q << "   AND A.STATUS   IN ('B', 'D')";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    examineeAndWorkplace(q);
}

// Latest first, then by name; the rest of the key keeps two visits of one day apart.
constexpr const char* kXrayOrder = "A.ORDDAT DESC, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ, A.EXMSBK, A.EXMTYP, A.EXMDAT";

}  // namespace

int RIMRESVMT::ListWithXrayItem(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                const QString& custcd, const QString& patnum, const QString& exmcod,
                                const QString& finding, const QString&)
{
    Query q(Handling::None);
    xrayVisits(q, orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq, custcd, patnum);
    // An EXISTS and not a join: several matching item rows still give the visit once.
    existsBegin(q, "IMEXAMMT Z");
    q << "     WHERE " + visitJoin("Z", "A", VisitJoin::Day);
    q << "          AND Z.EXMCOD = :EXMCOD";
    existsEnd(q);
    // One bind serves both subselects, as they share the name :EXMCOD. It stands outside the if
    // because the first subselect is there in every case.
    q.bind("EXMCOD", exmcod);
    // The finding works as a switch: any text turns the test on, and the text itself is not
    // compared. The IMEXRAYT row must be of the same visit and item, with a JUGCOD other than
    // 'X01'; a NULL JUGCOD does not pass either. A visit whose item has no such row is therefore
    // listed without a finding and left out with one.
    if (!finding.isEmpty()) {
        existsBegin(q, "IMEXRAYT Z");
        q << "     WHERE " + visitJoin("Z", "A", VisitJoin::Day);
        q << "          AND Z.EXMCOD = :EXMCOD"
          << "          AND Z.JUGCOD <> 'X01'";
        existsEnd(q);
    }
    q.orderBy(kXrayOrder);
    return readList(q);
}

int RIMRESVMT::ListForXrayReading(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                  const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                  const QString& custcd, const QString& patnum)
{
    const auto list = [&](RIMRESVMT& r, const QString& from, const QString& to) {
        Query q(Handling::None);
        xrayVisits(q, from, to, exmsbk, exmtyp, exmknd, exmseq, custcd, patnum);
        // Each part carries the full order, so that parts laid end to end from the latest days to
        // the earliest read like one statement. The fixed true passed to readPeriodInParts below
        // stands for this descending date; if kXrayOrder began otherwise, it would have to change
        // too.
        q.orderBy(kXrayOrder);
        return r.readList(q);
    };
    // The order begins with the date, latest first: a year's list reads its period in parts at once.
    if (patnum.isEmpty())
        return db::readPeriodInParts(*this, orddat, orddt2, true, list);
    // Reached only with an examinee given; a list narrowed by workplace alone still goes through
    // the parts.
    return list(*this, orddat, orddt2);
}
