// The judgement work lists: the doctor's list, the judgement status, the second
// remarks and the test for an earlier visit.
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVMT_ResultsShared.h"
#include "platform/db/PeriodParts.h"

using db::Handling;
using db::Query;
using namespace resultlists;

namespace {

// The first round's re-examination findings up to the visit's date: for a second
// round those of its first round.
void reexamFindings(Query& q)
{
    // Needs the visit under the alias A and a column list that ends with a comma. The round is the
    // constant '1', not A.EXMSEQ, so a visit of round 2 is matched with the findings of round 1.
    // The test on the first character counts both 'R' and 'R2'; COUNT skips a null JUGCOD.
    q << "       (SELECT COUNT(Z.JUGCOD)"
      << "          FROM IMJUDGMT Z"
      << "         WHERE Z.PATNUM = A.PATNUM"
      << "           AND Z.EXMDAT = A.EXMDAT"
      << "           AND Z.EXMSBK = A.EXMSBK"
      << "           AND Z.EXMTYP = A.EXMTYP"
      << "           AND Z.EXMKND = A.EXMKND"
      << "           AND Z.EXMSEQ = '1'"
      << "           AND Z.ORDDAT <= A.ORDDAT"
      << "           AND " + q.d().substr("Z.JUGTYP", "1", "1") + " = 'R') COUNT1";
}

// The judgement work list's FROM, WHERE and ORDER BY, after its columns.
void judgementList(Query& q, const QString& orddat, const QString& orddt2, const QString& patnum,
                   const QString& exmsbk, const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                   const QString& status, const QString& custcd, const QString& jugdot, const QString& jugtyp,
                   const QString& contyp, const QString& finding, const QString& cancer, const QString& judged,
                   const QString& sort, const QString& direction)
{
    // The constant condition on PATNUM gives the WHERE a first term, so the optional filters below
    // can start with AND. It also drops rows whose PATNUM is blank or null.
    q << fromVisitsOfPeriod(q.d(), custcd, patnum) << " WHERE A.PATNUM   > ' '";
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
    keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    // Kinds '95' and '96' appear only when asked for: with exmknd "95" this line is left out and
    // the key filter decides.
    if (exmknd.isEmpty())
        q << "   AND A.EXMKND   NOT IN ('95', '96')";
    if (cancer == QLatin1String("04"))
        q << "   AND A.EXMKND   = '04'";
    else if (cancer == QLatin1String("01"))
        q << "   AND A.EXMKND  <> '04'";
    period(q, orddat, orddt2);
    statusOrWorking(q, status);
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q.opt(jugdot, "   AND A.JUGDOT   = :JUGDOT");
    q.opt(jugtyp, "   AND A.JUGTYP   = :JUGTYP");
    judgedOrNot(q, judged);
    q.opt(contyp, "   AND A.CONTYP   = :CONTYP");
    examineeAndWorkplace(q);
    // "A" asks for visits without a findings row, whatever its class; another value asks for a row
    // of exactly that class. So "R" does not find a visit whose sole finding is 'R2', though
    // COUNT1 looks just at the first character.
    if (!finding.isEmpty()) {
        const bool none = finding == QLatin1String("A");
        existsBegin(q, "IMJUDGMT Z", none);
        sameVisit(q, "Z");
        if (!none)
            q << "          AND Z.JUGTYP = :JUGTP2";
        existsEnd(q);
        // The marker is JUGTP2 because JUGTYP already stands for the visit's own class in this
        // statement. It is bound under the same test that wrote it into the text.
        if (!none)
            q.bind("JUGTP2", finding);
    }
    sortBy(q, sort, direction, {kByDate, kByNumber, kByName});
}

}  // namespace

// Puts the statement together in three steps whose order matters: the columns, the count of
// findings that closes the select list, then everything from FROM to ORDER BY. One statement reads
// the whole period, where ListForCancerJudgement may split it.
int RIMRESVMT::ListForJudgement(const QString& orddat, const QString& orddt2, const QString& patnum,
                                const QString& exmsbk, const QString& exmtyp, const QString& exmknd,
                                const QString& exmseq, const QString& status, const QString& custcd,
                                const QString& jugdot, const QString& jugtyp, const QString& contyp,
                                const QString& finding, const QString& cancer, const QString& judged,
                                const QString& sort, const QString& direction)
{
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.ORDTIM, A.ORDSEQ, A.STATUS,"
      << "       A.INSUNO, A.PKGCOD, A.PKGNME, A.PKGAMT, A.CSTAMT, A.INSAMT, A.CADAMT, A.PADAMT, A.HEPTYP, A.EKGTYP,"
      << "       A.PAPTYP, A.INSTP1, A.INSTP2, A.CRQNUM, A.CRQDAT, A.CRQAMT, A.URQNUM, A.URQDAT, A.URQAMT,"
      << "       A.TRQNUM, A.CUSTCD, A.INSCOD, A.JUGTYP, A.REQDAT, A.JUGDAT, A.JUGDOT, A.MAGDAT, A.CONTYP, A.RSLTYP,"
      << "       A.EXAMYY, A.PRNDAT, A.CONTP2, A.CUSTP2, A.EXMTY2,"
      << "       B.RESNO, B.PATNME, B.EMPNUM, B.DEPTNM, B.PROGNM, C.CUSTNM,";
    reexamFindings(q);
    judgementList(q, orddat, orddt2, patnum, exmsbk, exmtyp, exmknd, exmseq, status, custcd, jugdot, jugtyp, contyp,
                  finding, cancer, judged, sort, direction);
    return readList(q);
}

// Uses the same conditions and orders as ListForJudgement, with fewer columns. The method itself
// sets no kind: the list is limited to kind '04' when cancer or exmknd says so.
int RIMRESVMT::ListForCancerJudgement(const QString& orddat, const QString& orddt2, const QString& patnum,
                                      const QString& exmsbk, const QString& exmtyp, const QString& exmknd,
                                      const QString& exmseq, const QString& status, const QString& custcd,
                                      const QString& jugdot, const QString& jugtyp, const QString& contyp,
                                      const QString& finding, const QString& cancer, const QString& judged,
                                      const QString& sort, const QString& direction)
{
    // The object and the two dates are parameters so that one part of the period can be read on
    // its own. Inside, use r, from and to: with orddat and orddt2 each part would read the full
    // period. The filters are captured by reference, so the lambda must not outlive this call.
    const auto list = [&](RIMRESVMT& r, const QString& from, const QString& to) {
        Query q(Handling::None);
        q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.STATUS, A.PKGCOD, A.PKGNME,"
          << "       A.CRQNUM, A.URQNUM, A.CUSTCD, A.JUGTYP, A.JUGDAT, A.JUGDOT, A.CONTYP, A.EXAMYY, A.PRNDAT,"
          << "       B.RESNO, B.PATNME, C.CUSTNM,";
        reexamFindings(q);
        judgementList(q, from, to, patnum, exmsbk, exmtyp, exmknd, exmseq, status, custcd, jugdot, jugtyp, contyp,
                      finding, cancer, judged, sort, direction);
        return r.readList(q);
    };
    // A year's list by date: its period read in parts at once (each visit's count
    // of findings is a probe of its own, most of the statement's time).
    if (patnum.isEmpty() && sort == QLatin1String(kByDate.key))
        return db::readPeriodInParts(*this, orddat, orddt2, direction != QLatin1String("A"), list);
    // One examinee's list, or one not sorted by date, takes a single statement: parts follow one
    // another by date, so names sorted within each part would not be sorted over the whole period.
    return list(*this, orddat, orddt2);
}

// jugtyp is compared with the class of the findings, not with A.JUGTYP, and it takes effect only
// when a kind other than '04' is asked for. With an empty kind or '04' the other filters alone
// decide.
int RIMRESVMT::ListWithJudgementClass(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                      const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                      const QString& custcd, const QString& patnum, const QString& jugtyp,
                                      const QString&)
{
    const auto list = [&](RIMRESVMT& r, const QString& from, const QString& to) {
        Query q(Handling::None);
        q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.ORDSEQ, A.STATUS,"
          << "       A.INSUNO, A.PKGCOD, A.PKGNME, A.PKGAMT, A.CSTAMT, A.INSAMT, A.CADAMT, A.PADAMT, A.CUSTCD,"
          << "       A.JUGDOT, A.JUGDAT, B.RESNO, B.PATNME, C.CUSTNM";
        visitsOfPeriod(q, patnum, exmsbk, exmtyp, exmknd, exmseq, from, to);
        q << "   AND A.STATUS   IN ('B', 'D')";
        q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
        examineeAndWorkplace(q);
        // Cancer screening (kind "04") has no finding classes of this kind.
        if (!exmknd.isEmpty() && exmknd != QLatin1String("04")) {
            existsBegin(q, "IMJUDGMT Z");
            sameVisit(q, "Z");
            // Without a class the first letter decides, so 'R2' passes as 'R' does; with one, the
            // match is exact.
            if (jugtyp.isEmpty())
                q << "          AND " + q.d().substr("Z.JUGTYP", "1", "1") + " IN ('C', 'D', 'R')";
            else
                q.opt(jugtyp, "          AND Z.JUGTYP = :JUGTYP");
            existsEnd(q);
        }
        // The date comes first and descending, in step with the true passed to readPeriodInParts
        // below. Change one and the other must follow, or the joined parts fall out of order.
        q.orderBy("A.ORDDAT DESC, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ");
        return r.readList(q);
    };
    // Latest first: a year's list reads its period in parts at once.
    if (patnum.isEmpty())
        return db::readPeriodInParts(*this, orddat, orddt2, true, list);
    return list(*this, orddat, orddt2);
}

int RIMRESVMT::ListWithRemark2(const QString& orddat, const QString& orddt2, const QString& patnum,
                               const QString& exmsbk, const QString& exmtyp, const QString& exmknd,
                               const QString& exmseq, const QString& custcd, const QString& jugdot, const QString& sort,
                               const QString& direction)
{
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.STATUS, A.PKGNME,"
      << "       A.CUSTCD, A.JUGDOT, A.EXAMYY, A.REMAK2, B.RESNO RESNUM, B.PATNME, B.EMPNUM, B.DEPTNM, C.CUSTNM";
    visitsOfPeriod(q, patnum, exmsbk, exmtyp, exmknd, exmseq, orddat, orddt2);
    q << "   AND A.STATUS   IN ('B', 'D')";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q.opt(jugdot, "   AND A.JUGDOT   = :JUGDOT");
    q << "   AND A.REMAK2   > ' '";
    examineeAndWorkplace(q, Resident::Any);
    // The "DPT" order carries two texts, one per direction. Only DEPTNM turns round between them:
    // workplaces and, within a department, names stay ascending.
    sortBy(q, sort, direction,
           {kByDate,
            kByNumber,
            kByName,
            {"DPT", "C.CUSTNM, B.DEPTNM, B.PATNME, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ",
             "C.CUSTNM, B.DEPTNM DESC, B.PATNME, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ"}});
    return readList(q);
}

// Both values are bound without a test, so an empty patnum does not widen the list to other
// examinees. A visit on orddat itself is included.
int RIMRESVMT::ListWithRemark2ByPatient(const QString& patnum, const QString& orddat)
{
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD, A.PKGNME"
      << "  FROM IMRESVMT A"
      << " WHERE A.PATNUM   = :PATNUM"
      << "   AND A.ORDDAT  <= :ORDDAT"
      << "   AND A.STATUS   IN ('B', 'D')"
      << "   AND " + q.d().notEmpty("A.REMAK2");
    q.bind("PATNUM", patnum).bind("ORDDAT", orddat);
    q.orderBy("A.ORDDAT DESC");
    return readList(q);
}

// The comparison is strict, so a visit on orddat itself does not count as earlier. The order makes
// the one row read the latest such visit; of two on that day, of kinds '01' and '02', it is that
// of '01'.
int RIMRESVMT::AnyVisitBefore(const QString& patnum, const QString& orddat)
{
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD"
      << "  FROM IMRESVMT A"
      << " WHERE A.PATNUM   = :PATNUM"
      << "   AND A.ORDDAT   < :ORDDAT"
      << "   AND A.STATUS   IN ('B', 'D')";
    q.bind("PATNUM", patnum).bind("ORDDAT", orddat);
    q.orderBy("A.ORDDAT DESC, A.EXMKND, A.EXMSEQ");
    q.limit(1);
    return readList(q);
}
