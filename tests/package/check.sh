#!/usr/bin/env bash
# Checks the Debian package scripts/package.sh made of a build (ctest's Package.Build):
#   tests/package/check.sh CHECK BUILD_DIR
# CHECK: Lintian, Contents, Depends, Hardening (the program compiled as Debian compiles
# its packages), Start (the program of the extracted package on a fresh home),
# InstalledRoot (installed with dpkg into a temporary root over an older version: the
# server command and the program from there).
set -euo pipefail
check="$1"
build="$(cd "$2" && pwd)"
source="$(cd "$(dirname "$0")/../.." && pwd)"
version="$("$build/qvs" --version | sed -n 's/^qvs //p')"
deb="$build/qvs_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAIL: no package $deb (Package.Build makes it)"; exit 1; }
work="$(mktemp -d)"
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The program in $1 started offscreen on the home $2 (no QVS_CONFIG), until its login
# window is drawn: Qt's painting log names the window (TZORLOGIN) drawn as a top level.
start_to_login() {
  local program="$1" home="$2" log="$work/start.log"
  mkdir -p "$home"
  env -u QVS_CONFIG -u QVS_ADMIN_ID -u QVS_ADMIN_PASSWORD HOME="$home" XDG_RUNTIME_DIR="$work" \
    QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.widgets.painting=true" \
    "$program" >"$work/start.out" 2>"$log" &
  pid=$!
  for _ in $(seq 1 300); do
    grep -q 'top level TZORLOGIN' "$log" && break
    kill -0 "$pid" 2>/dev/null || { cat "$work/start.out" "$log" | grep -v '^qt\.widgets' | tail -20; fail "$program ended before its login window"; }
    sleep 0.1
  done
  grep -q 'top level TZORLOGIN' "$log" || fail "$program showed no login window in 30 s"
  kill "$pid"; wait "$pid" 2>/dev/null || true; pid=
  # Qt's own texts in Korean: the start finds Qt's translations.
  ! grep -q 'qt6-translations-l10n' "$log" || fail "the program found no Korean translations of Qt"
  grep -v '^qt\.\|^This plugin does not support\|^QStandardPaths' "$log" >&2 || true
}

case "$check" in
Lintian)
  # Errors and warnings fail, and of the notes those of a program built without
  # Debian's hardening; the other notes are shown.
  lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" | tee "$work/lintian" ||
    fail "lintian reports an error or a warning"
  ! grep -E '^[EWI]: qvs: hardening-' "$work/lintian" || fail "lintian finds the program built without hardening"
  ;;

Contents)
  dpkg-deb --contents "$deb" >"$work/contents"
  cat "$work/contents"
  for f in ./usr/bin/qvs ./usr/share/qvs/server-db.sh ./usr/share/applications/qvs.desktop \
    ./usr/share/icons/hicolor/scalable/apps/qvs.svg ./usr/share/doc/qvs/copyright ./usr/share/doc/qvs/changelog.gz \
    ./usr/share/doc/qvs/README.md.gz ./usr/share/man/man1/qvs.1.gz; do
    grep -q " $f\$" "$work/contents" || fail "the package holds no $f"
  done
  # Every file in the package's own folders (or the desktop's shared ones), owned by root.
  awk '$1 !~ /^d/ {print $6}' "$work/contents" | while read -r f; do
    case "$f" in
    ./usr/bin/qvs | ./usr/share/qvs/* | ./usr/share/doc/qvs/* | ./usr/share/applications/qvs.desktop | \
      ./usr/share/icons/hicolor/*/apps/qvs.* | ./usr/share/man/man1/qvs.1.gz) ;;
    *) fail "$f is outside the package's folders" ;;
    esac
  done
  awk '$2 != "root/root" {print; bad=1} END {exit bad}' "$work/contents" || fail "files not owned by root"
  for f in ./usr/bin/qvs ./usr/share/qvs/server-db.sh; do
    grep -q "^-rwxr-xr-x .* $f\$" "$work/contents" || fail "$f is not executable by everyone"
  done
  # The server's command is the checkout's, as the README's steps run it.
  dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/qvs/server-db.sh | cmp - "$source/scripts/server-db.sh" ||
    fail "the package's server-db.sh is not scripts/server-db.sh"
  # The guide is the checkout's README, and the manual page says where it is.
  dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/qvs/README.md.gz | gzip -dc | cmp - "$source/README.md" ||
    fail "the package's README.md.gz is not the checkout's README.md"
  dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man1/qvs.1.gz | gzip -dc >"$work/qvs.1"
  grep -q '^\.I /usr/share/doc/qvs/README\.md\.gz$' "$work/qvs.1" ||
    fail "the manual page does not name /usr/share/doc/qvs/README.md.gz"
  # The copyright file in Debian's machine-readable form: the project's copyright (years
  # and holder) and licence, for every file.
  dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/qvs/copyright >"$work/copyright"
  cat "$work/copyright"
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$work/copyright" &&
    grep -qx 'Files: \*' "$work/copyright" && grep -qE '^Copyright: [0-9]{4}(-[0-9]{4})? \S' "$work/copyright" &&
    grep -qE '^License: \S' "$work/copyright" || fail "the copyright file names no copyright or licence of every file"
  # The menu entry: a Korean name, the shipped program and icon.
  dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/qvs.desktop >"$work/qvs.desktop"
  grep -qx 'Name=QVS 건강검진' "$work/qvs.desktop" || fail "the menu entry's name is not Korean"
  grep -qx 'Name\[ko\]=QVS 건강검진' "$work/qvs.desktop" || fail "the menu entry has no Name[ko]"
  grep -qx 'Exec=qvs' "$work/qvs.desktop" || fail "the menu entry starts another program"
  grep -qx 'Icon=qvs' "$work/qvs.desktop" || fail "the menu entry names another icon"
  desktop-file-validate "$work/qvs.desktop" || fail "the menu entry is not valid"
  ;;

Depends)
  depends="$(dpkg-deb -f "$deb" Depends)"
  echo "Depends: $depends"
  names="$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/:.*//; s/ //g' | grep -v '^$')"
  # Nothing of the build: no development package, compiler, build tool or test library.
  ! grep -E -- '-dev$|^(gcc|g\+\+|cpp|clang|cmake|ninja-build|make|ccache|pkg-config|mold|build-essential|libgtest|libgmock|googletest|postgresql)(-|$)' <<<"$names" ||
    fail "Depends names a package of the build"
  # What the program loads at run time.
  for p in libqt6sql6-odbc fonts-nanum fonts-liberation2 qt6-translations-l10n; do
    grep -qx "$p" <<<"$names" || fail "Depends does not name $p"
  done
  # The package of every library the program links, and of the platform plugins it loads.
  dpkg-deb -x "$deb" "$work/root"
  libs="$(objdump -p "$work/root/usr/bin/qvs" | awk '/NEEDED/ {print $2}')"
  for lib in $libs; do
    # ldd gives "name => path", the dynamic loader by its path alone.
    path="$(ldd "$work/root/usr/bin/qvs" | awk -v l="$lib" '$1 == l {print $3} $1 ~ ("/" l "$") {print $1}')"
    [ -n "$path" ] || fail "$lib is not found on this machine"
    owner="$(dpkg -S "$(realpath "$path")" 2>/dev/null || dpkg -S "${path#/usr}" 2>/dev/null || dpkg -S "/usr$path")"
    owner="${owner%%:*}"
    grep -qx "$owner" <<<"$names" || fail "Depends does not name $owner, the package of $lib"
  done
  # The package of each file the program loads by name: the platform plugins, the ODBC
  # driver, Qt's Korean translations and the fonts the forms are drawn with.
  plugins="$(dirname "$(dirname "$(dpkg -L libqt6gui6 | grep '/platforms/libqxcb.so$')")")"
  loaded=("$plugins/platforms/libqxcb.so" "$plugins/platforms/libqoffscreen.so" "$plugins/sqldrivers/libqsqlodbc.so"
    /usr/share/qt6/translations/qtbase_ko.qm)
  for family in NanumGothicCoding NanumGothic "Liberation Sans"; do
    loaded+=("$(fc-match -f '%{file}' "$family")")
  done
  for file in "${loaded[@]}"; do
    owner="$(dpkg -S "$file" 2>/dev/null)" || fail "no package holds $file"
    grep -qx "${owner%%:*}" <<<"$names" || fail "Depends does not name ${owner%%:*}, the package of $file"
  done
  ;;

Hardening)
  # What dpkg-buildflags' hardening gives the program: a position-independent program,
  # its relocations read-only (relro) and bound at its start (bindnow), fortified
  # functions and the stack protector.
  dpkg-deb -x "$deb" "$work/root"
  program="$work/root/usr/bin/qvs"
  # Read whole first: grep -q ends early, and pipefail would take readelf's broken pipe for a failure.
  readelf -hlW "$program" >"$work/headers"
  readelf -dW "$program" >"$work/dynamic"
  readelf --dyn-syms -W "$program" >"$work/symbols"
  grep -qE 'Type: +DYN' "$work/headers" || fail "the program is not position-independent (PIE)"
  grep -qE '\(FLAGS_1\).*\bPIE\b' "$work/dynamic" || fail "the program is not marked PIE"
  grep -q 'GNU_RELRO' "$work/headers" || fail "the program has no read-only relocations (relro)"
  grep -qE '\(BIND_NOW\)|\(FLAGS_1\).*\bNOW\b' "$work/dynamic" ||
    fail "the program's symbols are not bound at its start (bindnow)"
  grep -qE ' __[a-z_]+_chk(@|$)' "$work/symbols" || fail "the program calls no fortified function"
  grep -q ' __stack_chk_fail' "$work/symbols" || fail "the program has no stack protector"
  ;;

Start)
  dpkg-deb -x "$deb" "$work/root"
  answer="$("$work/root/usr/bin/qvs" --version)"
  [ "$answer" = "qvs $(dpkg-deb -f "$deb" Version)" ] || fail "--version says '$answer', the package $(dpkg-deb -f "$deb" Version)"
  start_to_login "$work/root/usr/bin/qvs" "$work/home"
  # The first start wrote the configuration and the embedded databases in the fresh home.
  [ -f "$work/home/.config/qvs/qvs.conf" ] || fail "no configuration file in the fresh home"
  [ -f "$work/home/QVS/db/inhouse.sqlite" ] || fail "no embedded database in the fresh home's data folder"
  ;;

InstalledRoot)
  # An older version first, then this one over it, as apt upgrades a workstation.
  dpkg-deb -R "$deb" "$work/old"
  sed -i 's/^Version: .*/Version: 00.00.00.01/' "$work/old/DEBIAN/control"
  dpkg-deb --root-owner-group --build "$work/old" "$work/old.deb" >/dev/null
  target="$work/target"
  mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates"
  touch "$target/var/lib/dpkg/status"
  install_deb() { dpkg --root="$target" --force-depends --force-not-root --no-triggers -i "$1" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg could not install $1"; }; }
  install_deb "$work/old.deb"
  start_to_login "$target/usr/bin/qvs" "$work/home"
  conf="$(sha256sum <"$work/home/.config/qvs/qvs.conf")"
  mkdir -p "$work/home/QVS/excel"
  echo 'a file of the clinic' >"$work/home/QVS/excel/kept.txt"
  install_deb "$deb"
  grep -q "Unpacking qvs (.*) over (00.00.00.01)" "$work/dpkg.log" || { cat "$work/dpkg.log"; fail "not installed as an upgrade"; }
  [ "$(dpkg-query --admindir="$target/var/lib/dpkg" -W -f '${Version}' qvs)" = "$(dpkg-deb -f "$deb" Version)" ] ||
    fail "the upgraded root does not hold this version"
  # The server's command from the root.
  set +e
  "$target/usr/share/qvs/server-db.sh" --help >"$work/server.out" 2>&1
  code=$?
  set -e
  cat "$work/server.out"
  [ "$code" -eq 2 ] && grep -q -- '--host HOST' "$work/server.out" && grep -q -- '--config-host' "$work/server.out" ||
    fail "server-db.sh --help did not print its usage (exit $code)"
  # The program from the root: its help, and its start on the configuration kept over the upgrade.
  env -u QVS_CONFIG HOME="$work/home" "$target/usr/bin/qvs" --help | tee "$work/help.out"
  grep -q QVS_CONFIG "$work/help.out" && grep -qx "  지금: $work/home/.config/qvs/qvs.conf" "$work/help.out" &&
    grep -qx "  지금: $work/home/QVS" "$work/help.out" || fail "qvs --help names not the configuration and data folder in use"
  start_to_login "$target/usr/bin/qvs" "$work/home"
  [ "$(sha256sum <"$work/home/.config/qvs/qvs.conf")" = "$conf" ] || fail "the upgrade changed the configuration file"
  [ -f "$work/home/QVS/excel/kept.txt" ] && [ -f "$work/home/QVS/db/inhouse.sqlite" ] ||
    fail "the upgrade lost a file of the data folder"
  ;;

*) fail "no check $check" ;;
esac
echo "PASS: $check"
