#pragma once
#include "platform/db/Session.h"
#include <list>
#include <string>
#include <vector>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// Embedded database file, through SQLite's own interface. Prepared statements are
// kept per statement text, so repeated operations skip the parse.
class SqliteSession : public Session {
public:
    // lockTimeoutMs: how long a statement waits for another connection's write lock.
    explicit SqliteSession(const QString& file, int lockTimeoutMs = 15000);
    ~SqliteSession() override;
    Engine engine() const override { return Engine::SQLite; }
    void query(const QString& sql, const Params& params, ResultSet& out) override;
    long long execute(const QString& sql, const Params& params) override;
    void begin() override;
    void commit() override;
    void rollback() override;
    sqlite3* handle() const { return db_; }
    long long prepareCount() const override;
    // PRAGMA optimize over a bounded sample of each table; also run when the
    // connection closes.
    void optimize() override;
    bool reusable() const override;

private:
    struct Cached;
    Cached& prepare(const QString& sql, const Params& params);
    void release(sqlite3_stmt* st);
    void configure();  // the connection's settings, after the file is open
    [[noreturn]] void fail(const QString& what, const QString& sql = {});

    sqlite3* db_ = nullptr;
    QString file_;
    int lockTimeoutMs_;
    struct Cached {
        sqlite3_stmt* stmt;
        std::list<QString>::iterator lru;
        QStringList params;   // parameter names, in index order
        QStringList columns;  // result column names, upper case
        std::vector<size_t> hints;  // per parameter: where its value stood in the last call's Params
        // Per parameter: room holding the UTF-8 text bound to it, which the statement reads
        // in place (bound without a copy; each run binds every parameter anew before it steps).
        std::vector<std::string> texts;
    };
    long long prepares_ = 0;
    long long evictedReprepares_ = 0;
    std::unordered_map<QString, Cached> cache_;
    using CacheEntry = std::pair<const QString, Cached>;
    std::unordered_map<const QChar*, CacheEntry*> byData_;  // the same entries by their key's storage
    std::list<QString> lru_;
};

}  // namespace db
