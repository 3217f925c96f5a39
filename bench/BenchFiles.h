#pragma once
// The names of what a benchmark makes, and what it made in the temporary folder
// goes when it ends, unless $QVS_BENCH_KEEP asks to keep it (with the server's
// schema) for a look afterwards.
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdio>

namespace bench {

inline bool keepWhatWasMade()
{
    return !qEnvironmentVariableIsEmpty("QVS_BENCH_KEEP");
}

// A benchmark's name for its file and schema, with $QVS_BENCH_TAG (its letters,
// digits and underscores, in lower case) when set, so that two runs at once keep
// apart.
inline QString taggedName(const QString& name)
{
    const QString tag = qEnvironmentVariable("QVS_BENCH_TAG").toLower().remove(QRegularExpression("[^a-z0-9_]"));
    return tag.isEmpty() ? name : name + u'_' + tag;
}

// An embedded database file and its -wal and -shm.
inline void removeDatabaseFile(const QString& file)
{
    for (const QString& f : {file, file + QStringLiteral("-wal"), file + QStringLiteral("-shm")})
        std::remove(QFile::encodeName(f).constData());
}

// The files removed at the program's end (its return from main or exit), unless kept.
class MadeFiles {
public:
    static MadeFiles& get()
    {
        static MadeFiles made;
        return made;
    }
    void add(const QString& databaseFile)
    {
        if (!files_.contains(databaseFile))
            files_ << databaseFile;
    }
    ~MadeFiles()
    {
        if (keepWhatWasMade()) {
            for (const QString& f : files_)
                std::fprintf(stderr, "kept %s\n", QFile::encodeName(f).constData());
            return;
        }
        for (const QString& f : files_)
            removeDatabaseFile(f);
    }

private:
    QStringList files_;
};

// A fresh embedded database file: any left from before removed, this one removed
// at the end.
inline void madeDatabaseFile(const QString& file)
{
    removeDatabaseFile(file);
    MadeFiles::get().add(file);
}

}  // namespace bench
