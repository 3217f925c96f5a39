#pragma once
// The marks on the tabs of the billing screens: a green dot on the active tab,
// a grey one on the others.
#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>

namespace billing {

inline QColor TabMarkColor(bool active)
{
    return active ? QColor(0, 128, 0) : QColor(160, 160, 160);
}

inline void MarkActiveTab(QTabWidget* tabs)
{
    for (int i = 0; i < tabs->count(); ++i) {
        QPixmap pm(12, 12);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setBrush(TabMarkColor(i == tabs->currentIndex()));
        p.setPen(Qt::NoPen);
        p.drawEllipse(2, 2, 8, 8);
        p.end();
        tabs->setTabIcon(i, QIcon(pm));
    }
}

}  // namespace billing
