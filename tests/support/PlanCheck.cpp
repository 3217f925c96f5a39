#include "support/PlanCheck.h"
#include <QRegularExpression>
#include <map>
#include "support/RecordingSession.h"

namespace {

// The parameter a session setting "SET name = value" or "RESET name" names; empty
// for a transaction's own (SET LOCAL).
QString settingName(const QString& sql)
{
    const QString name = sql.section(QLatin1Char(' '), 1, 1);
    return name.compare(QLatin1String("LOCAL"), Qt::CaseInsensitive) == 0 ? QString() : name;
}

// The statements the operations run as `database`'s engine renders them, and the
// operation each belongs to; empty with `failure` set when one runs none. With
// `settings`, each statement's session settings in force as it ran (the SETs of
// db::HashJoinScope and its like).
std::vector<RecordedStatement> recorded(const QString& database, const std::vector<PlannedOperation>& ops,
                                        std::vector<size_t>& ofOp, QString& failure,
                                        std::vector<QStringList>* settings = nullptr)
{
    const db::ConnectionSpec target = db::Databases::definition(database);
    std::vector<RecordedStatement> statements;
    {
        // Record on a connection of the same engine that runs nothing.
        const std::vector<QString> names = {"QVSOCSD", "QVSOCS", "QVSOCSC"};
        std::vector<db::ConnectionSpec> saved;
        for (const QString& n : names)
            saved.push_back(db::Databases::definition(n));
        const auto log = recordStatements(target.engine);
        for (const PlannedOperation& op : ops) {
            const size_t before = log->statements.size();
            op.call();
            if (log->statements.size() == before) {
                failure = QStringLiteral("%1: ran no statement").arg(op.name);
                break;
            }
            // Every statement it runs (a search may first ask how common its grams are),
            // but the session settings a read is planned under (db::HashJoinScope).
            std::map<QString, QString> inForce;
            for (size_t k = before; k < log->statements.size(); ++k) {
                const QString& sql = log->statements[k].sql;
                if (sql.startsWith(QLatin1String("SET ")) || sql.startsWith(QLatin1String("RESET "))) {
                    if (const QString name = settingName(sql); name.isEmpty())
                        continue;
                    else if (sql.startsWith(QLatin1String("SET ")))
                        inForce[name] = sql;
                    else
                        inForce.erase(name);
                    continue;
                }
                statements.push_back(log->statements[k]);
                ofOp.push_back(size_t(&op - ops.data()));
                if (settings) {
                    QStringList set;
                    for (const auto& [name, line] : inForce)
                        set << line;
                    settings->push_back(set);
                }
            }
        }
        for (size_t i = 0; i < names.size(); ++i)
            db::Databases::define(names[i], saved[i]);
    }
    if (!failure.isEmpty())
        statements.clear();
    return statements;
}

// A closing SQLite session gathers statistics of a test's few rows, and with them
// the planner reads small tables whole; the plans checked are those of a year's
// data, so they are read without them, as before any session closed.
void dropGatheredStatistics(db::Session& s, bool pg)
{
    if (pg)
        return;
    s.run("DROP TABLE IF EXISTS sqlite_stat1");
    s.run("DROP TABLE IF EXISTS sqlite_stat4");
    // The connection plans by the statistics it loaded: loaded again, there are none.
    s.run("ANALYZE sqlite_schema");
}

}  // namespace

QStringList planSteps(const QString& database, const PlannedOperation& op)
{
    std::vector<size_t> ofOp;
    QString failure;
    std::vector<QStringList> settings;
    const std::vector<RecordedStatement> statements = recorded(database, {op}, ofOp, failure, &settings);
    if (!failure.isEmpty())
        return {failure};
    db::Session& s = db::Databases::session(database);
    const bool pg = s.engine() == db::Engine::PostgreSQL;
    dropGatheredStatistics(s, pg);
    QStringList out;
    for (size_t i = 0; i < statements.size(); ++i) {
        const RecordedStatement& st = statements[i];
        // Planned under the settings it ran under.
        for (const QString& set : settings[i])
            s.run(set);
        db::ResultSet r;
        s.query((pg ? "EXPLAIN " : "EXPLAIN QUERY PLAN ") + st.sql, st.params, r);
        for (const QString& set : settings[i])
            s.run(QStringLiteral("RESET ") + settingName(set));
        const int col = pg ? 0 : int(r.names.indexOf("DETAIL"));
        for (int row = 0; row < r.rows; ++row)
            out << r.at(col, row).trimmed();
    }
    return out;
}

QStringList fullScans(const QString& database, const std::vector<PlannedOperation>& ops, bool keepStatistics)
{
    const db::ConnectionSpec target = db::Databases::definition(database);
    std::vector<size_t> ofOp;  // the operation each statement belongs to
    QString failure;
    const std::vector<RecordedStatement> statements = recorded(database, ops, ofOp, failure);
    if (!failure.isEmpty())
        return {failure};
    db::Session& s = db::Databases::session(database);
    QStringList out;
    const bool pg = target.engine == db::Engine::PostgreSQL;
    if (!keepStatistics)
        dropGatheredStatistics(s, pg);
    static const QRegularExpression sqliteTableStep("^(SCAN|SEARCH) ");
    // An index searched by its first column (equality or a period's range).
    static const QRegularExpression sqliteByEquality("^SEARCH \\S+ USING (COVERING )?INDEX \\S+ \\(\\w+[=<>]");
    static const QRegularExpression sqliteFts("^SCAN \\S+ VIRTUAL TABLE INDEX");
    // A minimum or maximum read from an index end, or from the row-number end (a bare
    // "SEARCH T"): one step, no constraint.
    static const QRegularExpression sqliteIndexEnd("^SEARCH \\S+( USING (COVERING )?INDEX \\S+)?$");
    static const QRegularExpression sqliteByRowid("^SEARCH \\S+ USING INTEGER PRIMARY KEY \\(rowid[=>]\\?");
    // A derived table (a sorted DISTINCT list, a union) is produced by its own steps
    // and then read whole: that read is no table's.
    static const QRegularExpression sqliteSubquery("^(?:CO-ROUTINE|MATERIALIZE) (\\S+)$");
    // A statement with no FROM (a row of counts) reads no table, nor does a list of
    // VALUES rows.
    static const QRegularExpression sqliteNoTable("^SCAN (\\d+ )?CONSTANT ROWS?$");
    for (size_t i = 0; i < statements.size(); ++i) {
        // PostgreSQL plans empty tables by their cost alone: first with only bitmap scans
        // allowed (which always search by a condition), then with index scans too (an
        // index end for a minimum); the statement passes when either plan is clean.
        // Joins are nested loops, as a period's few hundred visits are joined on a year
        // of data: on a test's small tables the planner would rather hash or merge them
        // whole, which says nothing about the indexes a lookup needs.
        QStringList tried;
        for (int pass = 0; pass < (pg ? 2 : 1); ++pass) {
            if (pg) {
                s.run("SET enable_seqscan = off");
                s.run("SET enable_hashjoin = off");
                s.run("SET enable_mergejoin = off");
                s.run(pass == 0 ? "SET enable_indexscan = off" : "SET enable_indexscan = on");
                s.run(pass == 0 ? "SET enable_indexonlyscan = off" : "SET enable_indexonlyscan = on");
            }
            db::ResultSet r;
            s.query((pg ? "EXPLAIN " : "EXPLAIN QUERY PLAN ") + statements[i].sql, statements[i].params, r);
            QStringList steps;
            bool full = false;
            const int col = pg ? 0 : int(r.names.indexOf("DETAIL"));
            bool indexScanWithoutCondition = false;  // PostgreSQL: an index read from end to end
            QStringList subqueries;                  // SQLite: names of derived tables
            QString leading;                         // the first column of that node's index
            for (int row = 0; row < r.rows; ++row) {
                const QString step = r.at(col, row).trimmed();
                steps << step;
                if (pg) {
                    static const QRegularExpression scan("Index (?:Only )?Scan(?: Backward)? (?:using|on) (\\S+)");
                    const bool node = step.startsWith("->") || row == 0;
                    if (node) {
                        full = full || indexScanWithoutCondition;
                        const auto m = scan.match(step);
                        indexScanWithoutCondition = m.hasMatch();
                        if (m.hasMatch()) {
                            db::ResultSet def;
                            s.query("SELECT pg_get_indexdef(to_regclass(:I))",
                                    {{"I", db::Value::fromText(m.captured(1))}}, def);
                            static const QRegularExpression first("\\((\\w+)");
                            const QString text = def.rows ? def.at(0, def.rows - 1) : QString();
                            leading = first.match(text.mid(text.indexOf(" USING "))).captured(1).toLower();
                        }
                    }
                    // The condition must bound the index's first column by more than the
                    // non-blank guard "X > ' '", or the whole index is read.
                    static const QRegularExpression guard("[\\w.]+ > ' '::text");
                    if (step.startsWith("Index Cond:") && !leading.isEmpty()) {
                        const QString rest = QString(step.mid(11)).remove(guard);
                        if (QRegularExpression("\\b" + leading + "\\b").match(rest).hasMatch())
                            indexScanWithoutCondition = false;
                    }
                    full = full || step.contains("Seq Scan on");
                } else if (const auto sub = sqliteSubquery.match(step); sub.hasMatch()) {
                    subqueries << sub.captured(1);
                } else if ((step.startsWith("SCAN ") || step.startsWith("SEARCH ")) &&
                           subqueries.contains(step.section(QLatin1Char(' '), 1, 1))) {
                    continue;
                } else if (sqliteTableStep.match(step).hasMatch() && !sqliteByEquality.match(step).hasMatch() &&
                           !sqliteFts.match(step).hasMatch() && !sqliteByRowid.match(step).hasMatch() &&
                           !sqliteNoTable.match(step).hasMatch() &&
                           !sqliteIndexEnd.match(step).hasMatch())
                    full = true;
            }
            full = full || indexScanWithoutCondition;
            if (!full) {
                tried.clear();
                break;
            }
            tried << steps.join(" | ");
        }
        if (!tried.isEmpty())
            out << QStringLiteral("%1: %2").arg(ops[ofOp[i]].name, tried.join("\n    "));
    }
    if (pg)
        for (const char* setting :
             {"enable_seqscan", "enable_indexscan", "enable_indexonlyscan", "enable_hashjoin", "enable_mergejoin"})
            s.run(QStringLiteral("RESET %1").arg(QLatin1String(setting)));
    return out;
}
