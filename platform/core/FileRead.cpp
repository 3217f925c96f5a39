/*
 * Reads a file whole in chunks, or gives a reason in the clerk's language. readWholeFile does the
 * reading and asks openFailure for the reason when the file does not open; readImportFile wraps
 * that reason in a complete message.
 */
#include "platform/core/FileRead.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace qvs {

namespace {

// Why `path` cannot be opened for reading, in the clerk's words.
QString openFailure(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("파일이 아니라 폴더입니다.");
    // Opened a second time only to get errno, which tells a missing file from a forbidden one. If
    // this attempt succeeds, err is 0 and the general words are used.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const int err = fd < 0 ? errno : 0;
    if (fd >= 0)
        ::close(fd);
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("파일이 없습니다.");
    case EACCES:
    case EPERM:
        return QStringLiteral("파일을 읽을 권한이 없습니다.");
    default:
        return QStringLiteral("파일을 열 수 없습니다.");
    }
}

}  // namespace

bool readWholeFile(QFile& f, QByteArray* bytes, QString* error)
{
    bytes->clear();
    if (!f.isOpen() && !f.open(QIODevice::ReadOnly)) {
        *error = openFailure(f.fileName());
        return false;
    }
    // The measure for the check at the end. A file handed over already open must stand at its
    // start, or the bytes before its position would count as missing.
    const qint64 size = f.size();
    QByteArray out;
    out.reserve(qsizetype(size));
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = f.read(chunk, sizeof chunk);
        if (n < 0) {
            *error = QStringLiteral("파일을 읽는 중 오류가 났습니다 (%1바이트 중 %2바이트를 읽었습니다).")
                         .arg(size)
                         .arg(out.size());
            return false;
        }
        if (n == 0)
            break;
        out.append(chunk, qsizetype(n));
    }
    // Fewer bytes than the size is a failure; more is accepted, as when the file grew meanwhile.
    // *bytes is filled only after this check, so it stays empty on failure.
    if (out.size() < size || f.error() != QFileDevice::NoError) {
        *error = QStringLiteral("파일을 끝까지 읽지 못했습니다 (%1바이트 중 %2바이트를 읽었습니다).")
                     .arg(size)
                     .arg(out.size());
        return false;
    }
    *bytes = std::move(out);
    return true;
}

bool readImportFile(QFile& f, QByteArray* bytes, QString* message)
{
    QString why;
    if (readWholeFile(f, bytes, &why))
        return true;
    *message = QStringLiteral("파일을 읽을 수 없습니다: %1\n%2\n불러온 자료는 없습니다.")
                   .arg(QDir::toNativeSeparators(f.fileName()), why);
    return false;
}

}  // namespace qvs
