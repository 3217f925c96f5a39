// The older corporation data file: workplaces with their worker rows, examinee
// visits of both rounds, findings per agent with the grade of a followed-up "R"
// and the rows of agents without a finding, and item results with their flags.
#include "TransmissionFixture.h"
#include "platform/db/Errors.h"
#include "records/claims/MeasurementTables.h"
#include "records/claims/RIMTONGMT2.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/clinical/RIMPOLTOT.h"
#include "records/master/RIMJUDGPT.h"
#include "records/master/RIMPAKGDT.h"
#include "records/visit/RIMRESVPT.h"

using namespace claimtest;

// Builds on the two-round visits of the base fixture and adds what the export joins to them:
// package lines, the agent master, sexes and size types. Item results are left to itemRows and
// agents to agent, so that the tests on workplaces and visits run without them.
class CorporationExport : public TransmissionTest {
protected:
    QStringList tables() const override
    {
        // Extends the base list instead of replacing it, since the base SetUp stores its own rows.
        // A table that a new test fills has to be named here too.
        return TransmissionTest::tables() + QStringList{"MEANOXMT", "IMPAKGDT", "IMEXRAYT", "IMPOLTOT"};
    }
    void SetUp() override
    {
        TransmissionTest::SetUp();
        if (!ready())
            return;
        twoWorkplaces();
        // The sexes feed the male and female worker counts. P03 stays "M" here even when itemRows
        // later changes the resident number.
        exec("QVSOCSD", "UPDATE IMPATBAT SET SEXTYP = 'M' WHERE PATNUM IN ('P01', 'P03')");
        exec("QVSOCSD", "UPDATE IMPATBAT SET SEXTYP = 'F' WHERE PATNUM = 'P02'");
        exec("QVSOCSD", "UPDATE IMCUSTMT SET SIZTYP = '0' WHERE CUSTCD = 'C003'");
        code("SIZ", "1", "50인 미만");
        line("P01", "1", "S01", "01");
        line("P01", "1", "S03", "01");  // a second line of type "01": its worker counts twice
        // A second-round line of type "01". C001 is expected with two men, both from the
        // first-round lines S01 and S03, so this line must not raise the count to three.
        line("P01", "2", "S02", "01");
        line("P02", "1", "N01", "01");  // the agent's own package, never judged
        line("P03", "1", "S01", "01");
        // Type "02" is not counted: C003 is expected with one man, from S01 alone.
        line("P03", "1", "G02", "02");
        // The export's NOXGRP column is expected as G2X, so it is filled from NOXGR2 and not from
        // the NOXGRP stored beside it.
        put("MEANOXMT", {{"NOXCOD", "N01"}, {"INSCOD", "F01"}, {"NOXGRP", "GX"}, {"NOXGR2", "G2X"}});
    }
    // Both rounds keep the first examination day in EXMDAT and differ in EXMSEQ and ORDDAT. A
    // second-round line stored with kDay as its ORDDAT would not match its visit.
    static void line(const QString& patnum, const QString& exmseq, const QString& pkgcod, const QString& pkgtyp)
    {
        store(rowOf<IMRESVPTRow>({{"PATNUM", patnum},
                                  {"EXMDAT", kDay},
                                  {"EXMSBK", "1"},
                                  {"EXMTYP", "1"},
                                  {"EXMKND", "01"},
                                  {"EXMSEQ", exmseq},
                                  {"PKGCOD", pkgcod},
                                  {"PKGTYP", pkgtyp},
                                  {"ORDDAT", exmseq == "1" ? kDay : kSecond},
                                  {"EXAMYY", "2025"}}));
    }
    // Item rows of P01 and P03 of each kind of result, with their package items.
    void itemRows()
    {
        // Package S01 must hold an item before that item's result is exported. OY211 is held and
        // has a code but gets no result row, so nothing is expected for it.
        for (const char* c : {"R01", "R02", "G2101", "OY007", "OY211", "R09"})
            store(rowOf<IMPAKGDTRow>({{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "S01"}, {"EXMCOD", c}}));
        // P01's 15 lies within the male limits 10 to 20 but outside the female 5 to 8. The 7
        // stored for the woman P06 in the test of the parted year lies the other way round, so
        // mixing up the limits would show.
        masterItem("R01", "0",
                   {{"INSCOD", "I01"}, {"MALELP", "10"}, {"MALEHP", "20"}, {"FELELP", "5"}, {"FELEHP", "8"}});
        masterItem("R02", "0", {{"INSCOD", "I02"}, {"RLTCOD", "K2"}});
        masterItem("G2101", "0", {{"INSCOD", "I03"}});
        masterItem("OY007", "0", {{"INSCOD", "I04"}});
        masterItem("R09", "0");  // no corporation code
        exec("QVSOCSD", "UPDATE QVSITEMT SET INSCOD = 'I05' WHERE EXMCOD = 'OY211'");
        examItem("P01", "1", "R01", "01", {{"RSLTYP", "D"}, {"RESLT1", "15"}});
        // A text result passes unchanged as type 2 with an empty flag; the numeric results come
        // out as type 1.
        examItem("P01", "1", "R02", "01", {{"RSLTYP", "W"}, {"RESLT1", "양성"}});
        // No RESLT1 is given for this item or for OY007, yet the export is expected to show "A"
        // and "13" for them, so their results are derived from other columns.
        examItem("P01", "1", "G2101", "01", {{"RSLTYP", "T"}});
        examItem("P01", "1", "OY007", "01", {{"RSLTYP", "T"}, {"READTP", "A"}});
        // The item without a corporation code drops out, which is why six stored results give five
        // rows.
        examItem("P01", "1", "R09", "01", {{"RSLTYP", "D"}, {"RESLT1", "1"}});
        // 25 lies outside both pairs of limits, so the expected flag "1" cannot come from
        // comparing the number; this row differs by its stored JUGTYP "A".
        examItem("P03", "1", "R01", "01", {{"RSLTYP", "D"}, {"RESLT1", "25"}, {"JUGTYP", "A"}});
        // The seventh digit becomes 2 while SEXTYP stays "M", so the number and the sex column
        // disagree for P03.
        exec("QVSOCSD", "UPDATE IMPATBAT SET RESNO = '9003032234567' WHERE PATNUM = 'P03'");
        store(rowOf<IMPOLTOTRow>({{"PATNUM", "P01"},
                                  {"EXMDAT", kDay},
                                  {"EXMSBK", "1"},
                                  {"EXMTYP", "1"},
                                  {"EXMKND", "01"},
                                  {"EXMSEQ", "1"},
                                  {"ORDDAT", kDay},
                                  {"QUE211", "1번"},
                                  {"QUE241", "3"}}));
    }
    // Ties one agent to a finding of the same visit and JUGCOD. As in line, ORDDAT follows the
    // round while EXMDAT stays the first day.
    static void agent(const QString& patnum, const QString& exmseq, const QString& jugcod, const QString& noxtyp,
                      const QString& noxcod)
    {
        store(rowOf<IMJUDGNTRow>({{"PATNUM", patnum},
                                  {"EXMDAT", kDay},
                                  {"EXMSBK", "1"},
                                  {"EXMTYP", "1"},
                                  {"EXMKND", "01"},
                                  {"EXMSEQ", exmseq},
                                  {"ORDDAT", exmseq == "1" ? kDay : kSecond},
                                  {"JUGCOD", jugcod},
                                  {"NOXTYP", noxtyp},
                                  {"NOXCOD", noxcod},
                                  {"EXAMYY", "2025"}}));
    }
};

TEST_P(CorporationExport, WorkplacesOfTheYearWithTheirWorkerRowsPerSex)
{
    RIMTONGMT2 r;
    // C002 has an "01" line as well but is not among the two rows expected here.
    ASSERT_EQ(r.SelectCorporationWorkplaces("2025", "", ""), 2);
    EXPECT_EQ(rowsOf(r, {"CUSTCD", "CUSTNM", "SAUPNO", "ADDRES", "SIZTYP", "MANCNT", "WOMCNT"}),
              QStringList({"C001|가나상사|SC001|서울 1번지|1|2|0", "C003|마바물산|SC003| |0|1|0"}));
    // A missing year and the value "09" in the second argument are refused with -1. A blank in
    // that place counts as no filter, and the workplace is matched as a pattern, so C00% finds
    // both.
    EXPECT_EQ(RIMTONGMT2().SelectCorporationWorkplaces("", "", ""), -1);
    EXPECT_EQ(RIMTONGMT2().SelectCorporationWorkplaces("2025", "09", ""), -1);
    EXPECT_EQ(RIMTONGMT2().SelectCorporationWorkplaces("2025", " ", "C00%"), 2);

    // C002 is not in the list above, yet a bad size type on it stops the read. The error must name
    // the workplace, so that the user knows which record to correct.
    exec("QVSOCSD", "UPDATE IMCUSTMT SET SIZTYP = 'A' WHERE CUSTCD = 'C002'");
    try {
        r.SelectCorporationWorkplaces("2025", "", "");
        FAIL() << "a size type that is no number was passed over";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("C002") && e.message().contains("사업장 규모")) << e.message().toStdString();
    }
    // The failed call left the two rows of the earlier read in place, which is why the same object
    // is used again.
    EXPECT_EQ(r.CUSTCD.count(), 2);
}

TEST_P(CorporationExport, ExamineeVisitsOfBothRounds)
{
    RIMTONGMT2 r;
    // P01 gives two rows, one for each round, and P02 and P03 one each. The end date has to reach
    // 20250405 to include the second round.
    ASSERT_EQ(r.SelectCorporationExaminees("2025", kFrom, "20250430", "", ""), 4);
    EXPECT_EQ(rowsOf(r, {"ORDDAT", "RESNO", "CUSTCD", "EXMCOD", "PASTYP", "ORDDT2", "EXMSEQ", "CUSTNM"}),
              QStringList({"20250310|8001011234567|C001|1|2|||", "20250405|8001011234567|C001|1|2|||",
                           "20250310|8502022345678|C002|0|2|||", "20250310|9003031234567|C003|0|2|||"}));
    EXPECT_EQ(RIMTONGMT2().SelectCorporationExaminees("2025", kFrom, kTo, "1", "C001"), 1);  // "1" inside "01"
}

TEST_P(CorporationExport, FindingsPerAgentAndAgentsWithoutAFinding)
{
    store(rowOf<IMJUDGPTRow>({{"JUGCOD", "J11"}, {"INSCD1", "K11"}, {"INSCD2", "M11"}, {"DISCOD", "DS1234"}}));
    store(rowOf<IMJUDGPTRow>({{"JUGCOD", "J21"}, {"INSCD1", "K21"}, {"INSCD2", "M21"}, {"DISCOD", "DS9876"}}));
    // The shared RELCOD RL1 links this "R" to the second-round finding. With that partner the
    // grade is "9"; without it, "8". WOK02 is expected shortened to 02, and DS1234 to 234.
    finding("P01", "1", kDay, "J11", {{"PKGTYP", "01"}, {"JUGTYP", "R"}, {"RELCOD", "RL1"}, {"WOKCOD", "WOK02"}});
    agent("P01", "1", "J11", "1", "N01");
    // The second agent gets no row of its own: its code XXX07 supplies the 07 in MANCOD of the
    // first agent's row.
    agent("P01", "1", "J11", "2", "XXX07");
    finding("P01", "2", kSecond, "J21", {{"PKGTYP", "01"}, {"JUGTYP", "C1"}, {"RELCOD", "RL1"}});
    agent("P01", "2", "J21", "1", "N01");
    line("P01", "1", "N01", "01");  // judged in the visit: no row of its own

    RIMTONGMT2 r;
    // The third row comes from P02, whose agent package has no finding. It is filled with C00A in
    // both code columns and grade 1, and sorts first by its workplace's number.
    ASSERT_EQ(r.SelectCorporationJudgements("2025", kFrom, "20250430", "", ""), 3);
    EXPECT_EQ(rowsOf(r, {"SAUPNO", "EXMSEQ", "EXMKND", "INSCOD", "NOXGRP", "INSCD1", "JUGTYP", "INSCD2", "MANCOD",
                         "WOKCOD", "DISCOD", "EXMLEN"}),
              QStringList({"1234567890|1|03|F01|G2X|C00A|1|C00A||||1", "SC001|1|03|F01|G2X|K11|9|M11|07|02|234|1",
                           "SC001|2|03|F01|G2X|K21|4|M21|||876|1"}));

    // Without its second-round partner the "R" line is graded "8".
    exec("QVSOCSD", "UPDATE IMJUDGMT SET RELCOD = 'RL9' WHERE EXMSEQ = '2'");
    RIMTONGMT2 alone;
    // With kTo as the end, the second-round finding no longer gives a row, so the one left is the
    // first round's "R".
    ASSERT_EQ(alone.SelectCorporationJudgements("2025", kFrom, kTo, "", "C001"), 1);
    EXPECT_EQ(alone.JUGTYP.at(0), "8");
}

TEST_P(CorporationExport, ItemResultsWithTheirFlags)
{
    itemRows();

    RIMTONGMT2 r;
    ASSERT_EQ(r.SelectCorporationResults("2025", kFrom, kTo, "", ""), 5);
    EXPECT_EQ(rowsOf(r, {"RESNO", "EXMCOD", "INSCOD", "RSLTYP", "RESLT1", "JUGTYP"}),
              QStringList({"8001011234567|R01|I01|1|15|1", "8001011234567|R02|I02|2|양성|",
                           "8001011234567|G2101|I03|1|A|2", "8001011234567|OY007|I04|1|13|1",
                           "9003032234567|R01|I01|1|25|1"}));

    // The item is numeric by its RSLTYP, so ">20" cannot be exported as a number. The read must
    // fail and name both item and workplace instead of skipping the row.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT1 = '>20' WHERE PATNUM = 'P01' AND EXMCOD = 'R01'");
    try {
        RIMTONGMT2().SelectCorporationResults("2025", kFrom, kTo, "", "");
        FAIL() << "a result that is no number was passed over";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("R01") && e.message().contains("C001")) << e.message().toStdString();
    }
}

// An item row finds its item master row in the item row's own year, and is kept
// only for a package line of the visit whose package holds the item.
TEST_P(CorporationExport, ItemRowsFindTheirYearsItemAndTheirVisitsPackage)
{
    itemRows();
    // R04's item row is of 2024 (its master rows of both years have codes), S01 of 2025
    // holds it; R05 has a code but no package of P01 holds it.
    store(rowOf<IMPAKGDTRow>({{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "S01"}, {"EXMCOD", "R04"}}));
    masterItem("R04", "0", {{"INSCOD", "I25"}});
    // Two master rows for one item in different years. Joining without the year would double R04
    // or give it I25 instead of I24.
    masterItem("R04", "0", {{"EXAMYY", "2024"}, {"INSCOD", "I24"}});
    masterItem("R05", "0", {{"INSCOD", "I06"}});
    // EXAMYY 2024 belongs to the item row alone; the package row that holds R04 is of 2025, so the
    // package has to be looked up by the visit's year.
    examItem("P01", "1", "R04", "01", {{"RSLTYP", "W"}, {"RESLT1", "음성"}, {"EXAMYY", "2024"}});
    examItem("P01", "1", "R05", "01", {{"RSLTYP", "W"}, {"RESLT1", "음성"}});

    RIMTONGMT2 r;
    // The five rows of itemRows plus R04. R05 has a code and a result, but no package holds it.
    ASSERT_EQ(r.SelectCorporationResults("2025", kFrom, kTo, "", ""), 6);
    const QStringList rows = rowsOf(r, {"RESNO", "EXMCOD", "INSCOD", "RESLT1"});
    EXPECT_TRUE(rows.contains("8001011234567|R04|I24|음성")) << rows.join("\n").toStdString();
    EXPECT_FALSE(rows.join("\n").contains("R05"));
    EXPECT_FALSE(rows.join("\n").contains("I25"));
}

// A year is read in parts of it at once: the rows of one read.
TEST_P(CorporationExport, AYearReadInPartsGivesTheRowsOfOneRead)
{
    itemRows();
    // Far enough from the March visits that a year read in parts has rows at both ends, not all in
    // one part.
    const QString october = "20251020";
    person("P06", "8808082234567", "정육", {{"SEXTYP", "F"}});
    visit("P06", "C002", {{"EXMDAT", october}, {"ORDDAT", october}});
    store(rowOf<IMRESVPTRow>({{"PATNUM", "P06"},
                              {"EXMDAT", october},
                              {"EXMSBK", "1"},
                              {"EXMTYP", "1"},
                              {"EXMKND", "01"},
                              {"EXMSEQ", "1"},
                              {"PKGCOD", "S01"},
                              {"PKGTYP", "01"},
                              {"ORDDAT", october},
                              {"EXAMYY", "2025"}}));
    examItem("P06", "1", "R01", "01", {{"EXMDAT", october}, {"ORDDAT", october}, {"RSLTYP", "D"}, {"RESLT1", "7"}});

    RIMTONGMT2 parted;
    ASSERT_EQ(parted.SelectCorporationResults("2025", "20250101", "20251231", "", ""), 6);
    RIMTONGMT2 whole;
    {
        db::TransactionScope one;  // inside a transaction the period is read at once
        ASSERT_EQ(whole.SelectCorporationResults("2025", "20250101", "20251231", "", ""), 6);
    }
    // Compares the rows in full, so a row lost or repeated where two parts meet would show.
    EXPECT_EQ(everyRow(parted), everyRow(whole));
    EXPECT_TRUE(rowsOf(parted, {"RESNO", "EXMCOD", "RESLT1", "JUGTYP"}).contains("8808082234567|R01|7|1"));
}

// Runs each test above once per engine, since the statements must give the same rows on both.
QVS_BOTH_ENGINES(CorporationExport);
