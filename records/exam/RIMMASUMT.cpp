/*
 * Reads one closing sum by its four key columns and writes it as a whole row. Only Insert takes a
 * place; SelectByKey and Update work without one.
 */
#include "records/exam/RIMMASUMT.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMMASUMT, IMMASUMT_COLUMNS, db::Stamps::Entry, "MAGDAT, EXMTYP, CUSTCD, PKGCOD");

int RIMMASUMT::SelectByKey(const QString& magdat, const QString& exmtyp, const QString& custcd, const QString& pkgcod)
{
    Query q(Handling::None);
    q << IMMASUMT.selectList() << "  FROM IMMASUMT";
    q.where({{"MAGDAT", magdat}, {"EXMTYP", exmtyp}, {"CUSTCD", custcd}, {"PKGCOD", pkgcod}});
    return readOne(q);
}

int RIMMASUMT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DNCopy, place);
    q.insert(IMMASUMT, db::values(row), Audit::Entry);
    return write(q);
}

int RIMMASUMT::Update(const Row& row)
{
    Query q(Handling::None);
    // The key columns go into the condition alone, so Update cannot move a sum to another date or
    // workplace.
    q.update(IMMASUMT, db::valuesExcept(row, {"MAGDAT", "EXMTYP", "CUSTCD", "PKGCOD"}), Audit::Edit);
    q.where(db::keyOf(IMMASUMT, row));
    return write(q);
}
