#include "support/RecordingSession.h"

void RecordingSession::query(const QString& sql, const db::Params& params, db::ResultSet& out)
{
    log_->statements.push_back({sql, params});
    out = log_->nextResult;
    log_->nextResult.clear();
}

long long RecordingSession::execute(const QString& sql, const db::Params& params)
{
    log_->statements.push_back({sql, params});
    return 0;
}

std::shared_ptr<Recording> recordStatements(db::Engine e)
{
    auto log = std::make_shared<Recording>();
    db::Databases::clear();
    db::ConnectionSpec definition;
    definition.engine = e;
    definition.factory = [e, log] { return std::make_unique<RecordingSession>(e, log); };
    for (const char* n : {"QVSOCSD", "QVSOCS", "QVSOCSC"})
        db::Databases::define(QString::fromLatin1(n), definition);
    return log;
}
