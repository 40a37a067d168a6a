#!/usr/bin/env bash
# Plays an installed game from folders that have nothing to do with it: the save goes to the
# player's data folder, and a folder holding its own data.dat keeps its own save.
# Usage: check_installed.sh PREFIX BINDIR (the programs are PREFIX/BINDIR, the data PREFIX/share/kralovanka)
set -euo pipefail
prefix=$1 bindir=$2
here=$(cd "$(dirname "$0")" && pwd)
replay=$prefix/$bindir/kralovanka-replay
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/elsewhere" "$work/portable"
export XDG_DATA_HOME=$work/data HOME=$work/home
(cd "$work/elsewhere" && "$replay" "$here/saves.replay" -nosound >"$work/saves.log") || fail "saving: $(tail -5 "$work/saves.log")"
[[ $(stat -c %s "$work/data/kralovanka/save.ulo" 2>/dev/null) == 768 ]] || fail "no 768-byte save in \$XDG_DATA_HOME/kralovanka"
[[ -z $(ls -A "$work/elsewhere") ]] || fail "the working folder got files: $(ls -A "$work/elsewhere")"
(cd "$work/elsewhere" && "$replay" "$here/loads.replay" -nosound >"$work/loads.log") || fail "loading: $(tail -5 "$work/loads.log")"

# Without XDG_DATA_HOME the save goes under the home folder.
unset XDG_DATA_HOME
(cd "$work/elsewhere" && "$replay" "$here/saves.replay" >/dev/null) || fail "saving without XDG_DATA_HOME"
[[ -f $work/home/.local/share/kralovanka/save.ulo ]] || fail "no save in ~/.local/share/kralovanka"

# A folder with a data.dat of its own is a portable game: its save stays beside it.
export XDG_DATA_HOME=$work/data2
cp "$prefix/share/kralovanka/data.dat" "$work/portable/"
(cd "$work/portable" && "$replay" "$here/saves.replay" -nosound >/dev/null) || fail "saving in the portable folder"
[[ $(stat -c %s "$work/portable/save.ulo" 2>/dev/null) == 768 ]] || fail "no save beside the portable data.dat"
[[ ! -e $work/data2 ]] || fail "the portable game wrote into \$XDG_DATA_HOME"

# Neither place has the data: the same fatal message as ever.
mkdir -p "$work/nodata/games"
cp "$replay" "$work/nodata/games/"
echo "expect exit 1" >"$work/fatal.replay"
(cd "$work/elsewhere" && "$work/nodata/games/kralovanka-replay" "$work/fatal.replay" >"$work/nodata.log") ||
  fail "without data: $(cat "$work/nodata.log")"
grep -q "Nemohu nahrat soubor data.dat." "$work/nodata.log" || fail "no fatal message: $(cat "$work/nodata.log")"
echo "installed game plays and saves where it should"
