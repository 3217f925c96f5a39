#pragma once
#include "platform/db/Dialect.h"
#include "platform/db/Value.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace db {

// A fetched result, column by column, every value as text (NULL as the empty text).
// Columns are kept whole, so that a list read hands each one to its field as it is.
struct ResultSet {
    QStringList names;  // column names, upper case
    QStringList cells;  // row by row: row r, column c at r * columns() + c
    int rows = 0;
    void clear() { names.clear(); cells.clear(); rows = 0; }
    // Sets the column names and makes room for the rows to come (one row when unknown).
    void start(QStringList columnNames, qsizetype expectedRows = 0);
    // Adds the next cell, row by row; a row is counted by endRow.
    void append(QString cell) { cells.append(std::move(cell)); }
    // The same from UTF-8 (nullptr: NULL). A value equal to the one above it in its
    // column shares that one's text: lists repeat codes and flags row after row.
    void appendUtf8(const char* text, qsizetype bytes);
    void endRow() { ++rows; }
    int columns() const { return int(names.size()); }
    const QString& at(int col, int row) const { return cells[qsizetype(row) * names.size() + col]; }
    // Every row's value of one column.
    QStringList column(int col) const;
    // The same, moving the cells out (the result keeps empty texts).
    QStringList takeColumn(int col);
    int indexOf(const QString& name) const { return int(names.indexOf(name.toUpper())); }
};

// One connection to one database. Statements carry named parameters (":NAME").
class Session {
public:
    virtual ~Session() = default;
    virtual Engine engine() const = 0;
    Dialect dialect() const { return Dialect(engine()); }
    // Runs a statement that returns rows; fetches them all.
    virtual void query(const QString& sql, const Params& params, ResultSet& out) = 0;
    // Runs a statement; returns the number of rows it changed.
    virtual long long execute(const QString& sql, const Params& params) = 0;
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    // Statements parsed and planned so far on this connection (a cached statement run
    // again costs none); for the benchmark.
    virtual long long prepareCount() const { return 0; }
    // Runs a statement without parameters (DDL, settings).
    void run(const QString& sql) { execute(sql, {}); }
};

// Named parameters in statement order, for engines that take them by position.
// Returns the statement with each ":NAME" outside quotes replaced by marker(index, name).
struct PositionalSql {
    QString sql;
    QStringList order;  // parameter name of each occurrence
};
PositionalSql toPositional(const QString& sql, bool numbered);  // numbered: $1.. (same name, same number); else ?

const Param* findParam(const Params& params, const QString& name);

}  // namespace db
