#pragma once
// The tax invoice, printed as values onto preprinted A4 stationery (two copies,
// the mailing block and the payment stub), and the examination statement, a
// ruled list of the billed visits: the reports "QuickRep1" and "QuickRep2" of
// the form "TREQ050F2", made anew for every print.
#include "screens/claims/TREQ010F1Rules.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace report {
class Form;
}

namespace req050 {

// One claim of the invoice as its kind memos print it.
struct InvoiceClaimLine {
    QString kindText, count, amount;  // as the claim list shows them
};

// Every value of the tax invoice page, as text ready to print.
struct InvoicePage {
    // The customer: the parent workplace of the invoiced one.
    QString CUSTNM, SAUPNO, CEONME, address, UPJONM, UPTENM, CONTA1, RECNUM, mailZip, mailAddress;
    QString period;        // "YYYY-MM-DD ~ YYYY-MM-DD"
    QString writeDate;     // "YYYY-MM-DD"
    QString amount;        // TAXAMT with separators
    QStringList boxes;     // the nine digit boxes
    qint64 reduction = 0;  // REQAMT - TAXAMT
    QString printDate;     // "2024년 01월 10일"
    QString deadline;      // "2024년 02월 04일까지"
    QString guidance;      // the guidance text under the deadline
    QString factors;       // harmful-factor packages joined by ", "
    QString hosNumber, hosCeo;
    std::vector<InvoiceClaimLine> claims;
};

// Row heights of the statement, 60 and 26 pixels of 1/96 inch in millimetres.
inline constexpr double kTallRow = 60 * 25.4 / 96;
inline constexpr double kShortRow = 26 * 25.4 / 96;
// A tall row: kind "01", "09" or "10" at characters 2-3 or 4-5 of the package
// code, or more than five package lines.
bool tallStatementRow(const req010::StatementRow& row);

// The two reports, empty.
std::unique_ptr<report::Form> makeTaxInvoiceForm();
// Fills the tax invoice page.
void fillInvoice(report::Form& form, const InvoicePage& page);
// Fills the statement's header lines and hands it its rows; the logo file when
// there is one.
void fillStatement(report::Form& form, const req010::StatementHeader& header,
                   const std::vector<req010::StatementRow>& rows, const QString& logoFile = {});

}  // namespace req050
