// The base-data screens keep what a clerk types within the columns the save
// writes, and a save that still meets a too-wide value says so in Korean.
#include "app/shell/Messages.h"
#include "platform/db/Schema.h"
#include "screens/master/TIMA010F1.h"
#include "screens/master/TIMA020F1.h"
#include "screens/master/TIMA070F1.h"
#include "screens/master/TIMA110F1.h"
#include "screens/master/TIMA120F1.h"
#include "screens/master/TIMA150F1.h"
#include "screens/master/TIMA160F1.h"
#include "screens/master/MasterWidgets.h"
#include "support/DbFixture.h"
#include "support/Typing.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

namespace {

class MasterColumnWidths : public DbTest {
protected:
    QStringList tables() const override
    {
        // Takes each table the schema knows, because the screens opened here work on different
        // ones.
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
        // The sink captures this fixture, so TearDown must replace it before the fixture is gone.
        qvs::setMessageSink([this](qvs::MessageKind, const QString& t) { messages << t; });
        // Questions are answered with yes at once, so none can hold up a test.
        qvs::setQuestionSink([](const QString&) { return true; });
    }
    void TearDown() override
    {
        qvs::setMessageSink({});
        qvs::setQuestionSink({});
        DbTest::TearDown();
    }
    QStringList messages;
};

TEST_P(MasterColumnWidths, TypingStopsAtTheColumnsWidth)
{
    // `open` is a function so that a screen is built only when its case runs. Limits count
    // characters, not bytes: 120 Korean letters are cut to 100, just as A and 19 digits make up
    // the 20 kept of a hospital code. In the student value, four groups of five characters such as
    // "12.5-" fill the 20.
    const struct {
        const char* screen;
        std::function<QWidget*()> open;
        const char* edit;
        QString typed;
        QString kept;
    } cases[] = {
        {"base codes: a group name", [] { return new TIMA010F1; }, "ed_dtlnme", QString(120, u'가'),
         QString(100, u'가')},
        {"items: a unit", [] { return new TIMA020F1; }, "ed_rstunt", QString(15, u'가'), QString(10, u'가')},
        {"items: a name", [] { return new TIMA020F1; }, "ed_exmnme", QString(60, u'가'), QString(50, u'가')},
        {"items: a hospital item", [] { return new TIMA020F1; }, "ed_sounme", QString(110, u'가'),
         QString(100, u'가')},
        {"items: a hospital code", [] { return new TIMA020F1; }, "ed_soucod", "A1234567890123456789XYZ",
         "A1234567890123456789"},
        {"items: a slip name", [] { return new TIMA020F1; }, "ed_slpnm3", QString(110, u'가'),
         QString(100, u'가')},
        {"items: a specimen kind", [] { return new TIMA020F1; }, "ed_spctyp", "ZZZ", "Z"},
        {"packages: a group name", [] { return new TIMA070F1; }, "ed_dtlnme", QString(110, u'가'),
         QString(100, u'가')},
        {"automatic judgement: a bound", [] { return new TIMA110F1; }, "ed_malelp", "12345678901234567890123",
         "12345678901234567890"},
        {"questionnaire codes: a question", [] { return new TIMA120F1; }, "ed_quetxt", QString(260, u'가'),
         QString(250, u'가')},
        {"questionnaire codes: an organ", [] { return new TIMA120F1; }, "ed_dtlnm2", QString(110, u'가'),
         QString(100, u'가')},
        {"student codes: a name", [] { return new TIMA150F1; }, "ed_dtlnme", QString(60, u'가'),
         QString(50, u'가')},
        {"student codes: a value", [] { return new TIMA150F1; }, "ed_value4", "12.5-13.5-14.5-15.5-16.5",
         "12.5-13.5-14.5-15.5-"},
        {"cancer findings: an advice", [] { return new TIMA160F1; }, "ed_jugnme", QString(110, u'가'),
         QString(100, u'가')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        std::unique_ptr<QWidget> screen(c.open());
        // The unique_ptr owns the screen; deletion on close as well would free it twice.
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->show();
        auto* edit = screen->findChild<QWidget*>(c.edit);
        ASSERT_NE(edit, nullptr) << c.edit;
        // Enabled by hand, because a disabled edit takes no typing.
        edit->setEnabled(true);
        // Goes through typing because QLineEdit::setText does not apply a validator and could
        // store the long text whole.
        typeText(edit, c.typed);
        EXPECT_EQ(editText(edit), c.kept);
    }
}

TEST_P(MasterColumnWidths, ASaveMeetingATooWideValueSaysSoInKorean)
{
    TIMA160F1 screen;
    // The screen lives on the stack, so it must never delete itself on closing.
    screen.setAttribute(Qt::WA_DeleteOnClose, false);
    screen.show();
    auto* organ = screen.findChild<mst::CodeCombo*>("cbx_grpcod");
    // The organ is added by hand so that the combo has a GCJ entry to select.
    organ->addCode("GCJ", "위암");
    organ->setCode("GCJ");
    screen.findChild<QLineEdit*>("ed_jugcod")->setText("GCJ01");
    // An edit without its limit: the record layer still refuses the value.
    auto* advice = screen.findChild<QLineEdit*>("ed_jugnme");
    advice->setValidator(nullptr);
    // One letter over the limit of 100, the smallest value that must be refused.
    advice->setText(QString(101, u'가'));
    screen.findChild<QPushButton*>("bbt_insert")->click();
    ASSERT_FALSE(messages.isEmpty());
    // Only the end of the message is compared, so text in front of it may vary.
    EXPECT_TRUE(messages.last().endsWith("권고사항은 한글 100자까지 입력할 수 있습니다.")) << messages.last().toStdString();
    // The refused save must leave no row behind.
    EXPECT_EQ(count("QVSOCSD", "IMCJUGPT"), 0);
}

}  // namespace

QVS_BOTH_ENGINES(MasterColumnWidths);
