#pragma once
#include "platform/db/Declare.h"

// The closing sums IMMASUMT: per closing date (the examination date of the summed
// visits), checkup form, workplace and checkup kind (held in PKGCOD) the number
// of examinees MAGCNT (text) and the sums of the package, workplace, corporation
// and added amounts, with the cash and card amounts and the closing user.
// clang-format off
#define IMMASUMT_COLUMNS(X)                                                                                    \
    X(MAGDAT, T8) X(EXMTYP, T10) X(CUSTCD, T10) X(PKGCOD, T50) X(MAGCNT, T10) X(PKGAMT, N) X(CSTAMT, N)       \
    X(INSAMT, N) X(CADAMT, N) X(PADAMT, N) X(CASAMT, N) X(CARAMT, N) X(REMARK, T200) X(MAGAID, T20)
// clang-format on
QVS_DECLARE_TABLE(IMMASUMT, IMMASUMT_COLUMNS);

// The closing sums record class. Writers convert the seven amounts to numbers
// before anything runs (db::ConversionError for an empty or non-numeric one);
// MAGCNT is stored as given. They return 0.
class RIMMASUMT : public IMMASUMTRecord {
public:
    int SelectByKey(const QString& MAGDAT, const QString& EXMTYP, const QString& CUSTCD, const QString& PKGCOD);
    // Every column of the row, with the entry stamps. Place "DN" reaches the copy
    // database (G_DbNameCopy).
    int Insert(const Row& row, const QString& place = {});
    // Every column but the key, by the row's key, with the edit stamps.
    int Update(const Row& row);
};
