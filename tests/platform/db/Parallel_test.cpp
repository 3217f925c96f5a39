// Reads split into parts that run at once, each on its own connections.
#include "platform/db/Parallel.h"
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <latch>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <vector>
#include "platform/db/Errors.h"
#include "platform/db/PeriodParts.h"
#include "platform/db/Query.h"
#include "platform/db/Record.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Transaction.h"
#include "support/DbFixture.h"

class ParallelReads : public DbTest {
protected:
    QStringList tables() const override { return {"QVSITEMT"}; }
    // The rows the part's own connection reads.
    static int itemRows()
    {
        db::Query q(db::Handling::None);
        q << "SELECT EXMCOD FROM QVSITEMT";
        return q.open();
    }
};

TEST_P(ParallelReads, EachPartRunsOnceTheFirstHereAndTheOthersOnConnectionsOfTheirOwn)
{
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "L1"}});
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "L2"}});
    db::Session* mine = &db::Databases::session("QVSOCSD");
    struct Part {
        std::thread::id thread;
        db::Session* session = nullptr;
        int rows = -1, runs = 0;
    };
    std::vector<Part> parts(4);
    db::runInParallel(4, [&](int i) {
        Part& p = parts[size_t(i)];
        p.thread = std::this_thread::get_id();
        p.session = &db::Databases::session("QVSOCSD");
        p.rows = itemRows();
        ++p.runs;
    });
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i].runs, 1) << i;
        EXPECT_EQ(parts[i].rows, 2) << i;
        EXPECT_EQ(parts[i].thread == std::this_thread::get_id(), i == 0) << i;
        EXPECT_EQ(parts[i].session == mine, i == 0) << i;
    }
    // This thread's connection is still the one it had.
    EXPECT_EQ(&db::Databases::session("QVSOCSD"), mine);
    EXPECT_EQ(itemRows(), 2);
}

// A part's connection is left for the next read in parts to take on (a fresh one
// has run only its settings; one taken on, the statements of the read before);
// one left inside a transaction is closed, and so are all left ones when this
// thread closes its connections.
TEST_P(ParallelReads, APartsConnectionIsTakenOnByTheNextReadInParts)
{
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "L1"}});
    struct Counts {
        std::multiset<long long> before, after;  // statements the parts' connections had sent
    };
    const auto read = [](bool leaveATransaction) {
        std::vector<long long> before(3), after(3);
        // Every part has its connection before any ends: none takes on another's.
        std::latch connected(3);
        db::runInParallel(3, [&](int i) {
            db::Session& s = db::Databases::session("QVSOCSD");
            connected.arrive_and_wait();
            before[size_t(i)] = s.statementCount();
            EXPECT_EQ(itemRows(), 1);
            if (leaveATransaction && i > 0)
                s.begin();
            after[size_t(i)] = s.statementCount();
        });
        // The first part is this thread's own connection.
        return Counts{{before.begin() + 1, before.end()}, {after.begin() + 1, after.end()}};
    };
    const Counts fresh = read(false);
    ASSERT_EQ(*fresh.before.begin(), *fresh.before.rbegin());
    EXPECT_EQ(read(false).before, fresh.after);
    // Left inside a transaction: closed at the part's end, not taken on.
    read(true);
    EXPECT_EQ(read(false).before, fresh.before);
    db::Databases::closeThreadSessions();
    EXPECT_EQ(read(false).before, fresh.before);
}

// A connection the server closed while it was idle is not taken on: the next
// read in parts connects anew and reads.
TEST_P(ParallelReads, AConnectionTheServerClosedWhileIdleIsNotTakenOn)
{
    if (engine() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "a server's connection";
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "L1"}});
    QString backend;
    db::runInParallel(2, [&](int i) {
        if (i == 0)
            return;
        db::Query q(db::Handling::None);
        q << "SELECT pg_backend_pid() AS PID";
        q.open();
        backend = q.result().at(0, 0);
    });
    ASSERT_FALSE(backend.isEmpty());
    db::Query end(db::Handling::None);
    end << "SELECT pg_terminate_backend(CAST(:PID AS INTEGER), 5000) AS ENDED";
    end.bind("PID", backend);
    ASSERT_EQ(end.open(), 1);
    ASSERT_EQ(end.result().at(0, 0), "t");
    std::vector<int> rows(2, -1);
    EXPECT_NO_THROW(db::runInParallel(2, [&](int i) { rows[size_t(i)] = itemRows(); }));
    EXPECT_EQ(rows, std::vector<int>({1, 1}));
}

// On a server a read in more parts than the server has workers for plans each
// part, the caller's too, without them, on fresh connections and taken-on ones;
// a read in fewer parts, another thread and a later transaction keep the setting.
TEST_P(ParallelReads, PartsBeyondTheServersWorkersPlanWithoutThem)
{
    if (engine() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "a server's setting";
    const auto setting = [](const char* name) {
        db::Query q(db::Handling::None);
        q << "SELECT current_setting(:NAME) AS VALUE";
        q.bind("NAME", QString::fromLatin1(name));
        return q.open() == 1 ? q.result().at(0, 0) : QString();
    };
    const auto workers = [&] { return setting("max_parallel_workers_per_gather"); };
    const QString server = workers();
    const int perGather = server.toInt(), most = setting("max_parallel_workers").toInt();
    ASSERT_GT(perGather, 0);
    ASSERT_GE(most, 2 * perGather) << "a server with workers for two parts";
    const int beyond = most / perGather + 1;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto parts = std::vector<QString>(size_t(beyond));
        db::runInParallel(beyond, [&](int i) { parts[size_t(i)] = workers(); });
        EXPECT_EQ(parts, std::vector<QString>(size_t(beyond), "0"));
        EXPECT_EQ(workers(), server);
        // Within the server's workers, on the connections the parts above left.
        std::vector<QString> two(2);
        db::runInParallel(2, [&](int i) { two[size_t(i)] = workers(); });
        EXPECT_EQ(two, std::vector<QString>(2, server));
    }
    // Runs within a part multiply: each is within the workers, both are not.
    const int inner = most / (2 * perGather) + 1;
    if (inner * perGather <= most) {
        auto nested = std::vector<QString>(size_t(2 * inner));
        db::runInParallel(
            2, [&](int i) { db::runInParallel(inner, [&](int j) { nested[size_t(i * inner + j)] = workers(); }); });
        EXPECT_EQ(nested, std::vector<QString>(nested.size(), "0"));
    }
    std::vector<QString> alone(1);
    db::runInParallel(1, [&](int) { alone[0] = workers(); });
    EXPECT_EQ(alone[0], server);
    QString caller;
    db::runInParallel(beyond, [&](int i) {
        if (i == 0)
            caller = workers();
    });
    EXPECT_EQ(caller, "0");
    {
        db::TransactionScope tx;
        EXPECT_EQ(workers(), server);
        tx.commit();
    }
    QString other;
    std::thread([&] {
        other = workers();
        db::Databases::closeThreadSessions();
    }).join();
    EXPECT_EQ(other, server);
}

TEST_P(ParallelReads, TheLowestFailingPartsErrorIsThrownHereAfterEveryPartEnded)
{
    std::atomic<int> ended{0};
    try {
        db::runInParallel(4, [&](int i) {
            if (i == 2)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ++ended;
            if (i == 1 || i == 3)
                throw db::DbError(QStringLiteral("part %1").arg(i));
            itemRows();
        });
        ADD_FAILURE() << "no error";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.message(), "part 1");
    }
    EXPECT_EQ(ended.load(), 4);
    // A statement that fails on a part's connection fails the read the same way.
    EXPECT_THROW(db::runInParallel(2, [](int) {
                     db::Query q(db::Handling::None);
                     q << "SELECT NOSUCH FROM QVSITEMT";
                     q.open();
                 }),
                 db::DbError);
}

TEST_P(ParallelReads, APartWhoseThreadCannotConnectRunsAgainHere)
{
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "L1"}});
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> rows(3, -1);
    std::atomic<int> refused{0};
    db::runInParallel(3, [&](int i) {
        if (i == 2 && std::this_thread::get_id() != caller) {
            ++refused;
            throw db::ConnectionError("QVSOCSD", {}, "too many connections");
        }
        rows[size_t(i)] = itemRows();
    });
    EXPECT_EQ(refused.load(), 1);
    EXPECT_EQ(rows, std::vector<int>({1, 1, 1}));
    // Refused here too: the error is the caller's.
    EXPECT_THROW(db::runInParallel(2, [](int i) {
                     if (i == 1)
                         throw db::ConnectionError("QVSOCSD", {}, "too many connections");
                 }),
                 db::ConnectionError);
}

TEST_P(ParallelReads, OnePartInsideATransactionOrOnACallersOwnConnection)
{
    const int most = 3;
    EXPECT_EQ(db::parallelReaders("QVSOCSD", most), std::clamp(QThread::idealThreadCount(), 1, most));
    EXPECT_EQ(db::parallelReaders("QVSOCSD", 0), 1);
    {
        // Only this thread's connection sees the rows the transaction wrote.
        db::TransactionScope tx;
        EXPECT_EQ(db::parallelReaders("QVSOCSD", most), 1);
    }
    db::ConnectionSpec own;
    own.factory = [] { return std::make_unique<db::SqliteSession>(QStringLiteral(":memory:")); };
    db::Databases::define("OWNDB", own);
    EXPECT_EQ(db::parallelReaders("OWNDB", most), 1);
    // Another thread's connection to a memory database would open an empty one.
    db::ConnectionSpec memory;
    memory.file = QStringLiteral(":memory:");
    db::Databases::define("MEMDB", memory);
    EXPECT_EQ(db::parallelReaders("MEMDB", most), 1);
}

TEST_P(ParallelReads, ALongPeriodIsReadInPartsOutsideATransaction)
{
    // A server's parts run on its processors, a file's on the workstation's.
    const int most = engine() == db::Engine::PostgreSQL ? 8 : 4;
    EXPECT_EQ(db::periodReaders("QVSOCSD"), std::clamp(QThread::idealThreadCount(), 1, most));
    db::TransactionScope tx;
    EXPECT_EQ(db::periodReaders("QVSOCSD"), 1);
}

namespace {

// Items whose codes are dates, listed by code latest first, then by name.
class DatedItems : public db::Record {
public:
    QVS_FIELD(EXMCOD);
    QVS_FIELD(EXMNMK);
    QVS_FIELD(EXAMYY);
    int List(const QString& from, const QString& to)
    {
        db::Query q(db::Handling::None);
        q << "SELECT EXMCOD, EXMNMK FROM QVSITEMT WHERE EXMCOD >= :F AND EXMCOD <= :T";
        q.bind("F", from).bind("T", to);
        q.orderBy("EXMCOD DESC, EXMNMK");
        return readList(q);
    }
    QStringList rows(int n) const
    {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << EXMCOD.at(i) + u'|' + EXMNMK.at(i);
        return out;
    }
};

}  // namespace

TEST_P(ParallelReads, PartsOfAPeriodJoinIntoTheRowsOfOneReadInItsOrder)
{
    for (const char* day : {"20240105", "20240105", "20240420", "20241231"})
        put("QVSITEMT", {{"EXAMYY", QString::number(count("QVSOCSD", "QVSITEMT"))}, {"EXMCOD", day},
                         {"EXMNMK", QStringLiteral("품목%1").arg(count("QVSOCSD", "QVSITEMT") % 2)}});
    DatedItems whole;
    const int n = whole.List("20240101", "20241231");
    ASSERT_EQ(n, 4);
    // Parts read one by one (a part without rows among them), joined latest first.
    DatedItems q4, q3, q2, q1, joined;
    q4.List("20241001", "20241231");
    q3.List("20240701", "20240930");
    q2.List("20240401", "20240630");
    q1.List("20240101", "20240331");
    q1.makeTexts();
    ASSERT_EQ(joined.joinLists({&q4, &q3, &q2, &q1}), n);
    EXPECT_EQ(joined.rows(n), whole.rows(n));
    EXPECT_EQ(joined.EXAMYY.count(), 0);  // no part read it
    EXPECT_EQ(q4.EXMCOD.count(), 0);      // the parts' rows were taken
    // The same through the parts that run at once, where the database reads in parts.
    DatedItems parted;
    ASSERT_EQ(db::readPeriodInParts(parted, "20240101", "20241231", true,
                                    [](DatedItems& r, const QString& from, const QString& to) { return r.List(from, to); }),
              n);
    EXPECT_EQ(parted.rows(n), whole.rows(n));
    // No part with rows: -1, the fields as they were.
    DatedItems none, empty;
    none.List("20230101", "20231231");
    EXPECT_EQ(parted.joinLists({&none, &empty}), -1);
    EXPECT_EQ(parted.rows(n), whole.rows(n));
    EXPECT_EQ(db::readPeriodInParts(parted, "20230101", "20231231", true,
                                    [](DatedItems& r, const QString& from, const QString& to) { return r.List(from, to); }),
              -1);
    EXPECT_EQ(parted.EXMCOD.count(), n);
}

// A list's texts made on threads at once, a column or more each, are those made
// on this thread, equal values and all; a field it did not read stays empty.
TEST_P(ParallelReads, TextsMadeAtOnceAreThoseMadeHere)
{
    for (const char* day : {"20240105", "20240105", "20240105", "20240420", "20241231"})
        put("QVSITEMT", {{"EXAMYY", QString::number(count("QVSOCSD", "QVSITEMT"))}, {"EXMCOD", day},
                         {"EXMNMK", QStringLiteral("품목%1").arg(count("QVSOCSD", "QVSITEMT") / 2)}});
    DatedItems here, atOnce;
    const int n = here.List("20240101", "20241231");
    ASSERT_EQ(n, 5);
    ASSERT_EQ(atOnce.List("20240101", "20241231"), n);
    here.makeTexts();
    for (int threads : {4, 1}) {
        atOnce.makeTextsAtOnce(threads);
        EXPECT_EQ(atOnce.rows(n), here.rows(n)) << threads;
        EXPECT_EQ(atOnce.EXAMYY.count(), 0);
        // Read again: the record's last block was given back and is filled anew.
        ASSERT_EQ(atOnce.List("20240101", "20241231"), n);
    }
}

// Lists long enough to be joined a field per thread: every row where the order
// puts it, a field one part filled for fewer rows empty past its end, a field
// no part filled untouched, in part order and merged alike.
TEST(PeriodParts, LongListsJoinEveryRowInItsPlace)
{
    const std::vector<int> sizes = {40000, 1, 25000, 0};
    std::vector<std::unique_ptr<DatedItems>> parts;
    for (size_t k = 0; k < sizes.size(); ++k)
        parts.push_back(std::make_unique<DatedItems>());
    const auto fill = [&] {
        for (size_t k = 0; k < sizes.size(); ++k) {
            QStringList codes, names;
            for (int i = 0; i < sizes[k]; ++i) {
                codes << QStringLiteral("%1-%2").arg(k).arg(i);
                names << QStringLiteral("품목%1").arg(i % 7);
            }
            parts[k]->EXMCOD.setList(codes);
            parts[k]->EXMNMK.setList(k == 2 ? names.mid(0, 10) : names);  // part 2 named only its first rows
        }
    };
    const auto records = [&] {
        std::vector<db::Record*> out;
        for (const auto& p : parts)
            out.push_back(p.get());
        return out;
    };
    const auto expected = [&](const std::vector<std::pair<int, int>>& order) {
        QStringList out;
        for (const auto& [k, i] : order)
            out << QStringLiteral("%1-%2|%3").arg(k).arg(i).arg(k == 2 && i >= 10 ? QString() : QStringLiteral("품목%1").arg(i % 7));
        return out;
    };
    std::vector<std::pair<int, int>> inTurn, merged;
    for (size_t k = 0; k < sizes.size(); ++k)
        for (int i = 0; i < sizes[k]; ++i)
            inTurn.emplace_back(int(k), i);
    for (int i = 0; i < 40000; ++i) {  // the long parts interleaved
        merged.emplace_back(0, i);
        if (i < 25000)
            merged.emplace_back(2, i);
        if (i == 0)
            merged.emplace_back(1, 0);
    }
    for (const auto& order : {inTurn, merged}) {
        fill();
        DatedItems joined;
        joined.EXAMYY.setList({"kept"});
        ASSERT_EQ(joined.joinLists(records(), order), int(order.size()));
        EXPECT_EQ(joined.EXMCOD.count(), int(order.size()));
        EXPECT_EQ(joined.rows(int(order.size())), expected(order));
        EXPECT_EQ(joined.EXAMYY.list(), QStringList{"kept"});
        EXPECT_EQ(parts[0]->EXMCOD.count(), 0);  // the parts' rows were taken
    }
}

namespace {

// The same items by name, then latest first.
class NamedItems : public DatedItems {
public:
    int List(const QString& from, const QString& to)
    {
        db::Query q(db::Handling::None);
        q << "SELECT EXMCOD, EXMNMK FROM QVSITEMT WHERE EXMCOD >= :F AND EXMCOD <= :T";
        q.bind("F", from).bind("T", to);
        q.orderBy("EXMNMK, EXMCOD DESC");
        return readList(q);
    }
    static bool before(const NamedItems& a, int i, const NamedItems& b, int j)
    {
        if (const int c = db::compareCodePoints(a.EXMNMK.list()[i], b.EXMNMK.list()[j]))
            return c < 0;
        return db::compareCodePoints(a.EXMCOD.list()[i], b.EXMCOD.list()[j]) > 0;
    }
};

}  // namespace

// A list in another order than the date's: its parts' rows merged in that order
// are those of one read, names beyond U+FFFF ordered as the engine orders them.
TEST_P(ParallelReads, PartsOfAPeriodMergeIntoTheRowsOfOneReadInItsOrder)
{
    const std::vector<std::pair<const char*, QString>> items = {
        {"20240105", "나"}, {"20240105", "가"}, {"20240420", "가"}, {"20240702", QString::fromUtf8("\xef\xbd\x81")},
        {"20240910", QString::fromUtf8("\xf0\x9f\x98\x80")}, {"20241231", "나"}, {"20241231", "다"},
        {"20241001", QString::fromUtf8("\xef\xbd\x81")}};
    for (const auto& [day, name] : items)
        put("QVSITEMT", {{"EXAMYY", QString::number(count("QVSOCSD", "QVSITEMT"))}, {"EXMCOD", day}, {"EXMNMK", name}});
    NamedItems whole;
    const int n = whole.List("20240101", "20241231");
    ASSERT_EQ(n, 8);
    // Parts read one by one, merged.
    NamedItems h2, h1, joined;
    h1.List("20240101", "20240630");
    h2.List("20240701", "20241231");
    std::vector<std::pair<int, int>> order;
    for (int i = 0, j = 0; i < h1.EXMCOD.count() || j < h2.EXMCOD.count();)
        if (j == h2.EXMCOD.count() || (i < h1.EXMCOD.count() && NamedItems::before(h1, i, h2, j)))
            order.emplace_back(0, i++);
        else
            order.emplace_back(1, j++);
    ASSERT_EQ(joined.joinLists({&h1, &h2}, order), n);
    EXPECT_EQ(joined.rows(n), whole.rows(n));
    EXPECT_EQ(joined.EXAMYY.count(), 0);  // no part read it
    // The same through the parts that run at once, where the database reads in parts.
    NamedItems parted;
    ASSERT_EQ(db::readPeriodInPartsMerged(
                  parted, "20240101", "20241231",
                  [](NamedItems& r, const QString& from, const QString& to) { return r.List(from, to); },
                  NamedItems::before),
              n);
    EXPECT_EQ(parted.rows(n), whole.rows(n));
    EXPECT_EQ(db::readPeriodInPartsMerged(
                  parted, "20230101", "20231231",
                  [](NamedItems& r, const QString& from, const QString& to) { return r.List(from, to); },
                  NamedItems::before),
              -1);
}

// Reads spread over fewer parts, as many or more (none at all too): each runs once,
// on no more threads than parts.
TEST(ParallelEach, EveryReadRunsOnceInAtMostItsParts)
{
    for (const int parts : {0, 1, 2, 5, 9})
        for (const int n : {0, 1, 5}) {
            std::vector<std::atomic<int>> ran(static_cast<size_t>(n));
            std::mutex m;
            std::set<std::thread::id> threads;
            std::vector<std::function<void()>> reads;
            for (int i = 0; i < n; ++i)
                reads.push_back([&, i] {
                    ++ran[size_t(i)];
                    const std::lock_guard<std::mutex> lock(m);
                    threads.insert(std::this_thread::get_id());
                });
            db::runEachInParallel(parts, reads);
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(ran[size_t(i)], 1) << parts << " parts, read " << i << " of " << n;
            EXPECT_LE(int(threads.size()), std::max(1, parts)) << parts << " parts, " << n << " reads";
        }
}

TEST(PeriodParts, TextsCompareByCodePoint)
{
    struct Case {
        QString a, b;
        int expected;
    };
    const QString bmpHigh = QString::fromUtf8("\xef\xbd\x81"), astral = QString::fromUtf8("\xf0\x9f\x98\x80");
    const std::vector<Case> cases = {
        {"가", "나", -1}, {"S100", "S100", 0}, {"S10", "S100", -1}, {"S2", "S100", 1}, {"", "A", -1},
        {QString(), QString(), 0}, {bmpHigh, astral, -1}, {astral, bmpHigh, 1}, {"가", astral, -1},
        {astral, astral + "A", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db::compareCodePoints(c.a, c.b), c.expected) << c.a.toStdString() << " / " << c.b.toStdString();
}

// Sorted parts with many equal keys merged, short and long enough to run in
// slices: each part's rows in turn, equal keys the lower part's first, as a
// stable sort of the parts one after the other; unsorted parts still give each
// row once.
TEST(PeriodParts, MergedOrderIsAStableSortOfThePartsInTurn)
{
    struct Case {
        const char* name;
        std::vector<int> counts;
        int keys;  // distinct keys: few make long runs of equal rows
        bool sorted;
    };
    const std::vector<Case> cases = {
        {"no parts", {}, 1, true},
        {"empty parts", {0, 0, 0}, 1, true},
        {"short, four parts", {40, 3, 0, 25}, 7, true},
        {"long, four parts", {15000, 14000, 16000, 15000}, 5000, true},
        {"long, eight parts, few keys", {9000, 0, 8000, 7000, 9000, 1, 8000, 9000}, 3, true},
        {"long, one part far the longest", {50000, 10, 200}, 900, true},
        {"long, unsorted", {12000, 9000, 11000}, 400, false},
    };
    std::mt19937 random(7);
    for (const Case& c : cases) {
        std::vector<std::vector<int>> keys;
        for (const int n : c.counts) {
            std::vector<int> k(static_cast<size_t>(n));
            for (int& v : k)
                v = int(random() % unsigned(c.keys));
            if (c.sorted)
                std::sort(k.begin(), k.end());
            keys.push_back(std::move(k));
        }
        const auto less = [&](int k, int i, int l, int j) { return keys[size_t(k)][size_t(i)] < keys[size_t(l)][size_t(j)]; };
        const std::vector<std::pair<int, int>> got = db::mergedOrder(c.counts, less);
        std::vector<std::pair<int, int>> expected;
        for (size_t k = 0; k < c.counts.size(); ++k)
            for (int i = 0; i < c.counts[k]; ++i)
                expected.emplace_back(int(k), i);
        if (c.sorted) {
            std::stable_sort(expected.begin(), expected.end(),
                             [&](const auto& a, const auto& b) { return less(a.first, a.second, b.first, b.second); });
            EXPECT_EQ(got, expected) << c.name;
        } else {
            std::vector<std::pair<int, int>> each = got;
            std::sort(each.begin(), each.end());
            EXPECT_EQ(each, expected) << c.name;
        }
    }
}

TEST(PeriodParts, WholeDaysOfFourWeeksOrMoreInOrderCoveringThePeriod)
{
    struct Case {
        const char* name;
        QString from, to;
        int most;
        std::vector<std::pair<QString, QString>> parts;
    };
    const std::vector<Case> cases = {
        {"a year in four", "20240101", "20241231", 4,
         {{"20240101", "20240331"}, {"20240401", "20240701"}, {"20240702", "20240930"}, {"20241001", "20241231"}}},
        {"a year for two readers", "20240101", "20241231", 2, {{"20240101", "20240701"}, {"20240702", "20241231"}}},
        {"eight weeks in two", "20240101", "20240225", 4, {{"20240101", "20240128"}, {"20240129", "20240225"}}},
        {"under eight weeks in one", "20240101", "20240224", 4, {{"20240101", "20240224"}}},
        {"one reader", "20240101", "20241231", 1, {{"20240101", "20241231"}}},
        {"not dates", "2024", "20241231", 4, {{"2024", "20241231"}}},
        {"end before start", "20241231", "20240101", 4, {{"20241231", "20240101"}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<QString, QString>> got;
        for (const db::Period& p : db::periodParts(c.from, c.to, c.most))
            got.emplace_back(p.from, p.to);
        EXPECT_EQ(got, c.parts) << c.name;
    }
}

QVS_BOTH_ENGINES(ParallelReads);
