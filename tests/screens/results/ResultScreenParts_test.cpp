// The shared pieces of the result screens that hold rules of their own.
#include "platform/grid/StringGrid.h"
#include "screens/results/ResultScreenParts.h"

#include <gtest/gtest.h>

// A grid's items: the codes with their values, both trimmed; a later row of a
// code decides and an empty value drops the code; a row without a code counts
// for nothing.
TEST(ResultGridItems, LaterRowsDecideAndEmptyValuesDrop)
{
    StringGrid g(3, 6);
    const char* rows[][2] = {{"", "결과"}, {" A01 ", " 12 "}, {"B02", "5"}, {"B02", " "}, {"", "99"}, {"A01", "13"}};
    for (int r = 0; r < 6; ++r) {
        g.setCells(0, r, QString::fromUtf8(rows[r][0]));
        g.setCells(2, r, QString::fromUtf8(rows[r][1]));
    }
    const QHash<QString, QString> items = results::GridItems(&g, 0, 2);
    EXPECT_EQ(items, (QHash<QString, QString>{{"A01", "13"}}));
}

// A row's visit: the number, the five key parts from the key column on and the
// exam date; the current row, or the first data row while none is current.
TEST(ResultGridItems, RowVisitAndCurrentRow)
{
    StringGrid g(9, 3);
    const QStringList cells = {"", "P1", "20260105", "1", "A", "01", "1", "", "20260106"};
    for (int c = 0; c < cells.size(); ++c)
        g.setCells(c, 2, cells[c]);
    const VisitDay v = results::RowVisit(&g, 2, 1, 2, 8);
    EXPECT_EQ(v, VisitDay("P1", "20260105", "1", "A", "01", "1", "20260106"));
    EXPECT_EQ(results::CurrentDataRow(&g), 1);
    g.setCurrentCell(2, 0);
    EXPECT_EQ(results::CurrentDataRow(&g), 2);
    g.setCurrentCell(0, 0);
    EXPECT_EQ(results::CurrentDataRow(&g), 1);
}
