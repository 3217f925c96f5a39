/*
 * Lists the cancer visits the filter strip selects and sends them, with the chosen organs, doctors
 * and pages, to a print run. The base screen asks ListRows for the rows; a grid click then sets
 * the organ boxes and the print button from that row. Printing reads the boxes back as they stand,
 * so ticks changed after the click count. The notice dates the run stamps are written back into
 * the grid.
 */
#include "reports/TPRN160F1.h"

#include "ui_TPRN160F1.h"

#include "app/kit/BusyCursor.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Output.h"
#include "reports/CancerReportList.h"
#include "reports/CancerReportPrint.h"
#include "reports/CancerReportRules.h"
#include "reports/ReportFilterStrip.h"

namespace cr = cancerreport;

namespace {

const qvs::ScreenRegistrar prn160Registration("PRN160F1", [](QWidget* parent) -> QWidget* {
    return new TPRN160F1(parent);
});

const QStringList kPrn160Header = {"순번",      "진료일자", "수진번호", "수진자명", "성별",   "연령",    "동의",
                                   "묶음명(0)", "판정의사", "판정일자", "통보일자", "부서명", "사업장명"};

}  // namespace

TPRN160F1::TPRN160F1(QWidget* parent) : FrameScreen(parent, QStringLiteral("PRN160F1")), ui(new Ui::TPRN160F1)
{
    // Creates the widgets, so it has to run before SetUpList and the connection below use them.
    ui->setupUi(this);
    // The organs and "인쇄" follow a click only.
    SetUpList(this, ui.get(),
              {.columns = cr::ListColumns, .count = cr::ColPackageName, .heading = kPrn160Header,
               .followCurrent = false});
    // Qt emits clicked for a user's click but not for setChecked, so only the user re-runs the
    // list here.
    connect(ui->cbx_agrtyp, &QCheckBox::clicked, this, &TPRN160F1::bbt_SelectClick);
}

TPRN160F1::~TPRN160F1() = default;

QCheckBox* TPRN160F1::organBox(int organ) const
{
    // The array order sets the organ number that the doctors, the organ columns and the print
    // options share; organ must be 0 to 4.
    QCheckBox* boxes[] = {ui->cbx_prnt11, ui->cbx_prnt12, ui->cbx_prnt13, ui->cbx_prnt14, ui->cbx_prnt15};
    return boxes[organ];
}

QComboBox* TPRN160F1::doctorCombo(int organ) const
{
    QComboBox* combos[] = {ui->cbx_docto1, ui->cbx_docto2, ui->cbx_docto3, ui->cbx_docto4, ui->cbx_docto5};
    return combos[organ];
}

QList<QStringList> TPRN160F1::ListRows()
{
    cr::ListFilter f = StripFilter<cr::ListFilter>();
    f.agreedOnly = ui->cbx_agrtyp->isChecked();
    return cr::ListVisits(f).rows;
}

void TPRN160F1::AdvStringGrid1Click()
{
    const int row = grid_->currentRow();
    // Row 0 is the heading. It and an empty row clear all five boxes and disable printing.
    const bool data = row > 0 && !grid_->cells(cr::ColNumber, row).isEmpty();
    ui->bbt_print->setEnabled(data);
    const int organColumns[] = {cr::ColStomach, cr::ColBreast, cr::ColColon, cr::ColLiver, cr::ColCervix};
    for (int organ = 0; organ < 5; ++organ)
        organBox(organ)->setChecked(data && !grid_->cells(organColumns[organ], row).isEmpty());
}

void TPRN160F1::bbt_printClick()
{
    const int current = grid_->currentRow();
    if (current <= 0 || grid_->cells(cr::ColNumber, current).isEmpty())
        return;
    cr::PrintOptions o;
    o.sealed = ui->cbx_prntp3->isChecked();
    o.recordSheets = ui->cbx_prntp2->isChecked();
    o.doctorStamp = ui->cbx_signtp->isChecked();
    o.preview = ui->cbx_prntyp->isChecked();
    o.noticeDate = ui->dtp_prndat->date();
    for (int organ = 0; organ < 5; ++organ) {
        o.doctors[organ] = kit::ComboCode(doctorCombo(organ));
        o.organBoxes[organ] = organBox(organ)->isChecked();
    }
    const QCheckBox* imaging[] = {ui->cbx_prnt21, ui->cbx_prnt22, ui->cbx_prnt23, ui->cbx_prnt24,
                                  ui->cbx_prnt25, ui->cbx_prnt26, ui->cbx_prnt27, ui->cbx_prnt28};
    for (int i = 0; i < 8; ++i)
        o.imaging[i] = imaging[i]->isChecked();
    QList<QStringList> rows;
    // Grid row r becomes rows[r - 1], while current stays a grid row: current 3 means rows[2].
    for (int r = 1; r < grid_->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < cr::ListColumns; ++c)
            cells << grid_->cells(c, r);
        rows << cells;
    }
    cr::CancerReportPrint print(o);
    const report::PrintRun printRun(this);
    kit::BusyCursor busy;
    cr::CancerRunResult result;
    try {
        print.begin();
        result = print.print(rows, current);
    } catch (const std::exception& e) {  // a failed read ends the run; visits already stamped stay so
        // Gives the normal cursor back before the message box opens.
        busy.release();
        qvs::showError(this, QString(), e);
        return;
    }
    busy.release();
    for (const auto& [row, date] : result.stamped)
        grid_->setCells(cr::ColPrintDate, row, date);
    if (const QString message = cr::CancerRunMessage(result); !message.isEmpty())
        qvs::showMessage(this, message);
}
