// Specimen, slip and hospital-code lists: the items of a visit with the order
// codes of the hospital "H01".
#include "records/exam/ExamStatements.h"
#include "records/exam/RIMEXAMMT.h"

using db::Handling;
using db::Query;
using exam::Parts;

namespace {

// The slip prefixes (LIKE patterns) of a slip group.
QStringList slipGroupPatterns(const QString& selector)
{
    // An unknown or empty selector falls through to the last line and gets the default group;
    // unlike the slip selector of the result lists, nothing is thrown.
    if (selector == QLatin1String("LN"))
        return {"L%", "NR%"};
    // The selector may serve as its own pattern, "H" becoming "H%", because it has just been
    // compared with the three letters allowed here.
    if (selector == QLatin1String("H") || selector == QLatin1String("R") || selector == QLatin1String("P"))
        return {selector + QLatin1Char('%')};
    if (selector == QLatin1String("LH"))
        return {"L%", "NR%", "H%"};
    // The longest list, with six patterns; slipCondition has exactly as many placeholder names.
    if (selector == QLatin1String("AL"))
        return {"L%", "NR%", "R%", "P%", "H%", "S%"};
    // The default leaves out "H" and "S": the former is reached through "H", "LH" or "AL", the
    // latter through "AL" alone.
    return {"L%", "NR%", "R%", "P%"};
}

// The slip groups of the slip lists, which know no "H" or "LH" and take the
// specimen slips "S" by default.
QStringList slipListPatterns(const QString& selector)
{
    if (selector == QLatin1String("LN"))
        return {"L%", "NR%"};
    if (selector == QLatin1String("R") || selector == QLatin1String("P"))
        return {selector + QLatin1Char('%')};
    if (selector == QLatin1String("AL"))
        return {"L%", "NR%", "R%", "P%", "H%", "S%"};
    // "H" and "LH" also end here, so they give the default with the specimen slips and no "H%"
    // pattern. Passing such a selector to ListSlipItems therefore lists other slips than it does
    // in ListItemsBySlipGroup.
    return {"L%", "NR%", "R%", "P%", "S%"};
}

// B.SLIPCD LIKE one of the patterns, each bound.
void slipCondition(Query& q, const QStringList& patterns)
{
    // One name for each pattern, matched by position. A group with a seventh pattern needs a
    // seventh name here first.
    static const char* const names[] = {"SLIPCD", "SLPCD2", "SLPCD3", "SLPCD4", "SLPCD5", "SLPCD6"};
    QStringList tests;
    for (int i = 0; i < patterns.size(); ++i) {
        tests << QStringLiteral("B.SLIPCD LIKE :%1").arg(QLatin1String(names[i]));
        q.bind(QLatin1String(names[i]), patterns[i]);
    }
    // For "LN" this writes (B.SLIPCD LIKE :SLIPCD OR B.SLIPCD LIKE :SLPCD2). Without the
    // parentheses AND would bind tighter than OR, and the second pattern would match items of
    // other visits. The list must not be empty; both pattern functions return at least one entry.
    q << (tests.size() == 1 ? "   AND " + tests.first() : "   AND (" + tests.join(" OR ") + ")");
}

// The hospital order code of the item row A.
void hospitalCode(Query& q)
{
    // Expects the caller's FROM to name IMOITEMT as C and the item row as A. It is an inner join:
    // an item without an 'H01' row does not appear in the lists that use it.
    q << "   AND C.HOSCOD   = 'H01'"
      << "   AND C.EXMCOD   = A.EXMCOD";
}

// RSLTYP, room, specimen and tube come from the item master B here, while slipGroupItems takes
// room, slip, specimen and tube from the hospital row C and RSLTYP from the item row.
const char* const kSlipItemColumns =
    "A.ORDNUM, A.EXMCOD, A.RESLT1, A.SPCNO1, B.EXMNMK AS EXMNME, B.RSLTYP, B.SLIPCD, B.ROOMCD AS ROMCOD, "
    "B.SPCCOD AS SPCOD1, B.TUBCOD AS TUBCD1, C.SOUCOD, C.SPCTYP";

}  // namespace

// The items of ListItemsBySlipGroup as the derived table Z, unordered.
static void slipGroupItems(Query& q, const VisitDay& day, const QString& group, const QString& addedOnly)
{
    // Writes from FROM onwards, so the caller writes its select list on Z first and may add joins
    // and an order afterwards. PRNGRP and PRNSEQ are in the inner list for that order alone; the
    // callers do not return them.
    q << "  FROM (SELECT DISTINCT A.ORDNUM, A.EXMCOD, A.RSLTYP, A.RESLT1, A.PROTYP, A.SPCNO1, A.SPCDAT,"
      << "               B.EXMNMK AS EXMNME, B.SLIPCD, B.PRNGRP, B.PRNSEQ, C.SOUCOD, C.SOUNME, C.ROOMCD AS ROMCD3,"
      << "               C.SLIPCD AS SLPCD3, C.SPCCOD AS SPCOD3, C.TUBCOD AS TUBCD3, C.SPCTYP"
      << "          FROM IMEXAMMT A, QVSITEMT B, IMOITEMT C";
    exam::keyConditions(q, "A", day, Parts::Optional);
    if (!addedOnly.isEmpty())
        q << "   AND A.ADDTYP   = 'Y'";
    q << "   AND A.USETYP   = 'Y'"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD";
    // The group is tested on the item master's slip, while SLPCD3 is the slip of the hospital row.
    // An item chosen through "L%" may therefore show a different slip in the result.
    slipCondition(q, slipGroupPatterns(group));
    hospitalCode(q);
    q << "       ) Z";
}

// The collected microbiology items of the visit on the hospital slip "L40", each
// with its tube's code row B: the FROM and WHERE of ListSpecimenItemsWithTube.
static void specimenTubeItems(Query& q, const VisitDay& day)
{
    // Begins with FROM so that it fits both behind a select list and inside an EXISTS. B is the
    // hospital code table here, not the item master as in the other lists.
    q << "  FROM IMEXAMMT A, IMOITEMT C, IMHCODMT B";
    exam::keyConditions(q, "A", day, Parts::Optional);
    q << "   AND " + exam::inList("A.EXMCOD", {"B4051A", "B41201A", "B4120A"}) << "   AND A.SPCNO1   > ' '"
      << "   AND A.USETYP   = 'Y'";
    hospitalCode(q);
    // A tube code without a 'TUB' row in the code table drops the item, since this is an inner
    // join. The slip has its own placeholder name because ListItemsBySlipGroupWithCodeNames puts
    // this text into a statement where :SLIPCD already holds a slip group pattern.
    q << "   AND C.SLIPCD   = :TUBSLP"
      << "   AND B.HOSCOD   = C.HOSCOD"
      << "   AND B.GRPCOD   = 'TUB'"
      << "   AND B.DTLCOD   = C.TUBCOD";
    q.bind("TUBSLP", QStringLiteral("L40"));
}

// Sorts on the hospital's own codes before the print order, and names Z, so it fits statements
// built on slipGroupItems.
const char* const kSlipGroupOrder = "Z.SPCTYP, Z.TUBCD3, Z.SLPCD3, Z.PRNGRP, Z.PRNSEQ, Z.EXMCOD";

int RIMEXAMMT::ListItemsBySlipGroup(const VisitDay& day, const QString& group, const QString& addedOnly,
                                    const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT Z.ORDNUM, Z.EXMCOD, Z.RSLTYP, Z.RESLT1, Z.PROTYP, Z.SPCNO1, Z.SPCDAT, Z.EXMNME, Z.SLIPCD, Z.SOUCOD,"
      << "       Z.SOUNME, Z.ROMCD3, Z.SLPCD3, Z.SPCOD3, Z.TUBCD3, Z.SPCTYP";
    slipGroupItems(q, day, group, addedOnly);
    q.orderBy(kSlipGroupOrder);
    return readList(q);
}

int RIMEXAMMT::ListItemsBySlipGroupWithCodeNames(const VisitDay& day, const QString& group, bool withMicrobiology)
{
    // The code group, the code and its name; each code joins at most one row of
    // the code table (its key).
    struct Named {
        const char *codeGroup, *code, *name;
    };
    // This table drives both the select list and the joins below, which keeps the two in step. The
    // code group also forms the alias: HSLP, HROM, HSPC and HTUB.
    const Named named[] = {{"SLP", "SLPCD3", "SLPNM3"},
                           {"ROM", "ROMCD3", "ROMNM3"},
                           {"SPC", "SPCOD3", "SPCNM3"},
                           {"TUB", "TUBCD3", "TUBNM3"}};
    Query q(Handling::None);
    q << "SELECT Z.ORDNUM, Z.EXMCOD, Z.RSLTYP, Z.RESLT1, Z.PROTYP, Z.SPCNO1, Z.SPCDAT, Z.EXMNME, Z.SLIPCD, Z.SOUCOD,"
      << "       Z.SOUNME, Z.ROMCD3, Z.SLPCD3, Z.SPCOD3, Z.TUBCD3, Z.SPCTYP";
    // For the slip this gives CASE WHEN HSLP.DTLCOD IS NULL THEN Z.SLPCD3 ELSE HSLP.DTLNME END AS
    // SLPNM3. The test is on the joined key, not the name, so a code without a row shows itself,
    // while a row whose name is NULL gives NULL.
    for (const Named& n : named)
        q << QStringLiteral("     , CASE WHEN H%1.DTLCOD IS NULL THEN Z.%2 ELSE H%1.DTLNME END AS %3")
                 .arg(QLatin1String(n.codeGroup), QLatin1String(n.code), QLatin1String(n.name));
    // The column MICTYP exists in the result only when it is asked for. It speaks of the visit,
    // not the item, and so has the same value in every row.
    if (withMicrobiology) {
        // Uncorrelated: run once for the whole list.
        q << "     , CASE WHEN EXISTS (" + q.d().existsSelect();
        // Placed inside the select list with its own A, B and C, which do not meet the outer Z.
        // Its key conditions are for the same day and alias as those of slipGroupItems, so the
        // placeholders they share hold the same values.
        specimenTubeItems(q, day);
        q << q.d().existsLimitLine();
        q << "       ) THEN 'Y' ELSE 'N' END AS MICTYP";
    }
    // Must follow the complete select list, as it opens the FROM clause. The empty last argument
    // lists all items of the group, not just the added ones.
    slipGroupItems(q, day, group, {});
    // Left joins, so an item whose room, slip, specimen or tube code is unknown to the code table
    // stays in the list. The conditions on H stand in the ON clause for the same reason; in a
    // WHERE clause they would drop such items.
    for (const Named& n : named)
        q << QStringLiteral("  LEFT JOIN IMHCODMT H%1 ON H%1.HOSCOD = 'H01' AND H%1.GRPCOD = '%1' AND H%1.DTLCOD = Z.%2")
                 .arg(QLatin1String(n.codeGroup), QLatin1String(n.code));
    q.orderBy(kSlipGroupOrder);
    return readList(q);
}

int RIMEXAMMT::ListItemsWithHospitalCodes(const VisitDay& day, const QString& exmcod, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT Z.ORDNUM, Z.EXMCOD, Z.PROTYP, Z.SPCNO1, Z.SPCDAT, Z.EXMNME, Z.SOUCOD, Z.SOUNME, Z.ROMCD3, Z.SLPCD3,"
      << "       Z.SPCOD3, Z.TUBCD3, Z.SPCTYP"
      << "  FROM (SELECT DISTINCT A.ORDNUM, A.EXMCOD, A.PROTYP, A.SPCNO1, A.SPCDAT, B.EXMNMK AS EXMNME, B.PRNGRP,"
      << "               B.PRNSEQ, C.SOUCOD, C.SOUNME, C.ROOMCD AS ROMCD3, C.SLIPCD AS SLPCD3, C.SPCCOD AS SPCOD3,"
      << "               C.TUBCOD AS TUBCD3, C.SPCTYP"
      << "          FROM IMEXAMMT A, QVSITEMT B, IMOITEMT C";
    // Requires the key parts, unlike the slip lists, and sets no slip condition: the items of all
    // slips come back, as long as the hospital has a code for them.
    exam::keyConditions(q, "A", day, Parts::Required);
    q.opt(exmcod, "   AND A.EXMCOD   = :EXMCOD");
    q << "   AND A.USETYP   = 'Y'"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD";
    hospitalCode(q);
    q << "       ) Z";
    // Like the slip group order but without the tube, so within a specimen type the items are
    // sorted by hospital slip first.
    q.orderBy("Z.SPCTYP, Z.SLPCD3, Z.PRNGRP, Z.PRNSEQ, Z.EXMCOD");
    return readList(q);
}

int RIMEXAMMT::ListSlipItems(const VisitDay& day, const QString& group, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT " + QLatin1String(kSlipItemColumns) << "  FROM IMEXAMMT A, QVSITEMT B, IMOITEMT C";
    exam::keyConditions(q, "A", day, Parts::Optional);
    q << "   AND A.USETYP   = 'Y'"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD";
    // Uses the slip list's own groups: an empty selector includes the "S" slips, which
    // ListItemsBySlipGroup leaves out by default.
    slipCondition(q, slipListPatterns(group));
    hospitalCode(q);
    q.orderBy("B.SLIPCD, A.EXMCOD");
    return readList(q);
}

int RIMEXAMMT::ListSlipItemsByCode(const VisitDay& day, const QString&, const QString& exmcod, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT " + QLatin1String(kSlipItemColumns) << "  FROM IMEXAMMT A, QVSITEMT B, IMOITEMT C";
    exam::keyConditions(q, "A", day, Parts::Optional);
    // The code is part of the statement in every case, so an empty exmcod does not stand for all
    // items. No slip condition is set; the item is found whatever its slip.
    q << "   AND A.EXMCOD   = :EXMCOD"
      << "   AND A.USETYP   = 'Y'"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD";
    q.bind("EXMCOD", exmcod);
    hospitalCode(q);
    q.orderBy("B.SLIPCD, A.EXMCOD");
    return readList(q);
}

int RIMEXAMMT::ListSpecimenItemsWithTube(const VisitDay& day)
{
    Query q(Handling::None);
    // The item's name is the hospital's SOUNME, returned as EXMNME, so readers find it under the
    // same name as in the lists that take it from the item master.
    q << "SELECT A.EXMCOD, A.SPCNO1, A.SPCDAT, C.SOUCOD, C.SOUNME AS EXMNME, C.SLIPCD, C.SPCCOD AS SPCOD1,"
      << "       C.TUBCOD AS TUBCD1, B.DTLNME AS TUBNME";
    specimenTubeItems(q, day);
    return readList(q);
}

int RIMEXAMMT::ListCytologyItems(const VisitDay& day, const QString& slipcd, const QString& item)
{
    Query q(Handling::None);
    q << "SELECT A.EXMCOD, A.SPCNO1, A.SPCDAT, C.SOUCOD, C.SOUNME AS EXMNME, C.SLIPCD, C.SPCCOD AS SPCOD1,"
      << "       C.TUBCOD AS TUBCD1"
      << "  FROM IMEXAMMT A, IMOITEMT C";
    exam::keyConditions(q, "A", day, Parts::Optional);
    // Two item codes are recognised and written as literals. Another value adds no condition, and
    // the list then holds all items in use of the visit on the given slip.
    q << "   AND A.ORDNUM   > 0";
    if (item == QLatin1String("CY1001SP"))
        q << "   AND A.EXMCOD   = 'CY1001SP'";
    else if (item == QLatin1String("C5931"))
        q << "   AND A.EXMCOD   = 'C5931'";
    q << "   AND A.USETYP   = 'Y'";
    hospitalCode(q);
    // The slip is the hospital row's, not the one on the item row, and it is compared as a whole,
    // not as a prefix.
    q << "   AND C.SLIPCD   = :SLIPCD";
    q.bind("SLIPCD", slipcd);
    return readList(q);
}
