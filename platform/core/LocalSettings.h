#pragma once
// The workstation's local settings file "qvs.ini" in the data folder (the
// printer names chosen on the printer settings screen). Read afresh on every
// call, so a change made meanwhile counts at once.
#include <QString>

namespace qvs {

// Path of the file: the data folder's "qvs.ini".
QString localSettingsPath();
// The value of `key` in [section]; `fallback` when the file, section or key is missing.
QString localSetting(const QString& section, const QString& key, const QString& fallback = {});

}  // namespace qvs
