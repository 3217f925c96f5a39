// Times code-table reads through the record classes against the same statements
// run directly through SQLite's C interface on the same file, and prints the ratio.
//
//   build/qvs_bench [file] [rounds]
//
// Then the multi-process numbering run (bench_workers.cpp).
#include "bench/BenchData.h"
#include "bench/BenchWorkers.h"
#include "platform/db/Databases.h"
#include "records/master/RIMOCODMT.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <random>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

// Fills one code table in an SQLite file, then runs the same random key reads and list reads three
// ways: through RIMOCODMT, through a statement prepared once, and through one prepared for every
// call. main draws the keys first, so all three sides do identical work, and bestOf times them in
// turn. The exit status is 0 only if both ratios meet their targets and the records and workers
// runs that follow succeed. A first argument of --worker, --workers or --records runs just that
// part.
constexpr int kGroups = 100;
constexpr int kCodesPerGroup = 1000;  // 100,000 rows

// fill and the key lists in main both build their values here, so every key read finds a row.
// Groups run from G00 to G99, codes from 0000 to 0999.
QString group(int g) { return QStringLiteral("G%1").arg(g, 2, 10, QLatin1Char('0')); }
QString code(int c) { return QStringLiteral("%1").arg(c, 4, 10, QLatin1Char('0')); }

// Accepts the results of a step (row, done) as well as plain OK, so one check serves every call.
// Anything else ends the process.
void check(int rc, sqlite3* db, const char* what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

// Needs the IMOCODMT table to exist already; main has freshDatabase run first. One statement and
// one transaction serve all 100,000 rows.
void fill(const QString& file)
{
    sqlite3* db = nullptr;
    check(sqlite3_open(file.toUtf8().constData(), &db), db, "open");
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "begin");
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, DTLTXT, DTLTYP, DTLSEQ, USETYP, EDTDAT, EDITID, "
                             "EDITIP) VALUES (?, ?, ?, NULL, ?, ?, ?, '20261216 120000', 'BENCH', '127.0.0.1')",
                             -1, &st, nullptr),
          db, "prepare");
    for (int g = 0; g < kGroups; ++g)
        for (int c = 0; c < kCodesPerGroup; ++c) {
            const QByteArray gr = group(g).toUtf8(), cd = code(c).toUtf8();
            const QByteArray nm = QStringLiteral("코드 이름 %1-%2").arg(g).arg(c).toUtf8();
            // Code 7 gets type 1 (7 % 3) and sequence 007.
            const QByteArray ty = QByteArray::number(c % 3), sq = QByteArray::number(c % 1000).rightJustified(3, '0');
            // SQLITE_TRANSIENT makes SQLite copy the text, since the byte arrays end with each
            // pass of the loop.
            sqlite3_bind_text(st, 1, gr.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, cd.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, nm.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 4, ty.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 5, sq.constData(), -1, SQLITE_TRANSIENT);
            // Every tenth code is unused, 100 in each group, so the USETYP condition of the list
            // read has rows to drop. The literals live as long as the program and need no copy.
            sqlite3_bind_text(st, 6, c % 10 == 0 ? "N" : "Y", -1, SQLITE_STATIC);
            check(sqlite3_step(st), db, "insert");
            // A stepped statement must be reset before new values can be bound to it.
            sqlite3_reset(st);
        }
    // Must come before sqlite3_close, which refuses to close a connection that still has
    // statements.
    sqlite3_finalize(st);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    // Move the filled pages into the main file, so that reads do not wade through the log.
    check(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), db, "checkpoint");
    sqlite3_close(db);
}

// The statements as the record classes render them for SQLite.
const char* kSelectByKey = "SELECT \n GRPCOD, DTLCOD, DTLNME, DTLTXT, DTLTYP, DTLSEQ, USETYP\n  FROM IMOCODMT\n"
                           " WHERE GRPCOD = :K_GRPCOD\n   AND DTLCOD = :K_DTLCOD";
// Direct binds by position: :GRPCOD is 1 and :DTLCOD is 2, in order of appearance. If the record
// class comes to render other SQL, this text must follow, or the ratio compares different work.
const char* kListUsed = "SELECT \n GRPCOD, DTLCOD, DTLNME, DTLTXT, DTLTYP, DTLSEQ, USETYP\n  FROM IMOCODMT\n"
                        " WHERE GRPCOD   = :GRPCOD\n   AND DTLCOD   > ' '\n   AND DTLCOD   <> 'T12'\n"
                        "   AND DTLCOD   LIKE :DTLCOD\n   AND USETYP   = 'Y'\nORDER BY DTLCOD NULLS LAST, DTLNME NULLS LAST";

// Direct use of the C interface: one prepared statement, bound, stepped, every value copied out.
struct Direct {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    bool prepareEachCall;
    std::string sql;
    // Every Direct opens its own connection. The statement is prepared here only when it is to be
    // kept; otherwise st stays null between calls.
    Direct(const QString& file, const char* s, bool each) : prepareEachCall(each), sql(s)
    {
        check(sqlite3_open(file.toUtf8().constData(), &db), db, "open");
        if (!each)
            check(sqlite3_prepare_v2(db, s, -1, &st, nullptr), db, "prepare");
    }
    // Finalizing a null statement does nothing, so this serves both modes. The handles are owned
    // here, so a Direct must not be copied; main passes it by reference.
    ~Direct()
    {
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    // Returns the number of rows and leaves their values in out, one after another: column c of
    // row r is at r * n + c. DTLNME of a single row is therefore out[2].
    int run(const std::vector<std::string>& args, std::vector<std::string>& out)
    {
        if (prepareEachCall)
            check(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), db, "prepare");
        for (size_t i = 0; i < args.size(); ++i)
            sqlite3_bind_text(st, int(i) + 1, args[i].c_str(), int(args[i].size()), SQLITE_TRANSIENT);
        out.clear();
        int rows = 0;
        const int n = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < n; ++c) {
                // SQLite returns a null pointer for NULL, as for DTLTXT in every filled row; it is
                // stored as an empty string.
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                out.emplace_back(t ? t : "");
            }
            ++rows;
        }
        sqlite3_reset(st);
        if (prepareEachCall) {
            sqlite3_finalize(st);
            st = nullptr;
        }
        return rows;
    }
};

template <class F>
double once(F f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

// Best of several runs of each side, the sides taking turns, so that both meet
// the same conditions of the machine.
constexpr int kRepeats = 7;
template <class A, class B, class C>
void bestOf(A a, B b, C c, double& ta, double& tb, double& tc)
{
    // Larger than any real time, so the first run always replaces it.
    ta = tb = tc = 1e300;
    for (int i = 0; i < kRepeats; ++i) {
        ta = std::min(ta, once(a));
        tb = std::min(tb, once(b));
        tc = std::min(tc, once(c));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--worker"))
        return runWorker(args.mid(1));
    if (args.value(0) == QLatin1String("--workers"))
        return runWorkersBenchmark(args.mid(1));
    if (args.value(0) == QLatin1String("--records"))
        return runRecordsBenchmark(args.mid(1));
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/qvs-bench.sqlite");
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 20000;
    bench::freshDatabase(file, {QStringLiteral("IMOCODMT")});
    fill(file);

    // A fixed seed, so repeated runs of one build read the same keys.
    std::mt19937 rng(42);
    std::vector<std::pair<QString, QString>> keys;
    for (int i = 0; i < rounds; ++i)
        keys.emplace_back(group(int(rng() % kGroups)), code(int(rng() % kCodesPerGroup)));
    // A list read returns many rows, so a twentieth of the rounds is enough, and at least one.
    const int listRounds = std::max(1, rounds / 20);
    std::vector<std::pair<QString, QString>> lists;
    // The second value is a search text from 0 to 99 without leading zeros. Text 7 is contained in
    // 271 of a group's codes; 19 of those end in 0 and are unused, which leaves 252 rows.
    for (int i = 0; i < listRounds; ++i)
        lists.emplace_back(group(int(rng() % kGroups)), QString::number(rng() % 100));

    std::printf("%d code rows; %d key reads, %d list reads; best of %d runs each\n", kGroups * kCodesPerGroup, rounds,
                listRounds, kRepeats);
    // Collects something from every read and is printed at the end, so the compiler cannot drop
    // the work being timed.
    long long sink = 0;
    // Warm both sides (page cache, statement cache).
    for (int i = 0; i < std::min(200, rounds); ++i) {
        RIMOCODMT r;
        sink += r.SelectByKey(keys[size_t(i)].first, keys[size_t(i)].second, {});
    }

    struct Row {
        const char* name;
        double target;  // of the ratio
        double record, direct, directEach;
    };
    std::vector<Row> table;

    {
        // Inside this block the name once means this object and hides the timing function; bestOf
        // still calls the function.
        Direct once(file, kSelectByKey, false), each(file, kSelectByKey, true);
        std::vector<std::string> out;
        auto record = [&] {
            for (auto& [g, c] : keys) {
                RIMOCODMT r;
                sink += r.SelectByKey(g, c, {});
                sink += r.DTLNME.text().size();
            }
        };
        // The returned closure refers to d, so both Direct objects must live until bestOf has
        // finished.
        auto direct = [&](Direct& d) {
            return [&] {
                // Turning the QString keys into std::string happens inside the timed loop and
                // counts for the direct side.
                for (auto& [g, c] : keys)
                    sink += d.run({g.toStdString(), c.toStdString()}, out) + (out.empty() ? 0 : out[2].size());
            };
        };
        Row row{.name = "SelectByKey", .target = 1.15, .record = 0, .direct = 0, .directEach = 0};
        bestOf(record, direct(once), direct(each), row.record, row.direct, row.directEach);
        table.push_back(row);
    }
    {
        Direct once(file, kListUsed, false), each(file, kListUsed, true);
        std::vector<std::string> out;
        auto record = [&] {
            for (auto& [g, t] : lists) {
                RIMOCODMT r;
                sink += r.ListUsed(g, t, QStringLiteral("COD"));
                sink += r.DTLNME.count();
            }
        };
        auto direct = [&](Direct& d) {
            return [&] {
                // The percent signs are added here because the SQL text binds the LIKE pattern as
                // a whole, while ListUsed is given the bare text.
                for (auto& [g, t] : lists)
                    sink += d.run({g.toStdString(), "%" + t.toStdString() + "%"}, out) + out.size();
            };
        };
        Row row{.name = "ListUsed", .target = 1.5, .record = 0, .direct = 0, .directEach = 0};
        bestOf(record, direct(once), direct(each), row.record, row.direct, row.directEach);
        table.push_back(row);
    }

    std::printf("%-12s %12s %12s %12s %8s %8s %8s\n", "operation", "record s", "direct s", "direct+prep", "ratio",
                "target", "ratio2");
    bool ok = true;
    for (const Row& r : table) {
        // The target is judged against the statement prepared once, the stricter of the two
        // comparisons. With 0.100 s direct, SelectByKey may take up to 0.115 s.
        const double ratio = r.record / r.direct;
        std::printf("%-12s %12.4f %12.4f %12.4f %8.2f %8.2f %8.2f%s\n", r.name, r.record, r.direct, r.directEach, ratio,
                    r.target, r.record / r.directEach, ratio <= r.target ? "" : "  NOT met");
        ok = ok && ratio <= r.target;
    }
    std::printf("ratio: record classes / direct C interface with one prepared statement: %s\n",
                ok ? "met" : "NOT met");
    std::printf("ratio2: against direct C with a fresh prepare per call, the same life as one operation\n");
    std::fprintf(stderr, "(checksum %lld)\n", sink);
    db::Databases::clear();
    std::printf("\n");
    // Kept in a variable, and the workers run is called first in the return expression, so a
    // missed target or a failed run does not skip the runs after it.
    const bool records = runRecordsBenchmark({}) == 0;
    std::printf("\n");
    return runWorkersBenchmark({}) == 0 && ok && records ? 0 : 1;
}
