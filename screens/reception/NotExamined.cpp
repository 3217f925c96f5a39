#include "screens/reception/NotExamined.h"

#include "platform/db/Transaction.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/visit/RIMRESVMT.h"

namespace notexam {

void StoreReason(const desk::VisitKey& k, const QString& REXMCD, const QString& reasonName)
{
    db::TransactionScope tx;
    RIMRESVMT().UpdateReexamCode(k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ, REXMCD);
    RIMJUDGMT().UpdateReexamRemark(k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ, k.ORDDAT, {},
                                   reasonName);
    tx.commit();
}

}  // namespace notexam
