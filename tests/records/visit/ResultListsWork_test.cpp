// The work lists of result entry, consultation, judgement and the life-transition
// and outpatient screens.
#include "ResultListFixture.h"

// Checks which visits the work lists show, in which order and with which columns. Tests add items,
// findings, remarks or visits to the fixture's data, mostly in pairs where one row meets a rule
// and its neighbour just misses it, and then run a table of filters through checkCases. Later
// tests also hold lists against each other: the X-ray list against the read without the item test,
// and the cancer lists against the wider lists they narrow. Argument order differs from list to
// list, so each lambda spells out its own mapping from Args.
class ResultWorkLists : public ResultListTest {};

TEST_P(ResultWorkLists, EveryWorkListOrdersByEachKeyInBothDirections)
{
    // V1 to V5 have to appear in each of the five lists below, whatever further row a list asks
    // for. Remark, package line and questionnaire are therefore given to all five visits, and
    // shared expected orders can serve.
    for (const QString& v : QStringList{"V1", "V2", "V3", "V4", "V5"}) {
        update(v, "REMAK2 = '소견'");
        packageLine(v, "P07", "07");
        questionnaire(v);
    }
    checkSorts(
        "ListForConsultation",
        [](RIMRESVMT& r, const QString& key, const QString& dir) {
            return r.ListForConsultation(kFrom, kTo, "", "", "", "", "", "", "", "", "", "", "", key, dir);
        },
        workListSorts(true));
    checkSorts(
        "ListForJudgement",
        [](RIMRESVMT& r, const QString& key, const QString& dir) {
            return r.ListForJudgement(kFrom, kTo, "", "", "", "", "", "", "", "", "", "", "", "", "", key, dir);
        },
        workListSorts(false));
    std::vector<SortCase> remarks = workListSorts(false);
    // The workplace is compared before the department: V3, the one visit of H0002 here, stays
    // first in both directions, and only the pairs of P0001 and P0002 change places.
    remarks.push_back({"DPT", "A", {"V3", "V1", "V4", "V2", "V5"}});
    // The workplace name stays ascending; only the department is reversed.
    remarks.push_back({"DPT", "D", {"V3", "V2", "V5", "V1", "V4"}});
    checkSorts(
        "ListWithRemark2",
        [](RIMRESVMT& r, const QString& key, const QString& dir) {
            return r.ListWithRemark2(kFrom, kTo, "", "", "", "", "", "", "", key, dir);
        },
        remarks);
    checkSorts(
        "ListLifeTransition",
        [](RIMRESVMT& r, const QString& key, const QString& dir) {
            return r.ListLifeTransition(kFrom, kTo, "", "", "", "", "", "", "", "", "", "", key, dir);
        },
        workListSorts(false));
    checkSorts(
        "ListWithHealthQuestionnaire",
        [](RIMRESVMT& r, const QString& key, const QString& dir) {
            return r.ListWithHealthQuestionnaire(kFrom, kTo, "", "", "", "", "", "", "", key, dir);
        },
        workListSorts(true));
}

TEST_P(ResultWorkLists, ConsultationListFiltersAndDefaults)
{
    const QStringList all = {"V1", "V2", "V3", "V4", "V5"};
    checkCases("ListForConsultation",
               [](RIMRESVMT& r, const Args& a) {
                   // A default gives way only to its own argument: kind 95 is left out until it is
                   // asked for, and reserved or cancelled visits appear only when their status is
                   // given. The type-1 workplace row is required even when a workplace is named,
                   // so H0003 finds nothing. OK keeps judged and ST received visits, in capitals
                   // only. The two ends of the period are widened one at a time, so NLO and NHI
                   // each test one limit.
                   return r.ListForConsultation(a.ORDDAT, a.ORDDT2, a.PATNUM, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ,
                                                a.STATUS, a.CUSTCD, a.JUGTYP, a.CONTYP, a.JUGDOT, a.choice, "ORD", "D");
               },
               {
                   {"defaults: received and judged, not kinds 95 and 96, examinee and type-1 workplace", {}, all},
                   {"examinee", {.PATNUM = "P0001"}, {"V1", "V4"}},
                   {"half-year division", {.EXMSBK = "2"}, {"V4"}},
                   {"form", {.EXMTYP = "2"}, {"V3"}},
                   {"kind", {.EXMKND = "01"}, {"V2", "V3", "V4", "V5"}},
                   {"kind 95 given", {.EXMKND = "95"}, {"N95"}},
                   {"round", {.EXMSEQ = "2"}, {"V5"}},
                   {"status", {.STATUS = "D"}, {"V2", "V4"}},
                   {"reserved", {.STATUS = "A"}, {"NA"}},
                   {"cancelled", {.STATUS = "C"}, {"NC"}},
                   {"workplace", {.CUSTCD = "H0002"}, {"V3"}},
                   {"workplace without a type-1 row", {.CUSTCD = "H0003"}, {}},
                   {"judgement request", {.JUGTYP = "N"}, {"V3"}},
                   {"consultation", {.CONTYP = "Y"}, {"V1"}},
                   {"doctor", {.JUGDOT = "DR1"}, {"V2", "V4"}},
                   {"judged", {.choice = "OK"}, {"V2", "V4"}},
                   {"waiting", {.choice = "ST"}, {"V1", "V3", "V5"}},
                   {"selector in lower case adds nothing", {.choice = "ok"}, all},
                   {"other selector adds nothing", {.choice = "X"}, all},
                   {"first day included", {.ORDDAT = "20250309"}, all + QStringList{"NLO"}},
                   {"last day included", {.ORDDT2 = "20250313"}, all + QStringList{"NHI"}},
                   {"one day", {.ORDDAT = "20250311", .ORDDT2 = "20250311"}, {"V4"}},
                   {"end before start", {.ORDDAT = "20250312", .ORDDT2 = "20250310"}, {}},
               });
}

TEST_P(ResultWorkLists, ConsultationListFillsItsColumnsAndAMissKeepsThem)
{
    RIMRESVMT r;
    // Round 1 leaves V2 alone, because V5 is round 2 of the same examinee. The label of a visit
    // stands in ORDSEQ.
    ASSERT_EQ(r.ListForConsultation(kFrom, kTo, "P0002", "", "", "", "1", "", "", "", "", "", "", "", ""), 1);
    EXPECT_EQ(r.ORDSEQ.list(), QStringList({"V2"}));
    EXPECT_EQ(r.PKGAMT.list(), QStringList({"50000"}));
    EXPECT_EQ(r.JUGDAT.list(), QStringList({"20250315"}));
    EXPECT_EQ(r.RESNO.list(), QStringList({"8002022000002"}));
    EXPECT_EQ(r.PATNME.list(), QStringList({"가나"}));
    EXPECT_EQ(r.EMPNUM.list(), QStringList({"EP0002"}));
    EXPECT_EQ(r.DEPTNM.list(), QStringList({"D3"}));
    EXPECT_EQ(r.CUSTNM.list(), QStringList({"나회사"}));
    EXPECT_EQ(r.CRQNUM.count(), 0);  // not a column of this list
    // A list that matches nothing leaves every field as it was.
    EXPECT_EQ(r.ListForConsultation(kTo, kFrom, "", "", "", "", "", "", "", "", "", "", "", "", ""), -1);
    // The object still holds the rows of the first call, so only the returned -1 tells a caller
    // that the second one found nothing.
    EXPECT_EQ(r.ORDSEQ.list(), QStringList({"V2"}));
    EXPECT_EQ(r.CUSTNM.list(), QStringList({"나회사"}));
}

TEST_P(ResultWorkLists, AbnormalResultsListsVisitsWithADashOrStarInAResultTypeDItem)
{
    item("V1", "A1", {{"RESLT1", "-"}});
    // The star may follow other characters: 12* here and H* on V5 both count.
    item("V2", "A1", {{"RESLT1", "12*"}});
    item("V2", "A2", {{"RESLT1", "*"}});                   // listed once
    item("V3", "A1", {{"RSLTYP", "W"}, {"RESLT1", "*"}});  // another result type
    item("V3", "A2", {{"RESLT1", "5"}});
    // V4 misses for two reasons: the result of its own day is empty, and its dash stands on
    // 20250310 while the visit is on 20250311.
    item("V4", "A1", {{"RESLT1", ""}});
    item("V4", "A2", {{"RESLT1", "-"}, {"ORDDAT", "20250310"}});  // another examination date
    item("V5", "A1", {{"RESLT1", "H*"}});
    // A dash alone is not enough: NB has a blank resident number and NA is only reserved, so
    // neither is listed.
    item("NB", "A1", {{"RESLT1", "-"}});
    item("NA", "A1", {{"RESLT1", "-"}});
    RIMRESVMT r;
    // The latest date comes first: V5 of 20250312, then V2 and V1, both of 20250310.
    EXPECT_EQ(text(labels(r, r.ListAbnormalResults(kFrom, kTo, "", "", "", "", ""))),
              text(QStringList({"V5", "V2", "V1"})));
    checkCases("ListAbnormalResults",
               [](RIMRESVMT& r, const Args& a) {
                   return r.ListAbnormalResults(a.ORDDAT, a.ORDDT2, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ, a.CUSTCD);
               },
               {
                   {"half-year division", {.EXMSBK = "1"}, {"V1", "V2", "V5"}},
                   {"form", {.EXMTYP = "2"}, {}},
                   {"kind", {.EXMKND = "07"}, {"V1"}},
                   {"round", {.EXMSEQ = "2"}, {"V5"}},
                   {"workplace", {.CUSTCD = "H0001"}, {"V1", "V2", "V5"}},
                   {"last day", {.ORDDAT = kTo}, {"V5"}},
               });
}

TEST_P(ResultWorkLists, PatientRoundsAndExamYearVisits)
{
    // PA is reserved and PK has a blank kind; neither may come back from ListPatientRounds, which
    // is to return only V4 and V1.
    visit("PA", {{"PATNUM", "P0001"}, {"EXMDAT", "20250302"}, {"STATUS", "A"}});
    visit("PK", {{"PATNUM", "P0001"}, {"EXMDAT", "20250303"}, {"EXMKND", " "}});
    RIMRESVMT r;
    ASSERT_EQ(r.ListPatientRounds("P0001", kFrom, kTo), 2);
    EXPECT_EQ(r.EXMKND.list(), QStringList({"01", "07"}));
    EXPECT_EQ(r.EXMSEQ.list(), QStringList({"1", "1"}));
    EXPECT_EQ(r.ORDDAT.list(), QStringList({"20250311", "20250310"}));
    EXPECT_EQ(r.STATUS.list(), QStringList({"D", "B"}));
    // The examinee is not a column of this result, so the key below takes P0001 from the test and
    // the other five parts from the row.
    EXPECT_EQ(r.PATNUM.count(), 0);
    // Each row carries its visit's whole key, so a chosen row finds its own visit.
    for (int i = 0; i < 2; ++i) {
        RIMRESVMT one;
        // V1 and V4 share examinee, form and round. Kind and half-year division tell them apart,
        // so a wrong value there would find no visit or the other one.
        ASSERT_EQ(one.SelectByKey({"P0001", r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i]}), 1) << i;
        EXPECT_EQ(one.ORDDAT.text(), r.ORDDAT[i]);
    }
    EXPECT_EQ(RIMRESVMT().ListPatientRounds("P0001", "20250311", "20250310"), -1);

    // Every status and date of the year, latest examination first.
    RIMRESVMT y;
    // Rows follow the examination date, so the reservation dates in EXMDAT look unordered:
    // 20250305 comes after 20250302. The third argument is the round, here 1.
    ASSERT_EQ(y.ListByExamYear("P0005", "", "1", "2025"), 6);
    EXPECT_EQ(y.EXMDAT.list(), QStringList({"20250307", "20250304", "20250303", "20250302", "20250305", "20250306"}));
    EXPECT_EQ(y.ORDDAT.at(0), "20250313");
    EXPECT_EQ(y.RESNO.at(0), "8005051000005");
    EXPECT_EQ(y.PATNME.at(0), "자차");
    EXPECT_EQ(y.EXAMYY.at(0), "2025");
    EXPECT_EQ(y.EXMSEQ.count(), 0);
    EXPECT_EQ(y.PATNUM.count(), 0);
    struct Case {
        const char* name;
        QString patnum, exmknd, exmseq, examyy;
        QStringList exmdat;
    };
    // P0004 is listed in spite of the blank resident number, while P0009 has no examinee row and
    // drops out. A miss returns -1, and since each case reads into a new object its EXMDAT list is
    // then empty.
    const std::vector<Case> cases = {
        {"kind", "P0005", "95", "", "2025", {"20250305"}},
        {"round", "P0002", "", "2", "2025", {"20250301"}},
        {"other year", "P0005", "", "", "2024", {}},
        {"blank resident number", "P0004", "", "", "2025", {"20250301"}},
        {"no examinee row", "P0009", "", "", "2025", {}},
    };
    for (const Case& c : cases) {
        RIMRESVMT y;
        const int n = y.ListByExamYear(c.patnum, c.exmknd, c.exmseq, c.examyy);
        EXPECT_EQ(n, c.exmdat.isEmpty() ? -1 : int(c.exmdat.size())) << c.name;
        EXPECT_EQ(y.EXMDAT.list(), c.exmdat) << c.name;
    }
}

TEST_P(ResultWorkLists, XrayReadingListTakesTheItemAndOptionallyAFindingOtherThanX01)
{
    item("V1", "G2101");
    item("V2", "G2101");
    item("V3", "G2101");
    item("V5", "G2101");
    item("V4", "G9999");
    item("NB", "G2101");
    xray("V1", "G2101", "X01");
    xray("V2", "G2101", "X02");
    xray("V5", "G2101", "X01");
    // V5 now has X01 and X05. One finding other than X01 is enough, so choice A keeps it, while V1
    // with X01 alone drops out.
    xray("V5", "G2101", "X05");
    xray("V4", "G2101", "X02");  // a finding without the item
    RIMRESVMT r;
    EXPECT_EQ(text(labels(r, r.ListWithXrayItem(kFrom, kTo, "", "", "", "", "", "", "G2101", ""))),
              text(QStringList({"V5", "V2", "V1", "V3"})));
    EXPECT_EQ(r.JUGDOT.list(), QStringList({"DR2", "DR1", "DR2", "DR3"}));
    checkCases("ListWithXrayItem",
               [](RIMRESVMT& r, const Args& a) {
                   // The finding has to belong to the item asked for: V4's X02 is filed under
                   // G2101, so G9999 with A gives nothing. An empty item code finds nothing,
                   // unlike the other empty arguments, which drop their condition.
                   return r.ListWithXrayItem(a.ORDDAT, a.ORDDT2, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ, a.CUSTCD,
                                             a.PATNUM, a.EXMCOD, a.choice);
               },
               {
                   {"with a finding other than X01", {.EXMCOD = "G2101", .choice = "A"}, {"V2", "V5"}},
                   {"another item", {.EXMCOD = "G9999"}, {"V4"}},
                   {"another item with a finding", {.EXMCOD = "G9999", .choice = "A"}, {}},
                   {"no item code", {}, {}},
                   {"examinee", {.PATNUM = "P0001", .EXMCOD = "G2101"}, {"V1"}},
                   {"form", {.EXMTYP = "2", .EXMCOD = "G2101"}, {"V3"}},
                   {"workplace", {.CUSTCD = "H0002", .EXMCOD = "G2101"}, {"V3"}},
                   {"round", {.EXMSEQ = "2", .EXMCOD = "G2101"}, {"V5"}},
                   {"half-year division", {.EXMSBK = "2", .EXMCOD = "G2101"}, {}},
                   {"kind", {.EXMKND = "07", .EXMCOD = "G2101"}, {"V1"}},
               });

    // The reading screen's own read: the same visits before the item test, in the same order.
    const auto listed = [](int n, RIMRESVMT& r) { return labels(r, n); };
    // listed takes r by reference, and the list call has finished before its body reads r. The
    // labels are copied out at once because the next read fills the same object.
    const QStringList withItem = listed(r.ListWithXrayItem(kFrom, kTo, "", "", "", "", "", "", "G2101", ""), r);
    const QStringList before = listed(r.ListForXrayReading(kFrom, kTo, "", "", "", "", "", ""), r);
    // V4 has no G2101 item, so its presence shows that this read does not test the item.
    EXPECT_TRUE(before.contains("V4"));
    // Taking the visits without the item out of the wider list, with its order kept, has to give
    // the narrower list exactly. A difference in order therefore fails as well as a missing visit.
    QStringList kept;
    for (const QString& v : before)
        if (withItem.contains(v))
            kept << v;
    EXPECT_EQ(text(kept), text(withItem));
    EXPECT_EQ(text(listed(r.ListForXrayReading(kFrom, kTo, "", "2", "", "", "H0002", ""), r)), text(QStringList({"V3"})));
}

TEST_P(ResultWorkLists, JudgementListFiltersAndDefaults)
{
    // K04 is the one visit of kind 04 and has no finding lines, so it appears under choice3 A and
    // alone under choice2 04.
    visit("K04", {{"PATNUM", "P0003"}, {"EXMDAT", "20250308"}, {"EXMKND", "04"}});
    finding("V1", "J1", "R1");
    finding("V2", "J2", "R1");
    finding("V4", "J5", "B");
    const QStringList all = {"V1", "V2", "V3", "V4", "V5", "K04"};
    checkCases("ListForJudgement",
               [](RIMRESVMT& r, const Args& a) {
                   // The doctor comes before JUGTYP and CONTYP here but after them in
                   // ListForConsultation; these are strings, so a swap still compiles. choice3 A
                   // asks for visits without finding lines, not for class A, while a class is
                   // compared whole: R does not find R1. choice2 splits on kind 04 and is tested
                   // together with EXMKND, so kind 04 with choice2 01 contradicts itself and finds
                   // nothing.
                   return r.ListForJudgement(a.ORDDAT, a.ORDDT2, a.PATNUM, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ,
                                             a.STATUS, a.CUSTCD, a.JUGDOT, a.JUGTYP, a.CONTYP, a.choice3, a.choice2,
                                             a.choice, "", "");
               },
               {
                   {"defaults: received and judged, not kinds 95 and 96, examinee and type-1 workplace", {}, all},
                   {"examinee", {.PATNUM = "P0001"}, {"V1", "V4"}},
                   {"half-year division", {.EXMSBK = "2"}, {"V4"}},
                   {"form", {.EXMTYP = "2"}, {"V3"}},
                   {"kind 95 given", {.EXMKND = "95"}, {"N95"}},
                   {"round", {.EXMSEQ = "2"}, {"V5"}},
                   {"reserved", {.STATUS = "A"}, {"NA"}},
                   {"workplace", {.CUSTCD = "H0002"}, {"V3"}},
                   {"doctor", {.JUGDOT = "DR1"}, {"V2", "V4"}},
                   {"judgement request", {.JUGTYP = "N"}, {"V3"}},
                   {"consultation", {.CONTYP = "Y"}, {"V1"}},
                   {"no finding lines", {.choice3 = "A"}, {"V3", "V5", "K04"}},
                   {"finding class", {.choice3 = "R1"}, {"V1", "V2"}},
                   {"finding class exactly", {.choice3 = "R"}, {}},
                   {"cancer screening only", {.choice2 = "04"}, {"K04"}},
                   {"all but cancer screening", {.choice2 = "01"}, {"V1", "V2", "V3", "V4", "V5"}},
                   {"cancer kind with the other switch", {.EXMKND = "04", .choice2 = "01"}, {}},
                   {"other switch adds nothing", {.choice2 = "02"}, all},
                   {"judged", {.choice = "OK"}, {"V2", "V4"}},
                   {"waiting", {.choice = "ST"}, {"V1", "V3", "V5", "K04"}},
                   {"selector in lower case adds nothing", {.choice = "ok"}, all},
                   {"end before start", {.ORDDAT = "20250312", .ORDDT2 = "20250310"}, {}},
               });
}

TEST_P(ResultWorkLists, JudgementListCountsTheFirstRoundsReexaminationFindingsUpToTheVisitsDate)
{
    finding("V1", "J1", "R1");
    finding("V2", "J2", "R1");
    finding("V2", "J3", "R2");
    finding("V2", "J4", "C1");
    // A first-round line dated after V2's examination and before its second round's.
    put("IMJUDGMT", {{"PATNUM", "P0002"},
                     {"EXMDAT", "20250301"},
                     {"EXMSBK", "1"},
                     {"EXMTYP", "1"},
                     {"EXMKND", "01"},
                     {"EXMSEQ", "1"},
                     {"ORDDAT", "20250311"},
                     {"JUGCOD", "J6"},
                     {"JUGTYP", "R3"}});
    finding("V5", "J7", "R1");  // the second round's own findings do not count
    RIMRESVMT r;
    ASSERT_EQ(r.ListForJudgement(kFrom, kTo, "", "", "", "", "", "", "", "", "", "", "", "", "", "ORD", "A"), 5);
    EXPECT_EQ(text(labels(r, 5)), text(QStringList({"V2", "V1", "V3", "V4", "V5"})));
    // V2 counts J2 and J3, but not J4, whose class is C1, nor J6, dated a day after it. V5 of
    // 20250312 counts those two first-round lines and J6, which makes 3. V4 shows 0 although V1 of
    // the same examinee has a finding, because the two are different checkups.
    EXPECT_EQ(r.COUNT1.list(), QStringList({"2", "1", "0", "0", "3"}));
    EXPECT_EQ(r.PROGNM.list(), QStringList({"과정 P0002", "과정 P0001", "과정 P0003", "과정 P0001", "과정 P0002"}));
    // Five values mean that this list fills the column; ListForConsultation leaves CRQNUM empty.
    EXPECT_EQ(r.CRQNUM.count(), 5);
    EXPECT_EQ(r.EXMTY2.count(), 5);
}

// The cancer-screening lists read fewer columns than the consultation and
// judgement lists they narrow: the same rows in the same order, and in each
// column they read the same values.
TEST_P(ResultWorkLists, CancerListsReadTheConsultationAndJudgementListsRowsWithTheirColumns)
{
    visit("K04", {{"PATNUM", "P0003"}, {"EXMDAT", "20250308"}, {"EXMKND", "04"}, {"URQNUM", "U1"}, {"CRQNUM", "C1"},
                  {"RSLTYP", "N"}, {"PRNDAT", "20250320"}});
    visit("K05", {{"PATNUM", "P0002"}, {"EXMDAT", "20250309"}, {"EXMKND", "04"}, {"EXMSEQ", "2"},
                  {"ORDDAT", "20250311"}, {"STATUS", "D"}, {"JUGDAT", "20250318"}});
    finding("V1", "J1", "R1");
    finding("K05", "J2", "R1");
    // This line belongs to the first round of K05's checkup, for which no visit is added, so it is
    // put into the table directly. Dated 20250310, a day before K05, it gives K05 a COUNT1 of 1;
    // K05's own R1 line does not count.
    put("IMJUDGMT", {{"PATNUM", "P0002"}, {"EXMDAT", "20250309"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "04"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"JUGCOD", "J3"}, {"JUGTYP", "R2"}});
    // Each row as the named columns' values.
    const auto rowsOf = [](const RIMRESVMT& r, int n, const std::vector<const char*>& columns) {
        // Columns are fetched by name, so both lists of a pair are read in the same column order
        // whatever order they were filled in. A negative row count gives an empty list.
        QStringList rows;
        for (int i = 0; i < n; ++i) {
            QStringList row;
            for (const char* c : columns)
                row << r.field(QLatin1String(c))->at(i);
            rows << row.join(u'|');
        }
        return rows;
    };
    // Only columns that both lists of the pair fill can stand here. One that the cancer list reads
    // but that is missing here goes uncompared.
    const std::vector<const char*> entry = {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT",
                                            "STATUS", "PKGCOD", "PKGNME", "JUGTYP", "JUGDAT", "JUGDOT", "CONTYP",
                                            "RSLTYP", "EXAMYY", "PRNDAT", "RESNO",  "PATNME", "CUSTNM"};
    const std::vector<const char*> judgement = {
        "PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "STATUS", "PKGCOD", "PKGNME", "CRQNUM",
        "URQNUM", "CUSTCD", "JUGTYP", "JUGDAT", "JUGDOT", "CONTYP", "EXAMYY", "PRNDAT", "RESNO",  "PATNME", "CUSTNM",
        "COUNT1"};
    struct Case {
        const char* name;
        Args a;
        QString sort, direction;
    };
    // choice2 and choice3 reach only the judgement pair; for the consultation pair those cases
    // repeat the plain list under their own sort.
    const std::vector<Case> cases = {
        {"every kind by date", {}, "ORD", "D"},
        {"by name", {}, "PNM", "A"},
        {"by number", {}, "PNO", "D"},
        {"an examinee", {.PATNUM = "P0002"}, "ORD", "A"},
        {"a workplace", {.CUSTCD = "H0001"}, "PNM", "D"},
        {"kind 04 sent to judgement", {.EXMKND = "04", .JUGTYP = "Y"}, "ORD", "D"},
        {"judged", {.choice = "OK"}, "ORD", "D"},
        {"with a finding class", {.choice3 = "R1"}, "PNO", "A"},
        {"cancer screening only", {.choice2 = "04"}, "ORD", "D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Args& a = c.a;
        RIMRESVMT all, cancer;
        const int n = all.ListForConsultation(a.ORDDAT, a.ORDDT2, a.PATNUM, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ,
                                              a.STATUS, a.CUSTCD, a.JUGTYP, a.CONTYP, a.JUGDOT, a.choice, c.sort,
                                              c.direction);
        // An assertion that ends the test, because n is used below to read rows from both objects
        // and must fit both.
        ASSERT_EQ(cancer.ListForCancerEntry(a.ORDDAT, a.ORDDT2, a.PATNUM, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ,
                                            a.STATUS, a.CUSTCD, a.JUGTYP, a.CONTYP, a.JUGDOT, a.choice, c.sort,
                                            c.direction),
                  n);
        EXPECT_EQ(rowsOf(cancer, n, entry), rowsOf(all, n, entry));
        RIMRESVMT judged, cancerJudged;
        const int m = judged.ListForJudgement(a.ORDDAT, a.ORDDT2, a.PATNUM, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ,
                                              a.STATUS, a.CUSTCD, a.JUGDOT, a.JUGTYP, a.CONTYP, a.choice3, a.choice2,
                                              a.choice, c.sort, c.direction);
        ASSERT_EQ(cancerJudged.ListForCancerJudgement(a.ORDDAT, a.ORDDT2, a.PATNUM, a.EXMSBK, a.EXMTYP, a.EXMKND,
                                                      a.EXMSEQ, a.STATUS, a.CUSTCD, a.JUGDOT, a.JUGTYP, a.CONTYP,
                                                      a.choice3, a.choice2, a.choice, c.sort, c.direction),
                  m);
        EXPECT_EQ(rowsOf(cancerJudged, m, judgement), rowsOf(judged, m, judgement));
        // name is a char pointer, so one side is made a std::string to compare text and not
        // addresses. The two checks keep the comparison from passing on too little data: V1 to V5,
        // K04 and K05 make more than 5 rows, and V1 and K05 each have a COUNT1 of 1.
        if (c.name == std::string("every kind by date")) {
            EXPECT_GT(n, 5);
            EXPECT_TRUE(rowsOf(cancerJudged, m, {"COUNT1"}).contains("1"));
        }
    }
}

TEST_P(ResultWorkLists, JudgementClassListTestsFindingsOnlyForAKindOtherThan04)
{
    // K04 gets no finding, so it can be listed only where findings are not tested.
    visit("K04", {{"PATNUM", "P0003"}, {"EXMDAT", "20250308"}, {"EXMKND", "04"}});
    finding("V1", "J1", "A");
    finding("V2", "J2", "C1");
    finding("V3", "J3", "B");
    finding("V4", "J4", "R2");
    finding("V5", "J5", "D2");
    finding("NB", "J6", "R1");
    RIMRESVMT r;
    // Without a kind every kind, also 95.
    EXPECT_EQ(text(labels(r, r.ListWithJudgementClass(kFrom, kTo, "", "", "", "", "", "", "R2"))),
              text(QStringList({"V5", "V4", "V2", "V1", "V3", "K04", "N95"})));
    checkCases("ListWithJudgementClass",
               [](RIMRESVMT& r, const Args& a) {
                   // With a kind other than 04 a finding is required: exactly the class given, or
                   // without one a class beginning with C, D or R. Kind 07 alone thus finds
                   // nothing, since V1 has only class A, and R does not find R2. Kind 04 skips the
                   // test, and so does a missing kind: X, a class none of these visits has, still
                   // returns seven.
                   return r.ListWithJudgementClass(a.ORDDAT, a.ORDDT2, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ, a.CUSTCD,
                                                   a.PATNUM, a.JUGTYP);
               },
               {
                   {"no kind: no finding test", {.JUGTYP = "X"}, {"V1", "V2", "V3", "V4", "V5", "K04", "N95"}},
                   {"kind: a class beginning C, D or R", {.EXMKND = "01"}, {"V2", "V4", "V5"}},
                   {"kind and class", {.EXMKND = "01", .JUGTYP = "B"}, {"V3"}},
                   {"kind and class exactly", {.EXMKND = "01", .JUGTYP = "R"}, {}},
                   {"kind 07 without such a class", {.EXMKND = "07"}, {}},
                   {"kind 07 and its class", {.EXMKND = "07", .JUGTYP = "A"}, {"V1"}},
                   {"cancer kind: no finding test", {.EXMKND = "04", .JUGTYP = "R2"}, {"K04"}},
                   {"examinee", {.PATNUM = "P0002"}, {"V2", "V5"}},
                   {"workplace", {.CUSTCD = "H0002"}, {"V3"}},
                   {"round", {.EXMSEQ = "2"}, {"V5"}},
                   {"half-year division", {.EXMSBK = "2"}, {"V4"}},
               });
}

TEST_P(ResultWorkLists, RemarkListsTakeAFilledSecondRemark)
{
    update("V2", "REMAK2 = '소견'");
    update("V4", "REMAK2 = '소견'");
    update("V3", "REMAK2 = ' '");
    // A line feed sorts before the blank, so this text is not greater than a blank and
    // ListWithRemark2 leaves V5 out, yet ListWithRemark2ByPatient lists it.
    update("V5", "REMAK2 = '\n소견'");  // begins below the blank
    update("NB", "REMAK2 = '소견'");
    update("NX", "REMAK2 = '소견'");
    // NW has no type-1 workplace row and NA is reserved, so neither is listed whatever its remark
    // says. NB is listed in spite of its blank resident number.
    update("NW", "REMAK2 = '소견'");
    update("NA", "REMAK2 = '소견'");
    RIMRESVMT r;
    ASSERT_EQ(r.ListWithRemark2(kFrom, kTo, "", "", "", "", "", "", "", "PNO", "A"), 3);
    EXPECT_EQ(text(labels(r, 3)), text(QStringList({"V4", "V2", "NB"})));
    // The resident number in RESNUM, blank ones too.
    EXPECT_EQ(r.RESNUM.list(), QStringList({"8001011000001", "8002022000002", " "}));
    EXPECT_EQ(r.RESNO.count(), 0);
    // The remark itself comes with its rows.
    EXPECT_EQ(r.REMAK2.list(), QStringList({"소견", "소견", "소견"}));
    checkCases("ListWithRemark2",
               [](RIMRESVMT& r, const Args& a) {
                   // This list takes no status, so the case with STATUS A repeats the three visits
                   // of the plain call.
                   return r.ListWithRemark2(a.ORDDAT, a.ORDDT2, a.PATNUM, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ,
                                            a.CUSTCD, a.JUGDOT, "", "");
               },
               {
                   {"examinee", {.PATNUM = "P0004"}, {"NB"}},
                   {"doctor", {.JUGDOT = "DR1"}, {"V2", "V4"}},
                   {"half-year division", {.EXMSBK = "2"}, {"V4"}},
                   {"kind: no default", {.EXMKND = "01"}, {"V2", "V4", "NB"}},
                   {"workplace", {.CUSTCD = "H0002"}, {}},
                   {"reserved: fixed status", {.STATUS = "A"}, {"V2", "V4", "NB"}},
                   {"form", {.EXMTYP = "2"}, {}},
                   {"round", {.EXMSEQ = "1"}, {"V2", "V4", "NB"}},
               });

    // An examinee's remarks up to a date (the date itself included), latest first;
    // any remark that is not empty counts.
    struct Case {
        QString patnum, orddat;
        QStringList labels;
    };
    // P0002 has V2 on 20250310 and V5 on 20250312, so 20250311 still finds V2 and 20250309
    // nothing. For P0005 NW is found although it has no type-1 workplace row, while the reserved
    // NA, which has a remark too, is not.
    for (const Case& c : std::vector<Case>{{"P0002", "20250312", {"V5", "V2"}},
                                           {"P0002", "20250311", {"V2"}},
                                           {"P0002", "20250310", {"V2"}},
                                           {"P0002", "20250309", {}},
                                           {"P0005", "20250313", {"NW"}}}) {
        RIMRESVMT p;
        const int n = p.ListWithRemark2ByPatient(c.patnum, c.orddat);
        EXPECT_EQ(text(labels(p, n)), text(c.labels)) << c.patnum.toStdString() << " " << c.orddat.toStdString();
        // After a miss there is no row 0 to read.
        if (n > 0) {
            EXPECT_EQ(p.PKGCOD.at(0), "P" + c.labels.at(0));
        }
    }
}

TEST_P(ResultWorkLists, AnyVisitBeforeCountsOnlyReceivedOrJudgedVisitsStrictlyBefore)
{
    // PA and the cancelled PC both lie before V3's 20250310. If either counted, the case for P0003
    // and 20250310 would find it instead of nothing.
    visit("PA", {{"PATNUM", "P0003"}, {"EXMDAT", "20250302"}, {"ORDDAT", "20250301"}, {"STATUS", "A"}});
    visit("PC", {{"PATNUM", "P0003"}, {"EXMDAT", "20250303"}, {"ORDDAT", "20250302"}, {"STATUS", "C"}});
    struct Case {
        QString patnum, orddat;
        QString found;  // the latest earlier visit, empty for -1
    };
    // The date itself is excluded: 20250311 gives V1 and not V4, which is of that day and is found
    // for 20250320. The latest earlier visit wins, so P0002 gives V5 and not V2.
    for (const Case& c : std::vector<Case>{{"P0001", "20250311", "V1"},
                                           {"P0001", "20250310", ""},
                                           {"P0001", "20250320", "V4"},
                                           {"P0002", "20250313", "V5"},
                                           {"P0003", "20250310", ""},
                                           {"P0003", "20250311", "V3"}}) {
        RIMRESVMT r;
        const int n = r.AnyVisitBefore(c.patnum, c.orddat);
        EXPECT_EQ(n, c.found.isEmpty() ? -1 : 1) << c.patnum.toStdString() << " " << c.orddat.toStdString();
        EXPECT_EQ(text(labels(r, n)), text(c.found.isEmpty() ? QStringList() : QStringList{c.found}));
    }
}

QVS_BOTH_ENGINES(ResultWorkLists);
