#!/usr/bin/env bash
# Runs browser_test.cjs: first the same clicks headless (browser.replay, save_fails.replay) for the
# pictures the page must show, then the site in headless Chromium (served by site_server.cjs).
# Usage: run_browser_test.sh REPLAY GAME_DIR SITE_DIR NODE_MODULES OUT_DIR
set -euo pipefail
replay=$1 game=$2 site=$3 modules=$4 out=$5
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/reference" "$out"
for f in data.dat intro.mod music1.mod music2.mod music3.mod music4.mod; do ln -s "$game/$f" "$work/reference/$f"; done
(cd "$work/reference" && "$replay" "$here/browser.replay" -nosound >"$work/replay.log") || {
  cat "$work/replay.log"
  exit 1
}
# A folder where the save should go makes the save fail.
rm -f "$work/reference/save.ulo"
mkdir "$work/reference/save.ulo"
(cd "$work/reference" && "$replay" "$here/save_fails.replay" -nosound >"$work/replay.log") || {
  cat "$work/replay.log"
  exit 1
}

NODE_PATH=$modules node "$here/browser_test.cjs" "$site" "$work/reference" "$out"
