#include "records/clinical/RIMCLINMT.h"
#include "records/clinical/ExamDayStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMCLINMT, IMCLINMT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDTYP");

namespace {

std::vector<db::Col> memoKey(QVS_EXAM_DAY_PARAMS, const QString& ordtyp)
{
    std::vector<db::Col> k = QVS_EXAM_DAY_KEY;
    k.emplace_back("ORDTYP", ordtyp);
    return k;
}

}  // namespace

int RIMCLINMT::SelectByKey(QVS_EXAM_DAY_PARAMS, const QString& ordtyp, const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMCLINMT.selectExcept({"REMARK"}) << "  FROM IMCLINMT";
    q.where(memoKey(patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq, orddat, ordtyp));
    return readOne(q);
}

int RIMCLINMT::Insert(QVS_EXAM_DAY_PARAMS, const QString& ordtyp, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMCLINMT, memoKey(patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq, orddat, ordtyp), Audit::Entry);
    return write(q);
}

int RIMCLINMT::Delete(QVS_EXAM_DAY_PARAMS, const QString& ordtyp, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMCLINMT);
    q.where(QVS_EXAM_DAY_KEY);
    q.opt(ordtyp, "   AND ORDTYP   = :ORDTYP");
    return write(q);
}

QString ReadTextIMCLINMT(QVS_EXAM_DAY_PARAMS, const QString& ordtyp, const QString& place)
{
    return examday::readText("IMCLINMT", "REMARK",
                             memoKey(patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq, orddat, ordtyp), place,
                             db::Handling::DO);
}
