/*
 * Reads and writes the coded values of IMOCODMT, addressed by GRPCOD and DTLCOD. Key select,
 * insert and update sit in the base class and take a Handling, so the record class and the
 * exchange copy differ in that argument and not in their SQL. The lists with Used in their name
 * return only rows whose USETYP is 'Y'; ListCodes and ListForExchange do not test it. DTLSEQ leads
 * the default order of the used lists, and UpdateSequence changes it apart from the general
 * update.
 */
#include "records/master/RIMOCODMT.h"
#include "platform/db/Captions.h"

using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMOCODMT, IMOCODMT_COLUMNS, db::Stamps::Edit, "GRPCOD, DTLCOD");

// What the screens call the columns a clerk types into.
const db::Captions IMOCODMTCaptions(
    "IMOCODMT",
    {{"GRPCOD", "그룹코드"}, {"DTLCOD", "코드"}, {"DTLNME", "코드명"}, {"DTLTXT", "상세설명"}, {"DTLTYP", "코드타입"}});

int IMOCODMTStatements::selectByKey(Handling h, const QString& grpcod, const QString& dtlcod, const QString& place)
{
    Query q(h, place);
    q << IMOCODMT.selectList() << "  FROM IMOCODMT";
    q.where({{"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return readOne(q);
}

int RIMOCODMT::SelectByKey(const QString& grpcod, const QString& dtlcod, const QString& place)
{
    return selectByKey(Handling::DO, grpcod, dtlcod, place);
}

int RIMOCODMT::MaxSequence(const QString& grpcod, const QString&)
{
    Query q(Handling::None);
    // DTLSEQ is compared as a number here: as text "9" would rank above "10", while the cast makes
    // 10 the maximum. For a group without codes the statement still yields one row, holding NULL.
    q << "SELECT MAX(" + q.d().castInteger("DTLSEQ") + ") AS DTLSEQ"
      << "  FROM IMOCODMT"
      << " WHERE GRPCOD   = :GRPCOD"
      << "   AND DTLCOD   > ' '";
    q.bind("GRPCOD", grpcod);
    return readAggregate(q, db::AggregateForm::Plain);
}

int RIMOCODMT::ListCodes(const QString& grpcod, const QString& prefix, const QString& sort)
{
    Query q(Handling::None);
    q << IMOCODMT.selectList() << "  FROM IMOCODMT"
      << " WHERE GRPCOD   > ' '";
    q.opt(grpcod, "   AND GRPCOD   = :GRPCOD");
    q << "   AND DTLCOD   > ' '"
      << "   AND DTLCOD   LIKE :DTLCOD";
    q.bindPrefix("DTLCOD", prefix);
    // GRPCOD leads each of the orders because the group filter is optional, so the codes of one
    // group stay together when several are listed.
    q.orderBy(sort, {{"COD", "GRPCOD, DTLCOD"}, {"NME", "GRPCOD, DTLNME, DTLCOD"}, {"TYP", "GRPCOD, DTLTYP, DTLCOD"}},
              "GRPCOD, DTLSEQ, DTLCOD");
    return readList(q);
}

// Leaves out code T12 whichever group is asked for; ListUsedByCodeOrName has no such exclusion, so
// the two can differ for the same text.
int RIMOCODMT::ListUsed(const QString& grpcod, const QString& text, const QString& sort)
{
    Query q(Handling::None);
    q << IMOCODMT.selectList() << "  FROM IMOCODMT"
      << " WHERE GRPCOD   = :GRPCOD"
      << "   AND DTLCOD   > ' '"
      << "   AND DTLCOD   <> 'T12'"
      << "   AND DTLCOD   LIKE :DTLCOD"
      << "   AND USETYP   = 'Y'";
    // The text may stand anywhere in the code, unlike the prefix match of ListCodes: 12 finds both
    // A12 and 120 here, but only 120 there.
    q.bind("GRPCOD", grpcod).bindContains("DTLCOD", text, IMOCODMT, {"DTLCOD"});
    q.orderBy(sort, {{"COD", "DTLCOD, DTLNME"}, {"NME", "DTLNME, DTLCOD"}}, "DTLSEQ, DTLCOD");
    return readList(q);
}

int RIMOCODMT::ListUsedByCodeOrName(const QString& grpcod, const QString& text, const QString& sort)
{
    Query q(Handling::None);
    q << IMOCODMT.selectList() << "  FROM IMOCODMT"
      << " WHERE GRPCOD   = :GRPCOD"
      << "   AND DTLCOD   > ' '"
      << "   AND (DTLCOD LIKE :PATTRN OR DTLNME LIKE :PATTRN)"
      << "   AND USETYP   = 'Y'";
    // One bound pattern serves both LIKE conditions, so both columns it is compared with are named
    // in the call. Keep that list in step with the SQL above.
    q.bind("GRPCOD", grpcod).bindContains("PATTRN", text, IMOCODMT, {"DTLCOD", "DTLNME"});
    q.orderBy(sort, {{"COD", "DTLCOD, DTLNME"}, {"NME", "DTLNME, DTLCOD"}}, "DTLSEQ, DTLCOD");
    return readList(q);
}

int RIMOCODMT::ListUsedByType(const QString& grpcod, const QString& dtltyp, const QString& sort)
{
    Query q(Handling::None);
    q << IMOCODMT.selectList() << "  FROM IMOCODMT"
      << " WHERE GRPCOD   = :GRPCOD"
      << "   AND DTLCOD   > ' '";
    q.opt(dtltyp, "   AND DTLTYP   = :DTLTYP");
    q << "   AND USETYP   = 'Y'";
    q.bind("GRPCOD", grpcod);
    q.orderBy(sort, {{"COD", "DTLCOD, DTLNME"}}, "DTLSEQ, DTLCOD");
    return readList(q);
}

// In group LVL the code is a lower bound, elsewhere an exact match: with codes 1, 2 and 3, asking
// for 2 returns 2 and 3 in LVL but just 2 in another group. Text comparison puts 10 below 2, so
// level codes keep their order only at equal width. This list has no test for a blank DTLCOD.
int RIMOCODMT::ListUsedByCode(const QString& grpcod, const QString& dtlcod, const QString& sort)
{
    Query q(Handling::None);
    q << IMOCODMT.selectList() << "  FROM IMOCODMT"
      << " WHERE GRPCOD   = :GRPCOD";
    // Levels: the given level and every level above it, compared as text.
    q.opt(dtlcod, grpcod == "LVL" ? "   AND DTLCOD   >= :DTLCOD" : "   AND DTLCOD   = :DTLCOD");
    q << "   AND USETYP   = 'Y'";
    q.bind("GRPCOD", grpcod);
    q.orderBy(sort, {{"COD", "DTLCOD, DTLNME"}}, "DTLSEQ, DTLCOD");
    return readList(q);
}

// Applies the same conditions as ListCodes but in plain key order, and against the place given.
// Codes no longer in use are included, so their USETYP reaches the caller as well.
int RIMOCODMT::ListForExchange(const QString& grpcod, const QString& prefix, const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMOCODMT.selectList() << "  FROM IMOCODMT"
      << " WHERE GRPCOD   > ' '";
    q.opt(grpcod, "   AND GRPCOD   = :GRPCOD");
    q << "   AND DTLCOD   > ' '"
      << "   AND DTLCOD   LIKE :DTLCOD";
    q.bindPrefix("DTLCOD", prefix);
    q.orderBy("GRPCOD, DTLCOD");
    return readList(q);
}

int RIMOCODMT::ListUsedInSequence(const QString& grpcod, const QString& prefix, const QString& dtltyp, const QString&)
{
    Query q(Handling::None);
    q << IMOCODMT.selectList() << "  FROM IMOCODMT"
      << " WHERE GRPCOD   = :GRPCOD"
      << "   AND DTLCOD   > ' '"
      << "   AND DTLCOD   LIKE :DTLCOD";
    q.opt(dtltyp, "   AND DTLTYP   = :DTLTYP");
    q << "   AND USETYP   = 'Y'";
    q.bind("GRPCOD", grpcod).bindPrefix("DTLCOD", prefix);
    q.orderBy("DTLSEQ, DTLCOD");
    return readList(q);
}

int IMOCODMTStatements::insert(Handling h, const Row& row, const QString& place)
{
    Query q(h, place);
    q.insert(IMOCODMT, db::values(row), db::Audit::Edit);
    return write(q);
}

int RIMOCODMT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DN, row, place);
}

int IMOCODMTStatements::update(Handling h, const Row& row, const QString& place)
{
    Query q(h, place);
    // A DTLSEQ in the given row is ignored, so saving a code from an older copy cannot undo a
    // reordering made through UpdateSequence.
    q.update(IMOCODMT, db::values(row, {"DTLNME", "DTLTXT", "DTLTYP", "USETYP"}), db::Audit::Edit);
    q.where(db::keyOf(IMOCODMT, row));
    return write(q);
}

int RIMOCODMT::Update(const Row& row, const QString& place)
{
    return update(Handling::DN, row, place);
}

// The lists sort DTLSEQ as stored, without the cast of MaxSequence, so numbers keep their order
// only at equal width: 009 comes before 010, but 9 would come after 10. Audit::None keeps a
// reordering from being stamped as an edit of the code.
int RIMOCODMT::UpdateSequence(const QString& grpcod, const QString& dtlcod, const QString& dtlseq)
{
    Query q(Handling::None);
    q.update(IMOCODMT, {{"DTLSEQ", dtlseq}}, db::Audit::None);
    q.where({{"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return write(q);
}

// Names only IMOCODMT: details that IMOCODET holds under the same GRPCOD and DTLCOD are not part
// of this statement.
int RIMOCODMT::Delete(const QString& grpcod, const QString& dtlcod, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMOCODMT);
    q.where({{"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return write(q);
}

int RIMOCODOT::SelectByKey(const QString& grpcod, const QString& dtlcod, const QString& place)
{
    return selectByKey(Handling::DODN, grpcod, dtlcod, place);
}

int RIMOCODOT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DODN, row, place);
}

int RIMOCODOT::Update(const Row& row, const QString& place)
{
    return update(Handling::DODN, row, place);
}
