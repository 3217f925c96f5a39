/*
 * Reads, inserts and updates single rows of IMPOLXRT by the full key of a visit day, with REMARK
 * treated like the other columns.
 */
#include "records/clinical/RIMPOLXRT.h"
#include "records/clinical/Questionnaires.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMPOLXRT, IMPOLXRT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT");

int RIMPOLXRT::SelectByKey(const VisitDay& day, const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMPOLXRT.selectList() << "  FROM IMPOLXRT";
    q.where(day.cols());
    return readOne(q);
}

int RIMPOLXRT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMPOLXRT, db::values(row), Audit::Entry);
    return write(q);
}

int RIMPOLXRT::Update(const Row& row)
{
    Query q(Handling::None);
    // Only the key columns are left out, as they serve to find the row in the condition below.
    q.update(IMPOLXRT, db::valuesExcept(row, {QVS_QUE_KEY_COLUMNS}), Audit::Edit);
    q.where(db::keyOf(IMPOLXRT, row));
    return write(q);
}
