/*
 * Links finding patterns to management codes, one row for each pair. ListWithNames shows the codes
 * a pattern has and ListSelectableCodes those it can still be given; both take names and order
 * from group 'MAN' of IMOCODMT. The two columns are the whole key, so there is no update: a link
 * is changed by Delete and Insert.
 */
#include "records/master/RIMJUDGQT.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMJUDGQT, IMJUDGQT_COLUMNS, db::Stamps::Edit, "JUGCOD, MANCOD");

int RIMJUDGQT::SelectByKey(const QString& jugcod, const QString& mancod)
{
    Query q(Handling::None);
    q << IMJUDGQT.selectList() << "  FROM IMJUDGQT";
    q.where({{"JUGCOD", jugcod}, {"MANCOD", mancod}});
    return readOne(q);
}

int RIMJUDGQT::ListWithNames(const QString& jugcod, const QString& mancod)
{
    Query q(Handling::None);
    // The join is an inner one, so a link whose code is missing from group 'MAN' is not listed,
    // although SelectByKey still finds it.
    q << IMJUDGQT.selectList("A.") + ", B.DTLNME AS MANNME"
      << "  FROM IMJUDGQT A, IMOCODMT B"
      << " WHERE A.JUGCOD   > ' '";
    q.opt(jugcod, "   AND A.JUGCOD   = :JUGCOD");
    q.opt(mancod, "   AND A.MANCOD   = :MANCOD");
    q << "   AND B.GRPCOD   = 'MAN'"
      << "   AND B.DTLCOD   = A.MANCOD";
    q.orderBy("B.DTLSEQ, B.DTLNME, A.MANCOD");
    return readList(q);
}

int RIMJUDGQT::ListSelectableCodes(const QString& jugcod)
{
    // GRPCOD and DTLCOD are the code table's key, so each code comes once without
    // a DISTINCT (which would not allow ordering by the unselected DTLSEQ).
    Query q(Handling::None);
    // The aliases fill the same MANCOD and MANNME fields as ListWithNames. If the group holds
    // codes 1, 2 and 3 and the pattern has 2, the list offers 1 and 3.
    q << "SELECT A.DTLCOD AS MANCOD, A.DTLNME AS MANNME"
      << "  FROM IMOCODMT A"
      << " WHERE A.GRPCOD   = 'MAN'"
      << "   AND A.DTLCOD   > ' '"
      << "   AND NOT EXISTS (" + q.d().existsSelect()
      << "        FROM IMJUDGQT Z"
      << "       WHERE Z.JUGCOD = :JUGCOD"
      << "         AND Z.MANCOD = A.DTLCOD"
      << "       " + q.d().existsLimitLine()
      << "   )";
    q.bind("JUGCOD", jugcod);
    q.orderBy("A.DTLSEQ, A.DTLNME, A.DTLCOD");
    return readList(q);
}

int RIMJUDGQT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMJUDGQT, db::values(row), Audit::Edit);
    return write(q);
}

int RIMJUDGQT::Delete(const QString& jugcod, const QString& mancod, const QString& place)
{
    db::requireKeyParts("RIMJUDGQT.Delete", {{"MANCOD", mancod}});
    Query q(Handling::DN, place);
    q.deleteFrom(IMJUDGQT);
    q.where({{"JUGCOD", jugcod}, {"MANCOD", mancod}});
    return write(q);
}
