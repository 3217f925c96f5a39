// The breast, cervix and liver sections of a cancer claim unit and the health
// centre's tenth of the stomach, breast, colon and liver sections, against a unit
// worked out by hand: one visit for each row of the share rule.
#include "CancerFixture.h"
#include "platform/db/Errors.h"

using namespace claimtest;

// Stores one set of visits, claim lines, item rows and prices before every test, then lets
// RIMREQUMT sum them and compares counts and amounts as text. P01 to P05 carry the breast, liver
// and cervix cases, P06 to P08 must stay out of the sums, and P11 to P14 serve the health centre's
// tenth of stomach and colon. The visits share one claim unit, so an item added to one of them can
// move the totals of several expectations. The tests reach the methods through two member pointer
// types, one with and one without an add-on price.
class CancerSectionSums : public CancerClaimTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the rows below are stored only if ready() holds
        // after it.
        CancerClaimTest::SetUp();
        if (!ready())
            return;
        // The first entry is spelt std::pair so that the element type of the list can be deduced;
        // the bare braces after it then convert to that type.
        for (auto [code, amount] : {std::pair{"G2702BT", "15"},
                                    {"Y1012", "1500"},
                                    {"C5920A", "3000"},
                                    {"L0GB2580", "1000"},
                                    {"C4802", "2000"},
                                    {"US02", "10000"},
                                    {"NC4212", "5005"},
                                    {"HA010", "10000"},
                                    {"SE7611", "15"},
                                    {"HA032", "15"},
                                    {"L555483", "35000"},
                                    {"L757639", "4000"},
                                    {"L757669", "4000"}})
            price(code, amount);
        // No health-centre code: share type "2" full, "3" reduced.
        cancerVisit("P01", {{"CANTP2", "2"}, {"CANTP4", "3"}, {"CANTP5", "2"}});
        // The two G2702BT rows count one examinee but add two prices: with P03's row, pair 221
        // reads 2 examinees and 15 + 15 + 15 = 45.
        items("P01", {"G2702BT", "G2702BT", "Y1012", "C5920A", "C4802", "US02"});
        // Were this row counted, 221 would read 60 instead of 45.
        item("P01", "G2702BT", "04", {{"ORDDAT", "20250311"}});  // another day
        // P01 already has a US02 row in use, so only the amount of 472 could show this one: 27000
        // instead of 18000.
        item("P01", "US02", "04", {{"USETYP", "N"}});
        // CANTP5 "1" keeps P02's C5920A out of the cervix pairs, while CANTP4 "2" puts its
        // L0GB2580 and NC4212 at full price in 421 and 481.
        cancerVisit("P02", {{"CANTP2", "3"}, {"CANTP4", "2"}, {"CANTP5", "1"}});
        items("P02", {"G2702BT", "Y1012", "C5920A", "NC4212", "L0GB2580"});
        // A health-centre code: HEALTP "Y" full, any other reduced, an empty one too.
        cancerVisit("P03", {{"HEALCD", "H1"}, {"HEALTP", "Y"}, {"CANTP2", "3"}, {"CANTP4", "3"}, {"CANTP5", "2"}});
        items("P03", {"G2702BT", "C5920A", "US02", "Y1012"});
        // HEALTP "N" outweighs the share type "2": P04's G2702BT is reduced to 13.5 and its US02
        // to 9000. The cervix pair 521 still takes its C5920A at the whole 3000.
        cancerVisit("P04", {{"HEALCD", "H1"}, {"HEALTP", "N"}, {"CANTP2", "2"}, {"CANTP4", "2"}, {"CANTP5", "2"}});
        items("P04", {"G2702BT", "C5920A", "US02", "Y1012", "C4802"});
        cancerVisit("P05", {{"HEALCD", "H1"}, {"CANTP2", "2"}, {"CANTP4", "2"}});
        items("P05", {"G2702BT", "Y1012"});
        // Not counted: kinds "1" or missing, a second round, another claim's visit.
        cancerVisit("P06", {{"CANTP2", "1"}});
        items("P06", {"G2702BT", "US02", "C5920A", "Y1012"});
        // Visit, claim line and items all say round "2", so the round alone keeps P07 out.
        cancerVisit("P07", {{"CANTP2", "2"}, {"CANTP4", "2"}, {"CANTP5", "2"}}, claimtest::kDay, "2");
        items("P07", {"G2702BT", "US02", "C5920A"}, claimtest::kDay, "2");
        // The plain visit() is used because P08 has to carry another claim's number while its
        // claim line names this claim and unit; the stamp on the visit decides.
        visit("P08", {{"URQNUM", "202503100009"}, {"CANTP2", "2"}, {"CANTP4", "2"}, {"CANTP5", "2"}});
        cancerLine("P08");
        items("P08", {"G2702BT", "US02", "C5920A"});
        // Health-centre visits of the stomach and colon, tier items either side of the tier date.
        cancerVisit("P11", {{"HEALCD", "H2"}, {"HEALTP", "N"}, {"CANTP1", "2"}, {"CANTP3", "2"}}, kTierBefore);
        items("P11", {"HA010", "HA032", "Y1012", "L555483", "L757639", "L757669"}, kTierBefore);
        // The tier item counts with an added row and a companion item, L757639 for the stomach and
        // L757669 for the colon. P11 has both companions, so it appears in 145 and in 355.
        addedItem("P11", "L555483", "2", kTierBefore);
        // Without a CANTP3, P12 adds its SE7611 and its tier item to the stomach alone.
        cancerVisit("P12", {{"HEALCD", "H2"}, {"HEALTP", "N"}, {"CANTP1", "2"}}, kTierDay);
        items("P12", {"SE7611", "L555483", "L757639"}, kTierDay);
        addedItem("P12", "L555483", "4", kTierDay);
        // P13 with type "3" and P14 with HEALTP "Y" are near misses of the tenth: letting in
        // either would turn 121 from 1/1000 into 2/2000.
        cancerVisit("P13", {{"HEALCD", "H2"}, {"HEALTP", "N"}, {"CANTP1", "3"}, {"CANTP3", "3"}});
        items("P13", {"HA010", "HA032", "Y1012"});
        cancerVisit("P14", {{"HEALCD", "H2"}, {"HEALTP", "Y"}, {"CANTP1", "2"}, {"CANTP3", "2"}});
        items("P14", {"HA010", "HA032", "Y1012"});
    }
};

using UnitCall = int (RIMREQUMT::*)(const QString&, const QString&, const QString&, const QString&);
using AddOnCall = int (RIMREQUMT::*)(const QString&, const QString&, const QString&, const QString&, const QString&);

TEST_P(CancerSectionSums, EachSectionCountsItsItemsInThePairItsShareChooses)
{
    struct Case {
        const char* what;
        UnitCall call;
        std::vector<int> numbers;
        QString expected;
    };
    // P01 and P04 have the reduced share, yet their C4802 enters 431 at the whole 2000 each, while
    // their US02 goes to 472 as 2 x 9000. The leading blank separates this text from the pairs 411
    // and 412 it is appended to.
    const QString liver = " 421:1/1000 431:2/4000 441:0/0 451:0/0 461:0/0 471:1/10000 472:2/18000 481:1/5005 482:0/0";
    // The two methods of a section differ in the Y1012 pairs alone. For the breast these are 2 x
    // 1500 = 3000 for the full visits and 3 x 1350 = 4050 for the reduced ones. The 40.5 of 222 is
    // 3 x 13.5, so amounts keep their fraction.
    const std::vector<Case> cases = {
        {"breast", &RIMREQUMT::SumBreastCancerClaim, {211, 212, 221, 222}, "211:0/0 212:0/0 221:2/45 222:3/40.5"},
        {"breast+",
         &RIMREQUMT::SumBreastCancerClaimWithY1012,
         {211, 212, 221, 222},
         "211:2/3000 212:3/4050 221:2/45 222:3/40.5"},
        {"cervix", &RIMREQUMT::SumCervixCancerClaim, {511, 521}, "511:0/0 521:3/9000"},
        {"cervix+", &RIMREQUMT::SumCervixCancerClaimWithY1012, {511, 521}, "511:3/4500 521:3/9000"},
        {"liver",
         &RIMREQUMT::SumLiverCancerClaim,
         {411, 412, 421, 431, 441, 451, 461, 471, 472, 481, 482},
         "411:0/0 412:0/0" + liver},
        {"liver+",
         &RIMREQUMT::SumLiverCancerClaimWithY1012,
         {411, 412, 421, 431, 441, 451, 461, 471, 472, 481, 482},
         "411:2/3000 412:3/4050" + liver},
    };
    // A new record for each case shows that the method filled the pairs by itself. The trailing {}
    // is needed because default arguments do not apply to a call through a member pointer.
    for (const Case& c : cases) {
        RIMREQUMT r;
        EXPECT_EQ((r.*c.call)("3", kSumClaim, kSumUnit, {}), 1) << c.what;
        EXPECT_EQ(pairs(r, c.numbers), c.expected) << c.what;
        EXPECT_TRUE(r.CNT121.isNull()) << c.what;
    }
}

TEST_P(CancerSectionSums, TheHealthCentreTakesATenthOfItsVisitsOfTypeTwoWhoseHealtpIsNotY)
{
    struct Case {
        const char* what;
        UnitCall call;
        AddOnCall addOnCall;
        std::vector<int> numbers;
        QString expected;
    };
    // P11 before the tier date: (33570 + 4000) / 10; P12 on it: (35000 + 4000) / 10.
    const QString stomach = " 121:1/1000 131:1/1.5 141:0/0 143:0/0 145:2/7657 147:0/0 149:0/0";
    // Only P11 counts for the colon: its HA032 gives 15 / 10 = 1.5 and its tier item (33570 +
    // 4000) / 10 = 3757.
    const QString colon = " 321:0/0 331:1/1.5 341:0/0 351:0/0 353:0/0 355:1/3757 357:0/0 359:0/0";
    const std::vector<Case> cases = {
        {"stomach",
         nullptr,
         &RIMREQUMT::SumStomachCancerHealthCentreShare,
         {111, 121, 131, 141, 143, 145, 147, 149},
         "111:0/0" + stomach},
        {"stomach+",
         nullptr,
         &RIMREQUMT::SumStomachCancerHealthCentreShareWithY1012,
         {111, 121, 131, 141, 143, 145, 147, 149},
         "111:1/150" + stomach},
        {"colon",
         nullptr,
         &RIMREQUMT::SumColonCancerHealthCentreShare,
         {311, 321, 331, 341, 351, 353, 355, 357, 359},
         "311:0/0" + colon},
        {"colon+",
         nullptr,
         &RIMREQUMT::SumColonCancerHealthCentreShareWithY1012,
         {311, 321, 331, 341, 351, 353, 355, 357, 359},
         "311:1/150" + colon},
        // P04 and P05, whose HEALTP is empty.
        {"breast", &RIMREQUMT::SumBreastCancerHealthCentreShare, nullptr, {211, 221}, "211:0/0 221:2/3"},
        {"breast+", &RIMREQUMT::SumBreastCancerHealthCentreShareWithY1012, nullptr, {211, 221}, "211:2/300 221:2/3"},
        {"liver", &RIMREQUMT::SumLiverCancerHealthCentreShare, nullptr, {411, 471, 481}, "411:0/0 471:1/1000 481:0/0"},
        {"liver+",
         &RIMREQUMT::SumLiverCancerHealthCentreShareWithY1012,
         nullptr,
         {411, 471, 481},
         "411:2/300 471:1/1000 481:0/0"},
    };
    for (const Case& c : cases) {
        RIMREQUMT r;
        // Just one of the two pointers is set in each case; the stomach and colon methods also
        // take the add-on price as text.
        EXPECT_EQ(
            c.call ? (r.*c.call)("3", kSumClaim, kSumUnit, {}) : (r.*c.addOnCall)("3", kSumClaim, kSumUnit, "4000", {}),
            1)
            << c.what;
        EXPECT_EQ(pairs(r, c.numbers), c.expected) << c.what;
        EXPECT_TRUE(r.CNT122.isNull() && r.CNT222.isNull() && r.CNT472.isNull()) << c.what;  // no reduced pairs
    }
}

TEST_P(CancerSectionSums, AUnitWithNothingToCountLeavesEveryFieldEmpty)
{
    // An unknown unit and a null one must act alike: the calls still return 1.
    for (const QString& unit : {QStringLiteral("25039999"), QString()}) {
        // One record goes through all the calls, so one pass over the pairs checks them together.
        // A pair without items reads 0/0 once its section counts some visit, as 441 does above;
        // with no visit counted it reads as empty text.
        RIMREQUMT r;
        for (UnitCall call :
             {&RIMREQUMT::SumBreastCancerClaimWithY1012, &RIMREQUMT::SumCervixCancerClaimWithY1012,
              &RIMREQUMT::SumLiverCancerClaimWithY1012, &RIMREQUMT::SumBreastCancerHealthCentreShareWithY1012,
              &RIMREQUMT::SumLiverCancerHealthCentreShareWithY1012})
            EXPECT_EQ((r.*call)("3", kSumClaim, unit, {}), 1);
        for (AddOnCall call : {&RIMREQUMT::SumStomachCancerHealthCentreShareWithY1012,
                               &RIMREQUMT::SumColonCancerHealthCentreShareWithY1012})
            EXPECT_EQ((r.*call)("3", kSumClaim, unit, "0", {}), 1);
        for (int n : {211, 212, 221, 222, 511, 521, 411, 412, 421, 472, 482, 111, 121, 149, 311, 359}) {
            EXPECT_EQ(r.field(QStringLiteral("CNT%1").arg(n))->text(), "") << n;
            EXPECT_EQ(r.field(QStringLiteral("AMT%1").arg(n))->text(), "") << n;
        }
    }
}

TEST_P(CancerSectionSums, AHealthCentreAddOnPriceThatIsNoWholeNumberIsRefusedBeforeAnythingRuns)
{
    for (AddOnCall call :
         {&RIMREQUMT::SumStomachCancerHealthCentreShare, &RIMREQUMT::SumStomachCancerHealthCentreShareWithY1012,
          &RIMREQUMT::SumColonCancerHealthCentreShare, &RIMREQUMT::SumColonCancerHealthCentreShareWithY1012})
        for (const char* bad : {"", " ", "4000.5", "abc"}) {
            // The null counts show that the refusal comes before a field is set. "4000.5" is
            // refused as well, so a fraction is not silently cut off.
            RIMREQUMT r;
            EXPECT_THROW((r.*call)("3", kSumClaim, kSumUnit, bad, {}), db::ConversionError) << bad;
            EXPECT_TRUE(r.CNT121.isNull() && r.CNT321.isNull()) << bad;
        }
}

// TEST_P only defines the tests; GoogleTest runs them once their suite is instantiated, so another
// suite in this file would need a line like this one.
QVS_BOTH_ENGINES(CancerSectionSums);
