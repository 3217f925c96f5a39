// The program's clock on a server: two workstations date their work by the
// server's clock in the database's zone whatever their own clocks and zones say;
// the embedded database keeps the machine's.
#include "platform/db/ServerClock.h"
#include <cstdlib>
#include "platform/core/Today.h"
#include "platform/db/Query.h"
#include "support/DbFixture.h"
#include "support/ProgramDay.h"
#include "support/RecordingSession.h"
#include "support/WorkstationZone.h"

namespace {
constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

// Resets the program's clock to the machine's when a test ends.
struct MachineClockAfter {
    ~MachineClockAfter()
    {
        qvs::setClockOffset(0);
        qvs::setClockZone({});
    }
};

// A server's answer to the clock's question: its clock, its session's zone and
// that zone's offset from UTC.
void answerClock(Recording& log, qint64 serverMs, const QString& zone, int offsetSeconds)
{
    log.nextResult.start({"SERVERMS", "SERVERZONE", "SERVEROFFSET"});
    log.nextResult.append(QString::number(serverMs));
    log.nextResult.append(zone);
    log.nextResult.append(QString::number(offsetSeconds));
    log.nextResult.endRow();
}
}  // namespace

// A server whose clock is a day ahead of this workstation's (this one's set a
// day behind): the day, the time and the edit stamps are the server's. An
// embedded database asks no clock and leaves the machine's.
TEST(ServerClock, TheProgramDayTimeAndStampsFollowTheServerAndNotAnEmbeddedDatabase)
{
    const MachineClockAfter reset;
    for (const db::Engine engine : {db::Engine::PostgreSQL, db::Engine::SQLite}) {
        const bool server = engine == db::Engine::PostgreSQL;
        SCOPED_TRACE(server ? "server" : "embedded");
        qvs::setClockOffset(0);
        auto log = std::make_shared<Recording>();
        RecordingSession session(engine, log);
        answerClock(*log, QDateTime::currentMSecsSinceEpoch() + kDayMs, QDateTime::currentDateTime().timeZone().id(),
                    QDateTime::currentDateTime().offsetFromUtc());
        const QDateTime before = QDateTime::currentDateTime();
        db::followServerClock(session);
        EXPECT_EQ(log->statements.size(), server ? 1u : 0u);
        const QDateTime expected = server ? before.addMSecs(kDayMs) : before;
        EXPECT_LT(std::abs(qvs::now().msecsTo(expected)), 2000);
        // Midnight may pass between the two readings.
        EXPECT_TRUE(qvs::today() == expected.date() || qvs::today() == expected.date().addDays(1));
        const QString stamp = db::auditStamp();
        EXPECT_TRUE(stamp.startsWith(expected.date().toString("yyyyMMdd")) ||
                    stamp.startsWith(expected.date().addDays(1).toString("yyyyMMdd")))
            << stamp.toStdString();
        // A test's fixed day stands over either clock.
        const ProgramDay fixed(QDate(2027, 1, 4));
        EXPECT_EQ(qvs::today(), QDate(2027, 1, 4));
        EXPECT_EQ(qvs::now().date(), QDate(2027, 1, 4));
    }
}

// At one instant (2027-01-05 17:09:54 UTC) a workstation dates by the database's
// zone, not its own: the day, the time and the edit stamps. A zone this machine
// does not know by name is taken by the offset the server gave.
TEST(ServerClock, EveryWorkstationDatesInTheDatabasesZoneWhateverItsOwn)
{
    const MachineClockAfter reset;
    const qint64 instant = QDateTime(QDate(2027, 1, 5), QTime(17, 9, 54), Qt::UTC).toMSecsSinceEpoch();
    const struct {
        const char *workstation, *server;
        int offset;
        QDate day;
        const char* stamp;
    } cases[] = {
        {"Asia/Seoul", "UTC", 0, QDate(2027, 1, 5), "20270105 1709"},
        {"UTC", "Asia/Seoul", 9 * 3600, QDate(2027, 1, 6), "20270106 0209"},
        {"America/Los_Angeles", "Asia/Seoul", 9 * 3600, QDate(2027, 1, 6), "20270106 0209"},
        {"Asia/Seoul", "America/New_York", -5 * 3600, QDate(2027, 1, 5), "20270105 1209"},
        {"UTC", "<+09>-09", 9 * 3600, QDate(2027, 1, 6), "20270106 0209"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.workstation) + " on a server of " + c.server);
        const WorkstationZone own(c.workstation);
        auto log = std::make_shared<Recording>();
        RecordingSession session(db::Engine::PostgreSQL, log);
        answerClock(*log, instant, c.server, c.offset);
        db::followServerClock(session);
        EXPECT_EQ(qvs::today(), c.day);
        EXPECT_EQ(qvs::now().date(), c.day);
        EXPECT_EQ(qvs::now().offsetFromUtc(), c.offset);
        EXPECT_LT(std::abs(qvs::now().toMSecsSinceEpoch() - instant), 5000);
        EXPECT_TRUE(db::auditStamp().startsWith(c.stamp)) << db::auditStamp().toStdString();
        // A test's fixed day keeps the zone's time of day.
        const ProgramDay fixed(QDate(2027, 3, 2));
        EXPECT_EQ(qvs::now().date(), QDate(2027, 3, 2));
        EXPECT_EQ(qvs::now().offsetFromUtc(), c.offset);
    }
}

// The embedded database keeps the machine's zone, even after a server's.
TEST(ServerClock, TheEmbeddedDatabaseKeepsTheMachinesZone)
{
    const MachineClockAfter reset;
    const WorkstationZone own("Asia/Seoul");
    auto log = std::make_shared<Recording>();
    RecordingSession session(db::Engine::SQLite, log);
    db::followServerClock(session);
    EXPECT_TRUE(log->statements.empty());
    EXPECT_FALSE(qvs::clockZone().isValid());
    EXPECT_EQ(qvs::now().offsetFromUtc(), 9 * 3600);
    const QDate seoul = QDateTime::currentDateTimeUtc().addSecs(9 * 3600).date();
    EXPECT_TRUE(qvs::today() == seoul || qvs::today() == seoul.addDays(1));
}

// A server that answers no clock leaves the program's clock as it was and says so.
TEST(ServerClock, AServerThatGivesNoClockIsAnError)
{
    const MachineClockAfter reset;
    auto log = std::make_shared<Recording>();
    RecordingSession session(db::Engine::PostgreSQL, log);
    qvs::setClockOffset(1234);
    EXPECT_THROW(db::followServerClock(session), db::DbError);
    EXPECT_EQ(qvs::clockOffset(), 1234);
    EXPECT_FALSE(qvs::clockZone().isValid());
}

class ProgramClock : public DbTest {
protected:
    QStringList tables() const override { return {"QVSSAFET"}; }
};

// The program's own connection reads the clock when it opens: on the test
// server (this machine's clock) a stale difference is put right and the day is
// the database's, in its zone, on a workstation of another zone (fourteen hours
// ahead of UTC); the embedded database leaves the machine's clock and zone.
TEST_P(ProgramClock, AConnectionOpenedSetsTheServersClockAndZoneAndAnEmbeddedOneTheMachines)
{
    const MachineClockAfter reset;
    const WorkstationZone own("Pacific/Kiritimati");
    qvs::setClockOffset(0);
    qvs::setClockZone({});
    db::Databases::closeThreadSessions();
    db::Databases::session("QVSOCSD");
    if (engine() == db::Engine::PostgreSQL) {
        qvs::setClockOffset(3 * kDayMs);  // as if the workstation's clock had been set back since
        db::Databases::closeThreadSessions();
        db::Databases::session("QVSOCSD");
        EXPECT_LT(std::abs(qvs::clockOffset()), 5000);
        const QStringList server = column(
            "QVSOCSD", "SELECT CAST(CURRENT_DATE AS TEXT) || '|' || CAST(EXTRACT(TIMEZONE FROM now()) AS INTEGER)");
        ASSERT_EQ(server.size(), 1);
        const QDate serverDay = QDate::fromString(server[0].section('|', 0, 0), Qt::ISODate);
        EXPECT_EQ(qvs::now().offsetFromUtc(), server[0].section('|', 1).toInt());
        EXPECT_NE(qvs::now().offsetFromUtc(), 14 * 3600);
        EXPECT_TRUE(qvs::today() == serverDay || qvs::today() == serverDay.addDays(1)) << server[0].toStdString();
    } else {
        EXPECT_EQ(qvs::clockOffset(), 0);
        EXPECT_EQ(qvs::now().offsetFromUtc(), 14 * 3600);
        const QDate before = QDate::currentDate();
        const QDate day = qvs::today();
        EXPECT_TRUE(day == before || day == before.addDays(1));
    }
}

QVS_BOTH_ENGINES(ProgramClock);
