// Times one clinic day at a workplace's scale: the walk of bench/DayWalk.h over
// N examinees of one workplace (2,000 unless given; several sizes run one after
// the other), step by step on each engine, with the statements each step sends
// per examinee. Goals, printed beside their figures: reception at most 30 ms and
// 30 statements per examinee whatever the day's size, the automatic judgement of
// the day at most 10 s, the personal reports to PDF at most 2 minutes, the claim
// files at most 10 s, the closing at most 5 s. `--desk` stops after the
// reception. With $QVS_BENCH_STATEMENTS set, the statements of the desk are
// caught and listed: each text with how often a reception sends it, then the
// statements of the last reception in order and their count by what they are
// for (each part of the turn: its reads before a save, the save's transaction,
// the reads after it). The exit status is 1 when a goal
// is missed or a step stops.
//
//   build/qvs_bench_day [examinees ...] [--desk]
#include "bench/BenchEngines.h"
#include "bench/DayWalk.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/PgSession.h"
#include "platform/db/Schema.h"
#include "platform/db/SqliteSession.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include <sys/resource.h>

namespace {

// The process's processor time so far (user and system), in milliseconds.
double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Every statement sent, transaction control included, in the order sent, with
// the time each took.
struct StatementLog {
    QStringList texts;
    std::vector<qint64> nanoseconds;
};

// One connection shared by the names it serves, as the databases share it
// unwrapped, each statement written to the log before it goes on.
class LoggingSession : public db::Session {
public:
    LoggingSession(std::shared_ptr<db::Session> inner, std::shared_ptr<StatementLog> log)
        : inner_(std::move(inner)), log_(std::move(log))
    {
    }
    db::Engine engine() const override { return inner_->engine(); }
    void query(const QString& sql, const db::Params& params, db::ResultSet& out) override
    {
        timed(sql, [&] { inner_->query(sql, params, out); });
    }
    long long execute(const QString& sql, const db::Params& params) override
    {
        long long changed = 0;
        timed(sql, [&] { changed = inner_->execute(sql, params); });
        return changed;
    }
    void begin() override { timed(QStringLiteral("BEGIN"), [&] { inner_->begin(); }); }
    void commit() override { timed(QStringLiteral("COMMIT"), [&] { inner_->commit(); }); }
    void rollback() override { timed(QStringLiteral("ROLLBACK"), [&] { inner_->rollback(); }); }

private:
    template <class F>
    void timed(const QString& sql, F&& send)
    {
        log_->texts << sql;
        log_->nanoseconds.push_back(0);
        const size_t at = log_->nanoseconds.size() - 1;
        QElapsedTimer t;
        t.start();
        send();
        log_->nanoseconds[at] = t.nsecsElapsed();
    }

    std::shared_ptr<db::Session> inner_;
    std::shared_ptr<StatementLog> log_;
};

// The connection `c` names, caught into `log` for every name defined on it.
db::ConnectionSpec logged(const db::ConnectionSpec& c, const std::shared_ptr<StatementLog>& log)
{
    auto shared = std::make_shared<std::shared_ptr<db::Session>>();
    db::ConnectionSpec out = c;
    out.factory = [c, log, shared]() -> std::unique_ptr<db::Session> {
        if (!*shared) {
            if (c.engine == db::Engine::PostgreSQL)
                *shared = std::make_shared<db::PgSession>(c.conninfo, c.schema, c.lockTimeoutMs);
            else
                *shared = std::make_shared<db::SqliteSession>(c.file, c.lockTimeoutMs);
        }
        return std::make_unique<LoggingSession>(*shared, log);
    };
    return out;
}

// Where each part of the last examinee's turn begins in the log, and what it is for.
using TurnParts = std::vector<std::pair<qsizetype, QString>>;

// What a statement of a part is for: a save's transaction, the reads before it
// (its checks) and after it (what the screen shows of it), or the part's own reads.
QString statementPurpose(const QString& part, bool saves, bool inTransaction, bool afterTransaction)
{
    if (!saves)
        return part;
    if (inTransaction)
        return part + QStringLiteral(": its transaction");
    if (afterTransaction)
        return part + QStringLiteral(": the reads after it");
    return part + QStringLiteral(": the reads before it");
}

// The statements of the last turn grouped by what they are for, each group with
// its count, in the order of the turn.
void listTurnByPurpose(const StatementLog& log, const TurnParts& parts)
{
    std::printf("    the last examinee's turn by what its statements are for:\n");
    for (size_t p = 0; p < parts.size(); ++p) {
        const qsizetype begin = parts[p].first;
        const qsizetype end = p + 1 < parts.size() ? parts[p + 1].first : log.texts.size();
        std::vector<std::pair<QString, int>> groups;
        bool inTransaction = false, transactionSeen = false;
        const bool saves = std::find(log.texts.begin() + begin, log.texts.begin() + end, QStringLiteral("BEGIN")) !=
                           log.texts.begin() + end;
        for (qsizetype i = begin; i < end; ++i) {
            const QString& text = log.texts[i];
            const bool begins = text == u"BEGIN", ends = text == u"COMMIT" || text == u"ROLLBACK";
            const QString purpose = statementPurpose(parts[p].second, saves, inTransaction || begins, transactionSeen);
            if (groups.empty() || groups.back().first != purpose)
                groups.push_back({purpose, 0});
            ++groups.back().second;
            inTransaction = (inTransaction || begins) && !ends;
            transactionSeen = transactionSeen || ends;
        }
        for (const auto& [purpose, n] : groups)
            std::printf("    %6d  %s\n", n, qPrintable(purpose));
    }
}

// The statements of a step (`from` on in the log): each text with how often an
// examinee's turn sends it and the milliseconds it takes a turn, most often first;
// then those of the last turn (from `lastTurn` on) in order.
void listStatements(const StatementLog& log, qsizetype from, int examinees, qsizetype lastTurn)
{
    std::map<QString, std::pair<int, qint64>> times;
    qint64 total = 0;
    for (qsizetype i = from; i < log.texts.size(); ++i) {
        auto& [n, ns] = times[log.texts[i].simplified()];
        ++n;
        ns += log.nanoseconds[size_t(i)];
        total += log.nanoseconds[size_t(i)];
    }
    std::printf("    the statements take %.1f ms per examinee\n", double(total) / 1e6 / examinees);
    std::vector<std::pair<std::pair<int, qint64>, QString>> byTimes;
    for (const auto& [text, figures] : times)
        byTimes.push_back({figures, text});
    std::stable_sort(byTimes.begin(), byTimes.end(),
                     [](const auto& a, const auto& b) { return a.first.first > b.first.first; });
    std::printf("    statements per examinee and their ms, by text:\n");
    for (const auto& [figures, text] : byTimes)
        std::printf("    %6.2f %7.3f ms  %s\n", double(figures.first) / examinees,
                    double(figures.second) / 1e6 / examinees, qPrintable(text.left(200)));
    std::printf("    the last examinee's turn, in order:\n");
    for (qsizetype i = lastTurn; i < log.texts.size(); ++i)
        std::printf("    %3lld %7.3f ms  %s\n", (long long)(i - lastTurn + 1), double(log.nanoseconds[size_t(i)]) / 1e6,
                    qPrintable(log.texts[i].simplified().left(200)));
}

struct DayStep {
    const char* name;
    std::function<void(daywalk::Day&)> run;
    double goalSeconds = 0;  // 0: no goal
    bool perExaminee = false;  // the goals are per examinee
    double goalStatements = 0;  // 0: no goal
};

bool benchDay(const QString& engine, const db::ConnectionSpec& unlogged, int examinees, bool deskOnly)
{
    const bool listing = !qEnvironmentVariableIsEmpty("QVS_BENCH_STATEMENTS");
    const auto log = std::make_shared<StatementLog>();
    const db::ConnectionSpec connection = listing ? logged(unlogged, log) : unlogged;
    QTemporaryDir folder;
    db::Databases::clear();
    db::Databases::define(QStringLiteral("QVSOCSD"), connection);
    db::Databases::define(QStringLiteral("QVSOCS"), connection);
    db::ConnectionSpec field;
    field.file = folder.filePath(QStringLiteral("field.sqlite"));
    db::Databases::define(QStringLiteral("QVSOCSC"), field);
    QStringList tables;
    for (const db::Table* t : db::Schema::tables())
        tables << t->name();
    db::Schema::create(db::Databases::session(QStringLiteral("QVSOCSD")), tables);
    db::Schema::create(db::Databases::session(QStringLiteral("QVSOCSC")), tables);

    const QString year = QString::number(QDate::currentDate().year());
    daywalk::Day day(folder.path(), daywalk::People(year, examinees, true));
    qsizetype turnStart = 0;  // where the last examinee's turn at the desk begins in the log
    TurnParts turnParts;      // and where each of its parts begins
    if (listing)
        day.onReception = [&](const char* part) {
            if (std::string_view(part) == std::string_view("the examinee picked in the day's reservations")) {
                turnStart = log->texts.size();
                turnParts.clear();
            }
            turnParts.push_back({log->texts.size(), QString::fromUtf8(part)});
        };
    const std::vector<DayStep> steps = {
        {.name = "masters", .run = [](daywalk::Day& d) { d.storeMasters(); }},
        {.name = "bulk reservation", .run = [](daywalk::Day& d) { d.reserve(); }},
        {.name = "reception at the desk",
         .run = [](daywalk::Day& d) { d.receive(); },
         .goalSeconds = 0.03,
         .perExaminee = true,
         .goalStatements = 30},
        {.name = "results: OMR, one-item file, typed, requested", .run = [](daywalk::Day& d) { d.enterResults(); }},
        {.name = "automatic judgement", .run = [](daywalk::Day& d) { d.judgeAutomatically(); }, .goalSeconds = 10},
        {.name = "confirmation and re-examination", .run = [](daywalk::Day& d) { d.confirmAndReexamine(); }},
        {.name = "personal reports to PDF",
         .run = [](daywalk::Day& d) { d.printReports(QStringLiteral("W0001")); },
         .goalSeconds = 120},
        {.name = "payments", .run = [](daywalk::Day& d) { d.takePayments(); }},
        {.name = "workplace billing", .run = [](daywalk::Day& d) { d.billWorkplace(QStringLiteral("W0001")); }},
        {.name = "insurer claim and its files", .run = [](daywalk::Day& d) { d.claimInsurer(); }, .goalSeconds = 10},
        {.name = "transmission file", .run = [](daywalk::Day& d) { d.writeTransmission(QStringLiteral("W0001")); }},
        {.name = "daily closing", .run = [](daywalk::Day& d) { d.closeDay(); }, .goalSeconds = 5},
    };
    std::printf("%s: %d examinees of one workplace\n", qPrintable(engine), examinees);
    db::Session& s = db::Databases::session(QStringLiteral("QVSOCSD"));
    // Caught, the log counts what the names sharing the connection send.
    auto sentSoFar = [&] { return listing ? (long long)log->texts.size() : s.statementCount(); };
    bool met = true;
    for (const DayStep& step : steps) {
        if (deskOnly && step.name == std::string_view("results: OMR, one-item file, typed, requested"))
            break;
        const long long before = sentSoFar();
        const double cpuBefore = cpuMs();
        QElapsedTimer t;
        t.start();
        try {
            step.run(day);
        } catch (const daywalk::Failure& e) {
            std::printf("  %-46s STOPPED: %s\n", step.name, e.what());
            return false;
        } catch (const std::exception& e) {
            std::printf("  %-46s FAILED: %s\n", step.name, e.what());
            return false;
        }
        const double seconds = double(t.nsecsElapsed()) / 1e9;
        const double statements = double(sentSoFar() - before) / examinees;
        auto verdict = [&met](bool ok) {
            met = met && ok;
            return ok ? QStringLiteral("met") : QStringLiteral("NOT met");
        };
        QString goal;
        if (step.goalSeconds > 0 && step.perExaminee) {
            const double ms = seconds * 1000 / examinees;
            goal = QStringLiteral("%1 ms per examinee (target %2 ms) %3")
                       .arg(ms, 0, 'f', 1)
                       .arg(step.goalSeconds * 1000, 0, 'f', 0)
                       .arg(verdict(ms <= step.goalSeconds * 1000));
        } else if (step.goalSeconds > 0) {
            goal = QStringLiteral("(target %1 s) %2").arg(step.goalSeconds, 0, 'f', 0).arg(verdict(seconds <= step.goalSeconds));
        }
        if (step.goalStatements > 0)
            goal += QStringLiteral(", %1 statements per examinee (target %2) %3")
                        .arg(statements, 0, 'f', 1)
                        .arg(step.goalStatements, 0, 'f', 0)
                        .arg(verdict(statements <= step.goalStatements));
        // With $QVS_BENCH_CPU set, a per-examinee step also shows the processor time it took.
        if (step.perExaminee && !qEnvironmentVariableIsEmpty("QVS_BENCH_CPU"))
            goal += QStringLiteral("  [cpu %1 ms per examinee]").arg((cpuMs() - cpuBefore) / examinees, 0, 'f', 1);
        std::printf("  %-46s %8.2f s  %7.1f statements per examinee  %s\n", step.name, seconds, statements,
                    qPrintable(goal));
        if (listing && step.goalStatements > 0) {
            listStatements(*log, qsizetype(before), examinees, turnStart);
            listTurnByPurpose(*log, turnParts);
        }
    }
    std::printf("  %s\n", met ? "every goal met" : "a goal NOT met");
    return met;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each step's line as it ends
    QApplication app(argc, argv);
    std::vector<int> sizes;
    bool deskOnly = false;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == u"--desk")
            deskOnly = true;
        else if (const int n = a.toInt(); n > 0)
            sizes.push_back(n);
    }
    if (sizes.empty())
        sizes.push_back(2000);
    ResetSessionSettings();
    G_DbName = G_OraSession = G_DbNameCopy = QStringLiteral("QVSOCSD");
    G_DbName2 = QStringLiteral("QVSOCSC");
    G_UserId = QStringLiteral("BENCH");
    bool met = true;
    for (const int examinees : sizes)
        onEachEngine(QStringLiteral("day"), [&](const QString& engine, const db::ConnectionSpec& connection) {
            met = benchDay(engine, connection, examinees, deskOnly) && met;
        });
    return met ? 0 : 1;
}
