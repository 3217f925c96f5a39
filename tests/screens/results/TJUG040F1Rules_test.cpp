// The life-transition judgement's proposals, sentences and its one-transaction
// saves and deletes.
#include "ResultScreenKit.h"
#include "screens/results/TJUG040F1Rules.h"

namespace {

// The digits of the answer string are scored and the total picks the dependence. Totals of 2 and 3
// give position 0, 6 gives 1 and 7 gives 2. The first two rows differ in the fifth answer alone: 2
// instead of 1 loses one point, which is enough to drop from 7 to 6 and lose cbx_ans133 with its
// memo.
TEST(LifeJudgementProposals, SmokingByDependenceAndCigarettes)
{
    struct Case {
        const char* queval;
        std::optional<int> status;
        int dependence;
        QStringList boxes;
        int memoLines132;
        bool memo133;
    } cases[] = {
        {"00111111", 1, 2, {"cbx_ans132", "cbx_ans133", "cbx_ans134"}, 1, true},  // 3 + 1 + 1 + 0 + 1 + 1 = 7
        {"00112111", 1, 1, {"cbx_ans132", "cbx_ans134"}, 1, false},             // 6
        {"00000000", std::nullopt, 0, {"cbx_ans131"}, 0, false},
        {"00000200", 2, 0, {"cbx_ans131"}, 0, false},                           // 21~30: 2 points
        {"00000400", 2, 0, {"cbx_ans131"}, 0, false},                           // 31 and more: 3 points
    };
    for (const Case& c : cases) {
        const jug040::Proposal p = jug040::SmokingProposal(c.queval);
        // A lookup with value() returns 0 for a missing key, which would look like the first radio
        // position. Asking contains() first keeps "nothing proposed" apart from "position 0
        // proposed".
        EXPECT_EQ(p.radios.contains("rg_ans111") ? std::optional<int>(p.radios["rg_ans111"]) : std::nullopt, c.status)
            << c.queval;
        EXPECT_EQ(p.radios.value("rg_ans121"), c.dependence) << c.queval;
        QStringList on;
        for (auto it = p.boxes.begin(); it != p.boxes.end(); ++it)
            if (it.value())
                on << it.key();
        // Sorting makes the comparison independent of the order in which the container is
        // iterated, and entries holding false have been left out above.
        on.sort();
        EXPECT_EQ(on, c.boxes) << c.queval;
        EXPECT_EQ(p.memos.value("mm_ans132").size(), c.memoLines132) << c.queval;
        EXPECT_EQ(p.memos.contains("mm_ans133"), c.memo133) << c.queval;
    }
    EXPECT_EQ(jug040::SmokingProposal("00111111").memos.value("mm_rema61"), QStringList{"니코틴의존도: 높은 정도"});
}

// The alcohol digits are answer positions, not points. "3430000000" totals 12 and "3433000000" 16,
// so the fourth answer's 3 is worth 4 points; the 5 in "3430500000" adds 3 and makes 15. The
// proposed radio position does not rise with the total: 11 gives 0, 12 and 13 give 2, 15 and 16
// give 1, and 40 gives 3, with the same status text as position 1.
TEST(LifeJudgementProposals, AlcoholAndExerciseBands)
{
    struct Alcohol {
        const char* queval;
        int item;
        const char* status;
    } alcohol[] = {
        {"3450000000", 0, "음주상태: 적정음주"},   // 11
        {"3430000000", 2, "음주상태: 위험음주"},   // 12
        {"3333000000", 2, "음주상태: 위험음주"},   // 13
        {"3433000000", 1, "음주상태: 고위험음주(알코올 남용, 알코올 의존)"},  // 16
        {"3430500000", 1, "음주상태: 고위험음주(알코올 남용, 알코올 의존)"},  // 15
        {"3433333333", 3, "음주상태: 고위험음주(알코올 남용, 알코올 의존)"},  // 40
    };
    for (const Alcohol& c : alcohol) {
        const jug040::Proposal p = jug040::AlcoholProposal(c.queval);
        EXPECT_EQ(p.radios.value("rg_ans211"), c.item) << c.queval;
        // The status is the fourth line of the memo. For a shorter memo value(3) returns an empty
        // string, so the check fails without reading out of range.
        EXPECT_EQ(p.memos.value("mm_rema62").value(3), QString::fromUtf8(c.status)) << c.queval;
    }
    struct Exercise {
        const char* queval;
        int item;
    } exercise[] = {{"2310000000", 1}, {"2100000000", 0}, {"8000000000", 2}, {"0000000000", 0}, {"1150000000", 1}};
    for (const Exercise& c : exercise) {
        const jug040::Proposal p = jug040::ExerciseProposal(c.queval);
        EXPECT_EQ(p.radios.value("rg_ans311"), c.item) << c.queval;
        // Time and frequency are proposed alike whatever the answers are. Positions 2 and 1 are
        // saved one higher, as ANS121 "3" and ANS122 "2", which the saved summary words as 30
        // minutes or more, three to four times a week.
        EXPECT_EQ(p.radios.value("rg_ans322"), 2);
        EXPECT_EQ(p.radios.value("rg_ans323"), 1);
    }
}

TEST(LifeJudgementProposals, NutritionBoxesAndBandsOfBothForms)
{
    // Nothing answered: the boxes of questions asked "less" are proposed.
    QStringList on;
    for (bool from2009 : {false, true}) {
        const jug040::Proposal p = jug040::NutritionProposal("00000000000", from2009);
        // The list is declared outside the loop, so the first form's boxes must be dropped before
        // the second form's are collected.
        on.clear();
        for (auto it = p.boxes.begin(); it != p.boxes.end(); ++it)
            if (it.value())
                on << it.key();
        on.sort();
        EXPECT_EQ(on, (QStringList{"cbx_an4205", "cbx_an4206", "cbx_an4207", "cbx_an4208"})) << from2009;
        EXPECT_EQ(p.radios.value("rg_ans411"), 0);
        EXPECT_EQ(p.memos.value("mm_rema64"), QStringList{"영양평가: 나쁨"});
    }
    // The trailing numbers are the totals. On the older form 26 still gives position 0 while 27
    // and 28 give 1, so the lowest band ends between 26 and 27. The two rows totalling 50 differ
    // only in their eleventh answer, which shows that the form from 2009 counts ten.
    struct Case {
        const char* queval;
        bool from2009;
        int item;
    } cases[] = {
        {"11113321321", false, 2},  // 55
        {"11113322113", true, 2},   // 50: the eleventh answer is not read
        {"22222222222", false, 1},  // 27
        {"22223312133", false, 0},  // 21
        {"11113322111", true, 2},   // 50 as well: answer 11 does not count
        {"22222222223", true, 0},   // 24
        {"32222222220", false, 0},  // 26 still proposes the lowest
        {"32222222320", false, 1},  // 28
    };
    for (const Case& c : cases)
        EXPECT_EQ(jug040::NutritionProposal(c.queval, c.from2009).radios.value("rg_ans411"), c.item) << c.queval;
}

// The index changes position at 25 and at 30, and 24.95 stays below the first of these without
// being rounded up. The waist limit is inclusive and depends on sex: 80 for F and 90 for M still
// give position 1, while 80.5 and 91 give 0, the position for abdominal obesity. The risk needs
// both values, so a blank index or waist removes its own proposal and the risk but leaves the
// other one standing.
TEST(LifeJudgementProposals, ObesityByIndexWaistAndSex)
{
    struct Case {
        const char *bmi, *waist, *sex;
        std::optional<int> index, belly, risk;
    } cases[] = {
        {"24.9", "80", "F", 1, 1, 4},          {"25", "80.5", "F", 2, 0, 3}, {"30", "91", "M", 3, 0, 5},
        {"18.4", "90", "M", 0, 1, 0},          {"24.95", "", "M", 1, std::nullopt, std::nullopt},
        {"", "95", "M", std::nullopt, 0, std::nullopt},
    };
    // Turns a missing key into nullopt, because position 0 is a valid proposal here and must not
    // be confused with none.
    auto opt = [](const QHash<QString, int>& h, const char* k) {
        return h.contains(k) ? std::optional<int>(h[k]) : std::nullopt;
    };
    for (const Case& c : cases) {
        const jug040::Proposal p = jug040::ObesityProposal(c.bmi, c.waist, c.sex);
        EXPECT_EQ(opt(p.radios, "rg_ans511"), c.index) << c.bmi;
        EXPECT_EQ(opt(p.radios, "rg_ans521"), c.belly) << c.waist;
        EXPECT_EQ(opt(p.radios, "rg_ans531"), c.risk) << c.bmi << " " << c.waist;
    }
    // The flag is an optional argument, left out in the loop above. Text that is no number sets it
    // and yields no memo, instead of being read as 2.
    bool bad = false;
    EXPECT_TRUE(jug040::ObesityProposal("2x", "80", "F", &bad).memos.value("mm_rema65").isEmpty());
    EXPECT_TRUE(bad);
}

// Treatment moves the glucose bands. A value of 100 is diagnosis 1 without treatment but 2 with
// it, and 99 stays 0 in both, though with a different sentence. For treated examinees 100 and 140
// share diagnosis and box, so the sentence alone tells them apart.
TEST(LifeJudgementPlans, GlucoseAndPressureBandsAndSentences)
{
    struct Glucose {
        const char* g;
        bool treated;
        int diagnosis, box;
        const char* sentenceStart;
    } glucose[] = {
        {"99", false, 0, 0, "공복시 혈당 2차 검사결과 정상입니다. 다음"},
        {"100", false, 1, 1, "공복시 혈당 2차 검사결과 공복혈당장애입니다."},
        {"126", false, 2, 2, "공복시 혈당 2차 검사결과 당뇨병입니다."},
        {"99", true, 0, 0, "공복시 혈당 2차 검사결과 정상입니다. 비교적"},
        {"100", true, 2, 2, "공복시 혈당 2차 검사결과 혈당 조절이 조금 미흡합니다."},
        {"140", true, 2, 2, "공복시 혈당 2차 검사결과 당뇨병 치료가 미흡합니다."},
    };
    for (const Glucose& c : glucose) {
        const std::optional<jug040::Plan> p = jug040::GlucosePlan(c.g, c.treated);
        ASSERT_TRUE(p) << c.g;
        EXPECT_EQ(p->diagnosis, c.diagnosis) << c.g << c.treated;
        EXPECT_EQ(p->box, c.box) << c.g << c.treated;
        EXPECT_TRUE(p->sentence.startsWith(QString::fromUtf8(c.sentenceStart))) << c.g << c.treated;
    }
    bool bad = false;
    // A blank value means not measured: no plan, and no complaint through the flag. The next call
    // passes a digit 9 followed by the letter O, which also gives no plan but does set the flag.
    EXPECT_EQ(jug040::GlucosePlan("", false, &bad), std::nullopt);
    EXPECT_FALSE(bad);
    EXPECT_EQ(jug040::GlucosePlan("9O", false, &bad), std::nullopt);
    EXPECT_TRUE(bad);

    // The worse of the two readings decides the class: 125/82 is class 1, but 125/90 is class 3
    // because of the lower reading, and 180/60 is class 5 because of the upper one. Decimals are
    // compared as they stand, so 129.5 remains in class 1. If either reading is blank there is no
    // class, even when the other one alone would be high.
    struct Pressure {
        const char *s, *d;
        std::optional<int> c;
    } pressure[] = {
        {"125", "90", 3}, {"125", "82", 1}, {"119", "79", 0}, {"129.5", "79", 1}, {"139.9", "84.5", 2},
        {"180", "60", 5}, {"0", "0", 0},    {"125", "", std::nullopt},           {"", "90", std::nullopt},
    };
    for (const Pressure& c : pressure)
        EXPECT_EQ(jug040::PressureClass(c.s, c.d), c.c) << c.s << "/" << c.d;

    // Diagnosis and box are separate results and can differ: untreated class 3 has diagnosis 2 but
    // box 1, and box 2 starts at class 4. Under treatment each tried class above 0 gives 2 and 2.
    // Treated class 1 has no sentence, so callers must be ready for a plan whose text is empty.
    struct PlanCase {
        int c;
        bool treated;
        int diagnosis, box;
        bool sentence;
    } plans[] = {
        {0, false, 0, 0, true}, {1, false, 1, 1, true}, {2, false, 1, 1, true}, {3, false, 2, 1, true},
        {4, false, 2, 2, true}, {5, false, 2, 2, true}, {0, true, 0, 0, true},  {1, true, 2, 2, false},
        {3, true, 2, 2, true},  {5, true, 2, 2, true},
    };
    for (const PlanCase& c : plans) {
        const jug040::Plan p = jug040::PressurePlan(c.c, c.treated);
        EXPECT_EQ(p.diagnosis, c.diagnosis) << c.c << c.treated;
        EXPECT_EQ(p.box, c.box) << c.c << c.treated;
        EXPECT_EQ(!p.sentence.isEmpty(), c.sentence) << c.c << c.treated;
    }
    EXPECT_EQ(jug040::PressurePlan(3, true).sentence, "혈압 2차 검사결과 고혈압 치료가 조금 미흡한 것으로 생각됩니다.");
    // Sentences are joined with a comma and a space. A missing plan or an empty sentence adds
    // neither text nor separator, as the next check shows.
    EXPECT_EQ(jug040::AdviceText(jug040::Plan{0, 0, "가"}, jug040::Plan{2, 2, "나"}), "가, 나");
    EXPECT_EQ(jug040::AdviceText(std::nullopt, jug040::Plan{2, 2, {}}), "");
}

TEST(LifeJudgementPlans, FindingsAndRiskSentence)
{
    // Without findings the "normal" wording replaces the advice, even though an advice text is
    // passed in. With findings jugtxt joins the names, jugtx2 carries the advice and jugtx6 gets
    // one line for each finding with its text.
    jug040::FindingTexts none = jug040::ComposeFindings({}, "혈압 조절");
    EXPECT_EQ(none.jugtxt, "정상");
    EXPECT_EQ(none.jugtx2, "◈ 정상");
    EXPECT_EQ(none.jugtx6, "◈ 정상");
    jug040::FindingTexts two = jug040::ComposeFindings({{"고혈압", "재검"}, {"비만", "운동"}}, "혈압 조절");
    EXPECT_EQ(two.jugtxt, "고혈압, 비만");
    EXPECT_EQ(two.jugtx2, "혈압 조절");
    EXPECT_EQ(two.jugtx6, "◈ 고혈압-재검\n◈ 비만-운동");

    // A factor of 1 means no added risk and is left out; when all four are 1 the sentence is empty
    // rather than a heading without content.
    EXPECT_EQ(jug040::RiskSentence(1, 1, 1, 1), "");
    EXPECT_EQ(jug040::RiskSentence(1.5, 1, 1, 1), "※ 건강위험이 전혀 없는 사람에 비해 뇌졸중이 1.5배 더 생길 수 있습니다.");
    // In binary floating point 1.1 + 0.2 comes out slightly above 1.3. The text must still read
    // 1.3, and whole factors such as 2 must appear without decimals.
    EXPECT_EQ(jug040::RiskSentence(1, 2, 1.1 + 0.2, 3),
              "※ 건강위험이 전혀 없는 사람에 비해 심근경색이 2배, 고혈압이 1.3배, 당뇨병이 3배 더 생길 수 있습니다.");
}

// Builds a saved row from just the columns a case is about, through pointers to members. Columns
// not listed stay empty, as in a row where nothing was entered.
IMPOLO7TRow lifeSheet(const char* anstyp, std::initializer_list<std::pair<QString IMPOLO7TRow::*, QString>> set)
{
    IMPOLO7TRow r{.ANSTYP = QLatin1String(anstyp)};
    for (const auto& [member, v] : set)
        r.*member = v;
    return r;
}

// SummariseSaved returns two things from one row: lines for the tab itself and parts that
// AppendSummary merges into the overall text. Flags are read by position. In the smoking row
// "YNYNY" ticks the first, third and fifth boxes, but only two prescriptions appear because the
// fifth stands for free text in ANS131, which is empty here. In the obesity row the ninth flag
// brings in the text of ANS151.
TEST(LifeJudgementSummaries, SavedAnswersGiveLinesAndSummaryParts)
{
    using R = IMPOLO7TRow;
    struct Case {
        const char* what;
        IMPOLO7TRow row;
        QStringList lines;
        QString summary;  // this tab's parts alone
    } cases[] = {
        {"smoking", lifeSheet("1", {{&R::ANS120, "3"}, {&R::ANS130, "YNYNY"}}),
         {"니코틴의존도: 높은 정도", "처방: 상담 및 교육, 부프로피온"}, "흡연처방(상담 및 교육, 부프로피온)"},
        {"alcohol, nothing prescribed", lifeSheet("2", {{&R::ANS110, "1"}, {&R::ANS120, "NNNNN"}, {&R::ANS125, "NN"}}),
         {"음주상태: 적정음주"}, ""},
        {"alcohol", lifeSheet("2", {{&R::ANS110, "4"}, {&R::ANS120, "NYNNN"}, {&R::ANS125, "YN"}, {&R::REMARK, "센터"}}),
         {"음주상태: 고위험음주(알코올 남용, 알코올 의존)", "처방: 상담 및 교육, 약물치료, 연계(금주 단체, 금주 클리닉)"},
         "음주처방(상담 및 교육, 약물치료, 연계(금주 단체, 금주 클리닉))"},
        {"exercise, other kind and time",
         lifeSheet("3", {{&R::ANS110, "2"}, {&R::ANS120, "YNNNNNNNNNY"}, {&R::ANS125, " 탁구 "}, {&R::ANS121, "4"},
                         {&R::ANS126, "20분"}}),
         {"운동평가: 기본", "처방종류: 빠르게 걷기, 탁구", "처방시간: 20분"},
         "운동처방(빠르게 걷기, 탁구) - 운동시간(20분)"},
        {"nutrition", lifeSheet("4", {{&R::ANS110, "1"}, {&R::ANS120, "YNNYNYNYYNYN"}, {&R::REMARK, "교실"}}),
         {"영양평가: 나쁨", "처방: 더 드십시오( 유제품, 야채와 과일 )", "처방: 줄이십시오( 지방, 염분(소금) )",
          "처방: 올바른 식사습관( 아침식사 거르지않기 )", "처방: 연계(영양교실)"},
         "영양처방(더 드십시오 : 유제품, 야채와 과일, 줄이십시오 : 지방, 염분(소금), 올바른 식사습관: 아침식사 거르지않기, 연계(영양교실))"},
        {"obesity",
         lifeSheet("5", {{&R::ANS110, "3"}, {&R::ANS120, "1"}, {&R::ANS141, "5"}, {&R::ANS144, "1"},
                         {&R::ANS150, "YNYNYYNNY"}, {&R::ANS151, "상담"}}),
         {"비만평가(체질량지수): 비만", "비만평가(허리둘레): 복부비만", "1차적으로 5 % 까지 낮추는 것을 목표로 합니다.",
          "매달 감량해야 할 체중은 1 kg 입니다",
          "처방: 식사량을 줄이십시오., 음주양과 횟수를 줄리십시오, 외식과 패스트푸드를 줄이십시오., 운동처방을 참고하십시오, 상담"},
         "비만처방(식사량을 줄이십시오., 음주양과 횟수를 줄리십시오, 외식과 패스트푸드를 줄이십시오., 운동처방을 참고하십시오, 상담)"},
    };
    for (const Case& c : cases) {
        const jug040::SavedAdvice a = jug040::SummariseSaved(c.row);
        EXPECT_EQ(a.lines, c.lines) << c.what;
        // Starts empty for each case, so that no separator from an earlier tab gets into the
        // expected text.
        QString summary;
        jug040::AppendSummary(summary, a.parts);
        EXPECT_EQ(summary, c.summary) << c.what;
        EXPECT_FALSE(a.bad) << c.what;
    }

    // Tabs in turn: each tab's first part after "// ", the exercise time and frequency after " - ".
    QString summary;
    jug040::AppendSummary(summary, jug040::SummariseSaved(lifeSheet("1", {{&R::ANS130, "YNNNN"}})).parts);
    // With no box ticked this row contributes no part, so the result must not show an empty entry
    // or a doubled separator between smoking and exercise.
    jug040::AppendSummary(summary, jug040::SummariseSaved(lifeSheet("2", {{&R::ANS120, "NNNNN"}, {&R::ANS125, "NN"}})).parts);
    jug040::AppendSummary(summary, jug040::SummariseSaved(lifeSheet("3", {{&R::ANS120, "NYNNNNNNNNN"}, {&R::ANS121, "3"},
                                                                          {&R::ANS122, "2"}})).parts);
    EXPECT_EQ(summary, "흡연처방(상담 및 교육)// 운동처방(걷기) - 운동시간(30분 이상) - 운동빈도(1주일에 3~4회)");

    // The unreadable ANS110 costs only the evaluation line and sets the flag; the time from ANS121
    // is still reported.
    const jug040::SavedAdvice bad = jug040::SummariseSaved(lifeSheet("3", {{&R::ANS110, "x"}, {&R::ANS121, "3"}}));
    EXPECT_TRUE(bad.bad);
    EXPECT_EQ(bad.lines, QStringList{"처방시간: 30분 이상"});
}

// Radio positions are stored one higher, so 1 becomes "2" and "0" is left to mean no choice. Boxes
// become one Y or N each in a fixed order: cbx_ans131, cbx_ans133 and cbx_ans135 give "YNYNY".
// Texts are trimmed and kept only if the control they belong to is chosen. In the alcohol case
// cbx_an2202 keeps both 3 and 7, while the 5 of ed_an2214 is dropped, since cbx_an2203 is not
// ticked. The exercise time "40분" is kept at position 3 of rg_ans322 but not at position 2.
TEST(LifeJudgementCoding, APrescriptionRowCodesItsTabsControlsAndLoadsBack)
{
    const VisitDay d{"P1", "20240105", "1", "B", "01", "2", "20240105"};
    struct Case {
        const char* anstyp;
        jug040::TabState state;
        QHash<QString, QString> columns;  // the coded columns looked at
    } cases[] = {
        {"1",
         {.radios = {{"rg_ans111", 1}},
          .boxes = {{"cbx_ans131", true}, {"cbx_ans135", true}, {"cbx_ans133", true}, {"cbx_ans159", false}},
          .texts = {{"ed_ans135", " 가족 권유 "}, {"mm_ans132", "붙이는 패치"}, {"mm_ans133", "처방 "}, {"ed_ans159", "남음"}}},
         {{"ANS110", "2"}, {"ANS120", "0"}, {"ANS130", "YNYNY"}, {"ANS131", "가족 권유"},
          {"ANS140", QString(19, u'N')}, {"ANS145", ""}, {"QUETXT", ""}, {"REMARK", "처방"}}},
        {"2",
         {.radios = {{"rg_ans211", 3}},
          .boxes = {{"cbx_an2202", true}, {"cbx_an2203", false}, {"cbx_ans223", true}, {"cbx_ans243", true}},
          .texts = {{"ed_an2212", "3"}, {"ed_an2213", "7"}, {"ed_an2214", "5"}, {"ed_ans223", ""}, {"mm_remak2", " 절주 모임 "}}},
         {{"ANS110", "4"}, {"ANS120", "NYNNN"}, {"ANS122", "3"}, {"ANS123", "7"}, {"ANS124", ""}, {"ANS125", "NY"},
          {"ANS126", ""}, {"ANS130", "NNNNNNNNNNNNY"}, {"REMARK", "절주 모임"}}},
        {"3",
         {.radios = {{"rg_ans311", 0}, {"rg_ans322", 3}, {"rg_ans323", 1}},
          .boxes = {{"cbx_ans312", true}, {"cbx_ans321", false}},
          .texts = {{"ed_ans322", "40분"}, {"ed_ans321", "탁구"}}},
         {{"ANS110", "1"}, {"ANS120", "NYNNNNNNNNN"}, {"ANS121", "4"}, {"ANS122", "2"}, {"ANS125", ""}, {"ANS126", "40분"}}},
        {"3", {.radios = {{"rg_ans322", 2}}, .texts = {{"ed_ans322", "40분"}}}, {{"ANS121", "3"}, {"ANS126", ""}}},
        {"4",
         {.boxes = {{"cbx_an4201", true}, {"cbx_an4212", true}, {"cbx_ans440", true}}, .texts = {{"ed_ans440", "위염"}}},
         {{"ANS110", "0"}, {"ANS120", "YNNNNNNNNNNY"}, {"ANS130", "NNNNNNNNNY"}, {"ANS131", "위염"}}},
        {"5",
         {.radios = {{"rg_ans511", 2}, {"rg_ans521", 0}, {"rg_ans531", 5}},
          .boxes = {{"cbx_ans559", true}, {"cbx_ans581", false}},
          .texts = {{"ed_ans541", "10"}, {"ed_ans544", " 2 "}, {"ed_ans559", "상담"}, {"ed_ans581", "남음"}}},
         {{"ANS110", "3"}, {"ANS120", "1"}, {"ANS130", "6"}, {"ANS141", "10"}, {"ANS144", "2"},
          {"ANS150", "NNNNNNNNY"}, {"ANS151", "상담"}, {"ANS160", QString(11, u'N')}, {"ANS161", ""}}},
    };
    // Looks a column up by name in the row's own member table. An unknown name returns "?", so a
    // mistyped column in a case fails instead of comparing equal to an empty value.
    auto columnOf = [](const IMPOLO7TRow& r, const QString& c) {
        for (const db::RowMember<IMPOLO7TRow>& m : IMPOLO7TRow::members())
            if (c == QLatin1String(m.name))
                return r.*m.member;
        return QStringLiteral("?");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anstyp);
        const IMPOLO7TRow row = jug040::PrescriptionRow(d, c.anstyp, c.state);
        EXPECT_EQ(row.PATNUM, "P1");
        EXPECT_EQ(row.ANSTYP, QLatin1String(c.anstyp));
        for (auto it = c.columns.begin(); it != c.columns.end(); ++it)
            EXPECT_EQ(columnOf(row, it.key()), it.value()) << it.key().toStdString();
        // What a row loads saves the same row again.
        bool bad = false;
        const jug040::TabState loaded = jug040::StateOf(row, &bad);
        EXPECT_FALSE(bad);
        // Rows are compared, not control states: a text dropped on saving, such as the one beside
        // an unticked box, cannot come back into the loaded state. Going over all members also
        // covers columns that the case does not list.
        const IMPOLO7TRow again = jug040::PrescriptionRow(d, c.anstyp, loaded);
        for (const db::RowMember<IMPOLO7TRow>& m : IMPOLO7TRow::members())
            EXPECT_EQ(again.*m.member, row.*m.member) << m.name;
    }
    // A box not ticked in the row loads no text for its edit; a position that is no number loads none.
    IMPOLO7TRow stored = jug040::PrescriptionRow(d, "1", {});
    stored.ANS131 = "남은 글";
    stored.ANS110 = "x";
    stored.ANS120 = "3";
    bool bad = false;
    const jug040::TabState s = jug040::StateOf(stored, &bad);
    EXPECT_TRUE(bad);
    EXPECT_FALSE(s.radios.contains("rg_ans111"));
    // The stored "3" loads as position 2, the reverse of the shift made on saving, and the
    // unreadable ANS110 does not prevent it.
    EXPECT_EQ(s.radios.value("rg_ans121"), 2);
    EXPECT_FALSE(s.texts.contains("ed_ans135"));
    // An unknown sheet type has no fields at all, rather than falling back to another tab's.
    EXPECT_TRUE(jug040::PrescriptionFields("6").isEmpty());
}

// Positions follow the same shift as on the prescription tabs: bolv21 is unset and becomes "0",
// pulv21 is 2 and becomes "3". Disease codes gain the prefix DIS, so I10 is stored as DISI10, but
// an empty code stays empty without a prefix and keeps its slot: E11 remains third.
// DiseasePanelText reverses this and also removes trailing blanks.
TEST(LifeJudgementCoding, AJudgementRowCodesPositionsFlagsAndDiseaseCodes)
{
    const VisitDay d{"P1", "20240105", "1", "B", "01", "2", "20240105"};
    jug040::JudgementEntry e{.doctor = "DR01", .jugdat = "20240110", .pulv21 = 2, .JUGTYP = "D1 ", .MANCOD = "M1",
                             .JUGNME = " 유질환 ", .jugtxt = " 고혈압 ", .jugtx4 = "운동\n"};
    e.bolv3[1] = true;
    e.pulv3[0] = e.pulv3[2] = true;
    e.discd[0] = "I10";
    e.discd[2] = "E11";
    const IMJUDG7TRow r = jug040::JudgementRow(d, e);
    EXPECT_EQ(QStringList({r.JUDG01, r.JUDG02, r.JUDG11, r.JUDG12}), QStringList({"0", "NYN", "3", "YNY"}));
    EXPECT_EQ(QStringList({r.DISCOD, r.DISCD2, r.DISCD3}), QStringList({"DISI10", "", "DISE11"}));
    EXPECT_EQ(r.JUGTYP, "D1 ");  // as the panel shows it
    EXPECT_EQ(r.JUGNME, "유질환");
    EXPECT_EQ(QStringList({r.JUGTXT, r.JUGTX2, r.JUGTX4}), QStringList({"고혈압", "", "운동"}));
    EXPECT_EQ(QStringList({r.DOCTOR, r.JUGDAT, r.ORDDAT}), QStringList({"DR01", "20240110", "20240105"}));
    EXPECT_EQ(jug040::DiseasePanelText("DISI10 "), "I10");
}

// Runs the save, delete and load functions against real tables. Its helpers build rows with the
// same visit key, so a second save meets the first one's row and a delete by day() finds what was
// stored.
class LifeJudgementSaves : public rkit::ScreenTest {
protected:
    QStringList tables() const override
    {
        return rkit::ScreenTest::tables() + QStringList{"IMJUDG7T", "IMPOLO7T", "IMRESVPT", "IMPOLL7T"};
    }
    static VisitDay day() { return {"P1", rkit::today(), "1", "B", "01", "2", rkit::today()}; }
    // JUGTX2 is left unset on purpose of the later check that an absent text reads back as empty.
    static IMJUDG7TRow judgement(const QString& doctor)
    {
        const VisitDay d = day();
        return {.PATNUM = d.PATNUM, .EXMDAT = d.EXMDAT, .EXMSBK = d.EXMSBK, .EXMTYP = d.EXMTYP, .EXMKND = d.EXMKND,
                .EXMSEQ = d.EXMSEQ, .ORDDAT = d.ORDDAT, .DOCTOR = doctor, .JUGDAT = rkit::today(), .JUDG01 = "2",
                .JUDG02 = "NYN", .JUDG11 = "0", .JUDG12 = "NNN", .JUGTYP = "B", .JUGNME = "생활습관 개선",
                .JUGTXT = "고혈압", .JUGTX3 = "※ 위험"};
    }
    static IMPOLO7TRow sheet(const QString& anstyp)
    {
        const VisitDay d = day();
        return {.PATNUM = d.PATNUM, .EXMDAT = d.EXMDAT, .EXMSBK = d.EXMSBK, .EXMTYP = d.EXMTYP, .EXMKND = d.EXMKND,
                .EXMSEQ = d.EXMSEQ, .ORDDAT = d.ORDDAT, .ANSTYP = anstyp, .ANS110 = "2", .ANS120 = "YNNNN",
                .QUETXT = "니코틴 패치", .REMARK = "금연 클리닉"};
    }
    static QString stored(const QString& sql) { return value(sql); }
};

// A chosen doctor is taken as given: DR09 has no DOT code and is still saved. The login user is
// looked at only when no doctor is chosen, and must then have a DOT code that is in use. The
// refused cases come first, while the table is still empty, so the empty stored value shows that
// nothing was written.
TEST_P(LifeJudgementSaves, JudgementSavesWithItsTextsAndTakesOnlyADoctorForTheLoginUser)
{
    code("DOT", "DR01", "김의사");
    code("DOT", "OLD", "전의사");
    exec("QVSOCSD", "UPDATE IMOCODMT SET USETYP = 'N' WHERE DTLCOD = 'OLD'");
    struct Case {
        const char *doctor, *login;
        bool written;
        const char* stored;
    } cases[] = {
        {"", "CLERK", false, ""},    // not a doctor
        {"", "OLD", false, ""},      // no longer in use
        {"", "", false, ""},
        {"", "DR01", true, "DR01"},  // the login doctor stands in
        {"DR09", "CLERK", true, "DR09"},
    };
    for (const Case& c : cases) {
        const jug040::Outcome o = jug040::SaveJudgement(judgement(c.doctor), c.login);
        EXPECT_EQ(o.written, c.written) << c.doctor << "/" << c.login;
        EXPECT_EQ(stored("SELECT DOCTOR FROM IMJUDG7T"), QLatin1String(c.stored)) << c.doctor << "/" << c.login;
        if (!c.written) {
            EXPECT_EQ(o.message, "판정의사를 선택하십시오.");
        }
    }
    // The two accepted saves share one visit key, so the second replaced the doctor in the same
    // row.
    EXPECT_EQ(count("QVSOCSD", "IMJUDG7T"), 1);
    // Joining text with NULL gives NULL in standard SQL, so the unset text is turned into an empty
    // string before it is joined.
    EXPECT_EQ(stored("SELECT JUGTXT || '/' || COALESCE(JUGTX2, '') || '/' || JUGTX3 FROM IMJUDG7T"), "고혈압//※ 위험");
    EXPECT_EQ(jug040::SaveJudgement(judgement("DR01"), "DR01").message, "생애전환기 판정 자료가 수정 되었습니다.");
}

TEST_P(LifeJudgementSaves, PrescriptionsSaveAndDeleteByTopicOrAll)
{
    jug040::Outcome o = jug040::SavePrescription(sheet("1"));
    EXPECT_EQ(o.message, "생애전환기 금연 처방 자료가 저장 되었습니다.");
    IMPOLO7TRow changed = sheet("1");
    changed.ANS110 = "3";
    // An emptied text has to overwrite the stored one; if updates skipped empty values, the old
    // patch text would remain.
    changed.QUETXT.clear();
    o = jug040::SavePrescription(changed);
    EXPECT_EQ(o.message, "생애전환기 금연 처방 자료가 수정 되었습니다.");
    EXPECT_EQ(count("QVSOCSD", "IMPOLO7T"), 1);
    EXPECT_EQ(stored("SELECT ANS110 || '/' || COALESCE(QUETXT, '') || '/' || REMARK FROM IMPOLO7T"), "3//금연 클리닉");
    // A second topic and a judgement are stored as well, so the delete by topic can be seen to
    // leave the other topic alone and the delete of everything has both tables to clear.
    jug040::SavePrescription(sheet("2"));
    jug040::SaveJudgement(judgement("DR01"), {});

    o = jug040::DeletePrescription(day(), "1");
    EXPECT_EQ(o.message, "생애전환기 금연 처방 자료가 삭제 되었습니다.");
    EXPECT_EQ(column("QVSOCSD", "SELECT ANSTYP FROM IMPOLO7T"), QStringList{"2"});
    // Deleting what is no longer there is no error: it reports written as false with an empty
    // message, so there is nothing to announce.
    o = jug040::DeletePrescription(day(), "1");
    EXPECT_FALSE(o.written);
    EXPECT_EQ(o.message, "");

    o = jug040::DeleteEverything(day());
    EXPECT_EQ(o.message, "생애전환기 처방 자료가 삭제 되었습니다.");
    EXPECT_EQ(count("QVSOCSD", "IMPOLO7T"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMJUDG7T"), 0);
    EXPECT_FALSE(jug040::DeleteJudgement(day()).written);
}

// Both parts break a later statement by changing the schema. The functions must let the exception
// out and also undo what they had already done, since a partial save or delete would leave the
// judgement and its prescriptions out of step.
TEST_P(LifeJudgementSaves, AFailureHalfWayLeavesTheStoredRowsAsTheyWere)
{
    jug040::SaveJudgement(judgement("DR01"), {});
    jug040::SavePrescription(sheet("1"));
    // The prescriptions' table gone: the delete of everything keeps the judgement.
    exec("QVSOCSD", "DROP TABLE IMPOLO7T");
    EXPECT_ANY_THROW(jug040::DeleteEverything(day()));
    EXPECT_EQ(count("QVSOCSD", "IMJUDG7T"), 1);
    // The long texts' statement fails: the judgement stays as stored.
    exec("QVSOCSD", "ALTER TABLE IMJUDG7T RENAME COLUMN JUGTX5 TO JUGTX9");
    IMJUDG7TRow changed = judgement("DR01");
    changed.JUGNME = "바뀜";
    EXPECT_ANY_THROW(jug040::SaveJudgement(changed, {}));
    // The old name still being stored shows that no part of the failed save persisted, not just
    // that the long texts are missing.
    EXPECT_EQ(stored("SELECT JUGNME FROM IMJUDG7T"), "생활습관 개선");
}

TEST_P(LifeJudgementSaves, TheListShowsEachVisitsJudgementDate)
{
    code("KND", "01", "일반");
    for (const char* p : {"P1", "P2"}) {
        examinee(p, QStringLiteral("수진자") + p);
        put("IMRESVMT", {{"PATNUM", p}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                         {"EXMSEQ", "2"}, {"ORDDAT", rkit::today()}, {"STATUS", "B"}, {"CUSTCD", "W1"},
                         {"JUGDAT", "19990101"}});
        put("IMRESVPT", {{"PATNUM", p}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                         {"EXMSEQ", "2"}, {"ORDDAT", rkit::today()}, {"PKGCOD", "L07"}, {"PKGTYP", "07"}});
    }
    // Only P1 receives a judgement, dated differently from the JUGDAT in both visit rows. P2 must
    // therefore come out empty; showing 19990101 would mean the date was read from the visit.
    // Sorting by PNO ascending makes P1 row 0.
    IMJUDG7TRow j = judgement("DR01");
    j.JUGDAT = "20260101";
    RIMJUDG7T().Insert(j);
    const rlt060::VisitList l =
        jug040::LoadVisitList({.from = rkit::today(), .to = rkit::today(), .sortKey = "PNO", .direction = "A"});
    ASSERT_EQ(l.rows.size(), 2u);
    EXPECT_EQ(l.rows[0].JUGDAT, "20260101");
    EXPECT_EQ(l.rows[1].JUGDAT, "");  // the visit's own date is not the judgement's
    EXPECT_EQ(l.rows[0].knd, "일반");
}

// LoadAdvice looks for a saved prescription first and only without one turns the assessment into a
// proposal. The assessments reuse inputs of the pure rule tests, so the expected positions are the
// same: "00111111" totals 7 and proposes dependence 2.
TEST_P(LifeJudgementSaves, ATabLoadsItsSavedAnswersElseProposesFromTheAssessment)
{
    auto assess = [](const char* quetyp, const char* queval, const char* bmi = "", const char* waist = "") {
        put("IMPOLL7T", {{"PATNUM", "P1"}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "2"}, {"ORDDAT", rkit::today()}, {"QUETYP", quetyp},
                         {"QUEVAL", queval}, {"HEIGHT", "160"}, {"WEIGHT", "64"}, {"BMIVAL", bmi}, {"WAISTV", waist}});
    };
    // Three topics are stored: 1 for smoking, 9 for the newer nutrition form and 5 for obesity.
    // Alcohol has none, and neither has the older nutrition form.
    assess("1", "00111111");
    assess("9", "00000000000");
    assess("5", "111", "25", "81");

    jug040::AdviceTab t = jug040::LoadAdvice(day(), "1", "2012", "M");
    EXPECT_FALSE(t.saved);
    EXPECT_EQ(t.proposal.radios.value("rg_ans121"), 2);
    // Nutrition from 2009 reads the topic of that form; before it the older one, which is not there.
    t = jug040::LoadAdvice(day(), "4", "2012", "M");
    EXPECT_EQ(t.proposal.memos.value("mm_rema64"), QStringList{"영양평가: 나쁨"});
    EXPECT_TRUE(jug040::LoadAdvice(day(), "4", "2008", "M").proposal.radios.isEmpty());
    // The form depends on the year, so with an unreadable year neither is chosen: the flag is set
    // and nothing is proposed.
    t = jug040::LoadAdvice(day(), "4", "20x2", "M");
    EXPECT_TRUE(t.bad);
    EXPECT_TRUE(t.proposal.radios.isEmpty());
    // A waist of 81 is above the limit for F but below the one for M, so position 0 also shows
    // that the sex reaches the rule.
    t = jug040::LoadAdvice(day(), "5", "2012", "F");
    EXPECT_EQ(t.BMIVAL, "25");
    EXPECT_EQ(t.proposal.radios.value("rg_ans511"), 2);
    EXPECT_EQ(t.proposal.radios.value("rg_ans521"), 0);
    EXPECT_TRUE(jug040::LoadAdvice(day(), "2", "2012", "F").proposal.radios.isEmpty());  // no assessment

    // Saved answers win over the proposal.
    IMPOLO7TRow smoking = sheet("1");
    // A stored "2" is position 1, the medium dependence, whereas the assessment still in the table
    // would propose high. The summary therefore has to come from the saved row.
    smoking.ANS120 = "2";
    smoking.ANS130 = "YNNNN";
    jug040::SavePrescription(smoking);
    t = jug040::LoadAdvice(day(), "1", "2012", "M");
    EXPECT_TRUE(t.saved);
    EXPECT_TRUE(t.proposal.radios.isEmpty());
    EXPECT_EQ(t.row.QUETXT, "니코틴 패치");
    EXPECT_EQ(t.row.REMARK, "금연 클리닉");
    EXPECT_EQ(t.summary.lines, QStringList({"니코틴의존도: 중간 정도", "처방: 상담 및 교육"}));
    EXPECT_FALSE(t.bad);
}

QVS_BOTH_ENGINES(LifeJudgementSaves);

// A second-round visit examined today with its results, and its first round a week before.
class LifeJudgementOverall : public rkit::ScreenTest {
protected:
    QStringList tables() const override
    {
        return rkit::ScreenTest::tables() + QStringList{"IMJUDG7T", "IMPOL00T", "IMPOL07T", "IMJUDGPT", "OCSCODMT"};
    }
    // Serves as the first round's ORDDAT. Both rounds share EXMDAT and differ in EXMSEQ and
    // ORDDAT, so a lookup of the first round has to use these and cannot go by the examination
    // date alone.
    static QString weekAgo() { return QDate::currentDate().addDays(-7).toString("yyyyMMdd"); }
    static VisitDay day() { return {"P1", rkit::today(), "1", "B", "01", "2", rkit::today()}; }
    void SetUp() override
    {
        rkit::ScreenTest::SetUp();
        if (!ready())
            return;
        // The readings are picked for the bands they hit: 125/90 is pressure class 3 through the
        // lower reading, and glucose 100 is the first value no longer normal. Two text results
        // feed the depression and cognition lines.
        int order = 1;
        for (const auto& [code, value] : {std::pair<const char*, const char*>{"HB001", "125"}, {"HB002", "90"},
                                          {"L0MC3711", "100"}, {"LT012", "정상"}, {"LT015", "인지기능저하"}})
            put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                             {"EXMKND", "01"}, {"EXMSEQ", "2"}, {"ORDDAT", rkit::today()},
                             {"ORDNUM", QString::number(order++)}, {"EXMCOD", code}, {"RESLT1", value}, {"USETYP", "Y"}});
        // Hypertension treated, diabetes not.
        put("IMPOL00T", {{"PATNUM", "P1"}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "2"}, {"ORDDAT", rkit::today()}, {"QUE011", "0010"}});
        put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", weekAgo()}, {"STATUS", "D"}, {"CUSTCD", "W1"}});
        put("IMJUDGPT", {{"JUGCOD", "R01"}, {"JUGNME", "고혈압"}, {"RSLTYP", "R"}});
        put("IMJUDGPT", {{"JUGCOD", "A01"}, {"JUGNME", "정상"}, {"RSLTYP", "A"}});
        // Both findings are stored for the first round, but A01 is of type A, the normal one. The
        // composed texts must name R01 alone.
        for (const char* code : {"R01", "A01"})
            put("IMJUDGMT", {{"PATNUM", "P1"}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", weekAgo()}, {"JUGCOD", code},
                             {"JUGNME", code == QLatin1String("R01") ? "고혈압" : "정상"}, {"JUGTXT", "재검"}});
        // The first round's questionnaire: exercise days that count for stroke risk.
        put("IMPOL07T", {{"PATNUM", "P1"}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", weekAgo()}, {"QUE040", "3"}});
        // Supplies the factors behind the risk sentence: at 50 the stroke factor comes out as 1.5,
        // and at 66 as 3.
        put("OCSCODMT", {{"GRPCOD", "HRA"}, {"DTLCOD", "01"}, {"DTLTYP", "4"}, {"DTLCD2", "3"}, {"DTLCD3", "3"},
                         {"VALUE1", "3"}, {"VALUE2", "1.5"}, {"VALUE3", "1"}});
    }
};

// Brings the separate rules together on stored data. Glucose 100 without treatment gives position
// 1 and box 1. Pressure class 3 under treatment gives 2 and 2, where an untreated examinee would
// get box 1. Their two sentences are joined into jugtx2, jugtx6 comes from the first round's
// finding, and jugtx4 is the summary text handed in by the caller.
TEST_P(LifeJudgementOverall, ProposesFromTheResultsAndComposesFindingsAndRisk)
{
    const jug040::OverallTab t = jug040::LoadOverall(day(), "50", "흡연처방(상담 및 교육)");
    EXPECT_EQ(t.depression, QStringList{"정상"});
    EXPECT_EQ(t.cognition, QStringList{"인지기능저하"});
    EXPECT_EQ(t.bolv21, 1);  // 100: impaired, not treated
    EXPECT_TRUE(t.bolv3[1]);
    EXPECT_EQ(t.pulv21, 2);  // 125/90: class 3, treated
    EXPECT_TRUE(t.pulv3[2]);
    EXPECT_FALSE(t.saved);
    EXPECT_EQ(t.jugtxt, "고혈압");
    EXPECT_EQ(t.jugtx2, "공복시 혈당 2차 검사결과 공복혈당장애입니다. 운동과 식이 조절하며 2~3개월 후에 재검하십시오., "
                        "혈압 2차 검사결과 고혈압 치료가 조금 미흡한 것으로 생각됩니다.");
    EXPECT_EQ(t.jugtx6, "◈ 고혈압-재검");
    EXPECT_EQ(t.jugtx4, "흡연처방(상담 및 교육)");
    EXPECT_EQ(t.jugtx3, "※ 건강위험이 전혀 없는 사람에 비해 뇌졸중이 1.5배 더 생길 수 있습니다.");
    EXPECT_FALSE(t.bad);
    // From 66 on the older examinees' relative risk counts.
    EXPECT_EQ(jug040::LoadOverall(day(), "66", {}).jugtx3,
              "※ 건강위험이 전혀 없는 사람에 비해 뇌졸중이 3배 더 생길 수 있습니다.");
}

TEST_P(LifeJudgementOverall, ASavedJudgementWinsOverProposalsAndComposedTexts)
{
    code("MAN", "M01", "경과관찰");
    IMJUDG7TRow saved{.PATNUM = "P1", .EXMDAT = rkit::today(), .EXMSBK = "1", .EXMTYP = "B", .EXMKND = "01",
                      .EXMSEQ = "2", .ORDDAT = rkit::today(), .DOCTOR = "DR01", .JUGDAT = rkit::today(),
                      .JUDG01 = "1", .JUDG02 = "YNN", .JUDG11 = "0", .JUDG12 = "NNN", .JUGTYP = "B", .MANCOD = "M01",
                      .DISCOD = "DISE11", .JUGNME = "생활습관", .JUGTXT = "저장 판정", .JUGTX2 = "저장 소견",
                      .JUGTX3 = "저장 위험"};
    RIMJUDG7T().Insert(saved);
    // The texts are written by an update, which needs the row inserted just before.
    RIMJUDG7T().UpdateTexts(saved);
    const jug040::OverallTab t = jug040::LoadOverall(day(), "50", "운동처방(걷기)");
    EXPECT_TRUE(t.saved);
    // The stored "1" is position 0, where the glucose of 100 would have proposed 1. Likewise the
    // stored "0" for pressure loads as no choice instead of the proposed 2, so a deliberately open
    // position is not filled in again.
    EXPECT_EQ(t.bolv21, 0);
    EXPECT_TRUE(t.bolv3[0]);
    EXPECT_FALSE(t.bolv3[1]);
    EXPECT_EQ(t.pulv21, std::nullopt);
    EXPECT_FALSE(t.pulv3[2]);
    EXPECT_EQ(t.mannme, "경과관찰");
    EXPECT_EQ(t.discd[0], "E11");
    EXPECT_EQ(t.discd[1], "");
    EXPECT_EQ(t.jugtxt, "저장 판정");
    EXPECT_EQ(t.jugtx2, "저장 소견");
    EXPECT_EQ(t.jugtx3, "저장 위험");
    // The saved row has no text for jugtx4 or jugtx6, so the first shows the summary passed in and
    // the second is composed from the findings.
    EXPECT_EQ(t.jugtx4, "운동처방(걷기)");
    EXPECT_EQ(t.jugtx6, "◈ 고혈압-재검");

    // One saved text empty: both are composed again from the findings.
    exec("QVSOCSD", "UPDATE IMJUDG7T SET JUGTX2 = ''");
    const jug040::OverallTab again = jug040::LoadOverall(day(), "50", {});
    EXPECT_EQ(again.jugtxt, "고혈압");
}

// One flag covers both unreadable values, the glucose written with letters O and an age given in
// words. Each costs only what depends on it: the glucose its proposal, the age the risk sentence.
// Findings need neither and are still composed.
TEST_P(LifeJudgementOverall, ValuesThatAreNoNumbersAreLeftOutNotFatal)
{
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT1 = '1OO' WHERE EXMCOD = 'L0MC3711'");
    const jug040::OverallTab t = jug040::LoadOverall(day(), "오십", {});
    EXPECT_TRUE(t.bad);
    EXPECT_EQ(t.bolv21, std::nullopt);
    EXPECT_EQ(t.pulv21, 2);  // the pressure still proposes
    EXPECT_EQ(t.jugtx3, "");
    EXPECT_EQ(t.jugtxt, "고혈압");
}

QVS_BOTH_ENGINES(LifeJudgementOverall);

}  // namespace
