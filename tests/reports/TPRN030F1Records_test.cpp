#include "reports/TPRN030F1Rules.h"

#include "records/statistics/StatsFixture.h"

namespace {

class AggregateRecords : public StatsTest {};

prn030::Filters agrFilter(const QString& kind, const QString& custcd)
{
    prn030::Filters f;
    f.from = statstest::kFrom;
    f.to = statstest::kTo;
    f.EXMKND = kind;
    f.CUSTCD = custcd;
    f.EXAMYY = statstest::kYear;
    return f;
}

}  // namespace

// The fixture's March 2025 (StatsFixture.h), every workplace.
TEST_P(AggregateRecords, TheCountsLandInTheirCells)
{
    if (!ready())
        return;
    prn030::RecordSource src;
    const prn030::Loaded l = prn030::Load(agrFilter("", ""), {"20250401", "doctor"}, src);
    EXPECT_FALSE(l.workplace);
    const prn030::Tables& t = l.tables;
    // Examined of kind "02" (3, 2 men, 1 woman) on the general table, of "01" on the special.
    EXPECT_EQ(t.general.at(2, 4) + "|" + t.general.at(3, 4) + "|" + t.general.at(4, 4), "3|2|1");
    EXPECT_EQ(t.general.at(5, 4), "3");
    EXPECT_EQ(t.special.at(5, 5) + "|" + t.special.at(6, 5) + "|" + t.special.at(7, 5), "3|3|");
    EXPECT_EQ(t.special.at(8, 5), "3");
    // Disease classes of the special kinds, one slot each.
    EXPECT_EQ(t.special.at(1, 22) + "|" + t.special.at(3, 22) + "|" + t.special.at(4, 22), "E11|1|1");
    EXPECT_EQ(t.special.at(1, 23) + "|" + t.special.at(3, 23) + "|" + t.special.at(4, 23), "J45|2|2");
    // The disease-code table: codes without a row of their own count in their type's total.
    ASSERT_EQ(t.diseases.rows(), prn030::kDiseaseRows);
    EXPECT_EQ(t.diseases.at(2, 27), "2");
    EXPECT_EQ(t.diseases.at(2, 0), "2");
    EXPECT_EQ(t.diseases.at(2, 1), "");
    // The special kinds' first rounds start on the 5th (P01): P08's kind "10" on the
    // 2nd counts only with the after-placement flag.
    EXPECT_EQ(t.periods.ord111, "2025-03-05");
}

TEST_P(AggregateRecords, TheWorkplaceIsLookedUp)
{
    if (!ready())
        return;
    prn030::RecordSource src;
    const prn030::Loaded l = prn030::Load(agrFilter("01", "C001"), {"20250401", "doctor"}, src);
    ASSERT_TRUE(l.workplace);
    EXPECT_EQ(l.workplace->CUSTNM, "workplace C001");
    EXPECT_EQ(l.workplace->SAUPNO, "1230000001");
    EXPECT_EQ(l.tables.special.at(13, 27), QString::fromUtf8("작성일자: 2025년 04월 01일 "));
}

QVS_BOTH_ENGINES(AggregateRecords);
