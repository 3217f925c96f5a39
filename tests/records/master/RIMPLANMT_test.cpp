/*
 * Checks the planned visits in IMPLANMT, held by workplace code and date, through RIMPLANMT.
 * plan() stores a visit and workplace() the master row that the list joins for name and contact;
 * the tests then read, change, sort and delete. A visit without a master row can be read by key
 * but is left out of the list. With G_DbName set to "QVSOCS", the place "DN" sends a call to the
 * second database.
 */
#include "platform/core/Settings.h"
#include "records/master/RIMPLANMT.h"
#include "WorkplaceFixture.h"

class VisitSchedule : public WorkplaceTest {
protected:
    QStringList tables() const override { return {"IMPLANMT", "IMCUSTMT"}; }
    static void plan(const QString& cust, const QString& date, const QString& start, const QString& rec = "N",
                     const QString& user = "U1", const QString& place = {})
    {
        RIMPLANMT().Insert({.CUSTCD = cust,
                            .ORDDAT = date,
                            .STATIM = start,
                            .ORDTIM = "0900",
                            .ORDTXT = "생산직 50명",
                            .RECTYP = rec,
                            .USERID = user,
                            .DOCTOR = "김의사"},
                           place);
    }
};

// REMARK lies outside both calls: Update ignores the value given and keeps the stored 'memo', and
// SelectByKey does not load it, which is why it is cleared in the expected row before the
// comparison. Saving a row read by key therefore does not lose the remark. Update never inserts:
// for a date without a visit the count stays 1.
TEST_P(VisitSchedule, KeyReadAndUpdateOfTheTenColumns)
{
    plan("C1", "20240105", "0730");
    RIMPLANMT r;
    EXPECT_EQ(r.SelectByKey("C1", "20240106"), -1);
    ASSERT_EQ(r.SelectByKey("C1", "20240105"), 1);
    EXPECT_EQ(r.STATIM.text(), "0730");
    EXPECT_EQ(r.SENDAT.text(), "");
    EXPECT_EQ(r.DOCTOR.text(), "김의사");
    exec("QVSOCSD", "UPDATE IMPLANMT SET REMARK = 'memo'");
    IMPLANMTRow changed = {.CUSTCD = "C1",
                           .ORDDAT = "20240105",
                           .STATIM = "0800",
                           .ORDTIM = "1000",
                           .ORDTXT = "사무직",
                           .RECTYP = "Y",
                           .SENDAT = "20240101",
                           .USERID = "U2",
                           .DOCTOR = "이의사",
                           .REMARK = "not written"};
    RIMPLANMT().Update(changed);
    RIMPLANMT().Update({.CUSTCD = "C1",
                        .ORDDAT = "20240109",
                        .STATIM = "0800",
                        .ORDTIM = "1000",
                        .ORDTXT = "x",
                        .RECTYP = "Y",
                        .USERID = "U2"});  // no row: nothing
    EXPECT_EQ(count("QVSOCSD", "IMPLANMT"), 1);
    RIMPLANMT u;
    ASSERT_EQ(u.SelectByKey("C1", "20240105"), 1);
    EXPECT_EQ(u.RECTYP.text(), "Y");
    EXPECT_EQ(u.SENDAT.text(), "20240101");
    EXPECT_EQ(u.USERID.text(), "U2");
    changed.REMARK.clear();
    EXPECT_EQ(u.row(), changed);  // the key read leaves REMARK out
    EXPECT_EQ(column("QVSOCSD", "SELECT REMARK FROM IMPLANMT"), QStringList({"memo"}));
}

// The range includes both end dates, and an empty workplace code means all. The direction applies
// to the first sort key only: with NME and D, 나 회사 comes before 가 회사, yet the two visits of the
// latter run upwards from 20240103 to 20240105. An empty selector sorts by date.
TEST_P(VisitSchedule, ListSortsBySelectorWithTheFirstKeyInTheGivenDirection)
{
    workplace("C1", "가 회사");
    workplace("C2", "나 회사");
    plan("C1", "20240105", "0900", "Y", "U2");
    plan("C1", "20240103", "0700", "N", "U1");
    plan("C2", "20240104", "0800", "N", "U3");
    plan("C9", "20240104", "0800");  // no workplace row
    RIMPLANMT r;
    ASSERT_EQ(r.ListWithWorkplace("", "20240103", "20240105", "NME", "D"), 3);
    EXPECT_EQ(r.CUSTNM.list(), QStringList({"나 회사", "가 회사", "가 회사"}));
    EXPECT_EQ(r.ORDDAT.list(), QStringList({"20240104", "20240103", "20240105"}));
    ASSERT_EQ(r.ListWithWorkplace("", "20240103", "20240105", "ORD", "D"), 3);
    EXPECT_EQ(r.ORDDAT.list(), QStringList({"20240105", "20240104", "20240103"}));
    ASSERT_EQ(r.ListWithWorkplace("", "20240103", "20240105", "", "A"), 3);
    EXPECT_EQ(r.ORDDAT.list(), QStringList({"20240103", "20240104", "20240105"}));
    ASSERT_EQ(r.ListWithWorkplace("", "20240103", "20240105", "REC", "A"), 3);
    EXPECT_EQ(r.RECTYP.list(), QStringList({"N", "N", "Y"}));
    EXPECT_EQ(r.ORDDAT.list(), QStringList({"20240103", "20240104", "20240105"}));
    ASSERT_EQ(r.ListWithWorkplace("C1", "20240101", "20240131", "USR", "D"), 2);
    EXPECT_EQ(r.USERID.list(), QStringList({"U2", "U1"}));
    EXPECT_EQ(r.CONTA1[0], "contact C1");
    EXPECT_EQ(RIMPLANMT().ListWithWorkplace("", "20240106", "20240131", "", "A"), -1);
}

// The join uses CUSTCD without the type, so one stored visit meets two master rows; a caller that
// counts or totals the list has to allow for this.
TEST_P(VisitSchedule, AWorkplaceCodeUnderTwoTypesListsItsVisitTwice)
{
    workplace("C1", "가 회사", "1");
    workplace("C1", "가 회사", "2");
    plan("C1", "20240105", "0900");
    EXPECT_EQ(RIMPLANMT().ListWithWorkplace("", "20240101", "20240131", "", "A"), 2);
}

// Code and date together pick the visit: an empty date throws and nothing is deleted, instead of
// clearing all visits of C1. With "DN" the insert and the delete both act on QVSOCSC.
TEST_P(VisitSchedule, DeleteTakesOneVisitAndRefusesAnEmptyDate)
{
    plan("C1", "20240105", "0900");
    plan("C1", "20240106", "0900");
    EXPECT_THROW(RIMPLANMT().Delete("C1", ""), db::DbError);
    EXPECT_EQ(count("QVSOCSD", "IMPLANMT"), 2);
    RIMPLANMT().Delete("C1", "20240105");
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDDAT FROM IMPLANMT"), QStringList({"20240106"}));

    G_DbName = "QVSOCS";
    plan("C1", "20240105", "0900", "N", "U1", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMPLANMT"), 1);
    RIMPLANMT().Delete("C1", "20240105", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMPLANMT"), 0);
}

QVS_BOTH_ENGINES(VisitSchedule);
