/*
 * Runs a test's calls on several threads at once and gathers the texts of the std::exceptions they
 * throw, in the order caught. fromTwoWorkstations lines its threads up only at the start,
 * inLockstep before each round. The list is shared under a mutex and returned once the threads are
 * joined.
 */
#include "support/TwoWorkstations.h"
#include "platform/db/Databases.h"
#include <barrier>
#include <latch>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

QStringList fromTwoWorkstations(int times, const std::function<void(int)>& issue)
{
    std::latch start(2);
    std::mutex m;
    QStringList errors;
    std::vector<std::thread> threads;
    for (int w = 0; w < 2; ++w)
        threads.emplace_back([&, w] {
            start.arrive_and_wait();
            for (int i = 0; i < times; ++i) {
                try {
                    issue(w);
                } catch (const std::exception& e) {
                    std::lock_guard lock(m);
                    errors << QString::fromUtf8(e.what());
                }
            }
            // Called on the worker itself, as its last step, because the sessions to close are
            // those of the calling thread.
            db::Databases::closeThreadSessions();
        });
    for (auto& t : threads)
        t.join();
    return errors;
}

QStringList inLockstep(int workstations, int rounds, const std::function<void(int, int)>& issue)
{
    std::barrier sync(workstations);
    std::mutex m;
    QStringList errors;
    std::vector<std::thread> threads;
    for (int w = 0; w < workstations; ++w)
        threads.emplace_back([&, w] {
            for (int i = 0; i < rounds; ++i) {
                // Outside the try, so a thread whose round failed still arrives for the next one
                // and the others are not left waiting.
                sync.arrive_and_wait();
                try {
                    issue(w, i);
                } catch (const std::exception& e) {
                    std::lock_guard lock(m);
                    errors << QString::fromUtf8(e.what());
                }
            }
            db::Databases::closeThreadSessions();
        });
    for (auto& t : threads)
        t.join();
    return errors;
}
