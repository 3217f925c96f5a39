/*
 * Creates, finds and removes memo rows by visit day and memo kind, and reads the memo text through
 * a separate function.
 */
#include "records/clinical/RIMCLINMT.h"
#include "records/clinical/ExamDayStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMCLINMT, IMCLINMT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDTYP");

namespace {

std::vector<db::Col> memoKey(const VisitDay& day, const QString& ordtyp)
{
    std::vector<db::Col> k = day.cols();
    k.emplace_back("ORDTYP", ordtyp);
    return k;
}

}  // namespace

int RIMCLINMT::SelectByKey(const VisitDay& day, const QString& ordtyp, const QString& place)
{
    Query q(Handling::DODN, place);
    // The long text stays out of this read, so a found row does not bring its memo;
    // ReadTextIMCLINMT fetches that.
    q << IMCLINMT.selectExcept({"REMARK"}) << "  FROM IMCLINMT";
    q.where(memoKey(day, ordtyp));
    return readOne(q);
}

int RIMCLINMT::Insert(const VisitDay& day, const QString& ordtyp, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMCLINMT, memoKey(day, ordtyp), Audit::Entry);
    return write(q);
}

int RIMCLINMT::Delete(const VisitDay& day, const QString& ordtyp, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMCLINMT);
    // Does not use memoKey, because the kind is optional here: an empty ORDTYP removes the day's
    // memos of every kind.
    q.where(day.cols());
    q.opt(ordtyp, "   AND ORDTYP   = :ORDTYP");
    return write(q);
}

QString ReadTextIMCLINMT(const VisitDay& day, const QString& ordtyp, const QString& place)
{
    return examday::readText("IMCLINMT", "REMARK", memoKey(day, ordtyp), place, db::Handling::DO);
}
