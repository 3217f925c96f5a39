// The print log of tax invoices: serials per invoice and print date, the first
// print's stamp on the invoice, and the lists.
#include "InvoiceFixture.h"
#include "platform/core/Settings.h"

using namespace claimtest;

// Logs prints of tax invoices through LogPrint and Insert and reads them back from the lists.
// print() returns the serial that LogPrint drew, and stamp() reads the print columns of the
// invoice, so each step can compare the log with the invoice. The serial starts again at 1 for
// each invoice and print date, while the stamp keeps the first print alone.
class TaxInvoicePrints : public InvoiceTest {
protected:
    static QString print(const QString& taxnum, const QString& prndat, const QString& lstdat = "20250409")
    {
        RIMREQTDT r;
        EXPECT_EQ(r.LogPrint("20250315", taxnum, prndat, lstdat), 0);
        return r.PRNNUM.text();
    }
    static QStringList stamp(const QString& taxnum)
    {
        RIMREQTMT r;
        r.SelectByKey("20250315", taxnum);
        return {r.PRNDAT, r.PRNTID, r.PRNCNT};
    }
};

TEST_P(TaxInvoicePrints, PrintsAreNumberedPerDateAndOnlyTheFirstStampsTheInvoice)
{
    invoice("20250315", "0001");
    EXPECT_EQ(print("0001", "20250320"), "1");
    EXPECT_EQ(stamp("0001"), QStringList({"20250320", "TESTER", "1"}));
    // The log takes its user from this global at the time of the print, so serials 2 and 3 are
    // logged under OTHER.
    G_UserId = "OTHER";
    EXPECT_EQ(print("0001", "20250320"), "2");
    EXPECT_EQ(print("0001", "20250320"), "3");
    // Reprints from the issued list log under the write date, with serials of their own.
    EXPECT_EQ(print("0001", "20250315"), "1");
    EXPECT_EQ(print("0001", "20250321", "20250415"), "1");
    // After five prints PRNCNT is still 1: it belongs to the first stamp and does not count
    // reprints.
    EXPECT_EQ(stamp("0001"), QStringList({"20250320", "TESTER", "1"}));
    // An invoice that is not stored logs its print all the same.
    EXPECT_EQ(print("0002", "20250320"), "1");

    RIMREQTDT l;
    ASSERT_EQ(l.ListPrints("20250315", "0001", "20250320"), 3);
    EXPECT_EQ(rowsOf(l, {"TAXDAT", "TAXNUM", "PRNDAT", "PRNNUM", "PRNTID"}),
              QStringList({"20250315|0001|20250320|1|TESTER", "20250315|0001|20250320|2|OTHER",
                           "20250315|0001|20250320|3|OTHER"}));
    // An empty invoice number and print date leave those filters out: five prints of 0001 and one
    // of 0002.
    EXPECT_EQ(RIMREQTDT().ListPrints("20250315", "", ""), 6);
    EXPECT_EQ(RIMREQTDT().ListPrints("20250316", "", ""), -1);
    RIMREQTDT latest;
    ASSERT_EQ(latest.ListPrintsOfInvoice("20250315", "0001"), 5);
    // The list of one invoice starts with the latest print date.
    EXPECT_EQ(rowsOf(latest, {"PRNDAT", "PRNNUM", "LSTDAT"}).value(0), "20250321|1|20250415");
    EXPECT_EQ(RIMREQTDT().ListPrintsOfInvoice("20250315", "0003"), -1);
    RIMREQTDT m;
    EXPECT_EQ(m.MaxPrintNumber("20250315", "0001", "20250320"), 1);
    EXPECT_EQ(m.PRNNUM.text(), "3");
    EXPECT_EQ(m.MaxPrintNumber("20250315", "0001", "20250322"), 1);
    EXPECT_EQ(m.PRNNUM.text(), "");
}

TEST_P(TaxInvoicePrints, InsertWritesTheLoginUserAndRefusesANumberThatIsNone)
{
    IMREQTDTRow r = rowOf<IMREQTDTRow>(
        {{"TAXDAT", "20250315"}, {"TAXNUM", "0001"}, {"PRNDAT", "20250320"}, {"PRNNUM", "4"}, {"LSTDAT", "20250409"},
         {"PRNTID", "SOMEONE"}});
    EXPECT_EQ(RIMREQTDT().Insert(r), 0);
    // The PRNTID in the row is ignored; the login user is written instead.
    EXPECT_EQ(col("SELECT PRNTID || '/' || LSTDAT FROM IMREQTDT"), QStringList({"TESTER/20250409"}));
    EXPECT_TRUE(isStamp(col("SELECT ENTDAT FROM IMREQTDT").value(0)));
    r.PRNNUM = "4번";
    EXPECT_THROW(RIMREQTDT().Insert(r), db::ConversionError);
    r.PRNNUM = "";
    // An empty serial is refused as well, so Insert does not draw the next one as LogPrint does.
    EXPECT_THROW(RIMREQTDT().Insert(r), db::DbError);
    EXPECT_EQ(count("QVSOCSD", "IMREQTDT"), 1);
}

QVS_BOTH_ENGINES(TaxInvoicePrints);
