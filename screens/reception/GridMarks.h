#pragma once
// Row marks ("◀" in a hidden column) of the desk's list dialogs: a plain click
// marks the selected rows only, Ctrl+click toggles one row but never removes the
// last mark, Shift+click marks the selected range.
#include <Qt>

class StringGrid;

namespace desk {

// Applies a left click on `row` with the keys held; rows below the fixed rows only.
void MarkOnClick(StringGrid* grid, int markCol, int row, Qt::KeyboardModifiers keys);
// Marks or clears every data row.
void MarkAll(StringGrid* grid, int markCol, bool on);
bool IsMarked(StringGrid* grid, int markCol, int row);

}  // namespace desk
