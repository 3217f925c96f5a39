#pragma once
// Export of a whole grid, under a title, to a new workbook in the data
// folder's "excel", which then opens in the desktop's spreadsheet program.
#include "platform/core/SafeFile.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;
class StringGrid;

// Asks, lets the user choose the file, writes it and reports; raises nothing.
void ExportGridToExcel(StringGrid* grid, const QString& title, const QList<int>& residentColumns = {});

// The workbook itself: the title in row 1, column 3; grid cell (c, r), header
// rows included, in row r + 3, column c + 2; below the grid's fixed rows the
// resident numbers of `residentColumns` masked. A file of that name already there
// is kept as the name with ".bak" appended (when no such ".bak" exists yet).
// False when the workbook could not be written; the old file is then untouched.
bool WriteGridWorkbook(const StringGrid& grid, const QString& title, const QString& fileName,
                       const QList<int>& residentColumns = {});

// Writes a workbook with `write` beside `fileName`, checks it whole, syncs it
// and puts it in place, the old file kept as above; false, with the old file
// untouched, when it failed.
bool SaveWorkbook(const QString& fileName, const std::function<bool(const QString& tempName)>& write);
// Why the last SaveWorkbook on this program's window thread failed.
qvs::FileWriteFailure LastWorkbookFailure();

// The steps of every export: ask, let the user choose the file in the data
// folder's "excel", write it with `write`, report and open it.
void ExportWorkbook(QWidget* parent, const std::function<bool(const QString& fileName)>& write);

// Column width in the sheet's character units: wide (Hangul, CJK) characters count two.
int SheetDisplayWidth(const QString& text);

namespace excel {
// One cell of a sheet, 1-based as the sheet counts; line feeds are kept. A cell
// marked as a number is written as one when its text reads as a number (commas
// ignored), else as text.
struct SheetCell {
    int row;
    int col;
    QString text;
    bool number = false;
};
// A workbook of one sheet holding the cells; false when it cannot be written
// (an old file of that name then stays).
bool WriteSheet(const QString& fileName, const QList<SheetCell>& cells);
// One sheet of a workbook: its tab name and cells.
struct Sheet {
    QString name;
    QList<SheetCell> cells;
};
// A workbook of the sheets in their order; false when it cannot be written
// (an old file of that name then stays).
bool WriteSheets(const QString& fileName, const QList<Sheet>& sheets);
// The cells of a grid for a sheet: grid rows [firstRow, rowCount) and columns
// [firstCol, lastCol] to sheet row r + rowOffset, column c + colOffset, the
// text as shown; the title in row 1, column 4 first.
QList<SheetCell> GridSheet(const QString& title, const StringGrid& grid, int firstRow, int firstCol, int lastCol,
                           int rowOffset, int colOffset);
// Masks the resident numbers of sheet column `col` from sheet row `firstRow` on
// (below the heading) as the result sheet prints them ("800101-1******"): a
// list file leaves the clinic, most often to the workplace.
void MaskResidents(QList<SheetCell>& cells, int col, int firstRow);
}  // namespace excel
