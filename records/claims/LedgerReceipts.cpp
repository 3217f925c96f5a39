/*
 * Books and cancels receipts against tax invoices and claim units, and works out what is still
 * outstanding on either. A booking checks the typed values, holds the header row in a transaction,
 * adds up the receipts, refuses a stale or excessive payment, inserts the receipt and then writes
 * freshly added totals to the header. A cancellation holds the receipt instead, refuses a closed
 * deposit, and renews the header totals afterwards. Units follow the same path as invoices but
 * also carry a recovered amount, which is kept on the unit row and not on its receipts.
 */
#include "records/claims/LedgerReceipts.h"
#include "platform/core/Amount.h"
#include "records/claims/ClosedUnits.h"
#include <QDate>
#include <algorithm>
#include "platform/core/Settings.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/Value.h"
#include "records/claims/RIMREQTAT.h"
#include "records/claims/RIMREQTMT.h"
#include "records/claims/RIMREQUET.h"
#include "records/claims/RIMREQUFT.h"

namespace claims {

namespace {

// A stored amount in whole won; empty counts 0.
qint64 numericWon(const QString& amount) { return db::storedAmount(amount); }

QString won(qint64 v) { return QString::number(v); }

// Serves units as well as invoices; fees are what the tables hold as VATAMT.
struct InvoiceSums {
    qint64 fees = 0, received = 0;
};

InvoiceSums invoiceSums(const QString& taxdat, const QString& taxnum)
{
    RIMREQTAT s;
    s.SumByTaxInvoice(taxdat, taxnum);
    return {numericWon(s.VATAMT.text()), numericWon(s.RECAMT.text())};
}

// Fees and received amounts of the unit's current receipts.
InvoiceSums unitSums(const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    db::Query q(db::Handling::None);
    q << "SELECT SUM(VATAMT) AS VATAMT, SUM(RECAMT) AS RECAMT"
      << "  FROM IMREQUFT"
      << " WHERE REQKND   = :REQKND"
      << "   AND REQNUM   = :REQNUM"
      << "   AND URQNUM   = :URQNUM"
      << "   AND " + q.d().isEmpty("DELDAT");
    // Receipts with a deletion date are left out, so a cancelled receipt no longer counts towards
    // the unit.
    q.bind("REQKND", reqknd).bind("REQNUM", reqnum).bind("URQNUM", urqnum);
    // A SUM without GROUP BY gives one row even when no receipt matches; its null sums then read
    // as 0 below.
    if (q.open() <= 0)
        return {};
    return {numericWon(q.result().at(0, 0)), numericWon(q.result().at(1, 0))};
}

// Reads without holding the row, so it suits display only; the booking functions use HoldByKey and
// test DELDAT themselves.
bool currentInvoice(RIMREQTMT& invoice, const QString& taxdat, const QString& taxnum)
{
    return invoice.SelectByKey(taxdat, taxnum) > 0 && invoice.DELDAT.text().isEmpty();
}

bool currentUnit(RIMREQUET& unit, const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    return unit.SelectByKey(reqknd, reqnum, urqnum) > 0 && unit.DELDAT.text().isEmpty();
}

// The checked amounts of a receipt; a closing date alone takes none.
struct Checked {
    ReceiptResult result = ReceiptResult::Received;
    qint64 amount = 0, fee = 0, recovery = 0;
};

// Received as the result means only that the booking may go on. The dates are judged before the
// amounts, so a receipt with both wrong reports the date.
Checked check(const LedgerReceipt& r)
{
    Checked c;
    if (r.RECDAT.trimmed().isEmpty() && r.CLODAT.trimmed().isEmpty())
        return {.result = ReceiptResult::NoDate};
    // Either date may be missing, but one that is given must exist: "20240230" has eight digits
    // and is still refused.
    if ((!r.RECDAT.trimmed().isEmpty() && !isDay(r.RECDAT.trimmed())) ||
        (!r.CLODAT.trimmed().isEmpty() && !isDay(r.CLODAT.trimmed())))
        return {.result = ReceiptResult::BadDate};
    // Without a deposit date the amount texts are not even read, and all three amounts stay 0.
    if (r.RECDAT.trimmed().isEmpty())
        return c;
    // Zero is accepted in each amount; only unreadable or negative ones are refused.
    if (!parseWon(r.RECAMT, c.amount) || !parseWon(r.VATAMT, c.fee) || !parseWon(r.REDAMT, c.recovery) ||
        c.amount < 0 || c.fee < 0 || c.recovery < 0)
        return {.result = ReceiptResult::BadAmount};
    return c;
}

// True, with what the held row reads in `now`, when the receipt carries what its
// desk showed and the row no longer reads so.
bool changedSinceShown(const LedgerReceipt& r, const ReceiptShown& held, ReceiptShown* now)
{
    // A receipt that carries no shown figures skips the comparison altogether.
    if (!r.shown || *r.shown == held)
        return false;
    if (now)
        *now = held;
    return true;
}

}  // namespace

// Leaves the value untouched when the text cannot be read. An amount with a fraction is refused,
// not rounded.
bool parseWon(const QString& text, qint64& value)
{
    const std::optional<qint64> v = fmt::Amount(text, fmt::Fraction::Refuse);
    if (v)
        value = *v;
    return v.has_value();
}

// Does not trim, so callers must do so first; a blank at either end makes the length test fail.
bool isDay(const QString& ymd)
{
    return ymd.size() == 8 && QDate::fromString(ymd, QStringLiteral("yyyyMMdd")).isValid();
}

// An empty text means that there is no current invoice, while "0" means that it is settled. With
// 110000 billed, 100000 received and 1000 in fees, the answer is "9000".
QString outstandingOfInvoice(const QString& taxdat, const QString& taxnum)
{
    RIMREQTMT invoice;
    if (!currentInvoice(invoice, taxdat, taxnum))
        return {};
    const InvoiceSums s = invoiceSums(taxdat, taxnum);
    return won(numericWon(invoice.TAXAMT.text()) - s.received - s.fees);
}

// Subtracts the recovered amount of the unit row too, which the sums over the receipts do not
// contain.
QString outstandingOfUnit(const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    RIMREQUET unit;
    if (!currentUnit(unit, reqknd, reqnum, urqnum))
        return {};
    const InvoiceSums s = unitSums(reqknd, reqnum, urqnum);
    return won(numericWon(unit.REQAMT.text()) - s.received - s.fees - numericWon(unit.REDAMT.text()));
}

// Every refusal returns before the first write, and `now` is filled only when the result is
// Changed.
ReceiptResult receiveOnInvoice(const QString& taxdat, const QString& taxnum, const LedgerReceipt& receipt,
                               ReceiptShown* now)
{
    const Checked c = check(receipt);
    if (c.result != ReceiptResult::Received)
        return c.result;
    db::TransactionScope tx;
    RIMREQTMT invoice;
    // The invoice is held before its receipts are added up, so that the comparison, the limit and
    // the new totals all belong to the same held row.
    if (invoice.HoldByKey(taxdat, taxnum) <= 0 || !invoice.DELDAT.text().isEmpty())
        return ReceiptResult::Missing;
    const qint64 taxamt = numericWon(invoice.TAXAMT.text());
    const InvoiceSums before = invoiceSums(taxdat, taxnum);
    // As the ledger reads it: an invoice issued again from another stands received from its making.
    const ReceiptShown held{
        .TAXAMT = taxamt,
        .RECAMT = invoice.SAVTYP.text() == QLatin1String("2") ? numericWon(invoice.RECAMT.text()) : before.received,
        .VATAMT = before.fees};
    if (changedSinceShown(receipt, held, now))
        return ReceiptResult::Changed;
    const qint64 outstanding = taxamt - before.received - before.fees;
    // With 100000 billed, 60000 received and 1000 in fees, 39000 is outstanding: 38500 plus a fee
    // of 500 passes, one won more does not. The second condition lets a payment of zero through
    // even when the outstanding amount is negative, so a closing date can still be recorded.
    if (c.amount + c.fee > outstanding && c.amount + c.fee > 0)
        return ReceiptResult::Exceeds;

    // A closing date alone also inserts a receipt row, with zero amounts and an empty RECDAT. This
    // flag only decides which user field is filled and whether the receipt date may be set.
    const bool deposit = !receipt.RECDAT.trimmed().isEmpty();
    IMREQTATRow row;
    row.TAXDAT = taxdat;
    row.TAXNUM = taxnum;
    row.VATAMT = won(c.fee);
    row.RECAMT = won(c.amount);
    row.MISAMT = won(outstanding - c.amount - c.fee);
    row.RECDAT = receipt.RECDAT.trimmed();
    row.RECPID = G_UserId;
    row.RECTYP = receipt.RECTYP;
    row.USETYP = QStringLiteral("Y");
    // The row carries no RECNUM; the number is given by the insert.
    RIMREQTAT().InsertWithNextNumber(row);

    // Added up again after the insert, so that the header totals include the new receipt and match
    // the rows they summarise.
    const InvoiceSums after = invoiceSums(taxdat, taxnum);
    IMREQTMTRow totals;
    totals.TAXDAT = taxdat;
    totals.TAXNUM = taxnum;
    totals.VATAMT = won(after.fees);
    totals.RECAMT = won(after.received);
    // Exactly one of RECPID and MISUID names the user, depending on whether money came in or only
    // a closing date was given.
    totals.RECPID = deposit ? G_UserId : QString();
    totals.MISUID = deposit ? QString() : G_UserId;
    totals.CLODAT = receipt.CLODAT.trimmed();
    totals.RECTYP = receipt.RECTYP;
    RIMREQTMT().UpdateReceipt(totals);
    // The receipt date is that of the deposit which brings received amounts and fees exactly to
    // the billed amount; a partial payment does not set it.
    if (deposit && taxamt == after.received + after.fees)
        RIMREQTMT().UpdateReceiptDate(taxdat, taxnum, row.RECDAT);
    RIMREQTMT().UpdateOutstandingRemark(taxdat, taxnum, receipt.MISTXT);
    tx.commit();
    return ReceiptResult::Received;
}

// Follows receiveOnInvoice step by step, with the recovered amount as a third part of the payment.
// A change to the order of steps in one usually belongs in the other.
ReceiptResult receiveOnUnit(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                            const LedgerReceipt& receipt, ReceiptShown* now)
{
    const Checked c = check(receipt);
    if (c.result != ReceiptResult::Received)
        return c.result;
    db::TransactionScope tx;
    RIMREQUET unit;
    if (unit.HoldByKey(reqknd, reqnum, urqnum) <= 0 || !unit.DELDAT.text().isEmpty())
        return ReceiptResult::Missing;
    const qint64 reqamt = numericWon(unit.REQAMT.text());
    const qint64 recovered = numericWon(unit.REDAMT.text());
    const InvoiceSums before = unitSums(reqknd, reqnum, urqnum);
    if (changedSinceShown(
            receipt, {.TAXAMT = reqamt, .RECAMT = before.received, .VATAMT = before.fees, .REDAMT = recovered}, now))
        return ReceiptResult::Changed;
    const qint64 outstanding = reqamt - before.received - before.fees - recovered;
    // With 50000 claimed, 30000 received, 500 in fees and 4500 recovered, 15000 is outstanding; a
    // payment of 14000 with a recovery of 1000 just fits.
    const qint64 paying = c.amount + c.fee + c.recovery;
    if (paying > outstanding && paying > 0)
        return ReceiptResult::Exceeds;

    const bool deposit = !receipt.RECDAT.trimmed().isEmpty();
    IMREQUFTRow row;
    row.REQKND = reqknd;
    row.REQNUM = reqnum;
    row.URQNUM = urqnum;
    row.VATAMT = won(c.fee);
    row.RECAMT = won(c.amount);
    // The remainder takes the recovery into account, although the receipt row has no field set for
    // the recovery itself.
    row.MISAMT = won(outstanding - paying);
    row.RECDAT = receipt.RECDAT.trimmed();
    row.RECPID = G_UserId;
    row.RECTYP = receipt.RECTYP;
    row.USETYP = QStringLiteral("Y");
    RIMREQUFT().InsertWithNextNumber(row);

    const InvoiceSums after = unitSums(reqknd, reqnum, urqnum);
    IMREQUETRow totals;
    totals.REQKND = reqknd;
    totals.REQNUM = reqnum;
    totals.URQNUM = urqnum;
    // Recovery is a running total, the held figure plus this payment, because unitSums() does not
    // bring it back from the receipts. Reading it before the hold could lose another booking's
    // share.
    totals.REDAMT = won(recovered + c.recovery);
    totals.RECAMT = won(after.received);
    totals.RECPID = deposit ? G_UserId : QString();
    totals.MISUID = deposit ? QString() : G_UserId;
    RIMREQUET().UpdateReceipt(totals);
    if (deposit && reqamt == after.received + recovered + c.recovery)
        RIMREQUET().UpdateReceiptDate(reqknd, reqnum, urqnum, row.RECDAT);
    RIMREQUET().UpdateOutstandingRemark(reqknd, reqnum, urqnum, receipt.MISTXT);
    tx.commit();
    return ReceiptResult::Received;
}

namespace {

// Compares receipt numbers as numbers, so the same number written with leading zeros still
// matches.
bool currentReceiptOfInvoice(const QString& taxdat, const QString& taxnum, const QString& recnum)
{
    RIMREQTAT l;
    if (l.ListByTaxInvoice(taxdat, taxnum) <= 0)
        return false;
    for (int i = 0; i < l.RECNUM.count(); ++i)
        if (numericWon(l.RECNUM.at(i)) == numericWon(recnum))
            return true;
    return false;
}

bool currentReceiptOfUnit(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                          const QString& recnum)
{
    RIMREQUFT l;
    if (l.ListByUnit(reqknd, reqnum, urqnum) <= 0)
        return false;
    for (int i = 0; i < l.RECNUM.count(); ++i)
        if (numericWon(l.RECNUM.at(i)) == numericWon(recnum))
            return true;
    return false;
}

}  // namespace

// Returns false both for bad or unknown receipts and for closed deposits; only the second case
// fills `refusal`, so a caller can tell them apart by clearing it first.
bool cancelInvoiceReceipt(const QString& taxdat, const QString& taxnum, const QString& recnum,
                          const QString& deldat, const QString& rectyp, QString* refusal)
{
    // The number is parsed and written back as plain digits, and that form is the key for holding
    // and cancelling.
    qint64 n = 0;
    if (recnum.trimmed().isEmpty() || !parseWon(recnum, n))
        return false;
    db::TransactionScope tx;
    RIMREQTAT held;
    if (held.HoldByKey(taxdat, taxnum, won(n)) <= 0 || !currentReceiptOfInvoice(taxdat, taxnum, recnum))
        return false;
    // Judged on the dates of the held receipt row and before anything is written.
    if (const std::optional<qvs::Refused> closed =
            closedDepositRefusal(won(n), held.RECDAT.text(), held.MAGDAT.text())) {
        if (refusal)
            *refusal = closed->words;
        return false;
    }
    // Must come before the sums below, or the cancelled receipt would still count in the new
    // totals.
    RIMREQTAT().Cancel(taxdat, taxnum, won(n), deldat, G_UserId, QStringLiteral("수납취소"));
    RIMREQTMT invoice;
    // The cancellation is committed even when no invoice row is found; only the totals are then
    // skipped.
    if (invoice.SelectByKey(taxdat, taxnum) > 0) {
        const InvoiceSums after = invoiceSums(taxdat, taxnum);
        IMREQTMTRow totals;
        totals.TAXDAT = taxdat;
        totals.TAXNUM = taxnum;
        totals.VATAMT = won(after.fees);
        totals.RECAMT = won(after.received);
        totals.RECTYP = rectyp;
        RIMREQTMT().UpdateReceiptWithDate(totals);
    }
    tx.commit();
    return true;
}

// The caller must say how much recovery to take back in `redamt`, since receiveOnUnit stores none
// with the receipt. It has to be a readable amount of zero or more, or nothing is cancelled.
bool cancelUnitReceipt(const QString& reqknd, const QString& reqnum, const QString& urqnum, const QString& recnum,
                       const QString& deldat, const QString& redamt, QString* refusal)
{
    qint64 n = 0, takeOff = 0;
    if (recnum.trimmed().isEmpty() || !parseWon(recnum, n) || !parseWon(redamt, takeOff) || takeOff < 0)
        return false;
    db::TransactionScope tx;
    RIMREQUFT held;
    if (held.HoldByKey(reqknd, reqnum, urqnum, won(n)) <= 0 || !currentReceiptOfUnit(reqknd, reqnum, urqnum, recnum))
        return false;
    if (const std::optional<qvs::Refused> closed =
            closedDepositRefusal(won(n), held.RECDAT.text(), held.MAGDAT.text())) {
        if (refusal)
            *refusal = closed->words;
        return false;
    }
    RIMREQUFT().Cancel(reqknd, reqnum, urqnum, won(n), deldat, G_UserId, QStringLiteral("수납취소"));
    RIMREQUET unit;
    if (unit.SelectByKey(reqknd, reqnum, urqnum) > 0) {
        const InvoiceSums after = unitSums(reqknd, reqnum, urqnum);
        IMREQUETRow totals;
        totals.REQKND = reqknd;
        totals.REQNUM = reqnum;
        totals.URQNUM = urqnum;
        // Never falls below zero: 4500 less 1000 leaves 3500, and 4500 less 5000 leaves 0.
        totals.REDAMT = won(std::max<qint64>(0, numericWon(unit.REDAMT.text()) - takeOff));
        // Received amounts are added up afresh after the cancellation, unlike the recovery, which
        // is only reduced.
        totals.RECAMT = won(after.received);
        RIMREQUET().UpdateReceiptWithDate(totals);
    }
    tx.commit();
    return true;
}

}  // namespace claims
