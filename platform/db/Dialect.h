#pragma once
// One statement, four renderings. Record classes write each statement once and
// call these helpers where the engines' SQL differs; the session's engine picks
// the rendering.
#include <QString>
#include <QList>
#include <QStringList>

namespace db {

enum class Engine { SQLite, PostgreSQL, Oracle, TSql };

QString engineName(Engine e);

class Dialect {
public:
    explicit Dialect(Engine e = Engine::SQLite) : e_(e) {}
    Engine engine() const { return e_; }

    QString substr(const QString& x, const QString& start, const QString& length) const;
    QString nvl(const QString& x, const QString& fallback) const;
    // Text concatenation; an empty (NULL) part counts as the empty text, as on the in-house server.
    QString concat(const QStringList& parts) const;
    QString castInteger(const QString& x) const;
    QString castFloat(const QString& x) const;
    QString castText(const QString& x) const;
    // A number read from a text column, or NULL when the text is not a number.
    QString safeNumber(const QString& x) const;
    // Whole-value mapping: x when it differs from `from`, else `to`.
    QString decode(const QString& x, const QString& from, const QString& to) const;
    // Position (1-based) of `needle` in x, 0 when absent.
    QString charIndex(const QString& needle, const QString& x) const;
    QString notContains(const QString& x, const QString& needleLiteral) const;
    QString mod(const QString& x, const QString& n) const;
    // A whole number x truncated toward zero to a multiple of n; NULL stays NULL.
    QString truncateToMultiple(const QString& x, const QString& n) const;
    // A whole decimal x rounded to a multiple of ten, halves away from zero (15 to 20,
    // -15 to -20); NULL stays NULL.
    QString roundToTens(const QString& x) const;

    // Emptiness conditions: empty text and NULL are one value.
    QString isEmpty(const QString& x) const;
    QString notEmpty(const QString& x) const;

    // Existence probe inside NOT EXISTS ( ... ): the SELECT line and the optional limiting line.
    QString existsSelect() const;
    QString existsLimitLine() const;  // empty where the engine needs none

    // One ORDER BY line from a comma list; empty values sort last ascending, first descending.
    QString orderBy(const QString& items) const;

    // A table's row source in FROM, read through the named index where the planner
    // would take another: SQLite's INDEXED BY, which no statistics steer here. The
    // server engines choose by their statistics and get the table alone.
    QString indexedBy(const QString& table, const QString& index) const;

    // A text column compared as a filter of rows found by another condition, never
    // sought by an index of its own: a constant on a column that leads an index
    // (a claim's group) otherwise competes, without the server's statistics, with
    // the join's key and can win, and every outer row then reads all of its rows.
    QString filterOnly(const QString& column) const;

    // The opening "WITH name (columns) AS (...)" of a statement that reads rows of
    // values as the table `name`: each row's values (literals or parameter marks)
    // in the columns' order.
    QString withRows(const QString& name, const QStringList& columns, const QList<QStringList>& rows) const;

    // "name AS" of a WITH clause whose rows the engine works out once, before the
    // statement that reads them (SQLite's and PostgreSQL's MATERIALIZED): a fence
    // the planner joins in the order written instead of by its estimates.
    QString materializedAs(const QString& name) const;

    // A read that holds the rows it reads to the end of the transaction, so that
    // another workstation's write or held read of them waits: the table as its
    // row source (Transact-SQL's update lock hint) and the line ending the
    // statement (FOR UPDATE). SQLite needs neither: a transaction there holds the
    // database's write lock from its BEGIN IMMEDIATE. A statement that joins
    // other row sources holds only the rows of the table of `ofColumn` ("A.PATNUM").
    QString heldTable(const QString& table) const;
    QString holdLine(const QString& ofColumn = {}) const;

    // The line that makes an UPDATE hand back columns of the rows it changed, or
    // empty where the engine has no such clause (the caller then reads the row).
    QString returning(const QString& columns) const;

    // Limits a whole statement to its first n rows (after its ORDER BY).
    QString limitStatement(const QString& sql, int n) const;

    // DDL pieces.
    QString textType(int length) const;
    QString longTextType() const;
    QString numberType() const;

private:
    Engine e_;
};

// Splits a comma list at its top level (commas inside parentheses or quotes stay).
QStringList splitTopLevel(const QString& list);

}  // namespace db
