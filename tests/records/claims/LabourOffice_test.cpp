// The labour-office tables: package lines per workplace and per industry group with
// their agent groups, examinees and sexes, the workplace list behind a group, and
// industry codes that name two groups.
#include "TransmissionFixture.h"
#include "platform/db/Errors.h"
#include "records/claims/RIMTONGMT2.h"
#include "records/master/RIMPAKGMT.h"
#include "records/visit/RIMRESVPT.h"

using namespace claimtest;

class LabourOffice : public TransmissionTest {
protected:
    void SetUp() override
    {
        TransmissionTest::SetUp();
        if (!ready())
            return;
        twoWorkplaces();
        exec("QVSOCSD", "UPDATE IMPATBAT SET SEXTYP = 'M' WHERE PATNUM IN ('P01', 'P03')");
        exec("QVSOCSD", "UPDATE IMPATBAT SET SEXTYP = 'F' WHERE PATNUM = 'P02'");
        exec("QVSOCSD", "UPDATE IMCUSTMT SET MOLTYP = 'Y', INDCOD = 'A0101', JBGSCD = 'L1' WHERE CUSTCD = 'C001'");
        exec("QVSOCSD", "UPDATE IMCUSTMT SET MOLTYP = 'Y', INDCOD = 'A0102', JBGSCD = 'L2' WHERE CUSTCD = 'C002'");
        exec("QVSOCSD", "UPDATE IMCUSTMT SET MOLTYP = 'N', INDCOD = 'A0101' WHERE CUSTCD = 'C003'");
        code("IND", "A0101", "제조업1", {{"DTLTYP", "U01"}});
        code("UPG", "U01", "제조업");
        package("1", "S01", "03");
        package("1", "S03", "03");
        package("2", "S02", "01");
        line("P01", "1", "S01");
        line("P01", "1", "S03");
        line("P01", "2", "S02");
        line("P02", "1", "S01");
        line("P03", "1", "S01");
    }
    static void package(const QString& exmseq, const QString& pkgcod, const QString& grptyp)
    {
        store(rowOf<IMPAKGMTRow>({{"EXAMYY", "2025"}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}, {"GRPTYP", grptyp}}));
    }
    static void line(const QString& patnum, const QString& exmseq, const QString& pkgcod)
    {
        store(rowOf<IMRESVPTRow>({{"PATNUM", patnum},
                                  {"EXMDAT", kDay},
                                  {"EXMSBK", "1"},
                                  {"EXMTYP", "1"},
                                  {"EXMKND", "01"},
                                  {"EXMSEQ", exmseq},
                                  {"PKGCOD", pkgcod},
                                  {"PKGTYP", "01"},
                                  {"ORDDAT", exmseq == "1" ? kDay : kSecond},
                                  {"EXAMYY", "2025"}}));
    }
    static LabourOfficeFilter spring(const QString& jbgscd = {})
    {
        return {.ORDDAT = kFrom, .ORDDT2 = "20250430", .JBGSCD = jbgscd, .EXAMYY = "2025"};
    }
    static inline const QStringList kCounts = {"SBTCNT", "SBSCNT", "SBMCNT", "SBFCNT", "NOXACT", "NOXBCT", "NOXCCT",
                                               "NOXDCT", "NOXECT", "NOXFCT", "NOXGCT", "NOXHCT", "NOXICT"};
};

TEST_P(LabourOffice, WorkplacesAndIndustryGroupsWithTheirLinesPerAgentGroup)
{
    RIMTONGMT2 w;
    ASSERT_EQ(w.SelectLabourOfficeWorkplaces(spring()), 1);  // C002's own code is no industry code
    EXPECT_EQ(rowsOf(w, QStringList{"CUSTNM", "ADDRES", "UPJONM", "ORDDAT"} + kCounts),
              QStringList({"가나상사|서울 1번지|제조업1|2025031020250405|3|1|1|0|1|2|0|0|0|0|0|0|0"}));

    RIMTONGMT2 i;
    ASSERT_EQ(i.SelectLabourOfficeByIndustry(spring()), 1);
    EXPECT_EQ(rowsOf(i, QStringList{"UPJONM", "UPJOCD", "SBCCNT"} + kCounts),
              QStringList({"제조업|U01|2|4|2|1|1|1|3|0|0|0|0|0|0|0"}));
    EXPECT_TRUE(i.CUSTCD.isNull());

    RIMTONGMT2 office;
    ASSERT_EQ(office.SelectLabourOfficeByIndustry(spring("L2")), 1);
    EXPECT_EQ(office.SBCCNT.at(0), "1");
    EXPECT_EQ(RIMTONGMT2().SelectLabourOfficeWorkplaces({.ORDDAT = kFrom, .ORDDT2 = kTo}), -1);  // no year
}

TEST_P(LabourOffice, TheWorkplacesBehindAnIndustryGroup)
{
    RIMTONGMT2 r;
    ASSERT_EQ(r.SelectLabourOfficeWorkplaceList(spring(), "U01"), 2);
    EXPECT_EQ(rowsOf(r, {"CUSTCD", "CUSTYP", "CUSTNM", "SAUPNO", "UPJOCD"}),
              QStringList({"C001|1|가나상사|SC001|A0101", "C002|1|다라공업|1234567890|A0102"}));
    EXPECT_EQ(RIMTONGMT2().SelectLabourOfficeWorkplaceList(spring(), ""), -1);
    exec("QVSOCSD", "UPDATE IMCUSTMT SET INDCOD = 'B0101' WHERE CUSTCD = 'C002'");
    RIMTONGMT2 none;
    ASSERT_EQ(none.SelectLabourOfficeWorkplaceList(spring(), ""), 1);
    EXPECT_EQ(none.CUSTCD.at(0), "C002");
}

TEST_P(LabourOffice, IndustryCodesOfOnePrefixNamingTwoGroupsStopTheIndustryTable)
{
    code("IND", "A0199", "제조업9", {{"DTLTYP", "U02"}});
    RIMTONGMT2 r;
    try {
        r.SelectLabourOfficeByIndustry(spring());
        FAIL() << "two industry groups of one prefix were read as one";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("업종")) << e.message().toStdString();
    }
    EXPECT_TRUE(r.UPJOCD.isNull());
}

QVS_BOTH_ENGINES(LabourOffice);
