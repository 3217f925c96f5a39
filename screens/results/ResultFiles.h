#pragma once
// Pieces the result imports and lists share: reading an outside text file,
// numbers written in their shortest form and the visit a grid row names.
#include <QFile>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include "records/visit/VisitKey.h"

namespace results {

// A file that cannot be opened or read; the message names the path.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message) : std::runtime_error(message.toStdString()), msg_(message) {}
    const QString& message() const { return msg_; }

private:
    QString msg_;
};

// The file's text: UTF-8 when its bytes are valid UTF-8 (a leading byte-order
// mark dropped), otherwise code page 949.
// Every byte is read or FileError says why (a short read included).
QString ReadTextFile(const QString& path);
QString ReadTextFile(QFile& file);
// The same for bytes already read.
QString DecodeText(const QByteArray& bytes);
// Why a line of an outside text file cannot be a record ("" when it can): a
// control character other than TAB, or bytes that were no text of either code.
QString UnreadableCharacter(const QString& line);
// The lines of a text, without their line ends; a final line end adds no line.
QStringList TextLines(const QString& text);

// The number in its shortest general form: 22.5, 23, 80.
QString ShortestNumber(double value);
// The text read as a number; false when it holds none (the empty text included).
bool ReadNumber(const QString& text, double* value);

}  // namespace results
