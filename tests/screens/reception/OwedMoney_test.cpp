// What a visit still owes, on every list and total of unpaid money; the daily
// closing that leaves it open; and no money event on a visit of a closed day.
#include "PaymentFixture.h"
#include "support/ProgramDay.h"

#include "app/shell/DialogRegistry.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/TNumEdit.h"
#include "platform/grid/StringGrid.h"
#include "records/visit/RIMRECEMT.h"
#include "screens/exchange/ClosingRules.h"
#include "screens/exchange/TCLO010F1.h"
#include "screens/reception/TIMD010F1.h"
#include "screens/reception/TIMD070F1.h"
#include "screens/reception/TIMD070F1Rules.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace {

pay::CardEvent cardEvent(bool cancel, qint64 amount)
{
    return fixtureCardEvent(cancel, amount, cancel ? "300199999999" : "30012345");
}

// The README's split: 3,000 by card, 5,000 in cash, the card's part cancelled.
void splitThenCardCancelled()
{
    ASSERT_TRUE(pay::RecordCardEvent(cardEvent(false, 3000)).ok);
    ASSERT_TRUE(pay::RecordCashPayment(fixtureCashEvent(5000)).ok);
    const pay::EventResult cancel = pay::RecordCardEvent(cardEvent(true, 3000));
    ASSERT_TRUE(cancel.ok) << cancel.message().toStdString();
}

}  // namespace

class OwedMoney : public PaymentTest {
protected:
    QStringList tables() const override
    {
        return PaymentTest::tables() + QStringList{"IMMACAST", "IMMASUMT", "IMREQTMT", "IMREQTAT", "IMREQUET",
                                                   "IMREQUFT", "IMREQUMT", "QVSPOSTQ"};
    }
    void SetUp() override
    {
        PaymentTest::SetUp();
        if (!ready())
            return;
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        // The added personal item of 8,000 the workplace does not bear.
        exec("QVSOCSD", "UPDATE IMRECEMT SET PKGAMT = 0, CSTAMT = 0, INSAMT = 0, PADAMT = 8000");
    }
    TCLO010F1* closingScreen()
    {
        auto* w = static_cast<TCLO010F1*>(qvs::ScreenRegistry::factory("CLO010F1")(nullptr));
        w->show();
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 5));
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 1, 5));
        w->findChild<QDateEdit*>("dtp_magdat")->setDate(QDate(2024, 1, 5));
        w->findChild<QPushButton*>("bbt_Select")->click();
        return w;
    }
    // The receipts tab's lines: kind, amount and closed mark.
    static QStringList closingLines(TCLO010F1* w)
    {
        StringGrid* g = w->findChild<StringGrid*>("AdvStringGrid5");
        QStringList lines;
        for (int r = 1; r < g->rowCount(); ++r)
            if (!g->cells(TCLO010F1::PcNumber, r).isEmpty())
                lines << g->cells(TCLO010F1::PcPatnum, r) + ' ' + g->cells(TCLO010F1::PcPayKind, r) + ' ' +
                             g->cells(TCLO010F1::PcShownAmount, r) + ' ' + g->cells(TCLO010F1::PcMark, r);
        lines.sort();
        return lines;
    }
    drive::QuestionSink questionSink_{&questions};
};

// The desk's 미납 tab, the cashier's unpaid list and the closing's 미납 each take a
// receipt that owes anything, with what it owes; a receipt paid whole is on none.
TEST_P(OwedMoney, AReceiptPaidInPartIsOnEveryUnpaidListWithWhatItOwes)
{
    struct Case {
        const char* name;
        std::function<void()> events;
        qint64 owed;  // 0: on no unpaid list
    };
    const std::vector<Case> cases = {
        {"not paid", [] {}, 8000},
        {"split, the card's part cancelled", [] { splitThenCardCancelled(); }, 3000},
        {"split, paid whole",
         [] {
             ASSERT_TRUE(pay::RecordCardEvent(cardEvent(false, 3000)).ok);
             ASSERT_TRUE(pay::RecordCashPayment(fixtureCashEvent(5000)).ok);
         },
         0},
        {"four won left, nothing once rounded to tens",
         [] { exec("QVSOCSD", "UPDATE IMRECEMT SET RCPTYP = 'Y', RCPDAT = '20240105', CASAMT = 7996"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("QVSOCSD", "DELETE FROM IMMAGAMT");
        exec("QVSOCSD", "UPDATE IMRECEMT SET RCPTYP = 'N', RCPDAT = NULL, CASAMT = 0, CARAMT = 0, CARDNO = NULL, "
                        "CARTYP = NULL, CARDAP = NULL");
        c.events();
        if (HasFatalFailure())
            return;

        // The desk's 미납 tab: its rows, their count, and what they owe.
        RIMRECEMT desk;
        const int n = desk.ListDayReceiptsByPatient(kReceiptDay, {}, "N");
        qint64 deskOwed = 0;
        for (int i = 0; i < n; ++i)
            deskOwed += pay::UnpaidBalance(fmt::Whole(desk.PKGAMT[i]), fmt::Whole(desk.PADAMT[i]),
                                           fmt::Whole(desk.CSTAMT[i]), fmt::Whole(desk.INSAMT[i]),
                                           fmt::Whole(desk.CASAMT[i]), fmt::Whole(desk.CARAMT[i]));
        EXPECT_EQ(std::max(n, 0), c.owed ? 1 : 0);
        EXPECT_EQ(deskOwed, c.owed);
        RIMRECEMT counted;
        counted.CountDayReceiptsByPatient(kReceiptDay, {}, "N");
        EXPECT_EQ(counted.RECNUM.text().toInt(), c.owed ? 1 : 0);
        EXPECT_EQ(RIMRECEMT().ListDayReceiptsOfExaminee(kReceiptDay, {}, "N", "P1"), c.owed ? 1 : -1);

        // 수납관리's unpaid list and its total.
        const cashier::DailyLists lists = cashier::LoadDailyLists(kReceiptDay, kReceiptDay, {}, false);
        ASSERT_EQ(lists.unpaid.size(), c.owed ? 1u : 0u);
        if (c.owed) {
            EXPECT_EQ(lists.unpaid[0].balance, c.owed);
        }
        EXPECT_EQ(lists.unpaidTotal, c.owed);

        // The closing's 미납.
        std::unique_ptr<TCLO010F1> closing(closingScreen());
        EXPECT_EQ(closing->findChild<QLabel*>("pn_patam44")->text(), fmt::Money(c.owed));
    }
}

// 수납관리 takes the rest of a receipt paid in part from its unpaid list, in cash,
// and the receipt then owes nothing.
TEST_P(OwedMoney, TheCashierTakesTheRestFromTheUnpaidList)
{
    splitThenCardCancelled();
    if (HasFatalFailure())
        return;
    std::unique_ptr<QWidget> w(qvs::ScreenRegistry::factory("IMD070F1")(nullptr));
    w->show();
    w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
    w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 1, 31));
    QMetaObject::invokeMethod(w.get(), "bbt_SelectClick");
    StringGrid* unpaid = w->findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(unpaid->cells(TIMD070F1::UnpaidPatnum, 1), "P1");
    EXPECT_EQ(unpaid->cells(TIMD070F1::UnpaidBalance, 1), "3,000");
    unpaid->setCurrentCell(1, 0);
    QMetaObject::invokeMethod(w.get(), "AdvStringGrid1Click");
    EXPECT_TRUE(w->findChild<QRadioButton*>("rg_rcptyp_0")->isChecked());
    QMetaObject::invokeMethod(w.get(), "bbt_recsavClick");
    EXPECT_EQ(messages, QStringList()) << "refused";
    EXPECT_EQ(receipt("RCPTYP") + '/' + QString::number(fmt::Whole(receipt("CASAMT"))) + '/' +
                  QString::number(fmt::Whole(receipt("CARAMT"))),
              "Y/8000/0");
    EXPECT_EQ(charges("CASAMT").value(3).toDouble(), 3000) << "the rest's own charge row";
    EXPECT_TRUE(cashier::LoadDailyLists(kReceiptDay, kReceiptDay, {}, false).unpaid.empty());
}

// 마감 stamps the money it closes and nothing owed: the unpaid lines stay open,
// shown without the closed mark, among the open rows, and the status line speaks
// of the rows in view.
TEST_P(OwedMoney, TheClosingLeavesWhatIsOwedOpen)
{
    splitThenCardCancelled();
    if (HasFatalFailure())
        return;
    // A second examinee who paid nothing.
    put("IMPATBAT", {{"RESNO", "8001011234567"}, {"PATNME", "김철수"}, {"PATNUM", "P2"}});
    visit("P2", kReceiptDay, "B");
    receiptRow("P2", kReceiptDay, "2");
    std::unique_ptr<TCLO010F1> w(closingScreen());
    // An unpaid line shows no amount; the 미납 total counts what the desk asks (P1 3,000;
    // P2 50,000 + 5,000 less the shares 1,000 and 12,345, to tens: 41,660).
    const QStringList before = {"P1 미납  ", "P1 카드 -3,000 ", "P1 카드 3,000 ", "P1 현금 5,000 ", "P2 미납  "};
    ASSERT_EQ(closingLines(w.get()), before);
    EXPECT_EQ(w->findChild<QLabel*>("pn_patam44")->text(), "44,660");
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "5 건의 자료가 조회되었습니다.");

    w->bbt_insertClick();
    ASSERT_TRUE(questions.value(0).startsWith("수납되지 않은 자료가 있습니다.")) << questions.join(" / ").toStdString();
    // Open rows (the default): what is owed stays, without the mark.
    EXPECT_EQ(closingLines(w.get()), (QStringList{"P1 미납  ", "P2 미납  "}));
    EXPECT_EQ(w->findChild<QLabel*>("pn_patam44")->text(), "44,660");
    EXPECT_NE(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
    // Closed rows: the money, marked; nothing owed.
    w->findChild<QRadioButton*>("rg_mag_1")->click();
    EXPECT_EQ(closingLines(w.get()), (QStringList{"P1 카드 -3,000 ○", "P1 카드 3,000 ○", "P1 현금 5,000 ○"}));
    EXPECT_EQ(w->findChild<QLabel*>("pn_patam44")->text(), "0");
    // Nothing of the examinee who paid nothing was stamped.
    EXPECT_EQ(column("QVSOCSD", "SELECT MAGDAT FROM IMRESVMT WHERE PATNUM = 'P2'").value(0), "");
    EXPECT_EQ(column("QVSOCSD", "SELECT MAGDAT FROM IMRECEMT WHERE PATNUM = 'P2'").value(0), "");
}

// A closed day takes no money: every event of both payment screens landing on a
// day whose closing is made is refused as the reception cancel is, and writes
// nothing; once the closing is cancelled the same event goes through.
TEST_P(OwedMoney, AMoneyEventLandingOnAClosedDayIsRefusedAndWritesNothing)
{
    const QString payRefusal = "이미 일일마감이 완료 되었습니다.\r\n\r\n마감을 취소를 하신 후 수납을 하실 수 있습니다.";
    const QString cancelRefusal =
        "이미 일일마감이 완료 되었습니다.\r\n\r\n마감을 취소를 하신 후 수납취소를 하실 수 있습니다.";
    struct Case {
        const char* name;
        std::function<void()> before;  // while the day is open
        std::function<pay::EventResult()> event;
        const QString& refusal;
    };
    const std::vector<Case> cases = {
        {"cash payment", [] {}, [] { return pay::RecordCashPayment(fixtureCashEvent(8000)); }, payRefusal},
        {"card payment, checked before the terminal is asked", [] {},
         [] { return pay::CheckCardEvent(cardEvent(false, 8000)); }, payRefusal},
        {"card payment recorded", [] {}, [] { return pay::RecordCardEvent(cardEvent(false, 8000)); }, payRefusal},
        {"the rest of a receipt paid in part", [] { splitThenCardCancelled(); },
         [] { return pay::RecordCashPayment(fixtureCashEvent(3000)); }, payRefusal},
        {"cash cancel", [] { ASSERT_TRUE(pay::RecordCashPayment(fixtureCashEvent(8000)).ok); },
         [] { return pay::RecordCashCancel(fixtureCashEvent(0)); }, cancelRefusal},
        {"card cancel", [] { ASSERT_TRUE(pay::RecordCardEvent(cardEvent(false, 8000)).ok); },
         [] { return pay::CheckCardEvent(cardEvent(true, 8000)); }, cancelRefusal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("QVSOCSD", "DELETE FROM IMMAGAMT");
        exec("QVSOCSD", "DELETE FROM IMMACAST");
        exec("QVSOCSD", "UPDATE IMRECEMT SET RCPTYP = 'N', RCPDAT = NULL, CASAMT = 0, CARAMT = 0, CARDNO = NULL, "
                        "CARTYP = NULL, CARDAP = NULL, MAGDAT = NULL");
        c.before();
        if (HasFatalFailure())
            return;
        // The day's closing row: the day is closed (its money lines are not what refuses).
        put("IMMACAST", {{"MAGDAT", kReceiptDay}, {"EXMTYP", "A"}, {"CARAMT", "0"}, {"CAHAMT", "0"},
                         {"RECAMT", "0"}, {"BALAMT", "0"}});
        const QStringList receiptBefore = {receipt("RCPTYP"), receipt("CASAMT"), receipt("CARAMT")};
        const int chargesBefore = count("QVSOCSD", "IMMAGAMT");
        const pay::EventResult refused = c.event();
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.message(), c.refusal);
        EXPECT_EQ((QStringList{receipt("RCPTYP"), receipt("CASAMT"), receipt("CARAMT")}), receiptBefore);
        EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), chargesBefore);
        // The closing cancelled.
        exec("QVSOCSD", "DELETE FROM IMMACAST");
        const pay::EventResult done = c.event();
        EXPECT_TRUE(done.ok) << done.message().toStdString();
    }
}

// Money is dated the day it moves: what a receipt still owes after its day's
// closing is taken on a later day, dated and closed with that day, the earlier
// closing kept as it was; money that moved on a closed day (the receipt's day or a
// later one) is given back only after that day's closing is cancelled.
TEST_P(OwedMoney, ABalanceOwedFromAClosedDayIsTakenOnTheDayItIsPaid)
{
    const char* laterDay = "20240108";
    const auto closeDay = [](const char* day, bool close = true) {
        return closing::ClosePayments(closing::ListPayments(day, day, {}, {}), close, day, "TESTER");
    };
    const auto cashOn = [](qint64 amount, const char* day) {
        pay::CashEvent e = fixtureCashEvent(amount);
        e.date = day;
        return e;
    };
    // The receipt's day: 3,000 by card, the day closed with 5,000 still owed.
    ASSERT_TRUE(pay::RecordCardEvent(cardEvent(false, 3000)).ok);
    ASSERT_EQ(closeDay(kReceiptDay).changed, 1);
    ASSERT_EQ(receipt("MAGDAT"), kReceiptDay);
    ASSERT_EQ(column("QVSOCSD", "SELECT MAGDAT FROM IMRESVMT").value(0), kReceiptDay);

    // A later day: the 5,000 is taken, dated that day.
    const pay::EventResult paid = pay::RecordCashPayment(cashOn(5000, laterDay));
    ASSERT_TRUE(paid.ok) << paid.message().toStdString();
    EXPECT_EQ((QStringList{receipt("RCPTYP"), receipt("RCPDAT"), receipt("CASAMT"), receipt("CARAMT")}),
              (QStringList{"Y", laterDay, "5000", "3000"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDDAT || '|' || CASAMT FROM IMMAGAMT WHERE CASAMT <> 0"),
              QStringList{QStringLiteral("%1|5000").arg(laterDay)});
    // Closed with that day; the receipt's day keeps its closing and its lines.
    EXPECT_EQ(closeDay(laterDay).changed, 1);
    EXPECT_TRUE(pay::DayClosed(kReceiptDay));
    EXPECT_TRUE(pay::DayClosed(laterDay));
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDDAT || '|' || COALESCE(MAGDAT, '') FROM IMMAGAMT ORDER BY ORDDAT"),
              (QStringList{QStringLiteral("%1|%1").arg(kReceiptDay), QStringLiteral("%1|%1").arg(laterDay)}));
    EXPECT_EQ(receipt("MAGDAT"), kReceiptDay);
    // The later day's closing cancelled: only its own line reopens.
    EXPECT_EQ(closeDay(laterDay, false).changed, 1);
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDDAT || '|' || COALESCE(MAGDAT, '') FROM IMMAGAMT ORDER BY ORDDAT"),
              (QStringList{QStringLiteral("%1|%1").arg(kReceiptDay), QStringLiteral("%1|").arg(laterDay)}));
    EXPECT_TRUE(pay::DayClosed(kReceiptDay));
    EXPECT_FALSE(pay::DayClosed(laterDay));
}

// A receipt paid whole on a later day than its own is closed with the day of its
// payment: after that closing its cash is not given back on the next day, by either
// payment screen's cancel, until the closing is cancelled.
TEST_P(OwedMoney, MoneyTakenOnALaterDayIsClosedWithThatDay)
{
    const char* laterDay = "20240108";
    const char* nextDay = "20240109";
    pay::CashEvent pay8000 = fixtureCashEvent(8000);
    pay8000.date = laterDay;
    ASSERT_TRUE(pay::RecordCashPayment(pay8000).ok);
    ASSERT_EQ(closing::ClosePayments(closing::ListPayments(laterDay, laterDay, {}, {}), true, laterDay, "TESTER").changed,
              1);
    EXPECT_EQ(receipt("MAGDAT"), laterDay);
    pay::CashEvent cancel = fixtureCashEvent(0);
    cancel.date = nextDay;
    const pay::EventResult refused = pay::RecordCashCancel(cancel);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message(), pay::ClosedMoneyRefusal(laterDay));
    EXPECT_EQ(receipt("CASAMT"), "8000");
    ASSERT_EQ(closing::ClosePayments(closing::ListPayments(laterDay, laterDay, {}, {}), false, laterDay, "TESTER").changed,
              1);
    EXPECT_EQ(receipt("MAGDAT"), "");
    const pay::EventResult done = pay::RecordCashCancel(cancel);
    ASSERT_TRUE(done.ok) << done.message().toStdString();
    // Given back on the day it is given back.
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDDAT || '|' || CASAMT FROM IMMAGAMT ORDER BY ORDDAT"),
              (QStringList{QStringLiteral("%1|8000").arg(laterDay), QStringLiteral("%1|-8000").arg(nextDay)}));
}

// What a money event says names the day its money is dated, not its receipt's day:
// a receipt of an earlier day paid and given back on a later one, in cash and by card.
TEST_P(OwedMoney, EachMoneyEventOnALaterDayNamesThatDay)
{
    const char* laterDay = "20240108";
    pay::CashEvent cash = fixtureCashEvent(3000);
    cash.date = laterDay;
    pay::CashEvent cashBack = fixtureCashEvent(0);
    cashBack.date = laterDay;
    pay::CardEvent card = cardEvent(false, 8000), cardBack = cardEvent(true, 8000);
    card.today = cardBack.today = laterDay;
    const std::pair<std::function<pay::EventResult()>, const char*> cases[] = {
        {[&] { return pay::RecordCashPayment(cash); }, "2024-01-08 자료가 수납 되었습니다."},
        {[&] { return pay::RecordCashCancel(cashBack); }, "2024-01-08 수납 자료가 취소 되었습니다."},
        {[&] { return pay::RecordCardEvent(card); }, "2024-01-08 자료가 수납 되었습니다."},
        {[&] { return pay::RecordCardEvent(cardBack); }, "2024-01-08 수납 자료가 취소 되었습니다."},
    };
    for (const auto& [event, said] : cases) {
        const pay::EventResult r = event();
        ASSERT_TRUE(r.ok) << said << ": " << r.message().toStdString();
        EXPECT_EQ(r.message(), QString::fromUtf8(said));
    }
    EXPECT_EQ(column("QVSOCSD", "SELECT DISTINCT ORDDAT FROM IMMAGAMT"), QStringList{laterDay});
}

// The desk's payment window and 수납관리 show the refusal on a closed day and write
// nothing; on a later day both take what a closed day left owed, dated that day.
TEST_P(OwedMoney, BothPaymentScreensSayTheDayIsClosedAndTakeTheBalanceLater)
{
    put("IMMACAST", {{"MAGDAT", kReceiptDay}, {"EXMTYP", "A"}, {"CARAMT", "0"}, {"CAHAMT", "0"}, {"RECAMT", "0"},
                     {"BALAMT", "0"}});
    exec("QVSOCSD", "UPDATE IMRESVMT SET MAGDAT = '20240105'");
    const QString refusal = "이미 일일마감이 완료 되었습니다.\r\n\r\n마감을 취소를 하신 후 수납을 하실 수 있습니다.";
    ProgramDay day(QDate(2024, 1, 5));
    const auto payAtDesk = [&] {
        std::unique_ptr<QDialog> d(qvs::DialogRegistry::create("IMD015F1", nullptr));
        for (const auto& [name, value] : std::initializer_list<std::pair<const char*, QVariant>>{
                 {"PATNUM", "P1"}, {"EXMDAT", kReceiptDay}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                 {"EXMSEQ", "1"}, {"SelDate", QDate(2024, 1, 5)}, {"PatName", "홍길동"}, {"ResNo", "9001011234567"}})
            d->setProperty(name, value);
        d->show();
        d->findChild<TNumEdit*>("ned_casamt")->setValue(3000);
        click(d.get(), "bbt_recsav");
    };
    const auto payAtCashier = [&] {
        std::unique_ptr<QWidget> w(qvs::ScreenRegistry::factory("IMD070F1")(nullptr));
        w->show();
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 1, 31));
        QMetaObject::invokeMethod(w.get(), "bbt_SelectClick");
        w->findChild<StringGrid*>("AdvStringGrid1")->setCurrentCell(1, 0);
        QMetaObject::invokeMethod(w.get(), "AdvStringGrid1Click");
        QMetaObject::invokeMethod(w.get(), "bbt_recsavClick");
    };
    payAtDesk();
    EXPECT_TRUE(messages.contains(refusal)) << messages.join(" / ").toStdString();
    messages.clear();
    payAtCashier();
    EXPECT_TRUE(messages.contains(refusal)) << messages.join(" / ").toStdString();
    EXPECT_EQ(receipt("RCPTYP"), "N");
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);

    // The next working day: 3,000 of it at the desk, the rest at 수납관리, each dated that day.
    day.moveTo(QDate(2024, 1, 8));
    messages.clear();
    payAtDesk();
    EXPECT_FALSE(messages.contains(refusal)) << messages.join(" / ").toStdString();
    payAtCashier();
    EXPECT_FALSE(messages.contains(refusal)) << messages.join(" / ").toStdString();
    EXPECT_EQ((QStringList{receipt("RCPTYP"), receipt("RCPDAT"), receipt("CASAMT")}),
              (QStringList{"Y", "20240108", "8000"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDDAT || '|' || CASAMT FROM IMMAGAMT ORDER BY ORDNUM"),
              (QStringList{"20240108|3000", "20240108|5000"}));
}

// The closing's cancel takes the closing its listed lines carry: another day's,
// named in its question, while today stays closed as it was.
TEST_P(OwedMoney, TheClosingsCancelNamesAndCancelsTheDayListed)
{
    ASSERT_TRUE(pay::RecordCashPayment(fixtureCashEvent(8000)).ok);
    ASSERT_EQ(closing::ClosePayments(closing::ListPayments(kReceiptDay, kReceiptDay, {}, {}), true, kReceiptDay,
                                     "TESTER")
                  .changed,
              1);
    std::unique_ptr<TCLO010F1> w(closingScreen());
    w->findChild<QDateEdit*>("dtp_magdat")->setDate(QDate(2024, 1, 8));  // the closing date: today
    w->findChild<QRadioButton*>("rg_mag_1")->click();
    questions.clear();
    messages.clear();
    w->bbt_deleteClick();
    EXPECT_EQ(questions, QStringList{"2024-01-05 마감자료가 영구히 삭제됩니다.\r\n\r\n마감자료를 취소 하시겠습니까?"});
    EXPECT_EQ(messages, QStringList{"2024-01-05 마감 자료가 취소 되었습니다.!!!"});
    EXPECT_FALSE(pay::DayClosed(kReceiptDay));
    EXPECT_EQ(receipt("MAGDAT"), "");
    EXPECT_EQ(column("QVSOCSD", "SELECT MAGDAT FROM IMMAGAMT").value(0), "");
}

// The payment window opened on a visit whose reception (or reservation) was
// cancelled since its opener read it says so, beside the empty list.
TEST_P(OwedMoney, ThePaymentWindowOnACancelledVisitSaysSo)
{
    for (const auto& [status, word] : {std::pair{"A", "접수"}, std::pair{"C", "예약"}}) {
        SCOPED_TRACE(status);
        messages.clear();
        exec("QVSOCSD", "DELETE FROM IMRECEMT");
        exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET STATUS = '%1'").arg(QLatin1String(status)));
        std::unique_ptr<QDialog> d(qvs::DialogRegistry::create("IMD015F1", nullptr));
        for (const auto& [name, value] : std::initializer_list<std::pair<const char*, QVariant>>{
                 {"PATNUM", "P1"}, {"EXMDAT", kReceiptDay}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                 {"EXMSEQ", "1"}, {"SelDate", QDate(2024, 1, 5)}, {"PatName", "홍길동"}, {"ResNo", "9001011234567"}})
            d->setProperty(name, value);
        d->show();
        EXPECT_EQ(messages, QStringList{QStringLiteral("홍길동(P1)님의 %1 자료가 취소되었습니다.\r\n\r\n수납할 자료가 없습니다.")
                                            .arg(QString::fromUtf8(word))});
        EXPECT_EQ(d->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
                  QStringLiteral("홍길동(P1)님의 %1 자료가 취소되었습니다.").arg(QString::fromUtf8(word)));
        EXPECT_FALSE(d->findChild<QPushButton*>("bbt_recsav")->isEnabled());
    }
    // A visit still received with no receipt of the day: the plain empty list.
    messages.clear();
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'B'");
    std::unique_ptr<QDialog> d(qvs::DialogRegistry::create("IMD015F1", nullptr));
    d->setProperty("PATNUM", "P1");
    d->setProperty("EXMDAT", kReceiptDay);
    d->setProperty("EXMSBK", "1");
    d->setProperty("EXMTYP", "B");
    d->setProperty("EXMKND", "01");
    d->setProperty("EXMSEQ", "1");
    d->setProperty("SelDate", QDate(2024, 1, 5));
    d->setProperty("PatName", "홍길동");
    d->setProperty("ResNo", "9001011234567");
    d->show();
    EXPECT_EQ(messages, QStringList());
    EXPECT_EQ(d->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
}

QVS_BOTH_ENGINES(OwedMoney);

// The desk's [금일 현황] over days that take or give back money of an earlier
// day's receipt: 현금 and 카드 are the day's own money rows, 미수 what the day's
// visits still owe, as the closing's 미납 of that day asks it.
class DeskDayPanel : public OwedMoney {
protected:
    QStringList tables() const override { return allDeclaredTables(); }
};

TEST_P(DeskDayPanel, TheDaysUnpaidIsWhatItsVisitsStillOwe)
{
    const char *monday = "20240108", *tuesday = "20240109";
    // Friday's visit owes 8,000; Monday's another 8,000; Tuesday's 41,655 less its
    // shares, 41,660 once rounded to tens as the desk rounds it.
    visit("P2", monday, "B");
    put("IMPATBAT", {{"RESNO", "9202022345678"}, {"PATNME", "정다은"}, {"PATNUM", "P2"}});
    receiptRow("P2", monday, "1", {{"PKGAMT", "0"}, {"CSTAMT", "0"}, {"INSAMT", "0"}, {"PADAMT", "8000"}});
    visit("P3", tuesday, "B");
    put("IMPATBAT", {{"RESNO", "9303032345678"}, {"PATNME", "최삼일"}, {"PATNUM", "P3"}});
    receiptRow("P3", tuesday, "1");
    exec("QVSOCSD",
         "UPDATE IMRESVMT SET RCPTYP = 'Y', PKGAMT = 0, CSTAMT = 0, INSAMT = 0, CADAMT = 0, "
         "PADAMT = 8000, IADAMT = 0");
    exec("QVSOCSD",
         "UPDATE IMRESVMT SET PKGAMT = 50000, CSTAMT = 1000, INSAMT = 12345, PADAMT = 5000 "
         "WHERE PATNUM = 'P3'");

    // Friday 3,000 by card; Monday the 5,000 left of Friday's receipt in cash;
    // Tuesday Friday's card given back.
    ASSERT_TRUE(pay::RecordCardEvent(cardEvent(false, 3000)).ok);
    pay::CashEvent cash = fixtureCashEvent(5000);
    cash.date = monday;
    ASSERT_TRUE(pay::RecordCashPayment(cash).ok);
    pay::CardEvent back = cardEvent(true, 3000);
    back.date = back.today = tuesday;
    const pay::EventResult given = pay::RecordCardEvent(back);
    ASSERT_TRUE(given.ok) << given.message().toStdString();

    struct Day {
        const char* day;
        qint64 cash, card, owed;
    };
    const Day days[] = {{kReceiptDay, 0, 3000, 3000}, {monday, 5000, 0, 8000}, {tuesday, 0, -3000, 41660}};
    drive::Screen<TIMD010F1> desk;
    desk.open();
    for (const Day& d : days) {
        SCOPED_TRACE(d.day);
        qint64 closingOwes = 0;
        for (const closing::PaymentRow& r : closing::ListPayments(d.day, d.day, {}, {}).rows)
            if (!r.payment())
                closingOwes += r.owed;
        EXPECT_EQ(closingOwes, d.owed);
        desk.get<QDateEdit>("dtp_seldat")->setDate(QDate::fromString(QString::fromLatin1(d.day), "yyyyMMdd"));
        desk.click("bbt_Select");
        EXPECT_EQ(desk.get<TNumEdit>("ned_daycash")->Value(), d.cash);
        EXPECT_EQ(desk.get<TNumEdit>("ned_daycard")->Value(), d.card);
        EXPECT_EQ(desk.get<TNumEdit>("ned_daymisu")->Value(), d.owed);
    }
}

QVS_BOTH_ENGINES(DeskDayPanel);
