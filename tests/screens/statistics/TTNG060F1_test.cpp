// The yearly findings screen offscreen, on both engines.
#include "StatScreenFixture.h"
#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "platform/core/Settings.h"
#include "platform/report/Layout.h"
#include "screens/statistics/TTNG060F1.h"
#include "support/ScreenDriver.h"
#include "support/ResidentNumbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// Starts at row 1, as the grids of this screen have one heading row.
QStringList tng060Column(const StringGrid* g, int col)
{
    QStringList out;
    for (int r = 1; r < g->rowCount(); ++r)
        out << g->cells(col, r);
    return out;
}

QStringList tng060Texts(const report::Document& doc, const QString& name)
{
    QStringList out;
    for (const report::Page& p : doc.pages)
        for (const report::Item* item : p.find(name))
            out << item->lines.join(u'\n');
    return out;
}

}  // namespace

class YearlyFindingsScreen : public StatScreenTest {
protected:
    // The dates are changed after opening, but no search is started with them; each test does that
    // through select().
    void SetUp() override
    {
        StatScreenTest::SetUp();
        if (!ready())
            return;
        s.open();
        s.get<QDateEdit>("dtp_FromDate")->setDate({2025, 3, 1});
        s.get<QDateEdit>("dtp_ToDate")->setDate({2025, 3, 31});
    }
    // The tab goes first, because the button fills the list of the tab that is showing.
    void select(int tab = 0)
    {
        s.get<QTabWidget>("PageControl1")->setCurrentIndex(tab);
        s.click("bbt_Select");
    }
    drive::Screen<TTNG060F1> s;
};

TEST_P(YearlyFindingsScreen, ExamineesWithFindingsOfTheCodeAndTheirCare)
{
    // Opened on today, with "D1" chosen, it has queried already.
    EXPECT_EQ(kit::ComboCode(s.get<QComboBox>("cbx_jug")), "D1");
    EXPECT_EQ(s.get<QStatusBar>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
    select();
    const StringGrid* g = s.get<StringGrid>("AdvStringGrid1");
    EXPECT_EQ(g->cells(TTNG060F1::EeFindings, 0), "판정소견(2)");
    // Newest first by default; the visit's fitness and after-care over all its rounds.
    EXPECT_EQ(tng060Column(g, TTNG060F1::EePatnum), QStringList({"P3", "P1"}));
    // Sex and age of the day examined, whatever today is.
    const QStringList p1 = {"2", "2025-03-05", "P1", "갑", "800101-1000001", "M", "45", "E2", "2020-01-01", "생산", "소견J1",
                            "조치J1", "가", "근무중치료, 추적검사", "가나상사", "서울 1동"};
    QStringList shown;
    for (int c = 0; c < TTNG060F1::ExamineeColumns; ++c)
        shown << g->cells(c, 2);
    // Row 2 is P1, the older of the two visits. Born on 1980-01-01 and examined on 2025-03-05, P1
    // is 45 whatever the day of the test run.
    EXPECT_EQ(shown, p1);
    s.get<QCheckBox>("cbx_jugtyp")->setChecked(true);
    // The option takes effect with the next search, which puts the judgement code in front of each
    // finding.
    select();
    EXPECT_EQ(g->cells(TTNG060F1::EeFindings, 1), "(D1)소견J1");
}

TEST_P(YearlyFindingsScreen, HeaderClicksSortAndFlip)
{
    select();
    StringGrid* g = s.get<StringGrid>("AdvStringGrid1");
    // The handler is called directly with row and column; row 0 is the heading. The direction
    // starts as descending and every heading click turns it round, so the first click on the name
    // gives ascending order.
    s->AdvStringGrid1ClickCell(0, TTNG060F1::EePatnme);
    EXPECT_EQ(tng060Column(g, TTNG060F1::EePatnme), QStringList({"갑", "병"}));  // "D" turned "A"
    s->AdvStringGrid1ClickCell(0, TTNG060F1::EePatnme);
    EXPECT_EQ(tng060Column(g, TTNG060F1::EePatnme), QStringList({"병", "갑"}));
    s->AdvStringGrid1ClickCell(1, TTNG060F1::EePatnum);  // a data row sorts nothing
    EXPECT_EQ(tng060Column(g, TTNG060F1::EePatnme), QStringList({"병", "갑"}));
    // Without a judgement code every confirmed visit, its findings all listed; the
    // sort by name descending stays.
    s.get<QComboBox>("cbx_jug")->setCurrentIndex(0);
    // Column and direction outlive the search: by name descending the order is 정, 을, 병, 갑, which
    // is P4, P2, P3, P1.
    select();
    EXPECT_EQ(tng060Column(g, TTNG060F1::EePatnum), QStringList({"P4", "P2", "P3", "P1"}));
    // P2 is listed although it has no finding, with an empty cell. The two findings of P1 share
    // one cell, parted by a comma.
    EXPECT_EQ(tng060Column(g, TTNG060F1::EeFindings), QStringList({"소견J3", "", "소견J1", "소견J1, 소견J2"}));
}

TEST_P(YearlyFindingsScreen, FindingLinesOnTheSecondTab)
{
    select(1);
    const StringGrid* g = s.get<StringGrid>("AdvStringGrid2");
    EXPECT_EQ(g->cells(TTNG060F1::LnJugnme, 0), "소견명(2)");
    // This list begins with the earlier visit, P1 before P3, the reverse of the first tab.
    EXPECT_EQ(tng060Column(g, TTNG060F1::LnPatnum), QStringList({"P1", "P3"}));
    EXPECT_EQ(tng060Column(g, TTNG060F1::LnJugtxt), QStringList({"조치J1", "조치J1"}));
    QMap<std::pair<int, int>, QString> sheet;
    for (const excel::SheetCell& c : s->SheetCells())
        sheet[{c.row, c.col}] = c.text;
    EXPECT_EQ(sheet.value({1, 4}), "2025-03-01~2025-03-31      년별 질환별 수진자현황");
    EXPECT_EQ(sheet.value({4, 10}), "소견명(2)");
    // Grid row r is sheet row r + 4 and grid column c is sheet column c + 1, so P1 from grid row
    // 1, column 2 is found at row 5, column 3.
    EXPECT_EQ(sheet.value({5, 3}), "P1");
    EXPECT_TRUE(isMaskedResidentNo(sheet.value({5, TTNG060F1::LnResno + 1}))) << sheet.value({5, 5}).toStdString();
    EXPECT_TRUE(wholeResidentNos(s->SheetCells()).isEmpty()) << wholeResidentNos(s->SheetCells()).join(' ').toStdString();
}

TEST_P(YearlyFindingsScreen, TheReportHoldsTheRowsAndLeavesAMissingLogoOut)
{
    select();
    const QString saved = G_LogoImage;
    // Points the logo at a file that does not exist, while the second picture is really there, so
    // the logo is the one to be reported.
    G_LogoImage = dir_->filePath("no-logo.jpg");
    ASSERT_TRUE(drive::putPicture(dir_->filePath("virizavu_bg.jpg")));  // pictures configured there
    const auto form = s->PrintForm();
    // The path is put back before the layout, yet the problem message still names no-logo.jpg: the
    // form has taken the path over by the time PrintForm returns.
    G_LogoImage = saved;
    const report::Document doc = report::layout(*form);
    EXPECT_EQ(tng060Texts(doc, "ql_title"), QStringList({"년도별 직업병 유소견 현황"}));
    EXPECT_EQ(tng060Texts(doc, "ql_patnum"), QStringList({"P3", "P1"}));
    for (const QString& printed : tng060Texts(doc, "ql_resno"))  // the workplace's copy
        EXPECT_TRUE(isMaskedResidentNo(printed)) << printed.toStdString();
    EXPECT_EQ(tng060Texts(doc, "ql_jugdat"), QStringList({"2025-03-12", "2025-03-05"}));
    EXPECT_EQ(tng060Texts(doc, "qm_jugnme"), QStringList({"소견J1", "소견J1"}));
    EXPECT_EQ(tng060Texts(doc, "qm_addres"), QStringList({"부산", "서울 1동"}));
    // A missing picture drops only its own item. The rows are printed all the same, and the file
    // is named in the problem message.
    EXPECT_TRUE(doc.pages.first().find("QRImage1").isEmpty());
    EXPECT_TRUE(doc.problemMessage().contains("no-logo.jpg")) << doc.problemMessage().toStdString();
    // The sheet carries the 16 shown columns from the heading on.
    int widest = 0;
    for (const excel::SheetCell& c : s->SheetCells())
        widest = std::max(widest, c.col);
    // Sheet columns count from 1, so grid columns 0 to 15 end at 16; a column written beyond those
    // shown would raise the maximum.
    EXPECT_EQ(widest, TTNG060F1::ExamineeColumns);
}

QVS_BOTH_ENGINES(YearlyFindingsScreen);
