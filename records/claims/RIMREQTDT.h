#pragma once
#include "platform/db/Declare.h"

// The print log of tax invoices IMREQTDT: one row per print of the invoice TAXDAT
// + TAXNUM, keyed by the date printed as the invoice's date PRNDAT and its serial
// PRNNUM of that invoice and date (from 1), with the payment deadline LSTDAT and
// the user PRNTID. Rows are never changed.
// clang-format off
#define IMREQTDT_COLUMNS(X)                                                                                     \
    X(TAXDAT, T8) X(TAXNUM, T4) X(PRNDAT, T8) X(PRNNUM, N0) X(LSTDAT, T8) X(PRNTID, T20)
// clang-format on
QVS_DECLARE_TABLE(IMREQTDT, IMREQTDT_COLUMNS);

// The print log record class. The writers convert PRNNUM to a number before
// anything runs (db::ConversionError for an empty or non-numeric one) and return 0.
class RIMREQTDT : public IMREQTDTRecord {
public:
    // The highest PRNNUM of the invoice on the print date into PRNNUM (empty when
    // none); always 1.
    int MaxPrintNumber(const QString& TAXDAT, const QString& TAXNUM, const QString& PRNDAT);
    // The prints of the write date TAXDAT, of one invoice and print date when given,
    // by TAXNUM and PRNDAT: TAXDAT, TAXNUM, PRNDAT, PRNNUM, PRNTID.
    int ListPrints(const QString& TAXDAT, const QString& TAXNUM, const QString& PRNDAT);
    // The invoice's prints, latest first: PRNDAT, PRNNUM, LSTDAT.
    int ListPrintsOfInvoice(const QString& TAXDAT, const QString& TAXNUM);
    // The prints of every invoice written from TAXDAT to TAXDT2, one statement:
    // TAXDAT, TAXNUM, PRNDAT, PRNNUM, LSTDAT, each invoice's newest print first.
    int ListPrintsOfPeriod(const QString& TAXDAT, const QString& TAXDT2);

    // TAXDAT to LSTDAT of the row and PRNTID the login user; the key is required
    // (db::DbError otherwise). Place "DN": the copy database.
    int Insert(const Row& row, const QString& place = {});
    // Insert under the next PRNNUM of the invoice and print date (the row's PRNNUM
    // is ignored), put into PRNNUM: drawn and written under the table's lock, inside
    // the caller's transaction when one is open. Place "DN": the copy database.
    int InsertWithNextNumber(const Row& row, const QString& place = {});
    // Logs a print of the invoice on PRNDAT with the deadline LSTDAT and stamps the
    // invoice's first print (the user, PRNCNT the prints of that date), in one
    // transaction; PRNNUM goes into its field. Two workstations printing at once
    // both log their print.
    int LogPrint(const QString& TAXDAT, const QString& TAXNUM, const QString& PRNDAT, const QString& LSTDAT);

private:
    int insertRow(const Row& row, const QString& place);
};
