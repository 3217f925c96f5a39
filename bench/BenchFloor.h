#pragma once
// The floor of a list: the reading statements it sends, caught once as it runs,
// sent again through the engine's own interface (sqlite3's C interface, libpq) on
// the same file or server, one after the other, every value fetched as text. A
// list's time beside its floor tells the program's own share of it on any machine.
#include "bench/BenchEngines.h"
#include "platform/db/Databases.h"
#include "platform/db/PgSession.h"
#include "platform/db/Session.h"
#include "platform/db/SqliteSession.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QMutex>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <memory>
#include <stdexcept>
#include <vector>

#include <sys/resource.h>

namespace bench {

struct CaughtStatement {
    QString sql;  // as the session received it (":NAME" parameters)
    db::Params params;
};

// Passes every call on to the session it wraps and keeps the reading statements.
class CatchingSession : public db::Session {
public:
    CatchingSession(std::unique_ptr<db::Session> inner, std::shared_ptr<std::vector<CaughtStatement>> log,
                    std::shared_ptr<QMutex> lock)
        : inner_(std::move(inner)), log_(std::move(log)), lock_(std::move(lock))
    {
    }
    db::Engine engine() const override { return inner_->engine(); }
    void query(const QString& sql, const db::Params& params, db::ResultSet& out) override
    {
        {
            QMutexLocker hold(lock_.get());
            log_->push_back({sql, params});
        }
        inner_->query(sql, params, out);
    }
    long long execute(const QString& sql, const db::Params& params) override { return inner_->execute(sql, params); }
    void begin() override { inner_->begin(); }
    void commit() override { inner_->commit(); }
    void rollback() override { inner_->rollback(); }

private:
    std::unique_ptr<db::Session> inner_;
    std::shared_ptr<std::vector<CaughtStatement>> log_;
    std::shared_ptr<QMutex> lock_;
};

// The reading statements `list` sends to the standard databases, defined on `c`
// (every thread's connection catches; the databases are defined on `c` again after).
inline std::vector<CaughtStatement> catchStatements(const db::ConnectionSpec& c, const std::function<void()>& list)
{
    auto log = std::make_shared<std::vector<CaughtStatement>>();
    auto lock = std::make_shared<QMutex>();
    db::ConnectionSpec catching = c;
    catching.createSchema = false;  // the tables are there: only the list's own statements
    catching.factory = [c, log, lock]() -> std::unique_ptr<db::Session> {
        std::unique_ptr<db::Session> inner;
        if (c.engine == db::Engine::PostgreSQL)
            inner = std::make_unique<db::PgSession>(c.conninfo, c.schema, c.lockTimeoutMs);
        else
            inner = std::make_unique<db::SqliteSession>(c.file, c.lockTimeoutMs);
        return std::make_unique<CatchingSession>(std::move(inner), log, lock);
    };
    const QStringList names = {QStringLiteral("QVSOCSD"), QStringLiteral("QVSOCS"), QStringLiteral("QVSOCSC")};
    db::Databases::closeThreadSessions();
    for (const QString& n : names)
        db::Databases::define(n, catching);
    list();
    db::Databases::closeThreadSessions();
    for (const QString& n : names)
        db::Databases::define(n, c);
    return *log;
}

// The engine's own connection that sends the caught statements.
class FloorReader {
public:
    explicit FloorReader(const db::ConnectionSpec& c) : engine_(c.engine)
    {
        if (engine_ == db::Engine::PostgreSQL) {
            pg_ = PQconnectdb(c.conninfo.toUtf8().constData());
            if (PQstatus(pg_) != CONNECTION_OK)
                throw std::runtime_error(PQerrorMessage(pg_));
            PQsetClientEncoding(pg_, "UTF8");
            // The settings the program's own sessions run with.
            run("SELECT set_config('jit', 'off', false) WHERE current_setting('jit', true) IS NOT NULL");
            run("SET work_mem = '" + QByteArray::number(db::PgSession::kSortMemoryMiB) + "MB'");
            if (!c.schema.isEmpty())
                run(QStringLiteral("SET search_path TO \"%1\"").arg(c.schema).toUtf8());
        } else {
            // A connection configured as the program's (its pragmas, its functions),
            // used through the C interface alone.
            liteSession_ = std::make_unique<db::SqliteSession>(c.file, c.lockTimeoutMs);
            lite_ = liteSession_->handle();
        }
    }
    ~FloorReader()
    {
        for (auto& [text, st] : kept_)
            sqlite3_finalize(st);
        if (pg_)
            PQfinish(pg_);
    }
    FloorReader(const FloorReader&) = delete;
    FloorReader& operator=(const FloorReader&) = delete;

    // Sends one statement and fetches every value as text; the cells read.
    long long read(const CaughtStatement& s)
    {
        return engine_ == db::Engine::PostgreSQL ? readPg(s) : readLite(s);
    }

    static QByteArray valueText(const db::Value& v)
    {
        if (v.kind == db::Value::Number) {
            const double d = v.number;
            return d == double(qint64(d)) ? QByteArray::number(qint64(d)) : QByteArray::number(d, 'g', 17);
        }
        return v.text.toUtf8();
    }

private:
    void run(const QByteArray& sql)
    {
        PGresult* r = PQexec(pg_, sql.constData());
        PQclear(r);
    }
    long long readLite(const CaughtStatement& s)
    {
        sqlite3_stmt* st = nullptr;
        for (auto& [text, kept] : kept_)
            if (text == s.sql)
                st = kept;
        if (!st) {
            const QByteArray text = s.sql.toUtf8();
            if (sqlite3_prepare_v3(lite_, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &st,
                                   nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(lite_));
            kept_.emplace_back(s.sql, st);
        }
        sqlite3_reset(st);
        std::vector<QByteArray> texts;
        texts.reserve(s.params.size());
        for (int i = 1; i <= sqlite3_bind_parameter_count(st); ++i) {
            const QString name = QString::fromUtf8(sqlite3_bind_parameter_name(st, i) + 1);
            const auto p = std::find_if(s.params.begin(), s.params.end(),
                                        [&](const db::Param& q) { return q.name.compare(name, Qt::CaseInsensitive) == 0; });
            if (p == s.params.end() || p->value.isNull())
                sqlite3_bind_null(st, i);
            else if (p->value.kind == db::Value::Number)
                sqlite3_bind_double(st, i, p->value.number);
            else {
                texts.push_back(p->value.text.toUtf8());
                sqlite3_bind_text(st, i, texts.back().constData(), int(texts.back().size()), SQLITE_STATIC);
            }
        }
        long long cells = 0;
        const int columns = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < columns; ++c)
                if (sqlite3_column_text(st, c))
                    ++cells;
        return cells;
    }
    long long readPg(const CaughtStatement& s)
    {
        const db::PositionalSql pos = db::toPositional(s.sql, true);
        std::vector<QByteArray> texts(size_t(pos.order.size()));
        std::vector<const char*> values(texts.size(), nullptr);
        for (size_t i = 0; i < texts.size(); ++i) {
            const QString& name = pos.order[qsizetype(i)];
            const auto p = std::find_if(s.params.begin(), s.params.end(),
                                        [&](const db::Param& q) { return q.name.compare(name, Qt::CaseInsensitive) == 0; });
            if (p == s.params.end() || p->value.isNull())
                continue;
            texts[i] = valueText(p->value);
            values[i] = texts[i].constData();
        }
        const QByteArray sql = pos.sql.toUtf8();
        PGresult* r = PQexecParams(pg_, sql.constData(), int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK) {
            const std::string e = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error(e);
        }
        long long cells = 0;
        const int rows = PQntuples(r), columns = PQnfields(r);
        for (int row = 0; row < rows; ++row)
            for (int c = 0; c < columns; ++c)
                if (!PQgetisnull(r, row, c) && PQgetvalue(r, row, c))
                    ++cells;
        PQclear(r);
        return cells;
    }

    db::Engine engine_;
    std::unique_ptr<db::SqliteSession> liteSession_;
    sqlite3* lite_ = nullptr;
    PGconn* pg_ = nullptr;
    std::vector<std::pair<QString, sqlite3_stmt*>> kept_;
};

// The process's processor time so far (every thread, user and system), in ms.
inline double processCpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Medians of `runs` runs of `work` after one that is not timed: the time, and the
// process's processor time (which the machine's other load moves less).
struct Timed {
    double ms = 0, cpuMs = 0;
};
inline Timed medianTimed(const std::function<void()>& work, int runs = 5)
{
    work();
    std::vector<double> ms, cpu;
    for (int i = 0; i < runs; ++i) {
        const double cpuBefore = processCpuMs();
        QElapsedTimer t;
        t.start();
        work();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu.push_back(processCpuMs() - cpuBefore);
        Turns::get().pass();  // the other pass's run of it
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    return {ms[ms.size() / 2], cpu[cpu.size() / 2]};
}

// The median of `runs` timings of `work`, in ms, after one run that is not timed.
inline double medianMs(const std::function<void()>& work, int runs = 5)
{
    return medianTimed(work, runs).ms;
}

// The floor of the caught statements: the medians of five runs of them all.
inline Timed floorTimed(const db::ConnectionSpec& c, const std::vector<CaughtStatement>& statements)
{
    FloorReader reader(c);
    long long cells = 0;
    const Timed t = medianTimed([&] {
        for (const CaughtStatement& s : statements)
            cells += reader.read(s);
    });
    // Read back, so the optimiser keeps the reads whose cells it sums.
    static volatile long long sink;
    sink = cells;
    (void)sink;
    return t;
}

inline double floorMs(const db::ConnectionSpec& c, const std::vector<CaughtStatement>& statements)
{
    return floorTimed(c, statements).ms;
}

// A list timed (median of five runs) beside its floor and their ratio, against the
// targets: the time at most `targetMs`, the ratio at most `targetRatio`; in the
// pass over three times the rows, the time beside the first pass's, at most 3.3x.
struct FloorFigures {
    std::string engine;
    double ms = 0, floor = 0;
    double cpuMs = 0, floorCpuMs = 0;  // the process's processor time of each
    int statements = 0;
    double ratio() const { return floor > 0 ? ms / floor : 0; }
};

// With $QVS_BENCH_STATEMENTS set, each list's caught statements are printed with
// their values, for the engine's plan of them.
inline void showStatements(const std::vector<CaughtStatement>& caught)
{
    if (qEnvironmentVariableIsEmpty("QVS_BENCH_STATEMENTS"))
        return;
    for (const CaughtStatement& s : caught) {
        QStringList values;
        for (const db::Param& p : s.params)
            values << p.name + QLatin1Char('=') + (p.value.isNull() ? QStringLiteral("NULL") : QString::fromUtf8(FloorReader::valueText(p.value)));
        std::printf("    -- %s\n    %s;\n", qPrintable(values.join(u' ')), qPrintable(s.sql.simplified()));
    }
}

inline FloorFigures timeWithFloor(const db::ConnectionSpec& c, const std::function<void()>& list)
{
    FloorFigures f;
    f.engine = c.engine == db::Engine::PostgreSQL ? "postgresql" : "sqlite";
    const std::vector<CaughtStatement> caught = catchStatements(c, list);
    showStatements(caught);
    f.statements = int(caught.size());
    const Timed listed = medianTimed(list), floor = floorTimed(c, caught);
    f.ms = listed.ms;
    f.cpuMs = listed.cpuMs;
    f.floor = floor.ms;
    f.floorCpuMs = floor.cpuMs;
    return f;
}

constexpr double kThreeYearsTarget = 3.3;
// Under this a call's time is mostly its fixed costs (a statement's preparation,
// the floor's own connection), and its ratio to the floor is not held to a target.
constexpr double kRatioFromMs = 10;

// With $QVS_BENCH_TSV naming a file, each list printed is also added to it as the line
// "engine\tpass\tlist\tms\tfloor ms" (pass "days" or "three-years"), for
// scripts/bench-compare.sh. Both processes of --three-years add to it, each line in
// one write.
inline void addTsvLine(const std::string& engine, const char* name, const FloorFigures& f)
{
    const QByteArray path = qgetenv("QVS_BENCH_TSV");
    if (path.isEmpty())
        return;
    char figures[64];
    std::snprintf(figures, sizeof figures, "\t%.3f\t%.3f\n", f.ms, f.floor);
    const std::string line = engine + '\t' + (pass().threeYears ? "three-years" : "days") + '\t' + name + figures;
    if (std::FILE* out = std::fopen(path.constData(), "a")) {
        std::fwrite(line.data(), 1, line.size(), out);
        std::fclose(out);
    }
}

// `targetRatio` 0: no target for the ratio (a screen's opening makes its widgets).
inline void printWithFloor(const char* name, const FloorFigures& f, double targetMs = 300, double targetRatio = 3)
{
    const std::string key = f.engine + '/' + name;
    addTsvLine(f.engine, name, f);
    const bool ratioMet = targetRatio <= 0 || f.ms < kRatioFromMs || f.ratio() <= targetRatio;
    const QByteArray ratioTarget = targetRatio > 0 ? QByteArray::number(targetRatio) + "x" : QByteArray("none");
    // With $QVS_BENCH_CPU set, each line ends in the processor times of the list and of its floor.
    const QByteArray cpu = qEnvironmentVariableIsEmpty("QVS_BENCH_CPU")
                               ? QByteArray()
                               : QStringLiteral("  [cpu %1 ms, floor cpu %2 ms]")
                                     .arg(f.cpuMs, 0, 'f', 1)
                                     .arg(f.floorCpuMs, 0, 'f', 1)
                                     .toUtf8();
    if (!pass().threeYears) {
        firstPassMs()[key] = f.ms;
        Turns::get().hand(key, f.ms);
        const bool met = f.ms <= targetMs && ratioMet;
        std::printf("  %-52s %8.1f ms  floor %7.1f ms  %5.2fx  (%d statements; target %.0f ms, ratio %s)%s%s\n",
                    name, f.ms, f.floor, f.ratio(), f.statements, targetMs, ratioTarget.constData(),
                    met ? "" : "  NOT met", cpu.constData());
        return;
    }
    const auto first = firstPassMs().find(key);
    const double grown = first != firstPassMs().end() && first->second > 0 ? f.ms / first->second : 0;
    const bool met = ratioMet && grown <= kThreeYearsTarget;
    std::printf("  %-52s %8.1f ms  floor %7.1f ms  %5.2fx  (%d statements; ratio %s)  %5.2fx the first pass"
                " (target %.1fx)%s%s\n",
                name, f.ms, f.floor, f.ratio(), f.statements, ratioTarget.constData(), grown, kThreeYearsTarget,
                met ? "" : "  NOT met", cpu.constData());
}

}  // namespace bench
