// The result and judgement screens keep what is typed within the columns the saves write.
#include "app/shell/Messages.h"
#include "platform/db/Schema.h"
#include "screens/results/TJUG014F1.h"
#include "screens/results/TRLT011F1.h"
#include "screens/results/TRLT012F1.h"
#include "support/DbFixture.h"
#include "support/Typing.h"

#include <functional>
#include <memory>

namespace {

// Runs the typing test with both sinks replaced, so a message or question raised while a screen
// opens is answered in code and does not wait for a person.
class ResultColumnWidths : public DbTest {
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
        // TearDown still runs after this early return; setting the sinks to empty functions there
        // does no harm when they were never replaced.
        if (!ready())
            return;
        qvs::setMessageSink([](qvs::MessageKind, const QString&) {});
        qvs::setQuestionSink([](const QString&) { return false; });
    }
    void TearDown() override
    {
        // The lambdas are taken out again so that later tests do not inherit them.
        qvs::setMessageSink({});
        qvs::setQuestionSink({});
        DbTest::TearDown();
    }
};

TEST_P(ResultColumnWidths, TypingStopsAtTheColumnsWidth)
{
    // Each text is typed ten characters too long, and those last ten must be dropped. The two
    // result cases agree on 100 bytes: a digit takes one byte in code page 949 and 가 takes two, so
    // 100 digits or 50 syllables fill it.
    const struct {
        const char* screen;
        std::function<QWidget*()> open;
        const char* edit;
        QString typed;
        QString kept;
    } cases[] = {
        {"judgement lines: a finding name", [] { return new TJUG014F1; }, "ed_jugnme", QString(110, u'가'),
         QString(100, u'가')},
        {"judgement lines: a finding text", [] { return new TJUG014F1; }, "ed_jugtxt", QString(1010, u'가'),
         QString(1000, u'가')},
        {"results: a result", [] { return new TRLT011F1; }, "ed_result", QString(110, u'1'), QString(100, u'1')},
        {"results by item: a result", [] { return new TRLT012F1; }, "ed_result", QString(60, u'가'),
         QString(50, u'가')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        std::unique_ptr<QWidget> screen(c.open());
        // The unique_ptr owns the screen, so a close must not delete it as well.
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->show();
        auto* edit = screen->findChild<QWidget*>(c.edit);
        ASSERT_NE(edit, nullptr) << c.edit;
        // The edit is enabled and shown by hand because no record is loaded that might open it for
        // typing.
        edit->setEnabled(true);
        edit->show();
        typeText(edit, c.typed);
        EXPECT_EQ(editText(edit), c.kept);
    }
}

}  // namespace

QVS_BOTH_ENGINES(ResultColumnWidths);
