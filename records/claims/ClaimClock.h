#pragma once
// The day the claim records take as today: the write date of a re-issued tax
// invoice, the year of the receipt lists' split date, the date of a claim number.
// It is the workstation's clock unless a test has fixed a day.
#include <QDate>
#include <QString>

namespace claims {

QDate today();
// Fixes the day today() answers; a null date gives the clock back.
void setToday(const QDate& day);

// The split date of the receipt lists: 1 March of today's year, "YYYY0301".
QString splitDate();

}  // namespace claims
