// Receipts of tax invoices: their numbers, the invoice's totals after each receipt
// and cancel, cancels of one or every current receipt, hiding and closing.
#include <functional>
#include "InvoiceFixture.h"

using namespace claimtest;

// Takes two tax invoices of one date through receipts, cancels and closing, and checks both the
// receipt rows and the totals kept on the invoice. Receive adds a receipt and CancelReceipt
// cancels one or all; both then write the sums to the invoice, where totals() reads them back.
// Insert, Cancel, UpdateUseType and UpdateClosing are checked on the receipt rows, which
// receipts() prints as text. The second invoice is there to show that a call leaves other invoices
// alone.
class TaxInvoiceReceipts : public InvoiceTest {
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        if (!ready())
            return;
        invoice("20250315", "0001");
        invoice("20250315", "0002");
    }
    // A deposit of the amount and fee on the date ("" only a closure date).
    static IMREQTATRow deposit(const QString& recamt, const QString& vatamt, const QString& recdat,
                               const QString& taxnum = "0001")
    {
        return rowOf<IMREQTATRow>({{"TAXDAT", "20250315"},
                                   {"TAXNUM", taxnum},
                                   {"VATAMT", vatamt},
                                   {"RECAMT", recamt},
                                   {"MISAMT", "0"},
                                   {"RECDAT", recdat},
                                   {"RECPID", "TESTER"},
                                   {"RECTYP", "2"},
                                   {"USETYP", "Y"}});
    }
    // The invoice's receipt state: VATAMT, RECAMT, RECDAT, RECPID, MISUID, CLODAT, RECTYP.
    static QStringList totals(const QString& taxnum = "0001")
    {
        RIMREQTMT r;
        r.SelectByKey("20250315", taxnum);
        return {r.VATAMT, r.RECAMT, r.RECDAT, r.RECPID, r.MISUID, r.CLODAT, r.RECTYP};
    }
    static QStringList receipts(const QString& where)
    {
        // Without COALESCE a single null column would turn the whole joined text into null on
        // SQLite and PostgreSQL. "-" therefore marks a column that was never written.
        return col("SELECT TAXNUM || '/' || RECNUM || ':' || COALESCE(DELDAT, '-') || ',' || COALESCE(DELEID, '-') ||"
                   " ',' || COALESCE(REMARK, '-') FROM IMREQTAT WHERE " +
                   where + " ORDER BY TAXNUM, RECNUM");
    }
};

TEST_P(TaxInvoiceReceipts, ReceiptsAreNumberedPerInvoiceFrom1CancelledOnesCounting)
{
    RIMREQTAT m;
    // The call finds one result row even when the invoice has no receipt; only the empty RECNUM
    // tells that there is no highest number yet.
    EXPECT_EQ(m.MaxReceiptNumber("20250315", "0001"), 1);
    EXPECT_EQ(m.RECNUM.text(), "");
    auto draw = [](const QString& taxnum) {
        RIMREQTAT r;
        EXPECT_EQ(r.InsertWithNextNumber(deposit("100", "0", kDay, taxnum)), 0);
        return r.RECNUM.text();
    };
    EXPECT_EQ(draw("0001"), "1");
    EXPECT_EQ(draw("0001"), "2");
    RIMREQTAT().Cancel("20250315", "0001", "2", "20250316", "U1", "수납취소");
    // Receipt 2 is cancelled but its row stays and still counts for the highest number, so the
    // next is 3 and no number is given twice.
    EXPECT_EQ(draw("0001"), "3");
    EXPECT_EQ(draw("0002"), "1");
    EXPECT_EQ(m.MaxReceiptNumber("20250315", "0001"), 1);
    EXPECT_EQ(m.RECNUM.text(), "3");

    RIMREQTAT l;
    // Two of the three receipts are listed: the cancelled number 2 is left out, though it still
    // holds its number.
    ASSERT_EQ(l.ListByTaxInvoice("20250315", "0001"), 2);
    EXPECT_EQ(rowsOf(l, {"TAXDAT", "TAXNUM", "RECNUM", "VATAMT", "RECAMT", "MISAMT", "RECDAT", "RECPID", "RECTYP",
                         "DELDAT", "DELEID", "REMARK"}),
              QStringList({"20250315|0001|1|0|100|0|20250310|TESTER|2|||", "20250315|0001|3|0|100|0|20250310|TESTER|2|||"}));
    EXPECT_EQ(RIMREQTAT().ListByTaxInvoice("20250315", "0009"), -1);
    const db::ResultSet s = select("QVSOCSD", "SELECT USETYP, MAGDAT, ENTDAT, EDITIP FROM IMREQTAT WHERE RECNUM = 1 "
                                              "AND TAXNUM = '0001'");
    EXPECT_EQ(QStringList({s.at(0, 0), s.at(1, 0), s.at(3, 0)}), QStringList({"Y", "", "10.1.2.3"}));
    EXPECT_TRUE(isStamp(s.at(2, 0)));
}

TEST_P(TaxInvoiceReceipts, ReceivingInPartAndInFullWritesTheInvoicesTotals)
{
    RIMREQTAT first;
    EXPECT_EQ(first.Receive(deposit("20000", "0", "20250320"), "20250330"), 0);
    EXPECT_EQ(first.RECNUM.text(), "1");
    // A part payment adds to RECAMT and records the user, but RECDAT stays empty until the invoice
    // is fully received. The closure date comes from the second argument of Receive.
    EXPECT_EQ(totals(), QStringList({"0", "20000", "", "TESTER", "", "20250330", "2"}));
    // Only a closure date: the user is kept as the one who recorded no deposit.
    RIMREQTAT().Receive(deposit("0", "0", ""), "20250331");
    // This call still stores a receipt, number 2 with an amount of 0, which is why the next
    // deposit is number 3. RECPID is emptied and the user moves to MISUID.
    EXPECT_EQ(totals(), QStringList({"0", "20000", "", "", "TESTER", "20250331", "2"}));
    // Settled with a fee: fully received on the deposit date.
    RIMREQTAT().Receive(deposit("24000", "1000", "20250325"), "");
    // 20000 + 0 + 24000 = 44000 received, and with the fee of 1000 that makes 45000. Now RECDAT is
    // set, while MISUID and the closure date are cleared.
    EXPECT_EQ(totals(), QStringList({"1000", "44000", "20250325", "TESTER", "", "", "2"}));
    EXPECT_EQ(totals("0002"), QStringList({"0", "0", "", "", "", "", "1"}));

    // A cancel writes the sums anew and empties the receipt date.
    RIMREQTAT().CancelReceipt("20250315", "0001", "3", "20250326", "U1", "수납취소", "3");
    // Without receipt 3 the sum falls back to 20000 and the fee to 0. RECPID is emptied too, and
    // RECTYP takes the last argument of CancelReceipt.
    EXPECT_EQ(totals(), QStringList({"0", "20000", "", "", "", "", "3"}));
    RIMREQTAT().CancelReceipt("20250315", "0001", "", "20250327", "U1", "수납취소", "1");
    // An empty receipt number cancels all that are left. The invoice then holds "0", although
    // SumByTaxInvoice gives empty sums when no receipt is current.
    EXPECT_EQ(totals(), QStringList({"0", "0", "", "", "", "", "1"}));

    // A bad amount is refused before anything is written.
    EXPECT_THROW(RIMREQTAT().Receive(deposit("", "0", "20250320"), ""), db::ConversionError);
    EXPECT_THROW(RIMREQTAT().Receive(deposit("100", "x", "20250320"), ""), db::ConversionError);
    // Three rows remain: cancels keep their rows, and the two refused deposits added none.
    EXPECT_EQ(count("QVSOCSD", "IMREQTAT"), 3);
}

TEST_P(TaxInvoiceReceipts, SumsAreEmptyWhenNoReceiptIsCurrentAndCountHiddenOnes)
{
    auto sums = [] {
        RIMREQTAT s;
        EXPECT_EQ(s.SumByTaxInvoice("20250315", "0001"), 1);
        return QStringList({s.VATAMT.list().value(0, "<none>"), s.RECAMT.list().value(0, "<none>")});
    };
    EXPECT_EQ(sums(), QStringList({"", ""}));
    invoiceReceipt("20250315", "0001", "1", "300", {{"VATAMT", "10"}});
    invoiceReceipt("20250315", "0001", "2", "500", {{"USETYP", "N"}});
    invoiceReceipt("20250315", "0002", "1", "900");
    // 300 + 500 = 800: the second receipt is hidden by USETYP "N" but its money still counts. The
    // 900 belongs to the other invoice.
    EXPECT_EQ(sums(), QStringList({"10", "800"}));
    RIMREQTAT().Cancel("20250315", "0001", "", "20250316", "U1", "수납취소");
    EXPECT_EQ(sums(), QStringList({"", ""}));
}

TEST_P(TaxInvoiceReceipts, CancelOfEveryReceiptLeavesEarlierCancelsAsTheyWere)
{
    invoiceReceipt("20250315", "0001", "1", "100");
    invoiceReceipt("20250315", "0001", "2", "200", {{"DELDAT", "20250301"}, {"DELEID", "U0"}, {"REMARK", "먼저"}});
    invoiceReceipt("20250315", "0001", "3", "300");
    invoiceReceipt("20250315", "0002", "1", "400");
    // A known mark in EDTDAT shows afterwards which rows the cancel wrote to: receipt 1 gets a new
    // stamp, receipt 2 keeps "old".
    exec("QVSOCSD", "UPDATE IMREQTAT SET EDTDAT = 'old'");
    EXPECT_EQ(RIMREQTAT().Cancel("20250315", "0001", "", "20250316", "U1", "수납취소"), 0);
    EXPECT_EQ(receipts("1 = 1"), QStringList({"0001/1:20250316,U1,수납취소", "0001/2:20250301,U0,먼저",
                                              "0001/3:20250316,U1,수납취소", "0002/1:-,-,-"}));
    EXPECT_EQ(col("SELECT EDTDAT FROM IMREQTAT WHERE RECNUM = 2 AND TAXNUM = '0001'"), QStringList({"old"}));
    EXPECT_TRUE(isStamp(col("SELECT EDTDAT FROM IMREQTAT WHERE RECNUM = 1 AND TAXNUM = '0001'").value(0)));
    // One receipt: only that one, cancelled or not.
    RIMREQTAT().Cancel("20250315", "0001", "2", "20250317", "U2", "다시");
    // A cancel that names its receipt overwrites the date, user and remark of an earlier cancel;
    // only the cancel of all skips such rows.
    EXPECT_EQ(receipts("RECNUM = 2"), QStringList({"0001/2:20250317,U2,다시"}));
}

TEST_P(TaxInvoiceReceipts, AReceiptNumberThatIsNoNumberIsRefusedBeforeAnythingRuns)
{
    invoiceReceipt("20250315", "0001", "1", "100");
    // An empty number is refused by UpdateUseType, while Cancel reads it as every current receipt.
    // The calls are stored as functions so that each one runs inside its own EXPECT_THROW.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"Insert", [] {
             IMREQTATRow r = deposit("1", "0", kDay);
             r.RECNUM = "x";
             RIMREQTAT().Insert(r);
         }},
        {"Cancel", [] { RIMREQTAT().Cancel("20250315", "0001", "one", "20250316", "U1", "x"); }},
        {"UpdateUseType", [] { RIMREQTAT().UpdateUseType("20250315", "0001", "", "N"); }},
        {"UpdateClosing", [] { RIMREQTAT().UpdateClosing("20250315", "0001", "1.x", "20250331", "C1", "I"); }},
    };
    for (const auto& [name, call] : calls)
        EXPECT_THROW(call(), db::ConversionError) << name;
    // The deposit carries no receipt number, and Insert does not draw one; that is left to
    // InsertWithNextNumber.
    EXPECT_THROW(RIMREQTAT().Insert(deposit("1", "0", kDay)), db::DbError);
    EXPECT_EQ(receipts("1 = 1"), QStringList({"0001/1:-,-,-"}));
    EXPECT_EQ(col("SELECT COALESCE(MAGDAT, '-') || USETYP FROM IMREQTAT"), QStringList({"-Y"}));
}

TEST_P(TaxInvoiceReceipts, ClosingByModeAndHidingChangeOneReceipt)
{
    invoiceReceipt("20250315", "0001", "1", "100");
    invoiceReceipt("20250315", "0001", "2", "200");
    struct Case {
        const char* mode;
        QString closedBefore, after;
    };
    // "I" closes only a receipt that is still open, so 20250331 survives. "D" empties the closing
    // date, and "X" writes the new date over an existing one.
    const std::vector<Case> cases = {
        {"I", "", "20250401"}, {"I", "20250331", "20250331"}, {"D", "20250331", ""},
        {"D", "", ""},         {"X", "20250331", "20250401"},
    };
    for (const Case& c : cases) {
        exec("QVSOCSD", "UPDATE IMREQTAT SET MAGDAT = :M", {{"M", db::Value::fromText(c.closedBefore)}});
        const QString magdat = QLatin1String(c.mode) == "D" ? QString() : QStringLiteral("20250401");
        RIMREQTAT().UpdateClosing("20250315", "0001", "1", magdat, magdat.isEmpty() ? "" : "C2", c.mode);
        // Both rows start with the same closing date and only receipt 1 is named, so the second
        // value must still be the one from before.
        EXPECT_EQ(col("SELECT COALESCE(MAGDAT, '') FROM IMREQTAT ORDER BY RECNUM"),
                  QStringList({c.after, c.closedBefore}))
            << c.mode << " " << c.closedBefore.toStdString();
    }
    RIMREQTAT().UpdateUseType("20250315", "0001", "2", "N");
    EXPECT_EQ(col("SELECT USETYP FROM IMREQTAT ORDER BY RECNUM"), QStringList({"Y", "N"}));
}

QVS_BOTH_ENGINES(TaxInvoiceReceipts);
