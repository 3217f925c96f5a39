#include "platform/db/Schema.h"
#include "platform/db/Errors.h"
#include "platform/db/Session.h"
#include <QByteArrayList>
#include <algorithm>
#include <unordered_map>

namespace db {

namespace {

// Advisory locks on a PostgreSQL database: one orders the creation of the tables
// of one schema (taken with the schema name's hash), one the creation of an extension.
constexpr int kSchemaLock = 7310421;
constexpr qint64 kExtensionLock = 7310422;

// pg_trgm for the trigram indexes, once per database, in schema public. Without the
// right to create it the searches run without their index (slower, same rows).
bool ensureTrigramExtension(Session& s, const std::vector<const Table*>& tables)
{
    bool wanted = false;
    for (const Table* t : tables)
        wanted = wanted || t->trigramIndex();
    if (!wanted)
        return true;
    const QString installed = QStringLiteral("SELECT 1 FROM pg_extension WHERE extname = 'pg_trgm'");
    ResultSet r;
    s.query(installed, {}, r);
    if (r.rows > 0)
        return true;
    // The extension is the database's: schemas being created together take turns.
    s.run(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kExtensionLock));
    s.query(installed, {}, r);
    if (r.rows > 0)
        return true;
    s.run(QStringLiteral("SAVEPOINT QVS_TRGM"));
    try {
        s.run(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm SCHEMA public"));
        s.run(QStringLiteral("RELEASE SAVEPOINT QVS_TRGM"));
        return true;
    } catch (const DbError& e) {
        s.run(QStringLiteral("ROLLBACK TO SAVEPOINT QVS_TRGM"));
        qWarning("contains-searches run without their trigram index: %s", qPrintable(e.message()));
        return false;
    }
}

std::vector<const Table*>& registry()
{
    static std::vector<const Table*> r;
    return r;
}
}  // namespace

namespace {
ColumnDef parseColumn(const char* name, const char* type)
{
    ColumnDef d;
    d.name = QString::fromLatin1(name);
    const QString t = QString::fromLatin1(type);
    if (t.startsWith(QLatin1Char('N')))
        d.type = ColumnDef::Number;
    else if (t.startsWith(QLatin1Char('L')))
        d.type = ColumnDef::LongText;
    else
        d.length = t.mid(1).toInt();
    return d;
}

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

Table::Table(const char* name, std::span<const ColumnSpec> columns, Stamps stamps, const char* key,
             std::initializer_list<IndexDef> indexes)
    : name_(QString::fromLatin1(name)), key_(nameList(key)), stamps_(stamps)
{
    for (const ColumnSpec& c : columns)
        cols_.push_back(parseColumn(c.name, c.type));
    dataColumns_ = int(cols_.size());
    if (stamps == Stamps::Entry) {
        cols_.push_back(parseColumn("ENTDAT", "T15"));
        cols_.push_back(parseColumn("ENTEID", "T20"));
    }
    if (stamps != Stamps::None) {
        cols_.push_back(parseColumn("EDTDAT", "T15"));
        cols_.push_back(parseColumn("EDITID", "T20"));
        cols_.push_back(parseColumn("EDITIP", "T20"));
    }
    for (size_t i = 0; i < cols_.size(); ++i)
        byName_.insert(cols_[i].name.toUpper(), int(i));
    for (const QString& k : key_)
        if (!column(k))
            badDeclaration(name_, QStringLiteral("key column %1 is not declared").arg(k));
    for (const IndexDef& i : indexes) {
        Index ix{QString::fromLatin1(i.name), nameList(i.columns), i.kind};
        for (const QString& c : ix.columns)
            if (!column(c))
                badDeclaration(name_, QStringLiteral("index %1 names undeclared column %2").arg(ix.name, c));
        indexes_.push_back(std::move(ix));
    }
    columnList_ = dataColumns().join(QStringLiteral(", "));
    selectList_ = QStringLiteral("SELECT ") + columnList_;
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
    return columnsExcept({}, prefix);  // kept per prefix
}

namespace {

// A list columnsExcept gave this thread: found again without building its key.
struct SeenList {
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

QString Table::keptList(std::initializer_list<const char*> drop, const QString& prefix, bool select) const
{
    thread_local std::unordered_map<const Table*, std::vector<SeenList>> seen;
    std::vector<SeenList>& mine = seen[this];
    for (const SeenList& e : mine) {
        if (e.select != select || e.drop.size() != qsizetype(drop.size()) || e.prefix.size() != prefix.size())
            continue;
        if (std::equal(drop.begin(), drop.end(), e.drop.begin(),
                       [](const char* d, const QByteArray& kept) { return kept == d; }) &&
            e.prefix == prefix)
            return e.list;
    }
    const QString list = select ? QStringLiteral("SELECT ") + listExcept(drop, prefix) : listExcept(drop, prefix);
    if (mine.size() >= 32)
        mine.clear();
    QByteArrayList names;
    for (const char* d : drop)
        names << QByteArray(d);
    mine.push_back({names, prefix, select, list});
    return list;
}

QString Table::listExcept(std::initializer_list<const char*> drop, const QString& prefix) const
{
    // Statements ask for the same lists at every call: keep each one.
    QString key;
    key.reserve(prefix.size() + qsizetype(drop.size()) * 8);
    key += prefix;
    for (const char* d : drop) {
        key += QLatin1Char('|');
        key += QLatin1String(d);
    }
    {
        QMutexLocker lock(&cacheMutex_);
        const auto it = exceptCache_.constFind(key);
        if (it != exceptCache_.constEnd())
            return *it;
    }
    QStringList names = dataColumns();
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

const ColumnDef* Table::column(const QString& name) const
{
    auto it = byName_.constFind(name);
    if (it == byName_.constEnd())
        it = byName_.constFind(name.toUpper());
    return it == byName_.constEnd() ? nullptr : &cols_[size_t(*it)];
}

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
        if (key_.contains(c.name))
            line += QLatin1String(" NOT NULL");
        lines << line;
    }
    if (!key_.isEmpty())
        lines << QStringLiteral("  PRIMARY KEY (%1)").arg(key_.join(QStringLiteral(", ")));
    return QStringLiteral("CREATE TABLE %1 (\n%2\n)").arg(name_, lines.join(QStringLiteral(",\n")));
}

const Table::Index* Table::trigramIndex() const
{
    for (const Index& i : indexes_)
        if (i.kind == IndexDef::Trigram)
            return &i;
    return nullptr;
}

QStringList Table::indexStatements(Engine e) const
{
    const bool ifNotExists = e == Engine::SQLite || e == Engine::PostgreSQL;
    QStringList out;
    for (const Index& i : indexes_) {
        if (i.kind == IndexDef::Plain) {
            out << QStringLiteral("CREATE INDEX %1%2 ON %3 (%4)")
                       .arg(ifNotExists ? QStringLiteral("IF NOT EXISTS ") : QString(), i.name, name_,
                            i.columns.join(QStringLiteral(", ")));
            continue;
        }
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
            const QString cols = i.columns.join(QStringLiteral(", "));
            QStringList newCols, oldCols;
            for (const QString& c : i.columns) {
                newCols << QStringLiteral("new.") + c;
                oldCols << QStringLiteral("old.") + c;
            }
            const QString ins = QStringLiteral("INSERT INTO %1 (rowid, %2) VALUES (new.rowid, %3);")
                                    .arg(i.name, cols, newCols.join(QStringLiteral(", ")));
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
    return out;
}

const std::vector<const Table*>& Schema::tables() { return registry(); }

const Table* Schema::find(const QString& name)
{
    for (const Table* t : registry())
        if (t->name().compare(name, Qt::CaseInsensitive) == 0)
            return t;
    return nullptr;
}

bool Schema::exists(Session& s, const QString& table)
{
    const char* sql = nullptr;
    switch (s.engine()) {
    case Engine::SQLite: sql = "SELECT name FROM sqlite_master WHERE type = 'table' AND UPPER(name) = :N"; break;
    case Engine::PostgreSQL:
        sql = "SELECT table_name FROM information_schema.tables "
              "WHERE table_schema = current_schema() AND UPPER(table_name) = :N";
        break;
    case Engine::Oracle: sql = "SELECT TABLE_NAME FROM USER_TABLES WHERE TABLE_NAME = :N"; break;
    case Engine::TSql: sql = "SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES WHERE UPPER(TABLE_NAME) = :N"; break;
    }
    ResultSet r;
    s.query(QString::fromLatin1(sql), {{QStringLiteral("N"), Value::fromText(table.toUpper())}}, r);
    return r.rows > 0;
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
        for (const Table* t : wanted) {
            const bool existed = exists(s, t->name());
            if (!existed) {
                s.run(t->createStatement(s.engine()));
                created << t->name();
            }
            if (const Table::Index* trg = t->trigramIndex(); trg && s.engine() == Engine::SQLite && existed &&
                                                             !exists(s, trg->name)) {
                // A search index added to a table that has rows: fill it once.
                for (const QString& ix : t->indexStatements(s.engine()))
                    s.run(ix);
                s.run(QStringLiteral("INSERT INTO %1 (%1) VALUES ('rebuild')").arg(trg->name));
                continue;
            }
            if (!trigramsReady && t->trigramIndex()) {
                for (const QString& ix : t->indexStatements(s.engine()))
                    if (!ix.contains(QLatin1String("gin_trgm_ops")))
                        s.run(ix);
                continue;
            }
            // Indexes declared later reach an existing table where the engine can say "if not exists".
            if (!existed || locked)
                for (const QString& ix : t->indexStatements(s.engine()))
                    s.run(ix);
        }
        if (fill && !created.isEmpty())
            fill(s, created);
        if (locked)
            s.commit();
    } catch (...) {
        if (locked)
            s.rollback();
        throw;
    }
}

}  // namespace db
