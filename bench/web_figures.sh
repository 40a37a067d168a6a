#!/usr/bin/env bash
# The browser edition's figures: file sizes raw, gzipped and brotli'd (as the build wrote them), the
# time to the title and to "Hrát" (on the local network and at 1.6 Mbit/s), idle CPU on the title
# and in a hidden tab.
# Usage: bench/web_figures.sh [RUNS] [SITE]   (after scripts/web; RUNS page loads for the medians,
# default 5; SITE defaults to build-web/site)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/deps.bash"
site=${2:-$root/build-web/site}
size() { if [[ -e $1 ]]; then stat -c %s "$1"; else echo -; fi; }
total=0 total_br=0
for f in kralovanka.wasm kralovanka.js kralovanka.data index.html; do
  printf '%-16s %9d bytes, gzip %9s, brotli %9s\n' "$f" "$(size "$site/$f")" "$(size "$site/$f.gz")" "$(size "$site/$f.br")"
  total=$((total + $(size "$site/$f")))
  [[ -e $site/$f.br ]] && total_br=$((total_br + $(size "$site/$f.br")))
done
echo "on the wire: $total bytes uncompressed, $total_br with brotli"
NODE_PATH=$(puppeteer_modules) node "$root/bench/web_figures.cjs" "$site" "${1:-5}"
