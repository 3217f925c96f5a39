#include "reports/TPRN090F1.h"

#include "ui_TPRN090F1.h"

#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Output.h"
#include "reports/ReportFilterStrip.h"
#include "reports/ReportFrame.h"
#include "reports/HealthCertificate.h"
#include "app/login/MenuRights.h"


namespace {

const qvs::ScreenRegistrar prn090Registration("PRN090F1", [](QWidget* parent) -> QWidget* {
    return new TPRN090F1(parent);
});

const QStringList kPrn090Header = {"순번",     "진료일자", "수진번호", "수진자명", "성별",     "연령",     "상태",
                                   "묶음명(0)", "부서명",   "사업장명", "상하구분", "검진형태", "검진종류", "검진차수"};

const reportframe::Frame& prn090Frame() { return reportframe::FrameOf(QStringLiteral("PRN090F1")); }

}  // namespace

TPRN090F1::TPRN090F1(QWidget* parent) : ListScreen(parent), ui(new Ui::TPRN090F1)
{
    namespace hc = healthcert;
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = printlist::MakeGrid(ui->gridHolder,
                                {.columns = hc::CertColumns,
                                 .heading = kPrn090Header,
                                 .shown = hc::CertShown,
                                 .rowHeight = 18,
                                 .delegate = [](StringGrid* g) {
                                     return new filterstrip::MarkDelegate(g, hc::CertMark, {2, 0, 2, 0},
                                                                          Qt::AlignLeft | Qt::AlignVCenter);
                                 }});
    filterstrip::WireMarkingScreen(this, ui.get(), grid_);
    connect(ui->bbt_conver, &QPushButton::clicked, this, &TPRN090F1::bbt_converClick);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous)
            AdvStringGrid1Click();
    });
}

TPRN090F1::~TPRN090F1() = default;

void TPRN090F1::FirstShown()
{
    printlist::ResetGrid(grid_, kPrn090Header);
    reportframe::FillFrameCombos(prn090Frame(), this);
    printlist::OpenOnToday({ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_prndat}, ui->ed_cst);
}

bool TPRN090F1::currentIsData() const
{
    const int row = grid_->currentRow();
    return row > 0 && row <= rows_.size() && !grid_->cells(healthcert::CertNumber, row).isEmpty();
}

void TPRN090F1::bbt_SelectClick()
{
    namespace hc = healthcert;
    const QString refusal =
        reportframe::WorkplaceRefusal(prn090Frame(), ui->dtp_FromDate->date(), ui->dtp_ToDate->date(),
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
    filter.sortKey = ui->pn_sortyp->text();
    filter.direction = ui->pn_sortp2->text();

    printlist::ResetGrid(grid_, kPrn090Header);
    rows_.clear();
    kit::BusyCursor busy;
    const QList<QStringList> rows = hc::ListCertificateVisits(filter);
    busy.release();
    if (rows.isEmpty()) {
        ui->StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
        return;
    }
    ui->StatusBar1->clearMessage();
    rows_ = rows;
    const QSignalBlocker quiet(grid_);
    grid_->setRowCount(int(rows.size()) + 1);
    grid_->setCells(hc::CertPackageName, 0, QStringLiteral("묶음명(%1)").arg(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        grid_->setRow(i + 1, rows[i]);
        for (const int c : prn090Frame().centred)
            if (QTableWidgetItem* item = grid_->item(i + 1, c))
                item->setTextAlignment(Qt::AlignCenter);
    }
    grid_->setCurrentCell(1, 1);
    AdvStringGrid1Click();
}

void TPRN090F1::AdvStringGrid1Click() { ui->bbt_print->setEnabled(currentIsData()); }

void TPRN090F1::AdvStringGrid1ClickCell(int row, int col)
{
    if (row != 0)
        return;
    const reportframe::HeaderClick h =
        reportframe::OnHeaderClick(prn090Frame(), col, ui->pn_sortyp->text(), ui->pn_sortp2->text());
    ui->pn_sortyp->setText(h.key);
    ui->pn_sortp2->setText(h.direction);
    if (h.query)
        bbt_SelectClick();
}

void TPRN090F1::AdvStringGrid1MouseDown(int button, int modifiers, int row, int col)
{
    filterstrip::MarkOnPress(grid_, healthcert::CertMark, button, modifiers, row, col);
}

void TPRN090F1::AdvStringGrid1MouseUp(int button, int modifiers, int row)
{
    filterstrip::MarkOnRelease(grid_, healthcert::CertMark, button, modifiers, row);
}

void TPRN090F1::Panel2DblClick()
{
    const bool show = !ui->ed_prndat->isVisibleTo(this);
    ui->ed_prndat->setVisible(show);
    ui->bbt_conver->setVisible(show);
}

void TPRN090F1::bbt_cstClick()
{
    if (filterstrip::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TPRN090F1::bbt_patClick()
{
    if (filterstrip::PickExaminee(this, ui->ed_pat, {ui->pn_pat, ui->pn_res, ui->pn_sex, ui->pn_age}))
        bbt_SelectClick();
}

QList<QPair<int, QStringList>> TPRN090F1::markedRows() const
{
    QList<QPair<int, QStringList>> marked;
    for (int r = 1; r < grid_->rowCount() && r <= rows_.size(); ++r)
        if (!grid_->cells(healthcert::CertNumber, r).isEmpty() && !grid_->cells(healthcert::CertMark, r).isEmpty())
            marked.append({r, rows_[r - 1]});
    return marked;
}

void TPRN090F1::bbt_printClick()
{
    namespace hc = healthcert;
    if (!currentIsData())
        return;
    const QList<QPair<int, QStringList>> marked = markedRows();
    if (marked.isEmpty())
        return;
    const hc::Doctor doctor{kit::ComboCode(ui->cbx_doctor), ui->cbx_doctor->currentData(kit::DoctorNameRole).toString(),
                            ui->cbx_doctor->currentData(kit::DoctorTextRole).toString()};
    const bool preview = ui->cbx_prntyp->isChecked();
    const hc::Send send = [this, preview](const report::Document& doc, const QStringList& row) {
        report::Output out;
        out.preview = preview;
        out.parent = this;
        out.jobName = row.value(hc::CertPatnum) + u' ' + row.value(hc::CertName);
        out.showMessages = false;
        return out.run(doc);
    };
    resultreport::RunResult result;
    try {
        kit::BusyCursor busy;
        result = hc::PrintCertificates(marked, int(rows_.size()), doctor,
                                       ui->dtp_prndat->date().toString(QStringLiteral("yyyy-MM-dd")), send,
                                       [this](const QString& line) { ui->StatusBar1->showMessage(line); });
    } catch (const std::exception& e) {
        qvs::showError(this, QString::fromUtf8(e.what()));
        return;
    }
    if (const QString message = resultreport::RunMessage(result); !message.isEmpty())
        qvs::showMessage(this, message);
}

void TPRN090F1::bbt_converClick()
{
    namespace hc = healthcert;
    if (!currentIsData())
        return;
    // The conversion writes results: only for a user who may enter them.
    if (!qvs::currentUserMayOpen(QStringLiteral("qv_RLT011F1"))) {
        qvs::showMessage(this, QStringLiteral("검사결과입력 권한이 없어 위달검사 결과를 기록할 수 없습니다."));
        return;
    }
    QStringList unreadable;
    try {
        kit::BusyCursor busy;
        for (const auto& [row, cells] : markedRows()) {
            const hc::Conversion c = hc::ConvertWidal(hc::CertVisitOf(cells));
            if (c.widal.unreadable > 0)
                unreadable << QString::number(row) + QStringLiteral(" : ") + cells.value(hc::CertPatnum) + u' ' +
                                  cells.value(hc::CertName);
            ui->StatusBar1->showMessage(QString::number(rows_.size()) + QStringLiteral(" ==> ") +
                                        QString::number(row) + QStringLiteral(" : ") + cells.value(hc::CertPatnum) +
                                        u' ' + cells.value(hc::CertName) + QStringLiteral(" 자료가 처리 되었습니다."));
        }
    } catch (const std::exception& e) {
        qvs::showError(this, QString::fromUtf8(e.what()));
        return;
    }
    if (!unreadable.isEmpty())
        qvs::showMessage(this, QStringLiteral("다음 자료는 숫자가 아닌 위달검사 결과를 음성으로 보았습니다.\n") +
                                   unreadable.join(u'\n'));
}
