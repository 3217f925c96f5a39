#include "platform/core/Today.h"

#include <QTime>
#include <atomic>

namespace qvs {

namespace {
// Julian day of the fixed day; 0 while the clock gives it.
std::atomic<qint64> fixedDay{0};
std::atomic<qint64> offsetMs{0};

// Without an offset no second conversion to local time: a list may ask once a row.
QDateTime clock()
{
    const qint64 offset = offsetMs.load();
    return offset == 0 ? QDateTime::currentDateTime() : QDateTime::currentDateTime().addMSecs(offset);
}
}  // namespace

QDate today()
{
    const qint64 jd = fixedDay.load();
    return jd == 0 ? clock().date() : QDate::fromJulianDay(jd);
}

QDateTime now()
{
    const qint64 jd = fixedDay.load();
    return jd == 0 ? clock() : QDateTime(QDate::fromJulianDay(jd), clock().time());
}

void setToday(const QDate& day) { fixedDay.store(day.isValid() ? day.toJulianDay() : 0); }

qint64 clockOffset() { return offsetMs.load(); }

void setClockOffset(qint64 ms) { offsetMs.store(ms); }

}  // namespace qvs
