// The special-checkup transmission screen driven by object name: a query fills
// the tabs with their cells and counts, an unedited save changes nothing and an
// edit goes back, a chosen code is stored with its grade and shown after the
// next query, the batch gives grade "1", and "공단파일" writes the expected file
// under the day's name and counter and stamps the visits.
#include "screens/claims/TREQ120F1.h"
#include "screens/claims/InstitutionCode.h"
#include "screens/claims/TransmissionRun.h"
#include "app/shell/Messages.h"
#include "platform/core/Config.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"
#include "screens/results/ResultScreenKit.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

// Drives the transmission screen over a small set of rows: one workplace C001, one examinee P01
// with one visit, and three examination items. SetUp stores them and points DataFolder at a
// temporary folder, query opens the screen when first needed and fills one tab, and the tests
// edit, save or make the file through the buttons. Results are checked in three places: the grid
// cells, the stored rows and the files on disk. Handlers such as AdvStringGrid1Click are called
// directly after setCurrentCell, because moving the current cell is not a click. Messages are
// collected in a list instead of being shown.
class Req120Screen : public DbTest {
protected:
    QStringList tables() const override
    {
        // The tables the tests here depend on. IMEXAMIT gets no rows from the fixture but belongs
        // in the list, since a save on the results tab writes to it.
        return {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMCUSTMT", "IMEXAMMT", "QVSITEMT", "IMOCODMT", "IMPAKGMT",
                "IMJUDGMT", "IMJUDGNT", "IMJUDGPT", "IMPOLL1T", "IMEXAMIT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // Sends the files of a run to the temporary folder. They end up under its XmlFiles folder,
        // in one folder for each day.
        qvs::Config::setValue("DataFolder", folder.path());
        // DTLTYP is the institution's code: "H0001" appears in the workplace row and begins the
        // name of the transmission file.
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "병원"}, {"DTLTYP", "H0001"}});
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "특수검진"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "SEQ"}, {"DTLCOD", "1"}, {"DTLNME", "1차"}, {"USETYP", "Y"}});
        // The order by DTLSEQ (C2, C1, C3) differs from the order by code, so a list sorted by the
        // wrong column is noticed. C1 and C3 both have grade "1", which lets the batch test show
        // that the first of them, C1, is taken.
        for (const auto& [code, grade, name, seq] :
             {std::tuple{"C2", "2", "경계", "1"}, std::tuple{"C1", "1", "정상", "2"}, std::tuple{"C3", "1", "양호", "3"}})
            put("IMOCODMT", {{"GRPCOD", "GRC"}, {"DTLCOD", code}, {"DTLTYP", grade}, {"DTLNME", name},
                             {"DTLSEQ", seq}, {"USETYP", "Y"}});
        // SIZTYP is left out on purpose of the save test: the size class on the screen is worked
        // out there and must not be written back. The & in the name has to come through both the
        // question text and the sheet unchanged.
        put("IMCUSTMT", {{"CUSTCD", "C001"}, {"CUSTYP", "1"}, {"CUSTNM", "가나&상사"}, {"REQTYP", "Y"},
                         {"MANANO", "M001"}, {"OPENNO", "O1"}, {"CUSTNO", "1"}, {"MANCNT", "30"}, {"WOMCNT", "20"},
                         {"ADDRS1", "서울"}, {"ADDRS2", "1번지"}, {"CEONME", "대표"}, {"SAUPNO", "1234567890"},
                         {"NATITP", "Y"}});
        // Only the hire date IPSADT is stored. The examinee tab shows 20100101 in columns 19 and
        // 20 alike, because the transfer date falls back to the hire date.
        put("IMPATBAT", {{"PATNUM", "P01"}, {"RESNO", "8001011234567"}, {"PATNME", "김일"}, {"IPSADT", "20100101"},
                         {"JOBTYP", "2"}, {"DEPTNM", "생산"}});
        put("IMRESVMT", {{"PATNUM", "P01"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", "D"},
                         {"EXAMYY", "2025"}, {"CUSTCD", "C001"}, {"PKGCOD", "S01"}, {"NATITP", "Y"}});
        int ordnum = 0;
        // Three items at 700 each make the 2,100 that the file run stamps as NRQAMT. Only C01
        // names a code group in INSCD2, so it alone takes a code; T01 and OY001 have their result
        // as text.
        for (const auto& [item, rsltyp, inscd2, result, text] :
             {std::tuple{"C01", "D", "GRC", "5", ""}, std::tuple{"T01", "T", "", "", "흉부 이상 없음"},
              std::tuple{"OY001", "T", "", "", "두통"}}) {
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", item}, {"EXMNMK", QString("항목") + item},
                             {"NATAMT", "700"}, {"INSCOD", QString("I") + item}, {"RSLTYP", rsltyp},
                             {"INSCD2", inscd2}, {"MALELP", "1"}, {"MALEHP", "9"}});
            // ORDNUM counts 1, 2, 3 and keeps the rows of the one visit apart.
            put("IMEXAMMT", {{"PATNUM", "P01"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"},
                             {"ORDNUM", QString::number(++ordnum)}, {"EXMCOD", item}, {"KNDTYP", "01"},
                             {"RESLT1", result}, {"RESLT2", text}, {"EXAMYY", "2025"}, {"SPCOD2", "S1"}});
        }
    }
    // A questionnaire answer without a value and the past-illness item with its code.
    void answers()
    {
        // SPCOD2 "H3" is what the past-illness tab shows for this item. The item is not counted
        // among the results, which stay at 3 rows after this call.
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "OY051"}, {"EXMNMK", "과거병력"}, {"INSCOD", "IOY051"}});
        put("IMEXAMMT", {{"PATNUM", "P01"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"ORDNUM", "9"},
                         {"EXMCOD", "OY051"}, {"KNDTYP", "01"}, {"EXAMYY", "2025"}, {"SPCOD2", "H3"}});
        // The questionnaire tab splits DTLTYP "0203" into the two cells "02" and "03". The empty
        // QUEVAL is shown as "1".
        put("IMOCODMT", {{"GRPCOD", "QUS"}, {"DTLCOD", "Q1"}, {"DTLNME", "허리"}, {"DTLTYP", "0203"}});
        put("IMPOLL1T", {{"PATNUM", "P01"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"QUECOD", "Q1"},
                         {"QUEVAL", ""}});
    }
    void TearDown() override
    {
        // The setting outlives the fixture, so it is cleared; otherwise later tests would still
        // point at a folder that has been removed.
        qvs::Config::setValue("DataFolder", {});
        DbTest::TearDown();
    }
    // Opens the screen on March 2025, subsidised, and queries tab `tab`.
    StringGrid* query(int tab)
    {
        // The screen is opened on the first query only. A test can therefore put more rows before
        // it, and later queries keep the period and the choices already made.
        if (!screen)
            open();
        // The tab goes first, because bbt_Select fills the tab in front.
        screen.get<QTabWidget>("PageControl1")->setCurrentIndex(tab);
        screen.click("bbt_Select");
        return screen->grid(tab);
    }
    void open()
    {
        screen.open();
        screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        screen.get<QLineEdit>("ed_curryy")->setText("2025");
        // Clicked, not just checked: QRadioButton sends clicked() for a click but not for
        // setChecked(). The visit has NATITP "Y" and is found only under this choice.
        screen.get<QRadioButton>("rg_natitp_1")->click();  // "국고지원" queries
    }
    static QString cellsAt(const StringGrid* g, int row, std::initializer_list<int> at)
    {
        // An empty cell keeps its place, so "5|||700" means two empty cells between 5 and 700.
        QStringList out;
        for (int c : at)
            out << g->cells(c, row);
        return out.join('|');
    }
    static QStringList workplaceRow()
    {
        // In SQL a NULL joined to a text gives NULL, and without COALESCE one unset column would
        // blank the whole row. EDTDAT is included so that a save storing equal values under a new
        // edit time is still noticed.
        return column("QVSOCSD", "SELECT CUSTNM || '|' || CEONME || '|' || ADDRS1 || '|' || ADDRS2 || '|' || "
                                 "COALESCE(SIZTYP, '') || '|' || COALESCE(NATITP, '') || '|' || COALESCE(EDTDAT, '') "
                                 "FROM IMCUSTMT");
    }
    static QStringList examineeRow()
    {
        return column("QVSOCSD", "SELECT COALESCE(JOBTYP, '') || '|' || COALESCE(DEPTNM, '') || '|' || "
                                 "COALESCE(JNIPDT, '') || '|' || COALESCE(EDTDAT, '') FROM IMPATBAT");
    }

    // Members are destroyed in reverse order: the sink goes before the list it points to, and the
    // screen before its folder.
    QTemporaryDir folder;
    drive::Screen<TREQ120F1> screen;
    QStringList messages;
    drive::MessageSink sink{&messages};
};

TEST_P(Req120Screen, AQueryFillsTheTabsWithTheirCellsAndCounts)
{
    StringGrid* wp = query(TREQ120F1::TabWorkplaces);
    ASSERT_EQ(wp->rowCount(), 2);
    EXPECT_EQ(wp->cells(TREQ120F1::WpCustnm, 0), "사업장명(1)");
    EXPECT_EQ(cellsAt(wp, 1, {0, 1, 2, 3, 9, 12, 15, 24, 25, TREQ120F1::WpMark}),
              "1|2025|H0001|M001|가나&상사|서울 1번지|3|1||◀");
    EXPECT_TRUE(wp->isColumnHidden(TREQ120F1::WpMark));

    const struct {
        int tab;
        int rows;
        std::initializer_list<int> at;
        const char* cells;  // of the first data row
    } cases[] = {
        {TREQ120F1::TabPastJobs, 0, {0, 6}, "|"},
        {TREQ120F1::TabPastIllnesses, 1, {1, 6, 7}, "20250310|8001011234567|H3"},
        {TREQ120F1::TabQuestionnaire, 1, {6, 7, 8, 9}, "800101-1234567|02|03|1"},
        {TREQ120F1::TabExaminees, 1, {6, 7, 11, 15, 16, 17, 19, 20, 62}, "8001011234567|김일|1|2|3|생산|20100101|20100101|1"},
        {TREQ120F1::TabResults, 3, {7, 8, 11, 12, 14, 17, 18}, "1|IC01|5|||700|3"},
        {TREQ120F1::TabSymptoms, 1, {6, 7, 8}, "8001011234567|S1|(1차)두통"},
        {TREQ120F1::TabClaims, 1, {6, 7, 8, 17}, "800101-1234567|21|특수|2025"},
    };
    // The answers are stored with the screen already open, so the tabs below must read the
    // database when queried and not when the screen opens.
    answers();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        StringGrid* g = query(c.tab);
        // The grid keeps one blank row when nothing is found, while the heading counts the real
        // rows. For past jobs, 0 found gives 2 rows and "(0)"; for results, 3 found gives 4 rows
        // and "(3)".
        EXPECT_EQ(g->rowCount(), std::max(c.rows, 1) + 1);
        EXPECT_EQ(g->cells(TREQ120F1::CmResnum, 0), QString("주민번호(%1)").arg(c.rows));
        EXPECT_EQ(cellsAt(g, 1, c.at), QString::fromUtf8(c.cells));
    }
    // T01 was ordered second but stands in row 3, so the rows do not follow ORDNUM. Its text is
    // shown in column 11, the same column that holds the value 5 of C01.
    EXPECT_EQ(cellsAt(screen->grid(TREQ120F1::TabResults), 3, {8, 11}), "IT01|흉부 이상 없음");

    // Not subsidised: the claim tab is emptied and nothing is said; no visit of
    // that kind: the status text and one blank row.
    messages.clear();
    // The claim tab is still in front after the loop. The click alone empties it, without
    // bbt_Select.
    screen.get<QRadioButton>("rg_natitp_0")->click();
    StringGrid* claims = screen->grid(TREQ120F1::TabClaims);
    EXPECT_EQ(claims->rowCount(), 2);
    EXPECT_EQ(claims->cells(0, 1), "");
    EXPECT_EQ(claims->cells(TREQ120F1::CmResnum, 0), "주민번호(0)");
    StringGrid* examinees = query(TREQ120F1::TabExaminees);
    EXPECT_EQ(examinees->rowCount(), 2);
    EXPECT_EQ(examinees->cells(0, 1), "");
    EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_P(Req120Screen, AnUneditedSaveChangesNothingAndAnEditGoesBack)
{
    // Taken before the screen is opened, so anything that opening, querying or saving writes would
    // show up in the comparison.
    const QStringList workplaceBefore = workplaceRow(), examineeBefore = examineeRow();
    query(TREQ120F1::TabWorkplaces);
    screen.click("bbt_insave");
    query(TREQ120F1::TabExaminees);
    screen.click("bbt_insave");
    // The shown size class, job type "3" and the transfer date from the hire date stay unwritten.
    EXPECT_EQ(workplaceRow(), workplaceBefore);
    EXPECT_EQ(examineeRow(), examineeBefore);

    StringGrid* wp = query(TREQ120F1::TabWorkplaces);
    wp->setCells(TREQ120F1::WpCeonme, 1, "새대표");
    // The two address columns are shown as one text and split again on saving: "서울 2번지" goes back
    // as "서울" and "2번지". SIZTYP stays empty even though the row is written this time.
    wp->setCells(TREQ120F1::WpAddress, 1, "서울 2번지");
    screen.get<QTabWidget>("PageControl1")->setCurrentIndex(TREQ120F1::TabWorkplaces);
    screen.click("bbt_insave");
    EXPECT_EQ(column("QVSOCSD", "SELECT CEONME || '|' || ADDRS1 || '|' || ADDRS2 || '|' || COALESCE(SIZTYP, '') "
                                "FROM IMCUSTMT"),
              QStringList({"새대표|서울|2번지|"}));
    EXPECT_EQ(cellsAt(query(TREQ120F1::TabWorkplaces), 1, {10, 12}), "새대표|서울 2번지");

    StringGrid* ex = query(TREQ120F1::TabExaminees);
    // Month 13 makes this no date. The save has to give one message naming the examinee and leave
    // the row as it was, edit time included.
    ex->setCells(19, 1, "2011-13-01");
    screen.click("bbt_insave");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("김일")) << messages[0].toStdString();
    EXPECT_EQ(examineeRow(), examineeBefore);
}

TEST_P(Req120Screen, AChosenCodeIsStoredWithItsGradeAndTheBatchGivesGradeOne)
{
    StringGrid* results = query(TREQ120F1::TabResults);
    ASSERT_EQ(results->cells(8, 1), "IC01");
    // setCurrentCell takes the row first, cells the column first: this is the cell read just above
    // as cells(8, 1).
    results->setCurrentCell(1, 8);
    screen->AdvStringGrid4Click();
    StringGrid* list = screen.get<StringGrid>("AdvStringGrid12");
    ASSERT_EQ(list->rowCount(), 4);
    EXPECT_EQ(cellsAt(list, 1, {0, 1, 4, 5}), "2|경계||C2");  // by DTLSEQ
    // Row 2 of the list is C1. The double click puts its mark in the list and its name and grade
    // in the result row, and the save that follows is what the stored rows are checked after.
    list->setCurrentCell(2, 1);
    screen->AdvStringGrid12DblClick();
    EXPECT_EQ(cellsAt(list, 2, {4}), "◀");
    EXPECT_EQ(cellsAt(results, 1, {12, 14}), "정상|1");
    screen.click("bbt_insave");
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD || ':' || JUGCOD || ':' || JUGTYP || ':' || JUGNME FROM IMEXAMIT"),
              QStringList({"C01:C1:1:정상"}));
    // The grade is stored twice: in IMEXAMIT beside the chosen code, and as READTP on the
    // examination itself.
    EXPECT_EQ(column("QVSOCSD", "SELECT COALESCE(READTP, '') FROM IMEXAMMT WHERE EXMCOD = 'C01'"), QStringList({"1"}));

    // Another code of the item: the list marks the stored one; the higher grade shows.
    results = query(TREQ120F1::TabResults);
    EXPECT_EQ(cellsAt(results, 1, {12, 14}), "정상|1");
    results->setCurrentCell(1, 8);
    screen->AdvStringGrid4Click();
    EXPECT_EQ(cellsAt(list, 2, {4, 5}), "◀|C1");
    // Row 1 is C2 with grade "2". After this save the item shows "경계|2", the higher of the grades
    // 1 and 2.
    list->setCurrentCell(1, 1);
    screen->AdvStringGrid12DblClick();
    screen.click("bbt_insave");
    EXPECT_EQ(cellsAt(query(TREQ120F1::TabResults), 1, {12, 14}), "경계|2");

    // The batch: shown by a double click on the bottom panel, the first code in use of grade "1".
    exec("QVSOCSD", "DELETE FROM IMEXAMIT");
    screen->pn_vietypDblClick();
    // isHidden looks at the button's own state, whereas isVisible would also depend on its parents
    // being shown.
    ASSERT_FALSE(screen.get<QPushButton>("bbt_conver")->isHidden());
    screen.click("bbt_conver");
    // C1 comes before C3 by DTLSEQ (2 against 3), so it is taken of the two codes with grade "1".
    // T01 and OY001 get no row, having no code group.
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD || ':' || JUGCOD || ':' || JUGTYP FROM IMEXAMIT"),
              QStringList({"C01:C1:1"}));
    EXPECT_EQ(cellsAt(query(TREQ120F1::TabResults), 1, {12, 14}), "정상|1");
}

// The findings tab: a finding of the harmful-factor package with its corporation
// codes, the remark in the one column a save writes back, an unedited save
// writing nothing.
TEST_P(Req120Screen, TheFindingsTabShowsItsCodesAndSavesAnEditedRemark)
{
    // The finding is reached in steps: the visit has package S01, S01 names the factor N01, and
    // the row of N01 gives the codes F01 and G1 shown in columns 9 and 10.
    put("IMRESVPT", {{"PATNUM", "P01"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                     {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", "S01"}, {"PKGTYP", "01"},
                     {"ORDDAT", "20250310"}, {"EXAMYY", "2025"}});
    put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "S01"}, {"NOXCOD", "N01"}});
    put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "N01"}, {"INSCOD", "F01"}, {"GRPTYP", "G1"},
                     {"EXMTRM", "12"}, {"INSCD2", "DZ1"}});
    // Translates the judgement J11 into the corporation codes K11 and M11, shown in columns 12 and
    // 14.
    put("IMJUDGPT", {{"JUGCOD", "J11"}, {"INSCD1", "K11"}, {"INSCD2", "M11"}, {"DISCOD", "DS11"}, {"TAGCOD", "T11"}});
    put("IMJUDGMT", {{"PATNUM", "P01"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                     {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"JUGCOD", "J11"},
                     {"JUGTYP", "C1"}, {"PKGTYP", "01"}, {"WOKCOD", "WK102"}, {"REMAK2", "비고"},
                     {"EDTDAT", "20250311 100000"}});
    put("IMJUDGNT", {{"PATNUM", "P01"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                     {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"JUGCOD", "J11"},
                     {"NOXTYP", "1"}, {"NOXCOD", "N01"}, {"EXAMYY", "2025"}});
    // A lambda, so that the row is read afresh at each call and not once before the saves.
    const auto stored = [] {
        return column("QVSOCSD", "SELECT COALESCE(REMAK2, '') || '|' || COALESCE(EDTDAT, '') FROM IMJUDGMT");
    };
    StringGrid* g = query(TREQ120F1::TabFindings);
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->cells(TREQ120F1::CmResnum, 0), "주민번호(1)");
    EXPECT_EQ(cellsAt(g, 1, {1, 6, 9, 10, 12, 13, 14, 15, 18, 21, 23}).toStdString(),
              "20250310|8001011234567|F01|G1|K11|4|M11|00|02|00|비고");
    // Blue text marks the remark column as the one that is saved; column 12 is checked as a column
    // that must not look editable.
    EXPECT_EQ(g->item(1, 23)->foreground().color(), QColor(Qt::blue));
    EXPECT_NE(g->item(1, 12)->foreground().color(), QColor(Qt::blue));

    screen.click("bbt_insave");
    // The remark alone would be equal after a needless write. The unchanged EDTDAT is what shows
    // that nothing was written.
    EXPECT_EQ(stored(), QStringList({"비고|20250311 100000"}));
    g->setCells(23, 1, "2차 검사 사유");
    screen.click("bbt_insave");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(column("QVSOCSD", "SELECT REMAK2 FROM IMJUDGMT"), QStringList({"2차 검사 사유"}));
    EXPECT_EQ(cellsAt(query(TREQ120F1::TabFindings), 1, {23}), "2차 검사 사유");
}

// The code name and grade of an item that takes a corporation code are yellow;
// a row the next query fills otherwise keeps no colour of the last.
TEST_P(Req120Screen, TheResultsOfCodedItemsShowTheirCodeCellsYellow)
{
    const auto colours = [](const StringGrid* g, int row) {
        QStringList out;
        // The casts give the list one element type, as the enumerators and the plain 11 could not
        // be deduced together. Column 11 holds the result and serves as the cell that must stay
        // plain.
        for (int c : {int(TREQ120F1::RsCodeName), int(TREQ120F1::RsGrade), 11})
            out << (g->item(row, c)->background().color() == QColor(Qt::yellow) ? "yellow" : "plain");
        return out.join('|').toStdString();
    };
    StringGrid* results = query(TREQ120F1::TabResults);
    ASSERT_EQ(results->cells(8, 1), "IC01");
    EXPECT_EQ(colours(results, 1), "yellow|yellow|plain");
    EXPECT_EQ(colours(results, 2), "plain|plain|plain");
    // With no code group left, the same row 1 has to turn plain. A colour kept from the first
    // query would show here.
    exec("QVSOCSD", "UPDATE QVSITEMT SET INSCD2 = NULL");
    results = query(TREQ120F1::TabResults);
    EXPECT_EQ(colours(results, 1), "plain|plain|plain");
}

TEST_P(Req120Screen, TheInsurerFileHoldsTheMarkedWorkplacesAndStampsTheirVisits)
{
    StringGrid* wp = query(TREQ120F1::TabWorkplaces);
    QStringList questions;
    drive::QuestionSink yes(&questions);
    // Nothing chosen: refused by name.
    screen.click("bbt_savins");
    EXPECT_EQ(messages, QStringList({"사업장 정보가 없습니다."}));

    // The click takes the workplace over into ed_cst and sets the choice of file. The row has no
    // file name yet, so a new file is chosen.
    wp->setCurrentCell(1, 1);
    screen->AdvStringGrid1Click();
    EXPECT_EQ(screen.get<QLineEdit>("ed_cst")->text(), "C001");
    EXPECT_TRUE(screen.get<QRadioButton>("rg_create_1")->isChecked());
    screen.click("bbt_savins");
    EXPECT_EQ(questions, QStringList({"가나&상사\n\n공단 EDI 청구 자료를 생성하시겠습니까?"}));
    const QString today = QDate::currentDate().toString("yyyyMMdd");
    // Code, day and counter: mid(2) drops the century, so a run on 20250310 would give
    // H0001_5H1_250310_01.txt, while the folder keeps the full eight digits.
    const QString name = "H0001_5H1_" + today.mid(2) + "_01.txt";
    EXPECT_EQ(wp->cells(TREQ120F1::WpFileName, 1), name);
    QFile file(folder.path() + "/XmlFiles/" + today + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QFile expected(QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath("data/TransmissionFile.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    // Compared byte by byte with a stored file, so the contents, unlike the name, must not change
    // with the day of the run.
    EXPECT_EQ(file.readAll(), expected.readAll());
    // The visit gets the file name, the day and the amount, here 3 items at 700 making 2,100.
    EXPECT_EQ(column("QVSOCSD", "SELECT NFILNM || '|' || NRQDAT || '|' || CAST(NRQAMT AS TEXT) FROM IMRESVMT"),
              QStringList({name + "|" + today + "|2100"}));
    EXPECT_EQ(wp->item(1, 0)->background().color(), QColor(Qt::yellow));

    // The stored name again ("기존파일로" after a click on the row): the same
    // file rewritten, the counter left alone.
    wp->setCurrentCell(1, 1);
    screen->AdvStringGrid1Click();
    EXPECT_TRUE(screen.get<QRadioButton>("rg_create_0")->isChecked());
    screen.click("bbt_savins");
    EXPECT_EQ(wp->cells(TREQ120F1::WpFileName, 1), name);
    EXPECT_EQ(QDir(folder.path() + "/XmlFiles/" + today).entryList(QDir::Files), QStringList({name}));
    // The counter is a code row for the day in group IRQ. It stays at 1 because rewriting a file
    // takes no new number.
    EXPECT_EQ(column("QVSOCSD", "SELECT DTLCOD || '=' || DTLNME FROM IMOCODMT WHERE GRPCOD = 'IRQ'"),
              QStringList({today + "=1"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT DTLCOD || '=' || DTLNME FROM IMOCODMT WHERE GRPCOD = 'IRQ'"),
              QStringList({today + "=1"}));
}

// A run that makes no file says so once: the box and the status line tell the
// failure (no line of progress saying the visits were done while the box is
// up), and the row keeps the name of the file that is still on disk, as it was.
TEST_P(Req120Screen, AFileNotMadeIsToldOnceAndTheRowKeepsTheFileOnDisk)
{
    StringGrid* wp = query(TREQ120F1::TabWorkplaces);
    QStringList questions;
    drive::QuestionSink yes(&questions);
    wp->setCurrentCell(1, 1);
    screen->AdvStringGrid1Click();
    screen.click("bbt_savins");
    const QString today = QDate::currentDate().toString("yyyyMMdd");
    const QString name = "H0001_5H1_" + today.mid(2) + "_01.txt";
    const QString folderOfDay = folder.path() + "/XmlFiles/" + today;
    ASSERT_EQ(wp->cells(TREQ120F1::WpFileName, 1), name);
    QFile made(folderOfDay + "/" + name);
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    // The good file's bytes are kept to be compared after each failed run. The file is then closed
    // so that the same QFile can be opened again.
    const QByteArray bytes = made.readAll();
    made.close();

    const bool sqlite = engine() == db::Engine::SQLite;
    // The trigger fires only when NFILNM is updated, so the run gets as far as stamping the visits
    // and fails there.
    const QString refuseStamp =
        sqlite ? "CREATE TRIGGER FAILNFL BEFORE UPDATE OF NFILNM ON IMRESVMT BEGIN SELECT RAISE(ABORT, 'refused'); END"
               : "CREATE TRIGGER FAILNFL BEFORE UPDATE OF NFILNM ON IMRESVMT FOR EACH ROW EXECUTE FUNCTION FAILNFL()";
    // PostgreSQL calls a function from its trigger, and the function has to exist first. SQLite
    // carries the statement in the trigger itself.
    if (!sqlite)
        exec("QVSOCSD",
             "CREATE FUNCTION FAILNFL() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$"
             " LANGUAGE plpgsql");
    const struct {
        const char* what;
        const char* choice;
        QString arrange, undo;
    } cases[] = {
        {"a name the file's code page cannot hold, a new file", "rg_create_1",
         "UPDATE IMPATBAT SET PATNME = '김일\U0001F600'", "UPDATE IMPATBAT SET PATNME = '김일'"},
        {"the same, the stored file", "rg_create_0", "UPDATE IMPATBAT SET PATNME = '김일\U0001F600'",
         "UPDATE IMPATBAT SET PATNME = '김일'"},
        {"a stamp the database refuses", "rg_create_1", refuseStamp,
         sqlite ? "DROP TRIGGER FAILNFL" : "DROP TRIGGER FAILNFL ON IMRESVMT"},
    };
    QStatusBar* status = screen.get<QStatusBar>("StatusBar1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The workplace grid is not queried again, so the changed name reaches the file only if
        // the run reads the examinee from the database.
        exec("QVSOCSD", c.arrange);
        wp->setCurrentCell(1, 1);
        screen->AdvStringGrid1Click();
        // Has to follow the click on the row, which itself chooses the existing file because the
        // row has a name.
        screen.get<QRadioButton>(c.choice)->click();
        QStringList told, statusWhileTold;
        {
            drive::ToldWatch watch(status);
            screen.click("bbt_savins");
            // Copied out because the watch ends with this block, before the change is undone.
            told = watch.told;
            statusWhileTold = watch.statusWhileTold;
        }
        // Undone before the checks: a failing ASSERT leaves the test at once, and the change must
        // not stay behind.
        exec("QVSOCSD", c.undo);
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].contains("파일을 만들지 않았습니다.")) << told[0].toStdString();
        EXPECT_EQ(statusWhileTold, QStringList({"파일을 만들지 않았습니다."}));
        EXPECT_EQ(status->currentMessage(), "파일을 만들지 않았습니다.");
        EXPECT_EQ(wp->cells(TREQ120F1::WpFileName, 1), name);
        // One name only: a failed new file leaves no "_02" on disk, and the counter checked below
        // is still 1.
        EXPECT_EQ(QDir(folderOfDay).entryList(QDir::Files), QStringList({name}));
        ASSERT_TRUE(made.open(QIODevice::ReadOnly));
        EXPECT_EQ(made.readAll(), bytes);
        made.close();
        EXPECT_EQ(column("QVSOCSD", "SELECT NFILNM FROM IMRESVMT"), QStringList({name}));
        EXPECT_EQ(column("QVSOCSD", "SELECT DTLCOD || '=' || DTLNME FROM IMOCODMT WHERE GRPCOD = 'IRQ'"),
                  QStringList({today + "=1"}));
    }
}

// Without the care code (no row, or a row whose code type is empty) the run
// refuses, says where the code is registered, and writes and stamps nothing.
TEST_P(Req120Screen, WithoutTheInstitutionsCodeTheInsurerFileIsRefused)
{
    const struct {
        const char* what;
        const char* change;
    } cases[] = {
        {"no code row", "DELETE FROM IMOCODMT WHERE GRPCOD = 'HOS'"},
        {"an empty code type", "UPDATE IMOCODMT SET DTLTYP = '' WHERE GRPCOD = 'HOS'"},
    };
    QStringList questions;
    drive::QuestionSink yes(&questions);
    StringGrid* wp = query(TREQ120F1::TabWorkplaces);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case deletes the code row, so each case starts by putting it back. Deleting
        // first keeps the second case from having two rows.
        exec("QVSOCSD", "DELETE FROM IMOCODMT WHERE GRPCOD = 'HOS'");
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "병원"}, {"DTLTYP", "H0001"}});
        exec("QVSOCSD", c.change);
        messages.clear();
        wp->setCurrentCell(1, 1);
        screen->AdvStringGrid1Click();
        screen.click("bbt_savins");
        EXPECT_EQ(messages, QStringList({claims::kNoInstitutionCodeMessage + trx::kNoFileWritten}));
        // Not even the XmlFiles folder exists, so the refusal has to come before anything is
        // prepared on disk.
        EXPECT_FALSE(QDir(folder.path() + "/XmlFiles").exists());
        EXPECT_EQ(wp->cells(TREQ120F1::WpFileName, 1), "");
        EXPECT_EQ(column("QVSOCSD", "SELECT COALESCE(NFILNM, '') || '|' || COALESCE(NRQDAT, '') FROM IMRESVMT"),
                  QStringList({"|"}));
        // No counter row either: a refused run uses up no number of the day.
        EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMOCODMT WHERE GRPCOD = 'IRQ'"), QStringList({"0"}));
    }
}

TEST_P(Req120Screen, TheSheetHoldsTheCriteriaTheHeadingAndTheRowsAsPlaced)
{
    StringGrid* wp = query(TREQ120F1::TabWorkplaces);
    wp->setCurrentCell(1, 1);
    // The click chooses the workplace, whose name then stands beside the period in D1.
    screen->AdvStringGrid1Click();
    const QString file = folder.filePath("sheet.xlsx");
    ASSERT_TRUE(screen->writeSheet(file));
    const QMap<QString, QString> cells = rkit::sheetCells(file);
    EXPECT_EQ(cells.value("D1"), "2025-03-01 ~ 2025-03-31     가나&상사 사업장");
    // The heading is in row 4 and the data start in row 5. Grid columns count from 0, so column 9,
    // the workplace name, is J and column 25, the file name, is Z.
    EXPECT_EQ(cells.value("A4"), "순번");
    EXPECT_EQ(cells.value("J4"), "사업장명(1)");
    EXPECT_EQ(cells.value("Z4"), "Upload 파일명");
    EXPECT_EQ(cells.value("A5"), "1");
    EXPECT_EQ(cells.value("J5"), "가나&상사");
    EXPECT_FALSE(cells.contains("AD5"));  // the hidden mark
}

// Each test runs on both engines, which is why the refused stamp above has one form for SQLite and
// one for PostgreSQL.
QVS_BOTH_ENGINES(Req120Screen);
