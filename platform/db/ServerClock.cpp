#include "platform/db/ServerClock.h"
#include "platform/core/Today.h"
#include "platform/db/Errors.h"

namespace db {

void followServerClock(Session& s)
{
    if (s.engine() != Engine::PostgreSQL)
        return;
    ResultSet r;
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    s.query(QStringLiteral("SELECT CAST(FLOOR(EXTRACT(EPOCH FROM clock_timestamp()) * 1000) AS BIGINT) AS SERVERMS"),
            {}, r);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    bool ok = false;
    const qint64 server = r.rows == 1 ? r.at(0, 0).toLongLong(&ok) : 0;
    if (!ok)
        throw DbError(QStringLiteral("the server's clock could not be read"));
    // The server read its clock between the two readings of ours.
    qvs::setClockOffset(server - (before + after) / 2);
}

}  // namespace db
