// The item lists of the automatic judgement and of the analysis laboratory.
#include <functional>
#include "records/exam/ExamStatements.h"
#include "records/exam/ItemClauses.h"
#include "records/exam/RIMEXAMOT.h"

using db::Handling;
using db::Query;
using exam::Parts;

namespace {

// A group selector's items, in the order of their order numbers 1, 2, ...; those
// after `numbered` share the number 99.
struct Group {
    QStringList items;
    // Must not exceed the length of `items`, as orderNumber reads items[0] to items[numbered - 1].
    int numbered;
};

// The position in a list is the sort position, so moving a code changes the order of the judgement
// lists. A selector not named here, an empty one too, falls through to the last set, so the result
// is never empty.
Group group(const QString& selector)
{
    if (selector == QLatin1String("BLO"))
        return {{"HB001", "HB002", "HB004", "HB005"}, 2};
    if (selector == QLatin1String("HMO"))
        return {{"L13B1010", "C2490"}, 2};
    if (selector == QLatin1String("COL"))
        return {{"L0UC2430", "L0LC2443", "L0KC2411", "L0VC2420"}, 4};
    if (selector == QLatin1String("BLS"))
        return {{"LCC3711B", "L0MC3711"}, 2};
    return {{"L0GB2580", "B2710", "L0FB2570", "L0JC3721", "L0IC3720", "L0CC2210"}, 6};
}

// The order number of the item in `column`, a number so that 2 comes before 99.
QString orderNumber(const Group& g, const QString& column)
{
    // For "BLO" on E.EXMCOD this gives CASE E.EXMCOD WHEN 'HB001' THEN 1 WHEN 'HB002' THEN 2 ELSE
    // 99 END, so HB004 and HB005 tie. The codes come from group, not from a caller's argument, and
    // stand in the text as literals.
    QString out = QStringLiteral("CASE %1").arg(column);
    for (int i = 0; i < g.numbered; ++i)
        out += QStringLiteral(" WHEN '%1' THEN %2").arg(g.items[i]).arg(i + 1);
    return out + QStringLiteral(" ELSE 99 END");
}

// The item flag of item row A under the kind type in `kind`: JUGTP2 for the kinds
// "01", "09", "10", "11", JUGTYP for every other; an empty flag reads "1" on every
// engine, so that the order by flag is the same everywhere.
QString itemFlag(const db::Dialect& d, const QString& kind)
{
    // The reading side of flagColumn, so the four kinds must match there. `kind` goes in as SQL
    // text, either a column such as Z.PKGTYP or a quoted literal, and the caller's statement must
    // name the item row A.
    return d.nvl(QStringLiteral("CASE WHEN %1 IN ('01', '09', '10', '11') THEN A.JUGTP2 ELSE A.JUGTYP END").arg(kind),
                 QStringLiteral("'1'"));
}

// The items the visit carries (Z.PKGTYP the kind, Z.EXMCOD, with the group order
// number Z.SORTCD where a group is given): its package items of order type "1" of
// any round, its planned and its added items known to the master of their year.
// `item` renders the item condition of a part for its code column, or nothing.
void carriedItems(Query& q, const VisitDay& k, const Group* g, const std::function<void(const QString&)>& item)
{
    const auto sortColumn = [&](const QString& column) {
        return g ? QStringLiteral(", %1 AS SORTCD").arg(orderNumber(*g, column)) : QString();
    };
    // Continues a SELECT the caller has begun and leaves the caller's bracket open; the caller
    // closes it and adds the alias. keyConditions opens the WHERE, so the AND lines have to come
    // after it.
    q << "          FROM (SELECT DISTINCT D.PKGTYP, E.EXMCOD" + sortColumn("E.EXMCOD")
      << "                  FROM IMRESVPT D, IMPAKGDT E";
    exam::keyConditions(q, "D", k, Parts::Required);
    // The package is matched by year and code but not by round; EXMSEQ only has to be filled.
    // ListItemJudgementFlags compares the round too, so the two can find different items for the
    // same visit.
    q << "                   AND E.EXAMYY   = D.EXAMYY"
      << "                   AND E.PKGCOD   = D.PKGCOD"
      << "                   AND E.ORDTYP   = '1'"
      << "                   AND E.EXMSEQ   > ' '";
    item("E.EXMCOD");
    // UNION ALL keeps an item found in more than one part, and the DISTINCT of the callers folds
    // equal rows. An item carried under kinds "01" and "02" still comes twice: if its row holds
    // JUGTYP "2" and JUGTP2 "3", it reads "3" under "01" and "2" under "02".
    for (const char* table : {"IMEXAMDT", "IMEXAMAT"}) {
        q << "                UNION ALL"
          << "                SELECT DISTINCT D.KNDTYP AS PKGTYP, D.EXMCOD" + sortColumn("D.EXMCOD")
          << QStringLiteral("                  FROM %1 D, QVSITEMT E").arg(QLatin1String(table));
        exam::keyConditions(q, "D", k, Parts::Required);
        q << "                   AND E.EXAMYY   = D.EXAMYY"
          << "                   AND E.EXMCOD   = D.EXMCOD";
        item("D.EXMCOD");
    }
    q << "               ) Z, IMEXAMMT A";
    // Z carries no visit key, so without these conditions its codes would also meet the rows of
    // other visits. A carried item with no row or no result drops out here, since > ' ' is not
    // true for an empty or NULL value.
    exam::keyConditions(q, "A", k, Parts::Required);
    q << "   AND A.EXMCOD   = Z.EXMCOD"
      << "   AND A.RESLT1   > ' '";
}

}  // namespace

// Includes the items that share the number 99: "BLO" returns all four codes.
QStringList RIMEXAMOT::GroupItems(const QString& selector) { return group(selector).items; }

int RIMEXAMOT::ListGroupResultsByJudgement(const VisitDay& day, const QString& selector)
{
    Query q(Handling::None);
    const Group g = group(selector);
    const QString flag = itemFlag(q.d(), "A.KNDTYP");
    // The nesting lets SORTCD steer the order without being returned, because a DISTINCT select
    // can sort only by columns it selects. Rows of an item that agree in kind, flag and result
    // fold into one.
    q << "SELECT Z.EXMKND, Z.EXMCOD, Z.JUGTYP, Z.RESLT1"
      << "  FROM (SELECT DISTINCT A.KNDTYP AS EXMKND, A.EXMCOD, " + flag + " AS JUGTYP, A.RESLT1,"
      << "               " + orderNumber(g, "A.EXMCOD") + " AS SORTCD"
      << "          FROM IMEXAMMT A";
    exam::keyConditions(q, "A", day, Parts::Required);
    q << "   AND " + exam::inList("A.EXMCOD", g.items) << "   AND A.RESLT1   > ' '"
      << "       ) Z";
    q.orderBy("Z.JUGTYP DESC, Z.SORTCD");
    return readList(q);
}

int RIMEXAMOT::ListPackageGroupResultsByJudgement(const VisitDay& day, const QString& selector)
{
    Query q(Handling::None);
    const Group g = group(selector);
    q << "SELECT Y.EXMKND, Y.EXMCOD, Y.JUGTYP, Y.RESLT1"
      << "  FROM (SELECT DISTINCT Z.PKGTYP AS EXMKND, Z.EXMCOD, " + itemFlag(q.d(), "Z.PKGTYP") + " AS JUGTYP,"
      << "               A.RESLT1, Z.SORTCD";
    // The lambda runs in the middle of each part, while carriedItems writes to the same q, so it
    // may add only complete AND lines.
    carriedItems(q, day, &g,
                 [&](const QString& column) { q << "                   AND " + exam::inList(column, g.items); });
    q << "       ) Y";
    q.orderBy("Y.JUGTYP DESC, Y.SORTCD");
    return readList(q);
}

int RIMEXAMOT::ListPackageItemJudgementFlags(const VisitDay& day, const QString& exmcod, const QString&)
{
    Query q(Handling::None);
    q << "SELECT Y.EXMKND, Y.EXMCOD, Y.JUGTYP, Y.RESLT1"
      << "  FROM (SELECT DISTINCT Z.PKGTYP AS EXMKND, Z.EXMCOD, " + itemFlag(q.d(), "Z.PKGTYP") + " AS JUGTYP,"
      << "               A.RESLT1";
    // Without a group there is no Z.SORTCD, so neither the select list nor the order may name it.
    // The parts share the one placeholder :EXMCOD; with an empty code the condition is left out
    // and every carried item with a result is listed.
    carriedItems(q, day, nullptr, [&](const QString& column) {
        q.opt(exmcod, QStringLiteral("                   AND %1 = :EXMCOD").arg(column));
    });
    q << "       ) Y";
    q.orderBy("Y.JUGTYP DESC");
    return readList(q);
}

int RIMEXAMOT::ListItemJudgementFlags(const VisitDay& day, const QString& exmcod, const QString&)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    // The first half takes the kind from the visit's package lines, the second from the item row
    // itself. One item row can therefore come up once per package type that orders it, each time
    // with the flag column of that kind. DISTINCT works within each half only.
    q << "SELECT Z.EXMKND, Z.EXMCOD, Z.JUGTYP, Z.RESLT1"
      << "  FROM (SELECT DISTINCT B.PKGTYP AS EXMKND, C.EXMCOD, " + itemFlag(d, "B.PKGTYP") + " AS JUGTYP,"
      << "               A.RESLT1"
      << "          FROM IMRESVPT B, IMPAKGDT C, IMEXAMMT A";
    exam::keyConditions(q, "B", day, Parts::Required);
    q << "   AND C.EXAMYY   = B.EXAMYY"
      << "   AND C.EXMSEQ   = B.EXMSEQ"
      << "   AND C.PKGCOD   = B.PKGCOD"
      << "   AND C.ORDTYP   = '1'"
      << "   AND C.EXMCOD   = :EXMCOD";
    q << andVisitJoin("A", "B", VisitJoin::Day);
    q << "   AND A.EXMCOD   = C.EXMCOD"
      << "   AND A.RESLT1   > ' '"
      << "        UNION ALL"
      << "        SELECT DISTINCT A.KNDTYP AS EXMKND, A.EXMCOD, " + itemFlag(d, "'97'") + " AS JUGTYP, A.RESLT1"
      << "          FROM IMEXAMMT A";
    // The second half needs key conditions of its own, as those of the first do not reach across
    // the UNION. Its kind is fixed at '97', which is not among the four kinds of itemFlag, so the
    // flag shown is JUGTYP.
    exam::keyConditions(q, "A", day, Parts::Required);
    q << "   AND A.EXMCOD   = :EXMCOD"
      << "   AND A.RESLT1   > ' '"
      << "   AND A.KNDTYP   = '97'"
      << "       ) Z";
    q.bind("EXMCOD", exmcod);
    q.orderBy("Z.JUGTYP DESC");
    return readList(q);
}

int RIMEXAMOT::ListAudiometryJudgements(const VisitDay& day, const QString& ear)
{
    Query q(Handling::None);
    const QStringList items =
        ear == QLatin1String("LEF")
            ? QStringList{"OHA01", "OHA02", "OHA04", "OHA06", "OHA08", "OHA10", "OHA12", "OHA13", "OHA50"}
            : QStringList{"OHA51", "OHA52", "OHA54", "OHA56", "OHA58", "OHA60", "OHA62", "OHA63", "OHA99"};
    q << "SELECT Z.EXMKND, Z.EXMCOD, Z.JUGTYP, Z.RESLT1"
      << "  FROM (SELECT DISTINCT A.KNDTYP AS EXMKND, A.EXMCOD, " + itemFlag(q.d(), "A.KNDTYP") + " AS JUGTYP,"
      << "               A.RESLT1"
      << "          FROM IMEXAMMT A";
    exam::keyConditions(q, "A", day, Parts::Required);
    // Either column lets a row in, while the list shows the column of the row's own kind. A row of
    // kind "02" with only JUGTP2 filled is thus listed with the flag "1".
    q << "   AND A.RESLT1   > ' '"
      << "   AND ( A.JUGTYP > ' ' OR A.JUGTP2 > ' ')"
      << "   AND " + exam::inList("A.EXMCOD", items) << "       ) Z";
    // Results compare as text, so among equal flags "5" comes before "40" and "40" before "100".
    q.orderBy("Z.JUGTYP DESC, Z.RESLT1 DESC");
    return readList(q);
}

// Pairs each item row with the rules whose limits its result meets, so an item can come up several
// times, once per finding. JUGTYP is taken from the rule here, not from the flag stored on the
// item row.
int RIMEXAMOT::LookupGroupRangeJudgements(const VisitDay& day, const QString& sextyp, const QString& companyRules,
                                          const QString& kndtyp, const QString& selector)
{
    // The selector's items and the criteria code each is judged by.
    QStringList items;
    QString companion;
    // These sets are kept apart from those of group: "BLS" has one item here and two there. Under
    // "BLO", HB001 and HB004 are judged by HB006, HB002 and HB005 by HB007. The ELSE arm catches
    // any code without a WHEN, so a new item needs an arm unless that code is the right one. An
    // unnamed selector, "HMO" too, leaves both variables empty and so adds no item filter.
    if (selector == QLatin1String("BLO")) {
        items = {"HB001", "HB002", "HB004", "HB005"};
        companion = "CASE A.EXMCOD WHEN 'HB001' THEN 'HB006' WHEN 'HB004' THEN 'HB006' ELSE 'HB007' END";
    } else if (selector == QLatin1String("COL")) {
        items = {"L0KC2411", "L0UC2430", "L0LC2443", "L0VC2420"};
        companion =
            "CASE A.EXMCOD WHEN 'L0KC2411' THEN 'L0KC2412' WHEN 'L0UC2430' THEN 'L0UC2431'"
            " WHEN 'L0VC2420' THEN 'L0VC2421' ELSE 'L0LC2444' END";
    } else if (selector == QLatin1String("BLS")) {
        items = {"L0MC3711"};
        companion = "'L0MC3712'";
    }
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    q << "SELECT Z.EXMKND, Z.EXMCOD, Z.JUGCOD, Z.JUGTYP"
      << "  FROM (SELECT DISTINCT A.KNDTYP AS EXMKND, A.EXMCOD, B.JUGCOD, B.JUGTYP"
      << "          FROM IMEXAMMT A, IMJUDGAT B";
    exam::keyConditions(q, "A", day, Parts::Required);
    // Texts such as "-", "<0.5" or "12*" are left out, as they are no plain numbers to hold
    // against a limit.
    q << "   AND A.USETYP   = 'Y'"
      << "   AND A.RSLTYP   = 'D'"
      << "   AND A.RESLT1   > ' '"
      << "   AND A.RESLT1   <> '-'"
      << "   AND " + d.notContains("A.RESLT1", "*") << "   AND " + d.notContains("A.RESLT1", "<");
    q.opt(kndtyp, "   AND A.KNDTYP   = :KNDTYP");
    if (!items.isEmpty())
        q << "   AND " + exam::inList("A.EXMCOD", items);
    // There is no fallback between the two rule sets: with "Y", a workplace that has no rules of
    // its own gives an empty list, not the rules of "H0000".
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMKND   = A.KNDTYP"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << (companyRules == QLatin1String("Y") ? "   AND B.CUSTCD   = A.CUSTCD" : "   AND B.CUSTCD   = 'H0000'");
    if (!companion.isEmpty())
        q << "   AND B.EXMCOD   = " + companion;
    // No other clause in this method names :SEXTYP; the value bound next belongs to the limit test
    // added here.
    exam::withinLimits(q, "A.RESLT1");
    q.bind("SEXTYP", sextyp);
    q << "       ) Z";
    q.orderBy("Z.EXMCOD, Z.EXMKND, Z.JUGCOD");
    return readList(q);
}

int RIMEXAMOT::ListLabItems(const QString& orddat, const QString& orddt2, const QString& patnum, const QString& exmtyp,
                            const QString& custcd, const QString& exmcod, const QString& labState,
                            const QString& sortKey, const QString& direction)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.CUSTCD,"
      << "       B.RESNO AS RESNUM, B.PATNME, C.CUSTNM, D.EXMCOD, D.RSLTYP, D.RESLT1,"
      << "       E.DTLNME AS EXMNME, E.DTLTXT AS RSTUNT, E.DTLTYP"
      << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C, IMEXAMMT D, IMOCODMT E"
      << " WHERE A.ORDDAT   BETWEEN :ORDDAT AND :ORDDT2"
      << "   AND A.STATUS   IN ('B', 'D')";
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    // The only conditions on B and C come from this call; without it each visit would be paired
    // with every examinee and workplace.
    exam::visitExamineeWorkplace(q, patnum, exmtyp, custcd);
    q << andVisitJoin("D", "A", VisitJoin::Day);
    // The period again on the items: a server's planner may start from the few item
    // codes and would then read every year's rows of them before it meets the visits.
    q << "   AND D.ORDDAT   BETWEEN :ORDDAT AND :ORDDT2";
    q.opt(exmcod, "   AND D.EXMCOD   = :EXMCOD");
    // The code row both limits the list to the laboratory's items and supplies their name and
    // unit, so an item without a "JM2" row is not listed.
    q << "   AND E.GRPCOD   = 'JM2'"
      << "   AND E.DTLCOD   = D.EXMCOD"
      // Confirmed: the laboratory row of the item carries its stamp; any other item waits.
      << (labState == QLatin1String("STA") ? "   AND NOT EXISTS (" : "   AND EXISTS (") << "       " + d.existsSelect()
      << "         FROM IMEXAMET F"
      << "        WHERE " + visitJoin("F", "D", VisitJoin::Day) << "          AND F.EXMCOD   = D.EXMCOD";
    // Both states search for a stamped laboratory row, and only EXISTS or NOT EXISTS tells them
    // apart. An item whose laboratory row has an empty SENDAT finds none, so it is listed under
    // "STA" and left out otherwise, just like an item with no laboratory row.
    q << (labState == QLatin1String("STA") ? "          AND " + d.notEmpty("F.SENDAT")
                                           : QStringLiteral("          AND F.SENDAT   > ' '"))
      << "          " + d.existsLimitLine() << "       )";
    // PATNUM follows the name in "ORD" and "PNM" so that the items of two examinees with the same
    // name do not mix. DTLSEQ then puts the items of a visit in the order of the code group.
    exam::orderBySelector(q, sortKey, direction,
                          {{"ORD", "A.ORDDAT, C.CUSTNM, B.PATNME, A.PATNUM, E.DTLSEQ, A.EXMKND, A.EXMSEQ"},
                           {"PNO", "A.PATNUM, A.ORDDAT, E.DTLSEQ, A.EXMKND, A.EXMSEQ"},
                           {"PNM", "B.PATNME, A.PATNUM, A.ORDDAT, E.DTLSEQ, A.EXMKND, A.EXMSEQ"}});
    return readList(q);
}
