#include "app/excel/ExcelExport.h"
#include "app/excel/ListExport.h"
#include "platform/core/Config.h"
#include "platform/grid/StringGrid.h"
#include "support/FullDisk.h"
#include "support/ScreenDriver.h"
#include "support/Workbook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <optional>

namespace {

QByteArray unzipEntry(const QString& zip, const QString& entry)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, entry});
    p.waitForFinished();
    return p.readAllStandardOutput();
}

// The sheet's cells by reference ("C1" -> text), shared and inline strings resolved.
QMap<QString, QString> readCells(const QString& file, int sheet = 1)
{
    QStringList shared;
    QXmlStreamReader ss(unzipEntry(file, "xl/sharedStrings.xml"));
    while (!ss.atEnd())
        if (ss.readNext() == QXmlStreamReader::StartElement && ss.name() == u"t")
            shared << ss.readElementText();
    QMap<QString, QString> cells;
    QXmlStreamReader sh(unzipEntry(file, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet)));
    QString ref, type;
    while (!sh.atEnd()) {
        if (sh.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (sh.name() == u"c") {
            ref = sh.attributes().value("r").toString();
            type = sh.attributes().value("t").toString();
        } else if (sh.name() == u"v") {
            const QString v = sh.readElementText();
            cells[ref] = type == u"s" ? shared.value(v.toInt()) : v;
        } else if (sh.name() == u"t") {
            cells[ref] = sh.readElementText();
        }
    }
    return cells;
}

StringGrid* sampleGrid()
{
    auto* g = new StringGrid(3, 3);
    g->setCells(0, 0, "코드");
    g->setCells(1, 0, "사업장명");
    g->setCells(2, 0, "금액");
    g->setCells(0, 1, "0001");
    g->setCells(1, 1, "한국상사");
    g->setCells(2, 1, "1,200");
    g->setCells(0, 2, "0002");
    return g;
}

}  // namespace

TEST(ExcelExport, WorkbookPutsTitleAndCellsInTheirPlaces)
{
    QTemporaryDir dir;
    std::unique_ptr<StringGrid> g(sampleGrid());
    const QString file = dir.filePath("list.xlsx");
    ASSERT_TRUE(WriteGridWorkbook(*g, "사업장 목록", file));
    const QMap<QString, QString> expected{
        {"C1", "사업장 목록"}, {"B3", "코드"}, {"C3", "사업장명"}, {"D3", "금액"},
        {"B4", "0001"},       {"C4", "한국상사"}, {"D4", "1200"},
        {"B5", "0002"},
    };
    EXPECT_EQ(readCells(file), expected);
    // The codes stay text, the amount is a number shown with its separators.
    const QMap<QString, xlsx::Cell> cells = xlsx::readSheet(file);
    EXPECT_FALSE(cells.value("B4").number);
    EXPECT_TRUE(cells.value("D4").number);
    EXPECT_EQ(cells.value("D4").format, "#,##0");
}

// A list file leaves the clinic: the resident numbers of the named columns are
// masked below the heading, by each way a list screen writes its file.
TEST(ExcelExport, ResidentNumbersOfTheNamedColumnsAreMaskedBelowTheHeading)
{
    QTemporaryDir dir;
    StringGrid g(3, 3);
    g.setFixedRows(1);
    g.setRow(0, {"수진자명", "주민등록번호", "비고"});
    g.setRow(1, {"홍길동", "800101-1234567", "8001011234567"});
    g.setRow(2, {"김철수", "9002022345678", ""});

    const QString whole = dir.filePath("grid.xlsx");
    ASSERT_TRUE(WriteGridWorkbook(g, "명단", whole, {1}));
    const QMap<QString, QString> grid = readCells(whole);
    EXPECT_EQ(grid.value("C3"), "주민등록번호");
    EXPECT_EQ(grid.value("C4"), "800101-1******");
    EXPECT_EQ(grid.value("C5"), "900202-2******");
    // A whole number in a column not named is masked all the same, bare digits too.
    EXPECT_EQ(grid.value("D4"), "800101-1******");
    ASSERT_TRUE(WriteGridWorkbook(g, "명단", whole));
    EXPECT_EQ(readCells(whole).value("C4"), "800101-1******");
    // The corporation's tables keep them as they stand.
    ASSERT_TRUE(WriteGridWorkbook(g, "명단", whole, {}, excel::Recipient::Peer));
    EXPECT_EQ(readCells(whole).value("C4"), "800101-1234567");
    EXPECT_EQ(readCells(whole).value("D4"), "8001011234567");

    const QString list = dir.filePath("list.xlsx");
    ASSERT_TRUE(WriteListWorkbook(WithResidentsMasked(report::RowSource::fromGrid(g), {1}),
                                  {.title = "명단", .titleColumn = {}}, list));
    const QMap<QString, QString> rows = readCells(list);
    EXPECT_EQ(rows.value("B4"), "주민등록번호");
    EXPECT_EQ(rows.value("B5"), "800101-1******");
    EXPECT_EQ(rows.value("B6"), "900202-2******");

    QList<excel::SheetCell> cells = excel::GridSheet("명단", g, 0, 0, 2, 4, 1);
    excel::MaskResidents(cells, 2, 5);
    QMap<std::pair<int, int>, QString> sheet;
    for (const excel::SheetCell& c : cells)
        sheet[{c.row, c.col}] = c.text;
    EXPECT_EQ(sheet.value({4, 2}), "주민등록번호");
    EXPECT_EQ(sheet.value({5, 2}), "800101-1******");
    EXPECT_EQ(sheet.value({6, 2}), "900202-2******");
    EXPECT_EQ(sheet.value({5, 3}), "8001011234567");

    // In a resident number column only a number is masked: a total line's caption stays.
    for (const auto& [cell, written] : std::vector<std::pair<const char*, const char*>>{
             {"800101-1234567", "800101-1******"}, {"8001011234567", "800101-1******"}, {"800101-1", "800101-1******"},
             {"합계", "합계"}, {"소계 3건", "소계 3건"}, {"", ""}})
        EXPECT_EQ(excel::MaskedResidentCell(QString::fromUtf8(cell)), QString::fromUtf8(written)) << cell;
}

TEST(ExcelExport, SheetsAreWrittenInTheirOrderUnderTheirNames)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("three.xlsx");
    ASSERT_TRUE(excel::WriteSheets(file, {{.name = "일반", .cells = {{1, 4, "첫째"}, {8, 1, "'0012"}}},
                                          {.name = "특수", .cells = {{2, 2, "1,234"}}},
                                          {.name = "현황", .cells = {}}}));
    EXPECT_EQ(readCells(file, 1), (QMap<QString, QString>{{"D1", "첫째"}, {"A8", "'0012"}}));
    EXPECT_EQ(readCells(file, 2), (QMap<QString, QString>{{"B2", "1234"}}));
    EXPECT_TRUE(readCells(file, 3).isEmpty());
    const QString book = QString::fromUtf8(unzipEntry(file, "xl/workbook.xml"));
    const qsizetype a = book.indexOf("name=\"일반\""), b = book.indexOf("name=\"특수\""), c = book.indexOf("name=\"현황\"");
    EXPECT_TRUE(a >= 0 && a < b && b < c) << book.toStdString();
}

// A cell's text as a spreadsheet reads it typed: numbers (with the separators
// and decimals they are shown with), dates, and everything else text.
TEST(SheetCells, ATextIsReadAsASpreadsheetReadsItTyped)
{
    using K = excel::CellValue::Kind;
    struct Case {
        const char* text;
        K kind;
        double number;
        const char* format;
    };
    const Case cases[] = {
        {"12", K::Number, 12, ""},
        {"0", K::Number, 0, ""},
        {" 35,000 ", K::Number, 35000, "#,##0"},  // padding of a right-aligned cell
        {"1,234,500", K::Number, 1234500, "#,##0"},
        {"-53,000", K::Number, -53000, "#,##0"},
        {"1,234.50", K::Number, 1234.5, "#,##0.00"},
        {"-0.5", K::Number, -0.5, "0.0"},
        {"0.50", K::Number, 0.5, "0.00"},
        {"12345678901", K::Number, 12345678901.0, ""},
        {"202503100001", K::Number, 202503100001.0, "0"},  // shown whole, not as an exponent
        {"123456789012345", K::Number, 123456789012345.0, "0"},
        {"1234567890123456", K::Text, 0, ""},  // more digits than a number keeps
        {"007", K::Text, 0, ""},               // a code: its zeros stay
        {"+1", K::Text, 0, ""},                // a word result
        {"-", K::Text, 0, ""},
        {"12,34", K::Text, 0, ""},
        {"1e5", K::Text, 0, ""},
        {"<0.5", K::Text, 0, ""},
        {"202503-1", K::Text, 0, ""},
        {"800101-1234567", K::Text, 0, ""},
        {"2025-03-05", K::Date, 0, "yyyy-mm-dd"},
        {"2024-02-29", K::Date, 0, "yyyy-mm-dd"},
        {"2025-02-30", K::Text, 0, ""},  // no such day
        {"1899-12-31", K::Text, 0, ""},  // before the sheet's first day
        {"2025-03-05 ~ 2025-03-06", K::Text, 0, ""},
        {"20250305", K::Number, 20250305, ""},
        {"", K::Text, 0, ""},
    };
    for (const Case& c : cases) {
        const excel::CellValue v = excel::ReadCell(QString::fromUtf8(c.text));
        EXPECT_EQ(v.kind, c.kind) << c.text;
        EXPECT_EQ(v.format, QString::fromUtf8(c.format)) << c.text;
        if (c.kind == K::Number) {
            EXPECT_DOUBLE_EQ(v.number, c.number) << c.text;
        }
    }
    EXPECT_EQ(excel::ReadCell("2025-03-05").date, QDate(2025, 3, 5));
    for (const char* code : {"007", "-012", "00.5", "1234567890123456"})
        EXPECT_TRUE(excel::IsCodeText(code)) << code;
    for (const char* other : {"0", "0.5", "12", "H0001", "2025-03-05"})
        EXPECT_FALSE(excel::IsCodeText(other)) << other;
}

// The written cells: numbers and dates by the rule, headings and labels text,
// and a column holding a code keeps all its cells text.
TEST(SheetCells, NumbersAndDatesAreWrittenAsSuchAndACodeColumnStaysText)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("types.xlsx");
    const QList<excel::SheetCell> cells = {
        {1, 4, "2025-03-01~2025-03-31 현황"},
        {4, 1, "순번"}, {4, 2, "검진일자(2)"}, {4, 3, "금액"}, {4, 4, "코드"}, {4, 5, "비고"},
        {5, 1, "1"}, {5, 2, "2025-03-05"}, {5, 3, "1,200"}, {5, 4, "01"}, {5, 5, "첫 줄\n둘째 줄"},
        {6, 1, "2"}, {6, 2, "2025-03-06"}, {6, 3, "-300"}, {6, 4, "12"},
        {7, 1, "합계"}, {7, 3, "900"},
    };
    ASSERT_TRUE(excel::WriteSheet(file, cells));
    const QMap<QString, xlsx::Cell> sheet = xlsx::readSheet(file);
    struct Expect {
        const char* ref;
        const char* text;
        bool number, date;
        const char* format;
    };
    const Expect expected[] = {
        {"D1", "2025-03-01~2025-03-31 현황", false, false, ""},
        {"B4", "검진일자(2)", false, false, ""},
        {"A5", "1", true, false, ""},
        {"A6", "2", true, false, ""},
        {"A7", "합계", false, false, ""},
        {"B5", "2025-03-05", false, true, "yyyy-mm-dd"},
        {"B6", "2025-03-06", false, true, "yyyy-mm-dd"},
        {"C5", "1200", true, false, "#,##0"},
        {"C6", "-300", true, false, ""},
        {"C7", "900", true, false, ""},
        {"D5", "01", false, false, ""},
        {"D6", "12", false, false, ""},  // beside the code "01": text like it
        {"E5", "첫 줄\n둘째 줄", false, false, ""},
    };
    for (const Expect& e : expected) {
        const xlsx::Cell c = sheet.value(QString::fromLatin1(e.ref));
        EXPECT_EQ(c.text, QString::fromUtf8(e.text)) << e.ref;
        EXPECT_EQ(c.number, e.number) << e.ref;
        EXPECT_EQ(c.date, e.date) << e.ref;
        EXPECT_EQ(c.format, QString::fromUtf8(e.format)) << e.ref;
    }
    EXPECT_FALSE(sheet.contains("B7"));
}

// A column marked text keeps every cell text however it looks ("2.2", a
// workstation, is no number), the list's other columns keep the rule; a list's
// every whole resident number is masked, a peer's file keeps them.
TEST(SheetCells, TextColumnsStayTextAndAListHoldsNoWholeResidentNumber)
{
    const struct {
        const char* text;
        bool whole;
    } numbers[] = {
        {"800101-1234567", true},  {" 8001011234567 ", true}, {"0501013234567", true},  // born 2005
        {"8013011234567", false},  // no month 13
        {"8001019234567", false},  // no such seventh digit
        {"800101-1******", false}, {"202401050001", false},   {"80010112345678", false},
        {"800101 1234567", false}, {"", false},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(excel::IsWholeResidentNo(QString::fromUtf8(n.text)), n.whole) << n.text;

    QTemporaryDir dir;
    const QString file = dir.filePath("marked.xlsx");
    const QList<excel::SheetCell> cells = {
        {4, 1, "입금액"},        {4, 2, "수납단말기"},     {4, 3, "주민번호"}, {5, 1, "5,000"},
        {5, 2, "2.2"},           {5, 3, "800101-1234567"}, {6, 1, "3,000"},    {6, 2, "10.15"},
        {6, 3, "9002022345678"}, {7, 1, "1,000"},          {7, 2, "3.1"},      {7, 3, "한국전자 910720-2234566"},
    };
    excel::Sheet list{.name = {}, .cells = cells, .fitFromRow = 0, .textColumns = {2}};
    ASSERT_TRUE(excel::WriteSheets(file, {list}));
    QMap<QString, xlsx::Cell> sheet = xlsx::readSheet(file);
    EXPECT_TRUE(sheet.value("A5").number);
    for (const char* ref : {"B5", "B6"})
        EXPECT_FALSE(sheet.value(ref).number) << ref;
    EXPECT_EQ(sheet.value("B5").text, "2.2");
    EXPECT_EQ(sheet.value("B6").text, "10.15");
    EXPECT_EQ(sheet.value("C5").text, "800101-1******");
    EXPECT_EQ(sheet.value("C6").text, "900202-2******");
    EXPECT_EQ(sheet.value("C7").text, "한국전자 910720-2******");

    excel::Sheet peer{
        .name = {}, .cells = cells, .fitFromRow = 0, .textColumns = {2}, .recipient = excel::Recipient::Peer};
    ASSERT_TRUE(excel::WriteSheets(file, {peer}));
    sheet = xlsx::readPeerSheet(file);
    EXPECT_EQ(sheet.value("C5").text, "800101-1234567");
    EXPECT_EQ(sheet.value("C7").text, "한국전자 910720-2234566");

    // A list export marks its text columns by the source's columns.
    const report::RowSource rows =
        report::RowSource::fromRows({{"1", "x", "2.2", "5,000"}, {"2", "y", "3.4", "1,000"}}, {"순번", "-", "단말기", "금액"});
    report::RowSource shown = rows;
    shown.setShownColumns({0, 2, 3});
    ASSERT_TRUE(WriteListWorkbook(shown, {.title = "목록", .titleColumn = 4, .textColumns = {2}}, file));
    sheet = xlsx::readSheet(file);
    EXPECT_TRUE(sheet.value("A5").number);
    EXPECT_FALSE(sheet.value("B5").number);
    EXPECT_EQ(sheet.value("B6").text, "3.4");
    EXPECT_TRUE(sheet.value("C6").number);
}

// A list's cells with a resident number joined to other text: the number is
// masked where it stands, whatever else holds thirteen digits or looks like a
// number stays as written.
TEST(SheetCells, AResidentNumberIsMaskedWhereverItStandsInACell)
{
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"한국전자 910720-2234566", "한국전자 910720-2******"},
        {"한국전자 9107202234566", "한국전자 910720-2******"},
        {"800101-1234567", "800101-1******"},
        {" 8001011234567 ", " 800101-1****** "},
        {"김수납(800101-1234567), 이미납(900202-2345678)", "김수납(800101-1******), 이미납(900202-2******)"},
        {"800101-1234567/0501013234567", "800101-1******/050101-3******"},
        {"주민8001011234567번", "주민800101-1******번"},
        {"No.800101-1234567.", "No.800101-1******."},
        {"800101-1234567\n한국상사", "800101-1******\n한국상사"},
        // Not resident numbers: amounts, business, telephone and claim numbers, dates, codes.
        {"1,234,567,890,123", "1,234,567,890,123"},
        {"8001011234567.50", "8001011234567.50"},
        {"12345678901234", "12345678901234"},
        {"한국상사 123-45-67890", "한국상사 123-45-67890"},
        {"02-1234-5678 / 010-1234-5678", "02-1234-5678 / 010-1234-5678"},
        {"2025-04-15~2025-04-30", "2025-04-15~2025-04-30"},
        {"20250415 청구 2025041500001", "20250415 청구 2025041500001"},
        {"H0001_20250415_01.txt", "H0001_20250415_01.txt"},
        {"P8001011234567", "P8001011234567"},
        {"12-800101-1234567", "12-800101-1234567"},
        {"8013011234567", "8013011234567"},  // no month 13
        {"8001019234567", "8001019234567"},  // no such seventh digit
        {"800101-1******", "800101-1******"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(excel::MaskResidentNos(QString::fromUtf8(c.text)), QString::fromUtf8(c.written)) << c.text;
}

// A sheet whose writer fits no column, as a statistics or billing sheet: read
// back by another reader, its dates, business numbers, file names and headings
// show whole, a title over empty cells runs on without widening its column,
// and a text cut by a cell further right gets only what the empty cells
// between lack.
TEST(SheetWidths, EveryCellShowsWholeInTheColumnsTheSheetIsGiven)
{
    if (readback::python().isEmpty())
        GTEST_SKIP() << readback::kMissing;
    QTemporaryDir dir;
    const QString file = dir.filePath("widths.xlsx");
    const QString title = QStringLiteral("2025-04-01~2025-04-30 한국상사 사업장별 청구내역 및 세금계산서 발행현황");
    const QList<excel::SheetCell> cells = {
        {1, 1, title},
        {3, 1, "사업자등록번호"},
        {3, 2, "청구일자"},
        {3, 3, "청구파일명"},
        {3, 4, "청구금액"},
        {3, 5, "비고"},
        {4, 1, "123-45-67890"},
        {4, 2, "2025-04-15"},
        {4, 3, "H0001_20250415_GEN_01.txt"},
        {4, 4, "12,345,600"},
        {4, 5, "다음 달에 나머지 금액을 청구하기로 함"},
        {5, 1, "특수건강검진 일반질환 유소견자"},
        {5, 4, "1234567.5"},
        {6, 2, "합계"},
        {6, 4, "12,345,600"},
    };
    ASSERT_TRUE(excel::WriteSheet(file, cells));
    const std::optional<readback::Book> book = readback::read(file);
    ASSERT_TRUE(book);
    ASSERT_EQ(book->error, "");
    EXPECT_EQ(readback::cutCells(*book).join(u'\n'), "");
    const QHash<int, double>& widths = book->sheets.value(0).widths;
    EXPECT_GE(widths.value(2), 10);  // a date is "###" in less
    // The title runs on over row 1; the last remark over the columns to its right.
    EXPECT_LT(widths.value(1, readback::kDefaultWidth), readback::displayWidth(title));
    EXPECT_FALSE(widths.contains(5));

    // A list export fits its rows and shows its title over them.
    StringGrid g(3, 2);
    g.setRow(0, {"검진일자", "성명", "주민등록번호"});
    g.setRow(1, {"2025-04-15", "김수납", "800101-1234567"});
    const QString list = dir.filePath("list.xlsx");
    ASSERT_TRUE(WriteListWorkbook(report::RowSource::fromGrid(g), {.title = title}, list));
    const std::optional<readback::Book> listed = readback::read(list);
    ASSERT_TRUE(listed);
    EXPECT_EQ(readback::cutCells(*listed).join(u'\n'), "");
    EXPECT_EQ(readback::wholeResidentNos(*listed).join(u'\n'), "");
}

TEST(ExcelExport, EmptyGridGivesOnlyTheTitle)
{
    QTemporaryDir dir;
    StringGrid g(4, 0);
    const QString file = dir.filePath("empty.xlsx");
    ASSERT_TRUE(WriteGridWorkbook(g, "제목", file));
    EXPECT_EQ(readCells(file), (QMap<QString, QString>{{"C1", "제목"}}));
}

TEST(ExcelExport, ExistingFileIsKeptAsBakAndAFailedWriteTouchesNothing)
{
    QTemporaryDir dir;
    std::unique_ptr<StringGrid> g(sampleGrid());
    const QString file = dir.filePath("list.xlsx");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    ASSERT_TRUE(WriteGridWorkbook(*g, "t1", file));
    QFile bak(file + ".bak");
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    EXPECT_EQ(bak.readAll(), "old");
    bak.close();
    // A second export finds the ".bak" taken: the new file replaces the old one.
    ASSERT_TRUE(WriteGridWorkbook(*g, "t2", file));
    EXPECT_EQ(readCells(file).value("C1"), "t2");
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    EXPECT_EQ(bak.readAll(), "old");

    EXPECT_FALSE(WriteGridWorkbook(*g, "t3", dir.filePath("missing/folder/x.xlsx")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary left
}

// The library's own writes on a full disk: the workbook is not reported
// written, the older file and its ".bak" stay as they were, nothing is left.
TEST(ExcelExport, AFullDiskKeepsTheOlderWorkbook)
{
    if (!FullDisk::available())
        GTEST_SKIP() << "the full-disk shim is not loaded";
    QTemporaryDir dir;
    const QString file = dir.filePath("list.xlsx");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QList<excel::SheetCell> cells;
    for (int r = 1; r <= 2000; ++r)
        cells.append({r, 1, QStringLiteral("가나다라 %1").arg(r)});
    for (const qint64 room : {0, 2000}) {
        SCOPED_TRACE(room);
        {
            FullDisk full(dir.path(), room);
            EXPECT_FALSE(excel::WriteSheet(file, cells));
        }
        EXPECT_TRUE(LastWorkbookFailure().failed());
        EXPECT_TRUE(LastWorkbookFailure().text().contains("list.xlsx")) << LastWorkbookFailure().text().toStdString();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "old");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"list.xlsx"}));
    }
    ASSERT_TRUE(excel::WriteSheet(file, cells));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"list.xlsx", "list.xlsx.bak"}));
}

class ExcelExportFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        qvs::Config::setValue("DataFolder", dir_.path());
    }
    void TearDown() override
    {
        qvs::Config::reset();
    }
    QTemporaryDir dir_;
    drive::OpenedUrls opened_;
};

TEST_F(ExcelExportFlow, AskChooseWriteReportAndOpen)
{
    std::unique_ptr<StringGrid> g(sampleGrid());
    QStringList seen;
    drive::Modals driver({
        [&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            seen << box->windowTitle() + "|" + box->text();
            box->button(QMessageBox::Ok)->click();
        },
        [&](QWidget* w) {
            auto* dlg = qobject_cast<QFileDialog*>(w);
            seen << dlg->directory().absolutePath();
            dlg->findChild<QLineEdit*>("fileNameEdit")->setText("report");
            static_cast<QDialog*>(dlg)->accept();
        },
        [&](QWidget* w) {
            seen << qobject_cast<QMessageBox*>(w)->text();
            qobject_cast<QMessageBox*>(w)->accept();
        },
    });
    ExportGridToExcel(g.get(), "보고서");
    const QString folder = QDir(dir_.path()).filePath("excel");
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0], "Excel저장|Excel화일로 저장하시겠습니까?");
    EXPECT_EQ(seen[1], folder);
    EXPECT_EQ(seen[2], "Excel화일로 저장되었습니다.");
    const QString file = folder + "/report.xlsx";
    EXPECT_EQ(readCells(file).value("C1"), "보고서");
    EXPECT_EQ(opened_.urls, QStringList{QUrl::fromLocalFile(file).toString()});
}

// Without a program that opens workbooks the export still writes the file, and
// the screen's status line (a status bar or the status label) says where it is;
// a screen without one says it in a box.
TEST(ExcelExportNoLauncher, TheStatusLineNamesTheWrittenFile)
{
    enum Line { Bar, Label, None };
    for (const Line line : {Bar, Label, None}) {
        SCOPED_TRACE(int(line));
        QTemporaryDir dir;
        qvs::Config::setValue("DataFolder", dir.path());
        // No launcher to be found on this workstation.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", dir.path().toLocal8Bit());
        QWidget screen;
        auto* layout = new QVBoxLayout(&screen);
        StringGrid* g = sampleGrid();
        layout->addWidget(g);
        auto* bar = new QStatusBar;
        auto* label = new QLabel;
        bar->setObjectName("StatusBar1");
        label->setObjectName("StatusBar1");
        if (line == Bar)
            layout->addWidget(bar);
        else
            delete bar;
        if (line == Label)
            layout->addWidget(label);
        else
            delete label;
        QStringList said;
        const QString file = QDir(dir.path()).filePath("excel/list.xlsx");
        {
            drive::Modals answer({drive::press(QMessageBox::Ok), drive::chooseFile(file),
                                  drive::press(QMessageBox::Ok, &said), drive::press(QMessageBox::Ok, &said)});
            ExportGridToExcel(g, "목록");
        }
        qputenv("PATH", path);
        qvs::Config::reset();
        const QString where = "Excel화일로 저장되었습니다: " + QDir::toNativeSeparators(file);
        if (line == Bar) {
            EXPECT_EQ(screen.findChild<QStatusBar*>("StatusBar1")->currentMessage(), where);
        }
        if (line == Label) {
            EXPECT_EQ(screen.findChild<QLabel*>("StatusBar1")->text(), where);
        }
        EXPECT_EQ(said, QStringList{line == None ? where : "Excel화일로 저장되었습니다."});
        EXPECT_EQ(xlsx::readSheet(file).value("C1").text, "목록");
    }
}

TEST_F(ExcelExportFlow, CancellingTheQuestionOrTheDialogWritesNothing)
{
    std::unique_ptr<StringGrid> g(sampleGrid());
    {
        drive::Modals driver({[](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Cancel)->click(); }});
        ExportGridToExcel(g.get(), "x");
    }
    {
        drive::Modals driver({
            [](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click(); },
            [](QWidget* w) { qobject_cast<QFileDialog*>(w)->reject(); },
        });
        ExportGridToExcel(g.get(), "x");
        EXPECT_TRUE(driver.done());
    }
    EXPECT_TRUE(QDir(QDir(dir_.path()).filePath("excel")).isEmpty());
    EXPECT_TRUE(opened_.urls.isEmpty());
}

TEST_F(ExcelExportFlow, UnwritableFileSaysExcelCannotBeFound)
{
    std::unique_ptr<StringGrid> g(sampleGrid());
    QString said;
    drive::Modals driver({
        [](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click(); },
        [&](QWidget* w) {
            auto* dlg = qobject_cast<QFileDialog*>(w);
            dlg->findChild<QLineEdit*>("fileNameEdit")->setText(dir_.path() + "/nofolder/x.xlsx");
            static_cast<QDialog*>(dlg)->accept();
        },
        [&](QWidget* w) {
            said = qobject_cast<QMessageBox*>(w)->text();
            qobject_cast<QMessageBox*>(w)->accept();
        },
    });
    ExportGridToExcel(g.get(), "x");
    // The system's line, then which file and why.
    EXPECT_EQ(said, "Excel을 찾을수 없습니다.\n파일을 쓰지 못했습니다: " + dir_.path() +
                        "/nofolder/x.xlsx\n파일을 둘 폴더가 없습니다.");
    EXPECT_TRUE(opened_.urls.isEmpty());
}
