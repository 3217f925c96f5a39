#pragma once
// The cells of a StringGrid: rows of plain cells, text and an alignment, with an
// item only where a cell needs more. Filling a long list writes texts into
// place and makes nothing per cell.
#include "platform/grid/GridItem.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>
#include <vector>

class StringGrid;

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(StringGrid* grid);
    ~GridModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
    bool insertColumns(int col, int count, const QModelIndex& parent = {}) override;
    bool removeColumns(int col, int count, const QModelIndex& parent = {}) override;

    void setRowCount(int n);
    void setColumnCount(int n);

    QString text(int row, int col) const;
    // Writes the text; an empty text makes no cell where there was none.
    void setText(int row, int col, const QString& text);
    // Writes texts[i] into column firstCol + i of the row as setText does, the view
    // told once of the cells that changed.
    void setRowTexts(int row, int firstCol, const QStringList& texts);
    // The cell's item, made from its text when it has none; null for an empty cell.
    GridItem* item(int row, int col);
    GridItem* existingItem(int row, int col) const;
    // Aligns a cell that has content, without making an item for it.
    void setAlignment(int row, int col, int alignment);
    // Aligns the cells with content of the given columns from firstRow down in one
    // pass, making no item; the view hears of the block once.
    void alignColumns(int firstRow, const QList<int>& cols, int alignment);
    void setItem(int row, int col, GridItem* item);
    GridItem* takeItem(int row, int col);
    // Empties every cell; the rows and columns stay.
    void clearContents();
    // Empties the texts of rows firstRow..lastRow, columns firstCol..lastCol in one
    // pass, making no item; a cell keeps its alignment and an item its other data.
    // The view hears of the block once.
    void clearTexts(int firstRow, int lastRow, int firstCol, int lastCol);
    void setHeaderLabels(const QStringList& labels) { headers_ = labels; }
    QString headerLabel(int col) const { return headers_.value(col); }

    // Writes rows first..first+n-1 in one pass without telling the view of each
    // cell; `align[c]` (0 for none) aligns the cells of column c; column 0 takes
    // the running number when `numbered`. The view hears of the block once.
    void fillRows(int first, int n, const std::function<const QStringList&(int)>& row,
                  const std::vector<int>& align, bool numbered);
    // The same with the rows' texts taken rather than copied: row(i) is left with
    // the texts its cells had, for the caller to free where it likes.
    void takeRows(int first, int n, const std::function<QStringList&(int)>& row, const std::vector<int>& align,
                  bool numbered);
    // Orders rows first.. by `less` on their indexes; cells move with their items.
    void sortRows(int first, const std::function<bool(int, int)>& less);

    // An item's data changed.
    void itemChanged(GridItem* item, const QList<int>& roles);
    void forget(GridItem* item);
    StringGrid* grid() const { return grid_; }

private:
    template <class RowOf, class Put>
    void writeRows(int first, int n, const RowOf& row, const std::vector<int>& align, bool numbered, Put put);
    struct Cell {
        QString text;
        GridItem* item = nullptr;
        int align = 0;
        bool present = false;
    };
    using Row = std::vector<Cell>;

    bool valid(int row, int col) const
    {
        return row >= 0 && col >= 0 && row < int(rows_.size()) && col < cols_;
    }
    // A cell's text or alignment written as setText and setAlignment write it;
    // true when the cell changed. An item tells the view itself.
    static bool writeText(Cell& c, const QString& text);
    static bool writeAlignment(Cell& c, int alignment);
    void renumberFrom(int row);
    void renumberColumnsFrom(int col);
    static void dropItem(Cell& c);

    StringGrid* grid_;
    std::vector<Row> rows_;
    int cols_ = 0;
    int items_ = 0;
    QStringList headers_;
};
