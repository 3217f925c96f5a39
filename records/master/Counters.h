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

// Raises a counter to `number` when that is greater than its current one, in one
// statement: a correction by hand, or the counters the field exchange carries, which
// never set a counter back. A key without a row gets one holding `number`. True
// when the counter now holds `number`. Place "DO" and "DN" (the exchange's sides).
bool RaiseCounter(const QString& group, const QString& key, qint64 number, const QString& place = {});
