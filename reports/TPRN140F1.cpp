#include "reports/TPRN140F1.h"

#include "ui_TPRN140F1.h"

#include "app/excel/ListExport.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "reports/ConfirmationLetter.h"
#include "reports/ReportFilterStrip.h"
#include "reports/ReportFrame.h"
#include "reports/ResultReportPrint.h"

namespace {

const qvs::ScreenRegistrar prn140Registration("PRN140F1", [](QWidget* parent) -> QWidget* {
    return new TPRN140F1(parent);
});

const QStringList kPrn140Header = {"순번", "진료일자", "수진번호", "수진자명", "성별", "연령", "묶음명(0)"};

const reportframe::Frame& prn140Frame() { return reportframe::FrameOf(QStringLiteral("PRN140F1")); }

}  // namespace

TPRN140F1::TPRN140F1(QWidget* parent) : ListScreen(parent), ui(new Ui::TPRN140F1)
{
    namespace cf = confirmation;
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = printlist::MakeGrid(ui->gridHolder, {.columns = cf::ConfColumns,
                                                 .heading = kPrn140Header,
                                                 .shown = cf::ConfShown,
                                                 .rowHeight = 18});
    filterstrip::WireMarkingScreen(this, ui.get(), grid_);
    connect(ui->bbt_excel2, &QPushButton::clicked, this, &TPRN140F1::bbt_excel2Click);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous)
            AdvStringGrid1Click();
    });
}

TPRN140F1::~TPRN140F1() = default;

void TPRN140F1::FirstShown()
{
    printlist::ResetGrid(grid_, kPrn140Header);
    reportframe::FillFrameCombos(prn140Frame(), this);
    printlist::OpenOnToday({ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_prndat}, ui->ed_cst);
}

bool TPRN140F1::currentIsData() const
{
    const int row = grid_->currentRow();
    return row > 0 && row <= rows_.size() && !grid_->cells(confirmation::ConfNumber, row).isEmpty();
}

schoolsheet::CivilFilter TPRN140F1::filter() const
{
    schoolsheet::CivilFilter f;
    f.from = ui->dtp_FromDate->date();
    f.to = ui->dtp_ToDate->date();
    f.EXMSBK = kit::ComboCode(ui->cbx_sbk);
    f.EXMTYP = kit::ComboCode(ui->cbx_typ);
    f.EXMKND = kit::ComboCode(ui->cbx_knd);
    f.EXMSEQ = kit::ComboCode(ui->cbx_seq);
    f.CUSTCD = ui->ed_cst->text().trimmed();
    f.sortKey = ui->pn_sortyp->text();
    f.direction = ui->pn_sortp2->text();
    return f;
}

void TPRN140F1::bbt_SelectClick()
{
    namespace cf = confirmation;
    const QString refusal = reportframe::WorkplaceRefusal(prn140Frame(), ui->dtp_FromDate->date(),
                                                          ui->dtp_ToDate->date(), false, ui->ed_cst->text().trimmed(),
                                                          ui->pn_cst->text());
    if (!refusal.isEmpty()) {
        qvs::showMessage(this, refusal);
        ui->ed_cst->setFocus();
        ui->ed_cst->selectAll();
        return;
    }
    printlist::ResetGrid(grid_, kPrn140Header);
    rows_.clear();
    kit::BusyCursor busy;
    const QList<QStringList> rows = cf::ListConfirmationVisits(filter());
    busy.release();
    if (rows.isEmpty()) {
        ui->StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
        AdvStringGrid1Click();
        return;
    }
    ui->StatusBar1->clearMessage();
    rows_ = rows;
    {
        const QSignalBlocker quiet(grid_);
        grid_->setRowCount(int(rows.size()) + 1);
        grid_->setCells(cf::ConfPackages, 0, QStringLiteral("묶음명(%1)").arg(rows.size()));
        for (int i = 0; i < rows.size(); ++i) {
            grid_->setRow(i + 1, rows[i]);
            for (const int c : prn140Frame().centred)
                if (QTableWidgetItem* item = grid_->item(i + 1, c))
                    item->setTextAlignment(Qt::AlignCenter);
        }
        grid_->setCurrentCell(1, 1);
    }
    AdvStringGrid1Click();
}

void TPRN140F1::AdvStringGrid1Click() { ui->bbt_print->setEnabled(currentIsData()); }

void TPRN140F1::AdvStringGrid1ClickCell(int row, int col)
{
    if (row != 0)
        return;
    const reportframe::HeaderClick h =
        reportframe::OnHeaderClick(prn140Frame(), col, ui->pn_sortyp->text(), ui->pn_sortp2->text());
    ui->pn_sortyp->setText(h.key);
    ui->pn_sortp2->setText(h.direction);
    if (h.query)
        bbt_SelectClick();
}

// The list has no marks.
void TPRN140F1::AdvStringGrid1MouseDown(int, int, int, int) {}
void TPRN140F1::AdvStringGrid1MouseUp(int, int, int) {}

void TPRN140F1::bbt_cstClick()
{
    if (filterstrip::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TPRN140F1::bbt_patClick() {}

void TPRN140F1::bbt_printClick()
{
    namespace cf = confirmation;
    if (!currentIsData())
        return;
    report::OutputResult out;
    try {
        kit::BusyCursor busy;
        const cf::LetterSources sources = cf::ReadLetterSources(ui->ed_cst->text());
        cf::Letter l;
        l.workplace = ui->pn_cst->text();
        l.address = sources.address;
        l.phone = sources.phone;
        l.date = cf::LetterDate(ui->dtp_prndat->date());
        l.institution = sources.institution;
        l.doctorCode = kit::ComboCode(ui->cbx_doctor);
        l.doctorName = ui->cbx_doctor->currentData(kit::DoctorNameRole).toString();
        l.statement = cf::Statement(cf::PeriodOf(filter()), int(rows_.size()), ui->cbx_knd->currentText(),
                                    sources.institution);
        l.employees = cf::EmployeeList(rows_);
        std::unique_ptr<report::Form> form = cf::MakeLetterForm();
        cf::FillLetter(*form, l);
        report::Output o;
        o.preview = ui->cbx_prntyp->isChecked();
        o.parent = this;
        o.jobName = QStringLiteral("확인서 ") + l.workplace;
        o.showMessages = false;
        out = o.run(report::layout(form->report(QStringLiteral("QuickRep1"))));
    } catch (const std::exception& e) {
        qvs::showError(this, QString::fromUtf8(e.what()));
        return;
    }
    resultreport::RunResult result;
    result.marked = 1;
    for (const report::Problem& p : out.problems)
        if (!result.problems.contains(p.text()))
            result.problems << p.text();
    if (out.outcome == report::Outcome::Failed)
        result.error = out.error;
    if (const QString message = resultreport::RunMessage(result); !message.isEmpty())
        qvs::showMessage(this, message);
}

void TPRN140F1::bbt_excel2Click()
{
    const QString title = ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u'~' +
                          ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ' + ui->pn_cst->text() +
                          QStringLiteral(" 건강검진 확인서");
    ExportListToExcel(this, filterstrip::GridExcelList(grid_, confirmation::ConfPackages), {title, {}});
}
