/*
 * Converts amounts and maxima from text for the master records, and reads single long text columns
 * by key.
 */
#include "records/master/MasterWrites.h"
#include "platform/db/Errors.h"

namespace master {

db::Value wholeAmount(const QString& text, const char* column)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw db::ConversionError::notNumber(text, QLatin1String(column));
    return db::Value::fromNumber(double(n));
}

// Going through double accepts both spellings: "12.0" gives 13, and an empty maximum gives 1.
qint64 nextAfter(const QString& maximum)
{
    // MAX over a numeric column may come back as "12" or "12.0" depending on the engine.
    return qint64(maximum.trimmed().toDouble()) + 1;
}

QString readText(db::Handling handling, const QString& place, const char* table, const char* column,
                 const std::vector<db::Col>& key)
{
    db::Query q(handling, place);
    q << QStringLiteral("SELECT %1 REMARK").arg(QLatin1String(column))
      << QStringLiteral("  FROM %1").arg(QLatin1String(table));
    q.where(key);
    // The caller cannot tell a missing row from a row whose text is empty.
    if (q.open() <= 0)
        return {};
    return q.result().at(0, 0);
}

}  // namespace master
