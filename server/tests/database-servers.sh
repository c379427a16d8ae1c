#!/usr/bin/env bash
# PostgreSQL and MariaDB for the leaderboard's tests and its load benchmark, from Debian's
# packages, each in a temporary data folder on a free loopback port, run as an ordinary user
# (nobody, when started by root: neither server runs as root).
#
#   database-servers.sh start STATE   starts both, writes STATE/servers.env for the tests
#   database-servers.sh stop STATE    stops both and removes their data
#
# servers.env holds the ports and three accounts on each server: qx_admin (creates a database
# per test), qx_migrate (server/bin/migrate) and qx_web (the service's requests). A server that
# does not start fails the start with its log. A watchdog stops both after an hour in case
# nobody calls stop (a killed test run).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
self="$here/$(basename "$0")"
action=${1:-}
state=${2:-}
[ -n "$action" ] && [ -n "$state" ] || { echo "usage: $0 start|stop STATE_FOLDER" >&2; exit 2; }
WATCHDOG_SECONDS=${QX_DATABASE_WATCHDOG_SECONDS:-3600}

# Commands the servers run as: themselves for an ordinary user, nobody for root.
as_server_user() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all -- env HOME="$data" "$@"
  else
    "$@"
  fi
}

free_port() {
  php -r '$s = stream_socket_server("tcp://127.0.0.1:0"); echo substr(strrchr(stream_socket_get_name($s, false), ":"), 1);'
}

wait_for_port() {  # port seconds server-pid
  local i
  for ((i = 0; i < $2 * 10; ++i)); do
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    kill -0 "$3" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Says why and shows the log; the start's exit trap stops whatever did start.
fail_with_log() {  # message log
  echo "database-servers: $1; its log:" >&2
  [ -f "$2" ] && sed 's/^/    /' "$2" >&2
  exit 1
}

start_postgresql() {
  local bin
  bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  [ -x "$bin/initdb" ] || fail_with_log "PostgreSQL is not installed (make deps installs it)" /dev/null
  printf '%s\n' "$admin_password" > "$data/pg-password"
  as_server_user "$bin/initdb" -D "$data/pg" -U qx_admin --pwfile="$data/pg-password" -A scram-sha-256 \
    -E UTF8 --locale=C.UTF-8 --no-sync --no-instructions > "$data/pg-init.log" 2>&1 ||
    fail_with_log "PostgreSQL's initdb failed" "$data/pg-init.log"
  as_server_user "$bin/pg_ctl" -D "$data/pg" -l "$data/pg.log" -w -t 30 -o \
    "-c listen_addresses=127.0.0.1 -p $pg_port -k $data -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
    start > /dev/null 2>&1 || fail_with_log "PostgreSQL did not start" "$data/pg.log"
}

start_mariadb() {
  local install_db server
  install_db=$(command -v mariadb-install-db || true)
  server=$(command -v mariadbd || echo /usr/sbin/mariadbd)
  [ -n "$install_db" ] && [ -x "$server" ] || fail_with_log "MariaDB is not installed (make deps installs it)" /dev/null
  as_server_user "$install_db" --no-defaults --datadir="$data/my" --auth-root-authentication-method=normal \
    --skip-test-db --skip-name-resolve > "$data/my-init.log" 2>&1 ||
    fail_with_log "mariadb-install-db failed" "$data/my-init.log"
  # The accounts come from an init file, run as the server starts, so no client needs root.
  cat > "$data/my-init.sql" <<SQL
CREATE USER 'qx_admin'@'127.0.0.1' IDENTIFIED BY '$admin_password';
GRANT ALL ON *.* TO 'qx_admin'@'127.0.0.1' WITH GRANT OPTION;
CREATE USER 'qx_migrate'@'127.0.0.1' IDENTIFIED BY '$migrate_password';
CREATE USER 'qx_web'@'127.0.0.1' IDENTIFIED BY '$web_password';
SQL
  as_server_user setsid "$server" --no-defaults --datadir="$data/my" --socket="$data/my.sock" --port="$my_port" \
    --bind-address=127.0.0.1 --skip-name-resolve --pid-file="$data/my.pid" --log-error="$data/my.log" \
    --init-file="$data/my-init.sql" --skip-log-bin --innodb-buffer-pool-size=32M \
    --innodb-flush-log-at-trx-commit=0 --innodb-doublewrite=0 --max-connections=200 \
    < /dev/null > /dev/null 2>&1 &
  wait_for_port "$my_port" 60 $! || fail_with_log "MariaDB did not start" "$data/my.log"
}

# The two accounts on PostgreSQL; MariaDB's came with its init file.
postgresql_accounts() {
  PGPASSWORD=$admin_password psql -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$pg_port" -U qx_admin -d postgres \
    -c "CREATE ROLE qx_migrate LOGIN PASSWORD '$migrate_password'" \
    -c "CREATE ROLE qx_web LOGIN PASSWORD '$web_password'" > "$data/pg-accounts.log" 2>&1 ||
    fail_with_log "the PostgreSQL accounts could not be made" "$data/pg-accounts.log"
}

stop_servers() {
  [ -n "${data:-}" ] && [ -d "$data" ] || return 0
  local pid
  if [ -f "$data/watchdog.pid" ]; then
    kill -- "-$(cat "$data/watchdog.pid")" 2>/dev/null || true
  fi
  if [ -f "$data/pg/postmaster.pid" ]; then
    pid=$(head -n 1 "$data/pg/postmaster.pid")
    kill -QUIT "$pid" 2>/dev/null || true  # immediate shutdown: the data is thrown away
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  if [ -f "$data/my.pid" ]; then
    pid=$(cat "$data/my.pid")
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -rf "$data"
  rm -f "$state/servers.env" "$state/data-folder"
}

case "$action" in
  start)
    mkdir -p "$state"
    state=$(cd "$state" && pwd)
    [ -f "$state/servers.env" ] && "$self" stop "$state"
    # Under the temporary folder, not the build folder: nobody must reach it.
    data=$(mktemp -d "${TMPDIR:-/tmp}/qx-databases.XXXXXX")
    chmod 755 "$data"
    [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$data"
    echo "$data" > "$state/data-folder"
    trap stop_servers EXIT
    password() { head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n'; }
    admin_password=$(password); migrate_password=$(password); web_password=$(password)
    pg_port=$(free_port); my_port=$(free_port)
    while [ "$my_port" = "$pg_port" ]; do my_port=$(free_port); done
    start_postgresql &
    pg_starter=$!
    start_mariadb
    wait "$pg_starter" || exit 1
    postgresql_accounts
    setsid bash -c "sleep $WATCHDOG_SECONDS; rm -f '$data/watchdog.pid'; '$self' stop '$state'" \
      < /dev/null > /dev/null 2>&1 &
    echo $! > "$data/watchdog.pid"
    cat > "$state/servers.env" <<ENV
QX_TEST_DATABASE_FOLDER=$data
QX_TEST_PGSQL_PORT=$pg_port
QX_TEST_MYSQL_PORT=$my_port
QX_TEST_ADMIN_PASSWORD=$admin_password
QX_TEST_MIGRATE_PASSWORD=$migrate_password
QX_TEST_WEB_PASSWORD=$web_password
ENV
    trap - EXIT
    echo "PostgreSQL on 127.0.0.1:$pg_port, MariaDB on 127.0.0.1:$my_port (data in $data)"
    ;;
  stop)
    data=$(cat "$state/data-folder" 2>/dev/null || true)
    case "$data" in */qx-databases.*) stop_servers ;; esac
    rm -f "$state/data-folder" "$state/servers.env"
    ;;
  *)
    echo "usage: $0 start|stop STATE_FOLDER" >&2
    exit 2
    ;;
esac
