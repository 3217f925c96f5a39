#include "platform/report/Render.h"

#include "platform/report/Fonts.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// Draws the words of a line at their places in it and no glyph for the blanks
// between them. Qt's PDF writer names each glyph in the text layer by the
// lowest character the font maps to it, and the Nanum fonts map U+0001 to
// their blank: a drawn blank reads back as U+0001, a gap as a space. The
// underline, drawn word by word, would break at the blanks, so the line gets
// one of its own.
void drawLine(QPainter& p, const QFont& font, const QFontMetricsF& fm, const QPointF& at, const QString& line)
{
    if (font.underline()) {
        QFont plain(font);
        plain.setUnderline(false);
        p.setFont(plain);
    }
    for (qsizetype i = 0; i < line.size();) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < line.size() && !line[end].isSpace())
            ++end;
        const double dx = i == 0 ? 0.0 : fm.horizontalAdvance(line.left(i));
        p.drawText(QPointF(at.x() + dx, at.y()), line.mid(i, end - i));
        i = end;
    }
    if (font.underline()) {
        p.setFont(font);
        QPen pen(p.pen());
        pen.setWidthF(fm.lineWidth());
        pen.setCapStyle(Qt::FlatCap);
        pen.setStyle(Qt::SolidLine);
        const QPen saved = p.pen();
        p.setPen(pen);
        // Where Qt puts it: below the offset rounded up, kept within the descent.
        double offset = std::ceil(fm.underlinePos()) + 0.5;
        if (fm.underlinePos() <= fm.descent())
            offset = std::min(offset, fm.descent() - 0.5);
        const double y = at.y() + offset;
        p.drawLine(QPointF(std::floor(at.x()), y), QPointF(std::floor(at.x() + fm.horizontalAdvance(line)), y));
        p.setPen(saved);
    }
}

}  // namespace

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
                    drawLine(p, font, fm, QPointF(x, (it.rect.top() + it.ascent + i * it.lineHeight) * f), line);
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
