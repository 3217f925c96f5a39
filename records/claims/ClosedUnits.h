#pragma once
// The daily closing's part in a cancel of insurer claim units and of the sales
// ledger's deposits: what the closing closed is not cancelled until that day's
// closing is undone.
#include "platform/core/Refused.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace claims {

// The day of a closing stamp MAGDAT as "yyyy-MM-dd"; the stamp itself when it
// holds no date.
QString closingDay(const QString& MAGDAT);

// The refusal, in the clerk's words, naming each unit read (`names` and MAGDAT,
// one element a unit) that the daily closing closed; none when every one is open.
// A unit is named as its list names it: by URQNUM under "청구단위", a
// hand-registered unit (whose URQNUM is a day) by its REQNUM under "청구번호".
std::optional<qvs::Refused> closedUnitsRefusal(const QStringList& names, const QStringList& MAGDAT,
                                               const QString& caption = QStringLiteral("청구단위"));

// The refusal of a cancel of deposit RECNUM of RECDAT that the daily closing closed
// (its stamp MAGDAT); none while it is open.
std::optional<qvs::Refused> closedDepositRefusal(const QString& RECNUM, const QString& RECDAT, const QString& MAGDAT);

// Inside the open transaction: holds the current deposits of the invoice (TAXDAT
// in `key`, TAXNUM in `number`) or of the claim unit (REQKND, REQNUM, URQNUM) and
// names each one the daily closing closed, as closedDepositRefusal names it.
QStringList HoldClosedDeposits(bool invoice, const QString& REQKND, const QString& key, const QString& number);

// Inside the open transaction, after the claim's head is held: holds the claim's
// current units (only URQNUM when given) and refuses as closedUnitsRefusal.
std::optional<qvs::Refused> ClosedUnitRefusal(const QString& REQKND, const QString& REQNUM, const QString& URQNUM);

}  // namespace claims
