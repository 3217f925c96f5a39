/*
 * Keeps the extra items of workplaces in IMCITEMT and joins them to the item master QVSITEMT for
 * names, prices and sample data. RIMCITEMT and its exchange copy RIMCITEOT share the insert and
 * the key query, and differ in the Handling they pass and in whether the year is read back.
 * Wherever the item master is joined or searched, the application year first goes through
 * packageYear or packageYearOf, because the two tables key the year differently.
 */
#include "records/master/RIMCITEMT.h"
#include "records/master/MasterRules.h"

using db::Handling;
using db::Query;

// The conversion script of the help tools writes these seven columns by position.
QVS_DEFINE_TABLE(IMCITEMT, IMCITEMT_COLUMNS, db::Stamps::Edit, "EXAMYY, CUSTCD, EXMKND, EXMCOD",
                 {{.name = "IMCITEMT_CST", .columns = "CUSTCD"}});

int IMCITEMTStatements::insert(Handling h, const Row& row, const QString& place)
{
    Query q(h, place);
    q.insert(IMCITEMT, db::values(row), db::Audit::Edit);
    return write(q);
}

// Builds the query without running it, so each SelectByKey reads it into its own record. Without
// withYear the year still filters the row but is not among the columns read.
static Query selectKey(Handling h, bool withYear, const QString& examyy, const QString& custcd, const QString& exmknd,
                       const QString& exmcod, const QString& place)
{
    Query q(h, place);
    q << "SELECT " + (withYear ? IMCITEMT.columnList() : IMCITEMT.columnsExcept({"EXAMYY"})) << "  FROM IMCITEMT";
    q.where({{"EXAMYY", examyy}, {"CUSTCD", custcd}, {"EXMKND", exmknd}, {"EXMCOD", exmcod}});
    return q;
}

int RIMCITEMT::SelectByKey(const QString& examyy, const QString& custcd, const QString& exmknd, const QString& exmcod)
{
    Query q = selectKey(Handling::None, false, examyy, custcd, exmknd, exmcod, {});
    return readOne(q);
}

int RIMCITEMT::ListItems(const QString& examyy, const QString& custcd, const QString& exmknd, const QString& exmcod)
{
    Query q(Handling::None);
    q << "SELECT A.CUSTCD, A.EXMKND, A.EXMCOD, B.EXMNMK AS EXMNME, B.ROOMCD AS ROMCOD, B.SLIPCD,"
      << "       B.RSLTYP, B.SPCCOD, B.TUBCOD, B.EXMAMT, B.INSAMT"
      << "  FROM IMCITEMT A, QVSITEMT B"
      << " WHERE A.EXAMYY   = :EXAMYY"
      << "   AND A.CUSTCD   = :CUSTCD"
      << "   AND A.EXMKND   > ' '";
    // Kind and code are optional filters that bring their own values, which is why neither appears
    // in the bind calls below.
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q << "   AND A.EXMCOD   > ' '";
    q.opt(exmcod, "   AND A.EXMCOD   = :EXMCOD");
    q << "   AND B.EXAMYY   = :ITEMYY"
      << "   AND B.EXMCOD   = A.EXMCOD";
    // Two years are bound: the one passed in for the extra items, the converted one for the item
    // master. As the join is an inner one, an item the master lacks in that year drops out of the
    // list.
    q.bind("EXAMYY", examyy).bind("CUSTCD", custcd).bind("ITEMYY", master::packageYear(examyy));
    q.orderBy("B.EXMNMK, A.EXMCOD");
    return readList(q);
}

int RIMCITEMT::ListSelectableItems(const QString& examyy, const QString& custcd, const QString& exmknd,
                                   const QString& exmcod)
{
    Query q(Handling::None);
    q << "SELECT A.EXMCOD, A.EXMNMK AS EXMNME, A.EXMAMT"
      << "  FROM QVSITEMT A"
      << " WHERE A.EXAMYY   = :ITEMYY"
      << "   AND A.EXMCOD   > ' '";
    q.opt(exmcod, "   AND A.EXMCOD   = :EXMCOD");
    // Leaves out the items the workplace already has in the year. With a kind given, just that
    // kind counts: an item held under "01" is still offered for "02", but not when the kind is
    // empty.
    q << "   AND NOT EXISTS (" + q.d().existsSelect()
      << "                     FROM IMCITEMT Z"
      << "                    WHERE Z.EXAMYY = :EXAMYY"
      << "                      AND Z.CUSTCD = :CUSTCD"
      << "                      AND Z.EXMCOD = A.EXMCOD";
    q.opt(exmknd, "                      AND Z.EXMKND = :EXMKND");
    q << "                      " + q.d().existsLimitLine()
      << "                   )";
    q.bind("ITEMYY", master::packageYear(examyy)).bind("EXAMYY", examyy).bind("CUSTCD", custcd);
    q.orderBy("A.EXMNMK, A.EXMCOD");
    return readList(q);
}

int RIMCITEMT::ListForExchange(const QString& examyy, const QString& place)
{
    Query q(Handling::DODN, place);
    // No join here, so items that the item master does not know are listed as well.
    q << IMCITEMT.selectList("A.") << "  FROM IMCITEMT A"
      << " WHERE A.EXAMYY   = :EXAMYY";
    q.bind("EXAMYY", examyy);
    return readList(q);
}

int RIMCITEMT::ListByYear(const QString& examyy)
{
    Query q(Handling::None);
    q << "SELECT A.EXAMYY, A.CUSTCD, A.EXMKND, C.CUSTNM, A.EXMCOD, B.EXMNMK AS EXMNME"
      << "  FROM IMCITEMT A, QVSITEMT B, IMCUSTMT C"
      << " WHERE A.EXAMYY   > ' '";
    q.opt(examyy, "   AND A.EXAMYY   = :EXAMYY");
    // Without a year given the rows span several years, so the master's year is computed in SQL
    // from each row instead of being bound once as in ListItems.
    q << "   AND B.EXAMYY   = " + master::packageYearOf(q.d(), QStringLiteral("A.EXAMYY"))
      << "   AND B.EXMCOD   = A.EXMCOD"
      << "   AND C.CUSTCD   = A.CUSTCD";
    return readList(q);
}

int RIMCITEMT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DN, row, place);
}

int RIMCITEMT::Delete(const QString& examyy, const QString& custcd, const QString& exmknd, const QString& exmcod,
                      const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMCITEMT);
    // Either the first two key parts or all four may be filled. A code without its kind is thus
    // refused instead of widening the delete to the whole year.
    master::whereKeyRun(q, "IMCITEMT", nullptr,
                        {{"EXAMYY", examyy}, {"CUSTCD", custcd}, {"EXMKND", exmknd}, {"EXMCOD", exmcod}}, 2, {2, 4});
    return write(q);
}

int RIMCITEOT::SelectByKey(const QString& examyy, const QString& custcd, const QString& exmknd, const QString& exmcod,
                           const QString& place)
{
    // The copy reads back its whole key, the year included.
    Query q = selectKey(Handling::DODN, true, examyy, custcd, exmknd, exmcod, place);
    return readOne(q);
}

int RIMCITEOT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DODN, row, place);
}

int RIMCITEMT::DeleteWorkplace(const QString& custcd)
{
    // Delete cannot do this, as it needs a year. The key begins with EXAMYY, so the index
    // IMCITEMT_CST is what lets the rows be found by workplace alone.
    db::requireKeyParts("RIMCITEMT.DeleteWorkplace", {{"CUSTCD", custcd}});
    Query q(Handling::None);
    q.deleteFrom(IMCITEMT);
    q.where({{"CUSTCD", custcd}});
    return write(q);
}
