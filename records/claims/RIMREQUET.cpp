/*
 * Reads and writes claim units with one Query per statement, built from fixed SQL text and bound
 * values. Updates of a single unit go through updateUnit, which the exchange copy class shares;
 * UpdateClosing and Cancel build their own statements because they need an extra condition or a
 * wider reach. The numbered inserts check their input, then read the highest number and insert its
 * successor inside one SerialScope, and set the record's own fields only after its commit. The two
 * helpers that read the highest number take the handling and the place, so that the number is read
 * where the row will be written.
 */
#include "records/claims/RIMREQUET.h"
#include "platform/core/Settings.h"
#include "platform/db/Transaction.h"
#include "records/claims/ClaimNumbers.h"
#include "records/claims/ClaimStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

// Besides the key: the unit numbers of a group and date, the claim numbers of a day
// over every group, and the units of a group received in a period.
QVS_DEFINE_TABLE(IMREQUET, IMREQUET_COLUMNS, db::Stamps::Entry, "REQKND, REQNUM, URQNUM",
                 {{.name = "IMREQUET_URQ", .columns = "REQKND, URQNUM"},
                  {.name = "IMREQUET_REQ", .columns = "REQNUM"},
                  {.name = "IMREQUET_REC", .columns = "REQKND, RECDAT"}});

namespace {

// Shared by SelectByKey, HoldByKey, ListUnits and HoldUnits, so a change here changes what all
// four fill. MAGDAT is included so that a caller holding a unit can see whether it is closed. The
// long texts are left to ReadTextIMREQUET.
const char* const kUnitFields = "REQKND, REQNUM, URQNUM, REQAMT, REQCNT, FILENM, REDAMT, RECAMT, RECDAT, RECPID, "
                                "MISUID, CUSTCD, REQTYP, DELEID, DELDAT, MAGDAT";

// The full key of the table, so a statement with this condition reaches one unit at most.
std::vector<db::Col> unitKey(const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    return {{"REQKND", reqknd}, {"REQNUM", reqnum}, {"URQNUM", urqnum}};
}

// MAX compares text, which gives the highest serial because the numbers have one width: of
// "24031507" and "24031512" the second wins. Cancelled units are not filtered out, so their
// numbers are not drawn again.
QString highestUnitNumber(Handling h, const QString& reqknd, const QString& prefix, const QString& place)
{
    Query q(h, place);
    // An aggregate without GROUP BY gives one row even when nothing matches, with NULL as its
    // value. REQNUM > ' ' drops both blank and NULL claim numbers, since a comparison with NULL is
    // not true.
    q << "SELECT MAX(URQNUM) AS URQNUM"
      << "  FROM IMREQUET"
      << " WHERE REQKND   = :REQKND"
      << "   AND URQNUM LIKE :URQNUM"
      << "   AND REQNUM   > ' '";
    q.bind("REQKND", reqknd).bindPrefix("URQNUM", prefix);
    return q.open() > 0 ? q.result().at(0, 0) : QString();
}

// There is no condition on REQKND: a number drawn for group "A" also moves the serial on for group
// "C". With "202403150007" in one group and "202403150012" in another, the result is the second.
QString highestNumberOfDay(Handling h, const QString& date, const QString& place)
{
    Query q(h, place);
    // The LIKE finds the day's numbers through the index; the SUBSTR keeps the exact
    // test of the first eight characters.
    q << "SELECT MAX(REQNUM) AS REQNUM"
      << "  FROM IMREQUET"
      << " WHERE REQNUM LIKE :REQDAY"
      << "   AND " + q.d().substr("REQNUM", "1", "8") + " = :REQDAT";
    q.bindPrefix("REQDAY", date).bind("REQDAT", date);
    return q.open() > 0 ? q.result().at(0, 0) : QString();
}

}  // namespace

// The caller chooses the stamps: Audit::Edit for changes to the unit's data, Audit::None for texts
// and file names. The result does not tell whether a row matched; UpdateClosing counts its rows
// for that reason.
int IMREQUETStatements::updateUnit(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                                   const std::vector<db::Col>& cols, Audit audit)
{
    Query q(Handling::None);
    q.update(IMREQUET, cols, audit);
    q.where(unitKey(reqknd, reqnum, urqnum));
    q.exec();
    return 0;
}

int RIMREQUET::SelectByKey(const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    Query q(Handling::None);
    q << QStringLiteral("SELECT %1").arg(QLatin1String(kUnitFields)) << "  FROM IMREQUET";
    q.where(unitKey(reqknd, reqnum, urqnum));
    return readOne(q);
}

int RIMREQUET::HoldByKey(const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    Query q(Handling::None);
    // The hold is written in two places, at the table name here and as the last line of the
    // statement below, because SQL dialects put a row lock in one or the other. Keep both when
    // changing the statement.
    q << QStringLiteral("SELECT %1").arg(QLatin1String(kUnitFields))
      << "  FROM " + q.d().heldTable(QStringLiteral("IMREQUET"));
    q.where(unitKey(reqknd, reqnum, urqnum));
    q << q.holdLine("RIMREQUET.HoldByKey");
    return readOne(q);
}

// Takes no lock, so another user may draw the next number right after this read. Use it for
// display; InsertWithNextUnitNumber does its own read under the lock.
int RIMREQUET::MaxUnitNumber(const QString& reqknd, const QString& prefix)
{
    URQNUM.setText(highestUnitNumber(Handling::None, reqknd, prefix, {}));
    return 1;
}

// A read without a lock, as in MaxUnitNumber; the number that counts is drawn in
// InsertWithNextDayNumber.
int RIMREQUET::MaxClaimNumberOfDay(const QString& date)
{
    REQNUM.setText(highestNumberOfDay(Handling::None, date, {}));
    return 1;
}

namespace {

// The current units of a group, narrowed by the claim and the unit number when
// given; held until the open transaction ends with `hold`.
Query currentUnits(const QString& reqknd, const QString& reqnum, const QString& urqnum, bool hold)
{
    Query q(Handling::None);
    q << QStringLiteral("SELECT %1").arg(QLatin1String(kUnitFields))
      << "  FROM " + (hold ? q.d().heldTable(QStringLiteral("IMREQUET")) : QStringLiteral("IMREQUET"))
      << " WHERE REQKND   = :REQKND"
      << "   AND " + q.d().isEmpty("DELDAT");
    q.bind("REQKND", reqknd);
    q.opt(reqnum, "   AND REQNUM   = :REQNUM");
    q.opt(urqnum, "   AND URQNUM   = :URQNUM");
    // The order must be added before the hold line, which ends the statement.
    q.orderBy("REQKND, REQNUM, URQNUM");
    if (hold)
        q << q.holdLine("RIMREQUET.HoldUnits");
    return q;
}

}  // namespace

int RIMREQUET::ListUnits(const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    Query q = currentUnits(reqknd, reqnum, urqnum, false);
    return readList(q);
}

int RIMREQUET::HoldUnits(const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    Query q = currentUnits(reqknd, reqnum, urqnum, true);
    return readList(q);
}

int RIMREQUET::ListCurrentFileNames()
{
    Query q(Handling::None);
    // FILENM > ' ' leaves out units without a file whether the column is blank or NULL.
    q << "SELECT DISTINCT FILENM"
      << "  FROM IMREQUET"
      << " WHERE " + q.d().isEmpty("DELDAT") << "   AND FILENM > ' '";
    q.orderBy("FILENM");
    return readList(q);
}

// The three conditions are the full key, so SUM never adds up several units. It is there because
// an aggregate returns a row even for a missing or cancelled unit, with NULL sums.
int RIMREQUET::SumReceived(const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    Query q(Handling::None);
    q << "SELECT SUM(REDAMT) AS REDAMT, SUM(RECAMT) AS RECAMT"
      << "  FROM IMREQUET"
      << " WHERE REQKND   = :REQKND"
      << "   AND REQNUM   = :REQNUM"
      << "   AND URQNUM   = :URQNUM"
      << "   AND " + q.d().isEmpty("DELDAT");
    q.bind("REQKND", reqknd).bind("REQNUM", reqnum).bind("URQNUM", urqnum);
    return readList(q);
}

int RIMREQUET::insertRow(const Row& row, const QString& place)
{
    // The closing fields and the long texts are left out as well, so a new unit starts open
    // whatever the row carries, and its texts are set later by their own updates.
    std::vector<db::Col> cols = db::values(row, {"REQKND", "REQNUM", "URQNUM", "REQAMT", "REQCNT", "FILENM",
                                                 "REDAMT", "RECAMT", "RECDAT", "CUSTCD", "REQTYP", "DELEID",
                                                 "DELDAT"});
    cols.emplace_back("USETYP", "Y");
    Query q(Handling::DNCopy, place);
    q.insert(IMREQUET, cols, Audit::Entry);
    return write(q);
}

int RIMREQUET::Insert(const Row& row, const QString& place)
{
    db::requireKeyParts("RIMREQUET.Insert", {{"REQKND", row.REQKND}, {"REQNUM", row.REQNUM}, {"URQNUM", row.URQNUM}});
    return insertRow(row, place);
}

int RIMREQUET::InsertWithNextUnitNumber(const Row& row, const QString& reqdat, const QString& place)
{
    // All checks on the input run before the lock is taken, so a bad row does not make other users
    // wait. URQNUM is not asked for because it is drawn below.
    db::requireKeyParts("RIMREQUET.InsertWithNextUnitNumber", {{"REQKND", row.REQKND}, {"REQNUM", row.REQNUM}});
    claims::requireDate("RIMREQUET.InsertWithNextUnitNumber", reqdat);
    claims::requireNumbers(IMREQUET, db::values(row, {"REQAMT", "REDAMT", "RECAMT"}));
    // Drops the century: "20240315" becomes "240315", which leaves two of the eight characters of
    // URQNUM for the serial.
    const QString prefix = reqdat.mid(2);
    Row numbered = row;
    {
        // Reading the highest number and inserting must happen under one lock. Otherwise two users
        // could both read "24031507" and both write "24031508"; the table's key would not stop
        // them when their claim numbers differ, since REQNUM is part of it.
        db::SerialScope lock(QStringLiteral("IMREQUET"), Handling::DNCopy, place);
        numbered.URQNUM = claims::nextNumber(highestUnitNumber(Handling::DNCopy, row.REQKND, prefix, place), prefix,
                                             2, claims::kUnitsExhausted);
        insertRow(numbered, place);
        lock.commit();
    }
    // Set only after the commit, so an exception in the block leaves the field as it was.
    URQNUM.setText(numbered.URQNUM);
    return 0;
}

int RIMREQUET::InsertWithNextDayNumber(const Row& row, const QString& date, const QString& place)
{
    // Only the group is required, because both other key parts are set here.
    db::requireKeyParts("RIMREQUET.InsertWithNextDayNumber", {{"REQKND", row.REQKND}});
    claims::requireDate("RIMREQUET.InsertWithNextDayNumber", date);
    claims::requireNumbers(IMREQUET, db::values(row, {"REQAMT", "REDAMT", "RECAMT"}));
    Row numbered = row;
    // Every hand-registered unit of a day gets this same URQNUM, so REQNUM alone keeps their keys
    // apart.
    numbered.URQNUM = date;
    {
        db::SerialScope lock(QStringLiteral("IMREQUET"), Handling::DNCopy, place);
        // Eight characters of date and four of serial fill the twelve of REQNUM: after
        // "202403150011" comes "202403150012". The message tells the user that a day takes at most
        // 9999 numbers and that nothing was saved.
        numbered.REQNUM = claims::nextNumber(
            highestNumberOfDay(Handling::DNCopy, date, place), date, 4,
            QStringLiteral("청구번호는 하루 9999건을 초과할 수 없습니다. (일자 %1) 저장된 자료는 없습니다.").arg(date));
        insertRow(numbered, place);
        lock.commit();
    }
    REQNUM.setText(numbered.REQNUM);
    URQNUM.setText(numbered.URQNUM);
    return 0;
}

int RIMREQUET::UpdateAmounts(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                             const QString& reqamt, const QString& reqcnt)
{
    return updateUnit(reqknd, reqnum, urqnum, {{"REQAMT", reqamt}, {"REQCNT", reqcnt}}, Audit::Edit);
}

int RIMREQUET::UpdateReceipt(const Row& row)
{
    return updateUnit(row.REQKND, row.REQNUM, row.URQNUM, db::values(row, {"REDAMT", "RECAMT", "RECPID", "MISUID"}),
                      Audit::Edit);
}

int RIMREQUET::UpdateReceiptWithDate(const Row& row)
{
    return updateUnit(row.REQKND, row.REQNUM, row.URQNUM,
                      db::values(row, {"REDAMT", "RECAMT", "RECDAT", "RECPID", "MISUID"}), Audit::Edit);
}

int RIMREQUET::Cancel(const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    // MAGDAT is not looked at in this method. A caller that must spare closed units decides on the
    // rows of HoldUnits first, in the same transaction.
    db::requireKeyParts("RIMREQUET.Cancel", {{"REQNUM", reqnum}});
    Query q(Handling::None);
    // No edit stamps are needed, as DELEID and DELDAT themselves record who cancelled and when.
    q.update(IMREQUET, {{"DELEID", G_UserId}, {"DELDAT", db::auditStamp()}}, Audit::None);
    q.where({{"REQNUM", reqnum}});
    q.opt(reqknd, "   AND REQKND   = :REQKND");
    q.opt(urqnum, "   AND URQNUM   = :URQNUM");
    return write(q);
}

int RIMREQUET::Update(const Row& row)
{
    // DELEID and DELDAT come from the row too, so a row with an empty DELDAT makes a cancelled
    // unit current again. Fill the row from a read before changing single fields.
    std::vector<db::Col> cols = db::values(row, {"REQAMT", "REQCNT", "FILENM", "REDAMT", "RECAMT", "RECDAT", "CUSTCD",
                                                 "REQTYP", "DELEID", "DELDAT"});
    // Emptied whatever the row carries; UpdateReceipt or UpdateReceiptWithDate sets them again.
    cols.emplace_back("RECPID", QString());
    cols.emplace_back("MISUID", QString());
    return updateUnit(row.REQKND, row.REQNUM, row.URQNUM, cols, Audit::Edit);
}

int RIMREQUET::UpdateUseType(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                             const QString& usetyp)
{
    return updateUnit(reqknd, reqnum, urqnum, {{"USETYP", usetyp}}, Audit::Edit);
}

int RIMREQUET::UpdateReceiptDate(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                                 const QString& recdat)
{
    return updateUnit(reqknd, reqnum, urqnum, {{"RECDAT", recdat}}, Audit::Edit);
}

// The state is tested in the UPDATE itself, so no other user can close or reopen the unit between
// a test and the write.
int RIMREQUET::UpdateClosing(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                             const QString& magdat, const QString& magaid, const QString& mode)
{
    Query q(Handling::None);
    q.update(IMREQUET, {{"MAGDAT", magdat}, {"MAGAID", magaid}}, Audit::Edit);
    q.where(unitKey(reqknd, reqnum, urqnum));
    if (mode == QLatin1String("I"))
        q << "   AND " + q.d().isEmpty("MAGDAT");
    else if (mode == QLatin1String("D"))
        q << "   AND " + q.d().notEmpty("MAGDAT");
    // With mode "I" on a unit that is already closed no row matches and the result is 0, which is
    // how the caller learns that nothing was changed.
    return int(writeCount(q));
}

int RIMREQUET::UpdateHeaderRecord(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                                  const QString& remark)
{
    return updateUnit(reqknd, reqnum, urqnum, {{"REMARK", remark}}, Audit::None);
}

int RIMREQUET::UpdateCancerHeaderRecords(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                                         const QString& remark, const QString& remak2)
{
    return updateUnit(reqknd, reqnum, urqnum, {{"REMARK", remark}, {"REMAK2", remak2}}, Audit::None);
}

int RIMREQUET::UpdateOutstandingRemark(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                                       const QString& mistxt)
{
    return updateUnit(reqknd, reqnum, urqnum, {{"MISTXT", mistxt}}, Audit::None);
}

int RIMREQUET::ListOutstandingRemarks(const QString& from, const QString& to)
{
    Query q(Handling::None);
    // The test is IS NOT NULL and not a comparison with ' ' because MISTXT is a long text, which
    // not every database can compare. The alias X is handed to unitsClaimedIn for its conditions
    // on the period.
    q << "SELECT X.REQKND, X.REQNUM, X.URQNUM, X.MISTXT"
      << "  FROM IMREQUET X"
      << " WHERE X.MISTXT IS NOT NULL";
    claims::unitsClaimedIn(q, "X", from, to);
    q.orderBy("X.REQKND, X.REQNUM, X.URQNUM");
    return readList(q);
}

// Writes the same table as RIMREQUET, so the name appears in its ListCurrentFileNames while the
// unit is current.
int RIMREQUOT::UpdateFileName(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                              const QString& filenm)
{
    return updateUnit(reqknd, reqnum, urqnum, {{"FILENM", filenm}}, Audit::None);
}

QString ReadTextIMREQUET(const QString& reqknd, const QString& reqnum, const QString& urqnum, const QString& selector)
{
    // A column name cannot be bound like a value, so the selector only picks one of these fixed
    // names and never enters the SQL itself.
    const char* column = selector == QLatin1String("TXT1")   ? "REMARK"
                         : selector == QLatin1String("TXT2") ? "MISTXT"
                         : selector == QLatin1String("TXT3") ? "REMAK2"
                                                             : nullptr;
    if (!column)
        throw db::DbError(
            QStringLiteral("ReadTextIMREQUET: selector '%1' names no text (TXT1 to TXT3)").arg(selector));
    Query q(Handling::None);
    // Whichever column is chosen is returned under the name REMARK and read by position below.
    q << QStringLiteral("SELECT %1 REMARK").arg(QLatin1String(column)) << "  FROM IMREQUET";
    q.where(unitKey(reqknd, reqnum, urqnum));
    if (q.open() <= 0)
        return {};
    return q.result().at(0, 0);
}
