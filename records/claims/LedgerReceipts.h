#pragma once
// The writes of the sales ledger's receipt desk, each in one transaction: a
// receipt against a tax invoice or a claim unit with the totals, paid date and
// remark it leaves, and the cancel of one receipt with the totals written anew.
#include <QString>

#include <optional>

namespace claims {

// What the ledger shows of an invoice or unit: its sales amount, what it has
// received, the fees of its receipts and (a unit's) the corporation's recovery.
struct ReceiptShown {
    qint64 TAXAMT = 0, RECAMT = 0, VATAMT = 0, REDAMT = 0;
    bool operator==(const ReceiptShown&) const = default;
};

// One receipt as the desk takes it. Amounts are whole won; an empty one counts as
// 0. RECDAT empty with CLODAT set records only the workplace's closing date (the
// amounts are then taken as 0). REDAMT, the corporation's recovery, is kept on a
// claim unit only.
struct LedgerReceipt {
    QString RECAMT, VATAMT, REDAMT;
    QString RECDAT, CLODAT, RECTYP;
    QString MISTXT;  // the row's remark, stored as given (empty clears it)
    // The invoice or unit as the desk showed it; the receipt is refused (Changed)
    // when the held row no longer reads so.
    std::optional<ReceiptShown> shown;
};

enum class ReceiptResult {
    Received,
    Missing,    // the invoice or unit is gone or cancelled
    Exceeds,    // amount + fee + recovery above what is outstanding
    BadDate,    // a receipt or closing date that is no date
    BadAmount,  // an amount that is no whole number or is negative
    NoDate,     // neither a receipt date nor a closing date
    Changed,    // the invoice or unit no longer reads as shown
};

// What is still outstanding, as the ledger shows it: an invoice's TAXAMT less the
// received amounts and fees of its current receipts; a unit's REQAMT less those
// and its recovery REDAMT. Empty when the invoice or unit is gone or cancelled.
QString outstandingOfInvoice(const QString& TAXDAT, const QString& TAXNUM);
QString outstandingOfUnit(const QString& REQKND, const QString& REQNUM, const QString& URQNUM);

// Holds the invoice, then records the receipt under the next receipt number with
// the outstanding amount after it, then the invoice's fee and received sums of its
// current receipts, RECPID (with a receipt date) or MISUID (closing date alone)
// the login user, CLODAT and the method, RECDAT once received + fees meet TAXAMT
// (the receipt that pays the rest), and the remark. A refusal writes nothing;
// with Changed, `now` gets what the invoice reads instead of `receipt.shown`.
ReceiptResult receiveOnInvoice(const QString& TAXDAT, const QString& TAXNUM, const LedgerReceipt& receipt,
                               ReceiptShown* now = nullptr);
// The same for a unit: its received sum, REDAMT grown by this recovery, RECPID or
// MISUID, RECDAT once received + recovery meet REQAMT, and the remark.
ReceiptResult receiveOnUnit(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                            const LedgerReceipt& receipt, ReceiptShown* now = nullptr);

// Cancels the current receipt RECNUM on DELDAT with the reason "수납취소" and writes
// the invoice's sums anew with RECDAT, RECPID, MISUID and CLODAT emptied and the
// method RECTYP. False, nothing written, when no such current receipt exists, or
// (told in `refusal`, closedDepositRefusal) when the daily closing closed it: the
// receipt is held from the first statement, as the closing holds it.
bool cancelInvoiceReceipt(const QString& TAXDAT, const QString& TAXNUM, const QString& RECNUM,
                          const QString& DELDAT, const QString& RECTYP, QString* refusal = nullptr);
// The same for a unit: its received sum anew, REDAMT less the recovery given
// (never below 0; empty takes nothing off), RECDAT, RECPID and MISUID emptied.
bool cancelUnitReceipt(const QString& REQKND, const QString& REQNUM, const QString& URQNUM, const QString& RECNUM,
                       const QString& DELDAT, const QString& REDAMT, QString* refusal = nullptr);

// A whole-won amount as typed ("," allowed): empty is 0; false for anything that
// is no whole number.
bool parseWon(const QString& text, qint64& value);

// A "YYYYMMDD" text that names a real day.
bool isDay(const QString& ymd);

}  // namespace claims
