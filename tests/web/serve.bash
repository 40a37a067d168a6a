# Sourced: serve FOLDER starts python's web server for FOLDER on 127.0.0.1 and a free port, and sets
# $server (its process) and $port. The caller stops it (kill "$server").
serve() {
  local log
  log=$(mktemp)
  python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$1" >"$log" 2>&1 &
  server=$!
  port=
  for _ in $(seq 100); do
    port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$log" | head -n 1)
    [[ -n $port ]] && break
    sleep 0.1
  done
  [[ -n $port ]] || { echo "the web server did not start: $(cat "$log")" >&2; rm -f "$log"; return 1; }
  rm -f "$log"
}
