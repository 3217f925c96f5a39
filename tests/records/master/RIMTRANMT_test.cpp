/*
 * Checks the IMTRANMT record class, which stores one visit per CUSTCD, ORDDAT and RESINO. Tests
 * write through the visit helper, read back by key or through the list that joins the workplace,
 * and count rows by SQL to catch a write that added or lost one. Reads that find nothing return
 * -1.
 */
#include "platform/core/Settings.h"
#include "records/master/RIMTRANMT.h"
#include "WorkplaceFixture.h"

class VisitRecords : public WorkplaceTest {
protected:
    QStringList tables() const override { return {"IMTRANMT", "IMCUSTMT"}; }
    // The texts differ from column to column, so a value bound to the wrong column shows up when
    // it is read back.
    static void visit(const QString& cust, const QString& date, const QString& resident, const QString& text = "공정",
                      const QString& place = {})
    {
        RIMTRANMT().Insert({.CUSTCD = cust,
                            .ORDDAT = date,
                            .RESINO = resident,
                            .WOKNME = text,
                            .COMTXT = "지도",
                            .EXEDAT = "20240101",
                            .EXEDT2 = "20240103",
                            .REMAK2 = "내용",
                            .REMAK3 = "특이",
                            .DISTXT = "사후",
                            .WOKTXT = "업무",
                            .REMARK = "문제",
                            .DISTX2 = "계획",
                            .COMTX2 = "지도2",
                            .DOCTOR = "D01"},
                           place);
    }
};

TEST_P(VisitRecords, KeyReadFillsTheFifteenColumnsAndSavingAnotherResidentAddsARow)
{
    visit("C1", "20240105", "R01");
    RIMTRANMT r;
    EXPECT_EQ(r.SelectByKey("C1", "20240105", "R02"), -1);
    ASSERT_EQ(r.SelectByKey("C1", "20240105", "R01"), 1);
    EXPECT_EQ(r.WOKNME.text(), "공정");
    EXPECT_EQ(r.EXEDT2.text(), "20240103");
    EXPECT_EQ(r.REMARK.text(), "문제");
    EXPECT_EQ(r.DOCTOR.text(), "D01");
    // CUSTNM comes from the joined workplace, so a read by key leaves it null.
    EXPECT_TRUE(r.CUSTNM.isNull());

    visit("C1", "20240105", "R02");
    EXPECT_EQ(count("QVSOCSD", "IMTRANMT"), 2);
    // Update writes the whole row and not just the columns given: COMTXT is left out here and is
    // therefore emptied.
    const IMTRANMTRow changed = {
        .CUSTCD = "C1", .ORDDAT = "20240105", .RESINO = "R01", .WOKNME = "새 공정", .REMARK = "고침", .DOCTOR = "D02"};
    RIMTRANMT().Update(changed);
    // An update whose key matches nothing neither fails nor inserts; the count of 2 further down
    // depends on that.
    RIMTRANMT().Update({.CUSTCD = "C1", .ORDDAT = "20240105", .RESINO = "R09", .WOKNME = "x"});  // no row
    RIMTRANMT u;
    ASSERT_EQ(u.SelectByKey("C1", "20240105", "R01"), 1);
    EXPECT_EQ(u.WOKNME.text(), "새 공정");
    EXPECT_EQ(u.COMTXT.text(), "");
    EXPECT_EQ(u.REMARK.text(), "고침");
    EXPECT_EQ(u.DOCTOR.text(), "D02");
    EXPECT_EQ(u.row(), changed);  // every other text emptied
    EXPECT_EQ(count("QVSOCSD", "IMTRANMT"), 2);
    RIMTRANMT().Delete("C1", "20240105", "R02");
    EXPECT_EQ(RIMTRANMT().SelectByKey("C1", "20240105", "R02"), -1);
    EXPECT_EQ(RIMTRANMT().SelectByKey("C1", "20240105", "R01"), 1);
}

TEST_P(VisitRecords, ListJoinsTheWorkplaceWithinAnInclusiveRange)
{
    workplace("C1", "가 회사");
    workplace("C2", "나 회사");
    visit("C1", "20240101", "R01");
    visit("C2", "20240131", "R01");
    visit("C1", "20240201", "R01");
    visit("C9", "20240115", "R01");  // no workplace row: left out
    RIMTRANMT r;
    // Visits on 20240101 and 20240131, the two ends of the range, both count, and an empty
    // workplace code sets no limit. The names are sorted before the comparison, so the test does
    // not fix the order of the list.
    ASSERT_EQ(r.ListWithWorkplace("20240101", "20240131", ""), 2);
    QStringList names = r.CUSTNM.list();
    names.sort();
    EXPECT_EQ(names, QStringList({"가 회사", "나 회사"}));
    EXPECT_EQ(r.ADDRS1.count(), 2);
    ASSERT_EQ(r.ListWithWorkplace("20240101", "20240229", "C1"), 2);
    EXPECT_EQ(r.CUSTCD.list(), QStringList({"C1", "C1"}));
    EXPECT_EQ(r.TELNO1[0], "02-C1");
    // The one visit in this range is that of C9, which the join drops, hence -1 although the row
    // exists, as the next line shows.
    EXPECT_EQ(RIMTRANMT().ListWithWorkplace("20240110", "20240120", ""), -1);
    EXPECT_EQ(RIMTRANMT().SelectByKey("C9", "20240115", "R01"), 1);
}

TEST_P(VisitRecords, PlaceDNWritesAndDeletesOnTheFieldDatabase)
{
    G_DbName = "QVSOCS";
    // With this G_DbName, the place "DN" leads to QVSOCSC for the insert and the delete alike.
    visit("C1", "20240105", "R01", "x", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMTRANMT"), 1);
    RIMTRANMT().Delete("C1", "20240105", "R01", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMTRANMT"), 0);
}

QVS_BOTH_ENGINES(VisitRecords);
