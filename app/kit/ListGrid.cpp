#include "app/kit/ListGrid.h"

#include "app/common/Utilities.h"
#include "platform/grid/StringGrid.h"

namespace kit {

void PrepareListGrid(StringGrid* g, const QStringList& headers, const QList<int>& widths, int cols)
{
    g->setColumnCount(cols);
    g->setRowCount(2);
    g->setFixedRows(1);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int col = 0; col < cols; ++col)
        g->setColumnHidden(col, col >= headers.size());
    for (int col = 0; col < widths.size(); ++col)
        g->setColumnWidth(col, widths[col]);
    for (int col = 0; col < headers.size(); ++col)
        g->setCells(col, 0, headers[col]);
}

void ResetListGrid(StringGrid* g, const QStringList& headers, int cols, bool oneRow)
{
    g->setColCount(cols);
    g->setRowCount(2);
    g->setFixedRows(1);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (oneRow)
        g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < cols; ++c) {
        g->setCells(c, 0, headers.value(c));
        g->setColumnHidden(c, c >= headers.size());
    }
    ClearGrid(g);
}

void AlignColumns(StringGrid* g, const QList<int>& cols, Qt::Alignment a)
{
    for (int r = 1; r < g->rowCount(); ++r)
        for (int col : cols)
            if (QTableWidgetItem* it = g->item(r, col))
                it->setTextAlignment(a | Qt::AlignVCenter);
}

bool SizeListGrid(StringGrid* g, int nameCol, const QString& prefix, int n)
{
    ClearGrid(g);
    g->setCells(nameCol, 0, prefix + QStringLiteral("0)"));
    if (n < 1)
        return false;
    g->setRowCount(n + 1);
    g->setCells(nameCol, 0, prefix + QString::number(n) + u')');
    return true;
}

}  // namespace kit
