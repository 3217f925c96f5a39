#include "platform/grid/StringGrid.h"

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
        QStyledItemDelegate::initStyleOption(option, index);
        if ((index.row() < grid_->fixedRows() || index.column() < grid_->fixedCols())
            && option->backgroundBrush.style() == Qt::NoBrush)
            option->backgroundBrush = option->palette.button();
    }

private:
    StringGrid* grid_;
};

QString csvField(const QString& text, QChar separator)
{
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(u"\""_qs, u"\"\""_qs);
    return u'"' + quoted + u'"';
}

}  // namespace

StringGrid::StringGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setItemDelegate(new FixedCellDelegate(this));
}

StringGrid::StringGrid(int colCount, int rowCount, QWidget* parent) : StringGrid(parent)
{
    setColumnCount(colCount);
    setRowCount(rowCount);
}

QString StringGrid::cells(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void StringGrid::setCells(int col, int row, const QString& text)
{
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        return;
    if (QTableWidgetItem* it = item(row, col))
        it->setText(text);
    else if (!text.isEmpty())
        setItem(row, col, new QTableWidgetItem(text));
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
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty()) {
        const int row = currentRow(), col = currentColumn();
        if (row < 0 || col < 0)
            return {};
        return {col, row, col, row};
    }
    GridRect r{ranges[0].leftColumn(), ranges[0].topRow(), ranges[0].rightColumn(), ranges[0].bottomRow()};
    for (const QTableWidgetSelectionRange& range : ranges) {
        r.left = std::min(r.left, range.leftColumn());
        r.top = std::min(r.top, range.topRow());
        r.right = std::max(r.right, range.rightColumn());
        r.bottom = std::max(r.bottom, range.bottomRow());
    }
    return r;
}

void StringGrid::setSelectionRect(const GridRect& rect)
{
    clearSelection();
    const int left = std::max(0, rect.left), top = std::max(0, rect.top);
    const int right = std::min(columnCount() - 1, rect.right), bottom = std::min(rowCount() - 1, rect.bottom);
    if (left > right || top > bottom)
        return;
    selectionModel()->setCurrentIndex(model()->index(top, left), QItemSelectionModel::NoUpdate);
    setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
}

void StringGrid::sortRows(int col, Qt::SortOrder order)
{
    const int first = fixedRows_, rows = rowCount(), cols = columnCount();
    if (col < 0 || col >= cols || rows - first < 2)
        return;
    struct Row {
        QString key;
        std::vector<QTableWidgetItem*> items;
    };
    std::vector<Row> taken;
    taken.reserve(size_t(rows - first));
    for (int r = first; r < rows; ++r) {
        Row row{cells(col, r), {}};
        row.items.reserve(size_t(cols));
        for (int c = 0; c < cols; ++c)
            row.items.push_back(takeItem(r, c));
        taken.push_back(std::move(row));
    }
    std::stable_sort(taken.begin(), taken.end(), [order](const Row& a, const Row& b) {
        const int cmp = a.key.compare(b.key);
        return order == Qt::AscendingOrder ? cmp < 0 : cmp > 0;
    });
    for (int r = first; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (QTableWidgetItem* it = taken[size_t(r - first)].items[size_t(c)])
                setItem(r, c, it);
}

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

void StringGrid::setRow(int row, const QStringList& texts, int firstCol)
{
    for (int i = 0; i < texts.size(); ++i)
        setCells(firstCol + i, row, texts[i]);
}

void StringGrid::resetTo(const QStringList& heading)
{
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
    QString h = cells(col, 0);
    const qsizetype open = h.lastIndexOf(u'(');
    if (open >= 0)
        h.truncate(open);
    setCells(col, 0, h + u'(' + QString::number(count) + u')');
}

int StringGrid::findRow(int col, const QString& text, int from) const
{
    for (int r = std::max(from, 0); r < rowCount(); ++r)
        if (cells(col, r).trimmed() == text)
            return r;
    return -1;
}
