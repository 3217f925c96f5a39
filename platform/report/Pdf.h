#pragma once
// The page model as a PDF file with its fonts embedded.
#include "platform/report/Layout.h"

#include <QString>

namespace report {

struct PdfResult {
    bool ok = false;
    QString path;
    int pages = 0;
    QString error;   // names the path and the cause
    QString detail;  // the system's error, when the file could not be written
};

// Written beside the target and renamed over it when complete, so that a
// failure leaves no half-written file and an old file as it was.
PdfResult writePdf(const Document& doc, const QString& path);

// The reports written page by page as they are laid out (layoutPages): for
// registers too long to hold as a document. The problems are those of the layout.
PdfResult writePdf(const QList<Report*>& reports, const QString& path, QList<Problem>* problems = nullptr,
                   const LayoutOptions& options = {});

}  // namespace report
