#!/usr/bin/env bash
# Runs one replay script in a fresh folder holding the game's files, as a player's working folder.
# Usage: run_replay.sh REPLAY GAME_DIR SCRIPT [en]
# With en the game plays the English edition to the same states: the script's choices lose their
# Czech labels (of the choices and the settings' rows) and its Czech texts are not looked for.
set -euo pipefail
replay=$1 game=$2 script=$3 language=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for f in data.dat intro.mod music1.mod music2.mod music3.mod music4.mod; do
  ln -s "$game/$f" "$work/$f"
done
# A script may say which arguments the game gets, which files it must not find and which it finds
# damaged (768 bytes that pass no check):
#   #args -nosound        #remove music3.mod        #damaged autosave.ulo
args=$(sed -n 's/^#args //p' "$script")
for f in $(sed -n 's/^#remove //p' "$script"); do rm -f "$work/$f"; done
for f in $(sed -n 's/^#damaged //p' "$script"); do head -c 768 /dev/zero | tr '\0' '\377' >"$work/$f"; done
if [[ $language == en ]]; then
  # Their Czech texts and what the game says aloud in Czech are not looked for.
  sed -e 's/^\(choose [0-9]*\) .*/\1/' -e 's/^\(setting \(back \)\{0,1\}[0-9]*\) .*/\1/' -e '/^expect text/d' -e '/^expect said/d' "$script" >"$work/english.replay"
  script=$work/english.replay args="$args -lang en"
fi
# The settings a script's popup writes stay in the folder too, out of the player's and the other tests' way.
export XDG_CONFIG_HOME=$work/config
cd "$work"
# shellcheck disable=SC2086
exec "$replay" "$script" $args
