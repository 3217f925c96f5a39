#include "platform/text/Cp949.h"

#include <gtest/gtest.h>

namespace {

struct LengthCase {
    QString text;
    int bytes;
};

TEST(Cp949, ByteLengthCountsTwoForEveryNonAsciiCharacter)
{
    const LengthCase cases[] = {
        {u""_qs, 0},
        {u"abc 123"_qs, 7},
        {u"홍길동"_qs, 6},
        {u"a가b"_qs, 4},
        {u"똠"_qs, 2},               // extended Hangul, still two bytes
        {u"\t\x7f"_qs, 2},           // control characters are ASCII
        {u"é"_qs, 2},                // not in the code page: written as a two-byte mark
        {QString::fromUtf8("\xF0\x9F\x98\x80"), 2},  // one character outside the BMP
        {QString(QChar(0xD800)) + u"a"_qs, 3},          // a lone surrogate
    };
    for (const LengthCase& c : cases) {
        EXPECT_EQ(cp949::byteLength(c.text), c.bytes) << c.text.toStdString();
        EXPECT_EQ(cp949::encode(c.text).size(), c.bytes) << "encoded size of " << c.text.toStdString();
    }
}

struct CutCase {
    QString text;
    int pos;
    int bytes;
    QString expected;
};

TEST(Cp949, CutsNeverSplitATwoByteCharacter)
{
    const QString s = u"a가나b"_qs;  // bytes: a=1, 가=2-3, 나=4-5, b=6
    const CutCase left[] = {
        {s, 1, 0, u""_qs},
        {s, 1, 1, u"a"_qs},
        {s, 1, 2, u"a"_qs},  // would end inside 가
        {s, 1, 3, u"a가"_qs},
        {s, 1, 5, u"a가나"_qs},
        {s, 1, 99, s},
        {s, 1, -1, u""_qs},
    };
    for (const CutCase& c : left)
        EXPECT_EQ(cp949::leftBytes(c.text, c.bytes), c.expected) << c.bytes;

    const CutCase mid[] = {
        {s, 2, 2, u"가"_qs},
        {s, 3, 2, u""_qs},    // starts inside 가, ends inside 나: both dropped
        {s, 3, 3, u"나"_qs},  // starts inside 가: 가 dropped
        {s, 2, 3, u"가"_qs},  // ends inside 나
        {s, 3, -1, u"나b"_qs},
        {s, 0, 1, u"a"_qs},   // a position below 1 counts as 1
        {s, 6, 5, u"b"_qs},
        {s, 7, 5, u""_qs},
        {s, 2, 0, u""_qs},
    };
    for (const CutCase& c : mid)
        EXPECT_EQ(cp949::midBytes(c.text, c.pos, c.bytes), c.expected) << c.pos << "," << c.bytes;

    // A surrogate pair is one two-byte character and is never cut in half.
    const QString emoji = u"x"_qs + QString::fromUtf8("\xF0\x9F\x98\x80") + u"y"_qs;
    EXPECT_EQ(cp949::leftBytes(emoji, 2), u"x"_qs);
    EXPECT_EQ(cp949::leftBytes(emoji, 3), emoji.left(3));
    EXPECT_EQ(cp949::midBytes(emoji, 3, 2), u"y"_qs);
}

TEST(Cp949, PaddingCountsBytesAndNeverOvershoots)
{
    EXPECT_EQ(cp949::padLeft(u"가"_qs, 5, u'0'), u"000가"_qs);
    EXPECT_EQ(cp949::padRight(u"가"_qs, 5), u"가   "_qs);
    EXPECT_EQ(cp949::padLeft(u"가나다"_qs, 4, u'0'), u"가나다"_qs);
    EXPECT_EQ(cp949::padRight(u"abcdef"_qs, 4), u"abcdef"_qs);
    EXPECT_EQ(cp949::padLeft(u""_qs, 3, u'0'), u"000"_qs);
    // A two-byte pad stops before it would pass the width.
    EXPECT_EQ(cp949::padRight(u"a"_qs, 5, u'　'), u"a　　"_qs);
    EXPECT_EQ(cp949::padRight(u"a"_qs, 4, u'　'), u"a　"_qs);
}

TEST(Cp949, EncodesAndDecodesThroughTheCodePage)
{
    const QByteArray bytes("\xC8\xAB\xB1\xE6\xB5\xBF A1\x8C\x63", 11);
    EXPECT_EQ(cp949::encode(u"홍길동 A1똠"_qs), bytes);
    EXPECT_EQ(cp949::decode(bytes), u"홍길동 A1똠"_qs);
    EXPECT_EQ(cp949::encode(u"plain"_qs), QByteArray("plain"));
    EXPECT_EQ(cp949::decode(QByteArray()), QString());

    // Unencodable characters keep their two-byte width in the output.
    EXPECT_EQ(cp949::encode(u"aéb"_qs), QByteArray("a\xA3\xBF" "b"));
    EXPECT_EQ(cp949::encode(QString::fromUtf8("\xF0\x9F\x98\x80") + u"가"_qs), QByteArray("\xA3\xBF\xB0\xA1"));

    // Invalid and cut-off sequences decode as replacement characters.
    EXPECT_EQ(cp949::decode(QByteArray("a\xFF" "b")), u"a\uFFFDb"_qs);
    EXPECT_EQ(cp949::decode(QByteArray("\xB0\xA1\xB0")), u"가\uFFFD"_qs);
}

TEST(Cp949, TheFirstCharacterTheCodePageLacks)
{
    const struct {
        QString text, lacking;
    } cases[] = {
        {"", ""},
        {"plain ASCII", ""},
        {QStringLiteral("가나다 한글 ＡＢ ？"), ""},        // the full-width question mark itself fits
        {QStringLiteral("김é수"), QStringLiteral("é")},   // an accented Latin letter
        {QStringLiteral("가\U0001F600나é"), QStringLiteral("\U0001F600")},  // outside the BMP, whole
        {QString(QChar(0xD800)) + "a", QString(QChar(0xD800))},          // a lone surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(cp949::firstUnencodable(c.text), c.lacking) << qPrintable(c.text);
}

TEST(Cp949, LargeTextRoundTrips)
{
    QString text;
    for (int i = 0; i < 20000; ++i)
        { text += QChar(char16_t(0xAC00 + i % 11172)); text += QChar(char16_t(u'a' + i % 26)); }
    const QByteArray bytes = cp949::encode(text);
    EXPECT_EQ(bytes.size(), cp949::byteLength(text));
    EXPECT_EQ(cp949::decode(bytes), text);
}

}  // namespace
