#!/usr/bin/env bash
# Fuzzes the replay's script parser with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer for
# a bounded time (not part of CI):   bench/fuzz_script.sh [SECONDS, default 60]
# Seeds: every replay script of the tests. The parser writes nothing; the target stops at any script it
# reads whose numbers leave their ranges or whose file names lead out of the working folder, and the run
# checks afterwards that nothing was written in the sources (the builds aside: tests may run meanwhile).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
out=${FUZZ_DIR:-$root/build/fuzz-script}

source "$root/bench/fuzz_common.sh"

mkdir -p "$out/corpus" "$out/seeds"
cp "$root"/tests/replays/*.replay "$root"/tests/web/*.replay "$out/seeds/"
# The words of the language, so that the fuzzer forms commands sooner.
{
  for w in title new load info quit go take drop examine use talk hint save yes no ok choose continue click \
    repeat wait seed game shot expect screen pos ukony carried not-carried worn lies text file exit \
    victory .png ../ / 4294967295 4294967296 86400000 1000000 "\xEF\xBB\xBF"; do
    printf '"%s"\n' "$w"
  done
} >"$out/script.dict"

"$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$root/src" \
  "$root/bench/fuzz_script.cpp" "$root/src/replay/script.cpp" -o "$out/fuzz_script"

marker=$(mktemp)
cd "$out"
status=0
./fuzz_script -max_total_time="$seconds" -timeout=10 -dict=script.dict -print_final_stats=1 corpus seeds || status=$?
written=$(find "$root" \( -path "$root/build*" -o -path "$root/.git" \) -prune -o -newer "$marker" -type f -print | head -5)
rm -f "$marker"
[[ -z $written ]] || { echo "fuzz: written outside $out: $written"; exit 1; }
exit "$status"
