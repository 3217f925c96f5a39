// The automatic-judgement look-ups: a visit's results matched against the rule
// tables, one candidate finding per matching criterion.
#include "records/exam/ExamStatements.h"
#include "records/exam/ItemClauses.h"
#include "records/exam/RIMEXAMMT.h"

using db::Handling;
using db::Query;
using exam::Parts;

namespace {

// The candidate columns after the kind type and the item.
const char* const kFinding =
    "A.RESLT1, B.JUGCOD, B.JUGTYP, C.JUGNME, C.JUGTXT, C.PKGCOD, C.WOKCOD, C.MANCOD, C.DISCOD, C.RELCOD, C.NOXCOD, "
    "C.TAGCOD";
// The columns of kFinding without A.RESLT1: in the text look-up the alias A is the X-ray finding
// table, and no result value is returned.
const char* const kTextFinding =
    "B.JUGCOD, B.JUGTYP, C.JUGNME, C.JUGTXT, C.PKGCOD, C.WOKCOD, C.MANCOD, C.DISCOD, C.RELCOD, C.NOXCOD, C.TAGCOD";
// Repeats kFinding column by column under the alias Z, after the kind and the item. A column added
// to one list has to be added to the other, or the outer query names a column that the inner one
// lacks.
const char* const kCandidates =
    "Z.EXMKND, Z.EXMCOD, Z.RESLT1, Z.JUGCOD, Z.JUGTYP, Z.JUGNME, Z.JUGTXT, Z.PKGCOD, Z.WOKCOD, Z.MANCOD, Z.DISCOD, "
    "Z.RELCOD, Z.NOXCOD, Z.TAGCOD";
// Pairs with kTextFinding in the same way. ListTextJudgementCodes uses it too, with an inner
// column list of its own that must also match.
const char* const kTextCandidates =
    "Z.EXMKND, Z.EXMCOD, Z.JUGCOD, Z.JUGTYP, Z.JUGNME, Z.JUGTXT, Z.PKGCOD, Z.WOKCOD, Z.MANCOD, Z.DISCOD, Z.RELCOD, "
    "Z.NOXCOD, Z.TAGCOD";

// A numeric result of the item row A that may be compared: filled, not "-", and
// holding neither "*" nor "<".
void numericGuard(Query& q)
{
    // A result such as "<0.5" or "12*" is dropped here and so yields no candidate, while "7.2"
    // goes on to the limits. The conditions are written for the alias A.
    q << "   AND A.RSLTYP   = 'D'"
      << "   AND A.USETYP   = 'Y'"
      << "   AND A.RESLT1   > ' '"
      << "   AND A.RESLT1   <> '-'"
      << "   AND " + q.d().notContains("A.RESLT1", "*") << "   AND " + q.d().notContains("A.RESLT1", "<");
}

// The workplace's own rule set, or the default one.
void ruleSet(Query& q, const QString& flag)
{
    // There is no falling back: with "Y", a workplace that has no rules of its own gets no
    // candidates. Any other flag reads the rules of 'H0000'.
    q << (flag == QLatin1String("Y") ? "   AND B.CUSTCD   = A.CUSTCD" : "   AND B.CUSTCD   = 'H0000'");
}

void wordTest(Query& q)
{
    // In word rules the lower-limit columns hold the word to be matched. Any sex other than 'M'
    // reads FELELP. The caller has to bind :SEXTYP.
    q << "   AND (CASE :SEXTYP WHEN 'M' THEN UPPER(B.MALELP) ELSE UPPER(B.FELELP) END) = " + exam::wordForm("A.RESLT1");
}

// The package and kind-"97" branches of the numeric and the word look-ups.
void packageLookup(Query& q, const VisitDay& k, const QString& sextyp, const QString& leaveOut, const QString& flag,
                   const QString& kndtyp, bool numeric)
{
    // The first branch goes from the visit's packages to their items and on to the visit's
    // results; the second takes the visit's own rows of kind '97'. Both match the rules by exam
    // year, kind, round and item.
    const char* type = numeric ? "'D'" : "'W'";
    // The kind returned is the package's type and not that of the item row, so an item contained
    // in two packages of different types can give candidates for each.
    q << QStringLiteral("SELECT %1").arg(QLatin1String(kCandidates))
      << "  FROM (SELECT DISTINCT D.PKGTYP AS EXMKND, E.EXMCOD, " + QLatin1String(kFinding)
      << "          FROM IMRESVPT D, IMPAKGDT E, IMEXAMMT A, IMJUDGAT B, IMJUDGPT C";
    exam::keyConditions(q, "D", k, Parts::Required);
    // Narrows the package branch only; the rows of kind '97' are looked up whatever kndtyp says.
    q.opt(kndtyp, "   AND D.PKGTYP   = :KNDTYP");
    q << "   AND E.EXAMYY   = D.EXAMYY"
      << "   AND E.EXMSEQ   = D.EXMSEQ"
      << "   AND E.PKGCOD   = D.PKGCOD"
      << "   AND E.ORDTYP   = '1'" << QStringLiteral("   AND E.RSLTYP   = %1").arg(QLatin1String(type));
    q.opt(leaveOut, "   AND E.EXMCOD   <> :EXMCOD");
    q << andVisitJoin("A", "D", VisitJoin::Day);
    q << "   AND A.EXMCOD   = E.EXMCOD";
    if (numeric) {
        numericGuard(q);
        q << "   AND A.EXMCOD   <> 'OB002'";
    } else {
        q << "   AND A.RSLTYP   = 'W'"
          << "   AND A.USETYP   = 'Y'"
          << "   AND A.RESLT1   > ' '";
    }
    // The workplace is read from the item row A, also in the package branch, so A has to be part
    // of the FROM list.
    ruleSet(q, flag);
    // The rules are chosen by the package's type and round, where the second branch uses the item
    // row's own.
    q << "   AND B.EXAMYY   = D.EXAMYY"
      << "   AND B.EXMKND   = D.PKGTYP"
      << "   AND B.EXMSEQ   = D.EXMSEQ"
      << "   AND B.EXMCOD   = A.EXMCOD";
    // Numbers are tested against the rule's limits, words for equality with the rule's word. Both
    // tests depend on :SEXTYP, which is bound once at the end for the two branches.
    if (numeric)
        exam::withinLimits(q, "A.RESLT1");
    else
        wordTest(q);
    // DISTINCT works within each branch, and UNION ALL would keep a candidate that both of them
    // find.
    q << "   AND C.JUGCOD   = B.JUGCOD"
      << "        UNION ALL"
      << "        SELECT DISTINCT A.KNDTYP AS EXMKND, A.EXMCOD, " + QLatin1String(kFinding)
      << "          FROM IMEXAMMT A, IMJUDGAT B, IMJUDGPT C";
    exam::keyConditions(q, "A", k, Parts::Required);
    q << "   AND A.KNDTYP   = '97'";
    if (numeric) {
        numericGuard(q);
        // The item left out is left out of both branches of the numeric look-up only.
        q.opt(leaveOut, "   AND A.EXMCOD   <> :EXMCOD");
        q << "   AND A.EXMCOD   <> 'OB002'";
    } else {
        q << "   AND A.RSLTYP   = 'W'"
          << "   AND A.USETYP   = 'Y'"
          << "   AND A.RESLT1   > ' '";
    }
    ruleSet(q, flag);
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMKND   = A.KNDTYP"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << "   AND B.EXMCOD   = A.EXMCOD";
    if (numeric)
        exam::withinLimits(q, "A.RESLT1");
    else
        wordTest(q);
    q << "   AND C.JUGCOD   = B.JUGCOD"
      << "       ) Z";
    // Keeps the candidates of one item together, then orders them by kind and judgement code.
    q.orderBy("Z.EXMCOD, Z.EXMKND, Z.JUGCOD, Z.JUGTYP, Z.RESLT1");
    q.bind("SEXTYP", sextyp);
}

}  // namespace

int RIMEXAMMT::LookupRangeJudgement(const VisitDay& day, const QString& sextyp, const QString& exmcod,
                                    const QString& flag)
{
    Query q(Handling::None);
    // One result can satisfy several rules, so the caller may get no row, one or more for a single
    // item.
    q << "SELECT DISTINCT A.KNDTYP AS EXMKND, A.EXMCOD, " + QLatin1String(kFinding)
      << "  FROM IMEXAMMT A, IMJUDGAT B, IMJUDGPT C";
    exam::keyConditions(q, "A", day, Parts::Required);
    q << "   AND A.EXMCOD   = :EXMCOD";
    q.bind("EXMCOD", exmcod);
    numericGuard(q);
    ruleSet(q, flag);
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMKND   = A.KNDTYP"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << "   AND B.EXMCOD   = A.EXMCOD";
    exam::withinLimits(q, "A.RESLT1");
    q << "   AND C.JUGCOD   = B.JUGCOD";
    q.bind("SEXTYP", sextyp);
    return readList(q);
}

int RIMEXAMMT::LookupRangeJudgementByCriteriaItem(const VisitDay& day, const QString& sextyp, const QString& exmcod,
                                                  const QString& exmcd2, const QString& flag)
{
    Query q(Handling::None);
    // Holds the result of one item against the rules of another: with exmcod "HC003" and exmcd2
    // "HC001", the "HC003" result is measured by the "HC001" limits. The EXMCOD returned is still
    // the item's own.
    q << "SELECT DISTINCT A.KNDTYP AS EXMKND, A.EXMCOD, " + QLatin1String(kFinding)
      << "  FROM IMEXAMMT A, IMJUDGAT B, IMJUDGPT C";
    exam::keyConditions(q, "A", day, Parts::Optional);
    q << "   AND A.EXMCOD   = :EXMCOD";
    q.bind("EXMCOD", exmcod);
    numericGuard(q);
    ruleSet(q, flag);
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMKND   = A.KNDTYP"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << "   AND B.EXMCOD   = :EXMCD2";
    q.bind("EXMCD2", exmcd2);
    exam::withinLimits(q, "A.RESLT1");
    q << "   AND C.JUGCOD   = B.JUGCOD";
    q.bind("SEXTYP", sextyp);
    return readList(q);
}

int RIMEXAMMT::LookupPackageRangeJudgements(const VisitDay& day, const QString& sextyp, const QString& exmcod,
                                            const QString& flag, const QString& kndtyp)
{
    Query q(Handling::None);
    // Here exmcod names the item to leave out, not the one to look up as in LookupRangeJudgement.
    packageLookup(q, day, sextyp, exmcod, flag, kndtyp, true);
    return readList(q);
}

int RIMEXAMMT::LookupPackageWordJudgements(const VisitDay& day, const QString& sextyp, const QString& exmcod,
                                           const QString& flag, const QString& kndtyp)
{
    Query q(Handling::None);
    // The item left out is dropped from the package branch only; as a row of kind '97' it can
    // still give a candidate.
    packageLookup(q, day, sextyp, exmcod, flag, kndtyp, false);
    return readList(q);
}

int RIMEXAMMT::ListTextItemJudgements(const VisitDay& day, const QString& exmcod)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    // Both branches read the X-ray finding codes A of the text item D; UNION keeps
    // each candidate once.
    const auto textItem = [&] {
        // Opens the WHERE clause, so textItem() must directly follow the FROM list of each branch,
        // and that list must contain both D and A.
        exam::keyConditions(q, "D", day, Parts::Required);
        q << "   AND D.RSLTYP   = 'T'";
        q.opt(exmcod, "   AND D.EXMCOD   = :EXMCOD");
        q << andVisitJoin("A", "D", VisitJoin::Day);
        q << "   AND A.EXMCOD   = D.EXMCOD";
    };
    // The first branch finds the packages of the visit that contain the text item and uses the
    // package's type as the kind. In these rules MALELP holds a finding code, compared with
    // A.JUGCOD for either sex. Only the 'H0000' rules are read.
    q << QStringLiteral("SELECT %1").arg(QLatin1String(kTextCandidates))
      << "  FROM (SELECT E.PKGTYP AS EXMKND, A.EXMCOD, " + QLatin1String(kTextFinding)
      << "          FROM IMEXAMMT D, IMEXRAYT A, IMRESVPT E, IMPAKGDT F, IMJUDGAT B, IMJUDGPT C";
    textItem();
    q << andVisitJoin("E", "A", VisitJoin::Day);
    q << "   AND " + d.notEmpty("E.PKGTYP") << "   AND F.EXAMYY   = E.EXAMYY"
      << "   AND F.EXMSEQ   = E.EXMSEQ"
      << "   AND F.PKGCOD   = E.PKGCOD"
      << "   AND F.EXMCOD   = D.EXMCOD"
      << "   AND B.CUSTCD   = 'H0000'"
      << "   AND B.EXAMYY   = E.EXAMYY"
      << "   AND B.EXMKND   = E.PKGTYP"
      << "   AND B.EXMSEQ   = E.EXMSEQ"
      << "   AND B.EXMCOD   = A.EXMCOD"
      << "   AND B.MALELP   = A.JUGCOD"
      << "   AND C.JUGCOD   = B.JUGCOD"
      << "        UNION"
      << "        SELECT D.KNDTYP AS EXMKND, A.EXMCOD, " + QLatin1String(kTextFinding)
      << "          FROM IMEXAMMT D, IMEXRAYT A, IMJUDGAT B, IMJUDGPT C";
    textItem();
    // This branch takes the added items, which are judged by the kind of their own row and need no
    // package.
    q << "   AND D.ADDTYP   = 'Y'"
      << "   AND B.CUSTCD   = 'H0000'"
      << "   AND B.EXAMYY   = D.EXAMYY"
      << "   AND B.EXMKND   = D.KNDTYP"
      << "   AND B.EXMSEQ   = D.EXMSEQ"
      << "   AND B.EXMCOD   = D.EXMCOD"
      << "   AND B.MALELP   = A.JUGCOD"
      << "   AND C.JUGCOD   = B.JUGCOD"
      << "       ) Z";
    q.orderBy("Z.EXMCOD, Z.EXMKND, Z.JUGCOD, Z.JUGTYP");
    return readList(q);
}

int RIMEXAMMT::ListTextJudgementCodes(const VisitDay& day, const QString&, const QString&, const QString&)
{
    Query q(Handling::None);
    // No result or rule is consulted: the query offers all judgements whose PKGCOD equals the code
    // of one of the visit's text items. With no rule table in the join, JUGTYP comes from the
    // judgement itself.
    q << QStringLiteral("SELECT %1").arg(QLatin1String(kTextCandidates))
      << "  FROM (SELECT DISTINCT D.KNDTYP AS EXMKND, D.EXMCOD, C.JUGCOD, C.JUGTYP, C.JUGNME, C.JUGTXT, C.PKGCOD,"
      << "               C.WOKCOD, C.MANCOD, C.DISCOD, C.RELCOD, C.NOXCOD, C.TAGCOD"
      << "          FROM IMEXAMMT D, IMJUDGPT C";
    exam::keyConditions(q, "D", day, Parts::Required);
    q << "   AND D.RSLTYP   = 'T'"
      << "   AND C.JUGCOD   > ' '"
      << "   AND C.PKGCOD   = D.EXMCOD"
      << "       ) Z";
    q.orderBy("Z.EXMCOD, Z.EXMKND, Z.JUGCOD");
    return readList(q);
}
