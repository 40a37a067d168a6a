#!/usr/bin/env bash
# Runs browser_test.cjs, touch_test.cjs, speech_test.cjs, keys_test.cjs, saves_test.cjs and
# settings_test.cjs: first the same clicks headless (browser.replay, browser_en.replay,
# save_fails.replay, touch.replay, and load_error.replay and hint_kept.replay where there is no save)
# for the pictures the page must show, then the site in headless Chromium (served by site_server.cjs).
# Usage: run_browser_test.sh REPLAY GAME_DIR SITE_DIR NODE_MODULES OUT_DIR
set -euo pipefail
replay=$1 game=$2 site=$3 modules=$4 out=$5
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/reference" "$work/touch" "$out"
for f in data.dat intro.mod music1.mod music2.mod music3.mod music4.mod; do
  ln -s "$game/$f" "$work/reference/$f"
  ln -s "$game/$f" "$work/touch/$f"
done
# Plays SCRIPT in FOLDER, which keeps its shots, with the game's further ARGS.
play() {
  (cd "$work/$1" && "$replay" "$here/$2" -nosound "${@:3}" >"$work/replay.log") || {
    cat "$work/replay.log"
    exit 1
  }
}
play reference browser.replay
play reference browser_en.replay -lang en
# Its save is the good file the page uploads.
cp "$work/reference/save.ulo" "$work/reference/good.ulo"
mkdir "$work/empty"
for f in data.dat intro.mod music1.mod music2.mod music3.mod music4.mod; do ln -s "$game/$f" "$work/empty/$f"; done
for script in load_error hint_kept; do
  play empty "$script.replay"
  mv "$work/empty/$script.png" "$work/reference/"
done
# A folder where the save should go makes the save fail.
rm -f "$work/reference/save.ulo"
mkdir "$work/reference/save.ulo"
play reference save_fails.replay
# A first start, as each page of the touch test is.
play touch touch.replay

NODE_PATH=$modules node "$here/browser_test.cjs" "$site" "$work/reference" "$out"
NODE_PATH=$modules node "$here/touch_test.cjs" "$site" "$work/touch" "$out"
NODE_PATH=$modules node "$here/speech_test.cjs" "$site"
NODE_PATH=$modules node "$here/keys_test.cjs" "$site" "$out"
NODE_PATH=$modules node "$here/saves_test.cjs" "$site" "$work/reference" "$out"
NODE_PATH=$modules node "$here/settings_test.cjs" "$site" "$work/reference" "$out"
