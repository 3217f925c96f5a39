/*
 * Does exact decimal arithmetic on fractions of two 128-bit integers, so typed numbers pick up no
 * binary rounding error. Exact::parse reads a text into a fraction, the operators combine
 * fractions, and rounded, fixedText and text bring the result back to digits. Overflow or division
 * by zero gives an invalid value, which the arithmetic operators pass on, so a calculation can be
 * checked once at its end. BodyMassIndex and RoundedText are built on these steps.
 */
#include "app/common/Decimal.h"

namespace dec {

namespace {

using Big = __int128;

Big absOf(Big v) { return v < 0 ? -v : v; }

Big gcdOf(Big a, Big b)
{
    a = absOf(a);
    b = absOf(b);
    while (b != 0) {
        const Big t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// 10^n for 0 <= n <= 36; 0 beyond.
Big tenTo(int n)
{
    if (n < 0 || n > 36)
        return 0;
    Big p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// False means overflow; *out then holds a wrapped value and must not be used.
bool mul(Big a, Big b, Big* out) { return !__builtin_mul_overflow(a, b, out); }
bool add(Big a, Big b, Big* out) { return !__builtin_add_overflow(a, b, out); }

QString digitsOf(Big v)
{
    if (v == 0)
        return QStringLiteral("0");
    QString s;
    while (v > 0) {
        s.prepend(QChar(u'0' + int(v % 10)));
        v /= 10;
    }
    return s;
}

}  // namespace

Exact::Exact(long long whole) : num_(whole) {}

Exact Exact::invalid()
{
    Exact e;
    e.valid_ = false;
    return e;
}

// Keeps the form the other methods rely on: a positive denominator and lowest terms, so the sign
// is in num_ alone. 150/-100 becomes -3/2, and zero becomes 0/1.
Exact Exact::fromParts(Big num, Big den)
{
    if (den == 0)
        return invalid();
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Big g = gcdOf(num, den);
    Exact e;
    e.num_ = g > 1 ? num / g : num;
    e.den_ = g > 1 ? den / g : den;
    return e;
}

// Reads sign, digits with at most one point and an optional exponent, and refuses the text if
// anything is left over, as in "1,5". The digits form one integer and the point only shifts it:
// "1.50" is 150 with shift -2, so 3/2; "2.5e3" is 25 with shift 2, so 2500.
std::optional<Exact> Exact::parse(const QString& typed)
{
    const QString t = typed.trimmed();
    int i = 0;
    const int n = int(t.size());
    bool negative = false;
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        negative = t[i++] == u'-';
    Big mantissa = 0;
    int seen = 0, significant = 0, decimals = 0;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            break;
        ++seen;
        if (mantissa != 0 || c != u'0')
            ++significant;
        // Leading zeros do not count. Thirty digits stay below 10^30, so the mantissa cannot
        // overflow.
        if (significant > 30)
            return std::nullopt;
        mantissa = mantissa * 10 + (c.unicode() - u'0');
        if (point)
            ++decimals;
    }
    if (seen == 0)
        return std::nullopt;
    int exponent = 0;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            expNegative = t[i++] == u'-';
        const int start = i;
        for (; i < n && t[i] >= u'0' && t[i] <= u'9'; ++i) {
            exponent = exponent * 10 + (t[i].unicode() - u'0');
            // Checked at each digit, so a long exponent is refused before the int can overflow.
            if (exponent > 60)
                return std::nullopt;
        }
        if (i == start)
            return std::nullopt;
        if (expNegative)
            exponent = -exponent;
    }
    if (i != n)
        return std::nullopt;
    const int shift = exponent - decimals;
    Big num = negative ? -mantissa : mantissa, den = 1;
    if (shift >= 0) {
        const Big p = tenTo(shift);
        if (p == 0 || !mul(num, p, &num))
            return std::nullopt;
    } else {
        den = tenTo(-shift);
        if (den == 0)
            return std::nullopt;
    }
    return fromParts(num, den);
}

double Exact::toDouble() const
{
    if (!valid_)
        return 0.0;
    // Both parts exact as doubles: one correctly rounded division.
    constexpr Big exactLimit = Big(1) << 53;
    if (absOf(num_) < exactLimit && den_ < exactLimit)
        return double(static_cast<long long>(num_)) / double(static_cast<long long>(den_));
    // Larger parts may be rounded more than once on the way, so the last bit can differ from the
    // nearest double.
    return double(static_cast<long double>(num_) / static_cast<long double>(den_));
}

Exact Exact::operator+(const Exact& o) const
{
    if (!valid_ || !o.valid_)
        return invalid();
    Big a, b, d, s;
    if (!mul(num_, o.den_, &a) || !mul(o.num_, den_, &b) || !mul(den_, o.den_, &d) || !add(a, b, &s))
        return invalid();
    return fromParts(s, d);
}

Exact Exact::operator-(const Exact& o) const
{
    if (!o.valid_)
        return invalid();
    Exact negated = o;
    negated.num_ = -o.num_;
    return *this + negated;
}

Exact Exact::operator*(const Exact& o) const
{
    if (!valid_ || !o.valid_)
        return invalid();
    // Cross-reduce first so products stay small.
    const Big g1 = gcdOf(num_, o.den_), g2 = gcdOf(o.num_, den_);
    const Big a = g1 > 1 ? num_ / g1 : num_, d2 = g1 > 1 ? o.den_ / g1 : o.den_;
    const Big b = g2 > 1 ? o.num_ / g2 : o.num_, d1 = g2 > 1 ? den_ / g2 : den_;
    Big n, d;
    if (!mul(a, b, &n) || !mul(d1, d2, &d))
        return invalid();
    return fromParts(n, d);
}

Exact Exact::operator/(const Exact& o) const
{
    if (!valid_ || !o.valid_ || o.num_ == 0)
        return invalid();
    Exact reciprocal;
    reciprocal.num_ = o.den_;
    reciprocal.den_ = o.num_;
    // The fields are set here without fromParts, so the sign has to be moved off the denominator
    // by hand: the reciprocal of -2/3 is -3/2.
    if (reciprocal.den_ < 0) {
        reciprocal.num_ = -reciprocal.num_;
        reciprocal.den_ = -reciprocal.den_;
    }
    return *this * reciprocal;
}

// False also when either side is invalid or the difference overflows, so a false result does not
// prove that this value is greater or equal.
bool Exact::operator<(const Exact& o) const
{
    if (!valid_ || !o.valid_)
        return false;
    const Exact d = *this - o;
    return d.valid_ && d.num_ < 0;
}

Exact Exact::rounded(int places) const
{
    if (!valid_)
        return invalid();
    const Big scale = tenTo(places < 0 ? -places : places);
    if (scale == 0)
        return invalid();
    // |value| scaled to whole units of the last place kept.
    Big top = absOf(num_), bottom = den_;
    if (places >= 0 ? !mul(top, scale, &top) : !mul(bottom, scale, &bottom))
        return invalid();
    Big units = top / bottom;
    const Big rest = top % bottom;
    if (rest >= bottom - rest)  // rest * 2 >= bottom, without overflow
        ++units;
    if (num_ < 0)
        units = -units;
    if (places >= 0)
        return fromParts(units, scale);
    Big whole;
    if (!mul(units, scale, &whole))
        return invalid();
    return fromParts(whole, 1);
}

QString Exact::fixedText(int places) const
{
    const Exact r = rounded(places);
    if (!r.valid_)
        return {};
    const int kept = places > 0 ? places : 0;
    Big scaled;
    // rounded has already refused places beyond 36, so tenTo is not 0 here. The division below
    // leaves no rest, because r.den_ divides 10^kept.
    if (!mul(absOf(r.num_), tenTo(kept), &scaled))
        return {};
    scaled /= r.den_;
    QString digits = digitsOf(scaled);
    if (kept > 0) {
        // Leaves at least one digit before the point: 0.05 at 2 places is "5", then "005", then
        // "0.05".
        while (digits.size() <= kept)
            digits.prepend(u'0');
        digits.insert(digits.size() - kept, u'.');
    }
    // The sign comes from the rounded value, so -0.001 at 2 places gives "0.00".
    if (r.num_ < 0)
        digits.prepend(u'-');
    return digits;
}

QString Exact::text(int places) const
{
    QString t = fixedText(places);
    // Zeros are cut only after a point: "2.50" becomes "2.5" and "3.00" becomes "3", while "120"
    // stays.
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    return t == u"-0" ? QStringLiteral("0") : t;
}

// Weight over height in metres squared, left unrounded so that the caller rounds just once: 170
// and 65 give 65 / (17/10)^2 = 6500/289, about 22.49. Unreadable, zero or negative input gives no
// value.
std::optional<Exact> BodyMassIndex(const QString& heightCm, const QString& weightKg)
{
    const auto h = Exact::parse(heightCm), w = Exact::parse(weightKg);
    const Exact zero(0);
    if (!h || !w || !(zero < *h) || !(zero < *w))
        return std::nullopt;
    const Exact m = *h / 100;
    const Exact bmi = *w / (m * m);
    return bmi.valid() ? std::optional<Exact>(bmi) : std::nullopt;
}

// Empty when the text is no number or its rounding does not fit, so a caller can tell this from
// "0".
QString RoundedText(const QString& typed, int places)
{
    const auto v = Exact::parse(typed);
    return v ? v->text(places) : QString();
}

}  // namespace dec
