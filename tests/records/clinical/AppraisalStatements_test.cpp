#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include "platform/core/Settings.h"
#include "platform/db/Schema.h"
#include "records/clinical/RIMORESLT.h"
#include "records/clinical/RIMREQUST.h"
#include "records/clinical/RIMRHRAMT.h"
#include "support/DbFixture.h"
#include "support/RecordingSession.h"

// The period lists run over a year of visits: each must reach the visits through
// the examination-date index (or the examinee's key) and every other table through
// an index by equality, never by reading a whole table.
TEST(AppraisalStatements, PeriodListsSearchByIndex)
{
    const auto log = recordStatements(db::Engine::SQLite);
    resetTestSettings();
    const QString from = "20250101", to = "20251231";
    struct Op {
        const char* name;
        std::function<void()> call;
    };
    const std::vector<Op> ops = {
        {"ListForStatistics", [&] { RIMRHRAMT().ListForStatistics(from, to, "", "", "", "", "", "", "1", "ORD", ""); }},
        {"ListForStatistics, one workplace",
         [&] { RIMRHRAMT().ListForStatistics(from, to, "", "1", "1", "01", "", "H0001", "1", "CST", "A"); }},
        {"ListForStatistics, one examinee",
         [&] { RIMRHRAMT().ListForStatistics(from, to, "P000001", "", "", "", "", "", "1", "PNO", "A"); }},
        {"CountByWorkplace", [&] { RIMORESLT().CountByWorkplace(from, to, "", "", "", "", "", ""); }},
        {"CountByWorkplace, one workplace",
         [&] { RIMORESLT().CountByWorkplace(from, to, "1", "", "", "", "H0001", ""); }},
        {"SelectDateRange", [&] { RIMORESLT().SelectDateRange(from, to, "", "", "", "", "H0001"); }},
        {"ListByWorkplace", [&] { RIMORESLT().ListByWorkplace(from, to, "", "", "", "", "H0001", "TIM", "D"); }},
        {"ListRequests", [&] { RIMREQUST().ListRequests(from, to, "", "", "", ""); }},
    };
    for (const Op& op : ops)
        op.call();
    ASSERT_EQ(log->statements.size(), ops.size());

    QTemporaryDir dir;
    db::Databases::clear();
    db::ConnectionSpec plan;
    plan.file = dir.filePath("plan.sqlite");
    db::Databases::define("PLAN", plan);
    db::Session& s = db::Databases::session("PLAN");
    db::Schema::create(s, {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMRHRAMT", "IMORESLT", "IMREQUST", "IMUSERMT"});
    const QRegularExpression tableStep("^(SCAN|SEARCH) ");
    // An index by equality on its first column, or the date index over the period.
    const QRegularExpression byIndex(
        "^SEARCH \\S+ USING (COVERING )?INDEX \\S+ \\((\\w+=\\?|ORDDAT>\\? AND ORDDAT<\\?)");
    for (size_t i = 0; i < ops.size(); ++i) {
        db::ResultSet r;
        s.query("EXPLAIN QUERY PLAN " + log->statements[i].sql, log->statements[i].params, r);
        const int detail = int(r.names.indexOf("DETAIL"));
        ASSERT_GE(detail, 0);
        QStringList steps;
        for (int row = 0; row < r.rows; ++row)
            steps << r.at(detail, row);
        // The count per workplace goes through the workplaces (some thousands) and
        // each one's visits of the period by the workplace index.
        const bool perWorkplace = QString(ops[i].name).startsWith("CountByWorkplace");
        int tables = 0;
        for (const QString& step : steps)
            if (tableStep.match(step).hasMatch()) {
                ++tables;
                EXPECT_TRUE(byIndex.match(step).hasMatch() ||
                            (perWorkplace && step == "SCAN C USING INDEX sqlite_autoindex_IMCUSTMT_1"))
                    << ops[i].name << ": " << steps.join(" | ").toStdString();
            }
        EXPECT_GE(tables, 2) << ops[i].name;  // one statement joins them all
        // The year's count per workplace reads the visits and their assessments from
        // indexes alone, and its groups come in the workplaces' order: only the
        // counted rows are sorted, not the year's visits.
        if (perWorkplace) {
            const QString plan = steps.join(" | ");
            EXPECT_TRUE(
                plan.contains("SEARCH A USING COVERING INDEX IMRESVMT_CSK (CUSTCD=? AND ORDDAT>? AND ORDDAT<?)"))
                << plan.toStdString();
            EXPECT_TRUE(plan.contains("SEARCH R USING COVERING INDEX IMORESLT_RSL (PATNUM=?")) << plan.toStdString();
            EXPECT_FALSE(plan.contains("TEMP B-TREE FOR GROUP BY")) << plan.toStdString();
        }
    }
    db::Databases::clear();
}
