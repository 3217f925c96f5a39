#pragma once
// The examinee master's rules and writes as plain functions: the birth date of a
// resident number, the entry checks, the save (a new examinee numbered in the
// insert's transaction, an update with its resident-number change in one), the
// delete refused while visits name the examinee, the employee and insurance
// number file, and the rows of the examinee script.
#include "app/common/SqlScript.h"
#include "platform/core/Refused.h"
#include "records/master/RIMPATBAT.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ima050 {

// "20" (seventh digit 3 or 4) or "19", then the first six digits; empty while
// the seventh digit is missing. Dashes are left out first.
QString BirthDateFromResidentNo(const QString& residentNo);

// The login is the administrator account: the only one shown the number import
// and allowed to write the examinee script.
bool IsAdministrator();

// The checks of a save, in the screen's order: name, resident number,
// workplace code and name; then numbers and dates that are none; the first
// refused names the control to focus. `newResno`
// is the resident number the examinee is to be changed to (empty: none).
std::optional<qvs::Refused> CheckEntries(const IMPATBATRow& row, const QString& newResno);

// The installation values that decide the examinee number.
struct Numbering {
    QString formCode;  // the first checkup-form code
    QString year;      // "YYYY"
    QString mobileTeam;
    QString siteCode;
};

enum class Saved {
    Inserted,            // a new examinee with its new number
    Updated,             // the stored examinee, with its resident-number change
    DuplicateNumber,     // the number is another examinee's: nothing written
    NoNumber,            // an update without an examinee number: nothing written
    ResidentNumberTaken  // the new resident number is another examinee's: nothing written
};

struct SaveOutcome {
    Saved kind = Saved::Inserted;
    QString PATNUM;
};

// A resident number not stored yet inserts the examinee under a number drawn in
// the insert's transaction; a stored one updates it (PATNUM as given) and then
// changes its resident number to `newResno` when given, in one transaction.
SaveOutcome SaveExaminee(const IMPATBATRow& row, const QString& newResno, const Numbering& numbering);

enum class Deleted { Deleted, Missing, HasVisits };

// Deletes the examinee unless a visit names its number; one transaction.
Deleted DeleteExaminee(const QString& resno);

// "수진 내역이 있는 수진자는 삭제할 수 없습니다." and the like, for the screen.
QString DeleteRefusalText();
QString ResidentNumberTakenText(const QString& resno);
QString DuplicateNumberText(const QString& patnum);

// One data line of the number file: its five fields, trimmed.
struct NumberLine {
    QString resno;   // as written, with or without "-"
    QString empnum;
    QString patnme;
    QString patnum;
    QString insuno;
};

struct NumberFile {
    QStringList heading;     // the fields of the first line
    QList<NumberLine> lines; // every further line; a wholly blank one stays as a blank line
};

// A file refused: the line (from 1, the heading being line 1) and why.
struct NumberFileError {
    int line = 0;
    QString message;
};

// Reads the number file (UTF-8, else code page 949). No line may hold a
// character that is no text (a binary file, another code); every data line must
// have five fields, a resident number of 13 digits with or without "-", and
// numbers that fit their columns; the first line that does not refuses the
// whole file. Trailing empty lines are ignored.
std::optional<NumberFileError> ReadNumberFile(const QByteArray& bytes, NumberFile& out);

// The resident number of a line, dashes left out.
QString LineResidentNumber(const NumberLine& line);

struct StoredExaminee {
    QString PATNME;
    QString PATNUM;
};

// The stored examinees among the resident numbers (dashes left out), read in a
// few statements rather than one per line.
QHash<QString, StoredExaminee> FindExaminees(const QStringList& resnos);

// Writes EMPNUM and INSUNO of every line in one transaction; returns the lines written.
int StoreNumbers(const QList<NumberLine>& lines);

// The examinee script: every examinee in use whose workplace exists, by name and
// number, with its DELETE line keyed by RESNO; readable by its owner only.
sqlscript::Table ExamineeScript();

}  // namespace ima050
