// The lists of the correction tools and of the bulk item work: the visits each
// correction may change, with the examinee's and the workplace's names.
#include "records/visit/RIMRESVMT.h"
#include "platform/db/PeriodParts.h"
#include "records/visit/ReceptionStatements.h"

using db::Handling;
using db::Query;
using reception::prefixed;

namespace {

// Bare names, since prefixed() puts the alias in front of each. The lists that need DISTINCT or
// further columns spell out their own sets, so a column added here does not reach them.
const char* const kCorrectionColumns =
    "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDSEQ, STATUS, INSUNO, PKGCOD, PKGNME, PKGAMT, "
    "CSTAMT, INSAMT, CADAMT, PADAMT, IADAMT, CUSTCD, CUSTYP, JUGDOT, JUGDAT, RCPTYP";
// PATNUM follows the name so that the visits of two examinees with the same name do not mix. The
// aliases A and B must exist in the statement; the oral list sorts outside its subquery and
// repeats this order with Z.
const char* const kCorrectionByName = "B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ, A.ORDDAT";

// The correction column set of the visits but cancelled ones of the period, up
// to the workplace filter (without one and without an examinee read by date).
void correctionVisits(Query& q, const QString& orddat, const QString& orddt2, const QString& exmsbk,
                      const QString& exmtyp, const QString& exmknd, const QString& exmseq, const QString& custcd,
                      const QString& patnum)
{
    // The statement is left open inside its WHERE, and B and C are not yet tied to the visit. Each
    // caller has to add joins() before sorting, or every visit would be paired with every examinee
    // and workplace row.
    q << "SELECT " + prefixed("A", kCorrectionColumns) + ", B.RESNO, B.PATNME, C.CUSTNM"
      << "  FROM " + reception::periodSource(q.d(), !custcd.isEmpty() || !patnum.isEmpty()) +
             ", IMPATBAT B, IMCUSTMT C"
      << " WHERE A.PATNUM   > ' '";
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
    reception::keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    reception::period(q, orddat, orddt2);
    // A visit whose STATUS is null drops out here too, as the comparison is then not true.
    q << "   AND A.STATUS  <> 'C'";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
}

// The examinee and the workplace row of type "1"; with or without the resident number test.
void joins(Query& q, bool withResidentNo)
{
    // The comparison leaves out null numbers as well as blank ones.
    if (withResidentNo)
        q << "   AND B.RESNO    > ' '";
    // These are inner joins: a visit without an examinee row, or whose workplace has no row of
    // type "1", is missing from the list. CUSTYP is tested on the workplace row here, apart from
    // the visit's own CUSTYP.
    q << "   AND B.PATNUM   = A.PATNUM"
      << "   AND C.CUSTCD   = A.CUSTCD"
      << "   AND C.CUSTYP   = '1'";
}

}  // namespace

int RIMRESVMT::ListUnclaimed(const QString& orddat, const QString& orddt2, const QString& exmsbk, const QString& exmtyp,
                             const QString& exmknd, const QString& exmseq, const QString& custcd, const QString& patnum,
                             const QString& custyp, const QString&, const QString& claimSwitch)
{
    Query q(Handling::None);
    correctionVisits(q, orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq, custcd, patnum);
    q << "   AND " + q.d().isEmpty("A.CRQNUM");
    // Any text in claimSwitch turns the second test on, whatever it says. A visit with an empty
    // CRQNUM but a filled URQNUM is therefore listed only when claimSwitch is empty.
    if (!claimSwitch.isEmpty())
        q << "   AND " + q.d().isEmpty("A.URQNUM");
    // This filters the visit's own CUSTYP and comes on top of the type "1" that joins() asks of
    // the workplace row.
    q.opt(custyp, "   AND A.CUSTYP   = :CUSTYP");
    joins(q, true);
    q.orderBy("A.CUSTYP DESC, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

int RIMRESVMT::ListByDoctorForCorrection(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                         const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                         const QString& custcd, const QString& patnum, const QString& doctor,
                                         const QString&)
{
    Query q(Handling::None);
    correctionVisits(q, orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq, custcd, patnum);
    q << "   AND " + q.d().isEmpty("A.URQNUM");
    // An empty doctor does not mean all doctors, as an empty workplace or examinee does: it asks
    // for the visits that have no JUGDOT yet.
    if (doctor.isEmpty())
        q << "   AND " + q.d().isEmpty("A.JUGDOT");
    else
        q.opt(doctor, "   AND A.JUGDOT   = :DOCTOR");
    joins(q, false);
    q.orderBy(kCorrectionByName);
    return readList(q);
}

int RIMRESVMT::ListByAgreementForCorrection(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                            const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                            const QString& custcd, const QString& patnum, const QString& agrtyp,
                                            const QString&)
{
    Query q(Handling::None);
    correctionVisits(q, orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq, custcd, patnum);
    // Unlike the doctor of the list above, an empty agreement type sets no condition, so visits of
    // all types come back.
    q.opt(agrtyp, "   AND A.AGRTYP   = :AGRTYP");
    joins(q, true);
    q.orderBy(kCorrectionByName);
    return readList(q);
}

int RIMRESVMT::ListOralExamForCorrection(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                         const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                         const QString& custcd, const QString& patnum, const QString& doctor,
                                         const QString&)
{
    Query q(Handling::None);
    const char* const visit =
        "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDSEQ, STATUS, INSUNO, PKGCOD, PKGNME, PKGAMT, "
        "CSTAMT, INSAMT, CADAMT, PADAMT, CUSTCD, CUSTYP";
    // DISTINCT folds the IMPOLTOT rows of a visit: three rows with the same doctor and date give
    // one line, rows of two doctors give two. JUGDOT and JUGDAT are taken from IMPOLTOT here, not
    // from the visit, though they keep the names the other lists use.
    q << "SELECT " + prefixed("Z", visit) + ", Z.JUGDOT, Z.JUGDAT, Z.RCPTYP, Z.RESNO, Z.PATNME, Z.CUSTNM, Z.DOCTOR"
      << "  FROM (SELECT DISTINCT " + prefixed("A", visit) + ","
      << "               D.DOCTOR AS JUGDOT, D.ORDDAT AS JUGDAT, A.RCPTYP, B.RESNO, B.PATNME, C.CUSTNM,"
      << "               D.DOCTNM AS DOCTOR"
      << "          FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C, IMPOLTOT D"
      << "         WHERE A.PATNUM   > ' '";
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
    reception::keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
    reception::period(q, orddat, orddt2);
    q << "   AND A.STATUS  <> 'C'";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    // The join to IMPOLTOT is an inner one, so a visit without such a row is not listed. An empty
    // doctor below thus finds rows that name no doctor, not visits that lack the row.
    q << "   AND " + q.d().isEmpty("A.TRQNUM") << andVisitJoin("D", "A", VisitJoin::Day);
    if (doctor.isEmpty())
        q << "   AND " + q.d().isEmpty("D.DOCTOR");
    else
        q.opt(doctor, "   AND D.DOCTOR   = :DOCTOR");
    // The conditions belong to the inner SELECT, so they must be added before the bracket is
    // closed; outside it only Z is known.
    joins(q, false);
    q << "       ) Z";
    q.orderBy("Z.PATNME, Z.PATNUM, Z.EXMKND, Z.EXMSEQ, Z.ORDDAT");
    return readList(q);
}

int RIMRESVMT::ListForEdiCorrection(const QString& orddat, const QString& orddt2, const QString& custcd,
                                    const QString& examyy, const QString& natitp, const QString&)
{
    Query q(Handling::None);
    const char* const visit = "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, PKGCOD, PKGNME";
    // The resident number comes back as RESNUM here, not as RESNO as in the other lists.
    q << "SELECT " + prefixed("Z", visit) + ", Z.RESNUM, Z.PATNME, Z.EMPNUM, Z.DEPTNM, Z.PROGNM, Z.CUSTNM"
      << "  FROM (SELECT DISTINCT " + prefixed("A", visit) + ","
      << "               B.RESNO AS RESNUM, B.PATNME, B.EMPNUM, B.DEPTNM, B.PROGNM, C.CUSTNM"
      << "          FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C"
      << "         WHERE A.ORDDAT  >= :ORDDAT"
      << "           AND A.ORDDAT  <= :ORDDT2"
      << "           AND A.STATUS  <> 'C'"
      << "           AND A.CUSTCD   = :CUSTCD"
      << "           AND A.EXAMYY   = :EXAMYY"
      << "           AND A.NATITP   = :NATITP";
    // All five values are bound whether filled or not: an empty one is compared as it stands and
    // does not widen the list. Both ends of the period are included.
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2).bind("CUSTCD", custcd).bind("EXAMYY", examyy);
    q.bind("NATITP", natitp);
    joins(q, false);
    q << "       ) Z";
    q.orderBy("Z.EXMSEQ, Z.PATNME, Z.PATNUM, Z.EXMKND");
    return readList(q);
}

int RIMRESVMT::ListAged40ForItem(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                 const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                 const QString& custcd, const QString& exmcod, const QString& resultType,
                                 const QString& mode)
{
    // Runs once for each part of the period, with a query of its own. It must use from and to
    // rather than the outer dates, and read into r rather than this object, or the parts would
    // repeat the whole period.
    const auto list = [&](RIMRESVMT& r, const QString& from, const QString& to) {
        Query q(Handling::None);
        const db::Dialect& d = q.d();
        q << "SELECT " +
                 prefixed("A",
                          "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDSEQ, STATUS, INSUNO, "
                          "PKGCOD, PKGNME, PKGAMT, CSTAMT, INSAMT, CADAMT, PADAMT, IADAMT, CUSTCD, CUSTYP, "
                          "JUGDOT, JUGDAT, RCPTYP, PKAGRP, EXAMYY") +
                 ", B.RESNO, B.PATNME, C.CUSTNM"
          << "  FROM " + reception::periodSource(d, !custcd.isEmpty()) + ", IMPATBAT B, IMCUSTMT C"
          << " WHERE A.PATNUM   > ' '";
        reception::keyParts(q, exmsbk, exmtyp, exmknd, exmseq);
        reception::period(q, from, to);
        // Narrower than the other correction lists, which take every status but "C".
        q << "   AND A.STATUS  IN ('B', 'D')";
        q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
        const bool add = mode == QLatin1String("ADD");
        // The age test needs all three values; any other item, sequence or mode is listed without
        // regard to age. With ORDDAT in 2024, a birth year of 1984 gives 40 and passes, 1985 gives
        // 39 and does not.
        if (add && exmseq == QLatin1String("1") && exmcod == QLatin1String("E6541"))
            // 40 or older in the year of the examination, birthday or not.
            q << "   AND " + d.safeNumber(d.substr("A.ORDDAT", "1", "4")) + " - " + reception::birthYear(d, "B.RESNO") +
                     " >= 40";
        // "ADD" lists the visits that do not have the item yet; every other mode, an empty one
        // included, lists those that have it.
        q << QStringLiteral("   AND %1 (%2 FROM IMEXAMMT E").arg(add ? "NOT EXISTS" : "EXISTS", d.existsSelect())
          << "                WHERE " + visitJoin("E", "A", VisitJoin::Day)
          << "                  AND E.EXMCOD   = :EXMCOD";
        q.bind("EXMCOD", exmcod);
        // These tests stand inside the subquery, so they apply to the row of this very item. "T"
        // wants RESLT2 empty, "D" and "W" want RESLT1 empty, and another result type leaves the
        // item's presence as the only condition.
        if (mode == QLatin1String("RLT")) {
            if (resultType == QLatin1String("T"))
                q << "                  AND " + d.isEmpty("E.RESLT2");
            else if (resultType == QLatin1String("D") || resultType == QLatin1String("W"))
                q << "                  AND " + d.isEmpty("E.RESLT1");
        }
        // Closes the subquery, so conditions on E must come before it and those on the visit after
        // it.
        q << "                  " + d.existsLimitLine() << "              )";
        joins(q, true);
        // ORDDAT DESC has to stay the first key: the parts are read latest first, and only then do
        // their rows, put one after another, keep one order over the whole period.
        q.orderBy("A.ORDDAT DESC, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ");
        return r.readList(q);
    };
    // Its period read in parts at once, latest first (the server's sort of each day's
    // visits by name is most of the statement's time).
    return db::readPeriodInParts(*this, orddat, orddt2, true, list);
}
