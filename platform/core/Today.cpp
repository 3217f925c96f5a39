#include "platform/core/Today.h"

#include <QTime>
#include <atomic>

namespace qvs {

namespace {
// Julian day of the fixed day; 0 while the clock gives it.
std::atomic<qint64> fixedDay{0};
}  // namespace

QDate today()
{
    const qint64 jd = fixedDay.load();
    return jd == 0 ? QDate::currentDate() : QDate::fromJulianDay(jd);
}

QDateTime now()
{
    const qint64 jd = fixedDay.load();
    return jd == 0 ? QDateTime::currentDateTime() : QDateTime(QDate::fromJulianDay(jd), QTime::currentTime());
}

void setToday(const QDate& day) { fixedDay.store(day.isValid() ? day.toJulianDay() : 0); }

}  // namespace qvs
