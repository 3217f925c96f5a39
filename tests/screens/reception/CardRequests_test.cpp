// Card approvals the terminal gave are never lost: the request is on record
// before the terminal is asked, and the database stopped (the program killed) or
// refusing (a full disk) at each statement after the terminal's answer leaves the
// terminal's log and the receipts agreeing, or the request listed open to be
// settled; a refused record has sent the terminal's cancel of its approval.
#include "PaymentFixture.h"

#include "platform/db/Errors.h"
#include "platform/db/PgSession.h"
#include "platform/db/SqliteSession.h"

#include <QMap>

namespace {

// Stands for the program being killed: nothing catches it on the way out.
struct Killed {};

// A connection that, once armed, stops at its n-th statement (query, execute or
// commit) after the arming: killed there, or refusing it and every one after it.
struct Faults {
    bool armed = false;
    int at = -1;
    bool kill = true;
    int seen = 0;
    bool hit = false;
    void step()
    {
        if (!armed)
            return;
        const int n = seen++;
        if (n < at)
            return;
        hit = true;
        if (kill) {
            armed = false;
            throw Killed{};
        }
        throw db::DbError(QStringLiteral("database or disk is full"));
    }
};

class FaultySession : public db::Session {
public:
    FaultySession(std::unique_ptr<db::Session> inner, Faults* faults) : inner_(std::move(inner)), faults_(faults) {}
    db::Engine engine() const override { return inner_->engine(); }
    void query(const QString& sql, const db::Params& p, db::ResultSet& out) override
    {
        faults_->step();
        inner_->query(sql, p, out);
    }
    long long execute(const QString& sql, const db::Params& p) override
    {
        faults_->step();
        return inner_->execute(sql, p);
    }
    void begin() override { inner_->begin(); }
    void commit() override
    {
        faults_->step();
        inner_->commit();
    }
    void rollback() override { inner_->rollback(); }

private:
    std::unique_ptr<db::Session> inner_;
    Faults* faults_;
};

// A terminal that approves every approval under a new number and cancels what it
// is asked to, keeping what it gave: approval number to amount, while not cancelled.
class LoggingTerminal : public card::Terminal {
public:
    QString terminalId() const override { return QStringLiteral("1234567"); }
    void open() override {}
    void captureSignature(qint64, const QByteArray&) override {}
    void close() override {}
    QByteArray send(const QByteArray& request) override
    {
        card::ReplyFields f = approvedReply();
        if (request.startsWith("D1")) {
            f.CARDAP = QStringLiteral("%1").arg(++issued, 8, 10, QLatin1Char('0'));
            given[f.CARDAP] = request.mid(62, 8).toLongLong();
        } else {
            const QString number = QString::fromLatin1(request.mid(90, 8)).trimmed();
            cancels << number;
            given.remove(number);
            f.CARDAP = number;
        }
        return card::FormatReply(f);
    }
    int issued = 0;
    QMap<QString, qint64> given;
    QStringList cancels;
};

}  // namespace

class CardRequests : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        if (!ready())
            return;
        exec("QVSOCSD", "UPDATE IMRECEMT SET PKGAMT = 0, CSTAMT = 0, INSAMT = 0, PADAMT = 8000");
        // The in-house database through a connection that stops where it is told.
        const db::ConnectionSpec real = db::Databases::definition(QStringLiteral("QVSOCSD"));
        db::Databases::closeThreadSessions();
        db::ConnectionSpec faulty = real;
        faulty.factory = [real, this]() -> std::unique_ptr<db::Session> {
            std::unique_ptr<db::Session> inner;
            if (real.engine == db::Engine::SQLite)
                inner = std::make_unique<db::SqliteSession>(real.file, real.lockTimeoutMs);
            else
                inner = std::make_unique<db::PgSession>(real.conninfo, real.schema, real.lockTimeoutMs);
            return std::make_unique<FaultySession>(std::move(inner), &faults);
        };
        db::Databases::define(QStringLiteral("QVSOCSD"), faulty);
        db::Databases::define(QStringLiteral("QVSOCS"), faulty);
    }

    card::RequestInput input(bool cancel, qint64 amount) const
    {
        card::RequestInput in;
        in.cancel = cancel;
        in.cardNumber = QString::fromLatin1(kCardNumber);
        in.expiry = "2712";
        in.amount = amount;
        in.terminalId = "1234567";
        in.patnum = "P1";
        in.editIp = "10.1.2.3";
        if (cancel) {
            in.approvalNumber = receipt("CARDAP");
            in.approvalDateTime = receipt("CARDAT");
        }
        return in;
    }

    pay::CardEvent event(bool cancel, qint64 amount) const
    {
        pay::CardEvent e;
        e.key = {"P1", "20240105", "1", "B", "01", "1", "20240105", "1"};
        e.cancel = cancel;
        e.date = "20240105";
        e.today = today();
        e.amount = amount;
        e.CARDNO = card::MaskCardNumber(QString::fromLatin1(kCardNumber));
        e.CARDYM = "2712";
        e.CARDHB = "00";
        return e;
    }

    // Asks the terminal; the database stops at statement `at` after its answer.
    pay::CardRun run(LoggingTerminal& t, bool cancel, qint64 amount, int at, bool kill, bool* killed)
    {
        const card::RequestInput in = input(cancel, amount);
        faults = {};
        faults.at = at;
        faults.kill = kill;
        *killed = false;
        pay::CardRun r;
        try {
            r = pay::RunCardEvent(
                event(cancel, amount),
                [&] {
                    QString why;
                    const card::Reply reply = card::ParseReply(t.send(card::BuildRequest(in, &why)), cancel);
                    faults.armed = true;
                    return reply;
                },
                [&](const card::Reply& approved) { return card::CancelApproval(t, in, approved); });
        } catch (const Killed&) {
            *killed = true;
        }
        faults.armed = false;
        db::Databases::closeThreadSessions();  // as a new start would
        return r;
    }

    // The receipt holds what the terminal gave and nothing else, or the request is open.
    void expectAgreeingOrListed(const LoggingTerminal& t)
    {
        const qint64 card = pay::Won(receipt("CARAMT"));
        const QString held = receipt("RCPTYP") == "Y" && card != 0 ? receipt("CARDAP") : QString();
        const bool agree = held.isEmpty() ? t.given.isEmpty() : t.given.value(held, -1) == card && t.given.size() == 1;
        EXPECT_TRUE(agree || !pay::OpenCardRequests().empty())
            << "given " << t.given.size() << ", receipt " << held.toStdString() << " " << card;
        EXPECT_EQ(chargeSum("CARAMT"), card);
    }

    Faults faults;
};

TEST_P(CardRequests, AnApprovalStoppedAtEachStatementAfterTheAnswerIsRecordedOrListed)
{
    for (bool kill : {true, false}) {
        for (int at = 0;; ++at) {
            SCOPED_TRACE((kill ? "killed at " : "refused from ") + std::to_string(at));
            exec("QVSOCSD", "DELETE FROM IMMAGAMT");
            exec("QVSOCSD", "DELETE FROM QVSCARDQ");
            exec("QVSOCSD", "UPDATE IMRECEMT SET RCPTYP = 'N', RCPDAT = NULL, CASAMT = 0, CARAMT = 0, CARDNO = NULL, "
                            "CARDAP = NULL");
            LoggingTerminal t;
            bool killed = false;
            const pay::CardRun r = run(t, false, 8000, at, kill, &killed);
            const bool stopped = faults.hit;
            expectAgreeingOrListed(t);
            if (!kill && stopped) {
                // Refused: the approval was taken back at once and the clerk told which.
                EXPECT_TRUE(r.unrecorded);
                EXPECT_TRUE(r.cancelled);
                EXPECT_EQ(t.cancels.size(), 1);
                EXPECT_TRUE(t.given.isEmpty());
                EXPECT_TRUE(r.result.message.contains("승인번호 00000001")) << r.result.message.toStdString();
                EXPECT_EQ(receipt("RCPTYP"), "N");
            }
            if (kill && stopped) {
                EXPECT_TRUE(killed);
                EXPECT_TRUE(t.cancels.isEmpty());
                const std::vector<pay::OpenCardRequest> open = pay::OpenCardRequests();
                if (receipt("RCPTYP") != "Y") {
                    // The approval is not on the receipt: its request is listed, and one with
                    // the answer kept is settled by recording it.
                    ASSERT_EQ(open.size(), 1u);
                    EXPECT_EQ(open[0].AMOUNT, 8000);
                    if (open[0].approved()) {
                        EXPECT_EQ(open[0].CARDAP, "00000001");
                        ASSERT_TRUE(pay::SettleCardRequest(open[0].REQNUM, true).ok);
                        EXPECT_EQ(pay::Won(receipt("CARAMT")), 8000);
                        EXPECT_EQ(receipt("CARDAP"), "00000001");
                        EXPECT_TRUE(pay::OpenCardRequests().empty());
                    }
                } else {
                    EXPECT_TRUE(open.empty());
                }
            }
            if (!stopped) {
                // Past the last statement: recorded whole.
                EXPECT_TRUE(r.result.ok) << r.result.message.toStdString();
                EXPECT_EQ(pay::Won(receipt("CARAMT")), 8000);
                EXPECT_TRUE(pay::OpenCardRequests().empty());
                break;
            }
            ASSERT_LT(at, 40);
        }
    }
}

TEST_P(CardRequests, ACancelStoppedAfterTheTerminalsAnswerStaysListedToBeRecorded)
{
    for (bool kill : {true, false}) {
        for (int at = 0;; ++at) {
            SCOPED_TRACE((kill ? "killed at " : "refused from ") + std::to_string(at));
            exec("QVSOCSD", "DELETE FROM IMMAGAMT");
            exec("QVSOCSD", "DELETE FROM QVSCARDQ");
            exec("QVSOCSD", "UPDATE IMRECEMT SET RCPTYP = 'N', RCPDAT = NULL, CASAMT = 0, CARAMT = 0, CARDNO = NULL");
            LoggingTerminal t;
            bool killed = false;
            run(t, false, 8000, 1000, true, &killed);
            ASSERT_EQ(pay::Won(receipt("CARAMT")), 8000);
            const pay::CardRun r = run(t, true, 8000, at, kill, &killed);
            const bool stopped = faults.hit;
            // A cancel the terminal made cannot be undone: nothing more is sent.
            EXPECT_EQ(t.cancels.size(), 1);
            EXPECT_TRUE(t.given.isEmpty());
            if (!stopped) {
                EXPECT_TRUE(r.result.ok) << r.result.message.toStdString();
                EXPECT_EQ(receipt("RCPTYP"), "N");
                EXPECT_TRUE(pay::OpenCardRequests().empty());
                break;
            }
            if (receipt("RCPTYP") == "Y") {
                const std::vector<pay::OpenCardRequest> open = pay::OpenCardRequests();
                ASSERT_EQ(open.size(), 1u);
                EXPECT_TRUE(open[0].cancel());
                if (!kill)
                    EXPECT_TRUE(r.result.message.contains("미결카드")) << r.result.message.toStdString();
                // Until it is settled the receipt takes no other money event.
                pay::CashEvent cash;
                cash.key = event(false, 0).key;
                cash.CASAMT = 0;
                cash.date = "20240105";
                EXPECT_EQ(pay::RecordCashPayment(cash).message, QString::fromUtf8(pay::kOpenCardRequest));
                if (open[0].approved()) {
                    ASSERT_TRUE(pay::SettleCardRequest(open[0].REQNUM, true).ok);
                    EXPECT_EQ(receipt("RCPTYP"), "N");
                } else {
                    ASSERT_TRUE(pay::SettleCardRequest(open[0].REQNUM, false).ok);
                }
                EXPECT_TRUE(pay::OpenCardRequests().empty());
            }
            EXPECT_EQ(chargeSum("CARAMT"), pay::Won(receipt("CARAMT")));
            ASSERT_LT(at, 40);
        }
    }
}

// No answer to a request the VAN may have taken: the card may be charged, so the
// request stays listed until a clerk settles it from the terminal's record; a
// connection that never reached the VAN closes it.
TEST_P(CardRequests, ARequestWithoutAnAnswerStaysListedUnlessItNeverReachedTheVan)
{
    for (bool reached : {true, false}) {
        SCOPED_TRACE(reached ? "reached" : "not reached");
        exec("QVSOCSD", "DELETE FROM QVSCARDQ");
        EXPECT_THROW(pay::RunCardEvent(event(false, 8000),
                                       [&]() -> card::Reply {
                                           throw card::TerminalError("카드 VAN 의 응답이 없습니다.", reached);
                                       }),
                     card::TerminalError);
        const std::vector<pay::OpenCardRequest> open = pay::OpenCardRequests();
        EXPECT_EQ(receipt("RCPTYP"), "N");
        if (!reached) {
            EXPECT_TRUE(open.empty());
            continue;
        }
        ASSERT_EQ(open.size(), 1u);
        EXPECT_FALSE(open[0].approved());
        EXPECT_EQ(open[0].what(), "카드승인 (단말기 결과 모름)");
        // Without a kept answer there is nothing to record; the clerk closes it.
        EXPECT_FALSE(pay::SettleCardRequest(open[0].REQNUM, true).ok);
        ASSERT_TRUE(pay::SettleCardRequest(open[0].REQNUM, false).ok);
        EXPECT_TRUE(pay::OpenCardRequests().empty());
        EXPECT_FALSE(pay::SettleCardRequest(open[0].REQNUM, false).ok);
        EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);
    }
}

QVS_BOTH_ENGINES(CardRequests);
