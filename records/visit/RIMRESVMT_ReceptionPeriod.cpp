// Visits of a period for the reservation and reception status screens, the bulk
// reservation, the payment screen's receipts, and the dates of earlier rounds.
#include "platform/core/Settings.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRECEMT.h"
#include "platform/db/PeriodParts.h"
#include "records/visit/ReceptionStatements.h"

using db::Handling;
using db::Query;
using reception::prefixed;

namespace {

// The names carry no alias because prefixed puts one before each. It splits the text at commas, so
// an entry must be a plain column and not an expression with a comma in it.
const char* const kPeriodColumns =
    "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDSEQ, STATUS, INSUNO, PKGCOD, PKGNME, PKGAMT, "
    "CSTAMT, INSAMT, CADAMT, PADAMT, HEPTYP, EKGTYP, PAPTYP, PAPTP2, INSTP1, INSTP2, CRQDAT, CRQAMT, URQDAT, "
    "URQAMT, CUSTCD, INSCOD, JUGTYP, REQDAT, JUGDAT, MAGDAT, CONTYP, CUSTYP, EXAMYY";

// The columns of the status lists' first and third tabs.
const char* const kStatusTabColumns =
    "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, STATUS, INSUNO, PKGNME, PKGAMT, CSTAMT, INSAMT, "
    "CADAMT, PADAMT, PAPTP2, INSTP1, CRQDAT, URQDAT, CUSTCD, JUGDAT, MAGDAT, CUSTYP, EXAMYY";
// Lacks the amounts, PAPTP2, JUGDAT and MAGDAT of the list above, so a screen on these columns
// must not rely on them. PAPTP2 can still narrow the list, since a condition does not need its
// column selected.
const char* const kClassTabColumns =
    "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, STATUS, INSUNO, PKGNME, INSTP1, CRQDAT, URQDAT, "
    "CUSTCD, CUSTYP, EXAMYY";

// The visits but cancelled ones of the period, up to the workplace filter.
void periodVisits(Query& q, const char* visitColumns, const char* examineeColumns, const QString& orddat,
                  const QString& orddt2, const QString& exmsbk, const QString& exmtyp, const QString& exmknd,
                  const QString& exmseq, const QString& status, const QString& custcd)
{
    // The three tables are only listed here, with nothing that joins them: the caller must add
    // reception::examineeAndWorkplace, or each visit would come once for every pair of examinee
    // and workplace rows. The statement stops inside its WHERE, so callers go on with lines that
    // begin with AND and give the order last. The index is named only when no workplace is asked
    // for.
    q << "SELECT " + prefixed("A", visitColumns) + ", " + prefixed("B", examineeColumns) + ", C.CUSTNM"
      << "  FROM " + reception::periodSource(q.d(), !custcd.isEmpty()) + ", IMPATBAT B, IMCUSTMT C"
      << " WHERE A.PATNUM   > ' '";
    reception::keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    reception::period(q, orddat, orddt2);
    // This stands beside the status asked for, so status "C" gives STATUS <> 'C' AND STATUS = 'C',
    // an empty list and not the cancelled visits.
    q << "   AND A.STATUS  <> 'C'";
    q.opt(status, "   AND A.STATUS   = :STATUS");
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
}

}  // namespace

namespace {

// Both ListForReception overloads build their statement here, so a condition or sort key added
// here reaches either one. Nothing is read yet: the caller runs the query with readList.
void receptionList(Query& q, const char* visitColumns, const char* examineeColumns, const QString& orddat,
                   const QString& orddt2, const QString& exmsbk, const QString& exmtyp, const QString& exmknd,
                   const QString& exmseq, const QString& status, const QString& custcd, const QString& instp1,
                   const QString& halfDay, const QString& ordtim, const QString& paptp2, const QString& sortKey,
                   const QString& direction)
{
    periodVisits(q, visitColumns, examineeColumns, orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq, status, custcd);
    q.opt(instp1, "   AND A.INSTP1   = :INSTP1");
    // A selector other than "AM", "PM" or empty throws here, before the caller gets to readList.
    // The operation name goes into the text of that error.
    reception::halfDay(q, halfDay, ordtim, "RIMRESVMT.ListForReception");
    q.opt(paptp2, "   AND A.PAPTP2   = :PAPTP2");
    reception::examineeAndWorkplace(q);
    // Only the leading column turns with the direction: "TYP" with "A" gives A.EXMTYP, B.PATNME
    // and so on, with anything else A.EXMTYP DESC, B.PATNME and so on. The later columns settle
    // the order of visits that share a type. A key missing from this list leaves the statement
    // without an order.
    reception::sortBy(q, sortKey, direction,
                      {reception::kByDate,
                       reception::kByNumber,
                       reception::kByName,
                       {"SBK", "A.EXMSBK, B.PATNME, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ",
                        "A.EXMSBK DESC, B.PATNME, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ"},
                       {"TYP", "A.EXMTYP, B.PATNME, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ",
                        "A.EXMTYP DESC, B.PATNME, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ"},
                       {"KND", "A.EXMKND, B.PATNME, A.PATNUM, A.ORDDAT, A.EXMSEQ",
                        "A.EXMKND DESC, B.PATNME, A.PATNUM, A.ORDDAT, A.EXMSEQ"},
                       {"INT", "A.INSTP1, B.PATNME, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ",
                        "A.INSTP1 DESC, B.PATNME, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ"}});
}

}  // namespace

// Reads the full column set in one statement over the whole period, whatever the sort key; the
// overload below may split the period instead.
int RIMRESVMT::ListForReception(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                const QString& status, const QString& custcd, const QString& instp1,
                                const QString& halfDay, const QString& ordtim, const QString& paptp2,
                                const QString& sortKey, const QString& direction, const QString& place)
{
    Query q(Handling::DN, place);
    receptionList(q, kPeriodColumns, "RESNO, PATNME, EMPNUM, DEPTNM, CLASS1, CLASS2, CLASS3, IPSADT", orddat, orddt2,
                  exmsbk, exmtyp, exmknd, exmseq, status, custcd, instp1, halfDay, ordtim, paptp2, sortKey, direction);
    return readList(q);
}

// Every cell costs the engine its reading and the record its text: a year's
// status list reads the columns its tab shows.
int RIMRESVMT::ListForReception(ReceptionColumns columns, const QString& orddat, const QString& orddt2,
                                const QString& exmsbk, const QString& exmtyp, const QString& exmknd,
                                const QString& exmseq, const QString& status, const QString& custcd,
                                const QString& instp1, const QString& halfDay, const QString& ordtim,
                                const QString& paptp2, const QString& sortKey, const QString& direction)
{
    const bool first = columns == ReceptionColumns::StatusTab;
    // Takes the record and the dates as arguments, so the same statement serves the whole period
    // or a part of it, and each call makes a Query of its own. The other filters are captured by
    // reference, so the lambda must not outlive this method.
    const auto list = [&](RIMRESVMT& r, const QString& from, const QString& to) {
        Query q(Handling::DN, {});
        receptionList(q, first ? kStatusTabColumns : kClassTabColumns,
                      first ? "RESNO, PATNME, EMPNUM, DEPTNM, CLASS1, CLASS2, CLASS3, IPSADT"
                            : "RESNO, PATNME, CLASS1, CLASS2, CLASS3",
                      from, to, exmsbk, exmtyp, exmknd, exmseq, status, custcd, instp1, halfDay, ordtim, paptp2,
                      sortKey, direction);
        // The rows go to the record handed in, which need not be this one when a part is read.
        return r.readList(q);
    };
    // A year's list by date: its period read in parts at once (the server's sort of
    // each day's visits by name is most of the statement's time).
    if (sortKey == QLatin1String(reception::kByDate.key))
        return db::readPeriodInParts(*this, orddat, orddt2, direction != QLatin1String("A"), list);
    // Other keys order across dates: by name, a visit in June may come before one in January, so
    // parts split by date could not simply follow one another. One statement reads the whole
    // period.
    return list(*this, orddat, orddt2);
}

int RIMRESVMT::ListForBatchReservation(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                       const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                       const QString& status, const QString& custcd, const QString& pkgcod,
                                       const QString& sortKey, const QString& direction)
{
    Query q(Handling::None);
    periodVisits(q, kPeriodColumns, "RESNO, PATNME, EMPNUM, DEPTNM, ZIPCOD, ADDRS1, ADDRS2, TELNO1, TELNO2, PROGNM",
                 orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq, status, custcd);
    // This filter is the bulk reservation's own, so it is added here and not in periodVisits,
    // which the reception list uses too.
    q.opt(pkgcod, "   AND A.PKGCOD   = :PKGCOD");
    reception::examineeAndWorkplace(q);
    // Of the reception list's keys only the three shared ones work here; "SBK", "TYP", "KND" and
    // "INT" would leave the rows unordered.
    reception::sortBy(q, sortKey, direction,
                      {reception::kByDate,
                       reception::kByNumber,
                       reception::kByName,
                       {"DPT", "B.DEPTNM, B.PATNME, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ",
                        "B.DEPTNM DESC, B.PATNME, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ"}});
    return readList(q);
}

// Uses the visit conditions of periodVisits but joins neither examinee nor workplace and takes no
// package code. It can therefore return visits that ListForBatchReservation leaves out, and in no
// set order: match the rows by their six key columns, not by position.
int RIMRESVMT::ListRemarksForBatchReservation(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                              const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                              const QString& status, const QString& custcd)
{
    Query q(Handling::None);
    q << "SELECT " + prefixed("A", "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, REMARK")
      << "  FROM IMRESVMT A"
      << " WHERE A.PATNUM   > ' '";
    reception::keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    reception::period(q, orddat, orddt2);
    q << "   AND A.STATUS  <> 'C'";
    q.opt(status, "   AND A.STATUS   = :STATUS");
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    return readList(q);
}

// Gives one row for each receipt, so a visit with two matching receipts comes twice and one
// without any does not come at all.
int RIMRESVMT::ListWithReceipts(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                const QString& custcd, const QString& rcptyp, const QString& ownWorkstation,
                                const QString&)
{
    Query q(Handling::None);
    // The amounts are taken from the receipt (D), though the visit has columns of the same names;
    // here PKGAMT to PADAMT are those of one receipt, not of the visit.
    q << "SELECT " +
             prefixed("A",
                      "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, STATUS, INSUNO, PKGCOD, PKGNME, "
                      "CUSTCD, MAGDAT, MAGAID") +
             ","
      << "       " +
             prefixed("D",
                      "RECDAT, RECNUM, RCPDAT, RECEID, PKGAMT, CSTAMT, INSAMT, CADAMT, PADAMT, CASAMT, "
                      "CARAMT, ADDTYP, RCPTYP, VANTYP, VANSEQ, CARTYP, CARDCD, CARDNO, CARDNM, CARDYM, CARDHB, "
                      "CARDAP, CARDAT, JNPYNO, MEIPCD, MEIPNM, MEIPNO, GAMGNO, ANSCOD, ANSMSG") +
             ","
      << "       B.RESNO, B.PATNME, B.DEPTNM, C.CUSTNM"
      << "  FROM IMRESVMT A, IMRECEMT D, IMPATBAT B, IMCUSTMT C"
      << " WHERE A.PATNUM   > ' '";
    reception::keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    reception::period(q, orddat, orddt2);
    q << "   AND A.STATUS  IN ('B', 'D')";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    // The key alone is not enough: a receipt whose RECDAT differs from the visit's ORDDAT is left
    // out.
    q << andVisitJoin("D", "A") << "   AND D.RECDAT   = A.ORDDAT";
    // The unpaid list holds every receipt that still owes, one paid in part too.
    if (rcptyp == QLatin1String("N")) {
        q << "   AND " + OwingReceipt(QStringLiteral("D"));
    } else {
        // Unlike the workplace, this condition is not optional: a value other than "N" is compared
        // as it stands.
        q << "   AND D.RCPTYP   = :RCPTYP";
        q.bind("RCPTYP", rcptyp);
    }
    // The flag only asks for the condition; the workstation is always this one.
    if (!ownWorkstation.isEmpty()) {
        q << "   AND D.EDITIP   = :EDITIP";
        q.bind("EDITIP", G_EditIp);
    }
    q << "   AND " + q.d().isEmpty("D.DELDAT");
    reception::examineeAndWorkplace(q);
    // Unpaid receipts come with the earliest ENTDAT first, the others with the latest EDTDAT
    // first.
    q.orderBy(rcptyp == QLatin1String("N") ? "D.ENTDAT, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ"
                                           : "D.EDTDAT DESC, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

// Folds the rounds of one examination into a single row: round 1 on 5 March and round 2 on 19
// March give ORDDAT 5 March and ORDDT2 19 March. Each round but '1' counts for ORDDT2, so a later
// round '3' would replace the 19 March. With no GROUP BY the statement yields a row even when no
// visit matches, with both dates null.
int RIMRESVMT::FirstAndSecondRoundDates(const QString& patnum, const QString& exmdat, const QString& exmsbk,
                                        const QString& exmtyp, const QString& exmknd, const QString&)
{
    Query q(Handling::None);
    q << "SELECT MAX(CASE WHEN EXMSEQ  = '1' THEN ORDDAT END) AS ORDDAT,"
      << "       MAX(CASE WHEN EXMSEQ <> '1' THEN ORDDAT END) AS ORDDT2"
      << "  FROM IMRESVMT"
      << " WHERE PATNUM   = :PATNUM"
      << "   AND EXMDAT   = :EXMDAT"
      << "   AND EXMSBK   = :EXMSBK"
      << "   AND EXMTYP   = :EXMTYP"
      << "   AND EXMKND   = :EXMKND"
      << "   AND STATUS  <> 'C'";
    // EXMSEQ is left out of the key on purpose, since the CASE lines need all rounds of the
    // examination.
    q.bind("PATNUM", patnum).bind("EXMDAT", exmdat).bind("EXMSBK", exmsbk).bind("EXMTYP", exmtyp);
    q.bind("EXMKND", exmknd);
    return readList(q);
}

// Looks over all the examinee's visits before orddat, the day itself excluded, and not at one
// examination. Each date is the latest for its own round, so the three may belong to different
// examinations: round 1 this spring can stand beside a round 2 of last year. A round never held
// gives null.
int RIMRESVMT::PreviousThreeRoundDates(const QString& patnum, const QString& orddat)
{
    Query q(Handling::None);
    q << "SELECT MAX(CASE WHEN EXMSEQ = '1' THEN ORDDAT END) AS ORDDAT,"
      << "       MAX(CASE WHEN EXMSEQ = '2' THEN ORDDAT END) AS ORDDT2,"
      << "       MAX(CASE WHEN EXMSEQ = '3' THEN ORDDAT END) AS ORDDT3"
      << "  FROM IMRESVMT"
      << " WHERE PATNUM   = :PATNUM"
      << "   AND ORDDAT   < :ORDDAT"
      << "   AND STATUS  IN ('B', 'D')";
    q.bind("PATNUM", patnum).bind("ORDDAT", orddat);
    return readList(q);
}
