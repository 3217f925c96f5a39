#pragma once
#include "platform/db/Databases.h"
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace db {

class Session;

// Puts the statements that run while it lives, on this thread, into one
// transaction per connection. commit() makes them last; leaving the scope
// without commit() rolls them back. A scope inside another joins it.
class TransactionScope {
public:
    TransactionScope();
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;
    void commit();

    // Called by every query before it runs.
    static void enlist(Session& s);
    static bool active();
    // Of the tables, those the open transaction of the session does not hold a
    // SerialScope lock on yet; all of them outside a transaction.
    static QStringList unlocked(const Session& s, const QStringList& tables);
    // The tables' locks held from now until the transaction ends, or until a
    // savepoint taken before now is rolled back to.
    static void noteLocked(const Session& s, const QStringList& tables);

private:
    friend class Savepoint;
    struct Lock {
        const Session* session;
        QString table;
        int savepoint;  // the savepoints open when it was taken
    };
    bool outermost_ = false;
    bool done_ = false;
    std::vector<Session*> sessions_;
    std::vector<Lock> locks_;
};

// Refuses (DbError naming the operation) a hold outside a transaction, which
// would hold nothing; Query::holdLine asks it of every held statement.
void requireTransaction(const char* operation);

// A point inside the open transaction of a session to fall back to: a statement
// that fails after it is undone without losing the transaction (PostgreSQL
// otherwise refuses every further statement of an aborted transaction).
// Leaving the scope without release() rolls back to the point.
class Savepoint {
public:
    explicit Savepoint(Session& s);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    void release();
    void rollback();

private:
    Session& s_;
    int depth_;  // the savepoints open with this one
    QString name_;
    bool done_ = false;
};

// A transaction that also holds a write lock on one table until it ends, so that
// a "maximum plus one" number read and the insert that uses it cannot interleave
// with another workstation doing the same. Readers are not blocked. A table the
// transaction holds already is not locked again; several tables are locked by
// one statement.
//
//   db::SerialScope lock("IMJUDGPT");
//   r.MaxNumber(...); r.Insert(next, ...);
//   lock.commit();
class SerialScope {
public:
    explicit SerialScope(const QString& table, Handling handling = Handling::None, const QString& place = {})
        : SerialScope(QStringList{table}, handling, place)
    {
    }
    explicit SerialScope(const QStringList& tables, Handling handling = Handling::None, const QString& place = {});
    void commit() { tx_.commit(); }

private:
    TransactionScope tx_;
};

// Inside a TransactionScope: until it ends, the statements of the session that
// run again and again with other values are planned once, whatever the values
// (PostgreSQL otherwise plans a long statement anew at nearly every run); nothing
// on the other engines, nor outside a transaction.
void planOnceInTransaction(Handling handling = Handling::None, const QString& place = {});

// While it lasts, the PostgreSQL session plans with the named planner methods
// turned off, and sets them back when it ends; nothing on the other engines.
class PlannerScope {
public:
    PlannerScope(Handling handling, const QString& place, std::initializer_list<const char*> methodsOff);
    ~PlannerScope();
    PlannerScope(const PlannerScope&) = delete;
    PlannerScope& operator=(const PlannerScope&) = delete;

private:
    Session* s_ = nullptr;
    std::vector<const char*> off_;
};

// While it lasts, PostgreSQL plans the session's statements without nested loops
// (hash and merge joins); nothing on the other engines. For a read whose rows
// are joined over several key columns: the planner multiplies their selectivities
// and expects one row where thousands come, and then loops over every rule for
// each of them.
class HashJoinScope : PlannerScope {
public:
    explicit HashJoinScope(Handling handling = Handling::None, const QString& place = {})
        : PlannerScope(handling, place, {"enable_nestloop"})
    {
    }
};

// While it lasts, PostgreSQL plans the session's statements to read every table
// through an index that serves and to group rows by hashing them, where another
// way is possible; nothing on the other engines. For a list that goes from a
// period's rows to each table by its key: without statistics (a new or restored
// server before its autovacuum came) every condition looks as if it kept one row,
// and the planner then reads a small table whole for each row before it and sorts
// the rows it groups.
class IndexLookupScope : PlannerScope {
public:
    explicit IndexLookupScope(Handling handling = Handling::None, const QString& place = {})
        : PlannerScope(handling, place, {"enable_seqscan", "enable_sort"})
    {
    }
};

}  // namespace db
