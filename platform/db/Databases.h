#pragma once
#include "platform/db/Session.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace db {

// How a database name is reached.
struct ConnectionSpec {
    Engine engine = Engine::SQLite;
    QString file;          // SQLite
    QString conninfo;      // PostgreSQL (libpq keywords, password included)
    QString schema;        // PostgreSQL search path (optional)
    QString dsn, user, password;  // ODBC
    bool createSchema = false;    // create the declared tables on first connection
    QString where;                // where it lies, for messages ("file ...", "server host:port ...")
    int lockTimeoutMs = 15000;    // how long a statement waits for data another workstation holds
    std::function<std::unique_ptr<Session>()> factory;  // a connection of the caller's own (tests)
};

// The named databases ("QVSOCSD", "QVSOCS", "QVSOCSC" ...) and this thread's
// connections to them. Names that share one file or server share one connection.
class Databases {
public:
    static void define(const QString& name, const ConnectionSpec& definition);
    // Reads the sections named like databases from the configuration file;
    // the three standard names default to the embedded files under the data folder.
    // ConnectionError for a section that names an unknown engine.
    static void loadFromConfig();
    // ConnectionError for a name that is not defined.
    static ConnectionSpec definition(const QString& name);
    // This thread's connection; ConnectionError naming the database and where it
    // lies when it cannot be opened (or its tables cannot be created).
    static Session& session(const QString& name);
    // Forgets every definition and closes this thread's connections.
    static void clear();
    // Closes this thread's connections and those other threads left idle.
    static void closeThreadSessions();
    // At the start of a thread of a read in parts (runInParallel): it takes on the
    // connections such threads left.
    static void markPartThread();
    // At the end of a thread of a read in parts: its connections are left idle for
    // the next such thread to take on (a few a database; one unsound, inside a
    // transaction or idle for minutes is closed).
    static void releaseThreadSessions();
    // After a run that wrote many rows (an import, an exchange, a conversion): brings
    // the planner's statistics of this thread's open connections up to date
    // (Session::optimize). The run's work stands whatever this meets.
    static void optimizeThreadSessions();
    // The rows a database whose tables this program creates gets at its first start
    // (Schema::FirstFill); none until set.
    static void setFirstFill(std::function<void(Session&, const QStringList& created)> fill);

private:
    static Session& open(const QString& name);
};

// Which place values an operation honours. DNCopy honours "DN" as DN does, but
// names the copy database G_DbNameCopy instead of G_DbName2. Site names the
// database configured under the site code (the hospital system's own), whatever
// the place and the database name.
enum class Handling { None, DO, DN, DODN, DNCopy, Site };

// The data-path rule: the database name an operation runs on, given its handling
// and place argument ("", "DO", "DN").
QString routeDatabase(Handling handling, const QString& place);

}  // namespace db
