#!/usr/bin/env bash
# The window game at its edges: the X server dying under it, no display at all, and the signals that
# ask it to end (with its standard output closed too), each of which must end it through its normal
# shutdown: the recording closed with its end, window.ini written.
# Usage (under an X server): window_edges.sh GAME GAME_DIR
kill_signal=KILL  # a game left behind is ended whatever it does
. "$(dirname "$0")/window_scratch.sh"

# start NAME [OUT]: the game on $DISPLAY, recording into NAME.replay, its settings in NAME.config, its
# output into OUT (default NAME.out); returns once its window is there (a minute at most).
start() {
  local name=$1 out=${2:-$work/$1.out}
  KRALOVANKA_RECORD=$work/$name.replay XDG_CONFIG_HOME=$work/$name.config "$game" >"$out" 2>"$work/$name.out" &
  pid=$!
  pids+=("$pid")
  [ -p "$out" ] && exec 5<"$out" && exec 5<&-  # opened, and its reader gone at once
  for _ in $(seq 600); do
    xdotool search --pid "$pid" --name '^KRALOVANKA$' >/dev/null 2>&1 && return
    kill -0 "$pid" 2>/dev/null || fail "$name ended before its window: $(cat "$work/$name.out")"
    sleep 0.1
  done
  fail "$name: no window"
}

# finish NAME WANT: waits for the game and checks its status, and that no sanitizer saw a fault.
finish() {
  local status=0
  wait "$pid" || status=$?
  [ "$status" = "$2" ] || fail "$1 ended with status $status, not $2: $(cat "$work/$1.out")"
  if grep -E "AddressSanitizer|LeakSanitizer|runtime error" "$work/$1.out"; then fail "$1: a sanitizer's report"; fi
  return 0
}

# Closed with its end: the state it reached, as after a closed window.
ended_whole() {
  grep -q '^expect screen title$' "$work/$1.replay" || fail "$1: the recording lacks its end: $(cat "$work/$1.replay")"
  [ -s "$work/$1.config/kralovanka/window.ini" ] || fail "$1: no window.ini"
}

# Every signal that asks a program to end.
for sig in INT TERM HUP QUIT; do
  start "$sig"
  kill -s "$sig" "$pid"
  finish "$sig" 0
  ended_whole "$sig"
done

# Standard output read by nobody any more: the banner written at shutdown costs nothing else.
mkfifo "$work/stdout"
start pipe "$work/stdout"
kill -TERM "$pid"
finish pipe 0
ended_whole pipe

# No display: the fatal message and status 1, at once, not a game running unseen.
for display in unset :99999; do
  status=0
  if [ "$display" = unset ]; then
    (unset DISPLAY WAYLAND_DISPLAY; timeout 60 "$game" -nosound >"$work/nodisplay.out" 2>&1) || status=$?
  else
    (unset WAYLAND_DISPLAY; DISPLAY=$display timeout 60 "$game" -nosound >"$work/nodisplay.out" 2>&1) || status=$?
  fi
  [ "$status" = 1 ] || fail "DISPLAY $display: status $status: $(cat "$work/nodisplay.out")"
  grep -q "^Nemohu nastavit videmod 640x480, 256 barev.$" "$work/nodisplay.out" || fail "DISPLAY $display: $(cat "$work/nodisplay.out")"
done

# The X server dies under a game whose music plays: Xlib ends the program where it stands, and the
# audio thread must not be left mixing from what the exit destroys.
fifo=$work/displayfd
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
server=$!
pids+=("$server")
read -r number <"$fifo"
DISPLAY=:$number start xdeath
kill -9 "$server"
finish xdeath 1
echo "window edges: all ended as they should"
