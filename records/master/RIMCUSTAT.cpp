/*
 * Stores one amount, CADAMT, for each year, workplace and kind, with one statement per method and
 * nothing kept between calls but the record read.
 */
#include "records/master/RIMCUSTAT.h"

using db::Handling;
using db::Query;

// The key begins with the year, so the second index serves DeleteWorkplace, which searches by
// workplace across the years.
QVS_DEFINE_TABLE(IMCUSTAT, IMCUSTAT_COLUMNS, db::Stamps::Edit, "EXAMYY, CUSTCD, EXMKND",
                 {{.name = "IMCUSTAT_CST", .columns = "CUSTCD"}});

int RIMCUSTAT::SelectByKey(const QString& examyy, const QString& custcd, const QString& exmknd)
{
    Query q(Handling::None);
    q << IMCUSTAT.selectList() << "  FROM IMCUSTAT";
    q.where({{"EXAMYY", examyy}, {"CUSTCD", custcd}, {"EXMKND", exmknd}});
    return readOne(q);
}

int RIMCUSTAT::ListByWorkplace(const QString& examyy, const QString& custcd)
{
    Query q(Handling::None);
    q << IMCUSTAT.selectList() << "  FROM IMCUSTAT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND CUSTCD   = :CUSTCD";
    q.bind("EXAMYY", examyy).bind("CUSTCD", custcd);
    q.orderBy("EXMKND");
    return readList(q);
}

int RIMCUSTAT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMCUSTAT, db::values(row), db::Audit::Edit);
    return write(q);
}

// The second text is unnamed and reaches no query, so passing a place here changes nothing.
int RIMCUSTAT::Update(const Row& row, const QString&)
{
    Query q(Handling::None);
    q.update(IMCUSTAT, db::valuesExcept(row, {"EXAMYY", "CUSTCD", "EXMKND"}), db::Audit::Edit);
    q.where(db::keyOf(IMCUSTAT, row));
    return write(q);
}

int RIMCUSTAT::DeleteWorkplace(const QString& custcd)
{
    // Must come before the delete, whose one condition is this code.
    db::requireKeyParts("RIMCUSTAT.DeleteWorkplace", {{"CUSTCD", custcd}});
    Query q(Handling::None);
    q.deleteFrom(IMCUSTAT);
    q.where({{"CUSTCD", custcd}});
    return write(q);
}
