// Every registered screen and dialog, opened as a user opens it, on a small
// fixture: each enabled button pressed and each edit's look-up (Enter) run once,
// every modal window answered, printing on fake printers. Nothing may crash or
// hang. A form is in it by its registration alone.
#include "app/shell/EveryFormFixture.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <iostream>

namespace {

using everyform::Answerer;
using everyform::everyFormScreens;
using everyform::kGroups;

bool everyFormIsExit(const QAbstractButton* b)
{
    const QString n = b->objectName().toLower(), t = b->text().trimmed();
    return n.contains(QLatin1String("exit")) || n.contains(QLatin1String("close")) || t == QLatin1String("종료") ||
           t == QLatin1String("닫기") || t == QLatin1String("취소");
}

bool everyFormUsable(const QWidget* w, const QWidget* top)
{
    return w->isEnabled() && w->isVisibleTo(top);
}

// Presses the usable buttons of `top` not pressed yet (exits last), runs the
// look-up of each usable edit, page by page of every tab control. A button
// that opened a search dialog is pressed once more, to leave it the other way.
class FormDriver {
public:
    FormDriver(QWidget* top, Answerer& answers, std::string form)
        : top_(top), answers_(answers), form_(std::move(form))
    {
    }

    void run()
    {
        pass();
        for (const QPointer<QTabWidget>& tabs : guarded(top_ ? top_->findChildren<QTabWidget*>() : QList<QTabWidget*>{}))
            for (int i = 0; tabs && top_ && i < tabs->count(); ++i) {
                if (!tabs->isTabEnabled(i))
                    continue;
                tabs->setCurrentIndex(i);
                pass();
            }
        pressExits();
    }

private:
    // Watched before the first press: a press may free any of them.
    template <class T>
    static QList<QPointer<T>> guarded(const QList<T*>& list)
    {
        QList<QPointer<T>> out;
        for (T* p : list)
            out << QPointer<T>(p);
        return out;
    }
    void pass()
    {
        if (!top_)
            return;
        for (const QPointer<QLineEdit>& e : guarded(top_->findChildren<QLineEdit*>())) {
            if (!top_ || !e || seen_.contains(e.data()) || !everyFormUsable(e, top_) || e->isReadOnly() ||
                qobject_cast<QAbstractSpinBox*>(e->parentWidget()) || qobject_cast<QComboBox*>(e->parentWidget()))
                continue;
            seen_.insert(e.data());
            trace("edit", e);
            e->setFocus();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(e, &press);
            settle();
        }
        for (const QPointer<QAbstractButton>& b : guarded(buttons())) {
            if (!top_ || !b || seen_.contains(b.data()) || !everyFormUsable(b, top_) || everyFormIsExit(b))
                continue;
            seen_.insert(b.data());
            press(b);
        }
    }
    void pressExits()
    {
        for (const QPointer<QAbstractButton>& b : guarded(buttons()))
            if (top_ && b && !seen_.contains(b.data()) && everyFormUsable(b, top_) && everyFormIsExit(b)) {
                seen_.insert(b.data());
                press(b);
            }
    }
    QList<QAbstractButton*> buttons() const
    {
        QList<QAbstractButton*> out;
        if (!top_)
            return out;
        for (QAbstractButton* b : top_->findChildren<QAbstractButton*>())
            if (qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b))
                out << b;
        return out;
    }
    void press(const QPointer<QAbstractButton>& b)
    {
        trace("button", b);
        const int before = answers_.searches;
        answers_.choose = true;
        b->click();
        settle();
        if (answers_.searches > before && b && top_ && everyFormUsable(b, top_)) {
            answers_.choose = false;
            trace("button (search closed)", b);
            b->click();
            settle();
            answers_.choose = true;
        }
    }
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void trace(const char* what, const QObject* o) const
    {
        // Shown with a failure or a time-out: the last line names the control.
        std::cout << form_ << ' ' << what << ' ' << o->objectName().toStdString() << std::endl;
    }

    QPointer<QWidget> top_;
    Answerer& answers_;
    std::string form_;
    QSet<const QObject*> seen_;
};

class EveryForm : public everyform::Fixture {
protected:
    // Opens each screen of the forms as its menu does and drives it.
    void driveScreens(const QStringList& forms)
    {
        if (!ready())
            return;
        for (const QString& form : forms) {
            SCOPED_TRACE(form.toStdString());
            QPointer<QWidget> w = main_->openChild(form);
            ASSERT_TRUE(w) << form.toStdString();
            settleAll();
            FormDriver(w, answers_, form.toStdString()).run();
            if (w)
                if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
                    sub->close();
            if (w)
                w->close();
            settleAll();
            closeStrayWindows();
        }
    }
    // Opens each dialog as its opener does (owned by the main window, shown
    // modelessly so that its buttons can be pressed) and drives it.
    void driveDialogs(const QStringList& forms)
    {
        if (!ready())
            return;
        for (const QString& form : forms) {
            SCOPED_TRACE(form.toStdString());
            QPointer<QDialog> d = qvs::DialogRegistry::create(form, main_.get());
            ASSERT_TRUE(d) << form.toStdString();
            d->show();
            settleAll();
            FormDriver(d, answers_, form.toStdString()).run();
            delete d.data();
            settleAll();
            closeStrayWindows();
        }
    }
};

TEST_P(EveryForm, CodeMenuScreens) { driveScreens(everyFormScreens(kGroups[0])); }
TEST_P(EveryForm, ReceptionScreens) { driveScreens(everyFormScreens(kGroups[1])); }
TEST_P(EveryForm, ResultScreens) { driveScreens(everyFormScreens(kGroups[2])); }
TEST_P(EveryForm, JudgementScreens) { driveScreens(everyFormScreens(kGroups[3])); }
TEST_P(EveryForm, PrintScreens) { driveScreens(everyFormScreens(kGroups[4])); }
TEST_P(EveryForm, ClosingAndHelpScreens) { driveScreens(everyFormScreens(kGroups[5])); }
TEST_P(EveryForm, OtherScreens) { driveScreens(everyFormScreens({})); }

TEST_P(EveryForm, Dialogs)
{
    QStringList forms = qvs::DialogRegistry::forms();
    forms.sort();
    driveDialogs(forms);
}

// Every screen with a workplace filter ("사업장 ▼" beside ed_cst) takes the
// choice of the code search and survives the search closed without one.
TEST_P(EveryForm, WorkplacePickIsTakenAndLeftBothWays)
{
    if (!ready())
        return;
    QStringList forms = qvs::ScreenRegistry::forms(), checked;
    forms.sort();
    for (const QString& form : forms) {
        SCOPED_TRACE(form.toStdString());
        QPointer<QWidget> w = main_->openChild(form);
        ASSERT_TRUE(w);
        settleAll();
        auto* pick = w->findChild<QAbstractButton*>(QStringLiteral("bbt_cst"));
        auto* code = w->findChild<QLineEdit*>(QStringLiteral("ed_cst"));
        if (pick && code && everyFormUsable(pick, w)) {
            code->clear();
            answers_.choose = true;
            const int before = answers_.searches;
            pick->click();
            settleAll();
            ASSERT_TRUE(w);
            if (answers_.searches == before)
                continue;  // a form laid out only: its button opens nothing
            checked << form;
            EXPECT_EQ(code->text(), "C00001");
            answers_.choose = false;
            pick->click();
            settleAll();
            ASSERT_TRUE(w);
            EXPECT_EQ(code->text(), "C00001");
            answers_.choose = true;
        }
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            sub->close();
        settleAll();
    }
    for (const char* form : {"IMD070F1", "PRN020F1", "RLT050F1", "CON010F1"})
        EXPECT_TRUE(checked.contains(QLatin1String(form))) << form << " of " << checked.join(' ').toStdString();
}

QVS_BOTH_ENGINES(EveryForm);

}  // namespace
