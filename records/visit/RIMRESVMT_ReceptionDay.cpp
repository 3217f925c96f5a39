// One examination day at the reception desk and on the calendar: the day's
// visits by status class, per workplace and package, per doctor, and the day's
// amounts.
#include "records/exam/RIMMAGAMT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/ReceptionStatements.h"

using db::Handling;
using db::Query;
using reception::prefixed;

namespace {

const char* const kDayColumns =
    "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDSEQ, STATUS, INSUNO, PKGCOD, PKGNME, PKGAMT, "
    "CSTAMT, INSAMT, CADAMT, PADAMT, HEPTYP, EKGTYP, PAPTYP, INSTP1, INSTP2, CRQNUM, CRQDAT, CRQAMT, URQNUM, "
    "URQDAT, URQAMT, CUSTCD, INSCOD, JUGTYP, REQDAT, JUGDAT, JUGDOT, MAGDAT, MAGAID, CONTYP";
const char* const kCalendarColumns =
    "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDSEQ, STATUS, INSUNO, PKGCOD, PKGNME, PKGAMT, "
    "CSTAMT, INSAMT, CADAMT, PADAMT, HEPTYP, EKGTYP, PAPTYP, INSTP1, INSTP2, CRQDAT, CRQAMT, URQDAT, URQAMT, "
    "CUSTCD, INSCOD, JUGTYP, REQDAT, JUGDAT, MAGDAT, CONTYP";

// The day's visits of an examinee row with a resident number and a workplace row
// of type "1", with the examinee's columns and the workplace name.
void dayVisits(Query& q, const QString& visitColumns, const QString& examineeColumns, const QString& trailing = {})
{
    q << "SELECT " + visitColumns + ", " + examineeColumns + ", C.CUSTNM" + trailing
      << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C"
      << " WHERE A.PATNUM   > ' '";
}

// The visit filter of both parts of the day sums, joined with the workplace row.
void daySumFilter(Query& q, const QString& orddat, const QString& exmtyp, const QString& status, const QString& custcd)
{
    q << "         WHERE A.PATNUM   > ' '"
      << "           AND A.EXMKND   > ' '"
      << "           AND A.EXMSEQ   > ' '"
      << "           AND A.ORDDAT   = :ORDDAT";
    q.bind("ORDDAT", orddat);
    q.opt(exmtyp, "           AND A.EXMTYP   = :EXMTYP");
    q.opt(status, "           AND A.STATUS   = :STATUS");
    q << "           AND A.STATUS  <> 'C'";
    q.opt(custcd, "           AND A.CUSTCD   = :CUSTCD");
    q << "           AND C.CUSTCD   = A.CUSTCD"
      << "           AND C.CUSTYP   = '1'";
}

}  // namespace

// The day's visits of a status class, of one examinee where PATNUM is given;
// "A" and "B" together when the class is "AB".
static void dayVisitList(Query& q, const QString& orddat, const QString& exmtyp, const QString& statusClass,
                         const QString& custcd, const QString& patnum, bool inUnion = false)
{
    // In a union with the history: its receipt days' paid sums, and the list a row is of.
    const QString noAmount = QStringLiteral("CAST(NULL AS %1)").arg(q.d().numberType());
    dayVisits(q, prefixed("A", kDayColumns), prefixed("B", "RESNO, PATNME, EMPNUM, DEPTNM, IPSADT, JNIPDT"),
              inUnion ? QStringLiteral(", %1 AS CASAMT, %1 AS CARAMT, '0' AS ORDTYP").arg(noAmount) : QString());
    q << "   AND A.EXMKND   > ' '"
      << "   AND A.EXMSEQ   > ' '"
      << "   AND A.ORDDAT   = :ORDDAT";
    q.bind("ORDDAT", orddat);
    q.opt(exmtyp, "   AND A.EXMTYP   = :EXMTYP");
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
    if (statusClass == QLatin1String("D"))
        q << "   AND A.STATUS   = 'B'"
          << "   AND A.CONTYP   = 'Y'";
    else if (statusClass == QLatin1String("B"))
        q << "   AND A.STATUS   = 'B'"
          << "   AND " + q.d().nvl("A.CONTYP", "' '") + " <> 'Y'";
    else if (statusClass == QLatin1String("AB"))
        q << "   AND A.STATUS  IN ('A', 'B')";
    else if (statusClass.isEmpty())
        q << "   AND A.STATUS  <> 'C'";
    else
        q.opt(statusClass, "   AND A.STATUS   = :STATUS");
    reception::examineeAndWorkplace(q);
    if (inUnion)
        return;
    // A missing name sorts as an empty one; the visit key last, so an examinee's
    // visits keep one order.
    q << q.d().orderBy(q.d().nvl("B.PATNME", "''") + ", A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ");
}

int RIMRESVMT::ListDayVisits(const QString& orddat, const QString& exmtyp, const QString& statusClass,
                             const QString& custcd, const QString&)
{
    Query q(Handling::None);
    dayVisitList(q, orddat, exmtyp, statusClass, custcd, {});
    return readList(q);
}

int RIMRESVMT::ListDayVisitsOfExaminee(const QString& orddat, const QString& exmtyp, const QString& custcd,
                                       const QString& patnum, const HistoryAlong& history)
{
    if (patnum.isEmpty())
        return -1;
    Query q(Handling::None);
    if (history.PATNUM.isEmpty()) {
        dayVisitList(q, orddat, exmtyp, QStringLiteral("AB"), custcd, patnum);
        return readList(q);
    }
    // One examinee and date bind both reads.
    if (history.PATNUM != patnum || history.ORDDAT != orddat)
        throw db::DbError(QStringLiteral("ListDayVisitsOfExaminee: the history of another examinee or day"));
    const QStringList columns =
        QString::fromLatin1(kDayColumns).split(QStringLiteral(", ")) +
        QStringList{"RESNO", "PATNME", "EMPNUM", "DEPTNM", "IPSADT", "JNIPDT", "CUSTNM", "CASAMT", "CARAMT"};
    q << "SELECT " + prefixed("Z", qPrintable(columns.join(QStringLiteral(", ")))) + ", Z.ORDTYP"
      << "  FROM (";
    dayVisitList(q, orddat, exmtyp, QStringLiteral("AB"), custcd, patnum, true);
    q << "         UNION ALL";
    reception::historyAlong(q, columns + QStringList{"ORDTYP"}, history.PATNUM, history.ORDDAT, history.RECDT2);
    // The day's visits of one examinee on one day in their list's order; the
    // history's in its own.
    q << "       ) Z";
    q << q.d().orderBy("Z.ORDTYP, " + q.d().nvl("Z.PATNME", "''") +
                       ", Z.PATNUM, Z.ORDDAT DESC, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.EXMSEQ");
    return readList(q);
}

int RIMRESVMT::CountDayVisitClasses(const QString& orddat, const QString& exmtyp, const QString& custcd, const QString&)
{
    Query q(Handling::None);
    const QString unconsulted = q.d().nvl("A.CONTYP", "' '") + " <> 'Y'";
    q << "SELECT COUNT(CASE WHEN A.STATUS = 'A' THEN 1 END) AS COUNT1,"
      << "       COUNT(CASE WHEN A.STATUS = 'B' AND " + unconsulted + " THEN 1 END) AS COUNT2,"
      << "       COUNT(CASE WHEN A.STATUS = 'B' AND A.CONTYP = 'Y' THEN 1 END) AS COUNT4"
      << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C"
      << " WHERE A.PATNUM   > ' '"
      << "   AND A.EXMKND   > ' '"
      << "   AND A.EXMSEQ   > ' '"
      << "   AND A.ORDDAT   = :ORDDAT"
      << "   AND A.STATUS  IN ('A', 'B')";
    q.bind("ORDDAT", orddat);
    q.opt(exmtyp, "   AND A.EXMTYP   = :EXMTYP");
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    reception::examineeAndWorkplace(q);
    return readOne(q);
}

int RIMRESVMT::SumDayByCompany(const QString& orddat, const QString& exmtyp, const QString& status,
                               const QString& custcd, const QString&)
{
    Query q(Handling::None);
    q << "SELECT Z.EXMKND, Z.PKGCOD, Z.CUSTCD, Z.CUSTNM, SUM(Z.PKGAMT) AS PKGAMT, SUM(Z.CSTAMT) AS CSTAMT,"
      << "       SUM(Z.INSAMT) AS INSAMT, SUM(Z.CADAMT) AS CADAMT, SUM(Z.PADAMT) AS PADAMT,"
      << "       SUM(Z.CASAMT) AS CASAMT, SUM(Z.CARAMT) AS CARAMT, SUM(Z.COUNT1) AS COUNT1,"
      << "       SUM(Z.COUNT2) AS COUNT2, SUM(Z.COUNT3) AS COUNT3, SUM(Z.COUNT4) AS COUNT4,"
      << "       SUM(Z.COUNT5) AS COUNT5"
      // The visits: examinees per status and pregnancy mark, and the visit amounts.
      << "  FROM (SELECT A.EXMKND, A.PKGCOD, C.CUSTNM, A.CUSTCD,"
      << "               CASE WHEN A.STATUS = 'A' THEN COUNT(DISTINCT A.PATNUM) ELSE 0 END AS COUNT1,"
      << "               CASE WHEN A.STATUS = 'B' THEN COUNT(DISTINCT A.PATNUM) ELSE 0 END AS COUNT2,"
      << "               CASE WHEN A.STATUS = 'C' THEN COUNT(DISTINCT A.PATNUM) ELSE 0 END AS COUNT3,"
      << "               CASE WHEN A.STATUS = 'D' THEN COUNT(DISTINCT A.PATNUM) ELSE 0 END AS COUNT4,"
      << "               CASE WHEN A.PAPTP2 = '2' THEN COUNT(DISTINCT A.PATNUM) ELSE 0 END AS COUNT5,"
      << "               SUM(A.PKGAMT) AS PKGAMT, SUM(A.CSTAMT) AS CSTAMT, SUM(A.INSAMT) AS INSAMT,"
      << "               SUM(A.CADAMT) AS CADAMT, SUM(A.PADAMT) AS PADAMT, 0 AS CASAMT, 0 AS CARAMT"
      << "          FROM IMRESVMT A, IMCUSTMT C";
    daySumFilter(q, orddat, exmtyp, status, custcd);
    q << "         GROUP BY A.EXMKND, A.PKGCOD, C.CUSTNM, A.CUSTCD, A.STATUS, A.PAPTP2"
      << "        UNION ALL"
      // The paid receipts of those visits that stand (a cancelled receipt paid nothing).
      << "        SELECT A.EXMKND, A.PKGCOD, C.CUSTNM, A.CUSTCD, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,"
      << "               SUM(D.CASAMT), SUM(D.CARAMT)"
      << "          FROM IMRESVMT A, IMCUSTMT C, IMRECEMT D";
    daySumFilter(q, orddat, exmtyp, status, custcd);
    q << "           AND " + visitJoin("D", "A") << "           AND D.RCPTYP   = 'Y'"
      << "           AND " + q.d().isEmpty("D.DELDAT") << "         GROUP BY A.EXMKND, A.PKGCOD, C.CUSTNM, A.CUSTCD) Z"
      << " GROUP BY Z.CUSTNM, Z.CUSTCD, Z.EXMKND, Z.PKGCOD";
    // A missing name sorts as an empty one.
    q << q.d().orderBy(q.d().nvl("Z.CUSTNM", "''") + ", Z.CUSTCD, Z.EXMKND, Z.PKGCOD");
    return readList(q);
}

// The paid receipts join the visits, so the visits alone make the groups.
int RIMRESVMT::CountDayByCompany(const QString& orddat, const QString& exmtyp, const QString& status,
                                 const QString& custcd, const QString&)
{
    Query q(Handling::None);
    q << "SELECT COUNT(*) AS COUNT1"
      << "  FROM (SELECT A.EXMKND, A.PKGCOD, C.CUSTNM, A.CUSTCD"
      << "          FROM IMRESVMT A, IMCUSTMT C";
    daySumFilter(q, orddat, exmtyp, status, custcd);
    q << "         GROUP BY A.EXMKND, A.PKGCOD, C.CUSTNM, A.CUSTCD) Z";
    return readOne(q);
}

// The day's visits per doctor: their count in PATNUM, their workplaces' in CUSTCD.
static void doctorCounts(Query& q, const QString& orddat, const QString& status, const QString& custcd,
                         const QString& jugdot)
{
    q << "SELECT A.JUGDOT, COUNT(*) AS PATNUM, COUNT(DISTINCT A.CUSTCD) AS CUSTCD"
      << "  FROM IMRESVMT A"
      << " WHERE A.PATNUM   > ' '"
      << "   AND A.ORDDAT   = :ORDDAT";
    q.bind("ORDDAT", orddat);
    q.opt(status, "   AND A.STATUS   = :STATUS");
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q.opt(jugdot, "   AND A.JUGDOT   = :JUGDOT");
    q << " GROUP BY A.JUGDOT";
}

int RIMRESVMT::CountByDoctor(const QString& orddat, const QString& status, const QString& custcd, const QString& jugdot,
                             const QString&)
{
    Query q(Handling::None);
    doctorCounts(q, orddat, status, custcd, jugdot);
    q.orderBy("A.JUGDOT");
    return readList(q);
}

int RIMRESVMT::ListDayByStatus(const QString& orddat, const QString& status, const QString&)
{
    Query q(Handling::None);
    dayVisits(q, prefixed("A", kDayColumns), prefixed("B", "RESNO, PATNME, EMPNUM, DEPTNM, IPSADT, JNIPDT"));
    q << "   AND A.EXMKND   > ' '"
      << "   AND A.EXMSEQ   > ' '"
      << "   AND A.ORDDAT   = :ORDDAT";
    q.bind("ORDDAT", orddat);
    q.opt(status, "   AND A.STATUS   = :STATUS");
    reception::examineeAndWorkplace(q);
    q.orderBy("B.PATNME, A.PATNUM");
    return readList(q);
}

int RIMRESVMT::ListDayByCompanyPackage(const QString& orddat, const QString& exmsbk, const QString& exmtyp,
                                       const QString& exmknd, const QString& exmseq, const QString& status,
                                       const QString& custcd, const QString& pkgcod, const QString&)
{
    Query q(Handling::None);
    dayVisits(q, prefixed("A", kCalendarColumns), prefixed("B", "RESNO, PATNME, EMPNUM"));
    reception::keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    q.opt(status, "   AND A.STATUS   = :STATUS");
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q.opt(pkgcod, "   AND A.PKGCOD   = :PKGCOD");
    q << "   AND A.ORDDAT   = :ORDDAT";
    q.bind("ORDDAT", orddat);
    reception::examineeAndWorkplace(q);
    q.orderBy("A.ORDDAT DESC, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

int RIMRESVMT::CountDaysByStatus(const QString& orddat, const QString& orddt2)
{
    Query q(Handling::None);
    q << "SELECT A.ORDDAT, A.STATUS, COUNT(*) AS COUNT1"
      << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C"
      << " WHERE A.PATNUM   > ' '"
      << "   AND A.EXMKND   > ' '"
      << "   AND A.EXMSEQ   > ' '";
    reception::period(q, orddat, orddt2);
    reception::examineeAndWorkplace(q);
    q << " GROUP BY A.ORDDAT, A.STATUS";
    q.orderBy("A.ORDDAT, A.STATUS");
    return readList(q);
}

// The day's amounts of received and judged visits, one row.
static void dayAmounts(Query& q, const QString& orddat, const QString& exmtyp)
{
    q << "SELECT SUM(A.PKGAMT) AS PKGAMT,"
      << "       SUM(CASE WHEN A.RCPTYP = 'N' THEN A.CSTAMT ELSE 0 END) AS CSTAMT,"
      << "       SUM(A.INSAMT) AS INSAMT, SUM(A.CADAMT) AS CADAMT, SUM(A.PADAMT) AS PADAMT,"
      << "       SUM(CASE WHEN A.RCPTYP = 'Y' THEN A.CSTAMT ELSE 0 END) AS INDAMT"
      << "  FROM IMRESVMT A"
      << " WHERE A.PATNUM   > ' '"
      << "   AND A.EXMKND   > ' '"
      << "   AND A.EXMSEQ   > ' '";
    q.opt(exmtyp, "   AND A.EXMTYP   = :EXMTYP");
    q << "   AND A.ORDDAT   = :ORDDAT"
      << "   AND A.STATUS  IN ('B', 'D')";
    q.bind("ORDDAT", orddat);
}

int RIMRESVMT::SumDayAmounts(const QString& orddat, const QString& exmtyp, const QString&, const QString&)
{
    Query q(Handling::None);
    dayAmounts(q, orddat, exmtyp);
    return readList(q);
}

int RIMRESVMT::SumDayFigures(const QString& orddat, const QString& exmtyp, bool countCompanies, bool countReceived,
                             const QString& doctorStatus)
{
    Query q(Handling::None);
    q << "SELECT S.PKGAMT, S.CSTAMT, S.INSAMT, S.CADAMT, S.PADAMT, S.INDAMT, P.CASAMT, P.CARAMT, O.MISAMT";
    if (countCompanies)
        q << "     , K.COUNT1";
    if (countReceived)
        q << "     , K.COUNT2";
    if (!doctorStatus.isEmpty())
        q << "     , D.JUGDOT, D.PATNUM, D.CUSTCD";
    q << "  FROM (";
    dayAmounts(q, orddat, {});
    q << "       ) S,"
      // The day's money is the charge rows dated that day: a receipt paid on two
      // days counts on each what it took then, a cancel as a negative row on its own
      // day. Only the rows that moved money, by their own index: the receptions' rows
      // of the day carry none.
      << "       (SELECT SUM(R.CASAMT) AS CASAMT, SUM(R.CARAMT) AS CARAMT"
      << "          FROM IMMAGAMT R"
      << "         WHERE R.ORDDAT   = :ORDDAT"
      << "           AND R.PATNUM   > ' '"
      << "           AND " + MoneyRow(QStringLiteral("R")) + ") P,"
      // What the day's visits still owe is what their receipts of the day owe,
      // whichever day took or gave back their money: the receipts of VisitDayReceipts,
      // read from the day's receipts with each one's visit looked up by its key (the
      // visits' own key, so a receipt counts once, as in that join), not by joining
      // every visit of the day, which the desk would do after every save.
      << "       (SELECT SUM(" + OwedAmount(q.d(), QStringLiteral("D")) + ") AS MISAMT"
      << "          FROM IMRECEMT D"
      << "         WHERE D.RECDAT = :ORDDAT"
      << "           AND D.PATNUM > ' '"
      << "           AND " + OwingReceipt(QStringLiteral("D"))
      << "           AND (D.RCPTYP = 'N' OR " + q.d().isEmpty("D.DELDAT") + ")"
      << "           AND EXISTS (SELECT 1 FROM IMRESVMT A"
      << "                        WHERE " + visitJoin("A", "D")
      // The visit's date and status are filters of the visit the key found: sought
      // by the day's index, with statistics gathered while the day's visits were
      // reserved, every receipt would read the day's visits.
      << "                          AND " + q.d().filterOnly("A.ORDDAT") + " = D.RECDAT"
      << "                          AND A.PATNUM > ' '"
      << "                          AND A.STATUS IN ('B', 'D'))"
      << "           AND EXISTS (SELECT 1 FROM IMPATBAT B WHERE B.PATNUM = D.PATNUM)) O";
    if (countCompanies || countReceived) {
        // Each count is that of CountDayByCompany (all but cancelled visits; received
        // ones): the groups of the visits alone, both from one pass over the day's
        // entries of IMRESVMT_ORD in their order, without a sort. A group is counted
        // when its workplace is one of type 1: a code joins one such row, so the
        // workplace is joined to the groups, not to each visit.
        q << "     , (SELECT COUNT(*) AS COUNT1,"
          << "               COUNT(CASE WHEN G.HASB = 1 THEN 1 END) AS COUNT2"
          << "          FROM (SELECT A.CUSTCD,"
          << "                       MAX(CASE WHEN A.STATUS = 'B' THEN 1 ELSE 0 END) AS HASB"
          << "                  FROM " + q.d().indexedBy("IMRESVMT A", "IMRESVMT_ORD")
          << "                 WHERE A.PATNUM   > ' '"
          << "                   AND A.EXMKND   > ' '"
          << "                   AND A.EXMSEQ   > ' '"
          << "                   AND A.ORDDAT   = :ORDDAT"
          << "                   AND A.STATUS  <> 'C'";
        q.opt(exmtyp, "                   AND A.EXMTYP   = :EXMTYP");
        q << "                 GROUP BY A.CUSTCD, A.EXMKND, A.PKGCOD) G, IMCUSTMT C"
          << "         WHERE C.CUSTCD   = G.CUSTCD"
          << "           AND C.CUSTYP   = '1') K";
    }
    if (!doctorStatus.isEmpty()) {
        // Every doctor's row carries the figures; without a doctor the figures' row stays.
        q << "  LEFT JOIN (";
        doctorCounts(q, orddat, doctorStatus, {}, {});
        q << "       ) D ON 1 = 1";
        q.orderBy("D.JUGDOT");
    }
    return readList(q);
}
