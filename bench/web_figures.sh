#!/usr/bin/env bash
# The browser edition's figures: file sizes raw and gzipped, the time to the title, idle CPU.
# Usage: bench/web_figures.sh [RUNS]   (after scripts/web; RUNS page loads for the medians, default 5)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/deps.bash"
site=$root/build-web/site
for f in kralovanka.wasm kralovanka.js kralovanka.data; do
  printf '%-16s %9d bytes, gzipped %9d\n' "$f" "$(stat -c %s "$site/$f")" "$(gzip -9 -c "$site/$f" | wc -c)"
done
source "$root/tests/web/serve.bash"
server=
trap '[[ -n $server ]] && kill "$server"' EXIT
serve "$site"
NODE_PATH=$(puppeteer_modules) node "$root/bench/web_figures.cjs" "http://127.0.0.1:$port/" "${1:-5}"
