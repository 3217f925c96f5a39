/*
 * Lists visits with the fixed TOO selector and prints an oral notice for each marked row. The
 * shared frame supplies the grid, the marks and the filter strip; this class adds the columns, the
 * query and the printing.
 */
#include "reports/TPRN130F1.h"

#include "ui_TPRN130F1.h"

#include "app/shell/ScreenRegistry.h"
#include "platform/report/Output.h"
#include "reports/ItemNotices.h"
#include "reports/ReportFilterStrip.h"

namespace {

const qvs::ScreenRegistrar prn130Registration("PRN130F1", [](QWidget* parent) -> QWidget* {
    return new TPRN130F1(parent);
});

}  // namespace

TPRN130F1::TPRN130F1(QWidget* parent) : FrameScreen(parent, QStringLiteral("PRN130F1")), ui(new Ui::TPRN130F1)
{
    ui->setupUi(this);
    const QStringList& heading = reportframe::WorkplaceVisitHeading();
    SetUpList(this, ui.get(),
              {.columns = itemnotice::ItemColumns, .count = itemnotice::ItemPackageName, .heading = heading});
}

TPRN130F1::~TPRN130F1() = default;

QList<QStringList> TPRN130F1::ListRows()
{
    return itemnotice::ListItemVisits(StripFilter<schoolsheet::CivilFilter>(), QStringLiteral("TOO"));
}

void TPRN130F1::bbt_printClick()
{
    namespace inot = itemnotice;
    const QList<QPair<int, QStringList>> marked = markedToPrint();
    if (marked.isEmpty())
        return;
    // Built from the patient number and name columns, so these must match the layout given to
    // SetUpList.
    const inot::Send send = SendByRow(inot::ItemPatnum, inot::ItemName);
    printlist::RunPrint(this, [&] {
        // The size is that of the whole list, not of the marked rows.
        return inot::PrintOralNotices(marked, int(rows_.size()), ui->dtp_prndat->date(), send,
                                      [this](const QString& line) { ui->StatusBar1->showMessage(line); });
    });
}
