// The finding-pattern screen offscreen on both engines: the list with its names,
// codes drawn from the counter when saved, the pattern with its follow-up code
// in one transaction, the items and follow-up codes of a pattern, the bulk copy
// of items, and the sheet.
#include "app/shell/Messages.h"
#include "platform/grid/StringGrid.h"
#include "records/master/Counters.h"
#include "screens/master/FindingPatterns.h"
#include "screens/master/MasterWidgets.h"
#include "screens/master/PairedGrids.h"
#include "screens/master/TIMA080F1.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"
#include "support/Workbook.h"
#include "support/TwoWorkstations.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

using mst::PairSide;

namespace {

// Taken once at program start, so package() and item() store their rows under the same year
// throughout a run.
const QString ima080TestYear = QString::number(QDate::currentDate().year());

// The sheet's cells by reference ("D1" -> text).
QMap<QString, QString> ima080SheetCells(const QString& file)
{
    QMap<QString, QString> cells;
    const QMap<QString, xlsx::Cell> sheet = xlsx::readSheet(file);
    // Only cells present in the sheet get an entry. For a missing cell, value() gives the same
    // empty text as for a blank one, so a test that a cell was not written has to use contains().
    for (auto it = sheet.cbegin(); it != sheet.cend(); ++it)
        cells[it.key()] = it->text;
    return cells;
}

// A right press on a grid's row, as the mouse sends it.
void ima080RightPress(StringGrid* g)
{
    // Row 0 is the heading, so this is the first data row. A test that ends up on another row
    // therefore got there through the search result and not through the press itself.
    const QPointF at = g->visualRect(g->model()->index(1, 1)).center();
    QMouseEvent e(QEvent::MouseButtonPress, at, g->viewport()->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                  Qt::NoModifier);
    // The viewport, not the grid, receives mouse events in an item view. sendEvent runs the
    // handlers before it returns and does not take ownership, so the event may live on the stack.
    QApplication::sendEvent(g->viewport(), &e);
}

// Seeds the codes, packages and items the screen looks up, then lets each test add its own
// patterns. The tests drive the screen through its widgets and check both what the grids show and
// what the tables hold. Messages and questions are collected in lists, so no dialog has to be
// answered by hand.
class TIMA080F1Test : public DbTest {
protected:
    QStringList tables() const override
    {
        // IMJUDGPT holds the patterns, IMJUDGQT their follow-up codes and IMPITEMT their items.
        // The other three supply names, and IMOCODMT also holds the counter for new pattern codes.
        return {"IMJUDGPT", "IMJUDGQT", "IMPITEMT", "IMOCODMT", "IMPAKGMT", "QVSITEMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // A return or fatal failure inside the base SetUp ends only that function, so this one has
        // to ask before it writes rows.
        if (!ready())
            return;
        // There are two MAN codes so that one can be attached while the other stays choosable. No
        // JUG row is seeded, so a test starts without a counter unless it puts one.
        for (const auto& [group, code, name] :
             std::initializer_list<std::array<const char*, 3>>{{{"INJ", "I1", "공단소견1"}},
                                                               {{"INK", "K1", "공단조치1"}},
                                                               {{"WOK", "W1", "업무가능"}},
                                                               {{"MAN", "M1", "추적검사"}},
                                                               {{"MAN", "M2", "근무중치료"}},
                                                               {{"DIS", "D1", "직업병"}},
                                                               {{"REL", "R1", "고혈압"}},
                                                               {{"TAG", "T1", "귀"}},
                                                               {{"JGC", "A", "정상"}},
                                                               {{"EPG", "G1", "혈액"}},
                                                               {{"EPG", "G2", "소변"}}})
            put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", code}, {"DTLNME", name}, {"USETYP", "Y"}});
        package("1", "P0001", "소음 특수", "99999999");
        package("2", "P0002", "지난 묶음", "20200101");
        package("1", "N0001", "소음", "20200101");  // a harmful factor of round 1, no longer current
        // E1 and E2 share print group G1 while E3 is alone in G2, so filtering by G2 must leave
        // just E3. The last argument is the result type: the item grids show D as 숫자 and X as 텍스트.
        item("E1", "청력", "G1", "D");
        item("E2", "혈압", "G1", "W");
        item("E3", "요당", "G2", "X");
    }
    void TearDown() override
    {
        // As a member, the screen would otherwise live until the fixture's destructor, after the
        // base TearDown. Resetting it here destroys its widgets first.
        screen.reset();
        DbTest::TearDown();
    }
    // The start date is fixed, so the end date alone decides whether a row is current: 99999999 is
    // still running, 20200101 is over.
    static void package(const QString& round, const QString& code, const QString& name, const QString& end)
    {
        put("IMPAKGMT", {{"EXAMYY", ima080TestYear}, {"EXMSEQ", round}, {"PKGCOD", code}, {"PKGNME", name},
                         {"STADAT", "20200101"}, {"ENDDAT", end}});
    }
    static void item(const QString& code, const QString& name, const QString& group, const QString& type)
    {
        // Both name columns get the same text, so a test does not depend on which of them a grid
        // reads.
        put("QVSITEMT", {{"EXAMYY", ima080TestYear}, {"EXMCOD", code}, {"EXMNMK", name}, {"EXMNME", name},
                         {"PRNGRP", group}, {"USETYP", "Y"}, {"RSLTYP", type}});
    }
    static void pattern(const QString& code, const QString& name, const QString& use = "Y",
                        const std::vector<std::pair<const char*, QString>>& more = {})
    {
        put("IMJUDGPT", {{"JUGCOD", code}, {"JUGNME", name}, {"USETYP", use}});
        // Each extra column is set by its own UPDATE after the insert. Column and value are pasted
        // into the SQL text, so a value must not contain a quote.
        for (const auto& [col, value] : more)
            exec("QVSOCSD", QString("UPDATE IMJUDGPT SET %1 = '%2' WHERE JUGCOD = '%3'").arg(col, value, code));
    }
    static void patternItem(const QString& pattern, const QString& item)
    {
        // The item need not exist in QVSITEMT. Tests use this with E9 to get a stored item that
        // the screen cannot name.
        put("IMPITEMT", {{"GRPCOD", "EXM"}, {"JUGCOD", pattern}, {"EXMCOD", item}});
    }
    TIMA080F1* open() { return screen.open({1200, 760}); }
    template <class T = QWidget>
    T* get(const char* name) const { return screen.get<T>(name); }
    void click(const char* name) const { screen.click(name); }
    QString status() const { return get<QLabel>("StatusBar1")->text(); }
    void tab(int i) const { get<QTabWidget>("PageControl1")->setCurrentIndex(i); }
    // The search button works on the current tab, so the tab is switched first. Tab 0 is the
    // pattern list, 1 the items, 2 the bulk copy and 3 the follow-up codes.
    void search(int tabIndex) const
    {
        tab(tabIndex);
        click("bbt_Select");
    }
    StringGrid* grid(const char* name) const { return get<StringGrid>(name); }
    mst::PairedGrids* pair(const char* name) const { return get<mst::PairedGrids>(name); }
    static QStringList gridColumn(const StringGrid* g, int col)
    {
        QStringList out;
        // Starts below the heading and skips rows whose first cell is blank, so a grid without
        // data gives an empty list and not a list of empty texts.
        for (int r = 1; r < g->rowCount(); ++r)
            if (!g->cells(0, r).isEmpty())
                out << g->cells(col, r);
        return out;
    }
    // Gives the first matching data row, or -1 when the value is not listed. The heading is not
    // searched.
    static int rowOf(const StringGrid* g, int col, const QString& value)
    {
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cells(col, r) == value)
                return r;
        return -1;
    }
    static void markRows(mst::PairedGrids* p, PairSide side, int col, const QStringList& values)
    {
        // Sets the mark of every row and not just the wanted ones, so marks left from an earlier
        // step are cleared. Values that are not in the grid are ignored.
        for (int r = 1; r < p->grid(side)->rowCount(); ++r)
            p->setMark(side, r, values.contains(p->grid(side)->cells(col, r)));
    }
    // Returns a single result column, which is why queries that check several columns join them
    // with || into one text.
    static QStringList rows(const QString& sql) { return column("QVSOCSD", sql); }
    void fillEntry(const QString& code, const QString& name)
    {
        get<QLineEdit>("ed_jugcod")->setText(code);
        get<QLineEdit>("ed_jugnme")->setText(name);
    }

    drive::Screen<TIMA080F1> screen;
    // Declared before the sinks that point to them, so they are built earlier and destroyed later
    // than the sinks.
    QStringList messages, questions;
    drive::MessageSink messageSink_{&messages};
    // The sink holds a pointer to answer, so a test can change the reply between two clicks.
    drive::QuestionSink questionSink_{&questions, &answer};
    bool answer = true;
};

TEST_P(TIMA080F1Test, ListShowsEveryNameOfThePatternAndFiltersByUse)
{
    pattern("J0001", "소음성 난청", "Y",
            {{"JUGTXT", "청력 재검"}, {"PKGCOD", "P0001"}, {"WOKCOD", "W1"}, {"MANCOD", "M1"}, {"DISCOD", "D1"},
             {"RELCOD", "R1"}, {"NOXCOD", "N0001"}, {"INSCD1", "I1"}, {"INSCD2", "K1"}, {"TAGCOD", "T1"},
             {"RSLTYP", "Q"}, {"JUGTYP", "A"}, {"SELTYP", "Y"}, {"PRNTYP", "N"}, {"JUGCD2", "J0002"}});
    // Codes without their rows, and a package that is not current: empty names, no message.
    pattern("J0002", "가 그룹", "Y", {{"PKGCOD", "P0002"}, {"WOKCOD", "W9"}, {"NOXCOD", "N9"}, {"TAGCOD", "T9"}});
    pattern("J0003", "쓰지 않는 소견", "N");
    open();
    StringGrid* g = grid("AdvStringGrid1");
    EXPECT_EQ(gridColumn(g, TIMA080F1::PatCode), QStringList());  // no search at show

    const struct {
        int use;
        QStringList codes;
    } filters[] = {{0, {"J0002", "J0001", "J0003"}}, {1, {"J0002", "J0001"}}, {2, {"J0003"}}};
    // The lists are in name order and not in code order: 가 그룹 comes before 소음성 난청, so J0002
    // precedes J0001. Choice 0 shows all patterns, 1 those in use and 2 those out of use.
    for (const auto& f : filters) {
        get<QRadioButton>(QString("rg_use_%1").arg(f.use).toLatin1())->setChecked(true);
        search(0);
        EXPECT_EQ(gridColumn(g, TIMA080F1::PatCode), f.codes) << f.use;
    }
    get<QRadioButton>("rg_use_0")->setChecked(true);
    search(0);
    EXPECT_EQ(g->cells(TIMA080F1::PatName, 0), "소견명(3)");
    EXPECT_EQ(status(), "3 건의 자료가 조회되었습니다.");
    // Column 17 holds the pattern code. With all three patterns listed J0001 is in row 2, and the
    // same number is expected in its first cell.
    const int r = rowOf(g, 17, "J0001");
    QStringList shown;
    for (int c = 0; c <= 16; ++c)
        shown << g->cells(c, r);
    // Codes appear as names, except the judgement type, which stays A. A flag of Y shows as a
    // circle, and PRNTYP N as an empty cell. The factor's name is shown although its package row
    // ended in 2020.
    EXPECT_EQ(shown, QStringList({QString::number(r), "소음성 난청", "청력 재검", "○", "A", "소음 특수", "공단소견1",
                                  "공단조치1", "업무가능", "추적검사", "직업병", "고혈압", "소음", "귀", "○", "", ""}));
    const int other = rowOf(g, 17, "J0002");
    // These are the package, work, factor and tag names. P0002 has a row but has ended; unlike a
    // factor, a package is named only while it is current.
    for (int c : {5, 8, 12, 13})
        EXPECT_EQ(g->cells(c, other), "") << c;

    // The row click fills the editor, names after their codes.
    g->setCurrentCell(r, 0);
    // Moving the current cell from code is not a click, so the handler is called directly.
    screen->AdvStringGrid1Click();
    EXPECT_EQ(get<QLineEdit>("ed_jugcod")->text(), "J0001");
    EXPECT_EQ(get<QLineEdit>("ed_pkgcod")->text(), "P0001");
    EXPECT_EQ(get<QLabel>("pn_pkgnme")->text(), "소음 특수");
    EXPECT_EQ(get<QLabel>("pn_noxnme")->text(), "소음");
    EXPECT_EQ(get<QLabel>("pn_insnm2")->text(), "공단조치1");
    EXPECT_EQ(get<QLabel>("pn_jugnm2")->text(), "가 그룹");
    EXPECT_EQ(get<mst::CodeCombo>("cbx_wokcod")->code(), "W1");
    EXPECT_EQ(get<mst::CodeCombo>("cbx_tagcod")->code(), "T1");
    // The number in a radio button's name is its position and not the stored letter: here 1 stands
    // for Q in RSLTYP and for N in PRNTYP.
    EXPECT_TRUE(get<QRadioButton>("rg_rsltyp_1")->isChecked());
    EXPECT_TRUE(get<QRadioButton>("rg_prntyp_1")->isChecked());
    EXPECT_TRUE(get<QPushButton>("bbt_delete")->isEnabled());

    // A stored code the combo lacks is kept, so saving the row writes it back.
    g->setCurrentCell(other, 0);
    screen->AdvStringGrid1Click();
    click("bbt_insert");
    EXPECT_EQ(rows("SELECT WOKCOD || '|' || TAGCOD || '|' || NOXCOD FROM IMJUDGPT WHERE JUGCOD = 'J0002'"),
              QStringList({"W9|T9|N9"}));
    EXPECT_EQ(status(), "J0002 가 그룹 자료가 수정 되었습니다.");
}

TEST_P(TIMA080F1Test, NewCodeOnlyProposesFromTheCounter)
{
    open();
    // The proposal is the counter plus one, padded to at least four digits: 41 gives J0042. A
    // missing or empty counter counts as 0, and 9999 gives J10000, so the number grows wider and
    // is not cut.
    const struct {
        const char* counter;  // nullptr: no counter row
        const char* code;
    } cases[] = {{nullptr, "J0001"}, {"", "J0001"}, {"41", "J0042"}, {"9999", "J10000"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code);
        exec("QVSOCSD", "DELETE FROM IMOCODMT WHERE GRPCOD = 'JUG'");
        if (k.counter)
            put("IMOCODMT", {{"GRPCOD", "JUG"}, {"DTLCOD", "1"}, {"DTLNME", k.counter}, {"USETYP", "Y"}});
        click("bbt_newcd1");
        EXPECT_EQ(get<QLineEdit>("ed_jugcod")->text(), k.code);
        // The stored counter is the same after the press, so a proposal abandoned by the user uses
        // up no number.
        EXPECT_EQ(rows("SELECT DTLNME FROM IMOCODMT WHERE GRPCOD = 'JUG'"),
                  k.counter ? QStringList({k.counter}) : QStringList());
    }
    // A counter that holds no number issues nothing and says so.
    exec("QVSOCSD", "UPDATE IMOCODMT SET DTLNME = 'x1' WHERE GRPCOD = 'JUG'");
    click("bbt_newcd1");
    EXPECT_EQ(get<QLineEdit>("ed_jugcod")->text(), "");
    // Exactly one message also shows that the four cases above ran without any.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("JUG/1")) << messages[0].toStdString();
    EXPECT_EQ(count("QVSOCSD", "IMJUDGPT"), 0);
}

TEST_P(TIMA080F1Test, SaveDrawsTheCodeAndNeverOverwritesAPatternStoredMeanwhile)
{
    put("IMOCODMT", {{"GRPCOD", "JUG"}, {"DTLCOD", "1"}, {"DTLNME", ""}, {"USETYP", "Y"}});  // counts as 0
    open();
    click("bbt_newcd1");
    ASSERT_EQ(get<QLineEdit>("ed_jugcod")->text(), "J0001");
    // Another workstation stores a pattern under the same proposal first.
    const fpat::Saved other = fpat::SavePattern({.JUGNME = "다른 소견", .USETYP = "Y"}, true);
    // This save moved the counter from 0 to 1, while the screen still shows its own proposal of
    // J0001. The screen's save must therefore draw again and get J0002.
    EXPECT_EQ(other.code, "J0001");
    get<QLineEdit>("ed_jugnme")->setText("소음성 난청");
    get<mst::CodeCombo>("cbx_mancod")->setCode("M2");
    click("bbt_insert");
    EXPECT_EQ(rows("SELECT JUGCOD || '|' || JUGNME FROM IMJUDGPT ORDER BY JUGCOD"),
              QStringList({"J0001|다른 소견", "J0002|소음성 난청"}));
    EXPECT_EQ(CurrentNumber("JUG", "1"), 2);
    // The follow-up row carries the code that was drawn at the save and not the one that was
    // proposed.
    EXPECT_EQ(rows("SELECT JUGCOD || '|' || MANCOD FROM IMJUDGQT"), QStringList({"J0002|M2"}));
    EXPECT_EQ(status(), "J0002 소음성 난청 자료가 저장 되었습니다.");
    // The user saw J0001 on the screen, so the message has to name the code the pattern really
    // got.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("J0002"));
    EXPECT_EQ(get<QLineEdit>("ed_jugcod")->text(), "J0002");  // the saved row is current

    // Saving the listed pattern again updates it and leaves the counter.
    get<QLineEdit>("ed_jugtxt")->setText("재검");
    click("bbt_insert");
    EXPECT_EQ(status(), "J0002 소음성 난청 자료가 수정 되었습니다.");
    EXPECT_EQ(count("QVSOCSD", "IMJUDGPT"), 2);
    EXPECT_EQ(CurrentNumber("JUG", "1"), 2);
    // The update keeps the one follow-up row and does not attach M2 a second time.
    EXPECT_EQ(count("QVSOCSD", "IMJUDGQT"), 1);

    // A code typed by hand is inserted as typed, the counter untouched.
    click("bbt_newcd1");
    fillEntry("X0001", "수기 소견");
    click("bbt_insert");
    EXPECT_EQ(rows("SELECT JUGNME FROM IMJUDGPT WHERE JUGCOD = 'X0001'"), QStringList({"수기 소견"}));
    EXPECT_EQ(CurrentNumber("JUG", "1"), 2);
}

TEST_P(TIMA080F1Test, SaveRefusesBadInputAndAFailedStepKeepsNothing)
{
    open();
    // The code is checked first, so the second case supplies one to reach the name check. A name
    // of one blank counts as empty.
    const struct {
        const char* code;
        const char* name;
        const char* message;
    } cases[] = {{"", "이름", "소견 코드가 없습니다."}, {"J0001", " ", "소견명이 없습니다."}};
    for (const auto& k : cases) {
        messages.clear();
        fillEntry(k.code, k.name);
        click("bbt_insert");
        EXPECT_EQ(messages, QStringList({k.message}));
    }
    EXPECT_EQ(count("QVSOCSD", "IMJUDGPT"), 0);

    // The counter turns bad between the proposal and the save: refused, nothing issued.
    click("bbt_newcd1");
    get<QLineEdit>("ed_jugnme")->setText("소견");
    put("IMOCODMT", {{"GRPCOD", "JUG"}, {"DTLCOD", "1"}, {"DTLNME", "abc"}, {"USETYP", "Y"}});
    messages.clear();
    click("bbt_insert");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("바뀐 자료는 없습니다")) << messages[0].toStdString();
    EXPECT_EQ(count("QVSOCSD", "IMJUDGPT"), 0);
    EXPECT_EQ(rows("SELECT DTLNME FROM IMOCODMT WHERE GRPCOD = 'JUG'"), QStringList({"abc"}));

    // The follow-up code cannot be attached: neither the pattern nor its counter stays.
    exec("QVSOCSD", "UPDATE IMOCODMT SET DTLNME = '7' WHERE GRPCOD = 'JUG'");
    click("bbt_newcd1");
    get<QLineEdit>("ed_jugnme")->setText("소견");
    get<mst::CodeCombo>("cbx_mancod")->setCode("M1");
    // With the table gone the follow-up insert must fail, while the pattern and the counter could
    // still be written.
    exec("QVSOCSD", "DROP TABLE IMJUDGQT");
    messages.clear();
    click("bbt_insert");
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(count("QVSOCSD", "IMJUDGPT"), 0);
    // Still 7 and not 8: the draw was undone together with the pattern, so the number is free for
    // the next save.
    EXPECT_EQ(CurrentNumber("JUG", "1"), 7);
}

TEST_P(TIMA080F1Test, TwoWorkstationsDrawingCodesAtOnceStoreEveryPattern)
{
    constexpr int perStation = 10;
    // No counter row exists at the start, so the first draws must also cope with creating it. The
    // station number goes into the name, so the rows can be counted per station.
    const QStringList errors = fromTwoWorkstations(perStation, [](int w) {
        fpat::SavePattern({.JUGNME = "WS" + QString::number(w), .MANCOD = "M1", .USETYP = "Y"}, true);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const QStringList codes = rows("SELECT JUGCOD FROM IMJUDGPT");
    EXPECT_EQ(codes.size(), 2 * perStation);
    // The set drops duplicates, so 20 entries mean that no code was issued twice. The counter
    // ending at 20 as well means that no number was skipped.
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), 2 * perStation);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM IMJUDGPT WHERE JUGNME = 'WS1'"), QStringList({"10"}));
    EXPECT_EQ(count("QVSOCSD", "IMJUDGQT"), 2 * perStation);
    EXPECT_EQ(CurrentNumber("JUG", "1"), 2 * perStation);
}

TEST_P(TIMA080F1Test, ItemsOfAPatternAreAddedAndRemoved)
{
    pattern("J0001", "난청");
    pattern("J0002", "쓰지 않음", "N");
    patternItem("J0001", "E1");
    patternItem("J0001", "E9");  // no item row this year: shown nowhere
    open();
    search(1);
    StringGrid* patterns = grid("AdvStringGrid3");
    EXPECT_EQ(gridColumn(patterns, TIMA080F1::PlCode), QStringList({"J0001"}));  // patterns in use only
    mst::PairedGrids* p = pair("pair_items");
    EXPECT_EQ(gridColumn(p->chosen(), 6), QStringList({"E1"}));
    EXPECT_EQ(gridColumn(p->chosen(), 2), QStringList({"숫자"}));
    // The heading counts the rows shown, so it says 1 although the pattern has two stored items.
    EXPECT_EQ(p->chosen()->cells(TIMA080F1::ItemName, 0), "선택된 검사항목(1)");
    // Sorted here because the order of the choosable items is not part of what this test checks.
    QStringList choosable = gridColumn(p->choosable(), 5);
    choosable.sort();
    EXPECT_EQ(choosable, QStringList({"E2", "E3"}));

    // The print group filters the choosable items.
    mst::CodeCombo* grp = get<mst::CodeCombo>("cbx_grp");
    grp->setCode("G2");
    // The change handler is called directly after the code is set, so the choosable items are
    // reloaded for the new group.
    screen->cbx_grpChange();
    EXPECT_EQ(gridColumn(p->choosable(), 5), QStringList({"E3"}));
    EXPECT_EQ(gridColumn(p->choosable(), 2), QStringList({"텍스트"}));
    // The first entry stands for no group, which brings E2 back for the transfer below.
    grp->setCurrentIndex(0);
    screen->cbx_grpChange();

    // No mark: nothing happens but the message.
    EXPECT_EQ(p->runTransfer(PairSide::Choosable), 0);
    EXPECT_EQ(messages, QStringList({"선택된 자료가 없습니다."}));
    markRows(p, PairSide::Choosable, TIMA080F1::FreeItemCode, {"E2", "E3"});
    EXPECT_EQ(p->runTransfer(PairSide::Choosable), 2);
    EXPECT_EQ(rows("SELECT EXMCOD FROM IMPITEMT WHERE JUGCOD = 'J0001' ORDER BY EXMCOD"),
              QStringList({"E1", "E2", "E3", "E9"}));
    // Two items were added and the status names one in front of this text, so only the ending is
    // compared.
    EXPECT_TRUE(status().endsWith(" 자료가 등록되었습니다."));

    markRows(p, PairSide::Chosen, TIMA080F1::ItemCode, {"E1"});
    answer = false;
    EXPECT_EQ(p->runTransfer(PairSide::Chosen), -1);
    EXPECT_EQ(questions, QStringList({"검사항목 자료가 영구히 삭제됩니다."}));
    EXPECT_EQ(count("QVSOCSD", "IMPITEMT"), 4);
    answer = true;
    // Marked again, so this transfer does not depend on whether the declined one kept the marks.
    markRows(p, PairSide::Chosen, TIMA080F1::ItemCode, {"E1"});
    EXPECT_EQ(p->runTransfer(PairSide::Chosen), 1);
    EXPECT_EQ(status(), "E1 청력 자료가 삭제되었습니다.");
    EXPECT_EQ(rows("SELECT EXMCOD FROM IMPITEMT ORDER BY EXMCOD"), QStringList({"E2", "E3", "E9"}));
}

TEST_P(TIMA080F1Test, FollowUpCodesOfAPatternAreAddedAndRemoved)
{
    pattern("J0001", "난청");
    put("IMJUDGQT", {{"JUGCOD", "J0001"}, {"MANCOD", "M1"}});
    open();
    search(3);
    mst::PairedGrids* p = pair("pair_follow");
    EXPECT_EQ(gridColumn(p->chosen(), TIMA080F1::FollowName), QStringList({"추적검사"}));
    EXPECT_EQ(gridColumn(p->choosable(), TIMA080F1::FreeFollowCode), QStringList({"M2"}));
    markRows(p, PairSide::Choosable, TIMA080F1::FreeFollowCode, {"M2"});
    EXPECT_EQ(p->runTransfer(PairSide::Choosable), 1);
    EXPECT_EQ(status(), "M2 근무중치료 자료가 등록되었습니다.");
    EXPECT_EQ(gridColumn(p->chosen(), TIMA080F1::FollowCode).size(), 2);
    markRows(p, PairSide::Chosen, TIMA080F1::FollowCode, {"M1"});
    EXPECT_EQ(p->runTransfer(PairSide::Chosen), 1);
    // Two transfers ran but only one question was asked: adding needs no confirmation, removing
    // does.
    EXPECT_EQ(questions, QStringList({"사후관리 자료가 영구히 삭제됩니다."}));
    EXPECT_EQ(rows("SELECT MANCOD FROM IMJUDGQT"), QStringList({"M2"}));
    EXPECT_EQ(gridColumn(p->choosable(), 5), QStringList({"M1"}));
}

TEST_P(TIMA080F1Test, BulkApplyCopiesMissingItemsInOneTransactionAndBulkDeleteRemovesAll)
{
    pattern("J0001", "원본");
    pattern("J0002", "대상 가");
    pattern("J0003", "대상 나");
    pattern("J0004", "쓰지 않음", "N");
    patternItem("J0001", "E1");
    patternItem("J0001", "E2");
    open();
    search(2);
    mst::PairedGrids* p = pair("pair_bulk");
    // The left grid lists the patterns that have items, the right one those in use without items.
    // J0004 has no items either but is out of use, so it appears in neither.
    EXPECT_EQ(gridColumn(p->chosen(), 10), QStringList({"J0001"}));
    EXPECT_EQ(gridColumn(p->choosable(), 10), QStringList({"J0002", "J0003"}));  // by name
    EXPECT_EQ(gridColumn(grid("AdvStringGrid7"), 6), QStringList({"E1", "E2"}));
    EXPECT_TRUE(get<QPushButton>("bbt_delete")->isEnabled());
    p->choosable()->setCurrentCell(1, 0);
    // Clicking a target turns the tab from deleting to applying: insert becomes available and
    // delete does not. Clicking a source row later reverses this for the bulk delete.
    screen->AdvStringGrid8Click();
    EXPECT_TRUE(get<QPushButton>("bbt_insert")->isEnabled());
    EXPECT_FALSE(get<QPushButton>("bbt_delete")->isEnabled());

    // Without a marked target nothing is written and nothing said.
    click("bbt_insert");
    EXPECT_EQ(count("QVSOCSD", "IMPITEMT"), 2);
    EXPECT_TRUE(messages.isEmpty());

    // A target that cannot take the items: the whole apply is undone.
    markRows(p, PairSide::Choosable, TIMA080F1::BulkCode, {"J0002", "J0003"});
    // The overlong code makes the insert for J0003 fail. The marks are set first, because markRows
    // finds rows by this very cell. J0002 stands above it, so if each target were committed by
    // itself its two rows would stay and the count would be 4.
    p->choosable()->setCells(10, rowOf(p->choosable(), 10, "J0003"), "J0003-TOO-LONG");
    click("bbt_insert");
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(count("QVSOCSD", "IMPITEMT"), 2);

    // Meanwhile one target got one of the items: only the missing ones are added.
    messages.clear();
    // Reloads the grid, which brings back the real code of J0003.
    search(2);
    // Stored after the search, so the screen still lists J0002 as a pattern without items. The
    // apply has to look at the table, or E2 would be inserted twice.
    patternItem("J0002", "E2");
    markRows(p, PairSide::Choosable, TIMA080F1::BulkCode, {"J0002", "J0003"});
    EXPECT_FALSE(get<QPushButton>("bbt_insert")->isEnabled());  // until a target row is clicked
    screen->AdvStringGrid8Click();
    click("bbt_insert");
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(rows("SELECT JUGCOD || ':' || EXMCOD FROM IMPITEMT ORDER BY JUGCOD, EXMCOD"),
              QStringList({"J0001:E1", "J0001:E2", "J0002:E1", "J0002:E2", "J0003:E1", "J0003:E2"}));
    // Both targets now have items and move to the left grid, again in name order: 대상 가, 대상 나, 원본.
    EXPECT_EQ(gridColumn(p->chosen(), 10), QStringList({"J0002", "J0003", "J0001"}));
    EXPECT_EQ(gridColumn(p->choosable(), 10), QStringList());

    // The bulk delete removes every item of the pattern, shown or not.
    patternItem("J0003", "E9");
    const int row = rowOf(p->chosen(), 10, "J0003");
    p->chosen()->setCurrentCell(row, 0);
    screen->AdvStringGrid6Click();
    answer = false;
    click("bbt_delete");
    // Six copied rows plus E9 make seven. The confirmed delete below takes the three of J0003 and
    // leaves four.
    EXPECT_EQ(count("QVSOCSD", "IMPITEMT"), 7);
    answer = true;
    click("bbt_delete");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM IMPITEMT WHERE JUGCOD = 'J0003'"), QStringList({"0"}));
    EXPECT_EQ(status(), "J0003 대상 나 자료가 삭제되었습니다.");
    EXPECT_EQ(count("QVSOCSD", "IMPITEMT"), 4);
}

TEST_P(TIMA080F1Test, RightPressMakesTheFoundPatternCurrent)
{
    pattern("J0001", "가 소견");
    pattern("J0002", "나 소견");
    patternItem("J0002", "E3");
    open();
    QList<int> kinds;
    QString found;
    // Stands in for the search dialog: it records the kind it was asked for and returns the code a
    // user would have picked. It reads found by reference, so each press can get a different
    // answer.
    screen->setSearcher([&](int kind) {
        kinds << kind;
        return found;
    });
    search(0);
    // The search makes the first row current by itself, so the editor is filled without a click.
    ASSERT_EQ(get<QLineEdit>("ed_jugcod")->text(), "J0001");
    found = "J0002";
    ima080RightPress(grid("AdvStringGrid1"));
    EXPECT_EQ(get<QLineEdit>("ed_jugcod")->text(), "J0002");
    EXPECT_EQ(get<QLineEdit>("ed_jugnme")->text(), "나 소견");
    found = "J9999";  // not listed: nothing changes
    ima080RightPress(grid("AdvStringGrid1"));
    EXPECT_EQ(get<QLineEdit>("ed_jugcod")->text(), "J0002");

    search(1);
    // J0001 is current after the search and has no items, so E3 can appear below only if the press
    // changed the pattern.
    EXPECT_EQ(gridColumn(pair("pair_items")->chosen(), 6), QStringList());
    found = "J0002";
    ima080RightPress(grid("AdvStringGrid3"));
    EXPECT_EQ(gridColumn(pair("pair_items")->chosen(), 6), QStringList({"E3"}));
    // Three presses, three requests of the same kind, including the one whose code was not listed.
    EXPECT_EQ(kinds, QList<int>({15, 15, 15}));
}

TEST_P(TIMA080F1Test, SheetHoldsTheListBelowItsTitle)
{
    pattern("J0001", "난청", "Y", {{"PKGCOD", "P0001"}, {"NOXCOD", "N0001"}, {"JUGTYP", "A"}});
    pattern("J0002", "혈압", "Y");
    open();
    search(0);
    QTemporaryDir dir;
    const QString file = dir.filePath("patterns.xlsx");
    ASSERT_TRUE(excel::WriteSheet(file, fpat::PatternSheet(*grid("AdvStringGrid1"))));
    const QMap<QString, QString> cells = ima080SheetCells(file);
    // The title is in row 1, the headings in row 4 and the data from row 5. Grid columns map to
    // letters in order, 0 to A and 17 to R, so F5 is the package name in grid column 5.
    EXPECT_EQ(cells.value("D1"), "판정소견정보");
    EXPECT_EQ(cells.value("A4"), "순번");
    EXPECT_EQ(cells.value("B4"), "소견명(2)");
    EXPECT_EQ(cells.value("P4"), "출력");
    EXPECT_EQ(cells.value("A5"), "1");
    // The running number is written as a numeric cell and not as text, which the text comparison
    // above cannot tell.
    EXPECT_TRUE(xlsx::readSheet(file).value("A5").number);
    EXPECT_EQ(cells.value("B5"), "난청");
    EXPECT_EQ(cells.value("F5"), "소음 특수");
    EXPECT_EQ(cells.value("L5"), "");
    EXPECT_EQ(cells.value("M5"), "소음");
    // An empty grid cell leaves no cell in the sheet here, which value() alone would not show.
    EXPECT_FALSE(cells.contains("Q5"));
    EXPECT_EQ(cells.value("R5"), "J0001");
    EXPECT_EQ(cells.value("S5"), "P0001");
    EXPECT_EQ(cells.value("T5"), "N0001");
    EXPECT_EQ(cells.value("R6"), "J0002");
    // Two patterns fill rows 5 and 6, so nothing may follow in row 7.
    EXPECT_FALSE(cells.contains("A7"));
}

// Tests written with TEST_P run only once they are instantiated; this does it for both database
// engines.
QVS_BOTH_ENGINES(TIMA080F1Test);

}  // namespace
