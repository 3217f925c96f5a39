#pragma once
// Export of a whole grid, under a title, to a new workbook in the data
// folder's "excel", which then opens in the desktop's spreadsheet program.
#include "platform/core/SafeFile.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>

class QWidget;
class StringGrid;

namespace excel {
// Whom a workbook is for. A list leaves the clinic, most often to the
// workplace: no resident number in it is whole. A peer's file (the
// corporation's tables) keeps them as they stand.
enum class Recipient { List, Peer };
}  // namespace excel

// Asks, lets the user choose the file, writes it and reports; raises nothing.
void ExportGridToExcel(StringGrid* grid, const QString& title, const QList<int>& residentColumns = {},
                       excel::Recipient recipient = excel::Recipient::List);

// The workbook itself: the title in row 1, column 3; grid cell (c, r), header
// rows included, in row r + 3, column c + 2; below the grid's fixed rows the
// resident numbers of `residentColumns` masked (and, in a list, every whole one
// wherever it stands). A file of that name already there
// is kept as the name with ".bak" appended (when no such ".bak" exists yet).
// False when the workbook could not be written; the old file is then untouched.
bool WriteGridWorkbook(const StringGrid& grid, const QString& title, const QString& fileName,
                       const QList<int>& residentColumns = {}, excel::Recipient recipient = excel::Recipient::List);

// Writes a workbook with `write` beside `fileName`, checks it whole, syncs it
// and puts it in place, the old file kept as above; false, with the old file
// untouched, when it failed.
bool SaveWorkbook(const QString& fileName, const std::function<bool(const QString& tempName)>& write);
// Why the last SaveWorkbook on this program's window thread failed.
qvs::FileWriteFailure LastWorkbookFailure();

// The steps of every export: ask, let the user choose the file in the data
// folder's "excel", write it with `write`, report and open it. When no program
// opens it, the status line of the screen of `parent` names the file (a box
// where the screen has none).
void ExportWorkbook(QWidget* parent, const std::function<bool(const QString& fileName)>& write);

// Column width in the sheet's character units: wide (Hangul, CJK) characters count two.
int SheetDisplayWidth(const QString& text);

namespace excel {
// One cell of a sheet, 1-based as the sheet counts; line feeds are kept.
struct SheetCell {
    int row;
    int col;
    QString text;
};

// A cell's text as a spreadsheet reads it typed into a cell: a number ("12",
// "-0.5", "1,234,500") is its value, shown with the separators and decimals it
// was typed with; a date "yyyy-MM-dd" is a date shown so; anything else text.
struct CellValue {
    enum Kind { Text, Number, Date } kind = Text;
    double number = 0;
    QDate date;
    QString format;  // the number format that shows the value as typed; empty: the sheet's general one
};
CellValue ReadCell(const QString& text);

// A code that a number would change: digits with a leading zero ("007") or
// more digits than a sheet's numbers keep (16 and over). A column holding one
// keeps every cell of it as text, so its codes and numbers stay alike.
bool IsCodeText(const QString& text);

// A whole resident number standing alone in a cell: "800101-1234567", or its
// thirteen digits when the first six are a birth date and the seventh 1 to 8.
bool IsWholeResidentNo(const QString& text);
// The text with every whole resident number in it masked as the result sheet
// prints it: "한국전자 800101-1234567" gives "한국전자 800101-1******". A number
// counts where it stands apart, no letter or digit joined to it nor a "-" or
// "." that runs on into more digits; amounts, dates, telephone and business
// numbers have no such thirteen digits and stay.
QString MaskResidentNos(const QString& text);
// A cell of a resident number column as a list file writes it: a number (its
// digits, with or without "-") masked as the result sheet prints it; any other
// text, a total row's "합계" or a heading, as it is.
QString MaskedResidentCell(const QString& text);

// One sheet of a workbook: its tab name and cells, every cell written by the
// rules above column by column. With `fitFromRow` (1-based) the columns are
// fitted to the cells from that row on; then every column is widened until
// its numbers, dates and texts show whole, a text that runs on over empty
// cells to its right counting only for what they lack. The cells of
// `textColumns` (1-based) stay text whatever they look like: a workstation
// "2.2" is no number. In a list every whole resident number, alone in its cell
// or among other text, is written masked as the result sheet prints it
// ("800101-1******").
struct Sheet {
    QString name;
    QList<SheetCell> cells;
    int fitFromRow = 0;
    QSet<int> textColumns;
    Recipient recipient = Recipient::List;
};
// A workbook of one sheet holding the cells, a list's; false when it cannot be
// written (an old file of that name then stays).
bool WriteSheet(const QString& fileName, const QList<SheetCell>& cells);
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
