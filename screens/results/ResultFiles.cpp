/*
 * Turns outside files into text, lines and numbers for the imports; the path overload only wraps
 * the QFile one, so both fail with the same FileError.
 */
#include "screens/results/ResultFiles.h"

#include "platform/core/FileRead.h"
#include "platform/text/OutsideText.h"

#include <QFile>

namespace results {

QString DecodeText(const QByteArray& bytes) { return outside::decode(bytes); }

QString ReadTextFile(const QString& path)
{
    QFile f(path);
    return ReadTextFile(f);
}

QString ReadTextFile(QFile& f)
{
    QByteArray bytes;
    QString message;
    if (!qvs::readImportFile(f, &bytes, &message))
        throw FileError(message);
    return DecodeText(bytes);
}

QString UnreadableCharacter(const QString& line) { return outside::unreadableCharacter(line); }

QStringList TextLines(const QString& text)
{
    QStringList lines = text.split(u'\n');
    // Only one empty last entry goes: "a\r\nb\r\n" gives "a" and "b", while blank lines before the
    // end stay.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    return lines;
}

QString ShortestNumber(double value)
{
    // Also catches negative zero, which would otherwise print as "-0".
    if (value == 0)
        return QStringLiteral("0");
    // Fifteen significant digits hide binary remainders: 0.1 + 0.2 gives 0.3.
    return QString::number(value, 'g', 15);
}

bool ReadNumber(const QString& text, double* value)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    // `value` keeps its old content on failure and may be null for a mere check.
    if (ok && value)
        *value = v;
    return ok;
}

}  // namespace results
