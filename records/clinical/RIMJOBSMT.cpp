/*
 * Keeps one civil-servant sheet row per visit. SelectByKey and Delete find it by the visit key
 * passed in and Update by the key columns of its row, while ListByExamDates goes by the
 * examination date alone.
 */
#include "records/clinical/RIMJOBSMT.h"
#include "records/clinical/ExamDayStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMJOBSMT, IMJOBSMT_COLUMNS, db::Stamps::Entry, "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ");

int RIMJOBSMT::SelectByKey(const VisitKey& key, const QString& place)
{
    Query q(Handling::DO, place);
    q << IMJOBSMT.selectList() << "  FROM IMJOBSMT";
    q.where(key.cols());
    return readOne(q);
}

int RIMJOBSMT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMJOBSMT, db::values(row), Audit::Entry);
    return write(q);
}

// ORDDAT is among the columns written because it is not part of the key, so a moved examination
// date can be corrected in place.
int RIMJOBSMT::Update(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.update(IMJOBSMT, db::values(row, {"ORDDAT", "RSLTYP", "HEPTYP", "REMARK", "REMAK2"}), Audit::Edit);
    q.where(db::keyOf(IMJOBSMT, row));
    return write(q);
}

int RIMJOBSMT::Delete(const VisitKey& key, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMJOBSMT);
    q.where(key.cols());
    return write(q);
}

int RIMJOBSMT::ListByExamDates(const QString& orddat, const QString& orddt2, const QString& place)
{
    Query q(Handling::DO, place);
    // Both ends are included. The dates are text with the year first, so text order is date order.
    q << IMJOBSMT.selectList() << "  FROM IMJOBSMT"
      << " WHERE ORDDAT BETWEEN :ORDDAT AND :ORDDT2";
    q.bind("ORDDAT", orddat);
    q.bind("ORDDT2", orddt2);
    q.orderBy("PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ");
    return readList(q);
}
