// The report lists by package, by examination item and by package pattern, and the
// head and visit counts of a workplace.
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVMT_ResultsShared.h"

using db::Handling;
using db::Query;
using namespace resultlists;

namespace {

// The columns of the item and pattern lists; the package list adds IADAMT and AGRTYP.
const char* const kPackageListColumns =
    "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.ORDSEQ, A.STATUS, A.INSUNO,"
    "       A.PKGCOD, A.PKGNME, A.PKGAMT, A.CSTAMT, A.INSAMT, A.CADAMT, A.PADAMT, A.CUSTCD, A.JUGDOT, A.JUGDAT,"
    "       A.CUSTYP, A.PKAGRP, A.EXAMYY, A.RCPTYP, B.RESNO, B.PATNME, B.DEPTNM, C.CUSTNM";

// Serves the two lists that take a sort key. The orders name columns of A and B, so the statement
// must have these aliases in its FROM, and this call has to come after the last condition.
void packageListOrder(Query& q, const QString& sort, const QString& direction)
{
    sortFirstReversed(q, sort, direction,
                      {kReportByDate,
                       kReportByNumber,
                       kReportByName,
                       kReportByWorkplace,
                       kReportByDepartment,
                       {"PKG", "A.PKGNME, B.PATNME, A.PATNUM, A.ORDDAT"}});
}

}  // namespace

// The package is looked up in IMRESVPT and not in A.PKGCOD, so a visit is found by any package
// line it holds, and the PKGCOD shown can differ from the one asked for.
int RIMRESVMT::ListByPackage(const QString& orddat, const QString& orddt2, const QString& exmsbk, const QString& exmtyp,
                             const QString& exmknd, const QString& exmseq, const QString& status, const QString& custcd,
                             const QString& patnum, const QString& pkgcod, const QString& sort,
                             const QString& direction)
{
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.ORDSEQ, A.STATUS, A.INSUNO,"
      << "       A.PKGCOD, A.PKGNME, A.PKGAMT, A.CSTAMT, A.INSAMT, A.CADAMT, A.PADAMT, A.IADAMT, A.CUSTCD,"
      << "       A.JUGDOT, A.JUGDAT, A.CUSTYP, A.PKAGRP, A.EXAMYY, A.AGRTYP, A.RCPTYP, B.RESNO, B.PATNME,"
      << "       B.DEPTNM, C.CUSTNM";
    visitsOfPeriod(q, patnum, exmsbk, exmtyp, exmknd, exmseq, orddat, orddt2);
    q << "   AND A.STATUS   IN ('B', 'D')";
    // Narrows the fixed pair and does not replace it: status 'A' gives an empty list.
    q.opt(status, "   AND A.STATUS   = :STATUS");
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    examineeAndWorkplace(q);
    if (!pkgcod.isEmpty()) {
        // EXISTS keeps a visit to one row even when both 'P0055' and 'P0056' are among its lines;
        // a join would list it twice.
        existsBegin(q, "IMRESVPT Z");
        q << "     WHERE " + visitJoin("Z", "A");
        // The health certificate's package has a companion line of its own.
        q << (pkgcod == QLatin1String("P0055") ? "          AND Z.PKGCOD IN (:PKGCOD, 'P0056')"
                                               : "          AND Z.PKGCOD = :PKGCOD");
        existsEnd(q);
        // Both texts use :PKGCOD, so one bind serves them. Asking for "P0055" finds either line,
        // asking for "P0056" just its own.
        q.bind("PKGCOD", pkgcod);
    }
    packageListOrder(q, sort, direction);
    return readList(q);
}

int RIMRESVMT::ListForItemReport(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                 const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                 const QString& custcd, const QString& patnum, const QString& item)
{
    Query q(Handling::None);
    q << kPackageListColumns << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C"
      << " WHERE A.PATNUM   > ' '";
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
    keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    period(q, orddat, orddt2);
    // Wider than the package lists: a visit of status 'A' is listed here and not there. A null
    // status fails the comparison as 'C' does.
    q << "   AND A.STATUS  <> 'C'";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    examineeAndWorkplace(q);
    existsBegin(q, "IMEXAMMT Z");
    q << "     WHERE " + visitJoin("Z", "A", VisitJoin::Day);
    // Two items are matched by their full code, "TOO" by the first five characters. Any other
    // value adds no condition, so a visit then needs just one examination line of its day,
    // whatever the code.
    if (item == QLatin1String("XRA"))
        q << "          AND Z.EXMCOD = 'G2101'";
    else if (item == QLatin1String("SPU"))
        q << "          AND Z.EXMCOD = 'CY1001SP'";
    else if (item == QLatin1String("TOO"))
        q << "          AND " + q.d().substr("Z.EXMCOD", "1", "5") + " = 'OY007'";
    existsEnd(q);
    q.orderBy("B.PATNME, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

// text stands where the other lists take the kind, but it is looked for in A.PKGCOD. keyParts
// therefore gets an empty kind, which also leaves the marker name EXMKND free for the pattern.
int RIMRESVMT::ListByPackagePattern(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                    const QString& exmtyp, const QString& text, const QString& exmseq,
                                    const QString& status, const QString& custcd, const QString& patnum,
                                    const QString& sort, const QString& direction)
{
    Query q(Handling::None);
    q << kPackageListColumns << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C"
      << " WHERE A.PATNUM   > ' '";
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
    keyParts(q, exmsbk, exmtyp, {}, exmseq);
    period(q, orddat, orddt2);
    q << "   AND A.STATUS   IN ('B', 'D')";
    q.opt(status, "   AND A.STATUS   = :STATUS");
    if (!text.isEmpty()) {
        q << "   AND A.PKGCOD   LIKE :EXMKND";
        // The text may stand anywhere in the code: "005" becomes "%005%" and finds 'P0055'. A % or
        // _ inside the text acts as a wildcard too.
        q.bind("EXMKND", "%" + text + "%");
    }
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    examineeAndWorkplace(q);
    packageListOrder(q, sort, direction);
    return readList(q);
}

int RIMRESVMT::CountByKindGroup(const QString& orddat, const QString& orddt2, const QString& custcd, const QString&)
{
    Query q(Handling::None);
    // One row for the whole workplace, as nothing is grouped. An examinee with first rounds of
    // kinds '01' and '02' adds 1 to each of the three counts. Without a matching visit COUNT1 is
    // 0, but both sums are null.
    q << "SELECT COUNT(DISTINCT A.PATNUM) COUNT1,"
      << "       SUM(CASE A.EXMKND WHEN '02' THEN 0 WHEN '07' THEN 0 ELSE 1 END) COUNT2,"
      << "       SUM(CASE A.EXMKND WHEN '02' THEN 1 WHEN '07' THEN 1 ELSE 0 END) COUNT3"
      << "  FROM IMRESVMT A"
      << " WHERE A.PATNUM   > ' '"
      << "   AND A.EXMKND   > ' '"
      << "   AND A.EXMSEQ   = '1'";
    period(q, orddat, orddt2);
    q << "   AND A.CUSTCD   = :CUSTCD"
      << "   AND A.STATUS   IN ('B', 'D')";
    q.bind("CUSTCD", custcd);
    return readList(q);
}
