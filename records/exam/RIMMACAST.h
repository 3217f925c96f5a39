#pragma once
#include "platform/db/Declare.h"

// The daily cash book IMMACAST: per closing date (EXMTYP "A" in-house) the amount
// carried over from the previous closing day, the day's income, the amount
// deposited and the day's balance, with the closing user.
// clang-format off
#define IMMACAST_COLUMNS(X)                                                                                    \
    X(MAGDAT, T8) X(EXMTYP, T10) X(CARAMT, N) X(CAHAMT, N) X(RECAMT, N) X(BALAMT, N) X(REMARK, T200)          \
    X(MAGAID, T20)
// clang-format on
QVS_DECLARE_TABLE(IMMACAST, IMMACAST_COLUMNS);

// The cash book record class. Writers convert the four amounts to numbers before
// anything runs (db::ConversionError for an empty or non-numeric one) and return 0.
class RIMMACAST : public IMMACASTRecord {
public:
    int SelectByKey(const QString& MAGDAT, const QString& EXMTYP);
    // The rows of the form closed from MAGDAT to MAGDT2, both included, newest first.
    int ListByDateRange(const QString& MAGDAT, const QString& MAGDT2, const QString& EXMTYP, const QString& Spare = {});
    // The newest row of the form closed before MAGDAT: the balance a day carries
    // over, whichever working days in between have no row.
    int SelectLastBefore(const QString& MAGDAT, const QString& EXMTYP);
    // The oldest row of the form closed after MAGDAT.
    int SelectFirstAfter(const QString& MAGDAT, const QString& EXMTYP);
    // Every column of the row, with the entry stamps. Place "DN" reaches the copy
    // database (G_DbNameCopy).
    int Insert(const Row& row, const QString& place = {});
    // Every column but the key, by the row's key, with the edit stamps.
    int Update(const Row& row);
    // Place "DN".
    int Delete(const QString& MAGDAT, const QString& EXMTYP, const QString& place = {});
};
