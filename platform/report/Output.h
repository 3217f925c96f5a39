#pragma once
// Sending a laid-out document to the printer or the preview, and what came of
// it. A caller stamps a visit or an invoice as printed exactly when
// `reachedPrinter()` holds: pages went to a printer, directly or from the preview.
//
// Every output belongs to a print run (`PrintRun`): the outputs of one press of
// a print button. A run whose pages cannot reach a printer (none installed, the
// setting matching none, the job failing) says why once and offers the preview,
// where the pages can still be printed or saved as PDF; taken, the run's further
// outputs open in the preview too, declined, they are not sent. What did not
// print as designed (a picture, a barcode, a font) is told once, when the run ends.
#include "platform/report/PageModel.h"

#include <QString>

class QWidget;

namespace report {

enum class Outcome { Printed, PreviewedOnly, PrintedFromPreview, Cancelled, Failed };
QString outcomeName(Outcome o);  // "인쇄 되었습니다", "미리보기만 하였습니다", ...

struct OutputResult {
    Outcome outcome = Outcome::Failed;
    QString printer;  // where the pages went
    int pages = 0;    // pages that reached the printer
    QString error;    // why nothing was printed
    QString pdfFile;  // the PDF the preview saved, if it saved one
    QList<Problem> problems;

    bool reachedPrinter() const { return outcome == Outcome::Printed || outcome == Outcome::PrintedFromPreview; }
    // One message for the user: the failure and the items that did not print; empty when there is nothing to say.
    QString message() const;
    // "인쇄 되었습니다 (printer, 2 쪽)", for status lines and logs.
    QString summary() const;
};

// The status line of one row of a print run (a visit's pages): its `subject`
// ("3 ==> 2 : P1 홍길동") and what came of its outputs: " 자료가 인쇄 되었습니다."
// when every one reached a printer, else what happened instead (previewed only,
// saved as PDF, part printed, cancelled, not printed); with no output at all,
// that there was nothing to print.
QString statusLine(const QString& subject, const QList<OutputResult>& outputs);
QString statusLine(const QString& subject, const OutputResult& output);

struct Output {
    bool preview = false;    // the modal preview instead of printing at once
    QString printerSetting;  // key of section PRINT naming part of the printer; empty: the default printer
    QString jobName;         // shown in the printer queue and as the preview's title
    // The paper's name at the head of the PDF name the preview offers, where the
    // job name names the examinee ("S0001 홍길동"); empty: the job name.
    QString paper;
    QWidget* parent = nullptr;
    bool showMessages = true;  // tell the user, in one message box, what did not print

    // Prints or previews within the run going on, or as a run of its own.
    OutputResult run(const Document& doc) const;
    // Prints now on the printer this output names (also the preview's print).
    OutputResult print(const Document& doc) const;
};

// The outputs made while it lives are one run; a run begun inside another is
// part of the outer one. Made where a print button's work begins (a screen, or
// a print class that walks marked rows), so that no output is asked about twice.
class PrintRun {
public:
    explicit PrintRun(QWidget* parent = nullptr);
    // Tells what the run's outputs did not print as designed (those that show
    // their messages), once; nothing while an error unwinds it.
    ~PrintRun();
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;

    // The outermost run now going on; null when none.
    static PrintRun* current();
    // Whether the run turned to the preview for want of a printer.
    bool previewing() const;

private:
    friend struct Output;
    struct State;
    State* state_ = nullptr;  // the outermost run's only
};

// The question that offers the preview when pages cannot reach a printer:
// `why` and the offer, in the system's words.
QString noPrinterQuestion(const QString& why);

}  // namespace report
