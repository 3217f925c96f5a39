#pragma once
// Rules and writes of the help-menu tools, callable without a window: list
// formats, the overdue mark, sort keys, date windows, the kinds text of a
// package code, the writes of the boards (each a row and its long text in one
// transaction), the item-fee file and the workplace extra-item script.
#include "app/common/SqlScript.h"
#include "records/master/RIMPLANMT.h"
#include "records/master/RIMVIEWMT.h"
#include "records/visit/VisitKey.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <stdexcept>

namespace hel {

// "YYYY-MM-DD" from characters 1-4, 5-6 and 7-8 of a stored "YYYYMMDD"; "" for an empty text.
QString ListDate(const QString& ymd);
// "HH:MM" from characters 1-2 and 3-4 of a stored "HHMM"; "" for an empty text.
QString ListTime(const QString& hhmm);
QString Ymd(const QDate& d);

// A review assignment is overdue when its due date has come (text compare with
// today "YYYYMMDD") and it has no judgement date.
bool IsOverdue(const QString& CHKDAT, const QString& JUGDAT, const QString& today);
// "A" becomes "D", anything else "A".
QString FlipDirection(const QString& direction);
// Sort key of a header column of the review list ("" for a column that does not sort).
QString ReviewSortKey(int col);
// Sort key of a header column of the schedule lists; `col` is the user-name column (15 or 14).
QString ScheduleSortKey(int col, int userCol);

// Due date of a review assignment: the checkup end plus 13 days.
QDate DueDate(const QDate& checkupEnd);
// 1 Sunday .. 7 Saturday.
int WeekdayNumber(const QDate& d);
// Sunday and Saturday of the week of `d`.
std::pair<QDate, QDate> WeekOf(const QDate& d);

struct Window {
    QString from, to;  // "YYYYMMDD", both included
};
// Visits examined from today - 60 to today - 10 days, not sent for judgement.
Window NotSentWindow(const QDate& today);
// Visits sent for judgement from today - 60 to today - 3 days, not judged.
Window NotJudgedWindow(const QDate& today);

// Kinds of a package code: the kind named by characters 4-5, then "+" and the
// kind named by characters 2-3, each name without "검진" and "전환기". `kindName`
// gives the name of a code of group "KND", "" when there is none.
QString KindsText(const QString& PKGCOD, const std::function<QString(const QString&)>& kindName);

// True for eight digits that form a date; "99999999" too when `openEnd`.
bool IsDateText(const QString& text, bool openEnd = false);
// True for four digits that form a time "HHMM".
bool IsTimeText(const QString& text);

// ---- Writes ----------------------------------------------------------------

// Posts a notice under the next number of its kind and registration date, with
// its text, in one transaction; returns the number issued.
QString PostNotice(const QString& GRPCOD, const QString& ORDDAT, const QString& ENDDAT, const QString& text);
// Sets end date and text of the notice; false (nothing written) when no notice has that key.
bool ChangeNotice(const QString& GRPCOD, const QString& ORDDAT, const QString& ORDNUM, const QString& ENDDAT,
                  const QString& text);
// False when no notice had that key.
bool DeleteNotice(const QString& GRPCOD, const QString& ORDDAT, const QString& ORDNUM);

// Rewrites the assignment of the row's key; false (nothing written) when there is none.
bool ChangeReview(const IMVIEWMTRow& row);

enum class ScheduleSave { Inserted, Updated };
// The schedule entry (inserted or updated by its key), its remark and the
// workplace's contact person and phone, in one transaction.
ScheduleSave SaveSchedule(const IMPLANMTRow& row, const QString& contactName, const QString& contactPhone);
// False when no entry had that key.
bool DeleteSchedule(const QString& CUSTCD, const QString& ORDDAT);

// Stores a guidance text; true when its row was created by this save. One transaction.
bool SaveGuidanceText(const QString& GRPCOD, const QString& text);
// Stores a workplace note; true when its row was created by this save. One transaction.
bool SaveWorkplaceNote(const QString& CUSTCD, const QString& text);

// ---- Reservation and reception corrections --------------------------------

// The filters of the correction lists: the period ("yyyyMMdd"; one examinee's
// list starts 365 days before the from-date, CorrectionFrom), the four codes,
// the workplace and the examinee (empty: any).
struct CorrectionFilter {
    QString from, to, EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD, PATNUM;
    QString CUSTYP;                  // "Y": only visits the workplace bears (burden list)
    QString sortKey, sortDirection;  // insurance-class and group/form lists
};
QString CorrectionFrom(const QDate& from, const QString& PATNUM);

// The lists of the correction screen; a paired tab has a left and a right one.
enum class CorrectionList {
    Burden,         // not claimed to the workplace nor to the insurer
    Workplace,      // not claimed to the workplace
    Insurance,      // every visit of the period (no examinee filter)
    GroupForm,      // likewise
    Doctor,         // of the judging doctor `value` (empty: none), not claimed to the insurer
    Dentist,        // with an oral questionnaire of the dentist `value` (empty: none), no oral claim
    Consent,        // of AGRTYP `value`
};
// One listed visit with what its list shows and what a correction needs.
struct CorrectionRow {
    VisitDay day;
    QString PATNME, RESNO, sex, age, STATUS, statusName, INSUNO, INSTP1, PKGCOD, PKGNME, CUSTCD, CUSTNM, CUSTYP,
        RCPTYP, PKGAMT, CSTAMT, INSAMT, CADAMT, PADAMT, IADAMT;
    QString sbkName, typName, kndName, seqName;
    QString doctor, doctorName;  // the judging doctor, or the questionnaire's dentist
};
// The list's rows; code names read once per call.
QList<CorrectionRow> ListCorrections(CorrectionList list, const CorrectionFilter& f, const QString& value = {});

// A code with its name and text, as the doctor and dentist combos hold them.
struct CodeEntry {
    QString code, name, text;
};
// The dentists (group "DET") by code, each with its text DTLTXT.
QList<CodeEntry> Dentists();

// The burden amounts of a visit from its charge groups (code, list sum,
// insurer sum): the oral groups netted for a correction, then
// the reception's shared steps (dental pair, burden, discount, tens, round 2).
// RecomputeBurden does not price by it: it takes the desk's own rule.
struct BurdenInput {
    QString round;                // EXMSEQ
    bool workplaceBears = false;  // the burden flag "Y"
    bool paidAtDesk = false;      // the visit's RCPTYP "Y": no discount
    double discountRate = 0;      // the workplace's DISRAT
    bool lifestyleItem = false;   // round "2" with a counted item
};
struct BurdenAmounts {
    qint64 PKGAMT = 0, CSTAMT = 0, INSAMT = 0;
};
struct BurdenGroup {
    QString code;
    qint64 EXMAMT = 0, INSAMT = 0;
};
BurdenAmounts ComputeBurden(const QList<BurdenGroup>& groups, const BurdenInput& in);

enum class BurdenOutcome { Written, Missing, Paid, Refused, Stale };
// The reason a paid visit's row shows in its result column, and what the clerk
// is told to do about it.
inline const QString kPaidReason = QStringLiteral("수납내역이 존재합니다.");
inline const QString kPaidWhatToDo = QStringLiteral("수납 취소를 하신 후 사업장부담을 수정하실 수 있습니다.");
struct BurdenResult {
    BurdenOutcome outcome = BurdenOutcome::Written;
    QString message;  // Paid, Refused, Stale: why nothing was written and what to do, in the clerk's words
};
// Stores the burden flag and prices the visit as the desk prices its kind and
// burden (rcpt::ReservedCharge for a reserved visit, rcpt::ReceivedCharge for a
// received one), in one transaction that takes the payments' turn and holds the
// visit as listed. A received visit's money rows follow as a reception cancelled
// and taken again would leave them: "접수취소자료" with the amounts it had and
// "접수자료" with the new ones, on `today` ("yyyyMMdd"; empty: today). Nothing is
// written for a visit gone (Missing), paid on its day or with money of that day's
// receipts still standing under a closing (Paid), changed since it was listed
// (Stale), one the desk would not price so, or one whose money rows would land on
// a closed `today` (Refused). The closing of the visit's own day holds nothing else.
BurdenResult RecomputeBurden(const CorrectionRow& row, bool workplaceBears, const QString& today = {});
// The examinee, the visit, its receipts and its item rows to the workplace, in
// one transaction.
void MoveToWorkplace(const CorrectionRow& row, const QString& CUSTCD, const QString& CUSTNM);
// INSUNO and INSTP1 of the visit; false when it is gone.
bool SetInsuranceClass(const VisitKey& key, const QString& INSUNO, const QString& INSTP1);
// The visit's group and/or form (an empty one unchanged) in every table it owns, one transaction.
void ChangeGroupAndForm(const VisitDay& day, const QString& EXMSB2, const QString& EXMTY2);
// The judging doctor; false when the visit is gone.
bool ReassignDoctor(const VisitKey& key, const QString& JUGDOT);
// The oral questionnaire's dentist, its licence the code's text; false when there is no questionnaire.
bool ReassignDentist(const VisitDay& day, const CodeEntry& dentist);
// AGRTYP of the visit; false when it is gone.
bool SetConsent(const VisitKey& key, const QString& AGRTYP);

// ---- Extra-item script -----------------------------------------------------

// One line of IMCITEMT.SQL without its line end, quotes inside values doubled.
QString ItemScriptLine(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMCOD);
// The whole file: each line in code page 949 followed by CR LF.
QByteArray ItemScript(const QList<QStringList>& rows);

using ScriptError = sqlscript::ScriptError;
// Writes every extra item of every year into <data folder>/LOADUP/IMCITEMT.SQL,
// replacing the file whole; writes nothing and returns 0 when there is no item.
// Returns the number of lines; ScriptError when the folder or file cannot be written.
int WriteItemScript(const std::function<void(int total, int done)>& progress = {});

// ---- The status board ----
// The board's filters: the period ("yyyyMMdd"), the codes and workplace (empty:
// any) and the examination year (always applied: an empty year lists nothing).
struct BoardFilter {
    QString from, to, EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD, EXAMYY;
};
// A count as the board shows it: empty for 0 or nothing, else with thousands separators.
QString BoardCount(const QString& n);
// The first and last date of a group as "YYYY-MM-DD ~ YYYY-MM-DD"; empty without a first date.
QString BoardPeriod(const QString& first, const QString& last);
// The board's columns.
enum BoardColumn {
    BdNumber, BdCustnm, BdPeriod, BdReserved, BdReceived, BdConfirmed, BdUnrequested, BdUnjudged, BdPrinted,
    BdReexam, BdInsClaimed, BdInsOpen, BdInsPeriod, BdNatClaimed, BdNatOpen, BdNatPeriod, BdCstClaimed,
    BdCstOpen, BdCstPeriod, BoardColumns
};
// One line per workplace and round of the filters (by workplace name, code and
// round), each its cells as shown, the running number from 1.
QList<QStringList> StatusBoard(const BoardFilter& f);

// ---- The immediate-notification list ----
// The four notice classes by tab index 0..3 ("01".."04").
inline constexpr int NoticeClasses = 4;
QString NoticeClassCode(int tab);
// "흉부방사선", "간장질환", "DMF, TCE, 납, DMAA", "빈혈".
QString NoticeClassName(int tab);
// The banner over the class's list.
QString NoticeBanner(int tab);

// One finding line of a class: an item's name, its result and its judgement type.
struct NoticeFinding {
    QString EXMNME, RESLT1, JUGTYP;
};
// The result text of classes "02".."04": one line per finding, "name: result"
// ("03": with "(JUGTYP)"), joined with "\n"; class "01" takes the reading itself.
QString NoticeResultText(const QString& noticeClass, const QList<NoticeFinding>& findings);
// Whether a haemoglobin result stays a finding for the sex ("M": up to 10, else up to 8).
bool AnaemiaFinding(const QString& RESLT1, const QString& sex);

struct NoticeFilter {
    QString from, to;  // "yyyyMMdd", both included
    QString EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD;  // empty: any
    QString noticeClass;                              // "01".."04"
    QString followUp;                                 // "Y" notified, "N" waiting, empty both
};
// A listed visit with what its row shows and carries.
struct NoticeRow {
    VisitDay visit;
    QString PATNME, RESNO, age, sex, PKGNME, CUSTCD, CUSTNM, JUGDOT, EMPNUM, TELNO1, TELNO2;
    QString result;  // with its line breaks
    bool notified = false;  // a follow-up record of the class exists
    QString CALDAT, REMARK, EDITID, USERNM;  // of that record
};
// The visits of the filter in list order with their result texts and follow-up
// records; the findings and the records of the whole period are read once each.
QList<NoticeRow> ListNotices(const NoticeFilter& f);
// Per class the number of examinees still waiting; nothing when the count fails.
std::optional<std::array<QString, NoticeClasses>> CountNotices(const QString& from, const QString& to);

// A follow-up save of the loaded visit and class.
struct FollowUpSave {
    QString PATNUM, EXMKND, ORDDAT, ORDTYP;
    QString CALNME, CALDAT, REMARK;  // contact person told, date, text
    QString CUSTCD, phone;           // the workplace's first contact and phone become CALNME and phone
};
// The workplace contact, the record (inserted or updated) and its text, in one
// transaction; false and nothing written without a contact person.
bool SaveFollowUp(const FollowUpSave& s);
// Removes the record of the visit and class in one transaction; false when there was none.
bool CancelFollowUp(const QString& PATNUM, const QString& EXMKND, const QString& ORDDAT, const QString& ORDTYP);

// What the examinee's notification report prints besides the screen's texts.
struct NoticeReportData {
    QString PATNME, EMPNUM, RESNO, phone, IPSADT, DEPTNM, sex;
    std::array<QString, NoticeClasses> results;  // empty: the class's section is left out
    std::array<QString, NoticeClasses> remarks;  // the follow-up texts
    QString institution;                         // "HOS"/"H01" name
};
// Reads the examinee, each class's result text of the visit and its follow-up text.
NoticeReportData LoadNoticeReport(const VisitDay& visit, const QString& PATNME);
}  // namespace hel
