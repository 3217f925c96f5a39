/*
 * Reads and writes the package lines of the estimate groups and finds the packages that can still
 * be added to a group. The lists join the lines with the package master or test against them,
 * while the writers touch the lines alone. An empty group code widens ListPackages and
 * ListPackageTypes to the whole workplace, and an empty package code widens Delete to the whole
 * group.
 */
#include "records/clinical/RIMESTIPT.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMESTIPT, IMESTIPT_COLUMNS, db::Stamps::Entry, "EXAMYY, CUSTCD, GRPCOD, PKGCOD");

int RIMESTIPT::SelectByKey(const QString& examyy, const QString& custcd, const QString& grpcod, const QString& pkgcod,
                           const QString& place)
{
    Query q(Handling::DO, place);
    q << IMESTIPT.selectList() << "  FROM IMESTIPT";
    q.where({{"EXAMYY", examyy}, {"CUSTCD", custcd}, {"GRPCOD", grpcod}, {"PKGCOD", pkgcod}});
    return readOne(q);
}

int RIMESTIPT::ListPackages(const QString& examyy, const QString& custcd, const QString& grpcod, const QString&)
{
    // The inner select removes duplicates and carries the rank, and the outer one sorts by it and
    // leaves it out. With DISTINCT, a sort expression generally has to be in the select list,
    // hence the two levels. A package with two rounds of the same name gives one line.
    Query q(Handling::None);
    // The ranked kind orders the lines and is not returned.
    q << IMESTIPT.selectList() + ", PKGNME"
      << "  FROM (SELECT DISTINCT " + IMESTIPT.columnList("A.") + ", B.PKGNM2 PKGNME,"
      << "               CASE A.PKGTYP WHEN '02' THEN '999' WHEN '07' THEN '998' ELSE A.PKGTYP END RNKTYP"
      << "          FROM IMESTIPT A, IMPAKGMT B"
      << "         WHERE A.EXAMYY   = :EXAMYY"
      << "           AND A.CUSTCD   = :CUSTCD";
    q.opt(grpcod, "           AND A.GRPCOD   = :GRPCOD");
    q << "           AND B.EXAMYY   = A.EXAMYY"
      << "           AND B.PKGCOD   = A.PKGCOD"
      << "           AND B.EXMSEQ   > ' ') X";
    // Lines of kinds "11", "07", "31" and "02" come out as "02", "07", "31", "11".
    q.orderBy("RNKTYP DESC, PKGNME, PKGCOD");
    q.bind("EXAMYY", examyy).bind("CUSTCD", custcd);
    return readList(q);
}

// Sorts by the plain kind, not by the rank of ListPackages. It does not join the package master,
// so a line whose package has no master row still shows its kind.
int RIMESTIPT::ListPackageTypes(const QString& examyy, const QString& custcd, const QString& grpcod, const QString&)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT PKGTYP"
      << "  FROM IMESTIPT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND CUSTCD   = :CUSTCD";
    q.opt(grpcod, "   AND GRPCOD   = :GRPCOD");
    q.orderBy("PKGTYP");
    q.bind("EXAMYY", examyy).bind("CUSTCD", custcd);
    return readList(q);
}

// The sub-select compares the package code but not the kind, so a package held under "11" is not
// offered for "31" either. Only master rows with the open end date '99999999' qualify.
int RIMESTIPT::ListAvailablePackages(const QString& examyy, const QString& custcd, const QString& grpcod,
                                     const QString& exmknd, const QString&)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    q << "SELECT DISTINCT A.PKGCOD, B.PKGNM2 PKGNME"
      << "  FROM IMPAKGKT A, IMPAKGMT B"
      << " WHERE A.EXAMYY   = :EXAMYY"
      << "   AND A.EXMKND   = :EXMKND"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << "   AND B.PKGCOD   = A.PKGCOD"
      << "   AND B.ENDDAT   = '99999999'"
      << "   AND NOT EXISTS (" + d.existsSelect() << "                     FROM IMESTIPT C"
      << "                    WHERE C.EXAMYY   = A.EXAMYY"
      << "                      AND C.CUSTCD   = :CUSTCD"
      << "                      AND C.GRPCOD   = :GRPCOD"
      << "                      AND C.PKGCOD   = A.PKGCOD"
      << "                      " + d.existsLimitLine() + ")";
    q.orderBy("PKGNME, A.PKGCOD");
    q.bind("EXAMYY", examyy).bind("EXMKND", exmknd).bind("CUSTCD", custcd).bind("GRPCOD", grpcod);
    return readList(q);
}

int RIMESTIPT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMESTIPT, db::values(row), Audit::Entry);
    return write(q);
}

// PKGTYP is not part of the key, so a line can move to another kind here, while another package
// needs Delete and Insert.
int RIMESTIPT::Update(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.update(IMESTIPT, db::valuesExcept(row, {"EXAMYY", "CUSTCD", "GRPCOD", "PKGCOD"}), Audit::Edit);
    q.where(db::keyOf(IMESTIPT, row));
    return write(q);
}

int RIMESTIPT::Delete(const QString& examyy, const QString& custcd, const QString& grpcod, const QString& pkgcod,
                      const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMESTIPT);
    q.where({{"EXAMYY", examyy}, {"CUSTCD", custcd}, {"GRPCOD", grpcod}});
    // The text starts with AND and so has to follow where(). Callers that mean a single line must
    // make sure that the package code is not empty.
    q.opt(pkgcod, "   AND PKGCOD   = :PKGCOD");
    return write(q);
}
