#!/usr/bin/env bash
# A session played in the real window with xdotool is recorded, and its recording replays headless to
# the same state and the same save.ulo; so does a recording cut short by SIGKILL, up to its last press.
# Played by keys alone, the session records the presses they became.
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

# The presses recorded so far: the script's lines without comments, seeds, waits, repeats and expectations.
presses() { grep -Ev '^(#|seed |wait |repeat |expect )' "$rec" 2>/dev/null || true; }

start() {  # start NAME [FOLDER]: the game in its own folder (or FOLDER's), recording into NAME.replay
  rec=$work/$1.replay
  local dir=$work/${2:-$1}
  folder "$dir"
  # Each start opens the default window: one that a window manager's frame has moved is not kept.
  (cd "$dir" && XDG_CONFIG_HOME=$work/config-$1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy KRALOVANKA_RECORD=$rec \
    exec "$game" -nosound) &
  pid=$!
  win=
  for _ in $(seq 100); do
    win=$(xdotool search --name '^KRALOVANKA$' 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.2
  done
  [ -n "$win" ] || fail "no window"
  for _ in $(seq 50); do
    eval "$(xdotool getwindowgeometry --shell "$win")"
    [ "$WIDTH" -ge 640 ] && break
    sleep 0.2
  done
  place
}

# The game lies centred in the window at a whole scale; a window manager may move the window after
# it has appeared, so each press asks again where it is.
place() {
  local info
  info=$(xwininfo -id "$win")  # where the window's inside is, its frame not counted
  X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info") Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info") HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
  scale=$(( WIDTH / 640 < HEIGHT / 480 ? WIDTH / 640 : HEIGHT / 480 ))
  ox=$(( X + (WIDTH - 640 * scale) / 2 )) oy=$(( Y + (HEIGHT - 480 * scale) / 2 ))
}

# press GX GY WANT [HOLD]: a click at that game pixel (the button held HOLD seconds), until the game
# has taken it as WANT (a press made while the game is busy may be lost; the recording shows when it
# was taken).
press() {
  local gx=$1 gy=$2 want=$3 hold=${4:-} before
  before=$(presses | wc -l)
  for try in 1 2 3 4 5; do
    [ "$try" = 1 ] || echo "again: $want"
    place
    xdotool mousemove $(( ox + gx * scale + scale / 2 )) $(( oy + gy * scale + scale / 2 ))
    sleep 0.4
    if [ -n "$hold" ]; then
      xdotool mousedown 1
      sleep "$hold"
      xdotool mouseup 1
    else
      xdotool click 1
    fi
    for _ in $(seq 15); do
      if [ "$(presses | wc -l)" -gt "$before" ]; then
        [ "$(presses | sed -n "$((before + 1))p")" = "$want" ] || fail "took '$(presses | tail -1)' for '$want'"
        sleep 0.5
        return
      fi
      sleep 0.2
    done
  done
  fail "the game never took '$want'"
}

# A choice popup of n rows stands centred; row k's band is 23 pixels high from 46 under its top.
row_y() { echo $(( 240 - (25 * $1 + 50) / 2 + 57 + 23 * $2 )); }

new_game_to_the_boots() {
  press 320 266 "title new"
  press 318 36 "examine"
  press 255 "$(row_y 5 0)" "choose 0 noviny"
  press 45 36 "go"
  press 255 "$(row_y 2 1)" "choose 1 Před rodnou chalupu"
  press 117 36 "take"
  press 255 "$(row_y 3 2)" "choose 2 bagány"
}

replay_in() {  # replay_in NAME: the recording played headless in a folder of its own
  folder "$work/$1-replay"
  (cd "$work/$1-replay" && "$replay" "$rec" -nosound) >"$work/$1-replay.out" || {
    cat "$work/$1-replay.out"; fail "the replay of $1 failed"; }
}

quit_to_the_end() {  # Quit in the game confirmed, Quit on the title, and the game's own end
  press 413 455 "quit"
  press 210 265 "yes"
  press 320 376 "title quit"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  wait "$pid" || fail "the game ended with $?"
  pid=
}

# ---- The game kept however the window game ends (run under a window manager, with "kept") ----
# A game with actions after its save, ended by HOW (close: the window manager's close, term: SIGTERM,
# hup: SIGHUP, as a session that logs out sends, kill: SIGKILL once the kept game holds the last action), is there in the next start at the same place
# and counter; the save is left as Save wrote it.
kept_after() {
  local how=$1 ukony
  start "kept-$how"
  press 320 266 "title new"
  press 325 67 "hint"
  press 260 455 "save"
  cp "$work/kept-$how/save.ulo" "$work/kept-$how.saved"
  press 45 36 "go"
  press 255 "$(row_y 2 1)" "choose 1 Před rodnou chalupu"
  press 325 67 "hint"
  case $how in
    close) xdotool windowactivate --sync "$win" key alt+F4 ;;
    term) kill -TERM "$pid" ;;
    hup) kill -HUP "$pid" ;;
    kill)
      for _ in $(seq 150); do
        ukony=$(od -An -tu1 -j10 -N1 "$work/kept-$how/autosave.ulo" 2>/dev/null | tr -d ' ')
        [ "$ukony" = 3 ] && break
        sleep 0.2
      done
      [ "$ukony" = 3 ] || fail "the kept game never reached the last action"
      kill -KILL "$pid" ;;
  esac
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  if [ "$how" = kill ]; then wait "$pid" 2>/dev/null || true; else wait "$pid" || fail "ended by $how with $?"; fi
  pid=
  start "kept-$how-again" "kept-$how"
  press 320 305 "title load"
  press 255 "$(row_y 2 0)" "choose 0 Rozehraná: před rodnou chalupou, 3 úkony"
  quit_to_the_end
  grep -qx 'expect pos 3' "$rec" && grep -qx 'expect ukony 3' "$rec" || fail "the kept game did not go on where it was"
  cmp "$work/kept-$how.saved" "$work/kept-$how/save.ulo" || fail "save.ulo changed without Save"
  echo "ok: the game ended by $how was kept"
}
# ---- A session played by real key events alone (with "keys") ----
# key NAME [WANT [TRIES]]: the key pressed on the game's window, until the game has taken it as the
# press WANT, or without WANT until the focus has brought the pointer somewhere else. A key made while
# the game is busy waits for it (a text being typed); one made while the title fades in is dropped,
# and is pressed again up to TRIES times.
key() {
  local name=$1 want=${2:-} tries=${3:-1} before at
  before=$(presses | wc -l) at=$(xdotool getmouselocation)
  for try in $(seq "$tries"); do
    [ "$try" = 1 ] || echo "again: key $name"
    xdotool windowfocus --sync "$win" key "$name"
    for _ in $(seq $(( tries > 1 ? 30 : 300 ))); do
      if [ -n "$want" ] && [ "$(presses | wc -l)" -gt "$before" ]; then
        [ "$(presses | sed -n "$((before + 1))p")" = "$want" ] || fail "took '$(presses | tail -1)' for key $name"
        return
      fi
      [ -z "$want" ] && [ "$(xdotool getmouselocation)" != "$at" ] && return
      sleep 0.1
    done
  done
  fail "key $name never became ${want:-a move of the focus}"
}
# pointer_in X1 Y1 X2 Y2: until the pointer stands inside that rectangle of game pixels (a button
# the focus is on).
pointer_in() {
  local X Y
  place
  for _ in $(seq 300); do
    eval "$(xdotool getmouselocation --shell)"
    X=$(( (X - ox) / scale )) Y=$(( (Y - oy) / scale ))
    [ "$X" -ge "$1" ] && [ "$X" -le "$3" ] && [ "$Y" -ge "$2" ] && [ "$Y" -le "$4" ] && return
    sleep 0.1
  done
  fail "the pointer is at $X,$Y, not on the focus in $*"
}
if [ "${4:-}" = keys ]; then
  start keys
  key Return "title new" 5  # the focus starts on Nová hra
  pointer_in 28 24 63 46  # and on Jdi once the game screen waits
  key r "examine"
  key 1 "choose 0 noviny"
  key Return "examine"  # the focus stays on the button pressed
  key Escape "close"
  key j "go"
  key Down
  key Return "choose 1 Před rodnou chalupu"
  key Tab  # Go to Take
  pointer_in 88 24 146 46
  key space "take"
  key End
  key Return "choose 2 bagány"
  key F5 "save"
  key Escape "quit"
  key Escape "no"
  key Escape "quit"
  key a "yes"
  key k "title quit" 5  # pressed again while the title fades in
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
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
sleep 3  # the title, faded in, waits: the recording keeps how long
press 320 340 "title info"
press 320 240 "continue"
new_game_to_the_boots
press 438 36 "use"
press 255 "$(row_y 2 1)" "choose 1 bagány"
press 325 67 "hint"
press 413 455 "quit"
press 280 265 "no"
# Held where no text is being typed: the game saves again at every pass until the button comes up.
press 260 455 "save" 0.3
press 200 36 "drop"
press 255 "$(row_y 2 0)" "choose 0 noviny"
press 106 455 "load"
# The game in progress is kept beside the save: Load asks which of the two it takes.
press 255 "$(row_y 2 1)" "choose 1 Uložená: před rodnou chalupou, 5 úkonů"
press 250 67 "talk"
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
press 325 67 "hint"
press 45 36 "go"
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
