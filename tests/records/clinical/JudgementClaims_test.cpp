// The extracts of a visit's finding lines for the general-checkup claim.
#include <functional>
#include "JudgementFixture.h"
#include "platform/core/Settings.h"
#include "support/RecordingSession.h"

// Exercises the claim extracts of RIMJUDGMT on finding lines written with plain SQL, so each
// stored row is known before an extract runs. claimLine writes a line and, unless its result type
// is empty, the pattern that some extracts also ask for; agent adds harmful-agent rows. An extract
// returns its row count, or -1 when nothing qualifies, and leaves the rows in the object's column
// lists, which are compared in order. The last test compares no rows: it records the generated SQL
// for two server dialects and checks its shape.
class JudgementClaims : public JudgementTest {
protected:
    // A line of a claim package type with a claimable pattern.
    static void claimLine(const QString& jugcod, ColumnTexts given, const QString& rsltyp = "R",
                          const QString& relcod = {})
    {
        // line() starts from package type 01, which the extracts skip, so 02 is put in first. The
        // given values are applied afterwards and win: a PKGTYP of 03 in given replaces the 02.
        IMJUDGMTRow r = line(jugcod, {{"PKGTYP", "02"}});
        putLine(setColumns(r, given));
        if (!rsltyp.isEmpty())
            pattern(jugcod, rsltyp, relcod);
    }
};

TEST_P(JudgementClaims, OnlyClaimableFindingsOfTheClaimPackageTypesAreExtracted)
{
    // J1 to J3 have both a claim package type and an R pattern. Q1, N1 and G1 each miss just one
    // condition, so a wrong list shows which filter failed.
    claimLine("J1", {{"JUGTYP", "D2"}, {"DISCOD", "DISK70"}});
    claimLine("J2", {{"JUGTYP", "D1"}, {"PKGTYP", "03"}, {"DISCOD", "DISE11"}});
    claimLine("J3", {{"JUGTYP", "C"}, {"PKGTYP", "07"}});
    claimLine("Q1", {{"JUGTYP", "D2"}}, "Q");               // a questionnaire finding
    claimLine("N1", {{"JUGTYP", "D2"}}, "");                // no pattern
    claimLine("G1", {{"JUGTYP", "D2"}, {"PKGTYP", "01"}});  // a general checkup package
    agent("J1", "2", "NOX01");
    agent("Q1", "2", "NOX02");
    agent("G1", "2", "NOX03");

    RIMJUDGMT special;
    // This list looks at the package type but not at the pattern, so Q1 and N1 stay in and only G1
    // drops out: six lines less one.
    EXPECT_EQ(special.ListSpecialJudgements({QVS_JUDG_DAY}), 5);
    EXPECT_EQ(special.JUGCOD.list(), QStringList({"J1", "J2", "J3", "N1", "Q1"}));
    // The stored lines do have an EXAMYY, so an empty column list means that this query does not
    // select it.
    EXPECT_EQ(special.EXAMYY.count(), 0);

    RIMJUDGMT types;
    EXPECT_EQ(types.ListClaimJudgeTypes({QVS_JUDG_DAY}), 3);
    EXPECT_EQ(types.JUGTYP.list(), QStringList({"C", "D1", "D2"}));
    RIMJUDGMT report;
    EXPECT_EQ(report.ListForClaimReport({QVS_JUDG_DAY}, ""), 3);
    // Q1 and N1 have the right package type; they are missing here because this list also wants a
    // claimable pattern.
    EXPECT_EQ(report.JUGCOD.list(), QStringList({"J1", "J2", "J3"}));
    RIMJUDGMT digits;
    // The digit is the fifth character of the agent code: NOX01 on J1 gives 1. The 2 of Q1 is lost
    // through its pattern and the 3 of G1 through its package type.
    EXPECT_EQ(digits.ListHazardDigits({QVS_JUDG_DAY}, "2"), 1);
    EXPECT_EQ(digits.NOXCOD.list(), QStringList({"1"}));
    RIMJUDGMT top;
    // DISK70 loses its first three characters and becomes K70. Q1, N1 and G1 are D2 lines without
    // a disease code, so letting one of them in would add an empty second code.
    EXPECT_EQ(top.TopDiseaseCodes({QVS_JUDG_DAY}, "D2"), 1);
    EXPECT_EQ(top.DISCOD.list(), QStringList({"K70"}));

    // A visit whose lines are all of the general checkup gives nothing anywhere.
    exec("QVSOCSD", "UPDATE IMJUDGMT SET PKGTYP = '01'");
    RIMJUDGMT r;
    // The lambdas hold r by reference, so one object serves all the calls, and each must answer -1
    // rather than 0 when nothing qualifies.
    const std::vector<std::pair<const char*, std::function<int()>>> ops = {
        {"special", [&] { return r.ListSpecialJudgements({QVS_JUDG_DAY}); }},
        {"types", [&] { return r.ListClaimJudgeTypes({QVS_JUDG_DAY}); }},
        {"disease groups", [&] { return r.ListDiseaseCodesCD2({QVS_JUDG_DAY}); }},
        {"top codes", [&] { return r.TopDiseaseCodes({QVS_JUDG_DAY}, "D2"); }},
        {"hazard digits", [&] { return r.ListHazardDigits({QVS_JUDG_DAY}, "2"); }},
        {"report", [&] { return r.ListForClaimReport({QVS_JUDG_DAY}, ""); }},
    };
    for (const auto& [name, call] : ops)
        EXPECT_EQ(call(), -1) << name;
}

TEST_P(JudgementClaims, DiseaseGroupsComeFromThePatternOfTheCAndD2Findings)
{
    // The line's own REL99 differs from the pattern's REL04 on purpose: the REL04 expected below
    // can only come from the pattern.
    claimLine("J1", {{"JUGTYP", "C"}, {"DISCOD", "DISA10"}, {"RELCOD", "REL99"}}, "R", "REL04");
    claimLine("J2", {{"JUGTYP", "C"}, {"DISCOD", "DISA10"}}, "R", "REL04");  // the same triple
    claimLine("J3", {{"JUGTYP", "D2"}, {"DISCOD", "DISB20"}}, "R", "REL01");
    // These lines have a claimable pattern and package type, so only their class keeps them out.
    // C1 and C2 show that C is matched whole, not as a prefix.
    for (const char* c : {"C1", "C2", "D", "D1"})
        claimLine(QStringLiteral("X") + c, {{"JUGTYP", c}}, "R", "REL32");
    RIMJUDGMT r;
    ASSERT_EQ(r.ListDiseaseCodesCD2({QVS_JUDG_DAY}), 2);
    EXPECT_EQ(r.JUGTYP.list(), QStringList({"C", "D2"}));
    EXPECT_EQ(r.DISCOD.list(), QStringList({"DISA10", "DISB20"}));
    EXPECT_EQ(r.RELCOD.list(), QStringList({"REL04", "REL01"}));
}

TEST_P(JudgementClaims, ClaimReportLeavesOutTheNormalAndTheZClasses)
{
    const QStringList classes = {"A", "Z", "Z1", "B", "C1", "R2", "D"};
    // Even indexes get package type 07 and odd ones 02, so J1, J3, J5 and J7 are 07. Of these, J1
    // (A) and J3 (Z1) fall out by class, which leaves J5 and J7 for the 07 case.
    for (int i = 0; i < classes.size(); ++i)
        claimLine(QStringLiteral("J%1").arg(i + 1), {{"JUGTYP", classes[i]}, {"PKGTYP", i % 2 ? "02" : "07"}});
    struct Case {
        QString pkgtyp;
        QStringList codes;
    };
    for (const Case& c : {Case{"", {"J4", "J5", "J6", "J7"}}, Case{"07", {"J5", "J7"}}, Case{"01", {}}}) {
        RIMJUDGMT r;
        EXPECT_EQ(r.ListForClaimReport({QVS_JUDG_DAY}, c.pkgtyp), c.codes.isEmpty() ? -1 : c.codes.size());
        EXPECT_EQ(r.JUGCOD.list(), c.codes) << c.pkgtyp.toStdString();
    }
}

// The limit is taken from the distinct codes in their order, whatever order the
// lines were written in.
TEST_P(JudgementClaims, TopDiseaseCodesAreTheThreeSmallestDistinctCodes)
{
    // Largest codes first, two of them doubled: limiting the unsorted lines to three would give
    // 500, 500 and 400 instead of 100, 200 and 300.
    const QStringList codes = {"DIS500", "DIS500", "DIS400", "DIS400", "DIS300", "DIS200", "DIS100"};
    for (int i = 0; i < codes.size(); ++i)
        claimLine(QStringLiteral("J%1").arg(i + 1), {{"JUGTYP", "D1"}, {"DISCOD", codes[i]}});
    // Its code 000 would sort first, so it shows up at once if the class filter is lost.
    claimLine("K1", {{"JUGTYP", "D2"}, {"DISCOD", "DIS000"}});
    RIMJUDGMT r;
    ASSERT_EQ(r.TopDiseaseCodes({QVS_JUDG_DAY}, "D1"), 3);
    EXPECT_EQ(r.DISCOD.list(), QStringList({"100", "200", "300"}));
    EXPECT_EQ(r.JUGTYP.list(), QStringList({"D1", "D1", "D1"}));

    // Codes shorter than four characters, or none, give one empty code.
    exec("QVSOCSD", "DELETE FROM IMJUDGMT");
    // The piece taken starts at the fourth character and is at most three long: DIS and the empty
    // code give nothing, DISJ4 gives J4. The two empty results merge into one row, which sorts
    // last.
    claimLine("S1", {{"JUGTYP", "D1"}, {"DISCOD", "DIS"}});
    claimLine("S2", {{"JUGTYP", "D1"}, {"DISCOD", ""}});
    claimLine("S3", {{"JUGTYP", "D1"}, {"DISCOD", "DISJ4"}});
    ASSERT_EQ(r.TopDiseaseCodes({QVS_JUDG_DAY}, "D1"), 2);
    EXPECT_EQ(r.DISCOD.list(), QStringList({"J4", ""}));
}

TEST_P(JudgementClaims, HazardDigitsAreTheFifthCharactersOfTheAgentsOfTheSevereFindings)
{
    claimLine("J1", {{"JUGTYP", "C"}});
    claimLine("J2", {{"JUGTYP", "D1"}});
    claimLine("J3", {{"JUGTYP", "C1"}});
    agent("J1", "2", "NOXA7");
    agent("J2", "2", "NOXB7");  // the same fifth character
    agent("J2", "2", "NOXC3");
    agent("J2", "1", "NOXD1");  // another type
    agent("J3", "2", "NOXE0");  // a class that does not count
    RIMJUDGMT r;
    ASSERT_EQ(r.ListHazardDigits({QVS_JUDG_DAY}, "2"), 2);
    EXPECT_EQ(r.NOXCOD.list(), QStringList({"3", "7"}));
    // A code with no fifth character still yields a row: its digit is empty and sorts after 3 and
    // 7.
    agent("J1", "2", "NOX");
    ASSERT_EQ(r.ListHazardDigits({QVS_JUDG_DAY}, "2"), 3);
    EXPECT_EQ(r.NOXCOD.list(), QStringList({"3", "7", ""}));
    ASSERT_EQ(r.ListHazardDigits({QVS_JUDG_DAY}, "1"), 1);
    EXPECT_EQ(r.NOXCOD.list(), QStringList({"1"}));
}

QVS_BOTH_ENGINES(JudgementClaims);

// The server dialects limit the sorted distinct codes, not the joined lines.
TEST(JudgementClaimStatements, TopDiseaseCodesLimitTheSortedResultInBothServerDialects)
{
    for (db::Engine e : {db::Engine::Oracle, db::Engine::TSql}) {
        const auto log = recordStatements(e);
        resetTestSettings();
        G_DbName = e == db::Engine::Oracle ? "QVSOCSD" : "QVSOCS";
        RIMJUDGMT().TopDiseaseCodes({QVS_JUDG_DAY}, "D1");
        const QString sql = log->last().sql;
        const qsizetype distinct = sql.indexOf("SELECT DISTINCT");
        const qsizetype order = sql.indexOf("ORDER BY");
        // indexOf gives -1 for missing text, so once DISTINCT is known to be present, the next
        // check also fails when ORDER BY is absent.
        ASSERT_GE(distinct, 0) << sql.toStdString();
        EXPECT_GT(order, distinct);
        if (e == db::Engine::Oracle) {
            // Oracle numbers rows before it sorts within one query block, so the sort has to sit
            // in the inner select and ROWNUM outside it. A single ROWNUM means that no second
            // limit is hidden inside.
            EXPECT_TRUE(sql.startsWith("SELECT * FROM (")) << sql.toStdString();
            EXPECT_TRUE(sql.endsWith("WHERE ROWNUM <= 3")) << sql.toStdString();
            EXPECT_EQ(sql.count("ROWNUM"), 1);
            EXPECT_TRUE(sql.contains("SUBSTR(A.DISCOD, 4, 3)"));
        } else {
            // TOP is applied after the ORDER BY of its own select, so this dialect can limit and
            // sort at the same level, over the distinct rows named Z.
            EXPECT_TRUE(sql.startsWith("SELECT TOP 3 Z.JUGTYP, Z.DISCOD")) << sql.toStdString();
            EXPECT_TRUE(sql.contains("SUBSTRING(A.DISCOD, 4, 3)"));
        }
    }
    db::Databases::clear();
}
