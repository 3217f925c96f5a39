/*
 * Keeps the grid as rows of cells, each cell either plain, with text and alignment in place, or
 * handed over to an owned item that answers for its data. Single writes take one of these two
 * paths, and a write to an item comes back through itemChanged, which raises dataChanged. Block
 * writes mute the model's signals, write the cells and raise one dataChanged. items_ counts the
 * owned items, and operations that move cells renumber the items in them, since an item reports
 * its changes by its stored row and column.
 */
#include "platform/grid/GridModel.h"

#include <algorithm>
#include <numeric>

GridModel::GridModel(StringGrid* grid) : grid_(grid) {}

GridModel::~GridModel()
{
    for (Row& row : rows_)
        for (Cell& c : row)
            dropItem(c);
}

// Detaches before deleting: with model_ still set, the item's destructor would call forget, which
// empties the cell, lowers items_ and raises dataChanged in the middle of a removal. The count is
// therefore left to the callers.
void GridModel::dropItem(Cell& c)
{
    if (GridItem* it = c.item) {
        c.item = nullptr;
        it->model_ = nullptr;
        delete it;
    }
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!valid(index.row(), index.column()))
        return {};
    const Cell& c = rows_[size_t(index.row())][size_t(index.column())];
    // Once a cell has an item, its own text and align are out of use: item() clears the text and
    // copies the alignment over.
    if (c.item)
        return c.item->data(role);
    if (!c.present)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return c.text;
    case Qt::TextAlignmentRole:
        return c.align ? QVariant(c.align) : QVariant();
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!valid(index.row(), index.column()))
        return false;
    Cell& c = rows_[size_t(index.row())][size_t(index.column())];
    if (!c.item && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        const QString text = value.toString();
        if (c.present && c.text == text)
            return true;
        c.text = text;
        c.present = true;
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        return true;
    }
    GridItem* it = c.item;
    if (!it) {
        it = new GridItem;
        setItem(index.row(), index.column(), it);
    }
    it->setData(role, value);
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!valid(index.row(), index.column()))
        return Qt::ItemIsDropEnabled;
    const Cell& c = rows_[size_t(index.row())][size_t(index.column())];
    return c.item ? c.item->flags() : GridItem::defaultFlags();
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal && section < headers_.size())
        return headers_[section];
    return section + 1;
}

bool GridModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 1 || row < 0 || row > int(rows_.size()))
        return false;
    beginInsertRows({}, row, row + count - 1);
    // New rows get cols_ empty cells at once. Each row must stay cols_ long, because valid()
    // checks columns against cols_ alone.
    rows_.insert(rows_.begin() + row, size_t(count), Row(size_t(cols_)));
    // Rows from row + count on have moved: 2 rows inserted at 3 turn the old row 3 into row 5.
    // Their items must know it before endInsertRows lets listeners look.
    renumberFrom(row + count);
    endInsertRows();
    return true;
}

bool GridModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 1 || row < 0 || row + count > int(rows_.size()))
        return false;
    beginRemoveRows({}, row, row + count - 1);
    // Items go before the erase, as a Cell holds a bare pointer and erasing it would free nothing.
    for (int r = row; r < row + count; ++r)
        for (Cell& c : rows_[size_t(r)])
            if (c.item) {
                dropItem(c);
                --items_;
            }
    rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
    renumberFrom(row);
    endRemoveRows();
    return true;
}

bool GridModel::insertColumns(int col, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 1 || col < 0 || col > cols_)
        return false;
    beginInsertColumns({}, col, col + count - 1);
    for (Row& row : rows_)
        row.insert(row.begin() + col, size_t(count), Cell{});
    // Must come before the renumbering, which takes cols_ as its upper bound.
    cols_ += count;
    renumberColumnsFrom(col + count);
    endInsertColumns();
    return true;
}

bool GridModel::removeColumns(int col, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 1 || col < 0 || col + count > cols_)
        return false;
    beginRemoveColumns({}, col, col + count - 1);
    for (Row& row : rows_) {
        for (int c = col; c < col + count; ++c)
            if (row[size_t(c)].item) {
                dropItem(row[size_t(c)]);
                --items_;
            }
        row.erase(row.begin() + col, row.begin() + col + count);
    }
    cols_ -= count;
    renumberColumnsFrom(col);
    endRemoveColumns();
    return true;
}

void GridModel::setRowCount(int n)
{
    const int rows = int(rows_.size());
    // Growing and shrinking happen at the end, so the remaining cells stay put; a negative n is
    // ignored.
    if (n > rows)
        insertRows(rows, n - rows);
    else if (n >= 0 && n < rows)
        removeRows(n, rows - n);
}

void GridModel::setColumnCount(int n)
{
    if (n > cols_)
        insertColumns(cols_, n - cols_);
    else if (n >= 0 && n < cols_)
        removeColumns(n, cols_ - n);
}

QString GridModel::text(int row, int col) const
{
    if (!valid(row, col))
        return {};
    const Cell& c = rows_[size_t(row)][size_t(col)];
    return c.item ? c.item->text() : c.text;
}

void GridModel::setText(int row, int col, const QString& text)
{
    if (!valid(row, col))
        return;
    Cell& c = rows_[size_t(row)][size_t(col)];
    // An item tells the view itself.
    if (writeText(c, text) && !c.item) {
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
    }
}

bool GridModel::writeText(Cell& c, const QString& text)
{
    if (c.item) {
        // Always written through, so an item given an empty text holds it; true only
        // when the text shown changes.
        const bool changed = c.item->text() != text;
        c.item->setText(text);
        return changed;
    }
    // An absent cell counts as empty, so an empty text changes nothing there. A present cell
    // emptied this way stays present and can still be aligned or given an item.
    if (c.present ? c.text == text : text.isEmpty())
        return false;
    c.text = text;
    c.present = true;
    return true;
}

void GridModel::setRowTexts(int row, int firstCol, const QStringList& texts)
{
    int first = -1, last = -1;
    // Items report through this model, so muting it silences them as well. The former state is put
    // back later because the caller may have muted the model already.
    const bool wasBlocked = blockSignals(true);
    for (int i = 0; i < int(texts.size()); ++i) {
        const int col = firstCol + i;
        if (!valid(row, col))
            continue;
        if (!writeText(rows_[size_t(row)][size_t(col)], texts[i]))
            continue;
        if (first < 0)
            first = col;
        last = col;
    }
    blockSignals(wasBlocked);
    if (first >= 0)
        emit dataChanged(index(row, first), index(row, last));
}

void GridModel::setAlignment(int row, int col, int alignment)
{
    if (!valid(row, col))
        return;
    Cell& c = rows_[size_t(row)][size_t(col)];
    if (writeAlignment(c, alignment) && !c.item) {
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i, {Qt::TextAlignmentRole});
    }
}

bool GridModel::writeAlignment(Cell& c, int alignment)
{
    if (c.item) {
        c.item->setTextAlignment(alignment);
        return true;
    }
    // An absent cell is refused, so alignment alone never makes a cell.
    if (!c.present || c.align == alignment)
        return false;
    c.align = alignment;
    return true;
}

void GridModel::alignColumns(int firstRow, const QList<int>& cols, int alignment)
{
    // Starts as an inverted range: right stays -1 when no cell took the alignment, and then
    // nothing is raised. Rows are not tracked, so the reported block reaches down to the last row.
    int left = cols_, right = -1;
    const bool wasBlocked = blockSignals(true);
    for (int r = std::max(firstRow, 0); r < int(rows_.size()); ++r)
        for (int col : cols) {
            if (!valid(r, col) || !writeAlignment(rows_[size_t(r)][size_t(col)], alignment))
                continue;
            left = std::min(left, col);
            right = std::max(right, col);
        }
    blockSignals(wasBlocked);
    if (right >= 0)
        emit dataChanged(index(std::max(firstRow, 0), left), index(int(rows_.size()) - 1, right),
                         {Qt::TextAlignmentRole});
}

GridItem* GridModel::existingItem(int row, int col) const
{
    return valid(row, col) ? rows_[size_t(row)][size_t(col)].item : nullptr;
}

// Turns a plain cell with content into an item on first request. No dataChanged follows, as the
// cell looks the same. The model keeps ownership of the result.
GridItem* GridModel::item(int row, int col)
{
    if (!valid(row, col))
        return nullptr;
    Cell& c = rows_[size_t(row)][size_t(col)];
    if (c.item || !c.present)
        return c.item;
    auto* it = new GridItem(c.text);
    if (c.align)
        it->values_.emplace_back(Qt::TextAlignmentRole, c.align);
    it->model_ = this;
    it->row_ = row;
    it->col_ = col;
    c.item = it;
    c.text = QString();
    ++items_;
    return it;
}

// Takes ownership only when the position is valid; otherwise the item stays with the caller. A
// former item is deleted, and null leaves an absent cell.
void GridModel::setItem(int row, int col, GridItem* item)
{
    if (!valid(row, col))
        return;
    Cell& c = rows_[size_t(row)][size_t(col)];
    // Setting the same item again must stop here, or the next lines would delete it and then store
    // the dead pointer.
    if (item == c.item)
        return;
    if (c.item) {
        dropItem(c);
        --items_;
    }
    c.text = QString();
    c.align = 0;
    c.present = item != nullptr;
    if (item) {
        item->model_ = this;
        item->row_ = row;
        item->col_ = col;
        c.item = item;
        ++items_;
    }
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i);
}

// Goes through item(), so a plain cell with content is handed out as a new item too. The caller
// owns the result.
GridItem* GridModel::takeItem(int row, int col)
{
    GridItem* it = item(row, col);
    if (!it)
        return nullptr;
    Cell& c = rows_[size_t(row)][size_t(col)];
    c.item = nullptr;
    c.present = false;
    c.align = 0;
    --items_;
    it->model_ = nullptr;
    it->row_ = it->col_ = -1;
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i);
    return it;
}

void GridModel::clearContents()
{
    beginResetModel();
    for (Row& row : rows_)
        for (Cell& c : row) {
            dropItem(c);
            c = Cell{};
        }
    items_ = 0;
    endResetModel();
}

void GridModel::clearTexts(int firstRow, int lastRow, int firstCol, int lastCol)
{
    // Clamped to the grid, so a large lastRow can mean the end: with 10 rows, 0..999 becomes 0..9.
    firstRow = std::max(firstRow, 0);
    firstCol = std::max(firstCol, 0);
    lastRow = std::min(lastRow, int(rows_.size()) - 1);
    lastCol = std::min(lastCol, cols_ - 1);
    if (firstRow > lastRow || firstCol > lastCol)
        return;
    bool changed = false;
    const bool wasBlocked = blockSignals(true);
    for (int r = firstRow; r <= lastRow; ++r) {
        Row& cells = rows_[size_t(r)];
        for (int col = firstCol; col <= lastCol; ++col) {
            Cell& c = cells[size_t(col)];
            if (c.item) {
                if (!c.item->text().isEmpty()) {
                    c.item->setText(QString());
                    changed = true;
                }
            } else if (!c.text.isEmpty()) {
                c.text = QString();
                changed = true;
            }
        }
    }
    blockSignals(wasBlocked);
    if (changed)
        emit dataChanged(index(firstRow, firstCol), index(lastRow, lastCol));
}

// Shared by fillRows and takeRows, which differ only in put: one copies, the other swaps. row(r)
// receives the offset within the block, not the grid row. An empty list leaves its row untouched,
// the running number included.
template <class RowOf, class Put>
void GridModel::writeRows(int first, int n, const RowOf& row, const std::vector<int>& align, bool numbered, Put put)
{
    // No rows are added here: with 11 rows, first 1 and n 50 write 10 rows, so the caller sets the
    // row count beforehand.
    n = std::min(n, int(rows_.size()) - first);
    if (first < 0 || n < 1)
        return;
    const bool wasBlocked = blockSignals(true);
    for (int r = 0; r < n; ++r) {
        auto& texts = row(r);
        Row& cells = rows_[size_t(first + r)];
        // Columns past the end of a short list keep what they had: 3 texts in a grid of 5 columns
        // leave columns 3 and 4 alone.
        const int last = std::min(int(texts.size()), cols_);
        for (int col = 0; col < last; ++col) {
            const int a = col < int(align.size()) ? align[size_t(col)] : 0;
            Cell& c = cells[size_t(col)];
            // An item gets a copy even from takeRows, so that text stays in the caller's list.
            if (c.item) {
                c.item->setText(numbered && col == 0 ? QString::number(first + r) : QString(texts[col]));
                if (a)
                    c.item->setTextAlignment(a);
                continue;
            }
            // The number is the grid row: with first 1 the rows read 1, 2, 3, whatever texts[0]
            // holds.
            if (numbered && col == 0)
                c.text = QString::number(first + r);
            else if (!c.present && texts[col].isEmpty())
                continue;
            else
                put(c.text, texts[col]);
            c.present = true;
            if (a)
                c.align = a;
        }
    }
    blockSignals(wasBlocked);
    emit dataChanged(index(first, 0), index(first + n - 1, cols_ - 1));
}

void GridModel::fillRows(int first, int n, const std::function<const QStringList&(int)>& row,
                         const std::vector<int>& align, bool numbered)
{
    writeRows(first, n, row, align, numbered, [](QString& cell, const QString& t) { cell = t; });
}

void GridModel::takeRows(int first, int n, const std::function<QStringList&(int)>& row, const std::vector<int>& align,
                         bool numbered)
{
    writeRows(first, n, row, align, numbered, [](QString& cell, QString& t) { cell.swap(t); });
}

void GridModel::sortRows(int first, const std::function<bool(int, int)>& less)
{
    const int rows = int(rows_.size());
    if (first < 0 || rows - first < 2)
        return;
    // Sorts row numbers rather than rows, so less sees the rows in their old places throughout,
    // and equal rows keep their order. Then the rows are moved out and back: with first 1, the
    // order 3, 1, 2 puts old row 3 at row 1.
    std::vector<int> order(size_t(rows - first));
    std::iota(order.begin(), order.end(), first);
    std::stable_sort(order.begin(), order.end(), less);
    std::vector<Row> sorted;
    sorted.reserve(order.size());
    for (int r : order)
        sorted.push_back(std::move(rows_[size_t(r)]));
    std::move(sorted.begin(), sorted.end(), rows_.begin() + first);
    renumberFrom(first);
    // Announced as changed data, not as a new layout, so the selection stays at its positions and
    // does not follow the rows.
    emit dataChanged(index(first, 0), index(rows - 1, std::max(cols_ - 1, 0)));
}

void GridModel::itemChanged(GridItem* item, const QList<int>& roles)
{
    const QModelIndex i = index(item->row_, item->col_);
    emit dataChanged(i, i, roles);
}

// Called from the item's destructor. The cell is emptied before dataChanged goes out, so a
// listener asking for its item gets null rather than one half destroyed.
void GridModel::forget(GridItem* item)
{
    if (!valid(item->row_, item->col_))
        return;
    Cell& c = rows_[size_t(item->row_)][size_t(item->col_)];
    if (c.item != item)
        return;
    c = Cell{};
    --items_;
    const QModelIndex i = index(item->row_, item->col_);
    emit dataChanged(i, i);
}

void GridModel::renumberFrom(int row)
{
    // Plain cells hold no position, so a grid without items skips the walk. A count wrongly at 0
    // would leave items with stale positions.
    if (items_ == 0)
        return;
    for (int r = std::max(row, 0); r < int(rows_.size()); ++r)
        for (Cell& c : rows_[size_t(r)])
            if (c.item)
                c.item->row_ = r;
}

void GridModel::renumberColumnsFrom(int col)
{
    if (items_ == 0)
        return;
    for (Row& row : rows_)
        for (int c = std::max(col, 0); c < cols_; ++c)
            if (row[size_t(c)].item)
                row[size_t(c)].item->col_ = c;
}
