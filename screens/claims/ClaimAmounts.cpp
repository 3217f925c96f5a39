/*
 * Works out how a visit's or an added item's cost is divided between the parties. For ordinary
 * visits the split itself comes from desk::SplitCharges or its oral variant, and the functions
 * here vary its arguments and then apply the receipt-type, second-round and stored-amount rules.
 * Cancer visits and added items are calculated here directly, in double, and rounded to whole won
 * at the end. Text that should be a number but is not raises AmountError with a message for the
 * user.
 */
#include "screens/claims/ClaimAmounts.h"
#include "app/common/Utilities.h"
#include "platform/core/Format.h"

namespace claimamt {

AmountError::AmountError(const QString& message) : std::runtime_error(message.toStdString()) {}

qint64 WholeAmount(const QString& text)
{
    if (const std::optional<qint64> v = fmt::Amount(text, fmt::Fraction::Refuse))
        return *v;
    throw AmountError(QStringLiteral("금액 '%1'은(는) 숫자가 아닙니다.").arg(text.trimmed()));
}

std::optional<double> Number(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        throw AmountError(QStringLiteral("'%1'은(는) 숫자가 아닙니다.").arg(t));
    return v;
}

namespace {

Shares withSecondRoundFee(desk::ChargeShares s, const QString& exmseq, bool countedItem)
{
    // The fee goes in before package() is called, so a total derived from the insurance share
    // includes it.
    if (exmseq == QLatin1String("2") && countedItem)
        s.insurance += kSecondRoundItemFee;
    return {s.workplace, s.insurance, s.package()};
}

qint64 roundWhole(double v)
{
    return qint64(RoundHalfUp(0, v));
}

}  // namespace

Shares HeaderShares(const std::vector<desk::BillingLine>& lines, const QString& exmseq, double discountRate,
                    bool countedItem)
{
    return withSecondRoundFee(desk::SplitChargesOralAsOrdinary(lines, exmseq, discountRate, false), exmseq,
                              countedItem);
}

Shares VisitCosts(const std::vector<desk::BillingLine>& lines, const CostInputs& in)
{
    desk::ChargeShares s = desk::SplitCharges(lines, in.EXMSEQ, in.discountRate, in.CUSTYP == QLatin1String("Y"));
    if (in.RCPTYP == QLatin1String("Y"))
        s.workplace = 0;
    return withSecondRoundFee(s, in.EXMSEQ, in.countedItem);
}

std::optional<Shares> SecondConversion(const std::vector<desk::BillingLine>& lines, const QString& exmseq,
                                       const QString& custyp, bool countedItem, qint64 storedCSTAMT)
{
    Shares s = withSecondRoundFee(desk::SplitChargesOralAsOrdinary(lines, exmseq, 0, custyp == QLatin1String("Y")),
                                  exmseq, countedItem);
    if (s.insurer <= 0)
        return std::nullopt;
    // With 3000 and 7000 recomputed and 2500 stored, the total becomes 2500 + 7000 = 9500, while
    // the workplace field returned stays 3000.
    if (storedCSTAMT != s.workplace)
        s.total = storedCSTAMT + s.insurer;
    return s;
}

CancerCosts CancerVisitCosts(const CancerSums& sums, const std::array<QString, 5>& classes, const QString& custcd)
{
    CancerCosts out;
    out.classes = classes;
    double v = 0;
    // The consultation is charged once per visit: the first organ that has one supplies the
    // amount, even if it is 0, and later ones are ignored here.
    for (const std::optional<qint64>& y : sums.consultation)
        if (y) {
            v = double(*y);
            break;
        }
    double total = v;
    for (qint64 e : sums.other)
        total += double(e);
    bool anyThree = false;
    std::array<double, 5> e{};
    for (int t = 0; t < 5; ++t) {
        // An organ without a consultation falls to class "1" before the class is tested, so the
        // reduction below cannot apply to it.
        if (!sums.consultation[t])
            out.classes[t] = QStringLiteral("1");
        e[t] = double(sums.other[t]);
        if (out.classes[t] == QLatin1String("3")) {
            e[t] *= 0.9;
            anyThree = true;
        }
    }
    // One organ of class "3" is enough to reduce the shared consultation, and it is reduced once.
    // Take a consultation of 10000, organ 1 of class "3" with 50000 and organ 2 of class "2" with
    // 20000, both with a consultation: the total is 80000 and the insurer pays 9000 + 45000 +
    // 20000 = 74000.
    if (anyThree)
        v *= 0.9;
    double insurer = v;
    for (double x : e)
        insurer += x;
    out.insurer = roundWhole(insurer);
    out.total = custcd == QLatin1String("H2309") ? out.insurer : roundWhole(total);
    return out;
}

AddedCharge AddedItemCharge(const QString& addtyp, const QString& exmcod, qint64 insam2, qint64 exmam2,
                            const QString& orddat, const QString& custcd)
{
    AddedCharge c;
    if (addtyp == QLatin1String("4")) {
        double p = double(insam2);
        // Dates are compared as text, which orders them correctly as long as they are written as
        // eight digits, year first.
        if (orddat < QLatin1String("20100701")) {
            static const std::pair<const char*, qint64> kFixed[]{{"L555481", 20930},
                                                                  {"L555482", 27250},
                                                                  {"L555483", 33570},
                                                                  {"L555484", 39890},
                                                                  {"L555485", 46210}};
            for (const auto& [code, price] : kFixed)
                if (exmcod == QLatin1String(code))
                    p = double(price);
        }
        // A price of 27250 splits into 2725 personal and 24525 insurer; the two parts are rounded
        // separately.
        c.personal = roundWhole(p * 0.1);
        c.insurer = roundWhole(p - p * 0.1);
        c.insurerShare = true;
    } else if (addtyp == QLatin1String("2")) {
        c.insurer = insam2;
        c.insurerShare = true;
    } else {
        c.personal = exmam2;
    }
    if (custcd == QLatin1String("H2309"))
        c.personal = 0;
    return c;
}

}  // namespace claimamt
