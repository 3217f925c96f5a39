#pragma once
// For the clinical records' .cpp files: the visit key with and without the
// examination date ORDDAT, as parameters of an operation's definition and as key
// columns for where(); the one-column read of the long-text readers; the sort of the
// lists whose unknown sort key orders nothing.
#include <QStringList>
#include <initializer_list>
#include <vector>
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "records/visit/VisitKey.h"

namespace examday {

// One long text column of the row of the key, aliased REMARK as the long-text
// readers do; empty when there is no row. A null column (a selector outside the
// reader's list) reads nothing and gives the empty text.
inline QString readText(const char* table, const char* column, const std::vector<db::Col>& key, const QString& place,
                        db::Handling handling = db::Handling::DODN)
{
    if (!column)
        return {};
    db::Query q(handling, place);
    q << QStringLiteral("SELECT %1 REMARK").arg(QLatin1String(column))
      << QStringLiteral("  FROM %1").arg(QLatin1String(table));
    q.where(key);
    if (q.open() <= 0)
        return {};
    return q.result().at(0, 0);
}

// The same read where the first key part always stands and each of the others is a
// condition only when given; of several matching rows the first the database returns.
inline QString readTextWhereGiven(const char* table, const char* column, const std::vector<db::Col>& key,
                                  const QString& place, db::Handling handling)
{
    if (!column)
        return {};
    db::Query q(handling, place);
    q << QStringLiteral("SELECT %1 REMARK").arg(QLatin1String(column))
      << QStringLiteral("  FROM %1").arg(QLatin1String(table));
    q.where({key.front()});
    for (auto k = key.begin() + 1; k != key.end(); ++k)
        q.opt(k->text, QStringLiteral("   AND %1 = :%1").arg(k->name));
    if (q.open() <= 0)
        return {};
    return q.result().at(0, 0);
}

// The column a selector "TXT1", "TXT2" ... names among the columns in order; null
// for any other selector, so that the reader's column always comes from its own
// list and never from the argument.
inline const char* selectedColumn(const QString& selector, std::initializer_list<const char*> columns)
{
    int i = 0;
    for (const char* c : columns)
        if (selector == QStringLiteral("TXT%1").arg(++i))
            return c;
    return nullptr;
}

// The ORDER BY of a sort key the list knows; another key leaves the rows unordered.
inline void orderIfKnown(db::Query& q, const QString& sort, std::initializer_list<db::SortChoice> choices)
{
    for (const db::SortChoice& c : choices)
        if (sort == QLatin1String(c.first)) {
            q.orderBy(c.second);
            return;
        }
}

}  // namespace examday
