/*
 * Renders SQL fragments for SQLite, PostgreSQL, Oracle and Transact-SQL, following the engine
 * value given when the object is built. Arguments are pieces of SQL text pasted in as they come:
 * nothing here escapes or runs them. Small renderings build larger ones: concat uses nvl,
 * roundToTens uses truncateToMultiple, which uses mod, and orderBy cuts its list with
 * splitTopLevel. A statement needs existsSelect together with existsLimitLine, and heldTable
 * together with holdLine, because the engines put these clauses in different places.
 */
#include "platform/db/Dialect.h"

namespace db {

QString engineName(Engine e)
{
    switch (e) {
    case Engine::SQLite: return QStringLiteral("sqlite");
    case Engine::PostgreSQL: return QStringLiteral("postgresql");
    case Engine::Oracle: return QStringLiteral("oracle");
    case Engine::TSql: return QStringLiteral("tsql");
    }
    return {};
}

QString Dialect::substr(const QString& x, const QString& a, const QString& n) const
{
    const char* f = e_ == Engine::TSql ? "SUBSTRING" : "SUBSTR";
    return QStringLiteral("%1(%2, %3, %4)").arg(QLatin1String(f), x, a, n);
}

QString Dialect::nvl(const QString& x, const QString& d) const
{
    const char* f = e_ == Engine::TSql ? "ISNULL" : e_ == Engine::Oracle ? "NVL" : "COALESCE";
    return QStringLiteral("%1(%2, %3)").arg(QLatin1String(f), x, d);
}

static bool isLiteral(const QString& s)
{
    const QString t = s.trimmed();
    return t.size() >= 2 && t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\''));
}

// In Oracle, NULL joined to a text leaves the text; elsewhere one NULL part makes the whole result
// NULL, so nvl turns it into ''. On SQLite the parts A and '-' give COALESCE(A, '') || '-'.
QString Dialect::concat(const QStringList& parts) const
{
    QStringList out;
    for (const QString& p : parts) {
        if (e_ == Engine::Oracle || isLiteral(p))
            out << p;
        else
            out << nvl(p, QStringLiteral("''"));
    }
    return out.join(e_ == Engine::TSql ? QStringLiteral(" + ") : QStringLiteral(" || "));
}

QString Dialect::castInteger(const QString& x) const
{
    // INTEGER has 32 bits in PostgreSQL and Transact-SQL, so BIGINT is used there; SQLite's
    // INTEGER holds 64 bits and Oracle's 38 digits.
    const char* t = e_ == Engine::Oracle || e_ == Engine::SQLite ? "INTEGER" : "BIGINT";
    return QStringLiteral("CAST(%1 AS %2)").arg(x, QLatin1String(t));
}

QString Dialect::castFloat(const QString& x) const
{
    switch (e_) {
    case Engine::TSql: return QStringLiteral("CAST(CAST(%1 AS SQL_VARIANT) AS FLOAT)").arg(x);
    case Engine::Oracle: return QStringLiteral("CAST(%1 AS FLOAT)").arg(x);
    case Engine::PostgreSQL: return QStringLiteral("CAST(%1 AS DOUBLE PRECISION)").arg(x);
    case Engine::SQLite: return QStringLiteral("CAST(%1 AS REAL)").arg(x);
    }
    return x;
}

QString Dialect::castText(const QString& x) const
{
    switch (e_) {
    case Engine::TSql: return QStringLiteral("CAST(%1 AS VARCHAR(40))").arg(x);
    case Engine::Oracle: return QStringLiteral("TO_CHAR(%1)").arg(x);
    case Engine::PostgreSQL: return QStringLiteral("CAST(%1 AS TEXT)").arg(x);
    case Engine::SQLite: return QStringLiteral("CAST(%1 AS TEXT)").arg(x);
    }
    return x;
}

// On PostgreSQL '12.5' leaves '.' after TRANSLATE and is cast directly. '1e3' leaves 'e' and goes
// to the pattern, whose first group is the number without surrounding blanks; 'abc' matches
// nothing, so SUBSTRING and the cast give NULL. The texts '' and '.' are kept from the direct
// cast, which would fail on them.
QString Dialect::safeNumber(const QString& x) const
{
    switch (e_) {
    case Engine::TSql: return QStringLiteral("TRY_CAST(%1 AS FLOAT)").arg(x);
    case Engine::Oracle: return QStringLiteral("TO_NUMBER(%1 DEFAULT NULL ON CONVERSION ERROR)").arg(x);
    case Engine::PostgreSQL:
        // The number part, or NULL when the whole text is no number (also when the text is a constant).
        // Plain digits with at most one point are cast at once; only other texts pay for the pattern.
        return QStringLiteral("CASE WHEN TRANSLATE(%1, '0123456789', '') IN ('', '.') AND %1 NOT IN ('', '.') "
                              "THEN CAST(CAST(%1 AS TEXT) AS DOUBLE PRECISION) "
                              "ELSE CAST(SUBSTRING(%1 FROM '^\\s*([-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?)\\s*$') "
                              "AS DOUBLE PRECISION) END").arg(x);
    // QVS_NUM is no SQLite built-in: the connection must have it registered before a statement
    // with this text is prepared.
    case Engine::SQLite: return QStringLiteral("QVS_NUM(%1)").arg(x);
    }
    return x;
}

QString Dialect::decode(const QString& x, const QString& from, const QString& to) const
{
    if (e_ == Engine::Oracle)
        return QStringLiteral("DECODE(%1, %2, %3, %1)").arg(x, from, to);
    return QStringLiteral("CASE WHEN %1 = %2 THEN %3 ELSE %1 END").arg(x, from, to);
}

QString Dialect::charIndex(const QString& needle, const QString& x) const
{
    switch (e_) {
    case Engine::TSql: return QStringLiteral("CHARINDEX(%1, %2)").arg(needle, x);
    // The place marks are swapped because STRPOS and INSTR take the searched text first, CHARINDEX
    // the needle first.
    case Engine::PostgreSQL: return QStringLiteral("STRPOS(%2, %1)").arg(needle, x);
    default: return QStringLiteral("INSTR(%2, %1)").arg(needle, x);
    }
}

// needle is bare text here, unlike in charIndex: both renderings put the quotes round it
// themselves.
QString Dialect::notContains(const QString& x, const QString& needle) const
{
    switch (e_) {
    case Engine::TSql: return QStringLiteral("CHARINDEX('%1', %2) < 1").arg(needle, x);
    default: return QStringLiteral("%1 NOT LIKE '%%2%'").arg(x, needle);
    }
}

QString Dialect::mod(const QString& x, const QString& n) const
{
    if (e_ == Engine::TSql || e_ == Engine::SQLite)
        return QStringLiteral("(%1 % %2)").arg(x, n);
    return QStringLiteral("MOD(%1, %2)").arg(x, n);
}

// 17 with n 10 gives 17 - 7 = 10. x is pasted without parentheses, so a compound x must bring its
// own, as in roundToTens.
QString Dialect::truncateToMultiple(const QString& x, const QString& n) const
{
    // Each engine's remainder takes the sign of x.
    return QStringLiteral("(%1 - %2)").arg(x, mod(x, n));
}

QString Dialect::roundToTens(const QString& x) const
{
    // The server's ROUND of a decimal rounds halves away from zero, and works x out once.
    if (e_ == Engine::PostgreSQL)
        return QStringLiteral("ROUND(%1, -1)").arg(x);
    // Five is added before truncating: 15 gives 20 - 0 = 20 and 14 gives 19 - 9 = 10. For -15 the
    // ELSE branch works on 5 + 15 = 20 and negates it. A NULL x also lands in ELSE and stays NULL.
    return QStringLiteral("CASE WHEN %1 >= 0 THEN %2 ELSE -%3 END")
        .arg(x, truncateToMultiple(QStringLiteral("(%1 + 5)").arg(x), QStringLiteral("10")),
             truncateToMultiple(QStringLiteral("(5 - %1)").arg(x), QStringLiteral("10")));
}

QString Dialect::isEmpty(const QString& x) const
{
    // Rows written by the older field program may hold '' instead of NULL.
    if (e_ == Engine::TSql)
        return QStringLiteral("(%1 IS NULL OR %1 = '')").arg(x);
    return QStringLiteral("%1 IS NULL").arg(x);
}

QString Dialect::notEmpty(const QString& x) const
{
    if (e_ == Engine::TSql)
        return QStringLiteral("%1 > ''").arg(x);
    return QStringLiteral("%1 IS NOT NULL").arg(x);
}

QString Dialect::existsSelect() const
{
    switch (e_) {
    case Engine::TSql: return QStringLiteral("SELECT TOP 1 1");
    case Engine::Oracle: return QStringLiteral("SELECT *");
    default: return QStringLiteral("SELECT 1");
    }
}

// The line starts with AND, so the probe must already have a WHERE clause.
QString Dialect::existsLimitLine() const
{
    return e_ == Engine::Oracle ? QStringLiteral("AND ROWNUM = 1") : QString();
}

QString Dialect::returning(const QString& columns) const
{
    return e_ == Engine::SQLite || e_ == Engine::PostgreSQL ? QStringLiteral(" RETURNING ") + columns : QString();
}

// A doubled quote inside a literal flips the flag twice and so changes nothing. NVL(A, 'x,y'), B
// DESC gives two items. A blank item between commas is kept as an empty text; a blank one at the
// end is dropped.
QStringList splitTopLevel(const QString& list)
{
    QStringList out;
    int depth = 0;
    bool quoted = false;
    QString cur;
    for (QChar c : list) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('('))
            ++depth;
        else if (!quoted && c == QLatin1Char(')'))
            --depth;
        if (!quoted && depth == 0 && c == QLatin1Char(',')) {
            out << cur.trimmed();
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.trimmed().isEmpty())
        out << cur.trimmed();
    return out;
}

// Each row needs as many values as there are columns, and at least one row must be given, since a
// WITH body without rows is no valid SQL.
QString Dialect::withRows(const QString& name, const QStringList& columns, const QList<QStringList>& rows) const
{
    const QString cols = columns.join(QStringLiteral(", "));
    QStringList parts;
    parts.reserve(rows.size());
    if (e_ == Engine::Oracle) {
        for (const QStringList& r : rows)
            parts << QStringLiteral("SELECT %1 FROM DUAL").arg(r.join(QStringLiteral(", ")));
        return QStringLiteral("WITH %1 (%2) AS (%3)").arg(name, cols, parts.join(QStringLiteral(" UNION ALL ")));
    }
    for (const QStringList& r : rows)
        parts << QLatin1Char('(') + r.join(QStringLiteral(", ")) + QLatin1Char(')');
    const QString values = QStringLiteral("VALUES ") + parts.join(QStringLiteral(", "));
    // Transact-SQL takes VALUES as a row source in FROM but not as the body of a WITH, hence the
    // derived table with its required alias.
    if (e_ == Engine::TSql)
        return QStringLiteral("WITH %1 (%2) AS (SELECT * FROM (%3) AS %1_ROWS (%2))").arg(name, cols, values);
    return QStringLiteral("WITH %1 (%2) AS (%3)").arg(name, cols, values);
}

QString Dialect::orderBy(const QString& items) const
{
    QStringList out;
    for (const QString& item : splitTopLevel(items)) {
        QString expr = item;
        bool desc = false;
        const QString up = item.toUpper();
        if (up.endsWith(QLatin1String(" DESC"))) {
            desc = true;
            expr = item.left(item.size() - 5).trimmed();
        } else if (up.endsWith(QLatin1String(" ASC"))) {
            expr = item.left(item.size() - 4).trimmed();
        }
        switch (e_) {
        case Engine::Oracle:
        case Engine::PostgreSQL:  // NULLs already last ascending, first descending
            out << (desc ? expr + QLatin1String(" DESC") : expr);
            break;
        case Engine::SQLite:
            out << (desc ? expr + QLatin1String(" DESC NULLS FIRST") : expr + QLatin1String(" NULLS LAST"));
            break;
        case Engine::TSql:
            // Transact-SQL sorts NULL lowest and has no NULLS clause, so a flag is sorted first:
            // for B DESC, NULL gets 0 and other values 1, which puts NULL first; ascending swaps
            // the flags.
            out << QStringLiteral("CASE WHEN %1 IS NULL THEN %2 ELSE %3 END")
                       .arg(expr, desc ? QStringLiteral("0") : QStringLiteral("1"),
                            desc ? QStringLiteral("1") : QStringLiteral("0"));
            out << (desc ? expr + QLatin1String(" DESC") : expr);
            break;
        }
    }
    return QStringLiteral("ORDER BY ") + out.join(QStringLiteral(", "));
}

QString Dialect::materializedAs(const QString& name) const
{
    return e_ == Engine::SQLite || e_ == Engine::PostgreSQL ? name + QStringLiteral(" AS MATERIALIZED")
                                                            : name + QStringLiteral(" AS");
}

QString Dialect::indexedBy(const QString& table, const QString& index) const
{
    return e_ == Engine::SQLite ? QStringLiteral("%1 INDEXED BY %2").arg(table, index) : table;
}

// The appended '' leaves the text, or NULL, as it was, but makes the operand an expression that an
// ordinary index on the column cannot serve.
QString Dialect::filterOnly(const QString& column) const
{
    return QStringLiteral("(%1 %2 '')").arg(column, e_ == Engine::TSql ? QStringLiteral("+") : QStringLiteral("||"));
}

QString Dialect::heldTable(const QString& table) const
{
    return e_ == Engine::TSql ? QStringLiteral("%1 WITH (UPDLOCK, ROWLOCK)").arg(table) : table;
}

// Transact-SQL gets its hold from heldTable instead, so a held read calls both. A.PATNUM becomes A
// for PostgreSQL and stays whole for Oracle.
QString Dialect::holdLine(const QString& ofColumn) const
{
    if (e_ != Engine::PostgreSQL && e_ != Engine::Oracle)
        return {};
    if (ofColumn.isEmpty())
        return QStringLiteral(" FOR UPDATE");
    // PostgreSQL names the table (its alias), Oracle a column of it.
    return QStringLiteral(" FOR UPDATE OF ") +
           (e_ == Engine::PostgreSQL ? ofColumn.section(QLatin1Char('.'), 0, 0) : ofColumn);
}

QString Dialect::limitStatement(const QString& sql, int n) const
{
    switch (e_) {
    case Engine::TSql: {
        QString s = sql;
        const int at = s.indexOf(QLatin1String("SELECT"), 0, Qt::CaseInsensitive);
        // 6 is the length of SELECT: with n 5, SELECT A FROM T becomes SELECT TOP 5 A FROM T. A
        // text without SELECT comes back unchanged.
        if (at >= 0)
            s.insert(at + 6, QStringLiteral(" TOP %1").arg(n));
        return s;
    }
    case Engine::Oracle:
        // ROWNUM is given out before ORDER BY sorts, so the sorted statement goes inside and the
        // count is taken outside.
        return QStringLiteral("SELECT * FROM (\n%1\n) WHERE ROWNUM <= %2").arg(sql).arg(n);
    default:
        return QStringLiteral("%1\nLIMIT %2").arg(sql).arg(n);
    }
}

// A length of zero or less becomes 255. PostgreSQL and SQLite get no width, so the column type
// does not limit the text there.
QString Dialect::textType(int length) const
{
    switch (e_) {
    case Engine::TSql: return QStringLiteral("VARCHAR(%1)").arg(length > 0 ? length : 255);
    case Engine::Oracle: return QStringLiteral("VARCHAR2(%1)").arg(length > 0 ? length : 255);
    case Engine::PostgreSQL: return QStringLiteral("TEXT COLLATE \"C\"");
    case Engine::SQLite: return QStringLiteral("TEXT");
    }
    return {};
}

QString Dialect::longTextType() const
{
    switch (e_) {
    case Engine::TSql: return QStringLiteral("VARCHAR(MAX)");
    case Engine::Oracle: return QStringLiteral("CLOB");
    case Engine::PostgreSQL: return QStringLiteral("TEXT COLLATE \"C\"");
    case Engine::SQLite: return QStringLiteral("TEXT");
    }
    return {};
}

QString Dialect::numberType() const
{
    switch (e_) {
    // Transact-SQL's bare NUMERIC keeps no decimals, so the scale is spelled out.
    case Engine::TSql: return QStringLiteral("NUMERIC(18,4)");
    case Engine::Oracle: return QStringLiteral("NUMBER");
    default: return QStringLiteral("NUMERIC");
    }
}

}  // namespace db
