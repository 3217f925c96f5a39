#pragma once
// The print of the cancer-screening report: the run's values read once, each
// visit's pages filled on a fresh form (notices plain or sealed, record sheets,
// imaging and pathology pages), output in their order, and the stamps written
// only when the visit's pages reached a printer.
#include "platform/report/Form.h"
#include "platform/report/Output.h"
#include "records/visit/VisitKey.h"
#include "reports/CancerReportRules.h"
#include "reports/ResultReportPrint.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace cancerreport {

class CodeNames;

// The screen's options, read once before the rows.
struct PrintOptions {
    bool sealed = false;        // cbx_prntp3
    bool recordSheets = true;   // cbx_prntp2
    bool doctorStamp = true;    // cbx_signtp
    bool preview = false;       // cbx_prntyp
    QDate noticeDate;           // dtp_prndat
    QString doctors[5];         // cbx_docto1..5: the organ's fixed doctor, empty for none
    bool organBoxes[5] = {};    // cbx_prnt11..15 (single printing)
    bool imaging[8] = {};       // cbx_prnt21..28 (single printing)
};

// The five doctors the imaging and pathology pages name, from the configuration
// ([CancerReport] GastroscopyDoctor, ColonoscopyDoctor, PathologyDoctor,
// GrossDoctor, Cytopathologist).
struct ImagingDoctors {
    QString gastroscopy, colonoscopy, pathology, gross, cytopathology;
};
ImagingDoctors ConfiguredImagingDoctors();

// Values read once per run: the institution ("HOS" "H01" and "H03") and the
// imaging doctors.
struct RunValues {
    QString hosName, hosCareCode, hosAddress, hosPhone, hosZip;
    ImagingDoctors doctors;
    std::shared_ptr<CodeNames> codes;  // code names and guidance texts, read once a run
};
RunValues ReadRunValues();

// One visit of the run, from its grid row; the notice date from the stored visit.
struct PrintVisit {
    int gridRow = 0;
    VisitDay day;
    QString name, sex, age, residentNo, judgeDate, phone, zip, addr1, addr2, workplace, department;
    QString noticeDate;  // "YYYY-MM-DD": the visit's first print date, else the picker's
};
PrintVisit ReadPrintVisit(const QStringList& cells, int gridRow, const QDate& picker);

// Fills the visit's pages on a fresh form and gives the reports to output, in order.
QStringList FillVisitPages(report::Form& f, const PrintVisit& v, const RunVisit& plan, const PrintOptions& o,
                           const RunValues& run);

// The text of a sex and age place: "45/M", or "M/45" where the sex comes first.
QString SexAgeText(const QString& sex, const QString& age, bool sexFirst);

struct CancerRunResult {
    resultreport::RunResult run;
    QList<QPair<int, QString>> stamped;                 // grid rows stamped, with their notice date
    QList<resultreport::UnstampedRow> missingPictures;  // visits printed with an empty picture place
    QStringList missingFiles;                            // the picture files that could not be read
};

class CancerReportPrint {
public:
    explicit CancerReportPrint(PrintOptions options);
    void begin();
    const RunValues& run() const { return run_; }

    using Sender = std::function<report::OutputResult(const report::Document&, const PrintVisit&)>;
    void setSender(Sender s) { send_ = std::move(s); }

    // `rows` holds every data row's cells; the marked rows, or the current row
    // alone, are printed as PlanRun chooses.
    CancerRunResult print(const QList<QStringList>& rows, int currentRow);

private:
    PrintOptions opt_;
    RunValues run_;
    Sender send_;
};

// The one message after a run; empty when there is nothing to tell.
QString CancerRunMessage(const CancerRunResult& r);

}  // namespace cancerreport
