#pragma once
// The result-notice registers: the dispatch register of printed result notices
// and the register of second-examination targets. The grid rows are built from
// one list read each (the finding names of the second register in one more
// read), and the holder TPRN150F2 prints every row of a grid.
#include "platform/report/Form.h"
#include "platform/report/RowSource.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <memory>

class RIMRESVMT;
class RIMJUDGMT;

namespace noticeregister {

// Grid columns of the dispatch register (14 shown, the resident number hidden in 15).
enum DispatchColumn { DcNumber, DcDate, DcKinds, DcRound, DcPatnum, DcName, DcSex, DcAge, DcInsurance, DcAddress,
                      DcSent, DcPackage, DcWorkplace, DcDept, DcResno = 15, DcColumns = 16 };
// Grid columns of the second-examination register (18 shown; 20 and 21 hidden).
enum ReexamColumn { RcNumber, RcFirstDate, RcSecondDate, RcPatnum, RcName, RcSex, RcAge, RcInsurance, RcCard,
                    RcFindings, RcNotice, RcPhone, RcMobile, RcAddress, RcPackage, RcWorkplace, RcManageNo, RcDept,
                    RcResno = 20, RcInsuranceClass = 21, RcColumns = 22 };

QStringList DispatchHeader();  // "묶음명(0)" in column 11
QStringList ReexamHeader();    // "2차검진 대상질환(0)" in column 9

// "직장" for class "1", else "지역".
QString InsuranceWord(const QString& instp1);
// Characters 1-6, "-", characters 7-13.
QString ResidentNoDashed(const QString& residentNo);
// "NNNNNNNNNN" as "NNN-NN-NNNNN"; empty stays empty.
QString BusinessNoText(const QString& saupno);

// The rows of ListPrinted, each with every column of the grid.
QList<QStringList> DispatchRows(const RIMRESVMT& r, int n, const QHash<QString, QString>& kindNames);
// The rows of ListForReexamNotice; `lines` holds ListReexamLinesOfPeriod of the same
// filters: each visit's "R" finding names joined by ", ".
QList<QStringList> ReexamRows(const RIMRESVMT& r, int n, const RIMJUDGMT& lines, int lineCount);

// The header values of a print, read once.
struct RegisterHeader {
    QString institutionName, careCode, institutionAddress, institutionPhone;
    QString workplaceName, businessNo, workplaceAddress, workplacePhone, workplaceFax;
    QString periodStart, periodEnd;  // "YYYY-MM-DD" by characters; only the dashes without visits
};
RegisterHeader ReadRegisterHeader(const QString& from, const QString& to, const QString& exmsbk, const QString& exmtyp,
                                  const QString& exmknd, const QString& exmseq, const QString& custcd,
                                  const QString& workplaceName);

// The holder with its two list reports, QuickRep1 (dispatch) and QuickRep2 (targets).
std::unique_ptr<report::Form> MakeNoticeRegisterForm();
// Fills the header of a report and hands it its grid's rows.
void FillDispatch(report::Form& f, const RegisterHeader& h, const QList<QStringList>& rows);
void FillReexam(report::Form& f, const RegisterHeader& h, const QList<QStringList>& rows);

}  // namespace noticeregister
