// The money rules of the claim preparation: the header shares, the cost kinds of
// the conversion, the cancer amounts, the added items and the lung pattern.
#include <gtest/gtest.h>
#include "screens/claims/ClaimAmounts.h"
#include "screens/results/TRLT011F1Rules.h"

namespace {

using L = desk::BillingLine;

}  // namespace

// Each billing line holds a code, a company amount and an insurer amount. In all the cases the
// total is the sum of the two rounded shares.
TEST(ClaimHeaderShares, GroupsRoundsDiscountsAndAddsTheSecondRoundFee)
{
    struct Case {
        const char* name;
        std::vector<L> lines;
        QString exmseq;
        double rate;
        bool counted;
        qint64 workplace, insurer, total;
    };
    // Amounts are added before rounding to tens: 30004 + 1 is 30005 and gives 30010, where
    // rounding line by line would give 30000. In the second round OY211's 20000 comes off the
    // company sum of 70000, leaving 50000. A rate of 10 takes ten percent off: 12345 becomes
    // 11110.5, then 11111, then 11110. The counted item adds 4500 to the insurer in round 2, lines
    // or no lines.
    const Case cases[] = {
        {"basic rows only", {{"OY001", 0, 30004}, {"Y0008", 0, 1}}, "1", 0, false, 0, 30010, 30010},
        {"basic and second stage of a first round", {{"OY001", 0, 30000}, {"OY211", 20000, 0}, {"X1", 50000, 0}},
         "1", 0, false, 40000, 30000, 70000},
        {"second round with two counted rows subtracts the second-round sum",
         {{"OY001", 0, 30000}, {"OY211", 20000, 0}, {"X1", 50000, 0}}, "2", 0, false, 50000, 30000, 80000},
        {"discount rounds half up, then to tens", {{"X1", 12345, 0}}, "1", 10, false, 11110, 0, 11110},
        {"a counted item of a second round without rows", {}, "2", 0, true, 0, 4500, 4500},
        {"a counted item on a first round adds nothing", {}, "1", 0, true, 0, 0, 0},
        {"follow-up fee only when at most one second-stage row",
         {{"OY211", 10000, 0}, {"OY0004", 5000, 0}}, "1", 0, false, 10000, 0, 10000},
        {"fee 7 counts as another code", {{"OY007", 1000, 7000}, {"OY0071", 2000, 300}}, "1", 0, false, 3000,
         7300, 10300},
    };
    for (const Case& c : cases) {
        const claimamt::Shares s = claimamt::HeaderShares(c.lines, c.exmseq, c.rate, c.counted);
        EXPECT_EQ(s.workplace, c.workplace) << c.name;
        EXPECT_EQ(s.insurer, c.insurer) << c.name;
        EXPECT_EQ(s.total, c.total) << c.name;
    }
}

// The conversion's own split, fed with the company-borne and receipt flags that HeaderShares
// doesn't know. Unlike there, OY007 and OY0071 aren't plain codes here.
TEST(ClaimVisitCosts, CompanyBorneReceiptTypeAndFeeSeven)
{
    struct Case {
        const char* name;
        std::vector<L> lines;
        claimamt::CostInputs in;
        qint64 workplace, insurer, total;
    };
    // CUSTYP Y moves the insurer's 30000 to the company and leaves the total alone, while RCPTYP Y
    // drops the company's 12345 from the total too. With both fees the insurer's 7000 is taken off
    // the company's 9000, leaving 2000. OY007 on its own loses its company amount of 5000 and
    // keeps the insurer's 7000.
    const Case cases[] = {
        {"basic only",
         {{"OY001", 0, 30000}},
         {.EXMSEQ = "1", .CUSTYP = "", .RCPTYP = "", .discountRate = 0, .countedItem = false},
         0,
         30000,
         30000},
        {"company borne takes the insurer share",
         {{"OY001", 0, 30000}},
         {.EXMSEQ = "1", .CUSTYP = "Y", .RCPTYP = "", .discountRate = 0, .countedItem = false},
         30000,
         0,
         30000},
        {"discount",
         {{"X1", 12345, 0}},
         {.EXMSEQ = "1", .CUSTYP = "", .RCPTYP = "", .discountRate = 10, .countedItem = false},
         11110,
         0,
         11110},
        {"receipt type empties the company share",
         {{"X1", 12345, 100}},
         {.EXMSEQ = "1", .CUSTYP = "", .RCPTYP = "Y", .discountRate = 0, .countedItem = false},
         0,
         100,
         100},
        {"second round counted item",
         {{"OY001", 0, 30000}},
         {.EXMSEQ = "2", .CUSTYP = "", .RCPTYP = "", .discountRate = 0, .countedItem = true},
         0,
         34500,
         34500},
        {"fees 7 and 71 net against each other",
         {{"OY007", 0, 7000}, {"OY0071", 9000, 0}},
         {.EXMSEQ = "1", .CUSTYP = "", .RCPTYP = "", .discountRate = 0, .countedItem = false},
         2000,
         7000,
         9000},
        {"fee 7 alone goes to the insurer",
         {{"OY007", 5000, 7000}},
         {.EXMSEQ = "1", .CUSTYP = "", .RCPTYP = "", .discountRate = 0, .countedItem = false},
         0,
         7000,
         7000},
    };
    for (const Case& c : cases) {
        const claimamt::Shares s = claimamt::VisitCosts(c.lines, c.in);
        EXPECT_EQ(s.workplace, c.workplace) << c.name;
        EXPECT_EQ(s.insurer, c.insurer) << c.name;
        EXPECT_EQ(s.total, c.total) << c.name;
    }
}

TEST(ClaimSecondConversion, WritesOnlyWithAnInsurerShareAndKeepsTheStoredCompanyShare)
{
    // The last argument is the company share already stored. It goes into the total in place of
    // the computed one: 5000 + 20000 is 25000, although workplace still reports 4000.
    const auto s = claimamt::SecondConversion({{"X1", 4000, 20000}}, "1", "", false, 5000);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->workplace, 4000);
    EXPECT_EQ(s->insurer, 20000);
    EXPECT_EQ(s->total, 25000);
    const auto same = claimamt::SecondConversion({{"X1", 4000, 20000}}, "1", "", false, 4000);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->total, 24000);
    // No result means there is nothing to write: first because the insurer amount is zero, then
    // because the flag Y leaves no insurer share even with 20000 on the line.
    EXPECT_FALSE(claimamt::SecondConversion({{"X1", 4000, 0}}, "1", "", false, 0));
    EXPECT_FALSE(claimamt::SecondConversion({{"X1", 4000, 20000}}, "1", "Y", false, 0));
    // No discount and no receipt rule; fee 7 is another code.
    const auto fee = claimamt::SecondConversion({{"OY007", 1000, 7000}}, "1", "", false, 1000);
    ASSERT_TRUE(fee);
    EXPECT_EQ(fee->workplace, 1000);
    EXPECT_EQ(fee->insurer, 7000);
}

// Amounts come per organ in five places, where nullopt means no consultation was billed and
// differs from an amount of 0. The classes come back corrected beside the money.
TEST(ClaimCancerCosts, ClassThreeDiscountsAndOrgansWithoutConsultationBecomeOne)
{
    claimamt::CancerSums sums;
    sums.consultation = {{10000, std::nullopt, std::nullopt, std::nullopt, std::nullopt}};
    sums.other = {{20000, 0, 0, 0, 0}};
    // Class 3 bills the insurer 90 percent: 30000 gives 27000. The second organ's class 2 turns
    // into 1 because it has no consultation amount, and the blank classes do the same.
    const claimamt::CancerCosts c = claimamt::CancerVisitCosts(sums, {{"3", "2", "", "", ""}}, "H0001");
    EXPECT_EQ(c.total, 30000);
    EXPECT_EQ(c.insurer, 27000);
    EXPECT_EQ(c.classes, (std::array<QString, 5>{{"3", "1", "1", "1", "1"}}));

    // The consultation amount is the first organ's that has one; the special workplace
    // is billed the insurer share.
    sums.consultation = {{std::nullopt, 8000, 9000, std::nullopt, std::nullopt}};
    sums.other = {{0, 1000, 1000, 0, 0}};
    // The 8000 of the second organ is the consultation, and the third's 9000 isn't added. Class 3
    // makes it 7200 and that organ's other 1000 into 900; the third organ, class 2, keeps its full
    // 1000. The total would be 10000 but equals the insurer's 9100 for H2309.
    const claimamt::CancerCosts d = claimamt::CancerVisitCosts(sums, {{"2", "3", "2", "2", "2"}}, "H2309");
    EXPECT_EQ(d.insurer, 7200 + 900 + 1000);
    EXPECT_EQ(d.total, d.insurer);
    EXPECT_EQ(d.classes[0], "1");
    EXPECT_EQ(d.classes[1], "3");
}

TEST(ClaimAddedItems, SplitByTypeWithTheOldFixedPrices)
{
    struct Case {
        const char* addtyp;
        const char* exmcod;
        qint64 insam2, exmam2;
        const char* orddat;
        const char* custcd;
        qint64 personal, insurer;
        bool insurerShare;
    };
    // L555483 costs a fixed 33570 up to 20100630, split 3357 and 30213; a day later insam2 counts,
    // 40000 split 4000 and 36000. The date doesn't matter for code X. Both parts are rounded half
    // up on their own, so 12345 gives 1235 and 11111, one more than the price. Type 2 bills insam2
    // to the insurer, and a blank type bills exmam2 to the person, or nothing at H2309.
    const Case cases[] = {
        {"4", "L555483", 40000, 50000, "20100630", "H0001", 3357, 30213, true},
        {"4", "L555483", 40000, 50000, "20100701", "H0001", 4000, 36000, true},
        {"4", "X", 12345, 0, "20090101", "H0001", 1235, 11111, true},
        {"2", "X", 12000, 15000, "20250101", "H0001", 0, 12000, true},
        {"", "X", 12000, 15000, "20250101", "H0001", 15000, 0, false},
        {"", "X", 12000, 15000, "20250101", "H2309", 0, 0, false},
    };
    for (const Case& c : cases) {
        const claimamt::AddedCharge a = claimamt::AddedItemCharge(c.addtyp, c.exmcod, c.insam2, c.exmam2, c.orddat,
                                                                  c.custcd);
        EXPECT_EQ(a.personal, c.personal) << c.addtyp << c.exmcod << c.orddat;
        EXPECT_EQ(a.insurer, c.insurer) << c.addtyp << c.exmcod << c.orddat;
        EXPECT_EQ(a.insurerShare, c.insurerShare) << c.addtyp;
    }
}

// The conversion's pattern of FVC, ratio and FEV1 is result entry's.
TEST(ClaimLungPattern, ComparesInTheGivenOrder)
{
    struct Case {
        double fvc, ratio, fev1;
        const char* code;
    };
    // With a ratio of 75 a low FVC decides alone, even with FEV1 at 0. At FVC 85 and ratio 65 it
    // is FEV1 that decides: 90 gives RES01 and 70 gives OBS01. Values between two steps are pinned
    // too: FVC 79.95 gives RES03 although 65 gives RES01, and ratio 59.95 gives NORM.
    const Case cases[] = {
        {85, 72, 90, "NORM"},    {79.95, 72, 90, "RES03"}, {65, 75, 0, "RES01"},  {55, 75, 0, "RES02"},
        {75, 65, 90, "MIX01"},   {85, 65, 90, "RES01"},    {85, 55, 90, "RES02"}, {85, 59.95, 90, "NORM"},
        {85, 45, 90, "RES03"},   {85, 65, 70, "OBS01"},    {85, 65, 50, "OBS02"}, {85, 65, 30, "OBS03"},
        {85, 65, 79.95, "OBS03"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rlt011::LungFunctionCode(c.fvc, c.ratio, c.fev1), c.code) << c.fvc << " " << c.ratio << " " << c.fev1;
}

TEST(ClaimAmountTexts, BlankIsZeroAndAnythingElseThatIsNoNumberIsRefused)
{
    EXPECT_EQ(claimamt::WholeAmount(""), 0);
    EXPECT_EQ(claimamt::WholeAmount(" 1200 "), 1200);
    EXPECT_EQ(claimamt::WholeAmount("-300"), -300);
    EXPECT_EQ(claimamt::WholeAmount("1,200"), 1200);
    // A fraction is refused and not rounded, so 1.5 throws just like text with letters.
    for (const char* bad : {"12a", "1.5", "12원"})
        EXPECT_THROW(claimamt::WholeAmount(bad), claimamt::AmountError) << bad;
    // Number keeps blank apart from zero by returning an empty optional, where WholeAmount turns
    // blank into 0. It also takes decimals.
    EXPECT_FALSE(claimamt::Number(" "));
    EXPECT_EQ(*claimamt::Number("72.5"), 72.5);
    // EXPECT_THROW can't look at the message, so the exception is caught by hand; ADD_FAILURE is
    // reached if nothing was thrown. The message quotes the refused text, so the user can find it.
    try {
        claimamt::Number("NEG");
        ADD_FAILURE();
    } catch (const claimamt::AmountError& e) {
        EXPECT_EQ(e.message(), "'NEG'은(는) 숫자가 아닙니다.");
    }
}
