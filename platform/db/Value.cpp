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
    if (!ok || !std::isfinite(d))
        throw ConversionError::notNumber(s, column);
    return d;
}

namespace {
// Significant digits of a decimal text ("0.0120" has 3, "1200" has 4, "1.5E3" has 2).
int significantDigits(const QString& t)
{
    QString mantissa = t.section(QLatin1Char('e'), 0, 0, QString::SectionCaseInsensitiveSeps);
    mantissa.remove(QLatin1Char('-')).remove(QLatin1Char('+'));
    const qsizetype dot = mantissa.indexOf(QLatin1Char('.'));
    QString digits = mantissa;
    digits.remove(QLatin1Char('.'));
    qsizetype first = 0;
    while (first < digits.size() && digits.at(first) == QLatin1Char('0'))
        ++first;
    qsizetype last = digits.size();
    // Trailing zeros of a whole number count (1200 holds four digits); after a point they do not.
    if (dot >= 0)
        while (last > first && digits.at(last - 1) == QLatin1Char('0'))
            --last;
    return int(std::max<qsizetype>(0, last - first));
}
}  // namespace

Value Value::numeric(const QString& s, const QString& column)
{
    // Most amounts are plain whole numbers ("85000", "-12"): up to 15 digits are
    // exact as a double, and no more than 15 can be significant.
    const qsizetype sign = !s.isEmpty() && s.front() == QLatin1Char('-') ? 1 : 0;
    if (s.size() > sign && s.size() - sign <= 15) {
        qint64 n = 0;
        qsizetype i = sign;
        for (; i < s.size(); ++i) {
            const char16_t c = s.at(i).unicode();
            if (c < u'0' || c > u'9')
                break;
            n = n * 10 + (c - u'0');
        }
        if (i == s.size())
            return fromNumber(sign ? -double(n) : double(n));
    }
    const double d = toNumber(s, column);
    // Every engine keeps 15 significant digits exactly; a longer number would be stored rounded.
    if (significantDigits(s.trimmed()) > 15)
        throw ConversionError::tooManyDigits(s, column);
    return fromNumber(d);
}

Value Value::position(const QString& s, const QString& name)
{
    const QString t = s.trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok || n < 1)
        throw ConversionError(QStringLiteral("숫자만 입력할 수 있습니다."),
                              QStringLiteral("'%1' is no position (a whole number from 1) for :%2").arg(s, name));
    return fromNumber(n);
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

qint64 followingNumber(const QString& highest, const QString& column)
{
    return highest.isEmpty() ? 1 : qint64(toNumber(highest, column)) + 1;
}

}  // namespace db
