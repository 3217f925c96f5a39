#pragma once
// The query of one record operation: the session chosen by the data-path rule,
// the statement lines, the values bound by name, run once and released.
#include "platform/db/Databases.h"
#include "platform/db/Session.h"
#include <initializer_list>
#include <utility>

namespace db {

class Table;

// Audit columns a writer stamps.
enum class Audit {
    None,   // deletes and narrow one-column updates
    Edit,   // EDTDAT, EDITID, EDITIP
    Entry,  // ENTDAT, ENTEID and the three edit columns (inserts)
};

// A column and its value for the statement builders. A column that its table
// declares numeric has its text converted to a number (ConversionError when it
// is not one) before anything runs.
struct Col {
    Col(const char* n, const QString& text) : name(QString::fromLatin1(n)), text(text) {}
    Col(const char* n, const char* text) : name(QString::fromLatin1(n)), text(QString::fromUtf8(text)) {}
    Col(const char* n, Value v) : name(QString::fromLatin1(n)), value(std::move(v)), hasValue(true) {}
    QString name;
    QString text;
    Value value;
    bool hasValue = false;
};

// A sort selector's choices: selector code and the ORDER BY items it picks.
using SortChoice = std::pair<const char*, const char*>;

// The audit stamp of the local clock, "YYYYMMDD HHMMSS".
QString auditStamp();

// Refuses a delete (or another keyed write) whose named key parts are not all
// given, where an empty part would widen it to a whole group or table: throws
// DbError naming the operation and the missing parts before anything runs.
void requireKeyParts(const char* operation, std::initializer_list<std::pair<const char*, QString>> parts);

class Query {
public:
    Query(Handling handling, const QString& place = {});

    Engine engine() const { return engine_; }
    const Dialect& d() const { return dialect_; }
    const QString& database() const { return database_; }

    // Statement text, one line at a time; an empty line is skipped.
    Query& operator<<(const QString& line);
    Query& operator<<(const char* line);
    Query& add(const QString& line) { return *this << line; }
    // An optional condition: added, with its one parameter bound, only when arg is not empty.
    Query& opt(const QString& arg, const QString& line);
    Query& optNum(const QString& arg, const QString& line);
    // The same for a character position: a whole number from 1 (ConversionError otherwise).
    Query& optPosition(const QString& arg, const QString& line);

    Query& bind(const QString& name, const QString& text);
    Query& bindNum(const QString& name, const QString& text);  // ConversionError when not a number
    Query& bindValue(const QString& name, const Value& v);
    Query& bindPrefix(const QString& name, const QString& text) { return bind(name, text + QLatin1Char('%')); }
    // Binds the audit columns a hand-written statement names (:ENTDAT, :ENTEID,
    // :EDTDAT, :EDITID, :EDITIP): the clock, the login user and the workstation.
    Query& bindAudit(Audit audit);
    // "%text%": the contains-search of a user's text.
    Query& bindContains(const QString& name, const QString& text);
    // Narrows a contains-search of the table (alias, the user's text) to the rows its
    // trigram index names, where the engine needs a condition for it (SQLite); the
    // statement's own LIKE conditions still decide. Nothing when the text has no run
    // of three characters between its wildcards.
    Query& trigramFilter(const Table& table, const QString& alias, const QString& text);

    // ORDER BY line picked by the sort selector (exact match), else the default items.
    Query& orderBy(const QString& sort, std::initializer_list<SortChoice> choices, const char* defaultItems);
    Query& orderBy(const char* items);
    // Only the first n rows of the result (after its ORDER BY).
    Query& limit(int n);

    // Statement builders. Keys of where() are required: an empty key part binds
    // NULL and matches no row.
    Query& insert(const Table& table, const std::vector<Col>& cols, Audit audit);
    Query& update(const Table& table, const std::vector<Col>& cols, Audit audit);
    Query& deleteFrom(const Table& table);
    Query& where(const std::vector<Col>& keys);

    QString sql() const;
    const Params& params() const { return params_; }

    // Runs a reading statement; the result stays in result().
    int open();
    const ResultSet& result() const { return result_; }
    ResultSet& result() { return result_; }
    // Runs a writing statement; returns the rows it changed.
    long long exec();

private:
    void init(const QString& database);
    void bindCols(const Table* table, const std::vector<Col>& cols);
    Session& session();
    void appendLine(const QString& line);
    void renderLikes();

    QString database_;
    Session* session_ = nullptr;
    Engine engine_ = Engine::SQLite;
    Dialect dialect_;
    QString text_;  // the statement lines joined by line breaks
    Params params_;
    int limit_ = 0;
    ResultSet result_;
    const Table* table_ = nullptr;
    bool whereStarted_ = false;
    bool likesRendered_ = false;
    QStringList containsParams_;  // bound by bindContains (PostgreSQL)
};

}  // namespace db
