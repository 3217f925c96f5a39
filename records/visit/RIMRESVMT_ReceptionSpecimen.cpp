// Visits of a period for the specimen screens and the field-database exchange,
// and the examinees told to come back for a re-examination who have not come.
#include "records/visit/RIMRESVMT.h"
#include "platform/db/PeriodParts.h"
#include "platform/db/Transaction.h"
#include "records/visit/ReceptionStatements.h"

using db::Handling;
using db::Query;
using reception::prefixed;

namespace {

// The slip-code patterns of a slip class; another class takes them all, with
// or without the specimen slips "S".
QStringList slipPatterns(const QString& slipClass, bool withSpecimenSlips)
{
    if (slipClass == QLatin1String("L"))
        return {"L%", "NR%"};
    if (slipClass == QLatin1String("R") || slipClass == QLatin1String("P"))
        return {slipClass + QLatin1Char('%')};
    if (withSpecimenSlips)
        return {"L%", "NR%", "R%", "P%", "S%"};
    return {"L%", "NR%", "R%", "P%"};
}

// "(E.SLIPCD LIKE :SLIPCD OR ...)", each pattern bound.
QString slipCondition(Query& q, const QStringList& patterns)
{
    static const char* const names[] = {"SLIPCD", "SLPCD2", "SLPCD3", "SLPCD4", "SLPCD5"};
    QStringList tests;
    for (int i = 0; i < patterns.size(); ++i) {
        tests << QStringLiteral("E.SLIPCD LIKE :%1").arg(QLatin1String(names[i]));
        q.bind(QLatin1String(names[i]), patterns[i]);
    }
    return QLatin1Char('(') + tests.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// The visit filter of the specimen lists after the open condition: key parts,
// period, status as the operation takes it, workplace, half day.
void specimenVisitFilter(Query& q, const QString& exmsbk, const QString& exmtyp, const QString& exmknd,
                         const QString& exmseq, const QString& orddat, const QString& orddt2, const QString& status,
                         bool neverCancelled, const QString& custcd, const QString& halfDay, const QString& ordtim,
                         const char* operation)
{
    reception::keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    reception::period(q, orddat, orddt2);
    if (neverCancelled)
        q << "   AND A.STATUS  <> 'C'";
    q.opt(status, "   AND A.STATUS   = :STATUS");
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    reception::halfDay(q, halfDay, ordtim, operation);
}

// The visits with items in use of the slip class that pass the specimen flag
// (and are of one item, where given); with the count of the class's items.
void specimenItems(Query& q, bool withCount, const QString& orddat, const QString& orddt2, const QString& exmsbk,
                   const QString& exmtyp, const QString& exmknd, const QString& exmseq, const QString& status,
                   const QString& custcd, const QString& slipClass, const QString& halfDay, const QString& ordtim,
                   const QString& specimenFlag, const QString* exmcod, const char* operation)
{
    const db::Dialect& d = q.d();
    const QString slips = slipCondition(q, slipPatterns(slipClass, withCount));
    const char* const columns =
        "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, PKGNME, CUSTCD, EXAMYY, RESNO, PATNME, EMPNUM";
    q << QStringLiteral("SELECT %1%2").arg(prefixed("Z", columns), withCount ? ", Z.EXMCOD" : "")
      << "  FROM (SELECT DISTINCT " +
             prefixed("A", "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, PKGNME, CUSTCD, EXAMYY") +
             ", B.RESNO, B.PATNME, B.EMPNUM";
    // Every item of the class in use, with or without a specimen number.
    if (withCount)
        q << "               , (SELECT COUNT(*) FROM IMEXAMMT E"
          << "                   WHERE " + visitJoin("E", "A", VisitJoin::Day) << "                     AND " + slips
          << "                     AND E.USETYP   = 'Y') AS EXMCOD";
    q << "          FROM IMRESVMT A, IMPATBAT B"
      << "         WHERE A.PATNUM   > ' '";
    specimenVisitFilter(q, exmsbk, exmtyp, exmknd, exmseq, orddat, orddt2, status, false, custcd, halfDay, ordtim,
                        operation);
    q << "           AND B.PATNUM   = A.PATNUM"
      << "           AND B.RESNO    > ' '"
      << "           AND EXISTS (" + d.existsSelect() + " FROM IMEXAMMT E"
      << "                        WHERE " + visitJoin("E", "A", VisitJoin::Day)
      << "                          AND E.USETYP   = 'Y'"
      << "                          AND " + slips;
    if (exmcod) {
        q << "                          AND E.EXMCOD   = :EXMCOD";
        q.bind("EXMCOD", *exmcod);
    }
    if (specimenFlag == QLatin1String("Y"))
        q << "                          AND E.SPCNO1   > ' '";
    else if (specimenFlag == QLatin1String("N"))
        q << "                          AND " + d.isEmpty("E.SPCNO1");
    q << "                          " + d.existsLimitLine() << "                      )) Z";
    q.orderBy("Z.ORDDAT DESC, Z.PATNME, Z.PATNUM, Z.EXMKND, Z.EXMSEQ");
}

}  // namespace

int RIMRESVMT::ListWithSpecimenItems(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                     const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                     const QString& status, const QString& custcd, const QString& slipClass,
                                     const QString& halfDay, const QString& ordtim, const QString& specimenFlag,
                                     const QString& place)
{
    Query q(Handling::DN, place);
    specimenItems(q, true, orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq, status, custcd, slipClass, halfDay, ordtim,
                  specimenFlag, nullptr, "RIMRESVMT.ListWithSpecimenItems");
    return readList(q);
}

int RIMRESVMT::ListWithSpecimenItem(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                    const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                    const QString& status, const QString& custcd, const QString& slipClass,
                                    const QString& halfDay, const QString& ordtim, const QString& specimenFlag,
                                    const QString& exmcod, const QString& place)
{
    Query q(Handling::DN, place);
    specimenItems(q, false, orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq, status, custcd, slipClass, halfDay, ordtim,
                  specimenFlag, &exmcod, "RIMRESVMT.ListWithSpecimenItem");
    return readList(q);
}

int RIMRESVMT::ListForDownload(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                               const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                               const QString& status, const QString& custcd, const QString& pkgcod,
                               const QString& jugtyp, const QString& halfDay, const QString& ordtim,
                               const QString& paptp2, const QString& direction, const QString& place)
{
    Query q(Handling::DODN, place);
    // Every visit of the period is exchanged: one without an examinee row with a
    // resident number, or without its workplace's own row, comes with empty names.
    q << "SELECT " +
             prefixed("A",
                      "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDSEQ, STATUS, INSUNO, "
                      "PKGCOD, PKGNME, PKGAMT, CSTAMT, INSAMT, CADAMT, PADAMT, HEPTYP, EKGTYP, PAPTYP, "
                      "PAPTP2, INSTP1, INSTP2, CRQDAT, CRQAMT, URQDAT, URQAMT, CUSTCD, INSCOD, JUGTYP, "
                      "REQDAT, JUGDAT, MAGDAT, CONTYP, EXAMYY") +
             ","
      << "       B.RESNO, B.PATNME, B.EMPNUM, B.DEPTNM, C.CUSTNM"
      << "  FROM IMRESVMT A"
      << "  LEFT JOIN IMPATBAT B ON B.PATNUM = A.PATNUM AND B.RESNO > ' '"
      << "  LEFT JOIN IMCUSTMT C ON C.CUSTCD = A.CUSTCD AND C.CUSTYP = '1'"
      << " WHERE A.PATNUM   > ' '";
    reception::keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    reception::period(q, orddat, orddt2);
    if (status.isEmpty())
        q << "   AND A.STATUS  <> 'C'";
    else
        q.opt(status, "   AND A.STATUS   = :STATUS");
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    reception::halfDay(q, halfDay, ordtim, "RIMRESVMT.ListForDownload");
    q.opt(pkgcod, "   AND A.PKGCOD   = :PKGCOD");
    q.opt(jugtyp, "   AND A.JUGTYP   = :JUGTYP");
    q.opt(paptp2, "   AND A.PAPTP2   = :PAPTP2");
    q.orderBy(direction == QLatin1String("ASD") ? "A.ORDDAT, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ"
                                                : "A.ORDDAT DESC, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

int RIMRESVMT::ListWithSpecimenNumbers(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                       const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                       const QString& status, const QString& custcd, const QString& halfDay,
                                       const QString& ordtim, const QString& place)
{
    const bool narrowed = !custcd.isEmpty();
    const auto list = [&](RIMRESVMT& r, const QString& from, const QString& to) {
        Query q(Handling::DN, place);
        const char* const visit = "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, PKGCOD, PKGNME, CUSTCD";
        // Each visit's distinct specimen numbers first, then the examinee and the
        // workplace of each: joined before, they were read for every item row. The
        // examinee rows differ in their key and the workplace row of type "1" is one,
        // so the rows are those of a DISTINCT over all the columns.
        q << "SELECT " + prefixed("Z", visit) + ", B.RESNO, B.PATNME, B.EMPNUM, B.DEPTNM, C.CUSTNM, Z.SPCNO1";
        if (narrowed) {
            // A workplace's visits of the period first, then their item rows.
            q << "  FROM (SELECT DISTINCT " + prefixed("A", visit) + ", E.SPCNO1"
              << "          FROM " + reception::periodSource(q.d(), true) + ", IMEXAMMT E"
              << "         WHERE A.PATNUM   > ' '";
            specimenVisitFilter(q, exmsbk, exmtyp, exmknd, exmseq, from, to, status, true, custcd, halfDay, ordtim,
                                "RIMRESVMT.ListWithSpecimenNumbers");
            q << "           AND " + visitJoin("E", "A", VisitJoin::Day) << "           AND E.SPCNO1   > ' '";
        } else {
            // The period's item rows give each visit's distinct numbers on their own
            // (in SQLite files from an index holding them, in visit order), before
            // each visit is sought by its key: the DISTINCT is not made over the
            // visits' columns for every item row.
            q << "  FROM (SELECT " + prefixed("A", visit) + ", S.SPCNO1"
              << "          FROM (SELECT DISTINCT " +
                     prefixed("E", "ORDDAT, PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ") + ", E.SPCNO1"
              << "                  FROM " + q.d().indexedBy("IMEXAMMT E", "IMEXAMMT_SPC")
              << "                 WHERE E.ORDDAT  >= :ORDDAT"
              << "                   AND E.ORDDAT  <= :ORDDT2"
              << "                   AND E.SPCNO1   > ' '"
              << "               ) S, IMRESVMT A"
              << "         WHERE A.PATNUM   > ' '";
            specimenVisitFilter(q, exmsbk, exmtyp, exmknd, exmseq, from, to, status, true, custcd, halfDay, ordtim,
                                "RIMRESVMT.ListWithSpecimenNumbers");
            q << "           AND " + visitJoin("S", "A", VisitJoin::Day);
        }
        q << "       ) Z, IMPATBAT B, IMCUSTMT C"
          << " WHERE B.RESNO    > ' '"
          << "   AND B.PATNUM   = Z.PATNUM"
          << "   AND C.CUSTCD   = Z.CUSTCD"
          << "   AND C.CUSTYP   = '1'";
        // Equal specimen numbers stand together: the status screen marks the repeats.
        q.orderBy("Z.SPCNO1, B.PATNME DESC, Z.PATNUM, Z.ORDDAT, Z.EXMKND, Z.EXMSEQ");
        if (narrowed)
            return r.readList(q);
        // The period's whole list: planned by the estimate of the visits matched to
        // the distinct numbers, one row, PostgreSQL looks up each visit in turn.
        const db::HashJoinScope hash(Handling::DN, place);
        return r.readList(q);
    };
    if (narrowed)
        return list(*this, orddat, orddt2);
    // The statement's order: number, name descending (NULL first),
    // examinee, date, kind, round.
    const auto before = [](const RIMRESVMT& a, int i, const RIMRESVMT& b, int j) {
        if (const int c = db::compareRows(a, i, b, j, {&RIMRESVMT::SPCNO1}))
            return c < 0;
        if (a.PATNME.list()[i].isNull() != b.PATNME.list()[j].isNull())
            return a.PATNME.list()[i].isNull();
        if (const int c = db::compareRows(a, i, b, j, {&RIMRESVMT::PATNME}))
            return c > 0;
        return db::compareRows(a, i, b, j,
                               {&RIMRESVMT::PATNUM, &RIMRESVMT::ORDDAT, &RIMRESVMT::EXMKND, &RIMRESVMT::EXMSEQ}) < 0;
    };
    // A year's list is read in parts of it at once, merged in that order (the
    // distinct numbers and sort of a year's item rows are most of its time).
    return db::readPeriodInPartsMerged(*this, orddat, orddt2, list, before);
}

int RIMRESVMT::ListForReexamRegistration(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                         const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                         const QString& custcd)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    q << "SELECT " +
             prefixed("A",
                      "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, STATUS, PKGCOD, PKGNME, "
                      "CUSTCD, JUGDAT, REXMCD") +
             ","
      << "       B.RESNO, B.PATNME, B.EMPNUM, B.DEPTNM, C.CUSTNM"
      << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C"
      << " WHERE A.PATNUM   > ' '";
    reception::keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    reception::period(q, orddat, orddt2);
    q << "   AND A.STATUS  IN ('B', 'D')";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    reception::examineeAndWorkplace(q);
    // A re-examination finding on the visit's own date ...
    q << "   AND EXISTS (" + d.existsSelect() + " FROM IMJUDGMT J"
      << "                WHERE " + visitJoin("J", "A", VisitJoin::Day)
      << "                  AND " + d.substr("J.JUGTYP", "1", "1") + " = 'R'"
      << "                  " + d.existsLimitLine()
      << "              )"
      // ... and no second round received or judged, whatever its date.
      << "   AND NOT EXISTS (" + d.existsSelect() + " FROM IMRESVMT R"
      << "                    WHERE R.PATNUM = A.PATNUM AND R.EXMDAT = A.EXMDAT AND R.EXMSBK = A.EXMSBK"
      << "                      AND R.EXMTYP = A.EXMTYP AND R.EXMKND = A.EXMKND"
      << "                      AND R.EXMSEQ   = '2'"
      << "                      AND R.STATUS  IN ('B', 'D')"
      << "                      " + d.existsLimitLine() << "                  )";
    q.orderBy("A.ORDDAT, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ");
    return readList(q);
}
