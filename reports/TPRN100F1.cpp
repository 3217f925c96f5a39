/*
 * Lists student visits and prints a notice for the marked ones, signed with a chosen doctor and
 * dentist. The shared frame obtains its rows through ListRows; a print gathers the options from
 * the controls, has them checked, and only then takes the marked rows. Each finished document
 * comes back through a send callback that gives it a job name.
 */
#include "reports/TPRN100F1.h"

#include "ui_TPRN100F1.h"

#include "app/kit/Radios.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/report/Output.h"
#include "reports/ReportFilterStrip.h"
#include "reports/SchoolSheetReads.h"
#include "reports/StudentNotice.h"

#include <QButtonGroup>

namespace {

const qvs::ScreenRegistrar prn100Registration("PRN100F1", [](QWidget* parent) -> QWidget* {
    return new TPRN100F1(parent);
});

const QStringList kPrn100Header = {"순번",     "진료일자", "수진번호",  "수진자명",     "성별",
                                   "연령",     "상태",     "묶음명(0)", "학년/반/번호", "학교명",
                                   "상하구분", "검진형태", "검진종류",  "검진차수"};

// Code, name and text come from the same combo entry, so they always describe one person; the
// doctor and the dentist both use this.
studentnotice::Person prn100Person(const QComboBox* combo)
{
    return {kit::ComboCode(combo), combo->currentData(kit::DoctorNameRole).toString(),
            combo->currentData(kit::DoctorTextRole).toString()};
}

}  // namespace

TPRN100F1::TPRN100F1(QWidget* parent) : FrameScreen(parent, QStringLiteral("PRN100F1")), ui(new Ui::TPRN100F1)
{
    namespace ss = schoolsheet;
    ui->setupUi(this);
    SetUpList(this, ui.get(),
              {.columns = ss::StudentColumns, .count = ss::StudentPackageName, .heading = kPrn100Header});
    // Button ids start at 1, the numbering that the page choice of the print relies on.
    pages_ = kit::NumberedRadios(ui->rg_prntyp, 1);
}

TPRN100F1::~TPRN100F1() = default;

QList<QStringList> TPRN100F1::ListRows()
{
    return schoolsheet::ListStudentVisits(StripFilter<schoolsheet::CivilFilter>());
}

void TPRN100F1::Panel2DblClick()
{
    ui->ed_prndat->setVisible(!ui->ed_prndat->isVisibleTo(this));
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
    // A button group reports -1 when nothing is checked; choice 1 is taken then.
    o.pageChoice = pages_->checkedId() < 0 ? 1 : pages_->checkedId();
    if (const QString refusal = studentnotice::CheckOptions(o); !refusal.isEmpty()) {
        qvs::showMessage(this, refusal);
        // The day offset edit may be hidden by the panel's double click, so it is shown before it
        // receives the focus.
        ui->ed_prndat->setVisible(true);
        ui->ed_prndat->setFocus();
        ui->ed_prndat->selectAll();
        return;
    }
    const QList<QPair<int, QStringList>> marked = markedRows();
    if (marked.isEmpty())
        return;
    const bool preview = ui->cbx_prntyp->isChecked();
    // The preview choice is captured by value, so one run treats all its notices alike.
    const studentnotice::Send send = [this, preview](const report::Document& doc,
                                                     const studentnotice::NoticeValues& v) {
        // The job is named after the examinee, number first and then name.
        const QString job = v.cells.value(ss::StudentPatnum) + u' ' + v.cells.value(ss::StudentName);
        return printlist::Send(this, doc, job, preview);
    };
    printlist::RunPrint(this, [&] { return studentnotice::PrintStudentNotices(marked, o, send); });
}
