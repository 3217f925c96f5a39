#pragma once
// The program's day: what every screen, rule and form takes as today. It is the
// workstation's clock unless a test has fixed a day, so that a test can walk the
// days of a week without touching the machine's clock.
#include <QDate>
#include <QDateTime>

namespace qvs {

QDate today();
// The clock's time of day on the program's day.
QDateTime now();
// For tests: fixes the day today() answers; a null date gives the clock back.
void setToday(const QDate& day);

}  // namespace qvs
