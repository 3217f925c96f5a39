#pragma once
// The page model as a PDF file with its fonts embedded.
#include "platform/report/PageModel.h"

#include <QString>

namespace report {

struct PdfResult {
    bool ok = false;
    QString path;
    int pages = 0;
    QString error;  // names the path and the cause
};

// Written beside the target and renamed over it when complete, so that a
// failure leaves no half-written file and an old file as it was.
PdfResult writePdf(const Document& doc, const QString& path);

}  // namespace report
