// The sales ledger: tax invoices and the insurer's claim units with their
// receipts, each query one statement. Invoices are found by their write date (the
// key), receipts by their date (their RECDAT indexes), units by their claim number
// (its index), the claims of an invoice by its link and their visits by the claim
// stamp; the receipt sums of a row are correlated sub-selects on the receipts' key.
#include "platform/core/Settings.h"
#include "platform/db/Transaction.h"
#include "records/claims/ClaimClock.h"
#include "records/claims/ClaimStatements.h"
#include "records/claims/RIMREQTMT.h"

using db::Handling;
using db::Query;

namespace {

// The claim groups billed by tax invoice and those of the corporation's units.
const char* const kInvoiceGroups = "('2', '7', '8')";
const char* const kCorporationGroups = "('1', '3', '5', 'C')";

bool invoiceSide(const QString& kind) { return kind != QLatin1String("INS"); }
bool unitSide(const QString& kind) { return kind != QLatin1String("CST"); }

// The corporation's workplace code as a column of a union branch.
QString corporation(Query& q)
{
    q.bind("CORP", G_CorpCustCode);
    return q.d().castText(":CORP");
}

// Sums and the latest date over the current receipts of invoice T or unit X.
QString invoiceReceipts(const db::Dialect& d, const char* aggregate)
{
    return QStringLiteral("(SELECT %1 FROM IMREQTAT R WHERE R.TAXDAT = T.TAXDAT AND R.TAXNUM = T.TAXNUM AND %2)")
        .arg(QLatin1String(aggregate), d.isEmpty("R.DELDAT"));
}
QString unitReceipts(const db::Dialect& d, const char* aggregate)
{
    return QStringLiteral("(SELECT %1 FROM IMREQUFT F WHERE F.REQKND = X.REQKND AND F.REQNUM = X.REQNUM"
                          " AND F.URQNUM = X.URQNUM AND %2)")
        .arg(QLatin1String(aggregate), d.isEmpty("F.DELDAT"));
}

// The parent workplace D of invoice T, of the parent given.
void parentOf(Query& q, const char* invoice, const QString& cstcd2)
{
    q << QStringLiteral("  JOIN IMCUSTMT D ON D.CUSTCD = %1.CUSTCD").arg(QLatin1String(invoice));
    q.opt(cstcd2, "   AND D.CSTCD2   = :CSTCD2");
}

// Current invoices T with a write date and a serial.
void currentInvoices(Query& q)
{
    q << "   AND T.TAXDAT   > ' '"
      << "   AND T.TAXNUM   > ' '"
      << "   AND " + q.d().isEmpty("T.DELDAT");
}

// The payment kind on receipt R's method: a receipt saved without one is the cash
// or giro it is ("CAS"), as every other list and the closing count it.
void paymentKind(Query& q, const QString& payment)
{
    if (payment == QLatin1String("CAS"))
        q << "   AND (" + q.d().isEmpty("R.RECTYP") + " OR R.RECTYP NOT IN ('3', '5'))";
    else if (payment == QLatin1String("CAR"))
        q << "   AND R.RECTYP   = '5'";
    else if (payment == QLatin1String("BIL"))
        q << "   AND R.RECTYP   = '3'";
}

const char* const kLedgerWorkplace = "E.CUSTNM, E.SAUPNO, E.CEONME, E.ADDRS1, E.ADDRS2, E.TELNO1, E.UPJONM";

// The columns of the workplace E a ledger row is reported under, with its receipt number.
QString ledgerWorkplace(const db::Dialect& d, const char* recnum)
{
    return claims::reportedColumns(d, "E", {"CUSTNM", "SAUPNO", "CEONME", "ADDRS1", "ADDRS2", "TELNO1", "UPJONM", recnum});
}

}  // namespace

int RIMREQTMT::ListLedgerByWriteDate(const QString& from, const QString& to, const QString& cstcd2,
                                     const QString& kind, const QString& reqgrp, const QString& received,
                                     const QString& sort, const QString& direction)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    q << "SELECT W.* FROM ("
      << "SELECT DISTINCT Z.TAXTYP, Z.REQKND, Z.TAXDAT, Z.TAXNUM, Z.REQNUM, Z.REQAMT, Z.TAXAMT, Z.VATAMT, Z.MISAMT,"
      << "       Z.REDAMT, Z.RECAMT, Z.FILENM, Z.RECDAT, Z.CLODAT, Z.PRNDAT, Z.RECTYP, Z.CUSTCD, " +
             ledgerWorkplace(d, "RECNUM")
      << "  FROM (";
    q.bind("FROM", from).bind("TO", to);
    if (invoiceSide(kind)) {
        // One row per invoice and group of its current claims.
        q << "        SELECT Y.REQGRP AS TAXTYP, '' AS REQKND, Y.TAXDAT, Y.TAXNUM, Y.REQNUM, Y.REQAMT, Y.TAXAMT,"
          << "               " + d.nvl("Y.VATSUM", "0") + " AS VATAMT,"
          << "               " + d.nvl("Y.TAXAMT", "0") + " - " + d.nvl("Y.RECSUM", "0") + " - " +
                 d.nvl("Y.VATSUM", "0") + " AS MISAMT,"
          << "               0 AS REDAMT, " + d.nvl("Y.RECSUM", "0") + " AS RECAMT, '' AS FILENM,"
          << "               Y.RECLST AS RECDAT, Y.CLODAT, Y.PRNDAT, Y.RECTYP, D.CSTCD2 AS CUSTCD"
          << "          FROM (SELECT DISTINCT A.REQGRP, T.TAXDAT, T.TAXNUM, T.REQNUM, T.REQAMT, T.TAXAMT, T.CLODAT,"
          << "                       T.PRNDAT, T.RECTYP, T.CUSTCD,"
          << "                       " + invoiceReceipts(d, "SUM(R.VATAMT)") + " AS VATSUM,"
          << "                       " + claims::invoiceReceived(invoiceReceipts(d, "SUM(R.RECAMT)")) + " AS RECSUM,"
          << "                       " + claims::invoiceReceived(invoiceReceipts(d, "MAX(R.RECDAT)"), "T.RECDAT") +
                 " AS RECLST"
          << "                  FROM IMREQTMT T"
          << "                  JOIN IMREQUMT A ON A.TAXNUM = T.TAXNO2 AND " + d.isEmpty("A.DELDAT");
        q.opt(reqgrp, "                   AND A.REQGRP   = :REQGRP");
        q << "                 WHERE T.TAXDAT  >= :FROM"
          << "                   AND T.TAXDAT  <= :TO"
          << "                   AND T.TAXNUM   > ' '"
          << "                   AND " + d.isEmpty("T.DELDAT");
        if (received == QLatin1String("Y"))
            q << "                   AND T.RECDAT   > ' '";
        else if (received == QLatin1String("N"))
            q << "                   AND " + d.nvl("T.TAXAMT", "0") + " <> " + d.nvl("T.RECAMT", "0") + " + " +
                     d.nvl("T.VATAMT", "0");
        q << "               ) Y";
        parentOf(q, "Y", cstcd2);
    }
    if (invoiceSide(kind) && unitSide(kind))
        q << "        UNION ALL";
    if (unitSide(kind)) {
        q << "        SELECT X.REQKND AS TAXTYP, X.REQKND, X.REQNUM AS TAXDAT, X.URQNUM AS TAXNUM, X.REQNUM,"
          << "               X.REQAMT, X.REQAMT AS TAXAMT, X.VATSUM AS VATAMT,"
          << "               " + d.nvl("X.REQAMT", "0") + " - " + d.nvl("X.RECSUM", "0") + " - " +
                 d.nvl("X.VATSUM", "0") + " - " + d.nvl("X.REDAMT", "0") + " AS MISAMT,"
          << "               X.REDAMT, X.RECSUM AS RECAMT, X.FILENM, X.RECLST AS RECDAT, '' AS CLODAT,"
          << "               " + d.substr("X.REQNUM", "1", "8") + " AS PRNDAT, '1' AS RECTYP, " + corporation(q) +
                 " AS CUSTCD"
          << "          FROM (SELECT X.REQKND, X.REQNUM, X.URQNUM, X.REQAMT, X.REDAMT, X.FILENM,"
          << "                       " + unitReceipts(d, "SUM(F.VATAMT)") + " AS VATSUM,"
          << "                       " + unitReceipts(d, "SUM(F.RECAMT)") + " AS RECSUM,"
          << "                       " + unitReceipts(d, "MAX(F.RECDAT)") + " AS RECLST"
          << "                  FROM IMREQUET X"
          << "                 WHERE X.REQKND  IN " + QLatin1String(kCorporationGroups)
          << "                   AND X.FILENM   > ' '"
          << "                   AND " + d.isEmpty("X.DELDAT");
        claims::unitsClaimedIn(q, "X", from, to);
        if (received == QLatin1String("Y"))
            q << "                   AND X.RECDAT   > ' '";
        else if (received == QLatin1String("N"))
            q << "                   AND " + d.isEmpty("X.RECDAT");
        q << "               ) X";
    }
    q << "       ) Z";
    claims::reportedUnder(q, "E");
    q << ") W";
    claims::ledgerOrder(q, sort, direction,
                        {{"ORD", "W.PRNDAT, W.CUSTNM, W.TAXDAT, W.RECDAT, W.TAXNUM, W.TAXTYP, W.REQKND"},
                         {"SAN", "W.SAUPNO, W.PRNDAT, W.TAXDAT, W.RECDAT, W.TAXNUM, W.TAXTYP, W.REQKND"},
                         {"CST", "W.CUSTNM, W.PRNDAT, W.TAXDAT, W.RECDAT, W.TAXNUM, W.TAXTYP, W.REQKND"}});
    return readList(q);
}

int RIMREQTMT::ListLedgerByReceiptDate(const QString& from, const QString& to, const QString& cstcd2,
                                       const QString& kind, const QString& reqgrp, const QString& payment,
                                       const QString& usetyp, const QString& sort, const QString& direction)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    q.bind("FROM", from).bind("TO", to).bind("SPLIT", claims::splitDate());
    q << "SELECT W.* FROM ("
      << "SELECT DISTINCT Z.GRPTYP, Z.TAXTYP, Z.REQKND, Z.TAXDAT, Z.TAXNUM, Z.REQNUM, Z.RECNUM, Z.REQAMT, Z.TAXAMT,"
      << "       Z.VATAMT, Z.MISAMT, Z.REDAMT, Z.RECAMT, Z.FILENM, Z.RECDAT, Z.CLODAT, Z.PRNDAT, Z.RECTYP, " +
             ledgerWorkplace(d, "RECNUM:RECNO2") + ","
      << "       Z.USETYP"
      << "  FROM (";
    // Receipts of invoices written on or after the split date (current) or before it.
    auto invoiceReceipt = [&](const char* grptyp, const char* split) {
        q << QStringLiteral("        SELECT '%1' AS GRPTYP, A.REQGRP AS TAXTYP, '' AS REQKND, T.TAXDAT, T.TAXNUM,")
                 .arg(QLatin1String(grptyp))
          << "               T.REQNUM, R.RECNUM, T.REQAMT, " + d.nvl("R.RECAMT + R.VATAMT", "0") + " AS TAXAMT,"
          << "               " + d.nvl("R.VATAMT", "0") + " AS VATAMT, R.MISAMT, 0 AS REDAMT, R.RECAMT,"
          << "               '' AS FILENM, R.RECDAT, T.CLODAT, T.PRNDAT, T.RECTYP, D.CSTCD2 AS CUSTCD, R.USETYP"
          << "          FROM IMREQTAT R"
          << "          JOIN IMREQTMT T ON T.TAXDAT = R.TAXDAT AND T.TAXNUM = R.TAXNUM"
          << "          JOIN IMREQUMT A ON A.TAXNUM = T.TAXNO2 AND " + d.isEmpty("A.DELDAT");
        // The group a filter of the invoice's claims (ListByWorkplace says why).
        if (reqgrp.isEmpty())
            q << "                         AND " + d.filterOnly("A.REQGRP") + " IN " + QLatin1String(kInvoiceGroups);
        else
            q.opt(reqgrp, "                         AND " + d.filterOnly("A.REQGRP") + " = :REQGRP");
        parentOf(q, "T", cstcd2);
        q << " WHERE R.RECDAT  >= :FROM"
          << "   AND R.RECDAT  <= :TO"
          << "   AND " + d.isEmpty("R.DELDAT");
        currentInvoices(q);
        q << QStringLiteral("   AND T.TAXDAT  %1 :SPLIT").arg(QLatin1String(split));
        paymentKind(q, payment);
        q.opt(usetyp, "   AND R.USETYP   = :USETYP");
    };
    // Receipts of the corporation's units claimed on or after the split date or before it.
    auto unitReceipt = [&](const char* grptyp, const char* split) {
        q << QStringLiteral("        SELECT '%1' AS GRPTYP, X.REQKND AS TAXTYP, X.REQKND, X.REQNUM AS TAXDAT,")
                 .arg(QLatin1String(grptyp))
          << "               X.URQNUM AS TAXNUM, X.REQNUM, F.RECNUM, X.REQAMT,"
          << "               " + d.nvl("F.RECAMT + F.VATAMT", "0") + " AS TAXAMT, F.VATAMT, F.MISAMT, X.REDAMT,"
          << "               F.RECAMT, X.FILENM, F.RECDAT, '' AS CLODAT, " + d.substr("X.REQNUM", "1", "8") +
                 " AS PRNDAT,"
          << "               '1' AS RECTYP, " + corporation(q) + " AS CUSTCD, X.USETYP"
          << "          FROM IMREQUFT F"
          << "          JOIN IMREQUET X ON X.REQKND = F.REQKND AND X.REQNUM = F.REQNUM AND X.URQNUM = F.URQNUM"
          << " WHERE F.RECDAT  >= :FROM"
          << "   AND F.RECDAT  <= :TO"
          << "   AND " + d.isEmpty("F.DELDAT") << "   AND X.REQKND  IN " + QLatin1String(kCorporationGroups)
          << "   AND X.REQNUM   > ' '"
          << QStringLiteral("   AND %1 %2 :SPLIT").arg(d.substr("X.REQNUM", "1", "8"), QLatin1String(split))
          << "   AND X.FILENM   > ' '"
          << "   AND " + d.isEmpty("X.DELDAT");
        q.opt(usetyp, "   AND X.USETYP   = :USETYP");
    };
    bool first = true;
    auto next = [&] {
        if (!first)
            q << "        UNION ALL";
        first = false;
    };
    if (invoiceSide(kind)) {
        next();
        invoiceReceipt("1", ">=");
        next();
        invoiceReceipt("2", "<");
        // The small-workplace units keep their amounts on the unit: always current.
        next();
        q << "        SELECT '1' AS GRPTYP, 'A' AS TAXTYP, X.REQKND, X.REQNUM AS TAXDAT, X.URQNUM AS TAXNUM,"
          << "               X.REQNUM, 0 AS RECNUM, X.REQAMT, X.REQAMT AS TAXAMT, 0 AS VATAMT,"
          << "               X.REQAMT - X.REDAMT - X.RECAMT AS MISAMT, 0 AS REDAMT, X.RECAMT, '' AS FILENM,"
          << "               X.RECDAT, '' AS CLODAT, " + d.substr("X.REQNUM", "1", "8") + " AS PRNDAT,"
          << "               '1' AS RECTYP, X.CUSTCD, X.USETYP"
          << "          FROM IMREQUET X"
          << " WHERE X.REQKND   = 'A'"
          << "   AND X.RECDAT  >= :FROM"
          << "   AND X.RECDAT  <= :TO"
          << "   AND X.REQNUM   > ' '"
          << "   AND X.FILENM   > ' '"
          << "   AND " + d.isEmpty("X.DELDAT");
        q.opt(usetyp, "   AND X.USETYP   = :USETYP");
    }
    if (unitSide(kind)) {
        next();
        unitReceipt("1", ">=");
        next();
        unitReceipt("2", "<");
    }
    q << "       ) Z";
    claims::reportedUnder(q, "E");
    q << ") W";
    claims::ledgerOrder(q, sort, direction,
                        {{"ORD", "W.RECDAT, W.CUSTNM, W.TAXDAT, W.TAXNUM, W.RECNUM, W.TAXTYP, W.REQKND"},
                         {"SAN", "W.SAUPNO, W.PRNDAT, W.TAXDAT, W.RECDAT, W.TAXNUM, W.RECNUM, W.TAXTYP, W.REQKND"},
                         {"CST", "W.CUSTNM, W.PRNDAT, W.TAXDAT, W.RECDAT, W.TAXNUM, W.RECNUM, W.TAXTYP, W.REQKND"}},
                        "W.GRPTYP, ");
    // The receipts reach their invoices by key (ListWorkplaceReceipts says why).
    const db::IndexLookupScope byKeys;
    return readList(q);
}

int RIMREQTMT::ReceiptDateRange(const QString& from, const QString& to, const QString& cstcd2, const QString& kind)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    q.bind("FROM", from).bind("TO", to);
    q << "SELECT MIN(Z.RECDAT) AS ORDDAT, MAX(Z.RECDAT) AS ORDDT2"
      << "  FROM (";
    if (invoiceSide(kind)) {
        // Invoices of workplace claims, linked by their own key, with a visit of a
        // workplace (billed to the parent given).
        q << "        SELECT DISTINCT T.RECDAT"
          << "          FROM IMREQTMT T"
          << "          JOIN IMREQUMT A ON A.TAXNUM = " + d.concat({"T.TAXDAT", "T.TAXNUM"}) + " AND A.REQGRP = '2'"
          << "          JOIN IMRESVMT V ON V.CRQNUM = A.REQNUM AND V.PATNUM > ' '"
          << "          JOIN IMCUSTMT C ON C.CUSTCD = V.CUSTCD";
        q.opt(cstcd2, "                         AND C.CSTCD2   = :CSTCD2");
        q << "         WHERE T.RECDAT  >= :FROM"
          << "           AND T.RECDAT  <= :TO";
        currentInvoices(q);
    }
    if (invoiceSide(kind) && unitSide(kind))
        q << "        UNION ALL";
    if (unitSide(kind)) {
        q << "        SELECT DISTINCT X.RECDAT"
          << "          FROM IMREQUET X"
          << "         WHERE X.REQKND  IN ('1', '3', '5')"
          << "           AND X.RECDAT  >= :FROM"
          << "           AND X.RECDAT  <= :TO"
          << "           AND X.REQNUM   > ' '"
          << "           AND X.FILENM   > ' '"
          << "           AND " + d.isEmpty("X.DELDAT")
          << "           AND EXISTS (SELECT 1 FROM IMRESVMT V WHERE V.URQNUM = X.REQNUM AND V.PATNUM > ' ')";
    }
    q << "       ) Z";
    return readList(q);
}

int RIMREQTMT::ListInvoicedWorkplaces(const QString& from, const QString& to, const QString& custcd,
                                      const QString& reqgrp)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    q << "SELECT W.* FROM ("
      << "SELECT DISTINCT P.CUSTCD, P.CUSTNM, P.SAUPNO, P.CEONME, P.ADDRS1, P.ADDRS2, P.TELNO1, P.RECNUM"
      << "  FROM IMREQTMT T"
      << "  JOIN IMREQUMT A ON A.TAXNUM = " + d.concat({"T.TAXDAT", "T.TAXNUM"});
    q.opt(reqgrp, "   AND A.REQGRP   = :REQGRP");
    q << "  JOIN IMCUSTMT D ON D.CUSTCD = T.CUSTCD"
      << "  JOIN IMCUSTMT P ON P.CUSTCD = D.CSTCD2";
    q.opt(custcd, "   AND P.CUSTCD   = :CUSTCD");
    q << " WHERE T.TAXDAT  >= :FROM"
      << "   AND T.TAXDAT  <= :TO"
      << "   AND T.TAXNUM   > ' '"
      << "   AND " + d.isEmpty("T.DELDAT") << ") W";
    q.bind("FROM", from).bind("TO", to);
    q.orderBy("W.CUSTNM, W.CUSTCD");
    // The claims are found by the invoice's number built from its two key columns:
    // without statistics the planner expects one invoice and reads the group's
    // claims once for each; hashed, they are read once.
    const db::HashJoinScope byHash;
    return readList(q);
}

int RIMREQTMT::ListByWorkplace(const QString& from, const QString& to, const QString& cstcd2)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    q << "SELECT '1' AS TAXTYP, '' AS REQKND, T.TAXDAT, T.TAXNUM, T.REQAMT, T.TAXAMT, T.VATAMT,"
      << "       T.TAXAMT - T.RECAMT - T.VATAMT AS MISAMT, 0 AS REDAMT, T.RECAMT, '' AS FILENM, T.RECDAT,"
      << "       T.CLODAT, T.PRNDAT, T.RECTYP, MIN(V.ORDDAT) AS ORDDAT, MAX(V.ORDDAT) AS ORDDT2"
      << "  FROM IMREQTMT T"
      // The claims by the invoice's link alone, the group a filter: sought by the
      // group, each invoice would read every claim of it.
      << "  JOIN IMREQUMT A ON A.TAXNUM = T.TAXNO2 AND " + d.filterOnly("A.REQGRP") + " = '2'"
      << "  JOIN IMRESVMT V ON V.CRQNUM = A.REQNUM AND V.PATNUM > ' '"
      << "  JOIN IMCUSTMT C ON C.CUSTCD = V.CUSTCD";
    q.opt(cstcd2, "   AND C.CSTCD2   = :CSTCD2");
    q << " WHERE T.TAXDAT  >= :FROM"
      << "   AND T.TAXDAT  <= :TO"
      << "   AND T.TAXNUM   > ' '"
      << "   AND " + d.isEmpty("T.DELDAT")
      << " GROUP BY T.TAXDAT, T.TAXNUM, T.REQAMT, T.TAXAMT, T.RECAMT, T.RECDAT, T.CLODAT, T.VATAMT, T.PRNDAT,"
      << "          T.RECTYP, V.CUSTCD";
    q.bind("FROM", from).bind("TO", to);
    q.orderBy("T.RECDAT DESC, T.TAXDAT, T.TAXNUM");
    return readList(q);
}

int RIMREQTMT::ListWorkplaceReceipts(const QString& from, const QString& to, const QString& cstcd2,
                                     const QString& sort, const QString& direction)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    // The years and the split date follow the to date, not the clock.
    const int year = to.left(4).toInt();
    q.bind("FROM", from).bind("TO", to);
    q.bind("THISYEAR", QString::number(year)).bind("LASTYEAR", QString::number(year - 1));
    q.bind("SPLIT", QString::number(year) + QStringLiteral("0301"));
    q << "SELECT Z.TAXTYP, Z.REQKND, Z.TAXDAT, Z.TAXNUM, Z.REQAMT, Z.TAXAMT, Z.VATAMT, Z.MISAMT, Z.REDAMT, Z.RECAMT,"
      << "       Z.FILENM, Z.RECDAT, Z.CLODAT, Z.PRNDAT, Z.RECTYP, " + QLatin1String(kLedgerWorkplace) + ","
      << "       E.RECNUM, Z.ORDDAT, Z.ORDDT2"
      << "  FROM (";
    auto branch = [&](const char* reqknd, const char* examyy, const char* printed) {
        q << QStringLiteral("        SELECT '1' AS TAXTYP, '%1' AS REQKND, T.TAXDAT, T.TAXNUM, T.REQAMT,")
                 .arg(QLatin1String(reqknd))
          << "               R.RECAMT + R.VATAMT AS TAXAMT, R.VATAMT, R.MISAMT, 0 AS REDAMT, R.RECAMT, '' AS FILENM,"
          << "               R.RECDAT, T.CLODAT, T.PRNDAT, T.RECTYP, V.CUSTCD, MIN(V.ORDDAT) AS ORDDAT,"
          << "               MAX(V.ORDDAT) AS ORDDT2"
          // CROSS JOIN keeps SQLite to this order, from the receipts of the period
          // through their invoices and claims to the claims' visits; without it
          // SQLite goes from every claim's visits to every receipt.
          << "          FROM IMREQTAT R"
          << "         CROSS JOIN IMREQTMT T"
          << "         CROSS JOIN IMREQUMT A"
          << "         CROSS JOIN IMRESVMT V"
          << "         WHERE R.RECDAT  >= :FROM"
          << "           AND R.RECDAT  <= :TO"
          << "           AND " + d.isEmpty("R.DELDAT")
          << "           AND T.TAXDAT   = R.TAXDAT"
          << "           AND T.TAXNUM   = R.TAXNUM"
          << "           AND A.TAXNUM   = T.TAXNO2"
          // The group a filter of the invoice's claims (ListByWorkplace says why).
          << "           AND " + d.filterOnly("A.REQGRP") + " = '2'"
          << "           AND " + d.isEmpty("A.DELDAT")
          << "           AND V.CRQNUM   = A.REQNUM"
          << "           AND V.PATNUM   > ' '"
          << QStringLiteral("           AND V.EXAMYY   = :%1").arg(QLatin1String(examyy));
        currentInvoices(q);
        if (printed)
            q << QStringLiteral("           AND T.PRNDAT  %1 :SPLIT").arg(QLatin1String(printed));
        // Each receipt a row of its own, even when two are alike in every amount.
        q << "         GROUP BY T.TAXDAT, T.TAXNUM, T.REQAMT, T.TAXAMT, T.CLODAT, T.PRNDAT, T.RECTYP, R.MISAMT,"
          << "                  R.RECAMT, R.RECDAT, R.VATAMT, R.RECNUM, V.CUSTCD";
    };
    branch("1", "THISYEAR", nullptr);
    q << "        UNION ALL";
    branch("1", "LASTYEAR", ">=");
    q << "        UNION ALL";
    branch("2", "LASTYEAR", "<");
    // The visited workplace, and the parent it is billed to, read once a row after
    // its visits are grouped, not once a visit.
    q << "       ) Z"
      << "  JOIN IMCUSTMT E ON E.CUSTCD = Z.CUSTCD";
    q.opt(cstcd2, "   AND E.CSTCD2   = :CSTCD2");
    claims::ledgerOrder(q, sort, direction,
                        {{"ORD", "Z.RECDAT, E.CUSTNM, Z.TAXDAT, Z.TAXNUM"},
                         {"SAN", "E.SAUPNO, Z.PRNDAT, Z.TAXDAT, Z.RECDAT, Z.TAXNUM"},
                         {"CST", "E.CUSTNM, Z.PRNDAT, Z.TAXDAT, Z.RECDAT, Z.TAXNUM"}},
                        "Z.TAXTYP, Z.REQKND, ");
    // Each receipt reaches one invoice by its key and a few claims by its link: on a
    // server still without statistics, its invoices would be read whole for each
    // receipt and a year's visits sorted to be grouped.
    const db::IndexLookupScope byKeys;
    return readList(q);
}

int RIMREQTMT::ListTaxInvoicePeriods(const QString& from, const QString& to)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    q << "SELECT P.TAXDAT, P.TAXNUM, P.REQGRP, P.ORDDAT, P.ORDDT2 FROM ("
      << "SELECT A.TAXDAT, A.TAXNUM, B.REQGRP, MIN(C.ORDDAT) ORDDAT, MAX(C.ORDDAT) ORDDT2"
      << "  FROM IMREQTMT A, IMREQUMT B, IMRESVMT C"
      << " WHERE A.TAXDAT  >= :FROM"
      << "   AND A.TAXDAT  <= :TO"
      << "   AND " + d.isEmpty("A.DELDAT") << "   AND B.REQGRP   = '2'"
      << "   AND B.TAXNUM   = A.TAXNO2"
      << "   AND C.PATNUM   > ' '"
      << "   AND C.EXMSEQ   > ' '"
      << "   AND C.STATUS   IN ('B', 'D')"
      << "   AND C.CRQNUM   = B.REQNUM"
      << " GROUP BY A.TAXDAT, A.TAXNUM, B.REQGRP"
      << " UNION ALL"
      << "SELECT A.TAXDAT, A.TAXNUM, B.REQGRP, MIN(C.STADAT) ORDDAT, MAX(C.ENDDAT) ORDDT2"
      << "  FROM IMREQTMT A, IMREQUMT B, IMREQEMT C"
      << " WHERE A.TAXDAT  >= :FROM"
      << "   AND A.TAXDAT  <= :TO"
      << "   AND " + d.isEmpty("A.DELDAT") << "   AND B.REQGRP   IN ('7', '8')"
      << "   AND B.TAXNUM   = A.TAXNO2"
      << "   AND C.REQGRP   = B.REQGRP"
      << "   AND C.REQNUM   = B.REQNUM"
      << " GROUP BY A.TAXDAT, A.TAXNUM, B.REQGRP"
      << ") P";
    q.bind("FROM", from).bind("TO", to);
    q.orderBy("P.TAXDAT, P.TAXNUM, P.REQGRP");
    return readList(q);
}
