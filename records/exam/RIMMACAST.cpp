/*
 * Reads and writes the rows of IMMACAST, one statement per method, keyed by MAGDAT and EXMTYP.
 * Each method builds a db::Query, binds its arguments by name and passes it to readOne, readList
 * or write. Only Insert and Delete take a place; the other methods run with Handling::None.
 */
#include "records/exam/RIMMACAST.h"
#include "platform/db/Captions.h"

using db::Audit;
using db::Handling;
using db::Query;

// The key serves the month's list of the cash book (a range of closing dates).
QVS_DEFINE_TABLE(IMMACAST, IMMACAST_COLUMNS, db::Stamps::Entry, "MAGDAT, EXMTYP");

// What the screens call the columns a clerk types into.
const db::Captions IMMACASTCaptions("IMMACAST", {{"REMARK", "비고"}});

int RIMMACAST::SelectByKey(const QString& magdat, const QString& exmtyp)
{
    Query q(Handling::None);
    q << IMMACAST.selectList() << "  FROM IMMACAST";
    q.where({{"MAGDAT", magdat}, {"EXMTYP", exmtyp}});
    return readOne(q);
}

// The last parameter is ignored. A range whose start lies after its end matches no row.
int RIMMACAST::ListByDateRange(const QString& magdat, const QString& magdt2, const QString& exmtyp, const QString&)
{
    Query q(Handling::None);
    q << IMMACAST.selectList() << "  FROM IMMACAST"
      << " WHERE MAGDAT   >= :MAGDAT"
      << "   AND MAGDAT   <= :MAGDT2"
      << "   AND EXMTYP   = :EXMTYP";
    q.bind("MAGDAT", magdat).bind("MAGDT2", magdt2).bind("EXMTYP", exmtyp);
    q.orderBy("MAGDAT DESC, EXMTYP");
    return readList(q);
}

int RIMMACAST::SelectLastBefore(const QString& magdat, const QString& exmtyp)
{
    Query q(Handling::None);
    q << IMMACAST.selectList() << "  FROM IMMACAST"
      << " WHERE MAGDAT   < :MAGDAT"
      << "   AND EXMTYP   = :EXMTYP";
    q.bind("MAGDAT", magdat).bind("EXMTYP", exmtyp);
    // Descending order with the limit of 1 picks the nearest earlier row: with rows for the 5th
    // and the 8th, a call for the 8th returns the 5th, as the strict comparison leaves out the day
    // itself.
    q.orderBy("MAGDAT DESC");
    q.limit(1);
    return readOne(q);
}

int RIMMACAST::SelectFirstAfter(const QString& magdat, const QString& exmtyp)
{
    Query q(Handling::None);
    q << IMMACAST.selectList() << "  FROM IMMACAST"
      << " WHERE MAGDAT   > :MAGDAT"
      << "   AND EXMTYP   = :EXMTYP";
    q.bind("MAGDAT", magdat).bind("EXMTYP", exmtyp);
    q.orderBy("MAGDAT");
    q.limit(1);
    return readOne(q);
}

int RIMMACAST::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DNCopy, place);
    q.insert(IMMACAST, db::values(row), Audit::Entry);
    return write(q);
}

int RIMMACAST::Update(const Row& row)
{
    Query q(Handling::None);
    // The key columns only find the row and are not set, so an update cannot move a row to another
    // date or form.
    q.update(IMMACAST, db::valuesExcept(row, {"MAGDAT", "EXMTYP"}), Audit::Edit);
    q.where(db::keyOf(IMMACAST, row));
    return write(q);
}

int RIMMACAST::Delete(const QString& magdat, const QString& exmtyp, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMMACAST);
    q.where({{"MAGDAT", magdat}, {"EXMTYP", exmtyp}});
    return write(q);
}
