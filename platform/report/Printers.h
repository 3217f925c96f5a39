#pragma once
// The installed printers and the printing of a document, behind an interface
// that tests replace with a fake; and the choice of a printer: the default
// one, or the first installed one whose name holds a configured part of it.
#include "platform/report/PageModel.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>

namespace report {

struct PrintJob {
    enum Status { Done, Cancelled, Failed } status = Failed;
    int pages = 0;
    QString error;
};

class PrinterSystem {
public:
    virtual ~PrinterSystem() = default;
    // Installed printers in the system's order.
    virtual QStringList printers() const = 0;
    // Empty when there is none.
    virtual QString defaultPrinter() const = 0;
    // Every page of the document as one job.
    virtual PrintJob print(const QString& printer, const Document& doc, const QString& jobName) = 0;
};

// The printers in use: the system's, unless a test installed its own.
PrinterSystem& printerSystem();
// Installs a replacement (null: back to the system's printers).
void setPrinterSystem(PrinterSystem* printers);

struct PrinterChoice {
    // NoDefault: printers are installed but none is the system's default.
    enum Status { Chosen, NotSet, NoMatch, NoPrinter, NoDefault } status = NoPrinter;
    QString printer;
    QString setting;  // the part of a name that was looked for
    bool ok() const { return status == Chosen; }
    // The message for a choice that failed, in the system's words.
    QString message() const;
};

// The system's default printer; the papers that name no printer setting go there.
PrinterChoice chooseDefaultPrinter(const PrinterSystem& printers);
// The first printer whose upper-cased name contains the upper-cased part;
// an empty part or "NA" is no setting at all.
PrinterChoice choosePrinterByPart(const PrinterSystem& printers, const QString& part);
// As above with the part read, every time, from key `key` of section PRINT
// ("BarcodePrinter", "BasePrinter") of the local settings file that the printer
// settings window writes; "NA" when absent.
PrinterChoice choosePrinterBySetting(const PrinterSystem& printers, const QString& key);

// The paper of a page as the printer or PDF writer takes it: a standard size
// turned to landscape where it lies so, any other size as it is.
QPageLayout pageLayoutOf(const Page& page);

}  // namespace report
