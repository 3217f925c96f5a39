#pragma once
// The employment physical certificate of a civil-servant candidate, printed from
// what the civil-servant screen shows, and its stamp on the visit.
#include "records/visit/VisitKey.h"
#include "reports/ResultReportPrint.h"

#include <QHash>
#include <functional>
#include <memory>

namespace report {
class Form;
struct Document;
struct OutputResult;
}  // namespace report

namespace civilcert {

struct CertificateValues {
    VisitDay visit;
    int gridRow = 0;
    QString name, residentNo;
    QString doctorCode, doctorName;
    bool doctorStamp = false;
    QString issueDate;                // "YYYYMMDD"
    QHash<QString, QString> results;  // by the screen edit's name: "ed_height" .. "ed_valu15"
    QString eyeType;
    int decision = 0;  // 0 pass, 1 fail, 2 deferred
    bool vaccinate = false;
    QString remark, remak2;
};

// The institution lines of the page, read from the "HOS" codes on every print.
struct Institution {
    QString name, address, phone;
};
Institution ReadInstitution();

std::unique_ptr<report::Form> MakeCertificateForm();
void FillCertificate(report::Form& f, const CertificateValues& v, const Institution& hos);

// Lays out, sends and stamps the visit when the page reached a printer.
using Send = std::function<report::OutputResult(const report::Document&)>;
resultreport::RunResult PrintCertificate(const CertificateValues& v, const Send& send);

}  // namespace civilcert
