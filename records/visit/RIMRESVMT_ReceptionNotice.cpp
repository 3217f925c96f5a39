// The notice windows: visits whose results call for an immediate notice, their
// counts per notice class, and the visits still waiting for a judgement.
#include "platform/db/Errors.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/ReceptionStatements.h"

using db::Handling;
using db::Query;
using reception::prefixed;

namespace {

const char* const kNoticeClasses[] = {"01", "02", "03", "04"};

// The visits of the period with an item row that meets the class rule, as the
// derived table K of their keys, one row a visit; empty for a text that is no
// notice class. The period's item rows of the class's codes are read first
// (IMEXAMMT_ITEM: by code and date, the limits tested on its results), then each
// such visit is sought by its key, instead of testing every visit of the period.
// Class "04" keeps the visit's lowest result (LOWEST), as its limit depends on the
// examinee's sex (kLowLimit). A result that is no number matches no threshold.
// The period is bound as (ORDDAT, ORDDT2).
QString classVisits(const db::Dialect& d, const QString& noticeClass)
{
    const QString keys = QStringLiteral("E.PATNUM, E.EXMDAT, E.EXMSBK, E.EXMTYP, E.EXMKND, E.EXMSEQ, E.ORDDAT");
    // Named on SQLite: without statistics its planner would read every item row of the period.
    const QString items = d.indexedBy("IMEXAMMT E", "IMEXAMMT_ITEM");
    const QString distinct = "SELECT DISTINCT " + keys + " FROM " + items;
    const QString period = QStringLiteral(" WHERE E.ORDDAT >= :ORDDAT AND E.ORDDAT <= :ORDDT2");
    // Blanks inside a result ("2 10") do not stop it being read as a number.
    const QString compact = d.safeNumber("REPLACE(E.RESLT1, ' ', '')");
    QString rows;
    if (noticeClass == QLatin1String("01"))
        rows = distinct + ", IMEXRAYT X" + period +
               " AND E.EXMCOD = 'G2101' AND X.PATNUM = E.PATNUM AND X.ORDDAT = E.ORDDAT AND X.EXMCOD = E.EXMCOD"
               " AND X.JUGCOD IN ('X04', 'X05', 'X07', 'X21', 'X23', 'X26', 'X28')";
    else if (noticeClass == QLatin1String("02"))
        rows = distinct + period + " AND E.EXMCOD IN ('L0FB2570', 'L0GB2580', 'B2710')" +
               " AND E.RESLT1 > ' ' AND " + d.substr("E.RESLT1", "1", "1") +
               " <> '<' AND ((E.EXMCOD IN ('L0FB2570', 'L0GB2580') AND " + compact +
               " >= 200) OR (E.EXMCOD = 'B2710' AND " + compact + " >= 400))";
    else if (noticeClass == QLatin1String("03"))
        rows = distinct + period + " AND E.EXMCOD IN ('C4514593U1', 'C4514593U2', 'C4514593U3', 'C4514595U', 'C452363B')" +
               " AND E.RESLT1 > ' ' AND ((E.EXMCOD = 'C4514593U1' AND " + compact +
               " >= 99.999) OR (E.EXMCOD = 'C4514593U2' AND " + compact + " >= 10) OR (E.EXMCOD = 'C4514593U3' AND " +
               compact + " >= 5) OR (E.EXMCOD = 'C4514595U' AND " + compact +
               " >= 14.999) OR (E.EXMCOD = 'C452363B' AND " + compact + " >= 29.9))";
    else if (noticeClass == QLatin1String("04"))
        rows = "SELECT " + keys + ", MIN(" + d.safeNumber("E.RESLT1") + ") AS LOWEST FROM " + items + period +
               " AND E.EXMCOD = 'L13B1010' AND E.RESLT1 > ' ' AND " + d.safeNumber("E.RESLT1") + " <= 10 GROUP BY " +
               keys;
    return rows.isEmpty() ? QString() : "(" + rows + ") K";
}

// The anaemia limit on the lowest result of a visit of class "04".
const char* const kLowLimit = "K.LOWEST <= CASE WHEN B.SEXTYP = 'M' THEN 10 ELSE 8 END";

// A notice of the class recorded for the visit; `noticeClass` is a bound
// parameter or one of the fixed class literals.
QString noticeRecord(const db::Dialect& d, const QString& noticeClass)
{
    return QStringLiteral(
               "EXISTS (%1 FROM IMMANAMT M WHERE M.PATNUM = A.PATNUM AND M.EXMKND = A.EXMKND"
               " AND M.ORDDAT = A.ORDDAT AND M.ORDTYP = %2%3)")
        .arg(d.existsSelect(), noticeClass, d.existsLimitLine().isEmpty() ? QString() : " " + d.existsLimitLine());
}

// FROM the visit A, its examinee B and workplace C, with the visits of the
// class's rule (classVisits) first where the class has one (CROSS JOIN keeps
// SQLite to that order whatever its statistics say); WHERE opened.
void noticeFrom(Query& q, const QString& noticeClass)
{
    const QString visits = classVisits(q.d(), noticeClass);
    q << "  FROM " + (visits.isEmpty() ? QString() : visits + " CROSS JOIN ") + "IMRESVMT A, IMPATBAT B, IMCUSTMT C"
      << " WHERE A.PATNUM   > ' '";
    if (visits.isEmpty())
        return;
    q << andVisitJoin("A", "K", VisitJoin::Day);
    if (noticeClass == QLatin1String("04"))
        q << QStringLiteral("   AND ") + QLatin1String(kLowLimit);
}

// The received or judged visits of the period of an examinee with a resident
// number and an existing workplace.
void noticeVisits(Query& q, const QString& orddat, const QString& orddt2)
{
    reception::period(q, orddat, orddt2);
    q << "   AND A.STATUS  IN ('B', 'D')"
      << "   AND B.RESNO    > ' '"
      << "   AND B.PATNUM   = A.PATNUM"
      << "   AND C.CUSTCD   = A.CUSTCD";
}

void requirePendingSelector(const QString& selector, const char* operation)
{
    if (selector != QLatin1String("JGN") && selector != QLatin1String("JGY"))
        throw db::DbError(QStringLiteral("%1: pending selector '%2' is neither \"JGN\" nor \"JGY\"; nothing was run")
                              .arg(QLatin1String(operation), selector));
}

}  // namespace

int RIMRESVMT::ListImmediateNotifications(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                          const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                          const QString& custcd, const QString& noticeClass,
                                          const QString& noticeFilter)
{
    if (!noticeFilter.isEmpty() && noticeFilter != QLatin1String("Y") && noticeFilter != QLatin1String("N"))
        throw db::DbError(
            QStringLiteral(
                "RIMRESVMT.ListImmediateNotifications: notice filter '%1' is neither \"Y\" nor \"N\" nor empty; "
                "nothing was run")
                .arg(noticeFilter));
    Query q(Handling::None);
    q << "SELECT " +
             prefixed("A", "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, PKGCOD, PKGNME, CUSTCD, JUGDOT") +
             ","
      << "       B.RESNO, B.PATNME, B.EMPNUM, B.TELNO1, B.TELNO2, C.CUSTNM";
    noticeFrom(q, noticeClass);
    reception::keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    noticeVisits(q, orddat, orddt2);
    if (!noticeFilter.isEmpty()) {
        q << QStringLiteral("   AND %1").arg(noticeFilter == QLatin1String("N") ? "NOT " : "") +
                 noticeRecord(q.d(), ":ORDTYP");
        q.bind("ORDTYP", noticeClass);
    }
    q.orderBy("A.ORDDAT DESC, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

int RIMRESVMT::CountImmediateNotifications(const QString& orddat, const QString& orddt2)
{
    // Each class counts the examinees its list shows as waiting, so that a tab's
    // count is the number of examinees in its list.
    Query q(Handling::None);
    q << "SELECT SUM(Z.COUNT1) AS COUNT1, SUM(Z.COUNT2) AS COUNT2, SUM(Z.COUNT3) AS COUNT3,"
      << "       SUM(Z.COUNT4) AS COUNT4"
      << "  FROM (";
    for (int i = 0; i < 4; ++i) {
        QStringList counts;
        for (int c = 0; c < 4; ++c)
            counts << (c == i ? QStringLiteral("COUNT(DISTINCT A.PATNUM)") : QStringLiteral("0")) +
                          QStringLiteral(" AS COUNT%1").arg(c + 1);
        if (i > 0)
            q << "        UNION ALL";
        const QString cls = QLatin1String(kNoticeClasses[i]);
        q << "        SELECT " + counts.join(", ");
        noticeFrom(q, cls);
        noticeVisits(q, orddat, orddt2);
        q << "   AND NOT " + noticeRecord(q.d(), "'" + cls + "'");
    }
    q << "       ) Z";
    return readList(q);
}

int RIMRESVMT::CountJudgementPending(const QString& orddat, const QString& orddt2, const QString& custcd,
                                     const QString& selector)
{
    requirePendingSelector(selector, "RIMRESVMT.CountJudgementPending");
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    q << "SELECT COUNT(DISTINCT A.PATNUM) AS PATNUM, A.EXMSEQ, A.ORDDAT, A.REQDAT, A.CUSTCD, C.CUSTNM"
      << "  FROM IMRESVMT A, IMCUSTMT C"
      << " WHERE A.PATNUM   > ' '"
      << "   AND " + d.substr("A.EXMKND", "1", "1") + " <> '9'";
    if (selector == QLatin1String("JGN"))
        q << "   AND A.ORDDAT  >= :ORDDAT"
          << "   AND A.ORDDAT  <= :ORDDT2"
          << "   AND A.JUGTYP   = 'N'";
    else
        q << "   AND A.REQDAT  >= :ORDDAT"
          << "   AND A.REQDAT  <= :ORDDT2"
          << "   AND A.JUGTYP   = 'Y'"
          << "   AND " + d.isEmpty("A.JUGDAT");
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    q << "   AND A.STATUS  IN ('B', 'D')"
      << "   AND A.CUSTCD  <> 'H1048'";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q << "   AND C.CUSTCD   = A.CUSTCD"
      << "   AND C.CUSTYP   = '1'"
      << "   AND EXISTS (" + d.existsSelect() + " FROM IMRESVPT P"
      << "                WHERE " + visitJoin("P", "A") << "                  AND P.PKGCOD  <> 'P0075'"
      << "                  " + d.existsLimitLine() << "              )"
      << " GROUP BY A.ORDDAT, A.REQDAT, C.CUSTNM, A.CUSTCD, A.EXMSEQ";
    return readList(q);
}

int RIMRESVMT::ListJudgementPending(const QString& orddat, const QString& exmseq, const QString& custcd,
                                    const QString& selector)
{
    requirePendingSelector(selector, "RIMRESVMT.ListJudgementPending");
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    q << "SELECT " +
             prefixed("A",
                      "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, PKGCOD, PKGNME, CUSTCD, JUGTYP, "
                      "REQDAT, JUGDAT, JUGDOT") +
             ", B.RESNO, B.PATNME, B.EMPNUM, C.CUSTNM"
      << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C"
      << " WHERE A.PATNUM   > ' '"
      << "   AND " + d.substr("A.EXMKND", "1", "1") + " <> '9'";
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    q << "   AND A.ORDDAT   = :ORDDAT";
    q.bind("ORDDAT", orddat);
    if (selector == QLatin1String("JGN"))
        q << "   AND A.JUGTYP   = 'N'";
    else
        q << "   AND A.JUGTYP   = 'Y'"
          << "   AND " + d.isEmpty("A.JUGDAT");
    q << "   AND A.STATUS  IN ('B', 'D')";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    reception::examineeAndWorkplace(q);
    q.orderBy("A.ORDDAT, B.PATNME, A.PATNUM");
    return readList(q);
}
