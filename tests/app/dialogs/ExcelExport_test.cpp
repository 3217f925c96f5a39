#include "app/excel/ExcelExport.h"
#include "app/excel/ListExport.h"
#include "platform/core/Config.h"
#include "platform/grid/StringGrid.h"
#include "support/FullDisk.h"
#include "support/ScreenDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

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
        {"B4", "0001"},       {"C4", "한국상사"}, {"D4", "1,200"},  // texts stay texts
        {"B5", "0002"},
    };
    EXPECT_EQ(readCells(file), expected);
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
    EXPECT_EQ(grid.value("D4"), "8001011234567");  // a column not named stays as it is
    ASSERT_TRUE(WriteGridWorkbook(g, "명단", whole));
    EXPECT_EQ(readCells(whole).value("C4"), "800101-1234567");

    const QString list = dir.filePath("list.xlsx");
    ASSERT_TRUE(WriteListWorkbook(WithResidentsMasked(report::RowSource::fromGrid(g), {1}), {"명단", {}}, list));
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
}

TEST(ExcelExport, SheetsAreWrittenInTheirOrderUnderTheirNames)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("three.xlsx");
    ASSERT_TRUE(excel::WriteSheets(file, {{"일반", {{1, 4, "첫째"}, {8, 1, "'0012"}}},
                                          {"특수", {{2, 2, "1,234", true}}},
                                          {"현황", {}}}));
    EXPECT_EQ(readCells(file, 1), (QMap<QString, QString>{{"D1", "첫째"}, {"A8", "'0012"}}));
    EXPECT_EQ(readCells(file, 2), (QMap<QString, QString>{{"B2", "1234"}}));
    EXPECT_TRUE(readCells(file, 3).isEmpty());
    const QString book = QString::fromUtf8(unzipEntry(file, "xl/workbook.xml"));
    const qsizetype a = book.indexOf("name=\"일반\""), b = book.indexOf("name=\"특수\""), c = book.indexOf("name=\"현황\"");
    EXPECT_TRUE(a >= 0 && a < b && b < c) << book.toStdString();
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
