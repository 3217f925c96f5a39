// The field exchange screen on a pair of databases: the candidate lists of the
// tabs, their marks, the upload from the marked rows, the delete on a check tab,
// the tab states and the one-database refusal.
#include "platform/core/Settings.h"
#include "screens/exchange/TCHL010F1.h"
#include "support/DbFixture.h"
#include "support/ProgramDay.h"
#include "support/ScreenDriver.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include "platform/grid/StringGrid.h"

namespace {

// Operates the screen TCHL010F1 between a field database and an in-house one. A test stores visits
// on one or both sides, opens the screen, picks a tab, clicks, and then compares the grids, the
// captured boxes and the row counts of each side. An upload reads from the field side and writes
// to the in-house side. The database names are globals that must be set before the screen is
// opened. The last test checks the cells of a single candidate without a screen.
const char* const kChlField = "QVSOCSC";
const char* const kChlInHouse = "QVSOCSD";

}  // namespace

// Holds the screen together with the lists that catch its message and question boxes, so no test
// waits for a user.
class ExchangeScreen : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMMAGAMT", "IMRESVPT", "IMEXAMMT", "IMEXAMAT", "IMPOLL1T",
                "IMPOL00T", "IMPOL02T", "IMPOL04T", "IMPOL07T", "IMPOLTOT", "IMJUDGMT", "IMJUDGPT", "IMJUDGNT", "IMOCODMT",
                "IMRECEMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        resetTestSettings();
        G_DbName = "QVSOCS";
        G_DbName2 = "QVSOCSC";
        G_MobileTeam = "A";
        // The customer is stored on both sides, because the lists of different tabs are read from
        // different databases.
        for (const char* db : {kChlField, kChlInHouse})
            put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한빛전자"}}, db);
        // The kind name is stored in-house only. The upload list shows it for field visits all the
        // same, so that name is looked up across the two sides.
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "일반"}}, kChlInHouse);
    }
    // Stores a patient and one visit. Day and key are the same for all, so a patient can have one
    // visit per database; status and time are what the filters work on.
    static void visit(const char* db, const char* patnum, const char* resno, const char* name, const char* status,
                      const char* time)
    {
        put("IMPATBAT", {{"PATNUM", patnum}, {"RESNO", resno}, {"PATNME", name}, {"USETYP", "Y"}}, db);
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"ORDTIM", time},
                         {"STATUS", status}, {"CUSTCD", "C1"}, {"PKGNME", "일반검진"}, {"EXAMYY", "2024"}},
            db);
    }
    // The screen is created here and not with the fixture, so a test can still change the globals
    // beforehand. The dates span January 2024 and include the visits' day.
    TCHL010F1* open()
    {
        TCHL010F1* s = screen.open([](QWidget*) -> QWidget* { return new TCHL010F1; });
        s->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
        s->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 1, 31));
        return s;
    }
    void tab(int index) { screen.get<QTabWidget>("PageControl1")->setCurrentIndex(index); }
    StringGrid* grid(int n) { return screen.get<StringGrid>(QStringLiteral("AdvStringGrid%1").arg(n)); }
    // Starts at row 1, as row 0 is the heading. Inside this class the name hides the helper of the
    // same name that takes a database and a query.
    static QStringList column(const StringGrid* g, int col)
    {
        QStringList out;
        for (int r = 1; r < g->rowCount(); ++r)
            out << g->cells(col, r);
        return out;
    }

    drive::Screen<TCHL010F1> screen;
    // Declared before the sinks, which keep pointers to these lists; members are destroyed in
    // reverse order, so the sinks go first.
    QStringList messages, questions;
    // The answer given to questions. It is passed by address, so a test can switch it between two
    // clicks.
    bool yes = true;
    drive::MessageSink messageSink_{&messages};
    drive::QuestionSink questionSink_{&questions, &yes};
};

TEST_P(ExchangeScreen, TheUploadListComesMarkedAndUploadsItsMarkedRows)
{
    visit(kChlField, "P1", "8001011234567", "김하나", "B", "0900");
    visit(kChlField, "P2", "8502022234567", "이둘", "B", "1400");
    visit(kChlField, "P3", "9003031234567", "박셋", "C", "1000");  // cancelled: never listed
    open();
    screen.click("bbt_Select");
    StringGrid* g = grid(1);
    EXPECT_EQ(column(g, TCHL010F1::LcPatnum), (QStringList{"P1", "P2"}));
    EXPECT_EQ(column(g, TCHL010F1::LcMark), (QStringList{"◀", "◀"}));
    // The heading carries the number of listed visits.
    EXPECT_EQ(g->cells(TCHL010F1::LcPkgnme, 0), "묶음명(2)");
    // The list shows the birth date and the first digit after it; the other six digits stay out of
    // the grid.
    EXPECT_EQ(g->cells(TCHL010F1::LcResno, 1), "800101-1");
    EXPECT_EQ(g->cells(TCHL010F1::LcOrddat, 1), "2024-01-05");
    EXPECT_EQ(g->cells(TCHL010F1::LcKnd, 1), "일반");
    EXPECT_EQ(g->cells(TCHL010F1::LcCustnm, 1), "한빛전자");

    // Only P2 stays marked.
    g->setCells(TCHL010F1::LcMark, 1, "");
    screen.click("bbt_insert");
    // One of the two listed visits arrives, which shows that the upload goes by the marks and not
    // by the list.
    EXPECT_EQ(count(kChlInHouse, "IMRESVMT"), 1);
    EXPECT_EQ(select(kChlInHouse, "SELECT PATNUM FROM IMRESVMT").at(0, 0), "P2");
    // After an upload the screen moves to the check tab by itself.
    EXPECT_EQ(screen.get<QTabWidget>("PageControl1")->currentIndex(), 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("1건의 자료가 처리되었습니다.")) << messages[0].toStdString();
    // The check tab came forward without its state: the upload's buttons stay.
    EXPECT_FALSE(screen.get<QPushButton>("bbt_delete")->isEnabled());
}

TEST_P(ExchangeScreen, FiltersOfStatusAndHalfDay)
{
    visit(kChlInHouse, "P1", "8001011234567", "김하나", "A", "0900");
    visit(kChlInHouse, "P2", "8502022234567", "이둘", "A", "1300");
    visit(kChlInHouse, "P3", "9003031234567", "박셋", "B", "1000");
    open();
    tab(2);  // 예약자료 Download: the in-house side, status set to "예약"
    // Status 0 lists all, 1 those in state "A" and 2 those in state "B". Half-day 0 lists all, 1
    // the morning and 2 the afternoon: with status 1, the visit at 0900 appears under 1 and the
    // one at 1300 under 2.
    struct Case {
        int daytim;
        int status;
        QStringList listed;
    } cases[] = {{0, 0, {"P1", "P2", "P3"}}, {0, 1, {"P1", "P2"}}, {1, 1, {"P1"}}, {2, 1, {"P2"}}, {0, 2, {"P3"}}};
    for (const Case& c : cases) {
        // setChecked does not count as a click, so the status is set before the half-day click
        // starts the query. click() also works on a button that is already checked, which matters
        // where two cases share a half-day.
        screen.get<QRadioButton>(QStringLiteral("rg_status_%1").arg(c.status))->setChecked(true);
        screen.get<QRadioButton>(QStringLiteral("rg_daytim_%1").arg(c.daytim))->click();  // queries at once
        QStringList got = column(grid(3), TCHL010F1::LcPatnum);
        // Sorted because this test is about which visits are listed, not their order.
        got.sort();
        EXPECT_EQ(got, c.listed) << c.daytim << ' ' << c.status;
        EXPECT_EQ(column(grid(3), TCHL010F1::LcMark).join(""), "");  // the download lists come unmarked
    }
}

TEST_P(ExchangeScreen, TabStates)
{
    open();
    auto* insert = screen.get<QPushButton>("bbt_insert");
    auto* del = screen.get<QPushButton>("bbt_delete");
    auto* basic = screen.get<QPushButton>("bbt_basic");
    auto* visitBox = screen.get<QCheckBox>("cbx_IMRESVMT");
    auto* codeBox = screen.get<QCheckBox>("cbx_IMOCODMT");
    // The expected look of each tab. Tab 0 comes last because the screen opens on it: setting the
    // index it already has would raise no change.
    struct Case {
        int tab;
        const char* caption;
        bool insertOn, deleteOn, basicShown;
        const char* basicCaption;
        int status;
        bool visitSet, codeSet;
    } cases[] = {{2, "Download", true, false, true, "코드 Down", 1, false, true},
                 {1, "Upload", false, true, false, "코드 Up", 2, false, false},
                 {3, "Download", false, true, false, "코드 Down", 1, false, false},
                 {4, "Download", true, true, false, "코드 Down", 2, true, false},
                 {0, "Upload", true, false, false, "코드 Up", 2, true, false}};
    for (const Case& c : cases) {
        tab(c.tab);
        EXPECT_EQ(insert->text(), c.caption) << c.tab;
        EXPECT_EQ(insert->isEnabled(), c.insertOn) << c.tab;
        EXPECT_EQ(del->isEnabled(), c.deleteOn) << c.tab;
        // isVisible is true only if the parents are shown as well, so these checks need the open
        // screen.
        EXPECT_EQ(basic->isVisible(), c.basicShown) << c.tab;
        EXPECT_EQ(basic->text(), c.basicCaption) << c.tab;
        EXPECT_TRUE(screen.get<QRadioButton>(QStringLiteral("rg_status_%1").arg(c.status))->isChecked()) << c.tab;
        EXPECT_EQ(visitBox->isVisible(), c.visitSet) << c.tab;
        EXPECT_EQ(codeBox->isVisible(), c.codeSet) << c.tab;
    }
    // The bottom panel's double click shows and hides the code exchange, users and contracts aside.
    screen->Panel17DblClick();
    EXPECT_TRUE(basic->isVisible());
    EXPECT_TRUE(codeBox->isVisible());
    EXPECT_FALSE(screen.get<QCheckBox>("cbx_IMUSERMT")->isVisible());
    screen->Panel17DblClick();
    EXPECT_FALSE(basic->isVisible());
    EXPECT_FALSE(codeBox->isVisible());
}

TEST_P(ExchangeScreen, DeleteOnTheUploadCheckTabRemovesTheMarkedInHouseVisitsOnly)
{
    // The same visits on both sides make it visible which database the delete touches.
    for (const char* db : {kChlField, kChlInHouse}) {
        visit(db, "P1", "8001011234567", "김하나", "B", "0900");
        visit(db, "P2", "8502022234567", "이둘", "B", "1000");
    }
    open();
    tab(1);
    screen.click("bbt_Select");
    ASSERT_EQ(column(grid(2), TCHL010F1::LcPatnum).size(), 2);
    grid(2)->setCells(TCHL010F1::LcMark, 1, "◀");
    // First the answer is no: the question must come up and both visits must stay.
    yes = false;
    screen.click("bbt_delete");
    EXPECT_EQ(questions, QStringList{"자료가 영구히 삭제됩니다."});
    EXPECT_EQ(count(kChlInHouse, "IMRESVMT"), 2);
    yes = true;
    screen.click("bbt_delete");
    EXPECT_EQ(count(kChlInHouse, "IMRESVMT"), 1) << messages.join("|").toStdString();
    // The field side keeps its visits; the delete on this tab clears the in-house copies.
    EXPECT_EQ(count(kChlField, "IMRESVMT"), 2);
    // The list was read again: the deleted visit dropped out.
    EXPECT_EQ(column(grid(2), TCHL010F1::LcPatnum).size(), 1);

    tab(4);
    // Emptied so that the comparison sees nothing but the box of the next click.
    messages.clear();
    screen.click("bbt_delete");
    EXPECT_EQ(messages, QStringList{"선택된 자료가 없습니다."});
}

TEST_P(ExchangeScreen, OneDatabaseIsRefused)
{
    // Both names now lead to one database. This has to happen before open().
    G_DbName2 = "QVSOCS";
    visit(kChlInHouse, "P1", "8001011234567", "김하나", "B", "0900");
    open();
    screen.click("bbt_Select");
    // Reading the list still works with one database; the refusal comes with the transfer. The
    // visit stored in-house appears in the upload list because both sides are the same.
    ASSERT_EQ(column(grid(1), TCHL010F1::LcPatnum), QStringList{"P1"});
    screen.click("bbt_insert");
    EXPECT_EQ(messages, QStringList{fieldx::OneDatabaseMessage()});
    // The visit is neither doubled nor lost.
    EXPECT_EQ(count(kChlInHouse, "IMRESVMT"), 1);
}

QVS_BOTH_ENGINES(ExchangeScreen);

TEST(ExchangeRows, ACandidateShowsTheAgeOnItsExaminationDay)
{
    // Sets the program's day well after the examination, so that the two possible ages differ.
    const ProgramDay day(QDate(2026, 2, 1));
    fieldx::Candidate c;
    c.day.ORDDAT = "20241120";
    // Born on 1 January 1980; the seventh digit, 1, stands for a man born in the 1900s.
    c.RESNO = "8001011234567";
    const QStringList cells = chl010::CandidateCells(c, 1);
    EXPECT_EQ(cells.value(TCHL010F1::LcSex), "M");
    // On 20 November 2024 the patient is 44. Counted to the program's day in February 2026 it
    // would be 46.
    EXPECT_EQ(cells.value(TCHL010F1::LcAge), "44");
}
