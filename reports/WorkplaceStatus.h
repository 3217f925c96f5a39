#pragma once
// The special-checkup workplace status: the status list per workplace and
// judging doctor, the checkups per doctor with the doctor's examinees, and the
// table of the data sent; each a plain load returning its rows, and the cover
// sheet (TPRN070F2) made anew per print.
#include "platform/report/Form.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace wstatus {

// Columns of the status list; from StMark on hidden.
enum StatusColumn {
    StNumber, StManano, StOpenno, StHospital, StDate, StCycle, StObserved, StTargets, StMeasured, StSecondTargets,
    StSecondMeasured, StEmployer, StAction, StExamined = 13, StObservation = 22, StDisease = 31, StDiseaseCode = 40,
    StCustnm, StAddress, StPhone, StCeo, StIndustry, StDoctor, StRemark, StShown, StMark = 50, StCustcd, StFirst,
    StLast, StColumns
};
// Columns of the doctor list (two heading rows); StDoctorCode hidden.
enum DoctorColumn { DcNumber, DcName, DcWorkplaces, DcExaminees, DcOwnWorkplaces, DcOwnExaminees, DcOtherWorkplaces,
                    DcOtherExaminees, DcShown, DcDoctorCode = 10, DcColumns };
// Columns of a doctor's examinees.
enum ExamineeColumn { ExNumber, ExDate, ExPatnum, ExPatnme, ExCustnm, ExColumns };

struct StatusFilter {
    QString fromDate, toDate;  // "YYYYMMDD"
    QString EXMTYP, EXMKND, CUSTCD, EXAMYY;
    QString hospital, cycle;   // written into every status row
};

// The status list's heading; "* 특검기관명(" + count + ")" in column 3.
QStringList StatusHeading(int count);
// The rows of the status list (StColumns cells each); empty when nothing is found.
QList<QStringList> LoadWorkplaceStatus(const StatusFilter& f);

// The doctor rows and the total row ("계" and the six sums); empty when none.
QList<QStringList> LoadDoctorCounts(const StatusFilter& f);
// The first-round examinees of the doctor.
QList<QStringList> LoadDoctorExaminees(const StatusFilter& f, const QString& doctor);

// The submission table: 17 rows ("건수", "실인원" and the fifteen agents) of
// thirteen figures, zeros empty, with thousands commas. The year is the period's.
using Submission = QList<QStringList>;
Submission LoadSubmission(const StatusFilter& f);
// The grid's fixed layout: (column, row, columns, rows, text) of every label and head.
struct SubmissionSpan {
    int col, row, cols, rows;
    const char* text;
};
const QList<SubmissionSpan>& SubmissionLayout();

// The cover sheet of the submission table as the screen shows it.
struct CoverSheet {
    QString institution;  // "HOS"/"H01"
    QDate issueDate;
    QString person;       // the doctor chosen
    QString faxNumber;    // SubmissionFaxNumber
    Submission table;     // 17 rows of 13 texts, as displayed
};
// "YYYY 년  MM 월  DD 일".
QString CoverDateText(const QDate& d);
std::unique_ptr<report::Form> MakeCoverSheet(const CoverSheet& sheet);

}  // namespace wstatus
