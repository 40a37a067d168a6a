#!/usr/bin/env bash
# Under an X server of its own: kralovanka.exe in wine (or the GAME command given, started the same
# way) shows the title, and a click on Nová hra starts the game; each picture must equal the headless
# game's shot (window.replay), at the window's whole scale. Screenshots go to OUT_DIR.
# Usage: window_test.sh GAME_FOLDER REFERENCE_DIR OUT_DIR [GAME...]
set -euo pipefail
folder=$1 reference=$2 out=$3
shift 3
[[ $# -gt 0 ]] || set -- wine "$folder/kralovanka.exe"
here=$(cd "$(dirname "$0")" && pwd)
game=
# The game is ended and gone before this script is: a test that follows looks for a window of the
# same name, and a window still going away answers its reads with BadWindow.
end_game() {
  [[ -n $game ]] || return 0
  kill "$game" 2>/dev/null || true
  local deadline=$((SECONDS + 30))
  while [[ $(ps -o stat= -p "$game" 2>/dev/null) == [^Z]* ]] && ((SECONDS < deadline)); do sleep 0.1; done
  kill -9 "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
}
trap end_game EXIT

# xwdtopnm may write 16 bits a sample (the visual of a window of wine's): brought to 8.
screenshot() { xwd -root -silent | xwdtopnm 2>/dev/null | pamdepth 255 2>/dev/null >"$1"; }
for f in title new_game; do pngtopnm "$reference/$f.png" >"$reference/$f.ppm" 2>/dev/null; done

# Started from another folder, as a shortcut does: the game finds its files beside itself.
(cd "$(dirname "$folder")" && exec "$@") >"$out/window_game.log" 2>&1 &
game=$!
source "$here/find_window.sh"
find_window || { echo "FAILED: no window came up"; exit 1; }
# The game's own layout: the largest whole scale that fits, centred.
scale=$(( WIDTH / 640 < HEIGHT / 480 ? WIDTH / 640 : HEIGHT / 480 ))
x0=$(( X + (WIDTH - 640 * scale) / 2 )) y0=$(( Y + (HEIGHT - 480 * scale) / 2 ))
echo "window ${WIDTH}x${HEIGHT} at $X,$Y: the picture at ${scale}x"

# Waits until the screen shows the reference picture, for a minute at most, then keeps the screenshot.
expect_picture() {
  local name=$1 deadline=$((SECONDS + 60))
  shift
  while ((SECONDS < deadline)); do
    # A screenshot taken while a window goes away may fail: the next one is taken.
    if screenshot "$out/$name.ppm" 2>"$out/$name.why" &&
      python3 "$here/same_picture.py" "$out/$name.ppm" "$reference/$name.ppm" "$x0" "$y0" "$scale" "$@" >"$out/$name.why"; then
      pnmtopng "$out/$name.ppm" >"$out/window_$name.png" 2>/dev/null
      rm -f "$out/$name.ppm" "$out/$name.why"
      echo "ok: the window shows $name"
      return 0
    fi
    sleep 0.5
  done
  pnmtopng "$out/$name.ppm" >"$out/window_$name.failed.png" 2>/dev/null
  echo "FAILED: the window does not show $name: $(cat "$out/$name.why")"
  return 1
}

xdotool mousemove $(( x0 + 1 )) $(( y0 + 1 ))  # the pointer where the headless game has it: (0, 0)
expect_picture title 0,0
# A player's click on Nová hra: a move, a press, 0.2 s, a release.
xdotool mousemove $(( x0 + 320 * scale )) $(( y0 + 268 * scale ))
sleep 0.2
xdotool mousedown 1
sleep 0.2
xdotool mouseup 1
expect_picture new_game 320,268
