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

}  // namespace db
