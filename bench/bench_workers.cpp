// Several workstations at once, as separate processes: each issues counter numbers
// (IssueNumber) and "maximum plus one" numbers (RIMPLANPT.InsertNext) on one
// database; the parent counts what was issued, duplicates and errors.
//
//   qvs_bench --workers [processes] [numbers]      both engines (PostgreSQL from $QVS_TEST_PG)
//   qvs_bench --worker KIND ENGINE TARGET COUNT    one worker (started by the above)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <cstdio>
#include <vector>
#include "bench/BenchEngines.h"
#include "bench/BenchWorkers.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Errors.h"
#include "platform/db/Schema.h"
#include "records/master/Counters.h"
#include "records/master/RIMPLANPT.h"

namespace {

// The target is a file path for sqlite; for the other engine it is the connection string and the
// schema joined by one '|', so "host=h|qvs_bench_x" gives conninfo "host=h" and schema
// "qvs_bench_x". runWorkersBenchmark builds that text, and both the parent and each worker take it
// apart here, so the two places must change together.
void define(const QString& engine, const QString& target)
{
    db::ConnectionSpec s;
    if (engine == QLatin1String("sqlite")) {
        s.file = target;
    } else {
        s.engine = db::Engine::PostgreSQL;
        s.conninfo = target.section(QLatin1Char('|'), 0, 0);
        s.schema = target.section(QLatin1Char('|'), 1, 1);
    }
    // The program's own lock timeout: a wait the benchmark needs longer than a clerk would is an error.
    for (const char* n : {"QVSOCSD", "QVSOCS", "QVSOCSC"})
        db::Databases::define(QLatin1String(n), s);
    // The three names were given the same specification above, so work under either G_DbName or
    // G_DbName2 reaches the one database being measured.
    G_DbName = G_OraSession = QStringLiteral("QVSOCSD");
    G_DbName2 = QStringLiteral("QVSOCSC");
    G_UserId = QStringLiteral("BENCH");
}

// The sums of one run over its worker processes. A timeout is counted in errors as well, so
// timeouts is a part of errors and not an addition to it.
struct Tally {
    qint64 issued = 0, duplicates = 0, errors = 0, timeouts = 0;
    double seconds = 0;
};

Tally runOne(const QString& self, const QString& kind, const QString& engine, const QString& target, int processes,
             int numbers)
{
    std::vector<std::unique_ptr<QProcess>> workers;
    // Whole division: 10000 numbers over 8 processes make 1250 each, while over 3 they make 3333
    // each and 9999 in all. The printed rate uses the numbers really issued, so a remainder does
    // not distort it.
    const int each = numbers / processes;
    QElapsedTimer t;
    // Started before the processes are, so their start-up and database connection count in the
    // seconds.
    t.start();
    // All workers are started before the first is waited for; waiting inside this loop would run
    // them one after another and nothing would compete.
    for (int i = 0; i < processes; ++i) {
        auto p = std::make_unique<QProcess>();
        // Keeps what a worker writes to stderr out of the "N" and "E" lines that are parsed below.
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(self, {QStringLiteral("--worker"), kind, engine, target, QString::number(each)});
        workers.push_back(std::move(p));
    }
    Tally tally;
    // Shared by all workers of the run, so a number that two processes both got is found, not just
    // a repeat within one.
    QHash<qint64, int> seen;
    for (auto& p : workers) {
        p->waitForFinished(-1);
        const QList<QByteArray> lines = p->readAllStandardOutput().split('\n');
        for (const QByteArray& l : lines) {
            if (l.startsWith("N ")) {
                ++tally.issued;
                // A number not seen before starts at 0, so the first sighting is no duplicate and
                // each later one is: 17 issued three times counts two duplicates.
                if (seen[l.mid(2).toLongLong()]++ > 0)
                    ++tally.duplicates;
            } else if (l.startsWith("E ")) {
                ++tally.errors;
                if (l.startsWith("E timeout "))
                    ++tally.timeouts;
            }
        }
        // A crash or a non-zero exit code adds one error to those the worker printed itself.
        if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0)
            ++tally.errors;
    }
    tally.seconds = t.elapsed() / 1000.0;
    return tally;
}

void prepare(const QString& engine, const QString& target)
{
    define(engine, target);
    db::Session& s = db::Databases::session(QStringLiteral("QVSOCSD"));
    db::Schema::create(s, {QStringLiteral("IMOCODMT"), QStringLiteral("IMPLANPT")});
    s.run(QStringLiteral("DELETE FROM IMOCODMT"));
    s.run(QStringLiteral("DELETE FROM IMPLANPT"));
    // Comes before runOne starts the workers, so the parent has no work on the database while they
    // are timed.
    db::Databases::clear();
}

}  // namespace

// Runs in a process of its own, so it has to repeat define for itself. It returns 0 even when
// numbers failed: those failures travel as "E" lines, which runOne counts.
int runWorker(const QStringList& a)
{
    // KIND ENGINE TARGET COUNT
    const QString kind = a.value(0);
    define(a.value(1), a.value(2));
    const int count = a.value(3).toInt();
    for (int i = 0; i < count; ++i) {
        // The try stands inside the loop, so a failed number costs one "E" line and the worker
        // goes on with the next.
        try {
            qint64 n = 0;
            if (kind == QLatin1String("counter")) {
                n = IssueNumber(QStringLiteral("ACP"), QStringLiteral("BENCH"));
            } else {
                RIMPLANPT r;
                // Every worker uses the same group and day. runOne compares the bare numbers, so
                // they must all belong to one series; with a group per worker, equal numbers would
                // be counted as duplicates.
                r.InsertNext({.GRPCOD = QStringLiteral("BNC"), .ORDDAT = QStringLiteral("20261216")});
                n = r.ORDNUM.text().toLongLong();
            }
            std::printf("N %lld\n", n);
        } catch (const db::LockTimeoutError& e) {
            // The "E timeout " prefix is what runOne looks for. simplified() turns line breaks in
            // the message into blanks, so one error stays one line.
            std::printf("E timeout %s\n", e.message().simplified().toUtf8().constData());
        } catch (const std::exception& e) {
            std::printf("E %s\n", QString::fromUtf8(e.what()).simplified().toUtf8().constData());
        }
    }
    std::fflush(stdout);
    db::Databases::clear();
    return 0;
}

int runWorkersBenchmark(const QStringList& a)
{
    const int processes = a.value(0, QStringLiteral("8")).toInt();
    const int numbers = a.value(1, QStringLiteral("10000")).toInt();
    // The workers are this same executable, started again with --worker.
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<std::pair<QString, QString>> targets;
    const QString name = bench::taggedName(QStringLiteral("workers"));
    const QString file = QStringLiteral("/tmp/qvs-bench-%1.sqlite").arg(name);
    bench::madeDatabaseFile(file);
    targets.emplace_back(QStringLiteral("sqlite"), file);
    const QString pg = qEnvironmentVariable("QVS_TEST_PG");
    if (!pg.isEmpty())
        targets.emplace_back(QStringLiteral("postgresql"), pg + QStringLiteral("|qvs_bench_") + name);
    else
        std::printf("(no PostgreSQL server: set QVS_TEST_PG, as scripts/test.sh does, for its run)\n");
    std::printf("%d worker processes, %d numbers of each kind, lock timeout %d s (the program's default)\n",
                processes, numbers, db::ConnectionSpec().lockTimeoutMs / 1000);
    std::printf("%-10s %-8s %8s %10s %7s %8s %10s\n", "engine", "kind", "issued", "duplicates", "errors", "timeouts",
                "numbers/s");
    bool clean = true;
    for (const auto& [engine, target] : targets) {
        prepare(engine, target);
        for (const char* kind : {"counter", "max+1"}) {
            const Tally t = runOne(self, QLatin1String(kind), engine, target, processes, numbers);
            std::printf("%-10s %-8s %8lld %10lld %7lld %8lld %10.0f\n", engine.toUtf8().constData(), kind, t.issued,
                        t.duplicates, t.errors, t.timeouts, t.seconds > 0 ? t.issued / t.seconds : 0.0);
            // Once false it stays false, so one bad run among the engines and kinds decides the
            // last line and the exit code 1.
            clean = clean && t.duplicates == 0 && t.errors == 0;
        }
    }
    // The server's schema goes as the file does.
    if (!pg.isEmpty())
        dropServerSchema(pg, QStringLiteral("qvs_bench_") + name);
    std::printf("multi-process numbering: %s\n", clean ? "0 duplicates, 0 errors" : "DUPLICATES OR ERRORS");
    return clean ? 0 : 1;
}
