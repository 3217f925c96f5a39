#pragma once
#include "platform/db/Session.h"
#include <QByteArray>
#include <string>
#include <unordered_map>
#include <vector>

struct pg_conn;

namespace db {

// Multi-workstation server, through libpq. Parameters travel as typed values,
// results come back as text.
class PgSession : public Session {
public:
    // conninfo: libpq keywords; schema: optional search path, created when missing.
    // lockTimeoutMs: how long a statement waits for a lock another connection holds.
    PgSession(const QString& conninfo, const QString& schema = {}, int lockTimeoutMs = 15000);
    ~PgSession() override;
    Engine engine() const override { return Engine::PostgreSQL; }
    void query(const QString& sql, const Params& params, ResultSet& out) override;
    long long execute(const QString& sql, const Params& params) override;
    void begin() override;
    void commit() override;
    void rollback() override;

    long long prepareCount() const override { return prepares_; }
    bool reusable() const override;
    // Analyzes the schema's tables that hold rows but have no statistics yet (filled
    // by an import or a restore before the server's autovacuum came to them), so
    // that the next statements are planned by what they hold.
    void optimize() override;
    // The libpq connection, for a measurement that runs beside the session on the same
    // server process (statement names other than "qvs" ones).
    pg_conn* connection() const { return conn_; }
    // The memory a session's sort or hash takes before it spills to temporary files.
    static constexpr int kSortMemoryMiB = 64;

private:
    struct Result;
    struct Prepared {
        QByteArray kinds;       // 't' or 'n' per bound value, in binding order
        // Per bound value: whether a text may stand where it stood (a text, or a NULL
        // whose every place the server took as text).
        std::vector<bool> takesText;
        QByteArray name;        // empty: not kept, run with its text
        QByteArray sql;         // with $1.. markers
        QStringList order;      // parameter name of each marker
        std::vector<unsigned int> types;  // for a statement run with its text
        QStringList columns;    // result column names, upper case, once known
        std::vector<size_t> hints;  // per marker: where its value stood in the last call's Params
        // A list (kListRows rows or more at a run outside a transaction): planned
        // for its values at each such run, not by the server's plan for any values.
        bool list = false;
        unsigned long long lastUse = 0;  // uses_ at its last run
    };
    using Entry = std::pair<const QString, std::vector<Prepared>>;
    static constexpr size_t kMaxPrepared = 1000;
    // A prepared statement's plan for any values guesses how many rows a range of
    // them takes: a list of a year planned as a day's runs twice as long. Planning
    // costs far less than the rows of a list.
    static constexpr int kListRows = 1000;
    // Runs the statement; *used (when given) is its kept preparation, or nullptr.
    Result run(const QString& sql, const Params& params, Prepared** used = nullptr);
    Result execute(Prepared& prep, const Params& params, const QString& sql);
    // Drops the kept statements used longest ago (on the server too), so that the
    // statements a session runs now are kept however many it ran before.
    void forgetLeastUsed();
    void check(const Result& r, const QString& sql);
    // Outside a transaction, plans the next statements without the server's parallel
    // workers while this thread's read runs in more parts (partsOfReadAtOnce) than the
    // server has workers for, and with them otherwise.
    void planWorkersForThisRead();
    pg_conn* conn_ = nullptr;
    bool withoutWorkers_ = false;  // max_parallel_workers_per_gather set to 0
    int serverWorkersPerGather_ = -1, serverWorkers_ = -1;  // -1: not read yet
    // By statement text, then by the kinds of its values.
    std::unordered_map<QString, std::vector<Prepared>> prepared_;
    std::unordered_map<const QChar*, Entry*> byData_;  // the same entries by their key's storage
    std::string values_;  // the UTF-8 texts of a run's values, one after another
    std::vector<size_t> ends_;  // where each value ends in values_; npos: NULL
    std::vector<const char*> pointers_;
    size_t preparedCount_ = 0;
    unsigned long long uses_ = 0;
    long long prepares_ = 0;
    int lockTimeoutMs_;
};

}  // namespace db
