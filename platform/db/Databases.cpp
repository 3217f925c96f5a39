#include "platform/db/Databases.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/db/OdbcSession.h"
#include "platform/db/Parallel.h"
#include "platform/db/PgSession.h"
#include "platform/db/ServerClock.h"
#include "platform/db/Schema.h"
#include "platform/db/SqliteSession.h"
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <malloc.h>
#include <memory>
#include <unordered_map>
#include <vector>

namespace db {

namespace {

QMutex specMutex;
QHash<QString, ConnectionSpec>& specs()
{
    static QHash<QString, ConnectionSpec> s;
    return s;
}

Schema::FirstFill& firstFill()
{
    static Schema::FirstFill f;
    return f;
}

// The connections (by identity) whose tables were checked and created since the
// definitions last changed: another thread's connection to them needs no check.
QSet<QString>& schemaChecked()
{
    static QSet<QString> s;
    return s;
}

// Before the first connection: the cells of a year's list (hundreds of megabytes
// over the threads of a read in parts) come from the allocator's heap and stay
// there for the next list, instead of each growing block being mapped afresh,
// faulted in page by page and unmapped again, which stalls every other thread's
// faults while it runs.
void configureMemory()
{
    static const bool configured = [] {
        constexpr int kLarge = 256 << 20;
        mallopt(M_MMAP_THRESHOLD, kLarge);
        mallopt(M_TRIM_THRESHOLD, kLarge);
        return true;
    }();
    (void)configured;
}

thread_local std::unordered_map<QString, std::unique_ptr<Session>> threadSessions;
// A thread of a read in parts (Databases::markPartThread).
thread_local bool partThread = false;
// Name -> connection of this thread, valid while no definition has changed.
std::atomic<unsigned> generation{1};
thread_local unsigned cachedGeneration = 0;
thread_local QHash<QString, Session*> byName;
// The name asked for last: the statements of an operation ask for one name again and again.
thread_local QString lastName;
thread_local Session* lastSession = nullptr;

// Forgets which of this thread's connections serves which name.
void forgetThreadNames()
{
    byName.clear();
    lastName.clear();
    lastSession = nullptr;
}

// Connections the threads of reads in parts left, by identity: the next such
// thread takes one on instead of connecting anew (a server's new connection and
// its first plans, a file's schema read: milliseconds a part). A few a database,
// of the definitions they were opened under, none kept for long: on a server each
// is a connection of its own.
struct IdleSession {
    QString id;
    unsigned generation;
    std::chrono::steady_clock::time_point since;
    std::unique_ptr<Session> session;
};
constexpr int kMostIdle = kMostServerParts - 1;  // the parts of a server's list but the caller's
constexpr auto kLongestIdle = std::chrono::minutes(2);
QMutex idleMutex;
std::vector<IdleSession>& idleSessions()
{
    static std::vector<IdleSession> idle;
    return idle;
}

// Takes the idle connections out that are past their time or of older definitions
// (all with `all`), to be closed by the caller outside the lock.
std::vector<IdleSession> expiredIdle(bool all)
{
    std::vector<IdleSession> expired;
    auto& idle = idleSessions();
    const auto now = std::chrono::steady_clock::now();
    for (auto it = idle.begin(); it != idle.end();)
        if (all || it->generation != generation.load() || now - it->since > kLongestIdle) {
            expired.push_back(std::move(*it));
            it = idle.erase(it);
        } else
            ++it;
    return expired;
}

std::unique_ptr<Session> takeIdle(const QString& id)
{
    std::vector<IdleSession> expired;  // closed outside the lock
    QMutexLocker lock(&idleMutex);
    expired = expiredIdle(false);
    auto& idle = idleSessions();
    // The latest left first.
    for (size_t i = idle.size(); i-- > 0;) {
        if (idle[i].id != id)
            continue;
        IdleSession left = std::move(idle[i]);
        idle.erase(idle.begin() + qsizetype(i));
        // Still sound: a server may have closed it meanwhile.
        if (left.session->reusable())
            return std::move(left.session);
        expired.push_back(std::move(left));
    }
    return {};
}

QString identity(const QString& name, const ConnectionSpec& s)
{
    if (s.factory)
        return QStringLiteral("custom:") + name;
    switch (s.engine) {
    case Engine::SQLite:
        return QStringLiteral("sqlite:%1|").arg(s.lockTimeoutMs) +
               (s.file == QLatin1String(":memory:") ? s.file : QFileInfo(s.file).absoluteFilePath());
    case Engine::PostgreSQL: return QStringLiteral("pg:%1|%2|%3").arg(s.conninfo, s.schema).arg(s.lockTimeoutMs);
    default: return QStringLiteral("odbc:%1|%2|%3").arg(engineName(s.engine), s.dsn, s.user);
    }
}

ConnectionSpec embeddedDefault(const QString& name)
{
    ConnectionSpec s;
    s.engine = Engine::SQLite;
    s.createSchema = true;
    const QString t = qvs::Config::value(QStringLiteral("LockTimeout"));
    if (!t.isEmpty() && t.toDouble() > 0)
        s.lockTimeoutMs = int(t.toDouble() * 1000);
    s.file = qvs::dataPath(name == QLatin1String("QVSOCSC") ? QStringLiteral("db/field.sqlite")
                                                              : QStringLiteral("db/inhouse.sqlite"));
    s.where = QStringLiteral("file ") + s.file;
    return s;
}

bool isStandardName(const QString& n)
{
    return n == QLatin1String("QVSOCSD") || n == QLatin1String("QVSOCS") || n == QLatin1String("QVSOCSC");
}

ConnectionSpec fromConfig(const QString& name)
{
    auto v = [&](const char* key, const QString& d = {}) {
        return qvs::Config::value(name + QLatin1Char('/') + QLatin1String(key), d);
    };
    ConnectionSpec s;
    const QString engine = v("Engine", QStringLiteral("sqlite")).toLower();
    {
        // Seconds, per database or in [General].
        const QString own = v("LockTimeout");
        const QString t = own.isEmpty() ? qvs::Config::value(QStringLiteral("LockTimeout")) : own;
        bool ok = true;
        const double seconds = t.isEmpty() ? 15 : t.toDouble(&ok);
        if (!ok || seconds <= 0 || seconds > 3600)
            throw ConnectionError(
                name, {},
                QStringLiteral("설정 파일 %1의 [%2] LockTimeout 값 '%3'은(는) 쓸 수 없습니다. 잠긴 자료를 기다릴 초를 1부터 "
                               "3600까지의 숫자로 적어 주십시오.")
                    .arg(qvs::Config::file(), own.isEmpty() ? QStringLiteral("General") : name, t));
        s.lockTimeoutMs = int(seconds * 1000);
    }
    QString password = v("Password");
    const QString env = v("PasswordEnv");
    if (!env.isEmpty())
        password = qEnvironmentVariable(env.toUtf8().constData(), password);
    if (engine == QLatin1String("sqlite")) {
        s.engine = Engine::SQLite;
        const QString f = v("File", QStringLiteral("db/%1.sqlite").arg(name.toLower()));
        s.file = QFileInfo(f).isAbsolute() ? f : qvs::dataPath(f);
        s.where = QStringLiteral("file ") + s.file;
        s.createSchema = v("CreateSchema", QStringLiteral("true")) == QLatin1String("true");
    } else if (engine == QLatin1String("postgresql")) {
        s.engine = Engine::PostgreSQL;
        auto kw = [](const QString& k, const QString& val) {
            QString e = val;
            e.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("'"), QLatin1String("\\'"));
            return QStringLiteral("%1='%2' ").arg(k, e);
        };
        s.conninfo = kw(QStringLiteral("host"), v("Host", QStringLiteral("localhost"))) +
                     kw(QStringLiteral("port"), v("Port", QStringLiteral("5432"))) +
                     kw(QStringLiteral("dbname"), v("Database", QStringLiteral("qvsocs"))) +
                     kw(QStringLiteral("user"), v("User", QStringLiteral("qvsocs"))) +
                     kw(QStringLiteral("connect_timeout"), v("ConnectTimeout", QStringLiteral("10")));
        // Without the key libpq's own default holds (and $PGSSLMODE, where set).
        if (const QString ssl = v("SslMode"); !ssl.isEmpty())
            s.conninfo += kw(QStringLiteral("sslmode"), ssl);
        if (!password.isEmpty())
            s.conninfo += kw(QStringLiteral("password"), password);
        s.schema = v("Schema");
        s.where = QStringLiteral("server %1:%2, database %3")
                      .arg(v("Host", QStringLiteral("localhost")), v("Port", QStringLiteral("5432")),
                           v("Database", QStringLiteral("qvsocs")));
        s.createSchema = v("CreateSchema", QStringLiteral("false")) == QLatin1String("true");
    } else if (engine == QLatin1String("oracle") || engine == QLatin1String("tsql")) {
        s.engine = engine == QLatin1String("oracle") ? Engine::Oracle : Engine::TSql;
        s.dsn = v("Dsn", name);
        s.user = v("User");
        s.password = password;
        s.where = QStringLiteral("ODBC data source ") + s.dsn;
    } else {
        throw ConnectionError(name, {},
                              QStringLiteral("unknown engine '%1' (the engines are sqlite, postgresql, oracle and tsql)")
                                  .arg(v("Engine")));
    }
    return s;
}

}  // namespace

void Databases::define(const QString& name, const ConnectionSpec& definition)
{
    QMutexLocker lock(&specMutex);
    specs().insert(name, definition);
    schemaChecked().clear();
    ++generation;
}

void Databases::loadFromConfig()
{
    const QStringList groups = qvs::Config::childGroups();
    for (const QString& name : {QStringLiteral("QVSOCSD"), QStringLiteral("QVSOCS"), QStringLiteral("QVSOCSC")})
        define(name, groups.contains(name) ? fromConfig(name) : embeddedDefault(name));
    for (const QString& g : groups)
        if (!isStandardName(g) && !qvs::Config::value(g + QStringLiteral("/Engine")).isEmpty())
            define(g, fromConfig(g));
}

ConnectionSpec Databases::definition(const QString& name)
{
    QMutexLocker lock(&specMutex);
    auto it = specs().constFind(name);
    if (it != specs().constEnd())
        return *it;
    throw ConnectionError(name, {}, QStringLiteral("the database is not configured"));
}

Session& Databases::session(const QString& name)
{
    if (cachedGeneration != generation.load()) {
        forgetThreadNames();
        cachedGeneration = generation.load();
    }
    if (lastSession && sameText(name, lastName))
        return *lastSession;
    Session* found = byName.value(name);
    if (!found) {
        found = &open(name);
        byName.insert(name, found);
    }
    lastName = name;
    lastSession = found;
    return *found;
}

Session& Databases::open(const QString& name)
{
    const ConnectionSpec s = definition(name);
    const QString id = identity(name, s);
    auto it = threadSessions.find(id);
    if (it != threadSessions.end())
        return *it->second;
    if (std::unique_ptr<Session> idle = partThread ? takeIdle(id) : nullptr)
        return *threadSessions.emplace(id, std::move(idle)).first->second;
    configureMemory();
    std::unique_ptr<Session> session;
    try {
        if (s.factory)
            session = s.factory();
        else switch (s.engine) {
        case Engine::SQLite: session = std::make_unique<SqliteSession>(s.file, s.lockTimeoutMs); break;
        case Engine::PostgreSQL: session = std::make_unique<PgSession>(s.conninfo, s.schema, s.lockTimeoutMs); break;
        default: session = std::make_unique<OdbcSession>(s.engine, s.dsn, s.user, s.password); break;
        }
        // A connection of the program's own: the program's day is the server's from now on.
        if (!s.factory)
            followServerClock(*session);
        bool check = false;
        Schema::FirstFill fill;
        if (s.createSchema) {
            QMutexLocker lock(&specMutex);
            check = !schemaChecked().contains(id);
            fill = firstFill();
        }
        if (check) {
            Schema::create(*session, fill);
            QMutexLocker lock(&specMutex);
            schemaChecked().insert(id);
        }
    } catch (const ConnectionError&) {
        throw;
    } catch (const DbError& e) {
        throw ConnectionError(name, s.where, e.message());
    }
    return *threadSessions.emplace(id, std::move(session)).first->second;
}

void Databases::setFirstFill(std::function<void(Session&, const QStringList& created)> fill)
{
    QMutexLocker lock(&specMutex);
    firstFill() = std::move(fill);
}

void Databases::clear()
{
    closeThreadSessions();
    QMutexLocker lock(&specMutex);
    specs().clear();
    schemaChecked().clear();
    ++generation;
}

void Databases::closeThreadSessions()
{
    forgetThreadNames();
    threadSessions.clear();
    std::vector<IdleSession> closed;  // closed outside the lock
    {
        QMutexLocker lock(&idleMutex);
        closed = expiredIdle(true);
    }
}

void Databases::markPartThread()
{
    partThread = true;
}

void Databases::releaseThreadSessions()
{
    forgetThreadNames();
    std::vector<IdleSession> closed;
    {
        QMutexLocker lock(&idleMutex);
        closed = expiredIdle(false);
        auto& idle = idleSessions();
        for (auto& [id, session] : threadSessions) {
            const auto held = std::count_if(idle.begin(), idle.end(), [&](const IdleSession& s) { return s.id == id; });
            if (held < kMostIdle && session->reusable())
                idle.push_back({.id = id,
                                .generation = generation.load(),
                                .since = std::chrono::steady_clock::now(),
                                .session = std::move(session)});
        }
    }
    threadSessions.clear();
}

void Databases::optimizeThreadSessions()
{
    for (auto& [id, session] : threadSessions) {
        try {
            session->optimize();
        } catch (const DbError&) {
            // Stale statistics slow a list at worst; the next close tries again.
        }
    }
}

QString routeDatabase(Handling handling, const QString& place)
{
    if (handling == Handling::Site)
        return G_SiteCode;
    // Asked by every statement: compared without a call into the toolkit.
    const bool inHouse = sameText(G_DbName, u"QVSOCSD");
    const bool honoursDO = handling == Handling::DO || handling == Handling::DODN;
    const bool honoursDN = handling == Handling::DN || handling == Handling::DODN;
    if (inHouse || (honoursDO && place == QLatin1String("DO")))
        return G_OraSession.isEmpty() ? QStringLiteral("QVSOCSD") : G_OraSession;
    if (honoursDN && place == QLatin1String("DN"))
        return G_DbName2;
    if (handling == Handling::DNCopy && place == QLatin1String("DN"))
        return G_DbNameCopy;
    return G_DbName;
}

}  // namespace db
