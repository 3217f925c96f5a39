#!/usr/bin/env bash
# Writes every Qt Designer form of the program one element a line, as Designer
# saves it (the suite's SourceRules.FormsAreOneElementALine keeps them so).
# With file arguments, only those.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh qvs_format_ui >/dev/null
if (($#)); then
  ./build/tests/qvs_format_ui "$@"
else
  find app screens reports -name '*.ui' -print0 | xargs -0 ./build/tests/qvs_format_ui
fi
