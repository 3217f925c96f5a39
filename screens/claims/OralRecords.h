#pragma once
// The fixed-width records of an oral-checkup claim, built without a window: the
// unit header "1" (500 bytes), the examinee's result "2" (491 bytes) and
// questionnaire "4" (500 bytes). A value that does not fit its field raises
// cp949::FieldError naming it.
#include "screens/claims/GeneralRecords.h"

#include <QHash>
#include <QString>

namespace insclaim {

struct OralHeaderInput {
    QString businessYear, institution, urqnum, claimDate;
    QString count, amount;  // of the unit
    QString cnt101, amt101, cnt102, amt102;
};
QString oralHeaderRecord(const OralHeaderInput& in);

// The finding block of bytes 30-40 from QUE211 of an existing examination row.
QString oralFindingBlock(const QString& que211);

struct OralInput {
    RecordHead head;
    QString orddat, exmtyp, agrtyp;
    QString telno1, telno2, email;    // phones without "-" and ")"
    bool examination = false;         // the visit has its oral-examination row
    QHash<QString, QString> answers;  // QUE011 .. QUE311 of that row, trimmed
    QString liceno, usernm, dentistResno;
};
QString oralResultRecord(const OralInput& in);
QString oralQuestionnaireRecord(const OralInput& in);

}  // namespace insclaim
