// The receipt desk of the sales ledger: receipts against invoices and units with
// the totals, paid date and remark they leave, their cancels, and the receipts it
// refuses without writing anything.
#include "InvoiceFixture.h"
#include "records/claims/LedgerReceipts.h"
#include "records/claims/RIMREQUET.h"

#include <functional>

using namespace claimtest;
using claims::LedgerReceipt;
using claims::ReceiptResult;

// Exercises receipts and cancels on one seeded invoice and one seeded unit, comparing three
// things: the result returned, the receipt rows written, and the totals left on the invoice or
// unit. The onInvoice and onUnit helpers send a receipt to those fixed keys, and the state helpers
// read the row back from the database afterwards. Rules shared by both kinds run from case tables,
// while separate tests cover where they differ, such as fees and recovery. Steps within a test
// build on each other, because receipt numbers and totals carry on from the earlier calls.
class LedgerDesk : public InvoiceTest {
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        // Without a ready database there is nothing to insert into, so the seeding is skipped.
        if (!ready())
            return;
        invoice("20250315", "0001");  // 45000 billed
        unit("1", "202503100001", "25031001");  // 100000 claimed
    }
    // The invoice's VATAMT, RECAMT, RECDAT, RECPID, MISUID, CLODAT, RECTYP.
    static QStringList invoiceState()
    {
        // A fresh record is read on each call, so the tests compare what was stored and not values
        // left over from the receipt call.
        RIMREQTMT r;
        r.SelectByKey("20250315", "0001");
        return {r.VATAMT, r.RECAMT, r.RECDAT, r.RECPID, r.MISUID, r.CLODAT, r.RECTYP};
    }
    // The unit's REDAMT, RECAMT, RECDAT, RECPID, MISUID.
    static QStringList unitState()
    {
        RIMREQUET r;
        r.SelectByKey("1", "202503100001", "25031001");
        return {r.REDAMT, r.RECAMT, r.RECDAT, r.RECPID, r.MISUID};
    }
    static ReceiptResult onInvoice(const LedgerReceipt& r) { return claims::receiveOnInvoice("20250315", "0001", r); }
    static ReceiptResult onUnit(const LedgerReceipt& r)
    {
        return claims::receiveOnUnit("1", "202503100001", "25031001", r);
    }
};

TEST_P(LedgerDesk, AnInvoicePaidInTwoPartsGetsItsPaidDateWhenReceivedAndFeesMeetAndACancelEmptiesIt)
{
    // The amount may carry a thousands comma: "20,000" is stored as 20000. With 25000 still open,
    // the invoice gets a receiver but no paid date.
    EXPECT_EQ(onInvoice({.RECAMT = "20,000", .RECDAT = "20250320", .CLODAT = "", .RECTYP = "1", .MISTXT = "분할"}),
              ReceiptResult::Received);
    EXPECT_EQ(invoiceState(), QStringList({"0", "20000", "", "TESTER", "", "", "1"}));
    EXPECT_EQ(claims::outstandingOfInvoice("20250315", "0001"), "25000");
    // The fee counts towards the invoice: 20000 + 24700 + 300 = 45000, so this receipt's date
    // becomes the paid date.
    EXPECT_EQ(onInvoice({.RECAMT = "24700", .VATAMT = "300", .RECDAT = "20250325", .RECTYP = "2", .MISTXT = "완납"}),
              ReceiptResult::Received);
    EXPECT_EQ(invoiceState(), QStringList({"300", "44700", "20250325", "TESTER", "", "", "2"}));
    // MISAMT keeps what was outstanding after each receipt, 25000 and then 0.
    EXPECT_EQ(col("SELECT RECNUM || ':' || RECAMT || '/' || VATAMT || '/' || MISAMT || '/' || RECDAT || '/' || RECPID "
                  "FROM IMREQTAT ORDER BY RECNUM"),
              QStringList({"1:20000/0/25000/20250320/TESTER", "2:24700/300/0/20250325/TESTER"}));
    // The later remark has taken the place of 분할.
    EXPECT_EQ(ReadTextIMREQTMT("20250315", "0001"), "완납");
    EXPECT_EQ(claims::outstandingOfInvoice("20250315", "0001"), "0");

    // No receipt has number 9, so the cancel returns false and changes nothing.
    EXPECT_FALSE(claims::cancelInvoiceReceipt("20250315", "0001", "9", "20250326", "1"));
    EXPECT_TRUE(claims::cancelInvoiceReceipt("20250315", "0001", "1", "20250326", "1"));
    // Only receipt 1 is taken off: 44700 - 20000 = 24700, while the fee of 300 belongs to receipt
    // 2 and stays. The invoice is no longer covered, so its paid date and receiver are emptied.
    EXPECT_EQ(invoiceState(), QStringList({"300", "24700", "", "", "", "", "1"}));
    // A cancelled receipt stays in the table with date, user and remark, so its number remains
    // visible.
    EXPECT_EQ(col("SELECT RECNUM || ':' || COALESCE(DELDAT, '-') || ',' || COALESCE(DELEID, '-') || ',' || "
                  "COALESCE(REMARK, '-') FROM IMREQTAT ORDER BY RECNUM"),
              QStringList({"1:20250326,TESTER,수납취소", "2:-,-,-"}));
    // A receipt can be cancelled once; a second pass would take its 20000 off the total again.
    EXPECT_FALSE(claims::cancelInvoiceReceipt("20250315", "0001", "1", "20250327", "1"));
    EXPECT_EQ(ReadTextIMREQTMT("20250315", "0001"), "완납");
}

// A deposit the daily closing closed is not cancelled, for an invoice or a unit:
// the cancel is refused naming the deposit, its closing and the tab that cancels
// it, and writes nothing; once that closing is cancelled the deposit is cancelled.
TEST_P(LedgerDesk, ADepositTheClosingClosedIsCancelledOnlyAfterItsClosingIsCancelled)
{
    struct Case {
        const char* name;
        const char* table;
        std::function<ReceiptResult()> receive;
        std::function<bool(QString*)> cancel;
    };
    // The helpers are static members, so the lambdas can call them without capturing the test.
    const std::vector<Case> cases = {
        {"invoice", "IMREQTAT",
         [] { return onInvoice({.RECAMT = "20000", .RECDAT = "20250320", .RECTYP = "1"}); },
         [](QString* refusal) { return claims::cancelInvoiceReceipt("20250315", "0001", "1", "20250326", "1", refusal); }},
        {"unit", "IMREQUFT", [] { return onUnit({.RECAMT = "20000", .RECDAT = "20250320", .RECTYP = "1"}); },
         [](QString* refusal) {
             return claims::cancelUnitReceipt("1", "202503100001", "25031001", "1", "20250326", "", refusal);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.receive(), ReceiptResult::Received);
        const QString table = QString::fromLatin1(c.table);
        // Stands in for the daily closing by filling its date and user directly. The table holds
        // just the one receipt, so no WHERE is needed.
        exec("QVSOCSD", "UPDATE " + table + " SET MAGDAT = '20250321', MAGAID = 'TESTER'");
        QString refusal;
        EXPECT_FALSE(c.cancel(&refusal));
        // The text carries receipt number, receipt date and closing date, all taken from the row:
        // 1, 2025-03-20 and 2025-03-21.
        EXPECT_EQ(
            refusal.toStdString(),
            "이미 일일마감이 완료 되었습니다.\r\n\r\n입금 1번(입금일자 2025-03-20): 2025-03-21 마감\r\n\r\n일일마감의 "
            "\"기간별매출대장 입금일자별 마감\" 탭에서 그 날의 마감을 취소를 하신 후 취소하실 수 있습니다. "
            "취소된 자료는 없습니다.");
        // An empty DELDAT shows that the refusal came before anything was written.
        EXPECT_EQ(col("SELECT COALESCE(DELDAT, '') FROM " + table), QStringList{""});
        exec("QVSOCSD", "UPDATE " + table + " SET MAGDAT = NULL, MAGAID = NULL");
        // Cleared so that the check after the cancel sees only what the successful call leaves in
        // it.
        refusal.clear();
        EXPECT_TRUE(c.cancel(&refusal));
        EXPECT_TRUE(refusal.isEmpty());
        EXPECT_EQ(col("SELECT DELDAT FROM " + table), QStringList{"20250326"});
    }
    // Index 1 is RECAMT in both state lists; each 20000 has been taken off again.
    EXPECT_EQ(invoiceState().value(1), "0");
    EXPECT_EQ(unitState().value(1), "0");
}

TEST_P(LedgerDesk, AClosingDateAloneRecordsAZeroReceiptAndTheCloser)
{
    // With no receipt date the typed 5000 is not booked: the receipt records 0 and the full 45000
    // stays outstanding. The user goes into MISUID as closer, and RECPID stays empty.
    EXPECT_EQ(onInvoice({.RECAMT = "5000", .RECDAT = "", .CLODAT = "20250331", .RECTYP = "1"}),
              ReceiptResult::Received);
    EXPECT_EQ(invoiceState(), QStringList({"0", "0", "", "", "TESTER", "20250331", "1"}));
    EXPECT_EQ(col("SELECT RECAMT || '/' || MISAMT || '/' || COALESCE(RECDAT, '') FROM IMREQTAT"),
              QStringList({"0/45000/"}));
    EXPECT_EQ(onUnit({.RECDAT = "", .CLODAT = "20250331"}), ReceiptResult::Received);
    EXPECT_EQ(unitState(), QStringList({"0", "0", "", "", "TESTER"}));
}

TEST_P(LedgerDesk, AUnitIsPaidWhenReceivedAndRecoveryMeetItsClaimAndACancelTakesOffOnlyTheRecoveryTyped)
{
    // Recovery reduces the claim like money received: 100000 - 60000 - 5000 = 35000 outstanding,
    // so there is no paid date yet.
    EXPECT_EQ(onUnit({.RECAMT = "60000", .REDAMT = "5000", .RECDAT = "20250320", .RECTYP = "1"}),
              ReceiptResult::Received);
    EXPECT_EQ(unitState(), QStringList({"5000", "60000", "", "TESTER", ""}));
    EXPECT_EQ(claims::outstandingOfUnit("1", "202503100001", "25031001"), "35000");
    // 93000 received and 7000 recovered make 100000, which sets the paid date to this receipt's
    // date.
    EXPECT_EQ(onUnit({.RECAMT = "33000", .REDAMT = "2000", .RECDAT = "20250322", .RECTYP = "1", .MISTXT = "공단"}),
              ReceiptResult::Received);
    EXPECT_EQ(unitState(), QStringList({"7000", "93000", "20250322", "TESTER", ""}));
    EXPECT_EQ(ReadTextIMREQUET("1", "202503100001", "25031001", "TXT2"), "공단");
    EXPECT_EQ(col("SELECT RECNUM || ':' || MISAMT FROM IMREQUFT ORDER BY RECNUM"), QStringList({"1:35000", "2:0"}));

    // The received amount comes from the receipt, but the recovery to take off is the last
    // argument: 93000 - 33000 = 60000 and 7000 - 2000 = 5000.
    EXPECT_TRUE(claims::cancelUnitReceipt("1", "202503100001", "25031001", "2", "20250323", "2000"));
    EXPECT_EQ(unitState(), QStringList({"5000", "60000", "", "", ""}));
    // The 9000 typed is more than the 5000 still held, and the recovery stops at 0 instead of
    // going negative.
    EXPECT_TRUE(claims::cancelUnitReceipt("1", "202503100001", "25031001", "1", "20250323", "9000"));
    EXPECT_EQ(unitState(), QStringList({"0", "0", "", "", ""}));
}

TEST_P(LedgerDesk, FeesOnAUnitReceiptDoNotMakeItPaid)
{
    // 99000 and a fee of 1000 bring the outstanding amount to 0, but the paid date looks only at
    // received plus recovered, 99000 of 100000. An invoice differs here: its fee does count.
    EXPECT_EQ(onUnit({.RECAMT = "99000", .VATAMT = "1000", .RECDAT = "20250320", .RECTYP = "2"}),
              ReceiptResult::Received);
    EXPECT_EQ(unitState(), QStringList({"0", "99000", "", "TESTER", ""}));
    EXPECT_EQ(claims::outstandingOfUnit("1", "202503100001", "25031001"), "0");
}

TEST_P(LedgerDesk, RefusedReceiptsWriteNothing)
{
    invoice("20250315", "0002", {{"DELDAT", "20250316"}});
    // This DELDAT has a time after the date, the invoice's is a date alone; either form marks the
    // row as cancelled.
    unit("1", "202503100001", "25031009", {{"DELDAT", "20250316 101010"}});
    // Valid in itself, so the first two cases can be refused only because of the row they name.
    const LedgerReceipt ok{.RECAMT = "1000", .RECDAT = "20250320", .RECTYP = "1", .MISTXT = "x"};
    struct Case {
        const char* what;
        QString taxnum, urqnum;
        LedgerReceipt receipt;
        ReceiptResult expected;
    };
    // Each case runs against both kinds. The excess is a single won either way: 45000 + 1 against
    // 45000 on the invoice, and 45000 + 1 + 55000 = 100001 against 100000 on the unit. The date
    // 20250230 has eight digits but is no calendar day, and the fee of -5 is refused although 10 -
    // 5 would fit.
    const Case cases[] = {
        {"missing", "0009", "25031099", ok, ReceiptResult::Missing},
        {"cancelled", "0002", "25031009", ok, ReceiptResult::Missing},
        {"above what is outstanding", "0001", "25031001",
         {.RECAMT = "45000", .VATAMT = "1", .REDAMT = "55000", .RECDAT = "20250320"}, ReceiptResult::Exceeds},
        {"receipt date no date", "0001", "25031001", {.RECAMT = "1", .RECDAT = "20250230"}, ReceiptResult::BadDate},
        {"closing date no date", "0001", "25031001", {.RECDAT = "", .CLODAT = "2025-03"}, ReceiptResult::BadDate},
        {"amount no number", "0001", "25031001", {.RECAMT = "1만", .RECDAT = "20250320"}, ReceiptResult::BadAmount},
        {"negative fee", "0001", "25031001", {.RECAMT = "10", .VATAMT = "-5", .RECDAT = "20250320"},
         ReceiptResult::BadAmount},
        {"no date", "0001", "25031001", {.RECAMT = "10"}, ReceiptResult::NoDate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(claims::receiveOnInvoice("20250315", c.taxnum, c.receipt), c.expected);
        EXPECT_EQ(claims::receiveOnUnit("1", "202503100001", c.urqnum, c.receipt), c.expected);
    }
    // Checked after all cases, so a row written by any one of them shows up here.
    EXPECT_EQ(count("QVSOCSD", "IMREQTAT"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMREQUFT"), 0);
    EXPECT_EQ(invoiceState(), QStringList({"0", "0", "", "", "", "", "1"}));
    EXPECT_EQ(unitState(), QStringList({"0", "0", "", "", ""}));
    EXPECT_EQ(ReadTextIMREQTMT("20250315", "0001"), "");
}

// A receipt carrying what its desk showed of the invoice or unit is refused,
// nothing written, when the held row no longer reads so; it is told what the row
// reads instead, and taken on that.
TEST_P(LedgerDesk, AReceiptOnARowChangedSinceShownIsRefusedAndWritesNothing)
{
    // These receipts carry no shown values and are taken without a comparison; they move the rows
    // away from what the cases below claim to have seen.
    ASSERT_EQ(onInvoice({.RECAMT = "20000", .RECDAT = "20250320", .RECTYP = "1"}), ReceiptResult::Received);
    ASSERT_EQ(onUnit({.RECAMT = "30000", .VATAMT = "500", .REDAMT = "5000", .RECDAT = "20250320", .RECTYP = "2"}),
              ReceiptResult::Received);
    struct Case {
        const char* what;
        claims::ReceiptShown listed, now;
        std::function<ReceiptResult(const LedgerReceipt&, claims::ReceiptShown*)> receive;
    };
    // Fields left out of a shown value count as 0. The invoice case misses the 20000 received. The
    // unit case has the received amount right and misses only fee and recovery, so those are
    // compared too.
    const Case cases[] = {
        {"invoice",
         {.TAXAMT = 45000},
         {.TAXAMT = 45000, .RECAMT = 20000},
         [](const LedgerReceipt& r, claims::ReceiptShown* now) {
             return claims::receiveOnInvoice("20250315", "0001", r, now);
         }},
        {"unit",
         {.TAXAMT = 100000, .RECAMT = 30000},
         {.TAXAMT = 100000, .RECAMT = 30000, .VATAMT = 500, .REDAMT = 5000},
         [](const LedgerReceipt& r, claims::ReceiptShown* now) {
             return claims::receiveOnUnit("1", "202503100001", "25031001", r, now);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LedgerReceipt r{.RECAMT = "1000", .RECDAT = "20250321", .RECTYP = "1", .MISTXT = "x", .shown = c.listed};
        claims::ReceiptShown now;
        // The refused call fills now with the values held in the row, which the next call sends
        // back as shown.
        EXPECT_EQ(c.receive(r, &now), ReceiptResult::Changed);
        EXPECT_TRUE(now == c.now);
        r.shown = now;
        // The last argument may be null when the caller does not want the held values.
        EXPECT_EQ(c.receive(r, nullptr), ReceiptResult::Received);
    }
    // The accepted retry is number 2, so the refused attempt left neither a row nor a gap in the
    // numbers.
    EXPECT_EQ(col("SELECT RECNUM || ':' || RECAMT FROM IMREQTAT ORDER BY RECNUM"), QStringList({"1:20000", "2:1000"}));
    EXPECT_EQ(col("SELECT RECNUM || ':' || RECAMT FROM IMREQUFT ORDER BY RECNUM"), QStringList({"1:30000", "2:1000"}));
}

TEST_P(LedgerDesk, AnEmptyAmountCountsAsZero)
{
    // Both an empty text and a blank one are read as 0, not refused as BadAmount. The receipt date
    // is given, so a zero receipt is written and the whole 45000 stays outstanding.
    EXPECT_EQ(onInvoice({.RECAMT = "", .VATAMT = " ", .RECDAT = "20250320", .RECTYP = "1"}), ReceiptResult::Received);
    EXPECT_EQ(col("SELECT RECAMT || '/' || VATAMT || '/' || MISAMT FROM IMREQTAT"), QStringList({"0/0/45000"}));
}

QVS_BOTH_ENGINES(LedgerDesk);
