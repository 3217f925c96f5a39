/*
 * Checks the rules that turn a visit's answers and results into risk counts, classes, advice and
 * charts, mostly as tables of input and expected output. The plain TEST cases call functions on
 * values alone; the fixtures derived from DbTest first store the code, rule or visit rows that the
 * function under test reads, and run on both engines. Results build on each other: pressure
 * classes feed the KOSHA and ESH codes, risk counts feed the metabolic verdict and the lipid
 * advice, and Evaluate joins them for a whole visit. Numeric results travel as text, so many cases
 * probe empty, "0" and non-numeric strings. In the questionnaire answers 0 means yes, 1 means no,
 * and an unanswered question has its own value.
 */
#include "screens/outpatient/CareBarChart.h"
#include "screens/outpatient/CareEvaluation.h"
#include "support/DbFixture.h"
#include <gtest/gtest.h>
#include <functional>

using namespace vc080;

namespace {

// Every count and flag on one line, so a case shows all that differs.
std::string vc080evalLine(const RiskCounts& c)
{
    // Each arg() fills the lowest marker still open, so the order of the calls must match the
    // order of the names. The flags are cast to int to print as 0 or 1; the ratio is already text
    // and is empty when none could be formed.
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
    // The activity score has to be set: left at 0 it would count as a risk factor by itself, as
    // the case "no activity answers" shows, and each expected line would be one higher in RF.
    RiskInput in;
    in.sex = "M";
    in.age = 40;
    in.activityScore = 6;
    return in;
}

}  // namespace

// Each case changes a few inputs of the neutral man and compares the whole line, so a factor that
// starts to count in another scheme shows up too.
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
             // NCEP=2 fits three factors, age, pressure and smoking, less one for the protective
             // HDL of 65.
             in.age = 50;
             in.results.hdl = "65";
             in.results.systolic = "150";
             in.currentSmoker = true;
         },
         "RF=1 CR=0 CI=0 CHD=0 MO=1 MC=0 ESH=1 DG=0 OD=0 NCEP=2 dys=0 dia=0 ren=0 ratio="},
        {"diagnosed diabetic woman without results",
         [](RiskInput& in) {
             // The diagnosis alone sets dia, CHD and CI, while DG stays 0, since that count needs
             // a measured glucose.
             in.sex = "F";
             in.diabetesDiagnosed = true;
         },
         "RF=1 CR=0 CI=1 CHD=1 MO=1 MC=0 ESH=0 DG=0 OD=0 NCEP=0 dys=0 dia=1 ren=0 ratio="},
        {"glucose 150 without hours after meal: not diabetes by glucose",
         [](RiskInput& in) { in.results.glucose = "150"; },
         "RF=0 CR=0 CI=0 CHD=0 MO=1 MC=0 ESH=1 DG=1 OD=0 NCEP=0 dys=0 dia=0 ren=0 ratio="},
        {"glucose 130 fasting",
         [](RiskInput& in) {
             // The "0" hours mark the sample as fasting, and that makes it diabetes. The case
             // before has a higher glucose, 150, but no hours, and leaves dia at 0.
             // ClassifyGlucose differs here: it takes missing hours as fasting.
             in.results.glucose = "130";
             in.results.hoursAfterMeal = "0";
         },
         "RF=1 CR=0 CI=1 CHD=1 MO=1 MC=0 ESH=1 DG=1 OD=0 NCEP=0 dys=0 dia=1 ren=0 ratio="},
        {"glucose 199 two hours after a meal: impaired tolerance and one glucose criterion",
         [](RiskInput& in) {
             // 199 lies just below the limit for diabetes after a meal, so dia stays 0 although
             // two glucose criteria are counted in DG.
             in.results.glucose = "199";
             in.results.hoursAfterMeal = "2";
         },
         "RF=0 CR=0 CI=0 CHD=0 MO=1 MC=0 ESH=2 DG=2 OD=0 NCEP=0 dys=0 dia=0 ren=0 ratio="},
        {"woman of 58 after menopause",
         [](RiskInput& in) {
             // Age and menopause are set together, so the counts stand for the pair.
             in.sex = "F";
             in.age = 58;
             in.menopause = true;
         },
         "RF=1 CR=0 CI=0 CHD=0 MO=0 MC=0 ESH=1 DG=0 OD=0 NCEP=1 dys=0 dia=0 ren=0 ratio="},
        {"urine albumin 0 with protein 500: no ratio",
         [](RiskInput& in) {
             // A 0 for albumin is treated as no result, so no ratio is formed. The protein of 500
             // alone raises RF, CR and ren.
             in.results.urineAlbumin = "0";
             in.results.urineProtein = "500";
         },
         "RF=1 CR=1 CI=0 CHD=0 MO=0 MC=0 ESH=0 DG=0 OD=0 NCEP=0 dys=0 dia=0 ren=1 ratio="},
        {"urine albumin 45 and protein 30: the ratio derived",
         [](RiskInput& in) {
             // 45 / 30 = 1.5. The ratio counts as one risk factor, but a protein of 30 does not
             // set ren.
             in.results.urineAlbumin = "45";
             in.results.urineProtein = "30";
         },
         "RF=1 CR=0 CI=0 CHD=0 MO=0 MC=0 ESH=0 DG=0 OD=0 NCEP=0 dys=0 dia=0 ren=0 ratio=1.5"},
        {"pressure and glucose components with a waist",
         [](RiskInput& in) {
             // A waist of 85 is not large for a man, yet it must be known for the components to be
             // counted: pressure and glucose then give MC=2. The next case leaves the waist out
             // and falls to MC=0, while MO stays 2.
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
             // Positions in the history array carry meaning: 0 is angina, which gives the CHD
             // count, and 10 is chronic kidney disease, which sets ren.
             in.history[0] = true;
             in.history[10] = true;
         },
         "RF=2 CR=2 CI=2 CHD=1 MO=0 MC=0 ESH=0 DG=0 OD=0 NCEP=0 dys=0 dia=0 ren=1 ratio="},
        {"results that are 0 or no number meet no threshold",
         [](RiskInput& in) {
             // HDL and filtration rate are bad when low, so a text read as 0 would look like a
             // very poor result. Such values have to count as missing.
             in.results.hdl = "abc";
             in.results.systolic = "0";
             in.results.totalCholesterol = "<";
             in.results.filtrationRate = "0";
         },
         "RF=0 CR=0 CI=0 CHD=0 MO=0 MC=0 ESH=0 DG=0 OD=0 NCEP=0 dys=0 dia=0 ren=0 ratio="},
        {"a woman with low HDL, high triglyceride and a large waist",
         [](RiskInput& in) {
             // MC=3 includes the waist and MO=2 leaves it out, because the metabolic verdict takes
             // the waist separately. An HDL of 45 is low for a woman but not low enough for NCEP,
             // which stays 0.
             in.sex = "F";
             in.results.hdl = "45";
             in.results.triglyceride = "180";
             in.results.waist = "88";
         },
         "RF=1 CR=0 CI=0 CHD=0 MO=2 MC=3 ESH=2 DG=0 OD=0 NCEP=0 dys=1 dia=0 ren=0 ratio="},
        {"a young man whose father had a stroke, with a low filtration rate",
         [](RiskInput& in) {
             // The family answers are one character per question; the 1 in second place is the
             // stroke and 2 is a no.
             in.familyAnswer = "21222";
             in.results.filtrationRate = "55";
             in.results.creatinine = "1.6";
         },
         "RF=3 CR=1 CI=2 CHD=0 MO=0 MC=0 ESH=1 DG=0 OD=1 NCEP=1 dys=0 dia=0 ren=1 ratio="},
    };
    for (const Case& c : cases) {
        // A new base for each case, so nothing set by one case reaches the next.
        RiskInput in = vc080evalBase();
        c.set(in);
        EXPECT_EQ(vc080evalLine(CountRiskFactors(in)), c.expected) << c.name;
    }
}

// The second argument tells whether a questionnaire row exists. Without one the score is 0; with
// one, three open questions give -3, so the two situations stay apart.
TEST(CareRiskCounts, ActivityScoreCountsAnUnansweredQuestionAsMinusOne)
{
    GeneralAnswers a;
    EXPECT_EQ(ActivityScore(a, false), 0);  // no questionnaire row
    EXPECT_EQ(ActivityScore(a, true), -3);
    // 2 - 1 + 1 = 2: the open question in the middle costs a point.
    a.activity = {{2, kNone, 1}};
    EXPECT_EQ(ActivityScore(a, true), 2);
    a.activity = {{7, 7, 7}};
    // The answers are added up without an upper limit.
    EXPECT_EQ(ActivityScore(a, true), 21);
}

// Systolic and diastolic pressure are classed apart and the higher class wins. For 118/87 that is
// class 0 against class 2, so the result is class 2, decided by the diastolic.
TEST(CareClasses, PressureClassesByBandWithTheirWordings)
{
    struct Case {
        const char *sbp, *dbp;
        bool diagnosed;
        // The medication answer is 0 for treated, 1 for not treated and -1 for unanswered.
        // compelling is a number of indications; any above 0 can add the suffix to the wording.
        int medication, compelling;
        // measure names the examination that decided the class, HB001 for systolic and HB002 for
        // diastolic, and is empty for class 0. code is the class digit followed by 1, or "01" for
        // a diagnosed patient whatever the class.
        const char *combined, *esh, *jnc, *code, *measure;
    };
    // The suffix for compelling indications goes to both wordings at 150/85, but just to the JNC
    // wording at 125/70. In a diagnosed patient the medication answer replaces both wordings, and
    // without that answer they stay empty, though class, code and measure are still given.
    const Case cases[] = {
        {"115", "75", false, -1, 0, "0", "최적혈압", "정상", "", ""},
        {"125", "70", false, -1, 1, "1", "정상혈압", "전고혈압증 + 강제적응", "11", "HB001"},
        {"118", "87", false, -1, 0, "2", "높은정상", "전고혈압증", "21", "HB002"},
        {"150", "85", false, -1, 0, "3", "1도 고혈압", "1도 고혈압", "31", "HB001"},
        {"150", "85", false, -1, 2, "3", "1도 고혈압 + 강제적응", "1도 고혈압 + 강제적응", "31", "HB001"},
        {"150", "105", false, -1, 0, "4", "2도 고혈압", "2도 고혈압", "41", "HB002"},
        {"185", "85", false, -1, 0, "5", "3도 고혈압", "2도 고혈압", "51", "HB001"},
        {"145", "95", false, -1, 0, "3", "1도 고혈압", "1도 고혈압", "31", "HB001"},  // a tie: the systolic
        {"129.5", "85", false, -1, 0, "", "", "", "", ""},                          // between two bands
        {"", "85", false, -1, 0, "", "", "", "", ""},
        {"0", "85", false, -1, 0, "", "", "", "", ""},
        {"110", "70", true, 0, 0, "0", "치료중인 고혈압", "치료중인 고혈압", "01", ""},
        {"170", "100", true, 1, 0, "4", "진단된 고혈압", "진단된 고혈압", "01", "HB001"},
        {"170", "100", true, -1, 0, "4", "", "", "01", "HB001"},
    };
    for (const Case& c : cases) {
        const PressureClass p = ClassifyPressure(c.sbp, c.dbp, c.diagnosed, c.medication, c.compelling);
        // The label for failure messages holds the pressures alone, so cases with equal pressures
        // but other answers share it.
        const QString at = QStringLiteral("%1/%2").arg(QLatin1String(c.sbp), QLatin1String(c.dbp));
        EXPECT_EQ(p.combined, c.combined) << at.toStdString();
        EXPECT_EQ(p.esh, QString::fromUtf8(c.esh)) << at.toStdString();
        EXPECT_EQ(p.jnc, QString::fromUtf8(c.jnc)) << at.toStdString();
        EXPECT_EQ(p.code, c.code) << at.toStdString();
        EXPECT_EQ(p.measure, c.measure) << at.toStdString();
    }
}

// The hours after the meal decide whether the fasting or the fed class is filled; the other one
// stays empty.
TEST(CareClasses, GlucoseClassesFastingOrFedAndForADiagnosedDiabetic)
{
    struct Case {
        const char *glucose, *hours;
        bool diagnosed;
        int medication;
        // sheet repeats the combined class for a fasting sample and stays empty for a fed one.
        const char *fasting, *fed, *combined, *sheet;
    };
    // 150 is diabetes when fasting but just impaired tolerance two hours after a meal. For a
    // diagnosed diabetic, medication 0 or 1 replaces the combined wording. With -1 the measured
    // class stands, unlike the pressure classes, whose wording is then empty.
    const Case cases[] = {
        {"95", "0", false, -1, "정상", "", "정상", "정상"},
        {"110", "0", false, -1, "공복혈당장애", "", "공복혈당장애", "공복혈당장애"},
        {"150", "2", false, -1, "", "내당능장애", "내당능장애", ""},
        {"150", "", false, -1, "당뇨병", "", "당뇨병", "당뇨병"},  // no hours: fasting
        {"210", "1", false, -1, "", "당뇨병", "당뇨병", ""},
        {"130", "2", false, -1, "", "정상", "정상", ""},
        {"", "0", false, -1, "", "", "", ""},
        {"0", "0", false, -1, "", "", "", ""},
        {"180", "0", true, 0, "당뇨병", "", "치료중인 당뇨병", "치료중인 당뇨병"},
        {"120", "0", true, 1, "공복혈당장애", "", "진단된 당뇨병", "진단된 당뇨병"},
        {"120", "0", true, -1, "공복혈당장애", "", "공복혈당장애", "공복혈당장애"},
    };
    for (const Case& c : cases) {
        const GlucoseClass g = ClassifyGlucose(c.glucose, c.hours, c.diagnosed, c.medication);
        const std::string at = std::string(c.glucose) + "@" + c.hours;
        EXPECT_EQ(g.fasting, QString::fromUtf8(c.fasting)) << at;
        EXPECT_EQ(g.fed, QString::fromUtf8(c.fed)) << at;
        EXPECT_EQ(g.combined, QString::fromUtf8(c.combined)) << at;
        EXPECT_EQ(g.sheet, QString::fromUtf8(c.sheet)) << at;
    }
}

// The bands are closed ranges with small gaps: a value that falls between two of them gets no
// class instead of being rounded into a neighbour.
TEST(CareClasses, LipidClassesKeepTheGapsBetweenTheirBands)
{
    struct Case {
        // A function pointer lets one table serve the three classifiers that take a value alone.
        // HdlClass also needs the sex and has its own table below.
        QString (*classify)(const QString&);
        const char *value, *expected;
    };
    // The width of the gap differs by item: cholesterol has none at 239 but one at 239.5, while
    // LDL still classes 129.9 and drops 129.95. A cholesterol of 0 has no class, whereas the
    // lowest LDL band is open downwards and takes even -5.
    const Case cases[] = {
        {CholesterolClass, "199", "정상"},     {CholesterolClass, "200", "경계치"},  {CholesterolClass, "239", "경계치"},
        {CholesterolClass, "239.5", ""},       {CholesterolClass, "240", "높음"},    {CholesterolClass, "0", ""},
        {TriglycerideClass, "149", "정상"},    {TriglycerideClass, "150", "경계치"}, {TriglycerideClass, "199.5", ""},
        {TriglycerideClass, "200", "높음"},    {TriglycerideClass, "499", "높음"},   {TriglycerideClass, "499.5", ""},
        {TriglycerideClass, "500", "매우 높음"}, {LdlClass, "99", "정상"},           {LdlClass, "-5", "정상"},
        {LdlClass, "129.9", "거의 정상"},      {LdlClass, "129.95", ""},             {LdlClass, "130", "경계치"},
        {LdlClass, "160", "높음"},             {LdlClass, "190", "매우 높음"},       {LdlClass, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.classify(c.value), QString::fromUtf8(c.expected)) << c.value;

    // 45 is low for a woman and normal for a man, so without a sex no class can be given.
    const std::tuple<const char*, const char*, const char*> hdl[] = {
        {"65", "M", "정상(높음)"}, {"45", "F", "낮음"}, {"45", "M", "정상"}, {"38", "M", "낮음"}, {"45", "", ""}, {"", "M", ""}};
    for (const auto& [value, sex, expected] : hdl)
        EXPECT_EQ(HdlClass(value, sex), QString::fromUtf8(expected)) << value << sex;
}

// The last part of the test chains the single functions by hand, in the order a visit needs:
// counts, then verdict, then the classes for storing.
TEST(CareClasses, MetabolicVerdictHistoryCaptionsAndStoredClasses)
{
    // The verdict needs a waist above the limit for the sex and at least two other components. 90
    // for a man is still within the limit, and a waist of 81 with one other component is not
    // enough for a woman.
    EXPECT_EQ(MetabolicVerdict("91", "M", 2), "유소견자");
    EXPECT_EQ(MetabolicVerdict("90", "M", 2), "정상");
    EXPECT_EQ(MetabolicVerdict("81", "F", 1), "정상");
    // Without a waist the verdict says so, even with three other components.
    EXPECT_EQ(MetabolicVerdict("", "M", 3), "허리둘레결과없음");

    // Arguments are diagnosis, medication and the disease's name. A diagnosis of 1 or -1 gives
    // "없음" whatever the medication; a confirmed one with no medication answer gives an empty
    // caption.
    EXPECT_EQ(HistoryCaption(1, 0, "고혈압"), "없음");
    EXPECT_EQ(HistoryCaption(-1, -1, "고혈압"), "없음");
    EXPECT_EQ(HistoryCaption(0, 0, "고혈압"), "치료중인 고혈압");
    EXPECT_EQ(HistoryCaption(0, 1, "당뇨병"), "진단된 당뇨병");
    EXPECT_EQ(HistoryCaption(0, -1, "당뇨병"), "");

    // A man with waist 91, SBP 128, glucose 105 and HDL 38.
    RiskInput in;
    in.sex = "M";
    in.age = 50;
    in.activityScore = 6;
    in.results.waist = "91";
    in.results.systolic = "128";
    in.results.diastolic = "78";
    in.results.glucose = "105";
    in.results.hoursAfterMeal = "0";
    in.results.hdl = "38";
    const RiskCounts counts = CountRiskFactors(in);
    // Glucose 105 and HDL 38 make the two. The systolic 128 is below its limit, and the waist is
    // not part of this count.
    EXPECT_EQ(counts.MetabolicOtherCount, 2);
    const QString verdict = MetabolicVerdict(in.results.waist, in.sex, counts.MetabolicOtherCount);
    // The arguments follow the order of the stored fields: verdict, pressure, glucose, then total
    // cholesterol, triglyceride, HDL and LDL as RSLT41 to RSLT44.
    const StoredClasses s = StoreClasses(verdict, ClassifyPressure("128", "78", false, -1, 0),
                                         ClassifyGlucose("105", "0", false, -1), CholesterolClass("245"),
                                         TriglycerideClass(""), HdlClass("38", "M"), LdlClass("125"));
    EXPECT_EQ(s.RSLT11, "유소견자");
    // 128/78 is "정상혈압" in the ESH wording; the stored text is the JNC one.
    EXPECT_EQ(s.RSLT21, "전고혈압증");
    EXPECT_EQ(s.RSLT31, "공복혈당장애");
    EXPECT_EQ(s.RSLT41, "높음");
    EXPECT_EQ(s.RSLT42, "");
    EXPECT_EQ(s.RSLT43, "낮음");
    EXPECT_EQ(s.RSLT44, "");  // "거의 정상" is not raised
    // The stored wording loses its inner blank: "매우 높음" becomes "매우높음".
    EXPECT_EQ(StoreClasses("정상", {}, {}, "매우 높음", "매우 높음", "정상", "매우 높음").RSLT42, "매우높음");
}

// Runs a treated hypertensive man and an empty visit through Evaluate, to see that the separate
// rules are wired together with the right inputs.
TEST(CareEvaluation, AVisitsClassesDiseaseStateLinesAndStoredValues)
{
    CareLoad treated;
    treated.hasGeneral = true;
    // The position in the array names the disease and 0 means diagnosed; the 0 in third place is
    // hypertension. The medication array uses the same positions.
    treated.general.diagnosed = {{1, 1, 0, 1, 1, 1, 1}};   // hypertension
    treated.general.medication = {{1, 1, 0, 1, 1, 1, 1}};  // on medication
    treated.general.smoking = 1;
    treated.general.activity = {{3, 3, 3}};
    ResultValues& r = treated.results.values;
    r.systolic = "150";
    r.diastolic = "95";
    r.waist = "95";
    r.glucose = "110";
    r.hoursAfterMeal = "0";
    r.totalCholesterol = "245";
    r.triglyceride = "180";
    r.hdl = "38";
    r.ldl = "165";
    const Evaluation e = Evaluate(treated, "M", 50);
    EXPECT_EQ(e.hypertensionHistory, "치료중인 고혈압");
    EXPECT_EQ(e.dyslipidaemiaHistory, "없음");
    // Pressure, glucose, triglyceride and HDL each count; the large waist enters through the
    // verdict.
    EXPECT_EQ(e.counts.MetabolicOtherCount, 4);
    EXPECT_EQ(e.metabolic, "유소견자");
    EXPECT_EQ(e.pressure.jnc, "치료중인 고혈압");
    // The lines come in a fixed order, one per class that is worth telling. The pressure line
    // shows the treatment wording instead of the measured 150/95.
    EXPECT_EQ(e.diseaseState, (QStringList{"◈ 대사증후군 : 유소견자", "◈ 혈압 : 치료중인 고혈압", "◈ 혈당 : 공복혈당장애",
                                           "◈ 총콜레스테롤 : 높음", "◈ 중성지방 : 경계치", "◈ 고밀도지단백 : 낮음",
                                           "◈ 저밀도지단백 : 높음"}));
    const StoredClasses& s = e.stored;
    // The stored pressure text is the caption without its blank, so it must not be compared with
    // the displayed one as it stands.
    EXPECT_EQ(QStringList({s.RSLT11, s.RSLT21, s.RSLT31, s.RSLT41, s.RSLT42, s.RSLT43, s.RSLT44}),
              (QStringList{"유소견자", "치료중인고혈압", "공복혈당장애", "높음", "경계치", "낮음", "높음"}));

    const Evaluation empty = Evaluate(CareLoad{}, "F", 40);  // no questionnaire, no results
    EXPECT_EQ(empty.diabetesHistory, "없음");
    EXPECT_EQ(empty.metabolic, "허리둘레결과없음");
    EXPECT_EQ(empty.pressure.esh, "");
    // The verdict on the missing waist is a text of its own, but it gives no disease line, and
    // RSLT11 stays empty as well.
    EXPECT_TRUE(empty.diseaseState.isEmpty());
    EXPECT_EQ(empty.stored.RSLT11 + empty.stored.RSLT21 + empty.stored.RSLT31 + empty.stored.RSLT41, "");
    EXPECT_EQ(empty.counts.RiskFactorCount, 1);  // no activity answers
}

// The code depends on the higher of the two pressure classes first, then on the number of risk
// factors and the two flags.
TEST(CareRiskClasses, KoshaClassByTheHigherPressureClassAndRiskFactors)
{
    struct Case {
        // These are class digits as ClassifyPressure gives them, not pressures; an empty one means
        // that side has no class.
        const char *sbp, *dbp;
        int riskFactors;
        bool proteinuria, diabetesOrKidney;
        const char* code;
    };
    // At class 3 the code rises from K0002 without factors to K0003 with two and K0004 with three
    // or with either flag. Class 4 starts at K0003 and class 5 is K0004 at once. Class 2 stays at
    // K0001 even with five factors and both flags, and so does a missing class.
    const Case cases[] = {
        {"3", "0", 0, false, false, "K0002"}, {"3", "0", 2, false, false, "K0003"}, {"3", "0", 0, false, true, "K0004"},
        {"3", "", 3, false, false, "K0004"},  {"3", "1", 0, true, false, "K0004"},  {"", "5", 0, false, false, "K0004"},
        {"4", "", 0, false, false, "K0003"},  {"1", "4", 3, false, false, "K0004"}, {"2", "2", 5, true, true, "K0001"},
        {"", "", 3, false, false, "K0001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KoshaCode(c.sbp, c.dbp, c.riskFactors, c.proteinuria, c.diabetesOrKidney), c.code)
            << c.sbp << "/" << c.dbp << " " << c.riskFactors;

    // One input is changed step by step, so later checks depend on earlier values. Protein 150 is
    // proteinuria but not yet kidney disease; creatinine 1.4 is, for a woman but not for a man.
    RiskInput in;
    in.sex = "F";
    in.results.urineProtein = "150";
    EXPECT_TRUE(ProteinuriaFlag(in.results));
    EXPECT_FALSE(DiabetesOrKidneyFlag(in));
    in.results.creatinine = "1.4";
    EXPECT_TRUE(DiabetesOrKidneyFlag(in));
    in.sex = "M";
    EXPECT_FALSE(DiabetesOrKidneyFlag(in));
    in.results.urineProtein = "300";
    EXPECT_FALSE(ProteinuriaFlag(RiskInput{}.results));
    // The creatinine still does not count for a man, so the protein of 300 raises the flag here.
    EXPECT_TRUE(DiabetesOrKidneyFlag(in));
}

// The cases show an order of precedence: no pressure class gives no code, established disease
// comes next, and after it organ damage, diabetes or three components outrank a plain count of
// risk factors.
TEST(CareRiskClasses, EshClassByPressureClassAddedRiskAndEstablishedDisease)
{
    struct Case {
        const char *sbp, *dbp;
        std::function<void(RiskCounts&)> set;
        const char* code;
    };
    const auto none = [](RiskCounts&) {};
    // Added risk moves the code within a pressure class: at class 3 no factor gives E0003, two
    // give E0006 and three metabolic components E0007. Two glucose criteria at class 0 leave
    // E0001, while a single one at class 2 already gives E0007.
    const Case cases[] = {
        {"", "", [](RiskCounts& c) { c.CardioRenalCount = 1; }, ""},
        {"", "5", none, "E0008"},
        {"", "5", [](RiskCounts& c) { c.EshRiskFactorCount = 1; }, "E0009"},
        {"1", "0", none, "E0001"},
        {"1", "0", [](RiskCounts& c) { c.EshRiskFactorCount = 1; }, "E0002"},
        {"1", "0", [](RiskCounts& c) { c.OrganDamageCount = 1; }, "E0004"},
        {"2", "", [](RiskCounts& c) { c.DiabetesByGlucose = 1; }, "E0007"},
        {"2", "", [](RiskCounts& c) { c.EshRiskFactorCount = 3; }, "E0005"},
        {"2", "", [](RiskCounts& c) { c.EshRiskFactorCount = 2; }, "E0002"},
        {"2", "", none, "E0001"},
        {"3", "2", none, "E0003"},
        {"3", "2", [](RiskCounts& c) { c.EshRiskFactorCount = 2; }, "E0006"},
        {"3", "2", [](RiskCounts& c) { c.MetabolicComponentCount = 3; }, "E0007"},
        {"0", "4", none, "E0006"},
        {"0", "4", [](RiskCounts& c) { c.OrganDamageCount = 1; }, "E0007"},
        {"0", "0", [](RiskCounts& c) { c.DiabetesByGlucose = 2; }, "E0001"},
        {"0", "0", [](RiskCounts& c) { c.CardioRenalCount = 1; }, "E0009"},  // established disease first
    };
    for (const Case& c : cases) {
        // All counts start at zero, so a case states just what raises the risk.
        RiskCounts counts;
        c.set(counts);
        EXPECT_EQ(EshCode(c.sbp, c.dbp, counts), c.code) << c.sbp << "/" << c.dbp << " -> " << c.code;
    }
}

class CareRiskNames : public DbTest {
protected:
    QStringList tables() const override { return {"OCSCODMT"}; }
};

// The two codes are looked up in groups "KOS" and "EHS" of the same table; the verdict is a second
// text, DTLCD2, of the ESH row.
TEST_P(CareRiskNames, ClassNamesComeFromTheCodeTableAndAMissingRowLeavesThemEmpty)
{
    put("OCSCODMT", {{"GRPCOD", "KOS"}, {"DTLCOD", "K0003"}, {"DTLNME", "중등도 위험"}});
    put("OCSCODMT", {{"GRPCOD", "EHS"}, {"DTLCOD", "E0006"}, {"DTLNME", "중등도 추가위험"}, {"DTLCD2", "주의"}});
    const RiskClassNames n = ReadRiskClassNames("K0003", "E0006");
    EXPECT_EQ(n.kosha, "중등도 위험");
    EXPECT_EQ(n.esh, "중등도 추가위험");
    EXPECT_EQ(n.eshVerdict, "주의");
    // A code without a row and an empty code both give empty names and no error, so a screen can
    // show a visit that has no class.
    const RiskClassNames missing = ReadRiskClassNames("K0004", "");
    EXPECT_EQ(missing.kosha + missing.esh + missing.eshVerdict, "");
}

QVS_BOTH_ENGINES(CareRiskNames);

// The cap is 17 for a man and 25 for a woman. There is no lower limit, so -3 stays, and without a
// known sex the total passes unchanged. The result is text, ready for comparison with the code
// table.
TEST(CareTenYearRisk, ThePointTotalIsCappedBySex)
{
    const std::tuple<const char*, int, const char*> cases[] = {
        {"M", 20, "17"}, {"M", 17, "17"}, {"F", 20, "20"}, {"F", 30, "25"}, {"M", -3, "-3"}, {"", 30, "30"}};
    for (const auto& [sex, total, capped] : cases)
        EXPECT_EQ(CappedPoints(sex, total), capped) << sex << total;
}

// Holds a small set of point tables for men. The tests depend on these exact figures, so changing
// a row means working the cases out again.
class CareTenYear : public DbTest {
protected:
    QStringList tables() const override { return {"OCSCODMT"}; }
    // A row of a men's table: a range or a bound, and up to five values.
    static void row(const char* group, const char* code, const char* low, const char* high, QStringList v)
    {
        // Fills the list up to five entries, so that v[0] to v[4] exist for a row that gives fewer
        // values.
        while (v.size() < 5)
            v << "";
        put("OCSCODMT", {{"GRPCOD", group}, {"DTLCOD", code}, {"DTLTYP", "M"}, {"DTLCD2", low}, {"DTLCD3", high},
                         {"VALUE1", v[0]}, {"VALUE2", v[1]}, {"VALUE3", v[2]}, {"VALUE4", v[3]}, {"VALUE5", v[4]}});
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // "BBA" gives points by age. "BBT" and "BBS", for cholesterol and smoking, have one value
        // per age group, so someone of 55 takes the third. "BBP" has the untreated value first and
        // the treated one second.
        row("BBA", "A1", "20", "39", {"-7"});
        row("BBA", "A2", "40", "49", {"0"});
        row("BBA", "A3", "50", "59", {"6"});
        row("BBA", "A4", "60", "79", {"10"});
        row("BBT", "T1", "0", "199", {"0", "0", "0", "0", "0"});
        row("BBT", "T2", "200", "239", {"7", "5", "3", "1", "0"});
        row("BBT", "T3", "240", "999", {"9", "6", "4", "2", "1"});
        row("BBH", "H1", "0", "39", {"2"});
        row("BBH", "H2", "40", "49", {"1"});
        row("BBH", "H3", "50", "999", {"0"});
        row("BBP", "P1", "0", "139", {"0", "1"});
        row("BBP", "P2", "140", "159", {"1", "2"});
        row("BBP", "P3", "160", "999", {"2", "3"});
        row("BBS", "S1", "Y", "", {"8", "5", "3", "1", "1"});
        row("BBS", "S2", "N", "", {"0", "0", "0", "0", "0"});
        // The two values are the lowest and the low risk for the age range; they become the second
        // and third bar of the chart.
        row("LOW", "L1", "20", "49", {"2", "3"});
        row("LOW", "L2", "50", "79", {"4", "7"});
        // The third column is the point total and the value is the risk above the lowest one for
        // the age. 12 points at 55 give 8 + 4 = 12 percent; 17 points give 26 + 4 = 30, with the
        // "≥" put in front.
        row("BBZ", "Z10", "", "10", {"6"});
        row("BBZ", "Z12", "", "12", {"8"});
        row("BBZ", "Z17", "≥", "17", {"26"});
    }
};

// Adds up points from the tables, caps them, looks the risk up and sets the comparison figures
// beside it. For the man of 55: age 6, cholesterol 4, HDL 1, pressure 1 and no smoking give 12.
TEST_P(CareTenYear, PointsFromTheTablesGiveTheRiskAndItsImprovements)
{
    struct Case {
        const char* name;
        int age;
        double tc, hdl, sbp;
        bool treated, smoker;
        int points;
        const char *risk, *value, *appropriate, *optimal, *age_;
        const char* bars;  // risk, lowest, low
    };
    // The treated smoker gets 6 + 4 + 1 + 2 + 3 = 16. No risk row exists for 16, so the text is
    // "<1%", the value is empty and the first bar falls back to the lowest risk. The case over the
    // cap reports its 18 points, but the risk is looked up with 17.
    const Case cases[] = {
        {"man of 55", 55, 250, 45, 145, false, false, 12, "12%", "12", "7%", "4%", "55", "12 4 7"},
        {"treated smoker", 55, 250, 45, 145, true, true, 16, "<1%", "", "0%", "0%", "55", "4 4 7"},
        {"over the cap", 55, 250, 35, 170, true, true, 18, "≥30%", "30", "7%", "4%", "55", "30 4 7"},
        {"at 80 cholesterol and smoking add nothing", 80, 250, 45, 145, false, true, 2, "<1%", "", "0%", "0%", "", "0 0 0"},
        {"a missing HDL adds no points", 55, 250, 0, 145, false, false, 11, "<1%", "", "0%", "0%", "55", "4 4 7"},
        {"no results at all", 45, 0, 0, 0, false, false, 0, "<1%", "", "0%", "0%", "45", "2 2 3"},
        {"a young man", 30, 210, 55, 120, false, true, 8, "<1%", "", "0%", "0%", "30", "2 2 3"},
    };
    for (const Case& c : cases) {
        const TenYearRisk t = CalcTenYearRisk("M", c.age, c.tc, c.hdl, c.sbp, c.treated, c.smoker);
        EXPECT_EQ(t.points, c.points) << c.name;
        EXPECT_EQ(t.riskText, QString::fromUtf8(c.risk)) << c.name;
        EXPECT_EQ(t.value, c.value) << c.name;
        EXPECT_EQ(t.appropriate, c.appropriate) << c.name;
        EXPECT_EQ(t.optimal, c.optimal) << c.name;
        EXPECT_EQ(t.age, c.age_) << c.name;
        // The three bars are compared as one string in the order risk, lowest, low. At 80 no age
        // range fits, so all three are 0.
        EXPECT_EQ(QStringLiteral("%1 %2 %3").arg(t.chartRisk).arg(t.chartLowest).arg(t.chartLow), c.bars) << c.name;
    }
    // A woman has no rows here: no points, no risk.
    EXPECT_EQ(CalcTenYearRisk("F", 55, 250, 45, 145, false, false).riskText, "<1%");
}

QVS_BOTH_ENGINES(CareTenYear);

// The weekly amount is days times glasses. Excess does not follow from that total alone: for a man
// 7 x 2 = 14 is not excessive, while five glasses on a single day are.
TEST(CareAdvice, DrinkingAmountsAndExcess)
{
    struct Case {
        int days;
        const char *glasses, *sex;
        // formed tells whether an amount could be worked out. Zero or unanswered days, zero
        // glasses and a text such as "한두 잔" give none; weekly is then 0 and excessive false.
        bool formed;
        double weekly;
        bool excessive;
    };
    const Case cases[] = {
        {3, "5", "M", true, 15, true},  {2, "3", "F", true, 6, false}, {2, "4", "F", true, 8, true},
        {7, "2", "M", true, 14, false}, {1, "5", "M", true, 5, true},  {0, "5", "M", false, 0, false},
        {kNone, "5", "M", false, 0, false}, {3, "0", "M", false, 0, false}, {3, "한두 잔", "M", false, 0, false},
    };
    for (const Case& c : cases) {
        const Drinking d = DrinkingOf(c.days, c.glasses, c.sex);
        EXPECT_EQ(d.formed, c.formed) << c.days << " x " << c.glasses;
        EXPECT_DOUBLE_EQ(d.weekly, c.weekly) << c.days << " x " << c.glasses;
        EXPECT_EQ(d.excessive, c.excessive) << c.days << " x " << c.glasses;
    }
}

// A rule that finds something ticks its box. Otherwise the stored flag usually stands, so a
// doctor's earlier tick is not lost.
TEST(CareAdvice, EachBoxByItsRuleElseItsStoredFlag)
{
    struct Case {
        const char* name;
        std::function<void(AdviceInput&)> set;
        const char* boxes;  // 금연 체중감량 절주 소금섭취제한 식이조절 운동 스트레스관리
    };
    // A salty-food answer of 0 means every day and ticks the box, so an unanswered question must
    // hold some other value; the first case relies on that.
    const Case cases[] = {
        {"nothing found, nothing stored", [](AdviceInput&) {}, "NNNNNNN"},
        {"stored flags stand where no rule finds", [](AdviceInput& in) { in.storedFlags = "YYYYYYY"; }, "YYYYYYY"},
        {"a smoker", [](AdviceInput& in) { in.currentSmoker = true; }, "YNNNNNN"},
        {"BMI 25", [](AdviceInput& in) { in.bmi = "25"; }, "NYNNNNN"},
        {"BMI 24.9 keeps the stored flag", [](AdviceInput& in) { in.bmi = "24.9"; in.storedFlags = "NYNNNNN"; }, "NYNNNNN"},
        {"excessive drinking", [](AdviceInput& in) { in.drinking = DrinkingOf(3, "5", "M"); }, "NNYNNNN"},
        {"salted food every day", [](AdviceInput& in) { in.saltyFood = 0; }, "NNNYNNN"},
        {"nutrition 35", [](AdviceInput& in) { in.hasNutrition = true; in.nutritionScore = 35; }, "NNNNYNN"},
        {"nutrition 36 clears a stored flag",
         [](AdviceInput& in) {
             // Nutrition differs from BMI: once there is a nutrition score, the rule decides both
             // ways, and 36 clears the stored tick that BMI 24.9 would have left standing.
             in.hasNutrition = true;
             in.nutritionScore = 36;
             in.storedFlags = "NNNNYNN";
         },
         "NNNNNNN"},
        {"activity 4", [](AdviceInput& in) { in.activityScore = 4; }, "NNNNNYN"},
        {"activity 0 without a questionnaire", [](AdviceInput& in) { in.activityScore = 0; }, "NNNNNYN"},
    };
    for (const Case& c : cases) {
        AdviceInput in;
        // 5 is just enough activity to leave the exercise box alone; the case with 4 ticks it. The
        // default has to be set because 0 ticks it too.
        in.activityScore = 5;
        c.set(in);
        QString got;
        for (bool b : AdviceBoxes(in))
            got += b ? u'Y' : u'N';
        EXPECT_EQ(got, c.boxes) << c.name;
    }
}

// Seeds relative-risk rows for four diseases, "HRA" to "HRD". The code of a row is just its name;
// the factor in DTLTYP and the range in DTLCD2 and DTLCD3 decide whether it applies.
class CareAppraisal : public DbTest {
protected:
    QStringList tables() const override { return {"OCSCODMT"}; }
    // v1 to v3 are the risks for three age groups, oldest first: the test reads v1 at 70 and v2 at
    // 40.
    static void risk(const char* group, const char* factor, const char* code, const char* low, const char* high,
                     const char* v1, const char* v2, const char* v3)
    {
        put("OCSCODMT", {{"GRPCOD", group}, {"DTLTYP", factor}, {"DTLCOD", code}, {"DTLCD2", low}, {"DTLCD3", high},
                         {"VALUE1", v1}, {"VALUE2", v2}, {"VALUE3", v3}});
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        risk("HRA", "1", "C1", "0", "199", "1.2", "1.0", "1.0");
        risk("HRA", "1", "C2", "200", "999", "2.0", "1.5", "1.0");
        risk("HRA", "3", "P1", "1", "", "1.3", "1.1", "1.0");
        risk("HRB", "2", "P1", "1", "", "1.4", "1.2", "1.0");
        risk("HRC", "2", "A0", "0", "0", "1", "1", "1");
        risk("HRC", "2", "A1", "1", "14", "1.1", "1.05", "1");
        risk("HRC", "2", "A2", "15", "999", "2", "1.8", "1");
        risk("HRD", "4", "H1", "1", "", "1", "1", "1");
        risk("HRD", "4", "H2", "2", "", "3", "2.5", "1");
        risk("HRB", "1", "S1", "3", "", "높음", "2", "1");  // no number: adds nothing, named
    }
};

// Each panel shows one factor's risk, and each total adds up what the factors exceed 1 by. At 40
// the first disease has 1.5 and 1.1, so its total is 1 + 0.5 + 0.1 = 1.6.
TEST_P(CareAppraisal, RelativeRisksByAgeAddUpPerDiseaseAndABadRowIsNamed)
{
    AppraisalInput in;
    in.age = 40;
    in.cholesterol = "250";
    in.systolicClass = "3";
    in.diastolicClass = "1";  // the lower class is looked up
    in.diabetesDiagnosed = true;
    in.drinkingDays = 3;
    in.glasses = "2";
    in.smoking = 1;
    const Appraisal young = Appraise(in);
    EXPECT_EQ(young.panels.value("pn_hra911"), "1.5");
    EXPECT_EQ(young.panels.value("pn_hra913"), "1.1");
    EXPECT_EQ(young.panels.value("pn_hra923"), "1.2");
    // 3 days x 2 glasses = 6 a week, which falls in the range 1 to 14 and gives 1.05 at this age.
    EXPECT_EQ(young.panels.value("pn_hra933"), "1.05");
    EXPECT_EQ(young.panels.value("pn_hra945"), "2.5");
    EXPECT_FALSE(young.panels.contains("pn_hra924"));
    EXPECT_EQ(young.totals, (std::array<QString, 4>{{"1.6", "1.2", "1.05", "2.5"}}));
    // The row whose value is "높음" is reported as group/factor/code, while the total of its disease
    // stays at the 1.2 of the good row. One bad row does not stop the appraisal.
    EXPECT_EQ(young.faults, QStringList{"HRB/1/S1"});

    in.age = 70;
    const Appraisal old = Appraise(in);
    EXPECT_EQ(old.panels.value("pn_hra911"), "2");
    // The oldest group reads the first value: 1 + 1.0 + 0.3 = 2.3 for the first disease.
    EXPECT_EQ(old.totals, (std::array<QString, 4>{{"2.3", "1.4", "1.1", "3"}}));

    // No drinking days look alcohol up with 0; missing glasses of a drinking day not at all.
    in.drinkingDays = 0;
    // Zero days are a known amount of 0 and match the row "A0". Missing glasses on drinking days
    // leave the amount unknown, so the panel is absent rather than 1.
    EXPECT_EQ(Appraise(in).panels.value("pn_hra933"), "1");
    in.drinkingDays = 2;
    in.glasses = "";
    EXPECT_FALSE(Appraise(in).panels.contains("pn_hra933"));

    const Appraisal nothing = Appraise(AppraisalInput{.age = 50, .drinkingDays = 5});
    // Without any factor that can be looked up, each total stays at its starting value of 1.
    EXPECT_EQ(nothing.totals, (std::array<QString, 4>{{"1", "1", "1", "1"}}));
}

QVS_BOTH_ENGINES(CareAppraisal);

// The memos list the reasons behind the counts, so a visit with many findings shows which reason
// goes into which memo and in what order.
TEST(CareEvaluation, RiskMemosAndCompellingIndicationsInTheOrderOfTheLoad)
{
    CareLoad l;
    l.hasGeneral = l.hasOutpatient = true;
    l.general.diagnosed = {{1, 1, 1, 1, 1, 1, 1}};
    l.general.smoking = 1;
    l.outpatient.history[1] = true;   // myocardial infarction
    l.outpatient.history[10] = true;  // chronic kidney disease
    ResultValues& r = l.results.values;
    r.urineCast = "3";
    // 150/85 is grade 1 hypertension; the compelling indications from the history add the suffix
    // to its wording in the first and fifth memo.
    r.systolic = "150";
    r.diastolic = "85";
    r.hdl = "38";
    r.glucose = "110";
    r.hoursAfterMeal = "0";
    r.creatinine = "1.3";
    r.urineProtein = "100";
    r.waist = "95";
    const Evaluation e = Evaluate(l, "M", 50);
    // One list per memo, in the order of the widgets mm_rest01 to mm_rest07. The position in the
    // array is the link to the widget.
    const std::array<QStringList, 7> expected = {
        {QStringList{"◈ 혈압 : 1도 고혈압 + 강제적응", "◈ 미세알부민뇨증", "◈ 흡연", "◈ 고지혈증(이상지질혈증)"},
         QStringList{"◈ 심근경색증 병력", "◈ 만성신장질환", "◈ 현미경적 요검사: 원주(cast)", "◈ creatinine의 상승"},
         QStringList{"◈ 심근경색증 병력", "◈ 만성신장질환", "◈ 현미경적 요검사: 원주(cast)", "◈ 만성신장질환"},
         QStringList{"◈ 관상동맥심질환"}, QStringList{"◈ 혈압 : 1도 고혈압 + 강제적응", "◈ 고밀도지단백", "◈ 흡연"},
         QStringList{"◈ 복부비만"}, QStringList{"◈ 공복혈당장애"}}};
    for (size_t m = 0; m < expected.size(); ++m)
        EXPECT_EQ(e.riskMemos[m], expected[m]) << "mm_rest0" << m + 1;
    // Chronic kidney disease is listed twice, once from the history and once more from the
    // results. The list is not reduced to distinct entries.
    EXPECT_EQ(e.compelling, (QStringList{"심근경색증 병력", "만성신장질환", "만성신장질환"}));

    // A diagnosed hypertensive on medication: the treatment wording, and the treatment line for the lipid factors.
    CareLoad treated;
    treated.hasGeneral = true;
    treated.general.diagnosed = {{1, 1, 0, 1, 1, 1, 1}};
    treated.general.medication = {{1, 1, 0, 1, 1, 1, 1}};
    treated.results.values.systolic = "118";
    treated.results.values.diastolic = "76";
    const Evaluation t = Evaluate(treated, "F", 60);
    // The pressure 118/76 is normal, yet the line appears, because the diagnosis and the
    // medication decide the wording.
    EXPECT_EQ(t.riskMemos[0], QStringList{"◈ 혈압 : 치료중인 고혈압"});
    EXPECT_EQ(t.riskMemos[4], QStringList{"◈ 치료중인 고혈압"});  // class "0": no pressure line here
}

// Covers the tab's text lines and the marks on the organ panels, both drawn from the same
// findings.
TEST(CareEvaluation, RiskFactorTabLinesAndMarkedOrganPanels)
{
    CareLoad l;
    l.hasGeneral = l.hasOutpatient = true;
    l.general.diagnosed = {{1, 1, 1, 0, 1, 1, 1}};  // diabetes
    l.general.smoking = 1;
    // Three days with five glasses are excessive for a man and lead to the "음주과다" line below.
    l.general.drinkingDays = 3;
    l.general.glasses = "5";
    l.outpatient.history[4] = true;  // 확장성 심근병증
    l.outpatient.history[6] = true;  // 뇌중풍
    l.outpatient.history[7] = true;  // 말초동맥질환
    l.results.values.urineProtein = "25";
    const Evaluation e = Evaluate(l, "M", 50);
    // The two heart and brain diseases share one line and are named in its brackets, while the
    // peripheral disease has a line of its own.
    EXPECT_EQ(e.organs, (QStringList{"◈ 당뇨병", "◈ 뇌·심혈관질환(확장성 심근병증, 뇌중풍(뇌출혈, 뇌경색))",
                                    "◈ 말초혈관질환", "◈ 단백뇨"}));
    // Keyed by the name of the panel. Just the panels with a finding are in the map, so others
    // keep their caption.
    EXPECT_EQ(e.organPanels,
              (QHash<QString, QString>{{"pn_rst839", "당뇨병( ● )"}, {"pn_rst840", "뇌·심혈관질환( ● )"},
                                       {"pn_rst842", "말초혈관질환( ● )"}, {"pn_rst836", "단백뇨( ● )"}}));
    EXPECT_EQ(e.lifestyle, (QStringList{"◈ 흡연", "◈ 음주과다"}));
    EXPECT_EQ(e.smokingText, "흡연");
    EXPECT_EQ(Evaluate(CareLoad{}, "F", 40).smokingText, "비흡연");
}

// The value goes between the brackets, which stay. A text without "()" is returned as it is, and
// an empty value leaves the placeholder open.
TEST(CareAdviceText, TheFirstPlaceholderTakesTheValue)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"혈압 ()으로 높음", "150/90", "혈압 (150/90)으로 높음"},
        {"() 와 ()", "A", "(A) 와 ()"},
        {"값 없는 글", "150/90", "값 없는 글"},
        {"", "X", ""},
        {"끝()", "", "끝()"},
    };
    for (const auto& [text, value, filled] : cases)
        EXPECT_EQ(FillAdvice(text, value), filled) << text;
    // Filling twice reaches the second placeholder, since "(A)" no longer matches "()". After an
    // empty value the next call would fill the first one instead.
    EXPECT_EQ(FillAdvice(FillAdvice("() 와 ()", "A"), "B"), "(A) 와 (B)");
}

// The high-risk branch needs a risk above 20 together with two NCEP factors or a CHD equivalent.
// Fewer than two factors use a simple LDL limit and ignore the risk figure.
TEST(CareAdviceText, LipidManagementByRiskCountsAndResults)
{
    struct Case {
        const char *name, *risk;
        int chd, ncep;
        const char *sex, *ldl, *tg, *hdl, *verdict, *codes;
    };
    // In the high-risk branch R0070 is the plain advice for LDL from 100 to below 130; metabolic
    // syndrome, triglyceride and low HDL replace it with R0071, R0073 and R0074. Below 100 or from
    // 130 up those extras no longer matter. With two or more factors, risk 10 to 20 is moderate
    // and below 10 low, both split at LDL 130. An LDL that is empty or 0 gives no advice.
    const Case cases[] = {
        {"high risk, LDL 100-129, nothing else", "25", 0, 2, "M", "110", "120", "50", "정상", "R0070"},
        {"high risk by an equivalent", "21", 1, 0, "M", "110", "120", "50", "정상", "R0070"},
        {"high risk, every LDL extra", "25", 0, 2, "M", "129.9", "150", "39", "유소견자", "R0071 R0073 R0074"},
        {"woman's HDL bound", "25", 0, 2, "F", "110", "", "49", "", "R0074"},
        {"man's HDL 40 is not low", "25", 0, 2, "M", "110", "", "40", "", "R0070"},
        {"high risk, LDL below 100", "25", 0, 2, "M", "99", "200", "30", "유소견자", "R0069"},
        {"high risk, LDL 130", "25", 0, 2, "M", "130", "", "", "", "R0075"},
        {"high risk, no LDL", "25", 0, 2, "M", "", "", "", "", ""},
        {"high risk, LDL 0", "25", 1, 2, "M", "0", "", "", "", ""},
        {"risk 20 is not high", "20", 1, 2, "M", "140", "", "", "", "R0077"},
        {"moderate, LDL below 130", "10", 0, 2, "M", "129", "", "", "", "R0076"},
        {"moderate, LDL 0", "15", 0, 2, "M", "0", "", "", "", ""},
        {"low, LDL 130", "9", 0, 3, "M", "130", "", "", "", "R0079"},
        {"low, LDL below 130", "0", 0, 3, "M", "100", "", "", "", "R0078"},
        {"no risk and many factors", "", 0, 3, "M", "200", "", "", "", ""},
        {"one factor, LDL 170", "", 0, 1, "M", "170", "", "", "", "R0080"},
        {"one factor, LDL 160", "30", 0, 1, "M", "160", "", "", "", "R0080"},
        {"one factor, LDL 150", "", 0, 1, "M", "150", "", "", "", ""},
        {"no factor, equivalent without high risk", "5", 1, 0, "M", "165", "", "", "", "R0080"},
    };
    for (const Case& c : cases) {
        // Just the two counts that steer the choice are set; the others stay at zero.
        RiskCounts counts;
        counts.ChdEquivalentCount = c.chd;
        counts.NcepRiskFactorCount = c.ncep;
        QStringList got;
        for (const AdviceCode& a : LipidManagement(c.risk, counts, c.sex, c.ldl, c.tg, c.hdl, c.verdict))
            got << a.code;
        EXPECT_EQ(got.join(u' '), QString::fromUtf8(c.codes)) << c.name;
    }
    RiskCounts two;
    two.NcepRiskFactorCount = 2;
    const auto named = LipidManagement("25", two, "M", "110", "", "", "");
    ASSERT_EQ(named.size(), 1);
    // The name carries the LDL band as well as the disease, since it becomes the heading of the
    // advice block.
    EXPECT_EQ(named[0].name, QString::fromUtf8("고지혈증(이상지질혈증)(100-129㎎/㎗)"));
}

class CareAdviceBlocks : public DbTest {
protected:
    QStringList tables() const override { return {"OCSCODMT"}; }
};

TEST_P(CareAdviceBlocks, EachCodeGivesItsNameItsLongTextAndAnEmptyLineUnlessItHasNoText)
{
    put("OCSCODMT", {{"GRPCOD", "DGR"}, {"DTLCOD", "R0070"}, {"REMARK", "식이 조절\n운동"}});
    put("OCSCODMT", {{"GRPCOD", "DGR"}, {"DTLCOD", "R0080"}, {"REMARK", "약물 상담"}});
    // Each block is its name in brackets, its text and an empty line, joined by line breaks. The
    // last empty line therefore shows up as a single break at the end.
    EXPECT_EQ(AdviceBlocks({{"R0070", "가"}, {"R0080", "나"}}), QString::fromUtf8("[가]\n식이 조절\n운동\n\n[나]\n약물 상담\n"));
    // R0099 has no row, so its heading is left out too and no title stands without advice below
    // it.
    EXPECT_EQ(AdviceBlocks({{"R0099", "없음"}, {"R0080", "나"}}), QString::fromUtf8("[나]\n약물 상담\n"));
    EXPECT_EQ(AdviceBlocks({}), "");
}

QVS_BOTH_ENGINES(CareAdviceBlocks);

// Rounds to three decimals and then drops trailing zeros, so 150.0000001 becomes "150 %". A value
// that rounds to zero loses its minus sign: -0.0001 gives "0 %".
TEST(CareChart, ValuesAsGroupedPercentagesWithAtMostThreeDecimals)
{
    const std::pair<double, const char*> cases[] = {
        {0, "0 %"}, {12, "12 %"}, {12.5, "12.5 %"}, {1.23456, "1.235 %"}, {1234.5, "1,234.5 %"},
        {150.0000001, "150 %"}, {-2.5, "-2.5 %"}, {-0.0001, "0 %"}, {35, "35 %"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(PercentText(value), text) << value;
}

namespace {

// Writes a trend as one string: the dates, then name=values for each series. Without dates the
// string starts with a blank, which is why some expected texts below do too.
QString vc080TrendText(const Trend& t)
{
    QStringList out{t.dates.join(u',')};
    for (const TrendSeries& s : t.series) {
        QStringList values;
        for (double v : s.values)
            values << QString::number(v);
        out << s.name + u'=' + values.join(u',');
    }
    return out.join(u' ');
}

}  // namespace

// Every series must have as many values as there are dates, as the chart pairs them by position. A
// missing value is therefore 0 and not left out.
TEST(CareTrend, OnePointPerDateWithTheLargestNumberOfEachItem)
{
    struct Case {
        const char* name;
        TrendKind kind;
        QList<TrendResult> rows;
        const char* expected;
    };
    // "95" is greater than "120" as text, so the first case fails if strings are compared. A date
    // whose only result is no number keeps its point with 0 in each series. For glucose, 0 and 10
    // hours count as fasting and 2 as after a meal, while a glucose without hours goes into no
    // series.
    const Case cases[] = {
        {"largest as a number, not as text",
         TrendKind::BloodPressure,
         {{"20250102", "HB001", "95"}, {"20250102", "HB001", "120"}, {"20250102", "HB002", "80"}},
         "250102 수축기혈압=120 이완기혈압=80"},
        {"dates ascending, a missing item 0",
         TrendKind::BloodPressure,
         {{"20260301", "HB001", "130"}, {"20250102", "HB002", "70"}},
         "250102,260301 수축기혈압=0,130 이완기혈압=70,0"},
        {"a result that is no number is left out",
         TrendKind::BloodPressure,
         {{"20250102", "HB001", "측정불가"}, {"20250102", "HB001", "110"}, {"20250103", "HB002", "높음"}},
         "250102,250103 수축기혈압=110,0 이완기혈압=0,0"},
        {"lipids in their order",
         TrendKind::Lipids,
         {{"20250102", "L0LC2443", "150"}, {"20250102", "L0KC2411", "210"}, {"20250102", "L0VC2420", "45.5"},
          {"20250102", "L0UC2430", "130"}},
         "250102 총콜레스테롤=210 저밀도지단백=130 고밀도지단백=45.5 중성지방=150"},
        {"glucose by the hours after a meal",
         TrendKind::Glucose,
         {{"20250101", "L0MC3711", "95"}, {"20250101", "OB002", "0"}, {"20250102", "L0MC3711", "140"},
          {"20250102", "OB002", "2"}, {"20250103", "L0MC3711", "100"}, {"20250103", "C3825", "5.8"},
          {"20250104", "L0MC3711", "90"}, {"20250104", "OB002", "10"}},
         "250101,250102,250103,250104 공복혈당=95,0,0,90 식후2시간혈당=0,140,0,0 무작위혈당=0,0,0,0 "
         "당화혈색소=0,0,5.8,0"},
        {"no rows", TrendKind::Lipids, {}, " 총콜레스테롤= 저밀도지단백= 고밀도지단백= 중성지방="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vc080TrendText(TrendOf(c.kind, c.rows)), QString::fromUtf8(c.expected)) << c.name;
    // The hours OB002 are read along although they have no series of their own, because they
    // decide where the glucose belongs.
    EXPECT_EQ(TrendCodes(TrendKind::Glucose), (QStringList{"L0MC3711", "OB002", "C3825"}));
}

class CareTrendRead : public DbTest {
protected:
    QStringList tables() const override { return {"IMRESVMT", "IMEXAMMT"}; }
    // Writes a visit and its systolic result under the same key columns, which the read joins on.
    // The status stands on the visit and the value on the examination, so both rows are needed.
    static void visit(const char* patnum, const char* date, const char* status, const char* systolic, int order)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", date}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", date}, {"STATUS", status}});
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", date}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", date}, {"ORDNUM", QString::number(order)}, {"EXMCOD", "HB001"},
                         {"USETYP", "Y"}, {"RESLT1", systolic}});
    }
};

// Two visits of P1 pass and each other row fails for one reason, so a dropped condition shows up
// as an extra date.
TEST_P(CareTrendRead, ReceivedAndConfirmedVisitsOfTheExamineeInThePeriod)
{
    visit("P1", "20250101", "B", "120", 1);
    visit("P1", "20250601", "D", "130", 2);
    visit("P1", "20250701", "A", "140", 3);   // neither received nor confirmed
    visit("P1", "20241231", "B", "150", 4);   // before the period
    visit("P1", "20260102", "B", "160", 5);   // after it
    visit("P1", "20251231", "B", " ", 6);     // a blank result
    visit("P2", "20250301", "B", "170", 7);   // another examinee
    // A second examination on the first visit, to show that two items of one date end up in the
    // same point.
    put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", "20250101"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20250101"}, {"ORDNUM", "8"}, {"EXMCOD", "HB002"},
                     {"USETYP", "Y"}, {"RESLT1", "75"}});
    // 20250101 is the first day of the period and is included. The blank result of 20251231 leaves
    // no date at all, whereas TrendOf keeps a date whose result is a word.
    EXPECT_EQ(vc080TrendText(ReadTrend(TrendKind::BloodPressure, "P1", "20250101", "20251231")),
              QString::fromUtf8("250101,250601 수축기혈압=120,130 이완기혈압=75,0"));
    EXPECT_EQ(vc080TrendText(ReadTrend(TrendKind::BloodPressure, "P1", "20270101", "20271231")),
              QString::fromUtf8(" 수축기혈압= 이완기혈압="));
}

QVS_BOTH_ENGINES(CareTrendRead);

class CareFindings : public DbTest {
protected:
    QStringList tables() const override { return {"OCSCODJT", "OCSCODMT"}; }
    // The same range goes into both pairs of values, so a rule here applies to men and women
    // alike. kind separates rules for different uses of the same examination.
    static void finding(const char* sub, const char* exmcod, const char* low, const char* high, const char* code,
                        const char* name, const char* kind = "1")
    {
        // A rule always has a sub-code; a look-up without one matches any.
        put("OCSCODJT", {{"GRPCOD", "JDG"}, {"DTLCOD", *sub ? sub : code}, {"DTLTYP", kind}, {"EXMCOD", exmcod}, {"VALUE1", low},
                         {"VALUE2", high}, {"VALUE3", low}, {"VALUE4", high}, {"JUGCOD", code}, {"DTLNME", name}});
    }
    static void advice(const char* code, const char* text)
    {
        put("OCSCODMT", {{"GRPCOD", "DGR"}, {"DTLCOD", code}, {"REMARK", text}});
    }
};

// Goes from a single look-up to the block of one finding and then to the three texts built from
// all lipid results.
TEST_P(CareFindings, TheLowestCodeOfSeveralMatchesAndBlocksByResult)
{
    // Two overlapping total-cholesterol rules, stored highest code first.
    finding("", "L0KC2411", "240", "999", "R0062", "고콜레스테롤혈증");
    finding("", "L0KC2411", "200", "999", "R0061", "경계성 고콜레스테롤");
    finding("", "L0LC2443", "150", "999", "R0064", "고중성지방혈증");
    finding("", "L0UC2430", "160", "999", "R0066", "고LDL콜레스테롤");
    // Two rules share the HDL range and differ by sub-code: the metabolic text uses R0067. R0068
    // has no advice text, so HDL does not appear among the lipid blocks.
    finding("L0VC242001", "L0VC2420", "0", "39", "R0067", "저HDL(대사)");
    finding("L0VC242002", "L0VC2420", "0", "39", "R0068", "저HDL콜레스테롤");
    finding("", "L0KC2411", "200", "999", "R0060", "판정용", "2");  // another kind
    advice("R0061", "총콜레스테롤 ()㎎/㎗: 식이 조절");
    advice("R0062", "높음");
    advice("R0064", "중성지방 ()");
    advice("R0066", "LDL 관리");
    advice("R0067", "HDL () 대사");
    // R0068 has no text: its block adds nothing.

    const auto found = LookUpFinding("L0KC2411", "M", "250");
    ASSERT_TRUE(found.has_value());
    // 250 lies in both ranges. R0061 is returned although R0062 was stored first, so the choice
    // goes by code and not by the order of the rows.
    EXPECT_EQ(found->code, "R0061");
    EXPECT_EQ(LookUpFinding("L0KC2411", "F", "250", "2").value_or(Finding{}).code, "R0060");
    EXPECT_FALSE(LookUpFinding("L0KC2411", "M", "150").has_value());
    // A block is a heading with label and finding, the advice with the value filled in, and an
    // empty line.
    EXPECT_EQ(FindingBlock(QStringLiteral("총콜레스테롤"), *found, "250"),
              (QStringList{QStringLiteral("[총콜레스테롤 : 경계성 고콜레스테롤]"), QStringLiteral("총콜레스테롤 (250)㎎/㎗: 식이 조절"), ""}));
    // The last argument leaves out the closing empty line.
    EXPECT_EQ(FindingBlock("X", Finding{"R0062", "고콜레스테롤혈증"}, "250", true),
              (QStringList{QStringLiteral("[X : 고콜레스테롤혈증]"), QStringLiteral("높음")}));
    EXPECT_EQ(FindingBlock("X", Finding{"R0068", "저HDL콜레스테롤"}, "30"), QStringList{});

    struct Case {
        const char* name;
        const char *tc, *tg, *ldl, *hdl;
        const char *metabolic, *lipid, *judgement;  // the labels of the blocks
    };
    // The same results feed three texts with different choices: LDL appears just under lipid, HDL
    // just under metabolic, and total cholesterol under lipid and judgement. An empty result, a 0
    // and a word find nothing.
    const Case cases[] = {
        {"every result found", "250", "200", "170", "30", "중성지방 고밀도지단백", "총콜레스테롤 중성지방 저밀도지단백",
         "총콜레스테롤 중성지방"},
        {"normal results", "180", "100", "100", "55", "", "", ""},
        {"empty, 0 and no number", "", "0", "높음", "", "", "", ""},
        {"triglyceride only", "", "150", "", "", "중성지방", "중성지방", "중성지방"},
    };
    // Picks the labels out of the heading lines, from after the bracket to the " : ". This works
    // as long as no advice text starts with a bracket.
    const auto labels = [](const QStringList& lines) {
        QStringList out;
        for (const QString& line : lines)
            if (line.startsWith(u'['))
                out << line.mid(1, line.indexOf(QStringLiteral(" : ")) - 1);
        return out.join(u' ');
    };
    for (const Case& c : cases) {
        ResultValues v;
        v.totalCholesterol = c.tc;
        v.triglyceride = c.tg;
        v.ldl = c.ldl;
        v.hdl = c.hdl;
        const LipidFindingTexts t = LipidFindings(v, "M");
        EXPECT_EQ(labels(t.metabolic), QString::fromUtf8(c.metabolic)) << c.name;
        EXPECT_EQ(labels(t.lipid), QString::fromUtf8(c.lipid)) << c.name;
        EXPECT_EQ(labels(t.judgement), QString::fromUtf8(c.judgement)) << c.name;
    }
    ResultValues hdlOnly;
    hdlOnly.hdl = "30";
    // The full lines for the one HDL rule, with the value put into the text and the closing empty
    // line kept.
    EXPECT_EQ(LipidFindings(hdlOnly, "M").metabolic,
              (QStringList{QStringLiteral("[고밀도지단백 : 저HDL(대사)]"), QStringLiteral("HDL (30) 대사"), ""}));
}

QVS_BOTH_ENGINES(CareFindings);
