#include "screens/reception/ChargeSplit.h"

namespace desk {

ChargeShares SplitCharges(const std::vector<BillingLine>&, const QString&, double, bool)
{
    return {};
}

}  // namespace desk
