#pragma once
// Runs a benchmark on a fresh embedded database file and, when QVS_TEST_PG names
// the test server, on a fresh schema there, dropped again afterwards. QVS_BENCH_TAG,
// when set, goes into the file's and the schema's names, so that two runs of one
// benchmark at once keep apart.
#include "bench/BenchFiles.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {
// The pass a benchmark runs: over its days, or over three times the rows packed
// into the same year (its lists' times then beside the first pass's).
struct Pass {
    bool threeYears = false;
};
inline Pass& pass()
{
    static Pass p;
    return p;
}

// The first pass's times, by engine and list.
inline std::map<std::string, double>& firstPassMs()
{
    static std::map<std::string, double> times;
    return times;
}

// With --three-years the two passes run in two processes at once (the first pass
// in a child) that take turns: after each timed run the turn goes to the other, so
// that both passes' runs of a list fall in the same seconds of the machine instead
// of minutes apart, when its load may be another. The first pass's times reach the
// second with the turns. A process that ends, or fails, leaves the other to run on
// alone.
class Turns {
public:
    static Turns& get()
    {
        static Turns turns;
        return turns;
    }
    bool paired() const { return in_ >= 0; }
    void attach(int in, int out)
    {
        std::signal(SIGPIPE, SIG_IGN);
        in_ = in;
        out_ = out;
    }
    // A first-pass time, handed over with the next turn.
    void hand(const std::string& key, double ms)
    {
        if (paired())
            pending_ += key + '\t' + std::to_string(static_cast<long long>(ms * 1000)) + '\n';
    }
    // Gives the turn to the other process and waits for it to come back.
    void pass()
    {
        if (!paired())
            return;
        if (send())
            wait();
    }
    // Waits for the turn, taking the times handed over with it.
    void wait()
    {
        if (!paired())
            return;
        std::uint32_t n = 0;
        std::string text;
        if (!readAll(&n, sizeof n) || (text.resize(n), n > 0 && !readAll(text.data(), n))) {
            detach();
            return;
        }
        for (size_t at = 0; at < text.size();) {  // "key\tmicroseconds\n"
            const size_t tab = text.find('\t', at), end = text.find('\n', at);
            if (tab == std::string::npos || end == std::string::npos || tab > end)
                break;
            firstPassMs()[text.substr(at, tab - at)] = std::stoll(text.substr(tab + 1, end - tab - 1)) / 1000.0;
            at = end + 1;
        }
    }
    // The last times handed over; the other process runs on alone.
    void finish()
    {
        if (paired() && send())
            detach();
    }

private:
    bool send()
    {
        std::fflush(stdout);  // both write to one output, each in its turn
        const auto n = static_cast<std::uint32_t>(pending_.size());
        std::string message(reinterpret_cast<const char*>(&n), sizeof n);
        message += pending_;
        pending_.clear();
        if (writeAll(message.data(), message.size()))
            return true;
        detach();
        return false;
    }
    // Runs `step` (a read or a write) until n bytes went through; false at an end or error.
    template <class Step>
    static bool whole(char* p, size_t n, Step step)
    {
        while (n > 0) {
            const ssize_t done = step(p, n);
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0)
                return false;
            p += done;
            n -= size_t(done);
        }
        return true;
    }
    bool readAll(void* to, size_t n)
    {
        return whole(static_cast<char*>(to), n, [this](char* p, size_t k) { return ::read(in_, p, k); });
    }
    bool writeAll(const char* from, size_t n)
    {
        return whole(const_cast<char*>(from), n, [this](char* p, size_t k) { return ::write(out_, p, k); });
    }
    void detach()
    {
        ::close(in_);
        ::close(out_);
        in_ = out_ = -1;
    }
    int in_ = -1, out_ = -1;
    std::string pending_;
};

// Starts this program again as the first pass's process, taking turns with this
// one (Turns); the child's pid, or -1 when it could not be started.
inline pid_t startFirstPass(char** argv)
{
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0)
        return -1;
    if (::pipe(fromChild) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return -1;
    }
    // Made before the fork: the child only closes, and starts the program.
    const std::string turns = "QVS_BENCH_TURNS=" + std::to_string(toChild[0]) + ',' + std::to_string(fromChild[1]);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QVS_BENCH_TURNS=", 16) != 0)
            env.push_back(*e);
    env.push_back(const_cast<char*>(turns.c_str()));
    env.push_back(nullptr);
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(toChild[1]);
        ::close(fromChild[0]);
        ::execve("/proc/self/exe", argv, env.data());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    if (child < 0) {
        ::close(toChild[1]);
        ::close(fromChild[0]);
        return -1;
    }
    Turns::get().attach(fromChild[0], toChild[1]);
    return child;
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

// Drops a benchmark's schema on the server of `conninfo`, unless $QVS_BENCH_KEEP keeps
// it for a look at the plans afterwards (then named on the error output).
inline void dropServerSchema(const QString& conninfo, const QString& schema)
{
    if (bench::keepWhatWasMade()) {
        std::fprintf(stderr, "kept schema %s\n", schema.toUtf8().constData());
        return;
    }
    db::ConnectionSpec admin;
    admin.engine = db::Engine::PostgreSQL;
    admin.conninfo = conninfo;
    db::Databases::define(QStringLiteral("ADMIN"), admin);
    db::Databases::session(QStringLiteral("ADMIN")).run("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
    db::Databases::clear();
}

inline void onEachEngine(const QString& name,
                         const std::function<void(const QString& engine, const db::ConnectionSpec& connection)>& run)
{
    const QString tagged = bench::taggedName(name);
    const QString file = QStringLiteral("/tmp/qvs-bench-%1.sqlite").arg(tagged);
    bench::madeDatabaseFile(file);
    db::ConnectionSpec lite;
    lite.file = file;
    lite.createSchema = true;  // as the program's embedded files, whose tables a first connection checks
    run(QStringLiteral("sqlite"), lite);
    db::Databases::clear();
    if (!bench::keepWhatWasMade())  // before the server's pass fills its own
        bench::removeDatabaseFile(file);

    const QString pg = qEnvironmentVariable("QVS_TEST_PG");
    if (pg.isEmpty())
        return;
    const QString schema = QStringLiteral("qvs_bench_%1").arg(tagged);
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
    dropServerSchema(pg, schema);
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
    const auto firstPass = [&] {
        onEachEngine(
            name, [&](const QString& engine, const db::ConnectionSpec& connection) { run(engine, connection, days); });
    };
    if (!threeYears) {
        firstPass();
        return 0;
    }
    // The first pass in a child taking turns with this process's second
    // (bench::Turns); $QVS_BENCH_UNPAIRED runs them one after the other.
    if (const QList<QByteArray> fds = qgetenv("QVS_BENCH_TURNS").split(','); fds.size() == 2) {
        bench::Turns::get().attach(fds[0].toInt(), fds[1].toInt());
        firstPass();
        bench::Turns::get().finish();
        return 0;
    }
    const pid_t child = qEnvironmentVariableIsEmpty("QVS_BENCH_UNPAIRED") ? bench::startFirstPass(argv) : -1;
    if (child > 0)
        bench::Turns::get().wait();  // the first pass up to its first timed run
    else
        firstPass();
    bench::pass().threeYears = true;
    std::printf("three times the rows (%d days)%s:\n", 3 * days, child > 0 ? ", taking turns with the first pass" : "");
    onEachEngine(name + QStringLiteral("_x3"), [&](const QString& engine, const db::ConnectionSpec& connection) {
        run(engine, connection, 3 * days);
    });
    bench::Turns::get().finish();
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return 0;
}
