#include "reports/TPRN130F1.h"

#include "ui_TPRN130F1.h"

#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Output.h"
#include "reports/ReportFilterStrip.h"
#include "reports/ReportFrame.h"
#include "reports/ItemNotices.h"

namespace {

const qvs::ScreenRegistrar prn130Registration("PRN130F1", [](QWidget* parent) -> QWidget* {
    return new TPRN130F1(parent);
});

const QStringList kPrn130Header = {"순번",     "진료일자", "수진번호", "수진자명", "성별",     "연령",     "상태",
                                   "묶음명(0)", "부서명",   "사업장명", "상하구분", "검진형태", "검진종류", "검진차수"};

const reportframe::Frame& prn130Frame() { return reportframe::FrameOf(QStringLiteral("PRN130F1")); }

}  // namespace

TPRN130F1::TPRN130F1(QWidget* parent) : ListScreen(parent), ui(new Ui::TPRN130F1)
{
    namespace inot = itemnotice;
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = printlist::MakeGrid(ui->gridHolder,
                                {.columns = inot::ItemColumns,
                                 .heading = kPrn130Header,
                                 .shown = inot::ItemShown,
                                 .rowHeight = 18,
                                 .delegate = [](StringGrid* g) {
                                     return new filterstrip::MarkDelegate(g, inot::ItemMark, {2, 0, 2, 0},
                                                                          Qt::AlignLeft | Qt::AlignVCenter);
                                 }});
    filterstrip::WireMarkingScreen(this, ui.get(), grid_);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous)
            AdvStringGrid1Click();
    });
}

TPRN130F1::~TPRN130F1() = default;

void TPRN130F1::FirstShown()
{
    printlist::ResetGrid(grid_, kPrn130Header);
    reportframe::FillFrameCombos(prn130Frame(), this);
    printlist::OpenOnToday({ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_prndat}, ui->ed_cst);
}

bool TPRN130F1::currentIsData() const
{
    const int row = grid_->currentRow();
    return row > 0 && row <= rows_.size() && !grid_->cells(itemnotice::ItemNumber, row).isEmpty();
}

void TPRN130F1::bbt_SelectClick()
{
    namespace inot = itemnotice;
    const QString refusal =
        reportframe::WorkplaceRefusal(prn130Frame(), ui->dtp_FromDate->date(), ui->dtp_ToDate->date(),
                                      !ui->ed_pat->text().trimmed().isEmpty(), ui->ed_cst->text().trimmed(),
                                      ui->pn_cst->text());
    if (!refusal.isEmpty()) {
        qvs::showMessage(this, refusal);
        ui->ed_cst->setFocus();
        ui->ed_cst->selectAll();
        return;
    }
    schoolsheet::CivilFilter filter;
    filter.from = ui->dtp_FromDate->date();
    filter.to = ui->dtp_ToDate->date();
    filter.EXMSBK = kit::ComboCode(ui->cbx_sbk);
    filter.EXMTYP = kit::ComboCode(ui->cbx_typ);
    filter.EXMKND = kit::ComboCode(ui->cbx_knd);
    filter.EXMSEQ = kit::ComboCode(ui->cbx_seq);
    filter.CUSTCD = ui->ed_cst->text().trimmed();
    filter.PATNUM = ui->ed_pat->text().trimmed();

    const QSignalBlocker quietReset(grid_);
    printlist::ResetGrid(grid_, kPrn130Header);
    rows_.clear();
    kit::BusyCursor busy;
    const QList<QStringList> rows = inot::ListItemVisits(filter, QStringLiteral("TOO"));
    busy.release();
    if (rows.isEmpty()) {
        ui->StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
        return;
    }
    ui->StatusBar1->clearMessage();
    rows_ = rows;
    grid_->setRowCount(int(rows.size()) + 1);
    grid_->setCells(inot::ItemPackageName, 0, QStringLiteral("묶음명(%1)").arg(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        grid_->setRow(i + 1, rows[i]);
        for (const int c : prn130Frame().centred)
            if (QTableWidgetItem* item = grid_->item(i + 1, c))
                item->setTextAlignment(Qt::AlignCenter);
    }
    // The print button keeps its state until a row is clicked.
    grid_->setCurrentCell(1, 1);
}

void TPRN130F1::AdvStringGrid1Click() { ui->bbt_print->setEnabled(currentIsData()); }

void TPRN130F1::AdvStringGrid1ClickCell(int, int) {}

void TPRN130F1::AdvStringGrid1MouseDown(int button, int modifiers, int row, int col)
{
    filterstrip::MarkOnPress(grid_, itemnotice::ItemMark, button, modifiers, row, col);
}

void TPRN130F1::AdvStringGrid1MouseUp(int button, int modifiers, int row)
{
    filterstrip::MarkOnRelease(grid_, itemnotice::ItemMark, button, modifiers, row);
}

void TPRN130F1::bbt_cstClick()
{
    if (filterstrip::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TPRN130F1::bbt_patClick()
{
    if (filterstrip::PickExaminee(this, ui->ed_pat, {ui->pn_pat, ui->pn_res, ui->pn_sex, ui->pn_age}))
        bbt_SelectClick();
}

QList<QPair<int, QStringList>> TPRN130F1::markedRows() const
{
    QList<QPair<int, QStringList>> marked;
    for (int r = 1; r < grid_->rowCount() && r <= rows_.size(); ++r)
        if (!grid_->cells(itemnotice::ItemNumber, r).isEmpty() && !grid_->cells(itemnotice::ItemMark, r).isEmpty())
            marked.append({r, rows_[r - 1]});
    return marked;
}

void TPRN130F1::bbt_printClick()
{
    namespace inot = itemnotice;
    if (!currentIsData())
        return;
    const QList<QPair<int, QStringList>> marked = markedRows();
    if (marked.isEmpty())
        return;
    const bool preview = ui->cbx_prntyp->isChecked();
    const inot::Send send = [this, preview](const report::Document& doc, const QStringList& row) {
        report::Output out;
        out.preview = preview;
        out.parent = this;
        out.jobName = row.value(inot::ItemPatnum) + u' ' + row.value(inot::ItemName);
        out.showMessages = false;
        return out.run(doc);
    };
    resultreport::RunResult result;
    try {
        kit::BusyCursor busy;
        result = inot::PrintOralNotices(marked, int(rows_.size()), ui->dtp_prndat->date(), send,
                                       [this](const QString& line) { ui->StatusBar1->showMessage(line); });
    } catch (const std::exception& e) {
        qvs::showError(this, QString::fromUtf8(e.what()));
        return;
    }
    if (const QString message = resultreport::RunMessage(result); !message.isEmpty())
        qvs::showMessage(this, message);
}

