#pragma once
// The notices of one examination item of a visit: the oral examination result
// TPRN130F2 from the visit's oral questionnaire row, and the reading result
// TPRN110F2 of its chest radiograph or sputum cytology. Nothing is stamped.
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

namespace itemnotice {

// Columns of both lists: shown up to ItemSeq, the mark, the keys.
enum ItemColumn {
    ItemNumber = 0, ItemExamDate = 1, ItemPatnum = 2, ItemName = 3, ItemSex = 4, ItemAge = 5, ItemStatus = 6,
    ItemPackageName = 7, ItemDepartment = 8, ItemWorkplace = 9, ItemSbk = 10, ItemTyp = 11, ItemKnd = 12,
    ItemSeq = 13, ItemShown = 14, ItemKinds = 18, ItemMark = 19,
    ItemExmdat = 20, ItemExmsbk = 21, ItemExmtyp = 22, ItemExmknd = 23, ItemExmseq = 24, ItemOrddat = 25,
    ItemOrdseq = 26, ItemDoctor = 27, ItemJudgeDate = 28, ItemCustcd = 29, ItemPkgcod = 30, ItemFirstRound = 31,
    ItemPackage = 32, ItemYear = 33, ItemResidentNo = 34, ItemColumns = 35
};
// The visits not cancelled with an item of `selector` ("TOO" oral, "XRA" chest
// radiograph, "SPU" sputum cytology); code names and first rounds read once.
QList<QStringList> ListItemVisits(const schoolsheet::CivilFilter& f, const QString& selector);
VisitDay ItemVisitOf(const QStringList& row);

// The oral page's boxes, scores and measure numbers by label from the
// questionnaire answers (by column name: QUE211, QUE221 .. QUE281, QUE311,
// QUE312; none without a row), and the place of examination by the visit's EXMTYP.
QHash<QString, QString> OralNoticeLabels(const QHash<QString, QString>& answers, const QString& exmtyp);
// Every label OralNoticeLabels fills.
const QStringList& OralNoticeLabelNames();

// Settings of the reading sheet's fixed foot (the seal a file of the logo
// folder); its name, address and telephone are the institution's (app/kit/Institution.h).
inline constexpr const char* kPostcodeSetting = "Institution/Postcode";
inline constexpr const char* kFaxSetting = "Institution/Fax";
inline constexpr const char* kSealSetting = "Institution/SealPicture";

// The examination of the reading sheet's choice: 0 chest radiograph, 1 sputum cytology.
struct Reading {
    QString selector, exmcod;
};
Reading ReadingOf(int choice);
// "YYYY-MM-DD" of the day after an examination date.
QString ReadingDate(const QString& orddat);

std::unique_ptr<report::Form> MakeOralForm();
std::unique_ptr<report::Form> MakeReadingForm();

// The oral notice's holder, place of examination and the institution of code H01.
struct Institution {
    QString name, number;
};
Institution ReadInstitution();

using Send = std::function<report::OutputResult(const report::Document&, const QStringList& row)>;
using Progress = std::function<void(const QString&)>;
// The marked rows in their order; a failed output ends the run. The progress
// line after each row.
resultreport::RunResult PrintOralNotices(const QList<QPair<int, QStringList>>& rows, int dataRows,
                                         const QDate& noticeDate, const Send& send, const Progress& progress);
resultreport::RunResult PrintReadings(const QList<QPair<int, QStringList>>& rows, int dataRows, int choice,
                                      const QDate& issueDate, const Send& send, const Progress& progress);
// The reading text of a visit's item: RESLT3, else RESLT2.
QString ReadingText(const VisitDay& day, const QString& exmcod);

}  // namespace itemnotice
