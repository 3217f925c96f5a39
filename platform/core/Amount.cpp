#include "platform/core/Amount.h"

#include <QList>
#include <cmath>

namespace fmt {

qint64 RoundWon(double won)
{
    // 2^63 is the first double past qint64; llround of it or beyond has no defined result.
    if (!std::isfinite(won) || std::fabs(won) >= 9223372036854775808.0)
        return 0;
    return qint64(std::llround(won));
}

qint64 RoundTens(double won)
{
    if (!std::isfinite(won) || std::fabs(won) >= 9.2e18)
        return 0;
    // A tenth of a double lands on a half only where the amount is one.
    return 10 * qint64(std::llround(won / 10));
}

namespace {

// A comma stands only between groups of three digits of the whole part ("12,345"):
// "12,34", ",123" or a comma in the fraction makes no amount.
bool commasGroupThousands(QStringView t)
{
    if (!t.contains(u','))
        return true;
    qsizetype start = 0;
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+'))
        start = 1;
    qsizetype end = start;
    while (end < t.size() && (t.at(end).isDigit() || t.at(end) == u','))
        ++end;
    if (t.indexOf(u',', end) >= 0)
        return false;
    const QList<QStringView> groups = t.sliced(start, end - start).split(u',');
    if (groups.front().isEmpty() || groups.front().size() > 3)
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i)
        if (groups.at(i).size() != 3)
            return false;
    return true;
}

}  // namespace

std::optional<qint64> Amount(const QString& text, Fraction fraction)
{
    const QString trimmed = text.trimmed();
    if (!commasGroupThousands(trimmed))
        return std::nullopt;
    const QString t = QString(trimmed).remove(u',');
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
