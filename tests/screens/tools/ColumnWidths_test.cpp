// The help screens keep what is typed within the columns the saves write.
#include "app/shell/Messages.h"
#include "platform/db/Schema.h"
#include "screens/tools/THEL011F1.h"
#include "screens/tools/THEL020F1.h"
#include "support/DbFixture.h"
#include "support/Typing.h"

#include <functional>
#include <memory>

namespace {

// Opens a help screen, types more into one edit than its column takes and compares what the edit
// kept. SetUp replaces the message and question sinks, so a screen's messages go nowhere and its
// questions are answered no; TearDown puts empty sinks back before the base class cleans up.
class HelpColumnWidths : public DbTest {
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
        qvs::setMessageSink({});
        qvs::setQuestionSink({});
        DbTest::TearDown();
    }
};

// The limit counts characters, not bytes: 300 of 310 syllables stay, and the 22-character
// telephone loses its last two.
TEST_P(HelpColumnWidths, TypingStopsAtTheColumnsWidth)
{
    const struct {
        const char* screen;
        // A factory, so that the widget is built inside the loop, after SetUp has run.
        std::function<QWidget*()> open;
        const char* edit;
        QString typed;
        QString kept;
    } cases[] = {
        {"schedule: the examinees", [] { return new THEL011F1; }, "ed_ordtxt", QString(310, u'가'),
         QString(300, u'가')},
        {"schedule: the doctors", [] { return new THEL011F1; }, "ed_doctor", QString(310, u'가'),
         QString(300, u'가')},
        {"schedule: the contact", [] { return new THEL011F1; }, "ed_contnm", QString(30, u'가'), QString(25, u'가')},
        {"schedule: the contact's telephone", [] { return new THEL011F1; }, "ed_contel", "02-1234-5678-9012-3456",
         "02-1234-5678-9012-34"},
        {"board: a remark", [] { return new THEL020F1; }, "ed_remark", QString(310, u'가'), QString(300, u'가')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        std::unique_ptr<QWidget> screen(c.open());
        // The unique_ptr owns the screen; if closing deleted it as well, it would be freed twice.
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->show();
        auto* edit = screen->findChild<QWidget*>(c.edit);
        ASSERT_NE(edit, nullptr) << c.edit;
        // A disabled or hidden edit may take no typing, and the width would go untested.
        edit->setEnabled(true);
        edit->show();
        typeText(edit, c.typed);
        EXPECT_EQ(editText(edit), c.kept);
    }
}

}  // namespace

QVS_BOTH_ENGINES(HelpColumnWidths);
