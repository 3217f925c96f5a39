/*
 * Maintains the packages a workplace has contracted and answers the lookups made on them: current
 * contract, packages still open to contract, search, reservation and contracted kinds. A package
 * can have several rows that differ in STADAT, and the one with ENDDAT '99999999' is current; the
 * lookups filter on that value, while the exchange list also returns ended rows. The ordinary and
 * exchange classes run the same key read, insert and update with different Handling values. Both
 * reservation lists take their conditions from reservationContract, which keeps their results in
 * step.
 */
#include "records/master/RIMPAKCMT.h"
#include "records/master/MasterRules.h"

using db::Handling;
using db::Query;

// STADAT belongs to the key, so a new contract period for the same package is a new row beside the
// old one.
QVS_DEFINE_TABLE(IMPAKCMT, IMPAKCMT_COLUMNS, db::Stamps::Entry, "CUSTCD, EXMKND, EXMSEQ, PKGCOD, STADAT");

// Exact comparison, so an empty kind is in none of the sets used below and falls through to the
// later branches.
static bool isOneOf(const QString& v, std::initializer_list<const char*> set)
{
    for (const char* s : set)
        if (v == QLatin1String(s))
            return true;
    return false;
}

// With a start date this reads that one period, ended or not; without one it reads the period
// still open.
int IMPAKCMTStatements::selectByKey(Handling h, const QString& custcd, const QString& exmknd, const QString& exmseq,
                                    const QString& pkgcod, const QString& stadat, const QString& place)
{
    Query q(h, place);
    q << IMPAKCMT.selectList("A.") << "  FROM IMPAKCMT A"
      << " WHERE A.CUSTCD   = :CUSTCD"
      << "   AND A.EXMKND   = :EXMKND"
      << "   AND A.EXMSEQ   = :EXMSEQ"
      << "   AND A.PKGCOD   = :PKGCOD";
    if (stadat.isEmpty())
        q << "   AND A.ENDDAT   = '99999999'";
    else
        q << "   AND A.STADAT   = :STADAT";
    q.bind("CUSTCD", custcd).bind("EXMKND", exmknd).bind("EXMSEQ", exmseq).bind("PKGCOD", pkgcod);
    // Bound under the same test that put :STADAT into the text, so that a value is never bound to
    // a placeholder the statement lacks.
    if (!stadat.isEmpty())
        q.bind("STADAT", stadat);
    return readOne(q);
}

int IMPAKCMTStatements::insert(Handling h, const Row& row, const QString& place)
{
    Query q(h, place);
    q.insert(IMPAKCMT, db::values(row), db::Audit::Entry);
    return write(q);
}

// The start date only locates the row and cannot be changed here. ENDDAT is an ordinary column, so
// writing a real date into it ends the period, and the lookups for current rows stop returning it.
int IMPAKCMTStatements::update(Handling h, const Row& row, const QString& place)
{
    Query q(h, place);
    q.update(IMPAKCMT, db::valuesExcept(row, {"CUSTCD", "EXMKND", "EXMSEQ", "PKGCOD", "STADAT"}), db::Audit::Edit);
    q.where(db::keyOf(IMPAKCMT, row));
    return write(q);
}

int RIMPAKCMT::SelectByKey(const QString& custcd, const QString& exmknd, const QString& exmseq, const QString& pkgcod,
                           const QString& stadat)
{
    return selectByKey(Handling::None, custcd, exmknd, exmseq, pkgcod, stadat, {});
}

int RIMPAKCMT::ListCurrent(const QString& custcd, const QString& exmknd, const QString& sort)
{
    Query q(Handling::None);
    q << IMPAKCMT.selectList("A.") << "  FROM IMPAKCMT A"
      << " WHERE A.CUSTCD   = :CUSTCD"
      << "   AND A.EXMKND   > ' '";
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q << "   AND A.EXMSEQ   > ' '"
      << "   AND A.PKGCOD   > ' '"
      << "   AND A.ENDDAT   = '99999999'";
    q.bind("CUSTCD", custcd);
    q.orderBy(sort, {{"COD", "A.EXMKND, A.EXMSEQ, A.PKGCOD, A.PKGNME"}}, "A.EXMKND, A.EXMSEQ, A.PKGNME, A.PKGCOD");
    return readList(q);
}

// There is no ENDDAT condition here, unlike in ListCurrent, so a package with one ended and one
// open period comes back twice. An empty workplace reads the contracts of all workplaces.
int RIMPAKCMT::ListForExchange(const QString& custcd, const QString& exmknd, const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMPAKCMT.selectList("A.") << "  FROM IMPAKCMT A"
      << " WHERE A.CUSTCD   > ' '";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q << "   AND A.EXMKND   > ' '";
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q << "   AND A.EXMSEQ   > ' '"
      << "   AND A.PKGCOD   > ' '";
    q.orderBy("A.EXMKND, A.EXMSEQ, A.PKGCOD, A.PKGNME");
    return readList(q);
}

int RIMPAKCMT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DN, row, place);
}

int RIMPAKCMT::Update(const Row& row)
{
    return update(Handling::None, row, {});
}

// Accepts 1 leading key part or all 5. A full package without its start date makes 4 parts and is
// refused, so STADAT cannot be left empty here to mean the current row as it can in SelectByKey.
int RIMPAKCMT::Delete(const QString& custcd, const QString& exmknd, const QString& exmseq, const QString& pkgcod,
                      const QString& stadat, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMPAKCMT);
    // The workplace screen deletes a whole contract, the contract screen one row.
    master::whereKeyRun(
        q, "IMPAKCMT", "CUSTCD   > ' '",
        {{"CUSTCD", custcd}, {"EXMKND", exmknd}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}, {"STADAT", stadat}}, 0,
        {1, 5});
    return write(q);
}

// IMPAKGKT says which kinds a package is offered for in the year, and IMPAKGMT gives its name and
// amounts, so these are the year's prices and not a workplace's own. Only a current contract row
// hides a package: once its period has ended, it is offered again. EXMKND is not selected, so with
// an empty kind a package offered for two kinds gives two rows that do not show which is which.
int RIMPAKCMT::ListUncontractedPackages(const QString& custcd, const QString& exmknd, const QString& grptyp,
                                        const QString& examyy, const QString& sort)
{
    Query q(Handling::None);
    q << "SELECT A.EXMSEQ, A.PKGCOD, B.PKGNME, B.PKGAMT, B.CSTAMT, B.INSAMT, B.PKGTYP"
      << "  FROM IMPAKGKT A, IMPAKGMT B"
      << " WHERE A.EXAMYY   = :EXAMYY"
      << "   AND A.EXMKND   > ' '";
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q << "   AND A.EXMSEQ   > ' '"
      << "   AND A.PKGCOD   > ' '"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << "   AND B.PKGCOD   = A.PKGCOD"
      << "   AND B.ENDDAT   = '99999999'";
    q.opt(grptyp, "   AND B.GRPTYP   = :GRPTYP");
    q << "   AND NOT EXISTS (" + q.d().existsSelect()
      << "                     FROM IMPAKCMT Z"
      << "                    WHERE Z.CUSTCD = :CUSTCD"
      << "                      AND Z.EXMKND = A.EXMKND"
      << "                      AND Z.EXMSEQ = A.EXMSEQ"
      << "                      AND Z.PKGCOD = A.PKGCOD"
      << "                      AND Z.ENDDAT = '99999999'"
      << "                      " + q.d().existsLimitLine()
      << "                   )";
    q.bind("EXAMYY", master::packageYear(examyy)).bind("CUSTCD", custcd);
    q.orderBy(sort, {{"COD", "A.EXMKND, A.EXMSEQ, A.PKGCOD, B.PKGNME"}}, "A.EXMKND, A.EXMSEQ, B.PKGNME, A.PKGCOD");
    return readList(q);
}

// Kind 01 searches 01, 02, 06, 07 and 15; kind 02 searches 02 and 15; kind 15 only itself. An
// empty kind ends in the last branch and finds nothing, because EXMKND must also be greater than a
// blank. Every branch uses :EXMKND, so it can be bound without a test.
int RIMPAKCMT::ListForSearch(const QString& custcd, const QString& exmknd, const QString& exmseq, const QString& text,
                             const QString& sort)
{
    Query q(Handling::None);
    q << IMPAKCMT.selectList("A.") << "  FROM IMPAKCMT A"
      << " WHERE A.CUSTCD   = :CUSTCD"
      << "   AND A.EXMKND   > ' '";
    // The general kinds also offer the packages of the kinds taken in with them.
    if (isOneOf(exmknd, {"01", "09", "10"}))
        q << "   AND A.EXMKND IN (:EXMKND, '02', '06', '07', '15')";
    else if (isOneOf(exmknd, {"02", "07"}))
        q << "   AND A.EXMKND IN (:EXMKND, '15')";
    else
        q << "   AND A.EXMKND   = :EXMKND";
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    q << "   AND (A.PKGCOD LIKE :PATTRN OR A.PKGNME LIKE :PATTRN)"
      << "   AND A.ENDDAT   = '99999999'";
    q.bind("CUSTCD", custcd).bind("EXMKND", exmknd).bindContains("PATTRN", text);
    // Ranks kind 07 as 98 and 02 as 99 to move them behind the others: a search for kind 01 lists
    // 01, 06, 15, 07, 02. The sort argument is only compared, never placed in the SQL text.
    const char* kindOrder = "CASE A.EXMKND WHEN '02' THEN '99' WHEN '07' THEN '98' ELSE A.EXMKND END";
    const QString order =
        QLatin1String(kindOrder) + QStringLiteral(", A.EXMSEQ, ") +
        (sort == QLatin1String("COD") ? QStringLiteral("A.PKGCOD, A.PKGNME") : QStringLiteral("A.PKGNME, A.PKGCOD"));
    q << q.d().orderBy(order);
    return readList(q);
}

// The contract rows current in the year for the kind (with the kinds a further
// selector adds) and round: "FROM" to the condition of the year's package.
static void reservationContract(Query& q, const QString& custcd, const QString& exmknd, const QString& exmseq,
                                const QString& furtherKind, const QString& examyy)
{
    // The caller must have written the select list already, and may add further AND conditions
    // afterwards, as ListForReservation does. An ORDER BY has to wait until this has returned.
    q << "  FROM IMPAKCMT A, IMPAKGMT B"
      << " WHERE A.CUSTCD   = :CUSTCD"
      << "   AND A.EXMKND   > ' '";
    // Records whether the text will contain :EXMKND, since some branches add no kind condition and
    // must then bind no kind.
    bool kind = true;
    // For 01, 09 and 10 the further kind decides: 01 with 02 takes 01, 02 and 15, and 01 with 07
    // takes 01, 07 and 15. With any other further kind, or none, no kind condition is added and
    // rows of every non-blank kind qualify.
    if (isOneOf(exmknd, {"01", "09", "10"})) {
        if (furtherKind == QLatin1String("02"))
            q << "   AND A.EXMKND IN (:EXMKND, '02', '15')";
        else if (furtherKind == QLatin1String("07"))
            q << "   AND A.EXMKND IN (:EXMKND, '07', '15')";
        else
            kind = false;
    } else if (isOneOf(exmknd, {"02", "07"})) {
        // The further kind has no effect here or in the next branch, which takes the given kind
        // alone.
        q << "   AND A.EXMKND IN (:EXMKND, '15')";
    } else if (!exmknd.isEmpty()) {
        q << "   AND A.EXMKND   = :EXMKND";
    } else {
        kind = false;
    }
    if (kind)
        q.bind("EXMKND", exmknd);
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    // The join to the year's package also filters: a current contract row whose round and package
    // code have no IMPAKGMT row in that year cannot be reserved.
    q << "   AND A.ENDDAT   = '99999999'"
      << "   AND B.EXAMYY   = :EXAMYY"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << "   AND B.PKGCOD   = A.PKGCOD";
    q.bind("CUSTCD", custcd).bind("EXAMYY", master::packageYear(examyy));
}

// PKGNME is taken out of the contract's columns and PKGNM2 returned under its name, so callers
// read the year's name from the usual field and the result has no two columns called PKGNME. The
// package code is compared without an empty case, so it has to be given.
int RIMPAKCMT::ListForReservation(const QString& custcd, const QString& exmknd, const QString& exmseq,
                                  const QString& pkgcod, const QString& furtherKind, const QString& examyy,
                                  const QString&)
{
    Query q(Handling::None);
    // The year's second name of the package stands for the contract's own.
    q << IMPAKCMT.selectExcept({"PKGNME"}, "A.") + ", B.PKGNM2 AS PKGNME";
    reservationContract(q, custcd, exmknd, exmseq, furtherKind, examyy);
    q << "   AND A.PKGCOD   = :PKGCOD";
    q.bind("PKGCOD", pkgcod);
    q.orderBy("A.PKGTYP DESC, A.EXMSEQ, B.PKGNM2, A.PKGCOD");
    return readList(q);
}

// DISTINCT is needed because one package can be contracted under several kinds or rounds. It also
// limits the ORDER BY to the selected column.
int RIMPAKCMT::ListCodesForReservation(const QString& custcd, const QString& exmknd, const QString& exmseq,
                                       const QString& furtherKind, const QString& examyy)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT A.PKGCOD";
    reservationContract(q, custcd, exmknd, exmseq, furtherKind, examyy);
    q.orderBy("A.PKGCOD");
    return readList(q);
}

// Grouping folds the many packages of a kind into one row. A kind with no entry under 'KND' in
// IMOCODMT is left out, even if the workplace has current packages for it.
int RIMPAKCMT::ListContractedKinds(const QString& custcd, const QString& exmknd, const QString&)
{
    Query q(Handling::None);
    // Grouped rather than DISTINCT: the ordering of empty names must stay legal on every engine.
    q << "SELECT A.EXMKND, B.DTLNME AS KNDNME"
      << "  FROM IMPAKCMT A, IMOCODMT B"
      << " WHERE A.CUSTCD   = :CUSTCD"
      << "   AND A.EXMKND   > ' '";
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q << "   AND A.EXMSEQ   > ' '"
      << "   AND A.PKGCOD   > ' '"
      << "   AND A.ENDDAT   = '99999999'"
      << "   AND B.GRPCOD   = 'KND'"
      << "   AND B.DTLCOD   = A.EXMKND"
      << " GROUP BY A.EXMKND, B.DTLNME";
    q.bind("CUSTCD", custcd);
    q.orderBy("A.EXMKND, B.DTLNME");
    return readList(q);
}

// As in the ordinary class, an empty start date reads the current row.
int RIMPAKCOT::SelectByKey(const QString& custcd, const QString& exmknd, const QString& exmseq, const QString& pkgcod,
                           const QString& stadat, const QString& place)
{
    return selectByKey(Handling::DODN, custcd, exmknd, exmseq, pkgcod, stadat, place);
}

int RIMPAKCOT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DODN, row, place);
}

int RIMPAKCOT::Update(const Row& row, const QString& place)
{
    return update(Handling::DODN, row, place);
}
