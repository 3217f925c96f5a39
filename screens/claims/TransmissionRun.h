#pragma once
// A run of the special-checkup transmission file without a window: the file name
// (the stored one or a new one of the day's counter), the file written whole in
// the day's folder, and only then the stamps on the visits in one transaction.
#include "platform/core/SafeFile.h"
#include "records/visit/VisitKey.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace trx {

// The corporation claim date and amount of one visit.
struct ClaimStamp {
    VisitKey key;
    QString NRQDAT, NRQAMT;
};

struct InsurerFileRun {
    QString today;  // YYYYMMDD of the run
    QString careCode, year;
    bool subsidised = false;
    // Reused when `reuseStored` and not empty; else a new name is made.
    QString storedName;
    bool reuseStored = true;
    // One line per written workplace, its sections already joined.
    QStringList workplaceLines;
    // Every listed visit of the written workplaces (stamped with the file name)
    // and the claim stamps of a subsidised run.
    QList<VisitKey> visits;
    QList<ClaimStamp> claims;
};

struct InsurerFileDone {
    bool written = false;
    bool newName = false;
    QString fileName, path;
    QString message;                // why a refused run wrote nothing
    qvs::FileWriteFailure failure;  // why the file could not be written
};

inline const QString kNoFileWritten = QStringLiteral("\n\n파일을 만들지 않았습니다.");

// The day's folder "XmlFiles/YYYYMMDD" under the data folder.
QString XmlDayFolder(const QString& today);

// Without the institution's care code nothing is drawn, written or stamped.
// In one transaction: makes the name (a new one draws the day's number, taken
// only when the run commits: a failed run leaves it to the next), writes the
// file whole under a temporary name, stamps every visit with the name and the
// claim stamps and renames the file in place before it commits. `written` false: no new file and no stamp, an older
// file of the name as it was. A failing stamp throws with nothing stamped and
// no new file.
InsurerFileDone RunInsurerFile(const InsurerFileRun& run);

}  // namespace trx
