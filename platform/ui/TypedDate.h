#pragma once
// Digits typed into a date edit, laid over its text from the section where the
// typing began. They make one date, or none: a digit refused by the edit, a
// section left half typed, or a day that does not exist never turns into
// another date.
#include <QDateTime>
#include <QString>

namespace qvs {

struct TypedDate {
    QString before;      // the edit's text when the typing began: "2026-12-28"
    int start = 0;       // where the digits began, counted in the text's digits (4: the month)
    bool whole = false;  // begun over the whole text: the digits must give the whole date
    QString digits;      // typed so far
};

// The digit places of the text before the typing (every digit of "2026-12-28 09:15").
int typedPlaces(const TypedDate& t);
// The text the digits make, as the masked date edits show it: "2025-02-30",
// "2026-__-__" where a whole date was begun and not finished.
QString typedText(const TypedDate& t);
// The date and time the digits make with the sections they did not reach, read
// with `digitFormat` ("yyyyMMdd", "yyyyMMddHHmm"); invalid when they end inside
// a section, stop before the day where the whole text was typed over, run past
// the end, or name no date.
QDateTime typedDateTime(const TypedDate& t, const QString& digitFormat);

// The masked date edits' message of a date that does not exist.
QString wrongDateMessage(const QString& typed);

}  // namespace qvs
