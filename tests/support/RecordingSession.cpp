/*
 * Replaces the databases with sessions that log each statement and run none. The three names share
 * one Recording, so statements stand in call order whichever name ran them. expectRendered starts
 * each case with a new log, then compares the text its call left there.
 */
#include "support/RecordingSession.h"
#include <gtest/gtest.h>
#include "platform/core/Settings.h"
#include "support/DbFixture.h"

void RecordingSession::query(const QString& sql, const db::Params& params, db::ResultSet& out)
{
    log_->statements.push_back({sql, params});
    // A prepared result serves one query; the next gets an empty one unless nextResult is filled
    // again.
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

void expectRendered(const std::vector<RenderedCase>& cases,
                    const std::function<void(const RenderedCase&, const RecordedStatement&)>& inspect)
{
    for (const RenderedCase& c : cases) {
        const auto log = recordStatements(c.engine);
        resetTestSettings();
        G_DbName = c.engine == db::Engine::Oracle ? "QVSOCSD" : "QVSOCS";
        c.call();
        // Ends the whole function, so later cases do not run; last() below needs a log that is not
        // empty.
        ASSERT_EQ(log->statements.size(), 1u) << c.name;
        const QString& sql = log->last().sql;
        for (const QString& p : c.present)
            EXPECT_TRUE(sql.contains(p)) << c.name << ": " << p.toStdString() << "\n" << sql.toStdString();
        for (const QString& a : c.absent)
            EXPECT_FALSE(sql.contains(a)) << c.name << ": " << a.toStdString() << "\n" << sql.toStdString();
        if (inspect)
            inspect(c, log->last());
    }
    db::Databases::clear();
}
