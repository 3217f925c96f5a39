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

// The class rule as an existence test on the visit's item rows; empty for a
// text that is no notice class. A result that is no number matches no threshold.
// The test seeks the class's codes among the visit's rows (IMEXAMMT_CODE on SQLite,
// named so that the plan does not hang on statistics) instead of reading them all;
// it is used with the period bound (ORDDAT, ORDDT2).
QString classRule(const db::Dialect& d, const QString& noticeClass)
{
    const QString item =
        QStringLiteral("EXISTS (%1 FROM %2").arg(d.existsSelect(), d.indexedBy("IMEXAMMT E", "IMEXAMMT_CODE"));
    // The period again on the item rows: a planner that starts from the class's rows
    // (PostgreSQL, IMEXAMMT_DAY) reads those of the period only.
    const QString visit = " WHERE " + reception::sameVisit("E") + " AND E.ORDDAT >= :ORDDAT AND E.ORDDAT <= :ORDDT2";
    const QString limit = d.existsLimitLine().isEmpty() ? QString() : " " + d.existsLimitLine();
    // Blanks inside a result ("2 10") do not stop it being read as a number.
    const QString compact = d.safeNumber("REPLACE(E.RESLT1, ' ', '')");
    if (noticeClass == QLatin1String("01"))
        return item + ", IMEXRAYT X" + visit +
               " AND E.EXMCOD = 'G2101' AND X.PATNUM = A.PATNUM AND X.ORDDAT = A.ORDDAT AND X.EXMCOD = E.EXMCOD"
               " AND X.JUGCOD IN ('X04', 'X05', 'X07', 'X21', 'X23', 'X26', 'X28')" +
               limit + ")";
    if (noticeClass == QLatin1String("02"))
        return item + visit + " AND E.EXMCOD IN ('L0FB2570', 'L0GB2580', 'B2710')" +
               " AND E.RESLT1 > ' ' AND " + d.substr("E.RESLT1", "1", "1") +
               " <> '<' AND ((E.EXMCOD IN ('L0FB2570', 'L0GB2580') AND " + compact +
               " >= 200) OR (E.EXMCOD = 'B2710' AND " + compact + " >= 400))" + limit + ")";
    if (noticeClass == QLatin1String("03"))
        return item + visit +
               " AND E.EXMCOD IN ('C4514593U1', 'C4514593U2', 'C4514593U3', 'C4514595U', 'C452363B')" +
               " AND E.RESLT1 > ' ' AND ((E.EXMCOD = 'C4514593U1' AND " + compact +
               " >= 99.999) OR (E.EXMCOD = 'C4514593U2' AND " + compact + " >= 10) OR (E.EXMCOD = 'C4514593U3' AND " +
               compact + " >= 5) OR (E.EXMCOD = 'C4514595U' AND " + compact +
               " >= 14.999) OR (E.EXMCOD = 'C452363B' AND " + compact + " >= 29.9))" + limit + ")";
    if (noticeClass == QLatin1String("04"))
        return item + visit + " AND E.EXMCOD = 'L13B1010' AND E.RESLT1 > ' ' AND " + d.safeNumber("E.RESLT1") +
               " <= CASE WHEN B.SEXTYP = 'M' THEN 10 ELSE 8 END" + limit + ")";
    return {};
}

// A notice of the class recorded for the visit; `noticeClass` is a bound
// parameter or one of the fixed class literals.
QString noticeRecord(const db::Dialect& d, const QString& noticeClass)
{
    return QStringLiteral(
               "EXISTS (%1 FROM IMMANAMT M WHERE M.PATNUM = A.PATNUM AND M.EXMKND = A.EXMKND"
               " AND M.ORDDAT = A.ORDDAT AND M.ORDTYP = %2%3)")
        .arg(d.existsSelect(), noticeClass, d.existsLimitLine().isEmpty() ? QString() : " " + d.existsLimitLine());
}

// The received or judged visits of the period of an examinee with a resident
// number and an existing workplace, meeting the class rule.
void noticeVisits(Query& q, const QString& orddat, const QString& orddt2, const QString& noticeClass)
{
    reception::period(q, orddat, orddt2);
    q << "   AND A.STATUS  IN ('B', 'D')"
      << "   AND B.RESNO    > ' '"
      << "   AND B.PATNUM   = A.PATNUM"
      << "   AND C.CUSTCD   = A.CUSTCD";
    const QString rule = classRule(q.d(), noticeClass);
    if (!rule.isEmpty())
        q << "   AND " + rule;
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
      << "       B.RESNO, B.PATNME, B.EMPNUM, B.TELNO1, B.TELNO2, C.CUSTNM"
      << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C"
      << " WHERE A.PATNUM   > ' '";
    reception::keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    noticeVisits(q, orddat, orddt2, noticeClass);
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
        q << "        SELECT " + counts.join(", ") << "          FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C"
          << "         WHERE A.PATNUM   > ' '";
        const QString cls = QLatin1String(kNoticeClasses[i]);
        noticeVisits(q, orddat, orddt2, cls);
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
      << "                WHERE " + reception::sameVisit("P", false) << "                  AND P.PKGCOD  <> 'P0075'"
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
