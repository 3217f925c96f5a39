#pragma once
#include "platform/core/Refused.h"

#include <QString>
#include <stdexcept>

namespace db {

// Any failure of the database layer: connection, statement, conversion.
// message() (and what()) is the text a screen shows; detail() says for developers
// what was refused, where that differs (the table, column and byte counts a clerk
// is never shown).
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message) : DbError(message, message) {}
    DbError(const QString& message, const QString& detail)
        : std::runtime_error(message.toStdString()), msg_(message), detail_(detail)
    {
    }
    const QString& message() const { return msg_; }
    const QString& detail() const { return detail_; }

private:
    QString msg_;
    QString detail_;
};

// A save refused for a reason the clerk reads and can act on (the rows are no
// longer as the screen showed them, a counter holds no number, a day's numbers
// are used up), not a failure of the database: it is no DbError, so that a catch
// of failures does not word it as one. It is thrown before anything is written
// or from inside the save's transaction, which then ends unwritten. message()
// (and what()) is the whole of what the clerk is told; it carries no engine text.
// A rule's qvs::Refused met inside a save is thrown as one.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& message) : std::runtime_error(message.toStdString()), msg_(message) {}
    explicit Refusal(const qvs::Refused& refused) : Refusal(refused.words) {}
    const QString& message() const { return msg_; }

private:
    QString msg_;
};

// A numeric column's argument that is not a number; raised before the statement runs.
// The message names the field by its caption (db/Captions.h).
class ConversionError : public DbError {
public:
    using DbError::DbError;
    static ConversionError notNumber(const QString& value, const QString& column, const QString& table = {});
    // More digits than every engine keeps exactly (15).
    static ConversionError tooManyDigits(const QString& value, const QString& column, const QString& table = {});
};

// A text wider than its column's declared width (in code page 949 bytes); raised
// before the statement runs. The message names the field by its caption and counts
// Hangul characters ("수진자명은 한글 25자까지 입력할 수 있습니다.").
class WidthError : public DbError {
public:
    WidthError(const QString& table, const QString& column, int width, int bytes);
    const QString& table() const { return table_; }
    const QString& column() const { return column_; }
    int width() const { return width_; }

private:
    QString table_, column_;
    int width_ = 0;
};

// The message of a text wider than `width` bytes for a field of that caption
// (empty: the field is not named).
QString widthMessage(const QString& caption, int width);

// A statement that waited its configured time for data another workstation holds
// locked. The statement changed nothing; a surrounding transaction is rolled back.
class LockTimeoutError : public DbError {
public:
    explicit LockTimeoutError(int seconds)
        : DbError(QStringLiteral("다른 작업장에서 이 자료를 사용하고 있어 %1초를 기다렸습니다. 저장된 것은 없습니다. "
                                 "잠시 후 다시 하십시오.")
                      .arg(seconds))
    {
    }
};

// A save that crossed another workstation's save of the same rows (the server found
// the two waiting for each other, or could not order them) and was stopped at once,
// with no wait. Nothing of it was written; run again, it goes through. The server's
// own report is the detail.
class CrossedSaveError : public DbError {
public:
    explicit CrossedSaveError(const QString& detail)
        : DbError(QStringLiteral("다른 작업장의 저장과 엇갈려 이 저장을 하지 못했습니다. 저장된 것은 없습니다. "
                                 "다시 하십시오."),
                  detail)
    {
    }
};

// The database's disk has no room left (an embedded file's disk, or the server's):
// the statement and its transaction wrote nothing.
class DiskFullError : public DbError {
public:
    explicit DiskFullError(const QString& detail)
        : DbError(QStringLiteral("데이터베이스를 쓸 디스크에 남은 공간이 없어 저장하지 못했습니다. 저장된 것은 없습니다. "
                                 "디스크 공간을 확보한 뒤 다시 하십시오."),
                  detail)
    {
    }
};

// A database that cannot be defined or reached. Names the database, where it lies
// (its file, server or data source) and the cause.
class ConnectionError : public DbError {
public:
    ConnectionError(const QString& database, const QString& where, const QString& cause)
        : DbError(where.isEmpty() ? QStringLiteral("database %1: %2").arg(database, cause)
                                  : QStringLiteral("database %1 (%2): %3").arg(database, where, cause)),
          database_(database),
          where_(where),
          cause_(cause)
    {
    }
    const QString& database() const { return database_; }
    const QString& where() const { return where_; }
    const QString& cause() const { return cause_; }

private:
    QString database_, where_, cause_;
};

}  // namespace db
