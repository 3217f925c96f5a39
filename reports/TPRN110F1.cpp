/*
 * Lists a workplace's visits for the checked reading kind and prints the marked ones. The
 * constructor gives the shared frame its columns and heading, ListRows joins the strip's filter
 * with the kind's selector, and printing passes the marked rows, the print date and a sender to
 * PrintReadings.
 */
#include "reports/TPRN110F1.h"

#include "ui_TPRN110F1.h"

#include "app/kit/Radios.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/report/Output.h"
#include "reports/ItemNotices.h"
#include "reports/ReportFilterStrip.h"

#include <QButtonGroup>

namespace {

const qvs::ScreenRegistrar prn110Registration("PRN110F1", [](QWidget* parent) -> QWidget* {
    return new TPRN110F1(parent);
});

}  // namespace

TPRN110F1::TPRN110F1(QWidget* parent) : FrameScreen(parent, QStringLiteral("PRN110F1")), ui(new Ui::TPRN110F1)
{
    namespace inot = itemnotice;
    ui->setupUi(this);
    SetUpList(this, ui.get(),
              {.columns = inot::ItemColumns, .count = inot::ItemPackageName,
               .heading = reportframe::WorkplaceVisitHeading()});
    // Ids count from 0 and go both to ReadingOf for the list and to PrintReadings, so the button
    // order must agree with both.
    seltyp_ = kit::NumberedRadios(ui->rg_seltyp, 0);
    connect(seltyp_, &QButtonGroup::idClicked, this, &TPRN110F1::rg_seltypClick);
}

TPRN110F1::~TPRN110F1() = default;

QList<QStringList> TPRN110F1::ListRows()
{
    namespace inot = itemnotice;
    return inot::ListItemVisits(StripFilter<schoolsheet::CivilFilter>(),
                                inot::ReadingOf(seltyp_->checkedId()).selector);
}

// Lists again at once, because printing reads the kind from the same radios and the rows must
// belong to it.
void TPRN110F1::rg_seltypClick()
{
    bbt_SelectClick();
}

void TPRN110F1::bbt_printClick()
{
    namespace inot = itemnotice;
    const QList<QPair<int, QStringList>> marked = markedToPrint();
    if (marked.isEmpty())
        return;
    const inot::Send send = SendByRow(inot::ItemPatnum, inot::ItemName);
    const auto status = [this](const QString& line) { ui->StatusBar1->showMessage(line); };
    printlist::RunPrint(this, [&] {
        return inot::PrintReadings(marked, int(rows_.size()), seltyp_->checkedId(), ui->dtp_prndat->date(), send,
                                   status);
    });
}
