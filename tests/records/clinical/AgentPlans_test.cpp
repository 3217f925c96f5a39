// The judgement records' reads and lists find their rows through an index on both
// engines: none reads a whole table of finding lines, agent rows, findings, backups
// or visits.
#include "AgentFixture.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIHJUDGMT.h"
#include "records/clinical/RIHJUDGNT.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/clinical/RIMJUDGOT.h"
#include "support/PlanCheck.h"

// Fills the tables with enough rows for index use to matter, then runs the judgement records'
// reads and fails if one of them scans a whole table. SetUp writes the rows in one transaction
// and, on PostgreSQL, refreshes the planner's statistics afterwards; the test then hands a list of
// named reads to fullScans, which returns the offenders. The reads ask for examinee P0123 and for
// codes that SetUp stored, so the codes in both places have to stay in step. A new read is covered
// by adding an entry to that list.
class AgentRowPlans : public AgentRowTest {
protected:
    // Some hundreds of examinees with two visits each, so that the planner prices the
    // statements as on a site's tables.
    void SetUp() override
    {
        AgentRowTest::SetUp();
        if (!ready())
            return;
        // The fill makes over twelve thousand inserts. One transaction around them spares a commit
        // per row, which would slow the setup badly on a database file.
        db::TransactionScope fill;
        db::TransactionScope::enlist(db::Databases::session("QVSOCSD"));  // the plain inserts too
        // The code is the first letter of the group and a two-digit number, so MAN gives M01 to
        // M20, WOK gives W01 to W20 and XRA gives X01 to X20. The rows below use M01, W01, X01 and
        // X04 from these.
        for (const char* g : {"MAN", "WOK", "XRA"})
            for (int c = 1; c <= 20; ++c)
                code(g, QStringLiteral("%1%2").arg(QLatin1Char(g[0])).arg(c, 2, 10, QLatin1Char('0')), "code");
        // The packages of three years, two rounds each.
        for (const char* year : {"2023", "2024", "2025"})
            for (const char* round : {"1", "2"})
                for (int p = 1; p <= 100; ++p) {
                    // The width of two is a minimum: 1 becomes N01 and 100 becomes N100, so the
                    // hundred codes stay distinct.
                    const QString pkg = QStringLiteral("N%1").arg(p, 2, 10, QLatin1Char('0'));
                    put("IMPAKGMT", {{"EXAMYY", year},
                                     {"EXMSEQ", round},
                                     {"PKGCOD", pkg},
                                     {"PKGNM2", pkg},
                                     {"NOXCOD", pkg},
                                     {"NOXNME", pkg}});
                    // The IMPAKGNT row carries no round, so writing it in the second round as well
                    // would repeat the same row.
                    if (qstrcmp(round, "1") == 0)
                        put("IMPAKGNT", {{"GRPCOD", "NTG"}, {"EXAMYY", year}, {"PKGCOD", pkg}, {"TAGCOD", "T1"}});
                }
        for (int i = 0; i < 300; ++i) {
            // Gives P0000 to P0299; the examinee P0123 of the test lies among them.
            const QString pat = QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0'));
            for (const QString& date : {QStringLiteral("20240310"), QStringLiteral("20250310")}) {
                // Both dates have to be given, because JudgeDay fills each one left out with
                // kJudgeDay and the visit of 2024 would then mix two days.
                const JudgeDay d{.PATNUM = pat, .EXMDAT = date, .ORDDAT = date};
                visit(d, "D");
                put("IMRESVPT", {{"PATNUM", pat},
                                 {"EXMDAT", date},
                                 {"EXMSBK", "1"},
                                 {"EXMTYP", "1"},
                                 {"EXMKND", "01"},
                                 {"EXMSEQ", "1"},
                                 {"PKGCOD", "N01"},
                                 {"ORDDAT", date},
                                 {"EXAMYY", "2025"}});
                for (const char* j : {"J1", "J2", "J3"}) {
                    // lineRow sets class "B" first and the values given here replace it. R1 is the
                    // relation code that the ListWithNoxByRelation entry asks for.
                    line(d, j, {{"JUGTYP", "R"}, {"WOKCOD", "W01"}, {"RELCOD", "R1"}});
                    // Each line gets one agent of type "1" and one of type "2". The first uses a
                    // package code, the second a code of group MAN, matching the types and codes
                    // passed in the test. With 600 visits of three lines each, this makes 3600
                    // agent rows.
                    agent(d, j, "1", "N01");
                    agent(d, j, "2", "M01");
                    // Only the key columns are filled; the backup reads in the test select by
                    // examinee or by day and need no more.
                    putRow(IHJUDGMTRow{.PATNUM = pat,
                                       .EXMDAT = date,
                                       .EXMSBK = "1",
                                       .EXMTYP = "1",
                                       .EXMKND = "01",
                                       .EXMSEQ = "1",
                                       .ORDDAT = date,
                                       .JUGCOD = j});
                    putRow(IHJUDGNTRow{.PATNUM = pat,
                                       .EXMDAT = date,
                                       .EXMSBK = "1",
                                       .EXMTYP = "1",
                                       .EXMKND = "01",
                                       .EXMSEQ = "1",
                                       .ORDDAT = date,
                                       .JUGCOD = j,
                                       .NOXTYP = "1",
                                       .NOXCOD = "N01"});
                }
                // Two findings per visit under the same EXMCOD, so that JUGCOD is needed to tell
                // them apart, as the read by key does with X01.
                for (const char* x : {"X01", "X04"})
                    putRow(IMEXRAYTRow{.PATNUM = pat,
                                       .ORDDAT = date,
                                       .EXMCOD = "G2101",
                                       .JUGCOD = x,
                                       .JUGTYP = "B",
                                       .EXMDAT = date,
                                       .EXMSBK = "1",
                                       .EXMTYP = "1",
                                       .EXMKND = "01",
                                       .EXMSEQ = "1"});
            }
        }
        fill.commit();
        // PostgreSQL chooses between index and scan by its stored statistics. Right after a bulk
        // load these may be missing or stale, and the plans would then rest on guessed row counts.
        // It comes after the commit so that the statistics describe the finished fill.
        if (engine() == db::Engine::PostgreSQL)
            analyze("QVSOCSD");
    }
};

TEST_P(AgentRowPlans, ExamineeAndVisitReadsUseTheirKeys)
{
    const JudgeDay v{.PATNUM = "P0123"};
    // Each entry pairs a name, which identifies the read, with a lambda that runs it. The lambdas
    // return nothing: the plan matters here, not the rows. Key reads pass all seven values of the
    // day through QVS_DAY, while others give just the examinee or a part of the day.
    const std::vector<PlannedOperation> ops = {
        {"agent row by key", [&] { RIMJUDGNT().SelectByKey({QVS_DAY(v)}, "J1", "1", "N01"); }},
        {"agent rows of the examinee",
         [] {
             // Six of the seven day values are empty, so the examinee number alone must lead to an
             // index.
             RIMJUDGNT().ListFullRows({"P0123", "", "", "", "", "", ""}, "", "", "");
         }},
        {"agent codes of a line", [&] { RIMJUDGNT().ListNoxCodes({QVS_DAY(v)}, "J1", "1", ""); }},
        {"agent codes of the visit", [&] { RIMJUDGNT().ListNoxByJudgement({QVS_DAY(v)}, "", "1"); }},
        {"line names by agent", [&] { RIMJUDGNT().ListJudgeNamesByNox({QVS_DAY(v)}, "N01", "1"); }},
        {"measures still to choose", [&] { RIMJUDGNT().ListCodesNotRecorded({QVS_DAY(v)}, "J1", "2", "MAN"); }},
        {"package agents still to choose", [&] { RIMJUDGNT().ListPackageNoxNotRecorded({QVS_DAY(v)}, "J1", "1"); }},
        {"tagged agents still to choose", [&] { RIMJUDGNT().ListTagNoxNotRecorded({QVS_DAY(v)}, "J1", "1", "T1"); }},
        {"re-examination agents still to choose",
         [&] { RIMJUDGNT().ListReexamNoxNotRecorded({QVS_DAY(v)}, "J1", "1"); }},
        {"highest class per measure of the examinee",
         [] {
             // Type "2" matches the M01 rows of the fill.
             RIMJUDGNT().MaxJudgeClassByNox({"P0123", "", "", "", "", "", ""}, "2");
         }},
        {"work fitness of the examinee", [] { RIMJUDGNT().ListWorkFitness("P0123", "01", "1"); }},
        {"round classes of the examinee",
         [] {
             RIMJUDGNT().ListRoundNoxClasses({"P0123", "", "", "", "", "", ""}, "N01", "1");
         }},
        {"exchange agent row by key", [&] { RIMJUDNOT().SelectByKey({QVS_DAY(v)}, "J1", "1", "N01", ""); }},
        {"exchange line by key", [&] { RIMJUDGOT().SelectByKey({QVS_DAY(v)}, "J1", ""); }},
        {"greatest work code of the examinee's visits",
         [] {
             // The last two day values, EXMSEQ and ORDDAT, are empty, so the index has to serve an
             // incomplete key.
             RIMJUDGOT().MaxWorkCode({"P0123", "20250310", "1", "1", "01", "", ""}, "02");
         }},
        {"lines of a relation code with an agent",
         [&] { RIMJUDGOT().ListWithNoxByRelation({QVS_DAY(v)}, "R1", "N01"); }},
        {"finding by key", [&] { RIMEXRAYT().SelectByKey({QVS_DAY(v)}, "G2101", "X01"); }},
        {"finding text", [] { RIMEXRAYT().FindingText("P0123", kJudgeDay, "G2101", "1"); }},
        {"findings of the date", [] { RIMEXRAYT().ListFindings("P0123", kJudgeDay, ""); }},
        {"findings of the notice", [] { RIMEXRAYT().ListNotifiableFindings("P0123", kJudgeDay, "G2101"); }},
        {"findings of the certificate", [] { RIMEXRAYT().ListRadiationReportFindings("P0123", kJudgeDay, "G2101"); }},
        {"backed-up lines of the examinee",
         [] {
             // The backup table holds 1800 rows, six of them for this examinee: two visits of
             // three lines.
             RIHJUDGMT().ListByVisit({"P0123", "", "", "", "", "", ""});
         }},
        {"backed-up rows of the day", [&] { RIHJUDGNT().ListByJudgement({QVS_DAY(v)}, ""); }},
    };
    const QStringList scans = fullScans("QVSOCSD", ops);
    // An empty list means that no read scanned a table; otherwise the message shows each reported
    // scan on its own line.
    EXPECT_TRUE(scans.isEmpty()) << scans.join("\n").toStdString();
}

QVS_BOTH_ENGINES(AgentRowPlans);
