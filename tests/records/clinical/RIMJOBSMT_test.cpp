/*
 * Runs the IMJOBSMT record class through insert, key read, update, delete and a date-range list
 * against test databases. The tests build their rows with decision(), which fills a complete
 * default row and then overlays the columns a test names, so the same call gives both the written
 * row and the expected one. Rows are written through temporary RIMJOBSMT objects and read back
 * through another object, so the compared values come from the table and not from fields left by
 * the write. The place test sets G_DbName before its first write, because the place argument is
 * exercised under that name.
 */
#include "records/clinical/RIMJOBSMT.h"
#include "AppraisalFixture.h"

namespace {

IMJOBSMTRow decision(const QString& patnum, const QString& exmseq, ColumnTexts given = {})
{
    IMJOBSMTRow r{.PATNUM = patnum,
                  .EXMDAT = "20250310",
                  .EXMSBK = "1",
                  .EXMTYP = "1",
                  .EXMKND = "05",
                  .EXMSEQ = exmseq,
                  .ORDDAT = "20250311",
                  .RSLTYP = "N",
                  .HEPTYP = "Y",
                  .REMARK = "시력 기준 미달",
                  .REMAK2 = ""};
    return setColumns(r, given);
}

}  // namespace

class CivilServantSheet : public AppraisalTest {
protected:
    QStringList tables() const override { return {"IMJOBSMT"}; }
};

TEST_P(CivilServantSheet, OneDecisionPerVisit)
{
    RIMJOBSMT().Insert(decision("P1", "1"));
    // Differs from the first row's key in EXMSEQ alone, so reading back "2" shows that the last
    // key part is compared.
    RIMJOBSMT().Insert(decision("P1", "2", {{"RSLTYP", "D"}, {"HEPTYP", ""}, {"REMAK2", "재검 후 판정"}}));
    RIMJOBSMT r;
    ASSERT_EQ(r.SelectByKey({"P1", "20250310", "1", "1", "05", "2"}), 1);
    EXPECT_EQ(r.row(), decision("P1", "2", {{"RSLTYP", "D"}, {"HEPTYP", ""}, {"REMAK2", "재검 후 판정"}}));
    EXPECT_EQ(RIMJOBSMT().SelectByKey({"P1", "20250310", "1", "1", "05", "3"}), -1);

    // ORDDAT is no key column: the update rewrites it with the decision.
    RIMJOBSMT().Update(decision("P1", "1", {{"ORDDAT", "20250320"}, {"RSLTYP", "Y"}, {"REMARK", ""}}));
    RIMJOBSMT().Update(decision("P9", "1"));  // no row: nothing changes
    RIMJOBSMT u;
    u.SelectByKey({"P1", "20250310", "1", "1", "05", "1"});
    EXPECT_EQ(u.row(), decision("P1", "1", {{"ORDDAT", "20250320"}, {"RSLTYP", "Y"}, {"REMARK", ""}}));
    EXPECT_EQ(count("QVSOCSD", "IMJOBSMT"), 2);
    RIMJOBSMT().Delete({"P1", "20250310", "1", "1", "05", "1"});
    EXPECT_EQ(RIMJOBSMT().SelectByKey({"P1", "20250310", "1", "1", "05", "1"}), -1);
    EXPECT_EQ(count("QVSOCSD", "IMJOBSMT"), 1);
}

TEST_P(CivilServantSheet, DecisionsOfAPeriodInOneRead)
{
    RIMJOBSMT().Insert(decision("P2", "1", {{"ORDDAT", "20250301"}, {"RSLTYP", "Y"}}));
    RIMJOBSMT().Insert(decision("P1", "1", {{"ORDDAT", "20250331"}}));
    RIMJOBSMT().Insert(decision("P1", "2", {{"ORDDAT", "20250401"}}));
    RIMJOBSMT().Insert(decision("P3", "1", {{"ORDDAT", "20250228"}}));
    RIMJOBSMT r;
    // The four rows share EXMDAT 20250310, so the match of 2 rests on ORDDAT. 20250301 and
    // 20250331 lie on the bounds and count; 20250228 and 20250401 lie a day outside and do not.
    ASSERT_EQ(r.ListByExamDates("20250301", "20250331"), 2);
    // P2 was inserted first and has the earlier ORDDAT, yet P1 comes first.
    EXPECT_EQ(r.PATNUM.list(), (QStringList{"P1", "P2"}));
    EXPECT_EQ(r.RSLTYP.list(), (QStringList{"N", "Y"}));
    EXPECT_EQ(RIMJOBSMT().ListByExamDates("20240101", "20240131"), -1);
}

TEST_P(CivilServantSheet, PlaceDNWritesTheSecondDatabaseAndIsNotReadByTheKeyRead)
{
    G_DbName = "QVSOCS";
    RIMJOBSMT().Insert(decision("P1", "1"), "DN");
    EXPECT_EQ(count("QVSOCSC", "IMJOBSMT"), 1);
    EXPECT_EQ(RIMJOBSMT().SelectByKey({"P1", "20250310", "1", "1", "05", "1"}, "DN"), -1);  // the first database
    RIMJOBSMT().Update(decision("P1", "1", {{"RSLTYP", "Y"}}), "DN");
    EXPECT_EQ(column("QVSOCSC", "SELECT RSLTYP FROM IMJOBSMT"), QStringList{"Y"});
    RIMJOBSMT().Delete({"P1", "20250310", "1", "1", "05", "1"}, "DN");
    EXPECT_EQ(count("QVSOCSC", "IMJOBSMT"), 0);
}

QVS_BOTH_ENGINES(CivilServantSheet);
