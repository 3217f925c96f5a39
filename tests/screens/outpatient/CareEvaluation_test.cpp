#include "screens/outpatient/CareEvaluation.h"
#include <gtest/gtest.h>
#include <functional>

using namespace vc080;

namespace {

// Every count and flag on one line, so a case shows all that differs.
std::string vc080evalLine(const RiskCounts& c)
{
    return QStringLiteral("RF=%1 CR=%2 CI=%3 CHD=%4 MO=%5 MC=%6 ESH=%7 DG=%8 OD=%9 NCEP=%10 dys=%11 dia=%12 ren=%13 ratio=%14")
        .arg(c.RiskFactorCount)
        .arg(c.CardioRenalCount)
        .arg(c.CompellingIndicationCount)
        .arg(c.ChdEquivalentCount)
        .arg(c.MetabolicOtherCount)
        .arg(c.MetabolicComponentCount)
        .arg(c.EshRiskFactorCount)
        .arg(c.DiabetesByGlucose)
        .arg(c.OrganDamageCount)
        .arg(c.NcepRiskFactorCount)
        .arg(int(c.dyslipidaemia))
        .arg(int(c.diabetes))
        .arg(int(c.renal))
        .arg(c.albuminRatio)
        .toStdString();
}

// A man of 40 who is active enough, with no answers and no results: nothing counts.
RiskInput vc080evalBase()
{
    RiskInput in;
    in.sex = "M";
    in.age = 40;
    in.activityScore = 6;
    return in;
}

}  // namespace

TEST(CareRiskCounts, EachFactorCountsWhereItsSchemesSay)
{
    struct Case {
        const char* name;
        std::function<void(RiskInput&)> set;
        const char* expected;
    };
    const Case cases[] = {
        {"nothing", [](RiskInput&) {}, "RF=0 CR=0 CI=0 CHD=0 MO=0 MC=0 ESH=0 DG=0 OD=0 NCEP=0 dys=0 dia=0 ren=0 ratio="},
        {"man of 50, HDL 65, SBP 150, smoker",
         [](RiskInput& in) {
             in.age = 50;
             in.results.hdl = "65";
             in.results.systolic = "150";
             in.currentSmoker = true;
         },
         "RF=1 CR=0 CI=0 CHD=0 MO=1 MC=0 ESH=1 DG=0 OD=0 NCEP=2 dys=0 dia=0 ren=0 ratio="},
        {"diagnosed diabetic woman without results",
         [](RiskInput& in) {
             in.sex = "F";
             in.diabetesDiagnosed = true;
         },
         "RF=1 CR=0 CI=1 CHD=1 MO=1 MC=0 ESH=0 DG=0 OD=0 NCEP=0 dys=0 dia=1 ren=0 ratio="},
        {"glucose 150 without hours after meal: not diabetes by glucose",
         [](RiskInput& in) { in.results.glucose = "150"; },
         "RF=0 CR=0 CI=0 CHD=0 MO=1 MC=0 ESH=1 DG=1 OD=0 NCEP=0 dys=0 dia=0 ren=0 ratio="},
        {"glucose 130 fasting",
         [](RiskInput& in) {
             in.results.glucose = "130";
             in.results.hoursAfterMeal = "0";
         },
         "RF=1 CR=0 CI=1 CHD=1 MO=1 MC=0 ESH=1 DG=1 OD=0 NCEP=0 dys=0 dia=1 ren=0 ratio="},
        {"glucose 199 two hours after a meal: impaired tolerance and one glucose criterion",
         [](RiskInput& in) {
             in.results.glucose = "199";
             in.results.hoursAfterMeal = "2";
         },
         "RF=0 CR=0 CI=0 CHD=0 MO=1 MC=0 ESH=2 DG=2 OD=0 NCEP=0 dys=0 dia=0 ren=0 ratio="},
        {"woman of 58 after menopause",
         [](RiskInput& in) {
             in.sex = "F";
             in.age = 58;
             in.menopause = true;
         },
         "RF=1 CR=0 CI=0 CHD=0 MO=0 MC=0 ESH=1 DG=0 OD=0 NCEP=1 dys=0 dia=0 ren=0 ratio="},
        {"urine albumin 0 with protein 500: no ratio",
         [](RiskInput& in) {
             in.results.urineAlbumin = "0";
             in.results.urineProtein = "500";
         },
         "RF=1 CR=1 CI=0 CHD=0 MO=0 MC=0 ESH=0 DG=0 OD=0 NCEP=0 dys=0 dia=0 ren=1 ratio="},
        {"urine albumin 45 and protein 30: the ratio derived",
         [](RiskInput& in) {
             in.results.urineAlbumin = "45";
             in.results.urineProtein = "30";
         },
         "RF=1 CR=0 CI=0 CHD=0 MO=0 MC=0 ESH=0 DG=0 OD=0 NCEP=0 dys=0 dia=0 ren=0 ratio=1.5"},
        {"pressure and glucose components with a waist",
         [](RiskInput& in) {
             in.results.waist = "85";
             in.results.systolic = "135";
             in.results.glucose = "110";
         },
         "RF=0 CR=0 CI=0 CHD=0 MO=2 MC=2 ESH=1 DG=0 OD=0 NCEP=0 dys=0 dia=0 ren=0 ratio="},
        {"the same without a waist: no components",
         [](RiskInput& in) {
             in.results.systolic = "135";
             in.results.glucose = "110";
         },
         "RF=0 CR=0 CI=0 CHD=0 MO=2 MC=0 ESH=1 DG=0 OD=0 NCEP=0 dys=0 dia=0 ren=0 ratio="},
        {"no activity answers",
         [](RiskInput& in) { in.activityScore = 0; },
         "RF=1 CR=0 CI=0 CHD=0 MO=0 MC=0 ESH=0 DG=0 OD=0 NCEP=0 dys=0 dia=0 ren=0 ratio="},
        {"ten urine casts count as a number",
         [](RiskInput& in) { in.results.urineCast = "10"; },
         "RF=1 CR=0 CI=1 CHD=0 MO=0 MC=0 ESH=0 DG=0 OD=0 NCEP=0 dys=0 dia=0 ren=0 ratio="},
        {"a cast text that is no number",
         [](RiskInput& in) { in.results.urineCast = "few"; },
         "RF=0 CR=0 CI=0 CHD=0 MO=0 MC=0 ESH=0 DG=0 OD=0 NCEP=0 dys=0 dia=0 ren=0 ratio="},
        {"angina and chronic kidney disease in the history",
         [](RiskInput& in) {
             in.history[0] = true;
             in.history[10] = true;
         },
         "RF=2 CR=2 CI=2 CHD=1 MO=0 MC=0 ESH=0 DG=0 OD=0 NCEP=0 dys=0 dia=0 ren=1 ratio="},
        {"results that are 0 or no number meet no threshold",
         [](RiskInput& in) {
             in.results.hdl = "abc";
             in.results.systolic = "0";
             in.results.totalCholesterol = "<";
             in.results.filtrationRate = "0";
         },
         "RF=0 CR=0 CI=0 CHD=0 MO=0 MC=0 ESH=0 DG=0 OD=0 NCEP=0 dys=0 dia=0 ren=0 ratio="},
        {"a woman with low HDL, high triglyceride and a large waist",
         [](RiskInput& in) {
             in.sex = "F";
             in.results.hdl = "45";
             in.results.triglyceride = "180";
             in.results.waist = "88";
         },
         "RF=1 CR=0 CI=0 CHD=0 MO=2 MC=3 ESH=2 DG=0 OD=0 NCEP=0 dys=1 dia=0 ren=0 ratio="},
        {"a young man whose father had a stroke, with a low filtration rate",
         [](RiskInput& in) {
             in.familyAnswer = "21222";
             in.results.filtrationRate = "55";
             in.results.creatinine = "1.6";
         },
         "RF=3 CR=1 CI=2 CHD=0 MO=0 MC=0 ESH=1 DG=0 OD=1 NCEP=1 dys=0 dia=0 ren=1 ratio="},
    };
    for (const Case& c : cases) {
        RiskInput in = vc080evalBase();
        c.set(in);
        EXPECT_EQ(vc080evalLine(CountRiskFactors(in)), c.expected) << c.name;
    }
}

TEST(CareRiskCounts, ActivityScoreCountsAnUnansweredQuestionAsMinusOne)
{
    GeneralAnswers a;
    EXPECT_EQ(ActivityScore(a, false), 0);  // no questionnaire row
    EXPECT_EQ(ActivityScore(a, true), -3);
    a.activity = {2, kNone, 1};
    EXPECT_EQ(ActivityScore(a, true), 2);
    a.activity = {7, 7, 7};
    EXPECT_EQ(ActivityScore(a, true), 21);
}
