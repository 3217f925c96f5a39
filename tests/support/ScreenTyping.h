#pragma once
// Typing into screens' edits on a database of every declared table, with the
// shell's boxes answered instead of shown: the tests of the column limits.
#include "app/shell/Messages.h"
#include "support/DbFixture.h"
#include "support/Typing.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>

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
