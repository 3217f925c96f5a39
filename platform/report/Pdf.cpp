/*
 * Paints pages into one PDF through a single routine that takes them from a producer as they
 * arrive. One entry point feeds it a finished document, the other the running layout, so that a
 * page can be written before the next exists. The file is committed only when a page was painted
 * and no write failed; otherwise the result carries the cause.
 */
#include "platform/report/Pdf.h"

#include "platform/core/SafeFile.h"
#include "platform/report/Printers.h"
#include "platform/report/Render.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

namespace report {

namespace {

PdfResult failed(const QString& path, const QString& cause, const QString& detail = {})
{
    PdfResult r;
    r.path = path;
    r.error = QStringLiteral("PDF 파일을 쓸 수 없습니다: %1 (%2)").arg(QFileInfo(path).absoluteFilePath(), cause);
    r.detail = detail;
    return r;
}

PdfResult failed(const QString& path, const qvs::FileWriteFailure& f) { return failed(path, f.reason, f.detail); }

}  // namespace

namespace {

// Writes the pages that `produce` hands to its sink, one at a time.
PdfResult write(const QString& path, const std::function<void(const PageSink&)>& produce)
{
    qvs::SafeFile file(path);
    if (!file.open())
        return failed(path, file.failure());
    int pages = 0;
    // Starts true so that the first page gets past the check in the sink. Once the painter fails
    // to start, later pages are dropped while the producer runs on.
    bool began = true;
    {
        // The writer lives in its own block: it must be gone before the file's failure is read and
        // the file committed.
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("QVS"));
        QPainter painter;
        produce([&](Page&& page) {
            if (!began)
                return;
            writer.setPageLayout(pageLayoutOf(page));
            if (pages == 0) {
                writer.setTitle(page.form);
                began = painter.begin(&writer);
                if (!began)
                    return;
            } else {
                writer.newPage();
            }
            paintPage(painter, page, writer.resolution());
            ++pages;
        });
        if (painter.isActive())
            painter.end();
    }
    if (file.failure().failed())
        return failed(path, file.failure());
    // Asked before the page count, which is also 0 when the painter did not start.
    if (!began) {
        file.cancelWriting();
        return failed(path, QStringLiteral("PDF writer"));
    }
    if (pages == 0) {
        file.cancelWriting();
        return failed(path, QStringLiteral("쪽이 없습니다"));
    }
    if (!file.commit())
        return failed(path, file.failure());
    PdfResult r;
    r.ok = true;
    r.path = path;
    r.pages = pages;
    return r;
}

}  // namespace

PdfResult writePdf(const Document& doc, const QString& path)
{
    if (doc.pages.isEmpty())
        return failed(path, QStringLiteral("쪽이 없습니다"));
    return write(path, [&](const PageSink& sink) {
        for (const Page& p : doc.pages)
            sink(Page(p));
    });
}

PdfResult writePdf(const QList<Report*>& reports, const QString& path, QList<Problem>* problems,
                   const LayoutOptions& options)
{
    return write(path, [&](const PageSink& sink) {
        const QList<Problem> found = layoutPages(reports, sink, options);
        if (problems)
            *problems = found;
    });
}

}  // namespace report
