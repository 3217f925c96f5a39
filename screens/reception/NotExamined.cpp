/*
 * Writes one visit's reason to two tables within one scope; an exception from either update skips
 * the commit, so neither change stays.
 */
#include "screens/reception/NotExamined.h"

#include "platform/db/Transaction.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/visit/RIMRESVMT.h"

namespace notexam {

void StoreReason(const VisitDay& k, const QString& REXMCD, const QString& reasonName)
{
    db::TransactionScope tx;
    RIMRESVMT().UpdateReexamCode(k, REXMCD);
    RIMJUDGMT().UpdateReexamRemark(k, {}, reasonName);
    tx.commit();
}

}  // namespace notexam
