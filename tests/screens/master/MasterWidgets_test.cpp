// The shared master-screen pieces: the code combo keeps a stored code its list
// lacks, masked edits give digits only, year lists, the panel that shows hidden
// buttons, the list row shown after a save, and the combo filled from the code
// table on both engines.
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"
#include "screens/master/MasterWidgets.h"
#include "support/DbFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Delivers a lone left double click straight to the widget, without the press and release a real
// mouse sends first. sendEvent returns only after the event is handled, so the caller can check
// the effect on the next line.
void masterDoubleClick(QWidget* w)
{
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The press goes to w itself, wherever the focus is, and no release follows it.
void masterKey(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

}  // namespace

TEST(MasterWidgets, CodeComboChoosesByCodeAndKeepsAStoredCodeItLacks)
{
    mst::CodeCombo c;
    c.addCode({}, "선택안함");
    c.addCode("01", "일반");
    c.addCode("02", "특수");
    EXPECT_EQ(c.currentText(), "선택안함");
    EXPECT_EQ(c.code(), "");

    c.setCode("02");
    EXPECT_EQ(c.code(), "02");
    EXPECT_EQ(c.codeName(), "특수");
    EXPECT_EQ(c.currentText(), "특수");

    // A loaded row whose code is gone from the list: shown and saved back as it is.
    c.setCode("07");
    // The unknown code is added as a fourth entry behind the three listed ones. Setting it again
    // finds that entry, so the count stays at 4 and does not grow with each loaded row.
    EXPECT_EQ(c.code(), "07");
    EXPECT_EQ(c.count(), 4);
    c.setCode("07");
    EXPECT_EQ(c.count(), 4);
    EXPECT_EQ(c.indexOfCode("01"), 1);
    EXPECT_EQ(c.indexOfCode("99"), -1);

    // With no entry left there is no current one either, and code() must still answer with an
    // empty string.
    c.clearCodes();
    EXPECT_EQ(c.code(), "");
}

// Each case goes from digits to the shown text and back to the same digits. An empty date still
// shows its separators as "--", so whether the field is empty has to be asked of Digits, not of
// text().
TEST(MasterWidgets, MaskedEditsStoreDigitsOnly)
{
    struct Case {
        mst::Mask mask;
        const char* digits;
        const char* shown;
    } cases[] = {
        {mst::Mask::Date, "20261217", "2026-12-17"},
        {mst::Mask::Postal, "123456", "123-456"},
        {mst::Mask::Postal, "04524", "04524"},
        {mst::Mask::Postal, "", ""},
        {mst::Mask::Business, "1234567890", "123-45-67890"},
        {mst::Mask::Resident, "8001011234567", "800101-1234567"},
        {mst::Mask::Date, "", "--"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.digits);
        QLineEdit e;
        mst::SetMask(&e, k.mask);
        mst::SetDigits(&e, QString::fromLatin1(k.digits));
        EXPECT_EQ(e.text(), QString::fromLatin1(k.shown));
        EXPECT_EQ(mst::Digits(&e), QString::fromLatin1(k.digits));
    }
}

// The clerk types a five-digit code as it is, a six-digit one takes its dash;
// taking a digit out of "123-456" leaves five digits without a dash.
TEST(MasterWidgets, PostalEditShowsWhatIsTypedAsPapersPrintIt)
{
    QLineEdit e;
    mst::SetMask(&e, mst::Mask::Postal);
    e.setFocus();
    QTest::keyClicks(&e, "04524");
    EXPECT_EQ(e.text(), "04524");
    QTest::keyClicks(&e, "6");
    EXPECT_EQ(e.text(), "045-246");
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(e.text(), "04524");
    // The letter is dropped and only the 7 counts: 04524 becomes 045247, shown with its dash. The
    // 8 after it would be a seventh digit and is ignored.
    QTest::keyClicks(&e, "x7");
    EXPECT_EQ(e.text(), "045-247");
    QTest::keyClicks(&e, "8");
    EXPECT_EQ(e.text(), "045-247");
    EXPECT_EQ(mst::Digits(&e), "045247");
}

TEST(MasterWidgets, YearsRunFromNextYearDownToTheFirstYear)
{
    QComboBox c;
    mst::FillYears(&c, 2026);
    // Both ends are counted, hence the + 1: a first year of 2008 would give 2027 - 2008 + 1 = 20
    // entries. The year passed in is the one selected, not the top entry.
    ASSERT_EQ(c.count(), 2027 - G_FirstYear + 1);
    EXPECT_EQ(c.itemText(0), "2027");
    EXPECT_EQ(c.itemText(c.count() - 1), QString::number(G_FirstYear));
    EXPECT_EQ(c.currentText(), "2026");
}

TEST(MasterWidgets, PanelDoubleClickShowsAndHidesItsButtons)
{
    QWidget screen;
    auto* panel = new QWidget(&screen);
    auto* excel = new QPushButton("엑셀", &screen);
    mst::HideBehindPanel(panel, {excel});
    // isVisible() is false for any child of a window that is not shown, so the screen is shown
    // first; otherwise the next check would pass without HideBehindPanel having done anything.
    screen.show();
    EXPECT_FALSE(excel->isVisible());
    masterDoubleClick(panel);
    EXPECT_TRUE(excel->isVisible());
    masterDoubleClick(panel);
    EXPECT_FALSE(excel->isVisible());
}

TEST(MasterWidgets, EnterMovesToTheNextEnabledEditAndF5Searches)
{
    QWidget screen;
    auto* a = new QLineEdit(&screen);
    auto* b = new QLineEdit(&screen);
    auto* c = new QLineEdit(&screen);
    auto* search = new QPushButton(&screen);
    // The disabled edit sits between the other two in the bound order, so Enter in a has to step
    // over it to c.
    b->setEnabled(false);
    c->setText("abc");
    mst::BindEntryOrder({a, b, c});
    int searched = 0;
    QObject::connect(search, &QPushButton::clicked, [&] { ++searched; });
    mst::BindSearchKey(&screen, search);
    screen.show();
    // hasFocus() is true only inside the active window, so without this line the focus check could
    // fail although Enter moved correctly.
    QApplication::setActiveWindow(&screen);
    a->setFocus();
    masterKey(a, Qt::Key_Return);
    EXPECT_TRUE(c->hasFocus());
    // Arriving by Enter selects the whole text, so typing replaces what was there.
    EXPECT_EQ(c->selectedText(), "abc");
    search->click();
    EXPECT_EQ(searched, 1);
    const auto keys = screen.findChildren<QShortcut*>();
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys[0]->key(), QKeySequence(Qt::Key_F5));
    // The signal is raised by hand, so the test does not depend on how the platform delivers
    // shortcut keys. One direct click plus this activation make 2 searches.
    emit keys[0]->activated();
    EXPECT_EQ(searched, 2);
}

TEST(MasterWidgets, WrittenTexts)
{
    EXPECT_EQ(mst::WrittenText("A01", true), "A01 자료가 저장 되었습니다.");
    EXPECT_EQ(mst::WrittenText("A01", false), "A01 자료가 수정 되었습니다.");
}

TEST(MasterWidgets, ShowRowTakesTheFirstRowHoldingEveryCellAsStored)
{
    // Two rounds of one package, and a code the grid holds padded.
    StringGrid g(2, 4);
    g.setRow(1, {"P01", "1"});
    g.setRow(2, {"P01", "2"});
    g.setRow(3, {"P02 ", "1"});
    int clicks = 0;
    const auto click = [&] { ++clicks; };

    // Row 1 matches "P01" but holds "1" in the second column, so the search goes on to row 2.
    EXPECT_TRUE(mst::ShowRow(&g, {{0, "P01"}, {1, "2"}}, click));
    EXPECT_EQ(g.currentRow(), 2);
    // The search starts at the top and not at the current row 2, so row 1 is taken.
    EXPECT_TRUE(mst::ShowRow(&g, {{0, "P01"}}, click));
    EXPECT_EQ(g.currentRow(), 1);
    EXPECT_EQ(clicks, 2);

    // Cells are compared exactly: "P02" does not equal the padded "P02 ". A failed search leaves
    // the current row alone and does not call click.
    EXPECT_FALSE(mst::ShowRow(&g, {{0, "P02"}}, click));
    EXPECT_EQ(g.currentRow(), 1);
    EXPECT_EQ(clicks, 2);
    // A caller that has to accept padded codes passes its own row test instead of a list of cells.
    const auto trimmedP02 = [&](int r) { return g.cells(0, r).trimmed() == u"P02"; };
    EXPECT_TRUE(mst::ShowRow(&g, trimmedP02, click));
    EXPECT_EQ(g.currentRow(), 3);
    EXPECT_EQ(clicks, 3);
}

class MasterComboTest : public DbTest {
protected:
    QStringList tables() const override { return {"IMOCODMT"}; }
};

TEST_P(MasterComboTest, FillsFromTheCodeGroupInCodeOrder)
{
    if (!ready())
        return;
    // Code 02 is stored before 01, so the order checked below cannot come from insertion. Group K2
    // repeats code 01 to show that rows of another group stay out.
    put("IMOCODMT", {{"GRPCOD", "K1"}, {"DTLCOD", "02"}, {"DTLNME", "둘"}});
    put("IMOCODMT", {{"GRPCOD", "K1"}, {"DTLCOD", "01"}, {"DTLNME", "하나"}});
    put("IMOCODMT", {{"GRPCOD", "K2"}, {"DTLCOD", "01"}, {"DTLNME", "다른"}});
    mst::CodeCombo c;
    // The prompt becomes an entry of its own with an empty code, in front of the two codes, which
    // makes 3.
    c.fillFromGroup("K1", "선택하세요");
    ASSERT_EQ(c.count(), 3);
    EXPECT_EQ(c.code(), "");
    c.setCurrentIndex(1);
    EXPECT_EQ(c.code(), "01");
    EXPECT_EQ(c.codeName(), "하나");
    // A second fill replaces the entries instead of adding to them. Without a prompt the first
    // code is current at once, so code() is "01" with no choice made.
    c.fillFromGroup("K1");
    EXPECT_EQ(c.count(), 2);
    EXPECT_EQ(c.code(), "01");
}

QVS_BOTH_ENGINES(MasterComboTest);
