#pragma once
// The workplace screen's checks and writes: a save with its contract packages and
// a delete with everything the workplace owns, each one call in one transaction.
#include "records/master/RIMCUSTMT.h"

#include "platform/core/Refused.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace ima060 {

// Checks a workplace as the screen read it: the first check it fails, with the
// control to focus. MANCNT, WOMCNT and DISRAT hold the typed
// texts (thousands separators allowed), STADAT and ENDDAT the digits of the dates.
// On success the counts are rewritten as plain whole numbers ("12") and an empty
// discount rate as "0".
std::optional<qvs::Refused> CheckWorkplace(IMCUSTMTRow& row);

// The code the new-code button offers: the highest "H" code plus one. Nothing is
// written, and nothing is held: the save draws its own.
QString ProposedCode();

struct SavedWorkplace {
    QString code;
    bool inserted = false;
    int packagesAdded = 0;
};

// Stores a workplace (type "1") with the year's current packages of the kinds it
// does not yet hold, all or nothing. With `proposed` the code is drawn at the save
// (a workplace stored meanwhile under the offered code is never touched) and an
// empty CSTCD2 or one naming the offered code bills the workplace to itself under
// the code drawn. Without it, the row is inserted when its code is missing, else
// updated keeping JUGTYP, CADAMT and the second contact person.
SavedWorkplace SaveWorkplace(IMCUSTMTRow row, bool proposed, const QString& year, const QStringList& kinds);

// Why a workplace may not be deleted (a visit or a claim names it); none when it may.
std::optional<qvs::Refused> DeleteRefusal(const QString& CUSTCD);

// Deletes a workplace with its contract packages, package groups with their members
// and counter, extra items and yearly amounts of every year, all or nothing. A
// workplace that a visit or a claim names is left whole: its refusal is thrown
// (db::Refusal).
void DeleteWorkplace(const QString& CUSTCD);

}  // namespace ima060
