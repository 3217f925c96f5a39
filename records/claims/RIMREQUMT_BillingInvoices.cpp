// The claims of the tax invoices: which workplaces have claims to invoice, which
// claims no invoice covers yet, the links of a workplace's invoices, the claims of
// one invoice (its link index) and the invoices with their workplace.
#include "records/claims/RIMREQUMT.h"

using db::Handling;
using db::Query;

namespace {

// The workplace columns the invoice pages show, of workplace row C.
const char* const kInvoiceWorkplace = "C.CUSTNM, C.SAUPNO, C.CEONME, C.ZIPCOD, C.ADDRS1, C.ADDRS2, C.TELNO1, "
                                      "C.UPJONM, C.UPTENM, C.CONTA1, C.RECNUM, C.ZIPCD2, C.ADDRS3, C.ADDRS4, C.CSTCD2";

const char* const kInvoiceClaimColumns =
    "A.REQNUM, A.REQDAT, A.REQTYP, A.CUSTCD, A.CSTAMT, A.REQAMT, A.REQCNT, A.EXMKND, A.PKGCOD, A.RECDAT";

// Claims A of the group claimed in the period, of the workplace when given.
void claimsOfPeriod(Query& q, const QString& reqgrp, const QString& reqdat, const QString& reqdt2,
                    const QString& saupno)
{
    q << " WHERE A.REQGRP   = :REQGRP"
      << "   AND A.REQDAT  >= :REQDAT"
      << "   AND A.REQDAT  <= :REQDT2";
    q.bind("REQGRP", reqgrp).bind("REQDAT", reqdat).bind("REQDT2", reqdt2);
    q.opt(saupno, "   AND A.SAUPNO   = :SAUPNO");
}

// One part of the invoice list: invoices T of the period, the workplace and the
// cancel state asked for.
void invoicesOfPeriod(Query& q, const QString& custcd, const QString& cancelled)
{
    q << "        SELECT T.CUSTCD, T.TAXDAT, T.TAXNUM, T.REQNUM, T.REQAMT, T.TAXAMT, T.REMARK, T.REQCNT, T.PRNDAT,"
      << "               T.PRNCNT, T.RECDAT, T.DELDAT, T.DELEID, T.TAXNO2, T.SAVTYP"
      << "          FROM IMREQTMT T"
      << "         WHERE T.TAXDAT  >= :TAXDAT"
      << "           AND T.TAXDAT  <= :TAXDT2"
      << "           AND T.TAXNUM   > ' '"
      << "           AND " + (cancelled.isEmpty() ? q.d().isEmpty("T.DELDAT") : q.d().notEmpty("T.DELDAT"));
    q.opt(custcd, "           AND T.CUSTCD   = :CUSTCD");
}

}  // namespace

int RIMREQUMT::ListTaxInvoiceWorkplaces(const QString& reqgrp, const QString& reqdat, const QString& reqdt2,
                                        const QString& saupno, const QString&)
{
    Query q(Handling::None);
    const QString workplace = QLatin1String(kInvoiceWorkplace);
    // "N" sorts before "Y": the smallest mark is "Y" only when every claim is invoiced.
    q << "SELECT A.SAUPNO AS CUSTCD, " + workplace + ","
      << "       MIN(CASE WHEN A.TAXNUM > ' ' THEN 'Y' ELSE 'N' END) AS TAXNUM"
      << "  FROM IMREQUMT A"
      << "  JOIN IMCUSTMT C ON C.CUSTCD = A.SAUPNO AND C.CUSTYP = '1'";
    claimsOfPeriod(q, reqgrp, reqdat, reqdt2, saupno);
    q << "   AND A.REQNUM   > ' '"
      << "   AND " + q.d().isEmpty("A.DELDAT") << " GROUP BY A.SAUPNO, " + workplace;
    q.orderBy("C.CUSTNM, A.SAUPNO");
    return readList(q);
}

int RIMREQUMT::ListUninvoicedClaims(const QString& reqgrp, const QString& reqdat, const QString& reqdt2,
                                    const QString& saupno, const QString& taxtyp, const QString&)
{
    Query q(Handling::None);
    q << "SELECT " + QLatin1String(kInvoiceClaimColumns) + ", A.SAUPNO, A.TAXNUM, A.TAXTYP, A.TOOTYP"
      << "  FROM IMREQUMT A";
    claimsOfPeriod(q, reqgrp, reqdat, reqdt2, saupno);
    q << "   AND A.REQNUM   > ' '"
      << "   AND " + q.d().isEmpty("A.DELDAT") << "   AND " + q.d().isEmpty("A.TAXNUM");
    q.opt(taxtyp, "   AND A.TAXTYP   = :TAXTYP");
    q.orderBy("A.EXMKND, A.REQDAT DESC, A.PKGCOD");
    return readList(q);
}

int RIMREQUMT::TaxNumberRange(const QString& reqgrp, const QString& reqdat, const QString& reqdt2,
                              const QString& saupno, const QString&)
{
    Query q(Handling::None);
    q << "SELECT MIN(A.TAXNUM) AS TAXNUM, MAX(A.TAXNUM) AS TAXNO2"
      << "  FROM IMREQUMT A";
    claimsOfPeriod(q, reqgrp, reqdat, reqdt2, saupno);
    q << "   AND A.TAXNUM   > ' '";
    return readAggregate(q, db::AggregateForm::Plain);
}

int RIMREQUMT::ListByTaxInvoice(const QString& reqgrp, const QString& number, const QString& mode)
{
    Query q(Handling::None);
    const bool byLink = mode != QLatin1String("REQ") && mode != QLatin1String("DRQ");
    q << "SELECT " + QLatin1String(kInvoiceClaimColumns) + ", A.TAXNUM, A.TAXTYP, A.TOOTYP"
      << "  FROM IMREQUMT A"
      // By the invoice's link the group is a filter (ListByWorkplace says why).
      << " WHERE " + (byLink ? q.d().filterOnly("A.REQGRP") : QStringLiteral("A.REQGRP")) + " = :REQGRP"
      << "   AND A.REQNUM   > ' '";
    if (mode == QLatin1String("REQ"))
        q << "   AND A.REQNUM   = :NUMBER" << "   AND " + q.d().notEmpty("A.DELDAT");
    else if (mode == QLatin1String("DRQ"))
        q << "   AND A.REQNUM   = :NUMBER" << "   AND A.TAXNUM   > ' '";
    else
        q << "   AND A.TAXNUM   = :NUMBER" << "   AND " + q.d().isEmpty("A.DELDAT");
    q.bind("REQGRP", reqgrp).bind("NUMBER", number);
    q.orderBy("A.EXMKND, A.REQDAT DESC, A.PKGCOD");
    return readList(q);
}

int RIMREQUMT::ListTaxInvoices(const QString& reqgrp, const QString& taxdat, const QString& taxdt2,
                               const QString& custcd, const QString& cancelled)
{
    Query q(Handling::None);
    q << "SELECT Z.CUSTCD, Z.TAXDAT, Z.TAXNUM, Z.REQNUM, Z.REQAMT, Z.TAXAMT, Z.REMARK, Z.REQCNT, Z.PRNDAT,"
      << "       Z.PRNCNT, Z.RECDAT, Z.DELDAT, Z.DELEID, Z.TAXNO2, Z.SAVTYP, " + QLatin1String(kInvoiceWorkplace)
      << "  FROM (";
    // Invoices with a link that a claim carries: each once, however many claims.
    invoicesOfPeriod(q, custcd, cancelled);
    // A cancel unlinks the claims it was issued from: a cancelled invoice is also
    // found by the last claim it billed.
    q << "           AND T.TAXNO2   > ' '"
      << (cancelled.isEmpty()
              ? "           AND EXISTS (SELECT 1 FROM IMREQUMT A WHERE A.TAXNUM = T.TAXNO2"
              : "           AND EXISTS (SELECT 1 FROM IMREQUMT A WHERE (A.TAXNUM = T.TAXNO2 OR A.REQNUM = T.REQNUM)");
    q.opt(reqgrp, "                       AND A.REQGRP   = :REQGRP");
    q << "                      )"
      << "        UNION ALL";
    // Invoices without a link, whatever the group.
    invoicesOfPeriod(q, custcd, cancelled);
    q << "           AND " + q.d().isEmpty("T.TAXNO2") << "       ) Z"
      << "  JOIN IMCUSTMT C ON C.CUSTCD = Z.CUSTCD AND C.CUSTYP = '1'";
    q.bind("TAXDAT", taxdat).bind("TAXDT2", taxdt2);
    q.orderBy("C.CUSTNM, Z.CUSTCD");
    return readList(q);
}
