/*
 * Keeps a column of row marks in a grid and paints the marked rows. A cell that is not empty is
 * the mark, so the grid itself holds the state and the free functions work on it directly.
 * RowMarker turns mouse events into calls to those functions, redraws and emits marksChanged. A
 * plain press is handled in two steps: the event filter notes it, and the marks are set once the
 * view has moved its selection.
 */
#include "app/kit/RowMarks.h"

#include "app/common/Utilities.h"
#include "platform/grid/StringGrid.h"

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace kit {

bool IsMarked(StringGrid* grid, int markCol, int row) { return !grid->cells(markCol, row).isEmpty(); }

// A row whose column 0 is empty holds no entry; it is left unmarked even when all are switched on.
void MarkAll(StringGrid* grid, int markCol, bool on)
{
    for (int r = grid->fixedRows(); r < grid->rowCount(); ++r)
        SetGridMark(grid, markCol, r, on && !grid->cells(0, r).isEmpty());
}

void MarkOnClick(StringGrid* grid, int markCol, int row, Qt::KeyboardModifiers keys)
{
    if (row < grid->fixedRows() || grid->cells(0, row).isEmpty())
        return;
    // Ctrl toggles the clicked row alone, but the last mark is not taken off.
    if (keys & Qt::ControlModifier) {
        if (!IsMarked(grid, markCol, row)) {
            SetGridMark(grid, markCol, row, true);
            return;
        }
        if (CountGridColumnY(grid, markCol) > 1)
            SetGridMark(grid, markCol, row, false);
        // When one mark is left on another row, the current cell follows it: with rows 5 and 7
        // marked, Ctrl on 5 clears it and makes 7 current.
        if (CountGridColumnY(grid, markCol) == 1)
            for (int r = grid->fixedRows(); r < grid->rowCount(); ++r)
                if (IsMarked(grid, markCol, r) && r != row)
                    grid->setCurrentCell(r, 0);
        return;
    }
    const GridRect sel = grid->selectionRect();
    // Shift takes the span of the grid's selection, any other click the one row; rows outside the
    // span lose their mark.
    const int top = (keys & Qt::ShiftModifier) ? sel.top : row;
    const int bottom = (keys & Qt::ShiftModifier) ? sel.bottom : row;
    for (int r = grid->fixedRows(); r < grid->rowCount(); ++r)
        SetGridMark(grid, markCol, r, r >= top && r <= bottom && !grid->cells(0, r).isEmpty());
}

void MarkSelectedRows(StringGrid* grid, int markCol)
{
    const GridRect sel = grid->selectionRect();
    // Starting at 1 or later keeps row 0 out even in a grid with no fixed rows.
    for (int r = std::max(grid->fixedRows(), 1); r < grid->rowCount(); ++r)
        SetGridMark(grid, markCol, r, r >= sel.top && r <= sel.bottom);
}

// Marks already there win over the selection. The result says whether a mark stands at the end, so
// a caller can stop on false.
bool MarkSelectionWhenNone(StringGrid* grid, int markCol)
{
    const int first = std::max(grid->fixedRows(), 1);
    for (int r = first; r < grid->rowCount(); ++r)
        if (IsMarked(grid, markCol, r))
            return true;
    QList<int> rows;
    // The selection lists cells, so a row selected across several columns comes up several times
    // and is taken once.
    for (const QModelIndex& i : grid->selectionModel()->selectedIndexes())
        if (!rows.contains(i.row()))
            rows << i.row();
    // With nothing selected, the current row stands in.
    if (rows.isEmpty() && grid->currentRow() >= first)
        rows << grid->currentRow();
    bool any = false;
    for (int r : rows)
        if (r >= first && r < grid->rowCount() && !grid->cells(0, r).isEmpty()) {
            SetGridMark(grid, markCol, r, true);
            any = true;
        }
    return any;
}

bool MarksActive(StringGrid* grid, int row)
{
    // A row of -1 is what rowAt gives for a click where no row lies.
    return row >= 0 && !grid->cells(0, row).isEmpty();
}

void MarkOnRightPress(StringGrid* grid, int markCol, bool rightMarksAll)
{
    if (!rightMarksAll)
        return;
    for (int r = std::max(grid->fixedRows(), 1); r < grid->rowCount(); ++r)
        SetGridMark(grid, markCol, r, true);
}

void MarkOnCtrlPress(StringGrid* grid, int markCol, int row)
{
    if (row < std::max(grid->fixedRows(), 1) || row >= grid->rowCount())
        return;
    if (!IsMarked(grid, markCol, row))
        SetGridMark(grid, markCol, row, true);
    else if (CountGridColumnY(grid, markCol) > 1)
        SetGridMark(grid, markCol, row, false);
}

// Ends a click. After a Ctrl press that unmarked its row and left one mark, the current cell moves
// to that mark. Without Ctrl, a selection over several rows is marked anew, as after a drag; a
// single row keeps what the press set.
void MarkOnRelease(StringGrid* grid, int markCol, int row, Qt::KeyboardModifiers keys)
{
    if (keys & Qt::ControlModifier) {
        if (CountGridColumnY(grid, markCol) != 1 || IsMarked(grid, markCol, row))
            return;
        for (int r = std::max(grid->fixedRows(), 1); r < grid->rowCount(); ++r)
            if (IsMarked(grid, markCol, r)) {
                // NoUpdate moves the current cell without touching the selection.
                grid->setCurrentCell(r, grid->currentColumn() < 0 ? 0 : grid->currentColumn(),
                                     QItemSelectionModel::NoUpdate);
                return;
            }
        return;
    }
    const GridRect sel = grid->selectionRect();
    if (sel.bottom > sel.top)
        MarkSelectedRows(grid, markCol);
}

MarkedLook MarkedRowLook(bool current)
{
    QFont f(QStringLiteral("굴림체"));
    f.setPointSize(9);
    return {f, QColor(Qt::blue), current ? QColor(0xC0, 0xDC, 0xC0) : QColor(0xFE, 0xF4, 0xE2)};
}

namespace {

class MarkedRowDelegate : public QStyledItemDelegate {
public:
    MarkedRowDelegate(RowMarker* marker, StringGrid* grid) : QStyledItemDelegate(grid), marker_(marker), grid_(grid) {}

protected:
    // Alters just the style option for this painting; no cell's own font or colour is changed.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!marker_->isPainted(index.row()))
            return;
        const MarkedLook look = MarkedRowLook(index.row() == grid_->currentRow());
        option->font = look.font;
        option->palette.setColor(QPalette::Text, look.text);
        option->palette.setColor(QPalette::HighlightedText, look.text);
        option->backgroundBrush = look.background;
        // The mark shows which rows an action takes, not the selection.
        option->state &= ~QStyle::State_Selected;
    }

private:
    RowMarker* marker_;
    StringGrid* grid_;
};

}  // namespace

// The marker and its delegate are children of the grid and go with it. A `painted` function
// replaces the mark test in isPainted, and is needed when markCol is below 0, since there is no
// mark column to read then.
RowMarker::RowMarker(StringGrid* grid, int markCol, bool rightMarksAll, std::function<bool(int row)> painted)
    : QObject(grid), grid_(grid), col_(markCol), rightAll_(rightMarksAll), painted_(std::move(painted))
{
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setItemDelegate(new MarkedRowDelegate(this, grid));
    if (markCol < 0)
        return;  // painting only
    viewport_ = grid->viewport();
    viewport_->installEventFilter(this);
    // The view has moved its selection when it reports the press.
    connect(grid, &QAbstractItemView::pressed, this, [this](const QModelIndex&) {
        // The view reports presses of other buttons too; the flag lets through those the filter
        // noted as plain left presses.
        if (!plainPress_)
            return;
        plainPress_ = false;
        MarkSelectedRows(grid_, col_);
        repaint();
        emit marksChanged();
    });
}

bool RowMarker::isPainted(int row) const
{
    if (row < std::max(grid_->fixedRows(), 1))
        return false;
    return painted_ ? painted_(row) : IsMarked(grid_, col_, row);
}

// A mark changes one cell but the look covers its whole row, so the viewport is redrawn.
void RowMarker::repaint() { grid_->viewport()->update(); }

// Runs before the view handles the event, so at a press the grid still has its old selection.
// Returning true withholds the event from the view, which happens for a Ctrl press alone.
bool RowMarker::eventFilter(QObject* watched, QEvent* e)
{
    // The viewport's events reach the filter while the grid is being destroyed:
    // nothing of the grid is called before the event is known to be a click.
    if ((e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease) ||
        watched != viewport_)
        return QObject::eventFilter(watched, e);
    auto* m = static_cast<QMouseEvent*>(e);
    const int row = grid_->rowAt(int(m->position().y()));
    // Cleared on each press and release that gets this far, so a note from an earlier press cannot
    // be taken for a new one.
    plainPress_ = false;
    // A left click makes its row the current one; a right click leaves the current row.
    const int current = grid_->currentRow() >= 0 ? grid_->currentRow() : row;
    // A left click is judged by the row under the mouse, a right click by the current row; without
    // an entry there, the marks stay as they are.
    if (!MarksActive(grid_, m->button() == Qt::LeftButton ? row : current))
        return QObject::eventFilter(watched, e);
    const bool press = e->type() == QEvent::MouseButtonPress;
    const bool ctrl = m->modifiers() & Qt::ControlModifier;
    if (m->button() == Qt::RightButton) {
        if (press && rightAll_) {
            MarkOnRightPress(grid_, col_, true);
            repaint();
            emit marksChanged();
        }
        return QObject::eventFilter(watched, e);
    }
    if (m->button() != Qt::LeftButton)
        return QObject::eventFilter(watched, e);
    if (press && ctrl) {
        MarkOnCtrlPress(grid_, col_, row);
        repaint();
        emit marksChanged();
        return true;  // the marks decide, the selection stays
    }
    if (press) {
        plainPress_ = true;
        return QObject::eventFilter(watched, e);
    }
    // Left releases with Ctrl come here too, although their press was withheld from the view.
    MarkOnRelease(grid_, col_, row, m->modifiers());
    repaint();
    emit marksChanged();
    return QObject::eventFilter(watched, e);
}

}  // namespace kit
