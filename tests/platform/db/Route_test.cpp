#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/SqliteSession.h"
#include "support/DbFixture.h"
#include <gtest/gtest.h>

using db::Handling;

struct RouteCase {
    const char* dbName;
    Handling handling;
    const char* place;
    const char* expected;
};

class DataPathRule : public ::testing::TestWithParam<RouteCase> {};

TEST_P(DataPathRule, ChoosesTheDatabaseByNameAndPlace)
{
    resetTestSettings();
    const RouteCase& c = GetParam();
    G_DbName = c.dbName;
    EXPECT_EQ(db::routeDatabase(c.handling, c.place), c.expected);
}

// In-house name: every operation runs on the in-house server, "DN" included.
// Any other name: "DO" reaches the server only where honoured, "DN" the second database only where honoured.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataPathRule,
    ::testing::Values(RouteCase{"QVSOCSD", Handling::None, "", "QVSOCSD"}, RouteCase{"QVSOCSD", Handling::DN, "DN", "QVSOCSD"},
                      RouteCase{"QVSOCSD", Handling::DODN, "DN", "QVSOCSD"}, RouteCase{"QVSOCSD", Handling::DO, "DO", "QVSOCSD"},
                      RouteCase{"QVSOCS", Handling::None, "", "QVSOCS"}, RouteCase{"QVSOCS", Handling::None, "DO", "QVSOCS"},
                      RouteCase{"QVSOCS", Handling::DO, "DO", "QVSOCSD"}, RouteCase{"QVSOCS", Handling::DO, "DN", "QVSOCS"},
                      RouteCase{"QVSOCS", Handling::DN, "DO", "QVSOCS"}, RouteCase{"QVSOCS", Handling::DN, "DN", "QVSOCSC"},
                      RouteCase{"QVSOCS", Handling::DODN, "DO", "QVSOCSD"}, RouteCase{"QVSOCS", Handling::DODN, "DN", "QVSOCSC"},
                      RouteCase{"QVSOCS", Handling::DODN, "", "QVSOCS"}, RouteCase{"QVSOCSC", Handling::None, "", "QVSOCSC"},
                      RouteCase{"QVSOCSC", Handling::DODN, "dn", "QVSOCSC"}, RouteCase{"qvsocsd", Handling::DO, "", "qvsocsd"},
                      RouteCase{"QVSOCSD", Handling::DNCopy, "DN", "QVSOCSD"}, RouteCase{"QVSOCS", Handling::DNCopy, "DO", "QVSOCS"},
                      RouteCase{"QVSOCS", Handling::DNCopy, "", "QVSOCS"}));

// "DN" of the copy handling names the copy database, not the second one.
TEST(DataPathRule, CopyHandlingSendsDNToTheCopyDatabase)
{
    resetTestSettings();
    G_DbName = "QVSOCS";
    G_DbNameCopy = "COPYDB";
    EXPECT_EQ(db::routeDatabase(Handling::DNCopy, "DN"), "COPYDB");
    EXPECT_EQ(db::routeDatabase(Handling::DN, "DN"), "QVSOCSC");
}

TEST(DataPathRule, SessionOfTheInHouseServerFollowsG_OraSession)
{
    resetTestSettings();
    G_DbName = "QVSOCS";
    G_OraSession = "SERVER2";
    EXPECT_EQ(db::routeDatabase(Handling::DO, "DO"), "SERVER2");
}

TEST(DataPathRule, SessionByNameIsOpenedOnceAndAnewAfterItsThreadsSessionsClose)
{
    int made = 0;
    db::ConnectionSpec connection;
    connection.factory = [&made] {
        ++made;
        return std::make_unique<db::SqliteSession>(QStringLiteral(":memory:"));
    };
    db::Databases::define("ROUTEA1", connection);
    db::Databases::define("ROUTEA2", connection);
    db::Session* a1 = &db::Databases::session(QStringLiteral("ROUTEA1"));
    EXPECT_EQ(&db::Databases::session(QString("ROUTE") + "A1"), a1);  // same name, other storage
    db::Session* a2 = &db::Databases::session(QStringLiteral("ROUTEA2"));
    EXPECT_NE(a2, a1);
    EXPECT_EQ(&db::Databases::session(QStringLiteral("ROUTEA1")), a1);
    EXPECT_EQ(made, 2);
    db::Databases::closeThreadSessions();
    db::Databases::session(QStringLiteral("ROUTEA1")).run(QStringLiteral("CREATE TABLE T (A TEXT)"));
    EXPECT_EQ(made, 3);
    db::Databases::closeThreadSessions();
}
