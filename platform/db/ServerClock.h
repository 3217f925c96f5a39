#pragma once
// Workstations on one server date their work by the server's clock, whatever
// their own clocks say; the embedded database keeps the machine's.
#include "platform/db/Session.h"

namespace db {

// On a PostgreSQL session: reads the server's clock and makes the program's
// clock (qvs::today, qvs::now, the edit stamps) follow it. Any other engine's
// session leaves the program's clock as it is. DbError when the server does not answer.
void followServerClock(Session& s);

}  // namespace db
