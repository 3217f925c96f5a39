// The claim-conversion and insurer-claim lists, claim totals and date ranges, the
// workplace statement lines and the daily-closing read.
#include "ResultListFixture.h"

// Runs the claim, invoice and closing queries of RIMRESVMT against visits seeded by the fixture
// and compares the rows, totals and dates that come back. A test first changes the seeded visits
// by label, adding invoice, claim and period rows where needed, then calls one query and reads the
// result from the record's own fields. Rows are recognised by their visit label, so an expectation
// such as "V4 V5" names which visits passed the filters. The seed puts V1 on 20250310, V4 on
// 20250311 and V5 on 20250312, with NLO and NHI one day outside that period on either side.
class ResultClaimLists : public ResultListTest {
protected:
    // Adds the three tables that invoice(), claim() and period() write to. A new helper that fills
    // another table needs that table here as well.
    QStringList tables() const override { return ResultListTest::tables() << "IMREQTMT" << "IMREQUMT" << "IMREQEMT"; }
    // A tax invoice of TAXDAT "20250320" and the serial, linked to its claims by TAXNO2.
    static void invoice(const QString& taxnum, const QString& link, const QString& deldat = {})
    {
        // The link is stored as TAXNO2 here but as TAXNUM in claim(), while this row's own TAXNUM
        // is the serial. Joining the two tables on the column of the same name would match
        // nothing. A non-empty DELDAT marks the invoice as cancelled.
        put("IMREQTMT", {{"TAXDAT", "20250320"}, {"TAXNUM", taxnum}, {"TAXNO2", link}, {"DELDAT", deldat}});
    }
    static void claim(const QString& group, const QString& reqnum, const QString& link)
    {
        // REQGRP and REQNUM together identify the claim. The visit carries only the number, in
        // CRQNUM or URQNUM, so the group has to come from this row.
        put("IMREQUMT", {{"REQGRP", group}, {"REQNUM", reqnum}, {"TAXNUM", link}});
    }
    static void period(const QString& group, const QString& reqnum, const QString& from, const QString& to)
    {
        // Belongs to the claim() row with the same group and number. A claim may have no such row,
        // which the tax invoice period test relies on.
        put("IMREQEMT", {{"REQGRP", group}, {"REQNUM", reqnum}, {"STADAT", from}, {"ENDDAT", to}});
    }
    // ORDDAT and ORDDT2 as "first~last", each checked to be one element.
    static QString span(const RIMRESVMT& r)
    {
        // An aggregate over no visits still has to give one element holding an empty text. The
        // span is then "~", which callers use as the expected value for "nothing found".
        EXPECT_EQ(r.ORDDAT.count(), 1);
        EXPECT_EQ(r.ORDDT2.count(), 1);
        return r.ORDDAT[0] + u'~' + r.ORDDT2[0];
    }
    // Claims: V2 on the workplace claim C2, V4 and V5 on the insurer claim U1 (V5
    // also on C2); V3 borne by its workplace.
    void claims()
    {
        // The zero amount leaves V2 on a workplace claim all the same: the lists using this setup
        // go by the claim number, not by the amount.
        update("V2", "CRQNUM = 'C2', CRQAMT = 0");
        update("V4", "URQNUM = 'U1'");
        update("V5", "URQNUM = 'U1', CRQNUM = 'C2'");
        update("V3", "CUSTYP = 'Y'");
    }
};

TEST_P(ResultClaimLists, ConversionListsPickTheirVisits)
{
    claims();
    // Gives V5 a request date. ListJudgeableNotRequested, checked last in this test, must not
    // return V5.
    update("V5", "REQDAT = '20250313'");
    // Distinct values on V1 alone, so that the conversion list of kind 07 below can prove it fills
    // these three fields from the visit.
    update("V1", "CANTP1 = '2', PKAGRP = 'G1', RCPTYP = 'Y'");
    RIMRESVMT r;
    // With an empty claim number the list does not filter on claims: visits without one and those
    // on U1 come back together.
    ASSERT_EQ(r.ListByInsurerClaim("", "", "", "", "", kFrom, kTo, "", ""), 7);
    EXPECT_EQ(text(labels(r, 7)), text(QStringList({"V2", "V1", "V3", "NW", "N95", "V4", "V5"})));
    EXPECT_EQ(r.SEXTYP.at(0), "M");
    EXPECT_EQ(r.CUSTYP.at(2), "Y");
    RIMRESVMT c;
    ASSERT_EQ(c.ListForClaimConversion("P0001", "", "", "07", "", kFrom, kTo, "", "", ""), 1);
    // The single row must be V1, as no other visit here was given these values.
    EXPECT_EQ(c.CANTP1.list(), QStringList({"2"}));
    EXPECT_EQ(c.PKAGRP.list(), QStringList({"G1"}));
    EXPECT_EQ(c.RCPTYP.list(), QStringList({"Y"}));
    EXPECT_EQ(c.EXAMYY.list(), QStringList({"2025"}));
    // The conversion list leaves CSTAMT without elements, so a caller must not index it after this
    // read.
    EXPECT_EQ(c.CSTAMT.count(), 0);

    // No workplace join; the examinee's resident number required.
    checkCases("ListForClaimConversion",
               [](RIMRESVMT& r, const Args& a) {
                   return r.ListForClaimConversion(a.PATNUM, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ, a.ORDDAT, a.ORDDT2,
                                                   a.CUSTCD, a.CUSTYP, a.REQNUM, a.choice);
               },
               {
                   {"not claimed, not cancelled", {}, {"V1", "V3", "NW", "NA", "N95"}},
                   {"an insurer claim, whatever the workplace claim", {.REQNUM = "U1"}, {"V4", "V5"}},
                   {"borne by the workplace", {.CUSTYP = "Y"}, {"V3"}},
                   {"examinee", {.PATNUM = "P0005"}, {"NW", "NA", "N95"}},
                   {"round", {.EXMSEQ = "2", .REQNUM = "U1"}, {"V5"}},
                   {"workplace", {.CUSTCD = "H0003"}, {"NW"}},
                   {"the last argument is not read", {.choice = "X"}, {"V1", "V3", "NW", "NA", "N95"}},
               });
    // Of the two visits on workplace claim C2, V5 drops out because it is on U1 too, which leaves
    // V2. Widening the period by a day on each side brings in neither NLO nor NHI.
    checkCases("ListCompletedWithoutInsurerClaim",
               [](RIMRESVMT& r, const Args& a) {
                   return r.ListCompletedWithoutInsurerClaim(a.PATNUM, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ, a.ORDDAT,
                                                             a.ORDDT2, a.CUSTCD, a.CUSTYP, a.choice);
               },
               {
                   {"judged, a workplace claim only", {}, {"V2"}},
                   {"borne by the workplace", {.CUSTYP = "Y"}, {}},
                   {"the days around", {.ORDDAT = "20250309", .ORDDT2 = "20250313"}, {"V2"}},
               });
    // Only the insurer's number is matched. C2 is a real claim number, carried by V2 and V5 as
    // their workplace claim, and still finds nothing here.
    checkCases("ListByInsurerClaim",
               [](RIMRESVMT& r, const Args& a) {
                   return r.ListByInsurerClaim(a.PATNUM, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ, a.ORDDAT, a.ORDDT2,
                                               a.CUSTCD, a.REQNUM, a.choice);
               },
               {
                   {"the claim", {.REQNUM = "U1"}, {"V4", "V5"}},
                   {"half-year division", {.EXMSBK = "2"}, {"V4"}},
                   {"form", {.EXMTYP = "2"}, {"V3"}},
                   {"no such claim", {.REQNUM = "C2"}, {}},
               });
    // The base row leaves out V2, which is judged, and V5, which got its request date at the top
    // of the test.
    checkCases("ListJudgeableNotRequested",
               [](RIMRESVMT& r, const Args& a) {
                   return r.ListJudgeableNotRequested(a.PATNUM, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ, a.ORDDAT,
                                                      a.ORDDT2, a.CUSTCD, a.choice);
               },
               {
                   {"sent, neither requested nor judged", {}, {"V1", "NW", "N95"}},
                   {"kind", {.EXMKND = "95"}, {"N95"}},
               });
}

TEST_P(ResultClaimLists, CompanionPackageListGivesOneRowPerLine)
{
    // Seven lines are written and four are expected. V3 has only P0057, which does not count as a
    // companion package, NC is cancelled, and NB has a blank resident number.
    packageLine("V1", "P0055", "01");
    packageLine("V2", "P0055", "01");
    packageLine("V2", "P0056", "01");
    packageLine("V3", "P0057", "01");
    packageLine("NA", "P0056", "01");
    packageLine("NC", "P0055", "01");
    packageLine("NB", "P0055", "01");
    RIMRESVMT r;
    ASSERT_EQ(r.ListWithCompanionPackages("", "", "", "", "", kFrom, kTo, ""), 4);
    // V2 appears twice because it has two matching lines, P0055 and P0056. A caller that counts
    // rows is therefore not counting visits.
    EXPECT_EQ(text(labels(r, 4)), "V2 V2 V1 NA");
    // Finding no rows gives -1, not 0. Callers have to test for a positive result before using the
    // count.
    EXPECT_EQ(RIMRESVMT().ListWithCompanionPackages("", "", "", "", "2", kFrom, kTo, ""), -1);
}

TEST_P(ResultClaimLists, InsurerTransmissionListsFirstRoundsWithTheSecondRoundInTheSameStatus)
{
    // The second round of V4, with the same examinee, exam date and half-year division. Its ORDDAT
    // lies after kTo on purpose, to show that the period limits the first round only.
    visit("V4S", {{"PATNUM", "P0001"},
                  {"EXMDAT", "20250305"},
                  {"EXMSBK", "2"},
                  {"EXMSEQ", "2"},
                  {"ORDDAT", "20250320"},
                  {"STATUS", "D"}});
    RIMRESVMT r;
    // No resident-number test: NB is listed; kinds 01 and 11 of round 1 only.
    ASSERT_EQ(r.ListForInsurerClaim(kFrom, kTo, "", "", "", "", "", "", "2025", ""), 4);
    // V4S is not a row of its own although it was added as a visit: a second round shows up only
    // as the ORDDT2 of its first round.
    EXPECT_EQ(text(labels(r, 4)), text(QStringList({"V4", "V2", "V3", "NB"})));
    // The field is filled for every row, with an empty text where no second round qualifies, so
    // index i stays aligned with the other fields.
    EXPECT_EQ(r.ORDDT2.list(), QStringList({"20250320", "", "", ""}));  // V5 is received, V2 judged
    EXPECT_EQ(r.SIZTYP.list(), QStringList({"1", "1", "", "1"}));
    // NB's blank number comes back as a single space rather than an empty text, so a test for
    // emptiness would not recognise it.
    EXPECT_EQ(r.RESNUM.list(), QStringList({"8001011000001", "8002022000002", "8003031000003", " "}));
    EXPECT_EQ(r.PATNME.at(0), "다라");
    // This list returns the resident number in RESNUM, whereas ListByCompanyClaim returns it in
    // RESNO.
    EXPECT_EQ(r.RESNO.count(), 0);
    // The period comes first in this argument list, unlike the other lists, and the last two
    // arguments are the exam year and the subsidy choice. An empty exam year matches nothing
    // instead of dropping the filter. The expected labels need not follow the list's order: the
    // round case names V2 first, while the list itself starts with V4, so order has to be checked
    // through labels() as above.
    checkCases("ListForInsurerClaim",
               [](RIMRESVMT& r, const Args& a) {
                   return r.ListForInsurerClaim(a.ORDDAT, a.ORDDT2, a.PATNUM, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ,
                                                a.CUSTCD, a.choice, a.choice2);
               },
               {
                   {"another exam year", {.choice = "2024"}, {}},
                   {"no exam year", {}, {}},
                   {"a kind given", {.EXMKND = "07", .choice = "2025"}, {"V1"}},
                   {"the round is not read", {.EXMSEQ = "2", .choice = "2025"}, {"V2", "V3", "V4", "NB"}},
                   {"subsidised workplaces", {.choice = "2025", .choice2 = "Y"}, {"V2", "V4", "NB"}},
                   {"not subsidised", {.choice = "2025", .choice2 = "N"}, {"V3"}},
                   {"examinee", {.PATNUM = "P0003", .choice = "2025"}, {"V3"}},
                   {"half-year division", {.EXMSBK = "2", .choice = "2025"}, {"V4"}},
                   {"form", {.EXMTYP = "2", .choice = "2025"}, {"V3"}},
                   {"workplace", {.CUSTCD = "H0003", .choice = "2025"}, {}},
               });

    // The size class compared as a number; a text that is none is no class below 2.
    struct Size {
        QString siztyp, flag;
    };
    // The flag is "1" for a number below 2 and empty otherwise. "1.5" and " 0 " therefore set it,
    // so decimals and surrounding blanks must survive the conversion, while "2" is just past the
    // limit. An empty text must not be read as 0, which would set the flag.
    for (const Size& c :
         std::vector<Size>{{"1", "1"}, {"2", ""}, {"", ""}, {"소규모", ""}, {"1.5", "1"}, {" 0 ", "1"}, {"-", ""}}) {
        // H0002 is the workplace of V3, the one visit that the examinee filter P0003 leaves in the
        // list below.
        exec("QVSOCSD", "UPDATE IMCUSTMT SET SIZTYP = :S WHERE CUSTCD = 'H0002'",
             {{"S", db::Value::fromText(c.siztyp)}});
        RIMRESVMT s;
        ASSERT_EQ(s.ListForInsurerClaim(kFrom, kTo, "P0003", "", "", "", "", "", "2025", ""), 1)
            << c.siztyp.toStdString();
        EXPECT_EQ(s.SIZTYP.at(0), c.flag) << c.siztyp.toStdString();
    }
}

TEST_P(ResultClaimLists, ClaimTotalLeavesCancelledVisitsOutAndIsZeroWithoutVisits)
{
    // The insurer amounts double from visit to visit, so a total tells exactly which visits were
    // added. 11000 can only be 1000 + 2000 + 8000, that is V2, V4 and NA.
    update("V2", "PKGCOD = 'GP02', URQNUM = 'U1', URQAMT = 1000");
    update("V4", "PKGCOD = 'GP03', URQNUM = 'U1', URQAMT = 2000");
    update("V5", "PKGCOD = 'GP09', URQNUM = 'U1', URQAMT = 4000");  // no claimed package pattern
    update("NA", "PKGCOD = 'GP07', URQNUM = 'U1', URQAMT = 8000");  // reserved visits count
    update("NC", "PKGCOD = 'GP02', URQNUM = 'U1', URQAMT = 16000");
    // NLO lies on 20250309, one day before the period. It enters only in the case that starts a
    // day earlier: 11000 + 128000 = 139000.
    update("NLO", "PKGCOD = 'GP02', URQNUM = 'U1', URQAMT = 128000");
    // K04 and K14 differ from the visits above by their kind, and group 3 selects by kind instead
    // of package. K14 is cancelled, so that total is 32000 and not 96000.
    visit("K04",
          {{"PATNUM", "P0003"}, {"EXMDAT", "20250308"}, {"EXMKND", "04"}, {"URQNUM", "U1"}, {"URQAMT", "32000"}});
    visit("K14", {{"PATNUM", "P0003"},
                  {"EXMDAT", "20250309"},
                  {"EXMKND", "14"},
                  {"URQNUM", "U1"},
                  {"URQAMT", "64000"},
                  {"STATUS", "C"}});
    // V1 carries a workplace and an oral checkup claim at once, with different amounts. This shows
    // that the target picks both the number column and the amount column: 500 + 700 = 1200 for C1,
    // 300 + 100 = 400 for T1.
    update("V1", "CRQNUM = 'C1', CRQAMT = 500, TRQNUM = 'T1', TRQAMT = 300");
    update("V3", "CRQNUM = 'C1', CRQAMT = 700");
    update("NC", "CRQNUM = 'C1', CRQAMT = 900, TRQNUM = 'T1', TRQAMT = 50");
    update("NA", "TRQNUM = 'T1', TRQAMT = 100");
    struct Case {
        const char* name;
        QString from, to, group, reqnum, target, total;
    };
    // An empty target behaves like "INS". C1 asked for as an insurer claim gives 0, since no visit
    // has it in URQNUM.
    const std::vector<Case> cases = {
        {"insurer claim: package patterns", kFrom, kTo, "1", "U1", "INS", "11000"},
        {"insurer claim of group 3: cancer kinds", kFrom, kTo, "3", "U1", "INS", "32000"},
        {"no group: package patterns", kFrom, kTo, "", "U1", "", "11000"},
        {"the day before included", "20250309", kTo, "1", "U1", "INS", "139000"},
        {"workplace claim, the group changes nothing", kFrom, kTo, "3", "C1", "CST", "1200"},
        {"oral checkup claim", kFrom, kTo, "1", "T1", "TOO", "400"},
        {"no visit carries the number", kFrom, kTo, "1", "U9", "INS", "0"},
        {"another claim's number", kFrom, kTo, "1", "C1", "INS", "0"},
        {"empty period", kTo, kFrom, "1", "U1", "INS", "0"},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        // The call returns 1 even when no visit matches, so the result cannot be used to tell an
        // unknown claim from one that totals zero.
        EXPECT_EQ(r.SumClaimAmount(c.from, c.to, c.group, c.reqnum, c.target), 1) << c.name;
        EXPECT_EQ(r.REQAMT.text(), c.total) << c.name;
        // The total is a single value, not an element of a list; read it without an index.
        EXPECT_FALSE(r.REQAMT.isArray()) << c.name;
    }
}

TEST_P(ResultClaimLists, ClaimDateRangeOfReceivedAndJudgedVisits)
{
    update("V2", "URQNUM = 'U1'");
    update("V5", "URQNUM = 'U1'");
    update("NLO", "URQNUM = 'U1'");
    update("NA", "URQNUM = 'U1'");
    // The same number U1 in the workplace column, on a day outside the other U1 visits. If the
    // selector read the wrong column, the range would show 20250313.
    update("NHI", "CRQNUM = 'U1'");
    update("V1", "CRQNUM = 'C1'");
    update("V4", "CRQNUM = 'C1'");
    update("NC", "CRQNUM = 'C1'");
    update("V5", "TRQNUM = 'C1'");
    struct Case {
        QString reqnum, selector, first, last;
    };
    // The selector here is "CRQ" for the workplace number and "TOO" for the oral checkup number;
    // the others tried, even "CST", read the insurer number. SumClaimAmount uses "CST" for the
    // workplace claim, so the two sets of codes are not interchangeable.
    for (const Case& c : std::vector<Case>{{"U1", "", "20250309", kTo},
                                           {"U1", "CST", "20250309", kTo},
                                           {"U1", "CRQ", "20250313", "20250313"},
                                           {"C1", "CRQ", kFrom, "20250311"},
                                           {"C1", "", "", ""},
                                           {"C1", "TOO", kTo, kTo},
                                           {"U1", "TOO", "", ""},
                                           {"", "CRQ", "", ""}}) {
        RIMRESVMT r;
        EXPECT_EQ(r.ClaimDateRange(c.reqnum, c.selector), 1);
        // Both fields hold exactly one element even when nothing matched, and that element is then
        // empty.
        EXPECT_EQ(r.ORDDAT.list(), QStringList{c.first}) << c.reqnum.toStdString() << c.selector.toStdString();
        EXPECT_EQ(r.ORDDT2.list(), QStringList{c.last}) << c.reqnum.toStdString() << c.selector.toStdString();
    }
}

TEST_P(ResultClaimLists, TaxInvoiceDateRangeOfTheVisitsOfItsClaims)
{
    // L1 collects claims of groups 2 and 1, so the group argument decides which of them count. LX
    // belongs to no invoice, which keeps V3 out of every range.
    invoice("0001", "L1");
    invoice("0002", "L2", "20250321");  // cancelled
    claim("2", "C1", "L1");
    claim("2", "C3", "L1");
    claim("1", "U1", "L1");
    claim("2", "C2", "L2");
    claim("2", "C9", "LX");  // another invoice's claim
    update("V1", "CRQNUM = 'C1'");
    update("V4", "CRQNUM = 'C3'");
    update("NC", "CRQNUM = 'C1'");   // cancelled visit
    update("NA", "CRQNUM = 'C3'");   // reserved only
    update("V2", "CRQNUM = 'C2'");
    update("V3", "CRQNUM = 'C9'");
    update("V5", "URQNUM = 'U1'");
    // Puts C1, a group 2 claim number, in the insurer column. Group 2 then gives 20250313 by
    // URQNUM but 20250310 to 20250311 by CRQNUM, which tells the two joins apart.
    update("NHI", "URQNUM = 'C1'");
    struct Case {
        const char* name;
        QString taxnum, group, target, span;
    };
    const std::vector<Case> cases = {
        {"workplace claims by CRQNUM", "0001", "2", "CST", "20250310~20250311"},
        {"the insurer's claim number", "0001", "2", "INS", "20250313~20250313"},
        {"\"TOO\" joins by the insurer's number too", "0001", "2", "TOO", "20250313~20250313"},
        {"another group of the invoice", "0001", "1", "INS", "20250312~20250312"},
        {"a group without claims on it", "0001", "7", "CST", "~"},
        {"a cancelled invoice", "0002", "2", "CST", "~"},
        {"no such invoice", "0009", "2", "CST", "~"},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        EXPECT_EQ(r.TaxInvoiceDateRange("20250320", c.taxnum, c.group, c.target), 1) << c.name;
        EXPECT_EQ(span(r), c.span) << c.name;
    }
}

TEST_P(ResultClaimLists, TaxInvoicePeriodOfTheClaimPeriodsOfGroupsSevenAndEight)
{
    // Each invoice isolates one reason for a result: 0001 has periods, 0002 is cancelled, 0003 has
    // a claim without a period, and 0004 has a period only in group 2.
    invoice("0001", "L1");
    invoice("0002", "L2", "20250321");  // cancelled
    invoice("0003", "L3");              // claims without periods
    invoice("0004", "L4");              // only a workplace claim
    claim("7", "R7", "L1");
    claim("8", "R8", "L1");
    claim("2", "R2", "L1");
    claim("7", "S7", "L2");
    claim("8", "T8", "L3");
    claim("2", "W2", "L4");
    // The range runs from the earliest start to the latest end across claims: R7 gives 20250101
    // and R8 gives 20250228. The periods of R2 and X7 are wider on both sides, so including either
    // would change the result.
    period("7", "R7", "20250101", "20250131");
    period("8", "R8", "20250115", "20250228");
    period("2", "R2", "20241201", "20251231");  // not a group of its own period
    period("7", "S7", "20250101", "20250131");
    period("2", "W2", "20250101", "20250131");
    period("7", "X7", "20240101", "20261231");  // a claim of no invoice
    const std::vector<std::pair<QString, QString>> cases = {
        {"0001", "20250101~20250228"}, {"0002", "~"}, {"0003", "~"}, {"0004", "~"}, {"0009", "~"}};
    // An invoice without a usable period, or one that does not exist, still returns 1 and gives
    // empty dates.
    for (const auto& [taxnum, expected] : cases) {
        RIMRESVMT r;
        EXPECT_EQ(r.TaxInvoicePeriod("20250320", taxnum), 1) << taxnum.toStdString();
        EXPECT_EQ(span(r), expected) << taxnum.toStdString();
    }
}

TEST_P(ResultClaimLists, CompanyClaimLinesOfVisitsWithAWorkplaceClaimAmount)
{
    update("V1", "CRQNUM = 'C1', CRQAMT = 500");
    update("V3", "CRQNUM = 'C1', CRQAMT = 700");
    update("V4", "CRQNUM = 'C3', CRQAMT = 300");
    // On the claim but with a zero amount, so it must not become a line.
    update("V2", "CRQNUM = 'C1', CRQAMT = 0");
    update("NB", "CRQNUM = 'C1', CRQAMT = 100");  // no resident-number test
    update("NX", "CRQNUM = 'C1', CRQAMT = 100");  // no examinee row
    update("NC", "CRQNUM = 'C1', CRQAMT = 900");
    update("NLO", "CRQNUM = 'C1', CRQAMT = 200");
    RIMRESVMT r;
    // Of the eight visits changed above, V1, V3 and NB remain. V4 is on another claim, V2 has no
    // amount, NX has no examinee, NC is cancelled and NLO is a day early.
    ASSERT_EQ(r.ListByCompanyClaim("C1", kFrom, kTo, ""), 3);
    EXPECT_EQ(text(labels(r, 3)), text(QStringList({"V1", "V3", "NB"})));
    // CSTAMT is filled from the visit's CRQAMT here.
    EXPECT_EQ(r.CSTAMT.list(), QStringList({"500", "700", "100"}));
    EXPECT_EQ(r.RESNO.at(0), "8001011000001");
    EXPECT_EQ(r.EMPNUM.at(0), "EP0001");
    EXPECT_EQ(r.PKGNME.at(0), "A검진");
    struct Case {
        const char* name;
        QString reqnum, from, to, custcd;
        QStringList expected;
    };
    // Empty arguments drop their filter, except for the last date once a first date is given: the
    // period then applies as a whole and an empty end matches no visit. To search from a day
    // onwards, pass both dates.
    const std::vector<Case> cases = {
        {"every claimed visit", "", "", "", "", {"NLO", "V1", "V3", "NB", "V4"}},
        {"the claim on any date", "C1", "", "", "", {"NLO", "V1", "V3", "NB"}},
        {"an empty first date ignores the last", "C1", "", kFrom, "", {"NLO", "V1", "V3", "NB"}},
        {"a first date without a last matches nothing", "C1", kFrom, "", "", {}},
        {"workplace", "", kFrom, kTo, "H0002", {"V3"}},
        {"period", "", "20250311", kTo, "", {"V4"}},
    };
    for (const Case& c : cases) {
        RIMRESVMT l;
        EXPECT_EQ(text(labels(l, l.ListByCompanyClaim(c.reqnum, c.from, c.to, c.custcd))), text(c.expected)) << c.name;
    }
}

TEST_P(ResultClaimLists, ClosingReadFindsEveryReceivedVisitOfTheKeyAndTheClosingCloses)
{
    // A closing date and the closer's id make V4 the closed visit of the cases below; V1 stays
    // open.
    update("V4", "MAGDAT = '20250320', MAGAID = 'CLOSER'");
    struct Case {
        const char* name;
        QString label, state;
        int result;
    };
    // "I" accepts a visit not yet closed and "D" one already closed, while other values accept
    // both. Reserved and cancelled visits are refused, but a missing examinee or workplace row is
    // no reason to refuse, unlike in the claim lists.
    const std::vector<Case> cases = {
        {"open, to close", "V1", "I", 1},
        {"open, to reopen", "V1", "D", -1},
        {"open, either way", "V1", "", 1},
        {"closed, to reopen", "V4", "D", 1},
        {"closed, to close", "V4", "I", -1},
        {"closed, any other state", "V4", "X", 1},
        {"judged", "V2", "I", 1},
        {"blank resident number", "NB", "I", 1},
        {"no examinee row", "NX", "I", 1},
        {"no type-1 workplace row", "NW", "I", 1},
        {"reserved", "NA", "I", -1},
        {"cancelled", "NC", "", -1},
    };
    for (const Case& c : cases) {
        const Key k = key(c.label);
        RIMRESVMT r;
        EXPECT_EQ(r.ListForClosing(VisitKey::of(k), k.ORDDAT, c.state), c.result) << c.name;
        EXPECT_EQ(text(labels(r, c.result)), c.result > 0 ? c.label.toStdString() : "") << c.name;
    }
    const Key v1 = key("V1");
    // The day of reception must match along with the key: V1 is on kFrom, so asking for kTo finds
    // nothing.
    EXPECT_EQ(RIMRESVMT().ListForClosing(VisitKey::of(v1), kTo, "I"), -1);
    // An empty key part is compared as it stands and does not mean "any", as an empty filter does
    // in the lists. With the right day and no state condition, only the empty division can cause
    // the -1.
    EXPECT_EQ(RIMRESVMT().ListForClosing({v1.PATNUM, v1.EXMDAT, "", v1.EXMTYP, v1.EXMKND, v1.EXMSEQ}, kFrom, ""), -1);

    RIMRESVMT r;
    const Key v4 = key("V4");
    ASSERT_EQ(r.ListForClosing(VisitKey::of(v4), v4.ORDDAT, "D"), 1);
    // The earlier closing's date and closer come back with the read, so a caller about to reopen
    // the visit can show them.
    EXPECT_EQ(r.MAGDAT.list(), QStringList({"20250320"}));
    EXPECT_EQ(r.MAGAID.list(), QStringList({"CLOSER"}));
    EXPECT_EQ(r.IPSADT.list(), QStringList({"20200101"}));
    EXPECT_EQ(r.JNIPDT.list(), QStringList({"20210101"}));
    EXPECT_EQ(r.CUSTNM.list(), QStringList({"나회사"}));
    EXPECT_EQ(r.URQNUM.count(), 1);

    // The closing screen stamps each visit its read finds: the visits without their
    // examinee or workplace row are closed as well.
    for (const QString& label : QStringList{"NX", "NW"}) {
        const Key k = key(label);
        RIMRESVMT v;
        ASSERT_EQ(v.ListForClosing(VisitKey::of(k), k.ORDDAT, "I"), 1);
        // A missing examinee or workplace row gives an empty name in a row that still exists, so
        // the name is no test for whether the visit was found.
        EXPECT_EQ(v.PATNME.at(0), label == "NX" ? "" : "자차");
        EXPECT_EQ(v.CUSTNM.at(0), label == "NW" ? "" : "나회사");
        // The "I" read above must come first, as it proves the visit was open. The "D" read that
        // follows finds closed visits only, so its result of 1 shows that this update really
        // stamped the visit.
        RIMRESVMT().UpdateClosing(VisitKey::of(k), k.ORDDAT, "20250320", "CLOSER", "I");
        EXPECT_EQ(RIMRESVMT().ListForClosing(VisitKey::of(k), k.ORDDAT, "D"), 1) << label.toStdString();
    }
}

// The tests are value-parameterised, so their bodies run only for parameters supplied by an
// instantiation. A TEST_P added to this class is covered by this line; a new test class needs its
// own.
QVS_BOTH_ENGINES(ResultClaimLists);
