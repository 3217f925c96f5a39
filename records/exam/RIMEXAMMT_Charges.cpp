// Charge sums and item counts of a visit.
#include "records/exam/ExamStatements.h"
#include "records/exam/ItemClauses.h"
#include "records/exam/RIMEXAMMT.h"

using db::Handling;
using db::Query;
using exam::Parts;

namespace {

// The ordered (not added) items in use of a visit, priced per charge group. The
// exam year of the prices is the item row's, or with a status code the visit's.
void chargeSums(Query& q, const VisitDay& k, bool byStatus, const QString& status, const QString& custyp = {})
{
    // The inner query reduces the visit's item rows to distinct sets of charged code, kind, exam
    // year and customer type, so two rows that map to one charged code in the same kind are priced
    // once. The outer query joins each set to its price row and adds up two amounts per charge
    // group.
    const db::Dialect& d = q.d();
    // An item adds to one of the two sums: kinds in kListPriceKinds go to EXMAMT and give 0 to
    // INSAMT, the others the reverse. The INSAMT branches are tried in order, so CUSTYP 'Y' takes
    // B.EXMAMT before the fixed amounts are reached. Outside those kinds, C4802 of kind '02' adds
    // 2730 for another customer type.
    q << QStringLiteral("SELECT %1 AS EXMCOD,").arg(QLatin1String(exam::kChargeGroup))
      << QStringLiteral("       SUM(CASE WHEN Z.EXMKND IN %1 THEN B.EXMAMT ELSE 0 END) AS EXMAMT,")
             .arg(QLatin1String(exam::kListPriceKinds))
      << QStringLiteral("       SUM(CASE WHEN Z.EXMKND IN %1 THEN 0").arg(QLatin1String(exam::kListPriceKinds))
      << "                WHEN Z.CUSTYP = 'Y' THEN B.EXMAMT"
      << "                WHEN Z.EXMCOD = 'C4802' THEN (CASE WHEN Z.EXMKND = '02' THEN 2730 ELSE B.INSAMT END)"
      << "                WHEN Z.EXMCOD = 'C4812' THEN (CASE WHEN Z.EXMKND = '02' THEN 3270 ELSE B.INSAMT END)"
      << "                ELSE B.INSAMT END) AS INSAMT"
      << QStringLiteral("  FROM (SELECT DISTINCT %1 AS EXMCOD, A.KNDTYP AS EXMKND, %2.EXAMYY AS EXAMYY,")
             .arg(exam::chargedCode("A.EXMCOD"), byStatus ? QStringLiteral("C") : QStringLiteral("A"))
      << (custyp.isEmpty() ? "               C.CUSTYP AS CUSTYP" : "               :CUSTYP AS CUSTYP")
      << "          FROM IMEXAMMT A, IMRESVMT C";
    // A customer type that is passed in replaces the visit's own in the select list. Only then
    // does :CUSTYP stand in the text, so it is bound under the same condition.
    if (!custyp.isEmpty())
        q.bind("CUSTYP", custyp);
    // This call opens the WHERE clause, so it has to come right after FROM and before the first
    // fragment that starts with AND.
    exam::keyConditions(q, "A", k, Parts::Required);
    // An item without an added-item flag is an ordered one.
    q << "   AND (A.ADDTYP <> 'Y' OR " + d.isEmpty("A.ADDTYP") + ")"
      << "   AND A.USETYP   = 'Y'";
    q << andVisitJoin("C", "A", byStatus ? VisitJoin::Key : VisitJoin::Day);
    // Without a status code, and for "REQ" or "CST", visits of STATUS 'B' or 'D' are summed. Any
    // other code, an empty one included, selects STATUS 'A'.
    const bool billed = !byStatus || status == QLatin1String("REQ") || status == QLatin1String("CST");
    // The price join is an inner one: an item without a price row for its exam year, or with
    // neither amount above 0, drops out. A charge group left with no items gives no row rather
    // than a row of zeros.
    q << (billed ? "   AND C.STATUS   IN ('B', 'D')" : "   AND C.STATUS   = 'A'") << "       ) Z, QVSITEMT B"
      << " WHERE B.EXAMYY   = Z.EXAMYY"
      << "   AND B.EXMCOD   = Z.EXMCOD"
      << "   AND (B.EXMAMT > 0 OR B.INSAMT > 0)"
      << QStringLiteral(" GROUP BY %1").arg(QLatin1String(exam::kChargeGroup));
}

}  // namespace

int RIMEXAMMT::SumChargesByPackage(const VisitDay& day, const QString&)
{
    Query q(Handling::None);
    chargeSums(q, day, false, {});
    return readList(q);
}

int RIMEXAMMT::SumChargesByPackageAndStatus(const VisitDay& day, const QString& status, const QString&,
                                            const QString& custyp)
{
    Query q(Handling::None);
    chargeSums(q, day, true, status, custyp);
    return readList(q);
}

// The counterpart to the sums above, which leave out ADDTYP 'Y': only added items are listed here,
// and only if IMCITEMT holds them for the row's own customer and exam year. The amount comes from
// QVSITEMT.
int RIMEXAMMT::ListCompanyContractItems(const VisitDay& day, const QString&)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT B.EXMCOD, B.EXMAMT"
      << "  FROM IMEXAMMT A, IMCITEMT C, QVSITEMT B";
    exam::keyConditions(q, "A", day, Parts::Required);
    q << "   AND A.ADDTYP   = 'Y'"
      << "   AND A.USETYP   = 'Y'"
      << "   AND C.EXAMYY   = A.EXAMYY"
      << "   AND C.CUSTCD   = A.CUSTCD"
      << "   AND C.EXMCOD   = A.EXMCOD"
      << "   AND B.EXAMYY   = C.EXAMYY"
      << "   AND B.EXMCOD   = C.EXMCOD"
      << "   AND B.EXMAMT   > 0";
    return readList(q);
}

int RIMEXAMMT::CountExamineesByItem(const QString& exmknd, const QString& exmseq, const QString& orddat,
                                    const QString& item, const QString& pkgcod, const QString& custcd,
                                    const QString& kindFlag)
{
    Query q(Handling::None);
    // An examinee with several matching rows counts once. As there is no GROUP BY, one row comes
    // back even when nothing matches, with the count 0.
    q << "SELECT COUNT(DISTINCT A.PATNUM) AS PATNUM"
      << "  FROM IMEXAMMT A"
      << " WHERE A.PATNUM   > ' '"
      << "   AND A.EXMDAT   > ' '"
      << "   AND A.EXMSBK   > ' '"
      << "   AND A.EXMTYP   > ' '"
      << "   AND A.EXMKND   = :EXMKND";
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    q << "   AND A.ORDDAT   = :ORDDAT";
    // Two selectors name the codes of one examination.
    if (item == QLatin1String("C4514591U")) {
        // Only this one selector widens to the five codes; "C4514592U" passed as the item matches
        // just itself.
        q << "   AND " + exam::inList("A.EXMCOD", {"C4514591U", "C4514592U", "OAU54", "C4514595U", "C4514593U"});
    } else if (item == QLatin1String("C452363B")) {
        q << "   AND " + exam::inList("A.EXMCOD", {"C452363B", "C452365B", "C452365U"});
    } else {
        q << "   AND A.EXMCOD   = :EXMCOD";
        // :EXMCOD stands in the text of this branch alone, so it is bound here and not with the
        // common values below.
        q.bind("EXMCOD", item);
    }
    q.opt(pkgcod, "   AND A.PKGCOD   = :PKGCOD");
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    // Any filled kindFlag widens the kind type to '01' and '02'. Otherwise it must equal exmknd,
    // and the one bind of EXMKND then serves both conditions that name it.
    q << (kindFlag.isEmpty() ? "   AND A.KNDTYP   = :EXMKND" : "   AND A.KNDTYP   IN ('01', '02')")
      << "   AND A.USETYP   = 'Y'";
    q.bind("EXMKND", exmknd).bind("ORDDAT", orddat);
    return readList(q);
}

int RIMEXAMMT::CountItemsInSet(const VisitDay& day, const QString&)
{
    Query q(Handling::None);
    // Repeated rows of a code count once, so the count runs from 0 to 5: rows LT016, LT016 and
    // LT018 give 2.
    q << "SELECT COUNT(DISTINCT A.EXMCOD) AS EXMCOD"
      << "  FROM IMEXAMMT A";
    exam::keyConditions(q, "A", day, Parts::Required);
    q << "   AND " + exam::inList("A.EXMCOD", {"LT016", "LT017", "LT018", "LT019", "LT020"})
      << "   AND A.USETYP   = 'Y'";
    return readList(q);
}
