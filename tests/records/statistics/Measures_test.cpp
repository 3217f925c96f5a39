// After-care measure counts.
#include "StatsFixture.h"
#include "records/statistics/TIMRESVMT.h"
#include <functional>

using statstest::kFrom;
using statstest::kTo;
using statstest::kYear;
using statstest::rowsOf;

class MeasureCounts : public StatsTest {};

TEST_P(MeasureCounts, ExamineesPerClassAndMeasure)
{
    struct Case {
        const char* name;
        std::function<int(TIMRESVMT&)> call;
        QStringList rows;  // kind|class|sex|examinees|measures 7 .. 1
    };
    const Case cases[] = {
        // P04's C1 line counts under its highest measure 6; P01's two C1 lines under 2
        // and 4; "0" counts as 1; P06's D1 has no after-care row.
        {"type 01",
         [](TIMRESVMT& r) { return r.CountByFollowUpMeasure(kFrom, kTo, "", "", "", "", "", "", kYear, ""); },
         {"01|DX|M|2|0|0|0|0|0|0|1", "01|CX|M|2|0|1|0|1|0|1|0"}},
        {"flag 10",
         [](TIMRESVMT& r) { return r.CountByFollowUpMeasure(kFrom, kTo, "", "", "", "", "", "10", kYear, ""); },
         {"01|DX|M|2|0|0|0|0|0|0|1", "01|C2|F|1|1|0|0|0|0|0|0", "01|CX|M|2|0|1|0|1|0|1|0"}},
        {"kind 10 under 01",
         [](TIMRESVMT& r) { return r.CountByFollowUpMeasure(kFrom, kTo, "", "", "10", "", "", "", kYear, ""); },
         {"01|C2|F|1|1|0|0|0|0|0|0", "01|CX|M|1|0|0|0|0|0|0|0"}},
        // P02's "D" and "D2" lines of measure 5 count once; P07 has no resident number.
        {"type 02",
         [](TIMRESVMT& r) { return r.CountByFollowUpMeasure2(kFrom, kTo, "", "", "", "", "", kYear, ""); },
         {"02|D2|M|1|0|0|0|0|0|0|0", "02|D2|F|1|0|0|1|0|0|0|0"}},
        {"type 01, D as D2",
         [](TIMRESVMT& r) { return r.CountByFollowUpMeasure2(kFrom, kTo, "1", "1", "01", "", "", kYear, ""); },
         {"01|D2|M|1|0|0|0|0|0|0|0", "01|DX|M|2|0|0|0|0|0|0|1"}},
        // P09 is in both branches with D2 and measure 3: once in that column; his
        // measure "8" counts in no column.
        {"life-transition",
         [](TIMRESVMT& r) { return r.CountByFollowUpMeasure7(kFrom, kTo, "", "", "", "", "", kYear, ""); },
         {"07|D2|M|1|0|0|0|0|1|0|0", "07|D2|F|1|0|0|0|0|1|0|0", "07|C|M|1|0|0|0|0|0|0|0"}},
        {"empty year",
         [](TIMRESVMT& r) { return r.CountByFollowUpMeasure7(kFrom, kTo, "", "", "", "", "", "", ""); }, {}},
    };
    const QStringList fields = {"EXMKND", "JUGTYP", "SEXTYP", "TOTCNT", "MANCNT", "WOMCNT",
                                "TOTCN2", "MANCN2", "WOMCN2", "TOTCT2", "TOTCT1"};
    for (const Case& c : cases) {
        TIMRESVMT r;
        EXPECT_EQ(c.call(r), c.rows.isEmpty() ? -1 : c.rows.size()) << c.name;
        EXPECT_EQ(rowsOf(r, fields), c.rows) << c.name;
    }
}

QVS_BOTH_ENGINES(MeasureCounts);
