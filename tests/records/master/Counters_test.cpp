#include "platform/core/Settings.h"
#include "platform/db/Transaction.h"
#include "records/master/Counters.h"
#include "records/master/RIMOCODMT.h"
#include "support/DbFixture.h"
#include "support/TwoWorkstations.h"
#include "support/Workers.h"
#include <QTextStream>
#include <QSet>
#include <mutex>

namespace {

// A worker process: defines the three database names as the parent's test has them
// (ENGINE FILE-OR-CONNINFO SCHEMA) and issues COUNT numbers, one line each.
const WorkerRegistrar issuer("counter-issuer", [](const QStringList& a) {
    db::ConnectionSpec s;
    if (a.value(0) == QLatin1String("pg")) {
        s.engine = db::Engine::PostgreSQL;
        s.conninfo = a.value(1);
        s.schema = a.value(2);
    } else {
        s.file = a.value(1);
    }
    for (const char* n : {"QVSOCSD", "QVSOCS", "QVSOCSC"})
        db::Databases::define(QLatin1String(n), s);
    resetTestSettings();
    QTextStream out(stdout);
    for (int i = 0; i < a.value(3).toInt(); ++i)
        out << IssueNumber("ACP", "P26") << '\n';
    out.flush();
    db::Databases::clear();
    return 0;
});

}  // namespace

class CounterProtocol : public DbTest {
protected:
    QStringList tables() const override { return {"IMOCODMT"}; }
};

TEST_P(CounterProtocol, TwoProcessesNeverReceiveTheSameNumber)
{
    const db::ConnectionSpec in = db::Databases::definition("QVSOCSD");
    const QStringList args = engine() == db::Engine::SQLite ? QStringList{"sqlite", in.file, "", "150"}
                                                            : QStringList{"pg", in.conninfo, in.schema, "150"};
    const QStringList outputs = runWorkers("counter-issuer", 2, args);
    QSet<qint64> all;
    int lines = 0;
    for (const QString& o : outputs) {
        EXPECT_FALSE(o.contains("exit")) << o.toStdString();
        for (const QString& l : o.split('\n', Qt::SkipEmptyParts)) {
            all.insert(l.toLongLong());
            ++lines;
        }
    }
    EXPECT_EQ(lines, 300);
    EXPECT_EQ(all.size(), 300);  // no number twice
    EXPECT_EQ(CurrentNumber("ACP", "P26"), 300);
}

TEST_P(CounterProtocol, FirstIssueCreatesTheRowAndLaterIssuesCountOn)
{
    EXPECT_EQ(CurrentNumber("ACP", "B26"), -1);
    EXPECT_EQ(IssueNumber("ACP", "B26"), 1);
    EXPECT_EQ(IssueNumber("ACP", "B26"), 2);
    EXPECT_EQ(IssueNumber("ACP", "A26"), 1);  // another key, another row
    RIMOCODMT r;
    ASSERT_EQ(r.SelectByKey("ACP", "B26"), 1);
    EXPECT_EQ(r.DTLNME.text(), "2");
    EXPECT_EQ(r.USETYP.text(), "Y");
    EXPECT_EQ(r.DTLTXT.text(), "");
    EXPECT_EQ(r.DTLSEQ.text(), "");
}

TEST_P(CounterProtocol, StartValueAppliesOnlyToANewKey)
{
    EXPECT_EQ(IssueNumber("SPN", "B202612161", 3000), 3001);
    EXPECT_EQ(IssueNumber("SPN", "B202612161", 3000), 3002);
}

TEST_P(CounterProtocol, EmptyLastNumberIssuesOneAndClearsTextAndType)
{
    RIMOCODMT().Insert({.GRPCOD = "PNO", .DTLCOD = "2026C", .DTLTXT = "old text", .DTLTYP = "T", .DTLSEQ = "004", .USETYP = "Y"});
    EXPECT_EQ(IssueNumber("PNO", "2026C"), 1);
    RIMOCODMT r;
    r.SelectByKey("PNO", "2026C");
    EXPECT_EQ(r.DTLTXT.text(), "");
    EXPECT_EQ(r.DTLTYP.text(), "");
    EXPECT_EQ(r.DTLSEQ.text(), "004");  // the counter write leaves the sequence alone
}

TEST_P(CounterProtocol, ARaiseNeverSetsACounterBackAndMakesAMissingOne)
{
    IssueNumber("PNO", "2026C");
    IssueNumber("PNO", "2026C");
    EXPECT_FALSE(RaiseCounter("PNO", "2026C", 2));  // not greater
    EXPECT_FALSE(RaiseCounter("PNO", "2026C", 1));
    EXPECT_TRUE(RaiseCounter("PNO", "2026C", 50));
    EXPECT_EQ(IssueNumber("PNO", "2026C"), 51);
    EXPECT_TRUE(RaiseCounter("PNO", "2026D", 7));  // no row yet
    EXPECT_EQ(IssueNumber("PNO", "2026D"), 8);
    // On the second database only.
    G_DbName = "QVSOCS";
    EXPECT_TRUE(RaiseCounter("SPN", "B20260105", 30, "DN"));
    EXPECT_EQ(count("QVSOCSD", "IMOCODMT"), 2);
    EXPECT_EQ(count("QVSOCSC", "IMOCODMT"), 1);
}

TEST_P(CounterProtocol, TwoWorkstationsNeverReceiveTheSameNumber)
{
    constexpr int perStation = 40;
    std::vector<qint64> issued[2];
    const QStringList errors =
        fromTwoWorkstations(perStation, [&](int w) { issued[w].push_back(IssueNumber("ACP", "B26")); });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const std::vector<qint64>& a = issued[0];
    const std::vector<qint64>& b = issued[1];
    QSet<qint64> all;
    for (qint64 n : a)
        all.insert(n);
    for (qint64 n : b)
        all.insert(n);
    EXPECT_EQ(all.size(), 2 * perStation);
    EXPECT_EQ(CurrentNumber("ACP", "B26"), 2 * perStation);
    for (int n = 1; n <= 2 * perStation; ++n)
        EXPECT_TRUE(all.contains(n)) << n;
}

TEST_P(CounterProtocol, NewCountersRacedForInsideTheCallersTransactionStillIssueEveryNumberOnce)
{
    // Each round the eight workstations ask for the first numbers of a new key at
    // once, inside a save of their own: the losers of the row's creation go on.
    constexpr int stations = 8, rounds = 60;
    std::mutex m;
    std::vector<QSet<qint64>> issued(rounds);
    const QStringList errors = inLockstep(stations, rounds, [&](int, int round) {
        db::TransactionScope save;
        const qint64 n = IssueNumber("ACP", QStringLiteral("R%1").arg(round));
        save.commit();
        std::lock_guard lock(m);
        issued[size_t(round)].insert(n);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.size() << " failures, the first: " << errors.value(0).toStdString();
    for (int round = 0; round < rounds; ++round)
        EXPECT_EQ(issued[size_t(round)].size(), stations) << "round " << round;
}

TEST_P(CounterProtocol, AFailedSaveTakesItsNewCounterRowWithIt)
{
    {
        db::TransactionScope save;
        EXPECT_EQ(IssueNumber("ACP", "B27"), 1);
    }  // not committed
    EXPECT_EQ(CurrentNumber("ACP", "B27"), -1);
}

QVS_BOTH_ENGINES(CounterProtocol);
