/*
 * Reads and maintains the department rows of IMDEPTMT. Each method builds one Query and hands it
 * to readOne, readList or write, whose result it returns. The two lists differ in what they admit:
 * ListByType filters by exact values whatever USETYP holds, while ListByNameOrCode searches by
 * text among rows in use.
 */
#include "records/master/RIMDEPTMT.h"
#include "platform/db/Captions.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMDEPTMT, IMDEPTMT_COLUMNS, db::Stamps::Edit, "DEPTCD");

// What the screens call the columns a clerk types into.
const db::Captions IMDEPTMTCaptions("IMDEPTMT", {{"DEPTCD", "부서코드"},
                                                 {"DEPTNM", "부서명"},
                                                 {"TELSNO", "전화번호"},
                                                 {"FAXSNO", "팩스번호"},
                                                 {"WOKTIM", "근로시간"},
                                                 {"NOXTIM", "발생시간"}});

int RIMDEPTMT::SelectByKey(const QString& deptcd)
{
    Query q(Handling::None);
    q << IMDEPTMT.selectList() << "  FROM IMDEPTMT";
    q.where({{"DEPTCD", deptcd}});
    return readOne(q);
}

int RIMDEPTMT::ListByType(const QString& deptcd, const QString& deptyp)
{
    Query q(Handling::None);
    // This condition leaves out rows with a blank code and also supplies the WHERE that the
    // optional AND lines continue.
    q << IMDEPTMT.selectList() << "  FROM IMDEPTMT"
      << " WHERE DEPTCD   > ' '";
    q.opt(deptcd, "   AND DEPTCD   = :DEPTCD");
    q.opt(deptyp, "   AND DEPTYP   = :DEPTYP");
    q.orderBy("DEPTNM, DEPTCD");
    return readList(q);
}

int RIMDEPTMT::ListByNameOrCode(const QString& text, const QString& deptyp)
{
    Query q(Handling::None);
    // The parentheses matter: AND binds tighter than OR, so without them a match on DEPTNM would
    // also bring rows whose USETYP is not 'Y'. Both LIKEs share the one bound text.
    q << IMDEPTMT.selectList() << "  FROM IMDEPTMT"
      << " WHERE USETYP   = 'Y'"
      << "   AND (DEPTCD LIKE :DEPTCD OR DEPTNM LIKE :DEPTCD)";
    q.bindContains("DEPTCD", text);
    q.opt(deptyp, "   AND DEPTYP   = :DEPTYP");
    q.orderBy("DEPTNM, DEPTCD");
    return readList(q);
}

int RIMDEPTMT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMDEPTMT, db::values(row), Audit::Edit);
    return write(q);
}

int RIMDEPTMT::Update(const Row& row)
{
    Query q(Handling::None);
    // The key only selects the row; a row with another DEPTCD addresses another department and
    // renames nothing.
    q.update(IMDEPTMT, db::valuesExcept(row, {"DEPTCD"}), Audit::Edit);
    q.where(db::keyOf(IMDEPTMT, row));
    return write(q);
}

int RIMDEPTMT::Delete(const QString& deptcd, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMDEPTMT);
    q.where({{"DEPTCD", deptcd}});
    return write(q);
}
