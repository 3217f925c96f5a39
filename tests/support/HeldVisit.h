#pragma once
// Another workstation that holds one visit while this one holds it: started
// inside this thread's transaction, it waits on the server until that
// transaction ends, then reports how long it waited and the state it read.
#include "platform/db/Databases.h"
#include "platform/db/Transaction.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/VisitKey.h"

#include <QElapsedTimer>
#include <QString>
#include <chrono>
#include <latch>
#include <thread>

class OtherHoldOfVisit {
public:
    // Starts the other workstation's hold of `key` and gives it time to reach
    // the server's wait before this thread goes on.
    void start(const VisitKey& key)
    {
        thread_ = std::thread([this, key] {
            {
                QElapsedTimer t;
                t.start();
                db::TransactionScope tx;
                RIMRESVMT o;
                if (o.HoldByKey(key) == 1)
                    status_ = o.STATUS.text();
                waited_ = t.elapsed();
                tx.commit();
            }
            db::Databases::closeThreadSessions();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    // After this thread's commit: joins the other workstation. False when it was never started.
    bool finish()
    {
        if (!thread_.joinable())
            return false;
        thread_.join();
        return true;
    }
    ~OtherHoldOfVisit() { finish(); }
    qint64 waited() const { return waited_; }
    // The visit's state as the other workstation's hold read it; empty when it found none.
    QString status() const { return status_; }

private:
    std::thread thread_;
    qint64 waited_ = 0;
    QString status_;
};
