#include "platform/db/Query.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "platform/text/Cp949.h"
#include <QDateTime>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <string_view>

namespace db {

QString auditStamp()
{
    // Formatted once a second: every local-time conversion makes the C library look at
    // the zone file again, which costs more than the write it stamps.
    thread_local qint64 second = -1;
    thread_local QString stamp;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now != second) {
        second = now;
        stamp = QDateTime::fromSecsSinceEpoch(now).toString(QStringLiteral("yyyyMMdd HHmmss"));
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

Query::Query(Handling handling, const QString& place) { init(routeDatabase(handling, place)); }

void Query::init(const QString& database)
{
    database_ = database;
    session_ = &Databases::session(database);
    engine_ = session_->engine();
    dialect_ = Dialect(engine_);
}

Session& Query::session() { return *session_; }

// "X > ' '", the non-blank test of the statements, leaves out blank and NULL values.
// It never narrows a search in practice, so it must not steer the engine into
// reading the key index end to end: SQLite gets "+X > ' '", PostgreSQL
// "(X || '') > ' '", the same test on an expression no index serves.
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

void Query::appendLine(const QString& line)
{
    // Room for the lines to come: a select list alone often passes 512 characters.
    if (text_.isEmpty())
        text_.reserve(std::max<qsizetype>(512, line.size() + 384));
    else
        text_ += QLatin1Char('\n');
    text_ += nonBlankTests(line, engine_);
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
        appendLine(line);
    return *this;
}

Query& Query::operator<<(const char* line)
{
    // Statement lines are mostly ASCII literals: append them without a temporary text.
    const char* p = line;
    while (*p && static_cast<unsigned char>(*p) < 0x80)
        ++p;
    if (*p)
        return *this << QString::fromUtf8(line);
    const QLatin1String ascii(line, qsizetype(p - line));
    bool empty = true;
    for (char c : ascii)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            empty = false;
    if (empty)
        return *this;
    if ((engine_ == Engine::SQLite || engine_ == Engine::PostgreSQL) &&
        std::string_view(line).find("> ' '") != std::string_view::npos) {
        appendLine(QString(ascii));
        return *this;
    }
    if (text_.isEmpty())
        text_.reserve(512);
    else
        text_ += QLatin1Char('\n');
    text_ += ascii;
    return *this;
}

static QString firstParam(const QString& line)
{
    static const QRegularExpression re(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    const auto m = re.match(line);
    return m.hasMatch() ? m.captured(1) : QString();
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

Query& Query::bindValue(const QString& name, const Value& v)
{
    // PostgreSQL would cut the text at a NUL and report success; no engine keeps one.
    if (v.kind == Value::Text && v.text.contains(QChar(0)))
        throw DbError(QStringLiteral("the value of :%1 holds the character NUL; nothing was run").arg(name));
    QString n = name.startsWith(QLatin1Char(':')) ? name.mid(1) : name;
    if (!n.isUpper())
        n = n.toUpper();
    for (Param& p : params_)
        if (p.name == n) {
            p.value = v;
            return *this;
        }
    if (params_.empty())
        params_.reserve(8);
    params_.push_back({std::move(n), v});
    return *this;
}

Query& Query::bind(const QString& name, const QString& text) { return bindValue(name, Value::fromText(text)); }

Query& Query::bindNum(const QString& name, const QString& text)
{
    return bindValue(name, Value::numeric(text, name));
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

void Query::bindCols(const Table* table, const std::vector<Col>& cols)
{
    for (const Col& c : cols) {
        if (table) {
            const ColumnDef* def = table->column(c.name);
            if (!def)
                throw DbError(QStringLiteral("%1 has no column %2; nothing was written").arg(table->name(), c.name));
            // A server of the site refuses a text wider than its column, and fixed-width
            // outputs would cut it: refuse it here, on every engine, before anything runs.
            // The value itself is not repeated: it may be a resident or card number.
            if (def->type == ColumnDef::Text && def->length > 0 && !c.hasValue) {
                const int bytes = cp949::byteLength(c.text);
                if (bytes > def->length)
                    throw WidthError(QStringLiteral("%1.%2 holds at most %3 bytes; the value given has %4; nothing was "
                                                    "written")
                                         .arg(table->name(), c.name)
                                         .arg(def->length)
                                         .arg(bytes));
            }
        }
        if (c.hasValue)
            bindValue(c.name, c.value);
        else if (table && table->isNumeric(c.name))
            bindValue(c.name, Value::numeric(c.text, c.name));
        else
            bind(c.name, c.text);
    }
}


static QStringList auditColumns(Audit audit)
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

Query& Query::insert(const Table& table, const std::vector<Col>& cols, Audit audit)
{
    table_ = &table;
    bindCols(table_, cols);  // conversions first: nothing runs when one fails
    QStringList names;
    for (const Col& c : cols)
        names << c.name;
    names << auditColumns(audit);
    QStringList marks;
    for (const QString& n : names)
        marks << QLatin1Char(':') + n;
    *this << QStringLiteral("INSERT INTO %1 (%2)").arg(table.name(), names.join(QStringLiteral(", ")));
    *this << QStringLiteral("VALUES (%1)").arg(marks.join(QStringLiteral(", ")));
    bindAudit(audit);
    return *this;
}

Query& Query::update(const Table& table, const std::vector<Col>& cols, Audit audit)
{
    table_ = &table;
    bindCols(table_, cols);
    QStringList sets;
    for (const Col& c : cols)
        sets << QStringLiteral("%1 = :%1").arg(c.name);
    for (const QString& a : auditColumns(audit))
        sets << QStringLiteral("%1 = :%1").arg(a);
    *this << QStringLiteral("UPDATE %1").arg(table.name());
    *this << QStringLiteral("   SET ") + sets.join(QStringLiteral(", "));
    bindAudit(audit);
    return *this;
}

Query& Query::deleteFrom(const Table& table)
{
    table_ = &table;
    return *this << QStringLiteral("DELETE FROM %1").arg(table.name());
}

Query& Query::where(const std::vector<Col>& keys)
{
    for (const Col& k : keys) {
        // A key parameter is named after its column with a K prefix, so that an
        // update may set the same column it selects by.
        const QString p = QLatin1String("K_") + k.name;
        if (!text_.isEmpty())
            text_ += QLatin1Char('\n');
        text_ += whereStarted_ ? QLatin1String("   AND ") : QLatin1String(" WHERE ");
        text_ += k.name;
        text_ += QLatin1String(" = :");
        text_ += p;
        whereStarted_ = true;
        if (k.hasValue)
            bindValue(p, k.value);
        else if (table_ && table_->isNumeric(k.name))
            bindValue(p, Value::numeric(k.text, k.name));
        else
            bind(p, k.text);
    }
    return *this;
}

Query& Query::bindContains(const QString& name, const QString& text)
{
    if (engine_ == Engine::PostgreSQL)
        containsParams_ << (name.startsWith(QLatin1Char(':')) ? name.mid(1) : name).toUpper();
    return bind(name, QLatin1Char('%') + text + QLatin1Char('%'));
}

Query& Query::trigramFilter(const Table& table, const QString& alias, const QString& text)
{
    const Table::Index* trg = table.trigramIndex();
    if (!trg || engine_ != Engine::SQLite)
        return *this;
    // The runs of the text between its wildcards; each of three characters or more
    // must stand in one of the indexed columns.
    QStringList phrases;
    for (const QString& run : text.split(QRegularExpression(QStringLiteral("[%_]")), Qt::SkipEmptyParts))
        if (run.size() >= 3)
            phrases << QLatin1Char('"') + QString(run).replace(QLatin1String("\""), QLatin1String("\"\"")) +
                           QLatin1Char('"');
    if (phrases.isEmpty())
        return *this;
    const QString param = trg->name;
    *this << QStringLiteral("   AND %1.rowid IN (SELECT rowid FROM %2 WHERE %2 MATCH :%3)")
                 .arg(alias.isEmpty() ? table.name() : alias, trg->name, param);
    return bind(param, phrases.join(QStringLiteral(" AND ")));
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

void Query::renderLikes()
{
    // SQLite plans "X LIKE :P" for the value bound at the time, and prepares the
    // statement again whenever that value is bound anew, so a cached statement saved
    // nothing. "+X LIKE :P" is planned once; the literal start of the pattern, when
    // it has one, becomes a range "X >= :P__LO AND X < :P__HI" that the index serves.
    if (likesRendered_ || engine_ != Engine::SQLite || !holds(text_, QLatin1String("LIKE :")))
        return;
    likesRendered_ = true;
    static const QRegularExpression like(QStringLiteral(
        "(?<![A-Za-z0-9_.+])([A-Za-z_][A-Za-z0-9_]*\\.)?([A-Za-z_][A-Za-z0-9_]*)(\\s+)LIKE :([A-Za-z_][A-Za-z0-9_]*)"
        "(?![A-Za-z0-9_])"));
    QString out;
    out.reserve(text_.size() + 64);
    qsizetype done = 0;
    bool changed = false;
    auto it = like.globalMatch(text_);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString column = m.captured(2);
        if (column.compare(QLatin1String("NOT"), Qt::CaseInsensitive) == 0)
            continue;
        out += QStringView(text_).mid(done, m.capturedStart() - done);
        done = m.capturedEnd();
        changed = true;
        const QString name = m.captured(4).toUpper();
        const Param* p = findParam(params_, name);
        QString literal;
        if (p && p->value.kind == Value::Text && !numericColumnName(column)) {
            const QString& pattern = p->value.text;
            qsizetype n = 0;
            while (n < pattern.size() && pattern.at(n) != QLatin1Char('%') && pattern.at(n) != QLatin1Char('_'))
                ++n;
            literal = pattern.left(n);
        }
        const QString target = m.captured(1) + column;
        if (literal.isEmpty()) {
            out += QLatin1Char('+') + m.captured(0);
            continue;
        }
        const QString high = pastPrefix(literal);
        out += QStringLiteral("(+%1 AND %2 >= :%3__LO").arg(m.captured(0), target, name);
        if (!high.isEmpty())
            out += QStringLiteral(" AND %1 < :%2__HI").arg(target, name);
        out += QLatin1Char(')');
        bind(name + QLatin1String("__LO"), literal);
        if (!high.isEmpty())
            bind(name + QLatin1String("__HI"), high);
    }
    if (!changed)
        return;
    out += QStringView(text_).mid(done);
    text_ = std::move(out);
}

QString Query::sql() const
{
    if (containsParams_.isEmpty())
        return limit_ > 0 ? dialect_.limitStatement(text_, limit_) : text_;
    // PostgreSQL's trigram indexes are on "(X || '')".
    QString text = text_;
    for (const QString& p : containsParams_)
        containsLike(text, p);
    return limit_ > 0 ? dialect_.limitStatement(text, limit_) : text;
}

int Query::open()
{
    renderLikes();
    Session& s = session();
    TransactionScope::enlist(s);
    s.query(sql(), params_, result_);
    return result_.rows;
}

long long Query::exec()
{
    renderLikes();
    Session& s = session();
    TransactionScope::enlist(s);
    return s.execute(sql(), params_);
}

}  // namespace db
