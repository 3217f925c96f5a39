#pragma once
// Texts of the Korean code page 949 as stored in the databases and written
// to the claim and transmission files: lengths and positions count bytes,
// an ASCII character is one byte and every other character two.
//
// Characters the code page cannot hold (accented Latin letters, characters
// outside the BMP) are written as the full-width question mark, which is two
// bytes too, so byteLength() always equals the size of encode()'s result and
// fixed-width records keep their widths.
#include <QByteArray>
#include <QString>

namespace cp949 {

// Bytes the text takes in the code page; computed without conversion.
int byteLength(const QString& text);
int byteLength(QStringView text);

// The first `bytes` bytes; a character that would be cut in two is dropped.
QString leftBytes(const QString& text, int bytes);

// `bytes` bytes from the 1-based byte position `pos` (to the end when bytes < 0).
// A character that straddles either end of the range is dropped. A position
// below 1 counts as 1.
QString midBytes(const QString& text, int pos, int bytes = -1);

// Pads with `pad` until the text is `width` bytes; never beyond the width
// (so a two-byte pad may leave one byte short). Longer texts are unchanged.
QString padLeft(const QString& text, int width, QChar pad = u' ');
QString padRight(const QString& text, int width, QChar pad = u' ');

// Conversion through iconv. Bytes that are no valid code-page sequence
// decode as U+FFFD.
QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);

// The first character of the text the code page lacks (one character, a
// surrogate pair whole); empty when every character fits.
QString firstUnencodable(const QString& text);

}  // namespace cp949
