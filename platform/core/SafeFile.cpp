/*
 * Replaces files by writing a temporary one beside the target and renaming it. SafeFile goes
 * through open, write, finish and putInPlace, and its first failure is kept in failure_ and ends
 * the writing. FilePlacement and FileSetAside record the renames they make and undo them in their
 * destructors unless keep() was called. writeFileWhole runs the SafeFile steps in one call, while
 * writeFileBy does the same work around a writer that needs a file name. Errors travel as
 * FileWriteFailure values, built from errno by fileErrorReason and systemText.
 */
#include "platform/core/SafeFile.h"
#include "platform/core/FileRead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qvs {

namespace {

// The level at which the buffer is written out, not a limit on it: a larger single write is
// appended whole first and then flushed.
constexpr qsizetype kBufferSize = 64 * 1024;

QString systemText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// A name beside `path` that no file has yet, created empty with `mode`
// (narrowed by the process mask); -1 and errno when none can be made.
int createBeside(const QString& path, QString* temp, mode_t mode)
{
    // Tries up to 100 random names. Only a name already taken leads to another try; any other
    // error, such as a missing folder, would come back for each name and is returned at once.
    const QFileInfo target(path);
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        // The array holds 36 letters and digits and a closing zero byte; the minus 1 leaves that
        // byte out, and bounded() gives 0 to 35.
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        *temp = target.absolutePath() + QStringLiteral("/.") + target.fileName() + u'.' + suffix;
        int fd;
        // O_EXCL makes the call fail when the name exists, so the file opened here is a new one
        // and no other file is written over.
        do
            fd = ::open(QFile::encodeName(*temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        while (fd < 0 && errno == EINTR);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Qt's permission bits have other values than the system's, so each is carried over by itself:
// owner read and write with group read gives 0640. Qt's separate "User" flags are not looked at.
mode_t modeOf(QFileDevice::Permissions p)
{
    mode_t m = 0;
    if (p & QFileDevice::ReadOwner) m |= S_IRUSR;
    if (p & QFileDevice::WriteOwner) m |= S_IWUSR;
    if (p & QFileDevice::ExeOwner) m |= S_IXUSR;
    if (p & QFileDevice::ReadGroup) m |= S_IRGRP;
    if (p & QFileDevice::WriteGroup) m |= S_IWGRP;
    if (p & QFileDevice::ExeGroup) m |= S_IXGRP;
    if (p & QFileDevice::ReadOther) m |= S_IROTH;
    if (p & QFileDevice::WriteOther) m |= S_IWOTH;
    if (p & QFileDevice::ExeOther) m |= S_IXOTH;
    return m;
}

// The file a name stands for: a symbolic link is written through.
QString targetOf(const QString& path)
{
    // A rename over a symbolic link would replace the link itself. Taking its target here also
    // puts the temporary file in the real file's folder.
    const QFileInfo info(path);
    if (info.isSymLink() && !info.symLinkTarget().isEmpty())
        return info.symLinkTarget();
    return info.absoluteFilePath();
}

int syncFd(int fd)
{
    int r;
    do
        r = ::fsync(fd);
    while (r < 0 && errno == EINTR);
    return r;
}

}  // namespace

QString fileErrorReason(int err)
{
    switch (err) {
    case ENOSPC:
        return QStringLiteral("디스크에 남은 공간이 없습니다.");
    case EDQUOT:
        return QStringLiteral("디스크 사용 한도를 넘었습니다.");
    case EACCES:
    case EPERM:
        return QStringLiteral("파일을 쓸 권한이 없습니다.");
    case EROFS:
        return QStringLiteral("읽기 전용 디스크에는 쓸 수 없습니다.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("파일을 둘 폴더가 없습니다.");
    case EISDIR:
        return QStringLiteral("같은 이름의 폴더가 있습니다.");
    case EIO:
        return QStringLiteral("디스크에서 입출력 오류가 났습니다.");
    case EFBIG:
        return QStringLiteral("파일이 너무 큽니다.");
    case ENAMETOOLONG:
        return QStringLiteral("파일 이름이 너무 깁니다.");
    default:
        return QStringLiteral("시스템 오류가 났습니다 (%1).").arg(err);
    }
}

QString FileWriteFailure::text() const
{
    return QStringLiteral("파일을 쓰지 못했습니다: %1\n%2").arg(QDir::toNativeSeparators(path), reason);
}

// The base class is built before failure_, so f.text() is read while f is still whole; only then
// is f moved from.
FileWriteError::FileWriteError(FileWriteFailure f) : std::runtime_error(f.text().toStdString()), failure_(std::move(f)) {}

FileWriteError::FileWriteError(const QString& lead, FileWriteFailure f)
    : std::runtime_error((lead + u'\n' + f.text()).toStdString()), failure_(std::move(f))
{
}

bool syncFolder(const QString& folder, FileWriteFailure* failure)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // errno is copied before close(), which may change it.
    int err = fd < 0 ? errno : 0;
    if (fd >= 0) {
        // Some file systems cannot sync a folder; their renames are as safe as they get.
        if (syncFd(fd) < 0 && errno != EINVAL && errno != ENOTSUP)
            err = errno;
        ::close(fd);
    }
    if (err && failure)
        *failure = {folder, fileErrorReason(err), QStringLiteral("fsync %1: %2").arg(folder, systemText(err))};
    return err == 0;
}

// Walks down from the root, one part longer each time: for /x/y/z with /x present, /x is passed
// and /x/y and then /x/y/z are made. A failure part way leaves the folders already made.
bool makeFolder(const QString& folder, FileWriteFailure* failure)
{
    const QString whole = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QString at;
    for (const QString& part : whole.split(u'/', Qt::SkipEmptyParts)) {
        at += u'/' + part;
        const QByteArray name = QFile::encodeName(at);
        struct stat st {};
        if (::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode))
            continue;
        // EEXIST is let through because another process may have made the folder since the stat()
        // above. The second stat() tells that case from a plain file of the same name.
        if (::mkdir(name.constData(), kPrivateFolderMode) < 0 && errno != EEXIST) {
            const int err = errno;
            if (failure)
                *failure = {folder, QStringLiteral("폴더를 만들 수 없습니다. ") + fileErrorReason(err),
                            QStringLiteral("mkdir %1: %2").arg(at, systemText(err))};
            return false;
        }
        if (::stat(name.constData(), &st) < 0 || !S_ISDIR(st.st_mode)) {
            if (failure)
                *failure = {folder, QStringLiteral("폴더를 만들 수 없습니다. 같은 이름의 파일이 있습니다."),
                            QStringLiteral("mkdir %1: a file of that name is there").arg(at)};
            return false;
        }
    }
    return true;
}

SafeFile::SafeFile(const QString& path, QObject* parent) : QIODevice(parent), path_(targetOf(path)) {}

// After putInPlace() has renamed the file temp_ is empty, so nothing is removed. A file that was
// finished but not put in place still has its name here and goes.
SafeFile::~SafeFile()
{
    if (!temp_.isEmpty())
        cancelWriting();
}

// The mode asked for is ignored: the device is opened for writing whatever the caller passes.
bool SafeFile::open(OpenMode) { return open(QFileDevice::Permissions{}); }

bool SafeFile::open(QFileDevice::Permissions permissions)
{
    if (fd_ >= 0 || finished_ || failure_.failed())
        return false;
    fd_ = createBeside(path_, &temp_, kPrivateFileMode);
    if (fd_ < 0) {
        const int err = errno;
        // createBeside() leaves the last name it tried in temp_, and that may be another's file.
        // Cleared first, it cannot be unlinked by the cancelWriting() inside fail().
        temp_.clear();
        return fail("open", err);
    }
    mode_t mode = 0;
    bool setMode = false;
    struct stat old {};
    // The permissions given win over the older file's mode; with neither, the mode from creation
    // stays. The mask 07777 takes the file type off st_mode: 0100644 becomes 0644.
    if (permissions) {
        mode = modeOf(permissions);
        setMode = true;
    } else if (::stat(QFile::encodeName(path_).constData(), &old) == 0) {
        mode = old.st_mode & 07777;
        setMode = true;
    }
    // Unlike the mode given to open(), fchmod() is not narrowed by the process mask, so the file
    // gets exactly this mode.
    if (setMode && ::fchmod(fd_, mode) < 0)
        return fail("fchmod", errno);
    buffer_.reserve(kBufferSize);
    // Unbuffered, since buffer_ already gathers the bytes; each QIODevice write then comes
    // straight to writeData().
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return true;
}

qint64 SafeFile::writeData(const char* data, qint64 len)
{
    if (fd_ < 0 || failure_.failed())
        return -1;
    // Returning len means the bytes were taken, not that they are on disk. A full disk may show
    // only at a later write or in finish(), so a caller must check finish() or commit() too.
    buffer_.append(data, qsizetype(len));
    if (buffer_.size() >= kBufferSize && !flushBuffer())
        return -1;
    return len;
}

bool SafeFile::writeBytes(const QByteArray& bytes)
{
    if (fd_ < 0 || failure_.failed())
        return false;
    return write(bytes) == bytes.size();
}

// write() may take fewer bytes than asked, so the loop goes on from where it stopped: of 65536
// bytes, 40000 taken leaves 25536 for the next turn. A return of 0 is treated as a full disk so
// that the loop cannot spin.
bool SafeFile::flushBuffer()
{
    const char* p = buffer_.constData();
    qsizetype left = buffer_.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail("write", n < 0 ? errno : ENOSPC);
        p += n;
        left -= n;
        written_ += n;
    }
    buffer_.clear();
    return true;
}

// Calling it again after success does nothing and returns true, which lets putInPlace() call it
// whether or not the caller did. The order matters: the buffer must be out before the size is
// compared, and the sync must come before the close.
bool SafeFile::finish()
{
    if (finished_)
        return true;
    if (fd_ < 0 || failure_.failed())
        return false;
    if (!flushBuffer())
        return false;
    struct stat st {};
    if (::fstat(fd_, &st) < 0)
        return fail("fstat", errno);
    if (qint64(st.st_size) != written_)
        return fail(QStringLiteral("파일이 끝까지 쓰이지 않았습니다."),
                    QStringLiteral("size %1: %2 bytes on disk, %3 written").arg(temp_).arg(st.st_size).arg(written_));
    if (syncFd(fd_) < 0)
        return fail("fsync", errno);
    // fd_ is given up before close(), so that a failing close does not lead cancelWriting() to
    // close the same number a second time.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) < 0)
        return fail("close", errno);
    finished_ = true;
    return true;
}

bool SafeFile::putInPlace(const QString& keepOlderAs)
{
    if (!finish())
        return false;
    const QByteArray target = QFile::encodeName(path_);
    const QByteArray older = QFile::encodeName(keepOlderAs);
    bool moved = false;
    // With an older file to keep, the target name is briefly without a file between the two
    // renames. Without one, a single rename replaces the target in one step.
    if (!keepOlderAs.isEmpty() && QFileInfo::exists(path_)) {
        if (::rename(target.constData(), older.constData()) < 0)
            return fail("rename", errno);
        moved = true;
    }
    // When the second rename fails the older file is moved back. errno is saved first, as that
    // move may change it.
    if (::rename(QFile::encodeName(temp_).constData(), target.constData()) < 0) {
        const int err = errno;
        if (moved)
            ::rename(older.constData(), target.constData());
        return fail("rename", err);
    }
    // inPlace_ is set before the folder sync so that a caller can tell "not placed" from "placed,
    // but the sync failed". Emptying temp_ keeps the destructor from cancelling.
    inPlace_ = true;
    temp_.clear();
    QIODevice::close();
    FileWriteFailure f;
    if (!syncFolder(QFileInfo(path_).absolutePath(), &f)) {
        // In place but perhaps not yet on disk: said, not undone.
        failure_ = {path_, f.reason, f.detail};
        setErrorString(f.detail);
        return false;
    }
    return true;
}

bool SafeFile::commit() { return putInPlace(); }

void SafeFile::closeFd()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

// Ends in the same state from any stage of writing: descriptor closed, temporary file gone, buffer
// empty. failure_ is left alone, so the reason can still be read afterwards.
void SafeFile::cancelWriting()
{
    closeFd();
    if (!temp_.isEmpty())
        ::unlink(QFile::encodeName(temp_).constData());
    temp_.clear();
    finished_ = false;
    buffer_.clear();
    if (isOpen())
        QIODevice::close();
}

bool SafeFile::fail(const char* step, int err)
{
    // The detail text is built before the other fail() runs, because cancelWriting() there empties
    // temp_.
    return fail(fileErrorReason(err),
                QStringLiteral("%1 %2: %3").arg(QLatin1String(step), temp_.isEmpty() ? path_ : temp_, systemText(err)));
}

bool SafeFile::fail(const QString& reason, const QString& detail)
{
    // The first failure is the cause and is kept; later ones do not write over it.
    if (!failure_.failed()) {
        failure_ = {path_, reason, detail};
        setErrorString(detail);
    }
    cancelWriting();
    return false;
}

bool FilePlacement::place(SafeFile& f)
{
    if (!f.finish())
        return false;
    Placed p{f.path(), {}};
    if (QFileInfo::exists(p.path)) {
        // The empty file reserves a free name for the older one, which putInPlace() then renames
        // over it. Only the name is needed, so the descriptor is closed at once.
        const int fd = createBeside(p.path, &p.older, 0600);
        if (fd < 0)
            return f.fail("open", errno);
        ::close(fd);
    }
    const bool ok = f.putInPlace(p.older);
    if (f.inPlace()) {
        // In place (a failing folder sync included): undone with the others.
        placed_.push_back(p);
        return ok;
    }
    // Removes the reserved empty file when the older file was not moved onto it.
    if (!p.older.isEmpty())
        ::unlink(QFile::encodeName(p.older).constData());
    return false;
}

// The older files were kept only for undoing, so they are deleted now.
void FilePlacement::keep()
{
    kept_ = true;
    for (const Placed& p : placed_)
        if (!p.older.isEmpty())
            ::unlink(QFile::encodeName(p.older).constData());
}

FilePlacement::~FilePlacement()
{
    if (kept_)
        return;
    // Newest first, so that a path placed twice comes back right: with A replaced by B and then by
    // C, the first step restores B and the second A.
    for (auto it = placed_.rbegin(); it != placed_.rend(); ++it) {
        const QByteArray path = QFile::encodeName(it->path);
        if (it->older.isEmpty())
            ::unlink(path.constData());
        else
            ::rename(QFile::encodeName(it->older).constData(), path.constData());
        syncFolder(QFileInfo(it->path).absolutePath());
    }
}

bool FileSetAside::move(const QString& path, const QString& folder)
{
    // exists() follows a link and is false when its target is gone; isSymLink() catches that case,
    // so a dangling link is moved as well.
    const QFileInfo from(path);
    if (!from.exists() && !from.isSymLink())
        return true;
    FileWriteFailure made;
    if (!makeFolder(folder, &made)) {
        failure_ = {path, made.reason, made.detail};
        return false;
    }
    const QDir into(folder);
    QString to = into.filePath(from.fileName());
    // rename() would silently replace a file of that name, so a free one is looked for first:
    // y.txt, then y.txt~2, then y.txt~3.
    for (int n = 2; QFileInfo::exists(to) || QFileInfo(to).isSymLink(); ++n)
        to = into.filePath(from.fileName() + u'~' + QString::number(n));
    if (::rename(QFile::encodeName(from.absoluteFilePath()).constData(), QFile::encodeName(to).constData()) < 0) {
        const int err = errno;
        failure_ = {path, fileErrorReason(err),
                    QStringLiteral("rename %1 %2: %3").arg(from.absoluteFilePath(), to, systemText(err))};
        return false;
    }
    moved_.push_back({from.absoluteFilePath(), to});
    // Both folders synced, so that the move survives a power cut whole.
    syncFolder(into.absolutePath());
    syncFolder(from.absolutePath());
    return true;
}

void FileSetAside::keep()
{
    // Unlike FilePlacement there is nothing to delete: the moved files stay in their new folder.
    kept_ = true;
}

QStringList FileSetAside::movedTo() const
{
    QStringList out;
    for (const Moved& m : moved_)
        out << m.to;
    return out;
}

FileSetAside::~FileSetAside()
{
    if (kept_)
        return;
    for (auto it = moved_.rbegin(); it != moved_.rend(); ++it) {
        // A file put under the old name meanwhile is left; the moved one stays aside.
        if (QFileInfo::exists(it->from))
            continue;
        ::rename(QFile::encodeName(it->to).constData(), QFile::encodeName(it->from).constData());
        syncFolder(QFileInfo(it->from).absolutePath());
        syncFolder(QFileInfo(it->to).absolutePath());
    }
}

// An empty failure means success. A failure from the last folder sync is reported although the new
// bytes are already under the target name.
FileWriteFailure writeFileWhole(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    SafeFile f(path);
    if (f.open(permissions) && f.writeBytes(bytes))
        f.commit();
    return f.failure();
}

// The empty temporary file is created first to hold the name, and its descriptor is closed before
// the writer opens the file by that name. From there until the rename, each failure goes through
// failed(), which removes the file and leaves the target as it was.
FileWriteFailure writeFileBy(const QString& path, const std::function<bool(const QString& tempName)>& write,
                             const std::function<bool(const QByteArray& bytes)>& check)
{
    const QString target = targetOf(path);
    QString temp;
    const int fd = createBeside(target, &temp, kPrivateFileMode);
    if (fd < 0) {
        const int err = errno;
        return {target, fileErrorReason(err), QStringLiteral("open %1: %2").arg(target, systemText(err))};
    }
    struct stat old {};
    if (::stat(QFile::encodeName(target).constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    ::close(fd);
    const auto failed = [&](const QString& reason, const QString& detail) {
        ::unlink(QFile::encodeName(temp).constData());
        return FileWriteFailure{target, reason, detail};
    };
    if (!write(temp))
        return failed(QStringLiteral("파일을 끝까지 쓰지 못했습니다. 디스크에 남은 공간과 권한을 확인하세요."),
                      QStringLiteral("the writer of %1 stopped with an error").arg(temp));
    // The writer's own success is not enough: the file is read back, and an empty one is refused
    // even when no check was given.
    QFile written(temp);
    QByteArray bytes;
    QString readError;
    if (!readWholeFile(written, &bytes, &readError))
        return failed(QStringLiteral("쓴 파일을 다시 읽지 못했습니다."), QStringLiteral("read %1: %2").arg(temp, readError));
    written.close();
    if (bytes.isEmpty() || (check && !check(bytes)))
        return failed(QStringLiteral("파일이 끝까지 쓰이지 않았습니다."),
                      QStringLiteral("check %1: %2 bytes, not a whole file").arg(temp).arg(bytes.size()));
    // The writer has used its own descriptor, so the file is opened again just to sync it; fsync()
    // works on the file, not on what one descriptor wrote.
    const int rfd = ::open(QFile::encodeName(temp).constData(), O_RDONLY | O_CLOEXEC);
    if (rfd < 0 || syncFd(rfd) < 0) {
        const int err = errno;
        if (rfd >= 0)
            ::close(rfd);
        return failed(fileErrorReason(err), QStringLiteral("fsync %1: %2").arg(temp, systemText(err)));
    }
    ::close(rfd);
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) < 0) {
        const int err = errno;
        return failed(fileErrorReason(err), QStringLiteral("rename %1: %2").arg(temp, systemText(err)));
    }
    // syncFolder() names the folder in its failure; the path is changed to the target, the file
    // the caller asked for.
    FileWriteFailure f;
    syncFolder(QFileInfo(target).absolutePath(), &f);
    if (f.failed())
        f.path = target;
    return f;
}

}  // namespace qvs
