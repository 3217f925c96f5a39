/*
 * Builds the statements on the charge rows of one visit, and the table turn that writers of money
 * take. The public methods turn a VisitDay or VisitKey into key conditions, and several pass them
 * to the shared helpers of IMMAGAMTStatements. Both inserts send their rows through storedRow, so
 * the card number is masked before it is bound. The closing methods share one pair of conditions,
 * so reading and stamping agree on which rows are open or closed.
 */
#include "records/exam/RIMMAGAMT.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "platform/text/CardNumber.h"
#include "records/exam/ExamStatements.h"

using db::Audit;
using db::Col;
using db::Handling;
using db::Query;

// Besides the key: the rows of an event day, the money rows of an event day
// (MoneyRow's condition; closing, payments) and the rows of a receipt date (the
// sales ledger).
QVS_DEFINE_TABLE(IMMAGAMT, IMMAGAMT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDNUM",
                 {{.name = "IMMAGAMT_DAY", .columns = "ORDDAT, EXMTYP"},
                  {.name = "IMMAGAMT_PAY",
                   .columns = "ORDDAT, EXMTYP",
                   .kind = db::IndexDef::Plain,
                   .where = "CASAMT <> 0 OR CARAMT <> 0"},
                  {.name = "IMMAGAMT_REC", .columns = "RECDAT"}});

// The outer parentheses keep the OR together when a caller appends the text after an AND. The test
// is <> 0 and not > 0 because a cancellation carries negated amounts and must match too. Keep it
// in step with the condition of IMMAGAMT_PAY above.
QString MoneyRow(const QString& a)
{
    return QStringLiteral("(%1.CASAMT <> 0 OR %1.CARAMT <> 0)").arg(a);
}

namespace {

// The columns of a key read: every one but IADAMT, which no read of the journal returns.
QString rowColumns()
{
    static const QString cols = IMMAGAMT.columnsExcept({"IADAMT"});
    return cols;
}

}  // namespace

// ---- Shared statements ----

QString IMMAGAMTStatements::closingRead(const db::Dialect& d, const QString& state)
{
    if (state == QLatin1String("I"))
        return d.isEmpty(QStringLiteral("MAGDAT"));
    // A NULL date fails this comparison just as a blank one does, so a row that was never stamped
    // does not count as closed.
    if (state == QLatin1String("D"))
        return QStringLiteral("MAGDAT   > ' '");
    return {};
}

QString IMMAGAMTStatements::closingWrite(const db::Dialect& d, const QString& state, const char* operation)
{
    // Without a condition the writer would stamp every row of the day, closed or not.
    const QString c = closingRead(d, state);
    if (c.isEmpty())
        throw db::DbError(
            QStringLiteral("%1: closing state '%2' is neither \"I\" (close) nor \"D\" (reopen); nothing was changed")
                .arg(QLatin1String(operation), state));
    return c;
}

void IMMAGAMTStatements::requireRowKey(const char* operation, const Row& r, bool withNumber)
{
    exam::requireOrderRowKey(operation, r, withNumber);
}

int IMMAGAMTStatements::selectByKey(Handling h, const QString& columns, const std::vector<Col>& key,
                                    const QString& place)
{
    Query q(h, place);
    q << "SELECT " + columns << "  FROM IMMAGAMT";
    q.where(key);
    return readOne(q);
}

IMMAGAMTStatements::Row IMMAGAMTStatements::storedRow(const Row& row)
{
    // Masks a copy, so the caller's row keeps the number it came with.
    Row r = row;
    r.CARDNO = cardno::Masked(r.CARDNO);
    return r;
}

int IMMAGAMTStatements::insertRow(Handling h, const Row& row, const QString& place)
{
    Query q(h, place);
    q.insert(IMMAGAMT, db::values(storedRow(row)), Audit::Entry);
    return write(q);
}

int IMMAGAMTStatements::listVisitDayByClosing(const QString& columns, const std::vector<Col>& key, const QString& state)
{
    Query q(Handling::None);
    q << "SELECT " + columns << "  FROM IMMAGAMT";
    q.where(key);
    // The condition starts with AND, so it has to follow the WHERE that the key wrote. With any
    // state but "I" or "D" it is empty and the whole visit day is read.
    const QString closing = closingRead(q.d(), state);
    if (!closing.isEmpty())
        q << "   AND " + closing;
    return readList(q);
}

int IMMAGAMTStatements::closeVisitDay(const char* operation, const std::vector<Col>& key, const QString& magdat,
                                      const QString& magaid, const QString& state)
{
    Query q(Handling::None);
    // Settled before the update is built, so an unknown state throws with nothing run. The
    // condition tests the MAGDAT stored before the update, so "I" finds the open rows although the
    // same statement fills that column.
    const QString closing = closingWrite(q.d(), state, operation);
    // The closing's own stamp only: a charge row keeps the edit stamps of its
    // money event, whose workstation the payment lists show and filter by.
    q.update(IMMAGAMT, {{"MAGDAT", magdat}, {"MAGAID", magaid}}, Audit::None);
    q.where(key);
    q << "   AND " + closing;
    return int(q.exec());
}

void RIMMAGAMT::TakeTurn()
{
    const db::SerialScope turn(QStringLiteral("IMMAGAMT"), Handling::DN);
}

void RIMMAGAMT::TakeTurnWith(const QStringList& tables)
{
    // IMMAGAMT is put in front of the list, so the caller names only the other tables.
    const db::SerialScope turn(QStringList{QStringLiteral("IMMAGAMT")} + tables, Handling::DN);
}

// ---- Rows of one visit ----

int RIMMAGAMT::SelectByKey(const VisitDay& day, const QString& ordnum)
{
    return selectByKey(Handling::None, rowColumns(), exam::orderCols(day, ordnum), {});
}

int RIMMAGAMT::MaxOrderNumber(const VisitDay& day)
{
    // MAX without GROUP BY gives one row even when the visit has none, its value then NULL. Don't
    // number a new row from this result: another workstation may insert in between, which
    // InsertWithNextOrderNumbers prevents with its lock.
    Query q(Handling::None);
    q << "SELECT MAX(ORDNUM) AS ORDNUM"
      << "  FROM IMMAGAMT";
    q.where(day.cols());
    return readAggregate(q, db::AggregateForm::Plain);
}

int RIMMAGAMT::ListVisitRows(const VisitDay& day, const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMMAGAMT.selectList() << "  FROM IMMAGAMT";
    exam::keyConditions(q, {}, day, exam::Parts::Optional);
    return readList(q);
}

int RIMMAGAMT::Insert(const Row& row, const QString& place)
{
    requireRowKey("RIMMAGAMT.Insert", row, true);
    return insertRow(Handling::DN, row, place);
}

int RIMMAGAMT::InsertWithNextOrderNumbers(const std::vector<Row>& rows, const QString& place)
{
    // Nothing is locked for an empty list, and the field ORDNUM keeps its earlier content.
    if (rows.empty())
        return 0;
    // Every row is checked before the lock is taken, so a missing key part in the last row stops
    // the call before the first is written.
    for (const Row& r : rows)
        requireRowKey("RIMMAGAMT.InsertWithNextOrderNumbers", r, false);
    QStringList issued;
    {
        // Each row draws its number in its insert; a later row of the same day sees the earlier one.
        db::SerialScope lock(QStringLiteral("IMMAGAMT"), Handling::DN, place);
        // If the highest number of the day is 3, two rows of that day get 4 and 5. Each row counts
        // within its own visit day, so rows of different days can get the same number.
        for (const Row& r : rows)
            issued << QString::number(db::insertWithNextNumber(Handling::DN, place, IMMAGAMT,
                                                               db::valuesExcept(storedRow(r), {"ORDNUM"}), "ORDNUM",
                                                               VisitDay::of(r).cols(), {}, Audit::Entry));
        lock.commit();
    }
    // Set only after the commit: if an insert throws, the field never shows numbers of rows that
    // were not kept. The return value is 0 either way, so callers read the numbers here.
    ORDNUM.setList(issued);
    return 0;
}

int RIMMAGAMT::UpdatePackageCode(const VisitKey& key, const QString& pkgcod)
{
    Query q(Handling::None);
    // Audit::None keeps EDITIP as the money event left it; ListPayments shows it and filters by
    // it.
    q.update(IMMAGAMT, {{"PKGCOD", pkgcod}}, Audit::None);
    q.where({{"PATNUM", key.PATNUM},
             {"EXMDAT", key.EXMDAT},
             {"EXMSBK", key.EXMSBK},
             {"EXMTYP", key.EXMTYP},
             {"EXMKND", key.EXMKND},
             {"EXMSEQ", key.EXMSEQ}});
    return write(q);
}

int RIMMAGAMT::UpdateExamDate(const VisitDay& day, const QString& current)
{
    db::requireKeyParts("RIMMAGAMT.UpdateExamDate", {{"EXMDAT", day.EXMDAT}, {"current EXMDAT", current}});
    Query q(Handling::None);
    q.update(IMMAGAMT, {{"EXMDAT", day.EXMDAT}}, Audit::None);
    // The condition takes the old date and the update sets the new one: with current the 5th and
    // day.EXMDAT the 10th, rows of the 5th move to the 10th. EXMDAT is part of the key, so a row
    // already there with the same ORDDAT and ORDNUM would clash.
    q.where(VisitDay{day.PATNUM, current, day.EXMSBK, day.EXMTYP, day.EXMKND, day.EXMSEQ, day.ORDDAT}.cols());
    return write(q);
}

int RIMMAGAMT::Delete(const VisitDay& day, const QString& ordnum, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMMAGAMT);
    q.where(day.cols());
    // An empty ordnum drops this condition and the delete takes the whole visit day, so a caller
    // that means one row must be sure it has the number.
    q.optNum(ordnum, "   AND ORDNUM   = :ORDNUM");
    return write(q);
}

// ---- Closing ----

int RIMMAGAMT::ListVisitRowsByClosing(const VisitDay& day, const QString& state)
{
    return listVisitDayByClosing(rowColumns(), day.cols(), state);
}

// The state only selects the rows; what is written is whatever magdat and magaid hold, which is
// why a reopening passes both empty.
int RIMMAGAMT::UpdateClosing(const VisitDay& day, const QString& magdat, const QString& magaid, const QString& state)
{
    return closeVisitDay("RIMMAGAMT.UpdateClosing", day.cols(), magdat, magaid, state);
}
