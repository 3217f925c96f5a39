// The labour-office tables: package lines per workplace and per industry group with
// their agent groups, examinees and sexes, the workplace list behind a group, and
// industry codes that name two groups.
#include "TransmissionFixture.h"
#include "platform/db/Errors.h"
#include "records/claims/RIMTONGMT2.h"
#include "records/master/RIMPAKGMT.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/claims/REQ100Rules.h"
#include "screens/claims/TransmissionRules.h"

using namespace claimtest;

// Seeds two workplaces of one industry group and a third left out of the tables, then checks the
// labour-office reads at two levels. RIMTONGMT2 is read directly for its lines, examinees, sexes
// and agent groups, and the req100 functions are read for the rows, headings and totals built for
// the screen. SetUp gives the tests the same rows, and a test that needs another situation changes
// them through SQL before it reads. The expected strings are the read columns joined by '|', so
// their order follows the column list passed to rowsOf.
class LabourOffice : public TransmissionTest {
protected:
    void SetUp() override
    {
        TransmissionTest::SetUp();
        // The updates below need the tables and rows of the base fixture, so nothing is seeded
        // when it is not ready.
        if (!ready())
            return;
        twoWorkplaces();
        // These values feed SBMCNT and SBFCNT: P01 is the one man and P02 the one woman in the
        // expected industry row.
        exec("QVSOCSD", "UPDATE IMPATBAT SET SEXTYP = 'M' WHERE PATNUM IN ('P01', 'P03')");
        exec("QVSOCSD", "UPDATE IMPATBAT SET SEXTYP = 'F' WHERE PATNUM = 'P02'");
        exec("QVSOCSD", "UPDATE IMCUSTMT SET MOLTYP = 'Y', INDCOD = 'A0101', JBGSCD = 'L1' WHERE CUSTCD = 'C001'");
        // A0102 gets no IND row here. C002 is therefore missing from the workplace table, yet it
        // still counts in group U01 through A0101, which has the same prefix.
        exec("QVSOCSD", "UPDATE IMCUSTMT SET MOLTYP = 'Y', INDCOD = 'A0102', JBGSCD = 'L2' WHERE CUSTCD = 'C002'");
        // C003 carries C001's industry code but 'N', and the industry row still expects two
        // workplaces, not three.
        exec("QVSOCSD", "UPDATE IMCUSTMT SET MOLTYP = 'N', INDCOD = 'A0101' WHERE CUSTCD = 'C003'");
        // The industry name comes from IND and the group name from UPG, linked by DTLTYP: A0101
        // leads to U01, which leads to 제조업.
        code("IND", "A0101", "제조업1", {{"DTLTYP", "U01"}});
        code("UPG", "U01", "제조업");
        package("1", "S01", "03");
        package("1", "S03", "03");
        package("2", "S02", "01");
        // P01 has three lines, two in agent group "03" and one in "01". They give SBTCNT 3 but
        // SBSCNT 1, with NOXACT 1 and NOXBCT 2.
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
    // The order date depends on the sequence: "1" is ordered on kDay and the others on kSecond.
    // P01 has both, which is why its workplace shows a period and not a single day.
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
    // An empty jbgscd leaves the labour office open, so C001 of L1 and C002 of L2 are both read.
    static LabourOfficeFilter spring(const QString& jbgscd = {})
    {
        return {.ORDDAT = kFrom, .ORDDT2 = "20250430", .JBGSCD = jbgscd, .EXAMYY = "2025"};
    }
    // The expected rows list these thirteen counts in this order; moving a name here shifts the
    // numbers in the tests that use it.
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
    // Adds C002's single line to C001's three: 4 lines, 2 examinees, one man and one woman, and
    // NOXBCT 2 + 1 = 3.
    ASSERT_EQ(i.SelectLabourOfficeByIndustry(spring()), 1);
    EXPECT_EQ(rowsOf(i, QStringList{"UPJONM", "UPJOCD", "SBCCNT"} + kCounts),
              QStringList({"제조업|U01|2|4|2|1|1|1|3|0|0|0|0|0|0|0"}));
    // An industry row stands for several workplaces, so the read leaves the workplace code unset.
    EXPECT_TRUE(i.CUSTCD.isNull());

    RIMTONGMT2 office;
    // Office L2 has C002 alone, so the same group shrinks from two workplaces to one.
    ASSERT_EQ(office.SelectLabourOfficeByIndustry(spring("L2")), 1);
    EXPECT_EQ(office.SBCCNT.at(0), "1");
    // A filter without EXAMYY returns -1 instead of reading across years.
    EXPECT_EQ(RIMTONGMT2().SelectLabourOfficeWorkplaces({.ORDDAT = kFrom, .ORDDT2 = kTo}), -1);  // no year
}

// An examinee's general visit of the same day (an oral checkup taken as 일반) is no
// special checkup: its package lines count under no special visit.
TEST_P(LabourOffice, AGeneralVisitOfTheSameDayAddsNothingToTheSpecialCounts)
{
    // P01 now has two visits on kDay that differ in kind. The line stored below belongs to kind
    // "02", so SBTCNT has to stay 3; counting it would give 4.
    visit("P01", "C001", {{"EXMKND", "02"}, {"PKGCOD", "P02"}});
    package("1", "G01", "");
    store(rowOf<IMRESVPTRow>({{"PATNUM", "P01"}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                              {"EXMKND", "02"}, {"EXMSEQ", "1"}, {"PKGCOD", "G01"}, {"PKGTYP", "02"},
                              {"ORDDAT", kDay}, {"EXAMYY", "2025"}}));
    RIMTONGMT2 w;
    ASSERT_EQ(w.SelectLabourOfficeWorkplaces(spring()), 1);
    EXPECT_EQ(rowsOf(w, QStringList{"CUSTNM", "ORDDAT"} + kCounts),
              QStringList({"가나상사|2025031020250405|3|1|1|0|1|2|0|0|0|0|0|0|0"}));
    RIMTONGMT2 i;
    ASSERT_EQ(i.SelectLabourOfficeByIndustry(spring()), 1);
    EXPECT_EQ(rowsOf(i, QStringList{"SBCCNT"} + kCounts), QStringList({"2|4|2|1|1|1|3|0|0|0|0|0|0|0"}));
}

TEST_P(LabourOffice, TheWorkplacesBehindAnIndustryGroup)
{
    RIMTONGMT2 r;
    ASSERT_EQ(r.SelectLabourOfficeWorkplaceList(spring(), "U01"), 2);
    // UPJOCD holds the workplace's own industry code in this list, while the industry table puts
    // the group code U01 in it.
    EXPECT_EQ(rowsOf(r, {"CUSTCD", "CUSTYP", "CUSTNM", "SAUPNO", "UPJOCD"}),
              QStringList({"C001|1|가나상사|SC001|A0101", "C002|1|다라공업|1234567890|A0102"}));
    // An empty group asks for workplaces whose code leads to no group. Both still lead to U01, so
    // nothing is found and the result is -1.
    EXPECT_EQ(RIMTONGMT2().SelectLabourOfficeWorkplaceList(spring(), ""), -1);
    // No IND row starts like B0101, so C002 loses its group and becomes the one row of the empty
    // group.
    exec("QVSOCSD", "UPDATE IMCUSTMT SET INDCOD = 'B0101' WHERE CUSTCD = 'C002'");
    RIMTONGMT2 none;
    ASSERT_EQ(none.SelectLabourOfficeWorkplaceList(spring(), ""), 1);
    EXPECT_EQ(none.CUSTCD.at(0), "C002");
}

TEST_P(LabourOffice, IndustryCodesOfOnePrefixNamingTwoGroupsStopTheIndustryTable)
{
    // A0199 shares its prefix with A0101 but names U02, so A0102, which is matched by prefix,
    // could belong to either group.
    code("IND", "A0199", "제조업9", {{"DTLTYP", "U02"}});
    RIMTONGMT2 r;
    try {
        r.SelectLabourOfficeByIndustry(spring());
        // Reached only if the read did not throw; without it the test would pass on a silently
        // chosen group.
        FAIL() << "two industry groups of one prefix were read as one";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("업종")) << e.message().toStdString();
    }
    // The failed read must leave no rows behind in the record.
    EXPECT_TRUE(r.UPJOCD.isNull());
}

TEST_P(LabourOffice, TheTabsRowsWithThePeriodShownAndTheTotalOfWorkplaces)
{
    const QList<QStringList> status = req100::LoadStatus(spring());
    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status[0].size(), req100::StatusHeadings().size());
    // The first cell is a running number and the eighth the line count; the sixteen stored digits
    // of the period are shown as two dates.
    EXPECT_EQ(status[0].mid(0, 8).join('|'), "1|가나상사||서울 1번지||제조업1|2025-03-10 ~ 2025-04-05|3");

    code("IND", "B0101", "운수업1", {{"DTLTYP", "U02"}});
    code("UPG", "U02", "운수업");
    exec("QVSOCSD", "UPDATE IMCUSTMT SET INDCOD = 'B0101' WHERE CUSTCD = 'C002'");
    const req100::Summary summary = req100::LoadSummary(spring());
    ASSERT_EQ(summary.rows.size(), 2);
    EXPECT_EQ(summary.rows[0].size(), req100::SummaryHeadings().size());
    // Each row starts with group name, workplaces and lines. U01 comes before U02, although 운수업
    // would sort first by name.
    EXPECT_EQ(summary.rows[0].mid(0, 3).join('|') + "/" + summary.rows[1].mid(0, 3).join('|'), "제조업|1|3/운수업|1|1");
    // Runs parallel to the rows, so the group code of a chosen row is found by its index.
    EXPECT_EQ(summary.groups, QStringList({"U01", "U02"}));
    EXPECT_EQ(summary.total, QStringList({"계", "2"}));
    EXPECT_TRUE(req100::LoadSummary({.ORDDAT = kFrom, .ORDDT2 = kTo}).total.isEmpty());  // no year: no rows
}

TEST_P(LabourOffice, TheWorkplaceListNamesItsIndustriesAndTheUpdateIsOneTransaction)
{
    // A0102 gets a name but no DTLTYP. It does not count as a second group of the prefix, so the
    // list still loads.
    code("IND", "A0102", "제조업2");
    QList<req100::ListedWorkplace> list = req100::LoadWorkplaceList(spring(), "U01");
    ASSERT_EQ(list.size(), 2);
    // CUSTCD and CUSTYP are kept beside the visible cells: "C001" and "1" joined read C0011.
    EXPECT_EQ(list[0].cells.join('|') + "/" + list[0].CUSTCD + list[0].CUSTYP, "1|가나상사|A0101|제조업1/C0011");
    EXPECT_EQ(list[1].cells.join('|'), "2|다라공업|A0102|제조업2");
    // "ZA1" and the total row ask for the workplaces of no group.
    EXPECT_TRUE(req100::LoadWorkplaceList(spring(), "ZA1").isEmpty());
    EXPECT_TRUE(req100::LoadWorkplaceList(spring(), "").isEmpty());

    QStringList positions;
    // The callback receives the position counted from 1, and the return value is the number of
    // workplaces updated.
    EXPECT_EQ(req100::UpdateIndustry(list, "B0201", "운수", [&](int k) { positions << QString::number(k); }), 2);
    EXPECT_EQ(positions, QStringList({"1", "2"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT CUSTCD || ':' || INDCOD || ':' || INDNME FROM IMCUSTMT "
                                "WHERE INDCOD = 'B0201' ORDER BY CUSTCD"),
              QStringList({"C001:B0201:운수", "C002:B0201:운수"}));

    // The second workplace refused: the first is not written either.
    if (engine() == db::Engine::SQLite) {
        // ABORT undoes only the failing statement in SQLite and leaves earlier ones in the open
        // transaction, so C001 returns to its old code only if the update rolls back.
        exec("QVSOCSD", "CREATE TRIGGER FAILIND BEFORE UPDATE ON IMCUSTMT WHEN OLD.CUSTCD = 'C002'"
                        " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    } else {
        // PostgreSQL needs a trigger function; RETURN NEW lets C001 through, so the failure comes
        // on the second workplace.
        exec("QVSOCSD", "CREATE FUNCTION FAILIND() RETURNS trigger AS $$ BEGIN IF OLD.CUSTCD = 'C002' THEN"
                        " RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        exec("QVSOCSD", "CREATE TRIGGER FAILIND BEFORE UPDATE ON IMCUSTMT FOR EACH ROW EXECUTE FUNCTION FAILIND()");
    }
    // Taken after the first update, so both workplaces read B0201 here and must still do so after
    // the failure.
    const QStringList before = column("QVSOCSD", "SELECT CUSTCD || ':' || INDCOD FROM IMCUSTMT ORDER BY CUSTCD");
    EXPECT_THROW(req100::UpdateIndustry(list, "C0301", "건설", {}), db::DbError);
    EXPECT_EQ(column("QVSOCSD", "SELECT CUSTCD || ':' || INDCOD FROM IMCUSTMT ORDER BY CUSTCD"), before);
}

// Plain text rules that need no database, hence TEST and not TEST_P.
TEST(LabourOfficeRules, PeriodAndSheetTitles)
{
    EXPECT_EQ(req100::PeriodText("2025031020250405"), "2025-03-10 ~ 2025-04-05");
    EXPECT_EQ(req100::SheetTitle(req100::Tab::Status, "20250101", "20251231"),
              "2025-01-01 ~ 2025-12-31 특수검진 실시현황");
    EXPECT_EQ(req100::SheetTitle(req100::Tab::Summary, "20250101", "20251231"),
              "2025-01-01 ~ 2025-12-31 특수검진 실시집계표");
    EXPECT_EQ(req100::StatusHeadings().last(), "기타");
    EXPECT_EQ(req100::SummaryHeadings().size(), 15);
}

QVS_BOTH_ENGINES(LabourOffice);
