/*
 * Turns the stored item rows of a visit into the desk's package, workplace and insurance amounts.
 * Each charge lets a record class sum the rows and passes the sums to a shared pricing rule,
 * SplitCharges for a reservation and GeneralAmounts for a received visit.
 */
#include "screens/reception/VisitPrice.h"

#include "platform/core/Format.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/reception/ChargeSplit.h"

#include <vector>

namespace rcpt {

double WorkplaceDiscount(const QString& CUSTCD)
{
    RIMCUSTMT c;
    if (c.SelectByKey(CUSTCD, QStringLiteral("1")) <= 0)
        return 0;
    bool ok = false;
    const double rate = c.DISRAT.text().trimmed().toDouble(&ok);
    // A rate that is blank or does not parse as a number gives no discount.
    return ok ? rate : 0;
}

std::optional<Amounts> ReservedCharge(const VisitKey& k, double discountRate, bool workplacePays)
{
    RIMRESVPT s;
    const int n =
        s.SumItemAmounts(k, {}, QStringLiteral("1"), workplacePays ? QStringLiteral("Y") : QStringLiteral("N"));
    if (n <= 0)
        return std::nullopt;
    std::vector<desk::BillingLine> lines;
    for (int i = 0; i < n; ++i)
        lines.push_back({s.EXMCOD[i], fmt::Whole(s.EXMAMT[i]), fmt::Whole(s.INSAMT[i])});
    const desk::ChargeShares sh = desk::SplitCharges(lines, k.EXMSEQ, discountRate, workplacePays);
    return Amounts{sh.package(), sh.workplace, sh.insurance};
}

std::optional<Amounts> ReceivedCharge(const VisitDay& k, const QString& status, GeneralAmountInput in,
                                      const QString& custyp)
{
    in.round = k.EXMSEQ;
    in.lifestyleItem = false;
    // A second round may be charged for lifestyle items alone: a count other than blank or "0"
    // sets the flag, and the visit is then priced even when the sums below return no row.
    if (k.EXMSEQ == QLatin1String("2")) {
        RIMEXAMMT lt;
        lt.CountItemsInSet(k);
        const QString count = (lt.EXMCOD.count() > 0 ? lt.EXMCOD[0] : lt.EXMCOD.text()).trimmed();
        in.lifestyleItem = !count.isEmpty() && count != QLatin1String("0");
    }
    RIMEXAMMT sums;
    const int n = sums.SumChargesByPackageAndStatus(k, status, {}, custyp);
    if (n <= 0 && !in.lifestyleItem)
        return std::nullopt;
    std::vector<ChargeGroup> groups;
    for (int i = 0; i < n; ++i)
        groups.push_back({sums.EXMCOD[i], fmt::Whole(sums.EXMAMT[i]), fmt::Whole(sums.INSAMT[i])});
    return GeneralAmounts(groups, in);
}

}  // namespace rcpt
