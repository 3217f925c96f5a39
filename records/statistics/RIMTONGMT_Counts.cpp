// Examinees per item, the status board of the workplaces and the package counts
// of the reservation status.
#include "records/statistics/RIMTONGMT.h"

using db::Handling;
using db::Query;

namespace {

// The optional half-year, form, kind and round lines on A.
void tcntCheckupLines(Query& q, const TongFilter& f)
{
    q.opt(f.EXMSBK, "   AND A.EXMSBK   = :EXMSBK")
        .opt(f.EXMTYP, "   AND A.EXMTYP   = :EXMTYP")
        .opt(f.EXMKND, "   AND A.EXMKND   = :EXMKND")
        .opt(f.EXMSEQ, "   AND A.EXMSEQ   = :EXMSEQ");
}

void tcntPeriod(Query& q, const TongFilter& f)
{
    q << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2";
    q.bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2);
}

// The ORDER BY of a sort key: ascending items for "A", else descending; nothing
// for a key outside the choices.
void tcntSort(Query& q, const QString& sort, const QString& direction,
              std::initializer_list<std::pair<const char*, std::pair<const char*, const char*>>> choices)
{
    const bool up = direction == QLatin1String("A");
    for (const auto& [key, items] : choices)
        if (sort == QLatin1String(key)) {
            q.orderBy(up ? items.first : items.second);
            return;
        }
}

// The package line B of visit A, by the six key columns (not the date).
const char* const kTcntPackageOfVisit =
    "   AND B.PATNUM   = A.PATNUM AND B.EXMDAT = A.EXMDAT AND B.EXMSBK = A.EXMSBK"
    "   AND B.EXMTYP   = A.EXMTYP AND B.EXMKND = A.EXMKND AND B.EXMSEQ = A.EXMSEQ";

}  // namespace

int RIMTONGMT::CountExamineesByItem(const TongFilter& f, const QString& exmcod)
{
    Query q(Handling::None);
    // The item rows in use of the visits, with the master name of their year.
    const auto rows = [&] {
        q << "          FROM IMRESVMT A, IMEXAMMT B, QVSITEMT C"
          << "         WHERE A.PATNUM   > ' '";
        tcntCheckupLines(q, f);
        tcntPeriod(q, f);
        q << "           AND A.STATUS  IN ('B', 'D')";
        q.opt(f.CUSTCD, "           AND A.CUSTCD   = :CUSTCD");
        q << "           AND B.PATNUM   = A.PATNUM AND B.EXMDAT = A.EXMDAT AND B.EXMSBK = A.EXMSBK"
          << "           AND B.EXMTYP   = A.EXMTYP AND B.EXMKND = A.EXMKND AND B.EXMSEQ = A.EXMSEQ"
          << "           AND B.ORDDAT   = A.ORDDAT";
        q.opt(exmcod, "           AND B.EXMCOD   = :EXMCOD");
        q << "           AND B.USETYP   = 'Y'"
          << "           AND C.EXAMYY   = B.EXAMYY"
          << "           AND C.EXMCOD   = B.EXMCOD";
    };
    if (q.engine() == db::Engine::PostgreSQL) {
        // PostgreSQL groups by hashing: one row per examinee and item with its
        // rounds as flags, then the sums; a distinct count would sort every row
        // per item.
        const auto has = [](const char* cond) {
            return QStringLiteral("MAX(CASE WHEN %1 THEN 1 ELSE 0 END)").arg(QLatin1String(cond));
        };
        q << "SELECT Y.EXMCOD, Y.EXMNME, COUNT(*) AS CONT01, SUM(Y.HAS1 + Y.HAS2 + Y.HAS3 + Y.HAS4) AS CONT02,"
          << "       SUM(Y.HAS1) AS CONT03, SUM(Y.HAS2) AS CONT04, SUM(Y.HAS3) AS CONT05"
          << "  FROM (SELECT B.EXMCOD, C.EXMNMK AS EXMNME, A.PATNUM,"
          << "               " + has("A.EXMSEQ = '1'") + " AS HAS1, " + has("A.EXMSEQ = '2'") + " AS HAS2,"
          << "               " + has("A.EXMSEQ = '3'") + " AS HAS3,"
          << "               " + has("A.EXMSEQ NOT IN ('1', '2', '3')") + " AS HAS4";
        rows();
        q << "         GROUP BY C.EXMNMK, B.EXMCOD, A.PATNUM) Y"
          << " GROUP BY Y.EXMNME, Y.EXMCOD";
        q.orderBy("Y.EXMNME, Y.EXMCOD");
        return readList(q);
    }
    // SQLite sorts to group: the distinct examinee, round and item rows once.
    q << "SELECT Z.EXMCOD, Z.EXMNME, COUNT(DISTINCT Z.PATNUM) AS CONT01, COUNT(*) AS CONT02,"
      << "       SUM(Z.COUNT3) AS CONT03, SUM(Z.COUNT4) AS CONT04, SUM(Z.COUNT5) AS CONT05"
      << "  FROM (SELECT DISTINCT A.PATNUM,"
      << "               CASE WHEN A.EXMSEQ = '1' THEN 1 ELSE 0 END AS COUNT3,"
      << "               CASE WHEN A.EXMSEQ = '2' THEN 1 ELSE 0 END AS COUNT4,"
      << "               CASE WHEN A.EXMSEQ = '3' THEN 1 ELSE 0 END AS COUNT5,"
      << "               B.EXMCOD, C.EXMNMK AS EXMNME";
    rows();
    q << "       ) Z"
      << " GROUP BY Z.EXMNME, Z.EXMCOD";
    q.orderBy("Z.EXMNME, Z.EXMCOD");
    return readList(q);
}

int RIMTONGMT::SelectWorkplaceProgress(const TongFilter& f)
{
    Query q(Handling::None);
    const QString none = q.d().castText(QStringLiteral("NULL"));
    const char* confirmedIns = "A.STATUS = 'D' AND A.INSAMT > 0";
    const char* confirmedCst = "A.STATUS = 'D' AND A.CSTAMT > 0";
    auto flag = [](const QString& cond) { return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(cond); };
    auto dateIf = [&](const QString& cond, const char* column) {
        return QStringLiteral("CASE WHEN %1 THEN A.%2 ELSE %3 END").arg(cond, QLatin1String(column), none);
    };
    const QString insY = QStringLiteral("%1 AND A.URQNUM > ' '").arg(QLatin1String(confirmedIns));
    const QString insN = QStringLiteral("%1 AND A.URQNUM IS NULL").arg(QLatin1String(confirmedIns));
    auto cst = [&](const char* natitp, const char* claimed) {
        return QStringLiteral("C.NATITP = '%1' AND %2 AND A.CRQNUM %3")
            .arg(QLatin1String(natitp), QLatin1String(confirmedCst), QLatin1String(claimed));
    };
    q << "SELECT Z.EXMSEQ, Z.CUSTCD, Z.CUSTNM, MIN(Z.ORDDAT) AS ORDDAT, MAX(Z.ORDDAT) AS ORDDT2,"
      << "       SUM(Z.COUNTA) AS COUNTA, SUM(Z.COUNTB) AS COUNTB, SUM(Z.COUNTD) AS COUNTD,"
      << "       SUM(Z.COUNTE) AS COUNTE, SUM(Z.COUNTF) AS COUNTF,"
      << "       MIN(Z.PRNDAT) AS PRNDAT, MAX(Z.PRNDAT) AS PRNDT2,"
      << "       SUM(Z.INSCTY) AS INSCTY, SUM(Z.INSCTN) AS INSCTN, MIN(Z.INSDAT) AS INSDAT, MAX(Z.INSDAT) AS INSDT2,"
      << "       SUM(Z.NATCTY) AS NATCTY, SUM(Z.NATCTN) AS NATCTN, MIN(Z.NATDAT) AS NATDAT, MAX(Z.NATDAT) AS NATDT2,"
      << "       SUM(Z.CSTCTY) AS CSTCTY, SUM(Z.CSTCTN) AS CSTCTN, MIN(Z.CSTDAT) AS CSTDAT, MAX(Z.CSTDAT) AS CSTDT2"
      << "  FROM (SELECT A.EXMSEQ, A.CUSTCD, A.ORDDAT, A.PRNDAT, C.CUSTNM,"
      << "               " + flag("A.STATUS = 'A'") + " AS COUNTA,"
      << "               " + flag("A.STATUS = 'B'") + " AS COUNTB,"
      << "               " + flag("A.STATUS = 'D'") + " AS COUNTD,"
      << "               " + flag("A.STATUS = 'B' AND A.JUGTYP = 'N'") + " AS COUNTE,"
      << "               " + flag("A.STATUS = 'B' AND A.JUGTYP = 'Y' AND A.JUGDAT IS NULL") + " AS COUNTF,"
      << "               " + flag(insY) + " AS INSCTY, " + flag(insN) + " AS INSCTN,"
      << "               " + dateIf(insY, "URQDAT") + " AS INSDAT,"
      << "               " + flag(cst("Y", "> ' '")) + " AS NATCTY, " + flag(cst("Y", "IS NULL")) + " AS NATCTN,"
      << "               " + dateIf(cst("Y", "> ' '"), "CRQDAT") + " AS NATDAT,"
      << "               " + flag(cst("N", "> ' '")) + " AS CSTCTY, " + flag(cst("N", "IS NULL")) + " AS CSTCTN,"
      << "               " + dateIf(cst("N", "> ' '"), "CRQDAT") + " AS CSTDAT"
      << "          FROM IMRESVMT A, IMCUSTMT C"
      << "         WHERE A.PATNUM   > ' '";
    tcntCheckupLines(q, f);
    tcntPeriod(q, f);
    q << "           AND A.STATUS  <> 'C'";
    q.opt(f.CUSTCD, "           AND A.CUSTCD   = :CUSTCD");
    // One workplace row per visit: a second workplace type would count it twice.
    q << "           AND A.EXAMYY   = :EXAMYY"
      << "           AND C.CUSTCD   = A.CUSTCD"
      << "           AND C.CUSTYP   = '1') Z"
      << " GROUP BY Z.EXMSEQ, Z.CUSTCD, Z.CUSTNM";
    q.orderBy("Z.CUSTNM, Z.CUSTCD, Z.EXMSEQ");
    q.bind("EXAMYY", f.EXAMYY);
    return readList(q);
}

int RIMTONGMT::SelectPackageCountsByWorkplace(const TongFilter& f, const QString& status, const QString& sort,
                                              const QString& direction)
{
    Query q(Handling::None);
    q << "SELECT A.ORDDAT, A.CUSTCD, E.CUSTNM, B.PKGCOD, C.PKGNME, COUNT(DISTINCT B.PATNUM) AS PATNUM"
      << "  FROM IMRESVMT A, IMCUSTMT E, IMRESVPT B, IMPAKGMT C"
      << " WHERE A.PATNUM   > ' '";
    tcntCheckupLines(q, f);
    tcntPeriod(q, f);
    if (status.isEmpty())
        q << "   AND A.STATUS  <> 'C'";
    else
        q.opt(status, "   AND A.STATUS   = :STATUS");
    q.opt(f.CUSTCD, "   AND A.CUSTCD   = :CUSTCD");
    q << "   AND E.CUSTCD   = A.CUSTCD" << kTcntPackageOfVisit
      << "   AND C.EXAMYY   = B.EXAMYY"
      << "   AND C.PKGCOD   = B.PKGCOD"
      << " GROUP BY A.ORDDAT, E.CUSTNM, A.CUSTCD, C.PKGNME, B.PKGCOD";
    tcntSort(q, sort, direction,
             {{"ORD", {"A.ORDDAT, E.CUSTNM, A.CUSTCD, C.PKGNME, B.PKGCOD",
                       "A.ORDDAT DESC, E.CUSTNM, A.CUSTCD, C.PKGNME, B.PKGCOD"}},
              {"CST", {"E.CUSTNM, A.CUSTCD, A.ORDDAT, C.PKGNME, B.PKGCOD",
                       "E.CUSTNM DESC, A.CUSTCD, A.ORDDAT, C.PKGNME, B.PKGCOD"}}});
    return readList(q);
}

int RIMTONGMT::SelectExamineesOfPackage(const TongFilter& f, const QString& status, const QString& pkgcod,
                                        const QString& sort, const QString& direction)
{
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.ORDDAT, C.RESNO, C.PATNME, C.DEPTNM"
      << "  FROM IMRESVMT A, IMRESVPT B, IMPATBAT C"
      << " WHERE A.PATNUM   > ' '";
    tcntCheckupLines(q, f);
    tcntPeriod(q, f);
    q << "   AND A.STATUS   = :STATUS"
      << "   AND A.CUSTCD   = :CUSTCD" << kTcntPackageOfVisit
      << "   AND B.PKGCOD   = :PKGCOD"
      << "   AND C.PATNUM   = A.PATNUM";
    q.bind("STATUS", status).bind("CUSTCD", f.CUSTCD).bind("PKGCOD", pkgcod);
    tcntSort(q, sort, direction,
             {{"ORD", {"A.ORDDAT, C.PATNME, A.PATNUM", "A.ORDDAT DESC, C.PATNME, A.PATNUM"}},
              {"PNO", {"A.PATNUM, A.ORDDAT", "A.PATNUM DESC, A.ORDDAT"}},
              {"PNM", {"C.PATNME, A.PATNUM, A.ORDDAT", "C.PATNME DESC, A.PATNUM, A.ORDDAT"}},
              {"DPT", {"C.DEPTNM, C.PATNME, A.PATNUM, A.ORDDAT", "C.DEPTNM DESC, C.PATNME, A.PATNUM, A.ORDDAT"}}});
    return readList(q);
}

int RIMTONGMT::SelectItemResultsOfExtract(const TongFilter& f, const QString& patnum, const QString& agrtyp)
{
    Query q(Handling::None);
    q << "SELECT V.PATNUM, V.EXMKND, V.EXMSEQ, V.ORDDAT, V.EXMDAT, E.EXMCOD, E.RESLT1, I.RSLTYP,"
      << "       CASE WHEN I.RSLTYP = 'T' THEN E.RESLT2 END AS RESLT2"
      << "  FROM IMRESVMT V, IMEXAMMT E, QVSITEMT I"
      << " WHERE V.STATUS   = 'D'"
      << "   AND EXISTS (SELECT 1 FROM IMRESVMT A"
      << "                WHERE A.PATNUM   = V.PATNUM"
      << "                  AND A.EXMKND   = V.EXMKND"
      << "                  AND A.ORDDAT  <= V.ORDDAT";
    q.opt(patnum, "                  AND A.PATNUM   = :PATNUM")
        .opt(f.EXMSBK, "                  AND A.EXMSBK   = :EXMSBK")
        .opt(f.EXMTYP, "                  AND A.EXMTYP   = :EXMTYP")
        .opt(f.EXMKND, "                  AND A.EXMKND   = :EXMKND");
    if (f.EXMSEQ.isEmpty())
        q << "                  AND A.EXMSEQ   = '1'";
    else
        q.opt(f.EXMSEQ, "                  AND A.EXMSEQ   = :EXMSEQ");
    q << "                  AND A.ORDDAT  >= :ORDDAT"
      << "                  AND A.ORDDAT  <= :ORDDT2"
      << "                  AND A.STATUS IN ('B', 'D')";
    q.opt(f.CUSTCD, "                  AND A.CUSTCD   = :CUSTCD").opt(agrtyp, "                  AND A.AGRTYP   = :AGRTYP");
    q << "              )"
      << "   AND E.PATNUM   = V.PATNUM AND E.EXMDAT = V.EXMDAT AND E.EXMSBK = V.EXMSBK"
      << "   AND E.EXMTYP   = V.EXMTYP AND E.EXMKND = V.EXMKND AND E.EXMSEQ = V.EXMSEQ"
      << "   AND E.ORDDAT   = V.ORDDAT"
      << "   AND E.USETYP   = 'Y'"
      << "   AND I.EXAMYY   = E.EXAMYY"
      << "   AND I.EXMCOD   = E.EXMCOD";
    q.bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2);
    q.orderBy("V.PATNUM, V.EXMKND, V.EXMSEQ, E.EXMCOD, V.ORDDAT DESC, V.EXMDAT DESC");
    return readList(q);
}
