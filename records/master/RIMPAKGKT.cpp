/*
 * Builds and runs the SQL on IMPAKGKT, whose rows allow a package under a checkup kind in a year
 * and round. The lists that start from an assignment share one skeleton: a column list, then
 * assignments() for FROM and WHERE, then the join, filter and order helpers. The helpers append to
 * the same Query, so the order of the calls is the order of the SQL text. Single-row reads and
 * inserts go through protected statements, which RIMPAKGKT and its exchange copy RIMPAKKOT run
 * with their own Handling.
 */
#include "records/master/RIMPAKGKT.h"
#include "records/master/PackageRules.h"

using db::Handling;
using db::Query;

// The kind is part of the key, so one package of a round can have a row for each kind that offers
// it.
QVS_DEFINE_TABLE(IMPAKGKT, IMPAKGKT_COLUMNS, db::Stamps::Entry, "EXAMYY, EXMKND, EXMSEQ, PKGCOD");

int IMPAKGKTStatements::selectByKey(Handling h, const QString& examyy, const QString& exmknd, const QString& exmseq,
                                    const QString& pkgcod, const QString& place)
{
    Query q(h, place);
    // EXAMYY is not read back; code that needs the year must keep the value it passed in.
    q << IMPAKGKT.selectExcept({"EXAMYY"}) << "  FROM IMPAKGKT";
    q.where({{"EXAMYY", examyy}, {"EXMKND", exmknd}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}});
    return readOne(q);
}

int IMPAKGKTStatements::insert(Handling h, const Row& row, const QString& place)
{
    Query q(h, place);
    q.insert(IMPAKGKT, db::values(row), db::Audit::Entry);
    return write(q);
}

int RIMPAKGKT::SelectByKey(const QString& examyy, const QString& exmknd, const QString& exmseq, const QString& pkgcod)
{
    return selectByKey(Handling::None, examyy, exmknd, exmseq, pkgcod, {});
}

// FROM, the year, the open conditions with the optional kind, and round and code.
// A null kind leaves the kind line to the caller.
static void assignments(Query& q, const char* from, const QString& examyy, const QString* exmknd, const QString& exmseq,
                        const QString& pkgcod)
{
    // The from text is pasted into the SQL, so it must be a fixed string of this file, and it must
    // give IMPAKGKT the alias A that the conditions use.
    q << QStringLiteral("  FROM %1").arg(QLatin1String(from))
      << " WHERE A.EXAMYY   = :EXAMYY"
      << "   AND A.EXMKND   > ' '";
    // The pointer has to be tested before it is read. An empty kind adds no line either, so rows
    // of any non-blank kind match; "01" narrows them to that kind.
    if (exmknd)
        q.opt(*exmknd, "   AND A.EXMKND   = :EXMKND");
    // The open conditions hold even when the optional ones are left out, so a row with a blank
    // round or code is not listed by a call that gives neither.
    q << "   AND A.EXMSEQ   > ' '";
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    q << "   AND A.PKGCOD   > ' '";
    q.opt(pkgcod, "   AND A.PKGCOD   = :PKGCOD");
    q.bind("EXAMYY", examyy);
}

static void packageJoin(Query& q)
{
    // These lines begin with AND, so assignments() must have opened the WHERE first, and FROM must
    // name IMPAKGMT as B. The kind is not compared because a package row has none: the same row
    // serves the assignments of every kind.
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << "   AND B.PKGCOD   = A.PKGCOD";
}

static void packageFilters(Query& q, const QString& grptyp, const QString& pkgtyp)
{
    // Empty types are skipped, but the end date is checked in any case: once a package has ended,
    // its assignments drop out of the lists that call this.
    q.opt(grptyp, "   AND B.GRPTYP   = :GRPTYP");
    q.opt(pkgtyp, "   AND B.PKGTYP   = :PKGTYP");
    q << "   AND B.ENDDAT   = '99999999'";
}

static void packageOrder(Query& q, const QString& sort)
{
    // "COD" puts the code ahead of the name. The round leads in both orders, and in the name order
    // the code separates packages of equal name.
    q.orderBy(sort, {{"COD", "A.EXMSEQ, A.PKGCOD, B.PKGNME"}}, "A.EXMSEQ, B.PKGNME, A.PKGCOD");
}

int RIMPAKGKT::ListWithPackage(const QString& examyy, const QString& exmknd, const QString& exmseq,
                               const QString& pkgcod, const QString& grptyp, const QString& pkgtyp, const QString& sort)
{
    Query q(Handling::None);
    q << IMPAKGKT.selectList("A.") + ","
      << "       B.PKGNME, B.PKGAMT, B.CSTAMT, B.INSAMT, B.PKGTYP, B.REQTYP, B.ORDTYP, B.GRPTYP, B.NOXCOD, B.NOXNME";
    assignments(q, "IMPAKGKT A, IMPAKGMT B", examyy, &exmknd, exmseq, pkgcod);
    packageJoin(q);
    packageFilters(q, grptyp, pkgtyp);
    packageOrder(q, sort);
    return readList(q);
}

// Starts from the packages, not the assignments, and keeps the current ones without a row for the
// given kind. The kind is not optional here, as the subquery compares it. A package assigned only
// under "01" in round "1" is still listed for "02", and its round "2" row is still listed for
// "01".
int RIMPAKGKT::ListUnassignedPackages(const QString& examyy, const QString& exmknd, const QString& exmseq,
                                      const QString& pkgcod, const QString& grptyp, const QString& pkgtyp,
                                      const QString& sort)
{
    Query q(Handling::None);
    q << "SELECT A.EXMSEQ, A.PKGCOD, A.PKGNME, A.PKGAMT, A.CSTAMT, A.INSAMT, A.PKGTYP, A.REQTYP,"
      << "       A.ORDTYP, A.GRPTYP, A.NOXCOD, A.NOXNME"
      << "  FROM IMPAKGMT A"
      << " WHERE A.EXAMYY   = :EXAMYY"
      << "   AND A.EXMSEQ   > ' '";
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    q.opt(pkgcod, "   AND A.PKGCOD   = :PKGCOD");
    q.opt(grptyp, "   AND A.GRPTYP   = :GRPTYP");
    q.opt(pkgtyp, "   AND A.PKGTYP   = :PKGTYP");
    q << "   AND A.ENDDAT   = '99999999'"
      << "   AND NOT EXISTS ("
      << "                   " + q.d().existsSelect()
      << "                     FROM IMPAKGKT Z"
      << "                    WHERE Z.EXAMYY   = A.EXAMYY"
      << "                      AND Z.EXMKND   = :EXMKND"
      << "                      AND Z.EXMSEQ   = A.EXMSEQ"
      << "                      AND Z.PKGCOD   = A.PKGCOD"
      << "                      " + q.d().existsLimitLine()
      << "              )";
    // The kind stands only inside the subquery and has no opt() line to supply its value, so it is
    // bound here.
    q.bind("EXAMYY", examyy).bind("EXMKND", exmknd);
    q.orderBy(sort, {{"COD", "A.EXMSEQ, A.PKGCOD, A.PKGNME"}}, "A.EXMSEQ, A.PKGNME, A.PKGCOD");
    return readList(q);
}

int RIMPAKGKT::ListPackageNames(const QString& examyy, const QString& exmknd, const QString& exmseq,
                                const QString& pkgcod, const QString& age, const QString& sort)
{
    Query q(Handling::None);
    // EXMKND is selected because a package assigned under two of the offered kinds comes back
    // twice, and only the kind tells the rows apart.
    q << "SELECT A.EXMKND, A.PKGCOD, B.PKGNME";
    // The null kind keeps assignments() from adding its own equality, which would cut a widened
    // list back to the kind asked for.
    assignments(q, "IMPAKGKT A, IMPAKGMT B", examyy, nullptr, exmseq, pkgcod);
    // A single entry is taken to be the caller's own kind, since the branch below binds exmknd and
    // not the list element. With more entries, join() supplies the inner quotes and the pattern
    // the outer ones: 01 and 02 would become IN ('01', '02').
    const QStringList kinds = OfferedPackageKinds(exmknd, age, exmseq);
    if (kinds.size() == 1) {
        q << "   AND A.EXMKND   = :EXMKND";
        q.bind("EXMKND", exmknd);
    } else {
        // The widened kinds are fixed codes, never the caller's text.
        q << QStringLiteral("   AND A.EXMKND   IN ('%1')").arg(kinds.join(QStringLiteral("', '")));
    }
    packageJoin(q);
    q << "   AND B.ENDDAT   = '99999999'";
    packageOrder(q, sort);
    return readList(q);
}

int RIMPAKGKT::ListKeys(const QString& examyy, const QString& exmknd, const QString& exmseq, const QString& pkgcod,
                        const QString& place)
{
    // Reads IMPAKGKT alone, so an assignment is listed even when its package has ended or has no
    // row in IMPAKGMT.
    Query q(Handling::DODN, place);
    q << IMPAKGKT.selectExcept({"EXAMYY"}, "A.");
    assignments(q, "IMPAKGKT A", examyy, &exmknd, exmseq, pkgcod);
    q.orderBy("A.EXMKND, A.EXMSEQ, A.PKGCOD");
    return readList(q);
}

int RIMPAKGKT::ListByYear(const QString& examyy)
{
    Query q(Handling::None);
    q << IMPAKGKT.selectList("A.") + ", B.PKGNME, B.NOXCOD, B.NOXNME";
    // Only the year narrows this list. The end date is not checked, so assignments of ended
    // packages come along, and the rows have no set order.
    assignments(q, "IMPAKGKT A, IMPAKGMT B", examyy, nullptr, {}, {});
    packageJoin(q);
    return readList(q);
}

int RIMPAKGKT::ListWithHazard(const QString& examyy, const QString& exmknd, const QString& exmseq,
                              const QString& pkgcod, const QString& grptyp, const QString& pkgtyp, const QString& sort)
{
    // Selects the same rows in the same order as ListWithPackage, but without the package's
    // amounts and types; those fields are not filled by this call.
    Query q(Handling::None);
    q << IMPAKGKT.selectList("A.") + ", B.PKGNME, B.NOXCOD, B.NOXNME";
    assignments(q, "IMPAKGKT A, IMPAKGMT B", examyy, &exmknd, exmseq, pkgcod);
    packageJoin(q);
    packageFilters(q, grptyp, pkgtyp);
    packageOrder(q, sort);
    return readList(q);
}

int RIMPAKGKT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DN, row, place);
}

int RIMPAKGKT::Delete(const QString& examyy, const QString& exmknd, const QString& exmseq, const QString& pkgcod,
                      const QString& place)
{
    // Callers remove one assignment, or one package under every kind; an empty
    // round or code would reach every round or package of the year.
    db::requireKeyParts("RIMPAKGKT.Delete", {{"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}});
    Query q(Handling::DN, place);
    q.deleteFrom(IMPAKGKT);
    q << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMKND   > ' '";
    q.opt(exmknd, "   AND EXMKND   = :EXMKND");
    // Round and code are plain equalities, not opt() lines, so neither can fall away and widen the
    // delete.
    q << "   AND EXMSEQ   = :EXMSEQ"
      << "   AND PKGCOD   = :PKGCOD";
    q.bind("EXAMYY", examyy).bind("EXMSEQ", exmseq).bind("PKGCOD", pkgcod);
    return write(q);
}

int RIMPAKKOT::SelectByKey(const QString& examyy, const QString& exmknd, const QString& exmseq, const QString& pkgcod,
                           const QString& place)
{
    return selectByKey(Handling::DODN, examyy, exmknd, exmseq, pkgcod, place);
}

int RIMPAKKOT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DODN, row, place);
}
