/*
 * Sets up, sizes and fills grids whose row 0 is the heading and whose data starts at row 1. A grid
 * is first headed, then sized for n rows, which also writes the count into a heading cell, and
 * then filled in one pass; the fill writes no further than the rows already there, so sizing has
 * to come first. A separate object turns changes of the current row and clicks into loads.
 */
#include "app/kit/ListGrid.h"

#include "app/common/Utilities.h"
#include "platform/grid/StringGrid.h"

#include <QItemSelectionModel>
#include <QScrollBar>

#include <algorithm>
#include <memory>
#include <vector>

namespace kit {

void PrepareListGrid(StringGrid* g, const QStringList& headers, const QList<int>& widths, int cols)
{
    g->setColumnCount(cols);
    g->setRowCount(2);
    g->setFixedRows(1);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int col = 0; col < cols; ++col)
        g->setColumnHidden(col, col >= headers.size());
    for (int col = 0; col < widths.size(); ++col)
        g->setColumnWidth(col, widths[col]);
    for (int col = 0; col < headers.size(); ++col)
        g->setCells(col, 0, headers[col]);
}

void ResetListGrid(StringGrid* g, const QStringList& headers, int cols, bool oneRow)
{
    g->setColCount(cols);
    g->setRowCount(2);
    g->setFixedRows(1);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (oneRow)
        g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < cols; ++c) {
        // value() gives an empty string past the end of the headers, so the hidden columns get a
        // blank heading.
        g->setCells(c, 0, headers.value(c));
        g->setColumnHidden(c, c >= headers.size());
    }
    ClearGrid(g);
}

void HeadGrid(StringGrid* g, const QStringList& headers, int cols)
{
    g->setColCount(cols);
    g->setFixedRows(1);
    g->setRowCount(2);
    for (int c = 0; c < cols; ++c) {
        g->setCells(c, 0, headers.value(c));
        // Shrinking to two rows keeps row 1 with its old texts, so they are blanked here.
        g->setCells(c, 1, {});
        g->setColumnHidden(c, c >= headers.size());
    }
}

void AlignColumns(StringGrid* g, const QList<int>& cols, Qt::Alignment a)
{
    g->alignColumns(cols, 1, a | Qt::AlignVCenter);
}

bool SizeListGrid(StringGrid* g, int nameCol, const QString& prefix, int n)
{
    ClearGrid(g);
    // The prefix brings the opening bracket: "List(" reads "List(0)" here and "List(12)" once 12
    // rows are sized. Written before the early return, so an empty list shows zero.
    g->setCells(nameCol, 0, prefix + QStringLiteral("0)"));
    if (n < 1)
        return false;
    g->setRowCount(n + 1);
    g->setCells(nameCol, 0, prefix + QString::number(n) + u')');
    return true;
}

bool RelistGrid(StringGrid* g, int nameCol, const QString& prefix, int n)
{
    if (n < 1)
        return SizeListGrid(g, nameCol, prefix, n);
    // What dropping all but the first row would do: rows past it lose their
    // selection, a current cell there moves to row 1 in its column, and the
    // list shows its top.
    QItemSelectionModel* selection = g->selectionModel();
    if (g->rowCount() > 2 && g->columnCount() > 0)
        selection->select(QItemSelection(g->model()->index(2, 0),
                                         g->model()->index(g->rowCount() - 1, g->columnCount() - 1)),
                          QItemSelectionModel::Deselect);
    // NoUpdate moves the current cell without selecting anything. This comes before the resize,
    // since Qt picks a neighbouring row itself when the current one is removed.
    if (g->currentRow() >= 2)
        selection->setCurrentIndex(g->model()->index(1, g->currentColumn()), QItemSelectionModel::NoUpdate);
    g->verticalScrollBar()->setValue(0);
    g->setRowCount(n + 1);
    g->setCells(nameCol, 0, prefix + QString::number(n) + u')');
    return true;
}

namespace {

// One entry per grid column, 0 where no alignment is given; keys outside the grid are skipped.
// With 3 columns, keys 1 and 7 fill only entry 1.
std::vector<int> columnAlignment(const StringGrid* g, const QHash<int, Qt::Alignment>& align)
{
    const int cols = g->columnCount();
    std::vector<int> aligned(static_cast<size_t>(std::max(cols, 0)), 0);
    for (auto a = align.constBegin(); a != align.constEnd(); ++a)
        if (a.key() >= 0 && a.key() < cols)
            aligned[size_t(a.key())] = int(*a | Qt::AlignVCenter);
    return aligned;
}

}  // namespace

void FillListRows(StringGrid* g, int n, const std::function<const QStringList&(int)>& row,
                  const QHash<int, Qt::Alignment>& align)
{
    // The heading takes one row, so a grid of 5 rows accepts at most 4 even when n is larger.
    g->fillRows(1, std::min(n, g->rowCount() - 1), row, columnAlignment(g, align), true);
}

void FillListRows(StringGrid* g, std::vector<QStringList>& rows, const QHash<int, Qt::Alignment>& align)
{
    g->takeRows(1, std::min(int(rows.size()), g->rowCount() - 1), [&rows](int i) -> QStringList& { return rows[size_t(i)]; },
                columnAlignment(g, align), true);
}

void TakeListRows(StringGrid* g, int n, const std::function<QStringList&(int)>& row,
                  const QHash<int, Qt::Alignment>& align)
{
    g->takeRows(1, std::min(n, g->rowCount() - 1), row, columnAlignment(g, align), true);
}

QHash<int, Qt::Alignment> ColumnAlignment(const QList<int>& cols, Qt::Alignment a, QHash<int, Qt::Alignment> into)
{
    // A column already in `into` takes the new alignment, so in chained calls the last one wins.
    for (int c : cols)
        into.insert(c, a);
    return into;
}

RowChooser::RowChooser(StringGrid* g, QObject* owner, std::function<void()> choose) : QObject(owner)
{
    // Moving along the same row loads nothing. Row numbers are not filtered here, so choose() also
    // runs when the current row becomes the heading or -1.
    connect(g, &StringGrid::currentCellChanged, this, [this, choose](int row, int, int previous) {
        if (row != previous) {
            // Set before choose() runs, so a forget() called from inside it still holds.
            loaded_ = row;
            choose();
        }
    });
    connect(g, &StringGrid::cellClicked, this, [this, g, choose](int row) {
        if (row < 1)
            return;
        // Pressing row 4 while row 2 is current loads row 4 and sets loaded_ to 4; the click that
        // follows only resets it to -1. The next click on row 4 then loads it again.
        if (row == loaded_)
            loaded_ = -1;
        else if (row == g->currentRow())
            choose();
    });
}

}  // namespace kit
