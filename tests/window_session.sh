#!/usr/bin/env bash
# A session played in the real window with xdotool is recorded, and its recording replays headless to
# the same state and the same save.ulo; so does a recording cut short by SIGKILL, up to its last press.
# Played by keys alone, the session records the presses they became. Every step waits for what the
# window shows (a frame, the pointer, the window itself) or for a file to change, never for a time.
# Usage (under an X server): window_session.sh GAME REPLAY GAME_DIR [kept|keys]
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

# until_ok WHAT COMMAND...: runs the command until it succeeds, for a minute at most (a busy machine may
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

# The presses recorded so far: the script's lines without comments, seeds, settings, waits, repeats and
# expectations.
presses() { grep -Ev '^(#|seed |set |wait |repeat |expect )' "$rec" 2>/dev/null || true; }
taken_since() {  # taken_since N: the recording has a press after its first N
  [ "$(presses | wc -l)" -gt "$1" ] || { echo "presses so far: $(presses | tr '\n' ',')"; return 1; }
}
# The game's window. SDL may make it anew as it starts (for the renderer it picks), so whatever reads
# the window finds it again when the one it had is gone.
window_found() { win=$(xdotool search --name '^KRALOVANKA$' 2>/dev/null | tail -1) && [ -n "$win" ] || { echo "no window"; return 1; }; }

# place: where the window's inside is on the screen (its frame not counted: a window manager may move
# the window after it has appeared) and how large; the game lies centred in it at a whole scale.
place() {
  local info
  info=$(xwininfo -id "$win" 2>/dev/null) || { window_found; echo "no window"; return 1; }
  X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info") Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info") HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
  [ "$WIDTH" -ge 640 ] && [ "$HEIGHT" -ge 480 ] || { echo "${WIDTH}x$HEIGHT"; return 1; }
  scale=$(( WIDTH / 640 < HEIGHT / 480 ? WIDTH / 640 : HEIGHT / 480 ))
  ox=$(( (WIDTH - 640 * scale) / 2 )) oy=$(( (HEIGHT - 480 * scale) / 2 ))
}
window_placed() { window_found && place; }

start() {  # start NAME [FOLDER]: the game in its own folder (or FOLDER's), recording into NAME.replay
  rec=$work/$1.replay
  dir=$work/${2:-$1}
  folder "$dir"
  # A window.ini of its own: each start opens the default window, not one a window manager's frame
  # has moved.
  (cd "$dir" && XDG_CONFIG_HOME=$work/config-$1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy KRALOVANKA_RECORD=$rec \
    exec "$game" -nosound) &
  pid=$!
  win=
  until_ok "the window at its size" window_placed
}

# frame: the window's frame as the player sees it, read into $work/frame.xwd; pixel P X Y then gives
# the offset of the window pixel (X, Y) in it, 4 bytes of blue, green, red where the server puts the
# least significant byte first (lsb=1), else the other way round.
frame() {
  place || return 1
  xwd -silent -id "$win" >"$work/frame.xwd" 2>/dev/null || { window_found; echo "no frame"; return 1; }
  read -ra h < <(od -An -v -tu1 -N80 "$work/frame.xwd" | tr -s ' \n' ' ')
  u32() { echo $(( h[$1 * 4] << 24 | h[$1 * 4 + 1] << 16 | h[$1 * 4 + 2] << 8 | h[$1 * 4 + 3] )); }
  data=$(( $(u32 0) + $(u32 19) * 12 )) lsb=$(( $(u32 7) == 0 )) bpl=$(u32 12)
}
at() { echo $(( data + (oy + $2 * scale + scale / 2) * bpl + (ox + $1 * scale + scale / 2) * 4 )); }  # at GX GY
# game_row GX GY N: the N game pixels from (GX, GY) as "b g r" (lsb) or "x r g b" lines.
game_row() {
  od -An -v -tu1 -w4 -j "$(at "$1" "$2")" -N $(( $3 * scale * 4 )) "$work/frame.xwd" | awk -v s="$scale" '(NR - 1) % s == 0'
}
# has_colour R G B: whether the lines on standard input hold that colour.
has_colour() {
  awk -v r="$1" -v g="$2" -v b="$3" -v lsb="$lsb" '(lsb ? $1 == b && $2 == g && $3 == r : $2 == r && $3 == g && $4 == b) { found = 1 }
    END { exit !found }'
}

# clickable GX GY: whether the frame shows the clickable colour (the palette's 206,150,72, reached only
# when a fade has ended) in the 8x8 game pixels from (GX, GY): the game's own probe of a press there.
clickable() {
  frame || return 1
  local row
  for row in 0 1 2 3 4 5 6 7; do game_row "$1" $(( $2 + row )) 8 | has_colour 206 150 72 && return 0; done
  echo "no clickable colour at $1,$2"
  return 1
}

# A press while the game types a text, or in the pause after it has drawn a new place, only hurries
# it on and is dropped. The game keeps the game in progress (autosave.ulo) between two actions, at
# most once a second, with the place it has drawn and its counter: once that file holds them, the
# last action is done and the next press is taken.
kept_stamp() { stat -c '%i %.9Y' "$dir/autosave.ulo" 2>/dev/null || echo none; }
kept_holds() {  # kept_holds STAMP PLACE UKONY: written since STAMP, with PLACE drawn and UKONY
  local b
  [ "$(kept_stamp)" != "$1" ] || { echo "the kept game not written again"; return 1; }
  read -ra b < <(od -An -tu1 -N11 "$dir/autosave.ulo" 2>/dev/null) || true
  [ "${b[0]:-}" = "$2" ] && [ "${b[1]:-}" = "$2" ] && [ "${b[10]:-}" = "$3" ] ||
    { echo "the kept game: drawn ${b[0]:-?}, at ${b[1]:-?}, ${b[10]:-?} actions"; return 1; }
}
# done_at PLACE UKONY COMMAND...: the command (a press), then until the game has done with it.
done_at() {
  local stamp place=$1 ukony=$2
  stamp=$(kept_stamp)
  shift 2
  "$@"
  until_ok "the game done with '${*: -1}'" kept_holds "$stamp" "$place" "$ukony"
}

# info_shown: the information screen faded in whole: its heading in the exact gold (255,220,60) and
# the title's clickable menu gone.
info_shown() {
  ! clickable 320 266 >/dev/null || { echo "the title still"; return 1; }
  local y
  for (( y = 50; y < 72; y += 1 )); do game_row 200 "$y" 240 | has_colour 255 220 60 && return 0; done
  echo "no heading"
  return 1
}

# pointer_at GX GY: whether the X pointer stands on game pixel (GX, GY), where a popup puts it when
# it has opened.
pointer_at() {
  place || return 1
  local X0=$X Y0=$Y X=0 Y=0 SCREEN= WINDOW=
  eval "$(xdotool getmouselocation --shell)"
  [ $(( (X - X0 - ox) / scale )) = "$1" ] && [ $(( (Y - Y0 - oy) / scale )) = "$2" ] ||
    { echo "the pointer at game $(( (X - X0 - ox) / scale )),$(( (Y - Y0 - oy) / scale ))"; return 1; }
}

# to GX GY: the X pointer over the middle of that game pixel.
to() { xdotool mousemove --window "$win" $(( ox + $1 * scale + scale / 2 )) $(( oy + $2 * scale + scale / 2 )); }

# press GX GY WANT [POPUP_X POPUP_Y]: a click at that game pixel once the frame shows something to
# click there (and, for a popup, once it has put the pointer at its start), then until the game has
# taken it as WANT. A press made while the game is busy is kept for it, so nothing is sent twice.
press() {
  local gx=$1 gy=$2 want=$3 before
  before=$(presses | wc -l)
  [ -z "${4:-}" ] || until_ok "the popup for '$want'" pointer_at "$4" "$5"
  if [ "$want" = continue ]; then until_ok "the window" place; else until_ok "something to click for '$want'" clickable "$gx" "$gy"; fi
  to "$gx" "$gy"
  xdotool click 1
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
# while: where no text is being typed it repeats the press at every pass without waiting, which its
# CPU time shows.
hold_save() {
  local before at
  before=$(presses | wc -l)
  until_ok "something to click for 'save'" clickable 260 455
  to 260 455
  xdotool mousedown 1
  until_ok "the game to take 'save'" taken_since "$before"
  at=$(cpu)
  until_ok "the game to go round with the button down" ran_since "$at"
  xdotool mouseup 1
  [ "$(presses | sed -n "$((before + 1))p")" = save ] || fail "took '$(presses | sed -n "$((before + 1))p")' for 'save'"
}

# A player goes on once the new place is shown: a press the game takes before it has drawn the place
# anew is dropped, and one taken in the pass that draws it would skip that pass, which a replay always
# has.
go_home_door() {
  press 45 36 "go"
  choose 2 1 "choose 1 Před rodnou chalupu"
}
new_game_to_the_boots() {
  done_at 1 0 press 320 266 "title new"
  press 318 36 "examine"
  done_at 1 1 choose 5 0 "choose 0 noviny"
  done_at 3 2 go_home_door
  press 117 36 "take"
  done_at 3 3 choose 3 2 "choose 2 bagány"
}

replay_in() {  # replay_in NAME: the recording played headless in a folder of its own
  folder "$work/$1-replay"
  (cd "$work/$1-replay" && "$replay" "$rec" -nosound) >"$work/$1-replay.out" || {
    cat "$work/$1-replay.out"; fail "the replay of $1 failed"; }
}

game_ended() { ! kill -0 "$pid" 2>/dev/null || { echo "still running"; return 1; }; }
# has_focus ASK READ: asks for the focus on the game's window (xdotool's windowactivate through the
# window manager, windowfocus from the server), and whether READ (getactivewindow, getwindowfocus)
# names it now. xdotool's own --sync would wait for it for ever.
has_focus() {
  xdotool "$1" "$win" 2>/dev/null || true
  [ "$(xdotool "$2" 2>/dev/null)" = "$win" ] || { echo "the focus on $(xdotool "$2" 2>/dev/null || echo nothing)"; return 1; }
}
quit_to_the_end() {  # Quit in the game confirmed, Quit on the title, and the game's own end
  press 413 455 "quit"
  confirm 210 "yes"
  press 320 376 "title quit"
  until_ok "the game to end" game_ended
  wait "$pid" || fail "the game ended with $?"
  pid=
}

# ---- The game kept however the window game ends (run under a window manager, with "kept") ----
# A game with actions after its save, ended by HOW (close: the window manager's close, term: SIGTERM,
# hup: SIGHUP, as a session that logs out sends, kill: SIGKILL once the kept game holds the last
# action), is there in the next start at the same place and counter; the save is left as Save wrote it.
kept_after() {
  local how=$1
  start "kept-$how"
  done_at 1 0 press 320 266 "title new"
  done_at 1 1 press 325 67 "hint"
  press 260 455 "save"
  cp "$work/kept-$how/save.ulo" "$work/kept-$how.saved"
  done_at 3 2 go_home_door
  # Ended while the hint may still be typed: the game is kept as the action has left it.
  press 325 67 "hint"
  case $how in
    close)
      until_ok "the window to be active" has_focus windowactivate getactivewindow
      timeout 60 xdotool windowactivate --sync "$win" key alt+F4 || fail "the window lost the focus before alt+F4" ;;
    term) kill -TERM "$pid" ;;
    hup) kill -HUP "$pid" ;;
    kill)
      until_ok "the kept game to hold the last action" kept_holds none 3 3
      kill -KILL "$pid" ;;
  esac
  until_ok "the game to end" game_ended
  if [ "$how" = kill ]; then wait "$pid" 2>/dev/null || true; else wait "$pid" || fail "ended by $how with $?"; fi
  pid=
  start "kept-$how-again" "kept-$how"
  press 320 305 "title load"
  done_at 3 3 choose 2 0 "choose 0 Rozehraná: před rodnou chalupou, 3 úkony"
  quit_to_the_end
  grep -qx 'expect pos 3' "$rec" && grep -qx 'expect ukony 3' "$rec" || fail "the kept game did not go on where it was"
  cmp "$work/kept-$how.saved" "$work/kept-$how/save.ulo" || fail "save.ulo changed without Save"
  echo "ok: the game ended by $how was kept"
}
# ---- A session played by real key events alone (with "keys") ----
# key NAME [WANT]: the key pressed on the game's window, then until the game has taken it as the
# press WANT, or without WANT until the focus has brought the pointer somewhere else. A key made while
# the game is busy waits for it (a text being typed); one made while the title fades in would be
# dropped, so the title is pressed once it shows its menu.
pointer_moved() { [ "$(xdotool getmouselocation)" != "$1" ] || { echo "the pointer still at $1"; return 1; }; }
key() {
  local name=$1 want=${2:-} before at
  before=$(presses | wc -l) at=$(xdotool getmouselocation)
  until_ok "the focus in the window for key $name" has_focus windowfocus getwindowfocus
  timeout 60 xdotool windowfocus --sync "$win" key "$name" || fail "the window lost the focus before key $name"
  if [ -z "$want" ]; then
    until_ok "key $name to move the focus" pointer_moved "$at"
    return
  fi
  until_ok "the game to take key $name as '$want'" taken_since "$before"
  [ "$(presses | sed -n "$((before + 1))p")" = "$want" ] || fail "took '$(presses | sed -n "$((before + 1))p")' for key $name"
}
# pointer_in X1 Y1 X2 Y2: the pointer stands inside that rectangle of game pixels (a button the focus
# is on).
pointer_in() {
  place || return 1
  local X0=$X Y0=$Y X=0 Y=0 SCREEN= WINDOW=
  eval "$(xdotool getmouselocation --shell)"
  X=$(( (X - X0 - ox) / scale )) Y=$(( (Y - Y0 - oy) / scale ))
  [ "$X" -ge "$1" ] && [ "$X" -le "$3" ] && [ "$Y" -ge "$2" ] && [ "$Y" -le "$4" ] ||
    { echo "the pointer at game $X,$Y"; return 1; }
}
if [ "${4:-}" = keys ]; then
  start keys
  until_ok "the title" clickable 320 266
  key Return "title new"  # the focus starts on Nová hra
  until_ok "the focus on Jdi once the game screen waits" pointer_in 28 24 63 46
  key r "examine"
  key 1 "choose 0 noviny"
  key Return "examine"  # the focus stays on the button pressed
  key Escape "close"
  key j "go"
  key Down
  key Return "choose 1 Před rodnou chalupu"
  key Tab  # Go to Take
  until_ok "the focus on Vezmi" pointer_in 88 24 146 46
  key space "take"
  key End
  key Return "choose 2 bagány"
  key F5 "save"
  key Escape "quit"
  key Escape "no"
  key Escape "quit"
  key a "yes"
  until_ok "the title again" clickable 320 376
  key k "title quit"
  until_ok "the game to end" game_ended
  wait "$pid" || fail "the game ended with $?"
  pid=
  grep -qx 'expect carried 16' "$rec" || fail "the boots taken by keys are not carried"
  replay_in keys
  cmp "$work/keys/save.ulo" "$work/keys-replay/save.ulo" || fail "the replay's save.ulo differs"
  cat "$rec"
  exit 0
fi
if [ "${4:-}" = kept ]; then
  kept_after close
  kept_after term
  kept_after hup
  kept_after kill
  exit 0
fi

# ---- A whole session, ended on the title ----
start whole
# The title, once faded in, waits: the recording keeps how long.
until_ok "the title" clickable 320 340
press 320 340 "title info"
until_ok "the information screen" info_shown
press 320 240 "continue"
new_game_to_the_boots
press 438 36 "use"
done_at 3 4 choose 2 1 "choose 1 bagány"
done_at 3 5 press 325 67 "hint"
press 413 455 "quit"
confirm 280 "no"
hold_save
press 200 36 "drop"
done_at 3 6 choose 2 0 "choose 0 noviny"
press 106 455 "load"
# The game in progress is kept beside the save: Load asks which of the two it takes.
done_at 3 5 choose 2 1 "choose 1 Uložená: před rodnou chalupou, 5 úkonů"
done_at 3 6 press 250 67 "talk"
quit_to_the_end
grep -q '^wait [0-9]' "$rec" || fail "no wait recorded on the title or the information screen"
grep -A1 -x 'save' "$rec" | grep -q '^repeat [1-9]' || fail "the held Save is not one line and its repeat"
grep -qx 'expect exit 0' "$rec" || fail "the recording does not end with the game's exit"
grep -qx 'expect worn 16' "$rec" || fail "the loaded game's boots are not among the expectations"
replay_in whole
cmp "$work/whole/save.ulo" "$work/whole-replay/save.ulo" || fail "the replay's save.ulo differs"
# The kept game too, but for its first byte, the place last drawn (and so its check bytes): the window
# may take the next press before it has drawn the loaded place, the replay never does.
kept() { head -c 766 "$1" | tail -c +2; }
cmp <(kept "$work/whole/autosave.ulo") <(kept "$work/whole-replay/autosave.ulo") || fail "the replay's kept game differs"
cat "$rec"

# ---- A session killed with a popup open ----
start killed
new_game_to_the_boots
press 260 455 "save"
done_at 3 4 press 325 67 "hint"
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
