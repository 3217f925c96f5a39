#include "reports/PrintListScreen.h"

#include "platform/grid/StringGrid.h"

#include <QHeaderView>
#include <QLayout>

namespace printlist {

StringGrid* MakeGrid(QWidget* holder, const GridSpec& spec)
{
    auto* g = new StringGrid(spec.columns, 2, holder);
    g->setObjectName(QLatin1String(spec.name));
    g->setFixedRows(1);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (spec.selection >= 0)
        g->setSelectionMode(QAbstractItemView::SelectionMode(spec.selection));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (spec.rowHeight > 0)
        g->verticalHeader()->setDefaultSectionSize(spec.rowHeight);
    if (spec.delegate)
        g->setItemDelegate(spec.delegate(g));
    for (int c = 0; c < spec.columns; ++c) {
        g->setCells(c, 0, spec.heading.value(c));
        if (spec.shown > 0 && c >= spec.shown)
            g->setColumnHidden(c, true);
    }
    holder->layout()->addWidget(g);
    return g;
}

void ResetGrid(StringGrid* g, const QStringList& heading)
{
    g->clearSelection();
    g->setRowCount(2);
    for (int c = 0; c < g->colCount(); ++c) {
        g->setCells(c, 0, heading.value(c));
        g->setCells(c, 1, {});
    }
}

void ClearRows(StringGrid* g, int rows)
{
    for (int r = 1; r < g->rowCount(); ++r)
        for (int c = 0; c < g->colCount(); ++c)
            g->setCells(c, r, {});
    if (rows > 0)
        g->setRowCount(rows);
}

void OpenOnToday(std::initializer_list<QDateEdit*> dates, QLineEdit* focus)
{
    const QDate today = QDate::currentDate();
    for (QDateEdit* d : dates)
        d->setDate(today);
    focus->setFocus();
    focus->selectAll();
}

}  // namespace printlist
