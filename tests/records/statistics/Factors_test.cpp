// Harmful-factor counts.
#include "StatsFixture.h"
#include "records/statistics/TIMRESVMT.h"
#include <functional>

using statstest::kFrom;
using statstest::kTo;
using statstest::kYear;
using statstest::rowsOf;

namespace {

struct FactorCase {
    const char* name;
    std::function<int(TIMRESVMT&)> call;
    QStringList rows;
};

// Five rows, one per code 11, 12, 15, 16, 17: the given ones, the others zeros.
QStringList factorRows(std::initializer_list<std::pair<const char*, const char*>> given, int zeros)
{
    QStringList out;
    for (const char* code : {"11", "12", "15", "16", "17"}) {
        QString row = QLatin1String(code);
        bool found = false;
        for (const auto& [c, counts] : given)
            if (qstrcmp(c, code) == 0) {
                row += QLatin1Char('|') + QLatin1String(counts);
                found = true;
            }
        if (!found)
            for (int i = 0; i < zeros; ++i)
                row += QStringLiteral("|0");
        out << row;
    }
    return out;
}

void runFactorCases(const FactorCase* begin, const FactorCase* end, const QStringList& fields)
{
    for (const FactorCase* c = begin; c != end; ++c) {
        TIMRESVMT r;
        EXPECT_EQ(c->call(r), c->rows.size()) << c->name;
        EXPECT_EQ(rowsOf(r, fields), c->rows) << c->name;
    }
}

}  // namespace

class FactorCounts : public StatsTest {};

TEST_P(FactorCounts, DueAndExaminedPerFactorGroup)
{
    const FactorCase cases[] = {
        {"type 01", [](TIMRESVMT& r) { return r.CountByHarmfulFactor(kFrom, kTo, "", "", "", "", "", "", kYear, ""); },
         factorRows({{"11", "3|3|0|3|3|0"}}, 6)},
        // P01's lines "01" and "10" are of one group: once due, twice examined.
        {"flag 10",
         [](TIMRESVMT& r) { return r.CountByHarmfulFactor(kFrom, kTo, "1", "1", "", "", "", "10", kYear, ""); },
         factorRows({{"11", "4|3|1|5|4|1"}}, 6)},
        {"type 02, reserved visit due only",
         [](TIMRESVMT& r) { return r.CountByHarmfulFactor(kFrom, kTo, "", "", "02", "", "", "", kYear, ""); },
         factorRows({{"16", "4|1|2|3|1|2"}}, 6)},
        {"blank group counts nowhere",
         [](TIMRESVMT& r) { return r.CountByHarmfulFactor(kFrom, kTo, "", "", "07", "", "", "", kYear, ""); },
         factorRows({}, 6)},
        {"no visits", [](TIMRESVMT& r) { return r.CountByHarmfulFactor(kFrom, kTo, "", "", "", "", "", "", "", ""); },
         factorRows({}, 6)},
    };
    runFactorCases(std::begin(cases), std::end(cases),
                   {"NOXCOD", "TOTCNT", "MANCNT", "WOMCNT", "TOTCN2", "MANCN2", "WOMCN2"});
}

TEST_P(FactorCounts, WorkplaceStatusFoldsAndExcludes)
{
    const FactorCase cases[] = {
        {"type 01 without X99",
         [](TIMRESVMT& r) { return r.CountByHarmfulFactorSex(kFrom, kTo, "", "", "", kYear, ""); },
         factorRows({{"11", "2|2|0"}}, 3)},
        {"16 reported as 12",
         [](TIMRESVMT& r) { return r.CountByHarmfulFactorSex(kFrom, kTo, "1", "02", "", kYear, ""); },
         factorRows({{"12", "4|2|2"}}, 3)},
        {"excluded workplace given",
         [](TIMRESVMT& r) { return r.CountByHarmfulFactorSex(kFrom, kTo, "", "01", "X99", kYear, ""); },
         factorRows({}, 3)},
    };
    runFactorCases(std::begin(cases), std::end(cases), {"NOXCOD", "TOTCN2", "MANCN2", "WOMCN2"});
    TIMRESVMT r;
    r.CountByHarmfulFactorSex(kFrom, kTo, "", "", "", kYear, "");
    EXPECT_TRUE(r.TOTCNT.isNull());
}

TEST_P(FactorCounts, GradesPerFactorGroupOfFindings)
{
    const QStringList fields = {"NOXCOD", "CNTTC1", "CNTMC1", "CNTWC1", "CNTTC2", "CNTMC2", "CNTWC2",
                                "CNTTD1", "CNTMD1", "CNTWD1", "CNTTD2", "CNTMD2", "CNTWD2"};
    const FactorCase cases[] = {
        // P01's C1 ties to groups 11, 12 and 16, on two visits for 11.
        {"aggregate table",
         [](TIMRESVMT& r) { return r.CountByHarmfulFactorGrade(kFrom, kTo, "", "", "", "", "", "", kYear, ""); },
         factorRows({{"11", "2|2|0|0|0|0|2|2|0|0|0|0"}, {"12", "1|1|0|0|0|0|0|0|0|0|0|0"},
                     {"16", "1|1|0|0|0|0|0|0|0|0|0|0"}},
                    12)},
        // Group 16 folds into 12 before counting: P01 once there; P06 left out.
        {"workplace status",
         [](TIMRESVMT& r) { return r.CountByHarmfulFactorGrade2(kFrom, kTo, "", "", "", kYear, ""); },
         factorRows({{"11", "2|2|0|0|0|0|1|1|0|0|0|0"}, {"12", "1|1|0|0|0|0|0|0|0|0|0|0"}}, 12)},
        {"workplace status, type 02",
         [](TIMRESVMT& r) { return r.CountByHarmfulFactorGrade2(kFrom, kTo, "", "02", "", kYear, ""); },
         factorRows({}, 12)},
    };
    runFactorCases(std::begin(cases), std::end(cases), fields);
}

QVS_BOTH_ENGINES(FactorCounts);
