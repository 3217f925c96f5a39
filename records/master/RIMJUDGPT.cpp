/*
 * Reads and maintains the finding patterns that the rules in IMJUDGAT point to by JUGCOD. The
 * lists differ in scope: List leaves USETYP to the caller, while ListByNameOrCode and ListUsed
 * admit only patterns in use. The reads also select different columns, so which fields are filled
 * depends on the method called.
 */
#include "records/master/RIMJUDGPT.h"
#include "platform/db/Captions.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMJUDGPT, IMJUDGPT_COLUMNS, db::Stamps::Entry, "JUGCOD");

// What the screens call the columns a clerk types into.
const db::Captions IMJUDGPTCaptions("IMJUDGPT", {{"JUGCOD", "소견코드"},
                                                 {"JUGNME", "소견명"},
                                                 {"JUGTXT", "조치명"},
                                                 {"INSCD1", "공단소견"},
                                                 {"INSCD2", "공단조치"},
                                                 {"JUGCD2", "그룹"}});

int RIMJUDGPT::SelectByKey(const QString& jugcod)
{
    Query q(Handling::None);
    // RSLTYP is not brought by this read; List is the one that selects all columns.
    q << IMJUDGPT.selectExcept({"RSLTYP"}) << "  FROM IMJUDGPT";
    q.where({{"JUGCOD", jugcod}});
    return readOne(q);
}

int RIMJUDGPT::List(const QString& jugcod, const QString& pkgcod, const QString& relcod, const QString& tagcod,
                    const QString& usetyp)
{
    Query q(Handling::None);
    q << IMJUDGPT.selectList() << "  FROM IMJUDGPT"
      << " WHERE JUGCOD   > ' '";
    q.opt(jugcod, "   AND JUGCOD   = :JUGCOD");
    q.opt(pkgcod, "   AND PKGCOD   = :PKGCOD");
    q.opt(relcod, "   AND RELCOD   = :RELCOD");
    q.opt(tagcod, "   AND TAGCOD   = :TAGCOD");
    q.opt(usetyp, "   AND USETYP   = :USETYP");
    q.orderBy("JUGNME, JUGCOD");
    return readList(q);
}

int RIMJUDGPT::ListByNameOrCode(const QString& text)
{
    Query q(Handling::None);
    // One bound text serves both LIKEs, and the parentheses keep the OR from escaping the USETYP
    // and blank-code conditions.
    q << IMJUDGPT.selectExcept({"RSLTYP", "PRNTYP"}) << "  FROM IMJUDGPT"
      << " WHERE JUGCOD   > ' '"
      << "   AND (JUGCOD LIKE :PATTRN OR JUGNME LIKE :PATTRN)"
      << "   AND USETYP   = 'Y'";
    q.bindContains("PATTRN", text);
    q.orderBy("JUGNME, JUGCOD");
    return readList(q);
}

int RIMJUDGPT::ListUsed(const QString& jugcod, const QString& pkgcod, const QString& relcod, const QString& itemFlag)
{
    Query q(Handling::None);
    q << IMJUDGPT.selectExcept({"RSLTYP", "SELTYP", "PRNTYP", "JUGCD2"}, "A.") << "  FROM IMJUDGPT A"
      << " WHERE A.JUGCOD   > ' '"
      << "   AND A.USETYP   = 'Y'";
    q.opt(jugcod, "   AND A.JUGCOD   = :JUGCOD");
    q.opt(pkgcod, "   AND A.PKGCOD   = :PKGCOD");
    q.opt(relcod, "   AND A.RELCOD   = :RELCOD");
    // A subquery rather than a join keeps each pattern to one row: a pattern with three rows in
    // IMPITEMT is listed once for "Y" and not at all for another flag. existsSelect and
    // existsLimitLine come from the same dialect and frame the subquery together, so they should
    // be changed as a pair.
    q << QString(itemFlag == "Y" ? "   AND EXISTS (" : "   AND NOT EXISTS (") + q.d().existsSelect()
      << "        FROM IMPITEMT Z"
      << "       WHERE Z.JUGCOD = A.JUGCOD"
      << "       " + q.d().existsLimitLine()
      << "   )";
    q.orderBy("A.JUGNME, A.JUGCOD");
    return readList(q);
}

int RIMJUDGPT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMJUDGPT, db::values(row), Audit::Entry);
    return write(q);
}

int RIMJUDGPT::Update(const Row& row)
{
    Query q(Handling::None);
    q.update(IMJUDGPT, db::valuesExcept(row, {"JUGCOD"}), Audit::Edit);
    q.where(db::keyOf(IMJUDGPT, row));
    return write(q);
}

int RIMJUDGPT::UpdateInsuranceCodes(const QString& jugcod, const QString& inscd1, const QString& inscd2)
{
    Query q(Handling::None);
    // Both codes are set on each call, so a caller that changes one has to pass the current value
    // of the other. The remaining columns keep their values, which Update would overwrite from its
    // row.
    q.update(IMJUDGPT, {{"INSCD1", inscd1}, {"INSCD2", inscd2}}, Audit::Edit);
    q.where({{"JUGCOD", jugcod}});
    return write(q);
}

// The statement names IMJUDGPT alone. A rule in IMJUDGAT that still carries the deleted code no
// longer appears in that table's lists or matches, because they join the pattern.
int RIMJUDGPT::Delete(const QString& jugcod, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMJUDGPT);
    q.where({{"JUGCOD", jugcod}});
    return write(q);
}
