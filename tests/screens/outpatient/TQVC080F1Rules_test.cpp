/*
 * Checks the rules behind the screen without a database: stored questionnaire digits are decoded
 * into answers and encoded back, raw exam results become grid lines with marks and captured
 * values, and those values become measures and words. In the digit columns a stored "1" is item 0,
 * "2" is item 1 and so on, while kNone marks a question without an answer. The decoders also
 * report, through a list passed in, the columns they could not read in full, so the tests look at
 * that list beside the answers. No state passes from one test to the next.
 */
#include "screens/outpatient/TQVC080F1Rules.h"
#include <gtest/gtest.h>

using namespace vc080;

namespace {

// Builds an answer array from its leading items, so items<3>({7, 3}) gives 7, 3 and kNone. The
// list may be shorter than N but not longer. N has to be written out at the call, as the list does
// not determine it.
template <size_t N>
std::array<int, N> items(std::initializer_list<int> v)
{
    std::array<int, N> a{};
    // The braces above leave zeros, and 0 is a real answer (the first item), so the unanswered
    // places need kNone explicitly.
    a.fill(kNone);
    size_t i = 0;
    for (int x : v)
        a[i++] = x;
    return a;
}

// A general questionnaire row that decodes without faults. Tests vary the two columns passed in,
// or overwrite a field afterwards to break just that one.
IMPOL00TRow general(const QString& que011, const QString& que021 = "12221")
{
    IMPOL00TRow r;
    r.QUE011 = que011;
    r.QUE012 = "12";
    r.QUE021 = que021;
    r.QUE031 = "3";
    r.QUE041 = "2";
    r.QUE044 = "10";
    r.QUE045 = "20";
    r.QUE051 = "1";
    r.QUE061 = "381";
    return r;
}

}  // namespace

TEST(CareAnswers, GeneralQuestionnairePadsDiseasesAndReadsDigitsAsItems)
{
    QStringList faults;
    const GeneralAnswers a = DecodeGeneral(general("1"), faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(",").toStdString();
    // "1" padded with "2": diagnosed stroke, "no" for the six other diseases
    EXPECT_EQ(a.diagnosed, (std::array<int, 7>{{0, 1, 1, 1, 1, 1, 1}}));
    EXPECT_EQ(a.medication, (std::array<int, 7>{{0, 1, 1, 1, 1, 1, 1}}));
    // "12221" loses one from each digit and becomes 0, 1, 1, 1, 0. In the same way "381" in QUE061
    // becomes 2, 7, 0, where the item equals the number of days.
    EXPECT_EQ(a.family, (std::array<int, 5>{{0, 1, 1, 1, 0}}));
    EXPECT_EQ(a.hepatitisB, 2);
    EXPECT_EQ(a.smoking, 1);
    EXPECT_EQ(a.smokeYears, "10");
    EXPECT_EQ(a.drinkingDays, 0);
    EXPECT_EQ(a.activity, (std::array<int, 3>{{2, 7, 0}}));
    EXPECT_FALSE(a.diabetesInFamily);
    // The fourth family digit decides this flag: it is "2" in "12221" and "1" in "12211".
    EXPECT_TRUE(DecodeGeneral(general("1", "12211"), faults).diabetesInFamily);
}

// Unlike the disease columns, which are padded with "2", a short family history is a fault. Only
// the unreadable positions are lost: "3x1" still gives 2 and 0 around the kNone.
TEST(CareAnswers, MissingOrNonDigitPositionsStayUnansweredAndNameTheirColumn)
{
    IMPOL00TRow r = general("1", "12");  // family history cut short
    r.QUE041 = "";
    r.QUE061 = "3x1";
    QStringList faults;
    const GeneralAnswers a = DecodeGeneral(r, faults);
    EXPECT_EQ(faults, (QStringList{"QUE021", "QUE041", "QUE061"}));
    EXPECT_EQ(a.family, (std::array<int, 5>{{0, 1, kNone, kNone, kNone}}));
    EXPECT_EQ(a.smoking, kNone);
    EXPECT_EQ(a.activity, (std::array<int, 3>{{2, kNone, 0}}));
    EXPECT_EQ(a.diagnosed[0], 0);  // the sound columns are read
}

// An outpatient row with empty or short columns can still be free of faults. An empty QUE071 has a
// default, short flag columns leave the remaining flags false, and an empty QUE091 is replaced by
// the digits passed as the second argument.
TEST(CareAnswers, OutpatientRowDefaultsPaddingAndNutritionFallback)
{
    IMOBBQMTRow r;
    r.QUE071 = "";
    // Both "Y" and "1" count as ticked. The text covers four of the fourteen places, and the
    // others read as false.
    r.QUE072 = "Y1NN";
    r.QUE081 = "1213";
    r.QUE091 = "";
    r.QUE101 = "NY";
    // The code's last digit gives the item plus one, so "J0003" is fitness 2.
    r.JUGCOD = "J0003";
    r.RSLT04 = "NNY";
    r.RSLT05 = "식이 상담";
    QStringList faults;
    OutpatientAnswers a = DecodeOutpatient(r, "12312312312", faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(",").toStdString();
    EXPECT_EQ(a.pastDisease, 1);  // empty read as "2" (아니오)
    EXPECT_TRUE(a.history[0] && a.history[1]);
    EXPECT_FALSE(a.history[2] || a.history[13]);
    EXPECT_EQ(a.obstetric, (std::array<int, 4>{{0, 1, 0, 2}}));
    EXPECT_EQ(a.nutrition, (std::array<int, 11>{{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1}}));
    EXPECT_EQ(a.workConditions, (std::array<bool, 9>{{false, true}}));
    EXPECT_EQ(a.fitness, 2);
    EXPECT_EQ(a.treatment, (std::array<bool, 3>{{false, false, true}}));

    // The fallback is not mixed in position by position: with "5" present the second answer stays
    // kNone although the fallback has a "1" there. The unknown code "J0009" gives kNone without
    // adding a fault.
    r.QUE091 = "5";  // own answers win over the fallback, and a short text is a fault
    r.JUGCOD = "J0009";
    a = DecodeOutpatient(r, "11111111111", faults);
    EXPECT_EQ(faults, QStringList{"QUE091"});
    EXPECT_EQ(a.nutrition[0], 4);
    EXPECT_EQ(a.nutrition[1], kNone);
    EXPECT_EQ(a.fitness, kNone);
}

TEST(CareAnswers, EncodingStoresDigitsFlagsScoreDaysAndFitness)
{
    // A default answer set stores "0" in every digit column, which keeps "unanswered" apart from
    // the first item, stored as "1". Without a fitness choice both the code and its date stay
    // empty.
    const IMOBBQMTRow empty = EncodeOutpatient(OutpatientAnswers{}, items<3>({}));
    EXPECT_EQ(empty.QUE071, "0");
    EXPECT_EQ(empty.QUE081, "0000");
    EXPECT_EQ(empty.QUE091, "00000000000");
    EXPECT_EQ(empty.QUE072, "NNNNNNNNNNNNNN");
    EXPECT_EQ(empty.QUE101, "NNNNNNNNN");
    EXPECT_EQ(empty.RSLT01, "0");
    EXPECT_EQ(empty.RSLT02, "0");
    EXPECT_EQ(empty.RSLT03, "NNNNNNN");
    EXPECT_EQ(empty.JUGCOD, "");
    EXPECT_EQ(empty.JUGDAT, "");

    OutpatientAnswers a;
    a.remark1 = "  가족 확인 ";
    a.pastDisease = 0;
    a.history[13] = true;
    a.obstetric = {{1, 1, 0, 3}};  // "④ 기타 원인" is the fourth item
    a.nutrition.fill(0);
    a.advice[1] = true;
    a.treatment = {{true, false, false}};
    a.treatmentOther = "ignored while 기타 is unticked";
    a.fitness = 3;
    // Activity is passed separately because it belongs to the general questionnaire. Only the sum
    // of its days is stored here, 7 + 3 = 10, and the unanswered third question adds nothing.
    const IMOBBQMTRow r = EncodeOutpatient(a, items<3>({7, 3}));  // "7+", "3", none
    EXPECT_EQ(r.QUET11, "가족 확인");
    EXPECT_EQ(r.QUE071, "1");
    EXPECT_EQ(r.QUE072, "NNNNNNNNNNNNNY");
    EXPECT_EQ(r.QUE081, "2214");
    EXPECT_EQ(r.QUE091, "11111111111");
    EXPECT_EQ(r.RSLT01, "35");
    EXPECT_EQ(r.RSLT02, "10");
    EXPECT_EQ(r.RSLT03, "NYNNNNN");
    EXPECT_EQ(r.RSLT04, "YNN");
    EXPECT_EQ(r.RSLT05, "");
    EXPECT_EQ(r.JUGCOD, "J0004");

    // decoding what was stored gives the answers back
    QStringList faults;
    // No fallback is needed, as QUE091 was stored with all eleven digits. Encoder and decoder must
    // change together, or these comparisons fail.
    const OutpatientAnswers back = DecodeOutpatient(r, {}, faults);
    EXPECT_TRUE(faults.isEmpty());
    EXPECT_EQ(back.obstetric, a.obstetric);
    EXPECT_EQ(back.nutrition, a.nutrition);
    EXPECT_EQ(back.history, a.history);
    EXPECT_EQ(back.fitness, 3);
}

// Points come from a table for each question and do not rise with the item number: the first
// question gives 5, 1 and 3 for its three items. The sums are written out in question order, so a
// failing total can be traced to a question.
TEST(CareAnswers, NutritionScoreTakesEachQuestionsOwnPoints)
{
    struct Case {
        std::array<int, 11> answers;
        int score;
    };
    const Case cases[] = {
        {items<11>({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 35},
        {items<11>({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 1 + 1 + 1 + 1 + 3 + 3 + 5 + 5 + 1 + 3 + 3},
        {items<11>({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}), 3 + 3 + 3 + 3 + 5 + 5 + 3 + 3 + 3 + 1 + 5},
        {items<11>({}), 0},
        {items<11>({0}), 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NutritionScore(c.answers), c.score);
}

// Covers one pass over the results of a visit: each row gives one line, and rows with known codes
// also fill the captured values.
TEST(CareResults, GridMarksReferencesAndCapturedValues)
{
    // The order matters: the hours after the meal come before the glucose row whose name they
    // extend. Only the glucose row has different limits for men and women.
    const QList<ResultInput> rows{
        {.EXMCOD = "OB002",
         .EXMNME = "식후시간",
         .RESLT1 = "-2",
         .RSLTYP = "D",
         .MALELP = "",
         .MALEHP = "",
         .FELELP = "",
         .FELEHP = ""},
        {.EXMCOD = "L0MC3711",
         .EXMNME = "공복혈당",
         .RESLT1 = "130",
         .RSLTYP = "D",
         .MALELP = "70",
         .MALEHP = "99",
         .FELELP = "70",
         .FELEHP = "110"},
        {.EXMCOD = "L0KC2411",
         .EXMNME = "총콜레스테롤",
         .RESLT1 = "<5",
         .RSLTYP = "D",
         .MALELP = "10",
         .MALEHP = "40",
         .FELELP = "10",
         .FELEHP = "40"},
        {.EXMCOD = "L0VC2420",
         .EXMNME = "HDL",
         .RESLT1 = "45*",
         .RSLTYP = "D",
         .MALELP = "10",
         .MALEHP = "40",
         .FELELP = "10",
         .FELEHP = "40"},
        {.EXMCOD = "C376002",
         .EXMNME = "요알부민",
         .RESLT1 = "NEG",
         .RSLTYP = "D",
         .MALELP = "10",
         .MALEHP = "40",
         .FELELP = "10",
         .FELEHP = "40"},
        {.EXMCOD = "L0BC2200A",
         .EXMNME = "요단백",
         .RESLT1 = "Positive",
         .RSLTYP = "W",
         .MALELP = "음성",
         .MALEHP = "",
         .FELELP = "음성",
         .FELEHP = ""},
        {.EXMCOD = "L0UC2430",
         .EXMNME = "LDL",
         .RESLT1 = "abc",
         .RSLTYP = "D",
         .MALELP = "10",
         .MALEHP = "40",
         .FELELP = "10",
         .FELEHP = "40"},
        {.EXMCOD = "AGE",
         .EXMNME = "나이",
         .RESLT1 = "",
         .RSLTYP = "D",
         .MALELP = "",
         .MALEHP = "",
         .FELELP = "",
         .FELEHP = ""},
        {.EXMCOD = "L010041",
         .EXMNME = "원주",
         .RESLT1 = "10",
         .RSLTYP = "D",
         .MALELP = "",
         .MALEHP = "",
         .FELELP = "",
         .FELEHP = ""},
    };
    const ResultGrid g = BuildResultGrid(rows, "F", "52");
    // A fatal check, because the lines are indexed right after it.
    ASSERT_EQ(g.lines.size(), rows.size());
    EXPECT_EQ(g.lines[1].name, "공복혈당(식후02시간)");
    EXPECT_EQ(g.lines[1].mark, "▶");  // 130 above the female 110
    EXPECT_EQ(g.lines[1].reference, "70~110");
    // The sign in "<5" is left out and 5 is compared with 10~40, hence the low mark. "45*" is
    // likewise compared as 45 and lies above 40.
    EXPECT_EQ(g.lines[2].mark, "◀");
    EXPECT_EQ(g.lines[3].mark, "▶");
    EXPECT_EQ(g.lines[4].mark, "");
    // Word results are shortened for display and compared with the reference word: "Positive"
    // shows as "+", the reference 음성 as "-", and a difference gives the mark. The captured value
    // further down keeps the raw "Positive".
    EXPECT_EQ(g.lines[5].result, "+");
    EXPECT_EQ(g.lines[5].reference, "-");
    EXPECT_EQ(g.lines[5].mark, "◀");
    EXPECT_EQ(g.lines[6].mark, "");  // no number: no mark, the grid goes on
    // The age row has no result of its own and takes the age passed to the call.
    EXPECT_EQ(g.lines[7].result, "52");
    EXPECT_EQ(g.lines[8].code, "L010041");
    // "-2" is captured as "02", and the glucose name repeats it in that form.
    EXPECT_EQ(g.values.hoursAfterMeal, "02");
    EXPECT_EQ(g.values.glucose, "130");
    EXPECT_EQ(g.values.ldl, "abc");
    EXPECT_EQ(g.values.urineProtein, "Positive");
    EXPECT_EQ(g.values.urineCast, "10");

    // the male limits for "M"; any other sex the female ones
    EXPECT_EQ(BuildResultGrid({rows[1]}, "M", "").lines[0].mark, "▶");
    // The value 100 lies between the male limit 99 and the female limit 110, so the missing mark
    // proves that an empty sex uses the female limits.
    EXPECT_EQ(BuildResultGrid({{.EXMCOD = "X",
                                .EXMNME = "x",
                                .RESLT1 = "100",
                                .RSLTYP = "D",
                                .MALELP = "70",
                                .MALEHP = "99",
                                .FELELP = "70",
                                .FELEHP = "110"}},
                              "", "")
                  .lines[0]
                  .mark,
              "");
}

// Hours of 0 and 4 name the glucose as fasting, 3 as after a meal. A fraction or an empty value
// adds nothing, and neither does an hours row that comes after the glucose row.
TEST(CareResults, GlucoseSuffixNeedsAnEarlierWholeHoursValue)
{
    struct Case {
        QString hours;
        bool before;
        QString name;
    };
    const Case cases[] = {
        {"0", true, "혈당(식전)"},   {"4", true, "혈당(식전)"}, {"3", true, "혈당(식후3시간)"},
        {"1.5", true, "혈당"},         {"", true, "혈당"},         {"2", false, "혈당"},
    };
    for (const Case& c : cases) {
        const ResultInput hours{.EXMCOD = "OB002",
                                .EXMNME = "식후",
                                .RESLT1 = c.hours,
                                .RSLTYP = "D",
                                .MALELP = "",
                                .MALEHP = "",
                                .FELELP = "",
                                .FELEHP = ""};
        const ResultInput sugar{.EXMCOD = "L0MC3711",
                                .EXMNME = "혈당",
                                .RESLT1 = "90",
                                .RSLTYP = "D",
                                .MALELP = "",
                                .MALEHP = "",
                                .FELELP = "",
                                .FELEHP = ""};
        // The sugar line is second or first depending on the order chosen, which is why the index
        // below follows the same flag.
        const ResultGrid g = BuildResultGrid(c.before ? QList{hours, sugar} : QList{sugar, hours}, "M", "");
        EXPECT_EQ(g.lines[c.before ? 1 : 0].name, c.name) << c.hours.toStdString();
    }
}

// A cast counts above 2, so 2.5 does and 2 does not. Compared as text, "10" would sort before "2"
// and be lost. Empty or wordy results do not count.
TEST(CareResults, UrineCastIsComparedAsANumber)
{
    struct Case {
        QString cast;
        bool counts;
    };
    for (const Case& c : {Case{"3", true}, Case{"10", true}, Case{"2", false}, Case{"2.5", true}, Case{"", false},
                          Case{"많음", false}, Case{"1", false}})
        EXPECT_EQ(CastCounts(c.cast), c.counts) << c.cast.toStdString();
}

// A trailing ".0" is dropped, so 170.04 shows as "170". BMI is 65.06 / 1.7004² = 22.50, and the
// waist in inches is 85 / 2.54 = 33.46, shown as "33.5".
TEST(CareResults, MeasuresRoundToOneDecimal)
{
    ResultValues v;
    v.height = "170.04";
    v.weight = "65.06";
    v.waist = "85";
    v.systolic = "130";
    v.diastolic = "85";
    Measures m = DeriveMeasures(v);
    EXPECT_EQ(m.height, "170");
    EXPECT_EQ(m.weight, "65.1");
    EXPECT_EQ(m.bmi, "22.5");
    EXPECT_EQ(m.waist, "85");
    EXPECT_EQ(m.waistInches, "33.5");
    EXPECT_EQ(m.pressure, "130/85");

    // A typed half rounds up from its digits (64.35 is 64.3499... in binary).
    v.weight = "64.35";
    EXPECT_EQ(DeriveMeasures(v).weight, "64.4");

    // An empty or zero input blanks only the measures that need it: no weight means no BMI, and a
    // zero diastolic drops the whole pressure although the systolic is there. The height stays.
    v.weight = "";
    v.waist = "0";
    v.diastolic = "0";
    m = DeriveMeasures(v);
    EXPECT_EQ(m.height, "170");
    EXPECT_EQ(m.bmi, "");
    EXPECT_EQ(m.waistInches, "");
    EXPECT_EQ(m.pressure, "");
}

// The percentage is the score over four points per question: 15 of 4 × 4 is 93.75, shown as 93.8,
// and 8 of 5 × 4 is 40, shown without a decimal.
TEST(CareResults, ComposedScoreTextInShortestPercent)
{
    EXPECT_EQ(ComposedScoreText({{"소음", 15, 4}, {"분진", 8, 5}}), "소음(93.8%), 분진(40%)");
    EXPECT_EQ(ComposedScoreText({{"간", 6, 4}}), "간(37.5%)");
    EXPECT_EQ(ComposedScoreText({}), "");
}

// The cases sit on both sides of each limit: up to 25, 26 to 35, and from 36. A score of 0, which
// an unanswered sheet has, also falls in the lowest band.
TEST(CareScreenRules, NutritionWordsByScoreBand)
{
    const std::pair<int, const char*> cases[] = {{0, "나쁨"}, {25, "나쁨"}, {26, "보통"}, {35, "보통"}, {36, "양호"}, {55, "양호"}};
    for (const auto& [score, word] : cases)
        EXPECT_EQ(NutritionName(score), QString::fromUtf8(word)) << score;
}

// Rows count from 1. A row before the first moves to 1, one past the end moves to the last, and an
// empty list gives -1.
TEST(CareScreenRules, TheCurrentRowAfterASearchAndThePeriodRead)
{
    struct Case {
        int before, rows, after;
    };
    for (const Case& c : {Case{-1, 5, 1}, Case{0, 5, 1}, Case{3, 5, 3}, Case{7, 4, 4}, Case{2, 0, -1}})
        EXPECT_EQ(RowAfterSearch(c.before, c.rows), c.after) << c.before << "/" << c.rows;
    // With a blank second argument the chosen date is used as it is. A patient number widens the
    // period by going back 365 days.
    const QDate from(2025, 3, 10);
    EXPECT_EQ(ListFromDate(from, " "), "20250310");
    EXPECT_EQ(ListFromDate(from, "P1"), "20240310");  // 365 days before
    EXPECT_EQ(FaultText({}), "");
    EXPECT_TRUE(FaultText({"QUE041", "QUE061"}).endsWith("QUE041, QUE061"));
}
