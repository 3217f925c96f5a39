#pragma once
// What the civil-servant and dormitory screens load of a visit and write back.
#include "records/visit/VisitKey.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

namespace schoolsheet {

// ---- Civil-servant screen ----

// Columns of the civil-servant list: shown up to CivilWorkplace, then the keys.
enum CivilColumn {
    CivilNumber = 0, CivilExamDate = 1, CivilPatnum = 2, CivilName = 3, CivilSex = 4, CivilAge = 5,
    CivilAgreed = 6, CivilDecision = 7, CivilVaccination = 8, CivilPackageName = 9, CivilDepartment = 10,
    CivilWorkplace = 11, CivilShown = 12,
    CivilExmdat = 20, CivilExmsbk = 21, CivilExmtyp = 22, CivilExmknd = 23, CivilExmseq = 24, CivilOrddat = 25,
    CivilDoctor = 27, CivilResidentNo = 34, CivilColumns = 35
};

struct CivilFilter {
    QDate from, to;
    QString EXMSBK, EXMTYP, EXMKND, EXMSEQ;  // empty: no filter
    QString CUSTCD, PATNUM;
    QString sortKey = QStringLiteral("PNM"), direction = QStringLiteral("D");
};
// The received and judged visits of the period (an examinee's from a year
// earlier), each CivilColumns cells, with their stored decisions read at once.
QList<QStringList> ListCivilVisits(const CivilFilter& f);
// The visit of a list row.
VisitDay CivilVisitOf(const QStringList& row);

// The result edits of the civil-servant screen and the item codes that fill them.
struct CivilEdit {
    const char* edit;
    QStringList codes;
};
const QList<CivilEdit>& CivilEdits();

// One visit as the screen shows it: the result edits by object name, the vision
// marker, and the decision (the stored one, else the opening choices with the
// vaccination the hepatitis results propose).
struct CivilVisit {
    QHash<QString, QString> edits;
    QString eyeType;
    int decision = 0;  // 0 pass, 1 fail, 2 deferred
    bool vaccinate = false;
    QString remark, remak2;
    bool stored = false;
};
CivilVisit LoadCivilVisit(const VisitDay& day);

// Stores the decision of the visit (a new row or the visit's row rewritten).
void SaveCivilDecision(const VisitDay& day, int decision, bool vaccinate, const QString& remark,
                       const QString& remak2);
void DeleteCivilDecision(const VisitKey& key);

// ---- Dormitory sheet ----

// Columns of the dormitory list: shown up to DormPrintDate, the mark, the keys.
enum DormColumn {
    DormNumber = 0, DormExamDate = 1, DormPatnum = 2, DormName = 3, DormSex = 4, DormAge = 5, DormStatus = 6,
    DormPackageName = 7, DormDepartment = 8, DormYear = 9, DormSchool = 10, DormJudgeDate = 11,
    DormPrintDate = 12, DormShown = 13,
    DormMark = 19, DormExmdat = 20, DormExmsbk = 21, DormExmtyp = 22, DormExmknd = 23, DormExmseq = 24,
    DormOrddat = 25, DormResidentNo = 26, DormPhone = 27, DormColumns = 28
};
// The judged visits of the period (an examinee's from a year earlier), each
// DormColumns cells, the status names read once.
QList<QStringList> ListDormVisits(const CivilFilter& f);
VisitDay DormVisitOf(const QStringList& row);

// What the sheet prints of a visit: the labels ql_valu01 .. ql_valu07 translated,
// the status from the raw antigen and antibody when none is stored, the chest
// X-ray lines and the findings.
struct DormSheetValues {
    QStringList labels;  // ql_valu01 .. ql_valu07
    QStringList chest;   // qm_valu08
    QStringList findings;
};
DormSheetValues ReadDormSheet(const VisitDay& day);

// The eight results of the sheet in screen order: the item, whether the visit has
// it, and the column its value was read from and goes back to.
struct DormResult {
    QString exmcod;
    bool present = false;
    bool text = false;  // RESLT2, else RESLT1
    QString stored;
};
inline constexpr int kDormResults = 8;
QList<DormResult> LoadDormResults(const VisitDay& day);
// The value shown in the edit of each result: as stored; the status, when blank,
// from the antigen and antibody.
QStringList DormEditTexts(const QList<DormResult>& loaded);
// Writes, in one transaction, the results whose trimmed edit differs from what was
// loaded, each into its own column; an item the visit lacks is left alone. The
// number of results written.
int SaveDormResults(const VisitDay& day, const QList<DormResult>& loaded, const QStringList& edits);

// ---- Student notice ----

// Columns of the student list: shown up to StudentSeq, then the hidden ones.
enum StudentColumn {
    StudentNumber = 0, StudentExamDate = 1, StudentPatnum = 2, StudentName = 3, StudentSex = 4, StudentAge = 5,
    StudentStatus = 6, StudentPackageName = 7, StudentClass = 8, StudentSchool = 9, StudentSbk = 10,
    StudentTyp = 11, StudentKnd = 12, StudentSeq = 13, StudentShown = 14,
    StudentKinds = 18, StudentMark = 19, StudentExmdat = 20, StudentExmsbk = 21, StudentExmtyp = 22,
    StudentExmknd = 23, StudentExmseq = 24, StudentOrddat = 25, StudentOrdseq = 26, StudentDoctor = 27,
    StudentJudgeDate = 28, StudentLevel = 29, StudentFirstRound = 31, StudentPackage = 32, StudentColumns = 33
};
// The judged student visits of the period (an examinee's from a year earlier),
// each StudentColumns cells; code names, classes and first rounds read once.
QList<QStringList> ListStudentVisits(const CivilFilter& f);
VisitDay StudentVisitOf(const QStringList& row);

// The health page of a visit: its result labels by page-1 name and the memos.
struct StudentHealthPage {
    QHash<QString, QString> labels;
    QStringList opinion, home;
};
// `sex` "M"/"F" and `age` for the "PER" class of a student's body-mass index.
StudentHealthPage ReadStudentHealth(const VisitDay& day, const QString& sex, const QString& age);

// The oral page of a visit by its school level, with the memos of the row.
struct StudentOralPage {
    QHash<QString, QString> labels;
    QStringList otherTeeth, opinion, home;
};
StudentOralPage ReadStudentOral(const VisitDay& day, const QString& schoolLevel);

// What the notice prints of the examinee: the birth date "YYYYMMDD" and the address.
struct StudentAddress {
    QString birth, zip, addrs1, addrs2;
};
StudentAddress ReadStudentAddress(const QString& patnum);

}  // namespace schoolsheet
