// The selection lists of the result reports, the dates of earlier rounds and the
// report lists by package, item and workplace.
#include "ResultListFixture.h"
#include "records/visit/RIMRESVOT.h"

#include <QMap>

// Checks the report selections, the reads that find dates of other rounds, and the lists and
// counts by package, item, kind and workplace. Each test adds the few rows its read needs and
// compares labels, columns or dates with fixed values; only the first rounds of a period are
// compared with ListExamDates, called once per visit. Many added visits lie just on one side of a
// date limit, so moving a date by one day can change which rule is tested. A list without rows is
// told by its count, whereas the round-date reads and the kind count return 1 even then.
class ResultReportLists : public ResultListTest {};

TEST_P(ResultReportLists, ResultReportSelectionOrdersFiltersAndTakesAnyGivenStatus)
{
    // Only V2 gets AGRTYP Y, so the call with Y as its tenth argument must return V2 alone, with
    // these CANTP values in its row.
    update("V2", "AGRTYP = 'Y', CANTP1 = '1', CANTP5 = '3'");
    checkSorts(
        "ListForResultReport",
        [](RIMRESVMT& r, const QString& key, const QString& dir) {
            return r.ListForResultReport(kFrom, kTo, "", "", "", "", "", "", "", "", key, dir);
        },
        reportSorts({"ORD", "PNO", "PNM", "CST", "DPT", "DOT"}));
    RIMRESVMT r;
    ASSERT_EQ(r.ListForResultReport(kFrom, kTo, "", "", "", "", "", "", "", "Y", "", ""), 1);
    EXPECT_EQ(r.AGRTYP.list(), QStringList({"Y"}));
    EXPECT_EQ(r.CANTP1.list(), QStringList({"1"}));
    EXPECT_EQ(r.CANTP5.list(), QStringList({"3"}));
    EXPECT_EQ(r.ZIPCOD.list(), QStringList({"12345"}));
    EXPECT_EQ(r.TELNO1.list(), QStringList({"010-P0002"}));
    EXPECT_EQ(r.ADDRS1.list(), QStringList({"주소 P0002"}));
    // TELNO2 is not among the columns this list fills; ListForReport does fill it.
    EXPECT_EQ(r.TELNO2.count(), 0);
    checkCases("ListForResultReport",
               [](RIMRESVMT& r, const Args& a) {
                   // A given status takes the place of received and judged, so A returns NA and C
                   // returns NC. No kind is left out by default, which is why N95 appears.
                   return r.ListForResultReport(a.ORDDAT, a.ORDDT2, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ, a.STATUS,
                                                a.CUSTCD, a.PATNUM, a.AGRTYP, "", "");
               },
               {
                   {"defaults: no kind default", {}, {"V1", "V2", "V3", "V4", "V5", "N95"}},
                   {"judged", {.STATUS = "D"}, {"V2", "V4"}},
                   {"a status replaces received and judged", {.STATUS = "A"}, {"NA"}},
                   {"cancelled", {.STATUS = "C"}, {"NC"}},
                   {"examinee", {.PATNUM = "P0002"}, {"V2", "V5"}},
                   {"half-year division", {.EXMSBK = "2"}, {"V4"}},
                   {"form", {.EXMTYP = "2"}, {"V3"}},
                   {"kind", {.EXMKND = "07"}, {"V1"}},
                   {"round", {.EXMSEQ = "2"}, {"V5"}},
                   {"workplace", {.CUSTCD = "H0002"}, {"V3"}},
                   {"the days around",
                    {.ORDDAT = "20250309", .ORDDT2 = "20250313"},
                    {"V1", "V2", "V3", "V4", "V5", "N95", "NLO", "NHI"}},
               });
}

TEST_P(ResultReportLists, StudentReportSelectionSortsDepartmentsByClass)
{
    std::vector<SortCase> sorts;
    // The shared orders for DPT do not hold here, so such a case is dropped and two are added.
    // Descending is not ascending read backwards: P0001's pair V1, V4 moves from the end to the
    // front, while V3, V2, V5 keep their order.
    for (const SortCase& c : reportSorts({"ORD", "PNO", "PNM", "CST"}))
        if (c.key != "DPT")
            sorts.push_back(c);
    sorts.push_back({"DPT", "A", {"V3", "V2", "V5", "V1", "V4"}});
    sorts.push_back({"DPT", "D", {"V1", "V4", "V3", "V2", "V5"}});
    checkSorts(
        "ListForReport",
        [](RIMRESVMT& r, const QString& key, const QString& dir) {
            return r.ListForReport(kFrom, kTo, "", "", "", "", "", "", "", "", key, dir);
        },
        sorts);
    RIMRESVMT r;
    ASSERT_EQ(r.ListForReport(kFrom, kTo, "", "", "", "", "", "", "P0001", "", "PNO", "A"), 2);
    // V1 and V4 belong to the same examinee, hence equal class values in both rows.
    EXPECT_EQ(r.CLASS1.list(), QStringList({"2", "2"}));
    EXPECT_EQ(r.CLASS2.list(), QStringList({"1", "1"}));
    EXPECT_EQ(r.CLASS3.list(), QStringList({"05", "05"}));
    EXPECT_EQ(r.TELNO2.list(), QStringList({"02-P0001", "02-P0001"}));
    EXPECT_EQ(r.AGRTYP.count(), 0);
    checkCases("ListForReport",
               [](RIMRESVMT& r, const Args& a) {
                   // The tenth argument has no effect: Y gives the same six visits as the empty
                   // text, whereas in ListForResultReport the tenth argument filters on AGRTYP. A
                   // status is tested on top of received and judged, so A gives nothing.
                   return r.ListForReport(a.ORDDAT, a.ORDDT2, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ, a.STATUS,
                                          a.CUSTCD, a.PATNUM, a.choice, "", "");
               },
               {
                   {"a status only narrows received and judged", {.STATUS = "A"}, {}},
                   {"received", {.STATUS = "B"}, {"V1", "V3", "V5", "N95"}},
                   {"workplace", {.CUSTCD = "H0001"}, {"V1", "V2", "V4", "V5", "N95"}},
                   {"the tenth argument is not read", {.choice = "Y"}, {"V1", "V2", "V3", "V4", "V5", "N95"}},
               });
}

TEST_P(ResultReportLists, FirstRoundsOfPeriodAgreeWithTheLookUpOfEachVisit)
{
    // Second rounds: V5 (first round V2), one whose first round is only reserved,
    // one whose first round was examined after it, one without any first round,
    // one of another workplace (first round judged) and one outside the period.
    visit("R1", {{"PATNUM", "P0006"}, {"EXMDAT", "20250302"}, {"STATUS", "A"}, {"ORDDAT", "20250309"}});
    visit("R2", {{"PATNUM", "P0006"}, {"EXMDAT", "20250302"}, {"EXMSEQ", "2"}, {"ORDDAT", "20250311"}});
    visit("L1", {{"PATNUM", "P0007"}, {"EXMDAT", "20250302"}, {"ORDDAT", "20250312"}, {"STATUS", "D"}});
    visit("L2", {{"PATNUM", "P0007"}, {"EXMDAT", "20250302"}, {"EXMSEQ", "2"}, {"ORDDAT", "20250311"}});
    visit("O2", {{"PATNUM", "P0008"}, {"EXMDAT", "20250302"}, {"EXMSEQ", "2"}, {"ORDDAT", "20250312"}});
    visit("W1", {{"PATNUM", "P0003"}, {"EXMDAT", "20250303"}, {"ORDDAT", "20250301"}, {"STATUS", "D"},
                 {"CUSTCD", "H0002"}});
    // W1 was judged on 20250301, before the period begins, and still counts: the period limits the
    // second round's date, not the first's.
    visit("W2", {{"PATNUM", "P0003"}, {"EXMDAT", "20250303"}, {"EXMSEQ", "2"}, {"ORDDAT", "20250312"},
                 {"CUSTCD", "H0002"}});
    visit("X1", {{"PATNUM", "P0004"}, {"EXMDAT", "20250303"}, {"ORDDAT", "20250301"}, {"STATUS", "D"}});
    // X2's date, 20250320, is after kTo. Its first round is judged and earlier, so the period
    // alone keeps it out.
    visit("X2", {{"PATNUM", "P0004"}, {"EXMDAT", "20250303"}, {"EXMSEQ", "2"}, {"ORDDAT", "20250320"}});

    // The look-up of one visit at a time, as the lists did it.
    auto lookUp = [](const Key& k) {
        // Asks for round 1 of the same checkup, with the second round's own date as the limit. The
        // result is date and package code joined by a slash, or a null string when no row is
        // found.
        RIMRESVOT first;
        return first.ListExamDates({k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, "1"}, k.ORDDAT) > 0
                   ? first.ORDDAT[0] + u'/' + first.PKGCOD[0]
                   : QString();
    };
    struct Case {
        const char* name;
        QString custcd, patnum;
        QStringList seconds;  // the second rounds the filter keeps
    };
    // R2, L2 and O2 are named although nothing is expected for them: the look-up comes back empty
    // and the loop below adds no entry, so the first case ends with V5 and W2 only.
    const std::vector<Case> cases = {
        {"every workplace", "", "", {"V5", "R2", "L2", "O2", "W2"}},
        {"one workplace", "H0002", "", {"W2"}},
        {"one examinee", "", "P0002", {"V5"}},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        const int n = r.ListFirstRoundsOfPeriod(kFrom, kTo, "", "", "", c.custcd, c.patnum);
        // Maps make the comparison independent of row order. The key uses ORDDT2, the second
        // round's date, because ORDDAT holds the first round's in this read.
        QMap<QString, QString> got, expected;
        for (int i = 0; i < std::max(n, 0); ++i)
            got.insert(r.PATNUM[i] + r.EXMDAT[i] + r.EXMKND[i] + r.ORDDT2[i], r.ORDDAT[i] + u'/' + r.PKGCOD[i]);
        for (const QString& label : c.seconds) {
            const Key k = key(label);
            if (const QString f = lookUp(k); !f.isEmpty())
                expected.insert(k.PATNUM + k.EXMDAT + k.EXMKND + k.ORDDAT, f);
        }
        EXPECT_EQ(got, expected) << c.name;
    }
    // Two empty maps would be equal as well, so these fixed values prove that the look-up used as
    // the yardstick does find something.
    EXPECT_EQ(lookUp(key("V5")), "20250310/PV2");
    EXPECT_EQ(lookUp(key("W2")), "20250301/PW1");
}

TEST_P(ResultReportLists, EarlierRoundDatesHoldAtTheirBoundaries)
{
    // P0002: V2 round 1 on 20250310, V5 round 2 on 20250312, a third round, a
    // checkup of the year before in rounds 1, 2 and 4, a reserved first round and
    // a later reservation.
    visit("V2T", {{"PATNUM", "P0002"}, {"EXMSEQ", "3"}, {"ORDDAT", "20250314"}, {"STATUS", "D"}});
    visit("P2A", {{"PATNUM", "P0002"}, {"EXMDAT", "20240301"}, {"ORDDAT", "20240310"}, {"STATUS", "D"}});
    visit("P2B",
          {{"PATNUM", "P0002"}, {"EXMDAT", "20240301"}, {"EXMSEQ", "2"}, {"ORDDAT", "20240320"}, {"STATUS", "D"}});
    visit("P2C", {{"PATNUM", "P0002"}, {"EXMDAT", "20240301"}, {"EXMSEQ", "4"}, {"ORDDAT", "20240401"}});
    // A reserved first round one day before V2. If reservations counted, the case for 20250310
    // would give 20250309 instead of 20240310.
    visit("P2R", {{"PATNUM", "P0002"}, {"EXMDAT", "20250201"}, {"ORDDAT", "20250309"}, {"STATUS", "A"}});
    visit("P2L", {{"PATNUM", "P0002"}, {"EXMDAT", "20250401"}, {"ORDDAT", "20250402"}});
    visit("NA2", {{"EXMDAT", "20250303"}, {"EXMSEQ", "2"}, {"ORDDAT", "20250315"}});  // NA's second round

    struct Case {
        const char* name;
        std::function<int(RIMRESVMT&)> call;
        QString first, second;
    };
    // FirstAndLaterRoundDates stays within one checkup and takes the latest later round: 20250314
    // from round 3, not 20250312 from round 2. PreviousRoundDates runs across checkups and takes,
    // for each round of a pair, the latest date strictly before the given day: rounds 1 and 2 for
    // flags 1, 2 and 4, rounds 3 and 4 for flag 3. Flag 1 with 20250311 gives 20250310 from V2 and
    // 20240320 from P2B, since V5 is later, so the two columns may belong to different checkups.
    const std::vector<Case> cases = {
        {"first round and the latest later one",
         [](RIMRESVMT& r) { return r.FirstAndLaterRoundDates("P0002", "20250301", "1", "1", "01", "2"); }, "20250310",
         "20250314"},
        {"no later round",
         [](RIMRESVMT& r) { return r.FirstAndLaterRoundDates("P0001", "20250301", "1", "1", "07", "1"); }, "20250310",
         ""},
        {"reserved first round",
         [](RIMRESVMT& r) { return r.FirstAndLaterRoundDates("P0005", "20250303", "1", "1", "01", "2"); }, "",
         "20250315"},
        {"no such checkup",
         [](RIMRESVMT& r) { return r.FirstAndLaterRoundDates("P0002", "20250301", "1", "1", "02", "1"); }, "", ""},
        {"previous rounds: the date itself does not count",
         [](RIMRESVMT& r) { return r.PreviousRoundDates("P0002", "", "", "", "", "1", "20250310"); }, "20240310",
         "20240320"},
        {"previous rounds: the day after",
         [](RIMRESVMT& r) { return r.PreviousRoundDates("P0002", "", "", "", "", "1", "20250311"); }, "20250310",
         "20240320"},
        {"previous rounds: each the latest of its own",
         [](RIMRESVMT& r) { return r.PreviousRoundDates("P0002", "", "", "", "", "2", "20250313"); }, "20250310",
         "20250312"},
        {"round flag 4 looks at rounds 1 and 2",
         [](RIMRESVMT& r) { return r.PreviousRoundDates("P0002", "", "", "", "", "4", "20250313"); }, "20250310",
         "20250312"},
        {"round flag 3 looks at rounds 3 and 4",
         [](RIMRESVMT& r) { return r.PreviousRoundDates("P0002", "", "", "", "", "3", "20250315"); }, "20250314",
         "20240401"},
        {"third round on the date itself",
         [](RIMRESVMT& r) { return r.PreviousRoundDates("P0002", "", "", "", "", "3", "20250314"); }, "", "20240401"},
        {"nothing before", [](RIMRESVMT& r) { return r.PreviousRoundDates("P0002", "", "", "", "", "1", "20240310"); },
         "", ""},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        // Both reads give one row in each case; a date that is not found is an empty string in it.
        EXPECT_EQ(c.call(r), 1) << c.name;
        EXPECT_EQ(r.ORDDAT.list(), QStringList{c.first}) << c.name;
        EXPECT_EQ(r.ORDDT2.list(), QStringList{c.second}) << c.name;
    }

    struct Latest {
        const char* name;
        QString exmdat, exmsbk, exmseq, date;
    };
    // An empty reservation date lifts that condition, so round 1 gives 20250402 from P2L. An empty
    // EXMSBK is compared as it stands and finds nothing, yet the call still returns 1 with an
    // empty date.
    for (const Latest& c : std::vector<Latest>{{"the first round of the reservation", "20250301", "1", "1", kFrom},
                                               {"over every reservation", "", "1", "1", "20250402"},
                                               {"second round", "", "1", "2", kTo},
                                               {"an empty part matches nothing", "20250301", "", "1", ""},
                                               {"no such round", "20250301", "1", "5", ""}}) {
        RIMRESVMT r;
        EXPECT_EQ(r.LatestExamDate({"P0002", c.exmdat, c.exmsbk, "1", "01", c.exmseq}), 1) << c.name;
        EXPECT_EQ(r.ORDDAT.list(), QStringList{c.date}) << c.name;
    }
}

TEST_P(ResultReportLists, PackageListTakesThePackageLineAndItsCompanion)
{
    packageLine("V1", "P0055", "01");
    packageLine("V2", "P0056", "01");
    packageLine("V3", "P0055", "01");
    packageLine("V3", "P0056", "01");  // listed once
    packageLine("V4", "09", "09");
    packageLine("NB", "P0055", "01");
    // V4 is the only visit with a line for package 09, so both values can be read back from a
    // single row.
    update("V4", "IADAMT = 7000, AGRTYP = 'Y'");
    std::vector<SortCase> sorts = reportSorts({"ORD", "PNO", "PNM", "CST", "DPT", "PKG"});
    sorts.push_back({"ENM", "D", {}});
    checkSorts(
        "ListByPackage",
        [](RIMRESVMT& r, const QString& key, const QString& dir) {
            return r.ListByPackage(kFrom, kTo, "", "", "", "", "", "", "", "", key, dir);
        },
        sorts);
    RIMRESVMT r;
    ASSERT_EQ(r.ListByPackage(kFrom, kTo, "", "", "", "", "", "", "", "09", "", ""), 1);
    EXPECT_EQ(r.IADAMT.list(), QStringList({"7000"}));
    EXPECT_EQ(r.AGRTYP.list(), QStringList({"Y"}));
    checkCases("ListByPackage",
               [](RIMRESVMT& r, const Args& a) {
                   // The companion works one way: P0055 also finds V2 through its P0056 line, but
                   // P0056 does not bring in V1. NB has a P0055 line and stays out. Without a
                   // package code the package is not tested: V5, which none of the codes tried
                   // here finds, appears under status B.
                   return r.ListByPackage(a.ORDDAT, a.ORDDT2, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ, a.STATUS,
                                          a.CUSTCD, a.PATNUM, a.PKGCOD, "", "");
               },
               {
                   {"with its companion", {.PKGCOD = "P0055"}, {"V1", "V2", "V3"}},
                   {"the companion alone", {.PKGCOD = "P0056"}, {"V2", "V3"}},
                   {"exactly, in its case", {.PKGCOD = "p0055"}, {}},
                   {"another package", {.PKGCOD = "09"}, {"V4"}},
                   {"a status only narrows received and judged", {.STATUS = "A"}, {}},
                   {"received", {.STATUS = "B"}, {"V1", "V3", "V5", "N95"}},
                   {"examinee", {.PATNUM = "P0001"}, {"V1", "V4"}},
                   {"workplace", {.CUSTCD = "H0002"}, {"V3"}},
                   {"kind", {.EXMKND = "07"}, {"V1"}},
               });
}

TEST_P(ResultReportLists, ItemReportTakesVisitsNotCancelledWithTheItemOnTheirDay)
{
    item("V1", "G2101");
    item("V2", "CY1001SP");
    item("V3", "OY0071");
    item("V4", "OY007");
    // X1 on V5's own day keeps it in the list without a selector, while the G2101 line of 20250310
    // must not make it a chest X-ray visit on 20250312.
    item("V5", "X1");
    item("V5", "G2101", {{"ORDDAT", kFrom}});  // on another day than the visit's
    // The same item on a reserved, a cancelled and a blank-number visit: of the three only the
    // reserved one is listed.
    item("NA", "G2101");
    item("NC", "G2101");
    item("NB", "G2101");
    RIMRESVMT r;
    ASSERT_EQ(r.ListForItemReport(kFrom, kTo, "", "", "", "", "", "", ""), 6);
    // Rows of one examinee stand together: V2 and V5 belong to P0002, V1 and V4 to P0001, and each
    // pair runs by date.
    EXPECT_EQ(text(labels(r, 6)), text(QStringList({"V2", "V5", "V1", "V4", "V3", "NA"})));
    EXPECT_EQ(r.IADAMT.count(), 0);
    checkCases("ListForItemReport",
               [](RIMRESVMT& r, const Args& a) {
                   // Each known selector stands for item codes; TOO takes OY007 as well as OY0071.
                   // An unknown one such as X asks only for some item on the visit's day and gives
                   // the same six visits as the empty text.
                   return r.ListForItemReport(a.ORDDAT, a.ORDDT2, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ, a.CUSTCD,
                                              a.PATNUM, a.choice);
               },
               {
                   {"chest X-ray, also reserved", {.choice = "XRA"}, {"V1", "NA"}},
                   {"sputum cytology", {.choice = "SPU"}, {"V2"}},
                   {"oral items", {.choice = "TOO"}, {"V3", "V4"}},
                   {"any other selector: any item", {.choice = "X"}, {"V1", "V2", "V3", "V4", "V5", "NA"}},
                   {"examinee", {.PATNUM = "P0001", .choice = "TOO"}, {"V4"}},
                   {"workplace", {.CUSTCD = "H0002"}, {"V3"}},
                   {"round", {.EXMSEQ = "2"}, {"V5"}},
               });
}

TEST_P(ResultReportLists, PackagePatternListTakesPackageCodesContainingTheText)
{
    checkSorts(
        "ListByPackagePattern",
        [](RIMRESVMT& r, const QString& key, const QString& dir) {
            return r.ListByPackagePattern(kFrom, kTo, "", "", "V", "", "", "", "", key, dir);
        },
        reportSorts({"ORD", "PNO", "PNM", "CST", "DPT", "PKG"}));
    checkCases("ListByPackagePattern",
               [](RIMRESVMT& r, const Args& a) {
                   // The fifth argument is part of a package code, where the lists above take the
                   // form and kind in a row, so this list has no kind filter. An empty text drops
                   // the condition and lets N95 in, which PV leaves out.
                   return r.ListByPackagePattern(a.ORDDAT, a.ORDDT2, a.EXMSBK, a.EXMTYP, a.PKGCOD, a.EXMSEQ, a.STATUS,
                                                 a.CUSTCD, a.PATNUM, "", "");
               },
               {
                   {"no text: every package", {}, {"V1", "V2", "V3", "V4", "V5", "N95"}},
                   {"text at the end", {.PKGCOD = "V2"}, {"V2"}},
                   {"text at the start", {.PKGCOD = "PV"}, {"V1", "V2", "V3", "V4", "V5"}},
                   {"a status only narrows received and judged", {.STATUS = "C", .PKGCOD = "V"}, {}},
                   {"judged", {.STATUS = "D"}, {"V2", "V4"}},
                   {"examinee", {.PATNUM = "P0003"}, {"V3"}},
                   {"round", {.EXMSEQ = "2"}, {"V5"}},
                   {"half-year division", {.EXMSBK = "2"}, {"V4"}},
                   {"form", {.EXMTYP = "2"}, {"V3"}},
               });
}

TEST_P(ResultReportLists, KindGroupCountsExamineesAndFirstRounds)
{
    // Gives P0003 a visit of kind 02 beside V3 at workplace H0002: one examinee, and one visit in
    // each group.
    visit("K02", {{"PATNUM", "P0003"}, {"EXMDAT", "20250302"}, {"EXMKND", "02"}, {"CUSTCD", "H0002"}});
    struct Case {
        const char* name;
        QString from, to, custcd;
        QStringList counts;  // examinees, other kinds, kinds 02 and 07
    };
    // H0001: first rounds V1 (07), V2, V4, NB, NX and N95; no examinee join.
    const std::vector<Case> cases = {
        {"a workplace", kFrom, kTo, "H0001", {"5", "5", "1"}},
        {"one examinee of both groups", kFrom, kTo, "H0002", {"1", "1", "1"}},
        {"one day", "20250311", "20250311", "H0001", {"1", "1", "0"}},
        {"the days around", "20250309", "20250313", "H0001", {"5", "7", "1"}},
        {"no visit: no sums", kTo, kFrom, "H0001", {"0", "", ""}},
        {"no workplace: no visit", kFrom, kTo, "", {"0", "", ""}},
    };
    // At H0001 V1 is the one visit of kind 07 and five others make the second count; V5, a second
    // round, is in neither. The days around add NLO and NHI, so that count goes from 5 to 7 while
    // the examinees stay at 5. Without visits the count is 0 but the sums are empty, unlike
    // 20250311, where V4 exists and the third sum is 0. An empty workplace finds nothing here
    // instead of dropping the condition.
    for (const Case& c : cases) {
        RIMRESVMT r;
        EXPECT_EQ(r.CountByKindGroup(c.from, c.to, c.custcd), 1) << c.name;
        EXPECT_EQ((QStringList{r.COUNT1.at(0), r.COUNT2.at(0), r.COUNT3.at(0)}), c.counts) << c.name;
        EXPECT_EQ(r.COUNT1.count(), 1) << c.name;
        EXPECT_TRUE(r.PATNUM.isNull()) << c.name;
    }
}

QVS_BOTH_ENGINES(ResultReportLists);
