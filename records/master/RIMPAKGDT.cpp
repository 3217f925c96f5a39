/*
 * Maintains which items a package holds per year and round, and joins them to the item master
 * QVSITEMT for names, print groups and prices. The listing, counting and summing methods each read
 * with their own joins, and they treat an empty round differently: some take rounds 1 and 2,
 * others take all rounds. The ordinary class can also change a line's descriptive columns across
 * packages, or move a line to another round, while the exchange class works on one full key at a
 * time.
 */
#include "records/master/RIMPAKGDT.h"

using db::Handling;
using db::Query;

// The packages holding an item, for a visit's item rows joined to its package lines.
QVS_DEFINE_TABLE(IMPAKGDT, IMPAKGDT_COLUMNS, db::Stamps::Entry, "EXAMYY, EXMSEQ, PKGCOD, EXMCOD",
                 {{.name = "IMPAKGDT_ITEM", .columns = "EXMCOD, EXMSEQ, EXAMYY, PKGCOD"}});

int IMPAKGDTStatements::insert(Handling h, const Row& row, const QString& place)
{
    Query q(h, place);
    q.insert(IMPAKGDT, db::values(row), db::Audit::Entry);
    return write(q);
}

// EXAMYY and RSLTYP are not among the columns returned, so a row read here is not a complete copy.
// RIMPAKDOT::SelectByKey returns all the columns.
int RIMPAKGDT::SelectByKey(const QString& examyy, const QString& exmseq, const QString& pkgcod, const QString& exmcod)
{
    Query q(Handling::None);
    q << IMPAKGDT.selectExcept({"EXAMYY", "RSLTYP"}) << "  FROM IMPAKGDT";
    q.where({{"EXAMYY", examyy}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}, {"EXMCOD", exmcod}});
    return readOne(q);
}

// Name, amounts, RSLTYP and REQTYP come from the item master, ORDTYP and USETYP from the package
// line. The reqtyp filter tests the package line's own REQTYP, so the value returned may differ
// from the one asked for. A line is left out if its item is not in the master for that year or its
// print group has no 'EPG' entry.
int RIMPAKGDT::ListItemsWithGroup(const QString& examyy, const QString& exmseq, const QString& pkgcod,
                                  const QString& exmcod, const QString& reqtyp)
{
    Query q(Handling::None);
    q << "SELECT A.EXMSEQ, A.PKGCOD, A.EXMCOD, B.EXMNME, B.EXMAMT, B.INSAMT, B.RSLTYP, B.REQTYP,"
      << "       A.ORDTYP, A.USETYP, C.DTLNME AS GRPNME"
      << "  FROM IMPAKGDT A, QVSITEMT B, IMOCODMT C"
      << " WHERE A.EXAMYY   = :EXAMYY";
    // Without a round: rounds 1 and 2, the rounds a package is shown with.
    if (exmseq.isEmpty())
        q << "   AND A.EXMSEQ   IN ('1', '2')";
    else
        q.add("   AND A.EXMSEQ   = :EXMSEQ").bind("EXMSEQ", exmseq);
    q << "   AND A.PKGCOD   = :PKGCOD";
    q.opt(exmcod, "   AND A.EXMCOD   = :EXMCOD");
    q.opt(reqtyp, "   AND A.REQTYP   = :REQTYP");
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD"
      << "   AND C.GRPCOD   = 'EPG'"
      << "   AND C.DTLCOD   = B.PRNGRP";
    q.bind("EXAMYY", examyy).bind("PKGCOD", pkgcod);
    q.orderBy("A.EXMSEQ, A.ORDTYP, C.DTLNME, B.PRNGRP, B.PRNSEQ");
    return readList(q);
}

// Uses the same joins and rounds as ListItemsWithGroup without a round, so each count equals the
// number of rows that method lists for the package. The joins to B and C supply no output but
// remove the same lines. An item held in both rounds counts as 2, and a package with no matching
// lines has no row at all rather than a 0.
int RIMPAKGDT::CountItemsByPackage(const QString& examyy)
{
    Query q(Handling::None);
    q << "SELECT A.PKGCOD, COUNT(*) AS ITMCNT"
      << "  FROM IMPAKGDT A, QVSITEMT B, IMOCODMT C"
      << " WHERE A.EXAMYY   = :EXAMYY"
      << "   AND A.EXMSEQ   IN ('1', '2')"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD"
      << "   AND C.GRPCOD   = 'EPG'"
      << "   AND C.DTLCOD   = B.PRNGRP"
      << " GROUP BY A.PKGCOD";
    q.bind("EXAMYY", examyy);
    return readList(q);
}

// Offers the year's items that this package does not yet hold in this round. An item already in
// round 1 can still be chosen for round 2, since the subquery compares the round as well.
int RIMPAKGDT::ListSelectableItems(const QString& examyy, const QString& exmseq, const QString& pkgcod,
                                   const QString& exmcod, const QString& reqtyp, const QString& prngrp)
{
    Query q(Handling::None);
    q << "SELECT A.EXMCOD, A.EXMNMK AS EXMNME, A.EXMAMT, A.INSAMT, A.RSLTYP, A.REQTYP, A.USETYP"
      << "  FROM QVSITEMT A"
      << " WHERE A.EXAMYY   = :EXAMYY"
      << "   AND A.EXMCOD   > ' '";
    q.opt(exmcod, "   AND A.EXMCOD   = :EXMCOD");
    q.opt(reqtyp, "   AND A.REQTYP   = :REQTYP");
    q.opt(prngrp, "   AND A.PRNGRP   = :PRNGRP");
    q << "   AND NOT EXISTS ("
      << "                   " + q.d().existsSelect()
      << "                     FROM IMPAKGDT B"
      << "                    WHERE B.EXAMYY   = A.EXAMYY"
      << "                      AND B.EXMSEQ   = :EXMSEQ"
      << "                      AND B.PKGCOD   = :PKGCOD"
      << "                      AND B.EXMCOD   = A.EXMCOD"
      << "                      " + q.d().existsLimitLine()
      << "              )";
    // Round and package are bound even though no outer condition uses them; the subquery does.
    q.bind("EXAMYY", examyy).bind("EXMSEQ", exmseq).bind("PKGCOD", pkgcod);
    q.orderBy("A.PRNGRP, A.PRNSEQ");
    return readList(q);
}

// An empty round adds up every round of the package, not just 1 and 2 as ListItemsWithGroup does,
// so an item held in two rounds is counted twice. Amounts come from the item master, and lines
// with no item there for the year add nothing.
int RIMPAKGDT::SumItemAmounts(const QString& examyy, const QString& exmseq, const QString& pkgcod,
                              const QString& ordtyp)
{
    Query q(Handling::None);
    q << "SELECT SUM(B.EXMAMT) AS EXMAMT, SUM(B.INSAMT) AS INSAMT"
      << "  FROM IMPAKGDT A, QVSITEMT B"
      << " WHERE A.EXAMYY   = :EXAMYY";
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    q << "   AND A.PKGCOD   = :PKGCOD"
      << "   AND A.ORDTYP   = :ORDTYP"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD";
    q.bind("EXAMYY", examyy).bind("PKGCOD", pkgcod).bind("ORDTYP", ordtyp);
    // One aggregate row always comes back: one-element arrays.
    readList(q);
    // Reports the single aggregate row whatever readList returned. If no line matched, that row
    // still exists but both sums are NULL, so a result of 1 does not mean that items were found.
    return 1;
}

// Only the year is required; an empty round, package or item widens the list to all non-blank
// values of that column.
int RIMPAKGDT::ListItems(const QString& examyy, const QString& exmseq, const QString& pkgcod, const QString& exmcod,
                         const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMPAKGDT.selectList() << "  FROM IMPAKGDT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMSEQ   > ' '";
    q.opt(exmseq, "   AND EXMSEQ   = :EXMSEQ");
    q << "   AND PKGCOD   > ' '";
    q.opt(pkgcod, "   AND PKGCOD   = :PKGCOD");
    q << "   AND EXMCOD   > ' '";
    q.opt(exmcod, "   AND EXMCOD   = :EXMCOD");
    q.bind("EXAMYY", examyy);
    q.orderBy("EXMSEQ, PKGCOD, EXMCOD");
    return readList(q);
}

int RIMPAKGDT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DN, row, place);
}

// Changes an item's descriptive columns wherever the year's packages hold it. An empty round or
// package widens the update to all of them: with only year and item given, every line of that item
// in the year is rewritten. All three columns are set on each call, so a caller that wants to keep
// one must pass its present value.
int RIMPAKGDT::Update(const QString& examyy, const QString& exmseq, const QString& pkgcod, const QString& exmcod,
                      const QString& exmnme, const QString& rsltyp, const QString& reqtyp)
{
    Query q(Handling::None);
    q.update(IMPAKGDT, {{"EXMNME", exmnme}, {"RSLTYP", rsltyp}, {"REQTYP", reqtyp}}, db::Audit::Edit);
    q << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMSEQ   > ' '";
    q.opt(exmseq, "   AND EXMSEQ   = :EXMSEQ");
    q << "   AND PKGCOD   > ' '";
    q.opt(pkgcod, "   AND PKGCOD   = :PKGCOD");
    q << "   AND EXMCOD   = :EXMCOD";
    q.bind("EXAMYY", examyy).bind("EXMCOD", exmcod);
    return write(q);
}

// Moves a line by rewriting part of its own key, from round 1 to round 2 for example. If the
// package already holds the item in the target round, the new key would duplicate that line's key.
// The full old key is needed to find the line, and no audit is requested.
int RIMPAKGDT::UpdateRound(const QString& examyy, const QString& exmseq, const QString& pkgcod, const QString& exmcod,
                           const QString& exmse2)
{
    Query q(Handling::None);
    q.update(IMPAKGDT, {{"EXMSEQ", exmse2}}, db::Audit::None);
    q.where({{"EXAMYY", examyy}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}, {"EXMCOD", exmcod}});
    return write(q);
}

// The key check comes before the statement is built, so a missing round or package stops the call
// with nothing deleted. The item code is the one part that may widen the delete.
int RIMPAKGDT::Delete(const QString& examyy, const QString& exmseq, const QString& pkgcod, const QString& exmcod,
                      const QString& place)
{
    // Callers delete one item, or every item of one package's round; an empty
    // round or package would reach every package of the year.
    db::requireKeyParts("RIMPAKGDT.Delete", {{"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}});
    Query q(Handling::DN, place);
    q.deleteFrom(IMPAKGDT);
    q << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMSEQ   = :EXMSEQ"
      << "   AND PKGCOD   = :PKGCOD"
      << "   AND EXMCOD   > ' '";
    q.opt(exmcod, "   AND EXMCOD   = :EXMCOD");
    q.bind("EXAMYY", examyy).bind("EXMSEQ", exmseq).bind("PKGCOD", pkgcod);
    return write(q);
}

int RIMPAKDOT::SelectByKey(const QString& examyy, const QString& exmseq, const QString& pkgcod, const QString& exmcod,
                           const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMPAKGDT.selectList() << "  FROM IMPAKGDT";
    q.where({{"EXAMYY", examyy}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}, {"EXMCOD", exmcod}});
    return readOne(q);
}

int RIMPAKDOT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DODN, row, place);
}

// Rewrites all columns outside the key on the one line the row's key names, unlike
// RIMPAKGDT::Update, which sets three columns and can reach many lines.
int RIMPAKDOT::Update(const Row& row, const QString& place)
{
    Query q(Handling::DODN, place);
    q.update(IMPAKGDT, db::valuesExcept(row, {"EXAMYY", "EXMSEQ", "PKGCOD", "EXMCOD"}), db::Audit::Edit);
    q.where(db::keyOf(IMPAKGDT, row));
    return write(q);
}
