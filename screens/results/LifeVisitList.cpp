#include "screens/results/LifeVisitList.h"

#include "app/kit/BusyCursor.h"
#include "app/kit/Format.h"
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
    for (int i = 0; i < n; ++i) {
        const rlt060::VisitRow& v = rows[size_t(i)];
        g->setRow(i + 1, {QString::number(i + 1), fmt::Dashed(v.day.ORDDAT), v.day.PATNUM, v.PATNME, v.age, v.sex, {},
                          v.sbk, v.typ, v.knd, v.seq, v.PKGNME, v.CUSTNM,
                          v.JUGDAT.isEmpty() ? QString() : fmt::Dashed(v.JUGDAT)});
    }
    g->setHeadingCount(VcOrddat, n);
    evaluated->setText(QString::number(list.evaluated));
    waiting->setText(QString::number(list.waiting));
    return true;
}

}  // namespace lifelist
