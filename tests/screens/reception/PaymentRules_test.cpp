/*
 * Pins the payment amounts and texts as tables of cases, then records payments on a test database
 * and reads the rows back. The PaymentAmounts, GiveBack and PaymentTexts tests call plain
 * functions and use no fixture. The PaymentEvents tests build a cash or card event for one visit,
 * record it, and compare the numbers handed back with the receipt in IMRECEMT and its charge rows
 * in IMMAGAMT. An event writes both tables, so a refusal or a failed insert has to leave both as
 * they were.
 */
#include "PaymentFixture.h"

#include "records/visit/RIMRECEMT.h"

TEST(PaymentAmounts, PanelsCutTheInsurerShareAndRoundTheBalance)
{
    // The fourth row traced: 12,345 is cut to 12,340, 50,000 less that is 37,660, the added 5,000
    // makes 42,660, and 30,000 in cash with 2,660 by card leaves 10,000. With rounded false
    // neither the cut nor the rounding happens, so the fifth row keeps 37,655.
    struct Case {
        qint64 pkg, ins, pad, cad, paidCas, paidCar;
        bool rounded;
        qint64 ind, rpt, mis;
    } cases[] = {
        {50000, 12345, 0, 0, 0, 0, true, 37660, 37660, 37660},     // insurer share 12,340
        {49995, 12345, 0, 0, 0, 0, true, 37660, 37660, 37660},     // 37,655: halves up
        {50000, 12345, 5000, 700, 0, 0, true, 37660, 42660, 42660},  // the workplace's addition is not collected
        {50000, 12345, 5000, 0, 30000, 2660, true, 37660, 42660, 10000},
        {50000, 12345, 5000, 0, 0, 0, false, 37655, 42655, 42655},  // the paid list: plain sums
        {0, 0, 0, 0, 0, 0, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const pay::Panels p = pay::PanelAmounts(c.pkg, c.ins, c.pad, c.cad, c.paidCas, c.paidCar, c.rounded);
        EXPECT_EQ(p.cstamt, 0);
        EXPECT_EQ(p.indamt, c.ind) << c.pkg << " " << c.ins;
        EXPECT_EQ(p.rptamt, c.rpt) << c.pkg << " " << c.pad;
        EXPECT_EQ(p.rcpamt, c.paidCas + c.paidCar);
        EXPECT_EQ(p.misamt, c.mis);
    }
    // Here the third amount does come off: 50,000 + 5,000 - 1,000 - 12,345 is 41,655, which comes
    // out in tens as 41,660.
    EXPECT_EQ(pay::UnpaidBalance(50000, 5000, 1000, 12345, 0, 0), 41660);
    // Negative amounts differ between the two: a half rounds away from zero, while cutting goes
    // toward zero, so -19 gives -10.
    EXPECT_EQ(fmt::RoundTens(-15), -20);
    EXPECT_EQ(pay::TruncTens(-19), -10);
    EXPECT_EQ(fmt::Money(-1234567), "-1,234,567");
    EXPECT_EQ(fmt::Money(0), "0");
    EXPECT_EQ(fmt::Whole("12,345"), 12345);
    EXPECT_EQ(fmt::Whole("-15000.0"), -15000);
    EXPECT_EQ(fmt::Whole(""), 0);
}

// Beside its visit a receipt shows what the visit is charged, and still asks
// only its own share; a visit not found leaves the receipt's panels.
TEST(PaymentAmounts, ChargedPanelsShowTheVisitsAmountsAndKeepTheReceiptsDue)
{
    const pay::Panels added = pay::PanelAmounts(0, 0, 8000, 0, 3000, 0);
    const pay::Panels shown = pay::ChargedPanels(added, {.found = true, .PKGAMT = 5000, .CSTAMT = 5000, .INSAMT = 0});
    // The two 5,000s are different money: the first pair is the visit's package charge, while
    // misamt is the receipt's own 8,000 less the 3,000 paid.
    EXPECT_EQ(QList<qint64>({shown.pkgamt, shown.cstamt, shown.insamt, shown.indamt, shown.padamt, shown.rptamt,
                             shown.rcpamt, shown.misamt, shown.receiptPKGAMT, shown.receiptINSAMT}),
              QList<qint64>({5000, 5000, 0, 0, 8000, 8000, 3000, 5000, 0, 0}));
    const pay::Panels own = pay::ChargedPanels(pay::PanelAmounts(50000, 12345, 0, 0, 0, 0), {});
    EXPECT_EQ(QList<qint64>({own.pkgamt, own.cstamt, own.insamt, own.indamt, own.receiptPKGAMT, own.receiptINSAMT}),
              QList<qint64>({50000, 0, 12345, 37660, 50000, 12345}));
}

// What holds a give-back is the money it would reverse that still stands on a
// closed day: money given back since (a form's lines summing to nothing) and
// money of the other form do not count, whatever the receipt's stamps.
TEST(GiveBack, OnlyMoneyStillStandingOnAClosedDayHoldsIt)
{
    using pay::GiveBack;
    // A money line is cash, card and closed day, the day empty while it is still open. In the
    // given-back case 3,000 + 5,000 - 8,000 is 0, so just the open day's 8,000 stands and no day
    // holds it.
    const QString d1 = "20270102", d2 = "20270103";
    const struct {
        const char* name;
        std::vector<pay::MoneyLine> lines;
        GiveBack what;
        const char* held;
    } cases[] = {
        {"nothing paid", {}, GiveBack::CashAndCard, ""},
        {"cash of a closed day", {{3000, 0, d1}}, GiveBack::CashAndCard, "20270102"},
        {"cash of an open day", {{3000, 0, ""}}, GiveBack::CashAndCard, ""},
        {"closed cash given back, paid again on an open day",
         {{3000, 0, d1}, {5000, 0, d2}, {-8000, 0, d2}, {8000, 0, ""}},
         GiveBack::CashAndCard,
         ""},
        {"closed card cancelled, paid again by card on an open day",
         {{0, 3000, d1}, {0, -3000, d2}, {0, 3000, ""}},
         GiveBack::Card,
         ""},
        {"a balance taken on an open day beside closed cash",
         {{3000, 0, d1}, {5000, 0, ""}},
         GiveBack::CashAndCard,
         "20270102"},
        {"the latest of two closed days", {{3000, 0, d1}, {5000, 0, d2}}, GiveBack::CashAndCard, "20270103"},
        {"closed card money recorded without the terminal",
         {{2000, 0, ""}, {0, 1000, d1}},
         GiveBack::CashAndCard,
         "20270102"},
        {"cash beside a closed approval", {{0, 3000, d1}, {5000, 0, ""}}, GiveBack::CashOnly, ""},
        {"the closed approval beside open cash", {{0, 3000, d1}, {5000, 0, ""}}, GiveBack::Card, "20270102"},
        {"an approval of an open day beside closed cash", {{5000, 0, d1}, {0, 3000, ""}}, GiveBack::Card, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pay::ClosedStandingDay(c.lines, c.what), QString::fromUtf8(c.held)) << c.name;
    EXPECT_EQ(pay::ClosedMoneyRefusal(d1),
              "2027-01-02에 마감된 수납 금액이 있어 취소할 수 없습니다.\r\n\r\n"
              "일일마감에서 2027-01-02 마감을 취소를 하신 후 수납취소를 하실 수 있습니다.");
}

TEST(PaymentTexts, KindNamesAndWorkstation)
{
    const QHash<QString, QString> kinds = {{"01", "일반검진"}, {"02", "특수검진"}, {"07", "생애전환기검진"}, {"09", "검진"}};
    struct Case {
        const char* code;
        const char* names;
    } cases[] = {{"P0102", "특수+일반"}, {"P0101", "일반+일반"}, {"P07", "생애"}, {"P0909", ""}, {"P9999", ""}, {"", ""}};
    // The code is P and two digits per kind, and the names come out last kind first: P0102 gives
    // 특수 before 일반. A kind named just 검진 and an unknown kind both give no name.
    for (const Case& c : cases)
        EXPECT_EQ(pay::PackageKindNames(c.code, kinds), QString::fromUtf8(c.names)) << c.code;
    EXPECT_EQ(pay::AfterSecondDot("192.168.0.7"), "0.7");
    EXPECT_EQ(pay::AfterSecondDot("192.168"), "168");
    EXPECT_EQ(pay::AfterSecondDot("host"), "host");
    EXPECT_EQ(pay::ShortKindName("생애전환기검진"), "생애");
}

class PaymentEvents : public PaymentTest {
protected:
    // Static because the case table below calls it from lambdas that capture nothing.
    static pay::CashEvent cash(const char* number, qint64 amount, const char* date = "20240105")
    {
        // The event's seen stays at its default, and the payments below go through without a
        // reading to compare.
        pay::CashEvent e;
        e.key = {{"P1", "20240105", "1", "B", "01", "1"}, "20240105", number};
        e.STATUS = "B";
        e.PKGCOD = "P0101";
        e.CUSTCD = "C1";
        e.PKGAMT = 50000;
        e.CASAMT = amount;
        e.date = date;
        return e;
    }
};

TEST_P(PaymentEvents, NumbersComeFromTheAtomicCalls)
{
    // Numbers run per date across examinees: with 7 taken by P2, the new receipt of P1 gets 8, not
    // 2.
    receiptRow("P2", "20240105", "7");  // another examinee's receipt of the date
    const pay::EventResult a = pay::RecordCashPayment(cash("", 1000));  // no receipt yet: a new one
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.RECNUM, "8");
    EXPECT_EQ(a.ORDNUM, "1");
    const pay::EventResult b = pay::RecordCashPayment(cash("1", 2000));
    EXPECT_EQ(b.ORDNUM, "2");  // the same visit and day
    const pay::EventResult c = pay::RecordCashPayment(cash("1", 2000, "20240106"));
    EXPECT_EQ(c.ORDNUM, "1");  // a new day starts again
    EXPECT_EQ(count("QVSOCSD", "IMRECEMT"), 3);
}

TEST_P(PaymentEvents, RefusedEventsWriteNothing)
{
    struct Case {
        const char* name;
        std::function<pay::EventResult()> run;
        const char* message;
    } cases[] = {
        {"cancel of a missing receipt", [] { return pay::RecordCashCancel(cash("9", 0)); }, pay::kMissingReceipt},
        {"card cancel of a missing receipt",
         [] {
             pay::CardEvent e;
             e.key = {{"P1", "20240105", "1", "B", "01", "1"}, "20240105", "9"};
             e.cancel = true;
             return pay::RecordCardEvent(e);
         },
         pay::kMissingReceipt},
        {"payment of a cancelled receipt",
         [] {
             exec("QVSOCSD", "UPDATE IMRECEMT SET DELDAT = '20240106'");
             return pay::RecordCashPayment(cash("1", 1000));
         },
         pay::kCancelledReceipt},
    };
    for (const Case& c : cases) {
        const pay::EventResult r = c.run();
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.message(), QString::fromUtf8(c.message)) << c.name;
        // Counted after each case, so a stray charge row is reported under the case that wrote it.
        EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0) << c.name;
    }
    EXPECT_EQ(receipt("CASAMT"), "0");
}

// The receipt and its charge row stand or fall together: RCPTYP must still read N although the
// receipt itself could have been updated.
TEST_P(PaymentEvents, AFailedChargeRowLeavesTheReceiptAsItWas)
{
    pay::CashEvent e = cash("1", 1000);
    e.STATUS = "XX";  // wider than the charge row's column: its insert fails
    EXPECT_THROW(pay::RecordCashPayment(e), db::DbError);
    EXPECT_EQ(receipt("RCPTYP"), "N");
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);
}

TEST_P(PaymentEvents, CardApprovalOfANewReceiptKeepsTheReply)
{
    pay::CardEvent e;
    // An empty receipt number asks for a new receipt; the fixture already holds number 1, so this
    // one becomes 2.
    e.key = {{"P1", "20240105", "1", "B", "01", "1"}, "20240105", ""};
    e.date = "20240105";
    e.today = "20240105";
    e.amount = 15000;
    e.CARDNO = "9410123456781234";
    e.reply = card::ParseReply(card::FormatReply({}), false);
    const pay::EventResult r = pay::RecordCardEvent(e);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.RECNUM, "2");
    EXPECT_EQ(receipt("REMARK", "2"), e.reply.text.trimmed());
    EXPECT_EQ(receipt("STATUS", "2"), "B");   // the visit's values
    EXPECT_EQ(receipt("INSUNO", "2"), "INS-1");
    EXPECT_EQ(charges("CARAMT"), QStringList{"15000"});
}

QVS_BOTH_ENGINES(PaymentEvents);
