/*
 * Shows a visit's interview answers, results and judgement, lets an allowed user write corrections
 * back, and prints the sheet. Listing fills visits_ in step with the grid rows, and every later
 * action finds its visit there by row number. A grid click loads the visit into the edits and
 * keeps its results in listed_, which the update hands back together with the edited texts.
 * Printing uses the edits as they stand, saved or not.
 */
#include "reports/TPRN190F1.h"

#include "ui_TPRN190F1.h"

#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "app/kit/Codes.h"
#include "app/login/MenuRights.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Output.h"
#include "records/clinical/RIMPOLXRT.h"

namespace rs = radsheet;

namespace {

const qvs::ScreenRegistrar prn190Registration("PRN190F1", [](QWidget* parent) -> QWidget* {
    return new TPRN190F1(parent);
});

const QStringList kPrn190Header = {"순번", "진료일자", "수진번호",  "수진자명", "성별",
                                   "연령", "동의",     "묶음명(0)", "사업장명"};

}  // namespace

TPRN190F1::TPRN190F1(QWidget* parent) : FrameScreen(parent, QStringLiteral("PRN190F1")), ui(new Ui::TPRN190F1)
{
    ui->setupUi(this);
    SetUpList(this, ui.get(), {.columns = rs::RadColumns, .count = rs::RadPackageName, .heading = kPrn190Header});
    connect(ui->bbt_update, &QPushButton::clicked, this, &TPRN190F1::bbt_updateClick);
    // The update is handed over here as well as to the button, so it can be started without a
    // click; it tests the user's right itself.
    reportframe::EnterMoves(this, enterOrder(), [this] { bbt_updateClick(); });
    // Pairs each edit with its column in IMPOLXRT; the answers run from QUE011 to QUE091 in the
    // order of answerEdits.
    qvs::LimitToColumns(IMPOLXRT, {{"QUE011", ui->ed_valu01}, {"QUE021", ui->ed_valu02}, {"QUE031", ui->ed_valu03},
                                   {"QUE041", ui->ed_valu04}, {"QUE051", ui->ed_valu05}, {"QUE061", ui->ed_valu06},
                                   {"QUE071", ui->ed_valu07}, {"QUE081", ui->ed_valu08}, {"QUE091", ui->ed_valu09},
                                   {"REMARK", ui->ed_jugnme}});
    // Only a user who may enter results writes them back here.
    mayUpdate_ = qvs::currentUserMayOpen(QStringLiteral("qv_RLT011F1"));
}

TPRN190F1::~TPRN190F1() = default;

QList<QLineEdit*> TPRN190F1::answerEdits() const
{
    // The order is the meaning: answers are loaded and saved as a plain list, so index 0 is
    // ed_valu01 and index 8 is ed_valu09.
    return {ui->ed_valu01, ui->ed_valu02, ui->ed_valu03, ui->ed_valu04, ui->ed_valu05,
            ui->ed_valu06, ui->ed_valu07, ui->ed_valu08, ui->ed_valu09};
}

QList<QLineEdit*> TPRN190F1::enterOrder() const
{
    QList<QLineEdit*> order = answerEdits();
    // The result edits come from the table in RadResultEdits, and each name there must exist on
    // the form.
    for (const rs::RadEdit& e : rs::RadResultEdits())
        order << findChild<QLineEdit*>(QLatin1String(e.edit));
    // The screen's order: haemoglobin, platelets, red and white cells, morphology, eye, skin, other.
    return order << ui->ed_jugnme;
}

QHash<QString, QString> TPRN190F1::editTexts() const
{
    QHash<QString, QString> texts;
    // Keyed by object name, and covers the answers and the judgement as well as the results.
    for (QLineEdit* e : enterOrder())
        texts.insert(e->objectName(), e->text());
    return texts;
}

void TPRN190F1::FirstShown()
{
    ClearResultEdits();
    FrameScreen::FirstShown();
}

void TPRN190F1::ClearResultEdits()
{
    for (QLabel* l : {ui->pn_patnum, ui->pn_patnme, ui->pn_sextyp, ui->pn_agetyp, ui->pn_orddat, ui->pn_custnm})
        l->clear();
    for (QLineEdit* e : enterOrder())
        e->clear();
    // Emptied together with the edits, so the results of one visit are never kept beside the
    // cleared fields of another.
    listed_.clear();
}

QList<QStringList> TPRN190F1::ListRows()
{
    // Kept whole because the grid cells lack what later steps need: the visit key, doctor and
    // resident number. Rows are returned in the same order, so grid row n is visits_[n - 1].
    visits_ = rs::ListRadiationVisits(StripFilter<schoolsheet::CivilFilter>());
    QList<QStringList> rows;
    for (const rs::RadRow& r : visits_)
        rows << r.cells;
    return rows;
}

void TPRN190F1::AdvStringGrid1Click()
{
    ClearResultEdits();
    ui->bbt_print->setEnabled(false);
    ui->bbt_update->setEnabled(false);
    if (!currentIsData())
        return;
    ui->bbt_print->setEnabled(true);
    // Every listed visit can be printed, but updating also needs the user's right.
    ui->bbt_update->setEnabled(mayUpdate_);
    const int row = grid_->currentRow();
    const rs::RadRow& r = visits_[row - 1];
    ui->pn_patnum->setText(r.cells.value(rs::RadPatnum));
    ui->pn_patnme->setText(r.cells.value(rs::RadName));
    ui->pn_sextyp->setText(r.cells.value(rs::RadSex));
    ui->pn_agetyp->setText(r.cells.value(rs::RadAge));
    ui->pn_custnm->setText(r.cells.value(rs::RadWorkplace));
    ui->pn_orddat->setText(r.cells.value(rs::RadExamDate));
    kit::SelectCode(ui->cbx_doctor, r.doctor);

    kit::BusyCursor busy;
    const rs::RadVisit v = rs::LoadRadiationVisit(r.visit);
    busy.release();
    const QList<QLineEdit*> answers = answerEdits();
    // A visit with fewer than nine answers leaves the remaining edits empty.
    for (int i = 0; i < answers.size(); ++i)
        answers[i]->setText(v.answers.value(i));
    for (auto it = v.edits.constBegin(); it != v.edits.constEnd(); ++it)
        if (auto* e = findChild<QLineEdit*>(it.key()))
            e->setText(*it);
    ui->ed_jugnme->setText(v.judgement);
    listed_ = v.listed;
}

void TPRN190F1::bbt_updateClick()
{
    // Repeats the test behind the button's state, because the Enter handling can call this without
    // the button.
    if (!mayUpdate_ || !currentIsData())
        return;
    QStringList answers;
    for (QLineEdit* e : answerEdits())
        answers << e->text();
    const VisitDay day = visits_[grid_->currentRow() - 1].visit;
    // When the save does not succeed, the success text in the status bar is skipped.
    if (!kit::SaveOrTell(this, QStringLiteral("건강진단표 자료를"), [&] {
            // The answers and judgement go separately from the results: listed_ says which results
            // were loaded, editTexts what the edits now hold.
            rs::SaveRadiationVisit(day, answers, ui->ed_jugnme->text(), listed_, editTexts());
        }))
        return;
    ui->StatusBar1->showMessage(QStringLiteral("자료가 수정 되었습니다."));
}

void TPRN190F1::bbt_printClick()
{
    if (!currentIsData())
        return;
    const int row = grid_->currentRow();
    const rs::RadRow& r = visits_[row - 1];
    rs::SheetValues v;
    v.visit = r.visit;
    v.gridRow = row;
    v.name = r.cells.value(rs::RadName);
    v.residentNo = r.residentNo;
    v.workplace = ui->pn_custnm->text();
    v.doctorCode = kit::ComboCode(ui->cbx_doctor);
    v.doctorName = ui->cbx_doctor->currentData(kit::DoctorNameRole).toString();
    v.licence = ui->cbx_doctor->currentData(kit::DoctorTextRole).toString();
    v.doctorStamp = ui->cbx_signtp->isChecked();
    v.issueDate = ui->dtp_prndat->date().toString(QStringLiteral("yyyyMMdd"));
    v.edits = editTexts();
    v.judgement = ui->ed_jugnme->text();
    const bool preview = ui->cbx_prntyp->isChecked();
    // Holds v by reference, so v must outlive the print run below.
    const rs::Send send = [this, preview, &v](const report::Document& doc) {
        return printlist::Send(this, doc, v.visit.PATNUM + u' ' + v.name, preview);
    };
    printlist::RunPrint(this, [&] { return rs::PrintRadiationSheet(v, send); });
}
