// Visit reads of the examinee master.
#include "records/visit/RIMRESVMT.h"

// At most one row is read, enough to tell whether the examinee has a visit; which visit is left
// open.
int RIMRESVMT::AnyVisitOfExaminee(const QString& patnum)
{
    db::Query q(db::Handling::None);
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ"
      << "  FROM IMRESVMT A"
      << " WHERE A.PATNUM   = :PATNUM";
    q.bind("PATNUM", patnum);
    q.limit(1);
    return readList(q);
}
