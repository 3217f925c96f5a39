// The workplace billing lists: what each workplace owes for the checkups of its
// employees, read from the visits of a period (the examination-date index) with
// their examinee and workplace rows joined by key.
#include "records/claims/ClaimStatements.h"
#include "records/claims/RIMREQUMT.h"

using db::Handling;
using db::Query;

namespace {

// The visits every billing list counts: examined in the period, received or
// judged; kind and round narrow when given.
void billedVisits(Query& q, const QString& orddat, const QString& orddt2, const QString& exmknd,
                  const QString& exmseq)
{
    q << " WHERE A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.STATUS  IN ('B', 'D')";
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
}

// What the workplace pays for visit A: an amount left empty counts 0, so that a
// visit with only one of the two is still billed.
QString workplaceAmount(const db::Dialect& d) { return d.nvl("A.CSTAMT", "0") + " + " + d.nvl("A.CADAMT", "0"); }

// The per-workplace billing list of ordinary ("N") or state-funded ("Y") visits,
// the workplace given compared with the visit's column named.
void billingList(Query& q, const char* natitp, const char* workplaceColumn, const QString& orddat,
                 const QString& orddt2, const QString& exmknd, const QString& exmseq, const QString& custcd,
                 const QString& claimed)
{
    const QString amount = workplaceAmount(q.d());
    q << "SELECT A.EXMKND, A.PKGCOD, A.CUSTCD, A.CRQNUM AS REQNUM, A.EXAMYY, B.POCKET, C.CUSTNM, C.SAUPNO,"
      << "       C.TELNO1, SUM(" + amount + ") AS CSTAMT, SUM(A.CRQAMT) AS CRQAMT, COUNT(*) AS PATNUM"
      << "  FROM IMRESVMT A"
      << "  JOIN IMPATBAT B ON B.PATNUM = A.PATNUM"
      << "  JOIN IMCUSTMT C ON C.CUSTCD = A.CUSTCD AND C.CUSTYP = '1'";
    billedVisits(q, orddat, orddt2, exmknd, exmseq);
    q << "   AND " + amount + " > 0" << QStringLiteral("   AND A.NATITP   = '%1'").arg(QLatin1String(natitp));
    q.opt(custcd, QStringLiteral("   AND A.%1   = :CUSTCD").arg(QLatin1String(workplaceColumn)));
    claims::claimedFilter(q, "A.CRQNUM", claimed);
    q << " GROUP BY C.SAUPNO, A.CUSTCD, A.EXMKND, A.CRQNUM, A.EXAMYY, B.POCKET, C.CUSTNM, A.PKGCOD, C.TELNO1";
    q.orderBy("C.CUSTNM, A.CUSTCD, A.EXMKND");
}

// The visits behind one billing row, with their examinee; the booklet flag is
// compared for ordinary visits only.
void billingExaminees(Query& q, const char* natitp, const QString& orddat, const QString& orddt2,
                      const QString& exmknd, const QString& exmseq, const QString& pkgcod, const QString& custcd,
                      const QString& examyy, const QString& reqnum, const QString* pocket)
{
    const QString amount = workplaceAmount(q.d());
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD, A.PKGNME,"
      << "       A.INSUNO, A.CRQNUM AS REQNUM, " + amount + " AS CSTAMT, A.CRQAMT, A.CADAMT, A.CUSTYP,"
      << "       B.RESNO, B.PATNME"
      << "  FROM IMRESVMT A"
      << "  JOIN IMPATBAT B ON B.PATNUM = A.PATNUM";
    billedVisits(q, orddat, orddt2, exmknd, exmseq);
    q << "   AND " + amount + " > 0" << QStringLiteral("   AND A.NATITP   = '%1'").arg(QLatin1String(natitp))
      << "   AND A.PKGCOD   = :PKGCOD"
      << "   AND A.CUSTCD   = :CUSTCD";
    q.bind("PKGCOD", pkgcod).bind("CUSTCD", custcd);
    q.opt(examyy, "   AND A.EXAMYY   = :EXAMYY");
    if (reqnum.isEmpty())
        q << "   AND " + q.d().isEmpty("A.CRQNUM");
    else
        q.opt(reqnum, "   AND A.CRQNUM   = :REQNUM");
    if (pocket) {
        // The billing list groups examinees without a flag in a row of their own;
        // that row's examinees are the ones listed for any flag but "1".
        if (*pocket == QLatin1String("1"))
            q << "   AND B.POCKET   = '1'";
        else
            q << "   AND (" + q.d().isEmpty("B.POCKET") + " OR B.POCKET <> '1')";
    }
    q.orderBy("B.PATNME, A.PATNUM");
}

}  // namespace

int RIMREQUMT::ListWorkplaceBilling(const QString& orddat, const QString& orddt2, const QString& exmknd,
                                    const QString& exmseq, const QString& custcd, const QString& claimed,
                                    const QString&)
{
    Query q(Handling::None);
    billingList(q, "N", "CUSTCD", orddat, orddt2, exmknd, exmseq, custcd, claimed);
    return readList(q);
}

int RIMREQUMT::ListWorkplaceBillingStateFunded(const QString& orddat, const QString& orddt2, const QString& exmknd,
                                               const QString& exmseq, const QString& custcd,
                                               const QString& claimed, const QString&)
{
    Query q(Handling::None);
    billingList(q, "Y", "CSTCD2", orddat, orddt2, exmknd, exmseq, custcd, claimed);
    return readList(q);
}

int RIMREQUMT::ListWorkplaceBillingExaminees(const QString& orddat, const QString& orddt2, const QString& exmknd,
                                             const QString& exmseq, const QString& pkgcod, const QString& custcd,
                                             const QString& examyy, const QString& reqnum, const QString& pocket,
                                             const QString&)
{
    Query q(Handling::None);
    billingExaminees(q, "N", orddat, orddt2, exmknd, exmseq, pkgcod, custcd, examyy, reqnum, &pocket);
    return readList(q);
}

int RIMREQUMT::ListWorkplaceBillingExamineesStateFunded(const QString& orddat, const QString& orddt2,
                                                        const QString& exmknd, const QString& exmseq,
                                                        const QString& pkgcod, const QString& custcd,
                                                        const QString& examyy, const QString& reqnum,
                                                        const QString&, const QString&)
{
    Query q(Handling::None);
    billingExaminees(q, "Y", orddat, orddt2, exmknd, exmseq, pkgcod, custcd, examyy, reqnum, nullptr);
    return readList(q);
}

int RIMREQUMT::ListWorkplaceExamStatus(const QString& orddat, const QString& orddt2, const QString& exmknd,
                                       const QString& exmseq, const QString& custcd, const QString&,
                                       const QString&)
{
    Query q(Handling::None);
    q << "SELECT A.CUSTCD, A.PKGCOD, COUNT(*) AS PATNUM, SUM(" + workplaceAmount(q.d()) + ") AS CSTAMT,"
      << "       A.CRQDAT, SUM(A.CRQAMT) AS CRQAMT, SUM(A.INSAMT) AS INSAMT, A.URQDAT, SUM(A.URQAMT) AS URQAMT,"
      << "       MIN(A.ORDDAT) AS ORDDAT, MAX(A.ORDDAT) AS ORDDT2, C.CUSTNM, C.SAUPNO"
      << "  FROM IMRESVMT A"
      // The workplace row proper only: a code with rows of other types would count
      // each visit once per row.
      << "  JOIN IMCUSTMT C ON C.CUSTCD = A.CUSTCD AND C.CUSTYP = '1'";
    billedVisits(q, orddat, orddt2, exmknd, exmseq);
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q << " GROUP BY C.CUSTNM, C.SAUPNO, A.CUSTCD, A.PKGCOD, A.CRQDAT, A.URQDAT";
    return readList(q);
}
