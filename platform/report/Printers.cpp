/*
 * Prints documents through the system's printers or an installed replacement, and decides which
 * printer a paper goes to. The choosing functions take the printer system as a parameter and
 * report failure as a status, which is turned into a user message separately. The page layout
 * built at the end serves both the print job here and the PDF writer, so both see the same paper.
 */
#include "platform/report/Printers.h"

#include "platform/core/LocalSettings.h"
#include "platform/core/Config.h"
#include "platform/report/Render.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace report {

namespace {

class SystemPrinters : public PrinterSystem {
public:
    QStringList printers() const override { return QPrinterInfo::availablePrinterNames(); }
    QString defaultPrinter() const override { return QPrinterInfo::defaultPrinterName(); }

    PrintJob print(const QString& name, const Document& doc, const QString& jobName) override
    {
        // A new job counts as failed, so the early returns below need only set the error.
        PrintJob job;
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull()) {
            job.error = QStringLiteral("프린터를 찾을 수 없습니다: %1").arg(name);
            return job;
        }
        // Nothing to print counts as done with 0 pages, and no job is started. An unknown printer
        // has already failed by then.
        if (doc.pages.isEmpty()) {
            job.status = PrintJob::Done;
            return job;
        }
        QPrinter printer(info, QPrinter::HighResolution);
        printer.setDocName(jobName);
        // Puts the origin at the paper's corner instead of the printable area's, because the items
        // are measured from the paper's corner.
        printer.setFullPage(true);
        printer.setPageLayout(pageLayoutOf(doc.pages.first()));
        QPainter painter;
        if (!painter.begin(&printer)) {
            job.error = QStringLiteral("프린터에 보낼 수 없습니다: %1").arg(name);
            return job;
        }
        for (int i = 0; i < doc.pages.size(); ++i) {
            if (i > 0) {
                // Must come before newPage: the layout applies to the page started next, which
                // lets paper sizes change within one job.
                printer.setPageLayout(pageLayoutOf(doc.pages[i]));
                if (!printer.newPage())
                    break;
            }
            paintPage(painter, doc.pages[i], printer.resolution());
            ++job.pages;
        }
        painter.end();
        // Read after the painter has ended. In the default case a loop that stopped early shows in
        // the count: 2 pages painted of 3 is a failure, and the count still tells how far it got.
        switch (printer.printerState()) {
            case QPrinter::Aborted:
                job.status = PrintJob::Cancelled;
                break;
            case QPrinter::Error:
                job.error = QStringLiteral("인쇄 중 오류가 났습니다: %1").arg(name);
                break;
            default:
                job.status = job.pages == doc.pages.size() ? PrintJob::Done : PrintJob::Failed;
                if (job.status == PrintJob::Failed)
                    job.error = QStringLiteral("인쇄 중 오류가 났습니다: %1").arg(name);
        }
        return job;
    }
};

// Not owned: whoever installs a replacement must keep it alive until it is taken out again.
PrinterSystem* g_installed = nullptr;

}  // namespace

PrinterSystem& printerSystem()
{
    static SystemPrinters system;
    return g_installed ? *g_installed : system;
}

void setPrinterSystem(PrinterSystem* printers)
{
    g_installed = printers;
}

QString PrinterChoice::message() const
{
    switch (status) {
        case Chosen:
            return {};
        case NotSet:
            // The menu is not every user's (the payment desk's level has none): who to ask as well.
            return QStringLiteral("프린터 설정을 하시기 바랍니다.\n"
                                  "프린터는 코드 > 프린터설정에서 정합니다. 그 메뉴가 없으면 전산 담당자에게 "
                                  "이 컴퓨터의 프린터 설정을 부탁하십시오.");
        case NoMatch:
        case NoPrinter:
            return QStringLiteral(
                "프린터가 연결되지 않았거나 설정이 잘못되었습니다.\n프린터의 설정이 올바른지 확인하세요");
        case NoDefault:
            // The printer settings window's "기본프린터" is not this one: say which is meant.
            return QStringLiteral(
                "이 컴퓨터에 기본 프린터가 정해져 있지 않습니다.\n"
                "이 용지는 컴퓨터의 기본 프린터로 인쇄됩니다. 바탕화면의 프린터 설정에서 쓸 프린터를 기본 "
                "프린터로 정하거나, 전산 담당자에게 기본 프린터 설정을 부탁하십시오.\n"
                "(코드 > 프린터설정의 기본프린터는 영수증, 입금 조회와 견적서를 인쇄하는 프린터입니다.)");
    }
    // Reached only by a value outside the enum; each named status returns above.
    return {};
}

PrinterChoice chooseDefaultPrinter(const PrinterSystem& printers)
{
    PrinterChoice c;
    c.printer = printers.defaultPrinter();
    if (!c.printer.isEmpty())
        c.status = PrinterChoice::Chosen;
    else
        c.status = printers.printers().isEmpty() ? PrinterChoice::NoPrinter : PrinterChoice::NoDefault;
    return c;
}

PrinterChoice choosePrinterByPart(const PrinterSystem& printers, const QString& part)
{
    PrinterChoice c;
    c.setting = part.trimmed();
    // The comparison with "NA" is exact after trimming, so "na" is looked for as part of a
    // printer's name.
    if (c.setting.isEmpty() || c.setting == u"NA"_qs) {
        c.status = PrinterChoice::NotSet;
        return c;
    }
    const QString wanted = c.setting.toUpper();
    // The first match in the system's order wins: "office" picks "Office A" before "Office B", so
    // a setting must be long enough to tell similar names apart.
    for (const QString& name : printers.printers())
        if (name.toUpper().contains(wanted)) {
            c.status = PrinterChoice::Chosen;
            c.printer = name;
            return c;
        }
    c.status = PrinterChoice::NoMatch;
    return c;
}

PrinterChoice choosePrinterBySetting(const PrinterSystem& printers, const QString& key)
{
    // The "NA" fallback makes a missing key come out as NotSet rather than as a failed search.
    return choosePrinterByPart(printers, qvs::localSetting(QStringLiteral("PRINT"), key, QStringLiteral("NA")));
}

QPageLayout pageLayoutOf(const Page& page)
{
    const QSizeF mm = page.paperMm;
    // Matches a standard size in either orientation and with a little tolerance, so 297 x 210 mm
    // is found as A4.
    const QPageSize matched(mm, QPageSize::Millimeter, QString(), QPageSize::FuzzyOrientationMatch);
    if (matched.id() != QPageSize::Custom) {
        // The size built from the id is upright, so the orientation has to carry the turn: 297 x
        // 210 mm becomes A4 landscape. Equal sides count as portrait.
        const auto orientation = mm.width() > mm.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
        return QPageLayout(QPageSize(matched.id()), orientation, QMarginsF(), QPageLayout::Millimeter);
    }
    // A custom size stays portrait even when it is wider than high. Landscape would swap the
    // sides, and a 100 x 60 mm label would come out 60 wide.
    return QPageLayout(QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                       QMarginsF(), QPageLayout::Millimeter);
}

}  // namespace report
