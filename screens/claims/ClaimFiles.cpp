/*
 * Builds the name of a claim unit's file, writes the file into the submission and backup folders,
 * and moves files out of both once their claim is gone. writeClaimFile stages both copies before
 * placing either. The set-aside functions do the moves through a FileSetAside, whose work is
 * undone unless it is kept. A caller that passes its own placement or set-aside object therefore
 * decides, by keeping it, when the change on disk becomes final. Names from claimFileName are what
 * isClaimFileName recognises later, so the two must change together.
 */
#include "screens/claims/ClaimFiles.h"

#include "platform/core/Config.h"
#include "platform/core/SafeFile.h"
#include "platform/text/Cp949.h"
#include "records/claims/RIMREQUET.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace insclaim {

// The highest round matters for general claims alone and medical aid for cancer claims alone. Oral
// claims take just their letter from REQTYP.
FileKind fileKindOf(const Family& family, const QString& reqtyp, const QString& highestRound, bool medicalAid)
{
    const QString letter = reqtyp == QLatin1String("1") ? QStringLiteral("T") : QStringLiteral("X");
    switch (family.kind) {
    case Kind::Cancer:
        return medicalAid ? FileKind{QStringLiteral("X"), QStringLiteral("0530")}
                          : FileKind{QStringLiteral("T"), QStringLiteral("0430")};
    case Kind::Oral:
        return {letter, QStringLiteral("0620")};
    case Kind::General:
        break;
    }
    // The round is compared untrimmed, so a padded "2 " would yield "0111"; loadClaims trims the
    // value it puts in a ClaimRow.
    return {letter, highestRound == QLatin1String("2") ? QStringLiteral("0112") : QStringLiteral("0111")};
}

FileName claimFileName(const QString& institution, const QString& businessYear, const FileKind& kind,
                       const QString& urqnum)
{
    static const QRegularExpression year(QStringLiteral("^[0-9]{4}$"));
    static const QRegularExpression unit(QStringLiteral("^[0-9]{8}$"));
    // The institution, letter and code are pasted into a path, so a separator or ".." in them
    // could lead out of the claim folder. The year and unit number need no such test, as the digit
    // patterns below exclude these characters.
    for (const QString& part : {institution, kind.letter, kind.code}) {
        if (part.contains(u'/') || part.contains(u'\\') || part == QLatin1String("..") || part.contains(QChar(0)))
            return {{}, QStringLiteral("청구파일 이름에 쓸 수 없는 문자가 있습니다. (%1) 저장된 자료는 없습니다.").arg(part)};
    }
    if (!year.match(businessYear.trimmed()).hasMatch())
        return {{}, QStringLiteral("사업연도(%1)를 확인하세요. 저장된 자료는 없습니다.").arg(businessYear.trimmed())};
    if (!unit.match(urqnum.trimmed()).hasMatch())
        return {{}, QStringLiteral("청구단위번호(%1)를 확인하세요. 저장된 자료는 없습니다.").arg(urqnum.trimmed())};
    const QString u = urqnum.trimmed();
    // Year "2024", kind "T"/"0111" and unit "24031507" for institution "12345678" give
    // "12345678_401T_0111_240315_07". The fixed positions are in range because both patterns have
    // passed on the same trimmed text.
    return {institution + u'_' + businessYear.trimmed().at(3) + QStringLiteral("01") + kind.letter + u'_' + kind.code +
                u'_' + u.left(6) + u'_' + u.mid(6, 2),
            {}};
}

QString submissionFolder()
{
    return QDir(qvs::dataFolder()).filePath(QStringLiteral("InsFiles"));
}

QString backupFolder()
{
    return QDir(qvs::dataFolder()).filePath(QStringLiteral("BackFiles"));
}

QString filesSetAsideText(int count)
{
    return QStringLiteral("취소된 청구의 공단파일 %1개를 InsFiles, BackFiles 안의 %2 폴더로 옮겼습니다.")
        .arg(count)
        .arg(kSetAsideFolder);
}

// Stops at the first move that fails and leaves the undoing to the owner of `aside`. The count in
// `moved` is added to, not reset, so the caller sets its starting value.
WriteResult setAsideClaimFiles(const QString& insFolder, const QString& backFolder, const QStringList& names,
                               qvs::FileSetAside& aside, int* moved)
{
    for (const QString& stored : names) {
        const QString name = stored.trimmed();
        // A name that fails this test is skipped without an error, so one odd stored name does not
        // stop the others from being moved.
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(u'/') ||
            name.contains(u'\\') || name.contains(QChar(0)))
            continue;
        const qsizetype before = aside.movedTo().size();
        for (const QString& folder : {insFolder, backFolder}) {
            if (!aside.move(QDir(folder).filePath(name), QDir(folder).filePath(kSetAsideFolder))) {
                const qvs::FileWriteFailure& f = aside.failure();
                return {false,
                        QStringLiteral("취소된 청구의 공단파일을 %1 폴더로 옮기지 못했습니다: %2\n%3")
                            .arg(kSetAsideFolder, QDir::toNativeSeparators(f.path), f.reason),
                        f.detail};
            }
        }
        // Comparing sizes before and after counts names rather than copies: two copies moved grow
        // the list by two but the count by one, and a name with no copy in either folder adds
        // nothing.
        if (moved && aside.movedTo().size() > before)
            ++*moved;
    }
    return {true, {}, {}};
}

bool isClaimFileName(const QString& name)
{
    // institution _ year digit "01" letter _ kind _ unit date _ unit serial
    static const QRegularExpression shape(QStringLiteral("^[^_/\\\\]+_[0-9]01[TX]_[0-9]{4}_[0-9]{6}_[0-9]{2}$"));
    return shape.match(name).hasMatch();
}

// Candidates come from the submission folder's listing alone, so a backup copy is moved when its
// twin is found there and stays where it is otherwise.
WriteResult setAsideFilesOfNoCurrentClaim(const ClaimFolders& folders, qvs::FileSetAside& aside, int* moved)
{
    if (moved)
        *moved = 0;
    QStringList names;
    for (const QString& name : QDir(folders.submission).entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (isClaimFileName(name))
            names << name;
    // With no claim files in the folder the database is not asked at all.
    if (names.isEmpty())
        return {true, {}, {}};
    RIMREQUET current;
    current.ListCurrentFileNames();
    QSet<QString> named;
    // Stored names are trimmed because the lookup below is an exact match; trailing blanks would
    // make a current file look orphaned and get it moved.
    for (const QString& n : current.FILENM.list())
        named.insert(n.trimmed());
    QStringList gone;
    for (const QString& name : names)
        if (!named.contains(name))
            gone << name;
    return setAsideClaimFiles(folders.submission, folders.backup, gone, aside, moved);
}

WriteResult setAsideFilesOfNoCurrentClaim(const ClaimFolders& folders, int* moved)
{
    qvs::FileSetAside aside;
    const WriteResult r = setAsideFilesOfNoCurrentClaim(folders, aside, moved);
    // Without keep() the destructor of `aside` moves the files back, so after a failure `moved`
    // may still count names whose files have been returned.
    if (r.ok)
        aside.keep();
    return r;
}

QString filesOfNoCurrentClaimText(int count)
{
    return QStringLiteral(
               "다른 곳에서 취소되었거나 다른 이름으로 다시 만든 청구의 공단파일 %1개를 InsFiles, BackFiles 안의 %2 "
               "폴더로 옮겼습니다.")
        .arg(count)
        .arg(kSetAsideFolder);
}

WriteResult writeClaimFile(const QString& insFolder, const QString& backFolder, const QString& name,
                           const QStringList& lines, qvs::FilePlacement* placement)
{
    // The text is encoded once and the same bytes go to both files, which keeps the copies
    // identical. An empty list of lines gives an empty file.
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += cp949::encode(line) + "\r\n";
    const auto failed = [](const qvs::FileWriteFailure& f) {
        return WriteResult{false, QStringLiteral("청구파일을 쓰지 못했습니다: %1\n%2")
                                      .arg(QDir::toNativeSeparators(f.path), f.reason),
                           f.detail};
    };
    // Both copies are written whole and synced before either is put in place.
    qvs::SafeFile ins(QDir(insFolder).filePath(name));
    qvs::SafeFile back(QDir(backFolder).filePath(name));
    // A folder, open, write or finish failure on either copy returns before the placing loop, so a
    // full disk on the second copy leaves the first one's existing file untouched.
    for (qvs::SafeFile* f : {&ins, &back}) {
        const QString folder = QFileInfo(f->path()).absolutePath();
        if (qvs::FileWriteFailure made; !qvs::makeFolder(folder, &made))
            return failed({f->path(), made.reason, made.detail});
        if (!f->open() || !f->writeBytes(bytes) || !f->finish())
            return failed(f->failure());
    }
    qvs::FilePlacement own;
    // Placing through one object ties the two copies together: if the second cannot be placed, the
    // first is taken back when that object goes unkept.
    qvs::FilePlacement& placed = placement ? *placement : own;
    for (qvs::SafeFile* f : {&ins, &back})
        if (!placed.place(*f))
            return failed(f->failure());
    // A caller's placement is left unkept here even on success. The caller must call keep() once
    // its own work has succeeded, or the new files are taken back.
    if (!placement)
        own.keep();
    return {true, {}, {}};
}

}  // namespace insclaim
