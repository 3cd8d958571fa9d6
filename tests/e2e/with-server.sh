# What the cases with the sample promotion server share, sourced by promo.sh and exit.sh with
# their arguments (CASE GAME SERVER WORK_DIR THIS_DIR): a fresh work folder, links opened by
# nothing, the failure message, and the server, started by the case and stopped at the end.
set -uo pipefail
case_name=$1 game=$2 server=$3 work=$4 here=$5
rm -rf "$work" && mkdir -p "$work"
export TUMBLEBERRY_URL_OPENER=true
server_pid=
trap '[ -n "$server_pid" ] && kill $server_pid 2>/dev/null' EXIT

fail() { echo "e2e $case_name: $*" >&2; exit 1; }

start_server() {  # start_server [server options]: on a free port; sets url
  [ -n "$server_pid" ] && { kill $server_pid; wait $server_pid 2>/dev/null; }
  rm -f "$work/port"
  "$server" --quiet --port-file "$work/port" "$@" >"$work/server.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
  [ -s "$work/port" ] || fail "the promotion server did not start: $(cat "$work/server.log")"
  url="http://127.0.0.1:$(cat "$work/port")"
}
