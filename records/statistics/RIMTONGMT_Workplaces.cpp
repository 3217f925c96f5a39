// Workplace lists of the statistics menu: checkups per workplace, measured
// workplaces and the billed special checkups, with their per-package counts.
#include "records/statistics/RIMTONGMT.h"
#include "records/visit/VisitKey.h"
#include <algorithm>

using db::Handling;
using db::Query;

namespace tong {

std::pair<QString, QString> CheckupSeason(const QString& examyy)
{
    bool ok = false;
    const int year = examyy.toInt(&ok);
    if (examyy.size() != 4 || !ok || year < 1000)
        return {};
    return {examyy + QStringLiteral("0301"), QString::number(year + 1) + QStringLiteral("0229")};
}

}  // namespace tong

namespace {

// Half-year, form, kind and round of A when given, then the period and the
// received or judged status.
void tongVisitLines(Query& q, const TongFilter& f, bool withRound)
{
    q.opt(f.EXMSBK, "   AND A.EXMSBK   = :EXMSBK")
        .opt(f.EXMTYP, "   AND A.EXMTYP   = :EXMTYP")
        .opt(f.EXMKND, "   AND A.EXMKND   = :EXMKND");
    if (withRound)
        q.opt(f.EXMSEQ, "   AND A.EXMSEQ   = :EXMSEQ");
    q << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.STATUS IN ('B', 'D')";
    q.bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2);
}

// The measured workplaces' report lines on A (MEAREPMT) and D (IMCUSTMT).
void tongMeasuredLines(Query& q, const TongFilter& f)
{
    q << " WHERE A.REPCOD   > ' '"
      << "   AND A.STADAT  >= :ORDDAT"
      << "   AND A.STADAT  <= :ORDDT2";
    q.opt(f.CUSTCD, "   AND A.CUSTCD   = :CUSTCD");
    q << "   AND A.EXAMYY   = :EXAMYY"
      << "   AND D.CUSTCD   = A.CUSTCD"
      << "   AND D.CUSTYP   = '1'";
    q.bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2).bind("EXAMYY", f.EXAMYY);
    if (!f.EXMKND.isEmpty()) {
        q << "   AND EXISTS (SELECT 1 FROM IMRESVMT Z"
          << "                WHERE Z.PATNUM   > ' '"
          << "                  AND Z.EXMSEQ   = '1'"
          << "                  AND Z.ORDDAT  >= :ORDDT3"
          << "                  AND Z.ORDDAT  <= :ORDDT2"
          << "                  AND Z.PKGCOD LIKE :EXMKND"
          << "                  AND Z.CUSTCD   = A.CUSTCD"
          << "                  AND Z.EXAMYY   = A.EXAMYY)";
        q.bind("ORDDT3", f.EXAMYY + QStringLiteral("0101")).bindContains("EXMKND", f.EXMKND);
    }
}

// The examinees per sex and workplace behind SelectWorkplaceExamCounts, as a
// derived table's statement: CUSTCD, SEXTYP, PATCNT, PATCNM, PATCNF, ORDDAT, ORDDT2.
void tongSexGroups(Query& q, const TongFilter& f)
{
    q << "SELECT A.CUSTCD, B.SEXTYP, COUNT(DISTINCT A.PATNUM) AS PATCNT,"
      << "       CASE WHEN B.SEXTYP = 'M' THEN COUNT(DISTINCT A.PATNUM) ELSE 0 END AS PATCNM,"
      << "       CASE WHEN B.SEXTYP = 'F' THEN COUNT(DISTINCT A.PATNUM) ELSE 0 END AS PATCNF,"
      << "       MIN(A.ORDDAT) AS ORDDAT, MAX(A.ORDDAT) AS ORDDT2"
      << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C"
      << " WHERE A.PATNUM   > ' '"
      << "   AND B.PATNUM   = A.PATNUM"
      << "   AND C.CUSTCD   = A.CUSTCD";
    q.opt(f.EXMSBK, "   AND A.EXMSBK   = :EXMSBK")
        .opt(f.EXMTYP, "   AND A.EXMTYP   = :EXMTYP")
        .opt(f.EXMKND, "   AND A.EXMKND   = :EXMKND");
    q << "   AND A.EXMSEQ   = :EXMSEQ"
      << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.STATUS IN ('B', 'D')";
    q.opt(f.CUSTCD, "   AND A.CUSTCD   = :CUSTCD");
    q << "   AND A.EXAMYY   = :EXAMYY"
      << " GROUP BY A.CUSTCD, B.SEXTYP";
    q.bind("EXMSEQ", f.EXMSEQ).bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2).bind("EXAMYY", f.EXAMYY);
}

}  // namespace

int RIMTONGMT::SelectWorkplaceExamCounts(const TongFilter& f)
{
    Query q(Handling::None);
    q << "SELECT Z.CUSTCD, C.CUSTNM, C.ADDRS1, C.ADDRS2, C.TELNO1, C.CEONME, C.UPJONM, C.SAUPNO, C.OPENNO,"
      << "       C.JBGSNM, C.CONTA1, SUM(Z.PATCNT) AS PATCNT, SUM(Z.PATCNM) AS PATCNM,"
      << "       SUM(Z.PATCNF) AS PATCNF, MIN(Z.ORDDAT) AS ORDDAT, MAX(Z.ORDDT2) AS ORDDT2"
      << "  FROM (";
    tongSexGroups(q, f);
    q << "       ) Z, IMCUSTMT C"
      << " WHERE C.CUSTCD   = Z.CUSTCD"
      << " GROUP BY Z.CUSTCD, C.CUSTNM, C.ADDRS1, C.ADDRS2, C.TELNO1, C.CEONME, C.UPJONM, C.SAUPNO,"
      << "          C.OPENNO, C.JBGSNM, C.CONTA1";
    q.orderBy("C.CUSTNM, Z.CUSTCD");
    return readList(q);
}

int RIMTONGMT::SelectMeasuredWorkplaces(const TongFilter& f)
{
    Query q(Handling::None);
    q << "SELECT A.CUSTCD, D.CUSTNM, D.ADDRS1, D.ADDRS2, D.TELNO1, D.CEONME, D.UPJOCD, D.SAUPNO, D.JBGSCD,"
      << "       MAX(A.STADAT) AS ORDDAT, MAX(A.ENDDAT) AS ORDDT2, A.EXAMYY"
      << "  FROM MEAREPMT A, IMCUSTMT D";
    tongMeasuredLines(q, f);
    q << " GROUP BY A.CUSTCD, D.CUSTNM, D.ADDRS1, D.ADDRS2, D.TELNO1, D.CEONME, D.UPJOCD, D.SAUPNO,"
      << "          D.JBGSCD, A.EXAMYY";
    q.orderBy("D.CUSTNM, A.CUSTCD");
    return readList(q);
}

int RIMTONGMT::SelectSpecialExamCosts(const QString& orddat, const QString& orddt2, const QString& custcd,
                                      const QString& examyy)
{
    // The third round is matched on examinee, kind and year only, so a checkup may
    // have two: the earliest (by date, then reservation key) is the one shown.
    static const char* const kBilledThird =
        "   T.EXMKND   = A.EXMKND AND T.EXMSEQ = '3' AND T.STATUS IN ('B', 'D') AND T.EXAMYY = A.EXAMYY"
        " AND T.CRQNUM > ' '";
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD,"
      << "       B.PATNME, B.RESNO, B.EMPNUM, B.DEPTNM, A.CRQAMT,"
      << "       S.ORDDAT AS ORDDT2, S.CRQAMT AS CRQAM2, T.ORDDAT AS ORDDT3, T.CRQAMT AS CRQAM3"
      << "  FROM IMRESVMT A"
      << "  JOIN IMPATBAT B ON B.PATNUM = A.PATNUM"
      << "  LEFT JOIN IMRESVMT S ON S.PATNUM = A.PATNUM AND S.EXMDAT = A.EXMDAT AND S.EXMSBK = A.EXMSBK"
      << "                      AND S.EXMTYP = A.EXMTYP AND S.EXMKND = A.EXMKND AND S.EXMSEQ = '2'"
      << "                      AND S.STATUS IN ('B', 'D') AND S.CRQNUM > ' '"
      << "  LEFT JOIN IMRESVMT T ON T.PATNUM = A.PATNUM AND" + QString::fromLatin1(kBilledThird)
      << "   AND NOT EXISTS (SELECT 1 FROM IMRESVMT U"
      << "                    WHERE U.PATNUM = T.PATNUM AND U.EXMKND = T.EXMKND AND U.EXMSEQ = '3'"
      << "                      AND U.STATUS IN ('B', 'D') AND U.EXAMYY = T.EXAMYY AND U.CRQNUM > ' '"
      << "                      AND (U.ORDDAT < T.ORDDAT"
      << "                           OR (U.ORDDAT = T.ORDDAT AND (U.EXMDAT < T.EXMDAT"
      << "                               OR (U.EXMDAT = T.EXMDAT AND (U.EXMSBK < T.EXMSBK"
      << "                                   OR (U.EXMSBK = T.EXMSBK AND U.EXMTYP < T.EXMTYP)))))))"
      << " WHERE A.PATNUM   > ' '"
      << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.EXMKND IN ('01', '09', '10')"
      << "   AND A.EXMSEQ   = '1'"
      << "   AND A.CUSTCD   = :CUSTCD"
      << "   AND A.CRQNUM   > ' '"
      << "   AND A.EXAMYY   = :EXAMYY";
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2).bind("CUSTCD", custcd).bind("EXAMYY", examyy);
    q.orderBy("B.EMPNUM, B.PATNME, B.RESNO");
    return readList(q);
}

int RIMTONGOT::CountExamineesOfWorkplace(const TongFilter& f)
{
    Query q(Handling::None);
    q << "SELECT A.PKGCOD AS EXMKND, COUNT(DISTINCT A.PATNUM) AS PATCNT"
      << "  FROM IMRESVMT A"
      << " WHERE A.PATNUM   > ' '";
    tongVisitLines(q, f, true);
    q << "   AND A.CUSTCD   = :CUSTCD";
    q.opt(f.EXAMYY, "   AND A.EXAMYY   = :EXAMYY");
    q << " GROUP BY A.PKGCOD";
    q.bind("CUSTCD", f.CUSTCD);
    q.orderBy("A.PKGCOD");
    return readList(q);
}

int RIMTONGOT::CountExamineesOfWorkplaces(const TongFilter& f, const std::vector<tong::WorkplacePeriod>& workplaces)
{
    if (workplaces.empty())
        return -1;
    QList<QStringList> rows;
    rows.reserve(qsizetype(workplaces.size()));
    QString first = workplaces.front().from, last = workplaces.front().to;
    for (const tong::WorkplacePeriod& w : workplaces) {
        rows.append({w.CUSTCD, w.from, w.to});
        first = std::min(first, w.from);
        last = std::max(last, w.to);
    }
    Query q(Handling::None);
    openKeyRows(q, QStringLiteral("W"), {QStringLiteral("CUSTCD"), QStringLiteral("ORDDAT"), QStringLiteral("ORDDT2")},
                rows);
    q << "SELECT A.CUSTCD, A.PKGCOD AS EXMKND, COUNT(DISTINCT A.PATNUM) AS PATCNT"
      << "  FROM W CROSS JOIN IMRESVMT A"
      << " WHERE A.CUSTCD   = W.CUSTCD"
      << "   AND A.ORDDAT  >= W.ORDDAT"
      << "   AND A.ORDDAT  <= W.ORDDT2"
      // All the periods together bound the visits read whatever the planner
      // makes of the rows of values.
      << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.PATNUM   > ' '";
    q.bind("ORDDAT", first).bind("ORDDT2", last);
    q.opt(f.EXMSBK, "   AND A.EXMSBK   = :EXMSBK")
        .opt(f.EXMTYP, "   AND A.EXMTYP   = :EXMTYP")
        .opt(f.EXMKND, "   AND A.EXMKND   = :EXMKND")
        .opt(f.EXMSEQ, "   AND A.EXMSEQ   = :EXMSEQ");
    q << "   AND A.STATUS IN ('B', 'D')"
      << " GROUP BY A.CUSTCD, A.PKGCOD";
    q.orderBy("A.CUSTCD, A.PKGCOD");
    return readList(q);
}

int RIMTONGOT::CountExamineesOfMeasuredWorkplaces(const TongFilter& f)
{
    const auto [from, to] = tong::CheckupSeason(f.EXAMYY);
    Query q(Handling::None);
    q << "SELECT A.CUSTCD, A.PKGCOD AS EXMKND, COUNT(DISTINCT A.PATNUM) AS PATCNT"
      << "  FROM IMRESVMT A"
      << " WHERE A.PATNUM   > ' '"
      << "   AND A.ORDDAT  >= :STADAT"
      << "   AND A.ORDDAT  <= :ENDDAT"
      << "   AND A.STATUS IN ('B', 'D')"
      << "   AND A.EXAMYY   = :EXAMYY"
      << "   AND A.CUSTCD IN (SELECT A.CUSTCD FROM MEAREPMT A, IMCUSTMT D";
    tongMeasuredLines(q, f);
    q << "       )"
      << " GROUP BY A.CUSTCD, A.PKGCOD";
    q.bind("STADAT", from).bind("ENDDAT", to);
    q.orderBy("A.CUSTCD, A.PKGCOD");
    return readList(q);
}
