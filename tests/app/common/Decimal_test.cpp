// Exact derived values: typed texts read as decimals, formulas without binary
// rounding, halves rounded away from zero.
#include "app/common/Decimal.h"

#include <gtest/gtest.h>

namespace {

using dec::Exact;

// A refused text is recorded as a failure, but the caller still gets a default Exact, so the test
// goes on to its own expectations.
Exact typed(const char* text)
{
    const auto v = Exact::parse(QString::fromUtf8(text));
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(Exact());
}

TEST(DecimalParse, TakesPlainDecimalsAndExponentsOnly)
{
    struct Case {
        const char* text;
        const char* asText;  // at 6 places; nullptr: refused
    };
    // Blanks are dropped around a number but not accepted inside it, so " 160 " reads and "1 2"
    // does not. "1e308" is refused although a double could hold it.
    const Case cases[] = {
        {"60.8", "60.8"},   {" 160 ", "160"},   {"-0.25", "-0.25"}, {"+7", "7"},      {".5", "0.5"},
        {"5.", "5"},        {"1.5e2", "150"},   {"25E-1", "2.5"},   {"000.010", "0.01"}, {"", nullptr},
        {".", nullptr},     {"-", nullptr},     {"e5", nullptr},    {"1e", nullptr},  {"1.2.3", nullptr},
        {"12a", nullptr},   {"inf", nullptr},   {"nan", nullptr},   {"0x10", nullptr}, {"1 2", nullptr},
        {"1e308", nullptr},
    };
    for (const Case& c : cases) {
        const auto v = Exact::parse(QString::fromUtf8(c.text));
        if (!c.asText) {
            EXPECT_FALSE(v.has_value()) << c.text;
            continue;
        }
        // ASSERT leaves the test here, because reading text from an empty optional on the next
        // line would be undefined.
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(v->text(6).toStdString(), c.asText) << c.text;
    }
}

TEST(DecimalRounding, HalvesGoAwayFromZeroAtThePlacesAsked)
{
    struct Case {
        const char* value;
        int places;
        const char* text;
        const char* fixed;
    };
    // Rounding looks at the whole value once: 23.749 at one place gives 23.7, while going through
    // 23.75 would give 23.8. Negative places round left of the point, so 1235 at -1 is 1240. text
    // drops trailing zeros and fixedText keeps them ("23" against "23.0"), and -0.04 loses its
    // sign when it rounds to zero.
    const Case cases[] = {
        {"23.75", 1, "23.8", "23.8"},   {"23.749", 1, "23.7", "23.7"}, {"-23.75", 1, "-23.8", "-23.8"},
        {"2.675", 2, "2.68", "2.68"},   {"1.005", 2, "1.01", "1.01"},  {"23.04", 1, "23", "23.0"},
        {"0.04", 1, "0", "0.0"},        {"-0.04", 1, "0", "0.0"},     {"1234.5", 0, "1235", "1235"},
        {"1235", -1, "1240", "1240"},   {"1234", -1, "1230", "1230"},  {"0.0005", 3, "0.001", "0.001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typed(c.value).text(c.places).toStdString(), c.text) << c.value << " at " << c.places;
        EXPECT_EQ(typed(c.value).fixedText(c.places).toStdString(), c.fixed) << c.value << " at " << c.places;
    }
}

TEST(DecimalFormulas, GiveTheDecimalResultWhereFloatingPointMissesIt)
{
    // Body-mass index of 60.8 kg at 160 cm: 60.8 / 2.56 = 23.75 exactly.
    const Exact metres = typed("160") / 100;
    EXPECT_EQ((typed("60.8") / (metres * metres)).text(1), "23.8");
    // An average of three readings: (1.1 + 1.2 + 1.45) / 3 = 1.25.
    EXPECT_EQ(((typed("1.1") + typed("1.2") + typed("1.45")) / 3).text(1), "1.3");
    // A third stays exact through the sum: 1/3 * 3 = 1.
    EXPECT_EQ((Exact(1) / 3 * 3).text(6), "1");
    EXPECT_TRUE(typed("18.4") < typed("18.5"));
    // Equal values are not less than each other, so the comparison is strict.
    EXPECT_FALSE(typed("18.5") < typed("18.5"));
}

TEST(DecimalFormulas, ADivisionByZeroOrAnOverflowLeavesNoValue)
{
    EXPECT_FALSE((typed("5") / typed("0")).valid());
    // A value that is not valid prints as an empty text, whichever way the zero was typed.
    EXPECT_EQ((typed("5") / typed("0.0")).text(1), "");
    // Thirty nines still fit, but their square, about 1e60, does not. The sum below shows that an
    // invalid operand makes the result invalid too.
    Exact big = typed("999999999999999999999999999999");
    EXPECT_FALSE((big * big).valid());
    EXPECT_FALSE(((big * big) + 1).valid());
    EXPECT_EQ(dec::RoundedText("abc", 1), "");
    EXPECT_EQ(dec::RoundedText("170.25", 1), "170.3");
}

}  // namespace
