#pragma once
// The visit list of the life-transition screens (evaluation and judgement):
// its columns, the strip's filter, the header sort and the query into the
// grid; and the hold that keeps a scrolled page at its full height.
#include "app/kit/Codes.h"
#include "screens/results/TRLT060F1Rules.h"

#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QStatusBar;
class StringGrid;

namespace lifelist {

enum VisitColumn {
    VcNumber, VcOrddat, VcPatnum, VcPatnme, VcAge, VcSex, VcLife, VcSbk, VcTyp, VcKnd, VcSeq, VcPkgnme,
    VcCustnm, VcJugdat, VisitColumns
};

inline const QStringList& Heading()
{
    static const QStringList h = {"순번",     "검진일자(0)", "수진번호", "수진자명", "나이",   "성별",   "생애",
                                  "상하구분", "검진형태",    "검진종류", "검진차수", "묶음명", "사업장명", "판정일자"};
    return h;
}

inline const QList<int>& Widths()
{
    static const QList<int> w = {34, 80, 58, 60, 34, 34, 34, 58, 58, 58, 58, 150, 148, 64};
    return w;
}

// A click on the date, number or name heading (columns 1-3 of Heading()) keys
// the list by it and turns the direction; both are kept in the hidden panels.
inline void SortByHeading(int col, QLabel* key, QLabel* direction)
{
    static const QStringList keys = {{}, QStringLiteral("ORD"), QStringLiteral("PNO"), QStringLiteral("PNM")};
    if (col < 1 || col > 3)
        return;
    key->setText(keys[col]);
    direction->setText(direction->text() == u"A" ? QStringLiteral("D") : QStringLiteral("A"));
}

// The strip's filter: the period, the four codes, the workplace and the sort;
// `JUGTYP` the evaluated state chosen.
template <class Form>
rlt060::ListFilter FilterOf(const Form* ui, const QString& JUGTYP)
{
    return {.from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd")),
            .to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")),
            .EXMSBK = kit::ComboCode(ui->cbx_sbk),
            .EXMTYP = kit::ComboCode(ui->cbx_typ),
            .EXMKND = kit::ComboCode(ui->cbx_knd),
            .EXMSEQ = kit::ComboCode(ui->cbx_seq),
            .CUSTCD = ui->ed_cst->text().trimmed(),
            .JUGTYP = JUGTYP,
            .sortKey = ui->pn_sortyp->text(),
            .direction = ui->pn_sortp2->text()};
}

// The query into the grid: the evaluated and waiting counts zeroed, the grid
// emptied, `load` under the busy cursor; none tells "등록된 자료가 없습니다." on
// `status` (false); else the visits in `rows` and in the grid, numbered, with
// the count in the heading and the two counts (true).
bool ShowVisits(StringGrid* g, QLabel* evaluated, QLabel* waiting, QStatusBar* status,
                std::vector<rlt060::VisitRow>& rows, const std::function<rlt060::VisitList()>& load);

// Keeps a page at its layout's full height inside its scroll area, which sizes
// it once: a page laid out before its first show (and its style's polish)
// would keep a height below its contents otherwise.
class HoldFullHeight : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(o); w && w->layout())
                w->setMinimumHeight(w->layout()->totalMinimumSize().height());
        return false;
    }
};

}  // namespace lifelist
