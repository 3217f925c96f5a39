/*
 * Sets the program's clock and zone from a PostgreSQL server, and reports a database that relies
 * on the server's zone. followServerClock reads time, zone and offset in one query and lets
 * serverZone choose the zone. zoneNotSet reads settings and changes nothing.
 */
#include "platform/db/ServerClock.h"
#include "platform/core/Today.h"
#include "platform/db/Errors.h"

namespace db {

QTimeZone serverZone(const QString& name, int offsetSeconds)
{
    const QByteArray id = name.trimmed().toUtf8();
    if (!id.isEmpty() && QTimeZone::isTimeZoneIdAvailable(id))
        return QTimeZone(id);
    return QTimeZone(offsetSeconds);
}

void followServerClock(Session& s)
{
    if (s.engine() != Engine::PostgreSQL)
        return;
    ResultSet r;
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    s.query(QStringLiteral("SELECT CAST(FLOOR(EXTRACT(EPOCH FROM clock_timestamp()) * 1000) AS BIGINT) AS SERVERMS,"
                           " current_setting('TimeZone') AS SERVERZONE,"
                           " CAST(EXTRACT(TIMEZONE FROM clock_timestamp()) AS INTEGER) AS SERVEROFFSET"),
            {}, r);
    // With before 1000, after 1040 and a server reading of 6020, the offset set is 6020 - 1020 =
    // 5000 ms.
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    bool ok = false, offsetOk = false;
    const qint64 server = r.rows == 1 ? r.at(0, 0).toLongLong(&ok) : 0;
    const int offset = r.rows == 1 ? r.at(2, 0).toInt(&offsetOk) : 0;
    // Thrown before either setter runs, so a failed read leaves the clock's offset and zone as
    // they were.
    if (!ok || !offsetOk)
        throw DbError(QStringLiteral("the server's clock could not be read"));
    // The server read its clock between the two readings of ours.
    qvs::setClockOffset(server - (before + after) / 2);
    qvs::setClockZone(serverZone(r.at(1, 0), offset));
}

QString zoneNotSet(Session& s)
{
    if (s.engine() != Engine::PostgreSQL)
        return {};
    ResultSet r;
    // setrole = 0 picks settings made for the database as a whole, not for one role in it.
    s.query(
        QStringLiteral("SELECT current_setting('TimeZone') AS SERVERZONE, (SELECT COUNT(*) FROM pg_db_role_setting d,"
                       " unnest(d.setconfig) AS c WHERE d.setrole = 0 AND d.setdatabase = (SELECT oid FROM pg_database"
                       " WHERE datname = current_database()) AND lower(c) LIKE 'timezone=%') AS OWNZONE"),
        {}, r);
    if (r.rows != 1 || r.at(1, 0).toInt() > 0)
        return {};
    return r.at(0, 0);
}

}  // namespace db
