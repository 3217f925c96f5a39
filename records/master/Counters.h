#pragma once
// Number counters of the code table: one IMOCODMT row per counter key whose
// DTLNME holds the last number issued.
#include <QString>

// Issues the next number of a counter (group "ACP", "PNO", "SPN" ...; key its DTLCOD).
// A key that has issued nothing yet gives startAfter + 1. The issue is atomic:
// two workstations never receive the same number. The counter row is written
// before the caller stores the row that uses the number, so a failed store
// leaves a gap rather than a repeated number.
qint64 IssueNumber(const QString& group, const QString& key, qint64 startAfter = 0);

// The last number a counter has issued; -1 when the key has no row.
qint64 CurrentNumber(const QString& group, const QString& key);

// Correction of a counter by hand: writes the typed number only when the row
// exists and the number is greater than the current one, in one statement.
bool RaiseCounter(const QString& group, const QString& key, qint64 number);
