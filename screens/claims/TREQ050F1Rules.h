#pragma once
// Rules of the tax-invoice print: the digit boxes of the payment stub, the payment
// deadline and the date lines.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include "screens/claims/BillingSheets.h"

namespace req050 {

// The nine digit boxes of an amount, left to right: its digits (and "-") right-
// aligned, empty boxes before them; 1234500 -> "", "", "1", "2", "3", "4", "5",
// "0", "0". None when the amount does not fit.
std::optional<QStringList> digitBoxes(qint64 amount);

// The payment deadline, "YYYYMMDD", or the message that stops the print.
struct Deadline {
    QString ymd;
    QString error;
    bool ok() const { return error.isEmpty(); }
};
// The typed deadline ("YYYY-MM-DD" or "YYYYMMDD") when there is one; else today
// plus the day count of the code row ("NOT"/"N07" DTLTYP; none: 25 days).
Deadline paymentDeadline(const QString& typed, const QDate& today, const std::optional<QString>& dayCount);

// "2024년 02월 04일".
QString koreanDate(const QDate& day);
// The same of a "YYYYMMDD" text; empty when it is no date.
QString koreanDate(const QString& ymd);

inline const QString kAmountTooLong =
    QStringLiteral("청구금액이 9자리를 넘어 세금계산서에 인쇄할 수 없습니다.\n\n금액을 확인하여 주세요!!!");
inline const QString kDayCountNotNumber =
    QStringLiteral("납부기한 일수(NOT/N07)가 숫자가 아닙니다.\n\n코드를 확인하여 주세요!!!");
inline const QString kTypedDeadlineInvalid = QStringLiteral("납부기한을 바르게 입력하여 주세요.");

}  // namespace req050

// ---- Loads and writes of the tax-invoice screen.
#include <vector>
#include "records/claims/RIMREQTMT.h"
#include "screens/claims/TREQ010F1Rules.h"
#include "screens/claims/TREQ050F2.h"

namespace req050 {

// The claim group of the group selector: "전체" "", "검진" "2", "측정" "8", "대행" "7".
QString selectedGroup(int index);

// A workplace with current claims of the period.
struct InvoiceWorkplace {
    QString CUSTCD, CUSTNM, SAUPNO, CEONME, UPJONM, UPTENM, address, CSTCD2;
    bool allInvoiced = false;
};
std::vector<InvoiceWorkplace> loadInvoiceWorkplaces(const QString& REQGRP, const QString& from, const QString& to,
                                                    const QString& CUSTCD);

// A claim of group "2".
struct InvoiceClaim {
    QString REQGRP, REQNUM, REQDAT, PKGCOD, kindText;
    qint64 REQCNT = 0, REQAMT = 0, CSTAMT = 0;
};
// An invoice as the lists show it.
struct InvoiceRow {
    QString TAXDAT, TAXNUM, CUSTCD, CUSTNM, SAUPNO, CEONME, UPJONM, UPTENM, address, CONTA1, ZIPCOD, CSTCD2;
    QString REQNUM, REMARK, PRNDAT, PRNCNT, RECDAT, DELDAT, DELEID, TAXNO2, SAVTYP;
    qint64 REQCNT = 0, REQAMT = 0, TAXAMT = 0;
    int reissues = -1;  // the current invoices re-issued from it, as its row was shown
    QString number() const { return TAXDAT + TAXNUM; }
    // Made from claims: its own number is the claims' link.
    bool fromClaims() const { return !TAXDAT.isEmpty() && number() == TAXNO2; }
};

// The claims of a workplace: waiting, selected for the next invoice, and its
// invoices of the period.
struct WorkplaceClaims {
    std::vector<InvoiceClaim> waiting, selected;
    std::vector<InvoiceRow> invoices;
};
WorkplaceClaims loadWorkplaceClaims(const QString& from, const QString& to, const QString& CUSTCD);
// The current claims linked by `link`; mode "REQ": the claim numbered `link`
// while it is cancelled.
std::vector<InvoiceClaim> loadInvoiceClaims(const QString& link, const QString& mode = {});
// The issued (or cancelled) invoices of the period.
std::vector<InvoiceRow> loadInvoices(const QString& REQGRP, const QString& from, const QString& to,
                                     const QString& CUSTCD, bool cancelled);

// The current invoices re-issued from the invoice numbered `number`.
int countReissues(const QString& number);

// Marks the claims for the next invoice (or takes the mark back) as listed, in one
// transaction (claims::markClaimsForInvoice: ClaimsChangedSinceListed when one
// changed since).
void markClaims(const std::vector<InvoiceClaim>& claims, bool selected);
// The claims as an invoice's issue or mark compares them.
std::vector<RIMREQTMT::ListedClaim> listedClaims(const std::vector<InvoiceClaim>& claims);

// What a print needs of the screen.
struct PrintRequest {
    InvoiceRow invoice;
    std::vector<InvoiceClaim> claims;
    QString printDate;      // "YYYYMMDD"
    QString typedDeadline;  // as typed, "" for none
    bool invoicePage = true, statement = true;
};
// Everything a print shows, read before anything is written; `error` stops it.
struct PrintJob {
    QString error;
    QString LSTDAT;
    InvoicePage page;
    req010::StatementHeader header;
    std::vector<req010::StatementRow> rows;
    qint64 total = 0;
    QString firstDate, lastDate;  // the examination period, "YYYYMMDD"
    QString customerName, customerNumber;  // the parent workplace's CUSTNM and SAUPNO
    int lastClaimCount = 0;       // visits of the last claim that had any
};
PrintJob preparePrint(const PrintRequest& request);

// The statement sheet: title, customer and period lines, the statement's heading
// in row 5 and its rows from row 6 with the one total row.
QList<billing::Cell> statementSheet(const QString& CUSTNM, const QString& SAUPNO, const QString& from,
                                    const QString& to, const std::vector<req010::StatementRow>& rows,
                                    int lastClaimCount);
// A list sheet: the title in row 1, column 4; the grid's rows (heading first) from
// row 4, its columns from 1.
QList<billing::Cell> listSheet(const QString& title, const QList<QStringList>& rows);

}  // namespace req050
