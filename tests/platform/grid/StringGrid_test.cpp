#include "platform/grid/StringGrid.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(StringGrid, CellsAreAddressedColumnFirstAndIgnoreOutsideWrites)
{
    StringGrid grid(3, 1000);
    grid.resize(100, 60);  // most cells lie far outside the viewport
    grid.setCells(2, 999, u"last"_qs);
    grid.setCells(0, 5, u"홍길동"_qs);
    EXPECT_EQ(grid.cells(2, 999), u"last"_qs);
    EXPECT_EQ(grid.item(5, 0)->text(), u"홍길동"_qs);
    EXPECT_EQ(grid.cells(1, 5), QString());

    grid.setCells(3, 0, u"x"_qs);
    grid.setCells(0, 1000, u"x"_qs);
    grid.setCells(-1, 0, u"x"_qs);
    EXPECT_EQ(grid.colCount(), 3);
    EXPECT_EQ(grid.rowCount(), 1000);
    EXPECT_EQ(grid.cells(3, 0), QString());
    EXPECT_EQ(grid.cells(0, -1), QString());

    grid.setColCount(5);
    grid.setCells(4, 0, u"new"_qs);
    EXPECT_EQ(grid.cells(4, 0), u"new"_qs);
}

TEST(StringGrid, SelectionRectangle)
{
    StringGrid grid(4, 10);
    EXPECT_EQ(grid.selectionTop(), -1);

    grid.setCurrentCell(3, 1);
    grid.clearSelection();
    EXPECT_EQ(grid.selectionTop(), 3);  // the current cell stands for the selection
    EXPECT_EQ(grid.selectionBottom(), 3);

    grid.setSelectionRect({0, 2, 3, 5});
    const GridRect r = grid.selectionRect();
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 2);
    EXPECT_EQ(r.right, 3);
    EXPECT_EQ(r.bottom, 5);
    EXPECT_EQ(grid.currentRow(), 2);

    grid.setSelectionRect({1, 8, 9, 20});  // clipped to the grid
    EXPECT_EQ(grid.selectionTop(), 8);
    EXPECT_EQ(grid.selectionBottom(), 9);
    EXPECT_EQ(grid.selectionRect().right, 3);
}

class SortFixture : public ::testing::Test {
protected:
    StringGrid grid{2, 6};
    void SetUp() override
    {
        grid.setFixedRows(1);
        const char16_t* keys[] = {u"코드", u"b", u"", u"a", u"b", u"가"};
        for (int r = 0; r < 6; ++r) {
            grid.setCells(0, r, QString::fromUtf16(keys[r]));
            grid.setCells(1, r, QString::number(r));
        }
    }
    QString column1() const
    {
        QString s;
        for (int r = 0; r < grid.rowCount(); ++r)
            s += grid.cells(1, r);
        return s;
    }
};

TEST_F(SortFixture, SortsBelowTheFixedRowsStably)
{
    grid.item(1, 1)->setBackground(Qt::red);
    grid.sortRows(0);
    EXPECT_EQ(column1(), u"023145"_qs);  // "", a, b, b (stable), 가; header stays
    EXPECT_EQ(grid.cells(0, 0), u"코드"_qs);
    EXPECT_EQ(grid.item(3, 1)->background().color(), QColor(Qt::red));  // formatting moved with the row

    grid.sortRows(0, Qt::DescendingOrder);
    EXPECT_EQ(column1(), u"051432"_qs);
}

TEST_F(SortFixture, WithoutFixedRowsTheFirstRowSortsToo)
{
    grid.setFixedRows(0);
    grid.sortRows(1, Qt::DescendingOrder);
    EXPECT_EQ(column1(), u"543210"_qs);
}

class CsvFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    StringGrid grid{3, 2};
    QString path() const { return dir.filePath(u"out.csv"_qs); }
    QByteArray written() const
    {
        QFile f(path());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

TEST_F(CsvFixture, QuotesOnlyWhereNeeded)
{
    grid.setCells(0, 0, u"plain"_qs);
    grid.setCells(1, 0, u"a,b"_qs);
    grid.setCells(2, 0, u"say \"hi\""_qs);
    grid.setCells(0, 1, u"two\r\nlines"_qs);
    grid.setCells(2, 1, u"a;b"_qs);
    grid.saveToCsv(path());
    EXPECT_EQ(written(), QByteArray("plain,\"a,b\",\"say \"\"hi\"\"\"\r\n\"two\r\nlines\",,a;b\r\n"));

    grid.saveToCsv(path(), u';');
    EXPECT_EQ(written(), QByteArray("plain;a,b;\"say \"\"hi\"\"\"\r\n\"two\r\nlines\";;\"a;b\"\r\n"));
}

TEST_F(CsvFixture, WritesUtf8OrCodePage949)
{
    grid.setRowCount(1);
    grid.setCells(0, 0, u"가"_qs);
    grid.saveToCsv(path());
    EXPECT_EQ(written(), QByteArray("\xEA\xB0\x80,,\r\n"));
    grid.saveToCsv(path(), u',', StringGrid::CsvEncoding::Cp949);
    EXPECT_EQ(written(), QByteArray("\xB0\xA1,,\r\n"));
}

TEST_F(CsvFixture, UnwritableFileThrows)
{
    EXPECT_THROW(grid.saveToCsv(dir.filePath(u"missing/out.csv"_qs)), GridFileError);
}

}  // namespace

TEST(StringGridRows, ResetToLeavesTheHeadingOverOneEmptyRow)
{
    StringGrid g(2, 5);
    for (int r = 0; r < 5; ++r)
        g.setRow(r, {"a" + QString::number(r), "b", "c"});  // the third text falls outside
    EXPECT_EQ(g.cells(1, 3), "b");
    g.resetTo({"이름(0)", "번호", "일자"});
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.colCount(), 3);
    EXPECT_EQ(g.cells(0, 0), "이름(0)");
    EXPECT_EQ(g.cells(2, 0), "일자");
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(g.cells(c, 1), "") << c;
    g.setColCount(4);
    g.setCells(3, 0, "숨김");
    g.resetTo({"이름"});
    EXPECT_EQ(g.colCount(), 4);  // columns are never taken away
    EXPECT_EQ(g.cells(3, 0), "");
}

TEST(StringGridRows, HeadingCountReplacesTheOldCount)
{
    const struct {
        const char* heading;
        int count;
        const char* out;
    } cases[] = {
        {"수진자(0)", 12, "수진자(12)"},
        {"수진자(12)", 0, "수진자(0)"},
        {"수진자", 3, "수진자(3)"},
        {"", 1, "(1)"},
    };
    for (const auto& c : cases) {
        StringGrid g(1, 2);
        g.setCells(0, 0, QString::fromUtf8(c.heading));
        g.setHeadingCount(0, c.count);
        EXPECT_EQ(g.cells(0, 0), QString::fromUtf8(c.out)) << c.heading;
    }
}

TEST(StringGridRows, FindRowComparesTrimmedCellsFromTheGivenRow)
{
    StringGrid g(2, 5);
    g.setRow(0, {"코드", "A"});
    g.setRow(1, {"", " A "});
    g.setRow(3, {"", "A"});
    EXPECT_EQ(g.findRow(1, "A"), 1);
    EXPECT_EQ(g.findRow(1, "A", 2), 3);
    EXPECT_EQ(g.findRow(1, "A", 0), 0);
    EXPECT_EQ(g.findRow(1, "B"), -1);
    EXPECT_EQ(g.findRow(5, "A"), -1);
}
