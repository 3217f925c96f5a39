/*
 * Keeps and queries the package lines of a visit, the rows of IMRESVPT: single-line reads and
 * writes, lists that join the lines to package, item and code masters, the packages a visit may
 * still add, and the sums for billing. Many lists take their visit conditions from visitKey and
 * rank package kinds with kindSort, so a change to either reaches many statements. The reads fill
 * the object's column fields, which numberTexts then rewrites for sums. SQL is appended strictly
 * in order: a helper that opens the WHERE must run before lines that start with AND.
 */
#include "records/visit/RIMRESVPT.h"
#include "records/exam/ListPriceKinds.h"
#include "records/master/PackageRoundAmounts.h"
#include "platform/db/Errors.h"
#include "platform/db/Value.h"
#include "records/visit/VisitRules.h"

using db::Audit;
using db::Col;
using db::Handling;
using db::Query;

// Besides the key: a visit's package lines by kind with their date, from which the
// lists of visits with a package of a kind read no table row; and the lines of an
// examination date (the automatic judgement's day).
QVS_DEFINE_TABLE(IMRESVPT, IMRESVPT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, PKGCOD",
                 {{.name = "IMRESVPT_TYP", .columns = "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, PKGTYP, ORDDAT"},
                  {.name = "IMRESVPT_ORD", .columns = "ORDDAT"}});

namespace {

// The kind sort value of a package kind: "02" ranks "999", "07" "998" (and "06"
// "997" where a list ranks it), every other kind itself.
QString kindSort(const QString& kind, bool rankKind06 = false)
{
    // The values compare as texts, so "999", "998" and "997" sort above every two-digit kind. For
    // lines of kind "01", "07" and "02" the results are "01", "998" and "999", and a MAX over them
    // gives "999". The two-argument arg() fills both places in one pass, so text inserted for %2
    // is not scanned again.
    return QStringLiteral("CASE WHEN %1 = '02' THEN '999' WHEN %1 = '07' THEN '998'%2 ELSE %1 END")
        .arg(kind, rankKind06 ? QStringLiteral(" WHEN %1 = '06' THEN '997'").arg(kind) : QString());
}

enum class KeyParts {
    All,      // the six key parts compared always (an empty one matches nothing)
    Optional  // PATNUM always, the other five only when given
};

// The visit-key conditions on the alias, the first line led by `lead`.
void visitKey(Query& q, const char* alias, const VisitKey& key, KeyParts parts, const char* lead = " WHERE ")
{
    // The alias is joined into the text, the key values are bound. Several subqueries of one
    // statement can call this with different aliases, since the parameter names stay the same and
    // carry the same key. PATNUM is compared in both modes, so an empty patient number does not
    // widen a list to all patients.
    const QString a = QLatin1String(alias);
    q << QLatin1String(lead) + a + QLatin1String(".PATNUM   = :PATNUM");
    q.bind("PATNUM", key.PATNUM);
    const std::pair<const char*, const QString*> rest[] = {{"EXMDAT", &key.EXMDAT},
                                                           {"EXMSBK", &key.EXMSBK},
                                                           {"EXMTYP", &key.EXMTYP},
                                                           {"EXMKND", &key.EXMKND},
                                                           {"EXMSEQ", &key.EXMSEQ}};
    for (const auto& [column, value] : rest) {
        // For alias "Z" and column EXMSBK the line reads "AND Z.EXMSBK = :EXMSBK". In Optional
        // mode an empty value drops the line, so a key with just PATNUM and EXMDAT selects the
        // lines of every division, kind and round on that date.
        const QString line = QStringLiteral("   AND %1.%2   = :%2").arg(a, QLatin1String(column));
        if (parts == KeyParts::Optional) {
            q.opt(*value, line);
        } else {
            q << line;
            q.bind(QLatin1String(column), *value);
        }
    }
}

// "AND NOT EXISTS (the visit of alias a holds the added item of code `item`)".
void notAdded(Query& q, const char* a, const char* item)
{
    // `item` is a column such as "B.EXMCOD", not a value, and goes into the text as it stands.
    // Callers add this before closing their derived table, where the outer alias is still visible.
    q << "   AND NOT EXISTS ("
      << "       " + q.d().existsSelect() << "         FROM IMEXAMAT Z"
      << "        WHERE " + visitJoin("Z", QLatin1String(a))
      << QStringLiteral("          AND Z.EXMCOD   = %1").arg(QLatin1String(item))
      << "          " + q.d().existsLimitLine() << "       )";
}

// The thirteen line columns a key read and the lists give (EXAMYY left out).
QString lineColumns(const char* prefix)
{
    // The columns come from the table definition, so a new column of IMRESVPT reaches every list
    // that uses this. ListDeskLinesAndItems spells the same columns out by hand for its other
    // union parts, which must then be extended too.
    return IMRESVPT.columnsExcept({"EXAMYY"}, QLatin1String(prefix));
}

// The item columns of the lists of items still to add, and of the orders they carry.
const char* const kItemColumns =
    "EXMCOD, EXMNME, ROMCOD, SLIPCD, EXMAMT, INSAMT, MALELP, MALEHP, FELELP, FELEHP, "
    "RSTUNT, RSLTYP";
// PRNGRP and PRNSEQ are here because the callers sort by them outside the DISTINCT; the outer
// select with kItemColumns keeps them out of the result. EXMCOD is missing because each caller
// selects it from its package item table.
const char* const kItemMasterColumns =
    "C.EXMNME, C.ROOMCD AS ROMCOD, C.SLIPCD, C.EXMAMT, C.INSAMT, C.MALELP, "
    "C.MALEHP, C.FELELP, C.FELEHP, C.RSTUNT, C.RSLTYP, C.PRNGRP, C.PRNSEQ";

QString prefixed(const char* prefix, const char* list)
{
    // The list is split at exactly comma and space, so the constants above need that separator
    // throughout. With prefix "X." the text "EXMCOD, EXMNME" becomes "X.EXMCOD, X.EXMNME".
    QStringList out;
    for (const QString& c : QString::fromLatin1(list).split(QStringLiteral(", ")))
        out << QLatin1String(prefix) + c;
    return out.join(QStringLiteral(", "));
}

// Sums arrive as the engine renders them ("8.0" from SQLite's floating point):
// each becomes the decimal text of its number, as the record layer writes numbers.
void numberTexts(db::Field& f)
{
    // The whole list is copied, changed and put back with its order and length kept, so the field
    // stays aligned row by row with the other columns. An empty or non-numeric entry fails the
    // parse and stays as it was.
    QStringList texts = f.list();
    for (QString& t : texts) {
        bool ok = false;
        const double d = db::numberLocale().toDouble(t.trimmed(), &ok);
        if (ok)
            t = db::Value::fromNumber(d).toText();
    }
    f.setList(std::move(texts));
}

}  // namespace

// ---- The line ----

int IMRESVPTStatements::selectByKey(Handling h, const VisitKey& key, const QString& pkgcod, const QString& place)
{
    Query q(h, place);
    q << "SELECT " + lineColumns("") << "  FROM IMRESVPT";
    // The visit key alone can match several lines; PKGCOD completes the table key, so one line at
    // most is read.
    std::vector<db::Col> where = key.cols();
    where.emplace_back("PKGCOD", pkgcod);
    q.where(where);
    return readOne(q);
}

int IMRESVPTStatements::insert(Handling h, const Row& row, const QString& place)
{
    db::requireKeyParts("IMRESVPT insert", {{"PATNUM", row.PATNUM},
                                            {"EXMDAT", row.EXMDAT},
                                            {"EXMSBK", row.EXMSBK},
                                            {"EXMTYP", row.EXMTYP},
                                            {"EXMKND", row.EXMKND},
                                            {"EXMSEQ", row.EXMSEQ},
                                            {"PKGCOD", row.PKGCOD}});
    Query q(h, place);
    q.insert(IMRESVPT, db::values(row), Audit::Entry);
    q.exec();
    return 0;
}

int IMRESVPTStatements::update(Handling h, const Row& row, bool withYear, const QString& place)
{
    // The key columns are compared, not set. EXAMYY is written only on request: it decides which
    // year's package and item master rows the lists join, so changing it changes the names and
    // prices they show.
    std::vector<Col> cols = db::values(row, {"PKGNME", "PKGTYP", "PKGAMT", "CSTAMT", "INSAMT", "ORDDAT"});
    if (withYear)
        cols.emplace_back("EXAMYY", row.EXAMYY);
    Query q(h, place);
    q.update(IMRESVPT, cols, Audit::Edit);
    q.where(db::keyOf(IMRESVPT, row));
    // The result is a fixed 0, not a count of the lines changed.
    q.exec();
    return 0;
}

int RIMRESVPT::SelectByKey(const VisitKey& key, const QString& pkgcod)
{
    return selectByKey(Handling::None, key, pkgcod, {});
}

int RIMRESVPT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DN, row, place);
}

int RIMRESVPT::Update(const Row& row, const QString& place)
{
    return update(Handling::DN, row, false, place);
}

int RIMRESVPT::UpdateOrderDate(const VisitKey& key, const QString& pkgcod, const QString& orddat)
{
    Query q(Handling::None);
    q.update(IMRESVPT, {{"ORDDAT", orddat}}, Audit::Edit);
    q.where(key.cols());
    // Without a package code the new date goes to every line of the visit, with one to that line
    // alone.
    q.opt(pkgcod, "   AND PKGCOD   = :PKGCOD");
    return write(q);
}

int RIMRESVPT::UpdateKeyDate(const VisitKey& key, const QString& orddat, const QString& current)
{
    db::requireKeyParts("RIMRESVPT.UpdateKeyDate", {{"EXMDAT", key.EXMDAT}, {"current EXMDAT", current}});
    Query q(Handling::None);
    // EXMDAT is part of the table key, so the key itself is rewritten, without stamps. The
    // condition below names the current date and the examination date, and all package lines of
    // that visit and day move together. A line with the same code already at the target date would
    // violate the key and make the statement fail.
    q.update(IMRESVPT, {{"EXMDAT", key.EXMDAT}}, Audit::None);
    q.where({{"PATNUM", key.PATNUM},
             {"EXMDAT", current},
             {"EXMSBK", key.EXMSBK},
             {"EXMTYP", key.EXMTYP},
             {"EXMKND", key.EXMKND},
             {"EXMSEQ", key.EXMSEQ},
             {"ORDDAT", orddat}});
    return write(q);
}

int RIMRESVPT::UpdateCompanionType(const VisitKey& key, const QString& pkgtyp)
{
    Query q(Handling::None);
    q.update(IMRESVPT, {{"PKGTYP", pkgtyp}}, Audit::None);
    q.where(key.cols());
    // ListCompanionItems selects by the same two codes, so both places need changing together.
    q << "   AND PKGCOD   IN ('P0055', 'P0056')";
    return write(q);
}

int RIMRESVPT::Delete(const VisitKey& key, const QString& pkgcod, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMRESVPT);
    q.where(key.cols());
    // An empty pkgcod leaves this condition out, and all package lines of the visit are deleted.
    q.opt(pkgcod, "   AND PKGCOD   = :PKGCOD");
    return write(q);
}

// ---- Package lists ----

// ListPackages' distinct rows, with their sort and group types SORTTP and GRPTYP:
// "(SELECT DISTINCT ...)" without its alias.
static void packageLines(Query& q, const VisitKey& key, const QString& pkgcod)
{
    // The master is joined by year and code on any round, so one line can meet several master
    // rows; DISTINCT folds those that agree on ORDTYP and GRPTYP and keeps one row for each
    // difference. A missing group type becomes "ZZ" and so sorts as a text, not at the place each
    // database gives NULL. The caller must write the alias after the closing parenthesis.
    q << "  FROM (SELECT DISTINCT " + lineColumns("A.") + ","
      << "               " + kindSort("A.PKGTYP") + " AS SORTTP,"
      << "               " + q.d().nvl("B.GRPTYP", "'ZZ'") + " AS GRPTYP, B.ORDTYP"
      << "          FROM IMRESVPT A, IMPAKGMT B";
    visitKey(q, "A", key, KeyParts::Optional);
    q.opt(pkgcod, "   AND A.PKGCOD   = :PKGCOD");
    q << "           AND B.EXAMYY   = A.EXAMYY"
      << "           AND B.PKGCOD   = A.PKGCOD"
      << "           AND B.EXMSEQ   > ' '"
      << "       )";
}

int RIMRESVPT::ListPackages(const VisitKey& key, const QString& pkgcod, const QString&)
{
    // The sort and group types order the rows without filling a field: the distinct
    // rows are made inside, and ordered outside.
    Query q(Handling::None);
    q << "SELECT " + lineColumns("Z.") + ", Z.ORDTYP";
    packageLines(q, key, pkgcod);
    q << "       Z";
    // SORTTP descending puts kind "02" first and "07" next within an order type, as they rank
    // "999" and "998".
    q.orderBy("Z.ORDTYP, Z.SORTTP DESC, Z.EXMKND, Z.EXMSEQ, Z.GRPTYP, Z.PKGNME");
    return readList(q);
}

int RIMRESVPT::ListPackagesOfClaimedRounds(const QString& orddat, const QString& orddt2, const QString& custcd,
                                           const QString& examyy)
{
    Query q(Handling::None);
    // The visits are chosen by their first round, but A is joined on every key part except the
    // round and admits rounds 1 to 3. A first-round visit with a CRQNUM therefore brings in the
    // second-round packages of the same checkup, without that round's own visit row being looked
    // at.
    q << "SELECT " + lineColumns("Z.") + ", Z.ORDTYP"
      << "  FROM (SELECT DISTINCT " + lineColumns("A.") + ","
      << "               " + kindSort("A.PKGTYP") + " AS SORTTP,"
      << "               " + q.d().nvl("B.GRPTYP", "'ZZ'") + " AS GRPTYP, B.ORDTYP"
      << "          FROM IMRESVMT V, IMRESVPT A, IMPAKGMT B"
      << "         WHERE V.PATNUM   > ' '"
      << "           AND V.ORDDAT  >= :ORDDAT"
      << "           AND V.ORDDAT  <= :ORDDT2"
      << "           AND V.EXMKND IN ('01', '09', '10')"
      << "           AND V.EXMSEQ   = '1'"
      << "           AND V.CUSTCD   = :CUSTCD"
      << "           AND V.CRQNUM   > ' '"
      << "           AND V.EXAMYY   = :EXAMYY"
      << "           AND A.PATNUM   = V.PATNUM"
      << "           AND A.EXMDAT   = V.EXMDAT"
      << "           AND A.EXMSBK   = V.EXMSBK"
      << "           AND A.EXMTYP   = V.EXMTYP"
      << "           AND A.EXMKND   = V.EXMKND"
      << "           AND A.EXMSEQ  IN ('1', '2', '3')"
      << "           AND B.EXAMYY   = A.EXAMYY"
      << "           AND B.PKGCOD   = A.PKGCOD"
      << "           AND B.EXMSEQ   > ' '"
      << "       ) Z";
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2).bind("CUSTCD", custcd).bind("EXAMYY", examyy);
    q.orderBy("Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.EXMSEQ, Z.ORDTYP, Z.SORTTP DESC, Z.GRPTYP, Z.PKGNME");
    return readList(q);
}

int RIMRESVPT::ListPackagesOfStatement(const QString& reqnum, const QString& orddat, const QString& orddt2,
                                       const QString& custcd)
{
    Query q(Handling::None);
    q << "SELECT " + lineColumns("Z.") + ", Z.ORDTYP"
      << "  FROM (SELECT DISTINCT " + lineColumns("A.") + ","
      << "               " + kindSort("A.PKGTYP") + " AS SORTTP,"
      << "               " + q.d().nvl("B.GRPTYP", "'ZZ'") + " AS GRPTYP, B.ORDTYP"
      << "          FROM IMRESVMT V, IMRESVPT A, IMPAKGMT B"
      << "         WHERE V.CUSTCD   = :CUSTCD";
    q.bind("CUSTCD", custcd);
    // The period applies when orddat is given, and orddt2 must then be given too, since both ends
    // are compared. With neither period nor claim number, every received or judged visit of the
    // workplace with a CRQAMT above 0 counts.
    if (!orddat.isEmpty()) {
        q << "           AND V.ORDDAT  >= :ORDDAT"
          << "           AND V.ORDDAT  <= :ORDDT2";
        q.bind("ORDDAT", orddat);
        q.bind("ORDDT2", orddt2);
    }
    q.opt(reqnum, "           AND V.CRQNUM   = :REQNUM");
    q << "           AND V.STATUS   IN ('B', 'D')"
      << "           AND V.CRQAMT   > 0"
      << "           AND " + visitJoin("A", "V");
    q << "           AND B.EXAMYY   = A.EXAMYY"
      << "           AND B.PKGCOD   = A.PKGCOD"
      << "           AND B.EXMSEQ   > ' '"
      << "       ) Z";
    q.orderBy("Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.EXMSEQ, Z.ORDTYP, Z.SORTTP DESC, Z.EXMKND,"
              " Z.EXMSEQ, Z.GRPTYP, Z.PKGNME");
    return readList(q);
}

int RIMRESVPT::ListPackagesWithReservedDate(const VisitKey& key, const QString& pkgcod, const QString&)
{
    Query q(Handling::None);
    // The subquery gives the visit's date only while its status is "A". For any other status
    // ORDDT2 is NULL, yet the package line is still listed, which a plain join would not do.
    q << "SELECT " + lineColumns("A.") + ","
      << "       (SELECT V.ORDDAT"
      << "          FROM IMRESVMT V"
      << "         WHERE " + visitJoin("V", "A");
    q << "           AND V.STATUS   = 'A') AS ORDDT2"
      << "  FROM IMRESVPT A";
    visitKey(q, "A", key, KeyParts::Optional);
    q.opt(pkgcod, "   AND A.PKGCOD   = :PKGCOD");
    q.orderBy("A.PKGTYP DESC, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

int RIMRESVPT::ListPackagesByType(const VisitKey& key, const QString& pkgtyp, const QString&)
{
    Query q(Handling::None);
    q << "SELECT " + lineColumns("A.") << "  FROM IMRESVPT A";
    visitKey(q, "A", key, KeyParts::Optional);
    q.opt(pkgtyp, "   AND A.PKGTYP   = :PKGTYP");
    // The sort uses the stored kind, not kindSort, so "09" comes before "02" here, while
    // ListPackages ranks "02" above it.
    q.orderBy("A.PKGTYP DESC, A.EXMKND, A.EXMSEQ, A.PKGNME");
    return readList(q);
}

namespace {

// The visit's package lines: of every examination date where the key names none.
void packageLinesOf(Query& q, const VisitKey& key)
{
    // EXMDAT alone is optional; the other five parts are compared even when empty. The caller must
    // already have written a SELECT list on alias A.
    q << "  FROM IMRESVPT A"
      << " WHERE A.PATNUM   = :PATNUM";
    q.opt(key.EXMDAT, "   AND A.EXMDAT   = :EXMDAT");
    q << "   AND A.EXMSBK   = :EXMSBK"
      << "   AND A.EXMTYP   = :EXMTYP"
      << "   AND A.EXMKND   = :EXMKND"
      << "   AND A.EXMSEQ   = :EXMSEQ";
    q.bind("PATNUM", key.PATNUM).bind("EXMSBK", key.EXMSBK).bind("EXMTYP", key.EXMTYP).bind("EXMKND", key.EXMKND);
    q.bind("EXMSEQ", key.EXMSEQ);
}

}  // namespace

int RIMRESVPT::ListVisitYearAndPackageTypes(const VisitKey& key, const ReceptionChecks& checks)
{
    Query q(Handling::None);
    // Each check adds a scalar column, repeated on every row, and only when its input is given. A
    // caller may therefore read DOTCNT, DISRAT or PATCNT only after asking for it.
    q << "SELECT V.EXAMYY, P.PKGTYP, P.HASPKG";
    if (!checks.JUGDOT.isEmpty()) {
        q << "     , (SELECT COUNT(*) FROM IMRESVMT D"
          << "         WHERE D.PATNUM   > ' '"
          << "           AND D.ORDDAT   = :DOTDAT"
          << "           AND D.STATUS   = 'B'"
          << "           AND D.JUGDOT   = :JUGDOT) AS DOTCNT";
        q.bind("DOTDAT", checks.ORDDAT).bind("JUGDOT", checks.JUGDOT);
    }
    if (!checks.CUSTCD.isEmpty()) {
        q << "     , (SELECT C.DISRAT FROM IMCUSTMT C"
          << "         WHERE C.CUSTCD   = :DISCST"
          << "           AND C.CUSTYP   = '1') AS DISRAT";
        q.bind("DISCST", checks.CUSTCD);
    }
    if (checks.patient)
        q << "     , (SELECT COUNT(*) FROM IMPATBAT B"
          << "         WHERE B.RESNO    > ' '"
          << "           AND B.PATNUM   = V.PATNUM) AS PATCNT";
    // The join condition is always true, so a visit without package lines still gives one row with
    // its year, and with PKGTYP and HASPKG NULL; an inner join would lose it. HASPKG tells that
    // case from a line whose PKGTYP is itself empty. A visit with lines of kinds "01" and "02"
    // gives two rows.
    q << "  FROM IMRESVMT V LEFT JOIN"
      << "       (SELECT DISTINCT A.PKGTYP, 'Y' AS HASPKG";
    packageLinesOf(q, key);
    q << "       ) P ON 1 = 1";
    q.where(key.cols());
    q.orderBy("P.PKGTYP");
    return readList(q);
}

int RIMRESVPT::ListPackageTypes(const VisitKey& key)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT A.PKGTYP";
    packageLinesOf(q, key);
    q.orderBy("A.PKGTYP");
    return readList(q);
}

int RIMRESVPT::ListMainPackages(const VisitKey& key, const QString&)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT A.PKGCOD, A.PKGNME"
      << "  FROM IMRESVPT A";
    visitKey(q, "A", key, KeyParts::All);
    // A main package has the visit's own examination kind: on a visit of kind "01" a "01" line is
    // listed and a "02" line is not.
    q << "   AND A.PKGTYP   = A.EXMKND";
    q.orderBy("A.PKGCOD");
    return readList(q);
}

int RIMRESVPT::ListMainPackagesOfVisits(const QList<VisitKey>& visits)
{
    Query q(Handling::None);
    // openVisitRows supplies V and so has to come before the SELECT. KEYNUM is returned and sorted
    // on first, which lets the caller assign each package to its visit. In SQLite a CROSS JOIN
    // fixes the join order, so V is read first and the package lines are looked up for each of its
    // rows.
    openVisitRows(q, visits);
    q << "SELECT DISTINCT V.KEYNUM AS KEYNUM, A.PKGCOD, A.PKGNME"
      << "  FROM V CROSS JOIN IMRESVPT A"
      << " WHERE " + visitJoin("A", "V");
    q << "   AND A.PKGTYP   = A.EXMKND";
    q.orderBy("V.KEYNUM, A.PKGCOD");
    return readList(q);
}

int RIMRESVPT::ListNoxGroupsOfVisits(const QList<VisitKey>& visits)
{
    Query q(Handling::None);
    openVisitRows(q, visits);
    // Several packages, or several master rounds of one package, can lead to the same group, and
    // DISTINCT reduces them to one row per visit and group. A package counts when its master row
    // has a NOXCOD; a group without an entry under 'NOX' in the code master is left out.
    q << "SELECT DISTINCT V.KEYNUM AS KEYNUM, B.GRPTYP AS NOXCOD, C.DTLNME AS NOXNME"
      << "  FROM V CROSS JOIN IMRESVPT A CROSS JOIN IMPAKGMT B CROSS JOIN IMOCODMT C"
      << " WHERE " + visitJoin("A", "V");
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.PKGCOD   = A.PKGCOD"
      << "   AND B.NOXCOD   > ' '"
      << "   AND C.GRPCOD   = 'NOX'"
      << "   AND C.DTLCOD   = B.GRPTYP";
    q.orderBy("V.KEYNUM, B.GRPTYP");
    return readList(q);
}

int RIMRESVPT::ListPackagesOfCompanyClaim(const QString& reqnum, const QString& custcd, const QString&)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT B.PKGCOD, B.PKGNME"
      << "  FROM IMRESVMT A, IMRESVPT B"
      << " WHERE A.PATNUM   > ' '"
      << "   AND A.STATUS   IN ('B', 'D')"
      << "   AND A.CUSTCD   = :CUSTCD"
      << "   AND A.CRQNUM   = :REQNUM" << andVisitJoin("B", "A");
    // A package held under a kind other than these three is not listed for the claim.
    q << "   AND B.PKGTYP   IN ('01', '09', '10')";
    q.bind("CUSTCD", custcd).bind("REQNUM", reqnum);
    return readList(q);
}

int RIMRESVPT::ListPackagesWithOrderType(const VisitKey& key, const QString& orddat, const QString&)
{
    Query q(Handling::None);
    // The name comes from the master's PKGNM2, not from the line. The master is joined without its
    // round, so a package whose rounds differ in PKGNM2 or ORDTYP appears once for each
    // difference.
    q << "SELECT DISTINCT A.PKGCOD, B.PKGNM2 AS PKGNME, B.ORDTYP"
      << "  FROM IMRESVPT A, IMPAKGMT B";
    visitKey(q, "A", key, KeyParts::All);
    q.opt(orddat, "   AND A.ORDDAT   = :ORDDAT");
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMSEQ   > ' '"
      << "   AND B.PKGCOD   = A.PKGCOD";
    q.orderBy("B.ORDTYP");
    return readList(q);
}

int RIMRESVPT::MinExamTerm(const VisitKey& key, const QString& orddat, const QString&)
{
    Query q(Handling::None);
    // Kind "09" takes its term from EXMTM2, every other kind from EXMTRM, and both come back as
    // EXMTRM. MIN without GROUP BY returns one row even over nothing, so a visit without a
    // matching package gives a NULL term, not an empty list.
    q << (key.EXMKND == QLatin1String("09") ? "SELECT MIN(B.EXMTM2) AS EXMTRM" : "SELECT MIN(B.EXMTRM) AS EXMTRM")
      << "  FROM IMRESVPT A, IMPAKGMT B";
    visitKey(q, "A", key, KeyParts::All);
    q << "   AND A.ORDDAT   = :ORDDAT"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.PKGCOD   = A.PKGCOD";
    q.bind("ORDDAT", orddat);
    return readList(q);
}

// ---- Item lists ----

int RIMRESVPT::ListPackageItems(const VisitKey& key, const QString& orddat, const QString& pkgcod, const QString&)
{
    Query q(Handling::None);
    // Two sources are united: items contained in the visit's packages, marked 'N', and items added
    // singly, marked 'Y' under the fixed kind "99". An item in packages of kinds "01" and "02"
    // appears once, as "999"; if it was also added singly, it appears a second time, as "99".
    q << "SELECT Z.PKGTYP, Z.EXMCOD, C.EXMNME, C.RSLTYP, Z.ADDTYP, C.EXMAMT, C.INSAMT"
      << "  FROM (SELECT MAX(" + kindSort("A.PKGTYP") + ") AS PKGTYP,"
      << "               B.EXMCOD, 'N' AS ADDTYP, A.EXAMYY"
      << "          FROM IMRESVPT A, IMPAKGDT B";
    visitKey(q, "A", key, KeyParts::Optional);
    q.opt(pkgcod, "   AND A.PKGCOD   = :PKGCOD");
    q << "           AND B.EXAMYY   = A.EXAMYY"
      << "           AND B.EXMSEQ   = A.EXMSEQ"
      << "           AND B.PKGCOD   = A.PKGCOD"
      << "           AND B.ORDTYP   = '1'"
      << "         GROUP BY B.EXMCOD, A.EXAMYY"
      << "        UNION ALL"
      << "        SELECT DISTINCT '99' AS PKGTYP, A.EXMCOD, 'Y' AS ADDTYP, A.EXAMYY"
      << "          FROM IMEXAMAT A";
    visitKey(q, "A", key, KeyParts::Optional);
    // The date narrows the added items alone, and the package code above the package items alone,
    // so neither filter touches the other half.
    q.opt(orddat, "   AND A.ORDDAT   = :ORDDAT");
    q << "       ) Z, QVSITEMT C"
      << " WHERE C.EXAMYY   = Z.EXAMYY"
      << "   AND C.EXMCOD   = Z.EXMCOD";
    // C.ADDTYP is the item master's own flag, not the 'Y' or 'N' built above, which is Z.ADDTYP.
    q.orderBy("C.ADDTYP DESC, C.EXMNME, Z.EXMCOD");
    return readList(q);
}

// ListPackageItemsWithMaster's rows, with `more` after the item columns: the select
// to its GROUP BY.
static void packageItemsWithMaster(Query& q, const VisitKey& key, const QString& pkgcod, const QString& ordtyp,
                                   const char* more = "")
{
    // Grouping gives one row per item even when several packages contain it, under the highest
    // ranked kind. Kind "06" is ranked here: for an item in a "06" and a "10" package EXMKND is
    // "997", where plain kinds would give "10".
    q << "SELECT MAX(" + kindSort("A.PKGTYP", true) + ") AS EXMKND,"
      << "       B.EXMCOD, C.EXMNME, C.ROOMCD AS ROMCOD, C.SLIPCD, C.RSLTYP, C.SPCCOD, C.TUBCOD" + QLatin1String(more)
      << "  FROM IMRESVPT A, IMPAKGDT B, QVSITEMT C";
    visitKey(q, "A", key, KeyParts::Optional);
    q.opt(pkgcod, "   AND A.PKGCOD   = :PKGCOD");
    // PRNGRP and PRNSEQ are grouped below though not selected by default, because callers sort by
    // them or request them through `more`; removing them would break both uses.
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << "   AND B.PKGCOD   = A.PKGCOD"
      << "   AND B.ORDTYP   = :ORDTYP"
      << "   AND B.USETYP   = 'Y'"
      << "   AND C.EXAMYY   = B.EXAMYY"
      << "   AND C.EXMCOD   = B.EXMCOD"
      << " GROUP BY B.EXMCOD, C.EXMNME, C.ROOMCD, C.SLIPCD, C.RSLTYP, C.SPCCOD, C.TUBCOD, C.PRNGRP, C.PRNSEQ";
    q.bind("ORDTYP", ordtyp);
}

int RIMRESVPT::ListPackageItemsWithMaster(const VisitKey& key, const QString& pkgcod, const QString& ordtyp)
{
    Query q(Handling::None);
    packageItemsWithMaster(q, key, pkgcod, ordtyp);
    q.orderBy("C.PRNGRP, C.PRNSEQ");
    return readList(q);
}

int RIMRESVPT::ListDeskLinesAndItems(const VisitKey& key, const DeskParts& parts)
{
    // Each list's sort keys go into the same columns: SORT1 and SORT4 on ascending,
    // SORT2 and SORT3 descending; a list leaves the others empty.
    Query q(Handling::None);
    // Amounts a list lacks are empty numbers: a server matches the lists' types.
    const QString noAmount = QStringLiteral("CAST(NULL AS %1)").arg(q.d().numberType());
    // Up to five lists share one result, told apart by LSTTYP: "1" package lines, "2" items of the
    // packages, "3" added items, "4" items of the workplace, "5" item rows of a day. A UNION
    // matches columns by position, so every part must give the same columns in the same order, and
    // the first part names them. ORDNUM and MAXNUM are passed on only when list 5 was requested.
    q << "SELECT Z.LSTTYP, " + lineColumns("Z.") + ", Z.ORDTYP, Z.EXMCOD, Z.EXMNME, Z.ROMCOD, Z.SLIPCD,"
      << "       Z.RSLTYP, Z.SPCCOD, Z.TUBCOD, Z.ADDTYP, Z.EXMAMT" +
             QLatin1String(parts.itemRowsOn.isEmpty() ? "" : ", Z.ORDNUM, Z.MAXNUM")
      << "  FROM (SELECT '1' AS LSTTYP, " + lineColumns("L.") + ", L.ORDTYP, NULL AS EXMCOD, NULL AS EXMNME,"
      << "               NULL AS ROMCOD, NULL AS SLIPCD, NULL AS RSLTYP, NULL AS SPCCOD, NULL AS TUBCOD,"
      << "               NULL AS ADDTYP, " + noAmount +
             " AS EXMAMT, L.ORDTYP AS SORT1, L.SORTTP AS SORT2, NULL AS SORT3,"
      << "               L.EXMKND AS SORT4, L.EXMSEQ AS SORT5, L.GRPTYP AS SORT6, L.PKGNME AS SORT7,"
      << "               L.PKGCOD AS SORT8, " + noAmount + " AS ORDNUM, " + noAmount + " AS MAXNUM";
    packageLines(q, key, {});
    q << "       L";
    // The other lists' rows have no line columns.
    const QString noLine = QStringLiteral(
                               "NULL AS PATNUM, NULL AS EXMDAT, NULL AS EXMSBK, NULL AS EXMTYP, "
                               "%1 AS EXMKND, NULL AS EXMSEQ, NULL AS PKGCOD, NULL AS PKGNME, "
                               "NULL AS PKGTYP, %2 AS PKGAMT, %2 AS CSTAMT, %2 AS INSAMT, "
                               "NULL AS ORDDAT, NULL AS ORDTYP")
                               .arg(QStringLiteral("%1"), noAmount);
    // noLine still holds one open place, for EXMKND, because its own arg() call put the text "%1"
    // back there. Each list fills it: list 2 with I.EXMKND, list 5 with NULL.
    if (parts.packageItems) {
        q << "        UNION ALL"
          << "        SELECT '2', " + noLine.arg(QLatin1String("I.EXMKND")) + ", I.EXMCOD, I.EXMNME, I.ROMCOD,"
          << "               I.SLIPCD, I.RSLTYP, I.SPCCOD, I.TUBCOD, NULL, " + noAmount +
                 ", I.PRNGRP, NULL, NULL, I.PRNSEQ,"
          << "               I.EXMCOD, NULL, NULL, NULL, " + noAmount + ", " + noAmount << "          FROM (";
        // The two extra columns become SORT1 and SORT4, so these items sort by PRNGRP, PRNSEQ and
        // then code. Order type "1" is fixed.
        packageItemsWithMaster(q, key, {}, QStringLiteral("1"), ", C.PRNGRP, C.PRNSEQ");
        q << "               ) I";
    }
    if (parts.addedItems) {
        // RIMEXAMAT::ListChargedItems(key, {}, {}).
        q << "        UNION ALL"
          << "        SELECT '3', " + noLine.arg(QLatin1String("A.KNDTYP")) + ", A.EXMCOD, B.EXMNME, B.ROOMCD,"
          << "               B.SLIPCD, B.RSLTYP, NULL, NULL, A.ADDTYP, A.EXMAMT, NULL, NULL, A.ENTDAT, B.EXMNME,"
          << "               A.EXMCOD, NULL, NULL, NULL, " + noAmount + ", " + noAmount
          << "          FROM IMEXAMAT A, QVSITEMT B";
        // This list puts ENTDAT in the descending SORT3, so the latest added item comes first;
        // name and code settle ties.
        visitKey(q, "A", key, KeyParts::Optional);
        q << "           AND B.EXAMYY   = A.EXAMYY"
          << "           AND B.EXMCOD   = A.EXMCOD";
    }
    if (!parts.CUSTCD.isEmpty()) {
        // RIMCITEMT::ListItems(EXAMYY, CUSTCD, key.EXMKND, {}).
        q << "        UNION ALL"
          << "        SELECT '4', " + noLine.arg(QLatin1String("A.EXMKND")) + ", A.EXMCOD, B.EXMNMK, B.ROOMCD,"
          << "               B.SLIPCD, B.RSLTYP, B.SPCCOD, B.TUBCOD, NULL, " + noAmount +
                 ", B.EXMNMK, NULL, NULL, A.EXMCOD,"
          << "               NULL, NULL, NULL, NULL, " + noAmount + ", " + noAmount
          << "          FROM IMCITEMT A, QVSITEMT B"
          << "         WHERE A.EXAMYY   = :CITMYY"
          << "           AND A.CUSTCD   = :CUSTCD"
          << "           AND A.EXMKND   > ' '";
        q.opt(key.EXMKND, "           AND A.EXMKND   = :EXMKND");
        q << "           AND A.EXMCOD   > ' '"
          << "           AND B.EXAMYY   = :ITEMYY"
          << "           AND B.EXMCOD   = A.EXMCOD";
        // The two years are separate: CITMYY selects the workplace's items, ITEMYY the item master
        // rows that name them.
        q.bind("CITMYY", parts.EXAMYY).bind("CUSTCD", parts.CUSTCD).bind("ITEMYY", parts.ITEMYY);
    }
    if (!parts.itemRowsOn.isEmpty()) {
        // RIMEXAMMT::ListVisitRowsWithHighestNumber(key on itemRowsOn): the one row
        // of the highest number alone when no row is in use.
        q << "        UNION ALL"
          << "        SELECT '5', " + noLine.arg(QLatin1String("NULL")) + ", X.EXMCOD, NULL, NULL, X.SLIPCD,"
          << "               NULL, NULL, NULL, NULL, " + noAmount + ", NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
          << "               NULL, X.ORDNUM, M.MAXNUM"
          << "          FROM (SELECT MAX(N.ORDNUM) AS MAXNUM"
          << "                  FROM IMEXAMMT N"
          << "                 WHERE N.PATNUM   = :PATNUM"
          << "                   AND N.ORDDAT   = :ITMDAT) M"
          << "          LEFT JOIN IMEXAMMT X";
        // The visit conditions go into the ON clause, so the row M with the highest number
        // survives when no item row matches; in a WHERE they would remove it. They also bind the
        // :PATNUM used inside M. MAXNUM covers all of the patient's rows of that day, in use or
        // not: with numbers 1 to 7 and only 3 in use for this visit, the list is one row with
        // ORDNUM 3 and MAXNUM 7.
        visitKey(q, "X", key, KeyParts::Optional, "            ON ");
        q << "           AND X.ORDDAT   = :ITMDAT"
          << "           AND X.USETYP   = 'Y'";
        q.bind("ITMDAT", parts.itemRowsOn);
    }
    q << "       ) Z";
    // LSTTYP leads, so the sort columns are compared within one list only, although each list puts
    // different things into them.
    q.orderBy("Z.LSTTYP, Z.SORT1, Z.SORT2 DESC, Z.SORT3 DESC, Z.SORT4, Z.SORT5, Z.SORT6, Z.SORT7, Z.SORT8");
    return readList(q);
}

int RIMRESVPT::ListFixedItems(const QString& examyy, const QString& kind)
{
    // One item-master row per year and code: the rows are distinct as they are.
    Query q(Handling::None);
    q << "SELECT C.EXMCOD, C.EXMNME, C.ROOMCD AS ROMCOD, C.SLIPCD, C.RSLTYP, C.SPCCOD, C.TUBCOD"
      << "  FROM QVSITEMT C"
      << " WHERE C.EXAMYY   = :EXAMYY";
    // Each of these kinds has three fixed codes, OY104 in both. Any other kind adds no condition
    // and reads all items of the year.
    if (kind == QLatin1String("07"))
        q << "   AND C.EXMCOD   IN ('C4802', 'C4812', 'OY104')";
    else if (kind == QLatin1String("09"))
        q << "   AND C.EXMCOD   IN ('C4801', 'C4811', 'OY104')";
    q.bind("EXAMYY", examyy);
    q.orderBy("C.PRNGRP, C.PRNSEQ");
    return readList(q);
}

int RIMRESVPT::ListItemsNotYetOrdered(const VisitKey& key, const QString& pkgcod, const QString& ordtyp)
{
    Query q(Handling::None);
    // Lists the items of the visit's packages for one order type, less those it already holds as
    // added items. DISTINCT is applied inside and the sort outside, because PRNGRP and PRNSEQ
    // order the rows without becoming fields.
    q << "SELECT " + prefixed("X.", kItemColumns)
      << "  FROM (SELECT DISTINCT B.EXMCOD, " + QLatin1String(kItemMasterColumns)
      << "          FROM IMRESVPT A, IMPAKGDT B, QVSITEMT C";
    visitKey(q, "A", key, KeyParts::Optional);
    q.opt(pkgcod, "   AND A.PKGCOD   = :PKGCOD");
    q << "           AND B.EXAMYY   = A.EXAMYY"
      << "           AND B.EXMSEQ   = A.EXMSEQ"
      << "           AND B.PKGCOD   = A.PKGCOD"
      << "           AND B.ORDTYP   = :ORDTYP"
      << "           AND C.EXAMYY   = B.EXAMYY"
      << "           AND C.EXMCOD   = B.EXMCOD";
    notAdded(q, "A", "B.EXMCOD");
    q << "       ) X";
    q.bind("ORDTYP", ordtyp);
    q.orderBy("X.PRNGRP, X.PRNSEQ");
    return readList(q);
}

int RIMRESVPT::ListItemsByOrderType(const VisitKey& key, const QString& ordtyp, const QString& place)
{
    Query q(Handling::DODN, place);
    // Package items take their order type from the package master, added items from CELTYP, and
    // both come back as ORDTYP. DISTINCT works within each half while UNION ALL keeps both, so an
    // item that is in a package and also added gives two rows.
    q << "SELECT Z.ORDDAT, Z.ORDTYP, Z.EXMCOD, D.EXMNMK AS EXMNME, D.RSLTYP,"
      << "       D.MALELP, D.MALEHP, D.FELELP, D.FELEHP, D.RSTUNT"
      << "  FROM (SELECT DISTINCT A.ORDDAT, A.EXAMYY, B.ORDTYP, C.EXMCOD"
      << "          FROM IMRESVPT A, IMPAKGMT B, IMPAKGDT C";
    visitKey(q, "A", key, KeyParts::All);
    q << "           AND B.EXAMYY   = A.EXAMYY"
      << "           AND B.EXMSEQ   = A.EXMSEQ"
      << "           AND B.PKGCOD   = A.PKGCOD";
    q.opt(ordtyp, "           AND B.ORDTYP   = :ORDTYP");
    q << "           AND C.EXAMYY   = B.EXAMYY"
      << "           AND C.EXMSEQ   = B.EXMSEQ"
      << "           AND C.PKGCOD   = B.PKGCOD"
      << "        UNION ALL"
      << "        SELECT DISTINCT A.ORDDAT, A.EXAMYY, A.CELTYP AS ORDTYP, A.EXMCOD"
      << "          FROM IMEXAMAT A";
    visitKey(q, "A", key, KeyParts::All);
    q.opt(ordtyp, "           AND A.CELTYP   = :ORDTYP");
    q << "       ) Z, QVSITEMT D"
      << " WHERE D.EXAMYY   = Z.EXAMYY"
      << "   AND D.EXMCOD   = Z.EXMCOD";
    q.orderBy("Z.ORDTYP, D.EXMNMK, Z.EXMCOD");
    return readList(q);
}

int RIMRESVPT::ListCompanionItems(const VisitKey& key, const QString&)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT A.PKGCOD, B.EXMCOD, C.EXMNMK AS EXMNME, C.RSLTYP"
      << "  FROM IMRESVPT A, IMPAKGDT B, QVSITEMT C";
    visitKey(q, "A", key, KeyParts::All);
    // An item counts when it is one of the three codes below and belongs to one of these two
    // packages for the line's own year and round. There is no sort, so callers cannot rely on an
    // order.
    q << "   AND A.PKGCOD   IN ('P0055', 'P0056')"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << "   AND B.PKGCOD   = A.PKGCOD"
      << "   AND B.EXMCOD   IN ('G2101', 'OY017', 'L454580')"
      << "   AND C.EXAMYY   = B.EXAMYY"
      << "   AND C.EXMCOD   = B.EXMCOD";
    return readList(q);
}

// ---- Addable packages ----

namespace {

// The kinds a visit's kind admits to the offers of each list.
enum class Kinds { ListI, ListII, ListIII, Cancer, Group };

// Returns the kinds whose packages may be offered; an empty list means no restriction, and
// offers() then writes no kind condition. Visit kind "01" gives 01, 02, 06 and 07 in ListI, and 15
// as well in ListII and ListIII. Kind "07" gives itself, plus 15 in the latter two. Kind "06"
// gains 15 in ListII alone, and a kind not named here, such as "11", gives just itself.
QStringList admittedKinds(Kinds list, const QString& kind, const QString& custcd)
{
    if (list == Kinds::Cancer)
        return {QStringLiteral("04"), QStringLiteral("14")};
    if (list == Kinds::Group) {
        if (custcd == QLatin1String("H0000"))  // the common package groups offer every kind
            return {};
        // The other groups follow ListI, so this must happen before withKind15 is worked out.
        list = Kinds::ListI;
    }
    const bool withKind15 = list != Kinds::ListI;
    QStringList out;
    if (kind == QLatin1String("01") || kind == QLatin1String("09") || kind == QLatin1String("10"))
        out = {kind, QStringLiteral("02"), QStringLiteral("06"), QStringLiteral("07")};
    else if (kind == QLatin1String("02") || kind == QLatin1String("07"))
        out = {kind};
    else if (kind == QLatin1String("06"))
        return list == Kinds::ListII ? QStringList{kind, QStringLiteral("15")} : QStringList{kind};
    else
        return {kind};
    if (withKind15)
        out << QStringLiteral("15");
    return out;
}

// Decides the table the offers start from and the condition that opens the WHERE: year, workplace,
// or workplace and group.
enum class Source { KindTable, Contract, Group };
enum class Round {
    Same,  // the source row's round is the visit's
    Any,
    Items  // any source round, when the package has items for the visit's round
};

// Holds the fixed traits of one list. Each ListAddable member keeps a static instance, which
// offers() turns into SQL, while the values that vary by call travel in OfferArgs.
struct Offers {
    Source source;
    Kinds kinds;
    Round round;
    bool excludeSameRoundOnly;  // a held line excludes an offer of its own round only
    // Lists without a round column need this, since several source rounds of one package would
    // otherwise repeat it.
    bool distinct;
    bool roundColumn;
    // The sort texts may name W.ORDCOD only when this is set, as it creates the column; W.EXMSEQ
    // depends on roundColumn in the same way.
    bool kindSortColumn;
    bool contractAmounts;
    const char* order;
    const char* codeOrder;  // SortKey "COD"; nullptr where the member takes none
};

// An empty cancerClasses or sextyp adds no condition. custcd is bound for the contract and group
// sources and also decides the admitted kinds of a group; grpcod is bound for the group source
// alone.
struct OfferArgs {
    QString custcd, grpcod, examyy, sortKey, cancerClasses, sextyp;
};

// One statement for the seven members: the source rows of the admitted kinds, named
// and priced by the package master, without those the visit holds; the distinct
// rows are made inside and ordered outside, so that ORDCOD orders without a field.
void offers(Query& q, const Offers& o, const VisitKey& key, const OfferArgs& args)
{
    const char* sourceTable = o.source == Source::KindTable  ? "IMPAKGKT"
                              : o.source == Source::Contract ? "IMPAKCMT"
                                                             : "IMPAKCDT";
    // An offer for the rounds its package has items in is priced by the visit's
    // round, as the package row prices its own round; a contract by its amounts.
    const bool roundPriced = o.round == Round::Items && !o.contractAmounts;
    const QString amounts = o.contractAmounts ? QStringLiteral("A.PKGAMT, A.CSTAMT, A.INSAMT")
                            : roundPriced     ? QStringLiteral("S.PKGAMT, S.CSTAMT, S.INSAMT")
                                              : QStringLiteral("B.PKGAMT, B.CSTAMT, B.INSAMT");
    q << QStringLiteral("SELECT W.EXMKND,%1 W.PKGCOD, W.PKGNME, W.PKGAMT, W.CSTAMT, W.INSAMT")
             .arg(o.roundColumn ? QStringLiteral(" W.EXMSEQ,") : QString())
      << QStringLiteral("  FROM (SELECT %1A.EXMKND,%2 A.PKGCOD, B.PKGNM2 AS PKGNME, %3%4")
             .arg(o.distinct ? QStringLiteral("DISTINCT ") : QString(),
                  o.roundColumn ? QStringLiteral(" A.EXMSEQ,") : QString(), amounts,
                  o.kindSortColumn ? ", " + kindSort("A.EXMKND") + " AS ORDCOD" : QString())
      << QStringLiteral("          FROM %1 A, IMPAKGMT B%2")
             .arg(QLatin1String(sourceTable), roundPriced ? ", " + pkg::RoundAmountsTable() + " S" : QString());
    // Each branch opens the WHERE. The kind table is limited to the year itself and passes it on
    // to B, whereas contract and group rows get no year condition of their own: there EXAMYY only
    // picks the package master row.
    switch (o.source) {
        case Source::KindTable:
            q << "         WHERE A.EXAMYY   = :EXAMYY"
              << "           AND B.EXAMYY   = A.EXAMYY";
            break;
        case Source::Contract:
            q << "         WHERE A.CUSTCD   = :CUSTCD"
              << "           AND A.ENDDAT   = '99999999'"
              << "           AND B.EXAMYY   = :EXAMYY";
            q.bind("CUSTCD", args.custcd);
            break;
        case Source::Group:
            q << "         WHERE A.CUSTCD   = :CUSTCD"
              << "           AND A.GRPCOD   = :GRPCOD"
              << "           AND B.EXAMYY   = :EXAMYY";
            q.bind("CUSTCD", args.custcd).bind("GRPCOD", args.grpcod);
            break;
    }
    q.bind("EXAMYY", args.examyy);
    q << "           AND A.EXMKND   > ' '"
      << "           AND A.PKGCOD   > ' '";
    if (o.round != Round::Same)
        q << "           AND A.EXMSEQ   > ' '";
    q << "           AND B.EXMSEQ   = A.EXMSEQ"
      << "           AND B.PKGCOD   = A.PKGCOD";
    if (roundPriced)
        q << "           AND S.PKGCOD   = B.PKGCOD";
    // One parameter is bound per admitted kind, so visit kind "01" in ListI gives IN (:KIND1,
    // :KIND2, :KIND3, :KIND4). With no kinds the condition is skipped, because an empty IN list is
    // not standard SQL.
    const QStringList kinds = admittedKinds(o.kinds, key.EXMKND, args.custcd);
    if (!kinds.isEmpty()) {
        QStringList marks;
        for (int i = 0; i < kinds.size(); ++i) {
            const QString name = QStringLiteral("KIND%1").arg(i + 1);
            marks << ":" + name;
            q.bind(name, kinds[i]);
        }
        q << "           AND A.EXMKND   IN (" + marks.join(QStringLiteral(", ")) + ")";
    }
    // :EXMSEQ is bound further down, by visitKey in the probe for held lines, which every offer
    // list contains.
    if (o.round == Round::Same)
        q << "           AND A.EXMSEQ   = :EXMSEQ";
    // The package must have items for the visit's round, whatever round its source row has. A
    // source row of round "1" is so offered to a round "2" visit once the package has round "2"
    // items.
    if (o.round == Round::Items)
        q << "           AND EXISTS ("
          << "               " + q.d().existsSelect() << "                 FROM IMPAKGDT Y"
          << "                WHERE Y.EXAMYY   = B.EXAMYY"
          << "                  AND Y.EXMSEQ   = :EXMSEQ"
          << "                  AND Y.PKGCOD   = B.PKGCOD"
          << "                  " + q.d().existsLimitLine() << "               )";
    if (!args.sextyp.isEmpty()) {
        q << "           AND B.PKGTYP   IN ('A', :SEXTYP)";
        q.bind("SEXTYP", args.sextyp);
    }
    if (!args.cancerClasses.isEmpty()) {
        q << "           AND B.ORDTYP   IN (:CANTP1, :CANTP2, :CANTP3, :CANTP4, :CANTP5)";
        // Each character is one class: "13" binds CANTP1 to "1" and CANTP2 to "3", while CANTP3 to
        // CANTP5 get the empty text that mid() returns past the end. Characters after the fifth
        // are ignored.
        for (int i = 0; i < 5; ++i)
            q.bind(QStringLiteral("CANTP%1").arg(i + 1), args.cancerClasses.mid(i, 1));
    }
    q << "           AND NOT EXISTS ("
      << "               " + q.d().existsSelect() << "                 FROM IMRESVPT Z";
    // A package is held when the visit has a line of the same code and kind. Z is already tied to
    // the visit's round here, so the extra comparison for excludeSameRoundOnly keeps source rows
    // of other rounds on offer: a round "2" visit holding a package still lets its round "1"
    // source row through.
    visitKey(q, "Z", key, KeyParts::All, "                WHERE ");
    q << "                  AND Z.PKGTYP   = A.EXMKND"
      << "                  AND Z.PKGCOD   = A.PKGCOD";
    if (o.excludeSameRoundOnly)
        q << "                  AND Z.EXMSEQ   = A.EXMSEQ";
    q << "                  " + q.d().existsLimitLine() << "               )"
      << "       ) W";
    q.orderBy(o.codeOrder && args.sortKey == QLatin1String("COD") ? o.codeOrder : o.order);
}

}  // namespace

int RIMRESVPT::ListAddableKindPackages(const VisitKey& key, const QString& examyy, const QString&)
{
    static const Offers o{.source = Source::KindTable,
                          .kinds = Kinds::ListI,
                          .round = Round::Same,
                          .excludeSameRoundOnly = true,
                          .distinct = true,
                          .roundColumn = true,
                          .kindSortColumn = true,
                          .contractAmounts = false,
                          .order = "W.ORDCOD DESC, W.EXMSEQ, W.PKGNME, W.PKGCOD",
                          .codeOrder = nullptr};
    Query q(Handling::None);
    offers(q, o, key, {.examyy = examyy});
    return readList(q);
}

int RIMRESVPT::ListAddableCompanyPackages(const VisitKey& key, const QString& custcd, const QString&,
                                          const QString& examyy, const QString& sortKey)
{
    // Of the offer lists this is the one that shows the contract's own amounts; the name still
    // comes from the package master.
    static const Offers o{.source = Source::Contract,
                          .kinds = Kinds::ListI,
                          .round = Round::Same,
                          .excludeSameRoundOnly = true,
                          .distinct = false,
                          .roundColumn = true,
                          .kindSortColumn = true,
                          .contractAmounts = true,
                          .order = "W.ORDCOD DESC, W.EXMSEQ, W.PKGNME, W.PKGCOD",
                          .codeOrder = "W.ORDCOD DESC, W.EXMSEQ, W.PKGCOD, W.PKGNME"};
    Query q(Handling::None);
    offers(q, o, key, {.custcd = custcd, .examyy = examyy, .sortKey = sortKey});
    return readList(q);
}

int RIMRESVPT::ListAddableCompanyRoundPackages(const VisitKey& key, const QString& custcd, const QString&,
                                               const QString& examyy, const QString& sortKey)
{
    // Contract rows of any round qualify, but the price is that of the visit's round, since
    // Round::Items without contractAmounts selects round pricing. A held package is excluded
    // whatever round its contract row has.
    static const Offers o{.source = Source::Contract,
                          .kinds = Kinds::ListII,
                          .round = Round::Items,
                          .excludeSameRoundOnly = false,
                          .distinct = true,
                          .roundColumn = false,
                          .kindSortColumn = true,
                          .contractAmounts = false,
                          .order = "W.ORDCOD DESC, W.PKGNME, W.PKGCOD",
                          .codeOrder = "W.ORDCOD DESC, W.PKGCOD, W.PKGNME"};
    Query q(Handling::None);
    offers(q, o, key, {.custcd = custcd, .examyy = examyy, .sortKey = sortKey});
    return readList(q);
}

int RIMRESVPT::ListAddableCompanyCancerPackages(const VisitKey& key, const QString& custcd, const QString& examyy,
                                                const QString& cancerClasses, const QString& sextyp,
                                                const QString& sortKey)
{
    // The visit's kind plays no part in these offers; kinds "04" and "14" are narrowed by
    // cancerClasses and sextyp when given. EXMKND itself sorts "14" before "04", so no ORDCOD is
    // needed.
    static const Offers o{.source = Source::Contract,
                          .kinds = Kinds::Cancer,
                          .round = Round::Items,
                          .excludeSameRoundOnly = false,
                          .distinct = true,
                          .roundColumn = false,
                          .kindSortColumn = false,
                          .contractAmounts = false,
                          .order = "W.EXMKND DESC, W.PKGNME, W.PKGCOD",
                          .codeOrder = "W.EXMKND DESC, W.PKGCOD, W.PKGNME"};
    Query q(Handling::None);
    offers(q, o, key,
           {.custcd = custcd, .examyy = examyy, .sortKey = sortKey, .cancerClasses = cancerClasses, .sextyp = sextyp});
    return readList(q);
}

int RIMRESVPT::ListAddableGroupPackages(const VisitKey& key, const QString& custcd, const QString& grpcod,
                                        const QString& examyy, const QString&)
{
    // Rows of every round are offered with their round shown, each priced from the package master
    // row of that round.
    static const Offers o{.source = Source::Group,
                          .kinds = Kinds::Group,
                          .round = Round::Any,
                          .excludeSameRoundOnly = false,
                          .distinct = false,
                          .roundColumn = true,
                          .kindSortColumn = false,
                          .contractAmounts = false,
                          .order = "W.EXMSEQ, W.PKGNME, W.PKGCOD",
                          .codeOrder = nullptr};
    Query q(Handling::None);
    offers(q, o, key, {.custcd = custcd, .grpcod = grpcod, .examyy = examyy});
    return readList(q);
}

int RIMRESVPT::ListAddableRoundPackages(const VisitKey& key, const QString& examyy, const QString&)
{
    // The kind table takes the place of the contract in ListAddableCompanyRoundPackages, and two
    // rules differ: visit kind "06" does not gain "15", and a held line excludes only source rows
    // of the visit's round.
    static const Offers o{.source = Source::KindTable,
                          .kinds = Kinds::ListIII,
                          .round = Round::Items,
                          .excludeSameRoundOnly = true,
                          .distinct = true,
                          .roundColumn = false,
                          .kindSortColumn = true,
                          .contractAmounts = false,
                          .order = "W.ORDCOD DESC, W.PKGNME, W.PKGCOD",
                          .codeOrder = nullptr};
    Query q(Handling::None);
    offers(q, o, key, {.examyy = examyy});
    return readList(q);
}

int RIMRESVPT::ListAddableCancerKindPackages(const VisitKey& key, const QString& examyy, const QString&, const QString&)
{
    // Neither cancerClasses nor sextyp is passed, so unlike the workplace's cancer list this one
    // is not narrowed by them.
    static const Offers o{.source = Source::KindTable,
                          .kinds = Kinds::Cancer,
                          .round = Round::Items,
                          .excludeSameRoundOnly = true,
                          .distinct = true,
                          .roundColumn = false,
                          .kindSortColumn = false,
                          .contractAmounts = false,
                          .order = "W.EXMKND DESC, W.PKGNME, W.PKGCOD",
                          .codeOrder = nullptr};
    Query q(Handling::None);
    offers(q, o, key, {.examyy = examyy});
    return readList(q);
}

// ---- Billing sums ----

namespace {

// Package kinds whose items are priced to the visit (the price part); the items of
// every other kind go to the insurance part.
const char* const kPriceKinds = exam::kListPriceKinds;

}  // namespace

int RIMRESVPT::SumItemAmounts(const VisitKey& key, const QString& pkgcod, const QString& ordtyp,
                              const QString& custyp)
{
    // Inside out: the items of the visit's lines with the merged item code (X); one
    // entry per merged code, charge type and year, under the highest kind of its
    // lines (Z); the entry priced and split (Y); the parts summed per billing code.
    Query q(Handling::None);
    // The merged code decides the billing line: a few codes keep lines of their own and everything
    // else falls into 'EXMSUM'. OY001 and Y0008 go to OY211 when their highest kind is "15" or
    // "99", otherwise to OY001. In the split, an item of a price kind gives its EXMAMT and an
    // insurance part of 0; an item of another kind gives 0 and an insurance part.
    q << "SELECT Y.EXMCOD, SUM(Y.EXMAMT) AS EXMAMT, SUM(Y.INSAMT) AS INSAMT"
      << "  FROM (SELECT CASE WHEN Z.EXMCOD IN ('OY001', 'Y0008')"
      << "                    THEN CASE WHEN Z.KNDTYP IN ('15', '99') THEN 'OY211' ELSE 'OY001' END"
      << "                    WHEN Z.EXMCOD IN ('Y1009', 'Y1010') THEN 'OY001'"
      << "                    WHEN Z.EXMCOD IN ('OY211', 'Y1008') THEN 'OY211'"
      << "                    WHEN Z.EXMCOD IN ('OY0004', 'Y1011') THEN 'OY0004'"
      << "                    WHEN Z.EXMCOD = 'OY007' THEN 'OY007'"
      << "                    WHEN Z.EXMCOD = 'OY0071' THEN 'OY0071'"
      << "                    ELSE 'EXMSUM' END AS EXMCOD,"
      << QStringLiteral("               CASE WHEN Z.KNDTYP IN %1 THEN D.EXMAMT ELSE 0 END AS EXMAMT,")
             .arg(QLatin1String(kPriceKinds))
      << QStringLiteral("               CASE WHEN Z.KNDTYP IN %1 THEN 0").arg(QLatin1String(kPriceKinds))
      << (custyp.isEmpty() ? "                    WHEN Z.CUSTYP = 'Y' THEN D.EXMAMT"
                           : "                    WHEN :CUSTYP = 'Y' THEN D.EXMAMT")
      << "                    WHEN Z.KNDTYP = '999' AND Z.EXMCOD = 'C4802' THEN 2730"
      << "                    WHEN Z.KNDTYP = '999' AND Z.EXMCOD = 'C4812' THEN 3270"
      << "                    ELSE D.INSAMT END AS INSAMT"
      << "          FROM (SELECT X.EXMCOD, X.CUSTYP, X.EXAMYY, MAX(X.KNDTYP) AS KNDTYP"
      << "                  FROM (SELECT CASE WHEN B.EXMCOD = 'C4514592U1' THEN 'C4514591U1'"
      << "                                    WHEN B.EXMCOD = 'C4514593U2' THEN 'C4514593U1'"
      << "                                    WHEN B.EXMCOD = 'HE002' THEN 'HE003'"
      << "                                    ELSE B.EXMCOD END AS EXMCOD,"
      << "                               C.CUSTYP, A.EXAMYY, " + kindSort("A.PKGTYP") + " AS KNDTYP"
      << "                          FROM IMRESVPT A, IMPAKGDT B, IMRESVMT C";
    // Codes are merged before the grouping, so HE002 and HE003 held together become one HE003
    // entry and are charged once. If one came from a "01" and the other from a "02" package, MAX
    // leaves "999", and the split above sees that kind alone.
    visitKey(q, "A", key, KeyParts::All, "                         WHERE ");
    q.opt(pkgcod, "                           AND A.PKGCOD   = :PKGCOD");
    q << "                           AND B.EXAMYY   = A.EXAMYY"
      << "                           AND B.EXMSEQ   = A.EXMSEQ"
      << "                           AND B.PKGCOD   = A.PKGCOD"
      << "                           AND B.ORDTYP   = :ORDTYP"
      << "                           AND " + visitJoin("C", "A");
    // Only visits still reserved or cancelled are summed; a received or judged visit gives no
    // rows.
    q << "                           AND C.STATUS   IN ('A', 'C')"
      << "                       ) X"
      << "                 GROUP BY X.EXMCOD, X.CUSTYP, X.EXAMYY"
      << "               ) Z, QVSITEMT D"
      << "         WHERE D.EXAMYY   = Z.EXAMYY"
      << "           AND D.EXMCOD   = Z.EXMCOD"
      << "           AND (D.EXMAMT > 0 OR D.INSAMT > 0)"
      << "       ) Y"
      << " GROUP BY Y.EXMCOD";
    q.bind("ORDTYP", ordtyp);
    // The text names :CUSTYP only when custyp is given, so it is bound only then; it replaces the
    // visit's own CUSTYP. The first matching WHEN wins: 'Y' puts EXMAMT into the insurance part
    // before the fixed amounts 2730 and 3270 for C4802 and C4812 are reached.
    if (!custyp.isEmpty())
        q.bind("CUSTYP", custyp);
    const int n = readList(q);
    if (n > 0) {
        numberTexts(EXMAMT);
        numberTexts(INSAMT);
    }
    return n;
}

int RIMRESVPT::SumInsuranceAmounts(const VisitKey& key, const QString& ordtyp, const QString&)
{
    Query q(Handling::None);
    // Items are reduced to one per order type, code and year before pricing: an item in two
    // packages of the same order type counts once, under two order types once in each. Unlike
    // SumItemAmounts, INSAMT is summed as the master holds it, with no split by kind and no test
    // of the visit's status.
    q << "SELECT Y.EXMCOD, Y.ORDTYP, SUM(Y.INSAMT) AS INSAMT"
      << "  FROM (SELECT CASE WHEN Z.EXMCOD = 'Y1012' THEN 'Y1012' ELSE 'EXMSUM' END AS EXMCOD,"
      << "               Z.ORDTYP, D.INSAMT"
      << "          FROM (SELECT DISTINCT B.ORDTYP, C.EXMCOD, B.EXAMYY"
      << "                  FROM IMRESVPT A, IMPAKGMT B, IMPAKGDT C";
    visitKey(q, "A", key, KeyParts::All, "                 WHERE ");
    q << "                   AND B.EXAMYY   = A.EXAMYY"
      << "                   AND B.PKGCOD   = A.PKGCOD";
    q.opt(ordtyp, "                   AND B.ORDTYP   = :ORDTYP");
    q << "                   AND C.EXAMYY   = B.EXAMYY"
      << "                   AND C.EXMSEQ   = B.EXMSEQ"
      << "                   AND C.PKGCOD   = B.PKGCOD"
      << "               ) Z, QVSITEMT D"
      << "         WHERE D.EXAMYY   = Z.EXAMYY"
      << "           AND D.EXMCOD   = Z.EXMCOD"
      << "           AND (D.EXMAMT > 0 OR D.INSAMT > 0)"
      << "       ) Y"
      << " GROUP BY Y.ORDTYP, Y.EXMCOD";
    q.orderBy("Y.ORDTYP, Y.EXMCOD DESC");
    const int n = readList(q);
    if (n > 0)
        numberTexts(INSAMT);
    return n;
}

// ---- Exchange lists ----

int RIMRESVPT::ListForExchange(const VisitKey& key, const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMRESVPT.selectList("A.") << "  FROM IMRESVPT A";
    // All six key parts are compared, so an incomplete key gives an empty list and does not widen
    // the copy to other visits.
    visitKey(q, "A", key, KeyParts::All);
    q.orderBy("A.PKGTYP, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

int RIMRESVPT::ListByOrderType(const VisitKey& key, const QString& ordtyp, const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMRESVPT.selectList("A.") + ", B.ORDTYP"
      << "  FROM IMRESVPT A, IMPAKGMT B";
    visitKey(q, "A", key, KeyParts::All);
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << "   AND B.PKGCOD   = A.PKGCOD";
    q.opt(ordtyp, "   AND B.ORDTYP   = :ORDTYP");
    q.orderBy("A.PKGTYP, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

int RIMRESVPT::ListByOrderTypeOfVisits(const std::vector<VisitDay>& days, const QString& place)
{
    Query q(Handling::DODN, place);
    // This supplies K and so has to run before the SELECT. After K.N the sort is that of
    // ListByOrderType, so the lines within a visit come in the same order from both.
    withVisitDays(q, days);
    q << IMRESVPT.selectList("A.") + ", B.ORDTYP"
      << "  FROM K, IMRESVPT A, IMPAKGMT B"
      << " WHERE " + visitJoin("A", "K") << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << "   AND B.PKGCOD   = A.PKGCOD";
    q.orderBy("K.N, A.PKGTYP, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

// ---- Hazard groups and special-exam scores ----

int RIMRESVPT::SumQuestionScores(const VisitKey& key, const QString& pkgcod, const QString& scoreGroup)
{
    const bool byQuestionGroup = scoreGroup == QLatin1String("ORG");
    if (!byQuestionGroup && scoreGroup != QLatin1String("NOX"))
        throw db::DbError(QStringLiteral("RIMRESVPT.SumQuestionScores: score group '%1' is neither \"NOX\" (hazard "
                                         "packages) nor \"ORG\" (question groups); nothing was run")
                              .arg(scoreGroup));
    // An answer that is no number counts as unanswered: it reaches the sums as NULL
    // and is left out of both.
    Query q(Handling::None);
    // QUECOD returns the number of numeric answers times 4, not a question code. Answers of 2, 3
    // and 4 give a QUECOD of 12 and a QVALUE of 9.
    q << "SELECT Z.PKGCOD, Z.PKGNME, COUNT(*) * 4 AS QUECOD, SUM(Z.QVALUE) AS QVALUE";
    // By question group, PKGCOD and PKGNME carry the group's code and name, and DISTINCT drops the
    // repeats that arise when several of the visit's packages lead to the same question. By
    // package, the package code keeps such rows apart, and the question counts for each package.
    if (byQuestionGroup)
        q << "  FROM (SELECT DISTINCT D.DTLCOD AS PKGCOD, E.DTLNME AS PKGNME, B.DTLCD2 AS QUECOD, C.QUENME,"
          << "               " + q.d().safeNumber("C.QUEVAL") + " AS QVALUE"
          << "          FROM IMRESVPT A, IMOCODET B, IMPOLL1T C, IMOCODET D, IMOCODMT E";
    else
        q << "  FROM (SELECT A.PKGCOD, A.PKGNME, B.DTLCD2 AS QUECOD, C.QUENME,"
          << "               " + q.d().safeNumber("C.QUEVAL") + " AS QVALUE"
          << "          FROM IMRESVPT A, IMOCODET B, IMPOLL1T C";
    visitKey(q, "A", key, KeyParts::Optional, "         WHERE ");
    q.opt(pkgcod, "           AND A.PKGCOD   = :PKGCOD");
    // The 'NXP' rows link a package to its questions, DTLCOD being the package code and DTLCD2 the
    // question code; the visit's own answers are then matched to them.
    q << "           AND B.GRPCOD   = 'NXP'"
      << "           AND B.DTLCOD   = A.PKGCOD"
      << "           AND " + visitJoin("C", "A");
    q << "           AND C.QUECOD   = B.DTLCD2"
      << "           AND C.QUEVAL   > ' '";
    if (byQuestionGroup)
        q << "           AND D.GRPCOD   = 'ORG'"
          << "           AND D.DTLCOD   > ' '"
          << "           AND D.DTLCD2   = C.QUECOD"
          << "           AND E.GRPCOD   = D.GRPCOD"
          << "           AND E.DTLCOD   = D.DTLCOD";
    q << "       ) Z"
      << " WHERE Z.QVALUE IS NOT NULL"
      << " GROUP BY Z.PKGNME, Z.PKGCOD";
    const int n = readList(q);
    if (n > 0)
        numberTexts(QVALUE);
    return n;
}

int RIMRESVPT::ListNoxGroupsByType(const VisitKey& key, const QString& pkgtyp, const QString&)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT B.GRPTYP AS NOXCOD, C.DTLNME AS NOXNME"
      << "  FROM IMRESVPT A, IMPAKGMT B, IMOCODMT C";
    visitKey(q, "A", key, KeyParts::All);
    q.opt(pkgtyp, "   AND A.PKGTYP   = :PKGTYP");
    // The master row must be of the line's own round, and no NOXCOD is required. ListNoxGroups
    // does the opposite on both points, so the two can name different groups for one visit.
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << "   AND B.PKGCOD   = A.PKGCOD"
      << "   AND C.GRPCOD   = 'NOX'"
      << "   AND C.DTLCOD   = B.GRPTYP";
    q.orderBy("C.DTLNME, B.GRPTYP");
    return readList(q);
}

int RIMRESVPT::ListNoxGroups(const VisitKey& key, const QString&)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT B.GRPTYP AS NOXCOD, C.DTLNME AS NOXNME"
      << "  FROM IMRESVPT A, IMPAKGMT B, IMOCODMT C";
    visitKey(q, "A", key, KeyParts::All);
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.PKGCOD   = A.PKGCOD"
      << "   AND B.NOXCOD   > ' '"
      << "   AND C.GRPCOD   = 'NOX'"
      << "   AND C.DTLCOD   = B.GRPTYP";
    q.orderBy("B.GRPTYP");
    return readList(q);
}

int RIMRESVPT::ListNoxGroupsOfCompany(const QString& orddat, const QString& orddt2, const QString& custcd,
                                      const QString&)
{
    Query q(Handling::None);
    // The visit's status is not tested, so reserved and cancelled visits contribute groups too.
    // The fields filled are GRPCOD and GRPNME, not NOXCOD and NOXNME as in the lists for a visit.
    q << "SELECT DISTINCT C.GRPTYP AS GRPCOD, D.DTLNME AS GRPNME"
      << "  FROM IMRESVMT A, IMRESVPT B, IMPAKGMT C, IMOCODMT D"
      << " WHERE A.PATNUM   > ' '"
      << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.CUSTCD   = :CUSTCD" << andVisitJoin("B", "A", VisitJoin::Day);
    q << "   AND C.EXAMYY   = B.EXAMYY"
      << "   AND C.EXMSEQ   = B.EXMSEQ"
      << "   AND C.PKGCOD   = B.PKGCOD"
      << "   AND D.GRPCOD   = 'NOX'"
      << "   AND D.DTLCOD   = C.GRPTYP";
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2).bind("CUSTCD", custcd);
    return readList(q);
}

int RIMRESVPT::ListPackagesAndNoxes(const VisitKey& key, const QString&)
{
    Query q(Handling::None);
    // Packages come from the visit's lines and from IMEXAMDT, where KNDTYP is the kind. PKGTYP
    // returns the sort value, so a "02" package arrives as "999". DISTINCT merges a package found
    // in both sources under one kind; GRPTYP is carried along for the sort alone.
    q << "SELECT X.PKGCOD, X.PKGNME, X.PKGTYP"
      << "  FROM (SELECT DISTINCT Z.PKGCOD, B.PKGNM2 AS PKGNME, " + kindSort("Z.PKGTYP") + " AS PKGTYP,"
      << "               " + q.d().nvl("B.GRPTYP", "'ZZ'") + " AS GRPTYP"
      << "          FROM (SELECT A.EXAMYY, A.PKGCOD, A.PKGTYP"
      << "                  FROM IMRESVPT A";
    visitKey(q, "A", key, KeyParts::All, "                 WHERE ");
    q << "                UNION ALL"
      << "                SELECT DISTINCT A.EXAMYY, A.PKGCOD, A.KNDTYP AS PKGTYP"
      << "                  FROM IMEXAMDT A";
    visitKey(q, "A", key, KeyParts::All, "                 WHERE ");
    q << "               ) Z, IMPAKGMT B"
      << "         WHERE B.EXAMYY   = Z.EXAMYY"
      << "           AND B.PKGCOD   = Z.PKGCOD"
      << "       ) X";
    q.orderBy("X.PKGTYP DESC, X.GRPTYP, X.PKGNME");
    return readList(q);
}

// ---- Second-round and tag queries ----

int RIMRESVPT::ListSecondRoundAddItems(const VisitKey& key, const QString& pkgcod, const QString&)
{
    Query q(Handling::None);
    q << "SELECT " + prefixed("X.", kItemColumns)
      << "  FROM (SELECT DISTINCT B.EXMCOD, " + QLatin1String(kItemMasterColumns)
      << "          FROM IMRESVPT A, IMPAKGDT B, QVSITEMT C";
    visitKey(q, "A", key, KeyParts::Optional, "         WHERE ");
    q.opt(pkgcod, "           AND A.PKGCOD   = :PKGCOD");
    // Items are read for round "2" whatever round the line has, so a first-round visit shows what
    // its packages hold for the second. Both item flags must be 'Y', and items the visit already
    // has are removed by notAdded.
    q << "           AND B.EXAMYY   = A.EXAMYY"
      << "           AND B.EXMSEQ   = '2'"
      << "           AND B.PKGCOD   = A.PKGCOD"
      << "           AND C.EXAMYY   = B.EXAMYY"
      << "           AND C.EXMCOD   = B.EXMCOD"
      << "           AND C.ADDTYP   = 'Y'"
      << "           AND C.USETYP   = 'Y'";
    notAdded(q, "A", "B.EXMCOD");
    q << "       ) X";
    q.orderBy("X.PRNGRP, X.PRNSEQ");
    return readList(q);
}

int RIMRESVPT::ListTags(const VisitKey& key, const QString&)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT B.TAGCOD AS TAGCOD, C.DTLNME AS TAGNME"
      << "  FROM IMRESVPT A, IMPAKGMT D, IMPAKGNT B, IMOCODMT C";
    visitKey(q, "A", key, KeyParts::All);
    // Tags are reached in two steps: the package master gives NOXCOD, which is looked up as PKGCOD
    // in the 'NTG' rows of IMPAKGNT, and those give the tag code. T12 is left out for every visit.
    q << "   AND A.PKGTYP   IN ('01', '09', '10', '11')"
      << "   AND D.EXAMYY   = A.EXAMYY"
      << "   AND D.PKGCOD   = A.PKGCOD"
      << "   AND D.EXMSEQ   > ' '"
      << "   AND B.GRPCOD   = 'NTG'"
      << "   AND B.EXAMYY   = D.EXAMYY"
      << "   AND B.PKGCOD   = D.NOXCOD"
      << "   AND C.GRPCOD   = 'TAG'"
      << "   AND C.DTLCOD   = B.TAGCOD"
      << "   AND C.DTLCOD  <> 'T12'";
    return readList(q);
}

int RIMRESVPT::ListTagItems(const VisitKey& key, const QString& tagcod, const QString&)
{
    Query q(Handling::None);
    q << "SELECT " + prefixed("X.", kItemColumns)
      << "  FROM (SELECT DISTINCT D.EXMCOD AS EXMCOD, " + QLatin1String(kItemMasterColumns)
      << "          FROM IMRESVPT A, IMPAKGMT E, IMPAKGDT D, IMPAKGNT B, QVSITEMT C";
    visitKey(q, "A", key, KeyParts::All, "         WHERE ");
    // The package must have a round "1" row in the master, while its items are taken from round
    // "2". In the 'TGE' rows PKGCOD holds the tag and TAGCOD an item code, which is why B.PKGCOD
    // is compared with the tag and B.TAGCOD with the item.
    q << "           AND E.EXAMYY   = A.EXAMYY"
      << "           AND E.EXMSEQ   = '1'"
      << "           AND E.PKGCOD   = A.PKGCOD"
      << "           AND D.EXAMYY   = E.EXAMYY"
      << "           AND D.EXMSEQ   = '2'"
      << "           AND D.PKGCOD   = E.PKGCOD"
      << "           AND B.GRPCOD   = 'TGE'"
      << "           AND B.EXAMYY   = D.EXAMYY"
      << "           AND B.PKGCOD   = :TAGCOD"
      << "           AND B.TAGCOD   = D.EXMCOD"
      << "           AND C.EXAMYY   = B.EXAMYY"
      << "           AND C.EXMCOD   = B.TAGCOD"
      << "           AND C.ADDTYP   = 'Y'"
      << "           AND C.USETYP   = 'Y'";
    notAdded(q, "A", "C.EXMCOD");
    q << "       ) X";
    q.bind("TAGCOD", tagcod);
    q.orderBy("X.PRNGRP, X.PRNSEQ");
    return readList(q);
}

int RIMRESVPT::ListReexamJudgementsWithoutPackage(const VisitKey& key, const QString& orddat,
                                                  const QString& withoutSecondRound, const QString&)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.JUGCOD,"
      << "       A.JUGNME, A.JUGTXT, A.JUGTYP, A.WOKCOD, A.MANCOD, A.DISCOD, A.RELCOD, A.PKGCOD, A.PKGTYP"
      << "  FROM IMJUDGMT A";
    visitKey(q, "A", key, KeyParts::Optional);
    q.opt(orddat, "   AND A.ORDDAT   = :ORDDAT");
    // Only the first character is compared, so a JUGTYP of "R" or "R1" passes alike.
    q << "   AND " + q.d().substr("A.JUGTYP", "1", "1") + " = 'R'"
      << "   AND A.PKGCOD   > ' '";
    // Any non-empty text switches the exclusion on; its content is not read. The probe repeats the
    // judgement's key but fixes the round at "2", so a judgement drops out once its package is
    // held in the second round of the same checkup.
    if (!withoutSecondRound.isEmpty()) {
        q << "   AND NOT EXISTS ("
          << "       " + q.d().existsSelect() << "         FROM IMRESVPT Z"
          << "        WHERE Z.PATNUM   = A.PATNUM";
        for (const char* c : {"EXMDAT", "EXMSBK", "EXMTYP", "EXMKND"})
            q << QStringLiteral("          AND Z.%1   = A.%1").arg(QLatin1String(c));
        q << "          AND Z.EXMSEQ   = '2'"
          << "          AND Z.PKGCOD   = A.PKGCOD"
          << "          " + q.d().existsLimitLine() << "       )";
    }
    q.orderBy("A.ORDDAT DESC, A.PKGTYP DESC, A.EXMKND, A.EXMSEQ");
    return readList(q);
}
