// The daily cash book and the closing sums.
#include "ChargeFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/exam/RIMMACAST.h"
#include "records/exam/RIMMASUMT.h"

namespace {

// Writes cash book and closing sum rows through their record classes and reads them back by key,
// by period and by neighbouring day. Two builders each give a complete row and a test overrides
// just the columns it is about, so the same builder call also serves as the expected value.
// Updates are checked against entry stamps planted with plain SQL, and refused amounts by reading
// the stored row again. The last test switches the global database names, so its steps depend on
// the names and rows left by the steps before.
IMMACASTRow cashDay(const QString& magdat, ColumnTexts given = {})
{
    // The amounts agree with each other: 100000 + 55000.5 - 30000 = 125000.5. The half shows that
    // a fraction survives storing.
    IMMACASTRow r{.MAGDAT = magdat,
                  .EXMTYP = "A",
                  .CARAMT = "100000",
                  .CAHAMT = "55000.5",
                  .RECAMT = "30000",
                  .BALAMT = "125000.5",
                  .REMARK = "메모 " + magdat,
                  .MAGAID = "CLOSER"};
    return setColumns(r, given);
}

IMMASUMTRow sums(ColumnTexts given = {})
{
    IMMASUMTRow r{.MAGDAT = kChargeDay,
                  .EXMTYP = "1",
                  .CUSTCD = "H0001",
                  .PKGCOD = "01",
                  .MAGCNT = "007",
                  .PKGAMT = "110000",
                  .CSTAMT = "60000",
                  .INSAMT = "40000",
                  .CADAMT = "500",
                  .PADAMT = "1000",
                  .CASAMT = "0",
                  .CARAMT = "0",
                  .REMARK = "",
                  .MAGAID = "CLOSER"};
    return setColumns(r, given);
}

}  // namespace

// Adds nothing of its own: ChargeTest::tables() already names IMMACAST and IMMASUMT.
class DailyCash : public ChargeTest {};

TEST_P(DailyCash, CashBookRowsByKeyAndByPeriod)
{
    // 20250306 is left out on purpose: the key miss and the empty period below rely on that gap.
    for (const char* day : {"20250303", "20250304", "20250305", "20250307"})
        RIMMACAST().Insert(cashDay(day));
    // Same day under another EXMTYP, the second key part. It must stay out of the lists for "A"
    // and outlive the delete of the "A" row.
    RIMMACAST().Insert(cashDay("20250304", {{"EXMTYP", "B"}}));
    RIMMACAST k;
    ASSERT_EQ(k.SelectByKey("20250304", "A"), 1);
    EXPECT_EQ(k.row(), cashDay("20250304"));
    EXPECT_EQ(col("SELECT ENTEID || ' ' || EDITID || ' ' || EDITIP FROM IMMACAST WHERE MAGDAT = '20250304' AND "
                  "EXMTYP = 'A'"),
              QStringList{"TESTER TESTER 10.1.2.3"});
    EXPECT_EQ(k.SelectByKey("20250306", "A"), -1);
    // A miss leaves the fields of the previous read standing, so a caller has to go by the -1 and
    // not by the fields.
    EXPECT_EQ(k.MAGDAT.text(), "20250304");

    struct Case {
        QString from, to, spare;
        QStringList days;
    };
    // Both ends of the period count and the newest day comes first. The spare argument changes
    // nothing, and a period turned round finds no row.
    const std::vector<Case> cases = {
        {"20250301", "20250331", "", {"20250307", "20250305", "20250304", "20250303"}},
        {"20250304", "20250305", "whatever", {"20250305", "20250304"}},
        {"20250305", "20250305", "", {"20250305"}},
        {"20250306", "20250304", "", {}},
    };
    for (const Case& c : cases) {
        RIMMACAST m;
        m.MAGDAT.setText("kept");
        const int n = m.ListByDateRange(c.from, c.to, "A", c.spare);
        EXPECT_EQ(n, c.days.isEmpty() ? -1 : int(c.days.size())) << c.from.toStdString();
        EXPECT_EQ(c.days.isEmpty() ? QStringList{m.MAGDAT.text()} : m.MAGDAT.list(),
                  c.days.isEmpty() ? QStringList{"kept"} : c.days)
            << c.from.toStdString();
    }

    // The receipt button saves the day again; the closing cancel deletes it.
    exec("QVSOCSD", "UPDATE IMMACAST SET ENTDAT = '20250304 080000', ENTEID = 'FIRST'");
    // With CAHAMT at 0 the balance is 100000 + 0 - 30000 = 70000. The entry stamps set just above
    // must survive the update.
    const IMMACASTRow changed = cashDay("20250304", {{"CAHAMT", "0"}, {"BALAMT", "70000"}, {"MAGAID", "OTHER"}});
    RIMMACAST().Update(changed);
    ASSERT_EQ(k.SelectByKey("20250304", "A"), 1);
    EXPECT_EQ(k.row(), changed);
    EXPECT_EQ(col("SELECT ENTDAT || ' ' || ENTEID FROM IMMACAST WHERE MAGDAT = '20250304' AND EXMTYP = 'A'"),
              QStringList{"20250304 080000 FIRST"});
    EXPECT_EQ(RIMMACAST().SelectByKey("20250304", "B"), 1);
    RIMMACAST().Delete("20250304", "A");
    EXPECT_EQ(RIMMACAST().SelectByKey("20250304", "A"), -1);
    EXPECT_EQ(RIMMACAST().SelectByKey("20250304", "B"), 1);

    // An amount that is no number writes nothing.
    for (const char* column : {"CARAMT", "CAHAMT", "RECAMT", "BALAMT"})
        for (const QString& bad : QStringList{"", "1,000", "십만"}) {
            // The insert aims at a day without a row and the update at a stored one, so the reads
            // after the loop would show a partial write of either. Empty text is refused too, not
            // taken as 0.
            EXPECT_THROW(RIMMACAST().Insert(cashDay("20250310", {{column, bad}})), db::ConversionError) << column;
            EXPECT_THROW(RIMMACAST().Update(cashDay("20250305", {{column, bad}})), db::ConversionError) << column;
        }
    EXPECT_EQ(RIMMACAST().SelectByKey("20250310", "A"), -1);
    ASSERT_EQ(k.SelectByKey("20250305", "A"), 1);
    EXPECT_EQ(k.row(), cashDay("20250305"));
}

// The rows next to a day, whichever days between have none: the balance a day
// carries over and the closing a cancel waits for; another form's rows are not
// the in-house chain.
TEST_P(DailyCash, TheRowsBeforeAndAfterADaySkipTheDaysWithoutOne)
{
    // The balance is the day's last two digits, which tells the rows apart: "03" is stored as a
    // number and reads back as 3.
    for (const char* day : {"20250303", "20250305", "20250310"})
        RIMMACAST().Insert(cashDay(day, {{"BALAMT", QString::fromLatin1(day).right(2)}}));
    RIMMACAST().Insert(cashDay("20250307", {{"EXMTYP", "B"}}));
    const struct {
        const char* day;
        const char* before;  // MAGDAT:BALAMT, or empty
        const char* after;
    } cases[] = {
        {"20250303", "", "20250305"},         {"20250304", "20250303:3", "20250305"},
        {"20250306", "20250305:5", "20250310"}, {"20250310", "20250305:5", ""},
        {"20250314", "20250310:10", ""},      {"20250228", "", "20250303"},
    };
    // The day itself is not its own neighbour: 20250310 has a row, yet gets 20250305 before it and
    // nothing after. From 20250306 the next is 20250310, past the "B" row of 20250307.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        RIMMACAST before, after;
        const bool found = before.SelectLastBefore(c.day, "A") > 0;
        EXPECT_EQ(found ? before.MAGDAT.text() + ':' + before.BALAMT.text() : QString(), c.before);
        EXPECT_EQ(after.SelectFirstAfter(c.day, "A") > 0 ? after.MAGDAT.text() : QString(), c.after);
    }
}

TEST_P(DailyCash, ClosingSumsKeepTheHeadCountAsGiven)
{
    // The leading zero of "0110000" is lost in the number column, so the row equals the builder's
    // 110000, while "007" in MAGCNT keeps its zeros.
    RIMMASUMT().Insert(sums({{"PKGAMT", "0110000"}}));
    RIMMASUMT k;
    ASSERT_EQ(k.SelectByKey(kChargeDay, "1", "H0001", "01"), 1);
    EXPECT_EQ(k.row(), sums());  // the amounts as numbers, MAGCNT as its text
    EXPECT_EQ(k.SelectByKey(kChargeDay, "1", "H0001", "02"), -1);

    exec("QVSOCSD", "UPDATE IMMASUMT SET ENTEID = 'FIRST'");
    const IMMASUMTRow changed = sums({{"MAGCNT", "8"}, {"CSTAMT", "65000"}, {"REMARK", "재집계"}});
    RIMMASUMT().Update(changed);
    ASSERT_EQ(k.SelectByKey(kChargeDay, "1", "H0001", "01"), 1);
    EXPECT_EQ(k.row(), changed);
    EXPECT_EQ(col("SELECT ENTEID || ' ' || EDITID FROM IMMASUMT"), QStringList{"FIRST TESTER"});

    // MAGCNT is not in this list because it is kept as text.
    for (const char* column : {"PKGAMT", "CSTAMT", "INSAMT", "CADAMT", "PADAMT", "CASAMT", "CARAMT"}) {
        // PKGCOD "02" makes a new key, so the insert cannot fail as a duplicate of the stored row.
        EXPECT_THROW(RIMMASUMT().Insert(sums({{"PKGCOD", "02"}, {column, "x"}})), db::ConversionError) << column;
        EXPECT_THROW(RIMMASUMT().Update(sums({{column, ""}})), db::ConversionError) << column;
    }
    EXPECT_EQ(count("QVSOCSD", "IMMASUMT"), 1);
    ASSERT_EQ(k.SelectByKey(kChargeDay, "1", "H0001", "01"), 1);
    EXPECT_EQ(k.row(), changed);
}

// The writers' "DN" names the copy database for the inserts and the second
// database for the cash book's delete; on the in-house session every place is it.
TEST_P(DailyCash, InsertsReachTheCopyDatabaseDeletesTheSecond)
{
    G_DbName = "QVSOCS";
    G_DbName2 = "QVSOCSC";
    G_DbNameCopy = "QVSOCS";
    RIMMACAST().Insert(cashDay("20250303"), "DN");
    RIMMASUMT().Insert(sums(), "DN");
    EXPECT_EQ(count("QVSOCSD", "IMMACAST"), 1);
    EXPECT_EQ(count("QVSOCSD", "IMMASUMT"), 1);
    EXPECT_EQ(count("QVSOCSC", "IMMACAST"), 0);
    // The same key now stands in both databases, so the counts after the delete tell which one it
    // reached.
    put("IMMACAST", {{"MAGDAT", "20250303"}, {"EXMTYP", "A"}, {"CARAMT", "1"}}, "QVSOCSC");
    RIMMACAST().Delete("20250303", "A", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMMACAST"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMMACAST"), 1);
    // "DO" is no place of these writers.
    G_DbName = "QVSOCSC";
    // The unknown place falls back to the session's database, now QVSOCSC: the row lands there,
    // and the delete leaves the in-house row of 20250303 alone.
    RIMMACAST().Insert(cashDay("20250304"), "DO");
    RIMMACAST().Delete("20250303", "A", "DO");
    EXPECT_EQ(count("QVSOCSC", "IMMACAST"), 1);
    EXPECT_EQ(count("QVSOCSD", "IMMACAST"), 1);

    G_DbName = "QVSOCSD";
    // G_DbName2 still names QVSOCSC, but on the in-house session the delete takes the in-house
    // row, leaving 20250305 as the one day there.
    RIMMACAST().Delete("20250303", "A", "DN");
    RIMMACAST().Insert(cashDay("20250305"), "DN");
    EXPECT_EQ(column("QVSOCSD", "SELECT MAGDAT FROM IMMACAST"), QStringList{"20250305"});
    EXPECT_EQ(count("QVSOCSC", "IMMACAST"), 1);
}

QVS_BOTH_ENGINES(DailyCash);
