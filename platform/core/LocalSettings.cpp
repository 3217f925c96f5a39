#include "platform/core/LocalSettings.h"
#include "platform/core/Config.h"
#include "platform/text/Cp949.h"

#include <QFile>
#include <QStringDecoder>

namespace qvs {

QString localSettingsPath() { return dataPath(QStringLiteral("qvs.ini")); }

// A plain INI reader: the file is written by hand or by the old screens, so
// it may be code page 949 and carry keys in any letter case.
QString localSetting(const QString& section, const QString& key, const QString& fallback)
{
    QFile f(localSettingsPath());
    if (!f.open(QIODevice::ReadOnly))
        return fallback;
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = cp949::decode(bytes);
    bool inSection = false;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inSection = line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (inSection && eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed();
    }
    return fallback;
}

}  // namespace qvs
