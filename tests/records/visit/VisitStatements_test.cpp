/*
 * Checks the SQL text that the visit and receipt record classes send, without needing rows to work
 * on. The first test records one statement per operation, then replays each with its own
 * parameters as an EXPLAIN QUERY PLAN against a new SQLite schema and reads the steps. The second
 * records two statements per server dialect and compares how their emptiness conditions are
 * spelled. In both, recordStatements has to come before the operations, because the log it returns
 * is what the expectations read.
 */
#include <QRegularExpression>
#include <QTemporaryDir>
#include "VisitFixture.h"
#include "platform/core/Settings.h"
#include "records/visit/RIMRESVOT.h"
#include "support/RecordingSession.h"

// The day, claim and closing statements run over a year of visits and receipts:
// each must find its rows through an index, never by reading a whole table.
TEST(VisitStatements, DayClaimAndClosingStatementsSearchByIndex)
{
    const auto log = recordStatements(db::Engine::SQLite);
    resetTestSettings();
    struct Op {
        const char* name;
        std::function<void()> call;
    };
    // The two UpdateClosingByCompany entries differ in the workplace argument, "H0001" against "",
    // and the two UpdateClosingByClaim entries in "1" against "2", so both forms of each call get
    // a plan of their own.
    const std::vector<Op> ops = {
        {"MaxReceiptNumber",
         [] {
             RIMRECEMT().MaxReceiptNumber({"", "", "", "", "", ""}, kDay);
         }},
        {"ListDayReceiptsByPatient", [] { RIMRECEMT().ListDayReceiptsByPatient(kDay, "1", "Y"); }},
        {"SumDayPayments", [] { RIMRECEMT().SumDayPayments(kDay, "", "Y"); }},
        {"ListDayReceipts", [] { RIMRECEMT().ListDayReceipts("P0001", kDay); }},
        {"ListReceiptDays", [] { RIMRECEMT().ListReceiptDays("P0001", kDay, "20220310"); }},
        {"ListReceipts",
         [] {
             RIMRECEMT().ListReceipts({"P0001", "", "", "", "", ""}, "", "Y", "", "");
         }},
        {"SumPaidReceipts",
         [] {
             RIMRECEMT().SumPaidReceipts({"P0001", kDay, "1", "1", "01", "1"}, "", "", "");
         }},
        {"ListForClosing",
         [] {
             RIMRECEMT().ListForClosing({"P0001", kDay, "1", "1", "01", "1"}, kDay, "1", "I");
         }},
        {"receipt UpdateClosing",
         [] {
             RIMRECEMT().UpdateClosing({"P0001", kDay, "1", "1", "01", "1"}, kDay, "1", kDay, "U", "I");
         }},
        {"receipt UpdateKeyDate",
         [] {
             RIMRECEMT().UpdateKeyDate({"P0001", "20240305", "1", "1", "01", "2"}, kDay, kDay);
         }},
        {"visit UpdateClosing",
         [] {
             RIMRESVMT().UpdateClosing({"P0001", kDay, "1", "1", "01", "1"}, kDay, kDay, "U", "I");
         }},
        {"UpdateClosingByCompany",
         [] { RIMRESVMT().UpdateClosingByCompany("1", "01", kDay, "H0001", kDay, "U", "I"); }},
        {"UpdateClosingByCompany, every workplace",
         [] { RIMRESVMT().UpdateClosingByCompany("1", "01", kDay, "", kDay, "U", "D"); }},
        {"UpdateClosingByClaim URQ", [] { RIMRESVMT().UpdateClosingByClaim("R1", "1", kDay, "U", "I"); }},
        {"UpdateClosingByClaim CRQ", [] { RIMRESVMT().UpdateClosingByClaim("R1", "2", kDay, "U", "I"); }},
        {"UpdateInsuranceNoByPatient",
         [] { RIMRESVMT().UpdateInsuranceNoByPatient(kDay, "20250331", "H0001", "P0001", "N1"); }},
        {"ListReservationDates",
         [] { RIMRESVOT().ListReservationDates("P0001", "", "", "01", "1", kDay, "20240310"); }},
        {"ListExamDates",
         [] {
             RIMRESVOT().ListExamDates({"P0001", kDay, "1", "1", "01", "1"}, kDay);
         }},
        {"visit UpdateKeyDate",
         [] {
             RIMRESVOT().UpdateKeyDate({"P0001", "20240305", "1", "1", "01", "2"}, kDay, kDay);
         }},
    };
    for (const Op& op : ops)
        op.call();
    // The plan loop pairs statement i with ops[i]. A call that sent two statements, or none, would
    // shift the pairs after it, so differing counts stop the test here.
    ASSERT_EQ(log->statements.size(), ops.size());

    QTemporaryDir dir;
    db::Databases::clear();
    db::ConnectionSpec plan;
    plan.file = dir.filePath("plan.sqlite");
    db::Databases::define("PLAN", plan);
    db::Session& s = db::Databases::session("PLAN");
    // No rows are put into these tables, so the plans rest on the schema's indexes and not on
    // data.
    db::Schema::create(s, {"IMRESVMT", "IMRECEMT", "IMPATBAT"});
    // A table step must search an index by equality on its first column: a scan, or
    // a range over the open conditions ("PATNUM > ' '"), reads the whole table.
    const QRegularExpression tableStep("^(SCAN|SEARCH) ");
    // Accepts "SEARCH A USING INDEX IX (PATNUM=? AND EXMDAT>?)", since only the first column's
    // comparison is looked at, and rejects "(PATNUM>?)".
    const QRegularExpression byEquality("^SEARCH \\S+ USING (COVERING )?INDEX \\S+ \\(\\w+=\\?");
    for (size_t i = 0; i < ops.size(); ++i) {
        db::ResultSet r;
        s.query("EXPLAIN QUERY PLAN " + log->statements[i].sql, log->statements[i].params, r);
        const int detail = int(r.names.indexOf("DETAIL"));
        // indexOf gives -1 for an absent column, and r.at must not be called with that.
        ASSERT_GE(detail, 0);
        QStringList steps;
        for (int row = 0; row < r.rows; ++row)
            steps << r.at(detail, row);
        // Steps that begin with neither word, such as a temporary B-tree for sorting, read no
        // table and are passed over.
        for (const QString& step : steps)
            if (tableStep.match(step).hasMatch()) {
                EXPECT_TRUE(byEquality.match(step).hasMatch())
                    << ops[i].name << ": " << steps.join(" | ").toStdString();
            }
    }
    db::Databases::clear();
}

TEST(VisitStatements, EmptinessTestsInBothServerDialects)
{
    for (db::Engine e : {db::Engine::Oracle, db::Engine::TSql}) {
        const auto log = recordStatements(e);
        resetTestSettings();
        G_DbName = e == db::Engine::Oracle ? "QVSOCSD" : "QVSOCS";
        RIMRECEMT().ListReceipts({"P1", "", "", "", "", ""}, "", "", "", "");
        RIMRESVOT().UpdateRequestDate({"P1", kDay, "1", "1", "01", "1"}, kDay, "20250317");
        const auto empty = [e](const QString& c) {
            // Oracle stores an empty string as NULL, so one test is enough there. SQL Server keeps
            // '' and NULL apart, so REQDAT becomes "(REQDAT IS NULL OR REQDAT = '')".
            return e == db::Engine::Oracle ? c + " IS NULL" : QStringLiteral("(%1 IS NULL OR %1 = '')").arg(c);
        };
        // Blanks and line breaks count in both comparisons: the DELDAT condition has to be the
        // last one before ORDER BY, and the update has to end with REQDAT and then JUGDAT.
        EXPECT_TRUE(log->statements[0].sql.contains("   AND " + empty("A.DELDAT") + "\nORDER BY"))
            << log->statements[0].sql.toStdString();
        EXPECT_TRUE(log->statements[1].sql.endsWith("   AND " + empty("REQDAT") + "\n   AND " + empty("JUGDAT")))
            << log->statements[1].sql.toStdString();
    }
    db::Databases::clear();
}
