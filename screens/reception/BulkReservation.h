#pragma once
// The bulk reservation of a workplace's employees, callable without a window:
// the employee file and its rows, the examinee-number rule of the run, the
// visit's package name and code, the amount split, and the writes (one
// reservation per employee, one cancel per visit, one contact update per
// examinee), each in one transaction.
#include "screens/reception/ReceptionAmounts.h"
#include "screens/reception/TIMD010F1Rules.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace bulk {

// ---- The files ----

// The fields of one line as a spreadsheet writes them: separated by ",", each
// trimmed; a field in double quotes holds its commas, and a quote doubled ("")
// inside it stands for one. A line ended by "," (each field ended by one) has no
// field after that "," unless the line then holds exactly `fields` fields, the
// last of them empty.
QStringList SplitFileLine(const QString& line, int fields = 0);

struct FileLines {
    bool ok = false;
    QString error;             // why the file could not be read
    QList<QStringList> lines;  // every line, the header line first
};
// Reads a comma-separated file whole, line by line as SplitFileLine splits one
// (a line break inside quotes is a blank of its field): UTF-8 when its bytes are
// valid UTF-8 (with or without a byte-order mark), otherwise code page 949.
// A short read, a workbook, a line after the header with fewer than `fields`
// fields, a quote not closed or a line holding characters no text has refuses
// the file (error names the line, and what the screen reads when the file is no
// text from its start).
FileLines ReadFieldFile(const QString& path, int fields = 0);
FileLines ReadFieldFile(QFile& file, int fields = 0);
// What the screen reads, told where a file is of another kind.
QString ReadableFile();

// ---- The employee rows (fields as the file's columns 0..28) ----

constexpr int kEmployeeFields = 29;
constexpr int kConversionFields = 13;  // the last column is the check's verdict

// The resident number without "-".
QString ResidentNo(const QString& field);
// The day a date field names, "YYYYMMDD": eight digits, or year, month and day
// separated by "-", "/" or "." (blanks after each, a last "." too: "2020-03-02",
// "2020/3/2", "2020.3.2.", "20. 3. 2."). A two-digit year is of this century
// unless that is more than twenty years past the program's year. Empty when the
// text names no day.
QString FileDay(const QString& field);
// The fields normalised: dates as "YYYYMMDD" (an empty examination date becomes
// runDate; a text that names no day stays as written, for the refusal), the kind
// padded to two characters, the hepatitis and office flags "1"/"2", "///" turned
// back into "," in the texts, the postal code without "-" and with the leading
// zero a spreadsheet drops from a five-digit code, "N" for an empty
// workplace-pays and subsidy flag. The resident number stays as it is.
QStringList NormalizeEmployeeRow(QStringList fields, const QString& runDate);
// The harmful-factor codes of field 8: every piece between "+", trimmed.
QStringList SplitFactors(const QString& field8);
// Why a row cannot be reserved; empty when it can: a value holding characters
// no text has, no name, a resident number that is not 13 digits or no birth
// date, an examination or hire date that names no day, a stored value wider
// than its column.
QString RefusalReason(const QStringList& normalizedFields);
// "7번째 자료 (홍길동)": the row as the messages name it.
QString RowName(const QStringList& normalizedFields, int row);
// The refusal naming the row ("<RowName>의 <reason>"); empty when it can be reserved.
QString RowRefusal(const QStringList& normalizedFields, int row);
// The contract-package selector of the resident's age on the examination day
// ("YYYYMMDD"): "07" at 40 and 66, else "02".
QString PackageSelector(const QString& residentNo, const QString& examDate);

// The package codes the workplace's contract offers per kind and age selector,
// read once per pair the rows hold.
class ContractCodes {
public:
    static ContractCodes Read(const QString& CUSTCD, const QString& SEQ, const QString& EXAMYY,
                              const QList<QStringList>& normalizedRows);
    // Whether one of the codes gives the row a package line.
    bool Offers(const QStringList& normalizedFields, const QStringList& factorCodes) const;

private:
    QHash<QString, QSet<QString>> codes_;
};

// What the clerk confirms before a row that can be reserved is: a resident
// number whose check digit fails, no package line from the row's codes.
QStringList RowDoubts(const QStringList& normalizedFields, const QStringList& factorCodes, bool offered);

// ---- The check of the rows ----

struct FileRow {
    QStringList fields;  // normalised
    QStringList codes;   // the harmful-factor codes
    int row = 0;         // its number in the list (0: its place in the rows, from 1)
};
struct CheckSetup {
    QString CUSTCD, SBK, TYP, SEQ, EXAMYY;
};
struct RowCheck {
    // Repeated: an earlier row of the file holds the same resident number and kind.
    enum Result { New, Doubtful, Reserved, Received, Refused, Repeated } result = New;
    QString PATNUM;       // the examinee found by the resident number
    QString verdict;      // the result column's text
    QStringList reasons;  // Refused: why; Doubtful: what the clerk confirms
};
// Each row: refused, already reserved in the round, received or judged in it in
// the contract year, the same employee and kind as an earlier row, to be
// confirmed, or new; the examinees and their visits are read a chunk of rows per
// statement.
QList<RowCheck> CheckRows(const QList<FileRow>& rows, const CheckSetup& setup);

QString ReservedVerdict();
QString ReceivedVerdict();
QString RefusedVerdict(const QString& reason);
QString DoubtVerdict(const QStringList& doubts);
// A line whose employee and kind an earlier line holds is not booked: the
// earlier line books that visit. Names the earlier row as the messages do.
QString RepeatedVerdict(const QString& earlierRowName);
// The result of a check kept beside a row, and read back (none for a row not checked).
QString CheckCode(RowCheck::Result result);
std::optional<RowCheck::Result> CheckedAs(const QString& code);

// ---- Examinee numbers ----

// The counter of the run: "YYYY" of the run date + the checkup form.
QString CounterKey(const QString& runDate, const QString& formCode);
// The last number of a counter that has issued nothing yet: 21000 for form "A"
// and 75000 for other forms at the site "vemar", elsewhere 0 and 50000.
qint64 CounterStart(const QString& siteCode, const QString& formCode);

// ---- Package name, code and amounts of the visit ----

// The first 21 names without blanks joined with "+".
QString VisitPackageName(const QStringList& lineNames);
// "P" + the package types in the order given; "P" + the kind without any.
QString VisitPackageCode(const QStringList& packageTypes, const QString& EXMKND);

struct Split {
    qint64 C = 0;       // workplace amount CSTAMT
    qint64 I = 0;       // insurance amount INSAMT
    qint64 PKGAMT = 0;  // C + I
};
// The visit's amounts from its billing-code sums (rcpt::ChargeGroup): the desk's
// split without the second screening (desk::SplitChargesWithoutSecondScreening),
// CUSTYP "Y" taking the insurance share.
Split SplitAmounts(const std::vector<rcpt::ChargeGroup>& groups, const QString& EXMSEQ, const QString& CUSTYP,
                   double DISRAT);

// ---- One employee reserved ----

struct RunSetup {
    QString runDate;  // "YYYYMMDD", the visits' EXMDAT
    QString EXAMYY, SBK, TYP, SEQ;
    QString CUSTCD, CUSTNM;
    QString siteCode;
    double DISRAT = 0;
};

enum class Reserved { Done, Skipped, Duplicate, NotReserved, Received, ReservedSince, RegisteredSince, Crossed };
struct ReserveOutcome {
    Reserved result = Reserved::Skipped;
    QString PATNUM;  // the number used; for Duplicate the number found taken
    QString EXMKND;
    bool newExaminee = false;  // the examinee row was inserted by this reservation
};
// Writes the examinee (a new one with a number drawn from the counter), the
// visit in status "A", the package lines from the workplace's contract, its
// remark and its amounts, all in one transaction. A number already held by an
// examinee writes nothing and leaves the counter as it was (Duplicate); a known
// examinee keeps its stored number and the columns the file does not carry; a
// visit of the run's key received or judged is left alone (NotReserved), a
// cancelled one is reserved again; an examinee whose round was received or
// judged in the contract year gets no visit (Received). With `checkedNone` (the
// check found the round not reserved) a reservation of the round found now was
// made elsewhere since, received there or not; a visit of the key that another workstation inserts
// while this one writes is theirs too: both write nothing (ReservedSince). A new
// examinee another workstation registers at that moment writes nothing either
// and leaves the counter as it was (RegisteredSince: the check, run again, finds him).
// The employee's visits are held first, in key order, as every save of visits
// holds them, then the examinee. A save of another workstation that crossed this
// one or held the employee's rows past the lock time writes nothing here
// (Crossed): the run goes on with the next row and the row can be booked again.
ReserveOutcome ReserveEmployee(const RunSetup& run, const QStringList& normalizedFields, const QStringList& factorCodes,
                               bool checkedNone = false);

// The refusals of NotReserved, ReservedSince and RegisteredSince, written into the row's result column.
QString NotReservedVerdict();
QString ReservedSinceVerdict();
QString RegisteredSinceVerdict();
QString CrossedVerdict();

// ---- Cancel of a listed reservation ----

enum class Cancelled { Done, Paid, NotReserved };
// The visit, its receipts of the examination date, package lines, added items
// and questionnaires, in one transaction; a visit with a paid receipt or no
// longer in status "A" is left as it is.
Cancelled CancelReservation(const VisitDay& key);

// ---- Data Conversion ----

// Why a row of the conversion file is not converted: a 입사일자 that names no
// day (read as FileDay reads it); empty when it can be.
QString ConversionRefusal(const QStringList& fields);
// The examinee's contact details and insurance number, and that number on its
// visits at the workplace examined in the period, in one transaction: the
// 입사일자 as "YYYYMMDD", the postal code as the employee file's.
void ConvertContactDetails(const QStringList& fields, const QString& PATNUM, const QString& CUSTCD,
                           const QString& fromDate, const QString& toDate);

}  // namespace bulk
