/*
 * Defines the backup table of finding lines and its list, insert and delete by examinee;
 * findings::DeleteWithBackup fills the same table with its own statements.
 */
#include "records/clinical/RIHJUDGMT.h"
#include "records/clinical/JudgementStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IHJUDGMT, IHJUDGMT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, JUGCOD");

int RIHJUDGMT::ListByVisit(const VisitDay& day, const QString& place)
{
    Query q(Handling::DODN, place);
    q << IHJUDGMT.selectList() << "  FROM IHJUDGMT";
    // The 1 fixes only PATNUM, so a day with nothing else given lists the examinee's whole backup.
    judgement::conditions(q, {}, judgement::dayParts(day), 1);
    q.orderBy("RELCOD, EXMSEQ, JUGNME, JUGCOD");
    return readList(q);
}

int RIHJUDGMT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IHJUDGMT, db::values(row), Audit::Entry);
    return write(q);
}

int RIHJUDGMT::DeleteByPatient(const QString& patnum, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IHJUDGMT);
    q.where({{"PATNUM", patnum}});
    return write(q);
}
