#pragma once
// Fixed-width records in code page 949: a layout is one table of fields that
// covers every byte of the record from byte 1 to its last, each with its
// position, width in bytes, padding and the value written when the source is
// missing. A record always has its layout's length: a value that cannot take its
// field whole is cut at a whole character when its field allows it and refused
// otherwise (FieldError), as is a character the code page lacks.
#include <QHash>
#include <QString>
#include <stdexcept>
#include <vector>

namespace cp949 {

enum class Pad {
    ZeroLeft,    // numbers
    ZeroRight,   // a number written without its point ("22" as "220")
    BlankLeft,   // card numbers, institution codes
    BlankRight,  // texts
    Exact,       // written as stored: the value has the field's width
};
enum class Missing {
    Ns,      // "N" over the width
    Padded,  // the empty value padded (blanks or zeros)
};
enum class Fit {
    Whole,  // a number, date or code: refused when it does not fit
    Cut,    // a text: cut at a whole character
};

struct Field {
    int pos = 0, width = 0;
    QString key;       // the value's name; empty for a constant
    QString constant;  // written as it is when key is empty
    Pad pad = Pad::ZeroLeft;
    Missing missing = Missing::Ns;
    Fit fit = Fit::Whole;
    QString label;  // the field's name in messages

    static Field fixed(int pos, const QString& text);  // a constant, its width its length
    static Field blanks(int pos, int width);
    static Field number(int pos, int width, const QString& key, const QString& label,
                        Missing missing = Missing::Ns);
    static Field code(int pos, int width, const QString& key, const QString& label, Pad pad = Pad::BlankRight,
                      Missing missing = Missing::Ns);
    static Field text(int pos, int width, const QString& key, const QString& label,
                      Missing missing = Missing::Padded);
};

// A value that cannot take its field.
class FieldError : public std::runtime_error {
public:
    FieldError(const QString& label, const QString& value, const QString& why);
    QString label, value, why;
    // "<label> \"<value>\": <why>"
    QString message() const;
};

class Layout {
public:
    // The table must cover bytes 1 to length without gap or overlap
    // (std::logic_error otherwise).
    Layout(std::vector<Field> fields, int length);
    int length() const { return length_; }
    const std::vector<Field>& fields() const { return fields_; }
    // The record of the values by key; a key the table names but the values lack
    // is a fault of the builder (std::logic_error).
    QString write(const QHash<QString, QString>& values) const;

private:
    std::vector<Field> fields_;
    int length_;
};

}  // namespace cp949
