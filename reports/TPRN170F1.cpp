#include "reports/TPRN170F1.h"

#include "ui_TPRN170F1.h"

#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/Radios.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Output.h"
#include "reports/CivilCertificate.h"
#include "reports/ReportFilterStrip.h"
#include "reports/ReportFrame.h"
#include "reports/SchoolSheetReads.h"
#include "reports/SchoolSheetRules.h"

#include <QButtonGroup>
#include <QKeyEvent>

namespace ss = schoolsheet;

namespace {

const qvs::ScreenRegistrar prn170Registration("PRN170F1", [](QWidget* parent) -> QWidget* {
    return new TPRN170F1(parent);
});

const QStringList kPrn170Header = {"순번", "진료일자", "수진번호", "수진자명", "성별",   "연령",
                                   "동의", "합격여부", "간염접종", "묶음명(0)", "부서명", "사업장명"};

const reportframe::Frame& prn170Frame() { return reportframe::FrameOf(QStringLiteral("PRN170F1")); }

// Enter moves to the next edit and selects its text; a click selects the whole text.
class Prn170EnterMoves : public QObject {
public:
    Prn170EnterMoves(QObject* parent, QList<QLineEdit*> order) : QObject(parent), order_(std::move(order))
    {
        for (QLineEdit* e : order_)
            e->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* edit = qobject_cast<QLineEdit*>(o);
        if (!edit)
            return false;
        if (e->type() == QEvent::MouseButtonRelease) {
            edit->selectAll();
        } else if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                const int at = int(order_.indexOf(edit));
                if (at >= 0 && at + 1 < order_.size()) {
                    order_[at + 1]->setFocus();
                    order_[at + 1]->selectAll();
                }
                return true;
            }
        }
        return false;
    }

private:
    QList<QLineEdit*> order_;
};

}  // namespace

TPRN170F1::TPRN170F1(QWidget* parent) : ListScreen(parent), ui(new Ui::TPRN170F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = printlist::MakeGrid(ui->gridHolder,
                                {.columns = ss::CivilColumns, .heading = kPrn170Header, .shown = ss::CivilShown,
                                 .rowHeight = 18});
    filterstrip::WireMarkingScreen(this, ui.get(), grid_);
    rsltyp_ = kit::NumberedRadios(ui->rg_rsltyp, 0);
    heptyp_ = kit::NumberedRadios(ui->rg_heptyp, 1);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TPRN170F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TPRN170F1::bbt_deleteClick);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous)
            AdvStringGrid1Click();
    });
    new Prn170EnterMoves(this, enterOrder());
}

TPRN170F1::~TPRN170F1() = default;

QList<QLineEdit*> TPRN170F1::enterOrder() const
{
    QList<QLineEdit*> order = {ui->ed_height, ui->ed_weight, ui->ed_cheval, ui->ed_bolvl1, ui->ed_bolvl2,
                               ui->ed_eyevl1, ui->ed_eyevl2, ui->ed_earvl1, ui->ed_earvl2, ui->ed_colval};
    for (int i = 1; i <= 15; ++i)
        order << findChild<QLineEdit*>(QStringLiteral("ed_valu%1").arg(i, 2, 10, QLatin1Char('0')));
    return order << ui->ed_remark << ui->ed_remak2;
}

void TPRN170F1::FirstShown()
{
    printlist::ResetGrid(grid_, kPrn170Header);
    ClearResultEdits();
    reportframe::FillFrameCombos(prn170Frame(), this);
    printlist::OpenOnToday({ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_prndat}, ui->ed_cst);
}

void TPRN170F1::ClearResultEdits()
{
    for (QLabel* l : {ui->pn_patnum, ui->pn_patnme, ui->pn_sextyp, ui->pn_agetyp})
        l->clear();
    const QList<QLineEdit*> order = enterOrder();
    for (int i = 0; i < order.size() - 2; ++i)  // the remarks belong to the decision
        order[i]->clear();
}

bool TPRN170F1::currentIsData() const
{
    const int row = grid_->currentRow();
    return row > 0 && row <= rows_.size() && !grid_->cells(ss::CivilNumber, row).isEmpty();
}

VisitDay TPRN170F1::currentVisit() const { return ss::CivilVisitOf(rows_.value(grid_->currentRow() - 1)); }

void TPRN170F1::bbt_SelectClick()
{
    const reportframe::Frame& f = prn170Frame();
    const QString refusal =
        reportframe::WorkplaceRefusal(f, ui->dtp_FromDate->date(), ui->dtp_ToDate->date(),
                                      !ui->ed_pat->text().trimmed().isEmpty(), ui->ed_cst->text().trimmed(),
                                      ui->pn_cst->text());
    if (!refusal.isEmpty()) {
        qvs::showMessage(this, refusal);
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

    printlist::ResetGrid(grid_, kPrn170Header);
    rows_.clear();
    kit::BusyCursor busy;
    const QList<QStringList> rows = ss::ListCivilVisits(filter);
    busy.release();
    if (rows.isEmpty()) {
        ui->StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
        return;
    }
    ui->StatusBar1->clearMessage();
    rows_ = rows;
    const QSignalBlocker quiet(grid_);
    grid_->setRowCount(int(rows.size()) + 1);
    grid_->setCells(ss::CivilPackageName, 0, QStringLiteral("묶음명(%1)").arg(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        grid_->setRow(i + 1, rows[i]);
        for (const int c : prn170Frame().centred)
            if (QTableWidgetItem* item = grid_->item(i + 1, c))
                item->setTextAlignment(Qt::AlignCenter);
    }
    grid_->setCurrentCell(1, 1);
    AdvStringGrid1Click();
}

void TPRN170F1::AdvStringGrid1Click()
{
    ClearResultEdits();
    ui->pn_eyetyp->clear();
    ui->bbt_print->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    if (!currentIsData())
        return;
    const int row = grid_->currentRow();
    ui->pn_patnum->setText(grid_->cells(ss::CivilPatnum, row));
    ui->pn_patnme->setText(grid_->cells(ss::CivilName, row));
    ui->pn_sextyp->setText(grid_->cells(ss::CivilSex, row));
    ui->pn_agetyp->setText(grid_->cells(ss::CivilAge, row));
    ui->pn_custnm->setText(grid_->cells(ss::CivilWorkplace, row));
    kit::SelectCode(ui->cbx_doctor, grid_->cells(ss::CivilDoctor, row));

    kit::BusyCursor busy;
    const ss::CivilVisit v = ss::LoadCivilVisit(currentVisit());
    busy.release();
    for (auto it = v.edits.constBegin(); it != v.edits.constEnd(); ++it)
        if (auto* e = findChild<QLineEdit*>(it.key()))
            e->setText(*it);
    ui->pn_eyetyp->setText(v.eyeType);
    rsltyp_->button(v.decision)->setChecked(true);
    heptyp_->button(v.vaccinate ? 0 : 1)->setChecked(true);
    ui->ed_remark->setText(v.remark);
    ui->ed_remak2->setText(v.remak2);
    ui->bbt_delete->setEnabled(v.stored);
    ui->bbt_print->setEnabled(v.stored);
}

void TPRN170F1::AdvStringGrid1ClickCell(int row, int col)
{
    if (row != 0)
        return;
    const reportframe::HeaderClick h =
        reportframe::OnHeaderClick(prn170Frame(), col, ui->pn_sortyp->text(), ui->pn_sortp2->text());
    ui->pn_sortyp->setText(h.key);
    ui->pn_sortp2->setText(h.direction);
    if (h.query)
        bbt_SelectClick();
}

void TPRN170F1::bbt_cstClick()
{
    if (filterstrip::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TPRN170F1::bbt_patClick()
{
    if (filterstrip::PickExaminee(this, ui->ed_pat, {ui->pn_pat, ui->pn_res, ui->pn_sex, ui->pn_age}))
        bbt_SelectClick();
}

void TPRN170F1::bbt_insertClick()
{
    if (!currentIsData())
        return;
    const int row = grid_->currentRow();
    const int decision = rsltyp_->checkedId() < 0 ? 0 : rsltyp_->checkedId();
    const bool vaccinate = heptyp_->checkedId() == 0;
    {
        kit::BusyCursor busy;
        ss::SaveCivilDecision(currentVisit(), decision, vaccinate, ui->ed_remark->text(),
                              ui->ed_remak2->text());
    }
    ui->StatusBar1->showMessage(grid_->cells(ss::CivilPatnum, row) + u' ' + grid_->cells(ss::CivilName, row) +
                                QStringLiteral(" 자료가 저장 되었습니다."));
    grid_->setCells(ss::CivilDecision, row, ss::DecisionText(ss::DecisionCode(decision)));
    grid_->setCells(ss::CivilVaccination, row, ss::VaccinationText(vaccinate ? QStringLiteral("Y") : QString()));
    AdvStringGrid1Click();
}

void TPRN170F1::bbt_deleteClick()
{
    if (!currentIsData())
        return;
    if (!qvs::askWarning(this, QStringLiteral("자료가 영구히 삭제됩니다.")))
        return;
    const int row = grid_->currentRow();
    {
        kit::BusyCursor busy;
        ss::DeleteCivilDecision(currentVisit());
    }
    ui->StatusBar1->showMessage(grid_->cells(ss::CivilPatnum, row) + u' ' + grid_->cells(ss::CivilName, row) +
                                QStringLiteral(" 자료가 삭제 되었습니다."));
    grid_->setCells(ss::CivilDecision, row, QString());
    grid_->setCells(ss::CivilVaccination, row, QString());
    AdvStringGrid1Click();
}

void TPRN170F1::bbt_printClick()
{
    if (!currentIsData())
        return;
    const int row = grid_->currentRow();
    civilcert::CertificateValues v;
    v.visit = currentVisit();
    v.gridRow = row;
    v.name = grid_->cells(ss::CivilName, row);
    v.residentNo = rows_.value(row - 1).value(ss::CivilResidentNo);
    v.doctorCode = kit::ComboCode(ui->cbx_doctor);
    v.doctorName = ui->cbx_doctor->currentData(kit::DoctorNameRole).toString();
    v.doctorStamp = ui->cbx_signtp->isChecked();
    v.issueDate = ui->dtp_prndat->date().toString(QStringLiteral("yyyyMMdd"));
    for (const ss::CivilEdit& e : ss::CivilEdits())
        v.results.insert(QLatin1String(e.edit), findChild<QLineEdit*>(QLatin1String(e.edit))->text());
    v.results.insert(QStringLiteral("ed_valu14"), ui->ed_valu14->text());
    v.results.insert(QStringLiteral("ed_valu15"), ui->ed_valu15->text());
    v.eyeType = ui->pn_eyetyp->text();
    v.decision = rsltyp_->checkedId() < 0 ? 0 : rsltyp_->checkedId();
    v.vaccinate = heptyp_->checkedId() == 0;
    v.remark = ui->ed_remark->text();
    v.remak2 = ui->ed_remak2->text();
    const bool preview = ui->cbx_prntyp->isChecked();
    const civilcert::Send send = [this, preview, &v](const report::Document& doc) {
        report::Output out;
        out.preview = preview;
        out.parent = this;
        out.jobName = v.visit.PATNUM + u' ' + v.name;
        out.showMessages = false;
        return out.run(doc);
    };
    resultreport::RunResult result;
    try {
        kit::BusyCursor busy;
        result = civilcert::PrintCertificate(v, send);
    } catch (const std::exception& e) {
        qvs::showError(this, QString::fromUtf8(e.what()));
        return;
    }
    if (const QString message = resultreport::RunMessage(result); !message.isEmpty())
        qvs::showMessage(this, message);
}
