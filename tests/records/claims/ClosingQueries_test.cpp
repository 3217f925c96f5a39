// The receipt lists of the ledger and what the daily closing stamps: invoices per
// claim group and the corporation's units with what is outstanding, and the
// receipts of closed invoices and units split by the split date.
#include "InvoiceFixture.h"

using namespace claimtest;

namespace {

// Claim numbers for the claims stored in SetUp. An invoice names one claim in REQNUM, while a
// claim names its invoice in TAXNUM as the invoice's date and number run together: 20250301 and
// 0001 give 202503010001. K2 and K4 are tied to an invoice through TAXNUM alone.
const QString K1 = "202502100001", K2 = "202502100002", K3 = "202502100003", K4 = "202502100004",
              K5 = "202502100005", K6 = "202502100006", K7 = "202502100007", K8 = "202502100008",
              K9 = "202502100009";

// Takes the list by value, so the caller's expected rows keep their order while the copy is
// sorted. The full-row comparisons need this because rows can tie on date and number.
QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

}  // namespace

class ClosingLists : public InvoiceTest {
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        // A return inside the base SetUp ends that call alone, so readiness has to be asked again
        // before rows are stored here.
        if (!ready())
            return;
        // Today's date moves the split between current and earlier receipts. With 2025 both groups
        // are filled; the test that sets 2026 finds the whole list in group 2.
        today("20250615");
        // The parent that C001 bills to, so invoices for C001's claims are expected under P001's
        // name and address. RECNUM 77 comes back as RECNO2 in the receipt rows.
        company("P001", "1", "모회사", "", {{"RECNUM", "77"}, {"ADDRS1", "서울"}});
        company("C001", "1", "가회사", "P001");
        // Has no parent workplace. Its invoice is found when the keys of C004 are asked for, but
        // stays out of the closing list.
        company("C004", "1", "빈회사", "");
        company("H0613", "1", "공단", "");
        company("A001", "1", "소회사", "");

        workplaceClaim(K1, {{"TAXNUM", "202503010001"}});
        // Shares K1's invoice but belongs to group 7. An invoice is listed once per claim group,
        // so 20250301/0001 is expected as two rows.
        workplaceClaim(K2, {{"TAXNUM", "202503010001"}, {"REQGRP", "7"}});
        workplaceClaim(K3, {{"TAXNUM", "202503020001"}});
        // Shares both invoice and group with K3, so the two claims fold into one row instead of
        // listing the invoice twice.
        workplaceClaim(K4, {{"TAXNUM", "202503020001"}});
        workplaceClaim(K5, {{"TAXNUM", "202503030001"}, {"SAUPNO", "C004"}});
        workplaceClaim(K6, {{"TAXNUM", "202503040001"}, {"DELDAT", "20250305"}});
        workplaceClaim(K7, {{"TAXNUM", "202502280001"}});
        workplaceClaim(K8, {{"TAXNUM", "202503060001"}});
        workplaceClaim(K9, {{"TAXNUM", "202503050001"}});

        // Closed, of two claim groups; open; of a workplace billed to none; of
        // cancelled claims; before the split date, closed; cancelled; open.
        invoice("20250301", "0001",
                {{"REQNUM", K1}, {"MAGDAT", "20250331"}, {"CLODAT", "20250330"}, {"PRNDAT", "20250302"}});
        invoice("20250302", "0001", {{"REQNUM", K3}, {"TAXAMT", "30000"}});
        invoice("20250303", "0001", {{"REQNUM", K5}, {"CUSTCD", "C004"}});
        invoice("20250304", "0001", {{"REQNUM", K6}});
        invoice("20250228", "0001", {{"REQNUM", K7}, {"MAGDAT", "20250228"}});
        invoice("20250306", "0001", {{"REQNUM", K8}, {"DELDAT", "20250307"}});
        invoice("20250305", "0001", {{"REQNUM", K9}});

        // Pays 10000 plus 500 VAT on 45000 and stores 34500 as its own remainder. The receipt list
        // shows that stored figure, while the closing list works out the amount afresh from all
        // the receipts that count.
        invoiceReceipt("20250301", "0001", "1", "10000",
                       {{"VATAMT", "500"}, {"MISAMT", "34500"}, {"RECDAT", "20250310"}});
        // USETYP N keeps this receipt out of the receipt list, yet it still lowers what is
        // outstanding: 45000 - 10000 - 500 - 1000 = 33500. The cancelled 999 that follows lowers
        // nothing.
        invoiceReceipt("20250301", "0001", "2", "1000", {{"USETYP", "N"}, {"RECDAT", "20250311"}});
        invoiceReceipt("20250301", "0001", "3", "999", {{"DELDAT", "20250312"}});
        // Belongs to an open invoice, so it is held back until the receipt test closes that
        // invoice. It still counts at once in the closing list: 30000 - 5000 = 25000.
        invoiceReceipt("20250302", "0001", "1", "5000", {{"RECDAT", "20250312"}});
        invoiceReceipt("20250228", "0001", "1", "3000", {{"RECDAT", "20250313"}});

        // A unit's outstanding amount also takes off its reduction: 100000 - 1000 - 40000 - 400 =
        // 58600.
        unit("1", "202503050001", "25030501", {{"REDAMT", "1000"}, {"MAGDAT", "20250331"}});
        unitReceipt("1", "202503050001", "25030501", "1", "40000",
                    {{"VATAMT", "400"}, {"MISAMT", "58600"}, {"RECDAT", "20250320"}, {"MAGDAT", "20250331"}});
        // Cancelled, so it is left out of the sum; if it counted, 58500 would remain.
        unitReceipt("1", "202503050001", "25030501", "2", "100", {{"DELDAT", "20250321"}});
        // Claimed before the split and not closed. Its receipt is offered all the same, unlike
        // that of the open unit claimed on 20250308.
        unit("3", "202502270001", "25022701", {{"REQAMT", "50000"}});
        unitReceipt("3", "202502270001", "25022701", "1", "50000", {{"RECDAT", "20250321"}});
        // Without a file name the unit counts as not written. Neither it nor its receipt of 10 is
        // expected in the closing, receipt or ledger lists.
        unit("5", "202503060001", "25030601", {{"FILENM", ""}});
        unitReceipt("5", "202503060001", "25030601", "1", "10", {{"RECDAT", "20250321"}});
        // Has no receipt, so its whole 7000 is outstanding, and the ledger by receipt date does
        // not show it.
        unit("C", "202503070001", "20250307", {{"REQAMT", "7000"}});
        unit("1", "202503080001", "25030801");
        unitReceipt("1", "202503080001", "25030801", "1", "2000", {{"RECDAT", "20250322"}});

        // Small-workplace units registered by hand.
        unit("A", "202503170001", "20250317",
             {{"REQAMT", "9000"}, {"RECAMT", "8000"}, {"RECDAT", "20250317"}, {"CUSTCD", "A001"}});
        // Kind A carries the received amount on the unit itself, with no receipt row. Here 100000
        // - 100000 leaves 0; the unit before it leaves 9000 - 8000 = 1000.
        unit("A", "202503180001", "20250318", {{"RECAMT", "100000"}, {"RECDAT", "20250318"}, {"CUSTCD", "C001"}});
        // This cancelled unit, the next one with an unregistered workplace and the last one dated
        // in April must all drop out, which holds the March list at two rows.
        unit("A", "202503190001", "20250319", {{"RECDAT", "20250319"}, {"DELDAT", "20250320"}, {"CUSTCD", "A001"}});
        unit("A", "202503200001", "20250320", {{"RECDAT", "20250320"}, {"CUSTCD", "X999"}});
        unit("A", "202504010001", "20250401", {{"RECDAT", "20250401"}, {"CUSTCD", "A001"}});
    }
};

TEST_P(ClosingLists, KeysOfAWorkplacesCurrentInvoicesNewestFirst)
{
    RIMREQTMT r;
    // Five of the seven invoices qualify. The one for cancelled claim K6 is among them, because
    // the invoice itself stands; the cancelled invoice of 20250306 and the one billed to C004 are
    // not.
    ASSERT_EQ(r.ListKeysByWorkplace("20250101", "20250331", "C001"), 5);
    EXPECT_EQ(rowsOf(r, {"TAXDAT", "TAXNUM"}), QStringList({"20250305|0001", "20250304|0001", "20250302|0001",
                                                            "20250301|0001", "20250228|0001"}));
    EXPECT_EQ(RIMREQTMT().ListKeysByWorkplace("20250101", "20250331", "C004"), 1);
    // An empty workplace gives -1 instead of the invoices of all workplaces.
    EXPECT_EQ(RIMREQTMT().ListKeysByWorkplace("20250101", "20250331", ""), -1);
}

TEST_P(ClosingLists, UnitReceiptsOfAGroupWithWhatIsOutstanding)
{
    const QStringList fields = {"REQKND", "REQNUM", "URQNUM", "REQAMT", "REQCNT", "MISAMT", "REDAMT",
                                "RECAMT", "FILENM", "RECDAT", "CUSTCD", "PRNDAT", "CUSTNM"};
    RIMREQTMT r;
    ASSERT_EQ(r.ListUnitReceipts("20250301", "20250331", "", "A"), 2);
    EXPECT_EQ(rowsOf(r, fields),
              QStringList({"A|202503180001|20250318|100000|5|0|0|100000|F20250318|20250318|C001|20250318|가회사",
                           "A|202503170001|20250317|9000|5|1000|0|8000|F20250317|20250317|A001|20250317|소회사"}));
    RIMREQTMT one;
    ASSERT_EQ(one.ListUnitReceipts("20250301", "20250331", "A001", "A"), 1);
    EXPECT_EQ(one.REQNUM.list(), QStringList({"202503170001"}));
    // Kind C is refused with -1 although a C unit exists in the period.
    EXPECT_EQ(RIMREQTMT().ListUnitReceipts("20250301", "20250331", "", "C"), -1);
}

namespace {

// The date and number must stay third and fourth: the ordering check below cuts them out of each
// expected row by position.
const QStringList kClosingFields = {"TAXTYP", "REQKND", "TAXDAT", "TAXNUM", "REQNUM", "TAXAMT", "MISAMT",
                                    "FILENM", "CUSTCD", "CUSTNM", "SAUPNO", "ADDRS1", "ADDRS2", "MAGDAT"};
const QString cI1a = "2||20250301|0001|" + K1 + "|45000|33500||P001|모회사|S-P001|서울||20250331";
// Repeats the full 45000 and 33500 of the group 2 row, so adding up the rows of this list would
// count the invoice twice.
const QString cI1b = "7||20250301|0001|" + K1 + "|45000|33500||P001|모회사|S-P001|서울||20250331";
const QString cI2 = "2||20250302|0001|" + K3 + "|30000|25000||P001|모회사|S-P001|서울||";
const QString cI7 = "2||20250305|0001|" + K9 + "|45000|45000||P001|모회사|S-P001|서울||";
// For a unit, TAXDAT carries the claim number and TAXNUM the unit number, in place of an invoice's
// date and number.
const QString cU1 = "1|1|202503050001|25030501|202503050001|100000|58600|F25030501|H0613|공단|S-H0613|||20250331";
const QString cU4 = "C|C|202503070001|20250307|202503070001|7000|7000|F20250307|H0613|공단|S-H0613|||";
const QString cU5 = "1|1|202503080001|25030801|202503080001|100000|98000|F25030801|H0613|공단|S-H0613|||";

}  // namespace

// The mode selects by the closing day of the invoice or unit: "Y" takes those with a MAGDAT, "N"
// those without, and an empty mode takes both, so the "Y" and "N" rows together make up the first
// case.
TEST_P(ClosingLists, ClosingListTakesInvoicesPerGroupAndWrittenUnitsByMode)
{
    struct Case {
        const char* mode;
        QStringList rows;  // in order: by date and number
    };
    const std::vector<Case> cases = {
        {"", {cI1a, cI1b, cI2, cI7, cU1, cU4, cU5}},
        {"Y", {cI1a, cI1b, cU1}},
        {"N", {cI2, cI7, cU4, cU5}},
    };
    for (const Case& c : cases) {
        RIMREQTMT r;
        ASSERT_EQ(r.ListForClosing("20250301", "20250331", c.mode), int(c.rows.size())) << c.mode;
        // Full rows are compared sorted because the two group rows of one invoice share date and
        // number, and their order between themselves is not fixed. The order of the list is
        // checked separately on those two columns.
        EXPECT_EQ(sortedRowsOf(r, kClosingFields), sorted(c.rows)) << c.mode;
        QStringList keys;
        for (const QString& row : c.rows)
            keys << row.section('|', 2, 3);
        EXPECT_EQ(rowsOf(r, {"TAXDAT", "TAXNUM"}), keys) << c.mode;
    }
}

// An invoice cancelled by a minus re-issue and issued anew: both re-issues stand
// received from their making (nothing outstanding, their own amount and day) in
// the closing's list and in the ledger by write date; the invoice they were made
// from keeps what its receipts leave.
TEST_P(ClosingLists, ReissuedInvoicesStandReceivedInTheClosingAndTheLedger)
{
    // Both re-issues point back to the first invoice through TAXNO2 and carry their amount in
    // RECAMT. No receipt row is stored for them, so their outstanding 0 cannot come from receipts.
    for (const auto& [taxnum, amount] : {std::pair{"0002", "-45000"}, std::pair{"0003", "45000"}})
        invoice("20250306", taxnum,
                {{"REQNUM", K9}, {"TAXNO2", "202503050001"}, {"SAVTYP", "2"}, {"REQAMT", amount},
                 {"TAXAMT", amount}, {"RECAMT", amount}, {"RECDAT", "20250306"}});

    RIMREQTMT closing;
    // The target "CST" keeps the insurer's unit 202503050001, which also falls in these two days,
    // out of the comparison.
    ASSERT_GT(closing.ListForClosing("20250305", "20250306", "", "CST"), 0);
    EXPECT_EQ(rowsOf(closing, {"TAXDAT", "TAXNUM", "TAXAMT", "MISAMT"}),
              QStringList({"20250305|0001|45000|45000", "20250306|0002|-45000|0", "20250306|0003|45000|0"}));

    RIMREQTMT ledger;
    ASSERT_GT(ledger.ListLedgerByWriteDate("20250305", "20250306", "", "CST", "", "", "ORD", "A"), 0);
    EXPECT_EQ(sorted(rowsOf(ledger, {"TAXDAT", "TAXNUM", "TAXAMT", "MISAMT", "RECAMT", "RECDAT"})),
              QStringList({"20250305|0001|45000|45000|0|", "20250306|0002|-45000|0|-45000|20250306",
                           "20250306|0003|45000|0|45000|20250306"}));
    // Counted as received, not as open.
    RIMREQTMT open;
    open.ListLedgerByWriteDate("20250305", "20250306", "", "CST", "", "N", "ORD", "A");
    EXPECT_EQ(rowsOf(open, {"TAXDAT", "TAXNUM"}), QStringList({"20250305|0001"}));
    RIMREQTMT settled;
    settled.ListLedgerByWriteDate("20250305", "20250306", "", "CST", "", "Y", "ORD", "A");
    EXPECT_EQ(sorted(rowsOf(settled, {"TAXDAT", "TAXNUM"})), QStringList({"20250306|0002", "20250306|0003"}));
}

namespace {

// TAXAMT means something else here than in the closing list: it is the receipt with its VAT, 10000
// + 500 = 10500, while the invoice's 45000 moves to REQAMT. MAGDAT is the receipt's own closing
// day, which is why rI1a ends empty although its invoice is closed.
const QStringList kReceiptClosingFields = {"GRPTYP", "TAXTYP", "REQKND", "TAXDAT", "TAXNUM", "REQNUM", "RECNUM",
                                           "REQAMT", "TAXAMT", "VATAMT", "MISAMT", "REDAMT", "RECAMT", "FILENM",
                                           "RECDAT", "CLODAT", "PRNDAT", "RECTYP", "CUSTNM", "SAUPNO", "ADDRS1",
                                           "RECNO2", "MAGDAT"};
const QString rI1a = "1|2||20250301|0001|" + K1 + "|1|45000|10500|500|34500|0|10000||20250310|20250330|20250302|1|"
                     "모회사|S-P001|서울|77|";
const QString rI1b = "1|7||20250301|0001|" + K1 + "|1|45000|10500|500|34500|0|10000||20250310|20250330|20250302|1|"
                     "모회사|S-P001|서울|77|";
// MISAMT is read from the receipt, not worked out: it shows 0 although 45000 - 3000 would leave
// 42000.
const QString rI5 = "2|2||20250228|0001|" + K7 + "|1|45000|3000|0|0|0|3000||20250313|||1|모회사|S-P001|서울|77|";
const QString rU1 = "1|1|1|202503050001|25030501|202503050001|1|100000|40400|400|58600|1000|40000|F25030501|20250320||"
                    "20250305|1|공단|S-H0613|||20250331";
const QString rU2 = "2|3|3|202502270001|25022701|202502270001|1|50000|50000|0|0|0|50000|F25022701|20250321||20250227|1|"
                    "공단|S-H0613|||";

}  // namespace

// Here the mode looks at the receipt's own closing day. Invoice 20250301 is closed, but its
// receipt has no MAGDAT and is therefore offered under "N"; rU1 alone has one and is offered under
// "Y".
TEST_P(ClosingLists, ReceiptsOfClosedInvoicesAndUnitsAreOfferedByMode)
{
    struct Case {
        const char* mode;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        // Hidden and cancelled receipts and those of open invoices and of open units
        // claimed after the split date are not offered.
        {"", {rI1a, rI1b, rU1, rI5, rU2}},
        {"Y", {rU1}},
        {"N", {rI1a, rI1b, rI5, rU2}},
    };
    for (const Case& c : cases) {
        RIMREQTMT r;
        ASSERT_EQ(r.ListReceiptsForClosing("20250301", "20250331", c.mode), int(c.rows.size())) << c.mode;
        EXPECT_EQ(sortedRowsOf(r, kReceiptClosingFields), sorted(c.rows)) << c.mode;
    }
    // Current receipts come before earlier ones, and within each group the receipt date decides.
    RIMREQTMT ordered;
    ordered.ListReceiptsForClosing("20250301", "20250331", "");
    EXPECT_EQ(rowsOf(ordered, {"GRPTYP", "RECDAT"}),
              QStringList({"1|20250310", "1|20250310", "1|20250320", "2|20250313", "2|20250321"}));

    // Once its invoice is closed, an open receipt is offered.
    RIMREQTMT().UpdateClosing("20250302", "0001", "20250401", "C1", "I");
    RIMREQTMT n;
    // Four rows before the closing, five after it. The invoice's two claims share a group, so its
    // one receipt adds a single row.
    EXPECT_EQ(n.ListReceiptsForClosing("20250301", "20250331", "N"), 5);
    EXPECT_TRUE(n.TAXDAT.list().contains("20250302"));
}

TEST_P(ClosingLists, ReceiptsOfLastYearAreEarlierWhateverTheirUnitsClosing)
{
    today("20260110");
    RIMREQTMT r;
    // The same period as before now gives six rows. The receipt of open invoice 20250302 is still
    // missing, so the wait for closing holds for invoices even on the earlier side.
    ASSERT_EQ(r.ListReceiptsForClosing("20250301", "20250331", ""), 6);
    EXPECT_EQ(sorted(r.GRPTYP.list()), QStringList({"2", "2", "2", "2", "2", "2"}));
    // The open unit claimed in March 2025 is offered now.
    EXPECT_TRUE(r.TAXDAT.list().contains("202503080001"));
}

// The insurer's units are its money on the books whether or not the corporation's
// own workplace is registered: listed with empty workplace columns; an invoice
// still needs its parent workplace. The target takes one side only.
TEST_P(ClosingLists, UnitsAreListedWithoutTheCorporationsWorkplaceAndTheTargetTakesOneSide)
{
    exec("QVSOCSD", "DELETE FROM IMCUSTMT WHERE CUSTCD = 'H0613'");
    // Works on its own copy, because QString::replace changes the string in place. Two columns are
    // emptied but the three separators stay, so the column count still matches.
    auto unregistered = [](QString row) { return row.replace("|공단|S-H0613|", "|||"); };
    const QStringList units = {unregistered(cU1), unregistered(cU4), unregistered(cU5)};
    const QStringList invoices = {cI1a, cI1b, cI2, cI7};
    struct Case {
        const char* target;
        QStringList rows;
    };
    // An empty target takes both sides, "CST" the invoices and "INS" the units.
    for (const Case& c : std::vector<Case>{{"", invoices + units}, {"CST", invoices}, {"INS", units}}) {
        RIMREQTMT r;
        ASSERT_EQ(r.ListForClosing("20250301", "20250331", "", c.target), int(c.rows.size())) << c.target;
        EXPECT_EQ(sortedRowsOf(r, kClosingFields), sorted(c.rows)) << c.target;
    }

    const QStringList unitReceipts = {QString(rU1).replace("|공단|S-H0613|", "|||"),
                                      QString(rU2).replace("|공단|S-H0613|", "|||")};
    for (const Case& c : std::vector<Case>{
             {"", QStringList{rI1a, rI1b, rI5} + unitReceipts}, {"CST", {rI1a, rI1b, rI5}}, {"INS", unitReceipts}}) {
        RIMREQTMT r;
        ASSERT_EQ(r.ListReceiptsForClosing("20250301", "20250331", "", c.target), int(c.rows.size())) << c.target;
        EXPECT_EQ(sortedRowsOf(r, kReceiptClosingFields), sorted(c.rows)) << c.target;
    }

    // The sales ledger lists them too, by write date and by receipt date.
    RIMREQTMT written;
    ASSERT_GT(written.ListLedgerByWriteDate("20250301", "20250331", "", "INS", "", "", "ORD", "A"), 0);
    EXPECT_EQ(sorted(written.TAXDAT.list()), QStringList({"202503050001", "202503070001", "202503080001"}));
    // One empty name per row shows that the missing workplace blanks the column rather than
    // dropping the unit.
    EXPECT_EQ(written.CUSTNM.list(), QStringList({"", "", ""}));
    RIMREQTMT received;
    // By receipt date the February unit joins, since its money came on 20250321, and the C unit
    // without a receipt leaves.
    ASSERT_GT(received.ListLedgerByReceiptDate("20250301", "20250331", "", "INS", "", "", "", "ORD", "A"), 0);
    EXPECT_EQ(sorted(received.TAXDAT.list()), QStringList({"202502270001", "202503050001", "202503080001"}));
}

// TEST_P bodies do not run until their suite is instantiated, so this line has to stay for the
// tests above to count.
QVS_BOTH_ENGINES(ClosingLists);
