// A result's cells: NULL and empty values, UTF-8 as the engines hand it, and
// results that share their cells with the fields a read filled.
#include "platform/db/Record.h"
#include "platform/db/Session.h"
#include <gtest/gtest.h>
#include <memory>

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

TEST(ResultCells, EveryLengthOfBytesIsKeptWhole)
{
    // Each length up to 40 bytes, each byte its own, between NULL cells and after a
    // multi-byte character: short cells are copied in words that overlap.
    const QByteArray source = "0123456789abcdefghijKLMNOPQRSTuvwxyz!#$%&";
    db::ResultSet r;
    r.start({"V", "N", "K"});
    for (int n = 0; n <= 40; ++n) {
        r.appendUtf8(source.constData() + n % 3, n);
        r.appendUtf8(nullptr, 0);
        r.appendUtf8("\xea\xb0\x80", 3);  // 가
        r.endRow();
    }
    for (int n = 0; n <= 40; ++n) {
        EXPECT_EQ(r.at(0, n), QString::fromLatin1(source.mid(n % 3, n))) << n;
        EXPECT_TRUE(r.at(1, n).isNull()) << n;
        EXPECT_EQ(r.at(2, n), "가") << n;
    }
}

namespace {

struct TwoFieldRecord : db::Record {
    QVS_FIELD(A);
    QVS_FIELD(B);
};

db::ResultSet twoColumnRows()
{
    db::ResultSet r;
    r.start({"A", "B"});
    r.appendUtf8("a1", 2);
    r.appendUtf8("b1", 2);
    r.endRow();
    r.appendUtf8("a2", 2);
    r.appendUtf8(nullptr, 0);
    r.endRow();
    return r;
}

}  // namespace

TEST(ResultCells, AFieldHoldsNothingATextOrAnArrayAndOnlyItsLatestValue)
{
    TwoFieldRecord f;
    EXPECT_EQ(f.fields().size(), 2u);
    EXPECT_TRUE(f.A.isNull());
    EXPECT_FALSE(f.A.isArray());
    EXPECT_EQ(f.A.text(), "");
    EXPECT_TRUE(f.A.list().isEmpty());
    EXPECT_EQ(f.A.count(), 0);
    EXPECT_EQ(f.A[0], "");

    {
        db::ResultSet r = twoColumnRows();
        f.A.setCells(r.block(), 0, 2, false);
        f.B.setCells(r.block(), 1, 1, true);
    }  // the fields keep the cells of a result gone
    EXPECT_TRUE(f.A.isArray());
    EXPECT_EQ(f.A.count(), 2);
    EXPECT_EQ(f.A.list(), QStringList({"a1", "a2"}));
    EXPECT_EQ(f.A.text(), "a1");
    EXPECT_EQ(f.A[1], "a2");
    EXPECT_EQ(f.A[2], "");
    EXPECT_FALSE(f.B.isArray());
    EXPECT_EQ(f.B.text(), "b1");
    EXPECT_EQ(f.B.count(), 0);
    EXPECT_TRUE(f.B.list().isEmpty());

    // An array becomes a text of its own element, a text an array.
    f.A.setText(f.A.list()[1]);
    EXPECT_FALSE(f.A.isArray());
    EXPECT_EQ(f.A.text(), "a2");
    EXPECT_TRUE(f.A.list().isEmpty());
    f.B.setList({"x", "y", "z"});
    EXPECT_TRUE(f.B.isArray());
    EXPECT_EQ(f.B.count(), 3);
    EXPECT_EQ(f.B.text(), "x");
    EXPECT_EQ(f.B[2], "z");

    // A read replaces either form; a NULL cell reads as the null text.
    const db::ResultSet r = twoColumnRows();
    f.A.setCells(r.block(), 1, 2, false);
    f.B.setCells(r.block(), 0, 2, true);
    EXPECT_EQ(f.A.list(), QStringList({"b1", ""}));
    EXPECT_TRUE(f.A.list()[1].isNull());
    EXPECT_EQ(f.B.text(), "a1");
    EXPECT_FALSE(f.B.isArray());

    f.A.clear();
    EXPECT_TRUE(f.A.isNull());
    EXPECT_EQ(f.A.count(), 0);
    EXPECT_EQ(f.A.text(), "");
    f.B.setText({});
    EXPECT_FALSE(f.B.isNull());
    EXPECT_EQ(f.B.text(), "");
}

TEST(ResultCells, CellsStayWhileAnyFieldStillHoldsThem)
{
    // Records whose fields were never asked go while another still holds the cells;
    // the results read meanwhile must not take those cells over.
    db::ResultSet r = twoColumnRows();
    auto first = std::make_unique<TwoFieldRecord>();
    TwoFieldRecord second;
    first->A.setCells(r.block(), 0, 2, false);
    first->B.setCells(r.block(), 1, 1, true);
    second.A.setCells(r.block(), 0, 2, false);
    r.clear();
    first.reset();
    for (int i = 0; i < 4; ++i) {
        db::ResultSet other;
        other.start({"A"});
        other.appendUtf8("zz", 2);
        other.endRow();
        EXPECT_EQ(other.at(0, 0), "zz");
    }
    EXPECT_EQ(second.A.list(), QStringList({"a1", "a2"}));
}

namespace {

struct FiveFieldRecord : db::Record {
    QVS_FIELD(A);
    QVS_FIELD(B);
    QVS_FIELD(C);
    QVS_FIELD(D);
    QVS_FIELD(E);
};

}  // namespace

TEST(ResultCells, TextsMadeOnThreadsAtOnceAreTheTextsMadeOneByOne)
{
    // Runs of equal values, NULL and empty cells, Hangul, over more rows than one
    // shared run; E a single text, D never filled.
    db::ResultSet r;
    r.start({"A", "B", "C"});
    const int rows = 2500;
    for (int i = 0; i < rows; ++i) {
        const QByteArray a = QByteArray::number(i / 7), c = i % 5 ? QByteArray("김철수") : QByteArray();
        r.appendUtf8(a.constData(), a.size());
        r.appendUtf8(i % 3 ? nullptr : "x", i % 3 ? 0 : 1);
        r.appendUtf8(c.constData(), c.size());
        r.endRow();
    }
    FiveFieldRecord atOnce, oneByOne;
    for (FiveFieldRecord* f : {&atOnce, &oneByOne}) {
        f->A.setCells(r.block(), 0, rows, false);
        f->B.setCells(r.block(), 1, rows, false);
        f->C.setCells(r.block(), 2, rows, false);
        f->E.setCells(r.block(), 2, 1, true);
    }
    r.clear();
    atOnce.makeTextsAtOnce();
    oneByOne.makeTexts();
    for (const char* name : {"A", "B", "C", "D"}) {
        SCOPED_TRACE(name);
        const db::Field *a = atOnce.field(name), *b = oneByOne.field(name);
        EXPECT_EQ(a->isArray(), b->isArray());
        ASSERT_EQ(a->list().size(), b->list().size());
        for (int i = 0; i < int(b->list().size()); ++i) {
            ASSERT_EQ(a->list()[i], b->list()[i]) << i;
            ASSERT_EQ(a->list()[i].isNull(), b->list()[i].isNull()) << i;
        }
    }
    EXPECT_EQ(atOnce.A.count(), rows);
    EXPECT_TRUE(atOnce.B[1].isNull());
    EXPECT_TRUE(atOnce.C[5].isEmpty());
    EXPECT_FALSE(atOnce.C[5].isNull());
    EXPECT_TRUE(atOnce.D.isNull());
    EXPECT_EQ(atOnce.E.text(), oneByOne.E.text());
    EXPECT_EQ(atOnce.E.text(), "");
}
