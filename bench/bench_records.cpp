// The record classes on 30,000 examinees, 3,000 workplaces and a visit per
// examinee (up to a year's 60,000) against the same statement text with the same
// values through the engine's own interface (a prepared statement: sqlite3_prepare
// once, PQprepare once on the session's own connection), on SQLite and on the
// PostgreSQL server named by $QVS_TEST_PG. Prints the median of paired ratios.
//
//   qvs_bench --records [examinees]
#include "bench/BenchEngines.h"
#include "bench/BenchWorkers.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/PgSession.h"
#include "platform/db/Schema.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Transaction.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRESVMT.h"
#include <QDate>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <libpq-fe.h>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <time.h>
#include <vector>

namespace {

// A connection that keeps the statement an operation renders and runs nothing.
struct Captured {
    QString sql;
    db::Params params;
};

class CaptureSession : public db::Session {
public:
    CaptureSession(db::Engine e, Captured* out) : e_(e), out_(out) {}
    db::Engine engine() const override { return e_; }
    void query(const QString& sql, const db::Params& p, db::ResultSet& r) override
    {
        *out_ = {sql, p};
        r.clear();
    }
    long long execute(const QString& sql, const db::Params& p) override
    {
        *out_ = {sql, p};
        return 0;
    }
    void begin() override {}
    void commit() override {}
    void rollback() override {}

private:
    db::Engine e_;
    Captured* out_;
};

// The engine's own interface: one prepared statement, values bound by position in
// the statement's order, every result value copied out as text.
class Direct {
public:
    virtual ~Direct() = default;
    virtual void prepare(const Captured& c) = 0;
    virtual long long run(const std::vector<std::string>& values) = 0;  // values in parameter order
    virtual void begin() = 0;
    virtual void commit() = 0;
    QStringList order;  // parameter names in statement order
};

class DirectSqlite : public Direct {
public:
    // A connection configured as the program's (its pragmas, its functions), used
    // through the C interface alone, as the lists' floors are.
    explicit DirectSqlite(const QString& file) : session_(file), db_(session_.handle()) {}
    ~DirectSqlite() override { sqlite3_finalize(st_); }
    void prepare(const Captured& c) override
    {
        sqlite3_finalize(st_);
        sqlite3_prepare_v3(db_, c.sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &st_, nullptr);
        order.clear();
        for (int i = 1; i <= sqlite3_bind_parameter_count(st_); ++i)
            order << QString::fromUtf8(sqlite3_bind_parameter_name(st_, i) + 1).toUpper();
    }
    long long run(const std::vector<std::string>& values) override
    {
        for (size_t i = 0; i < values.size(); ++i)
            sqlite3_bind_text(st_, int(i) + 1, values[i].c_str(), int(values[i].size()), SQLITE_TRANSIENT);
        long long n = 0;
        const int cols = sqlite3_column_count(st_);
        while (sqlite3_step(st_) == SQLITE_ROW)
            for (int c = 0; c < cols; ++c) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st_, c));
                out_.emplace_back(t ? t : "");
                ++n;
            }
        sqlite3_reset(st_);
        out_.clear();
        return n + sqlite3_changes(db_);
    }
    void begin() override { sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); }
    void commit() override { sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); }

private:
    db::SqliteSession session_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* st_ = nullptr;
    std::vector<std::string> out_;
};

class DirectPg : public Direct {
public:
    // On the session's own connection: the same server process answers both sides.
    explicit DirectPg(PGconn* conn) : conn_(conn) {}
    ~DirectPg() override
    {
        for (int i = 1; i <= count_; ++i)
            PQclear(PQexec(conn_, ("DEALLOCATE direct" + QByteArray::number(i)).constData()));
    }
    void prepare(const Captured& c) override
    {
        const db::PositionalSql pos = db::toPositional(c.sql, true);
        order = pos.order;
        std::vector<Oid> types;
        for (const QString& n : pos.order) {
            const db::Param* p = db::findParam(c.params, n);
            types.push_back(p && p->value.kind == db::Value::Text ? 25 : 0);
        }
        const QByteArray name = "direct" + QByteArray::number(++count_);
        PQclear(PQprepare(conn_, name.constData(), pos.sql.toUtf8().constData(), int(types.size()), types.data()));
        name_ = name;
    }
    long long run(const std::vector<std::string>& values) override
    {
        std::vector<const char*> v;
        for (const std::string& s : values)
            v.push_back(s.empty() ? nullptr : s.c_str());
        PGresult* r = PQexecPrepared(conn_, name_.constData(), int(v.size()), v.data(), nullptr, nullptr, 0);
        long long n = 0;
        for (int row = 0; row < PQntuples(r); ++row)
            for (int c = 0; c < PQnfields(r); ++c) {
                out_.emplace_back(PQgetvalue(r, row, c), size_t(PQgetlength(r, row, c)));
                ++n;
            }
        PQclear(r);
        out_.clear();
        return n;
    }
    void begin() override { PQclear(PQexec(conn_, "BEGIN")); }
    void commit() override { PQclear(PQexec(conn_, "COMMIT")); }

private:
    PGconn* conn_ = nullptr;
    QByteArray name_;
    int count_ = 0;
    std::vector<std::string> out_;
};

// The engine's own interface to the database the records use.
std::unique_ptr<Direct> directFor(const db::ConnectionSpec& c)
{
    if (c.engine == db::Engine::SQLite)
        return std::make_unique<DirectSqlite>(c.file);
    auto& session = dynamic_cast<db::PgSession&>(db::Databases::session(QStringLiteral("QVSOCSD")));
    return std::make_unique<DirectPg>(session.connection());
}

void defineAll(const db::ConnectionSpec& s)
{
    for (const char* n : {"QVSOCSD", "QVSOCS", "QVSOCSC"})
        db::Databases::define(QLatin1String(n), s);
    G_DbName = G_OraSession = QStringLiteral("QVSOCSD");
    G_DbName2 = QStringLiteral("QVSOCSC");
    G_UserId = QStringLiteral("BENCH");
    G_EditIp = QStringLiteral("127.0.0.1");
}

QString num(int i, int width) { return QString::number(i).rightJustified(width, QLatin1Char('0')); }

// The i-th examinee's resident number: six digits of a birth date, seven of a serial.
QString resnoOf(int i) { return num(700101 + i % 290000, 6) + num(i, 7); }

// A visit per examinee, up to a year's.
int visitsOf(int examinees) { return std::min(examinees, 60000); }

// The v-th visit: examinee v's, on one of 250 days, with the columns a reception fills.
IMRESVMTRow visitOf(int v, int workplaces, const QString& patnum = {})
{
    const QString day = QDate(2025, 1, 2).addDays(v % 250 * 365 / 250).toString(QStringLiteral("yyyyMMdd"));
    return {.PATNUM = patnum.isEmpty() ? "P" + num(v, 8) : patnum, .EXMDAT = day, .EXMSBK = "1", .EXMTYP = "1",
            .EXMKND = "01", .EXMSEQ = "1", .ORDDAT = day, .ORDTIM = "0900", .ORDSEQ = num(v % 240, 4),
            .STATUS = "B", .INSUNO = "1" + num(v, 10), .PKGCOD = "PK" + num(v % 300, 3), .PKGNME = "특수검진 패키지",
            .PKGAMT = "85000", .CSTAMT = "60000", .INSAMT = "25000", .CADAMT = "0", .PADAMT = "0", .HEPTYP = "N",
            .EKGTYP = "N", .CRQAMT = "0", .URQAMT = "0", .CUSTCD = "C" + num(v % workplaces, 5), .CUSTYP = "1", .RCPTYP = "1", .EXAMYY = "2025",
            .EXMSB2 = "1", .EXMTY2 = "1", .NATITP = "N", .IADAMT = "0"};
}

// The i-th examinee's name: one of 20 family names and two of 40 syllables, so that
// a family name and one syllable names 1 in 800 examinees, a given name 1 in 1,600.
QString nameOf(int i)
{
    static const QString family = QStringLiteral("김이박최정강조윤장임한오서신권황안송류홍");
    static const QString syllables = QStringLiteral("민수지영서준하은도윤아예우현진호성연주혜경미정훈상재동희선태용석원규나라유빈채소");
    return QString(family.at(i % 20)) + syllables.at((i / 20) % 40) + syllables.at((i / 800) % 40);
}

// The i-th examinee number: the year and a serial, as the counter issues them.
QString patnumOf(int i) { return "2026" + num(i, 6); }

void fill(int examinees, int workplaces)
{
    db::Session& s = db::Databases::session(QStringLiteral("QVSOCSD"));
    for (const char* t : {"IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMRESVMT"})
        s.run(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    db::TransactionScope tx;
    for (int w = 0; w < workplaces; ++w)
        RIMCUSTMT().Insert({.CUSTCD = "C" + num(w, 5), .CUSTYP = "1", .CUSTNM = "주식회사 " + num(w, 5) + " 산업",
                            .SAUPNO = "1" + num(w, 9), .CEONME = "대표" + num(w, 4), .ADDRS1 = "서울시 어딘가 " + num(w, 3),
                            .TELNO1 = "02-000-" + num(w, 4), .USETYP = "Y"});
    for (int i = 0; i < examinees; ++i)
        RIMPATBAT().Insert({.RESNO = resnoOf(i), .PATNME = nameOf(i), .PATNUM = patnumOf(i), .SEXTYP = i % 2 ? "F" : "M",
                            .ZIPCOD = num(i % 1000, 6),
                            .ADDRS1 = "주소 " + num(i % 500, 3), .TELNO1 = "010-" + num(i, 8),
                            .CUSTCD = "C" + num(i % workplaces, 5), .CUSTNM = "주식회사", .USETYP = "Y"});
    for (int g = 0; g < 20; ++g)
        for (int c = 0; c < 300; ++c)
            RIMOCODMT().Insert({.GRPCOD = "G" + num(g, 2), .DTLCOD = num(c, 4), .DTLNME = "코드 " + num(c, 4),
                                .DTLSEQ = num(c % 1000, 3), .USETYP = "Y"});
    for (int v = 0; v < visitsOf(examinees); ++v)
        RIMRESVMT().Insert(visitOf(v, workplaces));
    tx.commit();
    if (s.engine() == db::Engine::PostgreSQL)
        s.run(QStringLiteral("ANALYZE"));
}

struct Case {
    const char* name;
    double target;  // on SQLite; a writer's on PostgreSQL is 1.3
    bool writer;
    std::function<void(int i)> record;  // one operation, the i-th of its inputs
    // For inserts: removes the rows both sides wrote in a round (untimed). The direct
    // side then writes the inputs kInputs .. 2 kInputs - 1 while the record class
    // writes 0 .. kInputs - 1, so the two never meet on a key.
    const char* clear = nullptr;
};

// Wall time, or for an engine that runs in this process the thread's CPU time:
// then the load of other processes on the machine does not enter the ratios.
class Stopwatch {
public:
    explicit Stopwatch(bool cpu) : cpu_(cpu), start_(now()) {}
    double nanoseconds() const { return now() - start_; }

private:
    double now() const
    {
        timespec t{};
        clock_gettime(cpu_ ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &t);
        return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
    }
    bool cpu_;
    double start_;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int runRecordsBenchmark(const QStringList& args)
{
    const int examinees = args.value(0, QStringLiteral("30000")).toInt();
    const int workplaces = std::max(1, examinees / 10);
    // The values of each input, made before anything is timed: the direct runs get
    // the same values ready made.
    constexpr int kInputs = 200;
    std::vector<QString> groups, details, workplaceCodes, resnos;
    std::vector<RIMCUSTMT::Row> updates;
    std::vector<RIMPATBAT::Row> examineeUpdates, examineeInserts;
    std::vector<RIMOCODMT::Row> codeInserts;
    std::vector<RIMRESVMT::Row> visitInserts;
    std::vector<VisitKey> visitKeys;
    for (int i = 0; i < kInputs; ++i) {
        groups.push_back("G" + num(i % 20, 2));
        details.push_back(num(i % 300, 4));
        workplaceCodes.push_back("C" + num(i % workplaces, 5));
        resnos.push_back(resnoOf(i % examinees));
        updates.push_back({.CUSTCD = workplaceCodes.back(), .CUSTYP = "1", .CUSTNM = "주식회사 " + num(i, 5),
                           .ZIPCOD = "012345", .ADDRS1 = "새 주소", .TELNO1 = "02-111-2222", .STADAT = "20260101",
                           .NATITP = "N"});
        const int p = i % examinees;
        examineeUpdates.push_back({.RESNO = resnos.back(), .PATNME = "박지우" + num(i, 3), .PATNUM = "P" + num(p, 8),
                                   .SEXTYP = p % 2 ? "F" : "M", .ZIPCOD = "054321", .ADDRS1 = "이사한 주소 " + num(i, 3),
                                   .TELNO1 = "010-" + num(i, 8), .EMAIL = "bench@example.com",
                                   .CUSTCD = "C" + num(p % workplaces, 5), .CUSTNM = "주식회사", .EMPNUM = num(i, 6)});
        visitKeys.push_back(VisitKey::of(visitOf(i * 97 % visitsOf(examinees), workplaces)));
    }
    // Inserts: the record class's inputs, then the direct side's.
    for (int i = 0; i < 2 * kInputs; ++i) {
        codeInserts.push_back({.GRPCOD = "BN", .DTLCOD = num(i, 4), .DTLNME = "새 코드 " + num(i, 4),
                               .DTLSEQ = num(i % 1000, 3), .USETYP = "Y"});
        examineeInserts.push_back({.RESNO = "0000000" + num(i, 6), .PATNME = "최서준" + num(i, 3),
                                   .PATNUM = "B" + num(i, 8), .SEXTYP = i % 2 ? "F" : "M", .ZIPCOD = num(i, 6),
                                   .ADDRS1 = "주소 " + num(i, 3), .TELNO1 = "010-" + num(i, 8),
                                   .CUSTCD = "C" + num(i % workplaces, 5), .CUSTNM = "주식회사", .USETYP = "Y"});
        visitInserts.push_back(visitOf(i, workplaces, "B" + num(i, 8)));
    }
    const QString none;
    // A read into a record declared for it, as the screens mostly read a row (a
    // temporary, value-initialized, would first be zeroed whole).
    const std::vector<Case> cases = {
        {.name = "code key read (7 columns)",
         .target = 1.15,
         .writer = false,
         .record =
             [&](int i) {
                 RIMOCODMT r;
                 r.SelectByKey(groups[size_t(i)], details[size_t(i)]);
             }},
        {.name = "workplace key read (61)",
         .target = 1.15,
         .writer = false,
         .record =
             [&](int i) {
                 RIMCUSTMT r;
                 r.SelectByKey(workplaceCodes[size_t(i)], QStringLiteral("1"));
             }},
        {.name = "examinee key read (30)",
         .target = 1.15,
         .writer = false,
         .record =
             [&](int i) {
                 RIMPATBAT r;
                 r.SelectByResidentNumber(resnos[size_t(i)]);
             }},
        {.name = "visit key read (80)",
         .target = 1.15,
         .writer = false,
         .record =
             [&](int i) {
                 RIMRESVMT r;
                 r.SelectByKey(visitKeys[size_t(i)]);
             }},
        {.name = "code list (300 rows)",
         .target = 1.3,
         .writer = false,
         .record = [&](int i) { RIMOCODMT().ListUsedInSequence(groups[size_t(i)], none, none, none); }},
        {.name = "workplace's examinees",
         .target = 1.3,
         .writer = false,
         .record = [&](int i) { RIMPATBAT().ListByWorkplace(workplaceCodes[size_t(i)], none); }},
        {.name = "workplace update in a transaction",
         .target = 1.5,
         .writer = true,
         .record = [&](int i) { RIMCUSTMT().UpdateRegistration(updates[size_t(i)]); }},
        {.name = "examinee update in a transaction",
         .target = 1.5,
         .writer = true,
         .record = [&](int i) { RIMPATBAT().Update(examineeUpdates[size_t(i)]); }},
        {.name = "code insert, 200 a transaction",
         .target = 1.5,
         .writer = true,
         .record = [&](int i) { RIMOCODMT().Insert(codeInserts[size_t(i)]); },
         .clear = "DELETE FROM IMOCODMT WHERE GRPCOD = 'BN'"},
        {.name = "examinee insert, 200 a transaction",
         .target = 1.5,
         .writer = true,
         .record = [&](int i) { RIMPATBAT().Insert(examineeInserts[size_t(i)]); },
         .clear = "DELETE FROM IMPATBAT WHERE RESNO < '1'"},
        {.name = "visit insert, 200 a transaction",
         .target = 1.5,
         .writer = true,
         .record = [&](int i) { RIMRESVMT().Insert(visitInserts[size_t(i)]); },
         .clear = "DELETE FROM IMRESVMT WHERE PATNUM LIKE 'B%'"},
    };

    std::printf("%d examinees, %d workplaces; ratios: record class / engine's own interface, paired runs in both orders\n",
                examinees, workplaces);
    bool met = true;
    // For profiling: $QVS_BENCH_CASE runs only the cases whose name holds it, $QVS_BENCH_ROUNDS sets the rounds.
    const QString only = qEnvironmentVariable("QVS_BENCH_CASE");
    const int rounds = qEnvironmentVariableIntValue("QVS_BENCH_ROUNDS") > 1 ? qEnvironmentVariableIntValue("QVS_BENCH_ROUNDS") : 9;
    onEachEngine(QStringLiteral("records"), [&](const QString& engine, const db::ConnectionSpec& given) {
        db::ConnectionSpec connection = given;
        connection.createSchema = true;
        // The statement and values of each input of each case, as the record class renders them.
        std::vector<std::vector<Captured>> captured(cases.size(), std::vector<Captured>(kInputs));
        {
            Captured cap;
            db::ConnectionSpec capture;
            capture.engine = connection.engine;
            capture.factory = [&cap, e = connection.engine] { return std::make_unique<CaptureSession>(e, &cap); };
            db::Databases::clear();
            defineAll(capture);
            for (size_t k = 0; k < cases.size(); ++k)
                for (int i = 0; i < kInputs; ++i) {
                    cases[k].record(cases[k].clear ? i + kInputs : i);
                    captured[k][size_t(i)] = cap;
                }
        }
        db::Databases::clear();
        defineAll(connection);
        QElapsedTimer fillTime;
        fillTime.start();
        fill(examinees, workplaces);
        std::printf("\n%s (filled in %.1f s)\n", engine.toUtf8().constData(), fillTime.elapsed() / 1000.0);
        std::printf("  %-34s %10s %10s %7s %7s %9s\n", "case", "record us", "direct us", "ratio", "target", "prepares");
        db::Session& session = db::Databases::session(QStringLiteral("QVSOCSD"));
        const long long preparedBefore = session.prepareCount();
        const bool inProcess = connection.engine == db::Engine::SQLite;
        // One for every case: a SQLite connection closed between cases would analyze
        // the tables it read and so have the session prepare its statements again.
        const std::unique_ptr<Direct> direct = directFor(connection);
        for (size_t k = 0; k < cases.size(); ++k) {
            const Case& c = cases[k];
            if (!only.isEmpty() && !QString::fromUtf8(c.name).contains(only))
                continue;
            const long long preparedBeforeCase = session.prepareCount();
            const std::vector<Captured>& inputs = captured[k];
            direct->prepare(inputs[0]);
            std::vector<std::vector<std::string>> values;
            for (const Captured& in : inputs) {
                std::vector<std::string> v;
                for (const QString& n : direct->order) {
                    const db::Param* p = db::findParam(in.params, n);
                    v.push_back(p ? p->value.toText().toStdString() : std::string());
                }
                values.push_back(std::move(v));
            }
            // Readers are paired in runs of 20 inputs, record class and direct in turn (the
            // first of a pair alternating), so that a slow spell of the machine falls on
            // both sides of a pair; writers in one transaction per round. The side that runs
            // second can be slower for its place alone (a writer's transaction after the
            // other's, on the pages it left): the ratio is the geometric mean of the
            // medians of the two orders, in which that cost falls once on each side.
            const int chunk = c.writer ? kInputs : 20;
            std::vector<double> ratios[2], recordTimes, directTimes;
            for (int round = 0; round < rounds; ++round) {
                double recTotal = 0, dirTotal = 0;
                for (int from = 0; from < kInputs; from += chunk) {
                    const auto timeRecord = [&] {
                        const Stopwatch a(inProcess);
                        std::unique_ptr<db::TransactionScope> tx(c.writer ? new db::TransactionScope : nullptr);
                        for (int i = from; i < from + chunk; ++i)
                            c.record(i);
                        if (tx)
                            tx->commit();
                        tx.reset();
                        return a.nanoseconds();
                    };
                    const auto timeDirect = [&] {
                        const Stopwatch b(inProcess);
                        if (c.writer)
                            direct->begin();
                        for (int i = from; i < from + chunk; ++i)
                            direct->run(values[size_t(i)]);
                        if (c.writer)
                            direct->commit();
                        return b.nanoseconds();
                    };
                    double rec, dir;
                    const bool recordFirst = (from / chunk + round) % 2 == 0;
                    if (recordFirst) {
                        rec = timeRecord();
                        dir = timeDirect();
                    } else {
                        dir = timeDirect();
                        rec = timeRecord();
                    }
                    recTotal += rec;
                    dirTotal += dir;
                    if (round > 0)  // round 0 warms up
                        ratios[recordFirst].push_back(rec / dir);
                }
                if (c.clear)
                    session.run(QString::fromUtf8(c.clear));
                if (round == 0)
                    continue;
                recordTimes.push_back(recTotal / kInputs / 1000);
                directTimes.push_back(dirTotal / kInputs / 1000);
            }
            const double r = ratios[0].empty() || ratios[1].empty()
                                 ? median(ratios[0].empty() ? ratios[1] : ratios[0])
                                 : std::sqrt(median(ratios[0]) * median(ratios[1]));
            const double target = c.writer && !inProcess ? 1.3 : c.target;
            std::printf("  %-34s %10.1f %10.1f %7.2f %7.2f %9lld%s\n", c.name, median(recordTimes), median(directTimes), r,
                        target, session.prepareCount() - preparedBeforeCase, r <= target ? "" : "  NOT met");
            met = met && r <= target;
        }
        // The desk's contains-searches: milliseconds per search on the whole table, for the
        // slowest text of each kind (the median of its rounds).
        {
            struct SearchKind {
                const char* name;
                double target;
                std::vector<const char*> texts;
            };
            const SearchKind kinds[] = {
                {"name search, two syllables", 10, {"김민", "이서", "홍소", "민수", "준하", "소소"}},
                {"name search, three syllables", 10, {"김민수", "이서준", "홍소소"}},
                {"number search, 5 or more digits", 2,
                 {"2026012345", "2026000077", "6012345", "12345", "7001010", "0012345", "7001010012345"}},
            };
            for (const SearchKind& kind : kinds) {
                double slowest = 0;
                const char* slowestText = "";
                for (const char* text : kind.texts) {
                    const QString t = QString::fromUtf8(text);
                    std::vector<double> ms;
                    for (int round = 0; round < 8; ++round) {
                        const Stopwatch sw(inProcess);
                        RIMPATBAT().ListByNameOrNumber(t, {});
                        if (round > 0)  // round 0 prepares
                            ms.push_back(sw.nanoseconds() / 1e6);
                    }
                    if (median(ms) > slowest) {
                        slowest = median(ms);
                        slowestText = text;
                    }
                }
                std::printf("  %-34s %10.2f ms per search, slowest \"%s\" (target %.0f ms)%s\n", kind.name, slowest,
                            slowestText, kind.target, slowest <= kind.target ? "" : "  NOT met");
                met = met && slowest <= kind.target;
            }
        }
        std::printf("  statements prepared while measuring: %lld\n", session.prepareCount() - preparedBefore);
        db::Databases::clear();
    });
    std::printf("\nrecord layer ratios: %s\n", met ? "met" : "NOT met");
    return met ? 0 : 1;
}
