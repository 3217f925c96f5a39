#include "screens/reception/ChargeSplit.h"
#include <gtest/gtest.h>

using desk::BillingLine;
using desk::SplitCharges;

namespace {

struct ChargeSplitCase {
    const char* name;
    std::vector<BillingLine> lines;
    const char* round;
    double rate;
    bool workplacePays;
    qint64 workplace;
    qint64 insurance;
};

const ChargeSplitCase kChargeSplitCases[] = {
    {"no rows", {}, "1", 0, false, 0, 0},
    {"ordinary codes go to both shares", {{"EXMSUM", 3000, 22000}, {"C1000", 1500, 500}}, "1", 0, false, 4500, 22500},
    {"desk: workplace pays everything", {{"EXMSUM", 3000, 22000}}, "1", 0, true, 25000, 0},
    {"desk: rate 10 on the workplace share", {{"EXMSUM", 35000, 0}}, "1", 10, false, 31500, 0},
    // Set A takes the insurance amount, set B the list amount; together in round 1
    // the workplace pays B less A.
    {"A and B in round 1", {{"OY001", 999, 300}, {"OY211", 120, 999}}, "1", 0, false, -180, 300},
    {"only A", {{"Y0008", 999, 300}}, "1", 0, false, 0, 300},
    {"only B", {{"Y1008", 120, 999}}, "1", 0, false, 120, 0},
    // Round 2 with an A and a B row counts k = 2: the workplace gains B - B2 = 0.
    {"A and B in round 2", {{"Y1009", 0, 300}, {"OY211", 1200, 0}}, "2", 0, false, 0, 300},
    // Set C: added alone (j = 1), left out beside a set-B row (j = 2).
    {"single C adds its price", {{"OY0004", 4000, 999}}, "1", 0, false, 4000, 0},
    {"two C rows leave C out", {{"OY0004", 4000, 0}, {"Y1011", 1000, 0}}, "1", 0, false, 0, 0},
    {"B beside C leaves C out", {{"OY211", 2000, 0}, {"Y1011", 1000, 0}}, "1", 0, false, 2000, 0},
    // D and E: the oral pair nets like A and B.
    {"D and E", {{"OY007", 999, 700}, {"OY0071", 2000, 999}}, "1", 0, false, 1300, 700},
    {"only D", {{"OY007", 999, 700}}, "1", 0, false, 0, 700},
    {"only E", {{"OY0071", 2000, 999}}, "1", 0, false, 2000, 0},
    // 455 at 10 %: 409.5 rounds half up to 410, which stays 410 in tens.
    {"discount rounds half up", {{"EXMSUM", 455, 0}}, "1", 10, false, 410, 0},
    // The shares are rounded to tens half up.
    {"tens rounding", {{"EXMSUM", 1234, 5675}}, "1", 0, false, 1230, 5680},
    // Workplace-pays moves the insurance share before the discount, so it is discounted too.
    {"workplace pays, then the discount", {{"EXMSUM", 10000, 10000}}, "1", 10, true, 18000, 0},
    {"negative rate is no discount", {{"EXMSUM", 1000, 0}}, "1", -5, false, 1000, 0},
};

class ChargeSplitTable : public ::testing::TestWithParam<ChargeSplitCase> {};

TEST_P(ChargeSplitTable, SharesAndPackage)
{
    const ChargeSplitCase& c = GetParam();
    const desk::ChargeShares s = SplitCharges(c.lines, c.round, c.rate, c.workplacePays);
    EXPECT_EQ(s.workplace, c.workplace) << c.name;
    EXPECT_EQ(s.insurance, c.insurance) << c.name;
    EXPECT_EQ(s.package(), c.workplace + c.insurance) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ChargeSplitTable, ::testing::ValuesIn(kChargeSplitCases));

}  // namespace

TEST(ChargeSplitOralAsOrdinary, TheOralPairCountsAsItemsAndTheRestAsTheDesksSplit)
{
    const ChargeSplitCase cases[] = {
        {"the oral pair not netted", {{"OY007", 999, 700}, {"OY0071", 2000, 999}}, "1", 0, false, 3000, 1700},
        {"beside the consultation pair, netted as the desk nets it",
         {{"OY001", 999, 300}, {"OY211", 120, 999}, {"OY007", 1000, 0}},
         "1",
         0,
         false,
         820,
         300},
        {"the workplace takes it all, then the discount", {{"OY0071", 5000, 5000}}, "1", 10, true, 9000, 0},
    };
    for (const ChargeSplitCase& c : cases) {
        const desk::ChargeShares s = desk::SplitChargesOralAsOrdinary(c.lines, c.round, c.rate, c.workplacePays);
        EXPECT_EQ(s.workplace, c.workplace) << c.name;
        EXPECT_EQ(s.insurance, c.insurance) << c.name;
    }
}

TEST(ChargeSplitWithoutSecondScreening, ItsLinesAreLeftOutAndTheRestIsTheDesksSplit)
{
    const ChargeSplitCase cases[] = {
        {"a single second screening counts nothing",
         {{"OY0004", 4000, 999}, {"EXMSUM", 1000, 0}},
         "1",
         0,
         false,
         1000,
         0},
        {"beside the consultation pair",
         {{"OY211", 2000, 0}, {"Y1011", 1000, 0}, {"OY001", 0, 500}},
         "1",
         0,
         false,
         1500,
         500},
        {"the oral pair still nets", {{"OY007", 999, 700}, {"OY0071", 2000, 999}}, "1", 0, false, 1300, 700},
    };
    for (const ChargeSplitCase& c : cases) {
        const desk::ChargeShares s =
            desk::SplitChargesWithoutSecondScreening(c.lines, c.round, c.rate, c.workplacePays);
        EXPECT_EQ(s.workplace, c.workplace) << c.name;
        EXPECT_EQ(s.insurance, c.insurance) << c.name;
    }
}
