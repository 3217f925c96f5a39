#pragma once
// The aggregate tables on paper and in a workbook: the special-checkup result
// table (page S) and the general-checkup result table (page G) of TPRN030F2,
// the special disease-findings table (page D) of TPRN030F3, both forms made
// anew per print and filled from the screen's tables as they stand; and the
// workbook of three sheets.
#include <QList>
#include <QString>
#include <memory>
#include "app/excel/ExcelExport.h"
#include "platform/report/Form.h"
#include "platform/report/PageModel.h"
#include "reports/TPRN030F1Rules.h"

namespace prn030 {

// What the print reads from the screen.
struct PrintInput {
    QString custnm;       // ed_custnm
    QString kind;         // code of cbx_knd
    QString issueDate;    // "yyyyMMdd"
    QString doctorName;   // of cbx_doctor
    QString institution;  // "HOS"/"H01"
    enum Pages { All = 0, Special = 1, General = 2 } pages = General;
    double men = 0, women = 0;  // nd_mancnt, nd_womcnt
    Periods periods;
    QString sanjcd, manano, saupno, upjo, addrs1, addrs2, telno1, produt, ceonme, jbgscd;
    QString logoFile;  // empty: no logo
    QString sealFile;  // empty: no seal
    Table general, special, diseases;
};

// The holders: TPRN030F2 with QuickRep1 (page S) and QuickRep2 (page G),
// TPRN030F3 with QuickRep1 (page D), every label at its design caption.
std::unique_ptr<report::Form> MakeResultTables();
std::unique_ptr<report::Form> MakeDiseaseTable();

// The labels of each page from the input (Pages aside).
void FillSpecialPage(report::Form& f, const PrintInput& in);
void FillGeneralPage(report::Form& f, const PrintInput& in);
void FillDiseasePage(report::Form& f, const PrintInput& in);

// The pages of the choice, joined in their order: all gives G, S, D; special
// S, D; general G. Nothing without a workplace name.
report::Document PrintDocument(const PrintInput& in);

// The business number from its digits: 3, 2 and 5 characters joined by "-".
QString BusinessNumberText(const QString& digits);
// A period line: "from ~ to".
QString PeriodText(const QString& from, const QString& to);

// What the workbook reads from the screen.
struct SheetInput {
    QString workplace;  // pn_cst
    QString from, to;   // "YYYY-MM-DD"
    QString form, kind;  // names of the chosen form and kind; empty for the first entry
    Periods periods;
    Table general, special, diseases;
};
// The three sheets: general, special, special disease findings.
QList<excel::Sheet> AggregateSheets(const SheetInput& in);

}  // namespace prn030
