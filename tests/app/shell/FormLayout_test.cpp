// Every registered screen and dialog, opened offscreen in the program's fonts
// with the main window at 1280x1024, page by page of every tab control: each
// shown control lies within its parent's visible area, the text of each label,
// button, radio and check box fits its width, no edit is narrower than the
// least it needs, and each grid with a heading row shows titles, not column
// numbers. All offences of a form are reported in one failure.
#include "app/shell/Application.h"
#include "app/shell/EveryFormFixture.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <optional>

namespace {

QString layoutRect(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString layoutName(const QWidget* w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}

// Controls of the form itself: Qt's own parts of a control ("qt_..." or
// unnamed) and whatever an item view holds are the control's business.
bool layoutOwnControl(const QWidget* w, const QWidget* top)
{
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QTabBar*>(p))
            return false;
    return true;
}

// The part of the parent a child is seen in; none where the parent scrolls it.
std::optional<QRect> layoutVisibleArea(const QWidget* parent)
{
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(parent ? parent->parentWidget() : nullptr))
        if (area->viewport() == parent)
            return std::nullopt;
    // A group box's frame line, below its title.
    if (auto* box = qobject_cast<const QGroupBox*>(parent))
        return box->rect().adjusted(1, box->title().isEmpty() ? 1 : box->fontMetrics().height(), -1, -1);
    return parent->contentsRect();
}

bool layoutIsNumber(const QString& s)
{
    bool number = false;
    s.trimmed().toInt(&number);
    return number;
}

bool layoutHolds(const QLayout* layout, const QWidget* w)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && layoutHolds(item->layout(), w)))
            return true;
    }
    return false;
}

// Placed by the form itself, not by a layout.
bool layoutPlaced(const QWidget* w)
{
    return w->parentWidget() && !layoutHolds(w->parentWidget()->layout(), w);
}

// Shown, or hidden at open but placed with a size: the screen shows it by
// its state (a kind of visit, a button), so it is laid out as if shown.
// Hidden by design are those without a size or parked in the corner; a tab
// control's other pages are seen page by page.
bool layoutSeen(const QWidget* w, const QWidget* top)
{
    for (const QWidget* p = w; p && p != top; p = p->parentWidget())
        if (p->isHidden() && !(layoutPlaced(p) && p->width() > 0 && p->height() > 0 && p->pos() != QPoint(0, 0)))
            return false;
    return true;
}

class FormLayout : public everyform::Fixture {
protected:
    void SetUp() override
    {
        // The fonts of the program (app/main.cpp), so that widths are those users see.
        savedFont_ = QApplication::font();
        qvs::installKoreanFonts();
        QFont font(QStringLiteral("굴림체"));
        font.setPixelSize(12);
        QApplication::setFont(font);
        Fixture::SetUp();
    }
    void TearDown() override
    {
        Fixture::TearDown();
        QApplication::setFont(savedFont_);
    }

    void checkScreens(const QStringList& forms)
    {
        if (!ready())
            return;
        for (const QString& form : forms) {
            QPointer<QWidget> w = main_->openChild(form);
            ASSERT_TRUE(w) << form.toStdString();
            settleAll();
            report(form, checkForm(w));
            if (w)
                if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
                    sub->close();
            settleAll();
            closeStrayWindows();
        }
    }
    void checkDialogs(const QStringList& forms)
    {
        if (!ready())
            return;
        for (const QString& form : forms) {
            QPointer<QDialog> d = qvs::DialogRegistry::create(form, main_.get());
            ASSERT_TRUE(d) << form.toStdString();
            d->show();
            settleAll();
            report(form, checkForm(d));
            delete d.data();
            settleAll();
            closeStrayWindows();
        }
    }

private:
    static void report(const QString& form, const QStringList& offences)
    {
        if (!offences.isEmpty())
            ADD_FAILURE() << form.toStdString() << ": " << offences.size() << " controls\n  "
                          << offences.join(QStringLiteral("\n  ")).toStdString();
    }

    // The form as first shown, then each page of each tab control.
    QStringList checkForm(QWidget* top)
    {
        QStringList offences;
        checkShown(top, offences);
        for (const QPointer<QTabWidget> tabs : top->findChildren<QTabWidget*>()) {
            if (!tabs)
                continue;
            showPageOf(tabs, top);
            if (!tabs->isVisibleTo(top))
                continue;
            const int was = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == was || !tabs->isTabVisible(i))
                    continue;
                tabs->setCurrentIndex(i);
                settleAll();
                checkShown(top, offences);
            }
            if (tabs)
                tabs->setCurrentIndex(was);
            settleAll();
        }
        return offences;
    }

    // Turns the tab controls around a widget to the pages that hold it.
    static void showPageOf(QWidget* w, QWidget* top)
    {
        for (QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(p))
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->widget(i)->isAncestorOf(w))
                        tabs->setCurrentIndex(i);
        settleAll();
    }

    static void add(QStringList& offences, const QString& line)
    {
        if (!offences.contains(line))
            offences << line;
    }

    static void checkShown(QWidget* top, QStringList& offences)
    {
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (w->isWindow() || w->width() <= 0 || w->height() <= 0 || !layoutOwnControl(w, top) ||
                !layoutSeen(w, top))
                continue;
            checkPlace(w, offences);
            checkOverlap(w, top, offences);
            checkText(w, offences);
            checkEditWidth(w, offences);
            if (auto* grid = qobject_cast<QTableWidget*>(w))
                checkTitles(grid, offences);
        }
    }

    // Controls placed by the form over one another, both shown.
    static void checkOverlap(const QWidget* w, const QWidget* top, QStringList& offences)
    {
        if (!w->isVisibleTo(top) || !layoutPlaced(w))
            return;
        for (const QObject* o : w->parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(o);
            if (!other || other == w || other->isWindow() || !other->isVisibleTo(top) || !layoutOwnControl(other, top) ||
                !layoutPlaced(other) || !w->geometry().intersects(other->geometry()))
                continue;
            if (w->objectName() > other->objectName())
                continue;  // each pair once
            add(offences, QStringLiteral("%1 at %2 overlaps %3 at %4")
                              .arg(layoutName(w), layoutRect(w->geometry()), layoutName(other),
                                   layoutRect(other->geometry())));
        }
    }

    static void checkPlace(const QWidget* w, QStringList& offences)
    {
        const QWidget* parent = w->parentWidget();
        const std::optional<QRect> area = layoutVisibleArea(parent);
        if (area && !area->contains(w->geometry()))
            add(offences, QStringLiteral("%1 at %2 lies outside %3, seen in %4")
                              .arg(layoutName(w), layoutRect(w->geometry()), parent->objectName(),
                                   layoutRect(*area)));
    }

    static void checkText(const QWidget* w, QStringList& offences)
    {
        QSize need;
        QString text;
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            text = label->text();
            // A value panel empty at open shows at least two digits once filled.
            if (text.isEmpty() && label->frameShape() != QFrame::NoFrame &&
                label->width() < 2 * label->frameWidth() + label->fontMetrics().horizontalAdvance(QStringLiteral("00")))
                add(offences, QStringLiteral("%1 is %2 px wide, too narrow for a value").arg(layoutName(w)).arg(w->width()));
            if (text.isEmpty() || !label->pixmap().isNull())
                return;
            need = label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
        } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
            text = static_cast<const QAbstractButton*>(w)->text();
            need = w->sizeHint();
        } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
            // A push button's hint is at least 80 px wide: measure the text
            // within the button's frame instead.
            text = button->text();
            if (text.isEmpty())
                return;
            const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
            need = w->fontMetrics().size(Qt::TextShowMnemonic, text) + QSize(2 * frame + 2, 2 * frame);
            if (!button->icon().isNull())
                need.rwidth() += button->iconSize().width() + 4;
        } else {
            return;
        }
        if (need.width() > w->width() || need.height() > w->height())
            add(offences, QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                              .arg(layoutName(w), text)
                              .arg(need.width())
                              .arg(need.height())
                              .arg(w->width())
                              .arg(w->height()));
    }

    static void checkEditWidth(const QWidget* w, QStringList& offences)
    {
        if (auto* combo = qobject_cast<const QComboBox*>(w)) {
            // Each item's text within the field the combo shows it in.
            QStyleOptionComboBox opt;
            opt.initFrom(combo);
            opt.editable = combo->isEditable();
            opt.frame = combo->hasFrame();
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
            for (int i = 0; i < combo->count(); ++i) {
                const int need = combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + 2;
                if (need > field.width()) {
                    add(offences, QStringLiteral("%1 item \"%2\" needs %3 px, its field has %4")
                                      .arg(layoutName(w), combo->itemText(i))
                                      .arg(need)
                                      .arg(field.width()));
                    break;
                }
            }
            return;
        }
        if (!qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QAbstractSpinBox*>(w))
            return;
        const int need = w->minimumSizeHint().width();
        if (need > w->width())
            add(offences, QStringLiteral("%1 needs %2 px wide, has %3").arg(layoutName(w)).arg(need).arg(w->width()));
    }

    // The titles a user reads above the columns: the heading row of a grid
    // whose Qt header is hidden, else the header.
    static void checkTitles(const QTableWidget* grid, QStringList& offences)
    {
        const auto* sg = qobject_cast<const StringGrid*>(grid);
        const bool header = !grid->horizontalHeader()->isHidden();
        if (!header && !(sg && sg->fixedRows() > 0))
            return;
        QStringList titles;
        bool any = false, numbered = false;
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (grid->isColumnHidden(c) || grid->columnWidth(c) <= 0)
                continue;
            const QString t = header ? grid->model()->headerData(c, Qt::Horizontal).toString() : sg->cells(c, 0);
            titles << t;
            any = any || !t.trimmed().isEmpty();
            numbered = numbered || layoutIsNumber(t);
        }
        if (!titles.isEmpty() && (!any || numbered))
            add(offences, QStringLiteral("%1 is headed \"%2\"").arg(layoutName(grid), titles.join(u' ')));
    }

    QFont savedFont_;
};

TEST_P(FormLayout, CodeMenuScreens) { checkScreens(everyform::everyFormScreens(everyform::kGroups[0])); }
TEST_P(FormLayout, ReceptionScreens) { checkScreens(everyform::everyFormScreens(everyform::kGroups[1])); }
TEST_P(FormLayout, ResultScreens) { checkScreens(everyform::everyFormScreens(everyform::kGroups[2])); }
TEST_P(FormLayout, JudgementScreens) { checkScreens(everyform::everyFormScreens(everyform::kGroups[3])); }
TEST_P(FormLayout, PrintScreens) { checkScreens(everyform::everyFormScreens(everyform::kGroups[4])); }
TEST_P(FormLayout, ClosingAndHelpScreens) { checkScreens(everyform::everyFormScreens(everyform::kGroups[5])); }
TEST_P(FormLayout, OtherScreens) { checkScreens(everyform::everyFormScreens({})); }

TEST_P(FormLayout, Dialogs)
{
    QStringList forms = qvs::DialogRegistry::forms();
    forms.sort();
    checkDialogs(forms);
}

QVS_BOTH_ENGINES(FormLayout);

}  // namespace
