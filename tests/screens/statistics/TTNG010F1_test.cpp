// The workplace checkup status screen offscreen, on both engines.
#include "StatScreenFixture.h"
#include "app/shell/Messages.h"
#include "screens/statistics/TTNG010F1.h"
#include "support/ScreenDriver.h"
#include "support/ResidentNumbers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// Reads the grid from the given row down, so a caller passes 1 to skip a header row and 0 where
// the grid has none.
QList<QStringList> tng010Rows(const StringGrid* g, int from)
{
    QList<QStringList> rows;
    for (int r = from; r < g->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < g->colCount(); ++c)
            row << g->cells(c, r);
        // Empty cells at the end are cut, so expected rows need not be padded to the grid's width.
        // Empty cells between filled ones stay and keep the positions.
        while (!row.isEmpty() && row.last().isEmpty())
            row.removeLast();
        rows << row;
    }
    return rows;
}

}  // namespace

class WorkplaceStatusScreen : public StatScreenTest {
protected:
    void SetUp() override
    {
        StatScreenTest::SetUp();
        if (!ready())
            return;
        // The sink holds a pointer to this fixture, so TearDown has to take it out before the
        // object goes.
        qvs::setMessageSink([this](qvs::MessageKind, const QString& text) { messages << text; });
        s.open();
        // The period and the year are set before any query; the tests count on March 2025 unless
        // they change the dates themselves.
        s.get<QDateEdit>("dtp_FromDate")->setDate({2025, 3, 1});
        s.get<QDateEdit>("dtp_ToDate")->setDate({2025, 3, 31});
        s.type("ed_curryy", "2025");
    }
    void TearDown() override
    {
        qvs::setMessageSink({});
        StatScreenTest::TearDown();
    }
    // The button queries the tab that is current, so the tab has to be changed before the click.
    void select(int tab)
    {
        s.get<QTabWidget>("PageControl1")->setCurrentIndex(tab);
        s.click("bbt_Select");
    }
    QString status() const { return s.get<QStatusBar>("StatusBar1")->currentMessage(); }
    QStringList messages;
    drive::Screen<TTNG010F1> s;
};

TEST_P(WorkplaceStatusScreen, CheckupsPerWorkplaceWithTheirPackages)
{
    EXPECT_EQ(s.get<QComboBox>("cbx_seq")->currentText(), "1차");  // a round is always chosen
    select(0);
    const StringGrid* g = s.get<StringGrid>("AdvStringGrid1");
    EXPECT_EQ(g->cells(TTNG010F1::ExName, 0), "사업장명(2)");
    // Only first rounds count. C001 has four of them from three people, as P2 came twice: 3
    // examinees, 2 men and 1 woman, while P2 is counted under both packages. The period ends on 15
    // March because P1's visit of the 20th is a second round.
    const QList<QStringList> rows = {
        {"1", "가나상사", "서울 1동", "02-1", "김대표", "제조", "3", "2", "1", "123-45-67890", "O1", "", "서울청",
         "이담당", "2025-03-05 ~ 2025-03-15", "생애+일반:2", "배치전+특수:2"},
        {"2", "다라공업", "부산 ", "", "", "", "1", "1", "0", "", "", "", "", "", "2025-03-12 ~ 2025-03-12",
         "배치전+특수:1"}};
    EXPECT_EQ(tng010Rows(g, 1), rows);
    // The map makes the exported cells addressable by row and column. Sheet columns are one higher
    // than grid columns, and grid row 0 is sheet row 4, so grid cell (16, 1) is looked up as row
    // 5, column 17.
    QMap<std::pair<int, int>, QString> sheet;
    for (const excel::SheetCell& c : s->SheetCells())
        sheet[{c.row, c.col}] = c.text;
    // The round's name only for an entry after the first.
    EXPECT_EQ(sheet.value({1, 4}), "20250301 ~ 20250331      사업장별 검진실시현황");
    EXPECT_EQ(sheet.value({4, 2}), "사업장명(2)");
    EXPECT_EQ(sheet.value({5, 17}), "배치전+특수:2");
}

TEST_P(WorkplaceStatusScreen, AYearsWorkplacesInGroupsAtOnceGiveTheMonthsRows)
{
    // The visits are of March: over a year the workplaces' package cells are read
    // in groups at once, and the rows are the month's.
    select(0);
    const StringGrid* g = s.get<StringGrid>("AdvStringGrid1");
    // The rows are copied, because the next query fills the same grid again.
    const QList<QStringList> month = tng010Rows(g, 1);
    // Without this check two empty results would count as equal.
    ASSERT_EQ(month.size(), 2);
    s.get<QDateEdit>("dtp_FromDate")->setDate({2025, 1, 1});
    s.get<QDateEdit>("dtp_ToDate")->setDate({2025, 12, 31});
    select(0);
    EXPECT_EQ(tng010Rows(g, 1), month);
}

TEST_P(WorkplaceStatusScreen, AWorkplaceWithMorePackagesThanSpareColumnsWidensTheGrid)
{
    // Each new examinee brings a package code of their own, Z00 to Z16. With the S0110 that C002
    // already has, that makes 18 package columns.
    for (int i = 0; i < 17; ++i) {
        const QString patnum = QStringLiteral("Q%1").arg(i, 2, 10, QLatin1Char('0'));
        row("IMPATBAT", {{"PATNUM", patnum}, {"SEXTYP", "M"}, {"RESNO", "90010110000" + QString::number(10 + i)},
                         {"PATNME", "추가"}});
        row("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", "20250301"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "02"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250312"}, {"STATUS", "B"},
                         {"CUSTCD", "C002"}, {"PKGCOD", QStringLiteral("Z%1").arg(i, 2, 10, QLatin1Char('0'))},
                         {"EXAMYY", "2025"}});
    }
    select(0);
    const StringGrid* g = s.get<StringGrid>("AdvStringGrid1");
    EXPECT_EQ(g->colCount(), TTNG010F1::ExFirstPackage + 18);
    // A code of three characters has no kind digits in places 4 and 5, so its label is empty and
    // only the count remains.
    EXPECT_EQ(g->cells(TTNG010F1::ExFirstPackage + 17, 2), ":1");  // the last package, beyond column 29
    int exported = 0;
    // Row 6 is the second workplace. Sheet columns start at 1, so "greater than" begins exactly at
    // the first package column.
    for (const excel::SheetCell& c : s->SheetCells())
        exported += c.row == 6 && c.col > TTNG010F1::ExFirstPackage && !c.text.isEmpty();
    EXPECT_EQ(exported, 18);
}

TEST_P(WorkplaceStatusScreen, MeasuredWorkplacesAndTheirCheckupSeason)
{
    select(1);
    const QStringList measured = {"1", "가나상사", "서울 1동", "02-1", "김대표", "제조업", "2025-03-10 ~ 2025-03-12",
                                  "123-45-67890", "서울청"};
    EXPECT_EQ(tng010Rows(s.get<StringGrid>("AdvStringGrid2"), 1), QList<QStringList>({measured}));
    // This tab counts people per package, not visits: P1 has S0110 in rounds 1 and 2 but adds one
    // to it, and P1's two third rounds give ":1".
    select(2);
    // Every round of the season from 1 March; the third rounds have no package.
    EXPECT_EQ(tng010Rows(s.get<StringGrid>("AdvStringGrid3"), 1),
              QList<QStringList>({measured + QStringList{"생애+일반:2", "배치전+특수:2", ":1"}}));
    EXPECT_EQ(s.get<StringGrid>("AdvStringGrid3")->cells(1, 0), "사업장명(1)");
    // A kind that no first round's package carries leaves no workplace.
    auto* knd = s.get<QComboBox>("cbx_knd");
    knd->setCurrentIndex(knd->findText("수시검진"));
    select(2);
    EXPECT_EQ(status(), "등록된 자료가 없습니다.");
    // The positive case shows that the empty result before it came from the kind and not from the
    // other conditions.
    knd->setCurrentIndex(knd->findText("일반검진"));
    select(2);
    EXPECT_EQ(tng010Rows(s.get<StringGrid>("AdvStringGrid3"), 1).size(), 1);
}

TEST_P(WorkplaceStatusScreen, BilledSpecialCheckupsOfOneWorkplace)
{
    // The first query runs without a workplace and must end in the status message, not in a list
    // of all workplaces.
    select(3);
    EXPECT_EQ(status(), "등록된 자료가 없습니다.");  // no workplace chosen
    s.type("ed_cst", "C001");
    select(3);
    EXPECT_EQ(s.get<QLabel>("Panel23")->text(), "부서명(2)");
    // The earliest billed third round; a billed visit without amount adds 0.
    const QList<QStringList> rows = {
        {"1", "E1", "을", "총무", "820202-2000002", "2025-03-15", "배치전+특수", "특수A", "0", "", "0", "", "0", "0"},
        {"2", "E2", "갑", "생산", "800101-1000001", "2025-03-05", "배치전+특수", "특수A", "50,000", "특수2차",
         "20,000", "추적", "7,000", "77,000"}};
    // This grid has its captions outside, so its rows are read from 0. P1's total is 50,000 +
    // 20,000 + 7,000 = 77,000; the 9,000 of the later third round is left out.
    EXPECT_EQ(tng010Rows(s.get<StringGrid>("AdvStringGrid4"), 0), rows);
    QMap<std::pair<int, int>, QString> sheet;
    for (const excel::SheetCell& c : s->SheetCells())
        sheet[{c.row, c.col}] = c.text;
    EXPECT_EQ(sheet.value({4, 3}), "을");  // the first examinee in sheet row 4
    EXPECT_EQ(sheet.value({5, 14}), "77,000");
    // The workplace's cost list: the numbers masked in the file, whole on the screen.
    EXPECT_EQ(sheet.value({4, 5}), "820202-2******");
    EXPECT_EQ(sheet.value({5, 5}), "800101-1******");
    // The two checks above look at known cells; this one goes over the complete export, so a
    // number appearing in another column is found too.
    EXPECT_TRUE(wholeResidentNos(s->SheetCells()).isEmpty()) << wholeResidentNos(s->SheetCells()).join(' ').toStdString();
}

TEST_P(WorkplaceStatusScreen, AYearThatIsNotFourDigitsIsRefusedBeforeAnyQuery)
{
    // A valid query comes first, so the grid holds rows that a refused query could wrongly clear
    // or replace.
    select(0);
    const QList<QStringList> before = tng010Rows(s.get<StringGrid>("AdvStringGrid1"), 1);
    for (const char* year : {"25", "20x5", ""}) {
        s.get<QLineEdit>("ed_curryy")->setText(year);
        // Clearing the list in each pass makes the comparison prove exactly one message per
        // refused year.
        messages.clear();
        select(0);
        EXPECT_EQ(messages, QStringList({"적용년도를 숫자 4자리로 입력하십시오."})) << year;
        EXPECT_EQ(tng010Rows(s.get<StringGrid>("AdvStringGrid1"), 1), before) << year;
    }
}

// Tests written with TEST_P run only once they are instantiated, so without this line none of the
// above would be executed.
QVS_BOTH_ENGINES(WorkplaceStatusScreen);
