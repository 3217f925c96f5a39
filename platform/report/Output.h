#pragma once
// Sending a laid-out document to the printer or the preview, and what came of
// it. A caller stamps a visit or an invoice as printed exactly when
// `reachedPrinter()` holds: pages went to a printer, directly or from the preview.
#include "platform/report/PageModel.h"

#include <QString>

class QWidget;

namespace report {

enum class Outcome { Printed, PreviewedOnly, PrintedFromPreview, Cancelled, Failed };
QString outcomeName(Outcome o);  // "printed", "previewed only", ...

struct OutputResult {
    Outcome outcome = Outcome::Failed;
    QString printer;  // where the pages went
    int pages = 0;    // pages that reached the printer
    QString error;    // why nothing was printed
    QList<Problem> problems;

    bool reachedPrinter() const { return outcome == Outcome::Printed || outcome == Outcome::PrintedFromPreview; }
    // One message for the user: the failure and the items that did not print; empty when there is nothing to say.
    QString message() const;
    // "printed (printer, 2 pages)", for status lines and logs.
    QString summary() const;
};

struct Output {
    bool preview = false;    // the modal preview instead of printing at once
    QString printerSetting;  // key of section PRINT naming part of the printer; empty: the default printer
    QString jobName;         // shown in the printer queue and as the preview's title
    QWidget* parent = nullptr;
    bool showMessages = true;  // tell the user, in one message box, what did not print

    OutputResult run(const Document& doc) const;
    // Prints now on the printer this output names (also the preview's print).
    OutputResult print(const Document& doc) const;
};

}  // namespace report
