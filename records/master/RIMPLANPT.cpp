/*
 * Maintains the board's planned entries, numbered within a group and date. InsertNext finds the
 * highest number and stores the row under the next one inside one lock, while Insert takes the
 * number the row already has. The reads come with or without the REMARK text and filter either by
 * the entry's date or by its end date; the inserts leave REMARK out.
 */
#include "records/master/RIMPLANPT.h"
#include "platform/db/Transaction.h"
#include "records/master/MasterRules.h"
#include "records/master/MasterWrites.h"

using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMPLANPT, IMPLANPT_COLUMNS, db::Stamps::Entry, "GRPCOD, ORDDAT, ORDNUM");

// Returns the query ready but not yet run, so that MaxOrderNumber can read it into the record and
// InsertNext can read the value directly.
static Query maxNumber(Handling h, const QString& grpcod, const QString& orddat, const QString& place)
{
    Query q(h, place);
    q << "SELECT MAX(ORDNUM) AS ORDNUM"
      << "  FROM IMPLANPT";
    q.where({{"GRPCOD", grpcod}, {"ORDDAT", orddat}});
    return q;
}

static void insertRow(Handling h, const IMPLANPTRow& row, const QString& place)
{
    Query q(h, place);
    q.insert(IMPLANPT, db::valuesExcept(row, {"REMARK"}), db::Audit::Entry);
    q.exec();
}

int RIMPLANPT::MaxOrderNumber(const QString& grpcod, const QString& orddat)
{
    // No lock is held here, so another workstation may take the next number before the caller uses
    // it; InsertNext is the way to store under a new number.
    Query q = maxNumber(Handling::None, grpcod, orddat, {});
    return readAggregate(q, db::AggregateForm::Plain);
}

int RIMPLANPT::ListByDateRange(const QString& grpcod, const QString& fromDate, const QString& toDate)
{
    Query q(Handling::None);
    q << IMPLANPT.selectExcept({"REMARK"}) << "  FROM IMPLANPT"
      << " WHERE GRPCOD  = :GRPCOD"
      << "   AND ORDDAT >= :ORDDAT"
      << "   AND ORDDAT <= :ORDDT2";
    q.bind("GRPCOD", grpcod).bind("ORDDAT", fromDate).bind("ORDDT2", toDate);
    q.orderBy("ORDDAT DESC, ORDNUM");
    return readList(q);
}

int RIMPLANPT::ListOpen(const QString& grpcod, const QString& fromDate, const QString& toDate)
{
    // An entry with ENDDAT 99999999 is listed whatever the range; any other only when its end date
    // lies within the range, both ends included. The entry's own date is not filtered.
    Query q(Handling::None);
    q << IMPLANPT.selectExcept({"REMARK"}) << "  FROM IMPLANPT"
      << " WHERE GRPCOD  = :GRPCOD"
      << "   AND (ENDDAT = '99999999' OR (ENDDAT >= :ENDDAT AND ENDDAT <= :ENDDT2))";
    q.bind("GRPCOD", grpcod).bind("ENDDAT", fromDate).bind("ENDDT2", toDate);
    q.orderBy("ORDDAT, ENDDAT, ORDNUM");
    return readList(q);
}

int RIMPLANPT::ListOpenWithText(const QString& grpcod, const QString& fromDate)
{
    Query q(Handling::None);
    // There is no upper limit on ENDDAT, so entries with 99999999 pass as well, being above any
    // real date.
    q << IMPLANPT.selectList() << "  FROM IMPLANPT"
      << " WHERE GRPCOD  = :GRPCOD"
      << "   AND ENDDAT >= :ENDDAT";
    q.bind("GRPCOD", grpcod).bind("ENDDAT", fromDate);
    q.orderBy("ORDDAT, ENDDAT, ORDNUM");
    return readList(q);
}

int RIMPLANPT::ListByDateRangeWithText(const QString& grpcod, const QString& fromDate, const QString& toDate)
{
    Query q(Handling::None);
    q << IMPLANPT.selectList() << "  FROM IMPLANPT"
      << " WHERE GRPCOD  = :GRPCOD"
      << "   AND ORDDAT >= :ORDDAT"
      << "   AND ORDDAT <= :ORDDT2";
    q.bind("GRPCOD", grpcod).bind("ORDDAT", fromDate).bind("ORDDT2", toDate);
    q.orderBy("ORDDAT DESC, ORDNUM");
    return readList(q);
}

int RIMPLANPT::Insert(const Row& row, const QString& place)
{
    insertRow(Handling::DN, row, place);
    // The 0 is not a row count; insertRow does not hand one back.
    return 0;
}

int RIMPLANPT::InsertNext(const Row& row, const QString& place)
{
    // The lock has to be taken before the highest number is read. Otherwise two workstations could
    // both read 3 and both try to store 4, which the key of group, date and number forbids. The
    // read and the insert use the same handling and place as the lock.
    db::SerialScope lock(QStringLiteral("IMPLANPT"), Handling::DN, place);
    Query max = maxNumber(Handling::DN, row.GRPCOD, row.ORDDAT, place);
    max.open();
    // No entry of the kind on that date yet: the first number is 1.
    const QString last = max.result().rows > 0 ? max.result().at(0, 0).trimmed() : QString();
    Row r = row;
    // A highest number of "3" gives 4; an empty one counts as 0 and gives 1. The number the caller
    // put in the row is replaced.
    r.ORDNUM = QString::number((last.isEmpty() ? 0 : qint64(db::toNumber(last))) + 1);
    insertRow(Handling::DN, r, place);
    lock.commit();
    // The record shows the new number only after the commit, so it does not name an entry that was
    // not stored.
    ORDNUM.setText(r.ORDNUM);
    return 0;
}

int RIMPLANPT::UpdateEndDate(const QString& grpcod, const QString& orddat, const QString& ordnum, const QString& enddat)
{
    Query q(Handling::None);
    q.update(IMPLANPT, {{"ENDDAT", enddat}}, db::Audit::Edit);
    q.where({{"GRPCOD", grpcod}, {"ORDDAT", orddat}, {"ORDNUM", ordnum}});
    return write(q);
}

int RIMPLANPT::Delete(const QString& grpcod, const QString& orddat, const QString& ordnum, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMPLANPT);
    // The board deletes the selected entry; no caller clears a whole day of a kind.
    master::whereKeyRun(q, "IMPLANPT", nullptr, {{"GRPCOD", grpcod}, {"ORDDAT", orddat}, {"ORDNUM", ordnum}}, 2, {3});
    return write(q);
}

QString ReadTextIMPLANPT(const QString& grpcod, const QString& orddat, const QString& ordnum, const QString& place)
{
    // The number arrives as text and is turned into a whole-number value, without surrounding
    // blanks, before it joins the key.
    const db::Value number = db::Value::whole(ordnum.trimmed(), QStringLiteral("ORDNUM"));
    return master::readText(Handling::DN, place, "IMPLANPT", "REMARK",
                            {{"GRPCOD", grpcod}, {"ORDDAT", orddat}, {"ORDNUM", number}});
}
