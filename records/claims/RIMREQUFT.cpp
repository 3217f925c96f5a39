/*
 * Records and cancels the receipts of claim units and keeps each unit's received amount in step
 * with them. Receive and CancelReceipt open a transaction, change the receipts through
 * InsertWithNextNumber or Cancel, and let rollIntoUnit write the new sum into the unit. Insert,
 * InsertWithNextNumber and Cancel called directly leave the unit's amount as it is. A cancelled
 * receipt stays in the table with DELDAT set, which takes it out of the lists and sums but keeps
 * its number in use.
 */
#include "records/claims/RIMREQUFT.h"
#include "platform/db/Transaction.h"
#include "records/claims/ClaimNumbers.h"
#include "records/claims/ClaimStatements.h"
#include "records/claims/RIMREQUET.h"

using db::Audit;
using db::Handling;
using db::Query;

// Besides the key: the receipts of a period.
QVS_DEFINE_TABLE(IMREQUFT, IMREQUFT_COLUMNS, db::Stamps::Entry, "REQKND, REQNUM, URQNUM, RECNUM",
                 {{.name = "IMREQUFT_REC", .columns = "RECDAT"}});

namespace {

// The fields ListByUnit fills. MAGDAT and MAGAID are not among them, so that list does not tell
// whether a receipt is closed.
const char* const kUnitReceiptFields = "REQKND, REQNUM, URQNUM, RECNUM, VATAMT, RECAMT, MISAMT, RECDAT, RECPID, "
                                       "RECTYP, DELDAT, DELEID, REMARK, USETYP";

// In IMREQUFT these three columns match all receipts of a unit; in IMREQUET, where rollIntoUnit
// uses them too, they are the full key of one unit.
std::vector<db::Col> ofUnit(const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    return {{"REQKND", reqknd}, {"REQNUM", reqnum}, {"URQNUM", urqnum}};
}

std::vector<db::Col> unitReceiptKey(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                                    const QString& recnum)
{
    return {{"REQKND", reqknd}, {"REQNUM", reqnum}, {"URQNUM", urqnum}, {"RECNUM", recnum}};
}

// Cancelled receipts count here. With receipts 1 to 3 and the third cancelled the result is still
// 3; leaving it out would give 3 again as the next number and collide with the key of the
// cancelled row.
QString highestUnitReceiptNumber(Handling h, const QString& reqknd, const QString& reqnum, const QString& urqnum,
                                 const QString& place)
{
    Query q(h, place);
    q << "SELECT MAX(RECNUM) AS RECNUM"
      << "  FROM IMREQUFT";
    q.where(ofUnit(reqknd, reqnum, urqnum));
    return q.open() > 0 ? q.result().at(0, 0) : QString();
}

// The unit's received amount from its current receipts.
void rollIntoUnit(const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    // The sum is taken afresh each time instead of adding a difference, so it is right after an
    // insert and after a cancel alike. With receipts of 30000 and 20000, cancelling the second
    // writes 30000 over 50000.
    RIMREQUFT sum;
    sum.SumByUnit(reqknd, reqnum, urqnum);
    // Without a current receipt the sum is NULL and reads as empty text, which cannot be converted
    // to an amount; the unit gets 0 instead.
    const QString recamt = sum.RECAMT.text().isEmpty() ? QStringLiteral("0") : sum.RECAMT.text();
    Query q(Handling::None);
    q.update(IMREQUET, {{"RECAMT", recamt}}, Audit::Edit);
    q.where(ofUnit(reqknd, reqnum, urqnum));
    q.exec();
}

}  // namespace

// Takes no lock; the number a receipt is stored under is drawn in InsertWithNextNumber.
int RIMREQUFT::MaxReceiptNumber(const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    RECNUM.setText(highestUnitReceiptNumber(Handling::None, reqknd, reqnum, urqnum, {}));
    return 1;
}

int RIMREQUFT::ListByUnit(const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    Query q(Handling::None);
    q << QStringLiteral("SELECT %1").arg(QLatin1String(kUnitReceiptFields)) << "  FROM IMREQUFT";
    q.where(ofUnit(reqknd, reqnum, urqnum));
    q << "   AND " + q.d().isEmpty("DELDAT");
    q.orderBy("REQKND, REQNUM, URQNUM, RECNUM");
    return readList(q);
}

// Gives one row even for a unit without current receipts, so test RECAMT for empty text rather
// than the returned count.
int RIMREQUFT::SumByUnit(const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    Query q(Handling::None);
    q << "SELECT SUM(RECAMT) AS RECAMT"
      << "  FROM IMREQUFT";
    q.where(ofUnit(reqknd, reqnum, urqnum));
    q << "   AND " + q.d().isEmpty("DELDAT");
    return readList(q);
}

int RIMREQUFT::insertRow(const Row& row, const QString& place)
{
    Query q(Handling::DNCopy, place);
    // The closing fields are left out, so a new receipt starts open even when the row was copied
    // from a closed one.
    q.insert(IMREQUFT, db::valuesExcept(row, {"MAGDAT", "MAGAID"}), Audit::Entry);
    return write(q);
}

int RIMREQUFT::Insert(const Row& row, const QString& place)
{
    db::requireKeyParts("RIMREQUFT.Insert", {{"REQKND", row.REQKND},
                                             {"REQNUM", row.REQNUM},
                                             {"URQNUM", row.URQNUM},
                                             {"RECNUM", row.RECNUM}});
    return insertRow(row, place);
}

int RIMREQUFT::InsertWithNextNumber(const Row& row, const QString& place)
{
    db::requireKeyParts("RIMREQUFT.InsertWithNextNumber",
                        {{"REQKND", row.REQKND}, {"REQNUM", row.REQNUM}, {"URQNUM", row.URQNUM}});
    // Amounts are checked before the lock, so a wrong one fails without holding up others.
    claims::requireNumbers(IMREQUFT, db::values(row, {"VATAMT", "RECAMT", "MISAMT"}));
    Row numbered = row;
    {
        // Without the lock two users could read the same highest number and the second insert
        // would fail on the key.
        db::SerialScope lock(QStringLiteral("IMREQUFT"), Handling::DNCopy, place);
        numbered.RECNUM = claims::nextSerial(
            highestUnitReceiptNumber(Handling::DNCopy, row.REQKND, row.REQNUM, row.URQNUM, place));
        insertRow(numbered, place);
        lock.commit();
    }
    RECNUM.setText(numbered.RECNUM);
    return 0;
}

int RIMREQUFT::Receive(const Row& row)
{
    // Puts the receipt and the unit's new sum into one transaction, so neither is stored without
    // the other.
    db::TransactionScope tx;
    InsertWithNextNumber(row);
    // Must follow the insert, or the sum would lack the new receipt.
    rollIntoUnit(row.REQKND, row.REQNUM, row.URQNUM);
    tx.commit();
    return 0;
}

int RIMREQUFT::Cancel(const QString& reqknd, const QString& reqnum, const QString& urqnum, const QString& recnum,
                      const QString& deldat, const QString& deleid, const QString& remark)
{
    Query q(Handling::None);
    q.update(IMREQUFT, {{"DELDAT", deldat}, {"DELEID", deleid}, {"REMARK", remark}}, Audit::Edit);
    if (recnum.isEmpty()) {
        // Receipts cancelled before keep their own date, user and text.
        q.where(ofUnit(reqknd, reqnum, urqnum));
        q << "   AND " + q.d().isEmpty("DELDAT");
    } else {
        // A receipt named by its number is marked by its key alone, whatever its DELDAT holds.
        q.where(unitReceiptKey(reqknd, reqnum, urqnum, recnum));
    }
    return write(q);
}

int RIMREQUFT::CancelReceipt(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                             const QString& recnum, const QString& deldat, const QString& deleid,
                             const QString& remark)
{
    db::TransactionScope tx;
    Cancel(reqknd, reqnum, urqnum, recnum, deldat, deleid, remark);
    // Runs after the marking, because the sum leaves out receipts by their DELDAT.
    rollIntoUnit(reqknd, reqnum, urqnum);
    tx.commit();
    return 0;
}

int RIMREQUFT::HoldByKey(const QString& reqknd, const QString& reqnum, const QString& urqnum, const QString& recnum)
{
    Query q(Handling::None);
    q << IMREQUFT.selectList() << "  FROM " + q.d().heldTable(QStringLiteral("IMREQUFT"));
    // RECNUM is trimmed and converted to a whole number, so " 3 " finds receipt 3.
    q.where({{"REQKND", reqknd},
             {"REQNUM", reqnum},
             {"URQNUM", urqnum},
             {"RECNUM", db::Value::whole(recnum.trimmed(), QStringLiteral("RECNUM"))}});
    q << q.holdLine("RIMREQUFT.HoldByKey");
    return readOne(q) > 0 ? 1 : 0;
}

int RIMREQUFT::HoldReceipts(const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    Query q(Handling::None);
    q << IMREQUFT.selectList() << "  FROM " + q.d().heldTable(QStringLiteral("IMREQUFT"));
    q.where({{"REQKND", reqknd}, {"REQNUM", reqnum}, {"URQNUM", urqnum}});
    q << "   AND " + q.d().isEmpty("DELDAT");
    // The hold line below has to stay last, after the order.
    q.orderBy("RECNUM");
    q << q.holdLine("RIMREQUFT.HoldReceipts");
    return readList(q);
}

// Works like the unit's UpdateClosing, for one receipt: the mode's condition is part of the
// UPDATE, and 0 means that the receipt is missing or was not in the state the mode asks for.
int RIMREQUFT::UpdateClosing(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                             const QString& recnum, const QString& magdat, const QString& magaid,
                             const QString& mode)
{
    Query q(Handling::None);
    q.update(IMREQUFT, {{"MAGDAT", magdat}, {"MAGAID", magaid}}, Audit::Edit);
    q.where(unitReceiptKey(reqknd, reqnum, urqnum, recnum));
    if (mode == QLatin1String("I"))
        q << "   AND " + q.d().isEmpty("MAGDAT");
    else if (mode == QLatin1String("D"))
        q << "   AND " + q.d().notEmpty("MAGDAT");
    return int(writeCount(q));
}
