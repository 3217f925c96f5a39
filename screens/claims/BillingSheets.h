#pragma once
// The workbooks of the billing and tax-invoice screens: cells placed by row and
// column, each a text or, for counts and amounts, a number.
#include <QList>
#include <QString>

namespace billing {

struct Cell {
    int row = 0;  // from 1
    int col = 0;  // from 1
    QString text;
    bool number = false;  // written as a number when it reads as one ("1,234" too)
};

// A workbook of one sheet holding the cells; false when it cannot be written (an
// old file of that name then stays).
bool WriteCells(const QString& fileName, const QList<Cell>& cells);

// The number a number cell holds: its text without the separators.
bool CellNumber(const QString& text, double* value);

}  // namespace billing
