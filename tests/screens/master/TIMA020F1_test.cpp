// The examination item screen offscreen on both engines, controls by object
// name: items saved and updated with their print sequence and package lines,
// the print order of a group, hospital mappings with their code names, the
// items of a room, and the item script compared byte for byte.
#include "screens/master/TIMA020F1.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/TNumEdit.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"
#include "screens/master/ItemMaster.h"
#include "screens/master/MasterWidgets.h"
#include "screens/master/PairedGrids.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"
#include "support/WrongAmounts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Set once while the program starts, so the seeded rows and the helpers' queries share the same
// year text.
const QString ima020Y = QString::number(QDate::currentDate().year());

// Fixture for the item screen. A test seeds its rows first and then calls open(), because the
// lists are already filled when open() returns; rows added later need a reload. Grid checks show
// what the user sees, and the query helpers read the tables behind it.
class ItemScreen : public DbTest {
protected:
    // Names each table that the tests seed, query or drop. IMPAKGDT, IMHCODMT and IMOCODET are
    // dropped on purpose by the tests of failing writes.
    QStringList tables() const override
    {
        return {"QVSITEMT", "IMOCODMT", "IMPAKGDT", "IMOITEMT", "IMHCODMT", "IMOCODET"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // Returning here ends SetUp alone and not the test body, so each test below begins with
        // the same check.
        if (!ready())
            return;
        // Fixes the lower end of the year combo; the first test expects 2008 as its last entry.
        G_FirstYear = 2008;
        // The EPG codes 01 and 02 are the print groups picked in the combos and in TreeView1, and
        // MNT M1 is the node picked in TreeView2. They must be stored before open(), or there is
        // nothing to pick.
        code("EPG", "01", "혈액", "1");
        code("EPG", "02", "소변", "2");
        code("SLP", "S1", "임상병리");
        code("ROM", "R1", "채혈실");
        code("SPC", "B", "혈액");
        code("TUB", "T1", "EDTA");
        code("MNT", "M1", "채혈실", "1");
        code("MNT", "M2", "계측실", "2");
    }
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so a test that opened no screen passes through
        // here too. The screen goes before DbTest::TearDown, so it is gone when the database side
        // is taken down.
        delete screen_.data();
        // Objects released with deleteLater wait for an event loop to run; sending the posted
        // deletions here frees them before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }

    // Stores a code that is in use. DTLSEQ defaults to "1", so codes whose order matters pass
    // their own.
    static void code(const QString& group, const QString& c, const QString& name, const QString& seq = "1")
    {
        put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", c}, {"DTLNME", name}, {"USETYP", "Y"}, {"DTLSEQ", seq}});
    }
    // Stores an item priced 1000/800/0 and then sets the columns in `more` with one UPDATE each.
    // An override such as EXMAMT 12345 therefore replaces the default instead of naming the column
    // twice in the INSERT.
    static void item(const QString& c, const QString& name, const QString& group, const QString& seq,
                     ColumnValues more = {}, const QString& year = ima020Y)
    {
        put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", c}, {"EXMNMK", name}, {"EXMNME", name}, {"PRNGRP", group},
                         {"PRNSEQ", seq}, {"EXMAMT", "1000"}, {"INSAMT", "800"}, {"NATAMT", "0"}, {"RSLTYP", "D"},
                         {"USETYP", "Y"}, {"ADDTYP", "N"}, {"REQTYP", "Y"}});
        // A column name cannot be a bound parameter, so it is placed into the statement text while
        // the value is bound. Names ending in AMT are bound as numbers and the rest as text.
        for (const auto& [col, v] : more)
            exec("QVSOCSD", QStringLiteral("UPDATE QVSITEMT SET %1 = :V WHERE EXAMYY = :Y AND EXMCOD = :C").arg(col),
                 {{"V", QByteArray(col).endsWith("AMT") ? db::Value::fromNumber(v.toDouble()) : db::Value::fromText(v)},
                  {"Y", db::Value::fromText(year)},
                  {"C", db::Value::fromText(c)}});
    }
    // Returns the first value of the first row, or an empty text when the query finds no row. A
    // missing row and an empty column therefore look the same to the caller.
    static QString value(const QString& sql) { return column("QVSOCSD", sql).value(0); }
    static QString itemValue(const QString& col, const QString& c, const QString& year = ima020Y)
    {
        return value(QStringLiteral("SELECT %1 FROM QVSITEMT WHERE EXAMYY = '%2' AND EXMCOD = '%3'").arg(col, year, c));
    }
    // Gives the stored order of a group as "code:sequence". Repeated sequences fall back to the
    // item code, so B and C both at 003 read as B:003, C:003. The year is not part of the filter.
    static QStringList sequences(const QString& group)
    {
        return column("QVSOCSD", "SELECT EXMCOD || ':' || PRNSEQ FROM QVSITEMT WHERE PRNGRP = '" + group +
                                     "' ORDER BY PRNSEQ, EXMCOD");
    }

    // Creates the screen through the registry, so its registration under this name is tested as
    // well.
    QWidget* open()
    {
        QWidget* w = qvs::ScreenRegistry::factory("IMA020F1")(nullptr);
        // Closing the window must not delete it, because TearDown owns the deletion.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->resize(1010, 680);
        w->show();
        screen_ = w;
        return w;
    }
    // The cast is unchecked: it relies on open() having run and on the factory name giving a
    // TIMA020F1.
    TIMA020F1* s() const { return static_cast<TIMA020F1*>(screen_.data()); }
    // findChild matches on both type and object name, so a control that changed its class is
    // reported here under its name, just like a renamed one.
    template <class T = QWidget>
    T* get(const char* name) const
    {
        T* c = screen_->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    StringGrid* grid(const char* name) const { return get<StringGrid>(name); }
    QLineEdit* edit(const char* name) const { return get<QLineEdit>(name); }
    // QPushButton::click does nothing on a disabled button, so a test that expects an effect also
    // proves that the screen had enabled the button.
    void click(const char* name) const { get<QPushButton>(name)->click(); }
    QString status() const { return get<QStatusBar>("StatusBar1")->currentMessage(); }
    void tab(int i) const { get<QTabWidget>("PageControl1")->setCurrentIndex(i); }
    // The buttons of a group are named with their index, so radio("rg_rsltyp", 1) checks
    // "rg_rsltyp_1".
    void radio(const char* name, int i) const
    {
        get<QRadioButton>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i).toLatin1().constData())->setChecked(true);
    }
    // Row 0 holds the headings, so data starts at row 1. Setting the current cell is not a mouse
    // click, so the matching click handler is called by hand; a name other than the first two runs
    // the handler of AdvStringGrid5.
    void chooseRow(const char* gridName, int row) const
    {
        grid(gridName)->setCurrentCell(row, 0);
        if (QByteArray(gridName) == "AdvStringGrid1")
            s()->AdvStringGrid1Click();
        else if (QByteArray(gridName) == "AdvStringGrid2")
            s()->AdvStringGrid2Click();
        else
            s()->AdvStringGrid5Click();
    }
    // Top-level nodes carry their code in Qt::UserRole. If no node has the code, the current node
    // stays as it was and the handler runs for that one.
    void chooseNode(const char* treeName, const QString& nodeCode) const
    {
        auto* t = get<QTreeWidget>(treeName);
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            if (t->topLevelItem(i)->data(0, Qt::UserRole).toString() == nodeCode)
                t->setCurrentItem(t->topLevelItem(i));
        if (QByteArray(treeName) == "TreeView1")
            s()->TreeView1Click();
        else
            s()->TreeView2Click();
    }
    // A press and release on a grid row through the viewport, as a user's click.
    void pressRow(const char* gridName, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) const
    {
        StringGrid* g = grid(gridName);
        // Grid rows and model rows share their numbering here, headings included, so the row is
        // passed on unchanged. The point is in viewport coordinates, which is where item views
        // receive mouse events.
        const QPointF at = g->visualRect(g->model()->index(row, 1)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, g->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, mods);
        QApplication::sendEvent(g->viewport(), &press);
        // On a release the button is named as the cause but is no longer among the buttons held,
        // hence Qt::NoButton.
        QMouseEvent release(QEvent::MouseButtonRelease, at, g->viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, mods);
        QApplication::sendEvent(g->viewport(), &release);
    }
    // Collects a column below the heading row. An empty list still has one blank row, so the
    // result is then a list with one empty text and not an empty list.
    static QStringList gridColumn(StringGrid* g, int col)
    {
        QStringList out;
        for (int r = 1; r < g->rowCount(); ++r)
            out << g->cells(col, r);
        return out;
    }

    // Declared before the sinks, which keep pointers to these lists: members are built in this
    // order and destroyed in reverse.
    QStringList messages, questions;
    drive::MessageSink messageSink_{&messages};
    drive::QuestionSink questionSink_{&questions, &answer};
    // The sink holds the address of this flag, so a test can change the reply between two clicks;
    // false answers No.
    bool answer = true;
    // A QPointer turns null when the widget is destroyed elsewhere, which keeps the delete in
    // TearDown from running twice.
    QPointer<QWidget> screen_;
};

TEST_P(ItemScreen, OpensOnTheCurrentYearWithTheFirstItemInTheEditor)
{
    if (!ready())
        return;
    // Carries values that differ from the defaults, so the slip combo, the mark in column 4 and
    // the thousands separator each have something to show.
    item("B001", "혈색소", "01", "001", {{"SLIPCD", "S1"}, {"EMGTYP", "Y"}, {"EXMAMT", "12345"}});
    item("B002", "적혈구", "01", "002");
    item("U001", "요단백", "02", "001");
    // Last year's item must stay out of the list; otherwise the count below would be 4.
    item("X001", "작년항목", "01", "001", {}, QString::number(QDate::currentDate().year() - 1));
    open();

    auto* years = get<QComboBox>("cbx_examyy");
    // The combo runs downwards from next year to G_FirstYear, so the current year is not its first
    // entry.
    EXPECT_EQ(years->itemText(0), QString::number(QDate::currentDate().year() + 1));
    EXPECT_EQ(years->currentText(), ima020Y);
    EXPECT_EQ(years->itemText(years->count() - 1), "2008");

    StringGrid* g = grid("AdvStringGrid1");
    EXPECT_EQ(gridColumn(g, 2), (QStringList{"B001", "B002", "U001"}));
    EXPECT_EQ(g->cells(3, 0), "검사항목(3)");
    // Column 1 shows the name of the print group, not its code 01.
    EXPECT_EQ(g->cells(1, 1), "혈액");
    EXPECT_EQ(g->cells(4, 1), "○");
    EXPECT_EQ(g->cells(5, 1), "12,345");
    EXPECT_EQ(status(), "3 건의 자료가 조회되었습니다.");
    EXPECT_EQ(edit("ed_exmcod")->text(), "B001");
    // The code of a stored item is locked, and with it in the editor the screen offers update and
    // not insert.
    EXPECT_FALSE(edit("ed_exmcod")->isEnabled());
    EXPECT_EQ(get<mst::CodeCombo>("cbx_slipcd")->code(), "S1");
    EXPECT_FALSE(get<QPushButton>("bbt_insert")->isEnabled());
    EXPECT_TRUE(get<QPushButton>("bbt_update")->isEnabled());

    // The print-group filter narrows the list; a year without items says so.
    get<mst::CodeCombo>("cbx_grp")->setCode("02");
    // Choosing the group is enough to refill the list; the select button was not pressed.
    EXPECT_EQ(gridColumn(g, 2), QStringList{"U001"});
    get<mst::CodeCombo>("cbx_grp")->setCurrentIndex(0);
    // Entry 0 is next year, for which nothing was seeded.
    years->setCurrentIndex(0);
    s()->bbt_SelectClick();
    EXPECT_EQ(status(), "등록된 자료가 없습니다.");
    EXPECT_EQ(g->cells(3, 0), "검사항목(0)");
    // An empty list keeps the heading and one blank row.
    EXPECT_EQ(g->rowCount(), 2);
}

TEST_P(ItemScreen, NewItemsGoLastInTheirPrintGroupAndDuplicatesAreRefused)
{
    if (!ready())
        return;
    // The high sequence shows that the next number comes from the largest one stored and not from
    // the number of items: after 012 follows 013.
    item("B001", "혈색소", "01", "012");
    open();

    struct Case {
        const char* code;
        const char* name;
        const char* group;
        const char* message;  // empty: saved
        // The PRNSEQ expected in the table after the click. For the refused B001 it is the seeded
        // 012; for the last two cases no row exists, which reads as empty.
        const char* sequence;
    } cases[] = {
        {"B010", "백혈구", "01", "", "013"},
        {"U010", "요당", "02", "", "001"},
        {"B001", "다른이름", "02", "이미 등록된 검사항목입니다.", "012"},
        {"", "무코드", "01", "검사코드가 없습니다.", ""},
        {"B020", "", "01", "검사항목이 없습니다.", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        messages.clear();
        // Each case starts from a new entry, which unlocks the code field and drops what the case
        // before it typed.
        click("bbt_newcd1");
        EXPECT_TRUE(edit("ed_exmcod")->isEnabled());
        edit("ed_exmcod")->setText(QString::fromUtf8(k.code));
        edit("ed_exmnme")->setText(QString::fromUtf8(k.name));
        get<mst::CodeCombo>("cbx_prngrp")->setCode(QString::fromUtf8(k.group));
        click("bbt_insert");
        if (*k.message) {
            EXPECT_EQ(messages, QStringList{QString::fromUtf8(k.message)});
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        }
        EXPECT_EQ(itemValue("PRNSEQ", QString::fromUtf8(k.code)), QString::fromUtf8(k.sequence));
    }
    // The refused duplicate kept its stored name and group; a new item stores
    // no slip or room when none was chosen, and an empty DISECD.
    EXPECT_EQ(itemValue("EXMNMK", "B001"), "혈색소");
    EXPECT_EQ(itemValue("PRNGRP", "B001"), "01");
    EXPECT_EQ(itemValue("EXMNME", "B010"), "백혈구");
    // COALESCE reads NULL and empty text alike, so the check holds whichever of the two was
    // stored.
    EXPECT_EQ(itemValue("COALESCE(SLIPCD, '')", "B010"), "");
    EXPECT_EQ(itemValue("COALESCE(DISECD, '')", "B010"), "");
    // Three rows: the seeded B001 and the two saved cases, B010 and U010.
    EXPECT_EQ(count("QVSOCSD", "QVSITEMT"), 3);
}

TEST_P(ItemScreen, UpdateKeepsStoredValuesAndCarriesThePackageLines)
{
    if (!ready())
        return;
    item("B001", "혈색소", "01", "004", {{"DISECD", "D50"}, {"SLIPCD", "OLD"}, {"RLTCOD", "R9"}});
    item("B002", "적혈구", "01", "005");
    item("U001", "요단백", "02", "007");
    const QString lastYear = QString::number(QDate::currentDate().year() - 1);
    // The same package line is stored for two years, so the test can tell an update limited to the
    // item's year from one that matches on the item code alone.
    for (const QString& y : {ima020Y, lastYear})
        put("IMPAKGDT", {{"EXAMYY", y}, {"EXMSEQ", "1"}, {"PKGCOD", "P0001"}, {"EXMCOD", "B001"}, {"EXMNME", "혈색소"},
                         {"RSLTYP", "D"}, {"REQTYP", "Y"}, {"EXMAMT", "0"}, {"INSAMT", "0"}});
    open();

    // B001's slip "OLD" is gone from the code list: the combo shows it and the save writes it back.
    chooseRow("AdvStringGrid1", 1);
    EXPECT_EQ(get<mst::CodeCombo>("cbx_slipcd")->code(), "OLD");
    edit("ed_exmnme")->setText("헤모글로빈");
    // Index 1 stores W for the result type and N for the required flag, which gives the "WN" at
    // the end of the package line below.
    radio("rg_rsltyp", 1);
    radio("rg_reqtyp", 1);
    click("bbt_update");
    // The status is that of a list load, so saving has refilled the grid; the next row has to be
    // chosen again.
    EXPECT_EQ(status(), "3 건의 자료가 조회되었습니다.");
    EXPECT_EQ(itemValue("EXMNMK", "B001"), "헤모글로빈");
    EXPECT_EQ(itemValue("DISECD", "B001"), "D50");
    EXPECT_EQ(itemValue("SLIPCD", "B001"), "OLD");
    EXPECT_EQ(itemValue("RLTCOD", "B001"), "R9");
    // The group did not change, so the sequence stays 004 although 005 is also taken in the group.
    EXPECT_EQ(itemValue("PRNSEQ", "B001"), "004");
    EXPECT_EQ(value("SELECT EXMNME || RSLTYP || REQTYP FROM IMPAKGDT WHERE EXAMYY = '" + ima020Y + "'"),
              "헤모글로빈WN");
    EXPECT_EQ(value("SELECT EXMNME || RSLTYP || REQTYP FROM IMPAKGDT WHERE EXAMYY = '" + lastYear + "'"), "혈색소DY");

    // Moved to another print group: last there.
    chooseRow("AdvStringGrid1", 2);
    EXPECT_EQ(edit("ed_exmcod")->text(), "B002");
    get<mst::CodeCombo>("cbx_prngrp")->setCode("02");
    click("bbt_update");
    EXPECT_EQ(itemValue("PRNGRP", "B002"), "02");
    // The highest sequence in group 02 was U001's 007, so B002 gets 008 and gives up its 005.
    EXPECT_EQ(itemValue("PRNSEQ", "B002"), "008");
}

TEST_P(ItemScreen, AnUpdateWhosePackageLinesFailWritesNothing)
{
    if (!ready())
        return;
    item("B001", "혈색소", "01", "001");
    open();
    chooseRow("AdvStringGrid1", 1);
    edit("ed_exmnme")->setText("헤모글로빈");
    // Dropped after the screen has loaded, so the first thing to fail is the update's write to the
    // package lines.
    exec("QVSOCSD", "DROP TABLE IMPAKGDT");
    // The handler is called directly because Qt does not support exceptions that pass through a
    // signal and slot connection.
    EXPECT_ANY_THROW(s()->bbt_updateClick());
    // The item row and its package lines are saved together or not at all, so the old name must
    // still be stored.
    EXPECT_EQ(itemValue("EXMNMK", "B001"), "혈색소");
}

// 국고금액, 검사금액 and 공단금액 refuse a minus, a fraction, letters and a number of
// twenty digits, typed or pasted, in their words: 수정 then stores the item's own
// amounts, never -2,500.
TEST_P(ItemScreen, TheAmountsRefuseEachWrongAmountAndTheUpdateKeepsTheStoredOnes)
{
    if (!ready())
        return;
    // With 300, 1000 and 800 the three amounts differ, so a value stored in the wrong column would
    // show in the joined text below.
    item("B001", "혈색소", "01", "001", {{"NATAMT", "300"}});
    open();
    const wrongwon::Field fields[] = {{"ne_natamt", QStringLiteral("국고금액")},
                                      {"ne_exmamt", QStringLiteral("검사금액")},
                                      {"ne_insamt", QStringLiteral("공단금액")}};
    // The first lambda chooses the row again to bring the stored amounts back into the editor; the
    // second saves and checks all three amounts, not just the one under test.
    for (const wrongwon::Field& f : fields)
        wrongwon::ExpectEachRefused(
            get<TNumEdit>(f.name), f, messages, [&] { chooseRow("AdvStringGrid1", 1); },
            [&] {
                click("bbt_update");
                EXPECT_EQ(itemValue("NATAMT || '/' || EXMAMT || '/' || INSAMT", "B001"), "300/1000/800");
            });
}

TEST_P(ItemScreen, DeleteAsksAndRemovesOnlyTheItemRow)
{
    if (!ready())
        return;
    item("B001", "혈색소", "01", "001");
    // A mapping of the same item, stored to show that deleting the item leaves it alone.
    put("IMOITEMT", {{"HOSCOD", "H01"}, {"EXMCOD", "B001"}, {"SOUCOD", "L1"}, {"SOUNME", "Hb"}});
    open();
    answer = false;
    // No row is chosen first: the screen opens with B001 already in the editor.
    click("bbt_delete");
    EXPECT_EQ(count("QVSOCSD", "QVSITEMT"), 1);
    answer = true;
    click("bbt_delete");
    // Two questions, one for each click, so the click answered No had asked as well.
    EXPECT_EQ(questions, (QStringList{"자료가 영구히 삭제됩니다.", "자료가 영구히 삭제됩니다."}));
    EXPECT_EQ(count("QVSOCSD", "QVSITEMT"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMOITEMT"), 1);
}

TEST_P(ItemScreen, MovingAnItemRenumbersTheWholeGroupInGridOrder)
{
    if (!ready())
        return;
    item("A", "가", "01", "001");
    // Not in use, yet it has to be listed and numbered with the rest. B and C share 003 and 002 is
    // missing, which gives the renumbering a repeat and a gap to close.
    item("B", "나", "01", "003", {{"USETYP", "N"}});
    item("C", "다", "01", "003");
    item("Z", "소변", "02", "001");
    open();
    tab(1);
    EXPECT_FALSE(get<QPushButton>("bbt_insert")->isEnabled());
    chooseNode("TreeView1", "01");
    StringGrid* g = grid("AdvStringGrid2");
    EXPECT_EQ(gridColumn(g, 1), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(g->cells(2, 0), "검사항목(3)");

    // Row 1 up: nothing moves, nothing is written.
    chooseRow("AdvStringGrid2", 1);
    click("bbt_Pageup");
    EXPECT_EQ(sequences("01"), (QStringList{"A:001", "B:003", "C:003"}));

    // The last row down moves nothing but renumbers the group, gaps and repeats gone.
    chooseRow("AdvStringGrid2", 3);
    click("bbt_Pagedn");
    EXPECT_EQ(sequences("01"), (QStringList{"A:001", "B:002", "C:003"}));

    chooseRow("AdvStringGrid2", 3);
    click("bbt_Pageup");
    EXPECT_EQ(gridColumn(g, 1), (QStringList{"A", "C", "B"}));
    // The numbers in column 0 follow the position, so they read 1, 2, 3 again after the swap.
    EXPECT_EQ(gridColumn(g, 0), (QStringList{"1", "2", "3"}));
    // The selection moves with C from row 3 to row 2, which is why the next click can move it back
    // without choosing a row.
    EXPECT_EQ(g->currentRow(), 2);
    EXPECT_EQ(sequences("01"), (QStringList{"A:001", "C:002", "B:003"}));
    click("bbt_Pagedn");
    EXPECT_EQ(sequences("01"), (QStringList{"A:001", "B:002", "C:003"}));
    EXPECT_EQ(sequences("02"), QStringList{"Z:001"});

    // A group without items in the year.
    code("EPG", "03", "빈묶음", "3");
    // The group was stored after the screen opened, so the tree has to be read again before its
    // node can be chosen.
    s()->LoadPrintGroupTree();
    chooseNode("TreeView1", "03");
    EXPECT_EQ(status(), "해당 자료가 존재하지 않습니다.");
    EXPECT_EQ(g->cells(2, 0), "검사항목(0)");
    EXPECT_FALSE(get<QPushButton>("bbt_Pagedn")->isEnabled());
}

TEST_P(ItemScreen, MappingsAreSavedWithTheirCodeNames)
{
    if (!ready())
        return;
    item("B001", "혈색소", "01", "001");
    item("B002", "적혈구", "01", "002");
    // A code name that the hospital already has, so the save must replace this one while the slip
    // name is new.
    put("IMHCODMT", {{"HOSCOD", "H01"}, {"GRPCOD", "ROM"}, {"DTLCOD", "LAB"}, {"DTLNME", "옛이름"}, {"USETYP", "Y"}});
    open();
    tab(2);
    EXPECT_EQ(status(), "등록된 자료가 없습니다.");
    EXPECT_FALSE(get<QPushButton>("bbt_insert")->isEnabled());
    // With no mapping stored there is no row to pick. Clicking the empty grid starts a new entry,
    // enables insert and sets the specimen field to 1.
    s()->AdvStringGrid5Click();
    EXPECT_TRUE(get<QPushButton>("bbt_insert")->isEnabled());
    EXPECT_EQ(edit("ed_spctyp")->text(), "1");

    // A code typed without its look-up has no name: refused.
    edit("ed_exmcd3")->setText("B001");
    edit("ed_soucod")->setText("L100");
    edit("ed_sounme")->setText("Hb");
    click("bbt_insert");
    EXPECT_EQ(messages, QStringList{"검사항목이 없습니다."});
    EXPECT_EQ(count("QVSOCSD", "IMOITEMT"), 0);

    // The name label is filled by hand in place of the look-up; the refusal above came from this
    // label being empty while the code was typed.
    get<QLabel>("pn_exmnm3")->setText("혈색소");
    edit("ed_slpcd3")->setText("SL");
    edit("ed_slpnm3")->setText("진단검사");
    edit("ed_romcd3")->setText("LAB");
    edit("ed_romnm3")->setText("검사실");
    click("bbt_insert");
    // The joined text reads L100, Hb, SL, LAB and 1, the last being the value preset when the
    // entry was started.
    EXPECT_EQ(value("SELECT SOUCOD || SOUNME || SLIPCD || ROOMCD || SPCTYP FROM IMOITEMT WHERE EXMCOD = 'B001'"),
              "L100HbSLLAB1");
    // The row for LAB now has the new name instead of a second row, and the slip code was added.
    EXPECT_EQ(column("QVSOCSD", "SELECT GRPCOD || DTLCOD || DTLNME FROM IMHCODMT ORDER BY GRPCOD"),
              (QStringList{"ROMLAB검사실", "SLPSL진단검사"}));
    StringGrid* g = grid("AdvStringGrid5");
    EXPECT_EQ(g->cells(1, 0), "검사항목(1)");
    EXPECT_EQ(g->cells(1, 1), "혈색소");
    EXPECT_EQ(edit("ed_romnm3")->text(), "검사실");
    EXPECT_TRUE(get<QPushButton>("bbt_update")->isEnabled());

    // The hospital maps the item already: refused, even under another order code.
    messages.clear();
    edit("ed_soucod")->setText("L200");
    click("bbt_insert");
    EXPECT_EQ(messages, QStringList{"이미 등록된 검사항목입니다."});
    EXPECT_EQ(value("SELECT SOUCOD FROM IMOITEMT WHERE EXMCOD = 'B001'"), "L100");

    edit("ed_tubcd3")->setText("TB");
    edit("ed_tubnm3")->setText("EDTA관");
    // The order code field still holds L200 from the refused insert, so the update stores that
    // along with the tube: L200TB.
    click("bbt_update");
    EXPECT_EQ(value("SELECT SOUCOD || TUBCOD FROM IMOITEMT WHERE EXMCOD = 'B001'"), "L200TB");
    EXPECT_EQ(value("SELECT DTLNME FROM IMHCODMT WHERE GRPCOD = 'TUB'"), "EDTA관");

    answer = true;
    click("bbt_delete");
    EXPECT_EQ(count("QVSOCSD", "IMOITEMT"), 0);
    // The names for ROM, SLP and TUB outlive the mapping that brought them in.
    EXPECT_EQ(count("QVSOCSD", "IMHCODMT"), 3);
}

TEST_P(ItemScreen, AMappingWhoseCodeNamesFailIsNotWritten)
{
    if (!ready())
        return;
    item("B001", "혈색소", "01", "001");
    open();
    tab(2);
    edit("ed_exmcd3")->setText("B001");
    get<QLabel>("pn_exmnm3")->setText("혈색소");
    edit("ed_soucod")->setText("L100");
    edit("ed_sounme")->setText("Hb");
    // Entering a slip code gives the save a code name to write, and that write is the one meant to
    // fail.
    edit("ed_slpcd3")->setText("SL");
    exec("QVSOCSD", "DROP TABLE IMHCODMT");
    // Called directly so that the exception reaches the macro and not Qt's signal dispatch; a
    // disabled button would also swallow a click.
    EXPECT_ANY_THROW(s()->bbt_insertClick());
    EXPECT_EQ(count("QVSOCSD", "IMOITEMT"), 0);
}

TEST_P(ItemScreen, RoomItemsMoveBetweenThePairedGrids)
{
    if (!ready())
        return;
    item("B001", "혈색소", "01", "001");
    item("B002", "적혈구", "01", "002");
    item("U001", "요단백", "02", "001");
    item("X001", "작년항목", "01", "001", {}, QString::number(QDate::currentDate().year() - 1));
    // A room assignment that points to last year's item. It is not shown in either grid but stays
    // in the table, so the row counts below include it.
    put("IMOCODET", {{"GRPCOD", "MNT"}, {"DTLCOD", "M1"}, {"DTLCD2", "X001"}, {"DTLNME", "작년항목"}, {"USETYP", "Y"}});
    open();
    tab(3);
    StringGrid* chosen = grid("AdvStringGrid7");
    StringGrid* choosable = grid("AdvStringGrid8");

    // The filter before any room is chosen leaves both grids empty.
    get<mst::CodeCombo>("cbx_epgtyp")->setCode("01");
    EXPECT_EQ(choosable->cells(1, 1), "");
    // The first entry lifts the group filter, so M1 can offer all three items.
    get<mst::CodeCombo>("cbx_epgtyp")->setCurrentIndex(0);

    chooseNode("TreeView2", "M1");
    EXPECT_EQ(chosen->cells(2, 0), "선택된 검사항목(0)");  // X001 is not an item of this year
    EXPECT_EQ(choosable->cells(2, 0), "선택 가능한 검사항목(3)");

    // Nothing marked.
    click("bbt_Pagup2");
    EXPECT_EQ(messages, QStringList{"선택된 자료가 없습니다."});

    // A plain click marks one row; Ctrl adds another; both move.
    pressRow("AdvStringGrid8", 1);
    pressRow("AdvStringGrid8", 3, Qt::ControlModifier);
    EXPECT_EQ(choosable->cells(19, 1), "◀");
    // Row 2 lies between the two marked rows and stays blank: Ctrl adds the pressed row, not the
    // range up to it.
    EXPECT_EQ(choosable->cells(19, 2), "");
    EXPECT_EQ(choosable->cells(19, 3), "◀");
    // Read before the move, because the button refills both grids.
    QStringList added{choosable->cells(1, 1), choosable->cells(1, 3)};
    click("bbt_Pagup2");
    EXPECT_EQ(chosen->cells(2, 0), "선택된 검사항목(2)");
    EXPECT_EQ(choosable->cells(2, 0), "선택 가능한 검사항목(1)");
    QStringList nowChosen = gridColumn(chosen, 1);
    // Both lists are sorted, as the test does not fix the order in which the moved items appear.
    nowChosen.sort();
    added.sort();
    EXPECT_EQ(nowChosen, added);
    // The two new rows and the hidden X001.
    EXPECT_EQ(count("QVSOCSD", "IMOCODET"), 3);
    EXPECT_TRUE(status().endsWith(" 자료가 등록되었습니다."));
    EXPECT_EQ(gridColumn(chosen, 19), (QStringList{"", ""}));

    // Ctrl on the only marked row keeps it marked.
    pressRow("AdvStringGrid7", 1);
    pressRow("AdvStringGrid7", 1, Qt::ControlModifier);
    EXPECT_EQ(chosen->cells(19, 1), "◀");

    // Remove answered No writes nothing; Yes removes the marked row only.
    answer = false;
    click("bbt_Pagdn2");
    EXPECT_EQ(count("QVSOCSD", "IMOCODET"), 3);
    answer = true;
    // Kept beforehand, since the row is gone from the grid after the removal.
    const QString removed = chosen->cells(1, 1);
    click("bbt_Pagdn2");
    EXPECT_EQ(questions.last(), "검사항목 자료가 영구히 삭제됩니다.");
    EXPECT_EQ(chosen->cells(2, 0), "선택된 검사항목(1)");
    EXPECT_TRUE(column("QVSOCSD", "SELECT DTLCD2 FROM IMOCODET WHERE DTLCOD = 'M1' AND DTLCD2 = '" + removed + "'")
                    .isEmpty());
    // X001 and the one item still chosen.
    EXPECT_EQ(count("QVSOCSD", "IMOCODET"), 2);

    // A print group narrows only the choosable grid.
    get<mst::CodeCombo>("cbx_epgtyp")->setCode("02");
    EXPECT_EQ(chosen->cells(2, 0), "선택된 검사항목(1)");
    for (const QString& c : gridColumn(choosable, 1))
        EXPECT_TRUE(c.startsWith("U")) << c.toStdString();
}

TEST_P(ItemScreen, RoomGridsSearchByItemCodeAndMoveADoubleClickedRow)
{
    if (!ready())
        return;
    item("B001", "혈색소", "01", "001", {{"EXMAMT", "12345"}});
    item("B002", "적혈구", "01", "002");
    item("U001", "요단백", "02", "001");
    put("IMOCODET", {{"GRPCOD", "MNT"}, {"DTLCOD", "M1"}, {"DTLCD2", "U001"}, {"DTLNME", "요단백"}, {"USETYP", "Y"}});
    open();
    tab(3);
    auto* pair = get<mst::PairedGrids>("pair_rooms");
    QList<std::pair<int, QString>> asked;
    // Replaces the search by a function that records its arguments and answers B002, so the test
    // decides the result and can count the calls.
    pair->setSearcher([&](int kind, const QString& year) {
        asked << std::pair{kind, year};
        return QStringLiteral("B002");
    });
    StringGrid* chosen = grid("AdvStringGrid7");
    StringGrid* choosable = grid("AdvStringGrid8");

    // Offered on the empty grid too, before any room is chosen.
    auto rightPress = [&](StringGrid* g) {
        const QPointF at = g->visualRect(g->model()->index(1, 1)).center();
        // A press without a release is enough, as the search starts on the press.
        QMouseEvent press(QEvent::MouseButtonPress, at, g->viewport()->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &press);
    };
    rightPress(choosable);
    // ASSERT stops the test here, because asked[0] on an empty list would be invalid.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], (std::pair<int, QString>{6, ima020Y}));

    chooseNode("TreeView2", "M1");
    EXPECT_EQ(choosable->cells(2, 0), "선택 가능한 검사항목(2)");
    EXPECT_EQ(choosable->cells(3, 0), "검사금액");
    // gridColumn starts at grid row 1, so the list index is one less than the row. A missing code
    // gives -1 + 1 = 0, which the next line catches.
    const int b001 = gridColumn(choosable, 1).indexOf("B001") + 1;
    ASSERT_GT(b001, 0);
    EXPECT_EQ(choosable->cells(3, b001), "12,345");
    EXPECT_EQ(choosable->cells(0, b001), QString::number(b001));

    // The search moves to the row holding the code in column 1; marks stay.
    pressRow("AdvStringGrid8", 1);
    rightPress(choosable);
    EXPECT_EQ(choosable->cells(1, choosable->currentRow()), "B002");
    EXPECT_EQ(pair->markedCount(mst::PairSide::Choosable), 1);
    // The chosen grid has no right-button search.
    rightPress(chosen);
    // Both recorded calls came from the choosable grid.
    EXPECT_EQ(asked.size(), 2);

    // A double click on the chosen grid removes that one row, after the question.
    const QPointF at = chosen->visualRect(chosen->model()->index(1, 1)).center();
    pressRow("AdvStringGrid7", 1);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, chosen->viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(chosen->viewport(), &dbl);
    EXPECT_EQ(questions, QStringList{"검사항목 자료가 영구히 삭제됩니다."});
    EXPECT_EQ(status(), "U001 요단백 자료가 삭제되었습니다.");
    EXPECT_EQ(count("QVSOCSD", "IMOCODET"), 0);
    EXPECT_EQ(chosen->cells(2, 0), "선택된 검사항목(0)");
    // U001 is back among the choosable items, next to B001 and B002.
    EXPECT_EQ(choosable->cells(2, 0), "선택 가능한 검사항목(3)");

    // A write that fails is reported and leaves the grids as they were.
    pressRow("AdvStringGrid8", 1);
    pressRow("AdvStringGrid8", 2, Qt::ControlModifier);
    exec("QVSOCSD", "DROP TABLE IMOCODET");
    // A real click works here, unlike in the other tests of failing writes, because the failure is
    // turned into a message and no exception gets out.
    click("bbt_Pagup2");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("자료를 저장하지 못했습니다.")) << messages[0].toStdString();
    EXPECT_EQ(choosable->cells(2, 0), "선택 가능한 검사항목(3)");
    // The marks are kept as well, so the same rows can be sent again.
    EXPECT_EQ(pair->markedCount(mst::PairSide::Choosable), 2);
}

TEST_P(ItemScreen, AddingAnItemAnotherWorkstationAssignedWritesNothingForIt)
{
    if (!ready())
        return;
    item("B001", "혈색소", "01", "001");
    item("B002", "적혈구", "01", "002");
    put("IMOCODET", {{"GRPCOD", "MNT"}, {"DTLCOD", "M1"}, {"DTLCD2", "B001"}, {"DTLNME", "먼저"}, {"USETYP", "Y"}});
    // No screen is opened; the function is called directly. Of the two items one was already
    // assigned, so it reports one row added.
    EXPECT_EQ(itm::AddRoomItems("M1", {{"B001", "혈색소"}, {"B002", "적혈구"}}), 1);
    // B001 keeps the name it was first assigned with, which shows that the existing row was not
    // overwritten.
    EXPECT_EQ(column("QVSOCSD", "SELECT DTLCD2 || DTLNME || USETYP FROM IMOCODET ORDER BY DTLCD2"),
              (QStringList{"B001먼저Y", "B002적혈구Y"}));
}

TEST_P(ItemScreen, TheScriptHoldsTwoLinesPerItemInUse)
{
    if (!ready())
        return;
    open();
    const QString file = QDir(qvs::dataFolder()).filePath("LOADUP/QVSITEMT.SQL");
    // A file left by an earlier run would break the check that none is written.
    QFile::remove(file);
    // No item in use this year: no file.
    item("B009", "미사용", "01", "001", {{"USETYP", "N"}});
    click("FlatButton1");
    EXPECT_FALSE(QFile::exists(file));

    // The apostrophe must come out doubled inside the SQL text. Columns that were not set are
    // written as empty quotes.
    item("B001", "O'Neil 혈색소", "01", "001", {{"DISECD", "D50"}, {"RLTCOD", "R1"}, {"RSTUNT", "g/dL"}});
    click("FlatButton1");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString y = ima020Y;
    const QString expected =
        "DELETE FROM QVSITEMT       WHERE EXAMYY = '" + y + "'   AND EXMCOD = 'B001';\r\n"
        "INSERT INTO QVSITEMT (EXAMYY,EXMCOD,EXMNMK,EXMNME,SLIPCD,ROOMCD,EXMAMT,INSAMT,MALELP,MALEHP,FELELP,FELEHP,"
        "MALELB,MALEHB,FELELB,FELEHB,RSTUNT,RSLTYP,USETYP,ADDTYP,REQTYP,INSCOD,CHATYP,FLMTYP,DISECD,SPCCOD,TUBCOD,"
        "PRNGRP,PRNSEQ,EXMTYP,EMGTYP,RLTCOD,ENTDAT,ENTEID,EDTDAT,EDITID,EDITIP)VALUES('" + y +
        "','B001','O''Neil 혈색소','O''Neil 혈색소','','','1000','800','','','','','','','','','g/dL','D','Y','N',"
        "'Y','','','','D50','','','01','001','','','R1','','','','','');\r\n";
    // The bytes are compared, so the code page and the CR LF line ends count too.
    EXPECT_EQ(f.readAll(), cp949::encode(expected));
    // Closed because the same QFile is opened again below.
    f.close();

    // A value the code page cannot hold: said so, and the earlier file stays whole.
    item("B002", "혈당 \U0001F600", "01", "002");
    click("FlatButton1");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("QVSITEMT")) << messages[0].toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Still the two lines for B001 alone: nothing of the failed run reached the file.
    EXPECT_EQ(f.readAll(), cp949::encode(expected));
}

// TEST_P bodies run through an instantiation, so the fixture has to be named here for its tests to
// run.
QVS_BOTH_ENGINES(ItemScreen);

}  // namespace
