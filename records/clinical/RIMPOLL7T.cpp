/*
 * Stores the life-transition assessments, one row per section of a visit day. Reads and updates
 * address one section by its full key, while Delete can widen from one section to the whole visit.
 */
#include "records/clinical/RIMPOLL7T.h"
#include "records/clinical/Questionnaires.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMPOLL7T, IMPOLL7T_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, QUETYP");

int RIMPOLL7T::SelectByKey(const VisitDay& day, const QString& quetyp)
{
    Query q(Handling::None);
    q << IMPOLL7T.selectList() << "  FROM IMPOLL7T";
    std::vector<db::Col> key = day.cols();
    key.emplace_back("QUETYP", quetyp);
    q.where(key);
    return readOne(q);
}

int RIMPOLL7T::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMPOLL7T, db::values(row), Audit::Entry);
    return write(q);
}

int RIMPOLL7T::Update(const Row& row)
{
    Query q(Handling::None);
    // All six columns are written from the row, so a caller changing only the score must supply
    // the others too. The key, QUETYP included, only selects the row.
    q.update(IMPOLL7T, db::values(row, {"HEIGHT", "WEIGHT", "WAISTV", "BMIVAL", "QUEVAL", "QVALUE"}), Audit::Edit);
    q.where(db::keyOf(IMPOLL7T, row));
    return write(q);
}

int RIMPOLL7T::Delete(const VisitDay& day, const QString& quetyp, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMPOLL7T);
    q.where(day.visit().cols());
    // Each condition narrows independently: a QUETYP without ORDDAT removes that section on every
    // date of the visit.
    q.opt(day.ORDDAT, "   AND ORDDAT   = :ORDDAT");
    q.opt(quetyp, "   AND QUETYP   = :QUETYP");
    return write(q);
}
