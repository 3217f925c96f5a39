// The status board: counts shown empty for none and with separators, periods of
// dates, one line per workplace and round, the year always a condition, the
// board's looks and its sheet.
#include "screens/tools/THEL070F1.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "screens/tools/HelpRules.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QStatusBar>

// Checks the two formatting functions alone, without a database. A zero counts as none even with
// blanks around it, and a period of one day still shows both ends.
TEST(StatusBoardCells, CountsAndPeriodsAsShown)
{
    const std::pair<QString, QString> counts[] = {
        {"", ""}, {"0", ""}, {" 0 ", ""}, {"7", "7"}, {"1000", "1,000"}, {"1234567", "1,234,567"}};
    for (const auto& [stored, shown] : counts)
        EXPECT_EQ(hel::BoardCount(stored), shown) << stored.toStdString();
    EXPECT_EQ(hel::BoardPeriod("20250402", "20250415"), "2025-04-02 ~ 2025-04-15");
    EXPECT_EQ(hel::BoardPeriod("20250402", "20250402"), "2025-04-02 ~ 2025-04-02");
    EXPECT_EQ(hel::BoardPeriod("", ""), "");
}

// Five visits chosen so that each status and claim state shows up in a known line of the board.
// The seeding stops early when the database is not ready.
class StatusBoard : public DbTest {
protected:
    QStringList tables() const override { return {"IMRESVMT", "IMCUSTMT", "IMOCODMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        put("IMCUSTMT", {{"CUSTCD", "W1"}, {"CUSTYP", "1"}, {"CUSTNM", "가공장"}, {"NATITP", "Y"}});
        put("IMCUSTMT", {{"CUSTCD", "W2"}, {"CUSTYP", "1"}, {"CUSTNM", "나상사"}, {"NATITP", "N"}});
        // W1: round 1 with a confirmed, claimed visit printed on the 5th and a received
        // one waiting for its request; round 2 reserved only. W2: a confirmed visit open
        // for its workplace claim; a cancelled one counts nowhere.
        visit("P1", "20250402", "1", "D", "W1", {{"PRNDAT", "20250405"}, {"INSAMT", "100"}, {"URQNUM", "U1"},
                                                 {"URQDAT", "20250410"}, {"CSTAMT", "50"}, {"CRQNUM", "C1"},
                                                 {"CRQDAT", "20250412"}, {"JUGTYP", "Y"}, {"JUGDAT", "20250404"}});
        visit("P2", "20250403", "1", "B", "W1", {{"JUGTYP", "N"}});
        visit("P3", "20250415", "2", "A", "W1", {});
        visit("P4", "20250404", "1", "D", "W2", {{"CSTAMT", "70"}, {"JUGTYP", "Y"}, {"JUGDAT", "20250405"}});
        visit("P5", "20250406", "1", "C", "W2", {});
    }
    // Inserts a visit whose examination and order dates are the same day, then sets the extra
    // columns one by one. The updates match on PATNUM alone, so each patient number may be used
    // for one visit only.
    static void visit(const QString& patnum, const QString& day, const QString& round, const QString& status,
                      const QString& custcd, const QList<QPair<QString, QString>>& more)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", round}, {"ORDDAT", day}, {"STATUS", status}, {"CUSTCD", custcd},
                         {"EXAMYY", "2025"}});
        for (const auto& [col, value] : more)
            exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET %1 = '%2' WHERE PATNUM = '%3'").arg(col, value, patnum));
    }
    // Queries all of April 2025, which encloses every seeded visit. The dates stay fixed and only
    // the year varies, so a different result is due to the year.
    void list(const QString& year)
    {
        screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 4, 1));
        screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 4, 30));
        screen.get<QLineEdit>("ed_curryy")->setText(year);
        screen.click("bbt_Select");
    }
    drive::Screen<THEL070F1> screen;
};

TEST_P(StatusBoard, ListsEachWorkplaceAndRoundWithCountsPeriodsAndClaims)
{
    screen.open(qvs::ScreenRegistry::factory("HEL070F1"), QSize(1400, 700));
    // Read before list() overwrites the field: on opening it holds the current year.
    EXPECT_EQ(screen.get<QLineEdit>("ed_curryy")->text(), QString::number(QDate::currentDate().year()));
    list("2025");
    auto* g = screen.get<StringGrid>("AdvStringGrid1");
    // One heading row and three lines: W1 round 1, W1 round 2 and W2 round 1. The heading
    // therefore counts 3 lines, not 2 workplaces.
    ASSERT_EQ(g->rowCount(), 4);
    EXPECT_EQ(g->cells(hel::BdCustnm, 0), "회사명(3)");
    QStringList rows;
    for (int r = 1; r < g->rowCount(); ++r) {
        QStringList cells;
        // Joining with bars keeps empty cells visible, so a count in the wrong column changes the
        // text.
        for (int c = 0; c < hel::BoardColumns; ++c)
            cells << g->cells(c, r);
        rows << cells.join('|');
    }
    EXPECT_EQ(rows.join('\n').toStdString(), QStringList({
        "1|가공장|2025-04-02 ~ 2025-04-03||1|1|1||2025-04-05 ~ 2025-04-05||1||2025-04-10 ~ 2025-04-10|1||"
        "2025-04-12 ~ 2025-04-12|||",
        "2|가공장|2025-04-15 ~ 2025-04-15|1|||||||||||||||",
        "3|나상사|2025-04-04 ~ 2025-04-04|||1||||||||||||1|"}).join('\n').toStdString());
    // Counts stand right, periods centred, the received and claim counts shaded.
    const auto align = [&](int c) { return g->item(1, c)->textAlignment() & Qt::AlignHorizontal_Mask; };
    EXPECT_EQ(align(hel::BdReceived), Qt::AlignRight);
    EXPECT_EQ(align(hel::BdPeriod), Qt::AlignHCenter);
    for (int c : {hel::BdReceived, hel::BdInsOpen}) {
        ASSERT_NE(g->item(2, c), nullptr);
        EXPECT_EQ(g->item(2, c)->background().color(), QApplication::palette().color(QPalette::Button));
    }

    // The sheet: the criteria in row 1, column 4; the heading in row 4 from column 1.
    const QList<excel::SheetCell> cells = screen->SheetCells();
    // Stops here if the sheet is empty, since the next checks read its first cell.
    ASSERT_FALSE(cells.isEmpty());
    EXPECT_EQ(cells[0].row, 1);
    EXPECT_EQ(cells[0].col, 4);
    EXPECT_TRUE(cells[0].text.startsWith("2025-04-01 ~ 2025-04-30"));
    EXPECT_TRUE(cells[0].text.endsWith(" 종합현황판"));
    // Finds a cell by its sheet position. The marker returned when there is none tells a missing
    // cell from one with empty text.
    const auto cell = [&](int row, int col) {
        for (const excel::SheetCell& c : cells)
            if (c.row == row && c.col == col)
                return c.text;
        return QStringLiteral("<none>");
    };
    EXPECT_EQ(cell(4, 1), "순번");
    EXPECT_EQ(cell(4, 19), "사업장청구기간");
    // The heading is in row 4, so the third line falls in row 7; sheet columns count from 1, which
    // puts the workplace name in column 2.
    EXPECT_EQ(cell(7, 2), "나상사");

    // The year is always a condition: none lists nothing.
    list("");
    EXPECT_EQ(g->cells(hel::BdCustnm, 1), "");
    EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
}

// Parameterised tests run only once instantiated; the plain StatusBoardCells test does not need
// this.
QVS_BOTH_ENGINES(StatusBoard);
