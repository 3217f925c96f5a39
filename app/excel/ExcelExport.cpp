#include "app/excel/ExcelExport.h"
#include "app/kit/BusyCursor.h"

#include "platform/core/Config.h"
#include "platform/core/SafeFile.h"
#include "platform/grid/StringGrid.h"

#include <xlsxwriter.h>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include <unistd.h>

int SheetDisplayWidth(const QString& text)
{
    int w = 0;
    for (QChar c : text)
        w += c.unicode() >= 0x1100 ? 2 : 1;
    return w;
}

namespace {

bool writeWorkbook(const StringGrid& grid, const QString& title, const QString& fileName)
{
    lxw_workbook* book = workbook_new(QFile::encodeName(fileName).constData());
    if (!book)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    bool ok = sheet != nullptr;
    // Zero-based here: row 1 / column 3 of the sheet is (0, 2); grid (c, r) is (r + 2, c + 1).
    if (ok && !title.isEmpty())
        ok = worksheet_write_string(sheet, 0, 2, title.toUtf8().constData(), nullptr) == LXW_NO_ERROR;
    const int rows = grid.rowCount();
    const int cols = grid.colCount();
    std::vector<int> widths(size_t(qMax(cols, 0)), 0);
    for (int r = 0; ok && r < rows; ++r)
        for (int c = 0; ok && c < cols; ++c) {
            const QString text = grid.cells(c, r);
            if (text.isEmpty())
                continue;
            ok = worksheet_write_string(sheet, lxw_row_t(r + 2), lxw_col_t(c + 1), text.toUtf8().constData(),
                                        nullptr) == LXW_NO_ERROR;
            widths[size_t(c)] = qMax(widths[size_t(c)], SheetDisplayWidth(text));
        }
    // Fit the written columns to their contents.
    for (int c = 0; ok && rows > 0 && c < cols; ++c)
        if (widths[size_t(c)] > 0)
            worksheet_set_column(sheet, lxw_col_t(c + 1), lxw_col_t(c + 1), qMin(255, widths[size_t(c)] + 1), nullptr);
    const lxw_error closed = workbook_close(book);
    return ok && closed == LXW_NO_ERROR;
}

void message(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ExcelMessage"));
    box.exec();
}

}  // namespace

namespace {
qvs::FileWriteFailure& lastFailure()
{
    static qvs::FileWriteFailure f;
    return f;
}
}  // namespace

bool SaveWorkbook(const QString& fileName, const std::function<bool(const QString& tempName)>& write)
{
    const QString target = QFileInfo(fileName).absoluteFilePath();
    const QString bak = target + QStringLiteral(".bak");
    // The old file is kept as ".bak" (a link, made only when none is there yet)
    // before the new one is renamed over it; a failure takes the link back.
    const bool linked = QFileInfo::exists(target) && !QFileInfo::exists(bak) &&
                        ::link(QFile::encodeName(target).constData(), QFile::encodeName(bak).constData()) == 0;
    // A workbook is a zip archive: whole when it ends in the archive's end record.
    const auto whole = [](const QByteArray& bytes) {
        const qsizetype end = bytes.lastIndexOf(QByteArray("PK\x05\x06", 4));
        return end >= 0 && end + 22 <= bytes.size();
    };
    lastFailure() = qvs::writeFileBy(target, write, whole);
    if (lastFailure().failed() && linked)
        QFile::remove(bak);
    return !lastFailure().failed();
}

qvs::FileWriteFailure LastWorkbookFailure() { return lastFailure(); }

bool WriteGridWorkbook(const StringGrid& grid, const QString& title, const QString& fileName)
{
    return SaveWorkbook(fileName, [&](const QString& temp) { return writeWorkbook(grid, title, temp); });
}

void ExportWorkbook(QWidget* parent, const std::function<bool(const QString& fileName)>& write)
{
    const QString folder = qvs::dataPath(QStringLiteral("excel"));
    qvs::makeFolder(folder);

    QMessageBox ask(QMessageBox::Question, QStringLiteral("Excel저장"), QStringLiteral("Excel화일로 저장하시겠습니까?"),
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    ask.setObjectName(QStringLiteral("ExcelQuestion"));
    if (ask.exec() != QMessageBox::Ok)
        return;

    QFileDialog save(parent, QString(), folder, QStringLiteral("엑셀화일(*.xlsx)"));
    save.setObjectName(QStringLiteral("ExcelSaveDialog"));
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setDefaultSuffix(QStringLiteral("xlsx"));
    save.setOption(QFileDialog::DontConfirmOverwrite);  // an existing file is kept as ".bak"
    if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty())
        return;
    const QString fileName = save.selectedFiles().first();

    kit::BusyCursor busy;
    const bool written = write(fileName);
    busy.release();
    if (!written) {
        const qvs::FileWriteFailure f = LastWorkbookFailure();
        QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(),
                        QStringLiteral("Excel을 찾을수 없습니다.") +
                            (f.failed() ? QStringLiteral("\n") + f.text() : QString()),
                        QMessageBox::Ok, parent);
        box.setObjectName(QStringLiteral("ExcelMessage"));
        box.setDetailedText(f.detail);
        box.exec();
        return;
    }
    message(parent, QStringLiteral("Excel화일로 저장되었습니다."));
    QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

void ExportGridToExcel(StringGrid* grid, const QString& title)
{
    ExportWorkbook(grid ? grid->window() : nullptr,
                   [&](const QString& fileName) { return grid && WriteGridWorkbook(*grid, title, fileName); });
}

namespace excel {

bool WriteSheet(const QString& fileName, const QList<SheetCell>& cells)
{
    return WriteSheets(fileName, {{QString(), cells}});
}

bool WriteSheets(const QString& fileName, const QList<Sheet>& sheets)
{
    return SaveWorkbook(fileName, [&](const QString& temp) {
        lxw_workbook* book = workbook_new(QFile::encodeName(temp).constData());
        if (!book)
            return false;
        lxw_format* wrap = workbook_add_format(book);
        format_set_text_wrap(wrap);
        bool ok = true;
        for (const Sheet& s : sheets) {
            const QByteArray name = s.name.toUtf8();
            lxw_worksheet* sheet = workbook_add_worksheet(book, name.isEmpty() ? nullptr : name.constData());
            ok = ok && sheet != nullptr;
            for (const SheetCell& c : s.cells) {
                if (!ok)
                    break;
                if (c.text.isEmpty() || c.row < 1 || c.col < 1)
                    continue;
                const auto row = lxw_row_t(c.row - 1);
                const auto col = lxw_col_t(c.col - 1);
                bool isNumber = false;
                const double value = c.number ? QString(c.text).remove(u',').toDouble(&isNumber) : 0;
                ok = (isNumber ? worksheet_write_number(sheet, row, col, value, nullptr)
                               : worksheet_write_string(sheet, row, col, c.text.toUtf8().constData(),
                                                        c.text.contains(u'\n') ? wrap : nullptr)) == LXW_NO_ERROR;
            }
        }
        const lxw_error closed = workbook_close(book);
        return ok && closed == LXW_NO_ERROR;
    });
}

QList<SheetCell> GridSheet(const QString& title, const StringGrid& grid, int firstRow, int firstCol, int lastCol,
                           int rowOffset, int colOffset)
{
    QList<SheetCell> cells{{1, 4, title}};
    for (int r = firstRow; r < grid.rowCount(); ++r)
        for (int c = firstCol; c <= lastCol && c < grid.colCount(); ++c)
            cells.append({r + rowOffset, c + colOffset, grid.cells(c, r)});
    return cells;
}

}  // namespace excel
