#pragma once
// The one finish of every charge split: what the workplace and the insurer pay,
// once a split's own rule has gathered its two sums from the billing codes.
#include "platform/core/Amount.h"

namespace fmt {

struct Shares {
    qint64 workplace = 0;
    qint64 insurer = 0;
    qint64 total() const { return workplace + insurer; }
};

// The two gathered sums settled, in this order: with workplaceTakesInsurer the
// insurer's sum moves to the workplace (so the discount lowers it too); a discount
// rate above 0 (percent; 0 or below is none) lowers the workplace's sum, rounded to
// the won by RoundWon; then each share is rounded to tens by RoundTens on its own,
// and the total is the two rounded shares (no share takes a remainder).
Shares DiscountThenTens(double workplace, double insurer, double discountRate, bool workplaceTakesInsurer);

}  // namespace fmt
