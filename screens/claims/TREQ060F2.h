#pragma once
// The sales-ledger reports of the form "TREQ060F2", made anew for every print:
// "QuickRep1" the receipts by workplace and "QuickRep3" the outstanding amounts
// by workplace, both over the rows of the receipt ledger, and "QuickRep4" the
// ledger by write date. Heading, subtotal and total rows print as lines.
#include "platform/report/RowSource.h"

#include "screens/claims/BillingSheets.h"

#include <QString>
#include <memory>

class StringGrid;

namespace report {
class Form;
}

namespace req060 {

// The values the print sets besides the rows.
struct LedgerReportValues {
    QString institution;  // "HOS"/"H01" name; the footer adds " 산업보건센터"
    QString receiptPeriod, workstation;
    // Texts of the totals panels of the receipt ledger and the write-date ledger.
    QString pkgto2, recto2, vatto2, misto2, redto2, jiramt, casamt;
    QString misamt, recamt;
};

// The three reports, empty.
std::unique_ptr<report::Form> makeLedgerForm();
// Rows of the receipt ledger's grid and of the write-date ledger's grid.
void fillLedgerForm(report::Form& form, const LedgerReportValues& values, const report::RowSource& receipts,
                    const report::RowSource& ledger, const QString& logoFile = {});

// "a" + "b" of two grouped amounts, grouped again; empty unless both are given.
QString addGrouped(const QString& a, const QString& b);

// The worksheet of a tab's grid (tab 1 to 6; tab 7 has none): the title (from and
// to "YYYY-MM-DD", "~", " ", the workplace name and the tab's suffix) at row 1,
// column 4, the grid from its heading row at row 4; amounts as numbers, each tab's
// other columns as text.
QList<billing::Cell> ledgerSheet(int tab, const StringGrid& grid, const QString& from, const QString& to,
                                 const QString& workplace);
// The title of a tab's export; empty for tab 7.
QString ledgerSheetTitle(int tab, const QString& from, const QString& to, const QString& workplace);

}  // namespace req060
