// The program's clock on a server: two workstations date their work by the
// server's clock whatever their own say; the embedded database keeps the machine's.
#include "platform/core/Today.h"
#include "platform/db/Query.h"
#include "platform/db/ServerClock.h"
#include "support/DbFixture.h"
#include "support/ProgramDay.h"
#include "support/RecordingSession.h"
#include <cstdlib>

namespace {
constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

// Resets the program's clock to the machine's when a test ends.
struct MachineClockAfter {
    ~MachineClockAfter() { qvs::setClockOffset(0); }
};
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
        log->nextResult.start({"SERVERMS"});
        log->nextResult.append(QString::number(QDateTime::currentMSecsSinceEpoch() + kDayMs));
        log->nextResult.endRow();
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

// A server that answers no clock leaves the program's clock as it was and says so.
TEST(ServerClock, AServerThatGivesNoClockIsAnError)
{
    const MachineClockAfter reset;
    auto log = std::make_shared<Recording>();
    RecordingSession session(db::Engine::PostgreSQL, log);
    qvs::setClockOffset(1234);
    EXPECT_THROW(db::followServerClock(session), db::DbError);
    EXPECT_EQ(qvs::clockOffset(), 1234);
}

class ProgramClock : public DbTest {
protected:
    QStringList tables() const override { return {"QVSSAFET"}; }
};

// The program's own connection reads the clock when it opens: on the test
// server (this machine's clock) a stale difference is put right; the embedded
// database leaves the machine's clock.
TEST_P(ProgramClock, AConnectionOpenedSetsTheServersClockAndAnEmbeddedOneTheMachines)
{
    const MachineClockAfter reset;
    qvs::setClockOffset(0);
    db::Databases::closeThreadSessions();
    db::Databases::session("QVSOCSD");
    if (engine() == db::Engine::PostgreSQL) {
        qvs::setClockOffset(3 * kDayMs);  // as if the workstation's clock had been set back since
        db::Databases::closeThreadSessions();
        db::Databases::session("QVSOCSD");
        EXPECT_LT(std::abs(qvs::clockOffset()), 5000);
    } else {
        EXPECT_EQ(qvs::clockOffset(), 0);
    }
    const QDate before = QDate::currentDate();
    const QDate day = qvs::today();
    EXPECT_TRUE(day == before || day == before.addDays(1));
}

QVS_BOTH_ENGINES(ProgramClock);
