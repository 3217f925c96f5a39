// Card approvals the terminal gave are never lost nor recorded against what it
// did: the request is on record before the terminal is asked, the sending of its
// cancel before that is sent, and the database stopped (the program killed) or
// refusing (a full disk) at each statement after the terminal's answer leaves the
// terminal's log and the receipts agreeing, or the request listed with what is
// known of it and a true way to settle it in the window.
#include "PaymentFixture.h"
#include "platform/core/Today.h"

#include "app/shell/DialogRegistry.h"
#include "platform/db/Errors.h"
#include "platform/db/PgSession.h"
#include "platform/db/SqliteSession.h"
#include "records/visit/RQVSCARDQ.h"
#include "screens/reception/Reception.h"
#include "support/TwoWorkstations.h"

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTableWidget>
#include <atomic>
#include <barrier>
#include <chrono>
#include <thread>

namespace {

// Stands for the program being killed: nothing catches it on the way out.
struct Killed {};

// The paying desk's thread, in the tests of a desk and the window at once.
thread_local bool tDesk = false;

// A connection that, once armed, counts its statements (query, execute or commit):
// it is killed at statement `killAt`, and refuses those from `refuseFrom` up to
// `refuseTo` (a disk full for a while).
struct Faults {
    bool armed = false;
    int killAt = -1;
    int refuseFrom = -1, refuseTo = -1;
    int seen = 0;
    bool hit = false;
    // Called before each transaction begins on a connection (of any thread).
    std::function<void()> onBegin;
    void step()
    {
        if (!armed)
            return;
        const int n = seen++;
        if (n == killAt) {
            hit = true;
            armed = false;
            throw Killed{};
        }
        if (n >= refuseFrom && n < refuseTo) {
            hit = true;
            throw db::DbError(QStringLiteral("database or disk is full"));
        }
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
    void begin() override
    {
        if (faults_->onBegin)
            faults_->onBegin();
        inner_->begin();
    }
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
            last = f.CARDAP;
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
    QString last;  // the number of the last approval
    QMap<QString, qint64> given;
    QStringList cancels;
};

// One stop of the database: killed at a statement, refusing from one on (to
// `refuseTo`, or to the end), or both.
struct Stop {
    int killAt = -1, refuseFrom = -1, refuseTo = -1;
    std::string name() const
    {
        std::string n;
        if (refuseFrom >= 0)
            n += "refused " + std::to_string(refuseFrom) + ".." +
                 (refuseTo > 1000 ? std::string("end") : std::to_string(refuseTo)) + " ";
        if (killAt >= 0)
            n += "killed at " + std::to_string(killAt);
        return n;
    }
};

// Every stop of a road of `statements` statements after the terminal's answer:
// killed at each, the disk full from each to the end, and full for one statement
// with the program then killed at each later one (or not).
std::vector<Stop> everyStop(int statements)
{
    std::vector<Stop> stops;
    for (int k = 0; k < statements; ++k)
        stops.push_back({k, -1, -1});
    for (int a = 0; a < statements; ++a)
        stops.push_back({-1, a, 100000});
    for (int a = 0; a < statements; ++a)
        for (int k = a + 1; k <= statements + 6; ++k)
            stops.push_back({k > statements + 5 ? -1 : k, a, a + 1});
    return stops;
}

}  // namespace

// The program's clock moved on by `ms` for a scope.
struct LaterClock {
    explicit LaterClock(qint64 ms) : before(qvs::clockOffset()) { qvs::setClockOffset(before + ms); }
    ~LaterClock() { qvs::setClockOffset(before); }
    qint64 before;
};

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

    static void unpaid()
    {
        exec("QVSOCSD", "DELETE FROM IMMAGAMT");
        exec("QVSOCSD", "DELETE FROM QVSCARDQ");
        exec("QVSOCSD", "UPDATE IMRECEMT SET RCPTYP = 'N', RCPDAT = NULL, CASAMT = 0, CARAMT = 0, CARDNO = NULL, "
                        "CARDAP = NULL, CARDAT = NULL, MAGDAT = NULL");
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
        e.key = {{"P1", "20240105", "1", "B", "01", "1"}, "20240105", "1"};
        e.cancel = cancel;
        e.date = "20240105";
        e.today = today();
        e.amount = amount;
        e.CARDNO = card::MaskCardNumber(QString::fromLatin1(kCardNumber));
        e.CARDYM = "2712";
        e.CARDHB = "00";
        return e;
    }

    // Asks the terminal; the database stops as `stop` says after its answer.
    pay::CardRun run(LoggingTerminal& t, bool cancel, qint64 amount, const Stop& stop, bool* killed)
    {
        const card::RequestInput in = input(cancel, amount);
        faults = {};
        faults.killAt = stop.killAt;
        faults.refuseFrom = stop.refuseFrom;
        faults.refuseTo = stop.refuseTo;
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

    // The approval the receipt holds, or empty.
    static QString heldOnReceipt()
    {
        return receipt("RCPTYP") == "Y" && fmt::Whole(receipt("CARAMT")) != 0 ? receipt("CARDAP") : QString();
    }

    // What the terminal did is never contradicted: nothing it gave back is on the
    // receipt, what it holds is on it or listed, and a listed request says only
    // what the terminal did.
    static void expectNothingAgainstTheTerminal(const LoggingTerminal& t, const QString& cancelled = {})
    {
        const QString held = heldOnReceipt();
        if (!held.isEmpty()) {
            EXPECT_TRUE(t.given.contains(held)) << "the receipt holds " << held.toStdString() << ", given back";
        }
        const std::vector<pay::OpenCardRequest> open = pay::OpenCardRequests();
        for (auto it = t.given.cbegin(); it != t.given.cend(); ++it)
            EXPECT_TRUE(it.key() == held || !open.empty()) << "approval " << it.key().toStdString() << " lost";
        for (const pay::OpenCardRequest& r : open) {
            if (r.approved() && !r.cancel()) {
                EXPECT_TRUE(t.given.contains(r.CARDAP)) << "listed as approved: " << r.CARDAP.toStdString();
            }
            if (r.approved() && r.cancel()) {
                EXPECT_TRUE(t.cancels.contains(cancelled)) << "listed as cancelled at the terminal";
            }
        }
        EXPECT_EQ(chargeSum("CARAMT"), fmt::Whole(receipt("CARAMT")));
    }

    // The clerk settles every listed request in the window from the terminal's log
    // (its transaction list and slips); afterwards the receipt holds exactly what
    // the terminal holds. `cancelled`: the approval a cancel request is about.
    void settleInTheWindow(const LoggingTerminal& t, const QString& cancelled = {})
    {
        // A desk stopped while it waited for the terminal leaves its request on its
        // way until the terminal's time-out: the clerk settles it after that.
        const LaterClock later(10 * 60 * 1000);
        QDialog* d = qvs::DialogRegistry::create("CardRequests", nullptr);
        ASSERT_NE(d, nullptr);
        auto* grid = d->findChild<QTableWidget*>("grid");
        auto* number = d->findChild<QLineEdit*>("ed_cardap");
        auto* record = d->findChild<QPushButton*>("bbt_record");
        auto* settle = d->findChild<QPushButton*>("bbt_settle");
        // The window says something from the start: the note of its first row, or that nothing is open.
        const QString note0 = grid->rowCount() > 0 ? d->findChild<QLabel*>("lb_note")->text()
                                                   : d->findChild<QLabel*>("lb_empty")->text();
        EXPECT_NE(d->findChild<QLabel*>("lb_empty")->isHidden(), grid->rowCount() == 0);
        for (int guard = 0; grid->rowCount() > 0; ++guard) {
            ASSERT_LT(guard, 4);
            grid->setCurrentCell(0, 0);
            const pay::OpenCardRequest r = pay::OpenCardRequests().front();
            const QString note = d->findChild<QLabel*>("lb_note")->text();
            SCOPED_TRACE(r.what().toStdString() + " / " + note.toStdString());
            EXPECT_EQ(grid->item(0, 4)->text(), r.what());
            // The note names the buttons that settle it.
            EXPECT_TRUE(note.contains("[기록]"));
            EXPECT_EQ(note.contains("[정리]"), settle->isEnabled());
            EXPECT_TRUE(record->isEnabled());
            // A request whose cancel went out is never shown as a plain approval.
            if (r.cancelSent()) {
                EXPECT_TRUE(r.what().contains("취소 보냄"));
            }
            const bool terminalDid = r.cancel() ? t.cancels.contains(cancelled) : t.given.contains(t.last);
            const bool onReceipt = r.cancel() ? heldOnReceipt().isEmpty() : heldOnReceipt() == t.last;
            if (terminalDid && !onReceipt) {
                const QString slip = r.cancel() ? cancelled : t.last;
                if (number->isEnabled())
                    number->setText(slip);
                else
                    EXPECT_EQ(number->text(), slip);
                record->click();
            } else {
                ASSERT_TRUE(settle->isEnabled()) << "no true way";
                settle->click();
            }
            EXPECT_TRUE(messages.last().contains("정리하였습니다") || messages.last().contains("수납 되었습니다") ||
                        messages.last().contains("취소 되었습니다"))
                << messages.last().toStdString();
        }
        EXPECT_FALSE(note0.isEmpty());
        delete d;
        EXPECT_TRUE(pay::OpenCardRequests().empty());
        const QString held = heldOnReceipt();
        if (held.isEmpty())
            EXPECT_TRUE(t.given.isEmpty()) << "the terminal holds " << t.given.firstKey().toStdString();
        else
            EXPECT_TRUE(t.given.size() == 1 && t.given.value(held) == fmt::Whole(receipt("CARAMT")));
        EXPECT_EQ(chargeSum("CARAMT"), fmt::Whole(receipt("CARAMT")));
    }

    // The statements a road takes after the terminal's answer when nothing stops it.
    int statements(bool cancel)
    {
        unpaid();
        LoggingTerminal t;
        bool killed = false;
        if (cancel)
            run(t, false, 8000, {}, &killed);
        run(t, cancel, 8000, {}, &killed);
        return faults.seen;
    }

    // `beforeRecord` runs on the paying desk's thread (deskPays) as it is about to
    // record the answer it kept: the transaction after the one that kept it, before
    // it begins, holding nothing.
    void watchTheDesk(std::function<void()> beforeRecord)
    {
        faults.onBegin = [this, beforeRecord] {
            if (tDesk && deskBegins >= 0 && ++deskBegins == 2)
                beforeRecord();
        };
    }

    // A desk's card payment of the whole 8,000 through `t`, as its screen read the
    // receipt (unpaid), on the calling thread; with `RECNUM` empty, onto the visit
    // with no receipt yet.
    // `beforeCancel` runs as the desk is about to send the cancel of its approval.
    pay::CardRun deskPays(card::Terminal& t, const std::function<void()>& beforeCancel = {},
                          const QString& RECNUM = "1")
    {
        tDesk = true;
        deskBegins = -1;
        const card::RequestInput in = input(false, 8000);
        pay::CardEvent e = event(false, 8000);
        e.key.RECNUM = RECNUM;
        if (!RECNUM.isEmpty())
            e.seen = pay::Seen::of("N", "0", "8000", "0", "0");
        pay::CardRun r;
        try {
            r = pay::RunCardEvent(
                e,
                [&] {
                    QString why;
                    const card::Reply reply = card::ParseReply(t.send(card::BuildRequest(in, &why)), false);
                    deskBegins = 0;
                    return reply;
                },
                [&](const card::Reply& approved) {
                    if (beforeCancel)
                        beforeCancel();
                    return card::CancelApproval(t, in, approved);
                });
        } catch (...) {
            tDesk = false;
            throw;
        }
        tDesk = false;
        return r;
    }

    // A terminal that approves the desk's payment as 00000001, and would cancel it.
    static std::unique_ptr<card::FakeTerminal> approvingTerminal()
    {
        auto t = std::make_unique<card::FakeTerminal>();
        t->replyWith(card::FormatReply(approvedReply("00000001")));
        t->replyWith(card::FormatReply(approvedReply("00000001")));
        return t;
    }

    // The approval is on the receipt once, with its one card charge row, and its
    // request closed as recorded; the terminal was asked for it alone.
    void expectRecordedOnceNotCancelled(const card::FakeTerminal& t)
    {
        EXPECT_EQ(t.requests.size(), 1) << "a cancel of the recorded approval went to the terminal";
        EXPECT_EQ(heldOnReceipt(), "00000001");
        EXPECT_EQ(fmt::Whole(receipt("CARAMT")), 8000);
        EXPECT_EQ(charges("CARAMT"), QStringList{"8000"});
        EXPECT_EQ(charges("REMARK"), QStringList{"카드수납자료"});
        EXPECT_EQ(column("QVSOCSD", "SELECT STATE FROM QVSCARDQ"), QStringList{"D"});
        EXPECT_TRUE(pay::OpenCardRequests().empty());
    }

    static void expectToldRecordedElsewhere(const pay::CardRun& desk)
    {
        EXPECT_TRUE(desk.recordedElsewhere);
        EXPECT_FALSE(desk.result.ok);
        EXPECT_FALSE(desk.unrecorded || desk.cancelled || desk.cancelUnknown);
        EXPECT_TRUE(desk.failure.isEmpty()) << desk.failure.toStdString();
        EXPECT_EQ(desk.result.message().toStdString(),
                  "카드승인(승인번호 00000001, 8,000원)은 다른 곳에서 [미결카드]의 [기록]으로 수납 자료에 "
                  "기록되었습니다. 단말기에는 취소를 보내지 않았습니다.\r\n\r\n바뀐 자료를 다시 조회하였습니다. "
                  "확인하십시오.");
    }

    Faults faults;
    int deskBegins = -1;  // the paying desk's transactions since the terminal answered
};

TEST_P(CardRequests, AnApprovalStoppedAnywhereAfterTheAnswerIsRecordedOrListedTruly)
{
    const int n = statements(false);
    ASSERT_GT(n, 3);
    for (const Stop& stop : everyStop(n)) {
        SCOPED_TRACE(stop.name());
        unpaid();
        LoggingTerminal t;
        bool killed = false;
        const pay::CardRun r = run(t, false, 8000, stop, &killed);
        if (!faults.hit) {
            // Past the last statement: recorded whole.
            EXPECT_TRUE(r.result.ok) << r.result.message().toStdString();
            EXPECT_EQ(heldOnReceipt(), "00000001");
            EXPECT_TRUE(pay::OpenCardRequests().empty());
            continue;
        }
        expectNothingAgainstTheTerminal(t);
        if (!killed && r.unrecorded) {
            // What the clerk was told is what the terminal did.
            EXPECT_TRUE(r.result.message().contains("승인번호 00000001")) << r.result.message().toStdString();
            if (r.cancelled)
                EXPECT_TRUE(t.given.isEmpty());
            else
                EXPECT_TRUE(r.result.message().contains("[미결카드]")) << r.result.message().toStdString();
            if (r.result.message().contains("취소하지도 못했습니다")) {
                EXPECT_FALSE(t.given.isEmpty());
            }
        }
        settleInTheWindow(t);
    }
}

TEST_P(CardRequests, ACancelStoppedAnywhereAfterTheAnswerIsRecordedOrListedTruly)
{
    const int n = statements(true);
    ASSERT_GT(n, 3);
    for (const Stop& stop : everyStop(n)) {
        SCOPED_TRACE(stop.name());
        unpaid();
        LoggingTerminal t;
        bool killed = false;
        run(t, false, 8000, {}, &killed);
        ASSERT_EQ(heldOnReceipt(), "00000001");
        const pay::CardRun r = run(t, true, 8000, stop, &killed);
        // A cancel the terminal made cannot be undone: nothing more is sent.
        EXPECT_EQ(t.cancels, QStringList{"00000001"});
        EXPECT_TRUE(t.given.isEmpty());
        if (!faults.hit) {
            EXPECT_TRUE(r.result.ok) << r.result.message().toStdString();
            EXPECT_EQ(receipt("RCPTYP"), "N");
            EXPECT_TRUE(pay::OpenCardRequests().empty());
            continue;
        }
        if (!heldOnReceipt().isEmpty()) {
            // Not recorded: listed, and until it is settled the receipt takes no other money event.
            ASSERT_EQ(pay::OpenCardRequests().size(), 1u);
            if (!killed) {
                EXPECT_TRUE(r.result.message().contains("미결카드")) << r.result.message().toStdString();
            }
            pay::CashEvent cash;
            cash.key = event(false, 0).key;
            cash.date = "20240105";
            // A desk stopped while it waited leaves its request on its way: told so, with until when.
            const pay::OpenCardRequest o = pay::OpenCardRequests().front();
            EXPECT_EQ(pay::RecordCashPayment(cash).message(), o.onItsWay()
                                                                  ? pay::CardOnItsWayRefusal(o.WAITTO, true).words
                                                                  : QString::fromUtf8(pay::kOpenCardRequest));
        }
        settleInTheWindow(t, "00000001");
    }
}

// The settle's record is one transaction: stopped at any statement it leaves the
// request listed and the receipt as it was, or both settled; a full disk is told in
// the window, which lists the request again.
TEST_P(CardRequests, ASettleStoppedAnywhereLeavesTheRequestListedOrRecorded)
{
    LoggingTerminal t;
    t.last = "30012345";
    t.given[t.last] = 8000;
    const auto approved = [] {
        exec("QVSOCSD", "DELETE FROM QVSCARDQ");
        return approvedCardRequest("8000");
    };
    for (bool kill : {true, false}) {
        for (int at = 0;; ++at) {
            SCOPED_TRACE((kill ? "killed at " : "refused from ") + std::to_string(at));
            unpaid();
            const QString reqnum = approved();
            faults = {};
            (kill ? faults.killAt : faults.refuseFrom) = at;
            faults.refuseTo = kill ? -1 : 100000;
            bool killed = false;
            messages.clear();
            if (kill) {
                faults.armed = true;
                try {
                    pay::SettleCardRequest(reqnum, true);
                } catch (const Killed&) {
                    killed = true;
                }
            } else {
                // Through the window: the disk's refusal is told, the request stays listed.
                QDialog* d = qvs::DialogRegistry::create("CardRequests", nullptr);
                ASSERT_NE(d, nullptr);
                faults.armed = true;
                click(d, "bbt_record");
                faults.armed = false;
                delete d;
            }
            const bool stopped = faults.hit;
            faults.armed = false;
            db::Databases::closeThreadSessions();
            expectNothingAgainstTheTerminal(t);
            EXPECT_EQ(pay::OpenCardRequests().size(), heldOnReceipt().isEmpty() ? 1u : 0u);
            if (!stopped) {
                EXPECT_EQ(heldOnReceipt(), "30012345");
                break;
            }
            EXPECT_TRUE(killed || !messages.isEmpty());
            settleInTheWindow(t);
            ASSERT_LT(at, 40);
        }
    }
}

// What the window offers for each state a request can be left in, and the way a
// closed day names.
TEST_P(CardRequests, EachListedStateHasATrueWayAndAClosedDayNamesIt)
{
    struct Case {
        const char* CARTYP;
        const char* STATE;
        bool kept;      // the approval number is kept, not typed
        bool settle;    // [정리] offered
        const char* what;
    };
    const Case cases[] = {
        {"12", "R", false, true, "카드승인 (단말기 결과 모름)"},
        {"12", "A", true, true, "카드승인 (단말기 승인, 기록 안 됨)"},
        {"12", "X", true, true, "카드승인 (기록 안 됨, 단말기에 취소 보냄, 결과 모름)"},
        {"22", "R", false, true, "카드취소 (단말기 결과 모름)"},
        {"22", "A", true, false, "카드취소 (단말기 승인, 기록 안 됨)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.CARTYP) + c.STATE);
        unpaid();
        const bool cancel = QLatin1String(c.CARTYP) == QLatin1String("22");
        if (cancel) {
            LoggingTerminal t;
            bool killed = false;
            run(t, false, 8000, {}, &killed);
            exec("QVSOCSD", "DELETE FROM QVSCARDQ");
        }
        const QVSCARDQRow q = fixtureCardRequest(c.CARTYP, "8000");
        card::ReplyFields f = approvedReply("00000001");
        f.CARDAT13 = "240105 101010";
        if (QLatin1String(c.STATE) == QLatin1String("A"))
            RQVSCARDQ().MarkApproved(q.REQNUM, "00000001", "20240105 101010", QString::fromLatin1(card::FormatReply(f)));
        if (QLatin1String(c.STATE) == QLatin1String("X"))
            RQVSCARDQ().MarkCancelSending(q.REQNUM, "00000001", "20240105 101010",
                                          QString::fromLatin1(card::FormatReply(f)), "disk full", {});
        QDialog* d = qvs::DialogRegistry::create("CardRequests", nullptr);
        auto* grid = d->findChild<QTableWidget*>("grid");
        ASSERT_EQ(grid->rowCount(), 1);
        EXPECT_EQ(grid->item(0, 4)->text(), c.what);
        auto* number = d->findChild<QLineEdit*>("ed_cardap");
        EXPECT_EQ(number->isEnabled(), !c.kept);
        EXPECT_EQ(d->findChild<QPushButton*>("bbt_settle")->isEnabled(), c.settle);
        EXPECT_TRUE(d->findChild<QPushButton*>("bbt_record")->isEnabled());
        // [정리] of a cancel the terminal made is refused also when asked for directly.
        if (!c.settle) {
            EXPECT_FALSE(pay::SettleCardRequest(q.REQNUM, false).ok);
        }
        // A closed day: [기록] is refused naming the way, and nothing is written.
        put("IMMACAST", {{"MAGDAT", kReceiptDay}, {"EXMTYP", "A"}, {"CARAMT", "0"}, {"CAHAMT", "0"},
                         {"RECAMT", "0"}, {"BALAMT", "0"}});
        if (!c.kept)
            number->setText("00000001");
        click(d, "bbt_record");
        EXPECT_TRUE(messages.last().contains("마감을 취소를 하신 후")) << messages.last().toStdString();
        EXPECT_EQ(grid->rowCount(), 1);
        // The closing cancelled, [기록] records it with the slip's number.
        exec("QVSOCSD", "DELETE FROM IMMACAST");
        if (!c.kept) {
            number->setText("");
            click(d, "bbt_record");
            EXPECT_TRUE(messages.last().contains("승인번호를 입력하십시오")) << messages.last().toStdString();
            number->setText("00000001");
        }
        click(d, "bbt_record");
        EXPECT_EQ(grid->rowCount(), 0) << messages.last().toStdString();
        EXPECT_FALSE(d->findChild<QLabel*>("lb_empty")->isHidden());
        delete d;
        EXPECT_EQ(heldOnReceipt(), cancel ? QString() : QStringLiteral("00000001"));
        EXPECT_EQ(chargeSum("CARAMT"), fmt::Whole(receipt("CARAMT")));
        if (!cancel) {  // the kept answer's, or the request's own day for a typed number
            EXPECT_EQ(receipt("CARDAT").left(8), c.kept ? QStringLiteral("20240105") : today());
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

// A failed [정리] or [기록] says that nothing was changed, and the window keeps
// the request the clerk chose (with the number typed for it); one settled leaves
// none chosen, so that the next press acts on no other request unseen.
TEST_P(CardRequests, TheWindowKeepsTheChosenRequestAfterAFailedSettle)
{
    unpaid();
    fixtureCardRequest("12", "8000");
    const QString second = fixtureCardRequest("12", "8000").REQNUM;
    QDialog* d = qvs::DialogRegistry::create("CardRequests", nullptr);
    ASSERT_NE(d, nullptr);
    auto* grid = d->findChild<QTableWidget*>("grid");
    auto* number = d->findChild<QLineEdit*>("ed_cardap");
    ASSERT_EQ(grid->rowCount(), 2);
    const auto chosen = [&] {
        const int row = grid->currentRow();
        return row < 0 ? QString() : pay::OpenCardRequests().at(size_t(row)).REQNUM;
    };
    grid->setCurrentCell(1, 0);
    ASSERT_EQ(chosen(), second);
    struct Case {
        const char* button;
        const char* told;
    };
    const Case cases[] = {{"bbt_settle", "카드 요청을 정리하지 못했습니다. 바뀐 자료는 없습니다."},
                          {"bbt_record", "카드 요청을 수납 자료에 기록하지 못했습니다. 바뀐 자료는 없습니다."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        number->setText("30099999");
        messages.clear();
        // The settle's second statement is refused (a full disk); the list is read again.
        faults = {};
        faults.refuseFrom = 1;
        faults.refuseTo = 2;
        faults.armed = true;
        click(d, c.button);
        faults.armed = false;
        ASSERT_TRUE(faults.hit);
        ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
        EXPECT_TRUE(messages[0].startsWith(c.told)) << messages[0].toStdString();
        EXPECT_EQ(grid->rowCount(), 2);
        EXPECT_EQ(chosen().toStdString(), second.toStdString());
        EXPECT_EQ(number->text().toStdString(), "30099999");
        EXPECT_TRUE(d->findChild<QPushButton*>("bbt_record")->isEnabled());
    }
    EXPECT_EQ(receipt("RCPTYP"), "N");
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);

    // Recorded with the slip's number: the request keeps it on its own row.
    number->setText("30099999");
    click(d, "bbt_record");
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->currentRow(), -1);
    EXPECT_FALSE(d->findChild<QPushButton*>("bbt_record")->isEnabled());
    EXPECT_FALSE(d->findChild<QPushButton*>("bbt_settle")->isEnabled());
    EXPECT_EQ(heldOnReceipt(), "30099999");
    EXPECT_EQ(column("QVSOCSD", "SELECT STATE || ':' || CARDAP FROM QVSCARDQ WHERE REQNUM = '" + second + "'"),
              QStringList{"D:30099999"});
    delete d;
}

// An approval whose answer could not be written at all (the disk full from the
// answer on) is listed with the number the clerk was told, and [기록] records it.
TEST_P(CardRequests, AnApprovalWhoseAnswerWasNotWrittenIsListedWithItsNumber)
{
    unpaid();
    LoggingTerminal t;
    bool killed = false;
    const pay::CardRun r = run(t, false, 8000, {-1, 0, 100000}, &killed);
    ASSERT_TRUE(r.unrecorded);
    EXPECT_TRUE(r.result.message().contains("승인번호 00000001")) << r.result.message().toStdString();
    EXPECT_EQ(column("QVSOCSD", "SELECT STATE FROM QVSCARDQ"), QStringList{"R"});
    QDialog* d = qvs::DialogRegistry::create("CardRequests", nullptr);
    auto* grid = d->findChild<QTableWidget*>("grid");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 4)->text(), "카드승인 (단말기 승인, 기록 안 됨)");
    EXPECT_EQ(grid->item(0, 7)->text(), "00000001");
    EXPECT_TRUE(d->findChild<QLabel*>("lb_note")->text().contains("승인번호 00000001"));
    auto* number = d->findChild<QLineEdit*>("ed_cardap");
    EXPECT_FALSE(number->isEnabled());
    EXPECT_EQ(number->text(), "00000001");
    click(d, "bbt_record");
    EXPECT_EQ(grid->rowCount(), 0) << messages.join('|').toStdString();
    delete d;
    EXPECT_EQ(heldOnReceipt(), "00000001");
    EXPECT_EQ(column("QVSOCSD", "SELECT STATE || ':' || CARDAP FROM QVSCARDQ"), QStringList{"D:00000001"});
    EXPECT_EQ(chargeSum("CARAMT"), 8000);
}

// The closing clerk, refused by the closing for a desk's open request, settles it
// in the window while that desk is a moment slow before its own record. Recorded
// there ([기록]): the receipt holds the approval once, and the desk sends no cancel
// of it and tells its clerk where it was recorded. Closed there without a record
// ([정리]): no receipt holds it, so the desk sends it back and says why.
TEST_P(CardRequests, AnApprovalTheWindowRecordsFirstIsNotCancelledByTheDesk)
{
    for (const char* button : {"bbt_record", "bbt_settle"}) {
        SCOPED_TRACE(button);
        const bool record = QByteArray(button) == "bbt_record";
        unpaid();
        messages.clear();
        const std::unique_ptr<card::FakeTerminal> terminal = approvingTerminal();
        std::atomic<bool> paused{false}, go{false};
        watchTheDesk([&] {
            paused = true;
            while (!go)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
        pay::CardRun desk;
        QString deskError;
        std::thread deskThread([&] {
            try {
                desk = deskPays(*terminal);
            } catch (const std::exception& e) {
                deskError = QString::fromUtf8(e.what());
            }
            db::Databases::closeThreadSessions();
            paused = true;
        });
        for (int i = 0; i < 2000 && !paused; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        QDialog* d = qvs::DialogRegistry::create("CardRequests", nullptr);
        ASSERT_NE(d, nullptr);
        auto* grid = d->findChild<QTableWidget*>("grid");
        EXPECT_EQ(grid->rowCount(), 1);
        if (grid->rowCount() == 1) {
            EXPECT_EQ(grid->item(0, 4)->text(), "카드승인 (단말기 승인, 기록 안 됨)");
            EXPECT_EQ(grid->item(0, 7)->text(), "00000001");
            click(d, button);
            EXPECT_TRUE(messages.last().contains(record ? "자료가 수납 되었습니다" : "정리하였습니다"))
                << messages.join('|').toStdString();
        }
        delete d;
        go = true;
        deskThread.join();
        faults.onBegin = {};
        ASSERT_TRUE(deskError.isEmpty()) << deskError.toStdString();
        if (record) {
            expectToldRecordedElsewhere(desk);
            expectRecordedOnceNotCancelled(*terminal);
            continue;
        }
        EXPECT_TRUE(desk.cancelled);
        EXPECT_EQ(terminal->requests.size(), 2);
        EXPECT_TRUE(
            desk.result.message().startsWith("다른 곳에서 이 카드 요청을 수납 자료에 기록하지 않고 정리하였습니다."))
            << desk.result.message().toStdString();
        EXPECT_TRUE(desk.result.message().contains("단말기에서 그 승인을 취소하였습니다"))
            << desk.result.message().toStdString();
        EXPECT_EQ(receipt("RCPTYP"), "N");
        EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);
        EXPECT_EQ(column("QVSOCSD", "SELECT STATE FROM QVSCARDQ"), QStringList{"C"});
    }
}

// The card dialog of a desk whose approval the window recorded first says so and
// closes without an outcome, so that its opener reads the receipt again.
TEST_P(CardRequests, TheCardDialogTellsAnApprovalRecordedElsewhereAndCloses)
{
    unpaid();
    auto terminal = std::make_shared<card::FakeTerminal>();
    terminal->replyWith(card::FormatReply(approvedReply("00000001")));
    terminal->replyWith(card::FormatReply(approvedReply("00000001")));
    card::installTerminal(terminal);
    // As the desk begins its next transaction, the window records the approval once it is kept.
    bool recorded = false;
    tDesk = true;
    faults.onBegin = [&] {
        if (!tDesk || recorded)
            return;
        std::thread window([&] {
            const std::vector<pay::OpenCardRequest> open = pay::OpenCardRequests();
            if (open.size() == 1 && open.front().approved())
                recorded = pay::SettleCardRequest(open.front().REQNUM, true).ok;
            db::Databases::closeThreadSessions();
        });
        window.join();
    };
    QDialog* c = qvs::DialogRegistry::create("IMD071F1", nullptr);
    ASSERT_NE(c, nullptr);
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
             {"EXMSEQ", "1"}, {"RECDAT", "20240105"}, {"RECNUM", "1"}, {"SelType", "N"}, {"PatName", "홍길동"}})
        c->setProperty(name, QString::fromUtf8(value));
    c->setProperty("PayDate", QDate(2024, 1, 5));
    c->setProperty("Amount", qlonglong(8000));
    c->setProperty("Owed", qlonglong(8000));
    c->show();
    signAndApprove(c);
    faults.onBegin = {};
    tDesk = false;
    EXPECT_TRUE(recorded);
    EXPECT_TRUE(messages.join('|').contains("다른 곳에서 [미결카드]의 [기록]으로 수납 자료에 기록되었습니다"))
        << messages.join('|').toStdString();
    EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(c->property("Outcome").toString(), "");
    delete c;
    expectRecordedOnceNotCancelled(*terminal);
}

// The desk's record fails (a full disk) and its cancel goes out, its answer later
// than the desk's wait, while the window records the same approval once that wait
// is over: the receipt is made to agree with the terminal, the cancel recorded on
// it, or, refused on a day closed meanwhile, listed to be recorded once that
// closing is cancelled.
TEST_P(CardRequests, AnApprovalTheWindowRecordsWhileTheDesksCancelIsOnItsWayIsCancelledOnTheReceiptToo)
{
    struct Case {
        const char* name;
        bool closedMeanwhile;
        const char* RECNUM;  // empty: the visit has no receipt until the window's record writes one
    };
    for (const Case& c : {Case{"open day", false, "1"}, Case{"the day closed meanwhile", true, "1"},
                          Case{"no receipt before the record", false, ""}}) {
        SCOPED_TRACE(c.name);
        const bool closedMeanwhile = c.closedMeanwhile;
        unpaid();
        if (!*c.RECNUM)
            exec("QVSOCSD", "DELETE FROM IMRECEMT");
        messages.clear();
        const std::unique_ptr<card::FakeTerminal> terminal = approvingTerminal();
        // The desk's record is refused at its first statement.
        watchTheDesk([&] {
            faults.refuseFrom = faults.seen;
            faults.refuseTo = faults.seen + 1;
            faults.armed = true;
        });
        pay::EventResult window;
        const pay::CardRun desk = deskPays(*terminal, [&] {
            faults.armed = false;
            std::thread other([&] {
                const LaterClock later(10 * 60 * 1000);
                const std::vector<pay::OpenCardRequest> open = pay::OpenCardRequests();
                if (open.size() == 1)
                    window = pay::SettleCardRequest(open.front().REQNUM, true);
                if (closedMeanwhile)  // the receipts' closing stamps the money just recorded
                    for (const char* table : {"IMRECEMT", "IMMAGAMT"})
                        exec("QVSOCSD", QString("UPDATE %1 SET MAGDAT = '20240105'").arg(table));
                db::Databases::closeThreadSessions();
            });
            other.join();
        }, QString::fromLatin1(c.RECNUM));
        faults.onBegin = {};
        faults.armed = false;
        ASSERT_TRUE(faults.hit);
        EXPECT_TRUE(window.ok) << window.message().toStdString();
        ASSERT_TRUE(desk.cancelled);
        EXPECT_EQ(terminal->requests.size(), 2);
        EXPECT_EQ(charges("CARAMT").value(0), "8000");
        if (!closedMeanwhile) {
            EXPECT_FALSE(desk.cancelToRecord);
            EXPECT_TRUE(desk.result.message().contains("수납된 금액은 없습니다"))
                << desk.result.message().toStdString();
            EXPECT_TRUE(pay::OpenCardRequests().empty());
        } else {
            EXPECT_TRUE(desk.cancelToRecord);
            EXPECT_TRUE(desk.result.message().contains("[미결카드]에서 이 취소를 기록하십시오"))
                << desk.result.message().toStdString();
            const std::vector<pay::OpenCardRequest> open = pay::OpenCardRequests();
            ASSERT_EQ(open.size(), 1u);
            EXPECT_EQ(open[0].what(), "카드취소 (단말기 승인, 기록 안 됨)");
            EXPECT_EQ(heldOnReceipt(), "00000001");
            // The closing cancelled, the window records the terminal's cancel.
            for (const char* table : {"IMRECEMT", "IMMAGAMT"})
                exec("QVSOCSD", QString("UPDATE %1 SET MAGDAT = NULL").arg(table));
            EXPECT_TRUE(pay::SettleCardRequest(open[0].REQNUM, true).ok);
        }
        EXPECT_TRUE(pay::OpenCardRequests().empty());
        EXPECT_EQ(receipt("RCPTYP"), "N");
        EXPECT_EQ(fmt::Whole(receipt("CARAMT")), 0);
        EXPECT_EQ(charges("CARAMT"), (QStringList{"8000", "-8000"}));
        EXPECT_EQ(chargeSum("CARAMT"), 0);
    }
}

// The desk's record and the window's [기록] of the same kept answer at once, on two
// connections: both take the payments' turn before the request, so neither fails
// on the other's locks; one records, the other is told, and no cancel goes out.
TEST_P(CardRequests, TheDeskAndTheWindowRecordingAtOnceRecordTheApprovalOnce)
{
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        unpaid();
        const std::unique_ptr<card::FakeTerminal> terminal = approvingTerminal();
        std::barrier both(2);
        std::atomic<bool> answered{false};
        watchTheDesk([&] {
            answered = true;
            both.arrive_and_wait();
        });
        pay::CardRun desk;
        pay::EventResult window;
        const QStringList errors = fromTwoWorkstations(1, [&](int w) {
            if (w == 0) {
                desk = deskPays(*terminal);
                return;
            }
            for (int i = 0; i < 2000 && !answered; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const std::vector<pay::OpenCardRequest> open = answered ? pay::OpenCardRequests()
                                                                    : std::vector<pay::OpenCardRequest>{};
            if (open.size() != 1) {
                both.arrive_and_drop();
                throw std::runtime_error("the desk's kept answer is not listed");
            }
            both.arrive_and_wait();
            window = pay::SettleCardRequest(open.front().REQNUM, true);
        });
        faults.onBegin = {};
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        ASSERT_NE(desk.result.ok, window.ok)
            << desk.result.message().toStdString() << " / " << window.message().toStdString();
        // Which of the two comes first is the engines' to say. The window's is told
        // as recorded, and that it changed nothing.
        if (desk.result.ok)
            EXPECT_EQ(window.message(), "이미 수납 자료에 기록된 카드 요청입니다. 바뀐 자료는 없습니다.");
        else
            expectToldRecordedElsewhere(desk);
        expectRecordedOnceNotCancelled(*terminal);
    }
}

// The desk's record of an approval fails and the terminal never answers the cancel
// the desk sends back. While the desk waits for that answer the request is listed
// as waiting, with until when: [정리] and [기록] off and refused in words, and
// neither the visit's reception cancel nor a payment of its receipt goes past it.
// The desk giving up, or stopped while it waited and its time passed, leaves the
// request open: the card's money is never without a receipt or an open request,
// and the clerk settles it from the terminal's record.
TEST_P(CardRequests, AnApprovalsCancelWithoutAnAnswerWaitsWithItsDeadlineAndStaysOpen)
{
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "the desk stopped while it waited" : "the desk gave up waiting");
        unpaid();
        messages.clear();
        card::FakeTerminal terminal;
        terminal.replyWith(card::FormatReply(approvedReply("00000001")));
        terminal.loseAnswer(QStringLiteral("카드 VAN 의 응답이 없습니다."));
        watchTheDesk([&] {
            faults.refuseFrom = faults.seen;
            faults.refuseTo = faults.seen + 1;
            faults.armed = true;
        });
        std::atomic<bool> cancelOut{false}, othersDone{false};
        pay::CardRun desk;
        QString deskError;
        std::thread deskThread([&] {
            try {
                desk = deskPays(terminal, [&] {
                    faults.armed = false;
                    cancelOut = true;
                    while (!othersDone)
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    if (stopped)
                        throw Killed{};
                });
            } catch (const Killed&) {
            } catch (const std::exception& e) {
                deskError = QString::fromUtf8(e.what());
            }
            db::Databases::closeThreadSessions();
            cancelOut = true;
        });
        for (int i = 0; i < 2000 && !cancelOut; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));

        // The other workstation, while the desk waits for the cancel's answer.
        const QString waitto = column("QVSOCSD", "SELECT WAITTO FROM QVSCARDQ").value(0).trimmed();
        const QString until = "(" + pay::WaitClock(waitto) + "까지)";
        QDialog* d = qvs::DialogRegistry::create("CardRequests", nullptr);
        ASSERT_NE(d, nullptr);
        auto* grid = d->findChild<QTableWidget*>("grid");
        ASSERT_EQ(grid->rowCount(), 1);
        EXPECT_EQ(grid->item(0, 4)->text(), "카드승인 (기록 안 됨, 단말기에 취소 보냄, 응답 기다리는 중)");
        EXPECT_FALSE(d->findChild<QPushButton*>("bbt_record")->isEnabled());
        EXPECT_FALSE(d->findChild<QPushButton*>("bbt_settle")->isEnabled());
        const QString note = d->findChild<QLabel*>("lb_note")->text();
        EXPECT_TRUE(note.contains("취소를 카드 단말기에 보내, 그 단말기의 응답을 기다리는 중입니다"))
            << note.toStdString();
        EXPECT_TRUE(note.contains(until)) << note.toStdString();
        EXPECT_EQ(d->property("ToSettle").toInt(), 0);
        delete d;
        const QString reqnum = column("QVSOCSD", "SELECT REQNUM FROM QVSCARDQ").value(0);
        for (const bool record : {false, true}) {
            const pay::EventResult refused = pay::SettleCardRequest(reqnum, record, "00000001");
            EXPECT_FALSE(refused.ok);
            EXPECT_EQ(refused.message(), pay::OnItsWayRefusal(waitto, true));
        }
        rcpt::CancelInput reception;
        reception.key = VisitDay("P1", "20240105", "1", "B", "01", "1", "20240105");
        reception.loadedStatus = "B";
        reception.today = today();
        reception.PKGCOD = "P0101";
        reception.CUSTCD = "C1";
        reception.RCPTYP = "N";
        const rcpt::CancelOutcome cancelled = rcpt::CancelVisit(reception);
        EXPECT_EQ(cancelled.result, rcpt::CancelResult::OpenCardRequest);
        EXPECT_EQ(cancelled.holder, pay::CardOnItsWayRefusal(waitto, false));
        EXPECT_TRUE(cancelled.holder.contains(until)) << cancelled.holder.toStdString();
        pay::CashEvent cash;
        cash.key = event(false, 0).key;
        cash.STATUS = "B";
        cash.CASAMT = 8000;
        cash.PADAMT = 8000;
        cash.date = today();
        EXPECT_EQ(pay::RecordCashPayment(cash).message(), pay::CardOnItsWayRefusal(waitto, true));
        db::Databases::closeThreadSessions();
        othersDone = true;
        deskThread.join();
        faults.onBegin = {};
        ASSERT_TRUE(deskError.isEmpty()) << deskError.toStdString();
        ASSERT_TRUE(faults.hit);
        // The approval, and its cancel unless the desk stopped on the way to sending it.
        EXPECT_EQ(terminal.requests.size(), stopped ? 1 : 2);
        EXPECT_EQ(column("QVSOCSD", "SELECT STATUS FROM IMRESVMT"), QStringList{"B"});
        EXPECT_EQ(receipt("RCPTYP"), "N");
        EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);

        // The card may hold the 8,000: an open request says so, however the desk ended.
        std::vector<pay::OpenCardRequest> open = pay::OpenCardRequests();
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0].onItsWay(), stopped);
        std::optional<LaterClock> later;
        if (stopped) {
            EXPECT_TRUE(pay::SettleCardRequest(reqnum, false).message().contains(until));
            later.emplace(10 * 60 * 1000);
        } else {
            EXPECT_TRUE(desk.cancelUnknown);
            EXPECT_TRUE(desk.result.message().contains("취소되었는지 알 수 없습니다"))
                << desk.result.message().toStdString();
        }
        open = pay::OpenCardRequests();
        ASSERT_EQ(open.size(), 1u);
        EXPECT_FALSE(open[0].onItsWay());
        EXPECT_EQ(open[0].what(), "카드승인 (기록 안 됨, 단말기에 취소 보냄, 결과 모름)");
        // The terminal's record shows the approval standing (its cancel never came):
        // [기록] writes it on the receipt.
        d = qvs::DialogRegistry::create("CardRequests", nullptr);
        grid = d->findChild<QTableWidget*>("grid");
        ASSERT_EQ(grid->rowCount(), 1);
        EXPECT_TRUE(d->findChild<QPushButton*>("bbt_settle")->isEnabled());
        click(d, "bbt_record");
        EXPECT_EQ(grid->rowCount(), 0) << messages.join('|').toStdString();
        delete d;
        EXPECT_EQ(heldOnReceipt(), "00000001");
        EXPECT_EQ(chargeSum("CARAMT"), 8000);
        EXPECT_TRUE(pay::OpenCardRequests().empty());
    }
}

// In the window, a request another workstation recorded since the window listed
// it is told as recorded there, not as settled, and that nothing was changed.
TEST_P(CardRequests, ASettleOfARequestRecordedElsewhereSaysItWasRecorded)
{
    for (const char* button : {"bbt_settle", "bbt_record"}) {
        SCOPED_TRACE(button);
        unpaid();
        messages.clear();
        const QString reqnum = fixtureCardRequest("12", "8000").REQNUM;
        QDialog* d = qvs::DialogRegistry::create("CardRequests", nullptr);
        ASSERT_EQ(d->findChild<QTableWidget*>("grid")->rowCount(), 1);
        d->findChild<QLineEdit*>("ed_cardap")->setText("00000001");
        std::thread other([&] {
            EXPECT_TRUE(pay::SettleCardRequest(reqnum, true, "00000001").ok);
            db::Databases::closeThreadSessions();
        });
        other.join();
        click(d, button);
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages.last().toStdString(), "이미 수납 자료에 기록된 카드 요청입니다. 바뀐 자료는 없습니다.");
        EXPECT_EQ(d->findChild<QTableWidget*>("grid")->rowCount(), 0);
        delete d;
        EXPECT_EQ(heldOnReceipt(), "00000001");
        EXPECT_EQ(chargeSum("CARAMT"), 8000);
    }
}

// An approval number typed from the slip that the terminal cannot have given is
// refused before the question, saying what is wrong with it; a fitting one is asked.
// A request whose desk still waits for the terminal is listed as on its way, its
// buttons off with the note saying why, and nothing is offered to settle at a
// login; once its time has passed it is settled as any other.
TEST_P(CardRequests, ARequestOnItsWayIsListedWithItsButtonsOff)
{
    const QVSCARDQRow q = fixtureCardRequest("12", "8000");
    const QString until = qvs::now().addSecs(60).toString("yyyyMMdd HHmmss");
    exec("QVSOCSD", "UPDATE QVSCARDQ SET WAITTO = :W", {{"W", db::Value::fromText(until)}});
    QDialog* d = qvs::DialogRegistry::create("CardRequests", nullptr);
    auto* grid = d->findChild<QTableWidget*>("grid");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 4)->text(), "카드승인 (단말기 응답 기다리는 중)");
    EXPECT_FALSE(d->findChild<QPushButton*>("bbt_record")->isEnabled());
    EXPECT_FALSE(d->findChild<QPushButton*>("bbt_settle")->isEnabled());
    EXPECT_FALSE(d->findChild<QLineEdit*>("ed_cardap")->isEnabled());
    EXPECT_EQ(d->findChild<QLabel*>("lb_note")->text(), pay::OnItsWayRefusal(until).words.replace("\r\n\r\n", " "));
    EXPECT_TRUE(d->findChild<QLabel*>("lb_note")->text().contains("(" + until.mid(9, 2) + ":" + until.mid(11, 2)));
    EXPECT_EQ(d->property("Open").toInt(), 1);
    EXPECT_EQ(d->property("ToSettle").toInt(), 0);
    delete d;

    const LaterClock later(2 * 60 * 1000);
    d = qvs::DialogRegistry::create("CardRequests", nullptr);
    EXPECT_EQ(d->findChild<QTableWidget*>("grid")->item(0, 4)->text(), "카드승인 (단말기 결과 모름)");
    EXPECT_TRUE(d->findChild<QPushButton*>("bbt_settle")->isEnabled());
    EXPECT_EQ(d->property("ToSettle").toInt(), 1);
    delete d;
    EXPECT_TRUE(pay::SettleCardRequest(q.REQNUM, false).ok);
}

TEST_P(CardRequests, ATypedApprovalNumberIsCheckedBeforeTheQuestion)
{
    struct Case {
        const char* CARTYP;
        const char* typed;
        const char* told;  // nullptr: asked
    };
    const Case cases[] = {
        {"12", "", "카드 단말기의 거래내역(전표)에 있는 승인번호를 입력하십시오."},
        {"12", "1234567",
         "입력한 승인번호 1234567은(는) 7자리입니다. 카드승인의 승인번호는 영문자나 숫자 8자리입니다.\r\n\r\n"
         "카드 단말기의 거래내역(전표)에 있는 승인번호를 입력하십시오."},
        {"12", "123456789",
         "입력한 승인번호 123456789은(는) 9자리입니다. 카드승인의 승인번호는 영문자나 숫자 8자리입니다.\r\n\r\n"
         "카드 단말기의 거래내역(전표)에 있는 승인번호를 입력하십시오."},
        {"12", "3001-234",
         "입력한 승인번호 3001-234에 영문자나 숫자가 아닌 글자가 있습니다. 카드승인의 승인번호는 영문자나 숫자 "
         "8자리입니다.\r\n\r\n카드 단말기의 거래내역(전표)에 있는 승인번호를 입력하십시오."},
        {"22", "1234567",
         "입력한 승인번호 1234567은(는) 7자리입니다. 카드취소의 승인번호는 영문자나 숫자 8자리에서 "
         "12자리입니다.\r\n\r\n카드 단말기의 거래내역(전표)에 있는 승인번호를 입력하십시오."},
        {"12", "3001234A", nullptr},
        {"22", "300123456789", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.CARTYP) + " " + c.typed);
        unpaid();
        const QString reqnum = fixtureCardRequest(c.CARTYP, "8000").REQNUM;
        QDialog* d = qvs::DialogRegistry::create("CardRequests", nullptr);
        ASSERT_NE(d, nullptr);
        d->findChild<QLineEdit*>("ed_cardap")->setText(QString::fromUtf8(c.typed));
        questions.clear();
        messages.clear();
        answer = false;
        click(d, "bbt_record");
        answer = true;
        delete d;
        if (c.told) {
            EXPECT_TRUE(questions.isEmpty()) << questions.join('|').toStdString();
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages[0].toStdString(), c.told);
            // Refused the same way when asked for directly.
            EXPECT_EQ(pay::SettleCardRequest(reqnum, true, QString::fromUtf8(c.typed)).message().toStdString(), c.told);
        } else {
            ASSERT_EQ(questions.size(), 1);
            EXPECT_TRUE(questions[0].contains(QStringLiteral("을 승인번호 %1(으)로 수납 자료에 기록하시겠습니까?")
                                                  .arg(QString::fromUtf8(c.typed))))
                << questions[0].toStdString();
            EXPECT_TRUE(messages.isEmpty());
        }
        EXPECT_EQ(column("QVSOCSD", "SELECT STATE FROM QVSCARDQ"), QStringList{"R"});
        EXPECT_EQ(receipt("RCPTYP"), "N");
        EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);
    }
}

QVS_BOTH_ENGINES(CardRequests);
