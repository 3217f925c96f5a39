// The daily closing against the day's money events: it closes exactly the money
// its list showed, a closed day takes no money until its closing is cancelled,
// every money line of the day is listed, and an open card request holds the day
// open. Two workstations on their own connections where they race.
#include "screens/reception/PaymentFixture.h"

#include "app/link/FakeHospitalLink.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/exam/CashBook.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/visit/RQVSCARDQ.h"
#include "screens/exchange/ClosingRules.h"
#include "screens/exchange/TCLO010F1.h"
#include "support/ProgramDay.h"
#include "support/TwoWorkstations.h"

#include <QDateEdit>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace {

const QString kDay = QString::fromLatin1(kReceiptDay);

pay::CashEvent cashOf(qint64 amount, const QString& date = kDay)
{
    pay::CashEvent e = fixtureCashEvent(amount);
    e.PKGAMT = 50000;
    e.CSTAMT = 1000;
    e.INSAMT = 12345;
    e.PADAMT = 5000;
    e.date = date;
    return e;
}

}  // namespace

class ClosingMoney : public PaymentTest {
protected:
    QStringList tables() const override
    {
        return PaymentTest::tables() + QStringList{"QVSPOSTQ", "QVSCARDQ", "IMMASUMT", "IMREQTMT",
                                                   "IMREQTAT", "IMREQUET", "IMREQUFT", "IMREQUMT"};
    }
    void SetUp() override
    {
        PaymentTest::SetUp();
        if (!ready())
            return;
        G_SiteCode = "vemar";
        fake = his::FakeHospitalLink::install([](const QString&, const QStringList&) { return his::Backend::Reply{}; });
    }
    void TearDown() override
    {
        his::InstallBackend(nullptr);
        G_SiteCode.clear();
        PaymentTest::TearDown();
    }
    static closing::PaymentList listed(const QString& day = kDay, const QString& filter = "N")
    {
        return closing::ListPayments(day, day, QString(), filter);
    }
    static qint64 moneyOf(const closing::PaymentList& l, bool closed)
    {
        qint64 s = 0;
        for (const closing::PaymentRow& r : l.rows)
            if (r.payment() && r.closed == closed)
                s += r.money;
        return s;
    }
    // The money rows of the day stamped closed, and their sum.
    static int stampedRows(const QString& day = kDay)
    {
        return column("QVSOCSD", "SELECT COUNT(*) FROM IMMAGAMT WHERE MAGDAT > ' ' AND ORDDAT = '" + day + "'")
            .value(0)
            .toInt();
    }
    static qint64 stampedMoney(const QString& day = kDay)
    {
        return qint64(column("QVSOCSD", "SELECT COALESCE(SUM(CASAMT + CARAMT), 0) FROM IMMAGAMT WHERE MAGDAT > ' ' "
                                        "AND ORDDAT = '" + day + "'")
                          .value(0)
                          .toDouble());
    }
    static int postings() { return count("QVSOCSD", "QVSPOSTQ"); }
    static QString closedWords(bool cancel)
    {
        return QStringLiteral("이미 일일마감이 완료 되었습니다.\r\n\r\n마감을 취소를 하신 후 %1 하실 수 있습니다.")
            .arg(cancel ? "수납취소를" : "수납을");
    }
    static closing::RunResult close(const closing::PaymentList& l, bool close = true)
    {
        return closing::ClosePayments(l, close, kDay, "TESTER");
    }
    // The fixture's visit claimed to the insurer under unit 202401050001, whose claim
    // file is written; the corporation's own workplace is not registered.
    static closing::ClaimRow insurerClaim()
    {
        exec("QVSOCSD", "UPDATE IMRESVMT SET URQNUM = '202401050001'");
        put("IMREQUET", {{"REQKND", "1"}, {"REQNUM", "202401050001"}, {"URQNUM", "24010501"}, {"REQAMT", "12345"},
                         {"REQCNT", "1"}, {"FILENM", "12345678_701T_0111_240105_01"}, {"USETYP", "Y"}});
        return {.saupno = {},
                .reqknd = "1",
                .taxdat = "202401050001",
                .taxnum = "24010501",
                .reqnum = "202401050001",
                .amount = "12345",
                .group = "1",
                .closed = false,
                .label = "건보공단"};
    }
    static QString visitClosing()
    {
        return column("QVSOCSD", "SELECT MAGDAT FROM IMRESVMT WHERE PATNUM = 'P1'").value(0).trimmed();
    }
    his::FakeHospitalLink* fake = nullptr;
    QStringList asked;
    drive::QuestionSink questionSink_{&asked};
};

TEST_P(ClosingMoney, MoneyThatChangedSinceTheListIsNamedAndNothingIsStamped)
{
    struct Case {
        const char* name;
        qint64 before;  // cash paid before the list
        std::function<pay::EventResult()> meanwhile;
        const char* named;
    };
    const std::vector<Case> cases = {
        {"a cash payment", 0, [] { return pay::RecordCashPayment(cashOf(3000)); },
         "홍길동(P1) 현금 3,000: 조회한 뒤에 수납되었습니다."},
        {"a cash cancel", 5000, [] { return pay::RecordCashCancel(cashOf(0)); },
         "홍길동(P1) 현금 -5,000: 조회한 뒤에 수납이 취소되었습니다."},
        {"a card payment", 0, [] { return pay::RecordCardEvent(fixtureCardEvent(false, 4000, "30000001")); },
         "홍길동(P1) 카드 4,000: 조회한 뒤에 수납되었습니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("QVSOCSD", "DELETE FROM IMMAGAMT");
        exec("QVSOCSD", "DELETE FROM QVSPOSTQ");
        exec("QVSOCSD", "UPDATE IMRECEMT SET RCPTYP = 'N', RCPDAT = NULL, CASAMT = 0, CARAMT = 0, CARDNO = NULL, "
                        "MAGDAT = NULL");
        if (c.before) {
            ASSERT_TRUE(pay::RecordCashPayment(cashOf(c.before)).ok);
        }
        const closing::PaymentList seen = listed();
        ASSERT_TRUE(c.meanwhile().ok);

        const closing::RunResult r = close(seen);
        EXPECT_EQ(r.changed, 0);
        EXPECT_TRUE(r.refusedBy(closing::RuleRefused::Rule::ChangedSinceListed).contains(QString::fromUtf8(c.named)))
            << r.refusedBy(closing::RuleRefused::Rule::ChangedSinceListed).join('\n').toStdString();
        EXPECT_TRUE(r.Message().startsWith("조회한 뒤에")) << r.Message().toStdString();
        EXPECT_EQ(stampedRows(), 0);
        EXPECT_EQ(postings(), 0);
        EXPECT_FALSE(pay::DayClosed(kDay));

        // Listed again, it closes exactly what it lists, row for row with the postings.
        const closing::PaymentList again = listed();
        const closing::RunResult done = close(again);
        EXPECT_TRUE(done.Message().isEmpty()) << done.Message().toStdString();
        EXPECT_EQ(stampedMoney(), moneyOf(again, false));
        EXPECT_EQ(stampedRows(), done.changed);
        EXPECT_EQ(postings(), done.changed);
        EXPECT_TRUE(pay::DayClosed(kDay));

        // The cancel undoes exactly that: every stamp, and the day is open again.
        const closing::RunResult undone = close(listed(kDay, ""), false);
        EXPECT_TRUE(undone.Message().isEmpty()) << undone.Message().toStdString();
        EXPECT_EQ(stampedRows(), 0);
        EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMRECEMT WHERE MAGDAT > ' '"), QStringList{"0"});
        EXPECT_EQ(postings(), 2 * done.changed);
        EXPECT_FALSE(pay::DayClosed(kDay));
    }
}

// One workstation closes each day while the other pays into it: every won is
// either inside the closing's totals (stamped and posted row for row) or still
// open and listed; none lands on a day once it is closed. A day left open by a
// refused closing is listed and closed, under its own day, with a later one.
TEST_P(ClosingMoney, AClosingWhileAnotherWorkstationPaysClosesOnlyWhatItCounted)
{
    const int rounds = 12;
    auto dayOf = [](int round) { return QDate(2024, 2, 1).addDays(round).toString("yyyyMMdd"); };
    std::vector<qint64> counted(rounds, 0);
    std::vector<char> closedDay(rounds, 0), paid(rounds, 0);
    auto count = [&](const closing::PaymentList& seen, const closing::RunResult& r) {
        if (r.changed > 0)
            for (const closing::PaymentRow& line : seen.rows)
                if (line.payment() && !line.closed) {
                    const int d = int(QDate::fromString(dayOf(0), "yyyyMMdd")
                                          .daysTo(QDate::fromString(line.orddat, "yyyyMMdd")));
                    closedDay[size_t(d)] = 1;
                    counted[size_t(d)] += line.money;
                }
    };
    const QStringList errors = inLockstep(2, rounds, [&](int w, int round) {
        const QString day = dayOf(round);
        if (w == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(round % 3));
            // Some money of the day is there before the list; what earlier days left open is listed too.
            const closing::PaymentList seen = closing::ListPayments(dayOf(0), day, QString(), "N");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const closing::RunResult r = closing::ClosePayments(seen, true, day, "TESTER");
            if (!r.refusedBy(closing::RuleRefused::Rule::EarlierDayOpen).isEmpty() ||
                !r.refusedBy(closing::RuleRefused::Rule::LaterDayClosed).value(0).isEmpty())
                throw std::runtime_error(r.Message().toStdString());
            count(seen, r);
        } else {
            const pay::EventResult first = pay::RecordCashPayment(cashOf(100, day));
            std::this_thread::sleep_for(std::chrono::milliseconds(1 + round % 4));
            const pay::EventResult second = pay::RecordCashPayment(cashOf(100, day));
            paid[size_t(round)] = char(first.ok) + char(second.ok);
            if (!second.ok && second.message() != closedWords(false))
                throw std::runtime_error(second.message().toStdString());
        }
    });
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // On a loaded machine every closing may meet a payment between its list and
    // its run; one with nothing at work beside it closes what they left open.
    {
        const closing::PaymentList seen = closing::ListPayments(dayOf(0), dayOf(rounds - 1), QString(), "N");
        const closing::RunResult r = closing::ClosePayments(seen, true, dayOf(rounds - 1), "TESTER");
        ASSERT_TRUE(r.refusedBy(closing::RuleRefused::Rule::EarlierDayOpen).isEmpty() &&
                    r.refusedBy(closing::RuleRefused::Rule::LaterDayClosed).value(0).isEmpty())
            << r.Message().toStdString();
        count(seen, r);
    }
    int closings = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        const QString day = dayOf(round);
        const closing::PaymentList now = listed(day, "");
        EXPECT_EQ(stampedMoney(day), counted[size_t(round)]);
        EXPECT_EQ(moneyOf(now, true), counted[size_t(round)]);
        EXPECT_EQ(moneyOf(now, true) + moneyOf(now, false), 100 * paid[size_t(round)]);
        EXPECT_EQ(pay::DayClosed(day), closedDay[size_t(round)] != 0);
        if (closedDay[size_t(round)]) {
            ++closings;
            EXPECT_EQ(moneyOf(now, false), 0) << "money landed on the closed day";
        }
    }
    // What is posted to the hospital is what is stamped, row for row.
    EXPECT_EQ(postings(), column("QVSOCSD", "SELECT COUNT(*) FROM IMMAGAMT WHERE MAGDAT > ' '").value(0).toInt());
    EXPECT_GT(closings, 0);
}

TEST_P(ClosingMoney, AClosedDayTakesNoMoneyUntilItsClosingIsCancelled)
{
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(5000)).ok);
    ASSERT_TRUE(close(listed()).changed > 0);
    // A new examinee received after the closing: a visit without a closing stamp of its own.
    visit("P2", kReceiptDay, "B");
    put("IMPATBAT", {{"RESNO", "9202022345678"}, {"PATNME", "정다은"}, {"PATNUM", "P2"}});
    receiptRow("P2", kReceiptDay, "2");
    pay::CashEvent newcomer = cashOf(16000);
    newcomer.key.PATNUM = "P2";
    newcomer.key.RECNUM = "2";
    pay::CardEvent card = fixtureCardEvent(false, 3000, "30000002");
    card.key = newcomer.key;
    const struct {
        const char* name;
        std::function<pay::EventResult()> event;
        QString words;
    } cases[] = {
        {"a cash payment of the newcomer", [&] { return pay::RecordCashPayment(newcomer); }, closedWords(false)},
        {"a card approval checked before the terminal", [&] { return pay::CheckCardEvent(card); }, closedWords(false)},
        {"a card approval recorded", [&] { return pay::RecordCardEvent(card); }, closedWords(false)},
        {"a cash cancel of the closed money", [&] { return pay::RecordCashCancel(cashOf(0)); }, closedWords(true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const pay::EventResult r = c.event();
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message(), c.words);
    }
    // Told before anything is asked, by the payment screens' first check.
    EXPECT_EQ(pay::ClosedDayRefusal({kDay}, false), closedWords(false));
    EXPECT_EQ(pay::ClosedDayRefusal({"20240106"}, false), std::nullopt);
    EXPECT_EQ(chargeSum("CASAMT"), 5000);

    // The closing cancelled, the money is taken, and the next closing lists and closes it.
    ASSERT_TRUE(close(listed(kDay, ""), false).Message().isEmpty());
    EXPECT_TRUE(pay::RecordCashPayment(newcomer).ok);
    const closing::PaymentList again = listed();
    EXPECT_EQ(moneyOf(again, false), 21000);
    close(again);
    EXPECT_EQ(stampedMoney(), 21000);
}

TEST_P(ClosingMoney, TheLinesOfAReceptionCancelledAfterItsMoneyAreListedAndClosed)
{
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(8000)).ok);
    ASSERT_TRUE(pay::RecordCashCancel(cashOf(0)).ok);
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'A'");  // the reception cancelled
    const closing::PaymentList l = listed();
    QStringList lines;
    for (const closing::PaymentRow& r : l.rows)
        if (r.payment())
            lines << r.kind + QString::number(r.money);
    EXPECT_EQ(lines, QStringList({"현금8000", "현금-8000"}));
    // The period list of 수납관리 holds the same money.
    RIMMAGAMT period;
    const int n = period.ListPayments(kDay, kDay, {}, {}, {}, {}, {}, {}, {}, {});
    EXPECT_EQ(n, 2);
    EXPECT_EQ(close(l).changed, 2);
    EXPECT_EQ(stampedRows(), 2);
    EXPECT_TRUE(listed().rows.empty());
}

TEST_P(ClosingMoney, AnOpenCardRequestHoldsTheDayOpenUntilItIsSettled)
{
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(5000)).ok);
    QVSCARDQRow req;
    req.PATNUM = "P1";
    req.EXMDAT = kDay;
    req.EXMSBK = "1";
    req.EXMTYP = "B";
    req.EXMKND = "01";
    req.EXMSEQ = "1";
    req.RECDAT = kDay;
    req.RECNUM = "1";
    req.CARTYP = "12";
    req.AMOUNT = "8000";
    req.PAYDAT = kDay;
    req.ORDDAT = kDay;
    RQVSCARDQ().Insert(req);
    ASSERT_EQ(count("QVSOCSD", "QVSCARDQ"), 1);

    const closing::RunResult r = close(listed());
    EXPECT_EQ(r.changed, 0);
    ASSERT_EQ(r.refusedBy(closing::RuleRefused::Rule::OpenCardRequest).size(), 1);
    EXPECT_TRUE(
        r.refusedBy(closing::RuleRefused::Rule::OpenCardRequest).first().startsWith("홍길동(P1) 카드승인 8,000"))
        << r.refusedBy(closing::RuleRefused::Rule::OpenCardRequest).first().toStdString();
    EXPECT_TRUE(r.Message().contains("[미결카드]")) << r.Message().toStdString();
    EXPECT_EQ(stampedRows(), 0);
    EXPECT_FALSE(pay::DayClosed(kDay));

    // The screen names it and offers the window of the open requests, where it is settled.
    std::unique_ptr<TCLO010F1> s(new TCLO010F1);
    s->show();
    for (const char* name : {"dtp_FromDate", "dtp_ToDate", "dtp_magdat"})
        s->findChild<QDateEdit*>(name)->setDate(QDate(2024, 1, 5));
    s->bbt_SelectClick();
    s->bbt_insertClick();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().contains("홍길동(P1) 카드승인 8,000")) << messages.last().toStdString();
    EXPECT_EQ(asked.last(), "미결 카드요청 창을 열어 정리하시겠습니까?");
    auto* window = s->findChild<QDialog*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    auto* grid = window->findChild<QTableWidget*>("grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 1);
    window->reject();
    EXPECT_EQ(stampedRows(), 0);

    ASSERT_TRUE(pay::SettleCardRequest(req.REQNUM, false).ok);
    EXPECT_EQ(close(listed()).changed, 1);
    EXPECT_TRUE(pay::DayClosed(kDay));
}

// A closed day's card payment given back on a later day: its closing cancelled,
// one workstation sends the card cancel while the other closes the day again. A
// closing that comes while the terminal answers is refused, naming the request
// (dated the later day), and the answer is recorded on the receipt; a closing
// that comes first makes the cancel refused before the terminal is asked.
TEST_P(ClosingMoney, ADayIsNotClosedAgainWhileACardCancelOfItsReceiptIsAtTheTerminal)
{
    struct Case {
        const char* name;
        bool closingFirst;
    };
    for (const Case& c : {Case{"closed while the terminal answers", false}, Case{"closed before the cancel", true}}) {
        SCOPED_TRACE(c.name);
        exec("QVSOCSD", "DELETE FROM IMMAGAMT");
        exec("QVSOCSD", "DELETE FROM IMMACAST");
        exec("QVSOCSD", "DELETE FROM QVSCARDQ");
        exec("QVSOCSD", "UPDATE IMRECEMT SET RCPTYP = 'N', RCPDAT = NULL, CASAMT = 0, CARAMT = 0, CARDNO = NULL, "
                        "CARDAP = NULL, CARDAT = NULL, MAGDAT = NULL");
        exec("QVSOCSD", "UPDATE IMRESVMT SET MAGDAT = NULL");
        ProgramDay day(QDate(2024, 1, 5));
        ASSERT_TRUE(pay::RecordCardEvent(fixtureCardEvent(false, 8000, "30012345")).ok);
        ASSERT_EQ(close(listed()).changed, 1);
        // The next working day the closing is cancelled to give the money back.
        day.moveTo(QDate(2024, 1, 8));
        ASSERT_TRUE(close(listed(kDay, ""), false).Message().isEmpty());
        ASSERT_FALSE(pay::DayClosed(kDay));

        pay::CardEvent cancel = fixtureCardEvent(true, 8000, "30012345");
        cancel.date = cancel.today = "20240108";
        std::atomic<bool> asked{false}, closed{false};
        const auto waitFor = [](const std::atomic<bool>& flag) {
            for (int i = 0; i < 1000 && !flag; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        };
        pay::CardRun desk;
        closing::RunResult closing;
        const QString error = runOnTwoWorkstations([&](int w) {
            if (w == 1) {
                if (c.closingFirst)
                    waitFor(closed);
                desk = pay::RunCardEvent(
                    cancel,
                    [&] {
                        // A card read and the acquirer's answer take their time.
                        asked = true;
                        waitFor(closed);
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                        return card::ParseReply(card::FormatReply(approvedReply("30012345")), true);
                    },
                    {});
                return;
            }
            if (!c.closingFirst)
                waitFor(asked);
            closing = close(listed());
            closed = true;
        });
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_TRUE(pay::OpenCardRequests().empty());
        if (c.closingFirst) {
            EXPECT_EQ(closing.changed, 1);
            EXPECT_FALSE(asked) << "the terminal gave back money of a closed day";
            EXPECT_FALSE(desk.reply.has_value());
            EXPECT_EQ(desk.result.message(), pay::ClosedMoneyRefusal(kDay));
            EXPECT_EQ(charges("CARAMT"), QStringList{"8000"});
            EXPECT_EQ(receipt("RCPTYP"), "Y");
            EXPECT_TRUE(pay::DayClosed(kDay));
            continue;
        }
        EXPECT_EQ(closing.changed, 0);
        ASSERT_EQ(closing.refusedBy(closing::RuleRefused::Rule::OpenCardRequest).size(), 1);
        EXPECT_TRUE(closing.refusedBy(closing::RuleRefused::Rule::OpenCardRequest)
                        .first()
                        .startsWith("홍길동(P1) 카드취소 8,000 (요청번호 "))
            << closing.refusedBy(closing::RuleRefused::Rule::OpenCardRequest).first().toStdString();
        EXPECT_EQ(stampedRows(), 0);
        // What the terminal gave back is on the receipt, dated the day it moved.
        EXPECT_TRUE(desk.result.ok) << desk.result.message().toStdString();
        EXPECT_FALSE(desk.unrecorded);
        EXPECT_EQ(receipt("RCPTYP"), "N");
        EXPECT_EQ(charges("CARAMT"), (QStringList{"8000", "-8000"}));
        EXPECT_EQ(charges("ORDDAT"), (QStringList{kDay, "20240108"}));
        EXPECT_EQ(column("QVSOCSD", "SELECT STATE FROM QVSCARDQ"), QStringList{"D"});
        // The day is closed again once the request is settled, and the cancel closes with its own day.
        EXPECT_EQ(close(listed()).changed, 1);
        EXPECT_TRUE(pay::DayClosed(kDay));
        EXPECT_EQ(closing::ClosePayments(listed("20240108"), true, "20240108", "TESTER").changed, 1);
    }
}

// The receipts tab's conversion closes receipts too: a card request open on one,
// whatever day it is dated, holds it open, told by the run before its first row
// and by the row's own write, which takes its turn with the card events.
TEST_P(ClosingMoney, TheConversionClosesNoReceiptWhileACardRequestOnItIsOpen)
{
    ASSERT_TRUE(pay::RecordCardEvent(fixtureCardEvent(false, 8000, "30012345")).ok);
    const QVSCARDQRow cancel = fixtureCardRequest("22", "8000");  // sent on a later day
    ASSERT_NE(cancel.ORDDAT, kDay);
    const std::vector<closing::PaymentRow> rows = listed().rows;
    const struct {
        const char* name;
        std::function<QStringList()> run;
    } cases[] = {
        {"the run",
         [&] {
             return closing::ConvertPayments(rows, "TESTER").refusedBy(closing::RuleRefused::Rule::OpenCardRequest);
         }},
        {"the row's write",
         [&] {
             QSet<VisitDay> days;
             QStringList open;
             for (const closing::PaymentRow& r : rows)
                 if (r.payment()) {
                     const closing::RowWrite w = closing::WritePayment(r, true, r.rcpdat, "TESTER", days, true);
                     EXPECT_FALSE(w);
                     open = closing::RefusedBy(w.refused, closing::RuleRefused::Rule::OpenCardRequest);
                 }
             return open;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList open = c.run();
        ASSERT_EQ(open.size(), 1);
        EXPECT_TRUE(open.first().startsWith("홍길동(P1) 카드취소 8,000 (요청번호 ")) << open.first().toStdString();
        EXPECT_EQ(stampedRows(), 0);
        EXPECT_EQ(receipt("MAGDAT"), "");
    }
    ASSERT_TRUE(pay::SettleCardRequest(cancel.REQNUM, false).ok);
    EXPECT_EQ(closing::ConvertPayments(rows, "TESTER").changed, 1);
    EXPECT_EQ(stampedRows(), 1);
    EXPECT_EQ(receipt("MAGDAT"), kDay);
}

// The closing screen: what changed since its 조회 is told and listed again; a day
// with nothing to close says so; an open card request is named and its window offered.
TEST_P(ClosingMoney, TheClosingScreenTellsWhatChangedWhatItDidOrThatThereWasNothing)
{
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(5000)).ok);
    std::unique_ptr<TCLO010F1> s(new TCLO010F1);
    s->show();
    for (const char* name : {"dtp_FromDate", "dtp_ToDate", "dtp_magdat"})
        s->findChild<QDateEdit*>(name)->setDate(QDate(2024, 1, 5));
    s->bbt_SelectClick();
    EXPECT_EQ(s->findChild<QLabel*>("pn_patam42")->text(), "5,000");
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(3000)).ok);  // elsewhere, after the 조회

    s->bbt_insertClick();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().startsWith("조회한 뒤에 다른 곳에서 수납 자료가 바뀌어 마감하지 않았습니다."))
        << messages.last().toStdString();
    EXPECT_TRUE(messages.last().contains("홍길동(P1) 현금 3,000: 조회한 뒤에 수납되었습니다."));
    EXPECT_EQ(stampedRows(), 0);
    EXPECT_EQ(s->findChild<QLabel*>("pn_patam42")->text(), "8,000");  // listed again

    s->bbt_insertClick();
    EXPECT_EQ(messages.last(), "2024-01-05 마감 자료가 처리 되었습니다.!!!");
    EXPECT_EQ(stampedMoney(), 8000);
    s->bbt_insertClick();
    EXPECT_EQ(messages.last(), "2024-01-05 마감할 자료가 없습니다.");
}

// What is owed: every unpaid and part-paid line, and the panels over them, say
// what the payment window asks for the receipt (an insurer share, money due at the
// desk, the tens rounded as the desk rounds them).
TEST_P(ClosingMoney, UnpaidLinesAndTotalsAreWhatTheDeskAsks)
{
    struct Case {
        const char* name;
        qint64 paid;
        const char* owed;
    };
    const std::vector<Case> cases = {{"unpaid", 0, "42,660"}, {"paid in part", 20000, "22,660"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("QVSOCSD", "DELETE FROM IMMAGAMT");
        exec("QVSOCSD", "UPDATE IMRECEMT SET RCPTYP = 'N', RCPDAT = NULL, CSTAMT = 0, CASAMT = 0, CARAMT = 0");
        if (c.paid) {
            pay::CashEvent e = cashOf(c.paid);
            e.CSTAMT = 0;
            ASSERT_TRUE(pay::RecordCashPayment(e).ok);
        }
        // 50,000 + 5,000 - 12,345 less what was paid, as the payment window asks it.
        const pay::Panels desk = pay::PanelAmounts(50000, 12345, 5000, 0, c.paid, 0);
        ASSERT_EQ(fmt::Money(desk.misamt), c.owed);

        qint64 owed = 0;
        for (const closing::PaymentRow& r : listed().rows)
            if (!r.payment())
                owed += r.owed;
        EXPECT_EQ(owed, desk.misamt);

        std::unique_ptr<TCLO010F1> s(new TCLO010F1);
        s->show();
        for (const char* name : {"dtp_FromDate", "dtp_ToDate", "dtp_magdat"})
            s->findChild<QDateEdit*>(name)->setDate(QDate(2024, 1, 5));
        s->bbt_SelectClick();
        const QString total = fmt::Money(desk.misamt + c.paid);
        for (const char* panel : {"pn_patam44", "pn_patamt4", "pn_totamt4"})
            EXPECT_EQ(s->findChild<QLabel*>(panel)->text(), c.owed) << panel;
        for (const char* panel : {"pn_patam41", "pn_patamt1"})
            EXPECT_EQ(s->findChild<QLabel*>(panel)->text(), total) << panel;
        auto* grid = s->findChild<StringGrid*>("AdvStringGrid5");
        ASSERT_NE(grid, nullptr);
        QStringList kinds;
        for (int row = 1; row < grid->rowCount(); ++row)
            kinds << grid->cells(TCLO010F1::PcPayKind, row);
        EXPECT_EQ(kinds, c.paid ? QStringList({"미납", "현금"}) : QStringList({"미납"}));
    }
}

// A visit's money lines stand in the order they happened: each cancel after what it takes back.
TEST_P(ClosingMoney, CancelLinesFollowThePaymentsTheyTakeBack)
{
    ASSERT_TRUE(pay::RecordCardEvent(fixtureCardEvent(false, 3000, "30000001")).ok);
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(5000)).ok);
    ASSERT_TRUE(pay::RecordCardEvent(fixtureCardEvent(true, 3000, "30000001")).ok);
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(3000)).ok);
    ASSERT_TRUE(pay::RecordCashCancel(cashOf(0)).ok);
    QStringList lines;
    for (const closing::PaymentRow& r : listed().rows)
        if (r.payment())
            lines << r.kind + QString::number(r.money);
    EXPECT_EQ(lines, QStringList({"카드3000", "현금5000", "카드-3000", "현금3000", "현금-8000"}));
}


// The claims tab closes the claimed visits too: while a card request on them is
// open it closes nothing and names it, before anything is asked, so the request
// can still be settled; settled, the claim closes.
TEST_P(ClosingMoney, AnOpenCardRequestOnAClaimedVisitHoldsTheClaimsOpen)
{
    const closing::ClaimRow claim = insurerClaim();
    const QVSCARDQRow req = fixtureCardRequest("22", "3000");

    const closing::RunResult r = closing::CloseClaims({claim}, true, kDay, "TESTER");
    EXPECT_EQ(r.changed, 0);
    ASSERT_EQ(r.refusedBy(closing::RuleRefused::Rule::OpenCardRequest).size(), 1);
    EXPECT_TRUE(
        r.refusedBy(closing::RuleRefused::Rule::OpenCardRequest).first().startsWith("홍길동(P1) 카드취소 3,000"))
        << r.refusedBy(closing::RuleRefused::Rule::OpenCardRequest).first().toStdString();
    EXPECT_EQ(visitClosing(), "");
    EXPECT_EQ(column("QVSOCSD", "SELECT MAGDAT FROM IMREQUET").value(0).trimmed(), "");

    // The screen lists the unit, names the request and offers its window.
    std::unique_ptr<TCLO010F1> s(new TCLO010F1);
    s->show();
    for (const char* name : {"dtp_FromDate", "dtp_ToDate", "dtp_magdat"})
        s->findChild<QDateEdit*>(name)->setDate(QDate(2024, 1, 5));
    s->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(TCLO010F1::ClaimsTab);
    s->bbt_SelectClick();
    auto* grid = s->findChild<StringGrid*>("AdvStringGrid6");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 3);  // the unit and the total row
    EXPECT_EQ(grid->cells(TCLO010F1::ClGroupName, 1), "건보공단");
    EXPECT_EQ(grid->cells(TCLO010F1::ClCustnm, 1), "12345678_701T_0111_240105_01");
    asked.clear();
    messages.clear();
    s->bbt_insertClick();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith("카드 단말기에 요청한 뒤 결과가 기록되지 않은 카드요청이 있어 마감하지 않았습니다."))
        << messages.first().toStdString();
    EXPECT_TRUE(messages.first().contains("홍길동(P1) 카드취소 3,000"));
    EXPECT_EQ(asked, QStringList{"미결 카드요청 창을 열어 정리하시겠습니까?"});
    auto* window = s->findChild<QDialog*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    window->reject();
    EXPECT_EQ(visitClosing(), "");

    // Still open, the request is settled; then the claims tab closes.
    ASSERT_TRUE(pay::SettleCardRequest(req.REQNUM, false).ok);
    messages.clear();
    s->bbt_SelectClick();
    s->bbt_insertClick();
    EXPECT_EQ(messages, QStringList{"2024-01-05 마감 자료가 처리 되었습니다.!!!"});
    EXPECT_EQ(visitClosing(), kDay);
    EXPECT_EQ(s->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
              "2024-01-05 마감: 2024-01-05 청구 1건의 자료가 마감처리 되었습니다.");
}

// A record refused on a closed day names the receipts tab whose closing to cancel;
// a receipt and a visit stamped by an earlier closing (of the day, or of the
// workplace's or insurer's claim) take the examinee's card money on an open day.
TEST_P(ClosingMoney, ARecordRefusedOnAClosedDayNamesTheTabToCancel)
{
    const QVSCARDQRow req = fixtureCardRequest("12", "3000");
    put("IMMACAST",
        {{"MAGDAT", kDay}, {"EXMTYP", "A"}, {"CARAMT", "0"}, {"CAHAMT", "0"}, {"RECAMT", "0"}, {"BALAMT", "0"}});
    const pay::EventResult receipts = pay::SettleCardRequest(req.REQNUM, true, "30012345");
    EXPECT_FALSE(receipts.ok);
    EXPECT_TRUE(receipts.message().contains("일일마감의 \"일일수납마감\" 탭에서 마감을 취소를 하신 후"))
        << receipts.message().toStdString();
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);
    exec("QVSOCSD", "DELETE FROM IMMACAST");
    exec("QVSOCSD", "UPDATE IMRECEMT SET MAGDAT = '20240105'");
    exec("QVSOCSD", "UPDATE IMRESVMT SET MAGDAT = '20240105'");
    const pay::EventResult recorded = pay::SettleCardRequest(req.REQNUM, true, "30012345");
    EXPECT_TRUE(recorded.ok) << recorded.message().toStdString();
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 1);
}

// The receipts tab refuses for an open card request before it asks about what is unpaid.
TEST_P(ClosingMoney, AnOpenCardRequestIsToldBeforeTheUnpaidQuestion)
{
    fixtureCardRequest("12", "8000");
    exec("QVSOCSD", "UPDATE QVSCARDQ SET ORDDAT = '20240105'");  // its money lands on the day listed
    std::unique_ptr<TCLO010F1> s(new TCLO010F1);
    s->show();
    for (const char* name : {"dtp_FromDate", "dtp_ToDate", "dtp_magdat"})
        s->findChild<QDateEdit*>(name)->setDate(QDate(2024, 1, 5));
    s->bbt_SelectClick();
    ASSERT_NE(s->findChild<QLabel*>("pn_patam44")->text(), "0");  // the unpaid receipt
    asked.clear();
    messages.clear();
    s->bbt_insertClick();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("홍길동(P1) 카드승인 8,000")) << messages.first().toStdString();
    EXPECT_EQ(asked, QStringList{"미결 카드요청 창을 열어 정리하시겠습니까?"});
}

// The day's cash row, which marks the day closed, takes the cash the closing closed (not the card money).
TEST_P(ClosingMoney, TheDaysCashRowTakesTheCashItClosed)
{
    ASSERT_TRUE(pay::RecordCardEvent(fixtureCardEvent(false, 3000, "30000001")).ok);
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(5000)).ok);
    EXPECT_EQ(close(listed()).changed, 2);
    EXPECT_EQ(column("QVSOCSD", "SELECT CAHAMT FROM IMMACAST WHERE MAGDAT = '20240105'").value(0).toDouble(), 5000);
}

// Days of the cash book around the fixture's receipt day (a Friday): a closing
// two days before it, none on the Thursday, the money on Friday and Monday.
const QString kWednesday = "20240103", kMonday = "20240108", kTuesday = "20240109";

class ClosingDays : public ClosingMoney {
protected:
    // A day's cash row as "carried/income/balance", or "none".
    static QString cashRow(const QString& day)
    {
        const QStringList v = column("QVSOCSD", "SELECT CAST(CARAMT AS INTEGER) || '/' || CAST(CAHAMT AS INTEGER) || "
                                                "'/' || CAST(BALAMT AS INTEGER) FROM IMMACAST WHERE MAGDAT = '" + day + "'");
        return v.isEmpty() ? QStringLiteral("none") : v.first();
    }
    // The closing stamps of the charge rows with money, as "ORDDAT:MAGDAT" in their order.
    static QStringList moneyStamps()
    {
        return column("QVSOCSD", "SELECT ORDDAT || ':' || COALESCE(MAGDAT, '') FROM IMMAGAMT "
                                 "WHERE CASAMT <> 0 OR CARAMT <> 0 ORDER BY ORDDAT, ORDNUM");
    }
};

// Friday's money closed on Monday with Monday's: each line under its own day, each
// day its own cash row carrying the last balance stored before it (Wednesday's, as
// Thursday has none); the cancels go newest first, each releasing its day alone.
TEST_P(ClosingDays, ADayClosedLateIsClosedUnderItsOwnDayAndItsCashRowCarriesTheLastBalance)
{
    put("IMMACAST", {{"MAGDAT", kWednesday}, {"EXMTYP", "A"}, {"CARAMT", "0"}, {"CAHAMT", "33000"}, {"RECAMT", "0"},
                     {"BALAMT", "33000"}});
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(5000)).ok);
    ASSERT_TRUE(pay::RecordCardEvent(fixtureCardEvent(false, 3000, "30000001")).ok);
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(2000, kMonday)).ok);

    const closing::RunResult r = closing::ClosePayments(closing::ListPayments(kDay, kMonday, {}, "N"), true, kMonday,
                                                        "TESTER");
    ASSERT_TRUE(r.Message().isEmpty()) << r.Message().toStdString();
    EXPECT_EQ(r.changed, 3);
    EXPECT_EQ(r.days, QStringList({kDay, kMonday}));
    EXPECT_EQ(moneyStamps(), QStringList({"20240105:20240105", "20240105:20240105", "20240108:20240108"}));
    EXPECT_EQ(receipt("MAGDAT"), kDay);
    EXPECT_EQ(visitClosing(), kDay);
    EXPECT_EQ(cashRow(kDay), "33000/5000/38000");
    EXPECT_EQ(cashRow(kMonday), "38000/2000/40000");
    EXPECT_EQ(column("QVSOCSD", "SELECT POSDAT FROM QVSPOSTQ ORDER BY POSTNO"),
              QStringList({kDay, kDay, kMonday}));
    EXPECT_EQ(closing::CarriedForward(kTuesday), 40000);
    EXPECT_EQ(closing::CarriedForward(kDay), 33000);

    // Friday's closing stands under Monday's: its cancel is refused while Monday's stands.
    const closing::RunResult early = close(listed(kDay, ""), false);
    EXPECT_EQ(early.changed, 0);
    EXPECT_EQ(early.refusedBy(closing::RuleRefused::Rule::LaterDayClosed).value(0), kMonday);
    EXPECT_TRUE(early.Message().startsWith("2024-01-05 이후 마감된 자료가 있습니다.")) << early.Message().toStdString();
    EXPECT_EQ(cashRow(kDay), "33000/5000/38000");

    // Monday's cancel releases Monday's line and row alone.
    const closing::RunResult monday =
        closing::ClosePayments(closing::ListPayments(kDay, kMonday, {}, ""), false, kMonday, "TESTER");
    ASSERT_TRUE(monday.Message().isEmpty()) << monday.Message().toStdString();
    EXPECT_EQ(monday.changed, 1);
    EXPECT_EQ(moneyStamps(), QStringList({"20240105:20240105", "20240105:20240105", "20240108:"}));
    EXPECT_EQ(receipt("MAGDAT"), kDay);
    EXPECT_EQ(cashRow(kMonday), "none");
    EXPECT_EQ(cashRow(kDay), "33000/5000/38000");

    // Then Friday's, and closed again on Tuesday each day is its own again.
    ASSERT_TRUE(close(listed(kDay, ""), false).Message().isEmpty());
    EXPECT_EQ(receipt("MAGDAT"), "");
    EXPECT_EQ(cashRow(kDay), "none");
    const closing::RunResult again =
        closing::ClosePayments(closing::ListPayments(kDay, kTuesday, {}, "N"), true, kTuesday, "TESTER");
    ASSERT_TRUE(again.Message().isEmpty()) << again.Message().toStdString();
    EXPECT_EQ(moneyStamps(), QStringList({"20240105:20240105", "20240105:20240105", "20240108:20240108"}));
    EXPECT_EQ(cashRow(kDay), "33000/5000/38000");
    EXPECT_EQ(cashRow(kMonday), "38000/2000/40000");
    EXPECT_EQ(cashRow(kTuesday), "none");
}

// Monday is not closed while Friday holds open money, nor Friday once Monday is
// closed: either would break the chain of balances. Nothing is written, and the
// words name the day and what to do.
TEST_P(ClosingDays, AClosingRefusedWhileAnEarlierDayIsOpenOrALaterOneClosedNamesTheDay)
{
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(5000)).ok);
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(2000, kMonday)).ok);
    const closing::RunResult r = close(listed(kMonday));
    EXPECT_EQ(r.changed, 0);
    EXPECT_EQ(r.refusedBy(closing::RuleRefused::Rule::EarlierDayOpen), QStringList{kDay});
    EXPECT_EQ(r.Message(), "2024-01-05 수납 자료가 마감되지 않아 2024-01-08 수납 자료를 마감하지 않았습니다.\r\n\r\n"
                           "수납은 그 날짜로 마감됩니다. 조회일자를 2024-01-05부터 하여 다시 조회한 뒤 마감하십시오.");
    EXPECT_EQ(moneyStamps(), QStringList({"20240105:", "20240108:"}));
    EXPECT_EQ(cashRow(kMonday), "none");
    EXPECT_EQ(postings(), 0);

    // A closing of Monday stored meanwhile (as by an earlier version) keeps Friday from closing.
    put("IMMACAST", {{"MAGDAT", kMonday}, {"EXMTYP", "A"}, {"CARAMT", "0"}, {"CAHAMT", "0"}, {"RECAMT", "0"},
                     {"BALAMT", "0"}});
    const closing::RunResult friday = close(listed());
    EXPECT_EQ(friday.changed, 0);
    EXPECT_EQ(friday.refusedBy(closing::RuleRefused::Rule::LaterDayClosed).value(0), kMonday);
    EXPECT_EQ(friday.Message(), "2024-01-08 마감이 되어 있어 2024-01-05 수납 자료를 마감하지 않았습니다.\r\n\r\n"
                                "2024-01-08 마감을 취소한 뒤 2024-01-05부터 날짜 차례로 다시 마감하십시오.");
    EXPECT_EQ(moneyStamps(), QStringList({"20240105:", "20240108:"}));
    EXPECT_EQ(cashRow(kDay), "none");
}

// A cancel from a list that does not show the day's closed money (the screen opens
// on the open rows) reopens nothing and keeps the day's cash row.
TEST_P(ClosingDays, ACancelOfADayFromAListWithoutItsClosedMoneyKeepsTheDayClosed)
{
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(5000)).ok);
    ASSERT_TRUE(close(listed()).Message().isEmpty());
    const closing::RunResult r = close(listed(kDay, "N"), false);
    EXPECT_EQ(r.changed, 0);
    ASSERT_TRUE(r.refusal && r.refusal->rule == closing::RuleRefused::Rule::CancelMissingClosed)
        << r.Message().toStdString();
    EXPECT_EQ(r.refusal->count, 1);
    EXPECT_TRUE(r.Message().startsWith("2024-01-05 마감된 수납 자료 가운데 1건이 조회되지 않아")) << r.Message().toStdString();
    EXPECT_EQ(cashRow(kDay), "0/5000/5000");
    EXPECT_EQ(moneyStamps(), QStringList({"20240105:20240105"}));
    EXPECT_TRUE(pay::DayClosed(kDay));
}

// A receipt paid on two days, each closed: its cash cancel gives back money of a
// closed day in no order of reopening. Refused naming the day while it stands;
// with both closings cancelled (newest first) the cancel is dated today, and the
// days closed again each keep their own money.
TEST_P(ClosingDays, ACancelOfAReceiptPaidOnTwoDaysGivesBackNoMoneyOfAClosedDay)
{
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(17500)).ok);
    ASSERT_TRUE(close(listed()).Message().isEmpty());
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(17500, kMonday)).ok);
    ASSERT_TRUE(close(listed(kMonday)).Message().isEmpty());
    ASSERT_EQ(cashRow(kMonday), "17500/17500/35000");

    // The receipt's own stamp cleared, as a reopening of its first day would: Monday's money stands closed.
    exec("QVSOCSD", "UPDATE IMRECEMT SET MAGDAT = NULL, MAGAID = NULL");
    const pay::EventResult refused = pay::RecordCashCancel(cashOf(0, kTuesday));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message(),
              "2024-01-08에 마감된 수납 금액이 있어 취소할 수 없습니다.\r\n\r\n"
              "일일마감에서 2024-01-08 마감을 취소를 하신 후 수납취소를 하실 수 있습니다.");
    EXPECT_EQ(chargeSum("CASAMT"), 35000);
    EXPECT_EQ(receipt("CASAMT").toDouble(), 35000);

    // Both closings cancelled, newest first; the cancel gives back the whole on Tuesday.
    exec("QVSOCSD", "UPDATE IMRECEMT SET MAGDAT = '20240105', MAGAID = 'TESTER'");
    ASSERT_TRUE(close(listed(kDay, ""), false).refusedBy(closing::RuleRefused::Rule::LaterDayClosed).value(0) ==
                kMonday);
    ASSERT_TRUE(closing::ClosePayments(listed(kMonday, ""), false, kMonday, "TESTER").Message().isEmpty());
    ASSERT_TRUE(close(listed(kDay, ""), false).Message().isEmpty());
    const pay::EventResult given = pay::RecordCashCancel(cashOf(0, kTuesday));
    ASSERT_TRUE(given.ok) << given.message().toStdString();
    const closing::RunResult all =
        closing::ClosePayments(closing::ListPayments(kDay, kTuesday, {}, "N"), true, kTuesday, "TESTER");
    ASSERT_TRUE(all.Message().isEmpty()) << all.Message().toStdString();
    EXPECT_EQ(all.days, QStringList({kDay, kMonday, kTuesday}));
    EXPECT_EQ(cashRow(kDay), "0/17500/17500");
    EXPECT_EQ(cashRow(kMonday), "17500/17500/35000");
    EXPECT_EQ(cashRow(kTuesday), "35000/-35000/0");
}

// Friday's closing cancelled at one workstation while the other closes Monday:
// one of them is refused, whichever comes second, and the chain stays whole.
TEST_P(ClosingDays, ACancelOfAnEarlierDayAndAClosingOfALaterOneAtOnceNeverBothRun)
{
    int cancels = 0, closings = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        for (const char* t : {"IMMAGAMT", "IMMACAST", "QVSPOSTQ"})
            exec("QVSOCSD", QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        exec("QVSOCSD", "UPDATE IMRECEMT SET RCPTYP = 'N', RCPDAT = NULL, CASAMT = 0, CARAMT = 0, MAGDAT = NULL");
        exec("QVSOCSD", "UPDATE IMRESVMT SET MAGDAT = NULL");
        ASSERT_TRUE(pay::RecordCashPayment(cashOf(5000)).ok);
        ASSERT_TRUE(close(listed()).Message().isEmpty());
        ASSERT_TRUE(pay::RecordCashPayment(cashOf(2000, kMonday)).ok);
        const closing::PaymentList friday = listed(kDay, ""), monday = listed(kMonday);
        closing::RunResult cancel, closing;
        const QString failed = runOnTwoWorkstations([&](int w) {
            if (w == 1)
                cancel = closing::ClosePayments(friday, false, kDay, "TESTER");
            else
                closing = closing::ClosePayments(monday, true, kMonday, "TESTER");
        });
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
        ASSERT_NE(cancel.changed > 0, closing.changed > 0) << cancel.Message().toStdString() << " / "
                                                           << closing.Message().toStdString();
        if (cancel.changed > 0) {
            ++cancels;
            EXPECT_EQ(closing.refusedBy(closing::RuleRefused::Rule::EarlierDayOpen), QStringList{kDay});
            EXPECT_EQ(moneyStamps(), QStringList({"20240105:", "20240108:"}));
            EXPECT_EQ(cashRow(kDay), "none");
            EXPECT_EQ(cashRow(kMonday), "none");
        } else {
            ++closings;
            EXPECT_EQ(cancel.refusedBy(closing::RuleRefused::Rule::LaterDayClosed).value(0), kMonday);
            EXPECT_EQ(moneyStamps(), QStringList({"20240105:20240105", "20240108:20240108"}));
            EXPECT_EQ(cashRow(kDay), "0/5000/5000");
            EXPECT_EQ(cashRow(kMonday), "5000/2000/7000");
        }
    }
    EXPECT_EQ(cancels + closings, 8);
}

// The screen on Monday: a closing of Monday alone is refused naming Friday, and
// listed from Friday it closes both, naming the two days in its box and its line.
TEST_P(ClosingDays, TheScreenClosesADayLateUnderItsOwnDayAndSaysWhichDays)
{
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(5000)).ok);
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(2000, kMonday)).ok);
    std::unique_ptr<TCLO010F1> s(new TCLO010F1);
    s->show();
    for (const char* name : {"dtp_FromDate", "dtp_ToDate", "dtp_magdat"})
        s->findChild<QDateEdit*>(name)->setDate(QDate(2024, 1, 8));
    s->bbt_SelectClick();
    messages.clear();
    s->bbt_insertClick();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.last().startsWith("2024-01-05 수납 자료가 마감되지 않아 2024-01-08 수납 자료를 마감하지 "
                                           "않았습니다."))
        << messages.last().toStdString();
    EXPECT_EQ(stampedRows(kMonday), 0);

    s->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 5));
    s->bbt_SelectClick();
    // Each line under the day of its money, and the visit's own examination day beside it.
    StringGrid* lines = s->findChild<StringGrid*>("AdvStringGrid5");
    QStringList days;
    for (int row = 1; row < lines->rowCount(); ++row)
        if (!lines->cells(TCLO010F1::PcPatnum, row).isEmpty())
            days << lines->cells(TCLO010F1::PcRcpdat, row) + u'|' + lines->cells(TCLO010F1::PcShownOrddat, row);
    EXPECT_EQ(days, QStringList({"|2024-01-05", "2024-01-05|2024-01-05", "2024-01-08|2024-01-05"}));  // 미납 first
    s->bbt_insertClick();
    EXPECT_EQ(messages.last(), "2024-01-05, 2024-01-08 마감 자료가 처리 되었습니다.!!!");
    EXPECT_EQ(s->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
              "2024-01-05, 2024-01-08 마감: 2024-01-05 ~ 2024-01-08 수납 2건의 자료가 마감처리 되었습니다.");
    EXPECT_EQ(moneyStamps(), QStringList({"20240105:20240105", "20240108:20240108"}));
    EXPECT_EQ(cashRow(kMonday), "5000/2000/7000");
}

// Money taken on an open day after earlier closings stamped its receipt and visit
// is given back that day, by card and in cash: only money still standing on a
// closed day holds a give-back, as the payment screens' 취소 and the events agree.
TEST_P(ClosingDays, MoneyTakenAfterAnEarlierClosingIsGivenBackOnAnOpenDay)
{
    const pay::ReceiptKey key = fixtureReceipt();
    const auto closeDay = [](const QString& day) {
        return closing::ClosePayments(closing::ListPayments(day, day, {}, "N"), true, day, "TESTER").Message();
    };
    const auto cardOn = [](bool cancel, const QString& day, const char* number) {
        pay::CardEvent e = fixtureCardEvent(cancel, 3000, number);
        e.date = e.today = day;
        return e;
    };

    // By card: paid on Friday, cancelled on Monday, both days closed, paid again on Tuesday.
    ASSERT_TRUE(pay::RecordCardEvent(cardOn(false, kDay, "30000001")).ok);
    ASSERT_TRUE(pay::RecordCardEvent(cardOn(true, kMonday, "30000002")).ok);
    ASSERT_EQ(closeDay(kDay), "");
    ASSERT_EQ(closeDay(kMonday), "");
    ASSERT_TRUE(pay::RecordCardEvent(cardOn(false, kTuesday, "30000003")).ok);
    EXPECT_EQ(visitClosing(), kDay);  // the stamp of the earlier closing stays
    EXPECT_EQ(pay::GiveBackClosedDay(key, true), "");
    const pay::EventResult card = pay::RecordCardEvent(cardOn(true, kTuesday, "30000004"));
    ASSERT_TRUE(card.ok) << card.message().toStdString();
    EXPECT_EQ(card.message(), "2024-01-09 수납 자료가 취소 되었습니다.");
    EXPECT_EQ(chargeSum("CARAMT"), 0);

    // In cash: 3,000 on Friday and 5,000 on Monday, all given back on Monday; both days
    // closed again, the 8,000 paid on Tuesday is given back on Tuesday.
    ASSERT_EQ(closing::ClosePayments(listed(kMonday, "Y"), false, kMonday, "TESTER").Message(), "");
    ASSERT_EQ(closing::ClosePayments(listed(kDay, "Y"), false, kDay, "TESTER").Message(), "");
    exec("QVSOCSD", "DELETE FROM IMMAGAMT");
    exec("QVSOCSD", "UPDATE IMRECEMT SET RCPTYP = 'N', RCPDAT = NULL, CASAMT = 0, CARAMT = 0, CARDNO = NULL");
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(3000)).ok);
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(5000, kMonday)).ok);
    ASSERT_TRUE(pay::RecordCashCancel(cashOf(0, kMonday)).ok);
    ASSERT_EQ(closeDay(kDay), "");
    ASSERT_EQ(closeDay(kMonday), "");
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(8000, kTuesday)).ok);
    EXPECT_EQ(visitClosing(), kDay);
    EXPECT_EQ(pay::GiveBackClosedDay(key, false), "");
    const pay::EventResult cash = pay::RecordCashCancel(cashOf(0, kTuesday));
    ASSERT_TRUE(cash.ok) << cash.message().toStdString();
    EXPECT_EQ(moneyStamps(),
              QStringList({"20240105:20240105", "20240108:20240108", "20240108:20240108", "20240109:", "20240109:"}));
    EXPECT_EQ(chargeSum("CASAMT"), 0);

    // Money standing on a closed day still holds its give-back, in the same words
    // on the screens and in the event, until that closing is cancelled.
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(8000, kTuesday)).ok);
    ASSERT_EQ(closeDay(kTuesday), "");
    const QString wednesday = "20240110";
    EXPECT_EQ(pay::GiveBackClosedDay(key, false), kTuesday);
    const pay::EventResult held = pay::RecordCashCancel(cashOf(0, wednesday));
    EXPECT_FALSE(held.ok);
    EXPECT_EQ(held.message(), pay::ClosedMoneyRefusal(kTuesday));
    EXPECT_EQ(chargeSum("CASAMT"), 8000);
}

// A card request another workstation sent, the terminal answering late: while
// it waits within the terminal's time-out the request is listed as on its way,
// [정리] and [기록] are refused in words, the day does not close and a second
// cancel of the approval is refused before any terminal is asked; the answer is
// then recorded by the desk that asked.
TEST_P(ClosingMoney, ARequestOnItsWayHoldsTheWindowTheClosingAndASecondCancel)
{
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "a card cancel" : "a card approval");
        exec("QVSOCSD", "DELETE FROM IMMAGAMT");
        exec("QVSOCSD", "DELETE FROM QVSCARDQ");
        exec("QVSOCSD",
             "UPDATE IMRECEMT SET RCPTYP = 'N', RCPDAT = NULL, CASAMT = 0, CARAMT = 0, CARDNO = NULL, "
             "CARDAP = NULL, CARDAT = NULL");
        if (cancel) {
            ASSERT_TRUE(pay::RecordCardEvent(fixtureCardEvent(false, 8000, "30012345")).ok);
        }
        card::FakeTerminal terminal;
        terminal.replyWith(card::FormatReply(approvedReply(cancel ? "300199999999" : "30012345")));
        terminal.answerLate(600, 5000);
        pay::CardEvent event = fixtureCardEvent(cancel, 8000, "30012345");
        event.waitMs = terminal.answerWithinMs();
        std::atomic<bool> asking{false}, answered{false};
        pay::CardRun desk;
        std::vector<pay::OpenCardRequest> listedMeanwhile;
        pay::EventResult settled, recorded, secondCancel;
        closing::RunResult closed;
        bool secondAsked = false;
        const QString error = runOnTwoWorkstations([&](int w) {
            if (w == 1) {
                desk = pay::RunCardEvent(event, [&] {
                    asking = true;
                    const QByteArray reply = terminal.send({});
                    answered = true;
                    return card::ParseReply(reply, cancel);
                });
                return;
            }
            for (int i = 0; i < 1000 && !asking; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            listedMeanwhile = pay::OpenCardRequests();
            const QString reqnum = listedMeanwhile.empty() ? QString() : listedMeanwhile.front().REQNUM;
            settled = pay::SettleCardRequest(reqnum, false);
            recorded = pay::SettleCardRequest(reqnum, true, "30019999");
            closed = close(listed());
            secondCancel = pay::RunCardEvent(fixtureCardEvent(true, 8000, "30012345"), [&] {
                               secondAsked = true;
                               return card::ParseReply(card::FormatReply(approvedReply("300188888888")), true);
                           }).result;
            EXPECT_FALSE(answered) << "the other workstation's checks came after the answer";
        });
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_EQ(listedMeanwhile.size(), 1u);
        const pay::OpenCardRequest& r = listedMeanwhile.front();
        EXPECT_TRUE(r.onItsWay());
        EXPECT_EQ(r.what(), cancel ? "카드취소 (단말기 응답 기다리는 중)" : "카드승인 (단말기 응답 기다리는 중)");
        EXPECT_FALSE(r.settleAllowed());
        EXPECT_FALSE(r.recordAllowed());
        for (const pay::EventResult* refused : {&settled, &recorded}) {
            EXPECT_FALSE(refused->ok);
            EXPECT_EQ(refused->message(), pay::OnItsWayRefusal(r.WAITTO));
        }
        EXPECT_EQ(closed.changed, 0);
        EXPECT_EQ(closed.refusedBy(closing::RuleRefused::Rule::OpenCardRequest).size(), 1);
        EXPECT_FALSE(secondCancel.ok);
        // Told that the request waits for the other desk's terminal, and until when.
        EXPECT_EQ(secondCancel.message(), pay::CardOnItsWayRefusal(r.WAITTO, true));
        EXPECT_TRUE(closed.Message().contains(closing::kCardWaiting + "(" + pay::WaitClock(r.WAITTO) + "까지)"))
            << closed.Message().toStdString();
        EXPECT_FALSE(closed.Message().contains("그 밖의 요청은")) << closed.Message().toStdString();
        EXPECT_EQ(closed.refusal->count, 0);
        EXPECT_FALSE(secondAsked);
        // The answer where it belongs: on the receipt, by the desk that asked.
        ASSERT_TRUE(desk.result.ok) << desk.result.message().toStdString();
        EXPECT_EQ(charges("CARAMT"), cancel ? QStringList({"8000", "-8000"}) : QStringList{"8000"});
        EXPECT_EQ(receipt("RCPTYP"), cancel ? "N" : "Y");
        EXPECT_TRUE(pay::OpenCardRequests().empty());
        EXPECT_FALSE(pay::DayClosed(kDay));
    }
}

QVS_BOTH_ENGINES(ClosingMoney);
QVS_BOTH_ENGINES(ClosingDays);
