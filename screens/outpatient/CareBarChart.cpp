#include "screens/outpatient/CareBarChart.h"
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vc080 {

QString PercentText(double value)
{
    const double rounded = std::round(value * 1000) / 1000;
    QString s = QLocale(QLocale::English).toString(rounded, 'f', 3);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    if (s == u"-0")
        s = QStringLiteral("0");
    return s + QStringLiteral(" %");
}

}  // namespace vc080

void CareBarChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    double top = axisMax_;
    for (const vc080::ChartBar& b : bars_)
        top = axisMax_ > 0 ? top : std::max(top, b.value);
    if (top <= 0)
        top = 1;
    const QRectF area = QRectF(rect()).adjusted(110, 8, -70, -20);
    p.setPen(Qt::gray);
    p.drawRect(area);
    for (int i = 0; i <= 5; ++i) {
        const double x = area.left() + area.width() * i / 5;
        p.drawText(QRectF(x - 30, area.bottom() + 2, 60, 16), Qt::AlignCenter, vc080::PercentText(top * i / 5));
    }
    if (bars_.isEmpty())
        return;
    const double slot = area.height() / bars_.size();
    for (int i = 0; i < bars_.size(); ++i) {
        const vc080::ChartBar& b = bars_[i];
        const double y = area.top() + slot * i;
        const double w = area.width() * std::clamp(b.value, 0.0, top) / top;
        p.fillRect(QRectF(area.left(), y + slot * 0.2, w, slot * 0.6), b.colour);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, y, 106, slot), Qt::AlignRight | Qt::AlignVCenter, b.label);
        p.drawText(QRectF(area.left() + w + 4, y, 80, slot), Qt::AlignLeft | Qt::AlignVCenter,
                   vc080::PercentText(b.value));
    }
}

void CareLineChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QRectF area = QRectF(rect()).adjusted(40, 22, -12, -20);
    p.setPen(Qt::gray);
    p.drawRect(area);
    double top = 0;
    for (const vc080::TrendSeries& s : trend_.series)
        for (double v : s.values)
            top = std::max(top, v);
    top = top > 0 ? top * 1.15 : 1;
    for (int i = 0; i <= 4; ++i) {
        const double y = area.bottom() - area.height() * i / 4;
        p.drawText(QRectF(0, y - 8, 36, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(top * i / 4, 'f', 0));
    }
    double legend = area.left();
    for (const vc080::TrendSeries& s : trend_.series) {
        p.fillRect(QRectF(legend, 6, 10, 10), s.colour);
        p.setPen(Qt::black);
        p.drawText(QPointF(legend + 14, 15), s.name);
        legend += 24 + p.fontMetrics().horizontalAdvance(s.name);
    }
    const int n = int(trend_.dates.size());
    if (n == 0)
        return;
    const auto at = [&](int i, double v) {
        return QPointF(area.left() + area.width() * (i + 0.5) / n, area.bottom() - area.height() * v / top);
    };
    p.setPen(Qt::black);
    for (int i = 0; i < n; ++i)
        p.drawText(QRectF(at(i, 0).x() - 30, area.bottom() + 2, 60, 16), Qt::AlignCenter, trend_.dates[i]);
    for (const vc080::TrendSeries& s : trend_.series) {
        p.setPen(QPen(s.colour, 2));
        for (int i = 1; i < s.values.size() && i < n; ++i)
            p.drawLine(at(i - 1, s.values[i - 1]), at(i, s.values[i]));
        for (int i = 0; i < s.values.size() && i < n; ++i) {
            const QPointF pt = at(i, s.values[i]);
            p.setPen(QPen(s.colour, 2));
            p.drawEllipse(pt, 3, 3);
            p.setPen(Qt::black);
            p.drawText(pt + QPointF(4, -4), QString::number(s.values[i]));
        }
    }
}
