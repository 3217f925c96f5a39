/*
 * Defines the liver screening tables and their descriptor, and writes the detail columns of single
 * ultrasound findings. The three update methods differ only in the columns they name;
 * setLiverDetails builds and runs the statement for each of them.
 */
#include "records/exam/RIMCANHMT.h"
#include "records/exam/ExamStatements.h"

QVS_DEFINE_TABLE(IMCANHMT, IMCANHMT_TABLE, db::Stamps::Entry, "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT");
QVS_DEFINE_TABLE(IMCANHNT, QVS_CANCER_FINDING_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDTYP, JUGCOD, LESCOD");

namespace cancer {
constexpr const char* kLiverSites[] = {"C01", "C02", "C03", "C04", "C05", "C06", "C07", "C08"};
const Organ kLiver{.main = &IMCANHMT,
                   .findings = &IMCANHNT,
                   .sites = kLiverSites,
                   .lesionExam = LesionExam::Always,
                   .flagGroups = FlagGroups::Date,
                   .typedSite = nullptr};

namespace {
// The named detail columns of the row, nothing else.
int setLiverDetails(const std::vector<db::Col>& sets, const VisitDay& k)
{
    // The key condition keeps the update to one visit. The result is a constant 0, so it does not
    // tell a caller whether a row was matched.
    db::Query q(db::Handling::None);
    q.update(IMCANHMT, sets, db::Audit::None);
    q.where(k.cols());
    q.exec();
    return 0;
}
}  // namespace
}  // namespace cancer

int RIMCANHMT::UpdateHccType(const VisitDay& day, const QString& hcctyp)
{
    return cancer::setLiverDetails({{"HCCTYP", hcctyp}}, day);
}

int RIMCANHMT::UpdateHccSecond(const VisitDay& day, const QString& hcctp2, const QString& hcct21, const QString& hcct22)
{
    // Each call overwrites all three columns, so a caller changing only the size must pass the
    // current HCCTP2 and HCCT21 as well.
    return cancer::setLiverDetails({{"HCCTP2", hcctp2}, {"HCCT21", hcct21}, {"HCCT22", hcct22}}, day);
}

int RIMCANHMT::UpdateHccThird(const VisitDay& day, const QString& hcctp3, const QString& hcctx3)
{
    return cancer::setLiverDetails({{"HCCTP3", hcctp3}, {"HCCTX3", hcctx3}}, day);
}

QString ReadTextIMCANHMT(const VisitDay& day, const QString& place)
{
    return cancer::readText(IMCANHMT, day, place);
}
