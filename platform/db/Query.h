#pragma once
// The query of one record operation: the session chosen by the data-path rule,
// the statement lines, the values bound by name, run once and released.
#include "platform/db/Databases.h"
#include "platform/db/Session.h"
#include <initializer_list>
#include <utility>

namespace db {

class Table;
struct WritePlan;
struct StatementShape;

// Audit columns a writer stamps.
enum class Audit {
    None,   // deletes and narrow one-column updates
    Edit,   // EDTDAT, EDITID, EDITIP
    Entry,  // ENTDAT, ENTEID and the three edit columns (inserts)
};

// The text of a column or parameter name given as a C string, made once per thread
// and name: a name is found by its address and checked against its characters.
QString internName(const char* name);

// A column and its value for the statement builders. A column that its table
// declares numeric has its text converted to a number (ConversionError when it
// is not one) before anything runs.
struct Col {
    Col(const char* n, const QString& text) : name(internName(n)), text(text) {}
    Col(const char* n, QString&& text) : name(internName(n)), text(std::move(text)) {}
    Col(const char* n, const char* text) : name(internName(n)), text(QString::fromUtf8(text)) {}
    Col(const char* n, Value v) : name(internName(n)), value(std::move(v)), hasValue(true) {}
    // A name made by internName already.
    Col(const QString& interned, const QString& text) : name(interned), text(text) {}
    Col(const QString& interned, QString&& text) : name(interned), text(std::move(text)) {}
    QString name;
    QString text;
    Value value;
    bool hasValue = false;
};

// While one lives on a thread, an empty text written to a numeric column is NULL
// there instead of a refused entry: the field exchange copies a row as its source
// holds it, an amount never entered included.
class EmptyNumbersAsNull {
public:
    EmptyNumbersAsNull();
    ~EmptyNumbersAsNull();
    EmptyNumbersAsNull(const EmptyNumbersAsNull&) = delete;
    EmptyNumbersAsNull& operator=(const EmptyNumbersAsNull&) = delete;

private:
    bool was_;
};

// A sort selector's choices: selector code and the ORDER BY items it picks.
using SortChoice = std::pair<const char*, const char*>;

// An empty list of columns with room for n, in storage a finished statement left
// on this thread where there is one: a key made for every read allocates nothing.
std::vector<Col> spareCols(size_t n);

// The audit stamp of the local clock, "YYYYMMDD HHMMSS".
QString auditStamp();

// Refuses a delete (or another keyed write) whose named key parts are not all
// given, where an empty part would widen it to a whole group or table: throws
// DbError naming the operation and the missing parts before anything runs.
void requireKeyParts(const char* operation, std::initializer_list<std::pair<const char*, QString>> parts);

class Query {
public:
    Query(Handling handling, const QString& place = {});
    ~Query();
    // A copy holds the statement's text of its own (for any thread).
    Query(const Query& o);
    Query& operator=(const Query& o);

    Engine engine() const { return engine_; }
    const Dialect& d() const { return dialect_; }
    const QString& database() const { return database_; }
    // The line ending a statement that holds the rows it reads until the transaction
    // ends (the dialect's holdLine, of the table of the column ofColumn where it
    // joins); DbError naming the operation outside a transaction (requireTransaction).
    QString holdLine(const char* operation, const QString& ofColumn = {}) const;

    // Statement text, one line at a time; an empty line is skipped.
    Query& operator<<(const QString& line);
    Query& operator<<(const char* line);
    Query& add(const QString& line) { return *this << line; }
    // An optional condition: added, with its one parameter bound, only when arg is not empty.
    Query& opt(const QString& arg, const QString& line);
    Query& optNum(const QString& arg, const QString& line);
    Query& opt(const QString& arg, const char* line);
    Query& optNum(const QString& arg, const char* line);
    // The same for a character position: a whole number from 1 (ConversionError otherwise).
    Query& optPosition(const QString& arg, const QString& line);

    Query& bind(const QString& name, const QString& text);
    Query& bindNum(const QString& name, const QString& text);  // ConversionError when not a number
    Query& bindValue(const QString& name, const Value& v);
    // Binds a name in upper case, without its colon, that the statement has not bound
    // yet, without looking for it among those bound: a statement of hundreds of
    // parameters, each named once.
    Query& bindNew(const QString& name, const QString& text);
    Query& bindPrefix(const QString& name, const QString& text) { return bind(name, text + QLatin1Char('%')); }
    // Binds each value by name, prefix01, prefix02, ..., and gives their marks joined
    // by commas: the list of an IN (...) condition.
    QString bindList(const char* prefix, const QStringList& values);
    // The same for a name written as a literal (its text is made once).
    Query& bind(const char* name, const QString& text) { return bind(internName(name), text); }
    Query& bindNum(const char* name, const QString& text) { return bindNum(internName(name), text); }
    Query& bindValue(const char* name, const Value& v) { return bindValue(internName(name), v); }
    Query& bindPrefix(const char* name, const QString& text) { return bindPrefix(internName(name), text); }
    // Binds the audit columns a hand-written statement names (:ENTDAT, :ENTEID,
    // :EDTDAT, :EDITID, :EDITIP): the clock, the login user and the workstation.
    Query& bindAudit(Audit audit);
    // "%text%": the contains-search of a user's text.
    Query& bindContains(const QString& name, const QString& text);
    // The same over the named columns of a table: a text longer than each of them
    // matches no row, and the statement then runs on no engine (open() gives 0 rows).
    Query& bindContains(const QString& name, const QString& text, const Table& table,
                        std::initializer_list<const char*> columns);
    // Narrows a contains-search of the table (alias, the user's text) to the rows its
    // trigram index names for the text's uncommon stretches of three characters or
    // more, or its bigram index for runs of two; the statement's own LIKE conditions
    // still decide (on PostgreSQL as a plain filter). Nothing when the text has no run
    // of two characters between its wildcards, or only pairs of digits.
    Query& gramFilter(const Table& table, const QString& alias, const QString& text);

    // ORDER BY line picked by the sort selector (exact match), else the default items.
    Query& orderBy(const QString& sort, std::initializer_list<SortChoice> choices, const char* defaultItems);
    Query& orderBy(const char* items);
    // Only the first n rows of the result (after its ORDER BY).
    Query& limit(int n);

    // Statement builders. Keys of where() are required: an empty key part binds
    // NULL and matches no row.
    Query& insert(const Table& table, const std::vector<Col>& cols, Audit audit);
    // Columns made for this statement alone give their texts up to it (and their
    // list's storage to the next spareCols).
    Query& insert(const Table& table, std::vector<Col>&& cols, Audit audit);
    // One statement for several rows, each naming the same columns in the same order
    // (DbError otherwise, before anything runs); the audit stamp is the same for all.
    Query& insertRows(const Table& table, const std::vector<std::vector<Col>>& rows, Audit audit);
    // One UPDATE for several rows (SQLite and PostgreSQL; DbError elsewhere), each
    // naming the same columns in the same order: the first keyColumns find the
    // table's rows (bound as where() binds a key), the others are written. The rows bound as a row source R_,
    // "WITH R_ (..) AS (VALUES ..) UPDATE T SET X = R_.X .. FROM R_ WHERE T.K = R_.K".
    // A table row found by two of them takes either's: keys are the caller's to keep apart.
    Query& updateRows(const Table& table, size_t keyColumns, const std::vector<std::vector<Col>>& rows, Audit audit);
    // An insert of one row whose numberColumn (not among cols) takes the number after
    // the highest one of the rows that the scope keys and the condition line select
    // (1 for the first), drawn by the statement itself: under the table's SerialScope
    // no other workstation draws it, and a later insert sees it. A number of more
    // digits than a number keeps (kMostWholeNumber) is not drawn: nothing is inserted.
    Query& insertNext(const Table& table, std::vector<Col>&& cols, const char* numberColumn,
                      const std::vector<Col>& scope, const QString& condition, Audit audit);
    Query& update(const Table& table, const std::vector<Col>& cols, Audit audit);
    Query& update(const Table& table, std::vector<Col>&& cols, Audit audit);
    Query& deleteFrom(const Table& table);
    Query& where(const std::vector<Col>& keys) { return where(keys.data(), keys.size()); }
    // Keys made for this statement alone give their texts up to it (and their list's
    // storage to the next spareCols).
    Query& where(std::vector<Col>&& keys);
    Query& where(std::initializer_list<Col> keys) { return where(keys.begin(), keys.size()); }

    // The statement as the engine runs it (binds the ranges of prefix LIKE patterns).
    QString sql();
    const Params& params() const { return params_; }

    // Runs a reading statement; the result stays in result().
    int open();
    const ResultSet& result() const { return result_; }
    ResultSet& result() { return result_; }
    // Runs a writing statement; returns the rows it changed.
    long long exec();

    // Whether updateRows can say it on the engine.
    static bool updatesRows(Engine e) { return e == Engine::SQLite || e == Engine::PostgreSQL; }

private:
    void init(QString database);
    // take: the texts are moved out of cols.
    Query& writeHead(const Table& table, std::vector<Col>& cols, Audit audit, bool update, bool take);
    void bindPlanned(const WritePlan& plan, std::vector<Col>& cols, bool take);
    Query& where(const Col* keys, size_t n) { return where(const_cast<Col*>(keys), n, false); }
    Query& where(Col* keys, size_t n, bool take);  // take: the texts are moved out of the keys
    Query& bindText(const QString& upperName, QString text);  // a name without colon, in upper case
    Session& session();
    // The pieces of the text: a line (joined to the one before by a line break), the
    // ASCII line of n bytes, or lines added as they are (their first line break
    // dropped when they come first).
    void addLine(const QString& line);
    void addLine(const char* bytes, qsizetype n);
    void addRaw(const QString& lines);
    QString wholeText() const;
    void copyFrom(const Query& o);
    void render();

    QString database_;
    Session* session_ = nullptr;
    Engine engine_ = Engine::SQLite;
    Dialect dialect_;
    // The statement as written so far: the pieces found or kept on this thread, or
    // (in a copy) the lines joined by line breaks in text_.
    StatementShape* shape_ = nullptr;
    QString text_;
    Params params_;
    int limit_ = 0;
    ResultSet result_;
    const Table* table_ = nullptr;
    bool whereStarted_ = false;
    QString rendered_;  // the text as run, after render()
    QStringList containsParams_;  // bound by bindContains (PostgreSQL)
    bool matchesNothing_ = false;  // a contains-search longer than its columns
};

// Inserts one row with Query::insertNext and gives back the number it drew: in the
// same statement where the engine returns inserted rows, else read back as the
// scope's highest. When the number after the highest would not fit the column,
// throws what writing it would (ConversionError naming the column), nothing inserted.
qint64 insertWithNextNumber(Handling handling, const QString& place, const Table& table, std::vector<Col>&& cols,
                            const char* numberColumn, const std::vector<Col>& scope, const QString& condition,
                            Audit audit);

// Writes rows of one table in statements of many rows each, as Query::insertRows
// and Query::updateRows say them (an engine without updateRows: one UPDATE a
// row), each statement of at most about kValuesPerStatement bound values; rows
// of one key go into different statements, in their order, so a later one's
// values stay. The rows changed (inserted).
inline constexpr size_t kValuesPerStatement = 4000;
long long insertRowsInParts(Handling h, const QString& place, const Table& table,
                            const std::vector<std::vector<Col>>& rows, Audit audit);
long long updateRowsInParts(Handling h, const QString& place, const Table& table, size_t keyColumns,
                            const std::vector<std::vector<Col>>& rows, Audit audit);

}  // namespace db
