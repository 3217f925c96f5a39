#pragma once
// The program's day: what every screen, rule and form takes as today. It is the
// workstation's clock, set right by the server's where the databases are on one
// and told in the database's time zone there (two workstations on one server date
// their work alike whatever their own clocks and zones say), unless a test has
// fixed a day, so that a test can walk the days of a week without touching the
// machine's clock.
#include <QDate>
#include <QDateTime>
#include <QTimeZone>

namespace qvs {

QDate today();
// The clock's time of day on the program's day, in the clock's zone.
QDateTime now();
// For tests: fixes the day today() answers; a null date gives the clock back.
void setToday(const QDate& day);

// How far the server's clock is ahead of the workstation's, in milliseconds (0
// with the embedded database); today(), now() and the edit stamps add it.
qint64 clockOffset();
void setClockOffset(qint64 ms);

// The zone the program's day and time are told in: the server database's where
// there is one, the machine's otherwise (an invalid zone gives the machine's back).
void setClockZone(const QTimeZone& zone);
QTimeZone clockZone();  // invalid while the machine's
// An instant (milliseconds since the epoch) in the clock's zone.
QDateTime clockTimeAt(qint64 msecsSinceEpoch);
// Changes whenever the zone is set: a text of the clock kept for a second is made anew.
int clockZoneSerial();

}  // namespace qvs
