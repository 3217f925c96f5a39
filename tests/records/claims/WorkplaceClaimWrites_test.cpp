// The writes of workplace billing: claimed amounts of unclaimed visits only, a
// claim numbered per creation day with its visits stamped, all or nothing, and a
// cancel refused while the claim is received or invoiced.
#include "InvoiceFixture.h"
#include "records/claims/WorkplaceClaims.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"

using namespace claimtest;

// Runs the claim and invoice writes against real tables and reads the rows back with plain SQL, so
// that a wrong return value and a wrong stored row both show up. Three fixtures share the invoice
// test base: one for creating and cancelling workplace claims, one for cancelling tax invoices,
// one for the package names of an invoice. A claim is tied to its visits by CRQNUM and to its
// invoice by TAXNUM, and the checks follow these two links after each write. The table-driven
// tests empty their tables before each case, because the cases reuse the same numbers.
class WorkplaceClaimWrites : public InvoiceTest {
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        if (!ready())
            return;
        // The creation day gives the first eight digits of a new claim number, so the expected
        // 202503200001 depends on this date.
        today("20250320");
        visit("P01", {{"CSTAMT", "30000"}});
        visit("P02", {{"CSTAMT", "20000"}});
        // P03 already belongs to a claim of the day before and has its own claimed amount; the
        // tests use it as the visit that must not be touched.
        visit("P03", {{"CSTAMT", "10000"}, {"CRQNUM", "202503190001"}, {"CRQDAT", "20250319"}, {"CRQAMT", "9000"}});
    }

    static claims::BilledVisit billed(const QString& patnum, const QString& amount = "0")
    {
        return {{patnum, kDay, "1", "1", "01", "1"}, amount};
    }
    // REQDAT is one day after the day set in SetUp, and REQAMT differs from CSTAMT, so a check can
    // tell which of the two dates or amounts was stored.
    static claims::WorkplaceClaimDraft draft()
    {
        return {.REQDAT = "20250321",
                .CUSTCD = "C001",
                .CSTAMT = "50000",
                .REQAMT = "48000",
                .REQCNT = "2",
                .EXMKND = "01",
                .PKGCOD = "0201",
                .SAUPNO = "C001"};
    }
    // Number, date and amount of one visit's claim as a single text. COALESCE makes null and empty
    // read alike, so an unstamped visit with no amount gives "//0". The cast drops decimals, so
    // both engines print 28000 the same way. A visit that does not exist gives an empty text,
    // which differs from "//0".
    static QString stamps(const QString& patnum)
    {
        return col("SELECT COALESCE(CRQNUM, '') || '/' || COALESCE(CRQDAT, '') || '/' || "
                   "CAST(CAST(CRQAMT AS INTEGER) AS VARCHAR(20)) FROM IMRESVMT WHERE PATNUM = '" +
                   patnum + "'")
            .value(0);
    }
    // Cancelled claims are listed too, with their cancel date as the third part; an open claim
    // shows two slashes in a row there. The order by number makes the list comparable as a whole.
    static QStringList claimRows()
    {
        return col("SELECT REQNUM || '/' || REQDAT || '/' || COALESCE(DELDAT, '') || '/' || COALESCE(SAUPNO, '') "
                   "FROM IMREQUMT WHERE REQGRP = '2' ORDER BY REQNUM");
    }
};

TEST_P(WorkplaceClaimWrites, AmountsAreStoredOnlyOnUnclaimedVisits)
{
    // Only P01 and P02 can take an amount, so the returned sum is 28000 + 19000 = 47000. P03 is
    // already claimed and P99 has no row; neither stops the others.
    const QString sum = claims::storeClaimedAmounts(
        {billed("P01", "28000"), billed("P02", "19000"), billed("P03", "1"), billed("P99", "5000")});
    EXPECT_EQ(sum, "47000");  // the claimed and the vanished visit add nothing
    EXPECT_EQ(stamps("P01"), "//28000");
    EXPECT_EQ(stamps("P02"), "//19000");
    EXPECT_EQ(stamps("P03"), "202503190001/20250319/9000");

    // One amount that is no number: nothing is stored.
    EXPECT_THROW(claims::storeClaimedAmounts({billed("P01", "1"), billed("P02", "1a")}), db::ConversionError);
    // P01 came first in the list with a valid 1, so its old 28000 shows that nothing was written
    // before the bad amount of P02 was found.
    EXPECT_EQ(stamps("P01"), "//28000");
}

TEST_P(WorkplaceClaimWrites, ClaimsAreNumberedPerCreationDayAndCancelledNumbersStayTaken)
{
    // P98 has no visit row. A vanished visit does not stop the claim, unlike a visit that another
    // claim holds.
    const QString first = claims::createWorkplaceClaim(draft(), {billed("P01"), billed("P02"), billed("P98")});
    EXPECT_EQ(first, "202503200001");
    EXPECT_EQ(stamps("P01"), "202503200001/20250321/0");  // the claim date, not the creation day
    EXPECT_EQ(stamps("P02"), "202503200001/20250321/0");
    // draft() sets none of the three type columns, so HNN comes from the code under test. The
    // 48000 is the draft's REQAMT, not its CSTAMT of 50000, and the 2 is the draft's REQCNT,
    // although three visits were passed.
    EXPECT_EQ(col("SELECT REQTYP || TAXTYP || TOOTYP || CAST(CAST(REQAMT AS INTEGER) AS VARCHAR(20)) || '/' || "
                  "REQCNT FROM IMREQUMT WHERE REQNUM = '202503200001'"),
              QStringList({"HNN48000/2"}));

    EXPECT_EQ(claims::cancelWorkplaceClaim(first, "20250320", "U1"), claims::CancelResult::Cancelled);
    EXPECT_EQ(stamps("P01"), "//0");
    EXPECT_EQ(stamps("P03"), "202503190001/20250319/9000");  // another claim's visit keeps its stamps
    // The cancelled row is still in the table, as claimRows() shows below, but a second cancel
    // treats it as missing.
    EXPECT_EQ(claims::cancelWorkplaceClaim(first, "20250320", "U1"), claims::CancelResult::Missing);
    EXPECT_THROW(RIMRESVMT().ClearCompanyClaimStamps(" "), db::DbError);  // never every visit at once

    claims::WorkplaceClaimDraft state = draft();
    state.SAUPNO = "H2347";
    // P01 can be claimed again because the cancel cleared its stamps. The number goes on to 0002,
    // since the cancelled claim keeps 0001.
    EXPECT_EQ(claims::createWorkplaceClaim(state, {billed("P01")}), "202503200002");
    EXPECT_EQ(claimRows(), QStringList({"202503200001/20250321/20250320/C001", "202503200002/20250321//H2347"}));
}

TEST_P(WorkplaceClaimWrites, AVisitClaimedMeanwhileStopsTheWholeClaim)
{
    // P01 is free and stands before P03 in the list, so its stamp, the claim row and the number
    // must all be undone when P03 turns out to be claimed.
    EXPECT_THROW(claims::createWorkplaceClaim(draft(), {billed("P01"), billed("P03")}), claims::ClaimedMeanwhile);
    EXPECT_EQ(stamps("P01"), "//0");
    EXPECT_TRUE(claimRows().isEmpty());
    // The number was not used up.
    EXPECT_EQ(claims::createWorkplaceClaim(draft(), {billed("P01")}), "202503200001");
}

TEST_P(WorkplaceClaimWrites, CancelIsRefusedWhileReceivedOrLinkedToACurrentInvoice)
{
    enum class Invoice { None, Current, Cancelled };
    struct Case {
        const char* name;
        QString recdat, taxnum;
        Invoice invoice;
        claims::CancelResult result;
    };
    // TAXNUM is the invoice date followed by its four-digit number: 20250325 and 0001 make
    // 202503250001. A link blocks the cancel only if that invoice exists and is not cancelled. In
    // the fourth case the link ends in 0009 while the stored invoice is 0001, and in the last an
    // invoice exists but the claim does not name it, so both cancels go through.
    const std::vector<Case> cases = {
        {"receipt date", "20250325", "", Invoice::None, claims::CancelResult::Received},
        {"current invoice", "", "202503250001", Invoice::Current, claims::CancelResult::Invoiced},
        {"cancelled invoice", "", "202503250001", Invoice::Cancelled, claims::CancelResult::Cancelled},
        {"link without an invoice", "", "202503250009", Invoice::Current, claims::CancelResult::Cancelled},
        {"neither", "", "", Invoice::Current, claims::CancelResult::Cancelled},
    };
    for (const Case& c : cases) {
        exec("QVSOCSD", "DELETE FROM IMREQUMT");
        exec("QVSOCSD", "DELETE FROM IMREQTMT");
        // A case that ends in a cancel clears P01's stamp, so it is set again for the next one.
        exec("QVSOCSD", "UPDATE IMRESVMT SET CRQNUM = '202503200001' WHERE PATNUM = 'P01'");
        workplaceClaim("202503200001", {{"RECDAT", c.recdat}, {"TAXNUM", c.taxnum}});
        if (c.invoice == Invoice::Current)
            invoice("20250325", "0001");
        else if (c.invoice == Invoice::Cancelled)
            invoice("20250325", "0001", {{"DELDAT", "20250326"}, {"DELEID", "U1"}});
        EXPECT_EQ(claims::cancelWorkplaceClaim("202503200001", "20250327", "U1"), c.result) << c.name;
        const bool cancelled = c.result == claims::CancelResult::Cancelled;
        // Only the number was put back above, so only the start of the text is compared; a cleared
        // stamp starts with a slash.
        EXPECT_EQ(stamps("P01").startsWith("202503200001"), !cancelled) << c.name;
        EXPECT_EQ(col("SELECT COALESCE(DELDAT, '') FROM IMREQUMT"), QStringList({cancelled ? "20250327" : ""}))
            << c.name;
    }
}

QVS_BOTH_ENGINES(WorkplaceClaimWrites);

// Needs no rows of its own in SetUp, because each case builds its claim, invoice and receipt.
class TaxInvoiceCancel : public InvoiceTest {};

TEST_P(TaxInvoiceCancel, IsRefusedWhileTheInvoiceHasReceiptsOrIsClosedButNotForAnAdjustment)
{
    enum class Receipt { None, Current, Cancelled };
    struct Case {
        const char* name;
        QString recdat, savtyp;
        Receipt receipt;
        claims::InvoiceCancelResult result;
        QString magdat = {};
    };
    // A current receipt refuses the cancel for both kinds of SAVTYP. A receipt date without a
    // receipt refuses it for "1" but not for "2", the adjustment. A closing date refuses both
    // kinds, and a cancelled receipt counts as none.
    const std::vector<Case> cases = {
        {"nothing received", "", "1", Receipt::None, claims::InvoiceCancelResult::Cancelled},
        {"partly received, no receipt date", "", "1", Receipt::Current, claims::InvoiceCancelResult::Received},
        {"fully received", "20250320", "1", Receipt::Current, claims::InvoiceCancelResult::Received},
        {"receipt date only", "20250320", "1", Receipt::None, claims::InvoiceCancelResult::Received},
        {"receipt cancelled", "", "1", Receipt::Cancelled, claims::InvoiceCancelResult::Cancelled},
        {"adjustment received when made", "20250320", "2", Receipt::None, claims::InvoiceCancelResult::Cancelled},
        {"adjustment with a receipt", "20250320", "2", Receipt::Current, claims::InvoiceCancelResult::Received},
        {"closed by the daily closing", "", "1", Receipt::None, claims::InvoiceCancelResult::Closed, "20250317"},
        {"an adjustment closed", "20250320", "2", Receipt::None, claims::InvoiceCancelResult::Closed, "20250317"},
    };
    for (const Case& c : cases) {
        exec("QVSOCSD", "DELETE FROM IMREQUMT");
        exec("QVSOCSD", "DELETE FROM IMREQTMT");
        exec("QVSOCSD", "DELETE FROM IMREQTAT");
        // The claim is linked to the invoice made next, so the check at the end of the loop can
        // see whether the link was released.
        workplaceClaim("202503100001", {{"TAXNUM", "202503150001"}});
        invoice("20250315", "0001", {{"RECDAT", c.recdat}, {"SAVTYP", c.savtyp}, {"MAGDAT", c.magdat}});
        if (c.receipt == Receipt::Current)
            invoiceReceipt("20250315", "0001", "1", "10000");
        else if (c.receipt == Receipt::Cancelled)
            invoiceReceipt("20250315", "0001", "1", "10000", {{"DELDAT", "20250316"}, {"DELEID", "U1"}});
        const claims::InvoiceCancel done = claims::cancelTaxInvoice("20250315", "0001", "오류", "20250321", "U1");
        EXPECT_EQ(done.result, c.result) << c.name;
        if (c.result == claims::InvoiceCancelResult::Closed) {
            // The text must name the invoice by its full number and show the closing date 20250317
            // as 2025-03-17.
            EXPECT_EQ(done.message,
                      "이미 일일마감이 완료 되었습니다.\r\n\r\n전표 202503150001: 2025-03-17 마감\r\n\r\n일일마감의 "
                      "\"사업장 및 공단청구 마감\" 탭에서 그 날의 마감을 취소를 하신 후 취소하실 수 "
                      "있습니다. 취소된 자료는 없습니다.")
                << c.name;
        }
        const bool cancelled = c.result == claims::InvoiceCancelResult::Cancelled;
        // Cancel date and reason are written together or not at all: a refused cancel leaves both
        // empty, which reads as a lone slash.
        EXPECT_EQ(col("SELECT COALESCE(DELDAT, '') || '/' || COALESCE(REMARK, '') FROM IMREQTMT"),
                  QStringList({cancelled ? "20250321/오류" : "/"}))
            << c.name;
        // An invoice issued from claims gives its claims back; an adjustment leaves them linked.
        const bool unlinked = cancelled && c.savtyp == "1";
        EXPECT_EQ(col("SELECT COALESCE(TAXNUM, '') FROM IMREQUMT"), QStringList({unlinked ? "" : "202503150001"}))
            << c.name;
    }
    EXPECT_EQ(claims::cancelTaxInvoice("20250315", "0009", "오류", "20250321", "U1").result,
              claims::InvoiceCancelResult::Missing);
}

QVS_BOTH_ENGINES(TaxInvoiceCancel);

class InvoicePackages : public InvoiceTest {
protected:
    // line() inserts into IMRESVPT, so this fixture has to add the table to the shared list.
    QStringList tables() const override { return InvoiceTest::tables() + QStringList{"IMRESVPT"}; }
    // The key values besides PATNUM must equal those of the visit row, or the package line would
    // not belong to that visit.
    static void line(const QString& patnum, const QString& pkgcod, const QString& pkgnme, const QString& pkgtyp)
    {
        store(rowOf<IMRESVPTRow>({{"PATNUM", patnum},
                                  {"EXMDAT", kDay},
                                  {"EXMSBK", "1"},
                                  {"EXMTYP", "1"},
                                  {"EXMKND", "01"},
                                  {"EXMSEQ", "1"},
                                  {"PKGCOD", pkgcod},
                                  {"PKGNME", pkgnme},
                                  {"PKGTYP", pkgtyp}}));
    }
};

TEST_P(InvoicePackages, NameThePackagesOfTheInvoicesClaimsByTheirOwnWorkplace)
{
    // Two claims on one invoice, one of them state-funded (billed to another
    // workplace); a third claim of another invoice; a cancelled one.
    workplaceClaim("202503100001", {{"TAXNUM", "202503150001"}});
    workplaceClaim("202503100002", {{"TAXNUM", "202503150001"}, {"CUSTCD", "C002"}, {"SAUPNO", "H2347"}});
    workplaceClaim("202503100003", {{"TAXNUM", "202503150002"}});
    // This claim still names the invoice, so its cancel date is the only thing that keeps package
    // S04 out of the result.
    workplaceClaim("202503100004", {{"TAXNUM", "202503150001"}, {"DELDAT", "20250312"}});
    invoice("20250315", "0001");
    // No claim carries 202503160001. The adjustment points to the first invoice through TAXNO2,
    // and its packages are found by way of that invoice's claims.
    invoice("20250316", "0001", {{"TAXNO2", "202503150001"}, {"SAVTYP", "2"}, {"TAXAMT", "-1000"}});
    company("C001", "1", "가회사", "C001");
    struct V {
        const char *patnum, *custcd, *crqnum, *pkgcod, *pkgnme, *pkgtyp;
    };
    const V visits[] = {
        {"P01", "C001", "202503100001", "S02", "소음", "09"},
        {"P02", "C001", "202503100001", "S01", "분진", "09"},
        {"P03", "C002", "202503100002", "S02", "소음", "09"},  // the same package once
        {"P04", "C002", "202503100002", "G01", "일반", "02"},  // not a listed type
        {"P05", "C001", "202503100003", "S03", "유기용제", "09"},
        {"P06", "C001", "202503100004", "S04", "납", "09"},
    };
    for (const V& v : visits) {
        visit(v.patnum, {{"CUSTCD", v.custcd}, {"CRQNUM", v.crqnum}});
        line(v.patnum, v.pkgcod, v.pkgnme, v.pkgtyp);
    }
    // P01's S02 is stored before P02's S01, yet 분진 is expected first, so the order does not follow
    // the inserts. S02 also hangs on P03 and is still named once.
    EXPECT_EQ(claims::packagesOfInvoiceClaims("20250315", "0001"), QStringList({"분진", "소음"}));
    EXPECT_EQ(claims::packagesOfInvoiceClaims("20250316", "0001"), QStringList({"분진", "소음"}));
    EXPECT_EQ(claims::packagesOfInvoiceClaims("20250317", "0001"), QStringList());
}

QVS_BOTH_ENGINES(InvoicePackages);
