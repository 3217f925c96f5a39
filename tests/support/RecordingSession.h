#pragma once
// A connection that runs nothing: it keeps each statement as rendered for its
// engine, so that Oracle and Transact-SQL texts can be compared as text.
#include "platform/db/Databases.h"
#include <memory>
#include <vector>

struct RecordedStatement {
    QString sql;
    db::Params params;
};

struct Recording {
    std::vector<RecordedStatement> statements;
    db::ResultSet nextResult;  // handed to the next query
    const RecordedStatement& last() const { return statements.back(); }
};

class RecordingSession : public db::Session {
public:
    RecordingSession(db::Engine e, std::shared_ptr<Recording> log) : engine_(e), log_(std::move(log)) {}
    db::Engine engine() const override { return engine_; }
    void query(const QString& sql, const db::Params& params, db::ResultSet& out) override;
    long long execute(const QString& sql, const db::Params& params) override;
    void begin() override {}
    void commit() override {}
    void rollback() override {}

private:
    db::Engine engine_;
    std::shared_ptr<Recording> log_;
};

// Points the three database names at one recording connection of that engine.
std::shared_ptr<Recording> recordStatements(db::Engine e);
