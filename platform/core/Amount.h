#pragma once
// The one reader of an amount text and the one roundings of the won and of tens,
// for the record classes and the screens alike.
#include <QString>
#include <QtGlobal>
#include <optional>

namespace fmt {

// The one rounding of the won: a fraction of a won goes half away from zero
// (12.5 -> 13, -12.5 -> -13, 12.4 -> 12); not finite or beyond qint64 is 0.
qint64 RoundWon(double won);
// The one rounding to tens of won, halves away from zero (1235 -> 1240, -15 -> -20,
// -14 -> -10), from the amount as it is: a fraction left in it counts (14.5 -> 10,
// where 15 would give 20). A whole amount is exact up to 2^53 won; not finite or
// beyond qint64's reach (9.2e18) is 0.
qint64 RoundTens(double won);

// What an amount's fraction of a won becomes when it is read.
enum class Fraction {
    RoundWon,  // rounded by RoundWon: a stored or computed amount
    Refuse,    // no amount: the clerk types whole won only
};
// The one reader of an amount (or count) text, stored, shown or typed.
// Accepted: blanks around it, a sign, digits with thousands commas (a comma
// only between groups of three digits: "12,34" is no amount), a fraction
// after a point (and an exponent, as an engine may write a number). Blank is 0.
// Nothing for a text that is no number (a blank or a unit inside: "1 000",
// "12원"), not finite, beyond qint64, or with a fraction `fraction` refuses.
std::optional<qint64> Amount(const QString& text, Fraction fraction = Fraction::RoundWon);
// Amount of a list or a stored row, where a text that is no amount counts 0.
qint64 Whole(const QString& amount);

}  // namespace fmt
