/*
 * Keeps row marks as text in one column, where any non-empty cell means marked. A row whose column
 * 0 is empty holds no data and stays unmarked.
 */
#include "screens/reception/GridMarks.h"

#include "app/common/Utilities.h"
#include "platform/grid/StringGrid.h"

namespace desk {

bool IsMarked(StringGrid* grid, int markCol, int row) { return !grid->cells(markCol, row).isEmpty(); }

void MarkAll(StringGrid* grid, int markCol, bool on)
{
    for (int r = grid->fixedRows(); r < grid->rowCount(); ++r)
        SetGridMark(grid, markCol, r, on && !grid->cells(0, r).isEmpty());
}

void MarkOnClick(StringGrid* grid, int markCol, int row, Qt::KeyboardModifiers keys)
{
    if (row < grid->fixedRows() || grid->cells(0, row).isEmpty())
        return;
    if (keys & Qt::ControlModifier) {
        if (!IsMarked(grid, markCol, row)) {
            SetGridMark(grid, markCol, row, true);
            return;
        }
        // Counted before clearing: with rows 3 and 5 marked, Ctrl+click on 5 clears it and makes
        // row 3 current. With 5 alone marked, nothing changes.
        if (CountGridColumnY(grid, markCol) > 1)
            SetGridMark(grid, markCol, row, false);
        if (CountGridColumnY(grid, markCol) == 1)
            for (int r = grid->fixedRows(); r < grid->rowCount(); ++r)
                if (IsMarked(grid, markCol, r) && r != row)
                    grid->setCurrentCell(r, 0);
        return;
    }
    const GridRect sel = grid->selectionRect();
    // Without Shift the range shrinks to the clicked row, whatever the grid has selected; rows
    // outside the range lose their marks.
    const int top = (keys & Qt::ShiftModifier) ? sel.top : row;
    const int bottom = (keys & Qt::ShiftModifier) ? sel.bottom : row;
    for (int r = grid->fixedRows(); r < grid->rowCount(); ++r)
        SetGridMark(grid, markCol, r, r >= top && r <= bottom && !grid->cells(0, r).isEmpty());
}

}  // namespace desk
