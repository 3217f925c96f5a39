#include "support/DbFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Schema.h"
#include <QRandomGenerator>
#include <QAtomicInt>
#include <QCoreApplication>
#include <QRegularExpression>
#include <unistd.h>

namespace {
QAtomicInt schemaCounter;
}

std::string engineParamName(const ::testing::TestParamInfo<db::Engine>& info)
{
    return info.param == db::Engine::SQLite ? "SQLite" : "PostgreSQL";
}

QStringList allDeclaredTables()
{
    QStringList names;
    for (const db::Table* t : db::Schema::tables())
        names << t->name();
    return names;
}

void resetTestSettings()
{
    ResetSessionSettings();
    G_DbName = QStringLiteral("QVSOCSD");
    G_DbName2 = QStringLiteral("QVSOCSC");
    G_DbNameCopy = QStringLiteral("QVSOCSD");
    G_OraSession = QStringLiteral("QVSOCSD");
    G_UserId = QStringLiteral("TESTER");
    G_EditIp = QStringLiteral("10.1.2.3");
}

QString DbTest::pgConninfo() { return qEnvironmentVariable("QVS_TEST_PG"); }

void DbTest::defineDatabases()
{
    db::Databases::clear();
    if (engine() == db::Engine::SQLite) {
        db::ConnectionSpec in, field;
        in.file = dir_->filePath(QStringLiteral("inhouse.sqlite"));
        field.file = dir_->filePath(QStringLiteral("field.sqlite"));
        db::Databases::define(QStringLiteral("QVSOCSD"), in);
        db::Databases::define(QStringLiteral("QVSOCS"), in);
        db::Databases::define(QStringLiteral("QVSOCSC"), field);
        return;
    }
    if (schemas_.isEmpty()) {
        // The process id alone repeats over a long run, and a run that was killed
        // leaves its schemas behind: a random part keeps each test's own.
        const QString base = QStringLiteral("t%1_%2_%3")
                                 .arg(getpid())
                                 .arg(schemaCounter.fetchAndAddRelaxed(1))
                                 .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
        schemas_ << base + QStringLiteral("_in") << base + QStringLiteral("_fd");
    }
    db::ConnectionSpec in, field;
    in.engine = field.engine = db::Engine::PostgreSQL;
    in.conninfo = field.conninfo = pgConninfo();
    in.schema = schemas_[0];
    field.schema = schemas_[1];
    db::Databases::define(QStringLiteral("QVSOCSD"), in);
    db::Databases::define(QStringLiteral("QVSOCS"), in);
    db::Databases::define(QStringLiteral("QVSOCSC"), field);
}

void DbTest::SetUp()
{
    resetTestSettings();
    if (engine() == db::Engine::PostgreSQL && pgConninfo().isEmpty()) {
        if (!qEnvironmentVariable("CI").isEmpty())
            FAIL() << "QVS_TEST_PG is not set: the test command starts the PostgreSQL server";
        GTEST_SKIP() << "no PostgreSQL test server (set QVS_TEST_PG)";
    }
    dir_ = std::make_unique<QTemporaryDir>();
    defineDatabases();
    // Every money event on a receipt first asks whether a card request of it is open.
    QStringList wanted = tables();
    wanted.removeDuplicates();  // a fixture adds tables its base may already name
    if (wanted.contains(QStringLiteral("IMRECEMT")) && !wanted.contains(QStringLiteral("QVSCARDQ")))
        wanted << QStringLiteral("QVSCARDQ");
    for (const QString& name : {QStringLiteral("QVSOCSD"), QStringLiteral("QVSOCSC")})
        db::Schema::create(db::Databases::session(name), wanted);
}

void DbTest::TearDown()
{
    if (engine() == db::Engine::PostgreSQL && !schemas_.isEmpty()) {
        db::Databases::closeThreadSessions();
        db::ConnectionSpec admin;
        admin.engine = db::Engine::PostgreSQL;
        admin.conninfo = pgConninfo();
        db::Databases::define(QStringLiteral("ADMIN"), admin);
        for (const QString& s : schemas_)
            db::Databases::session(QStringLiteral("ADMIN")).run(QStringLiteral("DROP SCHEMA IF EXISTS \"%1\" CASCADE").arg(s));
    }
    db::Databases::clear();
    dir_.reset();
}

void DbTest::analyze(const QString& database) const
{
    QStringList names = tables();
    names.removeDuplicates();
    exec(database, QStringLiteral("ANALYZE ") + names.join(QStringLiteral(", ")));
}

void DbTest::exec(const QString& database, const QString& sql, const db::Params& params)
{
    db::Databases::session(database).execute(sql, params);
}

void DbTest::emptyTables(const QStringList& tables, const QString& database)
{
    for (const QString& t : tables)
        exec(database, QStringLiteral("DELETE FROM ") + t);
}

void DbTest::put(const QString& table, ColumnValues cols, const QString& database)
{
    const db::Table* t = db::Schema::find(table);
    QStringList names, marks;
    db::Params params;
    for (const auto& [name, value] : cols) {
        names << QLatin1String(name);
        marks << QLatin1Char(':') + QLatin1String(name);
        params.push_back({QLatin1String(name).toString().toUpper(), t && t->isNumeric(QLatin1String(name))
                                                                        ? db::Value::numeric(value)
                                                                        : db::Value::fromText(value)});
    }
    exec(database, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
         params);
}

int DbTest::count(const QString& database, const QString& table)
{
    return select(database, "SELECT COUNT(*) AS N FROM " + table).at(0, 0).toInt();
}

QStringList DbTest::column(const QString& database, const QString& sql)
{
    const db::ResultSet r = select(database, sql);
    return r.rows > 0 ? r.column(0) : QStringList();
}

bool DbTest::isStamp(const QString& s)
{
    return QRegularExpression(QStringLiteral("^\\d{8} \\d{6}$")).match(s).hasMatch();
}

db::ResultSet DbTest::select(const QString& database, const QString& sql, const db::Params& params)
{
    db::ResultSet r;
    db::Databases::session(database).query(sql, params, r);
    return r;
}
