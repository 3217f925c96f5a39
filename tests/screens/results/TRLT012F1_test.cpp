/*
 * Tests the result check screen "RLT012F1" on two levels. Plain tests call the rule functions
 * directly with small inputs and need no database; the fixture tests then fill the tables, list
 * the visits and see the same rules work through the grids, the Enter key and the save. A visit is
 * listed when one of its number results carries a doubt mark, so the test rows hold a "-" or "*"
 * where a visit has to appear. Results are sorted by their text, and several tests choose values
 * just to fix the row order.
 */
#include "ResultScreenKit.h"

#include "platform/grid/StringGrid.h"
#include "screens/results/TRLT012F1Rules.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <gtest/gtest.h>

using namespace rkit;

namespace {

// In these cases a result is doubtful when its type is a number and its text holds "-" or "*",
// wherever the sign stands: "-3.1" is marked, "12" is not. Words are not marked, and " D" counts
// as "D".
TEST(ResultCheckRules, DoubtMarkReferenceAndType)
{
    struct Case {
        const char *type, *result, *mark;
    } cases[] = {{"D", "-", "●"},       {"D", "12*", "●"}, {"D", "-3.1", "●"}, {"D", "12", ""},
                 {"W", "-", ""},        {"W", "*", ""},    {"D", "", ""},      {" D", "*", "●"}};
    for (const Case& c : cases)
        EXPECT_EQ(rlt012::DoubtMark(c.type, c.result), QString::fromUtf8(c.mark)) << c.type << c.result;
    // Two limits are joined as "70~110" and a lone low limit is shown without the sign. For a word
    // the low value is the whole reference, so the "x" is dropped.
    EXPECT_EQ(kit::RangeText("D", "70", "110", kit::RangeStyle::Checked), "70~110");
    EXPECT_EQ(kit::RangeText("D", "70", "", kit::RangeStyle::Checked), "70");
    EXPECT_EQ(kit::RangeText("W", "음성", "x", kit::RangeStyle::Checked), QStringLiteral("음성"));
    // A type without a word of its own comes back as its code, here "T".
    EXPECT_EQ(rlt012::TypeWord("D") + rlt012::TypeWord("W") + rlt012::TypeWord("T"), QStringLiteral("숫자문자T"));
}

TEST(ResultCheckRules, EnterChecksPressureThenDerivesSevenItems)
{
    using rlt011::Items;
    // 130 over 120 is refused, and a refusal returns no derived cells.
    const auto refused = rlt012::EnterResult(Items{{"HB001", "120"}, {"HB002", "130"}, {"HA001", "170"}}, "M", "40");
    EXPECT_EQ(refused.refused,
              QStringLiteral("최저혈압(이완기)이 최고혈압(수축기) 보다 클수 없습니다.\r\n\r\n다시 확인해 주세요!!!"));
    EXPECT_TRUE(refused.cells.isEmpty());
    // A diastolic alone is above an absent (0) systolic.
    EXPECT_FALSE(rlt012::EnterResult(Items{{"HB002", "80"}}, "M", "40").refused.isEmpty());

    // Height 170 and weight 65 give 65 / (1.7 x 1.7) = 22.49, shown as 22.5. The three OHA inputs
    // give (1 + 2 + 4) / 3 = 2.33, shown as 2.3.
    const auto e = rlt012::EnterResult(Items{{"HA001", "170"}, {"HA002", "65"}, {"HB001", "120"}, {"HB002", "80"},
                                             {"OHA02", "1"}, {"OHA04", "2"}, {"OHA06", "4"}},
                                       "M", "40");
    EXPECT_TRUE(e.refused.isEmpty());
    // Seven cells are returned although some inputs are absent, OB004 being blank. value() gives
    // an empty string for an absent key too, which is why HA007 is tested with contains().
    EXPECT_EQ(e.cells.size(), 7);
    EXPECT_EQ(e.cells.value("HA003"), "22.5");
    EXPECT_EQ(e.cells.value("HA006"), QStringLiteral("정상체중"));
    EXPECT_EQ(e.cells.value("LT006"), QStringLiteral("정상"));
    EXPECT_EQ(e.cells.value("OHA50"), "2.3");
    EXPECT_EQ(e.cells.value("OB004"), "");
    EXPECT_FALSE(e.cells.contains("HA007"));

    // A pressure that is no number is named and checks nothing; derivation goes on.
    const auto bad = rlt012::EnterResult(Items{{"HB001", "12o"}, {"HB002", "80"}, {"HA001", "x"}, {"HA002", "65"}},
                                         "F", "40");
    EXPECT_TRUE(bad.refused.isEmpty());
    EXPECT_TRUE(bad.notNumbers.contains("HB001"));
    EXPECT_TRUE(bad.notNumbers.contains("HA001"));
    EXPECT_EQ(bad.cells.value("HA003"), "");
}

// Fixture with visits that differ by status and items whose name is "N" plus the code, so that the
// name in column 1 cannot be mistaken for the code in column 12.
class TRLT012F1Screen : public ScreenTest {
protected:
    QStringList tables() const override { return ScreenTest::tables() << "QVSITEMT"; }
    // The base has to be set up before ready() is asked. The early return only leaves SetUp();
    // each test asks again and skips itself. "G1" is the group that entered() gives its items.
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (!ready())
            return;
        code("EPG", "G1", "일반", {}, {}, "1");
    }
    // Status "B" is a received visit, "A" one not yet received and "D" a judged one. The year must
    // match the 2025 that entered() writes.
    void checkVisit(const QString& patnum, const QString& status = "B")
    {
        examinee(patnum, "홍길동" + patnum);
        visit(patnum, status);
        exec("QVSOCSD", "UPDATE IMRESVMT SET EXAMYY = '2025' WHERE PATNUM = '" + patnum + "'");
    }
    void entered(const QString& patnum, const QString& code, const QString& result, const QString& type = "D",
                 const QString& low = {}, const QString& high = {})
    {
        // Inserted for the first patient only; later calls with the same code reuse its type and
        // limits.
        if (value("SELECT COUNT(*) FROM QVSITEMT WHERE EXMCOD = '" + code + "'") == "0")
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNMK", "N" + code}, {"RSLTYP", type},
                             {"CHATYP", "Y"}, {"PRNGRP", "G1"}, {"MALELP", low}, {"MALEHP", high},
                             {"FELELP", low}, {"FELEHP", high}, {"RSTUNT", "u"}});
        item(patnum, code, result, type);
        exec("QVSOCSD", "UPDATE IMEXAMMT SET EXAMYY = '2025' WHERE EXMCOD = '" + code + "'");
    }
    static StringGrid* grid(QWidget* w, const char* name) { return w->findChild<StringGrid*>(name); }
    static QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }
    static int rowOf(StringGrid* g, int col, const QString& text)
    {
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->cells(col, r).trimmed() == text)
                return r;
        return -1;
    }
    // Picks the result cell of the row itself before typing, so callers need not care where the
    // previous Enter moved to.
    static void enter(QWidget* w, StringGrid* g, int row, const QString& text)
    {
        g->setCurrentCell(row, 4);
        auto* ed = w->findChild<QLineEdit*>("ed_result");
        ed->setText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(ed, &press);
    }
    // The screen opens with an empty list, so the query button has to be pressed before any visit
    // can be picked.
    std::unique_ptr<QWidget> listed()
    {
        std::unique_ptr<QWidget> w(open("RLT012F1"));
        button(w.get(), "bbt_Select")->click();
        return w;
    }
};

// P1 is listed for its "-" alone. P3 has the same "-" but status "A", and P2 has no doubtful
// result.
TEST_P(TRLT012F1Screen, ListsDoubtfulVisitsAndShowsTheirResultsByText)
{
    if (!ready())
        GTEST_SKIP();
    checkVisit("P1");
    entered("P1", "OB002", "2");
    entered("P1", "L0MC3711", "-", "D", "70", "110");
    entered("P1", "U001", "음성", "W", "음성");
    entered("P1", "HA001", "170");
    checkVisit("P2");  // nothing doubtful
    entered("P2", "HA001", "170");
    checkVisit("P3", "A");  // not received
    entered("P3", "L0MC3711", "-");

    std::unique_ptr<QWidget> w(open("RLT012F1"));
    StringGrid* list = grid(w.get(), "AdvStringGrid1");
    EXPECT_EQ(list->cells(2, 1), "");  // nothing listed before "조회"
    button(w.get(), "bbt_Select")->click();
    EXPECT_EQ(list->cells(1, 0), QStringLiteral("검진일자(1)"));
    EXPECT_EQ(list->cells(2, 1), "P1");
    EXPECT_EQ(list->cells(4, 1), QStringLiteral("○"));
    EXPECT_EQ(w->findChild<QLabel*>("pn_sextyp")->text(), "M");

    StringGrid* g = grid(w.get(), "AdvStringGrid2");
    ASSERT_EQ(g->rowCount(), 4);
    // Sorted by the result text: "-" before the digits before the word.
    EXPECT_EQ(g->cells(12, 0) + g->cells(12, 1) + g->cells(12, 2) + g->cells(12, 3), "L0MC3711HA001OB002U001");
    const int sugar = rowOf(g, 12, "L0MC3711");
    EXPECT_EQ(g->cells(5, sugar), QStringLiteral("●"));
    EXPECT_EQ(g->cells(3, sugar), "70~110");
    EXPECT_EQ(g->cells(6, sugar), QStringLiteral("숫자"));
    EXPECT_EQ(g->cells(5, rowOf(g, 12, "U001")), "");
    // The fasting hours come from a row above the blood sugar only.
    EXPECT_EQ(g->cells(1, sugar), "NL0MC3711");

    // This choice keeps the number items only, so the word item U001 goes and three rows remain.
    w->findChild<QRadioButton*>("rg_rsltyp_1")->click();
    EXPECT_EQ(g->rowCount(), 3);
    EXPECT_EQ(rowOf(g, 12, "U001"), -1);
}

// Visits whose results are all within range are not listed, and the empty list says why.
TEST_P(TRLT012F1Screen, AnEmptyListSaysItHoldsAbnormalResultsOnly)
{
    if (!ready())
        GTEST_SKIP();
    checkVisit("P2");
    entered("P2", "HA001", "170");
    std::unique_ptr<QWidget> w(listed());
    EXPECT_EQ(grid(w.get(), "AdvStringGrid1")->cells(2, 1), "");
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
              QStringLiteral("이상 결과가 있는 자료가 없습니다. 검사결과확인은 이상으로 표시된 결과가 있는 수진자만 보여 줍니다."));
}

// In each case the hours sort above the sugar as text, for instance "*2" before "95" and "4"
// before "95*", which is what lets them label it.
TEST_P(TRLT012F1Screen, FastingHoursLabelTheBloodSugarBelowThem)
{
    if (!ready())
        GTEST_SKIP();
    struct Case {
        const char *patnum, *hours, *sugar, *name;
    } cases[] = {
        {"P1", "-", "95*", "NL0MC3711(식전)"},     // "-" read as 0 hours
        {"P2", "2", "95*", "NL0MC3711(식후2시간)"},
        {"P3", "*2", "95", "NL0MC3711"},          // no number: no label
        {"P4", "4", "95*", "NL0MC3711(식전)"},        // more than 3 hours
    };
    // Each visit needs one doubtful result to be listed: a "*" on the sugar, or in P3 the one on
    // the hours.
    for (const Case& c : cases) {
        checkVisit(c.patnum);
        entered(c.patnum, "OB002", c.hours);
        entered(c.patnum, "L0MC3711", c.sugar);
    }
    std::unique_ptr<QWidget> w = listed();
    StringGrid* list = grid(w.get(), "AdvStringGrid1");
    StringGrid* g = grid(w.get(), "AdvStringGrid2");
    for (const Case& c : cases) {
        // Picking the visit loads its results into the same grid, so the sugar row is looked up
        // anew for each case.
        list->setCurrentCell(rowOf(list, 2, c.patnum), 0);
        EXPECT_EQ(g->cells(1, rowOf(g, 12, "L0MC3711")), QString::fromUtf8(c.name)) << c.patnum;
    }
}

// Types through the rows to see derivation, refusal and recovery, then saves. The row numbers used
// below hold because new values do not sort the grid again.
TEST_P(TRLT012F1Screen, EnterDerivesAndSaveWritesEveryRow)
{
    if (!ready())
        GTEST_SKIP();
    checkVisit("P1");
    entered("P1", "HA001", "1");   // the result texts give the order
    entered("P1", "HA002", "2");
    entered("P1", "HA003", "3");
    entered("P1", "HA006", "4");
    entered("P1", "HB001", "5");
    // The "*" gets the visit listed. It also keeps this value from being read as a number; as 6 it
    // would be above the systolic 5 and refuse the first entries.
    entered("P1", "HB002", "6*");
    std::unique_ptr<QWidget> w = listed();
    StringGrid* g = grid(w.get(), "AdvStringGrid2");
    ASSERT_EQ(g->rowCount(), 6);
    ASSERT_EQ(g->cells(12, 0), "HA001");

    // Enter stores the value and moves down one row. The index in HA003 can only be worked out
    // once the weight is in as well.
    enter(w.get(), g, 0, "170");
    EXPECT_EQ(g->currentRow(), 1);
    enter(w.get(), g, 1, "65");
    EXPECT_EQ(g->cells(4, rowOf(g, 12, "HA003")), "22.5");
    EXPECT_EQ(g->cells(4, rowOf(g, 12, "HA006")), QStringLiteral("정상체중"));

    // The last row takes its value unchecked; the next Enter finds the pressures wrong.
    enter(w.get(), g, 4, "120");
    enter(w.get(), g, 5, "130");
    EXPECT_EQ(g->cells(4, 5), "130");
    // The refusal stops the derivation but not the entry: the cell keeps 180, while HA003 still
    // shows the 22.5 of the old height.
    enter(w.get(), g, 0, "180");
    ASSERT_FALSE(messages_.isEmpty());
    EXPECT_EQ(messages_.last(), QStringLiteral("최저혈압(이완기)이 최고혈압(수축기) 보다 클수 없습니다.\r\n\r\n다시 확인해 주세요!!!"));
    EXPECT_EQ(g->cells(4, 0), "180");
    EXPECT_EQ(g->cells(4, rowOf(g, 12, "HA003")), "22.5");
    // With 70 the pressures are in order, but being the last row it derives nothing. The next
    // Enter does: 65 / (1.8 x 1.8) = 20.06, shown as 20.1.
    enter(w.get(), g, 5, "70");
    enter(w.get(), g, 0, "180");
    EXPECT_EQ(g->cells(4, rowOf(g, 12, "HA003")), "20.1");

    ASSERT_TRUE(button(w.get(), "bbt_update")->isEnabled());
    button(w.get(), "bbt_update")->click();
    EXPECT_EQ(value("SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'HA001'"), "180");
    EXPECT_EQ(value("SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'HA003'"), "20.1");
    EXPECT_EQ(value("SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'HB002'"), "70");
    // No row may be left without a stamp, the derived ones included.
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMEXAMMT WHERE EDTDAT IS NULL"), "0");
}

// Covers both guards: the button is off for a visit listed as judged, and the save looks at the
// stored status again for one judged later.
TEST_P(TRLT012F1Screen, JudgedVisitShowsResultsButIsNeverWritten)
{
    if (!ready())
        GTEST_SKIP();
    checkVisit("P1", "D");
    entered("P1", "HA001", "-");
    checkVisit("P2");
    entered("P2", "HA001", "*");
    std::unique_ptr<QWidget> w = listed();
    StringGrid* list = grid(w.get(), "AdvStringGrid1");
    StringGrid* g = grid(w.get(), "AdvStringGrid2");
    list->setCurrentCell(rowOf(list, 2, "P1"), 0);
    EXPECT_EQ(g->cells(4, 0), "-");
    EXPECT_FALSE(button(w.get(), "bbt_update")->isEnabled());
    list->setCurrentCell(rowOf(list, 2, "P2"), 0);
    EXPECT_TRUE(button(w.get(), "bbt_update")->isEnabled());
    // Judged since the list was built: the stored status refuses the save.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'D' WHERE PATNUM = 'P2'");
    enter(w.get(), g, 0, "170");
    button(w.get(), "bbt_update")->click();
    EXPECT_EQ(value("SELECT RESLT1 FROM IMEXAMMT WHERE PATNUM = 'P2'"), "*");
    // value() gives an empty string for an index out of range, so with no message at all this
    // fails as a comparison and does not crash.
    EXPECT_EQ(messages_.value(messages_.size() - 1), QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
}

// The check screen is reached from the entry screen, takes over its dates and lists at once,
// without a press of the query button.
TEST_P(TRLT012F1Screen, ResultEntryOpensItOnceWithItsDates)
{
    if (!ready())
        GTEST_SKIP();
    checkVisit("P1");
    entered("P1", "HA001", "-");
    std::unique_ptr<QWidget> entry(open("RLT011F1"));
    const QDate yesterday = QDate::currentDate().addDays(-1);
    entry->findChild<QDateEdit*>("dtp_FromDate")->setDate(yesterday);
    // Looks through the top-level windows by object name. Hidden ones are left out, so the size is
    // the number of check screens the user can see.
    auto checks = [] {
        QList<QWidget*> found;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == u"RLT012F1" && top->isVisible())
                found << top;
        return found;
    };
    button(entry.get(), "bbt_rltchk")->click();
    ASSERT_EQ(checks().size(), 1);
    // Declared after the entry screen, so it is destroyed before it.
    std::unique_ptr<QWidget> check(checks().first());
    EXPECT_EQ(check->findChild<QDateEdit*>("dtp_FromDate")->date(), yesterday);
    EXPECT_EQ(check->findChild<QDateEdit*>("dtp_ToDate")->date(), QDate::currentDate());
    EXPECT_EQ(grid(check.get(), "AdvStringGrid1")->cells(2, 1), "P1");

    // A second click brings the open one forward and keeps its dates.
    const QDate earlier = yesterday.addDays(-2);
    check->findChild<QDateEdit*>("dtp_FromDate")->setDate(earlier);
    button(entry.get(), "bbt_rltchk")->click();
    EXPECT_EQ(checks().size(), 1);
    EXPECT_EQ(check->findChild<QDateEdit*>("dtp_FromDate")->date(), earlier);
}

// Instantiates the fixture tests only; the ResultCheckRules tests are plain TESTs and run once
// without it.
QVS_BOTH_ENGINES(TRLT012F1Screen);

}  // namespace
