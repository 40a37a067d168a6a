#!/usr/bin/env bash
# Under an X server of its own: kralovanka.exe in wine, its session ended by wine as a logging out
# ends it (wineboot --end-session) while a Hint's text is being typed, then killed as the system
# kills what is left: the kept game beside it has the Hint, which the game alone would have written
# only once the text was typed. Usage: session_end_test.sh FOLDER OUT_DIR
set -euo pipefail
folder=$1 out=$2
game=
trap '[[ -n $game ]] && kill -9 "$game" 2>/dev/null; true' EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}
kept=$folder/autosave.ulo
# The kept game's action counter, -1 when there is none.
actions() {
  if [[ -f $kept ]]; then python3 -c 'import sys; b = open(sys.argv[1], "rb").read(); print(b[10] + 256 * b[11])' "$kept"
  else echo -1; fi
}
screenshot() { xwd -root -silent | xwdtopnm 2>/dev/null | pamdepth 255 2>/dev/null >"$1"; }
# Whether the 8x8 game pixels from (GX, GY) of a screenshot show the clickable colour (the palette's
# 206,150,72), which a button reaches only once its screen's fade-in has ended.
clickable() {
  pamcut -left $((x0 + $2 * scale)) -top $((y0 + $3 * scale)) -width $((8 * scale)) -height $((8 * scale)) "$1" |
    ppmhist -noheader 2>/dev/null | awk '$1 == 206 && $2 == 150 && $3 == 72 { found = 1 } END { exit !found }'
}
# The lower text window of a screenshot, where a message is typed: its pixels cut out (pamcut).
text_window() { pamcut -left $((x0 + 20 * scale)) -top $((y0 + 320 * scale)) -width $((470 * scale)) -height $((85 * scale)) "$1"; }
# A player's click on the game pixel (x, y): a move, a press, 0.2 s, a release.
click() {
  xdotool mousemove $((x0 + $1 * scale)) $((y0 + $2 * scale))
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  xdotool mouseup 1
}

rm -f "$kept"
(cd "$folder" && exec wine ./kralovanka.exe) >"$out/session_end.log" 2>&1 &
game=$!
source "$(dirname "$0")/find_window.sh"
find_window || fail "no window came up"
scale=$(( WIDTH / 640 < HEIGHT / 480 ? WIDTH / 640 : HEIGHT / 480 ))
x0=$(( X + (WIDTH - 640 * scale) / 2 )) y0=$(( Y + (HEIGHT - 480 * scale) / 2 ))

# Nová hra once the title has faded in (it takes no click before), and the new game kept: the game
# keeps it from the first pass of its loop, once the game screen waits.
deadline=$((SECONDS + 60))
until screenshot "$out/title.ppm" && clickable "$out/title.ppm" 320 266; do
  ((SECONDS < deadline)) || fail "the title did not come up"
  sleep 0.1
done
click 320 268
deadline=$((SECONDS + 60))
until [[ $(actions) == 0 ]]; do
  ((SECONDS < deadline)) || fail "no new game was kept: $(actions)"
  sleep 0.1
done

# Pomoc, and the end of the session as soon as its text is being typed (the text window changes).
# On a machine slow enough to type the whole text before the screenshot shows it, the game has kept
# the Hint already: it is asked for again, until one is seen while it is typed.
before=0 typing=
for _ in $(seq 5); do
  screenshot "$out/before_hint.ppm"
  click 325 66
  typing=
  deadline=$((SECONDS + 60))
  while ((SECONDS < deadline)); do
    screenshot "$out/typing.ppm"
    if ! cmp -s <(text_window "$out/typing.ppm") <(text_window "$out/before_hint.ppm"); then
      typing=1
      break
    fi
  done
  [[ -n $typing ]] || fail "the Hint's text is not typed"
  [[ $(actions) == "$before" ]] && break
  # Kept already: the game keeps the game only between two actions, so the text is typed to its end
  # and the game waits for the next press. Again.
  before=$(actions) typing=
done
[[ -n $typing ]] || fail "every Hint was typed before a screenshot showed it"
wineboot --end-session >"$out/end_session.log" 2>&1 || true
kill -9 "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
game=
rm -f "$out/title.ppm" "$out/before_hint.ppm" "$out/typing.ppm"
[[ $(actions) == $((before + 1)) ]] || fail "the session ended during the Hint: the kept game has $(actions) actions, not $((before + 1))"
echo "ok: a session ended during an action keeps the game with that action"
