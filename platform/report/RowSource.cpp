/*
 * Copies texts into a row source, from plain rows or out of a string grid, so later changes to the
 * grid do not reach it. Rows keep all their columns; which ones a list shows is held apart, as
 * column numbers.
 */
#include "platform/report/RowSource.h"

#include "platform/grid/StringGrid.h"

namespace report {

RowSource RowSource::fromRows(QList<QStringList> rows, QStringList heading)
{
    RowSource s;
    // The longest row or heading sets the width: a heading of 2 cells and a row of 4 show columns
    // 0 to 3.
    int width = int(heading.size());
    for (const QStringList& r : rows)
        width = qMax(width, int(r.size()));
    s.rows_ = std::move(rows);
    s.heading_ = std::move(heading);
    for (int c = 0; c < width; ++c)
        s.shown_ << c;
    return s;
}

RowSource RowSource::fromGrid(const StringGrid& grid)
{
    RowSource s;
    const int cols = grid.colCount();
    auto rowAt = [&](int r) {
        QStringList cells;
        cells.reserve(cols);
        for (int c = 0; c < cols; ++c)
            cells << grid.cells(c, r);
        return cells;
    };
    const int first = grid.fixedRows();
    if (first > 0)
        s.heading_ = rowAt(0);
    for (int r = first; r < grid.rowCount(); ++r)
        s.rows_ << rowAt(r);
    for (int c = 0; c < cols; ++c)
        if (!grid.isColumnHidden(c))
            s.shown_ << c;
    return s;
}

QString RowSource::cell(int row, int col) const
{
    if (row < 0 || row >= rows_.size())
        return {};
    // value() gives an empty text for a column outside the row, so rows may differ in length.
    return rows_.at(row).value(col);
}

}  // namespace report
