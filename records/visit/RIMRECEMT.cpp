/*
 * Reads and writes the receipts of visits in IMRECEMT and supplies the SQL fragments for balances
 * and owed amounts. Single receipts are addressed by visit key, date and number through
 * receiptKey; the lists and sums build their conditions from the arguments given. Rows for
 * insertion and full update pass through storedForm, which masks the card number. New numbers are
 * drawn under a serial lock, and the closing methods mark receipts only where their closing state
 * allows it. REMARK is left out of the reads and the inserts.
 */
#include "records/visit/RIMRECEMT.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "platform/text/CardNumber.h"
#include "records/visit/ReceptionStatements.h"
#include "records/visit/VisitRules.h"

using db::Audit;
using db::Col;
using db::Handling;
using db::Query;

// The visit key alone does not identify a receipt: RECDAT and RECNUM complete it. A statement
// keyed by the visit only can therefore touch several rows.
QVS_DEFINE_TABLE(IMRECEMT, IMRECEMT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, RECDAT, RECNUM",
                 {{.name = "IMRECEMT_REC", .columns = "RECDAT, RECNUM"},
                  {.name = "IMRECEMT_RCP", .columns = "RCPDAT"}});

namespace {

// The sums name the alias A, so every statement that uses them must read IMRECEMT as A.
const char* const kSums =
    "SUM(A.PKGAMT) AS PKGAMT, SUM(A.CSTAMT) AS CSTAMT, SUM(A.INSAMT) AS INSAMT, SUM(A.CADAMT) AS CADAMT, "
    "SUM(A.PADAMT) AS PADAMT, SUM(A.CASAMT) AS CASAMT, SUM(A.CARAMT) AS CARAMT";

// The visit key, the receipt date and the receipt number (a number).
std::vector<Col> receiptKey(std::vector<Col> key, const QString& recdat, const QString& recnum)
{
    key.emplace_back("RECDAT", recdat);
    // The number is trimmed and passed as a whole number, not as text, to match the numeric
    // column.
    key.emplace_back("RECNUM", db::Value::whole(recnum.trimmed(), QStringLiteral("RECNUM")));
    return key;
}

std::vector<Col> keyOfRow(const IMRECEMTRow& r)
{
    return receiptKey(VisitKey::of(r).cols(), r.RECDAT, r.RECNUM);
}

// Without a number yet, a constant "0" passes the check for RECNUM; the other key parts are
// checked either way.
void requireKey(const char* operation, const IMRECEMTRow& r, bool withNumber)
{
    db::requireKeyParts(operation, {{"PATNUM", r.PATNUM},
                                    {"EXMDAT", r.EXMDAT},
                                    {"EXMSBK", r.EXMSBK},
                                    {"EXMTYP", r.EXMTYP},
                                    {"EXMKND", r.EXMKND},
                                    {"EXMSEQ", r.EXMSEQ},
                                    {"RECDAT", r.RECDAT},
                                    {"RECNUM", withNumber ? r.RECNUM : QStringLiteral("0")}});
}

// The row as it is written: a card number only masked, so that no table and no
// error message that quotes the row holds a whole one.
IMRECEMTRow storedForm(const IMRECEMTRow& row)
{
    // Works on a copy, so the caller's row keeps the number it came with.
    IMRECEMTRow r = row;
    r.CARDNO = cardno::Masked(r.CARDNO);
    return r;
}

// Receipt numbers run on per date over every examinee: the receipts of RECDAT.
std::vector<Col> numberScope(const QString& recdat)
{
    return {{"RECDAT", recdat}};
}
// Goes with numberScope. MaxReceiptNumber and InsertWithNextNumber have to look at the same rows,
// or the highest number shown and the next one given would not agree.
const QString kNumberedRows = QStringLiteral("   AND PATNUM   > ' '");

// The result is 0 whether or not a row matched; a caller that needs to know whether the receipt
// exists has to read or hold it first.
int setOnReceipts(const std::vector<Col>& key, const std::vector<Col>& cols, Audit audit)
{
    Query q(Handling::None);
    q.update(IMRECEMT, cols, audit);
    q.where(key);
    q.exec();
    return 0;
}

}  // namespace

// What is still open on a receipt. With PKGAMT 50000, PADAMT 0, CSTAMT 10000, INSAMT 20000, CASAMT
// 15000 and CARAMT 0 it is 5000. CADAMT takes no part, and a null amount makes the whole balance
// null.
QString ReceiptBalance(const QString& a)
{
    return QStringLiteral("%1.PKGAMT + %1.PADAMT - %1.CSTAMT - %1.INSAMT - %1.CASAMT - %1.CARAMT").arg(a);
}

// An unpaid receipt owes whatever its balance, a paid one only from a balance of 5 on. That fits
// the rounding to tens in OwedAmount: a rest of 4 would round to 0 and is not reported.
QString OwingReceipt(const QString& a)
{
    return QStringLiteral("(%1.RCPTYP = 'N' OR (%1.RCPTYP = 'Y' AND %2 >= 5))").arg(a, ReceiptBalance(a));
}

// The balance is put in parentheses so that the rounding applies to the whole sum and not to its
// last term.
QString OwedAmount(const db::Dialect& d, const QString& a)
{
    return d.roundToTens(QStringLiteral("(%1)").arg(ReceiptBalance(a)));
}

// Writes only FROM and WHERE: the caller puts its select list before it and must bind :ORDDAT and
// :ORDDT2 itself. The kind of checkup is bound here when given.
void VisitDayReceipts(Query& q, const QString& exmtyp)
{
    q << "          FROM IMRESVMT A, IMRECEMT D"
      << "         WHERE A.ORDDAT >= :ORDDAT"
      << "           AND A.ORDDAT <= :ORDDT2"
      << "           AND A.PATNUM > ' '";
    q.opt(exmtyp, "           AND A.EXMTYP = :EXMTYP");
    // Only receipts dated on the visit day are joined; one written on a later day for the same
    // visit is not.
    q << "           AND A.STATUS IN ('B', 'D')"
      << "           AND " + visitJoin("D", "A") << "           AND D.RECDAT = A.ORDDAT";
}

int RIMRECEMT::SelectByKey(const VisitKey& key, const QString& recdat, const QString& recnum)
{
    Query q(Handling::None);
    q << IMRECEMT.selectExcept({"REMARK"}) << "  FROM IMRECEMT";
    q.where(receiptKey(key.cols(), recdat, recnum));
    return readOne(q);
}

// Reads the receipt and locks its row for the running transaction. Returns 1 when the row was
// found and 0 otherwise.
int RIMRECEMT::HoldByKey(const VisitKey& key, const QString& recdat, const QString& recnum)
{
    Query q(Handling::None);
    // The lock is asked for in two places, at the table name and at the end of the statement,
    // because databases differ in where they take it; the dialect fills in the one it needs.
    q << IMRECEMT.selectExcept({"REMARK"}) << "  FROM " + q.d().heldTable(QStringLiteral("IMRECEMT"));
    q.where(receiptKey(key.cols(), recdat, recnum));
    q << q.holdLine("RIMRECEMT.HoldByKey");
    return readOne(q) > 0 ? 1 : 0;
}

// Locks all receipts of the visit that are not cancelled, or only those of recdat when it is
// given.
int RIMRECEMT::HoldReceipts(const VisitKey& key, const QString& recdat)
{
    Query q(Handling::None);
    q << IMRECEMT.selectExcept({"REMARK"}) << "  FROM " + q.d().heldTable(QStringLiteral("IMRECEMT"));
    q.where(key.cols());
    q.opt(recdat, "   AND RECDAT   = :RECDAT");
    q << "   AND " + q.d().isEmpty("DELDAT");
    q << " ORDER BY RECDAT, RECNUM";
    // The hold line has to end the statement, after the ORDER BY.
    q << q.holdLine("RIMRECEMT.HoldReceipts");
    return readList(q);
}

// The visit key is ignored, since numbers run per date over all examinees. Cancelled receipts are
// included, so their numbers stay taken. On a day without receipts MAX gives null.
int RIMRECEMT::MaxReceiptNumber(const VisitKey&, const QString& recdat)
{
    Query q(Handling::None);
    q << "SELECT MAX(RECNUM) AS RECNUM"
      << "  FROM IMRECEMT";
    q.where(numberScope(recdat));
    q << kNumberedRows;
    return readAggregate(q, db::AggregateForm::Plain);
}

// Shared by the insert with a given number; the key must have been checked before, as nothing is
// checked here.
int RIMRECEMT::insertRow(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMRECEMT, db::valuesExcept(storedForm(row), {"REMARK"}), Audit::Entry);
    return write(q);
}

// Takes the number from the row, so the caller has to have chosen a free one for the date.
int RIMRECEMT::Insert(const Row& row, const QString& place)
{
    requireKey("RIMRECEMT.Insert", row, true);
    return insertRow(row, place);
}

// Chooses the number itself and ignores any RECNUM in the row. Afterwards the number is found in
// this object's RECNUM field, not in the return value, which is 0.
int RIMRECEMT::InsertWithNextNumber(const Row& row, const QString& place)
{
    requireKey("RIMRECEMT.InsertWithNextNumber", row, false);
    QString recnum;
    {
        // The lock spans both reading the highest number and inserting the row. Without it two
        // receptions could take the same number for one date.
        db::SerialScope lock(QStringLiteral("IMRECEMT"), Handling::DN, place);
        recnum = QString::number(db::insertWithNextNumber(Handling::DN, place, IMRECEMT,
                                                          db::valuesExcept(storedForm(row), {"REMARK", "RECNUM"}),
                                                          "RECNUM", numberScope(row.RECDAT), kNumberedRows,
                                                          Audit::Entry));
        // Committed before the scope ends, so the receipt is stored before its number is shown to
        // the caller.
        lock.commit();
    }
    // Set only after the commit; when the insert throws, the field keeps its former value.
    RECNUM.setText(recnum);
    return 0;
}

// Overwrites all the listed columns, so the caller passes a complete row as read before, not only
// the changed fields. The key, REMARK and the closing and cancelling columns are not touched.
int RIMRECEMT::Update(const Row& row)
{
    return setOnReceipts(
        keyOfRow(row),
        db::values(storedForm(row), {"RCPDAT", "RCPTYP", "STATUS", "INSUNO", "RECEID", "PKGCOD", "PKGAMT", "CSTAMT",
                                     "INSAMT", "CADAMT", "PADAMT", "CASAMT", "CARAMT", "ADDTYP", "VANTYP", "VANSEQ",
                                     "CARTYP", "CARDCD", "CARDNO", "CARDNM", "CARDYM", "CARDHB", "CARDAP", "CARDAT",
                                     "JNPYNO", "MEIPCD", "MEIPNM", "MEIPNO", "GAMGNO", "ANSCOD", "ANSMSG", "CUSTCD"}),
        Audit::Edit);
}

// Changes PADAMT and ADDTYP of one receipt and leaves the other amounts as they are, so the
// receipt's balance moves with PADAMT.
int RIMRECEMT::UpdatePaidAmount(const VisitKey& key, const QString& recdat, const QString& recnum,
                                const QString& padamt, const QString& addtyp)
{
    return setOnReceipts(receiptKey(key.cols(), recdat, recnum), {{"PADAMT", padamt}, {"ADDTYP", addtyp}}, Audit::Edit);
}

// Applies to every receipt of the visit, whatever its date or state, and leaves no edit stamp.
int RIMRECEMT::UpdateCustomer(const VisitKey& key, const QString& custcd)
{
    return setOnReceipts(key.cols(), {{"CUSTCD", custcd}}, Audit::None);
}

// Moves the visit's receipts of one day to another examination date. The key carries the new date
// and current the stored one: with key.EXMDAT "20240502" and current "20240501", rows of the 1st
// are found and set to the 2nd.
int RIMRECEMT::UpdateKeyDate(const VisitKey& key, const QString& recdat, const QString& current)
{
    // Both dates are demanded before the update, since one selects the rows and the other becomes
    // part of their key.
    db::requireKeyParts("RIMRECEMT.UpdateKeyDate", {{"EXMDAT", key.EXMDAT}, {"current EXMDAT", current}});
    return setOnReceipts({{"PATNUM", key.PATNUM},
                          {"EXMDAT", current},
                          {"EXMSBK", key.EXMSBK},
                          {"EXMTYP", key.EXMTYP},
                          {"EXMKND", key.EXMKND},
                          {"EXMSEQ", key.EXMSEQ},
                          {"RECDAT", recdat}},
                         {{"EXMDAT", key.EXMDAT}}, Audit::None);
}

// Sets the code on all receipts of the visit, like UpdateCustomer.
int RIMRECEMT::UpdatePackageCode(const VisitKey& key, const QString& pkgcod)
{
    return setOnReceipts(key.cols(), {{"PKGCOD", pkgcod}}, Audit::None);
}

// Removes the rows themselves instead of setting DELDAT. Number and ADDTYP narrow the deletion
// only when given; with both empty, all receipts of the visit on that date go.
int RIMRECEMT::Delete(const VisitKey& key, const QString& recdat, const QString& recnum, const QString& addtyp,
                      const QString& place)
{
    // opt would simply drop the date line for an empty date, and the deletion would then reach the
    // visit's receipts of every day.
    db::requireKeyParts("RIMRECEMT.Delete", {{"RECDAT", recdat}});
    Query q(Handling::DN, place);
    q.deleteFrom(IMRECEMT);
    q.where(key.cols());
    q.opt(recdat, "   AND RECDAT   = :RECDAT");
    q.optNum(recnum, "   AND RECNUM   = :RECNUM");
    q.opt(addtyp, "   AND ADDTYP   = :ADDTYP");
    return write(q);
}

// As Delete, but only receipts with RCPTYP 'N' go, so a paid one on the same day stays.
int RIMRECEMT::DeleteUnpaid(const VisitKey& key, const QString& recdat, const QString& addtyp)
{
    db::requireKeyParts("RIMRECEMT.DeleteUnpaid", {{"RECDAT", recdat}});
    Query q(Handling::DN);
    q.deleteFrom(IMRECEMT);
    q.where(key.cols());
    q.opt(recdat, "   AND RECDAT   = :RECDAT");
    q.opt(addtyp, "   AND ADDTYP   = :ADDTYP");
    q << "   AND RCPTYP   = 'N'";
    return write(q);
}

// Only the examinee is required. Each further key part narrows the list when it is given, so a key
// with PATNUM alone lists all the examinee's receipts that are not cancelled.
int RIMRECEMT::ListReceipts(const VisitKey& key, const QString& recdat, const QString& rcptyp, const QString& addtyp,
                            const QString& sort)
{
    Query q(Handling::None);
    q << IMRECEMT.selectExcept({"REMARK"}, QStringLiteral("A.")) << "  FROM IMRECEMT A"
      << " WHERE A.PATNUM = :PATNUM";
    q.bind("PATNUM", key.PATNUM);
    q.opt(key.EXMDAT, "   AND A.EXMDAT = :EXMDAT");
    q.opt(key.EXMSBK, "   AND A.EXMSBK = :EXMSBK");
    q.opt(key.EXMTYP, "   AND A.EXMTYP = :EXMTYP");
    q.opt(key.EXMKND, "   AND A.EXMKND = :EXMKND");
    q.opt(key.EXMSEQ, "   AND A.EXMSEQ = :EXMSEQ");
    q.opt(recdat, "   AND A.RECDAT = :RECDAT");
    q.opt(rcptyp, "   AND A.RCPTYP = :RCPTYP");
    q.opt(addtyp, "   AND A.ADDTYP = :ADDTYP");
    q << "   AND " + q.d().isEmpty("A.DELDAT");
    // Sort "KND" puts the kind first; the last argument is the default order, newest receipts
    // first.
    q.orderBy(sort, {{"KND", "A.EXMKND, A.RECDAT DESC, A.EXMSEQ"}}, "A.RECDAT DESC, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

// Adds up the paid receipts that fit the given key parts. There is no GROUP BY, so the database
// returns one row even when nothing matches, with null sums.
int RIMRECEMT::SumPaidReceipts(const VisitKey& key, const QString& recdat, const QString& recnum, const QString& addtyp)
{
    Query q(Handling::None);
    q << QStringLiteral("SELECT ") + QLatin1String(kSums) << "  FROM IMRECEMT A"
      << " WHERE A.PATNUM = :PATNUM";
    q.bind("PATNUM", key.PATNUM);
    q.opt(key.EXMDAT, "   AND A.EXMDAT = :EXMDAT");
    q.opt(key.EXMSBK, "   AND A.EXMSBK = :EXMSBK");
    q.opt(key.EXMTYP, "   AND A.EXMTYP = :EXMTYP");
    q.opt(key.EXMKND, "   AND A.EXMKND = :EXMKND");
    q.opt(key.EXMSEQ, "   AND A.EXMSEQ = :EXMSEQ");
    q.opt(recdat, "   AND A.RECDAT = :RECDAT");
    q.optNum(recnum, "   AND A.RECNUM = :RECNUM");
    q.opt(addtyp, "   AND A.ADDTYP = :ADDTYP");
    // A cancelled receipt no longer counts as paid.
    q << "   AND A.RCPTYP = 'Y'"
      << "   AND " + q.d().isEmpty("A.DELDAT");
    return readList(q);
}

// The period is that of the visit's ORDDAT, not of the receipt, so a payment made later still
// counts for its visit. A visit without a paid receipt has no row.
int RIMRECEMT::SumPaidReceiptsOfPeriod(const QString& orddat, const QString& orddt2)
{
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, " + QLatin1String(kSums)
      << "  FROM IMRESVMT V, IMRECEMT A"
      << " WHERE V.ORDDAT >= :ORDDAT"
      << "   AND V.ORDDAT <= :ORDDT2" << andVisitJoin("A", "V") << "   AND A.RCPTYP = 'Y'"
      << "   AND " + q.d().isEmpty("A.DELDAT")
      << " GROUP BY A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ";
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    return readList(q);
}

// All receipts of the examinee on one date, over all visits and including cancelled ones, as
// DELDAT is not tested.
int RIMRECEMT::ListDayReceipts(const QString& patnum, const QString& recdat, const QString&)
{
    Query q(Handling::None);
    q << IMRECEMT.selectExcept({"REMARK"}) << "  FROM IMRECEMT"
      << " WHERE PATNUM   = :PATNUM"
      << "   AND EXMKND   > ' '"
      << "   AND EXMSEQ   > ' '"
      << "   AND RECDAT   = :RECDAT";
    q.bind("PATNUM", patnum).bind("RECDAT", recdat);
    q.orderBy("RECDAT DESC, EXMKND, EXMSEQ");
    return readList(q);
}

// Fetches the day's receipts and the visit's receipts in one read. A receipt that meets both sides
// of the OR appears once, and the examinee condition holds for both sides.
int RIMRECEMT::ListDayAndVisitReceipts(const VisitKey& visit, const QString& recdat)
{
    Query q(Handling::None);
    q << IMRECEMT.selectExcept({"REMARK"}) << "  FROM IMRECEMT"
      << " WHERE PATNUM   = :PATNUM"
      << "   AND EXMKND   > ' '"
      << "   AND EXMSEQ   > ' '"
      << "   AND (RECDAT  = :RECDAT"
      << "        OR (EXMDAT = :EXMDAT AND EXMSBK = :EXMSBK AND EXMTYP = :EXMTYP"
      << "            AND EXMKND = :EXMKND AND EXMSEQ = :EXMSEQ))";
    q.bind("PATNUM", visit.PATNUM).bind("RECDAT", recdat).bind("EXMDAT", visit.EXMDAT);
    q.bind("EXMSBK", visit.EXMSBK).bind("EXMTYP", visit.EXMTYP).bind("EXMKND", visit.EXMKND);
    q.bind("EXMSEQ", visit.EXMSEQ);
    q.orderBy("RECDAT DESC, EXMKND, EXMSEQ");
    return readList(q);
}

// The bounds are the other way round from their names: recdt2 is the earlier date and recdat the
// later one. January is asked for with recdt2 "20240101" and recdat "20240131".
void reception::receiptDays(Query& q, const QString& leading, const QString& patnum, const QString& recdat,
                            const QString& recdt2)
{
    // The leading columns must end in a comma and may use only the grouped ones: kind, round and
    // RCPDAT.
    q << QStringLiteral("SELECT ") + leading + QLatin1String(kSums) << "  FROM IMRECEMT A"
      << " WHERE A.PATNUM = :PATNUM"
      << "   AND A.EXMKND > ' '"
      << "   AND A.EXMSEQ > ' '"
      << "   AND A.RECDAT > ' '"
      << "   AND A.RCPDAT >= :RECDT2"
      << "   AND A.RCPDAT <= :RECDAT"
      << "   AND " + q.d().isEmpty("A.DELDAT") << " GROUP BY A.EXMKND, A.EXMSEQ, A.RCPDAT";
    q.bind("PATNUM", patnum).bind("RECDAT", recdat).bind("RECDT2", recdt2);
}

// The days are payment days: RCPDAT is returned under the name RECDAT, so the RECDAT of these rows
// is not the receipt's own date.
int RIMRECEMT::ListReceiptDays(const QString& patnum, const QString& recdat, const QString& recdt2, const QString&)
{
    Query q(Handling::None);
    reception::receiptDays(q, QStringLiteral("A.EXMKND, A.EXMSEQ, A.RCPDAT AS RECDAT, "), patnum, recdat, recdt2);
    q.orderBy("A.RCPDAT DESC, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

// The day's receipts per examinee, kind, round and payment type, as selected by `columns`.
static void dayReceiptsByPatient(Query& q, const QString& columns, const QString& recdat, const QString& exmtyp,
                                 const QString& rcptyp, const QString& patnum = {})
{
    // The selected columns must come from the GROUP BY at the end or be aggregates.
    q << "SELECT " + columns << "  FROM IMRECEMT A, IMPATBAT B"
      << " WHERE A.RECDAT = :RECDAT"
      << "   AND A.PATNUM > ' '"
      << "   AND A.EXMDAT > ' '"
      << "   AND A.EXMSBK > ' '"
      << "   AND A.EXMTYP > ' '"
      << "   AND A.EXMKND > ' '"
      << "   AND A.EXMSEQ > ' '"
      << "   AND " + q.d().isEmpty("A.DELDAT");
    q.bind("RECDAT", recdat);
    q.opt(exmtyp, "   AND A.EXMTYP = :EXMTYP");
    // 'N' means owing, not just the stored type: a paid receipt with a balance of 5 or more is
    // listed too. Any other value is compared as stored, and an empty one lifts the condition.
    if (rcptyp == QLatin1String("N"))
        q << "   AND " + OwingReceipt(QStringLiteral("A"));
    else
        q.opt(rcptyp, "   AND A.RCPTYP = :RCPTYP");
    q.opt(patnum, "   AND A.PATNUM = :PATNUM");
    q << "   AND B.PATNUM = A.PATNUM"
      << "   AND B.RESNO  > ' '"
      << " GROUP BY B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ, A.RCPTYP";
}

// RCPTYP is part of the grouping, so an examinee with a paid and an unpaid receipt for one kind
// and round has two rows.
int RIMRECEMT::ListDayReceiptsByPatient(const QString& recdat, const QString& exmtyp, const QString& rcptyp,
                                        const QString&)
{
    Query q(Handling::None);
    dayReceiptsByPatient(q, QStringLiteral("A.PATNUM, B.PATNME, A.EXMKND, A.EXMSEQ, A.RCPTYP, ") + QLatin1String(kSums),
                         recdat, exmtyp, rcptyp);
    q << q.d().orderBy(q.d().nvl("B.PATNME", "''") + ", A.PATNUM, A.EXMKND, A.EXMSEQ, A.RCPTYP");
    return readList(q);
}

int RIMRECEMT::ListDayReceiptsOfExaminee(const QString& recdat, const QString& exmtyp, const QString& rcptyp,
                                         const QString& patnum)
{
    // An empty number would drop the examinee condition and list everybody's receipts of the day,
    // so it is refused with -1 before any query runs.
    if (patnum.isEmpty())
        return -1;
    Query q(Handling::None);
    dayReceiptsByPatient(q, QStringLiteral("A.PATNUM, B.PATNME, A.EXMKND, A.EXMSEQ, A.RCPTYP, ") + QLatin1String(kSums),
                         recdat, exmtyp, rcptyp, patnum);
    q << q.d().orderBy(q.d().nvl("B.PATNME", "''") + ", A.PATNUM, A.EXMKND, A.EXMSEQ, A.RCPTYP");
    return readList(q);
}

// Counts the rows that ListDayReceiptsByPatient would give, not persons: an examinee with two
// kinds on the day counts twice. The count is returned in RECNUM.
int RIMRECEMT::CountDayReceiptsByPatient(const QString& recdat, const QString& exmtyp, const QString& rcptyp,
                                         const QString&)
{
    Query q(Handling::None);
    q << "SELECT COUNT(*) AS RECNUM FROM (";
    dayReceiptsByPatient(q, QStringLiteral("A.PATNUM"), recdat, exmtyp, rcptyp);
    q << ") X";
    return readOne(q);
}

// The day is compared with RCPDAT, so money taken today on an older receipt is included. Here 'N'
// is the stored type only, without the balance rule of the day lists.
int RIMRECEMT::SumDayPayments(const QString& recdat, const QString& exmtyp, const QString& rcptyp, const QString&)
{
    Query q(Handling::None);
    q << "SELECT SUM(CASAMT) AS CASAMT, SUM(CARAMT) AS CARAMT"
      << "  FROM IMRECEMT"
      << " WHERE RCPDAT   = :RECDAT"
      << "   AND PATNUM   > ' '"
      << "   AND RECDAT   > ' '"
      << "   AND " + q.d().isEmpty("DELDAT");
    q.bind("RECDAT", recdat);
    q.opt(exmtyp, "   AND EXMTYP   = :EXMTYP");
    q.opt(rcptyp, "   AND RCPTYP   = :RCPTYP");
    return readList(q);
}

// Reads one receipt if its closing state fits the requested one; an empty condition from the state
// means no restriction. RCPDAT is not read, so it must not be taken from this object afterwards.
int RIMRECEMT::ListForClosing(const VisitKey& key, const QString& recdat, const QString& recnum, const QString& state)
{
    Query q(Handling::None);
    q << IMRECEMT.selectExcept({"RCPDAT", "REMARK"}) << "  FROM IMRECEMT";
    q.where(receiptKey(key.cols(), recdat, recnum));
    const QString closing = ClosingReadCondition(q.d(), state);
    if (!closing.isEmpty())
        q << "   AND " + closing;
    return readList(q);
}

// The state condition is part of the UPDATE itself, so a receipt whose state changed since it was
// read is not overwritten. The returned row count tells: 0 means the receipt is missing or its
// state did not fit.
int RIMRECEMT::UpdateClosing(const VisitKey& key, const QString& recdat, const QString& recnum, const QString& magdat,
                             const QString& magaid, const QString& state)
{
    Query q(Handling::None);
    const QString closing = ClosingWriteCondition(q.d(), state, "RIMRECEMT.UpdateClosing");
    q.update(IMRECEMT, {{"MAGDAT", magdat}, {"MAGAID", magaid}}, Audit::Edit);
    q.where(receiptKey(key.cols(), recdat, recnum));
    q << "   AND " + closing;
    return int(writeCount(q));
}

// Marks in one statement the receipts whose payments were closed on closedOn, or with another
// state than "I" changes the mark of receipts closed that day. Returns the number of receipts
// changed.
int RIMRECEMT::UpdateClosingOfPayments(const QString& orddat, const QString& orddt2, const QString& exmtyp,
                                       const QString& closedOn, const QString& magdat, const QString& magaid,
                                       const QString& state)
{
    Query q(Handling::None);
    const QString closing = ClosingWriteCondition(q.d(), state, "RIMRECEMT.UpdateClosingOfPayments");
    q.update(IMRECEMT, {{"MAGDAT", magdat}, {"MAGAID", magaid}}, Audit::Edit);
    q << " WHERE PATNUM   > ' '"
      << "   AND " + closing;
    // State "I" takes paid receipts only. For any other state the receipt must carry closedOn as
    // its closing date; the WHERE clause sees the value before this update replaces it.
    q << (state == QLatin1String("I") ? "   AND RCPTYP   = 'Y'" : "   AND MAGDAT   = :CLOSED");
    // The examinees of the period's charge rows closed on the day, so that the receipts
    // are found from those rows, not from every open receipt (a closing runs once a day).
    q << "   AND PATNUM IN (SELECT M.PATNUM FROM IMMAGAMT M"
      << "                   WHERE M.ORDDAT >= :ORDDAT"
      << "                     AND M.ORDDAT <= :ORDDT2"
      << "                     AND M.MAGDAT = :CLOSED)";
    // A charge row carries its payment's date, not its receipt's: a receipt is closed
    // with the day of any of its payments, a balance taken on a later day too.
    ClosedMoneyCondition(q, QStringLiteral("IMRECEMT"), {QStringLiteral("RECNUM")}, orddat, orddt2, exmtyp, closedOn,
                         QStringLiteral("M.ORDDAT >= IMRECEMT.RECDAT"));
    // :ORDDAT, :ORDDT2 and :CLOSED are not bound in this method itself, so the
    // ClosedMoneyCondition call above must stay ahead of the execution here.
    return int(writeCount(q));
}
