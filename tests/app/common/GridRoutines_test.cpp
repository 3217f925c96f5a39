/*
 * Runs the grid clearing, marking and row-swapping routines and the date-range routine on widgets
 * built in memory. Before a clearing or a swap, the grids are filled with texts that name each
 * cell's column and row, so a cell that was moved, emptied or wrongly kept shows up by its own
 * text. The clearing routines share one table of expected bounds, and every remaining cell is
 * compared with it. The date cases set two pickers, call the routine once and read both dates
 * back.
 */
#include "app/common/Utilities.h"
#include "platform/grid/StringGrid.h"

#include <QDateEdit>
#include <gtest/gtest.h>

namespace {

QString tag(int c, int r) { return QString::number(c) + u':' + QString::number(r); }

void fill(StringGrid& grid)
{
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.colCount(); ++c)
            grid.setCells(c, r, tag(c, r));
}

// The rectangle a routine must empty: from firstRow down and from firstCol to lastCol, both
// columns included. Cells outside it must keep their text.
struct ClearCase {
    const char* name;
    void (*routine)(StringGrid*);
    int firstRow, firstCol, lastCol, rowsAfter;  // rowsAfter -1: unchanged
};

TEST(GridClearing, EmptiesTheirRowsAndColumnsAndSetTheRowCount)
{
    const ClearCase cases[] = {
        {"ClearGrid", ClearGrid, 1, 0, 200, 2},
        {"ClearGridKeepRowCount", ClearGridKeepRowCount, 1, 0, 200, -1},
        {"ClearGridAndHeader", ClearGridAndHeader, 0, 0, 200, 1},
        {"ClearGridAndHeaderKeepRowCount", ClearGridAndHeaderKeepRowCount, 0, 0, 200, -1},
        {"ClearGridKeepFirstColumn", ClearGridKeepFirstColumn, 1, 1, 200, -1},
        {"ClearGridKeepTwoHeaderRows", ClearGridKeepTwoHeaderRows, 2, 0, 600, 3},
        {"ClearGridKeepTwoHeaderRowsThreeCols", ClearGridKeepTwoHeaderRowsThreeCols, 2, 3, 200, -1},
    };
    for (const ClearCase& k : cases) {
        SCOPED_TRACE(k.name);
        // 605 columns reach past both column limits in the table, 200 and 600, so the cells just
        // beyond each limit are checked as well.
        StringGrid grid(605, 10);
        fill(grid);
        grid.item(0, 5)->setBackground(Qt::yellow);
        grid.item(1, 5)->setBackground(Qt::yellow);
        k.routine(&grid);
        EXPECT_EQ(grid.rowCount(), k.rowsAfter < 0 ? 10 : k.rowsAfter);
        EXPECT_EQ(grid.colCount(), 605);
        int wrong = 0;
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.colCount(); ++c) {
                const bool emptied = r >= k.firstRow && c >= k.firstCol && c <= k.lastCol;
                // Only a mismatch raises the counter, and only the first three are reported, so a
                // routine that goes wrong does not print thousands of cells.
                if (grid.cells(c, r) != (emptied ? QString() : tag(c, r)) && ++wrong <= 3)
                    ADD_FAILURE() << "cell " << c << "," << r << ": " << grid.cells(c, r).toStdString();
            }
        // Only the text goes; the cell's formatting stays.
        EXPECT_EQ(grid.item(0, 5)->background().color(), QColor(Qt::yellow));
        // ClearGridAndHeader leaves a single row, so there is no row 1 whose colour could be read.
        if (grid.rowCount() > 1) {
            EXPECT_EQ(grid.item(1, 5)->background().color(), QColor(Qt::yellow));
        }
    }
}

TEST(GridClearing, GrowsAOneRowGridAndLeavesAnEmptyGridEmpty)
{
    StringGrid one(3, 1);
    fill(one);
    // The header row is kept and an empty row is added below it, giving the usual two rows.
    ClearGrid(&one);
    EXPECT_EQ(one.rowCount(), 2);
    EXPECT_EQ(one.cells(1, 0), tag(1, 0));
    EXPECT_EQ(one.cells(1, 1), QString());

    StringGrid empty(3, 0);
    // Both routines otherwise set a fixed row count, 2 and 3, but a grid without rows stays at 0.
    ClearGrid(&empty);
    ClearGridKeepTwoHeaderRows(&empty);
    EXPECT_EQ(empty.rowCount(), 0);
}

TEST(GridMarks, MarkCountAndSwapRows)
{
    // 31 columns give the swap one column, number 30, beyond the last one it exchanges.
    StringGrid grid(31, 6);
    grid.setSelectionRect({.left = 0, .top = 2, .right = 30, .bottom = 3});
    // Row 5 alone starts marked and lies outside the selection, so the marking below must also
    // clear old marks.
    for (int r = 0; r < 6; ++r)
        SetGridMark(&grid, 0, r, r == 5);
    MarkSelectedGridRows(&grid, 0);
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(grid.cells(0, r), r == 2 || r == 3 ? u"◀"_qs : QString()) << r;  // row 5 loses its mark
    EXPECT_EQ(CountGridColumnY(&grid, 0), 2);

    SetGridMark(&grid, 0, 2, false);
    grid.setCells(0, 4, u"◀ "_qs);  // only the exact mark counts
    EXPECT_EQ(CountGridColumnY(&grid, 0), 1);

    fill(grid);
    EXPECT_TRUE(SwapGridRowWithNext(&grid, 1));
    EXPECT_EQ(grid.cells(0, 1), tag(0, 1));  // the row number stays
    EXPECT_EQ(grid.cells(1, 1), tag(1, 2));
    EXPECT_EQ(grid.cells(29, 1), tag(29, 2));
    EXPECT_EQ(grid.cells(29, 2), tag(29, 1));
    EXPECT_EQ(grid.cells(30, 1), tag(30, 1));  // beyond column 29 nothing moves

    // Row 5 is the last of six and has no next row, and -1 is no row. Both calls return false and
    // leave the cells alone.
    EXPECT_FALSE(SwapGridRowWithNext(&grid, 5));
    EXPECT_FALSE(SwapGridRowWithNext(&grid, -1));
    EXPECT_EQ(grid.cells(1, 5), tag(1, 5));
}

TEST(GridMarks, NoSelectionMarksNothing)
{
    StringGrid grid(2, 3);
    SetGridMark(&grid, 1, 1, true);
    // With no selection, the mark set on row 1 is still cleared, so the count falls to 0.
    MarkSelectedGridRows(&grid, 1);
    EXPECT_EQ(CountGridColumnY(&grid, 1), 0);
}

struct SyncCase {
    QDate from, to;
    int mode;
    QDate fromAfter, toAfter;
};

TEST(SyncDateRange, MovesOnlyTheNamedPickerAndOnlyWhenOutOfOrder)
{
    const QDate a(2024, 3, 1), b(2024, 3, 9);
    // Mode 0 lets the second picker follow the first, and mode 1 the first follow the second. With
    // another mode, such as 2 or -1, even a reversed range stays as it is.
    const SyncCase cases[] = {
        {b, a, 0, b, b},  // to earlier: to follows from
        {b, a, 1, a, a},  // to earlier: from follows to
        {a, b, 0, a, b},
        {a, b, 1, a, b},
        {a, a, 0, a, a},
        {a, a, 1, a, a},
        {b, a, 2, b, a},
        {b, a, -1, b, a},
    };
    for (const SyncCase& c : cases) {
        QDateEdit from(c.from), to(c.to);
        SyncDateRange(&from, &to, c.mode);
        EXPECT_EQ(from.date(), c.fromAfter) << c.mode;
        EXPECT_EQ(to.date(), c.toAfter) << c.mode;
    }
}

}  // namespace
