// A result's cells: NULL and empty values, UTF-8 as the engines hand it, and
// results that share their cells with the fields a read filled.
#include "platform/db/Session.h"
#include <gtest/gtest.h>

TEST(ResultCells, Utf8ValuesReadAsTheToolkitDecodesThem)
{
    const QByteArray texts[] = {"", "abc", "가나다", "A가B 1", "\xff\xfe", "ab\xea\xb0", "\xea\xb0" "c",
                                "\xf0\x9f\x98\x80", QByteArray(300, 'x') + "끝"};
    db::ResultSet r;
    r.start({"V"});
    for (const QByteArray& t : texts) {
        r.appendUtf8(t.constData(), t.size());
        r.endRow();
    }
    r.appendUtf8(nullptr, 0);
    r.endRow();
    for (int i = 0; i < int(std::size(texts)); ++i) {
        EXPECT_EQ(r.at(0, i), QString::fromUtf8(texts[i])) << i;
        EXPECT_FALSE(r.at(0, i).isNull()) << i;
    }
    EXPECT_TRUE(r.at(0, int(std::size(texts))).isNull());  // NULL
    EXPECT_TRUE(r.at(1, 0).isNull());                       // no such column
}

TEST(ResultCells, EqualValuesInAColumnShareOneText)
{
    db::ResultSet r;
    r.start({"CODE", "NAME"});
    for (const char* row : {"A", "A", "B", "A"}) {
        r.appendUtf8(row, 1);
        r.appendUtf8("이름", 6);
        r.endRow();
    }
    const QStringList codes = r.column(0);
    EXPECT_EQ(codes, QStringList({"A", "A", "B", "A"}));
    EXPECT_EQ(codes[0].constData(), codes[1].constData());
    EXPECT_NE(codes[2].constData(), codes[3].constData());
    const QStringList names = r.column(1);
    EXPECT_EQ(names[0].constData(), names[3].constData());
}

TEST(ResultCells, ACopyOfAResultKeepsItsCellsWhenTheOtherGrows)
{
    db::ResultSet a;
    a.names = QStringList{"V"};
    a.append("x");
    a.endRow();
    db::ResultSet b = a;
    b.append("y");
    b.endRow();
    EXPECT_EQ(a.cells(), QStringList({"x"}));
    EXPECT_EQ(b.cells(), QStringList({"x", "y"}));
    a.clear();
    EXPECT_EQ(b.at(0, 1), "y");
}

TEST(ResultCells, TextsAppendedReadBackAsTheyWere)
{
    // Cells are kept as UTF-8: a text handed in (ODBC, a test's rows) is encoded once.
    const QString texts[] = {QString(""), "abc", "가나다", "A가B 1", QString(300, 'x') + "끝",
                             QString::fromUtf8("\xf0\x9f\x98\x80") + "z", QString(QChar(0xD800)) + "a"};
    db::ResultSet r;
    r.names = QStringList{"V"};
    for (const QString& t : texts) {
        r.append(t);
        r.endRow();
    }
    r.append(QString());
    r.endRow();
    for (int i = 0; i < int(std::size(texts)); ++i) {
        // A lone surrogate, which no UTF-8 holds, reads back as the replacement character.
        const QString expected = i == 6 ? QString(QChar(0xFFFD)) + "a" : texts[i];
        EXPECT_EQ(r.at(0, i), expected) << i;
        EXPECT_FALSE(r.at(0, i).isNull()) << i;
    }
    EXPECT_TRUE(r.at(0, int(std::size(texts))).isNull());
}
