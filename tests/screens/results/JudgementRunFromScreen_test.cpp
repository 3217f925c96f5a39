// The manual judgement screen runs the real automatic judgement dialog, unseen,
// for its marked rows: their finding lines are replaced, the others stay.
#include "JudgementFixture.h"
#include "support/ScreenDriver.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>

namespace {

// The judgement tables and helpers come from JudgementTest; this class adds the screen around
// them. Three visits are seeded so that two can be marked and one left as a control.
class JudgementRunFromScreen : public JudgementTest {
protected:
    // Extends the inherited list instead of replacing it, so the tables the base fixture needs
    // stay in place.
    QStringList tables() const override
    {
        return JudgementTest::tables() + QStringList{"IMCLINMT", "IMJUDG7T"};
    }
    // Results 150 for P1 and P3 fall in the range 100 to 200, which gives JN1 of class B; P2's 260
    // falls in 201 to 999, which gives JN2 of class D1.
    void SetUp() override
    {
        JudgementTest::SetUp();
        // Without a ready database nothing may be seeded, since the inserts below need it.
        if (!ready())
            return;
        ASSERT_TRUE(qvs::DialogRegistry::factory("JUG013F1")) << "the real dialog is linked";
        for (const auto& [patnum, result] : {std::pair{"P1", "150"}, {"P2", "260"}, {"P3", "150"}}) {
            const JudgedVisit v{patnum};
            visit(v);
            package(v, "P01", "01", {"N1:D"});
            item(v, "N1", "D", result);
        }
        rule("N1", "01", "1", "B", "JN1", "100", "200");
        rule("N1", "01", "1", "D1", "JN2", "201", "999");
        for (auto [g, c, n] : {std::tuple{"SEQ", "1", "1차"}, {"KND", "01", "일반"}, {"SBK", "1", "상"},
                               {"JGC", "B", "B"}, {"JGC", "D1", "D1"}})
            code(g, c, n);
        // Earlier lines: those of the marked visits are replaced, the unmarked one's stay.
        for (const char* patnum : {"P1", "P3"})
            put("IMJUDGMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"JUGCOD", "OLD01"},
                             {"JUGTYP", "C"}, {"JUGNME", "이전소견"}, {"EXAMYY", "2025"}});
    }
    // The window goes first and its pending deferred deletions are run before the base fixture is
    // taken down. A test that stopped before opening it leaves w null, and deleting null does
    // nothing.
    void TearDown() override
    {
        delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        JudgementTest::TearDown();
    }
    // Row 0 is the header, so the search starts at 1; column 2 holds PATNUM, and -1 means the
    // visit is not listed.
    int rowOf(const QString& patnum) const
    {
        for (int r = 1; r < list->rowCount(); ++r)
            if (list->cells(2, r) == patnum)
                return r;
        return -1;
    }

    // Owned by the fixture, since it is created without a parent; list is its child and dies with
    // it.
    QWidget* w = nullptr;
    StringGrid* list = nullptr;
    QStringList messages;
    // Declared after messages, so it is built later and destroyed earlier than the list it points
    // to.
    drive::MessageSink messageSink_{&messages};
};

TEST_P(JudgementRunFromScreen, MarkedRowsAreJudgedByTheRealDialogAndTheirLinesLand)
{
    w = qvs::ScreenRegistry::factory("JUG011F1")(nullptr);
    w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 10));
    w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 10));
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    w->show();
    list = w->findChild<StringGrid*>("AdvStringGrid1");
    // The header plus the three visits.
    ASSERT_EQ(list->rowCount(), 4);
    // Column 19 holds the mark. Clearing it everywhere first makes P3 certainly unmarked, whatever
    // the screen preset.
    for (int r = 1; r < list->rowCount(); ++r)
        list->setCells(19, r, {});
    list->setCells(19, rowOf("P1"), "◀");
    list->setCells(19, rowOf("P2"), "◀");
    list->setCurrentCell(rowOf("P1"), 0);
    QMetaObject::invokeMethod(w, "AdvStringGrid1Click");

    // The first run of the two asks once whether to go on; later runs do not.
    QStringList asked;
    // The slot called below does not return while a question is open. The timer still fires inside
    // the modal loop and can answer it.
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A tick may find no modal window or one that is not a message box, such as the judgement
        // dialog itself; it then waits for the next tick.
        if (!box || !box->isVisible())
            return;
        asked << box->text();
        box->button(QMessageBox::Yes)->click();
    });
    answering.start(5);
    QMetaObject::invokeMethod(w, "bbt_converClick");
    answering.stop();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].endsWith("이전 판정이 모두 취소됩니다.\n자동판정을 진행하시겠습니까?")) << asked[0].toStdString();

    EXPECT_EQ(lines({"P1"}), QStringList{"JN1 B 01 1"}) << "the earlier line is gone";
    EXPECT_EQ(lines({"P2"}), QStringList{"JN2 D1 01 1"});
    // OLD01 was seeded without PKGTYP and JUGCNT, hence the two trailing blanks.
    EXPECT_EQ(lines({"P3"}), QStringList{"OLD01 C  "}) << "an unmarked visit is not judged";
    // Kind "01" keeps the item's class in JUGTP2.
    EXPECT_EQ(flags({"P1"}), QStringList{"N1=/B"});
    EXPECT_EQ(flags({"P2"}), QStringList{"N1=/D1"});
    EXPECT_EQ(flags({"P3"}), QStringList{"N1=/"});
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    // The screen shows the visit again with its new line.
    EXPECT_EQ(w->findChild<QTabWidget*>("PageControl2")->tabText(0), "판정현황(1)");
    EXPECT_EQ(w->findChild<StringGrid*>("AdvStringGrid4")->cells(15, 1), "JN1");

    // A second run gives the same rows.
    const QStringList before = lines({"P1"}) + lines({"P2"}) + flags({"P1"}) + flags({"P2"});
    // The answering timer runs again so that a question in this run could not block the test.
    answering.start(5);
    QMetaObject::invokeMethod(w, "bbt_converClick");
    answering.stop();
    EXPECT_EQ(lines({"P1"}) + lines({"P2"}) + flags({"P1"}) + flags({"P2"}), before);
}

QVS_BOTH_ENGINES(JudgementRunFromScreen);

}  // namespace
