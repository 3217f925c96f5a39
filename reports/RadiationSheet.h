#pragma once
// The radiation-worker health examination sheet TPRN190F2: the judged visits
// with the radiation package, a visit's interview, results and proposed
// judgement, their correction in one transaction, and the sheet with its stamp.
#include "records/visit/VisitKey.h"
#include "reports/ResultReportPrint.h"
#include "reports/SchoolSheetReads.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace report {
class Form;
struct Document;
struct OutputResult;
}  // namespace report

namespace radsheet {

// The seal picture of the sheet: a file of the logo folder.
inline constexpr const char* kSealSetting = "Institution/SealPicture";

// Columns of the list, all shown.
enum RadColumn {
    RadNumber = 0, RadExamDate = 1, RadPatnum = 2, RadName = 3, RadSex = 4, RadAge = 5, RadAgreed = 6,
    RadPackageName = 7, RadWorkplace = 8, RadColumns = 9
};

// One listed visit: its shown cells and what the screen reads back of it.
struct RadRow {
    QStringList cells;  // RadColumns
    VisitDay visit;
    QString residentNo, doctor;  // RESNO, JUGDOT
};
// The judged visits of the period (an examinee's from a year earlier) with a
// package line "09".
QList<RadRow> ListRadiationVisits(const schoolsheet::CivilFilter& f);

// The result edits of the screen and their items, in the screen's order.
struct RadEdit {
    const char* edit;
    const char* exmcod;
};
const QList<RadEdit>& RadResultEdits();

// A listed result of the visit: the item with a value, and where it is stored.
struct RadResult {
    QString exmcod;
    bool text = false;  // RESLT2, else RESLT1
    QString value;
};

// One visit as the screen shows it: the nine answers (ed_valu01 .. ed_valu09),
// the judgement, the result edits by object name, and the results that are
// written back.
struct RadVisit {
    QStringList answers;
    QString judgement;
    QHash<QString, QString> edits;
    QList<RadResult> listed;
    bool stored = false;  // the visit has its IMPOLXRT row
};
RadVisit LoadRadiationVisit(const VisitDay& day);

// Writes, in one transaction, the interview row (made or rewritten) with the
// trimmed answers and judgement, and every listed result as its edit shows it
// (trimmed), a text result into RESLT2; an item not listed is left alone.
void SaveRadiationVisit(const VisitDay& day, const QStringList& answers, const QString& judgement,
                        const QList<RadResult>& listed, const QHash<QString, QString>& edits);

// "YYYYMMDD" -> "YYYY 년  MM 월  DD 일"; any other text as it is.
QString IssueDate(const QString& ymd);
// The resident number as "123456-1234567"; a shorter number as it is.
QString ResidentNo(const QString& resno);

// What the sheet prints of one visit.
struct SheetValues {
    VisitDay visit;
    int gridRow = 0;
    QString name, residentNo, workplace;
    QString doctorCode, doctorName, licence;
    bool doctorStamp = false;
    QString issueDate;               // "YYYYMMDD"
    QHash<QString, QString> edits;   // ed_valu01 .. ed_valu21 as the screen shows them
    QString judgement;
};

std::unique_ptr<report::Form> MakeRadiationSheetForm();
// `institution` the name of code "H01" of group "HOS".
void FillRadiationSheet(report::Form& f, const SheetValues& v, const QString& institution);

// Lays out and sends the sheet; the visit gets PRNDAT and PRNTID only when the
// sheet reached a printer.
using Send = std::function<report::OutputResult(const report::Document&)>;
resultreport::RunResult PrintRadiationSheet(const SheetValues& v, const Send& send);

}  // namespace radsheet
