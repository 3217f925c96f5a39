/*
 * Divides a visit's billing lines between the workplace and the insurer. One pass gathers the
 * amounts into sums by code, the paired sums are netted against each other, and the discount is
 * applied last to the two totals. The two variants change their own copy of the lines and hand it
 * to SplitCharges, so the netting rules stand in one place.
 */
#include "screens/reception/ChargeSplit.h"
#include <initializer_list>
#include "platform/core/Shares.h"

namespace desk {

namespace {

// Billing codes whose charges are netted against each other instead of being
// added to the two shares as they stand.
bool inChargeSet(const QString& code, std::initializer_list<const char*> set)
{
    for (const char* c : set)
        if (code == QLatin1String(c))
            return true;
    return false;
}

}  // namespace

ChargeShares SplitCharges(const std::vector<BillingLine>& lines, const QString& round, double discountRate,
                          bool workplacePays)
{
    const bool secondRound = round == QLatin1String("2");
    qint64 a = 0, b = 0, b2 = 0, c = 0, d = 0, e = 0;
    // k counts the lines of the a and b sets in round "2" only; j counts those of the b and c sets
    // in either round.
    int k = 0, j = 0;
    double w = 0, i = 0;
    for (const BillingLine& l : lines) {
        if (inChargeSet(l.code, {"OY001", "Y0008", "Y1009"})) {
            a += l.INSAMT;
            if (secondRound)
                ++k;
        } else if (inChargeSet(l.code, {"OY211", "Y1008"})) {
            b += l.EXMAMT;
            if (secondRound) {
                b2 += l.EXMAMT;
                ++k;
            }
            ++j;
        } else if (inChargeSet(l.code, {"OY0004", "Y1011"})) {
            c += l.EXMAMT;
            ++j;
        } else if (l.code == QLatin1String("OY007")) {
            d += l.INSAMT;
        } else if (l.code == QLatin1String("OY0071")) {
            e += l.EXMAMT;
        } else {
            w += double(l.EXMAMT);
            i += double(l.INSAMT);
        }
    }
    // The insurer bears a and the workplace the rest of b: 3000 and 5000 give 3000 and 2000. In
    // round "2" one line of each makes k 2, and as b2 then equals b, the workplace adds nothing.
    if (a > 0 && b > 0) {
        w += double(k > 1 ? b - b2 : b - a);
        i += double(a);
    } else if (a > 0) {
        i += double(a);
    } else if (b > 0) {
        w += double(b);
    }
    if (d > 0 && e > 0) {
        w += double(e - d);
        i += double(d);
    } else if (d > 0) {
        i += double(d);
    } else if (e > 0) {
        w += double(e);
    }
    // c is charged only when j counted no other line; beside a line of the b set it is dropped.
    if (j <= 1)
        w += double(c);
    const fmt::Shares s = fmt::DiscountThenTens(w, i, discountRate, workplacePays);
    return {s.workplace, s.insurer};
}

ChargeShares SplitChargesOralAsOrdinary(std::vector<BillingLine> lines, const QString& round, double discountRate,
                                        bool workplacePays)
{
    // A cleared code matches no set, so the line reaches the last branch and adds both its
    // amounts.
    for (BillingLine& l : lines)
        if (l.code == QLatin1String("OY007") || l.code == QLatin1String("OY0071"))
            l.code.clear();
    return SplitCharges(lines, round, discountRate, workplacePays);
}

ChargeShares SplitChargesWithoutSecondScreening(std::vector<BillingLine> lines, const QString& round,
                                                double discountRate, bool workplacePays)
{
    std::erase_if(lines, [](const BillingLine& l) { return l.code == u"OY0004" || l.code == u"Y1011"; });
    return SplitCharges(lines, round, discountRate, workplacePays);
}

}  // namespace desk
