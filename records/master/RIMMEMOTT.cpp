/*
 * Reads, writes and deletes the IMMEMOTT note of one CUSTCD. The text is part of neither the
 * select nor the insert: UpdateText writes it, ReadTextIMMEMOTT reads it, and Store combines
 * check, insert and update.
 */
#include "records/master/RIMMEMOTT.h"
#include "records/master/MasterWrites.h"
#include "platform/db/Transaction.h"

using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMMEMOTT, IMMEMOTT_COLUMNS, db::Stamps::Edit, "CUSTCD");

int RIMMEMOTT::SelectByKey(const QString& custcd)
{
    Query q(Handling::None);
    q << "SELECT CUSTCD"
      << "  FROM IMMEMOTT";
    q.where({{"CUSTCD", custcd}});
    return readOne(q);
}

int RIMMEMOTT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMMEMOTT, db::values(row, {"CUSTCD"}), db::Audit::Edit);
    return write(q);
}

int RIMMEMOTT::Delete(const QString& custcd, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMMEMOTT);
    q.where({{"CUSTCD", custcd}});
    return write(q);
}

int RIMMEMOTT::UpdateText(const QString& custcd, const QString& remark)
{
    Query q(Handling::None);
    q.update(IMMEMOTT, {{"REMARK", remark}}, db::Audit::Edit);
    q.where({{"CUSTCD", custcd}});
    return int(writeCount(q));
}

int RIMMEMOTT::Store(const QString& custcd, const QString& remark)
{
    // Checked before the transaction opens, so a missing key ends the call with nothing begun.
    db::requireKeyParts("RIMMEMOTT.Store", {{"CUSTCD", custcd}});
    db::TransactionScope tx;
    // UpdateText can fill only an existing row, so a missing one is added first. Each step works
    // on its own temporary record, which leaves this object's fields untouched.
    if (RIMMEMOTT().SelectByKey(custcd) <= 0)
        RIMMEMOTT().Insert({.CUSTCD = custcd});
    RIMMEMOTT().UpdateText(custcd, remark);
    tx.commit();
    return 0;
}

QString ReadTextIMMEMOTT(const QString& custcd, const QString& place)
{
    return master::readText(Handling::DN, place, "IMMEMOTT", "REMARK", {{"CUSTCD", custcd}});
}
