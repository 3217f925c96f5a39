#pragma once
// Where a workstation keeps its claim files: the submission folder "InsFiles"
// and the backup folder "BackFiles" of its data folder.
#include <QString>

namespace insclaim {

QString submissionFolder();
QString backupFolder();

// The two folders of one workstation's claim files: this workstation's unless
// given (a test's second workstation has its own data folder).
struct ClaimFolders {
    QString submission = submissionFolder();
    QString backup = backupFolder();
};

}  // namespace insclaim
