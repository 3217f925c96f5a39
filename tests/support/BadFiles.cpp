/*
 * Makes awkward bytes and files that cannot be read whole, for tests of code that reads files.
 * filesNotReadWhole pairs each case with the message expected for it, and placeBadFile puts one on
 * disk and returns its path. For two kinds it also leaves a BadReads in the caller's guard, to be
 * held while the file is read.
 */
#include "support/BadFiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

QByteArray binaryNoise(int size)
{
    QByteArray noise;
    // A fixed seed gives the same noise on each run.
    quint32 seed = 49;
    for (int i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        noise += char(seed >> 24);
    }
    return noise;
}

QByteArray utf16(const QString& text)
{
    QByteArray out("\xFF\xFE", 2);
    for (const QChar c : text) {
        out += char(c.unicode() & 0xff);
        out += char(c.unicode() >> 8);
    }
    return out;
}

QList<BadFile> filesNotReadWhole(const QByteArray& good)
{
    // The midway failure is set at 1000, so the content must be longer.
    EXPECT_GT(good.size(), 1000);
    return {
        {"a folder in its place", BadFile::Folder, {}, "파일이 아니라 폴더입니다."},
        {"no file", BadFile::Missing, {}, "파일이 없습니다."},
        {"not readable", BadFile::Unreadable, good, "파일을 읽을 권한이 없습니다."},
        {"a read that fails midway", BadFile::FailsMidway, good, "파일을 읽는 중 오류가 났습니다"},
    };
}

QString placeBadFile(const BadFile& file, const QString& parent, const QString& fileName,
                     std::unique_ptr<BadReads>* guard)
{
    // Numbers a fresh folder per call, so cases never share a path.
    static int n = 0;
    const QString folder = QDir(parent).filePath(QStringLiteral("bad-%1").arg(++n));
    EXPECT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(fileName);
    switch (file.kind) {
    case BadFile::Folder:
        EXPECT_TRUE(QDir().mkpath(path));
        break;
    case BadFile::Missing:
        break;
    default: {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_EQ(f.write(file.bytes), file.bytes.size());
    }
    }
    // Releases the previous case's guard before another is installed.
    guard->reset();
    if (file.kind == BadFile::Unreadable) {
        QFile::setPermissions(path, {});  // enough for an ordinary account; the shim for the superuser
        guard->reset(new BadReads(folder, BadReads::Refused));
    } else if (file.kind == BadFile::FailsMidway) {
        guard->reset(new BadReads(folder, BadReads::FailMidway, 1000));
    }
    return path;
}
