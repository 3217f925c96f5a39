// The labour-office status tables: package lines of received or judged visits per
// workplace, examinee and sex, summed per workplace or industry group.
#include "records/claims/RIMTONGMT2.h"
#include "records/claims/TransmissionSql.h"
#include "records/visit/VisitKey.h"

using db::Handling;
using db::Query;
using namespace trans;

namespace {

// The agent groups A to I by the package's group type; F and G hold none.
const char* const kAgentGroups[9][2] = {
    {"NOXACT", "'01'"},
    {"NOXBCT", "'03', '04', '05'"},
    {"NOXCCT", "'06'"},
    {"NOXDCT", "'12'"},
    {"NOXECT", "'07', '08', '09', '10', '11'"},
    {"NOXFCT", nullptr},
    {"NOXGCT", nullptr},
    {"NOXHCT", "'02', '13', '14'"},
    {"NOXICT", "'15'"},
};

// A blank filter turns into "%", which LIKE matches with any text but not with NULL, so a visit
// whose column is NULL is left out even when the filter is blank. Other text passes untrimmed, and
// a "%" or "_" inside it acts as a wildcard.
QString orAll(const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral("%") : text; }

// The industry group of workplace E: the "IND" codes sharing its first two characters.
QString industryCodes(const db::Dialect& d, const char* what)
{
    // This is a scalar subquery, so `what` has to be an aggregate: several codes can share the two
    // characters, and without a match MAX still gives one NULL and COUNT one 0. With INDCOD
    // "2611", every "IND" code starting with "26" takes part.
    return QStringLiteral("(SELECT %1 FROM IMOCODMT I WHERE I.GRPCOD = 'IND' AND %2 = %3)")
        .arg(QLatin1String(what), d.substr("I.DTLCOD", "1", "2"), d.substr("E.INDCOD", "1", "2"));
}

// G: one row per workplace, examinee and sex (and industry) of the counted lines.
void countedLines(Query& q, const LabourOfficeFilter& f, const char* kinds, bool perIndustry)
{
    // Writes just the inner SELECT; the caller puts the parentheses and the alias G around it and
    // must then call bindCounted with the same filter. COUNT(*) runs over the joined package
    // lines, so a visit with three lines adds 3 to TOTCNT.
    const db::Dialect& d = q.d();
    QStringList cols{"A.CUSTCD", "A.PATNUM", "D.SEXTYP", "COUNT(*) AS TOTCNT"};
    // A group without types yields a constant 0 column, so that sums() can add up all nine names
    // without knowing which are filled.
    for (const auto& g : kAgentGroups)
        cols << (g[1] ? QStringLiteral("SUM(CASE WHEN C.GRPTYP IN (%1) THEN 1 ELSE 0 END) AS %2")
                            .arg(QLatin1String(g[1]), QLatin1String(g[0]))
                      : QStringLiteral("0 AS %1").arg(QLatin1String(g[0])));
    // A workplace whose prefix finds no industry group falls to 'ZA1'. Where a prefix names two
    // groups, MAX would silently pick one of them, so the check column carries 'IND' for that row.
    if (perIndustry)
        cols << d.nvl(industryCodes(d, "MAX(I.DTLTYP)"), "'ZA1'") + " AS UPJOCD"
             << "CASE WHEN " + industryCodes(d, "COUNT(DISTINCT I.DTLTYP)") + " > 1 THEN 'IND' END AS " +
                    QLatin1String(kCheckColumn);
    else
        cols << "MIN(A.ORDDAT) AS FIRSTD" << "MAX(A.ORDDAT) AS LASTD";
    q << "SELECT " + cols.join(", ") << "  FROM IMRESVPT B, IMRESVMT A, IMPAKGMT C, IMPATBAT D, IMCUSTMT E"
      << " WHERE A.EXAMYY   = B.EXAMYY"
      << andVisitJoin("A", "B")  // the lines of the special visit, not of another kind's that day
      << "   AND C.EXAMYY   = B.EXAMYY"
      << "   AND C.EXMSEQ   = B.EXMSEQ"
      << "   AND C.PKGCOD   = B.PKGCOD"
      << "   AND D.PATNUM   = A.PATNUM"
      << "   AND E.CUSTCD   = A.CUSTCD"
      << "   AND E.MOLTYP   = 'Y'"
      << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.EXMSBK LIKE :EXMSBK"
      << "   AND A.EXMTYP LIKE :EXMTYP"
      << "   AND A.EXMSEQ LIKE :EXMSEQ"
      << "   AND A.CUSTCD LIKE :CUSTCD"
      << (f.EXMKND.trimmed().isEmpty() ? QStringLiteral("   AND A.EXMKND IN (%1)").arg(QLatin1String(kinds))
                                       : QStringLiteral("   AND A.EXMKND   = :EXMKND"))
      << "   AND A.STATUS IN ('B', 'D')"
      << "   AND A.PATNUM   > ' '"
      << "   AND A.EXAMYY   = :EXAMYY";
    // Tested with isEmpty, not trimmed: a JBGSCD of spaces is still a condition. bindCounted
    // repeats the same test.
    if (!f.JBGSCD.isEmpty())
        q << "   AND E.JBGSCD   = :JBGSCD";
    // E.INDCOD has to be in the grouping because the industry subqueries in the select list refer
    // to it.
    q << (perIndustry ? " GROUP BY A.CUSTCD, A.PATNUM, D.SEXTYP, E.INDCOD" : " GROUP BY A.CUSTCD, A.PATNUM, D.SEXTYP");
}

// Must mirror the conditions of countedLines: EXMKND and JBGSCD have a placeholder only under the
// tests repeated here, so changing one side alone leaves a placeholder without a value or a value
// without a placeholder.
void bindCounted(Query& q, const LabourOfficeFilter& f)
{
    q.bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2).bind("EXAMYY", f.EXAMYY);
    q.bind("EXMSBK", orAll(f.EXMSBK)).bind("EXMTYP", orAll(f.EXMTYP)).bind("EXMSEQ", orAll(f.EXMSEQ));
    q.bind("CUSTCD", orAll(f.CUSTCD));
    if (!f.EXMKND.trimmed().isEmpty())
        q.bind("EXMKND", f.EXMKND);
    if (!f.JBGSCD.isEmpty())
        q.bind("JBGSCD", f.JBGSCD);
}

// Outer columns over G. SBSCNT counts distinct examinees, whereas the men and women are counted by
// rows of G, one per workplace and examinee; a sex other than 'M' or 'F' adds to neither.
QString sums()
{
    QStringList cols{"SUM(G.TOTCNT) AS SBTCNT", "COUNT(DISTINCT G.PATNUM) AS SBSCNT",
                     "SUM(CASE WHEN G.SEXTYP = 'M' THEN 1 ELSE 0 END) AS SBMCNT",
                     "SUM(CASE WHEN G.SEXTYP = 'F' THEN 1 ELSE 0 END) AS SBFCNT"};
    for (const auto& g : kAgentGroups)
        cols << QStringLiteral("SUM(G.%1) AS %1").arg(QLatin1String(g[0]));
    return cols.join(", ");
}

}  // namespace

int RIMTONGMT2::SelectLabourOfficeWorkplaces(const LabourOfficeFilter& f)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    // Kept in a variable because GROUP BY must repeat the very expression of the select list.
    const QString address = d.concat({"X.ADDRS1", "' '", "X.ADDRS2"});
    q << "SELECT X.CUSTNM, X.CEONME, " + address + " AS ADDRES, X.TELNO1, Y.DTLNME AS UPJONM,"
      << "       " + d.concat({"MIN(G.FIRSTD)", "MAX(G.LASTD)"}) + " AS ORDDAT, " + sums()
      << "  FROM (";
    countedLines(q, f, "'01', '09', '10', '11'", false);
    // The inner join to Y drops a workplace whose INDCOD is no "IND" code. Grouping goes by the
    // printed details and not by CUSTCD, so two codes with identical details share a row.
    q << "       ) G, IMCUSTMT X, IMOCODMT Y"
      << " WHERE X.CUSTCD   = G.CUSTCD"
      << "   AND Y.GRPCOD   = 'IND'"
      << "   AND Y.DTLCOD   = X.INDCOD"
      << " GROUP BY X.CUSTNM, X.CEONME, " + address + ", X.TELNO1, Y.DTLNME";
    bindCounted(q, f);
    return readChecked(q);
}

int RIMTONGMT2::SelectLabourOfficeByIndustry(const LabourOfficeFilter& f)
{
    Query q(Handling::None);
    // WRKCOD is one workplace of the group, there so that refuseMarkedRows has something to name;
    // MAX over the check column keeps a mark found on any row of the group.
    q << "SELECT Y.DTLNME AS UPJONM, G.UPJOCD, COUNT(DISTINCT G.CUSTCD) AS SBCCNT, " + sums() + ","
      << "       MAX(G." + QLatin1String(kCheckColumn) + ") AS " + QLatin1String(kCheckColumn) + ", MAX(G.CUSTCD) AS WRKCOD"
      << "  FROM (";
    countedLines(q, f, "'01', '09', '10'", true);
    q << "       ) G"
      // A group whose codes name two industry groups is kept to be refused.
      << "  LEFT JOIN IMOCODMT Y ON Y.GRPCOD = 'UPG' AND Y.DTLCOD = G.UPJOCD"
      << " WHERE (Y.DTLCOD IS NOT NULL OR G." + QLatin1String(kCheckColumn) + " IS NOT NULL)"
      << " GROUP BY Y.DTLNME, G.UPJOCD";
    q.orderBy("G.UPJOCD, Y.DTLNME");
    bindCounted(q, f);
    return readChecked(q);
}

int RIMTONGMT2::SelectLabourOfficeWorkplaceList(const LabourOfficeFilter& f, const QString& upjocd)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    // The same two-character rule as in industryCodes, so a workplace falls under the same group
    // here as in the industry table.
    const QString sameCode = "I.GRPCOD = 'IND' AND " + d.substr("I.DTLCOD", "1", "2") + " = " +
                             d.substr("B.INDCOD", "1", "2");
    // DISTINCT folds the many visits of a workplace into one row; the outer SELECT lets the
    // ordering use the result names of Z.
    q << "SELECT Z.* FROM ("
      << "SELECT DISTINCT A.CUSTCD, B.CUSTYP, B.CUSTNM, B.SAUPNO, B.INDCOD AS UPJOCD"
      << "  FROM IMRESVMT A, IMCUSTMT B"
      << " WHERE A.PATNUM   > ' '"
      << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2";
    q.opt(f.EXMSBK, "   AND A.EXMSBK   = :EXMSBK");
    q.opt(f.EXMTYP, "   AND A.EXMTYP   = :EXMTYP");
    if (f.EXMKND.isEmpty())
        q << "   AND A.EXMKND IN ('01', '09', '10')";
    q.opt(f.EXMKND, "   AND A.EXMKND   = :EXMKND");
    q.opt(f.EXMSEQ, "   AND A.EXMSEQ   = :EXMSEQ");
    q.opt(f.CUSTCD, "   AND A.CUSTCD   = :CUSTCD");
    q << "   AND A.STATUS IN ('B', 'D')"
      << "   AND A.EXAMYY   = :EXAMYY"
      << "   AND B.CUSTCD   = A.CUSTCD"
      << "   AND B.CUSTYP   = '1'"
      << "   AND B.MOLTYP   = 'Y'";
    q.opt(f.JBGSCD, "   AND B.JBGSCD   = :JBGSCD");
    // EXISTS is used instead of a join, so several codes with the same prefix do not repeat the
    // workplace. Workplaces the industry table puts under 'ZA1' for want of a matching code are
    // found with an empty argument.
    if (!upjocd.isEmpty())
        q << "   AND EXISTS (SELECT 1 FROM IMOCODMT I WHERE " + sameCode + " AND I.DTLTYP = :UPJOCD)";
    else
        q << "   AND (B.INDCOD IS NULL OR NOT EXISTS (SELECT 1 FROM IMOCODMT I WHERE " + sameCode + "))";
    q << ") Z";
    q.orderBy("Z.UPJOCD, Z.CUSTNM, Z.CUSTCD");
    q.bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2).bind("EXAMYY", f.EXAMYY);
    // The :UPJOCD placeholder is in the text only when a group was given.
    if (!upjocd.isEmpty())
        q.bind("UPJOCD", upjocd);
    return readChecked(q);
}
