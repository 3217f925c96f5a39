#include "reports/TPRN160F1.h"

#include "ui_TPRN160F1.h"

#include "app/kit/BusyCursor.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "reports/CancerReportList.h"
#include "reports/CancerReportPrint.h"
#include "reports/CancerReportRules.h"
#include "reports/ReportFilterStrip.h"
#include "reports/ReportFrame.h"

namespace cr = cancerreport;

namespace {

const qvs::ScreenRegistrar prn160Registration("PRN160F1", [](QWidget* parent) -> QWidget* {
    return new TPRN160F1(parent);
});

const QStringList kPrn160Header = {"순번",     "진료일자", "수진번호",  "수진자명", "성별",     "연령",    "동의",
                                   "묶음명(0)", "판정의사", "판정일자", "통보일자", "부서명", "사업장명"};

}  // namespace

TPRN160F1::TPRN160F1(QWidget* parent) : ListScreen(parent), ui(new Ui::TPRN160F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = printlist::MakeGrid(ui->gridHolder, {.columns = cr::ListColumns,
                                                 .heading = kPrn160Header,
                                                 .shown = cr::ShownColumns,
                                                 .rowHeight = 18,
                                                 .delegate = [](StringGrid* g) {
                                                     return new filterstrip::MarkDelegate(
                                                         g, cr::ColMark, {2, 0, 2, 0}, Qt::AlignLeft | Qt::AlignVCenter);
                                                 }});
    filterstrip::WireMarkingScreen(this, ui.get(), grid_);
    connect(ui->cbx_agrtyp, &QCheckBox::clicked, this, &TPRN160F1::bbt_SelectClick);
}

TPRN160F1::~TPRN160F1() = default;

QCheckBox* TPRN160F1::organBox(int organ) const
{
    QCheckBox* boxes[] = {ui->cbx_prnt11, ui->cbx_prnt12, ui->cbx_prnt13, ui->cbx_prnt14, ui->cbx_prnt15};
    return boxes[organ];
}

QComboBox* TPRN160F1::doctorCombo(int organ) const
{
    QComboBox* combos[] = {ui->cbx_docto1, ui->cbx_docto2, ui->cbx_docto3, ui->cbx_docto4, ui->cbx_docto5};
    return combos[organ];
}

void TPRN160F1::FirstShown()
{
    printlist::ResetGrid(grid_, kPrn160Header);
    LoadCombos();
    printlist::OpenOnToday({ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_prndat}, ui->ed_cst);
}

void TPRN160F1::LoadCombos()
{
    reportframe::FillFrameCombos(reportframe::FrameOf(QStringLiteral("PRN160F1")), this);
}

void TPRN160F1::bbt_SelectClick()
{
    cr::ListFilter f;
    f.from = ui->dtp_FromDate->date();
    f.to = ui->dtp_ToDate->date();
    f.EXMSBK = kit::ComboCode(ui->cbx_sbk);
    f.EXMTYP = kit::ComboCode(ui->cbx_typ);
    f.EXMKND = kit::ComboCode(ui->cbx_knd);
    f.EXMSEQ = kit::ComboCode(ui->cbx_seq);
    f.CUSTCD = ui->ed_cst->text().trimmed();
    f.PATNUM = ui->ed_pat->text().trimmed();
    f.agreedOnly = ui->cbx_agrtyp->isChecked();
    f.sortKey = ui->pn_sortyp->text();
    f.direction = ui->pn_sortp2->text();

    printlist::ResetGrid(grid_, kPrn160Header);
    kit::BusyCursor busy;
    const cr::VisitList list = cr::ListVisits(f);
    busy.release();
    if (list.rows.isEmpty()) {
        ui->StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
        AdvStringGrid1Click();
        return;
    }
    ui->StatusBar1->clearMessage();
    grid_->setRowCount(int(list.rows.size()) + 1);
    grid_->setCells(cr::ColPackageName, 0, QStringLiteral("묶음명(%1)").arg(list.rows.size()));
    for (int i = 0; i < list.rows.size(); ++i) {
        const int row = i + 1;
        grid_->setRow(row, list.rows[i]);
        for (const int c : reportframe::FrameOf(QStringLiteral("PRN160F1")).centred)
            if (QTableWidgetItem* item = grid_->item(row, c))
                item->setTextAlignment(Qt::AlignCenter);
    }
    grid_->setCurrentCell(1, 1);
    AdvStringGrid1Click();
}

void TPRN160F1::AdvStringGrid1Click()
{
    const int row = grid_->currentRow();
    const bool data = row > 0 && !grid_->cells(cr::ColNumber, row).isEmpty();
    ui->bbt_print->setEnabled(data);
    const int organColumns[] = {cr::ColStomach, cr::ColBreast, cr::ColColon, cr::ColLiver, cr::ColCervix};
    for (int organ = 0; organ < 5; ++organ)
        organBox(organ)->setChecked(data && !grid_->cells(organColumns[organ], row).isEmpty());
}

void TPRN160F1::AdvStringGrid1ClickCell(int row, int col)
{
    if (row != 0)
        return;
    const reportframe::HeaderClick h = reportframe::OnHeaderClick(reportframe::FrameOf(QStringLiteral("PRN160F1")), col,
                                                                  ui->pn_sortyp->text(), ui->pn_sortp2->text());
    ui->pn_sortyp->setText(h.key);
    ui->pn_sortp2->setText(h.direction);
    if (h.query)
        bbt_SelectClick();
}

void TPRN160F1::AdvStringGrid1MouseDown(int button, int modifiers, int row, int col)
{
    filterstrip::MarkOnPress(grid_, cr::ColMark, button, modifiers, row, col);
}

void TPRN160F1::AdvStringGrid1MouseUp(int button, int modifiers, int row)
{
    filterstrip::MarkOnRelease(grid_, cr::ColMark, button, modifiers, row);
}

void TPRN160F1::bbt_cstClick()
{
    if (filterstrip::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TPRN160F1::bbt_patClick()
{
    if (filterstrip::PickExaminee(this, ui->ed_pat, {ui->pn_pat, ui->pn_res, ui->pn_sex, ui->pn_age}))
        bbt_SelectClick();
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
    for (int r = 1; r < grid_->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < cr::ListColumns; ++c)
            cells << grid_->cells(c, r);
        rows << cells;
    }
    cr::CancerReportPrint print(o);
    kit::BusyCursor busy;
    cr::CancerRunResult result;
    try {
        print.begin();
        result = print.print(rows, current);
    } catch (const std::exception& e) {  // a failed read ends the run; visits already stamped stay so
        busy.release();
        qvs::showError(this, QString::fromUtf8(e.what()));
        return;
    }
    busy.release();
    for (const auto& [row, date] : result.stamped)
        grid_->setCells(cr::ColPrintDate, row, date);
    if (const QString message = cr::CancerRunMessage(result); !message.isEmpty())
        qvs::showMessage(this, message);
}
