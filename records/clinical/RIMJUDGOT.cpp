/*
 * Reads and writes single finding lines by their whole key, and answers two report questions about
 * the lines of a visit. The key read, Insert and Update share one handling, so the caller's place
 * alone picks the database they work on. Both report queries build their conditions from the parts
 * of the visit day and leave their rows in the record's list.
 */
#include "records/clinical/RIMJUDGOT.h"
#include "records/clinical/ExamDayStatements.h"
#include "records/clinical/JudgementStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

namespace {

// Pasted into the SQL as text, so it must stay a constant. MaxWorkCode uses it for "01" and,
// negated, for "02", which keeps the two selectors complementary when a type is added.
const char* const kRowPackageTypes = "('01', '09', '10', '11')";

}  // namespace

int RIMJUDGOT::SelectByKey(const VisitDay& day, const QString& jugcod, const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMJUDGMT.selectExcept({"EXAMYY", "TAGCOD", "JUGCNT", "REMAK2"}) << "  FROM IMJUDGMT";
    std::vector<db::Col> k = day.cols();
    k.emplace_back("JUGCOD", jugcod);
    q.where(k);
    return readOne(q);
}

int RIMJUDGOT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DODN, place);
    q.insert(IMJUDGMT, db::values(row), Audit::Entry);
    return write(q);
}

int RIMJUDGOT::Update(const Row& row, const QString& place)
{
    Query q(Handling::DODN, place);
    // The eight key columns stay out of the SET list because the WHERE below finds the line by
    // them.
    q.update(IMJUDGMT,
             db::valuesExcept(row, {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "JUGCOD"}),
             Audit::Edit);
    q.where(db::keyOf(IMJUDGMT, row));
    return write(q);
}

int RIMJUDGOT::MaxWorkCode(const VisitDay& day, const QString& selector, const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT MAX(WOKCOD) AS WOKCOD"
      << "  FROM IMJUDGMT";
    // The first five day parts are always compared; an empty EXMSEQ or ORDDAT drops its condition.
    judgement::conditions(q, {}, judgement::dayParts(day), 5);
    if (selector == QLatin1String("01"))
        q << QStringLiteral("   AND PKGTYP   IN %1").arg(QLatin1String(kRowPackageTypes));
    else if (selector == QLatin1String("02"))
        // A line without a package type belongs to the other packages, not to none.
        q << QStringLiteral("   AND (PKGTYP NOT IN %1 OR %2)")
                 .arg(QLatin1String(kRowPackageTypes), q.d().isEmpty(QStringLiteral("PKGTYP")));
    // One row also when no line qualifies: element 0 is then empty.
    return readList(q);
}

int RIMJUDGOT::ListWithNoxByRelation(const VisitDay& day, const QString& relcod, const QString& noxcod)
{
    Query q(Handling::None);
    q << "SELECT Z.JUGCOD, Z.JUGNME, Z.JUGTYP, Z.RELCOD, Z.NOXCOD, Z.NOXNME"
      << "  FROM (SELECT DISTINCT A.JUGCOD, A.JUGNME, A.JUGTYP, A.RELCOD, B.NOXCOD, C.PKGNM2 AS NOXNME"
      << "          FROM IMJUDGMT A, IMJUDGNT B, IMPAKGMT C";
    // Eight covers the seven day parts and RELCOD, so here none of them is optional.
    judgement::conditions(q, "A.", judgement::dayParts(day, {{"RELCOD", relcod}}), 8);
    judgement::sameLine(q, "B.", "A.");
    q << "   AND B.NOXTYP   = '1'"
      << "   AND B.NOXCOD   = :NOXCOD"
      << "   AND C.EXAMYY   = B.EXAMYY"
      << "   AND C.PKGCOD   = B.NOXCOD"
      << "       ) Z";
    q.bind("NOXCOD", noxcod);
    q.orderBy("Z.NOXNME, Z.NOXCOD, Z.JUGTYP DESC, Z.JUGNME, Z.JUGCOD");
    return readList(q);
}
