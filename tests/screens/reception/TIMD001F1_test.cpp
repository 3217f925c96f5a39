/*
 * Checks the month calendar of reservations twice: first its cell arithmetic through the cal
 * functions alone, then the IMD001F1 screen on a database seeded by the fixture. A month is a grid
 * of seven columns, Sunday first, in blocks of three rows: the day number, then two rows of
 * counts. The screen tests set the month label, run the select slot and click a day, which fills
 * the day list. Choosing a row there loads the panel that the cancel button works on. Messages and
 * questions are caught in lists instead of being shown, so a test clears the messages before the
 * step it measures.
 */
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/shell/TQVSIEXMF.h"
#include "platform/grid/StringGrid.h"
#include "screens/reception/ReservationCalendar.h"
#include "screens/reception/TIMD001F1.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <functional>

// ---- The month's cells, without a window ----

TEST(ReservationCalendar, MonthCellsPlaceEachDayUnderItsWeekday)
{
    // firstCol is the weekday column of day 1, with Sunday as 0. lastCol and lastRow give the cell
    // of the month's last day, and lastRow is a multiple of 3 because a day number stands in the
    // first row of its block.
    struct Case {
        const char* name;
        int year, month, days;
        int firstCol, lastCol, lastRow;  // day 1 is always in block 0
    };
    // The place follows from the offset firstCol + day - 1. For March 2025 the 31st has offset 6 +
    // 30 = 36 = 5 * 7 + 1, so it stands in column 1 of block 5, row 15. The cases reach both the
    // longest layout and a February that fills exactly four blocks, where the 28th ends in column
    // 6, row 9.
    const std::vector<Case> cases = {
        {"begins on a Saturday", 2025, 3, 31, 6, 1, 15},  // the 31st: Monday of block 5
        {"leap February", 2024, 2, 29, 4, 4, 12},
        {"common February beginning on a Sunday", 2026, 2, 28, 0, 6, 9},
        {"December", 2025, 12, 31, 1, 3, 12},
    };
    for (const Case& c : cases) {
        const cal::Month m = cal::BuildMonth(c.year, c.month, {}, 0);
        EXPECT_EQ(m.days, c.days) << c.name;
        EXPECT_EQ(m.at(c.firstCol, 0).text, "1") << c.name;
        // The cell's date is yyyyMMdd with the month padded to two digits, so month 3 gives
        // 20250301.
        EXPECT_EQ(m.at(c.firstCol, 0).date, QStringLiteral("%1%2%3").arg(c.year).arg(c.month, 2, 10, QChar('0')).arg("01"))
            << c.name;
        EXPECT_EQ(m.at(c.lastCol, c.lastRow).text, QString::number(c.days)) << c.name;
        // Type "0" marks a day-number cell. Counting them over the whole grid shows that the blank
        // cells before day 1 and after the last day are not marked as days.
        int dayCells = 0;
        for (int col = 0; col < cal::kColumns; ++col)
            for (int row = 0; row < cal::kRows; ++row)
                dayCells += m.at(col, row).type == "0";
        EXPECT_EQ(dayCells, c.days) << c.name;
    }
    // After a Saturday the next day begins the next block.
    const cal::Month march = cal::BuildMonth(2025, 3, {}, 0);
    // The 2nd has offset 6 + 1 = 7, so it moves to column 0 of block 1, which starts at row 3.
    EXPECT_EQ(march.at(0, 3).text, "2");
    EXPECT_EQ(march.at(0, 3).date, "20250302");
}

TEST(ReservationCalendar, CountRowsOnlyForDaysWithVisitsAndNeverOnSundays)
{
    // Counts are keyed by the same yyyyMMdd text the cells carry as their date. A day without a
    // key differs from a day whose counts are partly zero.
    QHash<QString, cal::DayCounts> counts;
    counts["20250310"] = {.reserved = 3, .received = 2, .cancelled = 1, .completed = 4};
    // This day has an entry, so both count rows are written, zeros included: 예:0/진:0 and 완:0/취:2.
    counts["20250311"] = {.cancelled = 2};  // every visit cancelled
    counts["20250309"] = {.reserved = 5};   // a Sunday
    // The last argument is today's day number, not a date. The 10th has offset 6 + 9 = 15 = 2 * 7
    // + 1, so it stands in column 1, row 6, with its counts in rows 7 and 8.
    const cal::Month m = cal::BuildMonth(2025, 3, counts, 10);
    struct Case {
        int col, row;
        QString text, type;
    };
    // Row 7 joins reserved and received, row 8 completed and cancelled. With 3, 2, 4 and 1 all
    // different, a swapped pair of counts would show.
    for (const Case& c : std::vector<Case>{
             {1, 6, "10", "0"},
             {1, 7, "예:3/진:2", "1"},
             {1, 8, "완:4/취:1", "2"},
             {2, 7, "예:0/진:0", "1"},
             {2, 8, "완:0/취:2", "2"},
             {3, 7, "", "1"},  // a day without visits keeps its types, shows nothing
             {0, 6, "9", "0"},
             {0, 7, "", ""},  // Sundays have no count rows
             {0, 8, "", ""},
         }) {
        EXPECT_EQ(m.at(c.col, c.row).text, c.text) << c.col << "," << c.row;
        EXPECT_EQ(m.at(c.col, c.row).type, c.type) << c.col << "," << c.row;
    }
    // The today cell is the day-number row of the block, not one of its count rows.
    EXPECT_EQ(m.todayCol, 1);
    EXPECT_EQ(m.todayRow, 6);
    // A click on a count row lists its block's day; Sundays and empty cells list nothing.
    EXPECT_EQ(cal::DateOfCell(m, 1, 8), "20250310");
    EXPECT_EQ(cal::DateOfCell(m, 1, 6), "20250310");
    // The cell itself shows the 9th; only the lookup of a date to list turns Sundays away.
    EXPECT_EQ(cal::DateOfCell(m, 0, 6), "");
    EXPECT_EQ(cal::DateOfCell(m, 1, 0), "");  // block 0 holds only Saturday the 1st
    EXPECT_EQ(cal::DateOfCell(m, 6, 17), "");
    // A month without today's day number has no today cell.
    EXPECT_EQ(cal::BuildMonth(2025, 2, {}, 31).todayCol, -1);
}

TEST(ReservationCalendar, MonthButtonsCrossTheYear)
{
    // The month is handled as yyyy-MM text, and a step past January or December must change the
    // year as well.
    EXPECT_EQ(cal::ShiftMonth("2025-01", -1), "2024-12");
    EXPECT_EQ(cal::ShiftMonth("2024-12", 1), "2025-01");
    EXPECT_EQ(cal::ShiftMonth("2025-06", 1), "2025-07");
}

// ---- The screen on both engines ----

namespace {

// Cells are read column first, then row, the same order as cal::Month::at, so the coordinates
// worked out above serve for the screen too.
QString cal001Cell(StringGrid* g, int col, int row) { return g->cells(col, row); }

}  // namespace

// The screen's fixture, run once per database engine. It seeds one day, 10 March 2025, and the
// expected counts and lists below depend on exactly those rows.
class TIMD001F1Calendar : public DbTest {
protected:
    QStringList tables() const override
    {
        // The list is wider than what SetUp fills. IMRECEMT, for one, starts empty and gets its
        // row only in the paid-receipt case.
        return {"IMRESVMT", "IMRESVPT", "IMEXAMMT", "QVSITEMT", "IMOITEMT", "IMHCODMT", "IMOCODMT", "IMEXAMAT",
                "IMMAGAMT", "IMRECEMT", "IMCUSTAT", "IMCUSTMT", "IMCCODMT", "IMPAKGDT", "IMPAKGMT", "IMPATBAT",
                "OSBQUE01", "IMPAKGNT", "IMPOLL1T", "IMEXAMDT", "IMPAKCMT", "IMPAKGKT", "IMCITEMT", "IMJUDGMT", "IMJUDGNT", "IMJUDG7T"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // Nothing may be written while the base fixture reports that its database is not ready.
        if (!ready())
            return;
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        // The names of P2 and P3 sort the other way round from their numbers, so the day list can
        // show that it is ordered by name.
        const char* people[][3] = {{"P1", "김예약", "9001011234567"},
                                   {"P2", "이접수", "8502022234567"},
                                   {"P3", "박완료", "7003031234567"},
                                   {"P4", "최취소", "9504042234567"}};
        for (auto& p : people)
            put("IMPATBAT", {{"PATNUM", p[0]}, {"PATNME", p[1]}, {"RESNO", p[2]}, {"CUSTCD", "C1"}});
        // One visit for each status, all on the same day: A reserved, B received, D completed, C
        // cancelled. Each of the day's four counts is therefore 1.
        visit("P1", "A");
        visit("P2", "B");
        visit("P3", "D");
        visit("P4", "C");
        // Only P1 gets panel values. The codes 1, 2 and 3 differ between the button groups so that
        // the test of the loaded panel can tell which button each code checks.
        exec("QVSOCSD", "UPDATE IMRESVMT SET HEPTYP = '1', EKGTYP = '2', PAPTYP = '1', INSTP1 = '3', "
                        "INSTP2 = '2', INSUNO = '12345', INSCOD = 'I1', REMARK = '오전 방문' WHERE PATNUM = 'P1'");
        put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "PK1"}, {"PKGNME", "일반검진"}, {"PKGTYP", "01"},
                         {"ORDTYP", "1"}});
        put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", "PK1"}, {"PKGNME", "일반검진"},
                         {"PKGTYP", "01"}, {"EXAMYY", "2025"}, {"ORDDAT", "20250310"}});
        put("IMEXAMAT", {{"PATNUM", "P1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"EXMCOD", "E1"}, {"ADDTYP", "Y"}});
        // The two answers differ only in ORDDAT. Cancelling must remove the one of 20250310 and
        // leave the other, though both carry the same EXMDAT.
        for (const char* day : {"20250310", "20250301"})
            put("IMPOLL1T", {{"PATNUM", "P1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", day}, {"QUECOD", "Q1"},
                             {"QUEVAL", "1"}});
        // The names the screen shows in place of codes, looked up by group and code: status A
        // appears as 예약, kind 01 as 일반검진.
        for (const auto& [g, c, n] : std::vector<std::tuple<const char*, const char*, const char*>>{
                 {"STU", "A", "예약"}, {"STU", "B", "접수"}, {"SBK", "1", "상반기"}, {"TYP", "1", "일반"},
                 {"KND", "01", "일반검진"}, {"SEQ", "1", "1차"}})
            put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", n}, {"USETYP", "Y"}});
    }
    void TearDown() override
    {
        // The tests close a screen without deleting it, and no event loop runs afterwards to carry
        // out a posted deletion. It is carried out here, before the base fixture is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    static void visit(const char* patnum, const char* status)
    {
        // Patient and status are all that vary. The other key columns must stay equal to those of
        // the package, examination and answer rows put in SetUp, or these would no longer belong
        // to P1's visit.
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", status},
                         {"CUSTCD", "C1"}, {"PKGNME", "일반검진"}, {"PKGAMT", "35000"}, {"CSTAMT", "10000"},
                         {"INSAMT", "25000"}, {"EXAMYY", "2025"}});
    }
    // The screen on March 2025 with the 10th listed.
    QWidget* openOnMarch()
    {
        QWidget* w = qvs::ScreenRegistry::factory("IMD001F1")(nullptr);
        w->show();
        // The select slot takes the month from this label, so the text has to be set before the
        // slot is invoked.
        w->findChild<QLabel*>("pn_curmon")->setText("2025-03");
        QMetaObject::invokeMethod(w, "bbt_SelectClick");
        // The slot takes the row first and the column second, the reverse of cells(). Row 6,
        // column 1 is the 10th.
        QMetaObject::invokeMethod(w, "AdvStringGrid3ClickCell", Q_ARG(int, 6), Q_ARG(int, 1));
        return w;
    }
    static StringGrid* grid(QWidget* w, const char* name) { return w->findChild<StringGrid*>(name); }
    // Makes the day-list row of the examinee current and clicks it.
    static void choose(QWidget* w, const QString& patnum)
    {
        StringGrid* g = grid(w, "AdvStringGrid1");
        // Row 0 is the header. If no row matches, the current row stays as it was and the click
        // below still goes out, so the caller must name a patient who is in the list.
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cells(TIMD001F1::DayPatnum, r) == patnum)
                g->setCurrentCell(r, 0);
        QMetaObject::invokeMethod(w, "AdvStringGrid1Click");
    }
    // The first value of the result; an empty result gives an empty string rather than a failure.
    static QString value(const QString& sql) { return column("QVSOCSD", sql).value(0); }
    // The sinks below hold pointers to these lists. Members are destroyed in reverse order, so the
    // lists must stay declared first to outlive them.
    QStringList messages_, questions_;
    drive::MessageSink messageSink_{&messages_};
    drive::QuestionSink questionSink_{&questions_};
};

TEST_P(TIMD001F1Calendar, MonthShowsTheDayCountsAndListsADay)
{
    QWidget* w = openOnMarch();
    StringGrid* c = grid(w, "AdvStringGrid3");
    EXPECT_EQ(cal001Cell(c, 1, 6), "10");
    EXPECT_EQ(cal001Cell(c, 1, 7), "예:1/진:1");
    EXPECT_EQ(cal001Cell(c, 1, 8), "완:1/취:1");
    EXPECT_EQ(cal001Cell(c, 2, 7), "");
    EXPECT_EQ(cal001Cell(c, 6, 0), "1");
    StringGrid* days = grid(w, "AdvStringGrid1");
    // Four visits and the header row. Every status is listed, the cancelled visit too.
    ASSERT_EQ(days->rowCount(), 5);
    EXPECT_EQ(days->cells(TIMD001F1::DayOrddat, 0), "검진일자(4)");
    QStringList names;
    for (int r = 1; r < days->rowCount(); ++r)
        names << days->cells(TIMD001F1::DayPatnme, r);
    EXPECT_EQ(names, (QStringList{"김예약", "박완료", "이접수", "최취소"}));
    EXPECT_EQ(days->cells(TIMD001F1::DayOrddat, 1), "2025-03-10");
    EXPECT_EQ(days->cells(TIMD001F1::DayStatus, 1), "예약");
    EXPECT_EQ(days->cells(TIMD001F1::DayKnd, 1), "일반검진");
    EXPECT_EQ(days->cells(TIMD001F1::DayPkgamt, 1), "35,000");
    EXPECT_EQ(days->cells(TIMD001F1::DayCustnm, 1), "한국상사");
    EXPECT_EQ(days->cells(TIMD001F1::DayResno, 1), "9001011234567");
    EXPECT_EQ(days->cells(TIMD001F1::DayStatusCode, 1), "A");

    // A Sunday is refused; a day without visits lists nothing, without a message.
    QMetaObject::invokeMethod(w, "AdvStringGrid3ClickCell", Q_ARG(int, 6), Q_ARG(int, 0));
    EXPECT_EQ(messages_, QStringList{"예약할 수 있는 요일이 아닙니다."});
    // The refused click leaves the list of the 10th in place.
    EXPECT_EQ(days->rowCount(), 5);
    QMetaObject::invokeMethod(w, "AdvStringGrid3ClickCell", Q_ARG(int, 7), Q_ARG(int, 2));
    // The number in the caption tells an empty list from a filled one; row 1 still exists then,
    // with blank cells.
    EXPECT_EQ(days->cells(TIMD001F1::DayOrddat, 0), "검진일자(0)");
    EXPECT_EQ(days->cells(TIMD001F1::DayPatnum, 1), "");
    EXPECT_EQ(messages_.size(), 1);

    // The workplace filter narrows the day list.
    w->findChild<QLineEdit*>("ed_cst")->setText("C9");
    // The day is clicked again because the filter is typed after the list was filled. All four
    // visits belong to C1, so C9 leaves none.
    QMetaObject::invokeMethod(w, "AdvStringGrid3ClickCell", Q_ARG(int, 6), Q_ARG(int, 1));
    EXPECT_EQ(days->cells(TIMD001F1::DayOrddat, 0), "검진일자(0)");

    // The month buttons move across the year.
    w->findChild<QPushButton*>("bbt_before")->click();
    EXPECT_EQ(w->findChild<QLabel*>("pn_curmon")->text(), "2025-02");
    w->close();
}

// A month is shown with today's day number selected; where that day is a Sunday
// the screen lists nothing and says nothing, and a clerk's click on a Sunday is
// told it takes no reservations.
TEST_P(TIMD001F1Calendar, ASelectedSundayListsNothingAndOnlyAClickIsTold)
{
    const int today = QDate::currentDate().day();
    QDate month(2025, 1, 1);
    // Looks for the first month from January 2025 on in which today's day number exists and is a
    // Sunday; for the 15th that is June 2025. The length is tested first because a date such as 31
    // February is invalid and has no weekday.
    while (!(today <= month.daysInMonth() && QDate(month.year(), month.month(), today).dayOfWeek() == Qt::Sunday))
        month = month.addMonths(1);
    QWidget* w = qvs::ScreenRegistry::factory("IMD001F1")(nullptr);
    w->show();
    w->findChild<QLabel*>("pn_curmon")->setText(month.toString("yyyy-MM"));
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("|").toStdString();
    // Column 0 is enough for the refusal. Row 0 there holds a day only when the month begins on a
    // Sunday.
    QMetaObject::invokeMethod(w, "AdvStringGrid3ClickCell", Q_ARG(int, 0), Q_ARG(int, 0));
    EXPECT_EQ(messages_, QStringList{"예약할 수 있는 요일이 아닙니다."});
    w->close();
}

TEST_P(TIMD001F1Calendar, ReceivedVisitShowsItsStateWithoutLoadingThePanel)
{
    QWidget* w = openOnMarch();
    choose(w, "P2");
    EXPECT_EQ(w->findChild<QLabel*>("pn_statnm")->text(), "접수");
    EXPECT_EQ(w->findChild<QLineEdit*>("ed_patnum")->text(), "P2");
    // The visit does have the workplace C1, so the blank name shows that the panel was not loaded.
    EXPECT_EQ(w->findChild<QLabel*>("pn_custnm")->text(), "");
    EXPECT_FALSE(w->findChild<QPushButton*>("bbt_delete")->isEnabled());
    w->close();
}

TEST_P(TIMD001F1Calendar, ReservedVisitLoadsOpensItsPackagesAndCancels)
{
    QWidget* w = openOnMarch();
    choose(w, "P1");
    EXPECT_EQ(w->findChild<QLabel*>("pn_statnm")->text(), "예약");
    EXPECT_EQ(w->findChild<QLabel*>("pn_custnm")->text(), "한국상사");
    EXPECT_EQ(w->findChild<QLineEdit*>("ed_pkgcod")->text(), "PP1");
    EXPECT_EQ(w->findChild<QLineEdit*>("ed_insuno")->text(), "12345");
    EXPECT_EQ(w->findChild<QPlainTextEdit*>("mm_remark")->toPlainText(), "오전 방문");
    // Button names count from 0 and the stored codes from 1: HEPTYP 1 checks rg_heptyp_0, EKGTYP 2
    // checks rg_ekgtyp_1, INSTP1 3 checks rg_instp1_2.
    EXPECT_TRUE(w->findChild<QAbstractButton*>("rg_heptyp_0")->isChecked());
    EXPECT_TRUE(w->findChild<QAbstractButton*>("rg_ekgtyp_1")->isChecked());
    EXPECT_TRUE(w->findChild<QAbstractButton*>("rg_instp1_2")->isChecked());
    EXPECT_EQ(w->findChild<QComboBox*>("cbx_exmknd")->currentData().toString(), "01");
    StringGrid* pk = grid(w, "AdvStringGrid8");
    EXPECT_EQ(pk->cells(TIMD001F1::PkgName, 0), "유해인자(1)");
    EXPECT_EQ(pk->cells(TIMD001F1::PkgName, 1), "일반검진");
    EXPECT_TRUE(w->findChild<QPushButton*>("bbt_delete")->isEnabled());

    // The package dialog gets the visit.
    if (qvs::DialogRegistry::contains("IMD017F1")) {
        QStringList handed;
        // The handler is set up before the double click because a modal dialog holds the call
        // until it closes. Rejecting it lets the test go on; if no dialog came, the list would
        // stay empty and the comparison would fail.
        drive::onNextModal([&handed](QWidget* d) {
            handed << d->property("PatNum").toString() << d->property("ExmDat").toString()
                   << d->property("VisitStatus").toString() << d->property("CustCd").toString()
                   << d->property("PkgCod").toString();
            static_cast<QDialog*>(d)->reject();
        });
        QMetaObject::invokeMethod(w, "AdvStringGrid8DblClick");
        EXPECT_EQ(handed, (QStringList{"P1", "20250310", "A", "C1", "PP1"}));
    }

    messages_.clear();
    w->findChild<QPushButton*>("bbt_delete")->click();
    EXPECT_EQ(questions_.value(0), "김예약(P1)님의 예약 자료를 취소하시겠습니까?");
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("|").toStdString();
    // The visit row itself is kept with status C, while its package and examination rows are
    // deleted.
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P1'"), "C");
    EXPECT_EQ(count("QVSOCSD", "IMRESVPT"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMEXAMAT"), 0);
    // Only the answers of the examination date go.
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDDAT FROM IMPOLL1T"), QStringList{"20250301"});
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
              "김예약(P1)님의 2025-03-10 예약 자료가 취소 되었습니다.");
    // The calendar is refreshed by the cancel itself, without another select: reserved goes from 1
    // to 0 and cancelled from 1 to 2.
    EXPECT_EQ(cal001Cell(grid(w, "AdvStringGrid3"), 1, 7), "예:0/진:1");
    EXPECT_EQ(cal001Cell(grid(w, "AdvStringGrid3"), 1, 8), "완:1/취:2");
    w->close();
}

TEST_P(TIMD001F1Calendar, CancelIsRefusedForAPaidOrNoLongerReservedVisit)
{
    struct Case {
        const char* name;
        const char* change;
        const char* message;
        const char* statusAfter;
    };
    const std::vector<Case> cases = {
        {"a paid receipt",
         "INSERT INTO IMRECEMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, RECDAT, RECNUM, RCPTYP) "
         "VALUES ('P1', '20250310', '1', '1', '01', '1', '20250310', 1, 'Y')",
         "수납내역이 있습니다.\r\n\r\n수납 취소를 하신 후 예약 취소를 하실 수 있습니다.", "A"},
        {"received on another workstation since it was loaded",
         "UPDATE IMRESVMT SET STATUS = 'B' WHERE PATNUM = 'P1'",
         "예약 상태가 아닌 자료는 취소할 수 없습니다.\r\n\r\n(현재 상태: 접수)", "B"},
    };
    for (const Case& c : cases) {
        // The cases share one database. Without this reset and the deletion below, the second case
        // would still meet the first one's paid receipt and be refused for the wrong reason.
        exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'A' WHERE PATNUM = 'P1'");
        exec("QVSOCSD", "DELETE FROM IMRECEMT");
        QWidget* w = openOnMarch();
        choose(w, "P1");
        // The change comes after the visit was loaded, so the panel still holds status A. The
        // refusal shows that the cancel looks at the database again and does not rely on the
        // panel.
        exec("QVSOCSD", c.change);
        messages_.clear();
        w->findChild<QPushButton*>("bbt_delete")->click();
        EXPECT_EQ(messages_, QStringList{c.message}) << c.name;
        EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P1'"), c.statusAfter) << c.name;
        EXPECT_EQ(count("QVSOCSD", "IMRESVPT"), 1) << c.name;
        EXPECT_EQ(count("QVSOCSD", "IMEXAMAT"), 1) << c.name;
        EXPECT_EQ(count("QVSOCSD", "IMPOLL1T"), 2) << c.name;
        w->close();
        // Carries out the closed screen's posted deletion before the next case opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(TIMD001F1Calendar, CancelThatFailsPartWayLeavesTheReservationWhole)
{
    QWidget* w = openOnMarch();
    choose(w, "P1");
    // The last deletion cannot run: everything before it is rolled back.
    exec("QVSOCSD", "DROP TABLE IMPOLL1T");
    messages_.clear();
    w->findChild<QPushButton*>("bbt_delete")->click();
    // The next line reads the first message, so the test has to stop here if there is none.
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].startsWith("자료가 삭제되지 않았습니다.")) << messages_[0].toStdString();
    // The status is the telling value: a cancel kept in part would leave C here or missing rows
    // below.
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P1'"), "A");
    EXPECT_EQ(count("QVSOCSD", "IMRESVPT"), 1);
    EXPECT_EQ(count("QVSOCSD", "IMEXAMAT"), 1);
    w->close();
}

TEST_P(TIMD001F1Calendar, CancelChecksThePanelInOrder)
{
    QWidget* w = openOnMarch();
    choose(w, "P1");
    // Emptied after loading, so the check is seen to read the panel's field and not the stored
    // visit, which still has C1.
    w->findChild<QLineEdit*>("ed_custcd")->clear();
    messages_.clear();
    w->findChild<QPushButton*>("bbt_delete")->click();
    EXPECT_EQ(messages_, QStringList{"거래처 정보가 없습니다."});
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P1'"), "A");
    // Answered No: nothing is checked or written.
    qvs::setQuestionSink([](const QString&) { return false; });
    // Loads the panel again after the field was cleared above. The answer is then the one thing
    // that stops the cancel.
    choose(w, "P1");
    messages_.clear();
    w->findChild<QPushButton*>("bbt_delete")->click();
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P1'"), "A");
    w->close();
}

TEST_P(TIMD001F1Calendar, MenuAndTheDesksNewReservationReachOneCalendar)
{
    resetTestSettings();
    TQVSIEXMF main;
    main.show();
    // Counts the open calendars by object name; a subwindow without a widget is passed over.
    auto calendars = [&main] {
        int n = 0;
        for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
            n += sub->widget() && sub->widget()->objectName() == "IMD001F1";
        return n;
    };
    QWidget* calendar = main.openMenuItem("qv_IMD001F1");
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->findChild<QLabel*>("pn_curmon")->text(), QDate::currentDate().toString("yyyy-MM"));
    EXPECT_EQ(calendar->windowTitle(), "월일별 예약현황 - IMD001F1");
    QWidget* desk = main.openMenuItem("qv_IMD010F1");
    ASSERT_NE(desk, nullptr);
    desk->findChild<QPushButton*>("bbt_daysav")->click();
    // The desk's button must find the calendar opened from the menu and not add a second one.
    EXPECT_EQ(calendars(), 1);
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
        if (sub->widget() == calendar)
            sub->close();
    // Closing may only post the deletion. It has to be carried out before the desk asks for a
    // calendar again, so that the closed one is neither found nor counted. The calendar pointer
    // must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    desk->findChild<QPushButton*>("bbt_daysav")->click();
    // This one is newly opened, so the button works both with and without a calendar already
    // there.
    EXPECT_EQ(calendars(), 1);
}

// Parameterised tests run only when instantiated, which this does for the screen tests. The cell
// tests at the top are plain ones and need no database.
QVS_BOTH_ENGINES(TIMD001F1Calendar);
