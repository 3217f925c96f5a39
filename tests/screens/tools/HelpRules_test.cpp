/*
 * Checks the rules of the help screens from the inside out. Plain functions come first: formats,
 * sort keys, date windows, the fee file and the script bytes, none of which needs a database. The
 * fixtures after them run on both engines and look at the tables behind each save, covering what
 * is created, what is overwritten and what a failed save leaves. Fee data passes through three
 * steps in order: ReadFeeCsv splits and checks the bytes, CheckFees turns rows into updates, and
 * ApplyFees writes them to one year. The last fixture opens the notice window itself to see which
 * panel it lands on.
 */
#include "screens/tools/FeeUpload.h"
#include "screens/tools/HelpRules.h"

#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMMEMOCT.h"
#include "records/master/RIMMEMOMT.h"
#include "records/master/RIMPLANPT.h"
#include "support/DbFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QWidget>

TEST(HelpRules, ListFormatsOverdueAndSortKeys)
{
    // The dashes are set by position without asking whether the digits form a date, so the open
    // end 99999999 is shown as 9999-99-99.
    EXPECT_EQ(hel::ListDate("20240105"), "2024-01-05");
    EXPECT_EQ(hel::ListDate("99999999"), "9999-99-99");
    EXPECT_EQ(hel::ListDate(""), "");
    EXPECT_EQ(hel::ListTime("0830"), "08:30");
    // Against today, 20240110, a due date of today or earlier is overdue. Tomorrow's is not, nor
    // is one that has a judged date, nor an empty due date.
    struct Case { const char* chk; const char* jug; bool overdue; } cases[] = {
        {"20240110", "", true}, {"20240109", "", true}, {"20240111", "", false}, {"20240110", "20240105", false},
        {"", "", false}};
    for (const Case& c : cases)
        EXPECT_EQ(hel::IsOverdue(c.chk, c.jug, "20240110"), c.overdue) << c.chk << "/" << c.jug;
    EXPECT_EQ(hel::FlipDirection("A"), "D");
    EXPECT_EQ(hel::FlipDirection("D"), "A");
    // With no direction chosen yet the first flip gives ascending.
    EXPECT_EQ(hel::FlipDirection(""), "A");
    EXPECT_EQ(hel::ReviewSortKey(8), "DOC");
    // A column that cannot be sorted gives an empty key.
    EXPECT_EQ(hel::ReviewSortKey(5), "");
    // The second argument tells which column holds the user, so 15 of 15 and 14 of 14 both give
    // USR, while column 6 gives NME.
    EXPECT_EQ(hel::ScheduleSortKey(15, 15), "USR");
    EXPECT_EQ(hel::ScheduleSortKey(14, 14), "USR");
    EXPECT_EQ(hel::ScheduleSortKey(6, 15), "NME");
}

TEST(HelpRules, DatesWeeksAndWindows)
{
    // Thirteen days later, across the end of the month: 11 days to 31 January and 2 more.
    EXPECT_EQ(hel::DueDate(QDate(2024, 1, 20)), QDate(2024, 2, 2));
    // A week runs from Sunday to Saturday. The two border days are tested because each must stay
    // in its own week and not slip into the next or the previous one.
    struct Case { QDate day, sunday, saturday; } weeks[] = {
        {QDate(2024, 1, 10), QDate(2024, 1, 7), QDate(2024, 1, 13)},   // Wednesday
        {QDate(2024, 1, 7), QDate(2024, 1, 7), QDate(2024, 1, 13)},    // Sunday
        {QDate(2024, 1, 13), QDate(2024, 1, 7), QDate(2024, 1, 13)}};  // Saturday
    for (const Case& c : weeks) {
        EXPECT_EQ(hel::WeekOf(c.day).first, c.sunday) << c.day.toString().toStdString();
        EXPECT_EQ(hel::WeekOf(c.day).second, c.saturday);
    }
    // Counted from Sunday as 1 to Saturday as 7, unlike QDate::dayOfWeek, where Monday is 1 and
    // Sunday 7.
    EXPECT_EQ(hel::WeekdayNumber(QDate(2024, 1, 7)), 1);
    EXPECT_EQ(hel::WeekdayNumber(QDate(2024, 1, 13)), 7);
    // From 1 March 2024 the window starts 60 days back, on 1 January, and ends 10 days back, on 20
    // February, counted through the leap day. The window for visits not judged ends 3 days back.
    EXPECT_EQ(hel::NotSentWindow(QDate(2024, 3, 1)).from, "20240101");
    EXPECT_EQ(hel::NotSentWindow(QDate(2024, 3, 1)).to, "20240220");
    EXPECT_EQ(hel::NotJudgedWindow(QDate(2024, 3, 1)).to, "20240227");
    // The flag allows the open end 99999999, which is refused without it. Eight characters are not
    // enough: 20240230 is no day of the calendar and "2024-01-" is not all digits.
    struct Text { const char* text; bool open; bool ok; } texts[] = {
        {"20240230", false, false}, {"20240229", false, true}, {"99999999", true, true}, {"99999999", false, false},
        {"2024011", false, false}, {"2024-01-", false, false}};
    for (const Text& t : texts)
        EXPECT_EQ(hel::IsDateText(t.text, t.open), t.ok) << t.text;
    EXPECT_TRUE(hel::IsTimeText("0830"));
    // Four digits must also form a time, and hour 24 does not; "8:30" has four characters but a
    // colon among them.
    EXPECT_FALSE(hel::IsTimeText("2460"));
    EXPECT_FALSE(hel::IsTimeText("8:30"));
}

TEST(HelpRules, KindsTextOfAPackageCode)
{
    // Gives an empty name for an unknown code, which is how KindsText learns that a kind does not
    // exist.
    auto names = [](const QString& c) -> QString {
        if (c == "01") return "일반검진";
        if (c == "02") return "생애전환기검진";
        return {};
    };
    // After its first character the package code is read in pairs: A0102 holds 01 and 02. The
    // names are cut to two characters and joined with the later pair in front.
    EXPECT_EQ(hel::KindsText("A0102", names), "생애+일반");
    EXPECT_EQ(hel::KindsText("A01", names), "일반");
    EXPECT_EQ(hel::KindsText("A", names), "");
    EXPECT_EQ(hel::KindsText("A0199", names), "일반");  // an unknown kind adds nothing
}

TEST(HelpRules, FeeFileIsCheckedWholeWithTheLineNumber)
{
    const QByteArray file = "검사코드,검사항목,검사금액,공단금액\r\nA1,혈압,500,400\r\nA2,혈당,500,400,,,,\r\n"
                            "A3,요산,1,2,H3,병원,700,\r\nA4,bad,5x,1\r\n";
    // The reader refuses the whole file at its first bad line ...
    const hel::FeeFile refused = hel::ReadFeeCsv(file);
    EXPECT_TRUE(refused.rows.isEmpty());
    EXPECT_TRUE(refused.fault.startsWith("파일의 5번째 줄: 3번째 항목 검사금액 \"5x\"이(가) 정수가 아닙니다."))
        << refused.fault.toStdString();
    // ... and the save checks the list again before it writes.
    QList<QStringList> rows = hel::ReadFeeCsv(file.left(file.indexOf("A4,"))).rows;
    ASSERT_EQ(rows.size(), 4);
    // Empty fields at the end of a line are kept: A2 has four filled fields and four empty ones.
    EXPECT_EQ(rows[2].size(), 8);
    rows << QStringList{"A4", "bad", "5x", "1"};
    hel::FeeCheck ok = hel::CheckFees(rows.mid(0, 4), {"A1", "A2", "A3"});
    ASSERT_TRUE(ok.error.isEmpty());
    ASSERT_EQ(ok.updates.size(), 4);  // the title line names no item but is walked too
    EXPECT_EQ(ok.updates[1].fee, "500");
    EXPECT_EQ(ok.updates[2].corporationFee, "400");
    // A3 names a hospital code in its fifth field, so the fee comes from the seventh, 700, and the
    // corporation fee becomes 0; the 1 and 2 of the normal fee fields are not used.
    EXPECT_EQ(ok.updates[3].fee, "700");
    EXPECT_EQ(ok.updates[3].corporationFee, "0");
    // A2 and A3 are missing from the item list and go unchecked, while A4 is in it and fails. One
    // bad line leaves no updates at all, so a caller cannot save a part.
    const hel::FeeCheck bad = hel::CheckFees(rows, {"A1", "A4"});
    EXPECT_TRUE(bad.error.startsWith("5번째 줄 A4")) << bad.error.toStdString();
    EXPECT_TRUE(bad.updates.isEmpty());
    // A line whose item the year lacks is not checked: it writes nothing.
    EXPECT_TRUE(hel::CheckFees(rows, {"A1"}).error.isEmpty());
}

TEST(HelpRules, ScriptLinesAreByteExact)
{
    // The quote in C'1 is doubled as SQL demands, each statement ends with \r\n, and the Korean
    // code is expected as the two bytes c7d1 where UTF-8 would take three.
    const QByteArray expected = QByteArray("INSERT INTO IMCITEMT VALUES('2024','C''1','01','A1','','','')\r\n") +
                                "INSERT INTO IMCITEMT VALUES('2024','" + QByteArray::fromHex("c7d1") +
                                "','02','B2','','','')\r\n";
    EXPECT_EQ(hel::ItemScript({{"2024", "C'1", "01", "A1"}, {"2024", "한", "02", "B2"}}), expected);
}

// The tests below call the rule functions with no screen and then read the tables.
class HelpWrites : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMPLANPT", "IMPLANMT", "IMCUSTMT", "IMUSERMT", "IMMEMOMT", "IMMEMOCT", "QVSITEMT", "IMCITEMT",
                "IMVIEWMT", "IMOCODMT", "IMRESVMT", "IMPATBAT"};
    }
};

TEST_P(HelpWrites, NoticesAreNumberedPerKindAndDateWithTheirText)
{
    // The number returned is the next one for its kind and date. An empty text still uses one up,
    // while another kind or another date starts again at 1.
    EXPECT_EQ(hel::PostNotice("MEM", "20240105", "99999999", "첫째"), "1");
    EXPECT_EQ(hel::PostNotice("MEM", "20240105", "99999999", ""), "2");
    EXPECT_EQ(hel::PostNotice("DOT", "20240105", "99999999", "x"), "1");
    EXPECT_EQ(hel::PostNotice("MEM", "20240106", "20240110", "x"), "1");
    EXPECT_EQ(ReadTextIMPLANPT("MEM", "20240105", "1"), "첫째");
    EXPECT_TRUE(hel::ChangeNotice("MEM", "20240105", "1", "20240131", "바뀜"));
    EXPECT_EQ(ReadTextIMPLANPT("MEM", "20240105", "1"), "바뀜");
    // Number 9 does not exist: the change reports false and adds no notice.
    EXPECT_FALSE(hel::ChangeNotice("MEM", "20240105", "9", "20240131", "없음"));
    EXPECT_TRUE(hel::DeleteNotice("MEM", "20240105", "2"));
    EXPECT_FALSE(hel::DeleteNotice("MEM", "20240105", "2"));
    // Four were posted and one deleted; the second delete of the same notice found nothing.
    EXPECT_EQ(count("QVSOCSD", "IMPLANPT"), 3);
}

TEST_P(HelpWrites, OpenNoticesIncludeThoseEndingAfterToday)
{
    put("IMPLANPT", {{"GRPCOD", "MEM"}, {"ORDDAT", "20240101"}, {"ORDNUM", "1"}, {"ENDDAT", "99999999"}});
    put("IMPLANPT", {{"GRPCOD", "MEM"}, {"ORDDAT", "20240101"}, {"ORDNUM", "2"}, {"ENDDAT", "20240301"}});  // after today
    put("IMPLANPT", {{"GRPCOD", "MEM"}, {"ORDDAT", "20240101"}, {"ORDNUM", "3"}, {"ENDDAT", "20240102"}});  // too old
    put("IMPLANPT", {{"GRPCOD", "MEM"}, {"ORDDAT", "20240101"}, {"ORDNUM", "4"}, {"ENDDAT", "20240103"}});  // today - 60
    RIMPLANPT r;
    // The date passed is the earliest end date still listed, and it is included: 20240103 stays
    // and 20240102 drops out.
    ASSERT_EQ(r.ListOpenWithText("MEM", "20240103"), 3);
    EXPECT_EQ(r.ORDNUM[0], "4");
    EXPECT_EQ(r.ORDNUM[1], "2");
    EXPECT_EQ(r.ORDNUM[2], "1");
}

TEST_P(HelpWrites, ScheduleSaveStoresEntryRemarkAndContactTogether)
{
    put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"CONTA1", "옛"}, {"CTTEN1", "1"}});
    IMPLANMTRow row{.CUSTCD = "C1", .ORDDAT = "20240105", .STATIM = "0800", .ORDTIM = "0900", .RECTYP = "Y",
                    .REMARK = "메모"};
    // Workplace and date identify an entry, so this call inserts, and the next one with another
    // start time updates the same row.
    EXPECT_EQ(hel::SaveSchedule(row, "", ""), hel::ScheduleSave::Inserted);
    row.STATIM = "0730";
    EXPECT_EQ(hel::SaveSchedule(row, "김", "010"), hel::ScheduleSave::Updated);
    EXPECT_EQ(ReadTextIMPLANMT("C1", "20240105"), "메모");
    EXPECT_EQ(column("QVSOCSD", "SELECT STATIM FROM IMPLANMT"), QStringList{"0730"});
    EXPECT_EQ(column("QVSOCSD", "SELECT CONTA1 FROM IMCUSTMT"), QStringList{"김"});
    // A failure within the save (a remark too wide for no column, here a start
    // time wider than its column) leaves nothing half-written.
    IMPLANMTRow bad = row;
    bad.ORDDAT = "20240106";
    bad.STATIM = "073000";
    // The contact "박" goes with the same save as the entry, so after the failure the workplace
    // must still have "김" and no second entry may exist.
    EXPECT_ANY_THROW(hel::SaveSchedule(bad, "박", "011"));
    EXPECT_EQ(count("QVSOCSD", "IMPLANMT"), 1);
    EXPECT_EQ(column("QVSOCSD", "SELECT CONTA1 FROM IMCUSTMT"), QStringList{"김"});
    EXPECT_TRUE(hel::DeleteSchedule("C1", "20240105"));
    EXPECT_FALSE(hel::DeleteSchedule("C1", "20240105"));
}

TEST_P(HelpWrites, TextsAreCreatedOnceAndStored)
{
    // True means that the text was created and false that an existing one was replaced, so false
    // is no failure. Saving an empty text empties the stored one but keeps its row.
    EXPECT_TRUE(hel::SaveGuidanceText("TAX", "세금"));
    EXPECT_FALSE(hel::SaveGuidanceText("TAX", ""));
    EXPECT_EQ(ReadTextIMMEMOMT("TAX"), "");
    EXPECT_EQ(count("QVSOCSD", "IMMEMOMT"), 1);
    EXPECT_TRUE(hel::SaveWorkplaceNote("C1", "참고"));
    EXPECT_FALSE(hel::SaveWorkplaceNote("C1", "참고2"));
    EXPECT_EQ(ReadTextIMMEMOCT("C1"), "참고2");
}

TEST_P(HelpWrites, FeesUpdateTheTargetYearAndTheScriptIsWritten)
{
    put("QVSITEMT", {{"EXAMYY", "2024"}, {"EXMCOD", "A1"}, {"EXMNMK", "혈압"}, {"EXMAMT", "1"}, {"INSAMT", "1"}});
    put("QVSITEMT", {{"EXAMYY", "2023"}, {"EXMCOD", "A1"}, {"EXMNMK", "혈압"}, {"EXMAMT", "1"}, {"INSAMT", "1"}});
    const QList<QStringList> rows = hel::ReadFeeCsv("code,name,fee,ins\nA1,x,500,400\nZZ,y,1,1\n").rows;
    // The title line and ZZ are not among the items, so of the three rows only A1 changes
    // anything.
    const hel::FeeCheck check = hel::CheckFees(rows, {"A1"});
    ASSERT_TRUE(check.error.isEmpty());
    EXPECT_EQ(hel::ApplyFees("2024", check.updates, {"A1"}), 1);
    // Ordered by year: 2023 keeps its 1 and 2024 has the new 500.
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMAMT FROM QVSITEMT ORDER BY EXAMYY").join(","), "1,500");

    const QString script = QDir(qvs::dataFolder()).filePath("LOADUP/IMCITEMT.SQL");
    // A script left by an earlier run would make the last check fail; with no extra items the
    // writer returns 0 and creates no file.
    QFile::remove(script);
    EXPECT_EQ(hel::WriteItemScript(), 0);
    EXPECT_FALSE(QFile::exists(script));
}

QVS_BOTH_ENGINES(HelpWrites);

class HelpNoticeWindow : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMPLANPT", "IMPLANMT", "IMCUSTMT", "IMUSERMT", "IMVIEWMT", "IMOCODMT", "IMRESVMT", "IMPATBAT", "IMRESVPT", "IMEXAMMT", "IMJUDGMT"};
    }
    // No event loop runs between tests, so windows waiting for deleteLater are destroyed here,
    // before the base class tears down.
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
};

TEST_P(HelpNoticeWindow, LandsOnTheReviewPanelWhenAssignmentsArePending)
{
    const QString today = QDate::currentDate().toString("yyyyMMdd");
    put("IMPLANPT", {{"GRPCOD", "MEM"}, {"ORDDAT", today}, {"ORDNUM", "1"}, {"ENDDAT", "99999999"}, {"REMARK", "공지"}});
    // The first window opens with no assignment stored and must show the notices, with 0 visits
    // not sent.
    QWidget* w = qvs::ScreenRegistry::factory("HEL031F1")(nullptr);
    w->show();
    StringGrid* notices = w->findChild<StringGrid*>("AdvStringGrid7");
    EXPECT_EQ(notices->cells(3, 0), "상세내용(1)");
    EXPECT_EQ(notices->cells(2, 1), "9999-99-99");
    EXPECT_TRUE(w->findChild<QWidget*>("pn_notviw")->isVisible());
    EXPECT_EQ(w->findChild<QTabWidget*>("PageControl1")->tabText(2), "미의뢰현황(0)");
    w->close();

    put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}});
    put("IMOCODMT", {{"GRPCOD", "DOT"}, {"DTLCOD", "D1"}, {"DTLNME", "김의사"}, {"USETYP", "Y"}});
    put("IMUSERMT", {{"USERID", G_UserId}, {"USERNM", "담당"}});
    // The assignment belongs to the logged-in user and has no judged date, so it is pending. It is
    // added after the first window closed; a new window has to read it.
    put("IMVIEWMT", {{"CUSTCD", "C1"}, {"EXMTYP", "A"}, {"EXMSEQ", "1"}, {"DOCTOR", "D1"}, {"STADAT", today},
                     {"USERID", G_UserId}});
    QWidget* again = qvs::ScreenRegistry::factory("HEL031F1")(nullptr);
    again->show();
    EXPECT_TRUE(again->findChild<QWidget*>("pn_exmtyp")->isVisible());
    EXPECT_FALSE(again->findChild<QWidget*>("pn_notviw")->isVisible());
    EXPECT_EQ(again->findChild<StringGrid*>("AdvStringGrid13")->cells(2, 0), "사업장명(1)");
    again->close();
}

QVS_BOTH_ENGINES(HelpNoticeWindow);
