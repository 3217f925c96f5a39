// The closing's postings sent once whatever stops a send: a hospital queue that
// keeps what it takes (the nodes the commands name) and a send stopped before
// and after every call of the link, then run again; each ends with every row's
// item and action in the queue exactly once.
#include "app/link/FakeHospitalLink.h"
#include "platform/core/Settings.h"
#include "screens/exchange/ClosingRules.h"
#include "support/DbFixture.h"

#include <QCoreApplication>
#include <QDate>
#include <QMap>

using namespace closing;

namespace {

// Stands for the program being killed: nothing catches it on the way out.
struct Stopped {};

// The accounting queue as an M global: node subscripts joined by "," to value.
struct Queue {
    QMap<QString, QString> nodes;
    int calls = 0;
    int stopAt = -1;         // the call the send stops at
    bool stopAfter = false;  // stop once that call has been taken
    int posts = 0;

    his::Backend::Reply execute(const QString& code, const QStringList& p)
    {
        const int n = calls++;
        if (n == stopAt && !stopAfter)
            throw Stopped{};
        his::Backend::Reply r;
        const auto node = [&](int count) { return p.mid(0, count).join(u','); };
        const auto store = [&](const QString& record, int count, bool action) {
            QStringList f = record.split(u'|');
            QStringList subs = f.mid(0, 6);
            if (action)
                subs << "ACT" << f.value(6) << f.value(7);
            nodes[subs.mid(0, count).join(u',')] = record;
            ++posts;
        };
        if (code == kCustomerNode)
            r.value = nodes.value(p[0]);
        else if (code == kRegister)
            store(p[0], 1, false);
        else if (code == kLastItem) {
            const QString prefix = node(5) + u',';
            int last = 0;
            for (auto it = nodes.cbegin(); it != nodes.cend(); ++it)
                if (it.key().startsWith(prefix) && it.key().count(u',') == 5)
                    last = std::max(last, it.key().section(u',', 5).toInt());
            r.value = last ? QString::number(last) : QString();
        } else if (code == kItemNode)
            r.value = nodes.value(node(6));
        else if (code == kPostItem)
            store(p[0], 6, false);
        else if (code == kActionNode)
            r.value = nodes.value(node(9));
        else if (code == kPostAction)
            store(p[0], 9, true);
        if (n == stopAt && stopAfter)
            throw Stopped{};
        return r;
    }
    // The item and action nodes (registrations left out).
    QStringList postings() const
    {
        QStringList out;
        for (auto it = nodes.cbegin(); it != nodes.cend(); ++it)
            if (it.key().count(u',') >= 5)
                out << it.key();
        return out;
    }
};

}  // namespace

class ClosingResend : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMRECEMT", "IMMAGAMT", "IMOCODMT", "QVSPOSTQ", "IMMACAST",
                "QVSCARDQ"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        G_SiteCode = "vemar";
        savedDbName_ = G_DbName;
        G_DbName = "QVSOCSD";
        his::FakeHospitalLink::install(
            [this](const QString& code, const QStringList& p) { return queue.execute(code, p); });
    }
    void TearDown() override
    {
        his::InstallBackend(nullptr);
        G_SiteCode.clear();
        G_DbName = savedDbName_;
        DbTest::TearDown();
    }
    static QString day() { return QDate::currentDate().toString("yyyyMMdd"); }
    static void visit(const char* patnum, const char* resno, const char* cash)
    {
        put("IMPATBAT", {{"PATNUM", patnum}, {"RESNO", resno}, {"PATNME", "홍길동"}});
        if (count("QVSOCSD", "IMCUSTMT") == 0)
            put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한빛산업"}, {"SAUPNO", "1234567890"}});
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", day()}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", day()}, {"STATUS", "B"}, {"PKGAMT", cash}, {"CUSTCD", "C1"}});
        put("IMRECEMT", {{"PATNUM", patnum}, {"EXMDAT", day()}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"RECDAT", day()}, {"RECNUM", "1"}, {"RCPTYP", "Y"}, {"STATUS", "B"},
                         {"PKGAMT", cash}, {"CASAMT", cash}, {"CARAMT", "0"}, {"RCPDAT", day()}});
        put("IMMAGAMT", {{"PATNUM", patnum}, {"EXMDAT", day()}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", day()}, {"ORDNUM", "1"}, {"CASAMT", cash}, {"CARAMT", "0"},
                         {"RECDAT", day()}, {"RECNUM", "1"}, {"RCPTYP", "Y"}});
    }
    // The day's lines as the closing screen lists them (open and closed).
    static PaymentList listed() { return ListPayments(day(), day(), QString(), QString()); }
    // Every stamp of the day cleared: the day open again.
    static void reopen()
    {
        for (const char* t : {"IMRESVMT", "IMRECEMT", "IMMAGAMT"})
            exec("QVSOCSD", QStringLiteral("UPDATE %1 SET MAGDAT = NULL, MAGAID = NULL").arg(QLatin1String(t)));
        exec("QVSOCSD", "DELETE FROM IMMACAST");
        exec("QVSOCSD", "DELETE FROM QVSPOSTQ");
    }
    static int unsent() { return column("QVSOCSD", "SELECT COUNT(*) FROM QVSPOSTQ WHERE SNDDAT IS NULL OR SNDDAT = ''").value(0).toInt(); }
    Queue queue;
    QString savedDbName_;
};

TEST_P(ClosingResend, AStopBetweenAnyTwoStepsOfASendEndsInEachPostingOnce)
{
    // The calls of one undisturbed closing of two rows.
    visit("P1", "8001011234567", "30000");
    visit("P2", "9002022345678", "20000");
    const RunResult first = ClosePayments(listed(), true, day(), "TESTER");
    ASSERT_TRUE(first.Message().isEmpty()) << first.Message().toStdString();
    ASSERT_EQ(first.changed, 2);
    const QStringList once = queue.postings();
    const int callsOfARun = queue.calls;
    ASSERT_EQ(once.size(), 4);  // an item and an action for each
    ASSERT_EQ(unsent(), 0);

    for (int stop = 0; stop < callsOfARun; ++stop)
        for (const bool after : {false, true}) {
            SCOPED_TRACE(QStringLiteral("stopped %1 call %2").arg(after ? "after" : "before").arg(stop).toStdString());
            reopen();
            queue = Queue{};
            queue.stopAt = stop;
            queue.stopAfter = after;
            const PaymentList open = listed();
            EXPECT_THROW(ClosePayments(open, true, day(), "TESTER"), Stopped);
            // Started again from the same screen: the day is closed already, so the
            // run only sends what the outbox holds.
            queue.stopAt = -1;
            const RunResult again = ClosePayments(open, true, day(), "TESTER");
            EXPECT_EQ(again.changed, 0);
            EXPECT_EQ(queue.postings(), once);
            EXPECT_EQ(queue.posts, 5);  // one registration, two items, two actions
            EXPECT_EQ(unsent(), 0);
            EXPECT_EQ(SendPostings().sent, 0);
        }
}

TEST_P(ClosingResend, ACancelStoppedAfterItsReversingActionDoesNotReverseTwice)
{
    visit("P1", "8001011234567", "30000");
    ClosePayments(listed(), true, day(), "TESTER");
    // The queue shows the action at the cancel's next item: the cancel reverses it.
    const QString seq2 = "800101-1234567," + day() + ",01,M,H,2,ACT," + day() + ",1";
    queue.nodes[seq2] = "taken";
    // The cancel's calls: the sequence, the item node, the item, the action node, the action.
    for (const bool after : {false, true}) {
        queue.stopAt = queue.calls + 4;
        queue.stopAfter = after;
        const int posts = queue.posts;
        EXPECT_THROW(ClosePayments(listed(), false, day(), "TESTER"), Stopped);
        queue.stopAt = -1;
        SendPostings();
        EXPECT_EQ(queue.posts - posts, 2) << (after ? "after" : "before");  // the reversing item and action once
        EXPECT_TRUE(queue.nodes.value(seq2).contains("|-30000|")) << queue.nodes.value(seq2).toStdString();
        EXPECT_EQ(unsent(), 0);
        // Closed again for the next round.
        reopen();
        queue = Queue{};
        ClosePayments(listed(), true, day(), "TESTER");
        queue.nodes[seq2] = "taken";
    }
}

QVS_BOTH_ENGINES(ClosingResend);
