/*
 * Keeps the rows of IMMEMOMT, one text per GRPCOD. The key selects fetch GRPCOD alone, while the
 * text goes through UpdateText and ReadTextIMMEMOMT. Both record classes share selectGroup and the
 * base class's insert, and the Handling passed to selectGroup tells the plain read from the ones
 * that take a place. Because insert stores just the key, the row has to be there before UpdateText
 * can fill it.
 */
#include "records/master/RIMMEMOMT.h"
#include "records/master/MasterWrites.h"

using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMMEMOMT, IMMEMOMT_COLUMNS, db::Stamps::Edit, "GRPCOD");

// Leaves REMARK out, so a result tells the caller that the group's row exists and nothing about
// its text.
static Query selectGroup(Handling h, const QString& grpcod, const QString& place)
{
    Query q(h, place);
    q << "SELECT GRPCOD"
      << "  FROM IMMEMOMT";
    q.where({{"GRPCOD", grpcod}});
    return q;
}

int IMMEMOMTStatements::insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMMEMOMT, db::values(row, {"GRPCOD"}), db::Audit::Edit);
    return write(q);
}

int RIMMEMOMT::SelectByKey(const QString& grpcod)
{
    Query q = selectGroup(Handling::None, grpcod, {});
    return readList(q);
}

int RIMMEMOMT::SelectForExchange(const QString& grpcod, const QString& place)
{
    Query q = selectGroup(Handling::DN, grpcod, place);
    return readList(q);
}

int RIMMEMOMT::Insert(const Row& row, const QString& place)
{
    return insert(row, place);
}

int RIMMEMOOT::SelectByKey(const QString& grpcod, const QString& place)
{
    Query q = selectGroup(Handling::DN, grpcod, place);
    return readOne(q);
}

int RIMMEMOOT::Insert(const Row& row, const QString& place)
{
    return insert(row, place);
}

int RIMMEMOOT::UpdateText(const QString& grpcod, const QString& remark, const QString& place)
{
    Query q(Handling::DN, place);
    q.update(IMMEMOMT, {{"REMARK", remark}}, db::Audit::None);
    q.where({{"GRPCOD", grpcod}});
    return write(q);
}

QString ReadTextIMMEMOMT(const QString& grpcod, const QString& place)
{
    return master::readText(Handling::DN, place, "IMMEMOMT", "REMARK", {{"GRPCOD", grpcod}});
}
