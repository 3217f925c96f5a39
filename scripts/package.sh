#!/usr/bin/env bash
# Makes the Debian 12 package qvs_<version>_amd64.deb of a build: what the CMake
# install rules put under /usr (the program, the server's database command under
# /usr/share/qvs, the desktop's menu entry and icon) and the README under
# /usr/share/doc/qvs, depending on the packages of the shared libraries it links
# (dpkg-shlibdeps) and of what it loads at run time. The build compiles with the
# flags of dpkg-buildflags (packaging/BuildFlags.cmake), as Debian's packages are.
#
#   scripts/package.sh              installs what is missing, builds the program, writes build/qvs_<version>_amd64.deb
#   scripts/package.sh --built DIR  packages the build in DIR as it is, into DIR
#
# A workstation or the server installs it with `apt install ./qvs_<version>_amd64.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --built ]; then
  [ $# -eq 2 ] || { echo "usage: scripts/package.sh [--built BUILD_DIR]" >&2; exit 2; }
  build="$2"
else
  ./scripts/install-deps.sh
  ./scripts/build.sh qvs
  build=build
fi
build="$(cd "$build" && pwd)"

# The program's one version (QVS_VERSION of CMakeLists.txt), as the program says it.
version="$("$build/qvs" --version | sed -n 's/^qvs //p')"
[[ "$version" =~ ^[0-9]{2}(\.[0-9]{2}){3}$ ]] || { echo "$build/qvs --version gave no version" >&2; exit 1; }
arch="$(dpkg --print-architecture)"

# Loaded at run time, so no shared-library dependency names them: Qt's ODBC driver
# (Engine=oracle and tsql), the fonts the forms are drawn with (굴림체 and 굴림 with
# Nanum, Arial with Liberation) and Qt's Korean translations. SQLite and PostgreSQL
# are linked (libsqlite3, libpq); Qt's xcb platform plugin is libqt6gui6's.
runtime="libqt6sql6-odbc, fonts-nanum, fonts-liberation2, qt6-translations-l10n"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
root="$work/debian/qvs"
umask 022
DESTDIR="$root" cmake --install "$build" --prefix /usr --strip >/dev/null
# What dh_strip leaves out besides the symbols: the compiler's notes.
strip --remove-section=.comment --remove-section=.note "$root/usr/bin/qvs"
gzip -9n "$root/usr/share/man/man1/qvs.1"
docs="$root/usr/share/doc/qvs"
# The guide on the machine: the manual page names it.
gzip -9nc README.md >"$docs/README.md.gz"
printf 'qvs (%s) stable; urgency=medium\n\n  * Version %s.\n\n -- %s  %s\n' "$version" "$version" \
  "QVS developers <qvs@example.org>" "$(date -R)" | gzip -9n >"$docs/changelog.gz"
chmod -R u=rwX,go=rX "$root"

printf 'Source: qvs\n\nPackage: qvs\nArchitecture: %s\n' "$arch" >"$work/debian/control"
shlibs="$(cd "$work" && dpkg-shlibdeps -O -e debian/qvs/usr/bin/qvs 2>/dev/null | sed -n 's/^shlibs:Depends=//p')"
[ -n "$shlibs" ] || { echo "dpkg-shlibdeps found no library of the program" >&2; exit 1; }

mkdir -p "$root/DEBIAN"
(cd "$root" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
cat >"$root/DEBIAN/control" <<CONTROL
Package: qvs
Version: $version
Architecture: $arch
Maintainer: QVS developers <qvs@example.org>
Installed-Size: $(du -sk --exclude=DEBIAN "$root" | cut -f1)
Depends: $shlibs, $runtime
Suggests: postgresql-client, sqlite3
Section: misc
Priority: optional
Description: occupational-medicine health-checkup client (QVS 건강검진)
 The desktop client of a health-checkup service: reservation, reception,
 payments, results, judgement, reports, workplace billing, national-insurance
 claim files, statistics and the daily closing, on its embedded SQLite
 databases or on the clinic's PostgreSQL server.
 .
 /usr/share/qvs/server-db.sh prepares the clinic's PostgreSQL database.
CONTROL
chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

deb="$build/qvs_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Zxz --build "$root" "$work/qvs.deb" >/dev/null
mv -f "$work/qvs.deb" "$deb"
echo "$deb"
