// The workplace data extract offscreen, on both engines.
#include "StatScreenFixture.h"
#include "screens/statistics/TTNG030F1.h"
#include "support/ScreenDriver.h"
#include "support/ResidentNumbers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// Both ends of the column range count, so from first to first + 2 gives three cells. The grid
// takes the column before the row, the reverse of the order in this signature.
QStringList extractRow(const StringGrid* g, int row, int from, int to)
{
    QStringList out;
    for (int c = from; c <= to; ++c)
        out << g->cells(c, row);
    return out;
}

QString extractSheetCell(const QList<excel::SheetCell>& cells, int row, int col)
{
    for (const excel::SheetCell& c : cells)
        if (c.row == row && c.col == col)
            return c.text;
    return QStringLiteral("<none>");
}

}  // namespace

// Beyond the fixture: consent "Y" on every visit but P4's; a text result of P1's
// first round (item L0003); questionnaires of P1 and P2 (health), P4 (general),
// and life-transition ones of P5 (born 1985: 40) and P6 (born 1959: 66), whose
// workplace is C001.
class ExtractScreen : public StatScreenTest {
protected:
    // The base class has to run first, since the updates below change rows it has laid down.
    // Nothing more is written or opened unless ready() holds.
    void SetUp() override
    {
        StatScreenTest::SetUp();
        if (!ready())
            return;
        // The screen starts with the consent filter on, so P4 is the one visit it holds back: the
        // first search lists three, and the search after the filter is cleared lists four.
        exec("QVSOCSD", "UPDATE IMRESVMT SET AGRTYP = 'Y' WHERE PATNUM <> 'P4'");
        exec("QVSOCSD", "UPDATE IMRESVMT SET PKGNME = :PKGNME WHERE PKGCOD = 'S0110'",
             {{"PKGNME", db::Value::fromText("특수A")}});
        row("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "L0003"}, {"EXMNMK", "소견"}, {"RSLTYP", "T"},
                         {"USETYP", "Y"}});
        // The text lies in RESLT2 and holds a line break on purpose: the grid has to show it as
        // "첫줄 둘째줄", with a space in place of the break.
        row("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", "20250301"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", "20250305"}, {"ORDNUM", "2"}, {"EXMCOD", "L0003"},
                         {"RESLT2", "첫줄\n둘째줄"}, {"USETYP", "Y"}, {"EXAMYY", "2025"}});
        // Only the first element names std::tuple. The second takes its type from it, so both need
        // the same number and kinds of members. The two examinees are given a birth year apart,
        // because the life-transition answers are shown differently at 40 and at 66.
        for (auto [patnum, resno, name] : {std::tuple{"P5", "8501011000005", "무"}, {"P6", "5901012000006", "기"}})
            row("IMPATBAT", {{"PATNUM", patnum}, {"RESNO", resno}, {"PATNME", name}, {"DEPTNM", "생산"},
                             {"CUSTCD", "C001"}});
        exec("QVSOCSD", "UPDATE IMPATBAT SET CUSTCD = 'C001' WHERE PATNUM = 'P4'");
        // The seven key columns of a questionnaire. Only examinee, kind and order date vary; the
        // rest is the same for every row below.
        auto key = [](const char* patnum, const char* kind, const char* orddat) {
            return std::vector<std::pair<const char*, QString>>{{"PATNUM", patnum}, {"EXMDAT", "20250301"},
                                                                {"EXMSBK", "1"},    {"EXMTYP", "1"},
                                                                {"EXMKND", kind},   {"EXMSEQ", "1"},
                                                                {"ORDDAT", orddat}};
        };
        // Takes the key columns by value and appends the answers to that copy. A column already in
        // the key would be listed twice, not replaced.
        auto with = [](std::vector<std::pair<const char*, QString>> cols,
                       std::initializer_list<std::pair<const char*, QString>> more) {
            cols.insert(cols.end(), more);
            return cols;
        };
        row("IMPOL00T", with(key("P1", "01", "20250305"), {{"QUE001", "1"}, {"QUE051", "3"}, {"QUE052", "2"},
                                                            {"QUE061", "3"}}));
        row("IMPOL00T", with(key("P2", "02", "20250310"), {{"QUE001", "2"}, {"QUE051", "1"}, {"QUE052", "5"}}));
        // QUE071 and QUE072 end up in one cell of the grid: "2" with the year "2010" is read as
        // "과거흡연(금연년도: 2010)".
        row("IMPOL02T", with(key("P4", "02", "20250311"), {{"QUE001", "YNNNNNNY"}, {"QUE010", "통풍"},
                                                            {"QUE071", "2"}, {"QUE072", "2010"}}));
        row("IMPOL07T", with(key("P5", "07", "20250312"), {{"QUE071", "41"}, {"QUE001", "2"}}));
        row("IMPOL07T", with(key("P6", "07", "20250313"), {{"QUE071", "11"}}));
        // Opened once the rows exist, then narrowed to March 2025 and workplace C001, the filter
        // every test here starts from. A test that reads a grid clicks bbt_Select itself after its
        // own changes.
        s.open();
        s.get<QDateEdit>("dtp_FromDate")->setDate({2025, 3, 1});
        s.get<QDateEdit>("dtp_ToDate")->setDate({2025, 3, 31});
        s.type("ed_cst", "C001");
    }
    // Picks the radio button by its number: mode(2) checks "rg_seltyp_2". It starts no search, so
    // a click on bbt_Select has to follow.
    void mode(int m) { s.get<QRadioButton>(QStringLiteral("rg_seltyp_%1").arg(m))->setChecked(true); }
    drive::Screen<TTNG030F1> s;
};

TEST_P(ExtractScreen, ItemColumnsPerRoundResultsAndRoundFindings)
{
    s.click("bbt_Select");
    const StringGrid* g = s.get<StringGrid>("AdvStringGrid1");
    // All item and finding columns are counted from here. Three item columns take first to first +
    // 2, so the findings begin at first + 3, and three groups of three end at first + 11.
    const int first = TTNG030F1::ExFirstItem;
    // The items of the year per round; consenting first rounds, by name.
    EXPECT_EQ(extractRow(g, 0, first, first + 2), QStringList({"L0001", "L0003", "L0002"}));
    EXPECT_EQ(extractRow(g, 1, first, first + 2), QStringList({"혈당{1차}", "소견{1차}", "혈압{2차}"}));
    EXPECT_EQ(g->cells(TTNG030F1::ExPkgnme, 0), "묶음명(3)");
    ASSERT_EQ(g->rowCount(), 5);
    // Rows 0 and 1 are headings, codes above names, so the first visit is row 2 and the three
    // visits make five rows. The grid shows the resident number in full; the sheet further down
    // must not.
    EXPECT_EQ(extractRow(g, 2, 0, 4), QStringList({"1", "2025-03-05", "P1", "갑", "800101-1000001"}));
    EXPECT_EQ(extractRow(g, 2, TTNG030F1::ExKinds, TTNG030F1::ExOrddt2),
              QStringList({"배치전+특수", "특수A", "E2", "생산", "", "2025-03-20"}));
    // The second round's result up to its date; the text result on one line.
    EXPECT_EQ(extractRow(g, 2, first, first + 2), QStringList({"120", "첫줄 둘째줄", "150"}));
    // Each finding of the rounds in three columns, then three empty ones.
    EXPECT_EQ(extractRow(g, 1, first + 3, first + 11),
              QStringList({"판정", "소견명", "조치사항", "판정", "소견명", "조치사항", "판정", "소견명", "조치사항"}));
    EXPECT_EQ(extractRow(g, 2, first + 3, first + 11),
              QStringList({"D1", "소견J1", "조치J1", "C1", "소견J2", "조치J2", "", "", ""}));
    // A visit without findings is not left blank: its first group gets "A" and the normal texts,
    // and the other groups stay empty.
    EXPECT_EQ(extractRow(g, 3, first, first + 8),
              QStringList({"", "", "", "A", "정상", "검진결과 특이소견이없습니다.", "", "", ""}));
    EXPECT_EQ(g->cells(TTNG030F1::ExKinds, 3), "생애+일반");
    EXPECT_EQ(s.get<QStatusBar>("StatusBar1")->currentMessage(),
              "3 ==> 3 : P2 을님의 2025-03-15 자료가 처리 되었습니다.");

    // The sheet: with the code row first, else from the name row; no running number.
    QList<excel::SheetCell> cells = s->SheetCells();
    // The run of six spaces and the space at the end are part of the expected title. The
    // questionnaire sheet has seven spaces at the same place.
    EXPECT_EQ(extractSheetCell(cells, 1, 4), "2025-03-01 ~ 2025-03-31" + QString(6, u' ') + "검진현황 ");
    // Grid row r goes to sheet row r + 4 here: codes in 4, names in 5, the first visit in 6. The
    // running number of grid column 0 is dropped, so the other columns keep their grid number
    // although the sheet counts from 1.
    EXPECT_EQ(extractSheetCell(cells, 4, first), "L0001");
    EXPECT_EQ(extractSheetCell(cells, 6, 2), "P1");
    EXPECT_TRUE(isMaskedResidentNo(extractSheetCell(cells, 6, TTNG030F1::ExResno)));
    // Checks the whole sheet and not just the resident number column, so a full number that slips
    // into another cell fails too.
    EXPECT_TRUE(wholeResidentNos(cells).isEmpty()) << wholeResidentNos(cells).join(' ').toStdString();
    EXPECT_EQ(extractSheetCell(cells, 4, 0), "<none>");
    // No new search is needed, as the option acts when the sheet is built. Without the code row
    // everything moves up by one: names in row 4, P1 in row 5.
    s.get<QCheckBox>("cbx_codtyp")->setChecked(false);
    cells = s->SheetCells();
    EXPECT_EQ(extractSheetCell(cells, 4, first), "혈당{1차}");
    EXPECT_EQ(extractSheetCell(cells, 5, 2), "P1");
    EXPECT_TRUE(isMaskedResidentNo(extractSheetCell(cells, 5, TTNG030F1::ExResno)));
    EXPECT_TRUE(wholeResidentNos(cells).isEmpty()) << wholeResidentNos(cells).join(' ').toStdString();

    // Without consent P4 joins.
    s.get<QCheckBox>("cbx_agrtyp")->setChecked(false);
    // The consent option acts on the search, so the grid has to be filled again before its count
    // can change from 3 to 4.
    s.click("bbt_Select");
    EXPECT_EQ(g->cells(TTNG030F1::ExPkgnme, 0), "묶음명(4)");
}

TEST_P(ExtractScreen, ModesChooseRoundAndJudgementGroups)
{
    // "엑셀용": the special package has empty general columns, then its findings.
    mode(2);
    // The same visits as in the first test, but the findings now go into two fixed groups of
    // three, general before special, where they had one group per finding.
    s.click("bbt_Select");
    const StringGrid* g = s.get<StringGrid>("AdvStringGrid1");
    const int judge = TTNG030F1::ExFirstItem + 3;
    EXPECT_EQ(extractRow(g, 1, judge, judge + 5),
              QStringList({"일반판정", "일반소견명", "일반조치사항", "특수판정", "특수소견명", "특수조치사항"}));
    EXPECT_EQ(extractRow(g, 2, judge, judge + 2), QStringList({"", "", ""}));
    EXPECT_TRUE(g->cells(judge + 3, 2).contains("D1")) << g->cells(judge + 3, 2).toStdString();
    EXPECT_EQ(g->cells(TTNG030F1::ExOrddt2, 2), "");  // the second-round date only in "CD용"
    // The general package without findings: the normal texts, no special group.
    EXPECT_EQ(extractRow(g, 3, judge, judge + 3), QStringList({"A", "정상", "검진결과 특이소견이없습니다.", ""}));

    // "관리용" with round 2: that round's visits and items.
    mode(1);
    // Index 1 is the second round. The list then holds visits of that round in their own right,
    // where the first test had the second round as extra columns of the first.
    s.get<QComboBox>("cbx_seq")->setCurrentIndex(1);
    s.click("bbt_Select");
    EXPECT_EQ(g->cells(TTNG030F1::ExFirstItem, 1), "혈압{2차}");
    // Round 2 has the single item "혈압", so the findings start one column after it and not three.
    EXPECT_EQ(g->cells(TTNG030F1::ExFirstItem + 1, 1), "판정");
    // Two heading rows and one visit: the second round of P1, listed under its own date.
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(extractRow(g, 2, 0, 3), QStringList({"1", "2025-03-20", "P1", "갑"}));
    EXPECT_EQ(g->cells(TTNG030F1::ExFirstItem, 2), "150");
}

TEST_P(ExtractScreen, AYearsReadsAtOnceGiveTheMonthsGridInEveryMode)
{
    // The visits are of March: a year, whose reads run at once, lists the same.
    const StringGrid* g = s.get<StringGrid>("AdvStringGrid1");
    // Takes the headings along with the data, and asks for the column count on each call, since
    // the modes differ in their columns.
    auto grid = [&] {
        QList<QStringList> rows;
        for (int r = 0; r < g->rowCount(); ++r)
            rows << extractRow(g, r, 0, g->colCount() - 1);
        return rows;
    };
    // Both dates are set again on every pass, because the pass before left the period at the whole
    // year.
    for (int m : {0, 1, 2}) {
        mode(m);
        s.get<QDateEdit>("dtp_FromDate")->setDate({2025, 3, 1});
        s.get<QDateEdit>("dtp_ToDate")->setDate({2025, 3, 31});
        s.click("bbt_Select");
        const QList<QStringList> month = grid();
        // Two grids with nothing but their two heading rows would compare equal, so the month must
        // have listed at least one visit for the comparison to prove anything.
        ASSERT_GT(month.size(), 2) << m;
        s.get<QDateEdit>("dtp_FromDate")->setDate({2025, 1, 1});
        s.get<QDateEdit>("dtp_ToDate")->setDate({2025, 12, 31});
        s.click("bbt_Select");
        EXPECT_EQ(grid(), month) << m;
    }
}

TEST_P(ExtractScreen, QuestionnaireTabsDecodeAndSort)
{
    auto* pages = s.get<QTabWidget>("PageControl1");
    pages->setCurrentIndex(1);
    // The questionnaire lists have no code row to switch on or off, so the option is hidden on
    // this tab.
    EXPECT_FALSE(s.get<QCheckBox>("cbx_codtyp")->isVisible());
    s.click("bbt_Select");
    const StringGrid* health = s.get<StringGrid>("AdvStringGrid2");
    // These grids have one heading row, so the data starts at row 1. The number in the department
    // heading is the count of rows listed.
    EXPECT_EQ(health->cells(6, 0), "부서명(2)");
    // Department "A"scending first: 생산 (P1), 총무 (P2).
    EXPECT_EQ(extractRow(health, 1, 0, 7), QStringList({"1", "2025-03-05", "P1", "갑", "800101-1000001", "E2", "생산",
                                                        "건강보험가입자"}));
    EXPECT_EQ(extractRow(health, 1, 31, 33), QStringList({"2", "2", "2"}));
    // The cells hold decoded answers: P2 was stored with 1 and 5 and is shown as "0" and an empty
    // cell.
    EXPECT_EQ(extractRow(health, 2, 31, 32), QStringList({"0", ""}));
    // Row 0 is the heading, and column 3 holds the name. 을 sorts after 갑, so descending order
    // brings P2 to the top, and the click on a column without a key must leave it there.
    s->QuestionnaireClickCell(s.get<StringGrid>("AdvStringGrid2"), 0, 3);  // name descending
    EXPECT_EQ(health->cells(2, 1), "P2");
    s->QuestionnaireClickCell(s.get<StringGrid>("AdvStringGrid2"), 0, 5);  // no key: nothing
    EXPECT_EQ(health->cells(2, 1), "P2");
    // Unlike the extract, this sheet keeps the running number, so each grid column moves one to
    // the right: column 0 is written to sheet column 1.
    EXPECT_EQ(extractSheetCell(s->SheetCells(), 4, 1), "순번");
    EXPECT_EQ(extractSheetCell(s->SheetCells(), 1, 4), "2025-03-01 ~ 2025-03-31" + QString(7, u' ') + "설문현황 ");

    // The third page has tabs of its own, so both levels have to be set before the search: 0 is
    // the general questionnaire, 1 the life-transition one.
    pages->setCurrentIndex(2);
    auto* sub = s.get<QTabWidget>("PageControl2");
    sub->setCurrentIndex(0);
    s.click("bbt_Select");
    const StringGrid* general = s.get<StringGrid>("AdvStringGrid3");
    EXPECT_EQ(extractRow(general, 1, 2, 3), QStringList({"P4", "정"}));
    EXPECT_EQ(extractRow(general, 1, 7, 7) + extractRow(general, 1, 28, 28) + extractRow(general, 1, 41, 41),
              QStringList({"○", "통풍", "과거흡연(금연년도: 2010)"}));

    sub->setCurrentIndex(1);
    s.click("bbt_Select");
    const StringGrid* life = s.get<StringGrid>("AdvStringGrid4");
    ASSERT_EQ(life->rowCount(), 3);
    // By department, then name: 기 (P6, 66) before 무 (P5, 40).
    EXPECT_EQ(extractRow(life, 1, 2, 2) + extractRow(life, 1, 46, 52),
              QStringList({"P6", "", "", "", "", "○", "○", ""}));
    // QUE071 is read by age. The "41" of P5, who is 40, fills columns 46 and 47 with two frequency
    // texts, one per digit. The "11" of P6, who is 66, leaves those empty and marks columns 50 and
    // 51.
    EXPECT_EQ(extractRow(life, 2, 2, 2) + extractRow(life, 2, 46, 52),
              QStringList({"P5", "대부분 그랬다. (일주일 동안 5일 이상)", "극히 드물었다. (일주일 동안 1일 미만)", "",
                           "", "", "", ""}));
    // P5 has the single character "2" in QUE001, which is enough for this column but leaves
    // nothing to read for column 11.
    EXPECT_EQ(life->cells(8, 2), "있음");
    EXPECT_EQ(life->cells(11, 2), "모름");  // a short answer

    // Nothing in May.
    s.get<QDateEdit>("dtp_ToDate")->setDate({2025, 5, 31});
    // The end of the period was moved first, so it never lies before the start between the two
    // calls.
    s.get<QDateEdit>("dtp_FromDate")->setDate({2025, 5, 1});
    s.click("bbt_Select");
    EXPECT_EQ(life->cells(6, 0), "부서명(0)");
    EXPECT_EQ(s.get<QStatusBar>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
}

TEST_P(ExtractScreen, AnExamineeMovesThePeriodAYearBack)
{
    // The panel works as a switch: one click shows the examinee field in place of the mode
    // buttons, the next brings the buttons back.
    s->Panel20Click();
    EXPECT_TRUE(s.get<QWidget>("ed_pat")->isVisible());
    EXPECT_FALSE(s.get<QWidget>("rg_seltyp")->isVisible());
    s.type("ed_pat", "P1");
    // The start was 2025-03-01; naming an examinee moves it to the same day of the year before,
    // which lets the visit of 2024-03-10 into the list.
    EXPECT_EQ(s->filter().ORDDAT, "20240301");
    s->Panel20Click();  // hidden, it still filters
    EXPECT_TRUE(s.get<QWidget>("rg_seltyp")->isVisible());
    EXPECT_EQ(s->filter().PATNUM, "P1");
    s.click("bbt_Select");
    const StringGrid* g = s.get<StringGrid>("AdvStringGrid1");
    // P1 has three visits in the period, but the second round of 2025-03-20 is a column of its
    // first round and not a row, so the count is 2.
    EXPECT_EQ(g->cells(TTNG030F1::ExPkgnme, 0), "묶음명(2)");  // 2024 and 2025
    EXPECT_EQ(g->cells(TTNG030F1::ExOrddat, 2), "2024-03-10");
}

// TEST_P only defines the cases; they run for the parameters given to the suite, so this line has
// to name the fixture class used above.
QVS_BOTH_ENGINES(ExtractScreen);
