/*
 * Checks that work split over rows reaches each row exactly once, and that a memoising functor
 * computes a repeated input a single time. The row tests pass a callback that records the
 * half-open range and thread of each call, then judge those records after the call returns. The
 * memo test counts how often its maker function runs.
 */
#include "app/kit/OnceEach.h"
#include "app/kit/RowBlocks.h"

#include <gtest/gtest.h>

#include <QThread>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Every row is worked on exactly once, in blocks of consecutive rows.
TEST(RowBlocks, CoverEveryRowOnceInConsecutiveBlocks)
{
    for (const int n : {0, 1, 4999, 5000, 20001, 100000}) {
        std::vector<int> seen(size_t(n), 0);
        std::mutex m;
        std::vector<std::pair<int, int>> blocks;
        std::set<std::thread::id> threads;
        kit::ForRowBlocks(n, [&](int first, int last) {
            // The counts are raised without the lock: blocks that share no row never touch the
            // same element. Only the shared containers below need the mutex.
            for (int i = first; i < last; ++i)
                ++seen[size_t(i)];
            const std::lock_guard<std::mutex> lock(m);
            blocks.emplace_back(first, last);
            threads.insert(std::this_thread::get_id());
        });
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int k) { return k == 1; })) << n;
        // Blocks finish in no fixed order, so they are sorted by first row before neighbours are
        // compared.
        std::sort(blocks.begin(), blocks.end());
        for (size_t b = 1; b < blocks.size(); ++b)
            EXPECT_EQ(blocks[b].first, blocks[b - 1].second) << n;
        EXPECT_EQ(blocks.empty(), n == 0) << n;
        if (n < 10000)
            EXPECT_LE(blocks.size(), 1u) << "a short list is one block: " << n;
        else if (QThread::idealThreadCount() > 1) {
            EXPECT_EQ(threads.size(), blocks.size()) << "each block on a thread of its own: " << n;
        }
    }
}

TEST(RowBlocks, AFailingBlockFailsTheWholeAfterTheOthersEnded)
{
    if (QThread::idealThreadCount() < 2)
        GTEST_SKIP() << "one processor: the rows are one block";
    std::atomic<int> ended{0};
    EXPECT_THROW(kit::ForRowBlocks(40000,
                                   [&](int first, int) {
                                       // Only the block starting at row 0 gets through, so the
                                       // count ends at 1 however many blocks 40000 rows make.
                                       if (first > 0)
                                           throw std::runtime_error("block");
                                       ++ended;
                                   }),
                 std::runtime_error);
    EXPECT_EQ(ended, 1);
}

// Many distinct inputs pass over the recent ones to the table; a repeated one is
// worked out once either way.
TEST(OnceEach, WorksOutEachDistinctInputOnce)
{
    int made = 0;
    kit::OnceEach<QString> once([&made](const QString& s) {
        ++made;
        return s + QStringLiteral("!");
    });
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(once(QString::number(i)), QString::number(i) + QStringLiteral("!"));
    EXPECT_EQ(made, 100);
    // By now 92 other inputs, 8 to 99, have followed the last "7", yet the count stays at 100.
    EXPECT_EQ(once(QStringLiteral("7")), QStringLiteral("7!"));
    EXPECT_EQ(made, 100);
}

}  // namespace
