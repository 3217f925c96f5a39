/*
 * Checks the rules of the life-style questionnaires without a database or a window. A topic is
 * found by its code and carries its questions and score bands; a stored answer string becomes
 * digits, the digits become a score, and the score or the digits give a category. The category
 * shown and the one stored are separate results and may differ for the same answers. Body mass is
 * handled apart, from height and weight alone.
 */
#include "screens/results/LifeTransition.h"

#include <gtest/gtest.h>

namespace {

// The code must be a known one, as the result is dereferenced. EXPECT is used because the fatal
// ASSERT macros work only in functions that return void.
const lifetx::Topic& lifetxTopic(const char* code)
{
    const lifetx::Topic* t = lifetx::TopicOf(QString::fromLatin1(code));
    EXPECT_NE(t, nullptr) << code;
    return *t;
}

// One character per question, "0" meaning no answer; the input must hold digits only, since
// nothing is checked here.
std::vector<int> lifetxDigits(const char* s)
{
    std::vector<int> d;
    for (const char* p = s; *p; ++p)
        d.push_back(*p - '0');
    return d;
}

TEST(LifeTransitionTopics, EachTopicNamesItsTabItemAndQuestionCount)
{
    struct Case {
        const char *code, *place, *item, *name;
        size_t questions;
    } cases[] = {
        {"1", "TAB01", "LT003", "흡연", 8},
        {"2", "TAB02", "LT005", "음주", 10},
        {"3", "TAB03", "LT009", "운동", 10},
        {"4", "TAB04", "LT021", "영양", 11},
        {"9", "TAB09", "LT021", "영양", 11},
        {"5", "TAB05", "LT007", "비만", 3},
        {"6", "TAB06", "LT012", "우울증(만40세)", 20},
        {"7", "TAB07", "LT013", "우울증(만66세)", 15},
        {"8", "TAB08", "LT015", "인지기능장애(만66세)", 15},
    };
    // The loop pairs both lists by index, so their sizes must agree before it starts.
    ASSERT_EQ(lifetx::Topics().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The order matters as well as the content: "9" stands between "4" and "5", and shares
        // item and name with "4" but not its tab or questions.
        const lifetx::Topic& t = lifetx::Topics()[i];  // tab order
        EXPECT_EQ(t.code, QLatin1String(c.code));
        EXPECT_EQ(t.place, QLatin1String(c.place)) << c.code;
        EXPECT_EQ(t.item, QLatin1String(c.item)) << c.code;
        EXPECT_EQ(t.name, QString::fromUtf8(c.name)) << c.code;
        EXPECT_EQ(t.questions.size(), c.questions) << c.code;
    }
    // An unknown code gives null, not a default topic.
    EXPECT_EQ(lifetx::TopicOf("0"), nullptr);
}

// A digit is the number of the chosen item, not its points. In exercise, item n means n - 1 days:
// "1330000000" is 0 + 2 + 2 = 4. "0600000000" has five days of one kind and shows the top band but
// stores the middle one, while "8000000000" with seven days gets the top band in both.
TEST(LifeTransitionTopics, ScoresAndCategoriesShownAndStored)
{
    // At 40, seventeen questions give the item number less one and the three reversed ones 4 less
    // the number: all "2" makes 17 × 1 + 3 × 2 = 23, all "4" makes 17 × 3 + 0 = 51. At 66,
    // "211121212121211" earns five points for "2" on the reversed questions and nine for "1" on
    // others; question 9 answered "2" earns none, so 14.
    struct Case {
        const char *code, *answers;
        int score;
        const char *shown, *stored;
    } cases[] = {
        // Smoking: questions 1 and 2 are not scored.
        {"1", "11111111", 7, "높음", "높음"},
        {"1", "11121111", 6, "중간", "중간"},
        {"1", "00000000", 0, "낮음", "낮음"},
        {"1", "48000000", 0, "낮음", "낮음"},
        {"1", "00400000", 0, "낮음", "낮음"},   // "60분 이후(0점)"
        {"1", "00000400", 3, "낮음", "낮음"},   // "31개비 이상(3점)"
        // Drinking: shown and stored bands differ below 12.
        {"2", "0000005000", 3, "적정", "적정"},  // "일주일에 한 번 정도(3점)"
        {"2", "3400000000", 8, "적정", "위험"},
        {"2", "3450000000", 11, "적정", "위험"},
        {"2", "3430000000", 12, "위험", "위험"},
        {"2", "3433000000", 16, "알코올남용", "알코올남용"},
        {"2", "3333000000", 13, "위험", "위험"},
        {"2", "0000000033", 8, "적정", "위험"},   // injury questions: 4 each
        {"2", "0000000022", 4, "적정", "적정"},
        {"2", "3433333333", 40, "알코올의존", "알코올의존"},
        {"2", "0000000000", 0, "적정", "적정"},
        // Exercise: days of questions 1 to 3; stored by the kinds of days.
        {"3", "4001111111", 3, "기본", "기본"},
        {"3", "2002222222", 1, "부족", "부족"},
        {"3", "1330000000", 4, "기본", "기본"},
        {"3", "0600000000", 5, "충분", "기본"},
        {"3", "8000000000", 7, "충분", "충분"},
        {"3", "0240000000", 4, "기본", "기본"},   // 1 + 3 walking and moderate days
        {"3", "1150000000", 4, "기본", "기본"},
        {"3", "3300000000", 4, "기본", "기본"},
        {"3", "0000000000", 0, "부족", "부족"},
        // Nutrition, both forms.
        {"4", "11111111111", 35, "보통", "보통"},
        {"9", "11111111111", 35, "보통", "보통"},
        {"4", "11113321321", 55, "양호", "양호"},
        {"9", "11113322113", 55, "양호", "양호"},
        {"4", "22222222222", 27, "보통", "보통"},
        {"9", "22222222222", 27, "보통", "보통"},
        {"4", "00000000000", 0, "나쁨", "나쁨"},
        {"4", "22223312133", 21, "나쁨", "나쁨"},
        {"4", "22223312132", 23, "나쁨", "나쁨"},
        {"9", "33333333333", 37, "양호", "양호"},
        // Depression at 40: questions 5, 10 and 15 reversed.
        {"6", "11111111111111111111", 9, "정상", "정상"},
        {"6", "44444444444444444444", 51, "우울증의심", "우울증의심"},
        {"6", "22222222222222222222", 23, "경계상태", "경계상태"},
        {"6", "33333333333333333333", 37, "우울증의심", "우울증의심"},
        // Depression at 66: points for "아니오" on 1, 5, 7, 11, 13, else "예".
        {"7", "222222222222222", 5, "정상", "정상"},
        {"7", "111111111111111", 10, "경계상태", "경계상태"},
        {"7", "211121212121211", 14, "우울증의심", "우울증의심"},
        {"7", "000000000000000", 0, "정상", "정상"},
        // Cognition.
        {"8", "333000000000000", 6, "인지기능저하", "인지기능저하"},
        {"8", "222220000000000", 5, "정상", "정상"},
    };
    for (const Case& c : cases) {
        const lifetx::Topic& t = lifetxTopic(c.code);
        const std::vector<int> d = lifetxDigits(c.answers);
        // Score and both categories start from the same digits, so a failure in one of the three
        // points to the step that is wrong.
        EXPECT_EQ(lifetx::Score(t, d), c.score) << c.code << " " << c.answers;
        EXPECT_EQ(lifetx::ShownCategory(t, d), QString::fromUtf8(c.shown)) << c.code << " " << c.answers;
        EXPECT_EQ(lifetx::StoredCategory(t, d), QString::fromUtf8(c.stored)) << c.code << " " << c.answers;
    }
}

// The score is passed in directly, so a bound is tested without answers that add up to it. Pairs
// such as 14 and 15 or 25 and 26 for drinking pin the last score of one band and the first of the
// next.
TEST(LifeTransitionTopics, BandsMeetAtTheirBounds)
{
    struct Case {
        const char* code;
        int score;
        const char* shown;
    } cases[] = {
        {"2", 14, "위험"}, {"2", 15, "알코올남용"}, {"2", 25, "알코올남용"}, {"2", 26, "알코올의존"},
        {"4", 25, "나쁨"}, {"4", 26, "보통"},     {"4", 35, "보통"},     {"4", 36, "양호"},
        {"9", 25, "나쁨"}, {"9", 36, "양호"},     {"6", 21, "경계상태"},  {"6", 24, "경계상태"},
        {"6", 25, "우울증의심"}, {"7", 9, "정상"}, {"7", 12, "우울증의심"}, {"1", 3, "낮음"},
        {"1", 4, "중간"},  {"1", 7, "높음"},      {"3", 1, "부족"},      {"3", 2, "기본"},
        {"3", 5, "충분"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lifetx::BandOf(lifetxTopic(c.code).shown, c.score), QString::fromUtf8(c.shown)) << c.code << " " << c.score;
}

// A digit that is missing, unreadable or beyond the question's items is read as 0 and sets bad,
// while its neighbours keep their values: "48x12412" becomes "48012412". A stored 0 is a legal "no
// answer" and sets nothing, but an empty string is bad.
TEST(LifeTransitionAnswers, StoredStringsReadBackAsDigitsOrNoAnswer)
{
    struct Case {
        const char *code, *queval, *read;
        bool bad;
    } cases[] = {
        {"1", "48412412", "48412412", false},   // each question's last item or below
        {"1", "00000000", "00000000", false},
        {"1", "4841", "48410000", true},        // too short
        {"1", "48x12412", "48012412", true},    // no digit
        {"1", "48413412", "48410412", true},    // question 5 has two items
        {"1", "11511111", "11011111", true},    // question 3 has four
        {"5", "243", "243", false},
        {"5", "253", "203", true},
        {"1", "", "00000000", true},
    };
    for (const Case& c : cases) {
        const lifetx::Answers a = lifetx::ReadAnswers(lifetxTopic(c.code), QString::fromLatin1(c.queval));
        EXPECT_EQ(lifetx::AnswerString(a.digits), QLatin1String(c.read)) << c.queval;
        EXPECT_EQ(a.bad, c.bad) << c.queval;
    }
}

// The form changes between 2008 and 2009. Blanks around the year are ignored, but a year holding
// the letter O gives no topic at all.
TEST(LifeTransitionAnswers, NutritionFormFollowsTheExaminationYear)
{
    EXPECT_EQ(lifetx::NutritionTopic("2008"), QStringLiteral("4"));
    EXPECT_EQ(lifetx::NutritionTopic("2009"), QStringLiteral("9"));
    EXPECT_EQ(lifetx::NutritionTopic(" 2012"), QStringLiteral("9"));
    EXPECT_EQ(lifetx::NutritionTopic("20O9"), std::nullopt);
    EXPECT_EQ(lifetx::NutritionTopic(""), std::nullopt);
}

// Weight in kilograms divided by the square of the height in metres, rounded to one decimal: 65 /
// 1.7² = 22.49 gives 22.5, and 60.8 / 1.6² = 23.75 goes up to 23.8. A blank input just gives no
// index; text that is no number, or a height of 0, also sets bad.
TEST(LifeTransitionBodyMass, IndexFromHeightAndWeight)
{
    struct Case {
        const char *height, *weight;
        std::optional<double> index;
        bool bad;
        const char* text;
    } cases[] = {
        {"170", "65", 22.5, false, "22.5"},
        {"160", "64", 25.0, false, "25"},
        {"180", "59.9", 18.5, false, "18.5"},
        {"150", "67.5", 30.0, false, "30"},
        {"160", "60.8", 23.8, false, "23.8"},  // 23.75 exactly
        {"170", "", std::nullopt, false, ""},
        {"", "65", std::nullopt, false, ""},
        {"17O", "65", std::nullopt, true, ""},
        {"0", "65", std::nullopt, true, ""},
    };
    for (const Case& c : cases) {
        // Reset for each case, so a flag left by an earlier one cannot count.
        bool bad = false;
        const std::optional<double> bmi = lifetx::BodyMassIndex(c.height, c.weight, &bad);
        // Compared exactly, which works only because the index is already rounded to one decimal.
        EXPECT_EQ(bmi, c.index) << c.height << "/" << c.weight;
        EXPECT_EQ(bad, c.bad) << c.height << "/" << c.weight;
        // The text exists only with an index; a whole number is written without its decimal, so
        // 25.0 reads "25".
        if (bmi) {
            EXPECT_EQ(lifetx::BodyMassText(*bmi), QLatin1String(c.text));
        }
    }
}

// A bound belongs to the band above it. 24.95 is still normal weight, so the index must not be
// rounded to 25.0 before it is classed.
TEST(LifeTransitionBodyMass, CategoryBandsAreHalfOpen)
{
    struct Case {
        double index;
        const char* category;
    } cases[] = {
        {18.4, "저체중"}, {18.5, "정상"}, {22.5, "정상"}, {24.9, "정상"}, {24.95, "정상"},
        {25.0, "비만"},   {29.9, "비만"}, {29.95, "비만"}, {30.0, "고도비만"}, {41.2, "고도비만"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lifetx::ObesityCategory(c.index), QString::fromUtf8(c.category)) << c.index;
}

}  // namespace
