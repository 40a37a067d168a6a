#!/usr/bin/env bash
# The window tests beside two busy loops per core, ROUNDS times (10 by default), in each build folder
# that has them (build: Release, build-sanitize: the sanitizers); prints per test how often it failed.
# A test that waits for what it needs passes however busy the machine is.
# Usage: bench/tests_under_load.sh [ROUNDS]   (the builds made as docs/HACKING.md says)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-10}
builds=()
for b in build build-sanitize; do [[ -f $b/CTestTestfile.cmake ]] && builds+=("$b"); done
[[ ${#builds[@]} -gt 0 ]] || { echo "no build folder: build the game first" >&2; exit 1; }
# The window tests: those on an X server of their own, and the window backend's under SDL's dummy driver.
pattern='^(window\.|Window\.|WindowGame\.|WindowPad(AtStart)?\.|WindowIni\.|Settings\.|SpeechWindow\.)'

logs=$(mktemp -d)
busy=()
cleanup() {
  for p in "${busy[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$logs"
}
trap cleanup EXIT
for _ in $(seq $(( 2 * $(nproc) ))); do
  ( while :; do :; done ) &
  busy+=($!)
done

declare -A runs failures
for round in $(seq "$rounds"); do
  for b in "${builds[@]}"; do
    log=$logs/$b.$round
    (cd "$b" && ctest -R "$pattern" -j "$(nproc)" --output-on-failure >"$log" 2>&1) || true
    # ctest's lines: "12/30 Test #195: NAME ....   Passed  1.23 sec" or "***Failed", "***Timeout", ...
    while read -r name result; do
      key="$b $name"
      runs[$key]=$(( ${runs[$key]:-0} + 1 ))
      [[ $result == Passed || $result == '***Skipped' ]] || failures[$key]=$(( ${failures[$key]:-0} + 1 ))
    done < <(sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) \.*[ ]*\([^ ]*\).*/\1 \2/p' "$log")
    if grep -qE '\*\*\*(Failed|Timeout|Exception)' "$log"; then
      echo "round $round, $b: failures; ctest's log:"
      cat "$log"
    else
      echo "round $round, $b: all passed (load average $(cut -d' ' -f1-3 /proc/loadavg))"
    fi
  done
done

echo
echo "failed / runs, per test, beside $(( 2 * $(nproc) )) busy loops on $(nproc) cores, in ${SECONDS} s:"
for key in $(printf '%s\n' "${!runs[@]}" | tr ' ' '|' | sort); do
  k=${key//|/ }
  printf '%3d / %-3d %s\n' "${failures[$k]:-0}" "${runs[$k]}" "$k"
done
