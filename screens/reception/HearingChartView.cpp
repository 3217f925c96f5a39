/*
 * Repaints the whole chart from the stored series: axis labels first, then the frame, then the
 * lines. An empty chart shows the axes alone.
 */
#include "screens/reception/HearingChartView.h"
#include <QPainter>

void HearingChartView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QRectF area = QRectF(rect()).adjusted(30, 8, -8, -20);
    // x 1 to 9 fall in the middle of nine equal columns, so x 5 lands at half the width. 30 dB
    // gives 40 / 120, a third of the way down.
    auto at = [&area](const QPointF& v) {
        return QPointF(area.left() + (v.x() - 0.5) / 9.0 * area.width(),
                       area.top() + (v.y() + 10) / 120.0 * area.height());  // inverted: -10 on top
    };
    p.setPen(Qt::lightGray);
    static const char* labels[] = {"125", "250", "500", "1K", "2K", "3K", "4K", "6K", "8K"};
    for (int x = 1; x <= 9; ++x)
        p.drawText(QRectF(at({double(x), 110}).x() - 15, area.bottom() + 2, 30, 16), Qt::AlignCenter,
                   QLatin1String(labels[x - 1]));
    for (int db = -10; db <= 110; db += 20)
        p.drawText(QRectF(0, at({0.5, double(db)}).y() - 8, 28, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(db));
    p.drawRect(area);
    const QColor colours[] = {Qt::blue, Qt::blue, Qt::red, Qt::red, QColor(255, 0, 255)};
    for (int s = 0; s < 5; ++s) {
        QPen pen(colours[s], 1.5, s == 4 ? Qt::DotLine : Qt::SolidLine);
        p.setPen(pen);
        const QList<QPointF>& pts = chart_.series[s];
        // Neighbouring points are joined even across a left-out result; a single point gets its
        // circle but no line.
        for (int i = 1; i < pts.size(); ++i)
            p.drawLine(at(pts[i - 1]), at(pts[i]));
        for (const QPointF& v : pts)
            p.drawEllipse(at(v), 3, 3);
    }
}
