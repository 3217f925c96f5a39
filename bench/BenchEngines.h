#pragma once
// Runs a benchmark on a fresh embedded database file and, when QVS_TEST_PG names
// the test server, on a fresh schema there, dropped again afterwards. QVS_BENCH_TAG,
// when set, goes into the file's and the schema's names, so that two runs of one
// benchmark at once keep apart.
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include <QFile>
#include <QRegularExpression>
#include <cstdio>
#include <functional>

namespace bench {
// The pass a benchmark runs: over its days, or, after it, over three times the
// rows packed into the same year (its lists' times then beside the first pass's).
struct Pass {
    bool threeYears = false;
};
inline Pass& pass()
{
    static Pass p;
    return p;
}
}  // namespace bench

// The days a benchmark fills: its last argument that is a positive number, else byDefault.
inline int benchDays(int argc, char** argv, int byDefault = 250)
{
    int days = byDefault;
    for (int i = 1; i < argc; ++i)
        if (const int n = QString::fromLocal8Bit(argv[i]).toInt(); n > 0)
            days = n;
    return days;
}

inline void onEachEngine(const QString& name,
                         const std::function<void(const QString& engine, const db::ConnectionSpec& connection)>& run)
{
    const QString tag = qEnvironmentVariable("QVS_BENCH_TAG").toLower().remove(QRegularExpression("[^a-z0-9_]"));
    const QString tagged = tag.isEmpty() ? name : name + u'_' + tag;
    const QString file = QStringLiteral("/tmp/qvs-bench-%1.sqlite").arg(tagged);
    for (const QString& f : {file, file + "-wal", file + "-shm"})
        QFile::remove(f);
    db::ConnectionSpec lite;
    lite.file = file;
    lite.createSchema = true;  // as the program's embedded files, whose tables a first connection checks
    run(QStringLiteral("sqlite"), lite);

    const QString pg = qEnvironmentVariable("QVS_TEST_PG");
    if (pg.isEmpty())
        return;
    const QString schema = QStringLiteral("qvs_bench_%1").arg(tagged);
    db::Databases::clear();
    db::ConnectionSpec admin;
    admin.engine = db::Engine::PostgreSQL;
    admin.conninfo = pg;
    db::Databases::define(QStringLiteral("ADMIN"), admin);
    db::Databases::session(QStringLiteral("ADMIN")).run("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
    db::Databases::session(QStringLiteral("ADMIN")).run("CREATE SCHEMA " + schema);
    db::ConnectionSpec s = admin;
    s.schema = schema;
    run(QStringLiteral("postgresql"), s);
    db::Databases::clear();
    // $QVS_BENCH_KEEP keeps the schema for a look at the plans afterwards.
    if (!qEnvironmentVariableIsEmpty("QVS_BENCH_KEEP"))
        return;
    db::Databases::define(QStringLiteral("ADMIN"), admin);
    db::Databases::session(QStringLiteral("ADMIN")).run("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
}

// A benchmark over the days of benchDays on each engine, in the session the record
// classes and screens expect; with the argument "--three-years" then again over
// three times the days on fresh databases. The exit status of main.
inline int runDaysOnEachEngine(
    const QString& name, int argc, char** argv,
    const std::function<void(const QString& engine, const db::ConnectionSpec& connection, int days)>& run)
{
    const int days = benchDays(argc, argv);
    bool threeYears = false;
    for (int i = 1; i < argc; ++i)
        threeYears = threeYears || QLatin1String(argv[i]) == QLatin1String("--three-years");
    G_DbName = G_OraSession = QStringLiteral("QVSOCSD");
    G_UserId = QStringLiteral("BENCH");
    onEachEngine(name, [&](const QString& engine, const db::ConnectionSpec& connection) { run(engine, connection, days); });
    if (threeYears) {
        bench::pass().threeYears = true;
        std::printf("three times the rows (%d days):\n", 3 * days);
        onEachEngine(name + QStringLiteral("_x3"), [&](const QString& engine, const db::ConnectionSpec& connection) {
            run(engine, connection, 3 * days);
        });
    }
    return 0;
}
