#!/usr/bin/env bash
# Creates the clinic's role and database on its PostgreSQL server with what the
# program needs (UTF8, LC_COLLATE 'C', LC_CTYPE 'C.UTF-8', pg_trgm, the role's
# rights, its time zone) and prints the configuration sections of the workstations.
#
#   scripts/server-db.sh --host HOST [--port $PGPORT or 5432] [--admin-user postgres]
#       [--admin-db postgres] [--database qvsocs] [--role qvsocs]
#       [--config-host NAME] [--sslmode MODE] [--restore yes] [--time-zone Asia/Seoul]
#
# On the server itself, as the system user postgres through the server's socket
# (a Debian cluster: the role postgres has no password and logs in by peer):
#   runuser -u postgres -- scripts/server-db.sh --host /var/run/postgresql --config-host db.example
# --restore yes: the database is for pg_restore (no CreateSchema start on it).
# --time-zone: the zone every workstation dates its work in (the database's
# TimeZone); Asia/Seoul for a new database, kept as it is on one that has a zone.
# The administrator's password: PGPASSWORD, ~/.pgpass, or asked at the terminal.
# The new role's password: QVS_DB_PASSWORD, or asked at the terminal (twice).
# Neither is ever put on a command line; the role's password reaches the server
# only as its SCRAM-SHA-256 verifier, computed here by psql.
set -euo pipefail

usage() {
  sed -n '6,15p' "$0" | sed 's/^# \{0,3\}//' >&2
  exit 2
}

host="" port="${PGPORT:-5432}" admin_user=postgres admin_db=postgres database=qvsocs role=qvsocs config_host="" sslmode="" restore=no time_zone=""
while [ $# -gt 0 ]; do
  [ $# -ge 2 ] || usage
  case "$1" in
    --host) host="$2" ;;
    --port) port="$2" ;;
    --admin-user) admin_user="$2" ;;
    --admin-db) admin_db="$2" ;;
    --database) database="$2" ;;
    --role) role="$2" ;;
    --config-host) config_host="$2" ;;
    --sslmode) sslmode="$2" ;;
    --restore) restore="$2" ;;
    --time-zone) time_zone="$2" ;;
    *) usage ;;
  esac
  shift 2
done
[ -n "$host" ] || usage

say() { printf '%s\n' "$*" >&2; }
refuse() { say "$@"; exit 1; }

case "$restore" in yes | no) ;; *) refuse "--restore takes yes or no, not '$restore'." ;; esac
# A socket folder is no name a workstation can reach.
if [ -z "$config_host" ]; then
  [[ "$host" != /* ]] ||
    refuse "--host $host is the server's socket folder: give --config-host, the server's name or address as the workstations reach it (their Host line)."
  config_host="$host"
fi

# Names go into statements as they are: plain lower-case identifiers only.
for pair in "database:$database" "role:$role"; do
  [[ "${pair#*:}" =~ ^[a-z_][a-z0-9_]{0,62}$ ]] ||
    refuse "The ${pair%%:*} name '${pair#*:}' is not usable: lower-case letters, digits and '_' only, starting with a letter or '_', at most 63 characters."
done
[[ "$port" =~ ^[0-9]{1,5}$ ]] || refuse "The port '$port' is not a number."
case "$sslmode" in
  "" | disable | allow | prefer | require | verify-ca | verify-full) ;;
  *) refuse "The sslmode '$sslmode' is none of disable, allow, prefer, require, verify-ca, verify-full." ;;
esac
# A zone name goes into a statement: the characters of the zone database's names only.
[ -z "$time_zone" ] || [[ "$time_zone" =~ ^[A-Za-z][A-Za-z0-9_+/-]{0,62}$ ]] ||
  refuse "The time zone '$time_zone' is no zone name such as Asia/Seoul."
command -v psql >/dev/null || refuse "psql is not installed (Debian package postgresql-client)."
export PGCLIENTENCODING=UTF8 PGOPTIONS="-c client_min_messages=warning"

# Every statement through the administrator's connection; -w: never a password
# prompt of psql's own (the role's password may be waiting on its input).
adminq() { psql -X -w -q -v ON_ERROR_STOP=1 -h "$host" -p "$port" -U "$admin_user" "$@"; }

# How a server that asks for a password is reached without one: Debian's role
# postgres has none and logs in by peer on the socket.
peer_hint="On a Debian server the role postgres has no password: run this on the server as the system user postgres through the server's socket, e.g.
  runuser -u postgres -- $0 --host /var/run/postgresql --port $port --config-host <the server's name as the workstations reach it>
(the user postgres must be able to read this script and enter the folder it is run from)."
if ! probe="$(adminq -d "$admin_db" -Atc "SELECT 1" 2>&1)"; then
  if [[ "$probe" == *password* ]] && [ -z "${PGPASSWORD:-}" ] && [ -t 0 ]; then
    read -r -s -p "Password of $admin_user on $host: " PGPASSWORD
    echo >&2
    export PGPASSWORD
    probe="$(adminq -d "$admin_db" -Atc "SELECT 1" 2>&1)" ||
      refuse "The server $host:$port does not take $admin_user: $probe"
  elif [[ "$probe" == *password* ]]; then
    refuse "The server $host:$port does not take $admin_user: $probe
$peer_hint"
  else
    refuse "The server $host:$port does not take $admin_user: $probe"
  fi
fi

# What exists already. The database's locale cannot change after its creation:
# one made with another ctype is refused before anything is created.
existing="$(adminq -d "$admin_db" -AtF '|' -c \
  "SELECT pg_encoding_to_char(encoding), datcollate, datctype, pg_get_userbyid(datdba) FROM pg_database WHERE datname = '$database'")"
if [ -n "$existing" ]; then
  IFS='|' read -r encoding collate ctype owner <<<"$existing"
  shopt -s nocasematch
  if [ "$encoding" != UTF8 ] || [ "$collate" != C ] || ! [[ "$ctype" =~ ^C\.(UTF-8|utf8)$ ]]; then
    refuse "The database $database exists on $host:$port with encoding $encoding, LC_COLLATE '$collate' and LC_CTYPE '$ctype'.
The program needs encoding UTF8, LC_COLLATE 'C' and LC_CTYPE 'C.UTF-8': with another ctype the
trigram indexes hold no Hangul syllables and every name search reads the whole table; with another
collation the lists are sorted otherwise. A database's locale cannot be changed: nothing was done.
Make the database under another name with this command (--database), move the data with
pg_dump and pg_restore as the README says, or drop the old database first."
  fi
  shopt -u nocasematch
  # Another role's database (and tables) is not taken over.
  [ "$owner" = "$role" ] ||
    refuse "The database $database exists on $host:$port owned by the role $owner, not by $role: nothing was done.
Give --role $owner when that is the clinic's role, or make a new database under another name."
fi
# The database's time zone: the one given, else the one it has, else Asia/Seoul.
current_zone=""
[ -z "$existing" ] || current_zone="$(adminq -d "$admin_db" -Atc "SELECT split_part(c, '=', 2) FROM pg_db_role_setting s
    JOIN pg_database d ON d.oid = s.setdatabase, unnest(s.setconfig) AS c
    WHERE d.datname = '$database' AND s.setrole = 0 AND lower(c) LIKE 'timezone=%'")"
zone="${time_zone:-${current_zone:-Asia/Seoul}}"
[ "$(adminq -d "$admin_db" -Atc "SELECT COUNT(*) FROM pg_timezone_names WHERE name = '$zone'")" -gt 0 ] ||
  refuse "The server $host:$port knows no time zone '$zone' (pg_timezone_names lists those it knows): nothing was done."
role_exists="$(adminq -d "$admin_db" -Atc "SELECT 1 FROM pg_roles WHERE rolname = '$role'")"

if [ -z "$role_exists" ]; then
  password="${QVS_DB_PASSWORD:-}"
  if [ -z "$password" ]; then
    [ -t 0 ] || refuse "The role $role is new: give its password in QVS_DB_PASSWORD or run this at a terminal."
    read -r -s -p "Password of the new role $role: " password
    echo >&2
    read -r -s -p "The same password again: " again
    echo >&2
    [ "$password" = "$again" ] || refuse "The two passwords differ: nothing was done."
  fi
  [ -n "$password" ] || refuse "The role's password is empty: nothing was done."
  # psql's \password hashes on this side and sends only the verifier. Without a
  # controlling terminal (setsid) it reads the password from its input.
  if ! out="$(printf '%s\n%s\n' "$password" "$password" |
    setsid -w psql -X -w -q -1 -v ON_ERROR_STOP=1 -h "$host" -p "$port" -U "$admin_user" -d "$admin_db" \
      -c "CREATE ROLE $role LOGIN" -c "\\password $role" 2>&1)"; then
    refuse "The role $role could not be created: $(grep -v '^Enter' <<<"$out")"
  fi
  unset password again
  say "Created the role $role."
else
  say "The role $role exists: its password is left as it is."
fi

if [ -z "$existing" ]; then
  adminq -d "$admin_db" -c "CREATE DATABASE $database OWNER $role TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C.UTF-8'"
  say "Created the database $database (UTF8, LC_COLLATE 'C', LC_CTYPE 'C.UTF-8')."
fi

# The extension and the rights, made sure of on every run. The role owns the
# database and its schema public (a server before PostgreSQL 15 gives that schema
# to its bootstrap user), so the first start creates the tables; no other role
# connects.
had="$(adminq -d "$database" -AtF '|' -c "SELECT
    (SELECT COUNT(*) FROM pg_extension WHERE extname = 'pg_trgm'),
    (SELECT pg_get_userbyid(nspowner) FROM pg_namespace WHERE nspname = 'public'),
    has_database_privilege('public', current_database(), 'CONNECT')")"
adminq -d "$database" <<SQL
CREATE EXTENSION IF NOT EXISTS pg_trgm SCHEMA public;
ALTER SCHEMA public OWNER TO $role;
REVOKE ALL ON DATABASE $database FROM PUBLIC;
GRANT ALL ON DATABASE $database TO $role;
SQL
# The zone the sessions of a database made without one take: the server's own.
server_zone=""
[ -z "$existing" ] || [ -n "$current_zone" ] || server_zone="$(env -u PGTZ psql -X -w -q -h "$host" -p "$port" -U "$admin_user" -d "$database" -Atc "SHOW TimeZone")"
# Every session on the database starts in its zone, and so every workstation's
# day and time (the program reads the zone when it connects).
if [ "$current_zone" != "$zone" ]; then
  adminq -d "$admin_db" -c "ALTER DATABASE $database SET timezone TO '$zone'"
fi
if [ -n "$existing" ]; then
  if [ "$had" = "1|$role|f" ] && [ "$current_zone" = "$zone" ]; then
    say "The database $database was already made as the program needs it: nothing was changed."
  else
    say "The database $database had the right locale and owner; its pg_trgm extension, rights and time zone are now as the program needs them."
  fi
fi
if [ -n "$current_zone" ] && [ "$current_zone" != "$zone" ]; then
  say "The time zone of $database was $current_zone and is now $zone: workstations connected to it take it at their next start."
elif [ -n "$existing" ] && [ -z "$current_zone" ]; then
  say "The database $database had no time zone of its own (its sessions took the server's, $server_zone) and now has $zone: workstations connected to it take it at their next start."
fi
say "Every workstation on $database dates its work in the time zone $zone, whatever its own (--time-zone gives another)."

# Hangul counted as letters: the check the program itself makes at its start.
trgm_schema="$(adminq -d "$database" -Atc "SELECT quote_ident(n.nspname) FROM pg_extension e JOIN pg_namespace n ON n.oid = e.extnamespace WHERE e.extname = 'pg_trgm'")"
grams="$(adminq -d "$database" -Atc "SELECT COALESCE(array_length($trgm_schema.show_trgm('가나다'), 1), 0)")"
[ "$grams" -gt 0 ] || refuse "The server's LC_CTYPE 'C.UTF-8' does not count Hangul as letters on $host: the name searches would run without their index."

ssl_line="SslMode=require          ; encrypted; verify-full once each workstation holds the server's root.crt (README)"
[ -z "$sslmode" ] || ssl_line="SslMode=$sslmode"
section() {
  cat <<INI
[$1]
Engine=postgresql
Host=$config_host
Port=$port
Database=$database
User=$role
PasswordEnv=QVS_DB_PASSWORD
$ssl_line
INI
}
say ""
say "The configuration sections of every workstation (the password comes from QVS_DB_PASSWORD)."
if [ "$restore" = yes ]; then
  say "The database is for a restore: pg_restore the backup into it and ANALYZE it (README, step 6)"
  say "before any workstation starts on it, and start none on it with CreateSchema=true (the restore brings"
  say "the tables; until analyzed, the server plans the lists without knowing what the tables hold):"
else
  say "The first workstation of a new clinic adds CreateSchema=true under [QVSOCSD] for its first start:"
fi
section QVSOCSD
echo
section QVSOCS
