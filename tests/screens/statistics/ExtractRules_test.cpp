// The rules of the workplace extract, the measurement list and the appraisal
// list, without a window.
#include "platform/db/Schema.h"
#include "screens/statistics/TTNG030F1Questionnaires.h"
#include "screens/statistics/TTNG030F1Rules.h"
#include "screens/statistics/TTNG080F1Rules.h"
#include "screens/statistics/TTNG100F1Rules.h"

#include <gtest/gtest.h>
#include <algorithm>

using tng030::Sheet;

namespace {
// The cells of a decoded row at the columns asked.
QStringList extractCells(Sheet sheet, const tng030::Answers& a, const QString& age, std::initializer_list<int> cols)
{
    // The decoded list is indexed by grid column, so a column number asked for here is the same
    // number the layout gives its answer.
    const QStringList cells = tng030::DecodeAnswers(tng030::LayoutOf(sheet), a, age);
    QStringList out;
    // QList::value returns an empty string for an index past the end, so a row that is too short
    // fails as a wrong cell instead of stopping the run. Where the expected cell is empty, the two
    // cannot be told apart.
    for (int c : cols)
        out << cells.value(c);
    return out;
}
}  // namespace

// Ties each sheet layout to the declared schema. A misspelt column name in a layout would
// otherwise show only as an empty cell.
TEST(ExtractQuestionnaires, EveryAnswerColumnIsOneOfItsTable)
{
    for (Sheet s : {Sheet::Health, Sheet::General, Sheet::LifeTransition}) {
        const tng030::SheetLayout& l = tng030::LayoutOf(s);
        const db::Table* t = db::Schema::find(l.table);
        ASSERT_NE(t, nullptr) << l.table.toStdString();
        QList<int> cols;
        for (const tng030::Decode& d : l.answers) {
            EXPECT_NE(t->column(d.column), nullptr) << l.table.toStdString() << " " << d.column.toStdString();
            // The second column is optional: only an answer that is read together with another one
            // names it.
            if (!d.with.isEmpty()) {
                EXPECT_NE(t->column(d.with), nullptr) << d.with.toStdString();
            }
            cols << d.col;
        }
        // Every answer column of the grid is decoded once, none twice.
        QList<int> sorted = cols;
        // Sorting brings equal column numbers side by side, where adjacent_find sees them. No
        // duplicates, a count of columns - 7, a first of 7 and a last of columns - 1 together
        // leave no room for a gap: a grid of 10 columns must give exactly 7, 8 and 9.
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << l.table.toStdString();
        EXPECT_EQ(sorted.size(), l.columns - 7) << l.table.toStdString();
        EXPECT_EQ(sorted.first(), 7);
        EXPECT_EQ(sorted.last(), l.columns - 1);
        // The count passed in comes back in brackets in the caption of column 6, the last column
        // before the answers.
        const QStringList h = tng030::SheetHeaders(s, 3);
        EXPECT_EQ(h.size(), l.columns);
        EXPECT_EQ(h[6], "부서명(3)");
    }
}

// One answer can fill several columns, one character each. QUE011 "10 1" starts at column 8: "1"
// gives a mark, "0" and a blank give nothing, the fourth character marks column 11, and the
// missing fifth leaves column 12 empty.
TEST(ExtractQuestionnaires, HealthSheetDecodesCountsMarksAndCodes)
{
    struct Case {
        const char* name;
        tng030::Answers answers;
        std::initializer_list<int> cols;
        QStringList cells;
    };
    // A digit of 0 in the exercise answer gives an empty cell, not -1, as "x0 " shows. The falls
    // marks compare the whole answer, so "11" gives no mark although it begins with "1".
    const Case cases[] = {
        // Drinking: once a week shows 0 and no amount; three times 2 and the amount.
        {"drinks once", {{"QUE051", "1"}, {"QUE052", "3"}}, {31, 32}, {"0", ""}},
        {"drinks three times", {{"QUE051", "3"}, {"QUE052", "3"}}, {31, 32}, {"2", "3"}},
        {"drinks not a number", {{"QUE051", "가"}, {"QUE052", "3"}}, {31, 32}, {"", ""}},
        // Exercise digits less one; a short answer leaves the rest empty.
        {"exercise", {{"QUE061", "41"}}, {33, 34, 35}, {"3", "0", ""}},
        {"exercise not digits", {{"QUE061", "x0 "}}, {33, 34, 35}, {"", "", ""}},
        {"diagnoses", {{"QUE011", "10 1"}}, {8, 9, 10, 11, 12}, {"○", "", "", "○", ""}},
        {"insured", {{"QUE001", "2"}}, {7}, {"의료급여수급권자"}},
        {"insured unknown", {{"QUE001", "9"}}, {7}, {"모름"}},
        {"memory", {{"QUE071", "312"}}, {36, 37, 38, 39}, {"자주(많이) 그렇다", "아니다", "가끔(조금) 그렇다", ""}},
        {"falls, whole answer", {{"QUE094", "1"}, {"QUE095", "11"}}, {55, 56}, {"○", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(extractCells(Sheet::Health, c.answers, {}, c.cols), c.cells) << c.name;
}

// The first diseases take three columns each: mark, year and state. With QUE002 "21" the first
// disease is under treatment in column 9 and the second cured in column 12, though the second has
// no mark in column 10: the state does not depend on the mark.
TEST(ExtractQuestionnaires, GeneralSheetDecodesDiseasesAndOutOfOrderCodes)
{
    struct Case {
        const char* name;
        tng030::Answers answers;
        std::initializer_list<int> cols;
        QStringList cells;
    };
    // Free text is shown only when the answer that opens it is set. The other disease needs a "Y"
    // as the eighth character of QUE001, and the worry text needs QUE031 "2"; text left behind
    // under a different answer stays hidden.
    const Case cases[] = {
        {"diseases and states", {{"QUE001", "Y N"}, {"QUE002", "21"}, {"QUE011", "1999"}}, {7, 8, 9, 10, 12, 13},
         {"○", "1999", "치료중", "", "완치", ""}},
        {"other disease named", {{"QUE001", "NNNNNNNY"}, {"QUE010", "통풍"}}, {28}, {"통풍"}},
        {"other disease unnamed", {{"QUE001", "NNNNNNNY"}}, {28}, {""}},
        {"other disease not ticked", {{"QUE001", "NNNNNNNN"}, {"QUE010", "통풍"}}, {28}, {""}},
        {"worry", {{"QUE031", "2"}, {"QUE032", "위암"}}, {37}, {"위암"}},
        {"no worry", {{"QUE031", "1"}, {"QUE032", "위암"}}, {37}, {""}},
        {"past smoker", {{"QUE071", "2"}, {"QUE072", "2010"}}, {41}, {"과거흡연(금연년도: 2010)"}},
        {"codes out of order", {{"QUE061", "2"}, {"QUE081", "3"}, {"QUE091", "5"}, {"QUE101", "4"}},
         {40, 42, 43, 45}, {"소주 1병 반", "반갑 이상~한갑 미만", "10~19년", "거의매일"}},
        {"family", {{"QUE021", "NY"}}, {31, 32, 33}, {"", "○", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(extractCells(Sheet::General, c.answers, {}, c.cols), c.cells) << c.name;
}

// The same answers are decoded for several ages, because the age decides which of the columns 46
// to 52 are filled. 40 fills the first four, 66 uses the fifth, and 50 or an unknown age leaves
// all seven empty.
TEST(ExtractQuestionnaires, LifeTransitionSheetByAge)
{
    // The pairs are chosen to show which one wins. QUE043 is empty, so QUE044 gives "1갑"; QUE048
    // and QUE049 are both filled, and the cigarettes win with "10개비". QUE061 "310" gives "2", "0"
    // and an empty cell.
    const tng030::Answers a{{"QUE001", "12 "}, {"QUE010", ""}, {"QUE021", "21112"}, {"QUE020", "천식"},
                            {"QUE071", "1234"}, {"QUE043", ""},  {"QUE044", "1"},       {"QUE048", "10"},
                            {"QUE049", "2"},    {"QUE061", "310"}};
    struct Case {
        const char* age;
        QStringList cells;  // 46..52
    };
    const Case cases[] = {
        {"40",
         {"극히 드물었다. (일주일 동안 1일 미만)", "가끔 있었다. (일주일 동안 1~2일간)", "종종 있었다. (일주일 동안 3~4일간)",
          "대부분 그랬다. (일주일 동안 5일 이상)", "", "", ""}},
        {"66", {"", "", "", "", "○", "", ""}},
        {"50", {"", "", "", "", "", "", ""}},
        {"", {"", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(extractCells(Sheet::LifeTransition, a, c.age, {46, 47, 48, 49, 50, 51, 52}), c.cells) << c.age;
    // Yes/no, "모름" for what is neither, the written other disease before ":".
    EXPECT_EQ(extractCells(Sheet::LifeTransition, a, "40", {8, 11, 14, 23, 26, 30}),
              QStringList({"없음", "있음", "모름", "모름", "있음", "천식:있음"}));
    // Cigarettes, else packs; exercise digits less one.
    EXPECT_EQ(extractCells(Sheet::LifeTransition, a, "40", {35, 39, 43, 44, 45}),
              QStringList({"1갑", "10개비", "2", "0", ""}));
    // With no answers at all a yes/no column still reads "모름", since a missing answer is neither
    // yes nor no, while the smoking amount stays empty.
    EXPECT_EQ(extractCells(Sheet::LifeTransition, {}, "40", {35, 7}), QStringList({"", "모름"}));
}

// The seventh digit of the number picks the century: 1 and 2 mean 19xx, 3 and 4 mean 20xx. So
// "850101" with 1 is 1985 and gives 40 in 2025, and "050101" with 3 is 2005 and gives 20. Each
// valid birthday here is 1 January, so the difference of the years is the full age.
TEST(ExtractQuestionnaires, LifeTransitionAgeFromTheResidentNumber)
{
    struct Case {
        const char *resnum, *orddat, *age;
    };
    // A number that is too short, one with letters in its birth date and an empty order date each
    // give an empty age, which the sheet above treats as belonging to no age group.
    for (const Case& c : {Case{"8501011234567", "20250310", "40"}, Case{"5901012234567", "20250310", "66"},
                          Case{"0501013234567", "20250310", "20"}, Case{"0501014234567", "20450310", "40"},
                          Case{"85010", "20250310", ""}, Case{"ab01011234567", "20250310", ""},
                          Case{"8501011234567", "", ""}})
        EXPECT_EQ(tng030::LifeTransitionAge(c.resnum, c.orddat), QString::fromUtf8(c.age)) << c.resnum;
}

TEST(ExtractQuestionnaires, HeaderClicksSortByFourColumns)
{
    // Both strings are changed in place and carried from click to click. A newly chosen column
    // turns the current direction round and does not restart at "A", so the first click gives "D".
    QString sort = "DPT", dir = "A";
    EXPECT_TRUE(tng030::QuestionnaireSortAfterClick(3, sort, dir));
    EXPECT_EQ(sort + dir, "PNMD");
    EXPECT_TRUE(tng030::QuestionnaireSortAfterClick(3, sort, dir));
    EXPECT_EQ(sort + dir, "PNMA");
    EXPECT_FALSE(tng030::QuestionnaireSortAfterClick(5, sort, dir));  // 사원번호: unchanged
    EXPECT_EQ(sort + dir, "PNMA");
}

TEST(ExtractRules, JudgementColumnsOfEachMode)
{
    using tng030::Mode;
    // Each finding holds the judgement, the finding's name and the action, in the order in which
    // the columns show them.
    const QList<tng030::Finding> two{{"C1", "고혈압", "재검"}, {"D2", "당뇨", "치료"}};
    // Joining header and value lets one comparison check the captions, the values and the order of
    // the columns.
    auto flat = [](const QList<tng030::JudgementCell>& cells) {
        QStringList out;
        for (const auto& c : cells)
            out << c.header + "=" + c.value;
        return out;
    };
    // General-only package: the general group, no special group.
    EXPECT_EQ(flat(tng030::JudgementColumns(Mode::Excel, "G0207", two, {})),
              QStringList({"일반판정=C1, D2", "일반소견명=고혈압, 당뇨", "일반조치사항=재검, 치료"}));
    // Special-only package: empty general headers, then the special group's normal texts.
    EXPECT_EQ(flat(tng030::JudgementColumns(Mode::Excel, "S0110", {}, {})),
              QStringList({"일반판정=", "일반소견명=", "일반조치사항=", "특수판정=A", "특수소견명=정상",
                           "특수조치사항=검진결과 특이소견이없습니다."}));
    // A package that begins with neither G nor S gets the general group alone. Without findings
    // that group shows the normal texts, not the empty cells a special-only package has there.
    EXPECT_EQ(flat(tng030::JudgementColumns(Mode::Excel, "X0299", {}, {})),
              QStringList({"일반판정=A", "일반소견명=정상", "일반조치사항=검진결과 특이소견이없습니다."}));
    // Round findings: three columns each, then three empty ones.
    EXPECT_EQ(flat(tng030::JudgementColumns(Mode::Cd, "S0110", two, {})),
              QStringList({"판정=C1", "소견명=고혈압", "조치사항=재검", "판정=D2", "소견명=당뇨", "조치사항=치료",
                           "판정=", "소견명=", "조치사항="}));
    // Without findings one normal group takes the place of the findings, and the empty group still
    // follows it: six columns, against nine for two findings.
    EXPECT_EQ(flat(tng030::JudgementColumns(Mode::Management, "S0110", {}, {})),
              QStringList({"판정=A", "소견명=정상", "조치사항=검진결과 특이소견이없습니다.", "판정=", "소견명=",
                           "조치사항="}));
}

TEST(ExtractRules, FilterRoundAndPeriod)
{
    using tng030::Mode;
    const QDate from(2025, 3, 1), to(2025, 3, 31);
    // The Cd filter drops the round "2" it is given, while the Management filter below keeps it.
    // The workplace code is trimmed, and the flag becomes "Y", or empty when false.
    const auto cd = tng030::MakeFilter(from, to, "", "1", "", "", "2", " C001 ", true, Mode::Cd);
    EXPECT_EQ(cd.ORDDAT, "20250301");
    EXPECT_EQ(cd.EXMSEQ, "");
    EXPECT_EQ(cd.CUSTCD, "C001");
    EXPECT_EQ(cd.AGRTYP, "Y");
    const auto mgmt = tng030::MakeFilter(from, to, " P1 ", "", "", "", "2", "", false, Mode::Management);
    EXPECT_EQ(mgmt.ORDDAT, "20240301");  // one examinee: a year back
    EXPECT_EQ(mgmt.PATNUM, "P1");
    EXPECT_EQ(mgmt.EXMSEQ, "2");
    EXPECT_EQ(mgmt.AGRTYP, "");
    // The round is the digit inside the braces. Blanks around the header do not matter, an earlier
    // group such as {x} is passed over, and a header without braces has no round.
    EXPECT_EQ(tng030::RoundOfHeader(" 혈당{2차} "), "2");
    EXPECT_EQ(tng030::RoundOfHeader("A{x}{3차}"), "3");
    EXPECT_EQ(tng030::RoundOfHeader("혈당"), "");
}

// A numeric value decides alone: 90 or more halves the interval whatever the result says, so 85
// with "초과" stays 12 and 120 with "미만" turns 6 into 3. The result counts only when the value is
// blank or not a number.
TEST(MeasurementRules, IntervalHalvesByValueOrResult)
{
    struct Case {
        const char *exmtrm, *meaval, *rltcod, *interval;
    };
    // Only the number at the front of the term is halved and its unit is kept, so "12개월" becomes
    // "6개월" and 3 becomes 1.5. A term without a number, such as "수시", comes back unchanged.
    const Case cases[] = {
        {"12", "90", "", "6"},       {"12", "89", "", "12"},       {"12", "85", "초과", "12"},
        {"3", "", "초과", "1.5"},    {"12", "", "미만", "12"},     {"", "95", "초과", ""},
        {"12", "소음", "", "12"},    {"12", "소음", "초과", "6"},  {"수시", "95", "", "수시"},
        {"12", "90.5", "", "6"},     {"6", "120", "미만", "3"},    {"12개월", "", "초과", "6개월"},
        {"3개월", "90", "", "1.5개월"}, {"12개월", "89", "", "12개월"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tng080::CheckupInterval(c.exmtrm, c.meaval, QString::fromUtf8(c.rltcod)), QString::fromUtf8(c.interval))
            << c.exmtrm << " " << c.meaval;
    // Without a workplace name the brackets go too, but the blank before them stays at the end of
    // the title.
    EXPECT_EQ(tng080::SheetTitle("2025", ""), "2025년 작업환경측정현황 ");
    EXPECT_EQ(tng080::SheetTitle("2025", "가나상사"), "2025년 작업환경측정현황 (가나상사)");
}

TEST(AppraisalRules, ServiceLengthAndSort)
{
    struct Case {
        const char *ipsadt, *orddat, *service;
    };
    // Only full months count: from 15 January 2020 to 10 March 2025 is five years and one month,
    // as the second month would end on 15 March. A start after the order date, an empty one or an
    // incomplete one gives no text.
    for (const Case& c : {Case{"20200115", "20250310", "05년01월"}, Case{"20250310", "20250310", "00년00월"},
                          Case{"20250311", "20250310", ""}, Case{"", "20250310", ""}, Case{"2020", "20250310", ""}})
        EXPECT_EQ(tng100::ServiceLength(c.ipsadt, c.orddat), QString::fromUtf8(c.service)) << c.ipsadt;
    QString sort = "DPT", dir = "A";
    EXPECT_TRUE(tng100::SortAfterClick(3, sort, dir));
    EXPECT_EQ(sort + dir, "PNMD");
    EXPECT_TRUE(tng100::SortAfterClick(3, sort, dir));
    EXPECT_EQ(sort + dir, "PNMA");
    EXPECT_FALSE(tng100::SortAfterClick(6, sort, dir));  // 나이 only turns the direction
    EXPECT_EQ(sort + dir, "PNMD");
    // The direction left by the click on column 6 carries over: it stood at "D", so choosing this
    // column turns it to "A".
    EXPECT_TRUE(tng100::SortAfterClick(13, sort, dir));
    EXPECT_EQ(sort + dir, "PKGA");
}
