// Every statistics statement reads through the indexes: a period through the
// visits' date or workplace index, the rest through the keys of the rows joined.
#include "StatsFixture.h"
#include "records/clinical/RIMJUDG7T.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/statistics/TIMJUDGMT.h"
#include "records/visit/RIMRESVPT.h"
#include "records/statistics/TIMRESVMT.h"
#include "support/PlanCheck.h"

namespace {

// One operation per line, with a workplace given as the screens give it.
std::vector<PlannedOperation> statisticsOperations(const QString& W)
{
    // The lambdas below copy these and W by value. They are run after this function has returned,
    // so capturing by reference would leave them with dead locals.
    const QString F = statstest::kFrom, T = statstest::kTo, Y = statstest::kYear;
    // A new operation also needs the expected count in the test below raised. The name "items of a
    // workplace" is looked up there as well, so changing it here alone would keep that entry in
    // the run without a workplace. Where the flag is "10" or a kind is given, the statement is
    // planned with that extra condition, which can change the path the engine takes.
    return {
        {"period dates per kind", [=] { TIMRESVMT().SelectExamKindSeqDates(F, T, "", "", "", "", W, "10", Y, ""); }},
        {"period dates", [=] { TIMRESVMT().SelectExamDates(F, T, "", "", "01", "", W, "10", Y, ""); }},
        {"examinees by kind", [=] { TIMRESVMT().CountByKindSex(F, T, "", "", "", "", W, "10", Y, ""); }},
        {"examinees by job type", [=] { TIMRESVMT().CountByJobTypeSex(F, T, "", "", "", "", W, Y, ""); }},
        {"examinees by package code", [=] { TIMRESVMT().CountByKindSexLike(F, T, "", "", "01", "", W, "", ""); }},
        {"examinees, workplace status", [=] { TIMRESVMT().CountByKindSexSpecial(F, T, "", "", W, Y, ""); }},
        {"finding lines by kind", [=] { TIMRESVMT().CountFindingsByKindSex(F, T, "", "", "", "1", W, Y, ""); }},
        {"finding lines by job type", [=] { TIMRESVMT().CountFindingsByJobTypeSex(F, T, "", "", "", "", W, Y, ""); }},
        {"life-transition findings", [=] { TIMRESVMT().CountFindingsByKindSex7(F, T, "", "", "", "", W, Y, ""); }},
        {"life-transition findings by job type", [=] { TIMRESVMT().CountFindingsByJobTypeSex7(F, T, "", "", "", "", W, Y, ""); }},
        {"grades", [=] { TIMRESVMT().CountByJudgementGrade(F, T, "", "", "", "", W, "10", Y, ""); }},
        {"grades by job type", [=] { TIMRESVMT().CountByJudgementGradeJobType(F, T, "", "", "", "", W, Y, ""); }},
        {"life-transition grades", [=] { TIMRESVMT().CountByJudgementGrade7(F, T, "", "", "", "", W, "", Y, ""); }},
        {"life-transition grades by job type", [=] { TIMRESVMT().CountByJudgementGradeJobType7(F, T, "", "", "", "", W, Y, ""); }},
        {"grades, workplace status", [=] { TIMRESVMT().CountByJudgementGradePatient(F, T, "", "", W, Y, ""); }},
        {"rechecks not done", [=] { TIMRESVMT().CountRecheckNotDoneByKindSex(F, T, "", "", "", "", W, Y, ""); }},
        {"rechecks not done by job type", [=] { TIMRESVMT().CountRecheckNotDoneByJobTypeSex(F, T, "", "", "", "", W, Y, ""); }},
        {"diseases", [=] { TIMRESVMT().CountByDiseaseWorkYearsAge(F, T, "", "", "", "", W, Y, ""); }},
        {"life-transition diseases", [=] { TIMRESVMT().CountByDiseaseWorkYearsAge7(F, T, "", "", "", "", W, Y, ""); }},
        {"disease classes", [=] { TIMRESVMT().CountByDiseaseSex(F, T, "", "", "", "", W, "10", Y, ""); }},
        {"diseases by judgement class", [=] { TIMRESVMT().CountByJudgementDiseaseWorkYearsAge(F, T, "", "", "", "", W, "", Y, ""); }},
        {"harmful factors", [=] { TIMRESVMT().CountByHarmfulFactor(F, T, "", "", "", "", W, "10", Y, ""); }},
        {"harmful factors, workplace status", [=] { TIMRESVMT().CountByHarmfulFactorSex(F, T, "", "", W, Y, ""); }},
        {"harmful-factor grades", [=] { TIMRESVMT().CountByHarmfulFactorGrade(F, T, "", "", "", "", W, "", Y, ""); }},
        {"harmful-factor grades, workplace status", [=] { TIMRESVMT().CountByHarmfulFactorGrade2(F, T, "", "", W, Y, ""); }},
        {"after-care measures", [=] { TIMRESVMT().CountByFollowUpMeasure(F, T, "", "", "", "", W, "10", Y, ""); }},
        {"after-care measures, type 02", [=] { TIMRESVMT().CountByFollowUpMeasure2(F, T, "", "", "", "", W, Y, ""); }},
        {"after-care measures, life transition", [=] { TIMRESVMT().CountByFollowUpMeasure7(F, T, "", "", "", "", W, Y, ""); }},
        {"after-care examinees", [=] { TIMRESVMT().SelectFollowUpExaminees(F, T, "", "", "02", "", W, "", Y, ""); }},
        {"after-care examinees, life transition", [=] { TIMRESVMT().SelectFollowUpExaminees7(F, T, "", "", "07", "", W, "", Y, ""); }},
        {"examinees of a workplace", [=] { TIMRESVMT().SelectExamineesOfWorkplace(F, T, "", "", "", "", W, "", Y, ""); }},
        {"chest films", [=] { TIMRESVMT().CountChestXrayFilms(F, T, "", "", "01", "1", W, "10", ""); }},
        {"chest readings", [=] { TIMRESVMT().SelectChestXrayReadings(F, T, "", "", "01", "1", W, "10", ""); }},
        {"workplace header", [=] { TIMRESVMT().SelectWorkplaceHeader(F, T, "", "01", W, Y, ""); }},
        {"per judging doctor", [=] { TIMRESVMT().CountByJudgingDoctor(F, T, "01", W, Y, ""); }},
        {"examinees of a doctor", [=] { TIMRESVMT().SelectExamineesByDoctor(F, T, "01", W, Y, "DR1", "", ""); }},
        {"items of a workplace", [=] { TIMRESVMT().SelectExamItemsOfWorkplace(Y, "", "", "01", "", W, ""); }},
        {"visits by consent", [=] { TIMRESVMT().SelectExamineesByAgreement(F, T, "", "", "", "01", "", W, "Y", ""); }},
        {"observation cases", [=] { TIMJUDGMT().SelectExamineesWithC(F, T, "01", W, ""); }},
        {"status counts", [=] { TIMJUDGMT().CountByStatus(F, T, "01", W, ""); }},
        {"factor columns", [=] { TIMJUDGMT().CountByFactorGroup(F, T, "01", W, ""); }},
        {"factor columns with C1", [=] { TIMJUDGMT().CountByFactorGroupC1(F, T, "01", W, ""); }},
        {"factor columns with D1", [=] { TIMJUDGMT().CountByFactorGroupD1(F, T, "01", W, ""); }},
        {"judgement lines", [=] { TIMJUDGMT().SelectJudgementsOfExaminee("P01", "01", "", F, T, T, "R"); }},
        {"life-transition judgement lines", [=] { TIMJUDGMT().SelectJudgementsOfExaminee7("P05", "07", "", F, T, "R"); }},
        {"second-round judgements", [=] { TIMJUDGMT().SelectSecondJudgements7("P05", "", "", "", T, ""); }},
        {"judgement lines by relation", [=] { TIMJUDGMT().SelectJudgementsByRelation("P01", "01", "", F, T, T, "RC1", "01", "R"); }},
        {"judgement lines of every type", [=] { TIMJUDGMT().SelectJudgementsOfExaminee3("P01", F, T, T, ""); }},
    };
}

}  // namespace

// Collects the statements of all the operations above and fails if the engine would read a table
// from end to end for one of them.
class StatisticsPlans : public StatsTest {};

TEST_P(StatisticsPlans, EveryOperationUsesIndexes)
{
    // Both forms are needed because an empty workplace drops its condition from the statement.
    // With C001 the engine can enter through the workplace, without it only the period is left to
    // narrow the visits, and a plan that is fine for one says nothing about the other.
    for (const QString& workplace : {QStringLiteral("C001"), QString()}) {
        // The list is built anew in each pass, since the workplace is fixed in the lambdas when
        // they are created.
        std::vector<PlannedOperation> ops = statisticsOperations(workplace);
        // The count is checked before an entry is taken out, so it holds for both passes; 47
        // operations remain in the second one. It stops the test at once, because a shortened list
        // would otherwise pass with fewer statements looked at.
        ASSERT_EQ(ops.size(), 48u);
        // The item list has no period: without a workplace it reads the year's visits.
        if (workplace.isEmpty())
            std::erase_if(ops, [](const PlannedOperation& op) { return qstrcmp(op.name, "items of a workplace") == 0; });
        // The result holds one text per full scan found, so an empty list is the good outcome. All
        // operations are planned before anything is judged, which lets one run report all
        // offenders together.
        const QStringList scans = fullScans("QVSOCSD", ops);
        // The message starts with the workplace to tell the two passes apart; an empty first line
        // means the pass without one.
        EXPECT_TRUE(scans.isEmpty()) << workplace.toStdString() << "\n" << scans.join("\n\n").toStdString();
    }
}

// Both engines have to be asked, since each chooses its own plan for the same operation.
QVS_BOTH_ENGINES(StatisticsPlans);

// The reads of many visits at once go from the bound keys to each table's key.
class ManyVisitPlans : public StatsTest {
protected:
    // Adds two tables to those of the base fixture instead of replacing them. The call must name
    // StatsTest, because an unqualified tables() would come back to this override and never end.
    QStringList tables() const override { return StatsTest::tables() << "IMPITEMT" << "IMPAKGDT"; }
};

// These reads take lists of keys instead of a period, so no workplace pass is needed: the keys
// alone must lead to the rows.
TEST_P(ManyVisitPlans, KeyedReadsUseIndexes)
{
    // Two visits that differ in patient, day and kind, so the statements are planned for a list
    // and not for a single key. The second argument of exmdatOf is month and day: "0305" belongs
    // to the visit of 20250305 that P01 has below.
    const QList<VisitKey> visits = {{"P01", exmdatOf("01", "0305"), "1", "1", "01", "1"},
                                    {"P02", exmdatOf("02", "0310"), "1", "1", "02", "1"}};
    // The two examinees cover both gaps in the rounds: P01 has a second round and no third, P02 a
    // third and no second. An empty day stands for a round that didn't take place. Designated
    // initializers must keep the order in which the struct declares its fields.
    const QList<TIMJUDGMT::ExamineeRounds> examinees = {
        {.PATNUM = "P01", .EXMKND = "01", .ORDDAT = "20250305", .ORDDT2 = "20250320", .ORDDT3 = ""},
        {.PATNUM = "P02", .EXMKND = "02", .ORDDAT = "20250310", .ORDDT2 = "", .ORDDT3 = "20250328"}};
    using Lines = TIMJUDGMT::LinesOf;
    // The same examinees go through the three kinds of lines, since the choice of LinesOf decides
    // what is read for them. The re-examination switch "R" is given for the first two and left
    // empty for lines of any kind. The lists are captured by value, so the calls keep their own
    // copies.
    const std::vector<PlannedOperation> ops = {
        {"lines of examinees", [=] { TIMJUDGMT().SelectJudgementsOfExaminees(examinees, Lines::Kind, "R"); }},
        {"life-transition lines of examinees", [=] { TIMJUDGMT().SelectJudgementsOfExaminees(examinees, Lines::Kind7, "R"); }},
        {"lines of every type of examinees", [=] { TIMJUDGMT().SelectJudgementsOfExaminees(examinees, Lines::AnyKind, ""); }},
        {"second-round judgements of examinees", [=] { TIMJUDGMT().SelectSecondJudgementsOfExaminees7(examinees); }},
        {"second-round texts of days", [=] {
             // This read needs the day beside the key, so it gets a pair of its own: round "2" of
             // P05 in kind "07" with its day 20250325. The last argument names the text field to
             // read.
             RIMJUDG7T().ListTextsOfDays({VisitDay(VisitKey{"P05", exmdatOf("07", "0325"), "1", "1", "07", "2"}, "20250325")},
                                         "TXT2");
         }},
        {"finding lines of visits", [=] { RIMJUDGMT().ListLinesOfVisits(visits); }},
        {"after-care codes of visits", [=] { RIMJUDGNT().ListNoxOfVisits(visits); }},
        {"abnormal items of visits", [=] { RIMEXAMMT().ListAbnormalItemsOfVisits(visits); }},
        {"long texts of visits", [=] { RIMEXAMMT().ListLongTextsOfVisits(visits); }},
        {"package notes of visits", [=] { RIMEXAMMT().ListPackageItemNotesOfVisits(visits); }},
        {"main packages of visits", [=] { RIMRESVPT().ListMainPackagesOfVisits(visits); }},
        {"harmful-factor groups of visits", [=] { RIMRESVPT().ListNoxGroupsOfVisits(visits); }},
    };
    // One pass is enough here, with the same rule as above: a text for each full scan, and none if
    // the keys were used throughout.
    const QStringList scans = fullScans("QVSOCSD", ops);
    EXPECT_TRUE(scans.isEmpty()) << scans.join("\n\n").toStdString();
}

// Long key lists are where the engines' plans may part, so this suite too is run on both.
QVS_BOTH_ENGINES(ManyVisitPlans);
