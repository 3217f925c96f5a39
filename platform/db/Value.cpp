#include "platform/db/Value.h"
#include "platform/db/Errors.h"
#include <QLocale>
#include <cmath>

namespace db {

const QLocale& numberLocale()
{
    static const QLocale c = [] {
        QLocale l = QLocale::c();
        l.setNumberOptions(QLocale::RejectGroupSeparator);
        return l;
    }();
    return c;
}

double toNumber(const QString& s, const QString& column)
{
    const QString t = s.trimmed();
    bool ok = false;
    const double d = numberLocale().toDouble(t, &ok);
    if (!ok || !std::isfinite(d)) {
        QString where = column.isEmpty() ? QString() : QStringLiteral(" for column %1").arg(column);
        throw ConversionError(QStringLiteral("'%1' is not a valid number%2").arg(s, where));
    }
    return d;
}

Value Value::numeric(const QString& s, const QString& column)
{
    return fromNumber(toNumber(s, column));
}

QString Value::toText() const
{
    switch (kind) {
    case Null: return {};
    case Text: return text;
    case Number: return QString::number(number, 'g', 15);
    }
    return {};
}

}  // namespace db
