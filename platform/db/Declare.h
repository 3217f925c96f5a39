#pragma once
// One declaration per table. The header of a record class writes the table's
// columns once, as a column macro, and states what it yields:
//
//   #define IMOCODMT_COLUMNS(X) X(GRPCOD, T3) X(DTLCOD, T30) X(DTLNME, T200) X(DTLTXT, T500) ...
//       ... X(DTLTYP, T30) X(DTLSEQ, T3) X(USETYP, T1)   (a backslash ends each line but the last)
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
// Column types: T<n> text of n bytes, N number, N0 whole number, L long text.
// Audit columns are not written in the macro: the Stamps argument adds them to the
// schema, and the write builders stamp them.
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Record.h"
#include "platform/db/Schema.h"
#include <QString>
#include <initializer_list>
#include <span>
#include <unordered_map>
#include <vector>

namespace db {

template <class Row>
struct RowMember {
    const char* name;
    QString Row::*member;
};

namespace detail {

// The members a write names, found once per thread and name list: its member
// pointers and its column names' texts (interned, so the statement builders find
// their plans by the names' storage).
template <class Row>
struct MemberPick {
    std::vector<QByteArray> asked;  // the names as given, to check a hit against
    std::vector<const char*> addresses;
    bool except = false;
    std::vector<QString Row::*> members;
    std::vector<QString> names;
};

inline size_t hashNames(std::initializer_list<const char*> names, bool except)
{
    size_t h = except ? 0x9E3779B97F4A7C15ull : 0xC2B2AE3D27D4EB4Full;
    for (const char* n : names)
        h = (h ^ reinterpret_cast<size_t>(n)) * 0x100000001B3ull;
    return h ^ names.size();
}

template <class Row>
bool knownMember(const char* name)
{
    for (const RowMember<Row>& m : Row::members())
        if (qstrcmp(m.name, name) == 0)
            return true;
    return false;
}

template <class Row>
MemberPick<Row> makePick(std::initializer_list<const char*> names, bool except)
{
    MemberPick<Row> p;
    p.except = except;
    for (const char* name : names) {
        if (!knownMember<Row>(name))
            throw DbError(QStringLiteral("%1 has no column %2").arg(QLatin1String(Row::tableName), QLatin1String(name)));
        p.asked.emplace_back(name);
        p.addresses.push_back(name);
    }
    const auto chosen = [&](const RowMember<Row>& m) {
        p.members.push_back(m.member);
        p.names.push_back(internName(m.name));
    };
    if (except) {
        for (const RowMember<Row>& m : Row::members()) {
            bool dropped = false;
            for (const char* name : names)
                dropped = dropped || qstrcmp(m.name, name) == 0;
            if (!dropped)
                chosen(m);
        }
    } else {
        for (const char* name : names)
            for (const RowMember<Row>& m : Row::members())
                if (qstrcmp(m.name, name) == 0) {
                    chosen(m);
                    break;
                }
    }
    return p;
}

template <class Row>
const MemberPick<Row>& pick(std::initializer_list<const char*> names, bool except)
{
    thread_local std::unordered_map<size_t, std::vector<MemberPick<Row>>> picks;
    const size_t h = hashNames(names, except);
    std::vector<MemberPick<Row>>& bucket = picks[h];
    for (const MemberPick<Row>& p : bucket) {
        if (p.except != except || p.addresses.size() != names.size())
            continue;
        size_t i = 0;
        for (const char* n : names) {
            if (p.addresses[i] != n || qstrcmp(p.asked[i].constData(), n) != 0)
                break;
            ++i;
        }
        if (i == names.size())
            return p;
    }
    // A list made afresh at every call (names of changing storage) would pile up here.
    if (bucket.size() >= 8)
        bucket.clear();
    bucket.push_back(makePick<Row>(names, except));
    return bucket.back();
}

template <class Row>
std::vector<Col> picked(const Row& row, const MemberPick<Row>& p)
{
    std::vector<Col> out = spareCols(p.members.size() + 4);  // room for the columns a writer adds
    for (size_t i = 0; i < p.members.size(); ++i)
        out.emplace_back(p.names[i], row.*(p.members[i]));
    return out;
}

}  // namespace detail

// Every column of a row with its value, in declaration order.
template <class Row>
std::vector<Col> values(const Row& row)
{
    return detail::picked(row, detail::pick<Row>({}, true));
}

// The named columns of a row, in the order named.
template <class Row>
std::vector<Col> values(const Row& row, std::initializer_list<const char*> only)
{
    return detail::picked(row, detail::pick<Row>(only, false));
}

// Every column of a row but the named ones (a full update leaves out its key).
template <class Row>
std::vector<Col> valuesExcept(const Row& row, std::initializer_list<const char*> drop)
{
    return detail::picked(row, detail::pick<Row>(drop, true));
}

// The key columns of a row, for where().
template <class Row>
std::vector<Col> keyOf(const Table& table, const Row& row)
{
    struct Key {
        const Table* table;
        std::vector<QString Row::*> members;
        std::vector<QString> names;
    };
    thread_local std::vector<Key> keys;
    const Key* key = nullptr;
    for (const Key& k : keys)
        if (k.table == &table)
            key = &k;
    if (!key) {
        Key k{&table, {}, {}};
        for (const QString& column : table.key())
            for (const RowMember<Row>& m : Row::members())
                if (column == QLatin1String(m.name)) {
                    k.members.push_back(m.member);
                    k.names.push_back(internName(m.name));
                }
        keys.push_back(std::move(k));
        key = &keys.back();
    }
    std::vector<Col> out = spareCols(key->members.size());
    for (size_t i = 0; i < key->members.size(); ++i)
        out.emplace_back(key->names[i], row.*(key->members[i]));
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
