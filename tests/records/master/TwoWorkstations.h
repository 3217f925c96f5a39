#pragma once
// Runs one body on two threads released at the same moment, as two workstations
// would; each thread opens its own connections. Returns the first failure text of
// either thread, empty when both ran through.
#include "platform/db/Databases.h"
#include "platform/db/Errors.h"
#include <QString>
#include <functional>
#include <latch>
#include <mutex>
#include <thread>

inline QString runOnTwoWorkstations(const std::function<void(int workstation)>& body)
{
    std::latch start(2);
    std::mutex m;
    QString failure;
    auto run = [&](int ws) {
        try {
            start.arrive_and_wait();
            body(ws);
        } catch (const db::DbError& e) {
            std::lock_guard lock(m);
            failure = e.message();
        }
        db::Databases::closeThreadSessions();
    };
    std::thread a(run, 1), b(run, 2);
    a.join();
    b.join();
    return failure;
}
