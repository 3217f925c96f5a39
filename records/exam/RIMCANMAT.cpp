/*
 * Defines the breast screening tables and the descriptor that ties them to the shared cancer
 * templates.
 */
#include "records/exam/RIMCANMAT.h"
#include "records/exam/ExamStatements.h"

QVS_DEFINE_TABLE(IMCANMAT, IMCANMAT_TABLE, db::Stamps::Entry, "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT");
QVS_DEFINE_TABLE(IMCANMNT, QVS_CANCER_FINDING_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDTYP, JUGCOD, LESCOD");

namespace cancer {
constexpr const char* kBreastSites[] = {"C01", "C02", "C03", "C04", "C05", "C06", "C99"};
// The typed site must stay the same code as the last entry of kBreastSites: C99 is listed as a
// position there and named again here as the one that carries typed text.
const Organ kBreast{.main = &IMCANMAT,
                    .findings = &IMCANMNT,
                    .sites = kBreastSites,
                    .lesionExam = LesionExam::WhenGiven,
                    .flagGroups = FlagGroups::DateAndFinding,
                    .typedSite = "C99"};
}  // namespace cancer

QString ReadTextIMCANMAT(const VisitDay& day, const QString& place)
{
    return cancer::readText(IMCANMAT, day, place);
}
