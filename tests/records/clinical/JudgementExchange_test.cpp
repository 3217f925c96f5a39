// The field exchange of finding lines and harmful-agent rows: probe, insert and
// update on the side the place names, every column of a line carried; and the two
// report queries over a visit's lines.
#include "AgentFixture.h"
#include "platform/core/Settings.h"
#include "records/clinical/RIMJUDGOT.h"

// Sends finding lines and agent rows through RIMJUDGOT and RIMJUDNOT and reads the tables back
// with plain SQL to see which database changed and how. The place argument is resolved against
// G_DbName, so the exchange tests set that name before the calls that depend on it. SelectByKey is
// the probe, 1 for found and -1 for absent, that tells an insert from an update. The last two
// tests cover the report queries: the greatest work code of a visit, and the lines of a relation
// code that carry a given agent.
class JudgementExchange : public AgentRowTest {
protected:
    // The default visit key. Other visits are built with designated initialisers, so they differ
    // from it only in the parts they name.
    JudgeDay v;
    static QStringList lineColumns(const QString& database)
    {
        // Each row comes back as one string with its columns joined by slashes, so comparing it
        // with texts(row) checks every listed column and the number of rows together.
        return rows("IMJUDGMT", IMJUDGMT.columnList(), database);
    }
};

TEST_P(JudgementExchange, LinesGoToTheSideThePlaceNamesWithEveryColumn)
{
    // The workstation's own database is "QVSOCS"; "DN" the field database, "DO" the
    // in-house server (the same database in this fixture).
    G_DbName = "QVSOCS";
    // This only builds the row; nothing is stored until Insert. The values differ from one
    // another, so a dropped or swapped column shows in the comparison.
    const IMJUDGMTRow source = lineRow(v, "J1",
                                       {{"JUGTYP", "R"},
                                        {"WOKCOD", "W1"},
                                        {"MANCOD", "M1"},
                                        {"DISCOD", "D1"},
                                        {"RELCOD", "REL"},
                                        {"REMARK", "remark"},
                                        {"TAGCOD", "T1"},
                                        {"JUGCNT", "2"},
                                        {"REMAK2", "second remark"}});
    RIMJUDGOT probe;
    EXPECT_EQ(probe.SelectByKey({QVS_DAY(v)}, "J1", "DN"), -1);
    RIMJUDGOT().Insert(source, "DN");
    EXPECT_EQ(lineColumns("QVSOCSC"), QStringList({texts(source).join('/')}));
    EXPECT_EQ(count("QVSOCSD", "IMJUDGMT"), 0);

    RIMJUDGOT read;
    // Set beforehand to show that the probe leaves alone the fields it does not select, instead of
    // clearing them.
    read.NOXCOD.setText("kept");
    ASSERT_EQ(read.SelectByKey({QVS_DAY(v)}, "J1", "DN"), 1);
    EXPECT_EQ(read.REMARK.text(), "remark");
    EXPECT_EQ(read.RELCOD.text(), "REL");
    // The stored line has values for TAGCOD, JUGCNT and REMAK2, so null here means that they were
    // not read, not that they are empty.
    for (const db::Field* f : {&read.EXAMYY, &read.TAGCOD, &read.JUGCNT, &read.REMAK2, &read.NOXNME})
        EXPECT_TRUE(f->isNull()) << f->name().data();
    EXPECT_EQ(read.NOXCOD.text(), "kept");
    EXPECT_EQ(RIMJUDGOT().SelectByKey({QVS_DAY(v)}, "", "DN"), -1);  // an empty key part is compared

    // Download: the in-house side gets the line, then a changed line replaces every
    // column but the key, the second remark too.
    RIMJUDGOT().Insert(source, "DO");
    // The copy keeps the key of the source, which is how Update finds the line to overwrite.
    IMJUDGMTRow changed = source;
    setColumns(changed, {{"JUGNME", "new name"}, {"JUGTYP", "C1"}, {"EXAMYY", "2026"}, {"REMAK2", "new remark"}});
    // With no place given, the probe reads the session's own database, where the "DO" insert has
    // just landed.
    EXPECT_EQ(RIMJUDGOT().SelectByKey({QVS_DAY(v)}, "J1", ""), 1);
    RIMJUDGOT().Update(changed, "");
    EXPECT_EQ(lineColumns("QVSOCSD"), QStringList({texts(changed).join('/')}));
    // The field side must still hold the original line: an update reaches one database only.
    EXPECT_EQ(lineColumns("QVSOCSC"), QStringList({texts(source).join('/')}));
    const db::ResultSet s = select("QVSOCSD", "SELECT ENTEID, EDITID, EDITIP FROM IMJUDGMT");
    EXPECT_EQ(s.at(0, 0), "TESTER");

    // On the in-house server every place is the in-house database.
    G_DbName = "QVSOCSD";
    // "DN" meant the field database before. Now it must turn the in-house line from the changed
    // values back to the source values.
    RIMJUDGOT().Update(source, "DN");
    EXPECT_EQ(lineColumns("QVSOCSD"), QStringList({texts(source).join('/')}));
}

TEST_P(JudgementExchange, AgentRowsCopyChangesOnlyTheNameAndYear)
{
    G_DbName = "QVSOCS";
    const IMJUDGNTRow row = agentRow(v, "J1", "1", "N1", "Noise");
    RIMJUDNOT().Insert(row, "DN");
    RIMJUDNOT probe;
    ASSERT_EQ(probe.SelectByKey({QVS_DAY(v)}, "J1", "1", "N1", "DN"), 1);
    EXPECT_EQ(probe.NOXNME.text(), "Noise");
    // The probe does not fetch the year, though the row has one; the full comparison further down
    // covers it.
    EXPECT_TRUE(probe.EXAMYY.isNull());
    EXPECT_EQ(RIMJUDNOT().SelectByKey({QVS_DAY(v)}, "J1", "1", "N1", "DO"), -1);

    IMJUDGNTRow renamed = row;
    renamed.NOXNME = "Loud noise";
    renamed.EXAMYY = "2026";
    RIMJUDNOT().Update(renamed, "DN");
    // Only NOXCOD differs from the stored row. Update must not insert when the key is absent, so
    // the table still holds a single row.
    IMJUDGNTRow otherKey = renamed;
    otherKey.NOXCOD = "N2";
    RIMJUDNOT().Update(otherKey, "DN");  // no such row: nothing changes
    EXPECT_EQ(rows("IMJUDGNT", IMJUDGNT.columnList(), "QVSOCSC"), QStringList({texts(renamed).join('/')}));
    RIMJUDNOT().Insert(row, "DO");
    EXPECT_EQ(rows("IMJUDGNT", "NOXNME", "QVSOCSD"), QStringList({"Noise"}));
}

TEST_P(JudgementExchange, GreatestWorkCodeOfTheVisitByPackageSelector)
{
    // The workplace report's counts on a small visit: two rounds, two dates, every
    // package type.
    const JudgeDay reexam{.EXMSEQ = "2", .ORDDAT = "20250420"};
    const JudgeDay laterDate{.ORDDAT = "20250311"};
    // Work codes are spread so that each filter has its own maximum. On the first day type 01
    // reaches W2, type 02 has W3 and the line without a type has W5.
    line(v, "J1", {{"PKGTYP", "01"}, {"WOKCOD", "W2"}});
    line(v, "J2", {{"PKGTYP", "09"}, {"WOKCOD", "W1"}});
    line(v, "J3", {{"PKGTYP", "02"}, {"WOKCOD", "W3"}});
    line(v, "J4", {{"PKGTYP", ""}, {"WOKCOD", "W5"}});  // no package type: one of the others
    line(v, "J5", {{"PKGTYP", "10"}, {"WOKCOD", ""}});
    // Type 11 belongs to the "01" group: its W4 is the answer for that group over all rounds, and
    // the second round has nothing for "02".
    line(reexam, "J1", {{"PKGTYP", "11"}, {"WOKCOD", "W4"}});
    line(laterDate, "J1", {{"PKGTYP", "03"}, {"WOKCOD", "W9"}});
    // A trap for the fifth key part: if EXMKND were not compared, selector "01" over all rounds
    // would give W8 instead of W4.
    line(JudgeDay{.EXMKND = "02"}, "J1", {{"PKGTYP", "01"}, {"WOKCOD", "W8"}});
    struct Case {
        const char* what;
        QString exmseq, orddat, selector, greatest;
    };
    // An empty round or date is left out of the filter rather than compared. Selector "02" gives
    // W5 for round 1 on the first day, but W9 once both are empty, because the line of the later
    // date joins in.
    const std::vector<Case> cases = {
        {"the visit's own packages", "1", kJudgeDay, "01", "W2"},
        {"the other packages, lines without a type among them", "1", kJudgeDay, "02", "W5"},
        {"every line of the day", "1", kJudgeDay, "", "W5"},
        {"a selector that is no group counts every line", "1", kJudgeDay, "09", "W5"},
        {"own packages of every round and date", "", "", "01", "W4"},
        {"other packages of every round and date", "", "", "02", "W9"},
        {"every line of the five key parts", "", "", "", "W9"},
        {"the second round", "2", "", "01", "W4"},
        {"no line qualifies: one row with an empty code", "2", "", "02", ""},
        {"another date without lines", "1", "20250101", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RIMJUDGOT r;
        // A maximum without grouping yields one row even over no lines, so the return value is 1
        // in every case and only the code tells whether a line qualified.
        ASSERT_EQ(r.MaxWorkCode({v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, c.exmseq, c.orddat}, c.selector), 1);
        ASSERT_EQ(r.WOKCOD.count(), 1);
        EXPECT_EQ(r.WOKCOD[0], c.greatest);
    }
}

TEST_P(JudgementExchange, LinesOfARelationCodeThatCarryAnAgent)
{
    // N1 has a package row for each of two rounds in the same year; a line must still come out
    // once, not once per package row.
    put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "N1"}, {"PKGNM2", "Noise work"}});
    put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "2"}, {"PKGCOD", "N1"}, {"PKGNM2", "Noise work"}});
    put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "N2"}, {"PKGNM2", "Dust work"}});
    const JudgeDay r2{.EXMSEQ = "2", .ORDDAT = "20250420"};
    line(r2, "J1", {{"JUGTYP", "C"}, {"RELCOD", "REL1"}, {"JUGNME", "Hearing"}});
    line(r2, "J2", {{"JUGTYP", "R"}, {"RELCOD", "REL1"}, {"JUGNME", "Hearing loss"}});
    // From here on, each line misses one condition: J3 the agent type, J4 the package year, J5 the
    // relation code and J6 the agent code.
    line(r2, "J3", {{"JUGTYP", "R"}, {"RELCOD", "REL1"}});
    line(r2, "J4", {{"JUGTYP", "R"}, {"RELCOD", "REL1"}});
    line(r2, "J5", {{"JUGTYP", "R"}, {"RELCOD", "REL2"}});
    line(r2, "J6", {{"JUGTYP", "R"}, {"RELCOD", "REL1"}});
    agent(r2, "J1", "1", "N1");
    agent(r2, "J2", "1", "N1");
    agent(r2, "J3", "2", "N1");  // a measure, not an agent
    IMJUDGNTRow noPackage = agentRow(r2, "J4", "1", "N1");
    noPackage.EXAMYY = "2024";  // no package of that year
    putRow(noPackage);
    agent(r2, "J5", "1", "N1");  // another relation code
    agent(r2, "J6", "1", "N2");  // another agent
    RIMJUDGOT r;
    ASSERT_EQ(r.ListWithNoxByRelation({QVS_DAY(r2)}, "REL1", "N1"), 2);
    // NOXNME is the PKGNM2 of the package row. J2 (R) comes before J1 (C), so the rows are not in
    // order of finding code.
    EXPECT_EQ(elements({&r.JUGCOD, &r.JUGNME, &r.JUGTYP, &r.RELCOD, &r.NOXCOD, &r.NOXNME}),
              QStringList({"J2/Hearing loss/R/REL1/N1/Noise work", "J1/Hearing/C/REL1/N1/Noise work"}));
    RIMJUDGOT none;
    EXPECT_EQ(none.ListWithNoxByRelation({QVS_DAY(r2)}, "REL3", "N1"), -1);
}

QVS_BOTH_ENGINES(JudgementExchange);
