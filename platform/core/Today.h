#pragma once
// The program's day: what every screen, rule and form takes as today. It is the
// workstation's clock, set right by the server's where the databases are on one
// (two workstations on one server date their work alike whatever their own
// clocks say), unless a test has fixed a day, so that a test can walk the days
// of a week without touching the machine's clock.
#include <QDate>
#include <QDateTime>

namespace qvs {

QDate today();
// The clock's time of day on the program's day.
QDateTime now();
// For tests: fixes the day today() answers; a null date gives the clock back.
void setToday(const QDate& day);

// How far the server's clock is ahead of the workstation's, in milliseconds (0
// with the embedded database); today(), now() and the edit stamps add it.
qint64 clockOffset();
void setClockOffset(qint64 ms);

}  // namespace qvs
