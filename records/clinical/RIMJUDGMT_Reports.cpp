// The finding lines the result reports print, and the class counts of a workplace.
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGMT_Shared.h"

using db::Handling;
using db::Query;
using judgement::Columns;
using judgement::Parts;

// Reads the lines for one of two report groups: "01" takes the general package types, "02" the
// rest, and another value leaves the package type open. PKGTYP '09' falls in the first group, '02'
// in the second.
int RIMJUDGMT::ListForReport(const VisitDay& day, const QString& group, const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT " + judgement::columns(Columns::WithRemark2, "A.") + ", B.RSLTYP"
      << "  FROM IMJUDGMT A, IMJUDGPT B";
    judgement::dayConditions(q, "A", day.cols(), Parts::Fixed);
    // An inner join: a line whose JUGCOD has no row in IMJUDGPT is missing from the report list,
    // whatever the group.
    q << "   AND B.JUGCOD   = A.JUGCOD";
    if (group == QLatin1String("01"))
        q << QStringLiteral("   AND A.PKGTYP   IN %1").arg(QLatin1String(judgement::kGeneralTypes));
    else if (group == QLatin1String("02"))
        // A line without package type belongs to no general checkup: it must not drop
        // out of both groups.
        q << QStringLiteral("   AND (A.PKGTYP  NOT IN %1 OR %2)")
                 .arg(QLatin1String(judgement::kGeneralTypes), q.d().isEmpty("A.PKGTYP"));
    q << q.d().orderBy(judgement::severityKey("A.JUGTYP") + " DESC, " + judgement::lineOrder("A"));
    return readList(q);
}

// Restricts the list to two fixed codes. Empty day parts after PATNUM are dropped, so it can also
// answer for several visits of the examinee.
int RIMJUDGMT::ListFixedCodes(const VisitDay& day, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT " + judgement::columns(Columns::ToRemark, "A.") << "  FROM IMJUDGMT A";
    judgement::dayConditions(q, "A", day.cols(), Parts::Optional);
    q << "   AND A.JUGCOD   IN ('NHL501', 'AAC201')";
    q << q.d().orderBy(judgement::lineOrder("A"));
    return readList(q);
}

int RIMJUDGMT::ListByResultType(const VisitDay& day, const QString& jugcod, const QString& rsltyp, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT " + judgement::columns(Columns::ToRemark, "A.") << "  FROM IMJUDGMT A, IMJUDGPT B";
    judgement::dayConditions(q, "A", day.cols(), Parts::Optional);
    // IMJUDGPT is joined even when rsltyp is empty, so a code without a row there is left out in
    // either case.
    q << "   AND B.JUGCOD   = A.JUGCOD";
    q.opt(jugcod, "   AND A.JUGCOD   = :JUGCOD");
    q.opt(rsltyp, "   AND B.RSLTYP   = :RSLTYP");
    q << q.d().orderBy(judgement::lineOrder("A"));
    return readList(q);
}

// Counts the examinees of one CUSTCD per class over an inclusive ORDDAT range, and gives the first
// and last JUGDAT. Visits without a judgement line fall out in the join and affect neither the
// counts nor the dates.
int RIMJUDGMT::CountByJudgeClass(const QString& orddat, const QString& orddt2, const QString& custcd,
                                 const QString& place)
{
    Query q(Handling::DN, place);
    // Without a joined line every value stays empty; with lines a class without
    // any counts 0. An examinee counts once per class, however many lines.
    const auto count = [](const char* cls) {
        // The inner CASE yields PATNUM for lines of the class and NULL otherwise, and
        // COUNT(DISTINCT) skips NULL. An examinee with two D1 lines and one C1 line adds 1 to
        // CONTD1 and 1 to CONTC1. The class replaces %1 in both places, so it also names the
        // column.
        return QStringLiteral(
                   "       CASE WHEN COUNT(*) = 0 THEN NULL"
                   " ELSE COUNT(DISTINCT CASE WHEN B.JUGTYP = '%1' THEN A.PATNUM END) END AS CONT%1,")
            .arg(QLatin1String(cls));
    };
    q << "SELECT MIN(A.JUGDAT) AS JUGDAT, MAX(A.JUGDAT) AS JUGDT2," << count("C1") << count("D1") << count("C2");
    // Each fragment ends in a comma. The last one is cut here, as a comma before FROM would break
    // the statement; a further class has to go before this one.
    q << count("D2").chopped(1);
    q << "  FROM IMRESVMT A, IMJUDGMT B"
      << " WHERE A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.CUSTCD   = :CUSTCD"
      << "   AND A.STATUS   IN ('B', 'D')"
      << "   AND A.PATNUM   > ' '"
      << "   AND A.EXMKND   > ' '"
      << "   AND A.EXMSEQ   > ' '";
    q << andVisitJoin("B", "A", VisitJoin::Day);
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2).bind("CUSTCD", custcd);
    return readAggregate(q, db::AggregateForm::OneElement);
}

int RIMJUDGMT::ListTagsUpToDate(const VisitDay& day, const QString& jugcod, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT Z.TAGCOD, Z.TAGNME"
      << "  FROM (SELECT DISTINCT A.TAGCOD, B.DTLNME AS TAGNME"
      << "          FROM IMJUDGMT A, IMOCODMT B";
    // The visit's columns come without ORDDAT, because the next condition needs a range on it.
    // Taking day.cols() would add an equality and reduce the list to a single date.
    judgement::dayConditions(q, "A", day.visit().cols(), Parts::Optional);
    q.opt(day.ORDDAT, "   AND A.ORDDAT  <= :ORDDAT");
    q.opt(jugcod, "   AND A.JUGCOD   = :JUGCOD");
    // Lines without a tag are dropped before the join with the code table, and tag 'T12' is kept
    // out by name. A tag code with no row in group 'TAG' is not listed either.
    q << "   AND A.TAGCOD   > ' '"
      << QStringLiteral("   AND A.PKGTYP   IN %1").arg(QLatin1String(judgement::kGeneralTypes))
      << "   AND B.GRPCOD   = 'TAG'"
      << "   AND B.DTLCOD   = A.TAGCOD"
      << "   AND B.DTLCOD  <> 'T12'"
      << "       ) Z";
    q.orderBy("Z.TAGNME, Z.TAGCOD");
    return readList(q);
}

// Pairs the day's judgement lines with their NOXTYP '1' rows in IMJUDGNT. A line without such a
// row is not listed.
int RIMJUDGMT::ListWithNoxNames(const VisitDay& day, const QString& noxcod, const QString&)
{
    Query q(Handling::None);
    q << "SELECT Z.JUGCOD, Z.JUGNME, Z.JUGTYP, Z.RELCOD, Z.NOXCOD, Z.NOXNME"
      << "  FROM (SELECT DISTINCT A.JUGCOD, A.JUGNME, A.JUGTYP, A.RELCOD, C.NOXCOD, D.PKGNM2 AS NOXNME"
      << "          FROM IMJUDGMT A, IMJUDGNT C, IMPAKGMT D";
    judgement::dayConditions(q, "A", day.cols(), Parts::Fixed);
    q << andVisitJoin("C", "A", VisitJoin::Day);
    // NOXNME is taken from IMPAKGMT for the EXAMYY of the IMJUDGNT row, not from the name stored
    // on that row. A code with no IMPAKGMT row for that year drops out.
    q << "   AND C.JUGCOD   = A.JUGCOD"
      << "   AND C.NOXTYP   = '1'"
      << "   AND D.EXAMYY   = C.EXAMYY"
      << "   AND D.PKGCOD   = C.NOXCOD";
    q.opt(noxcod, "   AND C.NOXCOD   = :NOXCOD");
    q << "       ) Z";
    q.orderBy("Z.NOXNME, Z.NOXCOD, Z.JUGTYP DESC, Z.JUGNME, Z.JUGCOD");
    return readList(q);
}

int RIMJUDGMT::ListByTag(const VisitDay& day, const QString& tagcod, const QString&)
{
    Query q(Handling::None);
    q << "SELECT Z.JUGCOD, Z.JUGNME, Z.JUGTYP, Z.TAGCOD, Z.TAGNME"
      << "  FROM (SELECT DISTINCT A.JUGCOD, A.JUGNME, A.JUGTYP, A.TAGCOD, B.DTLNME AS TAGNME"
      << "          FROM IMJUDGMT A, IMOCODMT B";
    // The visit parts are compulsory, but ORDDAT is taken out and added back only when given. An
    // empty ORDDAT therefore lists the tagged lines of every date of the visit.
    judgement::dayConditions(q, "A", day.visit().cols(), Parts::Fixed);
    q.opt(day.ORDDAT, "   AND A.ORDDAT   = :ORDDAT");
    q.opt(tagcod, "   AND A.TAGCOD   = :TAGCOD");
    q << QStringLiteral("   AND A.PKGTYP   IN %1").arg(QLatin1String(judgement::kGeneralTypes))
      << "   AND A.TAGCOD   > ' '"
      << "   AND B.GRPCOD   = 'TAG'"
      << "   AND B.DTLCOD   = A.TAGCOD"
      << "       ) Z";
    q.orderBy("Z.TAGNME, Z.TAGCOD, Z.JUGTYP DESC, Z.JUGNME, Z.JUGCOD");
    return readList(q);
}

// Tells which of five fixed codes the day has. DISTINCT folds repeated lines into one entry,
// though a code stored under two names gives two.
int RIMJUDGMT::ListFixedCodeSet(const VisitDay& day)
{
    Query q(Handling::None);
    q << "SELECT Z.JUGCOD, Z.JUGNME"
      << "  FROM (SELECT DISTINCT A.JUGCOD, A.JUGNME"
      << "          FROM IMJUDGMT A";
    judgement::dayConditions(q, "A", day.cols(), Parts::Fixed);
    q << "   AND A.JUGCOD   IN ('LTS505', 'LTS506', 'LTS507', 'LTS508', 'LTS509')"
      << "       ) Z";
    q.orderBy("Z.JUGNME, Z.JUGCOD");
    return readList(q);
}

// Lists the re-examination lines of received or judged visits in a period. Just the seven key
// columns, JUGCOD and JUGNME are selected, so the caller must not expect the class or remarks.
int RIMJUDGMT::ListReexamLinesOfPeriod(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                       const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                       const QString& custcd, const QString& patnum)
{
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.JUGCOD, A.JUGNME"
      << "  FROM IMRESVMT V, IMJUDGMT A";
    judgement::periodVisitConditions(q, {.ORDDAT = orddat,
                                         .ORDDT2 = orddt2,
                                         .EXMSBK = exmsbk,
                                         .EXMTYP = exmtyp,
                                         .EXMKND = exmknd,
                                         .EXMSEQ = exmseq,
                                         .CUSTCD = custcd,
                                         .PATNUM = patnum});
    // Testing the first character takes in both R and R2 lines, which an equality on the whole
    // class would not.
    q << "   AND " + q.d().substr("A.JUGTYP", "1", "1") + " = 'R'";
    q << q.d().orderBy("A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, " +
                       judgement::lineOrder("A"));
    return readList(q);
}
