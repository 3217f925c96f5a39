// The cashier's lists as read for the screen: balances, totals, the paid rows'
// card replies and the period list's day marks and payment forms.
#include "PaymentFixture.h"
#include "screens/reception/TIMD070F1Rules.h"

class CashierLists : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        if (!ready())
            return;
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        put("IMPATBAT", {{"RESNO", "8001011234567"}, {"PATNME", "김철수"}, {"PATNUM", "P2"}});
        visit("P2", "20240105", "D");
    }
    static void event(const char* number, const char* day, const char* cash, const char* card)
    {
        put("IMMAGAMT", {{"PATNUM", "P2"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", day}, {"ORDNUM", number}, {"STATUS", "D"},
                         {"CASAMT", cash}, {"CARAMT", card}, {"RECDAT", day}, {"RECNUM", "2"},
                         {"PKGCOD", "P0101"}, {"EDITIP", "10.1.2.3"}});
    }
};

TEST_P(CashierLists, DailyListsCarryEachReceiptWithItsBalanceAndTheTotals)
{
    // Paid whole: the workplace bears all but the 25,000 paid (one paid in part is owed, and on both lists).
    receiptRow("P2", "20240105", "2",
               {{"RCPTYP", "Y"}, {"RCPDAT", "20240106"}, {"CSTAMT", "17655"}, {"CASAMT", "5000"}, {"CARAMT", "20000"},
                {"CARDNO", "9410123456781234"}, {"CARDNM", "비씨카드"}, {"CARDCD", "01"}, {"EDTDAT", "20240106 090000"}});
    const cashier::DailyLists d = cashier::LoadDailyLists("20240101", "20240131", {}, false);
    ASSERT_EQ(d.unpaid.size(), 1u);
    const cashier::UnpaidRow& u = d.unpaid[0];
    EXPECT_EQ(u.key.PATNUM, "P1");
    EXPECT_EQ(u.RECNUM, "1");
    EXPECT_EQ(u.kindName, "일반검진");
    EXPECT_EQ(u.kindNames, "일반+일반");
    EXPECT_EQ(u.balance, 41660);  // 50,000 + 5,000 - 1,000 - 12,345, to tens
    EXPECT_EQ(d.unpaidTotal, 41660);
    ASSERT_EQ(d.paid.size(), 1u);
    const cashier::PaidRow& p = d.paid[0];
    EXPECT_EQ(p.key.PATNUM, "P2");
    EXPECT_EQ(p.RCPDAT, "20240106");
    EXPECT_EQ(p.RECNUM, "2");
    EXPECT_EQ(p.CARDNO, "9410123456781234");
    EXPECT_EQ(p.CARDNM, "비씨카드");
    EXPECT_EQ(p.CARDCD, "01");
    EXPECT_EQ(p.cash, 5000);
    EXPECT_EQ(p.card, 20000);
    EXPECT_EQ(p.open, 50000 + 5000 - 12345 - 5000 - 20000);  // the workplace's share is not taken off
    EXPECT_EQ(d.cash, 5000);
    EXPECT_EQ(d.card, 20000);
    EXPECT_EQ(d.open, p.open);
    // Another workplace has neither list.
    const cashier::DailyLists other = cashier::LoadDailyLists("20240101", "20240131", "C9", false);
    EXPECT_TRUE(other.unpaid.empty());
    EXPECT_TRUE(other.paid.empty());
}

TEST_P(CashierLists, PeriodRowsMarkTheFirstOfADayAndTheirPaymentForm)
{
    event("1", "20240105", "42660", "0");
    event("2", "20240105", "0", "-15000");
    event("3", "20240106", "1000", "2000");  // both (an older row): a cash line and a card line
    const cashier::PeriodList l = cashier::LoadPeriodList("20240101", "20240131", {}, {}, "REC", "A");
    ASSERT_EQ(l.rows.size(), 4u);
    struct Expect {
        const char* RECDAT;
        bool sameDay, cashRow, cardRow;
    };
    const Expect expected[] = {
        // Within a day the events in the order they happened: the cash, then the card's cancel.
        {"20240105", false, true, false}, {"20240105", true, false, true}, {"20240106", false, true, false},
        {"20240106", true, false, true}};
    for (size_t i = 0; i < 4; ++i) {
        const cashier::PeriodRow& r = l.rows[i];
        EXPECT_EQ(r.RECDAT, expected[i].RECDAT) << i;
        EXPECT_EQ(r.sameDay, expected[i].sameDay) << i;
        EXPECT_EQ(r.cashRow, expected[i].cashRow) << i;
        EXPECT_EQ(r.cardRow, expected[i].cardRow) << i;
        EXPECT_EQ(r.kindNames, "일반+일반") << i;
    }
    EXPECT_EQ(l.rows[3].ORDNUM, "3");  // the card line keeps its row's key for the reprint
    EXPECT_EQ(l.cash, 43660);
    EXPECT_EQ(l.card, -13000);
    EXPECT_TRUE(cashier::LoadPeriodList("20240101", "20240131", {}, "10.9.9.9", "REC", "A").rows.empty());
}

QVS_BOTH_ENGINES(CashierLists);
