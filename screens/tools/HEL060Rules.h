#pragma once
// Rules and writes of the transmission-data correction screen, callable without a
// window: the three lists (workplaces, examinees, visits with their subsidy flag),
// the saves of marked rows (each one transaction: a failure writes none), and the
// code files of the conversion tab: reading, checking and storing.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include "records/visit/VisitKey.h"

namespace hel060 {

// The first six characters, "-" and the seventh: "800101-1".
QString ShownResidentNo(const QString& RESNO);
// "○" for a set flag, else "".
QString Circle(bool set);

struct WorkplaceRow {
    QString CUSTCD, CUSTNM, SAUPNO, CEONME, JBGSCD, JBGSNM, JIDOCD, JIDONM, SIZTYP, MANANO, OPENNO, NATITP, EXMTYP,
        TELNO1, ADDRES;
};
// Workplaces of type "1" whose code, name or business number holds `text`, with
// "Y" at checkup-type position `position` ("1" 검진, "2" 측정, "3" 대행) when given.
QList<WorkplaceRow> ListWorkplaces(const QString& text, const QString& position);

struct ExamineeRow {
    QString PATNUM, PATNME, RESNO, SEX, AGE, POCKET, INSUNO, CUSTNM, EMPNUM, DEPTNM, IPSADT, JNIPDT;
};
// Examinees in use of the workplace (every workplace when empty) with handbook flag POCKET.
QList<ExamineeRow> ListExaminees(const QString& CUSTCD, const QString& POCKET);

struct VisitRow {
    VisitKey key;
    QString ORDDAT, KIND, PATNME, PKGNME, CUSTNM, EMPNUM, DEPTNM,
        PROGNM;
};
// The workplace's visits of checkup year `year` examined in that calendar year with
// subsidy flag NATITP; KIND is the kinds text of the package (names read once).
QList<VisitRow> ListSubsidyVisits(const QString& CUSTCD, const QString& year, const QString& NATITP);

// The values one save gives every marked workplace.
struct LabourOffice {
    QString JBGSCD, JBGSNM, JIDOCD, JIDONM, SIZTYP, MANANO, OPENNO, NATITP, EXMTYP;
};
// Reports a written row: its position among the marked rows (from 1).
using Progress = std::function<void(int done)>;
// Each save writes the rows whose record exists and passes over the others; it is
// one transaction: a database error writes none and reaches the caller. Returns
// the rows written.
int SaveLabourOffice(const QStringList& CUSTCDs, const LabourOffice& values, const Progress& progress = {});
int SavePockets(const QStringList& RESNOs, const QString& POCKET, const Progress& progress = {});
int SaveSubsidy(const QList<VisitKey>& visits, const QString& NATITP, const Progress& progress = {});

// ---- Code files of the conversion tab ----
enum class CodeFile { Workplaces, Examinees, Items, Findings };
// Columns of each file's grid.
int ColumnCount(CodeFile kind);
// The lines of a comma-separated file (decoded as the result files are), each split
// at every "," with its fields trimmed; line 1 is the header. Empty lines count as
// rows. results::FileError when the file cannot be read.
QList<QStringList> ReadCodeFile(const QString& path);
// Checks and completes the data rows (the header not included) in place: "///"
// back to ",", hyphens removed, names of codes filled where blank, the examinee's
// name from the examinee master, the corporation item code completed and padded.
void CheckRows(CodeFile kind, QList<QStringList>& rows, const Progress& progress = {});
// The corporation item code as stored: the given one, else the item's own, left-
// padded with "0" to four; "0000" is no code.
QString CorporationItemCode(const QString& given, const QString& stored);
// Stores the corporation codes of the item or finding rows whose master exists, in
// one transaction (a failure stores none); the workplace and examinee files store
// nothing and return 0. Returns the rows stored.
int StoreRows(CodeFile kind, const QList<QStringList>& rows, const Progress& progress = {});

}  // namespace hel060
