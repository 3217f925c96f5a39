// The billing, tax-invoice, ledger and closing reads find their rows through
// indexes on both engines: visits by examination date or claim stamp, claims by
// group and date or by their invoice's link, invoices by write or receipt date,
// receipts by date or by their invoice or unit, units by claim number or receipt
// date. A plan that reads a whole table fails.
#include <QDate>
#include "InvoiceFixture.h"
#include "platform/db/Transaction.h"
#include "support/PlanCheck.h"

using namespace claimtest;

// Fills the tables once for each test and engine, then leaves the judging of the plans to the
// test.
class BillingPlans : public InvoiceTest {
protected:
    // A few hundred of each with the engine's statistics, so that the planner prices
    // the statements as on a site's tables.
    void SetUp() override
    {
        InvoiceTest::SetUp();
        // Asked only after the base class has set up; when the answer is no, the tables stay
        // unfilled.
        if (!ready())
            return;
        fill();
        // Must follow fill(): statistics taken earlier would describe empty tables.
        if (engine() == db::Engine::PostgreSQL)
            analyze("QVSOCSD");
    }

    // Spreads the rows over 300 days from 1 January 2025. For i = 1 the day is 20250102, the
    // workplace W001, the claim 202501020002 and the invoice number 0001, so the claim's link to
    // its invoice reads 202501020001.
    void fill()
    {
        db::TransactionScope fill;
        for (int i = 0; i < 300; ++i) {
            const QString n = QString::number(i).rightJustified(3, QLatin1Char('0'));
            // The last argument is the parent: 300 workplaces fall under 30 parents, ten to each.
            company("W" + n, "1", "회사" + n, "W" + QString::number(i % 30).rightJustified(3, QLatin1Char('0')));
        }
        // The payer of the units outside group A, which bear this code instead of a workplace's.
        company("H0613", "1", "공단", "");
        for (int i = 0; i < 600; ++i) {
            const QString n = QString::number(i).rightJustified(4, QLatin1Char('0'));
            const QString day = QDate(2025, 1, 1).addDays(i % 300).toString("yyyyMMdd");
            const QString work = "W" + QString::number(i % 300).rightJustified(3, QLatin1Char('0'));
            // The day and a number from 1 to 7. Rows i and i + 300 share a day but not a claim
            // number, since 300 leaves 6 when divided by 7.
            const QString claim = day + QString::number(i % 7 + 1).rightJustified(4, QLatin1Char('0'));
            const QString serial = QString::number(i / 300 + 1).rightJustified(4, QLatin1Char('0'));
            examinee("P" + n, "800101" + n.rightJustified(7, '0'), "이름" + n);
            // The stamps follow different remainders, so the columns hold a mix of filled and
            // empty values: half of the visits have a workplace claim, a third a unit claim, and a
            // quarter are marked "Y".
            visit("P" + n, {{"EXMDAT", day}, {"ORDDAT", day}, {"CUSTCD", work}, {"CSTCD2", work}, {"CSTAMT", "1000"},
                            {"NATITP", i % 4 ? "N" : "Y"}, {"CRQNUM", i % 2 ? claim : ""},
                            {"URQNUM", i % 3 ? "" : claim}, {"CRQDAT", i % 2 ? day : ""}});
            // Only the first 300 rows get a claim and an invoice, one for each day; the later ones
            // add visits and units.
            if (i < 300) {
                // Half of the claims have no invoice, so the reads of uninvoiced claims have rows
                // to find as well.
                workplaceClaim(claim, {{"REQDAT", day}, {"SAUPNO", work}, {"TAXNUM", i % 2 ? day + serial : ""}});
                invoice(day, serial, {{"CUSTCD", work}, {"RECDAT", i % 3 ? day : ""}, {"PRNDAT", day}});
                invoiceReceipt(day, serial, "1", "100", {{"RECDAT", day}});
                store(rowOf<IMREQTDTRow>({{"TAXDAT", day}, {"TAXNUM", serial}, {"PRNDAT", day}, {"PRNNUM", "1"},
                                          {"LSTDAT", day}, {"PRNTID", "P1"}}));
            }
            const QString group = QStringList({"1", "3", "5", "C", "A"})[i % 5];
            // The unit's own number is the day without its century and 01, as 25010201 for
            // 20250102, the form of the key used in the unit reads below.
            unit(group, claim, day.mid(2) + "01", {{"RECDAT", day}, {"CUSTCD", group == "A" ? work : "H0613"}});
            unitReceipt(group, claim, day.mid(2) + "01", "1", "100", {{"RECDAT", day}});
        }
        // The rows are committed together, before SetUp has the statistics taken.
        fill.commit();
    }
};

TEST_P(BillingPlans, BillingInvoiceLedgerAndClosingReadsFindTheirRowsThroughAnIndex)
{
    // One month of the 300 days filled, a small enough share for an index to pay. Dates are
    // yyyyMMdd texts, whose alphabetical order is their order in time. The link is the day
    // followed by the invoice number, 20250310 and 0001.
    const QString from = "20250301", to = "20250331", day = "20250310", link = "202503100001";
    // Each entry pairs a name for the failure text with a call that runs the real statement on a
    // fresh object. Several reads come twice, with empty and with filled filters, as the two may
    // be planned differently. Closing and cancelling change rows, but they have to find them
    // first, so they are listed too. The results are not compared here, only the plans.
    const std::vector<PlannedOperation> ops = {
        {"billing list", [&] { RIMREQUMT().ListWorkplaceBilling(from, to, "", "", "", "N", ""); }},
        {"billing list of a workplace", [&] { RIMREQUMT().ListWorkplaceBilling(from, to, "01", "1", "W001", "Y", ""); }},
        {"state-funded billing", [&] { RIMREQUMT().ListWorkplaceBillingStateFunded(from, to, "", "", "W001", "", ""); }},
        {"billing examinees",
         [&] { RIMREQUMT().ListWorkplaceBillingExaminees(from, to, "", "", "0201", "W001", "2025", "", "", ""); }},
        {"state-funded billing examinees",
         [&] {
             RIMREQUMT().ListWorkplaceBillingExamineesStateFunded(from, to, "", "", "0201", "W001", "", link, "", "");
         }},
        {"exam status", [&] { RIMREQUMT().ListWorkplaceExamStatus(from, to, "", "", "", "", ""); }},
        {"workplaces to invoice", [&] { RIMREQUMT().ListTaxInvoiceWorkplaces("2", from, to, "", ""); }},
        {"uninvoiced claims", [&] { RIMREQUMT().ListUninvoicedClaims("2", from, to, "W001", "Y", ""); }},
        {"link span", [&] { RIMREQUMT().TaxNumberRange("2", from, to, "W001", ""); }},
        {"claims of an invoice", [&] { RIMREQUMT().ListByTaxInvoice("2", link, ""); }},
        {"a cancelled claim", [&] { RIMREQUMT().ListByTaxInvoice("2", link, "REQ"); }},
        {"invoice list", [&] { RIMREQUMT().ListTaxInvoices("2", from, to, "", ""); }},
        {"invoice by key", [&] { RIMREQTMT().SelectByKey(day, "0001"); }},
        {"highest invoice number", [&] { RIMREQTMT().MaxTaxNumber(day); }},
        {"invoices by date", [&] { RIMREQTMT().ListByDate(from, to, "W001", "2"); }},
        {"exam dates of an invoice", [&] { RIMREQTMT().ExamDateRange(day, "0001", "CST"); }},
        {"invoice remark", [&] { ReadTextIMREQTMT(day, "0001"); }},
        {"write-date ledger",
         [&] { RIMREQTMT().ListLedgerByWriteDate(from, to, "", "", "", "", "ORD", "D"); }},
        {"write-date ledger, open ones of a parent",
         [&] { RIMREQTMT().ListLedgerByWriteDate(from, to, "W001", "", "2", "N", "CST", "A"); }},
        {"receipt-date ledger",
         [&] { RIMREQTMT().ListLedgerByReceiptDate(from, to, "", "", "", "", "", "ORD", "D"); }},
        {"receipt-date ledger, card of a parent",
         [&] { RIMREQTMT().ListLedgerByReceiptDate(from, to, "W001", "CST", "2", "CAR", "Y", "SAN", "A"); }},
        {"receipt dates", [&] { RIMREQTMT().ReceiptDateRange(from, to, "", ""); }},
        {"invoiced workplaces", [&] { RIMREQTMT().ListInvoicedWorkplaces(from, to, "", "2"); }},
        {"invoices of a parent", [&] { RIMREQTMT().ListByWorkplace(from, to, "W001"); }},
        {"workplace receipts", [&] { RIMREQTMT().ListWorkplaceReceipts(from, to, "", "ORD", "A"); }},
        {"keys of a workplace", [&] { RIMREQTMT().ListKeysByWorkplace("20240101", to, "W001"); }},
        {"hand-registered units", [&] { RIMREQTMT().ListUnitReceipts(from, to, "", "A"); }},
        {"closing list", [&] { RIMREQTMT().ListForClosing(from, to, "N"); }},
        {"receipts for closing", [&] { RIMREQTMT().ListReceiptsForClosing(from, to, ""); }},
        {"closing an invoice", [&] { RIMREQTMT().UpdateClosing(day, "0001", day, "C1", "I"); }},
        {"highest receipt number", [&] { RIMREQTAT().MaxReceiptNumber(day, "0001"); }},
        {"receipts of an invoice", [&] { RIMREQTAT().ListByTaxInvoice(day, "0001"); }},
        {"receipt sums", [&] { RIMREQTAT().SumByTaxInvoice(day, "0001"); }},
        {"cancelling an invoice's receipts", [&] { RIMREQTAT().Cancel(day, "0001", "", day, "U1", "x"); }},
        {"highest print number", [&] { RIMREQTDT().MaxPrintNumber(day, "0001", day); }},
        {"prints of a date", [&] { RIMREQTDT().ListPrints(day, "", ""); }},
        {"prints of an invoice", [&] { RIMREQTDT().ListPrintsOfInvoice(day, "0001"); }},
        {"highest unit receipt number", [&] { RIMREQUFT().MaxReceiptNumber("1", link, "25031001"); }},
        {"receipts of a unit", [&] { RIMREQUFT().ListByUnit("1", link, "25031001"); }},
        {"unit receipt sum", [&] { RIMREQUFT().SumByUnit("1", link, "25031001"); }},
    };
    // The calls hold the local strings by reference, so the list must be used while those are
    // alive.
    const QStringList scans = fullScans("QVSOCSD", ops);
    EXPECT_TRUE(scans.isEmpty()) << scans.join("\n").toStdString();
}

QVS_BOTH_ENGINES(BillingPlans);

// A server just restored or filled by an import plans without statistics until it
// has analyzed its tables: every constant then looks as selective as a join's key.
// A year of a clinic's workplace billing: 40 workplaces under 10 parents, each
// month's claim of each workplace billed by its own invoice, three visits a claim.
class BillingPlansWithoutStatistics : public InvoiceTest {
protected:
    // Loads a year of billing and takes no statistics, unlike the fixture above, so that the
    // planner has to work from its defaults.
    void SetUp() override
    {
        InvoiceTest::SetUp();
        if (!ready())
            return;
        // Autovacuum also gathers statistics and could do so between the filling and the planning,
        // so it is switched off before the first row goes in.
        if (engine() == db::Engine::PostgreSQL)  // kept so for the test's seconds
            for (const char* t : {"IMREQTMT", "IMREQTAT", "IMREQUMT", "IMRESVMT", "IMCUSTMT"})
                db::Databases::session("QVSOCSD").run(QString("ALTER TABLE %1 SET (autovacuum_enabled = false)").arg(t));
        db::TransactionScope fill;
        const auto code = [](int n) { return "W" + QString::number(n).rightJustified(3, QLatin1Char('0')); };
        // Parents are W000 to W009, each over four workplaces: W000 has itself, W010, W020 and
        // W030.
        for (int w = 0; w < 40; ++w)
            company(code(w), "1", "회사" + QString::number(w), code(w % 10));
        // Counts through the whole year to 12 * 40 = 480 and does not start again with a new day,
        // so no two invoices share a number.
        int serial = 0;
        for (int m = 1; m <= 12; ++m)
            for (int w = 0; w < 40; ++w) {
                // Days stop at 28, so that the date exists in February as well; workplaces 28 to
                // 39 share days 1 to 12 with the first ones.
                const QString day = QString("2025%1%2").arg(m, 2, 10, QLatin1Char('0')).arg(w % 28 + 1, 2, 10, QLatin1Char('0'));
                const QString taxnum = QString::number(++serial).rightJustified(4, QLatin1Char('0'));
                // Month and workplace make the number: March and W000 give 202503000001, one claim
                // for each workplace and month.
                const QString claim = day.left(6) + QString::number(w + 1).rightJustified(6, QLatin1Char('0'));
                workplaceClaim(claim, {{"REQDAT", day}, {"CUSTCD", code(w)}, {"TAXNUM", day + taxnum}});
                // Claim and invoice point at each other: the claim holds the invoice's day and
                // number, the invoice the claim's number.
                invoice(day, taxnum, {{"CUSTCD", code(w)}, {"REQNUM", claim}});
                invoiceReceipt(day, taxnum, "1", "45000", {{"RECDAT", day}});
                for (int v = 0; v < 3; ++v) {
                    // Three numbers are set aside for each invoice, 3 to 5 for the first and 6 to
                    // 8 for the second, so no visit repeats an examinee.
                    const QString patnum = "P" + QString::number(serial * 3 + v).rightJustified(5, QLatin1Char('0'));
                    visit(patnum, {{"EXMDAT", day}, {"ORDDAT", day}, {"CUSTCD", code(w)}, {"CRQNUM", claim}, {"CRQDAT", day}});
                }
            }
        fill.commit();
    }
};

TEST_P(BillingPlansWithoutStatistics, InvoicesAndReceiptsSeekTheirClaimsByTheInvoicesLink)
{
    // The indexes that would lead to the claims by group and date or by their own key. SQLite
    // gives the sqlite_autoindex name to the index behind a key. Case is ignored because
    // PostgreSQL folds unquoted names to lower case.
    const QRegularExpression byGroup(R"(imrequmt_dat|imrequmt_pkey|sqlite_autoindex_imrequmt)",
                                     QRegularExpression::CaseInsensitiveOption);
    const std::vector<PlannedOperation> ops = {
        {"invoices of a parent", [] { RIMREQTMT().ListByWorkplace("20220101", "20251231", "W000"); }},
        {"claims of an invoice", [] { RIMREQUMT().ListByTaxInvoice("2", "202503010041", ""); }},
        {"receipts by workplace", [] { RIMREQTMT().ListWorkplaceReceipts("20250101", "20251231", "", "ORD", "A"); }},
        {"receipt-date ledger of a group",
         [] { RIMREQTMT().ListLedgerByReceiptDate("20250101", "20251231", "", "CST", "2", "", "", "ORD", "A"); }},
        {"receipt-date ledger",
         [] { RIMREQTMT().ListLedgerByReceiptDate("20250101", "20251231", "", "CST", "", "", "", "ORD", "A"); }},
    };
    for (const PlannedOperation& op : ops) {
        const QString plan = planSteps("QVSOCSD", op).join(" | ");
        // Both checks are needed: a plan reading the whole table uses none of the unwanted
        // indexes, and one that uses the link in one place might still use the group in another.
        EXPECT_FALSE(plan.contains(byGroup)) << op.name << ": " << plan.toStdString();
        EXPECT_TRUE(plan.contains("IMREQUMT_TAX", Qt::CaseInsensitive)) << op.name << ": " << plan.toStdString();
    }
}

// The invoiced workplaces of a year find the claims by each invoice's own number,
// or read them once into a hash: sought by their group for each invoice, the
// group's claims are read as many times as the year has invoices.
TEST_P(BillingPlansWithoutStatistics, InvoicedWorkplacesReadTheGroupsClaimsOnce)
{
    // An empty group asks for the claims of all groups, which may change the plan, so both forms
    // are tried.
    for (const char* group : {"2", ""}) {
        const PlannedOperation op = {
            "invoiced workplaces", [group] { RIMREQTMT().ListInvoicedWorkplaces("20250101", "20251231", "", group); }};
        const QString plan = planSteps("QVSOCSD", op).join(" | ");
        const bool byNumber = plan.contains("IMREQUMT_TAX", Qt::CaseInsensitive);
        // Accepted on PostgreSQL only: without a nested loop the claims are not read again for
        // each invoice. SQLite joins by nested loops, so there the link's index is required.
        const bool hashed = engine() == db::Engine::PostgreSQL && !plan.contains("Nested Loop");
        EXPECT_TRUE(byNumber || hashed) << "group '" << group << "': " << plan.toStdString();
    }
    RIMREQTMT q;
    // The 40 workplaces come back as their 10 parents. The count is asserted first, so that the
    // first row exists when it is read.
    ASSERT_EQ(q.ListInvoicedWorkplaces("20250101", "20251231", "", "2"), 10);
    EXPECT_EQ(q.CUSTCD.at(0), "W000");
}

// The receipts of a period reach each invoice by its key and group their visits by
// hashing: read whole for each receipt, the invoices of the year are read as many
// times as it has receipts, and a year's visits are sorted to be grouped.
TEST_P(BillingPlansWithoutStatistics, ReceiptsReachTheirInvoicesByKey)
{
    if (engine() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "the embedded file follows the statement's CROSS JOIN order";
    const std::vector<PlannedOperation> ops = {
        {"receipts by workplace", [] { RIMREQTMT().ListWorkplaceReceipts("20250101", "20251231", "", "ORD", "A"); }},
        {"receipt-date ledger",
         [] { RIMREQTMT().ListLedgerByReceiptDate("20250101", "20251231", "", "CST", "2", "", "", "ORD", "A"); }},
    };
    for (const PlannedOperation& op : ops) {
        const QString plan = planSteps("QVSOCSD", op).join(" | ");
        // Looked for beside the index below, because the invoices may occur more than once in a
        // plan.
        EXPECT_FALSE(plan.contains(QRegularExpression("Seq Scan on imreqtmt", QRegularExpression::CaseInsensitiveOption)))
            << op.name << ": " << plan.toStdString();
        EXPECT_TRUE(plan.contains(QRegularExpression("Index Scan using imreqtmt_pkey on imreqtmt",
                                                     QRegularExpression::CaseInsensitiveOption)))
            << op.name << ": " << plan.toStdString();
    }
    const QString receipts = planSteps("QVSOCSD", ops[0]).join(" | ");
    // PostgreSQL's GroupAggregate needs its input sorted, while grouping by hash does not. Only
    // the first operation is held to this.
    EXPECT_FALSE(receipts.contains("GroupAggregate")) << receipts.toStdString();
}

// A parameterized suite runs only where it is instantiated, so this fixture needs its own line
// beside that of the first.
QVS_BOTH_ENGINES(BillingPlansWithoutStatistics);
