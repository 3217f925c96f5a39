/*
 * Ties the work of one thread to its outermost open scope, reached through a thread-local pointer
 * that inner scopes leave alone. That scope lists the sessions that have begun and the table locks
 * noted for them, each with the savepoint depth it was taken at. A session begins its transaction
 * when it is first enlisted, and the outermost scope ends them all in that order. Rolling back a
 * savepoint forgets the locks noted since, so a later SerialScope takes them again.
 */
#include "platform/db/Transaction.h"
#include "platform/db/Errors.h"
#include "platform/db/Session.h"
#include <algorithm>

namespace db {

namespace {
thread_local TransactionScope* current = nullptr;
}

TransactionScope::TransactionScope()
{
    if (!current) {
        current = this;
        outermost_ = true;
    }
}

TransactionScope::~TransactionScope()
{
    // An inner scope ends nothing: dropped without commit(), its statements still stand or fall
    // with the outermost scope.
    if (!outermost_)
        return;
    current = nullptr;
    if (!done_)
        for (Session* s : sessions_)
            s->rollback();
}

void TransactionScope::commit()
{
    if (!outermost_ || done_)
        return;
    // Set before the first commit, so that when one throws the destructor does not roll back
    // sessions the handler below has already dealt with.
    done_ = true;
    current = nullptr;
    size_t i = 0;
    try {
        for (; i < sessions_.size(); ++i)
            sessions_[i]->commit();
    } catch (...) {
        // Starts at the session that failed: with three sessions and a failure at i = 1, session 0
        // stays committed while 1 and 2 are rolled back.
        for (size_t j = i; j < sessions_.size(); ++j)
            sessions_[j]->rollback();
        throw;
    }
}

void TransactionScope::enlist(Session& s)
{
    if (!current)
        return;
    auto& list = current->sessions_;
    if (std::find(list.begin(), list.end(), &s) != list.end())
        return;
    // Begins before listing, so a session whose begin() throws is never committed or rolled back
    // here.
    s.begin();
    list.push_back(&s);
}

bool TransactionScope::active() { return current != nullptr; }

void requireTransaction(const char* operation)
{
    if (!current)
        throw DbError(QStringLiteral("%1 outside a transaction holds nothing").arg(QLatin1String(operation)));
}

namespace {
thread_local int savepointDepth = 0;
}

QStringList TransactionScope::unlocked(const Session& s, const QStringList& tables)
{
    if (!current)
        return tables;
    QStringList out;
    for (const QString& t : tables)
        if (std::none_of(current->locks_.begin(), current->locks_.end(),
                         [&](const Lock& l) { return l.session == &s && l.table == t; }))
            out << t;
    return out;
}

void TransactionScope::noteLocked(const Session& s, const QStringList& tables)
{
    if (!current)
        return;
    for (const QString& t : tables)
        current->locks_.push_back({&s, t, savepointDepth});
}

// Depth is initialised before the name built from it: the first savepoint gets QVS_SP1, one opened
// inside it QVS_SP2.
Savepoint::Savepoint(Session& s) : s_(s), depth_(++savepointDepth), name_(QStringLiteral("QVS_SP%1").arg(depth_))
{
    s_.run((s_.engine() == Engine::TSql ? QStringLiteral("SAVE TRANSACTION ") : QStringLiteral("SAVEPOINT ")) + name_);
}

Savepoint::~Savepoint()
{
    if (!done_) {
        try {
            rollback();
        } catch (...) {
        }
    }
    --savepointDepth;
}

void Savepoint::release()
{
    if (done_)
        return;
    done_ = true;
    if (s_.engine() == Engine::SQLite || s_.engine() == Engine::PostgreSQL)
        s_.run(QStringLiteral("RELEASE SAVEPOINT ") + name_);
}

// At depth 2, locks noted at 2 or deeper are forgotten, while those from 0 or 1 stay held.
void Savepoint::rollback()
{
    if (done_)
        return;
    done_ = true;
    // Rolling back to the point gives up the locks taken since.
    if (current)
        std::erase_if(current->locks_,
                      [&](const TransactionScope::Lock& l) { return l.session == &s_ && l.savepoint >= depth_; });
    s_.run((s_.engine() == Engine::TSql ? QStringLiteral("ROLLBACK TRANSACTION ") : QStringLiteral("ROLLBACK TO SAVEPOINT ")) +
           name_);
    // On these engines the savepoint outlives a rollback to it, so it is released as well.
    if (s_.engine() == Engine::SQLite || s_.engine() == Engine::PostgreSQL)
        s_.run(QStringLiteral("RELEASE SAVEPOINT ") + name_);
}

SerialScope::SerialScope(const QStringList& tables, Handling handling, const QString& place)
{
    Session& s = Databases::session(routeDatabase(handling, place));
    TransactionScope::enlist(s);  // SQLite: BEGIN IMMEDIATE already holds the database's write lock
    const QStringList missing = TransactionScope::unlocked(s, tables);
    if (missing.isEmpty())
        return;
    switch (s.engine()) {
    case Engine::PostgreSQL:
    case Engine::Oracle:
        s.run(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(missing.join(QStringLiteral(", "))));
        break;
    case Engine::TSql:
        for (const QString& t : missing)
            s.run(QStringLiteral("SELECT COUNT(*) FROM %1 WITH (TABLOCKX, HOLDLOCK)").arg(t));
        break;
    case Engine::SQLite: break;
    }
    // Noted only once the lock statements have succeeded; a table whose lock failed must not count
    // as held.
    TransactionScope::noteLocked(s, missing);
}

void planOnceInTransaction(Handling handling, const QString& place)
{
    if (!TransactionScope::active())
        return;
    Session& s = Databases::session(routeDatabase(handling, place));
    if (s.engine() != Engine::PostgreSQL)
        return;
    // SET LOCAL lasts only until the transaction ends, so the session must have begun one first.
    TransactionScope::enlist(s);
    s.run(QStringLiteral("SET LOCAL plan_cache_mode = force_generic_plan"));
}

PlannerScope::PlannerScope(Handling handling, const QString& place, std::initializer_list<const char*> methodsOff)
{
    Session& s = Databases::session(routeDatabase(handling, place));
    if (s.engine() != Engine::PostgreSQL)
        return;
    for (const char* m : methodsOff) {
        s.run(QStringLiteral("SET %1 = off").arg(QLatin1String(m)));
        off_.push_back(m);
    }
    // Stays null on other engines, which tells the destructor there is nothing to reset.
    s_ = &s;
}

PlannerScope::~PlannerScope()
{
    if (!s_)
        return;
    try {
        for (const char* m : off_)
            s_->run(QStringLiteral("RESET %1").arg(QLatin1String(m)));
    } catch (const std::exception&) {
        // Only an aborted transaction refuses it, and its rollback undoes the settings.
    }
}

}  // namespace db
