// The receipt lists of the sales ledger and the lists the daily closing stamps:
// invoices by their write date (the key), units by their claim number or receipt
// date, receipts by their date; each one statement.
#include "platform/core/Settings.h"
#include "records/claims/ClaimClock.h"
#include "records/claims/ClaimStatements.h"
#include "records/claims/RIMREQTMT.h"

using db::Handling;
using db::Query;

namespace {

// The closing mode on a row's MAGDAT: "Y" closed rows, "N" open rows, else both.
void closingMode(Query& q, const char* column, const QString& mode)
{
    // The condition is appended as a further "AND", so the branch calling this must already have
    // its WHERE and a first condition. The column name goes into the SQL as text and therefore has
    // to be a literal from the code. A mode other than "Y" or "N" adds nothing, which leaves
    // closed and open rows in.
    if (mode == QLatin1String("Y"))
        q << "   AND " + q.d().notEmpty(QLatin1String(column));
    else if (mode == QLatin1String("N"))
        q << "   AND " + q.d().isEmpty(QLatin1String(column));
}

// Returns SQL text for a select list, not the code itself, and binds the parameter that text
// refers to. The text belongs only in the query passed in. Repeated calls on one query bind the
// same value under the same name.
QString corporationCode(Query& q)
{
    // In a select list the parameter has no column beside it to take a type from, hence the cast
    // to text below.
    q.bind("CORP", G_CorpCustCode);
    return q.d().castText(":CORP");
}

// Shared by both closing lists, so that units and their receipts are drawn from the same groups.
// Group "A" is not among them: small-workplace units registered by hand appear in neither list.
const char* const kClosingUnitGroups = "('1', '3', '5', 'C')";

}  // namespace

int RIMREQTMT::ListKeysByWorkplace(const QString& from, const QString& to, const QString& custcd)
{
    Query q(Handling::None);
    // The key makes each row distinct.
    q << "SELECT TAXDAT, TAXNUM"
      << "  FROM IMREQTMT"
      << " WHERE TAXDAT  >= :FROM"
      << "   AND TAXDAT  <= :TO"
      << "   AND TAXNUM   > ' '"
      << "   AND CUSTCD   = :CUSTCD"
      << "   AND " + q.d().isEmpty("DELDAT");
    q.bind("FROM", from).bind("TO", to).bind("CUSTCD", custcd);
    // Only the date runs backwards; within a date the serials ascend: 20240305/0001,
    // 20240305/0002, then 20240304/0001.
    q.orderBy("TAXDAT DESC, TAXNUM");
    return readList(q);
}

// The inner join to IMCUSTMT drops a unit whose workplace is not registered, unlike the closing
// lists, which keep such a unit with empty workplace columns.
int RIMREQTMT::ListUnitReceipts(const QString& from, const QString& to, const QString& custcd,
                                const QString& reqknd)
{
    Query q(Handling::None);
    // MISAMT is worked out from the sums stored on the unit, not from its receipt rows as in
    // ListForClosing: 100000 claimed, 5000 recovered and 80000 received leave 15000.
    q << "SELECT X.REQKND, X.REQNUM, X.URQNUM, X.REQAMT, X.REQCNT, X.REQAMT - X.REDAMT - X.RECAMT AS MISAMT,"
      << "       X.REDAMT, X.RECAMT, X.FILENM, X.RECDAT, X.CUSTCD, " + q.d().substr("X.REQNUM", "1", "8") +
             " AS PRNDAT, C.CUSTNM"
      << "  FROM IMREQUET X"
      << "  JOIN IMCUSTMT C ON C.CUSTCD = X.CUSTCD"
      << " WHERE X.REQKND   = :REQKND"
      << "   AND X.REQNUM   > ' '"
      << "   AND X.RECDAT  >= :FROM"
      << "   AND X.RECDAT  <= :TO"
      << "   AND " + q.d().isEmpty("X.DELDAT");
    q.bind("REQKND", reqknd).bind("FROM", from).bind("TO", to);
    q.opt(custcd, "   AND X.CUSTCD   = :CUSTCD");
    q.orderBy("C.CUSTNM, X.RECDAT DESC, X.REQNUM");
    return readList(q);
}

int RIMREQTMT::ListForClosing(const QString& from, const QString& to, const QString& mode, const QString& target)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    q.bind("FROM", from).bind("TO", to);
    // The join to the claims yields one row per claim, and DISTINCT folds them: three claims of
    // group "2" become one row. An invoice with claims of groups "2" and "7" stays as two rows,
    // each with the invoice's full TAXAMT and MISAMT, so adding up the rows would count it twice.
    q << "SELECT W.* FROM ("
      << "SELECT DISTINCT Z.TAXTYP, Z.REQKND, Z.TAXDAT, Z.TAXNUM, Z.REQNUM, Z.TAXAMT, Z.MISAMT, Z.FILENM, Z.CUSTCD,"
      << "       " + claims::reportedColumns(d, "C", {"CUSTNM", "SAUPNO", "ADDRS1", "ADDRS2"}) + ", Z.MAGDAT"
      << "  FROM (";
    // Claims are found through TAXNO2, not the invoice's own key, so a re-issue finds the claims
    // of the invoice it was made from. An invoice without a current linked claim yields no row.
    // SUM over no receipts is null, and nvl turns it into 0 so that the whole amount stays
    // outstanding.
    if (target != QLatin1String("INS")) {
        // One row per invoice and group of its current claims.
        q << "        SELECT A.REQGRP AS TAXTYP, '' AS REQKND, T.TAXDAT, T.TAXNUM, T.REQNUM, T.TAXAMT,"
          << "               " + d.nvl("T.TAXAMT", "0") + " - " +
                 d.nvl(claims::invoiceReceived("(SELECT SUM(R.RECAMT) FROM IMREQTAT R WHERE R.TAXDAT = T.TAXDAT"
                                               " AND R.TAXNUM = T.TAXNUM AND " +
                                               d.isEmpty("R.DELDAT") + ")"),
                       "0") +
                 " - " +
                 d.nvl("(SELECT SUM(R.VATAMT) FROM IMREQTAT R WHERE R.TAXDAT = T.TAXDAT AND R.TAXNUM = T.TAXNUM AND " +
                           d.isEmpty("R.DELDAT") + ")",
                       "0") +
                 " AS MISAMT,"
          << "               '' AS FILENM, D.CSTCD2 AS CUSTCD, T.MAGDAT"
          << "          FROM IMREQTMT T"
          << "          JOIN IMREQUMT A ON A.TAXNUM = T.TAXNO2 AND " + d.isEmpty("A.DELDAT")
          << "          JOIN IMCUSTMT D ON D.CUSTCD = T.CUSTCD"
          << "         WHERE T.TAXDAT  >= :FROM"
          << "           AND T.TAXDAT  <= :TO"
          << "           AND T.TAXNUM   > ' '"
          << "           AND " + d.isEmpty("T.DELDAT");
        closingMode(q, "T.MAGDAT", mode);
    }
    // Both halves must list the same columns in the same order, since UNION ALL matches them by
    // position.
    if (target.isEmpty())
        q << "        UNION ALL";
    // With target "INS" this half stands alone, so its own aliases must supply the names the outer
    // select reads. MISAMT also takes off the recovery: 100000 claimed, 70000 received, 1000 fees
    // and 9000 REDAMT leave 20000.
    if (target != QLatin1String("CST")) {
        // The corporation's written units claimed in the period.
        q << "        SELECT X.REQKND AS TAXTYP, X.REQKND, X.REQNUM AS TAXDAT, X.URQNUM AS TAXNUM, X.REQNUM,"
          << "               X.REQAMT AS TAXAMT,"
          << "               " + d.nvl("X.REQAMT", "0") + " - " +
                 d.nvl("(SELECT SUM(F.RECAMT) FROM IMREQUFT F WHERE F.REQKND = X.REQKND AND F.REQNUM = X.REQNUM"
                       " AND F.URQNUM = X.URQNUM AND " +
                           d.isEmpty("F.DELDAT") + ")",
                       "0") +
                 " - " +
                 d.nvl("(SELECT SUM(F.VATAMT) FROM IMREQUFT F WHERE F.REQKND = X.REQKND AND F.REQNUM = X.REQNUM"
                       " AND F.URQNUM = X.URQNUM AND " +
                           d.isEmpty("F.DELDAT") + ")",
                       "0") +
                 " - " + d.nvl("X.REDAMT", "0") + " AS MISAMT,"
          << "               X.FILENM, " + corporationCode(q) + " AS CUSTCD, X.MAGDAT"
          << "          FROM IMREQUET X"
          << "         WHERE X.REQKND  IN " + QLatin1String(kClosingUnitGroups)
          << "           AND X.FILENM   > ' '"
          << "           AND " + d.isEmpty("X.DELDAT");
        // A unit's period lies in its claim number, not in a write date, so the invoice half's
        // bounds on TAXDAT have no counterpart here.
        claims::unitsClaimedIn(q, "X", from, to);
        closingMode(q, "X.MAGDAT", mode);
    }
    q << "       ) Z";
    // The alias must be the "C" given to reportedColumns above, and the call has to stand between
    // the closing of Z and that of W.
    claims::reportedUnder(q, "C");
    q << ") W";
    // For units TAXDAT holds the longer claim number, which begins with the claim date:
    // "202403050001" sorts after the invoices of "20240305" and before those of "20240306".
    q.orderBy("W.TAXDAT, W.TAXNUM, W.CUSTNM");
    return readList(q);
}

int RIMREQTMT::ListReceiptsForClosing(const QString& from, const QString& to, const QString& mode,
                                      const QString& target)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    // One split value serves all branches, and ">=" and "<" complement each other, so no receipt
    // lands in both GRPTYP "1" and "2". With a split of 20240301, an invoice of 20240229 is "2"
    // and one of 20240301 is "1".
    q.bind("FROM", from).bind("TO", to).bind("SPLIT", claims::splitDate());
    // The workplace's RECNUM is renamed RECNO2 because Z.RECNUM is already the receipt's serial.
    // That serial also keeps two otherwise equal receipts of one invoice apart under DISTINCT.
    q << "SELECT W.* FROM ("
      << "SELECT DISTINCT Z.GRPTYP, Z.TAXTYP, Z.REQKND, Z.TAXDAT, Z.TAXNUM, Z.REQNUM, Z.RECNUM, Z.REQAMT, Z.TAXAMT,"
      << "       Z.VATAMT, Z.MISAMT, Z.REDAMT, Z.RECAMT, Z.FILENM, Z.RECDAT, Z.CLODAT, Z.PRNDAT, Z.RECTYP,"
      << "       " +
             claims::reportedColumns(
                 d, "C", {"CUSTNM", "SAUPNO", "CEONME", "ADDRS1", "ADDRS2", "TELNO1", "UPJONM", "RECNUM:RECNO2"}) +
             ", Z.MAGDAT, Z.REQMAG"
      << "  FROM (";
    // Shown receipts of closed invoices written on or after the split date or before it.
    auto invoiceRows = [&](const char* grptyp, const char* split) {
        // TAXAMT is here what the receipt brought in, not the invoiced amount: RECAMT 50000 and
        // VATAMT 500 give 50500. MISAMT is read as stored on the receipt.
        q << QStringLiteral("        SELECT '%1' AS GRPTYP, A.REQGRP AS TAXTYP, '' AS REQKND, T.TAXDAT, T.TAXNUM,")
                 .arg(QLatin1String(grptyp))
          << "               T.REQNUM, R.RECNUM, T.REQAMT, " + d.nvl("R.RECAMT + R.VATAMT", "0") + " AS TAXAMT,"
          << "               " + d.nvl("R.VATAMT", "0") + " AS VATAMT, R.MISAMT, 0 AS REDAMT, R.RECAMT,"
          << "               '' AS FILENM, R.RECDAT, T.CLODAT, T.PRNDAT, T.RECTYP, D.CSTCD2 AS CUSTCD, R.MAGDAT,"
          << "               T.MAGDAT AS REQMAG"
          << "          FROM IMREQTAT R"
          << "          JOIN IMREQTMT T ON T.TAXDAT = R.TAXDAT AND T.TAXNUM = R.TAXNUM"
          << "          JOIN IMREQUMT A ON A.TAXNUM = T.TAXNO2 AND " + d.isEmpty("A.DELDAT") +
                 " AND A.REQGRP IN ('2', '7', '8')"
          << "          JOIN IMCUSTMT D ON D.CUSTCD = T.CUSTCD"
          << "         WHERE R.RECDAT  >= :FROM"
          << "           AND R.RECDAT  <= :TO"
          << "           AND " + d.isEmpty("R.DELDAT") << "           AND R.USETYP   = 'Y'"
          << "           AND T.TAXDAT   > ' '"
          << QStringLiteral("           AND T.TAXDAT  %1 :SPLIT").arg(QLatin1String(split))
          << "           AND " + d.isEmpty("T.DELDAT") << "           AND " + d.notEmpty("T.MAGDAT");
        // The mode looks at the receipt's stamp, while the invoice must be closed whatever the
        // mode: "N" gives the open receipts of closed invoices.
        closingMode(q, "R.MAGDAT", mode);
    };
    // Receipts of shown written units claimed on or after the split date (of closed
    // units only) or before it.
    auto unitRows = [&](const char* grptyp, const char* split, bool closedUnit) {
        q << QStringLiteral("        SELECT '%1' AS GRPTYP, X.REQKND AS TAXTYP, X.REQKND, X.REQNUM AS TAXDAT,")
                 .arg(QLatin1String(grptyp))
          << "               X.URQNUM AS TAXNUM, X.REQNUM, F.RECNUM, X.REQAMT,"
          << "               " + d.nvl("F.RECAMT + F.VATAMT", "0") + " AS TAXAMT, F.VATAMT, F.MISAMT, X.REDAMT,"
          << "               F.RECAMT, X.FILENM, F.RECDAT, '' AS CLODAT, " + d.substr("X.REQNUM", "1", "8") +
                 " AS PRNDAT,"
          << "               '1' AS RECTYP, " + corporationCode(q) + " AS CUSTCD, F.MAGDAT, X.MAGDAT AS REQMAG"
          << "          FROM IMREQUFT F"
          << "          JOIN IMREQUET X ON X.REQKND = F.REQKND AND X.REQNUM = F.REQNUM AND X.URQNUM = F.URQNUM"
          << "         WHERE F.RECDAT  >= :FROM"
          << "           AND F.RECDAT  <= :TO"
          << "           AND " + d.isEmpty("F.DELDAT") << "           AND X.REQKND  IN " +
                                                              QLatin1String(kClosingUnitGroups)
          << "           AND X.REQNUM   > ' '"
          << QStringLiteral("           AND %1 %2 :SPLIT").arg(d.substr("X.REQNUM", "1", "8"), QLatin1String(split))
          << "           AND X.FILENM   > ' '"
          << "           AND " + d.isEmpty("X.DELDAT") << "           AND X.USETYP   = 'Y'";
        // With a split of 20240301, a receipt for a unit claimed on 20240310 appears only once
        // that unit is closed, but one for a unit claimed on 20240215 appears either way. REQMAG
        // can therefore be empty on GRPTYP "2" unit rows.
        if (closedUnit)
            q << "           AND " + d.notEmpty("X.MAGDAT");
        closingMode(q, "F.MAGDAT", mode);
    };
    if (target != QLatin1String("INS")) {
        invoiceRows("1", ">=");
        q << "        UNION ALL";
        invoiceRows("2", "<");
    }
    if (target.isEmpty())
        q << "        UNION ALL";
    if (target != QLatin1String("CST")) {
        unitRows("1", ">=", true);
        q << "        UNION ALL";
        unitRows("2", "<", false);
    }
    q << "       ) Z";
    claims::reportedUnder(q, "C");
    q << ") W";
    q.orderBy("W.GRPTYP, W.RECDAT, W.CUSTNM, W.TAXDAT, W.TAXNUM");
    return readList(q);
}
