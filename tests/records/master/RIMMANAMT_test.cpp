/*
 * Tests follow-up notices, which are keyed by patient, kind, order date and class. The first suite
 * saves, changes and deletes single rows and sends a row to the field database; the second lists
 * the notices of a period with their remarks and editors' names. The current user is a global that
 * the writers read at the time of the call, so each switch of user has to come before the write it
 * is meant to mark.
 */
#include "platform/core/Settings.h"
#include "records/master/RIMMANAMT.h"
#include "WorkplaceFixture.h"

class FollowUp : public WorkplaceTest {
protected:
    QStringList tables() const override { return {"IMMANAMT"}; }
};

TEST_P(FollowUp, SaveAgainChangesOnlyThePersonTheDateAndTheEditStamp)
{
    RIMMANAMT r;
    EXPECT_EQ(r.SelectByKey("P1", "01", "20240105", "01"), -1);
    EXPECT_TRUE(r.CALNME.isNull());
    r.Insert({.PATNUM = "P1",
              .EXMKND = "01",
              .ORDDAT = "20240105",
              .ORDTYP = "01",
              .CALNME = "김담당",
              .CALDAT = "20240110"});
    r.Insert({.PATNUM = "P1",
              .EXMKND = "01",
              .ORDDAT = "20240105",
              .ORDTYP = "02",
              .CALNME = "이담당",
              .CALDAT = "20240111"});  // another class: its own row
    ASSERT_EQ(r.SelectByKey("P1", "01", "20240105", "01"), 1);
    EXPECT_EQ(r.CALNME.text(), "김담당");
    EXPECT_EQ(r.CALDAT.text(), "20240110");
    EXPECT_EQ(r.EDITID.text(), "TESTER");
    // Read before the update, so the entry date can be compared afterwards and shown to be
    // unchanged.
    const auto before = select("QVSOCSD", "SELECT ENTDAT, ENTEID FROM IMMANAMT WHERE ORDTYP = '01'");

    G_UserId = "NURSE2";
    RIMMANAMT().Update("P1", "01", "20240105", "01", "박담당", "20240112");
    RIMMANAMT().Update("P9", "01", "20240105", "01", "x", "20240112");  // no row: nothing
    RIMMANAMT u;
    ASSERT_EQ(u.SelectByKey("P1", "01", "20240105", "01"), 1);
    EXPECT_EQ(u.CALNME.text(), "박담당");
    EXPECT_EQ(u.EDITID.text(), "NURSE2");
    const auto after = select("QVSOCSD", "SELECT ENTDAT, ENTEID FROM IMMANAMT WHERE ORDTYP = '01'");
    // Entry date and entry user keep their first values, while EDITID above has moved to NURSE2.
    EXPECT_EQ(after.at(0, 0), before.at(0, 0));
    EXPECT_EQ(after.at(1, 0), "TESTER");
    EXPECT_EQ(count("QVSOCSD", "IMMANAMT"), 2);

    // The 0 is not a count of deleted rows: the row did exist, and the next line shows that it is
    // gone.
    EXPECT_EQ(RIMMANAMT().Delete("P1", "01", "20240105", "01"), 0);
    EXPECT_EQ(RIMMANAMT().SelectByKey("P1", "01", "20240105", "01"), -1);
    EXPECT_EQ(RIMMANAMT().SelectByKey("P1", "01", "20240105", "02"), 1);
}

TEST_P(FollowUp, InsertAndDeleteWithPlaceDNReachTheFieldDatabase)
{
    // From this database, "DN" must route both the insert and the delete to QVSOCSC. The count in
    // QVSOCS proves that no second copy is kept there.
    G_DbName = "QVSOCS";
    RIMMANAMT().Insert(
        {.PATNUM = "P1", .EXMKND = "01", .ORDDAT = "20240105", .ORDTYP = "01", .CALNME = "a", .CALDAT = "20240110"},
        "DN");
    EXPECT_EQ(count("QVSOCSC", "IMMANAMT"), 1);
    EXPECT_EQ(count("QVSOCS", "IMMANAMT"), 0);
    RIMMANAMT().Delete("P1", "01", "20240105", "01", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMMANAMT"), 0);
}

QVS_BOTH_ENGINES(FollowUp);

class FollowUpLists : public WorkplaceTest {
protected:
    QStringList tables() const override { return {"IMMANAMT", "IMUSERMT"}; }
    static void notice(const QString& patnum, const QString& orddat, const QString& ordtyp)
    {
        // The contact name contains the patient number, so a mixed-up row is visible in the joined
        // output. The editor is whoever G_UserId names when this runs.
        RIMMANAMT().Insert({.PATNUM = patnum,
                            .EXMKND = "01",
                            .ORDDAT = orddat,
                            .ORDTYP = ordtyp,
                            .CALNME = "담당" + patnum,
                            .CALDAT = "20240120"});
    }
};

TEST_P(FollowUpLists, AClassOfAPeriodWithItsTextsAndTheNamesOfTheirEditors)
{
    put("IMUSERMT", {{"USERID", "NURSE1"}, {"USERNM", "김간호"}});
    G_UserId = "NURSE1";
    notice("P2", "20240131", "02");
    notice("P1", "20240101", "02");
    G_UserId = "GONE";  // no such user: the name stays empty
    notice("P3", "20240115", "02");
    notice("P4", "20240115", "03");   // another class
    notice("P5", "20231231", "02");   // before the period
    notice("P6", "20240201", "02");   // after it
    // Written while the user is GONE, yet the list below still expects NURSE1 for P1: storing a
    // remark does not change EDITID. The 0 is returned although the text was written.
    EXPECT_EQ(RIMMANAMT().UpdateRemark("P1", "01", "20240101", "02", "전화로 통보함\r\n재검 권유"), 0);

    RIMMANAMT r;
    // Both ends of the period count, since P1 lies on the first day and P2 on the last.
    ASSERT_EQ(r.ListInPeriod("20240101", "20240131", "02"), 3);
    QStringList rows;
    // Joins each row into one string, so fields and row order are compared together. P3 of the
    // 15th follows P2 of the 31st, so the list is not in date order.
    for (int i = 0; i < r.PATNUM.count(); ++i)
        rows << QStringList{r.PATNUM[i], r.ORDDAT[i], r.CALNME[i], r.REMARK[i], r.EDITID[i], r.USERNM[i]}.join('|');
    EXPECT_EQ(rows, QStringList({"P1|20240101|담당P1|전화로 통보함\r\n재검 권유|NURSE1|김간호",
                                 "P2|20240131|담당P2||NURSE1|김간호", "P3|20240115|담당P3||GONE|"}));
    EXPECT_EQ(ReadTextIMMANAMT("P1", "01", "20240101", "02"), "전화로 통보함\r\n재검 권유");
    EXPECT_EQ(RIMMANAMT().ListInPeriod("20240101", "20240131", "04"), -1);
}

QVS_BOTH_ENGINES(FollowUpLists);
