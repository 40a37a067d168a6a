#!/usr/bin/env bash
# Fuzzes load_mod for a bounded time: bench/fuzz_load_mod.sh [SECONDS, default 60] [JOBS, default 1].
# Needs clang++ with libFuzzer (fuzz_common.sh installs it when missing). The corpus starts from the
# game's own modules, written by a fresh mkmusic; crashes land in build-fuzz/ as crash-* files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
jobs=${2:-1}
out=$root/build-fuzz
build=${BUILD_DIR:-$root/build}
mkdir -p "$out/corpus" "$out/seeds"
source "$root/bench/fuzz_common.sh"

# The seeds come from the project's own mkmusic, built as the game's build makes it.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target mkmusic -j "$(nproc)" >/dev/null
"$build/tools/mkmusic/mkmusic" "$out/seeds"

"$cxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer \
  -I"$root/src" $(pkg-config --cflags sdl2 libxmp) \
  "$root/bench/fuzz_load_mod.cpp" "$root/src/platform/music.cpp" "$root/src/platform/music_load.cpp" \
  "$root/src/platform/trace.cpp" "$root/src/platform/files.cpp" "$root/src/platform/posix/files.cpp" \
  $(pkg-config --libs sdl2 libxmp) -o "$out/fuzz_load_mod"

cd "$out"
./fuzz_load_mod -max_total_time="$seconds" -jobs="$jobs" -workers="$jobs" -max_len=131072 \
  -print_final_stats=1 corpus seeds
