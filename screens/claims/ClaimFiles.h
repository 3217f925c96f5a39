#pragma once
// The claim files of a claim unit: the name, and the two identical copies in the
// submission folder "InsFiles" and the backup folder "BackFiles" of the data
// folder, in code page 949 with CRLF after every line.
#include "screens/claims/ClaimFolders.h"
#include "screens/claims/ClaimRules.h"

#include <QString>
#include <QStringList>

namespace qvs {
class FilePlacement;
class FileSetAside;
}

namespace insclaim {

// The name's letter and kind code of a claim.
struct FileKind {
    QString letter;  // "T" or "X"
    QString code;    // four characters
};
// General: "0111" ("0112" when the highest round is "2"), "T" for REQTYP "1";
// cancer: "0430" ("0530" and "X" for medical aid), else "T"; oral: "0620", letter as general.
FileKind fileKindOf(const Family& family, const QString& reqtyp, const QString& highestRound, bool medicalAid);

struct FileName {
    QString name;     // empty when refused
    QString message;  // why
};
// institution "_" year digit (4th of the business year) "01" letter "_" kind "_"
// unit date (1-6 of the unit number) "_" unit serial (7-8). A part holding a path
// separator, or a business year or unit number of the wrong shape, is refused.
FileName claimFileName(const QString& institution, const QString& businessYear, const FileKind& kind,
                       const QString& urqnum);

struct WriteResult {
    bool ok = false;
    QString message;  // names the file and why on failure
    QString detail;   // the system's error
};
// Writes the lines under `name` into both folders (made when missing): each copy
// first under a temporary name, written whole and synced, then both renamed. A
// failure leaves neither copy changed and no temporary file; the message names
// the file. With `placement` the copies are put in place through it (taken back
// unless it is kept, for a caller that stamps them in a transaction).
WriteResult writeClaimFile(const QString& insFolder, const QString& backFolder, const QString& name,
                           const QStringList& lines, qvs::FilePlacement* placement = nullptr);

// The folder, in each of the two, that the files of cancelled claims and units
// (and a unit's file written again under another name) are moved into: the
// submission folder keeps the files of current claims only, nothing is lost.
inline const QString kSetAsideFolder = QStringLiteral("Cancelled");

// Moves both copies of each file named into the set-aside folder of its folder,
// through `aside` (moved back unless it is kept). A name that is no plain file
// name (a stored name with a folder in it) is not touched; a copy that is not
// there is nothing to move. A failure names the file; what was moved before it
// goes back with `aside`. `moved` counts the names of which a copy was moved.
WriteResult setAsideClaimFiles(const QString& insFolder, const QString& backFolder, const QStringList& names,
                               qvs::FileSetAside& aside, int* moved = nullptr);
// The status line after a cancel moved the files of `count` names aside.
QString filesSetAsideText(int count);

// Whether a file name has the shape claimFileName gives.
bool isClaimFileName(const QString& name);
// The claim files of the submission folder that no current unit names (its
// claim or unit cancelled, or its file written again under another name, at
// another workstation): both copies moved into the set-aside folders through
// `aside`, `moved` (set to 0 first) counting them. Files of any other name are not touched. A
// failure names the file; what was moved before it goes back with `aside`.
WriteResult setAsideFilesOfNoCurrentClaim(const ClaimFolders& folders, qvs::FileSetAside& aside, int* moved);
// The same on its own, kept at once: what the claim screens do when they open.
WriteResult setAsideFilesOfNoCurrentClaim(const ClaimFolders& folders = {}, int* moved = nullptr);
// The status line after such files of `count` names were moved aside.
QString filesOfNoCurrentClaimText(int count);

}  // namespace insclaim
