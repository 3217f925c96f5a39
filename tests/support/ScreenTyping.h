#pragma once
// Typing into screens' edits on a database of every declared table, with the
// shell's boxes answered instead of shown: the tests of the column limits and
// of the masked date edits.
#include "app/shell/Messages.h"
#include "support/DbFixture.h"
#include "support/Typing.h"

#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

class ScreenTypingTest : public DbTest {
protected:
    QStringList tables() const override { return allDeclaredTables(); }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        qvs::setMessageSink([this](qvs::MessageKind, const QString& t) { messages << t; });
        qvs::setQuestionSink([this](const QString&) { return answer(); });
    }
    void TearDown() override
    {
        qvs::setMessageSink({});
        qvs::setQuestionSink({});
        DbTest::TearDown();
    }
    // The answer to every question box.
    virtual bool answer() const { return false; }

    // One masked date edit of a screen.
    struct DateEditCase {
        const char* screen;
        std::function<QWidget*()> open;
        const char* edit;
    };
    // Opens each case's screen and takes a date with Enter in its edit: one that
    // does not exist, typed whole or in part, is refused with the message and
    // leaves the edit empty; a real one typed, or whatever the program put
    // there, is kept without a word.
    void expectImpossibleDatesRefused(std::initializer_list<DateEditCase> cases)
    {
        const struct {
            const char* typed;
            bool byProgram;
            const char* kept;
            const char* message;
        } steps[] = {
            {"20250230", false, "", "날짜를 잘못 입력하셨습니다: 2025-02-30"},
            {"2025", false, "", "날짜를 잘못 입력하셨습니다: 2025-__-__"},
            {"20240229", false, "20240229", nullptr},
            {"20250230", true, "20250230", nullptr},
        };
        for (const DateEditCase& c : cases) {
            SCOPED_TRACE(std::string(c.screen) + " " + c.edit);
            std::unique_ptr<QWidget> screen(c.open());
            screen->setAttribute(Qt::WA_DeleteOnClose, false);
            screen->show();
            auto* edit = screen->findChild<QLineEdit*>(c.edit);
            ASSERT_NE(edit, nullptr);
            for (const auto& step : steps) {
                SCOPED_TRACE(step.typed);
                messages.clear();
                if (step.byProgram) {
                    edit->setText(QString::fromLatin1(step.typed));
                } else {
                    edit->clear();
                    edit->setCursorPosition(0);
                    typeText(edit, QString::fromLatin1(step.typed));
                }
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(edit, &enter);
                QApplication::processEvents();
                EXPECT_EQ(edit->text().remove(u'-'), QString::fromLatin1(step.kept));
                EXPECT_EQ(messages, step.message ? QStringList{QString::fromUtf8(step.message)} : QStringList{});
            }
        }
    }

    QStringList messages;
};

// One edit of a screen, what is typed into it and what it keeps.
struct TypingCase {
    const char* screen;
    std::function<QWidget*()> open;
    const char* edit;
    QString typed;
    QString kept;
};

// Opens each case's screen, types into its edit and compares what the edit holds.
inline void expectTypingKept(std::initializer_list<TypingCase> cases)
{
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.screen);
        std::unique_ptr<QWidget> screen(c.open());
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->show();
        auto* edit = screen->findChild<QWidget*>(c.edit);
        ASSERT_NE(edit, nullptr) << c.edit;
        edit->setEnabled(true);
        edit->show();
        typeText(edit, c.typed);
        EXPECT_EQ(editText(edit), c.kept);
    }
}
