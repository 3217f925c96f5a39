#pragma once
#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <vector>

namespace db {

// Whether a numeric column keeps places after the point: amounts may, order,
// receipt and sequence numbers and counts are whole (declared "N0").
enum class Scale { Fraction, Whole };

// A bound value: NULL, a text or a number. An empty text binds as NULL.
struct Value {
    enum Kind { Null, Text, Number };
    Kind kind = Null;
    QString text;
    double number = 0;

    static Value null() { return {}; }
    static Value fromText(const QString& s)
    {
        Value v;
        if (!s.isEmpty()) { v.kind = Text; v.text = s; }
        return v;
    }
    static Value fromNumber(double d)
    {
        Value v;
        v.kind = Number;
        v.number = d;
        return v;
    }
    // The text argument of a numeric column; throws ConversionError when it is not a
    // number written as digits: an optional sign, digits and, where the column has a
    // scale, a point between digits ("-12", "85000", "12.5"). Blanks, exponents
    // ("1e308"), hexadecimal ("0x10"), "inf" and "nan" are refused, and so is a
    // fraction of a whole number ("1.5" as an order number; "3.0" is 3). More than 15
    // significant digits are refused too: no engine would keep them.
    static Value numeric(const QString& s, const QString& column = {}, Scale scale = Scale::Fraction);
    static Value whole(const QString& s, const QString& column = {}) { return numeric(s, column, Scale::Whole); }
    // A character position: a whole number from 1 in digits; ConversionError otherwise.
    static Value position(const QString& s, const QString& name = {});
    bool isNull() const { return kind == Null; }
    QString toText() const;  // NULL gives the empty text
};

// The C locale without group separators: "1,000" is no number.
const QLocale& numberLocale();

// The number a stored text holds as a statement's safe conversion reads it: blanks
// around an optional sign, digits with or without a point (or a point and digits)
// and an optional exponent ("12.5", " -3 ", ".5", "1e5"). False, leaving `out`
// alone, for any other text and for a number beyond the range of a double.
bool readNumber(QByteArrayView utf8, double& out);

// A number typed or read as text, surrounding blanks ignored, as Value::numeric
// reads it (digits, a sign and a point); throws ConversionError.
double toNumber(const QString& s, const QString& column = {});
// An amount a row holds, read by fmt::Amount (blank 0, a fraction rounded to the
// won); ConversionError naming column (and table) for a text that is no amount.
qint64 storedAmount(const QString& text, const QString& column = {}, const QString& table = {});

// The highest whole number every engine keeps exactly (15 digits).
constexpr qint64 kMostWholeNumber = 999'999'999'999'999;

// The number after the highest one drawn so far (the text of a MAX read; empty:
// none yet, so 1). A highest that is no number raises ConversionError naming column.
qint64 followingNumber(const QString& highest, const QString& column);

struct Param {
    QString name;  // without the colon
    Value value;
};
using Params = std::vector<Param>;

}  // namespace db
