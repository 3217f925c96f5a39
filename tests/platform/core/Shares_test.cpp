/*
 * Checks the rounding of money to tens and the split of a charge into a workplace share and an
 * insurer share. Both tests walk a table of inputs and expected sums, labelling a failure with the
 * input or the case's text.
 */
#include "platform/core/Shares.h"

#include <gtest/gtest.h>
#include <limits>

// The amount is not brought to a whole number first: 14.5 gives 10, where 15 gives 20. NaN,
// infinity and 1e19, which is beyond qint64, give 0.
TEST(ChargeShares, RoundTensGoesHalfAwayFromZeroFromTheAmountAsItIs)
{
    const struct {
        double in;
        qint64 out;
    } cases[] = {
        {0, 0},
        {4, 0},
        {5, 10},
        {-5, -10},
        {14, 10},
        {1234, 1230},
        {1235, 1240},
        {-14, -10},
        {-15, -20},
        {-1235, -1240},
        {14.5, 10},
        {14.999, 10},
        {15, 20},
        {-14.5, -10},
        {99999995, 100000000},
        {-99999995, -100000000},
        // The payments' sums of whole won, as far as a double holds them exactly.
        {4503599627370495.0, 4503599627370500},
        {-4503599627370495.0, -4503599627370500},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {1e19, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fmt::RoundTens(c.in), c.out) << c.in;
}

// With a discount, the workplace goes to whole won and then to tens: 4045 less 90% leaves 404.5,
// then 405, then 410; straight to tens it would be 400.
TEST(ChargeShares, DiscountThenTens)
{
    const struct {
        const char* what;
        double workplace, insurer, rate;
        bool takesInsurer;
        qint64 W, I;
    } cases[] = {
        {"no discount: each share to tens", 1234, 5675, 0, false, 1230, 5680},
        {"each share rounded on its own, the total theirs", 1235, 1235, 0, false, 1240, 1240},
        {"the discount lowers the workplace only", 1000, 1000, 10, false, 900, 1000},
        {"the discount rounds to the won, then to tens", 455, 0, 10, false, 410, 0},
        {"the won's rounding comes before the tens'", 4045, 0, 90, false, 410, 0},
        {"the workplace takes the insurer's sum, then the discount", 10000, 10000, 10, true, 18000, 0},
        {"a negative rate is no discount", 1000, 0, -5, false, 1000, 0},
        {"a fraction of a sum counts toward the tens", 14.5, 24.5, 0, false, 10, 20},
        {"a netted share below zero", -180, 300, 0, false, -180, 300},
        {"nothing gathered", 0, 0, 10, true, 0, 0},
    };
    for (const auto& c : cases) {
        const fmt::Shares s = fmt::DiscountThenTens(c.workplace, c.insurer, c.rate, c.takesInsurer);
        EXPECT_EQ(s.workplace, c.W) << c.what;
        EXPECT_EQ(s.insurer, c.I) << c.what;
        // The total adds the rounded shares: 1235 and 1235 give 2480, not 2470.
        EXPECT_EQ(s.total(), c.W + c.I) << c.what;
    }
}
