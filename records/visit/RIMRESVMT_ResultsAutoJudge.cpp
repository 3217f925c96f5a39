// The lists of the automatic judgement, the life-transition screens and the
// outpatient care screen, and the received visit of a key.
#include "records/visit/RIMRESVMT.h"
#include "platform/db/PeriodParts.h"
#include "platform/db/Transaction.h"
#include "records/visit/RIMRESVMT_ResultsShared.h"

using db::Handling;
using db::Query;
using namespace resultlists;

namespace {

const char* const kAutoJudgeColumns =
    "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD, A.CUSTCD, A.EXAMYY,"
    "       B.RESNO, B.PATNME, B.SEXTYP"
    "  FROM IMRESVMT A, IMPATBAT B";

// The automatic judgement's filters on A, of the visits in one status sent to judgement.
void autoJudgeFilters(Query& q, const QString& patnum, const QString& exmsbk, const QString& exmtyp,
                      const QString& exmknd, const QString& exmseq, const QString& orddat, const QString& orddt2,
                      const QString& custcd, const char* statusLine)
{
    q << " WHERE A.PATNUM   > ' '";
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
    keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    period(q, orddat, orddt2);
    q << statusLine << "   AND A.JUGTYP   = 'Y'";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
}

}  // namespace

int RIMRESVMT::ListAutoJudgeCandidates(const QString& patnum, const QString& exmsbk, const QString& exmtyp,
                                       const QString& exmknd, const QString& exmseq, const QString& orddat,
                                       const QString& orddt2, const QString& custcd, const QString&)
{
    Query q(Handling::None);
    q << kAutoJudgeColumns;
    autoJudgeFilters(q, patnum, exmsbk, exmtyp, exmknd, exmseq, orddat, orddt2, custcd, "   AND A.STATUS   = 'B'");
    examinee(q, Resident::Required);
    q.orderBy("A.ORDDAT, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

int RIMRESVMT::ListAutoJudgeOpen(const QString& patnum, const QString& exmsbk, const QString& exmtyp,
                                 const QString& exmknd, const QString& exmseq, const QString& orddat,
                                 const QString& orddt2, const QString& custcd, const QString& jugtyp, const QString&)
{
    Query q(Handling::None);
    q << kAutoJudgeColumns;
    autoJudgeFilters(q, patnum, exmsbk, exmtyp, exmknd, exmseq, orddat, orddt2, custcd, "   AND A.STATUS   = 'D'");
    examinee(q, Resident::Any);
    existsBegin(q, "IMJUDGMT Z, IMJUDGNT Y", true);
    q << "     WHERE " + visitJoin("Z", "A", VisitJoin::Day);
    q.opt(jugtyp, "          AND Z.JUGTYP = :JUGTYP");
    q << "          AND " + visitJoin("Y", "Z", VisitJoin::Day) << "          AND Y.JUGCOD = Z.JUGCOD"
      << "          AND Y.NOXTYP = '2'";
    existsEnd(q);
    q.orderBy("A.ORDDAT, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

namespace {

// The life-transition list: the columns its screens show and keep. With
// `judgementDates` JUGDAT is the date of the visit's life-transition judgement
// row (empty without one), read in the same statement.
void lifeTransition(Query& q, const QString& orddat, const QString& orddt2, const QString& exmsbk,
                    const QString& exmtyp, const QString& exmknd, const QString& exmseq, const QString& status,
                    const QString& custcd, const QString& jugtyp, const QString& contyp, const QString& sort,
                    const QString& direction, bool judgementDates)
{
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.STATUS, A.PKGNME,"
      << (judgementDates ? "       A.JUGTYP, J.JUGDAT," : "       A.JUGTYP, A.JUGDAT,")
      << "       A.CONTYP, A.EXAMYY, B.RESNO, B.PATNME, C.CUSTNM";
    q << fromVisitsOfPeriod(
        q.d(), custcd, {},
        judgementDates ? "  LEFT JOIN IMJUDG7T J ON " + visitJoin("J", "A", VisitJoin::Day) : QString());
    q << " WHERE A.PATNUM   > ' '";
    keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    if (exmknd.isEmpty())
        q << "   AND A.EXMKND   IN ('01', '07', '09', '10')";
    period(q, orddat, orddt2);
    statusOrWorking(q, status);
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q.opt(jugtyp, "   AND A.JUGTYP   = :JUGTYP");
    q.opt(contyp, "   AND A.CONTYP   = :CONTYP");
    examineeAndWorkplace(q);
    existsBegin(q, "IMRESVPT Z");
    q << "     WHERE " + visitJoin("Z", "A", VisitJoin::Day);
    q << "          AND Z.PKGTYP = '07'";
    existsEnd(q);
    sortBy(q, sort, direction, {kByDate, kByNumber, kByName});
}

// The order of a list by name as the engines give it: name (NULL last ascending,
// first descending), then examinee, date, kind and round ascending.
auto byName(bool descending)
{
    return [descending](const RIMRESVMT& a, int i, const RIMRESVMT& b, int j) {
        if (const int c = db::compareNullLast(a.PATNME.list()[i], b.PATNME.list()[j]))
            return descending ? c > 0 : c < 0;
        return db::compareRows(a, i, b, j,
                               {&RIMRESVMT::PATNUM, &RIMRESVMT::ORDDAT, &RIMRESVMT::EXMKND, &RIMRESVMT::EXMSEQ}) < 0;
    };
}

// A life-transition list of the period; a year's by date read in parts at once
// (the server's sort of each day's visits by name is most of the statement's time),
// by name in parts merged in the statement's order.
template <class Read>
int lifeTransitionList(RIMRESVMT& into, const QString& orddat, const QString& orddt2, const QString& sort,
                       const QString& direction, Read list)
{
    if (sort == QLatin1String(kByDate.key))
        return db::readPeriodInParts(into, orddat, orddt2, direction != QLatin1String("A"), list);
    if (sort == QLatin1String(kByName.key)) {
        return db::readPeriodInPartsMerged(into, orddat, orddt2, list, byName(direction != QLatin1String("A")));
    }
    return list(into, orddat, orddt2);
}

}  // namespace

int RIMRESVMT::ListLifeTransition(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                  const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                  const QString& status, const QString& custcd, const QString&, const QString& jugtyp,
                                  const QString& contyp, const QString&, const QString& sort, const QString& direction)
{
    return lifeTransitionList(*this, orddat, orddt2, sort, direction,
                              [&](RIMRESVMT& r, const QString& from, const QString& to) {
                                  Query q(Handling::None);
                                  lifeTransition(q, from, to, exmsbk, exmtyp, exmknd, exmseq, status, custcd, jugtyp,
                                                 contyp, sort, direction, false);
                                  return r.readList(q);
                              });
}

int RIMRESVMT::ListLifeTransitionJudged(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                        const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                        const QString& status, const QString& custcd, const QString& jugtyp,
                                        const QString& contyp, const QString& sort, const QString& direction)
{
    return lifeTransitionList(*this, orddat, orddt2, sort, direction,
                              [&](RIMRESVMT& r, const QString& from, const QString& to) {
                                  Query q(Handling::None);
                                  lifeTransition(q, from, to, exmsbk, exmtyp, exmknd, exmseq, status, custcd, jugtyp,
                                                 contyp, sort, direction, true);
                                  return r.readList(q);
                              });
}

int RIMRESVMT::SelectReceivedByKey(const VisitKey& key, const QString& status, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDTIM, ORDSEQ, STATUS, INSUNO, PKGCOD,"
      << "       PKGNME, PKGAMT, CSTAMT, INSAMT, CADAMT, PADAMT, HEPTYP, EKGTYP, PAPTYP, PAPTP2, INSTP1, INSTP2,"
      << "       CRQNUM, CRQDAT, CRQAMT, URQNUM, URQDAT, URQAMT, CUSTCD, INSCOD, JUGTYP, REQDAT, JUGDAT, JUGDOT,"
      << "       MAGDAT, MAGAID, CONTYP, CUSTYP, RSLTYP, RCPTYP, REXMCD, ENTDAT, ENTEID, EDTDAT, EDITID, EDITIP"
      << "  FROM IMRESVMT"
      << " WHERE PATNUM   = :PATNUM"
      << "   AND EXMDAT   = :EXMDAT"
      << "   AND EXMSBK   = :EXMSBK"
      << "   AND EXMTYP   = :EXMTYP"
      << "   AND EXMKND   = :EXMKND"
      << "   AND EXMSEQ   = :EXMSEQ";
    q.bind("PATNUM", key.PATNUM)
        .bind("EXMDAT", key.EXMDAT)
        .bind("EXMSBK", key.EXMSBK)
        .bind("EXMTYP", key.EXMTYP)
        .bind("EXMKND", key.EXMKND)
        .bind("EXMSEQ", key.EXMSEQ);
    if (status.isEmpty())
        q << "   AND STATUS   IN ('B', 'D')";
    else
        q.opt(status, "   AND STATUS   = :STATUS");
    return readOne(q);
}

int RIMRESVMT::ListWithHealthQuestionnaire(const QString& orddat, const QString& orddt2, const QString& patnum,
                                           const QString& exmsbk, const QString& exmtyp, const QString& exmknd,
                                           const QString& exmseq, const QString& custcd, const QString& group,
                                           const QString& sort, const QString& direction)
{
    // The columns the care screen's list shows and keeps: a year's list sorted on the
    // server carries them only (PostgreSQL sorts the rows with every column read).
    const auto list = [&](RIMRESVMT& r, const QString& from, const QString& to) {
        Query q(Handling::None);
        q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD, A.PKGNME, A.JUGDOT,"
          << "       A.RSLTYP, B.RESNO, B.PATNME, B.DEPTNM, C.CUSTNM"
          << fromVisitsOfPeriod(q.d(), custcd, patnum) << " WHERE A.PATNUM   > ' '";
        q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
        keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
        period(q, from, to);
        q << "   AND A.STATUS   IN ('B', 'D')";
        // With the group flag the code names a group of workplaces, kept on each of them.
        q.opt(custcd, group.isEmpty() ? "   AND A.CUSTCD   = :CUSTCD" : "   AND C.CSTCD3   = :CUSTCD");
        examineeAndWorkplace(q);
        existsBegin(q, "IMPOL00T Z");
        q << "     WHERE " + visitJoin("Z", "A", VisitJoin::Day);
        existsEnd(q);
        sortBy(q, sort, direction, {kByDate, kByTime, kByNumber, kByName});
        if (!custcd.isEmpty() || !patnum.isEmpty())
            return r.readList(q);
        // The period's whole list: planned by the estimate of the questionnaire's seven
        // key columns, one row, PostgreSQL looks up the examinee and the workplace of
        // each of a year's visits in turn.
        const db::HashJoinScope hash;
        return r.readList(q);
    };
    if (!patnum.isEmpty() || !custcd.isEmpty())
        return list(*this, orddat, orddt2);
    // A year's list by date: its period read in parts at once (the server's sort of
    // each day's visits by name is most of the statement's time).
    if (sort == QLatin1String(kByDate.key))
        return db::readPeriodInParts(*this, orddat, orddt2, direction != QLatin1String("A"), list);
    if (sort != QLatin1String(kByName.key))
        return list(*this, orddat, orddt2);
    // By name, the parts merged in the statement's order: name (NULL last
    // ascending, first descending), examinee, date, kind, round. The server's sort
    // of a year's rows spills to disk; a part's fits in memory.
    return db::readPeriodInPartsMerged(*this, orddat, orddt2, list, byName(direction != QLatin1String("A")));
}
