#pragma once
#include "platform/db/Declare.h"

// Receipts of tax invoices IMREQTAT: one deposit against the invoice TAXDAT +
// TAXNUM, numbered RECNUM within it from 1 (cancelled receipts keep theirs).
// RECAMT is the amount received, VATAMT the fee deducted from it, MISAMT what was
// outstanding after it as the ledger computed it; RECDAT the deposit date (empty on
// a row that records only the workplace's closure date), RECPID who saved it and
// RECTYP the payment method (code group "RET"). DELDAT/DELEID/REMARK mark a
// cancelled receipt, USETYP "N" hides it from the closing, MAGDAT/MAGAID its closing.
// clang-format off
#define IMREQTAT_COLUMNS(X)                                                                                     \
    X(TAXDAT, T8) X(TAXNUM, T4) X(RECNUM, N0) X(VATAMT, N) X(RECAMT, N) X(MISAMT, N) X(RECDAT, T8)              \
    X(RECPID, T20) X(RECTYP, T2) X(DELDAT, T8) X(DELEID, T20) X(REMARK, T200) X(USETYP, T1) X(MAGDAT, T8)       \
    X(MAGAID, T20)
// clang-format on
QVS_DECLARE_TABLE(IMREQTAT, IMREQTAT_COLUMNS);

// The tax-invoice receipt record class. Reads fill TAXDAT to REMARK. Writers
// convert RECNUM, VATAMT, RECAMT and MISAMT to numbers before anything runs
// (db::ConversionError for an empty or non-numeric one) and return 0, also when no
// row matches; the updates reach cancelled receipts too.
class RIMREQTAT : public IMREQTATRecord {
public:
    // The highest RECNUM of the invoice, cancelled receipts included, into RECNUM
    // (empty when none); always 1.
    int MaxReceiptNumber(const QString& TAXDAT, const QString& TAXNUM);
    // The invoice's current receipts, shown or hidden, by RECNUM.
    int ListByTaxInvoice(const QString& TAXDAT, const QString& TAXNUM);
    // The sums of VATAMT and RECAMT of the invoice's current receipts, as one-element
    // arrays, empty when it has none; always 1.
    int SumByTaxInvoice(const QString& TAXDAT, const QString& TAXNUM);

    // TAXDAT to USETYP of the row; the key is required (db::DbError otherwise).
    // Place "DN": the copy database.
    int Insert(const Row& row, const QString& place = {});
    // Insert under the next RECNUM of the invoice (the row's RECNUM is ignored), put
    // into RECNUM: drawn and written under the table's lock, inside the caller's
    // transaction when one is open. Place "DN": the copy database.
    int InsertWithNextNumber(const Row& row, const QString& place = {});
    // Records the receipt and writes the invoice's totals, in one transaction: the
    // row under the next RECNUM, then the sums of the current receipts into the
    // invoice's VATAMT and RECAMT, RECPID the login user when the row has a deposit
    // date RECDAT (else MISUID), CLODAT and the row's RECTYP; when the invoice is
    // then settled (TAXAMT = RECAMT + VATAMT in whole won) its RECDAT becomes the
    // row's.
    int Receive(const Row& row, const QString& CLODAT);
    // DELDAT, DELEID and REMARK of receipt RECNUM, or with RECNUM empty of every
    // current receipt of the invoice (earlier cancels keep theirs); edit stamps.
    int Cancel(const QString& TAXDAT, const QString& TAXNUM, const QString& RECNUM, const QString& DELDAT,
               const QString& DELEID, const QString& REMARK);
    // Cancel, and the invoice's totals written anew with RECDAT, RECPID, MISUID and
    // CLODAT emptied and the method RECTYP, in one transaction.
    int CancelReceipt(const QString& TAXDAT, const QString& TAXNUM, const QString& RECNUM, const QString& DELDAT,
                      const QString& DELEID, const QString& REMARK, const QString& RECTYP);
    // With the edit stamps.
    int UpdateUseType(const QString& TAXDAT, const QString& TAXNUM, const QString& RECNUM, const QString& USETYP);
    // Holds receipt RECNUM to the transaction's end (inside one) and reads every
    // column of it, its closing stamps too: the hold is the read; 1 when it exists.
    int HoldByKey(const QString& TAXDAT, const QString& TAXNUM, const QString& RECNUM);
    // Holds the invoice's current receipts (cancelled ones left out) to the
    // transaction's end and reads every column of them, by RECNUM: one statement.
    int HoldReceipts(const QString& TAXDAT, const QString& TAXNUM);
    // MAGDAT and MAGAID, with the edit stamps: mode "I" only on an open receipt, "D"
    // only on a closed one, any other mode always.
    // Returns the number of rows it changed.
    int UpdateClosing(const QString& TAXDAT, const QString& TAXNUM, const QString& RECNUM, const QString& MAGDAT,
                      const QString& MAGAID, const QString& mode);

private:
    int insertRow(const Row& row, const QString& place);
};
