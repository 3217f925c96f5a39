/*
 * Defines the cervical screening table, which has no finding rows and no descriptor, and reads its
 * text.
 */
#include "records/exam/RIMCANUMT.h"
#include "records/exam/ExamStatements.h"

QVS_DEFINE_TABLE(IMCANUMT, IMCANUMT_TABLE, db::Stamps::Entry, "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT");

QString ReadTextIMCANUMT(const VisitDay& day, const QString& place)
{
    return cancer::readText(IMCANUMT, day, place);
}
