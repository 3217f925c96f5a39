// The item rows of a visit and its result lists.
#include "platform/db/Errors.h"
#include "records/exam/ExamStatements.h"
#include "records/exam/RIMEXAMMT.h"

using db::Handling;
using db::Query;
using exam::Parts;

namespace {

// Result types kept: "A" all three, empty numeric and word, any other that one type
// (bound). Where "A" is no selector of its own it is a type like any other.
void typeCondition(Query& q, const QString& selector, bool allTypesSelector)
{
    // The flag is tested together with "A", so a caller that passes false sends "A" down to the
    // last branch, where it is bound as an ordinary type. The empty selector has a branch of its
    // own because it means two types, not no condition: rows of type "T" stay out unless the
    // caller asks for "T" or "A".
    if (allTypesSelector && selector == QLatin1String("A"))
        q << "   AND A.RSLTYP   IN ('D', 'W', 'T')";
    else if (selector.isEmpty())
        q << "   AND A.RSLTYP   IN ('D', 'W')";
    else
        q.opt(selector, "   AND A.RSLTYP   = :RSLTYP");
}

// The item master's slip: "LN" the laboratory slips "L..." and "NR...", "LZ" every
// other slip, empty every item.
void slipCondition(Query& q, const QString& selector, const char* operation)
{
    // Leaves before the binds at the end, because without the condition the statement holds
    // neither of the two placeholders.
    if (selector.isEmpty())
        return;
    // "LZ" is the exact opposite of "LN" for a slip that is filled: "L40" and "NR1" belong to
    // "LN", "R10" to "LZ". The negated form joins its tests with AND, since a slip must match
    // neither pattern. An item whose master slip is NULL is in neither list, as both LIKE and NOT
    // LIKE give NULL for it.
    if (selector == QLatin1String("LN"))
        q << "   AND (B.SLIPCD LIKE :SLIPCD"
          << "        OR B.SLIPCD LIKE :SLPCD2)";
    else if (selector == QLatin1String("LZ"))
        q << "   AND (B.SLIPCD NOT LIKE :SLIPCD"
          << "        AND B.SLIPCD NOT LIKE :SLPCD2)";
    else
        throw db::DbError(
            QStringLiteral("%1: the slip selector is \"LN\", \"LZ\" or empty, not \"%2\"; nothing was read")
                .arg(QLatin1String(operation), selector));
    // Both branches use the same two placeholders, so one pair of binds serves them; an unknown
    // selector has already thrown by this point.
    q.bind("SLIPCD", QStringLiteral("L%")).bind("SLPCD2", QStringLiteral("NR%"));
}

// The items in use of the visit with their item master and print group row.
void resultRows(Query& q, const QString& columns, const VisitDay& k)
{
    // Fixes the aliases the rest of the statement relies on: A the item row, B the item master, C
    // the print group's code row. The callers' column lists, their further conditions and their
    // sort keys all name these letters.
    q << "SELECT " + columns << "  FROM IMEXAMMT A, QVSITEMT B, IMOCODMT C";
    // Has to come directly after the FROM line: it opens the WHERE clause, and the conditions
    // after it, here and in the callers, begin with AND.
    exam::keyConditions(q, "A", k, Parts::Optional);
    // The master row is taken for the item row's own EXAMYY, so names, amounts and limits are
    // those of that year. These are inner joins: an item without a master row for its year, or
    // whose print group has no 'EPG' code row, is missing from the lists built on this.
    q << "   AND A.USETYP   = 'Y'"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD"
      << "   AND C.GRPCOD   = 'EPG'"
      << "   AND C.DTLCOD   = B.PRNGRP";
}

// The long text result as a sort key, compared as text; an item without one is
// keyed "하하하": after the texts that begin with a digit, a Latin letter or a
// syllable before "하", ahead of those from "하" on.
QString textResultKey(const db::Dialect& d)
{
    // NULLIF turns an empty text into NULL, so that COALESCE gives an empty and a NULL result the
    // same substitute: "abc" is keyed "abc", while '' and NULL are both keyed "하하하".
    return "COALESCE(NULLIF(" + d.castText("A.RESLT2") + ", ''), '하하하')";
}

// The widest of the column lists, for ListResults. It alone reads the second judgement flag, the
// four further limits ending in LB and HB, and the print group's name from C.
const char* const kResultColumns =
    "A.ORDNUM, A.PROTYP, A.EXMCOD, A.RSLTYP, A.RESLT1, A.ADDTYP, A.REQCOD, A.JUGTYP, A.JUGTP2, A.READTP, A.KNDTYP, "
    "B.EXMNMK AS EXMNME, B.EXMAMT, B.INSAMT, B.MALELP, B.MALEHP, B.FELELP, B.FELEHP, B.MALELB, B.MALEHB, B.FELELB, "
    "B.FELEHB, B.RSTUNT, B.PRNGRP, C.DTLNME AS GRPNME";
// Carries the master's slip, which the report and check lists leave out. It is used on resultRows
// and again in ListEntryResultsOfVisits, whose own FROM line must therefore keep A and B for the
// same tables.
const char* const kEntryColumns =
    "A.ORDNUM, A.PROTYP, A.EXMCOD, B.SLIPCD, A.RSLTYP, A.RESLT1, A.ADDTYP, A.REQCOD, A.JUGTYP, A.READTP, A.KNDTYP, "
    "B.EXMNMK AS EXMNME, B.EXMAMT, B.INSAMT, B.MALELP, B.MALEHP, B.FELELP, B.FELEHP, B.RSTUNT";
const char* const kReportColumns =
    "A.ORDNUM, A.PROTYP, A.EXMCOD, A.RSLTYP, A.RESLT1, A.ADDTYP, A.REQCOD, A.JUGTYP, A.READTP, A.KNDTYP, "
    "B.EXMNMK AS EXMNME, B.EXMAMT, B.INSAMT, B.MALELP, B.MALEHP, B.FELELP, B.FELEHP, B.RSTUNT";
// Without the two amounts EXMAMT and INSAMT, which the other column lists carry.
const char* const kCheckColumns =
    "A.ORDNUM, A.PROTYP, A.EXMCOD, A.RSLTYP, A.RESLT1, A.ADDTYP, A.REQCOD, A.JUGTYP, A.READTP, A.KNDTYP, "
    "B.EXMNMK AS EXMNME, B.MALELP, B.MALEHP, B.FELELP, B.FELEHP, B.RSTUNT";

// The orders of the report and entry lists: "JUG" judged first, "JGT" the two
// chest items ahead of the text results in text order, "PRN" those two last.
void reportOrder(Query& q, const QString& sort)
{
    // The print order is both the default and the tail of each special order. An empty or unknown
    // sort word therefore gives the print order, and rows with equal leading keys still come in
    // print order. With "JGT" the two chest items share the key '0001', so the print order decides
    // between them; with "PRN" they have separate keys, 'ZZZZ1' for G2101 and 'ZZZZ2' for E6541.
    const QString print = QLatin1String(exam::kPrintOrder);
    QString items = print;
    if (sort == QLatin1String("JUG"))
        items = "A.JUGTYP DESC, " + print;
    else if (sort == QLatin1String("JGT"))
        items = "(CASE A.EXMCOD WHEN 'E6541' THEN '0001' WHEN 'G2101' THEN '0001' ELSE " + textResultKey(q.d()) +
                " END), " + print;
    else if (sort == QLatin1String("PRN"))
        items = "(CASE A.EXMCOD WHEN 'E6541' THEN 'ZZZZ2' WHEN 'G2101' THEN 'ZZZZ1' ELSE A.EXMCOD END), " + print;
    // The sort word is compared and never put into the statement. The ORDER BY ends the statement,
    // so callers add their conditions before they call this.
    q << q.d().orderBy(items);
}

}  // namespace

// ---- Item rows of a visit ----

int RIMEXAMMT::ListVisitRowsForExchange(const VisitDay& day, const QString& place)
{
    Query q(Handling::DODN, place);
    // Names the columns to leave out instead of those to read, then adds the entry and edit stamps
    // by hand. There is no test of USETYP, so rows that are not in use are handed over too, unlike
    // in the visit lists below that ask for 'Y'.
    q << IMEXAMMT.selectExcept({"RESLT2", "RESLT3", "REMARK"}, "A.") +
             ", A.ENTDAT, A.ENTEID, A.EDTDAT, A.EDITID, A.EDITIP"
      << "  FROM IMEXAMMT A";
    // The exchange asks for the key parts as Required, where the other item row lists of a visit
    // take them as Optional.
    exam::keyConditions(q, "A", day, Parts::Required);
    return readList(q);
}

int RIMEXAMMT::ListVisitRowsBySlip(const VisitDay& day, const QString& prefix, const QString&)
{
    Query q(Handling::None);
    q << "SELECT " + exam::rowColumns("A.") + ", B.EXMNMK AS EXMNME"
      << "  FROM IMEXAMMT A, QVSITEMT B";
    exam::keyConditions(q, "A", day, Parts::Optional);
    // The slip tested here is the one stored on the item row (A), not the item master's, which
    // slipCondition tests. With a prefix, rows whose slip is blank or NULL drop out; with an empty
    // prefix they stay in the list.
    if (!prefix.isEmpty()) {
        q << "   AND A.SLIPCD   > ' '"
          << "   AND A.SLIPCD   LIKE :SLIPCD";
        q.bindPrefix("SLIPCD", prefix);
    }
    // The join to the master supplies the name and the print order, but it also drops an item that
    // has no master row for its year. ListVisitRows, which reads the item table alone, still lists
    // such an item.
    q << "   AND A.USETYP   = 'Y'"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD";
    q.orderBy("B.PRNGRP, B.PRNSEQ, A.EXMCOD");
    return readList(q);
}

int RIMEXAMMT::ListVisitRows(const VisitDay& day, const QString& exmcod, const QString& slipcd, const QString&)
{
    Query q(Handling::None);
    q << "SELECT " + exam::rowColumns("A.") << "  FROM IMEXAMMT A";
    exam::keyConditions(q, "A", day, Parts::Optional);
    q.opt(exmcod, "   AND A.EXMCOD   = :EXMCOD");
    q.opt(slipcd, "   AND A.SLIPCD   = :SLIPCD");
    q << "   AND A.USETYP   = 'Y'";
    // No ORDER BY: a caller that needs the rows in a certain order has to sort them.
    return readList(q);
}

int RIMEXAMMT::ListVisitRowsWithHighestNumber(const VisitDay& day)
{
    Query q(Handling::None);
    // The subselect yields exactly one row, and the items are joined to it from the left. MAXNUM
    // counts all rows of the examinee on that day, whatever their division or USETYP: with numbers
    // 1, 2 and 5, where 5 is not in use, the list holds items 1 and 2, each with MAXNUM 5.
    q << "SELECT " + exam::rowColumns("A.") + ", M.MAXNUM"
      << "  FROM (SELECT MAX(ORDNUM) AS MAXNUM"
      << "          FROM IMEXAMMT"
      << "         WHERE PATNUM   = :PATNUM"
      << "           AND ORDDAT   = :ORDDAT) M"
      << "  LEFT JOIN IMEXAMMT A"
      << "    ON A.PATNUM   = :PATNUM";
    // One bind of each name serves both the subselect and the join conditions, which use the same
    // placeholders.
    q.bind("PATNUM", day.PATNUM).bind("ORDDAT", day.ORDDAT);
    // This and the conditions after it continue the ON clause; the outer statement has no WHERE. A
    // visit without matching items therefore still returns one row, with NULL item columns and the
    // highest number, itself NULL if the day has no rows. Put into a WHERE clause, the tests on A
    // would remove that row.
    exam::divisionConditions(q, "A", day, Parts::Optional);
    q.opt(day.ORDDAT, "   AND A.ORDDAT   = :ORDDAT");
    q << "   AND A.USETYP   = 'Y'";
    return readList(q);
}

int RIMEXAMMT::ListVisitItemsWithPayer(const VisitDay& day, const QString&)
{
    Query q(Handling::None);
    q << "SELECT A.CUSTYP, C.ORDNUM, C.EXMCOD, C.RSLTYP, C.RESLT1, C.ADDTYP, C.KNDTYP, C.USETYP,"
      << "       B.EXMNMK AS EXMNME, B.EXMAMT, B.INSAMT"
      << "  FROM IMRESVMT A, IMEXAMMT C, QVSITEMT B";
    // The key is applied to the reservation row A, and the items C are reached from it by the day
    // join. Each item thus carries the CUSTYP of its reservation, and a visit without a
    // reservation row lists nothing.
    exam::keyConditions(q, "A", day, Parts::Optional);
    q << andVisitJoin("C", "A", VisitJoin::Day);
    q << "   AND C.USETYP   = 'Y'"
      << "   AND B.EXAMYY   = C.EXAMYY"
      << "   AND B.EXMCOD   = C.EXMCOD";
    q.orderBy("B.PRNGRP, B.PRNSEQ, C.EXMCOD");
    return readList(q);
}

int RIMEXAMMT::ListVisitItemsWithPrices(const VisitDay& day, const QString&)
{
    Query q(Handling::None);
    // DISTINCT works on the nine listed columns, and ORDNUM is not among them: an item entered
    // twice with the same message, type and flags comes out once. USETYP is returned, not
    // filtered, so the same item once in use and once not gives two rows.
    q << "SELECT Z.KNDTYP, Z.EXMCOD, Z.EXMNME, Z.RSLTYP, Z.ADDTYP, Z.USETYP, Z.MESSAG, Z.EXMAMT, Z.INSAMT"
      << "  FROM (SELECT DISTINCT A.KNDTYP, A.EXMCOD, B.EXMNMK AS EXMNME, A.RSLTYP, A.ADDTYP, A.USETYP, A.MESSAG,"
      << "               B.EXMAMT, B.INSAMT"
      << "          FROM IMEXAMMT A, QVSITEMT B";
    exam::keyConditions(q, "A", day, Parts::Optional);
    q << "           AND B.EXAMYY   = A.EXAMYY"
      << "           AND B.EXMCOD   = A.EXMCOD) Z";
    // Sorted by name, with the code as second key so that items of the same name keep a fixed
    // order.
    q.orderBy("Z.EXMNME, Z.EXMCOD");
    return readList(q);
}

int RIMEXAMMT::ListStartedItems(const VisitDay& day, const QString& exmcod, const QString&)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT A.EXMCOD, A.RSLTYP, A.ADDTYP"
      << "  FROM IMEXAMMT A";
    exam::keyConditions(q, "A", day, Parts::Optional);
    q.opt(exmcod, "   AND A.EXMCOD   = :EXMCOD");
    // An item counts as started once it has a PROTYP or a specimen number. NULL and blank both
    // fail the comparison with ' ', so neither counts. The parentheses keep the OR from cancelling
    // the key conditions before it.
    q << "   AND (A.PROTYP > ' ' OR A.SPCNO1 > ' ')"
      << "   AND A.USETYP   = 'Y'";
    return readList(q);
}

// ---- Result lists ----

int RIMEXAMMT::ListResults(const VisitDay& day, const QString& types, const QString& addedOnly, const QString& sort)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    resultRows(q, kResultColumns, day);
    typeCondition(q, types, true);
    // Whatever text is passed switches the condition on; its content is not looked at, so "N"
    // restricts the list just as "Y" does.
    if (!addedOnly.isEmpty())
        q << "   AND A.ADDTYP   = 'Y'";
    const QString print = QLatin1String(exam::kPrintOrder);
    QString items = print;
    if (sort == QLatin1String("JUG")) {
        // The second judgement flag where it is set (and not "0"), else the first.
        const QString second = d.nvl("A.JUGTP2", "'0'");
        // A row with JUGTYP 'A' and JUGTP2 'B' sorts as 'B'; with JUGTP2 '0' or NULL it sorts as
        // 'A'. Descending order puts 'B' before 'A' and both before '0', the key of a row without
        // flags. The two-argument arg() fills both places in one pass, so the inserted SQL is not
        // searched for place markers again.
        items = QStringLiteral("(CASE %1 WHEN '0' THEN %2 ELSE %1 END) DESC, ").arg(second, d.nvl("A.JUGTYP", "'0'")) +
                print;
    } else if (sort == QLatin1String("JGT")) {
        // Three items get fixed keys ahead of the texts, in the order G4501AL, G2101, E6541.
        // reportOrder knows two of them and gives those one common key, so the two versions of
        // "JGT" are not interchangeable.
        items = "(CASE A.EXMCOD WHEN 'G4501AL' THEN '0001' WHEN 'E6541' THEN '0003' WHEN 'G2101' THEN '0002' ELSE " +
                textResultKey(d) + " END), " + print;
    } else if (sort == QLatin1String("PRN")) {
        // The same three items in the same order among themselves, now behind the others through
        // keys that begin with 'ZZZZ'; the remaining items are keyed by their own code.
        items =
            "(CASE A.EXMCOD WHEN 'G4501AL' THEN 'ZZZZ1' WHEN 'E6541' THEN 'ZZZZ3' WHEN 'G2101' THEN 'ZZZZ2' "
            "ELSE A.EXMCOD END), " +
            print;
    }
    q << d.orderBy(items);
    return readList(q);
}

int RIMEXAMMT::ListEntryResultsBySlip(const VisitDay& day, const QString& types, const QString& slips,
                                      const QString& sort)
{
    Query q(Handling::None);
    resultRows(q, kEntryColumns, day);
    typeCondition(q, types, true);
    q << "   AND B.CHATYP   = 'Y'";
    // Throws on an unknown slip selector while the statement is still being built, before readList
    // runs it. The method name is passed in for the message.
    slipCondition(q, slips, "RIMEXAMMT.ListEntryResultsBySlip");
    const QString print = QLatin1String(exam::kPrintOrder);
    // "JUG" is the one special order here, and it looks at the first judgement flag alone, where
    // ListResults prefers the second. Other sort words give the print order.
    q << q.d().orderBy(sort == QLatin1String("JUG") ? "A.JUGTYP DESC, " + print : print);
    return readList(q);
}

int RIMEXAMMT::ListEntryResultsOfVisits(const std::vector<VisitDay>& days)
{
    Query q(Handling::None);
    // Sets up the row source K that the statement joins, so it has to run before the SELECT is
    // written.
    withVisitDays(q, days);
    // Reads the items of several visits in one statement. The visit's key columns stand in front
    // of the entry columns so that the caller can tell whose row it is. The conditions repeat
    // those of resultRows, which takes a single visit; a change to the joins there belongs here as
    // well.
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, " + QLatin1String(kEntryColumns)
      << "  FROM K, IMEXAMMT A, QVSITEMT B, IMOCODMT C"
      << " WHERE " + sameDayAsK("A")
      << "   AND A.USETYP   = 'Y'"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD"
      << "   AND C.GRPCOD   = 'EPG'"
      << "   AND C.DTLCOD   = B.PRNGRP";
    // The empty selector keeps numeric and word results and leaves the long texts out, as an empty
    // selector does in ListEntryResultsBySlip.
    typeCondition(q, {}, true);
    q << "   AND B.CHATYP   = 'Y'";
    // K.N comes first and keeps the rows of one visit together; ORDNUM settles the order of rows
    // that the print order leaves equal.
    q << q.d().orderBy("K.N, " + QLatin1String(exam::kPrintOrder) + ", A.ORDNUM");
    return readList(q);
}

int RIMEXAMMT::ListResultsBySlip(const VisitDay& day, const QString& rsltyp, const QString& slips, const QString&)
{
    Query q(Handling::None);
    resultRows(q, kCheckColumns, day);
    // "A" has no special meaning here: it is bound as a type, and does not select all three as it
    // does in the other result lists.
    typeCondition(q, rsltyp, false);
    slipCondition(q, slips, "RIMEXAMMT.ListResultsBySlip");
    // Sorted by the stored result first, which compares as text: "10" comes before "9".
    q << q.d().orderBy("A.RESLT1, " + QLatin1String(exam::kPrintOrder));
    return readList(q);
}

int RIMEXAMMT::ListResultsForReport(const VisitDay& day, const QString& types, const QString& sort)
{
    Query q(Handling::None);
    resultRows(q, kReportColumns, day);
    typeCondition(q, types, true);
    // Apart from this flag the method is the same as ListResultsForEntry: the report takes the
    // items whose master row has EXMTYP 'Y', the entry list those with CHATYP 'Y'. Columns, types
    // and orders are shared, so a change to kReportColumns or reportOrder reaches both.
    q << "   AND B.EXMTYP   = 'Y'";
    reportOrder(q, sort);
    return readList(q);
}

int RIMEXAMMT::ListResultsForEntry(const VisitDay& day, const QString& types, const QString& sort)
{
    Query q(Handling::None);
    resultRows(q, kReportColumns, day);
    typeCondition(q, types, true);
    q << "   AND B.CHATYP   = 'Y'";
    reportOrder(q, sort);
    return readList(q);
}

int RIMEXAMMT::ListFilledResults(const VisitDay& day, const QString& codeSet, const QString&)
{
    Query q(Handling::None);
    q << "SELECT A.ORDNUM, A.EXMCOD, A.RSLTYP, A.RESLT1, B.EXMNMK AS EXMNME"
      << "  FROM IMEXAMMT A, QVSITEMT B";
    exam::keyConditions(q, "A", day, Parts::Required);
    // Filled means a RESLT1 beyond blanks or a long text, whatever the item's RSLTYP says.
    // SelectMissingResults instead looks at the one column that belongs to the type, so an item of
    // type 'T' with a RESLT1 but no long text is in both lists.
    q << "   AND A.USETYP   = 'Y'"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD"
      << "   AND B.EXMTYP   = 'Y'"
      << "   AND (A.RESLT1 > ' ' OR " + q.d().notEmpty("A.RESLT2") + ")";
    // This one code set narrows the list to eight items; another value, or an empty one, leaves
    // all filled items in.
    if (codeSet == QLatin1String("190"))
        q << "   AND " + exam::inList("A.EXMCOD", {"L13B1010", "L12B1040", "L11B1050", "L19B1060", "B1100", "OY0299",
                                                   "OY016", "OY017"});
    q.orderBy("B.PRNGRP, B.PRNSEQ, A.EXMCOD");
    return readList(q);
}

int RIMEXAMMT::SelectMissingResults(const VisitDay& day, const QString& place)
{
    Query q(Handling::DN, place);
    const db::Dialect& d = q.d();
    q << "SELECT DISTINCT A.EXMCOD, A.SLIPCD"
      << "  FROM IMEXAMMT A, QVSITEMT B";
    exam::keyConditions(q, "A", day, Parts::Optional);
    // The type decides which column must be filled: RESLT2 for 'T', RESLT1 for the others. A text
    // item that holds something in RESLT1 alone is still missing. Items whose master row does not
    // have CHATYP 'Y' are not reported.
    q << "   AND A.USETYP   = 'Y'"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD"
      << "   AND B.CHATYP   = 'Y'"
      << "   AND ((A.RSLTYP <> 'T' AND " + d.isEmpty("A.RESLT1") + ")"
      << "        OR (A.RSLTYP = 'T' AND " + d.isEmpty("A.RESLT2") + "))";
    return readList(q);
}

int RIMEXAMMT::ListMissingResultsInPeriod(const QString& orddat, const QString& orddt2, const QString& patnum)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    // Every examinee's rows of the period in date and visit order (IMEXAMMT_USE, where
    // the file has it): the table rows then come in the order they were written,
    // where SQLite's planner took each item's rows by IMEXAMMT_ITEM, scattered over
    // the table (a month of 186,000 item rows: 0.33 -> 0.05 s in the shell).
    q << "SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.EXMCOD"
      << "  FROM " + (patnum.isEmpty() ? d.indexedBy("IMEXAMMT A", "IMEXAMMT_USE") : QStringLiteral("IMEXAMMT A")) +
             ", QVSITEMT B"
      << " WHERE A.ORDDAT   >= :ORDDAT"
      << "   AND A.ORDDAT   <= :ORDDT2";
    // Both ends of the period belong to it.
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
    // The same test of a missing result as in SelectMissingResults, here per visit of the period;
    // the two have to change together if the visit check and the period list are to agree.
    q << "   AND A.USETYP   = 'Y'"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD"
      << "   AND B.CHATYP   = 'Y'"
      << "   AND ((A.RSLTYP <> 'T' AND " + d.isEmpty("A.RESLT1") + ")"
      << "        OR (A.RSLTYP = 'T' AND " + d.isEmpty("A.RESLT2") + "))";
    return readList(q);
}

int RIMEXAMMT::ListTrendResults(const QString& patnum, const QString& fromDate, const QString& toDate,
                                const QStringList& codes)
{
    Query q(Handling::None);
    // The reservation row R decides which visits count, by status and period, and the items are
    // reached from it by the day join. Items with a blank or NULL RESLT1 are left out, so the
    // trend has no empty points.
    q << "SELECT A.ORDDAT, A.EXMCOD, A.RESLT1"
      << "  FROM IMRESVMT R, IMEXAMMT A"
      << " WHERE R.PATNUM   = :PATNUM"
      << "   AND R.STATUS   IN ('B', 'D')"
      << "   AND R.ORDDAT   >= :FROMDT"
      << "   AND R.ORDDAT   <= :TODATE" << andVisitJoin("A", "R", VisitJoin::Day) << "   AND A.RESLT1   > ' '"
      << "   AND " + exam::inList("A.EXMCOD", codes);
    q.bind("PATNUM", patnum).bind("FROMDT", fromDate).bind("TODATE", toDate);
    // Dates first, so the values of any one item appear in time order as the caller walks through
    // the list.
    q.orderBy("A.ORDDAT, A.EXMCOD");
    return readList(q);
}
