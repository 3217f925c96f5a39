#pragma once
// The five student-checkup groups with their counters, captions and labels, the
// save of a band and the rows of the table script.
#include "app/common/SqlScript.h"
#include "records/clinical/RIMOCODST.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ima150 {

struct StudentGroup {
    QString caption;      // the tab's caption
    QString group;        // GRPCOD
    QString counter;      // its counter group in the code table ("PE1" ...)
    QString prefix;       // the letter of its codes
    QStringList headers;  // grid columns 1-6: name, VALU02, VALU03, VALU01, VALU04, VALU05
    QStringList labels;   // the strip's labels of values 2-3, 1 and 4-5
};
// In tab order: "PER", "BMI", "HBP", "SBP", "DBP".
const QList<StudentGroup>& Groups();

struct SavedBand {
    QString code;
    bool inserted = false;
};

// Saves a band of the group in one transaction. With `newCode` the code is drawn
// from the group's counter in the insert's transaction, so a band another
// workstation stored meanwhile under the proposed code is never changed; the code
// inserted is returned. Without it the band of the code is inserted when missing,
// else updated (whatever its sex), and the counter is left alone.
SavedBand SaveBand(const StudentGroup& group, IMOCODSTRow row, bool newCode);

// Every band by group and code, as "IMOCODST.SQL" writes them.
sqlscript::Table BandScript();

}  // namespace ima150
