/*
 * Supplies small rules as values or SQL text for other records' statements. The write condition is
 * built on the read condition, so both agree on what open and closed mean.
 */
#include "records/visit/VisitRules.h"
#include "records/visit/RIMRESVMT.h"
#include <QDate>
#include "platform/db/Errors.h"

QString BilledWorkplace(const QString& natitp, const QString& custcd)
{
    return natitp == QLatin1String("Y") ? QStringLiteral("H2347") : custcd;
}

QString FirstRoundWindowStart(const QString& orddat)
{
    const QDate d = QDate::fromString(orddat, QStringLiteral("yyyyMMdd"));
    if (orddat.size() != 8 || !d.isValid())
        throw db::ConversionError(QStringLiteral("검진일자가 올바르지 않습니다."),
                                  QStringLiteral("'%1' is not an examination date YYYYMMDD").arg(orddat));
    // Fixed at 365 days, not a calendar year: 20240301 gives 20230302, because 29 February lies
    // between.
    return d.addDays(-365).toString(QStringLiteral("yyyyMMdd"));
}

QString ClosingReadCondition(const db::Dialect& d, const QString& state, const QString& column)
{
    if (state == QLatin1String("I"))
        return d.isEmpty(column);
    // NULL and blank dates both fail this comparison, so just rows with a real stamp count as
    // closed.
    if (state == QLatin1String("D"))
        return column + QLatin1String("   > ' '");
    return {};
}

QString ClosingWriteCondition(const db::Dialect& d, const QString& state, const char* operation, const QString& column)
{
    const QString c = ClosingReadCondition(d, state, column);
    // An empty condition would let the write reach rows in either state, so it is refused here.
    if (c.isEmpty())
        throw db::DbError(
            QStringLiteral("%1: closing state '%2' is neither \"I\" (close) nor \"D\" (reopen); nothing was changed")
                .arg(QLatin1String(operation), state));
    return c;
}

void ClosedMoneyCondition(db::Query& q, const QString& owner, const QStringList& also, const QString& orddat,
                          const QString& orddt2, const QString& exmtyp, const QString& closed, const QString& where)
{
    // The text starts with AND, so the caller's query must already have a condition in front of
    // it.
    q << "   AND EXISTS (SELECT 1 FROM IMMAGAMT M"
      << "                WHERE M.ORDDAT >= :ORDDAT"
      << "                  AND M.ORDDAT <= :ORDDT2"
      << "                  AND (M.CASAMT <> 0 OR M.CARAMT <> 0)"
      << "                  AND M.MAGDAT = :CLOSED";
    q.opt(exmtyp, "                  AND M.EXMTYP = :EXMTYP");
    QStringList same = {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ"};
    // Each name in `also` is spliced into the SQL for both sides, so it must be a column of
    // IMMAGAMT and of `owner`.
    same << also;
    for (const QString& c : same)
        q << QStringLiteral("                  AND M.%1 = %2.%1").arg(c, owner);
    if (!where.isEmpty())
        q << "                  AND " + where;
    q << "              )";
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2).bind("CLOSED", closed);
}
