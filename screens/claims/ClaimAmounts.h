#pragma once
// The money rules of the claim preparation: the visit's shares recomputed from its
// billing-code sums (the result-correction screen's header and the conversions'
// cost kinds), the cancer-screening amounts with their classes and the added
// items' split. No database access.
#include <QString>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>
#include "screens/reception/ChargeSplit.h"

namespace claimamt {

// A stored amount as the kit reads it (fmt::Amount), whole won only: blank is 0;
// anything else that is no whole number of won throws AmountError.
qint64 WholeAmount(const QString& text);
// A stored measurement or rate as a number: blank gives nothing; anything else
// that is no number throws AmountError.
std::optional<double> Number(const QString& text);

// An amount, rate or result that is no number: what() is the clerk's message.
class AmountError : public std::runtime_error {
public:
    explicit AmountError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

struct Shares {
    qint64 workplace = 0;  // CSTAMT
    qint64 insurer = 0;    // INSAMT
    qint64 total = 0;      // PKGAMT
};

// What the 4500 won of a second round's counted item is added on.
inline constexpr qint64 kSecondRoundItemFee = 4500;

// The header of the result-correction screen: fees "OY007"/"OY0071" count as other
// codes, no company-borne rule; the discount; 4500 more insurer share on a second
// round with a counted item.
Shares HeaderShares(const std::vector<desk::BillingLine>& lines, const QString& EXMSEQ, double discountRate,
                    bool countedItem);

// The cost kind of the conversion on a visit other than a cancer screening.
struct CostInputs {
    QString EXMSEQ, CUSTYP, RCPTYP;
    double discountRate = 0;
    bool countedItem = false;
};
Shares VisitCosts(const std::vector<desk::BillingLine>& lines, const CostInputs& in);

// The second conversion: fees 7 and 71 count as other codes, the company-borne
// flag applies, no discount and no receipt-type rule. Written only when the
// insurer share is above 0; then the total keeps the stored company share
// storedCSTAMT when it differs from the recomputed one.
std::optional<Shares> SecondConversion(const std::vector<desk::BillingLine>& lines, const QString& EXMSEQ,
                                       const QString& CUSTYP, bool countedItem, qint64 storedCSTAMT);

// Cancer screening (kind "04"/"14"): per organ 1..5 the consultation amount Y (the
// code "Y1012"; nothing when the organ has none) and the other amounts E.
struct CancerSums {
    std::array<std::optional<qint64>, 5> consultation;
    std::array<qint64, 5> other{};
};
struct CancerCosts {
    std::array<QString, 5> classes;  // CANTP1..CANTP5
    qint64 total = 0;
    qint64 insurer = 0;
};
CancerCosts CancerVisitCosts(const CancerSums& sums, const std::array<QString, 5>& classes, const QString& CUSTCD);

// One added item of a cancer visit: the personal and insurer amounts.
struct AddedCharge {
    qint64 personal = 0;  // EXMAMT
    qint64 insurer = 0;   // INSAMT, also added to the visit's IADAMT for types "2" and "4"
    bool insurerShare = false;
};
AddedCharge AddedItemCharge(const QString& ADDTYP, const QString& EXMCOD, qint64 INSAM2, qint64 EXMAM2,
                            const QString& ORDDAT, const QString& CUSTCD);

}  // namespace claimamt
