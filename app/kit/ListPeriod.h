#pragma once
// The period a visit list reads from its strip's date pair.
#include <QDate>
#include <QDateEdit>
#include <QString>

namespace kit {

// Both ends as "yyyyMMdd". The list of one examinee (`patnum` not empty)
// starts 730 days before the first date.
struct ListPeriod {
    QString from, to;
};
inline ListPeriod VisitListPeriod(const QDateEdit* from, const QDateEdit* to, const QString& patnum)
{
    const QDate start = patnum.isEmpty() ? from->date() : from->date().addDays(-730);
    return {start.toString(QStringLiteral("yyyyMMdd")), to->date().toString(QStringLiteral("yyyyMMdd"))};
}

}  // namespace kit
