#pragma once
#include <stdexcept>
#include <QString>

namespace db {

// Any failure of the database layer: connection, statement, conversion.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message) : std::runtime_error(message.toStdString()), msg_(message) {}
    const QString& message() const { return msg_; }
private:
    QString msg_;
};

// A numeric column's argument that is not a number; raised before the statement runs.
class ConversionError : public DbError {
public:
    using DbError::DbError;
};

// A text wider than its column's declared width (in code page 949 bytes); raised
// before the statement runs.
class WidthError : public DbError {
public:
    using DbError::DbError;
};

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

// A database that cannot be defined or reached. Names the database, where it lies
// (its file, server or data source) and the cause.
class ConnectionError : public DbError {
public:
    ConnectionError(const QString& database, const QString& where, const QString& cause)
        : DbError(where.isEmpty() ? QStringLiteral("database %1: %2").arg(database, cause)
                                  : QStringLiteral("database %1 (%2): %3").arg(database, where, cause)),
          database_(database), where_(where), cause_(cause)
    {
    }
    const QString& database() const { return database_; }
    const QString& where() const { return where_; }
    const QString& cause() const { return cause_; }

private:
    QString database_, where_, cause_;
};

}  // namespace db
