#include "platform/core/Shares.h"

#include "platform/core/Amount.h"

#include <cmath>

namespace fmt {

qint64 RoundTens(double won)
{
    if (!std::isfinite(won) || std::fabs(won) >= 9.2e18)
        return 0;
    // A tenth of a double lands on a half only where the amount is one.
    return 10 * qint64(std::llround(won / 10));
}

Shares DiscountThenTens(double workplace, double insurer, double discountRate, bool workplaceTakesInsurer)
{
    if (workplaceTakesInsurer) {
        workplace += insurer;
        insurer = 0;
    }
    if (discountRate > 0)
        workplace = double(RoundWon(workplace * (100.0 - discountRate) / 100.0));
    return {RoundTens(workplace), RoundTens(insurer)};
}

}  // namespace fmt
