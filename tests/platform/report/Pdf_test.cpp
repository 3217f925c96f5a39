#include "platform/report/Pdf.h"
#include "Support.h"
#include "platform/report/Layout.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace report;

namespace {

// Skips (or, under CI, fails) a test whose outside tool is missing.
#define REQUIRE_TOOL(tool)                                                       \
    do {                                                                         \
        if (!reporttest::haveTool(tool)) {                                       \
            if (!qEnvironmentVariableIsEmpty("CI"))                              \
                FAIL() << tool << " is not installed (scripts/install-deps.sh)"; \
            GTEST_SKIP() << tool << " is not installed";                         \
        }                                                                        \
    } while (0)

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Word {
    QString text;
    QRectF box;  // points
};

// The words pdftotext finds on a page, with their boxes.
QList<Word> words(const QString& pdf, int page)
{
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                          QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out << Word{m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))};
    }
    return out;
}

double pt(double mm)
{
    return mm / 25.4 * 72;
}

Document sample(int rows)
{
    auto form = samples::makeResultList();
    samples::fillResultList(*form, reporttest::sampleHeader(), RowSource::fromRows(reporttest::resultRows(rows, 3)));
    return layout(*form);
}

}  // namespace

TEST(Pdf, Experiment)
{
    QTemporaryDir dir;
    const Document d = sample(40);
    const QString path = dir.filePath("list.pdf");
    const PdfResult r = writePdf(d, path);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    for (const Word& w : words(path, 1))
        printf("%s %.2f %.2f\n", qPrintable(w.text), w.box.left(), w.box.top());
    run("pdftoppm", {"-r", "200", "-png", path, "/tmp/sample"});
    printf("%s\n", qPrintable(run("zbarimg", {"-q", "/tmp/sample-1.png"})));
}
