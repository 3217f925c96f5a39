// The judgement look-ups of a later round: the results of the items the visit
// carries through its packages, planned items and added items, matched against the
// rules of the candidate's kind.
#include "records/exam/ItemClauses.h"
#include "records/exam/RIMEXAMDT.h"

using db::Handling;
using db::Query;
using exam::Parts;

namespace {

// Picks one of three look-ups that share one statement builder: Range takes item masters of type
// 'D' and tests limits, Word takes 'W' and compares the word itself, Text takes 'T' and compares a
// judgement code. The value also decides the tables, columns and bindings.
enum class Member { Range, Word, Text };

// The candidates K (EXMKND the kind, EXMCOD, EXAMYY) whose item master has the
// member's result type: each part distinct, the parts with repeats.
void candidates(Query& q, const VisitDay& k, const QString& leaveOut, const QString& kndtyp, Member m)
{
    const char* type = m == Member::Range ? "'D'" : m == Member::Word ? "'W'" : "'T'";
    const QString masterType = QStringLiteral("                   AND M.RSLTYP   = %1").arg(QLatin1String(type));
    q << "          FROM (SELECT DISTINCT D.PKGTYP AS EXMKND, E.EXMCOD, D.EXAMYY"
      << "                  FROM IMRESVPT D, IMPAKGDT E, QVSITEMT M";
    // Opens the WHERE of this part, so it must stand right after the FROM list and ahead of the
    // AND lines. Its parameter names carry no alias, which lets the other parts and lookup()
    // repeat the conditions on other tables with the same values.
    exam::keyConditions(q, "D", k, Parts::Required);
    q.opt(kndtyp, "                   AND D.PKGTYP   = :KNDTYP");
    q << "                   AND E.EXAMYY   = D.EXAMYY"
      << "                   AND E.PKGCOD   = D.PKGCOD"
      << "                   AND E.EXMSEQ   > ' '"
      << "                   AND E.ORDTYP   = '1'";
    if (m != Member::Text)
        q.opt(leaveOut, "                   AND E.EXMCOD   <> :EXMCOD");
    q << "                   AND M.EXAMYY   = E.EXAMYY"
      << "                   AND M.EXMCOD   = E.EXMCOD" << masterType;
    // Adds a part for a table that names its items directly, with the kind from KNDTYP instead of
    // the package's PKGTYP. UNION ALL lets an item found both in a package and here enter K twice;
    // the SELECT DISTINCT in lookup() folds the two when kind and item agree.
    const auto ownRows = [&](const char* table) {
        q << "                UNION ALL"
          << "                SELECT DISTINCT D.KNDTYP AS EXMKND, D.EXMCOD, D.EXAMYY"
          << QStringLiteral("                  FROM %1 D, QVSITEMT M").arg(QLatin1String(table));
        exam::keyConditions(q, "D", k, Parts::Required);
        q.opt(kndtyp, "                   AND D.KNDTYP   = :KNDTYP");
        if (m != Member::Text)
            q.opt(leaveOut, "                   AND D.EXMCOD   <> :EXMCOD");
        q << "                   AND M.EXAMYY   = D.EXAMYY"
          << "                   AND M.EXMCOD   = D.EXMCOD" << masterType;
    };
    ownRows("IMEXAMDT");
    if (m == Member::Range)
        ownRows("IMEXAMAT");
    q << "               ) K";
}

// One member of the family: candidates, their results, the rules and patterns.
void lookup(Query& q, const VisitDay& k, const QString& sextyp, const QString& leaveOut, const QString& kndtyp,
            const QString& custcd, Member m)
{
    const bool withResult = m != Member::Text;
    q << (withResult ? "SELECT Z.EXMKND, Z.EXMCOD, Z.RESLT1, Z.JUGCOD, Z.JUGTYP, Z.JUGNME, Z.JUGTXT, Z.PKGCOD,"
                     : "SELECT Z.EXMKND, Z.EXMCOD, Z.JUGCOD, Z.JUGTYP, Z.JUGNME, Z.JUGTXT, Z.PKGCOD,")
      << "       Z.WOKCOD, Z.MANCOD, Z.DISCOD, Z.RELCOD, Z.NOXCOD, Z.TAGCOD"
      << (withResult ? "  FROM (SELECT DISTINCT K.EXMKND, K.EXMCOD, A.RESLT1, B.JUGCOD, B.JUGTYP, C.JUGNME,"
                     : "  FROM (SELECT DISTINCT K.EXMKND, K.EXMCOD, B.JUGCOD, B.JUGTYP, C.JUGNME,")
      << "               C.JUGTXT, C.PKGCOD, C.WOKCOD, C.MANCOD, C.DISCOD, C.RELCOD, C.NOXCOD, C.TAGCOD";
    candidates(q, k, leaveOut, kndtyp, m);
    // Text compares against rows of IMEXRAYT, which is why it selects no RESLT1; the other two
    // read the visit's item rows in IMEXAMMT.
    q << (withResult ? "             , IMEXAMMT A, IMJUDGAT B, IMJUDGPT C"
                     : "             , IMEXRAYT A, IMJUDGAT B, IMJUDGPT C");
    exam::keyConditions(q, "A", k, Parts::Required);
    q << "   AND A.EXMCOD   = K.EXMCOD";
    const db::Dialect& d = q.d();
    // Results such as "-", "<0.5" or "*12" are dropped here, while "5.4" goes on to withinLimits.
    if (m == Member::Range)
        q << "   AND A.RSLTYP   = 'D'"
          << "   AND A.USETYP   = 'Y'"
          << "   AND A.RESLT1   > ' '"
          << "   AND A.RESLT1   <> '-'"
          << "   AND " + d.notContains("A.RESLT1", "*") << "   AND " + d.notContains("A.RESLT1", "<")
          << "   AND A.EXMCOD   <> 'OB002'";
    else if (m == Member::Word)
        q << "   AND A.RSLTYP   = 'W'"
          << "   AND A.USETYP   = 'Y'"
          << "   AND A.RESLT1   > ' '";
    // :EXMSEQ has no bind here: keyConditions bound it from the visit key, and Parts::Required
    // does so even when it is empty. The rule must match the candidate's own kind, so an item held
    // under two kinds can bring the rules of both.
    q << "   AND B.CUSTCD   = :CUSTCD"
      << "   AND B.EXAMYY   = K.EXAMYY"
      << "   AND B.EXMKND   = K.EXMKND"
      << "   AND B.EXMSEQ   = :EXMSEQ"
      << "   AND B.EXMCOD   = K.EXMCOD";
    q.bind("CUSTCD", custcd);
    // In the Word test a SEXTYP other than 'M', the empty one included, reads the FELELP side.
    // Text reads MALELP for everyone, so its statement has no SEXTYP parameter and the bind below
    // is skipped.
    if (m == Member::Range)
        exam::withinLimits(q, "A.RESLT1");
    else if (m == Member::Word)
        q << "   AND (CASE :SEXTYP WHEN 'M' THEN UPPER(B.MALELP) ELSE UPPER(B.FELELP) END) = " +
                 exam::wordForm("A.RESLT1");
    else
        q << "   AND B.MALELP   = A.JUGCOD";
    if (m != Member::Text)
        q.bind("SEXTYP", sextyp);
    q << "   AND C.JUGCOD   = B.JUGCOD"
      << "       ) Z";
    q.orderBy(withResult ? "Z.EXMCOD, Z.EXMKND, Z.JUGCOD, Z.JUGTYP, Z.RESLT1" : "Z.EXMCOD, Z.EXMKND, Z.JUGCOD, Z.JUGTYP");
}

}  // namespace

// exmcod is the item to leave out, not the one to look up: the rows cover the visit's other items,
// and an empty exmcod leaves none out.
int RIMEXAMDT::LookupRangeJudgements(const VisitKey& key, const QString& orddat, const QString& sextyp,
                                     const QString& exmcod, const QString&, const QString& kndtyp,
                                     const QString& custcd)
{
    Query q(Handling::None);
    lookup(q, VisitDay{key, orddat}, sextyp, exmcod, kndtyp, custcd, Member::Range);
    return readList(q);
}

int RIMEXAMDT::LookupWordJudgements(const VisitKey& key, const QString& orddat, const QString& sextyp,
                                    const QString& exmcod, const QString& kndtyp, const QString& custcd)
{
    Query q(Handling::None);
    lookup(q, VisitDay{key, orddat}, sextyp, exmcod, kndtyp, custcd, Member::Word);
    return readList(q);
}

int RIMEXAMDT::ListTextJudgements(const VisitKey& key, const QString& orddat, const QString& kndtyp,
                                  const QString& custcd)
{
    Query q(Handling::None);
    lookup(q, VisitDay{key, orddat}, {}, {}, kndtyp, custcd, Member::Text);
    return readList(q);
}
