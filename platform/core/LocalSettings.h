#pragma once
// The workstation's local settings file "qvs.ini" in the data folder (the
// printer names chosen on the printer settings screen). Read afresh on every
// call, so a change made meanwhile counts at once.
#include <QString>

namespace qvs {

struct FileWriteFailure;

// Path of the file: the data folder's "qvs.ini".
QString localSettingsPath();
// The value of `key` in [section]; `fallback` when the file, section or key is
// missing, or the file cannot be read whole.
QString localSetting(const QString& section, const QString& key, const QString& fallback = {});
// Writes `key` = `value` into [section], creating the file, the section or the
// key when missing; every other line stays as it was, and the file keeps its
// encoding (code page 949 or UTF-8; a new file is UTF-8). The old file is
// replaced only by a complete one. False when it cannot be read whole or
// written (or the key or value holds a line break), with why in *failure when given.
bool writeLocalSetting(const QString& section, const QString& key, const QString& value,
                       FileWriteFailure* failure = nullptr);

}  // namespace qvs
