#pragma once
// The list export of the list screens: the rows their register prints (the
// detail band's row source) in a new workbook, under a title.
#include "platform/report/RowSource.h"

#include <QList>
#include <QString>
#include <vector>

class QWidget;

struct ListSheet {
    QString title;             // row 1, column `titleColumn`
    QList<int> numberColumns;  // source columns of counts and amounts, written as numbers
    int titleColumn = 4;       // from 1
};

// The title in row 1, column 4 (or as the sheet says); the source's heading in row 4 and its rows
// from row 5 (from row 4 without a heading); its shown columns, in order, in
// columns 1, 2, ... Every cell is text, so that codes and dates keep their
// leading zeros, except those of the number columns that read as numbers.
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
