#pragma once
// Record classes: one per table, one field per returned column, one method per
// statement. A field holds nothing, a text (after a single-row read) or a
// zero-based array of texts (after a list read).
//
//   class RIMOCODMT : public db::Record {
//   public:
//       QVS_FIELD(GRPCOD); QVS_FIELD(DTLCOD); ...
//       int SelectByKey(const QString& GRPCOD, const QString& DTLCOD, const QString& place);
//   };
#include "platform/db/Query.h"
#include "platform/db/Schema.h"
#include <QString>
#include <QStringList>
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace db {

class Record;

// What an aggregate read leaves in each field it fills.
enum class AggregateForm {
    OneElement,  // a one-element array: count() 1, [0], list() and text() give the value
    Plain,       // the value as a single text, no array
};

class Field {
public:
    Field(Record* owner, const char* name);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;
    ~Field()
    {
        // An empty field, or one lent its record's cells, owns nothing.
        if (owns_) [[unlikely]]
            drop();
    }

    QLatin1String name() const { return QLatin1String(name_); }
    bool isNull() const { return state_ == Empty; }
    bool isArray() const { return state_ == Array; }
    // The text of a single-row read; element 0 of an array; empty when nothing was read.
    QString text() const;
    operator QString() const { return text(); }
    // Array length after a list read (0 otherwise).
    int count() const { return state_ == Array ? rows_ : 0; }
    // Element i of a list read; the empty text outside the array.
    QString operator[](int i) const { return state_ == Array ? list().value(i) : QString(); }
    QString at(int i) const { return (*this)[i]; }
    const QStringList& list() const;

    void setText(const QString& t);
    void setList(QStringList l);
    void clear();
    // Column col of a read's cells: one value (single) or every row's.
    void setCells(const CellRef& cells, int col, int rows, bool single);

    bool operator==(const QString& s) const { return text() == s; }
    bool operator!=(const QString& s) const { return text() != s; }

private:
    friend class Record;
    enum State : unsigned char { Empty, Text, Array };
    // setCells with the field's reference to the cells counted already, or (lent)
    // with the cells its record counts for it.
    void takeCells(CellBlock* cells, int col, int rows, bool single, bool lent = false);
    // Makes the texts of a read from its cells, once.
    void make() const;
    // The array of a list read made elsewhere from its cells; the cells let go.
    void made(QStringList texts) const;
    // The array of a list read, moved out; the field is left empty.
    QStringList takeList();
    // Back to Empty.
    void reset();
    // Releases the cells or the text or array of a field that is not empty.
    void drop();
    // Lets go of the cells: gives back the field's count of them, if it has one.
    void giveBackCells() const;
    // A record of a hundred fields is made for every operation: an empty field sets
    // its name, its place in the record's list and its state, and owns nothing; the
    // rest is meaningful only once it is not Empty.
    const char* name_;  // a literal: records are made per operation, names cost nothing
    Field* previous_;   // the field made before this one in its record
    State state_ = Empty;
    // Something to let go of: a text or array, or a count of the cells. A field
    // whose cells are set and that owns nothing is lent the block its record holds
    // for its last read.
    mutable bool owns_ = false;
    int rows_;
    int col_;
    // The cells until the texts are made, then null; while they are set the union
    // below holds nothing.
    mutable CellBlock* cells_;
    union {  // text_ unless the state is Array
        mutable QString text_;
        mutable QStringList list_;
    };
};

class Record {
public:
    Record() = default;
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    virtual ~Record();

    // The fields in the order they were declared.
    const std::vector<Field*>& fields() const;
    Field* field(const QString& name) const;

    // Makes the texts of every field filled by a read (on the thread that calls it).
    void makeTexts() const;
    // The same with the columns of a list read made on up to `threads` threads at
    // once (a year's list of a dozen columns spends tens of milliseconds on them).
    void makeTextsAtOnce(int threads = 4) const;
    // The rows of list reads of records of this record's type, one part after the
    // other in the order given, into this record's fields as one list read of them
    // all would leave them; the parts' fields are taken. A field no part filled is
    // untouched. The rows, or -1 (fields untouched) when no part had any.
    int joinLists(const std::vector<Record*>& parts);
    // The same with the rows in the given order, each (part, row) once: the rows
    // of parts merged rather than one part after the other.
    int joinLists(const std::vector<Record*>& parts, const std::vector<std::pair<int, int>>& order);

protected:
    // Single-row read: the first row into the fields; the row count, or -1 (fields untouched).
    int readOne(Query& q);
    // List read: every returned column's field becomes an array; the row count, or -1.
    int readList(Query& q);
    // Aggregate read: always 1; each field holds the value in the given form, the
    // empty text when no row qualified.
    int readAggregate(Query& q, AggregateForm form);
    // Writer: runs the statement, returns 0.
    int write(Query& q);
    // Writer that reports how many rows it changed.
    long long writeCount(Query& q);

private:
    friend class Field;
    // Each column's field, as its place in the record (the same for every record of a type).
    const std::vector<std::ptrdiff_t>& mapColumns(const ResultSet& r) const;
    // Each column of a read into its field, the fields' references to the cells
    // counted at once (one count, not one a field, each waiting on the one before).
    void fill(const ResultSet& r, int rows, bool single);
    Field& fieldAt(std::ptrdiff_t place) { return *reinterpret_cast<Field*>(reinterpret_cast<char*>(this) + place); }
    // Before a read's cells are lent: the fields lent the cells held so far count them.
    void keepLentCells();
    Field* last_ = nullptr;  // the fields, linked from the last made
    // The cells of the last read, counted once for every field lent them (fields go
    // before their record).
    CellBlock* held_ = nullptr;
    mutable std::vector<Field*> fields_;  // made when first asked for
};

inline Field::Field(Record* owner, const char* name) : name_(name), previous_(owner->last_)
{
    owner->last_ = this;
}

inline void Field::setCells(const CellRef& cells, int col, int rows, bool single)
{
    CellBlock* b = const_cast<CellBlock*>(cells.get());
    if (b)
        ++b->refs_;
    takeCells(b, col, rows, single);
}

inline void Field::takeCells(CellBlock* cells, int col, int rows, bool single, bool lent)
{
    if (state_ != Empty) [[unlikely]]
        reset();
    cells_ = cells;
    owns_ = !lent;
    col_ = col;
    rows_ = single ? 0 : rows;
    state_ = single ? Text : Array;
    if (!cells) {  // no cells: the empty text or array
        if (single)
            new (&text_) QString();
        else
            new (&list_) QStringList();
    }
}

}  // namespace db

#define QVS_FIELD(name) ::db::Field name{this, #name}
