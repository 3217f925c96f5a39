#pragma once
// Workstations on one server date their work by the server's clock in the
// database's time zone, whatever their own clocks and zones say; the embedded
// database keeps the machine's.
#include "platform/db/Session.h"

#include <QTimeZone>

namespace db {

// On a PostgreSQL session: reads the server's clock and the session's time zone
// (the database's, set by the server command) and makes the program's clock
// (qvs::today, qvs::now, the edit stamps) follow them. Any other engine's
// session leaves the program's clock as it is. DbError when the server does not answer.
void followServerClock(Session& s);

// The zone of a server's TimeZone setting: the named zone where this machine
// knows it, else the fixed offset the server gave (seconds east of UTC).
QTimeZone serverZone(const QString& name, int offsetSeconds);

// On a PostgreSQL session whose database has no time zone of its own (ALTER
// DATABASE ... SET timezone, as the server command sets it): the zone its
// sessions take from the server instead, which every workstation then dates its
// work in. Empty when the database has its zone, and on any other engine.
QString zoneNotSet(Session& s);

}  // namespace db
