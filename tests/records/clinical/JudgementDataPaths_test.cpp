// Which database each finding-line list reads for the place it is given.
#include <functional>
#include "JudgementFixture.h"
#include "platform/core/Settings.h"

// Finds out which database a list reads by storing matching lines in the in-house database alone:
// a positive result means the list went there, and -1 means it looked elsewhere. SetUp writes one
// set of rows that satisfies all the lists at once. The test then runs a table of calls with the
// places "", "DN" and "DO", first with the field database as the current one and then with the
// in-house database, and compares each outcome with the table.
class JudgementDataPaths : public JudgementTest {
protected:
    // Lines every list finds, in the in-house database only.
    void SetUp() override
    {
        JudgementTest::SetUp();
        // Without a ready database nothing may be written, so the rows below are skipped.
        if (!ready())
            return;
        // H0001 is the CUSTCD that CountByJudgeClass is asked for later, and the last argument
        // fills the visit's JUGDAT.
        visit("P0001", "1", jf::kDay, "B", "H0001", "20250320");
        // J1 carries what the claim extracts filter on: class D2, package type 02 and a disease
        // code. The T01 of J3 has its code row under TAG below.
        putLines({line("J1", {{"JUGTYP", "D2"}, {"PKGTYP", "02"}, {"DISCOD", "DISK70"}, {"RELCOD", "REL01"}}),
                  line("NHL501"), line("J3", {{"TAGCOD", "T01"}})});
        pattern("J1", "R", "REL01");
        // The type 2 agent serves ListHazardDigits, which takes the 7 of NOXA7. The type 1 agent
        // N1 has its package row below, with the same year and round as the line.
        agent("J1", "2", "NOXA7");
        agent("J1", "1", "N1");
        put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "N1"}, {"PKGNM2", "소음"}});
        put("IMOCODMT", {{"GRPCOD", "TAG"}, {"DTLCOD", "T01"}, {"DTLNME", "간"}});
    }
};

TEST_P(JudgementDataPaths, EachListHonoursThePlacesItShould)
{
    // The value names the places that lead a list from the field session to the in-house rows:
    // neither, "DN" alone, or both.
    enum Honours { None, DN, DODN };
    // The aggregates always return 1: found means a value came back.
    const auto found = [](const db::Field& f) { return f.text().isEmpty() ? -1 : 1; };
    struct Case {
        const char* name;
        Honours honours;
        std::function<int(const QString&)> call;
    };
    // Each call works on a new RIMJUDGMT, so rows found for one place cannot pass for a result of
    // the next.
    const std::vector<Case> cases = {
        {"ListJudgements", DODN,
         [](const QString& p) { return RIMJUDGMT().ListJudgements({QVS_JUDG_DAY}, "", "", p); }},
        {"ListByPackage", None, [](const QString& p) { return RIMJUDGMT().ListByPackage({QVS_JUDG_DAY}, "", p); }},
        {"ListByJudgeClass", None,
         [](const QString& p) { return RIMJUDGMT().ListByJudgeClass({QVS_JUDG_DAY}, "", p); }},
        {"ListByJudgeType", None, [](const QString& p) { return RIMJUDGMT().ListByJudgeType({QVS_JUDG_DAY}, "", p); }},
        {"ListPatientJudgements", DN,
         [](const QString& p) { return RIMJUDGMT().ListPatientJudgements(jf::kDay, jf::kDay, "", "", "P0001", p); }},
        {"ListForJudgementForm", DODN,
         [](const QString& p) { return RIMJUDGMT().ListForJudgementForm({QVS_JUDG_DAY}, "", p); }},
        {"MaxJudgeClassByRelation", DN,
         [&](const QString& p) {
             // The return value is ignored because it is 1 even without a match; JUGTYP is filled
             // only when a line was found.
             RIMJUDGMT r;
             r.MaxJudgeClassByRelation("P0001", "", "", "", "", p);
             return found(r.JUGTYP);
         }},
        {"ListRoundJudgements", None,
         [](const QString& p) { return RIMJUDGMT().ListRoundJudgements("P0001", "", "", jf::kDay, "", "", p); }},
        {"ListForReport", DODN, [](const QString& p) { return RIMJUDGMT().ListForReport({QVS_JUDG_DAY}, "", p); }},
        {"ListFixedCodes", DN, [](const QString& p) { return RIMJUDGMT().ListFixedCodes({QVS_JUDG_DAY}, p); }},
        {"ListByResultType", DN,
         [](const QString& p) { return RIMJUDGMT().ListByResultType({QVS_JUDG_DAY}, "", "", p); }},
        {"CountByJudgeClass", DN,
         [&](const QString& p) {
             RIMJUDGMT r;
             r.CountByJudgeClass(jf::kDay, jf::kDay, "H0001", p);
             return found(r.JUGDAT);
         }},
        {"ListTagsUpToDate", DN, [](const QString& p) { return RIMJUDGMT().ListTagsUpToDate({QVS_JUDG_DAY}, "", p); }},
        {"ListWithNoxNames", None,
         [](const QString& p) { return RIMJUDGMT().ListWithNoxNames({QVS_JUDG_DAY}, "", p); }},
        {"ListByTag", None, [](const QString& p) { return RIMJUDGMT().ListByTag({QVS_JUDG_DAY}, "", p); }},
        {"ListSpecialJudgements", DN,
         [](const QString& p) { return RIMJUDGMT().ListSpecialJudgements({QVS_JUDG_DAY}, p); }},
        {"ListClaimJudgeTypes", DODN,
         [](const QString& p) { return RIMJUDGMT().ListClaimJudgeTypes({QVS_JUDG_DAY}, p); }},
        {"ListDiseaseCodesCD2", DODN,
         [](const QString& p) { return RIMJUDGMT().ListDiseaseCodesCD2({QVS_JUDG_DAY}, p); }},
        {"TopDiseaseCodes", DODN,
         [](const QString& p) { return RIMJUDGMT().TopDiseaseCodes({QVS_JUDG_DAY}, "D2", p); }},
        {"ListHazardDigits", DODN,
         [](const QString& p) { return RIMJUDGMT().ListHazardDigits({QVS_JUDG_DAY}, "2", p); }},
        {"ListForClaimReport", DN,
         [](const QString& p) { return RIMJUDGMT().ListForClaimReport({QVS_JUDG_DAY}, "", p); }},
    };
    // The field database is the current one, the in-house database the second.
    G_DbName = "QVSOCSC";
    G_DbName2 = "QVSOCS";
    // With no place given, a list stays in the field database and finds nothing.
    // ListPatientJudgements, marked DN, must find rows for "DN" but not for "DO"; ListForReport,
    // marked DODN, finds them for both.
    for (const Case& c : cases) {
        EXPECT_EQ(c.call("") > 0, false) << c.name;
        EXPECT_EQ(c.call("DN") > 0, c.honours != None) << c.name;
        EXPECT_EQ(c.call("DO") > 0, c.honours == DODN) << c.name;
    }
    // Under the in-house session's name every place reads the in-house database.
    G_DbName = "QVSOCSD";
    // This pass also proves that the stored rows satisfy every list, so the misses above come from
    // the choice of database and not from a filter.
    for (const Case& c : cases)
        for (const QString& p : QStringList{"", "DN", "DO"})
            EXPECT_GT(c.call(p), 0) << c.name << " " << p.toStdString();
}

QVS_BOTH_ENGINES(JudgementDataPaths);
