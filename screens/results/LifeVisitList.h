#pragma once
// The visit list of the life-transition screens (evaluation and judgement) and
// the hold that keeps a scrolled page at its full height.
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QWidget>

namespace lifelist {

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
