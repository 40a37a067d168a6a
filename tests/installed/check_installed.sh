#!/usr/bin/env bash
# Plays an installed game from folders that have nothing to do with it: the replay plays in a folder
# of its own (or the one it is given) and never touches the player's save, and a folder holding its
# own data.dat keeps its own save.
# Usage: check_installed.sh PREFIX BINDIR (the programs are PREFIX/BINDIR, the data PREFIX/share/kralovanka)
. "$(dirname "$0")/scratch.sh"
prefix=$1 bindir=$2 work=$scratch
replay=$prefix/$bindir/kralovanka-replay

mkdir -p "$work/elsewhere" "$work/portable" "$work/tmp"
export XDG_DATA_HOME=$work/data HOME=$work/home TMPDIR=$work/tmp
(cd "$work/elsewhere" && "$replay" "$here/saves.replay" -nosound >"$work/saves.log" 2>"$work/saves.err") ||
  fail "saving: $(tail -5 "$work/saves.log")"
[[ ! -e $work/data ]] || fail "the replay wrote into \$XDG_DATA_HOME: $(find "$work/data")"
[[ -z $(ls -A "$work/elsewhere") ]] || fail "the working folder got files: $(ls -A "$work/elsewhere")"
played=$(sed -n 's/^kralovanka-replay: no data.dat here: playing in \(.*\), which keeps.*/\1/p' "$work/saves.err")
[[ $played == "$work/tmp/"* ]] || fail "it does not say where it plays: $(cat "$work/saves.err")"
[[ $(stat -c %s "$played/save.ulo" 2>/dev/null) == 768 ]] || fail "no 768-byte save where it played"
[[ $(stat -c %s "$played/autosave.ulo" 2>/dev/null) == 768 ]] || fail "no kept game beside the save"

# A folder of the player's choosing keeps the save from one replay to the next.
(cd "$work/elsewhere" && "$replay" --folder ../play "$here/saves.replay" -nosound >/dev/null 2>&1) || fail "saving in --folder"
(cd "$work/elsewhere" && "$replay" --folder ../play "$here/loads.replay" -nosound >"$work/loads.log" 2>&1) ||
  fail "loading from --folder: $(tail -5 "$work/loads.log")"
[[ $(stat -c %s "$work/play/save.ulo" 2>/dev/null) == 768 ]] || fail "no 768-byte save in the --folder"

# Nor without XDG_DATA_HOME does it touch the home folder.
unset XDG_DATA_HOME
(cd "$work/elsewhere" && "$replay" "$here/saves.replay" >/dev/null 2>&1) || fail "saving without XDG_DATA_HOME"
[[ ! -e $work/home ]] || fail "the replay wrote into the home folder: $(find "$work/home")"

# A folder with a data.dat of its own is a portable game: its save stays beside it.
export XDG_DATA_HOME=$work/data2
cp "$prefix/share/kralovanka/data.dat" "$work/portable/"
(cd "$work/portable" && "$replay" "$here/saves.replay" -nosound >/dev/null) || fail "saving in the portable folder"
[[ $(stat -c %s "$work/portable/save.ulo" 2>/dev/null) == 768 ]] || fail "no save beside the portable data.dat"
[[ $(stat -c %s "$work/portable/autosave.ulo" 2>/dev/null) == 768 ]] || fail "no kept game beside the portable data.dat"
[[ ! -e $work/data2 ]] || fail "the portable game wrote into \$XDG_DATA_HOME"

# Neither place has the data: the same fatal message as ever.
mkdir -p "$work/nodata/games"
cp "$replay" "$work/nodata/games/"
echo "expect exit 1" >"$work/fatal.replay"
(cd "$work/elsewhere" && "$work/nodata/games/kralovanka-replay" "$work/fatal.replay" >"$work/nodata.log") ||
  fail "without data: $(cat "$work/nodata.log")"
grep -q "Nemohu nahrat soubor data.dat." "$work/nodata.log" || fail "no fatal message: $(cat "$work/nodata.log")"
echo "installed game plays and saves where it should"
