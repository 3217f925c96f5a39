// The student checkup statistics offscreen, on both engines.
#include "StatScreenFixture.h"
#include "screens/statistics/TTNG040F1.h"
#include "support/ScreenDriver.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

// Opens the screen on March 2025 without a school, so that a test can check how a search is
// refused before it supplies one.
class StudentScreen : public StatScreenTest {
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
    drive::Screen<TTNG040F1> s;
};

TEST_P(StudentScreen, HeadingsSchoolChecksAndTheListing)
{
    const StringGrid* table = s.get<StringGrid>("AdvStringGrid2");
    // The table is laid out as soon as the screen opens, before any search. The block at row 33
    // spans ten rows, 33 to 42, and so ends with the table.
    EXPECT_EQ(table->rowCount(), 43);
    EXPECT_EQ(table->cells(0, 0) + "|" + table->cells(3, 1) + "|" + table->cells(0, 33) + "|" + table->cells(2, 42),
              "구    분|1학년|각종 검사|검사인원");
    EXPECT_EQ(table->rowSpan(33, 0), 10);
    EXPECT_TRUE(table->cells(3, 2).isEmpty());  // no figures
    EXPECT_FALSE(s.get<QComboBox>("cbx_knd")->isEnabled());
    EXPECT_FALSE(s.get<QPushButton>("bbt_print")->isEnabled());

    // Collects both refusals in order: the first search has no school code, the second has a code
    // but still no name.
    QStringList seen;
    drive::MessageSink sink(&seen);
    s.click("bbt_Select");
    s.type("ed_cst", "C001");
    s.click("bbt_Select");
    EXPECT_EQ(seen, QStringList({"학교 정보가 없습니다.", "학교명이 없습니다."}));

    // The school's name as its look-up leaves it.
    s.get<QLabel>("pn_cst")->setText("가나상사");
    s.click("bbt_Select");
    const StringGrid* g = s.get<StringGrid>("AdvStringGrid1");
    ASSERT_EQ(g->rowCount(), 5);
    EXPECT_EQ(g->cells(TTNG040F1::LcPkgnme, 0), "묶음명(4)");
    // Confirmed visits by department descending: 품질, 총무, 생산.
    EXPECT_EQ(g->cells(2, 1) + g->cells(2, 2) + g->cells(2, 3) + g->cells(2, 4), "P4P2P1P1");
    // The second round takes its first round's package and date.
    const int second = g->cells(TTNG040F1::LcOrddat, 3) == "2025-03-20" ? 3 : 4;
    // The two rows of P1 share a department, so the sort does not settle which comes first. The
    // index is looked up by date, and this check confirms it when row 4 was taken by default.
    EXPECT_EQ(g->cells(TTNG040F1::LcOrddat, second), "2025-03-20");
    EXPECT_EQ(g->cells(TTNG040F1::LcKinds, second) + "|" + g->cells(TTNG040F1::LcFirstDate, second) + "|" +
                  g->cells(TTNG040F1::LcPkgcod, second),
              "배치전+특수|20250305|S0110");
    EXPECT_EQ(g->cells(TTNG040F1::LcKinds, 1), "생애+일반");

    // Printing needs a current row: the button was disabled after opening and is enabled once a
    // listed visit is selected.
    s.get<StringGrid>("AdvStringGrid1")->setCurrentCell(1, 0);
    EXPECT_TRUE(s.get<QPushButton>("bbt_print")->isEnabled());
    s.click("bbt_print");
    ASSERT_NE(TTNG040F1::holder(), nullptr);
}

QVS_BOTH_ENGINES(StudentScreen);
