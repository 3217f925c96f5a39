#pragma once
#include "platform/db/Declare.h"

// Receipts of claim units IMREQUFT: one payment of the insurance corporation
// against the unit REQKND + REQNUM + URQNUM (groups "1", "3", "5", "C"), numbered
// RECNUM within it from 1 (cancelled receipts keep theirs). RECAMT is the amount
// received, VATAMT the fee deducted, MISAMT what was outstanding after it as the
// ledger computed it, RECDAT the payment date, RECPID who recorded it, RECTYP the
// method (code group "RET"). DELDAT/DELEID/REMARK mark a cancelled receipt,
// MAGDAT/MAGAID its closing.
// clang-format off
#define IMREQUFT_COLUMNS(X)                                                                                     \
    X(REQKND, T2) X(REQNUM, T12) X(URQNUM, T8) X(RECNUM, N0) X(VATAMT, N) X(RECAMT, N) X(MISAMT, N)             \
    X(RECDAT, T8) X(RECPID, T20) X(RECTYP, T2) X(DELDAT, T8) X(DELEID, T20) X(REMARK, T200) X(USETYP, T1)       \
    X(MAGDAT, T8) X(MAGAID, T20)
// clang-format on
QVS_DECLARE_TABLE(IMREQUFT, IMREQUFT_COLUMNS);

// The unit receipt record class. Reads fill REQKND to USETYP. Writers convert
// RECNUM, VATAMT, RECAMT and MISAMT to numbers before anything runs
// (db::ConversionError for an empty or non-numeric one) and return 0, also when no
// row matches; the updates reach cancelled receipts too.
class RIMREQUFT : public IMREQUFTRecord {
public:
    // The highest RECNUM of the unit, cancelled receipts included, into RECNUM
    // (empty when none); always 1.
    int MaxReceiptNumber(const QString& REQKND, const QString& REQNUM, const QString& URQNUM);
    // The unit's current receipts, by RECNUM.
    int ListByUnit(const QString& REQKND, const QString& REQNUM, const QString& URQNUM);
    // The sum of RECAMT of the unit's current receipts, as a one-element array,
    // empty when it has none; always 1.
    int SumByUnit(const QString& REQKND, const QString& REQNUM, const QString& URQNUM);

    // REQKND to USETYP of the row; the key is required (db::DbError otherwise).
    // Place "DN": the copy database.
    int Insert(const Row& row, const QString& place = {});
    // Insert under the next RECNUM of the unit (the row's RECNUM is ignored), put into
    // RECNUM: drawn and written under the table's lock, inside the caller's
    // transaction when one is open. Place "DN": the copy database.
    int InsertWithNextNumber(const Row& row, const QString& place = {});
    // Records the receipt under the next RECNUM and writes the sum of the unit's
    // current receipts (empty counts 0) into the unit's RECAMT, with its edit
    // stamps, in one transaction.
    int Receive(const Row& row);
    // DELDAT, DELEID and REMARK of receipt RECNUM, or with RECNUM empty of every
    // current receipt of the unit (earlier cancels keep theirs); edit stamps.
    int Cancel(const QString& REQKND, const QString& REQNUM, const QString& URQNUM, const QString& RECNUM,
               const QString& DELDAT, const QString& DELEID, const QString& REMARK);
    // Cancel, and the unit's RECAMT written anew, in one transaction.
    int CancelReceipt(const QString& REQKND, const QString& REQNUM, const QString& URQNUM, const QString& RECNUM,
                      const QString& DELDAT, const QString& DELEID, const QString& REMARK);
    // Holds receipt RECNUM to the transaction's end (inside one) and reads every
    // column of it, its closing stamps too: the hold is the read; 1 when it exists.
    int HoldByKey(const QString& REQKND, const QString& REQNUM, const QString& URQNUM, const QString& RECNUM);
    // Holds the unit's current receipts (cancelled ones left out) to the
    // transaction's end and reads every column of them, by RECNUM: one statement.
    int HoldReceipts(const QString& REQKND, const QString& REQNUM, const QString& URQNUM);
    // MAGDAT and MAGAID, with the edit stamps: mode "I" only on an open receipt, "D"
    // only on a closed one, any other mode always.
    // Returns the number of rows it changed.
    int UpdateClosing(const QString& REQKND, const QString& REQNUM, const QString& URQNUM, const QString& RECNUM,
                      const QString& MAGDAT, const QString& MAGAID, const QString& mode);

private:
    int insertRow(const Row& row, const QString& place);
};
