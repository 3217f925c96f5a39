#pragma once
// Written PDF pages read back: the words with their boxes (pdftotext -bbox) and
// the page as an image (pdftoppm), to check that what the model placed is where
// it was placed. The tools are poppler-utils: without them a test skips, except
// under CI, where it fails.
#include "platform/report/PageModel.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

namespace pdfpages {

#define PDFPAGES_REQUIRE_TOOLS()                                                                         \
    do {                                                                                                 \
        for (const char* tool : {"pdftotext", "pdftoppm"})                                               \
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {                   \
                if (!qEnvironmentVariableIsEmpty("CI"))                                                  \
                    FAIL() << tool << " is not installed (scripts/install-deps.sh)";                      \
                GTEST_SKIP() << tool << " is not installed";                                             \
            }                                                                                            \
    } while (0)

inline QString runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Word {
    QString text;
    QRectF box;  // points from the page's top left
};

inline QList<Word> words(const QString& pdf, int page)
{
    const QString html =
        runTool("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<Word> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out << Word{m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))};
    }
    return out;
}

// Points per unit of the page.
inline double pointsPer(const report::Page& p)
{
    return p.unit == report::Unit::Mm ? 72 / 25.4 : 72.0 / 96;
}

// The item's rectangle in points.
inline QRectF inPoints(const report::Page& p, const QRectF& r)
{
    const double k = pointsPer(p);
    return {r.left() * k, r.top() * k, r.width() * k, r.height() * k};
}

// The first word of the item's first line as the tool read it, nearest to the item.
inline const Word* wordOf(const QList<Word>& ws, const report::Page& p, const report::Item& it)
{
    const QString first = it.lines.value(0).split(u' ', Qt::SkipEmptyParts).value(0);
    const QRectF at = inPoints(p, it.rect);
    const Word* best = nullptr;
    for (const Word& w : ws)
        if (!first.isEmpty() && w.text.startsWith(first) &&
            (!best || std::abs(w.box.top() - at.top()) < std::abs(best->box.top() - at.top())))
            best = &w;
    return best;
}

// The page rendered at `dpi`, page 1-based.
inline QImage render(const QString& pdf, int page, const QString& prefix, int dpi = 100)
{
    runTool("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page),
                         "-singlefile", "-png", pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// The share of dark pixels in the item's rectangle of the rendered page.
inline double inkIn(const QImage& img, const report::Page& p, const QRectF& r, int dpi = 100)
{
    const double k = pointsPer(p) / 72 * dpi;
    const QRect px = QRectF(r.left() * k, r.top() * k, r.width() * k, r.height() * k).toAlignedRect() & img.rect();
    if (px.isEmpty())
        return 0;
    int dark = 0;
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            dark += qGray(img.pixel(x, y)) < 128;
    return double(dark) / (px.width() * px.height());
}

}  // namespace pdfpages
