/*
 * Checks which table locks reach a server when transaction, savepoint and serial scopes nest. Each
 * test swaps in a recording session, opens its scopes, and then picks the lock statements out of
 * the log to compare their number, order and tables. The sessions are program-wide state, so every
 * test clears the databases when it is done.
 */
#include <gtest/gtest.h>
#include "platform/core/Settings.h"
#include "platform/db/Transaction.h"
#include "support/RecordingSession.h"

namespace {

// The lock statements a server receives, in order.
QStringList locks(const Recording& log)
{
    QStringList out;
    // PostgreSQL locks with a statement of its own, while T-SQL carries the TABLOCKX hint inside
    // another statement, so the second test looks anywhere in the text.
    for (const RecordedStatement& s : log.statements)
        if (s.sql.startsWith(QLatin1String("LOCK")) || s.sql.contains(QLatin1String("TABLOCKX")))
            out << s.sql;
    return out;
}

}  // namespace

TEST(SerialLocks, ATableIsLockedOnceATransactionAndSeveralByOneStatement)
{
    const auto log = recordStatements(db::Engine::PostgreSQL);
    resetTestSettings();
    {
        db::TransactionScope tx;
        {
            // The second scope asks for a table already held and sends nothing; the third sends
            // only IMJUDGPT, the one not yet locked.
            db::SerialScope both(QStringList{"IMEXAMMT", "IMMAGAMT"});
            db::SerialScope again(QStringLiteral("IMMAGAMT"));
            db::SerialScope other(QStringList{"IMEXAMMT", "IMJUDGPT"});
        }
        tx.commit();
    }
    // A new transaction locks anew.
    db::SerialScope alone(QStringLiteral("IMMAGAMT"));
    alone.commit();
    EXPECT_EQ(locks(*log), QStringList({"LOCK TABLE IMEXAMMT, IMMAGAMT IN SHARE ROW EXCLUSIVE MODE",
                                        "LOCK TABLE IMJUDGPT IN SHARE ROW EXCLUSIVE MODE",
                                        "LOCK TABLE IMMAGAMT IN SHARE ROW EXCLUSIVE MODE"}));
    db::Databases::clear();
}

TEST(SerialLocks, ALockTakenAfterASavepointRolledBackToIsTakenAgain)
{
    for (db::Engine e : {db::Engine::PostgreSQL, db::Engine::TSql}) {
        const auto log = recordStatements(e);
        resetTestSettings();
        db::TransactionScope tx;
        db::SerialScope before(QStringLiteral("IMEXAMMT"));
        {
            db::Savepoint point(db::Databases::session(G_DbName));
            db::SerialScope inside(QStringLiteral("IMMAGAMT"));
            point.rollback();
        }
        // IMEXAMMT was locked before the savepoint and outlives its rollback, so only IMMAGAMT
        // goes out again, as the third statement.
        db::SerialScope after(QStringList{"IMEXAMMT", "IMMAGAMT"});
        tx.commit();
        const QStringList got = locks(*log);
        ASSERT_EQ(got.size(), 3) << got.join('\n').toStdString();
        EXPECT_TRUE(got[0].contains("IMEXAMMT") && got[1].contains("IMMAGAMT") && got[2].contains("IMMAGAMT") &&
                    !got[2].contains("IMEXAMMT"))
            << got.join('\n').toStdString();
        db::Databases::clear();
    }
}
