/*
 * Turns table declarations into SQL and brings a database up to them. Constructing a Table parses
 * and checks its columns, key and indexes, prepares its usual column lists and puts its address in
 * the registry, which Schema later searches by name or walks as a whole. Schema::create takes the
 * wanted tables in turn: it creates the table or adds the columns it lacks, runs its index
 * statements, then fills a search index that is new to a table already there. On SQLite and
 * PostgreSQL all of this is one transaction. Column lists for statements come from two caches, one
 * per thread without a lock and one per table behind a mutex.
 */
#include "platform/db/Schema.h"

#include <QSet>
#include "platform/db/Errors.h"
#include "platform/db/Session.h"
#include <QByteArrayList>
#include <QSet>
#include <algorithm>
#include <unordered_map>

namespace db {

namespace {

// Advisory locks on a PostgreSQL database: one orders the creation of the tables
// of one schema (taken with the schema name's hash), one the creation of an extension.
constexpr int kSchemaLock = 7310421;
// A qint64 because the one-argument pg_advisory_xact_lock takes a bigint. The schema lock uses the
// form with two ints, and PostgreSQL keeps the two key spaces apart, so these locks cannot collide
// with each other.
constexpr qint64 kExtensionLock = 7310422;

// pg_trgm for the trigram indexes, once per database, in schema public. Without the
// right to create it the searches run without their index (slower, same rows).
bool ensureTrigramExtension(Session& s, const std::vector<const Table*>& tables)
{
    bool wanted = false;
    for (const Table* t : tables)
        wanted = wanted || t->trigramIndex();
    // True here means "nothing stands in the way": with no trigram index among the wanted tables
    // there is no statement to hold back.
    if (!wanted)
        return true;
    const QString installed = QStringLiteral("SELECT 1 FROM pg_extension WHERE extname = 'pg_trgm'");
    ResultSet r;
    s.query(installed, {}, r);
    if (r.rows > 0)
        return true;
    // The extension is the database's: schemas being created together take turns.
    s.run(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kExtensionLock));
    // Asked again under the lock, since another session may have created the extension while this
    // one waited. The lock is held until the transaction ends, so Schema::create must have begun
    // one before calling this.
    s.query(installed, {}, r);
    if (r.rows > 0)
        return true;
    // In PostgreSQL a failed statement makes the whole transaction unusable. Going back to this
    // savepoint confines the failure to the extension, and the tables can still be created in the
    // same transaction.
    s.run(QStringLiteral("SAVEPOINT QVS_TRGM"));
    try {
        // The schema is fixed because the index statements name the operator class as
        // public.gin_trgm_ops.
        s.run(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm SCHEMA public"));
        s.run(QStringLiteral("RELEASE SAVEPOINT QVS_TRGM"));
        return true;
    } catch (const DbError& e) {
        s.run(QStringLiteral("ROLLBACK TO SAVEPOINT QVS_TRGM"));
        qWarning("contains-searches run without their trigram index: %s", qPrintable(e.message()));
        // On false, Schema::create leaves out the statements that need the extension and carries
        // on with the rest.
        return false;
    }
}

// The vector is a static of the function, so it exists from the first call on. A Table constructed
// during static initialisation can register itself whichever source file is initialised first.
std::vector<const Table*>& registry()
{
    static std::vector<const Table*> r;
    return r;
}
}  // namespace

namespace {
// Reads the type codes of a declaration. "N0" is a whole number, any other N a number with the
// default scale, L a long text; otherwise the first letter is passed over and the rest is the
// length, so "T15" gives length 15. A rest that is no number gives length 0.
ColumnDef parseColumn(const char* name, const char* type)
{
    ColumnDef d;
    d.name = QString::fromLatin1(name);
    const QString t = QString::fromLatin1(type);
    if (t.startsWith(QLatin1Char('N'))) {
        d.type = ColumnDef::Number;
        if (t == QLatin1String("N0"))
            d.scale = Scale::Whole;
    }
    else if (t.startsWith(QLatin1Char('L')))
        d.type = ColumnDef::LongText;
    else
        d.length = t.mid(1).toInt();
    return d;
}

// "A, B,,C" gives A, B and C, and an empty text gives an empty list, which as a key means a table
// without a primary key. Parts are trimmed after the empty ones are skipped, so a part of blanks
// alone stays in the list as an empty name.
QStringList nameList(const char* text)
{
    QStringList out;
    for (const QString& k : QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << k.trimmed();
    return out;
}

// A declaration that names a column it does not have is a program fault: stop at start.
[[noreturn]] void badDeclaration(const QString& table, const QString& what)
{
    qFatal("table %s: %s", qPrintable(table), qPrintable(what));
}
}  // namespace

// The order of the steps matters: columns first, then the stamp columns, then the name lookup,
// because the checks of key and indexes go through column(). By the time the table is registered
// it is complete.
Table::Table(const char* name, std::span<const ColumnSpec> columns, Stamps stamps, const char* key,
             std::initializer_list<IndexDef> indexes)
    : name_(QString::fromLatin1(name)), key_(nameList(key)), stamps_(stamps)
{
    for (const ColumnSpec& c : columns)
        cols_.push_back(parseColumn(c.name, c.type));
    // Taken before the stamp columns are appended, so the first dataColumns_ entries of cols_ are
    // the declared ones. Ten declared columns with Stamps::Entry give 15 in cols_ and 10 here: the
    // stamps are created in the database but stay out of the column and select lists.
    dataColumns_ = int(cols_.size());
    if (stamps == Stamps::Entry) {
        cols_.push_back(parseColumn("ENTDAT", "T15"));
        cols_.push_back(parseColumn("ENTEID", "T20"));
    }
    // Stamps::Entry gets these three as well as its own two; a value that is neither Entry nor
    // None gets these three alone.
    if (stamps != Stamps::None) {
        cols_.push_back(parseColumn("EDTDAT", "T15"));
        cols_.push_back(parseColumn("EDITID", "T20"));
        cols_.push_back(parseColumn("EDITIP", "T20"));
    }
    // Stored under the upper-case name, which column() relies on when the name as given is not
    // found.
    for (size_t i = 0; i < cols_.size(); ++i)
        byName_.insert(cols_[i].name.toUpper(), int(i));
    for (const QString& k : key_)
        if (!column(k))
            badDeclaration(name_, QStringLiteral("key column %1 is not declared").arg(k));
    for (const IndexDef& i : indexes) {
        Index ix{.name = QString::fromLatin1(i.name),
                 .columns = nameList(i.columns),
                 .kind = i.kind,
                 .where = QString::fromLatin1(i.where)};
        if (!ix.where.isEmpty() && ix.kind != IndexDef::Plain)
            badDeclaration(name_, QStringLiteral("index %1 has a condition but is no plain index").arg(ix.name));
        for (const QString& c : ix.columns)
            if (!column(c))
                badDeclaration(name_, QStringLiteral("index %1 names undeclared column %2").arg(ix.name, c));
        // The pair table holds one key column beside each gram, taken with key().front(), and the
        // SQLite statements size their list of positions by the columns' lengths. Hence the key of
        // exactly one column and the ban on columns other than Text.
        if (ix.kind == IndexDef::Bigram) {
            if (key_.size() != 1)
                badDeclaration(name_, QStringLiteral("bigram index %1 needs a key of one column").arg(ix.name));
            for (const QString& c : ix.columns)
                if (column(c)->type != ColumnDef::Text)
                    badDeclaration(name_, QStringLiteral("bigram index %1 holds a column %2 of no fixed length")
                                              .arg(ix.name, c));
        }
        indexes_.push_back(std::move(ix));
    }
    // The two lists asked for without a prefix are built once here, so those calls need neither
    // cache nor lock.
    columnList_ = dataColumns().join(QStringLiteral(", "));
    selectList_ = QStringLiteral("SELECT ") + columnList_;
    // The registry keeps the address and does not own the table, so the object must stay where it
    // was constructed for as long as the registry is used.
    registry().push_back(this);
}

QStringList Table::dataColumns() const
{
    QStringList out;
    for (int i = 0; i < dataColumns_; ++i)
        out << cols_[size_t(i)].name;
    return out;
}

QString Table::columnList(const QString& prefix) const
{
    if (prefix.isEmpty())
        return columnList_;
    // The prefix is put before each name as it is, so it has to bring its own dot: "a." gives
    // "a.GRPCOD, a.DTLCOD".
    return columnsExcept({}, prefix);  // kept per prefix
}

namespace {

// A list columnsExcept gave this thread: found again without building its key.
struct SeenList {
    // Copies of the dropped names, so an entry does not depend on how long the caller's strings
    // live. Their order counts: dropping A, B and dropping B, A are two entries with the same
    // list.
    QByteArrayList drop;
    QString prefix;
    bool select;
    QString list;
};

}  // namespace

QString Table::columnsExcept(std::initializer_list<const char*> drop, const QString& prefix) const
{
    return keptList(drop, prefix, false);
}

QString Table::selectList(const QString& prefix) const
{
    return prefix.isEmpty() ? selectList_ : keptList({}, prefix, true);
}

QString Table::selectExcept(std::initializer_list<const char*> drop, const QString& prefix) const
{
    return keptList(drop, prefix, true);
}

// Answers from this thread's own lists first, without a lock, and turns to listExcept and its
// shared cache when none matches. The search is linear, over at most 32 entries per table.
QString Table::keptList(std::initializer_list<const char*> drop, const QString& prefix, bool select) const
{
    thread_local std::unordered_map<const Table*, std::vector<SeenList>> seen;
    // A loop asks one table again and again: its lists without the map's search.
    thread_local const Table* lastTable = nullptr;
    // Points into the map's value. An unordered_map keeps its elements in place when it grows, and
    // nothing is erased from this one, so the pointer holds while other tables are added.
    thread_local std::vector<SeenList>* lastLists = nullptr;
    if (lastTable != this) {
        lastLists = &seen[this];
        lastTable = this;
    }
    std::vector<SeenList>& mine = *lastLists;
    for (const SeenList& e : mine) {
        // The cheap tests come first. The equal sizes are also what the std::equal below needs, as
        // it reads as many kept names as there are names in drop.
        if (e.select != select || e.drop.size() != qsizetype(drop.size()) || !sameText(e.prefix, prefix))
            continue;
        if (std::equal(drop.begin(), drop.end(), e.drop.begin(),
                       [](const char* d, const QByteArray& kept) { return qstrcmp(kept.constData(), d) == 0; }))
            return e.list;
    }
    // Throws when drop names a column the table does not have; nothing has been stored for the
    // thread at that point.
    const QString list = select ? QStringLiteral("SELECT ") + listExcept(drop, prefix) : listExcept(drop, prefix);
    // Bounds the memory and the length of the search when callers use many prefixes. Dropping all
    // entries costs little, as the table's shared cache still has the lists.
    if (mine.size() >= 32)
        mine.clear();
    QByteArrayList names;
    for (const char* d : drop)
        names << QByteArray(d);
    mine.push_back({.drop = names, .prefix = prefix, .select = select, .list = list});
    return list;
}

// The key is the prefix and the dropped names with bars between them: prefix "a." without X and Y
// is kept as "a.|X|Y". The word SELECT is not part of it, so both kinds of list share one entry.
QString Table::listExcept(std::initializer_list<const char*> drop, const QString& prefix) const
{
    // Statements ask for the same lists at every call: keep each one.
    QString key;
    // An estimate of about eight characters a name with its bar; a longer key just grows.
    key.reserve(prefix.size() + qsizetype(drop.size()) * 8);
    key += prefix;
    for (const char* d : drop) {
        key += QLatin1Char('|');
        key += QLatin1String(d);
    }
    {
        // The lock is let go before the list is built. Two threads may then build the same list at
        // once, which is harmless because both insert the same text under the same key.
        QMutexLocker lock(&cacheMutex_);
        const auto it = exceptCache_.constFind(key);
        if (it != exceptCache_.constEnd())
            return *it;
    }
    QStringList names = dataColumns();
    // Names must match exactly, case included. A name given twice throws at its second turn, and
    // so does a stamp column, since dataColumns() does not hold those.
    for (const char* d : drop)
        if (!names.removeOne(QLatin1String(d)))
            throw DbError(QStringLiteral("%1 has no column %2").arg(name_, QLatin1String(d)));
    QStringList out;
    for (const QString& n : names)
        out << prefix + n;
    const QString list = out.join(QStringLiteral(", "));
    QMutexLocker lock(&cacheMutex_);
    exceptCache_.insert(key, list);
    return list;
}

// The name is tried as given first, which saves the conversion for names already in upper case.
// The pointer leads into cols_ and is null for an unknown name.
const ColumnDef* Table::column(const QString& name) const
{
    auto it = byName_.constFind(name);
    if (it == byName_.constEnd())
        it = byName_.constFind(name.toUpper());
    return it == byName_.constEnd() ? nullptr : &cols_[size_t(*it)];
}

// An unknown column counts as not numeric; there is no error.
bool Table::isNumeric(const QString& column) const
{
    const ColumnDef* c = this->column(column);
    return c && c->type == ColumnDef::Number;
}

QString Table::createStatement(Engine e) const
{
    const Dialect d(e);
    QStringList lines;
    for (const ColumnDef& c : cols_) {
        QString type = c.type == ColumnDef::Number     ? d.numberType()
                       : c.type == ColumnDef::LongText ? d.longTextType()
                                                       : d.textType(c.length);
        QString line = QStringLiteral("  %1 %2").arg(c.name, type);
        // Written out because SQLite, unlike the other engines, lets nulls into the primary key
        // columns of an ordinary table.
        if (key_.contains(c.name))
            line += QLatin1String(" NOT NULL");
        lines << line;
    }
    if (!key_.isEmpty())
        lines << QStringLiteral("  PRIMARY KEY (%1)").arg(key_.join(QStringLiteral(", ")));
    return QStringLiteral("CREATE TABLE %1 (\n%2\n)").arg(name_, lines.join(QStringLiteral(",\n")));
}

// The first one declared, or null. Schema::create asks this when it decides on a rebuild, so a
// second trigram index of a table would get its statements but no rebuild.
const Table::Index* Table::trigramIndex() const
{
    for (const Index& i : indexes_)
        if (i.kind == IndexDef::Trigram)
            return &i;
    return nullptr;
}

const Table::Index* Table::bigramIndex() const
{
    for (const Index& i : indexes_)
        if (i.kind == IndexDef::Bigram)
            return &i;
    return nullptr;
}

namespace {

// The (gram, key) pairs of the index columns of one row, or of every row when
// prefix is empty (then read from table). SQLite has no series function a trigger
// may use: the positions are a list as long as the longest column can hold.
QString bigramPairs(Engine e, const Table& table, const Table::Index& ix, const QString& prefix, bool skipDigits)
{
    // The prefix decides what the statement reads: "new." or "old." gives the row of a trigger,
    // the empty prefix the whole table. Each text is cut into overlapping pairs, "ABCD" into AB,
    // BC and CD; a text of one character, or a null, gives none.
    const QString key = prefix + table.key().front();
    if (e == Engine::PostgreSQL) {
        QStringList cols;
        for (const QString& c : ix.columns)
            cols << prefix + c;
        // unnest turns the array of columns into one row per column, so a single pass of
        // generate_series covers them all. DISTINCT then removes a pair that occurs twice in a
        // row's texts.
        const QString from = prefix.isEmpty()
                                 ? QStringLiteral("(SELECT %1 AS k, ARRAY[%2] AS a FROM %3) t, unnest(t.a) v")
                                       .arg(key, cols.join(QStringLiteral(", ")), table.name())
                                 : QStringLiteral("(SELECT %1 AS k) t, unnest(ARRAY[%2]) v")
                                       .arg(key, cols.join(QStringLiteral(", ")));
        // With skipDigits a pair of two digits is left out, while a mixed one such as A1 stays.
        return QStringLiteral("SELECT DISTINCT substr(v, n, 2) AS g, t.k AS k FROM %1, generate_series(1, length(v) - 1) n%2")
            .arg(from, skipDigits ? QStringLiteral(" WHERE substr(v, n, 2) !~ '^[0-9][0-9]$'") : QString());
    }
    int longest = 0;
    QStringList arms;
    for (const QString& c : ix.columns) {
        longest = std::max(longest, table.column(c)->length);
        // One arm per column, joined by UNION ALL. In a trigger the arm has no FROM, as new. and
        // old. can be read directly; for a whole table it names the table.
        arms << QStringLiteral("SELECT %1 AS k, %2%3 AS v%4")
                    .arg(key, prefix, c, prefix.isEmpty() ? QStringLiteral(" FROM ") + table.name() : QString());
    }
    QStringList positions;
    // Columns of length 20 and 40 give the positions 1 to 39, since the last pair of 40 characters
    // starts at 39. The test column1 < length(v) drops those past the end of a shorter text;
    // column1 is SQLite's own name for the first column of VALUES.
    for (int i = 1; i < longest; ++i)
        positions << QStringLiteral("(%1)").arg(i);
    return QStringLiteral("SELECT substr(v, column1, 2) AS g, k FROM (%1), (VALUES %2) WHERE column1 < length(v)%3")
        .arg(arms.join(QStringLiteral(" UNION ALL ")), positions.join(QLatin1Char(',')),
             skipDigits ? QStringLiteral(" AND NOT substr(v, column1, 2) GLOB '[0-9][0-9]'") : QString());
}

// The statements that add one row's pairs (prefix "new.") or remove them ("old.").
QString bigramInsert(Engine e, const Table& table, const Table::Index& ix, const QString& prefix)
{
    // The statement ends in a semicolon because it is made for a trigger body. A pair may come up
    // again, as AA does in "AAA" on SQLite, where the pairs are not made distinct; the conflict
    // clause is there to pass over it.
    const QString into = QStringLiteral("INTO %1 (GRAM, %2) ").arg(ix.name, table.key().front());
    if (e == Engine::PostgreSQL)
        return QStringLiteral("INSERT ") + into + bigramPairs(e, table, ix, prefix, true) +
               QStringLiteral(" ON CONFLICT DO NOTHING;");
    return QStringLiteral("INSERT OR IGNORE ") + into + bigramPairs(e, table, ix, prefix, true) + QLatin1Char(';');
}

QString bigramDelete(Engine e, const Table& table, const Table::Index& ix, const QString& prefix)
{
    const QString key = table.key().front();
    // Digit pairs are not filtered here. They are not inserted, so looking for them finds nothing,
    // and the statement is spared the test.
    const QString pairs = bigramPairs(e, table, ix, prefix, false);
    // By the pairs of the old values: the index's own key finds each one.
    return QStringLiteral("DELETE FROM %1 WHERE %2 = %3%2 AND GRAM IN (SELECT g FROM (%4) AS p);")
        .arg(ix.name, key, prefix, pairs);
}

}  // namespace

QString Table::bigramFillStatement(Engine e) const
{
    const Index* ix = bigramIndex();
    if (!ix || (e != Engine::SQLite && e != Engine::PostgreSQL))
        return {};
    // An empty prefix makes the insert read every row of the table. The last character is cut off
    // because it is the semicolon meant for trigger bodies.
    QString s = bigramInsert(e, *this, *ix, {});
    s.chop(1);
    return s;
}

QStringList Table::indexStatements(Engine e) const
{
    const bool ifNotExists = e == Engine::SQLite || e == Engine::PostgreSQL;
    const bool partial = e == Engine::SQLite || e == Engine::PostgreSQL;
    QStringList out;
    for (const Index& i : indexes_) {
        // Bigram indexes follow after the loop, Embedded ones are for SQLite alone and Server ones
        // for every engine but SQLite. An index with a condition is left out where partial is
        // false, rather than built over all rows.
        if (i.kind == IndexDef::Bigram || (i.kind == IndexDef::Embedded && e != Engine::SQLite) ||
            (i.kind == IndexDef::Server && e == Engine::SQLite) || (!i.where.isEmpty() && !partial))
            continue;
        if (i.kind == IndexDef::Plain || i.kind == IndexDef::Embedded || i.kind == IndexDef::Server) {
            out << QStringLiteral("CREATE INDEX %1%2 ON %3 (%4)%5")
                       .arg(ifNotExists ? QStringLiteral("IF NOT EXISTS ") : QString(), i.name, name_,
                            i.columns.join(QStringLiteral(", ")),
                            i.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + i.where);
            continue;
        }
        // Four statements per column, written so that they can run again at each start. Switching
        // fastupdate off on an existing index stops new entries from going to the pending list but
        // does not empty it, hence the cleaning call after it. That call compares with lower()
        // because PostgreSQL folds unquoted names to lower case. Oracle and T-SQL get no statement
        // for a trigram index.
        if (e == Engine::PostgreSQL) {
            // On the expression "(X || '')", which contains-searches write and plain
            // comparisons do not: gin_trgm_ops also answers "=", and the planner would
            // then take it over the key for joins, at milliseconds a row. An index of
            // the column itself, as first created, is replaced.
            // Rows are indexed as they are written (no pending list): otherwise, after
            // an import, every search reads the unsorted list until a vacuum.
            for (const QString& c : i.columns)
                out << QStringLiteral("DROP INDEX IF EXISTS %1_%2").arg(i.name, c)
                    << QStringLiteral("CREATE INDEX IF NOT EXISTS %1_%2_E ON %3 USING gin ((%2 || '') "
                                      "public.gin_trgm_ops) WITH (fastupdate = off)")
                           .arg(i.name, c, name_)
                    << QStringLiteral("ALTER INDEX IF EXISTS %1_%2_E SET (fastupdate = off)").arg(i.name, c)
                    << QStringLiteral("SELECT gin_clean_pending_list(c.oid) FROM pg_class c WHERE c.relname = "
                                      "lower('%1_%2_E') AND c.relnamespace = current_schema()::regnamespace")
                           .arg(i.name, c);
        } else if (e == Engine::SQLite) {
            // The fts5 table names the real table as its content and keeps no copy of the texts,
            // so it learns of changes through the triggers alone. They tie the two together by
            // rowid.
            const QString cols = i.columns.join(QStringLiteral(", "));
            QStringList newCols, oldCols;
            for (const QString& c : i.columns) {
                newCols << QStringLiteral("new.") + c;
                oldCols << QStringLiteral("old.") + c;
            }
            const QString ins = QStringLiteral("INSERT INTO %1 (rowid, %2) VALUES (new.rowid, %3);")
                                    .arg(i.name, cols, newCols.join(QStringLiteral(", ")));
            // fts5's delete command is an insert into the column named after the table itself. It
            // has to be given the values that were indexed, because the index cannot look them up;
            // for an index S on NAME it reads INSERT INTO S (S, rowid, NAME) VALUES ('delete',
            // old.rowid, old.NAME).
            const QString del = QStringLiteral("INSERT INTO %1 (%1, rowid, %2) VALUES ('delete', old.rowid, %3);")
                                    .arg(i.name, cols, oldCols.join(QStringLiteral(", ")));
            out << QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS %1 USING fts5(%2, content='%3', "
                                  "content_rowid='rowid', tokenize='trigram case_sensitive 1')")
                       .arg(i.name, cols, name_)
                << QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1_I AFTER INSERT ON %2 BEGIN %3 END").arg(i.name, name_, ins)
                << QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1_D AFTER DELETE ON %2 BEGIN %3 END").arg(i.name, name_, del)
                << QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1_U AFTER UPDATE OF %2 ON %3 BEGIN %4 %5 END")
                       .arg(i.name, cols, name_, del, ins);
        }
    }
    if (const Index* big = bigramIndex())
        out << bigramStatements(e, *big);
    return out;
}

QStringList Table::bigramStatements(Engine e, const Index& i) const
{
    if (e != Engine::SQLite && e != Engine::PostgreSQL)
        return {};
    const QString key = key_.front();
    const Dialect d(e);
    QStringList out;
    // GRAM leads the primary key, so the keys for one gram lie together and a search reads them as
    // a range. WITHOUT ROWID makes that key the table itself on SQLite instead of a second
    // structure beside it.
    out << QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (GRAM %2 NOT NULL, %3 %2 NOT NULL, PRIMARY KEY (GRAM, %3))%4")
               .arg(i.name, d.textType(0), key, e == Engine::SQLite ? QStringLiteral(" WITHOUT ROWID") : QString());
    // Only a change of an index column's value touches the index.
    QStringList changed;
    // IS NOT and IS DISTINCT FROM treat null as a value. With a plain <> a change from null to a
    // text would compare as null, the trigger would not fire and the new text would never be
    // indexed.
    for (const QString& c : i.columns)
        changed << QStringLiteral("%1%2 %3 %4%2")
                       .arg(e == Engine::SQLite ? QStringLiteral("old.") : QStringLiteral("OLD."), c,
                            e == Engine::SQLite ? QStringLiteral("IS NOT") : QStringLiteral("IS DISTINCT FROM"),
                            e == Engine::SQLite ? QStringLiteral("new.") : QStringLiteral("NEW."));
    const QString cols = i.columns.join(QStringLiteral(", "));
    if (e == Engine::SQLite) {
        const QString ins = bigramInsert(e, *this, i, QStringLiteral("new."));
        const QString del = bigramDelete(e, *this, i, QStringLiteral("old."));
        // The update trigger deletes before it inserts. When ABC becomes ABD both hold AB: the
        // delete takes AB and BC, the insert adds AB and BD. The other way round, AB would be
        // passed over as already there and then deleted.
        out << QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1_I AFTER INSERT ON %2 BEGIN %3 END").arg(i.name, name_, ins)
            << QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1_D AFTER DELETE ON %2 BEGIN %3 END").arg(i.name, name_, del)
            << QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1_U AFTER UPDATE OF %2 ON %3 WHEN %4 BEGIN %5 %6 END")
                   .arg(i.name, cols, name_, changed.join(QStringLiteral(" OR ")), del, ins);
        return out;
    }
    const QString ins = bigramInsert(e, *this, i, QStringLiteral("NEW."));
    const QString del = bigramDelete(e, *this, i, QStringLiteral("OLD."));
    // One function serves all three events: an insert has no old row to remove and a delete no new
    // one to add, while an update runs both parts, the delete first. NULL is returned because
    // PostgreSQL ignores the result of an AFTER row trigger.
    out << QStringLiteral("CREATE OR REPLACE FUNCTION %1_F() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                          "IF TG_OP <> 'INSERT' THEN %2 END IF; IF TG_OP <> 'DELETE' THEN %3 END IF; "
                          "RETURN NULL; END $$")
               .arg(i.name, del, ins);
    // The argument when carries two parts around a bar: the event before it and the condition,
    // possibly empty, after it. The check in pg_trigger lets the statement run again on a database
    // that has the trigger already.
    const auto trigger = [&](const QString& suffix, const QString& when) {
        return QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_trigger WHERE tgname = lower('%1_%2') "
                              "AND tgrelid = '%3'::regclass) THEN CREATE TRIGGER %1_%2 %4 ON %3 FOR EACH ROW %5"
                              "EXECUTE FUNCTION %1_F(); END IF; END $$")
            .arg(i.name, suffix, name_, when.section(QLatin1Char('|'), 0, 0), when.section(QLatin1Char('|'), 1));
    };
    // Two triggers, because the condition compares OLD with NEW and PostgreSQL allows both in a
    // WHEN clause for updates alone.
    out << trigger(QStringLiteral("I"), QStringLiteral("AFTER INSERT OR DELETE|"))
        << trigger(QStringLiteral("U"), QStringLiteral("AFTER UPDATE OF %1|WHEN (%2) ")
                                            .arg(cols, changed.join(QStringLiteral(" OR "))));
    return out;
}

const std::vector<const Table*>& Schema::tables() { return registry(); }

// Case does not matter. Null when no table of that name has been declared, whatever the database
// may hold.
const Table* Schema::find(const QString& name)
{
    for (const Table* t : registry())
        if (t->name().compare(name, Qt::CaseInsensitive) == 0)
            return t;
    return nullptr;
}

// On PostgreSQL a view or foreign table of the name counts as existing too, on SQLite a table
// alone, virtual ones included. The name is compared in upper case; Oracle's query leaves the
// stored name as it is, since Oracle keeps unquoted names in upper case.
bool Schema::exists(Session& s, const QString& table)
{
    const char* sql = nullptr;
    switch (s.engine()) {
    case Engine::SQLite: sql = "SELECT name FROM sqlite_master WHERE type = 'table' AND UPPER(name) = :N"; break;
    case Engine::PostgreSQL:
        // The catalog itself: information_schema's view checks rights row by row.
        sql = "SELECT relname FROM pg_catalog.pg_class WHERE relnamespace = current_schema()::regnamespace "
              "AND relkind IN ('r', 'p', 'v', 'f') AND UPPER(relname) = :N";
        break;
    case Engine::Oracle: sql = "SELECT TABLE_NAME FROM USER_TABLES WHERE TABLE_NAME = :N"; break;
    case Engine::TSql: sql = "SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES WHERE UPPER(TABLE_NAME) = :N"; break;
    }
    ResultSet r;
    s.query(QString::fromLatin1(sql), {{QStringLiteral("N"), Value::fromText(table.toUpper())}}, r);
    return r.rows > 0;
}

// An empty result means there is nothing to report, which includes every engine but PostgreSQL.
QString Schema::trigramProblem(Session& s)
{
    if (s.engine() != Engine::PostgreSQL)
        return {};
    ResultSet r;
    // The extension's schema comes back through quote_ident because it is pasted into the next
    // statement in front of show_trgm. It is empty when the extension is not installed.
    s.query(QStringLiteral("SELECT datctype AS C, (SELECT quote_ident(n.nspname) FROM pg_extension e"
                           " JOIN pg_namespace n ON n.oid = e.extnamespace WHERE e.extname = 'pg_trgm') AS S"
                           " FROM pg_database WHERE datname = current_database()"),
            {}, r);
    if (r.rows == 0)
        return {};
    const QString ctype = r.at(0, 0), trgm = r.at(1, 0);
    if (trgm.isEmpty())
        return QStringLiteral("the database has no pg_trgm extension: the name searches read their whole tables");
    // The server's own answer: the locale's name alone does not say how it classes Hangul.
    s.query(QStringLiteral("SELECT COALESCE(array_length(%1.show_trgm(:T), 1), 0) AS N").arg(trgm),
            {{QStringLiteral("T"), Value::fromText(QStringLiteral("홍길동"))}}, r);
    // show_trgm splits a text the way the index does, so a count of 0 for a Hangul name means the
    // index would hold nothing of such names. COALESCE is needed because array_length of an empty
    // array is null.
    if (r.rows > 0 && r.at(0, 0).toInt() > 0)
        return {};
    return QStringLiteral(
               "the database's LC_CTYPE '%1' does not count Hangul as letters: the trigram indexes hold "
               "no syllable of a name and the name searches read their whole tables (a database made by "
               "/usr/share/qvs/server-db.sh has LC_CTYPE 'C.UTF-8')")
        .arg(ctype);
}

namespace {

// Upper-case table name -> its upper-case column names, of every table of the database.
QHash<QString, QSet<QString>> storedColumns(Session& s)
{
    const char* sql = nullptr;
    switch (s.engine()) {
    case Engine::SQLite:
        // Virtual tables and the bigram tables are rows of type 'table' as well. That is how
        // Schema::create can tell whether a search index exists from this one query.
        sql = "SELECT UPPER(m.name) AS T, UPPER(p.name) AS C FROM sqlite_master m, pragma_table_info(m.name) p "
              "WHERE m.type = 'table'";
        break;
    case Engine::PostgreSQL:
        // Positive attnum leaves out the system columns. A dropped column keeps its row in
        // pg_attribute, so without the attisdropped test it would count as still there.
        sql = "SELECT UPPER(c.relname) AS T, UPPER(a.attname) AS C FROM pg_catalog.pg_class c "
              "JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
              "WHERE c.relnamespace = current_schema()::regnamespace AND c.relkind IN ('r', 'p', 'v', 'f')";
        break;
    default: return {};
    }
    ResultSet r;
    s.query(QString::fromLatin1(sql), {}, r);
    QHash<QString, QSet<QString>> out;
    for (int i = 0; i < r.rows; ++i)
        out[r.at(0, i)].insert(r.at(1, i));
    return out;
}

}  // namespace

// The expected names in stored are upper case. Columns are added and nothing else: a stored column
// with another type, or one no longer declared, is left alone.
QStringList Table::addColumnStatements(Engine e, const QSet<QString>& stored) const
{
    const Dialect d(e);
    QStringList out;
    for (const ColumnDef& c : cols_) {
        if (stored.contains(c.name.toUpper()))
            continue;
        const QString type = c.type == ColumnDef::Number     ? d.numberType()
                             : c.type == ColumnDef::LongText ? d.longTextType()
                                                             : d.textType(c.length);
        // Without NOT NULL, even for a key column, because the rows already in the table have no
        // value for it.
        out << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(name_, c.name, type);
    }
    return out;
}

void Schema::create(Session& s, const FirstFill& fill)
{
    QStringList names;
    for (const Table* t : registry())
        names << t->name();
    create(s, names, fill);
}

void Schema::create(Session& s, const QStringList& names, const FirstFill& fill)
{
    std::vector<const Table*> wanted;
    for (const QString& n : names) {
        // All names are looked up before the transaction begins, so an undeclared one throws with
        // nothing to undo.
        const Table* t = find(n);
        if (!t)
            throw DbError(QStringLiteral("table %1 is not declared").arg(n));
        wanted.push_back(t);
    }
    // Several workstations may start together on a new database: the check and the
    // creation run under one lock, so each table is created once and every program starts.
    const bool locked = s.engine() == Engine::SQLite || s.engine() == Engine::PostgreSQL;
    if (locked) {
        s.begin();  // SQLite: BEGIN IMMEDIATE holds the write lock
        if (s.engine() == Engine::PostgreSQL)
            s.run(QStringLiteral("SELECT pg_advisory_xact_lock(%1, hashtext(current_schema()))").arg(kSchemaLock));
    }
    try {
        QStringList created;
        bool trigramsReady = true;
        if (s.engine() == Engine::PostgreSQL)
            trigramsReady = ensureTrigramExtension(s, wanted);
        // A database made by an earlier version gets the columns declared since.
        const QHash<QString, QSet<QString>> stored = locked ? storedColumns(s) : QHash<QString, QSet<QString>>();
        // The tables the columns were read of; an engine that lists none is asked table by table.
        QSet<QString> present;
        // This set is kept up to date as tables and search indexes are created below, so has()
        // reflects the work done so far without asking the database again. A name listed twice in
        // names is therefore created once.
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            present.insert(it.key());
        const auto has = [&](const QString& name) { return locked ? present.contains(name.toUpper()) : exists(s, name); };
        for (const Table* t : wanted) {
            const bool existed = has(t->name());
            if (!existed) {
                s.run(t->createStatement(s.engine()));
                created << t->name();
                present.insert(t->name().toUpper());
            } else if (const auto cols = stored.constFind(t->name().toUpper()); cols != stored.cend()) {
                // Runs before the index statements, as an index may name a column that is being
                // added here.
                for (const QString& add : t->addColumnStatements(s.engine(), *cols))
                    s.run(add);
            }
            // A search index added to a table that has rows is filled once.
            const Table::Index* trg = t->trigramIndex();
            // Both decisions have to be made before the index statements run: those create the
            // search index, and afterwards it could no longer be told from one that was already
            // filled. A table created just now needs no fill, since its triggers see each row that
            // comes in.
            const Table::Index* big = t->bigramIndex();
            const bool rebuildTrigrams = trg && s.engine() == Engine::SQLite && existed && !has(trg->name);
            const bool fillBigrams = big && locked && existed && !has(big->name);
            // Indexes declared later reach an existing table where the engine can say "if not exists".
            if (!existed || locked) {
                // Without the extension, just the CREATE INDEX statement is held back. The
                // statements around it tolerate an index that does not exist: two say IF EXISTS
                // and the cleaning query finds no row.
                for (const QString& ix : t->indexStatements(s.engine()))
                    if (trigramsReady || !ix.contains(QLatin1String("gin_trgm_ops")))
                        s.run(ix);
                // The SQLite trigram index and the bigram index are tables of their own.
                if (trg && s.engine() == Engine::SQLite)
                    present.insert(trg->name.toUpper());
                if (big)
                    present.insert(big->name.toUpper());
            }
            // fts5's rebuild command reads the content table anew and indexes all its rows.
            if (rebuildTrigrams)
                s.run(QStringLiteral("INSERT INTO %1 (%1) VALUES ('rebuild')").arg(trg->name));
            if (fillBigrams)
                s.run(t->bigramFillStatement(s.engine()));
        }
        // Gets the names of the tables created in this run and not those that existed, and is not
        // called when there are none. It runs before the commit, so on SQLite and PostgreSQL a
        // failure in it takes the new tables back too and the next start begins afresh.
        if (fill && !created.isEmpty())
            fill(s, created);
        if (locked)
            s.commit();
    } catch (...) {
        // The error goes on to the caller in either case. Without the lock there was no begin
        // here, so there is nothing to roll back.
        if (locked)
            s.rollback();
        throw;
    }
}

}  // namespace db
