/*
 * Describes fixed-width records as field tables and writes values into them. The Layout
 * constructor checks that the fields join without gaps, so write() can simply append them in table
 * order. Each keyed value is checked for characters and width, then cut or padded to its field.
 * Faults of the table or a missing key raise std::logic_error, while a value that does not fit
 * raises FieldError with the field's label.
 */
#include "platform/text/FixedRecord.h"

#include "platform/text/Cp949.h"

namespace cp949 {

Field Field::fixed(int pos, const QString& text)
{
    Field f;
    f.pos = pos;
    f.width = byteLength(text);
    f.constant = text;
    f.pad = Pad::Exact;
    return f;
}

Field Field::blanks(int pos, int width)
{
    // With neither key nor constant set, write() fills the width with blanks.
    Field f;
    f.pos = pos;
    f.width = width;
    f.pad = Pad::BlankRight;
    return f;
}

Field Field::number(int pos, int width, const QString& key, const QString& label, Missing missing)
{
    // Zero padding on the left and refusal of long values come from Field's defaults; code()
    // replaces the padding, and text() also allows cutting.
    Field f;
    f.pos = pos;
    f.width = width;
    f.key = key;
    f.label = label;
    f.missing = missing;
    return f;
}

Field Field::code(int pos, int width, const QString& key, const QString& label, Pad pad, Missing missing)
{
    Field f = number(pos, width, key, label, missing);
    f.pad = pad;
    return f;
}

Field Field::text(int pos, int width, const QString& key, const QString& label, Missing missing)
{
    Field f = code(pos, width, key, label, Pad::BlankRight, missing);
    f.fit = Fit::Cut;
    return f;
}

FieldError::FieldError(const QString& l, const QString& v, const QString& w)
    : std::runtime_error((l + QStringLiteral(": ") + v + QStringLiteral(": ") + w).toStdString()), label(l), value(v), why(w)
{
}

QString FieldError::message() const
{
    return label + QStringLiteral(" \"") + value + QStringLiteral("\": ") + why;
}

Layout::Layout(std::vector<Field> fields, int length) : fields_(std::move(fields)), length_(length)
{
    // next is the byte where the coming field must start: after a field at 1 of width 3 it is 4,
    // so a field at 3 (overlap) or 5 (gap) throws.
    int next = 1;
    for (const Field& f : fields_) {
        if (f.pos != next || f.width <= 0)
            throw std::logic_error("fixed record: field at byte " + std::to_string(f.pos) + ", expected " +
                                   std::to_string(next));
        next += f.width;
    }
    if (next != length + 1)
        throw std::logic_error("fixed record: fields end at byte " + std::to_string(next - 1));
}

namespace {

QString padded(const QString& v, const Field& f)
{
    // These pads take one byte each, so a shorter value reaches the width exactly. A longer one
    // would come back unchanged, which is why fieldText() cuts or refuses it first.
    switch (f.pad) {
    case Pad::ZeroLeft:
        return padLeft(v, f.width, u'0');
    case Pad::ZeroRight:
        return padRight(v, f.width, u'0');
    case Pad::BlankLeft:
        return padLeft(v, f.width, u' ');
    case Pad::BlankRight:
    case Pad::Exact:
        return padRight(v, f.width, u' ');
    }
    return v;
}

QString fieldText(const Field& f, const QString& value)
{
    if (value.isEmpty()) {
        // An empty value in a zero-padded field of width 3 gives "NNN" here, but "000" with
        // Missing::Padded.
        if (f.missing == Missing::Ns)
            return QString(f.width, u'N');
        return f.pad == Pad::Exact ? QString(f.width, u' ') : padded(value, f);
    }
    const QString lacking = firstUnencodable(value);
    if (!lacking.isEmpty())
        throw FieldError(f.label, value, QStringLiteral("파일에 쓸 수 없는 문자 \"") + lacking + QStringLiteral("\"가 있습니다."));
    const int bytes = byteLength(value);
    // An Exact field refuses a shorter value as well as a longer one, whatever its fit says.
    if (f.pad == Pad::Exact && bytes != f.width)
        throw FieldError(f.label, value, QStringLiteral("%1바이트여야 합니다.").arg(f.width));
    // "가나다" takes 6 bytes; in a text field of width 5 it is cut to "가나", 4 bytes, and one blank
    // fills the rest.
    if (bytes > f.width) {
        if (f.fit == Fit::Whole)
            throw FieldError(f.label, value, QStringLiteral("%1바이트 자리에 맞지 않습니다.").arg(f.width));
        // A two-byte character cut in half leaves one byte, padded again.
        return padded(leftBytes(value, f.width), f);
    }
    return padded(value, f);
}

}  // namespace

QString Layout::write(const QHash<QString, QString>& values) const
{
    QString out;
    for (const Field& f : fields_) {
        if (f.key.isEmpty()) {
            // A constant is written without padding or a check, so its width must equal its byte
            // length, as Field::fixed() sets it.
            out += f.constant.isEmpty() ? QString(f.width, u' ') : f.constant;
            continue;
        }
        const auto it = values.constFind(f.key);
        if (it == values.constEnd())
            throw std::logic_error("fixed record: no value for " + f.key.toStdString());
        out += fieldText(f, *it);
    }
    return out;
}

}  // namespace cp949
