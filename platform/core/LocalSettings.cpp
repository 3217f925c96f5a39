/*
 * Reads and changes single values in an INI file. Both directions decode the bytes as UTF-8, turn
 * to code page 949 when that fails, and compare section and key names without regard to letter
 * case. The reader returns the first matching key. The writer edits a list of lines, joins it
 * again and hands the result to writeFileWhole, which needs the folder to exist, so makeFolder
 * runs before it.
 */
#include "platform/core/LocalSettings.h"
#include "platform/core/Config.h"
#include "platform/core/FileRead.h"
#include "platform/core/SafeFile.h"
#include "platform/text/Cp949.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace qvs {

QString localSettingsPath() { return dataPath(QStringLiteral("qvs.ini")); }

// A plain INI reader: the file is written by hand or by the old screens, so
// it may be code page 949 and carry keys in any letter case.
QString localSetting(const QString& section, const QString& key, const QString& fallback)
{
    QFile f(localSettingsPath());
    QByteArray bytes;
    QString why;
    if (!readWholeFile(f, &bytes, &why))
        return fallback;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // hasError() tells something only after decode() has run. Plain ASCII passes as UTF-8, so only
    // bytes that are not valid UTF-8 reach the second decoding.
    if (utf8.hasError())
        text = cp949::decode(bytes);
    bool inSection = false;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Every header sets this anew, so a key of the same name under another section is not
            // taken.
            inSection = line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // The first '=' divides the line: A=b=c gives the key A and the value b=c. A line that
        // begins with '=' has no key and is passed over.
        if (inSection && eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed();
    }
    return fallback;
}

bool writeLocalSetting(const QString& section, const QString& key, const QString& value, FileWriteFailure* failure)
{
    const auto refuse = [&](const QString& reason, const QString& detail) {
        if (failure)
            *failure = {localSettingsPath(), reason, detail};
        return false;
    };
    // A line break would split the entry, and its tail would be read later as a line of its own.
    for (const QString& part : {section, key, value})
        if (part.contains(QLatin1Char('\n')) || part.contains(QLatin1Char('\r')))
            return refuse(QStringLiteral("설정값에 줄바꿈이 있습니다."), QStringLiteral("line break in ") + key);
    // Every other line is written back: a file not read whole is not rewritten.
    QByteArray bytes;
    {
        QFile old(localSettingsPath());
        QString why;
        if (old.exists() && !readWholeFile(old, &bytes, &why))
            return refuse(QStringLiteral("설정 파일을 읽을 수 없습니다. ") + why, localSettingsPath() + QStringLiteral(": ") + why);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    const bool legacy = utf8.hasError();
    if (legacy)
        text = cp949::decode(bytes);
    const QString eol = text.contains(QStringLiteral("\r\n")) || text.isEmpty() ? QStringLiteral("\r\n")
                                                                                : QStringLiteral("\n");
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    // A closing line end leaves an empty piece after the split. It is dropped because the join
    // below adds the end again; otherwise each write would add a blank line. An empty or missing
    // file becomes an empty list here.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    const QString entry = key + QLatin1Char('=') + value;
    // lastKeyAt starts at the header and follows the section's entries. With the header at 3, keys
    // at 4 and 5 and a blank line at 6, a new key is inserted at 6 and the blank line stays below
    // it.
    qsizetype sectionAt = -1, lastKeyAt = -1, keyAt = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            if (sectionAt >= 0)
                break;
            if (line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0)
                sectionAt = lastKeyAt = i;
            continue;
        }
        if (sectionAt < 0 || line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        lastKeyAt = i;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
            keyAt = i;
            break;
        }
    }
    if (keyAt >= 0)
        lines[keyAt] = entry;
    else if (sectionAt >= 0)
        lines.insert(lastKeyAt + 1, entry);
    else
        lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;

    const QString out = lines.join(eol) + eol;
    // The text must come back equal from code page 949 before the old file is touched; a character
    // it cannot hold would otherwise be lost in the write.
    if (legacy && cp949::decode(cp949::encode(out)) != out)
        return refuse(QStringLiteral("설정 파일에 저장할 수 없는 문자가 있습니다."), QStringLiteral("not code page 949: ") + value);
    if (FileWriteFailure made; !makeFolder(QFileInfo(localSettingsPath()).absolutePath(), &made)) {
        if (failure)
            *failure = {localSettingsPath(), made.reason, made.detail};
        return false;
    }
    const FileWriteFailure f = writeFileWhole(localSettingsPath(), legacy ? cp949::encode(out) : out.toUtf8());
    if (f.failed() && failure)
        *failure = f;
    return !f.failed();
}

}  // namespace qvs
