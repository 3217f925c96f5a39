// The billing rules: package kind texts, the charge split of a visit, the lines of
// the statement, the digit boxes and the payment deadline of the tax invoice.
#include <QFile>
#include <gtest/gtest.h>
#include "platform/core/LocalSettings.h"
#include "screens/claims/TREQ010F1Rules.h"
#include "screens/claims/TREQ050F1Rules.h"

namespace {

// Code "07" has an empty name so that a kind that exists without a name can be told from a code
// with no entry, such as "00" or "99". The other names pass through the shortening: "일반검진" comes
// out as "일반" and "배치전검진" as "배치전", while "전환기검진" leaves nothing.
const req010::KindNames kKinds = {
    {"01", "일반검진"}, {"02", "특수검진"}, {"03", "배치전검진"}, {"05", "전환기검진"}, {"07", ""}};

}  // namespace

// The text comes from two codes cut out of the package code, characters 4-5 and then 2-3, both
// looked up in kKinds. "X0102" gives "02" and "01", so "특수" stands before "일반". The plus sign
// depends on both codes being found, not on both texts having characters.
TEST(PackageKindText, JoinsBothKindsShortenedOrTakesTheOneThatExists)
{
    struct Case {
        const char* pkgcod;
        const char* text;
    };
    const Case cases[] = {
        {"X0102", "특수+일반"},  // characters 4-5 first
        {"X0100", "일반"},       // 00 is no kind
        {"X9902", "특수"},
        {"X  03", "배치전"},     // blank code left out
        {"X0505", "+"},          // "전환기검진" shortens to nothing, but both exist
        {"X01", "일반"},         // too short for the second code
        {"", ""},
        {"X0707", "+"},          // an empty name is still a kind
    };
    for (const Case& c : cases)
        EXPECT_EQ(req010::packageKindText(c.pkgcod, kKinds), QString::fromUtf8(c.text)) << c.pkgcod;
}

// A row holds a code, a list price and an insurance amount. OY001 and OY211 are settled as a pair:
// in round 1 the workplace owes 250 - 100 = 150 and the corporation 100, in round 2 the workplace
// owes nothing. With OY001 alone the workplace stays at 0 and does not fall to -100.
TEST(ChargeSplit, FollowsTheGroupsRoundPayerAndDiscount)
{
    using R = req010::ChargeRow;
    struct Case {
        const char* name;
        std::vector<R> rows;
        QString exmseq;
        bool workplacePaysAll;
        QString rate;
        qint64 workplace, corporation;
    };
    // Both results come out in tens: 12000 + 1000 + 5 = 13005 gives 13010, and 30000 + 2000 + 4 =
    // 32004 gives 32000. The discount is taken before that step: 345 less 10 percent is 310.5,
    // then 311, then 310, and 1000 less 12.5 percent is 875, then 880.
    const std::vector<Case> cases = {
        {"oral with a list price, first round", {{"OY001", 0, 100}, {"OY211", 250, 0}}, "1", false, "", 150, 100},
        {"the same in round 2", {{"OY001", 0, 100}, {"OY211", 250, 0}}, "2", false, "", 0, 100},
        {"only the insurance part", {{"OY001", 0, 100}}, "1", false, "", 0, 100},
        {"only the list price", {{"OY211", 250, 0}}, "1", false, "", 250, 0},
        {"OY0004 alone is charged", {{"OY0004", 800, 0}}, "1", false, "", 800, 0},
        {"OY0004 with OY211 is not", {{"OY0004", 800, 0}, {"OY211", 250, 0}}, "1", false, "", 250, 0},
        {"sums and oral items add up", {{"EXMSUM", 12000, 30000}, {"OY007", 1000, 2000}, {"OY0071", 5, 4}},
         "1", false, "", 13010, 32000},
        {"the workplace pays everything", {{"EXMSUM", 12000, 30000}}, "1", true, "", 42000, 0},
        {"discount rounds half up, then to tens", {{"EXMSUM", 345, 0}}, "1", false, "10", 310, 0},
        {"no discount rounds to tens", {{"EXMSUM", 345, 0}}, "1", false, "0", 350, 0},
        {"a rate that is no number counts 0", {{"EXMSUM", 344, 0}}, "1", false, "abc", 340, 0},
        {"a fractional rate", {{"EXMSUM", 1000, 0}}, "1", false, "12.5", 880, 0},
        {"a negative list price rounds away from zero", {{"EXMSUM", -345, 0}}, "1", false, "", -350, 0},
        {"no rows", {}, "1", false, "10", 0, 0},
    };
    for (const Case& c : cases) {
        const req010::ChargeSplit s = req010::chargeSplit(c.rows, c.exmseq, c.workplacePaysAll, c.rate);
        EXPECT_EQ(s.workplace, c.workplace) << c.name;
        EXPECT_EQ(s.corporation, c.corporation) << c.name;
        EXPECT_EQ(s.package(), c.workplace + c.corporation) << c.name;
    }
}

TEST(StatementLines, ShowNumbersDatesAndTheBilledParty)
{
    EXPECT_EQ(req010::periodText("20250301", "20250331"), "2025-03-01 ~ 2025-03-31");
    EXPECT_EQ(req010::businessNumberText("1234567890"), "123-45-67890");
    EXPECT_EQ(req010::billedPartyLine("가회사", "1234567890", "02-123-4567"),
              QString::fromUtf8("가회사(123-45-67890)  ☎. 02-123-4567"));
    // A phone number of one blank counts as no phone. The mark and the two spaces before it go
    // too, so the line ends at the bracket.
    EXPECT_EQ(req010::billedPartyLine("가회사", "1234567890", " "), QString::fromUtf8("가회사(123-45-67890)"));
}

// The boxes are filled from the last one backwards, and those left over stay empty strings, not
// zeros. A minus sign takes the box just before the first digit, so there is room for nine digits
// of a positive amount but eight of a negative one.
TEST(DigitBoxes, RightAlignTheAmountInNineBoxes)
{
    struct Case {
        qint64 amount;
        QStringList boxes;
    };
    const std::vector<Case> cases = {
        {1234500, {"", "", "1", "2", "3", "4", "5", "0", "0"}},
        {-120000, {"", "", "-", "1", "2", "0", "0", "0", "0"}},
        {0, {"", "", "", "", "", "", "", "", "0"}},
        {999999999, {"9", "9", "9", "9", "9", "9", "9", "9", "9"}},
        {-99999999, {"-", "9", "9", "9", "9", "9", "9", "9", "9"}},
    };
    for (const Case& c : cases) {
        const auto boxes = req050::digitBoxes(c.amount);
        // The boxes are read through the optional below, which is undefined when it is empty, so
        // the test has to stop here.
        ASSERT_TRUE(boxes.has_value()) << c.amount;
        EXPECT_EQ(*boxes, c.boxes) << c.amount;
    }
    // 1000000000 has ten digits, and -100000000 has nine digits and a sign, so both would need a
    // tenth box. The answer is an empty optional, not a shortened amount.
    EXPECT_FALSE(req050::digitBoxes(1000000000).has_value());
    EXPECT_FALSE(req050::digitBoxes(-100000000).has_value());
}

TEST(PaymentDeadline, TypedDateElseTodayPlusTheCodedDaysElse25)
{
    // Today is passed in, so the results do not depend on the day the test runs. 10 January plus
    // the default 25 days ends on 4 February, plus 30 days on 9 February.
    const QDate today(2024, 1, 10);
    struct Case {
        const char* name;
        QString typed;
        // No value means there is no code row, and 25 days apply. An empty string is a row without
        // a number, which is an error and does not fall back to 25.
        std::optional<QString> days;
        QString ymd;
        bool ok;
    };
    // A typed date is used without looking at the days, as the "x" beside 2024-03-31 shows. "3O"
    // ends in a letter. 2024 is a leap year, yet 30 February is still refused.
    const std::vector<Case> cases = {
        {"no code row", "", std::nullopt, "20240204", true},
        {"coded days", "", QString("30"), "20240209", true},
        {"coded days with blanks", "", QString(" 7 "), "20240117", true},
        {"typed date wins", "2024-03-31", QString("x"), "20240331", true},
        {"coded days no number", "", QString("3O"), "", false},
        {"coded days empty", "", QString(""), "", false},
        {"typed date incomplete", "2024-02-  ", std::nullopt, "", false},
        {"typed date impossible", "2024-02-30", std::nullopt, "", false},
    };
    for (const Case& c : cases) {
        const req050::Deadline d = req050::paymentDeadline(c.typed, today, c.days);
        EXPECT_EQ(d.ok(), c.ok) << c.name;
        EXPECT_EQ(d.ymd, c.ymd) << c.name;
    }
    EXPECT_EQ(req050::koreanDate(QString("20240204")), QString::fromUtf8("2024년 02월 04일"));
    EXPECT_EQ(req050::koreanDate(QString("2024")), QString());
}

TEST(StatePayer, IsTheShippedWorkplaceUnlessTheSettingNamesAnother)
{
    // The setting lives in a file that outlasts the test, so the default can be checked only after
    // the file is gone.
    QFile::remove(qvs::localSettingsPath());
    EXPECT_EQ(req010::statePayerWorkplaceCode(), "H2347");
    // The blanks are there to be trimmed: " H0100 " is read back as "H0100".
    ASSERT_TRUE(qvs::writeLocalSetting("CLAIM", "StatePayerWorkplaceCode", " H0100 "));
    EXPECT_EQ(req010::statePayerWorkplaceCode(), "H0100");
    // An emptied setting counts like none at all, so the default returns although the key is still
    // in the file.
    ASSERT_TRUE(qvs::writeLocalSetting("CLAIM", "StatePayerWorkplaceCode", ""));
    EXPECT_EQ(req010::statePayerWorkplaceCode(), "H2347");
    // Left in place, the file would hand its setting to the next test that reads it.
    QFile::remove(qvs::localSettingsPath());
}

TEST(StatementRows, CarryThePrintedTextsAndTheTotal)
{
    const req010::StatementRow a = req010::statementRow("20250310", "8001011234567", "홍길동", "X0201",
                                                        {"소음", "분진"}, "45000", kKinds);
    EXPECT_EQ(a.examDate, "2025-03-10");
    EXPECT_EQ(a.residentNumber, "800101-1******");  // the workplace's copy: masked
    EXPECT_EQ(a.kindText, QString::fromUtf8("일반+특수"));
    EXPECT_EQ(a.factors, QString::fromUtf8("소음+ 분진"));
    EXPECT_EQ(a.amount, "45,000");
    EXPECT_EQ(a.packageLines, 2);
    const req010::StatementRow b = req010::statementRow("20250312", "", "김", "X0100", {}, "", kKinds);
    // An empty amount prints as "0", and the row still takes part in the total below.
    EXPECT_EQ(b.amount, "0");
    EXPECT_EQ(b.factors, "");
    const req010::StatementRow c =
        req010::statementRow("20250313", "", "이", "X0100", {}, "-1500", kKinds);  // a correction
    const req010::StatementHeader h =
        req010::statementHeader("우리병원", "20250310", "20250313", "가회사", "1234567890", "", {a, b, c});
    EXPECT_EQ(h.institution, QString::fromUtf8("우리병원 산업보건센터"));
    EXPECT_EQ(h.period, "2025-03-10 ~ 2025-03-13");
    EXPECT_EQ(h.billedParty, QString::fromUtf8("가회사(123-45-67890)"));
    // 45000 + 0 - 1500 = 43500. The row amounts are already texts with commas, such as "45,000",
    // and must still add up correctly.
    EXPECT_EQ(h.total, "43,500");
}
