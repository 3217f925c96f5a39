// Chest X-ray counts and the workplace status queries.
#include "StatsFixture.h"
#include "platform/core/Config.h"
#include "records/statistics/TIMJUDGMT.h"
#include "records/statistics/TIMRESVMT.h"
#include <functional>

using statstest::kFrom;
using statstest::kTo;
using statstest::kYear;
using statstest::rowsOf;

namespace {

// One query with the fields to read from it and the rows expected, each row being the field texts
// joined with "|". An empty rows list means the query must find nothing and return -1.
struct ListCase {
    const char* name;
    // Takes the base class so that one runner serves both record classes; the call casts back
    // through resv or judg.
    std::function<int(db::Record&)> call;
    QStringList fields, rows;
};

// Works on the half-open range from begin to end. make supplies a new record for every case, so
// rows cannot carry over from one to the next; it must build the class that the cases cast to.
void runListCases(const ListCase* begin, const ListCase* end, const std::function<std::unique_ptr<db::Record>()>& make)
{
    for (const ListCase* c = begin; c != end; ++c) {
        auto r = make();
        EXPECT_EQ(c->call(*r), c->rows.isEmpty() ? -1 : c->rows.size()) << c->name;
        EXPECT_EQ(rowsOf(*r, c->fields), c->rows) << c->name;
    }
}

// The cast is unchecked: it holds only because runListCases is given a make for the same class as
// the calls.
TIMRESVMT& resv(db::Record& r) { return static_cast<TIMRESVMT&>(r); }
TIMJUDGMT& judg(db::Record& r) { return static_cast<TIMJUDGMT&>(r); }

}  // namespace

class WorkplaceStatus : public StatsTest {};

TEST_P(WorkplaceStatus, ChestXray)
{
    const QStringList films = {"EXMKND", "ORDDAT", "ORDDT2", "TOTCNT", "MANCNT", "WOMCNT"};
    const QStringList readings = {"PATNUM", "EXMKND", "JUGNME", "JUGTYP", "EXMCOD"};
    // The film rows use their columns in an unexpected way: TOTCNT and MANCNT carry the lowest and
    // the highest patient number, WOMCNT the number of films. With "10" given, P08's film is
    // counted under kind "01", while the readings list shows P08 with its own kind "10".
    const ListCase cases[] = {
        {"kind 01 with 10", [](db::Record& r) { return resv(r).CountChestXrayFilms(kFrom, kTo, "", "", "01", "1", "", "10", ""); },
         films, {"01|20250302|20250312|P01|P08|3"}},
        {"kind 02 with 10", [](db::Record& r) { return resv(r).CountChestXrayFilms(kFrom, kTo, "", "", "02", "", "", "10", ""); },
         films, {"01|20250302|20250302|P08|P08|1", "02|20250310|20250318|P02|P07|2"}},
        {"no kind", [](db::Record& r) { return resv(r).CountChestXrayFilms(kFrom, kTo, "1", "1", "", "", "", "", ""); },
         films, {"01|20250302|20250312|P01|P08|3", "02|20250310|20250318|P02|P07|2"}},
        {"kind 10 alone", [](db::Record& r) { return resv(r).CountChestXrayFilms(kFrom, kTo, "", "", "01", "", "C002", "", ""); },
         films, {"01|20250312|20250312|P04|P04|1"}},
        // P02's two listed readings; P07 has no resident number.
        {"readings of 02", [](db::Record& r) { return resv(r).SelectChestXrayReadings(kFrom, kTo, "", "", "02", "1", "C001", "", ""); },
         readings, {"P02|02|reading XR1|D-A|G2101", "P02|02|reading XR3|E|G2101"}},
        {"readings of 01 with 10", [](db::Record& r) { return resv(r).SelectChestXrayReadings(kFrom, kTo, "", "", "01", "", "", "10", ""); },
         readings, {"P01|01|reading XR1|D-A|G2101", "P08|10|reading XR1|D-A|G2101"}},
    };
    runListCases(std::begin(cases), std::end(cases), [] { return std::make_unique<TIMRESVMT>(); });
}

TEST_P(WorkplaceStatus, WorkplacesAndDoctors)
{
    // In the doctor counts CUSTCD and PATNUM hold numbers of workplaces and examinees. TOTCNT and
    // MANCNT are the workplaces and examinees of the labour office, WOMCNT and TOTCN2 the others,
    // so for DR1 1 + 1 gives the 2 workplaces and 2 + 1 the 3 examinees. An empty JUGDOT gathers
    // visits without a doctor and comes last.
    const ListCase cases[] = {
        {"header per doctor", [](db::Record& r) { return resv(r).SelectWorkplaceHeader(kFrom, kTo, "", "", "C001", kYear, ""); },
         {"CUSTCD", "JUGDOT", "ORDDAT", "ORDDT2", "CUSTNM", "SAUPNO"},
         {"C001|DR1|20250305|20250320|workplace C001|1230000001", "C001|DR2|20250318|20250318|workplace C001|1230000001",
          "C001||20250313|20250329|workplace C001|1230000001"}},
        {"header, no workplace row", [](db::Record& r) { return resv(r).SelectWorkplaceHeader(kFrom, kTo, "", "", "X99", kYear, ""); },
         {"CUSTCD"}, {}},
        // DR1 examined C001 on two days: one workplace of the office.
        {"per doctor", [](db::Record& r) { return resv(r).CountByJudgingDoctor(kFrom, kTo, "", "", kYear, ""); },
         {"JUGDOT", "CUSTCD", "PATNUM", "TOTCNT", "MANCNT", "WOMCNT", "TOTCN2"},
         {"DR1|2|3|1|2|1|1", "DR2|1|1|1|1|0|0", "|2|3|1|2|1|1"}},
        {"examinees of a doctor",
         [](db::Record& r) { return resv(r).SelectExamineesByDoctor(kFrom, kTo, "", "", kYear, "DR1", "x", "y"); },
         {"PATNUM", "ORDDAT", "PATNME", "CUSTNM"},
         {"P01|20250305|name-P01|workplace C001", "P02|20250310|name-P02|workplace C001",
          "P04|20250312|name-P04|workplace C002"}},
        {"examinees of a doctor and kind",
         [](db::Record& r) { return resv(r).SelectExamineesByDoctor(kFrom, kTo, "01", "C001", kYear, "DR1", "", ""); },
         {"PATNUM"}, {"P01"}},
    };
    runListCases(std::begin(cases), std::end(cases), [] { return std::make_unique<TIMRESVMT>(); });
}

TEST_P(WorkplaceStatus, LabourOfficeSetting)
{
    // The setting lives outside the record, so it must be in place before the query runs.
    qvs::Config::setValue("LabourOfficeCode", "3010");
    TIMRESVMT r;
    // Kind "01" leaves DR1 with P01 and P04, one workplace and one examinee on each side of the
    // office split, hence four ones.
    ASSERT_EQ(r.CountByJudgingDoctor(kFrom, kTo, "01", "", kYear, ""), 1);
    EXPECT_EQ(rowsOf(r, {"JUGDOT", "TOTCNT", "MANCNT", "WOMCNT", "TOTCN2"}), QStringList{"DR1|1|1|1|1"});
    qvs::Config::setValue("LabourOfficeCode", "");
}

TEST_P(WorkplaceStatus, ObservationStatusAndFactorColumns)
{
    const QStringList nine = {"COUNT1", "COUNT2", "COUNT3", "COUNT4", "COUNT5", "COUNT6", "COUNT7", "COUNT8", "COUNT9"};
    // Zeros and blanks differ. A count over no lines still returns one row, with blank columns, so
    // "|" is a found row and not -1. Lines that fall into no column, such as group 16, give nine
    // zeros instead.
    const ListCase cases[] = {
        // Both rounds of P01's checkup: its C1 lines stand in both.
        {"observation cases", [](db::Record& r) { return judg(r).SelectExamineesWithC(kFrom, kTo, "01", "C001", ""); },
         {"PATNUM", "CUSTCD"}, {"P01|C001", "P01|C001"}},
        {"no observation", [](db::Record& r) { return judg(r).SelectExamineesWithC(kFrom, kTo, "02", "C001", ""); },
         {"PATNUM"}, {}},
        {"status, both rounds", [](db::Record& r) { return judg(r).CountByStatus(kFrom, kTo, "01", "C001", ""); },
         {"COUNT1", "COUNT2", "COUNT3", "COUNT4", "COUNT5", "COUNT6"}, {"1|0|1|1|0|1"}},
        {"status, reserved", [](db::Record& r) { return judg(r).CountByStatus(kFrom, kTo, "02", "C002", ""); },
         {"COUNT1", "COUNT2", "COUNT3", "COUNT4", "COUNT5", "COUNT6"}, {"1|1|0|0|0|0"}},
        {"status, nothing", [](db::Record& r) { return judg(r).CountByStatus(kFrom, kTo, "09", "C001", ""); },
         {"COUNT1", "COUNT6"}, {"|"}},
        {"factor columns", [](db::Record& r) { return judg(r).CountByFactorGroup(kFrom, kTo, "01", "C002", ""); },
         nine, {"0|0|0|0|1|0|0|0|0"}},
        // Group 16 adds to no column.
        {"factor columns, group 16", [](db::Record& r) { return judg(r).CountByFactorGroup(kFrom, kTo, "02", "C001", ""); },
         nine, {"0|0|0|0|0|0|0|0|0"}},
        {"factor columns, nothing", [](db::Record& r) { return judg(r).CountByFactorGroup(kFrom, kTo, "09", "C001", ""); },
         {"COUNT1", "COUNT9"}, {"|"}},
        {"factor columns with C1", [](db::Record& r) { return judg(r).CountByFactorGroupC1(kFrom, kTo, "01", "C001", ""); },
         nine, {"0|0|0|0|1|0|0|0|0"}},
        {"factor columns with D1", [](db::Record& r) { return judg(r).CountByFactorGroupD1(kFrom, kTo, "01", "C002", ""); },
         {"COUNT5", "JUGTYP"}, {"1|D1"}},
        {"factor columns without D1", [](db::Record& r) { return judg(r).CountByFactorGroupD1(kFrom, kTo, "01", "C001", ""); },
         {"COUNT5", "JUGTYP"}, {"|"}},
    };
    runListCases(std::begin(cases), std::end(cases), [] { return std::make_unique<TIMJUDGMT>(); });
}

// TEST_P bodies run only through an instantiation such as this one, so a new test of this class
// needs nothing further.
QVS_BOTH_ENGINES(WorkplaceStatus);
