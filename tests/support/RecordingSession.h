#pragma once
// A connection that runs nothing: it keeps each statement as rendered for its
// engine, so that Oracle and Transact-SQL texts can be compared as text.
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>
#include "platform/db/Databases.h"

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

// One operation as an engine receives it: its one statement holds every `present`
// text and none of the `absent` ones.
struct RenderedCase {
    db::Engine engine;
    const char* name;
    std::function<void()> call;
    QStringList present, absent;
};

// Runs each case on a recording connection of its engine with fresh settings, the
// data path on the in-house name for Oracle and on the server name otherwise;
// `inspect`, when given, also looks at the case's statement.
void expectRendered(const std::vector<RenderedCase>& cases,
                    const std::function<void(const RenderedCase&, const RecordedStatement&)>& inspect = {});
