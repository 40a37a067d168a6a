#!/usr/bin/env bash
# A mutation pass: one small fault at a time (a comparison flipped, a constant changed, a call
# dropped, && and || swapped, true and false swapped) in a copy of the tree, built incrementally and
# tested with the fast tests (the GoogleTest program, its window tests under SDL's dummy driver, and
# the replay scripts; not the window tests on an X server). A fault that no test notices survives:
# it is a missing test, or a line with no effect.
# Usage: bench/mutate.sh [-n SAMPLE] [-s SEED] [-j JOBS] [-r] [-b REV] [FILE...]
#   FILEs under src/ (default: every native .cpp but the window backend's, which the window tests
#   on an X server reach); -n takes SAMPLE faults of all, at random by SEED (default: all of them); -r tries
#   again only the survivors of the last pass (after tests were added for them); -b takes tests/ as
#   it was at the git revision REV, for the figures before new tests.
# The copy and its build are kept in ${MUTATE_DIR:-/tmp/kralovanka-mutate} for the next pass; the
# faults and what became of them go to its results.tsv, the survivors are listed at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${MUTATE_DIR:-${TMPDIR:-/tmp}/kralovanka-mutate}
sample=0 seed=1 jobs=8 again= tests_at=
while getopts n:s:j:rb: opt; do
  case $opt in
    b) tests_at=$OPTARG ;;
    r) again=1 ;;
    n) sample=$OPTARG ;;
    s) seed=$OPTARG ;;
    j) jobs=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
cd "$root"
if [[ $# -gt 0 ]]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files 'src/*.cpp' | grep -Ev '^src/platform/(web|windows)/|^src/platform/(window|window_icon|cursor|main_window)\.cpp$')
fi

# The copy: the tree as it is now, tracked and new files alike; the files to mutate are kept as they
# were too, so that the tree may be edited while the pass runs.
tree=$work/tree build=$work/build orig=$work/orig
mkdir -p "$tree"
git ls-files -co --exclude-standard -z | tar --null -T - -cf - | tar -xf - -C "$tree"
# A pass cut short may have left its last fault built: that file is built again.
if [[ -f $work/mutating ]]; then
  touch "$tree/$(cat "$work/mutating")"
  rm "$work/mutating"
fi
# The last build was made from the files kept last time: those that differ now are built again,
# whatever their times say.
if [[ -d $orig ]]; then
  (cd "$tree" && find src -type f) | while read -r f; do
    cmp -s "$tree/$f" "$orig/$f" || touch "$tree/$f"
  done
fi
if [[ -n $tests_at ]]; then
  rm -rf "$tree/tests"
  git archive "$tests_at" tests | tar -xf - -C "$tree"
fi
# Tests from another revision than last time carry older times than the build: they are built anew.
if [[ "$(cat "$work/tests_at" 2>/dev/null)" != "$tests_at" ]]; then
  find "$tree/tests" -type f -exec touch {} +
  echo "$tests_at" >"$work/tests_at"
fi
cmake -S "$tree" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKRALOVANKA_PACKAGE_TEST=OFF >/dev/null
build_it() { cmake --build "$build" -j "$jobs" >"$work/build.log" 2>&1; }

export XDG_DATA_HOME=$build/test-home/data XDG_CONFIG_HOME=$build/test-home/config SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The fast tests: 0 when all pass. The GoogleTest program runs in shards beside the replay scripts.
fast_tests() {
  local pids=() i ok=0
  for ((i = 0; i < jobs; i++)); do
    # The first failure is enough (and a fault may make a test fail in a long loop). A fault that
    # hangs the game never reaches its handler of TERM: the KILL follows.
    (cd "$build" && GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$i timeout -k 10 120 tests/kralovanka_tests \
      --gtest_fail_fast --gtest_brief=1 2>&1 |
      head -c 100000 >"$work/shard.$i") &
    pids+=($!)
  done
  printf '%s\0' "$tree"/tests/replays/*.replay |
    xargs -0 -P "$jobs" -I{} timeout -k 10 120 "$tree/tests/run_replay.sh" "$build/game/kralovanka-replay" "$build/game" {} \
      >"$work/replays.log" 2>&1 || ok=1
  for i in "${pids[@]}"; do wait "$i" || ok=1; done
  grep -q '^\[  FAILED  \]' "$work"/shard.* && ok=1
  return $ok
}

echo "building the copy in $build"
build_it || { cat "$work/build.log"; exit 1; }
rm -rf "$orig"
mkdir -p "$orig"
(cd "$tree" && tar -cf - src) | tar -xf - -C "$orig"
fast_tests || { echo "the fast tests fail without any fault: see $work/shard.* and $work/replays.log"; exit 1; }

# Every fault the operators can make: FILE<TAB>LINE<TAB>COLUMN<TAB>FROM<TAB>TO (TO "drop": the line goes).
faults=$work/faults.tsv
if [[ -n $again ]]; then
  # Each survivor's line found again by its text: edits above it move it, and a line removed
  # because it had no effect is gone with its faults.
  : >"$faults"
  while IFS=$'\t' read -r status file line from to col text; do
    [[ $status == survived ]] || continue
    at=$(awk -v want="$text" '{ l = $0; sub(/^ */, "", l) } l == want { print NR; exit }' "$orig/$file")
    if [[ -n $at ]]; then
      printf '%s\t%s\t%s\t%s\t%s\n' "$file" "$at" "$col" "$from" "$to" >>"$faults"
    else
      echo "gone from $file: $text"
    fi
  done <"$work/results.tsv"
  files=()
fi
for f in "${files[@]}"; do
  awk -v file="$f" -F '\n' '
    function each(from, to,   s, p, off) {
      s = $0; off = 0
      while ((p = index(s, from)) > 0) {
        print file "\t" NR "\t" (off + p) "\t" from "\t" to
        off += p; s = substr(s, p + 1)
      }
    }
    /^[ \t]*(\/\/|#|\*)/ || /static_assert|template </ { next }
    {
      each(" == ", " != "); each(" != ", " == ")
      each(" < ", " <= "); each(" <= ", " < "); each(" > ", " >= "); each(" >= ", " > ")
      each(" && ", " || "); each(" || ", " && ")
      each("true", "false"); each("false", "true")
      if ($0 !~ /"/) {
        s = $0; off = 0
        while (match(s, /[^A-Za-z0-9_.][0-9]+([^A-Za-z0-9_.x]|$)/)) {
          n = substr(s, RSTART + 1, RLENGTH - 1); sub(/[^0-9]$/, "", n)
          print file "\t" NR "\t" (off + RSTART + 1) "\t" n "\t" (n + 1)
          off += RSTART + length(n); s = substr(s, RSTART + length(n) + 1)
        }
      }
      if ($0 ~ /^[ \t]*[A-Za-z_][A-Za-z0-9_:.>-]*\(.*\);[ \t]*$/ && $0 !~ /^[ \t]*(return|delete|throw)[ (]/)
        print file "\t" NR "\t1\t" "call" "\tdrop"
    }' "$orig/$f"
done >"$faults.new"
[[ -n $again ]] || mv "$faults.new" "$faults"
total=$(wc -l <"$faults")
if [[ $sample -gt 0 && $sample -lt $total ]]; then
  shuf -n "$sample" --random-source=<(yes "$seed") "$faults" | sort -t$'\t' -k1,1 -k2,2n >"$faults.sample"
  mv "$faults.sample" "$faults"
fi
echo "$(wc -l <"$faults") faults of $total in ${#files[@]} files"

# mutate FILE LINE COLUMN FROM TO: the file in the copy with that one change.
mutate() {
  awk -v line="$2" -v col="$3" -v from="$4" -v to="$5" 'NR == line {
      if (to == "drop") $0 = ";  // dropped"
      else $0 = substr($0, 1, col - 1) to substr($0, col + length(from))
    } { print }' "$orig/$1" >"$tree/$1"
}

results=$work/results.tsv
: >"$results"
n=0 killed=0 survived=0 stillborn=0
while IFS=$'\t' read -r file line col from to; do
  n=$((n + 1))
  echo "$file" >"$work/mutating"
  mutate "$file" "$line" "$col" "$from" "$to"
  if ! build_it; then
    status=stillborn; stillborn=$((stillborn + 1))
  elif fast_tests; then
    status=survived; survived=$((survived + 1))
  else
    status=killed; killed=$((killed + 1))
  fi
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$status" "$file" "$line" "$from" "$to" "$col" "$(sed -n "${line}p" "$orig/$file" | sed 's/^ *//')" >>"$results"
  echo "[$n] $status $file:$line '$from' -> '$to'"
  cp "$orig/$file" "$tree/$file"
  rm "$work/mutating"
done <"$faults"
build_it || true

echo
echo "killed $killed, survived $survived, did not build $stillborn (of $n); the survivors:"
awk -F '\t' '$1 == "survived" { print "  " $2 ":" $3 "  " $4 " -> " $5 "   " $7 }' "$results"
