#include "platform/report/Pdf.h"

#include "platform/report/Printers.h"
#include "platform/report/Render.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace report {

namespace {

PdfResult failed(const QString& path, const QString& cause)
{
    PdfResult r;
    r.path = path;
    r.error = QStringLiteral("PDF 파일을 쓸 수 없습니다: %1 (%2)").arg(QFileInfo(path).absoluteFilePath(), cause);
    return r;
}

}  // namespace

PdfResult writePdf(const Document& doc, const QString& path)
{
    if (doc.pages.isEmpty())
        return failed(path, QStringLiteral("쪽이 없습니다"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(path, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("QVS"));
        writer.setTitle(doc.pages.first().form);
        writer.setPageLayout(pageLayoutOf(doc.pages.first()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return failed(path, QStringLiteral("PDF writer"));
        }
        for (int i = 0; i < doc.pages.size(); ++i) {
            if (i > 0) {
                writer.setPageLayout(pageLayoutOf(doc.pages[i]));
                writer.newPage();
            }
            paintPage(painter, doc.pages[i], writer.resolution());
        }
        painter.end();
    }
    if (file.error() != QFileDevice::NoError || !file.commit())
        return failed(path, file.errorString());
    PdfResult r;
    r.ok = true;
    r.path = path;
    r.pages = int(doc.pages.size());
    return r;
}

}  // namespace report
