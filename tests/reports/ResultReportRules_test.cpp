/*
 * Checks the rules that turn stored codes, dates and results into the texts and page list of a
 * result report. The functions take plain strings and numbers and return values, so the tests need
 * no database and can run in any order. The early tests cover single texts; the later ones cover
 * which pages and bands are printed. Package codes recur throughout and are read as "P" followed
 * by kinds of two digits each, so "P0102" holds the kinds 01 and 02.
 */
#include "reports/ResultReportRules.h"

#include <gtest/gtest.h>

using namespace resultreport;

// Symbols and words meet in one term: "+" and "POS" print alike, as do "+-" and "TRACE". A value
// that is none of these, such as "12.5" or an empty one, passes through unchanged. Item code
// B20212 skips the translation altogether, so its "+" stays "+".
TEST(ResultReportRules, ResultWordsAndTheItemPrintedAsIs)
{
    const struct {
        const char *value, *code, *word;
    } cases[] = {{"+", "X1", "양성"},      {"POS", "X1", "양성"},   {"-", "X1", "음성"},   {"NEG", "X1", "음성"},
                 {"+-", "X1", "약양성"},   {"TRACE", "X1", "약양성"}, {"12.5", "X1", "12.5"}, {"", "X1", ""},
                 {"+", "B20212", "+"},     {"TRACE", "B20212", "TRACE"}};
    for (const auto& c : cases)
        EXPECT_EQ(ResultWord(QString::fromUtf8(c.value), QString::fromUtf8(c.code)), QString::fromUtf8(c.word))
            << c.value << " " << c.code;
}

// The arguments after the sex are the men's low and high bound, then the women's. Without a high
// bound the low one stands alone, with no "~". The last case shows that empty men's bounds give an
// empty text and do not fall back to the women's.
TEST(ResultReportRules, RangeTextBySexWithOrWithoutHighBound)
{
    EXPECT_EQ(RangeText("M", "13", "17", "12", "16"), "13~17");
    EXPECT_EQ(RangeText("F", "13", "17", "12", "16"), "12~16");
    EXPECT_EQ(RangeText("F", "13", "17", "12", ""), "12");
    EXPECT_EQ(RangeText("", "13", "", "12", "16"), "12~16");  // anyone not "M" takes the women's bounds
    EXPECT_EQ(RangeText("M", "", "", "12", "16"), "");
}

TEST(ResultReportRules, NoticeDateFromJudgementDateAndOffset)
{
    const QDate picker(2024, 3, 10);
    // Days are counted on the calendar: two days after 28 February 2024 is 1 March, as that year
    // has a 29th.
    EXPECT_EQ(NoticeDate("20240228", ParseDayOffset("2"), picker), "2024-03-01");
    // Zero is a real offset and gives the judgement date itself, whereas an empty text means no
    // offset and gives the picker's date. Blanks around the number are dropped.
    EXPECT_EQ(NoticeDate("20240228", ParseDayOffset(" 0 "), picker), "2024-02-28");
    EXPECT_EQ(NoticeDate("20240228", ParseDayOffset(""), picker), "2024-03-10");  // no offset
    EXPECT_EQ(NoticeDate("", ParseDayOffset("2"), picker), "2024-03-10");          // not judged
    // Empty input parses as ok, so a caller can't tell from ok alone that an offset was given.
    // Trailing text and fractions are refused.
    EXPECT_TRUE(ParseDayOffset("").ok);
    EXPECT_FALSE(ParseDayOffset("2일").ok);
    EXPECT_FALSE(ParseDayOffset("1.5").ok);
}

TEST(ResultReportRules, NextCheckupOnlyForSpecialKinds)
{
    const QString tail = QStringLiteral("일이며, 일자는 귀하가 근무하는 작업공정에서의 작업환경측정결과 및 건강진단결과에 따라 "
                                        "변경될 수 있습니다.");
    // A month counts as 30 days, not as a calendar month: 6 gives 180 days, so 1 January 2024
    // leads to 29 June and not 1 July. An empty interval counts as 12 months, or 360 days. The
    // expected head stops at the day number because the tail opens with its "일".
    EXPECT_EQ(NextCheckupNote("01", "20240101", "6"),
              QStringLiteral("※ 귀하의 차기 건강진단 예정일자는 2024년 06월 29") + tail);  // 180 days
    EXPECT_EQ(NextCheckupNote("09", "20240101", ""),
              QStringLiteral("※ 귀하의 차기 건강진단 예정일자는 2024년 12월 26") + tail);  // 360 days
    EXPECT_EQ(NextCheckupNote("02", "20240101", "6"), "");
}

TEST(ResultReportRules, WorkDurationFromTransferOrHireDate)
{
    // From 15 January 2020 to 20 March 2024 is four years and two months; the five days left over
    // are dropped. Both numbers are padded to two digits.
    EXPECT_EQ(WorkDuration("2020-01-15", "", "2024-03-20"), "04년 02월");
    EXPECT_EQ(WorkDuration("2010-01-15", "2023-06-01", "2024-03-20"), "00년 09월");  // transfer date first
    EXPECT_EQ(WorkDuration("", "", "2024-03-20"), "");
    EXPECT_EQ(WorkDuration("", "2024-05-01", "2024-03-20"), "");  // after the examination
}

TEST(ResultReportRules, PackageKindNamesLaterKindFirst)
{
    const QHash<QString, QString> knd = {{"01", "특수검진"}, {"07", "생애전환기검진"}, {"02", "일반검진"}};
    // The kinds are read as 01 and 07 and printed in reverse order, each name cut to its first two
    // characters. A kind missing from the table is left out together with its "+", so "P9907"
    // gives one name and "P9988" none.
    EXPECT_EQ(PackageKindNames("P0107", knd), "생애+특수");
    EXPECT_EQ(PackageKindNames("P02", knd), "일반");
    EXPECT_EQ(PackageKindNames("P9907", knd), "생애");
    EXPECT_EQ(PackageKindNames("P9988", knd), "");
    EXPECT_EQ(PackageKindNames("", knd), "");
}

TEST(ResultReportRules, NoticePagesSwitch)
{
    // With kind "01" and a package of nothing but 01 the notice pages are off. One differing part
    // turns them on: the kind "91", or a 02 or 06 inside the package.
    EXPECT_FALSE(NoticePagesApply("01", "P0101"));
    EXPECT_TRUE(NoticePagesApply("91", "P0101"));
    EXPECT_TRUE(NoticePagesApply("01", "P0102"));
    EXPECT_TRUE(NoticePagesApply("01", "P0699"));
}

// The page lists are compared in order, so each case fixes the printing sequence as well as the
// choice. In the two special cases of the current layout, QuickRep8 comes first and QuickRep4
// last, around whatever notice pages apply.
TEST(ResultReportRules, PagesInOrderByKindRoundAndPrintKind)
{
    const struct {
        const char* name;
        // Designated initializers must follow the order in which the struct declares its fields,
        // so moving a field there breaks these cases at compile time. Fields left out, such as
        // addedItems in the first case, take their defaults. noticePages is set by hand, so this
        // test does not depend on NoticePagesApply().
        PageChoiceInput in;
        QStringList pages;
    } cases[] = {
        {"general first round, kind 0",
         {.layout = Layout::Current,
          .packageCode = "P0299",
          .exmseq = "1",
          .age = 50,
          .printKind = 0,
          .personalTable = false,
          .noticePages = true},
         {"QuickRep1", "QuickRep12"}},
        {"life transition, kind 0",
         {.layout = Layout::Current,
          .packageCode = "P0799",
          .exmseq = "1",
          .age = 40,
          .printKind = 0,
          .personalTable = false,
          .noticePages = true},
         {"QuickRep3", "QuickRep12"}},
        {"kind 1 with added items",
         {.layout = Layout::Current,
          .packageCode = "P9902",
          .exmseq = "1",
          .age = 50,
          .printKind = 1,
          .personalTable = false,
          .noticePages = true,
          .addedItems = true},
         {"QuickRep2", "QuickRep5", "QuickRep12"}},
        {"kind 1, life transition at 66",
         {.layout = Layout::Current,
          .packageCode = "P0799",
          .exmseq = "1",
          .age = 66,
          .printKind = 1,
          .personalTable = false,
          .noticePages = true},
         {"QuickRep2", "QuickRep14"}},
        {"kind 2, life transition",
         {.layout = Layout::Current,
          .packageCode = "P0799",
          .exmseq = "1",
          .age = 40,
          .printKind = 2,
          .personalTable = false,
          .noticePages = true},
         {"QuickRep9", "QuickRep12"}},
        {"kind 2, general",
         {.layout = Layout::Current,
          .packageCode = "P0299",
          .exmseq = "1",
          .age = 40,
          .printKind = 2,
          .personalTable = false,
          .noticePages = true},
         {"QuickRep9", "QuickRep12", "QuickRep4"}},
        {"special with general",
         {.layout = Layout::Current,
          .packageCode = "P0102",
          .exmseq = "1",
          .age = 40,
          .printKind = 3,
          .personalTable = true,
          .noticePages = true},
         {"QuickRep8", "QuickRep9", "QuickRep12", "QuickRep4"}},
        {"special only",
         {.layout = Layout::Current,
          .packageCode = "P0101",
          .exmseq = "1",
          .age = 40,
          .printKind = 0,
          .personalTable = true,
          .noticePages = false},
         {"QuickRep8", "QuickRep4"}},
        {"second round, life transition, added items",
         {.layout = Layout::Current,
          .packageCode = "P0799",
          .exmseq = "2",
          .age = 40,
          .printKind = 1,
          .personalTable = false,
          .noticePages = true,
          .addedItems = true},
         {"QuickRep13"}},
        {"second round, general",
         {.layout = Layout::Current,
          .packageCode = "P0299",
          .exmseq = "2",
          .age = 40,
          .printKind = 0,
          .personalTable = false,
          .noticePages = true},
         {"QuickRep10"}},
        {"hiring, kind 0: no appraisal",
         {.layout = Layout::Current,
          .packageCode = "P0699",
          .exmseq = "1",
          .age = 40,
          .printKind = 0,
          .personalTable = false,
          .noticePages = true},
         {"QuickRep1"}},
        {"nothing applies",
         {.layout = Layout::Current,
          .packageCode = "P9999",
          .exmseq = "1",
          .age = 40,
          .printKind = 0,
          .personalTable = false,
          .noticePages = false},
         {}},
        {"older 2008",
         {.layout = Layout::Older,
          .packageCode = "P0299",
          .exmseq = "1",
          .age = 40,
          .printKind = 0,
          .personalTable = false,
          .noticePages = true,
          .addedItems = false,
          .examYear = 2008},
         {"QuickRep3"}},
        {"older 2008, special",
         {.layout = Layout::Older,
          .packageCode = "P0102",
          .exmseq = "1",
          .age = 40,
          .printKind = 0,
          .personalTable = true,
          .noticePages = true,
          .addedItems = false,
          .examYear = 2008},
         {"QuickRep3", "QuickRep4"}},
        {"older 2009, life transition kind 0",
         {.layout = Layout::Older,
          .packageCode = "P0799",
          .exmseq = "1",
          .age = 40,
          .printKind = 0,
          .personalTable = false,
          .noticePages = true,
          .addedItems = false,
          .examYear = 2009},
         {"QuickRep1", "QuickRep12"}},
        {"older 2010, kind 1 never added items",
         {.layout = Layout::Older,
          .packageCode = "P0299",
          .exmseq = "1",
          .age = 40,
          .printKind = 1,
          .personalTable = false,
          .noticePages = true,
          .addedItems = true,
          .examYear = 2010},
         {"QuickRep2", "QuickRep12"}},
    };
    // Some inputs count in one branch and are ignored in another. addedItems puts QuickRep5
    // between QuickRep2 and QuickRep12 for kind 1 in the first round, but has no effect in the
    // second round or the older layout. The older layout also turns on the year: 2008 prints
    // QuickRep3 where 2009 and 2010 print a first page and QuickRep12.
    for (const auto& c : cases)
        EXPECT_EQ(ChoosePages(c.in), c.pages) << c.name;
}

TEST(ResultReportRules, CombinedNoticeBands)
{
    // Kind 02 stands second in this package, so the general band must not depend on its position.
    // Hiring, kind 06, gets that band too but without the memo.
    const CombinedBands general = ChooseCombinedBands("P9902", 50);
    EXPECT_TRUE(general.general && general.memo && !general.forty && !general.sixtySix);
    const CombinedBands hiring = ChooseCombinedBands("P0699", 50);
    EXPECT_TRUE(hiring.general && !hiring.memo);
    // The life transition bands change between 65 and 66, so these two ages guard the limit from
    // both sides. ChoosePages() has a case at 66 as well, where QuickRep14 appears.
    EXPECT_TRUE(ChooseCombinedBands("P0799", 65).forty);
    EXPECT_TRUE(ChooseCombinedBands("P0799", 66).sixtySix);
}
