#pragma once
#include "platform/db/Dialect.h"
#include "platform/db/Value.h"
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstring>
#include <memory>
#include <vector>

namespace db {

// The cells of a result in one block: the UTF-8 text of every value, one after
// another, row by row, as the engines give them. A read hands it to its fields,
// which make their texts from it when first asked. Used by one thread at a time
// (the count is not atomic).
// Copies n bytes; most cells are a few bytes, copied without a call.
inline void copyCell(char* to, const char* from, size_t n)
{
    if (n > 16) {
        std::memcpy(to, from, n);
    } else if (n >= 8) {  // two words that overlap
        quint64 a, b;
        std::memcpy(&a, from, 8);
        std::memcpy(&b, from + n - 8, 8);
        std::memcpy(to, &a, 8);
        std::memcpy(to + n - 8, &b, 8);
    } else if (n >= 4) {
        quint32 a, b;
        std::memcpy(&a, from, 4);
        std::memcpy(&b, from + n - 4, 4);
        std::memcpy(to, &a, 4);
        std::memcpy(to + n - 4, &b, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

class CellBlock {
public:
    int columns = 0;
    qsizetype size() const { return qsizetype(ends_.size()); }
    // Cell k: a NULL value is the null text, an empty one the empty text.
    QString cell(qsizetype k) const;
    // Every row's cell of one column; a value equal to the one above it shares its
    // text, a run of them in stretches of at most 1,024 rows.
    QStringList column(int col, int rows) const;
    void add(QStringView text, bool null = false);
    // nullptr: NULL. Inline: a read adds every cell of its result through it.
    void addUtf8(const char* text, qsizetype bytes)
    {
        if (text && bytes > 0) {
            if (used_ + size_t(bytes) > chars_.size()) [[unlikely]]
                room(bytes);
            copyCell(chars_.data() + used_, text, size_t(bytes));
            used_ += size_t(bytes);
        }
        end(!text);
    }
    void addNull() { end(true); }
    void reserve(qsizetype cells);
    // Cell k's UTF-8 text in the block, without a copy (empty for NULL).
    QByteArrayView utf8(qsizetype k) const { return view(k); }
    bool isNull(qsizetype k) const;

private:
    friend class CellRef;
    friend class Field;
    friend class Record;
    // Blocks are kept for reuse by the thread (a few, of modest size): most reads
    // then allocate nothing for their cells.
    static CellBlock* fresh();
    static void recycle(CellBlock* b);
    static constexpr quint32 kNullCell = 0x80000000u;  // the mark of a NULL cell's end
    [[noreturn]] static void tooLong();
    QByteArrayView view(qsizetype k) const;
    // Ends the cell whose text was added last.
    void end(bool null)
    {
        if (used_ >= kNullCell) [[unlikely]]
            tooLong();
        ends_.push_back(quint32(used_) | (null ? kNullCell : 0));
    }
    int refs_ = 0;
    char* room(qsizetype n);  // space for n more bytes at used_
    std::vector<char> chars_;  // its size is the room made so far; used_ of it hold text
    size_t used_ = 0;
    std::vector<quint32> ends_;  // where each cell's text ends; the top bit marks NULL
};

// A counted reference to a cell block.
class CellRef {
public:
    CellRef() = default;
    explicit CellRef(CellBlock* b) : b_(b) { if (b_) ++b_->refs_; }
    CellRef(const CellRef& o) : CellRef(o.b_) {}
    CellRef(CellRef&& o) noexcept : b_(o.b_) { o.b_ = nullptr; }
    CellRef& operator=(CellRef o) noexcept { std::swap(b_, o.b_); return *this; }
    ~CellRef() { reset(); }
    void reset() { if (b_ && --b_->refs_ == 0) CellBlock::recycle(b_); b_ = nullptr; }
    const CellBlock* get() const { return b_; }
    const CellBlock* operator->() const { return b_; }
    explicit operator bool() const { return b_ != nullptr; }
    // The block for writing: a block another holder still shares is copied first.
    CellBlock& write() { return b_ && b_->refs_ == 1 ? *b_ : detach(); }

private:
    CellBlock& detach();
    CellBlock* b_ = nullptr;
};

// A fetched result, every value as text (NULL as the null text), kept in one block.
struct ResultSet {
    QStringList names;  // column names, upper case
    int rows = 0;
    void clear() { names.clear(); cells_.reset(); rows = 0; }
    // Sets the column names and makes room for the rows to come (one row when unknown).
    void start(QStringList columnNames, qsizetype expectedRows = 0);
    // Adds the next cell, row by row; a row is counted by endRow.
    void append(const QString& cell);
    // The same from UTF-8 (nullptr: NULL).
    void appendUtf8(const char* text, qsizetype bytes) { cells_.write().addUtf8(text, bytes); }
    // The block to add cells to directly, row by row (endRow still counts each row).
    CellBlock& cellsToFill() { return cells_.write(); }
    void endRow() { ++rows; }
    int columns() const { return int(names.size()); }
    QString at(int col, int row) const;
    // The UTF-8 text of a cell in the block, without a copy: for a loop over many rows.
    QByteArrayView utf8(int col, int row) const { return cells_->utf8(qsizetype(row) * names.size() + col); }
    bool isNull(int col, int row) const { return cells_->isNull(qsizetype(row) * names.size() + col); }
    // Every row's value of one column.
    QStringList column(int col) const;
    QStringList takeColumn(int col) { return column(col); }
    // Every cell, row by row.
    QStringList cells() const;
    const CellRef& block() const { return cells_; }
    int indexOf(const QString& name) const { return int(names.indexOf(name.toUpper())); }

private:
    CellRef cells_;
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
    // Statements sent so far on this connection, transaction control included: the
    // round trips a benchmark counts.
    long long statementCount() const { return statements_; }
    // Runs a statement without parameters (DDL, settings).
    void run(const QString& sql) { execute(sql, {}); }
    // Brings the planner's statistics up to date after many rows changed (an import,
    // an exchange, a conversion): the embedded file's of every table, the server's of
    // the tables its autovacuum has not analyzed yet (it comes to the others).
    virtual void optimize() {}
    // No transaction open and the connection sound: another thread may go on with it.
    virtual bool reusable() const { return false; }

protected:
    long long statements_ = 0;
};

// Named parameters in statement order, for engines that take them by position.
// Returns the statement with each ":NAME" outside quotes replaced by marker(index, name).
struct PositionalSql {
    QString sql;
    QStringList order;  // parameter name of each occurrence
};
PositionalSql toPositional(const QString& sql, bool numbered);  // numbered: $1.. (same name, same number); else ?

// The parameter of that name, looked for from `from` on and then from the start
// (a statement's parameters mostly come in the order they are bound).
const Param* findParam(const Params& params, const QString& name, size_t from = 0);

// Whether two texts hold the same characters: the plain compare, inline where a
// statement's names and texts are looked up at every run.
inline bool sameText(QStringView a, QStringView b)
{
    // Names mostly differ in their last characters: those first, without a call.
    return a.size() == b.size() &&
           (a.isEmpty() || a.data() == b.data() ||
            (a.back() == b.back() && std::memcmp(a.data(), b.data(), size_t(a.size()) * sizeof(QChar)) == 0));
}

// Writes text as UTF-8 at out, which has room for three bytes a UTF-16 unit; returns
// the end. Most values are ASCII: narrowed in place, the rest encoded after them.
char* encodeUtf8(QStringView text, char* out);

}  // namespace db
