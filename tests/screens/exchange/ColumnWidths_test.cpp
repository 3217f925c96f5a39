// The closing screen keeps what is typed within the columns its saves write.
#include "app/shell/Messages.h"
#include "platform/db/Schema.h"
#include "screens/exchange/TCLO010F1.h"
#include "support/DbFixture.h"
#include "support/Typing.h"

#include <functional>
#include <memory>

namespace {

// Types overlong text into an edit of the closing screen and checks what the edit still holds. For
// the length of a test the fixture drops messages and answers each question with no.
class ClosingColumnWidths : public DbTest {
protected:
    QStringList tables() const override
    {
        QStringList names;
        for (const db::Table* t : db::Schema::tables())
            names << t->name();
        return names;
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        qvs::setMessageSink([](qvs::MessageKind, const QString&) {});
        qvs::setQuestionSink([](const QString&) { return false; });
    }
    void TearDown() override
    {
        // Empty functions take the place of the test's sinks before the base fixture tears down.
        qvs::setMessageSink({});
        qvs::setQuestionSink({});
        DbTest::TearDown();
    }
};

TEST_P(ClosingColumnWidths, TypingStopsAtTheColumnsWidth)
{
    // The limit counts characters, not bytes: of 110 typed syllables, 330 bytes in UTF-8, the
    // first 100 stay.
    const struct {
        const char* screen;
        std::function<QWidget*()> open;
        const char* edit;
        QString typed;
        QString kept;
    } cases[] = {
        {"closing: a cash remark", [] { return new TCLO010F1; }, "ed_remark", QString(110, u'가'),
         QString(100, u'가')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        std::unique_ptr<QWidget> screen(c.open());
        // The unique_ptr owns the screen, so a close must not delete it as well.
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

}  // namespace

QVS_BOTH_ENGINES(ClosingColumnWidths);
