#!/usr/bin/env bash
# The window game's CPU share while it waits on the title screen, measured over 10 s under Xvfb.
# Usage: bench/idle_cpu.sh [BUILD_DIR]   (default: build). Prints the share of one core.
# Under Xvfb SDL picks its OpenGL renderer (Mesa's llvmpipe); SDL_RENDER_DRIVER=software takes its own.
set -euo pipefail
build=${1:-build}
game=$(cd "$build/game" && pwd)
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for f in data.dat intro.mod music1.mod music2.mod music3.mod music4.mod; do ln -s "$game/$f" "$work/$f"; done
cd "$work"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export KRALOVANKA_RECORD=$work/session.replay  # recorded as always, but not into the player's own folder
xvfb-run -a -s "-screen 0 1920x1080x24" "$game/kralovanka" >/dev/null 2>&1 &
sleep 4  # start-up and the title's fade-in
pid=$(pgrep -n -f "$game/kralovanka$" || pgrep -n kralovanka)
ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
t0=$(cpu "$pid"); s0=$(date +%s.%N)
sleep 10
t1=$(cpu "$pid"); s1=$(date +%s.%N)
awk -v a="$t0" -v b="$t1" -v s="$s0" -v e="$s1" -v hz="$ticks" \
  'BEGIN { printf "idle CPU: %.2f %% of one core over %.1f s\n", 100 * (b - a) / hz / (e - s), e - s }'
