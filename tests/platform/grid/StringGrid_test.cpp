/*
 * Checks the string grid and the model behind it: cell texts, selection, sorting, CSV export, row
 * helpers, and the items that carry a cell's colours and alignment. Texts are addressed column
 * first, through cells() and setCells(), whereas items, model indexes and signals take the row
 * first, so the two orders stand side by side in one test. Several tests count cellChanged,
 * because a block operation has to be heard once and a write that changes nothing not at all.
 */
#include "platform/grid/GridModel.h"
#include "platform/grid/StringGrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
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

    // Column 3, row 1000 and column -1 each lie one step beyond an edge of the 3 by 1000 grid.
    // Such writes are dropped and never enlarge the grid, and reads out there give an empty
    // string.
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
    // With neither a selection nor a current cell there is no top row, which is told as -1.
    EXPECT_EQ(grid.selectionTop(), -1);

    grid.setCurrentCell(3, 1);
    grid.clearSelection();
    EXPECT_EQ(grid.selectionTop(), 3);  // the current cell stands for the selection
    EXPECT_EQ(grid.selectionBottom(), 3);

    // Setting a rectangle also moves the current cell, so the current row goes from 3 to the
    // rectangle's top, 2.
    grid.setSelectionRect({.left = 0, .top = 2, .right = 3, .bottom = 5});
    const GridRect r = grid.selectionRect();
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 2);
    EXPECT_EQ(r.right, 3);
    EXPECT_EQ(r.bottom, 5);
    EXPECT_EQ(grid.currentRow(), 2);

    // Right edge 9 becomes 3 and bottom 20 becomes 9, the last column and row of a 4 by 10 grid.
    grid.setSelectionRect({.left = 1, .top = 8, .right = 9, .bottom = 20});  // clipped to the grid
    EXPECT_EQ(grid.selectionTop(), 8);
    EXPECT_EQ(grid.selectionBottom(), 9);
    EXPECT_EQ(grid.selectionRect().right, 3);
}

// Six rows whose keys include an empty text, a duplicate and a Korean syllable. Column 1 holds
// each row's original number, so the order after a sort can be read off as a string of digits.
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
    // Row 1, the first of the two "b" rows, is marked red; the ascending sort takes it to row 3,
    // where the colour is looked for.
    grid.item(1, 1)->setBackground(Qt::red);
    grid.sortRows(0);
    EXPECT_EQ(column1(), u"023145"_qs);  // "", a, b, b (stable), 가; header stays
    EXPECT_EQ(grid.cells(0, 0), u"코드"_qs);
    EXPECT_EQ(grid.item(3, 1)->background().color(), QColor(Qt::red));  // formatting moved with the row

    // Descending is stable as well and not the ascending order reversed: the equal keys of rows 1
    // and 4 keep their order, giving 5, 1, 4, 3, 2 below the header.
    grid.sortRows(0, Qt::DescendingOrder);
    EXPECT_EQ(column1(), u"051432"_qs);
}

TEST_F(SortFixture, WithoutFixedRowsTheFirstRowSortsToo)
{
    grid.setFixedRows(0);
    // With no fixed row the former header, row 0, takes part and ends last.
    grid.sortRows(1, Qt::DescendingOrder);
    EXPECT_EQ(column1(), u"543210"_qs);
}

class CsvFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    StringGrid grid{3, 2};
    QString path() const { return dir.filePath(u"out.csv"_qs); }
    // Reads the file back as raw bytes, so line ends, quoting and encoding are compared exactly.
    // The folder goes with the fixture's QTemporaryDir.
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
    // A separator, a quote or a line break puts the text in quotes, and quotes inside it are
    // doubled. Every row ends in CR LF, and the untouched cell in the middle of the second row
    // still gets its place between two commas.
    EXPECT_EQ(written(), QByteArray("plain,\"a,b\",\"say \"\"hi\"\"\"\r\n\"two\r\nlines\",,a;b\r\n"));

    // What needs quoting depends on the separator in use: with a semicolon "a,b" loses its quotes
    // and "a;b" gains them.
    grid.saveToCsv(path(), u';');
    EXPECT_EQ(written(), QByteArray("plain;a,b;\"say \"\"hi\"\"\"\r\n\"two\r\nlines\";;\"a;b\"\r\n"));
}

TEST_F(CsvFixture, WritesUtf8OrCodePage949)
{
    grid.setRowCount(1);
    grid.setCells(0, 0, u"가"_qs);
    // The file begins with the text itself, without a byte order mark. The two empty columns still
    // leave their commas.
    grid.saveToCsv(path());
    EXPECT_EQ(written(), QByteArray("\xEA\xB0\x80,,\r\n"));
    // The same syllable takes three bytes in UTF-8 and two in code page 949; the separators stay
    // the same.
    grid.saveToCsv(path(), u',', StringGrid::CsvEncoding::Cp949);
    EXPECT_EQ(written(), QByteArray("\xB0\xA1,,\r\n"));
}

TEST_F(CsvFixture, UnwritableFileThrows)
{
    // The export creates no folders, so a path through one that does not exist cannot be opened
    // and must throw rather than fail silently.
    EXPECT_THROW(grid.saveToCsv(dir.filePath(u"missing/out.csv"_qs)), GridFileError);
}

}  // namespace

TEST(StringGridRows, ResetToLeavesTheHeadingOverOneEmptyRow)
{
    StringGrid g(2, 5);
    for (int r = 0; r < 5; ++r)
        g.setRow(r, {"a" + QString::number(r), "b", "c"});  // the third text falls outside
    EXPECT_EQ(g.cells(1, 3), "b");
    // Three headings widen the two columns to three, and the five rows shrink to the heading and
    // one empty row.
    g.resetTo({"이름(0)", "번호", "일자"});
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.colCount(), 3);
    EXPECT_EQ(g.cells(0, 0), "이름(0)");
    EXPECT_EQ(g.cells(2, 0), "일자");
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(g.cells(c, 1), "") << c;
    g.setColCount(4);
    g.setCells(3, 0, "숨김");
    // The single heading fills column 0 only. The texts left in the other heading cells have to go
    // too, or a stale heading would stand over an empty column.
    g.resetTo({"이름"});
    EXPECT_EQ(g.colCount(), 4);  // columns are never taken away
    EXPECT_EQ(g.cells(3, 0), "");
}

TEST(StringGridRows, HeadingCountReplacesTheOldCount)
{
    // A count in brackets at the end is replaced, not added to, so the call can be repeated after
    // every search. A heading without one gets it appended, and an empty heading becomes the count
    // alone.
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

TEST(StringGridRows, AHeadingCountThatOutgrowsItsColumnWidensIt)
{
    StringGrid g(2, 2);
    g.setCells(0, 0, QStringLiteral("검진일자(0)"));
    g.setColumnWidth(0, 60);
    // Column 1 starts far wider than its heading will need, so it shows that the count only ever
    // widens a column and does not fit it to the text.
    g.setColumnWidth(1, 400);
    g.setCells(1, 0, QStringLiteral("수진자(0)"));
    g.setHeadingCount(0, 60000);
    g.setHeadingCount(1, 60000);
    // The width must exceed the bare text, because a cell also needs some room around it.
    EXPECT_GT(g.columnWidth(0), g.fontMetrics().horizontalAdvance(QStringLiteral("검진일자(60000)")));
    EXPECT_EQ(g.columnWidth(1), 400);  // wide enough already
}

TEST(StringGridRows, FindRowComparesTrimmedCellsFromTheGivenRow)
{
    StringGrid g(2, 5);
    g.setRow(0, {"코드", "A"});
    g.setRow(1, {"", " A "});
    g.setRow(3, {"", "A"});
    // Row 0 holds "A" too but is passed over when no start row is given; row 1 matches although
    // its text is " A ".
    EXPECT_EQ(g.findRow(1, "A"), 1);
    EXPECT_EQ(g.findRow(1, "A", 2), 3);
    EXPECT_EQ(g.findRow(1, "A", 0), 0);
    EXPECT_EQ(g.findRow(1, "B"), -1);
    // A column the grid does not have finds nothing, the same -1 as a text that is absent.
    EXPECT_EQ(g.findRow(5, "A"), -1);
}

namespace {

TEST(StringGridItems, ACellHasAnItemOnlyWhenItHasContentAndTheItemIsTheCell)
{
    StringGrid grid(3, 4);
    EXPECT_EQ(grid.item(1, 1), nullptr);
    // Writing an empty text to an empty cell has to leave no trace, or clearing a large grid would
    // fill it with items.
    grid.setCells(1, 1, {});
    EXPECT_EQ(grid.item(1, 1), nullptr) << "an empty text makes no cell";

    grid.setCells(1, 1, u"김철수"_qs);
    GridItem* it = grid.item(1, 1);
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it, grid.item(1, 1)) << "one item per cell";
    EXPECT_EQ(it->text(), u"김철수"_qs);
    EXPECT_EQ(it->row(), 1);
    EXPECT_EQ(it->column(), 1);
    // The item and the cell are one thing seen two ways: text set through the item is read from
    // the grid, its colour comes out of the model, and a later setCells() shows in the item held
    // here.
    it->setBackground(Qt::yellow);
    it->setText(u"박민수"_qs);
    EXPECT_EQ(grid.cells(1, 1), u"박민수"_qs);
    EXPECT_EQ(grid.model()->index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
    grid.setCells(1, 1, u"이영희"_qs);
    EXPECT_EQ(it->text(), u"이영희"_qs);
    grid.setCells(1, 1, {});
    EXPECT_EQ(grid.item(1, 1), it) << "a cell emptied keeps its item, as it keeps its colour";

    // Taking an item out detaches it without deleting it: it reports row -1, its cell is empty
    // again, and it can be put into another cell.
    GridItem* taken = grid.takeItem(1, 1);
    EXPECT_EQ(taken, it);
    EXPECT_EQ(taken->row(), -1);
    EXPECT_EQ(grid.item(1, 1), nullptr);
    grid.setItem(2, 0, taken);
    EXPECT_EQ(grid.item(2, 0), taken);
    EXPECT_EQ(taken->row(), 2);
    // An item may be deleted while it sits in the grid. The grid has to notice this, or the cell
    // would go on pointing to freed memory.
    delete taken;
    EXPECT_EQ(grid.item(2, 0), nullptr) << "a deleted item leaves its cell empty";
    EXPECT_EQ(grid.cells(0, 2), QString());

    auto* made = new GridItem(u"새"_qs);
    made->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid.setItem(0, 2, made);
    EXPECT_EQ(grid.cells(2, 0), u"새"_qs);
    EXPECT_EQ(grid.model()->index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    // An item belongs to one grid at a time. The second grid refuses it and the first keeps it, so
    // that no two grids hold the same pointer.
    StringGrid other(1, 1);
    other.setItem(0, 0, made);
    EXPECT_EQ(other.item(0, 0), nullptr) << "an item of one grid joins no other";
    EXPECT_EQ(grid.item(0, 2), made);
}

TEST(StringGridItems, ItemsFollowTheirRowsWhenRowsMoveComeAndGo)
{
    StringGrid grid(2, 5);
    grid.setFixedRows(1);
    // Keys run downwards from D in row 1 to A in row 4, so an ascending sort moves every row and
    // sends D's from row 1 to row 4.
    for (int r = 1; r < 5; ++r)
        grid.setCells(0, r, QString(QChar(u'E' - r)));  // D C B A
    GridItem* d = grid.item(1, 0);
    d->setForeground(Qt::red);
    grid.setCells(1, 1, u"d"_qs);

    grid.sortRows(0);
    EXPECT_EQ(grid.cells(0, 4), u"D"_qs);
    EXPECT_EQ(grid.cells(1, 4), u"d"_qs) << "the row's cells move together";
    EXPECT_EQ(d->row(), 4);
    EXPECT_EQ(grid.item(4, 0), d);

    // The new empty row 1 pushes D to row 5 and A to row 2; removing row 2 then takes A away and
    // brings D back to row 4. The pointer held here has to report each new place.
    grid.insertRow(1);
    EXPECT_EQ(d->row(), 5);
    EXPECT_EQ(grid.cells(0, 2), u"A"_qs);
    grid.removeRow(2);
    EXPECT_EQ(d->row(), 4);
    grid.insertColumn(0);
    EXPECT_EQ(d->column(), 1);
    EXPECT_EQ(grid.cells(1, 4), u"D"_qs);
    // Shrinking to four rows cuts off row 4 with D's cells, so the item pointer is not used from
    // here on; C in row 3 is now the last.
    grid.setRowCount(4);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.cells(1, 3), u"C"_qs);

    // Clearing the contents removes texts and items but keeps the number of rows.
    grid.clearContents();
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.cells(1, 3), QString());
    EXPECT_EQ(grid.item(3, 1), nullptr);
}

TEST(StringGridItems, ChangesAreHeardOncePerChangeAndNotForTheSameText)
{
    StringGrid grid(3, 3);
    QList<std::pair<int, int>> changed;
    // The signal gives the row first, so setCells(2, 1, ...) is heard as the pair {1, 2}.
    QObject::connect(&grid, &StringGrid::cellChanged, [&](int r, int c) { changed.append({r, c}); });
    grid.setCells(2, 1, u"a"_qs);
    grid.setCells(2, 1, u"a"_qs);
    grid.setCells(0, 0, {});
    EXPECT_EQ(changed, (QList<std::pair<int, int>>{{1, 2}}));

    changed.clear();
    // Formatting counts as a change too, but setting the same colour a second time is silent.
    grid.item(1, 2)->setBackground(Qt::green);
    grid.item(1, 2)->setBackground(Qt::green);
    EXPECT_EQ(changed, (QList<std::pair<int, int>>{{1, 2}}));

    changed.clear();
    // Goes through the model's setData() with the edit role, as a cell editor does, and must be
    // heard like a write from code.
    EXPECT_TRUE(grid.model()->setData(grid.model()->index(2, 0), u"typed"_qs, Qt::EditRole));
    EXPECT_EQ(grid.cells(0, 2), u"typed"_qs);
    EXPECT_EQ(changed, (QList<std::pair<int, int>>{{2, 0}})) << "an edit is heard as the cell's change";

    changed.clear();
    // Column 0 already holds "typed", so the first call reports column 1 as the first cell
    // changed. The second call finds the same texts, and the third writes empty texts to empty
    // cells; both stay silent.
    grid.setRow(2, {u"typed"_qs, u"b"_qs, u"c"_qs});
    grid.setRow(2, {u"typed"_qs, u"b"_qs, u"c"_qs});
    grid.setRow(0, {QString(), QString()}, 1);
    EXPECT_EQ(changed, (QList<std::pair<int, int>>{{2, 1}})) << "a row is heard once, from its first changed cell";
    EXPECT_EQ(grid.cells(2, 2), u"c"_qs);
    EXPECT_EQ(grid.item(0, 1), nullptr);

    changed.clear();
    const std::vector<QStringList> rows{{u"x"_qs, u"가"_qs, u""_qs}, {u"x"_qs, u""_qs, u"나"_qs}};
    grid.fillRows(1, 2, [&rows](int i) -> const QStringList& { return rows[size_t(i)]; }, {0, int(Qt::AlignCenter)},
                  true);
    EXPECT_EQ(changed.size(), 1) << "a block is heard once";
}

TEST(StringGridItems, FillWritesTextsNumbersAndAlignmentOverWhatTheCellsHold)
{
    StringGrid grid(3, 4);
    grid.setCells(2, 1, u"old"_qs);
    grid.item(1, 2)->setBackground(Qt::yellow);
    grid.setCells(1, 3, u"stale"_qs);
    // The first text of each row is left empty because column 0 is numbered by the fill, and the
    // last row is one text short.
    const std::vector<QStringList> rows{{{}, u"가"_qs, u""_qs}, {{}, u""_qs, u"나"_qs}, {{}, u"다"_qs}};
    const int center = int(Qt::AlignCenter);
    // Source row i lands in grid row 1 + i, and column 0 gets i + 1. The callback returns a
    // reference, so the rows must outlive the call. An alignment of 0 sets none, which is why
    // column 0 has no alignment afterwards.
    grid.fillRows(1, 3, [&rows](int i) -> const QStringList& { return rows[size_t(i)]; }, {0, center}, true);

    EXPECT_EQ(grid.cells(0, 1), u"1"_qs);
    EXPECT_EQ(grid.cells(0, 3), u"3"_qs);
    EXPECT_EQ(grid.cells(1, 1), u"가"_qs);
    EXPECT_EQ(grid.cells(2, 1), QString()) << "an empty text writes over an old one";
    EXPECT_EQ(grid.item(2, 1), nullptr) << "an empty text makes no cell";
    EXPECT_EQ(grid.cells(1, 3), u"다"_qs);
    EXPECT_EQ(grid.model()->index(1, 1).data(Qt::TextAlignmentRole).toInt(), center);
    EXPECT_FALSE(grid.model()->index(1, 0).data(Qt::TextAlignmentRole).isValid());
    EXPECT_EQ(grid.item(1, 2)->background().color(), QColor(Qt::yellow)) << "an item keeps its colour";
    EXPECT_EQ(grid.cells(2, 2), u"나"_qs);

    grid.setCellAlignment(0, 1, Qt::AlignRight);
    grid.setCellAlignment(1, 2, Qt::AlignRight);
    EXPECT_EQ(grid.model()->index(1, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));
    EXPECT_EQ(grid.item(2, 1), nullptr) << "aligning an empty cell makes none";
}

TEST(StringGridItems, ClearingABlockEmptiesItsTextsKeepsTheirFormatsAndIsHeardOnce)
{
    StringGrid grid(4, 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            grid.setCells(c, r, QString::number(c * 10 + r));
    grid.setCellAlignment(1, 1, Qt::AlignRight);
    grid.item(2, 2)->setBackground(Qt::yellow);
    auto* model = qobject_cast<GridModel*>(grid.model());
    ASSERT_NE(model, nullptr);
    int heard = 0;
    QObject::connect(&grid, &StringGrid::cellChanged, [&heard] { ++heard; });

    // Rows 1 to 9 are cut to the last row, 3, and only columns 1 and 2 are emptied.
    grid.clearTexts(1, 9, 1, 2);
    EXPECT_EQ(heard, 1) << "the block is heard once";
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const bool emptied = r >= 1 && c >= 1 && c <= 2;
            EXPECT_EQ(grid.cells(c, r), emptied ? QString() : QString::number(c * 10 + r)) << c << "," << r;
        }
    EXPECT_EQ(model->existingItem(1, 1), nullptr) << "a plain cell is emptied in place";
    EXPECT_EQ(grid.model()->index(1, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));
    EXPECT_EQ(grid.item(2, 2)->background().color(), QColor(Qt::yellow));

    // The first block is already empty, and the second runs from row 3 back to row 1, which makes
    // it an empty range.
    grid.clearTexts(1, 3, 1, 2);
    grid.clearTexts(3, 1, 0, 3);
    EXPECT_EQ(heard, 1) << "nothing to empty, nothing heard";
}

TEST(StringGridItems, AligningColumnsAlignsTheirCellsWithContentAndIsHeardOnce)
{
    StringGrid grid(4, 5);
    // Row 4 of column 1 stays without text, to show that aligning a column passes over its empty
    // cells.
    for (int r = 0; r < 4; ++r)
        grid.setCells(1, r, QString::number(r));
    grid.setCells(3, 2, u"x"_qs);
    grid.item(3, 1)->setBackground(Qt::yellow);
    auto* model = qobject_cast<GridModel*>(grid.model());
    ASSERT_NE(model, nullptr);
    int heard = 0;
    QObject::connect(&grid, &StringGrid::cellChanged, [&heard] { ++heard; });

    const Qt::Alignment centre = Qt::AlignCenter;
    // Starts at row 1, below the header; column 9 does not exist and is skipped without an error.
    grid.alignColumns({1, 3, 9}, 1, centre);
    EXPECT_EQ(heard, 1);
    const auto alignment = [&grid](int row, int col) { return grid.model()->index(row, col).data(Qt::TextAlignmentRole); };
    EXPECT_FALSE(alignment(0, 1).isValid()) << "the header row stays";
    for (int r = 1; r < 4; ++r)
        EXPECT_EQ(alignment(r, 1).toInt(), int(centre)) << r;
    EXPECT_EQ(alignment(3, 1).toInt(), int(centre)) << "an item is aligned too";
    EXPECT_EQ(grid.item(3, 1)->background().color(), QColor(Qt::yellow));
    EXPECT_EQ(alignment(2, 3).toInt(), int(centre));
    EXPECT_EQ(model->existingItem(4, 1), nullptr) << "an empty cell makes no item";
    EXPECT_FALSE(alignment(4, 1).isValid());

    grid.alignColumns({0, 2}, 1, centre);
    EXPECT_EQ(heard, 1) << "columns without content: nothing heard";
}

TEST(StringGridItems, ClicksAndTheCurrentCellAreTheGridsSignals)
{
    StringGrid grid(3, 3);
    grid.resize(300, 200);
    grid.setCells(1, 2, u"클릭"_qs);
    grid.show();
    QList<std::pair<int, int>> clicked, current;
    GridItem* itemClicked = nullptr;
    QObject::connect(&grid, &StringGrid::cellClicked, [&](int r, int c) { clicked.append({r, c}); });
    QObject::connect(&grid, &StringGrid::itemClicked, [&](GridItem* it) { itemClicked = it; });
    QObject::connect(&grid, &StringGrid::currentCellChanged,
                     [&](int r, int c, int, int) { current.append({r, c}); });
    const QPoint at = grid.visualRect(grid.model()->index(2, 1)).center();
    // A click is a press and a release over the same cell. The release reports no button as still
    // held, hence the different button state.
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &e);
    }
    EXPECT_EQ(clicked, (QList<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(itemClicked, grid.item(2, 1));
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.currentColumn(), 1);
    grid.setCurrentCell(0, 2);
    EXPECT_EQ(current.back(), (std::pair<int, int>{0, 2}));
    EXPECT_EQ(grid.currentItem(), nullptr) << "an empty current cell has no item";
    // Row and column -1 leave the grid without a current cell.
    grid.setCurrentCell(-1, -1);
    EXPECT_EQ(grid.currentRow(), -1);
}

}  // namespace
