#pragma once
// The list export of the list screens: the rows their register prints (the
// detail band's row source) in a new workbook, under a title.
#include "app/excel/ExcelExport.h"
#include "platform/report/RowSource.h"

#include <QString>
#include <vector>

class QWidget;

struct ListSheet {
    QString title;        // row 1, column `titleColumn`
    int titleColumn = 4;  // from 1; 0 (or less): column 4
    // Source columns whose cells stay text however they look (a workstation "2.2",
    // an examinee number of digits).
    QList<int> textColumns = {};
    excel::Recipient recipient = excel::Recipient::List;
};

// The title in row 1, column 4 (or as the sheet says); the source's heading in row 4 and its rows
// from row 5 (from row 4 without a heading); its shown columns, in order, in
// columns 1, 2, ... Numbers and dates are written as such, codes, the text
// columns and other texts as text, a whole resident number of a list masked
// (excel::WriteSheets).
// False, with an old file of that name untouched, when it cannot be written.
bool WriteListWorkbook(const report::RowSource& rows, const ListSheet& sheet, const QString& fileName);

// Asks, lets the user choose the file, writes it, reports and opens it.
void ExportListToExcel(QWidget* parent, const report::RowSource& rows, const ListSheet& sheet);

// The rows with the resident numbers of the given source columns masked as the
// result sheet prints them ("800101-1******"); the heading and the shown columns
// stay. A list file leaves the clinic, most often to the workplace.
report::RowSource WithResidentsMasked(const report::RowSource& rows, const QList<int>& columns);

// One sheet of a workbook of several: its rows and their title.
struct ListPart {
    report::RowSource rows;
    ListSheet sheet;
};

// A workbook with one sheet per part, in order, each written as above.
bool WriteListWorkbook(const std::vector<ListPart>& parts, const QString& fileName);
void ExportListToExcel(QWidget* parent, const std::vector<ListPart>& parts);
