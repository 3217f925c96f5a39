// The claims of the tax invoices: workplaces to invoice, uninvoiced claims, the
// span of a workplace's links, the claims of one invoice and the invoice lists.
#include "InvoiceFixture.h"

using namespace claimtest;

// The claims and invoices are linked by hand through TAXNUM and TAXNO2, so a changed number on one
// side silently turns a carried invoice into one that no claim carries. The claims default to
// workplace C001 and group "2".
class TaxInvoiceClaimLists : public InvoiceTest {
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        // Stops before the rows are written when the base set-up did not get ready; its own return
        // would not stop this method.
        if (!ready())
            return;
        company("C001", "1", "가회사", "P001",
                {{"CEONME", "김대표"}, {"ZIPCOD", "12345"}, {"ADDRS1", "서울"}, {"ADDRS2", "1층"}, {"TELNO1", "02-1"},
                 {"UPJONM", "제조"}, {"UPTENM", "금속"}, {"CONTA1", "박담당"}, {"RECNUM", "77"}, {"ZIPCD2", "54321"},
                 {"ADDRS3", "부산"}, {"ADDRS4", "2층"}});
        // C002 gets no optional columns, so its row shows that they read as empty texts and that
        // the workplace is still listed.
        company("C002", "1", "나회사", "P001");
        workplaceClaim("202503100001", {{"TAXNUM", "202503150001"}, {"TAXTYP", "N"}});
        workplaceClaim("202503100002", {{"TAXNUM", "202503150002"}, {"TAXTYP", "N"}, {"EXMKND", "02"}});
        // This claim and the next are the uninvoiced ones of C001: this one is marked "N", the
        // next keeps the default mark "Y".
        workplaceClaim("202503100003", {{"TAXTYP", "N"}, {"PKGCOD", "0202"}});
        workplaceClaim("202503100004", {{"REQDAT", "20250312"}});
        // The cancelled claim has the lowest link of C001, so it decides the start of the link
        // span while the other lists pass over it.
        workplaceClaim("202503100005", {{"TAXNUM", "202503010009"}, {"DELDAT", "20250311"}});
        workplaceClaim("202503100006", {{"SAUPNO", "C002"}, {"TAXNUM", "202503150003"}});
        // The claim lies after the period. Its link 202504020001 is the highest of all and would
        // become the end of the span if the period were not applied.
        workplaceClaim("202504010001", {{"REQDAT", "20250401"}, {"TAXNUM", "202504020001"}});
        workplaceClaim("202503100007", {{"TAXNUM", "202503150001"}, {"TAXTYP", "N"}});  // a second claim of 0001
        workplaceClaim("202503100008", {{"TAXNUM", "202503180001"}, {"TAXTYP", "N"}});
        // Invoices of the period: issued, re-issued, without a link, with a link no
        // claim carries, cancelled, of a workplace without a row.
        invoice("20250315", "0001");
        invoice("20250315", "0002");
        invoice("20250315", "0003", {{"CUSTCD", "C002"}});
        // The re-issue's own number is on no claim; TAXNO2 leads to claim 202503100002, which
        // carries the first invoice.
        invoice("20250316", "0001", {{"TAXNO2", "202503150002"}, {"SAVTYP", "2"}, {"TAXAMT", "-45000"}});
        invoice("20250317", "0001", {{"TAXNO2", ""}, {"REQGRP", "7"}});
        // Its link stays 202503170002, which no claim has, so this invoice is missing from the
        // expected lists.
        invoice("20250317", "0002");
        invoice("20250318", "0001", {{"DELDAT", "20250319"}, {"DELEID", "U9"}, {"REMARK", "오류"}});
        invoice("20250319", "0001", {{"CUSTCD", "C009"}, {"TAXNO2", ""}});
        // Cancelled: its cancel took its link off its claim, which it still names.
        invoice("20250318", "0002", {{"CUSTCD", "C002"}, {"REQNUM", "202503100003"}, {"DELDAT", "20250319"}});
    }
};

TEST_P(TaxInvoiceClaimLists, WorkplacesAreMarkedInvoicedOnlyWhenEveryCurrentClaimIs)
{
    const QStringList fields = {"CUSTCD", "CUSTNM", "SAUPNO", "CEONME", "ZIPCOD", "ADDRS1", "ADDRS2", "TELNO1", "UPJONM",
                                "UPTENM", "CONTA1", "RECNUM", "ZIPCD2", "ADDRS3", "ADDRS4", "CSTCD2", "TAXNUM"};
    RIMREQUMT r;
    // C001 is "N" because claims 202503100003 and 202503100004 have no link yet. The only claim of
    // C002 has one, hence "Y".
    ASSERT_EQ(r.ListTaxInvoiceWorkplaces("2", kFrom, kTo, "", ""), 2);
    EXPECT_EQ(rowsOf(r, fields),
              QStringList({"C001|가회사|S-C001|김대표|12345|서울|1층|02-1|제조|금속|박담당|77|54321|부산|2층|P001|N",
                           "C002|나회사|S-C002|||||||||||||P001|Y"}));
    // The cancelled claim of C001 does not count; once its last two are invoiced, it is "Y".
    RIMREQUMT().UpdateTaxLink("2", "202503100003", "202503200001", "NUM");
    // Both updates are needed: with one of the two claims still unlinked C001 would stay "N".
    RIMREQUMT().UpdateTaxLink("2", "202503100004", "202503200001", "NUM");
    RIMREQUMT y;
    ASSERT_EQ(y.ListTaxInvoiceWorkplaces("2", kFrom, kTo, "C001", ""), 1);
    EXPECT_EQ(y.TAXNUM.list(), QStringList({"Y"}));
    EXPECT_EQ(RIMREQUMT().ListTaxInvoiceWorkplaces("", kFrom, kTo, "", ""), -1);
    EXPECT_EQ(RIMREQUMT().ListTaxInvoiceWorkplaces("7", kFrom, kTo, "", ""), -1);
}

TEST_P(TaxInvoiceClaimLists, UninvoicedClaimsSplitByTheInvoiceChoice)
{
    struct Case {
        const char* name;
        QString reqgrp, taxtyp;
        QStringList claims;
    };
    // An empty choice takes both marks. An empty group does not mean every group here: it finds
    // nothing and the call returns -1.
    const std::vector<Case> cases = {
        {"marked for the next invoice", "2", "Y", {"202503100004"}},
        {"not marked", "2", "N", {"202503100003"}},
        {"both, newest claim date first", "2", "", {"202503100004", "202503100003"}},
        {"no group", "", "", {}},
    };
    for (const Case& c : cases) {
        RIMREQUMT r;
        EXPECT_EQ(r.ListUninvoicedClaims(c.reqgrp, kFrom, kTo, "C001", c.taxtyp, ""),
                  c.claims.isEmpty() ? -1 : int(c.claims.size()))
            << c.name;
        // The order counts in this comparison: claim date 20250312 comes before 20250310.
        EXPECT_EQ(r.REQNUM.list(), c.claims) << c.name;
    }
    RIMREQUMT r;
    ASSERT_EQ(r.ListUninvoicedClaims("2", kFrom, kTo, "C001", "N", ""), 1);
    EXPECT_EQ(rowsOf(r, {"REQNUM", "REQDAT", "REQTYP", "CUSTCD", "CSTAMT", "REQAMT", "REQCNT", "EXMKND", "PKGCOD",
                         "RECDAT", "SAUPNO", "TAXNUM", "TAXTYP", "TOOTYP"}),
              QStringList({"202503100003|20250310|1|C001|45000|45000|3|01|0202||C001||N|N"}));
}

TEST_P(TaxInvoiceClaimLists, LinkSpanCountsCancelledClaimsAndIsOneRowAlways)
{
    struct Case {
        const char* name;
        QString reqgrp, saupno, first, last;
    };
    // The link of C002, 202503150003, lies inside the span of C001, so the span over every
    // workplace is the same.
    const std::vector<Case> cases = {
        {"a workplace, its cancelled claim included", "2", "C001", "202503010009", "202503180001"},
        {"every workplace", "2", "", "202503010009", "202503180001"},
        {"a workplace without invoiced claims", "2", "C003", "", ""},
        {"no group", "", "C001", "", ""},
    };
    for (const Case& c : cases) {
        RIMREQUMT r;
        // The count is 1 even if no claim matches; the two ends are empty then. A caller cannot
        // tell from the return value that nothing was found.
        EXPECT_EQ(r.TaxNumberRange(c.reqgrp, kFrom, kTo, c.saupno, ""), 1) << c.name;
        EXPECT_EQ(QStringList({r.TAXNUM.text(), r.TAXNO2.text()}), QStringList({c.first, c.last})) << c.name;
    }
}

TEST_P(TaxInvoiceClaimLists, ClaimsOfAnInvoiceOrOneClaimByMode)
{
    struct Case {
        const char* name;
        QString reqgrp, number, mode;
        QStringList claims;
    };
    // With an empty mode the number is an invoice link and current claims are returned. With "REQ"
    // and "DRQ" it is a claim number: "REQ" finds it only if cancelled, "DRQ" only if it has a
    // link.
    const std::vector<Case> cases = {
        {"the current claims of a link", "2", "202503150001", "", {"202503100001", "202503100007"}},
        {"a link only a cancelled claim carries", "2", "202503010009", "", {}},
        {"a cancelled claim by number", "2", "202503100005", "REQ", {"202503100005"}},
        {"a current claim by number, cancelled asked", "2", "202503100001", "REQ", {}},
        {"an invoiced claim by number", "2", "202503100001", "DRQ", {"202503100001"}},
        {"an uninvoiced claim by number", "2", "202503100003", "DRQ", {}},
        {"no group", "", "202503150001", "", {}},
    };
    for (const Case& c : cases) {
        RIMREQUMT r;
        EXPECT_EQ(r.ListByTaxInvoice(c.reqgrp, c.number, c.mode), c.claims.isEmpty() ? -1 : int(c.claims.size()))
            << c.name;
        QStringList got = r.REQNUM.list();
        got.sort();
        EXPECT_EQ(got, c.claims) << c.name;
    }
}

TEST_P(TaxInvoiceClaimLists, InvoiceListTakesCarriedAndUnlinkedInvoicesWithTheirWorkplace)
{
    struct Case {
        const char* name;
        QString reqgrp, custcd, cancelled;
        QStringList invoices;  // by workplace name, then code
    };
    // An unlinked invoice passes any group: 202503170001 has group "7" of its own and is listed
    // for "2" as well. Cancelled invoice 202503180002 has a link no claim carries and is found
    // through its REQNUM instead.
    const std::vector<Case> cases = {
        // Carried by two claims: once. A re-issue is carried by the claims of the one
        // it was made from. A link no claim carries, and a workplace without a row: none.
        {"current ones of the group", "2", "", "",
         {"C001/202503150001", "C001/202503150002", "C001/202503160001", "C001/202503170001", "C002/202503150003"}},
        {"every group", "", "", "",
         {"C001/202503150001", "C001/202503150002", "C001/202503160001", "C001/202503170001", "C002/202503150003"}},
        {"another group: the unlinked one only", "7", "", "", {"C001/202503170001"}},
        {"one workplace", "2", "C002", "", {"C002/202503150003"}},
        {"cancelled ones", "2", "", "Y", {"C001/202503180001", "C002/202503180002"}},
    };
    for (const Case& c : cases) {
        RIMREQUMT r;
        EXPECT_EQ(r.ListTaxInvoices(c.reqgrp, kFrom, kTo, c.custcd, c.cancelled), int(c.invoices.size())) << c.name;
        QStringList got;
        for (int i = 0; i < r.TAXDAT.count(); ++i)
            got << r.CUSTCD[i] + "/" + r.TAXDAT[i] + r.TAXNUM[i];
        QStringList sorted = got;
        // Compares only the four characters of the workplace code. A stable sort leaves the order
        // within a workplace alone, so the result equals the read exactly when the read is already
        // grouped by workplace.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QString& a, const QString& b) { return a.left(4) < b.left(4); });
        EXPECT_EQ(got, sorted) << c.name << ": by workplace";
        // The order was checked above; from here on just the set of invoices matters.
        got.sort();
        EXPECT_EQ(got, c.invoices) << c.name;
    }
    RIMREQUMT r;
    ASSERT_EQ(r.ListTaxInvoices("2", kFrom, kTo, "C001", "Y"), 1);
    EXPECT_EQ(rowsOf(r, {"CUSTCD", "TAXDAT", "TAXNUM", "REQNUM", "REQAMT", "TAXAMT", "REMARK", "REQCNT", "PRNDAT",
                         "PRNCNT", "RECDAT", "DELDAT", "DELEID", "TAXNO2", "SAVTYP", "CUSTNM", "SAUPNO", "CEONME",
                         "ADDRS1", "RECNUM", "CSTCD2"}),
              QStringList({"C001|20250318|0001|202503100001|45000|45000|오류|3||||20250319|U9|202503180001|1|가회사|"
                           "S-C001|김대표|서울|77|P001"}));
}

// Without this instantiation the TEST_P bodies of the suite would not run.
QVS_BOTH_ENGINES(TaxInvoiceClaimLists);
