/*
 * Keeps the rows that place contract packages in a workplace's groups, and prices the items of one
 * group for a year. Each method builds a single SQL statement in a db::Query, binds its values and
 * hands it to readOne, readList or write. The ordinary and the exchange record class share
 * selectByKey and insert, and differ in the Handling they pass. Group rows are matched to the
 * workplace's contract (IMPAKCMT) by kind, round and package code, but to the year's package
 * tables (IMPAKGMT, IMPAKGDT) by round and package code alone.
 */
#include "records/master/RIMPAKCDT.h"
#include "records/exam/ListPriceKinds.h"
#include "records/master/MasterRules.h"

using db::Handling;
using db::Query;

// The five key columns are spelled out again in RIMPACDOT::Update and in Delete. A change to the
// key has to reach those lists too, or an update would try to write a key column.
QVS_DEFINE_TABLE(IMPAKCDT, IMPAKCDT_COLUMNS, db::Stamps::Entry, "CUSTCD, GRPCOD, EXMKND, EXMSEQ, PKGCOD");

int IMPAKCDTStatements::selectByKey(Handling h, const QString& custcd, const QString& grpcod, const QString& exmknd,
                                    const QString& exmseq, const QString& pkgcod, const QString& place)
{
    Query q(h, place);
    q << IMPAKCDT.selectList("A.") << "  FROM IMPAKCDT A";
    q.where({{"CUSTCD", custcd}, {"GRPCOD", grpcod}, {"EXMKND", exmknd}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}});
    return readOne(q);
}

int IMPAKCDTStatements::insert(Handling h, const Row& row, const QString& place)
{
    Query q(h, place);
    q.insert(IMPAKCDT, db::values(row), db::Audit::Entry);
    return write(q);
}

int RIMPAKCDT::SelectByKey(const QString& custcd, const QString& grpcod, const QString& exmknd, const QString& exmseq,
                           const QString& pkgcod)
{
    return selectByKey(Handling::None, custcd, grpcod, exmknd, exmseq, pkgcod, {});
}

// PKGNME comes from the package row of the requested year, so a group line whose round and package
// code have no IMPAKGMT row in that year is left out. An empty kind lists the group's lines of
// every non-blank kind.
int RIMPAKCDT::ListWithPackageNames(const QString& custcd, const QString& grpcod, const QString& exmknd,
                                    const QString& examyy, const QString& sort)
{
    Query q(Handling::None);
    q << IMPAKCDT.selectList("A.") + ", B.PKGNME"
      << "  FROM IMPAKCDT A, IMPAKGMT B"
      << " WHERE A.CUSTCD   = :CUSTCD"
      << "   AND A.GRPCOD   = :GRPCOD"
      << "   AND A.EXMKND   > ' '";
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q << "   AND A.EXMSEQ   > ' '"
      << "   AND A.PKGCOD   > ' '"
      << "   AND B.EXAMYY   = :EXAMYY"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << "   AND B.PKGCOD   = A.PKGCOD";
    q.bind("CUSTCD", custcd).bind("GRPCOD", grpcod).bind("EXAMYY", master::packageYear(examyy));
    // "COD" puts the package code before the name within a round; any other sort value takes the
    // last argument, name before code.
    q.orderBy(sort, {{"COD", "A.EXMKND, A.EXMSEQ, A.PKGCOD, B.PKGNME"}}, "A.EXMKND, A.EXMSEQ, B.PKGNME, A.PKGCOD");
    return readList(q);
}

// Starts from the current contract rows and drops those already in the given group. Only that
// group counts: a package in group G1 is missing from the list for G1 but still appears in the
// list for G2.
int RIMPAKCDT::ListUngroupedPackages(const QString& custcd, const QString& grpcod, const QString& exmknd,
                                     const QString& sort)
{
    Query q(Handling::None);
    // Grouped rather than DISTINCT: the ordering of empty names must stay legal on every engine.
    q << "SELECT A.EXMKND, A.EXMSEQ, A.PKGCOD, A.PKGNME"
      << "  FROM IMPAKCMT A"
      << " WHERE A.CUSTCD   = :CUSTCD";
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    // GRPCOD is tested only inside the subquery, since a contract row carries no group. The GROUP
    // BY repeats the select list exactly, so the ORDER BY below may use any of its four columns.
    q << "   AND A.EXMSEQ   > ' '"
      << "   AND A.PKGCOD   > ' '"
      << "   AND A.ENDDAT   = '99999999'"
      << "   AND NOT EXISTS (" + q.d().existsSelect()
      << "                     FROM IMPAKCDT B"
      << "                    WHERE B.CUSTCD = A.CUSTCD"
      << "                      AND B.GRPCOD = :GRPCOD"
      << "                      AND B.EXMKND = A.EXMKND"
      << "                      AND B.EXMSEQ = A.EXMSEQ"
      << "                      AND B.PKGCOD = A.PKGCOD"
      << "                      " + q.d().existsLimitLine()
      << "                   )"
      << " GROUP BY A.EXMKND, A.EXMSEQ, A.PKGCOD, A.PKGNME";
    q.bind("CUSTCD", custcd).bind("GRPCOD", grpcod);
    q.orderBy(sort, {{"COD", "A.EXMKND, A.EXMSEQ, A.PKGCOD, A.PKGNME"}}, "A.EXMKND, A.EXMSEQ, A.PKGNME, A.PKGCOD");
    return readList(q);
}

// An empty workplace, group or kind drops its own condition, so with all three empty the whole
// table is read. The order begins at the kind, which means that rows of different workplaces or
// groups come mixed in that case.
int RIMPAKCDT::ListForExchange(const QString& custcd, const QString& grpcod, const QString& exmknd,
                               const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMPAKCDT.selectList("A.") << "  FROM IMPAKCDT A"
      << " WHERE A.CUSTCD   > ' '";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q << "   AND A.GRPCOD   > ' '";
    q.opt(grpcod, "   AND A.GRPCOD   = :GRPCOD");
    q << "   AND A.EXMKND   > ' '";
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q << "   AND A.EXMSEQ   > ' '"
      << "   AND A.PKGCOD   > ' '";
    q.orderBy("A.EXMKND, A.EXMSEQ, A.PKGCOD");
    return readList(q);
}

// Works from the inside out: collect the items of the group's packages, merge equivalent codes,
// keep one line per code with its highest kind, give it a result code, then price and sum. An item
// found in two packages is therefore paid for once. For example, HE002 in a kind 01 package and
// HE003 in a kind 02 package become one HE003 line with kind 999, priced from HE003's row.
int RIMPAKCDT::SumGroupItemAmounts(const QString& custcd, const QString& grpcod, const QString& ordtyp,
                                   const QString& examyy)
{
    // Kinds whose items the workplace bears; every other kind is billed to the corporation.
    static const char* kWorkplaceKinds = exam::kListPriceKinds;
    Query q(Handling::None);
    // The kind list goes into the text right after IN, so it must bring its own parentheses, and
    // it is compared with the recoded kinds 999 and 998 instead of 02 and 07. The recoding makes
    // MAX, a string comparison, prefer them: '999' > '998' > '99' > '15'. The first WHEN must stay
    // first: OY001 with kind 15 gives OY211, but if a kind 02 package also holds it the kind is
    // 999 and it falls to OY001. Items with neither amount above zero are dropped, so a result
    // code may have no row.
    q << "SELECT R.RLTCOD AS EXMCOD,"
      << QStringLiteral("       SUM(CASE WHEN R.EXMKND IN %1 THEN C.EXMAMT ELSE 0 END) AS EXMAMT,")
             .arg(QLatin1String(kWorkplaceKinds))
      << QStringLiteral("       SUM(CASE WHEN R.EXMKND IN %1 THEN 0 ELSE C.INSAMT END) AS INSAMT")
             .arg(QLatin1String(kWorkplaceKinds))
      // One line per merged item code, with the result code it is folded into.
      << "  FROM (SELECT L.EXAMYY, L.EXMCOD, L.EXMKND,"
      << "               CASE WHEN L.EXMCOD IN ('OY001', 'Y0008') AND L.EXMKND IN ('15', '99') THEN 'OY211'"
      << "                    WHEN L.EXMCOD IN ('OY001', 'Y0008', 'Y1009', 'Y1010') THEN 'OY001'"
      << "                    WHEN L.EXMCOD IN ('OY211', 'Y1008') THEN 'OY211'"
      << "                    WHEN L.EXMCOD IN ('OY0004', 'Y1011') THEN 'OY0004'"
      << "                    WHEN L.EXMCOD = 'OY007' THEN 'OY007'"
      << "                    WHEN L.EXMCOD = 'OY0071' THEN 'OY0071'"
      << "                    ELSE 'EXMSUM' END AS RLTCOD"
      // A code carried by a general package counts as general, failing that as life-transition.
      << "          FROM (SELECT M.EXAMYY, M.EXMCOD, MAX(M.EXMKND) AS EXMKND"
      << "                  FROM (SELECT B.EXAMYY,"
      << "                               CASE B.EXMCOD WHEN 'C4514592U1' THEN 'C4514591U1'"
      << "                                             WHEN 'C4514593U2' THEN 'C4514593U1'"
      << "                                             WHEN 'HE002' THEN 'HE003'"
      << "                                             ELSE B.EXMCOD END AS EXMCOD,"
      << "                               CASE A.EXMKND WHEN '02' THEN '999'"
      << "                                             WHEN '07' THEN '998'"
      << "                                             ELSE A.EXMKND END AS EXMKND"
      << "                          FROM IMPAKCDT A, IMPAKGDT B"
      << "                         WHERE A.CUSTCD = :CUSTCD"
      << "                           AND A.GRPCOD = :GRPCOD"
      << "                           AND B.EXAMYY = :EXAMYY"
      << "                           AND B.EXMSEQ = A.EXMSEQ"
      << "                           AND B.PKGCOD = A.PKGCOD"
      << "                           AND B.ORDTYP = :ORDTYP) M"
      << "                 GROUP BY M.EXAMYY, M.EXMCOD) L) R,"
      << "       QVSITEMT C"
      << " WHERE C.EXAMYY = R.EXAMYY"
      << "   AND C.EXMCOD = R.EXMCOD"
      << "   AND (C.EXMAMT > 0 OR C.INSAMT > 0)"
      << " GROUP BY R.RLTCOD";
    q.bind("CUSTCD", custcd).bind("GRPCOD", grpcod).bind("ORDTYP", ordtyp);
    q.bind("EXAMYY", master::packageYear(examyy));
    return readList(q);
}

int RIMPAKCDT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DN, row, place);
}

int RIMPAKCDT::Delete(const QString& custcd, const QString& grpcod, const QString& exmknd, const QString& exmseq,
                      const QString& pkgcod, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMPAKCDT);
    // The list gives the accepted numbers of leading key parts: 1 is the workplace, 2 adds the
    // group, 5 is the full key. A workplace, group and kind without the rest make 3 and are
    // refused.
    master::whereKeyRun(
        q, "IMPAKCDT", "CUSTCD   > ' '",
        {{"CUSTCD", custcd}, {"GRPCOD", grpcod}, {"EXMKND", exmknd}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}}, 0,
        {1, 2, 5});
    return write(q);
}

int RIMPACDOT::SelectByKey(const QString& custcd, const QString& grpcod, const QString& exmknd, const QString& exmseq,
                           const QString& pkgcod, const QString& place)
{
    return selectByKey(Handling::DODN, custcd, grpcod, exmknd, exmseq, pkgcod, place);
}

int RIMPACDOT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DODN, row, place);
}

// The row supplies both the new values and the key to look for, so a changed key column addresses
// another row instead of renaming this one. Of the declared columns, GRPNME and USETYP remain to
// be written.
int RIMPACDOT::Update(const Row& row, const QString& place)
{
    Query q(Handling::DODN, place);
    q.update(IMPAKCDT, db::valuesExcept(row, {"CUSTCD", "GRPCOD", "EXMKND", "EXMSEQ", "PKGCOD"}), db::Audit::Edit);
    q.where(db::keyOf(IMPAKCDT, row));
    return write(q);
}
