// The finding lines of a visit or an examinee, for the judgement screens.
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGMT_Shared.h"
#include "platform/db/PeriodParts.h"

using db::Handling;
using db::Query;
using judgement::Columns;
using judgement::Parts;

// Reads the lines of a visit day with the widest column set, which ends in REMAK2. Both jugcod and
// pkgtyp narrow the list only when they are given.
int RIMJUDGMT::ListJudgements(const VisitDay& day, const QString& jugcod, const QString& pkgtyp, const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT " + judgement::columns(Columns::WithRemark2, "A.") << "  FROM IMJUDGMT A";
    // Parts::Optional drops each empty key part after PATNUM, so a partly filled day lists the
    // lines of several visits. With Parts::Fixed the same empty part would bind NULL and find
    // nothing.
    judgement::dayConditions(q, "A", day.cols(), Parts::Optional);
    q.opt(jugcod, "   AND A.JUGCOD   = :JUGCOD");
    q.opt(pkgtyp, "   AND A.PKGTYP   = :PKGTYP");
    q << q.d().orderBy(judgement::lineOrder("A"));
    return readList(q);
}

int RIMJUDGMT::ListByPackage(const VisitDay& day, const QString& pkgcod, const QString&)
{
    Query q(Handling::None);
    q << "SELECT " + judgement::columns(Columns::ToRemark, "A.") << "  FROM IMJUDGMT A";
    judgement::dayConditions(q, "A", day.cols(), Parts::Optional);
    // Stays in force without a pkgcod: a NULL or blank PKGCOD is not greater than ' ', so lines
    // that belong to no package never appear here.
    q << "   AND A.PKGCOD   > ' '";
    q.opt(pkgcod, "   AND A.PKGCOD   = :PKGCOD");
    q << q.d().orderBy(judgement::lineOrder("A"));
    return readList(q);
}

int RIMJUDGMT::ListByJudgeClass(const VisitDay& day, const QString& jugtyp, const QString&)
{
    Query q(Handling::None);
    q << "SELECT " + judgement::columns(Columns::ToRemark, "A.") << "  FROM IMJUDGMT A";
    judgement::dayConditions(q, "A", day.cols(), Parts::Optional);
    // Compares only the first character of the stored class. A jugtyp of "D" finds both D1 and D2
    // lines, while "D1" finds none, because one character is held against two; ListByJudgeType
    // takes the full class.
    q.opt(jugtyp, "   AND " + q.d().substr("A.JUGTYP", "1", "1") + " = :JUGTYP");
    q << q.d().orderBy(judgement::lineOrder("A"));
    return readList(q);
}

// Reads one examinee's period in a single statement, and a period over every examinee through
// readPeriodInParts, which gets the statement as a lambda. The sort order is chosen to suit the
// path taken.
int RIMJUDGMT::ListForPeriod(const QString& orddat, const QString& orddt2, const QString& patnum)
{
    // Every examinee's lines by date first: the parts of a long period join in date
    // order, and the engine sorts each day's lines in the date index's order, not
    // the whole period's (a sort that grew faster than the rows).
    const char* order =
        patnum.isEmpty() ? "A.ORDDAT, A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.RELCOD, A.JUGNME, "
                           "A.JUGCOD"
                         : "A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.RELCOD, A.JUGNME, "
                           "A.JUGCOD";
    // The record to fill is a parameter, so readList runs on the object the lambda is handed and
    // not necessarily on this one.
    const auto list = [&](RIMJUDGMT& r, const QString& from, const QString& to) {
        Query q(Handling::None);
        // Both ends are inclusive. Two parts of a split period must therefore not share a date, or
        // the lines of that date would be listed twice.
        q << "SELECT " + judgement::columns(Columns::ToRemark, "A.") << "  FROM IMJUDGMT A"
          << " WHERE A.ORDDAT   >= :ORDDAT"
          << "   AND A.ORDDAT   <= :ORDDT2";
        q.bind("ORDDAT", from);
        q.bind("ORDDT2", to);
        q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
        q.orderBy(order);
        return r.readList(q);
    };
    // One examinee's lines sort by EXMDAT before ORDDAT, so parts cut by ORDDAT could not simply
    // be joined. A line with EXMDAT 20240301 and ORDDAT 20240310 comes before one with 20240305
    // and 20240306, although its ORDDAT is later.
    if (!patnum.isEmpty())
        return list(*this, orddat, orddt2);
    return db::readPeriodInParts(*this, orddat, orddt2, false, list);
}

int RIMJUDGMT::ListByJudgeClassForPeriod(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                         const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                         const QString& custcd, const QString& patnum, const QString& jugtyp)
{
    Query q(Handling::None);
    // The aliases V and A are fixed by periodVisitConditions, which writes its conditions against
    // them.
    q << "SELECT " + judgement::columns(Columns::ToRemark, "A.") << "  FROM IMRESVMT V, IMJUDGMT A";
    judgement::periodVisitConditions(q, {.ORDDAT = orddat,
                                         .ORDDT2 = orddt2,
                                         .EXMSBK = exmsbk,
                                         .EXMTYP = exmtyp,
                                         .EXMKND = exmknd,
                                         .EXMSEQ = exmseq,
                                         .CUSTCD = custcd,
                                         .PATNUM = patnum});
    // This condition is always added, unlike in ListByJudgeClass: an empty jugtyp does not widen
    // the list to every class.
    q << "   AND " + q.d().substr("A.JUGTYP", "1", "1") + " = :JUGTYP";
    q.bind("JUGTYP", jugtyp);
    q << q.d().orderBy("A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, " + judgement::lineOrder("A"));
    return readList(q);
}

// Matches the whole stored class, so "D1" leaves D2 lines out. For a class letter alone use
// ListByJudgeClass.
int RIMJUDGMT::ListByJudgeType(const VisitDay& day, const QString& jugtyp, const QString&)
{
    Query q(Handling::None);
    q << "SELECT " + judgement::columns(Columns::ToRemark, "A.") << "  FROM IMJUDGMT A";
    judgement::dayConditions(q, "A", day.cols(), Parts::Optional);
    q.opt(jugtyp, "   AND A.JUGTYP   = :JUGTYP");
    q.orderBy("A.EXMSEQ, A.RELCOD, A.JUGNME, A.JUGCOD");
    return readList(q);
}

// Selects by examinee and ORDDAT range instead of by visit day. EXMDAT, EXMSBK and EXMTYP are not
// restricted, so lines of several visits can come back together.
int RIMJUDGMT::ListPatientJudgements(const QString& orddat, const QString& orddt2, const QString& exmknd,
                                     const QString& exmseq, const QString& patnum, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT " + judgement::columns(Columns::ToExamYear, "A.") << "  FROM IMJUDGMT A"
      << " WHERE A.PATNUM   = :PATNUM"
      << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2";
    q.bind("PATNUM", patnum).bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    q << q.d().orderBy(judgement::lineOrder("A"));
    return readList(q);
}

int RIMJUDGMT::ListForJudgementForm(const VisitDay& day, const QString& jugcod, const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT " + judgement::columns(Columns::ToCount, "A.") << "  FROM IMJUDGMT A";
    // Parts::Fixed: the caller must fill the whole key, since one empty part leaves the list
    // empty.
    judgement::dayConditions(q, "A", day.cols(), Parts::Fixed);
    q.opt(jugcod, "   AND A.JUGCOD   = :JUGCOD");
    // Sorts on the severity key instead of the raw class: D1 becomes "DX" and C1 becomes "CX", so
    // descending order puts the D1 line first. Lines with equal keys fall back to the usual line
    // order.
    q << q.d().orderBy(judgement::severityKey("A.JUGTYP") + " DESC, " + judgement::lineOrder("A"));
    return readList(q);
}

// Hands back the highest severity key in the JUGTYP column, not a stored class: for lines C1 and
// D1 the larger of "CX" and "DX" is "DX". Callers must compare with keys of that form.
int RIMJUDGMT::MaxJudgeClassByRelation(const QString& patnum, const QString& exmknd, const QString& exmseq,
                                       const QString& orddat, const QString& relcod, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT MAX(" + judgement::severityKey("A.JUGTYP") + ") AS JUGTYP"
      << "  FROM IMJUDGMT A"
      << " WHERE A.PATNUM   = :PATNUM";
    q.bind("PATNUM", patnum);
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    q.opt(orddat, "   AND A.ORDDAT   = :ORDDAT");
    q.opt(relcod, "   AND A.RELCOD   = :RELCOD");
    // An aggregate without GROUP BY yields one row even when no line matches; JUGTYP is then NULL.
    return readAggregate(q, db::AggregateForm::OneElement);
}

// Builds one list from five UNION ALL members: first-round lines outside R and R2, first-round R
// and R2 lines, second-round lines, third-round lines, and second-round rows of IMJUDG7T. Each
// round is looked up on its own date.
int RIMJUDGMT::ListRoundJudgements(const QString& patnum, const QString& exmknd, const QString&, const QString& orddat,
                                   const QString& orddt2, const QString& orddt3, const QString&)
{
    Query q(Handling::None);
    const QString lineColumns =
        "B.EXMSEQ, B.JUGCOD, B.JUGNME, B.JUGTXT, B.JUGTYP, B.WOKCOD, B.MANCOD, B.DISCOD, "
        "B.RELCOD, B.PKGTYP, B.TAGCOD";
    // One member: the examinee's received or judged visits of a round on a date,
    // joined with the rows of a judgement table B.
    const auto member = [&](const QString& select, const char* table, const char* round, const char* dateParam) {
        q << select << QStringLiteral("  FROM IMRESVMT A, %1 B").arg(QLatin1String(table))
          << " WHERE A.PATNUM   = :PATNUM";
        // The placeholder is written into each member but bound once, near the end. Both places
        // must test exmknd alike, or the statement and its bound values no longer agree.
        if (!exmknd.isEmpty())
            q << "   AND A.EXMKND   = :EXMKND";
        // The round goes in as a literal and the date as a placeholder name: "3" with "ORDDT3"
        // gives EXMSEQ = '3' and ORDDAT = :ORDDT3.
        q << QStringLiteral("   AND A.EXMSEQ   = '%1'").arg(QLatin1String(round))
          << QStringLiteral("   AND A.ORDDAT   = :%1").arg(QLatin1String(dateParam))
          << "   AND A.STATUS   IN ('B', 'D')";
        q << andVisitJoin("B", "A", VisitJoin::Day);
    };
    // UNION ALL keeps duplicates, and the single DISTINCT over U removes them across all members.
    // Sorting happens outside on Z.
    q << "SELECT Z.EXMSEQ, Z.JUGCOD, Z.JUGNME, Z.JUGTXT, Z.JUGTYP, Z.WOKCOD, Z.MANCOD, Z.DISCOD, Z.RELCOD,"
      << "       Z.PKGTYP, Z.TAGCOD"
      << "  FROM (SELECT DISTINCT U.EXMSEQ, U.JUGCOD, U.JUGNME, U.JUGTXT, U.JUGTYP, U.WOKCOD, U.MANCOD, U.DISCOD,"
      << "               U.RELCOD, U.PKGTYP, U.TAGCOD"
      << "          FROM (";
    member("SELECT " + lineColumns, "IMJUDGMT", "1", "ORDDAT");
    q << "   AND B.JUGTYP   NOT IN ('R', 'R2')"
      << " UNION ALL";
    // The first round's re-examination lines give way once the visit has any
    // second-round line.
    member("SELECT " + lineColumns, "IMJUDGMT", "1", "ORDDAT");
    // ORDDAT is left out of the comparison because the second round has its own date. Only
    // IMJUDGMT is searched, so a second-round row in IMJUDG7T does not hide these lines.
    q << "   AND B.JUGTYP   IN ('R', 'R2')"
      << "   AND NOT EXISTS (" + q.d().existsSelect() << "                     FROM IMJUDGMT C"
      << "                    WHERE C.PATNUM   = B.PATNUM"
      << "                      AND C.EXMDAT   = B.EXMDAT"
      << "                      AND C.EXMSBK   = B.EXMSBK"
      << "                      AND C.EXMTYP   = B.EXMTYP"
      << "                      AND C.EXMKND   = B.EXMKND"
      << "                      AND C.EXMSEQ   = '2'"
      << "                      " + q.d().existsLimitLine() << "                  )"
      << " UNION ALL";
    member("SELECT " + lineColumns, "IMJUDGMT", "2", "ORDDT2");
    q << " UNION ALL";
    member("SELECT " + lineColumns, "IMJUDGMT", "3", "ORDDT3");
    q << " UNION ALL";
    // Union members match by position, so the NULLs keep this one at the eleven columns of
    // lineColumns. The constant '07' stands in the PKGTYP place; a column added to lineColumns
    // needs a counterpart here.
    member("SELECT B.EXMSEQ, NULL, B.JUGNME, NULL, B.JUGTYP, NULL, B.MANCOD, NULL, NULL, '07', NULL", "IMJUDG7T", "2",
           "ORDDT2");
    q << "               ) U"
      << "       ) Z";
    q.bind("PATNUM", patnum).bind("ORDDAT", orddat).bind("ORDDT2", orddt2).bind("ORDDT3", orddt3);
    if (!exmknd.isEmpty())
        q.bind("EXMKND", exmknd);
    q.orderBy("Z.EXMSEQ, Z.PKGTYP DESC, Z.JUGNME, Z.JUGCOD");
    return readList(q);
}
