/*
 * Wires the filter row and list grid of a screen: date ranges, code and name edits, search picks,
 * keys, mouse presses and row marks. Most of it hangs on StripHook, an event filter that sees an
 * event before the watched widget does and either swallows it or lets it through. WireGridMouse
 * turns a grid's mouse events into calls with button, modifiers and row, the values MarkOnPress
 * and MarkOnRelease take. MarkDelegate paints the marks those two set, and GridExcelList copies a
 * grid into a row source for export.
 */
#include "app/kit/FilterStrip.h"

#include "app/kit/Codes.h"
#include "app/kit/RowMarks.h"
#include "app/kit/Search.h"

#include "app/common/Utilities.h"
#include "app/dialogs/TQVPATSF1.h"
#include "app/dialogs/TQVSCOMF1.h"
#include "app/shell/Messages.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <memory>

namespace kit {

namespace {

// An event filter of one watched object that hands its events to a function;
// true from the function stops the event.
class StripHook : public QObject {
public:
    StripHook(QObject* parent, std::function<bool(QEvent*)> act) : QObject(parent), act_(std::move(act)) {}
    // The function sees the event first; on false the event goes on to the widget as usual.
    bool eventFilter(QObject* o, QEvent* e) override { return act_(e) || QObject::eventFilter(o, e); }

private:
    std::function<bool(QEvent*)> act_;
};

}  // namespace

namespace {

// Runs `follow` on every change of `edit`'s date but those the clerk is typing:
// a date typed digit by digit passes through dates never meant, so it is
// followed once it is finished (the edit left or Enter pressed).
void FollowFinishedDate(QObject* owner, QDateEdit* edit, const std::function<void()>& follow)
{
    // Shared by the key filter and both connections, which outlive this call.
    auto typing = std::make_shared<bool>(false);
    edit->installEventFilter(new StripHook(edit, [typing](QEvent* e) {
        if (e->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(e)->text();
            // Only digits count as typing. Arrow keys give no digit text, so a date stepped with
            // them is followed at once.
            if (!text.isEmpty() && text.at(0).isDigit())
                *typing = true;
        }
        return false;
    }));
    QObject::connect(edit, &QDateEdit::dateChanged, owner, [typing, follow] {
        if (!*typing)
            follow();
    });
    // With no digit typed, dateChanged has already followed each change and there is nothing left
    // to do here.
    QObject::connect(edit, &QDateEdit::editingFinished, owner, [typing, follow] {
        if (!*typing)
            return;
        *typing = false;
        // The flag is down before this runs, so if `follow` itself sets this edit's date, that
        // change is followed at once and not held back.
        follow();
    });
}

}  // namespace

void WireDateRange(QObject* owner, QDateEdit* from, QDateEdit* to)
{
    // The last argument tells SyncDateRange which end was changed: 0 for `from`, 1 for `to`.
    FollowFinishedDate(owner, from, [from, to] { SyncDateRange(from, to, 0); });
    FollowFinishedDate(owner, to, [from, to] { SyncDateRange(from, to, 1); });
}

void UpperCaseAsTyped(std::initializer_list<QLineEdit*> edits)
{
    // textEdited comes from the user's edits alone, so the setText below does not call this again,
    // and a text set by code keeps its case.
    for (QLineEdit* e : edits)
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (t != t.toUpper()) {
                // setText moves the cursor to the end; without putting it back, a letter typed in
                // the middle would send the next one to the end.
                const int pos = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(pos);
            }
        });
}

void ClearWhenBlank(QObject* owner, QLineEdit* edit, std::initializer_list<QLabel*> panels, std::function<void()> also)
{
    // textChanged also comes when code empties the edit, so the panels follow a clear() as well.
    // Spaces alone count as blank.
    QObject::connect(edit, &QLineEdit::textChanged, owner,
                     [labels = QList<QLabel*>(panels), also = std::move(also)](const QString& t) {
                         if (!t.trimmed().isEmpty())
                             return;
                         for (QLabel* l : labels)
                             l->clear();
                         if (also)
                             also();
                     });
}

void FillCodeGroupCombos(QComboBox* sbk, QComboBox* typ, QComboBox* knd, QComboBox* seq, NoCodes none)
{
    FillCodeFilters({{sbk, "SBK"}, {typ, "TYP"}, {knd, "KND"}, {seq, "SEQ"}}, none);
}

bool PickWorkplace(QWidget* parent, QLineEdit* code, QLabel* name)
{
    return SearchInto(parent, SearchKind::Workplace, code, name, {.code1 = QStringLiteral("1")}).has_value();
}

bool PickWorkplace(QWidget* parent, QLineEdit* code, QLineEdit* name)
{
    return SearchInto(parent, SearchKind::Workplace, code, name, {.code1 = QStringLiteral("1")}).has_value();
}

// On success the name typed in `ed_pat` gives way to the code found, and the panels that are not
// null are filled. On either failure the edit's text and the panels stay as they were.
bool PickExaminee(QWidget* parent, QLineEdit* ed_pat, const ExamineePanels& panels, bool selectOnEmpty)
{
    const QString text = ed_pat->text().trimmed();
    if (text.isEmpty()) {
        qvs::showMessage(parent, QStringLiteral("수진자명이 없습니다."));
        ed_pat->setFocus();
        // A blank text may still hold spaces; selected, they are replaced by the next typing.
        if (selectOnEmpty)
            ed_pat->selectAll();
        return false;
    }
    const std::optional<Pick> p = SearchExaminee(text);
    if (!p) {
        qvs::showMessage(parent, QStringLiteral("수진자정보가 없습니다."));
        return false;
    }
    // The number goes on without its hyphen, "800101-1234567" as "8001011234567", both to the
    // panel and to the sex and age reckoning.
    const QString resno = ReplaceChar(p->item(1), QStringLiteral("-"), QString());
    ed_pat->setText(p->code);
    if (panels.name)
        panels.name->setText(p->name);
    if (panels.residentNo)
        panels.residentNo->setText(resno);
    // A stored number without a date of birth leaves sex and age empty.
    const auto [sex, age] = SexAgeOnOrNone(resno, qvs::today());
    if (panels.sex)
        panels.sex->setText(sex);
    if (panels.age)
        panels.age->setText(age);
    return true;
}

// The hook sits on the screen, so it sees an F5 pressed in a child only when that child leaves the
// key unhandled and Qt passes it up. The key ends here once `query` has run.
void OnF5(QWidget* screen, std::function<void()> query)
{
    screen->installEventFilter(new StripHook(screen, [query = std::move(query)](QEvent* e) {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F5)
            return false;
        query();
        return true;
    }));
}

void OnFirstShow(QWidget* screen, std::function<void()> act)
{
    auto shown = std::make_shared<bool>(false);
    screen->installEventFilter(new StripHook(screen, [shown, act = std::move(act)](QEvent* e) {
        // A screen gets a Show event each time it is shown again, so the flag lets only the first
        // through. It is raised before `act` runs, so a show caused by `act` cannot start it
        // twice.
        if (e->type() != QEvent::Show || *shown)
            return false;
        *shown = true;
        act();
        return false;
    }));
}

void OnDoubleClick(QObject* owner, QWidget* w, std::function<void()> act)
{
    // The hook belongs to `owner`, so the action ends with it even if `w` lives on. Returning true
    // keeps the double click from the widget's own handling.
    w->installEventFilter(new StripHook(owner, [act = std::move(act)](QEvent* e) {
        if (e->type() != QEvent::MouseButtonDblClick)
            return false;
        act();
        return true;
    }));
}

void OnPress(QObject* owner, QWidget* w, std::function<void()> act)
{
    w->installEventFilter(new StripHook(owner, [act = std::move(act)](QEvent* e) {
        if (e->type() == QEvent::MouseButtonPress)
            act();
        // The press still reaches the widget, which handles it after `act` has run.
        return false;
    }));
}

void SelectAllOnClick(QObject* owner, const QList<QLineEdit*>& edits)
{
    // After the press has placed the cursor, so the selection stays.
    for (QLineEdit* e : edits)
        OnPress(owner, e, [e] { QTimer::singleShot(0, e, &QLineEdit::selectAll); });
}

void SwapExamineeRow(QLineEdit* ed_pat, std::initializer_list<QWidget*> row, std::initializer_list<QWidget*> others)
{
    // isHidden tells whether the edit itself was hidden; isVisible would also be false while the
    // whole window is not yet shown, and the swap would go the wrong way.
    const bool show = ed_pat->isHidden();
    // Emptied on its way out, so no examinee stays behind in a hidden edit; whatever listens to
    // its textChanged, such as ClearWhenBlank, reacts too.
    if (!show)
        ed_pat->clear();
    ed_pat->setVisible(show);
    for (QWidget* w : row)
        w->setVisible(show);
    for (QWidget* w : others)
        w->setVisible(!show);
    if (show) {
        ed_pat->setFocus();
        ed_pat->selectAll();
    }
}

void WireGridMouse(QObject* owner, StringGrid* grid, const GridMouse& mouse)
{
    if (mouse.click)
        QObject::connect(grid, &StringGrid::cellClicked, owner, mouse.click);
    if (mouse.press) {
        // The button and keys of the press itself, seen before the grid turns it into cellPressed.
        struct Pressed {
            int button = 0, modifiers = 0;
        };
        auto pressed = std::make_shared<Pressed>();
        grid->viewport()->installEventFilter(new StripHook(owner, [pressed](QEvent* e) {
            if (e->type() == QEvent::MouseButtonPress) {
                auto* m = static_cast<QMouseEvent*>(e);
                *pressed = {int(m->button()), int(m->modifiers())};
            }
            return false;
        }));
        QObject::connect(grid, &StringGrid::cellPressed, owner, [press = mouse.press, pressed](int row, int col) {
            // No recorded button means the signal came without a press seen here, so the
            // application's present mouse and key state stands in.
            const int button = pressed->button ? pressed->button : int(QGuiApplication::mouseButtons());
            const int modifiers = pressed->button ? pressed->modifiers : int(QGuiApplication::keyboardModifiers());
            *pressed = {};
            // The record has been emptied by now, so a later cellPressed cannot reuse this press.
            press(button, modifiers, row, col);
        });
    }
    if (mouse.doubleClick)
        QObject::connect(grid, &StringGrid::cellDoubleClicked, owner, [dbl = mouse.doubleClick] { dbl(); });
    if (mouse.release)
        grid->viewport()->installEventFilter(new StripHook(owner, [owner, grid, release = mouse.release](QEvent* e) {
            if (e->type() != QEvent::MouseButtonRelease)
                return false;
            auto* m = static_cast<QMouseEvent*>(e);
            // Taken at once, while the event is still valid and before the grid can scroll. The
            // position is in viewport coordinates, as rowAt expects; a release below the last row
            // gives -1.
            const int row = grid->rowAt(int(m->position().y()));
            // Queued, so `release` runs after the grid has finished with the event itself. Only
            // copied values go along, as the event is gone by then.
            QMetaObject::invokeMethod(
                owner, [release, b = int(m->button()), k = int(m->modifiers()), row] { release(b, k, row); },
                Qt::QueuedConnection);
            return false;
        }));
}

MarkDelegate::MarkDelegate(StringGrid* grid, int markColumn, QMargins inset, Qt::Alignment align)
    : QStyledItemDelegate(grid), grid_(grid), mark_(markColumn), inset_(inset), align_(align)
{
}

void MarkDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The heading and unmarked rows are drawn the ordinary way. A row counts as marked when its
    // cell in the mark column holds any text.
    if (index.row() == 0 || grid_->cells(mark_, index.row()).isEmpty()) {
        QStyledItemDelegate::paint(p, option, index);
        return;
    }
    p->save();
    // A marked cell is painted wholly by hand, so the style's selection colours do not appear on
    // it; the green fill tells the current row from the other marked ones.
    p->fillRect(option.rect, index.row() == grid_->currentRow() ? QColor(0xC0, 0xDC, 0xC0) : QColor(0xFE, 0xF4, 0xE2));
    p->setPen(Qt::blue);
    QFont f(QStringLiteral("굴림체"));
    f.setPointSize(9);
    p->setFont(f);
    p->drawText(option.rect.marginsRemoved(inset_), align_, index.data().toString());
    // The painter is shared by the cells of the view; without this the blue pen and the font would
    // carry over to the next one.
    p->restore();
}

int MarkedCount(const StringGrid* grid, int markColumn)
{
    int n = 0;
    for (int r = 1; r < grid->rowCount(); ++r)
        if (!grid->cells(markColumn, r).isEmpty())
            ++n;
    return n;
}

// The right button is tested first and wins over any key held; with the left, Ctrl comes before
// Shift, so Ctrl+Shift acts as Ctrl. Other buttons mark nothing.
void MarkOnPress(StringGrid* grid, int markColumn, int button, int modifiers, int row, int col)
{
    if (!MarksActive(grid, grid->currentRow()))
        return;
    const bool left = button & Qt::LeftButton;
    if (button & Qt::RightButton) {
        MarkOnRightPress(grid, markColumn, true);
    } else if (left && (modifiers & Qt::ControlModifier)) {
        MarkOnCtrlPress(grid, markColumn, row);
    } else if (left && (modifiers & Qt::ShiftModifier)) {
        // Shift does its marking already at the press, through the release step with no modifier
        // passed on.
        MarkOnRelease(grid, markColumn, row, Qt::NoModifier);
    } else if (left) {
        // A press in column 0 makes that row current before the marking below; the heading, row 0,
        // is left out.
        if (col == 0 && row > 0)
            grid->setCurrentCell(row, col);
        MarkSelectedRows(grid, markColumn);
    }
    // Marks change the look of whole rows, so the whole viewport is repainted and not just the
    // pressed cell.
    grid->viewport()->update();
}

void MarkOnRelease(StringGrid* grid, int markColumn, int button, int modifiers, int row)
{
    // `row` may be 0 on the heading or -1 below the rows. With Ctrl held such a release is dropped
    // here; without Ctrl it goes on, and the function called next has to cope with it.
    if (!MarksActive(grid, grid->currentRow()) || !(button & Qt::LeftButton) ||
        ((modifiers & Qt::ControlModifier) && row < 1))
        return;
    // Four arguments with the flags as KeyboardModifiers reach the other overload, not this one
    // again.
    MarkOnRelease(grid, markColumn, row, Qt::KeyboardModifiers(modifiers));
    grid->viewport()->update();
}

// Row 0 is taken as the heading whatever it holds, so a grid of one row gives a heading and no
// rows. Only the first `columns` columns are copied: 5 takes columns 0 to 4, and a mark column
// placed after them stays out of the export.
report::RowSource GridExcelList(const StringGrid* grid, int columns)
{
    QStringList heading;
    for (int c = 0; c < columns; ++c)
        heading << grid->cells(c, 0);
    QList<QStringList> rows;
    for (int r = 1; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << grid->cells(c, r);
        rows << cells;
    }
    report::RowSource src = report::RowSource::fromRows(rows, heading);
    QList<int> shown;
    for (int c = 0; c < columns; ++c)
        shown << c;
    // All copied columns are shown in grid order, so grid column c lands in sheet column c + 1.
    src.setShownColumns(shown);
    return src;
}

}  // namespace kit
