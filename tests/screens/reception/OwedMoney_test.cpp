// What a visit still owes, on every list and total of unpaid money; the daily
// closing that leaves it open; and no money event on a visit of a closed day.
#include "PaymentFixture.h"

#include "app/shell/DialogRegistry.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "records/visit/RIMRECEMT.h"
#include "screens/exchange/TCLO010F1.h"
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
    ASSERT_TRUE(cancel.ok) << cancel.message.toStdString();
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
            deskOwed += pay::UnpaidBalance(pay::Won(desk.PKGAMT[i]), pay::Won(desk.PADAMT[i]),
                                           pay::Won(desk.CSTAMT[i]), pay::Won(desk.INSAMT[i]),
                                           pay::Won(desk.CASAMT[i]), pay::Won(desk.CARAMT[i]));
        EXPECT_EQ(std::max(n, 0), c.owed ? 1 : 0);
        EXPECT_EQ(deskOwed, c.owed);
        RIMRECEMT counted;
        counted.CountDayReceiptsByPatient(kReceiptDay, {}, "N");
        EXPECT_EQ(counted.RECNUM.text().toInt(), c.owed ? 1 : 0);
        EXPECT_EQ(RIMRECEMT().ListDayReceiptsOfExaminee(kReceiptDay, {}, "N", "P1"), c.owed ? 1 : -1);

        // 수납관리's unpaid list and its total.
        const cashier::DailyLists lists = cashier::LoadDailyLists(kReceiptDay, kReceiptDay, {}, false);
        ASSERT_EQ(lists.unpaid.size(), c.owed ? 1u : 0u);
        if (c.owed)
            EXPECT_EQ(lists.unpaid[0].balance, c.owed);
        EXPECT_EQ(lists.unpaidTotal, c.owed);

        // The closing's 미납.
        std::unique_ptr<TCLO010F1> closing(closingScreen());
        EXPECT_EQ(closing->findChild<QLabel*>("pn_patam44")->text(), pay::Commas(c.owed));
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
    EXPECT_EQ(receipt("RCPTYP") + '/' + QString::number(pay::Won(receipt("CASAMT"))) + '/' +
                  QString::number(pay::Won(receipt("CARAMT"))),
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

// After the closing of its day no money lands on a visit: every event of both
// payment screens is refused as the reception cancel is, and writes nothing; once
// the closing is cancelled the same event goes through.
TEST_P(OwedMoney, AMoneyEventOnAVisitOfAClosedDayIsRefusedAndWritesNothing)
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
        exec("QVSOCSD", "UPDATE IMRECEMT SET RCPTYP = 'N', RCPDAT = NULL, CASAMT = 0, CARAMT = 0, CARDNO = NULL, "
                        "CARTYP = NULL, CARDAP = NULL, MAGDAT = NULL");
        exec("QVSOCSD", "UPDATE IMRESVMT SET MAGDAT = NULL");
        c.before();
        if (HasFatalFailure())
            return;
        // The closing stamps the visit (its receipt stays open: nothing of it was paid).
        exec("QVSOCSD", "UPDATE IMRESVMT SET MAGDAT = '20240105'");
        const QStringList receiptBefore = {receipt("RCPTYP"), receipt("CASAMT"), receipt("CARAMT")};
        const int chargesBefore = count("QVSOCSD", "IMMAGAMT");
        const pay::EventResult refused = c.event();
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.message, c.refusal);
        EXPECT_EQ((QStringList{receipt("RCPTYP"), receipt("CASAMT"), receipt("CARAMT")}), receiptBefore);
        EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), chargesBefore);
        // The closing cancelled.
        exec("QVSOCSD", "UPDATE IMRESVMT SET MAGDAT = NULL");
        const pay::EventResult done = c.event();
        EXPECT_TRUE(done.ok) << done.message.toStdString();
    }
}

// The desk's payment window and 수납관리 show the refusal and write nothing.
TEST_P(OwedMoney, BothPaymentScreensSayTheDayIsClosed)
{
    exec("QVSOCSD", "UPDATE IMRESVMT SET MAGDAT = '20240105'");
    const QString refusal = "이미 일일마감이 완료 되었습니다.\r\n\r\n마감을 취소를 하신 후 수납을 하실 수 있습니다.";
    {
        std::unique_ptr<QDialog> d(qvs::DialogRegistry::create("IMD015F1", nullptr));
        for (const auto& [name, value] : std::initializer_list<std::pair<const char*, QVariant>>{
                 {"PATNUM", "P1"}, {"EXMDAT", kReceiptDay}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                 {"EXMSEQ", "1"}, {"SelDate", QDate(2024, 1, 5)}, {"PatName", "홍길동"}, {"ResNo", "9001011234567"}})
            d->setProperty(name, value);
        d->show();
        click(d.get(), "bbt_recsav");
        EXPECT_TRUE(messages.contains(refusal)) << messages.join(" / ").toStdString();
    }
    messages.clear();
    {
        std::unique_ptr<QWidget> w(qvs::ScreenRegistry::factory("IMD070F1")(nullptr));
        w->show();
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 1, 31));
        QMetaObject::invokeMethod(w.get(), "bbt_SelectClick");
        w->findChild<StringGrid*>("AdvStringGrid1")->setCurrentCell(1, 0);
        QMetaObject::invokeMethod(w.get(), "AdvStringGrid1Click");
        QMetaObject::invokeMethod(w.get(), "bbt_recsavClick");
        EXPECT_TRUE(messages.contains(refusal)) << messages.join(" / ").toStdString();
    }
    EXPECT_EQ(receipt("RCPTYP"), "N");
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);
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
