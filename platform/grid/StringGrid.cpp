/*
 * Presents the model as a table view with its headers hidden and its fixed rows and columns
 * painted as headings. Cell calls pass on to the model, and those that take column before row swap
 * the two on the way. In return, the view's mouse signals and the model's dataChanged become cell
 * and item signals. Texts live in the model alone, so sorting, CSV output and searches read them
 * through cells.
 */
#include "platform/grid/StringGrid.h"

#include "platform/grid/GridModel.h"
#include "platform/text/Cp949.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <vector>

namespace {

// Paints the fixed rows and columns in the button colour, as headings.
class FixedCellDelegate : public QStyledItemDelegate {
public:
    explicit FixedCellDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call comes first because it fills backgroundBrush from the cell's own
        // background, which wins over the heading colour.
        QStyledItemDelegate::initStyleOption(option, index);
        if ((index.row() < grid_->fixedRows() || index.column() < grid_->fixedCols())
            && option->backgroundBrush.style() == Qt::NoBrush)
            option->backgroundBrush = option->palette.button();
    }

private:
    StringGrid* grid_;
};

// Quotes only where needed: a field holding the separator, a quote or a line break is wrapped and
// its quotes doubled, so a"b becomes "a""b".
QString csvField(const QString& text, QChar separator)
{
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(u"\""_qs, u"\"\""_qs);
    return u'"' + quoted + u'"';
}

}  // namespace

StringGrid::StringGrid(QWidget* parent) : QTableView(parent), model_(new GridModel(this))
{
    // Setting the model makes the view create a selection model and pass it to setSelectionModel,
    // which connects currentMoved and selectionMoved.
    QTableView::setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setItemDelegate(new FixedCellDelegate(this));
    // Builds the slot for one pair of signals, the item signal going first. item() makes an item
    // for a plain cell with content, so a press or click on one converts it; an empty cell raises
    // the cell signal alone.
    const auto cell = [this](void (StringGrid::*signal)(int, int), void (StringGrid::*itemSignal)(GridItem*)) {
        return [this, signal, itemSignal](const QModelIndex& i) {
            if (itemSignal)
                if (GridItem* it = item(i.row(), i.column()))
                    emit(this->*itemSignal)(it);
            emit(this->*signal)(i.row(), i.column());
        };
    };
    connect(this, &QAbstractItemView::pressed, this, cell(&StringGrid::cellPressed, &StringGrid::itemPressed));
    connect(this, &QAbstractItemView::clicked, this, cell(&StringGrid::cellClicked, &StringGrid::itemClicked));
    connect(this, &QAbstractItemView::doubleClicked, this,
            cell(&StringGrid::cellDoubleClicked, &StringGrid::itemDoubleClicked));
    connect(this, &QAbstractItemView::activated, this, cell(&StringGrid::cellActivated, nullptr));
    connect(this, &QAbstractItemView::entered, this, cell(&StringGrid::cellEntered, nullptr));
    // Only the top-left cell of a changed range is reported, so a block write gives one
    // cellChanged. existingItem is used so that a change makes no items.
    connect(model_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& topLeft) {
        if (GridItem* it = model_->existingItem(topLeft.row(), topLeft.column()))
            emit itemChanged(it);
        emit cellChanged(topLeft.row(), topLeft.column());
    });
}

StringGrid::StringGrid(int colCount, int rowCount, QWidget* parent) : StringGrid(parent)
{
    setColumnCount(colCount);
    setRowCount(rowCount);
}

StringGrid::~StringGrid()
{
    // The view lets go of the model before the model's items go.
    QTableView::setModel(nullptr);
    // The model was given no QObject parent, so the grid has to delete it.
    delete model_;
}

void StringGrid::setSelectionModel(QItemSelectionModel* selectionModel)
{
    QTableView::setSelectionModel(selectionModel);
    connectSelection();
}

// Runs for each selection model the view is given, so a replacement is connected as well.
// UniqueConnection keeps a repeated call with the same one from doubling the signals.
void StringGrid::connectSelection()
{
    QItemSelectionModel* s = selectionModel();
    if (!s)
        return;
    connect(s, &QItemSelectionModel::currentChanged, this, &StringGrid::currentMoved, Qt::UniqueConnection);
    connect(s, &QItemSelectionModel::selectionChanged, this, &StringGrid::selectionMoved, Qt::UniqueConnection);
}

void StringGrid::currentMoved(const QModelIndex& current, const QModelIndex& previous)
{
    emit currentCellChanged(current.row(), current.column(), previous.row(), previous.column());
}

void StringGrid::selectionMoved()
{
    emit itemSelectionChanged();
}

int StringGrid::rowCount() const
{
    return model_->rowCount();
}

void StringGrid::setRowCount(int n)
{
    model_->setRowCount(n);
}

int StringGrid::columnCount() const
{
    return model_->columnCount();
}

void StringGrid::setColumnCount(int n)
{
    model_->setColumnCount(n);
}

void StringGrid::insertRow(int row)
{
    model_->insertRows(row, 1);
}

void StringGrid::removeRow(int row)
{
    model_->removeRows(row, 1);
}

void StringGrid::insertColumn(int col)
{
    model_->insertColumns(col, 1);
}

void StringGrid::removeColumn(int col)
{
    model_->removeColumns(col, 1);
}

QString StringGrid::cells(int col, int row) const
{
    return model_->text(row, col);
}

void StringGrid::setCells(int col, int row, const QString& text)
{
    model_->setText(row, col, text);
}

void StringGrid::setCellAlignment(int col, int row, Qt::Alignment alignment)
{
    model_->setAlignment(row, col, int(alignment));
}

GridItem* StringGrid::item(int row, int col) const
{
    return model_->item(row, col);
}

void StringGrid::setItem(int row, int col, GridItem* item)
{
    // An item that is in a grid is refused, this grid included, as two cells sharing it would both
    // delete it. takeItem releases it first.
    if (item && item->tableWidget()) {
        qWarning("StringGrid: cannot insert an item that already belongs to a grid");
        return;
    }
    model_->setItem(row, col, item);
}

GridItem* StringGrid::takeItem(int row, int col)
{
    return model_->takeItem(row, col);
}

// Like item(), this makes an item for a plain cell with content; an empty cell gives null.
GridItem* StringGrid::itemAt(const QPoint& p) const
{
    const QModelIndex i = indexAt(p);
    return i.isValid() ? item(i.row(), i.column()) : nullptr;
}

GridItem* StringGrid::currentItem() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? item(i.row(), i.column()) : nullptr;
}

void StringGrid::setCurrentItem(GridItem* item)
{
    if (item && item->tableWidget() == this)
        setCurrentCell(item->row(), item->column());
    else
        setCurrentIndex(QModelIndex());
}

QRect StringGrid::visualItemRect(const GridItem* item) const
{
    if (!item || item->tableWidget() != this)
        return {};
    return visualRect(model_->index(item->row(), item->column()));
}

void StringGrid::scrollToItem(const GridItem* item, ScrollHint hint)
{
    if (item && item->tableWidget() == this)
        scrollTo(model_->index(item->row(), item->column()), hint);
}

void StringGrid::editItem(GridItem* item)
{
    if (item && item->tableWidget() == this)
        edit(model_->index(item->row(), item->column()));
}

int StringGrid::currentRow() const
{
    return currentIndex().row();
}

int StringGrid::currentColumn() const
{
    return currentIndex().column();
}

void StringGrid::setCurrentCell(int row, int col)
{
    setCurrentIndex(model_->index(row, col));
}

void StringGrid::setCurrentCell(int row, int col, QItemSelectionModel::SelectionFlags command)
{
    if (QItemSelectionModel* s = selectionModel())
        s->setCurrentIndex(model_->index(row, col), command);
}

void StringGrid::clearContents()
{
    model_->clearContents();
}

void StringGrid::clear()
{
    if (QItemSelectionModel* s = selectionModel())
        s->clear();
    // Dropping the labels raises no signal of its own; the model reset in clearContents makes the
    // view read everything again.
    model_->setHeaderLabels({});
    model_->clearContents();
}

void StringGrid::setHorizontalHeaderLabels(const QStringList& labels)
{
    if (columnCount() < labels.size())
        setColumnCount(int(labels.size()));
    model_->setHeaderLabels(labels);
    emit model_->headerDataChanged(Qt::Horizontal, 0, std::max(int(labels.size()) - 1, 0));
}

QString StringGrid::horizontalHeaderLabel(int col) const
{
    return model_->headerLabel(col);
}

void StringGrid::setFixedRows(int n)
{
    fixedRows_ = std::max(0, n);
    viewport()->update();
}

void StringGrid::setFixedCols(int n)
{
    fixedCols_ = std::max(0, n);
    viewport()->update();
}

GridRect StringGrid::selectionRect() const
{
    // Without a selection the current cell counts as a rectangle of one cell.
    const QItemSelection ranges = selectionModel() ? selectionModel()->selection() : QItemSelection();
    if (ranges.isEmpty()) {
        const int row = currentRow(), col = currentColumn();
        if (row < 0 || col < 0)
            return {};
        return {.left = col, .top = row, .right = col, .bottom = row};
    }
    // The box around all ranges, unselected cells between them included: columns 1..2 of row 3
    // with column 4 of rows 5..6 give left 1, top 3, right 4, bottom 6.
    GridRect r{
        .left = ranges[0].left(), .top = ranges[0].top(), .right = ranges[0].right(), .bottom = ranges[0].bottom()};
    for (const QItemSelectionRange& range : ranges) {
        r.left = std::min(r.left, range.left());
        r.top = std::min(r.top, range.top());
        r.right = std::max(r.right, range.right());
        r.bottom = std::max(r.bottom, range.bottom());
    }
    return r;
}

void StringGrid::setSelectionRect(const GridRect& rect)
{
    clearSelection();
    // Clamped to the grid: with 5 columns, left 3 and right 99 select columns 3..4. A rectangle
    // wholly outside leaves nothing selected, as the old selection is already cleared.
    const int left = std::max(0, rect.left), top = std::max(0, rect.top);
    const int right = std::min(columnCount() - 1, rect.right), bottom = std::min(rowCount() - 1, rect.bottom);
    if (left > right || top > bottom)
        return;
    // NoUpdate moves the current cell without touching the selection, which the next call sets to
    // the whole rectangle.
    selectionModel()->setCurrentIndex(model_->index(top, left), QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(model_->index(top, left), model_->index(bottom, right)),
                             QItemSelectionModel::Select);
}

void StringGrid::sortRows(int col, Qt::SortOrder order)
{
    const int first = fixedRows_, rows = rowCount();
    if (col < 0 || col >= columnCount() || rows - first < 2)
        return;
    // Indexed by grid row, as the model compares grid rows, so the entries before first stay
    // empty. Each text is fetched once instead of at every comparison.
    std::vector<QString> keys(static_cast<size_t>(rows));
    for (int r = first; r < rows; ++r)
        keys[size_t(r)] = cells(col, r);
    model_->sortRows(first, [&keys, order](int a, int b) {
        // Compares as text, case included, so 10 comes before 9. Both directions are strict, as
        // stable_sort requires, and equal texts keep their order in descending sorts too.
        const int cmp = keys[size_t(a)].compare(keys[size_t(b)]);
        return order == Qt::AscendingOrder ? cmp < 0 : cmp > 0;
    });
}

// Writes the whole grid, fixed rows and hidden columns included, each row ended by CR LF. The text
// is complete before the file is touched, and a failed write raises GridFileError.
void StringGrid::saveToCsv(const QString& fileName, QChar separator, CsvEncoding encoding) const
{
    QString text;
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (c > 0)
                text += separator;
            text += csvField(cells(c, r), separator);
        }
        text += u"\r\n"_qs;
    }
    const QByteArray bytes = encoding == CsvEncoding::Cp949 ? cp949::encode(text) : text.toUtf8();
    const qvs::FileWriteFailure f = qvs::writeFileWhole(fileName, bytes);
    if (f.failed())
        throw GridFileError(f);
}

void StringGrid::alignColumns(const QList<int>& cols, int firstRow, Qt::Alignment alignment)
{
    model_->alignColumns(firstRow, cols, int(alignment));
}

void StringGrid::setRow(int row, const QStringList& texts, int firstCol)
{
    model_->setRowTexts(row, firstCol, texts);
}

void StringGrid::clearTexts(int firstRow, int lastRow, int firstCol, int lastCol)
{
    model_->clearTexts(firstRow, lastRow, firstCol, lastCol);
}

void StringGrid::fillRows(int first, int n, const std::function<const QStringList&(int)>& row,
                          const std::vector<int>& align, bool numbered)
{
    // Holds back painting while the cells change; switching updates on again schedules the
    // repaint.
    setUpdatesEnabled(false);
    model_->fillRows(first, n, row, align, numbered);
    setUpdatesEnabled(true);
}

void StringGrid::takeRows(int first, int n, const std::function<QStringList&(int)>& row, const std::vector<int>& align,
                          bool numbered)
{
    setUpdatesEnabled(false);
    model_->takeRows(first, n, row, align, numbered);
    setUpdatesEnabled(true);
}

void StringGrid::resetTo(const QStringList& heading)
{
    // Rows from 2 on go with their items, leaving heading row 0 and an empty row 1. Only the texts
    // of these two are reset: alignment and item formatting stay, and columns past the heading are
    // blanked, not removed.
    setRowCount(2);
    if (columnCount() < heading.size())
        setColumnCount(int(heading.size()));
    for (int c = 0; c < columnCount(); ++c) {
        setCells(c, 0, heading.value(c));
        setCells(c, 1, {});
    }
}

void StringGrid::setHeadingCount(int col, int count)
{
    // The count replaces everything from the last opening bracket on: Orders(12) with count 7
    // becomes Orders(7), and a heading without a bracket gains one.
    QString h = cells(col, 0);
    const qsizetype open = h.lastIndexOf(u'(');
    if (open >= 0)
        h.truncate(open);
    h += u'(' + QString::number(count) + u')';
    setCells(col, 0, h);
    // A large count widens its column so that the heading shows whole.
    const int wanted = fontMetrics().horizontalAdvance(h) + 14;
    // Only widens: a smaller count later does not narrow the column again.
    if (!isColumnHidden(col) && columnWidth(col) < wanted)
        setColumnWidth(col, wanted);
}

// Trims the cell's text but not the one sought, which must come without outer blanks; an empty
// text finds the first blank cell. Fixed rows are searched too unless from lies past them. Passing
// the found row + 1 finds the next match.
int StringGrid::findRow(int col, const QString& text, int from) const
{
    for (int r = std::max(from, 0); r < rowCount(); ++r)
        if (cells(col, r).trimmed() == text)
            return r;
    return -1;
}
