#!/usr/bin/env bash
# Every file the program writes goes through platform/core/SafeFile: no other
# source of the program opens a file for writing (QFile in a write mode,
# QSaveFile, stdio or streams). Lists each line that does and fails; run by ctest.
set -uo pipefail
cd "$(dirname "$0")/.."
pattern='QSaveFile|(QIODevice|QIODeviceBase|QFile)::(WriteOnly|Append|ReadWrite|Truncate)|std::ofstream|std::fstream|\bfopen\s*\(|\bfwrite\s*\(|\bfdopen\s*\('
found=$(grep -rnE --include='*.cpp' --include='*.h' "$pattern" app platform screens records reports |
  grep -vE '^platform/core/SafeFile\.(cpp|h):' |
  grep -vE '^[^:]+:[0-9]+:\s*//')
if [[ -n "$found" ]]; then
  echo "files written past platform/core/SafeFile (use qvs::SafeFile or qvs::writeFileWhole):" >&2
  echo "$found" >&2
  exit 1
fi
echo "every file writer goes through SafeFile"
