/*
 * Checks the SQL text of the item record operations instead of their results. The first test
 * records one statement per operation for SQLite, then asks SQLite in a second, temporary database
 * how it would carry each one out. The two halves are tied together by position: the operation at
 * index i must have produced the recorded statement at index i. The second test renders selected
 * operations for the server engines and looks for the fragments that differ between dialects.
 */
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include "ExamFixture.h"
#include "platform/core/Settings.h"
#include "support/RecordingSession.h"

namespace {

// The name is more than a label for failures: the index test compares it with
// "ListJudgedItemsForStatistics" to allow that one statement a range, so renaming the entry there
// makes the test fail.
struct Op {
    const char* name;
    std::function<void()> call;
};

// Closes the period that begins on kDay in the calls that take a date range.
const QString kEnd = "20250331";

// One call of every statement of the item records.
std::vector<Op> everyStatement()
{
    // The row for Insert is filled here and captured by value, because the lambda runs after this
    // function has returned. Each entry in the list must send exactly one statement; an operation
    // that sends two, or none, would shift the pairing of names and recorded SQL.
    IMEXAMMTRow row;
    row.PATNUM = kPat;
    row.EXMDAT = row.ORDDAT = kDay;
    row.EXMSBK = row.EXMTYP = row.EXMSEQ = "1";
    row.EXMKND = "01";
    row.ORDNUM = "1";
    row.EXMCOD = "A1";
    return {
        {"SelectByOrder", [] { RIMEXAMMT().SelectByOrder({VISIT}, "1"); }},
        {"SelectByItem", [] { RIMEXAMMT().SelectByItem({VISIT}, "A1", "Y"); }},
        {"MaxOrderNumber", [] { RIMEXAMMT().MaxOrderNumber({VISIT}); }},
        {"Insert", [row] { RIMEXAMMT().Insert(row); }},
        {"Delete", [] { RIMEXAMMT().Delete({VISIT}, "", "", ""); }},
        {"DeleteFixedItemsOfKind", [] { RIMEXAMMT().DeleteFixedItemsOfKind({VISIT}, "07"); }},
        {"UpdateResultByOrder", [] { RIMEXAMMT().UpdateResultByOrder({VISIT}, "1", "5"); }},
        {"UpdateResultByItem", [] { RIMEXAMMT().UpdateResultByItem({VISIT}, "A1", "5"); }},
        {"UpdateTextResultByItem", [] { RIMEXAMMT().UpdateTextResultByItem({VISIT}, "A1", "5"); }},
        {"UpdateUseFlag", [] { RIMEXAMMT().UpdateUseFlag({VISIT}, "1", "", "N"); }},
        {"UpdatePackageCode", [] { RIMEXAMMT().UpdatePackageCode({VISIT}, "P1"); }},
        {"UpdateCompany",
         [] {
             // This operation takes a key of six parts, without ORDDAT, so VISIT cannot be used.
             RIMEXAMMT().UpdateCompany({kPat, kDay, "1", "1", "01", "1"}, "H1");
         }},
        {"UpdateExamDate",
         [] {
             RIMEXAMMT().UpdateExamDate({kPat, "20250401", "1", "1", "01", "1", kDay}, kDay);
         }},
        {"ListVisitRowsForExchange", [] { RIMEXAMMT().ListVisitRowsForExchange({VISIT}); }},
        {"ListVisitRowsBySlip", [] { RIMEXAMMT().ListVisitRowsBySlip({VISIT}, "L"); }},
        {"ListVisitRows, examinee only",
         [] {
             // PATNUM is the sole key part given. The plan must still reach the rows through an
             // index when the dates, kind and round are left empty.
             RIMEXAMMT().ListVisitRows({kPat, "", "", "", "", "", ""}, "A1", "");
         }},
        {"ListVisitItemsWithPayer", [] { RIMEXAMMT().ListVisitItemsWithPayer({VISIT}); }},
        {"ListVisitItemsWithPrices", [] { RIMEXAMMT().ListVisitItemsWithPrices({VISIT}); }},
        {"ListStartedItems", [] { RIMEXAMMT().ListStartedItems({VISIT}, ""); }},
        {"ListResults", [] { RIMEXAMMT().ListResults({VISIT}, "A", "", "JUG"); }},
        {"ListEntryResultsBySlip", [] { RIMEXAMMT().ListEntryResultsBySlip({VISIT}, "", "LN", ""); }},
        {"ListResultsBySlip", [] { RIMEXAMMT().ListResultsBySlip({VISIT}, "", "", ""); }},
        {"ListResultsForReport", [] { RIMEXAMMT().ListResultsForReport({VISIT}, "A", "JGT"); }},
        {"ListResultsForEntry", [] { RIMEXAMMT().ListResultsForEntry({VISIT}, "T", "PRN"); }},
        {"ListFilledResults", [] { RIMEXAMMT().ListFilledResults({VISIT}, "190"); }},
        {"SelectMissingResults", [] { RIMEXAMMT().SelectMissingResults({VISIT}); }},
        {"ListRecheckResults",
         [] {
             RIMEXAMMT().ListRecheckResults({kPat, "", "", "", "", "", kDay});
         }},
        {"ListResultsAcrossRounds",
         [] { RIMEXAMMT().ListResultsAcrossRounds(kPat, "01", "1", kDay, kEnd, "20240310", "20240331", ""); }},
        {"ListRoundResults", [] { RIMEXAMMT().ListRoundResults(kPat, "01", kDay, kEnd, "20250410", ""); }},
        {"ListAudiogramRows", [] { RIMEXAMMT().ListAudiogramRows(kPat, "01", "1", kDay); }},
        {"ListPreviousResults", [] { RIMEXAMMT().ListPreviousResults(kPat, "01", "1", "20240101", kEnd, "A1"); }},
        {"LookupRangeJudgement", [] { RIMEXAMMT().LookupRangeJudgement({VISIT}, "M", "L11B1050", ""); }},
        {"LookupRangeJudgementByCriteriaItem",
         [] { RIMEXAMMT().LookupRangeJudgementByCriteriaItem({VISIT}, "M", "L0MC3711", "LCC3711B", "Y"); }},
        {"LookupPackageRangeJudgements",
         [] { RIMEXAMMT().LookupPackageRangeJudgements({VISIT}, "M", "L0MC3711", "Y", ""); }},
        {"LookupPackageWordJudgements", [] { RIMEXAMMT().LookupPackageWordJudgements({VISIT}, "F", "", "", "01"); }},
        {"ListTextItemJudgements", [] { RIMEXAMMT().ListTextItemJudgements({VISIT}, ""); }},
        {"ListTextJudgementCodes", [] { RIMEXAMMT().ListTextJudgementCodes({VISIT}); }},
        {"ListItemsBySlipGroup", [] { RIMEXAMMT().ListItemsBySlipGroup({VISIT}, "AL", ""); }},
        {"ListItemsWithHospitalCodes", [] { RIMEXAMMT().ListItemsWithHospitalCodes({VISIT}, "A1"); }},
        {"ListSlipItems", [] { RIMEXAMMT().ListSlipItems({VISIT}, ""); }},
        {"ListSlipItemsByCode", [] { RIMEXAMMT().ListSlipItemsByCode({VISIT}, "", "A1"); }},
        {"ListSpecimenItemsWithTube", [] { RIMEXAMMT().ListSpecimenItemsWithTube({VISIT}); }},
        {"ListCytologyItems", [] { RIMEXAMMT().ListCytologyItems({VISIT}, "L52", "C5931"); }},
        {"SumChargesByPackage", [] { RIMEXAMMT().SumChargesByPackage({VISIT}); }},
        {"SumChargesByPackageAndStatus", [] { RIMEXAMMT().SumChargesByPackageAndStatus({VISIT}, "REQ"); }},
        {"ListCompanyContractItems", [] { RIMEXAMMT().ListCompanyContractItems({VISIT}); }},
        {"CountExamineesByItem", [] { RIMEXAMMT().CountExamineesByItem("01", "1", kDay, "C4514591U", "", "", ""); }},
        {"CountItemsInSet", [] { RIMEXAMMT().CountItemsInSet({VISIT}); }},
        {"ListResultsOfHhCodes", [] { RIMEXAMMT().ListResultsOfHhCodes({VISIT}); }},
        {"ListResultsOfCallerCodeSet", [] { RIMEXAMMT().ListResultsOfCallerCodeSet({VISIT}, "TOO"); }},
        {"SelectFixedResultsRow", [] { RIMEXAMMT().SelectFixedResultsRow({VISIT}); }},
        {"ListItemsByKindType", [] { RIMEXAMMT().ListItemsByKindType({VISIT}, "02"); }},
        {"ListMntCodes", [] { RIMEXAMMT().ListMntCodes({VISIT}); }},
        {"ListPackageItemNotes",
         [] {
             RIMEXAMMT().ListPackageItemNotes({kPat, kDay, "1", "1", "01", "1"}, "");
         }},
        {"ListAbnormalItemsForJudgement", [] { RIMEXAMMT().ListAbnormalItemsForJudgement({VISIT}, "J1"); }},
        {"ListThresholdFindings",
         [] {
             // Again just the examinee is given, so this list too is planned in its least
             // selective form.
             RIMEXAMMT().ListThresholdFindings({kPat, "", "", "", "", "", ""}, "03", "");
         }},
        {"ListJudgementItems", [] { RIMEXAMMT().ListJudgementItems({VISIT}, "", "EXM"); }},
        {"ListJudgedItemsForStatistics",
         [] { RIMEXAMMT().ListJudgedItemsForStatistics(kDay, kEnd, "", "", "01", "", "", "R1", "EXM"); }},
    };
}

// The table behind each alias of a statement ("FROM IMEXAMMT A, QVSITEMT B").
QHash<QString, QString> aliases(const QString& sql)
{
    QHash<QString, QString> out;
    // A table name is taken to be two capitals followed by six capitals or digits, and an alias to
    // be one capital standing alone. In "IMEXAMMT WHERE" the W is not alone, so no alias is
    // captured and the table is entered under its own name.
    static const QRegularExpression named("\\b([A-Z]{2}[A-Z0-9]{6})(?:\\s+([A-Z]))?\\b");
    for (auto it = named.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        // QHash::insert replaces an earlier entry, so the last match for a letter wins. In "SELECT
        // DISTINCT A.EXMCOD FROM IMEXAMMT A" the word DISTINCT also has eight capitals and first
        // claims A; the FROM clause then puts IMEXAMMT in its place.
        out.insert(m.captured(2).isEmpty() ? m.captured(1) : m.captured(2), m.captured(1));
    }
    return out;
}

}  // namespace

// Over a year of data (60,000 visits, 1.5 million item rows) every statement must
// reach the item and visit rows through an index, by equality on its first column
// (a range only for the period of the statistics list), never by reading the table.
TEST(ExamStatements, EveryStatementReachesItemAndVisitRowsThroughAnIndex)
{
    // Recording must be in place before the operations are called. Their texts and parameters
    // collect in log->statements in call order.
    const auto log = recordStatements(db::Engine::SQLite);
    resetTestSettings();
    const std::vector<Op> ops = everyStatement();
    for (const Op& op : ops)
        op.call();
    // Stops the test on a mismatch, since the loop below would otherwise index past the recorded
    // statements or report a plan under the wrong name.
    ASSERT_EQ(log->statements.size(), ops.size());

    QTemporaryDir dir;
    db::Databases::clear();
    db::ConnectionSpec plan;
    plan.file = dir.filePath("plan.sqlite");
    db::Databases::define("PLAN", plan);
    db::Session& s = db::Databases::session("PLAN");
    // SQLite resolves tables and columns even when it merely explains a statement, so each table
    // named in the SQL has to exist here. The test inserts no rows, which leaves the planner to
    // choose from the schema and its indexes.
    db::Schema::create(s, {"IMEXAMMT", "QVSITEMT", "IMOCODMT", "IMOCODET", "IMRESVMT", "IMPATBAT", "IMJUDGAT",
                           "IMJUDGPT", "IMPAKGDT", "IMPITEMT", "IMOITEMT", "IMHCODMT", "IMCITEMT"});
    createReadTables("PLAN", true);
    const QRegularExpression step("^(SCAN|SEARCH) (\\S+)");
    // Captures the first indexed column and its operator: "SEARCH A USING INDEX K (PATNUM=? AND
    // ORDDAT>?)" gives PATNUM and "=". A SCAN does not match, and neither does a search through an
    // automatic index, which SQLite builds for one query and which would hide a missing real one.
    const QRegularExpression byIndex("^SEARCH \\S+ USING (COVERING )?INDEX \\S+ \\((\\w+)([=><])");
    for (size_t i = 0; i < ops.size(); ++i) {
        const QString& sql = log->statements[i].sql;
        const QHash<QString, QString> tables = aliases(sql);
        db::ResultSet r;
        // EXPLAIN QUERY PLAN describes the statement without executing it, so the inserts, updates
        // and deletes can be checked in the same way as the lists.
        s.query("EXPLAIN QUERY PLAN " + sql, log->statements[i].params, r);
        const int detail = r.indexOf("DETAIL");
        // Without the detail column there would be no steps to examine and the loop below could
        // not report anything.
        ASSERT_GE(detail, 0);
        QStringList steps;
        for (int row = 0; row < r.rows; ++row)
            steps << r.at(detail, row);
        for (const QString& st : steps) {
            const auto m = step.match(st);
            // Other plan steps, such as the temporary B-tree of a sort, read no table themselves
            // and are passed over.
            if (!m.hasMatch())
                continue;
            // The plan names a table by its alias where it has one. A name not found in the map
            // stands for itself.
            const QString table = tables.value(m.captured(2), m.captured(2));
            // Scans of the other tables, such as the code tables, are accepted.
            if (table != "IMEXAMMT" && table != "IMRESVMT")
                continue;
            const auto use = byIndex.match(st);
            // The operator belongs to the first index column. A range on a later column, as in
            // (PATNUM=? AND ORDDAT>?), therefore still counts as access by equality.
            const bool range = use.hasMatch() && use.captured(3) != "=";
            // EXPECT lets the loop go on, so one run reports each offending statement, with its
            // whole plan in the message.
            EXPECT_TRUE(use.hasMatch() && (!range || QLatin1String(ops[i].name) == "ListJudgedItemsForStatistics"))
                << ops[i].name << ": " << steps.join(" | ").toStdString();
        }
    }
    // Runs while dir still exists, because the temporary directory removes plan.sqlite when it
    // goes out of scope.
    db::Databases::clear();
}

// The in-house form of each statement on every engine: the judgement key falls
// back through NVL, numbers are read with the safe conversion (floating-point,
// never whole numbers), emptiness includes the empty text on Transact-SQL.
TEST(ExamStatements, ServerDialectsKeepTheInHouseForm)
{
    // Each case gives the engine, a label, the call, the fragments its SQL must contain and those
    // it must not. In the judgement key, JUGTP2 'R' sorts as 'R'; a null or '0' JUGTP2 gives way
    // to JUGTYP, and two nulls sort as '0'. The safe conversions turn a text such as "high" into
    // null, so the comparison drops the row instead of failing the statement. SQL Server keeps ''
    // apart from null, hence its double test for missing results.
    const std::vector<RenderedCase> cases = {
        {db::Engine::Oracle,
         "JUG key",
         [] { RIMEXAMMT().ListResults({VISIT}, "", "", "JUG"); },
         {"(CASE NVL(A.JUGTP2, '0') WHEN '0' THEN NVL(A.JUGTYP, '0') ELSE NVL(A.JUGTP2, '0') END) DESC"},
         {}},
        {db::Engine::TSql,
         "JUG key",
         [] { RIMEXAMMT().ListResults({VISIT}, "", "", "JUG"); },
         {"(CASE ISNULL(A.JUGTP2, '0') WHEN '0' THEN ISNULL(A.JUGTYP, '0') ELSE ISNULL(A.JUGTP2, '0') END) DESC"},
         {}},
        {db::Engine::Oracle,
         "range test",
         [] { RIMEXAMMT().LookupRangeJudgement({VISIT}, "M", "N1", ""); },
         {"TO_NUMBER(A.RESLT1 DEFAULT NULL ON CONVERSION ERROR)", "A.RESLT1 NOT LIKE '%*%'"},
         {"CAST(A.RESLT1 AS FLOAT)"}},
        {db::Engine::TSql,
         "range test",
         [] { RIMEXAMMT().LookupRangeJudgementByCriteriaItem({VISIT}, "M", "A", "B", ""); },
         {"TRY_CAST(A.RESLT1 AS FLOAT)", "CHARINDEX('*', A.RESLT1) < 1", "CHARINDEX('<', A.RESLT1) < 1"},
         {}},
        {db::Engine::TSql,
         "liver limits",
         [] { RIMEXAMMT().ListThresholdFindings({VISIT}, "02", ""); },
         {"TRY_CAST(A.RESLT1 AS FLOAT) >= 200", "SUBSTRING(A.RESLT1, 1, 1) <> '<'"},
         {"BIGINT"}},
        {db::Engine::Oracle,
         "abnormal items",
         [] { RIMEXAMMT().ListAbnormalItemsForJudgement({VISIT}, "J1"); },
         {"TO_NUMBER(A.RESLT1 DEFAULT NULL ON CONVERSION ERROR) <"},
         {"CAST(A.RESLT1"}},
        {db::Engine::TSql,
         "missing results",
         [] { RIMEXAMMT().SelectMissingResults({VISIT}); },
         {"(A.RESLT1 IS NULL OR A.RESLT1 = '')", "(A.RESLT2 IS NULL OR A.RESLT2 = '')"},
         {}},
        {db::Engine::TSql,
         "recheck",
         [] {
             // The expected fragment looks at the first character of JUGTYP, so "R" and a longer
             // code beginning with R both count.
             RIMEXAMMT().ListRecheckResults({kPat, "", "", "", "", "", ""});
         },
         {"SUBSTRING(A.JUGTYP, 1, 1) = 'R'"},
         {}},
    };
    expectRendered(cases);
}
