#!/usr/bin/env bash
# Under an X server of its own: kralovanka.exe in wine, in a folder without data.dat, writes its fatal
# message to the console and shows it in a message box too, and waits for the player; closed with
# Enter, the box lets the game exit with 1. Usage: fatal_box_test.sh FOLDER OUT_DIR
set -euo pipefail
folder=$1 out=$2
game=
trap '[[ -n $game ]] && kill "$game" 2>/dev/null; true' EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}

(cd "$folder" && exec wine ./kralovanka.exe) >"$out/fatal_box.log" 2>&1 &
game=$!
source "$(dirname "$0")/find_window.sh"
find_window || fail "no window came up (the game exited: $(kill -0 "$game" 2>/dev/null && echo no || echo yes))"
box=$window
# A box, not the game's window of 640x480 or more.
(( WIDTH < 640 && HEIGHT < 480 )) || fail "the window is ${WIDTH}x${HEIGHT}, not a message box"
xwd -id "$box" -silent | xwdtopnm 2>/dev/null | pamdepth 255 2>/dev/null | pnmtopng >"$out/fatal_box.png" 2>/dev/null || true
kill -0 "$game" 2>/dev/null || fail "the game did not wait for the box to be closed"
grep -q "Nemohu nahrat soubor data.dat." "$out/fatal_box.log" || fail "the console has no message: $(cat "$out/fatal_box.log")"
xdotool key --window "$box" Return
for _ in $(seq 600); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the game goes on after its box was closed"
status=0
wait "$game" || status=$?
game=
[[ $status == 1 ]] || fail "exit status $status after the box, not 1"
echo "ok: without data.dat the window game shows a ${WIDTH}x${HEIGHT} message box and exits 1 once it is closed"
