// The money of many visits: the closing lists and sums, the payments of a period
// and the personal sales ledger.
#include "platform/db/Errors.h"
#include "records/exam/ExamStatements.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/visit/RIMRECEMT.h"

using db::Handling;
using db::Query;

namespace {

const char* const kReceivedOrJudged = "IN ('B', 'D')";

// The ClosedFilter condition on a closing date column: "Y" closed, "N" open.
void closedFilter(Query& q, const QString& column, const QString& filter)
{
    if (filter == QLatin1String("Y"))
        q << QStringLiteral("           AND %1 > ' '").arg(column);
    else if (filter == QLatin1String("N"))
        q << "           AND " + q.d().isEmpty(column);
}

// The ORDER BY of a sort selector pair: the first column turned round unless the
// direction is "A".
void sortedBy(Query& q, const QString& first, const QString& rest, const QString& direction)
{
    const QString items = first + (direction == QLatin1String("A") ? QString() : QStringLiteral(" DESC")) + ", " + rest;
    q << q.d().orderBy(items);
}

// The payment lines of the closing, on the charge rows `a`: a patient's row of a
// visit that moved money, of the form when one is given. The list joins the patient
// and the visit; the closing's update and its open days (joined = false) ask that
// they exist, so that all three count the same lines.
void closingPayments(Query& q, const QString& a, const QString& exmtyp, bool joined)
{
    q << QStringLiteral("   AND %1.PATNUM > ' '").arg(a);
    q.opt(exmtyp, QStringLiteral("   AND %1.EXMTYP = :EXMTYP").arg(a));
    q << "   AND " + MoneyRow(a);
    if (joined)
        return;
    q << QStringLiteral("   AND EXISTS (SELECT 1 FROM IMPATBAT P WHERE P.PATNUM = %1.PATNUM)").arg(a)
      << "   AND EXISTS (SELECT 1 FROM IMRESVMT D WHERE D.PATNUM > ' '";
    q << andVisitJoin("D", a);
    q << "              )";
}

}  // namespace

int RIMMAGAMT::ListReceiptsForClosing(const QString& orddat, const QString& orddt2, const QString& exmtyp,
                                      const QString& closed, const QString& place)
{
    Query q(Handling::DN, place);
    // The received visits of the days and their receipts of the examination day.
    // What is owed is never closed: its lines stand open (no closing date) until
    // it is paid, whatever the closing did to the visit's money.
    q << "SELECT Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.EXMSEQ, Z.ORDDAT, Z.ORDNUM, Z.CUSTCD,"
      << "       Z.PKGCOD, Z.PKGNME, Z.MAGDAT, Z.RECDAT, Z.RECNUM, Z.RCPDAT, Z.PKGAMT, Z.CSTAMT, Z.INSAMT,"
      << "       Z.PADAMT, Z.PAIDAMT, Z.CASAMT, Z.CARAMT, Z.RCPTYP, Z.VISDAT, P.RESNO AS RESNUM, P.PATNME, C.CUSTNM,"
      << "       C.SAUPNO"
      << "  FROM (";
    if (closed != QLatin1String("Y")) {
        // The receipts raised on the examination day and not yet paid.
        q << "        SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, 0 AS ORDNUM,"
          << "               A.CUSTCD, A.PKGCOD, A.PKGNME, NULL AS MAGDAT, D.RECDAT, D.RECNUM, D.RCPDAT,"
          << "               D.PKGAMT, D.CSTAMT, D.INSAMT, D.PADAMT, D.CASAMT + D.CARAMT AS PAIDAMT,"
          << "               0 AS CASAMT, 0 AS CARAMT, D.RCPTYP, A.ORDDAT AS VISDAT";
        VisitDayReceipts(q, exmtyp);
        q << "           AND D.RCPTYP = 'N'"
          << "        UNION ALL"
          // What a receipt paid in part still owes, as an unpaid line: its payments are below.
          << "        SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, 0 AS ORDNUM,"
          << "               A.CUSTCD, A.PKGCOD, A.PKGNME, NULL AS MAGDAT, D.RECDAT, D.RECNUM, NULL AS RCPDAT,"
          << "               D.PKGAMT, D.CSTAMT, D.INSAMT, D.PADAMT, D.CASAMT + D.CARAMT AS PAIDAMT,"
          << "               0 AS CASAMT, 0 AS CARAMT, 'N' AS RCPTYP, A.ORDDAT AS VISDAT";
        VisitDayReceipts(q, exmtyp);
        q << "           AND " + q.d().isEmpty("D.DELDAT")
          << "           AND D.RCPTYP = 'Y'"
          << "           AND " + OwingReceipt(QStringLiteral("D"))
          << "        UNION ALL";
    }
    // The payments of the period.
    q << "        SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.ORDNUM,"
      << "               D.CUSTCD, D.PKGCOD, D.PKGNME, A.MAGDAT, A.RECDAT, A.RECNUM, A.ORDDAT AS RCPDAT,"
      << "               A.CASAMT + A.CARAMT AS PKGAMT, 0 AS CSTAMT, 0 AS INSAMT, 0 AS PADAMT, 0 AS PAIDAMT,"
      << "               A.CASAMT, A.CARAMT, A.RCPTYP, D.ORDDAT AS VISDAT"
      << "          FROM IMMAGAMT A, IMRESVMT D"
      << "         WHERE A.ORDDAT >= :ORDDAT"
      << "           AND A.ORDDAT <= :ORDDT2";
    closingPayments(q, "A", exmtyp, true);
    closedFilter(q, "A.MAGDAT", closed);
    // Every money line of the days, whatever became of its visit since (a reception
    // cancelled after its money was taken and given back keeps both lines).
    q << andVisitJoin("D", "A");
    q << "       ) Z"
      << "  JOIN IMPATBAT P ON P.PATNUM = Z.PATNUM"
      // The workplace's type-"1" row only: one row per receipt or payment, and one
      // also where the workplace is empty or unknown.
      << "  LEFT JOIN IMCUSTMT C ON C.CUSTCD = Z.CUSTCD AND C.CUSTYP = '1'";
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    // What is owed first, then the money lines as they happened: a visit's lines by
    // their number, so a cancel follows the payment it takes back.
    q.orderBy("CASE WHEN Z.ORDNUM = 0 THEN 0 ELSE 1 END, Z.RCPDAT, Z.ORDDAT, P.PATNME, Z.PATNUM, Z.EXMKND, Z.EXMSEQ,"
              " Z.ORDNUM");
    return readList(q);
}

int RIMMAGAMT::UpdateClosingOfPayments(const QString& orddat, const QString& orddt2, const QString& exmtyp,
                                       const QString& closedOn, const QString& magdat, const QString& magaid,
                                       const QString& state)
{
    Query q(Handling::None);
    const QString closing = closingWrite(q.d(), state, "RIMMAGAMT.UpdateClosingOfPayments");
    // The closing's own stamp only, as closeVisitDay: the edit stamps stay.
    q.update(IMMAGAMT, {{"MAGDAT", magdat}, {"MAGAID", magaid}}, db::Audit::None);
    // The payments of ListReceiptsForClosing.
    q << " WHERE ORDDAT   >= :ORDDAT"
      << "   AND ORDDAT   <= :ORDDT2";
    closingPayments(q, "IMMAGAMT", exmtyp, false);
    q << "   AND " + closing;
    if (state != QLatin1String("I"))
        q << "   AND MAGDAT   = :CLOSED";
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    if (state != QLatin1String("I"))
        q.bind("CLOSED", closedOn);
    return int(q.exec());
}

int RIMMAGAMT::ListOpenPaymentDays(const QString& orddat, const QString& exmtyp)
{
    Query q(Handling::None);
    // The open payments of ListReceiptsForClosing before the day.
    q << "SELECT DISTINCT A.ORDDAT"
      << "  FROM IMMAGAMT A"
      << " WHERE A.ORDDAT   < :ORDDAT";
    closingPayments(q, "A", exmtyp, false);
    q << "   AND " + q.d().isEmpty("A.MAGDAT");
    q.bind("ORDDAT", orddat);
    q.orderBy("A.ORDDAT");
    return readList(q);
}

int RIMMAGAMT::ListMoneyOfReceipt(const VisitKey& key, const QString& recdat, const QString& recnum)
{
    Query q(Handling::None);
    q << "SELECT ORDDAT, ORDNUM, CASAMT, CARAMT, MAGDAT,"
      << "       (SELECT MAX(C.MAGDAT) FROM IMMACAST C"
      << "         WHERE C.MAGDAT = IMMAGAMT.ORDDAT AND C.EXMTYP = 'A') AS ORDDT2"
      << "  FROM IMMAGAMT";
    q.where(key.cols());
    q << "   AND RECNUM   = :RECNUM"
      << "   AND ORDDAT   >= :RECDAT"
      << "   AND (CASAMT <> 0 OR CARAMT <> 0)";
    q.bindNum("RECNUM", recnum).bind("RECDAT", recdat);
    q.orderBy("ORDDAT, ORDNUM");
    return readList(q);
}

int RIMMAGAMT::SumVisitsByCompany(const QString& orddat, const QString& orddt2, const QString& exmtyp,
                                  const QString& closed, const QString& sort)
{
    Query q(Handling::None);
    q << "SELECT C.CUSTNM, C.SAUPNO, A.CUSTCD, A.ORDDAT, A.EXMTYP, A.EXMKND, A.MAGDAT,"
      << "       COUNT(DISTINCT A.PATNUM) AS PATNUM, SUM(A.PKGAMT) AS PKGAMT, SUM(A.CSTAMT) AS CSTAMT,"
      << "       SUM(A.INSAMT) AS INSAMT, SUM(A.CADAMT) AS CADAMT, SUM(A.PADAMT) AS PADAMT"
      << "  FROM IMRESVMT A, IMCUSTMT C"
      << " WHERE A.ORDDAT >= :ORDDAT"
      << "   AND A.ORDDAT <= :ORDDT2"
      << "   AND A.PATNUM > ' '";
    q.opt(exmtyp, "   AND A.EXMTYP = :EXMTYP");
    q << QStringLiteral("   AND A.STATUS %1").arg(QLatin1String(kReceivedOrJudged))
      << "   AND A.CSTAMT + A.INSAMT + A.CADAMT > 0";
    closedFilter(q, "A.MAGDAT", closed);
    // The workplace's type-"1" row only, so that each visit counts once.
    q << "   AND C.CUSTCD = A.CUSTCD"
      << "   AND C.CUSTYP = '1'"
      << " GROUP BY C.CUSTNM, C.SAUPNO, A.CUSTCD, A.ORDDAT, A.EXMTYP, A.EXMKND, A.MAGDAT";
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    q.orderBy(sort, {{"ORD", "A.ORDDAT, C.CUSTNM, C.SAUPNO, A.CUSTCD, A.EXMTYP, A.EXMKND"}},
              "C.CUSTNM, C.SAUPNO, A.CUSTCD, A.ORDDAT, A.EXMTYP, A.EXMKND");
    return readList(q);
}

int RIMMAGAMT::EmptyStub(const QString&, const QString&, const QString&, const QString&)
{
    return -1;
}

int RIMMAGAMT::ListPayments(const QString& orddat, const QString& orddt2, const QString& exmsbk, const QString& exmtyp,
                            const QString& exmknd, const QString& exmseq, const QString& custcd, const QString& editip,
                            const QString& sort, const QString& direction)
{
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT AS ORDDT2, A.ORDNUM,"
      << "       A.CASAMT, A.CARAMT, E.ORDDAT, E.PKGCOD, B.RESNO, B.PATNME, A.RECDAT, A.RECNUM,"
      << "       A.ENTEID AS RECEID, A.EDITIP"
      << "  FROM IMMAGAMT A, IMRESVMT E, IMPATBAT B"
      << " WHERE A.ORDDAT >= :ORDDAT"
      << "   AND A.ORDDAT <= :ORDDT2"
      << "   AND A.PATNUM > ' '";
    q.opt(exmsbk, "   AND A.EXMSBK = :EXMSBK");
    q.opt(exmtyp, "   AND A.EXMTYP = :EXMTYP");
    q.opt(exmknd, "   AND A.EXMKND = :EXMKND");
    q.opt(exmseq, "   AND A.EXMSEQ = :EXMSEQ");
    q.opt(custcd, "   AND A.CUSTCD = :CUSTCD");
    q << "   AND (A.CASAMT <> 0 OR A.CARAMT <> 0)";
    q.opt(editip, "   AND A.EDITIP = :EDITIP");
    q << andVisitJoin("E", "A");
    q << "   AND B.PATNUM = A.PATNUM"
      << "   AND B.RESNO  > ' '";
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    const QString cash = QStringLiteral("CASE WHEN A.CASAMT <> 0 THEN 1 ELSE 0 END");
    // A visit's money events in the order they happened (the day, then the
    // number each takes): an approval before its cancel.
    if (sort == QLatin1String("REC"))
        sortedBy(q, "A.RECDAT", "B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.ORDNUM", direction);
    else if (sort == QLatin1String("TYP"))
        sortedBy(q, cash, "B.PATNME, A.PATNUM, A.ORDDAT, A.ORDNUM, A.EXMKND, A.EXMSEQ", direction);
    else if (sort == QLatin1String("RIP"))
        sortedBy(q, "A.EDITIP", cash + ", B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.ORDNUM", direction);
    return readList(q);
}

int RIMMAGAMT::ListReceiptsAndPayments(const QString& orddat, const QString& orddt2, const QString& custcd,
                                       const QString& filter, const QString& sort, const QString& direction)
{
    const bool receipts = filter.isEmpty() || filter == QLatin1String("N");
    const bool payments = filter.isEmpty() || filter == QLatin1String("Y");
    if (!receipts && !payments)
        throw db::DbError(QStringLiteral("RIMMAGAMT.ListReceiptsAndPayments: receipt type filter '%1' is neither "
                                         "empty, \"N\" (receipts) nor \"Y\" (payments)")
                              .arg(filter));
    Query q(Handling::None);
    q << "SELECT Z.PATNUM, Z.ORDDAT, Z.PKGCOD, Z.RECNUM, Z.RCPTYP, Z.PKGAMT, Z.CSTAMT, Z.INSAMT, Z.CADAMT,"
      << "       Z.PADAMT, Z.CASAMT, Z.CARAMT, Z.RECDAT, Z.ENTDAT, P.RESNO, P.PATNME, P.ADDRS1, P.ADDRS2, P.TELNO1"
      << "  FROM (";
    if (receipts) {
        // The receipts that stand and are not paid yet.
        q << "        SELECT A.PATNUM, A.RECDAT AS ORDDAT, C.PKGCOD, A.RECNUM, A.RCPTYP, A.PKGAMT, A.CSTAMT,"
          << "               A.INSAMT, A.CADAMT, A.PADAMT, A.CASAMT, A.CARAMT, A.RCPDAT AS RECDAT, A.ENTDAT"
          << "          FROM IMRECEMT A, IMRESVMT C"
          << "         WHERE A.RECDAT >= :ORDDAT"
          << "           AND A.RECDAT <= :ORDDT2"
          << "           AND A.PATNUM > ' '";
        q.opt(custcd, "           AND A.CUSTCD = :CUSTCD");
        q << "           AND A.RCPTYP = 'N'"
          << "           AND " + q.d().isEmpty("A.DELDAT");
        q << andVisitJoin("C", "A");
        q << "           AND C.STATUS <> 'C'";
    }
    if (receipts && payments)
        q << "        UNION ALL";
    if (payments) {
        q << "        SELECT B.PATNUM, B.ORDDAT, B.PKGCOD, A.RECNUM, 'Y' AS RCPTYP, A.CASAMT + A.CARAMT AS PKGAMT,"
          << "               0 AS CSTAMT, 0 AS INSAMT, 0 AS CADAMT, 0 AS PADAMT, A.CASAMT, A.CARAMT, A.RECDAT,"
          << "               A.ENTDAT"
          << "          FROM IMMAGAMT A, IMRESVMT B"
          << "         WHERE A.RECDAT >= :ORDDAT"
          << "           AND A.RECDAT <= :ORDDT2"
          << "           AND A.PATNUM > ' '";
        q.opt(custcd, "           AND A.CUSTCD = :CUSTCD");
        q << "           AND (A.CASAMT <> 0 OR A.CARAMT <> 0)";
        q << andVisitJoin("B", "A");
    }
    q << "       ) Z, IMPATBAT P"
      << " WHERE P.PATNUM = Z.PATNUM";
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    const QString cash = QStringLiteral("CASE WHEN Z.CASAMT <> 0 THEN 1 ELSE 0 END");
    if (sort == QLatin1String("REC"))
        sortedBy(q, "Z.RECDAT", "P.PATNME, Z.PATNUM, Z.ENTDAT", direction);
    else if (sort == QLatin1String("TYP"))
        sortedBy(q, cash, "P.PATNME, Z.PATNUM, Z.ENTDAT", direction);
    else if (sort == QLatin1String("NME"))
        sortedBy(q, "P.PATNME", "Z.PATNUM, Z.RECDAT, Z.ENTDAT", direction);
    return readList(q);
}
