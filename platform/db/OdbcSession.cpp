/*
 * Runs statements on an ODBC data source through Qt's QODBC driver, on a named connection that
 * lives as long as the session object. query and execute both count the statement, let bindAll
 * prepare and bind it, then run it; failures there become DbError with the driver's text and the
 * SQL. The session keeps the connection's name and looks the handle up for each call.
 */
#include "platform/db/OdbcSession.h"
#include "platform/db/Errors.h"
#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace db {

namespace {
// Qt finds connections by name, and adding a name already in use replaces the older connection, so
// each session takes a fresh number.
QAtomicInt counter;

void bindAll(QSqlQuery& q, const QString& sql, const Params& params)
{
    const PositionalSql pos = toPositional(sql, false);
    if (!q.prepare(pos.sql))
        throw DbError(QStringLiteral("statement failed: %1\n%2").arg(q.lastError().text(), sql));
    // The marks decide what is bound: a name without a parameter throws before the statement runs,
    // while a parameter that no mark names is passed over.
    for (int i = 0; i < pos.order.size(); ++i) {
        const Param* p = findParam(params, pos.order[i]);
        if (!p)
            throw DbError(QStringLiteral("parameter :%1 is not bound\n%2").arg(pos.order[i], sql));
        switch (p->value.kind) {
        case Value::Null: q.bindValue(i, QVariant(QMetaType(QMetaType::QString))); break;
        case Value::Text: q.bindValue(i, p->value.text); break;
        case Value::Number: q.bindValue(i, p->value.number); break;
        }
    }
}
}  // namespace

OdbcSession::OdbcSession(Engine dialect, const QString& dsn, const QString& user, const QString& password)
    : engine_(dialect), connection_(QStringLiteral("qvs-odbc-%1").arg(counter.fetchAndAddRelaxed(1)))
{
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connection_);
    d.setDatabaseName(dsn);
    d.setUserName(user);
    d.setPassword(password);
    if (!d.open()) {
        const QString msg = d.lastError().text();
        // The handle must be let go before removeDatabase, which otherwise finds the connection
        // still in use. This is done here because the destructor does not run when the constructor
        // throws.
        d = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
        throw DbError(QStringLiteral("cannot connect to data source %1: %2").arg(dsn, msg));
    }
}

OdbcSession::~OdbcSession()
{
    {
        // The inner block ends the handle's life before the connection is removed; false keeps the
        // lookup from opening a closed connection.
        QSqlDatabase d = QSqlDatabase::database(connection_, false);
        d.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

void OdbcSession::query(const QString& sql, const Params& params, ResultSet& out)
{
    ++statements_;
    out.clear();
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.setForwardOnly(true);
    bindAll(q, sql, params);
    if (!q.exec())
        throw DbError(QStringLiteral("statement failed: %1\n%2").arg(q.lastError().text(), sql));
    const QSqlRecord rec = q.record();
    QStringList names;
    for (int c = 0; c < rec.count(); ++c)
        names << rec.fieldName(c).toUpper();
    out.start(std::move(names));
    while (q.next()) {
        for (int c = 0; c < rec.count(); ++c) {
            const QVariant v = q.value(c);
            // NULL becomes a null QString, which isNull can still tell from an empty text.
            out.append(v.isNull() ? QString() : v.toString());
        }
        out.endRow();
    }
}

long long OdbcSession::execute(const QString& sql, const Params& params)
{
    ++statements_;
    QSqlQuery q(QSqlDatabase::database(connection_));
    bindAll(q, sql, params);
    if (!q.exec())
        throw DbError(QStringLiteral("statement failed: %1\n%2").arg(q.lastError().text(), sql));
    // Qt gives -1 when the driver cannot tell the number of rows.
    return q.numRowsAffected();
}

void OdbcSession::begin()
{
    if (!QSqlDatabase::database(connection_).transaction())
        throw DbError(QStringLiteral("cannot begin a transaction"));
}

void OdbcSession::commit()
{
    if (!QSqlDatabase::database(connection_).commit())
        throw DbError(QStringLiteral("commit failed"));
}

void OdbcSession::rollback() { QSqlDatabase::database(connection_).rollback(); }

}  // namespace db
