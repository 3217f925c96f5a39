// The judgement-line dialog and the re-examination screens offscreen, on both
// engines: controls by object name, the database read back after each action.
#include "JudgementFixture.h"
#include "app/common/Utilities.h"
#include "app/dialogs/TQVSCOMF1.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Layout.h"
#include "screens/results/TEXM020F1.h"
#include "platform/core/Config.h"
#include "screens/results/TEXM020F2.h"
#include "support/ResidentNumbers.h"
#include "screens/results/TJUG014F1.h"
#include "screens/results/TJUG060F1.h"
#include "support/ScreenDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Answers every question box with Yes and keeps its text; picks the first row
// of a code search dialog.
struct ReexamAnswers {
    // Both lists are declared before modals, so they exist before its handler can run and outlive
    // it. The handler holds this object's address, so a ReexamAnswers has to stay where it was
    // built for as long as dialogs may open.
    QStringList asked, searched;
    drive::Modals modals{drive::Modals::Every{}, [this](QWidget* w) {
                             if (auto* box = qobject_cast<QMessageBox*>(w)) {
                                 // The text is stored before the click, because the click may end
                                 // the box. The order of asked is therefore the order in which the
                                 // questions appeared, and the tests compare it as a whole list.
                                 asked << box->text();
                                 box->button(QMessageBox::Yes)->click();
                             } else if (auto* search = qobject_cast<TQVSCOMF1*>(w)) {
                                 // A search is kept as kind and text in one string, so the search
                                 // opened by bbt_jug for R0001 reads "15:R0001". Comparing that
                                 // string checks both what was searched and how.
                                 searched << QString::number(search->SearchKind) + ':' + search->SearchText;
                                 // Row 0 holds the headings, so row 1 is the first result. The
                                 // choice handler takes no argument, so the row has to be made
                                 // current before it is called.
                                 search->AdvStringGrid1->setCurrentCell(1, 0);
                                 search->bbt_choiceClick();
                             }
                         }};
};

// Reads a column from row 1 down and leaves blanks out. A list that shows nothing but its heading
// and an empty row therefore gives an empty result, and expectations need not care how many blank
// rows a grid keeps.
QStringList reexamCol(const StringGrid* g, int col)
{
    QStringList out;
    for (int r = 1; r < g->rowCount(); ++r)
        if (!g->cells(col, r).isEmpty())
            out << g->cells(col, r);
    return out;
}

// Sets the mark in column 4 on rows whose column 5 equals the code and clears it on the others.
// Calls do not add up: marking M02 drops an earlier mark on M01, and a code that matches no row,
// such as "none", clears the whole grid.
void reexamMark(StringGrid* g, const QString& code)
{
    for (int r = 1; r < g->rowCount(); ++r)
        SetGridMark(g, 4, r, g->cells(5, r) == code);
}

}  // namespace

// ---- The judgement-line dialog ----

class LineDialog : public JudgementTest {
protected:
    QStringList tables() const override { return JudgementTest::tables() + QStringList{"IMPAKGKT"}; }
    void SetUp() override
    {
        JudgementTest::SetUp();
        // A skip or failure inside the base SetUp leaves that function alone, not this one.
        // Without this check the inserts below would still run when the fixture is not ready.
        if (!ready())
            return;
        G_UserLevel = "1";
        visit(v_);
        // A package of the visit naming the hazard NX1, which carries the organ T01.
        package(v_, "PK1", "01", {}, "NX1");
        hazardTag("NX1", "T01");
        hazardTag("PK1", "T01");  // the package itself carries the organ too
        // The organ's second-round items offered through the hazard's package.
        for (const char* item : {"X1", "X2"}) {
            // Each item gets two rows: one puts it into package NX1 for round 2, the other ties it
            // to organ T01 under group TGE. With the line saved for T01 the tests expect X1 and X2
            // in AdvStringGrid8.
            put("IMPAKGDT", {{"EXAMYY", "2025"}, {"EXMSEQ", "2"}, {"PKGCOD", "NX1"}, {"EXMCOD", item}, {"ORDTYP", "1"}});
            put("IMPAKGNT", {{"GRPCOD", "TGE"}, {"EXAMYY", "2025"}, {"PKGCOD", "T01"}, {"TAGCOD", item}});
        }
        // Naming std::tuple in the first element is enough, since the bare braces after it take no
        // part in deducing the element type. Y1008 gets an item row here but belongs to no
        // package, so its later presence in the plan is not due to an offer.
        for (auto [c, n, s] : {std::tuple{"X1", "간기능", "1"}, {"X2", "초음파", "2"}, {"Y1008", "재검진찰", "9"}})
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", c}, {"EXMNMK", n}, {"PRNGRP", "01"}, {"PRNSEQ", s}});
        for (auto [g, c, n] : {std::tuple{"JGC", "A", "정상"}, {"JGC", "R", "재검"}, {"WOK", "W1", "가능"},
                               {"DIS", "D1", "질병"}, {"REL", "R1", "관련"}, {"TAG", "T01", "간장"},
                               {"KND", "01", "일반검진"}, {"MAN", "M02", "금주"}})
            code(g, c, n);
        // R0001 is given organ T01 and measure M01, while R0002 and R0003 get neither. When a test
        // changes the code to one of those two, an organ or hazard on the new line can come only
        // from what the dialog kept.
        pattern("R0001", "R", "T01");
        management("R0001", "M01");
        pattern("R0002", "R");
        pattern("R0003", "R");
    }
    void TearDown() override
    {
        // The QPointer turns null if the dialog has already been destroyed, and deleting null does
        // nothing, so this works whether a test closed the dialog, left it open or did not open
        // one. It comes before the base TearDown so that no dialog outlives the fixture's own
        // clean-up.
        delete dlg.data();
        JudgementTest::TearDown();
    }
    // The key, year, mode, age and code are filled in before show(), because the tests read
    // captions and button states straight afterwards with no further loading step. Mode "I" gives
    // the caption for a new line, and "U" with a code shows the stored line.
    void open(const QString& mode, const QString& code = {})
    {
        dlg = new TJUG014F1;
        // The key runs in the order of the table's columns: PATNUM, EXMDAT, EXMSBK, EXMTYP,
        // EXMKND, EXMSEQ, then ORDDAT. Most of these are short digit strings, so two swapped
        // values would still compile and simply find another visit or none.
        dlg->VisitKey = {"P1", v_.EXMDAT(), "1", "1", "01", "1", v_.ORDDAT};
        dlg->EXAMYY = "2025";
        dlg->Mode = mode;
        child<QLabel>("pn_age")->setText("45");
        child<QLabel>("pn_jugcod")->setText(code);
        child<QLineEdit>("ed_jugcod")->setText(code);
        dlg->show();
    }
    template <typename T>
    T* child(const char* name) const
    {
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a pointer. The object name is added to the failure, which tells a
        // renamed control from a wrong value.
        T* c = dlg->template findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    StringGrid* grid(const char* name) const { return child<StringGrid>(name); }
    void click(const char* name) { child<QPushButton>(name)->click(); }
    // Lists the second-round rows of IMEXAMDT as item/kind, for example "X1/01". COALESCE is
    // needed because joining text to a null gives null in standard SQL, which would hide the item
    // code as well; the sort makes the result comparable as a list.
    QStringList planned() const
    {
        return column("QVSOCSD", "SELECT EXMCOD || '/' || COALESCE(KNDTYP, '') FROM IMEXAMDT WHERE EXMSEQ = '2' "
                                 "ORDER BY EXMCOD");
    }

    JudgedVisit v_{"P1"};
    QPointer<TJUG014F1> dlg;
    // The sink is handed the address of this list, so the list is declared first: it is then built
    // before the sink and destroyed after it. Tests compare it whole, which also catches an
    // unexpected extra message.
    QStringList messages;
    drive::MessageSink messageSink_{&messages};
};

TEST_P(LineDialog, OpeningToAddAndClosingAtOnceWritesNothing)
{
    open("I");
    EXPECT_EQ(child<QPushButton>("bbt_insert")->text(), "저장");
    for (const char* b : {"bbt_savedn", "bbt_saveup", "bbt_rsvsav", "bbt_cancel"})
        EXPECT_FALSE(child<QPushButton>(b)->isEnabled()) << b;
    // The code field is still empty, so the save stops at a message. Leaving right after it must
    // find neither a line nor agent rows for the visit, which shows that opening and refusing
    // write nothing.
    click("bbt_insert");
    EXPECT_EQ(messages, QStringList({"소견 코드가 없습니다."}));
    click("bbt_Exit");
    EXPECT_TRUE(lines(v_).isEmpty());
    EXPECT_TRUE(agents(v_).isEmpty());
}

TEST_P(LineDialog, AddsALineFromAPatternWithItsAgentsAndMeasuresThenReplacesItOnEachCodeChange)
{
    ReexamAnswers driver;
    open("I");
    child<QLineEdit>("ed_jugcod")->setText("R0001");
    click("bbt_jug");
    EXPECT_EQ(driver.searched, QStringList({"15:R0001"}));
    EXPECT_EQ(child<QLineEdit>("ed_jugnme")->text(), "소견R0001");
    EXPECT_EQ(child<QLineEdit>("ed_jugtxt")->text(), "내용R0001");
    EXPECT_EQ(child<QComboBox>("cbx_tagcod")->currentText(), "간장");
    EXPECT_EQ(child<QComboBox>("cbx_wokcod")->currentText(), "가능");
    EXPECT_EQ(child<QComboBox>("cbx_exmknd")->currentText(), "일반검진");
    // Before the save the hazard of the organ is offered, the measure M01 and M02 too.
    EXPECT_EQ(reexamCol(grid("AdvStringGrid4"), 5), QStringList({"NX1"}));
    child<QComboBox>("cbx_jugtyp")->setCurrentIndex(1);  // "R"
    click("bbt_insert");
    EXPECT_EQ(child<QPushButton>("bbt_insert")->text(), "저장");  // the caption stays
    EXPECT_EQ(dlg->Mode, "U");
    EXPECT_EQ(lines(v_), QStringList({"R0001 R 01 1"}));
    // An agent row reads line code, kind, agent code and name. Kind 1 is a hazard and kind 2 a
    // measure: NX1 comes in through organ T01, M01 through the pattern R0001. M02 belongs to
    // neither and stays on offer.
    EXPECT_EQ(agents(v_), QStringList({"R0001/1/NX1/유해NX1", "R0001/2/M01/관리M01"}));
    EXPECT_EQ(child<QStatusBar>("StatusBar1")->currentMessage(), "R0001 소견R0001 자료가 등록되었습니다.");
    EXPECT_EQ(reexamCol(grid("AdvStringGrid3"), 5), QStringList({"NX1"}));
    EXPECT_EQ(grid("AdvStringGrid3")->cells(0, 0), "선택된 유해인자(1)");
    EXPECT_EQ(reexamCol(grid("AdvStringGrid6"), 5), QStringList({"M02"}));
    EXPECT_TRUE(child<QPushButton>("bbt_savedn")->isEnabled());
    EXPECT_EQ(reexamCol(grid("AdvStringGrid8"), 5), QStringList({"X1", "X2"}));

    // Another code: the new line replaces the opening one with all its rows...
    child<QLineEdit>("ed_jugcod")->setText("R0002");
    EXPECT_TRUE(grid("AdvStringGrid3")->cells(0, 1).isEmpty());  // a typed change clears the lists
    child<QLineEdit>("ed_jugnme")->setText("소견R0002");
    click("bbt_insert");
    // The line is stored with class A although R was chosen for R0001, so the class is not carried
    // over to the new code. The agents differ in the same way: NX1 returns because organ T01 stays
    // chosen, while M01 was tied to R0001 and is gone.
    EXPECT_EQ(lines(v_), QStringList({"R0002 A 01 1"}));
    EXPECT_EQ(agents(v_), QStringList({"R0002/1/NX1/유해NX1"}));  // the organ stays chosen
    // ...and so does a second change while the dialog stays open.
    child<QLineEdit>("ed_jugcod")->setText("R0003");
    child<QLineEdit>("ed_jugnme")->setText("소견R0003");
    click("bbt_insert");
    // The replaced line must now be R0002, the one saved last, not the R0001 the dialog began
    // with. If the dialog kept comparing with its first code, R0002 and R0003 would both be found
    // here.
    EXPECT_EQ(lines(v_), QStringList({"R0003 A 01 1"}));
}

TEST_P(LineDialog, MovesMarkedAgentsAndMeasuresOnly)
{
    ReexamAnswers driver;
    open("I");
    child<QLineEdit>("ed_jugcod")->setText("R0001");
    click("bbt_jug");
    click("bbt_insert");
    // The rest of the test counts on one hazard and one measure being stored by the save. Stopping
    // here keeps a failed save from showing up as a string of misleading failures in the moves
    // below.
    ASSERT_EQ(agents(v_).size(), 2);

    // No row has the code "none", so this clears the marks and the next click meets the case with
    // nothing chosen. It must answer with a message and leave the stored rows as they are.
    reexamMark(grid("AdvStringGrid6"), "none");
    click("bbt_Pagup3");
    EXPECT_EQ(messages, QStringList({"선택된 자료가 없습니다."}));
    reexamMark(grid("AdvStringGrid6"), "M02");
    click("bbt_Pagup3");
    EXPECT_EQ(agents(v_), QStringList({"R0001/1/NX1/유해NX1", "R0001/2/M01/관리M01", "R0001/2/M02/금주"}));
    EXPECT_EQ(child<QStatusBar>("StatusBar1")->currentMessage(), "M02 금주 자료가 등록되었습니다.");
    EXPECT_EQ(grid("AdvStringGrid5")->cells(0, 0), "선택된 사후관리(2)");

    // Marks are set in two different grids, and each button works on its own pair: bbt_Pagdn3
    // removes the measure, bbt_Pagdn2 the hazard. The questions are expected in that same order,
    // and M02, which is not marked, stays.
    reexamMark(grid("AdvStringGrid5"), "M01");
    click("bbt_Pagdn3");
    reexamMark(grid("AdvStringGrid3"), "NX1");
    click("bbt_Pagdn2");
    EXPECT_EQ(driver.asked, QStringList({"사후관리 자료가 영구히 삭제됩니다.", "유해인자 자료가 영구히 삭제됩니다."}));
    EXPECT_EQ(agents(v_), QStringList({"R0001/2/M02/금주"}));
    EXPECT_EQ(reexamCol(grid("AdvStringGrid4"), 5), QStringList({"NX1"}));
    // NX1 came back to the offered list when it was removed, so it can be marked and added again.
    // The final list shows that the round trip restores the same row beside M02.
    reexamMark(grid("AdvStringGrid4"), "NX1");
    click("bbt_Pagup2");
    EXPECT_EQ(agents(v_), QStringList({"R0001/1/NX1/유해NX1", "R0001/2/M02/금주"}));
}

TEST_P(LineDialog, PlansAndRemovesSecondRoundItemsAsTheSecondRoundAllows)
{
    ReexamAnswers driver;
    open("I");
    child<QLineEdit>("ed_jugcod")->setText("R0001");
    click("bbt_jug");
    click("bbt_insert");

    reexamMark(grid("AdvStringGrid8"), "X1");
    click("bbt_savedn");
    // One item was marked but two rows are stored: planning X1 brings Y1008 along. Y1008 is not
    // shown among the chosen items below, which is why the heading there counts 1 while the table
    // holds 2.
    EXPECT_EQ(planned(), QStringList({"X1/01", "Y1008/01"}));
    EXPECT_EQ(reexamCol(grid("AdvStringGrid8"), 5), QStringList({"X2"}));  // a planned item is not offered again
    EXPECT_EQ(reexamCol(grid("AdvStringGrid9"), 5), QStringList({"X1"}));
    EXPECT_EQ(grid("AdvStringGrid9")->cells(0, 0), "선택된 검사항목(1)");

    // The whole-visit tab lists the organs and every planned item.
    child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    EXPECT_EQ(reexamCol(grid("AdvStringGrid1"), 5), QStringList({"T01"}));
    // The two rows here are X1 and Y1008. Unlike the tab for a single line, this list includes the
    // item that was added without being marked.
    EXPECT_EQ(reexamCol(grid("AdvStringGrid7"), 5).size(), 2);
    child<QTabWidget>("PageControl1")->setCurrentIndex(0);

    // Removing never takes Y1008 unless it is marked.
    reexamMark(grid("AdvStringGrid9"), "X1");
    click("bbt_saveup");
    EXPECT_EQ(driver.asked, QStringList({"검진항목 자료가 영구히 삭제됩니다."}));
    EXPECT_EQ(planned(), QStringList({"Y1008/01"}));

    // A reserved second round closes the plan; a cancelled one opens it again.
    put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", v_.EXMDAT()}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "2"}, {"ORDDAT", "20250420"}, {"STATUS", "A"}});
    // The row was written behind the dialog's back, so bbt_select is clicked to read the state
    // again; the same holds after each UPDATE below. Status A leaves cancelling open and locks the
    // plan, B and D lock both, and C allows planning again.
    click("bbt_select");
    EXPECT_FALSE(child<QPushButton>("bbt_savedn")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("bbt_saveup")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("bbt_cancel")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("bbt_rsvsav")->isEnabled());
    // The date field follows the reservation's ORDDAT of 20250420, not the first round's date. The
    // stored row uses a date of its own so that the two cannot be mixed up.
    EXPECT_EQ(child<QDateEdit>("dtp_orddat")->date(), QDate(2025, 4, 20));
    for (const char* status : {"B", "D"}) {
        exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET STATUS = '%1' WHERE EXMSEQ = '2'").arg(status));
        click("bbt_select");
        EXPECT_FALSE(child<QPushButton>("bbt_savedn")->isEnabled()) << status;
        EXPECT_FALSE(child<QPushButton>("bbt_cancel")->isEnabled()) << status;
    }
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'C' WHERE EXMSEQ = '2'");
    click("bbt_select");
    EXPECT_TRUE(child<QPushButton>("bbt_savedn")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("bbt_saveup")->isEnabled());
}

TEST_P(LineDialog, ChangingALineClearsItsRemarkAndUnsavedRowsGoOnClose)
{
    // The stored line has a year of 2024 and a JUGCNT of 3, unlike the dialog's year 2025 and the
    // count of 1 that a new line gets. An update that filled these in afresh instead of keeping
    // them would show at once.
    put("IMJUDGMT", {{"PATNUM", "P1"}, {"EXMDAT", v_.EXMDAT()}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", v_.ORDDAT}, {"JUGCOD", "R0002"}, {"JUGNME", "저장된"},
                     {"JUGTYP", "R"}, {"TAGCOD", "T01"}, {"REMARK", "메모"}, {"MANCOD", "M9"}, {"EXAMYY", "2024"},
                     {"JUGCNT", "3"}, {"PKGTYP", "01"}});
    open("U", "R0002");
    EXPECT_EQ(child<QPushButton>("bbt_insert")->text(), "수정");
    EXPECT_EQ(child<QLineEdit>("ed_jugnme")->text(), "저장된");
    EXPECT_EQ(child<QComboBox>("cbx_jugtyp")->currentText(), "재검");
    child<QComboBox>("cbx_tagcod")->setCurrentIndex(0);
    click("bbt_insert");
    // REMARK and MANCOD were filled before and are empty after the change, while year 2024 and
    // count 3 are kept. TAGCOD stays T01 although the organ box was set to entry 0 before saving.
    EXPECT_EQ(column("QVSOCSD", "SELECT COALESCE(REMARK, '') || '/' || COALESCE(MANCOD, '') || '/' || TAGCOD || '/' "
                                "|| EXAMYY || '/' || JUGCNT FROM IMJUDGMT"),
              QStringList({"//T01/2024/3"}));
    EXPECT_EQ(child<QComboBox>("cbx_tagcod")->currentText(), "간장");  // the stored organ shows again

    // A code typed but never saved: its rows go when the dialog closes.
    child<QLineEdit>("ed_jugcod")->setText("R0003");
    child<QLineEdit>("ed_jugnme")->setText("새것");
    reexamMark(grid("AdvStringGrid6"), "M02");
    // Typing a code clears the lists, so they are read again for R0003 before anything can be
    // moved. The mark is set once more afterwards, so the step does not depend on marks surviving
    // a reread.
    click("bbt_select");
    reexamMark(grid("AdvStringGrid6"), "M02");
    click("bbt_Pagup3");
    // The measure is stored under R0003 at once, although no line with that code exists yet.
    // Closing must therefore remove these rows itself, and must leave the saved line R0002 with
    // its count of 3 untouched.
    EXPECT_EQ(agents(v_), QStringList({"R0003/2/M02/금주"}));
    dlg->close();
    EXPECT_TRUE(agents(v_).isEmpty());
    EXPECT_EQ(lines(v_), QStringList({"R0002 R 01 3"}));
}

// A TEST_P suite runs only once it is instantiated, and this line does that for the engines.
// Without it the tests above would compile but not run.
QVS_BOTH_ENGINES(LineDialog);

// ---- The re-examination target list, its workbooks and its register ----

TEST(ExmRegister, BandHeightFollowsTheMemoAndTheLastRowClosesWithAWideLine)
{
    // The first finding carries two item lines with their values, the second of them blank, and
    // the other two carry none. Together they cover a finding with details, an empty value and a
    // bare name in one memo.
    const QList<reexam::FindingItems> three = {{"고혈압", {"혈압: 150", "맥박: "}, {"150", ""}}, {"당뇨", {}, {}},
                                               {"빈혈", {}, {}}};
    // The grid is filled by hand, so no database is needed. It has 37 columns because the highest
    // one used is 36, and three rows: the heading and two examinees.
    StringGrid g(37, 3);
    for (int r = 1; r <= 2; ++r) {
        g.setCells(0, r, QString::number(r));
        g.setCells(1, r, "2025-03-10");
        g.setCells(2, r, QStringLiteral("P%1").arg(r));
        g.setCells(3, r, QStringLiteral("수진%1").arg(r));
        g.setCells(4, r, "850101-1234567");
        g.setCells(32, r, "직장");
        g.setCells(33, r, "02-111");
        g.setCells(34, r, "010-222");
        g.setCells(36, r, "일반");
    }
    g.setCells(7, 1, "○");
    QList<exm020::RegisterRow> rows = {exm020::RegisterRowOf(g, 1, three), exm020::RegisterRowOf(g, 2, {})};
    // The six lines are the first finding's name, its two items, a blank line after them, and the
    // two remaining names. A finding without items adds neither item lines nor a blank, and the
    // second row has no findings, so it has no lines.
    EXPECT_EQ(rows[0].lineCount, 6);
    // Six lines need a band of 72, just above the 70 that a row without lines gets. The two
    // examinees thus have bands of different height, which lets the checks on the rules below tell
    // one from the other.
    EXPECT_EQ(exm020::RegisterBandHeight(6), 72);
    EXPECT_EQ(exm020::RegisterBandHeight(0), 70);
    exm020::RegisterHeading h;
    h.Locatenm = "한빛병원 산업보건센터";
    h.custnm = "사업장C1";
    h.saupno = "123-45-67890";
    h.addrs2 = "서울시 중구";
    h.hostel = "02-000-0000";
    h.orddat = "2025-03-01 ~ 2025-03-31";
    const auto form = exm020::MakeRegister(h, rows);
    const report::Document doc = report::layout(*form);
    ASSERT_EQ(doc.pageCount(), 1);
    const report::Page& p = doc.pages[0];
    EXPECT_EQ(p.report, "QuickRep1");
    EXPECT_LT(p.paper.width(), p.paper.height());  // portrait
    EXPECT_EQ(p.first("ql_title")->lines.join(""), " 2차 검진 대상자 관리대장 ");
    EXPECT_EQ(p.first("ql_addrs2")->lines.join(""), "서울시 중구");
    EXPECT_EQ(p.first("ql_hostel")->lines.join(""), "02-000-0000");
    EXPECT_EQ(p.first("ql_orddat")->lines.join(""), "2025-03-01 ~ 2025-03-31");
    EXPECT_EQ(p.first("ql_Locatenm")->lines.join(""), "한빛병원 산업보건센터");
    const auto memos = p.find("qm_jugnme");
    ASSERT_EQ(memos.size(), 1);  // an empty memo places nothing
    EXPECT_EQ(memos[0]->lines, QStringList({"⊙ 고혈압", "혈압: 150", "맥박: ", "", "⊙ 당뇨", "⊙ 빈혈"}));
    EXPECT_EQ(p.find("qm_patnme")[0]->lines, QStringList({"수진1", "P1"}));
    EXPECT_EQ(p.find("qm_resno")[0]->lines, QStringList({"850101-1******"}));  // the workplace's register
    EXPECT_EQ(p.find("qm_telno1")[1]->lines, QStringList({"02-111", "010-222"}));
    EXPECT_EQ(p.find("ql_custyp").size(), 1);  // only the row the workplace pays for
    EXPECT_EQ(p.find("ql_seqnum")[1]->lines.join(""), "2");
    // Ten rules per row, as high as the row's band.
    for (int i = 1; i <= 10; ++i) {
        // The number is padded with zeros to two digits, giving ql_vlin01 up to ql_vlin10. Each
        // name must occur twice on the page, once per examinee.
        const auto v = p.find(QStringLiteral("ql_vlin%1").arg(i, 2, 10, QChar(u'0')));
        ASSERT_EQ(v.size(), 2) << i;
        EXPECT_DOUBLE_EQ(v[0]->rect.height(), 72);
        EXPECT_DOUBLE_EQ(v[1]->rect.height(), 70);
    }
    const auto bottoms = p.find("ql_botlin");
    ASSERT_EQ(bottoms.size(), 2);
    const double top0 = p.find("ql_vlin01")[0]->rect.top(), top1 = p.find("ql_vlin01")[1]->rect.top();
    // Positions are measured from the top of the row's own first rule. An inner row draws its line
    // inside the band, at 72 - 1 = 71 with pen width 1; the last row draws it at the full height
    // of 70 with width 2.
    EXPECT_DOUBLE_EQ(bottoms[0]->rect.top() - top0, 71);
    EXPECT_DOUBLE_EQ(bottoms[0]->pen.width, 1);
    EXPECT_DOUBLE_EQ(bottoms[1]->rect.top() - top1, 70);
    EXPECT_DOUBLE_EQ(bottoms[1]->pen.width, 2);
}

class ExmTargetList : public JudgementTest {
protected:
    QStringList tables() const override
    {
        return JudgementTest::tables() + QStringList{"IMPITEMT", "IMOITEMT"};
    }
    void SetUp() override
    {
        JudgementTest::SetUp();
        if (!ready())
            return;
        for (auto [g, c, n] : {std::tuple{"KND", "01", "일반검진"}, {"KND", "07", "생애전환기검진"}, {"SBK", "1", "상"},
                               {"TYP", "1", "출장"}, {"SEQ", "1", "1차"}, {"SEQ", "2", "2차"}})
            code(g, c, n);
        // P1 is the full case: two re-examination findings, R and R2, and one of class B. The list
        // must join the first two and leave the third out, so the class R2 has to count as well as
        // a plain R.
        visit(p1_, "8501011234567", "C1", "P01", {{"CUSTYP", "Y"}, {"INSTP1", "1"}});
        exec("QVSOCSD", "UPDATE IMPATBAT SET TELNO1 = '02-111', TELNO2 = '010-222', DEPTNM = '생산' WHERE PATNUM = 'P1'");
        finding(p1_, "R0001", "고혈압", "R");
        finding(p1_, "R0002", "당뇨", "R2");
        finding(p1_, "B0001", "비만", "B");
        // The item behind the first finding, with its result.
        item(p1_, "HB001", "D", "150", {{"JUGTYP", "R"}});
        // This row leads from finding R0001 to item HB001, and IMOITEMT supplies the name to
        // print. With the stored result 150 they give the line "수축기혈압: 150" under the finding in
        // the larger workbook.
        put("IMPITEMT", {{"GRPCOD", "EXM"}, {"JUGCOD", "R0001"}, {"EXMCOD", "HB001"}});
        put("IMOITEMT", {{"HOSCOD", "H01"}, {"EXMCOD", "HB001"}, {"SOUNME", "수축기혈압"}});
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "HB001"}, {"RSLTYP", "D"}});
        // No re-examination finding: not listed.
        visit(p2_);
        finding(p2_, "B0001", "비만", "B");
        // A second round shows the kinds of the newest first round up to its date.
        visit(p3first_, "8601012234567", "C1", "P0107");
        // The second round is dated 20250320 but keeps the checkup date 20250305, which links it
        // to the first round. Its own package is P99, so the kinds shown for P3 must come from the
        // first round's P0107.
        secondRound("P3", "20250305", "20250320");
    }
    void TearDown() override
    {
        delete w;
        JudgementTest::TearDown();
    }
    // A received second round of the checkup reserved on exmdat, with a re-examination finding.
    void secondRound(const QString& patnum, const QString& exmdat, const QString& orddat)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "2"}, {"ORDDAT", orddat}, {"STATUS", "B"}, {"CUSTCD", "C1"},
                         {"EXAMYY", "2025"}, {"PKGCOD", "P99"}});
        put("IMJUDGMT", {{"PATNUM", patnum}, {"EXMDAT", exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "2"}, {"ORDDAT", orddat}, {"JUGCOD", "R0003"}, {"JUGNME", "간장질환"},
                         {"JUGTYP", "R"}});
    }
    void finding(const JudgedVisit& v, const QString& code, const QString& name, const QString& cls)
    {
        put("IMJUDGMT", {{"PATNUM", v.PATNUM}, {"EXMDAT", v.EXMDAT()}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", v.EXMKND}, {"EXMSEQ", v.EXMSEQ}, {"ORDDAT", v.ORDDAT}, {"JUGCOD", code},
                         {"JUGNME", name}, {"JUGTYP", cls}});
    }
    // The factory is called with no parent, so the test owns the screen and TearDown deletes it.
    // The list pointer belongs to that screen and is looked up anew for it.
    void open()
    {
        w = qvs::ScreenRegistry::factory("EXM020F1")(nullptr);
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        w->show();
        list = w->findChild<StringGrid*>("AdvStringGrid1");
    }
    // Returns the first data row with this number, or -1. Data starts at row 1, so callers test
    // for a result above 0. Look the row up again after a query, because sorting or new visits can
    // move it.
    int rowOf(const QString& patnum) const
    {
        for (int r = 1; r < list->rowCount(); ++r)
            if (list->cells(2, r) == patnum)
                return r;
        return -1;
    }

    JudgedVisit p1_{"P1"}, p2_{"P2"};
    JudgedVisit p3first_{"P3", "01", "1", "20250305"};
    QWidget* w = nullptr;
    StringGrid* list = nullptr;
    QStringList messages;
    drive::MessageSink messageSink_{&messages};
};

TEST_P(ExmTargetList, ListsVisitsWithReexamFindingsAndTheirContacts)
{
    open();
    // The count in the heading is 2 for P1 and P3. P2 has nothing but a class B finding and so is
    // missing from both the count and the rows.
    EXPECT_EQ(list->cells(9, 0), "묶음명(2)");
    const int r = rowOf("P1");
    ASSERT_GT(r, 0);
    EXPECT_EQ(rowOf("P2"), -1);
    EXPECT_EQ(list->cells(1, r), "2025-03-10");
    EXPECT_EQ(list->cells(4, r), "850101-1234567");
    EXPECT_EQ(list->cells(7, r), "○");
    EXPECT_EQ(list->cells(8, r), "고혈압, 당뇨");
    EXPECT_EQ(list->cells(35, r), "고혈압\r\n당뇨");
    EXPECT_EQ(list->cells(10, r), "생산");
    EXPECT_EQ(list->cells(14, r), "일반검진");
    // The second number, the mobile one here, comes first in the cell, and the two are joined with
    // a slash. The larger workbook and the register use the separate numbers instead.
    EXPECT_EQ(list->cells(17, r), "010-222 / 02-111");
    EXPECT_EQ(list->cells(32, r), "직장");
    EXPECT_EQ(list->cells(36, r), "일반");
    EXPECT_EQ(list->cells(36, rowOf("P3")), "생애+일반");  // from the first round of 2025-03-05
    EXPECT_EQ(list->cells(15, rowOf("P3")), "2차");

    // An examinee widens the period by three years back.
    w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2028, 3, 31));
    // With no examinee the period of March 2028 finds nothing. With P1 entered, its start moves
    // back three years to 2025-03-01, and the visit of 2025-03-10 falls inside it.
    w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2028, 3, 1));
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(list->cells(9, 0), "묶음명(0)");
    w->findChild<QLineEdit*>("ed_pat")->setText("P1");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(list->cells(9, 0), "묶음명(1)");
}

TEST_P(ExmTargetList, SecondRoundsTakeTheirFirstRoundsPackagesFromOneRead)
{
    // Returns how many statements one query of the list costs, as the difference of the session's
    // running count. It also refreshes the list, so the cell checks that follow the second call
    // depend on it.
    auto listed = [&] {
        const long long before = db::Databases::session("QVSOCSD").statementCount();
        QMetaObject::invokeMethod(w, "bbt_SelectClick");
        return db::Databases::session("QVSOCSD").statementCount() - before;
    };
    open();
    const long long oneSecondRound = listed();
    // P4's first round is received; P5's only reserved; P6's examined after its second round.
    visit({"P4", "01", "1", "20250306"}, {}, "C1", "P0107");
    visit({"P5", "01", "1", "20250306"}, {}, "C1", "P0107", {{"STATUS", "A"}});
    visit({"P6", "01", "1", "20250306"}, {}, "C1", "P0107", {{"ORDDAT", "20250325"}});
    for (const char* patnum : {"P4", "P5", "P6"})
        secondRound(patnum, "20250306", "20250321");
    // The same number of statements must serve four second rounds as served one. A lookup made per
    // row would add at least one statement for each of the three new visits and break the
    // equality.
    EXPECT_EQ(listed(), oneSecondRound);
    EXPECT_EQ(list->cells(9, 0), "묶음명(5)");
    EXPECT_EQ(list->cells(36, rowOf("P3")), "생애+일반");
    EXPECT_EQ(list->cells(36, rowOf("P4")), "생애+일반");
    EXPECT_EQ(list->cells(36, rowOf("P5")), "");
    // P6's first round is dated 20250325 and its second 20250321, so no first round lies on or
    // before the second and the kinds stay blank. P5 is blank for another reason: its first round
    // has status A, reserved but not received.
    EXPECT_EQ(list->cells(36, rowOf("P6")), "");
    EXPECT_EQ(list->cells(36, rowOf("P1")), "일반");
}

TEST_P(ExmTargetList, WorkbooksHoldTheirCellsAndNeedAWorkplace)
{
    open();
    list->setCurrentCell(1, 1);
    w->findChild<QPushButton*>("bbt_excel")->click();
    w->findChild<QLineEdit*>("ed_cst")->setText("C1");
    w->findChild<QPushButton*>("bbt_print")->click();
    // The first message comes from the export with no workplace entered. For the second, the code
    // C1 is typed but its name is still missing, and the print is refused for that.
    EXPECT_EQ(messages, QStringList({"사업장 정보가 없습니다.", "사업장명이 없습니다."}));

    auto at = [](const QList<rlists::SheetCell>& cells, int row, int col) {
        for (const rlists::SheetCell& c : cells)
            if (c.row == row && c.col == col)
                return c.text;
        return QStringLiteral("<none>");
    };
    const QList<rlists::SheetCell> plain = exm020::ExcludedSheet("사업장C1", *list);
    EXPECT_EQ(at(plain, 1, 4), " 2차 검진 대상자 명단 - 사업장C1");
    EXPECT_EQ(at(plain, 4, 1), "순번");
    EXPECT_EQ(at(plain, 4, 18), "전화번호");
    EXPECT_EQ(at(plain, 4, 19), "<none>");  // the visible columns only
    const int r = rowOf("P1");
    // In this sheet the headings sit on row 4, so grid row r lands on r + 4, and a grid column
    // moves right by one: column 8 becomes 9. The larger sheet has two heading rows, 3 and 4, and
    // its data starts one row lower, at r + 5.
    EXPECT_EQ(at(plain, r + 4, 9), "고혈압, 당뇨");
    // The list goes to the workplace: masked in the file, whole on the screen.
    EXPECT_TRUE(isMaskedResidentNo(at(plain, r + 4, TEXM020F1::VsResno + 1)));
    EXPECT_TRUE(holdsWholeResidentNo(list->cells(TEXM020F1::VsResno, r)));
    EXPECT_TRUE(wholeResidentNos(plain).isEmpty()) << wholeResidentNos(plain).join(' ').toStdString();

    auto* screen = static_cast<TEXM020F1*>(w);
    // The grid holds the finding names but not their item lines, so the screen's row findings are
    // passed along with it. Both must come from the same query, since they are matched by row.
    const QList<rlists::SheetCell> full =
        exm020::IncludedSheet("사업장C1", "2025-03-05", "2025-03-10", *list, screen->RowFindings());
    EXPECT_EQ(at(full, 1, 4), " 2 차 검 진 대 상 자  명 단 - 사업장C1");
    EXPECT_EQ(at(full, 2, 1), "1차 검진기간: 2025-03-05 ~ 2025-03-10");
    EXPECT_EQ(at(full, 3, 2), "2차 수검대상자");
    EXPECT_EQ(at(full, 4, 4), "주민등록번호");
    EXPECT_EQ(at(full, 4, 9), "구  분");
    EXPECT_EQ(at(full, r + 5, 2), "수진P1\nP1\n\n일반");
    EXPECT_EQ(at(full, r + 5, 3), "");
    EXPECT_EQ(at(full, r + 5, 6), "고혈압\n수축기혈압: 150\n당뇨");
    EXPECT_EQ(at(full, r + 5, 7), "02-111");
    EXPECT_EQ(at(full, r + 5, 9), "직장");
    EXPECT_TRUE(isMaskedResidentNo(at(full, r + 5, 4)));
    EXPECT_TRUE(wholeResidentNos(full).isEmpty()) << wholeResidentNos(full).join(' ').toStdString();

    // The register's institution block: the code row's name, [Institution] Address
    // and Telephone, or the keys of an earlier version's file.
    put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "한국병원"}, {"DTLTYP", "12345678"},
                     {"USETYP", "Y"}});
    qvs::Config::setValue("REPORT/InstitutionAddress", "부산시 동구");
    qvs::Config::setValue("REPORT/InstitutionPhones", "051-000-0000");
    exm020::RegisterHeading h = screen->RegisterHeadingNow();
    EXPECT_EQ(h.hosnme, "한국병원");
    EXPECT_EQ(h.hosnum, "12345678");
    EXPECT_EQ(h.addrs2, "부산시 동구");
    EXPECT_EQ(h.hostel, "051-000-0000");
    qvs::Config::setValue("Institution/Address", "서울시 중구 1");
    qvs::Config::setValue("Institution/Telephone", "02-555-0101");
    h = screen->RegisterHeadingNow();
    EXPECT_EQ(h.addrs2, "서울시 중구 1");
    EXPECT_EQ(h.hostel, "02-555-0101");
    // These settings are not part of the fixture's tables, so they are blanked here. Otherwise the
    // next engine's run would find the Institution keys already set, and its first check, which
    // expects the REPORT values, would fail.
    for (const char* key : {"REPORT/InstitutionAddress", "REPORT/InstitutionPhones", "Institution/Address",
                            "Institution/Telephone"})
        qvs::Config::setValue(QLatin1String(key), QString());

    // The sheet is a workbook on disk with the line feeds kept.
    const QString file = QDir::temp().filePath("exm020_test.xlsx");
    EXPECT_TRUE(rlists::WriteSheet(file, full));
    EXPECT_GT(QFileInfo(file).size(), 0);
    QFile::remove(file);
    // The folder does not exist, so the write must report failure by its return value. A caller
    // can rely on that instead of checking the disk.
    EXPECT_FALSE(rlists::WriteSheet("/nonexistent-folder/x.xlsx", full));
}

TEST_P(ExmTargetList, HeaderClicksSortAndFlipTheDirection)
{
    open();
    auto* key = w->findChild<QLabel*>("pn_sortyp");
    auto* dir = w->findChild<QLabel*>("pn_sortp2");
    EXPECT_EQ(key->text(), "PNM");
    QMetaObject::invokeMethod(w, "AdvStringGrid1ClickCell", Q_ARG(int, 0), Q_ARG(int, 2));
    EXPECT_EQ(key->text(), "PNO");
    EXPECT_EQ(dir->text(), "D");
    EXPECT_EQ(list->cells(2, 1), "P3");
    // Column 5 has no sort key of its own, so the key stays PNO and D turns to A. Ascending order
    // would put P1 on top; P3 still being there shows that the rows were not read again.
    QMetaObject::invokeMethod(w, "AdvStringGrid1ClickCell", Q_ARG(int, 0), Q_ARG(int, 5));
    EXPECT_EQ(key->text(), "PNO");  // another column only flips the direction
    EXPECT_EQ(dir->text(), "A");
    EXPECT_EQ(list->cells(2, 1), "P3");  // not queried again
}

QVS_BOTH_ENGINES(ExmTargetList);

// ---- Bulk confirmation and workplace notes ----

class BulkScreens : public JudgementTest {
protected:
    void SetUp() override
    {
        JudgementTest::SetUp();
        if (!ready())
            return;
        visit(p1_);
        visit(p2_);
        // P3 starts out confirmed, with the date 20250311, while P1 and P2 start as received. Both
        // kinds are needed to see that confirming skips a visit already done and that withdrawing
        // leaves an unmarked one alone.
        visit(p3_, {}, "C1", "P01", {{"STATUS", "D"}, {"JUGDAT", "20250311"}});
    }
    void TearDown() override
    {
        delete w;
        JudgementTest::TearDown();
    }
    void open(const char* form)
    {
        w = qvs::ScreenRegistry::factory(form)(nullptr);
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        // Not both screens have a confirmation date, so a missing field is no error here. The date
        // 20250402 differs from the one stored for P3, so overwriting P3 would be noticed.
        if (auto* d = w->findChild<QDateEdit*>("dtp_jugdat"))
            d->setDate(QDate(2025, 4, 2));
        w->show();
        list = w->findChild<StringGrid*>("AdvStringGrid1");
    }
    // Sets or clears the mark on each data row by its examinee number, so an earlier selection
    // does not linger. An empty list clears the marks, which is how the case with nothing chosen
    // is reached.
    void markOnly(const QStringList& patnums, int markColumn)
    {
        for (int r = 1; r < list->rowCount(); ++r)
            SetGridMark(list, markColumn, r, patnums.contains(list->cells(2, r)));
    }
    // Gives status, confirmation date and JUGTYP in one string, so "B//Y" means received with no
    // date. A missing visit gives an empty string, because value(0) tolerates an empty list.
    QString state(const QString& patnum) const
    {
        return column("QVSOCSD", "SELECT STATUS || '/' || COALESCE(JUGDAT, '') || '/' || COALESCE(JUGTYP, '') "
                                 "FROM IMRESVMT WHERE PATNUM = '" + patnum + "'")
            .value(0);
    }

    JudgedVisit p1_{"P1"}, p2_{"P2"}, p3_{"P3"};
    QWidget* w = nullptr;
    StringGrid* list = nullptr;
    QStringList messages;
    drive::MessageSink messageSink_{&messages};
};

TEST_P(BulkScreens, ConfirmationWithdrawalAndRequestWithdrawalTouchMarkedRowsOnly)
{
    open("JUG030F1");
    w->findChild<QRadioButton*>("rg_exmtyp_0")->setChecked(true);  // received and confirmed
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    ASSERT_EQ(list->rowCount(), 4);
    markOnly({}, 19);
    w->findChild<QPushButton*>("bbt_reslty")->click();
    EXPECT_EQ(messages, QStringList({"선택된 자료가 없습니다."}));

    // Two rows are marked but P3 is confirmed already, so one is done and one skipped. The status
    // line has to report both figures, the 2 chosen and the 1 left out.
    markOnly({"P1", "P3"}, 19);
    w->findChild<QPushButton*>("bbt_reslty")->click();
    EXPECT_EQ(state("P1"), "D/20250402/Y");
    EXPECT_EQ(state("P2"), "B//Y");
    EXPECT_EQ(state("P3"), "D/20250311/Y");  // already confirmed: its date stays
    // The list read again keeps the status line on what was done.
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
              "3 ==> 1 : " + list->cells(3, 1) + "님의 2025-03-10 자료가 판정확정 되었습니다. "
              "(선택한 2 건 중 1 건은 이미 처리되었거나 처리할 수 없는 자료입니다.)");

    // Both marked visits end as "B//Y": P1 loses its status D and its date, and P2, which was not
    // confirmed, stays the same. P3 is confirmed but not marked and keeps its date.
    markOnly({"P1", "P2"}, 19);
    w->findChild<QPushButton*>("bbt_resltn")->click();
    EXPECT_EQ(state("P1"), "B//Y");
    EXPECT_EQ(state("P2"), "B//Y");
    EXPECT_EQ(state("P3"), "D/20250311/Y");

    // With "접수" only, nothing is listed after a confirmation: the status line still says it.
    w->findChild<QRadioButton*>("rg_exmtyp_1")->setChecked(true);
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    markOnly({"P1", "P2"}, 19);
    w->findChild<QPushButton*>("bbt_reslty")->click();
    EXPECT_EQ(list->rowCount(), 2);  // the heading and an empty row
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "2 건의 자료가 판정확정 되었습니다.");
    // This part only restores the starting state: the wider list is shown again and both
    // confirmations are withdrawn. The last step needs P1 and P2 back at "B//Y" so that the change
    // of JUGTYP on P2 stands out.
    markOnly({}, 19);
    w->findChild<QRadioButton*>("rg_exmtyp_0")->setChecked(true);
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    markOnly({"P1", "P2"}, 19);
    w->findChild<QPushButton*>("bbt_resltn")->click();

    markOnly({"P2"}, 19);
    w->findChild<QPushButton*>("bbt_jugtpn")->click();
    EXPECT_EQ(state("P2"), "B//N");
    EXPECT_EQ(state("P1"), "B//Y");
}

TEST_P(BulkScreens, NotesListTheConsultationTextAndExportTheList)
{
    exec("QVSOCSD", "UPDATE IMRESVMT SET REMAK2 = '음주 줄일 것' WHERE PATNUM = 'P1'");
    open("JUG060F1");
    int r = -1;
    for (int i = 1; i < list->rowCount(); ++i)
        if (list->cells(2, i) == "P1")
            r = i;
    ASSERT_GT(r, 0);
    EXPECT_EQ(list->cells(7, r), "음주 줄일 것");
    EXPECT_EQ(list->cells(4, r), "M");  // from the examinee's resident number
    EXPECT_EQ(list->cells(1, 0), QStringLiteral("검진일자(%1)").arg(list->rowCount() - 1));
    // The click handler takes no row, so the current cell has to be set first. The text box must
    // then show that row's note.
    list->setCurrentCell(r, 1);
    QMetaObject::invokeMethod(w, "AdvStringGrid1Click");
    EXPECT_EQ(w->findChild<QPlainTextEdit*>("mm_remark")->toPlainText(), "음주 줄일 것");
    const QList<rlists::SheetCell> cells = jug060::NotesSheet("제목", *list);
    auto at = [&](int row, int col) {
        for (const rlists::SheetCell& c : cells)
            if (c.row == row && c.col == col)
                return c.text;
        return QStringLiteral("<none>");
    };
    EXPECT_EQ(at(1, 4), "제목");
    EXPECT_EQ(at(4, 8), list->cells(7, 0));
    EXPECT_EQ(at(r + 4, 8), "음주 줄일 것");
    EXPECT_EQ(at(r + 4, 12), "<none>");
    const QString file = QDir::temp().filePath("jug060_test.xlsx");
    EXPECT_TRUE(rlists::WriteSheet(file, cells));
    QFile::remove(file);
}

TEST_P(BulkScreens, NotesLoadEachVisitWholeWithItsConsultationText)
{
    exec("QVSOCSD", "UPDATE IMRESVMT SET REMAK2 = '혈압 관리', JUGDOT = 'DR1' WHERE PATNUM = 'P1'");
    exec("QVSOCSD", "UPDATE IMRESVMT SET REMAK2 = '체중 조절' WHERE PATNUM = 'P3'");
    code("DOT", "DR1", "김의사");
    const jug060::NoteList notes = jug060::LoadNotes({.from = "20250301", .to = "20250331"});
    ASSERT_EQ(notes.rows.size(), 2u);  // P2 has no text
    // Takes P1's row whichever of the two comes first, so the test does not fix their order. It
    // relies on the size check just above; with fewer rows index 1 would be out of range.
    const jug060::NoteRow& p1 = notes.rows[notes.rows[0].key.PATNUM == "P1" ? 0 : 1];
    EXPECT_EQ(p1.key, (VisitKey{"P1", "20250310", "1", "1", "01", "1"}));
    EXPECT_EQ(p1.REMAK2, "혈압 관리");
    EXPECT_EQ(p1.doctor, "김의사");
    EXPECT_EQ(p1.PATNME, "수진P1");
    EXPECT_EQ(p1.sex, "M");
    // Only P1 has DR1 stored, so the filter drops P3 although its note lies in the same period.
    // Designated initialisers must follow the order in which the fields are declared.
    const jug060::NoteList ofDoctor = jug060::LoadNotes({.from = "20250301", .to = "20250331", .JUGDOT = "DR1"});
    ASSERT_EQ(ofDoctor.rows.size(), 1u);
    EXPECT_EQ(ofDoctor.rows[0].key.PATNUM, "P1");
    EXPECT_TRUE(jug060::LoadNotes({.from = "20250401", .to = "20250430"}).rows.empty());

    // The screen shows the loaded rows and keeps no cells beside them.
    open("JUG060F1");
    EXPECT_EQ(list->columnCount(), int(TJUG060F1::ShownColumns));
    EXPECT_EQ(list->rowCount(), 3);
}

QVS_BOTH_ENGINES(BulkScreens);

// ---- The re-examination reservation screen ----

class ReservationScreen : public JudgementTest {
protected:
    QStringList tables() const override
    {
        return JudgementTest::tables() + QStringList{"IMRECEMT", "IMPAKGKT", "IMJUDG7T", "IMCCODMT"};
    }
    void SetUp() override
    {
        JudgementTest::SetUp();
        if (!ready())
            return;
        for (auto [g, c, n] : {std::tuple{"KND", "01", "일반검진"}, {"SEQ", "1", "1차"}, {"SEQ", "2", "2차"}})
            code(g, c, n);
        // The price of 20000 appears on the package and again on its single item BP1. The later
        // amounts, "20,000" on the screen and 20000 in the reservation, trace back to these rows.
        put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "2"}, {"PKGCOD", "K2"}, {"PKGNME", "재검 혈압"},
                         {"PKGTYP", "1"}, {"PKGAMT", "20000"}, {"CSTAMT", "20000"}, {"ENDDAT", "99999999"}});
        put("IMPAKGDT", {{"EXAMYY", "2025"}, {"EXMSEQ", "2"}, {"PKGCOD", "K2"}, {"EXMCOD", "BP1"}, {"ORDTYP", "1"},
                         {"RSLTYP", "D"}});
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "BP1"}, {"EXMNMK", "혈압"}, {"RSLTYP", "D"},
                         {"EXMAMT", "20000"}, {"INSAMT", "0"}, {"USETYP", "Y"}});
        for (const JudgedVisit* v : {&p1_, &p2_, &p3_}) {
            visit(*v);
            put("IMJUDGMT", {{"PATNUM", v->PATNUM}, {"EXMDAT", v->EXMDAT()}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", v->ORDDAT}, {"JUGCOD", "R01"},
                             {"JUGNME", "고혈압"}, {"JUGTYP", "R"}, {"PKGCOD", "K2"}, {"PKGTYP", "01"}});
        }
        // P2 is reserved already, on its own date.
        put("IMRESVMT", {{"PATNUM", "P2"}, {"EXMDAT", p2_.EXMDAT()}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "2"}, {"ORDDAT", "20250415"}, {"STATUS", "A"},
                         {"CUSTCD", "C1"}, {"EXAMYY", "2025"}});
    }
    void TearDown() override
    {
        delete w;
        JudgementTest::TearDown();
    }
    // Replaces w and list on each call. A test that opens two screens must keep the first pair
    // itself, and must delete the one that w does not point to at the end, since TearDown deletes
    // only w.
    void open()
    {
        w = qvs::ScreenRegistry::factory("RLT050F1")(nullptr);
        w->show();
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        w->findChild<QDateEdit*>("dtp_orddat")->setDate(QDate(2025, 4, 1));
        QMetaObject::invokeMethod(w, "bbt_SelectClick");
        list = w->findChild<StringGrid*>("AdvStringGrid1");
    }
    int rowOf(const QString& patnum) const
    {
        for (int r = 1; r < list->rowCount(); ++r)
            if (list->cells(2, r) == patnum)
                return r;
        return -1;
    }
    void choose(const QString& patnum)
    {
        list->setCurrentCell(rowOf(patnum), 0);
        QMetaObject::invokeMethod(w, "AdvStringGrid1Click");
    }
    QString text(const char* name) const { return w->findChild<QLabel*>(name)->text(); }
    // Returns the chosen columns of the examinee's second round, with several rows joined by a
    // bar. A duplicate row would therefore break an expected "A/20250401" as well as a wrong value
    // would.
    QString second(const QString& patnum, const QString& cols) const
    {
        return column("QVSOCSD", "SELECT " + cols + " FROM IMRESVMT WHERE EXMSEQ = '2' AND PATNUM = '" + patnum + "'")
            .join('|');
    }

    JudgedVisit p1_{"P1"}, p2_{"P2"}, p3_{"P3"};
    QWidget* w = nullptr;
    StringGrid* list = nullptr;
    QStringList messages;
    drive::MessageSink messageSink_{&messages};
};

TEST_P(ReservationScreen, ReservesWithPackagesAndChargesCancelsAndReservesTheRestInBulk)
{
    ReexamAnswers driver;
    open();
    EXPECT_EQ(list->rowCount(), 4);
    // P1 and P3 have no second round and P2 has one, so the counters start at 2 and 1. They move
    // to 2 reserved after P1, and to 3 and 0 once the bulk run is through.
    EXPECT_EQ(text("pn_Countn"), "2");
    EXPECT_EQ(text("pn_County"), "1");
    EXPECT_EQ(list->cells(4, rowOf("P2")), "예약");
    // The status line counts the visits listed, not the first one's package lines.
    EXPECT_TRUE(w->findChild<QStatusBar*>("StatusBar1")->currentMessage().startsWith("3 건의 자료가 조회되었습니다."));

    // The finding's package goes onto the second round, with the item preview and its charges.
    choose("P1");
    // Nothing on its second round yet: 재검예약 is off, and the status line says why.
    EXPECT_FALSE(w->findChild<QPushButton*>("bbt_rsvsav")->isEnabled());
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
              list->cells(3, rowOf("P1")) + "(P1)님의 재검 묶음이 없습니다. 재검 묶음명에서 묶음을 골라 ▲로 옮기면 재검예약 할 수 "
                                            "있습니다.");
    auto* reexam = w->findChild<StringGrid*>("AdvStringGrid3");
    ASSERT_EQ(reexam->cells(15, 1), "K2");
    SetGridMark(reexam, 9, 1, true);
    reexam->setCurrentCell(1, 0);
    QMetaObject::invokeMethod(w, "bbt_PageupClick");
    EXPECT_EQ(column("QVSOCSD", "SELECT PKGCOD || '/' || EXMSEQ FROM IMRESVPT WHERE PATNUM = 'P1'"),
              QStringList({"K2/2"}));
    auto* items = w->findChild<StringGrid*>("AdvStringGrid6");
    EXPECT_EQ(items->cells(5, 1), "BP1");
    EXPECT_EQ(text("pn_pkgamt"), "20,000");
    EXPECT_TRUE(w->findChild<QPushButton*>("bbt_rsvsav")->isEnabled());

    // The reservation: status "A", its package and its charges at once.
    w->findChild<QPushButton*>("bbt_rsvsav")->click();
    // The amount is cast to a whole number so that the text reads 20000 on both engines, whatever
    // decimals the column would show. The date is the one entered in dtp_orddat.
    EXPECT_EQ(second("P1", "STATUS || '/' || ORDDAT || '/' || CAST(PKGAMT AS INTEGER)"), "A/20250401/20000");
    EXPECT_EQ(list->cells(4, rowOf("P1")), "예약");
    EXPECT_EQ(text("pn_County"), "2");

    // A receipt refuses the cancel; without one the round is cancelled.
    put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", p1_.EXMDAT()}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "2"}, {"RECDAT", "20250401"}, {"RECNUM", "1"}, {"RCPTYP", "Y"}});
    choose("P1");
    w->findChild<QPushButton*>("bbt_cancel")->click();
    EXPECT_EQ(messages.value(0), "수납내역이 있습니다.\n\n수납 취소를 하신 후 예약 취소를 하실 수 있습니다.");
    EXPECT_EQ(second("P1", "STATUS"), "A");
    exec("QVSOCSD", "DELETE FROM IMRECEMT");
    w->findChild<QPushButton*>("bbt_cancel")->click();
    EXPECT_EQ(second("P1", "STATUS"), "C");
    EXPECT_TRUE(list->cells(4, rowOf("P1")).isEmpty());
    // Cancelling also removes the package rows of the second round. The bulk run below must
    // therefore take K2 from the finding again, for P1 as well as for P3, whose row was not chosen
    // by hand.
    EXPECT_TRUE(column("QVSOCSD", "SELECT PKGCOD FROM IMRESVPT WHERE EXMSEQ = '2'").isEmpty());

    // Bulk over every row: only those without a second round are reserved, the cancelled one reusing its row.
    for (int r = 1; r < list->rowCount(); ++r)
        SetGridMark(list, 19, r, true);
    QMetaObject::invokeMethod(w, "bbt_rsvallClick");
    // The cancelled round goes back to A in place. Had a second row been inserted, the two would
    // come back joined by a bar and the comparison would fail.
    EXPECT_EQ(second("P1", "STATUS || '/' || ORDDAT"), "A/20250401");
    EXPECT_EQ(second("P2", "STATUS || '/' || ORDDAT"), "A/20250415");  // had a second round: skipped
    EXPECT_EQ(second("P3", "STATUS || '/' || CAST(PKGAMT AS INTEGER)"), "A/20000");
    EXPECT_EQ(text("pn_County"), "3");
    EXPECT_EQ(text("pn_Countn"), "0");
}

// Two reservation screens on one database: the second reserves what the first
// listed before; the first's reservation and its bulk run are refused for that
// visit and write nothing over it.
TEST_P(ReservationScreen, AVisitReservedOnAnotherScreenSinceTheListIsRefusedAndKeepsItsReservation)
{
    open();
    QWidget* first = w;
    StringGrid* firstList = list;
    open();  // the other workstation, its list read after the first's
    QWidget* other = w;
    StringGrid* otherList = list;
    // The second screen reserves for April 5, the first for April 1. If the first screen wrote
    // over the row, the date alone would give it away.
    other->findChild<QDateEdit*>("dtp_orddat")->setDate(QDate(2025, 4, 5));
    for (const char* patnum : {"P1", "P3"}) {
        choose(patnum);
        auto* offers = w->findChild<StringGrid*>("AdvStringGrid3");
        SetGridMark(offers, 9, 1, true);
        offers->setCurrentCell(1, 0);
        QMetaObject::invokeMethod(w, "bbt_PageupClick");
        w->findChild<QPushButton*>("bbt_rsvsav")->click();
    }
    ASSERT_EQ(second("P1", "STATUS || '/' || ORDDAT"), "A/20250405");
    // Keeps the stored rows as they are before the first screen acts. EDTDAT is included so that
    // an update is noticed even if it writes the same date and amount.
    const QStringList stored = column("QVSOCSD", "SELECT PATNUM || '/' || ORDDAT || '/' || COALESCE(EDTDAT, '') || "
                                                 "'/' || CAST(PKGAMT AS INTEGER) FROM IMRESVMT WHERE EXMSEQ = '2' "
                                                 "ORDER BY PATNUM");

    // The helpers work through w and list, so both are switched back together. With only one of
    // them changed, choose() would select a row in one screen and call the handler of the other.
    w = first;
    list = firstList;
    choose("P1");  // its list still shows no second round; the lines are read at the choice
    ASSERT_TRUE(w->findChild<QPushButton*>("bbt_rsvsav")->isEnabled());
    w->findChild<QPushButton*>("bbt_rsvsav")->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("조회한 뒤에 다른 곳에서 이 검진 자료가 바뀌었습니다.")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("진행상태: 없음 → 예약")) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains("ERROR"));
    // The row is read again: it shows the other screen's reservation.
    EXPECT_EQ(list->cells(4, rowOf("P1")), "예약");
    EXPECT_FALSE(w->findChild<QPushButton*>("bbt_rsvsav")->isEnabled());

    // The bulk run goes on past the visit reserved elsewhere (P3) and names it.
    messages.clear();
    for (int r = 1; r < list->rowCount(); ++r)
        SetGridMark(list, 19, r, true);
    list->setCurrentCell(1, 0);
    QMetaObject::invokeMethod(w, "bbt_rsvallClick");
    // One message naming one visit is expected, though three rows are marked. P2 was listed as
    // reserved from the start and P1's row was reread after the refusal above, so only P3 still
    // differs from what this screen shows.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("조회한 뒤에 다른 곳에서 재검이 예약(접수)된 1명은 예약하지 않았습니다."))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("(P3)"));
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM || '/' || ORDDAT || '/' || COALESCE(EDTDAT, '') || '/' || "
                                "CAST(PKGAMT AS INTEGER) FROM IMRESVMT WHERE EXMSEQ = '2' ORDER BY PATNUM"),
              stored);
    EXPECT_EQ(list->cells(4, rowOf("P3")), "예약");
    delete other;
    (void)otherList;
}

// This screen cancels a reservation and so shows the visit cancelled; another
// reserves it again since. This screen's 재검예약 is refused naming the change
// from what it showed ("취소"), and writes nothing over the other's.
TEST_P(ReservationScreen, AReservationMadeElsewhereAfterThisScreensCancelIsNamedFromCancelled)
{
    ReexamAnswers driver;
    // The lambda captures this and not a screen, so it acts on whatever w and list point to when
    // it is called. The same steps thus serve the first screen and later the second.
    const auto reserve = [this] {
        choose("P1");
        auto* offers = w->findChild<StringGrid*>("AdvStringGrid3");
        SetGridMark(offers, 9, 1, true);
        offers->setCurrentCell(1, 0);
        QMetaObject::invokeMethod(w, "bbt_PageupClick");
        w->findChild<QPushButton*>("bbt_rsvsav")->click();
    };
    open();
    QWidget* first = w;
    StringGrid* firstList = list;
    reserve();
    ASSERT_EQ(second("P1", "STATUS"), "A");
    choose("P1");
    w->findChild<QPushButton*>("bbt_cancel")->click();
    ASSERT_EQ(second("P1", "STATUS"), "C");
    // The cell is blank for a cancelled round just as for a visit without one. The refusal below
    // must still say "취소", so the difference has to come from somewhere other than this cell.
    ASSERT_TRUE(list->cells(4, rowOf("P1")).isEmpty());

    open();  // the other workstation
    QWidget* other = w;
    other->findChild<QDateEdit*>("dtp_orddat")->setDate(QDate(2025, 4, 5));
    reserve();
    ASSERT_EQ(second("P1", "STATUS || '/' || ORDDAT"), "A/20250405");

    w = first;
    list = firstList;
    // Earlier steps may have left messages, and the count below is meant for the refusal alone.
    // Clearing here keeps messages[0] the right one to look at.
    messages.clear();
    choose("P1");
    ASSERT_TRUE(w->findChild<QPushButton*>("bbt_rsvsav")->isEnabled());
    w->findChild<QPushButton*>("bbt_rsvsav")->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("진행상태: 취소 → 예약")) << messages[0].toStdString();
    EXPECT_EQ(second("P1", "STATUS || '/' || ORDDAT"), "A/20250405");
    EXPECT_EQ(list->cells(4, rowOf("P1")), "예약");
    delete other;
}

QVS_BOTH_ENGINES(ReservationScreen);
