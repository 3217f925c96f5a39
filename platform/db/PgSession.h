#pragma once
#include "platform/db/Session.h"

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

private:
    struct Result;
    Result run(const QString& sql, const Params& params);
    pg_conn* conn_ = nullptr;
    int lockTimeoutMs_;
};

}  // namespace db
