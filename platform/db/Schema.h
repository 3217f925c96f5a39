#pragma once
// Table declarations. A table's columns are written once, as a column macro
// beside its record class (see Declare.h); the same list gives the schema, the
// record's fields, the select lists and the row type.
//
// Column types: T<n> text of n bytes, N number (places after the point allowed),
// N0 whole number, L long text. Both numbers are the same column type in a database.
// A declaration registers itself; Schema renders it to DDL for each engine.
#include "platform/db/Dialect.h"
#include "platform/db/Value.h"
#include <QString>
#include <QHash>
#include <QSet>
#include <QMutex>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

namespace db {

class Session;

struct ColumnDef {
    enum Type { Text, Number, LongText };
    QString name;
    Type type = Text;
    int length = 0;
    Scale scale = Scale::Fraction;  // of a number
    // A written or compared text of this number column (Value::numeric).
    Value number(const QString& text) const { return Value::numeric(text, name, scale); }
};

// One column of a declaration: its name and type ("T10", "N", "N0", "L").
struct ColumnSpec {
    const char* name;
    const char* type;
};

// The audit columns a table carries after its data columns.
enum class Stamps {
    None,
    Edit,   // EDTDAT, EDITID, EDITIP
    Entry,  // ENTDAT, ENTEID, EDTDAT, EDITID, EDITIP
};

// A secondary index: its name and its columns in order ("CUSTNM, CUSTCD").
// A trigram index serves the contains-searches ("%text%") of its columns:
// pg_trgm GIN indexes on PostgreSQL, an FTS5 trigram table kept by triggers on
// SQLite (Query::gramFilter), nothing on the other engines.
// A bigram index serves the searches of two characters: a table named after the
// index of (GRAM, key) rows, one per distinct pair of adjacent characters of each
// column but pairs of two digits, kept by triggers on SQLite and PostgreSQL. The
// table's key must be one column.
// An embedded index exists in SQLite files only: it serves a plan of SQLite's
// nested-loop joins that the server engines, joining by hash, do not need, and
// would otherwise pay for on every write. A server index is the other way round:
// it exists on every engine but SQLite, whose file has an embedded one serving
// the same reads.
// A partial index (a plain one with a condition, "CASAMT <> 0") holds only the rows
// that meet it, and serves a read whose conditions include that same condition on
// the table's columns (with the read's alias, "A.CASAMT <> 0"). It exists on SQLite
// and PostgreSQL only; the other engines read by other indexes.
struct IndexDef {
    enum Kind { Plain, Trigram, Bigram, Embedded, Server };
    const char* name;
    const char* columns;
    Kind kind = Plain;
    const char* where = nullptr;
};

class Table {
public:
    Table(const char* name, std::span<const ColumnSpec> columns, Stamps stamps, const char* key,
          std::initializer_list<IndexDef> indexes = {});
    const QString& name() const { return name_; }
    const QStringList& key() const { return key_; }
    const std::vector<ColumnDef>& columns() const { return cols_; }
    const ColumnDef* column(const QString& name) const;
    bool isNumeric(const QString& column) const;
    Stamps stamps() const { return stamps_; }

    // The data columns (no audit columns) in declaration order, "A, B, C";
    // with a prefix "P.A, P.B, P.C".
    QString columnList(const QString& prefix = {}) const;
    // The data columns without the named ones.
    QString columnsExcept(std::initializer_list<const char*> drop, const QString& prefix = {}) const;
    // The same lists as a statement's first line, "SELECT A, B, C", kept like them.
    QString selectList(const QString& prefix = {}) const;
    QString selectExcept(std::initializer_list<const char*> drop, const QString& prefix = {}) const;
    QStringList dataColumns() const;

    QString createStatement(Engine e) const;
    // ALTER TABLE statements adding the declared columns missing from `stored`
    // (upper-case names of the table's columns in a database).
    QStringList addColumnStatements(Engine e, const QSet<QString>& stored) const;
    QStringList indexStatements(Engine e) const;

private:
    QString listExcept(std::initializer_list<const char*> drop, const QString& prefix) const;
    QString keptList(std::initializer_list<const char*> drop, const QString& prefix, bool select) const;
    QString name_;
    QStringList key_;
    std::vector<ColumnDef> cols_;
    QHash<QString, int> byName_;  // upper-case name -> index into cols_
    int dataColumns_ = 0;
    Stamps stamps_ = Stamps::None;
public:
    struct Index {
        QString name;
        QStringList columns;
        IndexDef::Kind kind = IndexDef::Plain;
        QString where;
    };
    // The trigram index, or nullptr.
    const Index* trigramIndex() const;
    // The bigram index, or nullptr.
    const Index* bigramIndex() const;
    // Fills the bigram index from the table's rows (an index added to a table
    // that has rows).
    QString bigramFillStatement(Engine e) const;

private:
    QStringList bigramStatements(Engine e, const Index& i) const;
    std::vector<Index> indexes_;
    QString columnList_;
    QString selectList_;
    mutable QHash<QString, QString> exceptCache_;  // "drop|prefix" -> list
    mutable QMutex cacheMutex_;
};

class Schema {
public:
    static const std::vector<const Table*>& tables();
    static const Table* find(const QString& name);
    // Rows a database needs from its first start: called with the tables the
    // creation has just made, inside the creating transaction, before its commit.
    using FirstFill = std::function<void(Session&, const QStringList& created)>;
    // Creates every declared table that does not exist yet; when it made any and a
    // fill is given, runs the fill in the same transaction.
    static void create(Session& s, const FirstFill& fill = {});
    // Creates the named tables (tests: only what a fixture needs).
    static void create(Session& s, const QStringList& names, const FirstFill& fill = {});
    static bool exists(Session& s, const QString& table);
    // Why the contains-searches of a PostgreSQL database run without their trigram
    // index (no pg_trgm, or a character class that does not count Hangul as
    // letters, so a name gives no trigram); empty when they have it, and on the
    // other engines.
    static QString trigramProblem(Session& s);
};

}  // namespace db
