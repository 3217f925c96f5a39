#pragma once
// Amounts and dates as the screens and forms show them (the one reader of an
// amount text is platform/core/Amount.h, which the record classes read with too).
#include <QString>
#include <QtGlobal>
#include "platform/core/Amount.h"

class QDate;

namespace fmt {

// Won with a comma every three digits: 1234567 -> "1,234,567", 0 -> "0",
// -1234 -> "-1,234" (the sign is no digit).
QString Money(qint64 amount);
// A stored amount text: blank is 0 and shows "0"; a text that is no whole
// number comes back as it is.
QString Money(const QString& amount);
// As Money, but 0 (and blank) shows as an empty cell.
QString MoneyBlankZero(qint64 amount);
// The clerk's words for an amount field holding no whole won.
QString NotWholeWonWords(const QString& caption);
// The clerk's words for a minus typed or pasted into an amount field.
QString NegativeWonWords(const QString& caption);
// The clerk's words for letters (a card swiped, a word pasted) in an amount field.
QString NotDigitsWords(const QString& caption);
// The clerk's words for an amount above the `most` won a field takes.
QString AtMostWonWords(const QString& caption, qint64 most);

// What Dashed gives for a text that is not eight characters.
enum class NotYmd {
    AsIs,   // as it is: "" stays "", "2024-01-05" stays, "202401" stays
    Empty,  // an empty text
};
// "YYYYMMDD" -> "YYYY-MM-DD"; surrounding blanks are ignored.
QString Dashed(const QString& ymd, NotYmd other = NotYmd::AsIs);

// A stored business number shown with its dashes: "1234567890" ->
// "123-45-67890"; a blank one blank.
QString BusinessNumber(const QString& saupno);

// A stored postal code as papers and screens show it: six digits as
// "123-456", five (the present codes) as they are; surrounding blanks are
// ignored and any other text comes back as it is ("" stays "").
QString PostalCode(const QString& zipcod);

// The word followed by the particle "(으)로" its last sound takes: "으로" after
// a final consonant other than ㄹ ("일반으로"), "로" after a vowel or ㄹ ("특수로",
// "서울로"); a digit as it is read ("3으로", "2로"); "(으)로" after anything else.
QString WithRo(const QString& word);

// A value a message quotes, between double quotes: its first 40 characters and
// "…" when it is longer (a surrogate pair is never split).
QString Quoted(const QString& value);

}  // namespace fmt
