#include "screens/results/LifeVisitList.h"

#include "app/kit/BusyCursor.h"
#include "app/kit/ListGrid.h"
#include "platform/grid/StringGrid.h"

#include <QStatusBar>

namespace lifelist {

bool ShowVisits(StringGrid* g, QLabel* evaluated, QLabel* waiting, QStatusBar* status,
                std::vector<rlt060::VisitRow>& rows, const std::function<rlt060::VisitList()>& load)
{
    evaluated->setText(QStringLiteral("0"));
    waiting->setText(QStringLiteral("0"));
    rows.clear();
    kit::ResetListGrid(g, Heading(), VisitColumns, true);
    kit::BusyCursor busy;
    rlt060::VisitList list = load();
    if (list.rows.empty()) {
        busy.release();
        status->showMessage(QStringLiteral("등록된 자료가 없습니다."));
        return false;
    }
    rows = std::move(list.rows);
    const int n = int(rows.size());
    g->setRowCount(n + 1);
    kit::FillListRows(g, n, [&rows](int i) -> const QStringList& { return rows[size_t(i)].cells; });
    g->setHeadingCount(VcOrddat, n);
    evaluated->setText(QString::number(list.evaluated));
    waiting->setText(QString::number(list.waiting));
    return true;
}

}  // namespace lifelist
