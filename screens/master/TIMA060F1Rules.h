#pragma once
// The workplace screen's checks and writes: a save with its contract packages and
// a delete with everything the workplace owns, each one call in one transaction.
#include "records/master/RIMCUSTMT.h"

#include <QString>
#include <QStringList>

namespace ima060 {

// The first check a workplace fails: its message and the control to focus.
struct Refusal {
    QString message;
    QString focus;
    bool refused() const { return !message.isEmpty(); }
};

// Checks a workplace as the screen read it. MANCNT, WOMCNT and DISRAT hold the typed
// texts (thousands separators allowed), STADAT and ENDDAT the digits of the dates.
// On success the counts are rewritten as plain whole numbers ("12") and an empty
// discount rate as "0".
Refusal CheckWorkplace(IMCUSTMTRow& row);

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

// Why a workplace may not be deleted (a visit or a claim names it); empty when it may.
QString DeleteRefusal(const QString& CUSTCD);

// Deletes a workplace with its contract packages, package groups with their members
// and counter, extra items and yearly amounts of every year, all or nothing. A
// workplace that a visit or a claim names is left whole: the refusal comes back.
// Empty when deleted.
QString DeleteWorkplace(const QString& CUSTCD);

}  // namespace ima060
