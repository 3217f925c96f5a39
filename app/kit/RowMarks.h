#pragma once
// Row marks ("◀" in a mark column) of the list grids that select rows for a
// bulk action: a plain click, a drag or Shift+click marks exactly the selected
// rows, Ctrl+click toggles one row but never removes the last mark, a right
// click marks every row where the grid offers it. Nothing happens while column
// 0 of the current row is empty. Marked rows are painted apart.
#include <QColor>
#include <QFont>
#include <QObject>
#include <Qt>
#include <functional>

class StringGrid;

namespace kit {

// Applies a left click on `row` with the keys held; rows below the fixed rows only.
void MarkOnClick(StringGrid* grid, int markCol, int row, Qt::KeyboardModifiers keys);
// Marks or clears every data row.
void MarkAll(StringGrid* grid, int markCol, bool on);
bool IsMarked(StringGrid* grid, int markCol, int row);

// Marks exactly the data rows of the grid's selection.
void MarkSelectedRows(StringGrid* grid, int markCol);
// With no row marked, marks the rows the clerk sees selected (the current row
// when nothing is selected), those with column 0 filled; true when a row is marked.
bool MarkSelectionWhenNone(StringGrid* grid, int markCol);
// False while column 0 of the row is empty: the marks then stay as they are.
// The row is the clicked one for a left button (the click makes it current)
// and the current one for the right button.
bool MarksActive(StringGrid* grid, int row);

// The mouse on a marked list, event by event. `rightMarksAll`: a right press
// marks every data row. A plain or Shift left press is applied after the grid
// has moved its selection (MarkSelectedRows); a Ctrl press toggles the row and
// keeps the selection; a release without Ctrl marks a selection of several
// rows (a drag); a Ctrl release with one row left marked moves the current row
// to it when the clicked row is not marked.
void MarkOnRightPress(StringGrid* grid, int markCol, bool rightMarksAll);
void MarkOnCtrlPress(StringGrid* grid, int markCol, int row);
void MarkOnRelease(StringGrid* grid, int markCol, int row, Qt::KeyboardModifiers keys);

// How a marked row is drawn: "굴림체" 9 points, blue, on money green when it
// is the current row and on a light beige otherwise.
struct MarkedLook {
    QFont font;
    QColor text;
    QColor background;
};
MarkedLook MarkedRowLook(bool current);

// Attaches the mouse handling and the painting to a grid (it becomes the
// grid's child). `painted` decides which rows are drawn marked; by default
// those whose mark cell is not empty. A mark column below 0 only paints.
class RowMarker : public QObject {
    Q_OBJECT
public:
    RowMarker(StringGrid* grid, int markCol, bool rightMarksAll, std::function<bool(int row)> painted = {});
    int markColumn() const { return col_; }
    // The rows drawn marked.
    bool isPainted(int row) const;
    void repaint();

signals:
    // After every change of the marks by the mouse.
    void marksChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    StringGrid* grid_;
    QObject* viewport_ = nullptr;  // the watched one; compared only, never called
    int col_;
    bool rightAll_;
    std::function<bool(int)> painted_;
    bool plainPress_ = false;
};

}  // namespace kit
