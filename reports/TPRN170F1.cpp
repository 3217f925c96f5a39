/*
 * Shows one visit's physical results with the doctor's decision, and saves, deletes or prints that
 * decision. A grid click clears the fields, loads the visit and enables delete and print only if a
 * decision is stored. Saving and deleting patch the row's two decision cells and then run the same
 * click handler, so fields and buttons follow the stored state. Printing takes its values from the
 * fields, not from a new read.
 */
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
#include "reports/SchoolSheetReads.h"
#include "reports/SchoolSheetRules.h"

#include <QButtonGroup>

namespace ss = schoolsheet;

namespace {

const qvs::ScreenRegistrar prn170Registration("PRN170F1", [](QWidget* parent) -> QWidget* {
    return new TPRN170F1(parent);
});

const QStringList kPrn170Header = {"순번", "진료일자", "수진번호", "수진자명",  "성별",   "연령",
                                   "동의", "합격여부", "간염접종", "묶음명(0)", "부서명", "사업장명"};

}  // namespace

TPRN170F1::TPRN170F1(QWidget* parent) : FrameScreen(parent, QStringLiteral("PRN170F1")), ui(new Ui::TPRN170F1)
{
    ui->setupUi(this);
    SetUpList(this, ui.get(), {.columns = ss::CivilColumns, .count = ss::CivilPackageName, .heading = kPrn170Header});
    rsltyp_ = kit::NumberedRadios(ui->rg_rsltyp, 0);
    // In heptyp_ button 0 means vaccinate and button 1 means not; loading, saving and printing all
    // rely on this.
    heptyp_ = kit::NumberedRadios(ui->rg_heptyp, 1);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TPRN170F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TPRN170F1::bbt_deleteClick);
    reportframe::EnterMoves(this, enterOrder());
}

TPRN170F1::~TPRN170F1() = default;

QList<QLineEdit*> TPRN170F1::enterOrder() const
{
    QList<QLineEdit*> order = {ui->ed_height, ui->ed_weight, ui->ed_cheval, ui->ed_bolvl1, ui->ed_bolvl2,
                               ui->ed_eyevl1, ui->ed_eyevl2, ui->ed_earvl1, ui->ed_earvl2, ui->ed_colval};
    // Pads the number to two digits, so 3 finds ed_valu03. The form must have all fifteen names,
    // because ClearResultEdits uses the pointers without a test.
    for (int i = 1; i <= 15; ++i)
        order << findChild<QLineEdit*>(QStringLiteral("ed_valu%1").arg(i, 2, 10, QLatin1Char('0')));
    // The two remarks have to stay last: ClearResultEdits leaves out the final two entries by
    // position.
    return order << ui->ed_remark << ui->ed_remak2;
}

void TPRN170F1::FirstShown()
{
    ClearResultEdits();
    FrameScreen::FirstShown();
}

void TPRN170F1::ClearResultEdits()
{
    for (QLabel* l : {ui->pn_patnum, ui->pn_patnme, ui->pn_sextyp, ui->pn_agetyp})
        l->clear();
    const QList<QLineEdit*> order = enterOrder();
    // With 10 named edits, 15 numbered ones and 2 remarks the list holds 27, so indexes 0 to 24
    // are cleared.
    for (int i = 0; i < order.size() - 2; ++i)  // the remarks belong to the decision
        order[i]->clear();
}

// The heading takes grid row 0, so grid row n is rows_[n - 1]. An index out of range gives an
// empty row instead of failing.
VisitDay TPRN170F1::currentVisit() const { return ss::CivilVisitOf(rows_.value(grid_->currentRow() - 1)); }

QList<QStringList> TPRN170F1::ListRows()
{
    return ss::ListCivilVisits(StripFilter<ss::CivilFilter>());
}

void TPRN170F1::AdvStringGrid1Click()
{
    // Clearing and disabling come before the test, so a click on the heading or an empty row
    // leaves no results of the earlier visit and nothing to delete or print.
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
    // The keys are object names of edits; a key without an edit on the form is passed over.
    for (auto it = v.edits.constBegin(); it != v.edits.constEnd(); ++it)
        if (auto* e = findChild<QLineEdit*>(it.key()))
            e->setText(*it);
    ui->pn_eyetyp->setText(v.eyeType);
    // The decision is used as a button id, so it must be one that exists in rsltyp_.
    rsltyp_->button(v.decision)->setChecked(true);
    heptyp_->button(v.vaccinate ? 0 : 1)->setChecked(true);
    ui->ed_remark->setText(v.remark);
    ui->ed_remak2->setText(v.remak2);
    // Delete and print need a stored decision; a new one has to be saved first.
    ui->bbt_delete->setEnabled(v.stored);
    ui->bbt_print->setEnabled(v.stored);
}

void TPRN170F1::bbt_insertClick()
{
    if (!currentIsData())
        return;
    const int row = grid_->currentRow();
    // checkedId is -1 when no button is chosen, and that is saved as decision 0.
    const int decision = rsltyp_->checkedId() < 0 ? 0 : rsltyp_->checkedId();
    const bool vaccinate = heptyp_->checkedId() == 0;
    {
        kit::BusyCursor busy;
        ss::SaveCivilDecision(currentVisit(), decision, vaccinate, ui->ed_remark->text(), ui->ed_remak2->text());
    }
    ui->StatusBar1->showMessage(grid_->cells(ss::CivilPatnum, row) + u' ' + grid_->cells(ss::CivilName, row) +
                                QStringLiteral(" 자료가 저장 되었습니다."));
    // Patches the listed row in place, so the list is not read again and the row stays current.
    grid_->setCells(ss::CivilDecision, row, ss::DecisionText(ss::DecisionCode(decision)));
    grid_->setCells(ss::CivilVaccination, row, ss::VaccinationText(vaccinate ? QStringLiteral("Y") : QString()));
    // Reads the visit back, which also enables delete and print after a first save.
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
    // Only the decision goes; the visit keeps its row with these two cells empty.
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
    // Taken from the rows as listed, at row - 1, and not from the grid like the name.
    v.residentNo = rows_.value(row - 1).value(ss::CivilResidentNo);
    v.doctorCode = kit::ComboCode(ui->cbx_doctor);
    v.doctorName = ui->cbx_doctor->currentData(kit::DoctorNameRole).toString();
    v.doctorStamp = ui->cbx_signtp->isChecked();
    v.issueDate = ui->dtp_prndat->date().toString(QStringLiteral("yyyyMMdd"));
    // The certificate gets what the edits show now, including typing that was not saved. Each name
    // in CivilEdits must exist on the form, since the pointer is used untested.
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
    // v is captured by reference, so it has to live until RunPrint has finished with send.
    const civilcert::Send send = [this, preview, &v](const report::Document& doc) {
        return printlist::Send(this, doc, v.visit.PATNUM + u' ' + v.name, preview);
    };
    printlist::RunPrint(this, [&] { return civilcert::PrintCertificate(v, send); });
}
