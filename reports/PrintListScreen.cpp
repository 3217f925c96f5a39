/*
 * Builds and resets the list grids of the print-list screens and passes their documents on to
 * output. MakeGrid sets a grid up from its GridSpec with row 0 as the fixed heading, and ResetGrid
 * and ClearRows keep to that layout, so data starts at row 1. RunPrint wraps a run whose outputs
 * can go through Send.
 */
#include "reports/PrintListScreen.h"

#include "app/kit/BusyCursor.h"
#include "app/shell/Messages.h"
#include "platform/core/Today.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Output.h"
#include "reports/ResultReportPrint.h"

#include <QHeaderView>
#include <QLayout>

namespace printlist {

// The holder must already have a layout, since the grid is added to it without a test. A heading
// shorter than the column count leaves the remaining cells empty.
StringGrid* MakeGrid(QWidget* holder, const GridSpec& shape)
{
    auto* g = new StringGrid(shape.columns, 2, holder);
    g->setObjectName(QLatin1String(shape.name));
    g->setFixedRows(1);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (shape.selection >= 0)
        g->setSelectionMode(QAbstractItemView::SelectionMode(shape.selection));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (shape.rowHeight > 0)
        g->verticalHeader()->setDefaultSectionSize(shape.rowHeight);
    if (shape.delegate)
        g->setItemDelegate(shape.delegate(g));
    for (int c = 0; c < shape.columns; ++c) {
        g->setCells(c, 0, shape.heading.value(c));
        if (shape.shown > 0 && c >= shape.shown)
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

// The row count includes the heading: 5 leaves four rows below it, and 0 empties the cells but
// keeps the present count.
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
    const QDate today = qvs::today();
    for (QDateEdit* d : dates)
        d->setDate(today);
    focus->setFocus();
    focus->selectAll();
}

report::OutputResult Send(QWidget* parent, const report::Document& doc, const QString& job, bool preview)
{
    report::Output out;
    out.preview = preview;
    out.parent = parent;
    out.jobName = job;
    out.showMessages = false;
    return out.run(doc);
}

void RunPrint(QWidget* parent, const std::function<resultreport::RunResult()>& run)
{
    // The third argument selects the template overload, which does the work.
    RunPrint(parent, run, &resultreport::RunMessage);
}

}  // namespace printlist
