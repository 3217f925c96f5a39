#pragma once
// The print of the workplace result report: options read once per run, the
// values of each marked visit, the pages filled for it (result list, personal
// table, second-round headers, older result table, added items), the page
// choice, the output of the chosen pages and the print stamp, which is written
// only for a visit whose pages reached a printer.
#include "platform/report/Form.h"
#include "platform/report/Output.h"
#include "records/visit/VisitKey.h"
#include "reports/ResultReportRules.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace resultreport {

// Grid columns the print reads (hidden ones beyond 15).
enum GridColumn {
    ColNumber = 0, ColExamDate = 1, ColPatnum = 2, ColName = 3, ColSex = 4, ColAge = 5, ColPackageName = 7,
    ColDepartment = 8, ColWorkplace = 9,
    ColPrintDate = 15, ColKindNames = 18, ColMark = 19, ColExmdat = 20, ColExmsbk = 21, ColExmtyp = 22,
    ColExmknd = 23, ColExmseq = 24, ColOrddat = 25, ColOrdseq = 26, ColDoctor = 27, ColJudgeDate = 28,
    ColCustcd = 29, ColPkgcod = 30, ColFirstRound = 31, ColVisitPackage = 32, ColExamYear = 33, GridColumns = 34
};

// The screen's options, read once before the rows.
struct PrintOptions {
    Layout layout = Layout::Current;
    QString noticeDayOffset = QStringLiteral("2");  // ed_prndat
    QDate noticeDate;                               // dtp_prndat
    QString doctorCode, doctorName, doctorText;     // cbx_doctor
    bool doctorStamp = true;                        // cbx_signtp
    bool leaveOutEarlier = false;                   // cbx_oldtyp
    int printKind = 0;                              // rg_prntp2
    bool preview = false;                           // cbx_prntyp
    QString workplaceCode;                          // ed_cst
    QString overrideCode, overrideName;             // ed_custcd, ed_custnm
    int hypertensionFrom = 4;                       // the pressure class the notice marks as hypertension
};

// A workplace row's values the pages use.
struct WorkplaceValues {
    bool found = false;
    QString industry, laborOffice, zip, addr1, addr2;
};

// Values read once per run.
struct RunValues {
    DayOffset offset;
    QString doctorCode, doctorName, doctorText;
    QString institutionName, institutionCareCode, institutionAddress, institutionPhone, institutionZip;
    WorkplaceValues workplace;
    QString workplaceName;  // the override's name, when given
};

// The values of one marked visit.
struct VisitValues {
    int gridRow = 0;
    VisitKey key;
    QString ORDDAT, CUSTCD;
    VisitDay day() const { return {key, ORDDAT}; }
    QString patientName, examDateText, sexText, ageText, packageKindNames, visitPackageCode, examYear;
    QString judgeDate, noticeDate;
    QString rowDoctorCode, doctorName, doctorText;
    QString workplaceName;
    WorkplaceValues workplace;  // the run's, or the row's own workplace when the run has none with an address
    QString residentNoMasked, patientDept, patientPhone, patientProcess, patientZip, patientAddr1, patientAddr2;
    QString hireDate, transferDate, workDuration;
    QString firstRoundDate, secondRoundDate, prevFirstRoundDate, prevSecondRoundDate;
    QString roundOne = QStringLiteral("1"), roundTwo = QStringLiteral("2");
    QString nextCheckupNote;
    QString examDateLong, judgeDateLong, noticeDateLong;
};


// The blocks that other parts of the report fill on the notice and appraisal
// pages; each is called where its pages come in the row's order.
class NoticeBlocks {
public:
    virtual ~NoticeBlocks() = default;
    // Once per run, before the rows (tables the blocks read once).
    virtual void beginRun(const PrintOptions&) {}
    // Result blocks of the second-round notice (QuickRep10 or QuickRep13), after its header.
    virtual void secondRoundBlocks(report::Form&, const VisitValues&, const PrintOptions&, const RunValues&) {}
    // The first-round notice pages (QuickRep1, 2, 3, 9).
    virtual void firstRoundNotice(report::Form&, const VisitValues&, const PrintOptions&, const RunValues&) {}
    // The appraisal pages (QuickRep12, 14) of a first-round general or life-transition visit.
    virtual void appraisal(report::Form&, const VisitValues&, const PrintOptions&, const RunValues&) {}
};

// One visit's filled pages and the choice of those to output.
struct VisitPages {
    std::unique_ptr<report::Form> form;
    VisitValues values;
    bool personalTable = false;
    bool noticePages = false;
    bool addedItems = false;
    QStringList pages;  // reports to output, in order
};

// A row whose visit was not stamped, and why.
struct UnstampedRow {
    int gridRow = 0;
    QString PATNUM, name, reason;
};

struct RunResult {
    int marked = 0;
    int stamped = 0;
    QList<UnstampedRow> unstamped;
    QStringList problems;  // pictures and fonts that did not print as designed, once each
    QString error;         // the failure that ended the run
};

class ResultReportPrint {
public:
    explicit ResultReportPrint(PrintOptions options);

    // The message that refuses the options before anything prints; empty when they are fine.
    QString check() const;
    // Reads the values of the run (institution, doctor, workplace).
    void begin();
    const RunValues& run() const { return run_; }

    // The values of one grid row (the grid's cells by column).
    VisitValues readVisit(const QStringList& cells, int gridRow) const;
    // Fills a fresh form for the visit and chooses its pages.
    VisitPages fill(const VisitValues& v) const;
    // A fresh form with the two pages of a life-transition visit's second-stage
    // notice (QuickRep13) filled: header and result blocks.
    std::unique_ptr<report::Form> lifeSecondRound(const VisitValues& v) const;

    // Outputs the chosen pages; the default sends them to the preview or the printer.
    using Sender = std::function<report::OutputResult(const report::Document&, const VisitValues&)>;
    void setSender(Sender s) { send_ = std::move(s); }
    // The notice blocks; the result notices of the report unless set.
    void setBlocks(NoticeBlocks* blocks) { blocks_ = blocks; }
    // After each marked row: the progress text.
    void setProgress(std::function<void(const QString&)> p) { progress_ = std::move(p); }

    // The marked rows of the grid, in order: fill, output, stamp, progress. `rows`
    // holds every data row's cells; `rowCount` is the grid's data rows.
    RunResult print(const QList<QStringList>& rows);

private:
    void fillResultList(report::Form& f, const VisitValues& v) const;
    bool fillAddedItems(report::Form& f, const VisitValues& v) const;
    void fillPersonalTable(report::Form& f, const VisitValues& v) const;
    void fillSecondRoundHeader(report::Form& f, const VisitValues& v) const;
    void fillResultTable(report::Form& f, const VisitValues& v) const;
    void loadStamp(report::Form& f, const QString& image, const VisitValues& v) const;

    PrintOptions opt_;
    RunValues run_;
    Sender send_;
    std::unique_ptr<NoticeBlocks> ownBlocks_;
    NoticeBlocks* blocks_ = nullptr;
    std::function<void(const QString&)> progress_;
};

// The visit an output belongs to, as the stamp and the run's message name it.
struct StampTarget {
    int gridRow = 0;
    VisitKey key;
    QString name;
    QString noticeDate;  // "YYYY-MM-DD"
    // The cancer result rows of the examination date ORDDAT that get the notice
    // date as RLTDAT with the visit's stamp.
    enum class Organ { Stomach, Breast, Colon, Liver, Cervix };
    QString ORDDAT;
    VisitDay day() const { return {key, ORDDAT}; }
    QList<Organ> organs;
    // The visit's PRNDAT/PRNTID only when it holds no print date yet, read from the
    // stored visit; the organ rows are stamped all the same.
    bool firstPrintOnly = false;
};

// After the output of one visit: stamps PRNDAT/PRNTID, and RLTDAT of its organ
// rows, in one transaction, only when the pages reached a printer; records in `result` the stamp, or the reason the row stayed
// unstamped (a preview closed without printing), or the failure that ends the
// run; the output's problems are collected in `problems`.
void StampIfPrinted(const report::OutputResult& out, const StampTarget& visit, RunResult& result,
                    QStringList& problems);

// The one message after a run: the rows left unstamped with their reason, and
// what did not print as designed; empty when there is nothing to tell.
QString RunMessage(const RunResult& r);

}  // namespace resultreport
