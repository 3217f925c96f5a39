/*
 * Lists a workplace's visits, turns the whole list into one confirmation letter and exports it to
 * Excel. Printing reads the letter's sources, fills a cf::Letter from them, the strip and rows_,
 * lays out the form and runs it. Output problems are gathered into a single message at the end.
 */
#include "reports/TPRN140F1.h"

#include "ui_TPRN140F1.h"

#include "app/excel/ListExport.h"
#include "app/kit/BusyCursor.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "reports/ConfirmationLetter.h"
#include "reports/ReportFilterStrip.h"
#include "reports/ResultReportPrint.h"

namespace {

const qvs::ScreenRegistrar prn140Registration("PRN140F1", [](QWidget* parent) -> QWidget* {
    return new TPRN140F1(parent);
});

const QStringList kPrn140Header = {"순번", "진료일자", "수진번호", "수진자명", "성별", "연령", "묶음명(0)"};

}  // namespace

TPRN140F1::TPRN140F1(QWidget* parent) : FrameScreen(parent, QStringLiteral("PRN140F1")), ui(new Ui::TPRN140F1)
{
    namespace cf = confirmation;
    ui->setupUi(this);
    SetUpList(this, ui.get(), {.columns = cf::ConfColumns, .count = cf::ConfPackages, .heading = kPrn140Header});
    connect(ui->bbt_excel2, &QPushButton::clicked, this, &TPRN140F1::bbt_excel2Click);
}

TPRN140F1::~TPRN140F1() = default;

// One reading of the strip for two uses: the visits listed and the period named in the letter's
// statement.
schoolsheet::CivilFilter TPRN140F1::filter() const
{
    return StripFilter<schoolsheet::CivilFilter>();
}

QList<QStringList> TPRN140F1::ListRows()
{
    return confirmation::ListConfirmationVisits(filter());
}

// The list is of a workplace only.
void TPRN140F1::bbt_patClick() {}

void TPRN140F1::bbt_printClick()
{
    namespace cf = confirmation;
    // Only asks that a list is there with the current row on a record. Marks play no part, since
    // the statement's count and the employee list both come from all of rows_.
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
        l.statement =
            cf::Statement(cf::PeriodOf(filter()), int(rows_.size()), ui->cbx_knd->currentText(), sources.institution);
        l.employees = cf::EmployeeList(rows_);
        std::unique_ptr<report::Form> form = cf::MakeLetterForm();
        cf::FillLetter(*form, l);
        report::Output o;
        o.preview = ui->cbx_prntyp->isChecked();
        o.parent = this;
        o.jobName = QStringLiteral("확인서 ") + l.workplace;
        // The output stays silent because its problems and error are reported below through
        // RunMessage.
        o.showMessages = false;
        out = o.run(report::layout(form->report(QStringLiteral("QuickRep1"))));
    } catch (const std::exception& e) {
        // An exception ends the job with its own message, so the summary below is built only from
        // a completed run.
        qvs::showError(this, QString(), e);
        return;
    }
    resultreport::RunResult result;
    // The letter counts as one marked item, however many employees it lists. Problems with the
    // same text are kept once.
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
    // Gives for instance 2024-03-01~2024-03-31, the workplace name and 건강검진 확인서.
    const QString title = ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u'~' +
                          ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ' + ui->pn_cst->text() +
                          QStringLiteral(" 건강검진 확인서");
    ExportListToExcel(this, filterstrip::GridExcelList(grid_, confirmation::ConfPackages), {.title = title});
}
