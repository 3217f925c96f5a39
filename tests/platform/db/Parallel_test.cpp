// Reads split into parts that run at once, each on its own connections.
#include "platform/db/Errors.h"
#include "platform/db/Parallel.h"
#include "platform/db/Query.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Transaction.h"
#include "support/DbFixture.h"
#include <QThread>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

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
}

QVS_BOTH_ENGINES(ParallelReads);
