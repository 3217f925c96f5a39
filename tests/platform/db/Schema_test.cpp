#include "platform/core/Config.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const db::Table QVSDDLTT{"QVSDDLTT", "KEYA, KEYB", "KEYA T3, KEYB T8, AMOUNT N, NOTE L, NAME T40"};
}

TEST(SchemaDeclaration, RendersOneDeclarationForEachEngine)
{
    EXPECT_EQ(QVSDDLTT.createStatement(db::Engine::Oracle),
              "CREATE TABLE QVSDDLTT (\n  KEYA VARCHAR2(3) NOT NULL,\n  KEYB VARCHAR2(8) NOT NULL,\n  AMOUNT NUMBER,\n"
              "  NOTE CLOB,\n  NAME VARCHAR2(40),\n  PRIMARY KEY (KEYA, KEYB)\n)");
    EXPECT_EQ(QVSDDLTT.createStatement(db::Engine::TSql),
              "CREATE TABLE QVSDDLTT (\n  KEYA VARCHAR(3) NOT NULL,\n  KEYB VARCHAR(8) NOT NULL,\n  AMOUNT NUMERIC(18,4),\n"
              "  NOTE VARCHAR(MAX),\n  NAME VARCHAR(40),\n  PRIMARY KEY (KEYA, KEYB)\n)");
    // Binary collation on the server keeps code-point order.
    EXPECT_TRUE(QVSDDLTT.createStatement(db::Engine::PostgreSQL).contains("KEYA TEXT COLLATE \"C\" NOT NULL"));
    EXPECT_TRUE(QVSDDLTT.isNumeric("amount"));
    EXPECT_FALSE(QVSDDLTT.isNumeric("NAME"));
    EXPECT_EQ(db::Schema::find("qvsddltt"), &QVSDDLTT);
}

TEST(DatabaseConfiguration, SectionsNameEnginesAndTheStandardNamesDefaultToEmbeddedFiles)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("qvs.conf");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nDataFolder=" + dir.path().toUtf8() +
                "\n[QVSOCSD]\nEngine=postgresql\nHost=db.local\nPort=6543\nDatabase=qvs\nUser=clinic\n"
                "PasswordEnv=QVS_TEST_DB_PASSWORD\n[SITEDB]\nEngine=tsql\nDsn=SITE\nUser=u\n");
    }
    qputenv("QVS_TEST_DB_PASSWORD", "s'cret");
    qvs::Config::load(ini);
    db::Databases::clear();
    db::Databases::loadFromConfig();
    const db::ConnectionSpec in = db::Databases::definition("QVSOCSD");
    EXPECT_EQ(in.engine, db::Engine::PostgreSQL);
    EXPECT_TRUE(in.conninfo.contains("host='db.local'"));
    EXPECT_TRUE(in.conninfo.contains("port='6543'"));
    EXPECT_TRUE(in.conninfo.contains("password='s\\'cret'"));  // quoted for libpq
    const db::ConnectionSpec field = db::Databases::definition("QVSOCSC");
    EXPECT_EQ(field.engine, db::Engine::SQLite);
    EXPECT_EQ(field.file, dir.path() + "/db/field.sqlite");
    EXPECT_TRUE(field.createSchema);
    EXPECT_EQ(db::Databases::definition("QVSOCS").file, dir.path() + "/db/inhouse.sqlite");
    EXPECT_EQ(db::Databases::definition("SITEDB").engine, db::Engine::TSql);
    EXPECT_THROW(db::Databases::definition("NOSUCH"), std::runtime_error);
    db::Databases::clear();
    qvs::Config::reset();
    qunsetenv("QVS_TEST_DB_PASSWORD");
}

TEST(DatabaseConfiguration, NewEmbeddedDatabaseGetsItsTablesOnFirstConnection)
{
    QTemporaryDir dir;
    db::Databases::clear();
    db::ConnectionSpec s;
    s.file = dir.filePath("new/inhouse.sqlite");
    s.createSchema = true;
    db::Databases::define("QVSOCSD", s);
    db::Session& session = db::Databases::session("QVSOCSD");
    EXPECT_TRUE(db::Schema::exists(session, "QVSDDLTT"));
    for (const db::Table* t : db::Schema::tables())
        EXPECT_TRUE(db::Schema::exists(session, t->name())) << t->name().toStdString();
    db::Databases::clear();
}
