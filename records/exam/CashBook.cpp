/*
 * Reads and writes the cash book rows through RIMMACAST, with EXMTYP "A" in every look-up and
 * store. AddClosedCash builds on the rest: it takes the day's stored amounts or, without a row,
 * the figure of CarriedForward, has Balance work out the result and hands it to StoreCashRow. The
 * two writers look for the row first, inside their own transaction.
 */
#include "records/exam/CashBook.h"
#include "platform/core/Amount.h"
#include "platform/db/Transaction.h"
#include "records/exam/RIMMACAST.h"

namespace closing {

qint64 Balance(qint64 carried, qint64 income, qint64 deposit)
{
    return carried + income - deposit;
}

QString LaterClosing(const QString& date)
{
    RIMMACAST later;
    return later.SelectFirstAfter(date, QStringLiteral("A")) > 0 ? later.MAGDAT.text().trimmed() : QString();
}

void DeleteCashRow(const QString& date)
{
    db::TransactionScope tx;
    RIMMACAST cash;
    if (cash.SelectByKey(date, QStringLiteral("A")) > 0)
        cash.Delete(date, QStringLiteral("A"));
    tx.commit();
}

void StoreCashRow(const QString& date, qint64 carried, qint64 income, qint64 deposit, qint64 balance,
                  const QString& remark, const QString& user)
{
    IMMACASTRow row;
    row.MAGDAT = date;
    row.EXMTYP = QStringLiteral("A");
    row.CARAMT = QString::number(carried);
    row.CAHAMT = QString::number(income);
    row.RECAMT = QString::number(deposit);
    row.BALAMT = QString::number(balance);
    row.REMARK = remark;
    row.MAGAID = user;
    db::TransactionScope tx;
    RIMMACAST cash;
    if (cash.SelectByKey(date, row.EXMTYP) > 0)
        cash.Update(row);
    else
        cash.Insert(row);
    tx.commit();
}

qint64 CarriedForward(const QString& date)
{
    RIMMACAST cash;
    if (cash.SelectLastBefore(date, QStringLiteral("A")) > 0)
        return fmt::Whole(cash.BALAMT.text());
    return 0;
}

void AddClosedCash(const QString& date, qint64 cash, const QString& user)
{
    RIMMACAST row;
    if (row.SelectByKey(date, QStringLiteral("A")) > 0) {
        // The carried amount is the one stored in the row, not read again from the row before;
        // deposit and remark are kept too. With 1000 carried, 500 income, 200 deposit and 300 of
        // new cash, income becomes 800 and the balance 1600.
        const qint64 carried = fmt::Whole(row.CARAMT.text()), income = fmt::Whole(row.CAHAMT.text()) + cash,
                     deposit = fmt::Whole(row.RECAMT.text());
        StoreCashRow(date, carried, income, deposit, Balance(carried, income, deposit), row.REMARK.text(), user);
        return;
    }
    const qint64 carried = CarriedForward(date);
    StoreCashRow(date, carried, cash, 0, Balance(carried, cash, 0), QString(), user);
}

}  // namespace closing
