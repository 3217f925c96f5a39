#include "reports/TPRN100F1.h"

#include "ui_TPRN100F1.h"

#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/Radios.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Output.h"
#include "reports/ReportFilterStrip.h"
#include "reports/ReportFrame.h"
#include "reports/SchoolSheetReads.h"
#include "reports/StudentNotice.h"

#include <QButtonGroup>

namespace {

const qvs::ScreenRegistrar prn100Registration("PRN100F1", [](QWidget* parent) -> QWidget* {
    return new TPRN100F1(parent);
});

const QStringList kPrn100Header = {"순번",      "진료일자",     "수진번호", "수진자명", "성별",
                                   "연령",      "상태",         "묶음명(0)", "학년/반/번호", "학교명",
                                   "상하구분",  "검진형태",     "검진종류", "검진차수"};

const reportframe::Frame& prn100Frame() { return reportframe::FrameOf(QStringLiteral("PRN100F1")); }

studentnotice::Person prn100Person(const QComboBox* combo)
{
    return {kit::ComboCode(combo), combo->currentData(kit::DoctorNameRole).toString(),
            combo->currentData(kit::DoctorTextRole).toString()};
}

}  // namespace

TPRN100F1::TPRN100F1(QWidget* parent) : ListScreen(parent), ui(new Ui::TPRN100F1)
{
    namespace ss = schoolsheet;
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = printlist::MakeGrid(ui->gridHolder,
                                {.columns = ss::StudentColumns,
                                 .heading = kPrn100Header,
                                 .shown = ss::StudentShown,
                                 .rowHeight = 18,
                                 .delegate = [](StringGrid* g) {
                                     return new filterstrip::MarkDelegate(g, ss::StudentMark, {2, 0, 2, 0},
                                                                          Qt::AlignLeft | Qt::AlignVCenter);
                                 }});
    filterstrip::WireMarkingScreen(this, ui.get(), grid_);
    pages_ = kit::NumberedRadios(ui->rg_prntyp, 1);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous)
            AdvStringGrid1Click();
    });
}

TPRN100F1::~TPRN100F1() = default;

void TPRN100F1::FirstShown()
{
    printlist::ResetGrid(grid_, kPrn100Header);
    reportframe::FillFrameCombos(prn100Frame(), this);
    printlist::OpenOnToday({ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_prndat}, ui->ed_cst);
}

bool TPRN100F1::currentIsData() const
{
    const int row = grid_->currentRow();
    return row > 0 && row <= rows_.size() && !grid_->cells(schoolsheet::StudentNumber, row).isEmpty();
}

void TPRN100F1::bbt_SelectClick()
{
    namespace ss = schoolsheet;
    const QString refusal =
        reportframe::WorkplaceRefusal(prn100Frame(), ui->dtp_FromDate->date(), ui->dtp_ToDate->date(),
                                      !ui->ed_pat->text().trimmed().isEmpty(), ui->ed_cst->text().trimmed(),
                                      ui->pn_cst->text());
    if (!refusal.isEmpty()) {
        qvs::showMessage(this, refusal);
        ui->ed_cst->setFocus();
        ui->ed_cst->selectAll();
        return;
    }
    ss::CivilFilter filter;
    filter.from = ui->dtp_FromDate->date();
    filter.to = ui->dtp_ToDate->date();
    filter.EXMSBK = kit::ComboCode(ui->cbx_sbk);
    filter.EXMTYP = kit::ComboCode(ui->cbx_typ);
    filter.EXMKND = kit::ComboCode(ui->cbx_knd);
    filter.EXMSEQ = kit::ComboCode(ui->cbx_seq);
    filter.CUSTCD = ui->ed_cst->text().trimmed();
    filter.PATNUM = ui->ed_pat->text().trimmed();
    filter.sortKey = ui->pn_sortyp->text();
    filter.direction = ui->pn_sortp2->text();

    printlist::ResetGrid(grid_, kPrn100Header);
    rows_.clear();
    kit::BusyCursor busy;
    const QList<QStringList> rows = ss::ListStudentVisits(filter);
    busy.release();
    if (rows.isEmpty()) {
        ui->StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
        return;
    }
    ui->StatusBar1->clearMessage();
    rows_ = rows;
    const QSignalBlocker quiet(grid_);
    grid_->setRowCount(int(rows.size()) + 1);
    grid_->setCells(ss::StudentPackageName, 0, QStringLiteral("묶음명(%1)").arg(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        grid_->setRow(i + 1, rows[i]);
        for (const int c : prn100Frame().centred)
            if (QTableWidgetItem* item = grid_->item(i + 1, c))
                item->setTextAlignment(Qt::AlignCenter);
    }
    grid_->setCurrentCell(1, 1);
    AdvStringGrid1Click();
}

void TPRN100F1::AdvStringGrid1Click() { ui->bbt_print->setEnabled(currentIsData()); }

void TPRN100F1::AdvStringGrid1ClickCell(int row, int col)
{
    if (row != 0)
        return;
    const reportframe::HeaderClick h =
        reportframe::OnHeaderClick(prn100Frame(), col, ui->pn_sortyp->text(), ui->pn_sortp2->text());
    ui->pn_sortyp->setText(h.key);
    ui->pn_sortp2->setText(h.direction);
    if (h.query)
        bbt_SelectClick();
}

void TPRN100F1::AdvStringGrid1MouseDown(int button, int modifiers, int row, int col)
{
    filterstrip::MarkOnPress(grid_, schoolsheet::StudentMark, button, modifiers, row, col);
}

void TPRN100F1::AdvStringGrid1MouseUp(int button, int modifiers, int row)
{
    filterstrip::MarkOnRelease(grid_, schoolsheet::StudentMark, button, modifiers, row);
}

void TPRN100F1::Panel2DblClick() { ui->ed_prndat->setVisible(!ui->ed_prndat->isVisibleTo(this)); }

void TPRN100F1::bbt_cstClick()
{
    if (filterstrip::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TPRN100F1::bbt_patClick()
{
    if (filterstrip::PickExaminee(this, ui->ed_pat, {ui->pn_pat, ui->pn_res, ui->pn_sex, ui->pn_age}))
        bbt_SelectClick();
}

void TPRN100F1::bbt_printClick()
{
    namespace ss = schoolsheet;
    if (!currentIsData())
        return;
    studentnotice::RunOptions o;
    o.doctor = prn100Person(ui->cbx_doctor);
    o.dentist = prn100Person(ui->cbx_dentor);
    o.doctorStamp = ui->cbx_signtp->isChecked();
    o.noticeDate = ui->dtp_prndat->date();
    o.dayOffset = ui->ed_prndat->text().trimmed();
    o.pageChoice = pages_->checkedId() < 0 ? 1 : pages_->checkedId();
    if (const QString refusal = studentnotice::CheckOptions(o); !refusal.isEmpty()) {
        qvs::showMessage(this, refusal);
        ui->ed_prndat->setVisible(true);
        ui->ed_prndat->setFocus();
        ui->ed_prndat->selectAll();
        return;
    }
    QList<QPair<int, QStringList>> marked;
    for (int r = 1; r < grid_->rowCount() && r <= rows_.size(); ++r)
        if (!grid_->cells(ss::StudentNumber, r).isEmpty() && !grid_->cells(ss::StudentMark, r).isEmpty())
            marked.append({r, rows_[r - 1]});
    if (marked.isEmpty())
        return;
    const bool preview = ui->cbx_prntyp->isChecked();
    const studentnotice::Send send = [this, preview](const report::Document& doc,
                                                     const studentnotice::NoticeValues& v) {
        report::Output out;
        out.preview = preview;
        out.parent = this;
        out.jobName = v.cells.value(ss::StudentPatnum) + u' ' + v.cells.value(ss::StudentName);
        out.showMessages = false;
        return out.run(doc);
    };
    resultreport::RunResult result;
    try {
        kit::BusyCursor busy;
        result = studentnotice::PrintStudentNotices(marked, o, send);
    } catch (const std::exception& e) {
        qvs::showError(this, QString::fromUtf8(e.what()));
        return;
    }
    if (const QString message = resultreport::RunMessage(result); !message.isEmpty())
        qvs::showMessage(this, message);
}
