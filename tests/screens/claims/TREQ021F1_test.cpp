// The result-correction dialog opened by its form name, driven by object name:
// the pages of the year, kind and oral items, the header amounts, the editor's
// Enter with its checks and derived rows, the saves of the result, text and
// judgement pages, a kind change and a chosen finding.
#include "screens/claims/TREQ021F1.h"
#include "screens/claims/TabMarks.h"
#include "app/shell/DialogRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"
#include "screens/results/QuestionnaireView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QGroupBox>
#include <QStatusBar>
#include <QTabWidget>

// Each test seeds code tables and one visit of patient P1, opens the correction dialog through its
// registered form name and drives its widgets by object name. It then checks labels and grid cells
// for what the page shows and queries the tables for what a save stored. visit() has to run before
// open(), because it sets the year and kind from which open() builds the handed-over texts and
// date() builds the examination day. The last line runs the whole set once for each database
// engine.
class Req021Screen : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMEXAMMT", "QVSITEMT", "IMOCODMT", "IMCUSTMT", "IMCUSTAT", "IMCITEMT", "IMEXRAYT",
                "IMJUDGMT", "IMJUDGNT", "IMRESVPT", "IMOCODET", "IMPOLL1T", "IMOCODST", "IMPOL00T", "IMPOL02T",
                "IMPOL07T", "IMPOLTOT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // A return here leaves only SetUp, so when the database is not ready the seeding below is
        // skipped.
        if (!ready())
            return;
        G_UserId = "CLERK";
        // Group of the print order: visit() gives every item PRNGRP G1, which is this row's code.
        put("IMOCODMT", {{"GRPCOD", "EPG"}, {"DTLCOD", "G1"}, {"DTLNME", "계측"}, {"DTLSEQ", "1"}});
        // The two kinds the tests switch between: visit() files every item under 01, and the save
        // tests pick 02 by its code.
        for (const auto& [code, name] : {std::pair{"01", "일반"}, std::pair{"02", "공단"}})
            put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", code}, {"DTLNME", name}, {"USETYP", "Y"}});
        // The dentist of the oral pages. The school page at the end is saved with D1 although no
        // dentist is chosen there.
        put("IMOCODMT", {{"GRPCOD", "DET"}, {"DTLCOD", "D1"}, {"DTLNME", "김치과"}, {"DTLTXT", "12345"}});
        // One finding of type A and one of type B. The picking test counts on their order: X01 in
        // row 1 and X02 in row 2.
        for (const auto& [code, type, name] : {std::tuple{"X01", "A", "정상"}, std::tuple{"X02", "B", "폐결핵"}})
            put("IMOCODMT", {{"GRPCOD", "XRA"}, {"DTLCOD", code}, {"DTLTYP", type}, {"DTLNME", name}});
        put("IMCUSTMT", {{"CUSTCD", "C001"}, {"CUSTYP", "1"}, {"CUSTNM", "한빛산업"}});
    }
    // The visit with its items: code, type, result, list and insurer amounts.
    void visit(const char* year, const char* exmknd,
               std::initializer_list<std::tuple<const char*, const char*, const char*, const char*>> items)
    {
        exmknd_ = exmknd;
        // Only the pointer is kept, so the argument must outlive the test body, as the literals
        // do. It is set before the inserts because date() reads it: 2009 gives 20090310.
        year_ = year;
        // INSUNO and INSTP1 start as OLD and 1. open() hands over INS-7 instead, so a save that
        // reaches this row can be told from one that does not.
        put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", date()}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", exmknd}, {"EXMSEQ", "1"}, {"ORDDAT", date()}, {"STATUS", "B"},
                         {"CUSTCD", "C001"}, {"EXAMYY", year}, {"INSUNO", "OLD"}, {"INSTP1", "1"}});
        int order = 0;
        for (const auto& [code, type, result, amount] : items) {
            // PRNSEQ is padded to three digits, so the second item gets 002 and the tenth 010 and
            // they sort rightly even as text. ORDNUM keeps the plain number.
            const QString ord = QString::number(++order);
            // The insurer amount is 3000 for every item, whatever its list amount. The limits
            // start empty, so no result is marked unless a test sets them.
            put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMNMK", QString("항목") + code},
                             {"RSLTYP", type}, {"EXMAMT", amount}, {"INSAMT", "3000"}, {"PRNGRP", "G1"},
                             {"PRNSEQ", ord.rightJustified(3, '0')}, {"CHATYP", "Y"}, {"MALELP", ""}});
            put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", date()}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", exmknd}, {"EXMSEQ", "1"}, {"ORDDAT", date()}, {"ORDNUM", ord},
                             {"EXMCOD", code}, {"RSLTYP", type}, {"RESLT1", result}, {"KNDTYP", "01"},
                             {"USETYP", "Y"}, {"EXAMYY", year}});
        }
    }
    QString date() const { return QString(year_) + "0310"; }
    // Reads year_, exmknd_ and resno_ when it runs. A test may change one of them after visit() to
    // open the dialog with values that differ from the stored rows, as the tests of the bad year
    // and of the age do.
    void open()
    {
        screen.open(qvs::DialogRegistry::factory("REQ021F1"), {}, [this](QWidget* w) {
            const std::pair<const char*, QString> texts[] = {
                {"PATNUM", "P1"},        {"EXMDAT", date()},     {"EXMSBK", "1"},       {"EXMTYP", "1"},
                {"EXMKND", exmknd_},     {"EXMSEQ", "1"},        {"ORDDAT", date()},    {"EXAMYY", year_},
                {"PATNME", "김하나"},    {"RESNO", resno_}, {"PKGNME", "일반검진"}, {"CUSTNM", "한빛산업"},
                {"CUSTCD", "C001"},      {"INSTP1", "1"},        {"INSUNO", "INS-7"}};
            for (const auto& [name, value] : texts)
                w->setProperty(name, value);
        });
    }
    QTabWidget* pages() const { return screen.get<QTabWidget>("PageControl1"); }
    // Tells whether the page's tab is offered, not whether it is the open page. The page must
    // belong to PageControl1 itself, since the index is looked up there.
    bool tabShown(const char* page) const
    {
        return pages()->isTabVisible(pages()->indexOf(screen.get(page)));
    }
    StringGrid* grid(const char* name) const { return screen.get<StringGrid>(name); }
    // The grid row of an item on "검사결과Ⅰ".
    int entryRow(const QString& code) const
    {
        // Entries count from 0 while grid row 0 holds the headings, so the first entry is row 1.
        // An item that is not listed gives -1, and callers pass only codes they gave to visit().
        const auto& rows = screen->entries();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].EXMCOD == code)
                return int(i) + 1;
        return -1;
    }
    // Does what a clerk does: clicks the result cell so that the editor belongs to that row, fills
    // it and presses Enter. The key is sent straight to the editor and handled before sendEvent
    // returns, so the checks and derived rows can be read right after the call.
    void typeResult(const QString& code, const QString& text)
    {
        drive::clickCell(grid("AdvStringGrid1"), entryRow(code), TREQ021F1::ResResult);
        auto* ed = screen.get<QLineEdit>("ed_result");
        ed->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(ed, &enter);
    }
    // Reads the grid and not the table, so it also shows results that are not saved yet.
    QString result(const QString& code) const
    {
        return grid("AdvStringGrid1")->cells(TREQ021F1::ResResult, entryRow(code));
    }

    drive::Screen<TREQ021F1> screen;
    const char* year_ = "2009";
    const char* exmknd_ = "01";
    // Born on 1 January 1980. The seventh digit, 1, stands for a man born in the 1900s.
    QString resno_ = "8001011234567";
};

TEST_P(Req021Screen, PagesFollowTheYearTheKindAndTheOralItems)
{
    // A null caption means the oral tab must be hidden, and oralPages is then empty. Otherwise its
    // first entry is also the page that must be open.
    struct Case {
        const char *year, *exmknd;
        bool oral;
        bool older, newer;
        const char* caption;
        std::vector<const char*> oralPages;
    };
    // The year chooses between the older pages and the newer one, and an oral item brings the oral
    // tab. Kind 08 gives that tab its own caption and pages. The last case shows that the kind
    // alone, without an oral item, does not bring it.
    const Case cases[] = {
        {"2008", "01", false, true, false, nullptr, {}},
        {"2008", "01", true, true, false, "구강", {"TabSheet31", "TabSheet32", "TabSheet33"}},
        {"2009", "01", true, false, true, "구강", {"TabSheet34", "TabSheet35", "TabSheet36", "TabSheet37"}},
        {"2009", "08", true, false, true, "학생구강", {"TabSheet38", "TabSheet39"}},
        {"2009", "08", false, false, true, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + c.exmknd + (c.oral ? " oral" : ""));
        // Each case seeds the same patient, day and item codes again, so the rows of the case
        // before have to go first.
        exec("QVSOCSD", "DELETE FROM IMRESVMT");
        exec("QVSOCSD", "DELETE FROM IMEXAMMT");
        exec("QVSOCSD", "DELETE FROM QVSITEMT");
        if (c.oral)
            visit(c.year, c.exmknd, {{"HA001", "D", "170", "0"}, {"OY007", "", "", "1000"}});
        else
            visit(c.year, c.exmknd, {{"HA001", "D", "170", "0"}});
        open();
        EXPECT_EQ(tabShown("TabSheet3"), c.older);
        EXPECT_EQ(tabShown("TabSheet5"), c.older);
        EXPECT_EQ(tabShown("TabSheet6"), c.newer);
        EXPECT_EQ(tabShown("TabSheet7"), c.caption != nullptr);
        if (c.caption) {
            EXPECT_EQ(pages()->tabText(pages()->indexOf(screen.get("TabSheet7"))), c.caption);
            auto* oral = screen.get<QTabWidget>("PageControl3");
            // Counting the visible tabs and then naming each expected one proves the set is exact:
            // one page too many fails the count, a wrong one fails its name.
            int shown = 0;
            for (int i = 0; i < oral->count(); ++i)
                shown += oral->isTabVisible(i);
            EXPECT_EQ(shown, int(c.oralPages.size()));
            for (const char* p : c.oralPages)
                EXPECT_TRUE(oral->isTabVisible(oral->indexOf(screen.get(p)))) << p;
            EXPECT_EQ(oral->currentWidget(), screen.get(c.oralPages.front()));
        }
        EXPECT_EQ(pages()->currentWidget(), screen.get("TabSheet1"));
        // The height item costs nothing, so the total is the 1000 of OY007 when that item is there
        // and 0 when it is not.
        EXPECT_EQ(screen.get<QLabel>("pn_pkgamt")->text(), c.oral ? "1,000" : "0");
        // The sex is not among the handed-over texts. It follows from the seventh digit of the
        // resident number.
        EXPECT_EQ(screen.get<QLabel>("pn_sextyp")->text(), "M");
        EXPECT_EQ(grid("AdvStringGrid1")->cells(TREQ021F1::ResName, 0), "검사항목(1)");
    }
}

TEST_P(Req021Screen, MarkedResultsArePaintedByTheirMarkAndTheRowUnderTheCursor)
{
    visit("2009", "01", {{"L1", "D", "0.5", "0"}, {"L2", "D", "9", "0"}, {"L3", "D", "3", "0"}});
    // Run after visit(), which seeds empty limits, and before open(), which loads them. With
    // limits of 1 and 5, the result 0.5 is too low, 9 is too high and 3 lies between. These are
    // the men's columns, which apply to this patient.
    exec("QVSOCSD", "UPDATE QVSITEMT SET MALELP = '1', MALEHP = '5'");
    open();
    StringGrid* g = grid("AdvStringGrid1");
    const int low = entryRow("L1"), high = entryRow("L2"), plain = entryRow("L3");
    ASSERT_EQ(g->cells(TREQ021F1::ResMark, low), "◀");
    ASSERT_EQ(g->cells(TREQ021F1::ResMark, high), "▶");
    const QColor current(0xC0, 0xDC, 0xC0), other = screen->palette().color(QPalette::Midlight);
    // A cell without an item gives two invalid colours, so a missing one fails the comparison
    // instead of crashing the test.
    auto paint = [&](int row, int col = TREQ021F1::ResName) {
        const GridItem* it = g->item(row, col);
        return it ? std::pair{it->foreground().color(), it->background().color()} : std::pair{QColor(), QColor()};
    };
    // The cursor stands on the unmarked row first, so both marked rows show their colours away
    // from it. The unmarked row gets no background even though it is the current one.
    g->setCurrentCell(plain, TREQ021F1::ResName);
    EXPECT_EQ(paint(low), std::pair(QColor(Qt::blue), other));
    EXPECT_EQ(paint(high), std::pair(QColor(Qt::red), other));
    EXPECT_EQ(g->item(plain, TREQ021F1::ResName)->background().style(), Qt::NoBrush);
    g->setCurrentCell(high, TREQ021F1::ResName);
    // Another column than before, to show that the colours cover the row and not just the name.
    EXPECT_EQ(paint(high, TREQ021F1::ResResult), std::pair(QColor(Qt::red), current));
    EXPECT_EQ(paint(low), std::pair(QColor(Qt::blue), other));
    // Centred: the number and the unit to the kind; the name keeps the default.
    EXPECT_EQ(g->item(low, TREQ021F1::ResKind)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_NE(g->item(low, TREQ021F1::ResName)->textAlignment(), int(Qt::AlignCenter));
}

TEST_P(Req021Screen, EnterChecksDerivesAndTheSaveStoresRowsAndAmounts)
{
    // Only HA001 has a list amount, so the header amounts depend on its kind alone. HH004 and
    // HH005 come filled in and HH008 is typed later, which completes the values behind the lung
    // finding. HH006 is the one item of type T and does not stand among the results typed here.
    visit("2009", "01",
          {{"HA001", "D", "", "10000"}, {"HA002", "D", "", "0"}, {"HA003", "D", "", "0"}, {"HA006", "W", "", "0"},
           {"LT006", "W", "", "0"}, {"OB002", "D", "0", "0"}, {"HH004", "D", "65", "0"}, {"HH005", "D", "55", "0"},
           {"HH008", "D", "", "0"}, {"HH006", "T", "", "0"}});
    // The text belonging to the lung code OBS02. The save is expected to write it into HH006.
    put("IMOCODMT", {{"GRPCOD", "PFT"}, {"DTLCOD", "OBS02"}, {"DTLNME", "폐쇄성 중등도"}, {"DTLTYP", "B"}});
    open();
    EXPECT_EQ(screen.get<QLabel>("pn_cstamt")->text(), "10,000");
    EXPECT_EQ(screen.get<QLabel>("pn_insamt")->text(), "0");
    auto* ed = screen.get<QLineEdit>("ed_result");
    EXPECT_FALSE(ed->isVisible());
    screen->toggleResultEditor();
    EXPECT_TRUE(ed->isVisible());

    QStringList messages;
    // Collects the messages in the list. Declared after the list, it is destroyed first, so its
    // pointer stays valid for its whole life.
    drive::MessageSink sink(&messages);
    typeResult("HA001", "99");
    EXPECT_EQ(messages, QStringList{"신장 값을 확인하세요. (100이상 200이하)"});
    EXPECT_EQ(grid("AdvStringGrid1")->currentRow(), entryRow("HA001"));  // the editor stays
    typeResult("HA001", "170");
    EXPECT_EQ(grid("AdvStringGrid1")->currentRow(), entryRow("HA002"));  // and moves on
    // With the height of 170 typed above, this weight gives a body mass index of 72.3 / (1.7 ×
    // 1.7) = 25.02, shown as 25 in HA003. The two obesity grades in HA006 and LT006 are filled by
    // the same Enter.
    typeResult("HA002", "72.3");
    typeResult("HH008", "85");
    // Still the one message about the height: the valid entries added none.
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(result("HA003"), "25");
    EXPECT_EQ(result("HA006"), "비만1단계");
    EXPECT_EQ(result("LT006"), "비만");
    EXPECT_EQ(screen->interpretations().lungCode, "OBS02");
    // Nothing of the Enter is stored before the save.
    EXPECT_EQ(column("QVSOCSD", "SELECT COALESCE(RESLT2, '') FROM IMEXAMMT WHERE EXMCOD = 'HH006'"), QStringList{""});
    typeResult("OB002", "1");
    EXPECT_EQ(messages.last(), "식전유무는 0 또는 2 만 가능합니다.");
    // Entered again after the refused 1, so that the row holds a valid value when the save comes.
    // The stored 0 is checked below.
    typeResult("OB002", "0");

    // A kind chosen for the height row goes into the row and, saved, into the amounts.
    drive::clickCell(grid("AdvStringGrid1"), entryRow("HA001"), TREQ021F1::ResName);
    auto* kind = screen.get<QComboBox>("cbx_knd");
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // has to emit it itself.
    kind->setCurrentIndex(kind->findData("02"));
    emit kind->activated(kind->currentIndex());
    EXPECT_EQ(grid("AdvStringGrid1")->cells(TREQ021F1::ResKind, entryRow("HA001")), "02");
    // The button with suffix 1 is stored as 2, which replaces the 1 that was seeded.
    screen.get<QRadioButton>("rg_instp1_1")->setChecked(true);
    screen.click("bbt_update");
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD || '=' || COALESCE(RESLT1, '') || '/' || KNDTYP FROM IMEXAMMT "
                                "WHERE EXMCOD IN ('HA001', 'HA003', 'HA006', 'OB002') ORDER BY ORDNUM"),
              QStringList({"HA001=170/02", "HA003=25/01", "HA006=비만1단계/01", "OB002=0/01"}));
    // The T item is stored along with the results, although it was never typed: its text comes
    // from the lung code.
    EXPECT_EQ(column("QVSOCSD", "SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'HH006'"), QStringList{"폐쇄성 중등도"});
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD FROM IMEXRAYT"), QStringList{"OBS02"});
    // Under kind 01 HA001 counted with its list amount of 10,000 for the customer. Under kind 02
    // it counts with the insurer amount of 3,000, so the customer's share falls to 0 and the total
    // to 3,000. The other items stay under 01 with a list amount of 0.
    EXPECT_EQ(column("QVSOCSD", "SELECT INSUNO || '/' || INSTP1 || '/' || PKGAMT || '/' || CSTAMT || '/' || INSAMT "
                                "FROM IMRESVMT"),
              QStringList{"INS-7/2/3000/0/3000"});
    EXPECT_EQ(screen.get<QLabel>("pn_cstamt")->text(), "0");
    EXPECT_EQ(screen.get<QLabel>("pn_insamt")->text(), "3,000");
    // Ten items less the text item HH006 make nine, and HH008 is the last of them.
    EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(), "9 ==> 9 항목HH008 자료가 저장 되었습니다.");
    EXPECT_EQ(result("HA001"), "170");  // reloaded as stored
}

TEST_P(Req021Screen, AChosenFindingIsTheItemsOnlyFindingAndItsText)
{
    visit("2009", "01", {{"G2101", "T", "", "0"}, {"HE003", "T", "", "0"}});
    open();
    pages()->setCurrentWidget(screen.get("TabSheet2"));
    StringGrid* texts = grid("AdvStringGrid3");
    ASSERT_EQ(texts->cells(TREQ021F1::TxName, 0), "검사항목(2)");
    // The second item is clicked first because it offers no findings. The finding list must then
    // appear for G2101, which shows that it follows the item and is not just left standing.
    drive::clickCell(texts, 2, TREQ021F1::TxName);
    EXPECT_TRUE(screen.get<QFrame>("pn_viwtyp")->isVisible());
    EXPECT_FALSE(screen.get("cbx_newtyp")->isVisible());
    drive::clickCell(texts, 1, TREQ021F1::TxName);
    EXPECT_TRUE(screen.get<QFrame>("pn_viwtyp")->isVisible());
    EXPECT_TRUE(screen.get("cbx_newtyp")->isVisible());
    StringGrid* picks = grid("AdvStringGrid5");
    ASSERT_EQ(picks->cells(TREQ021F1::PkName, 2), "폐결핵");
    // Two findings are chosen one after the other for the same item. The second must replace the
    // first, so X02 goes and a single row with X01 remains.
    for (int row : {2, 1}) {
        drive::clickCell(grid("AdvStringGrid3"), 1, TREQ021F1::TxName);
        drive::clickCell(picks, row, TREQ021F1::PkName, true);
    }
    // The save button is never clicked in this test: choosing a finding stores it at once, both as
    // the finding row and as the item's text.
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD || JUGNME FROM IMEXRAYT"), QStringList{"X01정상"});
    EXPECT_EQ(column("QVSOCSD", "SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'G2101'"), QStringList{"정상"});
    EXPECT_EQ(texts->cells(TREQ021F1::TxText, 1), "정상");
    EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(), "항목G2101 자료가 저장 되었습니다. - IMEXAMMT");
    // Clicking the item again loads its findings anew, so the marks are checked against what was
    // stored.
    drive::clickCell(texts, 1, TREQ021F1::TxName);
    EXPECT_EQ(picks->cells(TREQ021F1::PkMark, 1), "◀");
    EXPECT_EQ(picks->cells(TREQ021F1::PkMark, 2), "");
    // The marked finding is blue on cream, money green under the cursor.
    picks->setCurrentCell(2, TREQ021F1::PkName);
    EXPECT_EQ(picks->item(1, TREQ021F1::PkName)->foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(picks->item(1, TREQ021F1::PkType)->background().color(), QColor(0xFE, 0xF4, 0xE2));
    picks->setCurrentCell(1, TREQ021F1::PkName);
    EXPECT_EQ(picks->item(1, TREQ021F1::PkType)->background().color(), QColor(0xC0, 0xDC, 0xC0));
    EXPECT_EQ(picks->item(2, TREQ021F1::PkType)->background().style(), Qt::NoBrush);
}

TEST_P(Req021Screen, TheJudgementPageShowsAndSavesTheLinesPackage)
{
    visit("2009", "01", {{"HA001", "D", "170", "0"}});
    // One judgement line stored under package kind 01, with the same key as the visit. The save
    // further down has to change it to 02.
    put("IMJUDGMT", {{"PATNUM", "P1"}, {"EXMDAT", date()}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", date()}, {"JUGCOD", "J1"}, {"JUGNME", "고혈압"}, {"JUGTYP", "C2"},
                     {"PKGCOD", "N1"}, {"PKGTYP", "01"}});
    open();
    pages()->setCurrentWidget(screen.get("TabSheet4"));
    // The open page's tab carries the active mark, the others the plain one.
    auto mark = [this](int tab) { return pages()->tabIcon(tab).pixmap(12, 12).toImage().pixelColor(6, 6); };
    EXPECT_EQ(mark(pages()->currentIndex()), billing::TabMarkColor(true));
    EXPECT_EQ(mark(pages()->indexOf(screen.get("TabSheet1"))), billing::TabMarkColor(false));
    StringGrid* lines = grid("AdvStringGrid4");
    EXPECT_EQ(lines->cells(TREQ021F1::JgJugnme, 0), "소견명(1)");
    EXPECT_EQ(lines->cells(TREQ021F1::JgJugnme, 1), "고혈압");
    drive::clickCell(lines, 1, TREQ021F1::JgJugnme);
    auto* kind = screen.get<QComboBox>("cbx_knd");
    // Here activated is not emitted, so the line must take the new kind without it when the save
    // button is clicked.
    kind->setCurrentIndex(kind->findData("02"));
    screen.click("bbt_update");
    EXPECT_EQ(column("QVSOCSD", "SELECT PKGTYP FROM IMJUDGMT"), QStringList{"02"});
    EXPECT_EQ(lines->cells(TREQ021F1::JgPkgtyp, 1), "02");
    EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(), "자료가 수정 되었습니다.");
}

TEST_P(Req021Screen, AYearThatIsNoNumberIsToldAndNothingLoads)
{
    visit("2009", "01", {{"HA001", "D", "170", "0"}});
    // Set after visit(), so the rows stay filed under 2009 and only the handed-over texts carry
    // the letter O in place of the zero.
    year_ = "20O9";
    QStringList messages;
    // The sink has to stand before open(), because the message comes while the dialog opens.
    // Comparing the whole list shows that it is told just once.
    drive::MessageSink sink(&messages);
    open();
    EXPECT_EQ(messages, QStringList{"검진년도 '20O9'은(는) 숫자가 아닙니다."});
    EXPECT_EQ(screen.get<QLabel>("pn_pkgamt")->text(), "0");
}

TEST_P(Req021Screen, AQuestionnairePageSavedAndReloadedKeepsItsStrings)
{
    // Both items start empty. Their results are not typed but come from the questionnaire's
    // answers when it is saved.
    visit("2009", "01", {{"LT002", "W", "", "0"}, {"LT004", "W", "", "0"}});
    open();
    pages()->setCurrentWidget(screen.get("TabSheet6"));
    auto* smoking = screen.get<qview::QuestionGroup>("rg_qu4411");
    auto* years = screen.get<QLineEdit>("ed_qu4431");
    EXPECT_FALSE(years->isEnabled());
    smoking->setItemIndex(1);  // smoking now
    EXPECT_TRUE(years->isEnabled());
    EXPECT_FALSE(screen.get("ed_qu4421")->isEnabled());
    years->setText("20");
    screen.get<qview::QuestionGroup>("ed_qu4511")->setItemIndex(3);  // 3 days
    screen.get<QLineEdit>("ed_qu4512")->setText("5");
    screen.get<qview::QuestionGroup>("ed_qu4611")->setItemIndex(3);
    screen.click("bbt_update");
    EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(), "건강검진 문진 자료가 저장 되었습니다.");
    // An answer is stored as its index plus one: index 1 becomes 2 in QUE041 and index 3 becomes 4
    // in QUE051. QUE061 holds several answers in one string, where 400 is the first one answered
    // and the other two left open. Unanswered questions are stored as zeros.
    EXPECT_EQ(column("QVSOCSD", "SELECT QUE041 || '/' || QUE044 || '/' || QUE051 || '/' || QUE052 || '/' || QUE061 "
                                "|| '/' || QUE091 || '/' || QUE092 FROM IMPOL00T"),
              QStringList{"2/20/4/5/400/0/000000"});
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD || '=' || RESLT1 FROM IMEXAMMT ORDER BY ORDNUM"),
              QStringList({"LT002=현재흡연자", "LT004=위험"}));
    // Reloaded as stored, the follow-up edits open for the loaded answer.
    EXPECT_EQ(smoking->itemIndex(), 1);
    EXPECT_EQ(years->text(), "20");
    EXPECT_TRUE(years->isEnabled());
    // The same page saved again must change the row it stored before. The message says changed
    // instead of stored, and the query still finds one row.
    screen.click("bbt_update");
    EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(), "건강검진 문진 자료가 수정 되었습니다.");
    EXPECT_EQ(column("QVSOCSD", "SELECT QUE041 || '/' || QUE044 || '/' || QUE051 FROM IMPOL00T"),
              QStringList{"2/20/4"});
}

TEST_P(Req021Screen, TheOlderGeneralPageCouplesDiseasesAndTheSmokingYear)
{
    visit("2008", "01", {{"HA001", "D", "170", "0"}});
    open();
    pages()->setCurrentWidget(screen.get("TabSheet3"));
    auto* disease = screen.get<QCheckBox>("cbx_qu3011");
    auto* year = screen.get<QLineEdit>("ed_qu3011");
    auto* state = screen.get<qview::QuestionGroup>("rg_qu3011");
    EXPECT_FALSE(year->isEnabled());
    // The tick opens the year, and the answer group belongs to the same disease. Withdrawing the
    // tick at the end must empty both.
    disease->setChecked(true);
    EXPECT_TRUE(year->isEnabled());
    year->setText("2001");
    state->setItemIndex(1);
    screen.get<qview::QuestionGroup>("rg_qu3091")->setItemIndex(1);  // 20~29년
    // The year is filled in by the answer and not typed. It lies 25 years before the visit's 2008,
    // inside the chosen range of 20 to 29 years.
    EXPECT_EQ(screen.get<QLineEdit>("ed_qu3091")->text(), "1983");
    screen.click("bbt_update");
    // The eight diseases share one string each for the ticks and the states. The first disease
    // gives the leading Y and the leading 2, which is index 1 plus one.
    EXPECT_EQ(column("QVSOCSD", "SELECT QUE001 || '/' || QUE002 || '/' || QUE011 || '/' || QUE091 || '/' || QUE092 "
                                "FROM IMPOL02T"),
              QStringList{"YNNNNNNN/20000000/2001/2/1983"});
    EXPECT_TRUE(disease->isChecked());
    disease->setChecked(false);
    EXPECT_EQ(year->text(), "");
    EXPECT_EQ(state->itemIndex(), -1);
}

TEST_P(Req021Screen, CaptionsWithdrawAnswersAndEnterWalksTheEdits)
{
    visit("2009", "01", {{"HA001", "D", "170", "0"}});
    open();
    pages()->setCurrentWidget(screen.get("TabSheet6"));
    auto* diagnosis = screen.get<qview::QuestionGroup>("rg_qu4111");
    auto* medication = screen.get<qview::QuestionGroup>("rg_qu4121");
    auto* other = screen.get<qview::QuestionGroup>("rg_qu4112");
    for (auto* g : {diagnosis, medication, other})
        g->setItemIndex(0);
    // Presses near the top right corner, where a group has its caption and no answer button, so
    // the press itself picks nothing. Only the press is sent, without a release.
    auto pressCaption = [](QWidget* w) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(w->width() - 4, 2), w->mapToGlobal(QPointF(w->width() - 4, 2)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    };
    // The caption of one disease's diagnosis also withdraws its medication answer, but not the
    // diagnosis of the next disease.
    pressCaption(diagnosis);
    EXPECT_EQ(diagnosis->itemIndex(), -1);
    EXPECT_EQ(medication->itemIndex(), -1);
    EXPECT_EQ(other->itemIndex(), 0);
    // A column's heading withdraws the answers of every disease in it.
    struct Heading {
        const char* label;
        std::vector<const char*> withdrawn, kept;
    };
    // A heading acts on its own column only. Label185 leaves rg_qu4121 alone, although the caption
    // of rg_qu4111 withdraws it too.
    const Heading headings[] = {
        {"Label185", {"rg_qu4111", "rg_qu4112", "rg_qu4117"}, {"rg_qu4121", "rg_qu4211"}},
        {"Label186", {"rg_qu4121", "rg_qu4127"}, {"rg_qu4111", "rg_qu4211"}},
        {"Label280", {"rg_qu4211", "rg_qu4215"}, {"rg_qu4111", "rg_qu4121"}},
    };
    for (const Heading& h : headings) {
        SCOPED_TRACE(h.label);
        // All groups are answered anew before each press, so an answer withdrawn by the heading
        // before cannot pass for one withdrawn by this heading.
        for (const auto& list : {h.withdrawn, h.kept})
            for (const char* name : list)
                screen.get<qview::QuestionGroup>(name)->setItemIndex(0);
        pressCaption(screen.get<QLabel>(h.label));
        for (const char* name : h.withdrawn)
            EXPECT_EQ(screen.get<qview::QuestionGroup>(name)->itemIndex(), -1) << name;
        for (const char* name : h.kept)
            EXPECT_EQ(screen.get<qview::QuestionGroup>(name)->itemIndex(), 0) << name;
    }
    EXPECT_EQ(screen.get<QLabel>("Label185")->text(), "진단여부");
    // The adult oral page words its questions in full; result entry's stay short.
    EXPECT_EQ(screen.get<QGroupBox>("rg_qu5903")->title(),
              "3. 스스로 생각하실 때에 치아와 잇몸 등 귀하의 구강건강이 어떤 편이라고 생각하십니까?");
    EXPECT_EQ(screen.get<QGroupBox>("rg_qu59607")->title(), "치은연상");
    EXPECT_EQ(screen.get<QLabel>("Label442")->text(), "치석");
    EXPECT_EQ(screen.get<QLabel>("Label186")->text(), "약물치료여부");
    // The smoking answer's caption withdraws it and leaves the smoking edits as they were.
    screen.get<QTabWidget>("PageControl6")->setCurrentWidget(screen.get("TabSheet62"));
    auto* smoking = screen.get<qview::QuestionGroup>("rg_qu4411");
    smoking->setItemIndex(2);
    auto* years = screen.get<QLineEdit>("ed_qu4421");
    years->setText("10");
    pressCaption(smoking);
    EXPECT_EQ(smoking->itemIndex(), -1);
    EXPECT_EQ(years->text(), "10");
    // Qt reports a focus widget only for an active window, so the dialog is activated and the
    // pending events are handled before the focus is set.
    screen->activateWindow();
    QApplication::processEvents();
    years->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(years, &enter);
    EXPECT_EQ(QApplication::focusWidget(), screen.get("ed_qu4422"));
    // The chain is not simply the next number: ed_qu7046 exists on the page, yet the step from
    // ed_qu7045 goes to ed_qu7051.
    EXPECT_EQ(req021::NextEdit("ed_qu7045"), "ed_qu7051");
    // The caption of rg_qu3071 withdraws its coupled answer too, while rg_qu3011 has no caption
    // rule at all.
    EXPECT_EQ(req021::CaptionClickOf("rg_qu3071")->couples, true);
    EXPECT_FALSE(req021::CaptionClickOf("rg_qu3011"));
}

TEST_P(Req021Screen, TheLifeTransitionPageFollowsTheAge)
{
    visit("2008", "01", {{"LT002", "W", "", "0"}, {"LT011", "W", "", "0"}});
    const int examYear = 2008;  // the visit's: the age of its examination day, whatever today is
    // The two ages on either side of the border: the page changes above 65, so 65 itself still
    // belongs to the younger group.
    for (const int age : {66, 65}) {
        SCOPED_TRACE(age);
        // Age 66 gives 2008 - 66 = 1942, so the number starts with 42, and age 65 gives 43. The
        // birthday is 1 January and the examination is on 10 March, so the age is exactly the
        // difference of the years.
        resno_ = QString::number((examYear - age) % 100).rightJustified(2, '0') + "01011234567";
        open();
        ASSERT_EQ(screen.get<QLabel>("pn_agetyp")->text(), QString::number(age));
        pages()->setCurrentWidget(screen.get("TabSheet5"));
        auto* inner = screen.get<QTabWidget>("PageControl5");
        EXPECT_EQ(inner->isTabVisible(inner->indexOf(screen.get("TabSheet54"))), age > 65);
        // isHidden tells whether the panel itself was hidden. isVisible would also be false for a
        // panel that is merely on an inner page not open now.
        EXPECT_EQ(!screen.get("pn_agrtp6")->isHidden(), age > 65);
        EXPECT_EQ(!screen.get("pn_agrtp4")->isHidden(), age <= 65);
        if (age > 65)
            screen.get<qview::QuestionGroup>("rg_q70711")->setItemIndex(0);
        else
            screen.get<qview::QuestionGroup>("rg_qu7072")->setItemIndex(2);
        screen.get<qview::QuestionGroup>("rg_qu7041")->setItemIndex(1);
        EXPECT_TRUE(screen.get("ed_qu7041")->isEnabled());
        EXPECT_FALSE(screen.get("ed_qu7046")->isEnabled());
        screen.click("bbt_update");
        // The two ages store different strings. At 66 the first of three answers gives 100 and
        // QUE081 is filled with zeros. At 65 index 2 is stored as 3 in the second of four places,
        // giving 0300, and QUE081 stays empty.
        EXPECT_EQ(column("QVSOCSD", "SELECT QUE040 || '/' || QUE071 || '/' || COALESCE(QUE081, '') FROM IMPOL07T"),
                  QStringList{age > 65 ? "2/100/00000" : "2/0300/"});
        // Removed so that the next age starts without a stored page and the query finds only its
        // own row.
        exec("QVSOCSD", "DELETE FROM IMPOL07T");
    }
    // Read once after both ages, since the item rows are not cleared between them.
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD || '=' || RESLT1 FROM IMEXAMMT ORDER BY ORDNUM"),
              QStringList({"LT002=과거흡연자", "LT011=2차정밀대상"}));
}

TEST_P(Req021Screen, TheOralPagesStoreTheDentistAndTheSummaryOrTheSchoolTexts)
{
    // A second dentist, stored before open() so that the combo box can offer it. The save takes
    // the name and the licence number from this row.
    put("IMOCODMT", {{"GRPCOD", "DET"}, {"DTLCOD", "D2"}, {"DTLNME", "이치과"}, {"DTLTXT", "L-77"}});
    visit("2009", "01", {{"OY007", "T", "", "1000"}});
    open();
    pages()->setCurrentWidget(screen.get("TabSheet7"));
    auto* dentist = screen.get<QComboBox>("cbx_dentor2");
    dentist->setCurrentIndex(dentist->findData("D2"));
    screen.get<QCheckBox>("cbx_qu59704")->setChecked(true);
    screen.click("bbt_update");
    // The summary has one letter for each of ten boxes. The box ending in 04 is the fourth, so the
    // fourth letter is Y.
    EXPECT_EQ(column("QVSOCSD", "SELECT DOCTOR || '/' || DOCTNM || '/' || LICENO || '/' || QUE311 FROM IMPOLTOT"),
              QStringList{"D2/이치과/L-77/NNNYNNNNNN"});
    EXPECT_EQ(column("QVSOCSD", "SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'OY007'"),
              QStringList{"치석제거(스케일링)를 받아야 합니다."});
    EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(), "구강검진 문진 자료가 저장 되었습니다.");
    EXPECT_EQ(dentist->currentData().toString(), "D2");

    // The first dialog is closed before its rows are deleted, and the widget pointers taken from
    // it must not be used after this. The stored summary goes too, so the school page is saved as
    // a new row.
    screen.reset();
    exec("QVSOCSD", "DELETE FROM IMRESVMT");
    exec("QVSOCSD", "DELETE FROM IMEXAMMT");
    exec("QVSOCSD", "DELETE FROM QVSITEMT");
    exec("QVSOCSD", "DELETE FROM IMPOLTOT");
    visit("2009", "08", {{"OY0071", "T", "", "1000"}});
    open();
    pages()->setCurrentWidget(screen.get("TabSheet7"));
    // A cleared school page answers "없음" and finds nothing.
    EXPECT_EQ(screen.get<qview::QuestionGroup>("rg_qu36611")->itemIndex(), 0);
    EXPECT_EQ(screen.get<QPlainTextEdit>("mm_tooju2")->toPlainText(), "정상입니다.");
    // Each answer rewrites both texts. The findings replace the sentence for a normal result,
    // while the treatments keep the advice on regular checks and add one line for each finding.
    screen.get<qview::QuestionGroup>("rg_qu36611")->setItemIndex(1);
    screen.get<qview::QuestionGroup>("rg_qu36651")->setItemIndex(1);
    EXPECT_EQ(screen.get<QPlainTextEdit>("mm_tooju2")->toPlainText(),
              "치아우식증 소견이 있습니다.\n부정교합 소견이 있습니다.");
    EXPECT_EQ(screen.get<QPlainTextEdit>("mm_tootx2")->toPlainText(),
              "정기검진 요합니다.\n우식증 치료 요합니다.\n교정 요합니다.");
    screen.get<QLineEdit>("ed_qu36612")->setText("2");
    // This judgement is free text, kept apart from the two generated ones, and it must be stored
    // and shown again just as typed.
    screen.get<QPlainTextEdit>("mm_toojug")->setPlainText("우식치아 있음");
    screen.click("bbt_update");
    EXPECT_EQ(column("QVSOCSD", "SELECT QUE211 || '/' || JUGTXT || '/' || DOCTOR || '/' || QUE251 FROM IMPOLTOT"),
              QStringList{"220/우식치아 있음/D1/2"});
    EXPECT_EQ(screen.get<QPlainTextEdit>("mm_toojug")->toPlainText(), "우식치아 있음");
    EXPECT_EQ(screen.get<QLineEdit>("ed_qu36612")->text(), "2");
}

// Without this line the TEST_P bodies above would have no parameters to run with. It creates each
// of them for both engines.
QVS_BOTH_ENGINES(Req021Screen);
