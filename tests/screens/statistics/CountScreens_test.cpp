// The examinees per item, the measurement status and the appraisal status
// offscreen, on both engines.
#include "StatScreenFixture.h"
#include "screens/statistics/TTNG020F1.h"
#include "screens/statistics/TTNG080F1.h"
#include "screens/statistics/TTNG100F1.h"
#include "platform/core/Settings.h"
#include "support/ScreenDriver.h"
#include "support/Workbook.h"
#include "support/ResidentNumbers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

namespace {

// Collects the first cells of a row as text. Note that cells() takes the column first and the row
// second.
QStringList countRow(const StringGrid* g, int row, int columns)
{
    QStringList out;
    for (int c = 0; c < columns; ++c)
        out << g->cells(c, row);
    return out;
}

QString countCell(const QList<excel::SheetCell>& cells, int row, int col)
{
    for (const excel::SheetCell& c : cells)
        if (c.row == row && c.col == col)
            return c.text;
    return QStringLiteral("<none>");
}

}  // namespace

// Items beyond the fixture's: P1's third round (received) with L0001, P2's
// received first round with L0001 twice, and an unused L0002 row of P4.
class ItemCountScreen : public StatScreenTest {
protected:
    void SetUp() override
    {
        StatScreenTest::SetUp();
        if (!ready())
            return;
        struct Item {
            const char *patnum, *kind, *round, *orddat, *ordnum, *exmcod, *usetyp;
        };
        // The two L0001 rows of P2 differ in their order number only and must count as one
        // examinee in that round. The "N" row of P4 must not count at all, so L0002 stays at one
        // examinee.
        for (const Item& i : {Item{"P1", "01", "3", "20250325", "1", "L0001", "Y"},
                              Item{"P2", "02", "1", "20250310", "1", "L0001", "Y"},
                              Item{"P2", "02", "1", "20250310", "2", "L0001", "Y"},
                              Item{"P4", "02", "1", "20250311", "1", "L0002", "N"}})
            row("IMEXAMMT", {{"PATNUM", i.patnum}, {"EXMDAT", "20250301"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", i.kind}, {"EXMSEQ", i.round}, {"ORDDAT", i.orddat}, {"ORDNUM", i.ordnum},
                             {"EXMCOD", i.exmcod}, {"USETYP", i.usetyp}, {"EXAMYY", "2025"}});
        // The rows are in place before the screen opens, and the dates are then set to the month
        // that holds them. The tests start the search themselves.
        s.open();
        s.get<QDateEdit>("dtp_FromDate")->setDate({2025, 3, 1});
        s.get<QDateEdit>("dtp_ToDate")->setDate({2025, 3, 31});
    }
    drive::Screen<TTNG020F1> s;
};

TEST_P(ItemCountScreen, CountsPerItemAndRoundAndFindsARow)
{
    // With the prompt still showing in this box, the first search covers every item.
    EXPECT_EQ(s.get<QComboBox>("cbx_knd")->currentText(), "선택하세요!!!");
    s.click("bbt_Select");
    const StringGrid* g = s.get<StringGrid>("AdvStringGrid1");
    EXPECT_EQ(g->cells(TTNG020F1::IcName, 0), "검사항목(2)");
    // P1 in rounds 1 and 3, P2 once for two rows, P3: three examinees, four pairs.
    EXPECT_EQ(countRow(g, 1, TTNG020F1::ItemColumns), QStringList({"1", "혈당", "3", "0", "1", "3", "4"}));
    EXPECT_EQ(countRow(g, 2, TTNG020F1::ItemColumns), QStringList({"2", "혈압", "0", "1", "0", "1", "1"}));
    // The codes are not in the compared cells, so they are read through listedCodes(), in the
    // order of the rows.
    EXPECT_EQ(s->listedCodes(), QList<QString>({"L0001", "L0002"}));
    EXPECT_EQ(g->item(1, TTNG020F1::IcPairs)->textAlignment(), int(Qt::AlignCenter));

    EXPECT_TRUE(s->locateItem("L0002"));
    EXPECT_EQ(g->currentRow(), 2);
    EXPECT_FALSE(s->locateItem("L9999"));  // not listed: the row stays
    EXPECT_EQ(g->currentRow(), 2);

    // The workbook: the number and the counts are numbers; name and headings text.
    QStringList said;
    // The lambda presses the export button, said collects the messages shown meanwhile, and the
    // saved file is read into a map by cell name. The title is in row 1 and the headings are in
    // row 4, so grid row 1 becomes sheet row 5.
    const QMap<QString, xlsx::Cell> sheet =
        xlsx::exportThrough([this] { s.click("bbt_excel"); }, QDir(dir_->path()).filePath("items.xlsx"), &said);
    EXPECT_EQ(said, QStringList{"Excel화일로 저장되었습니다."});
    EXPECT_EQ(sheet.value("D1").text, "2025-03-01~2025-03-31      검진항목별 인원현황");
    EXPECT_EQ(sheet.value("A4").text, "순번");
    EXPECT_EQ(sheet.value("A5").text, "1");
    EXPECT_TRUE(sheet.value("A5").number);
    EXPECT_FALSE(sheet.value("B5").number);
    EXPECT_EQ(sheet.value("B5").text, "혈당");
    QStringList counts;
    for (const char* ref : {"C5", "D5", "E5", "F5", "G5", "C6", "G6"}) {
        counts << sheet.value(ref).text;
        EXPECT_TRUE(sheet.value(ref).number) << ref;
    }
    EXPECT_EQ(counts, QStringList({"3", "0", "1", "3", "4", "0", "1"}));
    EXPECT_FALSE(sheet.value("C4").number);
    // The list has seven columns, A to G, so nothing may be written in H.
    EXPECT_FALSE(sheet.contains("H5"));

    // A typed item code limits the list; a round filter counts that round only.
    s.type("ed_code", "L0002");
    s.click("bbt_Select");
    EXPECT_EQ(countRow(g, 1, TTNG020F1::ItemColumns), QStringList({"1", "혈압", "0", "1", "0", "1", "1"}));
    EXPECT_EQ(g->rowCount(), 2);
    EXPECT_TRUE(s.get<QLabel>("pn_code")->text().isEmpty());
    // The code must go before the next searches, or they would still be limited to L0002.
    s.get<QLineEdit>("ed_code")->clear();
    s.get<QDateEdit>("dtp_FromDate")->setDate({2025, 5, 1});
    s.get<QDateEdit>("dtp_ToDate")->setDate({2025, 5, 31});
    s.click("bbt_Select");
    EXPECT_EQ(g->cells(TTNG020F1::IcName, 0), "검사항목(0)");
    EXPECT_EQ(s.get<QStatusBar>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
    // March again: its rows come back and the word of the empty month goes.
    s.get<QDateEdit>("dtp_FromDate")->setDate({2025, 3, 1});
    s.get<QDateEdit>("dtp_ToDate")->setDate({2025, 3, 31});
    s.click("bbt_Select");
    // More than two rows means the heading and at least two items: the limit to one code is gone
    // as well.
    EXPECT_GT(g->rowCount(), 2);
    EXPECT_EQ(s.get<QStatusBar>("StatusBar1")->currentMessage(), "");
}

QVS_BOTH_ENGINES(ItemCountScreen);

// A measurement report of C001 dated 2025-03-10: dust with 5 workers exceeding,
// noise points of 90 and 85 (both "초과"), and a named gas row of a further table.
class MeasurementScreen : public StatScreenTest {
protected:
    void SetUp() override
    {
        StatScreenTest::SetUp();
        if (!ready())
            return;
        // The first year offered by the year box. It must be set before the screen opens, and the
        // test expects 2008 as the last entry.
        G_FirstYear = 2008;
        row("MEAREPMT", {{"REPCOD", "R9"}, {"CUSTCD", "C001"}, {"CUSTNM", "가나상사"}, {"EXAMYY", "2025"},
                         {"EXMSBK", "1"}, {"REPDAT", "20250310"}});
        // Report lines carry codes only. The names shown for factory, process and place come from
        // this row and the next, so their codes must agree with those of the lines.
        row("MEAREPFT", {{"CUSTCD", "C001"}, {"FACTCD", "F1"}, {"FACTNM", "공장1"}, {"PROCOD", "P1"},
                         {"UNICOD", "U1"}, {"UNINME", "장소1"}});
        row("MEAPROMT", {{"PROCOD", "P1"}, {"PRONME", "공정1"}});
        // The first tuple fixes the element type, and the plain braces after it convert to that
        // type. The interval given here is the one a factor has before any halving.
        for (auto [code, name, term] : {std::tuple{"01", "소음", "12개월"}, {"02", "분진", "6개월"}, {"G01", "가스", "3개월"}})
            row("MEANOXMT", {{"NOXCOD", code}, {"NOXNMK", name}, {"EXMTRM", term}, {"EXMTYP", "Y"}});
        // S1 is dust without a measured value, S3 and S4 are noise at 85 and 90. All three have
        // the result "초과", so a difference in their intervals comes from the factor and the value.
        for (auto [seq, nox, workers, result, value] :
             {std::tuple{"S1", "02", "5", "초과", ""}, {"S3", "01", "3", "초과", "85"}, {"S4", "01", "1204", "초과", "90"}}) {
            row("MEAREPHT", {{"REPCOD", "R9"}, {"SEQNUM", seq}, {"FACTCD", "F1"}, {"PROCOD", "P1"}, {"UNICOD", "U1"},
                             {"NOXCOD", nox}, {"WOKCNT", workers}});
            row("MEAREPDT", {{"REPCOD", "R9"}, {"SEQNUM", seq}, {"RLTCOD", result}, {"MEAVAL", value}});
        }
        // This table holds the names themselves in place of codes. The gas row has no result row
        // and is expected as "미만".
        row("MEAREPET", {{"REPCOD", "R9"}, {"FACTNM", "공장2"}, {"PRONME", "공정2"}, {"UNINME", "장소2"},
                         {"WOKCNT", "2"}, {"NOXCOD", "G01"}});
        s.open();
        s.get<QDateEdit>("dtp_FromDate")->setDate({2025, 3, 1});
        s.get<QDateEdit>("dtp_ToDate")->setDate({2025, 3, 31});
    }
    drive::Screen<TTNG080F1> s;
};

// Expected intervals: dust exceeds, so 6 months become 3. Noise of 90 goes from 12 to 6, noise of
// 85 stays at 12, and gas, which does not exceed, stays at 3. The row for 90 is listed above the
// row for 85, although its sequence number is higher.
TEST_P(MeasurementScreen, ListsFactorsAndHalvesIntervalsByTheRule)
{
    auto* years = s.get<QComboBox>("cbx_examyy");
    // The years run from the current one down to G_FirstYear.
    EXPECT_EQ(years->itemText(0), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(years->itemText(years->count() - 1), "2008");
    years->setCurrentText("2025");
    s.click("bbt_Select");
    const StringGrid* g = s.get<StringGrid>("AdvStringGrid1");
    EXPECT_EQ(g->cells(TTNG080F1::McFactory, 0), "공장명(4)");
    EXPECT_EQ(countRow(g, 1, TTNG080F1::MeasureColumns),
              QStringList({"1", "공장1", "공정1", "장소1", "분진", "5", "초과", "3개월", "가나상사"}));
    // Noise of 90 halves; 85 keeps the interval though the result exceeds.
    EXPECT_EQ(countRow(g, 2, TTNG080F1::MeasureColumns),
              QStringList({"2", "공장1", "공정1", "장소1", "소음", "1,204", "초과", "6개월", "가나상사"}));
    EXPECT_EQ(g->cells(TTNG080F1::McInterval, 3), "12개월");
    EXPECT_EQ(countRow(g, 4, TTNG080F1::MeasureColumns),
              QStringList({"4", "공장2", "공정2", "장소2", "가스", "2", "미만", "3개월", "가나상사"}));
    // The sheet counts from 1 and has its headings in row 4. Grid row 2, column 7 is therefore
    // sheet row 6, column 8.
    const QList<excel::SheetCell> cells = s->SheetCells();
    EXPECT_EQ(countCell(cells, 1, 4), "2025년 작업환경측정현황 ");
    EXPECT_EQ(countCell(cells, 4, 2), "공장명(4)");
    EXPECT_EQ(countCell(cells, 6, 8), "6개월");

    // The dates still cover the report, so it is the year alone that empties the list.
    years->setCurrentText("2024");
    s.click("bbt_Select");
    EXPECT_EQ(g->cells(TTNG080F1::McFactory, 0), "공장명(0)");
    EXPECT_EQ(s.get<QStatusBar>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
}

QVS_BOTH_ENGINES(MeasurementScreen);

// Appraisals of type "1" for P1's first round (생산) and P2's received visit
// (총무); P4's visit has one of type "2" only.
class AppraisalScreen : public StatScreenTest {
protected:
    void SetUp() override
    {
        StatScreenTest::SetUp();
        if (!ready())
            return;
        // P4's value of 9 belongs to type "2". The visit lies within the dates, so only the type
        // keeps it out of the list.
        for (auto [patnum, kind, orddat, type, v1] : {std::tuple{"P1", "01", "20250305", "1", "1.2"},
                                                      {"P2", "02", "20250310", "1", "0.8"},
                                                      {"P4", "02", "20250311", "2", "9"}})
            row("IMRHRAMT", {{"PATNUM", patnum}, {"EXMDAT", "20250301"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", kind}, {"EXMSEQ", "1"}, {"ORDDAT", orddat}, {"HRATYP", type},
                             {"VALU01", v1}, {"VALU02", "2"}, {"VALU03", "3"}});
        // The visits get package names so that the package heading has two different texts to sort
        // by. "특수A" comes after "일반A", which puts P1 first when descending.
        exec("QVSOCSD", "UPDATE IMRESVMT SET PKGNME = :PKGNME WHERE PKGCOD = :PKGCOD",
             {{"PKGNME", db::Value::fromText("특수A")}, {"PKGCOD", db::Value::fromText("S0110")}});
        exec("QVSOCSD", "UPDATE IMRESVMT SET PKGNME = :PKGNME WHERE PKGCOD = :PKGCOD",
             {{"PKGNME", db::Value::fromText("일반A")}, {"PKGCOD", db::Value::fromText("G0207")}});
        s.open();
        s.get<QDateEdit>("dtp_FromDate")->setDate({2025, 3, 1});
        s.get<QDateEdit>("dtp_ToDate")->setDate({2025, 3, 31});
    }
    // Joins the examinee numbers from top to bottom, so one text such as "P2P1" shows the whole
    // order.
    QString order() const
    {
        const StringGrid* g = s.get<StringGrid>("AdvStringGrid1");
        QString out;
        for (int r = 1; r < g->rowCount(); ++r)
            out += g->cells(TTNG100F1::HcPatnum, r);
        return out;
    }
    drive::Screen<TTNG100F1> s;
};

TEST_P(AppraisalScreen, ListsTypeOneAppraisalsAndSortsByEachHeader)
{
    s.click("bbt_Select");
    const StringGrid* g = s.get<StringGrid>("AdvStringGrid1");
    EXPECT_EQ(g->cells(TTNG100F1::HcDeptnm, 0), "부서명(2)");
    EXPECT_EQ(order(), "P1P2");  // department ascending
    QStringList first = countRow(g, 1, TTNG100F1::HraColumns);
    // The age is overwritten before the comparison, so this check does not depend on it.
    first[TTNG100F1::HcAge] = "-";
    EXPECT_EQ(first, QStringList({"1", "2025-03-05", "P1", "갑", "800101-1", "M", "-", "E2", "생산", "05년02월", "1.2",
                                  "2", "3", "특수A", "가나상사"}));
    // One click on a heading, the order expected after it, and the texts of the two sort labels
    // joined: a key of three letters and then A or D for the direction.
    struct Click {
        int col;
        const char *order, *sort;
    };
    // Each keyed header sorts and turns the direction; 나이 only turns it.
    for (const Click& c : {Click{TTNG100F1::HcPatnme, "P2P1", "PNMD"}, Click{TTNG100F1::HcPatnme, "P1P2", "PNMA"},
                           Click{TTNG100F1::HcAge, "P1P2", "PNMD"}, Click{TTNG100F1::HcOrddat, "P1P2", "ORDA"},
                           Click{TTNG100F1::HcPatnum, "P2P1", "PNOD"}, Click{TTNG100F1::HcDeptnm, "P1P2", "DPTA"},
                           Click{TTNG100F1::HcPkgnme, "P1P2", "PKGD"}, Click{TTNG100F1::HcCustnm, "P1P2", "CSTA"}}) {
        s->AdvStringGrid1ClickCell(0, c.col);
        EXPECT_EQ(order(), c.order) << c.col;
        EXPECT_EQ(s.get<QLabel>("pn_sortyp")->text() + s.get<QLabel>("pn_sortp2")->text(), c.sort) << c.col;
    }
    const QList<excel::SheetCell> cells = s->SheetCells();
    EXPECT_EQ(countCell(cells, 1, 4), "2025-03-01~2025-03-31  HRA 현황");
    EXPECT_EQ(countCell(cells, 4, 15), "사업장명");
    // Grid columns count from 0 and sheet columns from 1, hence the + 1. Row 5 is the first row of
    // data.
    EXPECT_TRUE(isMaskedResidentNo(countCell(cells, 5, TTNG100F1::HcResnum + 1)));
    // Looks through all cells of the sheet, not only the number's own column, and prints the ones
    // found if the check fails.
    EXPECT_TRUE(wholeResidentNos(cells).isEmpty()) << wholeResidentNos(cells).join(' ').toStdString();
}

QVS_BOTH_ENGINES(AppraisalScreen);
