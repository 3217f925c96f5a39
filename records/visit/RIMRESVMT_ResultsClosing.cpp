// Claim totals and date ranges, the workplace statement lines and the visit the
// daily closing stamps.
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVMT_ResultsShared.h"
#include "records/visit/VisitRules.h"

using db::Handling;
using db::Query;
using namespace resultlists;

int RIMRESVMT::SumClaimAmount(const QString& orddat, const QString& orddt2, const QString& group, const QString& reqnum,
                              const QString& target)
{
    const bool workplace = target == QLatin1String("CST");
    const bool oral = target == QLatin1String("TOO");
    // The branch further down picks the matching number column, so the two choices must change
    // together: CRQAMT goes with CRQNUM, TRQAMT with TRQNUM, and any other target sums URQAMT by
    // URQNUM.
    const char* amount = workplace ? "A.CRQAMT" : oral ? "A.TRQAMT" : "A.URQAMT";
    Query q(Handling::None);
    // The claim record takes the total as its amount: "0" when no visit carries the number.
    q << QStringLiteral("SELECT %1 REQAMT").arg(q.d().nvl(QStringLiteral("SUM(%1)").arg(QLatin1String(amount)), "0"))
      << "  FROM IMRESVMT A"
      << " WHERE A.PATNUM   > ' '";
    period(q, orddat, orddt2);
    // A cancelled visit is no part of any claim, whatever stamp it kept.
    q << "   AND A.STATUS  <> 'C'";
    if (workplace) {
        q << "   AND A.CRQNUM   = :REQNUM";
    } else if (oral) {
        q << "   AND A.TRQNUM   = :REQNUM";
    } else {
        // Only this branch looks at the group: "3" selects by kind, every other value by a package
        // code with 02, 03 or 07 anywhere in it, so 'P0255' would count. The brackets matter: AND
        // binds tighter than OR, and without them a code with 03 alone would let in visits of
        // other periods and claims.
        if (group == QLatin1String("3"))
            q << "   AND A.EXMKND   IN ('04', '14')";
        else
            q << "   AND (A.PKGCOD LIKE '%02%'"
              << "        OR A.PKGCOD LIKE '%03%'"
              << "        OR A.PKGCOD LIKE '%07%')";
        q << "   AND A.URQNUM   = :REQNUM";
    }
    // Every branch above uses :REQNUM, so one bind serves them all. An empty number is compared as
    // it is, not skipped.
    q.bind("REQNUM", reqnum);
    // A SUM without GROUP BY gives one row even when no visit matches, and the NULL in that row is
    // what nvl replaces.
    return readAggregate(q, db::AggregateForm::Plain);
}

// The selector for CRQNUM is "CRQ" here, not "CST" as in SumClaimAmount and TaxInvoiceDateRange;
// "CST" would fall through to URQNUM. When no visit matches, the one row holds two NULL dates.
int RIMRESVMT::ClaimDateRange(const QString& reqnum, const QString& selector)
{
    Query q(Handling::None);
    q << "SELECT MIN(A.ORDDAT) ORDDAT, MAX(A.ORDDAT) ORDDT2"
      << "  FROM IMRESVMT A"
      << " WHERE A.PATNUM   > ' '"
      << "   AND A.STATUS   IN ('B', 'D')"
      << (selector == QLatin1String("CRQ")   ? "   AND A.CRQNUM   = :REQNUM"
          : selector == QLatin1String("TOO") ? "   AND A.TRQNUM   = :REQNUM"
                                             : "   AND A.URQNUM   = :REQNUM");
    q.bind("REQNUM", reqnum);
    return readList(q);
}

// Goes from the invoice to the visits in three steps: TAXDAT and TAXNUM find the row of A, its
// TAXNO2 finds the rows of B in the group by their TAXNUM, and their REQNUM finds the visits. An
// invoice row with DELDAT filled yields no dates.
int RIMRESVMT::TaxInvoiceDateRange(const QString& taxdat, const QString& taxnum, const QString& group,
                                   const QString& target)
{
    Query q(Handling::None);
    // Decides both the index named for C and the column that joins C to B, so a change to one of
    // these choices has to be made in the other too.
    const bool workplace = target == QLatin1String("CST");
    // The visits by their claim number: on a file whose statistics count the many
    // unclaimed visits as one number, the planner would rather scan the visits.
    q << "SELECT MIN(C.ORDDAT) ORDDAT, MAX(C.ORDDAT) ORDDT2"
      << "  FROM IMREQTMT A, IMREQUMT B, " +
             q.d().indexedBy(QStringLiteral("IMRESVMT C"), workplace ? QStringLiteral("IMRESVMT_CRQY")
                                                                    : QStringLiteral("IMRESVMT_URQ"))
      << " WHERE A.TAXDAT   = :TAXDAT"
      << "   AND A.TAXNUM   = :TAXNUM"
      << "   AND " + q.d().isEmpty("A.DELDAT") << "   AND B.REQGRP   = :REQGRP"
      << "   AND B.TAXNUM   = A.TAXNO2"
      << "   AND C.PATNUM   > ' '"
      << "   AND C.EXMSEQ   > ' '"
      << "   AND C.STATUS   IN ('B', 'D')"
      << (workplace ? "   AND C.CRQNUM   = B.REQNUM" : "   AND C.URQNUM   = B.REQNUM");
    q.bind("TAXDAT", taxdat).bind("TAXNUM", taxnum).bind("REQGRP", group);
    return readAggregate(q, db::AggregateForm::OneElement);
}

// Follows the same way from invoice to claim as TaxInvoiceDateRange, but takes the range from
// STADAT and ENDDAT in IMREQEMT, not from visits. Two rows running from the 1st to the 10th and
// from the 5th to the 20th give the 1st to the 20th. C is joined by group and number, so that the
// same number in the other group is not mixed in.
int RIMRESVMT::TaxInvoicePeriod(const QString& taxdat, const QString& taxnum)
{
    Query q(Handling::None);
    q << "SELECT MIN(C.STADAT) ORDDAT, MAX(C.ENDDAT) ORDDT2"
      << "  FROM IMREQTMT A, IMREQUMT B, IMREQEMT C"
      << " WHERE A.TAXDAT   = :TAXDAT"
      << "   AND A.TAXNUM   = :TAXNUM"
      << "   AND " + q.d().isEmpty("A.DELDAT") << "   AND B.REQGRP   IN ('7', '8')"
      << "   AND B.TAXNUM   = A.TAXNO2"
      << "   AND C.REQGRP   = B.REQGRP"
      << "   AND C.REQNUM   = B.REQNUM";
    q.bind("TAXDAT", taxdat).bind("TAXNUM", taxnum);
    return readAggregate(q, db::AggregateForm::OneElement);
}

int RIMRESVMT::ListByCompanyClaim(const QString& reqnum, const QString& orddat, const QString& orddt2,
                                  const QString& custcd, const QString&)
{
    Query q(Handling::None);
    // CRQAMT is read under the name CSTAMT: a caller finds the claimed amount there, not the
    // visit's own CSTAMT.
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD, A.PKGNME,"
      << "       A.CRQAMT CSTAMT, B.RESNO, B.PATNME, B.EMPNUM"
      << "  FROM IMRESVMT A, IMPATBAT B"
      << " WHERE A.PATNUM   > ' '";
    // Without a start date orddt2 is ignored too, and the visits of a claim number are found on
    // whatever day they fall.
    if (!orddat.isEmpty())
        period(q, orddat, orddt2);
    q << "   AND A.STATUS   IN ('B', 'D')";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q.opt(reqnum, "   AND A.CRQNUM   = :REQNUM");
    // Drops NULL amounts as well as zero, as a comparison with NULL is not true.
    q << "   AND A.CRQAMT   > 0";
    examinee(q, Resident::Any);
    q.orderBy("A.ORDDAT, B.PATNME, A.PATNUM");
    return readList(q);
}

int RIMRESVMT::ListForClosing(const VisitKey& key, const QString& orddat, const QString& state)
{
    Query q(Handling::None);
    // Outer joins: the closing stamps every received visit of its day, also one
    // whose examinee or workplace row is missing.
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.ORDSEQ, A.STATUS,"
      << "       A.INSUNO, A.PKGCOD, A.PKGNME, A.PKGAMT, A.CSTAMT, A.INSAMT, A.CADAMT, A.PADAMT, A.HEPTYP,"
      << "       A.EKGTYP, A.PAPTYP, A.INSTP1, A.INSTP2, A.CRQNUM, A.CRQDAT, A.CRQAMT, A.URQNUM, A.URQDAT,"
      << "       A.URQAMT, A.CUSTCD, A.INSCOD, A.JUGTYP, A.REQDAT, A.JUGDAT, A.JUGDOT, A.MAGDAT, A.MAGAID,"
      << "       A.CONTYP, B.RESNO, B.PATNME, B.EMPNUM, B.DEPTNM, B.IPSADT, B.JNIPDT, C.CUSTNM"
      << "  FROM IMRESVMT A"
      << "  LEFT JOIN IMPATBAT B ON B.PATNUM = A.PATNUM"
      << "  LEFT JOIN IMCUSTMT C ON C.CUSTCD = A.CUSTCD AND C.CUSTYP = '1'";
    // These conditions stay on A alone. One on B or C would reject the NULLs of a missing row and
    // undo the outer join, which is also why the test of C.CUSTYP belongs in its ON.
    q << " WHERE A.PATNUM   = :PATNUM"
      << "   AND A.EXMDAT   = :EXMDAT"
      << "   AND A.EXMSBK   = :EXMSBK"
      << "   AND A.EXMTYP   = :EXMTYP"
      << "   AND A.EXMKND   = :EXMKND"
      << "   AND A.EXMSEQ   = :EXMSEQ"
      << "   AND A.ORDDAT   = :ORDDAT"
      << "   AND A.STATUS   IN ('B', 'D')";
    // The day comes from its own parameter, so a visit whose key matches but whose ORDDAT differs
    // is not read.
    q.bind("PATNUM", key.PATNUM)
        .bind("EXMDAT", key.EXMDAT)
        .bind("EXMSBK", key.EXMSBK)
        .bind("EXMTYP", key.EXMTYP)
        .bind("EXMKND", key.EXMKND)
        .bind("EXMSEQ", key.EXMSEQ)
        .bind("ORDDAT", orddat);
    // An empty condition means no narrowing by MAGDAT. It has to be tested for, as an AND with
    // nothing behind it would break the statement.
    const QString closing = ClosingReadCondition(q.d(), state, "A.MAGDAT");
    if (!closing.isEmpty())
        q << "   AND " + closing;
    q.orderBy("B.PATNME, A.PATNUM");
    return readList(q);
}
