#include "screens/reception/ReceptionAmounts.h"
#include "platform/core/Shares.h"

namespace rcpt {

Amounts GeneralAmounts(const std::vector<ChargeGroup>& groups, const GeneralAmountInput& in)
{
    double c = 0, i = 0;
    qint64 a = 0, b = 0, f = 0, g = 0, h = 0;
    int j = 0;
    for (const ChargeGroup& r : groups) {
        if (r.code == QLatin1String("OY001")) {
            a += r.INSAMT;
        } else if (r.code == QLatin1String("OY211")) {
            b += r.EXMAMT;
            ++j;
        } else if (r.code == QLatin1String("OY0004")) {
            f += r.EXMAMT;
            ++j;
        } else if (r.code == QLatin1String("OY007")) {
            g += r.INSAMT;
        } else if (r.code == QLatin1String("OY0071")) {
            h += r.EXMAMT;
        } else {
            c += double(r.EXMAMT);
            i += double(r.INSAMT);
        }
    }
    const bool second = in.round == QLatin1String("2");
    // With both sums, a goes to insurance and the rest to the workplace: a 3000 and b 10000 give i
    // 3000 and c 7000. In the second round the rest is not charged.
    if (a > 0 && b > 0) {
        i += double(a);
        if (!second)
            c += double(b - a);
    } else if (a > 0) {
        i += double(a);
    } else if (b > 0) {
        c += double(b);
    }
    AddDental(g, h, c, i);
    // j counts OY211 and OY0004 groups together: one of each makes it 2, and f is left out.
    if (j <= 1)
        c += double(f);
    return SettleAmounts(c, i, in);
}

void AddDental(qint64 g, qint64 h, double& c, double& i)
{
    if (g > 0 && h > 0) {
        i += double(g);
        c += double(h - g);
    } else if (g > 0) {
        i += double(g);
    } else if (h > 0) {
        c += double(h);
    }
}

Amounts SettleAmounts(double c, double i, const GeneralAmountInput& in)
{
    const bool second = in.round == QLatin1String("2");
    const fmt::Shares s = fmt::DiscountThenTens(c, i, in.atDesk ? 0 : in.discountRate, in.workplacePays);
    Amounts out;
    out.I = s.insurer;
    out.C = s.workplace;
    out.P = out.C + out.I;
    // Added after the discount and rounding, so neither touches it; P has to be summed again.
    if (second && in.lifestyleItem) {
        out.I += 4500;
        out.P = out.C + out.I;
    }
    return out;
}

qint64 AmountDue(Amounts& a, bool atDesk, const QString& EXMKND, qint64 formDue)
{
    if (atDesk) {
        a.C = 0;
        return formDue;
    }
    if (EXMKND == QLatin1String("04") || EXMKND == QLatin1String("14"))
        return formDue;
    return 0;
}

}  // namespace rcpt
