#include "records/exam/RIMCANUMT.h"
#include "records/exam/ExamStatements.h"

QVS_DEFINE_TABLE(IMCANUMT, IMCANUMT_TABLE, db::Stamps::Entry, "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT");

QString ReadTextIMCANUMT(QVS_ITEM_KEY_PARAMS, const QString& place)
{
    return cancer::readText(IMCANUMT, patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq, orddat, place);
}
