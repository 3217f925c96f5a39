// The finding-line lists over a year of visits reach their rows through the visit
// table's date index and the key indexes on both engines: a plan that reads a
// whole table fails.
#include "JudgementFixture.h"
#include "platform/db/Transaction.h"
#include "support/PlanCheck.h"

class JudgementPlans : public JudgementTest {
protected:
    // Some hundreds of visits of a few workplaces, each with a few lines, with the
    // engine's statistics, so that the planner prices the statements as on a
    // site's tables.
    void SetUp() override
    {
        JudgementTest::SetUp();
        if (!ready())
            return;
        db::TransactionScope fill;
        const QStringList classes = {"A", "B", "C1", "D1", "R", "C2", "D2"};
        for (int i = 0; i < 600; ++i) {
            const QString patnum = QStringLiteral("P%1").arg(i % 300, 4, 10, QLatin1Char('0'));
            const QString day = QDate(2025, 1, 1).addDays(i % 360).toString("yyyyMMdd");
            const QString seq = i < 300 ? "1" : "2";
            visit(patnum, seq, day, "D", QStringLiteral("H%1").arg(i % 20, 4, 10, QLatin1Char('0')), day);
            for (int k = 0; k < 4; ++k)
                putLine(line(QStringLiteral("J%1").arg(k), {{"PATNUM", patnum},
                                                            {"EXMSEQ", seq},
                                                            {"ORDDAT", day},
                                                            {"JUGTYP", classes[(i + k) % 7]},
                                                            {"RELCOD", QStringLiteral("REL%1").arg(k)},
                                                            {"TAGCOD", "T01"}}));
        }
        fill.commit();
        if (engine() == db::Engine::PostgreSQL)
            analyze("QVSOCSD");
    }
};

TEST_P(JudgementPlans, ListsOverAYearUseTheDateAndKeyIndexes)
{
    const std::vector<PlannedOperation> ops = {
        {"class counts of a workplace over a year",
         [] { RIMJUDGMT().CountByJudgeClass("20250101", "20251231", "H0001"); }},
        {"examinee's lines of a year",
         [] { RIMJUDGMT().ListPatientJudgements("20250101", "20251231", "", "", "P0001"); }},
        {"examinee's lines of every visit",
         [] {
             RIMJUDGMT().ListJudgements({"P0001", "", "", "", "", "", ""}, "", "");
         }},
        {"examinee's rounds",
         [] { RIMJUDGMT().ListRoundJudgements("P0001", "01", "", "20250102", "20250301", "", ""); }},
        {"highest class of a relation code",
         [] { RIMJUDGMT().MaxJudgeClassByRelation("P0001", "01", "2", "", "REL1"); }},
        {"target organs up to a date",
         [] {
             RIMJUDGMT().ListTagsUpToDate({"P0001", "", "", "", "", "", "20251231"}, "");
         }},
        {"lines of a period", [] { RIMJUDGMT().ListForPeriod("20250301", "20250302", ""); }},
        {"examinee's lines of three years", [] { RIMJUDGMT().ListForPeriod("20230101", "20251231", "P0001"); }},
        {"lines of a visit, most severe first", [] { RIMJUDGMT().ListForJudgementForm({QVS_JUDG_DAY}, ""); }},
        {"lines of a visit for the report", [] { RIMJUDGMT().ListForReport({QVS_JUDG_DAY}, "02"); }},
    };
    const QStringList scans = fullScans("QVSOCSD", ops);
    EXPECT_TRUE(scans.isEmpty()) << scans.join("\n").toStdString();
}

QVS_BOTH_ENGINES(JudgementPlans);
