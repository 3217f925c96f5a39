/*
 * Stores the receipts of tax invoices and keeps each invoice's totals in step with them. A new
 * receipt draws its serial under the table's lock; Receive and CancelReceipt then add up the
 * current receipts again and hand the sums to RIMREQTMT in the same transaction, so the totals are
 * always derived from the rows and not adjusted by differences. Cancelling fills DELDAT, which
 * takes a receipt out of the lists and sums but keeps its number in use. The hold methods belong
 * inside the caller's transaction, ahead of the updates that rely on what they read.
 */
#include "records/claims/RIMREQTAT.h"
#include "platform/core/Settings.h"
#include "platform/db/Transaction.h"
#include "platform/db/Value.h"
#include "records/claims/ClaimNumbers.h"
#include "records/claims/ClaimStatements.h"
#include "records/claims/RIMREQTMT.h"

using db::Audit;
using db::Handling;
using db::Query;

// Besides the key: the receipts of a period.
QVS_DEFINE_TABLE(IMREQTAT, IMREQTAT_COLUMNS, db::Stamps::Entry, "TAXDAT, TAXNUM, RECNUM",
                 {{.name = "IMREQTAT_REC", .columns = "RECDAT"}});

namespace {

const char* const kReceiptFields =
    "TAXDAT, TAXNUM, RECNUM, VATAMT, RECAMT, MISAMT, RECDAT, RECPID, RECTYP, DELDAT, DELEID, REMARK";

std::vector<db::Col> receiptKey(const QString& taxdat, const QString& taxnum, const QString& recnum)
{
    return {{"TAXDAT", taxdat}, {"TAXNUM", taxnum}, {"RECNUM", recnum}};
}

// DELDAT is deliberately not tested: with receipts 1 and 2 current and 3 cancelled the result is
// 3, so the next receipt becomes 4 and no number is used twice.
QString highestReceiptNumber(Handling h, const QString& taxdat, const QString& taxnum, const QString& place)
{
    Query q(h, place);
    q << "SELECT MAX(RECNUM) AS RECNUM"
      << "  FROM IMREQTAT"
      << " WHERE TAXDAT   = :TAXDAT"
      << "   AND TAXNUM   = :TAXNUM";
    q.bind("TAXDAT", taxdat).bind("TAXNUM", taxnum);
    // MAX without GROUP BY gives one row even for an invoice without receipts, its value then
    // being NULL; the other branch covers a query that gives no row.
    return q.open() > 0 ? q.result().at(0, 0) : QString();
}

// A row of the invoice with the sums of its current receipts (empty counts 0) in
// VATAMT and RECAMT.
IMREQTMTRow invoiceTotals(const QString& taxdat, const QString& taxnum)
{
    // A separate record takes the sums, so the fields of the calling object stay as they are. Call
    // this after the receipt was written or cancelled, or the sums miss that change.
    RIMREQTAT sums;
    sums.SumByTaxInvoice(taxdat, taxnum);
    IMREQTMTRow row;
    row.TAXDAT = taxdat;
    row.TAXNUM = taxnum;
    // Both sums are empty once the last current receipt is cancelled; the number columns of the
    // invoice then get 0.
    row.VATAMT = sums.VATAMT.text().isEmpty() ? QStringLiteral("0") : sums.VATAMT.text();
    row.RECAMT = sums.RECAMT.text().isEmpty() ? QStringLiteral("0") : sums.RECAMT.text();
    return row;
}

// Lets the settlement test in Receive add and compare integers instead of texts.
qint64 wholeWon(const QString& amount) { return db::storedAmount(amount); }

}  // namespace

int RIMREQTAT::MaxReceiptNumber(const QString& taxdat, const QString& taxnum)
{
    // Read without a lock, so another workstation may take the following number at any moment;
    // InsertWithNextNumber does not rely on this value and reads its own.
    RECNUM.setText(highestReceiptNumber(Handling::None, taxdat, taxnum, {}));
    return 1;
}

int RIMREQTAT::ListByTaxInvoice(const QString& taxdat, const QString& taxnum)
{
    Query q(Handling::None);
    q << QStringLiteral("SELECT %1").arg(QLatin1String(kReceiptFields))
      << "  FROM IMREQTAT"
      << " WHERE TAXDAT   = :TAXDAT"
      << "   AND TAXNUM   = :TAXNUM"
      << "   AND " + q.d().isEmpty("DELDAT");
    q.bind("TAXDAT", taxdat).bind("TAXNUM", taxnum);
    q.orderBy("TAXDAT, TAXNUM, RECNUM");
    return readList(q);
}

int RIMREQTAT::SumByTaxInvoice(const QString& taxdat, const QString& taxnum)
{
    // A sum over no row is NULL on every engine: empty sums when nothing is current.
    Query q(Handling::None);
    // The sums keep the column names because invoiceTotals picks them up from the fields VATAMT
    // and RECAMT.
    q << "SELECT SUM(VATAMT) AS VATAMT, SUM(RECAMT) AS RECAMT"
      << "  FROM IMREQTAT"
      << " WHERE TAXDAT   = :TAXDAT"
      << "   AND TAXNUM   = :TAXNUM"
      << "   AND " + q.d().isEmpty("DELDAT");
    q.bind("TAXDAT", taxdat).bind("TAXNUM", taxnum);
    return readList(q);
}

int RIMREQTAT::insertRow(const Row& row, const QString& place)
{
    Query q(Handling::DNCopy, place);
    // Closing stamps in the passed row are ignored; they are written by UpdateClosing alone.
    q.insert(IMREQTAT, db::valuesExcept(row, {"MAGDAT", "MAGAID"}), Audit::Entry);
    return write(q);
}

int RIMREQTAT::Insert(const Row& row, const QString& place)
{
    db::requireKeyParts("RIMREQTAT.Insert", {{"TAXDAT", row.TAXDAT}, {"TAXNUM", row.TAXNUM}, {"RECNUM", row.RECNUM}});
    return insertRow(row, place);
}

int RIMREQTAT::InsertWithNextNumber(const Row& row, const QString& place)
{
    db::requireKeyParts("RIMREQTAT.InsertWithNextNumber", {{"TAXDAT", row.TAXDAT}, {"TAXNUM", row.TAXNUM}});
    // A bad amount fails here, before the table is locked and a number drawn.
    claims::requireNumbers(IMREQTAT, db::values(row, {"VATAMT", "RECAMT", "MISAMT"}));
    Row numbered = row;
    {
        // Reading the highest number and inserting must both lie inside the lock: two workstations
        // that each read 4 would otherwise both write receipt 5. The braces end the lock before
        // the field is set.
        db::SerialScope lock(QStringLiteral("IMREQTAT"), Handling::DNCopy, place);
        // The number is read with the same handling and place as the insert, so it follows the
        // rows of the database that the receipt goes to.
        numbered.RECNUM = claims::nextSerial(highestReceiptNumber(Handling::DNCopy, row.TAXDAT, row.TAXNUM, place));
        insertRow(numbered, place);
        lock.commit();
    }
    RECNUM.setText(numbered.RECNUM);
    return 0;
}

int RIMREQTAT::Receive(const Row& row, const QString& clodat)
{
    // The insert joins this transaction, so an exception in a later step leaves neither the
    // receipt nor half-written totals.
    db::TransactionScope tx;
    InsertWithNextNumber(row);
    // Must follow the insert, so that the new receipt is in the sums.
    IMREQTMTRow totals = invoiceTotals(row.TAXDAT, row.TAXNUM);
    const bool deposit = !row.RECDAT.isEmpty();
    // The login user goes into one of the two columns and the other is emptied, since
    // UpdateReceipt writes both.
    totals.RECPID = deposit ? G_UserId : QString();
    totals.MISUID = deposit ? QString() : G_UserId;
    totals.CLODAT = clodat;
    totals.RECTYP = row.RECTYP;
    RIMREQTMT().UpdateReceipt(totals);
    // Read back because TAXAMT is not part of the totals.
    RIMREQTMT invoice;
    // The match must be exact. With TAXAMT 100000, receipts of 60000 and 39500 and a fee of 500
    // give 99500 + 500 and set the received date; without the second receipt the sum is 60000 and
    // RECDAT stays untouched.
    if (invoice.SelectByKey(row.TAXDAT, row.TAXNUM) == 1 &&
        wholeWon(invoice.TAXAMT) == wholeWon(totals.RECAMT) + wholeWon(totals.VATAMT))
        RIMREQTMT().UpdateReceiptDate(row.TAXDAT, row.TAXNUM, row.RECDAT);
    tx.commit();
    return 0;
}

int RIMREQTAT::Cancel(const QString& taxdat, const QString& taxnum, const QString& recnum, const QString& deldat,
                      const QString& deleid, const QString& remark)
{
    Query q(Handling::None);
    q.update(IMREQTAT, {{"DELDAT", deldat}, {"DELEID", deleid}, {"REMARK", remark}}, Audit::Edit);
    if (recnum.isEmpty()) {
        // Receipts cancelled before keep their own date, user and text.
        q.where({{"TAXDAT", taxdat}, {"TAXNUM", taxnum}});
        q << "   AND " + q.d().isEmpty("DELDAT");
    } else {
        // A named receipt is matched without the DELDAT test, so cancelling it a second time
        // replaces its date, user and text.
        q.where(receiptKey(taxdat, taxnum, recnum));
    }
    return write(q);
}

int RIMREQTAT::CancelReceipt(const QString& taxdat, const QString& taxnum, const QString& recnum,
                             const QString& deldat, const QString& deleid, const QString& remark,
                             const QString& rectyp)
{
    db::TransactionScope tx;
    Cancel(taxdat, taxnum, recnum, deldat, deleid, remark);
    // The fields left unset in this row matter: UpdateReceiptWithDate writes them too, and that is
    // what empties RECDAT, RECPID, MISUID and CLODAT. Of receipts 60000 and 40000, cancelling the
    // second leaves RECAMT 60000 and no received date.
    IMREQTMTRow totals = invoiceTotals(taxdat, taxnum);
    totals.RECTYP = rectyp;
    RIMREQTMT().UpdateReceiptWithDate(totals);
    tx.commit();
    return 0;
}

int RIMREQTAT::UpdateUseType(const QString& taxdat, const QString& taxnum, const QString& recnum,
                             const QString& usetyp)
{
    // No totals need writing afterwards, because SumByTaxInvoice does not look at USETYP.
    Query q(Handling::None);
    q.update(IMREQTAT, {{"USETYP", usetyp}}, Audit::Edit);
    q.where(receiptKey(taxdat, taxnum, recnum));
    return write(q);
}

int RIMREQTAT::HoldByKey(const QString& taxdat, const QString& taxnum, const QString& recnum)
{
    Query q(Handling::None);
    q << IMREQTAT.selectList() << "  FROM " + q.d().heldTable(QStringLiteral("IMREQTAT"));
    q.where({{"TAXDAT", taxdat}, {"TAXNUM", taxnum}, {"RECNUM", db::Value::whole(recnum.trimmed(), QStringLiteral("RECNUM"))}});
    // The hold has one part at the table name and one at the end of the statement; this one has to
    // come after every condition.
    q << q.holdLine("RIMREQTAT.HoldByKey");
    return readOne(q) > 0 ? 1 : 0;
}

int RIMREQTAT::HoldReceipts(const QString& taxdat, const QString& taxnum)
{
    Query q(Handling::None);
    q << IMREQTAT.selectList() << "  FROM " + q.d().heldTable(QStringLiteral("IMREQTAT"));
    q.where({{"TAXDAT", taxdat}, {"TAXNUM", taxnum}});
    q << "   AND " + q.d().isEmpty("DELDAT");
    q.orderBy("RECNUM");
    q << q.holdLine("RIMREQTAT.HoldReceipts");
    return readList(q);
}

int RIMREQTAT::UpdateClosing(const QString& taxdat, const QString& taxnum, const QString& recnum,
                             const QString& magdat, const QString& magaid, const QString& mode)
{
    Query q(Handling::None);
    q.update(IMREQTAT, {{"MAGDAT", magdat}, {"MAGAID", magaid}}, Audit::Edit);
    q.where(receiptKey(taxdat, taxnum, recnum));
    // The condition turns the row count into the answer: mode "I" on a receipt that is already
    // closed changes 0 rows and keeps the first closing's date and user.
    if (mode == QLatin1String("I"))
        q << "   AND " + q.d().isEmpty("MAGDAT");
    else if (mode == QLatin1String("D"))
        q << "   AND " + q.d().notEmpty("MAGDAT");
    return int(writeCount(q));
}
