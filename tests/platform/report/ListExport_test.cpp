/*
 * Writes small workbooks into a temporary folder, unpacks their XML again and compares the cells
 * found there with literal maps. The first two cases and the parts case go through
 * WriteListWorkbook, the last through WritePaymentSheets. In each, readCells takes the file the
 * writer has just closed, pulls its entries out with unzipEntry and returns cell references mapped
 * to typed values. The s: or n: prefix makes a number stored as text differ from a real number.
 */
#include "app/excel/ListExport.h"
#include "screens/reception/PaymentExport.h"
#include "Support.h"
#include "platform/grid/StringGrid.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// Runs the unzip tool, whose -p option sends the entry's bytes to standard output. An entry that
// cannot be read gives no bytes, so readCells finds no cells and a comparison with a filled map
// fails.
QByteArray unzipEntry(const QString& zip, const QString& entry)
{
    QProcess p;
    p.start("unzip", {"-p", zip, entry});
    p.waitForFinished();
    return p.readAllStandardOutput();
}

// The sheet's cells by reference: "D1" -> "s:text" for a text cell, "n:1234" for a number.
QMap<QString, QString> readCells(const QString& file, int sheet = 1)
{
    // A text cell stores only an index into the shared strings, so this list is filled first and
    // in file order. One t element is taken per string; a string split into several would shift
    // the later indexes.
    QStringList shared;
    QXmlStreamReader ss(unzipEntry(file, "xl/sharedStrings.xml"));
    while (!ss.atEnd())
        if (ss.readNext() == QXmlStreamReader::StartElement && ss.name() == u"t")
            shared << ss.readElementText();
    QMap<QString, QString> cells;
    QXmlStreamReader sh(unzipEntry(file, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet)));
    // Both outlive a loop pass, because the v element that needs them is a later start element
    // than its c.
    QString ref, type;
    while (!sh.atEnd()) {
        if (sh.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (sh.name() == u"c") {
            ref = sh.attributes().value("r").toString();
            type = sh.attributes().value("t").toString();
        } else if (sh.name() == u"v") {
            const QString v = sh.readElementText();
            // With type s, a v of 0 becomes the first shared string; other types keep the raw
            // text. A cell without a v never enters the map.
            cells[ref] = type == u"s" ? "s:" + shared.value(v.toInt()) : "n:" + v;
        }
    }
    return cells;
}

}  // namespace

// A register's rows, as its detail band prints them, in a sheet: title in D1,
// the heading in row 4, the rows from row 5, hidden working columns left out;
// numbers as numbers, the examinee numbers (codes with leading zeros) as text.
TEST(ListExport, GridRowsUnderTheTitleNumbersAsNumbersCodesAsText)
{
    StringGrid g(4, 3);
    g.setFixedRows(1);
    const QStringList heading{"순번", "수진번호", "금액", "key"};
    const QStringList rows[] = {{"1", "00012345", "1,234,500", "k1"}, {"2", "00012346", "", "k2"}};
    for (int c = 0; c < 4; ++c) {
        // setCells takes the column first, then the row.
        g.setCells(c, 0, heading[c]);
        g.setCells(c, 1, rows[0][c]);
        g.setCells(c, 2, rows[1][c]);
    }
    g.setColumnHidden(3, true);
    QTemporaryDir dir;
    const QString file = dir.filePath("list.xlsx");
    ASSERT_TRUE(
        WriteListWorkbook(report::RowSource::fromGrid(g), {.title = " 건강검진 결과통보서 발송대장 - 한국상사"}, file));
    // Grid row r lands in sheet row 4 + r. C6 is missing because the second amount is empty, and
    // nothing stands in column D below the title because the key column is hidden. The title keeps
    // its leading space.
    const QMap<QString, QString> expected{
        {"D1", "s: 건강검진 결과통보서 발송대장 - 한국상사"},
        {"A4", "s:순번"},
        {"B4", "s:수진번호"},
        {"C4", "s:금액"},
        {"A5", "n:1"},
        {"B5", "s:00012345"},
        {"C5", "n:1234500"},
        {"A6", "n:2"},
        {"B6", "s:00012346"},
    };
    // Whole maps are compared, so an unexpected extra cell fails the test as well as a missing
    // one.
    EXPECT_EQ(readCells(file), expected);
}

TEST(ListExport, TextRowsWithoutHeadingStartAtRowFourAndAFailedWriteLeavesNoFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("rows.xlsx");
    // No heading is passed, so the first data row moves up to row 4.
    const auto rows = report::RowSource::fromRows({{"A", "합계"}, {"B", "x"}});
    ASSERT_TRUE(WriteListWorkbook(rows, {.title = "제목"}, file));
    EXPECT_EQ(readCells(file), (QMap<QString, QString>{
                                   {"D1", "s:제목"}, {"A4", "s:A"}, {"B4", "s:합계"}, {"A5", "s:B"}, {"B5", "s:x"}}));
    // A title of its own column (the labour-office sheets: column 2).
    const QString titled = dir.filePath("titled.xlsx");
    ASSERT_TRUE(WriteListWorkbook(rows, {.title = "제목", .titleColumn = 2}, titled));
    // Column 2 is B, so titleColumn counts from 1.
    EXPECT_EQ(readCells(titled).value("B1"), "s:제목");
    EXPECT_FALSE(readCells(titled).contains("D1"));
    // Removed so that the listing below can expect rows.xlsx alone.
    QFile::remove(titled);
    EXPECT_FALSE(WriteListWorkbook(rows, {.title = "제목"}, dir.filePath("no/folder/x.xlsx")));
    // Hidden is included so that a leftover dot file would show up too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"rows.xlsx"});
}

TEST(ListExport, SeveralPartsGiveOneSheetEachInOrder)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("parts.xlsx");
    // Only the first part has a heading, so its data starts in row 5 and the second part's in row
    // 4.
    const std::vector<ListPart> parts = {
        {report::RowSource::fromRows({{"1", "가"}}, {"순번", "이름"}), {.title = "첫째"}},
        {report::RowSource::fromRows({{"2", "나"}}), {.title = "둘째"}},
    };
    ASSERT_TRUE(WriteListWorkbook(parts, file));
    EXPECT_EQ(readCells(file, 1), (QMap<QString, QString>{
                                      {"D1", "s:첫째"}, {"A4", "s:순번"}, {"B4", "s:이름"}, {"A5", "n:1"}, {"B5", "s:가"}}));
    EXPECT_EQ(readCells(file, 2), (QMap<QString, QString>{{"D1", "s:둘째"}, {"A4", "n:2"}, {"B4", "s:나"}}));
}

// The payment lists: one sheet per list, its columns up to the last one shown
// (hidden ones included), numbers below the heading as numbers, codes as text.
TEST(ListExport, PaymentListsOneSheetEachAmountsAsNumbers)
{
    StringGrid paid(5, 2), unpaid(3, 2);
    const QStringList paidRows[] = {{"순번", "수진자명", "수납액", "key", "x"}, {"1", "홍길동", "35,000", "0001", "y"}};
    const QStringList unpaidRows[] = {{"순번", "미수액", "비고"}, {"1", "-5,000", "010"}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 5; ++c)
            paid.setCells(c, r, paidRows[r][c]);
        for (int c = 0; c < 3; ++c)
            unpaid.setCells(c, r, unpaidRows[r][c]);
    }
    paid.setColumnHidden(3, true);
    QTemporaryDir dir;
    const QString file = dir.filePath("pay.xlsx");
    // lastColumn counts from 0 and is included: 3 keeps A to D, so the fifth column with x and y
    // is dropped. The grids are passed by address and must outlive the call.
    ASSERT_TRUE(WritePaymentSheets({{.title = "수납내역", .grid = &paid, .lastColumn = 3},
                                    {.title = "미수내역", .grid = &unpaid, .lastColumn = 2}},
                                   file));
    // Unlike in the register export, the hidden key column is written, here as D, and 0001 keeps
    // its zeros as text.
    const QMap<QString, QString> first{{"D1", "s:수납내역"}, {"A4", "s:순번"},  {"B4", "s:수진자명"},
                                       {"C4", "s:수납액"},   {"D4", "s:key"},   {"A5", "n:1"},
                                       {"B5", "s:홍길동"},   {"C5", "n:35000"}, {"D5", "s:0001"}};
    EXPECT_EQ(readCells(file, 1), first);
    // The sign survives when the comma is dropped: -5,000 becomes -5000.
    const QMap<QString, QString> second{{"D1", "s:미수내역"}, {"A4", "s:순번"}, {"B4", "s:미수액"}, {"C4", "s:비고"},
                                        {"A5", "n:1"},        {"B5", "n:-5000"}, {"C5", "s:010"}};
    EXPECT_EQ(readCells(file, 2), second);
}
