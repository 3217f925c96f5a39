#pragma once
// The student result notice TPRN100F2: the health page, the oral page and the
// mailing copy of the health page, chosen per run, and the stamp of each visit
// whose pages reached a printer.
#include "reports/ResultReportPrint.h"
#include "reports/ResultReportRules.h"
#include "reports/SchoolSheetReads.h"

#include <QDate>
#include <functional>
#include <memory>

namespace report {
class Form;
struct Document;
struct OutputResult;
}  // namespace report

namespace studentnotice {

// The sender's postcode of the mailing block, configured per installation; its
// address and telephone are the institution's (app/kit/Institution.h).
inline constexpr const char* kPostcodeSetting = "Institution/Postcode";

struct Person {
    QString code, name, licence;
};

struct RunOptions {
    Person doctor, dentist;
    bool doctorStamp = true;  // cbx_signtp
    QDate noticeDate;         // dtp_prndat
    QString dayOffset;        // ed_prndat, days after the judgement date
    int pageChoice = 1;       // rg_prntyp: 0 all, 1 school, 2 personal
};

// The refusal of the options before anything prints; empty when they are fine.
QString CheckOptions(const RunOptions& o);

// What the pages print of one visit, besides the values read for it.
struct NoticeValues {
    int gridRow = 0;
    QStringList cells;  // the list row, schoolsheet::StudentColumn
    QString noticeDate;  // "YYYY-MM-DD"
    QString institution;
    schoolsheet::StudentAddress address;
    schoolsheet::StudentHealthPage health;
    schoolsheet::StudentOralPage oral;
};

std::unique_ptr<report::Form> MakeStudentNoticeForm();
void FillStudentNotice(report::Form& f, const NoticeValues& v, const RunOptions& o);
// The pages of the choice, in their order.
QList<report::Report*> ChosenPages(report::Form& f, int pageChoice);

using Send = std::function<report::OutputResult(const report::Document&, const NoticeValues&)>;
// The rows (grid row, cells) in their order: fill, send, stamp. A visit whose
// judgement date cannot be counted from is passed over and named; a failed
// output ends the run, the visits before it stay stamped.
resultreport::RunResult PrintStudentNotices(const QList<QPair<int, QStringList>>& rows, const RunOptions& o,
                                            const Send& send);

}  // namespace studentnotice
