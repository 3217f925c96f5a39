// A receipt paid partly by card and partly in cash, cancelled part by part: what
// the receipt keeps, the charge rows written, and the sums of the cashier's
// period list and of the daily closing, as a table of the ways to cancel it.
#include "PaymentFixture.h"

#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "screens/reception/TIMD070F1Rules.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

pay::EventResult payCard(qint64 amount)
{
    return pay::RecordCardEvent(fixtureCardEvent(false, amount, "30012345"));
}

pay::EventResult cancelCard()
{
    RIMRECEMT r;
    r.SelectByKey(VisitKey::of(fixtureReceipt()), kReceiptDay, "1");
    pay::CardEvent e = fixtureCardEvent(true, fmt::Whole(r.CARAMT.text()), "300199999999");
    e.CARDNO = r.CARDNO.text();
    e.CARDYM.clear();
    e.CARDHB.clear();
    return pay::RecordCardEvent(e);
}

pay::EventResult payCash(qint64 amount) { return pay::RecordCashPayment(fixtureCashEvent(amount)); }
pay::EventResult cancelCash() { return pay::RecordCashCancel(fixtureCashEvent(0)); }

}  // namespace

class SplitCancels : public PaymentTest {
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
    // The closing's receipts tab for the day: 총액, 현금, 카드, 미납.
    static QStringList closingSums()
    {
        std::unique_ptr<QWidget> w(qvs::ScreenRegistry::factory("CLO010F1")(nullptr));
        w->show();
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 5));
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 1, 5));
        w->findChild<QPushButton*>("bbt_Select")->click();
        QStringList sums;
        for (const char* name : {"pn_patam41", "pn_patam42", "pn_patam43", "pn_patam44"})
            sums << w->findChild<QLabel*>(name)->text();
        // Each line is one form of money.
        StringGrid* g = w->findChild<StringGrid*>("AdvStringGrid5");
        for (int r = 1; r < g->rowCount(); ++r)
            sums << g->cells(5, r) + ' ' + g->cells(4, r);
        return sums;
    }
};

TEST_P(SplitCancels, EachPartIsReversedByItsOwnAmountOnEveryWayOfCancelling)
{
    enum Step { CancelCard, CancelCash, PayCash3000, PayCard3000 };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* RCPTYP;
        qint64 cash, card;
        bool approval;         // the receipt holds a terminal approval
        QStringList charges;   // "cash/card" of each charge row after the two payments
        QStringList closing;   // total, cash, card, unpaid, then the lines
    };
    const QStringList paid = {"0/3000", "5000/0"};
    const std::vector<Case> cases = {
        {"card only", {CancelCard}, "Y", 5000, 0, false, paid + QStringList{"0/-3000"},
         {"8,000", "5,000", "0", "3,000", "미납 ", "카드 3,000", "현금 5,000", "카드 -3,000"}},
        {"cash only", {CancelCash}, "Y", 0, 3000, true, paid + QStringList{"-5000/0"},
         {"8,000", "0", "3,000", "5,000", "미납 ", "카드 3,000", "현금 5,000", "현금 -5,000"}},
        {"card, then cash", {CancelCard, CancelCash}, "N", 0, 0, false, paid + QStringList{"0/-3000", "-5000/0"},
         {"8,000", "0", "0", "8,000", "미납 ", "카드 3,000", "현금 5,000", "카드 -3,000", "현금 -5,000"}},
        {"cash, then card", {CancelCash, CancelCard}, "N", 0, 0, false, paid + QStringList{"-5000/0", "0/-3000"},
         {"8,000", "0", "0", "8,000", "미납 ", "카드 3,000", "현금 5,000", "현금 -5,000", "카드 -3,000"}},
        {"card refunded, the rest paid in cash, all cancelled", {CancelCard, PayCash3000, CancelCash}, "N", 0, 0,
         false, paid + QStringList{"0/-3000", "3000/0", "-8000/0"},
         {"8,000", "0", "0", "8,000", "미납 ", "카드 3,000", "현금 5,000", "카드 -3,000", "현금 3,000", "현금 -8,000"}},
        {"card refunded, the rest by another card, that refunded", {CancelCard, PayCard3000, CancelCard}, "Y", 5000,
         0, false, paid + QStringList{"0/-3000", "0/3000", "0/-3000"},
         {"8,000", "5,000", "0", "3,000", "미납 ", "카드 3,000", "현금 5,000", "카드 -3,000", "카드 3,000",
          "카드 -3,000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("QVSOCSD", "DELETE FROM IMMAGAMT");
        exec("QVSOCSD", "UPDATE IMRECEMT SET RCPTYP = 'N', RCPDAT = NULL, CASAMT = 0, CARAMT = 0, CARDNO = NULL, "
                        "CARTYP = NULL, CARDAP = NULL");
        ASSERT_TRUE(payCard(3000).ok);
        ASSERT_TRUE(payCash(5000).ok);
        for (Step s : c.steps) {
            const pay::EventResult r = s == CancelCard    ? cancelCard()
                                       : s == CancelCash  ? cancelCash()
                                       : s == PayCash3000 ? payCash(3000)
                                                          : payCard(3000);
            ASSERT_TRUE(r.ok) << r.message().toStdString();
        }
        EXPECT_EQ(receipt("RCPTYP"), c.RCPTYP);
        EXPECT_EQ(fmt::Whole(receipt("CASAMT")), c.cash);
        EXPECT_EQ(fmt::Whole(receipt("CARAMT")), c.card);
        EXPECT_EQ(pay::HoldsCardApproval(receipt("RCPTYP"), receipt("CARDNO")), c.approval);
        EXPECT_EQ(c.RCPTYP == QLatin1String("Y"), !receipt("RCPDAT").isEmpty());
        QStringList rows;
        const QStringList cas = charges("CASAMT"), car = charges("CARAMT");
        for (int i = 0; i < cas.size(); ++i)
            rows << QStringLiteral("%1/%2").arg(fmt::Whole(cas[i])).arg(fmt::Whole(car[i]));
        EXPECT_EQ(rows, c.charges);
        // The cashier's period list counts what the closing counts.
        const cashier::PeriodList period = cashier::LoadPeriodList(kReceiptDay, kReceiptDay, {}, {}, "REC", "A");
        EXPECT_EQ(fmt::Money(period.cash), c.closing[1]);
        EXPECT_EQ(fmt::Money(period.card), c.closing[2]);
        QStringList closing = closingSums();
        // Lines of one day are in the list's order of names: compare them as a set.
        QStringList lines = closing.mid(4), want = c.closing.mid(4);
        lines.sort();
        want.sort();
        EXPECT_EQ(closing.mid(0, 4), c.closing.mid(0, 4));
        EXPECT_EQ(lines, want);
    }
}

// What can no longer be done on a part already reversed is refused and writes nothing.
TEST_P(SplitCancels, APartAlreadyReversedCannotBeReversedAgain)
{
    ASSERT_TRUE(payCard(3000).ok);
    ASSERT_TRUE(payCash(5000).ok);
    ASSERT_TRUE(cancelCard().ok);
    const int written = count("QVSOCSD", "IMMAGAMT");
    pay::EventResult again = cancelCard();
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.message(), QString::fromUtf8(pay::kNoCardApproval));

    // With only the approval left, a cash cancel has nothing to reverse: the card goes back by card.
    exec("QVSOCSD", "DELETE FROM IMMAGAMT");
    exec("QVSOCSD", "UPDATE IMRECEMT SET RCPTYP = 'N', CASAMT = 0, CARAMT = 0, CARDNO = NULL");
    ASSERT_TRUE(payCard(3000).ok);
    const pay::EventResult cash = cancelCash();
    EXPECT_FALSE(cash.ok);
    EXPECT_EQ(cash.message(), QString::fromUtf8(pay::kCancelByCard));
    // "이지체크" money cannot join the approval, nor a second approval.
    pay::CashEvent easy = fixtureCashEvent(0);
    easy.CARAMT = 5000;
    easy.CARDCD = "01";
    EXPECT_EQ(pay::RecordCashPayment(easy).message(), QString::fromUtf8(pay::kCardApprovedReceipt));
    EXPECT_EQ(payCard(5000).message(), QString::fromUtf8(pay::kCardApprovedReceipt));
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 1);
    EXPECT_EQ(written, 3);
}

QVS_BOTH_ENGINES(SplitCancels);
