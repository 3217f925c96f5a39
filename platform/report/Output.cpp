#include "platform/report/Output.h"

#include "platform/report/Preview.h"
#include "platform/report/Printers.h"

#include <QApplication>
#include <QMessageBox>

namespace report {

QString outcomeName(Outcome o)
{
    switch (o) {
        case Outcome::Printed:
            return QStringLiteral("printed");
        case Outcome::PreviewedOnly:
            return QStringLiteral("previewed only");
        case Outcome::PrintedFromPreview:
            return QStringLiteral("printed from the preview");
        case Outcome::Cancelled:
            return QStringLiteral("cancelled");
        case Outcome::Failed:
            return QStringLiteral("failed");
    }
    return {};
}

QString OutputResult::message() const
{
    QStringList parts;
    if (!error.isEmpty())
        parts << error;
    if (!problems.isEmpty()) {
        Document d;
        d.problems = problems;
        parts << d.problemMessage();
    }
    return parts.join(QStringLiteral("\n\n"));
}

QString OutputResult::summary() const
{
    QString s = outcomeName(outcome);
    if (reachedPrinter())
        s += QStringLiteral(" (%1, %2 %3)").arg(printer).arg(pages).arg(pages == 1 ? u"page"_qs : u"pages"_qs);
    else if (!error.isEmpty())
        s += QStringLiteral(": ") + error;
    return s;
}

OutputResult Output::print(const Document& doc) const
{
    OutputResult r;
    r.problems = doc.problems;
    PrinterSystem& printers = printerSystem();
    const PrinterChoice choice =
        printerSetting.isEmpty() ? chooseDefaultPrinter(printers) : choosePrinterBySetting(printers, printerSetting);
    if (!choice.ok()) {
        r.error = choice.message();
        return r;
    }
    const PrintJob job = printers.print(choice.printer, doc, jobName);
    r.printer = choice.printer;
    switch (job.status) {
        case PrintJob::Done:
            r.outcome = Outcome::Printed;
            r.pages = job.pages;
            break;
        case PrintJob::Cancelled:
            r.outcome = Outcome::Cancelled;
            break;
        case PrintJob::Failed:
            r.error = job.error;
            break;
    }
    return r;
}

OutputResult Output::run(const Document& doc) const
{
    OutputResult r;
    if (preview) {
        ReportPreview dlg(doc, *this, parent);
        dlg.exec();
        r.problems = doc.problems;
        if (dlg.printedPages() > 0) {
            r.outcome = Outcome::PrintedFromPreview;
            r.printer = dlg.printer();
            r.pages = dlg.printedPages();
        } else {
            r.outcome = Outcome::PreviewedOnly;
        }
    } else {
        r = print(doc);
    }
    if (showMessages && !r.message().isEmpty()) {
        QMessageBox box(r.error.isEmpty() ? QMessageBox::Information : QMessageBox::Warning,
                        QApplication::applicationDisplayName(), r.message(), QMessageBox::Ok, parent);
        box.setObjectName(QStringLiteral("ReportMessage"));
        box.exec();
    }
    return r;
}

}  // namespace report
