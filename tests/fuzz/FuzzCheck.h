#pragma once
// The promises a fuzz target checks beyond "no crash, no hang": a broken one
// aborts with its text, which libFuzzer reports as a crash with the input kept.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#define FUZZ_REQUIRE(cond)                                                            \
    do {                                                                              \
        if (!(cond)) {                                                                \
            std::fprintf(stderr, "promise broken: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                             \
        }                                                                             \
    } while (0)

inline QByteArray fuzzBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Every cell of a result is at most as long as the text it was read from.
inline void requireCellsWithin(const QList<QStringList>& rows, qsizetype bound)
{
    for (const QStringList& r : rows)
        for (const QString& c : r)
            FUZZ_REQUIRE(c.size() <= bound);
}

// Writes an input to this process's own file `name`, for a target that reads it
// from disk, and gives its path. The folder goes when the run ends (after a crash
// it stays; libFuzzer keeps the input itself).
inline QString inputFile(const QString& name, const QByteArray& bytes)
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/qvs-fuzz-XXXXXX"));
    FUZZ_REQUIRE(dir.isValid());
    const QString path = dir.filePath(name);
    QFile out(path);
    FUZZ_REQUIRE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_REQUIRE(out.write(bytes) == bytes.size());
    return path;
}
