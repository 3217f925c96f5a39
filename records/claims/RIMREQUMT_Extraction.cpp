// The claim extraction reads: a visit's results and judgement flags, and the fee
// sums of a general, oral or cancer claim unit. Each is one aggregate statement
// without an outer grouping, so it yields one row; a unit's sums reach its lines
// through the unit's key, the visits, items, added items and prices through
// theirs. Cancer amounts are summed in tenths and written exactly.
#include "records/claims/ClaimStatements.h"
#include "records/claims/RIMREQUMT.h"
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <vector>

using db::Handling;
using db::Query;

namespace {

// ---- A visit's results and flags ---------------------------------------------

struct ResultColumn {
    const char* column;
    // Several codes can feed one column; MAX then keeps the greatest value found among them. The
    // list only refers to its array, which lives as long as the constant table it is written in,
    // so a row built from a temporary in a function would be left dangling.
    std::initializer_list<const char*> codes;
    bool present;  // "T" where the item is there, else its result
};

// The order here is the order of the result's columns. The same rows give both the CASE of each
// column and the item filter of the statement, so a code added here is read without any other
// change.
const ResultColumn kFirstRoundResults[] = {
    {"HEIGHT", {"HA001"}, false},       {"WEIGHT", {"HA002"}, false},
    {"WAIVAL", {"CIRABD"}, false},      {"BMIVAL", {"HA003"}, false},
    {"EYEVL1", {"HC001"}, false},       {"EYEVL2", {"HC002"}, false},
    {"EYEVL3", {"HC003"}, false},       {"EYEVL4", {"HC004"}, false},
    {"HEAVL1", {"OHA04"}, false},       {"HEAVL2", {"OHA54"}, false},
    {"PULVL1", {"HB001"}, false},       {"PULVL2", {"HB002"}, false},
    {"URNVL2", {"B003018", "L01003005"}, false},
    {"BOLVL1", {"L13B1010"}, false},    {"BOLVL2", {"L0MC3711"}, false},
    {"COLVL1", {"L0KC2411"}, false},    {"COLVL2", {"L0LC2443"}, false},
    {"COLVL3", {"L0VC2420"}, false},    {"COLVL4", {"L0UC2430", "LOUC2430C"}, false},
    {"CREVAL", {"L0OC3750"}, false},    {"GOTVAL", {"L0FB2570"}, false},
    {"GPTVAL", {"L0GB2580"}, false},    {"GTPVAL", {"B2710"}, false},
    {"HEPVL1", {"C4802"}, false},       {"HEPVL2", {"C4812"}, false},
    {"HEPVL3", {"NC4802"}, false},      {"HEPVL4", {"NC4812"}, false},
    {"LEGVAL", {"LT001"}, false},       {"BALVAL", {"LT022"}, false},
    {"XRAVAL", {"G2101"}, true},        {"BONVL1", {"HC341"}, false},
    {"BONVL2", {"HC342"}, true},        {"BONVL3", {"HC343"}, true},
    {"BONVL4", {"HC344"}, true},        {"HISVL1", {"OY051"}, true},
    {"HISVL2", {"OY061"}, true},        {"MEDVL3", {"OY071"}, true},
    {"MEDVL4", {"OY081"}, true},        {"DEPVAL", {"LT010", "LT011"}, false},
    {"COGVAL", {"LT014"}, true},
};

// The names are the ones used for the first round, so a caller reads PULVL1, PULVL2 and BOLVL2 the
// same way from either round.
const ResultColumn kSecondRoundResults[] = {
    {"PULVL1", {"HB001"}, false},
    {"PULVL2", {"HB002"}, false},
    {"BOLVL2", {"L0MC3711"}, false},
};

// Turns {"LT010", "LT011"} into 'LT010', 'LT011' for an IN list. The codes are quoted but not
// escaped, so pass constants from the tables only. An empty list gives an empty text, which IN ()
// cannot take; whenCodes tests for that before it calls.
QString literals(std::initializer_list<const char*> codes)
{
    QStringList out;
    for (const char* c : codes)
        out << QStringLiteral("'%1'").arg(QLatin1String(c));
    return out.join(QStringLiteral(", "));
}

// Turns the item rows of one visit into one row with a column per table entry. N is deduced from
// the array, so the table needs no end mark. With no GROUP BY the aggregate yields a row even when
// no item matches, and its columns are then null.
template <size_t N>
void resultsStatement(Query& q, const ResultColumn (&columns)[N], const QString& patnum, const QString& exmknd,
                      const QString& exmseq, const QString& orddat)
{
    QStringList select, codes;
    for (const ResultColumn& c : columns) {
        // The CASE has no ELSE, so rows of other items give null, which MAX passes over. HISVL1
        // becomes MAX(CASE WHEN B.EXMCOD IN ('OY051') THEN 'T' END): "T" when the item is there,
        // null when it is not. HEIGHT takes B.RESLT1 instead.
        select << QStringLiteral("MAX(CASE WHEN B.EXMCOD IN (%1) THEN %2 END) AS %3")
                      .arg(literals(c.codes), c.present ? QStringLiteral("'T'") : QStringLiteral("B.RESLT1"),
                           QLatin1String(c.column));
        // Every column's codes are gathered for the WHERE clause, so that items no column asks for
        // are left out before the aggregate.
        codes << literals(c.codes);
    }
    q << "SELECT " + select.join(QStringLiteral(",\n       ")) << "  FROM IMRESVMT A"
      << "  JOIN IMEXAMMT B ON " + visitJoin("B", "A", VisitJoin::Day) << " WHERE A.PATNUM   = :PATNUM"
      << "   AND A.EXMKND   = :EXMKND"
      << "   AND A.EXMSEQ   = :EXMSEQ"
      << "   AND A.ORDDAT   = :ORDDAT"
      << "   AND A.STATUS   = 'D'"
      << "   AND B.EXMCOD   IN (" + codes.join(QStringLiteral(", ")) + ")"
      << "   AND B.KNDTYP   IN ('02', '03', '07')"
      << "   AND B.USETYP   = 'Y'";
    q.bind("PATNUM", patnum).bind("EXMKND", exmknd).bind("EXMSEQ", exmseq).bind("ORDDAT", orddat);
}

// The same over the visit days K of withVisitDays, one row per day's four columns.
template <size_t N>
void resultsOfVisitsStatement(Query& q, const ResultColumn (&columns)[N], const std::vector<VisitDay>& days)
{
    QStringList select, codes;
    for (const ResultColumn& c : columns) {
        select << QStringLiteral("MAX(CASE WHEN B.EXMCOD IN (%1) THEN %2 END) AS %3")
                      .arg(literals(c.codes), c.present ? QStringLiteral("'T'") : QStringLiteral("B.RESLT1"),
                           QLatin1String(c.column));
        codes << literals(c.codes);
    }
    // The day list goes into the statement before the SELECT, which reads it under the name K.
    withVisitDays(q, days);
    // Here the rows are grouped, so a day with no matching item gives no row at all, unlike the
    // one-visit statement. Callers must match the rows to their days by the four leading columns
    // and not by position.
    q << "SELECT A.PATNUM, A.EXMKND, A.EXMSEQ, A.ORDDAT,"
      << "       " + select.join(QStringLiteral(",\n       ")) << "  FROM K"
      << "  JOIN IMRESVMT A ON " + sameDayAsK("A", {"PATNUM", "EXMKND", "EXMSEQ", "ORDDAT"})
      << "  JOIN IMEXAMMT B ON " + visitJoin("B", "A", VisitJoin::Day) << " WHERE A.STATUS   = 'D'"
      << "   AND B.EXMCOD   IN (" + codes.join(QStringLiteral(", ")) + ")"
      << "   AND B.KNDTYP   IN ('02', '03', '07')"
      << "   AND B.USETYP   = 'Y'"
      << " GROUP BY A.PATNUM, A.EXMKND, A.EXMSEQ, A.ORDDAT";
    // N is not among the grouped columns, so it has to stand in an aggregate to be sorted by. MIN
    // also settles the place of a day that K holds more than once; the MAX columns do not change
    // when rows are repeated.
    q.orderBy("MIN(K.N)");
}

// The findings J of one visit with their patterns P of result type "R".
void findingsOfVisit(Query& q, const VisitKey& key, const QString& orddat)
{
    // Appends FROM and WHERE to a select list the caller has already written, and ends inside the
    // WHERE so that the caller can add further AND conditions. The join is an inner one: a finding
    // whose code has no pattern of type "R" raises no flag.
    q << "  FROM IMJUDGMT J"
      << "  JOIN IMJUDGPT P ON P.JUGCOD = J.JUGCOD AND P.RSLTYP = 'R'"
      << " WHERE J.PATNUM   = :PATNUM"
      << "   AND J.EXMDAT   = :EXMDAT"
      << "   AND J.EXMSBK   = :EXMSBK"
      << "   AND J.EXMTYP   = :EXMTYP"
      << "   AND J.EXMKND   = :EXMKND"
      << "   AND J.EXMSEQ   = :EXMSEQ"
      << "   AND J.ORDDAT   = :ORDDAT"
      << "   AND J.PKGTYP   IN ('02', '03', '07')";
    q.bind("PATNUM", key.PATNUM).bind("EXMDAT", key.EXMDAT).bind("EXMSBK", key.EXMSBK).bind("EXMTYP", key.EXMTYP);
    q.bind("EXMKND", key.EXMKND).bind("EXMSEQ", key.EXMSEQ).bind("ORDDAT", orddat);
}

// The same of the visit days K, grouped by day.
void findingsOfVisits(Query& q)
{
    // Needs withVisitDays and the select list written before it. It ends inside the WHERE like
    // findingsOfVisit, so the caller's AND conditions come next and kGroupOfJ after them.
    q << "  FROM K"
      << "  JOIN IMJUDGMT J ON " + sameDayAsK("J")
      << "  JOIN IMJUDGPT P ON P.JUGCOD = J.JUGCOD AND P.RSLTYP = 'R'"
      << " WHERE J.PKGTYP   IN ('02', '03', '07')";
}

// Ends in a comma because the flag columns follow it. Its seven columns must stay the same as
// those of kGroupOfJ: a column selected outside an aggregate has to be grouped by.
const char* const kDayOfJ = "J.PATNUM, J.EXMDAT, J.EXMSBK, J.EXMTYP, J.EXMKND, J.EXMSEQ, J.ORDDAT,";
const char* const kGroupOfJ = " GROUP BY J.PATNUM, J.EXMDAT, J.EXMSBK, J.EXMTYP, J.EXMKND, J.EXMSEQ, J.ORDDAT";

struct FlagColumn {
    const char* column;
    const char* jugtyp;
    // For an ordinary flag these are the codes that raise it; where others is set they are the
    // codes that do not.
    std::initializer_list<const char*> relcods;
    bool others;  // any code but those listed, and none
};

// The list of ETCVAL must hold every code of the "B" flags above it, and that of ETCVR1 every code
// of the "R1" flags; a code given a flag of its own but not added there would raise both. "R2" has
// no such catch-all, so an "R2" finding outside REL03 and REL07 raises nothing.
const FlagColumn kFlags[] = {
    {.column = "BMIVAL", .jugtyp = "B", .relcods = {"REL10"}, .others = false},
    {.column = "PULVAL", .jugtyp = "B", .relcods = {"REL03"}, .others = false},
    {.column = "COLVAL", .jugtyp = "B", .relcods = {"REL04"}, .others = false},
    {.column = "HEPVAL", .jugtyp = "B", .relcods = {"REL05"}, .others = false},
    {.column = "BSTVAL", .jugtyp = "B", .relcods = {"REL07"}, .others = false},
    {.column = "URNVAL", .jugtyp = "B", .relcods = {"REL08", "REL09"}, .others = false},
    {.column = "HEMVAL", .jugtyp = "B", .relcods = {"REL12"}, .others = false},
    {.column = "BONVAL", .jugtyp = "B", .relcods = {"REL32"}, .others = false},
    {.column = "ETCVAL",
     .jugtyp = "B",
     .relcods = {"REL10", "REL03", "REL04", "REL05", "REL07", "REL08", "REL09", "REL12", "REL32"},
     .others = true},
    {.column = "TBAVR1", .jugtyp = "R1", .relcods = {"REL01", "REL15"}, .others = false},
    {.column = "XRAVR1", .jugtyp = "R1", .relcods = {"REL02"}, .others = false},
    {.column = "COLVR1", .jugtyp = "R1", .relcods = {"REL04"}, .others = false},
    {.column = "HEPVR1", .jugtyp = "R1", .relcods = {"REL05"}, .others = false},
    {.column = "URNVR1", .jugtyp = "R1", .relcods = {"REL08", "REL09"}, .others = false},
    {.column = "HEMVR1", .jugtyp = "R1", .relcods = {"REL12"}, .others = false},
    {.column = "BONVR1", .jugtyp = "R1", .relcods = {"REL32"}, .others = false},
    {.column = "ETCVR1",
     .jugtyp = "R1",
     .relcods = {"REL01", "REL15", "REL02", "REL04", "REL05", "REL08", "REL09", "REL12", "REL32"},
     .others = true},
    {.column = "PULVR2", .jugtyp = "R2", .relcods = {"REL03"}, .others = false},
    {.column = "BSTVR2", .jugtyp = "R2", .relcods = {"REL07"}, .others = false},
};

// ---- Claim unit sums -----------------------------------------------------------

void bindUnit(Query& q, const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    // The three keys of a claim unit, which every Sum method binds after its statement is written.
    // The names must match the placeholders in the statement's text.
    q.bind("REQKND", reqknd).bind("REQNUM", reqnum).bind("URQNUM", urqnum);
}

// One fee column of a general claim unit: the item codes its count takes (the
// largest examinee count among them, or their sum where summed) and those its
// amount adds.
struct GeneralPair {
    // The suffix of both columns: 105 stands for CNT105 and AMT105.
    int number;
    // Kept apart from the amount codes because the two can differ: pair 102 counts the examinees
    // of OY211 but leaves its price out of AMT102, while AMT101 still adds it.
    std::initializer_list<const char*> countCodes;
    std::initializer_list<const char*> amountCodes;
};

// Pairs 103 and 104 have no codes and come out as a constant 0, so their columns are still in the
// result for whoever reads them by name.
const GeneralPair kFirstRoundPairs[] = {
    {102, {"OY001", "Y1009", "OY211"}, {"OY001", "Y1009"}},
    {103, {}, {}},
    {104, {}, {}},
    {105, {"G2101"}, {"G2101"}},
    {106, {"B003018", "L01003005"}, {"B003018", "L01003005"}},
    {107, {"L0FB2570"}, {"L0FB2570"}},
    {108, {"L0GB2580"}, {"L0GB2580"}},
    {109, {"B2710"}, {"B2710"}},
    {110, {"L0OC3750"}, {"L0OC3750"}},
    {111, {"L0KC2411"}, {"L0KC2411"}},
    {112, {"L0LC2443"}, {"L0LC2443"}},
    {113, {"L0VC2420"}, {"L0VC2420"}},
    {114, {"L13B1010"}, {"L13B1010"}},
    {115, {"L0MC3711"}, {"L0MC3711"}},
    {116, {"C4802"}, {"C4802"}},
    {117, {"NC4802"}, {"NC4802"}},
    {118, {"C4812"}, {"C4812"}},
    {119, {"NC4812"}, {"NC4812"}},
    {120, {"HC341"}, {"HC341"}},
    {121, {"HC342"}, {"HC342"}},
    {122, {"HC343"}, {"HC343"}},
    {123, {"HC344"}, {"HC344"}},
    {124, {"LT001"}, {"LT001"}},
};

// CNT202 is summed over its codes (CNT201 with it); CNT210 comes from a branch of
// its own.
const GeneralPair kSecondRoundPairs[] = {
    {202, {"Y0008", "Y1010", "Y1008"}, {"Y0008", "Y1010"}},
    {203, {"L0MC3711"}, {"L0MC3711"}},
    {204, {"HC007"}, {"HC007"}},
    {205, {"LT016"}, {"LT016"}},
    {206, {"LT017"}, {"LT017"}},
    {207, {"LT019"}, {"LT019"}},
    {208, {"LT020"}, {"LT020"}},
    {209, {"LT018"}, {"LT018"}},
    {210, {}, {}},
    {211, {"LT012"}, {"LT012"}},
    {212, {"LT013"}, {"LT013"}},
    {213, {"LT015"}, {"LT015"}},
};

// Must hold every code of kFirstRoundPairs: rows of other items are not read, so a code missing
// here would leave its pair at 0. CNT101 and AMT101 are taken over this whole list.
const char* const kFirstRoundCodes = "'OY001', 'Y1009', 'OY211', 'G2101', 'B003018', 'L01003005', 'L0FB2570', "
                                     "'L0GB2580', 'B2710', 'L0OC3750', 'L0KC2411', 'L0LC2443', 'L0VC2420', "
                                     "'L13B1010', 'L0MC3711', 'C4802', 'NC4802', 'C4812', 'NC4812', 'HC341', "
                                     "'HC342', 'HC343', 'HC344', 'LT001'";
// The same rule for kSecondRoundPairs. It includes the codes of kCognitiveCodes, so those items
// are counted in their own pairs 205 to 209 as well as in CNT210.
const char* const kSecondRoundCodes = "'Y0008', 'Y1010', 'Y1008', 'L0MC3711', 'HC007', 'LT016', 'LT017', "
                                      "'LT018', 'LT019', 'LT020', 'LT012', 'LT013', 'LT015'";
const char* const kCognitiveCodes = "'LT016', 'LT017', 'LT018', 'LT019', 'LT020'";
// With 3 such examinees, AMT210 is 13500, and the same 13500 is added to AMT201.
const int kCognitivePrice = 4500;  // per examinee of CNT210

// The qualifying item rows B of a round, with positive prices M, after unitLinesFrom.
QString generalItems(const char* codes)
{
    // The price row is found by the item's year and code. The condition on M.INSAMT drops an item
    // priced 0 altogether, from the counts as well as from the amounts.
    return QStringLiteral(
               "  JOIN IMEXAMMT B ON %1 AND B.USETYP = 'Y' AND B.KNDTYP IN ('02', '03', '07')"
               " AND B.EXMCOD IN (%2)"
               "  JOIN QVSITEMT M ON M.EXAMYY = B.EXAMYY AND M.EXMCOD = B.EXMCOD AND M.INSAMT > 0")
        .arg(visitJoin("B", "A", VisitJoin::Day), QLatin1String(codes));
}

// DISTINCT because one examinee can bring several rows to a group, for example through two visits
// in the unit; the examinee counts once there, while each row's price is still added.
const QString kExaminees = QStringLiteral("COUNT(DISTINCT L.PATNUM)");

// The test on B.EXMCOD stands outside the aggregate in value, which is only valid in a branch
// grouped by B.EXMCOD. Each group then holds one item and fills only the columns whose list names
// that item.
QString whenCodes(std::initializer_list<const char*> codes, const QString& value)
{
    // IN () is not valid SQL, so a pair without codes becomes a plain 0.
    if (codes.size() == 0)
        return QStringLiteral("0");
    return QStringLiteral("CASE WHEN B.EXMCOD IN (%1) THEN %2 ELSE 0 END").arg(literals(codes), value);
}

// The statement of a general unit's sums: every pair, or the round totals alone.
void generalUnitStatement(Query& q, bool totalsOnly)
{
    // Inner columns in one order for the three branches; each branch gives its own
    // expressions and 0 for the rest.
    QStringList names;
    // UNION ALL matches columns by position and not by name. This one list sets the order for all
    // three branches, so a column is added here and not in a single branch.
    names << "CNT101" << "AMT101";
    if (!totalsOnly)
        for (const GeneralPair& p : kFirstRoundPairs)
            names << QStringLiteral("CNT%1").arg(p.number) << QStringLiteral("AMT%1").arg(p.number);
    // Pair 202 is present in both forms because CNT201 is worked out from CNT202; the loop below
    // leaves it out so that it is not listed twice.
    names << "CNT201" << "AMT201" << "CNT202" << "AMT202";
    if (!totalsOnly)
        for (const GeneralPair& p : kSecondRoundPairs)
            if (p.number != 202)
                names << QStringLiteral("CNT%1").arg(p.number) << QStringLiteral("AMT%1").arg(p.number);
    // In the full form CNT210 comes with the pair list. The totals need it as an inner column
    // only, for the cognitive part of AMT201, and the outer select leaves it out again.
    if (totalsOnly)
        names << "CNT210";
    // A column the branch has no expression for is written as 0, which changes neither a SUM nor
    // the MAX of counts.
    auto branch = [&](const QHash<QString, QString>& given) {
        QStringList cols;
        for (const QString& n : names)
            cols << given.value(n, QStringLiteral("0")) + " AS " + n;
        return cols.join(QStringLiteral(", "));
    };

    // Grouped by item, so these are figures per item; the outer MAX and SUM finish them. With 10
    // examinees for G2101 and 8 for HC341, CNT101 is 10 and not 18, while AMT101 adds the prices
    // of both items.
    QHash<QString, QString> first{{"CNT101", kExaminees}, {"AMT101", "SUM(M.INSAMT)"}};
    if (!totalsOnly)
        for (const GeneralPair& p : kFirstRoundPairs) {
            first[QStringLiteral("CNT%1").arg(p.number)] = whenCodes(p.countCodes, kExaminees);
            first[QStringLiteral("AMT%1").arg(p.number)] = whenCodes(p.amountCodes, "SUM(M.INSAMT)");
        }
    QHash<QString, QString> second{{"CNT201", kExaminees}, {"AMT201", "SUM(M.INSAMT)"}};
    // The totals form still takes pair 202, and no other. In the full form pair 210 gives 0 here,
    // leaving CNT210 to the cognitive branch.
    for (const GeneralPair& p : kSecondRoundPairs) {
        if (totalsOnly && p.number != 202)
            continue;
        second[QStringLiteral("CNT%1").arg(p.number)] = whenCodes(p.countCodes, kExaminees);
        second[QStringLiteral("AMT%1").arg(p.number)] = whenCodes(p.amountCodes, "SUM(M.INSAMT)");
    }
    // This branch has no GROUP BY, so it yields a row even when the unit has no lines. That row of
    // zeros keeps the outer sums from being null.
    const QHash<QString, QString> cognitive{{"CNT210", kExaminees}};

    // Counts are taken with MAX and amounts with SUM unless named below. AMT201 and AMT210 are the
    // exceptions among the amounts: both use MAX(Z.CNT210), which one branch alone fills. With
    // 20000 of item prices and 3 cognitive examinees, AMT201 is 20000 + 4500 * 3 = 33500.
    QStringList outer;
    for (const QString& n : names) {
        // Both columns get the same sum. Examinee counts of 5 for Y0008, 3 for Y1010 and 2 for
        // Y1008 give 10, and an examinee with two of these items counts twice.
        if (n == "CNT201" || n == "CNT202")
            outer << "SUM(Z.CNT202) AS " + n;
        else if (n == "AMT201")
            outer << QStringLiteral("SUM(Z.AMT201) + CASE WHEN MAX(Z.CNT210) > 0 THEN %1 * MAX(Z.CNT210) ELSE 0 END"
                                    " AS AMT201")
                         .arg(kCognitivePrice);
        else if (n == "AMT210")
            outer << QStringLiteral("CASE WHEN MAX(Z.CNT210) > 0 THEN %1 * MAX(Z.CNT210) ELSE 0 END AS AMT210")
                         .arg(kCognitivePrice);
        else if (n == "CNT210" && totalsOnly)
            continue;
        else
            outer << (n.startsWith(QLatin1String("CNT")) ? "MAX(Z." : "SUM(Z.") + n + ") AS " + n;
    }

    // Only the outer select names the result's columns. The first two branches are grouped by item
    // because whenCodes tests the item; the third must stay ungrouped to give its one row.
    q << "SELECT " + outer.join(QStringLiteral(",\n       "))
      << "  FROM (SELECT " + branch(first) << claims::unitLinesFrom("URQNUM") << generalItems(kFirstRoundCodes)
      << claims::unitLinesWhere("1") << "         GROUP BY B.EXMCOD"
      << "         UNION ALL"
      << "        SELECT " + branch(second) << claims::unitLinesFrom("URQNUM") << generalItems(kSecondRoundCodes)
      << claims::unitLinesWhere("2") << "         GROUP BY B.EXMCOD"
      << "         UNION ALL"
      // One row always: the examinees of the cognitive items of kind type "07".
      << "        SELECT " + branch(cognitive) << claims::unitLinesFrom("URQNUM") << generalItems(kCognitiveCodes)
      << claims::unitLinesWhere("2") << "           AND B.KNDTYP = '07'"
      << "       ) Z";
}

// ---- Cancer sections -------------------------------------------------------------

// A fee pair of a cancer section: its number, item and share in tenths (10 full,
// 9 reduced, 1 the health centre's tenth); an unshared pair takes every row.
struct CancerPair {
    int number;
    const char* code;
    int share;
    // An unshared pair has no share condition, but its share still multiplies the price: 10 for a
    // full amount, 1 for a tenth.
    bool shared = true;
};
struct CancerSection {
    const char* cantp;      // the visit's share-type column
    // Handed to claims::tierClaimed, and only where the section has tiers; the sections without
    // tiers leave it null.
    const char* companion;  // the tier items' companion item, or none
    std::vector<CancerPair> priced;  // "Y1012" first
    // Priced by claims::tierPrice instead of the price row's own amount. When the list is empty
    // the statement has no tier branch and no INSAMT value.
    std::vector<CancerPair> tiers;
    bool groupsByHealthCentre = true;  // the cervix groups by its share type alone
};
// Each item takes two consecutive numbers: {111, "Y1012"} gives 111 at ten tenths and 112 at nine.
// The numbers passed in must therefore leave the next one free.
std::vector<CancerPair> fullAndReduced(std::initializer_list<std::pair<int, const char*>> items)
{
    std::vector<CancerPair> out;
    for (const auto& [number, code] : items) {
        out.push_back({.number = number, .code = code, .share = 10});
        out.push_back({.number = number + 1, .code = code, .share = 9});
    }
    return out;
}
// One number per item, at the full price whatever the visit's share. The section's own condition
// on the share type still decides which visits are read.
std::vector<CancerPair> fullOnly(std::initializer_list<std::pair<int, const char*>> items)
{
    std::vector<CancerPair> out;
    for (const auto& [number, code] : items)
        out.push_back({.number = number, .code = code, .share = 10, .shared = false});
    return out;
}
// The first list is taken by value and extended, so the caller's list stays as it was. Order is
// kept, and it becomes the order of the result's columns.
std::vector<CancerPair> joined(std::vector<CancerPair> a, const std::vector<CancerPair>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Numbers the tier items in the order of claims::kTierItems, two numbers each. Reordering that
// table would move the amounts to other columns.
std::vector<CancerPair> tierPairs(int first)
{
    std::vector<CancerPair> out;
    for (const claims::TierItem& t : claims::kTierItems) {
        // The list has grown by two for each item before, so starting at 141 the first item gets
        // 141 and 142 and the second 143 and 144. The number is fixed before either pair is added.
        const int number = first + int(out.size());
        out.push_back({.number = number, .code = t.code, .share = 10});
        out.push_back({.number = number + 1, .code = t.code, .share = 9});
    }
    return out;
}
// Built at the first call and kept for the rest of the run, so the returned reference stays valid.
// Being built on demand, it does not depend on the order in which the globals of different files
// are set up.
const CancerSection& stomachSection()
{
    static const CancerSection s{.cantp = "CANTP1",
                                 .companion = "L757639",
                                 .priced = fullAndReduced({{111, "Y1012"}, {121, "HA010"}, {131, "SE7611"}}),
                                 .tiers = tierPairs(141)};
    return s;
}
// The priced items end at 342 and the tiers start at 351. A further priced item must take numbers
// the tiers do not reach, since a pair is recognised by its number alone.
const CancerSection& colonSection()
{
    static const CancerSection s{
        .cantp = "CANTP3",
        .companion = "L757669",
        .priced = fullAndReduced({{311, "Y1012"}, {321, "LD15B0651"}, {331, "HA032"}, {341, "E7680"}}),
        .tiers = tierPairs(351)};
    return s;
}
// There is no tier branch here, so the methods using this section take no add-on amount and pass
// an empty one.
const CancerSection& breastSection()
{
    static const CancerSection s{.cantp = "CANTP2",
                                 .companion = nullptr,
                                 .priced = fullAndReduced({{211, "Y1012"}, {221, "G2702BT"}}),
                                 .tiers = {}};
    return s;
}
// Both pairs are unshared, so 512 and 522 do not exist: a visit on the reduced share is summed at
// the full price in 511 or 521. With no test on the share, the health centre's columns are not
// needed in the grouping.
const CancerSection& cervixSection()
{
    static const CancerSection s{.cantp = "CANTP5",
                                 .companion = nullptr,
                                 .priced = fullOnly({{511, "Y1012"}, {521, "C5920A"}}),
                                 .tiers = {},
                                 .groupsByHealthCentre = false};
    return s;
}
// A mix: Y1012, US02 and NC4212 are split into full and reduced pairs, the five items from 421 to
// 461 are not. The inner join of lists keeps the numbers ascending.
const CancerSection& liverSection()
{
    static const CancerSection s{
        .cantp = "CANTP4",
        .companion = nullptr,
        .priced = joined(
            joined(fullAndReduced({{411, "Y1012"}}),
                   fullOnly({{421, "L0GB2580"}, {431, "C4802"}, {441, "NC4802"}, {451, "C4872"}, {461, "NC4872"}})),
            fullAndReduced({{471, "US02"}, {481, "NC4212"}})),
        .tiers = {}};
    return s;
}
// The health centre's tenth of a section: one pair per item, the full-share
// numbers, over the visits of share type "2" with a health-centre code whose
// HEALTP is not "Y" (an empty one counting as "N").
CancerSection healthCentreShare(const CancerSection& s)
{
    // Of 111 (ten tenths) and 112 (nine) only 111 stays, now at one tenth. Unshared pairs are
    // dropped, so of the liver section only 411, 471 and 481 are left. The section passed in needs
    // at least one shared pair besides Y1012, or the item list would be empty.
    auto tenths = [](const std::vector<CancerPair>& pairs) {
        std::vector<CancerPair> out;
        for (const CancerPair& p : pairs)
            if (p.share == 10 && p.shared)
                out.push_back({.number = p.number, .code = p.code, .share = 1, .shared = false});
        return out;
    };
    // The companion is carried over because the tier items of this share go through the same
    // claims::tierClaimed condition as those of the full section.
    return {.cantp = s.cantp,
            .companion = s.companion,
            .priced = tenths(s.priced),
            .tiers = tenths(s.tiers),
            .groupsByHealthCentre = false};
}
// The inner and outer selects both build their names through these two functions, so the names
// cannot drift apart.
QString cnt(int n) { return QStringLiteral("CNT%1").arg(n); }
QString amt(int n) { return QStringLiteral("AMT%1").arg(n); }
// The section's statement: priced items and tier items, each grouped by examinee,
// item and share, summed over both; amounts in tenths.
void cancerStatement(Query& q, const CancerSection& s, bool withY1012, const QString& insamt,
                     bool healthCentre = false)
{
    const db::Dialect& d = q.d();
    const QString share = claims::shareTenths(s.cantp);
    const QString tierPrice = claims::tierPrice(d);
    // Both branches write a column for every pair of this list, in this order, because UNION ALL
    // matches by position.
    std::vector<CancerPair> all = joined(s.priced, s.tiers);
    // Writes the select list of one branch: counted holds the pairs the branch fills and price the
    // SQL for one row's price. The remaining pairs are written as 0 and get their value from the
    // other branch.
    auto columns = [&](const std::vector<CancerPair>& counted, const QString& price) {
        QStringList cols;
        for (const CancerPair& p : all) {
            // Compared by number, because a code occurs twice where it has a full and a reduced
            // pair. Without withY1012 the Y1012 pairs stay in the result as zeros, so both forms
            // of a claim return the same columns.
            const bool counts = std::any_of(counted.begin(), counted.end(),
                                            [&](const CancerPair& c) { return c.number == p.number; }) &&
                                (withY1012 || qstrcmp(p.code, "Y1012") != 0);
            if (!counts) {
                cols << "0 AS " + cnt(p.number) << "0 AS " + amt(p.number);
                continue;
            }
            // This test stands outside the aggregate, so whatever it reads must be in the GROUP
            // BY. That is why the grouping below changes with the kind of section.
            QString when = QStringLiteral("B.EXMCOD = '%1'").arg(QLatin1String(p.code));
            if (p.shared)
                when += QStringLiteral(" AND %1 = %2").arg(share).arg(p.share);
            // A group is one examinee with one item, so it counts 1 while all its rows add to the
            // amount. A price of 10000 at share 9 gives 90000 tenths, which is 9000.0 once
            // written. Multiplying by whole tenths keeps fractions out of the sum.
            cols << QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END AS %2").arg(when, cnt(p.number))
                 << QStringLiteral("CASE WHEN %1 THEN SUM(%2 * %3) ELSE 0 END AS %4")
                        .arg(when, price)
                        .arg(p.share)
                        .arg(amt(p.number));
        }
        return cols.join(QStringLiteral(",\n               "));
    };
    // The reduced pair repeats the code of its full pair and is left out, so each code is listed
    // once; the health centre's pairs have share 1 and stay. Without withY1012 that item's rows
    // are not read at all.
    auto codes = [&](const std::vector<CancerPair>& pairs) {
        QStringList out;
        for (const CancerPair& p : pairs)
            if (p.share != 9 && (withY1012 || qstrcmp(p.code, "Y1012") != 0))
                out << QStringLiteral("'%1'").arg(QLatin1String(p.code));
        return out.join(QStringLiteral(", "));
    };
    // Unlike generalItems this asks for neither a kind type nor a positive price, so an item
    // priced 0 is still counted here, with an amount of 0.
    auto items = [&](const std::vector<CancerPair>& pairs) {
        return QStringLiteral(
                   "  JOIN IMEXAMMT B ON %1 AND B.USETYP = 'Y' AND B.EXMCOD IN (%2)"
                   "  JOIN QVSITEMT M ON M.EXAMYY = B.EXAMYY AND M.EXMCOD = B.EXMCOD")
            .arg(visitJoin("B", "A", VisitJoin::Day), codes(pairs));
    };
    const QString cantp = QLatin1String(s.cantp);
    // The default for A.HEALTP is needed because a null compared with <> 'Y' is not true, and the
    // visit would drop out. In the other case share type "1" is left out, and so is a visit whose
    // share type is null.
    const QString section = healthCentre
                                ? QStringLiteral("   AND A.%1 = '2' AND LTRIM(A.HEALCD) > ' '"
                                                 " AND %2 <> 'Y'")
                                      .arg(cantp, d.nvl(QStringLiteral("A.HEALTP"), QStringLiteral("'N'")))
                                : QStringLiteral("   AND A.%1 <> '1'").arg(cantp);
    // The health centre's pairs do not test the share, so examinee and item are enough. Elsewhere
    // an examinee whose visits have different share types forms several groups and counts once in
    // each.
    const QString groups = healthCentre             ? QStringLiteral("L.PATNUM, B.EXMCOD")
                           : s.groupsByHealthCentre ? QStringLiteral("L.PATNUM, B.EXMCOD, A.HEALCD, A.HEALTP, A.%1").arg(cantp)
                                                    : QStringLiteral("L.PATNUM, B.EXMCOD, A.%1").arg(cantp);
    QStringList outer;
    // Counts are summed here, not taken as a maximum as in the general unit, because each inner
    // row stands for one examinee. Every inner branch is grouped, so a unit without matching rows
    // gives one row of nulls and not of zeros.
    for (const CancerPair& p : all)
        outer << QStringLiteral("SUM(Z.%1) AS %1").arg(cnt(p.number))
              << QStringLiteral("SUM(Z.%1) AS %1").arg(amt(p.number));
    q << "SELECT " + outer.join(QStringLiteral(",\n       "))
      << "  FROM (SELECT " + columns(s.priced, QStringLiteral("M.INSAMT")) << claims::unitLinesFrom("URQNUM")
      << items(s.priced) << claims::unitLinesWhere("1") << section << "         GROUP BY " + groups;
    // Without tiers the item list would be an empty IN (), so the whole branch is left out.
    if (!s.tiers.empty()) {
        // The tiers are also grouped by day: an examinee with the same tier item on two days
        // counts 2, where a priced item on two days counts 1.
        q << "         UNION ALL"
          << "        SELECT " + columns(s.tiers, tierPrice) << claims::unitLinesFrom("URQNUM") << items(s.tiers)
          << claims::unitLinesWhere("1") << section << "           AND " + claims::tierClaimed(d, s.companion)
          << "         GROUP BY " + groups + ", A.ORDDAT";
        // Bound inside this condition because the value belongs to the tier branch; a section
        // without tiers has no place for it.
        q.bindNum("INSAMT", insamt);
    }
    q << "       ) Z";
}
}  // namespace

// Returns one row even for a visit that does not exist or is not in status "D". A caller must look
// at the columns, not at the number of rows, to know whether there are results.
int RIMREQUMT::SelectGeneralCheckupResults(const QString& patnum, const QString& exmknd, const QString& exmseq,
                                           const QString& orddat, const QString&)
{
    Query q(Handling::None);
    resultsStatement(q, kFirstRoundResults, patnum, exmknd, exmseq, orddat);
    return readList(q);
}

// The same statement with the three second-round columns, so here too a visit without results
// gives one row of nulls.
int RIMREQUMT::SelectSecondRoundResults(const QString& patnum, const QString& exmknd, const QString& exmseq,
                                        const QString& orddat, const QString&)
{
    Query q(Handling::None);
    resultsStatement(q, kSecondRoundResults, patnum, exmknd, exmseq, orddat);
    return readList(q);
}

// Each flag is the MAX over "1" and "0", so one matching finding is enough to raise it. When the
// visit has no qualifying finding at all the flags are null, not "0".
int RIMREQUMT::SelectJudgementFlags(const VisitKey& key, const QString& orddat, const QString&)
{
    Query q(Handling::None);
    QStringList select;
    for (const FlagColumn& f : kFlags) {
        // NOT IN is not true for a null code, so the empty case is tested separately; without it a
        // pattern with no code would not raise the "others" flag.
        const QString codes = f.others ? QStringLiteral("(%1 OR P.RELCOD NOT IN (%2))")
                                             .arg(q.d().isEmpty(QStringLiteral("P.RELCOD")), literals(f.relcods))
                                       : QStringLiteral("P.RELCOD IN (%1)").arg(literals(f.relcods));
        select << QStringLiteral("MAX(CASE WHEN J.JUGTYP = '%1' AND %2 THEN '1' ELSE '0' END) AS %3")
                      .arg(QLatin1String(f.jugtyp), codes, QLatin1String(f.column));
    }
    q << "SELECT " + select.join(QStringLiteral(",\n       "));
    findingsOfVisit(q, key, orddat);
    // Continues the WHERE that findingsOfVisit left open, so it has to come after that call. A
    // further JUGTYP in kFlags must be added here as well, or its flag would never be raised.
    q << "   AND J.JUGTYP   IN ('B', 'R1', 'R2')";
    return readList(q);
}

// Reads the code on the finding itself, J.RELCOD, where SelectJudgementFlags reads the pattern's
// P.RELCOD. Each column has a mark of its own when raised, "1" to "4", and "0" otherwise.
int RIMREQUMT::SelectOtherJudgementFlags(const VisitKey& key, const QString& orddat, const QString&)
{
    Query q(Handling::None);
    q << "SELECT MAX(CASE WHEN J.RELCOD = 'REL12' AND " + q.d().substr("J.JUGCOD", "1", "4") +
             " = 'COH3' THEN '1' ELSE '0' END) AS ETCVL1,"
      << "       MAX(CASE WHEN J.RELCOD = 'REL10' AND J.JUGCOD IN ('J0002', 'LTS691') THEN '2' ELSE '0' END) AS ETCVL2,"
      << "       MAX(CASE WHEN J.RELCOD = 'REL19' THEN '3' ELSE '0' END) AS ETCVL3,"
      << "       MAX(CASE WHEN J.RELCOD = 'REL14' THEN '4' ELSE '0' END) AS ETCVL4";
    findingsOfVisit(q, key, orddat);
    // Narrows to the four codes the columns test. With no finding among them the four marks are
    // null.
    q << "   AND J.JUGTYP   = 'B'"
      << "   AND J.RELCOD   IN ('REL10', 'REL12', 'REL14', 'REL19')";
    return readList(q);
}

// The many-visit form of SelectGeneralCheckupResults: the same columns, with the day's key in
// front, in one statement instead of one per visit.
int RIMREQUMT::ListGeneralCheckupResultsOfVisits(const std::vector<VisitDay>& days)
{
    Query q(Handling::None);
    resultsOfVisitsStatement(q, kFirstRoundResults, days);
    return readList(q);
}

// Days without a second-round item are missing from the list, where SelectSecondRoundResults would
// give a row of nulls.
int RIMREQUMT::ListSecondRoundResultsOfVisits(const std::vector<VisitDay>& days)
{
    Query q(Handling::None);
    resultsOfVisitsStatement(q, kSecondRoundResults, days);
    return readList(q);
}

// Builds its flags from kFlags just as SelectJudgementFlags does, and the two must stay alike to
// give a visit the same flags. A day without a qualifying finding has no row here.
int RIMREQUMT::ListJudgementFlagsOfVisits(const std::vector<VisitDay>& days)
{
    Query q(Handling::None);
    QStringList select;
    for (const FlagColumn& f : kFlags) {
        const QString codes = f.others ? QStringLiteral("(%1 OR P.RELCOD NOT IN (%2))")
                                             .arg(q.d().isEmpty(QStringLiteral("P.RELCOD")), literals(f.relcods))
                                       : QStringLiteral("P.RELCOD IN (%1)").arg(literals(f.relcods));
        select << QStringLiteral("MAX(CASE WHEN J.JUGTYP = '%1' AND %2 THEN '1' ELSE '0' END) AS %3")
                      .arg(QLatin1String(f.jugtyp), codes, QLatin1String(f.column));
    }
    // Comes before the SELECT because findingsOfVisits reads from K.
    withVisitDays(q, days);
    q << QStringLiteral("SELECT %1").arg(QLatin1String(kDayOfJ)) << "       " + select.join(QStringLiteral(",\n       "));
    findingsOfVisits(q);
    // The filter completes the WHERE and must precede the grouping text.
    q << "   AND J.JUGTYP   IN ('B', 'R1', 'R2')" << kGroupOfJ;
    // Puts the days in the order of K's N, through an aggregate because N is not grouped by.
    q.orderBy("MIN(K.N)");
    return readList(q);
}

// The four marks of SelectOtherJudgementFlags for many days; their conditions are written out in
// both methods, so a change to one belongs in the other too. Days without one of the four codes
// are left out.
int RIMREQUMT::ListOtherJudgementFlagsOfVisits(const std::vector<VisitDay>& days)
{
    Query q(Handling::None);
    withVisitDays(q, days);
    q << QStringLiteral("SELECT %1").arg(QLatin1String(kDayOfJ))
      << "       MAX(CASE WHEN J.RELCOD = 'REL12' AND " + q.d().substr("J.JUGCOD", "1", "4") +
             " = 'COH3' THEN '1' ELSE '0' END) AS ETCVL1,"
      << "       MAX(CASE WHEN J.RELCOD = 'REL10' AND J.JUGCOD IN ('J0002', 'LTS691') THEN '2' ELSE '0' END) AS ETCVL2,"
      << "       MAX(CASE WHEN J.RELCOD = 'REL19' THEN '3' ELSE '0' END) AS ETCVL3,"
      << "       MAX(CASE WHEN J.RELCOD = 'REL14' THEN '4' ELSE '0' END) AS ETCVL4";
    findingsOfVisits(q);
    q << "   AND J.JUGTYP   = 'B'"
      << "   AND J.RELCOD   IN ('REL10', 'REL12', 'REL14', 'REL19')" << kGroupOfJ;
    q.orderBy("MIN(K.N)");
    return readList(q);
}

// Prices are summed as they stand here, not in tenths, so the amounts are written with no decimal
// place.
int RIMREQUMT::SumGeneralClaimUnit(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                                   const QString&)
{
    Query q(Handling::None);
    generalUnitStatement(q, false);
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 0);
}

// Uses the same statement builder as SumGeneralClaimUnit, so CNT101, AMT101 and the 201 and 202
// columns agree with the full form for the same unit. Only the other pairs are missing.
int RIMREQUMT::SumGeneralClaimUnitTotals(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                                         const QString&)
{
    Query q(Handling::None);
    generalUnitStatement(q, true);
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 0);
}

// The item filter takes every code beginning with OY007, but only OY007 and OY00701 fill a column;
// another code with that beginning adds 0. Grouping by item makes the outer MAX pick each item's
// own examinee count.
int RIMREQUMT::SumOralClaimUnit(const QString& reqknd, const QString& reqnum, const QString& urqnum, const QString&)
{
    Query q(Handling::None);
    q << "SELECT MAX(Z.CNT101) AS CNT101, SUM(Z.AMT101) AS AMT101, MAX(Z.CNT102) AS CNT102, SUM(Z.AMT102) AS AMT102"
      << "  FROM (SELECT " + whenCodes({"OY007"}, kExaminees) + " AS CNT101, " + whenCodes({"OY007"}, "SUM(M.INSAMT)") +
             " AS AMT101,"
      << "               " + whenCodes({"OY00701"}, kExaminees) + " AS CNT102, " +
             whenCodes({"OY00701"}, "SUM(M.INSAMT)") + " AS AMT102"
      << claims::unitLinesFrom("TRQNUM")
      << "  JOIN IMEXAMMT B ON " + visitJoin("B", "A", VisitJoin::Day) + " AND B.USETYP = 'Y'" +
             " AND B.KNDTYP IN ('02', '03', '07') AND " + q.d().substr("B.EXMCOD", "1", "5") + " = 'OY007'"
      << "  JOIN QVSITEMT M ON M.EXAMYY = B.EXAMYY AND M.EXMCOD = B.EXMCOD AND M.INSAMT > 0"
      << claims::unitLinesWhere("1") << "         GROUP BY B.EXMCOD"
      << "         UNION ALL"
      // One row of zeros always, over the unit's line count.
      << "        SELECT 0, 0, 0, 0"
      << "          FROM (SELECT COUNT(*) AS LINES FROM IMREQUDT L"
      << "                 WHERE L.REQKND = :REQKND AND L.REQNUM = :REQNUM AND L.URQNUM = :URQNUM) Y"
      << "       ) Z";
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 0);
}

// CNT111, AMT111, CNT112 and AMT112 are in the result as zeros; SumStomachCancerClaimWithY1012
// fills them.
int RIMREQUMT::SumStomachCancerClaim(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                                     const QString& insamt, const QString&)
{
    // The add-on is put into whole-number form before any statement is built, and it reaches the
    // tier prices as the bound value INSAMT.
    const QString addOn = claims::wholeNumber(insamt, "INSAMT");
    Query q(Handling::None);
    cancerStatement(q, stomachSection(), false, addOn);
    bindUnit(q, reqknd, reqnum, urqnum);
    // The statement sums in tenths, so one decimal place is passed; 0 here would write amounts ten
    // times too large.
    return readSums(q, 1);
}

int RIMREQUMT::SumStomachCancerClaimWithY1012(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                                              const QString& insamt, const QString&)
{
    const QString addOn = claims::wholeNumber(insamt, "INSAMT");
    Query q(Handling::None);
    cancerStatement(q, stomachSection(), true, addOn);
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 1);
}

// Works like the stomach claim with columns 311 to 342 and tiers from 351. Full and reduced
// amounts stay in neighbouring columns and are not added together.
int RIMREQUMT::SumColonCancerClaim(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                                   const QString& insamt, const QString&)
{
    const QString addOn = claims::wholeNumber(insamt, "INSAMT");
    Query q(Handling::None);
    cancerStatement(q, colonSection(), false, addOn);
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 1);
}

int RIMREQUMT::SumColonCancerClaimWithY1012(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                                            const QString& insamt, const QString&)
{
    const QString addOn = claims::wholeNumber(insamt, "INSAMT");
    Query q(Handling::None);
    cancerStatement(q, colonSection(), true, addOn);
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 1);
}

// The empty amount is never used, since a section without tiers binds no INSAMT.
int RIMREQUMT::SumBreastCancerClaim(const QString& reqknd, const QString& reqnum, const QString& urqnum,
    const QString&)
{
    Query q(Handling::None);
    cancerStatement(q, breastSection(), false, QString());
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 1);
}

int RIMREQUMT::SumBreastCancerClaimWithY1012(const QString& reqknd, const QString& reqnum, const QString& urqnum,
    const QString&)
{
    Query q(Handling::None);
    cancerStatement(q, breastSection(), true, QString());
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 1);
}

// With Y1012 left out, C5920A in pair 521 is the only item read.
int RIMREQUMT::SumCervixCancerClaim(const QString& reqknd, const QString& reqnum, const QString& urqnum,
    const QString&)
{
    Query q(Handling::None);
    cancerStatement(q, cervixSection(), false, QString());
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 1);
}

int RIMREQUMT::SumCervixCancerClaimWithY1012(const QString& reqknd, const QString& reqnum, const QString& urqnum,
    const QString&)
{
    Query q(Handling::None);
    cancerStatement(q, cervixSection(), true, QString());
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 1);
}

// Items 421 to 461 are summed in full for every visit read, while US02 and NC4212 are split by the
// visit's share.
int RIMREQUMT::SumLiverCancerClaim(const QString& reqknd, const QString& reqnum, const QString& urqnum,
    const QString&)
{
    Query q(Handling::None);
    cancerStatement(q, liverSection(), false, QString());
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 1);
}

int RIMREQUMT::SumLiverCancerClaimWithY1012(const QString& reqknd, const QString& reqnum, const QString& urqnum,
    const QString&)
{
    Query q(Handling::None);
    cancerStatement(q, liverSection(), true, QString());
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 1);
}

// Gives the centre's one tenth under the full-share numbers, so AMT121 here is a tenth of the
// price, not the full amount of SumStomachCancerClaim. A price of 12000 adds 12000 tenths, written
// 1200.0.
int RIMREQUMT::SumStomachCancerHealthCentreShare(const QString& reqknd, const QString& reqnum, const QString& urqnum,
    const QString& insamt, const QString&)
{
    const QString addOn = claims::wholeNumber(insamt, "INSAMT");
    Query q(Handling::None);
    // The last argument has to go with healthCentreShare: it selects the visits of share type "2"
    // with a health-centre code, which the reduced pairs alone do not do.
    cancerStatement(q, healthCentreShare(stomachSection()), false, addOn, true);
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 1);
}

int RIMREQUMT::SumStomachCancerHealthCentreShareWithY1012(const QString& reqknd, const QString& reqnum, const QString& urqnum,
    const QString& insamt, const QString&)
{
    const QString addOn = claims::wholeNumber(insamt, "INSAMT");
    Query q(Handling::None);
    cancerStatement(q, healthCentreShare(stomachSection()), true, addOn, true);
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 1);
}

// Only pair 221 can be other than 0 here, since 211 belongs to Y1012 and the reduced pairs are
// gone.
int RIMREQUMT::SumBreastCancerHealthCentreShare(const QString& reqknd, const QString& reqnum, const QString& urqnum,
    const QString&)
{
    Query q(Handling::None);
    cancerStatement(q, healthCentreShare(breastSection()), false, QString(), true);
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 1);
}

int RIMREQUMT::SumBreastCancerHealthCentreShareWithY1012(const QString& reqknd, const QString& reqnum, const QString& urqnum,
    const QString&)
{
    Query q(Handling::None);
    cancerStatement(q, healthCentreShare(breastSection()), true, QString(), true);
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 1);
}

// The tier items also bring a tenth, taken from the tier price with the add-on in it, which is why
// this method needs insamt.
int RIMREQUMT::SumColonCancerHealthCentreShare(const QString& reqknd, const QString& reqnum, const QString& urqnum,
    const QString& insamt, const QString&)
{
    const QString addOn = claims::wholeNumber(insamt, "INSAMT");
    Query q(Handling::None);
    cancerStatement(q, healthCentreShare(colonSection()), false, addOn, true);
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 1);
}

int RIMREQUMT::SumColonCancerHealthCentreShareWithY1012(const QString& reqknd, const QString& reqnum, const QString& urqnum,
    const QString& insamt, const QString&)
{
    const QString addOn = claims::wholeNumber(insamt, "INSAMT");
    Query q(Handling::None);
    cancerStatement(q, healthCentreShare(colonSection()), true, addOn, true);
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 1);
}

// Has columns for 411, 471 and 481 only. The liver items charged in full whatever the share have
// no health centre's part.
int RIMREQUMT::SumLiverCancerHealthCentreShare(const QString& reqknd, const QString& reqnum, const QString& urqnum,
    const QString&)
{
    Query q(Handling::None);
    cancerStatement(q, healthCentreShare(liverSection()), false, QString(), true);
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 1);
}

// Fills pair 411 as well, which SumLiverCancerHealthCentreShare leaves at 0.
int RIMREQUMT::SumLiverCancerHealthCentreShareWithY1012(const QString& reqknd, const QString& reqnum, const QString& urqnum,
    const QString&)
{
    Query q(Handling::None);
    cancerStatement(q, healthCentreShare(liverSection()), true, QString(), true);
    bindUnit(q, reqknd, reqnum, urqnum);
    return readSums(q, 1);
}

// The common end of all Sum methods. amountPlaces must match the unit the statement summed in: 0
// for whole amounts, 1 for tenths, so that 90000 tenths become 9000.0.
int RIMREQUMT::readSums(Query& q, int amountPlaces)
{
    // The row has to be read first, because the column names come from the query's result. When no
    // row came back nothing is rewritten, and the caller gets the return value of readList
    // unchanged.
    const int n = readList(q);
    if (n >= 1)
        claims::amountsAsDecimals(*this, q.result().names, amountPlaces);
    return n;
}
