/*
 * Defines the backup table of harmful-agent rows and its list, insert and delete by examinee.
 */
#include "records/clinical/RIHJUDGNT.h"
#include "records/clinical/ExamDayStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IHJUDGNT, IHJUDGNT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, JUGCOD, NOXTYP, NOXCOD");

int RIHJUDGNT::ListByJudgement(const VisitDay& day, const QString& jugcod, const QString& place)
{
    Query q(Handling::DODN, place);
    // DISTINCT runs in the inner select and the sort outside it, on alias Z, so the outer columns
    // and sort keys need that prefix.
    q << IHJUDGNT.selectList("Z.") << "  FROM (SELECT DISTINCT " + IHJUDGNT.columnList()
      << "          FROM IHJUDGNT";
    // All seven day parts are conditions here, unlike the list of backed-up lines; only JUGCOD may
    // be left out.
    q.where(day.cols());
    q.opt(jugcod, "   AND JUGCOD   = :JUGCOD");
    q << "       ) Z";
    q.orderBy("Z.NOXNME, Z.NOXCOD");
    return readList(q);
}

int RIHJUDGNT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IHJUDGNT, db::values(row), Audit::Entry);
    return write(q);
}

int RIHJUDGNT::DeleteByPatient(const QString& patnum, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IHJUDGNT);
    q.where({{"PATNUM", patnum}});
    return write(q);
}
