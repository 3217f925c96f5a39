// An examinee's visits at the reservation and reception desk: the visit to load,
// the keys of a period, the history, the packages and amounts of earlier visits,
// and the examination history with the hospital system's outpatient reservations.
#include "platform/db/Transaction.h"
#include <algorithm>
#include <numeric>
#include "records/visit/OutpatientReservations.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/ReceptionStatements.h"

using db::Handling;
using db::Query;
using reception::prefixed;

namespace {

// Each column is followed by a comma and one blank, also at the line ends, because ListDeskVisits
// splits this text on ", " to name the columns of its union. A column added here reaches the desk
// rows by itself, and the history rows beside them get NULL for it unless kHistoryListColumns has
// the same name.
const char* const kVisitColumns =
    "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDSEQ, STATUS, INSUNO, PKGCOD, PKGNME, PKGAMT, "
    "CSTAMT, INSAMT, CADAMT, PADAMT, IADAMT, HEPTYP, EKGTYP, PAPTYP, PAPTP2, INSTP1, INSTP2, CRQNUM, CRQDAT, "
    "CRQAMT, URQNUM, URQDAT, URQAMT, CUSTCD, INSCOD, JUGTYP, REQDAT, JUGDAT, JUGDOT, MAGDAT, MAGAID, CONTYP, "
    "CUSTYP, RCPTYP, HEALCD, HEALTP, SLPTYP, CANTP1, CANTP2, CANTP3, CANTP4, CANTP5, PKAGRP, EXAMYY, AGRTYP, "
    "NATITP, INSTYP, REMARK";
const char* const kHistoryColumns =
    "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDSEQ, STATUS, INSUNO, PKGCOD, PKGNME, PKGAMT, "
    "CSTAMT, INSAMT, CADAMT, PADAMT, HEPTYP, EKGTYP, PAPTYP, INSTP1, INSTP2, CRQNUM, CRQDAT, CRQAMT, URQNUM, "
    "URQDAT, URQAMT, CUSTCD, INSCOD, JUGTYP, REQDAT, JUGDAT, JUGDOT, MAGDAT, MAGAID, CONTYP, EXAMYY";
const char* const kPatientExamineeColumns = "RESNO, PATNME, EMPNUM, DEPTNM, IPSADT, JNIPDT";

// The examinee's visits but cancelled ones, of an examinee row with a resident
// number and a workplace row of type "1".
void patientVisits(Query& q, const char* visitColumns, const QString& patnum)
{
    // The aliases A, B and C are fixed: the condition lines that the callers append refer to them.
    // The WHERE stays open, so a caller may add further "   AND" lines but no clause that must
    // come before them.
    q << "SELECT " + prefixed("A", visitColumns) + ", " + prefixed("B", kPatientExamineeColumns) + ", C.CUSTNM"
      << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C"
      << " WHERE A.PATNUM   = :PATNUM"
      << "   AND A.STATUS  <> 'C'";
    q.bind("PATNUM", patnum);
    // The FROM names B and C without tying them to A, so this call has to supply the join. Without
    // it each visit would be paired with every examinee and workplace.
    reception::examineeAndWorkplace(q);
}

// "x > ' '" of the statements, for values read outside the database.
bool nonBlank(const QString& s)
{
    // An empty text and a single blank both fail, while a kind such as "21" passes.
    return s > QLatin1String(" ");
}

// The outpatient rows of the history ("O"): the first rounds of the period, each
// with the latest date of its second round.
std::vector<QStringList> outpatientRows(const QString& resnum, const QString& from, const QString& to)
{
    std::vector<QStringList> out;
    // Without a resident number the hospital system is not asked at all, and the history shows the
    // visits alone.
    if (resnum.isEmpty())
        return out;
    // Read once and searched twice: the outer loop picks the first rounds, the inner one looks for
    // their second rounds in the same rows.
    const std::vector<OutpatientReservation> all = outpatientReservations().ofResident(resnum);
    for (const OutpatientReservation& r : all) {
        // Dates are compared as text, which follows the calendar for year-first dates of one
        // width; the year is cut from the first four characters below. Both limits are inclusive.
        // Only the first round is tested against the period.
        if (r.JMNO != resnum || !nonBlank(r.EXMKND) || r.EXMSEQ != QLatin1String("1") || r.ORDDAT.isEmpty() ||
            r.ORDDAT < from || r.ORDDAT > to)
            continue;
        // Stays empty when there is no second round. With second rounds on 20240310 and 20240402
        // the later date is kept, even if it lies after the end of the period.
        QString second;
        for (const OutpatientReservation& s : all)
            if (s.JMNO == r.JMNO && s.EXMDAT == r.EXMDAT && s.EXMSBK == r.EXMSBK && s.EXMTYP == r.EXMTYP &&
                s.EXMKND == r.EXMKND && s.EXMSEQ == QLatin1String("2") && s.ORDDAT > second)
                second = s.ORDDAT;
        // ORDTYP, EXMDAT, EXMSBK, EXMTYP, EXMKND, ORDDAT, ORDDT2, ORDDT3, STATUS, PKGCOD, JUGDAT, JUGDOT, EXAMYY,
        // CUSTNM
        QStringList row = {"O", r.EXMDAT, r.EXMSBK,       r.EXMTYP, r.EXMKND, r.ORDDAT,         second,
                           {},  "D",      "P" + r.EXMKND, {},       {},       r.ORDDAT.left(4), {}};
        // Does for these rows what SELECT DISTINCT does for the visits: a reservation equal in all
        // its shown values is listed once.
        if (std::find(out.begin(), out.end(), row) == out.end())
            out.push_back(std::move(row));
    }
    return out;
}

}  // namespace

int RIMRESVMT::ListPatientVisits(const VisitKey& key, const QString& orddat, const QString& sort)
{
    Query q(Handling::None);
    patientVisits(q, kVisitColumns, key.PATNUM);
    q.opt(key.EXMDAT, "   AND A.EXMDAT   = :EXMDAT");
    reception::keyParts(q, key.EXMSBK, key.EXMTYP, key.EXMKND, key.EXMSEQ);
    q.opt(orddat, "   AND A.ORDDAT   = :ORDDAT");
    // A sort of "KND" groups the visits by kind, newest first within each kind; the last text is
    // the default order, newest date first across the kinds.
    q.orderBy(sort, {{"KND", "A.EXMKND, A.ORDDAT DESC, A.EXMSEQ"}}, "A.ORDDAT DESC, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

namespace {

// The two one-row tables of the desk's reads: P, the receipts of the key paid and
// not cancelled (CASAMT, CARAMT); R, the latest first, second and third rounds of
// the examinee before :BEFORE (ORDDT1 .. ORDDT3).
void paidAndEarlierRounds(Query& q, const VisitKey& key, const QString& before)
{
    // A sum or maximum without GROUP BY gives exactly one row, with NULLs when nothing matches. P
    // and R can therefore stand beside the visits in a FROM without a join condition and neither
    // drop nor repeat a visit.
    q << "       (SELECT SUM(M.CASAMT) AS CASAMT, SUM(M.CARAMT) AS CARAMT"
      << "          FROM IMRECEMT M"
      << "         WHERE M.PATNUM   = :PATNUM";
    // The key parts narrow the receipts just as they narrow the caller's visits, under the same
    // parameter names. With a full key the sums belong to one visit; with a shorter key they cover
    // all matching receipts, and each listed visit shows the same total.
    q.opt(key.EXMDAT, "           AND M.EXMDAT   = :EXMDAT");
    q.opt(key.EXMSBK, "           AND M.EXMSBK   = :EXMSBK");
    q.opt(key.EXMTYP, "           AND M.EXMTYP   = :EXMTYP");
    q.opt(key.EXMKND, "           AND M.EXMKND   = :EXMKND");
    q.opt(key.EXMSEQ, "           AND M.EXMSEQ   = :EXMSEQ");
    // A cancelled receipt no longer counts as paid.
    q << "           AND M.RCPTYP   = 'Y'"
      << "           AND " + q.d().isEmpty("M.DELDAT") + ") P,"
      << "       (SELECT MAX(CASE WHEN H.EXMSEQ = '1' THEN H.ORDDAT END) AS ORDDT1,"
      << "               MAX(CASE WHEN H.EXMSEQ = '2' THEN H.ORDDAT END) AS ORDDT2,"
      << "               MAX(CASE WHEN H.EXMSEQ = '3' THEN H.ORDDAT END) AS ORDDT3"
      << "          FROM IMRESVMT H"
      << "         WHERE H.PATNUM   = :PATNUM"
      << "           AND H.ORDDAT   < :BEFORE"
      << "           AND H.STATUS  IN ('B', 'D')) R";
    // This also binds the :PATNUM of the caller's own WHERE. The :BEFORE limit is strict: with
    // 20240510, first rounds on 20240301 and 20240510 give an ORDDT1 of 20240301. The rounds are
    // those of the examinee, whatever their kind.
    q.bind("PATNUM", key.PATNUM).bind("BEFORE", before);
}

}  // namespace

// Reads the desk's visits and, if `history` names an examinee, that examinee's history in the same
// statement. The rows are then told apart by ORDTYP: "0" for desk visits, "1" for the history's
// visits, "2" for its receipts. Without a history there is no ORDTYP column.
int RIMRESVMT::ListDeskVisits(const VisitKey& key, const QString& before, const HistoryAlong& history)
{
    Query q(Handling::None);
    const bool along = !history.PATNUM.isEmpty();
    // Both halves of the union use the one parameter :PATNUM, so a second examinee could not be
    // bound. The call stops before anything is read.
    if (along && history.PATNUM != key.PATNUM)  // one examinee binds both reads
        throw db::DbError(QStringLiteral("ListDeskVisits: the history of another examinee"));
    // UNION ALL matches columns by position, so this list must keep the order of the select below,
    // column for column. A column added to one has to be added to the other at the same place.
    const QStringList columns = QString::fromLatin1(kVisitColumns).split(QStringLiteral(", ")) +
                                QString::fromLatin1(kPatientExamineeColumns).split(QStringLiteral(", ")) +
                                QStringList{"CUSTNM", "CASAMT", "CARAMT", "ORDDT1", "ORDDT2", "ORDDT3", "CUSTAD"};
    if (along)
        q << "SELECT " + prefixed("Z", qPrintable(columns.join(QStringLiteral(", ")))) + ", Z.ORDTYP"
          << "  FROM (";
    q << "SELECT " + prefixed("A", kVisitColumns) + ", " + prefixed("B", kPatientExamineeColumns) + ", C.CUSTNM,"
      << "       P.CASAMT, P.CARAMT, R.ORDDT1, R.ORDDT2, R.ORDDT3,"
      << "       (SELECT MAX(Y.CADAMT) FROM IMCUSTAT Y"
      << "         WHERE Y.EXAMYY = A.EXAMYY AND Y.CUSTCD = TRIM(A.CUSTCD) AND Y.EXMKND = :KNDKEY) AS CUSTAD" +
             QLatin1String(along ? ", '0' AS ORDTYP" : "")
      << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C,";
    // The FROM line above ends in a comma, and this call writes the last two tables. It has to
    // come before the WHERE.
    paidAndEarlierRounds(q, key, before);
    q << " WHERE A.PATNUM   = :PATNUM"
      << "   AND A.STATUS  <> 'C'";
    reception::examineeAndWorkplace(q);
    q.opt(key.EXMDAT, "   AND A.EXMDAT   = :EXMDAT");
    reception::keyParts(q, key.EXMSBK, key.EXMTYP, key.EXMKND, key.EXMSEQ);
    // The CUSTAD subselect is part of the text for every key, while the conditions on :EXMKND
    // depend on the key's kind. It therefore has a parameter of its own that is bound every time.
    q.bind("KNDKEY", key.EXMKND);
    if (!along) {
        q.orderBy("A.ORDDAT DESC, A.EXMKND, A.EXMSEQ");
        return readList(q);
    }
    q << "         UNION ALL";
    // ORDTYP is added last, where the desk half has its '0'.
    reception::historyAlong(q, columns + QStringList{"ORDTYP"}, history.PATNUM, history.ORDDAT, history.RECDT2);
    q << "       ) Z";
    q.orderBy("Z.ORDTYP, Z.ORDDAT DESC, Z.EXMKND, Z.EXMSEQ");
    return readList(q);
}

// Reads one visit by its full key, whatever its status, so a cancelled one is returned too.
// Examinee and workplace are counted in subselects instead of joined: if either is absent the
// visit still comes back, with a COUNT1 or COUNT2 of 0 that the caller can test. CUSTNM and COUNT1
// are for the workplace passed in `custcd`, not the one stored in the visit.
int RIMRESVMT::SelectForReception(const VisitKey& key, const QString& custcd, const QString& before)
{
    Query q(Handling::None);
    q << IMRESVMT.selectExcept({"REMARK", "REMAK2"}, QStringLiteral("A.")) + ","
      << "       P.CASAMT, P.CARAMT, R.ORDDT1, R.ORDDT2, R.ORDDT3,"
      << "       (SELECT MAX(C.CUSTNM) FROM IMCUSTMT C WHERE C.CUSTCD = :CUSTNW AND C.CUSTYP = '1') AS CUSTNM,"
      << "       (SELECT COUNT(*) FROM IMCUSTMT C WHERE C.CUSTCD = :CUSTNW AND C.CUSTYP = '1') AS COUNT1,"
      << "       (SELECT COUNT(*) FROM IMPATBAT B WHERE B.PATNUM = A.PATNUM AND B.RESNO > ' ') AS COUNT2"
      << "  FROM IMRESVMT A,";
    paidAndEarlierRounds(q, key, before);
    q << " WHERE A.PATNUM   = :PATNUM"
      << "   AND A.EXMDAT   = :EXMDAT"
      << "   AND A.EXMSBK   = :EXMSBK"
      << "   AND A.EXMTYP   = :EXMTYP"
      << "   AND A.EXMKND   = :EXMKND"
      << "   AND A.EXMSEQ   = :EXMSEQ";
    q.bind("EXMDAT", key.EXMDAT).bind("EXMSBK", key.EXMSBK).bind("EXMTYP", key.EXMTYP);
    q.bind("EXMKND", key.EXMKND).bind("EXMSEQ", key.EXMSEQ).bind("CUSTNW", custcd);
    // A hold lasts until its transaction ends, so it is asked for only inside one; otherwise this
    // is a plain read. The column given is one of A, since P and R are sums with no row of their
    // own to hold.
    if (db::TransactionScope::active())
        q << q.d().holdLine(QStringLiteral("A.PATNUM"));
    return readOne(q);
}

// The status narrows the visits that are not cancelled and does not replace that condition, so a
// status of "C" finds nothing. ListPackagesUpToDate treats its status differently.
int RIMRESVMT::ListPatientVisitKeys(const QString& patnum, const QString& orddat, const QString& orddt2,
                                    const QString& status, const QString&)
{
    Query q(Handling::None);
    q << "SELECT PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT"
      << "  FROM IMRESVMT"
      << " WHERE PATNUM   = :PATNUM"
      << "   AND EXMKND   > ' '"
      << "   AND EXMSEQ   > ' '"
      << "   AND ORDDAT  >= :ORDDAT"
      << "   AND ORDDAT  <= :ORDDT2"
      << "   AND STATUS  <> 'C'";
    q.bind("PATNUM", patnum).bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    q.opt(status, "   AND STATUS   = :STATUS");
    q.orderBy("ORDDAT DESC, EXMKND, EXMSEQ");
    return readList(q);
}

// Takes the same visits as ListPatientVisits but within a period, with fewer columns, and with the
// later round first where date and kind are equal.
int RIMRESVMT::ListPatientHistory(const QString& patnum, const QString& orddat, const QString& orddt2,
                                  const QString& exmsbk, const QString& exmtyp, const QString& exmknd,
                                  const QString& exmseq, const QString&)
{
    Query q(Handling::None);
    patientVisits(q, kHistoryColumns, patnum);
    reception::period(q, orddat, orddt2);
    reception::keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    q.orderBy("A.ORDDAT DESC, A.EXMKND, A.EXMSEQ DESC");
    return readList(q);
}

// The distinct kind, round, date, status, package, workplace name and amounts of
// the examinee's visits up to :ORDDAT (in the order of receiptDays' columns):
// "SELECT DISTINCT <leading>" to its WHERE.
static void packagesUpToDate(Query& q, const QString& leading, const QString& trailing, const QString& patnum,
                             const QString& exmsbk, const QString& exmtyp, const QString& exmknd,
                             const QString& exmseq, const QString& orddat, const QString& status)
{
    // `leading` and `trailing` let a caller add columns at either end, so that the select fits the
    // other half of a union. DISTINCT works on what is shown: two visits alike in all these values
    // become one row.
    q << "SELECT DISTINCT " + leading + "A.EXMKND, A.EXMSEQ, A.ORDDAT, A.STATUS, A.PKGNME, C.CUSTNM, A.PKGAMT,"
      << "       A.CSTAMT, A.INSAMT, A.CADAMT, A.PADAMT" + trailing
      << "  FROM IMRESVMT A, IMCUSTMT C"
      << " WHERE A.PATNUM   = :PATNUM"
      << "   AND C.CUSTCD   = A.CUSTCD"
      << "   AND C.CUSTYP   = '1'";
    q.bind("PATNUM", patnum);
    reception::keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    q.opt(orddat, "   AND A.ORDDAT  <= :ORDDAT");
    // A given status takes the place of the default condition, so "C" lists the cancelled visits
    // here.
    if (status.isEmpty())
        q << "   AND A.STATUS  <> 'C'";
    else
        q.opt(status, "   AND A.STATUS   = :STATUS");
}

int RIMRESVMT::ListPackagesUpToDate(const QString& patnum, const QString& exmsbk, const QString& exmtyp,
                                    const QString& exmknd, const QString& exmseq, const QString& orddat,
                                    const QString& status, const QString&)
{
    Query q(Handling::None);
    q << "SELECT Z.EXMKND, Z.EXMSEQ, Z.ORDDAT, Z.STATUS, Z.PKGNME, Z.PKGAMT, Z.CSTAMT, Z.INSAMT, Z.CADAMT,"
      << "       Z.PADAMT, Z.CUSTNM"
      << "  FROM (";
    packagesUpToDate(q, {}, {}, patnum, exmsbk, exmtyp, exmknd, exmseq, orddat, status);
    q << "       ) Z";
    q.orderBy("Z.ORDDAT DESC, Z.EXMKND, Z.EXMSEQ");
    return readList(q);
}

// The round's visits that a new reservation of it would repeat: reserved ones of
// any year, received or judged ones of the contract year, each at a workplace of
// type "1"; "   AND" lines over the visits A.
static void roundVisits(Query& q, const QString& exmsbk, const QString& exmtyp, const QString& exmseq,
                        const QString& examyy)
{
    // These lines hold no WHERE of their own, so they serve in the ON of an outer join as well as
    // in a WHERE.
    q.opt(exmsbk, "   AND A.EXMSBK   = :EXMSBK");
    q.opt(exmtyp, "   AND A.EXMTYP   = :EXMTYP");
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    // For a contract year of 2024, a visit reserved in 2023 counts, one received in 2023 does not,
    // and one received in 2024 does. The outer brackets are needed because AND binds tighter than
    // OR: without them the second half would escape the caller's conditions on examinee and kind.
    // The workplace is tested by EXISTS, so it adds no table or rows to the caller's select.
    q << "   AND (A.STATUS  = 'A' OR (A.STATUS IN ('B', 'D') AND A.EXAMYY = :EXAMYY))"
      << "   AND EXISTS (SELECT 1 FROM IMCUSTMT C WHERE C.CUSTCD = A.CUSTCD AND C.CUSTYP = '1')";
    q.bind("EXAMYY", examyy);
}

// Takes pairs of resident number and kind and counts, for each examinee row with that number, the
// reserved visits (COUNT1) and the received or judged ones (COUNT2). A number without an examinee
// row gives no row; a number with two examinee rows gives two, told apart by PATNUM.
int RIMRESVMT::ListRoundsOfResidents(const QList<QStringList>& residents, const QString& exmsbk,
                                     const QString& exmtyp, const QString& exmseq, const QString& examyy)
{
    if (residents.isEmpty())
        return -1;
    Query q(Handling::None);
    openKeyRows(q, QStringLiteral("K"), {QStringLiteral("RESNO"), QStringLiteral("EXMKND")}, residents);
    q << "SELECT K.RESNO, K.EXMKND, P.PATNUM,"
      << "       SUM(CASE WHEN A.STATUS = 'A' THEN 1 ELSE 0 END) AS COUNT1,"
      << "       SUM(CASE WHEN A.STATUS IN ('B', 'D') THEN 1 ELSE 0 END) AS COUNT2"
      << "  FROM K CROSS JOIN IMPATBAT P"
      << "  LEFT JOIN IMRESVMT A"
      << "    ON A.PATNUM   = P.PATNUM"
      << "   AND A.EXMKND   = K.EXMKND";
    // The conditions belong to the ON of the LEFT JOIN. In the WHERE they would remove the
    // examinees without such a visit, who are now returned with both counts 0, as a NULL status
    // falls to the ELSE.
    roundVisits(q, exmsbk, exmtyp, exmseq, examyy);
    q << " WHERE P.RESNO    = K.RESNO"
      << " GROUP BY K.KEYNUM, K.RESNO, K.EXMKND, P.PATNUM";
    q.orderBy("K.KEYNUM");
    return readList(q);
}

// Applies the conditions of ListRoundsOfResidents to one examinee, but returns the visits
// themselves and holds them inside a transaction.
int RIMRESVMT::HoldRoundVisits(const QString& patnum, const QString& exmsbk, const QString& exmtyp,
                               const QString& exmknd, const QString& exmseq, const QString& examyy)
{
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.EXMDAT, A.ORDDAT, A.STATUS"
      << "  FROM IMRESVMT A"
      << " WHERE A.PATNUM   = :PATNUM"
      << "   AND A.EXMKND   = :EXMKND";
    q.bind("PATNUM", patnum).bind("EXMKND", exmknd);
    roundVisits(q, exmsbk, exmtyp, exmseq, examyy);
    // Held in key order, the order of every save of visits.
    q.orderBy("A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMSEQ");
    // Outside a transaction this is a plain read. The visits are the only table in the FROM, so
    // the hold needs no column to say whose rows are meant.
    if (db::TransactionScope::active())
        q << q.d().holdLine();
    return readList(q);
}

namespace {

const char* const kHistoryListColumns =
    "ORDTYP, EXMKND, EXMSEQ, ORDDAT, STATUS, PKGNME, PKGAMT, CSTAMT, INSAMT, CADAMT, PADAMT, CUSTNM, CASAMT, CARAMT";

// ListHistoryAndReceiptDays' select, its order left out.
void historyAndReceiptDays(Query& q, const QString& patnum, const QString& orddat, const QString& recdt2)
{
    // The visits have no receipt sums. The NULL is cast to the number type so that both halves of
    // the union agree on the column's type; `arg` fills both %1 places below with it.
    const QString noAmount = QStringLiteral("CAST(NULL AS %1)").arg(q.d().numberType());
    q << "SELECT " + prefixed("Z", kHistoryListColumns) << "  FROM (";
    // The key parts and the status are left empty, so the history takes every kind and round up to
    // the date, cancelled visits excepted.
    packagesUpToDate(q, QStringLiteral("'1' AS ORDTYP, "),
                     QStringLiteral(", %1 AS CASAMT, %1 AS CARAMT").arg(noAmount), patnum, {}, {}, {}, {}, orddat,
                     {});
    // The differing ORDTYP keeps a visit row from ever equalling a receipt row, so there is
    // nothing for a plain UNION to remove.
    q << "         UNION ALL";
    // The receipts' columns in the visits' order: the texts they lack before the sums.
    reception::receiptDays(q,
                           QStringLiteral("'2' AS ORDTYP, A.EXMKND, A.EXMSEQ, A.RCPDAT AS ORDDAT, NULL AS STATUS, "
                                          "NULL AS PKGNME, NULL AS CUSTNM, "),
                           patnum, orddat, recdt2);
    q << "       ) Z";
}

}  // namespace

int RIMRESVMT::ListHistoryAndReceiptDays(const QString& patnum, const QString& orddat, const QString& recdt2)
{
    Query q(Handling::None);
    historyAndReceiptDays(q, patnum, orddat, recdt2);
    q.orderBy("Z.ORDTYP, Z.ORDDAT DESC, Z.EXMKND, Z.EXMSEQ");
    return readList(q);
}

void reception::historyAlong(Query& q, const QStringList& columns, const QString& patnum, const QString& orddat,
                             const QString& recdt2)
{
    const QStringList own = QString::fromLatin1(kHistoryListColumns).split(QStringLiteral(", "));
    QStringList select;
    // Fits the history to the caller's columns by name: CASAMT becomes "H.CASAMT", while REMARK,
    // which the history lacks, becomes "NULL AS REMARK". The result has the caller's columns in
    // the caller's order, as its union needs. No order is written, since that belongs to the whole
    // union.
    for (const QString& c : columns)
        select << (own.contains(c) ? QStringLiteral("H.") + c : QStringLiteral("NULL AS ") + c);
    q << "SELECT " + select.join(QStringLiteral(", ")) << "  FROM (";
    historyAndReceiptDays(q, patnum, orddat, recdt2);
    q << "       ) H";
}

int RIMRESVMT::ListPatientAllVisits(const QString& patnum, const QString& resnum, const QString& orddat,
                                    const QString& orddt2, const QString&)
{
    // The visits come from one statement; the outpatient reservations from the
    // hospital system, merged into the same distinct rows and order.
    Query q(Handling::None);
    // The second round is tied to its first by the visit's key, the third only by kind and
    // contract year. The order of these columns is also the order of the values in outpatientRows.
    q << "SELECT Z.ORDTYP, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.ORDDAT, Z.ORDDT2, Z.ORDDT3, Z.STATUS,"
      << "       Z.PKGCOD, Z.JUGDAT, Z.JUGDOT, Z.EXAMYY, Z.CUSTNM"
      << "  FROM (SELECT DISTINCT 'I' AS ORDTYP, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.ORDDAT,"
      // The latest date where several later rounds match, so that the list never fails.
      << "               (SELECT MAX(R.ORDDAT) FROM IMRESVMT R"
      << "                 WHERE R.PATNUM = A.PATNUM AND R.EXMDAT = A.EXMDAT AND R.EXMSBK = A.EXMSBK"
      << "                   AND R.EXMTYP = A.EXMTYP AND R.EXMKND = A.EXMKND AND R.EXMSEQ = '2'"
      << "                   AND R.STATUS IN ('B', 'D')) AS ORDDT2,"
      << "               (SELECT MAX(R.ORDDAT) FROM IMRESVMT R"
      << "                 WHERE R.PATNUM = A.PATNUM AND R.EXMKND = A.EXMKND AND R.EXMSEQ = '3'"
      << "                   AND R.STATUS IN ('B', 'D') AND R.EXAMYY = A.EXAMYY) AS ORDDT3,"
      << "               A.STATUS, A.PKGCOD, A.JUGDAT, A.JUGDOT, A.EXAMYY, C.CUSTNM"
      << "          FROM IMRESVMT A, IMCUSTMT C"
      << "         WHERE A.PATNUM   = :PATNUM"
      << "           AND A.EXMKND   > ' '"
      << "           AND A.EXMSEQ   = '1'";
    reception::period(q, orddat, orddt2);
    q << "           AND A.STATUS  IN ('B', 'D')"
      << "           AND C.CUSTCD   = A.CUSTCD) Z";
    q.bind("PATNUM", patnum);
    q.orderBy("Z.ORDDAT DESC, Z.EXMKND");
    // Opened here instead of through readList, because the outpatient rows must be merged in
    // before the fields are filled.
    q.open();

    db::ResultSet& r = q.result();
    const std::vector<QStringList> outpatient = outpatientRows(resnum, orddat, orddt2);
    if (r.rows + int(outpatient.size()) <= 0 || r.columns() == 0)
        return -1;
    for (const QStringList& row : outpatient) {
        // Values are appended by position, so each outpatient row must have at least as many
        // values as the select has columns, in the same order. A column added to the select needs
        // its value in outpatientRows too.
        for (int c = 0; c < r.columns(); ++c)
            r.append(row[c]);
        r.endRow();
    }
    // Taken after the loop, so that it includes the appended rows.
    const int rows = r.rows;
    // Newest date first, then kind; a visit and a reservation of one date and kind keep no fixed order.
    const int date = r.indexOf("ORDDAT"), kind = r.indexOf("EXMKND");
    // The result is stored by column, so row numbers are sorted instead of rows. Dates 20240105,
    // 20240310, 20240310 with kinds 11, 21, 12 give the order 2, 1, 0.
    std::vector<int> order(static_cast<size_t>(rows));
    std::iota(order.begin(), order.end(), 0);
    // The statement's own order is not enough, as the reservations were appended behind all the
    // visits.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QString &dateA = r.at(date, a), &dateB = r.at(date, b);
        return dateA != dateB ? dateA > dateB : r.at(kind, a) < r.at(kind, b);
    });
    // Every column is rearranged by the same row order, which keeps the values of a row together,
    // and then handed to the field of its name.
    for (int c = 0; c < r.columns(); ++c) {
        QStringList sorted;
        sorted.reserve(rows);
        for (int i : order)
            sorted << r.at(c, i);
        field(r.names[c])->setList(std::move(sorted));
    }
    return rows;
}
