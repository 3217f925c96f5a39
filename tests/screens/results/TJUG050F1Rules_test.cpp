// The cancer-screening confirmation: a visit confirmed with its organ stamps or
// withdrawn, by the visit row as stored, each in one transaction; the bulk pass
// over the marked rows and the claimed count of the list.
#include "support/DbFixture.h"
#include "screens/results/TJUG050F1Rules.h"
#include "app/shell/Messages.h"
#include "platform/db/Errors.h"

#include <gtest/gtest.h>

namespace {

// Runs the confirmation rules straight against the database, with no form involved, and checks
// both the returned outcome and the stored rows. Each test puts in visits, and organ rows where it
// needs them, then names a visit through day(), whose key must match what the fixture's helpers
// write. The single calls, Confirm and Withdraw, come first; the bulk passes are then held to the
// same outcomes row by row, and the claim checks close the file. Two tests drop an organ table to
// force a failure in the middle of a confirmation.
const QString kDay = QStringLiteral("20250310");
// The tables whose JUGDAT a confirmation stamps when the visit has a row there. The fixture also
// needs them in its table list.
const QStringList kOrgans = {"IMCANGMT", "IMCANMAT", "IMCANCCT", "IMCANHMT", "IMCANUMT"};

// The fields are filled by position, in the column order that visit() and organ() write. A changed
// value must be changed in all three, or the rules will not find the rows.
VisitDay day(const QString& patnum) { return {patnum, kDay, "1", "B", "04", "1", kDay}; }

class CancerConfirmation : public DbTest {
protected:
    QStringList tables() const override { return QStringList{"IMRESVMT"} + kOrgans; }
    // A return here ends only SetUp, not the test, which is why each test asks ready() again and
    // skips itself.
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        resetTestSettings();
    }
    // STATUS "B" is a visit not yet confirmed and "D" a confirmed one. The doctor is always D1, so
    // a test can see that the rules leave it alone.
    void visit(const QString& patnum, const QString& status, const QString& jugdat = {})
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "04"},
                         {"EXMSEQ", "1"}, {"ORDDAT", kDay}, {"STATUS", status}, {"JUGDAT", jugdat}, {"JUGDOT", "D1"}});
    }
    // The old stamp 20240101 differs from all other dates used here, so an untouched organ row can
    // be told from a newly stamped one.
    void organ(const QString& table, const QString& patnum)
    {
        put(table, {{"PATNUM", patnum}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "04"},
                    {"EXMSEQ", "1"}, {"ORDDAT", kDay}, {"JUGDAT", "20240101"}});
    }
    // Column and table names cannot be bound, so they are joined into the text, while the patient
    // number is bound. A missing row and an empty column both give an empty string.
    static QString stored(const QString& col, const QString& patnum, const QString& table = "IMRESVMT")
    {
        const db::ResultSet r = select("QVSOCSD", "SELECT " + col + " FROM " + table + " WHERE PATNUM = :P",
                                       {{"P", db::Value::fromText(patnum)}});
        return r.rows > 0 ? r.at(0, 0).trimmed() : QString();
    }
};

TEST_P(CancerConfirmation, ConfirmStampsTheOrganRowsThereAreAndWithdrawalKeepsThemAndTheDoctor)
{
    if (!ready())
        GTEST_SKIP();
    visit("P1", "B");
    organ("IMCANGMT", "P1");
    organ("IMCANHMT", "P1");
    organ("IMCANMAT", "P2");  // another visit's row stays

    const jug050::Judgement c = jug050::Confirm(day("P1"), "20250315");
    EXPECT_EQ(c.result, jug050::Judged::Done);
    EXPECT_EQ(c.STATUS, "D");
    EXPECT_EQ(c.JUGDAT, "20250315");
    EXPECT_EQ(stored("STATUS", "P1"), "D");
    EXPECT_EQ(stored("JUGDAT", "P1"), "20250315");
    EXPECT_EQ(stored("JUGDOT", "P1"), "D1");
    EXPECT_TRUE(isStamp(stored("EDTDAT", "P1")));
    EXPECT_EQ(stored("JUGDAT", "P1", "IMCANGMT"), "20250315");
    EXPECT_EQ(stored("JUGDAT", "P1", "IMCANHMT"), "20250315");
    EXPECT_EQ(stored("JUGDAT", "P2", "IMCANMAT"), "20240101");
    // Confirming must not create organ rows: IMCANMAT still has only the one of P2, the other two
    // none.
    for (const QString& t : QStringList{"IMCANMAT", "IMCANCCT", "IMCANUMT"})
        EXPECT_EQ(count("QVSOCSD", t), t == u"IMCANMAT" ? 1 : 0) << t.toStdString();  // no row made

    const jug050::Judgement w = jug050::Withdraw(day("P1"));
    EXPECT_EQ(w.result, jug050::Judged::Done);
    EXPECT_EQ(w.STATUS, "B");
    EXPECT_EQ(stored("STATUS", "P1"), "B");
    EXPECT_EQ(stored("JUGDAT", "P1"), "");
    EXPECT_EQ(stored("JUGDOT", "P1"), "D1");
    EXPECT_EQ(stored("JUGDAT", "P1", "IMCANGMT"), "20250315");
}

TEST_P(CancerConfirmation, ActsOnTheVisitAsStored)
{
    if (!ready())
        GTEST_SKIP();
    visit("PD", "D", "20250101");
    visit("PB", "B");
    organ("IMCANGMT", "PD");
    // A visit already in the wanted state gives AsStored with its stored status and date, and an
    // unknown one gives Missing with both empty.
    struct Case {
        const char* patnum;
        bool confirm;
        jug050::Judged result;
        const char* status;
        const char* jugdat;
    } cases[] = {
        {"PD", true, jug050::Judged::AsStored, "D", "20250101"},  // not confirmed again: its date stays
        {"PB", false, jug050::Judged::AsStored, "B", ""},          // not withdrawn
        {"PX", true, jug050::Judged::Missing, "", ""},
        {"PX", false, jug050::Judged::Missing, "", ""},
    };
    for (const Case& c : cases) {
        const jug050::Judgement j = c.confirm ? jug050::Confirm(day(c.patnum), "20250315") : jug050::Withdraw(day(c.patnum));
        EXPECT_EQ(j.result, c.result) << c.patnum << c.confirm;
        EXPECT_EQ(j.STATUS, c.status) << c.patnum;
        EXPECT_EQ(j.JUGDAT, c.jugdat) << c.patnum;
    }
    EXPECT_EQ(stored("JUGDAT", "PD"), "20250101");
    EXPECT_EQ(stored("JUGDAT", "PD", "IMCANGMT"), "20240101");
    EXPECT_EQ(stored("STATUS", "PB"), "B");
    // An empty edit stamp shows that the visit was not written at all, not even with equal values.
    EXPECT_TRUE(stored("EDTDAT", "PB").isEmpty());
}

TEST_P(CancerConfirmation, AFailedStampUndoesTheConfirmation)
{
    if (!ready())
        GTEST_SKIP();
    visit("P1", "B");
    organ("IMCANGMT", "P1");
    // With this table gone the confirmation fails while stamping. The old values checked below
    // show that the visit and the IMCANGMT row are rolled back together.
    exec("QVSOCSD", "DROP TABLE IMCANUMT");
    EXPECT_THROW(jug050::Confirm(day("P1"), "20250315"), db::DbError);
    EXPECT_EQ(stored("STATUS", "P1"), "B");
    EXPECT_EQ(stored("JUGDAT", "P1"), "");
    EXPECT_EQ(stored("JUGDAT", "P1", "IMCANGMT"), "20240101");
}

TEST_P(CancerConfirmation, BulkPassTakesTheMarkedRowsAndStampsTheOrgans)
{
    if (!ready())
        GTEST_SKIP();
    visit("P1", "B");
    visit("P2", "B");
    visit("P3", "D", "20250101");
    visit("P4", "B");
    organ("IMCANCCT", "P4");
    // The results refer to rows by their index in this list. Index 1 is unmarked and index 3 does
    // not exist as a visit, so 0, 2 and 4 are handled.
    const std::vector<jug050::BulkRow> rows = {
        {day("P1"), true}, {day("P2"), false}, {day("P3"), true}, {day("PX"), true}, {day("P4"), true}};

    const jug050::BulkPass c = jug050::ConfirmMarked(rows, "20250315");
    // -1 means that no row failed; otherwise this is the index of the failing row.
    EXPECT_EQ(c.failed, -1);
    ASSERT_EQ(c.handled.size(), 3u);  // the gone visit left out
    EXPECT_EQ(c.handled[0].first, 0);
    EXPECT_EQ(c.handled[0].second.result, jug050::Judged::Done);
    EXPECT_EQ(c.handled[1].first, 2);
    EXPECT_EQ(c.handled[1].second.result, jug050::Judged::AsStored);
    EXPECT_EQ(c.handled[1].second.JUGDAT, "20250101");
    EXPECT_EQ(c.handled[2].first, 4);
    EXPECT_EQ(stored("STATUS", "P2"), "B");
    EXPECT_EQ(stored("JUGDAT", "P3"), "20250101");
    EXPECT_EQ(stored("JUGDAT", "P4"), "20250315");
    EXPECT_EQ(stored("JUGDAT", "P4", "IMCANCCT"), "20250315");  // the bulk pass stamps as the single one

    // Withdrawal of the marked: P1, P3 and P4; P2 stays as it is (not confirmed).
    const jug050::BulkPass w = jug050::WithdrawMarked(
        {{day("P1"), true}, {day("P2"), true}, {day("P3"), true}, {day("P4"), false}});
    // The unconfirmed P2 is still reported, as AsStored, while the unmarked P4 is passed over and
    // stays confirmed.
    ASSERT_EQ(w.handled.size(), 3u);
    EXPECT_EQ(w.handled[1].second.result, jug050::Judged::AsStored);
    for (const char* p : {"P1", "P3"})
        EXPECT_EQ(stored("STATUS", p), "B") << p;
    EXPECT_EQ(stored("STATUS", "P4"), "D");
    EXPECT_EQ(stored("JUGDAT", "P4", "IMCANCCT"), "20250315");
}

TEST_P(CancerConfirmation, BulkPassStopsAtTheFailingVisit)
{
    if (!ready())
        GTEST_SKIP();
    visit("P1", "D", "20250101");
    visit("P2", "B");
    visit("P3", "B");
    // P1 is already confirmed and needs no stamp, so it passes despite the missing table. P2, at
    // index 1, is the first to need it and fails, and P3 is not confirmed after that.
    exec("QVSOCSD", "DROP TABLE IMCANHMT");
    const jug050::BulkPass c =
        jug050::ConfirmMarked({{day("P1"), true}, {day("P2"), true}, {day("P3"), true}}, "20250315");
    EXPECT_EQ(c.failed, 1);
    EXPECT_EQ(c.error, qvs::failureText(db::DbError("x", "x")).text);  // the general sentence, in Korean
    EXPECT_FALSE(c.details.isEmpty());
    // done() does not count a visit that was merely found as stored; P1 is in handled but adds
    // nothing here.
    EXPECT_EQ(c.done(), 0);
    ASSERT_EQ(c.handled.size(), 1u);
    EXPECT_EQ(c.handled[0].second.result, jug050::Judged::AsStored);
    for (const char* p : {"P2", "P3"})
        EXPECT_EQ(stored("STATUS", p), "B") << p;
}

TEST_P(CancerConfirmation, ClaimedCountReadsTheStoredClaimNumbers)
{
    if (!ready())
        GTEST_SKIP();
    for (const char* p : {"P1", "P2", "P3", "P4"})
        visit(p, "D", "20250101");
    exec("QVSOCSD", "UPDATE IMRESVMT SET CRQNUM = 'C1' WHERE PATNUM = 'P1'");
    exec("QVSOCSD", "UPDATE IMRESVMT SET URQNUM = 'U1' WHERE PATNUM = 'P2'");
    exec("QVSOCSD", "UPDATE IMRESVMT SET CRQNUM = 'C2', URQNUM = 'U2' WHERE PATNUM = 'P3'");
    EXPECT_TRUE(jug050::Claimed(day("P1")));
    EXPECT_TRUE(jug050::Claimed(day("P2")));
    EXPECT_FALSE(jug050::Claimed(day("P4")));
    EXPECT_FALSE(jug050::Claimed(day("PX")));
    // Either claim number is enough, and P3 with both counts once: P1, P2 and P3 make 3. P4 has no
    // number and PX no row, so neither counts.
    EXPECT_EQ(jug050::ClaimedCount({day("P1"), day("P2"), day("P3"), day("P4"), day("PX")}), 3);
    EXPECT_EQ(jug050::ClaimedCount({day("P4")}), 0);
}

}  // namespace

// Instantiates the suite; without it none of the TEST_P bodies above would run.
QVS_BOTH_ENGINES(CancerConfirmation);
