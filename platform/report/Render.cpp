#include "platform/report/Render.h"

#include "platform/report/Fonts.h"

#include <QFontMetricsF>

namespace report {

void paintPage(QPainter& p, const Page& page, double dpi)
{
    const double f = dpi / unitsPerInch(page.unit);
    auto dev = [f](const QRectF& r) { return QRectF(r.left() * f, r.top() * f, r.width() * f, r.height() * f); };
    auto pen = [f](const Pen& pen) {
        QPen q(pen.color);
        q.setWidthF(pen.width > 0 ? pen.width * f : 0.0);
        q.setStyle(pen.dotted ? Qt::DotLine : Qt::SolidLine);
        q.setCapStyle(Qt::FlatCap);
        return q;
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Item& it : page.items) {
        const QRectF r = dev(it.rect);
        switch (it.kind) {
            case ItemKind::Text: {
                if (it.fill.isValid())
                    p.fillRect(r, it.fill);
                const QFont font = makeFont(it.font, it.family);
                p.setFont(font);
                p.setPen(it.color);
                const QFontMetricsF fm(font, p.device());
                for (int i = 0; i < it.lines.size(); ++i) {
                    const QString& line = it.lines[i];
                    if (line.isEmpty())
                        continue;
                    const double w = fm.horizontalAdvance(line);
                    const double x = it.align == Align::Left    ? r.left()
                                     : it.align == Align::Right ? r.right() - w
                                                                : r.center().x() - w / 2;
                    p.drawText(QPointF(x, (it.rect.top() + it.ascent + i * it.lineHeight) * f), line);
                }
                break;
            }
            case ItemKind::Line:
                p.setPen(pen(it.pen));
                p.drawLine(r.topLeft(), r.bottomRight());
                break;
            case ItemKind::Box:
                p.setPen(it.noPen ? QPen(Qt::NoPen) : pen(it.pen));
                p.setBrush(it.fill.isValid() ? QBrush(it.fill) : QBrush(Qt::NoBrush));
                p.drawRect(r);
                p.setBrush(Qt::NoBrush);
                break;
            case ItemKind::Picture:
                p.drawImage(r, it.picture);
                break;
            case ItemKind::Barcode:
                for (const QRectF& bar : it.bars)
                    p.fillRect(dev(bar), Qt::black);
                break;
        }
    }
    p.restore();
}

QImage renderPage(const Page& page, double dpi)
{
    const double f = dpi / unitsPerInch(page.unit);
    QImage img(qMax(1, qRound(page.paper.width() * f)), qMax(1, qRound(page.paper.height() * f)), QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    paintPage(p, page, dpi);
    p.end();
    return img;
}

}  // namespace report
