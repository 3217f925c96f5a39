/*
 * Runs the SQL on IMPAKGMT, the priced packages of a year and round, and brings their amounts in
 * line with their items. Lists of packages in use filter on the open end date, while the key
 * reads, the year list and the exchange reads take ended rows as well. RecalcPackageAmounts ties
 * the parts together: it sums the items through SelectRoundAmounts, turns the sums into amounts
 * and stores them with UpdateAmounts. RIMPAKGMT and its exchange copy RIMPAKGOT share the insert
 * and the whole-row update.
 */
#include "records/master/RIMPAKGMT.h"
#include "records/master/PackageRoundAmounts.h"
#include "platform/db/Captions.h"
#include "records/master/RIMPAKGDT.h"

using db::Handling;
using db::Query;

// The key holds no date, so reads and updates by key find a package whether or not it has ended.
QVS_DEFINE_TABLE(IMPAKGMT, IMPAKGMT_COLUMNS, db::Stamps::Entry, "EXAMYY, EXMSEQ, PKGCOD");

// What the screens call the columns a clerk types into.
const db::Captions IMPAKGMTCaptions("IMPAKGMT", {{"PKGCOD", "묶음코드"},
                                                 {"PKGNME", "묶음명"},
                                                 {"PKGNM2", "단축명"},
                                                 {"NOXCOD", "유해요인"},
                                                 {"INSCOD", "공단코드"},
                                                 {"REMARK", "비고"},
                                                 {"EXMTRM", "특수기간"},
                                                 {"EXMTM2", "배치전기간"},
                                                 {"PKGAMT", "묶음금액"},
                                                 {"CSTAMT", "사업장금액"},
                                                 {"INSAMT", "공단금액"}});

int IMPAKGMTStatements::insert(Handling h, const Row& row, const QString& place)
{
    Query q(h, place);
    q.insert(IMPAKGMT, db::values(row), db::Audit::Entry);
    return write(q);
}

int IMPAKGMTStatements::update(Handling h, const Row& row, const QString& place)
{
    Query q(h, place);
    // The key columns stay out of the SET list and serve only to find the row, so an update cannot
    // move a package to another year, round or code. The row must carry all three key values,
    // because keyOf() takes them from it.
    q.update(IMPAKGMT, db::valuesExcept(row, {"EXAMYY", "EXMSEQ", "PKGCOD"}), db::Audit::Edit);
    q.where(db::keyOf(IMPAKGMT, row));
    return write(q);
}

int RIMPAKGMT::SelectByKey(const QString& examyy, const QString& exmseq, const QString& pkgcod)
{
    Query q(Handling::None);
    q << IMPAKGMT.selectExcept({"EXAMYY"}) << "  FROM IMPAKGMT"
      << " WHERE EXAMYY   = :EXAMYY";
    // With an empty round the code is looked up across all rounds of the year, in no set order;
    // pass the round when one particular row is wanted.
    q.opt(exmseq, "   AND EXMSEQ   = :EXMSEQ");
    q << "   AND PKGCOD   = :PKGCOD";
    q.bind("EXAMYY", examyy).bind("PKGCOD", pkgcod);
    return readOne(q);
}

int RIMPAKGMT::ListCurrent(const QString& examyy, const QString& exmseq, const QString& pkgcod, const QString& grptyp,
                           const QString& pkgtyp, const QString& sort)
{
    // Only the year is required. There is no open condition on the round here, so unlike in
    // ListByNameOrCode a blank round does not by itself exclude a row.
    Query q(Handling::None);
    q << IMPAKGMT.selectList() << "  FROM IMPAKGMT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND ENDDAT   = '99999999'";
    q.opt(exmseq, "   AND EXMSEQ   = :EXMSEQ");
    q.opt(pkgcod, "   AND PKGCOD   = :PKGCOD");
    q.opt(grptyp, "   AND GRPTYP   = :GRPTYP");
    q.opt(pkgtyp, "   AND PKGTYP   = :PKGTYP");
    q.bind("EXAMYY", examyy);
    q.orderBy(sort, {{"COD", "EXMSEQ, PKGCOD, PKGNME"}}, "EXMSEQ, PKGNME, PKGCOD");
    return readList(q);
}

int RIMPAKGMT::ListByNameOrCode(const QString& examyy, const QString& exmseq, const QString& text, const QString& sort)
{
    Query q(Handling::None);
    // Four columns are left out, so a row from this list is no basis for Update(), which writes
    // every column but the key.
    q << IMPAKGMT.selectExcept({"EXAMYY", "INSCOD", "EXMTRM", "EXMTM2", "INSCD2"}) << "  FROM IMPAKGMT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMSEQ   > ' '";
    q.opt(exmseq, "   AND EXMSEQ   = :EXMSEQ");
    // The parentheses are needed because AND binds tighter than OR: without them a code match
    // would skip the end date, and a name match would skip the year and round. One bound pattern
    // serves both columns, so the text "12" finds the code "A120" as well as a name containing 12.
    q << "   AND (PKGCOD LIKE :PATTRN OR PKGNME LIKE :PATTRN)"
      << "   AND ENDDAT   = '99999999'";
    q.bind("EXAMYY", examyy).bindContains("PATTRN", text);
    q.orderBy(sort, {{"COD", "EXMSEQ, PKGCOD, PKGNME"}}, "EXMSEQ, PKGNME, PKGCOD");
    return readList(q);
}

// Current packages of a year, the round and code given; DISTINCT joins the rounds.
static void currentOfYear(Query& q, const QString& examyy, const QString& exmseq, const QString& pkgcod)
{
    // Starts at FROM, so the caller must have written its column list first.
    q << "  FROM IMPAKGMT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMSEQ   > ' '";
    q.opt(exmseq, "   AND EXMSEQ   = :EXMSEQ");
    q.opt(pkgcod, "   AND PKGCOD   = :PKGCOD");
    q << "   AND ENDDAT   = '99999999'";
    q.bind("EXAMYY", examyy);
}

int RIMPAKGMT::SelectCurrentWithYear(const QString& examyy, const QString& exmseq, const QString& pkgcod)
{
    Query q(Handling::None);
    // The round is not selected, or DISTINCT could not merge the rounds. A package "A01" with one
    // name in rounds "1" and "2" gives one row; with a different name in each round it gives two.
    q << "SELECT DISTINCT EXAMYY, PKGCOD, PKGNME";
    currentOfYear(q, examyy, exmseq, pkgcod);
    return readList(q);
}

int RIMPAKGMT::SelectCurrentName(const QString& examyy, const QString& exmseq, const QString& pkgcod)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT PKGCOD, PKGNME";
    currentOfYear(q, examyy, exmseq, pkgcod);
    return readList(q);
}

int RIMPAKGMT::ListForExchange(const QString& examyy, const QString& exmseq, const QString& pkgcod,
                               const QString& place)
{
    // The end date is not checked, so ended packages are carried to the exchange too.
    Query q(Handling::DODN, place);
    q << IMPAKGMT.selectList() << "  FROM IMPAKGMT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMSEQ   > ' '";
    q.opt(exmseq, "   AND EXMSEQ   = :EXMSEQ");
    q << "   AND PKGCOD   > ' '";
    q.opt(pkgcod, "   AND PKGCOD   = :PKGCOD");
    q.bind("EXAMYY", examyy);
    q.orderBy("EXMSEQ, PKGCOD, PKGNME");
    return readList(q);
}

int RIMPAKGMT::ListByYear(const QString& examyy)
{
    Query q(Handling::None);
    // Ended packages are included and no order is set; a caller that wants only current ones must
    // look at ENDDAT, which is among the columns read.
    q << IMPAKGMT.selectExcept({"INSCOD", "EXMTRM", "EXMTM2", "INSCD2"}) << "  FROM IMPAKGMT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMSEQ   > ' '"
      << "   AND PKGCOD   > ' '";
    q.bind("EXAMYY", examyy);
    return readList(q);
}

int RIMPAKGMT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DN, row, place);
}

int RIMPAKGMT::Update(const Row& row)
{
    // Passes an empty place; an update at a chosen place goes through RIMPAKGOT::Update.
    return update(Handling::None, row, {});
}

int RIMPAKGMT::UpdateAmounts(const QString& examyy, const QString& exmseq, const QString& pkgcod, const QString& pkgamt,
                             const QString& cstamt, const QString& insamt)
{
    Query q(Handling::None);
    // Touches the three amounts alone, so a recalculation leaves the rest of the row as it is. It
    // passes Audit::None, where the whole-row update passes Audit::Edit.
    q.update(IMPAKGMT, {{"PKGAMT", pkgamt}, {"CSTAMT", cstamt}, {"INSAMT", insamt}}, db::Audit::None);
    q.where({{"EXAMYY", examyy}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}});
    return write(q);
}

int RIMPAKGMT::Delete(const QString& examyy, const QString& exmseq, const QString& pkgcod, const QString& place)
{
    // The package screen removes one package of one round; an empty round or code
    // would take every round or every package of the year with it.
    db::requireKeyParts("RIMPAKGMT.Delete", {{"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}});
    // Removes the package row only. Its items, kind assignments and tags lie in other tables, and
    // this statement does not reach them.
    Query q(Handling::DN, place);
    q.deleteFrom(IMPAKGMT);
    q.where({{"EXAMYY", examyy}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}});
    return write(q);
}

int RIMPAKGMT::SelectRoundAmounts(const QString& examyy, const QString& exmseq, const QString& pkgcod)
{
    Query q(Handling::None);
    q << "SELECT S.PKGAMT, S.CSTAMT, S.INSAMT"
      << "  FROM " + pkg::RoundAmountsTable() + " S"
      << " WHERE S.PKGCOD   = :PKGCOD";
    // The outer text names only :PKGCOD; :EXAMYY and :EXMSEQ belong to the text that
    // RoundAmountsTable() returns, so these binds must match the placeholders used there.
    q.bind("EXAMYY", examyy).bind("EXMSEQ", exmseq).bind("PKGCOD", pkgcod);
    return readOne(q);
}

PackageAmounts RoundPackageAmounts(const QString& year, const QString& round, const QString& code)
{
    RIMPAKGMT r;
    // A round without items of the package gives no row, so any result below 1 is turned into the
    // amounts for empty sums, and the caller gets a usable value either way.
    if (r.SelectRoundAmounts(year, round, code) < 1)
        return AmountsFromSums({}, {});
    // Only two of the three selected sums are passed on; CSTAMT in the result comes from
    // AmountsFromSums, not from the column read.
    return AmountsFromSums(r.PKGAMT.text(), r.INSAMT.text());
}

PackageAmounts RecalcPackageAmounts(const QString& year, const QString& code)
{
    // The sums are read before the write, so items must already be added or removed when this
    // runs. If the last item of round "1" is gone, the amounts for empty sums are written and
    // replace the old price.
    const PackageAmounts a = RoundPackageAmounts(year, QStringLiteral("1"), code);
    RIMPAKGMT().UpdateAmounts(year, QStringLiteral("1"), code, a.PKGAMT, a.CSTAMT, a.INSAMT);
    return a;
}

int RIMPAKGOT::SelectByKey(const QString& examyy, const QString& exmseq, const QString& pkgcod, const QString& place)
{
    Query q(Handling::DODN, place);
    // Reads all columns, the year included, since the exchange needs the complete row.
    q << IMPAKGMT.selectList() << "  FROM IMPAKGMT";
    q.where({{"EXAMYY", examyy}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}});
    return readOne(q);
}

int RIMPAKGOT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DODN, row, place);
}

int RIMPAKGOT::Update(const Row& row, const QString& place)
{
    // Same statement as RIMPAKGMT::Update, so a column added to the table reaches both through the
    // shared column list.
    return update(Handling::DODN, row, place);
}
