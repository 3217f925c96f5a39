// Judgement lines of an examinee over his examination rounds.
#include "StatsFixture.h"
#include "records/statistics/TIMJUDGMT.h"
#include <functional>

using statstest::rowsOf;

// Runs the selects of TIMJUDGMT on the fixture's examinees and compares the lines they leave in
// the record with expected text. A select fills the record's fields as parallel columns and
// returns the number of rows, or -1 when it finds none; rowsOf then joins the named fields of a
// row with "|". The select therefore has to run before the columns are read, and a fresh record
// per case keeps earlier rows out.
class JudgementLines : public StatsTest {};

TEST_P(JudgementLines, RoundsGroupsAndTheReexaminationRule)
{
    struct Case {
        const char* name;
        std::function<int(TIMJUDGMT&)> call;
        QStringList rows;  // RELCOD|GRPTYP|JUGCOD|JUGCD2
    };
    // With the switch on, the six rows of the same two rounds become four: J9 and the group 4 line
    // JR of the first round go, while JR of group 2 stays because the second round brings it.
    const Case cases[] = {
        {"first examination", [](TIMJUDGMT& j) { return j.SelectJudgementsOfExaminee("P01", "01", "", "20250305", "", "", ""); },
         {"RC1|1|J6|", "|1|J8|", "|1|J9|", "|4|JR|"}},
        // The first examination's "R" line without remark gives way to the second
        // examination; "A" is left out.
        {"with the second, switch on",
         [](TIMJUDGMT& j) { return j.SelectJudgementsOfExaminee("P01", "01", "", "20250305", "20250320", "", "R"); },
         {"RC1|1|J6|", "|1|J8|", "|2||J1", "|2||JR"}},
        {"with the second, switch off",
         [](TIMJUDGMT& j) { return j.SelectJudgementsOfExaminee("P01", "01", "", "20250305", "20250320", "", ""); },
         {"RC1|1|J6|", "|1|J8|", "|1|J9|", "|2||J1", "|2||JR", "|4|JR|"}},
        {"empty kind", [](TIMJUDGMT& j) { return j.SelectJudgementsOfExaminee("P01", "", "", "20250305", "", "", ""); }, {}},
        {"every package type",
         [](TIMJUDGMT& j) { return j.SelectJudgementsOfExaminee3("P01", "20250305", "", "20250320", ""); },
         {"RC1|1|J6|", "|1|J7|", "|1|J8|", "|1|J9|"}},
        {"package group 01, switch keeps A",
         [](TIMJUDGMT& j) { return j.SelectJudgementsByRelation("P01", "01", "", "20250305", "20250320", "", "", "01", "R"); },
         {"RC1|1|J6|", "|1|J7|", "|1|J8|", "|1|J9|", "|2||J1", "|2||JR"}},
        {"package group 02",
         [](TIMJUDGMT& j) { return j.SelectJudgementsByRelation("P01", "01", "", "20250305", "", "", "", "02", ""); }, {}},
        {"one related disease",
         [](TIMJUDGMT& j) { return j.SelectJudgementsByRelation("P01", "01", "", "20250305", "", "", "RC1", "", ""); },
         {"RC1|1|J6|"}},
    };
    for (const Case& c : cases) {
        TIMJUDGMT j;
        EXPECT_EQ(c.call(j), c.rows.isEmpty() ? -1 : c.rows.size()) << c.name;
        EXPECT_EQ(rowsOf(j, {"RELCOD", "GRPTYP", "JUGCOD", "JUGCD2"}), c.rows) << c.name;
    }
    TIMJUDGMT one;
    ASSERT_EQ(one.SelectJudgementsOfExaminee("P01", "01", "", "20250305", "", "", ""), 4);
    EXPECT_EQ(one.JUGNME.at(0), "finding J6");
    // Row 3 is the group 4 line "|4|JR|", and its class "R" is the one the re-examination rule
    // acts on.
    EXPECT_EQ(one.JUGTYP.at(3), "R");
    EXPECT_EQ(one.EXMSEQ.at(0), "1");
}

TEST_P(JudgementLines, LifeTransitionJudgements)
{
    TIMJUDGMT j;
    // Rows of the first round fill JUGCOD and JUGTYP, the row of the second fills JUGTP2, MANCD2
    // and DISCD2, so the empty columns tell the rounds apart.
    ASSERT_EQ(j.SelectJudgementsOfExaminee7("P05", "07", "", "20250313", "20250325", "R"), 3);
    EXPECT_EQ(rowsOf(j, {"EXMSEQ", "JUGCOD", "JUGTYP", "JUGTP2", "MANCD2", "DISCD2"}),
              (QStringList{"1|J1|D|||", "1|J2|C1|||", "2|||D2|MAN03|K07E11"}));
    EXPECT_TRUE(j.GRPTYP.isNull());

    TIMJUDGMT second;
    // Read alone, the same second-round line has its class in JUGTYP and its codes in MANCOD and
    // DISCOD.
    ASSERT_EQ(second.SelectSecondJudgements7("P05", "", "", "", "20250325", ""), 1);
    EXPECT_EQ(rowsOf(second, {"EXMSEQ", "JUGTYP", "JUGNME", "MANCOD", "DISCOD"}),
              QStringList{"2|D2|life D2|MAN03|K07E11"});
    // 20250313 is the day of the first round, so no second-round line is found.
    EXPECT_EQ(TIMJUDGMT().SelectSecondJudgements7("P05", "", "", "", "20250313", ""), -1);
}

QVS_BOTH_ENGINES(JudgementLines);
