/*
 * Works out the texts of the invoice print that depend on arithmetic or on typed input, without
 * touching the database or the form. Failures come back as an empty optional or as a message in
 * Deadline, so the caller decides whether to stop.
 */
#include "screens/claims/TREQ050F1Rules.h"

namespace req050 {

std::optional<QStringList> digitBoxes(qint64 amount)
{
    const QString digits = QString::number(amount);
    if (digits.size() > 9)
        return std::nullopt;
    QStringList boxes;
    // The minus sign takes a box too: -50000 has six characters, so three empty boxes come first.
    for (int i = 0; i < 9 - digits.size(); ++i)
        boxes << QString();
    for (const QChar ch : digits)
        boxes << QString(ch);
    return boxes;
}

Deadline paymentDeadline(const QString& typed, const QDate& today, const std::optional<QString>& dayCount)
{
    QString t = typed;
    t.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    if (!t.isEmpty()) {
        if (!QDate::fromString(t, QStringLiteral("yyyyMMdd")).isValid())
            return {{}, kTypedDeadlineInvalid};
        return {t, {}};
    }
    qint64 days = 25;
    if (dayCount) {
        bool ok = false;
        days = dayCount->trimmed().toLongLong(&ok);
        if (!ok)
            return {{}, kDayCountNotNumber};
    }
    // 2024-02-04 plus 25 days gives 20240229. A count too large for a date makes it invalid and is
    // refused like a non-number.
    const QDate due = today.addDays(days);
    if (!due.isValid())
        return {{}, kDayCountNotNumber};
    return {due.toString(QStringLiteral("yyyyMMdd")), {}};
}

QString koreanDate(const QDate& day)
{
    return day.toString(QStringLiteral("yyyy")) + QStringLiteral("년 ") + day.toString(QStringLiteral("MM")) +
           QStringLiteral("월 ") + day.toString(QStringLiteral("dd")) + QStringLiteral("일");
}

QString koreanDate(const QString& ymd)
{
    const QDate d = QDate::fromString(ymd, QStringLiteral("yyyyMMdd"));
    return d.isValid() ? koreanDate(d) : QString();
}

}  // namespace req050
