// Every date edit of every registered screen, typed into as the clerk types:
// digits that make no date, or only part of one, are refused with the masked
// edits' message and leave the edit's date; a whole date that exists is taken.
#include "app/shell/EveryFormFixture.h"
#include "support/Typing.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <algorithm>

namespace {

class EveryDateEdit : public everyform::Fixture {
protected:
    void SetUp() override
    {
        everyform::Fixture::SetUp();
        if (!ready())
            return;
        qvs::setMessageSink([this](qvs::MessageKind, const QString& t) { messages << t; });
        qvs::installDateRefusal();
    }
    void TearDown() override
    {
        qvs::setDateRefusal({});
        everyform::Fixture::TearDown();
    }
    // Types over the edit's whole text, then Enter where asked.
    void typeOver(QDateTimeEdit* edit, const char* digits, bool enter)
    {
        messages.clear();
        edit->setFocus();
        textField(edit)->selectAll();
        typeText(edit, QString::fromLatin1(digits));
        if (enter) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(edit, &key);
        }
        settleAll();
    }
    QStringList messages;
    Presented presented;
};

TEST_P(EveryDateEdit, TypedDigitsMakeOneDateOrAreRefused)
{
    if (!ready())
        return;
    QStringList forms = qvs::ScreenRegistry::forms();
    forms.sort();
    int edits = 0;
    for (const QString& form : forms) {
        QPointer<QWidget> w = main_->openChild(form);
        ASSERT_TRUE(w) << form.toStdString();
        settleAll();
        for (const QPointer<QDateTimeEdit> edit : w->findChildren<QDateTimeEdit*>()) {
            if (!edit || !edit->isEnabled() || edit->isReadOnly() || !edit->isVisibleTo(w) ||
                !edit->displayFormat().startsWith(QLatin1String("yyyy-MM-dd")))
                continue;
            SCOPED_TRACE(form.toStdString() + " " + edit->objectName().toStdString());
            ++edits;
            const QString before = edit->text();
            typeOver(edit, "20250230", true);
            ASSERT_TRUE(edit);
            EXPECT_EQ(edit->text(), before);
            EXPECT_TRUE(messages.contains(qvs::wrongDateMessage(QStringLiteral("2025-02-30") + before.mid(10))))
                << messages.join(u'|').toStdString();
            typeOver(edit, "2025", true);
            ASSERT_TRUE(edit);
            EXPECT_EQ(edit->text(), before);
            EXPECT_TRUE(messages.contains(qvs::wrongDateMessage(
                QStringLiteral("2025-__-__") + before.mid(10))))
                << messages.join(u'|').toStdString();
            // The first of the edit's month: a date that exists, taken where the edit allows it.
            const QDate first(edit->date().year(), edit->date().month(), 1);
            const bool allowed = first >= edit->minimumDate() && first <= edit->maximumDate();
            typeOver(edit, qPrintable(first.toString("yyyyMMdd")), true);
            if (!edit)
                continue;  // a screen that closed on its date
            EXPECT_EQ(edit->date(), allowed ? first : QDate::fromString(before.left(10), "yyyy-MM-dd"));
            EXPECT_EQ(std::any_of(messages.begin(), messages.end(),
                                  [](const QString& m) { return m.startsWith(qvs::wrongDateMessage({})); }),
                      !allowed)
                << messages.join(u'|').toStdString();
        }
        if (w)
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
                sub->close();
        if (w)
            w->close();
        settleAll();
        closeStrayWindows();
    }
    EXPECT_GT(edits, 0);
}

}  // namespace

QVS_BOTH_ENGINES(EveryDateEdit);
