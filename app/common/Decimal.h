#pragma once
// Exact arithmetic for values derived from typed results (body-mass index,
// ratios, averages): each value is a quotient of whole numbers, so 60.8 kg at
// 160 cm gives exactly 23.75 and rounds half up to 23.8, where binary floating
// point gives 23.749999... and 23.7.
#include <QString>
#include <optional>

namespace dec {

class Exact {
public:
    Exact() = default;
    // A whole number.
    Exact(long long whole);  // NOLINT(google-explicit-constructor): whole numbers mix into formulas

    // A typed number: blanks around it, an optional sign, digits with one
    // decimal point, and an optional exponent ("1.5e2"); nothing else.
    static std::optional<Exact> parse(const QString& typed);

    // Invalid after an overflow or a division by zero; every result of an
    // invalid value is invalid.
    bool valid() const { return valid_; }
    bool isZero() const { return valid_ && num_ == 0; }
    double toDouble() const;

    Exact operator+(const Exact& o) const;
    Exact operator-(const Exact& o) const;
    Exact operator*(const Exact& o) const;
    Exact operator/(const Exact& o) const;
    bool operator<(const Exact& o) const;
    bool operator==(const Exact& o) const = default;

    // Rounded at `places` decimals, halves away from zero (places may be
    // negative: -1 rounds to tens).
    Exact rounded(int places) const;
    // The value rounded at `places`, written with at most that many decimals and
    // no trailing zeros ("23.8", "24", "-0.5"); empty when invalid.
    QString text(int places) const;
    // The same with exactly `places` decimals ("23.80"); empty when invalid.
    QString fixedText(int places) const;

private:
    static Exact fromParts(__int128 num, __int128 den);
    static Exact invalid();
    __int128 num_ = 0;
    __int128 den_ = 1;
    bool valid_ = true;
};

// The body-mass index of a height typed in centimetres and a weight in
// kilograms, unrounded; none unless both are numbers above zero.
std::optional<Exact> BodyMassIndex(const QString& heightCm, const QString& weightKg);

// The typed text's value, rounded at `places` and written as Exact::text; empty
// for a text that is no number.
QString RoundedText(const QString& typed, int places);

}  // namespace dec
