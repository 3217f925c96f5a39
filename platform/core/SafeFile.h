#pragma once
// The one way the program writes a file for the outside. The bytes go to a
// temporary file beside the target; every write is checked, the written size
// is compared with the file's size on disk, the file is synced, and only then
// is it renamed over the target and the folder synced. Any failure removes the
// temporary file, so an older file of that name stays as it was, and says which
// file and why: a Korean text for the clerk, the system's error for details.
//
// QSaveFile is not used: with Qt 6.4 its commit() reports success after its
// final flush failed on a full disk, leaving an empty file in place.
#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>
#include <stdexcept>

namespace qvs {

// Why a file could not be written.
struct FileWriteFailure {
    QString path;    // the target
    QString reason;  // Korean, for the clerk: "디스크에 남은 공간이 없습니다."
    QString detail;  // the step and the system's error: "write /x/y.txt: No space left on device"
    bool failed() const { return !reason.isEmpty(); }
    // "파일을 쓰지 못했습니다: /x/y.txt\n디스크에 남은 공간이 없습니다."
    QString text() const;
};

// Thrown by the callers that raise: what() is the clerk's text; the error box
// shows detail() under its details button.
class FileWriteError : public std::runtime_error {
public:
    explicit FileWriteError(FileWriteFailure f);
    // `lead` comes before the file's own text: "청구파일을 쓰지 못했습니다."
    FileWriteError(const QString& lead, FileWriteFailure f);
    const FileWriteFailure& failure() const { return failure_; }
    QString text() const { return QString::fromStdString(what()); }
    QString detail() const { return failure_.detail; }

private:
    FileWriteFailure failure_;
};

// A file being written. As a QIODevice it can be handed to a writer (a PDF
// writer); a failed write fails every later one.
class SafeFile : public QIODevice {
    Q_OBJECT
public:
    explicit SafeFile(const QString& path, QObject* parent = nullptr);
    ~SafeFile() override;  // a file not put in place is removed

    // Creates the temporary file. `permissions` non-empty: set before any byte
    // is written (else those of an older file of the name, else 0600).
    bool open(QFileDevice::Permissions permissions = {});
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }

    bool writeBytes(const QByteArray& bytes);

    // Writes out, checks the size on disk and syncs; the file waits whole
    // under temporaryPath() until putInPlace().
    bool finish();
    // Renames the finished file over the target and syncs the folder. With
    // `keepOlderAs` non-empty an older file of the name is first moved there.
    bool putInPlace(const QString& keepOlderAs = {});
    // finish() and putInPlace().
    bool commit();
    // Removes the temporary file; the target is untouched.
    void cancelWriting();

    QString path() const { return path_; }
    QString temporaryPath() const { return temp_; }
    // Renamed over the target (a failing folder sync after it included).
    bool inPlace() const { return inPlace_; }
    const FileWriteFailure& failure() const { return failure_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override;

private:
    friend class FilePlacement;
    bool fail(const char* step, int err);
    bool fail(const QString& reason, const QString& detail);
    bool flushBuffer();
    void closeFd();

    QString path_, temp_;
    int fd_ = -1;
    QByteArray buffer_;
    qint64 written_ = 0;
    bool finished_ = false;
    bool inPlace_ = false;
    FileWriteFailure failure_;
};

// Finished files put in place while a transaction is open. Unless keep() is
// called (once the transaction has committed), the destructor takes each back
// and restores the older file it replaced.
//
//   SafeFile f(path); f.open(); f.writeBytes(bytes); f.finish();   // before the stamps
//   db::TransactionScope tx; ...stamps...;
//   FilePlacement placed; if (!placed.place(f)) return f.failure();
//   tx.commit(); placed.keep();
class FilePlacement {
public:
    FilePlacement() = default;
    ~FilePlacement();
    FilePlacement(const FilePlacement&) = delete;
    FilePlacement& operator=(const FilePlacement&) = delete;
    // False, with f.failure() set, when `f` could not be put in place; the
    // target is then as it was.
    bool place(SafeFile& f);
    void keep();

private:
    struct Placed {
        QString path, older;  // older empty: no file of the name before
    };
    std::vector<Placed> placed_;
    bool kept_ = false;
};

// Files moved into another folder while a transaction is open (the files of a
// cancelled claim set aside). Unless keep() is called (once the transaction has
// committed), the destructor moves each back where it was.
class FileSetAside {
public:
    FileSetAside() = default;
    ~FileSetAside();
    FileSetAside(const FileSetAside&) = delete;
    FileSetAside& operator=(const FileSetAside&) = delete;
    // Moves the file `path` into `folder` (made when missing) under its own
    // name, or, when a file of that name is there already, under the name and
    // "~2", "~3", ... No file at `path` is nothing to move. False, with
    // failure() set, when it could not be moved; it is then where it was.
    bool move(const QString& path, const QString& folder);
    void keep();
    const FileWriteFailure& failure() const { return failure_; }
    // Where each file moved went, in the order moved.
    QStringList movedTo() const;

private:
    struct Moved {
        QString from, to;
    };
    std::vector<Moved> moved_;
    bool kept_ = false;
    FileWriteFailure failure_;
};

// The whole of `bytes` as the file `path` (its folder must exist).
FileWriteFailure writeFileWhole(const QString& path, const QByteArray& bytes,
                                QFileDevice::Permissions permissions = {});

// For files a library writes by name (workbooks): `write(tempName)` writes a
// temporary file beside `path`; it is then checked (not empty, `check` when
// given), synced and renamed over `path`. `write` returning false removes it.
FileWriteFailure writeFileBy(const QString& path, const std::function<bool(const QString& tempName)>& write,
                             const std::function<bool(const QByteArray& bytes)>& check = {});

// The program's own files and folders are its account's only: a file it makes
// is created 0600 (a file it replaces keeps the older one's mode), a folder 0700.
constexpr unsigned kPrivateFileMode = 0600;
constexpr unsigned kPrivateFolderMode = 0700;

// Makes `folder` and any folder above it that is missing, each 0700 (folders
// that exist are left as they are). False, with why in *failure, when one
// cannot be made. Every folder of the data folder is made here.
bool makeFolder(const QString& folder, FileWriteFailure* failure = nullptr);

// Syncs a folder, so that a rename in it survives a power cut.
bool syncFolder(const QString& folder, FileWriteFailure* failure = nullptr);

// The Korean reason for a system error number.
QString fileErrorReason(int err);

}  // namespace qvs
