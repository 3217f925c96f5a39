#pragma once
// The print of the sealed and kept result sheets: the run's values read once,
// the values of each marked visit, the one page of its round filled (header,
// result blocks, hazard column, judgement table, work fitness, dental line),
// output, and the print stamp written only when the page reached a printer.
// Items beyond the memo columns are counted per visit and named after the run.
#include "platform/report/Form.h"
#include "platform/report/Output.h"
#include "reports/ResultReportPrint.h"
#include "reports/SealedSheetRules.h"

#include <QDate>
#include <functional>

namespace sealedsheet {

struct SheetOptions {
    Copy copy = Copy::Sealed;
    QString workplaceCode;                       // ed_cst
    QString overrideCode, overrideName;          // ed_custcd, ed_custnm (kept copy)
    QString doctorCode, doctorName, doctorText;  // cbx_doctor (kept copy)
    QDate noticeDate;                            // dtp_prndat
    QString noticeDayOffset = QStringLiteral("2");  // ed_prndat
    bool workFitness = false;                    // cbx_woktyp
    bool preview = false;                        // cbx_prntyp
};

// The values of one marked visit.
struct SheetVisit {
    int gridRow = 0;
    VisitKey key;
    QString ORDDAT;
    VisitDay day() const { return {key, ORDDAT}; }
    QString examDateText, patientName, ageText, sexWord, workplaceName, kindNames, judgeDate, examYear;
    QString ownPackage;  // cell 30, the visit's own package code (kept copy)
    QString noticeDate, firstRoundDate;
    QString residentNoMasked, patientAddress, hireDate, patientDept, phone1, phone2;
    QString packageNames;
};

// A visit whose result items did not all fit the memo columns.
struct LeftOffItems {
    int gridRow = 0;
    QString PATNUM, name;
    int count = 0;
};

struct SheetRunResult {
    resultreport::RunResult run;
    QList<LeftOffItems> leftOff;
};

class SealedSheetPrint {
public:
    explicit SealedSheetPrint(SheetOptions options);

    // The message that refuses the options before anything prints; empty when they are fine.
    QString check() const;
    // Reads the values of the run (workplace, labour office).
    void begin();

    SheetVisit readVisit(const QStringList& cells, int gridRow) const;
    // Fills the page of the visit's round on a fresh form; gives the page's name
    // and the number of items left off.
    struct Filled {
        QString page;
        int leftOff = 0;
    };
    Filled fill(report::Form& f, const SheetVisit& v) const;

    using Sender = std::function<report::OutputResult(const report::Document&, const SheetVisit&)>;
    void setSender(Sender s) { send_ = std::move(s); }
    void setProgress(std::function<void(const QString&)> p) { progress_ = std::move(p); }

    // The marked rows of `rows` (every data row's cells), in order.
    SheetRunResult print(const QList<QStringList>& rows);

private:
    void fillHeader(report::Form& f, const SheetVisit& v) const;
    int firstRoundBlock(report::Form& f, const SheetVisit& v) const;
    int secondRoundBlock(report::Form& f, const SheetVisit& v) const;
    void hazardColumn(report::Form& f, const SheetVisit& v) const;
    void judgementTable(report::Form& f, const SheetVisit& v) const;
    void dentalLine(report::Form& f, const SheetVisit& v) const;

    SheetOptions opt_;
    resultreport::DayOffset offset_;
    QString workplaceCode_, workplaceName_, ceo_, contact_, zip_, addr1_, addr2_, labourOffice_;
    Sender send_;
    std::function<void(const QString&)> progress_;
};

// The message after a run: the result report's (unstamped rows, problems) and
// the visits whose items were left off, with their counts.
QString SheetRunMessage(const SheetRunResult& r);

}  // namespace sealedsheet
