#!/usr/bin/env bash
# A session played in the real window with xdotool is recorded, and its recording replays headless to
# the same state and the same save.ulo; so does a recording cut short by SIGKILL, up to its last press.
# Usage (under an X server): window_session.sh GAME REPLAY GAME_DIR
set -euo pipefail
game=$1 replay=$2 gamedir=$3
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT

folder() {  # a player's working folder holding the game's files
  mkdir -p "$1"
  for f in data.dat intro.mod music1.mod music2.mod music3.mod music4.mod; do ln -sf "$gamedir/$f" "$1/$f"; done
}
fail() { echo "FAIL: $*"; [ -f "$rec" ] && { echo "--- recording:"; cat "$rec"; }; exit 1; }

# until WHAT COMMAND...: runs the command until it succeeds, for a minute at most (a busy machine may
# take long, but never that long); then fails with what the command printed last.
# (The command runs in this shell, so that what it finds stays set.)
until_ok() {
  local what=$1; shift
  local deadline=$(( SECONDS + 60 ))
  until "$@" >"$work/seen" 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || fail "waited 60 s for $what; seen last: $(cat "$work/seen")"
    sleep 0.1
  done
}

# The presses recorded so far: the script's lines without comments, seeds, waits, repeats and expectations.
presses() { grep -Ev '^(#|seed |wait |repeat |expect )' "$rec" 2>/dev/null || true; }

# The game's window. SDL may make it anew as it starts (for the renderer it picks), so whatever reads
# the window finds it again when the one it had is gone.
window_found() { win=$(xdotool search --name '^KRALOVANKA$' 2>/dev/null | tail -1) && [ -n "$win" ] || { echo "no window"; return 1; }; }
window_sized() {
  window_found || return 1
  WIDTH=0 HEIGHT=0
  eval "$(xdotool getwindowgeometry --shell "$win" 2>/dev/null)"
  [ "$WIDTH" -ge 640 ] && [ "$HEIGHT" -ge 480 ] || { echo "${WIDTH}x$HEIGHT"; return 1; }
}

start() {  # start NAME: the game in its own folder, recording into NAME.replay
  rec=$work/$1.replay
  folder "$work/$1"
  # A window.ini of its own: one left by another run would open the window where that run left it.
  (cd "$work/$1" && XDG_CONFIG_HOME=$work/$1-config SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy KRALOVANKA_RECORD=$rec \
    exec "$game" -nosound) &
  pid=$!
  win=
  until_ok "the window at its size" window_sized
  # The game lies centred in the window at a whole scale.
  scale=$(( WIDTH / 640 < HEIGHT / 480 ? WIDTH / 640 : HEIGHT / 480 ))
  ox=$(( (WIDTH - 640 * scale) / 2 )) oy=$(( (HEIGHT - 480 * scale) / 2 ))
}

# clickable GX GY: whether the window's frame shows the clickable colour (the palette's 206,150,72,
# reached only when a fade has ended) in the 8x8 game pixels from (GX, GY): the game's own probe of a
# press there, read off the frame the player sees.
clickable() {
  local gx=$1 gy=$2 f=$work/frame.xwd h row x y
  xwd -silent -id "$win" >"$f" 2>/dev/null || { window_found; echo "no frame"; return 1; }
  read -ra h < <(od -An -v -tu1 -N80 "$f" | tr -s ' \n' ' ')
  u32() { echo $(( h[$1 * 4] << 24 | h[$1 * 4 + 1] << 16 | h[$1 * 4 + 2] << 8 | h[$1 * 4 + 3] )); }
  local data=$(( $(u32 0) + $(u32 19) * 12 )) order=$(u32 7) bpl=$(u32 12)
  for row in 0 1 2 3 4 5 6 7; do
    y=$(( oy + (gy + row) * scale + scale / 2 )) x=$(( ox + gx * scale + scale / 2 ))
    # The row's 8 game pixels, each at every scale-th window pixel of 4 bytes: blue, green, red
    # where the server puts the least significant byte first, else the other way round.
    od -An -v -tu1 -w4 -j $(( data + y * bpl + x * 4 )) -N $(( 8 * scale * 4 )) "$f" |
      awk -v s="$scale" -v lsb="$(( order == 0 ))" '(NR - 1) % s == 0 &&
        (lsb ? $1 == 72 && $2 == 150 && $3 == 206 : $2 == 206 && $3 == 150 && $4 == 72) { found = 1 }
        END { exit !found }' && return 0
  done
  echo "no clickable colour at $gx,$gy"
  return 1
}

# panel_now: a sum of the location panel's left strip (where no popup reaches) as the frame shows it.
panel_read() {
  local f=$work/panel.xwd h y
  xwd -silent -id "$win" >"$f" 2>/dev/null || { window_found; echo "no frame"; return 1; }
  read -ra h < <(od -An -v -tu1 -N80 "$f" | tr -s ' \n' ' ')
  local data=$(( (h[0] << 24 | h[1] << 16 | h[2] << 8 | h[3]) + (h[76] << 24 | h[77] << 16 | h[78] << 8 | h[79]) * 12 ))
  local bpl=$(( h[48] << 24 | h[49] << 16 | h[50] << 8 | h[51] ))
  panel_now=$(for (( y = 120; y <= 300; y += 2 )); do
    dd if="$f" iflag=skip_bytes,count_bytes skip=$(( data + (oy + y * scale) * bpl + (ox + 19 * scale) * 4 )) \
       count=$(( 80 * scale * 4 )) status=none
  done | md5sum)
}
panel_changed() {  # panel_changed SUM: the panel no longer shows what it did
  panel_read && [ "$panel_now" != "$1" ] || { echo "the same panel"; return 1; }
}

# info_shown: the information screen faded in whole: its heading in the exact gold (255,220,60) and
# the title's clickable menu gone.
info_shown() {
  ! clickable 320 266 >/dev/null || { echo "the title still"; return 1; }
  local f=$work/frame.xwd h y
  read -ra h < <(od -An -v -tu1 -N80 "$f" | tr -s ' \n' ' ')
  local data=$(( (h[0] << 24 | h[1] << 16 | h[2] << 8 | h[3]) + (h[76] << 24 | h[77] << 16 | h[78] << 8 | h[79]) * 12 ))
  local bpl=$(( h[48] << 24 | h[49] << 16 | h[50] << 8 | h[51] ))
  for (( y = 50; y < 72; y += 1 )); do
    od -An -v -tu1 -w4 -j $(( data + (oy + y * scale + scale / 2) * bpl + (ox + 200 * scale) * 4 )) -N $(( 240 * scale * 4 )) "$f" |
      awk '$1 == 60 && $2 == 220 && $3 == 255 { found = 1 } END { exit !found }' && return 0
  done
  echo "no heading"
  return 1
}

# pointer_at GX GY: whether the X pointer stands on game pixel (GX, GY), where a popup puts it when
# it has opened.
pointer_at() {
  local X=0 Y=0 SCREEN= WINDOW=
  local wWINDOW= wX=0 wY=0 wWIDTH=0 wHEIGHT=0 wSCREEN=
  eval "$(xdotool getmouselocation --shell)"
  eval "$(xdotool getwindowgeometry --shell "$win" 2>/dev/null | sed 's/^/w/')"
  [ "$wWIDTH" -gt 0 ] || { window_found; echo "no window"; return 1; }
  [ $(( (X - wX - ox) / scale )) = "$1" ] && [ $(( (Y - wY - oy) / scale )) = "$2" ] ||
    { echo "the pointer at game $(( (X - wX - ox) / scale )),$(( (Y - wY - oy) / scale ))"; return 1; }
}

taken_since() {  # taken_since N: the recording has a press after its first N
  [ "$(presses | wc -l)" -gt "$1" ] || { echo "presses so far: $(presses | tr '\n' ',')"; return 1; }
}

# press GX GY WANT [POPUP_X POPUP_Y]: a click at that game pixel once the frame shows something to
# click there (and, for a popup, once it has put the pointer at its start), then until the game has
# taken it as WANT. A press made while the game is busy is kept for it, so nothing is sent twice.
press() {
  local gx=$1 gy=$2 want=$3 before
  before=$(presses | wc -l)
  [ -z "${4:-}" ] || until_ok "the popup for '$want'" pointer_at "$4" "$5"
  [ "$want" = continue ] || until_ok "something to click for '$want'" clickable "$gx" "$gy"
  xdotool mousemove --window "$win" $(( ox + gx * scale + scale / 2 )) $(( oy + gy * scale + scale / 2 )) click 1
  until_ok "the game to take '$want'" taken_since "$before"
  [ "$(presses | sed -n "$((before + 1))p")" = "$want" ] || fail "took '$(presses | sed -n "$((before + 1))p")' for '$want'"
}

# A choice popup of n rows stands centred; row k's band is 23 pixels high from 46 under its top, and
# the popup puts the pointer 35 under its top, at 255 across.
popup_top() { echo $(( 240 - (25 * $1 + 50) / 2 )); }
row_y() { echo $(( $(popup_top "$1") + 57 + 23 * $2 )); }
choose() {  # choose N K WANT: row K of the N-row popup
  press 255 "$(row_y "$1" "$2")" "$3" 255 $(( $(popup_top "$1") + 35 ))
}
confirm() { press "$1" 265 "$2" 204 270; }  # the quit confirmation's buttons, the pointer put between them

# The game's CPU time so far, in clock ticks.
cpu() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
ran_since() { [ "$(cpu)" -ge $(( $1 + 20 )) ] || { echo "$(cpu) ticks"; return 1; }; }
# hold_save: Save held until the game has taken it and gone round its loop with the button down for a
# while: it repeats the press at every pass without waiting, which its CPU time shows.
hold_save() {
  local before at
  before=$(presses | wc -l)
  until_ok "something to click for 'save'" clickable 260 455
  xdotool mousemove --window "$win" $(( ox + 260 * scale + scale / 2 )) $(( oy + 455 * scale + scale / 2 )) mousedown 1
  until_ok "the game to take 'save'" taken_since "$before"
  at=$(cpu)
  until_ok "the game to go round with the button down" ran_since "$at"
  xdotool mouseup 1
  [ "$(presses | sed -n "$((before + 1))p")" = save ] || fail "took '$(presses | sed -n "$((before + 1))p")' for 'save'"
}

# A player goes on once the new place is shown: a press the game takes before it has drawn the place
# anew skips that pass, and a replay (which always has it) would not come to the same save.
new_game_to_the_boots() {
  local panel
  press 320 266 "title new"
  press 318 36 "examine"
  choose 5 0 "choose 0 noviny"
  until_ok "the place's panel" panel_read
  panel=$panel_now
  press 45 36 "go"
  choose 2 1 "choose 1 Před rodnou chalupu"
  until_ok "the new place shown" panel_changed "$panel"
  press 117 36 "take"
  choose 3 2 "choose 2 bagány"
}

replay_in() {  # replay_in NAME: the recording played headless in a folder of its own
  folder "$work/$1-replay"
  (cd "$work/$1-replay" && "$replay" "$rec" -nosound) >"$work/$1-replay.out" || {
    cat "$work/$1-replay.out"; fail "the replay of $1 failed"; }
}

# ---- A whole session, ended on the title ----
start whole
# The title, once faded in, waits: the recording keeps how long.
until_ok "the title" clickable 320 340
press 320 340 "title info"
until_ok "the information screen" info_shown
press 320 240 "continue"
new_game_to_the_boots
press 438 36 "use"
choose 2 1 "choose 1 bagány"
press 325 67 "hint"
press 413 455 "quit"
confirm 280 "no"
hold_save
press 200 36 "drop"
choose 2 0 "choose 0 noviny"
press 106 455 "load"
press 250 67 "talk"
press 413 455 "quit"
confirm 210 "yes"
press 320 376 "title quit"
game_ended() { ! kill -0 "$pid" 2>/dev/null || { echo "still running"; return 1; }; }
until_ok "the game to end" game_ended
wait "$pid" || fail "the game ended with $?"
pid=
grep -q '^wait [0-9]' "$rec" || fail "no wait recorded on the title or the information screen"
grep -A1 -x 'save' "$rec" | grep -q '^repeat [1-9]' || fail "the held Save is not one line and its repeat"
grep -qx 'expect exit 0' "$rec" || fail "the recording does not end with the game's exit"
grep -qx 'expect worn 16' "$rec" || fail "the loaded game's boots are not among the expectations"
replay_in whole
cmp "$work/whole/save.ulo" "$work/whole-replay/save.ulo" || fail "the replay's save.ulo differs"
cat "$rec"

# ---- A session killed with a popup open ----
start killed
new_game_to_the_boots
press 260 455 "save"
press 325 67 "hint"
press 45 36 "go"
until_ok "the Go popup" pointer_at 255 $(( $(popup_top 4) + 35 ))  # four places from the door
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=
[ "$(presses | tail -1)" = "go" ] || fail "the cut recording does not end with its last press"
! grep -q '^expect' "$rec" || fail "a killed game cannot have written its end"
# Up to its last press: the boots carried, two actions after them, the Go list open at the door.
printf 'expect screen game\nexpect pos 3\nexpect ukony 4\nexpect carried 16\n' >>"$rec"
replay_in killed
cmp "$work/killed/save.ulo" "$work/killed-replay/save.ulo" || fail "the replay's save.ulo differs"
echo "both sessions replayed"
