// The bulk reservation of a workplace: the file, row, number and amount rules
// as tables; the row marks driven by the mouse; the screen offscreen on both
// engines (an employee file reserved, a duplicate number stopping the run, the
// list sorted, exported and cancelled, the reception forms per check box).
#include "../results/ResultScreenKit.h"
#include "platform/core/Format.h"
#include "support/ScreenDriver.h"
#include "support/BadFiles.h"
#include "support/ShortReadFile.h"
#include "support/ProgramDay.h"
#include "app/common/Utilities.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Transaction.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Printers.h"
#include "platform/text/Cp949.h"
#include "screens/reception/BulkReservation.h"
#include "screens/reception/Reception.h"
#include "records/master/RIMPATBAT.h"
#include "support/TwoWorkstations.h"
#include "app/common/ExamineeNumber.h"
#include "app/kit/RowMarks.h"
#include "screens/reception/TIMD002F1.h"
#include "screens/reception/TIMD002F1Print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QMouseEvent>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The eight digit form is that of the date columns, so the text can be compared with EXMDAT and
// ORDDAT as it stands. It reads the computer's date; the tests that need a fixed day put a
// ProgramDay in place and write their dates out.
QString imdToday() { return QDate::currentDate().toString(QStringLiteral("yyyyMMdd")); }
// The year is part of two keys used below: EXAMYY of the package and item tables, and the number
// counter in IMOCODMT, whose DTLCOD is the year followed by the form, such as the year and "A".
QString imdYear() { return imdToday().left(4); }

}  // namespace

// ---- Rules without a database ----

TEST(BulkFile, FieldsAreReadAsASpreadsheetWritesThem)
{
    // A comma at the end of a line closes the last field and opens no new one, except where the
    // line is exactly one field short of the layout. With 3 fields, "a,b," closes two, so the
    // comma is taken as standing before an empty third; "a," closes one, stays one field long and
    // can still be refused as short. A count of 0 means that no layout is known, and "a,b,c," is
    // then simply three fields.
    struct Case {
        const char* line;
        int fields;  // of the layout
        QStringList read;
    } cases[] = {
        {"a,b,c", 0, {"a", "b", "c"}},
        {"a,b,c,", 0, {"a", "b", "c"}},  // each field ended by ","
        {" a , b ,", 0, {"a", "b"}},
        {"no comma", 0, {"no comma"}},
        {",,", 0, {"", ""}},
        {"", 0, {}},
        // Quoted: commas and doubled quotes are the field's text, stored once unquoted.
        {"1,\"110동, 1203호\",02-123-4567", 0, {"1", "110동, 1203호", "02-123-4567"}},
        {"\"3\"\"층 근무\",", 0, {"3\"층 근무"}},
        {"\"\",\"\"\"\",\" , \"", 0, {"", "\"", ","}},
        {" \"a, b\" ,c", 0, {"a, b", "c"}},
        {"3\"층,b", 0, {"3\"층", "b"}},    // a quote inside a field is as written
        {"\"ab\"cd,e", 0, {"abcd", "e"}},  // what stands after a closing quote belongs to its field
        {"a,\"b,\"", 0, {"a", "b,"}},      // a last comma inside quotes ends no field
        {"a,\"\"", 0, {"a", ""}},          // a last field written "" is a field
        // A spreadsheet's line of the layout's fields, its last one empty, ends with ",".
        {"a,b,", 3, {"a", "b", ""}},
        {"a,b,c,", 3, {"a", "b", "c"}},
        {"a,b,c,,", 3, {"a", "b", "c", ""}},
        {"a,", 3, {"a"}},
    };
    // The field count is printed with the line because the same text can give different results
    // with different counts, as "a,b,c," does in the rows for 0 and 3.
    for (const Case& c : cases)
        EXPECT_EQ(bulk::SplitFileLine(QString::fromUtf8(c.line), c.fields), c.read) << c.line << " " << c.fields;
}

// Writes a small file in code page 949 and reads it back through the path form of ReadFieldFile.
// No field count is given, so the header may have two fields and the row three without the file
// being refused.
TEST(BulkFile, ReadsCodePage949LinesAndRefusesAnUnreadableFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("emp.csv");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(cp949::encode(QStringLiteral("주민등록번호,수진번호,\r\n8001011234567,,홍길동,\r\n")));
    f.close();
    const bulk::FileLines read = bulk::ReadFieldFile(path);
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.lines.size(), 2);  // the final line break ends a line, it adds none
    // The empty second field stays in its place. Were it dropped, the name would move into the
    // number's column.
    EXPECT_EQ(read.lines[1], (QStringList{"8001011234567", "", "홍길동"}));

    // A file that cannot be opened gives a result with ok false and the file's name in the error,
    // not an exception, so the caller has one place to look.
    const bulk::FileLines missing = bulk::ReadFieldFile(dir.filePath("none.csv"));
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.contains("none.csv"));
}

// Shows that a file is taken whole or not at all: a short line, an open quote, a control character
// or a read that stops early leaves no lines behind, not even the good ones before the fault.
TEST(BulkFile, AShortReadOrALineCutBeforeItsLastFieldRefusesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("emp.csv");
    // One complete line of the layout: 29 times "1", each ended by a comma, 58 characters in all.
    // The cases below cut it or damage it.
    const QString full = QStringList(bulk::kEmployeeFields, "1").join(',') + ',';
    // The QFile is local to the lambda, so it is closed and its bytes are on the disk before
    // ReadFieldFile opens the same path. Truncate keeps the tail of a longer earlier case from
    // staying in the file.
    auto write = [&](const QByteArray& bytes) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    // The cut case drops 4 characters, two fields with their commas, and leaves 27. Dropping 2
    // would leave 28 fields and a last comma, which the splitting rule reads as a whole line with
    // an empty last field. Tabs separate nothing, so the tabbed line counts as one field. The
    // unclosed quote is reported at the line that opens it, not at the end of the file.
    struct Case {
        QByteArray bytes;
        const char* error;  // empty: read
    } cases[] = {
        {("header,\r\n" + full + "\r\n" + full + "\r\n").toUtf8(), ""},
        {("header,\r\n" + full + "\r\n" + full.left(full.size() - 4)).toUtf8(),
         "파일의 3번째 줄의 자료가 27개 항목뿐입니다(29개 항목이어야"},
        {("header,\r\n" + full + "\r\n\r\n").toUtf8(), ""},  // a blank line fills no column
        {"header,\r\n1\t2\t3\r\n", "파일의 2번째 줄의 자료가 1개 항목뿐입니다"},
        // A quote opened and never closed would take the rest of the file into one field.
        {("header,\r\n" + full + "\r\n\"" + full + "\r\n" + full + "\r\n").toUtf8(),
         "파일의 3번째 줄에서 연 따옴표(\")가 닫히지 않았습니다."},
        {"header,\r\n" + full.toUtf8().replace(2, 1, QByteArray(1, '\0')) + "\r\n",
         "파일의 2번째 줄에 글자가 아닌 내용(제어 문자)이 있습니다."},
    };
    for (const Case& c : cases) {
        write(c.bytes);
        const bulk::FileLines read = bulk::ReadFieldFile(path, bulk::kEmployeeFields);
        // An empty expected error stands for a file that must be read. The contains check on the
        // next line holds for it too, as each text contains the empty one.
        EXPECT_EQ(read.ok, !*c.error) << c.error;
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.error))) << read.error.toStdString();
        // The error closes with the sentence that nothing was loaded, and the empty list has to
        // bear it out; a caller that ignored ok would otherwise work on part of a file.
        if (*c.error) {
            EXPECT_TRUE(read.lines.isEmpty());
            EXPECT_TRUE(read.error.endsWith("불러온 자료는 없습니다.")) << read.error.toStdString();
        }
    }
    // The same 200000 bytes are first read in the plain way and accepted. The refusals in the loop
    // after it therefore come from the interrupted reading and not from the content.
    write(QByteArray(200000, ','));
    EXPECT_TRUE(bulk::ReadFieldFile(path).ok);
    // Both ways of stopping are tried because a read that merely ends early need not look like an
    // error to the reader. The file's path must be in the message in either case.
    for (ShortReadFile::Mode mode : {ShortReadFile::EndsEarly, ShortReadFile::FailsMidway}) {
        ShortReadFile f(path, 70000, mode);
        const bulk::FileLines read = bulk::ReadFieldFile(f);
        EXPECT_FALSE(read.ok) << mode;
        EXPECT_TRUE(read.lines.isEmpty());
        EXPECT_TRUE(read.error.contains(path)) << read.error.toStdString();
    }
}

// The same text in three encodings has to give the same fields. UTF-8 without its mark and code
// page 949 carry nothing in front that tells them apart, so the reader has to decide by the
// content.
TEST(BulkFile, UnicodeWithOrWithoutItsMarkAndCodePage949ReadAlike)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("emp.csv");
    const QString text = QStringLiteral("주민등록번호,수진번호,\r\n8001011234567,,홍길동,\r\n");
    for (const QByteArray& bytes : {text.toUtf8(), "\xEF\xBB\xBF" + text.toUtf8(), cp949::encode(text)}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        const bulk::FileLines read = bulk::ReadFieldFile(path);
        ASSERT_TRUE(read.ok);
        // The first header name is checked because a byte order mark that was not removed would
        // stick to it and to no other field.
        EXPECT_EQ(read.lines.value(0).value(0), "주민등록번호");
        EXPECT_EQ(read.lines.value(1), (QStringList{"8001011234567", "", "홍길동"}));
    }
}

TEST(BulkFile, AQuotedLineBreakIsABlankOfItsFieldAndLinesAreNamedAsTheFileHasThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("emp.csv");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first employee takes two lines of the file, since the break stands inside quotes. The
    // file has four lines but gives three entries, and the carriage return and line feed together
    // become one blank.
    f.write(
        cp949::encode(QStringLiteral("주민등록번호,동이하주소,전화번호\r\n"
                                     "8001011234567,\"110동\r\n1203호\",02-123-4567\r\n"
                                     "7001011234561,2층,02-1\r\n")));
    f.close();
    // The count of 3 is given here, so this also shows that a quoted break does not make the line
    // look short and that lines without a last comma are complete.
    const bulk::FileLines read = bulk::ReadFieldFile(path, 3);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    ASSERT_EQ(read.lines.size(), 3);
    EXPECT_EQ(read.lines[1], (QStringList{"8001011234567", "110동 1203호", "02-123-4567"}));
    EXPECT_EQ(read.lines[2], (QStringList{"7001011234561", "2층", "02-1"}));
    // A short line after the quoted break is named by the line of the file it stands on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The short line is the third record but the fourth line of the file, because the second
    // record spans two lines. It has two of three fields, and without a last comma there is no
    // sign of an empty third.
    f.write("a,b,c\n1,\"x\ny\",3\n1,2\n");
    f.close();
    const bulk::FileLines cut = bulk::ReadFieldFile(path, 3);
    EXPECT_FALSE(cut.ok);
    EXPECT_TRUE(cut.error.contains("파일의 4번째 줄의 자료가 2개 항목뿐입니다(3개 항목이어야 합니다)."))
        << cut.error.toStdString();
}

TEST(BulkRows, DatesAreReadInTheFormsSpreadsheetsWriteThem)
{
    // The century of a two digit year needs a point of reference, so the program's day is fixed.
    // On this day 46 is read as 2046 and 47 as 1947; 20 is 2020 and 98 is 1998.
    ProgramDay today(QDate(2026, 3, 2));
    // Separators may be mixed and blanks may surround the parts, but year, month and day must be
    // there and name a day of the calendar. February 30th, the 29th of February 2021 and month 13
    // give an empty result, as do a year alone, a bare five digit number and a month and day
    // without a year.
    struct Case {
        const char* field;
        const char* day;  // empty: names no day
    } cases[] = {
        {"20200302", "20200302"},
        {"2020-03-02", "20200302"},
        {"2020-3-2", "20200302"},
        {"2020/3/2", "20200302"},
        {"2020/03/02", "20200302"},
        {"2020.3.2.", "20200302"},
        {"2020.3.2", "20200302"},
        {"2020. 3. 2.", "20200302"},
        {"20. 3. 2.", "20200302"},
        {" 20. 3. 2. ", "20200302"},
        {"46. 1. 1.", "20460101"},
        {"47. 1. 1.", "19470101"},
        {"98. 7. 1.", "19980701"},
        {"2020-01. 05", "20200105"},
        {"2020-02-30", ""},
        {"2021/2/29", ""},
        {"2020/13/1", ""},
        {"20200230", ""},
        {"2032", ""},
        {"2020-03", ""},
        {"43892", ""},
        {"2020년 3월 2일", ""},
        {"", ""},
        {"3. 2.", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bulk::FileDay(QString::fromUtf8(c.field)), c.day) << c.field;
}

// Normalising gives the file's words the form the database stores. Three rows are used: one mostly
// empty to show the defaults, one filled differently, and one whose dates are wrong.
TEST(BulkRows, NormalisationOfTheEmployeeFields)
{
    // The positions are those of the header line employeeFile writes, counted from 0: 0 주민등록번호, 5
    // 검진일자, 6 검진종류, 7 간염, 11 사무직, 13 입사일자, 18 사업장부담, 20 우편번호, 28 국고지원. The employee grid has the
    // same columns.
    QStringList f(bulk::kEmployeeFields);
    f[0] = "800101-1234567";
    f[6] = "1";
    f[7] = "대상";
    f[9] = "소음///분진";
    f[11] = "사무직";
    f[13] = "2020-01. 05";
    f[20] = "123-456";
    // The second argument is the run date. It takes the place of an empty 검진일자, while an empty
    // 입사일자 is left alone, since a hire date may be missing.
    const QStringList n = bulk::NormalizeEmployeeRow(f, "20260105");
    EXPECT_EQ(n[0], "800101-1234567");  // the grid keeps the dash
    EXPECT_EQ(n[5], "20260105");        // an empty date is the run date
    EXPECT_EQ(n[6], "01");
    EXPECT_EQ(n[7], "1");
    EXPECT_EQ(n[9], "소음,분진");
    EXPECT_EQ(n[11], "1");
    EXPECT_EQ(n[13], "20200105");
    EXPECT_EQ(n[18], "N");
    EXPECT_EQ(n[20], "123456");
    EXPECT_EQ(n[28], "N");
    f[5] = "2026.03.04";
    f[7] = "비대상";
    f[11] = "2";
    f[13] = "20. 3. 2.";
    // Three slashes stand for a comma. The blank after them in the address is kept, so "서울 중구///
    // 세종대로" becomes "서울 중구, 세종대로", while the remark gets a comma without a blank. The quote is
    // ordinary text at this point.
    f[17] = "3\"층///4층 근무";
    f[20] = "4524";
    f[21] = "서울 중구/// 세종대로";
    const QStringList m = bulk::NormalizeEmployeeRow(f, "20260105");
    EXPECT_EQ(m[5], "20260304");
    EXPECT_EQ(m[7], "2");
    EXPECT_EQ(m[11], "2");
    EXPECT_EQ(m[13], "20200302");
    EXPECT_EQ(m[17], "3\"층,4층 근무");
    EXPECT_EQ(m[20], "04524");  // the zero a spreadsheet drops from the number
    EXPECT_EQ(m[21], "서울 중구, 세종대로");
    // A date that names no day stays as written, for the refusal to quote; read again, the row is the same.
    f[5] = "2026/2/30";
    f[13] = "2020-02-30";
    const QStringList bad = bulk::NormalizeEmployeeRow(f, "20260105");
    EXPECT_EQ(bad[5], "2026/2/30");
    EXPECT_EQ(bad[13], "2020-02-30");
    // Normalising twice must equal normalising once: "04524" may not gain another zero, "01" may
    // not grow, and a date already in eight digits must be read as itself. The row with the wrong
    // dates has to be stable as well, so that its refusal keeps quoting the file.
    EXPECT_EQ(bulk::NormalizeEmployeeRow(m, "20260105"), m);
    EXPECT_EQ(bulk::NormalizeEmployeeRow(bad, "20260105"), bad);
    // The codes are trimmed and an end "+" leaves an empty last code. The empty one is kept here,
    // and the checks further on have to cope with it.
    EXPECT_EQ(bulk::SplitFactors(" N001 + N002 +"), (QStringList{"N001", "N002", ""}));
}

TEST(BulkRows, RowsThatCannotBeReservedAreNamed)
{
    // These are the hard refusals: 11 digits instead of 13, a letter among the digits, month 13
    // and a date of seven digits. The first row has a wrong check digit and passes, because that
    // is a doubt for the clerk to settle and not a refusal.
    struct Case {
        const char *resno, *date;
        bool refused;
    } cases[] = {
        {"800101-1234567", "20260105", false}, {"80010112345", "20260105", true},
        {"800101-123456X", "20260105", true},  {"8001011234567", "20261305", true},
        {"8001011234567", "2026010", true},
    };
    for (const Case& c : cases) {
        QStringList f(bulk::kEmployeeFields);
        f[0] = c.resno;
        f[2] = "홍길동";
        f[5] = c.date;
        // The 7 is the row's place in the list as the user counts it and goes unchanged into the
        // sentence, followed by the name in brackets.
        const QString why = bulk::RowRefusal(f, 7);
        EXPECT_EQ(!why.isEmpty(), c.refused) << c.resno << " " << c.date;
        if (c.refused) {
            EXPECT_TRUE(why.startsWith("7번째 자료 (홍길동)의 ")) << why.toStdString();
        }
        // RowRefusal is the reason with the row's number and name put in front. RefusalReason
        // alone goes into the result column of the grid, where the row is already in view, and the
        // two must not drift apart.
        EXPECT_EQ(why.isEmpty() ? QString() : "7번째 자료 (홍길동)의 " + bulk::RefusalReason(f), why);
    }
    // A hire date is empty or names a day.
    const struct {
        // An empty text means the row is accepted. A refusal quotes the field as it stands in the
        // file, so the clerk can find the value there.
        const char *hired, *refusal;
    } hires[] = {{"", ""},
                 {"20200302", ""},
                 {"2020-02-30", "7번째 자료 (홍길동)의 입사일자가 올바르지 않습니다: \"2020-02-30\""},
                 {"2032", "7번째 자료 (홍길동)의 입사일자가 올바르지 않습니다: \"2032\""}};
    for (const auto& h : hires) {
        QStringList f(bulk::kEmployeeFields);
        f[0] = "800101-1234567";
        f[2] = "홍길동";
        f[5] = "20260105";
        f[13] = h.hired;
        EXPECT_EQ(bulk::RowRefusal(f, 7), QString::fromUtf8(h.refusal)) << h.hired;
    }
    // The desk takes no examinee without a name: the row is named by its number alone.
    QStringList f(bulk::kEmployeeFields);
    // The resident number and the date are both valid, so the missing name is the one thing left
    // to refuse.
    f[0] = "800101-1234560";
    f[5] = "20260105";
    EXPECT_EQ(bulk::RowRefusal(f, 3), "3번째 자료의 사원명이 없습니다.");
}

TEST(BulkRows, TheClerkConfirmsAWrongCheckDigitOrARowWithoutAPackage)
{
    // The check digit, traced for the number used here: the first twelve digits times the weights
    // 2 to 9 and again 2 to 5 add up to 122, 122 leaves 1 when divided by 11, and 11 less 1 is 10,
    // whose last digit is 0. The number ending in 0 is therefore right, and the one ending in 7
    // raises the doubt.
    struct Case {
        const char* resno;
        QStringList codes;
        // Tells whether the workplace's contract has a package for the codes. When it has, an
        // empty code beside a known one raises no doubt. When it has not, the sentence depends on
        // the codes: blank ones are called missing, others are trimmed, joined with "+" and
        // quoted.
        bool offered;
        QStringList doubts;
    } cases[] = {
        {"800101-1234560", {"N001"}, true, {}},
        {"8001011234560", {"N001", ""}, true, {}},
        {"800101-1234567", {"N001"}, true, {"주민등록번호를 잘못 입력하셨습니다."}},
        {"800101-1234560", {""}, false, {"유해인자 코드가 없어 예약할 묶음이 없습니다."}},
        {"800101-1234560", {" x9 ", "Y8"}, false,
         {"유해인자 코드 \"x9+Y8\"은(는) 사업장 계약 묶음에 없어 예약할 묶음이 없습니다."}},
        {"800101-1234567", {}, false,
         {"주민등록번호를 잘못 입력하셨습니다.", "유해인자 코드가 없어 예약할 묶음이 없습니다."}},
    };
    for (const Case& c : cases) {
        QStringList f(bulk::kEmployeeFields);
        f[0] = c.resno;
        EXPECT_EQ(bulk::RowDoubts(f, c.codes, c.offered), c.doubts) << c.resno << " " << c.codes.join('+').toStdString();
    }
    // The grid shows one verdict for a row, so several doubts are put behind one heading in the
    // order RowDoubts gives them: the number first, then the package.
    EXPECT_EQ(bulk::DoubtVerdict({"가.", "나."}), "확인 필요: 가. 나.");
    // The selector takes the age on the row's examination day, whatever today is.
    const struct {
        // Born on the first of January 1985, the examinee is 40 on 10 March 2025 and gets "07",
        // but 41 on 5 January 2026 and gets "02". At 66 the result is "07" again, and at 45 it is
        // "02". The same person can thus get another selector when the examination day moves into
        // the next year.
        const char* resno;
        const char* examDate;
        const char* selector;
    } selectors[] = {{"850101-1234560", "20250310", "07"}, {"850101-1234560", "20260105", "02"},
                     {"590101-1234560", "20250310", "07"}, {"800101-1234560", "20250310", "02"}};
    for (const auto& s : selectors)
        EXPECT_EQ(bulk::PackageSelector(s.resno, s.examDate), s.selector) << s.resno << " " << s.examDate;
}

TEST(BulkFile, AWorkbookOrAFileOfNoTextIsRefusedSayingWhatTheScreenReads)
{
    QTemporaryDir dir;
    // The first byte string holds zero bytes, so its length is given; without it QByteArray would
    // stop at the first zero and the start of the file would be lost. The noise file begins with a
    // control character, which makes its very first line the one that is refused.
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* said;
    } cases[] = {
        {"book.xlsx", QByteArray("PK\x03\x04\x14\x00\x06\x00\x08\x00", 10) + binaryNoise(2000),
         "엑셀 통합 문서나 압축 파일입니다. "},
        {"book.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + binaryNoise(2000),
         "엑셀 통합 문서나 압축 파일입니다. "},
        {"noise.csv", QByteArray(1, '\x01') + binaryNoise(2000), "파일의 1번째 줄에 "},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.name);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        const bulk::FileLines read = bulk::ReadFieldFile(path, bulk::kEmployeeFields);
        EXPECT_FALSE(read.ok) << c.name;
        EXPECT_TRUE(read.lines.isEmpty());
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.said))) << read.error.toStdString();
        // A file whose first line is already no text is probably of the wrong kind, so the message
        // adds which files the screen can read.
        EXPECT_TRUE(read.error.contains(bulk::ReadableFile())) << read.error.toStdString();
        EXPECT_TRUE(read.error.endsWith("불러온 자료는 없습니다.")) << read.error.toStdString();
    }
    // A line further down that holds no text names its line only.
    const QString path = dir.filePath("late.csv");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The header is good text here and the control character stands in the second line. The file
    // is then of the right kind with one damaged line, and the hint about readable files would
    // only distract.
    f.write("header,\r\n" + QByteArray(bulk::kEmployeeFields, ',').replace(3, 1, "\x02") + "\r\n");
    f.close();
    const bulk::FileLines read = bulk::ReadFieldFile(path, bulk::kEmployeeFields);
    EXPECT_TRUE(read.error.contains("파일의 2번째 줄에 글자가 아닌 내용(제어 문자)이 있습니다.")) << read.error.toStdString();
    EXPECT_FALSE(read.error.contains(bulk::ReadableFile()));
}

TEST(BulkNumbers, StartValuesAndNumberTexts)
{
    // The start value is the last number taken before the first one is given out, hence start plus
    // 1 below. For "vemar" and form A that is 21001, written as S6 and the five digits; for
    // another site 0 gives 26 followed by 000001. Form B starts higher, so the two forms' numbers
    // do not meet at the start.
    struct Case {
        const char *site, *form;
        qint64 start;
        const char* first;
    } cases[] = {
        {"vemar", "A", 21000, "S621001"},
        {"vemar", "B", 75000, "S675001"},
        {"other", "A", 0, "26000001"},
        {"other", "B", 50000, "26050001"},
    };
    for (const Case& c : cases) {
        // The key is the year of the date and the form. Each form counts for itself, and a new
        // year begins a new counter.
        const QString key = bulk::CounterKey("20260105", c.form);
        EXPECT_EQ(key, QString("2026") + c.form);
        EXPECT_EQ(bulk::CounterStart(c.site, c.form), c.start) << c.site << c.form;
        EXPECT_EQ(desk::ExamineeNumberText(c.site, key, c.start + 1), c.first) << c.site << c.form;
    }
}

TEST(BulkPackages, VisitNameAndCode)
{
    QStringList many;
    // The names contain a blank to show that blanks are taken out. Of 23 names 21 are kept, which
    // makes 20 plus signs, so the last one in the result is number 21.
    for (int i = 1; i <= 23; ++i)
        many << QStringLiteral("묶 음%1").arg(i);
    const QString name = bulk::VisitPackageName(many);
    EXPECT_EQ(name.count('+'), 20);
    EXPECT_TRUE(name.startsWith("묶음1+묶음2+"));
    EXPECT_TRUE(name.endsWith("+묶음21"));
    EXPECT_EQ(bulk::VisitPackageName({}), "");
    // The visit's code is "P" followed by the kinds of its packages. The second argument, the kind
    // of the examination, is used when there is no package at all, which is how a row confirmed
    // without one gets "P01".
    EXPECT_EQ(bulk::VisitPackageCode({"02", "07"}, "01"), "P0207");
    EXPECT_EQ(bulk::VisitPackageCode({}, "01"), "P01");
}

TEST(BulkAmounts, SplitOfTheBillingCodes)
{
    using G = rcpt::ChargeGroup;
    struct Case {
        const char* what;
        std::vector<G> groups;
        const char *seq, *custyp;
        double disrat;
        // Consultation in the first round: the workplace pays 1000 and the 300 by which 800
        // exceeds the insurance's 500, so 1300 and 500. In the second round the 300 is not added
        // and the workplace pays 1000. The oral items work the same way: 1000 less 300 leaves 700,
        // with 300 for the insurance.
        qint64 C, I;
    } cases[] = {
        {"items only", {{"EXMSUM", 12000, 3004}}, "1", "N", 0, 12000, 3000},
        {"workplace takes the insurance part", {{"EXMSUM", 12000, 3004}}, "1", "Y", 0, 15000, 0},
        {"discount, whole then tens", {{"EXMSUM", 12345, 0}}, "1", "N", 10, 11110, 0},
        {"consultation on both sides", {{"OY001", 0, 500}, {"OY211", 800, 0}, {"EXMSUM", 1000, 0}}, "1", "N", 0,
         1300, 500},
        {"second round counts two rows", {{"OY001", 0, 500}, {"OY211", 800, 0}, {"EXMSUM", 1000, 0}}, "2", "N", 0,
         1000, 500},
        {"oral items net", {{"OY007", 0, 300}, {"OY0071", 1000, 0}}, "1", "N", 0, 700, 300},
        {"ignored codes", {{"OY0004", 999, 999}}, "1", "N", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const bulk::Split s = bulk::SplitAmounts(c.groups, c.seq, c.custyp, c.disrat);
        EXPECT_EQ(s.C, c.C) << c.what;
        EXPECT_EQ(s.I, c.I) << c.what;
        // The visit's total is the sum of the rounded parts, not a figure rounded by itself, so
        // the three stored amounts agree.
        EXPECT_EQ(s.PKGAMT, c.C + c.I) << c.what;
    }
}

// ---- Row marks ----

class RowMarks : public ::testing::Test {
protected:
    // Row 0 is the heading and rows 1 to 4 are data. Column 5 holds the marks. Column 0 has to be
    // filled, because a row whose first cell is empty counts as empty and cannot be marked. The
    // grid gets a size and is shown so that its cells have positions the mouse events can aim at.
    void SetUp() override
    {
        grid.setColCount(6);
        grid.setRowCount(5);
        grid.setFixedRows(1);
        for (int r = 1; r < 5; ++r)
            grid.setCells(0, r, QString::number(r));
        grid.resize(400, 300);
        grid.show();
        marker = new kit::RowMarker(&grid, 5, true);
    }
    // The middle of the row's cell in column 1, in the coordinates of the viewport, which is the
    // widget that receives the mouse events.
    QPoint at(int row) const { return grid.visualRect(grid.model()->index(row, 1)).center(); }
    // Sends a press and a release straight to the viewport. sendEvent returns after the event was
    // handled, so the marks can be read on the next line without running the event loop. The
    // release names its button but lists none as still held, as Qt reports a real one.
    void click(int row, Qt::KeyboardModifiers keys = {}, Qt::MouseButton b = Qt::LeftButton)
    {
        const QPointF pos = at(row);
        const QPointF global = grid.viewport()->mapToGlobal(pos);
        QMouseEvent press(QEvent::MouseButtonPress, pos, global, b, b, keys);
        QApplication::sendEvent(grid.viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, pos, global, b, Qt::NoButton, keys);
        QApplication::sendEvent(grid.viewport(), &release);
    }
    // Collects the marked rows in ascending order, so a test can compare them with a plain list
    // whatever the order of the clicks. The const_cast is there because IsMarked takes a pointer
    // to a grid that is not const; nothing is changed through it.
    QList<int> marked() const
    {
        QList<int> rows;
        for (int r = 1; r < grid.rowCount(); ++r)
            if (kit::IsMarked(const_cast<StringGrid*>(&grid), 5, r))
                rows << r;
        return rows;
    }
    StringGrid grid;
    kit::RowMarker* marker = nullptr;
};

TEST_F(RowMarks, ClicksMarkTheSelectionCtrlTogglesAndKeepsTheLast)
{
    click(2);
    EXPECT_EQ(marked(), QList<int>{2});
    click(3, Qt::ControlModifier);
    EXPECT_EQ(marked(), (QList<int>{2, 3}));
    click(2, Qt::ControlModifier);
    EXPECT_EQ(marked(), QList<int>{3});
    click(3, Qt::ControlModifier);  // the last mark stays
    EXPECT_EQ(marked(), QList<int>{3});
    // A plain click drops the earlier marks and leaves row 1 as the start of the range that Shift
    // extends to row 3.
    click(1);
    click(3, Qt::ShiftModifier);
    EXPECT_EQ(marked(), (QList<int>{1, 2, 3}));
    // A right click on an unmarked row adds it and keeps the others, where a plain left click
    // would have replaced them.
    click(4, {}, Qt::RightButton);
    EXPECT_EQ(marked(), (QList<int>{1, 2, 3, 4}));
}

TEST_F(RowMarks, NothingWhileTheCurrentRowIsEmptyAndMarkedRowsArePainted)
{
    click(2);
    // Emptying the first cell is what makes row 3 an empty row; the other cells are not touched.
    grid.setCells(0, 3, QString());
    click(3);                       // an empty row: it becomes current, the marks stay
    click(4, {}, Qt::RightButton);  // nor does a right click mark while it is current
    EXPECT_EQ(marked(), QList<int>{2});
    EXPECT_TRUE(marker->isPainted(2));
    EXPECT_FALSE(marker->isPainted(3));
    // The row under the cursor and the other marked rows have different backgrounds, so the
    // current one can still be found among many marked ones.
    const kit::MarkedLook current = kit::MarkedRowLook(true), other = kit::MarkedRowLook(false);
    EXPECT_EQ(current.background, QColor(0xC0, 0xDC, 0xC0));
    EXPECT_EQ(other.background, QColor(0xFE, 0xF4, 0xE2));
    EXPECT_EQ(current.text, QColor(Qt::blue));
    EXPECT_EQ(current.font.family(), "굴림체");
    EXPECT_EQ(current.font.pointSize(), 9);
}

// ---- The screen ----

namespace {

// Reads one label from the first page of a printed document. A barcode keeps its text in data and
// the other kinds in lines, which are joined here. A document without pages or a name not on the
// page gives an empty text.
QString imdLabel(const report::Document& d, const char* name)
{
    const report::Item* it = d.pages.value(0).first(QLatin1String(name));
    return it ? (it->kind == report::ItemKind::Barcode ? it->data : it->lines.join(QLatin1Char('\n'))) : QString();
}

}  // namespace

class BulkReservation : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMCUSTMT", "IMCUSTAT", "IMPAKCMT", "IMPAKGMT",
                "IMPAKGDT", "QVSITEMT", "IMOCODMT", "IMRECEMT", "IMEXAMAT", "IMPOLL1T", "IMPOL01T",
                "IMPOL02T", "IMPOL04T", "IMPOL07T", "IMPOLTOT"};
    }
    // Fills in what each booking needs: the workplace, the names behind the combo boxes, the
    // contract's package and that package for the current year with one priced item. It stops when
    // the base class reports that it is not ready, as there would be nothing to write to.
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // A site code other than "vemar", so new examinees get the plain numbers, the year's two
        // digits and six more. It is a global and is cleared again in TearDown.
        G_SiteCode = "HOSP";
        put("IMCUSTMT", {{"CUSTCD", "W1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"DISRAT", "0"},
                         {"OPENNO", "12345678"}});
        // The first entry is written out as a tuple so that the type of the list can be deduced;
        // the others follow it. choose() looks for these codes in the combo boxes.
        for (auto [g, c, n] : {std::tuple{"SBK", "1", "상반기"}, {"TYP", "A", "일반"}, {"KND", "01", "일반검진"},
                               {"KND", "02", "특수검진"}, {"SEQ", "1", "1차"}})
            put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", n}, {"USETYP", "Y"}});
        // The noise package of the workplace's contract and its one item.
        put("IMPAKCMT", {{"CUSTCD", "W1"}, {"EXMKND", "02"}, {"EXMSEQ", "1"}, {"PKGCOD", "N001"},
                         {"STADAT", "20200101"}, {"ENDDAT", "99999999"}, {"PKGNME", "소음"}, {"PKGAMT", "30000"},
                         {"CSTAMT", "20000"}, {"INSAMT", "10000"}, {"PKGTYP", "02"}, {"USETYP", "Y"}});
        put("IMPAKGMT", {{"EXAMYY", imdYear()}, {"EXMSEQ", "1"}, {"PKGCOD", "N001"}, {"PKGNME", "소음"},
                         {"PKGNM2", "소음 특수"}, {"ORDTYP", "1"}});
        put("IMPAKGDT", {{"EXAMYY", imdYear()}, {"EXMSEQ", "1"}, {"PKGCOD", "N001"}, {"EXMCOD", "E100"},
                         {"ORDTYP", "1"}, {"USETYP", "Y"}});
        // The amounts of a visit come from this item and not from the contract: the insurance's
        // 8765 is stored as 8770, and 9000 is stored when the workplace pays. The contract's 30000
        // goes into the package line in IMRESVPT.
        put("QVSITEMT", {{"EXAMYY", imdYear()}, {"EXMCOD", "E100"}, {"EXMAMT", "9000"}, {"INSAMT", "8765"}});
    }
    // The window is closed and its deferred deletion carried out before the base class takes the
    // database down, so the screen does not outlive what it reads from. w is null when a test has
    // already closed its screen or opened none.
    void TearDown() override
    {
        G_SiteCode.clear();
        if (w)
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    // Besides the key fields it fills EMAIL, TELNO3 and PATTYP, which the employee file has no
    // column for. A booking that rewrote the whole record would blank them, and the tests look for
    // that.
    static void examinee(const QString& patnum, const QString& resno, const QString& name)
    {
        put("IMPATBAT", {{"RESNO", resno}, {"PATNME", name}, {"PATNUM", patnum}, {"EMAIL", "a@b.kr"},
                         {"TELNO3", "031-1"}, {"PATTYP", "01"}, {"CUSTCD", "W1"}, {"DEPTNM", "생산"}});
    }
    // EXMDAT is part of the visit's key and ORDDAT is the day the employee is to come. The run
    // writes its own date into the first and the file's 검진일자 into the second. The statuses used
    // here are A reserved, B received, C cancelled and D judged.
    static void visit(const QString& patnum, const QString& exmdat, const QString& orddat, const QString& status,
                      const QString& kind = "01")
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", kind}, {"EXMSEQ", "1"}, {"ORDDAT", orddat}, {"STATUS", status},
                         {"CUSTCD", "W1"}, {"PKGNME", "일반"}, {"HEPTYP", "1"}, {"CUSTYP", "N"}, {"INSTP1", "1"}});
    }
    // Sets the choices a run cannot do without: the workplace with its name, the half year and the
    // round. It replaces w without closing an earlier window, so a test that opens twice closes
    // the first one itself.
    void open()
    {
        w = new TIMD002F1;
        w->show();
        find<QLineEdit>("ed_cst")->setText("W1");
        find<QLabel>("pn_cst")->setText("한국상사");
        choose("cbx_sbk", "1");
        choose("cbx_seq", "1");
    }
    // Looks a widget up by its object name. A missing one is reported by name and null is
    // returned, so the first use after that report is what ends the test.
    template <class T>
    T* find(const char* name) const
    {
        T* t = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    // Selects by the code stored with the entry, not by the text shown. An unknown code gives
    // index -1 and leaves the box without a selection.
    void choose(const char* combo, const QString& code)
    {
        auto* c = find<QComboBox>(combo);
        c->setCurrentIndex(c->findData(code));
    }
    StringGrid* grid(const char* name) const { return find<StringGrid>(name); }
    // A header line and the employees, each line ended by ",".
    QString employeeFile(const QList<QStringList>& employees)
    {
        QStringList lines = {"주민등록번호,수진번호,사원명,사원번호,보험증번호,검진일자,검진종류,간염,유해인자,"
                             "유해인자명,처리결과,사무직,부서명,입사일자,직급,직책,직종,참고사항,사업장부담,보험,"
                             "우편번호,주소,동이하주소,전화번호,휴대전화,공정코드,작업공정명,진료의사,국고지원,"};
        for (const QStringList& e : employees) {
            QStringList f(bulk::kEmployeeFields);
            for (int i = 0; i < e.size(); ++i)
                f[i] = e[i];
            lines << f.join(',') + ',';
        }
        const QString path = QDir(dir_->path()).filePath("employees.csv");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(cp949::encode(lines.join("\r\n") + "\r\n"));
        return path;
    }
    // An employee of kind "01" examined on `date` with the noise package.
    static QStringList employee(const char* resno, const char* number, const char* name, const QString& date,
                                const char* pays = "")
    {
        // The values are deliberately written as a clerk might type them: kind "1", code "n001" in
        // small letters, "///" for a comma and a word for the hepatitis flag. The stored results
        // "01", N001 and "생산,포장" then show that the row was normalised.
        QStringList f(bulk::kEmployeeFields);
        f[0] = resno;
        f[1] = number;
        f[2] = name;
        f[3] = "E1";
        f[4] = "INS1";
        f[5] = date;
        f[6] = "1";
        f[7] = "대상";
        f[8] = "n001";
        f[12] = "생산///포장";
        f[17] = QStringLiteral("%1 참고").arg(name);
        f[18] = pays;
        f[21] = "서울";
        return f;
    }
    // The whole way through the screen in the order it needs: the reservation tab, the file, the
    // check and then the booking. The check comes first because it looks up the employees, writes
    // the verdicts and sets the marks that the booking goes by.
    void reserveFile(const QString& path)
    {
        find<QTabWidget>("PageControl1")->setCurrentIndex(1);
        w->LoadFile(path);
        find<QPushButton>("bbt_search")->click();
        find<QPushButton>("bbt_insert")->click();
    }
    // The first value of the first row as text. A query without rows gives an empty text and no
    // error, so a wrong WHERE shows up as a comparison that fails.
    static QString value(const QString& sql) { return column("QVSOCSD", sql).value(0); }

    TIMD002F1* w = nullptr;
    // Stands before the sink that writes into it: members are built in this order and destroyed in
    // the opposite one, so the list exists for as long as the sink holds its address.
    QStringList messages;
    drive::MessageSink messageSink_{&messages};
    drive::QuestionSink questionSink_;
};

// The main path with the four kinds of row side by side: a new employee, a known one, one already
// reserved and a second line of the first. The checks go from the grid after 검사 to the closing
// message and then through the tables the run writes.
TEST_P(BulkReservation, EmployeesNewKnownAndReservedFromTheFile)
{
    // A week ahead, so that the day of the appointment and the day of the run cannot be mistaken
    // for each other in the stored visit.
    const QString day = QDate::currentDate().addDays(7).toString("yyyy-MM-dd");
    const QString orddat = QString(day).remove('-');
    examinee("24000077", "7001011234561", "김옛날");        // known, with columns the file has no field for
    examinee("24000088", "7501012234561", "이예약");
    visit("24000088", "20250101", "20250110", "A");         // already reserved for the round
    open();
    QStringList twice = employee("800101-1234560", "", "홍 길동", day);  // a new employee listed twice
    twice[17] = "둘째 줄";
    // The second employee carries the number 99999999 in the file, but is registered under
    // 24000077. The resident number decides who he is, and the grid shows the registered number
    // after the check.
    const QString path = employeeFile({employee("800101-1234560", "", "홍 길동", day),
                                       employee("700101-1234561", "99999999", "김새이름", day, "Y"),
                                       employee("750101-2234561", "", "이예약", day), twice});
    find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    w->LoadFile(path);
    EXPECT_EQ(find<QStatusBar>("StatusBar1")->currentMessage(), "4건의 자료가 조회되었습니다.");
    find<QPushButton>("bbt_search")->click();
    StringGrid* g = grid("AdvStringGrid2");
    EXPECT_EQ(g->cells(1, 2), "24000077");
    EXPECT_EQ(g->cells(10, 1), "신규");
    EXPECT_EQ(g->cells(10, 3), "이미 예약된 자료");
    // The second line of an employee reads so before anything is booked.
    EXPECT_EQ(g->cells(10, 4), "1번째 자료 (홍 길동)와 같은 사원, 같은 검진종류의 자료라 예약하지 않습니다.");
    // The check marks what the booking is to take up. Rows already reserved or repeated lose their
    // mark and are still listed, with their reasons, in the closing message.
    EXPECT_TRUE(kit::IsMarked(g, 100, 2));
    EXPECT_FALSE(kit::IsMarked(g, 100, 3));
    EXPECT_FALSE(kit::IsMarked(g, 100, 4));
    // The flags in the file's words, as before the check.
    EXPECT_EQ(g->cells(7, 1), "대상");
    EXPECT_EQ(g->cells(11, 1), "비사무직");
    // Columns 30 and 31 keep the kind and the code as the file wrote them, "1" and "n001", beside
    // the cells that show the row in its normalised form.
    EXPECT_EQ(g->cells(30, 1), "1");
    EXPECT_EQ(g->cells(31, 1), "n001");
    EXPECT_EQ(g->cells(12, 1), "생산,포장");
    find<QPushButton>("bbt_insert")->click();
    EXPECT_EQ(messages,
              QStringList{
                  "2건의 자료가 예약 되었습니다.\r\n\r\n예약하지 않은 자료가 2건 있습니다.\r\n\r\n"
                  "3번째 자료 (이예약): 이미 예약된 자료\r\n"
                  "4번째 자료 (홍 길동): 1번째 자료 (홍 길동)와 같은 사원, 같은 검진종류의 자료라 예약하지 않습니다."})
        << messages.join('|').toStdString();

    // The new examinee has the form's first number of the year.
    const QString number = imdYear().mid(2, 2) + "000001";
    EXPECT_EQ(g->cells(1, 1), number);
    EXPECT_EQ(value("SELECT PATNUM FROM IMPATBAT WHERE RESNO = '8001011234560'"), number);
    EXPECT_EQ(value("SELECT DTLNME FROM IMOCODMT WHERE GRPCOD = 'PNO' AND DTLCOD = '" + imdYear() + "A'"), "1");
    // The known one keeps its number and what the file does not carry.
    const db::ResultSet known =
        select("QVSOCSD", "SELECT PATNUM, PATNME, EMAIL, TELNO3, PATTYP, DEPTNM FROM IMPATBAT WHERE RESNO = '7001011234561'");
    ASSERT_EQ(known.rows, 1);
    EXPECT_EQ(known.at(0, 0), "24000077");
    EXPECT_EQ(known.at(1, 0), "김새이름");
    EXPECT_EQ(known.at(2, 0), "a@b.kr");
    EXPECT_EQ(known.at(3, 0), "031-1");
    EXPECT_EQ(known.at(4, 0), "01");
    EXPECT_EQ(known.at(5, 0), "생산,포장");
    // The two examinees seeded above and the new one. The second line of the new employee must not
    // have registered him again.
    EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 3);
    // The reserved one got no second visit.
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT WHERE PATNUM = '24000088'"), "1");

    // Visits of the run date with the contract line and the split amounts.
    const QString visits = "SELECT STATUS, ORDDAT, PKGCOD, PKGNME, PKGAMT, CSTAMT, INSAMT, CUSTYP, HEPTYP, EKGTYP, "
                           "PAPTYP, REMARK FROM IMRESVMT WHERE EXMDAT = '" + imdToday() +
                           "' AND EXMSBK = '1' AND EXMTYP = 'A' AND EXMKND = '01' AND EXMSEQ = '1' AND PATNUM = '%1'";
    const db::ResultSet fresh = select("QVSOCSD", visits.arg(number));
    ASSERT_EQ(fresh.rows, 1);
    // P02 comes from the package's type 02 although the visit itself is of kind 01. The package
    // name has lost its blank, and 8765 has been rounded to 8770, paid wholly by the insurance as
    // the file names no payer.
    const QStringList expectFresh = {"A", orddat, "P02", "소음특수", "8770", "0", "8770", "N", "1", "1", "2",
                                     "홍 길동 참고"};
    for (int c = 0; c < expectFresh.size(); ++c)
        EXPECT_EQ(fresh.at(c, 0), expectFresh[c]) << "column " << c;
    const db::ResultSet paid = select("QVSOCSD", visits.arg("24000077"));
    ASSERT_EQ(paid.rows, 1);
    EXPECT_EQ(paid.at(4, 0), "9000");  // the workplace carries the insurance part
    EXPECT_EQ(paid.at(5, 0), "9000");
    EXPECT_EQ(paid.at(6, 0), "0");
    // The line keeps what the contract says: the name with its blank and the price of 30000. The
    // visit has the computed amounts, so the two tables are not expected to agree.
    const db::ResultSet line = select("QVSOCSD", "SELECT PKGCOD, PKGNME, PKGTYP, PKGAMT, EXAMYY FROM IMRESVPT "
                                                 "WHERE PATNUM = '" + number + "'");
    ASSERT_EQ(line.rows, 1);
    EXPECT_EQ(line.at(0, 0), "N001");
    EXPECT_EQ(line.at(1, 0), "소음 특수");
    EXPECT_EQ(line.at(2, 0), "02");
    EXPECT_EQ(line.at(3, 0), "30000");
    EXPECT_EQ(line.at(4, 0), imdYear());
}

// The sheet data/employees.fods saved by the spreadsheet (LibreOffice Calc, "Text
// CSV") in code page 949, quoting where a field needs it, and in UTF-8, every text
// quoted: a comma in 동이하주소 and 작업공정명, a doubled quote in 참고사항, "///"
// in 주소 and 부서명, 입사일자 and 검진일자 as date cells of four forms, a postal
// code read as the number 4524, the last column empty, and a hire date that names no day.
TEST_P(BulkReservation, SpreadsheetFilesAreBookedWithEachValueOnceAndEachDayInItsForm)
{
    // The files contain fixed dates, so the program's day is fixed too. SetUp has seeded the
    // package for the calendar year, and the run looks under the program's year; that is why the
    // package is entered for 2026 here.
    ProgramDay today(QDate(2026, 3, 2));
    put("IMPAKGMT", {{"EXAMYY", "2026"},
                     {"EXMSEQ", "1"},
                     {"PKGCOD", "N001"},
                     {"PKGNME", "소음"},
                     {"PKGNM2", "소음 특수"},
                     {"ORDTYP", "1"}});
    put("IMPAKGDT", {{"EXAMYY", "2026"},
                     {"EXMSEQ", "1"},
                     {"PKGCOD", "N001"},
                     {"EXMCOD", "E100"},
                     {"ORDTYP", "1"},
                     {"USETYP", "Y"}});
    put("QVSITEMT", {{"EXAMYY", "2026"}, {"EXMCOD", "E100"}, {"EXMAMT", "9000"}, {"INSAMT", "8765"}});
    // The sample files lie beside this source file, and the path is built from the source's own,
    // so the directory the tests are started from does not matter.
    const QDir data = QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath("data");
    const bulk::FileLines cp949 = bulk::ReadFieldFile(data.filePath("employees-cp949.csv"), bulk::kEmployeeFields);
    const bulk::FileLines utf8 = bulk::ReadFieldFile(data.filePath("employees-utf8.csv"), bulk::kEmployeeFields);
    ASSERT_TRUE(cp949.ok) << cp949.error.toStdString();
    // Reading is compared before the screen is involved. If the two encodings differed, each later
    // difference would only repeat that. The header name in the next check contains a quoted
    // comma, so the heading goes through the same splitting as the rows.
    EXPECT_EQ(utf8.lines, cp949.lines);
    EXPECT_EQ(cp949.lines.value(0).value(7), "간염(대상,비대상)");
    const QString refused = "입사일자가 올바르지 않습니다: \"2020-02-30\"";
    // What the database must hold for the five bookable rows, in the order of the file. The sixth
    // has the impossible hire date and therefore no entry here.
    struct Stored {
        const char *resno, *ADDRS1, *ADDRS2, *DEPTNM, *IPSADT, *ZIPCOD, *TELNO1, *PROGCD, *PROGNM;
        const char *ORDDAT, *HEPTYP, *JUGDOT, *NATITP, *REMARK;
    };
    const Stored stored[] = {
        {"8001011234560", "서울 중구 세종대로 110", "110동, 1203호", "생산", "20150401", "04524", "02-123-4567", "P01",
         "도장, 건조", "20260302", "1", "D01", "Y", "1층 근무"},
        {"7001011234561", "서울 중구 세종대로 110", "2층", "생산,포장", "20200302", "04524", "02-123-4567", "", "",
         "20260302", "1", "", "N", "3\"층 근무"},
        {"7501012234561", "서울 중구, 세종대로", "3층", "", "20191115", "135080", "02-123-4567", "", "", "20260310",
         "1", "", "N", ""},
        {"7203151234566", "서울", "", "", "20200302", "", "02-123-4567", "", "", "20260302", "1", "", "N", ""},
        {"7806202234565", "서울", "", "", "19980701", "", "02-123-4567", "", "", "20260302", "2", "", "N", ""},
    };
    open();
    find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    for (const char* file : {"employees-cp949.csv", "employees-utf8.csv"}) {
        SCOPED_TRACE(file);
        // The number counter is in IMOCODMT, which is not emptied, so the second file's employees
        // get higher numbers than the first's. The comparison below leaves the numbers out and
        // uses them merely for the order, which stays that of the file.
        emptyTables({"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMEXAMAT"});
        messages.clear();
        w->LoadFile(data.filePath(file));
        EXPECT_EQ(find<QStatusBar>("StatusBar1")->currentMessage(), "6건의 자료가 조회되었습니다.");
        StringGrid* g = grid("AdvStringGrid2");
        EXPECT_EQ(g->cells(22, 1), "110동, 1203호");
        EXPECT_EQ(g->cells(23, 1), "02-123-4567");
        EXPECT_EQ(g->cells(28, 1), "Y");
        find<QPushButton>("bbt_search")->click();
        for (int row = 1; row <= 5; ++row)
            EXPECT_EQ(g->cells(10, row), "신규") << row;
        EXPECT_EQ(g->cells(10, 6), "예약할 수 없는 자료: " + refused);
        // The grid shows what is stored.
        EXPECT_EQ(g->cells(13, 4), "20200302");
        EXPECT_EQ(g->cells(20, 1), "04524");
        EXPECT_EQ(g->cells(21, 3), "서울 중구, 세종대로");
        find<QPushButton>("bbt_insert")->click();
        EXPECT_EQ(messages, QStringList{"5건의 자료가 예약 되었습니다.\r\n\r\n예약하지 않은 자료가 1건 있습니다."
                                        "\r\n\r\n6번째 자료 (정없음): " +
                                        refused})
            << messages.join('|').toStdString();
        const db::ResultSet r = select(
            "QVSOCSD",
            "SELECT P.RESNO, P.ADDRS1, P.ADDRS2, P.DEPTNM, P.IPSADT, P.ZIPCOD, P.TELNO1, P.PROGCD, P.PROGNM, "
            "V.ORDDAT, V.HEPTYP, V.JUGDOT, V.NATITP, V.REMARK FROM IMPATBAT P JOIN IMRESVMT V ON V.PATNUM = P.PATNUM "
            "ORDER BY P.PATNUM");
        // An assertion and not an expectation, because the loop after it uses the row number as an
        // index into the expected array.
        ASSERT_EQ(r.rows, int(std::size(stored)));
        for (int i = 0; i < r.rows; ++i) {
            const Stored& e = stored[i];
            const char* want[] = {e.resno,  e.ADDRS1, e.ADDRS2, e.DEPTNM, e.IPSADT, e.ZIPCOD, e.TELNO1,
                                  e.PROGCD, e.PROGNM, e.ORDDAT, e.HEPTYP, e.JUGDOT, e.NATITP, e.REMARK};
            for (int c = 0; c < int(std::size(want)); ++c)
                EXPECT_EQ(r.at(c, i), QString::fromUtf8(want[c])) << e.resno << " column " << c;
        }
    }
}

// The counter stands at 4, so the first new employee would get number 5, which already belongs to
// someone. The run ends with one message instead of trying 6, since a taken number means the
// counter is behind and a person has to look at it.
TEST_P(BulkReservation, DuplicateNumberStopsTheRunAndLeavesTheCounter)
{
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    put("IMOCODMT", {{"GRPCOD", "PNO"}, {"DTLCOD", imdYear() + "A"}, {"DTLNME", "4"}, {"USETYP", "Y"}});
    examinee(imdYear().mid(2, 2) + "000005", "6001011234567", "번호주인");
    open();
    reserveFile(employeeFile({employee("800101-1234560", "", "첫째", day), employee("810101-1234567", "", "둘째", day)}));
    ASSERT_EQ(messages, QStringList{"수진자번호: " + imdYear().mid(2, 2) +
                                    "000005는 중복됩니다.\r\n\r\n확인 후 다시 작업하세요!!!"});
    // The number had been drawn when the clash was found. The counter is back at 4 and no
    // examinee, visit or line remains, which shows that they are written in one transaction with
    // the number.
    EXPECT_EQ(value("SELECT DTLNME FROM IMOCODMT WHERE GRPCOD = 'PNO'"), "4");
    EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 1);
    EXPECT_EQ(count("QVSOCSD", "IMRESVMT"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMRESVPT"), 0);
}

// A row that cannot be reserved is left out without a question (the run asks only
// about the rows in doubt) and named, with its reason, where the run ends.
TEST_P(BulkReservation, RowsThatCannotBeReservedAreLeftOutAndNamedWhereTheRunEnds)
{
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    // Three rows, each unfit in its own way, around one good row in second place. The good one
    // must be booked although the first is refused before it.
    QStringList wideDoctor = employee("800101-1234560", "", "첫째", day);
    wideDoctor[27] = QString(30, 'D');  // the visit's doctor column holds 20 bytes
    QStringList wideName = employee("820101-1234564", "", "셋째", day);
    // Each of the two million characters takes two bytes in code page 949, which gives the 4000000
    // bytes of the message. The limits are those of the columns and are counted in bytes, not in
    // characters.
    wideName[2] = QString(2'000'000, u'가');
    QStringList noText = employee("830101-1234561", "", "넷째", day);
    const QString path = employeeFile({wideDoctor, employee("810101-1234567", "", "둘째", day), wideName, noText});
    QStringList questions;
    // The sink would answer yes. If the run did ask about one of these rows, the question would be
    // recorded and the check for an empty list would fail.
    qvs::setQuestionSink([&](const QString& q) {
        questions << q;
        return true;
    });
    open();
    find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    w->LoadFile(path);
    // A file with such a character would be refused as a whole, so it is put straight into the
    // cell after loading. Column 3 counted from 0 is the fourth item, and that is how the message
    // names it.
    grid("AdvStringGrid2")->setCells(3, 4, QStringLiteral("E") + QChar(0) + "1");  // typed over in the grid
    find<QPushButton>("bbt_search")->click();
    EXPECT_TRUE(grid("AdvStringGrid2")->cells(10, 1).startsWith("예약할 수 없는 자료: 진료의사이(가) 너무 깁니다"))
        << grid("AdvStringGrid2")->cells(10, 1).toStdString();
    EXPECT_EQ(grid("AdvStringGrid2")->cells(10, 2), "신규");
    find<QPushButton>("bbt_insert")->click();
    EXPECT_TRUE(questions.isEmpty()) << questions.join('|').left(300).toStdString();
    ASSERT_EQ(messages.size(), 1);
    const QString& m = messages[0];
    EXPECT_TRUE(m.startsWith("1건의 자료가 예약 되었습니다.\r\n\r\n예약하지 않은 자료가 3건 있습니다."
                             "\r\n\r\n1번째 자료 (첫째): 진료의사이(가) 너무 깁니다(20바이트까지, 30바이트): \"" +
                             QString(30, 'D') + "\""))
        << m.left(300).toStdString();
    EXPECT_TRUE(m.contains("3번째 자료 (" + QString(20, u'가') + "): 사원명이(가) 너무 깁니다(50바이트까지, "
                           "4000000바이트): \"" + QString(40, u'가') + "…\""))
        << m.left(400).toStdString();
    EXPECT_TRUE(m.contains("4번째 자료 (넷째): 4번째 항목에 글자가 아닌 내용이 있습니다.")) << m.toStdString();
    // The name of two million characters is cut to 20 in the heading and 40 in the quotation, so a
    // message box can still show the result.
    EXPECT_LT(m.size(), 1000);
    EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 1);
    EXPECT_EQ(count("QVSOCSD", "IMRESVMT"), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMPATBAT WHERE RESNO = '8101011234567'"), "1");
}

TEST_P(BulkReservation, AFileOfAnotherLayoutOrCutShortIsNotLoaded)
{
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    const QString good = employeeFile({employee("800101-1234560", "", "첫째", day)});
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    const QString cut = QDir(dir_->path()).filePath("cut.csv");
    QFile c(cut);
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    // After the address the line has eight commas and a line break, 10 bytes. Cutting 12 also
    // takes the last character of the address, so the line ends in its 22nd field of 29 and cannot
    // be taken for one with an empty end.
    c.write(whole.left(whole.size() - 12));
    c.close();
    open();
    find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    w->LoadFile(cut);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("파일의 2번째 줄의 자료가")) << messages[0].toStdString();
    EXPECT_EQ(grid("AdvStringGrid2")->cells(0, 1), "");
    // Both buttons are pressed after the refusal, as a user might do without reading the message.
    // With an empty grid neither may write anything.
    find<QPushButton>("bbt_search")->click();
    find<QPushButton>("bbt_insert")->click();
    EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMRESVMT"), 0);
}

TEST_P(BulkReservation, AnEmptyFileOrOneNotReadWholeIsSaidInOneKoreanMessageAndNothingIsReserved)
{
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    QList<QStringList> employees;
    // The employees differ in the day of birth alone, from the 1st to the 9th. The temporary byte
    // array lives until the end of the statement, and employee() has copied the text into a
    // QString by then.
    for (int i = 0; i < 9; ++i)
        employees << employee(QStringLiteral("80010%1-1234567").arg(i + 1).toLatin1().constData(), "", "사원", day);
    QFile f(employeeFile(employees));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    f.close();
    // The heading with its line break, the 2 being the carriage return and the line feed. The
    // cases add their own content behind it.
    const QByteArray header = good.left(good.indexOf("\r\n") + 2);
    QList<BadFile> cases = {
        {"empty", BadFile::Content, "", "파일에 불러올 자료가 없습니다."},
        {"the header line alone", BadFile::Content, header, "파일에 불러올 자료가 없습니다."},
        {"the header and blank lines", BadFile::Content, header + "\r\n\r\n", "파일에 불러올 자료가 없습니다."},
        {"binary", BadFile::Content, binaryNoise(), "파일의 1번째 줄에 "},
        {"another code (UTF-16)", BadFile::Content, utf16(cp949::decode(good)),
         "파일의 1번째 줄에 글자로 읽을 수 없는 내용이 있습니다."},
        {"a line of a million characters", BadFile::Content, header + QByteArray(1'000'000, '1') + "\r\n",
         "파일의 2번째 줄의 자료가 1개 항목뿐입니다"},
    };
    // Adds the cases in which the content is good but the reading of it goes wrong; the good bytes
    // are handed over for that.
    cases << filesNotReadWhole(good);
    open();
    find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        messages.clear();
        // While this object exists the file's reads can go wrong. It is released right after
        // LoadFile, so that the checks and the database work again under normal conditions.
        std::unique_ptr<BadReads> bad;
        const QString path = placeBadFile(c, dir_->path(), "employees.csv", &bad);
        w->LoadFile(path);
        bad.reset();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(c.said)) << messages[0].left(300).toStdString();
        EXPECT_TRUE(messages[0].contains(path)) << messages[0].left(300).toStdString();
        EXPECT_LT(messages[0].size(), 400);
        // Korean words only: no text of the system.
        EXPECT_FALSE(QString(messages[0]).remove(path).contains(QRegularExpression("[A-Za-z]{3}")))
            << messages[0].toStdString();
        // A refused file must not look like an empty list: the status line may not report that 0
        // rows were read.
        EXPECT_NE(find<QStatusBar>("StatusBar1")->currentMessage(), "0건의 자료가 조회되었습니다.");
        EXPECT_EQ(grid("AdvStringGrid2")->cells(0, 1), "");
        find<QPushButton>("bbt_search")->click();
        find<QPushButton>("bbt_insert")->click();
        EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 0);
        EXPECT_EQ(count("QVSOCSD", "IMRESVMT"), 0);
    }
}

// The third tab corrects known examinees and registers nobody. The file has one row for a known
// person, one for a stranger and one whose hire date names no day.
TEST_P(BulkReservation, ConversionUpdatesOnlyKnownExaminees)
{
    examinee("P1", "8001011234560", "가가");
    visit("P1", imdToday(), imdToday(), "B");
    // A visit far outside the period shown, with an old insurance number. It has to keep that
    // number when the current visit of the same person gets the new one.
    put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", "20200101"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20200101"}, {"STATUS", "D"}, {"CUSTCD", "W1"}, {"INSUNO", "OLD"}});
    open();
    const QString path = QDir(dir_->path()).filePath("conv.csv");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(cp949::encode("주민번호,수진번호,수진자명,보험증번호,사원번호,부서명,전화번호,휴대전화,우편번호,주소,동이하,"
                          "작업공정,입사일자,비고,\r\n"
                          "800101-1234560,,가 가,NEW1,E9,품질,02-1,010-1,4524,부산,2동,도장,20. 1. 2.,,\r\n"
                          "900101-1234567,,라라,NEW2,E8,,,,,,,,,,\r\n"
                          "810101-1234561,,다다,NEW3,E7,,,,,,,,2020-02-30,,\r\n"));
    f.close();
    find<QTabWidget>("PageControl1")->setCurrentIndex(2);
    EXPECT_EQ(find<QPushButton>("bbt_insert")->text(), "수정");
    w->LoadFile(path);
    StringGrid* g = grid("AdvStringGrid3");
    EXPECT_EQ(g->cells(0, 0), "주민번호(3)");
    // Registered after the file was loaded and before the check, which still finds him: the lookup
    // belongs to the check and not to the loading. His row is then held back for the hire date
    // alone and not for being unknown.
    examinee("P3", "8101011234561", "다다");
    find<QPushButton>("bbt_search")->click();
    EXPECT_EQ(g->cells(1, 1), "P1");
    EXPECT_EQ(g->cells(13, 1), "기존자료");
    EXPECT_EQ(g->cells(13, 2), "신규자료");
    EXPECT_EQ(g->cells(19, 2), "I");
    // A hire date that names no day is not converted, and the row says why.
    EXPECT_EQ(g->cells(13, 3), "입사일자가 올바르지 않습니다: \"2020-02-30\"");
    find<QPushButton>("bbt_insert")->click();
    // The refused row leaves the examinee as he was. Nothing else of the row is taken over either,
    // although the insurance number in it would have been usable.
    EXPECT_EQ(column("QVSOCSD", "SELECT INSUNO FROM IMPATBAT WHERE PATNUM = 'P3'"), QStringList{""});
    const db::ResultSet p =
        select("QVSOCSD", "SELECT INSUNO, ZIPCOD, ADDRS1, DEPTNM, IPSADT, PROGNM FROM IMPATBAT WHERE PATNUM = 'P1'");
    ASSERT_EQ(p.rows, 1);
    // The hire date as the employee file reads it, the postal code with the zero a spreadsheet dropped.
    EXPECT_EQ(p.cells(), (QStringList{"NEW1", "04524", "부산", "품질", "20200102", "도장"}));
    // The insurance number moves on the visits of the period only.
    EXPECT_EQ(column("QVSOCSD", "SELECT INSUNO FROM IMRESVMT WHERE PATNUM = 'P1' ORDER BY ORDDAT"),
              (QStringList{"OLD", "NEW1"}));
    // The two seeded examinees. The stranger's row was shown as new and skipped.
    EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 2);
}

TEST_P(BulkReservation, CounterToolRaisesTheCounterOnly)
{
    // The counter and the highest registered number agree at 40. The tool shows both, so that a
    // clerk can see whether the counter has fallen behind.
    put("IMOCODMT", {{"GRPCOD", "PNO"}, {"DTLCOD", imdYear() + "A"}, {"DTLNME", "40"}, {"USETYP", "Y"}});
    examinee("26000040", "8001011234560", "가가");
    open();
    auto* number = find<QLineEdit>("ed_patnum");
    w->Panel2DblClick();
    EXPECT_FALSE(number->isVisible());  // only on the reservation tab
    find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    w->Panel2DblClick();
    ASSERT_TRUE(number->isVisible());
    EXPECT_EQ(number->text(), "40");
    EXPECT_EQ(find<QLabel>("pn_patnum")->text(), "26000040");
    // A lower value would give out numbers that already exist, so it is refused with the current
    // value in the message. The later 45 shows that the refusal left the field usable.
    number->setText("39");
    find<QPushButton>("bbt_patnum")->click();
    EXPECT_EQ(messages, QStringList{"최종번호가 40 보다 커야 합니다."});
    number->setText("45");
    find<QPushButton>("bbt_patnum")->click();
    EXPECT_EQ(value("SELECT DTLNME FROM IMOCODMT WHERE GRPCOD = 'PNO'"), "45");
    find<QTabWidget>("PageControl1")->setCurrentIndex(0);
    EXPECT_FALSE(number->isVisible());
}

// A visit of the run's key received at the desk is never rewritten, even from a
// row marked by hand; one whose reservation the desk cancelled is booked again.
TEST_P(BulkReservation, AVisitReceivedOnTheDayIsNotRewrittenAndACancelledOneIsBookedAgain)
{
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    examinee("24000077", "7001011234561", "김접수");
    // Both visits have the key the run itself would write: today's date and the same round. One is
    // received and one cancelled, and the status decides whether the run may replace the row.
    visit("24000077", imdToday(), imdToday(), "B");
    examinee("24000099", "7201011234566", "김취소");
    visit("24000099", imdToday(), imdToday(), "C");
    open();
    qvs::setQuestionSink([](const QString&) { return true; });
    reserveFile(employeeFile({employee("700101-1234561", "", "김접수", day)}));
    StringGrid* g = grid("AdvStringGrid2");
    // The check had left the row unmarked. A mark set by hand gets it past that stage, so the
    // booking itself has to notice that the visit was received.
    SetGridMark(g, 100, 1, true);  // marked by hand although not reserved
    find<QPushButton>("bbt_insert")->click();
    EXPECT_EQ(g->cells(10, 1), bulk::NotReservedVerdict());
    const db::ResultSet v = select("QVSOCSD", "SELECT STATUS, PKGNME FROM IMRESVMT WHERE PATNUM = '24000077'");
    ASSERT_EQ(v.rows, 1);
    EXPECT_EQ(v.at(0, 0), "B");
    EXPECT_EQ(v.at(1, 0), "일반");
    EXPECT_EQ(count("QVSOCSD", "IMRESVPT"), 0);

    messages.clear();
    find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    w->LoadFile(employeeFile({employee("720101-1234566", "", "김취소", day)}));
    find<QPushButton>("bbt_search")->click();
    EXPECT_EQ(g->cells(10, 1), "신규");
    find<QPushButton>("bbt_insert")->click();
    EXPECT_EQ(messages, QStringList{"1건의 자료가 예약 되었습니다."}) << messages.join('|').toStdString();
    const db::ResultSet again =
        select("QVSOCSD", "SELECT STATUS, PKGCOD, PKGNME, PKGAMT, REMARK FROM IMRESVMT WHERE PATNUM = '24000099'");
    // Still one row: the cancelled visit is taken over under the same key with its status back at
    // A, its package and its amounts, and not kept beside a new one.
    ASSERT_EQ(again.rows, 1);
    EXPECT_EQ(again.cells(), (QStringList{"A", "P02", "소음특수", "8770", "김취소 참고"}));
    EXPECT_EQ(value("SELECT PKGCOD FROM IMRESVPT WHERE PATNUM = '24000099'"), "N001");
}

// The desk's reservation of an employee (진료예약) of the run's round, on the run's day or another.
rcpt::ReservationInput imdDeskReservation(const QString& patnum, const QString& exmdat)
{
    // The key is the number, the run day, half year, form, kind, round and the day of the
    // appointment, which is the run day again. The package name occurs nowhere else in the data,
    // so a test can tell from PKGNME who wrote the visit.
    rcpt::ReservationInput in;
    in.key = {patnum, exmdat, "1", "A", "01", "1", exmdat};
    in.EXMSB2 = "1";
    in.EXMTY2 = "A";
    in.EXAMYY = imdYear();
    in.CUSTCD = "W1";
    in.PKGCOD = "P";
    in.PKGNME = "데스크 묶음";
    in.CANTP = {{"1", "1", "1", "1", "1"}};
    in.seen = kit::VisitSeen::none(in.key);
    return in;
}

// An employee the desk reserved (and received) after 검사 read him "신규" is left
// out in words, nothing of his row written, and the run goes on with the next row.
TEST_P(BulkReservation, AnEmployeeTheDeskReservedSinceTheCheckIsLeftOutAndTheRunGoesOn)
{
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    const QString later = QDate::currentDate().addDays(3).toString("yyyyMMdd");
    // The desk's visit may have the run's own key, may lie three days later under another key, or
    // may already be received. The second case shows that the run looks for a visit of the round
    // and not merely for its own key.
    for (const auto& [deskDay, received] :
         {std::pair{imdToday(), false}, std::pair{later, false}, std::pair{imdToday(), true}}) {
        SCOPED_TRACE(deskDay.toStdString() + (received ? " received" : ""));
        emptyTables({"IMPATBAT", "IMRESVMT", "IMRESVPT"});
        // IMOCODMT cannot be emptied with the other tables, because it also holds the names behind
        // the combo boxes. The counter row alone is removed, so each pass starts without one.
        exec("QVSOCSD", "DELETE FROM IMOCODMT WHERE GRPCOD = 'PNO'");
        examinee("24000077", "7001011234561", "김데스크");
        messages.clear();
        open();
        find<QTabWidget>("PageControl1")->setCurrentIndex(1);
        w->LoadFile(employeeFile({employee("700101-1234561", "", "김데스크", day),
                                  employee("800101-1234560", "", "홍길동", day)}));
        find<QPushButton>("bbt_search")->click();
        StringGrid* g = grid("AdvStringGrid2");
        ASSERT_EQ(g->cells(10, 1), "신규");
        // The moment under test: the check has already called the row new and marked it, and the
        // desk saves before 예약 is pressed. The booking has to look again and may not trust the
        // verdict in the grid.
        ASSERT_TRUE(rcpt::Reserve(imdDeskReservation("24000077", deskDay)).inserted);
        if (received)
            exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'B' WHERE PATNUM = '24000077'");
        find<QPushButton>("bbt_insert")->click();
        EXPECT_EQ(messages, QStringList{"1건의 자료가 예약 되었습니다.\r\n\r\n예약하지 않은 자료가 1건 있습니다.\r\n\r\n"
                                        "1번째 자료 (김데스크): 검사한 뒤에 다른 곳에서 예약된 자료"})
            << messages.join('|').toStdString();
        EXPECT_EQ(g->cells(10, 1), bulk::ReservedSinceVerdict());
        EXPECT_FALSE(kit::IsMarked(g, 100, 1));
        // The desk's visit as the desk wrote it, the run's rows only for the other employee.
        EXPECT_EQ(column("QVSOCSD", "SELECT EXMDAT || '/' || PKGNME FROM IMRESVMT WHERE PATNUM = '24000077'"),
                  QStringList{deskDay + "/데스크 묶음"});
        EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVPT WHERE PATNUM = '24000077'"), "0");
        EXPECT_EQ(value("SELECT PATNME FROM IMPATBAT WHERE PATNUM = '24000077'"), "김데스크");
        EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT V, IMPATBAT P WHERE P.PATNUM = V.PATNUM AND "
                        "P.RESNO = '8001011234560' AND V.STATUS = 'A'"),
                  "1");
        // 예약 again over the same list: the row is not taken up, the booked one rewritten as the run's own.
        messages.clear();
        // The second press meets a list in which one row has its verdict and no mark, and the
        // other was booked by this run. The booked one is written again and counted again, so the
        // message says 1 while the table still holds two visits.
        find<QPushButton>("bbt_insert")->click();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith("1건의 자료가 예약 되었습니다.")) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains("1번째 자료 (김데스크): 검사한 뒤에 다른 곳에서 예약된 자료"))
            << messages[0].toStdString();
        EXPECT_EQ(count("QVSOCSD", "IMRESVMT"), 2);
        // The closed window has to be gone before the next pass opens another one. Setting w to
        // null keeps TearDown from closing it a second time.
        w->close();
        w = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The desk reserves the employee at the moment the run reaches him, its
// reservation not yet committed: the run waits for it and leaves the row out in
// words; on the server its insert would otherwise meet the desk's key.
TEST_P(BulkReservation, AnEmployeeTheDeskReservesAtThatMomentIsLeftOutInWords)
{
    examinee("24000077", "7001011234561", "김데스크");
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    // The booking functions are called directly here, since the two sides must overlap within a
    // few hundred milliseconds and the screen's buttons could not be timed that closely.
    const QStringList fields = bulk::NormalizeEmployeeRow(employee("700101-1234561", "", "김데스크", day), imdToday());
    const QList<bulk::RowCheck> checked =
        bulk::CheckRows({{fields, {"n001"}}}, {.CUSTCD = "W1", .SBK = "1", .TYP = "A", .SEQ = "1", .EXAMYY = imdYear()});
    ASSERT_EQ(checked.value(0).result, bulk::RowCheck::New);
    bulk::RunSetup run;
    run.runDate = imdToday();
    run.EXAMYY = imdYear();
    run.SBK = "1";
    run.TYP = "A";
    run.SEQ = "1";
    run.CUSTCD = "W1";
    run.CUSTNM = "한국상사";
    run.siteCode = "HOSP";
    // The last argument of ReserveEmployee says whether the check had found no visit. With true,
    // any visit that has appeared since is a reason to leave the row out. With false the clerk
    // marked the row knowing of a visit, and a reserved one may be replaced.
    for (const bool checkedNone : {true, false}) {
        SCOPED_TRACE(checkedNone ? "checked 신규" : "marked by hand");
        exec("QVSOCSD", "DELETE FROM IMRESVMT");
        std::atomic<bool> deskWriting{false};
        rcpt::ReservationOutcome desk;
        bulk::ReserveOutcome bulkOut;
        const QStringList errors = fromTwoWorkstations(1, [&](int w) {
            if (w == 0) {
                // The outer scope keeps the desk's rows uncommitted after Reserve has returned.
                // The flag is set at that point, so the run starts while the rows are written but
                // not yet visible to it, and 400 milliseconds leave it time to reach them.
                db::TransactionScope held;  // the desk's reservation, its commit a moment away
                desk = rcpt::Reserve(imdDeskReservation("24000077", imdToday()));
                deskWriting = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                held.commit();
            } else {
                while (!deskWriting)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                bulkOut = bulk::ReserveEmployee(run, fields, {"n001"}, checkedNone);
            }
        });
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_TRUE(desk.inserted);
        EXPECT_TRUE(desk.stale.isEmpty()) << desk.stale.toStdString();
        // Marked by hand on SQLite the run meets the desk's visit committed and
        // rewrites it, as it rewrites any reserved visit of its key.
        const bool rewritten = !checkedNone && engine() == db::Engine::SQLite;
        EXPECT_EQ(bulkOut.result, rewritten ? bulk::Reserved::Done : bulk::Reserved::ReservedSince);
        EXPECT_EQ(value("SELECT PKGNME FROM IMRESVMT WHERE PATNUM = '24000077'"),
                  rewritten ? "소음특수" : "데스크 묶음");
        EXPECT_EQ(count("QVSOCSD", "IMRESVMT"), 1);
        EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVPT WHERE PATNUM = '24000077'"), rewritten ? "1" : "0");
    }

    // A new employee another desk registers (신규환자) at that moment: on the server
    // the run writes nothing and gives its number back; on SQLite it waits and
    // then books him as known.
    exec("QVSOCSD", "DELETE FROM IMRESVMT");
    // The clash is now over the person and not over the visit: neither side knows the employee,
    // and both are about to register the same resident number.
    const QStringList fresh = bulk::NormalizeEmployeeRow(employee("800101-1234560", "", "홍길동", day), imdToday());
    std::atomic<bool> registering{false};
    bulk::ReserveOutcome bulkOut;
    const QStringList errors = fromTwoWorkstations(1, [&](int w) {
        if (w == 0) {
            db::TransactionScope held;
            RIMPATBAT().Insert({.RESNO = "8001011234560", .PATNME = "홍길동", .PATNUM = "D0001", .CUSTCD = "W1"});
            registering = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            held.commit();
        } else {
            while (!registering)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            bulkOut = bulk::ReserveEmployee(run, fresh, {"n001"}, true);
        }
    });
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const bool server = engine() == db::Engine::PostgreSQL;
    EXPECT_EQ(bulkOut.result, server ? bulk::Reserved::RegisteredSince : bulk::Reserved::Done);
    EXPECT_EQ(value("SELECT PATNUM FROM IMPATBAT WHERE RESNO = '8001011234560'"), "D0001");
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT WHERE PATNUM = 'D0001'"), server ? "0" : "1");
    // No counter row may exist afterwards on either engine: on the server the drawn number is
    // undone with the rest, and on SQLite none is drawn, because the employee is found under the
    // desk's number.
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMOCODMT WHERE GRPCOD = 'PNO'"), "0");
}

// A new year: the workplace's contract offers its packages for the 적용년도 only once
// that year's package of the same code is registered; then the run books it.
TEST_P(BulkReservation, ANewYearBooksTheContractsPackagesOnceThatYearsAreRegistered)
{
    const QString nextYear = QString::number(imdYear().toInt() + 1);
    const QStringList fields =
        bulk::NormalizeEmployeeRow(employee("800101-1234560", "", "홍길동", QDate::currentDate().toString("yyyy-MM-dd")),
                                   imdToday());
    // Reads the contract afresh on each call, so the same question can be put before and after the
    // package of the new year is entered.
    const auto offered = [&] {
        return bulk::ContractCodes::Read("W1", "1", nextYear, {fields}).Offers(fields, {"n001"});
    };
    // The counterpart for the current year: the contract, the code and the row are in order, so
    // the refusal for the next year can only come from the missing package of that year.
    EXPECT_TRUE(bulk::ContractCodes::Read("W1", "1", imdYear(), {fields}).Offers(fields, {"n001"}));
    EXPECT_FALSE(offered());
    put("IMPAKGMT", {{"EXAMYY", nextYear}, {"EXMSEQ", "1"}, {"PKGCOD", "N001"}, {"PKGNME", "소음"},
                     {"PKGNM2", "소음 새해"}, {"ORDTYP", "1"}});
    EXPECT_TRUE(offered());
    bulk::RunSetup run{.runDate = imdToday(), .EXAMYY = nextYear, .SBK = "1", .TYP = "A", .SEQ = "1",
                       .CUSTCD = "W1", .CUSTNM = "한국상사", .siteCode = "HOSP"};
    EXPECT_EQ(bulk::ReserveEmployee(run, fields, {"n001"}, true).result, bulk::Reserved::Done);
    // The year has to reach the visit and its line alike, and the name has to be that of the new
    // year's package, not the one SetUp entered under the same code.
    EXPECT_EQ(value("SELECT V.EXAMYY || '/' || L.EXAMYY || '/' || L.PKGNME FROM IMRESVMT V, IMRESVPT L, IMPATBAT P "
                    "WHERE P.RESNO = '8001011234560' AND V.PATNUM = P.PATNUM AND L.PATNUM = V.PATNUM"),
              nextYear + "/" + nextYear + "/소음 새해");
}

// The desk's save holds the employee past the lock time (or crosses the run's on
// the server): the run's row writes nothing and says so, and the run goes on.
TEST_P(BulkReservation, AnEmployeeTheDeskHoldsPastTheLockTimeIsLeftOutInWordsAndTheRunGoesOn)
{
    examinee("24000077", "7001011234561", "김데스크");
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    const QStringList held = bulk::NormalizeEmployeeRow(employee("700101-1234561", "", "김데스크", day), imdToday());
    const QStringList next = bulk::NormalizeEmployeeRow(employee("800101-1234560", "", "홍길동", day), imdToday());
    bulk::RunSetup run;
    run.runDate = imdToday();
    run.EXAMYY = imdYear();
    run.SBK = "1";
    run.TYP = "A";
    run.SEQ = "1";
    run.CUSTCD = "W1";
    run.CUSTNM = "한국상사";
    run.siteCode = "HOSP";
    // Shortens the wait for a lock to half a second in both database sections, before the two
    // workstations open their sessions. The rest of each definition is kept as it is.
    for (const char* section : {"QVSOCSD", "QVSOCS"}) {
        db::ConnectionSpec connection = db::Databases::definition(section);
        connection.lockTimeoutMs = 500;
        db::Databases::define(section, connection);
    }
    std::atomic<bool> deskWriting{false}, runDone{false};
    bulk::ReserveOutcome first, second;
    const QStringList errors = fromTwoWorkstations(1, [&](int w) {
        if (w == 0) {
            {
                db::TransactionScope tx;  // the desk's reservation of the same key, not yet committed
                rcpt::Reserve(imdDeskReservation("24000077", imdToday()));
                deskWriting = true;
                // Holds the lock until the run is done, at most 400 times 5 milliseconds, that is
                // 2 seconds. This is four times the lock time, so the run gives up first; the
                // limit keeps the test from hanging if it never does.
                for (int i = 0; i < 400 && !runDone; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                tx.commit();
            }
            // Stands outside the block above so that the transaction is over before the thread's
            // sessions are closed.
            db::Databases::closeThreadSessions();
        } else {
            while (!deskWriting)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // The run waits for the desk's rows, gives up after the lock time and returns Crossed
            // as a result. It raises no error, which would have ended the run for the remaining
            // employees too.
            first = bulk::ReserveEmployee(run, held, {"n001"}, true);
            // On the server the next employee's rows are free while the desk still holds its own.
            if (engine() == db::Engine::PostgreSQL)
                second = bulk::ReserveEmployee(run, next, {"n001"}, true);
            runDone = true;
            db::Databases::closeThreadSessions();
        }
    });
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // SQLite locks the database as a whole for writing, so the next employee cannot be booked
    // while the desk holds its transaction. Here he is booked after both sides have finished.
    if (engine() == db::Engine::SQLite)
        second = bulk::ReserveEmployee(run, next, {"n001"}, true);
    EXPECT_EQ(first.result, bulk::Reserved::Crossed);
    EXPECT_EQ(second.result, bulk::Reserved::Done);
    EXPECT_EQ(bulk::CrossedVerdict(), "다른 곳에서 같은 사원의 자료를 저장하고 있어 예약하지 못한 자료: 다시 예약하십시오.");
    // The desk's visit as the desk wrote it; nothing of the run's for that employee.
    EXPECT_EQ(column("QVSOCSD", "SELECT PKGNME FROM IMRESVMT WHERE PATNUM = '24000077'"), QStringList{"데스크 묶음"});
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVPT WHERE PATNUM = '24000077'"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT V, IMPATBAT P WHERE P.PATNUM = V.PATNUM AND "
                    "P.RESNO = '8001011234560' AND V.STATUS = 'A'"),
              "1");
}

// An employee listed twice for one kind: the second line reads so at 검사, and
// 예약 books the first once.
TEST_P(BulkReservation, TheSecondLineOfAnEmployeeReadsSoAndIsNotBooked)
{
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    examinee("24000077", "7001011234561", "김두줄");
    QStringList otherKind = employee("700101-1234561", "", "김두줄", day);
    // A repeated line is one with the same employee and the same kind, so this one, of the second
    // kind, is not a repetition of the first.
    otherKind[6] = "2";  // another kind: a visit of its own
    QStringList second = employee("700101-1234561", "", "김두줄", day);
    second[17] = "둘째 줄";
    open();
    find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    w->LoadFile(employeeFile({employee("700101-1234561", "", "김두줄", day), otherKind, second,
                              employee("800101-1234560", "", "새사원", day), employee("800101-1234560", "", "새사원", day)}));
    find<QPushButton>("bbt_search")->click();
    StringGrid* g = grid("AdvStringGrid2");
    // The last two rows belong to an employee who is not registered yet and has no number. The
    // repetition can be found there by the resident number alone, and the verdict points to row 4,
    // the first of the two.
    const QStringList verdicts = {"신규", "신규",
                                  "1번째 자료 (김두줄)와 같은 사원, 같은 검진종류의 자료라 예약하지 않습니다.", "신규",
                                  "4번째 자료 (새사원)와 같은 사원, 같은 검진종류의 자료라 예약하지 않습니다."};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(g->cells(10, r), verdicts[r - 1]) << r;
        EXPECT_EQ(kit::IsMarked(g, 100, r), r != 3 && r != 5) << r;
    }
    find<QPushButton>("bbt_insert")->click();
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT WHERE PATNUM = '24000077' AND EXMKND = '01'"), "1");
    // The remark tells which line was stored: the repeated line has another one, so a second write
    // over the first visit would show here.
    EXPECT_EQ(value("SELECT REMARK FROM IMRESVMT WHERE PATNUM = '24000077' AND EXMKND = '01'"), "김두줄 참고");
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT WHERE PATNUM = '24000077' AND EXMKND = '02'"), "1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT V, IMPATBAT P WHERE P.PATNUM = V.PATNUM AND "
                    "P.RESNO = '8001011234560'"),
              "1");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(
        "3건의 자료가 예약 되었습니다.\r\n\r\n예약하지 않은 자료가 2건 있습니다.\r\n\r\n"
        "3번째 자료 (김두줄): 1번째 자료 (김두줄)와 같은 사원, 같은 검진종류의 자료라 예약하지 않습니다.\r\n"
        "5번째 자료 (새사원): 4번째 자료 (새사원)와 같은 사원, 같은 검진종류의 자료라 예약하지 않습니다."))
        << messages[0].toStdString();
    EXPECT_EQ(g->cells(10, 3), "1번째 자료 (김두줄)와 같은 사원, 같은 검진종류의 자료라 예약하지 않습니다.");
}

// A new employee with lines of two kinds gets a visit of each kind with its own
// package in one run, as after a run that booked the first line alone; the file
// run again books nothing twice; a line repeating an employee and kind is not
// booked, even marked by hand, in words that say so.
TEST_P(BulkReservation, AnEmployeesLinesOfTwoKindsBookAVisitOfEachKind)
{
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    // A contract package for the first kind, with its own type 01. SetUp has one for the second
    // kind only, and each of the two lines needs a package of its kind.
    put("IMPAKCMT", {{"CUSTCD", "W1"},
                     {"EXMKND", "01"},
                     {"EXMSEQ", "1"},
                     {"PKGCOD", "G001"},
                     {"STADAT", "20200101"},
                     {"ENDDAT", "99999999"},
                     {"PKGNME", "일반"},
                     {"PKGAMT", "20000"},
                     {"CSTAMT", "20000"},
                     {"INSAMT", "0"},
                     {"PKGTYP", "01"},
                     {"USETYP", "Y"}});
    put("IMPAKGMT", {{"EXAMYY", imdYear()},
                     {"EXMSEQ", "1"},
                     {"PKGCOD", "G001"},
                     {"PKGNME", "일반"},
                     {"PKGNM2", "일반 검진"},
                     {"ORDTYP", "1"}});
    QStringList general = employee("800101-1234560", "", "새사원", day);
    general[8] = "g001";
    QStringList special = employee("800101-1234560", "", "새사원", day);
    special[6] = "2";
    // Joins each visit with the lines of the same day and kind. A line written under the wrong
    // kind would drop out of the result or appear beside the wrong visit.
    const auto reserved = [&] {
        return select("QVSOCSD",
                      "SELECT V.EXMKND, V.PKGCOD, V.PKGNME, L.PKGCOD, L.PKGTYP FROM IMRESVMT V, "
                      "IMRESVPT L, IMPATBAT P WHERE P.RESNO = '8001011234560' AND V.PATNUM = P.PATNUM "
                      "AND L.PATNUM = V.PATNUM AND L.EXMDAT = V.EXMDAT AND L.EXMKND = V.EXMKND "
                      "AND V.STATUS = 'A' ORDER BY V.EXMKND, L.PKGCOD")
            .cells();
    };
    // Two rows of five values, read row by row: kind, visit code, visit name, line code and line
    // type. The visits are P01 and P02 because each takes its code from its own package.
    const QStringList twoVisits = {"01", "P01", "일반검진", "G001", "01", "02", "P02", "소음특수", "N001", "02"};
    const QString alreadyReserved = "1번째 자료 (새사원): 이미 예약된 자료";
    // Both ways must end in the same two visits: the file booked at once, and the file loaded
    // after its first line had been booked alone. In the second way the first line is reported as
    // reserved and must not keep the second from being booked.
    for (bool firstLineBefore : {false, true}) {
        SCOPED_TRACE(firstLineBefore ? "after a run of the first line" : "one run");
        emptyTables({"IMPATBAT", "IMRESVMT", "IMRESVPT"});
        if (w)
            w->close();
        open();
        messages.clear();
        if (firstLineBefore) {
            reserveFile(employeeFile({general}));
            EXPECT_EQ(messages, QStringList{"1건의 자료가 예약 되었습니다."});
            messages.clear();
        }
        reserveFile(employeeFile({general, special}));
        EXPECT_EQ(messages, QStringList{firstLineBefore ? "1건의 자료가 예약 되었습니다.\r\n\r\n예약하지 않은 자료가 "
                                                          "1건 있습니다.\r\n\r\n" +
                                                              alreadyReserved
                                                        : "2건의 자료가 예약 되었습니다."})
            << messages.join('|').toStdString();
        EXPECT_EQ(reserved(), twoVisits);
        EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 1);

        // Run again, the file books nothing twice.
        messages.clear();
        reserveFile(employeeFile({general, special}));
        EXPECT_EQ(messages,
                  QStringList{"0건의 자료가 예약 되었습니다.\r\n\r\n예약하지 않은 자료가 2건 있습니다.\r\n\r\n" +
                              alreadyReserved + "\r\n2번째 자료 (새사원): 이미 예약된 자료"})
            << messages.join('|').toStdString();
        EXPECT_EQ(reserved(), twoVisits);
    }

    // The first line's employee and kind again, marked by hand after the check.
    emptyTables({"IMPATBAT", "IMRESVMT", "IMRESVPT"});
    w->close();
    open();
    messages.clear();
    QStringList again = general;
    again[17] = "둘째 줄";
    find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    w->LoadFile(employeeFile({general, special, again}));
    find<QPushButton>("bbt_search")->click();
    StringGrid* g = grid("AdvStringGrid2");
    const QString repeated = "1번째 자료 (새사원)와 같은 사원, 같은 검진종류의 자료라 예약하지 않습니다.";
    EXPECT_EQ(g->cells(10, 3), repeated);
    // The mark put back by hand sends the repeated line into the booking. It is refused there with
    // the same words as in the check, and its mark is removed again.
    SetGridMark(g, 100, 3, true);
    find<QPushButton>("bbt_insert")->click();
    EXPECT_EQ(messages, QStringList{"2건의 자료가 예약 되었습니다.\r\n\r\n예약하지 않은 자료가 1건 있습니다.\r\n\r\n"
                                    "3번째 자료 (새사원): " +
                                    repeated})
        << messages.join('|').toStdString();
    EXPECT_EQ(g->cells(10, 3), repeated);
    EXPECT_FALSE(kit::IsMarked(g, 100, 3));
    EXPECT_EQ(reserved(), twoVisits);
    EXPECT_EQ(value("SELECT V.REMARK FROM IMRESVMT V, IMPATBAT P WHERE P.PATNUM = V.PATNUM AND V.EXMKND = '01'"),
              "새사원 참고");
}

TEST_P(BulkReservation, RowsTheDeskWouldNotTakeAreMarkedAndBookedOnlyAsTheClerkSays)
{
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    // Three outcomes are told apart: a row that is simply booked, one that cannot be booked
    // whatever the clerk answers, and one that is booked if he agrees. The flag marks the last
    // kind.
    struct Case {
        QStringList row;
        const char* verdict;  // the check's result column
        bool asked;           // booked only when the clerk says so
    };
    QStringList noName = employee("810101-1234567", "", "", day);
    QStringList noCode = employee("830101-1234561", "", "무묶음", day);
    noCode[8] = "";
    QStringList unknownCode = employee("720101-1234566", "", "무계약", day);
    unknownCode[8] = "x999";
    QStringList both = employee("740101-2234567", "", "둘다", day);
    both[8] = " ";
    const std::vector<Case> cases = {
        {employee("800101-1234560", "", "정상", day), "신규", false},
        {noName, "예약할 수 없는 자료: 사원명이 없습니다.", false},
        {employee("820101-1234567", "", "오번호", day), "확인 필요: 주민등록번호를 잘못 입력하셨습니다.", true},
        {noCode, "확인 필요: 유해인자 코드가 없어 예약할 묶음이 없습니다.", true},
        {unknownCode, "확인 필요: 유해인자 코드 \"x999\"은(는) 사업장 계약 묶음에 없어 예약할 묶음이 없습니다.", true},
        {both, "확인 필요: 주민등록번호를 잘못 입력하셨습니다. 유해인자 코드가 없어 예약할 묶음이 없습니다.", true},
    };
    QList<QStringList> rows;
    for (const Case& c : cases)
        rows << c.row;
    const QString path = employeeFile(rows);
    // The same file with both answers. The tables are emptied in between, so that the second pass
    // does not find the first one's visits.
    for (bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "yes" : "no");
        emptyTables({"IMPATBAT", "IMRESVMT", "IMRESVPT"});
        messages.clear();
        QStringList questions;
        qvs::setQuestionSink([&](const QString& q) {
            questions << q;
            return answer;
        });
        open();
        find<QTabWidget>("PageControl1")->setCurrentIndex(1);
        w->LoadFile(path);
        find<QPushButton>("bbt_search")->click();
        StringGrid* g = grid("AdvStringGrid2");
        for (int i = 0; i < int(cases.size()); ++i) {
            EXPECT_EQ(g->cells(10, i + 1), QString::fromUtf8(cases[i].verdict)) << i + 1;
            // Refused and doubtful rows stay marked here, unlike rows already reserved. The
            // booking takes them up and names each of them, either in the question or in the
            // closing message.
            EXPECT_TRUE(kit::IsMarked(g, 100, i + 1)) << i + 1;  // each one named by the reservation
        }
        find<QPushButton>("bbt_insert")->click();
        // One question for the run, naming each row in doubt with what is wrong with it;
        // the row without a name is left out unasked.
        ASSERT_EQ(questions.size(), 1);
        EXPECT_EQ(questions[0],
                  "확인이 필요한 자료가 4건 있습니다.\r\n\r\n"
                  "3번째 자료 (오번호): 주민등록번호를 잘못 입력하셨습니다.\r\n"
                  "4번째 자료 (무묶음): 유해인자 코드가 없어 예약할 묶음이 없습니다.\r\n"
                  "5번째 자료 (무계약): 유해인자 코드 \"x999\"은(는) 사업장 계약 묶음에 없어 예약할 묶음이 없습니다.\r\n"
                  "6번째 자료 (둘다): 주민등록번호를 잘못 입력하셨습니다. 유해인자 코드가 없어 예약할 묶음이 없습니다."
                  "\r\n\r\n이 자료도 예약하시겠습니까?\r\n(아니요: 이 자료는 빼고 나머지만 예약합니다.)");
        for (int i = 0; i < int(cases.size()); ++i) {
            const QString resno = bulk::ResidentNo(cases[i].row[0]);
            // The first row is booked in either case and the doubtful ones with the answer yes.
            // The row without a name fails both conditions.
            const bool booked = i == 0 || (cases[i].asked && answer);
            EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT V, IMPATBAT P WHERE P.PATNUM = V.PATNUM AND P.RESNO = '" +
                            resno + "'"),
                      booked ? "1" : "0")
                << i + 1;
        }
        EXPECT_EQ(value("SELECT COUNT(*) FROM IMPATBAT WHERE PATNME = ''"), "0");
        if (answer) {
            // Confirmed, a row without a package is booked as the file has it: no line, no amount.
            const db::ResultSet v = select("QVSOCSD", "SELECT V.PKGCOD, V.PKGNME, V.PKGAMT FROM IMRESVMT V, IMPATBAT P "
                                                      "WHERE P.PATNUM = V.PATNUM AND P.RESNO = '8301011234561'");
            ASSERT_EQ(v.rows, 1);
            // Without a package the code falls back to the examination kind, P01, and the name
            // stays empty.
            EXPECT_EQ(v.cells(), (QStringList{"P01", "", "0"}));
        }
        const QString noNameLine = "2번째 자료: 사원명이 없습니다.";
        // The six rows always add up: five booked and one left out after yes, one booked and five
        // left out after no. The rows the clerk declined are named with the same reasons the
        // question gave.
        EXPECT_EQ(messages,
                  QStringList{answer ? "5건의 자료가 예약 되었습니다.\r\n\r\n예약하지 않은 자료가 1건 있습니다.\r\n\r\n" +
                                           noNameLine
                                     : "1건의 자료가 예약 되었습니다.\r\n\r\n예약하지 않은 자료가 5건 있습니다.\r\n\r\n" +
                                           noNameLine +
                                           "\r\n3번째 자료 (오번호): 주민등록번호를 잘못 입력하셨습니다.\r\n"
                                           "4번째 자료 (무묶음): 유해인자 코드가 없어 예약할 묶음이 없습니다.\r\n"
                                           "5번째 자료 (무계약): 유해인자 코드 \"x999\"은(는) 사업장 계약 묶음에 없어 "
                                           "예약할 묶음이 없습니다.\r\n"
                                           "6번째 자료 (둘다): 주민등록번호를 잘못 입력하셨습니다. 유해인자 코드가 "
                                           "없어 예약할 묶음이 없습니다."});
        w->close();
        w = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(BulkReservation, ARunAgainNamesTheRoundsReceivedOrJudgedInTheYearAndNeverBooksThem)
{
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    const QString lastYear = QString::number(imdYear().toInt() - 1);
    // The first run books three employees; the desk then receives one and judges another.
    open();
    const QString path = employeeFile({employee("800101-1234560", "", "접수", day),
                                       employee("700101-1234561", "", "판정", day),
                                       employee("750101-2234561", "", "예약", day)});
    reserveFile(path);
    ASSERT_EQ(count("QVSOCSD", "IMRESVMT"), 3);
    // The run gave out the numbers itself, so they are looked up by resident number before the
    // status can be changed.
    auto patnum = [](const char* resno) {
        return value(QStringLiteral("SELECT PATNUM FROM IMPATBAT WHERE RESNO = '%1'").arg(QLatin1String(resno)));
    };
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'B' WHERE PATNUM = '" + patnum("8001011234560") + "'");
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'D' WHERE PATNUM = '" + patnum("7001011234561") + "'");
    w->close();
    w = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    messages.clear();
    open();
    reserveFile(path);
    StringGrid* g = grid("AdvStringGrid2");
    // Received and judged visits share one verdict, as both are past the point where a reservation
    // could be changed. The reserved one has a verdict of its own.
    EXPECT_EQ(g->cells(10, 1), bulk::ReceivedVerdict());
    EXPECT_EQ(g->cells(10, 2), bulk::ReceivedVerdict());
    EXPECT_EQ(g->cells(10, 3), bulk::ReservedVerdict());
    for (int row = 1; row <= 3; ++row)
        EXPECT_FALSE(kit::IsMarked(g, 100, row)) << row;
    EXPECT_EQ(count("QVSOCSD", "IMRESVMT"), 3);
    EXPECT_EQ(messages, QStringList{"0건의 자료가 예약 되었습니다.\r\n\r\n예약하지 않은 자료가 3건 있습니다.\r\n\r\n"
                                    "1번째 자료 (접수): 이미 접수된 자료\r\n2번째 자료 (판정): 이미 접수된 자료\r\n"
                                    "3번째 자료 (예약): 이미 예약된 자료"});

    // Visits of other days: the round received or judged in the year counts, a
    // cancelled one, another kind or round, or a judged one of the year before does not.
    struct Case {
        // "this" and "last" stand for the current year and the one before; they are replaced where
        // the visits are entered.
        const char *resno, *status, *kind, *seq, *examyy;
        const char* verdict;
        bool bookedWhenMarked;
    };
    const QString year = imdYear();
    const std::vector<Case> cases = {
        {"8101011234567", "B", "01", "1", "this", "이미 접수된 자료", false},
        {"8201011234564", "D", "01", "1", "this", "이미 접수된 자료", false},
        {"8301011234561", "D", "01", "1", "last", "신규", true},
        {"7201011234566", "B", "02", "1", "this", "신규", true},
        {"7601011234565", "B", "01", "2", "this", "신규", true},
        {"7401012234563", "C", "01", "1", "this", "신규", true},
        {"7801012234562", "A", "01", "1", "last", "이미 예약된 자료", true},  // marked by hand: the clerk's choice
    };
    exec("QVSOCSD", "DELETE FROM IMRESVMT");
    QList<QStringList> rows;
    for (int i = 0; i < int(cases.size()); ++i) {
        const Case& c = cases[i];
        const QString number = QStringLiteral("P%1").arg(i);
        examinee(number, c.resno, QStringLiteral("사원%1").arg(i));
        // The visits are dated 2020, while EXAMYY holds the year of each case. What counts as the
        // same year is therefore decided by EXAMYY and not by the date of the visit.
        put("IMRESVMT", {{"PATNUM", number}, {"EXMDAT", "20200105"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", c.kind}, {"EXMSEQ", c.seq}, {"ORDDAT", "20200106"}, {"STATUS", c.status},
                         {"CUSTCD", "W1"}, {"EXAMYY", QString(c.examyy) == "this" ? year : lastYear}});
        rows << employee(QString(c.resno).insert(6, '-').toLatin1().constData(), "", "", day);
        rows.last()[2] = QStringLiteral("사원%1").arg(i);
    }
    w->close();
    w = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    messages.clear();
    open();
    find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    w->LoadFile(employeeFile(rows));
    find<QPushButton>("bbt_search")->click();
    g = grid("AdvStringGrid2");
    for (int i = 0; i < int(cases.size()); ++i) {
        EXPECT_EQ(g->cells(10, i + 1), QString::fromUtf8(cases[i].verdict)) << cases[i].resno;
        EXPECT_EQ(g->cells(1, i + 1), QStringLiteral("P%1").arg(i));
        // With each row marked, the verdict of the check no longer holds anything back. The two
        // received rounds have to be refused by the booking alone, and the row already reserved
        // goes through because the clerk chose it.
        SetGridMark(g, 100, i + 1, true);  // every row marked by hand
    }
    find<QPushButton>("bbt_insert")->click();
    for (int i = 0; i < int(cases.size()); ++i) {
        const Case& c = cases[i];
        // Counts visits under the run's date. The seeded ones have another date, so a 1 can only
        // be a visit this run has written.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM IMRESVMT WHERE PATNUM = 'P%1' AND EXMDAT = '%2'")
                            .arg(i)
                            .arg(imdToday())),
                  c.bookedWhenMarked ? "1" : "0")
            << c.resno;
        if (!c.bookedWhenMarked) {
            EXPECT_EQ(g->cells(10, i + 1), bulk::ReceivedVerdict());
            EXPECT_FALSE(kit::IsMarked(g, 100, i + 1));
        }
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("5건의 자료가 예약 되었습니다.\r\n\r\n예약하지 않은 자료가 2건 있습니다.\r\n\r\n"
                                       "1번째 자료 (사원0): 이미 접수된 자료\r\n2번째 자료 (사원1): 이미 접수된 자료"))
        << messages[0].toStdString();

    // A file longer than one statement's rows: each row keeps its own examinee.
    QList<bulk::FileRow> many;
    // Unregistered numbers, each different in its last six digits, with three known people placed
    // among them near the start, in the middle and at the very end. A result assigned to the wrong
    // row after a change of statement would show at 150 or 229.
    for (int i = 0; i < 230; ++i) {
        QStringList f = employee("800101-1000000", "", "새사원", day);
        f[0] = QStringLiteral("800101-1%1").arg(i, 6, 10, QLatin1Char('0'));
        many.append({bulk::NormalizeEmployeeRow(f, imdToday()), {"N001"}});
    }
    many[150].fields[0] = "810101-1234567";
    many[229].fields[0] = "820101-1234564";
    many[3].fields[0] = "7801012234562";
    const QList<bulk::RowCheck> checked = bulk::CheckRows(
        many, {.CUSTCD = "W1", .SBK = "1", .TYP = "A", .SEQ = "1", .EXAMYY = year});
    ASSERT_EQ(checked.size(), 230);
    for (int i = 0; i < 230; ++i) {
        if (i == 150 || i == 229)
            EXPECT_EQ(checked[i].result, bulk::RowCheck::Received) << i;
        else if (i == 3)
            EXPECT_EQ(checked[i].result, bulk::RowCheck::Reserved) << i;
        else  // new, some with a check digit to confirm
            EXPECT_TRUE(checked[i].result == bulk::RowCheck::New || checked[i].result == bulk::RowCheck::Doubtful)
                << i << " " << checked[i].verdict.toStdString();
    }
    EXPECT_EQ(checked[150].PATNUM, "P0");
    EXPECT_EQ(checked[229].PATNUM, "P1");
    EXPECT_EQ(checked[3].PATNUM, "P6");
}

TEST_P(BulkReservation, AWorkbookIsNotLoadedAndTheMessageSaysWhatTheScreenReads)
{
    const QString path = QDir(dir_->path()).filePath("employees.xlsx");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Starts like the workbook in the table of file rules, with the length given because of the
    // zero bytes, and is followed by noise that is no text in any encoding the screen reads.
    f.write(QByteArray("PK\x03\x04\x14\x00\x06\x00\x08\x00", 10) + binaryNoise(3000));
    f.close();
    open();
    find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    w->LoadFile(path);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "파일을 읽을 수 없습니다.\r\n\r\n" + path + "\r\n엑셀 통합 문서나 압축 파일입니다. " +
                               bulk::ReadableFile() + "\r\n\r\n불러온 자료는 없습니다.");
    EXPECT_FALSE(messages[0].contains("1번째 줄"));
    // The message has to do without the technical name of the format. The path is removed first,
    // since its ending consists of Latin letters.
    EXPECT_FALSE(QString(messages[0]).remove(path).contains(QRegularExpression("[A-Za-z]{2}")))
        << messages[0].toStdString();
    EXPECT_EQ(grid("AdvStringGrid2")->cells(0, 1), "");
}

// The list tab from end to end: reading, sorting by the headings, the file for the spreadsheet,
// and the cancelling of marked rows, of which some may no longer be cancelled.
TEST_P(BulkReservation, ListSortedExportedAndCancelled)
{
    const QDate today = QDate::currentDate();
    const QString d1 = today.addDays(1).toString("yyyyMMdd"), d2 = today.addDays(2).toString("yyyyMMdd"),
                  d3 = today.addDays(3).toString("yyyyMMdd");
    examinee("P1", "8001011234567", "가가");
    examinee("P2", "8501012234567", "나나");
    examinee("P3", "9001011234567", "다다");
    // The days are not in the order of the numbers or names: P2 comes first, then P1, then P3.
    // Sorting by day and sorting by name therefore give different lists.
    visit("P1", imdToday(), d2, "A");
    visit("P2", imdToday(), d1, "A");
    visit("P3", imdToday(), d3, "A", "09");  // a kind without a name
    put("IMRESVPT", {{"PATNUM", "P2"}, {"EXMDAT", imdToday()}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"PKGCOD", "N001"}, {"PKGAMT", "0"}, {"CSTAMT", "0"}, {"INSAMT", "0"}});
    put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", imdToday()}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"RECDAT", d2}, {"RECNUM", "1"}, {"RCPTYP", "Y"}});
    open();
    // The list goes by the day of the appointment, so the end of the period is moved past the
    // third day.
    find<QDateEdit>("dtp_ToDate")->setDate(today.addDays(5));
    find<QPushButton>("bbt_Select")->click();
    StringGrid* g = grid("AdvStringGrid1");
    auto listed = [g] {
        QStringList l;
        for (int r = 1; r < g->rowCount(); ++r)
            l << g->cells(2, r);
        return l;
    };
    EXPECT_EQ(listed(), (QStringList{"P3", "P1", "P2"}));  // latest date first
    EXPECT_EQ(g->cells(12, 0), "유해인자(3)");
    EXPECT_EQ(g->cells(1, 1), "900101-1");
    EXPECT_EQ(g->cells(9, 1), "");
    EXPECT_EQ(g->cells(9, 2), "일반검진");
    EXPECT_EQ(g->cells(11, 2), "대상");
    EXPECT_EQ(g->cells(18, 2), "직장");
    // Row 0 is the heading. The first click on a column sorts upwards and the second downwards;
    // column 6 is the day and column 3 the name.
    g->cellClicked(0, 6);
    EXPECT_EQ(listed(), (QStringList{"P2", "P1", "P3"}));
    g->cellClicked(0, 6);
    EXPECT_EQ(listed(), (QStringList{"P3", "P1", "P2"}));
    g->cellClicked(0, 3);
    EXPECT_EQ(listed(), (QStringList{"P1", "P2", "P3"}));

    QStringList opened;
    const drive::OpenedUrls urls(&opened);
    const QString file = QDir(dir_->path()).filePath("list.xlsx");
    QStringList said;
    {
        // The windows in the order the export opens them: a question, the choice of the file and
        // the closing message. They are prepared before the click, because the click does not
        // return until they are answered.
        drive::Modals modal({drive::press(QMessageBox::Ok), drive::chooseFile(file), drive::press(QMessageBox::Ok, &said)});
        find<QPushButton>("bbt_excel")->click();
    }
    const QMap<QString, QString> cells = rkit::sheetCells(file);
    EXPECT_EQ(cells.value("D1"), today.toString("yyyy-MM-dd") + "~" + today.addDays(5).toString("yyyy-MM-dd") +
                                     " 상반기 일반  1차 한국상사  예약현황");
    EXPECT_EQ(cells.value("A4"), "순번");
    EXPECT_EQ(cells.value("X4"), "작업공정");
    // The sheet has its title in row 1, its headings in row 4 and the data from row 5. P1 is first
    // because the file follows the order last chosen in the grid, by name.
    EXPECT_EQ(cells.value("C5"), "P1");
    EXPECT_EQ(cells.value("B5"), "800101-1******");  // the list file leaves the clinic
    EXPECT_FALSE(cells.contains("Y5"));  // kept cells stay out
    EXPECT_EQ(opened.size(), 1);

    // P1 has a paid receipt, P3 was received meanwhile: only P2 goes.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'B' WHERE PATNUM = 'P3'");
    for (int r = 1; r <= 3; ++r)
        SetGridMark(g, 29, r, true);
    find<QPushButton>("bbt_delete")->click();
    EXPECT_EQ(listed(), QStringList{"P1"});
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P3'"), "B");
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT WHERE PATNUM = 'P2'"), "0");
    // The package line of P2 goes with his visit; one left behind would belong to nothing. The
    // receipt of P1 stays, as does his visit.
    EXPECT_EQ(count("QVSOCSD", "IMRESVPT"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMRECEMT"), 1);
}

TEST_P(BulkReservation, ReceptionPagesPerCheckBox)
{
    examinee("P1", "8001011234567", "가가");
    exec("QVSOCSD", "UPDATE IMPATBAT SET ZIPCOD = '123456', ADDRS1 = '서울', ADDRS2 = '1동' WHERE PATNUM = 'P1'");
    visit("P1", imdToday(), imdToday(), "A");
    open();
    find<QPushButton>("bbt_Select")->click();
    StringGrid* g = grid("AdvStringGrid1");
    ASSERT_EQ(g->cells(2, 1), "P1");
    // Setting the cell alone is not enough here: the click is passed on as the grid would send it,
    // and the print button is expected to be enabled after that.
    g->setCurrentCell(1, 0);
    g->cellClicked(1, 0);
    auto* print = find<QPushButton>("bbt_print");
    ASSERT_TRUE(print->isEnabled());
    {
        drive::FakePrinters printers({"Office"});
        // The current row is not printed by being current; the marks decide, and without one no
        // job is sent.
        print->click();  // nothing marked
        EXPECT_TRUE(printers.jobs.empty());
    }
    SetGridMark(g, 29, 1, true);
    struct Case {
        QStringList ticked;
        QStringList first;  // a label of each page in print order: name and text
        size_t pages;
    } cases[] = {
        {{"cbx_prntp1", "cbx_prntp2", "cbx_prntp3"}, {"ql_patnm16", "가가(P1)"}, 3},
        {{"cbx_print7"}, {"ql_resno10", "800101-1****** (M/" + SexAgeFromResidentNo("8001011234567", 1) + ")"}, 1},
        {{"cbx_prntp5", "cbx_print8"}, {"ql_patnm7", "가가(P1)"}, 2},
    };
    for (const Case& c : cases) {
        // Sets each box on or off for the case, so that ticks from the case before do not add
        // pages. The same is done in the preview cases below.
        for (const QString& box : imd002::PrintBoxes())
            find<QCheckBox>(box.toLatin1().constData())->setChecked(c.ticked.contains(box));
        drive::FakePrinters printers({"Office"});
        print->click();
        ASSERT_EQ(printers.jobs.size(), c.pages) << c.ticked.join(',').toStdString();
        EXPECT_EQ(imdLabel(printers.jobs[0].doc, c.first[0].toLatin1().constData()), c.first[1]);
    }
    // The pre-printed examination sheet of another form.
    EXPECT_EQ(imd002::ReportForBox("cbx_print7", "B"), "QuickRep2");
    // The same row as one of form B, put together without the screen. The grid's values are passed
    // in, while the postal code and address are not, so they must come from the examinee's record.
    const rprint::PrintData d = imd002::GatherListedRow({.day = {"P1", imdToday(), "1", "B", "01", "1", imdToday()},
                                                         .PATNME = "가가",
                                                         .INSUNO = "INS",
                                                         .packageNames = "소음"},
                                                        "한국상사", "12345678");
    const std::vector<report::Document> pages = imd002::ListedPages(d, {"cbx_print7"});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(imdLabel(pages[0], "ql_openn2"), "12345678");
    EXPECT_EQ(imdLabel(pages[0], "ql_zipcd2"), "123-456");
    EXPECT_EQ(imdLabel(pages[0], "ql_addrs2"), "서울 1동");
    EXPECT_EQ(imdLabel(pages[0], "ql_ipsad2"), "");  // no hire date
    EXPECT_TRUE(find<QStatusBar>("StatusBar1")->currentMessage().endsWith(" 예약 자료가 인쇄 되었습니다."));

    // Previewed, the status line says what came of the row's forms.
    find<QCheckBox>("cbx_prntyp")->setChecked(true);
    const drive::Action closeOnly = [](QWidget* p) { drive::click(p, "bbt_close"); };
    const drive::Action printAndClose = [](QWidget* p) {
        drive::click(p, "bbt_print");
        drive::click(p, "bbt_close");
    };
    // The ending depends on how many of the shown forms were printed: none of two, one of two or
    // both. The last case ticks no box, so no preview opens and the line says that there was
    // nothing to print.
    struct Shown {
        QStringList ticked;
        std::vector<drive::Action> previews;
        QString ending;
        size_t jobs;
    } shown[] = {
        {{"cbx_prntp5", "cbx_print8"}, {closeOnly, closeOnly}, " 예약 자료는 미리보기만 하고 인쇄하지 않았습니다.", 0},
        {{"cbx_prntp5", "cbx_print8"}, {printAndClose, closeOnly}, " 예약 자료는 일부만 인쇄 되었습니다.", 1},
        {{"cbx_prntp5", "cbx_print8"}, {printAndClose, printAndClose}, " 예약 자료가 인쇄 되었습니다.", 2},
        {{}, {}, " 예약 자료는 인쇄할 내용이 없어 인쇄하지 않았습니다.", 0},
    };
    for (const Shown& c : shown) {
        for (const QString& box : imd002::PrintBoxes())
            find<QCheckBox>(box.toLatin1().constData())->setChecked(c.ticked.contains(box));
        drive::FakePrinters printers({"Office"});
        drive::Modals previews(c.previews);
        print->click();
        // Confirms that each prepared preview was really opened. Without this a form that was
        // skipped would look like one closed unprinted.
        EXPECT_TRUE(previews.done()) << c.ending.toStdString();
        EXPECT_EQ(printers.jobs.size(), c.jobs) << c.ending.toStdString();
        EXPECT_EQ(find<QStatusBar>("StatusBar1")->currentMessage(),
                  "1 ==> 1 가가(P1) 님의 " + fmt::Dashed(imdToday()) + c.ending);
    }
}

// Runs the TEST_P cases of the fixture once on each engine, SQLite and PostgreSQL. A test whose
// result depends on how the engine locks asks engine() for the one it is running on.
QVS_BOTH_ENGINES(BulkReservation);

