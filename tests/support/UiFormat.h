#pragma once
// Writes a Qt Designer form one element a line, indented by one space a level,
// as Designer itself saves it. Whitespace between elements goes; a leaf's text
// (a caption, a style sheet) stays byte for byte, so uic reads the same form.
#include <QByteArray>
#include <QString>

namespace uiformat {

struct Result {
    QByteArray text;  // the form one element a line; empty when it could not be read
    QString error;    // the reader's message with its line, when it could not be read
};

Result Format(const QByteArray& form);

}  // namespace uiformat
