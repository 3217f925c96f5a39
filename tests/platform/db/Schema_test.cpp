/*
 * Checks the path from one column list to SQL text, row values and record fields, and from a
 * configuration file to open databases with their tables. The declaration tests work on text and
 * values alone and need no connection. The configuration tests change definitions and settings
 * that the whole process shares, so they clear them before use and again at the end. Files are
 * made in temporary folders, and sessions on them are closed before the folder goes.
 */
#include "platform/core/Config.h"
#include "platform/db/Databases.h"
#include "platform/db/Declare.h"
#include "platform/db/Schema.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace {
#define QVSDDLTT_COLUMNS(X) X(KEYA, T3) X(KEYB, T8) X(AMOUNT, N) X(NOTE, L) X(NAME, T40)
QVS_DECLARE_TABLE(QVSDDLTT, QVSDDLTT_COLUMNS);
// The four indexes cover the choices of a declaration: one for all engines, one for embedded
// files, one for servers, and one with a condition. The key has two columns, whose order is kept
// in PRIMARY KEY and in db::keyOf.
QVS_DEFINE_TABLE(QVSDDLTT, QVSDDLTT_COLUMNS, db::Stamps::None, "KEYA, KEYB",
                 {{.name = "QVSDDLTT_NM", .columns = "NAME, KEYA"},
                  {.name = "QVSDDLTT_EM", .columns = "KEYB, KEYA, AMOUNT", .kind = db::IndexDef::Embedded},
                  {.name = "QVSDDLTT_SV", .columns = "KEYA, NAME", .kind = db::IndexDef::Server},
                  {.name = "QVSDDLTT_AM", .columns = "KEYB", .kind = db::IndexDef::Plain, .where = "AMOUNT <> 0"}});

#define QVSDDLST_COLUMNS(X) X(CODE, T2) X(TEXT, T10)
QVS_DECLARE_TABLE(QVSDDLST, QVSDDLST_COLUMNS);
// Stamps::Entry brings in five audit columns after CODE and TEXT, which the schema lists but the
// row does not.
QVS_DEFINE_TABLE(QVSDDLST, QVSDDLST_COLUMNS, db::Stamps::Entry, "CODE");
}  // namespace

TEST(SchemaDeclaration, RendersOneDeclarationForEachEngine)
{
    // Only the key columns get NOT NULL. N and L have no width of their own, so each engine picks
    // the type: NUMBER and CLOB here, NUMERIC(18,4) and VARCHAR(MAX) for T-SQL.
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
    // Names are found in either case, and the address shows that the registry gives back the
    // declared table itself, not a copy.
    EXPECT_EQ(db::Schema::find("qvsddltt"), &QVSDDLTT);
    // The embedded index only in SQLite files, the server index everywhere else, the
    // partial one where the engine takes a condition.
    EXPECT_EQ(QVSDDLTT.indexStatements(db::Engine::SQLite),
              QStringList({"CREATE INDEX IF NOT EXISTS QVSDDLTT_NM ON QVSDDLTT (NAME, KEYA)",
                           "CREATE INDEX IF NOT EXISTS QVSDDLTT_EM ON QVSDDLTT (KEYB, KEYA, AMOUNT)",
                           "CREATE INDEX IF NOT EXISTS QVSDDLTT_AM ON QVSDDLTT (KEYB) WHERE AMOUNT <> 0"}));
    EXPECT_EQ(QVSDDLTT.indexStatements(db::Engine::PostgreSQL),
              QStringList({"CREATE INDEX IF NOT EXISTS QVSDDLTT_NM ON QVSDDLTT (NAME, KEYA)",
                           "CREATE INDEX IF NOT EXISTS QVSDDLTT_SV ON QVSDDLTT (KEYA, NAME)",
                           "CREATE INDEX IF NOT EXISTS QVSDDLTT_AM ON QVSDDLTT (KEYB) WHERE AMOUNT <> 0"}));
    // The index with a condition is left out here, not created without it. IF NOT EXISTS is
    // missing too, so running these statements twice is not harmless as it is on SQLite and
    // PostgreSQL.
    EXPECT_EQ(QVSDDLTT.indexStatements(db::Engine::Oracle),
              QStringList({"CREATE INDEX QVSDDLTT_NM ON QVSDDLTT (NAME, KEYA)",
                           "CREATE INDEX QVSDDLTT_SV ON QVSDDLTT (KEYA, NAME)"}));
    EXPECT_EQ(QVSDDLTT.indexStatements(db::Engine::TSql),
              QStringList({"CREATE INDEX QVSDDLTT_NM ON QVSDDLTT (NAME, KEYA)",
                           "CREATE INDEX QVSDDLTT_SV ON QVSDDLTT (KEYA, NAME)"}));
}

TEST(SchemaDeclaration, OneColumnListGivesSchemaRowFieldsAndSelectLists)
{
    // The audit columns follow the data columns in the schema, never in the row or the lists.
    QStringList names;
    for (const db::ColumnDef& c : QVSDDLST.columns())
        names << c.name;
    EXPECT_EQ(names, QStringList({"CODE", "TEXT", "ENTDAT", "ENTEID", "EDTDAT", "EDITID", "EDITIP"}));
    EXPECT_EQ(QVSDDLST.columnList(), "CODE, TEXT");
    EXPECT_EQ(QVSDDLTT.columnList("A."), "A.KEYA, A.KEYB, A.AMOUNT, A.NOTE, A.NAME");
    EXPECT_EQ(QVSDDLTT.columnsExcept({"AMOUNT", "NOTE"}), "KEYA, KEYB, NAME");
    // A misspelt exclusion would otherwise leave the unwanted column in the list unnoticed.
    EXPECT_THROW(QVSDDLTT.columnsExcept({"AMOUNTS"}), db::DbError);
    // Lists are kept by the names' characters: a buffer that names another column
    // the next time gives that list.
    char name[8] = "AMOUNT";
    EXPECT_EQ(QVSDDLTT.columnsExcept({name}), "KEYA, KEYB, NOTE, NAME");
    qstrcpy(name, "NOTE");
    EXPECT_EQ(QVSDDLTT.columnsExcept({name}), "KEYA, KEYB, AMOUNT, NAME");
    qstrcpy(name, "NAME");
    EXPECT_EQ(QVSDDLTT.selectExcept({name}, "T."), "SELECT T.KEYA, T.KEYB, T.AMOUNT, T.NOTE");

    // NOTE is left unset, and db::values below still gives it, as empty text.
    const QVSDDLTTRow row{.KEYA = "K1", .KEYB = "20240101", .AMOUNT = "12.5", .NAME = "이름"};
    auto names_of = [](const std::vector<db::Col>& cols) {
        QStringList out;
        for (const db::Col& c : cols)
            out << c.name + "=" + c.text;
        return out;
    };
    EXPECT_EQ(names_of(db::values(row)), QStringList({"KEYA=K1", "KEYB=20240101", "AMOUNT=12.5", "NOTE=", "NAME=이름"}));
    // A list of names sets the order of the result, so NAME comes before KEYA although the table
    // has them the other way round.
    EXPECT_EQ(names_of(db::values(row, {"NAME", "KEYA"})), QStringList({"NAME=이름", "KEYA=K1"}));
    EXPECT_EQ(names_of(db::valuesExcept(row, {"KEYA", "KEYB"})), QStringList({"AMOUNT=12.5", "NOTE=", "NAME=이름"}));
    EXPECT_EQ(names_of(db::keyOf(QVSDDLTT, row)), QStringList({"KEYA=K1", "KEYB=20240101"}));
    // A column the table does not have is a fault, not a silently dropped value.
    EXPECT_THROW(db::values(row, {"NAMES"}), db::DbError);
    EXPECT_THROW(db::valuesExcept(row, {"KEY"}), db::DbError);

    // The record's fields are the columns in order, and give the row back.
    QVSDDLTTRecord r;
    ASSERT_EQ(r.fields().size(), 5u);
    EXPECT_EQ(QString(r.fields()[4]->name()), "NAME");
    r.KEYA.setList({"a", "b"});
    r.NAME.setList({"x", "y"});
    // Index 1 is the second entry of each list. AMOUNT, KEYB and NOTE were given no list and come
    // out empty instead of failing.
    EXPECT_EQ(r.row(1), (QVSDDLTTRow{.KEYA = "b", .NAME = "y"}));
    r.KEYA.setText("only");
    EXPECT_EQ(r.row().KEYA, "only");
}

TEST(DatabaseConfiguration, SectionsNameEnginesAndTheStandardNamesDefaultToEmbeddedFiles)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("qvs.conf");
    {
        // The block closes the file before it is loaded, so everything written has reached it.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nDataFolder=" + dir.path().toUtf8() +
                "\n[QVSOCSD]\nEngine=postgresql\nHost=db.local\nPort=6543\nDatabase=qvs\nUser=clinic\n"
                "PasswordEnv=QVS_TEST_DB_PASSWORD\nSslMode=verify-full\n[SITEDB]\nEngine=tsql\nDsn=SITE\nUser=u\n");
    }
    // PasswordEnv names the variable that holds the password. The quote inside it would end the
    // value early in the connection text unless it is escaped.
    qputenv("QVS_TEST_DB_PASSWORD", "s'cret");
    qvs::Config::load(ini);
    db::Databases::clear();
    db::Databases::loadFromConfig();
    const db::ConnectionSpec in = db::Databases::definition("QVSOCSD");
    EXPECT_EQ(in.engine, db::Engine::PostgreSQL);
    EXPECT_TRUE(in.conninfo.contains("host='db.local'"));
    EXPECT_TRUE(in.conninfo.contains("port='6543'"));
    EXPECT_TRUE(in.conninfo.contains("password='s\\'cret'"));  // quoted for libpq
    EXPECT_TRUE(in.conninfo.contains("sslmode='verify-full'"));
    // QVSOCSC has no section in the file, so this definition is wholly a default: an embedded file
    // under DataFolder that creates its own tables.
    const db::ConnectionSpec field = db::Databases::definition("QVSOCSC");
    EXPECT_EQ(field.engine, db::Engine::SQLite);
    EXPECT_EQ(field.file, dir.path() + "/db/field.sqlite");
    EXPECT_TRUE(field.createSchema);
    EXPECT_EQ(db::Databases::definition("QVSOCS").file, dir.path() + "/db/inhouse.sqlite");
    EXPECT_EQ(db::Databases::definition("SITEDB").engine, db::Engine::TSql);
    EXPECT_THROW(db::Databases::definition("NOSUCH"), std::runtime_error);
    // Definitions, settings and the variable outlive the test, so all three are taken back for the
    // tests that follow.
    db::Databases::clear();
    qvs::Config::reset();
    qunsetenv("QVS_TEST_DB_PASSWORD");
}

// A wait that is no number of seconds is refused in the clerk's words, naming
// the file, the section and the key, wherever the key stands.
TEST(DatabaseConfiguration, ALockTimeoutThatIsNoNumberOfSecondsIsRefusedNamingTheKey)
{
    // The values 0 and 3601 lie just outside the range of 1 to 3600. The middle case puts a word
    // under General, and the message must name that section and not QVSOCSD, which only takes the
    // value over.
    const struct {
        const char* lines;
        const char* section;
        const char* value;
    } cases[] = {
        {"[QVSOCSD]\nEngine=sqlite\nLockTimeout=0\n", "QVSOCSD", "0"},
        {"[General]\nLockTimeout=열다섯\n[QVSOCSD]\nEngine=sqlite\n", "General", "열다섯"},
        {"[QVSOCSD]\nEngine=sqlite\nLockTimeout=3601\n", "QVSOCSD", "3601"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString ini = dir.filePath("qvs.conf");
        {
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("[General]\nDataFolder=") + dir.path().toUtf8() + "\n" + c.lines);
        }
        qvs::Config::load(ini);
        db::Databases::clear();
        try {
            // Loading and the first use of the definition stand in one try block, so the refusal
            // may come from either.
            db::Databases::loadFromConfig();
            (void)db::Databases::definition("QVSOCSD");
            ADD_FAILURE() << c.lines << " was taken";
        } catch (const db::ConnectionError& e) {
            EXPECT_EQ(e.cause(), QStringLiteral("설정 파일 %1의 [%2] LockTimeout 값 '%3'은(는) 쓸 수 없습니다. 잠긴 자료를 "
                                                "기다릴 초를 1부터 3600까지의 숫자로 적어 주십시오.")
                                     .arg(ini, QString::fromUtf8(c.section), QString::fromUtf8(c.value)));
        }
        db::Databases::clear();
        qvs::Config::reset();
    }
}

namespace {

// A new embedded file in `dir` that gets its tables on its first connection, the only definition.
db::ConnectionSpec newEmbeddedFile(const QTemporaryDir& dir, const char* file, int lockTimeoutMs = 15000)
{
    // Drops what earlier tests defined and closes their sessions, so that no old connection is
    // taken for the new file.
    db::Databases::clear();
    db::ConnectionSpec s;
    s.file = dir.filePath(QLatin1String(file));
    s.createSchema = true;
    s.lockTimeoutMs = lockTimeoutMs;
    db::Databases::define("QVSOCSD", s);
    return s;
}

}  // namespace

TEST(DatabaseConfiguration, NewEmbeddedDatabaseGetsItsTablesOnFirstConnection)
{
    QTemporaryDir dir;
    // The folder "new" does not exist yet, so opening the database has to make it as well.
    newEmbeddedFile(dir, "new/inhouse.sqlite");
    db::Session& session = db::Databases::session("QVSOCSD");
    EXPECT_TRUE(db::Schema::exists(session, "QVSDDLTT"));
    // Goes through every table registered in the program, not only the two declared above.
    for (const db::Table* t : db::Schema::tables())
        EXPECT_TRUE(db::Schema::exists(session, t->name())) << t->name().toStdString();
    db::Databases::clear();
}

// A part of a long read opens a connection of its own on another thread: the
// tables checked by the first connection are not checked again, under the write
// lock another connection may hold; a new definition checks them again.
TEST(DatabaseConfiguration, TablesAreCheckedOnceUntilTheDefinitionsChange)
{
    QTemporaryDir dir;
    // With a wait of 200 ms, a second check of the tables would fail soon under the writer's lock
    // instead of holding the test for the default 15 seconds.
    const db::ConnectionSpec s = newEmbeddedFile(dir, "inhouse.sqlite", 200);
    db::Session& writer = db::Databases::session("QVSOCSD");
    writer.begin();
    writer.run("INSERT INTO QVSITEMT (EXAMYY, EXMCOD) VALUES ('2025', 'L1')");
    // A start value that no count can have, so a read that did not happen is not taken for the
    // expected 0.
    int seen = -1;
    std::string failure;
    std::thread other([&] {
        try {
            db::ResultSet r;
            db::Databases::session("QVSOCSD").query("SELECT COUNT(*) FROM QVSITEMT", {}, r);
            seen = r.at(0, 0).toInt();
        } catch (const std::exception& e) {
            // Carried out as text, because an exception leaving a thread's function ends the
            // program.
            failure = e.what();
        }
        db::Databases::closeThreadSessions();
    });
    // Joined before the rollback, so the whole read takes place while the write lock is held.
    other.join();
    writer.rollback();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(seen, 0);  // the writer's row is not committed

    db::Databases::closeThreadSessions();
    // SQLite keeps recent commits in the -wal file and its index in -shm. Both go with the main
    // file, so nothing of the old database is left for the new one.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(s.file + QLatin1String(suffix));
    // The same definition as before, but defining it anew forgets that the tables were checked.
    // Without that the new, empty file would be used without its tables.
    db::Databases::define("QVSOCSD", s);
    EXPECT_TRUE(db::Schema::exists(db::Databases::session("QVSOCSD"), "QVSITEMT"));
    db::Databases::clear();
}
