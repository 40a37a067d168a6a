#!/usr/bin/env bash
# Fuzzes the data.dat loader with libFuzzer and AddressSanitizer for a bounded time (not part of CI).
#   bench/fuzz_datafile.sh [SECONDS]      default 60
# Seeds: the built data.dat (compressed) and an uncompressed copy, written by mkdata --raw, so that
# the fuzzer starts inside the payload parsers as well as the container. Needs a configured build
# in build/ (scripts/test or scripts/play make one) for mkdata and data.dat.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
out=${FUZZ_DIR:-$root/build/fuzz}
build=${BUILD_DIR:-$root/build}

source "$root/bench/fuzz_common.sh"

mkdir -p "$out/corpus" "$out/seeds"
if [[ ! -x $build/tools/mkdata/mkdata ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target game_data -j "$(nproc)"
fi
cp "$build/game/data.dat" "$out/seeds/data.dat"
cache() { sed -n "s/^$1:FILEPATH=//p" "$build/CMakeCache.txt"; }
"$build/tools/mkdata/mkdata" --font "$(cache KRALOVANKA_FONT)" --title-font "$(cache KRALOVANKA_TITLE_FONT)" \
  --raw "$out/seeds/data-raw.dat"

# The format library as the game links it, built once more with the fuzzer's instrumentation.
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
cmake -S "$root" -B "$out/format" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $flags -DFUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION" >/dev/null
cmake --build "$out/format" --target kralovanka_format -j "$(nproc)"
"$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer $flags -I"$root/src" "$root/bench/fuzz_datafile.cpp" \
  "$out/format/libkralovanka_format.a" "$out/format/libkralovanka_files.a" -lz -o "$out/fuzz_datafile"

cd "$out"
./fuzz_datafile -max_total_time="$seconds" -max_len=1500000 -rss_limit_mb=2048 -print_final_stats=1 \
  corpus seeds
