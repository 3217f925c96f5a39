/*
 * Works out the next number as text from the highest one the caller read, and checks the form of
 * dates. nextNumber keeps a prefix and a fixed width, while nextSerial counts without either.
 */
#include "records/claims/ClaimNumbers.h"
#include <cmath>
#include "platform/db/Value.h"

namespace claims {

namespace {
bool allDigits(const QString& s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // An empty text passes the loop, so it is turned down here.
    return !s.isEmpty();
}
}  // namespace

QString nextNumber(const QString& highest, const QString& prefix, int digits, const QString& exhausted)
{
    if (highest.isEmpty())
        return prefix + QString::number(1).rightJustified(digits, QLatin1Char('0'));
    const QString serial = highest.mid(prefix.size());
    if (!highest.startsWith(prefix) || serial.size() != digits || !allDigits(serial))
        throw db::DbError(QStringLiteral("the highest number %1 is not %2 followed by %3 digits; nothing was written")
                              .arg(highest, prefix)
                              .arg(digits));
    // With four digits after "20261217", "202612170009" gives "202612170010"; 9999 gives 10000,
    // which is too wide and is refused, since padding never shortens.
    const int next = serial.toInt() + 1;
    if (QString::number(next).size() > digits)
        throw NumbersExhausted(exhausted);
    return prefix + QString::number(next).rightJustified(digits, QLatin1Char('0'));
}

QString nextSerial(const QString& highest)
{
    if (highest.isEmpty())
        return QStringLiteral("1");
    // Format 'f' without decimals keeps a large serial out of exponent notation.
    return QString::number(std::floor(db::Value::numeric(highest).number) + 1, 'f', 0);
}

void requireDate(const char* operation, const QString& date)
{
    // Only the form is checked: "20261399" passes.
    if (date.size() != 8 || !allDigits(date))
        throw db::DbError(QStringLiteral("%1: the date '%2' is not \"YYYYMMDD\"; nothing was written")
                              .arg(QLatin1String(operation), date));
}

}  // namespace claims
