/*
 * Checks the result entry rules as plain functions, without a screen or a database. Values go in
 * as text, as they are entered, and flags, messages, derived cells or lifestyle texts come out,
 * mostly compared against tables of cases. Derive() combines several rules in one result, so the
 * lung function and hepatitis rules are tested both directly and through it. Input that is no
 * number must not stop a calculation: Derive() leaves the affected cell empty and names unreadable
 * items in notNumbers.
 */
#include "screens/results/TRLT011F1Rules.h"

#include <gtest/gtest.h>

using namespace rlt011;

namespace {

// For type D, low and high are numeric bounds; for type W, low holds the normal word and high
// stays empty.
struct FlagCase {
    const char *type, *result, *low, *high, *mark, *word;
};

TEST(ResultEntryFlags, NumberAndWordResultsAgainstTheirBounds)
{
    // Both bounds belong to the normal range: 1.0 and 5.0 pass, 5.1 is high. Characters around the
    // number are dropped, so "<0.5" is read as 0.5 and "12*" as 12. Words are compared by meaning,
    // so "neg" agrees with 음성, and a differing word gets a mark but no Low or High.
    const FlagCase cases[] = {
        {"D", "<0.5", "1.0", "5.0", "◀", "Low"},
        {"D", "5.0", "1.0", "5.0", "", ""},
        {"D", "1.0", "1.0", "5.0", "", ""},
        {"D", "5.1", "1.0", "5.0", "▶", "High"},
        {"D", "-3", "0", "10", "", ""},      // the sign is dropped
        {"D", "12*", "0", "10", "▶", "High"},
        {"D", "20", "5", "", "", ""},        // no upper bound: never a flag
        {"D", "neg", "0", "1", "", ""},
        {"D", "abc", "0", "1", "", ""},      // no number: no flag, no error
        {"D", "3", "x", "1", "", ""},
        {"W", "Positive", "음성", "", "◀", ""},
        {"W", "neg", "음성", "", "", ""},
        {"W", "", "음성", "", "", ""},
        {"W", "+", "양성", "", "", ""},
        {"W", "미량", "정상", "", "", ""},  // a normal value that is no sign compares nothing
    };
    for (const auto& c : cases) {
        const Flag f = ResultFlag(c.type, c.result, c.low, c.high);
        EXPECT_EQ(f.mark, QString::fromUtf8(c.mark)) << c.type << " " << c.result;
        EXPECT_EQ(f.word, QString::fromUtf8(c.word)) << c.type << " " << c.result;
    }
}

TEST(ResultEntryFlags, ReferenceAndWordShownNormalised)
{
    // A single bound is shown without the tilde. The last argument decides whether a normal word
    // is turned into its sign: 음성 becomes "-" with true and stays as written with false.
    EXPECT_EQ(kit::RangeText("D", "1.0", "5.0", kit::RangeStyle::Entered, true), "1.0~5.0");
    EXPECT_EQ(kit::RangeText("D", "5", "", kit::RangeStyle::Entered, true), "5");
    EXPECT_EQ(kit::RangeText("W", QStringLiteral("음성"), "", kit::RangeStyle::Entered, true), "-");
    EXPECT_EQ(kit::RangeText("W", QStringLiteral("음성"), "", kit::RangeStyle::Entered, false), QStringLiteral("음성"));
    EXPECT_EQ(NormaliseWord("Positive"), "+");
    EXPECT_EQ(NormaliseWord("NEGATIVE"), "-");
}

TEST(ResultEntryFlags, FastingLabelOfTheBloodSugar)
{
    // 1, 2 and 3 name the hours after a meal. Another number, such as 5, and the dash fall back to
    // the fasting label, while empty or unreadable input gives no label.
    const std::pair<const char*, const char*> cases[] = {
        {"2", "(식후2시간)"}, {"1", "(식후1시간)"}, {"3", "(식후3시간)"}, {"0", "(식전)"},
        {"-", "(식전)"},      {"5", "(식전)"},      {"", ""},            {"x", ""},
    };
    for (const auto& [ob002, label] : cases)
        EXPECT_EQ(FastingLabel(ob002), QString::fromUtf8(label)) << ob002;
}

TEST(ResultEntryFlags, MissingResultsMark)
{
    // HC001, HC002 and HC003 may be missing without a mark; one other code in the list is enough
    // to set it.
    const std::pair<QStringList, const char*> cases[] = {
        {{}, ""},
        {{"HC002"}, ""},
        {{"HC001", "HC002"}, ""},
        {{"HC003"}, ""},
        {{"HC001", "HC004"}, "◀"},
        {{"HC002", "HC004"}, "◀"},
        {{"L0MC3711"}, "◀"},
        {{"HC001", "HA001"}, "◀"},
    };
    for (const auto& [codes, mark] : cases)
        EXPECT_EQ(MissingMark(codes), QString::fromUtf8(mark)) << codes.join(',').toStdString();
}

TEST(ResultEntryFlags, ScoreTextAndOneLine)
{
    // The last number is divided by the middle one: 6 of 8 is 75% and 10 of 12 is 83.3%. One
    // decimal is kept, and a zero decimal is not shown.
    EXPECT_EQ(ScoreText({{"소음", 8, 6}, {"분진", 12, 10}}), "소음(75%), 분진(83.3%)");
    EXPECT_EQ(ScoreText({{"A", 8, 4}}), "A(50%)");
    EXPECT_EQ(ScoreText({}), "");
    EXPECT_EQ(ScoreText({{"A", 0, 0}}), "");  // no division by zero
    // Carriage return and line feed each become a slash, so CRLF gives two and a lone line feed
    // one. Blanks before the line break are dropped.
    EXPECT_EQ(OneLine("a  \r\nb\nc"), "a//b/c");
}

// An empty message means that the values pass.
struct LimitCase {
    Items items;
    const char* kind;
    const char* message;
};

TEST(ResultEntryChecks, LimitsInTheirOrder)
{
    // The first failing check supplies the message, so height 99 with OB002 at 1 reports the
    // height alone. Items that are not entered are not checked. A systolic value of 0 passes
    // although 80 is refused, and equal pressures of 85 pass while 90 over 85 does not.
    const LimitCase cases[] = {
        {{{"HA001", "170"}, {"HA002", "65"}}, "01", ""},
        {{{"HA001", "99"}}, "01", "신장 값을 확인하세요. (100이상 200이하)"},
        {{{"HA001", "90"}}, "08", ""},  // no height limit for kind "08"
        {{{"HA001", "abc"}}, "01", "신장 값을 확인하세요. (100이상 200이하)"},
        {{{"HA002", "20"}}, "01", ""},  // the limit its message names
        {{{"HA002", "19.9"}}, "01", "체중 값을 확인하세요.(20이상 150이하)"},
        {{{"HA002", "151"}}, "01", "체중 값을 확인하세요.(20이상 150이하)"},
        {{{"HB001", "80"}}, "01", "혈압 - 수축기 값을 확인하세요. (81이상)"},
        {{{"HB001", "0"}}, "01", ""},
        {{{"HB002", "50"}}, "01", "혈압 - 이완기 값을 확인하세요. (51이상)"},
        {{{"HB001", "85"}, {"HB002", "85"}}, "01", ""},
        {{{"HB001", "85"}, {"HB002", "90"}},
         "01",
         "최저혈압(이완기)이 최고혈압(수축기) 보다 클수 없습니다.\r\n\r\n다시 확인해 주세요!!!"},
        {{{"CIRABD", "56"}}, "01", "허리둘레 값을 확인하세요. (58cm(23Inch)이상)"},
        {{{"L0MC3711", "59"}}, "01", "혈당 값을 확인하세요. (60이상)"},
        {{{"OB002", "1"}}, "01", "식전유무는 0 또는 2 만 가능합니다."},
        {{{"OB002", "0"}}, "01", ""},
        {{{"OB002", "2"}}, "01", ""},
        {{{"HA001", "99"}, {"OB002", "1"}}, "01", "신장 값을 확인하세요. (100이상 200이하)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckLimits(c.items, c.kind), QString::fromUtf8(c.message)) << c.items.keys().join(',').toStdString();
}

TEST(ResultEntryChecks, WaistInInches)
{
    // 32 inches are 81.28 cm and give 81; 22 inches are 55.88 cm and give 56. For 50 and for text
    // no conversion comes back, which value_or() turns into a word that can be compared.
    EXPECT_EQ(WaistInCentimetres("32").value_or("none"), "81");
    EXPECT_EQ(WaistInCentimetres("22").value_or("none"), "56");
    EXPECT_EQ(WaistInCentimetres("50").value_or("none"), "none");
    EXPECT_EQ(WaistInCentimetres("x").value_or("none"), "none");
}

TEST(ResultEntryDerived, BodyMassAndObesity)
{
    struct Case {
        Items items;
        const char* sex;
        const char *bmi, *bmiClass, *obesity;
    };
    // 65 / 1.7² is 22.49, shown as 22.5. The waist can decide obesity alone: 92 does so for a man
    // with a normal index, and 85 does for a woman but not for a man. 63.9 / 1.6² is 24.96, shown
    // as 25 and classed as 비만1단계. Without a usable height the index stays empty, but the waist
    // still counts.
    const Case cases[] = {
        {{{"HA001", "170"}, {"HA002", "65"}}, "M", "22.5", "정상체중", "정상"},
        {{{"HA001", "170"}, {"HA002", "65"}, {"CIRABD", "92"}}, "M", "22.5", "정상체중", "비만"},
        {{{"HA001", "170"}, {"HA002", "65"}, {"CIRABD", "85"}}, "M", "22.5", "정상체중", "정상"},
        {{{"HA001", "170"}, {"HA002", "65"}, {"CIRABD", "85"}}, "F", "22.5", "정상체중", "비만"},
        {{{"HA001", "160"}, {"HA002", "82"}}, "F", "32", "비만2단계", "비만"},
        {{{"HA001", "180"}, {"HA002", "52"}}, "M", "16", "저체중", "정상"},
        // 60.8 / 1.6² is 23.75 exactly: the half rounds up.
        {{{"HA001", "160"}, {"HA002", "60.8"}}, "M", "23.8", "정상체중", "정상"},
        {{{"HA001", "160"}, {"HA002", "63.9"}}, "M", "25", "비만1단계", "비만"},
        {{{"HA002", "65"}, {"CIRABD", "95"}}, "M", "", "", "비만"},
        {{{"HA002", "65"}}, "M", "", "", "정상"},
        {{{"HA001", "tall"}, {"HA002", "65"}}, "M", "", "", "정상"},
    };
    for (const auto& c : cases) {
        const Derived d = Derive(c.items, c.sex, "50", "01");
        EXPECT_EQ(d.cells["HA003"], QString::fromUtf8(c.bmi)) << c.items.keys().join(',').toStdString();
        EXPECT_EQ(d.cells["HA006"], QString::fromUtf8(c.bmiClass));
        EXPECT_EQ(d.cells["HA007"], "");
        EXPECT_EQ(d.cells["LT006"], QString::fromUtf8(c.obesity));
    }
    // Only the unreadable height is reported; the weight is a valid number even though no index
    // comes of it.
    EXPECT_EQ(Derive({{"HA001", "tall"}, {"HA002", "65"}}, "M", "50", "01").notNumbers, QStringList{"HA001"});
}

TEST(ResultEntryDerived, ChildClassesComeFromTheCodeRows)
{
    QString asked;
    // The first lookup records what it was asked, so the test can check the arguments as well as
    // the answer. The second returns an empty text, which stands for a missing code row.
    ClassLookups lookups{[&](const QString& sex, const QString& age, double bmi) {
                             asked = sex + "/" + age + "/" + NumberText(bmi);
                             return QStringLiteral("과체중");
                         },
                         [](const QString&, double, double) { return QString(); }};
    const Derived d = Derive({{"HA001", "90"}, {"HA002", "18"}}, "F", "5", "08", lookups);
    EXPECT_EQ(d.cells["HA006"], QStringLiteral("과체중"));
    EXPECT_EQ(d.cells["HA007"], QStringLiteral("정상"));  // no code row
    // 18 / 0.9² is 22.22, and the lookup receives it already rounded to 22.2.
    EXPECT_EQ(asked, "F/5/22.2");
}

TEST(ResultEntryDerived, AveragesRatiosAndClearance)
{
    const Items items{{"OHA02", "10"}, {"OHA04", "20"}, {"OHA06", "31"}, {"OHA52", "1"}, {"OHA54", "2"},
                      {"L0BC2200A", "3"}, {"C376002", "7"}, {"L505285", "1"}, {"C376002C", "3"},
                      {"L0OC3750", "1.2"}, {"HA002", "70"}};
    const Derived m = Derive(items, "M", "50", "01");
    // The mean of 10, 20 and 31 is 20.33, shown with one decimal.
    EXPECT_EQ(m.cells["OHA50"], "20.3");
    EXPECT_EQ(m.cells["OHA99"], "");  // one of three missing
    // 3 / 7 * 1000 is 428.57, shown as 428.6. The next ratio is 1 / 3 * 100 and keeps three
    // decimals.
    EXPECT_EQ(m.cells["OB004"], "428.6");
    EXPECT_EQ(m.cells["L5052851"], "33.333");
    EXPECT_EQ(m.cells["OY102"], "72.9");  // (140-50)*70/(72*1.2)
    // The woman's value is 0.85 of the man's: 72.92 * 0.85 is 61.98, shown as 62.
    EXPECT_EQ(Derive(items, "F", "50", "01").cells["OY102"], "62");
    Items zero = items;
    // Both zeros are divisors, and the cells that depend on them must stay empty.
    zero["C376002"] = "0";
    zero["L0OC3750"] = "0";
    const Derived z = Derive(zero, "M", "50", "01");
    EXPECT_EQ(z.cells["OB004"], "");
    EXPECT_EQ(z.cells["OY102"], "");
}

TEST(ResultEntryDerived, LungFunctionBands)
{
    struct Case {
        double F, R, E;
        const char* code;
    };
    // The values are compared without rounding, so 79.95 counts as below 80 while 80 with 70 is
    // NORM. The third number matters in the cases with F at 85 and R at 65: 70, 45 and 30 give
    // OBS01, OBS02 and OBS03.
    const Case cases[] = {
        {85, 65, 70, "OBS01"}, {75, 65, 0, "MIX01"}, {55, 75, 0, "RES02"}, {80, 70, 0, "NORM"},
        {79.95, 75, 0, "RES03"}, {60, 75, 0, "RES01"}, {85, 65, 45, "OBS02"}, {85, 65, 30, "OBS03"},
        {85, 65, 85, "RES01"}, {85, 55, 85, "RES02"}, {85, 45, 85, "RES03"}, {85, 59.95, 85, "NORM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LungFunctionCode(c.F, c.R, c.E), c.code) << c.F << " " << c.R << " " << c.E;
    // HH001, HH005 and HH008 supply F, R and E in that order. With one of them missing no code is
    // given, although 75 and 65 alone would already point to MIX01.
    EXPECT_EQ(Derive({{"HH001", "75"}, {"HH005", "65"}, {"HH008", "70"}}, "M", "50", "01").lungCode, "MIX01");
    EXPECT_EQ(Derive({{"HH001", "75"}, {"HH005", "65"}}, "M", "50", "01").lungCode, "");
}

TEST(ResultEntryDerived, HepatitisB)
{
    // With a negative first result the second is read as a number: 15.2 is immune, 3 is not. A
    // positive word in second place gives 항체형성이행기 whether the first is negative or positive. A
    // lone dot is no number, so there is no status.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"neg", "15.2", "면역자"},      {"NEG", "3", "비면역자"}, {"Pos", "neg", "보균자"},
        {"-", "양성", "항체형성이행기"}, {"+", "+", "항체형성이행기"}, {"neg", ".", ""},
    };
    for (const auto& [s, a, status] : cases)
        EXPECT_EQ(HepatitisStatus(QString::fromUtf8(s), QString::fromUtf8(a)), QString::fromUtf8(status)) << s << a;
    const Derived d = Derive({{"C4802", "neg"}, {"C4812", "."}}, "M", "50", "01");
    EXPECT_EQ(d.hepatitis, "");
    EXPECT_TRUE(d.notNumbers.contains("C4812"));
}

TEST(ResultEntryLifestyle, CheckupQuestionnaire)
{
    struct Case {
        Answers a;
        const char *sex, *age, *item, *text;
    };
    // The same kind of answer is judged by sex and age: QUE051 at 2 with QUE052 at 2 is 보통 for a
    // woman, while 3 with 2 is still 적정 for a man. A single high position can decide, as 0030 does
    // for LT010.
    const Case cases[] = {
        {{{"QUE051", "5"}, {"QUE052", "4"}}, "M", "50", "LT004", "위험"},
        {{{"QUE051", "4"}, {"QUE052", "4"}}, "M", "50", "LT004", "보통"},
        {{{"QUE051", "3"}, {"QUE052", "2"}}, "M", "50", "LT004", "적정"},
        {{{"QUE051", "2"}, {"QUE052", "1"}}, "F", "50", "LT004", "적정"},
        {{{"QUE051", "2"}, {"QUE052", "2"}}, "F", "50", "LT004", "보통"},
        {{{"QUE051", "1"}, {"QUE052", "0"}}, "F", "50", "LT004", "음주안함"},
        {{{"QUE051", "3"}, {"QUE052", "3"}}, "M", "66", "LT004", "보통"},
        {{{"QUE041", "2"}}, "M", "50", "LT002", "현재흡연자"},
        {{}, "M", "50", "LT002", "응답안함"},
        {{{"QUE061", "400"}}, "M", "50", "LT008", "운동충분"},
        {{{"QUE061", "003"}}, "M", "50", "LT008", "운동부족"},
        {{}, "M", "50", "LT008", "운동부족"},
        {{{"QUE081", "2200"}}, "M", "40", "LT010", "특이소견없음"},
        {{{"QUE081", "0030"}}, "M", "40", "LT010", "2차정밀대상"},
        {{{"QUE071", "22200"}}, "M", "66", "LT014", "중등증"},
        {{{"QUE092", "220000"}}, "M", "66", "LT023", "경증"},
        {{}, "M", "66", "LT023", "응답안함"},
        {{}, "M", "70", "LT011", "응답안함"},
        {{{"QUE093", "210"}}, "M", "74", "LT011", "2차정밀대상"},
    };
    for (const auto& c : cases) {
        QHash<QString, QString> out;
        ASSERT_TRUE(CheckupLifestyle(c.a, c.sex, c.age, out));
        // The fallback text tells an item that was not written from one that was written empty.
        EXPECT_EQ(out.value(c.item, "(absent)"), QString::fromUtf8(c.text)) << c.item << " " << c.age;
    }
    QHash<QString, QString> out;
    // Strings of zeros mean that nothing was answered, so no mood text is written at 40.
    CheckupLifestyle({{"QUE081", "0000"}, {"QUE071", "00000"}}, "M", "40", out);
    EXPECT_FALSE(out.contains("LT010"));
    CheckupLifestyle({}, "M", "66", out);
    EXPECT_FALSE(out.contains("LT014"));
    // The map still holds texts from the call for age 66. An unreadable answer returns false and
    // empties it, so no partial or older result can be stored.
    EXPECT_FALSE(CheckupLifestyle({{"QUE051", "2"}, {"QUE052", "two"}}, "M", "50", out));
    EXPECT_TRUE(out.isEmpty());
}

TEST(ResultEntryLifestyle, LifeTransitionQuestionnaire)
{
    struct Case {
        Answers a;
        const char *sex, *age, *item, *text;
    };
    // Age decides which item a column feeds: QUE071 gives LT010 at 40 and LT011 at 66. It also
    // shifts the drinking verdict, with 3 and 4 being 보통 at 40 and 위험 at 66. For LT014 one step in
    // one position, 32000 to 33000, changes the outcome.
    const Case cases[] = {
        {{{"QUE061", "430"}}, "M", "66", "LT008", "충분"},
        {{}, "M", "66", "LT008", "부족"},
        {{{"QUE061", "220"}}, "M", "66", "LT008", "기본"},
        {{{"QUE040", "2"}}, "M", "66", "LT002", "과거흡연자"},
        {{{"QUE051", "3"}, {"QUE052", "4"}}, "M", "40", "LT004", "보통"},
        {{{"QUE051", "3"}, {"QUE052", "4"}}, "M", "66", "LT004", "위험"},
        {{{"QUE051", "0"}, {"QUE052", "4"}}, "M", "66", "LT004", "응답안함"},
        {{{"QUE071", "1200"}}, "M", "40", "LT010", "특이소견없음"},
        {{{"QUE071", "222"}}, "M", "66", "LT011", "특이소견없음"},
        {{{"QUE081", "33000"}}, "M", "66", "LT014", "2차정밀대상"},
        {{{"QUE081", "32000"}}, "M", "66", "LT014", "특이소견없음"},
        {{{"QUE091", "222222"}}, "M", "66", "LT023", "최중증"},
    };
    for (const auto& c : cases) {
        QHash<QString, QString> out;
        ASSERT_TRUE(TransitionLifestyle(c.a, c.sex, c.age, out));
        EXPECT_EQ(out.value(c.item, "(absent)"), QString::fromUtf8(c.text)) << c.item << " " << c.age;
    }
    QHash<QString, QString> out;
    TransitionLifestyle({}, "M", "41", out);
    // At 41 the items tied to 40 or 66 are left out, so three texts remain even with no answers
    // given.
    EXPECT_EQ(QStringList(out.keys()).size(), 3);
}

}  // namespace
