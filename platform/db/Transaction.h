#pragma once
#include <vector>

namespace db {

class Session;

// Puts the statements that run while it lives, on this thread, into one
// transaction per connection. commit() makes them last; leaving the scope
// without commit() rolls them back. A scope inside another joins it.
class TransactionScope {
public:
    TransactionScope();
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;
    void commit();

    // Called by every query before it runs.
    static void enlist(Session& s);
    static bool active();

private:
    bool outermost_ = false;
    bool done_ = false;
    std::vector<Session*> sessions_;
};

}  // namespace db
