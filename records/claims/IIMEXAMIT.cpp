/*
 * Keeps the result codes chosen for a visit's examination items, one row per PATNUM, ORDDAT,
 * EXMCOD and JUGCOD. The reads fill the inherited record fields, and ListForTransmission takes its
 * window from the same trans helpers as the claim sets, so that both cover the same visits. An
 * edit changes only the type and name; another code means a delete and an insert.
 */
#include "records/claims/IIMEXAMIT.h"
#include "records/claims/TransmissionSql.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMEXAMIT, IMEXAMIT_COLUMNS, db::Stamps::Entry, "PATNUM, ORDDAT, EXMCOD, JUGCOD");

int IIMEXAMIT::SelectByKey(const QString& patnum, const QString& orddat, const QString& exmcod,
                           const QString& jugcod)
{
    Query q(Handling::None);
    q << IMEXAMIT.selectList() << "  FROM IMEXAMIT";
    q.where({{"PATNUM", patnum}, {"ORDDAT", orddat}, {"EXMCOD", exmcod}, {"JUGCOD", jugcod}});
    return readOne(q);
}

int IIMEXAMIT::SelectByItem(const QString& patnum, const QString& orddat, const QString& exmcod, const QString&)
{
    Query q(Handling::None);
    q << IMEXAMIT.selectList() << "  FROM IMEXAMIT"
      << " WHERE PATNUM   = :PATNUM"
      << "   AND ORDDAT   = :ORDDAT";
    q.bind("PATNUM", patnum).bind("ORDDAT", orddat);
    q.opt(exmcod, "   AND EXMCOD   = :EXMCOD");
    // Without an item the type still sorts ahead of the item, so the rows of one item need not
    // stand together.
    q.orderBy("JUGTYP DESC, EXMCOD, JUGCOD");
    return readList(q);
}

int IIMEXAMIT::ListForTransmission(const TransmissionFilter& f)
{
    Query q(Handling::None);
    q << IMEXAMIT.selectList() << "  FROM IMEXAMIT I"
      << " WHERE I.PATNUM   > ' '"
      << "   AND EXISTS (SELECT 1";
    trans::addWindowFrom(q, f);
    q << " WHERE A.PATNUM   = I.PATNUM"
      << "   AND A.ORDDAT   = I.ORDDAT";
    trans::addWindowConditions(q);
    q << ")";
    // The item comes before the type here, so the first row of each item is the one SelectByItem
    // gives for that item.
    q.orderBy("PATNUM, ORDDAT, EXMCOD, JUGTYP DESC, JUGCOD");
    trans::bindFirstRounds(q, f, true);
    return readList(q);
}

int IIMEXAMIT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMEXAMIT, db::values(row), Audit::Entry);
    return write(q);
}

int IIMEXAMIT::Update(const QString& patnum, const QString& orddat, const QString& exmcod, const QString& jugcod,
                      const QString& jugtyp, const QString& jugnme)
{
    Query q(Handling::None);
    q.update(IMEXAMIT, {{"JUGTYP", jugtyp}, {"JUGNME", jugnme}}, Audit::Edit);
    q.where({{"PATNUM", patnum}, {"ORDDAT", orddat}, {"EXMCOD", exmcod}, {"JUGCOD", jugcod}});
    return write(q);
}

int IIMEXAMIT::Delete(const QString& patnum, const QString& orddat, const QString& exmcod, const QString& jugcod,
                      const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMEXAMIT);
    q.where({{"PATNUM", patnum}, {"ORDDAT", orddat}, {"EXMCOD", exmcod}});
    // With an empty jugcod this condition drops out and all the item's codes on that date go.
    q.opt(jugcod, "   AND JUGCOD   = :JUGCOD");
    return write(q);
}
