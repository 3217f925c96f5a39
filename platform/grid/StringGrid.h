#pragma once
// The list grid of the screens: a QTableWidget addressed column first, whose
// header rows are ordinary rows (the fixed rows) rather than Qt headers.
// Cells are stored in the model, so they read and write whether shown or not.
#include "platform/core/SafeFile.h"

#include <QStringList>
#include <QTableWidget>
#include <stdexcept>

// A rectangle of cells, inclusive; all -1 when nothing is selected.
struct GridRect {
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;
};

// A CSV file that could not be written.
class GridFileError : public qvs::FileWriteError {
public:
    using qvs::FileWriteError::FileWriteError;
};

class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    enum class CsvEncoding { Utf8, Cp949 };

    explicit StringGrid(QWidget* parent = nullptr);
    StringGrid(int colCount, int rowCount, QWidget* parent = nullptr);

    // Empty text for a cell without content or outside the grid; writes
    // outside the grid are ignored.
    QString cells(int col, int row) const;
    void setCells(int col, int row, const QString& text);

    // Writes the texts into the row from `firstCol` on; the row must exist.
    void setRow(int row, const QStringList& texts, int firstCol = 0);
    // The heading texts in row 0 over one empty row: two rows, at least as many
    // columns as headings, every other cell of both rows empty; formatting stays.
    void resetTo(const QStringList& heading);
    // The heading cell of `col` with its count: "수진자(0)" -> "수진자(12)"; a heading
    // without "(" gets "(12)" added.
    void setHeadingCount(int col, int count);
    // The first row from `from` whose cell of `col`, trimmed, is `text`; -1 without one.
    int findRow(int col, const QString& text, int from = 1) const;

    int colCount() const { return columnCount(); }
    void setColCount(int n) { setColumnCount(n); }

    // Leading rows and columns that hold headings; they stay in place when sorting.
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int n);
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int n);

    // The selected rectangle (the bounding one of several ranges); without a
    // selection the current cell, or all -1 without one.
    GridRect selectionRect() const;
    int selectionTop() const { return selectionRect().top; }
    int selectionBottom() const { return selectionRect().bottom; }
    // Selects the rectangle (clipped to the grid) and makes its top-left cell current.
    void setSelectionRect(const GridRect& rect);

    // Orders the rows below the fixed rows by the text of `col` (plain
    // character compare, stable); cells move with their formatting.
    void sortRows(int col, Qt::SortOrder order = Qt::AscendingOrder);

    // Writes every row, fixed rows included, one line each ended by CR LF.
    // Fields holding the separator, a double quote or a line break are quoted,
    // inner quotes doubled. Throws GridFileError when the file cannot be written.
    void saveToCsv(const QString& fileName, QChar separator = u',', CsvEncoding encoding = CsvEncoding::Utf8) const;

private:
    int fixedRows_ = 0;
    int fixedCols_ = 0;
};
