#include "platform/db/Query.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "platform/db/Errors.h"
#include "platform/db/Schema.h"
#include "platform/db/Spares.h"
#include "platform/db/Transaction.h"
#include "platform/text/Cp949.h"
#include <QDateTime>
#include <climits>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <deque>
#include <span>
#include <string_view>
#include <unordered_map>

namespace db {

namespace {

thread_local bool emptyNumbersAsNull = false;

// A written column's number; see EmptyNumbersAsNull.
Value writtenNumber(const QString& text, const ColumnDef& column)
{
    if (emptyNumbersAsNull && text.trimmed().isEmpty())
        return Value::null();
    return column.number(text);
}

}  // namespace

EmptyNumbersAsNull::EmptyNumbersAsNull() : was_(emptyNumbersAsNull) { emptyNumbersAsNull = true; }
EmptyNumbersAsNull::~EmptyNumbersAsNull() { emptyNumbersAsNull = was_; }

QString auditStamp()
{
    // Formatted once a second: every local-time conversion makes the C library look at
    // the zone file again, which costs more than the write it stamps. The clock and its zone
    // are the program's (the server's where there is one); a test's fixed day does not move it.
    thread_local qint64 second = -1;
    thread_local int zone = -1;
    thread_local QString stamp;
    const qint64 now = (QDateTime::currentMSecsSinceEpoch() + qvs::clockOffset()) / 1000;
    if (now != second || qvs::clockZoneSerial() != zone) {
        second = now;
        zone = qvs::clockZoneSerial();
        stamp = qvs::clockTimeAt(now * 1000).toString(QStringLiteral("yyyyMMdd HHmmss"));
    }
    return stamp;
}

void requireKeyParts(const char* operation, std::initializer_list<std::pair<const char*, QString>> parts)
{
    QStringList missing;
    for (const auto& [column, value] : parts)
        if (value.isEmpty())
            missing << QString::fromLatin1(column);
    if (!missing.isEmpty())
        throw DbError(QStringLiteral("%1: %2 must be given; nothing was changed")
                          .arg(QLatin1String(operation), missing.join(QStringLiteral(", "))));
}

using SpareCols = ThreadSpares<std::vector<Col>, 4>;

std::vector<Col> spareCols(size_t n)
{
    std::vector<Col> cols;
    SpareCols::take(cols);
    cols.reserve(n);
    return cols;
}

// The storage of columns given up to a statement, for the next spareCols (a list
// of a table's every column, not more).
static void keepCols(std::vector<Col>& cols)
{
    if (cols.capacity() <= 256) {
        cols.clear();
        SpareCols::keep(std::move(cols));
    }
}

struct Rendering;

namespace {
// Counts the times the thread's renderings were let go.
unsigned& renderingsGeneration()
{
    thread_local unsigned generation = 0;
    return generation;
}
}  // namespace

// A statement as the pieces it was written in, one piece after its parent's: the
// statements of a thread form a tree from an empty root. A statement written again
// as before is found piece by piece, without its text being joined anew, and keeps
// its rendering.
struct StatementShape {
    StatementShape* parent = nullptr;
    bool raw = false;      // lines added as they are, else a line joined by a line break
    bool isBytes = false;  // the piece is bytes (an ASCII C string), else line
    QString line;          // held: a text whose storage is shared cannot change under it
    QByteArray bytes;
    std::vector<StatementShape*> children;
    // The children by their piece's hash, once there are many (texts that hold values).
    std::unique_ptr<std::unordered_multimap<size_t, StatementShape*>> index;
    StatementShape* lastChild = nullptr;
    QString text;  // the whole statement up to this piece, once asked
    Rendering* rendering = nullptr;
    unsigned renderedIn = 0;  // the renderings' generation it belongs to
    Engine engine = Engine::SQLite;
};

namespace {

constexpr size_t kMaxShapes = 4096;
constexpr size_t kIndexedChildren = 8;

// The shapes of a thread. Let go only while no query on the thread holds one.
struct ShapeTable {
    StatementShape root;
    std::deque<StatementShape> shapes;
    int open = 0;  // queries holding a shape
    static ShapeTable* get()
    {
        // Null once the thread's table is gone (a query made after it holds none).
        thread_local bool gone = false;
        struct Owner {
            ShapeTable t;
            bool& gone;
            ~Owner() { gone = true; }
        };
        if (gone)
            return nullptr;
        thread_local Owner owner{{}, gone};
        return &owner.t;
    }
    void clear()
    {
        shapes.clear();
        root.children.clear();
        root.index.reset();
        root.lastChild = nullptr;
        root.rendering = nullptr;
    }
};

size_t pieceHash(bool raw, const QString* line, const char* bytes, qsizetype n)
{
    const size_t h = bytes ? qHash(QByteArrayView(bytes, n)) : qHash(QStringView(*line));
    return h ^ (raw ? 0x9E3779B97F4A7C15ull : 0) ^ (bytes ? 0xC2B2AE3D27D4EB4Full : 0);
}

// The child of parent for the piece, made when there is none.
StatementShape* childFor(ShapeTable& table, StatementShape& parent, bool raw, const QString* line, const char* bytes,
                         qsizetype n)
{
    const auto same = [&](const StatementShape* c) {
        if (c->raw != raw || c->isBytes != (bytes != nullptr))
            return false;
        return bytes ? c->bytes.size() == n && std::memcmp(c->bytes.constData(), bytes, size_t(n)) == 0
                     : sameText(c->line, *line);
    };
    if (parent.lastChild && same(parent.lastChild))
        return parent.lastChild;
    StatementShape* found = nullptr;
    size_t hash = 0;
    if (parent.index) {
        hash = pieceHash(raw, line, bytes, n);
        for (auto [it, end] = parent.index->equal_range(hash); !found && it != end; ++it)
            if (same(it->second))
                found = it->second;
    } else {
        for (StatementShape* c : parent.children)
            if (same(c)) {
                found = c;
                break;
            }
    }
    if (!found) {
        StatementShape& c = table.shapes.emplace_back();
        c.parent = &parent;
        c.raw = raw;
        c.isBytes = bytes != nullptr;
        if (bytes)
            c.bytes = QByteArray(bytes, n);
        else if (const_cast<QString*>(line)->data_ptr().d_ptr())
            c.line = *line;
        else  // a literal's or raw data: copied, as raw data may be written over
            c.line = QString(line->constData(), line->size());
        found = &c;
        parent.children.push_back(found);
        if (parent.index)
            parent.index->emplace(hash, found);
        else if (parent.children.size() > kIndexedChildren) {
            parent.index = std::make_unique<std::unordered_multimap<size_t, StatementShape*>>();
            for (StatementShape* k : parent.children)
                parent.index->emplace(
                    pieceHash(k->raw, &k->line, k->isBytes ? k->bytes.constData() : nullptr, k->bytes.size()), k);
        }
    }
    parent.lastChild = found;
    return found;
}

// A piece joined to a statement's text: a line after a line break (none before the
// first), lines added as they are (their first line break dropped when they come first).
template <class Piece>
void joinPiece(QString& text, bool raw, Piece piece)
{
    if (raw) {
        text += text.isEmpty() ? piece.sliced(1) : piece;
        return;
    }
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    text += piece;
}

// The statement's text: its pieces joined, once a shape.
const QString& textOf(StatementShape& s)
{
    if (!s.text.isNull() || !s.parent)
        return s.text;
    std::vector<const StatementShape*> chain;
    qsizetype size = 0;
    for (const StatementShape* p = &s; p->parent; p = p->parent) {
        chain.push_back(p);
        size += (p->isBytes ? p->bytes.size() : p->line.size()) + 1;
    }
    QString t;
    t.reserve(size);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const StatementShape& p = **it;
        if (p.isBytes)
            joinPiece(t, p.raw, QLatin1StringView(p.bytes));
        else
            joinPiece(t, p.raw, QStringView(p.line));
    }
    s.text = t;
    return s.text;
}

}  // namespace

Query::Query(Handling handling, const QString& place)
{
    // Past its size the tree is let go once no query holds a piece of it; while one
    // does, a query past four times that keeps its own text.
    ShapeTable* t = ShapeTable::get();
    if (t && t->shapes.size() > kMaxShapes) {
        if (t->open == 0)
            t->clear();
        else if (t->shapes.size() > 4 * kMaxShapes)
            t = nullptr;
    }
    if (t) {
        ++t->open;
        shape_ = &t->root;
    }
    ThreadSpares<Params>::take(params_);
    init(routeDatabase(handling, place));
}

Query::~Query()
{
    if (shape_)
        if (ShapeTable* t = ShapeTable::get())
            --t->open;
    if (params_.capacity() > 0 && params_.capacity() <= 128) {
        params_.clear();
        ThreadSpares<Params>::keep(std::move(params_));
    }
}

void Query::copyFrom(const Query& o)
{
    database_ = o.database_;
    session_ = o.session_;
    engine_ = o.engine_;
    dialect_ = o.dialect_;
    text_ = o.wholeText();
    params_ = o.params_;
    limit_ = o.limit_;
    result_ = o.result_;
    table_ = o.table_;
    whereStarted_ = o.whereStarted_;
    rendered_ = o.rendered_;
    containsParams_ = o.containsParams_;
    matchesNothing_ = o.matchesNothing_;
}

Query::Query(const Query& o)
{
    copyFrom(o);
}

Query& Query::operator=(const Query& o)
{
    if (this == &o)
        return *this;
    if (shape_) {
        if (ShapeTable* t = ShapeTable::get())
            --t->open;
        shape_ = nullptr;
    }
    copyFrom(o);
    return *this;
}

QString Query::wholeText() const
{
    return shape_ ? textOf(*shape_) : text_;
}

void Query::addLine(const QString& line)
{
    if (ShapeTable* t = shape_ ? ShapeTable::get() : nullptr)
        shape_ = childFor(*t, *shape_, false, &line, nullptr, 0);
    else
        joinPiece(text_, false, QStringView(line));
}

void Query::addLine(const char* bytes, qsizetype n)
{
    if (ShapeTable* t = shape_ ? ShapeTable::get() : nullptr)
        shape_ = childFor(*t, *shape_, false, nullptr, bytes, n);
    else
        joinPiece(text_, false, QLatin1StringView(bytes, n));
}

void Query::addRaw(const QString& lines)
{
    if (ShapeTable* t = shape_ ? ShapeTable::get() : nullptr)
        shape_ = childFor(*t, *shape_, true, &lines, nullptr, 0);
    else
        joinPiece(text_, true, QStringView(lines));
}

void Query::init(QString database)
{
    database_ = std::move(database);
    session_ = &Databases::session(database_);
    engine_ = session_->engine();
    dialect_ = Dialect(engine_);
}

Session& Query::session() { return *session_; }

// Whether text holds needle, found from its first character (a search for one
// character is vectorised; a general text search is many times slower on a select list).
static bool holds(QStringView text, QLatin1StringView needle)
{
    const QChar first = QLatin1Char(needle.front());
    for (qsizetype i = text.indexOf(first); i >= 0; i = text.indexOf(first, i + 1))
        if (text.sliced(i).startsWith(needle))
            return true;
    return false;
}

// "X > ' '", the non-blank test of the statements, leaves out blank and NULL values.
// It never narrows a search in practice, so it must not steer the engine into
// reading the key index end to end: SQLite gets "+X > ' '", PostgreSQL
// "(X || '') > ' '", the same test on an expression no index serves.
static QString nonBlankTests(const QString& line, Engine e)
{
    if ((e != Engine::SQLite && e != Engine::PostgreSQL) || !holds(line, QLatin1String("> ' '")))
        return line;
    static const QRegularExpression test(
        QStringLiteral("(?<![+.A-Za-z0-9_(])([A-Za-z_][A-Za-z0-9_]*(?:\\.[A-Za-z_][A-Za-z0-9_]*)?)(\\s*>\\s*' ')"));
    QString out = line;
    out.replace(test, e == Engine::SQLite ? QStringLiteral("+\\1\\2") : QStringLiteral("(\\1 || '')\\2"));
    return out;
}

static bool blank(QStringView s)
{
    for (QChar c : s)
        if (!c.isSpace())
            return false;
    return true;
}

Query& Query::operator<<(const QString& line)
{
    if (!blank(line))
        addLine(line);
    return *this;
}

// Whether the n bytes at p are all ASCII, eight at a time.
static bool asciiBytes(const char* p, size_t n)
{
    quint64 high = 0;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        high |= w;
    }
    for (; i < n; ++i)
        high |= static_cast<unsigned char>(p[i]);
    return (high & 0x8080808080808080ull) == 0;
}

Query& Query::operator<<(const char* line)
{
    // Statement lines are mostly ASCII literals: append them without a temporary text.
    const size_t n = std::strlen(line);
    if (!asciiBytes(line, n))
        return *this << QString::fromUtf8(line, qsizetype(n));
    size_t first = 0;
    while (first < n && (line[first] == ' ' || line[first] == '\t' || line[first] == '\n' || line[first] == '\r'))
        ++first;
    if (first == n)
        return *this;
    addLine(line, qsizetype(n));
    return *this;
}

static QString firstParam(const QString& line)
{
    static const QRegularExpression re(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    const auto m = re.match(line);
    return m.hasMatch() ? m.captured(1) : QString();
}

namespace {

// Per thread, by the address of a C string: its characters and what was made of them.
// A hit is checked against the characters, so a reused buffer is never mistaken.
template <class Made>
class ByAddress {
public:
    template <class Make>
    Made get(const char* s, Make make)
    {
        // The addresses met last, each in a slot of its own bits: found without the
        // map's division of the address.
        Entry*& recent = recent_[(reinterpret_cast<quintptr>(s) >> 3) & (kRecent - 1)];
        if (recent && recent->first == s && qstrcmp(recent->second.first.constData(), s) == 0)
            return recent->second.second;
        if (auto it = map_.find(s); it != map_.end() && qstrcmp(it->second.first.constData(), s) == 0) {
            recent = &*it;
            return it->second.second;
        }
        if (map_.size() >= 4096) {
            map_.clear();
            std::fill(std::begin(recent_), std::end(recent_), nullptr);
        }
        auto& slot = map_[s];
        slot = {QByteArray(s), make(s)};
        recent = &*map_.find(s);
        return slot.second;
    }

private:
    using Map = std::unordered_map<const char*, std::pair<QByteArray, Made>>;
    using Entry = typename Map::value_type;
    static constexpr size_t kRecent = 64;
    Map map_;
    Entry* recent_[kRecent] = {};
};

}  // namespace

// A name's text in storage that lives as long as the program: a copy of it touches
// no reference count (a statement binds dozens of names at every run). Kept per
// thread and text; past a generous number of names (which only names made from data
// would reach), a name is an ordinary text again.
static QString lastingName(QStringView text)
{
    thread_local std::unordered_map<std::u16string_view, QString> kept;
    const std::u16string_view key(text.utf16(), size_t(text.size()));
    if (auto it = kept.find(key); it != kept.end())
        return it->second;
    if (kept.size() >= 16384)
        return text.toString();
    auto* chars = new char16_t[size_t(text.size()) + 1];  // never freed: see above
    std::copy(text.utf16(), text.utf16() + text.size(), chars);
    chars[text.size()] = u'\0';
    const QString lasting = QString::fromRawData(reinterpret_cast<const QChar*>(chars), text.size());
    kept.emplace(std::u16string_view(chars, size_t(text.size())), lasting);
    return lasting;
}

QString internName(const char* name)
{
    thread_local ByAddress<QString> names;
    return names.get(name, [](const char* s) { return lastingName(QString::fromLatin1(s)); });
}

// The parameter a condition line given as a literal names, found once per thread.
static QString paramOfLine(const char* line)
{
    thread_local ByAddress<QString> params;
    return params.get(line, [](const char* s) { return firstParam(QString::fromUtf8(s)); });
}

Query& Query::opt(const QString& arg, const char* line)
{
    if (arg.isEmpty())
        return *this;
    *this << line;
    return bind(paramOfLine(line), arg);
}

Query& Query::optNum(const QString& arg, const char* line)
{
    if (arg.isEmpty())
        return *this;
    *this << line;
    return bindNum(paramOfLine(line), arg);
}

Query& Query::opt(const QString& arg, const QString& line)
{
    if (arg.isEmpty())
        return *this;
    *this << line;
    return bind(firstParam(line), arg);
}

Query& Query::optNum(const QString& arg, const QString& line)
{
    if (arg.isEmpty())
        return *this;
    *this << line;
    return bindNum(firstParam(line), arg);
}

Query& Query::optPosition(const QString& arg, const QString& line)
{
    if (arg.isEmpty())
        return *this;
    const QString name = firstParam(line);
    const Value v = Value::position(arg, name);
    *this << line;
    return bindValue(name, v);
}

// Whether a value holds the character NUL (values are mostly a few characters).
static bool holdsNul(const QString& text)
{
    const qsizetype n = text.size();
    if (n > 32)
        return text.contains(QChar(0));
    // Four units at a time: a lane of zero leaves its top bit set here. (utf16() would
    // copy a literal's text to end it.)
    const auto* p = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        if ((w - 0x0001000100010001ull) & ~w & 0x8000800080008000ull)
            return true;
    }
    for (; i < n; ++i)
        if (p[i] == 0)
            return true;
    return false;
}

// Whether a parameter name is in upper case already (names are mostly ASCII).
static bool upperName(QStringView n)
{
    for (QChar c : n) {
        if (c.unicode() >= 0x80)
            return n.toString().isUpper();
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            return false;
    }
    return true;
}

Query& Query::bindValue(const QString& name, const Value& v)
{
    // PostgreSQL would cut the text at a NUL and report success; no engine keeps one.
    if (v.kind == Value::Text && holdsNul(v.text))
        throw DbError(QStringLiteral("the value of :%1 holds the character NUL; nothing was run").arg(name));
    QString n = name.startsWith(QLatin1Char(':')) ? name.mid(1) : name;
    if (!upperName(n))
        n = n.toUpper();
    for (Param& p : params_)
        if (sameText(p.name, n)) {
            p.value = v;
            return *this;
        }
    if (params_.empty())
        params_.reserve(8);
    params_.push_back({std::move(n), v});
    return *this;
}

Query& Query::bindNew(const QString& name, const QString& text)
{
    const Value v = Value::fromText(text);
    if (v.kind == Value::Text && holdsNul(v.text))
        throw DbError(QStringLiteral("the value of :%1 holds the character NUL; nothing was run").arg(name));
    params_.push_back({name, v});
    return *this;
}

Query& Query::bind(const QString& name, const QString& text)
{
    // The common case, an upper-case name without its colon bound for the first time,
    // goes without a temporary value.
    if (!name.startsWith(QLatin1Char(':')) && upperName(name))
        return bindText(name, text);
    return bindValue(name, Value::fromText(text));
}

Query& Query::bindText(const QString& name, QString text)
{
    if (text.isEmpty() || holdsNul(text))
        return bindValue(name, Value::fromText(text));
    for (Param& p : params_)
        if (sameText(p.name, name)) {
            p.value = Value::fromText(text);
            return *this;
        }
    if (params_.empty())
        params_.reserve(8);
    // Made in place: the copy of a name (mostly of lasting storage) is inline, an
    // assignment to a text is not.
    params_.push_back(Param{name, Value{Value::Text, std::move(text), 0}});
    return *this;
}

QString Query::bindList(const char* prefix, const QStringList& values)
{
    QString marks;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString name = QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i + 1, 2, 10, QLatin1Char('0'));
        bind(name, values[i]);
        marks += (i ? QStringLiteral(", :") : QStringLiteral(":")) + name;
    }
    return marks;
}

Query& Query::bindNum(const QString& name, const QString& text)
{
    // A value compared, typed or read: surrounding blanks do not count.
    return bindValue(name, Value::numeric(text.trimmed(), name));
}

Query& Query::orderBy(const QString& sort, std::initializer_list<SortChoice> choices, const char* defaultItems)
{
    for (const SortChoice& c : choices)
        if (sort == QLatin1String(c.first))
            return orderBy(c.second);
    return orderBy(defaultItems);
}

Query& Query::orderBy(const char* items) { return *this << dialect_.orderBy(QString::fromLatin1(items)); }

Query& Query::limit(int n)
{
    limit_ = n;
    return *this;
}

constexpr size_t kMaxWritePlans = 1024;
// The head of a writer's statement for one table, column list and audit, made once
// per thread: its text, each column's declaration, the audit parameters. Found by
// the storage of the columns' names (the interned texts), checked against them.
struct WritePlan {
    const Table* table = nullptr;
    Audit audit = Audit::None;
    bool update = false;
    std::vector<QString> names;  // the columns as given; holds their storage
    std::vector<const ColumnDef*> defs;  // nullptr: no column of the table
    QStringList audits;  // the audit columns
    enum AuditValue { Stamp, User, Workstation };
    std::vector<AuditValue> auditValues;  // what each audit column holds
    // Every name a distinct upper-case column and none an audit column: the values
    // go into a fresh parameter list without a search for an earlier binding.
    bool distinct = true;
    QString text;  // "INSERT INTO T (..)\nVALUES (..)" or "UPDATE T\n   SET .."
};

namespace {

QStringList auditColumns(Audit audit)
{
    switch (audit) {
    case Audit::None: return {};
    case Audit::Edit: return {QStringLiteral("EDTDAT"), QStringLiteral("EDITID"), QStringLiteral("EDITIP")};
    case Audit::Entry:
        return {QStringLiteral("ENTDAT"), QStringLiteral("ENTEID"), QStringLiteral("EDTDAT"), QStringLiteral("EDITID"),
                QStringLiteral("EDITIP")};
    }
    return {};
}

size_t planHash(const Table& table, const std::vector<Col>& cols, Audit audit, bool update)
{
    size_t h = reinterpret_cast<size_t>(&table) ^ (size_t(audit) << 1) ^ size_t(update);
    for (const Col& c : cols)
        h = ((h ^ reinterpret_cast<size_t>(c.name.constData())) * 0x100000001B3ull) ^ size_t(c.name.size());
    return h;
}

WritePlan makeWritePlan(const Table& table, const std::vector<Col>& cols, Audit audit, bool update)
{
    WritePlan p;
    p.table = &table;
    p.audit = audit;
    p.update = update;
    p.audits = auditColumns(audit);
    for (const QString& a : p.audits)
        p.auditValues.push_back(a == QLatin1String("EDITIP")       ? WritePlan::Workstation
                                : a.endsWith(QLatin1String("DAT")) ? WritePlan::Stamp
                                                                   : WritePlan::User);
    QStringList items;
    for (const Col& c : cols) {
        p.names.push_back(c.name);
        p.defs.push_back(table.column(c.name));
        p.distinct = p.distinct && upperName(c.name) && !c.name.startsWith(QLatin1Char(':')) &&
                     !p.audits.contains(c.name) && !items.contains(c.name);
        items << c.name;
    }
    items << p.audits;
    if (update) {
        QStringList sets;
        for (const QString& n : items)
            sets << QStringLiteral("%1 = :%1").arg(n);
        p.text = QStringLiteral("UPDATE %1\n   SET ").arg(table.name()) + sets.join(QStringLiteral(", "));
    } else {
        QStringList marks;
        for (const QString& n : items)
            marks << QLatin1Char(':') + n;
        p.text = QStringLiteral("INSERT INTO %1 (%2)\nVALUES (%3)")
                     .arg(table.name(), items.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }
    return p;
}

// A statement shape's plan kept per thread: found by its hash, `same` and its
// columns' names, made by `make` when missing; the kept plans are dropped once
// `most` were made.
template <class Plan, class Same, class Make>
const Plan& keptPlan(std::unordered_map<size_t, std::vector<Plan>>& plans, size_t& count, size_t most, size_t hash,
                     const std::vector<Col>& cols, Same same, Make make)
{
    if (auto it = plans.find(hash); it != plans.end())
        for (const Plan& p : it->second) {
            if (!same(p) || p.names.size() != cols.size())
                continue;
            size_t i = 0;
            while (i < cols.size() && sameText(p.names[i], cols[i].name))
                ++i;
            if (i == cols.size())
                return p;
        }
    if (count >= most) {
        plans.clear();
        count = 0;
    }
    ++count;
    std::vector<Plan>& bucket = plans[hash];
    bucket.push_back(make());
    return bucket.back();
}

const WritePlan& writePlan(const Table& table, const std::vector<Col>& cols, Audit audit, bool update)
{
    thread_local std::unordered_map<size_t, std::vector<WritePlan>> plans;
    thread_local size_t count = 0;
    // Column lists that vary call by call (optional columns) would pile up here.
    return keptPlan(
        plans, count, kMaxWritePlans, planHash(table, cols, audit, update), cols,
        [&](const WritePlan& p) { return p.table == &table && p.audit == audit && p.update == update; },
        [&] { return makeWritePlan(table, cols, audit, update); });
}

}  // namespace

static void checkWidth(const Table& table, const ColumnDef& def, const Col& c)
{
    // A server of the site refuses a text wider than its column, and fixed-width
    // outputs would cut it: refuse it here, on every engine, before anything runs.
    // The value itself is not repeated: it may be a resident or card number.
    // A character takes one or two bytes: a text of up to half the width fits.
    if (def.type != ColumnDef::Text || def.length <= 0 || c.hasValue || c.text.size() * 2 <= def.length)
        return;
    const int bytes = cp949::byteLength(c.text);
    if (bytes > def.length)
        throw WidthError(table.name(), c.name, def.length, bytes);
}

void Query::bindPlanned(const WritePlan& plan, std::vector<Col>& cols, bool take)
{
    // Conversions first: nothing runs when one fails.
    const bool fresh = plan.distinct && params_.empty();
    if (fresh)
        params_.reserve(cols.size() + size_t(plan.audits.size()));
    for (size_t i = 0; i < cols.size(); ++i) {
        Col& c = cols[i];
        const ColumnDef* def = plan.defs[i];
        if (!def)
            throw DbError(QStringLiteral("%1 has no column %2; nothing was written").arg(plan.table->name(), c.name));
        checkWidth(*plan.table, *def, c);
        if (!fresh) {
            if (c.hasValue)
                bindValue(c.name, c.value);
            else if (def->type == ColumnDef::Number)
                bindValue(c.name, writtenNumber(c.text, *def));
            else
                bind(c.name, c.text);
            continue;
        }
        // The name copied, not assigned: an assignment to a text is a call.
        Param& p = params_.emplace_back(Param{plan.names[i], Value{}});
        if (c.hasValue)
            p.value = c.value;
        else if (def->type == ColumnDef::Number)
            p.value = writtenNumber(c.text, *def);
        else if (!c.text.isEmpty()) {
            p.value.kind = Value::Text;
            p.value.text = take ? std::move(c.text) : c.text;
        }
        // PostgreSQL would cut the text at a NUL and report success; no engine keeps one.
        if (p.value.kind == Value::Text && holdsNul(p.value.text)) {
            params_.clear();
            throw DbError(QStringLiteral("the value of :%1 holds the character NUL; nothing was run").arg(c.name));
        }
    }
    if (!fresh) {
        bindAudit(plan.audit);
        return;
    }
    const QString stamp = plan.audits.isEmpty() ? QString() : auditStamp();
    for (size_t i = 0; i < plan.auditValues.size(); ++i) {
        const WritePlan::AuditValue v = plan.auditValues[i];
        params_.push_back({plan.audits[qsizetype(i)],
                           Value::fromText(v == WritePlan::Stamp  ? stamp
                                           : v == WritePlan::User ? G_UserId
                                                                  : G_EditIp)});
    }
}

Query& Query::bindAudit(Audit audit)
{
    if (audit == Audit::Entry) {
        bind(QStringLiteral("ENTDAT"), auditStamp());
        bind(QStringLiteral("ENTEID"), G_UserId);
    }
    if (audit != Audit::None) {
        bind(QStringLiteral("EDTDAT"), auditStamp());
        bind(QStringLiteral("EDITID"), G_UserId);
        bind(QStringLiteral("EDITIP"), G_EditIp);
    }
    return *this;
}

Query& Query::writeHead(const Table& table, std::vector<Col>& cols, Audit audit, bool update, bool take)
{
    table_ = &table;
    const WritePlan& plan = writePlan(table, cols, audit, update);
    bindPlanned(plan, cols, take);
    // A piece of lasting storage: the statement is found by it.
    *this << plan.text;
    return *this;
}

Query& Query::insert(const Table& table, const std::vector<Col>& cols, Audit audit)
{
    return writeHead(table, const_cast<std::vector<Col>&>(cols), audit, false, false);
}

Query& Query::insert(const Table& table, std::vector<Col>&& cols, Audit audit)
{
    writeHead(table, cols, audit, false, true);
    keepCols(cols);
    return *this;
}

Query& Query::insertNext(const Table& table, std::vector<Col>&& cols, const char* numberColumn,
                        const std::vector<Col>& scope, const QString& condition, Audit audit)
{
    const QString number = internName(numberColumn);
    const ColumnDef* def = table.column(number);
    if (!def || def->type != ColumnDef::Number)
        throw DbError(QStringLiteral("%1 has no number column %2; nothing was written").arg(table.name(), number));
    for (const Col& c : cols)
        if (sameText(c.name, number))
            throw DbError(QStringLiteral("%1: %2 is drawn, not given; nothing was written").arg(table.name(), number));
    table_ = &table;
    const WritePlan& plan = writePlan(table, cols, audit, false);
    bindPlanned(plan, cols, true);
    QStringList items(plan.names.begin(), plan.names.end());
    items << plan.audits;
    QStringList marks;
    for (const QString& n : items)
        marks << QLatin1Char(':') + n;
    *this << QStringLiteral("INSERT INTO %1 (%2, %3)").arg(table.name(), items.join(QStringLiteral(", ")), number);
    *this << QStringLiteral("SELECT %1, N.NEXTNO").arg(marks.join(QStringLiteral(", ")));
    *this << QStringLiteral("  FROM (SELECT COALESCE(MAX(%1), 0) + 1 AS NEXTNO").arg(number);
    *this << QStringLiteral("          FROM %1").arg(table.name());
    where(scope);
    *this << condition;
    *this << QStringLiteral("       ) N");
    *this << QStringLiteral(" WHERE N.NEXTNO <= %1").arg(kMostWholeNumber);
    return *this;
}

namespace {

// The highest number of numberColumn among the rows of the scope, as text (empty: none).
QString highestNumber(Handling handling, const QString& place, const Table& table, const QString& number,
                      const std::vector<Col>& scope, const QString& condition)
{
    Query q(handling, place);
    q << QStringLiteral("SELECT MAX(%1) AS %1").arg(number) << QStringLiteral("  FROM %1").arg(table.name());
    q.where(scope);
    q << condition;
    return q.open() > 0 ? q.result().at(0, 0) : QString();
}

}  // namespace

qint64 insertWithNextNumber(Handling handling, const QString& place, const Table& table, std::vector<Col>&& cols,
                            const char* numberColumn, const std::vector<Col>& scope, const QString& condition,
                            Audit audit)
{
    const QString number = internName(numberColumn);
    Query q(handling, place);
    q.insertNext(table, std::move(cols), numberColumn, scope, condition, audit);
    const QString returning = q.d().returning(number);
    if (!returning.isEmpty()) {
        q << returning;
        if (q.open() > 0)
            return qint64(toNumber(q.result().at(0, 0), number));
    } else if (q.exec() > 0) {
        return qint64(toNumber(highestNumber(handling, place, table, number, scope, condition), number));
    }
    // Nothing inserted: the next number does not fit. Refused as writing it would be.
    const qint64 next = followingNumber(highestNumber(handling, place, table, number, scope, condition), number);
    table.column(number)->number(QString::number(next));
    throw DbError(QStringLiteral("%1: no row was inserted under %2 %3").arg(table.name(), number).arg(next));
}

namespace {

// The text and parameter names of a multi-row insert of one table, column list,
// audit and number of rows, made once per thread: a day's findings are written
// in statements of the same few shapes, hundreds of values each.
struct RowsPlan {
    const Table* table = nullptr;
    Audit audit = Audit::None;
    size_t rows = 0;
    std::vector<QString> names;          // the columns as given; holds their storage
    std::vector<const ColumnDef*> defs;  // nullptr: no column of the table
    std::vector<QString> params;         // each row's names, row by row (upper case)
    QString head, values;                // "INSERT INTO T (..)", "VALUES (..),\n (..)"
};

RowsPlan makeRowsPlan(const Table& table, const std::vector<Col>& cols, Audit audit, size_t rows)
{
    RowsPlan p;
    p.table = &table;
    p.audit = audit;
    p.rows = rows;
    QStringList names;
    for (const Col& c : cols) {
        p.names.push_back(c.name);
        p.defs.push_back(table.column(c.name));
        names << c.name;
    }
    const QStringList audits = auditColumns(audit);
    QStringList values;
    p.params.reserve(rows * cols.size());
    for (size_t i = 0; i < rows; ++i) {
        const QString suffix = QStringLiteral("_%1").arg(i);
        QStringList marks;
        for (const Col& c : cols) {
            marks << QLatin1Char(':') + c.name + suffix;
            p.params.push_back((c.name + suffix).toUpper());
        }
        for (const QString& a : audits)
            marks << QLatin1Char(':') + a;
        values << QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    p.head = QStringLiteral("INSERT INTO %1 (%2)").arg(table.name(), (names + audits).join(QStringLiteral(", ")));
    p.values = QStringLiteral("VALUES ") + values.join(QStringLiteral(",\n       "));
    return p;
}

const RowsPlan& rowsPlan(const Table& table, const std::vector<Col>& cols, Audit audit, size_t rows)
{
    thread_local std::unordered_map<size_t, std::vector<RowsPlan>> plans;
    thread_local size_t count = 0;
    // A few shapes are written again and again; the others are not kept long.
    return keptPlan(
        plans, count, 256, planHash(table, cols, audit, false) ^ (rows * 0x9E3779B97F4A7C15ull), cols,
        [&](const RowsPlan& p) { return p.table == &table && p.audit == audit && p.rows == rows; },
        [&] { return makeRowsPlan(table, cols, audit, rows); });
}

}  // namespace

namespace {

// The rows of one multi-row statement name the same columns, in one order.
void requireOneShape(const Table& table, const std::vector<std::vector<Col>>& rows, const char* verb)
{
    const std::vector<Col>& first = rows.front();
    for (const std::vector<Col>& row : rows) {
        bool same = row.size() == first.size();
        for (size_t k = 0; same && k < row.size(); ++k)
            same = sameText(row[k].name, first[k].name);
        if (!same)
            throw DbError(QStringLiteral("%1: the rows of one %2 name different columns; nothing was written")
                              .arg(table.name(), QLatin1String(verb)));
    }
}

// A value of a multi-row statement as it is bound under `name`, checked and
// converted as a one-row writer does.
Value rowValue(const Table& table, const ColumnDef* def, const Col& c, const QString& name)
{
    if (!def)
        throw DbError(QStringLiteral("%1 has no column %2; nothing was written").arg(table.name(), c.name));
    checkWidth(table, *def, c);
    Value v = c.hasValue                       ? c.value
              : def->type == ColumnDef::Number ? writtenNumber(c.text, *def)
                                               : Value::fromText(c.text);
    if (v.kind == Value::Text && holdsNul(v.text))
        throw DbError(QStringLiteral("the value of :%1 holds the character NUL; nothing was run").arg(name));
    return v;
}

// A key value of a multi-row update, as where() binds a key: a number compared
// without its blanks, no width checked (a wider key matches no row).
Value rowKeyValue(const ColumnDef& def, const Col& c, const QString& name)
{
    Value v = c.hasValue                      ? c.value
              : def.type == ColumnDef::Number ? def.number(c.text.trimmed())
                                              : Value::fromText(c.text);
    if (v.kind == Value::Text && holdsNul(v.text))
        throw DbError(QStringLiteral("the value of :%1 holds the character NUL; nothing was run").arg(name));
    return v;
}

}  // namespace

Query& Query::insertRows(const Table& table, const std::vector<std::vector<Col>>& rows, Audit audit)
{
    if (rows.empty())
        throw DbError(QStringLiteral("%1: no row to insert").arg(table.name()));
    table_ = &table;
    requireOneShape(table, rows, "insert");
    const RowsPlan& plan = rowsPlan(table, rows.front(), audit, rows.size());
    // Conversions and checks first: nothing runs when one fails. Each name is new to
    // the statement, so it is added without a search among the others.
    params_.reserve(params_.size() + plan.params.size() + 5);
    size_t n = 0;
    for (const std::vector<Col>& row : rows)
        for (size_t k = 0; k < row.size(); ++k, ++n)
            params_.push_back({plan.params[n], rowValue(table, plan.defs[k], row[k], plan.params[n])});
    *this << plan.head;
    *this << plan.values;
    bindAudit(audit);
    return *this;
}

Query& Query::updateRows(const Table& table, size_t keyColumns, const std::vector<std::vector<Col>>& rows,
                         Audit audit)
{
    if (rows.empty())
        throw DbError(QStringLiteral("%1: no row to update").arg(table.name()));
    if (!updatesRows(engine_))
        throw DbError(QStringLiteral("%1: the engine updates one row a statement").arg(table.name()));
    const std::vector<Col>& first = rows.front();
    if (keyColumns == 0 || keyColumns >= first.size())
        throw DbError(QStringLiteral("%1: an update of rows needs key and value columns").arg(table.name()));
    table_ = &table;
    requireOneShape(table, rows, "update");
    std::vector<const ColumnDef*> defs;
    QStringList names, sets, keys;
    for (size_t k = 0; k < first.size(); ++k) {
        const ColumnDef* def = table.column(first[k].name);
        if (!def)
            throw DbError(QStringLiteral("%1 has no column %2; nothing was written").arg(table.name(), first[k].name));
        defs.push_back(def);
        names << first[k].name;
        (k < keyColumns ? keys : sets)
            << (k < keyColumns ? QStringLiteral("%1.%2 = R_.%2").arg(table.name(), first[k].name)
                               : QStringLiteral("%1 = R_.%1").arg(first[k].name));
    }
    for (const QString& a : auditColumns(audit))
        if (a != QLatin1String("ENTDAT") && a != QLatin1String("ENTEID"))
            sets << QStringLiteral("%1 = :%1").arg(a);
    QList<QStringList> values;
    values.reserve(qsizetype(rows.size()));
    params_.reserve(params_.size() + rows.size() * first.size() + 3);
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<Col>& row = rows[i];
        QStringList marks;
        for (size_t k = 0; k < row.size(); ++k) {
            const Col& c = row[k];
            const QString name = QStringLiteral("%1_%2").arg(c.name).arg(i).toUpper();
            params_.push_back(
                {name, k < keyColumns ? rowKeyValue(*defs[k], c, name) : rowValue(table, defs[k], c, name)});
            // The server types bound values of a row source as text.
            marks << (defs[k]->type == ColumnDef::Number && engine_ == Engine::PostgreSQL
                          ? QStringLiteral("CAST(:%1 AS %2)").arg(name, dialect_.numberType())
                          : QLatin1Char(':') + name);
        }
        values << marks;
    }
    *this << dialect_.withRows(QStringLiteral("R_"), names, values)
          << QStringLiteral("UPDATE %1").arg(table.name())
          << QStringLiteral("   SET %1").arg(sets.join(QStringLiteral(", ")))
          << QStringLiteral("  FROM R_")
          << QStringLiteral(" WHERE %1").arg(keys.join(QStringLiteral("\n   AND ")));
    bindAudit(audit);
    return *this;
}

namespace {

// The rows in parts of at most about kValuesPerStatement values, a part ending
// before a key (its first keyColumns texts) it holds already.
std::vector<std::pair<size_t, size_t>> rowParts(const std::vector<std::vector<Col>>& rows, size_t keyColumns)
{
    std::vector<std::pair<size_t, size_t>> parts;
    if (rows.empty())
        return parts;
    const size_t most = std::max<size_t>(1, kValuesPerStatement / std::max<size_t>(1, rows.front().size()));
    QSet<QString> keys;
    size_t from = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        QString key;
        for (size_t k = 0; k < keyColumns && k < rows[i].size(); ++k)
            key += (rows[i][k].hasValue ? rows[i][k].value.text : rows[i][k].text) + QChar(0x1F);
        if (i - from == most || (keyColumns > 0 && keys.contains(key))) {
            parts.emplace_back(from, i);
            from = i;
            keys.clear();
        }
        keys.insert(key);
    }
    parts.emplace_back(from, rows.size());
    return parts;
}

}  // namespace

long long insertRowsInParts(Handling h, const QString& place, const Table& table,
                            const std::vector<std::vector<Col>>& rows, Audit audit)
{
    long long n = 0;
    for (const auto& [from, to] : rowParts(rows, 0)) {
        Query q(h, place);
        q.insertRows(table, std::vector<std::vector<Col>>(rows.begin() + from, rows.begin() + to), audit);
        n += q.exec();
    }
    return n;
}

long long updateRowsInParts(Handling h, const QString& place, const Table& table, size_t keyColumns,
                            const std::vector<std::vector<Col>>& rows, Audit audit)
{
    long long n = 0;
    if (rows.empty())
        return n;
    if (!Query::updatesRows(Databases::session(routeDatabase(h, place)).engine())) {
        for (const std::vector<Col>& row : rows) {
            Query q(h, place);
            q.update(table, std::vector<Col>(row.begin() + keyColumns, row.end()), audit);
            q.where(std::vector<Col>(row.begin(), row.begin() + keyColumns));
            n += q.exec();
        }
        return n;
    }
    for (const auto& [from, to] : rowParts(rows, keyColumns)) {
        Query q(h, place);
        q.updateRows(table, keyColumns, std::vector<std::vector<Col>>(rows.begin() + from, rows.begin() + to), audit);
        n += q.exec();
    }
    return n;
}

Query& Query::update(const Table& table, const std::vector<Col>& cols, Audit audit)
{
    return writeHead(table, const_cast<std::vector<Col>&>(cols), audit, true, false);
}

Query& Query::update(const Table& table, std::vector<Col>&& cols, Audit audit)
{
    writeHead(table, cols, audit, true, true);
    keepCols(cols);
    return *this;
}

Query& Query::deleteFrom(const Table& table)
{
    table_ = &table;
    return *this << QStringLiteral("DELETE FROM %1").arg(table.name());
}

namespace {

// A key column's parameter: "K_" and the column name.
struct KeyParam {
    QString name;
    bool upper;  // the name is in upper case already
};

// The condition lines of a key's columns, in their order, made once per thread and
// found by the names' storage (the interned column names): the statement takes
// them in one piece.
struct KeyClause {
    std::vector<QString> columns;  // the names as given; holds their storage
    std::vector<KeyParam> params;
    // A line a column: "\n WHERE X = :K_X" first, then "\n   AND X = :K_X" (every
    // line an AND after an earlier key's).
    QString text;
    bool started;
};

const KeyClause& keyClause(const Col* keys, size_t n, bool started)
{
    thread_local std::unordered_map<size_t, std::vector<KeyClause>> clauses;
    thread_local size_t count = 0;
    size_t h = n * 2 + size_t(started);
    for (size_t i = 0; i < n; ++i)
        h = ((h ^ reinterpret_cast<size_t>(keys[i].name.constData())) * 0x100000001B3ull) ^ size_t(keys[i].name.size());
    if (auto it = clauses.find(h); it != clauses.end())
        for (const KeyClause& c : it->second) {
            if (c.started != started || c.columns.size() != n)
                continue;
            size_t i = 0;
            while (i < n && sameText(c.columns[i], keys[i].name))
                ++i;
            if (i == n)
                return c;
        }
    if (count >= 1024) {
        clauses.clear();
        count = 0;
    }
    ++count;
    KeyClause c;
    c.started = started;
    for (size_t i = 0; i < n; ++i) {
        const QString& column = keys[i].name;
        const QString param = lastingName(QString(QLatin1String("K_") + column));
        c.columns.push_back(column);
        c.params.push_back({param, param == param.toUpper()});
        c.text += (started || i > 0 ? QStringLiteral("\n   AND %1 = :%2") : QStringLiteral("\n WHERE %1 = :%2"))
                      .arg(column, param);
    }
    std::vector<KeyClause>& bucket = clauses[h];
    bucket.push_back(std::move(c));
    return bucket.back();
}

}  // namespace

Query& Query::where(Col* keys, size_t n, bool take)
{
    if (n == 0)
        return *this;
    // A key parameter is named after its column with a K prefix, so that an
    // update may set the same column it selects by.
    const KeyClause& clause = keyClause(keys, n, whereStarted_);
    addRaw(clause.text);
    whereStarted_ = true;
    for (size_t i = 0; i < n; ++i) {
        Col& k = keys[i];
        const KeyParam& param = clause.params[i];
        if (k.hasValue)
            bindValue(param.name, k.value);
        else if (const ColumnDef* def = table_ ? table_->column(k.name) : nullptr; def && def->type == ColumnDef::Number)
            bindValue(param.name, def->number(k.text.trimmed()));  // a key compared: blanks do not count
        else if (param.upper)
            bindText(param.name, take ? std::move(k.text) : k.text);
        else
            bind(param.name, k.text);
    }
    return *this;
}

Query& Query::where(std::vector<Col>&& keys)
{
    where(keys.data(), keys.size(), true);
    keepCols(keys);
    return *this;
}

QString Query::holdLine(const char* operation, const QString& ofColumn) const
{
    requireTransaction(operation);
    return dialect_.holdLine(ofColumn);
}

Query& Query::bindContains(const QString& name, const QString& text)
{
    if (engine_ == Engine::PostgreSQL)
        containsParams_ << (name.startsWith(QLatin1Char(':')) ? name.mid(1) : name).toUpper();
    return bind(name, QLatin1Char('%') + text + QLatin1Char('%'));
}

Query& Query::bindContains(const QString& name, const QString& text, const Table& table,
                           std::initializer_list<const char*> columns)
{
    // Widths count code page 949 bytes; the user's '%' takes none.
    const qsizetype literal = qsizetype(cp949::byteLength(text)) - text.count(QLatin1Char('%'));
    int widest = 0;
    for (const char* c : columns) {
        const ColumnDef* col = table.column(QLatin1String(c));
        widest = col == nullptr || col->type == ColumnDef::LongText || col->length <= 0 ? INT_MAX
                                                                                       : std::max(widest, col->length);
        if (widest == INT_MAX)
            break;
    }
    if (literal > widest) {
        matchesNothing_ = true;
        return bind(name, QString());
    }
    return bindContains(name, text);
}

namespace {

// The runs of a search text between its wildcards, as code points.
std::vector<QList<uint>> literalRuns(const QString& text)
{
    std::vector<QList<uint>> runs;
    for (const QString& run : text.split(QRegularExpression(QStringLiteral("[%_]")), Qt::SkipEmptyParts))
        runs.push_back(run.toUcs4());
    return runs;
}

QString pointsText(const QList<uint>& points, qsizetype from, qsizetype n)
{
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()) + from, n);
}

// A pair of two ASCII digits: not in a bigram index (most rows of a number column hold it).
bool twoDigits(const QList<uint>& run)
{
    return run.size() == 2 && run[0] >= '0' && run[0] <= '9' && run[1] >= '0' && run[1] <= '9';
}

QString ftsPhrase(const QString& text)
{
    return QLatin1Char('"') + QString(text).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

// How often each trigram stands in a sample of a table's rows (each row's counted
// once), taken once in a while per database and table: neither engine's trigram
// index counts a trigram's rows without reading them all.
struct TrigramSample {
    QHash<QString, int> seen;
    int rows = 0;
    qint64 takenMs = 0;
};
constexpr qint64 kSampleLifeMs = 30 * 60 * 1000;
// A trigram seen in more than this share of the sample is common.
constexpr double kCommonShare = 0.2;

TrigramSample sampledTrigrams(Session& s, const QString& database, const Table& table, const Table::Index& ix)
{
    static QMutex mutex;
    static QHash<QString, TrigramSample> samples;  // database and table name
    const QString key = database + QLatin1Char('|') + table.name();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    {
        const QMutexLocker lock(&mutex);
        const auto it = samples.constFind(key);
        if (it != samples.constEnd() && now - it->takenMs < kSampleLifeMs)
            return *it;
    }
    // Some two thousand rows in runs spread over the table, whatever its size.
    const QString cols = ix.columns.join(QStringLiteral(", "));
    QString sql;
    if (s.engine() == Engine::PostgreSQL) {
        sql = QStringLiteral("SELECT %1 FROM %2 TABLESAMPLE SYSTEM (LEAST(100, 2000.0 / GREATEST(1, "
                             "pg_relation_size('%2'::regclass) / 8192)))")
                  .arg(cols, table.name());
    } else {
        QStringList parts;
        for (int k = 0; k < 20; ++k)
            parts << QStringLiteral("SELECT * FROM (SELECT %1 FROM %2 WHERE rowid >= (SELECT MAX(rowid) FROM %2) * %3 / 20 "
                                    "LIMIT 100)")
                         .arg(cols, table.name())
                         .arg(k);
        sql = parts.join(QStringLiteral(" UNION ALL "));
    }
    ResultSet r;
    TransactionScope::enlist(s);
    s.query(sql, {}, r);
    TrigramSample sample;
    sample.takenMs = now;
    sample.rows = r.rows;
    QSet<QString> row;
    for (int i = 0; i < r.rows; ++i) {
        row.clear();
        for (int c = 0; c < r.columns(); ++c) {
            const QList<uint> points = r.at(c, i).toUcs4();
            for (qsizetype k = 0; k + 3 <= points.size(); ++k)
                row.insert(pointsText(points, k, 3));
        }
        for (const QString& t : row)
            ++sample.seen[t];
    }
    // An empty table is sampled again at its next search.
    const QMutexLocker lock(&mutex);
    if (r.rows > 0)
        samples.insert(key, sample);
    return sample;
}

// The parts of the runs a search narrows by: each stretch of a run whose trigrams
// are not common (a row matching the text holds each stretch). A trigram most rows
// hold (the year every examinee number starts with) narrows nothing and costs a
// walk of every row. Only when no run has such a stretch, the runs are taken whole.
QStringList rareStretches(const std::vector<QList<uint>>& runs, const TrigramSample& sample)
{
    QStringList out, whole;
    const auto add = [&out](const QString& t) {
        if (!out.contains(t))
            out << t;
    };
    for (const QList<uint>& run : runs) {
        if (run.size() < 3)
            continue;
        qsizetype start = -1;  // first trigram of the current stretch
        bool any = false;
        for (qsizetype i = 0; i + 3 <= run.size() + 1; ++i) {
            const bool end = i + 3 > run.size();
            const bool common =
                end || sample.seen.value(pointsText(run, i, 3)) > kCommonShare * std::max(1, sample.rows);
            if (!common && start < 0)
                start = i;
            if (common && start >= 0) {
                add(pointsText(run, start, i - 1 + 3 - start));
                start = -1;
                any = true;
            }
        }
        if (!any)
            whole << pointsText(run, 0, run.size());
    }
    return out.isEmpty() ? whole : out;
}

}  // namespace

Query& Query::gramFilter(const Table& table, const QString& alias, const QString& text)
{
    if (matchesNothing_)
        return *this;
    if (engine_ != Engine::SQLite && engine_ != Engine::PostgreSQL)
        return *this;
    const std::vector<QList<uint>> runs = literalRuns(text);
    const QString rows = alias.isEmpty() ? table.name() : alias;
    const QString prefix = rows + QLatin1Char('.');
    // On PostgreSQL the contains-search's own LIKE stays a plain filter: the index
    // reads only what this filter names.
    const auto plainLike = [&] {
        const QString pattern = QLatin1Char('%') + text + QLatin1Char('%');
        containsParams_.removeIf([&](const QString& name) {
            const Param* p = findParam(params_, name);
            return p && p->value.kind == Value::Text && p->value.text == pattern;
        });
    };
    if (std::any_of(runs.begin(), runs.end(), [](const QList<uint>& r) { return r.size() >= 3; })) {
        const Table::Index* trg = table.trigramIndex();
        if (!trg)
            return *this;
        const QStringList stretches = rareStretches(runs, sampledTrigrams(session(), database_, table, *trg));
        if (engine_ == Engine::PostgreSQL) {
            plainLike();
            for (qsizetype i = 0; i < stretches.size(); ++i) {
                const QString param = QStringLiteral("%1_%2").arg(trg->name).arg(i + 1);
                QStringList likes;
                for (const QString& c : trg->columns)
                    likes << QStringLiteral("%1%2 LIKE :%3").arg(prefix, c, param);
                *this << QStringLiteral("   AND (%1)").arg(likes.join(QStringLiteral(" OR ")));
                bindContains(param, stretches[i]);
            }
            return *this;
        }
        QStringList phrases;
        for (const QString& t : stretches)
            phrases << ftsPhrase(t);
        const QString param = trg->name;
        *this << QStringLiteral("   AND %1.rowid IN (SELECT rowid FROM %2 WHERE %2 MATCH :%3)").arg(rows, trg->name, param);
        return bind(param, phrases.join(QStringLiteral(" AND ")));
    }
    // Runs of two characters: each pair stands in a row it matches.
    const Table::Index* big = table.bigramIndex();
    if (!big)
        return *this;
    QStringList pairs;
    for (const QList<uint>& run : runs)
        if (run.size() == 2 && !twoDigits(run))
            if (const QString p = pointsText(run, 0, 2); !pairs.contains(p))
                pairs << p;
    if (pairs.isEmpty())
        return *this;
    if (engine_ == Engine::PostgreSQL)
        plainLike();
    const QString& key = table.key().front();
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const QString param = QStringLiteral("%1_%2").arg(big->name).arg(i + 1);
        *this << QStringLiteral("   AND %1%2 IN (SELECT %2 FROM %3 WHERE GRAM = :%4)").arg(prefix, key, big->name, param);
        bind(param, pairs[i]);
    }
    return *this;
}

// Writes every "X LIKE :NAME" of the text as "(X || '') LIKE :NAME", the expression
// of PostgreSQL's trigram indexes (SQLite's form comes from Query::renderLikes).
static void containsLike(QString& text, const QString& name)
{
    const QString marker = QStringLiteral(" LIKE :") + name;
    qsizetype from = 0;
    while ((from = text.indexOf(marker, from)) >= 0) {
        const qsizetype end = from + marker.size();
        if (end < text.size() && (text.at(end).isLetterOrNumber() || text.at(end) == QLatin1Char('_'))) {
            from = end;
            continue;
        }
        qsizetype start = from;
        while (start > 0 && text.at(start - 1) == QLatin1Char(' '))
            --start;
        const qsizetype identEnd = start;
        while (start > 0 && (text.at(start - 1).isLetterOrNumber() || text.at(start - 1) == QLatin1Char('_') ||
                             text.at(start - 1) == QLatin1Char('.')))
            --start;
        if (start < identEnd) {
            text.insert(identEnd, QStringLiteral(" || '')"));
            text.insert(start, QLatin1Char('('));
            from = end + 8;
        } else {
            from = end;
        }
    }
}

// Whether some declared table holds a column of this name as a number.
static bool numericColumnName(const QString& column)
{
    static QMutex mutex;
    static size_t tablesSeen = 0;
    static QSet<QString> numeric;
    const QMutexLocker lock(&mutex);
    const std::vector<const Table*>& tables = Schema::tables();
    if (tables.size() != tablesSeen) {
        numeric.clear();
        for (const Table* t : tables)
            for (const ColumnDef& c : t->columns())
                if (c.type == ColumnDef::Number)
                    numeric.insert(c.name.toUpper());
        tablesSeen = tables.size();
    }
    return numeric.contains(column.toUpper());
}

// The first text past every text that starts with prefix, in code point order
// (the order of SQLite's binary compare on UTF-8); empty when there is none.
static QString pastPrefix(const QString& prefix)
{
    QList<uint> points = prefix.toUcs4();
    while (!points.isEmpty()) {
        uint& last = points.last();
        if (last < 0x10FFFF) {
            last = last + 1 == 0xD800 ? 0xE000 : last + 1;
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size());
        }
        points.removeLast();
    }
    return {};
}

// One "X LIKE :P" of a SQLite statement.
struct LikeSite {
    QString name;      // the parameter, upper case
    bool numeric;      // some table holds a column of that name as a number
    QString plain;     // "+X LIKE :P", planned once whatever the pattern
    QString ranged;    // "(+X LIKE :P AND X >= :P__LO", closed by the upper bound or by ")"
    QString upper;     // " AND X < :P__HI)"
};

// A statement text as written, rendered for one engine. Record operations run the
// same few texts over and over, so each is rendered once per thread: the non-blank
// tests, the LIKE sites, and per variant (the form of each LIKE, the row limit, the
// contains-searches) the final text, which the sessions then find by its storage.
struct Rendering {
    QStringList segments;  // the text around the LIKE sites: segments.size() == sites.size() + 1
    std::vector<LikeSite> sites;
    struct Variant {
        quint64 forms;  // two bits a site: 0 plain, 1 range, 2 range without upper bound
        int limit;
        QStringList contains;
        QString sql;
    };
    std::vector<Variant> variants;
};

namespace {

constexpr size_t kMaxLikeSites = 32;
constexpr size_t kMaxRenderings = 2048;

Rendering makeRendering(const QString& raw, Engine e)
{
    Rendering r;
    const QString text = nonBlankTests(raw, e);
    if (e != Engine::SQLite || !holds(text, QLatin1String("LIKE :"))) {
        r.segments << text;
        return r;
    }
    // SQLite plans "X LIKE :P" for the value bound at the time, and prepares the
    // statement again whenever that value is bound anew, so a cached statement saved
    // nothing. "+X LIKE :P" is planned once; the literal start of the pattern, when
    // it has one, becomes a range "X >= :P__LO AND X < :P__HI" that the index serves.
    static const QRegularExpression like(QStringLiteral(
        "(?<![A-Za-z0-9_.+])([A-Za-z_][A-Za-z0-9_]*\\.)?([A-Za-z_][A-Za-z0-9_]*)(\\s+)LIKE :([A-Za-z_][A-Za-z0-9_]*)"
        "(?![A-Za-z0-9_])"));
    qsizetype done = 0;
    auto it = like.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString column = m.captured(2);
        if (column.compare(QLatin1String("NOT"), Qt::CaseInsensitive) == 0)
            continue;
        r.segments << text.mid(done, m.capturedStart() - done);
        done = m.capturedEnd();
        const QString name = m.captured(4).toUpper();
        const QString target = m.captured(1) + column;
        r.sites.push_back({.name = name,
                           .numeric = numericColumnName(column),
                           .plain = QLatin1Char('+') + m.captured(0),
                           .ranged = QStringLiteral("(+%1 AND %2 >= :%3__LO").arg(m.captured(0), target, name),
                           .upper = QStringLiteral(" AND %1 < :%2__HI)").arg(target, name)});
    }
    r.segments << text.mid(done);
    return r;
}

// A quick hash of a statement text, eight bytes a step.
struct TextHash {
    size_t operator()(const QString& s) const noexcept
    {
        const char* p = reinterpret_cast<const char*>(s.constData());
        size_t n = size_t(s.size()) * sizeof(QChar);
        quint64 a = 0x9E3779B97F4A7C15ull ^ n, b = 0xC2B2AE3D27D4EB4Full;
        for (; n >= 16; p += 16, n -= 16) {
            quint64 x, y;
            std::memcpy(&x, p, 8);
            std::memcpy(&y, p + 8, 8);
            a = (a ^ x) * 0xFF51AFD7ED558CCDull;
            b = (b ^ y) * 0xC4CEB9FE1A85EC53ull;
            a ^= a >> 29;
            b ^= b >> 31;
        }
        quint64 rest[2] = {0, 0};
        std::memcpy(rest, p, n);  // under 16 bytes
        a = (a ^ rest[0] ^ (b << 1)) * 0xFF51AFD7ED558CCDull;
        a = (a ^ (a >> 29) ^ rest[1]) * 0xC4CEB9FE1A85EC53ull;
        return size_t(a ^ (a >> 32));
    }
};

struct TextEqual {
    bool operator()(const QString& a, const QString& b) const noexcept { return sameText(a, b); }
};

Rendering& renderingOf(const QString& raw, Engine e)
{
    using Memo = std::unordered_map<QString, Rendering, TextHash, TextEqual>;
    thread_local Memo memo[4];
    // The text rendered last: a loop runs one statement again and again (the map's
    // elements keep their place while it grows).
    thread_local Memo::value_type* last[4] = {};
    auto& m = memo[int(e) & 3];
    auto*& l = last[int(e) & 3];
    if (l && TextEqual()(l->first, raw))
        return l->second;
    if (auto it = m.find(raw); it != m.end()) {
        l = &*it;
        return it->second;
    }
    // Texts that hold values instead of binding them would pile up here.
    if (m.size() >= kMaxRenderings) {
        m.clear();
        l = nullptr;
        ++renderingsGeneration();
    }
    l = &*m.emplace(raw, makeRendering(raw, e)).first;
    return l->second;
}

}  // namespace

namespace {

// The rendering of a statement written as the shape, or (without one) as the text.
Rendering& renderingFor(StatementShape* shape, const QString& text, Engine e)
{
    if (!shape)
        return renderingOf(text, e);
    StatementShape& s = *shape;
    if (s.rendering && s.renderedIn == renderingsGeneration() && s.engine == e)
        return *s.rendering;
    Rendering& r = renderingOf(textOf(s), e);
    s.rendering = &r;
    s.renderedIn = renderingsGeneration();
    s.engine = e;
    return r;
}

}  // namespace

void Query::render()
{
    Rendering& r = renderingFor(shape_, text_, engine_);
    if (r.sites.size() > kMaxLikeSites)
        throw DbError(QStringLiteral("a statement holds more than %1 LIKE conditions").arg(kMaxLikeSites));
    quint64 forms = 0;
    for (size_t i = 0; i < r.sites.size(); ++i) {
        const LikeSite& site = r.sites[i];
        const Param* p = findParam(params_, site.name);
        if (!p || p->value.kind != Value::Text || site.numeric)
            continue;
        const QString& pattern = p->value.text;
        qsizetype n = 0;
        while (n < pattern.size() && pattern.at(n) != QLatin1Char('%') && pattern.at(n) != QLatin1Char('_'))
            ++n;
        if (n == 0)
            continue;
        const QString literal = pattern.left(n);
        const QString high = pastPrefix(literal);
        bind(site.name + QLatin1String("__LO"), literal);
        if (!high.isEmpty())
            bind(site.name + QLatin1String("__HI"), high);
        forms |= quint64(high.isEmpty() ? 2 : 1) << (2 * i);
    }
    for (const Rendering::Variant& v : r.variants)
        if (v.forms == forms && v.limit == limit_ && v.contains == containsParams_) {
            rendered_ = v.sql;
            return;
        }
    QString text = r.segments.front();
    for (size_t i = 0; i < r.sites.size(); ++i) {
        const LikeSite& site = r.sites[i];
        switch ((forms >> (2 * i)) & 3) {
        case 0: text += site.plain; break;
        case 1: text += site.ranged + site.upper; break;
        default: text += site.ranged + QLatin1Char(')'); break;
        }
        text += r.segments[qsizetype(i) + 1];
    }
    // PostgreSQL's trigram indexes are on "(X || '')".
    for (const QString& p : containsParams_)
        containsLike(text, p);
    if (limit_ > 0)
        text = dialect_.limitStatement(text, limit_);
    r.variants.push_back({.forms = forms, .limit = limit_, .contains = containsParams_, .sql = text});
    rendered_ = std::move(text);
}

QString Query::sql()
{
    render();
    return rendered_;
}

int Query::open()
{
    if (matchesNothing_) {
        result_.clear();
        return 0;
    }
    render();
    Session& s = session();
    TransactionScope::enlist(s);
    s.query(rendered_, params_, result_);
    return result_.rows;
}

long long Query::exec()
{
    render();
    Session& s = session();
    TransactionScope::enlist(s);
    return s.execute(rendered_, params_);
}

}  // namespace db
