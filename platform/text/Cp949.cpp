/*
 * Measures, cuts, pads and converts text by its size in code page 949. Sizes come from the
 * characters alone, one byte below U+0080 and two otherwise, and encode() keeps to that count by
 * writing a two-byte mark for what it cannot convert. Pure ASCII is converted directly; other text
 * goes through a converter kept per thread. The counting rule and the mark's size have to change
 * together, or fixed widths break.
 */
#include "platform/text/Cp949.h"

#include <iconv.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace cp949 {
namespace {

// QChars taken by the character at i (a surrogate pair is one character).
inline int charUnits(QStringView s, qsizetype i)
{
    // A lone surrogate counts as one unit, so a loop stepping by this result still advances.
    return s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate() ? 2 : 1;
}

inline int charBytes(QStringView s, qsizetype i) { return s.at(i).unicode() < 0x80 ? 1 : 2; }

// The characters lying wholly inside the 0-based byte range [first, last).
QString cutBytes(const QString& s, qsizetype first, qsizetype last)
{
    // With "가나다" and the range [1, 5), 가 starts before byte 1 and is passed over, 나 (bytes 2 and
    // 3) is taken, and 다 would end at 6, which stops the loop: the result is "나".
    qsizetype byte = 0, from = -1, to = -1;
    for (qsizetype i = 0; i < s.size();) {
        const int units = charUnits(s, i);
        const qsizetype end = byte + charBytes(s, i);
        if (end > last)
            break;
        if (byte >= first) {
            if (from < 0)
                from = i;
            to = i + units;
        }
        byte = end;
        i += units;
    }
    return from < 0 ? QString() : s.mid(from, to - from);
}

// One conversion descriptor per thread and direction.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        // After a throw here the destructor does not run, so the invalid descriptor is never
        // closed.
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; at a sequence the target cannot take, `skip` tells how
    // many input bytes to drop and `replacement` is written in their place.
    template <typename Skip>
    QByteArray run(const QByteArray& in, const QByteArray& replacement, Skip skip)
    {
        // The descriptor is reused, so state left by an earlier run is reset first.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        QByteArray out;
        // Two code-page bytes become at most three in UTF-8, so valid input fits at once;
        // replacements written for single bad bytes can need the growth below.
        out.resize(in.size() * 3 / 2 + 16);
        char* src = const_cast<char*>(in.constData());
        size_t srcLeft = size_t(in.size());
        char* dst = out.data();
        size_t dstLeft = size_t(out.size());
        while (srcLeft > 0) {
            if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) != size_t(-1))
                break;
            // Room for the replacement is checked as well: after growing, the next call stops at
            // the same bad sequence, now with space. dst is worked out anew because resize() may
            // move the buffer.
            if (errno == E2BIG || dstLeft < size_t(replacement.size())) {
                const qsizetype used = dst - out.data();
                out.resize(out.size() * 2 + 16);
                dst = out.data() + used;
                dstLeft = size_t(out.size() - used);
                continue;
            }
            // EILSEQ, or EINVAL for a sequence cut short at the end.
            const size_t n = errno == EINVAL ? srcLeft : std::min(srcLeft, skip(static_cast<unsigned char>(*src)));
            src += n;
            srcLeft -= n;
            memcpy(dst, replacement.constData(), size_t(replacement.size()));
            dst += replacement.size();
            dstLeft -= size_t(replacement.size());
        }
        out.resize(dst - out.data());
        return out;
    }

private:
    iconv_t cd_;
};

size_t utf8SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

bool isAscii(const QString& s)
{
    // Four characters at a time: a transmission file's text runs to megabytes.
    const ushort* p = s.utf16();
    qsizetype n = s.size(), i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 w;
        std::memcpy(&w, p + i, sizeof w);
        // Each 16-bit lane is tested for bits 7 to 15, and one set bit means a character of 0x80
        // or more. The lanes of the mask are alike, so byte order does not matter.
        if (w & 0xFF80FF80FF80FF80ULL)
            return false;
    }
    for (; i < n; ++i)
        if (p[i] >= 0x80)
            return false;
    return true;
}

}  // namespace

int byteLength(const QString& text) { return byteLength(QStringView(text)); }

int byteLength(QStringView text)
{
    int n = 0;
    for (qsizetype i = 0; i < text.size(); i += charUnits(text, i))
        n += charBytes(text, i);
    return n;
}

QString leftBytes(const QString& text, int bytes)
{
    return bytes <= 0 ? QString() : cutBytes(text, 0, bytes);
}

QString midBytes(const QString& text, int pos, int bytes)
{
    const qsizetype first = pos < 1 ? 0 : pos - 1;
    if (bytes == 0)
        return {};
    // No QChar counts for more than two bytes, so twice the size lies at or beyond the end.
    const qsizetype last = bytes < 0 ? qsizetype(text.size()) * 2 : first + bytes;
    return cutBytes(text, first, last);
}

QString padLeft(const QString& text, int width, QChar pad)
{
    const int w = pad.unicode() < 0x80 ? 1 : 2;
    // Division rounds towards zero: a two-byte text, width 5 and a two-byte pad give 3 / 2 = 1
    // pad, four bytes in all. A text over the width gives zero or less and stays unchanged.
    const int missing = (width - byteLength(text)) / w;
    return missing > 0 ? QString(missing, pad) + text : text;
}

QString padRight(const QString& text, int width, QChar pad)
{
    const int w = pad.unicode() < 0x80 ? 1 : 2;
    const int missing = (width - byteLength(text)) / w;
    return missing > 0 ? text + QString(missing, pad) : text;
}

QByteArray encode(const QString& text)
{
    if (isAscii(text))
        return text.toLatin1();
    // Lone surrogates would reach UTF-8 as one-byte "?"; make them unencodable.
    QString clean = text;
    for (qsizetype i = 0; i < clean.size(); i += charUnits(clean, i))
        if (clean.at(i).isSurrogate() && charUnits(clean, i) == 1)
            clean[i] = QChar::ReplacementCharacter;
    thread_local Converter conv("CP949", "UTF-8");
    // Full-width question mark, two bytes like the character it stands for.
    static const QByteArray replacement("\xA3\xBF", 2);
    return conv.run(clean.toUtf8(), replacement, utf8SequenceLength);
}

QString firstUnencodable(const QString& text)
{
    static const QByteArray questionMark("\xA3\xBF", 2);
    // Without the mark anywhere in the whole text's bytes, nothing was replaced.
    if (isAscii(text) || !encode(text).contains(questionMark))
        return {};
    // The mark's two bytes can also meet by chance, as the end of one character and the start of
    // the next, so each character is encoded alone to settle it.
    for (qsizetype i = 0; i < text.size();) {
        const int units = charUnits(text, i);
        if (text.at(i).unicode() >= 0x80) {
            const QString c = text.mid(i, units);
            if (c != QStringLiteral("\uFF1F") && encode(c) == questionMark)
                return c;
        }
        i += units;
    }
    return {};
}

QString decode(const QByteArray& bytes)
{
    bool ascii = true;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return QString::fromLatin1(bytes);
    thread_local Converter conv("UTF-8", "CP949");
    static const QByteArray replacement("\xEF\xBF\xBD", 3);
    // Dropping a single byte lets conversion resume at the next one, so a stray byte does not take
    // the valid character after it along.
    return QString::fromUtf8(conv.run(bytes, replacement, [](unsigned char) { return size_t(1); }));
}

}  // namespace cp949
