#pragma once
// Texts of files made outside the program (exports of readers and other
// systems, clerks' lists).
#include <QByteArray>
#include <QString>

namespace outside {

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark dropped),
// otherwise code page 949.
QString decode(const QByteArray& bytes);

// Why a line cannot be a record ("" when it can): a control character other
// than TAB, or bytes that were no text of either code.
QString unreadableCharacter(const QString& line);

}  // namespace outside
