#include "screens/results/LifeVisitList.h"

#include "app/kit/BusyCursor.h"
#include "app/kit/ListGrid.h"
#include "app/kit/ListStatus.h"
#include "platform/grid/StringGrid.h"

#include <QStatusBar>

namespace lifelist {

bool ShowVisits(StringGrid* g, QLabel* evaluated, QLabel* waiting, QStatusBar* status,
                std::vector<rlt060::VisitRow>& rows, const std::function<rlt060::VisitList()>& load)
{
    evaluated->setText(QStringLiteral("0"));
    waiting->setText(QStringLiteral("0"));
    // The last list's rows (a year's hold a million texts) are let go on another
    // thread while the new list is read.
    kit::DropElsewhere(std::move(rows));
    rows.clear();
    // The grid is shaped once; a list again writes over the last list's rows.
    const auto empty = [g] { kit::ResetListGrid(g, Heading(), VisitColumns, true); };
    if (g->columnCount() != VisitColumns || g->rowCount() < 2) {
        empty();
    } else {
        for (int c = 0; c < Heading().size(); ++c)
            g->setCells(c, 0, Heading()[c]);
    }
    kit::BusyCursor busy;
    rlt060::VisitList list;
    try {
        list = load();
    } catch (...) {
        empty();
        throw;
    }
    if (kit::NoneListed(status, list.rows.empty())) {
        empty();
        busy.release();
        return false;
    }
    rows = std::move(list.rows);
    const int n = int(rows.size());
    kit::RelistGrid(g, VcOrddat, QStringLiteral("검진일자("), n);
    kit::FillListRows(g, n, [&rows](int i) -> const QStringList& { return rows[size_t(i)].cells; });
    evaluated->setText(QString::number(list.evaluated));
    waiting->setText(QString::number(list.waiting));
    return true;
}

}  // namespace lifelist
