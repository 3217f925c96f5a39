#pragma once
// The list grid of the screens: a table view addressed column first, whose
// header rows are ordinary rows (the fixed rows) rather than Qt headers.
// Cells are plain texts in the grid's own model; a cell gets a GridItem when
// asked for one (colours, font, flags). They read and write whether shown or not.
#include "platform/core/SafeFile.h"
#include "platform/grid/GridItem.h"

#include <QStringList>
#include <QTableView>
#include <functional>
#include <stdexcept>
#include <vector>

class GridModel;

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

class StringGrid : public QTableView {
    Q_OBJECT
public:
    enum class CsvEncoding { Utf8, Cp949 };

    explicit StringGrid(QWidget* parent = nullptr);
    StringGrid(int colCount, int rowCount, QWidget* parent = nullptr);
    ~StringGrid() override;

    // Empty text for a cell without content or outside the grid; writes
    // outside the grid are ignored.
    QString cells(int col, int row) const;
    void setCells(int col, int row, const QString& text);
    // Aligns a cell that has content; an empty cell stays empty.
    void setCellAlignment(int col, int row, Qt::Alignment alignment);
    // Aligns the cells with content of the columns from firstRow down, the view
    // told once.
    void alignColumns(const QList<int>& cols, int firstRow, Qt::Alignment alignment);

    // Writes the texts into the row from `firstCol` on; the row must exist. The
    // view hears once of the cells that changed.
    void setRow(int row, const QStringList& texts, int firstCol = 0);
    // The heading texts in row 0 over one empty row: two rows, at least as many
    // columns as headings, every other cell of both rows empty; formatting stays.
    void resetTo(const QStringList& heading);
    // The heading cell of `col` with its count: "수진자(0)" -> "수진자(12)"; a heading
    // without "(" gets "(12)" added. The column widens where the heading would not fit.
    void setHeadingCount(int col, int count);
    // The first row from `from` whose cell of `col`, trimmed, is `text`; -1 without one.
    int findRow(int col, const QString& text, int from = 1) const;
    // Writes rows first..first+n-1 from `row(i)` in one pass, the view told once;
    // `align[c]` (0 for none) aligns column c's cells; column 0 takes the running
    // number (the grid row) when `numbered`.
    void fillRows(int first, int n, const std::function<const QStringList&(int)>& row,
                  const std::vector<int>& align = {}, bool numbered = false);
    // The same with the rows' texts taken rather than copied: row(i) is left with the
    // texts its cells had.
    void takeRows(int first, int n, const std::function<QStringList&(int)>& row, const std::vector<int>& align = {},
                  bool numbered = false);

    int colCount() const { return columnCount(); }
    void setColCount(int n) { setColumnCount(n); }
    int rowCount() const;
    void setRowCount(int n);
    int columnCount() const;
    void setColumnCount(int n);
    void insertRow(int row);
    void removeRow(int row);
    void insertColumn(int col);
    void removeColumn(int col);

    // The cell's item, made from its text when it has none; null for an empty
    // cell or one outside the grid.
    GridItem* item(int row, int col) const;
    // The grid owns the item from now on; the cell's old item is deleted.
    void setItem(int row, int col, GridItem* item);
    // The cell's item, no longer the grid's; the cell is left empty.
    GridItem* takeItem(int row, int col);
    GridItem* itemAt(const QPoint& p) const;
    GridItem* itemAt(int x, int y) const { return itemAt(QPoint(x, y)); }
    GridItem* currentItem() const;
    void setCurrentItem(GridItem* item);
    int row(const GridItem* item) const { return item && item->tableWidget() == this ? item->row() : -1; }
    int column(const GridItem* item) const { return item && item->tableWidget() == this ? item->column() : -1; }
    QRect visualItemRect(const GridItem* item) const;
    void scrollToItem(const GridItem* item, ScrollHint hint = EnsureVisible);
    void editItem(GridItem* item);

    int currentRow() const;
    int currentColumn() const;
    void setCurrentCell(int row, int col);
    void setCurrentCell(int row, int col, QItemSelectionModel::SelectionFlags command);
    // Empties every cell; rows and columns stay.
    void clearContents();
    // Empties the texts of rows firstRow..lastRow, columns firstCol..lastCol, the
    // view told once; alignments and items' other data stay.
    void clearTexts(int firstRow, int lastRow, int firstCol, int lastCol);
    // Empties every cell and the header labels, and the selection.
    void clear();
    void setHorizontalHeaderLabels(const QStringList& labels);
    QString horizontalHeaderLabel(int col) const;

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

    void setSelectionModel(QItemSelectionModel* selectionModel) override;

signals:
    void cellPressed(int row, int column);
    void cellClicked(int row, int column);
    void cellDoubleClicked(int row, int column);
    void cellActivated(int row, int column);
    void cellEntered(int row, int column);
    void cellChanged(int row, int column);
    void currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void itemSelectionChanged();
    void itemPressed(GridItem* item);
    void itemClicked(GridItem* item);
    void itemDoubleClicked(GridItem* item);
    void itemChanged(GridItem* item);

private:
    using QTableView::setModel;
    void connectSelection();
    void currentMoved(const QModelIndex& current, const QModelIndex& previous);
    void selectionMoved();

    GridModel* model_;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
};
