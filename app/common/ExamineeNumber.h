#pragma once
// The examinee-number rule: the counter key, its start value and the number
// text, as plain functions; and the save of a new examinee that draws the
// number and inserts the row in one transaction.
#include "records/master/RIMPATBAT.h"
#include <QString>

namespace desk {

// "YYYY" + "C" for mobile team "A", "D" for team "B", else the checkup-form code.
QString ExamineeCounterKey(const QString& year, const QString& mobileTeam, const QString& formCode);
// The last number a counter key that has issued nothing yet stands on.
qint64 ExamineeCounterStart(const QString& siteCode, const QString& mobileTeam, const QString& formCode);
// Site "vemar": "S" + the year's last digit + 5 digits; elsewhere the year's last
// two digits + 6 digits.
QString ExamineeNumberText(const QString& siteCode, const QString& counterKey, qint64 number);

struct NewExamineeOutcome {
    bool saved = false;  // false: the number drawn is already an examinee's; nothing written
    QString PATNUM;
};

// Draws the number of the counter "PNO" for the form and inserts the row with it
// (PATNUM is set here) in one transaction: two workstations never draw the same
// number, and a refused or failed insert leaves the counter as it was.
NewExamineeOutcome InsertNewExaminee(RIMPATBAT::Row row, const QString& formCode, const QString& year,
                                     const QString& mobileTeam, const QString& siteCode);

}  // namespace desk
