// A visit day's finding lines and their harmful-agent rows written together: the
// automatic judgement's rewrite, the judgement screen's deletion with its
// one-generation backup and the undo; each all or nothing.
#include "records/clinical/Findings.h"
#include "AgentFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/clinical/RIHJUDGMT.h"
#include "records/clinical/RIHJUDGNT.h"

namespace {

// QVS_DAY spells out the day's key parts as a list, the same list the backup readers take as their
// key further down.
JudgeDay day(const JudgeDay& v)
{
    return {QVS_DAY(v)};
}

}  // namespace

// Fills a handful of neighbouring visit days around v, so a statement that leaves a key column out
// of its condition shows up as a change on a day it should not touch.
class Findings : public AgentRowTest {
protected:
    // The day the tests work on: examinee P0001 with both dates 20250310. otherDate differs from
    // it in ORDDAT alone and otherExaminee in PATNUM alone, while lastYear is another visit of the
    // same examinee.
    JudgeDay v;
    JudgeDay otherDate{.ORDDAT = "20250311"};
    JudgeDay lastYear{.EXMDAT = "20240310", .ORDDAT = "20240310"};
    JudgeDay otherExaminee{.PATNUM = "P0002"};

    // Lines and rows as they are, without the audit columns.
    struct State {
        // The live tables and their backups are held together, so one comparison covers all four
        // and a change in a table the test did not think of still fails it.
        QStringList lines, agents, backupLines, backupAgents;
        bool operator==(const State&) const = default;
    };
    static State state()
    {
        return {rows("IMJUDGMT", IMJUDGMT.columnList()), rows("IMJUDGNT", IMJUDGNT.columnList()),
                rows("IHJUDGMT", IHJUDGMT.columnList()), rows("IHJUDGNT", IHJUDGNT.columnList())};
    }
    static QStringList codesOf(const QString& table, const QString& where)
    {
        // The condition travels inside the table argument of rows(). Listing both dates with the
        // code shows which day each remaining row belongs to.
        return rows(table + " WHERE " + where, "EXMDAT, ORDDAT, JUGCOD");
    }
    void fill()
    {
        // J1 is given values in its remark, tag and count columns too, so that a backup or an undo
        // that forgot one of them would be noticed.
        line(v, "J1", {{"REMARK", "remark"}, {"REMAK2", "second remark"}, {"TAGCOD", "T1"}, {"JUGCNT", "3"}});
        agent(v, "J1", "1", "N1", "Noise");
        agent(v, "J1", "2", "M1", "Rest");
        line(v, "J2");
        line(v, "J3");
        agent(v, "J3", "1", "N2");
        agent(v, "J9", "1", "N5");  // a row whose line was never saved
        line(otherDate, "J1");
        agent(otherDate, "J1", "1", "N1");
        line(lastYear, "JX");
        agent(lastYear, "JX", "1", "N7");
        line(otherExaminee, "J1");
        agent(otherExaminee, "J1", "1", "N1");
    }
};

TEST_P(Findings, ReplaceDayRewritesTheDayAndNothingElse)
{
    fill();
    // J4 comes twice under the same key. The first one stands, as the expected "name J4" below
    // shows.
    std::vector<IMJUDGMTRow> lines = {lineRow(v, "J2", {{"JUGNME", "new J2"}}), lineRow(v, "J4"),
                                      lineRow(v, "J4", {{"JUGNME", "second J4"}})};
    // The repeated agent row is written once. Without that the second insert would leave a
    // duplicate in the list expected below.
    std::vector<IMJUDGNTRow> agents = {agentRow(v, "J4", "1", "N1"), agentRow(v, "J4", "1", "N1"),
                                       agentRow(v, "J2", "2", "M1")};
    EXPECT_EQ(findings::ReplaceDay(day(v), lines, agents), 2);
    EXPECT_EQ(rows("IMJUDGMT WHERE PATNUM = 'P0001' AND ORDDAT = '20250310'", "JUGCOD, JUGNME"),
              QStringList({"J2/new J2", "J4/name J4"}));
    // The day's old rows are gone, including J9's, which had no line: the rewrite clears by day
    // and not line by line.
    EXPECT_EQ(rows("IMJUDGNT WHERE PATNUM = 'P0001' AND ORDDAT = '20250310'", "JUGCOD, NOXTYP, NOXCOD"),
              QStringList({"J2/2/M1", "J4/1/N1"}));
    // The filter takes in whatever differs from v in examinee or ORDDAT, so the three neighbouring
    // lines must be found unchanged.
    EXPECT_EQ(codesOf("IMJUDGMT", "PATNUM = 'P0002' OR ORDDAT <> '20250310'"),
              QStringList({"20240310/20240310/JX", "20250310/20250310/J1", "20250310/20250311/J1"}));
    EXPECT_EQ(codesOf("IMJUDGNT", "PATNUM = 'P0002' OR ORDDAT <> '20250310'"),
              QStringList({"20240310/20240310/JX", "20250310/20250310/J1", "20250310/20250311/J1"}));

    // Refused before anything runs, or rolled back when a later line fails: the day
    // stays as it was.
    const State before = state();
    // J5 would be a valid line, but J6 belongs to another ORDDAT. One foreign line, or one foreign
    // agent row as in the next call, refuses the whole day.
    EXPECT_THROW(findings::ReplaceDay(day(v), {lineRow(v, "J5"), lineRow(otherDate, "J6")}, {}), db::DbError);
    EXPECT_THROW(findings::ReplaceDay(day(v), {}, {agentRow(lastYear, "J5", "1", "N1")}), db::DbError);
    // The name has 201 characters, more than JUGNME takes. J5 in front of it is valid and must not
    // stay behind.
    EXPECT_THROW(
        findings::ReplaceDay(day(v), {lineRow(v, "J5"), lineRow(v, "J6", {{"JUGNME", QString(201, 'x')}})}, {}),
        db::WidthError);
    // Here the lines are fine and an agent row fails: "12" is too wide for NOXTYP.
    EXPECT_THROW(findings::ReplaceDay(day(v), {lineRow(v, "J5")}, {agentRow(v, "J5", "12", "N1")}), db::WidthError);
    // A day without its date is refused even when there is nothing to write, because an empty list
    // otherwise means that the day is to be cleared.
    JudgeDay noDate = day(v);
    noDate.ORDDAT.clear();
    EXPECT_THROW(findings::ReplaceDay(noDate, {}, {}), db::DbError);
    EXPECT_EQ(state(), before);

    // Two empty lists are a valid request: the day loses its lines and rows, and the result is 0.
    EXPECT_EQ(findings::ReplaceDay(day(v), {}, {}), 0);
    EXPECT_EQ(codesOf("IMJUDGMT", "PATNUM = 'P0001' AND ORDDAT = '20250310'"), QStringList());
    EXPECT_EQ(codesOf("IMJUDGNT", "PATNUM = 'P0001' AND ORDDAT = '20250310'"), QStringList());
}

// ReplaceDay serves as the measure: each case runs once day by day and once through ReplaceDays
// from the same starting rows, and both the tables and the returned count must agree.
TEST_P(Findings, ReplaceDaysWritesEachDayAsReplaceDayWouldInTurn)
{
    // Empties the backups along with the live tables, so that neither run sees anything of the one
    // before it.
    const auto clear = [] {
        emptyTables({"IMJUDGMT", "IMJUDGNT", "IHJUDGMT", "IHJUDGNT"});
    };
    struct Case {
        const char* name;
        std::vector<findings::DayFindings> days;
    };
    // The held flags go to ReplaceDay as its fourth argument. P0003 has nothing stored and passes
    // false twice; lastYear passes false first although fill() gave it the line JX, and both ways
    // must treat that alike.
    const std::vector<Case> cases = {
        {"three days, one without old rows",
         {{.day = day(v),
           .lines = {lineRow(v, "J2", {{"JUGNME", "new J2"}}), lineRow(v, "J4"), lineRow(v, "J4")},
           .agents = {agentRow(v, "J4", "1", "N1"), agentRow(v, "J4", "1", "N1")},
           .held = {}},
          {.day = day(otherDate),
           .lines = {lineRow(otherDate, "J7")},
           .agents = {agentRow(otherDate, "J7", "2", "M1")},
           .held = {}},
          {.day = day(JudgeDay{.PATNUM = "P0003"}),
           .lines = {lineRow(JudgeDay{.PATNUM = "P0003"}, "J8")},
           .agents = {},
           .held = {false, false}}}},
        {"a day's lines left where the read found none",
         {{.day = day(lastYear), .lines = {lineRow(lastYear, "JY")}, .agents = {}, .held = {false, true}},
          {.day = day(otherExaminee), .lines = {}, .agents = {}, .held = {}}}},
        {"a day twice: the later stands",
         {{.day = day(v), .lines = {lineRow(v, "J5")}, .agents = {}, .held = {}},
          {.day = day(otherDate), .lines = {}, .agents = {}, .held = {}},
          {.day = day(v), .lines = {lineRow(v, "J6")}, .agents = {}, .held = {}}}},
    };
    for (const Case& c : cases) {
        clear();
        fill();
        int inTurn = 0;
        for (const findings::DayFindings& d : c.days)
            inTurn += findings::ReplaceDay(d.day, d.lines, d.agents, d.held);
        // The result of the single calls is kept before the tables are reset for the joint call.
        const State expected = state();
        clear();
        fill();
        // The total is the sum of the single calls, even where v comes twice and J5 gives way to
        // J6.
        EXPECT_EQ(findings::ReplaceDays(c.days), inTurn) << c.name;
        EXPECT_EQ(state(), expected) << c.name;
    }

    // A line of another day, a value too wide or a day without its date: nothing written.
    clear();
    fill();
    const State before = state();
    EXPECT_THROW(
        findings::ReplaceDays({{.day = day(v), .lines = {lineRow(v, "J5")}, .agents = {}, .held = {}},
                               {.day = day(otherDate), .lines = {lineRow(v, "J6")}, .agents = {}, .held = {}}}),
        db::DbError);
    // The first day is valid each time and the second is not, so an unchanged state proves that
    // the days are written together or not at all.
    EXPECT_THROW(findings::ReplaceDays({{.day = day(v), .lines = {lineRow(v, "J5")}, .agents = {}, .held = {}},
                                        {.day = day(otherDate),
                                         .lines = {lineRow(otherDate, "J6", {{"JUGNME", QString(201, 'x')}})},
                                         .agents = {},
                                         .held = {}}}),
                 db::WidthError);
    JudgeDay noDate = day(v);
    noDate.ORDDAT.clear();
    EXPECT_THROW(findings::ReplaceDays({{.day = day(otherDate), .lines = {}, .agents = {}, .held = {}},
                                        {.day = noDate, .lines = {}, .agents = {}, .held = {}}}),
                 db::DbError);
    EXPECT_EQ(state(), before);
}

TEST_P(Findings, DeleteBackupAndRestoreLeaveLinesAndRowsAsTheyWere)
{
    fill();
    // An earlier deletion on last year's visit: its backup is the examinee's only one.
    EXPECT_EQ(findings::DeleteWithBackup(day(lastYear), {"JX"}), 1);
    EXPECT_EQ(codesOf("IHJUDGMT", "1 = 1"), QStringList({"20240310/20240310/JX"}));
    EXPECT_EQ(codesOf("IHJUDGNT", "1 = 1"), QStringList({"20240310/20240310/JX"}));
    // Taken after last year's deletion, so this state already holds JX in the backup tables.
    const State before = state();

    // Changes the user after the lines were entered, so the stamp on the backup can be told from
    // theirs.
    G_UserId = "JUDGE2";
    // J1 is named twice but counts once. J9 has an agent row and no line, so it adds nothing to
    // the result and its row stays.
    EXPECT_EQ(findings::DeleteWithBackup(day(v), {"J1", "J2", "J9", "J1"}), 2);
    // The backup holds the two lines, column for column, and J1's rows; last year's is gone.
    State after = state();
    QStringList backed;
    // Picks the expected backup out of the old live lines by their leading key columns. The whole
    // text is then compared, which works because both tables list their columns in the same order.
    for (const QString& l : before.lines)
        if (l.startsWith("P0001/20250310/1/1/01/1/20250310/J1/") ||
            l.startsWith("P0001/20250310/1/1/01/1/20250310/J2/"))
            backed << l;
    EXPECT_EQ(after.backupLines, backed);
    // The last columns are checked by value as well, so two equally incomplete lists could not
    // pass as equal.
    EXPECT_TRUE(after.backupLines.first().endsWith("/T1/3/second remark"));
    EXPECT_EQ(rows("IHJUDGNT", "JUGCOD, NOXTYP, NOXCOD"), QStringList({"J1/1/N1", "J1/2/M1"}));
    const db::ResultSet stamp = select("QVSOCSD", "SELECT ENTEID, EDITID FROM IHJUDGMT");
    // The backup line carries the user who deleted it as the one who entered it.
    EXPECT_EQ(stamp.at(0, 0), "JUDGE2");
    // Live: the day keeps J3 and the row whose line was never saved.
    EXPECT_EQ(codesOf("IMJUDGMT", "PATNUM = 'P0001' AND ORDDAT = '20250310'"), QStringList({"20250310/20250310/J3"}));
    EXPECT_EQ(rows("IMJUDGNT WHERE PATNUM = 'P0001' AND ORDDAT = '20250310'", "JUGCOD, NOXCOD"),
              QStringList({"J3/N2", "J9/N5"}));
    // The other ORDDAT also has a J1, which must outlive the deletion of v's J1.
    EXPECT_EQ(codesOf("IMJUDGMT", "ORDDAT = '20250311'"), QStringList({"20250310/20250311/J1"}));

    // Undo puts back exactly what was deleted; a second undo finds nothing missing.
    EXPECT_EQ(findings::RestoreBackup(day(v)), 2);
    State restored = state();
    EXPECT_EQ(restored.lines, before.lines);
    EXPECT_EQ(restored.agents, before.agents);
    EXPECT_EQ(restored.backupLines, after.backupLines);  // the backup stays
    // The backup is still full at this point; the result is 0 because each of its lines is live
    // again.
    EXPECT_EQ(findings::RestoreBackup(day(v)), 0);
    EXPECT_EQ(state(), restored);

    // Last year's lines went with the newer deletion: nothing to restore there.
    EXPECT_EQ(findings::RestoreBackup(day(lastYear)), 0);
    EXPECT_EQ(state(), restored);
}

// Covers an undo after part of the deleted data was entered anew: what is live wins over the
// backup, and lines and agent rows are looked at separately.
TEST_P(Findings, RestoreInsertsOnlyWhatIsMissing)
{
    fill();
    findings::DeleteWithBackup(day(v), {"J1", "J2"});
    line(v, "J1", {{"JUGNME", "entered again"}});  // the line typed anew, without its rows
    // The result counts lines and not agent rows: J2 comes back, and so do two rows of J1, yet the
    // answer is 1.
    EXPECT_EQ(findings::RestoreBackup(day(v)), 1);
    // The retyped J1 keeps its new name and its empty second remark; nothing of the backup is
    // merged into it.
    EXPECT_EQ(rows("IMJUDGMT WHERE PATNUM = 'P0001' AND ORDDAT = '20250310'", "JUGCOD, JUGNME, REMAK2"),
              QStringList({"J1/entered again/", "J2/name J2/", "J3/name J3/"}));
    // J1's agent rows were missing, so they return although its line was not restored.
    EXPECT_EQ(rows("IMJUDGNT WHERE PATNUM = 'P0001' AND ORDDAT = '20250310'", "JUGCOD, NOXCOD"),
              QStringList({"J1/M1", "J1/N1", "J3/N2", "J9/N5"}));
}

TEST_P(Findings, AFailureOrRefusalLeavesEveryTableAsItWas)
{
    fill();
    findings::DeleteWithBackup(day(lastYear), {"JX"});
    const State before = state();
    EXPECT_EQ(findings::DeleteWithBackup(day(v), {}), 0);  // nothing marked: the backup stays
    // A key without its kind is refused by both calls with an exception, unlike an empty list of
    // codes, which is answered with 0.
    JudgeDay noKind = day(v);
    noKind.EXMKND.clear();
    EXPECT_THROW(findings::DeleteWithBackup(noKind, {"J1"}), db::DbError);
    EXPECT_THROW(findings::RestoreBackup(noKind), db::DbError);
    EXPECT_EQ(state(), before);

    // The deletion fails at its fourth statement, after the backup was emptied and
    // refilled: all of it is undone.
    exec("QVSOCSD", "ALTER TABLE IMJUDGNT RENAME TO IMJUDGNT_AWAY");
    EXPECT_ANY_THROW(findings::DeleteWithBackup(day(v), {"J1", "J2"}));
    // The table must have its name back before state() is taken, since that reads all four tables.
    exec("QVSOCSD", "ALTER TABLE IMJUDGNT_AWAY RENAME TO IMJUDGNT");
    EXPECT_EQ(state(), before);

    // The undo fails at its agent rows, after the lines were put back: none stays.
    findings::DeleteWithBackup(day(v), {"J1", "J2"});
    // The state after a deletion that went through is the one the failed undo has to leave: no
    // live lines put back, and the backup still full.
    const State deleted = state();
    exec("QVSOCSD", "ALTER TABLE IHJUDGNT RENAME TO IHJUDGNT_AWAY");
    EXPECT_ANY_THROW(findings::RestoreBackup(day(v)));
    exec("QVSOCSD", "ALTER TABLE IHJUDGNT_AWAY RENAME TO IHJUDGNT");
    EXPECT_EQ(state(), deleted);
}

// Exercises the two backup records by themselves, without the findings functions: their order, how
// they take empty key parts, and the place they work in.
TEST_P(Findings, BackupRecordsListWriteAndEmptyAnExamineesBackup)
{
    // From QVSOCS, a call with "DN" works on QVSOCSC.
    G_DbName = "QVSOCS";
    IHJUDGMTRow a;
    setColumns(a, {{"PATNUM", "P0001"},
                   {"EXMDAT", kJudgeDay},
                   {"EXMSBK", "1"},
                   {"EXMTYP", "1"},
                   {"EXMKND", "01"},
                   {"EXMSEQ", "1"},
                   {"ORDDAT", kJudgeDay},
                   {"JUGCOD", "J2"},
                   {"JUGNME", "Hearing"},
                   {"RELCOD", "R2"},
                   {"REMAK2", "kept"}});
    // Copies of the first line that vary the columns the listing is sorted by: b has the lowest
    // RELCOD of its day, c shares R2 but has an earlier name, and later has R0 on the next day.
    IHJUDGMTRow b = a;
    b.JUGCOD = "J1";
    b.RELCOD = "R1";
    IHJUDGMTRow c = a;
    c.JUGCOD = "J3";
    c.JUGNME = "Eyes";
    IHJUDGMTRow later = a;
    later.ORDDAT = "20250311";
    later.RELCOD = "R0";
    for (const IHJUDGMTRow* r : {&a, &b, &c, &later})
        RIHJUDGMT().Insert(*r);
    RIHJUDGMT().Insert(a, "DN");
    IHJUDGNTRow n1;
    setColumns(n1, {{"PATNUM", "P0001"},
                    {"EXMDAT", kJudgeDay},
                    {"EXMSBK", "1"},
                    {"EXMTYP", "1"},
                    {"EXMKND", "01"},
                    {"EXMSEQ", "1"},
                    {"ORDDAT", kJudgeDay},
                    {"JUGCOD", "J1"},
                    {"NOXTYP", "1"},
                    {"NOXCOD", "N1"},
                    {"NOXNME", "Noise"},
                    {"EXAMYY", "2025"}});
    IHJUDGNTRow n2 = n1;
    n2.JUGCOD = "J2";
    n2.NOXCOD = "N2";
    n2.NOXNME = "Dust";
    RIHJUDGNT().Insert(n1);
    RIHJUDGNT().Insert(n2);

    RIHJUDGMT whole;
    // With the examinee given and the other parts empty, lines of both days are listed.
    ASSERT_EQ(whole.ListByVisit({"P0001", "", "", "", "", "", ""}), 4);
    EXPECT_EQ(whole.JUGCOD.list(), QStringList({"J2", "J1", "J3", "J2"}));  // by RELCOD, then name, code
    EXPECT_EQ(whole.row(0).ORDDAT, "20250311");
    EXPECT_EQ(whole.REMAK2[1], "kept");
    RIHJUDGMT oneDay;
    // With every part given, the line of 20250311 drops out and three remain.
    ASSERT_EQ(oneDay.ListByVisit({QVS_DAY(v)}), 3);
    EXPECT_EQ(oneDay.JUGCOD.list(), QStringList({"J1", "J3", "J2"}));
    RIHJUDGMT field;
    ASSERT_EQ(field.ListByVisit({"P0001", "", "", "", "", "", ""}, "DN"), 1);

    RIHJUDGNT rowsOfDay;
    // An empty judgement code takes in the rows of all the day's lines; "Dust" comes before
    // "Noise".
    ASSERT_EQ(rowsOfDay.ListByJudgement({QVS_DAY(v)}, ""), 2);
    EXPECT_EQ(rowsOfDay.NOXCOD.list(), QStringList({"N2", "N1"}));  // by name
    RIHJUDGNT oneLine;
    ASSERT_EQ(oneLine.ListByJudgement({QVS_DAY(v)}, "J1"), 1);
    EXPECT_EQ(oneLine.row(0), IHJUDGNTRow(n1));
    // The agent rows cannot be listed by examinee alone as the lines can: with the other parts
    // empty nothing is found.
    RIHJUDGNT keyNeeded;
    EXPECT_EQ(keyNeeded.ListByJudgement({"P0001", "", "", "", "", "", ""}, ""), -1);

    RIHJUDGMT().DeleteByPatient("P0001");
    RIHJUDGNT().DeleteByPatient("P0001");
    EXPECT_EQ(count("QVSOCSD", "IHJUDGMT"), 0);
    EXPECT_EQ(count("QVSOCSD", "IHJUDGNT"), 0);
    // The deletion without a place left the copy in QVSOCSC; it goes with the "DN" call that
    // follows.
    EXPECT_EQ(count("QVSOCSC", "IHJUDGMT"), 1);
    RIHJUDGMT().DeleteByPatient("P0001", "DN");
    EXPECT_EQ(count("QVSOCSC", "IHJUDGMT"), 0);
}

QVS_BOTH_ENGINES(Findings);
