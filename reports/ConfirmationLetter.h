#pragma once
// The checkup confirmation letter of a workplace: its visits of one checkup kind
// in a period, the statement naming the period found and the count, and the
// employees grouped by package as the list is sorted.
#include "reports/SchoolSheetReads.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace report {
class Form;
}

namespace confirmation {

// Columns of the list: shown 0-6 (no marks), the visit key after them.
enum ConfirmColumn {
    ConfNumber = 0, ConfExamDate = 1, ConfPatnum = 2, ConfName = 3, ConfSex = 4, ConfAge = 5, ConfPackages = 6,
    ConfShown = 7, ConfExmdat = 7, ConfExmsbk = 8, ConfExmtyp = 9, ConfExmknd = 10, ConfExmseq = 11,
    ConfOrddat = 12, ConfColumns = 13
};
// The workplace's received or judged visits whose package code contains the kind
// (f.EXMKND), each with the names of its package lines of that kind joined by "+".
QList<QStringList> ListConfirmationVisits(const schoolsheet::CivilFilter& f);

// "YYYY년 MM월 DD일 " (a blank after each unit).
QString LetterDate(const QDate& d);
// The first and last examination date ("YYYY-MM-DD") of the visits the list's filter finds.
struct Period {
    QString first, last;
};
Period PeriodOf(const schoolsheet::CivilFilter& f);
QString Statement(const Period& p, int visits, const QString& kindName, const QString& institution);
// The names in row order, a group "⊙ " + packages + " ▶ " at every change of the
// package text, groups on lines of their own; rows without an examinee number skipped.
QString EmployeeList(const QList<QStringList>& rows);

// The seal picture of the letter: a file of the logo folder.
inline constexpr const char* kSealSetting = "Institution/SealPicture";

// Everything the letter shows.
struct Letter {
    QString workplace, address, phone, date, institution, doctorCode, doctorName, statement, employees;
};
// The workplace's address and phone (type "1"; blank when missing) and the institution's name (kit::InstitutionName).
struct LetterSources {
    QString address, phone, institution;
};
LetterSources ReadLetterSources(const QString& custcd);

std::unique_ptr<report::Form> MakeLetterForm();
void FillLetter(report::Form& f, const Letter& l);

}  // namespace confirmation
