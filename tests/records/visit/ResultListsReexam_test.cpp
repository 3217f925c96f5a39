// The re-examination lists, the result-notice registers and the examination period
// of a report heading.
#include "ResultListFixture.h"

// Builds one set of visits, findings and second rounds and reads it through several queries, so
// that their differing rules show against the same rows. SetUp extends the visits of the base
// fixture; each test then checks order and columns directly and hands tables of filters to
// checkCases or of orders to checkSorts. Rows are recognised by visit labels such as V1. A test
// may change rows between its checks, as the print-date test does, so the steps inside a test
// depend on the order written.
class ResultReexamLists : public ResultListTest {
protected:
    // Re-examination findings on V1, V2 (twice), V4 and V5, a first-letter-R class on
    // V3; V1's second round reserved, V4's cancelled (V2's is V5).
    void SetUp() override
    {
        ResultListTest::SetUp();
        // The base has to run first, because the rows below attach to its visits. When ready() is
        // false nothing more is written.
        if (!ready())
            return;
        finding("V1", "J1", "R");
        finding("V2", "J1", "R2");
        finding("V2", "J2", "R");
        // R1 is what parts the two lists: V3 stays out of ListForReexamination, which takes visits
        // with R or R2, but is taken by ListForReexamNotice.
        finding("V3", "J1", "R1");
        finding("V4", "J1", "R2");
        finding("V5", "J1", "R");
        // NB and NA carry the finding too, so their absence comes from the visit itself: NA is
        // reserved, and NB has a blank resident number.
        finding("NB", "J1", "R");
        finding("NA", "J1", "R");
        // Shares V1's examinee and kind and differs in the round. Its date lies after kTo, so it
        // can reach a result only through the second-round columns of V1's row.
        visit("V1R", {{"PATNUM", "P0001"}, {"EXMKND", "07"}, {"EXMSEQ", "2"}, {"ORDDAT", "20250320"}, {"STATUS", "A"}});
        visit("V4C", {{"PATNUM", "P0001"},
                      {"EXMDAT", "20250305"},
                      {"EXMSBK", "2"},
                      {"EXMSEQ", "2"},
                      {"ORDDAT", "20250318"},
                      {"STATUS", "C"}});
    }
};

TEST_P(ResultReexamLists, ReexaminationListShowsTheSecondRoundUnlessItIsCancelled)
{
    RIMRESVMT r;
    ASSERT_EQ(r.ListForReexamination(kFrom, kTo, "", "", "", "", "", "", "", "", "", ""), 4);
    EXPECT_EQ(text(labels(r, 4)), text(QStringList({"V5", "V4", "V2", "V1"})));
    // A second round finds itself.
    EXPECT_EQ(r.ORDDT2.list(), QStringList({"20250312", "", "20250312", "20250320"}));
    // STATU2 goes with ORDDT2 row by row. V4's second round is cancelled, so both are empty; V1's
    // is only reserved and still gives 20250320 and A; V2 and V5 both point to V5.
    EXPECT_EQ(r.STATU2.list(), QStringList({"B", "", "B", "A"}));
    EXPECT_EQ(r.CUSTYP.count(), 4);
    RIMRESVMT byName;
    ASSERT_EQ(byName.ListForReexamination(kFrom, kTo, "", "", "", "", "", "", "", "", "", "ENM"), 4);
    EXPECT_EQ(text(labels(byName, 4)), text(QStringList({"V2", "V5", "V4", "V1"})));
    checkCases("ListForReexamination",
               [](RIMRESVMT& r, const Args& a) {
                   // choice is compared exactly: Y keeps V1, whose second round is reserved, N
                   // keeps the others, V4 without one included, and y filters nothing. The
                   // expected labels stand in V order and not in list order, so the table tests
                   // membership only. The period stays kFrom to kTo unless a case sets its own
                   // dates.
                   return r.ListForReexamination(a.ORDDAT, a.ORDDT2, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ, a.STATUS,
                                                 a.CUSTCD, a.PKGCOD, a.JUGTYP, a.choice, "");
               },
               {
                   {"reserved second round", {.choice = "Y"}, {"V1"}},
                   {"no reserved second round", {.choice = "N"}, {"V2", "V4", "V5"}},
                   {"other selector", {.choice = "y"}, {"V1", "V2", "V4", "V5"}},
                   {"a status replaces received and judged", {.STATUS = "A"}, {"NA"}},
                   {"judged", {.STATUS = "D"}, {"V2", "V4"}},
                   {"package code", {.PKGCOD = "PV2"}, {"V2"}},
                   {"judgement request", {.JUGTYP = "N"}, {}},
                   {"half-year division", {.EXMSBK = "2"}, {"V4"}},
                   {"round", {.EXMSEQ = "2"}, {"V5"}},
                   {"workplace", {.CUSTCD = "H0002"}, {}},
                   {"form", {.EXMTYP = "2"}, {}},
                   {"kind", {.EXMKND = "07"}, {"V1"}},
                   {"end before start", {.ORDDAT = kTo, .ORDDT2 = kFrom}, {}},
               });
}

TEST_P(ResultReexamLists, NoticeListTakesEveryRClassAndAReceivedSecondRound)
{
    RIMRESVMT r;
    ASSERT_EQ(r.ListForReexamNotice(kFrom, kTo, "", "", "", "", "", "", "", "ORD", "A"), 5);
    EXPECT_EQ(text(labels(r, 5)), text(QStringList({"V2", "V1", "V3", "V4", "V5"})));
    // V1's second round is only reserved, so its date stays empty here although
    // ListForReexamination shows it.
    EXPECT_EQ(r.ORDDT2.list(), QStringList({"20250312", "", "", "", "20250312"}));
    EXPECT_EQ(r.RESNUM.at(0), "8002022000002");
    EXPECT_EQ(r.RESNO.count(), 0);
    EXPECT_EQ(r.ADDRS1.at(0), "주소 P0002");
    EXPECT_EQ(r.ADDRS2.at(0), "상세 P0002");
    EXPECT_EQ(r.TELNO1.at(0), "010-P0002");
    EXPECT_EQ(r.TELNO2.at(0), "02-P0002");
    EXPECT_EQ(r.OPENNO.list(), QStringList({"OPEN1", "OPEN1", "OPEN2", "OPEN1", "OPEN1"}));
    EXPECT_EQ(r.MANANO.at(2), "MAN2");
    checkSorts(
        "ListForReexamNotice",
        [](RIMRESVMT& r, const QString& key, const QString& dir) {
            return r.ListForReexamNotice(kFrom, kTo, "", "", "", "", "", "", "", key, dir);
        },
        reportSorts({"ORD", "PNO", "PNM", "DPT"}));
    checkCases("ListForReexamNotice",
               [](RIMRESVMT& r, const Args& a) {
                   // A given status is tested on top of received and judged, so A gives nothing
                   // even though NA has that status and an R finding.
                   return r.ListForReexamNotice(a.ORDDAT, a.ORDDT2, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ, a.STATUS,
                                                a.CUSTCD, a.PATNUM, "", "");
               },
               {
                   {"a status only narrows received and judged", {.STATUS = "A"}, {}},
                   {"judged", {.STATUS = "D"}, {"V2", "V4"}},
                   {"examinee", {.PATNUM = "P0001"}, {"V1", "V4"}},
                   {"form", {.EXMTYP = "2"}, {"V3"}},
                   {"kind", {.EXMKND = "07"}, {"V1"}},
                   {"workplace", {.CUSTCD = "H0002"}, {"V3"}},
                   {"half-year division", {.EXMSBK = "2"}, {"V4"}},
                   {"round", {.EXMSEQ = "2"}, {"V5"}},
               });
}

TEST_P(ResultReexamLists, PrintedListTakesVisitsWithAPrintDate)
{
    // NB and NA get the date as well: a print date alone must not bring in a reserved visit or one
    // with a blank resident number.
    for (const QString& v : QStringList{"V1", "V2", "V3", "V4", "V5", "NB", "NA"})
        update(v, "PRNDAT = '20250320'");
    checkSorts(
        "ListPrinted",
        [](RIMRESVMT& r, const QString& key, const QString& dir) {
            return r.ListPrinted(kFrom, kTo, "", "", "", "", "", "", key, dir);
        },
        reportSorts({"ORD", "PNO", "PNM", "CST", "DPT"}));
    // Cleared only after the order checks, which run with V1 to V5 dated. From here on form 2 and
    // workplace H0002, which fit V3, must give nothing.
    update("V3", "PRNDAT = NULL");
    RIMRESVMT r;
    ASSERT_EQ(r.ListPrinted(kFrom, kTo, "", "", "", "", "", "", "PNM", "D"), 4);
    EXPECT_EQ(text(labels(r, 4)), text(QStringList({"V1", "V4", "V2", "V5"})));
    EXPECT_EQ(r.PRNDAT.at(0), "20250320");
    EXPECT_EQ(r.RESNUM.at(0), "8001011000001");
    EXPECT_EQ(r.ADDRS2.at(0), "상세 P0001");
    EXPECT_EQ(r.INSTP1.count(), 4);
    checkCases("ListPrinted",
               [](RIMRESVMT& r, const Args& a) {
                   return r.ListPrinted(a.ORDDAT, a.ORDDT2, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ, a.CUSTCD, a.PATNUM,
                                        "", "");
               },
               {
                   {"examinee", {.PATNUM = "P0002"}, {"V2", "V5"}},
                   {"half-year division", {.EXMSBK = "2"}, {"V4"}},
                   {"workplace", {.CUSTCD = "H0002"}, {}},
                   {"round", {.EXMSEQ = "1"}, {"V1", "V2", "V4"}},
                   {"form", {.EXMTYP = "2"}, {}},
                   {"kind", {.EXMKND = "07"}, {"V1"}},
               });
}

TEST_P(ResultReexamLists, PeriodOfThePackagePatternCountsEveryReceivedVisit)
{
    struct Case {
        const char* name;
        Args a;
        QString text, first, last;
    };
    // The dates come from the visits found, not from the arguments: round 2 over the whole period
    // finds V5 and gives kTo twice. The text may match inside the package code, so V4 gives
    // 20250311 for both ends.
    const std::vector<Case> cases = {
        {"every package", {}, "", kFrom, kTo},
        {"text inside the code", {}, "V4", "20250311", "20250311"},
        {"blank resident number and no type-1 workplace counted", {}, "N", kFrom, kFrom},
        {"round", {.EXMSEQ = "2"}, "", kTo, kTo},
        {"form", {.EXMTYP = "2"}, "", kFrom, kFrom},
        {"half-year division", {.EXMSBK = "2"}, "", "20250311", "20250311"},
        {"workplace", {.CUSTCD = "H0003"}, "", kFrom, kFrom},
        {"the days around", {.ORDDAT = "20250309", .ORDDT2 = "20250313"}, "", "20250309", "20250313"},
        {"no package holds the text", {}, "Q", "", ""},
        {"empty period", {.ORDDAT = kTo, .ORDDT2 = kFrom}, "", "", ""},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        // There is one row whether or not a visit matches, so the call returns 1 and a miss shows
        // as one empty string in each date column, not as an empty list.
        EXPECT_EQ(
            r.DateRangeByPackagePattern(c.a.ORDDAT, c.a.ORDDT2, c.a.EXMSBK, c.a.EXMTYP, c.text, c.a.EXMSEQ, c.a.CUSTCD),
            1)
            << c.name;
        EXPECT_EQ(r.ORDDAT.list(), QStringList{c.first}) << c.name;
        EXPECT_EQ(r.ORDDT2.list(), QStringList{c.last}) << c.name;
    }
}

QVS_BOTH_ENGINES(ResultReexamLists);
