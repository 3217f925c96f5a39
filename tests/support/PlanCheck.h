#pragma once
// Whether the lists of a table use its indexes: each operation's statement is
// recorded as its engine renders it, then the engine's own planner is asked for
// its plan (SQLite: EXPLAIN QUERY PLAN; PostgreSQL: EXPLAIN with sequential scans
// priced out, so that a sequential scan means no index serves).
#include "platform/db/Databases.h"
#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <vector>

struct PlannedOperation {
    const char* name;
    std::function<void()> call;  // runs exactly one statement
};

// The operations whose plan reads a whole table (or, on SQLite, searches an index
// by a range instead of an equality on its first column), each with its plan.
// `database` is a defined database of the engine on which `tables` exist.
// SQLite plans are read without gathered statistics unless `keepStatistics`, which
// reads them as a site's file does after its sessions' optimize gathered them.
QStringList fullScans(const QString& database, const std::vector<PlannedOperation>& ops,
                      bool keepStatistics = false);

// The steps of the engine's plan (SQLite: EXPLAIN QUERY PLAN's details) of every
// statement the operation runs, as the planner chooses with the present statistics
// and the session settings the statement ran under (db::HashJoinScope and its like).
QStringList planSteps(const QString& database, const PlannedOperation& op);

// The step that reads a workplace's visits of a period by the workplace index (in
// SQLite files the wider one, with the status and the key, may serve instead).
inline const QRegularExpression& workplacePeriodStep()
{
    static const QRegularExpression step(
        R"(SEARCH A USING (COVERING )?INDEX IMRESVMT_CS[TK] \(CUSTCD=\? AND ORDDAT>\? AND ORDDAT<\?\))");
    return step;
}
