#pragma once
#include <QString>
#include <stdexcept>

// A text that does not hold the date or number it should; reaches the
// calling screen and is shown by the default error handler.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& message) : std::runtime_error(message.toStdString()), msg_(message) {}
    const QString& message() const { return msg_; }

private:
    QString msg_;
};
