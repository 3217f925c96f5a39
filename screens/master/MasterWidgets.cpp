#include "screens/master/MasterWidgets.h"

#include "app/common/Utilities.h"
#include "app/shell/Messages.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"
#include "screens/master/CounterCodes.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

namespace mst {

namespace {

class MasterPanelToggle : public QObject {
public:
    MasterPanelToggle(QWidget* panel, const QList<QWidget*>& buttons) : QObject(panel), buttons_(buttons) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            for (QWidget* b : std::as_const(buttons_))
                if (b)
                    b->setVisible(!b->isVisible());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QWidget*> buttons_;
};

class MasterEntryKeys : public QObject {
public:
    MasterEntryKeys(const QList<QLineEdit*>& order, QObject* parent) : QObject(parent), order_(order) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit)
            return false;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                const qsizetype i = order_.indexOf(edit);
                for (qsizetype n = 1; i >= 0 && n < order_.size(); ++n) {
                    QLineEdit* next = order_[(i + n) % order_.size()];
                    if (next && next->isEnabled() && next->isVisibleTo(next->window())) {
                        next->setFocus(Qt::TabFocusReason);
                        next->selectAll();
                        break;
                    }
                }
                return false;  // returnPressed still reaches a look-up
            }
        } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        }
        return false;
    }

private:
    QList<QLineEdit*> order_;
};

}  // namespace

CodeCombo::CodeCombo(QWidget* parent) : QComboBox(parent)
{
    auto* model = new QStandardItemModel(0, 2, this);
    setModel(model);
    auto* view = new QTreeView(this);
    view->setRootIsDecorated(false);
    view->setHeaderHidden(true);
    view->setAllColumnsShowFocus(true);
    setView(view);
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setModelColumn(1);
}

void CodeCombo::clearCodes()
{
    static_cast<QStandardItemModel*>(model())->setRowCount(0);
}

void CodeCombo::addCode(const QString& code, const QString& name)
{
    auto* m = static_cast<QStandardItemModel*>(model());
    QList<QStandardItem*> row{new QStandardItem(code), new QStandardItem(name)};
    m->appendRow(row);
}

void CodeCombo::fillFromGroup(const QString& group, const QString& firstName)
{
    clearCodes();
    if (!firstName.isEmpty())
        addCode({}, firstName);
    RIMOCODMT r;
    const int n = r.ListCodes(group, {}, QStringLiteral("COD"));
    for (int i = 0; i < n; ++i)
        addCode(r.DTLCOD[i], r.DTLNME[i]);
    setCurrentIndex(count() > 0 ? 0 : -1);
}

QString CodeCombo::code() const
{
    const int i = currentIndex();
    return i < 0 ? QString() : model()->index(i, 0).data().toString();
}

QString CodeCombo::codeName() const
{
    const int i = currentIndex();
    return i < 0 ? QString() : model()->index(i, 1).data().toString();
}

int CodeCombo::indexOfCode(const QString& code) const
{
    for (int i = 0; i < count(); ++i)
        if (model()->index(i, 0).data().toString() == code)
            return i;
    return -1;
}

void CodeCombo::setCode(const QString& code)
{
    int i = indexOfCode(code);
    if (i < 0) {
        addCode(code, code);
        i = count() - 1;
    }
    setCurrentIndex(i);
}

void SetMask(QLineEdit* edit, Mask mask)
{
    kit::SetMask(edit, mask);
}

QString Digits(const QLineEdit* edit)
{
    QString out;
    for (const QChar c : edit->text())
        if (c.isDigit())
            out += c;
    return out;
}

void SetDigits(QLineEdit* edit, const QString& digits)
{
    edit->setText(digits);
}

void FillYears(QComboBox* combo, int currentYear)
{
    if (currentYear <= 0)
        currentYear = qvs::today().year();
    combo->clear();
    for (int y = currentYear + 1; y >= G_FirstYear; --y)
        combo->addItem(QString::number(y));
    combo->setCurrentIndex(combo->findText(QString::number(currentYear)));
}

void HideBehindPanel(QWidget* panel, const QList<QWidget*>& buttons)
{
    for (QWidget* b : buttons)
        if (b)
            b->setVisible(false);
    panel->installEventFilter(new MasterPanelToggle(panel, buttons));
}

void BindSearchKey(QWidget* screen, QAbstractButton* search)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F5), screen);
    key->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(key, &QShortcut::activated, search, [search] {
        if (search->isEnabled())
            search->click();
    });
}

void BindEntryOrder(const QList<QLineEdit*>& order)
{
    if (order.isEmpty())
        return;
    auto* keys = new MasterEntryKeys(order, order.first());
    for (QLineEdit* e : order)
        if (e)
            e->installEventFilter(keys);
}

QString WrittenText(const QString& subject, bool inserted)
{
    return subject + (inserted ? QStringLiteral(" 자료가 저장 되었습니다.") : QStringLiteral(" 자료가 수정 되었습니다."));
}

std::optional<qint64> ProposeOrTell(QWidget* screen, const QString& counter)
{
    try {
        return ctrcode::Proposed(counter);
    } catch (const db::Refusal& e) {
        // The counter's refusal: no code proposed, told in its words.
        qvs::showMessage(screen, e.message());
    } catch (const db::DbError& e) {
        // A read: the counter that proposes the code.
        qvs::showError(screen, {}, e);
    }
    return std::nullopt;
}

void TellCodeTaken(QWidget* parent, const QString& asked, const QString& saved)
{
    if (saved != asked)
        qvs::showInformation(parent, asked + QStringLiteral(" 코드는 이미 쓰였습니다. ") + saved
                                         + QStringLiteral(" 코드로 저장했습니다."));
}

bool ShowRow(StringGrid* grid, std::initializer_list<Cell> cells, const std::function<void()>& click)
{
    return ShowRow(
        grid,
        [&](int row) {
            return std::all_of(cells.begin(), cells.end(),
                               [&](const Cell& c) { return grid->cells(c.col, row) == c.text; });
        },
        click);
}

bool ShowRow(StringGrid* grid, const std::function<bool(int row)>& matches, const std::function<void()>& click)
{
    for (int r = 1; r < grid->rowCount(); ++r)
        if (matches(r)) {
            grid->setCurrentCell(r, 0);
            click();
            return true;
        }
    return false;
}

bool ConfirmDelete(QWidget* parent)
{
    return qvs::askWarning(parent, QStringLiteral("자료가 영구히 삭제됩니다."));
}

bool ShowNewCode(QWidget* screen, const QString& fault, qint64 number, const QString& newCode, QLabel* counter,
                 QLineEdit* code, QLineEdit* name)
{
    if (!fault.isEmpty()) {
        qvs::showMessage(screen, fault);
        return false;
    }
    counter->setText(QString::number(number));
    code->setText(newCode);
    name->setFocus();
    name->selectAll();
    return true;
}

}  // namespace mst
