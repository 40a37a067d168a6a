#!/usr/bin/env bash
# Kills games in the middle of their saves and checks what they leave behind (not part of CI):
#   bench/kill_during_save.sh [ROUNDS, default 200]
# Each round starts two games saving over and over into one folder, kills both with SIGKILL after a
# random moment, and then checks save.ulo: it must be there, 768 bytes, and load (a game started with
# "title load" must reach the game screen). Temporary files left by the killed games are counted; the
# next successful save must remove them. Needs a built game in build/ (scripts/test makes one).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-200}
build=${BUILD_DIR:-$root/build}
replay=$build/game/kralovanka-replay
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for f in data.dat intro.mod music1.mod music2.mod music3.mod music4.mod; do ln -s "$build/game/$f" "$work/$f"; done
cd "$work"

# Two different games, so that a save mixed from both would not load.
{ echo "title new"; for _ in $(seq 3000); do echo save; done; } >first.script
{ echo "title new"; echo go; echo "choose 1"; for _ in $(seq 3000); do echo save; done; } >second.script
printf 'title load\nexpect screen game\n' >check.script
"$replay" first.script -nosound >/dev/null  # one whole save to start from

missing=0 wrong_size=0 unloadable=0 left=0
for ((i = 1; i <= rounds; i++)); do
  "$replay" first.script -nosound >/dev/null 2>&1 &
  a=$!
  "$replay" second.script -nosound >/dev/null 2>&1 &
  b=$!
  sleep "0.0$((RANDOM % 90 + 10))"
  kill -KILL "$a" "$b" 2>/dev/null || true
  wait "$a" "$b" 2>/dev/null || true
  if [[ ! -f save.ulo ]]; then
    missing=$((missing + 1))
    continue
  fi
  [[ $(stat -c %s save.ulo) -eq 768 ]] || wrong_size=$((wrong_size + 1))
  "$replay" check.script -nosound >/dev/null 2>&1 || unloadable=$((unloadable + 1))
  left=$((left + $(find . -maxdepth 1 -name 'save.ulo.*.tmp' | wc -l)))
done
printf 'title new\nsave\n' >clean.script
"$replay" clean.script -nosound >/dev/null
after=$(find . -maxdepth 1 -name 'save.ulo.*.tmp' | wc -l)
echo "rounds $rounds (two games killed in each): save.ulo missing $missing, not 768 bytes $wrong_size," \
  "not loading $unloadable; temporaries seen after the kills $left, left after one more save $after"
[[ $missing -eq 0 && $wrong_size -eq 0 && $unloadable -eq 0 && $after -eq 0 ]]
