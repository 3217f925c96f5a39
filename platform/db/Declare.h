#pragma once
// One declaration per table. The header of a record class writes the table's
// columns once, as a column macro, and states what it yields:
//
//   #define IMOCODMT_COLUMNS(X) \
//       X(GRPCOD, T3) X(DTLCOD, T30) X(DTLNME, T200) X(DTLTXT, T500) X(DTLTYP, T30) X(DTLSEQ, T3) X(USETYP, T1)
//   QVS_DECLARE_TABLE(IMOCODMT, IMOCODMT_COLUMNS)
//
// which declares
//   struct IMOCODMTRow      one QString member per column, named as the column, in order
//                           (callers name each value: {.GRPCOD = "JGC", .DTLCOD = "A"})
//   class IMOCODMTRecord    a db::Record with one field per column, in order, and row(i)
//   extern const db::Table IMOCODMT
//
// and the record's .cpp defines the table with its audit columns, key and indexes:
//
//   QVS_DEFINE_TABLE(IMOCODMT, IMOCODMT_COLUMNS, db::Stamps::Edit, "GRPCOD, DTLCOD",
//                    {{"IMOCODMT_SEQ", "GRPCOD, DTLSEQ"}})
//
// Column types: T<n> text of n bytes, N number, L long text. Audit columns are
// not written in the macro: the Stamps argument adds them to the schema, and the
// write builders stamp them.
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Record.h"
#include "platform/db/Schema.h"
#include <QString>
#include <initializer_list>
#include <span>
#include <vector>

namespace db {

template <class Row>
struct RowMember {
    const char* name;
    QString Row::*member;
};

// Every column of a row with its value, in declaration order.
template <class Row>
std::vector<Col> values(const Row& row)
{
    std::vector<Col> out;
    const auto members = Row::members();
    out.reserve(members.size());
    for (const RowMember<Row>& m : members)
        out.emplace_back(m.name, row.*(m.member));
    return out;
}

// The named columns of a row, in the order named.
template <class Row>
std::vector<Col> values(const Row& row, std::initializer_list<const char*> only)
{
    std::vector<Col> out;
    out.reserve(only.size());
    for (const char* name : only) {
        const RowMember<Row>* found = nullptr;
        for (const RowMember<Row>& m : Row::members())
            if (qstrcmp(m.name, name) == 0)
                found = &m;
        if (!found)
            throw DbError(QStringLiteral("%1 has no column %2").arg(QLatin1String(Row::tableName), QLatin1String(name)));
        out.emplace_back(found->name, row.*(found->member));
    }
    return out;
}

// Every column of a row but the named ones (a full update leaves out its key).
template <class Row>
std::vector<Col> valuesExcept(const Row& row, std::initializer_list<const char*> drop)
{
    for (const char* name : drop) {
        bool known = false;
        for (const RowMember<Row>& m : Row::members())
            known = known || qstrcmp(m.name, name) == 0;
        if (!known)
            throw DbError(QStringLiteral("%1 has no column %2").arg(QLatin1String(Row::tableName), QLatin1String(name)));
    }
    std::vector<Col> out;
    out.reserve(Row::members().size());
    for (const RowMember<Row>& m : Row::members()) {
        bool dropped = false;
        for (const char* name : drop)
            dropped = dropped || qstrcmp(m.name, name) == 0;
        if (!dropped)
            out.emplace_back(m.name, row.*(m.member));
    }
    return out;
}

// The key columns of a row, for where().
template <class Row>
std::vector<Col> keyOf(const Table& table, const Row& row)
{
    std::vector<Col> out;
    out.reserve(size_t(table.key().size()));
    for (const QString& k : table.key())
        for (const RowMember<Row>& m : Row::members())
            if (k == QLatin1String(m.name))
                out.emplace_back(m.name, row.*(m.member));
    return out;
}

}  // namespace db

#define QVS_DECL_ROW_MEMBER_(name, type) QString name;
#define QVS_DECL_ROW_ENTRY_(name, type) {#name, &Row::name},
#define QVS_DECL_FIELD_(name, type) QVS_FIELD(name);
#define QVS_DECL_FROM_FIELD_(name, type) r.name = i < 0 ? name.text() : name[i];
#define QVS_DECL_SPEC_(name, type) {#name, #type},

#define QVS_DECLARE_TABLE(TABLE, COLUMNS)                                                   \
    struct TABLE##Row {                                                                     \
        COLUMNS(QVS_DECL_ROW_MEMBER_)                                                       \
        static constexpr const char* tableName = #TABLE;                                    \
        static std::span<const ::db::RowMember<TABLE##Row>> members();                      \
        bool operator==(const TABLE##Row&) const = default;                                 \
    };                                                                                      \
    inline std::span<const ::db::RowMember<TABLE##Row>> TABLE##Row::members()              \
    {                                                                                       \
        using Row = TABLE##Row;                                                             \
        static const ::db::RowMember<Row> m[] = {COLUMNS(QVS_DECL_ROW_ENTRY_)};             \
        return m;                                                                           \
    }                                                                                       \
    extern const ::db::Table TABLE;                                                         \
    class TABLE##Record : public ::db::Record {                                             \
    public:                                                                                 \
        using Row = TABLE##Row;                                                             \
        COLUMNS(QVS_DECL_FIELD_)                                                            \
        /* The fields as a row: of a single-row read (i < 0) or row i of a list read. */    \
        Row row(int i = -1) const                                                           \
        {                                                                                   \
            Row r;                                                                          \
            COLUMNS(QVS_DECL_FROM_FIELD_)                                                   \
            return r;                                                                       \
        }                                                                                   \
        static const ::db::Table& table() { return TABLE; }                                 \
    }

#define QVS_DEFINE_TABLE(TABLE, COLUMNS, STAMPS, KEY, ...)                                  \
    namespace {                                                                             \
    const ::db::ColumnSpec TABLE##_columns[] = {COLUMNS(QVS_DECL_SPEC_)};                   \
    }                                                                                       \
    const ::db::Table TABLE{#TABLE, TABLE##_columns, STAMPS, KEY __VA_OPT__(, ) __VA_ARGS__}
