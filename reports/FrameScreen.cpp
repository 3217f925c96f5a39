/*
 * Runs a list screen whose variations come from a Frame looked up by the screen's name, such as
 * which columns show and whether rows can be marked. The handlers use strip_ and grid_ unchecked,
 * so SetUpList must come before any of them. bbt_SelectClick renews rows_ and the grid together,
 * and a print reads the marks back through markedRows. Grid row r belongs to rows_[r - 1], because
 * row 0 is the heading; code that changes one side must keep the other in step.
 */
#include "reports/FrameScreen.h"

#include "app/kit/BusyCursor.h"
#include "app/shell/Messages.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Output.h"
#include "reports/ReportFilterStrip.h"

#include <QKeyEvent>
#include <optional>

namespace reportframe {

namespace {

// One filter object serves all the edits of a call. It is a child of the given parent, which
// deletes it, so OnEnter keeps no pointer.
class FrameEnterHook : public QObject {
public:
    FrameEnterHook(QObject* parent, const QList<QLineEdit*>& edits, std::function<void(QLineEdit*)> enter)
        : QObject(parent), enter_(std::move(enter))
    {
        for (QLineEdit* e : edits)
            e->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* edit = qobject_cast<QLineEdit*>(o);
        if (!edit)
            return false;
        // The text is selected on release, because the edit's own handling of the press sets the
        // cursor and would drop the selection.
        if (e->type() == QEvent::MouseButtonRelease) {
            edit->selectAll();
        } else if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            // Return is the main key, Enter the one on the keypad. Returning true stops the event
            // here, so the edit never sees the key press.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                enter_(edit);
                return true;
            }
        }
        return false;
    }

private:
    std::function<void(QLineEdit*)> enter_;
};

}  // namespace

void OnEnter(QObject* owner, const QList<QLineEdit*>& edits, std::function<void(QLineEdit*)> enter)
{
    new FrameEnterHook(owner, edits, std::move(enter));
}

// With three edits, Enter in the second (at = 1) moves to the third; there 3 < 3 fails and last
// runs. An edit may stand in the list only once, since indexOf finds its first place.
void EnterMoves(QObject* owner, const QList<QLineEdit*>& order, std::function<void()> last)
{
    OnEnter(owner, order, [order, last = std::move(last)](QLineEdit* edit) {
        const int at = int(order.indexOf(edit));
        if (at + 1 < order.size()) {
            order[at + 1]->setFocus();
            order[at + 1]->selectAll();
        } else if (last) {
            last();
        }
    });
}

// frame_ is a reference, so the row that FrameOf returns must outlive the screen.
FrameScreen::FrameScreen(QWidget* parent, const QString& screen) : ListScreen(parent), frame_(FrameOf(screen))
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void FrameScreen::AdvStringGrid1Click()
{
    strip_.print->setEnabled(currentIsData());
}

void FrameScreen::makeGrid(QWidget* holder, const ListShape& shape)
{
    shape_ = shape;
    printlist::GridSpec layout{
        .columns = shape.columns, .heading = shape.heading, .shown = frame_.visibleColumns, .rowHeight = 18};
    if (frame_.markColumn >= 0)
        layout.delegate = [mark = frame_.markColumn](StringGrid* g) {
            return new filterstrip::MarkDelegate(g, mark, {2, 0, 2, 0}, Qt::AlignLeft | Qt::AlignVCenter);
        };
    grid_ = printlist::MakeGrid(holder, layout);
    if (shape.followCurrent)
        connect(grid_, &StringGrid::currentCellChanged, this, [this](int row, int, int previous, int) {
            // Moves within a row are ignored. The check is virtual, so a screen's own version runs
            // here.
            if (row != previous)
                AdvStringGrid1Click();
        });
}

void FrameScreen::LoadCombos()
{
    FillFrameCombos(frame_, this);
}

void FrameScreen::FirstShown()
{
    printlist::ResetGrid(grid_, shape_.heading);
    LoadCombos();
    printlist::OpenOnToday({strip_.from, strip_.to, strip_.noticeDate}, strip_.cst);
}

bool FrameScreen::currentIsData() const
{
    const int row = grid_->currentRow();
    return row > 0 && row <= rows_.size() && !grid_->cells(0, row).isEmpty();
}

// The cells come from rows_, not from the grid, so text changed in the grid is not passed on. Any
// text in the mark column counts as a mark; grid row 3 is paired with rows_[2].
QList<QPair<int, QStringList>> FrameScreen::markedRows() const
{
    QList<QPair<int, QStringList>> marked;
    for (int r = 1; r < grid_->rowCount() && r <= rows_.size(); ++r)
        if (!grid_->cells(0, r).isEmpty() && !grid_->cells(frame_.markColumn, r).isEmpty())
            marked.append({r, rows_[r - 1]});
    return marked;
}

QList<QPair<int, QStringList>> FrameScreen::markedToPrint() const
{
    return currentIsData() ? markedRows() : QList<QPair<int, QStringList>>{};
}

// The returned function holds this screen's pointer and must not be called after the screen is
// gone.
FrameScreen::RowSend FrameScreen::SendByRow(int patnum, int name)
{
    return [this, patnum, name, preview = strip_.preview->isChecked()](const report::Document& doc,
                                                                       const QStringList& row) {
        return printlist::Send(this, doc, row.value(patnum) + u' ' + row.value(name), preview);
    };
}

void FrameScreen::bbt_SelectClick()
{
    if (const std::optional<qvs::Refused> refused = WorkplaceRefusal(
            frame_, strip_.from->date(), strip_.to->date(), frame_.examinee && !strip_.pat->text().trimmed().isEmpty(),
            strip_.cst->text().trimmed(), strip_.cstName->text())) {
        qvs::showMessage(this, refused->words);
        if (frame_.refusalFocus) {
            strip_.cst->setFocus();
            strip_.cst->selectAll();
        }
        return;
    }
    // The optional keeps the block until the method returns, not just to the end of the if. The
    // checks below are direct calls, so blocked signals do not stop them.
    std::optional<QSignalBlocker> quietReset;
    if (frame_.quietReset)
        quietReset.emplace(grid_);
    printlist::ResetGrid(grid_, shape_.heading);
    rows_.clear();
    kit::BusyCursor busy;
    const QList<QStringList> rows = ListRows();
    busy.release();
    if (rows.isEmpty()) {
        strip_.status->showMessage(QStringLiteral("등록된 자료가 없습니다."));
        // rows_ is empty by now, so the default check turns the print button off.
        if (frame_.checkWhenEmpty)
            AdvStringGrid1Click();
        return;
    }
    strip_.status->clearMessage();
    rows_ = rows;
    {
        // Filling the grid moves the current row; blocked signals keep that from starting the
        // check, which checkAfterList decides on below.
        const QSignalBlocker quiet(grid_);
        grid_->setRowCount(int(rows.size()) + 1);
        grid_->setCells(shape_.count, 0, QStringLiteral("묶음명(%1)").arg(rows.size()));
        for (int i = 0; i < rows.size(); ++i) {
            grid_->setRow(i + 1, rows[i]);
            for (const int c : frame_.centred)
                if (GridItem* item = grid_->item(i + 1, c))
                    item->setTextAlignment(Qt::AlignCenter);
        }
        grid_->setCurrentCell(1, 1);
    }
    if (frame_.checkAfterList)
        AdvStringGrid1Click();
}

void FrameScreen::AdvStringGrid1ClickCell(int row, int col)
{
    if (row != 0)
        return;
    // The labels hold the sort between clicks, and StripFilter reads them for the next query, so
    // they are set before it starts.
    const HeaderClick h = OnHeaderClick(frame_, col, strip_.sortKey->text(), strip_.sortDirection->text());
    strip_.sortKey->setText(h.key);
    strip_.sortDirection->setText(h.direction);
    if (h.query)
        bbt_SelectClick();
}

void FrameScreen::AdvStringGrid1MouseDown(int button, int modifiers, int row, int col)
{
    if (frame_.markColumn >= 0)
        filterstrip::MarkOnPress(grid_, frame_.markColumn, button, modifiers, row, col);
}

void FrameScreen::AdvStringGrid1MouseUp(int button, int modifiers, int row)
{
    if (frame_.markColumn >= 0)
        filterstrip::MarkOnRelease(grid_, frame_.markColumn, button, modifiers, row);
}

void FrameScreen::bbt_cstClick()
{
    if (filterstrip::PickWorkplace(this, strip_.cst, strip_.cstName))
        bbt_SelectClick();
}

void FrameScreen::bbt_patClick()
{
    if (filterstrip::PickExaminee(
            this, strip_.pat,
            {.name = strip_.patName, .residentNo = strip_.residentNo, .sex = strip_.sex, .age = strip_.age}))
        bbt_SelectClick();
}

}  // namespace reportframe
