#include "platform/core/Shares.h"

namespace fmt {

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
