// Workplace lists of the statistics menu and their per-package counts.
#include "TongFixture.h"
#include "records/statistics/RIMTONGMT.h"
#include "support/PlanCheck.h"
#include <functional>

using tongtest::tongRows;

namespace {
// The base filter that the cases below vary: March 2025, round 1, exam year 2025. It names no
// workplace and no kind, so those two narrow nothing unless a case sets them.
const TongFilter kMarch{.ORDDAT = "20250301", .ORDDT2 = "20250331", .EXMSEQ = "1", .EXAMYY = "2025"};

// Works on a copy of kMarch, so one case's change cannot leak into the next, and a case shows only
// the field it differs in.
TongFilter tongWith(std::function<void(TongFilter&)> change)
{
    TongFilter f = kMarch;
    change(f);
    return f;
}
}  // namespace

class TongWorkplaces : public TongTest {};

// A filter's ORDDAT and ORDDT2 bound the search, while a result row's hold that workplace's own
// first and last counted visit. With kind "02" C001 therefore starts on 20250310 instead of
// 20250305.
TEST_P(TongWorkplaces, ExamCountsPerWorkplaceAndSex)
{
    struct Case {
        const char* name;
        TongFilter filter;
        QStringList rows;  // CUSTCD|CUSTNM|PATCNT|PATCNM|PATCNF|ORDDAT|ORDDT2
    };
    const Case cases[] = {
        // P3 has no sex: counted in the total only. Reserved, cancelled, other
        // years and February stay out; C003's type does not matter.
        {"March",
         kMarch,
         {"C001|가나상사|3|2|1|20250305|20250311", "C002|다라공업|1|0|0|20250312|20250314",
          "C003|마바학교|1|0|1|20250318|20250318"}},
        {"kind 02", tongWith([](TongFilter& f) { f.EXMKND = "02"; }),
         {"C001|가나상사|2|1|1|20250310|20250311", "C003|마바학교|1|0|1|20250318|20250318"}},
        {"workplace", tongWith([](TongFilter& f) { f.CUSTCD = "C002"; }), {"C002|다라공업|1|0|0|20250312|20250314"}},
        {"round 2", tongWith([](TongFilter& f) { f.EXMSEQ = "2"; }), {"C001|가나상사|1|1|0|20250320|20250320"}},
        {"no round", tongWith([](TongFilter& f) { f.EXMSEQ.clear(); }), {}},
        {"no year", tongWith([](TongFilter& f) { f.EXAMYY.clear(); }), {}},
    };
    for (const Case& c : cases) {
        // A new record for each case, so no rows of an earlier search can stand in for missing
        // ones. A search that finds nothing returns -1, not 0, which is why an empty row list is
        // compared with -1.
        RIMTONGMT r;
        EXPECT_EQ(r.SelectWorkplaceExamCounts(c.filter), c.rows.isEmpty() ? -1 : c.rows.size()) << c.name;
        EXPECT_EQ(tongRows(r, {"CUSTCD", "CUSTNM", "PATCNT", "PATCNM", "PATCNF", "ORDDAT", "ORDDT2"}), c.rows)
            << c.name;
    }
    RIMTONGMT r;
    r.SelectWorkplaceExamCounts(kMarch);
    EXPECT_EQ(tongRows(r, {"ADDRS1", "ADDRS2", "TELNO1", "CEONME", "UPJONM", "SAUPNO", "OPENNO", "JBGSNM", "CONTA1"})
                  .first(),
              "서울|1동|02-1|김대표|제조|1234567890|O1|서울청|이담당");
}

// In these results EXMKND carries a package code such as G0200, not a checkup kind. An empty round
// means every round here, whereas SelectWorkplaceExamCounts finds nothing without one; the extra
// row "|1" is an examinee counted under no package.
TEST_P(TongWorkplaces, PackagesOfOneWorkplaceCountExamineesOnce)
{
    struct Case {
        const char* name;
        TongFilter filter;
        QStringList rows;  // package|examinees
    };
    const Case cases[] = {
        {"window", {.ORDDAT = "20250305", .ORDDT2 = "20250311", .EXMSEQ = "1", .CUSTCD = "C001"},
         {"G0200|2", "S0110|1"}},
        // P2's two G0200 visits count once.
        {"with February", {.ORDDAT = "20250201", .ORDDT2 = "20250331", .EXMSEQ = "1", .CUSTCD = "C001"},
         {"G0200|2", "S0110|1"}},
        {"every round", {.ORDDAT = "20250301", .ORDDT2 = "20250331", .CUSTCD = "C001", .EXAMYY = "2025"},
         {"G0200|2", "S0110|1", "|1"}},
        {"no workplace", {.ORDDAT = "20250301", .ORDDT2 = "20250331"}, {}},
    };
    for (const Case& c : cases) {
        RIMTONGOT r;
        EXPECT_EQ(r.CountExamineesOfWorkplace(c.filter), c.rows.isEmpty() ? -1 : c.rows.size()) << c.name;
        EXPECT_EQ(tongRows(r, {"EXMKND", "PATCNT"}), c.rows) << c.name;
    }
}

// The grouped counts of a whole list give, per workplace, exactly what the
// per-row count gives for that row.
TEST_P(TongWorkplaces, GroupedCountsEqualThePerRowCounts)
{
    const TongFilter filters[] = {kMarch, tongWith([](TongFilter& f) { f.EXMKND = "02"; }),
                                  tongWith([](TongFilter& f) { f.ORDDAT = "20250201"; })};
    for (const TongFilter& f : filters) {
        RIMTONGMT list;
        const int n = list.SelectWorkplaceExamCounts(f);
        // Without this, two empty lists would compare equal and the test would prove nothing.
        ASSERT_GT(n, 0);
        std::vector<tong::WorkplacePeriod> periods;
        // Each period is the workplace's own first and last visit from the list, not the window of
        // the filter.
        for (int i = 0; i < n; ++i)
            periods.push_back({list.CUSTCD[i], list.ORDDAT[i], list.ORDDT2[i]});
        RIMTONGOT all;
        all.CountExamineesOfWorkplaces(f, periods);
        const QStringList grouped = tongRows(all, {"CUSTCD", "EXMKND", "PATCNT"});
        QStringList perRow;
        // Appending in list order makes the comparison cover the order of the rows too: workplaces
        // as listed, packages within each.
        for (int i = 0; i < n; ++i) {
            RIMTONGOT one;
            one.CountExamineesOfWorkplace({.ORDDAT = list.ORDDAT[i], .ORDDT2 = list.ORDDT2[i], .EXMSBK = f.EXMSBK,
                                           .EXMTYP = f.EXMTYP, .EXMKND = f.EXMKND, .EXMSEQ = f.EXMSEQ,
                                           .CUSTCD = list.CUSTCD[i]});
            for (const QString& row : tongRows(one, {"EXMKND", "PATCNT"}))
                perRow << list.CUSTCD[i] + "|" + row;
        }
        EXPECT_EQ(grouped, perRow) << f.EXMKND.toStdString() << f.ORDDAT.toStdString();
    }
    // Fixed rows as well, because the comparison above would also pass if both methods were wrong
    // in the same way.
    RIMTONGMT list;
    ASSERT_EQ(list.SelectWorkplaceExamCounts(kMarch), 3);
    RIMTONGOT march;
    march.CountExamineesOfWorkplaces(kMarch, {{list.CUSTCD[0], list.ORDDAT[0], list.ORDDT2[0]},
                                              {list.CUSTCD[1], list.ORDDAT[1], list.ORDDT2[1]},
                                              {list.CUSTCD[2], list.ORDDAT[2], list.ORDDT2[2]}});
    EXPECT_EQ(tongRows(march, {"CUSTCD", "EXMKND", "PATCNT"}),
              QStringList({"C001|G0200|2", "C001|S0110|1", "C002|S0110|1", "C002||1", "C003|G0200|1"}));
    // A workplace's own period bounds its visits; no workplace, no row.
    RIMTONGOT narrow;
    // Both ends of a period belong to it: 20250305 to 20250305 still finds the one S0110 visit and
    // drops the two G0200 examinees.
    EXPECT_EQ(narrow.CountExamineesOfWorkplaces(kMarch, {{"C001", "20250305", "20250305"}}), 1);
    EXPECT_EQ(tongRows(narrow, {"CUSTCD", "EXMKND", "PATCNT"}), QStringList({"C001|S0110|1"}));
    EXPECT_EQ(RIMTONGOT().CountExamineesOfWorkplaces(kMarch, {}), -1);
}

// The workplaces' periods lead: each one's visits are searched by workplace and date.
TEST_P(TongWorkplaces, CountsOfManyWorkplacesSearchTheirVisits)
{
    const std::vector<PlannedOperation> ops = {
        {"packages of workplaces", [] {
             RIMTONGOT().CountExamineesOfWorkplaces(kMarch, {{"C001", "20250305", "20250311"},
                                                             {"C002", "20250312", "20250314"}});
         }},
    };
    // An empty list means no full scan was reported; otherwise the joined entries become the
    // failure message. The counts themselves are not looked at here.
    const QStringList scans = fullScans("QVSOCSD", ops);
    EXPECT_TRUE(scans.isEmpty()) << scans.join("\n\n").toStdString();
}

TEST_P(TongWorkplaces, MeasuredWorkplacesOfTheYear)
{
    struct Case {
        const char* name;
        TongFilter filter;
        QStringList rows;  // CUSTCD|CUSTNM|UPJOCD|JBGSCD|ORDDAT|ORDDT2|EXAMYY
    };
    // C003 is no workplace of type "1"; C002 measured in April.
    const QStringList c001 = {"C001|가나상사|U1|J1|20250320|20250321|2025"};
    // Dates in the rows are those of the measurement, 20 and 21 March for C001. A kind matches
    // through the packages, so "02" and "10" keep C001 while "09", which no package holds, gives
    // -1.
    const Case cases[] = {
        {"March", kMarch, c001},
        {"kind in a package", tongWith([](TongFilter& f) { f.EXMKND = "02"; }), c001},
        {"kind 10 in S0110", tongWith([](TongFilter& f) { f.EXMKND = "10"; }), c001},
        {"kind in no package", tongWith([](TongFilter& f) { f.EXMKND = "09"; }), {}},
        {"April", {.ORDDAT = "20250401", .ORDDT2 = "20250430", .EXAMYY = "2025"},
         {"C002|다라공업|||20250401|20250402|2025"}},
        {"other workplace", tongWith([](TongFilter& f) { f.CUSTCD = "C002"; }), {}},
        {"no year", tongWith([](TongFilter& f) { f.EXAMYY.clear(); }), {}},
    };
    for (const Case& c : cases) {
        RIMTONGMT r;
        EXPECT_EQ(r.SelectMeasuredWorkplaces(c.filter), c.rows.isEmpty() ? -1 : c.rows.size()) << c.name;
        EXPECT_EQ(tongRows(r, {"CUSTCD", "CUSTNM", "UPJOCD", "JBGSCD", "ORDDAT", "ORDDT2", "EXAMYY"}), c.rows)
            << c.name;
    }
}

TEST_P(TongWorkplaces, MeasuredWorkplacesCountTheirCheckupSeason)
{
    RIMTONGMT list;
    ASSERT_EQ(list.SelectMeasuredWorkplaces(kMarch), 1);
    // The count runs over the whole season of the list row's year, 20250301 to 20260229, not over
    // the two days of the measurement.
    const auto [from, to] = tong::CheckupSeason(list.EXAMYY[0]);
    RIMTONGOT one;
    one.CountExamineesOfWorkplace({.ORDDAT = from, .ORDDT2 = to, .CUSTCD = "C001", .EXAMYY = "2025"});
    // Every round of the season from 1 March: P2's February visit is out.
    EXPECT_EQ(tongRows(one, {"EXMKND", "PATCNT"}), QStringList({"G0200|2", "S0110|1", "|1"}));
    RIMTONGOT all;
    // kMarch asks for round 1, yet the row without a package appears as it does for every round
    // above, so the round does not limit this count.
    all.CountExamineesOfMeasuredWorkplaces(kMarch);
    EXPECT_EQ(tongRows(all, {"CUSTCD", "EXMKND", "PATCNT"}),
              QStringList({"C001|G0200|2", "C001|S0110|1", "C001||1"}));
}

// The end is written 0229 even for 2026, which has no such day: as text, 20260229 still sorts
// after 20260228, so a comparison of date strings misses no day. A year that is not four digits
// gives two empty ends. The calculation needs no database, hence a plain TEST under a suite name
// of its own.
TEST(TongSeason, RunsFromMarchToTheEndOfFebruary)
{
    struct Case {
        const char* year;
        const char* from;
        const char* to;
    };
    for (const Case& c : {Case{"2008", "20080301", "20090229"}, Case{"2025", "20250301", "20260229"},
                          Case{"25", "", ""}, Case{"20x5", "", ""}, Case{"", "", ""}}) {
        const auto [from, to] = tong::CheckupSeason(c.year);
        EXPECT_EQ(from, c.from) << c.year;
        EXPECT_EQ(to, c.to) << c.year;
    }
}

TEST_P(TongWorkplaces, BilledSpecialCheckupsWithTheirLaterRounds)
{
    RIMTONGMT r;
    // One row per first-round checkup, with the later rounds beside it: 50000 on 5 March, then
    // 20000 on 20 March in ORDDT2 and CRQAM2, then 7000 on 25 March in ORDDT3 and CRQAM3.
    ASSERT_EQ(r.SelectSpecialExamCosts("20250301", "20250331", "C001", "2025"), 1);
    // Two billed third rounds of the kind and year: the earliest, its date and amount.
    EXPECT_EQ(tongRows(r, {"PATNUM", "EXMKND", "ORDDAT", "PKGCOD", "PATNME", "RESNO", "EMPNUM", "DEPTNM", "CRQAMT",
                           "ORDDT2", "CRQAM2", "ORDDT3", "CRQAM3"}),
              QStringList({"P1|01|20250305|S0110|갑|8001011000001|E2|생산|50000|20250320|20000|20250325|7000"}));
    for (auto [custcd, year] : {std::pair{"", "2025"}, {"C001", ""}, {"C002", "2025"}})
        EXPECT_EQ(RIMTONGMT().SelectSpecialExamCosts("20250301", "20250331", custcd, year), -1) << custcd << year;
}

QVS_BOTH_ENGINES(TongWorkplaces);
