// The automatic judgement of listed care visits: the counts and classes of a
// visit's stored data, its inputs, and a run over fixture visits on both engines.
#include "screens/outpatient/CareJudgement.h"
#include "support/DbFixture.h"
#include <gtest/gtest.h>
#include <QSet>
#include <functional>

namespace {

// A man of 50, never smoking, active, no disease answered.
vc080::JudgeInput vc080judgeBase()
{
    // This visit scores zero in each count, as the first case of the counts test confirms, so a
    // figure in another case comes from what that case changes. Age 50 matters: it lies below the
    // age limits and under the 55 that ends the family history factor.
    vc080::JudgeInput in;
    in.sex = "M";
    in.age = 50;
    in.hasQuestionnaire = true;
    // One digit per question, 1 for yes and 2 for no. QUE011 holds diagnosed diseases and QUE012
    // treated ones, with hypertension third and diabetes fourth in both. QUE021 holds the five
    // family answers.
    in.QUE011 = in.QUE012 = "2222222";
    in.QUE021 = "22222";
    in.smoking = 1;
    in.activityScore = 9;
    return in;
}

// The expected text is a compact line whose layout each test defines for itself, so the same
// struct serves both tables.
struct Vc080JudgeCase {
    const char* name;
    std::function<void(vc080::JudgeInput&)> set;
    const char* expected;
};

}  // namespace

// Pins the limits of the eight counts, mostly with values at or near a limit. The counts overlap
// without being equal: one finding can raise several of them, and a smoker raises the first and
// the ESH count but not the metabolic ones.
TEST(CareJudgeCounts, EachFactorCountsAsTheBatchRulesSay)
{
    // risk factors / compelling / metabolic other / metabolic components / ESH / diabetes by glucose / organ / cardio-renal
    const Vc080JudgeCase cases[] = {
        {"nothing", [](auto&) {}, "0/0/0/0/0/0/0/0"},
        {"HDL 65 lowers the risk factors", [](auto& in) { in.results.hdl = "65"; }, "-1/0/0/0/0/0/0/0"},
        {"fed glucose 199: by glucose, not the diabetes factor",
         [](auto& in) {
             // The sixth figure is a code, not a tally: 2 when a fed glucose decided and 1 when a
             // fasting one did. At 199 the fed value is already marked there but is not yet the
             // diabetes factor. At 200 it becomes one, and the ESH count falls from 2 to 1.
             in.results.hoursAfterMeal = "2";
             in.results.glucose = "199";
         },
         "0/0/1/0/2/2/0/0"},
        {"fed glucose 200 is the diabetes factor",
         [](auto& in) {
             in.results.hoursAfterMeal = "2";
             in.results.glucose = "200";
         },
         "1/1/1/0/1/2/0/0"},
        {"fasting glucose 126",
         [](auto& in) {
             // 126 fasting already counts as the diabetes factor, with the same figures as a fed
             // 200 except for the 1 in sixth place.
             in.results.hoursAfterMeal = "0";
             in.results.glucose = "126";
         },
         "1/1/1/0/1/1/0/0"},
        {"a woman's HDL 45 is low",
         [](auto& in) {
             // The HDL limit depends on the sex, so the case changes both. The low value raises
             // the risk, metabolic and ESH counts by one each.
             in.sex = "F";
             in.results.hdl = "45";
         },
         "1/0/1/0/1/0/0/0"},
        {"no waist: no metabolic components",
         [](auto& in) {
             // Pressure, glucose, triglyceride and HDL all qualify, hence 4 in the third place.
             // The component count stays 0 because it is not formed without a waist.
             in.results.systolic = "135";
             in.results.glucose = "110";
             in.results.triglyceride = "160";
             in.results.hdl = "35";
         },
         "1/0/4/0/2/0/0/0"},
        {"the same with waist 95",
         [](auto& in) {
             in.results.systolic = "135";
             in.results.glucose = "110";
             in.results.triglyceride = "160";
             in.results.hdl = "35";
             // The waist is the one difference from the case before: the component count goes from
             // 0 to 4 + 1 = 5 and the ESH count from 2 to 3.
             in.results.waist = "95";
         },
         "1/0/4/5/3/0/0/0"},
        {"urine cast 10 counts as a number", [](auto& in) { in.results.urineCast = "10"; }, "1/1/0/0/0/0/0/0"},
        {"urine cast 2 does not", [](auto& in) { in.results.urineCast = "2"; }, "0/0/0/0/0/0/0/0"},
        {"a cast that is no number does not", [](auto& in) { in.results.urineCast = "다수"; }, "0/0/0/0/0/0/0/0"},
        {"a man of 56", [](auto& in) { in.age = 56; }, "1/0/0/0/1/0/0/0"},
        {"a woman of 60 after menopause",
         [](auto& in) {
             in.sex = "F";
             in.age = 60;
             // The last digit of QUE081 marks the menopause here. Together with age 60 it gives
             // one risk factor.
             in.QUE081 = "001";
         },
         "1/0/0/0/1/0/0/0"},
        {"family history under 55", [](auto& in) { in.QUE021 = "21222"; }, "1/0/0/0/1/0/0/0"},
        {"family history at 55", [](auto& in) {
             in.QUE021 = "21222";
             // 55 sits on two limits at once: the family history no longer counts, and the man's
             // age does not count yet, since that starts at 56 in the case above. The result is
             // zero.
             in.age = 55;
         }, "0/0/0/0/0/0/0/0"},
        {"urine protein 2500", [](auto& in) { in.results.urineProtein = "2500"; }, "1/1/0/0/0/0/0/1"},
        {"urine protein 500", [](auto& in) { in.results.urineProtein = "500"; }, "1/0/0/0/0/0/0/1"},
        {"a smoker", [](auto& in) { in.smoking = 2; }, "1/0/0/0/1/0/0/0"},
        {"activity 3", [](auto& in) { in.activityScore = 3; }, "1/0/0/0/0/0/0/0"},
        {"filtration 50 and ratio 25",
         [](auto& in) {
             // Both values count as organ damage, which gives 2, but together they add just one
             // risk factor and one compelling indication.
             in.results.filtrationRate = "50";
             in.results.albuminCreatinine = "25";
         },
         "1/1/0/0/0/0/2/0"},
        {"creatinine 1.6 of a man", [](auto& in) { in.results.creatinine = "1.6"; }, "1/1/0/0/0/0/0/1"},
        {"results of 0 meet nothing",
         [](auto& in) {
             // Read as numbers, these would be a low HDL and a failing filtration rate. A 0 stands
             // for a missing result and has to stay out of the counts.
             in.results.hdl = "0";
             in.results.filtrationRate = "0";
             in.results.urineProtein = "0";
         },
         "0/0/0/0/0/0/0/0"},
    };
    for (const Vc080JudgeCase& c : cases) {
        // A fresh base for each case, so that no change carries over to the next.
        vc080::JudgeInput in = vc080judgeBase();
        c.set(in);
        const vc080::RiskCounts n = vc080::JudgeCounts(in);
        // The order here must match the comment above the table. Numbers are joined as they are,
        // so the first one can be negative, as with HDL 65.
        const QString got = QStringList{QString::number(n.RiskFactorCount), QString::number(n.CompellingIndicationCount),
                                        QString::number(n.MetabolicOtherCount), QString::number(n.MetabolicComponentCount),
                                        QString::number(n.EshRiskFactorCount), QString::number(n.DiabetesByGlucose),
                                        QString::number(n.OrganDamageCount), QString::number(n.CardioRenalCount)}
                                .join(u'/');
        EXPECT_EQ(got, QString::fromUtf8(c.expected)) << c.name;
    }
}

// Takes the counts of the same input and turns them, with the results, into the class names for
// storage and the two risk codes. In these cases a KOSHA code is given even without a pressure,
// while the ESH code appears only when a pressure is there.
TEST(CareJudgeClasses, StoredClassesAndRiskCodesOfAVisit)
{
    // The stored classes by column (11 for RSLT11, ...), the KOSHA and ESH codes; empty ones left out.
    const Vc080JudgeCase cases[] = {
        {"135/95: class 3",
         [](auto& in) {
             // The higher of the two classes decides. A systolic 135 alone is prehypertension, as
             // the cases with 135/70 show, but the diastolic 95 lifts the pair to class 3.
             in.results.systolic = "135";
             in.results.diastolic = "95";
         },
         "21=1도고혈압 K=K0003 E=E0003"},
        {"129.5/70: no systolic class",
         [](auto& in) {
             // With 129.5 no class name is stored, yet both risk codes are still given, each the
             // lowest one.
             in.results.systolic = "129.5";
             in.results.diastolic = "70";
         },
         "K=K0001 E=E0001"},
        {"treated hypertension whatever the pressure",
         [](auto& in) {
             // The third digit answers for hypertension. Diagnosed and treated together outrank
             // the measured 110/70, and the code letters still follow the low pressure.
             in.QUE011 = in.QUE012 = "2212222";
             in.results.systolic = "110";
             in.results.diastolic = "70";
         },
         "21=치료중인고혈압 K=K0001 E=E0001"},
        {"diagnosed only",
         [](auto& in) {
             // The yes stands in QUE011 alone, so the name says diagnosed and not treated. No
             // pressure is set, which is why the ESH code is missing.
             in.QUE011 = "2212222";
             in.QUE012 = "2222222";
         },
         "21=진단된고혈압 K=K0001"},
        {"class 5 with a compelling indication",
         [](auto& in) {
             in.results.systolic = "185";
             in.results.diastolic = "70";
             // Five casts are a compelling indication. At class 5 this does not change the stored
             // name, which is the same as for class 4, while at class 2 in the next case it adds
             // "+강제적응".
             in.results.urineCast = "5";
         },
         "21=2도고혈압 K=K0004 E=E0008"},
        {"class 2 with a compelling indication",
         [](auto& in) {
             in.results.systolic = "135";
             in.results.diastolic = "70";
             in.results.urineCast = "5";
         },
         "21=전고혈압증+강제적응 K=K0001 E=E0001"},
        {"class 2 and a smoker",
         [](auto& in) {
             in.results.systolic = "135";
             in.results.diastolic = "70";
             // Unlike the casts, smoking leaves the class name alone and moves the ESH code from
             // E0001 to E0002.
             in.smoking = 2;
         },
         "21=전고혈압증 K=K0001 E=E0002"},
        {"fasting glucose 110",
         [](auto& in) {
             in.results.hoursAfterMeal = "0";
             in.results.glucose = "110";
         },
         "31=공복혈당장애 K=K0001"},
        {"fed glucose 150",
         [](auto& in) {
             // Three hours after the meal is judged by the fed limits, as two hours is, so 150 is
             // impaired tolerance.
             in.results.hoursAfterMeal = "3";
             in.results.glucose = "150";
         },
         "31=내당능장애 K=K0001"},
        {"fasting glucose 90 stores nothing",
         [](auto& in) {
             // A normal glucose leaves its column empty; no word for normal is written. A normal
             // pressure does get one, as the fixture visit P3 shows.
             in.results.hoursAfterMeal = "0";
             in.results.glucose = "90";
         },
         "K=K0001"},
        {"a glucose without the hours after the meal stores nothing",
         [](auto& in) { in.results.glucose = "150"; }, "K=K0001"},
        {"a treated diabetic",
         [](auto& in) {
             // The fourth digit answers for diabetes, and the treated class wins over a fasting 95
             // that would store nothing.
             in.QUE011 = in.QUE012 = "2221222";
             in.results.hoursAfterMeal = "0";
             in.results.glucose = "95";
         },
         "31=치료중인당뇨병 K=K0001"},
        {"lipids",
         [](auto& in) {
             // Four lipids at four different grades: borderline, very high, low and near normal. A
             // mix-up between the columns 41 to 44 would therefore show.
             in.results.totalCholesterol = "210";
             in.results.triglyceride = "600";
             in.results.hdl = "35";
             in.results.ldl = "110";
         },
         "41=경계치 42=매우높음 43=낮음 44=거의정상 K=K0001"},
        {"waist 90 is no abdominal obesity",
         [](auto& in) {
             // The limit for a man lies between 90 and 91. At 90 the two lipid findings remain but
             // column 11 stays empty. At 91 in the next case the waist and the two lipids make
             // three components, and the visit is classed as a finding.
             in.results.waist = "90";
             in.results.triglyceride = "160";
             in.results.hdl = "35";
         },
         "42=경계치 43=낮음 K=K0001"},
        {"waist 91 with two components",
         [](auto& in) {
             in.results.waist = "91";
             in.results.triglyceride = "160";
             in.results.hdl = "35";
         },
         "11=유소견자 42=경계치 43=낮음 K=K0001"},
        {"class 4 without risk factors",
         [](auto& in) {
             in.results.systolic = "165";
             in.results.diastolic = "70";
             // HDL 65 brings the risk count to -1, the value seen in the counts test, and the
             // codes must still be found for a count below zero.
             in.results.hdl = "65";
         },
         "21=2도고혈압 K=K0003 E=E0006"},
    };
    for (const Vc080JudgeCase& c : cases) {
        vc080::JudgeInput in = vc080judgeBase();
        c.set(in);
        // The counts have to come from this same input, because the codes combine them with its
        // pressure.
        const vc080::JudgeClasses j = vc080::ClassifyJudgement(in, vc080::JudgeCounts(in));
        const vc080::StoredClasses& s = j.stored;
        const std::pair<const char*, QString> parts[] = {{"11", s.RSLT11}, {"21", s.RSLT21}, {"31", s.RSLT31},
                                                         {"41", s.RSLT41}, {"42", s.RSLT42}, {"43", s.RSLT43},
                                                         {"44", s.RSLT44}, {"K", j.koshaCode}, {"E", j.eshCode}};
        QStringList shown;
        // Empty classes are left out, so a column that should stay empty but is filled adds a part
        // to the line and fails the case.
        for (const auto& [name, value] : parts)
            if (!value.isEmpty())
                shown << QLatin1String(name) + u'=' + value;
        const QString got = shown.join(u' ');
        EXPECT_EQ(got, QString::fromUtf8(c.expected)) << c.name;
    }
}

// Covers the two readers that fill a JudgeInput, one for result rows and one for the
// questionnaire, and the wording of the progress line.
TEST(CareJudgeInputs, AnswersAndResultsAsTheBatchReadsThem)
{
    // The laboratory rule, later rows, the hours and the measures.
    const vc080::ResultValues v =
        vc080::JudgeResultsOf({{.EXMCOD = "L0KC2411", .SLIPCD = "L01", .PROTYP = "F", .RESLT1 = "250"},
                               {.EXMCOD = "L0VC2420", .SLIPCD = "L02", .PROTYP = "", .RESLT1 = "45"},
                               {.EXMCOD = "L0LC2443", .SLIPCD = "L02", .PROTYP = "F", .RESLT1 = "150"},
                               {.EXMCOD = "L0LC2443", .SLIPCD = "L02", .PROTYP = "F", .RESLT1 = "170"},
                               {.EXMCOD = "HB001", .SLIPCD = "", .PROTYP = "", .RESLT1 = "130"},
                               {.EXMCOD = "OB002", .SLIPCD = "", .PROTYP = "", .RESLT1 = "-"},
                               {.EXMCOD = "HA001", .SLIPCD = "", .PROTYP = "", .RESLT1 = "170.05"},
                               {.EXMCOD = "HA002", .SLIPCD = "", .PROTYP = "", .RESLT1 = "65"},
                               {.EXMCOD = "ZZ999", .SLIPCD = "", .PROTYP = "", .RESLT1 = "1"}});
    // Finished laboratory result: the row has a slip code and PROTYP "F". The pressure and body
    // measures have no slip code and are taken without it.
    EXPECT_EQ(v.totalCholesterol, "250");
    // The HDL row has a slip but no PROTYP, so its 45 is treated as not there yet.
    EXPECT_EQ(v.hdl, "");
    // Two rows carry this item, 150 and then 170, and the later one wins. The order of the rows
    // handed in is therefore part of the input.
    EXPECT_EQ(v.triglyceride, "170");
    EXPECT_EQ(v.systolic, "130");
    // The dash entered for the hours is read as 0, which makes the glucose a fasting one.
    EXPECT_EQ(v.hoursAfterMeal, "0");
    // Measures are rounded to one decimal, so 170.05 becomes 170.1, and a whole number such as 65
    // stays without decimals.
    EXPECT_EQ(v.height, "170.1");
    EXPECT_EQ(v.weight, "65");

    // A complete set of valid answers, from which the faulty rows further down are copied.
    IMPOL00TRow row;
    row.QUE041 = "3";
    row.QUE051 = "4";
    row.QUE052 = "2";
    row.QUE061 = "813";
    vc080::JudgeInput in;
    QStringList faults;
    vc080::JudgeAnswersOf(&row, in, faults);
    EXPECT_EQ(faults, QStringList{});
    EXPECT_EQ(in.smoking, 3);
    // The answer 4 means 3 days, one less than the number chosen. The smoking answer is taken over
    // unchanged.
    EXPECT_EQ(in.drinkingDays, 3);
    // The three digits of "813", each taken less one, add up to 7 + 0 + 2 = 9.
    EXPECT_EQ(in.activityScore, 9);

    // Each change spoils one answer of the valid row: empty, not a number, too few digits, or
    // words for the glasses. The fault list must then hold exactly the name of that column, which
    // is what later appears beside the skipped visit.
    const std::pair<std::function<void(IMPOL00TRow&)>, const char*> bad[] = {
        {[](IMPOL00TRow& r) { r.QUE041 = ""; }, "QUE041"},
        {[](IMPOL00TRow& r) { r.QUE051 = "x"; }, "QUE051"},
        {[](IMPOL00TRow& r) { r.QUE061 = "81"; }, "QUE061"},
        {[](IMPOL00TRow& r) { r.QUE052 = "두잔"; }, "QUE052"},
    };
    for (const auto& [change, column] : bad) {
        // Works on a copy, so that the faults do not pile up from one entry to the next.
        IMPOL00TRow r = row;
        change(r);
        vc080::JudgeInput i;
        QStringList f;
        vc080::JudgeAnswersOf(&r, i, f);
        EXPECT_EQ(f, QStringList{QLatin1String(column)}) << column;
    }
    QStringList none;
    // A null row stands for a visit without a questionnaire and is reported as a single fault, not
    // one for each missing answer.
    vc080::JudgeAnswersOf(nullptr, in, none);
    EXPECT_EQ(none.size(), 1);

    EXPECT_EQ(vc080::JudgeProgress(120, 5, "가나다", "P1", "20250310"),
              QStringLiteral("120 ==> 5 가나다(P1) 님의2025-03-10 자료가 자동판정 되었습니다."));
}

// The columns that identify a fixture visit, the same for each patient except for the number. It
// is a macro because it expands to several entries inside the braces of a put call. The values
// must agree with those in listed(), or a run would not find the rows.
#define VC080_JUDGE_KEY(p)                                                                                  \
    {"PATNUM", p}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}, \
        {"ORDDAT", "20250310"}

// Holds the chart rows the judgement looks up, and helpers that add results and read back what was
// written. Each visit is told apart by its patient number alone, so a test should give each
// patient just one visit.
class CareJudgeRun : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMPOL00T", "IMOBBQMT", "IMORESLT", "IMEXAMMT", "QVSITEMT", "IMOCODMT", "OCSCODMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        resetTestSettings();
        put("IMOCODMT", {{"GRPCOD", "EPG"}, {"DTLCOD", "01"}, {"DTLSEQ", "1"}});
        // The names are seeded with a space, as in "고 위험", whereas the stored classes read "고위험":
        // the space is dropped on the way. Just the four codes that the visits P1 and P3 reach are
        // named here.
        const char* codes[][3] = {{"KOS", "K0001", "저 위험"}, {"KOS", "K0004", "고 위험"},
                                  {"EHS", "E0001", "평균 위험"}, {"EHS", "E0007", "높은 추가위험"}};
        for (const auto& [group, code, name] : codes)
            put("OCSCODMT", {{"GRPCOD", group}, {"DTLCOD", code}, {"DTLNME", QString::fromUtf8(name)}});
        // Ten-year points of a man of 55: age 8, cholesterol 240-279 5, pressure 140-159 2, smoking 3; 17 points 28%.
        range("BBA", "A1", "M", "55", "59", {"8"});
        range("BBT", "T1", "M", "240", "279", {"0", "0", "5"});
        range("BBP", "P1", "M", "140", "159", {"2", "3"});
        range("BBS", "S1", "M", "Y", "", {"0", "0", "3"});
        range("LOW", "L1", "M", "50", "59", {"2", "4"});
        range("BBZ", "Z1", "M", "", "17", {"28"});
        range("BBZ", "Z2", "F", "", "0", {"1"});
        // Relative risks under 66 in VALUE2, reference VALUE3.
        range("HRA", "A4", "4", "3", "", {"9", "1.5", "1"});
        range("HRA", "A5", "4", "1", "", {"9", "1", "1"});
        range("HRB", "B2", "2", "2", "", {"9", "1.2", "1"});
        range("HRC", "C1", "2", "5", "10", {"9", "1.3", "1"});
        // The one row in this group whose reference is not 1: 1 / 1.2 = 0.83 is stored as 0.8 for
        // P3. The 9 in VALUE1 of these rows would show up in a stored risk if that column were
        // read by mistake.
        range("HRC", "C0", "2", "0", "0", {"9", "1", "1.2"});
        range("HRD", "D5", "5", "0", "4", {"9", "1.1", "1"});
    }
    // Writes one chart row with its lower limit in DTLCD2, its upper limit in DTLCD3 and up to
    // three values.
    static void range(const char* group, const char* code, const char* type, const char* low, const char* high,
                      std::initializer_list<const char*> values)
    {
        const std::vector<const char*> v(values);
        // A value the caller left out is written as an empty text, so rows with one, two or three
        // values can share the same put.
        const auto at = [&v](size_t i) { return QString::fromUtf8(i < v.size() ? v[i] : ""); };
        put("OCSCODMT", {{"GRPCOD", group}, {"DTLCOD", code}, {"DTLTYP", type}, {"DTLCD2", low}, {"DTLCD3", high},
                         {"VALUE1", at(0)}, {"VALUE2", at(1)}, {"VALUE3", at(2)}});
    }
    // Numbers the results across the visits of a test, so an item measured twice gives two rows
    // with different order numbers instead of the same key again. GoogleTest builds a new fixture
    // object for each test, which starts the count at 1 again.
    int order_ = 1;
    QSet<QString> items_;  // an item's master row, with its slip, once
    void result(const QString& p, const char* code, const char* value, const char* slip = "", const char* protyp = "")
    {
        put("IMEXAMMT", {VC080_JUDGE_KEY(p), {"ORDNUM", QString::number(order_)}, {"EXMCOD", code}, {"USETYP", "Y"},
                         {"EXAMYY", "2025"}, {"RESLT1", value}, {"RSLTYP", "D"}, {"PROTYP", protyp}});
        // The master row belongs to the item and not to the patient. The slip code of the first
        // call for an item therefore stands, and a different one in a later call has no effect:
        // L0VC2420 is entered with L02 for P1 and keeps it for P3.
        if (!items_.contains(QLatin1String(code))) {
            items_.insert(QLatin1String(code));
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNME", code}, {"EXMNMK", code},
                             {"CHATYP", "Y"}, {"PRNGRP", "01"}, {"PRNSEQ", QString::number(order_)}, {"SLIPCD", slip}});
        }
        ++order_;
    }
    static vc080::ListRow listed(const QString& patnum, const QString& name, const QString& resno)
    {
        // The six key values repeat the macro's. Name and resident number are filled because the
        // progress line prints the first, and age and sex come from the second. The remaining
        // texts stay empty.
        return {.key = {patnum, "20250310", "1", "1", "01", "1"},
                .ORDDAT = "20250310",
                .PATNME = name,
                .PKGNME = {},
                .CUSTNM = {},
                .DEPTNM = {},
                .RESNO = resno,
                .PKGCOD = {}};
    }
    // Columns of a visit's row joined by "|".
    static QString columns(const char* table, const QString& patnum, std::initializer_list<const char*> names)
    {
        // Runs one query per column and takes its first value. A missing row gives empty parts, so
        // it looks the same as a row of empty columns, and the tests count the rows separately.
        QStringList out;
        for (const char* name : names)
            out << column("QVSOCSD", QStringLiteral("SELECT %1 FROM %2 WHERE PATNUM = '%3'")
                                         .arg(QLatin1String(name), QLatin1String(table), patnum))
                       .value(0);
        return out.join(u'|');
    }
    static QString stored(const QString& patnum)
    {
        return columns("IMORESLT", patnum, {"RSLT11", "RSLT21", "RSLT31", "RSLT41", "RSLT42", "RSLT43", "RSLT44",
                                            "RSLT51", "RSLT61", "RSLT71", "RSLT81", "RSLT82", "RSLT83", "RSLT84"});
    }
};

// Four visits and an empty list entry cover the ways through a run: P1 has no rows to start with,
// P3 has old ones, P2 lacks its questionnaire and P4 has an unreadable answer. The whole is then
// run a second time over its own output.
TEST_P(CareJudgeRun, WritesEachVisitsRowSkipsWhatCannotBeJudgedAndUpdatesOnASecondRun)
{
    // P1: a smoking man of 55 with a raised pressure and cholesterol, inactive, drinking 3 days 2 glasses.
    put("IMPOL00T", {VC080_JUDGE_KEY("P1"), {"QUE011", "2222222"}, {"QUE012", "2222222"}, {"QUE021", "22222"},
                     {"QUE041", "2"}, {"QUE051", "4"}, {"QUE052", "2"}, {"QUE061", "111"}});
    // 150/85 is stored as stage 1 hypertension. The second run lowers the 150 to 135 to see this
    // class change.
    result("P1", "HB001", "150");
    result("P1", "HB002", "85");
    result("P1", "L0KC2411", "250", "L01", "F");
    result("P1", "L0VC2420", "45", "L02", "");  // not finished: counts as missing
    // The dash counts as zero hours, so the glucose of 110 below becomes impaired fasting glucose.
    result("P1", "OB002", "-");
    result("P1", "L0MC3711", "110", "L03", "F");
    // P2: no health questionnaire.
    result("P2", "HB001", "150");
    // P3: a woman of 64 after menopause, obese, low HDL and raised triglyceride, casts in the urine.
    put("IMPOL00T", {VC080_JUDGE_KEY("P3"), {"QUE011", "2222222"}, {"QUE012", "2222222"}, {"QUE021", "22222"},
                     {"QUE041", "1"}, {"QUE051", "1"}, {"QUE061", "888"}, {"QUE081", "001"}});
    // An outpatient row that someone has already filled in. The run must leave its YNNNNNN alone
    // instead of putting the default row in its place.
    put("IMOBBQMT", {VC080_JUDGE_KEY("P3"), {"QUE071", "1"}, {"RSLT03", "YNNNNNN"}});
    // Old values that the run has to replace: afterwards RSLT51 holds the new class and RSLT61 the
    // new figure, 1.
    put("IMORESLT", {VC080_JUDGE_KEY("P3"), {"RSLT51", "옛 값"}, {"RSLT61", "99"}});
    result("P3", "HB001", "118");
    result("P3", "HB002", "78");
    // 85 would not be enough for a man, whose limit is above 90, but it counts for this woman.
    // With triglyceride 160 and HDL 45 she has three components, so column 11 is filled.
    result("P3", "CIRABD", "85");
    result("P3", "L0LC2443", "160", "L01", "F");
    result("P3", "L0VC2420", "45", "L01", "F");
    result("P3", "L0UC2430", "110", "L01", "F");
    result("P3", "L010041", "10", "L04", "F");
    // P4: an activity answer that is no number.
    put("IMPOL00T", {VC080_JUDGE_KEY("P4"), {"QUE041", "2"}, {"QUE051", "1"}, {"QUE061", "1x1"}});

    // The last entry has no patient number. It is part of the total of 5 in the progress lines but
    // appears neither among the judged nor among the skipped visits.
    const QList<vc080::ListRow> list = {listed("P1", "가나다", "700101-1000000"), listed("P2", "라마바", "700101-1000000"),
                                        listed("P3", "사아자", "600601-2000000"), listed("P4", "차카타", "700101-1000000"),
                                        listed("", "", "")};
    QStringList lines;
    const vc080::JudgeRun run = vc080::JudgeVisits(list, [&](const QString& l) { lines << l; });
    EXPECT_EQ(run.judged, 2);
    // A skipped visit is listed with its reason: a text when the questionnaire is missing, or the
    // name of the column that could not be read.
    EXPECT_EQ(run.skipped, (QStringList{QStringLiteral("라마바(P2) 2025-03-10: 건강설문 없음"),
                                        QStringLiteral("차카타(P4) 2025-03-10: QUE061")}));
    // The second number is the place in the list, not a running count of judged visits. P3 is
    // therefore 3 although it is the second one written.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("5 ==> 1 가나다(P1) 님의2025-03-10 자료가 자동판정 되었습니다."),
                                  QStringLiteral("5 ==> 3 사아자(P3) 님의2025-03-10 자료가 자동판정 되었습니다.")}));
    EXPECT_TRUE(vc080::JudgeSummary(run).startsWith(QStringLiteral("2 건의 자료가 자동판정 되었습니다. 2 건은")));

    // Fourteen columns in the order of stored(). For P1 the first is empty because no waist was
    // measured, and the three after the cholesterol class are empty because triglyceride and LDL
    // are missing and the HDL is unfinished.
    const QString p1 = QStringLiteral("|1도고혈압|공복혈당장애|높음||||고위험|30|높은추가위험|1.5|1.2|1.3|1.1");
    const QString p3 = QStringLiteral("유소견자|정상|||경계치|낮음|거의정상|저위험|1|평균위험|1|1|0.8|1");
    EXPECT_EQ(stored("P1"), p1);
    EXPECT_EQ(stored("P3"), p3);
    // One row inserted for P1 and one updated for P3. A third would mean that a skipped visit was
    // written or P3 was duplicated.
    EXPECT_EQ(count("QVSOCSD", "IMORESLT"), 2);
    // P1 got the default outpatient row, P3 kept its own; the skipped visits have nothing.
    EXPECT_EQ(columns("IMOBBQMT", "P1", {"QUE071", "QUE072", "QUE081", "QUE091", "QUE101", "RSLT01", "RSLT02",
                                         "RSLT03", "RSLT04", "JUGCOD"}),
              QStringList({"2", QString(14, u'N'), "0000", QString(11, u'0'), QString(9, u'N'), "0", "0",
                           QString(7, u'N'), "NNN", ""})
                  .join(u'|'));
    EXPECT_EQ(column("QVSOCSD", "SELECT RSLT03 FROM IMOBBQMT WHERE PATNUM = 'P3'").value(0), "YNNNNNN");
    EXPECT_EQ(count("QVSOCSD", "IMOBBQMT"), 2);

    // A second run updates the rows it wrote.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT1 = '135' WHERE PATNUM = 'P1' AND EXMCOD = 'HB001'", {});
    // The same call without a progress callback. The row counts below must stay at 2, since this
    // time both visits already have their rows.
    EXPECT_EQ(vc080::JudgeVisits(list).judged, 2);
    EXPECT_EQ(count("QVSOCSD", "IMORESLT"), 2);
    EXPECT_EQ(count("QVSOCSD", "IMOBBQMT"), 2);
    EXPECT_TRUE(stored("P1").startsWith(QStringLiteral("|전고혈압증|")));
    EXPECT_EQ(stored("P3"), p3);
}

// Judges the same list twice from the same starting rows, first visit by visit and then in one
// call, and demands equal tables, counts and reasons. The first pass is the yardstick, so a fault
// of the block reads that mixes up two visits shows as a difference.
TEST_P(CareJudgeRun, AListJudgedAtOnceWritesWhatEachVisitJudgedAloneWrites)
{
    // 130 visits, two blocks of reads: varied answers and results, some without a
    // questionnaire or with a resident number that gives no age, some with their
    // outpatient or onset-risk row already; listed with two visits twice, one of them
    // in each block.
    QList<vc080::ListRow> list;
    QStringList seeded;  // visits with rows before the run
    // The remainders use different divisors, so that sex, diseases, answers and values combine in
    // many ways without a random generator, and a failure can be repeated exactly.
    for (int v = 0; v < 130; ++v) {
        const QString p = QStringLiteral("Q%1").arg(v, 3, 10, QLatin1Char('0'));
        const bool woman = v % 3 == 1;
        // Remainder 7 of 23 gives the unreadable resident number to the six visits 7, 30, 53, 76,
        // 99 and 122.
        list << listed(p, QStringLiteral("수검자%1").arg(v),
                       v % 23 == 7 ? QStringLiteral("00x") : woman ? QStringLiteral("650606-2000000")
                                                                  : QStringLiteral("700101-1000000"));
        // Remainder 3 of 17 leaves eight visits without a questionnaire, from 3 to 122.
        if (v % 17 != 3)
            put("IMPOL00T", {VC080_JUDGE_KEY(p), {"QUE011", v % 5 ? "2222222" : "2212222"},
                             {"QUE012", v % 5 ? "2222222" : "2212222"}, {"QUE021", v % 7 ? "22222" : "21222"},
                             {"QUE041", QString::number(1 + v % 3)}, {"QUE051", QString::number(1 + v % 4)},
                             {"QUE052", "2"}, {"QUE061", QString::number(111 + v % 8 * 111)},
                             {"QUE081", woman ? "001" : ""}});
        result(p, "HB001", qPrintable(QString::number(110 + v % 60)));
        result(p, "HB002", qPrintable(QString::number(70 + v % 35)));
        // Cholesterol runs from 180 to 279. Each ninth result is left unfinished, so the rule that
        // ignores such laboratory rows is at work in both passes.
        result(p, "L0KC2411", qPrintable(QString::number(180 + v * 7 % 100)), "L01", v % 9 ? "F" : "");
        result(p, "L0VC2420", qPrintable(QString::number(30 + v % 40)), "L02", "F");
        result(p, "CIRABD", qPrintable(QString::number(75 + v % 25)));
        result(p, "L0MC3711", qPrintable(QString::number(90 + v % 50)), "L03", "F");
        result(p, "OB002", v % 3 ? "0" : "2");
        // The second pressure row is the later one and therefore the one that counts, which tests
        // that the block read keeps the order of a visit's results.
        if (v % 11 == 5)
            result(p, "HB001", "165");  // measured again
    }
    // Puts Q060 at the fourth place as well as its own, so it is judged twice. The second judging
    // has to find the rows of the first and update them. The line after it does the same for Q002
    // at the far end.
    list.insert(3, list[60]);
    list << list[2];
    // Empties both target tables and restores the same old rows. Without this the second pass
    // would start from the output of the first and could pass without writing anything. Each
    // fourth visit has an outpatient row and each eighth also an onset-risk row.
    const auto seed = [&] {
        exec("QVSOCSD", "DELETE FROM IMOBBQMT", {});
        exec("QVSOCSD", "DELETE FROM IMORESLT", {});
        for (int v = 0; v < 130; v += 4) {
            const QString p = QStringLiteral("Q%1").arg(v, 3, 10, QLatin1Char('0'));
            put("IMOBBQMT", {VC080_JUDGE_KEY(p), {"QUE071", "1"}, {"RSLT03", "YNNNNNN"}});
            if (v % 8 == 0)
                put("IMORESLT", {VC080_JUDGE_KEY(p), {"RSLT51", "옛 값"}, {"RSLT61", "99"}});
        }
    };
    // Reads both tables as lines of joined cells. The sorting by patient number makes two
    // snapshots comparable whatever order the rows were written in.
    const auto rows = [] {
        QStringList out;
        for (const char* sql :
             {"SELECT PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, RSLT11, RSLT21, RSLT31, RSLT41, RSLT42, "
              "RSLT43, RSLT44, RSLT51, RSLT61, RSLT71, RSLT81, RSLT82, RSLT83, RSLT84 FROM IMORESLT ORDER BY PATNUM",
              "SELECT PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, QUE071, QUE072, QUE081, QUE091, QUE101, "
              "RSLT01, RSLT02, RSLT03, RSLT04 FROM IMOBBQMT ORDER BY PATNUM"}) {
            const db::ResultSet r = select("QVSOCSD", QString::fromLatin1(sql));
            for (int i = 0; i < r.rows; ++i) {
                QStringList cells;
                for (int c = 0; c < r.columns(); ++c)
                    cells << r.column(c).at(i);
                out << cells.join(u'|');
            }
        }
        return out;
    };

    seed();
    int alone = 0;
    QStringList skippedAlone;
    for (const vc080::ListRow& row : list) {
        // A list of one visit, so nothing is shared with a neighbour. The repeated visits are
        // judged again here too, which keeps the totals comparable.
        const vc080::JudgeRun one = vc080::JudgeVisits({row});
        alone += one.judged;
        skippedAlone << one.skipped;
    }
    // Has to be taken before the next seed(), which deletes these rows.
    const QStringList expected = rows();

    seed();
    QStringList lines;
    // Read after the seeding, so the difference covers the statements of the run alone. The limit
    // at the end is 1 + 2 * (2 + 4) = 13 for 132 list entries, which a query per visit would
    // exceed at once.
    const long long before = db::Databases::session("QVSOCSD").statementCount();
    const vc080::JudgeRun run = vc080::JudgeVisits(list, [&](const QString& l) { lines << l; });
    const long long statements = db::Databases::session("QVSOCSD").statementCount() - before;
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(run.judged, alone);
    EXPECT_EQ(run.skipped, skippedAlone);
    EXPECT_EQ(lines.size(), run.judged);
    // The visits Q000 to Q002 come first and are all judged, so the fourth line belongs to the
    // inserted Q060. The total of 132 is the 130 visits plus the two repeats.
    EXPECT_TRUE(lines.value(3).startsWith(QStringLiteral("132 ==> 4 수검자60(Q060)"))) << lines.value(3).toStdString();
    // Guards against a list in which nearly everything is skipped, which would make the comparison
    // above pass without saying much.
    EXPECT_GT(run.judged, 100);
    EXPECT_GE(run.skipped.size(), 8);
    // The chart once, and per block two reads and a transaction of two writes.
    EXPECT_LE(statements, 1 + 2 * (2 + 4));
}

// The database refuses the onset-risk row of the second of three equal visits. The exception must
// reach the caller, and what remains must be whole visits, not a block written in part.
TEST_P(CareJudgeRun, AWriteThatFailsEndsTheRunWithTheVisitsBeforeItWrittenWhole)
{
    QList<vc080::ListRow> list;
    for (const char* p : {"P1", "P2", "P3"}) {
        put("IMPOL00T", {VC080_JUDGE_KEY(p), {"QUE041", "1"}, {"QUE051", "1"}, {"QUE061", "111"}});
        result(p, "HB001", "150");
        list << listed(p, "수검자", "700101-1000000");
    }
    // The two engines need different triggers. SQLite takes the refusal in the trigger body, and
    // its ABORT undoes just the failing statement, so whatever was written earlier for P2 has to
    // be rolled back by the run. The other engine needs a function, whose RETURN NEW lets the rows
    // of other patients pass.
    if (engine() == db::Engine::SQLite) {
        exec("QVSOCSD", "CREATE TRIGGER VC080_REFUSE BEFORE INSERT ON IMORESLT WHEN NEW.PATNUM = 'P2' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    } else {
        exec("QVSOCSD", "CREATE FUNCTION VC080_REFUSE() RETURNS trigger LANGUAGE plpgsql AS "
                        "'BEGIN IF NEW.PATNUM = ''P2'' THEN RAISE EXCEPTION ''refused''; END IF; RETURN NEW; END'");
        exec("QVSOCSD",
             "CREATE TRIGGER VC080_REFUSE BEFORE INSERT ON IMORESLT FOR EACH ROW EXECUTE FUNCTION VC080_REFUSE()");
    }
    // Filled by the callback while the run goes on, so the lines reported before the exception are
    // still here to check.
    QStringList lines;
    EXPECT_THROW(vc080::JudgeVisits(list, [&](const QString& l) { lines << l; }), std::exception);
    // P1 whole, P2's outpatient row gone with its onset-risk row, P3 not reached.
    EXPECT_EQ(lines, QStringList{QStringLiteral("3 ==> 1 수검자(P1) 님의2025-03-10 자료가 자동판정 되었습니다.")});
    // The comparison with a list of one patient shows two things at once: P1 was kept, and neither
    // P2 nor P3 left a row.
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM FROM IMORESLT"), QStringList{"P1"});
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM FROM IMOBBQMT"), QStringList{"P1"});
}

QVS_BOTH_ENGINES(CareJudgeRun);
