/*
 * Pins down the SQL that the package-line classes send, without needing a real database for the
 * calls themselves. recordStatements captures the text and parameters of every statement a call
 * runs, and the tests then work on that log. The first test replays the captured statements as
 * query plans against an SQLite file and demands index searches. The second compares fragments of
 * the Oracle and T-SQL texts, and the third expects refused arguments to leave the log empty. The
 * order matters: recording starts before any call, and db::Databases::clear() ends it before other
 * databases are defined.
 */
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include "VisitFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/visit/RIMRESPOT.h"
#include "records/visit/RIMRESVPT.h"
#include "support/RecordingSession.h"

namespace {

// The six key parts in the order PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ. It is a macro
// because the parts must expand inside the caller's own braces: {KEY} then initialises whatever
// key type the method takes.
#define KEY "P0001", kDay, "1", "1", "01", "1"

// One call to be recorded. The name is only used to label a failing plan, so two entries may run
// the same method with different arguments, as the two ListPackages entries do.
struct Op {
    const char* name;
    std::function<void()> call;
};

// Every statement of the package-line classes, with the arguments the screens pass.
const std::vector<Op>& packageLineOps()
{
    // Built once and returned by reference, so the order is the same on each call. That order is a
    // contract: the plan test pairs entry i with recorded statement i, so every entry has to run
    // exactly one statement. A method that needs two would shift the names of all entries after
    // it.
    static const std::vector<Op> ops = {
        {"SelectByKey", [] { RIMRESVPT().SelectByKey({KEY}, "P01"); }},
        {"Update",
         [] {
             RIMRESVPT().Update({.PATNUM = "P0001",
                                 .EXMDAT = kDay,
                                 .EXMSBK = "1",
                                 .EXMTYP = "1",
                                 .EXMKND = "01",
                                 .EXMSEQ = "1",
                                 .PKGCOD = "P01",
                                 .PKGAMT = "1",
                                 .CSTAMT = "1",
                                 .INSAMT = "0"});
         }},
        {"UpdateOrderDate", [] { RIMRESVPT().UpdateOrderDate({KEY}, "", kDay); }},
        {"UpdateKeyDate",
         [] {
             // Neither date can be left out here: with a blank last argument this call throws and
             // records nothing, as the last test of this suite shows, and the statement count
             // would no longer match the entries.
             RIMRESVPT().UpdateKeyDate({"P0001", "20240305", "1", "1", "01", "2"}, kDay, kDay);
         }},
        {"UpdateCompanionType", [] { RIMRESVPT().UpdateCompanionType({KEY}, "99"); }},
        {"Delete", [] { RIMRESVPT().Delete({KEY}, ""); }},
        {"ListPackages", [] { RIMRESVPT().ListPackages({KEY}, ""); }},
        {"ListPackages of an examinee",
         [] {
             // Same method as the entry before, but with PATNUM alone. Both forms of the key are
             // planned, because a statement that searches well with a full key need not do so with
             // the examinee only.
             RIMRESVPT().ListPackages({"P0001", "", "", "", "", ""}, "");
         }},
        {"ListPackagesWithReservedDate", [] { RIMRESVPT().ListPackagesWithReservedDate({KEY}, ""); }},
        {"ListPackagesByType",
         [] {
             RIMRESVPT().ListPackagesByType({"P0001", kDay, "", "", "", ""}, "01");
         }},
        {"ListPackageTypes",
         [] {
             RIMRESVPT().ListPackageTypes({"P0001", "", "1", "1", "01", "1"});
         }},
        {"ListMainPackages", [] { RIMRESVPT().ListMainPackages({KEY}); }},
        {"ListPackagesOfCompanyClaim", [] { RIMRESVPT().ListPackagesOfCompanyClaim("C2025001", "H0001"); }},
        {"ListPackagesOfStatement", [] { RIMRESVPT().ListPackagesOfStatement("C2025001", kDay, kDay, "H0001"); }},
        {"ListPackagesOfClaimedRounds",
         [] { RIMRESVPT().ListPackagesOfClaimedRounds(kDay, kDay, "H0001", "2025"); }},
        {"ListPackagesWithOrderType", [] { RIMRESVPT().ListPackagesWithOrderType({KEY}, kDay); }},
        {"MinExamTerm", [] { RIMRESVPT().MinExamTerm({KEY}, kDay); }},
        {"ListPackageItems", [] { RIMRESVPT().ListPackageItems({KEY}, kDay, ""); }},
        {"ListPackageItemsWithMaster", [] { RIMRESVPT().ListPackageItemsWithMaster({KEY}, "", "1"); }},
        {"ListFixedItems", [] { RIMRESVPT().ListFixedItems("2025", "07"); }},
        {"ListItemsNotYetOrdered", [] { RIMRESVPT().ListItemsNotYetOrdered({KEY}, "P01", "1"); }},
        {"ListItemsByOrderType", [] { RIMRESVPT().ListItemsByOrderType({KEY}, "1"); }},
        {"ListCompanionItems", [] { RIMRESVPT().ListCompanionItems({KEY}); }},
        {"ListAddableKindPackages", [] { RIMRESVPT().ListAddableKindPackages({KEY}, "2025"); }},
        {"ListAddableCompanyPackages",
         [] { RIMRESVPT().ListAddableCompanyPackages({KEY}, "H0001", "40", "2025", ""); }},
        {"ListAddableCompanyRoundPackages",
         [] { RIMRESVPT().ListAddableCompanyRoundPackages({KEY}, "H0001", "40", "2025", ""); }},
        {"ListAddableCompanyCancerPackages",
         [] { RIMRESVPT().ListAddableCompanyCancerPackages({KEY}, "H0001", "2025", "", "F", ""); }},
        {"ListAddableGroupPackages", [] { RIMRESVPT().ListAddableGroupPackages({KEY}, "H0001", "G1", "2025"); }},
        {"ListAddableRoundPackages", [] { RIMRESVPT().ListAddableRoundPackages({KEY}, "2025"); }},
        {"ListAddableCancerKindPackages", [] { RIMRESVPT().ListAddableCancerKindPackages({KEY}, "2025"); }},
        {"SumItemAmounts", [] { RIMRESVPT().SumItemAmounts({KEY}, "", "1"); }},
        {"SumInsuranceAmounts", [] { RIMRESVPT().SumInsuranceAmounts({KEY}, ""); }},
        {"ListForExchange", [] { RIMRESVPT().ListForExchange({KEY}); }},
        {"ListByOrderType", [] { RIMRESVPT().ListByOrderType({KEY}, ""); }},
        {"exchange SelectByKey", [] { RIMRESPOT().SelectByKey({KEY}, "P01", ""); }},
        {"SumQuestionScores NOX", [] { RIMRESVPT().SumQuestionScores({KEY}, "", "NOX"); }},
        {"SumQuestionScores ORG", [] { RIMRESVPT().SumQuestionScores({KEY}, "", "ORG"); }},
        {"ListNoxGroupsByType", [] { RIMRESVPT().ListNoxGroupsByType({KEY}, "01"); }},
        {"ListNoxGroups", [] { RIMRESVPT().ListNoxGroups({KEY}); }},
        {"ListNoxGroupsOfCompany", [] { RIMRESVPT().ListNoxGroupsOfCompany("20250101", "20251231", "H0001"); }},
        {"ListPackagesAndNoxes", [] { RIMRESVPT().ListPackagesAndNoxes({KEY}); }},
        {"ListSecondRoundAddItems", [] { RIMRESVPT().ListSecondRoundAddItems({KEY}, ""); }},
        {"ListTags", [] { RIMRESVPT().ListTags({KEY}); }},
        {"ListTagItems", [] { RIMRESVPT().ListTagItems({KEY}, "T1"); }},
        {"ListReexamJudgementsWithoutPackage",
         [] { RIMRESVPT().ListReexamJudgementsWithoutPackage({KEY}, kDay, "Y"); }},
    };
    return ops;
}

}  // namespace

// Per-visit reads find the visit's lines by the line key, the workplace lists their
// visits by an index of the visit table; no real table is read whole. The tables of
// later steps are given the visit-key index their classes are to declare.
TEST(PackageStatements, EveryStatementSearchesItsTablesByIndex)
{
    // The log outlives the recording: it is still read further down, after the database
    // definitions have been cleared and replaced.
    const auto log = recordStatements(db::Engine::SQLite);
    resetTestSettings();
    for (const Op& op : packageLineOps())
        op.call();
    // Fatal on purpose. The loop below indexes the log by entry number, so a missing statement
    // would read past its end and an extra one would blame the wrong method.
    ASSERT_EQ(log->statements.size(), packageLineOps().size());

    // Holds the SQLite file and removes it when the test returns. It must therefore outlive the
    // session, which is why the databases are cleared as the last step, before this object is
    // destroyed.
    QTemporaryDir dir;
    db::Databases::clear();
    db::ConnectionSpec plan;
    plan.file = dir.filePath("plan.sqlite");
    db::Databases::define("PLAN", plan);
    db::Session& s = db::Databases::session("PLAN");
    // These tables come from the declared schema, so the plans below depend on the indexes
    // declared there. Removing or reordering an index column can make this test fail without any
    // statement having changed.
    db::Schema::create(s, {"IMRESVMT", "IMRESVPT", "IMPAKGMT", "IMPAKGDT", "IMPAKGKT", "IMPAKCMT", "IMPAKCDT",
                           "IMPAKGNT", "QVSITEMT", "IMOCODMT", "IMOCODET"});
    // Table name and the columns the statements need besides the visit key. The first column
    // listed has a second role: it is appended to the visit key in the index created below.
    const char* const later[][2] = {{"IMEXAMAT", "EXMCOD, EXAMYY, ORDDAT, CELTYP"},
                                    {"IMEXAMDT", "EXMCOD, EXAMYY, PKGCOD, KNDTYP"},
                                    {"IMPOLL1T", "ORDDAT, QUECOD, QUENME, QUEVAL"},
                                    {"IMJUDGMT",
                                     "ORDDAT, JUGCOD, JUGNME, JUGTXT, JUGTYP, WOKCOD, MANCOD, DISCOD, "
                                     "RELCOD, PKGCOD, PKGTYP"}};
    for (const auto& [table, columns] : later) {
        // A table that has a declared schema is created from it, and the columns listed above are
        // then ignored. The hand-made form serves only while no declaration is found.
        if (db::Schema::find(table)) {
            db::Schema::create(s, {table});
            continue;
        }
        const QString key = "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ";
        s.run(QStringLiteral("CREATE TABLE %1 (%2, %3)").arg(table, key, columns));
        // section(',', 0, 0) takes the first listed column. For IMEXAMAT the index becomes
        // IMEXAMAT_KEY on PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, EXMCOD; for IMPOLL1T the
        // last column is ORDDAT.
        s.run(
            QStringLiteral("CREATE INDEX %1_KEY ON %1 (%2, %3)").arg(table, key, QString(columns).section(',', 0, 0)));
    }
    // A step on a real table (its alias named after the table in the statement) must
    // search an index, and not from the open condition "PATNUM > ' '".
    const QRegularExpression table("\\b(IM[A-Z0-9]{6}|QVSITEMT)\\b");
    // Captures the single capital letter after a table name: "IMPAKGDT B" gives B. An alias of any
    // other form would not be collected, and the steps on it would go unchecked.
    const QRegularExpression realAlias("\\b(IM[A-Z0-9]{6}|QVSITEMT) ([A-Z])\\b");
    const QRegularExpression step("^(SCAN|SEARCH) (\\w+)\\b");
    // Accepts "SEARCH A USING INDEX X (PATNUM=? AND EXMDAT=?)". It rejects a SCAN, a search by
    // rowid, an AUTOMATIC index that SQLite builds for the one query, and "(PATNUM>?)", where the
    // lookahead stops it. Only the first index column is examined; later conditions may be of any
    // kind.
    const QRegularExpression byIndex("^SEARCH \\S+ USING (COVERING )?INDEX \\S+ \\((?!PATNUM>)\\w+[=>]\\?");
    for (size_t i = 0; i < packageLineOps().size(); ++i) {
        const RecordedStatement& st = log->statements[i];
        // Collects both aliases and bare table names, because a plan step shows the alias where
        // the statement gives one and the table name otherwise. Steps on anything else, such as a
        // subquery or a temporary sort, are not judged.
        QSet<QString> aliases;
        for (auto m = realAlias.globalMatch(st.sql); m.hasNext();)
            aliases << m.next().captured(2);
        for (auto m = table.globalMatch(st.sql); m.hasNext();)
            aliases << m.next().captured(1);
        db::ResultSet r;
        // EXPLAIN QUERY PLAN only plans the statement, so the updates and deletes in the list
        // change nothing and the tables can stay empty. The recorded parameters are passed along
        // to match the placeholders.
        s.query("EXPLAIN QUERY PLAN " + st.sql, st.params, r);
        // indexOf gives -1 when no column has this name; the assertion after it stops the test
        // before that value is used as a column index.
        const int detail = int(r.names.indexOf("DETAIL"));
        ASSERT_GE(detail, 0);
        // All steps are gathered before any is judged, so that a failure prints the whole plan and
        // not just the offending step.
        QStringList steps;
        for (int row = 0; row < r.rows; ++row)
            steps << r.at(detail, row);
        for (const QString& text : steps) {
            const auto m = step.match(text);
            if (m.hasMatch() && aliases.contains(m.captured(2))) {
                EXPECT_TRUE(byIndex.match(text).hasMatch())
                    << packageLineOps()[i].name << ": " << steps.join(" | ").toStdString();
            }
        }
    }
    db::Databases::clear();
}

// Checks the constructs in which the two server dialects differ: limiting a probe to one row,
// replacing a null, converting text to a number and cutting a string. Only the texts are compared;
// no server is contacted.
TEST(PackageStatements, ServerDialectsOfTheProbesConversionsAndReplacements)
{
    for (db::Engine e : {db::Engine::Oracle, db::Engine::TSql}) {
        const bool oracle = e == db::Engine::Oracle;
        const auto log = recordStatements(e);
        resetTestSettings();
        G_DbName = oracle ? "QVSOCSD" : "QVSOCS";
        RIMRESVPT().ListAddableRoundPackages({KEY}, "2025");
        RIMRESVPT().ListPackages({KEY}, "");
        RIMRESVPT().SumQuestionScores({KEY}, "", "NOX");
        RIMRESVPT().ListReexamJudgementsWithoutPackage({KEY}, "", "Y");
        ASSERT_EQ(log->statements.size(), 4u);
        const QString& addable = log->statements[0].sql;
        // The statement holds two existence probes. Oracle limits each with ROWNUM = 1, T-SQL with
        // TOP 1, so the expected counts are 2 and 2 for Oracle, 2 and 0 for T-SQL.
        EXPECT_EQ(addable.count(oracle ? "SELECT *" : "SELECT TOP 1 1"), 2) << addable.toStdString();
        EXPECT_EQ(addable.count("ROWNUM = 1"), oracle ? 2 : 0) << addable.toStdString();
        EXPECT_TRUE(log->statements[1].sql.contains(oracle ? "NVL(B.GRPTYP, 'ZZ')" : "ISNULL(B.GRPTYP, 'ZZ')"));
        // Both forms yield null for text that is not a number instead of raising an error, so one
        // such answer cannot make the whole sum fail.
        EXPECT_TRUE(log->statements[2].sql.contains(oracle ? "TO_NUMBER(C.QUEVAL DEFAULT NULL ON CONVERSION ERROR)"
                                                           : "TRY_CAST(C.QUEVAL AS FLOAT)"))
            << log->statements[2].sql.toStdString();
        EXPECT_TRUE(log->statements[3].sql.contains(oracle ? "SUBSTR(A.JUGTYP, 1, 1) = 'R'"
                                                           : "SUBSTRING(A.JUGTYP, 1, 1) = 'R'"));
    }
    db::Databases::clear();
}

// Arguments are checked before any SQL is sent: an unknown questionnaire kind, a key move with a
// blank date and an amount with two decimal points each throw, and the shared log must still be
// empty after all three. The first two raise DbError, the unreadable amount ConversionError.
TEST(PackageStatements, RefusedArgumentsRunNothing)
{
    const auto log = recordStatements(db::Engine::SQLite);
    resetTestSettings();
    EXPECT_THROW(RIMRESVPT().SumQuestionScores({KEY}, "", "HAZ"), db::DbError);
    EXPECT_THROW(RIMRESVPT().UpdateKeyDate({"P0001", "20240305", "1", "1", "01", "2"}, kDay, ""), db::DbError);
    EXPECT_THROW(RIMRESVPT().Insert({.PATNUM = "P0001",
                                     .EXMDAT = kDay,
                                     .EXMSBK = "1",
                                     .EXMTYP = "1",
                                     .EXMKND = "01",
                                     .EXMSEQ = "1",
                                     .PKGCOD = "P01",
                                     .PKGAMT = "1.2.3",
                                     .CSTAMT = "0",
                                     .INSAMT = "0"}),
                 db::ConversionError);
    EXPECT_TRUE(log->statements.empty());
    db::Databases::clear();
}

#undef KEY
