/*
 * Keeps the catalogue of judgement codes, each addressed by group and code together. The long text
 * JUGTXT travels apart from the other columns: the row reads and Insert leave it out, UpdateText
 * writes it, and ListTexts and ReadTextIMCJUGPT read it. A new entry with a text therefore takes
 * Insert first, then UpdateText on the existing row.
 */
#include "records/exam/RIMCJUGPT.h"
#include "platform/db/Captions.h"

using db::Handling;
using db::Query;

// A JUGCOD may recur in another group, so a condition on it alone could hit several rows.
QVS_DEFINE_TABLE(IMCJUGPT, IMCJUGPT_COLUMNS, db::Stamps::Edit, "GRPCOD, JUGCOD");

// What the screens call the columns a clerk types into.
const db::Captions IMCJUGPTCaptions("IMCJUGPT", {{"JUGCOD", "판정코드"}, {"JUGNME", "권고사항"}});

int RIMCJUGPT::SelectByKey(const QString& grpcod, const QString& jugcod, const QString& place)
{
    Query q(Handling::DO, place);
    q << IMCJUGPT.selectExcept({"JUGTXT"}) << "  FROM IMCJUGPT";
    q.where({{"GRPCOD", grpcod}, {"JUGCOD", jugcod}});
    return readOne(q);
}

int RIMCJUGPT::SelectList(const QString& grpcod, const QString& jugcod, const QString& jugtyp, const QString& sort)
{
    Query q(Handling::None);
    // Both joins are inner: an entry is missing from this list when its group has no code row
    // under CAN, or its JUGTYP none under its own group. Search has no such joins and can still
    // find it. The condition on GRPCOD skips blank groups and gives the optional conditions a
    // WHERE to follow.
    q << IMCJUGPT.selectExcept({"JUGTXT"}, "A.") + ", B.DTLNME AS GRPNME, C.DTLNME AS TYPNME"
      << "  FROM IMCJUGPT A"
      << "  JOIN IMOCODMT B ON B.GRPCOD = 'CAN' AND B.DTLCOD = A.GRPCOD"
      << "  JOIN IMOCODMT C ON C.GRPCOD = A.GRPCOD AND C.DTLCOD = A.JUGTYP"
      << " WHERE A.GRPCOD > ' '";
    q.opt(grpcod, "   AND A.GRPCOD = :GRPCOD");
    q.opt(jugcod, "   AND A.JUGCOD = :JUGCOD");
    q.opt(jugtyp, "   AND A.JUGTYP = :JUGTYP");
    // NME sorts by the names shown, with the codes breaking ties between equal names; the last
    // argument is the order by codes.
    q.orderBy(sort, {{"NME", "B.DTLNME, A.GRPCOD, C.DTLNME, A.JUGTYP, A.JUGNME, A.JUGCOD"}},
              "A.GRPCOD, A.JUGTYP, A.JUGCOD");
    return readList(q);
}

int RIMCJUGPT::ListTexts(const QString& grpcod)
{
    Query q(Handling::None);
    // No order is set, so rows must be matched by GRPCOD and JUGCOD, not by position.
    q << "SELECT GRPCOD, JUGCOD, JUGTXT"
      << "  FROM IMCJUGPT"
      << " WHERE GRPCOD > ' '";
    q.opt(grpcod, "   AND GRPCOD = :GRPCOD");
    return readList(q);
}

int RIMCJUGPT::Search(const QString& grpcod, const QString& text, const QString& jugtyp)
{
    Query q(Handling::None);
    q << IMCJUGPT.selectExcept({"JUGTXT"}, "A.") << "  FROM IMCJUGPT A"
      << " WHERE A.GRPCOD > ' '";
    q.opt(grpcod, "   AND A.GRPCOD = :GRPCOD");
    // The parentheses matter: AND binds tighter than OR, so without them the group would limit
    // only the code match and JUGTYP only the name match.
    q << "   AND (A.JUGCOD LIKE :PATTRN OR A.JUGNME LIKE :PATTRN)";
    q.bindContains("PATTRN", text);
    q.opt(jugtyp, "   AND A.JUGTYP = :JUGTYP");
    q.orderBy("A.GRPCOD, A.JUGNME, A.JUGCOD");
    return readList(q);
}

int RIMCJUGPT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMCJUGPT, db::valuesExcept(row, {"JUGTXT"}), db::Audit::Edit);
    return write(q);
}

int RIMCJUGPT::Update(const QString& grpcod, const QString& jugcod, const QString& jugnme, const QString& jugtyp,
                      const QString& usetyp, const QString& place)
{
    Query q(Handling::DN, place);
    // The group and code serve only to find the row; changing either takes a new entry.
    q.update(IMCJUGPT, {{"JUGNME", jugnme}, {"JUGTYP", jugtyp}, {"USETYP", usetyp}}, db::Audit::Edit);
    q.where({{"GRPCOD", grpcod}, {"JUGCOD", jugcod}});
    return write(q);
}

int RIMCJUGPT::UpdateText(const QString& grpcod, const QString& jugcod, const QString& jugtxt)
{
    Query q(Handling::None);
    // Unlike Update, this leaves the audit columns as they are.
    q.update(IMCJUGPT, {{"JUGTXT", jugtxt}}, db::Audit::None);
    q.where({{"GRPCOD", grpcod}, {"JUGCOD", jugcod}});
    return write(q);
}

int RIMCJUGPT::Delete(const QString& grpcod, const QString& jugcod, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMCJUGPT);
    q.where({{"GRPCOD", grpcod}, {"JUGCOD", jugcod}});
    return write(q);
}

QString ReadTextIMCJUGPT(const QString& grpcod, const QString& jugcod, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT JUGTXT REMARK"
      << "  FROM IMCJUGPT"
      << " WHERE GRPCOD = :GRPCOD"
      << "   AND JUGCOD = :JUGCOD";
    q.bind("GRPCOD", grpcod).bind("JUGCOD", jugcod);
    // An empty result covers a missing entry, a failed read and an empty text alike, so it cannot
    // show that an entry exists.
    if (q.open() <= 0)
        return {};
    const db::ResultSet& r = q.result();
    return r.at(0, 0);
}
