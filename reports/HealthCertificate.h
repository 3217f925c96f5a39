#pragma once
// The health certificate TPRN090F2 of the visits with the certificate
// packages, and the typhoid (Widal) result derived from its partial titres.
#include "records/visit/VisitKey.h"
#include "reports/ResultReportPrint.h"
#include "reports/SchoolSheetReads.h"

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

namespace healthcert {

// The issuer's fax number and seal, configured per installation (the seal a
// picture file in the logo folder); its name, address and telephone are the
// institution's (app/kit/Institution.h).
inline constexpr const char* kFaxSetting = "Institution/Fax";
inline constexpr const char* kSealSetting = "Institution/SealPicture";

// Columns of the list: shown up to CertSeq, the mark, the visit key.
enum CertColumn {
    CertNumber = 0, CertExamDate = 1, CertPatnum = 2, CertName = 3, CertSex = 4, CertAge = 5, CertStatus = 6,
    CertPackageName = 7, CertDepartment = 8, CertWorkplace = 9, CertSbk = 10, CertTyp = 11, CertKnd = 12,
    CertSeq = 13, CertShown = 14, CertMark = 19,
    CertExmdat = 20, CertExmsbk = 21, CertExmtyp = 22, CertExmknd = 23, CertExmseq = 24, CertOrddat = 25,
    CertColumns = 26
};
// The judged visits with a certificate package ("P0055", "P0056"); code names read once.
QList<QStringList> ListCertificateVisits(const schoolsheet::CivilFilter& f);
VisitDay CertVisitOf(const QStringList& row);

// One partial titre of the Widal test: "1:" followed by a number reads as that
// number, any other result as its characters 3 and 4; `ok` false when they are
// no whole number.
struct Titre {
    bool ok = false;
    int value = 0;
};
Titre ReadTitre(const QString& result);
// "양성" when a readable titre exceeds 80, else "음성"; the unreadable results counted apart.
struct Widal {
    QString result;
    int unreadable = 0;
};
Widal WidalOf(const QStringList& partials);

// The conversion of one visit: the partial titres read, the result written into
// the visit's "L454580" item in one transaction when it has one.
struct Conversion {
    Widal widal;
    bool written = false;
};
Conversion ConvertWidal(const VisitDay& day);

// What the certificate prints of a visit.
struct CertificateValues {
    QString residentNo, address;
    QStringList typhoid, tuberculosis, skin;
};
CertificateValues ReadCertificate(const QStringList& row);

struct Doctor {
    QString code, name, licence;
};
std::unique_ptr<report::Form> MakeCertificateForm();
void FillCertificate(report::Form& f, const QStringList& row, const CertificateValues& v, const Doctor& doctor,
                     const QString& issueDate);

using Send = std::function<report::OutputResult(const report::Document&, const QStringList& row)>;
// The rows in their order, each one page; nothing is stored. After each row the
// progress text; a failed output ends the run.
resultreport::RunResult PrintCertificates(const QList<QPair<int, QStringList>>& rows, int dataRows,
                                          const Doctor& doctor, const QString& issueDate, const Send& send,
                                          const std::function<void(const QString&)>& progress);

}  // namespace healthcert
