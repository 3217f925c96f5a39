#include "records/clinical/RIMPOL01T.h"
#include "records/clinical/Questionnaires.h"

using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMPOL01T, IMPOL01T_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDTYP");

int RIMPOL01T::SelectByKey(const VisitDay& day, const QString& ordtyp)
{
    Query q(Handling::None);
    q << IMPOL01T.selectList() << "  FROM IMPOL01T";
    std::vector<db::Col> key = day.cols();
    key.emplace_back("ORDTYP", ordtyp);
    q.where(key);
    return readOne(q);
}

int RIMPOL01T::Delete(const VisitDay& day, const QString& ordtyp, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMPOL01T);
    q.where(day.visit().cols());
    q.opt(day.ORDDAT, "   AND ORDDAT   = :ORDDAT");
    q.opt(ordtyp, "   AND ORDTYP   = :ORDTYP");
    return write(q);
}
