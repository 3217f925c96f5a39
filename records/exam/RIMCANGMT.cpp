/*
 * Defines the stomach screening tables and their descriptor, and adds two lists of claimed
 * findings to what the shared templates give. Both lists start from the main row, which holds the
 * claim flag, and join the finding rows of the same visit day. One serves a single visit, the
 * other many visits in one statement.
 */
#include "records/exam/RIMCANGMT.h"
#include "records/exam/ExamStatements.h"

QVS_DEFINE_TABLE(IMCANGMT, IMCANGMT_TABLE, db::Stamps::Entry, "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT");
// LESCOD ends the key, so a finding seen at several sites has one row per site.
QVS_DEFINE_TABLE(IMCANGNT, QVS_CANCER_FINDING_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDTYP, JUGCOD, LESCOD");

namespace cancer {
constexpr const char* kStomachSites[] = {"C01", "C02", "C03", "C04", "C05", "C06", "C07", "C08"};
const Organ kStomach{.main = &IMCANGMT,
                     .findings = &IMCANGNT,
                     .sites = kStomachSites,
                     .lesionExam = LesionExam::Always,
                     .flagGroups = FlagGroups::DateAndFinding,
                     .typedSite = nullptr};
}  // namespace cancer

int RIMCANGNT::ListClaimedFindings(const VisitDay& day, const QString& ordtyp, const QString&)
{
    // The key and the claim flag stand on the main row.
    db::Query q(db::Handling::None);
    // The inner DISTINCT leaves out LESCOD and so folds the sites: a finding stored for C01, C02
    // and C05 with one date and name comes back once. ORDTYP is not selected either, so without a
    // filter on it the same date, code and name from both examinations also give one row.
    q << "SELECT Z.CANDAT, Z.JUGCOD, Z.JUGNME"
      << "  FROM (SELECT DISTINCT A.CANDAT, A.JUGCOD, A.JUGNME"
      << "          FROM IMCANGMT B"
      << "          JOIN IMCANGNT A ON " + visitJoin("A", "B", VisitJoin::Day);
    exam::keyConditions(q, "B", day, exam::Parts::Required);
    q << "   AND B.REQTYP   = :REQTYP";
    q.bind("REQTYP", QStringLiteral("Y"));
    q.opt(ordtyp, "   AND A.ORDTYP   = :ORDTYP");
    q << "       ) Z";
    q.orderBy("Z.CANDAT, Z.JUGCOD");
    return readList(q);
}

int RIMCANGNT::ListClaimedFindingsOfVisits(const std::vector<VisitDay>& days, const QString& ordtyp)
{
    db::Query q(db::Handling::None);
    withVisitDays(q, days);
    // K.N is carried through the inner select for the outer ORDER BY alone; the visit key columns
    // in the result tell the caller which visit a finding belongs to.
    q << "SELECT Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.EXMSEQ, Z.ORDDAT, Z.CANDAT, Z.JUGCOD, Z.JUGNME"
      << "  FROM (SELECT DISTINCT K.N, K.PATNUM, K.EXMDAT, K.EXMSBK, K.EXMTYP, K.EXMKND, K.EXMSEQ, K.ORDDAT,"
      << "               A.CANDAT, A.JUGCOD, A.JUGNME"
      << "          FROM K"
      << "          JOIN IMCANGMT B ON " + sameDayAsK("B")
      << "          JOIN IMCANGNT A ON " + visitJoin("A", "B", VisitJoin::Day) << "         WHERE B.REQTYP   = :REQTYP";
    q.bind("REQTYP", QStringLiteral("Y"));
    q.opt(ordtyp, "           AND A.ORDTYP   = :ORDTYP");
    q << "       ) Z";
    q.orderBy("Z.N, Z.CANDAT, Z.JUGCOD");
    return readList(q);
}

QString ReadTextIMCANGMT(const VisitDay& day, const QString& place)
{
    return cancer::readText(IMCANGMT, day, place);
}
