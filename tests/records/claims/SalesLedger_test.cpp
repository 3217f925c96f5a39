// The sales ledgers on one fixture: invoices of groups "2", "7" and "8" with their
// receipts, the corporation's units of every group with theirs, and the visits of
// the workplace claims; each kind, group, flag, payment kind and sort key.
#include "InvoiceFixture.h"

using namespace claimtest;

namespace {

// Workplace claims and the invoices they carry.
const QString K1 = "202502100001", K2 = "202502100002", K3 = "202502100003", K4 = "202502100004",
              K5 = "202502100005", K6 = "202502100006", K7 = "202502100007", K8 = "202502100008";

// Takes the list by value, so the caller's copy keeps its order. Expected rows go through it
// before they are compared with sortedRowsOf, which leaves the order of a read to the checks that
// name a sort key.
QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

}  // namespace

// One set of rows serves every test of the suite, so a row added here changes the expected lists
// and counts of several of them. A claim's TAXNUM is the invoice's date and number run together,
// 20250301 and 0001 giving 202503010001. A visit reaches its claim by CRQNUM and its unit by
// URQNUM.
class SalesLedgers : public InvoiceTest {
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        // A return inside the base set-up does not end this one, so readiness is asked again
        // before the first row is written.
        if (!ready())
            return;
        // The receipt date ledger takes the year of its split from the current day, so the day is
        // pinned. On the real clock rows would move between its two parts as the years pass.
        today("20250615");
        company("P001", "1", "모회사", "", {{"RECNUM", "77"}, {"CEONME", "김대표"}});
        company("P002", "1", "딴모회사", "");
        // The fourth value is the parent. The ledgers name the parent and not the workplace, so a
        // claim of C002 shows up under P001.
        company("C001", "1", "가회사", "P001");
        company("C002", "1", "나회사", "P001");
        company("C003", "1", "다회사", "P002");
        company("H0613", "1", "공단", "");
        company("A001", "1", "소회사", "");

        workplaceClaim(K1, {{"TAXNUM", "202503010001"}});
        workplaceClaim(K2, {{"TAXNUM", "202502280001"}, {"SAUPNO", "C002"}});
        // K3 and K4 carry the same invoice from groups "2" and "7", which makes the write date
        // ledger list invoice 202503060001 once for each group.
        workplaceClaim(K3, {{"TAXNUM", "202503060001"}});
        workplaceClaim(K4, {{"TAXNUM", "202503060001"}, {"REQGRP", "7"}});
        workplaceClaim(K5, {{"TAXNUM", "202503070001"}, {"REQGRP", "8"}, {"SAUPNO", "C003"}});
        // K6 is cancelled and is the only claim of invoice 202503090001. That keeps the invoice
        // out of both ledgers, while ReceiptDateRange and ListByWorkplace still find it.
        workplaceClaim(K6, {{"TAXNUM", "202503090001"}, {"DELDAT", "20250309"}});
        workplaceClaim(K7, {{"TAXNUM", "202503110001"}});
        workplaceClaim(K8, {{"TAXNUM", "202503080001"}});

        // Settled with a fee; before the split date and partly received; carried by
        // claims of two groups, never printed; of another parent; cancelled; of
        // cancelled claims only; a minus re-issue of the first; settled by its own
        // columns without a receipt date.
        invoice("20250301", "0001", {{"REQNUM", K1}, {"VATAMT", "1000"}, {"RECAMT", "44000"}, {"RECDAT", "20250320"},
                                     {"PRNDAT", "20250306"}});
        // Its receipts fall in March but it was issued before 1 March: the write date ledger for
        // March leaves it out, and the receipt date ledger puts it among the earlier receivables.
        invoice("20250228", "0001",
                {{"REQNUM", K2}, {"CUSTCD", "C002"}, {"TAXAMT", "30000"}, {"REQAMT", "30000"}, {"RECAMT", "20000"},
                 {"PRNDAT", "20250226"}});
        invoice("20250306", "0001", {{"REQNUM", K4}});
        // The receipts stored for it below, 5000, 2000 and 1000, make up the 8000, so 37000 of the
        // 45000 stays open. It has no receipt date of its own.
        invoice("20250307", "0001", {{"REQNUM", K5}, {"CUSTCD", "C003"}, {"RECAMT", "8000"}, {"PRNDAT", "20250308"}});
        invoice("20250308", "0001", {{"REQNUM", K8}, {"DELDAT", "20250309"}});
        invoice("20250309", "0001", {{"REQNUM", K6}, {"RECDAT", "20250302"}});
        // No claim carries 202503100001, the re-issue's own number. It gets its claim group and
        // its visits through TAXNO2, the number of the invoice it was made from.
        invoice("20250310", "0001",
                {{"REQNUM", K1}, {"TAXNO2", "202503010001"}, {"SAVTYP", "2"}, {"REQAMT", "-45000"},
                 {"TAXAMT", "-45000"}, {"RECAMT", "-45000"}, {"RECDAT", "20250310"}});
        // 900 received and a fee of 100 cover the 1000, but no receipt row stands behind them. The
        // write date ledger therefore prints 0 received and 1000 outstanding, while its filter for
        // open invoices goes by these columns and drops the invoice.
        invoice("20250311", "0001",
                {{"REQNUM", K7}, {"TAXAMT", "1000"}, {"REQAMT", "1000"}, {"RECAMT", "900"}, {"VATAMT", "100"}});

        // MISAMT is what stays open after the receipt: 45000 less 20000 is 25000. The next receipt
        // of 24000 with its fee of 1000 brings that to 0.
        invoiceReceipt("20250301", "0001", "1", "20000", {{"MISAMT", "25000"}, {"RECDAT", "20250310"}});
        invoiceReceipt("20250301", "0001", "2", "24000", {{"VATAMT", "1000"}, {"RECDAT", "20250320"}});
        // Two receipts alike in every amount and date.
        invoiceReceipt("20250228", "0001", "1", "10000", {{"MISAMT", "20000"}, {"RECDAT", "20250312"}});
        invoiceReceipt("20250228", "0001", "2", "10000", {{"MISAMT", "20000"}, {"RECDAT", "20250312"}});
        // These three receipts differ in payment kind: CAR picks the one with "5", BIL the one
        // with "3", and CAS the one with no kind.
        invoiceReceipt("20250307", "0001", "1", "5000", {{"RECTYP", "5"}, {"RECDAT", "20250311"}});
        invoiceReceipt("20250307", "0001", "2", "2000", {{"RECTYP", "3"}, {"RECDAT", "20250313"}});
        invoiceReceipt("20250307", "0001", "3", "1000", {{"RECTYP", ""}, {"RECDAT", "20250314"}});
        // The date lies inside March, so it is the cancelled claim K6 that keeps this receipt out
        // of the receipt lists.
        invoiceReceipt("20250309", "0001", "1", "500", {{"RECDAT", "20250315"}});

        unit("1", "202503010001", "25030101", {{"REDAMT", "2000"}});
        // 100000 less the reduction of 2000, the 50000 received and the fee of 500 leaves 47500.
        // The unit itself has no RECDAT, so the write date ledger shows the receipt's 20250320 and
        // still counts the unit as not settled.
        unitReceipt("1", "202503010001", "25030101", "1", "50000",
                    {{"VATAMT", "500"}, {"MISAMT", "47500"}, {"RECDAT", "20250320"}});
        unit("3", "202502280001", "25022801", {{"REQAMT", "80000"}, {"RECAMT", "80000"}, {"RECDAT", "20250318"}});
        unitReceipt("3", "202502280001", "25022801", "1", "80000", {{"RECDAT", "20250318"}});
        unit("1", "202503020001", "25030201", {{"FILENM", ""}});  // its file not written
        unitReceipt("1", "202503020001", "25030201", "1", "1000", {{"RECDAT", "20250321"}});
        // Group "A" gets no receipt row, so the receipt date ledger takes the amount and date of
        // the unit itself and prints receipt number 0. There it belongs to the invoice side, CST,
        // and not to INS; the write date ledger does not list it.
        unit("A", "202503170001", "20250317",
             {{"REQAMT", "9000"}, {"RECAMT", "9000"}, {"RECDAT", "20250317"}, {"FILENM", "수기등록"}, {"CUSTCD", "A001"}});
        unit("C", "202503180001", "20250318", {{"REQAMT", "7000"}, {"RECAMT", "7000"}, {"RECDAT", "20250319"}});
        unitReceipt("C", "202503180001", "20250318", "1", "7000", {{"RECDAT", "20250319"}});
        unit("5", "202503200001", "25032001", {{"REQAMT", "10000"}});

        // Claim K1 has visits of C001 in two years, P01 and P07, and one of C002, P02.
        // ListByWorkplace makes one span per workplace of them, ListWorkplaceReceipts one row per
        // workplace and year.
        visit("P01", {{"ORDDAT", "20250301"}, {"CUSTCD", "C001"}, {"CRQNUM", K1}});
        visit("P02", {{"ORDDAT", "20250303"}, {"CUSTCD", "C002"}, {"CRQNUM", K1}});
        visit("P03", {{"ORDDAT", "20241210"}, {"CUSTCD", "C002"}, {"CRQNUM", K2}, {"EXAMYY", "2024"}});
        visit("P04", {{"ORDDAT", "20250302"}, {"CUSTCD", "C001"}, {"CRQNUM", K6}});
        visit("P05", {{"URQNUM", "202503010001"}});
        visit("P06", {{"URQNUM", "202502280001"}});
        visit("P07", {{"ORDDAT", "20241220"}, {"CUSTCD", "C001"}, {"CRQNUM", K1}, {"EXAMYY", "2024"}});
    }
};

namespace {

// The order of these names is the layout of the expected rows below; a name added or moved here
// has to be followed in each of those strings.
const QStringList kWriteDateFields = {"TAXTYP", "REQKND", "TAXDAT", "TAXNUM", "REQNUM", "REQAMT", "TAXAMT",
                                      "VATAMT", "MISAMT", "REDAMT", "RECAMT", "FILENM", "RECDAT", "CLODAT",
                                      "PRNDAT", "RECTYP", "CUSTCD", "CUSTNM"};
// 20000 and 24000 make the 44000 received, and with the fee of 1000 nothing stays open. RECDAT is
// the later of the two receipt dates.
const QString wI1 = "2||20250301|0001|" + K1 + "|45000|45000|1000|0|0|44000||20250320||20250306|1|P001|모회사";
const QString wI3a = "2||20250306|0001|" + K4 + "|45000|45000|0|45000|0|0|||||1|P001|모회사";
// The group in the first column is the only difference from wI3a. Both rows show K4, the claim
// number stored on the invoice, even the one that K3 brings in.
const QString wI3b = "7||20250306|0001|" + K4 + "|45000|45000|0|45000|0|0|||||1|P001|모회사";
// Open are 45000 less 8000, that is 37000. The invoice has no receipt date, so 20250314 is the
// latest date among its three receipts.
const QString wI4 = "8||20250307|0001|" + K5 + "|45000|45000|0|37000|0|8000||20250314||20250308|1|P002|딴모회사";
// A re-issue stands received from its making: nothing outstanding, its own amount and day.
const QString wI7 = "2||20250310|0001|" + K1 + "|-45000|-45000|0|0|0|-45000||20250310|||1|P001|모회사";
const QString wI9 = "2||20250311|0001|" + K7 + "|1000|1000|0|1000|0|0|||||1|P001|모회사";
// A unit puts its twelve-digit number in both TAXDAT and REQNUM and its own number in TAXNUM,
// where an invoice has an eight-digit date and a four-digit number.
const QString wU1 = "1|1|202503010001|25030101|202503010001|100000|100000|500|47500|2000|50000|F25030101|20250320||"
                    "20250301|1|H0613|공단";
const QString wU5 = "C|C|202503180001|20250318|202503180001|7000|7000|0|0|0|7000|F20250318|20250319||20250318|1|"
                    "H0613|공단";
// Without receipts a unit's sums stay empty.
const QString wU6 = "5|5|202503200001|25032001|202503200001|10000|10000||10000|0||F25032001|||20250320|1|H0613|공단";

}  // namespace

TEST_P(SalesLedgers, WriteDateLedgerListsInvoicesPerClaimGroupAndWrittenUnits)
{
    const QStringList units = {wU1, wU5, wU6};
    struct Case {
        const char* name;
        QString cstcd2, kind, reqgrp, received;
        QStringList rows;
    };
    // CST keeps the invoices, INS the units, and an empty kind both. The settled and open lists do
    // not add up to the whole: 3 and 5 rows make 8 of 9, because wI9 is covered by its amounts yet
    // has no receipt date and so is in neither.
    const std::vector<Case> cases = {
        {"everything", "", "", "", "", QStringList{wI1, wI3a, wI3b, wI4, wI7, wI9} + units},
        {"invoices of a parent", "P002", "CST", "", "", {wI4}},
        {"units only: parent and group ignored", "P002", "INS", "2", "", units},
        {"a parent's invoices and every unit", "P001", "", "", "", QStringList{wI1, wI3a, wI3b, wI7, wI9} + units},
        {"one group", "", "", "7", "", QStringList{wI3b} + units},
        // A unit is settled by its own receipt date; an invoice by its own too.
        {"settled", "", "", "", "Y", {wI1, wI7, wU5}},
        // An invoice whose amount its receipts and fees cover is no longer open, even
        // without a receipt date.
        {"not settled", "", "", "", "N", {wI3a, wI3b, wI4, wU1, wU6}},
    };
    for (const Case& c : cases) {
        RIMREQTMT r;
        // The call returns the number of rows it read. No sort key is given, so the rows are
        // compared without regard to order.
        EXPECT_EQ(r.ListLedgerByWriteDate("20250301", "20250331", c.cstcd2, c.kind, c.reqgrp, c.received, "", "D"),
                  int(c.rows.size()))
            << c.name;
        EXPECT_EQ(sortedRowsOf(r, kWriteDateFields), sorted(c.rows)) << c.name;
    }
    RIMREQTMT w;
    // These columns are not among kWriteDateFields; they come from the parent P001, although the
    // claims belong to its workplaces.
    w.ListLedgerByWriteDate("20250301", "20250331", "P001", "CST", "", "", "", "");
    EXPECT_EQ(w.CEONME.list().value(0), "김대표");
    EXPECT_EQ(w.RECNUM.list().value(0), "77");
    EXPECT_EQ(w.SAUPNO.list().value(0), "S-P001");
}

TEST_P(SalesLedgers, WriteDateLedgerSortsByTheKeyWithEmptyIssueDatesLastAscending)
{
    struct Case {
        const char* sort;
        const char* direction;
        const char* field;
        QStringList leading;
    };
    // Nine rows are six invoice rows and three units. Four of them have no PRNDAT: both rows of
    // invoice 20250306, the re-issue of 20250310 and invoice 20250311.
    const std::vector<Case> cases = {
        {"ORD", "A", "PRNDAT", {"20250301", "20250306", "20250308", "20250318", "20250320", "", "", "", ""}},
        {"ORD", "D", "PRNDAT", {"", "", "", "", "20250320", "20250318", "20250308", "20250306", "20250301"}},
        {"CST", "A", "CUSTNM", {"공단", "공단", "공단", "딴모회사", "모회사", "모회사", "모회사", "모회사", "모회사"}},
        {"SAN", "D", "SAUPNO", {"S-P002", "S-P001", "S-P001", "S-P001", "S-P001", "S-P001", "S-H0613", "S-H0613",
                                "S-H0613"}},
    };
    for (const Case& c : cases) {
        RIMREQTMT r;
        ASSERT_EQ(r.ListLedgerByWriteDate("20250301", "20250331", "", "", "", "", c.sort, c.direction), 9) << c.sort;
        EXPECT_EQ(r.field(c.field)->list(), c.leading) << c.sort << c.direction;
    }
    // Ties on the first key ascend on the rest: the invoices never printed by write date.
    RIMREQTMT r;
    // PRNDAT runs 20250306, 20250308 and then four empty values, which is why TAXDAT 20250307
    // stands before 20250306. The four empty ones follow each other by TAXDAT.
    r.ListLedgerByWriteDate("20250301", "20250331", "", "CST", "", "", "ORD", "A");
    EXPECT_EQ(r.TAXDAT.list(), QStringList({"20250301", "20250307", "20250306", "20250306", "20250310", "20250311"}));
}

namespace {

// GRPTYP is "1" for current income and "2" for earlier receivables. RECNUM is the number of the
// receipt here, and TAXAMT holds the receipt together with its fee, not the amount of the invoice.
const QStringList kReceiptDateFields = {"GRPTYP", "TAXTYP", "REQKND", "TAXDAT", "TAXNUM", "REQNUM", "RECNUM",
                                        "REQAMT", "TAXAMT", "VATAMT", "MISAMT", "REDAMT", "RECAMT", "FILENM",
                                        "RECDAT", "CLODAT", "PRNDAT", "RECTYP", "CUSTNM", "USETYP"};
const QString rI1a = "1|2||20250301|0001|" + K1 + "|1|45000|20000|0|25000|0|20000||20250310||20250306|1|모회사|Y";
// TAXAMT is 24000 received plus the fee of 1000, so 25000, while REQAMT keeps the full 45000 of
// the invoice.
const QString rI1b = "1|2||20250301|0001|" + K1 + "|2|45000|25000|1000|0|0|24000||20250320||20250306|1|모회사|Y";
const QString rI4a = "1|8||20250307|0001|" + K5 + "|1|45000|5000|0|0|0|5000||20250311||20250308|1|딴모회사|Y";
const QString rI4b = "1|8||20250307|0001|" + K5 + "|2|45000|2000|0|0|0|2000||20250313||20250308|1|딴모회사|Y";
const QString rI4c = "1|8||20250307|0001|" + K5 + "|3|45000|1000|0|0|0|1000||20250314||20250308|1|딴모회사|Y";
const QString rI2a = "2|2||20250228|0001|" + K2 + "|1|30000|10000|0|20000|0|10000||20250312||20250226|1|모회사|Y";
// The receipt number alone tells this row from rI2a; a read that merged rows alike in amount and
// date would lose one of them.
const QString rI2b = "2|2||20250228|0001|" + K2 + "|2|30000|10000|0|20000|0|10000||20250312||20250226|1|모회사|Y";
const QString rU4 = "1|A|A|202503170001|20250317|202503170001|0|9000|9000|0|0|0|9000||20250317||20250317|1|소회사|Y";
const QString rU1 = "1|1|1|202503010001|25030101|202503010001|1|100000|50500|500|47500|2000|50000|F25030101|20250320||"
                    "20250301|1|공단|Y";
const QString rU5 = "1|C|C|202503180001|20250318|202503180001|1|7000|7000|0|0|0|7000|F20250318|20250319||20250318|1|"
                    "공단|Y";
const QString rU2 = "2|3|3|202502280001|25022801|202502280001|1|80000|80000|0|0|0|80000|F25022801|20250318||20250228|1|"
                    "공단|Y";

}  // namespace

TEST_P(SalesLedgers, ReceiptDateLedgerSplitsCurrentIncomeFromEarlierReceivables)
{
    const QStringList units = {rU1, rU5, rU2};
    struct Case {
        const char* name;
        QString cstcd2, kind, reqgrp, payment;
        QStringList rows;
    };
    // Parent, group and payment kind narrow the invoice receipts only. The units and rU4 pass
    // these filters untouched, and just the kind removes them: CST drops the units, INS drops rU4.
    const std::vector<Case> cases = {
        // The invoice of cancelled claims and the unit without a file are left out.
        {"everything", "", "", "", "", QStringList{rI1a, rI1b, rI4a, rI4b, rI4c, rI2a, rI2b, rU4} + units},
        {"the invoice side with the small workplaces",
         "",
         "CST",
         "",
         "",
         {rI1a, rI1b, rI4a, rI4b, rI4c, rI2a, rI2b, rU4}},
        {"units only", "P002", "INS", "8", "CAR", units},
        {"a parent", "P002", "", "", "", QStringList{rI4a, rI4b, rI4c, rU4} + units},
        {"a group", "", "", "2", "", QStringList{rI1a, rI1b, rI2a, rI2b, rU4} + units},
        {"card", "", "", "", "CAR", QStringList{rI4a, rU4} + units},
        {"bill", "", "", "", "BIL", QStringList{rI4b, rU4} + units},
        // A receipt saved without a method is the cash or giro it is.
        {"cash", "", "", "", "CAS", QStringList{rI1a, rI1b, rI4c, rI2a, rI2b, rU4} + units},
    };
    for (const Case& c : cases) {
        RIMREQTMT r;
        EXPECT_EQ(r.ListLedgerByReceiptDate("20250301", "20250331", c.cstcd2, c.kind, c.reqgrp, c.payment, "", "ORD",
                                            "A"),
                  int(c.rows.size()))
            << c.name;
        EXPECT_EQ(sortedRowsOf(r, kReceiptDateFields), sorted(c.rows)) << c.name;
    }
    // Current income first, each part by receipt date.
    RIMREQTMT r;
    // The dates rise to 20250320 and then start again at 20250312, where the second part begins
    // with the two receipts of the February invoice.
    r.ListLedgerByReceiptDate("20250301", "20250331", "", "", "", "", "", "ORD", "A");
    EXPECT_EQ(r.RECDAT.list(), QStringList({"20250310", "20250311", "20250313", "20250314", "20250317", "20250319",
                                            "20250320", "20250320", "20250312", "20250312", "20250318"}));
    // RECNUM is taken by the receipt number, so the parent's own RECNUM arrives in RECNO2. The
    // first row is a receipt of P001, which has "77".
    EXPECT_EQ(r.RECNO2.list().value(0), "77");

    // Hidden receipts by the use mark.
    RIMREQTAT().UpdateUseType("20250301", "0001", "1", "N");
    // Eleven receipts less the one just marked "N" leave ten.
    EXPECT_EQ(RIMREQTMT().ListLedgerByReceiptDate("20250301", "20250331", "", "", "", "", "Y", "", ""), 10);
    RIMREQTMT n;
    EXPECT_EQ(n.ListLedgerByReceiptDate("20250301", "20250331", "", "", "", "", "N", "", ""), 1);
    EXPECT_EQ(n.RECNUM.list(), QStringList({"1"}));
}

TEST_P(SalesLedgers, SplitDateIsFirstMarchOfTheYearTheLedgerRunsIn)
{
    // Gives one "part:number" text per receipt, so an invoice with three receipts appears three
    // times.
    auto split = [] {
        RIMREQTMT r;
        r.ListLedgerByReceiptDate("20250301", "20250331", "", "", "", "", "", "ORD", "A");
        QStringList out;
        for (int i = 0; i < r.GRPTYP.count(); ++i)
            out << r.GRPTYP[i] + ":" + r.TAXDAT[i];
        return sorted(out);
    };
    // 1 March counts as current, the last day of February as earlier.
    const QStringList thisYear = {"1:20250301", "1:20250301", "1:20250307", "1:20250307", "1:20250307",
                                  "1:202503010001", "1:202503170001", "1:202503180001", "2:20250228",
                                  "2:20250228", "2:202502280001"};
    EXPECT_EQ(split(), sorted(thisYear));
    today("20250301");
    EXPECT_EQ(split(), sorted(thisYear));
    // Run the next year, everything was before; the small-workplace units stay current.
    today("20260110");
    // On 10 January 2026 the split is 1 March 2026, still ahead, and not the last 1 March gone by.
    // Even the rows that were current in 2025 are earlier ones then.
    EXPECT_EQ(split(), sorted({"1:202503170001", "2:20250228", "2:20250228", "2:20250301", "2:20250301",
                                    "2:20250307", "2:20250307", "2:20250307", "2:202502280001", "2:202503010001",
                                    "2:202503180001"}));
}

TEST_P(SalesLedgers, ReceiptDateRangeTakesInvoicesOfWorkplaceClaimsAndUnitsWithVisits)
{
    struct Case {
        const char* name;
        QString cstcd2, kind, first, last;
    };
    // The span is built from the RECDAT of the invoices and units themselves. Unit 202503010001
    // has a visit and a receipt row of 20250320 but no date of its own, so the span of the units
    // starts and ends at 20250318.
    const std::vector<Case> cases = {
        // The re-issue is not found through its own number; the invoice of cancelled
        // claims is; the unit of group "C" is not.
        {"both", "", "", "20250302", "20250320"},
        {"invoices", "P001", "CST", "20250302", "20250320"},
        {"units", "P002", "INS", "20250318", "20250318"},
        {"no receipt", "P002", "CST", "", ""},
    };
    for (const Case& c : cases) {
        RIMREQTMT r;
        EXPECT_EQ(r.ReceiptDateRange("20250301", "20250331", c.cstcd2, c.kind), 1) << c.name;
        EXPECT_EQ(QStringList({r.ORDDAT.list().value(0, "<none>"), r.ORDDT2.list().value(0, "<none>")}),
                  QStringList({c.first, c.last}))
            << c.name;
    }
}

TEST_P(SalesLedgers, InvoicedWorkplacesAreTheParentsOfTheInvoicesOwnClaims)
{
    const QStringList fields = {"CUSTCD", "CUSTNM", "SAUPNO", "CEONME", "ADDRS1", "ADDRS2", "TELNO1", "RECNUM"};
    RIMREQTMT r;
    ASSERT_EQ(r.ListInvoicedWorkplaces("20250301", "20250331", "", ""), 2);
    // rowsOf keeps the order of the read, so P002 standing before P001 is part of the check.
    EXPECT_EQ(rowsOf(r, fields), QStringList({"P002|딴모회사|S-P002|||||", "P001|모회사|S-P001|김대표||||77"}));
    RIMREQTMT g;
    ASSERT_EQ(g.ListInvoicedWorkplaces("20250301", "20250331", "", "8"), 1);
    EXPECT_EQ(g.CUSTCD.list(), QStringList({"P002"}));
    EXPECT_EQ(RIMREQTMT().ListInvoicedWorkplaces("20250301", "20250331", "P001", "2"), 1);
    // Group "5" occurs among the units only. A list that finds nothing returns -1, not 0.
    EXPECT_EQ(RIMREQTMT().ListInvoicedWorkplaces("20250301", "20250331", "", "5"), -1);
}

TEST_P(SalesLedgers, InvoicesOfAParentGiveARowPerVisitedWorkplace)
{
    const QStringList fields = {"TAXTYP", "REQKND", "TAXDAT", "TAXNUM", "REQAMT", "TAXAMT", "VATAMT", "MISAMT", "REDAMT",
                                "RECAMT", "FILENM", "RECDAT", "CLODAT", "PRNDAT", "RECTYP", "ORDDAT", "ORDDT2"};
    RIMREQTMT r;
    // Invoice 20250301 has visits of C001 and C002, its re-issue takes the same two, and 20250309
    // has the one of P04: 2 + 2 + 1 rows. Invoices 20250306 and 20250311 have no visits and give
    // no row.
    ASSERT_EQ(r.ListByWorkplace("20250301", "20250331", "P001"), 5);
    // The sums are those stored on the invoice. Invoice 20250309 shows 0 received and 20250302,
    // although a receipt of 500 dated 20250315 is stored for it.
    EXPECT_EQ(sortedRowsOf(r, fields),
              sorted({"1||20250301|0001|45000|45000|1000|0|0|44000||20250320||20250306|1|20241220|20250301",
                      "1||20250301|0001|45000|45000|1000|0|0|44000||20250320||20250306|1|20250303|20250303",
                      "1||20250310|0001|-45000|-45000|0|0|0|-45000||20250310|||1|20241220|20250301",
                      "1||20250310|0001|-45000|-45000|0|0|0|-45000||20250310|||1|20250303|20250303",
                      "1||20250309|0001|45000|45000|0|45000|0|0||20250302|||1|20250302|20250302"}));
    EXPECT_EQ(r.RECDAT.list(), QStringList({"20250320", "20250320", "20250310", "20250310", "20250302"}));
    EXPECT_EQ(RIMREQTMT().ListByWorkplace("20250301", "20250331", "P002"), -1);
}

TEST_P(SalesLedgers, WorkplaceReceiptsListEveryReceiptByTheYearOfItsVisits)
{
    const QStringList fields = {"TAXTYP", "REQKND", "TAXDAT", "TAXNUM", "REQAMT", "TAXAMT", "VATAMT", "MISAMT",
                                "REDAMT", "RECAMT", "FILENM", "RECDAT", "CLODAT", "PRNDAT", "RECTYP", "CUSTNM",
                                "ORDDAT", "ORDDT2"};
    const QString r1 = "1|1|20250301|0001|45000|20000|0|25000|0|20000||20250310||20250306|1|";
    const QString r2 = "1|1|20250301|0001|45000|25000|1000|0|0|24000||20250320||20250306|1|";
    // This year's visits of both workplaces and last year's of an invoice issued
    // after the split; the two alike receipts of last year's invoice one row each.
    const QStringList all = {r1 + "가회사|20250301|20250301", r1 + "나회사|20250303|20250303",
                             r2 + "가회사|20250301|20250301", r2 + "나회사|20250303|20250303",
                             r1 + "가회사|20241220|20241220", r2 + "가회사|20241220|20241220",
                             "1|2|20250228|0001|30000|10000|0|20000|0|10000||20250312||20250226|1|나회사|20241210|20241210",
                             "1|2|20250228|0001|30000|10000|0|20000|0|10000||20250312||20250226|1|나회사|20241210|20241210"};
    RIMREQTMT r;
    // Invoice 20250301 has two receipts and three pairs of workplace and visit year, which makes
    // six rows; the February invoice has two receipts and one pair, which makes two.
    ASSERT_EQ(r.ListWorkplaceReceipts("20250301", "20250331", "", "ORD", "A"), 8);
    EXPECT_EQ(sortedRowsOf(r, fields), sorted(all));
    EXPECT_EQ(r.REQKND.list(), QStringList({"1", "1", "1", "1", "1", "1", "2", "2"}));
    EXPECT_EQ(r.RECDAT.list().mid(0, 6),
              QStringList({"20250310", "20250310", "20250310", "20250320", "20250320", "20250320"}));
    EXPECT_EQ(RIMREQTMT().ListWorkplaceReceipts("20250301", "20250331", "P002", "ORD", "A"), -1);
    EXPECT_EQ(RIMREQTMT().ListWorkplaceReceipts("20250301", "20250331", "P001", "CST", "D"), 8);

    // The years and the split follow the to date: visits of 2025 are last year's then,
    // billed by invoices printed before 1 March 2026.
    RIMREQTMT next;
    // The to date makes 2026 the current year although the pinned day is still in 2025. The two
    // receipts of invoice 20250301 meet the 2025 visits of two workplaces, giving four rows; the
    // visits of 2024 are too old to count.
    ASSERT_EQ(next.ListWorkplaceReceipts("20250301", "20260131", "", "SAN", "A"), 4);
    EXPECT_EQ(next.REQKND.list(), QStringList({"2", "2", "2", "2"}));
    EXPECT_EQ(sorted(next.ORDDAT.list()), QStringList({"20250301", "20250301", "20250303", "20250303"}));
}

// TEST_P bodies run only for a suite that is instantiated, so the fixture has to be named here.
QVS_BOTH_ENGINES(SalesLedgers);
