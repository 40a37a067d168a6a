#!/usr/bin/env bash
# Fuzzes the save loader with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer for a bounded
# time (not part of CI):   bench/fuzz_save.sh [SECONDS, default 60]
# Seeds: saves the game itself writes at points of the winning replay, made by a fresh replay run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
out=${FUZZ_DIR:-$root/build/fuzz-save}
build=${BUILD_DIR:-$root/build}

source "$root/bench/fuzz_common.sh"

mkdir -p "$out/corpus" "$out/seeds"
if [[ ! -x $build/game/kralovanka-replay ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target kralovanka-replay game_data game_music -j "$(nproc)"
fi
# The winning game cut off before every 25th verb and saved there: each save is a seed.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for f in data.dat intro.mod music1.mod music2.mod music3.mod music4.mod; do ln -s "$build/game/$f" "$work/$f"; done
verbs=$(grep -cE '^(go|take|drop|examine|use|talk|hint)$' "$root/tests/replays/victory.replay")
for ((k = 1; k <= verbs; k += 25)); do
  awk -v k="$k" '/^(go|take|drop|examine|use|talk|hint)$/ && ++n == k { print "save"; exit } { print }' \
    "$root/tests/replays/victory.replay" >"$work/script"
  rm -f "$work/save.ulo"
  (cd "$work" && "$build/game/kralovanka-replay" script -nosound >/dev/null) || true
  [[ -f $work/save.ulo ]] && cp "$work/save.ulo" "$out/seeds/victory-$k.ulo"
done
echo "fuzz: $(ls "$out/seeds" | wc -l) seeds"

"$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$root/src" \
  "$root/bench/fuzz_save.cpp" "$root/src/save/save_image.cpp" "$root/src/save/reachable.cpp" \
  "$root/src/world/state.cpp" "$root/src/world/items.cpp" "$root/src/world/locations.cpp" \
  "$root/src/world/messages.cpp" "$root/src/format/cp1250.cpp" -o "$out/fuzz_save"

cd "$out"
./fuzz_save -max_total_time="$seconds" -max_len=800 -print_final_stats=1 corpus seeds
