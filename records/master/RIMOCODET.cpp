/*
 * Maintains the DTLCD2 entries listed under a pair of GRPCOD and DTLCOD, and answers two opposite
 * questions: what a list holds and what could still be added to it. The key select and the insert
 * sit in the base class with the Handling as a parameter, so the record class and the exchange
 * copy run the same SQL. The selectable lists take their candidates from IMOCODMT or QVSITEMT and
 * share notInList to leave out those already entered.
 */
#include "records/master/RIMOCODET.h"

using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMOCODET, IMOCODET_COLUMNS, db::Stamps::Edit, "GRPCOD, DTLCOD, DTLCD2");

int IMOCODETStatements::selectByKey(Handling h, const QString& grpcod, const QString& dtlcod, const QString& dtlcd2,
                                    const QString& place)
{
    Query q(h, place);
    q << IMOCODET.selectList() << "  FROM IMOCODET";
    q.where({{"GRPCOD", grpcod}, {"DTLCOD", dtlcod}, {"DTLCD2", dtlcd2}});
    return readOne(q);
}

int IMOCODETStatements::insert(Handling h, const Row& row, const QString& place)
{
    Query q(h, place);
    q.insert(IMOCODET, db::values(row), db::Audit::Edit);
    return write(q);
}

int RIMOCODET::SelectByKey(const QString& grpcod, const QString& dtlcod, const QString& dtlcd2)
{
    return selectByKey(Handling::None, grpcod, dtlcod, dtlcd2, {});
}

// The conditions of the detail list and the exchange list.
static void detailConditions(Query& q, const QString& grpcod, const QString& dtlcod, const QString& prefix)
{
    // The comparisons with ' ' keep rows with a blank key part out of the result, even when the
    // optional group and code filters are not given.
    q << IMOCODET.selectList() << "  FROM IMOCODET"
      << " WHERE GRPCOD   > ' '";
    q.opt(grpcod, "   AND GRPCOD   = :GRPCOD");
    q << "   AND DTLCOD   > ' '";
    q.opt(dtlcod, "   AND DTLCOD   = :DTLCOD");
    q << "   AND DTLCD2   > ' '"
      << "   AND DTLCD2   LIKE :DTLCD2";
    q.bindPrefix("DTLCD2", prefix);
}

// Sort "COD" orders by code first, and the last argument of orderBy is the default order, by name.
// Details A1 named Zinc and B2 named Iron come as A1, B2 under "COD" and as B2, A1 by default.
int RIMOCODET::ListDetails(const QString& grpcod, const QString& dtlcod, const QString& prefix, const QString& sort)
{
    Query q(Handling::None);
    detailConditions(q, grpcod, dtlcod, prefix);
    q.orderBy(sort, {{"COD", "DTLCOD, DTLNME"}}, "DTLNME, DTLCOD");
    return readList(q);
}

// The order is fixed and starts with GRPCOD, because without a group filter the result can span
// several groups.
int RIMOCODET::ListForExchange(const QString& grpcod, const QString& dtlcod, const QString& prefix,
                               const QString& place)
{
    Query q(Handling::DODN, place);
    detailConditions(q, grpcod, dtlcod, prefix);
    q.orderBy("GRPCOD, DTLCOD, DTLNME");
    return readList(q);
}

// "... AND NOT EXISTS (a detail of GRPCOD + DTLCOD whose DTLCD2 is the candidate)".
static void notInList(Query& q, const char* candidate)
{
    // The candidate is a column of the outer query and is pasted into the text, not bound, so pass
    // only fixed names such as A.DTLCOD. The caller must bind GRPCOD and DTLCOD itself, as both
    // selectable lists do.
    q << "   AND NOT EXISTS ("
      << "                   " + q.d().existsSelect()
      << "                     FROM IMOCODET Z"
      << "                    WHERE Z.GRPCOD   = :GRPCOD"
      << "                      AND Z.DTLCOD   = :DTLCOD"
      << QStringLiteral("                      AND Z.DTLCD2   = %1").arg(QLatin1String(candidate))
      << "                      " + q.d().existsLimitLine()
      << "              )";
}

// Candidates come from group GRPCD2 of IMOCODMT, while GRPCOD and DTLCOD name the list they would
// join. If that group has 01, 02 and 03 in use and the list already holds 01 and 03, only 02 is
// returned.
int RIMOCODET::ListSelectableCodes(const QString& grpcod, const QString& dtlcod, const QString& grpcd2,
                                   const QString& sort)
{
    Query q(Handling::None);
    q << "SELECT A.DTLCOD, A.DTLNME, A.DTLTXT"
      << "  FROM IMOCODMT A"
      << " WHERE A.GRPCOD   = :GRPCD2"
      << "   AND A.DTLCOD   > ' '"
      << "   AND A.USETYP   = 'Y'";
    notInList(q, "A.DTLCOD");
    q.bind("GRPCD2", grpcd2).bind("GRPCOD", grpcod).bind("DTLCOD", dtlcod);
    q.orderBy(sort, {{"COD", "A.DTLCOD, A.DTLNME"}}, "A.DTLNME, A.DTLCOD");
    return readList(q);
}

int RIMOCODET::ListItemsOfCode(const QString& grpcod, const QString& dtlcod, const QString& examyy, const QString& sort)
{
    Query q(Handling::None);
    // The aliases match the EXMCOD and EXMNME fields that ListSelectableItems fills too. The join
    // is an inner one: an entry whose DTLCD2 has no QVSITEMT row for the given EXAMYY does not
    // appear.
    q << "SELECT A.DTLCD2 AS EXMCOD, B.EXMNMK AS EXMNME, B.EXMAMT, B.INSAMT,"
      << "       B.MALELP, B.MALEHP, B.FELELP, B.FELEHP, B.RSTUNT, B.RSLTYP"
      << "  FROM IMOCODET A, QVSITEMT B"
      << " WHERE A.GRPCOD   = :GRPCOD"
      << "   AND A.DTLCOD   > ' '"
      << "   AND A.DTLCOD   = :DTLCOD"
      << "   AND B.EXAMYY   = :EXAMYY"
      << "   AND B.EXMCOD   = A.DTLCD2";
    q.bind("GRPCOD", grpcod).bind("DTLCOD", dtlcod).bind("EXAMYY", examyy);
    q.orderBy(sort, {{"COD", "A.DTLCD2, B.EXMNMK"}}, "B.EXMNMK, A.DTLCD2");
    return readList(q);
}

// Counterpart of ListItemsOfCode: starts from the QVSITEMT rows of one EXAMYY, optionally narrowed
// to a PRNGRP, and drops those already listed under GRPCOD and DTLCOD.
int RIMOCODET::ListSelectableItems(const QString& grpcod, const QString& dtlcod, const QString& prngrp,
                                   const QString& examyy, const QString& sort)
{
    Query q(Handling::None);
    q << "SELECT A.EXMCOD, A.EXMNMK AS EXMNME, A.EXMAMT, A.INSAMT,"
      << "       A.MALELP, A.MALEHP, A.FELELP, A.FELEHP, A.RSTUNT, A.RSLTYP"
      << "  FROM QVSITEMT A"
      << " WHERE A.EXAMYY   = :EXAMYY"
      << "   AND A.EXMCOD   > ' '";
    q.opt(prngrp, "   AND A.PRNGRP   = :PRNGRP");
    notInList(q, "A.EXMCOD");
    q.bind("EXAMYY", examyy).bind("GRPCOD", grpcod).bind("DTLCOD", dtlcod);
    q.orderBy(sort, {{"COD", "A.EXMCOD, A.EXMNMK"}}, "A.EXMNMK, A.EXMCOD");
    return readList(q);
}

int RIMOCODET::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DN, row, place);
}

int RIMOCODET::Delete(const QString& grpcod, const QString& dtlcod, const QString& dtlcd2, const QString& place)
{
    // Every key part is bound: an empty one matches no row.
    Query q(Handling::DN, place);
    q.deleteFrom(IMOCODET);
    q.where({{"GRPCOD", grpcod}, {"DTLCOD", dtlcod}, {"DTLCD2", dtlcd2}});
    return write(q);
}

int RIMOCOEOT::SelectByKey(const QString& grpcod, const QString& dtlcod, const QString& dtlcd2, const QString& place)
{
    return selectByKey(Handling::DODN, grpcod, dtlcod, dtlcd2, place);
}

int RIMOCOEOT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DODN, row, place);
}

int RIMOCOEOT::Update(const Row& row, const QString& place)
{
    Query q(Handling::DODN, place);
    // The key columns stay out of the assignments because the row's key picks the record to
    // change. A row passed in with a different key therefore addresses another record; it does not
    // rename this one.
    q.update(IMOCODET, db::valuesExcept(row, {"GRPCOD", "DTLCOD", "DTLCD2"}), db::Audit::Edit);
    q.where(db::keyOf(IMOCODET, row));
    return write(q);
}
