#pragma once
// A payment card's number as it may be stored, shown and printed: characters
// 1-4, "-****-****-", characters 13-16 of its digits. The whole number lives
// only in the card dialog until the terminal has it.
#include <QString>

namespace cardno {

// The masked form; a text already masked (holding "*") comes back as it is, and
// blanks and "-" between the digits of a whole number are dropped first.
QString Masked(const QString& number);

}  // namespace cardno
