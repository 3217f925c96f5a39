#pragma once
// Resident registration numbers in what a test reads back: whole (six digits,
// an optional "-", seven digits) or masked as the result sheet prints them.
#include <QRegularExpression>
#include <QString>
#include <QStringList>

inline bool holdsWholeResidentNo(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral("\\d{6}-?\\d{7}"));
    return whole.match(text).hasMatch();
}

inline bool isMaskedResidentNo(const QString& text)
{
    static const QRegularExpression masked(QStringLiteral("^\\d{6}-\\d\\*{6}$"));
    return masked.match(text).hasMatch();
}

// The texts of the cells (anything with a `text`) that hold a whole number.
template <class Cells>
QStringList wholeResidentNos(const Cells& cells)
{
    QStringList out;
    for (const auto& c : cells)
        if (holdsWholeResidentNo(c.text))
            out << c.text;
    return out;
}
