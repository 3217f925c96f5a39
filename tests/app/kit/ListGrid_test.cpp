// Filling a list grid in one pass: texts, running numbers, alignment, and the
// view told of the whole block.
#include "app/kit/ListGrid.h"
#include "platform/grid/StringGrid.h"

#include <gtest/gtest.h>

namespace {

TEST(ListGridFill, WritesNumbersTextsAndAlignmentInOnePass)
{
    StringGrid g(4, 2);
    // Three headings for four columns: the last column stays without one and is hidden, which lets
    // it carry a key such as "K1" with each row.
    kit::PrepareListGrid(&g, {"순번", "이름", "금액"}, {30, 60, 60}, 4);
    // The first text of each row is empty because the fill writes the running number there.
    const std::vector<QStringList> first = {{"", "김일", "1,000", "K1"}, {"", "이이", "", "K2"}};
    ASSERT_TRUE(kit::SizeListGrid(&g, 1, "이름(", 2));
    // Counting starts after SizeListGrid, so changes made while sizing the grid are not included.
    int changed = 0;
    QObject::connect(g.model(), &QAbstractItemModel::dataChanged, [&] { ++changed; });
    // The inner ColumnAlignment centres column 0 and the outer one adds column 2 to that map;
    // column 1 has no entry.
    kit::FillListRows(&g, 2, [&](int i) -> const QStringList& { return first[i]; },
                      kit::ColumnAlignment({2}, Qt::AlignRight, kit::ColumnAlignment({0}, Qt::AlignCenter)));
    // Two rows of four cells give one signal, not one per cell. A view that repaints or measures
    // on dataChanged then does so once.
    EXPECT_EQ(changed, 1);
    // Mind the argument order: cells takes column then row, item takes row then column. Row 0 is
    // the heading, so row 2 is the second listed row.
    EXPECT_EQ(g.cells(0, 2), "2");
    EXPECT_EQ(g.cells(1, 1), "김일");
    EXPECT_EQ(g.cells(3, 2), "K2");  // hidden columns are written too
    // The map names only the horizontal side; the vertical centring is added by the fill.
    EXPECT_EQ(g.item(1, 2)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(g.item(1, 0)->textAlignment(), int(Qt::AlignCenter | Qt::AlignVCenter));
    EXPECT_TRUE(g.updatesEnabled());

    // Written again over the same rows: an empty text empties the old cell.
    const std::vector<QStringList> second = {{"", "박삼", "", "K3"}};
    kit::FillListRows(&g, 1, [&](int i) -> const QStringList& { return second[i]; });
    EXPECT_EQ(g.cells(1, 1), "박삼");
    // Column 2 of row 1 held "1,000" from the first fill.
    EXPECT_EQ(g.cells(2, 1), "");
    // Never past the rows the grid has.
    kit::FillListRows(&g, 5, [&](int) -> const QStringList& { return second[0]; });
    EXPECT_EQ(g.rowCount(), 3);
}

// Listing again over the rows of the last list leaves the grid as emptying it
// first does: texts, count, alignment, current cell and selection.
TEST(ListGridFill, RelistingOverOldRowsEndsAsEmptyingFirst)
{
    // Row numbers count the heading as row 0. With 6 rows listed before, a currentRow of 5 is the
    // fifth listed row, and after relisting with 3 rows it no longer exists.
    struct Case {
        const char* what;
        int before, after;  // rows listed first and then
        int currentRow;     // -1: none
        QList<int> selected;
    };
    const std::vector<Case> cases = {
        {"into a fresh grid", 0, 3, -1, {}},
        {"fewer rows, current past the first", 6, 3, 5, {5}},
        {"more rows, current on the first", 3, 6, 1, {1}},
        {"the same rows, current on the header", 4, 4, 0, {}},
        {"two rows selected, the current one past the first", 5, 2, 4, {1, 4}},
        {"none now", 5, 0, 3, {3}},
    };
    // Builds n rows whose tag tells old from new. rowsOf(2, "old") gives "old0" with "1,000" and
    // "K0", then "old1" with an empty amount and "K1".
    const auto rowsOf = [](int n, const char* tag) {
        std::vector<QStringList> rows;
        for (int i = 0; i < n; ++i)
            rows.push_back({"", QStringLiteral("%1%2").arg(QLatin1String(tag)).arg(i), i % 2 ? "" : "1,000",
                            QStringLiteral("K%1").arg(i)});
        return rows;
    };
    // Flattens what a user could notice into a list of strings, so that two grids compare with one
    // EXPECT_EQ. Alignment is taken only where the cell has text, as it shows nowhere else.
    const auto state = [](const StringGrid& g) {
        QStringList s{QString::number(g.rowCount()),
                      QStringLiteral("%1,%2").arg(g.currentRow()).arg(g.currentColumn())};
        for (const QModelIndex& i : g.selectionModel()->selectedIndexes())
            s << QStringLiteral("sel %1,%2").arg(i.row()).arg(i.column());
        for (int r = 0; r < g.rowCount(); ++r)
            for (int c = 0; c < g.columnCount(); ++c)
                s << g.cells(c, r) + u'/' + (g.item(r, c) && !g.cells(c, r).isEmpty()
                                                  ? QString::number(g.item(r, c)->textAlignment())
                                                  : QString());
        // selectedIndexes promises no order, so two equal selections could otherwise compare as
        // different.
        s.sort();
        return s;
    };
    const QHash<int, Qt::Alignment> align = kit::ColumnAlignment({2}, Qt::AlignRight);
    for (const Case& c : cases) {
        // Both grids go through the same first listing, current cell and selection. Only then do
        // they part: one is emptied and sized again, the other is relisted directly.
        StringGrid emptied(4, 2), relisted(4, 2);
        for (StringGrid* g : {&emptied, &relisted}) {
            kit::PrepareListGrid(g, {"순번", "이름(0)", "금액"}, {30, 60, 60}, 4);
            const std::vector<QStringList> first = rowsOf(c.before, "old");
            if (kit::SizeListGrid(g, 1, "이름(", c.before))
                kit::FillListRows(g, c.before, [&](int i) -> const QStringList& { return first[i]; }, align);
            // NoUpdate moves the current cell without selecting it, so the current row and the
            // selected rows can be set independently, as with current 4 and selected 1 and 4.
            if (c.currentRow >= 0)
                g->setCurrentCell(c.currentRow, 2, QItemSelectionModel::NoUpdate);
            for (int row : c.selected)
                g->selectionModel()->select(g->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        const std::vector<QStringList> second = rowsOf(c.after, "new");
        // The reference path: sizing to 0 rows first discards the old list before the new size is
        // set.
        kit::SizeListGrid(&emptied, 1, "이름(", 0);
        const bool listed = kit::SizeListGrid(&emptied, 1, "이름(", c.after);
        // RelistGrid must also return what SizeListGrid returns, because callers use that value to
        // decide whether to fill.
        EXPECT_EQ(kit::RelistGrid(&relisted, 1, "이름(", c.after), listed) << c.what;
        if (listed)
            for (StringGrid* g : {&emptied, &relisted})
                kit::FillListRows(g, c.after, [&](int i) -> const QStringList& { return second[i]; }, align);
        EXPECT_EQ(state(relisted), state(emptied)) << c.what;
    }
}

TEST(ListGridHeading, AFilledGridGoesBackToItsHeadingOverOneEmptyRow)
{
    StringGrid g(5, 4);
    g.setEditTriggers(QAbstractItemView::DoubleClicked);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            g.setCells(c, r, QStringLiteral("x"));
    // Starts from 5 columns and 4 rows full of "x" and must end with 3 columns and 2 rows, with no
    // old text left in either row.
    kit::HeadGrid(&g, {"순번", "이름(0)"}, 3);
    EXPECT_EQ(g.columnCount(), 3);
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.cells(0, 0), "순번");
    EXPECT_EQ(g.cells(1, 0), "이름(0)");
    EXPECT_EQ(g.cells(2, 0), "");  // a column past the headers: no heading, hidden
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(g.cells(c, 1), "") << c;
    EXPECT_FALSE(g.isColumnHidden(1));
    EXPECT_TRUE(g.isColumnHidden(2));
    // Editing stays as the grid had it.
    EXPECT_EQ(g.editTriggers(), QAbstractItemView::DoubleClicked);

    // More columns again: the hidden one comes back shown once it has a heading.
    kit::HeadGrid(&g, {"순번", "이름(0)", "금액"}, 3);
    // HeadGrid therefore has to show columns as well as hide them; otherwise a column hidden by an
    // earlier call would stay hidden under its new heading.
    EXPECT_FALSE(g.isColumnHidden(2));
    EXPECT_EQ(g.cells(2, 0), "금액");
}

}  // namespace
