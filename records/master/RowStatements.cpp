/*
 * Turns parallel lists of column names and values into INSERT and UPDATE statements: insert and
 * update both pair the lists through zip and hand the pairs to the query, while columns and
 * without prepare the name lists.
 */
#include "records/master/RowStatements.h"
#include "platform/db/Errors.h"

namespace rows {

QString columns(const QStringList& cols, const QString& prefix)
{
    QStringList out;
    for (const QString& c : cols)
        out << prefix + c;
    return out.join(QStringLiteral(", "));
}

QStringList without(QStringList cols, const QStringList& drop)
{
    // Matching is case-sensitive and removes repeats too; cols is the function's own copy, so the
    // caller's list keeps its columns.
    for (const QString& d : drop)
        cols.removeAll(d);
    return cols;
}

static std::vector<db::Col> zip(const char* table, const QStringList& cols, const QStringList& values)
{
    // Pairing is by position, so unequal lengths throw before the query is touched, for example
    // "T: 3 columns, 2 values".
    if (cols.size() != values.size())
        throw db::DbError(
            QStringLiteral("%1: %2 columns, %3 values").arg(QLatin1String(table)).arg(cols.size()).arg(values.size()));
    std::vector<db::Col> out;
    out.reserve(size_t(cols.size()));
    for (int i = 0; i < cols.size(); ++i)
        out.emplace_back(cols[i].toLatin1().constData(), values[i]);
    return out;
}

void insert(db::Query& q, const char* table, const QStringList& cols, const QStringList& values, db::Audit audit)
{
    q.insert(table, zip(table, cols, values), audit);
}

void update(db::Query& q, const char* table, const QStringList& cols, const QStringList& values, db::Audit audit)
{
    q.update(table, zip(table, cols, values), audit);
}

}  // namespace rows
