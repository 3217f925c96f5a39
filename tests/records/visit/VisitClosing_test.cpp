/*
 * Tests the three closing updates of RIMRESVMT, which write the pair MAGDAT and MAGAID on visits
 * in IMRESVMT or clear it again. State "I" closes and "D" reopens; both touch visits of status "B"
 * or "D" alone, and a close passes over a visit that is already closed. The updates differ in how
 * they pick visits: by key and date, by workplace, or by claim number. The parameterized tests
 * reserve visits, run an update and read the table back, while the last test compares the SQL text
 * sent for each server dialect.
 */
#include "VisitFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "support/RecordingSession.h"

class VisitClosing : public VisitTest {
protected:
    // Reads the closing date and user of one visit on kDay. A key that matches nothing gives "<no
    // row>" twice, so a lost row cannot pass for an open visit, which reads as two empty strings.
    static QStringList stamp(const QString& patnum, const QString& exmseq = "1")
    {
        return row("QVSOCSD", "IMRESVMT", {"MAGDAT", "MAGAID"}, visitOf(patnum, kDay, exmseq));
    }
    static const QStringList open() { return {"", ""}; }
};

TEST_P(VisitClosing, ClosingClosesOnlyOpenAndReopensOnlyClosedReceivedVisits)
{
    // The first three strings are the stored state, the next four go to the update, and after is
    // the expected MAGDAT and MAGAID. Where a case expects no change, it mostly passes a new date
    // and user, so that a wrong write would show.
    struct Case {
        const char* name;
        QString status, magdat, magaid;  // before
        QString state, orddat, newDate, newUser;
        QStringList after;
    };
    const QStringList first = {"20250320", "FIRST"};
    const std::vector<Case> cases = {
        {"received, closed", "B", "", "", "I", kDay, "20250331", "CLOSER", {"20250331", "CLOSER"}},
        {"judged, closed", "D", "", "", "I", kDay, "20250331", "CLOSER", {"20250331", "CLOSER"}},
        {"reserved, stays open", "A", "", "", "I", kDay, "20250331", "CLOSER", open()},
        {"cancelled, stays open", "C", "", "", "I", kDay, "20250331", "CLOSER", open()},
        {"other exam date", "B", "", "", "I", "20250311", "20250331", "CLOSER", open()},
        {"closed twice keeps the first", "B", "20250320", "FIRST", "I", kDay, "20250331", "CLOSER", first},
        {"reopened", "B", "20250320", "FIRST", "D", kDay, "", "", open()},
        {"judged, reopened", "D", "20250320", "FIRST", "D", kDay, "", "", open()},
        {"open stays open on reopen", "B", "", "", "D", kDay, "20250331", "CLOSER", open()},
        {"reserved, never reopened", "A", "20250320", "FIRST", "D", kDay, "", "", first},
    };
    for (const Case& c : cases) {
        // Every case reuses the same key, so the previous row has to go before the next insert.
        // The row of the last case stays behind and is the starting point of the steps after the
        // loop.
        exec("QVSOCSD", "DELETE FROM IMRESVMT");
        reserve("P0001", {{"STATUS", c.status}, {"MAGDAT", c.magdat}, {"MAGAID", c.magaid}});
        RIMRESVMT().UpdateClosing({"P0001", kDay, "1", "1", "01", "1"}, c.orddat, c.newDate, c.newUser, c.state);
        EXPECT_EQ(stamp("P0001"), c.after) << c.name;
    }
    // Reopened, then closed again.
    RIMRESVMT().UpdateClosing({"P0001", kDay, "1", "1", "01", "1"}, kDay, "20250401", "AGAIN", "I");
    EXPECT_EQ(stamp("P0001"), first);  // status "A": untouched
    // With status "B" the leftover row can be changed at last. It still carries 20250320/FIRST, so
    // it has to be reopened before the second close can write 20250401/AGAIN; without that step
    // the first stamp would be kept.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'B'");
    RIMRESVMT().UpdateClosing({"P0001", kDay, "1", "1", "01", "1"}, kDay, "", "", "D");
    RIMRESVMT().UpdateClosing({"P0001", kDay, "1", "1", "01", "1"}, kDay, "20250401", "AGAIN", "I");
    EXPECT_EQ(stamp("P0001"), QStringList({"20250401", "AGAIN"}));
}

TEST_P(VisitClosing, ClosingByWorkplaceCoversOneFormKindAndDate)
{
    // P0001 is the one visit the first call may close. The others each miss by one thing: P0002 by
    // workplace, P0003 by status, P0004 by ORDDAT, P0005 by kind, P0006 by being closed already
    // and P0007 by EXMTYP.
    reserve("P0001", {{"STATUS", "B"}, {"CUSTCD", "H0001"}});
    reserve("P0002", {{"STATUS", "D"}, {"CUSTCD", "H0002"}});
    reserve("P0003", {{"STATUS", "A"}, {"CUSTCD", "H0001"}});
    reserve("P0004", {{"STATUS", "B"}, {"CUSTCD", "H0001"}, {"ORDDAT", "20250311"}});
    reserve("P0005", {{"STATUS", "B"}, {"CUSTCD", "H0001"}, {"EXMKND", "02"}});
    reserve("P0006", {{"STATUS", "B"}, {"CUSTCD", "H0001"}, {"MAGDAT", "20250320"}, {"MAGAID", "FIRST"}});
    reserve("P0007", {{"STATUS", "B"}, {"CUSTCD", "H0001"}, {"EXMTYP", "2"}});
    // Pairs each closed visit with its date, which tells which call closed it. The test for NOT
    // NULL relies on open visits holding NULL in MAGDAT, not an empty string.
    auto closed = [] {
        return column("QVSOCSD",
                      "SELECT PATNUM || '/' || MAGDAT FROM IMRESVMT WHERE MAGDAT IS NOT NULL ORDER BY PATNUM");
    };
    RIMRESVMT().UpdateClosingByCompany("1", "01", kDay, "H0001", kDay, "CLOSER", "I");
    EXPECT_EQ(closed(), QStringList({"P0001/20250310", "P0006/20250320"}));
    // An empty workplace means every workplace. P0002 is now closed with 20250312, while P0001
    // keeps 20250310 from the first call because it is no longer open.
    RIMRESVMT().UpdateClosingByCompany("1", "01", kDay, "", "20250312", "CLOSER", "I");
    EXPECT_EQ(closed(), QStringList({"P0001/20250310", "P0002/20250312", "P0006/20250320"}));
    // Reopening respects the workplace too: P0002 of H0002 is cleared, and the closed visits of
    // H0001 stay closed.
    RIMRESVMT().UpdateClosingByCompany("1", "01", kDay, "H0002", "", "", "D");
    EXPECT_EQ(closed(), QStringList({"P0001/20250310", "P0006/20250320"}));
    // MAGAID takes the user passed to the call, while EDITID holds TESTER, so the closing user
    // does not end up in the edit stamp.
    EXPECT_EQ(row("QVSOCSD", "IMRESVMT", {"MAGAID", "EDITID"}, visitOf("P0001")), QStringList({"CLOSER", "TESTER"}));
}

TEST_P(VisitClosing, ClosingByClaimCoversTheVisitsOfTheNumberOnAnyDate)
{
    // R1 stands in URQNUM for P0001, P0002 and P0005 but in CRQNUM for P0003, so the same number
    // has to give different visits by group. P0002 lies on another date and is still covered;
    // P0005 is left out by its status.
    reserve("P0001", {{"STATUS", "B"}, {"URQNUM", "R1"}});
    reserve("P0002", {{"STATUS", "D"}, {"URQNUM", "R1"}, {"ORDDAT", "20250401"}});
    reserve("P0003", {{"STATUS", "B"}, {"CRQNUM", "R1"}});
    reserve("P0004", {{"STATUS", "B"}, {"URQNUM", "R2"}});
    reserve("P0005", {{"STATUS", "A"}, {"URQNUM", "R1"}});
    reserve("P0006", {{"STATUS", "B"}});
    auto closed = [] {
        return column("QVSOCSD", "SELECT PATNUM FROM IMRESVMT WHERE MAGDAT IS NOT NULL ORDER BY PATNUM");
    };
    // An empty claim number must select nothing. P0006 has neither number, so matching empty
    // against empty would close it in both groups.
    RIMRESVMT().UpdateClosingByClaim("", "1", kDay, "CLOSER", "I");
    RIMRESVMT().UpdateClosingByClaim("", "2", kDay, "CLOSER", "I");
    EXPECT_EQ(closed(), QStringList());
    RIMRESVMT().UpdateClosingByClaim("R1", "1", kDay, "CLOSER", "I");
    EXPECT_EQ(closed(), QStringList({"P0001", "P0002"}));
    RIMRESVMT().UpdateClosingByClaim("R1", "2", kDay, "CLOSER", "I");
    EXPECT_EQ(closed(), QStringList({"P0001", "P0002", "P0003"}));
    // Group "1" looks at URQNUM alone, so P0003, closed through CRQNUM, stays closed.
    RIMRESVMT().UpdateClosingByClaim("R1", "1", "", "", "D");
    EXPECT_EQ(closed(), QStringList({"P0003"}));
    RIMRESVMT().UpdateClosingByClaim("R1", "3", "", "", "D");  // any group but "1" is the workplace claim
    EXPECT_EQ(closed(), QStringList());
}

TEST_P(VisitClosing, AClosingStateOtherThanCloseOrReopenIsRefused)
{
    // One visit is open and one closed, so a bad state taken for either a close or a reopen would
    // find a row to change.
    reserve("P0001", {{"STATUS", "B"}});
    reserve("P0002", {{"STATUS", "B"}, {"MAGDAT", "20250320"}, {"MAGAID", "FIRST"}, {"URQNUM", "R1"}});
    // A known EDITID also reveals an update that leaves the closing columns alone but still stamps
    // the row.
    exec("QVSOCSD", "UPDATE IMRESVMT SET EDITID = 'OLD'");
    // COALESCE keeps the line readable for the open visit, since in standard SQL joining a NULL
    // makes the whole text NULL.
    const QStringList before = column(
        "QVSOCSD",
        "SELECT PATNUM || COALESCE(MAGDAT, '-') || COALESCE(MAGAID, '-') || EDITID FROM IMRESVMT ORDER BY PATNUM");
    // The state has to match exactly: lower case is refused, and so are "" and "ID", which a test
    // for letters contained in "ID" would let through.
    for (const QString& state : QStringList{"", "X", "i", "d", "ID"}) {
        EXPECT_THROW(RIMRESVMT().UpdateClosing({"P0002", kDay, "1", "1", "01", "1"}, kDay, kDay, "C", state),
                     db::DbError);
        EXPECT_THROW(RIMRESVMT().UpdateClosingByCompany("1", "01", kDay, "", kDay, "C", state), db::DbError);
        EXPECT_THROW(RIMRESVMT().UpdateClosingByClaim("R1", "1", kDay, "C", state), db::DbError);
        EXPECT_EQ(column("QVSOCSD",
                         "SELECT PATNUM || COALESCE(MAGDAT, '-') || COALESCE(MAGAID, '-') || EDITID FROM IMRESVMT "
                         "ORDER BY PATNUM"),
                  before)
            << state.toStdString();
    }
    // The loop has shown that "X" throws; here the message must name the method and quote the
    // value.
    try {
        RIMRESVMT().UpdateClosing({"P0002", kDay, "1", "1", "01", "1"}, kDay, kDay, "C", "X");
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("RIMRESVMT.UpdateClosing")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("'X'"));
    }
}

QVS_BOTH_ENGINES(VisitClosing);

TEST(VisitClosingStatements, OpenAndClosedTestsInBothServerDialects)
{
    // Each engine gets its own log, in which entry 0 is the close by key and entry 1 the reopen by
    // claim. This holds as long as the first call sends a single statement.
    for (db::Engine e : {db::Engine::Oracle, db::Engine::TSql}) {
        const auto log = recordStatements(e);
        resetTestSettings();
        G_DbName = e == db::Engine::Oracle ? "QVSOCSD" : "QVSOCS";
        RIMRESVMT().UpdateClosing({"P1", kDay, "1", "1", "01", "1"}, kDay, kDay, "U", "I");
        RIMRESVMT().UpdateClosingByClaim("R1", "1", kDay, "U", "D");
        // Oracle stores an empty string as NULL, so one test finds open visits there. SQL Server
        // keeps the two apart and needs both.
        const QString open = e == db::Engine::Oracle ? "MAGDAT IS NULL" : "(MAGDAT IS NULL OR MAGDAT = '')";
        EXPECT_TRUE(log->statements[0].sql.endsWith("   AND STATUS   IN ('B', 'D')\n   AND " + open))
            << log->statements[0].sql.toStdString();
        // MAGDAT > ' ' works for closed visits in both dialects: a comparison with NULL is not
        // true, and SQL Server pads the shorter text, so '' equals ' ' and is not greater.
        EXPECT_TRUE(log->statements[1].sql.contains("URQNUM   = :REQNUM\n   AND MAGDAT   > ' '"))
            << log->statements[1].sql.toStdString();
    }
    db::Databases::clear();
}
