/*
 * Defines the colorectal screening tables, a main row per visit and its finding rows, and the
 * descriptor that hands both to the shared cancer templates.
 */
#include "records/exam/RIMCANCCT.h"
#include "records/exam/ExamStatements.h"

// JUGTXT stands in this table list but not in the record's columns, so the text is fetched apart,
// through ReadTextIMCANCCT.
QVS_DEFINE_TABLE(IMCANCCT, IMCANCCT_TABLE, db::Stamps::Entry, "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT");
QVS_DEFINE_TABLE(IMCANCNT, QVS_CANCER_FINDING_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDTYP, JUGCOD, LESCOD");

namespace cancer {
constexpr const char* kColorectalSites[] = {"C01", "C02", "C03", "C04", "C05", "C06", "C07", "C08", "C09", "C10"};
const Organ kColorectal{.main = &IMCANCCT,
                        .findings = &IMCANCNT,
                        .sites = kColorectalSites,
                        .lesionExam = LesionExam::WhenGiven,
                        .flagGroups = FlagGroups::DateAndFinding,
                        .typedSite = nullptr};
}  // namespace cancer

QString ReadTextIMCANCCT(const VisitDay& day, const QString& place)
{
    return cancer::readText(IMCANCCT, day, place);
}
