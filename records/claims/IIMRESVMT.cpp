// The transmission selection, its workplace join and the claim, workplace and
// examinee sets.
#include "records/claims/IIMRESVMT.h"
#include "platform/db/PeriodParts.h"
#include "records/claims/TransmissionSql.h"

using db::Handling;
using db::Query;
using namespace trans;

// Leaves before any field is touched when the statement does not open, so the record keeps its
// earlier contents.
int IIMRESVMT::readTransmission(Query& q)
{
    if (q.open() <= 0)
        return -1;
    return fillTransmission(q.result());
}

int IIMRESVMT::fillTransmission(const db::ResultSet& r)
{
    // Has to come before the first setCells: a marked row stops the set here, while the fields are
    // still whole.
    refuseMarkedRows(r);
    // Columns find their fields by name, so an alias in a SELECT must equal a field name to
    // arrive. A field the statement does not name is not written and keeps what an earlier read
    // left in it.
    for (int c = 0; c < r.columns(); ++c)
        if (db::Field* f = field(r.names.at(c)))
            f->setCells(r.block(), c, r.rows, false);
    return r.rows;
}

int IIMRESVMT::SelectClaimAmounts(const TransmissionFilter& f)
{
    // A year's visits are read in parts of the period at once (each visit's fees are
    // sums of its own), merged in the statement's order.
    const auto byOrder = [](const IIMRESVMT& a, int i, const IIMRESVMT& b, int j) {
        // Must stay the same keys in the same order as the ORDER BY in claimAmountsOf, since the
        // merge relies on each part arriving sorted this way.
        return db::compareRows(a, i, b, j, {&IIMRESVMT::CUSTCD, &IIMRESVMT::RESNUM, &IIMRESVMT::PATNUM}) < 0;
    };
    return db::readPeriodInPartsMerged(
        *this, f.ORDDAT, f.ORDDT2,
        [&](IIMRESVMT& part, const QString& from, const QString& to) {
            // Only the dates change, so every other condition holds in each part. The rows carry
            // ORDDAT, so visits of different dates are never duplicates and DISTINCT within a part
            // is enough.
            TransmissionFilter of = f;
            of.ORDDAT = from;
            of.ORDDT2 = to;
            return part.claimAmountsOf(of);
        },
        byOrder);
}

int IIMRESVMT::claimAmountsOf(const TransmissionFilter& f)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    // Item rows of a round of the visit's checkup, with their national fee.
    const auto itemFees = [](const char* round, const char* consultation) {
        // The consultation item is left out of the sum because EXMAMT and EXMAM2 report it apart;
        // with it the fee would count twice. The round is a parameter and not A.EXMSEQ, so a
        // first-round row can also sum its second round's items. No matching item gives NULL, not
        // 0.
        return QStringLiteral("(SELECT SUM(E.NATAMT) FROM IMEXAMMT D, QVSITEMT E"
                              "  WHERE D.PATNUM = A.PATNUM AND D.EXMDAT = A.EXMDAT AND D.EXMSBK = A.EXMSBK"
                              "    AND D.EXMTYP = A.EXMTYP AND D.EXMKND = A.EXMKND AND D.EXMSEQ = '%1'"
                              "    AND D.EXMCOD <> '%2' AND D.KNDTYP IN ('01', '11')"
                              "    AND E.EXAMYY = D.EXAMYY AND E.EXMCOD = D.EXMCOD)")
            .arg(QLatin1String(round), QLatin1String(consultation));
    };
    // Shared by the fee and by the duplicate check, so both look at the same rows. With two
    // consultation rows of 7000 and 8000, MAX alone would quietly report 8000; the count of 2
    // marks the row 'DUP:OY211' and the set is refused.
    const QString consultationRows =
        "  FROM IMEXAMMT D, QVSITEMT E"
        "  WHERE D.PATNUM = A.PATNUM AND D.EXMDAT = A.EXMDAT AND D.EXMSBK = A.EXMSBK"
        "    AND D.EXMTYP = A.EXMTYP AND D.EXMKND = A.EXMKND AND D.EXMSEQ = '1' AND D.EXMCOD = 'OY211'"
        "    AND E.EXAMYY = D.EXAMYY AND E.EXMCOD = D.EXMCOD";
    // Each result row is a first-round visit A, with S its second round if there is one. EXMAM2 is
    // '0' without S, and also when S's year has no Y1008 row, whereas PKGAM2 sums the item rows
    // without going through S. A kind other than 01, 09 or 11 gets a NULL KNDTYP.
    q << "SELECT Z.* FROM ("
      << "SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD,"
      << "       A.CUSTCD, A.EXAMYY, A.NRQNUM, A.NRQDAT, A.NRQAMT,"
      << "       " + d.nvl("(SELECT MAX(E.NATAMT)" + consultationRows + ")", "0") + " AS EXMAMT,"
      << "       " + itemFees("1", "OY211") + " AS PKGAMT,"
      << "       CASE A.EXMKND WHEN '01' THEN '21' WHEN '09' THEN '31' WHEN '11' THEN '51' END AS KNDTYP,"
      << "       (SELECT K.DTLNME FROM IMOCODMT K WHERE K.GRPCOD = 'KND' AND K.DTLCOD = A.EXMKND) AS KNDNME,"
      << "       A.CRQNUM AS REQNUM, B.RESNO AS RESNUM, B.PATNME, C.OPENNO, C.MANANO, C.CUSTNO,"
      << "       S.ORDDAT AS ORDDT2,"
      << "       CASE WHEN S.PATNUM IS NULL THEN '0' ELSE " +
             d.nvl("(SELECT Y.NATAMT FROM QVSITEMT Y WHERE Y.EXAMYY = S.EXAMYY AND Y.EXMCOD = 'Y1008')", "0") +
             " END AS EXMAM2,"
      << "       " + itemFees("2", "Y1008") + " AS PKGAM2,"
      << "       CASE WHEN (SELECT COUNT(*)" + consultationRows + ") > 1 THEN 'DUP:OY211' END AS " + kCheckColumn
      << "  FROM IMRESVMT A"
      << "  LEFT JOIN IMRESVMT S ON S.PATNUM = A.PATNUM AND S.EXMDAT = A.EXMDAT AND S.EXMSBK = A.EXMSBK"
      << "                      AND S.EXMTYP = A.EXMTYP AND S.EXMKND = A.EXMKND AND S.EXMSEQ = '2'"
      << "                      AND S.STATUS = A.STATUS AND S.PKGCOD NOT IN ('P02', 'P07'),"
      << "       IMPATBAT B, IMCUSTMT C";
    // Opens the WHERE clause, so it follows the complete FROM list and precedes the lines that
    // begin with AND. Its flag must equal the one given to bindFirstRounds below, so that the
    // bound values fit the placeholders written.
    addFirstRounds(q, f, true);
    q << "   AND B.PATNUM   = A.PATNUM";
    addWorkplace(q, false);
    q << ") Z";
    q.orderBy("Z.CUSTCD, Z.RESNUM, Z.PATNUM");
    bindFirstRounds(q, f, true);
    return readTransmission(q);
}

int IIMRESVMT::SelectClaimWorkplaces(const TransmissionFilter& f)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    // NFILNM and NATITP come from the visits, so DISTINCT keeps one row per combination: a
    // workplace whose visits carry two file names under one subsidy flag appears twice.
    q << "SELECT Z.* FROM ("
      << "SELECT DISTINCT A.CUSTCD, A.NFILNM, A.NATITP, C.MANCNT AS COUNTM, C.WOMCNT AS COUNTF,"
      << "       C.UPJOCD, C.JBGSCD, C.JIDOCD, C.CUSTNM, C.CEONME, C.ZIPCOD,"
      << "       " + d.concat({"C.ADDRS1", "' '", "C.ADDRS2"}) + " AS ADDRS1,"
      << "       C.TELNO1, C.FAXSNO, C.STADAT, C.OPENNO,"
      << "       " + managementNumber(d) + " AS MANANO, C.CUSTNO"
      << "  FROM IMRESVMT A, IMCUSTMT C";
    // False here and in bindFirstRounds: this set leaves out the filter's reservation date, and
    // the two calls have to agree.
    addFirstRounds(q, f, false);
    addWorkplace(q, true);
    q << ") Z";
    q.orderBy("Z.CUSTNM, Z.CUSTCD");
    bindFirstRounds(q, f, false);
    return readTransmission(q);
}

int IIMRESVMT::SelectClaimExamineeDetails(const TransmissionFilter& f)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    // The round is not selected, as A is a first-round visit already. JNIPDT falls back to IPSADT
    // when NULL, and any POCKET but '1', NULL included, becomes '0'.
    q << "SELECT Z.* FROM ("
      << "SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND,"
      << "       A.ORDDAT, A.PKGCOD, A.CUSTCD, A.JUGDAT, A.JUGDOT, A.EXAMYY, A.NATITP,"
      << "       B.RESNO AS RESNUM, B.PATNME, B.IPSADT, " + d.nvl("B.JNIPDT", "B.IPSADT") + " AS JNIPDT,"
      << "       B.JOBTYP, B.JIKJCD, B.PROGCD, B.EMPNUM, B.DEPTNM, B.ZIPCOD, B.ADDRS1, B.ADDRS2,"
      << "       B.TELNO1, B.TELNO2, B.EMAIL, CASE WHEN B.POCKET = '1' THEN '1' ELSE '0' END AS POCKET,"
      << "       S.ORDDAT AS ORDDT2, S.JUGDAT AS JUGDT2, S.JUGDOT AS JUGDO2,"
      << "       C.OPENNO, " + managementNumber(d) + " AS MANANO, C.CUSTNO, C.SIZTYP"
      << "  FROM IMRESVMT A";
    // Has to follow A directly. JOIN binds tighter than the comma, so after "IMPATBAT B, IMCUSTMT
    // C" the join condition could no longer refer to A.
    addJudgedSecondRound(q, "S", "A");
    q << ",      IMPATBAT B, IMCUSTMT C";
    addFirstRounds(q, f, true);
    q << "   AND B.PATNUM   = A.PATNUM";
    addWorkplace(q, true);
    q << ") Z";
    // Two visits of one examinee at the same workplace tie on both keys, so their order among
    // themselves is not fixed.
    q.orderBy("Z.CUSTCD, Z.RESNUM");
    bindFirstRounds(q, f, true);
    return readTransmission(q);
}
