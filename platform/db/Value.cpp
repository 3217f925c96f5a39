#include "platform/db/Value.h"
#include "platform/core/Amount.h"
#include "platform/db/Errors.h"
#include <QLocale>
#include <charconv>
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

bool readNumber(QByteArrayView t, double& out)
{
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    qsizetype from = 0, to = t.size();
    while (from < to && blank(t[from]))
        ++from;
    while (to > from && blank(t[to - 1]))
        --to;
    qsizetype i = from;
    if (i < to && (t[i] == '-' || t[i] == '+'))
        ++i;
    const auto digits = [&] {
        const qsizetype start = i;
        while (i < to && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i - start;
    };
    qsizetype mantissa = digits();
    if (i < to && t[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < to && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < to && (t[i] == '-' || t[i] == '+'))
            ++i;
        if (digits() == 0)
            return false;
    }
    if (i != to)
        return false;
    // from_chars takes no plus sign and no locale.
    const char* begin = t.data() + from + (t[from] == '+' ? 1 : 0);
    double d = 0;
    const auto [end, ec] = std::from_chars(begin, t.data() + to, d);
    if (ec != std::errc() || end != t.data() + to)
        return false;
    out = d;
    return true;
}

namespace {

// Whether t is a number in digits: [+-]digits, and with a fraction [.digits]; a
// whole number's point may be followed by zeros only ("3.0" as read back from a
// column that held it as a fraction).
bool isDigitNumber(QStringView t, Scale scale)
{
    qsizetype i = !t.isEmpty() && (t.front() == u'-' || t.front() == u'+') ? 1 : 0;
    auto digits = [&] {
        const qsizetype from = i;
        while (i < t.size() && t.at(i) >= u'0' && t.at(i) <= u'9')
            ++i;
        return i > from;
    };
    if (!digits())
        return false;
    if (i < t.size() && t.at(i) == u'.') {
        const qsizetype point = ++i;
        if (!digits())
            return false;
        if (scale == Scale::Whole)
            for (qsizetype k = point; k < i; ++k)
                if (t.at(k) != u'0')
                    return false;
    }
    return i == t.size();
}

// Significant digits of a number in digits ("0.0120" has 2, "1200" has 4).
int significantDigits(QStringView t)
{
    const qsizetype dot = t.indexOf(u'.');
    qsizetype first = 0;
    qsizetype last = t.size();
    while (first < last && (t.at(first) == u'-' || t.at(first) == u'+' || t.at(first) == u'0' || t.at(first) == u'.'))
        ++first;
    // Trailing zeros of a whole number count (1200 holds four digits); after a point they do not.
    if (dot >= 0)
        while (last > first && (t.at(last - 1) == u'0' || t.at(last - 1) == u'.'))
            --last;
    int n = 0;
    for (qsizetype i = first; i < last; ++i)
        n += t.at(i) != u'.';
    return n;
}

}  // namespace

qint64 storedAmount(const QString& text, const QString& column, const QString& table)
{
    if (const std::optional<qint64> v = fmt::Amount(text))
        return *v;
    throw ConversionError::notNumber(text, column, table);
}

double toNumber(const QString& s, const QString& column)
{
    const QString t = s.trimmed();
    if (!isDigitNumber(t, Scale::Fraction))
        throw ConversionError::notNumber(s, column);
    return numberLocale().toDouble(t);
}

Value Value::numeric(const QString& s, const QString& column, Scale scale)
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
    if (!isDigitNumber(s, scale))
        throw ConversionError::notNumber(s, column);
    // Every engine keeps 15 significant digits exactly; a longer number would be stored rounded.
    if (significantDigits(s) > 15)
        throw ConversionError::tooManyDigits(s, column);
    return fromNumber(numberLocale().toDouble(s));
}

Value Value::position(const QString& s, const QString& name)
{
    bool ok = isDigitNumber(s, Scale::Whole) && s.front() != u'-' && s.front() != u'+';
    const int n = ok ? s.toInt(&ok) : 0;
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
