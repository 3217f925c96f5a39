/*
 * Compares the memo and panel texts built from a visit's answers and results with literal Korean
 * expectations. Input structs are filled case by case, passed to the functions of vc080, and the
 * texts that come back are either dumped whole, so that a surplus entry fails as well, or looked
 * up by name. The risk factor cases also need rule and advice rows, which their fixture puts into
 * the database before each test. The remaining cases take their data from the structs alone.
 */
#include "screens/outpatient/CareFindings.h"
#include "support/DbFixture.h"
#include <gtest/gtest.h>
#include <functional>
#include <map>

namespace {

// Every memo and panel as "name=line|line", sorted, so a case shows all that differs.
std::string vc080findDump(const vc080::ControlTexts& t)
{
    // Memos and panels share one map keyed by name, so the order in which the two containers
    // iterate has no effect on the dump. A panel with the name of a memo would replace that memo's
    // text here.
    std::map<QString, QString> all;
    // A memo without lines still yields "name=", so the dump tells an empty entry from an absent
    // one. It does not tell a memo from a panel.
    for (auto m = t.memos.cbegin(); m != t.memos.cend(); ++m)
        all[m.key()] = m.value().join(u'|');
    for (auto p = t.panels.cbegin(); p != t.panels.cend(); ++p)
        all[p.key()] = p.value();
    QStringList out;
    for (const auto& [name, text] : all)
        out << name + u'=' + text;
    return out.join(u'\n').toStdString();
}

// Builds the expected side through the same kind of sorted map, so a case may list its items in
// whatever order reads best. A name given twice keeps the later text. The names are plain ASCII,
// while the texts are Korean and need the UTF-8 conversion.
std::string vc080findExpected(std::initializer_list<std::pair<const char*, const char*>> items)
{
    std::map<QString, QString> all;
    for (const auto& [name, text] : items)
        all[QLatin1String(name)] = QString::fromUtf8(text);
    QStringList out;
    for (const auto& [name, text] : all)
        out << name + u'=' + text;
    return out.join(u'\n').toStdString();
}

}  // namespace

// The heart and stroke lists appear as a pair: a box in one of them brings both, the other with
// empty brackets and empty panels. The list of other diseases comes by itself. Box 10, the kidney
// disease, is listed there and also fills two panels of its own, pn_r10503 and pn_rlt918.
TEST(CareHistoryLists, CheckedBoxesByGroupWithAnEmptyListKept)
{
    struct Case {
        const char* name;
        // Positions in the array of 14 boxes, counted from 0. They index a std::array without a
        // bounds check, so a case must stay within 0 to 13.
        std::initializer_list<int> checked;
        std::string expected;
    };
    const Case cases[] = {
        {"nothing checked", {}, ""},
        {"stroke only: the heart list is empty",
         {6},
         vc080findExpected({{"mm_rest10", "◈ 심장질환()|◈ 뇌혈관질환(뇌중풍(뇌출혈, 뇌경색))"},
                            {"pn_r10502", ""},
                            {"pn_rlt917", ""},
                            {"pn_r10501", "뇌중풍(뇌출혈, 뇌경색)"},
                            {"pn_rlt916", "뇌중풍(뇌출혈, 뇌경색)"}})},
        {"angina, heart failure and kidney disease",
         {0, 3, 10},
         vc080findExpected({{"mm_rest10", "◈ 심장질환(협심증, (울혈성)심부전)|◈ 뇌혈관질환()|◈ 기타질환(만성 신장질환)"},
                            {"pn_r10502", "협심증, (울혈성)심부전"},
                            {"pn_rlt917", "협심증, (울혈성)심부전"},
                            {"pn_r10501", ""},
                            {"pn_rlt916", ""},
                            {"pn_r10503", "만성 신장질환"},
                            {"pn_rlt918", "만성 신장질환"},
                            {"pn_r10504", "만성 신장질환"},
                            {"pn_rlt919", "만성 신장질환"}})},
        {"other diseases without the kidney",
         {7, 11},
         vc080findExpected({{"mm_rest10", "◈ 기타질환(말초동맥질환, 망막병증)"},
                            {"pn_r10504", "말초동맥질환, 망막병증"},
                            {"pn_rlt919", "말초동맥질환, 망막병증"}})},
    };
    for (const Case& c : cases) {
        // The braces set the 14 flags to false, so each case starts with nothing checked.
        std::array<bool, 14> history{};
        for (int i : c.checked)
            history[size_t(i)] = true;
        // With nothing checked the expected dump is the empty string, which demands that no memo
        // or panel is created, not merely that they are blank.
        EXPECT_EQ(vc080findDump(vc080::HistoryLists(history)), c.expected) << c.name;
    }
}

// mm_rest08 and mm_rest10 are built from the same load but follow different rules, so each case
// states both. HDL 65 gives a line in the first memo alone, creatinine 1.3 in the second alone.
TEST(CareSheetMemos, TheClassesRenalAndSmokingLinesOfTheKoshaAndEshMemos)
{
    struct Case {
        const char* name;
        std::function<void(vc080::CareLoad&)> set;
        const char* sex;
        const char *kosha, *esh;
    };
    const Case cases[] = {
        {"smoking man with raised pressure, lipids and creatinine, a stroke in his past",
         [](vc080::CareLoad& l) {
             l.hasGeneral = true;
             // Here 1 stands for a smoker, as the smoking line at the end of both memos shows. The
             // JudgeInput of the batch judgement counts differently: there 1 is a person who never
             // smoked and 2 a smoker.
             l.general.smoking = 1;
             l.hasOutpatient = true;
             l.outpatient.history[6] = true;
             vc080::ResultValues& r = l.results.values;
             r.systolic = "150";
             r.diastolic = "85";
             r.glucose = "110";
             // Zero hours after the meal makes 110 a fasting value, which the second memo reports
             // as impaired fasting glucose.
             r.hoursAfterMeal = "0";
             r.totalCholesterol = "250";
             r.ldl = "170";
             r.triglyceride = "200";
             r.hdl = "65";
             r.creatinine = "1.3";
         },
         "M",
         "◈ 혈압 : 1도 고혈압 + 강제적응(150/85)|◈ HDL콜레스테롤치가 60 mg/dl 보다 높을때 - 발병위험완화인자(-) : 65|"
         "◈ 총콜레스테롤치가 240 mg/dl 보다 높거나 : 250, LDL콜레스테롤치가 160 mg/dl 보다 높을때 : 170|◈ 흡연",
         "◈ 심장질환()|◈ 뇌혈관질환(뇌중풍(뇌출혈, 뇌경색))|◈ 혈압 : 1도 고혈압 + 강제적응(150/85)|◈ 혈당 : 공복혈당장애|"
         "◈ 총콜레스테롤 : 높음|◈ 중성지방 : 높음|◈ 저밀도지단백 : 높음|◈ creatinine의 상승|◈ 흡연"},
        {"woman with low HDL and high cholesterol but no LDL",
         [](vc080::CareLoad& l) {
             // Cholesterol 250 is above 240, yet mm_rest08 has no line for it because the LDL is
             // missing. In these cases that memo speaks of cholesterol or LDL when both are
             // readable numbers, while mm_rest10 judges each by itself.
             l.results.values.hdl = "30";
             l.results.values.totalCholesterol = "250";
         },
         "F", "◈ HDL콜레스테롤치가 35 mg/dl 보다 낮을때 : 30", "◈ 총콜레스테롤 : 높음|◈ 고밀도지단백 : 낮음"},
        {"LDL alone is high; optimal pressure adds no line",
         [](vc080::CareLoad& l) {
             l.results.values.totalCholesterol = "180";
             l.results.values.ldl = "165";
             l.results.values.systolic = "110";
             l.results.values.diastolic = "70";
         },
         "M", "◈ LDL콜레스테롤치가 160 mg/dl 보다 높을때 : 165", "◈ 저밀도지단백 : 높음"},
        {"results that are 0 or no number give nothing",
         [](vc080::CareLoad& l) {
             // An HDL of 0 is below 35 but means no result, so it must not be reported as low. The
             // cholesterol is a word instead of a number, which silences the LDL line of mm_rest08
             // although 170 is above 160.
             l.results.values.hdl = "0";
             l.results.values.totalCholesterol = "높음";
             l.results.values.ldl = "170";
         },
         "M", "", "◈ 저밀도지단백 : 높음"},
    };
    for (const Case& c : cases) {
        vc080::CareLoad l;
        c.set(l);
        // The age is fixed at 50 for both sexes, which keeps age lines out of the expected memos.
        const vc080::Evaluation e = vc080::Evaluate(l, c.sex, 50);
        // Joining the lines makes a missing memo and an empty one look alike, so "" stands for
        // both.
        EXPECT_EQ(e.texts.lines("mm_rest08").join(u'|'), QString::fromUtf8(c.kosha)) << c.name;
        EXPECT_EQ(e.texts.lines("mm_rest10").join(u'|'), QString::fromUtf8(c.esh)) << c.name;
    }
}

// Supplies the rule rows (OCSCODJT) that say which value range leads to which code, and the advice
// texts (OCSCODMT) looked up by such codes. The cases depend on these exact ranges and texts, so a
// change to a row here shifts the expected counts and memos.
class CareRiskFindings : public DbTest {
protected:
    QStringList tables() const override { return {"OCSCODJT", "OCSCODMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // Writes one rule row. An empty sub makes the row's DTLCOD equal to the code it leads to.
        // The low bound goes into VALUE1 and VALUE3 and the high bound into VALUE2 and VALUE4, so
        // these rows cannot show which of the two pairs is read.
        const auto finding = [](const char* sub, const char* exmcod, const char* low, const char* high, const char* code,
                                const char* name, const char* kind = "1") {
            put("OCSCODJT", {{"GRPCOD", "JDG"}, {"DTLCOD", *sub ? sub : code}, {"DTLTYP", kind}, {"EXMCOD", exmcod},
                             {"VALUE1", low}, {"VALUE2", high}, {"VALUE3", low}, {"VALUE4", high}, {"JUGCOD", code},
                             {"DTLNME", name}});
        };
        finding("", "AGE", "40", "120", "R0001", "연령");
        // Family history, smoking and drinking have no bounds, because they are answered yes or no
        // and there is no number to compare.
        finding("", "FHX01", "", "", "R0002", "가족력");
        finding("", "CIRABD", "90.1", "999", "R0003", "복부비만");
        finding("", "HA003", "25", "999", "R0004", "비만");
        finding("", "OY114", "1", "25", "R0005", "동맥경화유발 식이");
        finding("", "OY025", "", "", "R0006", "흡연");
        finding("", "OY027", "0", "4", "R0007", "운동부족");
        finding("", "OY029", "", "", "R0008", "음주");
        // Two rows cover the same systolic range and differ in kind. For 150, kind 1 leads to
        // R0039, whose text the mm_jug memos print, and kind 2 to R0041, whose text goes to
        // mm_judg03 and mm_view05.
        finding("R0039", "HB001", "140", "159", "R0039", "1도 고혈압");
        finding("", "HB001", "140", "159", "R0041", "1도 고혈압", "2");
        finding("", "HC007", "100", "125", "R0083", "공복혈당장애");
        finding("", "HC008", "140", "199", "R0088", "내당능장애");
        finding("", "L0LC2443", "150", "999", "R0064", "고중성지방혈증");
        finding("L0VC242001", "L0VC2420", "0", "39", "R0067", "저HDL");
        finding("", "OY102", "0", "59", "R0099", "신기능저하");
        // The empty brackets are filled with the measured value, so "허리 ()cm" becomes "허리 (95)cm".
        // Several codes, such as R0048, R0085, R0091 and R0106, have a text but no rule row above,
        // so a case that prints them got the code without a range match. R0106 has two brackets,
        // the first for the pressure and the second for the indications.
        const std::pair<const char*, const char*> texts[] = {
            {"R0003", "허리 ()cm"},           {"R0009", "대사 위험 낮음"}, {"R0010", "대사 위험 높음"},
            {"R0039", "혈압 () 관리"},         {"R0041", "혈압 () 추적"},   {"R0048", "약 복용 지속"},
            {"R0106", "혈압 (), 강제적응 ()"}, {"R0083", "혈당 ()"},        {"R0085", "합병증 ()"},
            {"R0091", "식후 당뇨 ()"},         {"R0064", "중성지방 ()"},    {"R0067", "HDL ()"}};
        for (const auto& [code, text] : texts)
            put("OCSCODMT", {{"GRPCOD", "DGR"}, {"DTLCOD", code}, {"REMARK", text}});
    }
};

// The count covers inputs that meet a rule row, whether or not they print a line. The man of 45
// has three: his age within 40 to 120, the pressure and the glucose. He gets no age line, because
// that starts above 55 for men and 65 for women.
TEST_P(CareRiskFindings, EachVisitGetsItsLinesPanelsAndGroupHeight)
{
    struct Case {
        const char* name;
        std::function<void(vc080::FindingInput&)> set;
        int found;
        const char* shown;
        // In these strings "||" is the blank line between two blocks of a memo, and a final "|"
        // means that the memo ends in an empty line.
        std::string texts;
    };
    const Case cases[] = {
        {"man of 60 with every factor found",
         [](vc080::FindingInput& in) {
             in.age = 60;
             in.currentSmoker = true;
             in.hasActivity = true;
             // Score 3 lies within the seeded range 0 to 4 and reads as basic activity. Score 6 in
             // a later case is sufficient and adds nothing to the count. Without an activity
             // answer the panels say insufficient, again without being counted.
             in.activityScore = 3;
             in.excessiveDrinking = true;
             in.hasNutrition = true;
             in.nutritionScore = 20;
             in.metabolicOtherCount = 3;
             in.metabolic = "유소견자";
             vc080::ResultValues& r = in.results;
             r.waist = "95";
             r.storedBmi = "27";
             r.systolic = "150";
             r.diastolic = "85";
             r.glucose = "110";
             r.hoursAfterMeal = "0";
             r.triglyceride = "200";
             r.hdl = "35";
             r.filtrationRate = "50";
         },
         12, "pn_jviw05 pn_jviw06 pn_jviw09 pn_jviw12 pn_jviw14",
         vc080findExpected(
             {{"mm_rest01", "◈ 연령(남 55세 초과)|◈ 신체활동량(기본)"},
              {"mm_rest05", "◈ 연령(남 55세 초과)"},
              {"mm_rest06", "◈ 비만도 : 비만|◈ 동맥경화유발 식이"},
              {"mm_rest08", "◈ 연령(남 55세 초과)|◈ 비만도 : 비만(27)|◈ 신체활동량(기본)"},
              {"mm_rest10", "◈ 연령(남 55세 초과)|◈ 비만도 : 비만(27)"},
              {"mm_jug401", "◈ 연령(남 55세 초과)"},
              {"mm_jug402", "◈ 비만도 : 비만|◈ 동맥경화유발 식이|◈ 신체활동량(기본)"},
              {"mm_jug411", "[복부비만]|허리 (95)cm||[혈압 : 1도 고혈압]|혈압 (150/85) 관리||[공복혈당 : 공복혈당장애]|혈당 (110)||"
                            "[중성지방 : 고중성지방혈증]|중성지방 (200)||[고밀도지단백 : 저HDL]|HDL (35)|"},
              {"mm_jug421", "[혈압 : 1도 고혈압]|혈압 (150/85) 관리|"},
              {"mm_jug431", "[중성지방 : 고중성지방혈증]|중성지방 (200)|"},
              {"mm_jug441", "[공복혈당 : 공복혈당장애]|혈당 (110)|"},
              {"mm_judg02", "[대사증후군 : 유소견자]|대사 위험 높음"},
              {"mm_judg03", "[혈압 : 1도 고혈압]|혈압 (150/85) 추적"},
              {"mm_judg04", "[중성지방 : 고중성지방혈증]|중성지방 (200)|"},
              {"mm_judg05", "[공복혈당 : 공복혈당장애]|혈당 (110)|"},
              {"mm_view05", "혈압 (150/85) 추적"},
              {"mm_view06", "혈당 (110)"},
              {"mm_view09", "중성지방 (200)"},
              {"mm_view12", "HDL (35)"},
              {"mm_view14", "대사 위험 높음"},
              {"pn_rst832", "신체활동량(기본)"},
              {"pn_rlt914", "신체활동량(기본)"}})},
        {"diagnosed woman of 50 on medication with a family history, fed glucose, no health questionnaire",
         [](vc080::FindingInput& in) {
             in.sex = "F";
             in.age = 50;
             // The same five answers in two notations: in the text 1 is yes and 2 is no, in the
             // array 0 is yes and 1 is no. The first and fourth answers are yes, which gives
             // stroke and diabetes in the family lines.
             in.familyAnswer = "12212";
             in.family = {{0, 1, 1, 0, 1}};
             in.hypertensionDiagnosed = true;
             in.diabetesDiagnosed = true;
             // Zero means the medicine is taken, so the glucose title reads as treated diabetes.
             in.diabetesMedication = 0;
             in.results.systolic = "130";
             in.results.diastolic = "80";
             // At two hours after the meal 210 is above the seeded range of 140 to 199, so the
             // advice R0091 does not come from a range row.
             in.results.glucose = "210";
             in.results.hoursAfterMeal = "2";
         },
         4, "pn_jviw05 pn_jviw07",
         vc080findExpected(
             {{"mm_rest01", "◈ 조기 심혈관계질환의 가족력 : 뇌졸중(중풍), 당뇨병"},
              {"mm_rest05", "◈ 조기 심혈관계질환의 가족력 : 뇌졸중(중풍), 당뇨병"},
              {"mm_rest08", "◈ 조기 심혈관계질환의 가족력 : 뇌졸중(중풍), 당뇨병"},
              {"mm_rest10", "◈ 조기 심혈관계질환의 가족력 : 뇌졸중(중풍), 당뇨병"},
              {"mm_jug401", "◈ 조기 심혈관계질환의 가족력 : 뇌졸중(중풍), 당뇨병"},
              {"mm_rslt81", "뇌졸중(중풍), 당뇨병"},
              {"mm_r10101", "뇌졸중(중풍), 당뇨병"},
              {"mm_jug402", "◈ 신체활동량(부족)"},
              {"mm_jug411", "[혈압 : 치료중인 고혈압]|약 복용 지속||[식사 후 2시간 혈당 : 치료중인 당뇨병]|식후 당뇨 (210)|"},
              {"mm_jug421", "[혈압 : 치료중인 고혈압]|약 복용 지속|"},
              {"mm_judg03", "[혈압 : 치료중인 고혈압]|약 복용 지속"},
              {"mm_judg05", "[식사 후 2시간 혈당 : 치료중인 당뇨병]|식후 당뇨 (210)|"},
              {"mm_view05", "약 복용 지속"},
              {"mm_view07", "식후 당뇨 (210)"},
              {"gb_view05", "◈ 치료중인 고혈압 ◈"},
              {"gb_view07", "◈ 치료중인 당뇨병 ◈"},
              {"pn_rst832", "신체활동량(부족)"},
              {"pn_rlt914", "신체활동량(부족)"}})},
        {"man of 45 with a compelling indication and glucose 200 with raised creatinine",
         [](vc080::FindingInput& in) {
             in.age = 45;
             in.hasActivity = true;
             in.activityScore = 6;
             in.compellingIndicationCount = 1;
             // The list replaces the pressure in the brackets of R0039, while R0106 shows both, as
             // "혈압 (150/85), 강제적응 (심부전)".
             in.compellingList = "심부전";
             in.results.systolic = "150";
             in.results.diastolic = "85";
             in.results.glucose = "200";
             in.results.hoursAfterMeal = "0";
             in.results.creatinine = "1.6";
         },
         3, "pn_jviw05 pn_jviw06",
         vc080findExpected({{"mm_jug411", "[혈압 : 1도 고혈압]|혈압 (심부전) 관리||[공복혈당 : 당뇨병]|합병증 (200)|"},
                            {"mm_jug421", "[혈압 : 1도 고혈압]|혈압 (심부전) 관리|"},
                            {"mm_jug441", "[공복혈당 : 당뇨병]|합병증 (200)|"},
                            {"mm_judg03", "[혈압 : 1도 고혈압 + 강제적응]|혈압 (150/85), 강제적응 (심부전)"},
                            {"mm_judg05", "[공복혈당 : 당뇨병]|합병증 (200)|"},
                            {"mm_view05", "혈압 (150/85), 강제적응 (심부전)"},
                            {"mm_view06", "합병증 (200)"},
                            {"pn_rst832", "신체활동량(충분)"},
                            {"pn_rlt914", "신체활동량(충분)"}})},
        {"man of 30 whose results are empty, 0 or no number, glucose without hours",
         [](vc080::FindingInput& in) {
             in.age = 30;
             // None of these values may count. Waist 0 means not measured, the BMI and HDL are not
             // numbers, glucose 200 has no hours after the meal, and systolic 150 lacks its
             // diastolic partner although it lies within 140 to 159.
             in.results.waist = "0";
             in.results.storedBmi = "abc";
             in.results.glucose = "200";
             in.results.hdl = "높음";
             in.results.systolic = "150";
         },
         0, "",
         vc080findExpected({{"mm_jug402", "◈ 신체활동량(부족)"},
                            {"pn_rst832", "신체활동량(부족)"},
                            {"pn_rlt914", "신체활동량(부족)"}})},
    };
    for (const Case& c : cases) {
        vc080::FindingInput in;
        // Set before the case runs, so that a case can still change the sex.
        in.sex = "M";
        c.set(in);
        // The class is derived from results the case has just filled in, so this must follow
        // c.set. The 0 says that pressure medicine is taken, which matters once hypertension is
        // diagnosed.
        in.pressure = vc080::ClassifyPressure(in.results.systolic, in.results.diastolic, in.hypertensionDiagnosed, 0,
                                              in.compellingIndicationCount);
        const vc080::RiskFindings f = vc080::FindRiskFactors(in);
        EXPECT_EQ(f.found, c.found) << c.name;
        // Each finding adds 110 to a base of 30: four findings give 470, and none still leaves 30.
        EXPECT_EQ(f.groupHeight(), 110 * c.found + 30) << c.name;
        QStringList shown(f.shown.cbegin(), f.shown.cend());
        // Sorting removes the container's own order, so the names in a case have to be written in
        // sorted order too.
        shown.sort();
        EXPECT_EQ(shown.join(u' '), QString::fromUtf8(c.shown)) << c.name;
        for (const QString& p : shown)
            EXPECT_TRUE(vc080::StepPanels().contains(p)) << c.name;
        EXPECT_EQ(vc080findDump(f.texts), c.texts) << c.name;
    }
}

TEST_P(CareRiskFindings, AnAgeLineNeedsItsRowAndAFoundRowWithoutTextStillShowsItsPanel)
{
    vc080::FindingInput in;
    in.sex = "F";
    in.age = 70;
    // 300 lies within both triglyceride rules, 150 to 999 from the fixture and 250 to 999 added
    // below, so the choice between them decides the outcome.
    in.results.triglyceride = "300";
    // A second triglyceride rule with a lower code and no advice text: it is the one
    // taken, so its panel shows and the memos stay empty.
    put("OCSCODJT", {{"GRPCOD", "JDG"}, {"DTLCOD", "R0063"}, {"DTLTYP", "1"}, {"EXMCOD", "L0LC2443"}, {"VALUE1", "250"},
                     {"VALUE2", "999"}, {"VALUE3", "250"}, {"VALUE4", "999"}, {"JUGCOD", "R0063"}, {"DTLNME", "매우 높음"}});
    const vc080::RiskFindings f = vc080::FindRiskFactors(in);
    EXPECT_EQ(f.texts.lines("mm_jug401"), QStringList{QStringLiteral("◈ 연령(여 65세 초과)")});
    EXPECT_TRUE(f.shown.contains("pn_jviw09"));
    EXPECT_TRUE(f.texts.lines("mm_jug431").isEmpty());
    // The age row and the triglyceride row count, the second one even without advice text. That
    // makes the height 110 * 2 + 30 = 250.
    EXPECT_EQ(f.found, 2);
    EXPECT_EQ(f.groupHeight(), 250);
}

// TEST_P bodies run only for the parameters they are instantiated with, so the two tests above
// depend on this line.
QVS_BOTH_ENGINES(CareRiskFindings);

// One value feeds several panels with slightly different wording, for example "치료중인 고혈압" with a
// space and "치료중인고혈압" without. The texts are pinned panel by panel. Panels not listed in a case
// are not compared.
TEST(CareClassPanels, TheClassesAndValuesGoToEveryTabThatShowsThem)
{
    struct Case {
        const char* name;
        std::function<void(vc080::CareLoad&)> set;
        const char* sex;
        std::initializer_list<std::pair<const char*, const char*>> panels;  // "" for a panel left empty
    };
    const Case cases[] = {
        {"treated hypertensive man, fasting glucose, lipids with a negative LDL",
         [](vc080::CareLoad& l) {
             l.hasGeneral = true;
             // Index 2 is hypertension and index 3 diabetes, and 0 means yes in both arrays.
             // Diagnosed with medicine makes the class treated, whatever the 150/95 below would
             // give.
             l.general.diagnosed[2] = 0;
             l.general.medication[2] = 0;
             l.general.smoking = 1;
             vc080::ResultValues& r = l.results.values;
             r.systolic = "150";
             r.diastolic = "95";
             // No hours are set, and Evaluate puts the glucose into the fasting panels.
             // FindRiskFactors, given a glucose without hours, reports nothing.
             r.glucose = "110";
             r.totalCholesterol = "250";
             r.hdl = "35";
             // A negative LDL is shown as 1 in pn_rst802 and classed as normal.
             r.ldl = "-5";
             r.waist = "95";
             r.creatinine = "0";
         },
         "M",
         {{"pn_rslt18", "남자"},
          {"pn_rst206", "치료중인 고혈압"},
          {"pn_tab415", "치료중인 고혈압"},
          {"pn_rst505", "없음"},
          {"pn_taj411", "복부비만"},
          {"pn_r10401", "유소견자"},  // pressure, glucose, cholesterol and HDL beside the waist
          {"pn_jugnm3", "유소견자"},
          {"pn_rslt01", "치료중인 고혈압"},
          {"pn_rlt922", "치료중인 고혈압"},
          {"pn_jugnm4", "치료중인고혈압"},
          {"pn_rslt25", "혈압약 복용함"},
          {"pn_r10105", "110"},
          {"pn_rst502", ""},
          {"pn_r10117", "공복혈당장애"},
          {"pn_r10118", ""},
          {"pn_jugnm5", "공복혈당장애"},
          {"pn_rst801", "250"},
          {"pn_r10110", "높음"},
          {"pn_rlt926", "높음"},
          {"pn_rst803", "35"},
          {"pn_rst813", "낮음"},
          {"pn_rst802", "1"},
          {"pn_r10112", "정상"},
          {"pn_r10306", ""},
          {"pn_r10104", "흡연"},
          {"pn_rlt913", "흡연"}}},
        {"diabetic woman on no pressure medication, glucose two hours after a meal, waist missing",
         [](vc080::CareLoad& l) {
             l.hasGeneral = true;
             l.general.diagnosed[2] = 0;
             // Medicine 1 means not taken, so the woman's diabetes below reads as diagnosed
             // instead of treated.
             l.general.medication[2] = 1;
             l.general.diagnosed[3] = 0;
             l.general.medication[3] = 1;
             l.general.drinkingDays = 3;
             l.general.glasses = "3";
             l.results.values.glucose = "180";
             // Two hours after the meal moves the 180 to the panels for fed glucose, and the
             // fasting panel pn_rst205 must stay empty.
             l.results.values.hoursAfterMeal = "2";
             l.results.values.filtrationRate = "55";
         },
         "F",
         {{"pn_rslt18", "여자"},
          {"pn_rslt25", "혈압약 복용안함"},
          {"pn_rst208", "진단된 당뇨병"},
          {"pn_rst505", "당뇨병 치료중"},
          {"pn_r10401", "허리둘레결과없음"},
          {"pn_jugnm3", ""},
          {"pn_taj411", ""},
          {"pn_rst502", "180"},
          {"pn_r10106", "180"},
          {"pn_rst205", ""},
          {"pn_r10118", "내당능장애"},
          {"pn_rslt31", "진단된 당뇨병"},
          {"pn_taj416", "진단된 당뇨병"},
          {"pn_r10307", "55"},
          {"pn_rlt912", "음주과다"},
          {"pn_rlt913", "비흡연"}}},
    };
    for (const Case& c : cases) {
        vc080::CareLoad l;
        c.set(l);
        const vc080::Evaluation e = vc080::Evaluate(l, c.sex, 50);
        for (const auto& [panel, text] : c.panels)
            EXPECT_EQ(e.texts.panel(panel), QString::fromUtf8(text)) << c.name << " " << panel;
    }
}

// The sources are memo texts as shown on screen, and each target gets them split into lines. The
// mm_judg texts lose surrounding blank lines, so mm_judg02 arrives in mm_view41 as two lines. The
// others keep theirs: mm_jug421 ends in a newline and its copy ends in an empty line. A "\r\n"
// counts as one break.
TEST(CareReportCopies, EachMemoCopiedAsItsLinesTheJudgementsTrimmed)
{
    QHash<QString, QString> shown{
        {"mm_judg02", QStringLiteral("\n[대사증후군 : 유소견자]\n대사 위험 높음\n\n")},
        {"mm_judg04", QStringLiteral("  ")},
        {"mm_jug421", QStringLiteral("[혈압 : 1도 고혈압]\r\n혈압 (150/85) 관리\n")},
        {"mm_rest01", QStringLiteral("◈ 연령(남 55세 초과)\n◈ 흡연")},
        {"mm_rest07", QStringLiteral("◈ 스트레스")}};
    // Fifteen memo copies plus the ECG panel make the sixteen entries below. A source that is
    // absent from the hash still yields its copy, empty, so that an older text would be
    // overwritten.
    EXPECT_EQ(vc080::ReportCopySources().size(), 15);
    EXPECT_EQ(vc080findDump(vc080::ReportCopies(shown, QStringLiteral("동성리듬"))),
              vc080findExpected({{"mm_view41", "[대사증후군 : 유소견자]|대사 위험 높음"},
                                 {"mm_view42", ""}, {"mm_view43", ""}, {"mm_view44", ""},
                                 {"mm_viw411", ""}, {"mm_viw421", "[혈압 : 1도 고혈압]|혈압 (150/85) 관리|"},
                                 {"mm_viw431", ""}, {"mm_viw441", ""},
                                 {"mm_rlt422", "◈ 연령(남 55세 초과)|◈ 흡연"}, {"mm_rlt423", ""}, {"mm_rlt424", ""},
                                 {"mm_rlt432", ""}, {"mm_rlt433", ""}, {"mm_rlt434", ""},
                                 {"mm_rlt435", "◈ 스트레스"}, {"pn_ekgtx2", "동성리듬"}}));
}
