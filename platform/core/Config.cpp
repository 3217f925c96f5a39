#include "platform/core/Config.h"
#include <QDir>
#include <QHash>
#include <QSettings>

namespace qvs {

namespace {
struct State {
    QHash<QString, QString> values;  // "Section/Key"
    bool loaded = false;
};
State& state()
{
    static State s;
    return s;
}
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
    s.values.clear();
    QSettings ini(file, QSettings::IniFormat);
    for (const QString& k : ini.allKeys())
        s.values.insert(normalise(k), ini.value(k).toString());
    s.loaded = true;
}

bool Config::loaded() { return state().loaded; }

QString Config::value(const QString& key, const QString& fallback)
{
    const auto& v = state().values;
    auto it = v.constFind(normalise(key));
    return it == v.constEnd() || it->isEmpty() ? fallback : *it;
}

void Config::setValue(const QString& key, const QString& value) { state().values.insert(normalise(key), value); }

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
    if (!d.endsWith(QLatin1Char('/')))
        d += QLatin1Char('/');
    return d;
}

QString dataPath(const QString& relative) { return dataFolder() + relative; }

}  // namespace qvs
