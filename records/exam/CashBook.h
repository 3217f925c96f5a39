#pragma once
// The cash book of the daily closing over IMMACAST (EXMTYP "A", in-house): each
// closing day's row carries the balance of the row before it, in whole won. A day
// with a row is closed; the chain is read here and written by the closing's run
// and the cash panel of the closing screen.
#include <QString>
#include <QtGlobal>

namespace closing {

// carried forward + income - deposit.
qint64 Balance(qint64 carried, qint64 income, qint64 deposit);
// The first day after date with a cash-receipt closing row; empty when there is none.
QString LaterClosing(const QString& date);
// Deletes the cash-receipt closing row of date ("A"), if any.
void DeleteCashRow(const QString& date);
// Inserts or updates the row of date ("A") in one transaction.
void StoreCashRow(const QString& date, qint64 carried, qint64 income, qint64 deposit, qint64 balance,
                  const QString& remark, const QString& user);
// The last balance stored before date, whichever working days in between have no
// row; 0 before the first.
qint64 CarriedForward(const QString& date);
// The day's row as a closing of its payments writes it: the cash it closed added
// to the day's income (a new row carries the balance before it).
void AddClosedCash(const QString& date, qint64 cash, const QString& user);

}  // namespace closing
