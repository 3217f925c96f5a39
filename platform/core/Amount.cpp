#include "platform/core/Amount.h"

#include <cmath>

namespace fmt {

qint64 RoundWon(double won)
{
    // 2^63 is the first double past qint64; llround of it or beyond has no defined result.
    if (!std::isfinite(won) || std::fabs(won) >= 9223372036854775808.0)
        return 0;
    return qint64(std::llround(won));
}

std::optional<qint64> Amount(const QString& text, Fraction fraction)
{
    const QString t = QString(text).remove(u',').trimmed();
    if (t.isEmpty())
        return qint64(0);
    bool ok = false;
    // A whole number is read as one, so digits beyond a double's precision stay.
    const qint64 whole = t.toLongLong(&ok);
    if (ok)
        return whole;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) >= 9223372036854775808.0)
        return std::nullopt;
    if (fraction == Fraction::Refuse && v != std::trunc(v))
        return std::nullopt;
    return RoundWon(v);
}

qint64 Whole(const QString& amount) { return Amount(amount).value_or(0); }

}  // namespace fmt
