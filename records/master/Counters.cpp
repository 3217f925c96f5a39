/*
 * Hands out and raises the running numbers kept in DTLNME. The comparison and the increment happen
 * inside the UPDATE itself, so no other session can slip in between reading a number and writing
 * it. Both writers try the UPDATE first and insert a row only when the key has none, each within
 * one transaction scope.
 */
#include "records/master/Counters.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "records/master/RIMOCODMT.h"

using db::Handling;
using db::Query;

namespace {

// A NULL counts as 0. The cast matters because DTLNME is text, and as text '9' would rank above
// '10'.
QString lastNumber(const Query& q)
{
    return q.d().castInteger(q.d().nvl(QStringLiteral("DTLNME"), QStringLiteral("'0'")));
}

}  // namespace

qint64 CurrentNumber(const QString& group, const QString& key)
{
    RIMOCODMT r;
    if (r.SelectByKey(group, key, {}) < 0)
        return -1;
    // A row whose DTLNME is empty or not a number gives 0, which keeps it distinct from the -1 of
    // a missing row.
    return r.DTLNME.text().trimmed().toLongLong();
}

qint64 IssueNumber(const QString& group, const QString& key, qint64 startAfter)
{
    // Inside a caller's transaction too: the counter row is then part of it.
    db::TransactionScope tx;
    // A round whose insert fails returns to the UPDATE, which then finds the row the other session
    // created.
    for (int attempt = 0;; ++attempt) {
        Query up(Handling::None);
        up << "UPDATE IMOCODMT"
           << "   SET DTLNME = " + up.d().castText(lastNumber(up) + " + 1") + ", DTLTXT = NULL, DTLTYP = NULL,"
           << "       USETYP = 'Y', EDTDAT = :EDTDAT, EDITID = :EDITID, EDITIP = :EDITIP"
           << " WHERE GRPCOD   = :GRPCOD"
           << "   AND DTLCOD   = :DTLCOD";
        up.bind("GRPCOD", group).bind("DTLCOD", key);
        up.bindAudit(db::Audit::Edit);
        // The number issued comes back with the update where the engine hands it back.
        const QString returning = up.d().returning(QStringLiteral("DTLNME"));
        if (!returning.isEmpty()) {
            up << returning;
            if (up.open() > 0) {
                const qint64 n = up.result().at(0, 0).toLongLong();
                tx.commit();
                return n;
            }
        } else if (up.exec() > 0) {
            // Read back before the commit, while the changed row still belongs to this
            // transaction.
            RIMOCODMT r;
            r.SelectByKey(group, key, {});
            const qint64 n = r.DTLNME.text().toLongLong();
            tx.commit();
            return n;
        }
        // Reached only when the UPDATE changed no row. A startAfter of 500 gives 501 here; once
        // the row exists, startAfter has no effect.
        const qint64 first = startAfter + 1;
        // A failed insert must not abort the transaction: the retry runs in it.
        db::Savepoint point(db::Databases::session(db::routeDatabase(Handling::None, {})));
        try {
            RIMOCODMT().Insert(
                {.GRPCOD = group, .DTLCOD = key, .DTLNME = QString::number(first), .USETYP = QStringLiteral("Y")}, {});
            point.release();
            tx.commit();
            return first;
        } catch (const db::DbError&) {
            // Another workstation created the row first: take the next number from it.
            point.rollback();
            // Attempts count from 0, so the fourth failed insert is passed on to the caller.
            if (attempt >= 3)
                throw;
        }
    }
}

bool RaiseCounter(const QString& group, const QString& key, qint64 number, const QString& place)
{
    db::TransactionScope tx;
    Query q(Handling::DODN, place);
    q << "UPDATE IMOCODMT"
      << "   SET DTLNME = :DTLNME, DTLTXT = NULL, DTLTYP = NULL, USETYP = 'Y',"
      << "       EDTDAT = :EDTDAT, EDITID = :EDITID, EDITIP = :EDITIP"
      << " WHERE GRPCOD   = :GRPCOD"
      << "   AND DTLCOD   = :DTLCOD"
      << "   AND " + lastNumber(q) + " < :NUMBER";
    // Bound as a number to match the cast in the condition. With '9' stored, 10 raises the
    // counter; with '12' stored, no row changes and the counter stays.
    q.bind("DTLNME", QString::number(number)).bindValue("NUMBER", db::Value::fromNumber(double(number)));
    q.bind("GRPCOD", group).bind("DTLCOD", key);
    q.bindAudit(db::Audit::Edit);
    bool raised = q.exec() > 0;
    // No changed row means either that the counter already stands at this number or higher, or
    // that the key has no row. The lookup tells the two apart, and only a missing row is inserted.
    if (!raised && RIMOCODOT().SelectByKey(group, key, place) < 0) {
        RIMOCODOT().Insert(
            {.GRPCOD = group, .DTLCOD = key, .DTLNME = QString::number(number), .USETYP = QStringLiteral("Y")}, place);
        raised = true;
    }
    tx.commit();
    return raised;
}
