// The monthly performance screen offscreen, on both engines.
#include "StatScreenFixture.h"
#include "platform/report/Layout.h"
#include "screens/statistics/TTNG050F1.h"
#include "support/ScreenDriver.h"
#include "support/Workbook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// Starts below the headings unless told otherwise and takes each row whole, so a comparison also
// fails on a column too many.
QList<QStringList> tng050Rows(const StringGrid* g, int from = TTNG050F1::kHeadingRows)
{
    QList<QStringList> rows;
    for (int r = from; r < g->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < g->colCount(); ++c)
            row << g->cells(c, r);
        rows << row;
    }
    return rows;
}

// The texts of the report's items of that name, in page order.
QStringList tng050Texts(const report::Document& doc, const QString& name)
{
    // An item printed once per grid row gives one entry per row, so the list can be held against a
    // grid column.
    QStringList out;
    for (const report::Page& p : doc.pages)
        for (const report::Item* item : p.find(name))
            out << item->lines.join(QLatin1Char('\n'));
    return out;
}

}  // namespace

class MonthlyScreen : public StatScreenTest {
protected:
    // Index 2 of the month list is March. The headings carry year and month, so they are rebuilt
    // after both have been chosen.
    void SetUp() override
    {
        StatScreenTest::SetUp();
        if (!ready())
            return;
        s.open();
        s.get<QComboBox>("cbx_examyy")->setCurrentText("2025");
        s.get<QComboBox>("cbx_examon")->setCurrentIndex(2);
        s->BuildMonthHeaders();
    }
    void tab(int i) { s.get<QTabWidget>("PageControl1")->setCurrentIndex(i); }
    // The active tab exported through "엑셀", read back from the file written.
    QMap<QString, xlsx::Cell> exported()
    {
        // The click runs inside exportThrough, which hands back the sheet read from the file and
        // the messages shown. Exactly one message is expected, so an extra one fails as well. The
        // check is an EXPECT because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        QStringList said;
        const auto sheet = xlsx::exportThrough([this] { s.click("bbt_excel"); },
                                               QDir(dir_->path()).filePath("monthly.xlsx"), &said);
        EXPECT_EQ(said, QStringList{"Excel화일로 저장되었습니다."});
        return sheet;
    }
    drive::Screen<TTNG050F1> s;
};

TEST_P(MonthlyScreen, MonthPerPackageWithTotalsRatiosAndItsReport)
{
    s.click("bbt_Select");
    const StringGrid* g = s.get<StringGrid>("AdvStringGrid1");
    // The comparison month is the same month one year earlier.
    EXPECT_EQ(g->cells(TTNG050F1::PfVisits, 1), "2025년03월실적");
    EXPECT_EQ(g->cells(TTNG050F1::PfCompare, 1), "2024년03월실적");
    // Later rounds fold into "2차 건강진단"; the ratio of a month without a
    // comparison month is "0", 3 against 1 gives "300".
    const QList<QStringList> rows = {
        {"1", "생애전환기+일반", "2", "200,000", "2", "200,000", "0", "0", "0"},
        {"2", "배치전+특수", "3", "210,000", "3", "210,000", "300", "1", "500,000"},
        {"3", "2차 건강진단", "3", "0", "3", "0", "0", "0", "0"},
        {"4", "계", "8", "410,000", "8", "410,000", "800", "1", "500,000"},
    };
    // The total line is worked out from its own sums: 2 + 3 + 3 = 8 visits and 200,000 + 210,000 =
    // 410,000. Its ratio is 8 against 1, which is 800, and not the sum of the ratios above it.
    // Month and running total agree because the year has no visits before March.
    EXPECT_EQ(tng050Rows(g), rows);

    // The printed month: every grid row, its four figures under their captions.
    const auto form = s->PrintForm();
    ASSERT_TRUE(form);
    // Lays the report out as pages in memory, so the printed texts can be read by item name
    // without a printer.
    const report::Document doc = report::layout(form->report("QuickRep1"));
    EXPECT_EQ(tng050Texts(doc, "ql_orddat"), QStringList({"2025년 03월"}));
    EXPECT_EQ(tng050Texts(doc, "ql_orddt2"), QStringList({"2024"}));
    EXPECT_EQ(tng050Texts(doc, "ql_exmknd"), QStringList({"생애전환기+일반", "배치전+특수", "2차 건강진단", "계"}));
    EXPECT_EQ(tng050Texts(doc, "ql_value1"), QStringList({"2", "3", "3", "8"}));    // 월간실적
    EXPECT_EQ(tng050Texts(doc, "ql_value2"), QStringList({"2", "3", "3", "8"}));    // 누계
    EXPECT_EQ(tng050Texts(doc, "ql_value3"), QStringList({"0", "300", "0", "800"}));  // ( % )
    EXPECT_EQ(tng050Texts(doc, "ql_value4"), QStringList({"0", "1", "0", "1"}));    // 2024년도

    // The workbook: the title in D1, grid row r in sheet row r + 4, every column of the grid;
    // the numbers and figures are numbers, the headings and labels text.
    const QMap<QString, xlsx::Cell> sheet = exported();
    // Grid column 0 is sheet column A. A7 is therefore grid row 3, the second package, and I9 is
    // the amount in the total line, grid row 5.
    EXPECT_EQ(sheet.value("D1").text, "2025년 03월      월간실적");
    EXPECT_EQ(sheet.value("A4").text, "순번");
    EXPECT_EQ(sheet.value("C5").text, "2025년03월실적");
    EXPECT_EQ(sheet.value("I5").text, "2024년03월금액");
    EXPECT_EQ(sheet.value("A7").text, "2");
    EXPECT_TRUE(sheet.value("A7").number);
    EXPECT_FALSE(sheet.value("B7").number);
    EXPECT_EQ(sheet.value("B7").text, "배치전+특수");
    // The grid shows "210,000", but the sheet must hold the number 210000 without the separator,
    // so that it can be calculated with.
    const std::pair<const char*, const char*> figures[] = {{"C7", "3"},   {"D7", "210000"}, {"E7", "3"},
                                                           {"F7", "210000"}, {"G7", "300"}, {"H7", "1"},
                                                           {"I7", "500000"}, {"I9", "500000"}};
    for (const auto& [ref, value] : figures) {
        EXPECT_EQ(sheet.value(ref).text, value) << ref;
        EXPECT_TRUE(sheet.value(ref).number) << ref;
    }
    // The grid has nine columns, A to I; nothing may be written to the right of them.
    EXPECT_FALSE(sheet.contains("J7"));

    // The preview and the printer's job carry the report's own title.
    drive::FakePrinters printers;
    // With this option checked the print button opens the preview; without it the job goes
    // straight to the printer.
    s.get<QCheckBox>("cbx_prntyp")->setChecked(true);
    QString title;
    // Has to be set before the click, since a modal window holds up the code that opened it until
    // it closes. The handler notes the title and closes the window so the test can go on.
    drive::onNextModal([&](QWidget* w) {
        title = w->windowTitle();
        w->close();
    });
    s.click("bbt_print");
    EXPECT_EQ(title, "월간실적 - TNG050F2");
    s.get<QCheckBox>("cbx_prntyp")->setChecked(false);
    s.click("bbt_print");
    // Exactly one job, although the button was clicked twice: the preview alone sends nothing. The
    // ASSERT also guards the access to the first job below.
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].name, "월간실적 - TNG050F2");
}

TEST_P(MonthlyScreen, MonthsOfTheYearAndTheYearReport)
{
    // Changing to this tab replaces the month chosen in the setup, March, by December and locks
    // the list.
    tab(1);
    // A past year reads to December.
    EXPECT_EQ(s.get<QComboBox>("cbx_examon")->currentText(), "12");
    EXPECT_FALSE(s.get<QComboBox>("cbx_examon")->isEnabled());
    s.click("bbt_Select");
    const StringGrid* g = s.get<StringGrid>("AdvStringGrid2");
    EXPECT_EQ(g->cells(TTNG050F1::MoJanuary, 0), "2025년 월별실적");
    // The months stand side by side, so month m is at MoJanuary + m - 1, and March is two to the
    // right.
    EXPECT_EQ(g->cells(TTNG050F1::MoJanuary + 2, 1), "03월");
    // Takes name, March and April of each row. The zeros for April show that the visits were
    // counted in their own month only.
    QStringList march;
    for (const QStringList& row : tng050Rows(g))
        march << row[1] + ":" + row[TTNG050F1::MoJanuary + 2] + ":" + row[TTNG050F1::MoJanuary + 3];
    // "배치전+특수" has two rows here, 2 and 1, where the month list had one with 3. The total is the
    // same: 2 + 2 + 1 + 3 = 8.
    EXPECT_EQ(march, QStringList({"배치전+특수:2:0", "생애전환기+일반:2:0", "배치전+특수:1:0", "2차 건강진단:3:0",
                                  "계:8:0"}));
    const auto form = s->PrintForm();
    const report::Document doc = report::layout(form->report("QuickRep2"));
    EXPECT_EQ(tng050Texts(doc, "ql_examyy"), QStringList({" 2025년 월별실적 "}));
    EXPECT_EQ(tng050Texts(doc, "ql_valu03"), QStringList({"2", "2", "1", "3", "8"}));
    // The sheet holds the twelve months, each count a number.
    const QMap<QString, xlsx::Cell> sheet = exported();
    // January is sheet column C, so December is N and March is E. The five rows of the list are
    // sheet rows 6 to 10, the total last.
    EXPECT_EQ(sheet.value("N5").text, "12월");
    EXPECT_EQ(sheet.value("E6").text, "2");
    EXPECT_TRUE(sheet.value("E6").number);
    EXPECT_EQ(sheet.value("B10").text, "계");
    EXPECT_EQ(sheet.value("E10").text, "8");
    EXPECT_TRUE(sheet.value("E10").number);
}

TEST_P(MonthlyScreen, WorkplacesPerSpecialPackageOfTheMonthAndYear)
{
    // Tab 2 counts the month and tab 3 the year. All visits of 2025 fall in March, so both must
    // give the same rows.
    for (int t : {2, 3}) {
        tab(t);
        s.click("bbt_Select");
        const StringGrid* g = s.get<StringGrid>(t == 2 ? "AdvStringGrid3" : "AdvStringGrid4");
        // The grid gets one column for each package found, so its width depends on the data: seven
        // fixed columns and two packages here.
        EXPECT_EQ(g->colCount(), TTNG050F1::WpFirstPackage + 2) << t;
        EXPECT_EQ(g->cells(TTNG050F1::WpName, 0), "사업장명(2)");
        EXPECT_EQ(g->cells(7, 0) + "/" + g->cells(7, 1) + " " + g->cells(8, 0) + "/" + g->cells(8, 1),
                  "G0207/일반A S0110/특수A");
        const QList<QStringList> rows = {{"1", "C001", "가나상사", "서울 1동", "02-1", "3", "4", "2", "2"},
                                         {"2", "C002", "다라공업", "부산 ", "", "1", "1", "0", "1"}};
        // The package counts add up to the figure in front of them: 2 + 2 = 4 for C001 and 0 + 1 =
        // 1 for C002.
        EXPECT_EQ(tng050Rows(g), rows) << t;
        // The progress panel must be gone again when the search ends, and these two tabs offer no
        // printing.
        EXPECT_FALSE(s.get("pn_progrs")->isVisible());
        EXPECT_FALSE(s.get("bbt_print")->isVisible());
    }
    EXPECT_EQ(s.get<QStatusBar>("StatusBar1")->currentMessage(), "2 ==> 2 : C002 다라공업 자료가 처리 되었습니다.");
    // Keyed by row and column, both counted from 1. A missing cell reads as an empty text here.
    QMap<std::pair<int, int>, QString> sheet;
    for (const excel::SheetCell& c : s->SheetCells())
        sheet[{c.row, c.col}] = c.text;
    // The loop ended on the year tab, so the title names the year without a month.
    EXPECT_EQ(sheet.value({1, 4}), "2025년      사업장별 특수유해인자현황");
    EXPECT_EQ(sheet.value({5, 8}), "일반A");  // from grid row 1: the package names, not their codes
    EXPECT_EQ(sheet.value({5, 9}), "특수A");
    EXPECT_EQ(sheet.value({6, 3}), "가나상사");
}

TEST_P(MonthlyScreen, AYearWithoutVisits)
{
    // The setup had 2025; nothing is on record for 2023, so each list has to cope with an empty
    // result.
    s.get<QComboBox>("cbx_examyy")->setCurrentText("2023");
    // The month list always holds the folded row, with zeros.
    s.click("bbt_Select");
    const QList<QStringList> zeros = {{"1", "2차 건강진단", "0", "0", "0", "0", "0", "0", "0"},
                                      {"2", "계", "0", "0", "0", "0", "0", "0", "0"}};
    EXPECT_EQ(tng050Rows(s.get<StringGrid>("AdvStringGrid1")), zeros);
    tab(3);
    s.click("bbt_Select");
    EXPECT_EQ(s.get<QStatusBar>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
    EXPECT_EQ(s.get<StringGrid>("AdvStringGrid4")->cells(TTNG050F1::WpName, 0), "사업장명(0)");
    // The progress panel has to be hidden on the way out of an empty search too.
    EXPECT_FALSE(s.get("pn_progrs")->isVisible());
}

QVS_BOTH_ENGINES(MonthlyScreen);
