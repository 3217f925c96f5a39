// Monthly performance: first-round visits per package and kind, every later round
// folded into one row without package.
#include "records/statistics/RIMTONGMT.h"

using db::Handling;
using db::Query;

namespace {

// The visit filter of the monthly statements on A: half-year, form and kind when
// given, the round ("1" or later), the date lines, the status, the workplace.
void tongMonthVisits(Query& q, const TongFilter& f, bool firstRound, const QStringList& dateLines)
{
    q << " WHERE A.PATNUM   > ' '";
    q.opt(f.EXMSBK, "   AND A.EXMSBK   = :EXMSBK")
        .opt(f.EXMTYP, "   AND A.EXMTYP   = :EXMTYP")
        .opt(f.EXMKND, "   AND A.EXMKND   = :EXMKND");
    q << (firstRound ? "   AND A.EXMSEQ   = '1'" : "   AND A.EXMSEQ  <> '1'");
    for (const QString& line : dateLines)
        q << line;
    q << "   AND A.STATUS IN ('B', 'D')";
    q.opt(f.CUSTCD, "   AND A.CUSTCD   = :CUSTCD");
}

const QStringList& tongPeriodLines()
{
    static const QStringList lines = {QStringLiteral("   AND A.ORDDAT  >= :ORDDAT"),
                                      QStringLiteral("   AND A.ORDDAT  <= :ORDDT2")};
    return lines;
}

// First-round visits with a type-"01" package line B of the period.
void tongPackageLines(Query& q, const TongFilter& f)
{
    tongMonthVisits(q, f, true, tongPeriodLines());
    q << andVisitJoin("B", "A") << "   AND B.PKGTYP   = '01'";
    q.bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2);
}

}  // namespace

int RIMTONGMT::SelectMonthlyPerformance(const QString& month, const QString& compareMonth, const TongFilter& f)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    // A blank amount adds nothing instead of dropping the visit's whole amount.
    const QString amount = QStringLiteral("%1 + %2 + %3")
                               .arg(d.nvl("A.PKGAMT", "0"), d.nvl("A.PADAMT", "0"), d.nvl("A.CADAMT", "0"));
    const QString none = d.castText(QStringLiteral("NULL"));
    // A visit counts in the months it was examined in, whatever its checkup year:
    // January's visits booked under last year's packages are January's too.
    struct Period {
        const char* count;
        const char* sum;
        QStringList lines;
    };
    const Period periods[] = {
        {"CONT01", "SUMAMT", {QStringLiteral("   AND A.ORDDAT LIKE :ORDDAT")}},
        {"CONT02", "SUMAM2", {QStringLiteral("   AND A.ORDDAT LIKE :ORDDT4")}},
        {"CONT03", "SUMAM3",
         {QStringLiteral("   AND A.ORDDAT  >= :ORDDT2"), QStringLiteral("   AND A.ORDDAT  <= :ORDDT3")}},
    };
    q << "SELECT Z.PKGCOD, SUM(Z.CONT01) AS CONT01, SUM(Z.CONT02) AS CONT02, SUM(Z.CONT03) AS CONT03,"
      << "       SUM(Z.SUMAMT) AS SUMAMT, SUM(Z.SUMAM2) AS SUMAM2, SUM(Z.SUMAM3) AS SUMAM3"
      << "  FROM (";
    bool firstBranch = true;
    for (bool firstRound : {true, false}) {
        for (const Period& p : periods) {
            QStringList figures;
            for (const char* c : {"CONT01", "CONT02", "CONT03"})
                figures << (QLatin1String(c) == QLatin1String(p.count) ? QStringLiteral("COUNT(A.PATNUM)")
                                                                         : QStringLiteral("0"))
                                   + QStringLiteral(" AS ") + QLatin1String(c);
            for (const char* s : {"SUMAMT", "SUMAM2", "SUMAM3"})
                figures << (QLatin1String(s) == QLatin1String(p.sum) ? d.nvl("SUM(" + amount + ")", "0")
                                                                     : QStringLiteral("0"))
                                   + QStringLiteral(" AS ") + QLatin1String(s);
            if (!firstBranch)
                q << "        UNION ALL";
            firstBranch = false;
            q << QStringLiteral("SELECT %1 AS PKGCOD, %2")
                     .arg(firstRound ? QStringLiteral("A.PKGCOD") : none, figures.join(QStringLiteral(", ")))
              << "  FROM IMRESVMT A";
            tongMonthVisits(q, f, firstRound, p.lines);
            if (firstRound)
                q << " GROUP BY A.EXMKND, A.PKGCOD";
        }
    }
    q << "       ) Z"
      << " GROUP BY Z.PKGCOD";
    q.orderBy("Z.PKGCOD");
    const QString year = month.left(4);
    // The cumulative months as a date range: "YYYY01" is below every date of
    // January, the month followed by "99" above every date of the month.
    q.bindPrefix("ORDDAT", month).bindPrefix("ORDDT4", compareMonth);
    q.bind("ORDDT2", year + QStringLiteral("01")).bind("ORDDT3", month + QStringLiteral("99"));
    return readList(q);
}

int RIMTONGMT::SelectMonthlyCounts(const TongFilter& f)
{
    Query q(Handling::None);
    const QString monthOf = q.d().substr("A.ORDDAT", "5", "2");
    QStringList months, sums;
    for (int m = 1; m <= 12; ++m) {
        const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        months << QStringLiteral("SUM(CASE WHEN %1 = '%2' THEN 1 ELSE 0 END) AS CONT%2").arg(monthOf, mm);
        sums << QStringLiteral("SUM(Z.CONT%1) AS CONT%1").arg(mm);
    }
    q << "SELECT Z.EXMKND, Z.PKGCOD, " + sums.join(QStringLiteral(", "))
      << "  FROM (SELECT A.EXMKND, A.PKGCOD, " + months.join(QStringLiteral(", "))
      << "          FROM IMRESVMT A";
    tongMonthVisits(q, f, true, tongPeriodLines());
    q << "         GROUP BY A.EXMKND, A.PKGCOD"
      << "        UNION ALL"
      << "        SELECT '99' AS EXMKND, " + q.d().castText("NULL") + " AS PKGCOD, " +
             months.join(QStringLiteral(", "))
      << "          FROM IMRESVMT A";
    tongMonthVisits(q, f, false, tongPeriodLines());
    q << "        HAVING COUNT(A.PATNUM) > 0"
      << "       ) Z"
      << " GROUP BY Z.EXMKND, Z.PKGCOD";
    q.orderBy("Z.EXMKND, Z.PKGCOD");
    q.bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2);
    return readList(q);
}

int RIMTONGMT::SelectPackagesInPeriod(const TongFilter& f)
{
    Query q(Handling::None);
    q << "SELECT Z.PKGCOD, Z.PKGNME"
      << "  FROM (SELECT DISTINCT B.PKGCOD, C.PKGNME"
      << "          FROM IMRESVMT A, IMRESVPT B, IMPAKGMT C";
    tongPackageLines(q, f);
    q << "   AND C.EXAMYY   = B.EXAMYY AND C.EXMSEQ = B.EXMSEQ AND C.PKGCOD = B.PKGCOD"
      << "       ) Z";
    q.orderBy("Z.PKGCOD");
    return readList(q);
}

int RIMTONGMT::SelectWorkplaceCounts(const TongFilter& f)
{
    Query q(Handling::None);
    q << "SELECT A.CUSTCD, C.CUSTNM, C.ADDRS1, C.ADDRS2, C.TELNO1, COUNT(DISTINCT A.PATNUM) AS PATCNT,"
      << "       COUNT(B.PATNUM) AS PATCNM"
      << "  FROM IMRESVMT A, IMRESVPT B, IMCUSTMT C";
    tongPackageLines(q, f);
    q << "   AND C.CUSTCD   = A.CUSTCD"
      << " GROUP BY A.CUSTCD, C.CUSTNM, C.ADDRS1, C.ADDRS2, C.TELNO1";
    q.orderBy("C.CUSTNM, A.CUSTCD");
    return readList(q);
}

int RIMTONGOT::CountExamineesOfPackage(const TongFilter& f, const QString& pkgcod)
{
    Query q(Handling::None);
    q << "SELECT COUNT(B.PATNUM) AS PATCNT"
      << "  FROM IMRESVMT A, IMRESVPT B";
    TongFilter one = f;
    one.CUSTCD.clear();
    tongPackageLines(q, one);
    q << "   AND A.CUSTCD   = :CUSTCD"
      << "   AND B.PKGCOD   = :PKGCOD";
    q.bind("CUSTCD", f.CUSTCD).bind("PKGCOD", pkgcod);
    return readList(q);
}

int RIMTONGOT::CountPackagesOfWorkplaces(const TongFilter& f)
{
    Query q(Handling::None);
    q << "SELECT A.CUSTCD, B.PKGCOD AS EXMKND, COUNT(B.PATNUM) AS PATCNT"
      << "  FROM IMRESVMT A, IMRESVPT B";
    tongPackageLines(q, f);
    q << " GROUP BY A.CUSTCD, B.PKGCOD";
    q.orderBy("A.CUSTCD, B.PKGCOD");
    return readList(q);
}
