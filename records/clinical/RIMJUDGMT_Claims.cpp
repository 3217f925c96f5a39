// The extracts of a visit's finding lines that the general-checkup claim carries.
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGMT_Shared.h"

using db::Handling;
using db::Query;
using judgement::Columns;
using judgement::Parts;

namespace {

// FROM and WHERE of the visit's claimable findings of the claim package types:
// lines A of the seven key values joined with their finding pattern B.
void claimableLines(Query& q, const std::vector<db::Col>& key, const QString& more = {})
{
    // Leaves the WHERE clause open, so a caller adds its own AND conditions after it. A further
    // table comes in through more, which has to begin with a comma, as in ", IMJUDGNT C". The join
    // gives a line once per matching "R" pattern row, and the extracts of codes put DISTINCT in
    // front of it.
    q << "  FROM IMJUDGMT A, IMJUDGPT B" + more;
    judgement::dayConditions(q, "A", key, Parts::Fixed);
    q << QStringLiteral("   AND A.PKGTYP   IN %1").arg(QLatin1String(judgement::kClaimTypes))
      << "   AND B.JUGCOD   = A.JUGCOD"
      << "   AND B.RSLTYP   = 'R'";
}

// The same over the visit days K of withVisitDays.
void claimableLinesOfVisits(Query& q, const QString& more = {})
{
    // K is there only after withVisitDays has run on the same query. Matching against it replaces
    // the bound key values, so one statement serves all the days.
    q << "  FROM K, IMJUDGMT A, IMJUDGPT B" + more << " WHERE " + sameDayAsK("A")
      << QStringLiteral("   AND A.PKGTYP   IN %1").arg(QLatin1String(judgement::kClaimTypes))
      << "   AND B.JUGCOD   = A.JUGCOD"
      << "   AND B.RSLTYP   = 'R'";
}

// The inner SELECT carries K.N so that the outer one can sort the days in list order. The outer
// list leaves N out, so a reader tells the days apart by their seven key columns.
const char* const kDayOfK = "K.N, K.PATNUM, K.EXMDAT, K.EXMSBK, K.EXMTYP, K.EXMKND, K.EXMSEQ, K.ORDDAT";
const char* const kDayOfZ = "Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.EXMSEQ, Z.ORDDAT";

}  // namespace

int RIMJUDGMT::ListSpecialJudgementsOfVisits(const std::vector<VisitDay>& days)
{
    Query q(Handling::DN);
    withVisitDays(q, days);
    // No finding pattern is joined here, so lines whose code has none come too. The day's key
    // needs no list of its own, as the ToRemark columns include it.
    q << "SELECT " + judgement::columns(Columns::ToRemark, "A.") << "  FROM K, IMJUDGMT A"
      << " WHERE " + sameDayAsK("A")
      << QStringLiteral("   AND A.PKGTYP   IN %1").arg(QLatin1String(judgement::kClaimTypes));
    q << q.d().orderBy("K.N, " + judgement::lineOrder("A"));
    return readList(q);
}

int RIMJUDGMT::ListClaimJudgeTypesOfVisits(const std::vector<VisitDay>& days)
{
    Query q(Handling::DODN);
    withVisitDays(q, days);
    // Values are distinct per day: class "C" on two days gives two rows, but twice on one day
    // gives one.
    q << QStringLiteral("SELECT %1, Z.JUGTYP").arg(QLatin1String(kDayOfZ))
      << QStringLiteral("  FROM (SELECT DISTINCT %1, A.JUGTYP").arg(QLatin1String(kDayOfK));
    claimableLinesOfVisits(q);
    q << "       ) Z";
    q.orderBy("Z.N, Z.JUGTYP");
    return readList(q);
}

int RIMJUDGMT::ListDiseaseCodesCD2OfVisits(const std::vector<VisitDay>& days)
{
    Query q(Handling::DODN);
    withVisitDays(q, days);
    // DISCOD is the line's own, while RELCOD comes from the finding pattern and can differ from
    // the RELCOD stored on the line.
    q << QStringLiteral("SELECT %1, Z.JUGTYP, Z.DISCOD, Z.RELCOD").arg(QLatin1String(kDayOfZ))
      << QStringLiteral("  FROM (SELECT DISTINCT %1, A.JUGTYP, A.DISCOD, B.RELCOD").arg(QLatin1String(kDayOfK));
    claimableLinesOfVisits(q);
    // The whole class is compared, so "C1" and "C2" do not pass as "C".
    q << "   AND A.JUGTYP   IN ('C', 'D2')"
      << "       ) Z";
    q.orderBy("Z.N, Z.JUGTYP, Z.RELCOD");
    return readList(q);
}

int RIMJUDGMT::TopDiseaseCodesOfVisits(const std::vector<VisitDay>& days)
{
    Query q(Handling::DODN);
    withVisitDays(q, days);
    // Characters 4 to 6 are kept, so "DIS123" gives "123". Codes of three characters or fewer give
    // NULL and fold into one row per day and class.
    q << QStringLiteral("SELECT %1, Z.JUGTYP, Z.DISCOD").arg(QLatin1String(kDayOfZ))
      << QStringLiteral("  FROM (SELECT DISTINCT %1, A.JUGTYP, NULLIF(").arg(QLatin1String(kDayOfK)) +
             q.d().substr("A.DISCOD", "4", "3") + ", '') AS DISCOD";
    claimableLinesOfVisits(q);
    q << "   AND A.JUGTYP   IN ('D1', 'D2')"
      << "       ) Z";
    // Within a day "D2" comes before "D1". No limit is set, since it would count rows over all the
    // days together, not per day and class.
    q.orderBy("Z.N, Z.JUGTYP DESC, Z.DISCOD");
    return readList(q);
}

int RIMJUDGMT::ListHazardDigitsOfVisits(const std::vector<VisitDay>& days, const QString& noxtyp)
{
    Query q(Handling::DODN);
    withVisitDays(q, days);
    // The fifth character is kept: "ABCD7" gives "7", and several agents with the same character
    // count once per day.
    q << QStringLiteral("SELECT %1, Z.NOXCOD").arg(QLatin1String(kDayOfZ))
      << QStringLiteral("  FROM (SELECT DISTINCT %1, NULLIF(").arg(QLatin1String(kDayOfK)) +
             q.d().substr("C.NOXCOD", "5", "1") + ", '') AS NOXCOD";
    claimableLinesOfVisits(q, ", IMJUDGNT C");
    q << "   AND A.JUGTYP   IN ('C', 'D1', 'D2')";
    // Agents are tied to the line by day here and by finding code below; with the day alone, a
    // line would also pick up the agents of that day's other findings.
    q << andVisitJoin("C", "A", VisitJoin::Day);
    q << "   AND C.JUGCOD   = A.JUGCOD"
      << "   AND C.NOXTYP   = :NOXTYP"
      << "       ) Z";
    q.bind("NOXTYP", noxtyp);
    q.orderBy("Z.N, Z.NOXCOD");
    return readList(q);
}

int RIMJUDGMT::ListForClaimReportOfVisits(const std::vector<VisitDay>& days, const QString& pkgtyp)
{
    Query q(Handling::DN);
    withVisitDays(q, days);
    q << "SELECT " + judgement::columns(Columns::ToRemark, "A.");
    claimableLinesOfVisits(q);
    // A line whose class is NULL is left out as well, because NOT IN is then unknown rather than
    // true.
    q << "   AND " + q.d().substr("A.JUGTYP", "1", "1") + " NOT IN ('A', 'Z')";
    // Narrows within the claim types: "02" keeps that type alone, while "01" gives no row.
    q.opt(pkgtyp, "   AND A.PKGTYP   = :PKGTYP");
    q << q.d().orderBy("K.N, " + judgement::lineOrder("A"));
    return readList(q);
}

int RIMJUDGMT::ListSpecialJudgements(const VisitDay& day, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT " + judgement::columns(Columns::ToRemark, "A.") << "  FROM IMJUDGMT A";
    // With fixed parts an empty round or date matches no line; it does not widen the read to the
    // whole visit.
    judgement::dayConditions(q, "A", day.cols(), Parts::Fixed);
    q << QStringLiteral("   AND A.PKGTYP   IN %1").arg(QLatin1String(judgement::kClaimTypes));
    q << q.d().orderBy(judgement::lineOrder("A"));
    return readList(q);
}

int RIMJUDGMT::ListClaimJudgeTypes(const VisitDay& day, const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT Z.JUGTYP"
      << "  FROM (SELECT DISTINCT A.JUGTYP";
    claimableLines(q, day.cols());
    q << "       ) Z";
    q.orderBy("Z.JUGTYP");
    return readList(q);
}

int RIMJUDGMT::ListDiseaseCodesCD2(const VisitDay& day, const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT Z.JUGTYP, Z.DISCOD, Z.RELCOD"
      << "  FROM (SELECT DISTINCT A.JUGTYP, A.DISCOD, B.RELCOD";
    claimableLines(q, day.cols());
    q << "   AND A.JUGTYP   IN ('C', 'D2')"
      << "       ) Z";
    q.orderBy("Z.JUGTYP, Z.RELCOD");
    return readList(q);
}

int RIMJUDGMT::TopDiseaseCodes(const VisitDay& day, const QString& jugtyp, const QString& place)
{
    Query q(Handling::DODN, place);
    // The limit applies to the distinct codes in their order, on every engine: the
    // three smallest. A code of fewer than four characters gives the empty code
    // (NULL, as Oracle's SUBSTR gives it), one row however the others render it.
    q << "SELECT Z.JUGTYP, Z.DISCOD"
      << "  FROM (SELECT DISTINCT A.JUGTYP, NULLIF(" + q.d().substr("A.DISCOD", "4", "3") + ", '') AS DISCOD";
    claimableLines(q, day.cols());
    q << "   AND A.JUGTYP   = :JUGTYP"
      << "       ) Z";
    q.bind("JUGTYP", jugtyp);
    q.orderBy("Z.JUGTYP DESC, Z.DISCOD");
    // Counts rows after DISTINCT and the sort: 310, 123, 123, 045 and 200 give 045, 123 and 200.
    // Without DISTINCT the repeated 123 would take up a place.
    q.limit(3);
    return readList(q);
}

int RIMJUDGMT::ListHazardDigits(const VisitDay& day, const QString& noxtyp, const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT Z.NOXCOD"
      << "  FROM (SELECT DISTINCT NULLIF(" + q.d().substr("C.NOXCOD", "5", "1") + ", '') AS NOXCOD";
    claimableLines(q, day.cols(), ", IMJUDGNT C");
    q << "   AND A.JUGTYP   IN ('C', 'D1', 'D2')";
    // Has to follow claimableLines, which opens the WHERE clause that this join extends and names
    // both A and C.
    q << andVisitJoin("C", "A", VisitJoin::Day);
    q << "   AND C.JUGCOD   = A.JUGCOD"
      << "   AND C.NOXTYP   = :NOXTYP"
      << "       ) Z";
    // Bound without a test, so an empty type becomes NULL and matches no agent; it does not mean
    // every type.
    q.bind("NOXTYP", noxtyp);
    q.orderBy("Z.NOXCOD");
    return readList(q);
}

int RIMJUDGMT::ListForClaimReport(const VisitDay& day, const QString& pkgtyp, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT " + judgement::columns(Columns::ToRemark, "A.");
    claimableLines(q, day.cols());
    // Only the first letter counts, so "A1" is dropped like "A". The test comes on top of the
    // pattern and package conditions that claimableLines has already written.
    q << "   AND " + q.d().substr("A.JUGTYP", "1", "1") + " NOT IN ('A', 'Z')";
    q.opt(pkgtyp, "   AND A.PKGTYP   = :PKGTYP");
    q << q.d().orderBy(judgement::lineOrder("A"));
    return readList(q);
}
