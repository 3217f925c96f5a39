#pragma once
// The charge split: the ordered items' charges of a visit, folded into billing
// codes, divided between the workplace and the insurance corporation. No
// database access; callers read the rows and the discount rate and show or
// write the shares.
#include <QString>
#include <vector>

namespace desk {

// One billing code with its list amount EXMAMT and insurance amount INSAMT, as
// the charge queries return them (an empty amount counts as 0).
struct BillingLine {
    QString code;
    qint64 EXMAMT = 0;
    qint64 INSAMT = 0;
};

struct ChargeShares {
    qint64 workplace = 0;  // W
    qint64 insurance = 0;  // I
    qint64 package() const { return workplace + insurance; }
};

// round: the visit's EXMSEQ; discountRate: the workplace's DISRAT (0 when the
// workplace is not found); workplacePays: "사업장부담" / "사부담" chosen. The
// billing codes are netted here; the shares are settled by fmt::DiscountThenTens.
ChargeShares SplitCharges(const std::vector<BillingLine>& lines, const QString& round, double discountRate,
                          bool workplacePays);
// The same split with the oral pair ("OY007", "OY0071") not netted: their lines
// count as ordinary items, list price to the workplace and insurance amount to
// the insurer (the claim headers, the workplace package groups, the comparison of
// a workplace's totals).
ChargeShares SplitChargesOralAsOrdinary(std::vector<BillingLine> lines, const QString& round, double discountRate,
                                        bool workplacePays);
// The same split with the second screening's lines ("OY0004", "Y1011") left out
// altogether (the bulk reservation's visits).
ChargeShares SplitChargesWithoutSecondScreening(std::vector<BillingLine> lines, const QString& round,
                                                double discountRate, bool workplacePays);

}  // namespace desk
