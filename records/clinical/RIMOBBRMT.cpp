/*
 * Creates the result-sheet row as a bare key, then fills and reads its long texts one column at a
 * time. Insert has to come before UpdateGuidanceText, which updates by key and so changes nothing
 * when the row is absent.
 */
#include "records/clinical/RIMOBBRMT.h"
#include "records/clinical/ExamDayStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMOBBRMT, IMOBBRMT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT");

int RIMOBBRMT::SelectByKey(const VisitDay& day)
{
    Query q(Handling::None);
    q << "SELECT PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT"
      << "  FROM IMOBBRMT";
    q.where(day.cols());
    return readOne(q);
}

int RIMOBBRMT::Insert(const VisitDay& day, const QString& place)
{
    Query q(Handling::DNCopy, place);
    q.insert(IMOBBRMT, day.cols(), Audit::Entry);
    return write(q);
}

int RIMOBBRMT::Delete(const VisitDay& day, const QString& place)
{
    Query q(Handling::DNCopy, place);
    q.deleteFrom(IMOBBRMT);
    q.where(day.cols());
    return write(q);
}

int RIMOBBRMT::UpdateGuidanceText(const VisitDay& day, int number, const QString& text)
{
    // Guards the array index below, before any statement is built.
    if (number < 1 || number > 4)
        return -1;
    // The column name comes from this fixed list and not from the caller; number 3 takes element
    // 2, RLTTX3.
    static const char* const columns[] = {"RLTTX1", "RLTTX2", "RLTTX3", "RLTTX4"};
    Query q(Handling::None);
    q.update(IMOBBRMT, {{columns[number - 1], text}}, Audit::None);
    q.where(day.cols());
    return write(q);
}

QString ReadTextIMOBBRMT(const VisitDay& day, const QString& selector, const QString& place)
{
    // "TXT3" means RLTTX1 because REMARK and RLTTXT come first in this list.
    const char* column =
        examday::selectedColumn(selector, {"REMARK", "RLTTXT", "RLTTX1", "RLTTX2", "RLTTX3", "RLTTX4", "RLTTX5"});
    return examday::readText("IMOBBRMT", column, day.cols(), place);
}
