/*
 * Checks the shared helpers for padding, resident numbers, dates, texts and rounding, mostly
 * through tables of inputs with their expected results. The resident number cases build on one
 * another: the birth date and the seventh digit give the sex and the century, and the age is then
 * counted either by calendar years or by completed years. Two families of date functions are
 * compared on the same inputs to keep these two ways of counting apart. Several text helpers
 * measure bytes of code page 949, where a Hangul syllable takes two, so many cases mix Hangul with
 * plain digits. Input that cannot be converted raises ConversionError, except in the functions
 * that answer with empty texts.
 */
#include "app/common/Utilities.h"
#include "support/ProgramDay.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    QString in;
    QString out;
};

// Widths are counted in bytes: the one syllable in the ZeroPad7 case takes two, so five zeros fill
// it to seven. The three-syllable name takes six, so four blanks fill it to ten. A text already at
// or over the width is returned whole and never cut.
TEST(Padding, ZeroPadAndPadCountBytes)
{
    EXPECT_EQ(ZeroPad3(u"7"_qs), u"007"_qs);
    EXPECT_EQ(ZeroPad4(u"12"_qs), u"0012"_qs);
    EXPECT_EQ(ZeroPad5(u"12345"_qs), u"12345"_qs);
    EXPECT_EQ(ZeroPad6(u"12345678"_qs), u"12345678"_qs);
    EXPECT_EQ(ZeroPad6(u""_qs), u"000000"_qs);
    EXPECT_EQ(ZeroPad7(u"가"_qs), u"00000가"_qs);

    EXPECT_EQ(PadLeft(u"ab"_qs, 5, u'*'), u"***ab"_qs);
    EXPECT_EQ(PadRight(u"홍길동"_qs, 10, u' '), u"홍길동    "_qs);
    EXPECT_EQ(PadRight(u"홍길동"_qs, 5, u' '), u"홍길동"_qs);
    EXPECT_EQ(PadLeft(u"abc"_qs, 0, u'0'), u"abc"_qs);
}

TEST(SimpleTests, DigitsYesAndDefault)
{
    // An empty text passes because it holds no character that is not a digit. Callers that need at
    // least one digit must test for emptiness themselves.
    EXPECT_TRUE(IsAllDigits(u""_qs));
    EXPECT_TRUE(IsAllDigits(u"0123456789"_qs));
    EXPECT_FALSE(IsAllDigits(u"12 3"_qs));
    EXPECT_FALSE(IsAllDigits(u"-1"_qs));
    EXPECT_FALSE(IsAllDigits(u"１"_qs));  // full-width digit
    EXPECT_TRUE(IsYes(u"Y"_qs));
    EXPECT_TRUE(IsYes(u"1"_qs));
    // The match is exact: lower case is refused, and so is a trailing blank.
    EXPECT_FALSE(IsYes(u"y"_qs));
    EXPECT_FALSE(IsYes(u"Y "_qs));
    EXPECT_EQ(DefaultIfEmpty(u""_qs, u"0"_qs), u"0"_qs);
    // Only a text of length zero takes the default; a single blank counts as a value.
    EXPECT_EQ(DefaultIfEmpty(u" "_qs, u"0"_qs), u" "_qs);
}

// The first twelve digits are multiplied by 2 to 9 and then 2 to 5, and the sum is taken modulo
// 11. For 900101123456 the sum is 124, the remainder 3, and 11 - 3 = 8 is the check digit.
// Remainders 1 and 0 would give 10 and 11, of which only the last digit is used: 0 and 1.
TEST(ResidentNo, CheckDigitAndWrittenForm)
{
    const struct {
        const char16_t* no;
        bool valid;
    } cases[] = {
        {u"9001011234568", true},
        {u"900101-1234568", true},
        {u"9001011234567", false},   // wrong check digit
        {u"0103043123450", true},    // remainder 1: check digit 0
        {u"9912315123451", true},    // remainder 0: check digit 1
        {u"900101123456", false},    // 12 digits
        {u"90010112345680", false},  // 14 digits
        {u"9001011234568-", false},  // "-" elsewhere still drops the 7th character
        {u"900101-1234568-", true},  // ...so the rest is still read from its places
        {u"90010-11234568", false},
        {u"900101 1234568", false},
        {u"", false},
        {u"900101-가234568", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidResidentNo(QString::fromUtf16(c.no)), c.valid) << QString::fromUtf16(c.no).toStdString();
}

// Blanks around the number are dropped and the dash is put in whether or not it was typed. A text
// that holds nothing but a dash comes out empty, not as a row of asterisks.
TEST(ResidentNo, MaskedFormKeepsBirthDateAndSexDigitOnly)
{
    const struct {
        const char16_t* no;
        const char16_t* masked;
    } cases[] = {
        {u"8001011234567", u"800101-1******"},
        {u"800101-1234567", u"800101-1******"},
        {u" 8001012234567 ", u"800101-2******"},
        {u"", u""},
        {u"-", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResidentNoMasked(QString::fromUtf16(c.no)), QString::fromUtf16(c.masked))
            << QString::fromUtf16(c.no).toStdString();
}

// The age here is the difference of the calendar years, so a person born on 1 January 1990 is 34
// on both the first and the last day of 2024. The seventh digit gives the sex, odd for M and even
// for F up to 8, and the century: 3, 4, 7 and 8 mean 20xx, the others 19xx.
TEST(ResidentNo, SexAndAgeAtADate)
{
    // These functions do not test the check digit: the first two numbers differ only in the
    // seventh digit, so at most one of them can have the right one.
    const struct {
        const char16_t* no;
        const char16_t* at;
        const char16_t* sexAge;
    } cases[] = {
        {u"900101-1234568", u"2024-01-01", u"M/34"},
        {u"900101-2234568", u"2024-12-31", u"F/34"},
        {u"0103043123450", u"2024-03-03", u"M/23"},  // 3: born 2001
        {u"010304-4123450", u"2024-03-03", u"F/23"},
        {u"850615-5345674", u"2024-06-01", u"M/39"},  // 5: 19xx
        {u"850615-6345674", u"2024-06-01", u"F/39"},
        {u"030615-7345674", u"2024-06-01", u"M/21"},  // 7/8: foreign residents born from 2000
        {u"030615-8345674", u"2024-06-01", u"F/21"},
        {u"850615-9345674", u"2024-06-01", u"/39"},  // 9: no sex, 19xx
        {u"200101-3234562", u"2019-12-31", u"M/-1"},  // born after the date
        {u"850615 1345674", u"2024-06-01", u"/39"},   // no seventh digit: no sex, 19xx
        {u"900101-가234568", u"2024-01-01", u"/34"},   // read by its bytes: the eighth byte is no digit
        {u"900101", u"2024-01-01", u"/34"},
    };
    for (const auto& c : cases) {
        const QString no = QString::fromUtf16(c.no), at = QString::fromUtf16(c.at);
        const QString expected = QString::fromUtf16(c.sexAge);
        // The second-last choice of output is the mode: 2 gives sex and age joined by a slash, 0
        // the sex alone, 1 the age alone. The single parts are therefore cut from the same
        // expected text.
        EXPECT_EQ(SexAgeFromResidentNoAt(no, at, 2), expected) << no.toStdString();
        EXPECT_EQ(SexAgeFromResidentNoAt(no, at, 0), expected.section(u'/', 0, 0));
        EXPECT_EQ(SexAgeFromResidentNoAt(no, at, 1), expected.section(u'/', 1, 1));
        // The overload taking a QDate has its mode before the date and must agree with the one
        // that reads the date from text.
        EXPECT_EQ(SexAgeFromResidentNoOn(no, 2, QDate::fromString(at, u"yyyy-MM-dd"_qs)), expected);
    }
}

TEST(ResidentNo, ANumberWithoutAValidBirthDateIsRefused)
{
    // In turn: month 13, 30 February, a letter, five digits, no text, and a Hangul syllable in the
    // year. The throwing function and its counterpart that returns an empty pair must refuse the
    // same numbers.
    for (const char16_t* no : {u"901301-1234568", u"900230-2234568", u"9a0101-1234568", u"90010", u"", u"가00101-1234568"}) {
        EXPECT_THROW(SexAgeFromResidentNoOn(QString::fromUtf16(no), 2, QDate(2024, 1, 1)), ConversionError);
        EXPECT_EQ(SexAgeOnOrNone(QString::fromUtf16(no), QDate(2024, 1, 1)), (std::pair<QString, QString>{}));
    }
    EXPECT_EQ(SexAgeOnOrNone(u"010304-4123450"_qs, QDate(2024, 3, 3)), (std::pair<QString, QString>{u"F"_qs, u"23"_qs}));
}

TEST(ResidentNo, AVisitReadsTheAgeOfItsExaminationDayWhateverTheProgramDay)
{
    // Sets the program's day to 5 January 2027, which the cases with no usable examination day
    // fall back on.
    const ProgramDay january(QDate(2027, 1, 5));
    struct Case {
        const char16_t *no, *examDate;
        std::pair<QString, QString> sexAge;
    };
    // Born in 1987, the same person is 39 for a visit in 2026 and 40 for one in 2027, even when
    // both are read in January 2027. The birth years of 2000 and later come from the seventh
    // digits 3 and 4.
    const Case cases[] = {
        {u"870101-2234567", u"20261228", {u"F"_qs, u"39"_qs}},    // December's visit printed in January
        {u"870101-2234567", u"2026-12-28", {u"F"_qs, u"39"_qs}},  // as a list shows the date
        {u"870101-2234567", u"20270104", {u"F"_qs, u"40"_qs}},
        {u"870101-2234567", u"", {u"F"_qs, u"40"_qs}},          // a visit being booked: today
        {u"870101-2234567", u"20261399", {u"F"_qs, u"40"_qs}},  // no day: today
        {u"270105-3234567", u"20261228", {u"M"_qs, u"-1"_qs}},  // born after the visit
        {u"000229-4234567", u"20270104", {u"F"_qs, u"27"_qs}},
        {u"000101-1234567", u"20270104", {u"M"_qs, u"127"_qs}},  // a seventh digit of the 1900s
        {u"9a0101-1234568", u"20261228", {}},                    // no birth date: nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(SexAgeOnVisitDay(QString::fromUtf16(c.no), QString::fromUtf16(c.examDate)), c.sexAge)
            << QString::fromUtf16(c.examDate).toStdString();
}

TEST(ResidentNo, AgeToToday)
{
    // The functions tested here take no date, so the expected ages are built around the real
    // current day.
    const QDate today = QDate::currentDate();
    // Born a year ago tomorrow: one calendar year, no completed year yet.
    const QDate birth = today.addYears(-1).addDays(1);
    // On 31 December the day after falls on 1 January of the current year, so the calendar
    // difference would be 0 and the case would prove nothing.
    if (birth.year() == today.year())
        GTEST_SKIP() << "the case needs a birth date in the previous calendar year";
    // The text holds a two-digit year only, so the seventh digit must carry the century: 3 for
    // 2000 and later, 1 before. The zeros are filler.
    const QString no = birth.toString(u"yyMMdd"_qs) + (birth.year() >= 2000 ? u"-3000000"_qs : u"-1000000"_qs);
    EXPECT_EQ(SexAgeFromResidentNo(no, 1), u"1"_qs);
    EXPECT_EQ(SexFullAgeFromResidentNo(no, 1), u"0"_qs);
    EXPECT_EQ(SexFullAgeFromResidentNo(no, 0), u"M"_qs);
}

TEST(ResidentNo, CompletedYearsAtAnExaminationDate)
{
    struct Case {
        const char16_t *no, *on, *sexAge;
    };
    // A year counts only once the birthday is reached: born on 15 June 1985, the person is 38 on
    // 14 June 2024 and 39 a day later. A birthday on 29 February is not yet reached on 28
    // February, so 2000 to 2024 gives 23.
    const Case cases[] = {
        {u"850615-1345674", u"2024-06-14", u"M/38"},  // the day before the birthday
        {u"850615-1345674", u"2024-06-15", u"M/39"},
        {u"030615-4345674", u"2024-01-01", u"F/20"},
        {u"000229-4123457", u"2024-02-28", u"F/23"},
        {u"200101-3234562", u"2019-12-31", u"M/-1"},
    };
    for (const Case& c : cases) {
        const QString no = QString::fromUtf16(c.no);
        const QDate on = QDate::fromString(QString::fromUtf16(c.on), u"yyyy-MM-dd"_qs);
        EXPECT_EQ(SexFullAgeFromResidentNoOn(no, 2, on), QString::fromUtf16(c.sexAge)) << no.toStdString();
    }
    EXPECT_THROW(SexFullAgeFromResidentNoOn(u"901301-1234567"_qs, 1, QDate(2024, 1, 1)), ConversionError);
}

TEST(ResidentNo, BirthDateThatIsNoDateRaises)
{
    // Mode 0 asks for the sex alone, yet the birth date is still checked and a bad one raises.
    for (const char16_t* no : {u"901301-1234567", u"900230-1234567", u"9001", u"", u"9a0101-1234567"})
        EXPECT_THROW(SexAgeFromResidentNo(QString::fromUtf16(no), 0), ConversionError) << QString::fromUtf16(no).toStdString();
    // The resident number is good here. The date text is refused because it lacks its dashes.
    EXPECT_THROW(SexAgeFromResidentNoAt(u"900101-1234568"_qs, u"20240101"_qs, 1), ConversionError);
    // 29 February exists in 2000 only through the century digit.
    EXPECT_EQ(SexAgeFromResidentNoAt(u"000229-4123457"_qs, u"2024-02-28"_qs, 2), u"F/24"_qs);
    // The seventh digit 3 makes the year 2001, which has no 29 February.
    EXPECT_THROW(SexAgeFromResidentNoAt(u"010229-3000000"_qs, u"2024-02-28"_qs, 2), ConversionError);
}

// full counts completed years and calendar the step from one year number to the next, for the same
// pair of dates.
struct YearsCase {
    QDate start, end;
    int full, calendar;
};

TEST(Dates, YearsBetween)
{
    // One night over the new year is 0 completed years but 1 calendar year, and a whole year from
    // January to December is 0 in both. An end one day before the start gives -1 in both, even
    // though the two dates lie in the same year. From 29 February 2000 to 28 February 2001 no full
    // year has passed.
    const YearsCase cases[] = {
        {{2000, 5, 10}, {2024, 5, 10}, 24, 24},
        {{2000, 5, 10}, {2024, 5, 9}, 23, 24},
        {{2000, 5, 10}, {2024, 4, 30}, 23, 24},
        {{2000, 5, 10}, {2024, 6, 1}, 24, 24},
        {{2023, 12, 31}, {2024, 1, 1}, 0, 1},
        {{2024, 1, 1}, {2024, 12, 31}, 0, 0},
        {{2024, 3, 2}, {2024, 3, 1}, -1, -1},
        {{2000, 2, 29}, {2001, 2, 28}, 0, 1},
    };
    for (const YearsCase& c : cases) {
        EXPECT_EQ(FullYearsBetween(c.start, c.end), c.full) << c.start.toString().toStdString() << " " << c.end.toString().toStdString();
        EXPECT_EQ(YearsBetween(c.start, c.end), c.calendar) << c.start.toString().toStdString() << " " << c.end.toString().toStdString();
    }
}

// The result is two digits of years and two of months, and a month counts only when its day is
// reached. From 20 November to 5 January the month numbers are two apart, but day 5 is before day
// 20, so "0001" remains. Equal dates give "0000", while an end before the start gives an empty
// text.
TEST(Dates, ElapsedYearsMonths)
{
    const struct {
        QDate start, end;
        const char16_t* expected;
    } cases[] = {
        {{2024, 3, 20}, {2024, 5, 5}, u"0001"},
        {{2024, 3, 20}, {2024, 5, 20}, u"0002"},
        {{2024, 11, 20}, {2025, 1, 5}, u"0001"},
        {{2024, 3, 20}, {2025, 3, 5}, u"0011"},
        {{2024, 3, 20}, {2025, 3, 20}, u"0100"},
        {{2020, 1, 1}, {2023, 6, 1}, u"0305"},
        {{2024, 3, 20}, {2024, 3, 20}, u"0000"},
        {{2024, 3, 20}, {2024, 3, 19}, u""},
        {{1900, 1, 1}, {2024, 2, 1}, u"2401"},  // only the last two digits of the years
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElapsedYearsMonths(c.start, c.end), QString::fromUtf16(c.expected))
            << c.start.toString().toStdString() << " " << c.end.toString().toStdString();
}

TEST(Dates, DashedLeapYearsAndMonthLengths)
{
    // The text is cut at fixed places, four, two and two characters, without a look at what they
    // hold, so a short text leaves its dashes behind. Trimming only decides whether the text is
    // blank: " 2024031" keeps its leading blank, and every part shifts by one.
    const TextCase dashed[] = {
        {u"20240315"_qs, u"2024-03-15"_qs},
        {u""_qs, u""_qs},
        {u"   "_qs, u""_qs},
        {u"2024"_qs, u"2024--"_qs},
        {u" 2024031"_qs, u" 202-40-31"_qs},  // the untrimmed text
    };
    for (const TextCase& c : dashed)
        EXPECT_EQ(YmdToDashed(c.in), c.out) << c.in.toStdString();

    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2024));
    // A century year is a leap year only when 400 divides it, which is why 2000 passes and 1900
    // and 2100 do not.
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_FALSE(IsLeapYear(2023));
    // The month comes before the year. A month outside 1 to 12 gives 0 days instead of an error.
    EXPECT_EQ(DaysInMonth(2, 2024), 29);
    EXPECT_EQ(DaysInMonth(2, 2023), 28);
    EXPECT_EQ(DaysInMonth(2, 1900), 28);
    EXPECT_EQ(DaysInMonth(1, 2023), 31);
    EXPECT_EQ(DaysInMonth(4, 2023), 30);
    EXPECT_EQ(DaysInMonth(12, 2023), 31);
    EXPECT_EQ(DaysInMonth(13, 2023), 0);
    EXPECT_EQ(DaysInMonth(0, 2023), 0);
}

TEST(Texts, ReplaceCharAndHasChar)
{
    EXPECT_EQ(ReplaceChar(u"2024-03-15"_qs, u"-"_qs, u""_qs), u"20240315"_qs);
    EXPECT_EQ(ReplaceChar(u"a.b.c"_qs, u"."_qs, u"::"_qs), u"a::b::c"_qs);
    // An empty search text stands for the blank, but only together with an empty replacement; with
    // "x" as the replacement the text comes back unchanged.
    EXPECT_EQ(ReplaceChar(u" a b  c "_qs, u""_qs, u""_qs), u"abc"_qs);
    EXPECT_EQ(ReplaceChar(u"a b"_qs, u""_qs, u"x"_qs), u"a b"_qs);
    // The search text must be exactly one byte long. Two dashes or one Hangul syllable are too
    // long, and the text is returned as it was.
    EXPECT_EQ(ReplaceChar(u"a--b"_qs, u"--"_qs, u""_qs), u"a--b"_qs);  // more than one character
    EXPECT_EQ(ReplaceChar(u"가나"_qs, u"가"_qs, u""_qs), u"가나"_qs);    // a two-byte text
    EXPECT_TRUE(HasChar(u"12-34"_qs, u"-"_qs));
    EXPECT_FALSE(HasChar(u"1234"_qs, u"-"_qs));
    EXPECT_FALSE(HasChar(u"12-34"_qs, u""_qs));
    // HasChar follows the same rule: "2-" does occur in the text, but a search for more than one
    // character answers false.
    EXPECT_FALSE(HasChar(u"12-34"_qs, u"2-"_qs));
}

TEST(Texts, ReplaceAllNeverRescansItsReplacement)
{
    // The replacement contains the searched "&" itself, so reading on from inside it would replace
    // the same character again and again.
    EXPECT_EQ(ReplaceAll(u"a&b&&c"_qs, u"&"_qs, u"&amp;"_qs), u"a&amp;b&amp;&amp;c"_qs);
    // Matches are taken from the left and do not overlap: the first two letters become "b" and the
    // third is left over.
    EXPECT_EQ(ReplaceAll(u"aaa"_qs, u"aa"_qs, u"b"_qs), u"ba"_qs);
    EXPECT_EQ(ReplaceAll(u"xyz"_qs, u""_qs, u"q"_qs), u"xyz"_qs);
    EXPECT_EQ(ReplaceAll(u"홍길동 님"_qs, u" 님"_qs, u""_qs), u"홍길동"_qs);
}

TEST(Texts, TextBeforeAndAfter)
{
    // The first separator splits the text, and later ones stay in the second part, as in "a=b=c".
    // When no separator is found both parts are empty, so a caller cannot tell that from a text
    // that is just the separator.
    const struct {
        const char16_t *text, *sep, *before, *after;
    } cases[] = {
        {u"key=value", u"=", u"key", u"value"},
        {u"a=b=c", u"=", u"a", u"b=c"},
        {u"=value", u"=", u"", u"value"},
        {u"key=", u"=", u"key", u""},
        {u"key", u"=", u"", u""},
        {u"key", u"", u"", u""},
        {u"ab", u"abc", u"", u""},   // separator longer than the text
        {u"=", u"=", u"", u""},      // fewer than 2 characters
        {u"가", u"가", u"", u""},    // two bytes: may hold a separator
        {u"이름:홍", u":", u"이름", u"홍"},
        {u"a::b", u"::", u"a", u"b"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text), sep = QString::fromUtf16(c.sep);
        EXPECT_EQ(TextBefore(text, sep), QString::fromUtf16(c.before)) << text.toStdString();
        EXPECT_EQ(TextAfter(text, sep), QString::fromUtf16(c.after)) << text.toStdString();
    }
    EXPECT_EQ(TextBeforeChar(u"12/34/56"_qs, u"/"_qs), u"12"_qs);
    EXPECT_EQ(TextBeforeChar(u"/34"_qs, u"/"_qs), u""_qs);
    EXPECT_EQ(TextBeforeChar(u""_qs, u"/"_qs), u""_qs);
    // Unlike TextBefore, this function returns the whole text when the character is not found.
    EXPECT_EQ(TextBeforeChar(u"1234"_qs, u"/"_qs), u"1234"_qs);
}

TEST(Texts, LineBreaks)
{
    // Blanks before a break go with it, but CR and LF each become a slash, so one Windows line end
    // gives two. Blanks at the end of a text without a break are kept.
    const TextCase slash[] = {
        {u"a  \r\nb"_qs, u"a//b"_qs},
        {u"a \nb \n"_qs, u"a/b/"_qs},
        {u"  \r"_qs, u"/"_qs},
        {u"no breaks  "_qs, u"no breaks  "_qs},
    };
    for (const TextCase& c : slash)
        EXPECT_EQ(LineBreaksToSlash(c.in), c.out) << c.in.toStdString();

    // Here CR LF, CR and LF each count as one break. Lines are trimmed and empty ones skipped, so
    // several breaks in a row leave a single blank.
    const TextCase join[] = {
        {u"one\r\ntwo\r\nthree"_qs, u"one two three"_qs},
        {u"one\ntwo"_qs, u"one two"_qs},
        {u"one\rtwo"_qs, u"one two"_qs},
        {u"one\r\n\r\n  two  "_qs, u"one two"_qs},
        {u"  single  "_qs, u"single"_qs},
        {u"혈압\r\n높음"_qs, u"혈압 높음"_qs},
        {u""_qs, u""_qs},
    };
    for (const TextCase& c : join)
        EXPECT_EQ(JoinLines(c.in), c.out) << c.in.toStdString();
}

TEST(Texts, ThousandsCommas)
{
    // Commas are set by counting three characters from the right, whatever they are. "-123" has
    // four characters and so gets a comma after its sign.
    const TextCase cases[] = {
        {u""_qs, u""_qs},
        {u"123"_qs, u"123"_qs},
        {u"1234"_qs, u"1,234"_qs},
        {u"1234567"_qs, u"1,234,567"_qs},
        {u"123456"_qs, u"123,456"_qs},
        {u"-123"_qs, u"-,123"_qs},  // the sign counts as a digit
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(AddThousandsCommas(c.in), c.out) << c.in.toStdString();
}

TEST(Texts, FloatTextBlankZero)
{
    // Zero in any spelling becomes an empty text, while a text of blanks comes back as it was.
    // Other numbers are written again with at most fifteen significant digits. The exponent form
    // starts at 0.000001 on the small side and, on the large side, at the sixteen-digit number.
    const TextCase cases[] = {
        {u""_qs, u""_qs},
        {u"   "_qs, u"   "_qs},
        {u"0"_qs, u""_qs},
        {u"0.000"_qs, u""_qs},
        {u"-0"_qs, u""_qs},
        {u"12.50"_qs, u"12.5"_qs},
        {u" 007 "_qs, u"7"_qs},
        {u"-3.25"_qs, u"-3.25"_qs},
        {u"1e3"_qs, u"1000"_qs},
        {u"0.1"_qs, u"0.1"_qs},
        {u"0.00001"_qs, u"0.00001"_qs},
        {u"0.000001"_qs, u"1E-6"_qs},
        {u"123456789012345"_qs, u"123456789012345"_qs},
        {u"1234567890123456"_qs, u"1.23456789012346E15"_qs},
        {u"1e20"_qs, u"1E20"_qs},
        {u"0.30000000000000004"_qs, u"0.3"_qs},  // fifteen significant digits
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(FloatTextBlankZero(c.in), c.out) << c.in.toStdString();
    // A thousands comma is refused too, so a number formatted by AddThousandsCommas cannot be
    // passed back in.
    for (const char16_t* bad : {u"abc", u"1,000", u"12a", u"inf", u"nan", u"--1"})
        EXPECT_THROW(FloatTextBlankZero(QString::fromUtf16(bad)), ConversionError) << QString::fromUtf16(bad).toStdString();
}

// n counts decimals. A negative n rounds left of the point, so -1 turns 15 into 20.
struct RoundCase {
    int n;
    double value;
    double expected;
};

TEST(Rounding, HalfUpTruncAndPowersOfTen)
{
    // The value is a double, so the half is judged on what binary holds: 2.675 lies just below its
    // decimal text and rounds down to 2.67. Values that binary holds exactly, such as 0.125 and
    // 2.5, round away from zero.
    const RoundCase halfUp[] = {
        {1, 2.25, 2.3},  {1, -2.25, -2.3}, {0, 2.5, 3},     {0, -2.5, -3},   {0, 3.5, 4},
        {2, 2.675, 2.67},  // 267.49999...: just below the half
        {2, 1.005, 1.0},   // 100.49999...
        {0, 2.4999, 2},  {2, 0.125, 0.13}, {0, 0, 0},       {-1, 15, 20},    {3, 1.23456, 1.235},
    };
    // The results are fractions that binary cannot hold exactly, so the comparison allows a few
    // units in the last place.
    for (const RoundCase& c : halfUp)
        EXPECT_DOUBLE_EQ(RoundHalfUp(c.n, c.value), c.expected) << c.n << " " << c.value;

    // Digits are cut off towards zero, so -2.29 becomes -2.2 and not -2.3.
    const RoundCase trunc[] = {
        {1, 2.29, 2.2}, {1, -2.29, -2.2}, {0, 9.99, 9}, {2, 1.239, 1.23}, {0, -0.5, 0},
    };
    for (const RoundCase& c : trunc)
        EXPECT_DOUBLE_EQ(TruncDecimals(c.n, c.value), c.expected) << c.n << " " << c.value;

    // The power counts the other way round from the decimals above: 1 means tens and 3 means
    // thousands, so 500 becomes 1000 and 499.9 becomes 0. A negative power gives 0, and a result
    // too large for an int stops at 2147483647.
    const struct {
        int power;
        double value;
        int expected;
    } pow10[] = {
        {1, 1234, 1230}, {1, 1235, 1240}, {1, -1235, -1240}, {2, 1250, 1300}, {0, 2.5, 3},
        {3, 499.9, 0},   {3, 500, 1000},  {-1, 1234, 0},     {1, 1e12, 2147483647},
    };
    for (const auto& c : pow10)
        EXPECT_EQ(RoundToPowerOf10(c.power, c.value), c.expected) << c.power << " " << c.value;
}

}  // namespace
