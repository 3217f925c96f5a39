/*
 * Checks the fmt functions that turn amounts, business numbers, postal codes and dates into
 * display text, and those that read typed or stored amounts back into whole numbers. All tests but
 * the business number one walk a table of inputs and expected results, so a new case is one more
 * row. The loops use EXPECT and print the input, so one failing row names itself and does not hide
 * the rows after it. The reading functions are tied together: Whole must equal Amount in its
 * default mode, with 0 where Amount gives no value.
 */
#include "platform/core/Format.h"

#include <gtest/gtest.h>
#include <limits>

TEST(Format, MoneyPutsACommaEveryThreeDigitsAndKeepsTheSignOutOfTheCount)
{
    // The last two rows are the ends of qint64. The smallest value has no positive counterpart in
    // 64 bits, so an implementation that negates its input before grouping the digits would
    // overflow on it.
    const struct {
        qint64 in;
        const char* out;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {-1, "-1"},
        {-123, "-123"},  // not "-,123"
        {-1234, "-1,234"},
        {-123456, "-123,456"},
        {std::numeric_limits<qint64>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<qint64>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fmt::Money(c.in), QString::fromUtf8(c.out)) << c.in;
}

TEST(Format, MoneyOfAStoredTextTakesBlankAsZeroAndLeavesOtherTextsAlone)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", "0"},       {"   ", "0"},       {"0", "0"},         {"1500", "1,500"},
        {" 1500 ", "1,500"}, {"-250000", "-250,000"}, {"12.5", "12.5"}, {"abc", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fmt::Money(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    // Zero becomes an empty text here, where Money(0) gives "0"; other amounts are grouped the
    // same way.
    EXPECT_EQ(fmt::MoneyBlankZero(0), "");
    EXPECT_EQ(fmt::MoneyBlankZero(-5000), "-5,000");
}

TEST(Format, QuotedShowsAtMostFortyCharactersOfAValue)
{
    // QString counts UTF-16 units, so this face has size 2. After 39 letters it would fill units
    // 40 and 41, and the result stops at 39; after 38 letters it ends exactly at 40 and is kept.
    const QString face = QString::fromUtf8("😀");  // one surrogate pair
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {"", "\"\""},
        {"6x", "\"6x\""},
        {QString(40, u'가'), '"' + QString(40, u'가') + '"'},
        {QString(41, u'가'), '"' + QString(40, u'가') + "…\""},
        {QString(10 * 1024 * 1024, u'9'), '"' + QString(40, u'9') + "…\""},
        // A pair across the 40th character is left out whole, not cut in two.
        {QString(39, u'a') + face + "b", '"' + QString(39, u'a') + "…\""},
        {QString(38, u'a') + face + "b", '"' + QString(38, u'a') + face + "…\""},
    };
    // left(50) keeps the failure message short, since one input is over ten million characters
    // long.
    for (const auto& c : cases)
        EXPECT_EQ(fmt::Quoted(c.in), c.out) << c.in.left(50).toStdString();
}

TEST(Format, WholeReadsAStoredOrShownAmountRoundingHalvesAwayFromZero)
{
    const struct {
        const char* in;
        qint64 out;
    } cases[] = {
        {"", 0},
        {"   ", 0},
        {"0", 0},
        {"12345", 12345},
        {" 12345 ", 12345},
        {"12,345", 12345},
        {"-1,234,567", -1234567},
        {" 1,500 ", 1500},
        {"12345.0", 12345},
        {"12.4", 12},
        {"12.5", 13},
        {"-12.5", -13},  // away from zero, not up
        {"-12.4", -12},
        {"0.5", 1},
        {"-0.5", -1},
        {"1e3", 1000},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},  // past a double's precision
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9007199254740993", 9007199254740993},
        {"1e19", 0},  // beyond qint64
        {"-1e19", 0},
        {"abc", 0},
        {"12원", 0},
        {"1 000", 0},  // a blank inside is no separator
        {"nan", 0},
        {"inf", 0},
        {"-inf", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fmt::Whole(QString::fromUtf8(c.in)), c.out) << c.in;
}

// One text reads as one amount on every screen: "2500.5" is 2,501 where an
// amount is rounded, and no amount where the clerk types whole won only.
TEST(Format, AmountReadsEveryAmountTextOneWayAndRefusesAFractionWhereAsked)
{
    // An empty optional means the text was refused, which is kept apart from the 0 that a blank
    // text gives.
    const std::optional<qint64> none;
    const struct {
        const char* in;
        std::optional<qint64> rounded;
        std::optional<qint64> wholeOnly;
    } cases[] = {
        {"", 0, 0},
        {"  ", 0, 0},
        {"2500", 2500, 2500},
        {" 2,500 ", 2500, 2500},
        {"1,234,567", 1234567, 1234567},
        {"-15,000", -15000, -15000},
        {"+300", 300, 300},
        {"2500.0", 2500, 2500},
        {"2500.", 2500, 2500},
        {"2500.5", 2501, none},
        {"2500.4", 2500, none},
        {"-2500.5", -2501, none},
        {"1,500.5", 1501, none},
        {".5", 1, none},
        {"1e3", 1000, 1000},
        {"1.5e1", 15, 15},
        {"9223372036854775807", std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()},
        {"9223372036854775808", none, none},
        {"1e19", none, none},
        {"2500원", none, none},
        {"2 500", none, none},
        {"abc", none, none},
        {"-", none, none},
        {"nan", none, none},
        {"inf", none, none},
        {"0x10", none, none},
        // A comma only between groups of three digits of the whole part.
        {"12,34", none, none},
        {"1,2345", none, none},
        {"1,23,456", none, none},
        {",123", none, none},
        {"123,", none, none},
        {"1,,234", none, none},
        {"1234,567", none, none},
        {"1.234,5", none, none},
        {"1,234.5", 1235, none},
        {"-1,234", -1234, -1234},
        {"+1,234", 1234, 1234},
    };
    for (const auto& c : cases) {
        const QString in = QString::fromUtf8(c.in);
        EXPECT_EQ(fmt::Amount(in), c.rounded) << c.in;
        // Refuse goes by the value and not by the spelling: "2500.0" and "1.5e1" are whole and
        // pass, while "2500.4" gives nothing although rounding would simply make it 2500.
        EXPECT_EQ(fmt::Amount(in, fmt::Fraction::Refuse), c.wholeOnly) << c.in;
        // Whole cannot tell a refusal from a zero: "abc" and "" both give 0. A caller that must
        // reject bad text needs Amount.
        EXPECT_EQ(fmt::Whole(in), c.rounded.value_or(0)) << c.in;
    }
}

TEST(Format, RoundWonTakesHalvesAwayFromZero)
{
    // Converting a double outside the integer's range, or a NaN, is undefined in C++, so RoundWon
    // has to catch these values before the cast; they give 0.
    const struct {
        double in;
        qint64 out;
    } cases[] = {
        {0.0, 0},     {0.4, 0},      {0.5, 1},       {-0.5, -1},   {2500.5, 2501}, {-2500.5, -2501},
        {2500.49, 2500}, {1e300, 0},  {-1e300, 0},    {std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fmt::RoundWon(c.in), c.out) << c.in;
}

// A workplace without a stored business number shows none, not its dashes alone.
TEST(Format, BusinessNumberDashesTheStoredDigitsAndLeavesABlankOneBlank)
{
    // Ten digits are cut 3-2-5 after the blanks around them are trimmed.
    EXPECT_EQ(fmt::BusinessNumber("1234567890"), "123-45-67890");
    EXPECT_EQ(fmt::BusinessNumber(" 1234567890 "), "123-45-67890");
    EXPECT_EQ(fmt::BusinessNumber(""), "");
    EXPECT_EQ(fmt::BusinessNumber("   "), "");
}

// "현재 일반으로 되어있습니다", never "일반로".
TEST(Format, WithRoTakesTheParticleTheLastSoundAsks)
{
    // A word ending in a consonant takes "으로", one ending in a vowel or in ㄹ takes "로", hence
    // "서울로". Digits go by their Korean reading: 3 (삼) and 10 (십) end in a consonant, 2 (이) in a
    // vowel, 1 (일) in ㄹ. Where the ending is not known, both forms are shown as "(으)로".
    const struct {
        const char* word;
        const char* with;
    } cases[] = {
        {"일반", "일반으로"}, {"특수", "특수로"},   {"생애", "생애로"},       {"배치전", "배치전으로"},
        {"서울", "서울로"},   {"암검진", "암검진으로"}, {"3", "3으로"},     {"2", "2로"},
        {"10", "10으로"},     {"1", "1로"},       {"ABC", "ABC(으)로"}, {"", "(으)로"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fmt::WithRo(QString::fromUtf8(c.word)), QString::fromUtf8(c.with)) << c.word;
}

// Five-digit codes are printed as they are, never cut into "045-24".
TEST(Format, PostalCodeDashesSixDigitsAndLeavesFiveAsTheyAre)
{
    // Length alone does not decide: "12a456" has six characters but stays as it is. A code already
    // dashed also comes back unchanged.
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"04524", "04524"},   {" 04524 ", "04524"}, {"123456", "123-456"}, {" 123456", "123-456"},
        {"123-456", "123-456"}, {"", ""},          {"   ", ""},         {"1234", "1234"},
        {"1234567", "1234567"}, {"12a456", "12a456"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fmt::PostalCode(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown)) << c.stored;
}

TEST(Format, DashedSplitsEightCharactersAndNamesWhatOtherTextsBecome)
{
    // The default returns a text of another length as it is, while NotYmd::Empty blanks it. In
    // that second mode an already dashed date is lost, so the result must not be passed through
    // again.
    const struct {
        const char* in;
        const char* asIs;
        const char* empty;
    } cases[] = {
        {"20240105", "2024-01-05", "2024-01-05"},
        {" 20240105 ", "2024-01-05", "2024-01-05"},
        {"", "", ""},
        {"2024-01-05", "2024-01-05", ""},
        {"202401", "202401", ""},
        {"2024010512", "2024010512", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fmt::Dashed(QString::fromUtf8(c.in)), QString::fromUtf8(c.asIs)) << c.in;
        EXPECT_EQ(fmt::Dashed(QString::fromUtf8(c.in), fmt::NotYmd::Empty), QString::fromUtf8(c.empty)) << c.in;
    }
}
