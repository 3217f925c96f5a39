/*
 * Appends shared SQL text and bindings to a caller's query, so that lists built from these pieces
 * filter, join and sort visits alike. The pieces rely on fixed aliases, A for the visit, B for the
 * examinee and C for the workplace, and on being added in statement order: FROM and WHERE first,
 * then the AND conditions, then the sort. An EXISTS probe takes three steps: begin, the probe's
 * own conditions, end. Between calls all state lives in the Query passed in.
 */
#include "records/visit/RIMRESVMT_ResultsShared.h"

using db::Query;

namespace resultlists {

const SortLine kByTime = {"TIM", "A.ORDDAT, A.ORDTIM, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ",
                          "A.ORDDAT, A.ORDTIM DESC, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ"};

const FirstItemSort kReportByDate = {"ORD", "A.ORDDAT, B.PATNME, A.PATNUM"};
const FirstItemSort kReportByNumber = {"PNO", "A.PATNUM, A.ORDDAT"};
const FirstItemSort kReportByName = {"PNM", "B.PATNME, A.PATNUM, A.ORDDAT"};
const FirstItemSort kReportByWorkplace = {"CST", "C.CUSTNM, A.CUSTCD, B.PATNME, A.PATNUM, A.ORDDAT"};
const FirstItemSort kReportByDepartment = {"DPT", "B.DEPTNM, B.PATNME, A.PATNUM, A.ORDDAT"};

void sortFirstReversed(Query& q, const QString& key, const QString& direction,
                       std::initializer_list<FirstItemSort> table)
{
    // Only the first item gets DESC: kReportByNumber with direction "D" gives "A.PATNUM DESC,
    // A.ORDDAT", so the dates within one number still ascend.
    for (const FirstItemSort& s : table)
        if (key == QLatin1String(s.key)) {
            QStringList items = db::splitTopLevel(QLatin1String(s.items));
            if (direction != QLatin1String("A"))
                items[0] += QLatin1String(" DESC");
            q << q.d().orderBy(items.join(QLatin1String(", ")));
            return;
        }
}

void period(Query& q, const QString& orddat, const QString& orddt2)
{
    q << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2";
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
}

void visitsOfPeriod(Query& q, const QString& patnum, const QString& exmsbk, const QString& exmtyp,
                    const QString& exmknd, const QString& exmseq, const QString& orddat, const QString& orddt2)
{
    // The PATNUM condition opens the WHERE, so the optional lines can all start with AND. B and C
    // are not joined here: without examineeAndWorkplace the comma list would pair each visit with
    // every row of both.
    q << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C"
      << " WHERE A.PATNUM   > ' '";
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
    keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    period(q, orddat, orddt2);
}

QString fromVisitsOfPeriod(const db::Dialect& d, const QString& custcd, const QString& patnum, const QString& joined)
{
    const QString visits = custcd.isEmpty() && patnum.isEmpty() ? d.indexedBy("IMRESVMT A", "IMRESVMT_ORD")
                                                                : QStringLiteral("IMRESVMT A");
    return "  FROM " + visits + (joined.isEmpty() ? QString() : QLatin1Char('\n') + joined) +
           ", IMPATBAT B, IMCUSTMT C";
}

void statusOrWorking(Query& q, const QString& status)
{
    if (status.isEmpty())
        q << "   AND A.STATUS   IN ('B', 'D')";
    else
        q.opt(status, "   AND A.STATUS   = :STATUS");
}

void judgedOrNot(Query& q, const QString& judged)
{
    if (judged == QLatin1String("OK"))
        q << "   AND A.JUGDAT   > ' '";
    else if (judged == QLatin1String("ST"))
        q << "   AND " + q.d().isEmpty("A.JUGDAT");
}

void keyParts(Query& q, const QString& exmsbk, const QString& exmtyp, const QString& exmknd, const QString& exmseq)
{
    q.opt(exmsbk, "   AND A.EXMSBK   = :EXMSBK");
    q.opt(exmtyp, "   AND A.EXMTYP   = :EXMTYP");
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
}

void examinee(Query& q, Resident resident)
{
    if (resident == Resident::Required)
        q << "   AND B.RESNO    > ' '";
    q << "   AND B.PATNUM   = A.PATNUM";
}

void examineeAndWorkplace(Query& q, Resident resident)
{
    examinee(q, resident);
    // This is an inner join, so a visit whose workplace has no type "1" row drops out of the list.
    q << "   AND C.CUSTCD   = A.CUSTCD"
      << "   AND C.CUSTYP   = '1'";
}

void existsBegin(Query& q, const char* from, bool negated)
{
    q << (negated ? "   AND NOT EXISTS (" : "   AND EXISTS (") << "       " + q.d().existsSelect()
      << QStringLiteral("         FROM %1").arg(QLatin1String(from));
}

void existsEnd(Query& q)
{
    // The limit line belongs inside the parentheses after the probe's conditions, so those must be
    // written before this call.
    q << "           " + q.d().existsLimitLine() << "       )";
}

void secondRoundOf(Query& q, const char* z)
{
    const QString zz = QLatin1String(z);
    // The alias goes in as text because a bound parameter cannot stand for a name.
    q << QStringLiteral("        WHERE %1.PATNUM = A.PATNUM").arg(zz)
      << QStringLiteral("          AND %1.EXMDAT = A.EXMDAT").arg(zz)
      << QStringLiteral("          AND %1.EXMSBK = A.EXMSBK").arg(zz)
      << QStringLiteral("          AND %1.EXMTYP = A.EXMTYP").arg(zz)
      << QStringLiteral("          AND %1.EXMKND = A.EXMKND").arg(zz)
      << QStringLiteral("          AND %1.EXMSEQ = '2'").arg(zz);
}

}  // namespace resultlists
