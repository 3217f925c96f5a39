#include "platform/core/Today.h"

#include <QMutex>
#include <QTime>
#include <atomic>

namespace qvs {

namespace {
// Julian day of the fixed day; 0 while the clock gives it.
std::atomic<qint64> fixedDay{0};
std::atomic<qint64> offsetMs{0};
// Set once a connection opens, read by every thread.
QMutex zoneMutex;
QTimeZone zone;
std::atomic<bool> zoneSet{false};
std::atomic<int> zoneSerial{0};

// One conversion to the clock's zone, offset or not: a list may ask once a row.
QDateTime clock()
{
    return clockTimeAt(QDateTime::currentMSecsSinceEpoch() + offsetMs.load());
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
    if (jd == 0)
        return clock();
    const QDateTime c = clock();
    return zoneSet.load() ? QDateTime(QDate::fromJulianDay(jd), c.time(), c.timeZone())
                          : QDateTime(QDate::fromJulianDay(jd), c.time());
}

void setToday(const QDate& day) { fixedDay.store(day.isValid() ? day.toJulianDay() : 0); }

qint64 clockOffset() { return offsetMs.load(); }

void setClockOffset(qint64 ms) { offsetMs.store(ms); }

void setClockZone(const QTimeZone& z)
{
    const QMutexLocker lock(&zoneMutex);
    zone = z;
    zoneSet.store(z.isValid());
    ++zoneSerial;
}

int clockZoneSerial()
{
    return zoneSerial.load();
}

QTimeZone clockZone()
{
    if (!zoneSet.load())
        return {};
    const QMutexLocker lock(&zoneMutex);
    return zone;
}

QDateTime clockTimeAt(qint64 msecsSinceEpoch)
{
    if (!zoneSet.load())
        return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch);
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, clockZone());
}

}  // namespace qvs
