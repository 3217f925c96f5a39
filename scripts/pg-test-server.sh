#!/usr/bin/env bash
# Starts a private PostgreSQL server for the tests (socket and data under $PGTEST_DIR)
# and prints the libpq connection text. "stop" stops it.
set -euo pipefail
PGTEST_DIR="${PGTEST_DIR:-/tmp/qvs-pgtest}"
PGTEST_PORT="${PGTEST_PORT:-55432}"
PGBIN="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
[ -x "$PGBIN/initdb" ] || { echo "PostgreSQL server binaries not found" >&2; exit 1; }
as_pg() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
if [ "${1:-start}" = stop ]; then
  as_pg "$PGBIN/pg_ctl" -D "$PGTEST_DIR/data" -m fast stop >/dev/null 2>&1 || true
  exit 0
fi
mkdir -p "$PGTEST_DIR"
[ "$(id -u)" -eq 0 ] && chown postgres:postgres "$PGTEST_DIR"
ready() { "$PGBIN/pg_isready" -q -h "$PGTEST_DIR" -p "$PGTEST_PORT" -t 5; }
if ! { as_pg "$PGBIN/pg_ctl" -D "$PGTEST_DIR/data" status >/dev/null 2>&1 && ready; }; then
  # A server that is not running, or not answering, starts on a new cluster: the
  # data of one that was killed (fsync is off) may be damaged, and its recovery
  # can take minutes.
  as_pg "$PGBIN/pg_ctl" -D "$PGTEST_DIR/data" -m immediate -t 10 stop >/dev/null 2>&1 || true
  rm -rf "$PGTEST_DIR/data" "$PGTEST_DIR/server.log" "$PGTEST_DIR"/.s.PGSQL.*
  as_pg "$PGBIN/initdb" -D "$PGTEST_DIR/data" -U postgres -A trust -E UTF8 --locale=C >/dev/null
  if ! as_pg "$PGBIN/pg_ctl" -D "$PGTEST_DIR/data" -l "$PGTEST_DIR/server.log" -w -t 120 \
    -o "-p $PGTEST_PORT -k $PGTEST_DIR -c listen_addresses='' -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=300" \
    start >/dev/null; then
    echo "the PostgreSQL test server did not start; the end of $PGTEST_DIR/server.log:" >&2
    tail -n 20 "$PGTEST_DIR/server.log" >&2 || true
    exit 1
  fi
fi
# Byte-order collation as SQLite's; a character class that counts Hangul as letters,
# so the trigram indexes hold the syllables of names.
pgq() { psql -h "$PGTEST_DIR" -p "$PGTEST_PORT" -U postgres -d postgres "$@"; }
ctype="$(pgq -Atc "SELECT datctype FROM pg_database WHERE datname='qvs_test'")"
if [ -n "$ctype" ] && [ "$ctype" != "C.UTF-8" ]; then
  pgq -qc "DROP DATABASE qvs_test WITH (FORCE)" >/dev/null
  ctype=""
fi
if [ -z "$ctype" ]; then
  pgq -qc "CREATE DATABASE qvs_test TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C.UTF-8'" >/dev/null
fi
echo "host=$PGTEST_DIR port=$PGTEST_PORT dbname=qvs_test user=postgres"
