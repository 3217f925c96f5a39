/*
 * Keeps the configuration values in one map for the whole process and answers every lookup from
 * it. load replaces the map with the contents of an INI file, setValue changes it in memory, and
 * the functions at the end are built on value. Nothing here loads the file by itself: before load,
 * a lookup gives its fallback unless setValue has set the key. problem reads the file on its own
 * and leaves the map alone, so a file can be checked before it is loaded.
 */
#include "platform/core/Config.h"
#include "platform/core/FileRead.h"
#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QHash>
#include <QSettings>

namespace qvs {

namespace {
struct State {
    QHash<QString, QString> values;  // "Section/Key"
    QString file;
    bool loaded = false;
};
// A static inside the function is built at its first use, so the state is ready even for code that
// runs during static initialisation.
State& state()
{
    static State s;
    return s;
}
// QSettings names the keys of [General] without their section, so load and the lookups both pass
// through here to meet at one spelling: "DataFolder" becomes "General/DataFolder".
QString normalise(const QString& key)
{
    return key.contains(QLatin1Char('/')) ? key : QStringLiteral("General/") + key;
}
}  // namespace

QString Config::path()
{
    const QString env = qEnvironmentVariable("QVS_CONFIG");
    if (!env.isEmpty())
        return env;
    return QDir::homePath() + QStringLiteral("/.config/qvs/qvs.conf");
}

void Config::load(const QString& file)
{
    State& s = state();
    // Without this, a key removed from the file would survive a second load.
    s.values.clear();
    QSettings ini(file, QSettings::IniFormat);
    for (const QString& k : ini.allKeys())
        s.values.insert(normalise(k), ini.value(k).toString());
    s.file = file;
    s.loaded = true;
}

bool Config::loaded() { return state().loaded; }

QString Config::file() { return state().file.isEmpty() ? path() : state().file; }

QString Config::problem(const QString& file)
{
    if (!QFileInfo::exists(file))
        return {};
    QFile f(file);
    QByteArray bytes;
    QString why;
    if (!readWholeFile(f, &bytes, &why))
        return why;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // A zero byte is valid UTF-8, so the decoder does not report it and it is looked for
    // separately.
    if (utf8.hasError() || bytes.contains('\0'))
        return QStringLiteral("the file is not a text file in UTF-8");
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString l = lines[i].trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char(';')) || l.startsWith(QLatin1Char('#')))
            continue;
        if (l.startsWith(QLatin1Char('[')) && l.endsWith(QLatin1Char(']')) && l.size() > 2)
            continue;
        // The "=" may not come first, so "=x" with its empty key is refused, and so is an unclosed
        // "[a=b".
        const qsizetype eq = l.indexOf(QLatin1Char('='));
        if (eq > 0 && !l.startsWith(QLatin1Char('[')))
            continue;
        return QStringLiteral("line %1 is neither a [section] nor a key=value line: %2").arg(i + 1).arg(l.left(60));
    }
    QSettings ini(file, QSettings::IniFormat);
    ini.allKeys();
    if (ini.status() != QSettings::NoError)
        return QStringLiteral("the file is not in INI form");
    return {};
}

QString Config::value(const QString& key, const QString& fallback)
{
    const auto& v = state().values;
    auto it = v.constFind(normalise(key));
    // An empty value counts as not set: "LabourOfficeCode=" in the file still gives the default.
    return it == v.constEnd() || it->isEmpty() ? fallback : *it;
}

void Config::setValue(const QString& key, const QString& value) { state().values.insert(normalise(key), value); }

// The groups come in the hash's order, which is not the file's and not fixed.
QStringList Config::childGroups()
{
    QStringList out;
    for (auto it = state().values.constBegin(); it != state().values.constEnd(); ++it) {
        const QString g = it.key().section(QLatin1Char('/'), 0, 0);
        if (!out.contains(g))
            out << g;
    }
    return out;
}

void Config::reset() { state() = State(); }

QString dataFolder()
{
    QString d = Config::value(QStringLiteral("DataFolder"), QDir::homePath() + QStringLiteral("/QVS"));
    // The closing slash is a promise to dataPath, which simply appends: "/data" and "excel" give
    // "/data/excel".
    if (!d.endsWith(QLatin1Char('/')))
        d += QLatin1Char('/');
    return d;
}

QString dataPath(const QString& relative) { return dataFolder() + relative; }

QStringList excludedStatisticsWorkplaces()
{
    static const QRegularExpression sep(QStringLiteral("[,\\s]+"));
    return Config::value(QStringLiteral("ExcludedStatisticsWorkplaces")).split(sep, Qt::SkipEmptyParts);
}

QString labourOfficeCode()
{
    return Config::value(QStringLiteral("LabourOfficeCode"), QStringLiteral("3020")).trimmed();
}

}  // namespace qvs
