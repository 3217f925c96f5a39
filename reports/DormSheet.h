#pragma once
// The dormitory student physical sheet: one page per marked visit, each stamped
// on the visit when it reached a printer.
#include "records/visit/VisitKey.h"
#include "reports/ResultReportPrint.h"
#include "reports/SchoolSheetReads.h"

#include <functional>
#include <memory>

namespace report {
class Form;
struct Document;
struct OutputResult;
}  // namespace report

namespace dormsheet {

// The institution's signature line under the sheet, configured per installation.
inline constexpr const char* kSignatureSetting = "Institution/DormitorySignature";

struct SheetRow {
    VisitDay visit;
    int gridRow = 0;
    QString name, sex, age, department, year, residentNo, phone;
};
SheetRow RowOf(const QStringList& cells, int gridRow);

struct SheetOptions {
    QString issueDate;  // "YYYYMMDD"
    QString doctorCode;
    bool doctorStamp = true;
};

std::unique_ptr<report::Form> MakeDormSheetForm();
void FillDormSheet(report::Form& f, const SheetRow& row, const schoolsheet::DormSheetValues& values,
                   const SheetOptions& o);

using Send = std::function<report::OutputResult(const report::Document&, const SheetRow&)>;
// Prints the rows in their order; a failed output ends the run, the visits before it stay stamped.
resultreport::RunResult PrintDormSheets(const QList<SheetRow>& rows, const SheetOptions& o, const Send& send);

}  // namespace dormsheet
