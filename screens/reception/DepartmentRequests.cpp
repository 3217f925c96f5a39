/*
 * Saves or deletes the request row of one patient and order date, each in a single transaction.
 */
#include "screens/reception/DepartmentRequests.h"

#include "app/shell/TQVDATMOD.h"
#include "platform/db/Transaction.h"

namespace deptreq {

bool SaveRequest(const IMREQUSTRow& row, const QString& text)
{
    db::TransactionScope tx;
    const bool inserted = RIMREQUST().SelectByKey(row.PATNUM, row.ORDDAT) <= 0;
    if (inserted)
        RIMREQUST().Insert(row);
    else
        RIMREQUST().Update(row);
    // Runs after the insert or update, so the row it finds by key exists; the one commit covers
    // both writes.
    db::Query q = TQVDATMOD::Query4();
    q.update(IMREQUST, {{"REMARK", text}}, db::Audit::None);
    q.where({{"PATNUM", row.PATNUM}, {"ORDDAT", row.ORDDAT}});
    q.exec();
    tx.commit();
    // True when a row was added, false when an existing one was updated.
    return inserted;
}

bool DeleteRequest(const QString& PATNUM, const QString& ORDDAT)
{
    db::TransactionScope tx;
    if (RIMREQUST().SelectByKey(PATNUM, ORDDAT) <= 0)
        return false;
    RIMREQUST().Delete(PATNUM, ORDDAT);
    tx.commit();
    return true;
}

}  // namespace deptreq
