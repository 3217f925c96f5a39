#pragma once
// The one finish of every charge split: what the workplace and the insurer pay,
// once a split's own rule has gathered its two sums from the billing codes.
#include <QtGlobal>

namespace fmt {

// An amount to whole tens of won, halves away from zero (1235 -> 1240, -15 -> -20),
// from the amount as it is: a fraction left in it counts (14.5 -> 10, where 15
// would give 20). Not finite or beyond qint64's reach (9.2e18) is 0.
qint64 RoundTens(double won);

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
