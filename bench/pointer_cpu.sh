#!/usr/bin/env bash
# The window game's CPU share while the pointer sweeps over the title (windowed and fullscreen), the
# game screen and an open choice popup (10 s each, a move every 5 ms), and while it waits untouched
# on the title, under Xvfb (1920x1080, no window manager) with xdotool. Once with SDL's default renderer (Mesa's OpenGL under Xvfb), once with
# SDL_RENDER_DRIVER=software. Usage: bench/pointer_cpu.sh [BUILD_DIR]   (default: build)
set -euo pipefail
inner=
if [[ ${1:-} == --inner ]]; then inner=$3; shift; fi
build=${1:-build}
game=$(cd "$build/game" && pwd)
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
share() {  # share PID SECONDS COMMAND...: runs the command while it measures
  local pid=$1 secs=$2; shift 2
  local t0 s0 t1 s1
  t0=$(cpu "$pid"); s0=$(date +%s.%N)
  "$@"
  t1=$(cpu "$pid"); s1=$(date +%s.%N)
  awk -v a="$t0" -v b="$t1" -v s="$s0" -v e="$s1" -v hz="$ticks" 'BEGIN { printf "%5.1f %%", 100 * (b - a) / hz / (e - s) }'
}

# Where the window's picture lies on the X screen: its corner and its whole-number scale.
locate() {
  local info w h
  info=$(xwininfo -name KRALOVANKA)
  wx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info"); wy=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info"); h=$(sed -n 's/.*Height: *//p' <<<"$info")
  scale=$(( w / 640 < h / 480 ? w / 640 : h / 480 ))
  wx=$((wx + (w - 640 * scale) / 2)); wy=$((wy + (h - 480 * scale) / 2))
}

# Screen pixel of game pixel (x, y).
to_screen() { echo $((wx + $1 * scale + scale / 2)) $((wy + $2 * scale + scale / 2)); }

# Moves over the game rectangle x1 y1 x2 y2 back and forth for about 10 s.
sweep() {
  local x1=$1 y1=$2 x2=$3 y2=$4 args=() i x y
  for ((i = 0; i < 2000; i++)); do
    x=$((x1 + (i * 7) % (x2 - x1 + 1)))
    y=$((y1 + (i * 3) % (y2 - y1 + 1)))
    read -r sx sy < <(to_screen "$x" "$y")
    args+=(mousemove "$sx" "$sy" sleep 0.005)
  done
  xdotool "${args[@]}"
}

click_at() {
  read -r sx sy < <(to_screen "$1" "$2")
  xdotool mousemove "$sx" "$sy" sleep 0.2 click 1
}

run_case() {  # run_case LABEL: everything under one X server
  local label=$1 work pid
  work=$(mktemp -d)
  for f in data.dat intro.mod music1.mod music2.mod music3.mod music4.mod; do ln -s "$game/$f" "$work/$f"; done
  (cd "$work" && exec "$game/kralovanka" >/dev/null 2>&1) &
  pid=$!
  sleep 4  # start-up and the title's fade-in
  xdotool search --sync --name '^KRALOVANKA$' >/dev/null
  locate
  local idle title full gamescr popup
  idle=$(share "$pid" 10 sleep 10)
  title=$(share "$pid" 10 sweep 0 0 639 479)
  xdotool key F11; sleep 1; locate
  full=$(share "$pid" 10 sweep 0 0 639 479)
  xdotool key F11; sleep 1; locate
  click_at 320 265  # Nová hra
  sleep 9           # fades and the first message typed out
  gamescr=$(share "$pid" 10 sweep 0 0 639 479)
  click_at 40 36    # Jdi
  sleep 1
  popup=$(share "$pid" 10 sweep 100 150 420 330)
  printf '%-20s idle %s   title %s   title fullscreen %s   game %s   popup %s\n' "$label" "$idle" "$title" "$full" "$gamescr" "$popup"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$work"
}

# Each renderer on an X server of its own.
if [[ -z $inner ]]; then
  here=$(cd "$(dirname "$0")" && pwd)
  for renderer in default software; do
    if [[ $renderer == software ]]; then export SDL_RENDER_DRIVER=software; else unset SDL_RENDER_DRIVER; fi
    "$here/../tests/run_under_xvfb.sh" "$here/pointer_cpu.sh" --inner "$game/.." "$renderer"
  done
else
  run_case "renderer $inner:"
fi
