#pragma once
// A fresh pair of databases (in-house "QVSOCSD"/"QVSOCS" and field "QVSOCSC")
// for each test, on SQLite files or on schemas of the local PostgreSQL server
// named by $QVS_TEST_PG. Record tests derive from DbTest and are instantiated
// for both engines with QVS_BOTH_ENGINES.
#include "platform/db/Databases.h"
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

class DbTest : public ::testing::TestWithParam<db::Engine> {
protected:
    // The declared tables the test needs in both databases.
    virtual QStringList tables() const = 0;
    void SetUp() override;
    void TearDown() override;

    db::Engine engine() const { return GetParam(); }
    // False when the base set-up skipped or failed: a derived set-up then does nothing.
    bool ready() const { return !IsSkipped() && !HasFatalFailure(); }
    // Runs a statement directly on a database (fixture data, checks).
    static void exec(const QString& database, const QString& sql, const db::Params& params = {});
    // Deletes every row of the tables, in their order (a case's fixture data set aside).
    static void emptyTables(const QStringList& tables, const QString& database = "QVSOCSD");
    // Gathers the planner's statistics of this test's own tables only: a bare
    // ANALYZE on the shared PostgreSQL server would also reach the tables of the
    // tests running beside it and change their plans.
    void analyze(const QString& database) const;
    static db::ResultSet select(const QString& database, const QString& sql, const db::Params& params = {});
    // One row written with plain SQL; columns the table declares numeric are bound as numbers.
    using ColumnValues = std::initializer_list<std::pair<const char*, QString>>;
    static void put(const QString& table, ColumnValues cols, const QString& database = "QVSOCSD");
    static int count(const QString& database, const QString& table);
    // The first column of a statement's rows, in their order.
    static QStringList column(const QString& database, const QString& sql);
    // An audit stamp "YYYYMMDD HHMMSS".
    static bool isStamp(const QString& s);
    // libpq connection text of the test server; empty when there is none.
    static QString pgConninfo();
    // Defines the three database names for this engine; the schemas get a fresh suffix.
    void defineDatabases();

    std::unique_ptr<QTemporaryDir> dir_;
    QStringList schemas_;

private:
    QString tablesKey_;  // PostgreSQL: the sorted tables, naming the pair in the pool
    QString shape_;      // the pair's catalog as set up
    QString indexSizes_;
};

std::string engineParamName(const ::testing::TestParamInfo<db::Engine>& info);

#define QVS_BOTH_ENGINES(Fixture)                                                                       \
    INSTANTIATE_TEST_SUITE_P(Engines, Fixture,                                                         \
                             ::testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL), engineParamName)

// The names of every declared table.
QStringList allDeclaredTables();

// Session settings of a logged-in test user on the in-house database.
void resetTestSettings();
