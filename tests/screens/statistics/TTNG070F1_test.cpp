// The findings-by-related-disease screen offscreen, on both engines.
#include "StatScreenFixture.h"
#include "screens/statistics/TTNG070F1.h"
#include "support/ScreenDriver.h"
#include "support/ResidentNumbers.h"

#include <QComboBox>
#include <QDateEdit>

namespace {

QStringList tng070Row(const StringGrid* g, int row)
{
    QStringList out;
    for (int c = 0; c < g->colCount(); ++c)
        out << g->cells(c, row);
    return out;
}

}  // namespace

class RelatedFindingsScreen : public StatScreenTest {
protected:
    void SetUp() override
    {
        StatScreenTest::SetUp();
        if (!ready())
            return;
        s.open();
        s.get<QDateEdit>("dtp_FromDate")->setDate({2025, 3, 1});
        s.get<QDateEdit>("dtp_ToDate")->setDate({2025, 3, 31});
    }
    drive::Screen<TTNG070F1> s;
};

TEST_P(RelatedFindingsScreen, RoundsFindingsAndItemResultsOfARelatedDisease)
{
    // The group's second code is chosen; the list has no blank entry.
    EXPECT_EQ(s.get<QComboBox>("cbx_rel")->currentText(), "당뇨");
    s.click("bbt_Select");
    const StringGrid* g = s.get<StringGrid>("AdvStringGrid1");
    EXPECT_EQ(g->colCount(), TTNG070F1::RlFirstItem + 2);
    EXPECT_EQ(g->cells(TTNG070F1::RlDeptnm, 0), "부서명(2)");
    EXPECT_EQ(g->cells(13, 0) + " " + g->cells(13, 1) + " " + g->cells(14, 0) + " " + g->cells(14, 1),
              "L0001 혈당{1차} L0002 혈압{2차}");
    // The second round's line carries its own after-care, read with that round's key.
    EXPECT_EQ(tng070Row(g, 3), QStringList({"2", "2025-03-05", "2025-03-20", "2025-03-25", "P1", "갑",
                                            "800101-1000001", "E2", "생산", "소견J1(D1), 소견J2(C1)", "조치J1, 조치J2",
                                            "가", "추적검사, 근무중치료", "120", "150"}));
    // Without later rounds: empty dates, results of the first round's date only.
    EXPECT_EQ(tng070Row(g, 2), QStringList({"1", "2025-03-12", "", "", "P3", "병", "850303-1000003", "E3", "생산",
                                            "소견J1(D1)", "조치J1", "", "", "99", ""}));
}

TEST_P(RelatedFindingsScreen, AYearsReadsAtOnceGiveTheMonthsGrid)
{
    // The visits are of March: a year, whose reads run at once, lists the same.
    const StringGrid* g = s.get<StringGrid>("AdvStringGrid1");
    auto grid = [&] {
        QList<QStringList> rows;
        for (int r = 0; r < g->rowCount(); ++r)
            rows << tng070Row(g, r);
        return rows;
    };
    s.click("bbt_Select");
    const QList<QStringList> month = grid();
    ASSERT_GT(month.size(), 3);
    s.get<QDateEdit>("dtp_FromDate")->setDate({2025, 1, 1});
    s.get<QDateEdit>("dtp_ToDate")->setDate({2025, 12, 31});
    s.click("bbt_Select");
    EXPECT_EQ(grid(), month);
}

TEST_P(RelatedFindingsScreen, HeaderClicksAndTheSheet)
{
    s.click("bbt_Select");
    StringGrid* g = s.get<StringGrid>("AdvStringGrid1");
    s->AdvStringGrid1ClickCell(0, TTNG070F1::RlOrddat);  // "D" turns "A": oldest first
    EXPECT_EQ(g->cells(TTNG070F1::RlPatnum, 2) + g->cells(TTNG070F1::RlPatnum, 3), "P1P3");
    s->AdvStringGrid1ClickCell(0, TTNG070F1::RlOrddat);
    EXPECT_EQ(g->cells(TTNG070F1::RlPatnum, 2) + g->cells(TTNG070F1::RlPatnum, 3), "P3P1");
    QMap<std::pair<int, int>, QString> sheet;
    for (const excel::SheetCell& c : s->SheetCells())
        sheet[{c.row, c.col}] = c.text;
    EXPECT_EQ(sheet.value({1, 4}), "2025-03-01~2025-03-31      관련질환별 소견현황 - 당뇨");
    // Heading row 1 (the item labels) is the first row written; no running number.
    EXPECT_EQ(sheet.value({4, 13}), "혈당{1차}");
    EXPECT_EQ(sheet.value({5, 4}), "P3");
    EXPECT_TRUE(isMaskedResidentNo(sheet.value({5, TTNG070F1::RlResno}))) << sheet.value({5, 6}).toStdString();
    EXPECT_TRUE(wholeResidentNos(s->SheetCells()).isEmpty()) << wholeResidentNos(s->SheetCells()).join(' ').toStdString();
    EXPECT_FALSE(sheet.contains({5, 0}));
    // Another disease: its one examinee, and no item behind its finding.
    auto* rel = s.get<QComboBox>("cbx_rel");
    rel->setCurrentIndex(rel->findText("고혈압"));
    s.click("bbt_Select");
    EXPECT_EQ(g->cells(TTNG070F1::RlDeptnm, 0), "부서명(1)");
    EXPECT_EQ(g->cells(TTNG070F1::RlPatnum, 2), "P4");
}

TEST_P(RelatedFindingsScreen, AFirstRoundRecheckLineShowsItsRemark)
{
    // P3's first-round line and P1's second-round line turned rechecks with remarks:
    // only the first round's remark is shown.
    exec("QVSOCSD", "UPDATE IMJUDGMT SET JUGTYP = 'R', REMARK = '재검요망' WHERE PATNUM = 'P3'");
    exec("QVSOCSD", "UPDATE IMJUDGMT SET JUGTYP = 'R', REMARK = '다음해' WHERE PATNUM = 'P1' AND EXMSEQ = '2'");
    s.click("bbt_Select");
    const StringGrid* g = s.get<StringGrid>("AdvStringGrid1");
    QStringList shown;
    for (int r = 2; r < g->rowCount(); ++r)
        shown << g->cells(TTNG070F1::RlPatnum, r) + ' ' + g->cells(TTNG070F1::RlFindings, r);
    EXPECT_EQ(shown, QStringList({"P3 소견J1(R):재검요망", "P1 소견J1(D1), 소견J2(R)"}));
}

QVS_BOTH_ENGINES(RelatedFindingsScreen);
