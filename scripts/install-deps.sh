#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need (root; only what is missing);
# clang and its runtime build the fuzz targets (scripts/fuzz.sh); dpkg-dev (in build-essential),
# lintian and desktop-file-utils make and check the Debian package (scripts/package.sh);
# python3-openpyxl reads the tests' workbooks back as another spreadsheet reader; sqlite3
# runs the README's backup of the embedded database in its test.
set -euo pipefail
PACKAGES=(build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6sql6-odbc unixodbc-dev
  libsqlite3-dev libpq-dev postgresql libgtest-dev libgmock-dev
  libsodium-dev libxlsxwriter-dev libzint-dev fonts-nanum fonts-liberation2
  poppler-utils zbar-tools python3-openpyxl qt6-translations-l10n mold
  clang libclang-rt-14-dev lintian desktop-file-utils sqlite3)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
