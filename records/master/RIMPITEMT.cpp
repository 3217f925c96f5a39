/*
 * Maintains which examination items belong to a finding pattern, one row per group, pattern and
 * item. The pattern rows have no year but the item master QVSITEMT does, so both lists take a year
 * that picks the names and result types shown. One list gives the items already attached, the
 * other those that can still be added, and Insert and Delete move an item between the two.
 */
#include "records/master/RIMPITEMT.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMPITEMT, IMPITEMT_COLUMNS, db::Stamps::Edit, "GRPCOD, JUGCOD, EXMCOD");

int RIMPITEMT::SelectByKey(const QString& grpcod, const QString& jugcod, const QString& exmcod)
{
    Query q(Handling::None);
    q << IMPITEMT.selectList() << "  FROM IMPITEMT";
    q.where({{"GRPCOD", grpcod}, {"JUGCOD", jugcod}, {"EXMCOD", exmcod}});
    return readOne(q);
}

int RIMPITEMT::ListWithItemNames(const QString& grpcod, const QString& jugcod, const QString& exmcod,
                                 const QString& examyy)
{
    Query q(Handling::None);
    q << IMPITEMT.selectList("A.") + ", B.EXMNMK AS EXMNME, B.RSLTYP"
      << "  FROM IMPITEMT A, QVSITEMT B"
      << " WHERE A.GRPCOD   > ' '";
    q.opt(grpcod, "   AND A.GRPCOD   = :GRPCOD");
    q.opt(jugcod, "   AND A.JUGCOD   = :JUGCOD");
    q.opt(exmcod, "   AND A.EXMCOD   = :EXMCOD");
    // Without the year an item would appear once for each year it is defined in. An attached item
    // that is not defined in the given year drops out of the list, though its row remains.
    q << "   AND B.EXAMYY   = :EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD";
    q.bind("EXAMYY", examyy);
    return readList(q);
}

int RIMPITEMT::ListSelectableItems(const QString& grpcod, const QString& jugcod, const QString& prngrp,
                                   const QString& examyy, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT DISTINCT A.EXMCOD, A.EXMNMK AS EXMNME, A.RSLTYP"
      << "  FROM QVSITEMT A"
      << " WHERE A.EXAMYY   = :EXAMYY"
      << "   AND A.EXMCOD   > ' '";
    q.bind("EXAMYY", examyy);
    q.opt(prngrp, "   AND A.PRNGRP   = :PRNGRP");
    // Takes out what this pattern already has: if the year defines items A and B and the pattern
    // holds A, only B is offered. The same item under another pattern or group does not count.
    q << "   AND NOT EXISTS (" + q.d().existsSelect()
      << "        FROM IMPITEMT Z"
      << "       WHERE Z.GRPCOD = :GRPCOD"
      << "         AND Z.JUGCOD = :JUGCOD"
      << "         AND Z.EXMCOD = A.EXMCOD"
      << "       " + q.d().existsLimitLine()
      << "   )";
    q.bind("GRPCOD", grpcod).bind("JUGCOD", jugcod);
    return readList(q);
}

int RIMPITEMT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMPITEMT, db::values(row), Audit::Edit);
    return write(q);
}

int RIMPITEMT::Delete(const QString& grpcod, const QString& jugcod, const QString& exmcod, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMPITEMT);
    q.where({{"GRPCOD", grpcod}, {"JUGCOD", jugcod}});
    // Only the item may be left out; group and pattern stay in the condition in either case.
    q.opt(exmcod, "   AND EXMCOD = :EXMCOD");
    return write(q);
}
