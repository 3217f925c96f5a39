/*
 * Loads what the judgement of one examination day needs, one statement per kind of data for all
 * visits of ORDDAT, instead of querying visit by visit. The List functions return maps under the
 * text of DayKey, so a caller joins items, candidates, agents, answers and judged flags of a visit
 * by that one key. ListPackageCandidates knows neither the examinee's sex nor the rule set wanted:
 * it marks hits for both sexes and reads both sets. Choose then narrows one visit's candidates in
 * memory.
 */
#include "records/exam/JudgementDay.h"
#include <QHash>
#include <algorithm>
#include <set>
#include <tuple>
#include "platform/db/Transaction.h"
#include "records/exam/ItemClauses.h"

using db::Handling;
using db::Query;

namespace judgeday {

namespace {

// The columns of a read result by name, with the visit key of each row.
class DayRows {
public:
    // Keeps a reference to the query's result, so the Query must have been opened before and must
    // outlive this object. The seven key columns have to be in the select list under these names:
    // column() answers a missing one with an empty list, which key() would index all the same.
    explicit DayRows(Query& q) : r_(q.result())
    {
        for (const char* c : {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "VISKND", "EXMSEQ", "ORDDAT"})
            key_.push_back(column(c));
    }
    int rows() const { return r_.rows; }
    QStringList column(const char* name) const
    {
        const int i = r_.indexOf(QLatin1String(name));
        return i < 0 ? QStringList() : r_.column(i);
    }
    // The rows come visit by visit: a row of the visit above takes its key again.
    QString key(int row) const
    {
        // The kept key belongs to the row read last, so it may be reused only for the row directly
        // after it. If a caller skips row 4 and goes from 3 to 5, the key is built anew. The start
        // value -2 matches no row.
        if (row > 0 && row == last_ + 1) {
            bool same = true;
            // isSharedWith compares buffers and not characters, which makes the test cheap. Equal
            // texts held in separate buffers merely fail it, and the key is then built again with
            // the same content.
            for (const QStringList& c : key_)
                same = same && c[row].isSharedWith(c[row - 1]);
            if (same) {
                last_ = row;
                return lastKey_;
            }
        }
        last_ = row;
        lastKey_ = DayKey(key_[0][row], key_[1][row], key_[2][row], key_[3][row], key_[4][row], key_[5][row],
                          key_[6][row]);
        return lastKey_;
    }

private:
    const db::ResultSet& r_;
    std::vector<QStringList> key_;
    mutable int last_ = -2;
    mutable QString lastKey_;
};

// The day's key columns of alias a, the visit's kind as VISKND.
QString dayKeyColumns(const char* a)
{
    // The visit's kind needs a name of its own because the candidate query also returns an EXMKND,
    // the kind under which the rule was looked up.
    return QStringLiteral("%1.PATNUM, %1.EXMDAT, %1.EXMSBK, %1.EXMTYP, %1.EXMKND AS VISKND, %1.EXMSEQ, %1.ORDDAT")
        .arg(QLatin1String(a));
}

// Both branches of the candidate query select this list, which keeps their columns aligned for the
// UNION ALL. It expects the item row as A, the rule as B and the finding pattern as C. RULCST and
// ITMCST are what Choose compares to tell the rule sets apart.
const char* const kFinding =
    "A.RESLT1, B.JUGCOD, B.JUGTYP, C.JUGNME, C.JUGTXT, C.PKGCOD, C.WOKCOD, C.MANCOD, C.DISCOD, C.RELCOD, C.NOXCOD, "
    "C.TAGCOD, B.CUSTCD AS RULCST, A.CUSTCD AS ITMCST";

// What the limits of the rule B are compared with, each worked out once a row:
// the result A.RESLT1 and the limits as numbers, or the result's word form and
// the upper-cased words.
QString limitInputs(const db::Dialect& d, ResultType type)
{
    // A word rule has just one word per sex, held in the lower-limit column, so no upper limit is
    // selected. The column names given here are the ones holds() puts together from the sex letter
    // and LO or HI.
    if (type == ResultType::Word)
        return exam::wordForm("A.RESLT1") + " AS WRD, UPPER(B.MALELP) AS MLO, UPPER(B.FELELP) AS FLO";
    return QStringLiteral("%1 AS VAL, %2 AS MLO, %3 AS MHI, %4 AS FLO, %5 AS FHI")
        .arg(d.safeNumber("A.RESLT1"), d.safeNumber("B.MALELP"), d.safeNumber("B.MALEHP"), d.safeNumber("B.FELELP"),
             d.safeNumber("B.FELEHP"));
}

// Whether the men's (M) or the women's (F) limits hold the result of the row Z.
QString holds(ResultType type, char sex)
{
    if (type == ResultType::Word)
        return QStringLiteral("Z.%1LO = Z.WRD").arg(QLatin1Char(sex));
    // Both limits are included: with MLO 4 and MHI 6, the values 4 and 6 hold and 6.1 does not. A
    // NULL on either side makes the comparison unknown, which the CASE around it turns into "N".
    return QStringLiteral("Z.%1LO <= Z.VAL AND Z.%1HI >= Z.VAL").arg(QLatin1Char(sex));
}

// The result conditions of the item row A, as the visit look-ups have them.
void resultGuard(Query& q, ResultType type)
{
    // The lines start with AND and must follow a WHERE. Comparing with a blank drops empty and
    // NULL results. Numeric results that carry "*" or "<", or are just "-", are left out before
    // any limit is compared, as is item OB002; word results have no such exclusions.
    if (type == ResultType::Numeric) {
        q << "   AND A.RSLTYP   = 'D'"
          << "   AND A.USETYP   = 'Y'"
          << "   AND A.RESLT1   > ' '"
          << "   AND A.RESLT1   <> '-'"
          << "   AND " + q.d().notContains("A.RESLT1", "*") << "   AND " + q.d().notContains("A.RESLT1", "<")
          << "   AND A.EXMCOD   <> 'OB002'";
    } else {
        q << "   AND A.RSLTYP   = 'W'"
          << "   AND A.USETYP   = 'Y'"
          << "   AND A.RESLT1   > ' '";
    }
}

}  // namespace

QString DayKey(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                 const QString& EXMKND, const QString& EXMSEQ, const QString& ORDDAT)
{
    // The separator keeps neighbouring parts from running together: "1" and "23" would otherwise
    // give the same text as "12" and "3". Parts are joined as given, so a trailing blank in one of
    // them makes a different key.
    return PATNUM + u'|' + EXMDAT + u'|' + EXMSBK + u'|' + EXMTYP + u'|' + EXMKND + u'|' + EXMSEQ + u'|' + ORDDAT;
}

std::map<QString, std::vector<ItemRow>> ListItems(const QString& ORDDAT)
{
    Query q(Handling::None);
    q << "SELECT " + dayKeyColumns("A") + ", A.EXMCOD, A.KNDTYP, A.RSLTYP, A.USETYP, A.RESLT1, A.JUGTYP, A.JUGTP2"
      << "  FROM IMEXAMMT A"
      << " WHERE A.ORDDAT   = :ORDDAT";
    q.bind("ORDDAT", ORDDAT);
    // Sorting by the visit key first brings the rows of a visit together, which lets DayRows reuse
    // the key; ORDNUM last fixes the order of the items inside each vector. A visit without item
    // rows gets no entry in the map.
    q.orderBy("A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.ORDNUM");
    q.open();
    DayRows r(q);
    const QStringList cod = r.column("EXMCOD"), knd = r.column("KNDTYP"), rsl = r.column("RSLTYP"),
                      use = r.column("USETYP"), res = r.column("RESLT1"), jt = r.column("JUGTYP"),
                      j2 = r.column("JUGTP2");
    std::map<QString, std::vector<ItemRow>> out;
    for (int i = 0; i < r.rows(); ++i)
        out[r.key(i)].push_back({.EXMCOD = cod[i],
                                 .KNDTYP = knd[i],
                                 .RSLTYP = rsl[i],
                                 .USETYP = use[i],
                                 .RESLT1 = res[i],
                                 .JUGTYP = jt[i],
                                 .JUGTP2 = j2[i]});
    return out;
}

// Candidates come from two branches. "P" goes from the reserved package through its lines to the
// item rows, and finds rules by the package's year, type and sequence; "K" takes item rows of
// KNDTYP '97' and finds rules by the item's own year, kind and sequence. The examinee range
// includes fromPATNUM and excludes toPATNUM, so adjoining ranges share no examinee; an empty bound
// leaves that end open.
std::map<QString, std::vector<Candidate>> ListPackageCandidates(const QString& ORDDAT, ResultType type,
                                                                const QString& fromPATNUM, const QString& toPATNUM)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    const char* rsltyp = type == ResultType::Numeric ? "'D'" : "'W'";
    const QString inputs = limitInputs(d, type);
    // The rows are kept apart from the comparisons, so that each input is worked
    // out once and not again in each comparison it takes part in.
    const auto examinees = [&] {
        // Called once in each branch, where A is the item row both times. The binds further down
        // repeat these two tests, so a parameter is bound exactly when its condition was written.
        if (!fromPATNUM.isEmpty())
            q << "   AND A.PATNUM   >= :FROMPAT";
        if (!toPATNUM.isEmpty())
            q << "   AND A.PATNUM   < :TOPAT";
    };
    // Each branch lists a row once: the rows alike are left out as they are read
    // (a DISTINCT here sorted every pair of item row and rule, twice the rows kept).
    q << "  WITH " + d.materializedAs(QStringLiteral("Z"))
      << "       (SELECT " + dayKeyColumns("D") + ", 'P' AS BRANCH, D.PKGTYP AS EXMKND, E.EXMCOD, " +
             QLatin1String(kFinding) + ", " + inputs
      << "          FROM IMRESVPT D, IMPAKGDT E, IMEXAMMT A, IMJUDGAT B, IMJUDGPT C"
      << "         WHERE D.ORDDAT   = :ORDDAT"
      << "           AND E.EXAMYY   = D.EXAMYY"
      << "           AND E.EXMSEQ   = D.EXMSEQ"
      << "           AND E.PKGCOD   = D.PKGCOD"
      << "           AND E.ORDTYP   = '1'" << QStringLiteral("           AND E.RSLTYP   = %1").arg(QLatin1String(rsltyp))
      << "           AND A.ORDDAT   = :ORDDAT";
    q << andVisitJoin("A", "D", VisitJoin::Day);
    q << "   AND A.EXMCOD   = E.EXMCOD";
    examinees();
    resultGuard(q, type);
    // Reads the workplace's own rules together with those of 'H0000'; Choose later keeps one of
    // the two sets.
    q << "   AND B.CUSTCD   IN (A.CUSTCD, 'H0000')"
      << "   AND B.EXAMYY   = D.EXAMYY"
      << "   AND B.EXMKND   = D.PKGTYP"
      << "   AND B.EXMSEQ   = D.EXMSEQ"
      << "   AND B.EXMCOD   = A.EXMCOD"
      << "   AND C.JUGCOD   = B.JUGCOD"
      << "        UNION ALL"
      << "        SELECT " + dayKeyColumns("A") + ", 'K' AS BRANCH, A.KNDTYP AS EXMKND, A.EXMCOD, " +
             QLatin1String(kFinding) + ", " + inputs
      << "          FROM IMEXAMMT A, IMJUDGAT B, IMJUDGPT C"
      << "         WHERE A.ORDDAT   = :ORDDAT"
      << "           AND A.KNDTYP   = '97'";
    examinees();
    resultGuard(q, type);
    q << "   AND B.CUSTCD   IN (A.CUSTCD, 'H0000')"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMKND   = A.KNDTYP"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << "   AND B.EXMCOD   = A.EXMCOD"
      << "   AND C.JUGCOD   = B.JUGCOD"
      << "       )"
      << "SELECT Z.*, CASE WHEN " + holds(type, 'M') + " THEN 'Y' ELSE 'N' END AS MENHIT,"
      << "       CASE WHEN " + holds(type, 'F') + " THEN 'Y' ELSE 'N' END AS WOMHIT"
      << "  FROM Z"
      << " WHERE (" + holds(type, 'M') + ") OR (" + holds(type, 'F') + ")";
    q.bind("ORDDAT", ORDDAT);
    if (!fromPATNUM.isEmpty())
        q.bind("FROMPAT", fromPATNUM);
    if (!toPATNUM.isEmpty())
        q.bind("TOPAT", toPATNUM);
    // The visit key leads so that DayRows meets each visit in one run. The remaining columns
    // settle the order of the candidates within a visit, which Choose passes on unchanged.
    q.orderBy("Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.VISKND, Z.EXMSEQ, Z.ORDDAT, Z.EXMCOD, Z.EXMKND, Z.JUGCOD, Z.JUGTYP,"
              " Z.RESLT1");
    {
        // The item rows join the package lines over the seven key columns: planned by
        // their estimate, one row, every rule and pattern would be scanned per item row.
        const db::HashJoinScope hash;
        q.open();
    }
    DayRows r(q);
    const QStringList branch = r.column("BRANCH"), knd = r.column("EXMKND"), cod = r.column("EXMCOD"),
                      res = r.column("RESLT1"), jc = r.column("JUGCOD"), jt = r.column("JUGTYP"),
                      jn = r.column("JUGNME"), jx = r.column("JUGTXT"), pk = r.column("PKGCOD"),
                      wk = r.column("WOKCOD"), mc = r.column("MANCOD"), dc = r.column("DISCOD"),
                      rc = r.column("RELCOD"), nc = r.column("NOXCOD"), tc = r.column("TAGCOD"),
                      rule = r.column("RULCST"), item = r.column("ITMCST"), men = r.column("MENHIT"),
                      women = r.column("WOMHIT");
    // A row read again alike, every cell the same, is left out: the rows kept by the
    // hash of their cells, a row compared cell by cell with those of its hash.
    const db::ResultSet& cells = q.result();
    const int width = cells.columns();
    // Item rows with the same code and result give equal rows here, as ORDNUM is not selected.
    // BRANCH and the limit columns are among the cells, so a "P" row never equals a "K" row, and
    // two rules with different limits both stay.
    const auto same = [&](int a, int b) {
        for (int c = 0; c < width; ++c)
            if (cells.utf8(c, a) != cells.utf8(c, b))
                return false;
        return true;
    };
    QHash<size_t, std::vector<int>> kept;
    kept.reserve(r.rows());
    std::map<QString, std::vector<Candidate>> out;
    for (int i = 0; i < r.rows(); ++i) {
        // The multiplier makes the hash depend on the order of the cells, and unsigned overflow
        // simply wraps. A collision loses nothing, because rows of equal hash are still compared
        // cell by cell.
        size_t h = 0;
        for (int c = 0; c < width; ++c)
            h = h * 1000003 + qHash(cells.utf8(c, i));
        std::vector<int>& alike = kept[h];
        if (std::any_of(alike.begin(), alike.end(), [&](int j) { return same(i, j); }))
            continue;
        alike.push_back(i);
        out[r.key(i)].push_back({.package = branch[i] == u"P",
                                 .EXMKND = knd[i],
                                 .EXMCOD = cod[i],
                                 .RESLT1 = res[i],
                                 .JUGCOD = jc[i],
                                 .JUGTYP = jt[i],
                                 .JUGNME = jn[i],
                                 .JUGTXT = jx[i],
                                 .PKGCOD = pk[i],
                                 .WOKCOD = wk[i],
                                 .MANCOD = mc[i],
                                 .DISCOD = dc[i],
                                 .RELCOD = rc[i],
                                 .NOXCOD = nc[i],
                                 .TAGCOD = tc[i],
                                 .ruleWorkplace = rule[i],
                                 .itemWorkplace = item[i],
                                 .men = men[i] == u"Y",
                                 .women = women[i] == u"Y"});
    }
    return out;
}

// Any SEXTYP other than "M" takes the women's hits. With RuleSetFlag "Y" only rules of the item's
// own workplace count, otherwise only those of "H0000"; there is no falling back from one set to
// the other. An item of workplace W1 with hits in both sets keeps the W1 rule under "Y" and the
// "H0000" rule under any other flag.
std::vector<Candidate> Choose(const std::vector<Candidate>& all, const QString& SEXTYP, const QString& RuleSetFlag)
{
    const bool man = SEXTYP == u"M";
    const bool own = RuleSetFlag == u"Y";
    std::vector<Candidate> out;
    using Seen = std::tuple<bool, QString, QString, QString, QString, QString, QString, QString, QString, QString,
                            QString, QString, QString, QString, QString>;
    std::set<Seen> seen;
    for (const Candidate& c : all) {
        if (!(man ? c.men : c.women))
            continue;
        if (own ? c.ruleWorkplace != c.itemWorkplace : c.ruleWorkplace != u"H0000")
            continue;
        // Limits and workplaces are not part of the comparison. If a result of 4 lies within two
        // rules, 1 to 5 and 3 to 9, that lead to the same finding, both reach this point and the
        // first one stays. The test must come after the two filters, or a rejected candidate could
        // hide an equal one that passes.
        if (seen.emplace(c.package, c.EXMKND, c.EXMCOD, c.RESLT1, c.JUGCOD, c.JUGTYP, c.JUGNME, c.JUGTXT, c.PKGCOD,
                         c.WOKCOD, c.MANCOD, c.DISCOD, c.RELCOD, c.NOXCOD, c.TAGCOD)
                .second)
            out.push_back(c);
    }
    return out;
}

// The inner map is keyed by TAGCOD, a code that Candidate carries as well. An agent linked to
// several tags is listed under each of them.
std::map<QString, std::map<QString, std::vector<Agent>>> ListPackageAgents(const QString& ORDDAT)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT " + dayKeyColumns("A") + ", C.TAGCOD, B.NOXCOD, B.NOXNME"
      << "  FROM IMRESVPT A, IMPAKGMT B, IMPAKGNT C"
      << " WHERE A.ORDDAT   = :ORDDAT"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << "   AND B.PKGCOD   = A.PKGCOD"
      << "   AND B.NOXCOD   > ' '"
      << "   AND C.GRPCOD   = 'NTG'"
      << "   AND C.EXAMYY   = B.EXAMYY"
      << "   AND C.PKGCOD   = B.NOXCOD";
    q.bind("ORDDAT", ORDDAT);
    // Within a tag the agents come by name, then by code. With SELECT DISTINCT the sort columns
    // must also be in the select list, so a new sort column has to be added there too.
    q.orderBy("A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, C.TAGCOD, B.NOXNME, B.NOXCOD");
    q.open();
    DayRows r(q);
    const QStringList tag = r.column("TAGCOD"), code = r.column("NOXCOD"), name = r.column("NOXNME");
    std::map<QString, std::map<QString, std::vector<Agent>>> out;
    for (int i = 0; i < r.rows(); ++i)
        out[r.key(i)][tag[i]].push_back({code[i], name[i]});
    return out;
}

std::map<QString, Answers> ListAnswers(const QString& ORDDAT)
{
    Query q(Handling::None);
    q << "SELECT " + dayKeyColumns("A") +
             ", A.QUE012, A.QUE041, A.QUE051, A.QUE052, A.QUE061, A.QUE071, A.QUE081, A.QUE092, A.QUE093"
      << "  FROM IMPOL00T A"
      << " WHERE A.ORDDAT   = :ORDDAT";
    q.bind("ORDDAT", ORDDAT);
    q.open();
    DayRows r(q);
    const QStringList a = r.column("QUE012"), b = r.column("QUE041"), c = r.column("QUE051"), d = r.column("QUE052"),
                      e = r.column("QUE061"), f = r.column("QUE071"), g = r.column("QUE081"), h = r.column("QUE092"),
                      k = r.column("QUE093");
    std::map<QString, Answers> out;
    // The rows are read without an order; the map sorts by key, and DayRows works with any
    // sequence. emplace keeps the first row should a key come twice.
    for (int i = 0; i < r.rows(); ++i)
        out.emplace(r.key(i), Answers{.QUE012 = a[i],
                                      .QUE041 = b[i],
                                      .QUE051 = c[i],
                                      .QUE052 = d[i],
                                      .QUE061 = e[i],
                                      .QUE071 = f[i],
                                      .QUE081 = g[i],
                                      .QUE092 = h[i],
                                      .QUE093 = k[i]});
    return out;
}

// Starts from IMRESVMT, so a visit of the day has an entry even when both flags are false. EXISTS
// only tests for a row, so several judgement rows do not multiply the visit.
std::map<QString, Judged> ListJudged(const QString& ORDDAT)
{
    Query q(Handling::None);
    auto held = [&](const char* table, const char* as) {
        q << QStringLiteral("       CASE WHEN EXISTS (SELECT 1 FROM %1 L").arg(QLatin1String(table))
          << "                          WHERE " + visitJoin("L", "A", VisitJoin::Day)
          << QStringLiteral("                          ) THEN 'Y' ELSE 'N' END AS %1").arg(QLatin1String(as));
    };
    q << "SELECT " + dayKeyColumns("A") + ",";
    // The comma inside "HASLIN," separates the two select columns, as the helper writes its alias
    // text unchanged; the last column must come without one.
    held("IMJUDGMT", "HASLIN,");
    held("IMJUDGNT", "HASNOX");
    q << "  FROM IMRESVMT A"
      << " WHERE A.ORDDAT   = :ORDDAT";
    q.bind("ORDDAT", ORDDAT);
    q.open();
    DayRows r(q);
    const QStringList lines = r.column("HASLIN"), agents = r.column("HASNOX");
    std::map<QString, Judged> out;
    for (int i = 0; i < r.rows(); ++i)
        out.emplace(r.key(i), Judged{lines[i] == u"Y", agents[i] == u"Y"});
    return out;
}

}  // namespace judgeday
